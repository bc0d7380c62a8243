// An object the reader made for a dataset that refuses it (another version)
// goes with the refusal: nobody else holds it, and the process keeps no more
// live kernel objects than before.

#include "Ausnahmen.h"
#include "platform/LebendeObjekte.h"
#include "reader/Adapterfixture.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

using namespace Verdil;
using VerdilTest::Fange;
using VerdilTest::Halter;

namespace {

class XMLAdapterVerweigerung : public VerdilTest::Adapterfixture {
protected:
    void SetUp() override
    {
        Adapterfixture::SetUp();
        Oeffne(1, 15);
        Namensraeume();
    }
};

TEST_F(XMLAdapterVerweigerung, AnObjectARefusingDatasetDoesNotTakeIsFreed)
{
    Halter<Version> andere(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> fremd(Datenbestand::Erzeuge(andere.get()));
    auto erzeugen = [&] { P::Erzeuge(*m_Adapter, Art("Strasse"), fremd.get(), nullptr, nullptr); };
    // Once first: what the first making leaves for good (the type's
    // configuration, the message tables) does not count.
    ASSERT_TRUE(Fange<Ausnahme>(erzeugen).gefangen);
    std::size_t const vorher = Plattform::LebendeObjekte::GibAnzahl();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Fange<Ausnahme>(erzeugen).gefangen) << i;
    EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), vorher) << "the refused objects stayed alive";
    EXPECT_EQ(fremd->GibAnzahl(), 0u);
}

} // namespace

// The environment reaches the I/O area's default transcoder through a hook the
// I/O area registers at load; without it, the kernel's error. Every clean-up
// closes the transcoder's converters.

#include "Ausnahmen.h"
#include "Transkodierer.h"
#include "Umgebung.h"
#include "environment/Transkodierdienste.h"

#include <gtest/gtest.h>

using namespace Verdil;

namespace {

int g_nGeschlossen = 0;

TEST(Transkodierdienst, TheDefaultTranscoderComesFromTheIoArea)
{
    ASSERT_TRUE(GibTranskodierdienste().IstAngeschlossen());
    Transkodierer* const standard = Umgebung::GibTranskodierer();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard, GibTranskodierdienste()->GibStandardtranskodierer());
    EXPECT_EQ(standard->GibKlassenname(), Text("IconvTranskodierer"));
}

TEST(Transkodierdienst, WithoutTheIoAreaTheDefaultIsTheKernelsError)
{
    Transkodierdienste const* vorher = GibTranskodierdienste().Setze(nullptr);
    EXPECT_THROW(Umgebung::GibTranskodierer(), AbbruchFehler);
    GibTranskodierdienste().Setze(vorher);
    EXPECT_NE(Umgebung::GibTranskodierer(), nullptr);
}

TEST(Transkodierdienst, EveryCleanUpClosesTheConverters)
{
    Transkodierdienste const& echt = *GibTranskodierdienste();
    static Transkodierdienste zaehlend{};
    zaehlend = echt;
    zaehlend.SchliesseKonverter = [] { ++g_nGeschlossen; };
    Transkodierdienste const* vorher = GibTranskodierdienste().Setze(&zaehlend);
    Umgebung::Starte();
    Umgebung::Beende();
    GibTranskodierdienste().Setze(vorher);
    EXPECT_EQ(g_nGeschlossen, 1);
}

} // namespace

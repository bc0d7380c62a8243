// The profile entry of a property inside a complex property, found along the
// property selection through which the nested object was reached.

#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Objektart.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "support/Halter.h"
#include "support/XMLAusgabeKonverterZugriff.h"
#include "writer/XMLAusgabeLauf.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Verdil {

namespace {

class ProfileintragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        version.reset(Version::Erzeuge(2, 19, 0));
        art = Objektart::Gib(Text("Wertetest"), version.get());
        eintraege.reset(art->GibEigenschaften());
    }
    Eigenschaft const* E(char const* name) const
    {
        unsigned int index = 0;
        return art->FindeEigenschaft(Text(name), index);
    }
    // The entry the enumerator stands on, or null.
    Eigenschaft const* Steht() const
    {
        return eintraege->IstBeendet() ? nullptr : eintraege->GibObjekt<Eigenschaft const*>();
    }

    VerdilTest::Halter<Version> version;
    Objektart const* art = nullptr;
    VerdilTest::Halter<Enumerator> eintraege;
};

} // namespace

// The entries here are Wertetest's properties in their order: Ganz, Ganz_inkl,
// Ganz100, Reell, ...
TEST_F(ProfileintragTest, TheEntryIsFoundAfterTheSelectionAndTheEnumeratorStandsOnIt)
{
    using Auswahl = XMLAusgabeKonverterZugriff::Auswahl;
    Auswahl const eins{E("Ganz")};
    ASSERT_TRUE(XMLAusgabeKonverterZugriff::isInEnumerator(eintraege.get(), E("Ganz100"), &eins));
    EXPECT_EQ(Steht(), E("Ganz100"));

    // A longer selection is matched from its second-to-last property back,
    // then the property's first entry after that.
    Auswahl const zwei{E("Ganz_inkl"), E("Ganz")};
    ASSERT_TRUE(XMLAusgabeKonverterZugriff::isInEnumerator(eintraege.get(), E("Reell"), &zwei));
    EXPECT_EQ(Steht(), E("Reell"));

    // A property the entries lack, the outermost property itself, and missing
    // inputs find nothing.
    unsigned int index = 0;
    Eigenschaft const* fremd =
        Objektart::Gib(Text("Sortierziel"), version.get())->FindeEigenschaft(Text("Wert"), index);
    EXPECT_FALSE(XMLAusgabeKonverterZugriff::isInEnumerator(eintraege.get(), fremd, &eins));
    EXPECT_FALSE(XMLAusgabeKonverterZugriff::isInEnumerator(eintraege.get(), E("Ganz"), &eins));
    EXPECT_FALSE(XMLAusgabeKonverterZugriff::isInEnumerator(nullptr, E("Ganz100"), &eins));
    EXPECT_FALSE(XMLAusgabeKonverterZugriff::isInEnumerator(eintraege.get(), E("Ganz100"), nullptr));

    Eigenschaft const* erste = E("Ganz");
    EXPECT_EQ(XMLAusgabeKonverterZugriff::getPropertyEnumerator(&eins, nullptr, erste), nullptr);
    EXPECT_EQ(erste, nullptr);
}

} // namespace Verdil

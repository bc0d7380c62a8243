// The value-format rules of the date-part data types: reading element texts,
// writing stored values and checking them, each never throwing.

#include "AnyType.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "support/Halter.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Verdil;

namespace {

// The kinds of format a property can be given. Being an unscoped enum, a kind appears as its
// number in the failure messages.
enum Teil { kTag = 1, kMonat = 2, kJahr = 3, kDatum = 4, kUhrzeit = 5 };

class WertformatTest : public ::testing::Test {
protected:
    // The properties are released after the test body, because the formats F returns by reference
    // belong to them.
    ~WertformatTest() override
    {
        for (Eigenschaft* e : m_vecEigenschaften)
            SchemaPruefer::Loesche(e);
    }
    // Makes a new property per call, so no check can depend on what an earlier one did with its
    // format.
    Eigenschaft::Wertformat const& F(Teil art)
    {
        Eigenschaft* e = SchemaPruefer::NeueEigenschaft();
        m_vecEigenschaften.push_back(e);
        SchemaPruefer::SetzeWertformat(e, art);
        Eigenschaft::Wertformat const* format = e->GibWertformat();
        EXPECT_NE(format, nullptr);
        return *format;
    }
    std::vector<Eigenschaft*> m_vecEigenschaften;
};

using WertHalter = VerdilTest::Halter<AnyType>;

TEST_F(WertformatTest, APropertyWithoutDatePartsHasNoRules)
{
    Eigenschaft* e = SchemaPruefer::NeueEigenschaft();
    // A new property has no format until SetzeWertformat gives it one, and callers must expect
    // null.
    EXPECT_EQ(e->GibWertformat(), nullptr);
    SchemaPruefer::Loesche(e);
}

TEST_F(WertformatTest, ElementTextsAreNormalisedOrRefused)
{
    // Days run from 1 to 31 and months from 1 to 12, with or without the leading dashes, and come
    // out with two digits. Years from 0 to 100 are taken as counted from 1900, so 99 becomes 1999
    // and 100 becomes 2000, while 101 is a year of its own, padded to 0101. A year of five digits
    // is refused. Refused texts and null give an empty result.
    struct Fall {
        Teil art;
        char const* eingabe;
        char const* ergebnis;
        bool ok;
    } const faelle[] = {
        {kTag, "---07", "07", true},
        {kTag, "7", "07", true},
        {kTag, "---31", "31", true},
        {kTag, "---32", "", false},
        {kTag, "0", "", false},
        {kTag, "---", "", false},
        {kTag, "---7a", "", false},
        {kTag, "", "", false},
        {kTag, nullptr, "", false},
        {kMonat, "--03", "03", true},
        {kMonat, "12", "12", true},
        {kMonat, "--13", "", false},
        {kMonat, "--", "", false},
        {kMonat, nullptr, "", false},
        {kJahr, "99", "1999", true},
        {kJahr, "100", "2000", true},
        {kJahr, "101", "0101", true},
        {kJahr, "2019", "2019", true},
        {kJahr, "0", "1900", true},
        {kJahr, "10000", "", false},
        {kJahr, "19a", "", false},
        {kJahr, "-1", "", false},
        {kJahr, "", "", false},
        {kJahr, nullptr, "", false},
        {kDatum, "2019-01-02", "2019-01-02", true},
        {kDatum, nullptr, "", false},
        {kUhrzeit, "12:30:00", "12:30:00", true},
        {kUhrzeit, nullptr, "", false},
    };
    for (Fall const& f : faelle) {
        // Preset to the opposite of what is expected, so the check fails if Lies leaves the flag
        // untouched.
        bool ok = !f.ok;
        EXPECT_EQ(F(f.art).Lies(f.eingabe, ok), Text(f.ergebnis))
            << f.art << " " << (f.eingabe ? f.eingabe : "null");
        EXPECT_EQ(ok, f.ok) << f.art << " " << (f.eingabe ? f.eingabe : "null");
    }
}

TEST_F(WertformatTest, StoredValuesAreWrittenAndChecked)
{
    VerdilTest::Halter<Datum> tag(Datum::Erzeuge(2019, 1, 2));
    // ok is the verdict of Schreibe and zugelassen that of Pruefe, and they can differ: the year
    // 99 is written as 1999 but not admitted, because the stored value itself must lie between
    // 1900 and 2099. A value of the wrong type, such as a text for a day, fails both.
    struct Fall {
        Teil art;
        AnyType* wert;
        char const* text;
        bool ok;
        bool zugelassen;
    } const faelle[] = {
        {kTag, AnyType::Erzeuge(7), "---07", true, true},
        {kTag, AnyType::Erzeuge(31), "---31", true, true},
        {kTag, AnyType::Erzeuge(32), "", false, false},
        {kTag, AnyType::Erzeuge(0), "", false, false},
        {kTag, AnyType::Erzeuge(Text("7")), "", false, false},
        {kMonat, AnyType::Erzeuge(3), "--03", true, true},
        {kMonat, AnyType::Erzeuge(13), "", false, false},
        {kJahr, AnyType::Erzeuge(99), "1999", true, false},
        {kJahr, AnyType::Erzeuge(1900), "1900", true, true},
        {kJahr, AnyType::Erzeuge(2099), "2099", true, true},
        {kJahr, AnyType::Erzeuge(2100), "2100", true, false},
        {kJahr, AnyType::Erzeuge(12000), "", false, false},
        {kDatum, AnyType::Erzeuge(*tag), "2019-01-02", true, true},
        // The empty date still gets a well-formed text, marked as refused.
        {kDatum, AnyType::Erzeuge(Datum()), "0001-01-01", false, true},
        {kDatum, AnyType::Erzeuge(5), "", false, false},
        {kUhrzeit, AnyType::Erzeuge(Text("12:30:00")), "12:30:00", true, true},
        {kUhrzeit, AnyType::Erzeuge(), "", false, false},
    };
    for (Fall const& f : faelle) {
        // The table creates its values on the heap; the holder takes over this row's value and
        // keeps it alive for the three checks below.
        WertHalter wert(f.wert);
        bool ok = !f.ok;
        EXPECT_EQ(F(f.art).Schreibe(f.wert, ok), Text(f.text)) << f.art << " " << f.text;
        EXPECT_EQ(ok, f.ok) << f.art << " " << f.text;
        EXPECT_EQ(F(f.art).Pruefe(f.wert), f.zugelassen) << f.art << " " << f.text;
    }
    // A missing value is refused by each kind: empty text, ok set to false, and no admission by
    // Pruefe.
    for (Teil art : {kTag, kMonat, kJahr, kDatum, kUhrzeit}) {
        bool ok = true;
        EXPECT_EQ(F(art).Schreibe(nullptr, ok), Text()) << art;
        EXPECT_FALSE(ok) << art;
        EXPECT_FALSE(F(art).Pruefe(nullptr)) << art;
    }
}

} // namespace

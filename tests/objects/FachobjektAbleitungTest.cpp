// Derived values of domain objects of the sample catalogue (identifier of a key
// table, object identifier, object number, file name), the copies of all values,
// the local file beside a dataset's data file, and the range reports of numbers.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/Katalogobjekte.h"
#include "support/KatalogPruefer.h"
#include "support/Ordner.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Verdil;
using Verdil::Testhilfe::Mitschrift;
using VerdilTest::Txt;

namespace {

using VersionHalter = VerdilTest::Katalogobjekte::VersionHalter;
using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

class FachobjektAbleitungTest : public VerdilTest::Katalogobjekte {
protected:
    // Finde also delivers the index of the property, which is not needed here. The result can be
    // null for an unknown name, so callers check it.
    Eigenschaft const* Definition(Fachobjekt const* f, char const* name)
    {
        unsigned int index = 0;
        return KatalogPruefer::Finde(f->GibObjektart(), Text(name), index);
    }
};

} // namespace

TEST_F(FachobjektAbleitungTest, Fachkennung_OfAKeyTableIsItsKey)
{
    Fachobjekt* eintrag = Neu("Testtabelle_Ganz");
    // The key is set as an integer while Fachkennung is read as a text, so the derivation also
    // converts: 7 becomes "7".
    eintrag->Setze(Text("Kennung"), WertPtr(AnyType::Erzeuge<int>(7)).get());
    EXPECT_EQ(Txt(eintrag->Gib(Text("Fachkennung"))->Gib<Text>()), "7");
    // Other types derive none without a rule of their own.
    EXPECT_TRUE(Neu("Wertetest")->Gib(Text("Fachkennung"))->IstUnbelegt());
}

TEST_F(FachobjektAbleitungTest, InternIdAndVerdilnummer_FollowTheObject)
{
    Fachobjekt* test = Neu("Wertetest");
    test->SetzeObjektId(Text("W-1"));
    EXPECT_EQ(Txt(test->Gib(Text("InternId"))->Gib<Text>()), "W-1");
    // The number is compared with GibIdentifizierer instead of a literal, as it is assigned at run
    // time.
    EXPECT_EQ(test->Gib(Text("Verdilnummer"))->Gib<unsigned long long>(), test->GibIdentifizierer());
    // A derived value marks nothing as changed.
    EXPECT_FALSE(test->IstGeaendert());
}

TEST_F(FachobjektAbleitungTest, BoundingBox_OfAUmlObjectIsTheRectangleOfItsGeometry)
{
    Fachobjekt* test = Neu("UML_Geometrietest");
    GeoPunkt* punkt = GeoPunkt::Erzeuge(5.0, 6.0, GeoPunkt::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert);
    test->Setze(Text("Punkt"), WertPtr(AnyType::Erzeuge<Geometrie*>(punkt)).get());
    AnyType const* wert = test->Gib(Text("BoundingBox"));
    ASSERT_EQ(wert->GibTyp(), typ_geometrie);
    // The value is typed as a general geometry; the cast gives null if the derivation delivered
    // another shape.
    GeoRechteck const* rechteck = dynamic_cast<GeoRechteck const*>(wert->Gib<Geometrie*>());
    ASSERT_NE(rechteck, nullptr);
    // The geometry is a single point, so the rectangle has no extent and its two corners coincide
    // at (5, 6). One coordinate is checked at each corner.
    EXPECT_EQ(rechteck->GibLinksUnten().X(), 5.0);
    EXPECT_EQ(rechteck->GibRechtsOben().Y(), 6.0);
    EXPECT_EQ(rechteck->GibKoordRefSys(false), krs_ETRS89_UTM32);
}

TEST_F(FachobjektAbleitungTest, FileName_OfAFreeObjectIsTheUrlItself)
{
    Fachobjekt* fremd = Neu("Fremddatenbestand");
    fremd->Setze(Text("URL"), WertPtr(AnyType::Erzeuge<Text>(Text("C:\\ablage\\plan.pdf"))).get());
    EXPECT_EQ(Txt(fremd->Gib(Text("FileName"))->Gib<Text>()), "C:\\ablage\\plan.pdf");
}

// One URL and whether its last part is found in the data folder. The local hits all lead to the
// same file, daten/plan.pdf.
struct DateiFall {
    char const* name;
    char const* url;
    bool lokal; // the local copy is found
};

class FachobjektLokaleDateiTest : public ::testing::TestWithParam<DateiFall> {};

TEST_P(FachobjektLokaleDateiTest, OnlyARegularFileInTheDataFolderIsTaken)
{
    Testhilfe::Ordner ordner;
    // The folder daten lies beside the data file, and the file name at the end of the URL is
    // looked up in it.
    ordner.Schreibe("daten/plan.pdf", "%PDF");
    ordner.Schreibe("ausserhalb.pdf", "%PDF");
    std::filesystem::create_directories(ordner.Unter("daten/unterordner"));
    // The link lies in the data folder but points to a file outside it. It must not be taken, even
    // though its target is a regular file.
    std::filesystem::create_symlink(ordner.Unter("ausserhalb.pdf"), ordner.Unter("daten/verweis.pdf"));
    // netz.xml itself is never written: its path serves to find the folder.
    std::string const datendatei = ordner.Unter("netz.xml");
    DateiFall const& f = GetParam();
    // Without a local copy the URL has to come back unchanged, including the empty one.
    std::string const erwartet = f.lokal ? ordner.Unter("daten/plan.pdf") : std::string(f.url);
    EXPECT_EQ(Txt(FachobjektZugriff::GibLokaleDatei(Text(f.url), Text(datendatei.c_str()))), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, FachobjektLokaleDateiTest,
                         ::testing::Values(DateiFall{"WindowsPfad", "C:\\ablage\\plan.pdf", true},
                                           DateiFall{"Adresse", "http://server/ablage/plan.pdf", true},
                                           DateiFall{"NurName", "plan.pdf", true},
                                           DateiFall{"Fehlt", "C:\\ablage\\anderer.pdf", false},
                                           DateiFall{"Ordner", "C:\\ablage\\unterordner", false},
                                           DateiFall{"Verweis", "C:\\ablage\\verweis.pdf", false},
                                           DateiFall{"EndetMitTrenner", "C:\\ablage\\", false},
                                           DateiFall{"Punkt", "C:\\ablage\\.", false},
                                           DateiFall{"Eltern", "/ablage/..", false},
                                           DateiFall{"Leer", "", false}),
                         [](::testing::TestParamInfo<DateiFall> const& info) {
                             // The name becomes part of the test name, for which GoogleTest wants
                             // unique names of letters and digits.
                             return std::string(info.param.name);
                         });

// "netz.xml" has no folder part from which the data folder could be derived, so the URL is kept.
TEST(FachobjektLokaleDateiOhneOrdnerTest, DataFileWithoutFolderKeepsTheUrl)
{
    EXPECT_EQ(Txt(FachobjektZugriff::GibLokaleDatei(Text("C:\\plan.pdf"), Text("netz.xml"))), "C:\\plan.pdf");
}

TEST_F(FachobjektAbleitungTest, GibEigenschaften_CopiesEveryValueOrOnlyTheSetOnes)
{
    Fachobjekt* test = Neu("Wertetest");
    test->Setze(Text("Ganz"), WertPtr(AnyType::Erzeuge<int>(3)).get());
    Liste<AnyType const*> const alle = test->GibEigenschaften(true);
    Liste<AnyType const*> const belegte = test->GibEigenschaften(false);
    // With true there is one value for each property of the type, set or not, hence the comparison
    // with the type's own list.
    EXPECT_EQ(alle.size(), test->GibObjektart()->GibEigenschaften(true).size());
    bool ganz = false;
    for (AnyType const* wert : belegte) {
        EXPECT_NE(wert->GibTyp(), typ_leer);
        // The list must hold a copy, not the object's own value: the loops below destroy each
        // entry, which would otherwise pull the value out from under the object.
        EXPECT_NE(wert, test->Gib(Text("Ganz")));
        ganz = ganz || (wert->GibTyp() == typ_integer && wert->Gib<int>() == 3);
    }
    EXPECT_TRUE(ganz);
    EXPECT_LT(belegte.size(), alle.size());
    // The caller owns the values in both lists. They come from separate calls, so each list is
    // destroyed in full.
    for (AnyType const* wert : alle)
        wert->Vernichte();
    for (AnyType const* wert : belegte)
        wert->Vernichte();
}

// wert is a double for all types of number and is converted to the property's type in the test.
// bereich and werttext are the parts of the message that vary.
struct BereichsFall {
    char const* eigenschaft;
    double wert;
    std::string bereich;
    std::string werttext;
};

// The base fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in ::testing::Test a second time.
class FachobjektWertebereichTest : public FachobjektAbleitungTest,
                                   public ::testing::WithParamInterface<BereichsFall> {};

TEST_P(FachobjektWertebereichTest, ReportsTheRangeTextOfTheBounds)
{
    BereichsFall const& f = GetParam();
    Fachobjekt* test = Neu("Wertetest");
    test->SetzeObjektId(Text("W-9"));
    Eigenschaft const* eigenschaft = Definition(test, f.eigenschaft);
    ASSERT_NE(eigenschaft, nullptr);
    // The recorder has to exist before the report is made, since the message is read from it
    // afterwards.
    Mitschrift mitschrift;
    // The type of the property chooses the template instance, so that the bounds and the value are
    // written in the format of that number type.
    switch (eigenschaft->GibTyp()) {
    case typ_integer:
        FachobjektZugriff::MeldeWertebereich<int>(test, eigenschaft, static_cast<int>(f.wert));
        break;
    case typ_double:
        FachobjektZugriff::MeldeWertebereich<double>(test, eigenschaft, f.wert);
        break;
    case typ_float:
        FachobjektZugriff::MeldeWertebereich<float>(test, eigenschaft, static_cast<float>(f.wert));
        break;
    default:
        // Whatever is not int, double or float is treated as unsigned long long, as for
        // Lang_offen.
        FachobjektZugriff::MeldeWertebereich<unsigned long long>(test, eigenschaft,
                                                                 static_cast<unsigned long long>(f.wert));
        break;
    }
    ASSERT_EQ(mitschrift->m_vEintraege.size(), 1u);
    EXPECT_EQ(mitschrift->m_vEintraege[0].text,
              "Validieren: Klasse Wertetest, Attribut [" + std::string(f.eigenschaft) +
                  "] - Der zulässige Wertebereich " + f.bereich + " wird verletzt durch vorhandenen Wert " +
                  f.werttext + ". ID: W-9");
    EXPECT_EQ(mitschrift->m_vEintraege[0].typ, mt_info);
}

// A square bracket includes the bound and a round one excludes it: "[0 10)" allows 0 but not 10. A
// missing bound reads -INF or INF. MeldeWertebereich reports without testing the value, so 1.5 is
// reported even against "(-INF INF)". A double is written with six decimals, a float as short as
// "1.5".
INSTANTIATE_TEST_SUITE_P(Faelle, FachobjektWertebereichTest,
                         ::testing::Values(BereichsFall{"Ganz", 15, "[0 10)", "15"},
                                           BereichsFall{"Ganz_inkl", 11, "(-INF 10]", "11"},
                                           BereichsFall{"Reell", 2000, "(-1.500000 1000.000000]",
                                                        "2000.000000"},
                                           BereichsFall{"Einfach", 1.5, "(-INF INF)", "1.5"},
                                           BereichsFall{"Lang_offen", 3, "(-INF INF)", "3"}));

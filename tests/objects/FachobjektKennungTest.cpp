#include "support/KatalogPruefer.h"
#include "support/Txt.h"

#include "Datum.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Verdil;
using VerdilTest::Txt;

namespace {

struct KennungsFall {
    char const* name;
    std::function<void(Fachobjekt*)> fuelle;
    std::string erwartet;
};

// Printed by its name: the filling function has no stable text.
void PrintTo(KennungsFall const& f, std::ostream* os)
{
    *os << f.name;
}

class FachobjektKennungTest : public ::testing::TestWithParam<KennungsFall> {};

// Kennung wins when it is single; anything else falls through to Fachkennung,
// then to the object identifier.
TEST_P(FachobjektKennungTest, NamesTheObjectByItsFirstUsableIdentifier)
{
    KatalogPruefer katalog;
    Objektart* art = katalog.ErzeugeArt("Strasse",
                                        {{"Kennung", typ_string, agg_ohne},
                                         {"Fachkennung", typ_string, agg_ohne},
                                         {"Nummer", typ_integer, agg_ohne}});
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(art);
    objekt->SetzeObjektId(Text("Strasse:7"));
    GetParam().fuelle(objekt);
    EXPECT_EQ(Txt(objekt->KennungErfragen(Datum(), 0)), GetParam().erwartet);
    objekt->Vernichte();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FachobjektKennungTest,
    ::testing::Values(
        KennungsFall{
            "Text",
            [](Fachobjekt* o) { FachobjektZugriff::GibSatz(o, "Kennung").m_Wert.Setze<Text>(Text("A 7")); },
            "A 7"},
        KennungsFall{"Ganzzahl",
                     [](Fachobjekt* o) { FachobjektZugriff::GibSatz(o, "Kennung").m_Wert.Setze<int>(42); },
                     "42"},
        KennungsFall{"MengeFaelltDurch",
                     [](Fachobjekt* o) {
                         AnyType& kennung = FachobjektZugriff::GibSatz(o, "Kennung").m_Wert;
                         kennung.Setze<Menge<Text>>(Menge<Text>());
                         kennung.FuegeHinzu<Text>(Text("x"));
                         FachobjektZugriff::GibSatz(o, "Fachkennung").m_Wert.Setze<Text>(Text("F-1"));
                     },
                     "F-1"},
        KennungsFall{"Fachkennung",
                     [](Fachobjekt* o) {
                         FachobjektZugriff::GibSatz(o, "Fachkennung").m_Wert.Setze<Text>(Text("F-2"));
                     },
                     "F-2"},
        KennungsFall{"Objektkennung", [](Fachobjekt*) {}, "Strasse:7"},
        KennungsFall{
            "FremderTypFaelltDurch",
            [](Fachobjekt* o) { FachobjektZugriff::GibSatz(o, "Kennung").m_Wert.Setze<double>(1.5); },
            "Strasse:7"}),
    [](::testing::TestParamInfo<KennungsFall> const& info) { return std::string(info.param.name); });

} // namespace

// The line of several objects assembled from their "GeoLinie": chained in
// enumeration order (LinienGeometrienAnordnen) or joined by shared end points
// (LinienZusammenfassen), with pieces in any order and direction, gaps within
// and beyond the length precision, separate chains and rings.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "ObjektFreigabe.h"
#include "Umgebung.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

// The WKT of the plane geometry: the lines are read with a height of 0.
std::string Wkt(Geometrie const* g)
{
    Geometrie* flach = g->Wandle2D();
    std::string const wkt = VerdilTest::Txt(flach->GibWKT());
    flach->Vernichte();
    return wkt;
}

Fachobjekt* g_pOpfer = nullptr;     // whose line the rule below takes away
Fachobjekt* g_pAusloeser = nullptr; // the object whose derivation does it

// Derives the trigger's line and, while doing so, deletes the victim's.
Geometrie* NimmLinieWeg(Fachobjekt const* objekt, Datum const*)
{
    if (objekt != g_pAusloeser)
        return nullptr;
    g_pOpfer->Loesche(Text("GeoLinie"), nullptr);
    return Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text("LINESTRING (1 0,2 0)"));
}

class FachobjektLinienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        art = katalog.ErzeugeArt(Text("Abschnitt"), {{"GeoLinie", typ_geometrie, agg_ohne, imp_geolinie}});
        ohneLinie = katalog.ErzeugeArt(Text("Netzknoten"), {{"Name", typ_string}});
        Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, true);
    }
    void TearDown() override
    {
        for (Fachobjekt* o : objekte)
            o->Vernichte();
        Umgebung::SetzeEinstellung<bool>(es_DoppelpunkteVermeiden, doppelpunkte);
        Umgebung::m_bGeometrieDelete = freigabe;
        KatalogPruefer::SetzeRegelsatz(art, nullptr);
    }

    // An object whose line is the WKT (no line for an empty text).
    Fachobjekt* Objekt(char const* wkt)
    {
        Fachobjekt* o = FachobjektZugriff::Erzeuge(*wkt ? art : ohneLinie);
        objekte.push_back(o);
        if (*wkt) {
            AnyWert& wert = FachobjektZugriff::GibSatz(o, Text("GeoLinie")).Inhalt();
            wert.Setze<Geometrie*>(
                Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text(wkt)));
            AnyTypeZugriff::UebernimmInhalt(wert, true);
        }
        return o;
    }

    // The objects as one list, in this order.
    AnyType* Liste(std::vector<Fachobjekt*> const& liste)
    {
        AnyType* wert = AnyType::Erzeuge<Fachobjekt*>(liste.front(), true);
        for (std::size_t i = 1; i < liste.size(); ++i)
            wert->FuegeHinzu<Fachobjekt*>(liste[i]);
        return wert;
    }

    // The WKT of what the assembly gives for lines in this order; "null" for no result.
    std::string Anordnen(std::vector<char const*> const& linien)
    {
        std::vector<Fachobjekt*> liste;
        for (char const* wkt : linien)
            liste.push_back(Objekt(wkt));
        return Baue(liste, false);
    }
    std::string Zusammenfassen(std::vector<char const*> const& linien)
    {
        std::vector<Fachobjekt*> liste;
        for (char const* wkt : linien)
            liste.push_back(Objekt(wkt));
        return Baue(liste, true);
    }
    std::string Baue(std::vector<Fachobjekt*> const& liste, bool zusammenfassen)
    {
        AnyType* wert = Liste(liste);
        ObjektFreigabe freigabeWert(wert);
        AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
        ObjektFreigabe freigabeE(e);
        Geometrie* ergebnis = zusammenfassen ? GeoLinie::Erzeuge() : nullptr;
        if (zusammenfassen)
            Fachobjekt::LinienZusammenfassen(Datum(), e, ergebnis);
        else
            Fachobjekt::LinienGeometrienAnordnen(Datum(), e, ergebnis);
        if (ergebnis == nullptr)
            return "null";
        std::string const wkt = Wkt(ergebnis);
        ergebnis->Vernichte();
        return wkt;
    }

    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Objektart* ohneLinie = nullptr;
    std::vector<Fachobjekt*> objekte;
    bool const doppelpunkte = Umgebung::GibEinstellung<bool>(es_DoppelpunkteVermeiden);
    bool const freigabe = Umgebung::m_bGeometrieDelete;
    Regelsatz regeln;
};

struct Fall {
    char const* name;
    std::vector<char const*> linien;
    char const* erwartet;
};

void PrintTo(Fall const& f, std::ostream* os)
{
    *os << f.name;
}

// ------------------------------------------------------------ join by end points

class LinienZusammenfassenTest : public FachobjektLinienTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(LinienZusammenfassenTest, JoinsThePiecesIntoTheExpectedLine)
{
    EXPECT_EQ(Zusammenfassen(GetParam().linien), GetParam().erwartet);
}

// A (0 0), B (1 0), C (2 0), D (3 0).
INSTANTIATE_TEST_SUITE_P(
    Faelle, LinienZusammenfassenTest,
    ::testing::Values(
        Fall{"InOrder", {"LINESTRING (0 0,1 0)", "LINESTRING (1 0,2 0)"}, "LINESTRING (0 0,1 0,2 0)"},
        Fall{"Shuffled", {"LINESTRING (1 0,2 0)", "LINESTRING (0 0,1 0)"}, "LINESTRING (0 0,1 0,2 0)"},
        Fall{"FourShuffled",
             {"LINESTRING (2 0,3 0)", "LINESTRING (0 0,1 0)", "LINESTRING (1 0,2 0)"},
             "LINESTRING (0 0,1 0,2 0,3 0)"},
        // Every piece runs from east to west: the chain is built from its
        // western end backwards and keeps the pieces' direction.
        Fall{"AllReversed", {"LINESTRING (2 0,1 0)", "LINESTRING (1 0,0 0)"}, "LINESTRING (2 0,1 0,0 0)"},
        Fall{"AllReversedShuffled",
             {"LINESTRING (1 0,0 0)", "LINESTRING (3 0,2 0)", "LINESTRING (2 0,1 0)"},
             "LINESTRING (3 0,2 0,1 0,0 0)"},
        // A piece against the direction of the chain is turned round instead
        // of making the line double back.
        Fall{"SecondReversed", {"LINESTRING (0 0,1 0)", "LINESTRING (2 0,1 0)"}, "LINESTRING (0 0,1 0,2 0)"},
        Fall{"FirstReversed", {"LINESTRING (1 0,0 0)", "LINESTRING (1 0,2 0)"}, "LINESTRING (2 0,1 0,0 0)"},
        Fall{"MiddleReversed",
             {"LINESTRING (0 0,1 0)", "LINESTRING (2 0,1 0)", "LINESTRING (2 0,3 0)"},
             "LINESTRING (0 0,1 0,2 0,3 0)"},
        Fall{"MiddleReversedBackwards",
             {"LINESTRING (1 0,0 0)", "LINESTRING (1 0,2 0)", "LINESTRING (3 0,2 0)"},
             "LINESTRING (3 0,2 0,1 0,0 0)"},
        Fall{"GapWithinPrecision",
             {"LINESTRING (0 0,1 0)", "LINESTRING (1.0000001 0.0000001,2 0)"},
             "LINESTRING (0 0,1 0,2 0)"},
        Fall{"GapBeyondPrecision",
             {"LINESTRING (0 0,1 0)", "LINESTRING (1.01 0,2 0)"},
             "MULTILINESTRING ((0 0,1 0),(1.01 0.0,2 0))"},
        // The second chain begins at the free end that comes first in index order.
        Fall{"TwoChains",
             {"LINESTRING (11 0,12 0)", "LINESTRING (1 0,2 0)", "LINESTRING (10 0,11 0)",
              "LINESTRING (0 0,1 0)"},
             "MULTILINESTRING ((0 0,1 0,2 0),(10 0,11 0,12 0))"},
        Fall{"Ring",
             {"LINESTRING (1 0,1 1)", "LINESTRING (1 1,0 0)", "LINESTRING (0 0,1 0)"},
             "LINESTRING (0 0,1 0,1 1,0 0)"},
        // A branching point ends every chain that reaches it; the branches
        // leave it in the order of their objects.
        Fall{"Branch",
             {"LINESTRING (0 0,1 0)", "LINESTRING (1 0,2 0)", "LINESTRING (1 0,1 1)"},
             "MULTILINESTRING ((0 0,1 0),(1 0,2 0),(1 0,1 1))"},
        // Eastings within the precision count as equal: the northing orders
        // the chain ends, so the second chain comes first.
        Fall{"EqualEastingsOrderedByNorthing",
             {"LINESTRING (0 5,1 5)", "LINESTRING (0.0000001 1,1 1)"},
             "MULTILINESTRING ((0.0000001 1.0,1 1),(0 5,1 5))"},
        // An end at the position of another end but at another height is left
        // out of the index: its piece only continues from its other end.
        Fall{"UnequalPointAtAnEqualPositionIsLeftOut",
             {"LINESTRING Z (0 0 0,1 0 0)", "LINESTRING Z (1 0 7,2 0 0)", "LINESTRING Z (2 0 0,3 0 0)"},
             "MULTILINESTRING ((1 0,2 0,3 0),(0 0,1 0))"},
        Fall{"ObjectsWithoutLineContributeNothing",
             {"", "LINESTRING (1 0,2 0)", "", "LINESTRING (0 0,1 0)"},
             "LINESTRING (0 0,1 0,2 0)"},
        Fall{"NoLineAtAll", {"", ""}, ""}),
    [](::testing::TestParamInfo<Fall> const& info) { return std::string(info.param.name); });

TEST_F(FachobjektLinienTest, JoinWithoutEnumeratorLeavesTheResultAlone)
{
    Geometrie* ergebnis = GeoLinie::Erzeuge();
    Fachobjekt::LinienZusammenfassen(Datum(), nullptr, ergebnis);
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_TRUE(ergebnis->IstLeer());
    ergebnis->Vernichte();
}

TEST_F(FachobjektLinienTest, JoinAppendsToWhatTheResultHeld)
{
    Fachobjekt* ab = Objekt("LINESTRING (0 0,1 0)");
    AnyType* wert = Liste({ab});
    ObjektFreigabe freigabeWert(wert);
    AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabeE(e);
    Geometrie* ergebnis =
        Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text("LINESTRING (5 5,6 6)"));
    Geometrie* vorher = ergebnis;
    Fachobjekt::LinienZusammenfassen(Datum(), e, ergebnis);
    EXPECT_EQ(ergebnis, vorher);
    EXPECT_EQ(Wkt(ergebnis), "LINESTRING (5 5,6 6,0 0,1 0)");
    ergebnis->Vernichte();
}

// A piece placed before the result puts the caller's line behind it, in a new
// line that replaces the caller's.
TEST_F(FachobjektLinienTest, JoinPlacingPiecesFirstReplacesTheResult)
{
    Fachobjekt* ba = Objekt("LINESTRING (1 0,0 0)");
    AnyType* wert = Liste({ba});
    ObjektFreigabe freigabeWert(wert);
    AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabeE(e);
    Geometrie* ergebnis =
        Geometrie::Erzeuge(geo_linie, krs_ETRS89_UTM32, krs_undefiniert, Text("LINESTRING (5 5,6 6)"));
    Fachobjekt::LinienZusammenfassen(Datum(), e, ergebnis);
    EXPECT_EQ(Wkt(ergebnis), "LINESTRING (1 0,0 0,5 5,6 6)");
    ergebnis->Vernichte();
}

TEST_F(FachobjektLinienTest, JoinReportsAnObjectWhoseLineWentMissing)
{
    regeln.linie = &NimmLinieWeg;
    KatalogPruefer::SetzeRegelsatz(art, &regeln);
    g_pOpfer = Objekt("LINESTRING (0 0,1 0)");
    g_pAusloeser = FachobjektZugriff::Erzeuge(art);
    objekte.push_back(g_pAusloeser);
    AnyType* wert = Liste({g_pOpfer, g_pAusloeser});
    ObjektFreigabe freigabeWert(wert);
    AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabeE(e);
    Geometrie* ergebnis = GeoLinie::Erzeuge();
    VerdilTest::Gefangen const g =
        VerdilTest::Fange<FehlerLesen>([&] { Fachobjekt::LinienZusammenfassen(Datum(), e, ergebnis); });
    EXPECT_EQ(g.code, 0xA0499011u);
    EXPECT_EQ(g.schwere, mt_warnung);
    EXPECT_EQ(g.objekt, g_pOpfer);
    EXPECT_EQ(g.text,
              "Linienzusammenfassung bei Fachobjekt (Objektart Abschnitt) in Version " +
                  VerdilTest::Txt(g_pOpfer->GibVersion()->GibText(true)) + " nicht möglich");
    // Neither pins nor a half-built line are left behind.
    EXPECT_EQ(FachobjektZugriff::GibPins(g_pOpfer), 0u);
    ergebnis->Vernichte();
}

// ------------------------------------------------------------ chain in order
// A piece that continues the chain shares its first point with the chain's
// end, which the line holds once; pieces that do not touch keep all their points.

class LinienAnordnenTest : public FachobjektLinienTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(LinienAnordnenTest, ChainsTheLinesInEnumerationOrder)
{
    EXPECT_EQ(Anordnen(GetParam().linien), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LinienAnordnenTest,
    ::testing::Values(
        Fall{"InOrder", {"LINESTRING (0 0,1 0)", "LINESTRING (1 0,2 0)"}, "LINESTRING (0 0,1 0,2 0)"},
        Fall{"SecondReversed",
             {"LINESTRING (0 0,1 0)", "LINESTRING (2 0,1 0)"},
             "LINESTRING (0 0,1 0,2 0)"},
        Fall{"FirstReversed",
             {"LINESTRING (1 0,0 0)", "LINESTRING (1 0,2 0)"},
             "LINESTRING (0 0,1 0,2 0)"},
        Fall{
            "BothReversed", {"LINESTRING (1 0,0 0)", "LINESTRING (2 0,1 0)"}, "LINESTRING (0 0,1 0,2 0)"},
        Fall{"ThreeWithTheLastReversed",
             {"LINESTRING (0 0,1 0)", "LINESTRING (1 0,2 0)", "LINESTRING (3 0,2 0)"},
             "LINESTRING (0 0,1 0,2 0,3 0)"},
        // Lines that do not touch are appended as they come; the direction of
        // the second is decided against the one after it.
        Fall{"Gap",
             {"LINESTRING (0 0,1 0)", "LINESTRING (3 0,2 0)", "LINESTRING (3 0,4 0)"},
             "LINESTRING (0 0,1 0,2 0,3 0,4 0)"},
        // An object without a line ends the chain.
        Fall{"ObjectWithoutLineBetween",
             {"LINESTRING (0 0,1 0)", "", "LINESTRING (2 0,1 0)"},
             "LINESTRING (0 0,1 0,2 0,1 0)"},
        // Two lines that close a ring meet either way: they stay as they come.
        Fall{"AClosedRingOfTwoStaysAsItComes",
             {"LINESTRING (0 0,1 0,1 1)", "LINESTRING (1 1,0 0)"},
             "LINESTRING (0 0,1 0,1 1,0 0)"},
        Fall{"OrderIsKept", {"LINESTRING (1 0,2 0)", "LINESTRING (0 0,1 0)"}, "LINESTRING (2 0,1 0,0 0)"},
        Fall{"NoLineAtAll", {"", ""}, "null"}),
    [](::testing::TestParamInfo<Fall> const& info) { return std::string(info.param.name); });

TEST_F(FachobjektLinienTest, ChainDestroysTheResultHandedInAndAcceptsNoEnumerator)
{
    Geometrie* ergebnis = GeoLinie::Erzeuge();
    Fachobjekt::LinienGeometrienAnordnen(Datum(), nullptr, ergebnis);
    EXPECT_EQ(ergebnis, nullptr);
}

// ------------------------------------------------------------ releasing derived lines

TEST_F(FachobjektLinienTest, WithGeoFreigebenTheLinesOfExpressObjectsAreReleased)
{
    Umgebung::m_bGeometrieDelete = true;
    Fachobjekt* ab = Objekt("LINESTRING (0 0,1 0)");
    Fachobjekt* bc = Objekt("LINESTRING (1 0,2 0)");
    EXPECT_EQ(Baue({ab, bc}, true), "LINESTRING (0 0,1 0,2 0)");
    EXPECT_TRUE(ab->Gib(Text("GeoLinie"))->IstUnbelegt());
    EXPECT_TRUE(bc->Gib(Text("GeoLinie"))->IstUnbelegt());
    Fachobjekt* cd = Objekt("LINESTRING (2 0,3 0)");
    EXPECT_EQ(Baue({cd}, false), "LINESTRING (2 0,3 0)");
    EXPECT_TRUE(cd->Gib(Text("GeoLinie"))->IstUnbelegt());
}

TEST_F(FachobjektLinienTest, WithoutGeoFreigebenTheLinesStay)
{
    Umgebung::m_bGeometrieDelete = false;
    Fachobjekt* ab = Objekt("LINESTRING (0 0,1 0)");
    EXPECT_EQ(Baue({ab}, true), "LINESTRING (0 0,1 0)");
    EXPECT_EQ(Baue({ab}, false), "LINESTRING (0 0,1 0)");
    EXPECT_FALSE(ab->Gib(Text("GeoLinie"))->IstUnbelegt());
    EXPECT_EQ(FachobjektZugriff::GibPins(ab), 0u);
}

} // namespace

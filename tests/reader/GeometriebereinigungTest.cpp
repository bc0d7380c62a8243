// The geometry repair after a load and the profile step that ends it: which
// objects the repair takes away and which it leaves, what it does to geometry
// values, and what a load reports when the profile its header names is missing.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Ausnahme.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

class GeometriebereinigungTest : public VerdilTest::Leserfixture {
protected:
    void Repariere(Datenbestand* bestand)
    {
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(nullptr));
        P::BereinigeGeometrie(*leser, bestand);
    }
    static Fachobjekt* Neu(Datenbestand* bestand, char const* art, char const* id)
    {
        Objektart const* typ = Objektart::Gib(Text(art), &bestand->GibVersion());
        EXPECT_NE(typ, nullptr) << art;
        Fachobjekt* objekt = bestand->FuegeHinzu(typ);
        objekt->SetzeObjektId(Text(id));
        return objekt;
    }
};

TEST_F(GeometriebereinigungTest, TheRepairTakesTheGeometryObjectsAwayAndLeavesTheDomainObjects)
{
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(v.get()));
    struct Fall {
        char const* art;
        char const* id;
        bool bleibt;
    } const faelle[] = {
        // Position and point objects a value was read through.
        {"direct_position", "d1", false},
        {"Punkt", "pk1", false},
        // Domain types of the geometry schema that carry a geometry model.
        {"allgemeines_Punktobjekt", "ap1", true},
        {"allgemeines_Linienobjekt", "al1", true},
        // Types of other schemas.
        {"UML_Geometrietest", "g1", true},
        {"Wertetest_Ziel", "z1", true},
    };
    for (Fall const& f : faelle)
        Neu(bestand.get(), f.art, f.id);
    Repariere(bestand.get());
    for (Fall const& f : faelle)
        EXPECT_EQ(bestand->Suche(Text(f.id)) != nullptr, f.bleibt) << f.art;
}

TEST_F(GeometriebereinigungTest, ADatasetOfAnExpressVersionIsLeftUnchanged)
{
    Halter<Version> v(Version::Erzeuge(1, 15, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(v.get()));
    Neu(bestand.get(), "Punkt", "pk1");
    Neu(bestand.get(), "Wertetest", "w1");
    Repariere(bestand.get());
    EXPECT_EQ(bestand->GibAnzahl(), 2u);
    EXPECT_NE(bestand->Suche(Text("pk1")), nullptr);
}

TEST_F(GeometriebereinigungTest, AGeometryValueThatIsPresentIsReplacedByItsOwnCopy)
{
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(v.get()));
    Fachobjekt* g1 = Neu(bestand.get(), "UML_Geometrietest", "g1");
    Halter<AnyType> wert(AnyType::Erzeuge());
    wert->Setze<Geometrie*>(GeoPunkt::Erzeuge(500000.5, 5700000.25, 0.0f, krs_ETRS89_UTM32, krs_undefiniert));
    g1->Setze(Text("Punkt"), wert.get());
    Geometrie const* vorher = g1->Gib(Text("Punkt"))->Gib<Geometrie*>();
    Repariere(bestand.get());
    AnyType const* danach = g1->Gib(Text("Punkt"));
    ASSERT_FALSE(danach->IstUnbelegt());
    auto const* punkt = dynamic_cast<GeoPunkt const*>(danach->Gib<Geometrie*>());
    ASSERT_NE(punkt, nullptr);
    EXPECT_NE(static_cast<Geometrie const*>(punkt), vorher);
    EXPECT_DOUBLE_EQ(punkt->X(), 500000.5);
    EXPECT_DOUBLE_EQ(punkt->Y(), 5700000.25);
}

TEST_F(GeometriebereinigungTest, ALoadedDomainPointObjectOutlivesTheRepair)
{
    Leser(VerdilTest::UmlDokument(
        19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
        "<gml:featureMember><allgemeines_Punktobjekt gml:id=\"ap1\"><dargestellt_von_Punkt>"
        "<gml:Point gml:id=\"pp1\" srsName=\"EPSG:25832\"><gml:pos>500000 5700000</gml:pos></gml:Point>"
        "</dargestellt_von_Punkt></allgemeines_Punktobjekt></gml:featureMember>\n"));
    Datenbestand* bestand = Lade();
    ASSERT_NE(bestand, nullptr);
    EXPECT_NE(bestand->Suche(Text("ap1")), nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
}

// A position member that names its reference system by the bare key, as a
// writer that embeds key tables gives it: the entry the key makes is data of
// the member and outlives the repair, with the relation to it.
TEST_F(GeometriebereinigungTest, AReferenceSystemNamedByItsKeyOutlivesTheRepair)
{
    Leser(VerdilTest::UmlDokument(
        16, "<schema_identifiers>VIAKAT 2.016</schema_identifiers>",
        "<gml:featureMember><direct_position gml:id=\"dp1\"><Koordinate>3500000.5</Koordinate>"
        "<Koordinate>5400000.25</Koordinate><in_coord_ref_system>300</in_coord_ref_system>"
        "</direct_position></gml:featureMember>\n"));
    Datenbestand* bestand = Lade();
    ASSERT_NE(bestand, nullptr);
    Fachobjekt* position = bestand->Suche(Text("dp1"));
    ASSERT_NE(position, nullptr);
    AnyType const* system = position->Gib(Text("in_coord_ref_system"));
    ASSERT_FALSE(system->IstUnbelegt());
    Fachobjekt* eintrag = system->Gib<Fachobjekt*>();
    ASSERT_NE(eintrag, nullptr);
    EXPECT_EQ(eintrag->GibObjektart()->GibName().AlsString(), "Koordinatenreferenzsystem");
    EXPECT_EQ(eintrag->Gib(Text("Kennung"))->Gib<Text>().AlsString(), "300");
    EXPECT_EQ(eintrag->GibDatenbestand(), bestand);
    EXPECT_EQ(bestand->GibAnzahl(), 2u);
}

// The profile a header names: missing, it stops the load when profile checks
// are on, and is only reported when they are off.
TEST_F(GeometriebereinigungTest, AMissingProfileStopsTheLoadOnlyWhenProfilesAreChecked)
{
    std::string const dokument = VerdilTest::UmlDokument(
        19,
        "<schema_identifiers>VIAKAT 2.019</schema_identifiers>"
        "<schema_identifiers>Profil Gibtsnicht</schema_identifiers>",
        "<gml:featureMember><Wertetest_Ziel gml:id=\"z1\"><t>Ziel</t></Wertetest_Ziel></gml:featureMember>\n");
    for (bool pruefen : {true, false}) {
        SCOPED_TRACE(pruefen ? "checked" : "not checked");
        hoerer->meldungen.clear();
        Leser(dokument);
        m_Leser->SetzeProfilerkennung(pruefen);
        Datenbestand* bestand = nullptr;
        try {
            bestand = Lade();
        } catch (Ausnahme const& a) {
            ADD_FAILURE() << a.GibMeldungstext().AlsString();
        }
        ASSERT_NE(bestand, nullptr);
        EXPECT_EQ(bestand->GibAnzahl(), pruefen ? 0u : 1u);
        std::string const grund = m_Leser->GibLadefehler().AlsString();
        EXPECT_EQ(grund.find("Gibtsnicht") != std::string::npos, pruefen) << grund;
        EXPECT_GE(Meldungen("Gibtsnicht"), 1);
        m_Bestand.reset();
    }
}

} // namespace

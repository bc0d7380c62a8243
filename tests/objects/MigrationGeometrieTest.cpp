// The geometry of a migrating object across the two geometry models: the
// implicit geometry of EXPRESS-modelled versions into the attributes (or the
// "Multigeometrie" object) of UML-modelled ones, the point and line geometry
// 2.017 keeps on point and stretch objects, and the compatibility format, in
// which UML-modelled objects refer to geometry objects that are found again
// in the target. The source's geometry is copied, never taken away.

#include "Geometrie.h"
#include "Koordinate.h"
#include "Umgebung.h"
#include "objects/Migrationsprobe.h"
#include "support/KatalogPruefer.h"
#include "support/WertProbe.h"

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

Geometrie* Punktgeometrie(double x, double y)
{
    return Geometrie::Erzeuge(geo_punkt, krs_DHDN_3GK3, krs_undefiniert,
                              Text(("POINT (" + std::to_string(x) + " " + std::to_string(y) + ")").c_str()));
}

Geometrie* Liniengeometrie()
{
    return Geometrie::Erzeuge(geo_linie, krs_DHDN_3GK3, krs_undefiniert,
                              Text("LINESTRING (3500000 5400000, 3500100 5400000)"));
}

// The object holds the geometry in its implicit property itself, as a reader
// stores it.
void SetzeImplizit(Fachobjekt* o, char const* name, Geometrie* g)
{
    AnyType& wert = FachobjektZugriff::GibSatz(o, Text(name)).m_Wert;
    wert.Setze<Geometrie*>(g);
    AnyTypeZugriff::UebernimmInhalt(wert, true);
}

// The geometry attribute holds a geometry (its class name), or "-".
std::string Geometrieart(Fachobjekt const* o, char const* name)
{
    AnyType const* w = o->Gib(Text(name));
    if (w->IstUnbelegt() || w->GibTyp() == typ_fachobjekt)
        return "-";
    Geometrie const* g = w->GibAnfangswert<Geometrie*>();
    return g ? g->GibKlassenname().AlsString() : "null";
}

std::string Uebernommen(char const* wort, std::string const& art, std::string const& version,
                        std::string const& attribut)
{
    return std::string("Die ") + wort + "-Geometrie für Objektart " + art +
        " wird beim Übergang nach Version " + version + " übernommen in Attribut " + attribut;
}

class MigrationGeometrie : public ::testing::Test {
protected:
    // A dataset of the version, migrated into one of the other; ziel holds the result.
    void Migriere(int von, int nach, std::function<void(Datenbestand*)> const& fuelle)
    {
        vquelle = V(von / 100, von % 100);
        vziel = V(nach / 100, nach % 100);
        quelle.reset(Datenbestand::Erzeuge(vquelle.get()));
        ziel.reset(Datenbestand::Erzeuge(vziel.get()));
        fuelle(quelle.get());
        vorher = Abzug(quelle.get());
        Mitschrift m;
        Datenbestand::Migriere(quelle.get(), vziel.get(), ziel.get());
        meldungen = Schrittmeldungen(m);
        EXPECT_EQ(Abzug(quelle.get()), vorher);
    }
    Fachobjekt const* Z(char const* id) const { return ziel->Suche(Text(id)); }

    Halter<Version> vquelle, vziel;
    Halter<Datenbestand> quelle, ziel;
    std::vector<std::string> vorher, meldungen;
};

// G1, EXPRESS to UML: the first attribute of the kind takes a copy.
TEST_F(MigrationGeometrie, ExpressGeometryGoesIntoTheFirstAttributeOfItsKind)
{
    Migriere(115, 216, [](Datenbestand* b) {
        SetzeImplizit(Neu(b, "Geowandel_A", "A"), "GeoPunkt", Punktgeometrie(3500000, 5400000));
        SetzeImplizit(Neu(b, "Geowandel_B", "B"), "GeoPunkt", Punktgeometrie(3500001, 5400001));
        SetzeImplizit(Neu(b, "Geowandel_C", "C"), "GeoLinie", Liniengeometrie());
        Neu(b, "Geowandel_A", "O");
    });
    EXPECT_EQ(Geometrieart(Z("A"), "Lage"), "GeoPunkt");
    // Of two attributes of one kind the first takes it, the second stays empty.
    EXPECT_EQ(Geometrieart(Z("B"), "Lage"), "GeoPunkt");
    EXPECT_EQ(Geometrieart(Z("B"), "Lage2"), "-");
    // A "Multigeometrie" relation after an attribute of the kind takes nothing.
    EXPECT_EQ(Geometrieart(Z("C"), "Verlauf"), "GeoLinie");
    EXPECT_EQ(Wert(Z("C"), "Mehrfach"), "-");
    EXPECT_EQ(Geometrieart(Z("O"), "Lage"), "-");
    EXPECT_EQ(meldungen,
              Sortiert({Uebernommen("Punkt", "Geowandel_A", "2.016", "Lage"),
                        Uebernommen("Punkt", "Geowandel_B", "2.016", "Lage"),
                        Uebernommen("Linien", "Geowandel_C", "2.016", "Verlauf")}));
    // A copy: the source keeps its own.
    Geometrie const* alt = quelle->Suche(Text("A"))->Gib(Text("GeoPunkt"))->Gib<Geometrie*>();
    Geometrie const* neu = Z("A")->Gib(Text("Lage"))->Gib<Geometrie*>();
    ASSERT_NE(alt, nullptr);
    EXPECT_NE(alt, neu);
}

// G1: a "Multigeometrie" relation before any attribute of the kind gets a new
// object whose component of the kind takes the geometry.
TEST_F(MigrationGeometrie, AMultigeometryRelationFirstGetsANewObject)
{
    Migriere(115, 216, [](Datenbestand* b) {
        SetzeImplizit(Neu(b, "Geowandel_D", "D"), "GeoLinie", Liniengeometrie());
    });
    EXPECT_EQ(ziel->GibAnzahlObjekte(Text("Multigeometrie")), 1u);
    Fachobjekt const* multi = Folge(ziel.get(), "D/Mehrfach");
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(Geometrieart(multi, "Liniengeometrie"), "GeoLinie");
    EXPECT_EQ(Geometrieart(multi, "Punktgeometrie"), "-");
    EXPECT_EQ(Geometrieart(Z("D"), "Verlauf"), "-");
    EXPECT_EQ(meldungen, Sortiert({Uebernommen("Linien", "Geowandel_D", "2.016", "Mehrfach")}));
}

// G1 with the switch off: geometry the object's relation refers to is derived
// and copied, and the source keeps both its relation and its own geometry.
TEST_F(MigrationGeometrie, TheSourceKeepsItsGeometryWhenItAlsoRefersToGeometryObjects)
{
    Migriere(115, 216, [](Datenbestand* b) {
        Fachobjekt* a = Neu(b, "Geowandel_A", "A");
        Fachobjekt* p = Neu(b, "Punkt", "P");
        Fachobjekt::SetzeKoordinate(
            p, Koordinate::Gib(3500000.0, 5400000.0, 0.0f, krs_DHDN_3GK3, krs_undefiniert));
        Verbinde(a, "dargestellt_von_Punkt", {p});
        SetzeImplizit(a, "GeoPunkt", Punktgeometrie(3500000, 5400000));
    });
    EXPECT_EQ(Geometrieart(Z("A"), "Lage"), "GeoPunkt");
    Fachobjekt const* a = quelle->Suche(Text("A"));
    unsigned int index = 0;
    a->GibObjektart()->FindeEigenschaft(Text("GeoPunkt"), index);
    AnyType const* eigen = a->Suche(index);
    ASSERT_NE(eigen, nullptr);
    EXPECT_FALSE(eigen->IstUnbelegt());
    EXPECT_EQ(Partner(a, "dargestellt_von_Punkt"), std::vector<std::string>{"P"});
    EXPECT_NE(std::find(meldungen.begin(), meldungen.end(),
                        Undefiniert("Punktobjekt_Modell:dargestellt_von_Punkt", "2.016", "Geowandel_A")),
              meldungen.end());
}

// G1: a value of the kind that is no geometry is reported.
TEST_F(MigrationGeometrie, AValueThatIsNoGeometryCannotBeTaken)
{
    Migriere(115, 216, [](Datenbestand* b) {
        FachobjektZugriff::GibSatz(Neu(b, "Geowandel_A", "A"), Text("GeoPunkt"))
            .m_Wert.Setze<Text>(Text("kein Punkt"));
    });
    EXPECT_EQ(Geometrieart(Z("A"), "Lage"), "-");
    EXPECT_EQ(
        meldungen,
        std::vector<std::string>{"Die Punkt-Geometrie für Objektart Geowandel_A kann beim Übergang nach "
                                 "Version 2.016 nicht belegt werden. Attribut: Lage"});
}

// G1, UML to EXPRESS: nothing is converted, and that is said.
TEST_F(MigrationGeometrie, UmlGeometryIsNotConvertedDownwards)
{
    Migriere(216, 115, [](Datenbestand* b) {
        Halter<AnyType> punkt(AnyType::Erzeuge<Geometrie*>(Punktgeometrie(3500000, 5400000)));
        Neu(b, "Geowandel_A", "A")->Setze(Text("Lage"), punkt.get());
    });
    EXPECT_EQ(Wert(Z("A"), "dargestellt_von_Punkt"), "-");
    EXPECT_EQ(meldungen,
              Sortiert({"Die Geometrie für Objektart Geowandel_A wird nicht umgestellt beim Übergang in "
                        "Version 1.015",
                        Undefiniert("Geowandel_A:Lage", "1.015", "Geowandel_A")}));
}

// G2: on the step to 2.017 a point or stretch object's implicit geometry goes
// into the attribute of its own; other types keep nothing of it.
TEST_F(MigrationGeometrie, PointAndLineGeometryOf2017GoIntoTheirAttributes)
{
    Migriere(216, 217, [](Datenbestand* b) {
        SetzeImplizit(Neu(b, "Punktobjekt", "P"), "GeoPunkt", Punktgeometrie(3500000, 5400000));
        SetzeImplizit(Neu(b, "Streckenobjekt", "S"), "GeoLinie", Liniengeometrie());
        FachobjektZugriff::GibSatz(Neu(b, "Punktobjekt", "T"), Text("GeoPunkt"))
            .m_Wert.Setze<Text>(Text("nein"));
    });
    EXPECT_EQ(Geometrieart(Z("P"), "Geometrie_Punktobjekt"), "GeoPunkt");
    EXPECT_EQ(Geometrieart(Z("S"), "Geometrie_Streckenobjekt"), "GeoLinie");
    EXPECT_EQ(Geometrieart(Z("T"), "Geometrie_Punktobjekt"), "-");
    // (The object without a point geometry of its own has its geometry rule
    // say so, as on every read.)
    std::vector<std::string> angepasst;
    for (std::string const& z : meldungen)
        if (z.find(" angepasst in Version ") != std::string::npos)
            angepasst.push_back(z);
    EXPECT_EQ(angepasst,
              Sortiert({"Die Eigenschaft GeoPunkt für Objektart Punktobjekt wird auf die Eigenschaft "
                        "Geometrie_Punktobjekt angepasst in Version 2.017",
                        "Die Eigenschaft GeoLinie für Objektart Streckenobjekt wird auf die Eigenschaft "
                        "Geometrie_Streckenobjekt angepasst in Version 2.017"}));
}

// The compatibility format: UML-modelled objects refer to geometry objects.
class MigrationGeometrieKompatibel : public MigrationGeometrie {
protected:
    void SetUp() override { Umgebung::m_bExpressGeometrie = true; }
    void TearDown() override { Umgebung::m_bExpressGeometrie = vorher; }
    bool const vorher = Umgebung::m_bExpressGeometrie;
};

// A point object: its point and its position.
Fachobjekt* Punktobjekt(Datenbestand* b, char const* id)
{
    Fachobjekt* p = Neu(b, "Punkt", id);
    Fachobjekt::SetzeKoordinate(p,
                                Koordinate::Gib(3500000.0, 5400000.0, 0.0f, krs_DHDN_3GK3, krs_undefiniert));
    return p;
}

// G1 in phase 2: the attribute refers to the geometry objects' counterparts.
TEST_F(MigrationGeometrieKompatibel, ExpressRelationsBecomeReferencesOfTheAttribute)
{
    Migriere(115, 216, [](Datenbestand* b) {
        Verbinde(Neu(b, "Geowandel_A", "A"), "dargestellt_von_Punkt", {Punktobjekt(b, "P")});
    });
    EXPECT_EQ(Partner(Z("A"), "Lage"), std::vector<std::string>{"P"});
    EXPECT_EQ(
        meldungen,
        Sortiert(
            {"Die Geometrie für Objektart Geowandel_A wird im VIAKAT-Geometriemodell belassen beim Übergang "
             "in Version 2.016",
             Uebernommen("Punkt", "Geowandel_A", "2.016", "Lage"),
             Undefiniert("Punktobjekt_Modell:dargestellt_von_Punkt", "2.016", "Geowandel_A"),
             "Die Geometrie für Objektart Punkt wird im VIAKAT-Geometriemodell belassen beim Übergang in "
             "Version 2.016"}));
}

// G7: the attribute's geometry object gives the EXPRESS relation.
TEST_F(MigrationGeometrieKompatibel, AReferencedGeometryObjectGivesTheExpressRelation)
{
    Migriere(216, 115, [](Datenbestand* b) {
        Fachobjekt* p = Punktobjekt(b, "P");
        Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(p));
        Neu(b, "Geowandel_A", "A")->Setze(Text("Lage"), bezug.get());
    });
    EXPECT_EQ(Partner(Z("A"), "dargestellt_von_Punkt"), std::vector<std::string>{"P"});
    EXPECT_NE(std::find(meldungen.begin(), meldungen.end(),
                        Uebernommen("Punkt", "Geowandel_A", "1.015", "dargestellt_von_Punkt")),
              meldungen.end());
}

// G4 and G5: a "Multigeometrie" component's geometry objects give the EXPRESS
// relation of the component's kind.
TEST_F(MigrationGeometrieKompatibel, AMultigeometryComponentGivesTheRelationOfItsKind)
{
    Migriere(216, 115, [](Datenbestand* b) {
        Fachobjekt* linie = Neu(b, "Linie", "L");
        Fachobjekt* multi = Neu(b, "Multigeometrie", "M");
        Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(linie));
        multi->Setze(Text("Liniengeometrie"), bezug.get());
        Verbinde(Neu(b, "Geowandel_C", "C"), "Mehrfach", {multi});
    });
    EXPECT_EQ(Partner(Z("C"), "dargestellt_von_Linie"), std::vector<std::string>{"L"});
    EXPECT_NE(
        std::find(
            meldungen.begin(), meldungen.end(),
            "Die Eigenschaft Mehrfach (Liniengeometrie) für Objektart Geowandel_C wird auf die Eigenschaft "
            "dargestellt_von_Linie umgestellt in Version 1.015"),
        meldungen.end());
}

// G5: references held in a geometry attribute are found again; one the
// target does not hold is left out without a word.
TEST_F(MigrationGeometrieKompatibel, GeometryReferencesAreResolvedInTheTarget)
{
    Halter<Version> v16 = V(2, 16);
    Halter<Datenbestand> fremd(Datenbestand::Erzeuge(v16.get()));
    Migriere(216, 217, [&](Datenbestand* b) {
        Fachobjekt* linie = Neu(b, "Linie", "L");
        Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(linie));
        Neu(b, "Abschnitt_oder_Ast", "A")->Setze(Text("Liniengeometrie"), bezug.get());
        Halter<AnyType> fremder(AnyType::Erzeuge<Fachobjekt*>(Neu(fremd.get(), "Linie", "X")));
        Neu(b, "Abschnitt_oder_Ast", "B")->Setze(Text("Liniengeometrie"), fremder.get());
    });
    EXPECT_EQ(Partner(Z("A"), "Liniengeometrie"), std::vector<std::string>{"L"});
    EXPECT_EQ(Wert(Z("B"), "Liniengeometrie"), "-");
}

} // namespace

// Reading the object types of a version: columns, categories, inheritance,
// network references, subtypes, the flags along the inheritance, and the
// failures of a broken database, which leave nothing of the version behind.

#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;

// Each test starts from a catalogue that nothing has read yet.
class SchemaDBObjektartenTest : public ::testing::Test {
protected:
    void SetUp() override { SchemaPruefer::VerwirfKatalog(); }

    // Wraps the raw result of Version::Erzeuge in a holder at once. The tests keep the holder as a
    // local and pass v.get() on as a borrowed pointer, so it must stay in scope while the version
    // is in use.
    static VersionHalter V(int haupt, int unter, int entwicklung = 0)
    {
        return VersionHalter(Version::Erzeuge(haupt, unter, entwicklung));
    }
    // Reads the type through SchemaPruefer::Lies, then turns the returned pointer into an Artdaten
    // the tests can compare. The basis, unterarten and netzbezug members of the result are still
    // pointers to other types, so they depend on the type table staying alive.
    static SchemaPruefer::Artdaten Lies(char const* name, Version const* version)
    {
        return SchemaPruefer::Daten(SchemaPruefer::Lies(name, version));
    }
    // Keeps the order and any duplicates of the list. Tests that compare the whole result
    // therefore also check the supertype order and catch an entry listed twice.
    static std::vector<std::string> Namen(std::vector<Objektart const*> const& arten)
    {
        std::vector<std::string> namen;
        for (Objektart const* a : arten)
            namen.push_back(a->GibName().AlsString());
        return namen;
    }
};

// Tests membership only. It suits the lists of the sample catalogue where further entries or
// another order would be no error.
bool ListeHat(std::vector<std::string> const& liste, char const* name)
{
    return std::find(liste.begin(), liste.end(), name) != liste.end();
}

// A tiny catalogue of its own: model 0 (EXPRESS) version 1.015 with OID 1,
// model 1 (UML) version 2.019 with OID 2, a schema and the two base data types
// of each; the test adds its types (OIDs from 10010 in 1.015, 20010 in 2.019).
std::string Minikatalog(std::string const& zeilen)
{
    // The caller's rows come last, so they can refer to the versions and schemata inserted here,
    // and an UPDATE among them can also reach the four base data types.
    return "INSERT INTO Modellart VALUES (0, 'VIAKAT', 'viakat', 'http://schema.example.org', "
           "'VIAKATMetaDaten'),"
           " (1, 'VIAKAT', 'viakat', 'http://schema.example.org', 'VIAKATMetaDaten');"
           "INSERT INTO Version VALUES (1, 1, 15, 0, 0, NULL), (2, 2, 19, 0, 1, 1);"
           "INSERT INTO Schemata VALUES (101, 'Fachschema', 1), (201, 'Fachschema', 2);"
           "INSERT INTO Objektart VALUES (10001, 'Ganzzahl', 101, 8, 0, NULL, 1, 1, 0, NULL, NULL, 1),"
           " (10002, 'Zeichenkette', 101, 8, 0, NULL, 1, 4, 0, NULL, NULL, 1),"
           " (20001, 'Ganzzahl', 201, 8, 0, NULL, 1, 1, 0, NULL, NULL, 2),"
           " (20002, 'Zeichenkette', 201, 8, 0, NULL, 1, 4, 0, NULL, NULL, 2);" +
        zeilen;
}

// A type row of the tiny catalogue: OID, name, category, IstInst, type category,
// version OID; schema, HatFb, network reference and condition as the columns need.
std::string Typ(int oid, char const* name, int kategorie, int inst, int typ, int version)
{
    // The schema OID is derived from the version OID: version 2 gives 2 * 100 + 1 = 201, the
    // 'Fachschema' row of 2.019, and version 1 gives 101. Typ(20010, "Oben1", 0, 1, 0, 2) thus
    // becomes (20010, 'Oben1', 201, 0, 0, NULL, 1, 0, 0, NULL, NULL, 2). The name goes between
    // single quotes as it stands, so it must not contain one.
    return "INSERT INTO Objektart VALUES (" + std::to_string(oid) + ", '" + name + "', " +
        std::to_string(version * 100 + 1) + ", " + std::to_string(kategorie) + ", 0, NULL, " +
        std::to_string(inst) + ", " + std::to_string(typ) + ", 0, NULL, NULL, " + std::to_string(version) +
        ");";
}

// The subtype comes first, then the supertype: Erbe(20012, 20010, 1) makes 20010 the first
// supertype of 20012. Swapping the two turns the inheritance round without any SQL error.
std::string Erbe(int sub, int super, int seq)
{
    return "INSERT INTO Vererbung VALUES (" + std::to_string(sub) + ", " + std::to_string(super) + ", " +
        std::to_string(seq) + ");";
}

} // namespace

// ------------------------------------------------------------ the sample catalogue

TEST_F(SchemaDBObjektartenTest, ColumnsOfATypeRowReachTheType)
{
    VersionHalter v = V(2, 19);
    SchemaPruefer::Artdaten const teilbauwerk = Lies("Teilbauwerk", v.get());
    EXPECT_EQ(teilbauwerk.oid, 160240);
    EXPECT_EQ(teilbauwerk.name, "Teilbauwerk");
    EXPECT_EQ(teilbauwerk.katalogname, "Teilbauwerk");
    EXPECT_EQ(teilbauwerk.schema, "Fachschema");
    EXPECT_TRUE(teilbauwerk.vorhanden);
    EXPECT_TRUE(teilbauwerk.instanzierbar);
    EXPECT_FALSE(teilbauwerk.abstrakt);
    EXPECT_EQ(teilbauwerk.kategorie, tkat_objektart);
    EXPECT_EQ(teilbauwerk.datentyp, typ_fachobjekt);
    // Must be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(teilbauwerk.netzbezug, nullptr);
    EXPECT_EQ(teilbauwerk.netzbezug->GibName().AlsString(), "Punktobjekt");
    EXPECT_EQ(Namen(teilbauwerk.basis), std::vector<std::string>{"Punktobjekt"});
    EXPECT_TRUE(teilbauwerk.historisierend);

    SchemaPruefer::Artdaten const festkomma = Lies("Festkomma3", v.get());
    // A fixed-point type is told by its category and its precision; its datentyp stays typ_leer.
    EXPECT_EQ(festkomma.datentyp, typ_leer);
    EXPECT_EQ(festkomma.kategorie, tkat_reellfixiert);
    EXPECT_EQ(festkomma.genauigkeit, 3);
    EXPECT_EQ(festkomma.schema, "Datentypen");
    // The unit text of a data type, read in UML versions.
    EXPECT_EQ(Lies("Meter", v.get()).uom, "m");

    SchemaPruefer::Artdaten const modell = Lies("Punktobjekt_Modell", v.get());
    EXPECT_TRUE(modell.geometriemodell);
    EXPECT_TRUE(modell.abstrakt);
    EXPECT_FALSE(modell.instanzierbar);
}

TEST_F(SchemaDBObjektartenTest, CategoriesSetTheirFlags)
{
    VersionHalter v = V(2, 19);
    SchemaPruefer::Artdaten const tabelle = Lies("Strassenklasse", v.get());
    EXPECT_TRUE(tabelle.schluesseltabelle);
    // Both kinds of key table set schluesseltabelle. Only erweiterbar tells them apart, so each is
    // checked for both flags.
    EXPECT_FALSE(tabelle.erweiterbar);
    SchemaPruefer::Artdaten const erweiterbar = Lies("Testtabelle_Erw", v.get());
    EXPECT_TRUE(erweiterbar.schluesseltabelle);
    EXPECT_TRUE(erweiterbar.erweiterbar);
    SchemaPruefer::Artdaten const aufzaehlung = Lies("Aufzaehlung", v.get());
    EXPECT_TRUE(aufzaehlung.aufzaehlung);
    // An enumeration shows only in its flag, since the category is reported as tkat_objektart. The
    // tiny catalogue further down stores category 4 for such a type and expects the same result.
    EXPECT_EQ(aufzaehlung.kategorie, tkat_objektart);
    SchemaPruefer::Artdaten const konzept = Lies("Konzept", v.get());
    EXPECT_TRUE(konzept.konzeptionell);
    // A union is also conceptual, but a conceptual type is not necessarily a union. The two flags
    // must not be merged.
    EXPECT_FALSE(konzept.vereinigung);
    SchemaPruefer::Artdaten const vereinigung = Lies("Vereinigung", v.get());
    EXPECT_TRUE(vereinigung.konzeptionell);
    EXPECT_TRUE(vereinigung.vereinigung);
    EXPECT_TRUE(Lies("allgemeines_Punktobjekt", v.get()).fachbedeutung);
    EXPECT_FALSE(Lies("Strasse", v.get()).fachbedeutung);
}

TEST_F(SchemaDBObjektartenTest, SubtypesAndSupertypesAreLinkedBothWays)
{
    VersionHalter v = V(2, 19);
    SchemaPruefer::Artdaten const teilabschnitt = Lies("Teilabschnitt", v.get());
    // The supertypes are compared as a complete list in order. The subtypes below are only
    // searched for one name, since the sample catalogue may hold more of them.
    EXPECT_EQ(Namen(teilabschnitt.basis),
              (std::vector<std::string>{"historisches_Objekt", "verallgemeinerte_Strecke",
                                        "Netzbereichskomponente"}));
    SchemaPruefer::Artdaten const strecke = Lies("verallgemeinerte_Strecke", v.get());
    EXPECT_TRUE(ListeHat(Namen(strecke.unterarten), "Teilabschnitt"));
    SchemaPruefer::Artdaten const punktobjekt = Lies("Punktobjekt", v.get());
    EXPECT_TRUE(ListeHat(Namen(punktobjekt.unterarten), "Teilbauwerk"));
}

TEST_F(SchemaDBObjektartenTest, Gib_FindsTheStoredSpellingAndMakesUnknownNamesNotPresent)
{
    VersionHalter v = V(2, 19);
    Objektart const* strasse = Objektart::Gib(Text("Strasse"), v.get());
    // The comparison is of pointers: one version has a single object per name, whatever the case
    // of the letters asked for. The object keeps the catalogue's spelling, not the one of the
    // look-up.
    EXPECT_EQ(Objektart::Gib(Text("sTRASSE"), v.get()), strasse);
    EXPECT_EQ(Objektart::Gib(Text("sTRASSE"), v.get())->GibName().AlsString(), "Strasse");
    VersionHalter andere = V(2, 17);
    // The same name in another version is a different object, so a type pointer must not be
    // carried over from one version to another.
    EXPECT_NE(Objektart::Gib(Text("Strasse"), andere.get()), strasse);

    SchemaPruefer::Artdaten const unbekannt = Lies("Gibt_es_nicht", v.get());
    EXPECT_FALSE(unbekannt.vorhanden);
    // An unknown name still gives a usable object. It has OID -1, keeps the name exactly as asked
    // for and has no properties, so callers have to test vorhanden rather than expect a null
    // pointer.
    EXPECT_EQ(unbekannt.oid, -1);
    EXPECT_EQ(unbekannt.name, "Gibt_es_nicht");
    EXPECT_TRUE(unbekannt.eigenschaften.empty());

    ErwarteAusnahme<VersionUngueltig>([] { Objektart::Gib(Text("Strasse"), nullptr); }, 0xA0492010u,
                                      "Objektart Strasse: Keine gültige Version angegeben.");
    // The table owns its types: a host cannot destroy one.
    strasse->Vernichte();
    EXPECT_EQ(Objektart::Gib(Text("Strasse"), v.get()), strasse);
}

TEST_F(SchemaDBObjektartenTest, Suche_GivesKnownNamesTypesAndMakesNoneForUnknownOnes)
{
    VersionHalter v = V(2, 19);
    // Unlike Gib, Suche returns null for an unknown name. For a known one it gives the very object
    // that Gib returns, again without regard to case.
    Objektart const* strasse = Objektart::Suche(Text("sTRASSE"), v.get());
    ASSERT_NE(strasse, nullptr);
    EXPECT_EQ(strasse, Objektart::Gib(Text("Strasse"), v.get()));
    EXPECT_EQ(strasse->GibName().AlsString(), "Strasse");

    EXPECT_EQ(Objektart::Suche(Text("Nur_in_Eingaben"), v.get()), nullptr);
    EXPECT_EQ(Objektart::Suche(Text("Nur_in_Eingaben"), v.get()), nullptr) << "the first look-up made none";
    // A type the kernel made under its own name is found as it is.
    Objektart const* eigene = Objektart::Gib(Text("Nur_im_Kern"), v.get());
    // Gib has entered this name in the table of 2.019 just above, so Suche now finds it although
    // the catalogue has no such row. The entry belongs to that version alone, hence the null
    // result for 2.017 below.
    EXPECT_EQ(Objektart::Suche(Text("Nur_im_Kern"), v.get()), eigene);
    VersionHalter andere = V(2, 17);
    EXPECT_EQ(Objektart::Suche(Text("Nur_im_Kern"), andere.get()), nullptr);

    ErwarteAusnahme<VersionUngueltig>([] { Objektart::Suche(Text("Strasse"), nullptr); }, 0xA0492010u,
                                      "Objektart Strasse: Keine gültige Version angegeben.");
}

TEST_F(SchemaDBObjektartenTest, ATypeOfAVersionWithoutRowsIsNotPresent)
{
    VersionHalter v1000 = V(1, 0);
    EXPECT_FALSE(Lies("Strasse", v1000.get()).vorhanden);
    // A version without types still counts as read and has the mark 1. After a failed read the
    // mark is 0 instead, as the test of the broken databases checks.
    EXPECT_EQ(SchemaPruefer::Lesemarke(v1000.get()), 1u);
    // A version outside the table has no catalogue at all.
    VersionHalter unbekannt = V(2, 99);
    EXPECT_FALSE(Lies("Strasse", unbekannt.get()).vorhanden);
}

TEST_F(SchemaDBObjektartenTest, ClassBitsFollowModelModellingAndName)
{
    VersionHalter v1011 = V(1, 11);
    VersionHalter v1015 = V(1, 15);
    VersionHalter v2019 = V(2, 19);
    // The whole mask is compared, so each line also demands that no other bit is set. For example,
    // 0x04 for Strassenpunkt_PO excludes 0x02 and 0x08, the bits of the _SO types around it.
    EXPECT_EQ(Lies("Strecke_SO", v1011.get()).klassenbits, 0x02u);
    EXPECT_EQ(Lies("Strassenpunkt_PO", v1011.get()).klassenbits, 0x04u);
    EXPECT_EQ(Lies("Teilabschnitt_SO", v1011.get()).klassenbits, 0x08u);
    EXPECT_EQ(Lies("Strasse_abstrakt", v1015.get()).klassenbits, 0x20u);
    EXPECT_EQ(Lies("Strasse_Symbol", v1015.get()).klassenbits, 0x40u);
    EXPECT_EQ(Lies("graphisches_Symbol", v1015.get()).klassenbits, 0x80u);
    EXPECT_EQ(Lies("Punkt", v1015.get()).klassenbits, 0x01u);
    EXPECT_EQ(Lies("Punkt", v2019.get()).klassenbits, 0x01u);
    // UML versions have none of the EXPRESS bits.
    EXPECT_EQ(Lies("Strassenpunkt", v2019.get()).klassenbits, 0u);
}

TEST_F(SchemaDBObjektartenTest, ExpressAbstractAndSymbolTypesCarryTheRelationsOfTheirRealType)
{
    VersionHalter v = V(1, 15);
    // These are relation names with the prefix "hat_". The abstract and the symbol type carry them
    // in liste1, in this order, while the real type Strasse has an empty liste1 and shows the
    // names without the prefix in liste2.
    std::vector<std::string> const relationen = {"hat_Strassenbezeichnung", "hat_Abschnitt_oder_Ast"};
    SchemaPruefer::Artdaten const abstrakt = Lies("Strasse_abstrakt", v.get());
    EXPECT_EQ(abstrakt.liste1, relationen);
    EXPECT_TRUE(abstrakt.symbol);
    SchemaPruefer::Artdaten const symbol = Lies("Strasse_Symbol", v.get());
    EXPECT_EQ(symbol.liste1, relationen);
    // The real type is historising (historisches_Objekt comes first) and, below
    // an "_abstrakt" type, a symbol type too.
    SchemaPruefer::Artdaten const strasse = Lies("Strasse", v.get());
    EXPECT_TRUE(strasse.historisierend);
    EXPECT_TRUE(strasse.symbol);
    EXPECT_TRUE(strasse.liste1.empty());
    EXPECT_TRUE(ListeHat(strasse.liste2, "Strassenbezeichnung"));
    EXPECT_TRUE(ListeHat(strasse.liste2, "Abschnitt_oder_Ast"));
}

// ------------------------------------------------------------ tiny catalogues

TEST_F(SchemaDBObjektartenTest, SupertypesFollowSeqNotTheOrderOfTheRows)
{
    // The rows stand in reverse Seq order: the supertype list must still follow Seq.
    auto db = Katalogdatenbank::AusTabellen(
        Minikatalog(Typ(20010, "Oben1", 0, 1, 0, 2) + Typ(20011, "Oben2", 0, 1, 0, 2) +
                    Typ(20012, "Unten", 0, 1, 0, 2) + Erbe(20012, 20011, 2) + Erbe(20012, 20010, 1)));
    // The switch has to stand before the first Lies, or the test would read another catalogue. As
    // locals are destroyed in reverse order, the version goes first, then the switch, then the
    // database whose path the switch was given.
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v = V(2, 19);
    // The row with Seq 2 (Oben2) was inserted before the one with Seq 1 (Oben1). Taking the rows
    // as they come would give Oben2, Oben1.
    EXPECT_EQ(Namen(Lies("Unten", v.get()).basis), (std::vector<std::string>{"Oben1", "Oben2"}));
}

TEST_F(SchemaDBObjektartenTest, ATypeTwiceSupertypeOfOneSubtypeListsItOnce)
{
    auto db = Katalogdatenbank::AusTabellen(Minikatalog(Typ(20010, "Oben", 0, 1, 0, 2) +
                                                        Typ(20012, "Unten", 0, 1, 0, 2) +
                                                        Erbe(20012, 20010, 1) + Erbe(20012, 20010, 2)));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v = V(2, 19);
    // Both inheritance rows remain in the supertype list, so "Oben" stands there twice. Only the
    // opposite direction, checked next, drops the duplicate.
    EXPECT_EQ(Namen(Lies("Unten", v.get()).basis), (std::vector<std::string>{"Oben", "Oben"}));
    EXPECT_EQ(Namen(Lies("Oben", v.get()).unterarten), std::vector<std::string>{"Unten"});
}

TEST_F(SchemaDBObjektartenTest, EightSupertypesAreAcceptedANinthIsRefused)
{
    std::string acht, neun;
    // The types Oben0 to Oben8 get the OIDs 20010 to 20018 in both catalogues. For i = 8 only neun
    // receives the inheritance row, with Seq 9, so the catalogues differ in nothing but the ninth
    // link and a refusal can have no other cause.
    for (int i = 0; i < 9; ++i) {
        std::string const art = Typ(20010 + i, ("Oben" + std::to_string(i)).c_str(), 0, 1, 0, 2);
        acht += art;
        neun += art;
        if (i < 8)
            acht += Erbe(20020, 20010 + i, i + 1);
        neun += Erbe(20020, 20010 + i, i + 1);
    }
    std::string const unten = Typ(20020, "Unten", 0, 1, 0, 2);
    {
        // The inner block destroys this version, switch and database before the second catalogue
        // is set up.
        auto db = Katalogdatenbank::AusTabellen(Minikatalog(acht + unten));
        Katalogwechsel wechsel(db.Pfad());
        VersionHalter v = V(2, 19);
        EXPECT_EQ(Lies("Unten", v.get()).basis.size(), 8u);
    }
    auto db = Katalogdatenbank::AusTabellen(Minikatalog(neun + unten));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v = V(2, 19);
    ErwarteAusnahme<EndeErreicht>([&] { Lies("Unten", v.get()); }, 0xA0490001u,
                                  "Superklassenanzahl ist zu gross, Objektart: Unten, Version: VIAKAT-2.019");
}

TEST_F(SchemaDBObjektartenTest, AnAbstraktTypeStopsTheWalkBeforeAHistorisingSupertype)
{
    // Two chains share the same top. A (10012) reaches historisches_Objekt (10010) only through
    // A_abstrakt (10011), while Neben (10013) is directly below it.
    auto db = Katalogdatenbank::AusTabellen(
        Minikatalog(Typ(10010, "historisches_Objekt", 5, 0, 0, 1) + Typ(10011, "A_abstrakt", 5, 0, 0, 1) +
                    Typ(10012, "A", 0, 1, 0, 1) + Typ(10013, "Neben", 0, 1, 0, 1) + Erbe(10011, 10010, 1) +
                    Erbe(10012, 10011, 1) + Erbe(10013, 10010, 1)));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v = V(1, 15);
    for (char const* name : {"A_abstrakt", "A"}) {
        SCOPED_TRACE(name);
        SchemaPruefer::Artdaten const d = Lies(name, v.get());
        // The walk up the supertypes ends at the "_abstrakt" type, which makes the type a symbol
        // type. It does not get as far as historisches_Objekt, so historisierend stays false. In
        // the sample catalogue Strasse has both flags because historisches_Objekt comes first
        // there.
        EXPECT_TRUE(d.symbol);
        EXPECT_FALSE(d.historisierend);
    }
    SchemaPruefer::Artdaten const neben = Lies("Neben", v.get());
    EXPECT_TRUE(neben.historisierend);
    EXPECT_FALSE(neben.symbol);
}

TEST_F(SchemaDBObjektartenTest, InstantiabilityOverridesTheAbstractCategory)
{
    // The rows set category against IstInst: Geometriemodell has category 105 but IstInst 1,
    // Abstrakt has the ordinary category 0 but IstInst 0, and Zwei has the value 2 in both IstInst
    // and HatFb.
    auto db = Katalogdatenbank::AusTabellen(
        Minikatalog(Typ(20010, "Geometriemodell", 105, 1, 0, 2) + Typ(20011, "Abstrakt", 0, 0, 0, 2) +
                    Typ(20012, "Zwei", 0, 2, 0, 2) + Typ(20013, "Aufzaehlung", 4, 1, 21, 2) +
                    "UPDATE Objektart SET HatFb = 2 WHERE OID = 20012;"));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v = V(2, 19);
    SchemaPruefer::Artdaten const modell = Lies("Geometriemodell", v.get());
    EXPECT_TRUE(modell.geometriemodell);
    EXPECT_TRUE(modell.instanzierbar);
    // IstInst 1 wins over the category: the type remains a geometry model but is not abstract.
    // Punktobjekt_Modell in the sample catalogue is abstract as well.
    EXPECT_FALSE(modell.abstrakt);
    EXPECT_TRUE(Lies("Abstrakt", v.get()).abstrakt);
    SchemaPruefer::Artdaten const zwei = Lies("Zwei", v.get());
    // A value of 2 does not count as true. With IstInst 2 the type is abstract, and with HatFb 2
    // it has no fachbedeutung, so a mere test for non-zero would fail here.
    EXPECT_FALSE(zwei.instanzierbar);
    EXPECT_TRUE(zwei.abstrakt);
    EXPECT_FALSE(zwei.fachbedeutung);
    SchemaPruefer::Artdaten const aufzaehlung = Lies("Aufzaehlung", v.get());
    EXPECT_TRUE(aufzaehlung.aufzaehlung);
    EXPECT_EQ(aufzaehlung.kategorie, tkat_objektart);
}

TEST_F(SchemaDBObjektartenTest, OnlyUmlVersionsReadTheUnitText)
{
    // Without a WHERE clause the UPDATE sets the unit in the rows of both versions. The empty text
    // expected for 1.015 therefore comes from the way the version is read, not from missing data.
    auto db = Katalogdatenbank::AusTabellen(Minikatalog("UPDATE Objektart SET Uom = 'm';"));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter express = V(1, 15);
    VersionHalter uml = V(2, 19);
    EXPECT_EQ(Lies("Ganzzahl", express.get()).uom, "");
    EXPECT_EQ(Lies("Ganzzahl", uml.get()).uom, "m");
}

// The literal of the first name is split after \xBC because a hex escape takes in all hex digits
// that follow, and the c of "cke" is one. After \x9F comes a quote, so that literal needs no
// split.
TEST_F(SchemaDBObjektartenTest, NamesOfTheCatalogueAreConvertedFromUtf8)
{
    // "Brücke" and "Maß" as the database stores them, in UTF-8.
    auto db = Katalogdatenbank::AusTabellen(
        Minikatalog(Typ(20010,
                        "Br\xC3\xBC"
                        "cke",
                        0, 1, 0, 2) +
                    "UPDATE Objektart SET Bedingung = 'Ma\xC3\x9F' WHERE OID = 20010;"));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v = V(2, 19);
    SchemaPruefer::Artdaten const bruecke = Lies("Brücke", v.get());
    // The look-up depends on the conversion too: if the name were held in an encoding other than
    // that of the literal, Lies would yield a type that is not present.
    EXPECT_TRUE(bruecke.vorhanden);
    EXPECT_EQ(bruecke.name, "Brücke");
    EXPECT_EQ(bruecke.bedingung, "Maß");
}

// ------------------------------------------------------------ broken databases

TEST_F(SchemaDBObjektartenTest, ADatabaseWithoutTheInheritanceTableCannotBeRead)
{
    auto db = Katalogdatenbank::AusBeispiel("DROP TABLE Vererbung;");
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v = V(2, 19);
    // The second attempt must fail just like the first. A version marked as read despite the error
    // would silently give a type that is not present.
    for (int versuch = 0; versuch < 2; ++versuch)
        ErwarteAusnahme<AbbruchFehler>([&] { Lies("Strasse", v.get()); }, 0xA0490001u,
                                       "SQL-Abfrage kann nicht initialisiert werden. Schemadatenbank: " + db.Pfad() +
                                           ", SQLite-Meldung: no such table: Vererbung");
}

namespace {

struct Katalogfehlerfall {
    // Also serves as the test name, where only spaces are replaced. It must be unique and consist
    // of letters, digits and spaces, as GoogleTest accepts no other characters.
    char const* beschreibung;
    std::string sql; // applied to a copy of the sample database
    bool ende;       // EndeErreicht instead of AbbruchFehler
    // A null pointer means that the text is not compared in full; the test then checks only the
    // beginning of the cycle message.
    char const* meldung;
};

// Strasse of 2.019 (OID 160095) is the row most cases break.
std::vector<Katalogfehlerfall> Fehlerfaelle()
{
    // Completes a statement, hence the leading space and the closing semicolon. The duplicate-name
    // case uses it to end its SELECT.
    std::string const strasse = " WHERE OID = 160095;";
    // SQLite keeps the text 'x' and the blob x'00' unchanged whatever the column's affinity, so
    // the reader really meets the wrong type. Messages give the category without its hundred: 111
    // appears as 11 and 104 as 4. The duplicate 'strasse' differs from the existing row only in
    // case and OID. References to OID 999999 lead nowhere and are the cases that raise
    // EndeErreicht. The last case makes 160085 a subtype of Strasse, which closes a cycle.
    return {
        {"Schemaname fehlt", "UPDATE Objektart SET SchemaOID = 1" + strasse, false,
         "Schemaname darf nicht NULL sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Kategorie kein Integer", "UPDATE Objektart SET Kategorie = 'x'" + strasse, false,
         "Objektartkategorie darf nicht NULL sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Kategorie 11", "UPDATE Objektart SET Kategorie = 111" + strasse, false,
         "Objektartkategorie hat ungültigen Wert: 11, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Kategorie negativ", "UPDATE Objektart SET Kategorie = -1" + strasse, false,
         "Objektartkategorie hat ungültigen Wert: -1, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"HatFb kein Integer", "UPDATE Objektart SET HatFb = 'x'" + strasse, false,
         "Fachbedeutungseigenschaft darf nicht NULL sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"NetzOID Text", "UPDATE Objektart SET NetzOID = 'x'" + strasse, false,
         "XML-Netzbezug muss vom Typ Integer oder unbelegt sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"IstInst kein Integer", "UPDATE Objektart SET IstInst = 'x'" + strasse, false,
         "Instanzierbarkeit darf nicht NULL sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Typ kein Integer", "UPDATE Objektart SET Typ = 'x'" + strasse, false,
         "TypKategorie muss vom Typ Integer sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Typ 17", "UPDATE Objektart SET Typ = 17" + strasse, false,
         "Typkategorie hat falschen Wert: 17, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Typ 35", "UPDATE Objektart SET Typ = 35" + strasse, false,
         "Typkategorie hat falschen Wert: 35, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Typ 21 ohne Aufzaehlung", "UPDATE Objektart SET Typ = 21" + strasse, false,
         "Typkategorie mit Wert: 21 passt nicht zur Objektartkategorie mit Wert: 0, Objektart: Strasse, "
         "Version: VIAKAT-2.019"},
        {"Typ 22 ohne Konzept", "UPDATE Objektart SET Typ = 22, Kategorie = 104" + strasse, false,
         "Typkategorie mit Wert: 22 passt nicht zur Objektartkategorie mit Wert: 4, Objektart: Strasse, "
         "Version: VIAKAT-2.019"},
        {"Genauigkeit kein Integer", "UPDATE Objektart SET Genauigkeit = 'x'" + strasse, false,
         "Genauigkeit muss vom Typ Integer sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Bedingung kein Text", "UPDATE Objektart SET Bedingung = x'00'" + strasse, false,
         "Bedingung muss vom Typ Text sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Uom kein Text", "UPDATE Objektart SET Uom = x'00'" + strasse, false,
         "Uom muss vom Typ Text sein, Objektart: Strasse, Version: VIAKAT-2.019"},
        {"Name zweimal",
         "INSERT INTO Objektart SELECT 169999, 'strasse', SchemaOID, Kategorie, HatFb, NetzOID, IstInst, "
         "Typ, Genauigkeit, Bedingung, Uom, VersOID FROM Objektart" +
             strasse,
         false, "Objektart ist mehrfach angegeben: strasse, Version: VIAKAT-2.019"},
        {"Netzbezug unbekannt", "UPDATE Objektart SET NetzOID = 999999" + strasse, true,
         "XML-Netzbezug für Objektart: Strasse nicht gefunden, Version: VIAKAT-2.019"},
        {"Superklasse unbekannt", "UPDATE Vererbung SET SuperOID = 999999 WHERE SubOID = 160095;", true,
         "Superklasse für Objektart: Strasse nicht gefunden, Version: VIAKAT-2.019"},
        {"Vererbungszyklus", "INSERT INTO Vererbung VALUES (160085, 160095, 1);", false, nullptr},
    };
}

// Takes its parameter from TestWithParam and does not derive from the fixture above, so it has to
// discard the catalogue itself. Otherwise a case could find types read by an earlier one.
class SchemaDBObjektartenFehlerTest : public ::testing::TestWithParam<Katalogfehlerfall> {
protected:
    void SetUp() override { SchemaPruefer::VerwirfKatalog(); }
};

} // namespace

TEST_P(SchemaDBObjektartenFehlerTest, ABrokenTypeTableLeavesNothingOfTheVersionBehind)
{
    Katalogfehlerfall const& f = GetParam();
    auto db = Katalogdatenbank::AusBeispiel(f.sql);
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v2019(Version::Erzeuge(2, 19, 0));
    VersionHalter v2017(Version::Erzeuge(2, 17, 0));
    // Another version read before stays as it was.
    Objektart const* andere = SchemaPruefer::Lies("Strasse", v2017.get());

    for (int versuch = 0; versuch < 2; ++versuch) {
        SCOPED_TRACE(versuch);
        // Asks for Teilbauwerk although most cases break the row of Strasse. The types of a
        // version are read together, so a fault in one row makes the look-up of another type fail
        // as well.
        auto lies = [&] { SchemaPruefer::Lies("Teilbauwerk", v2019.get()); };
        // The expected class is a template argument, so the run-time flag has to choose between
        // two calls.
        VerdilTest::Gefangen const g = f.ende ? Fange<EndeErreicht>(lies) : Fange<AbbruchFehler>(lies);
        ASSERT_TRUE(g.gefangen);
        EXPECT_EQ(g.code, 0xA0490001u);
        EXPECT_EQ(g.schwere, mt_fehler);
        if (f.meldung != nullptr)
            EXPECT_EQ(g.text, f.meldung);
        else
            EXPECT_EQ(g.text.rfind("Vererbung enthält einen Zyklus, Objektart: ", 0), 0u) << g.text;
        // The mark stays 0 after the failure, so the next round reads the database again instead
        // of taking the version as read.
        EXPECT_EQ(SchemaPruefer::Lesemarke(v2019.get()), 0u);
    }
    for (char const* name : {"Strasse", "Teilbauwerk", "Punktobjekt"}) {
        SCOPED_TRACE(name);
        // Uses Gib rather than Lies, which would raise the error again. Gib hands out the entry
        // without reading, so it shows what the failed attempts left: OID -1 and no links in
        // either direction.
        SchemaPruefer::Artdaten const d = SchemaPruefer::Daten(Objektart::Gib(Text(name), v2019.get()));
        EXPECT_EQ(d.oid, -1);
        EXPECT_FALSE(d.vorhanden);
        EXPECT_TRUE(d.eigenschaften.empty());
        EXPECT_TRUE(d.basis.empty());
        EXPECT_TRUE(d.unterarten.empty());
    }
    // The pointer was obtained before the failures. Reading through it now shows that clearing
    // 2.019 neither destroyed nor emptied the types of 2.017.
    SchemaPruefer::Artdaten const d2017 = SchemaPruefer::Daten(andere);
    EXPECT_TRUE(d2017.vorhanden);
    EXPECT_FALSE(d2017.eigenschaften.empty());
    EXPECT_EQ(SchemaPruefer::Lesemarke(v2017.get()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Beispielkatalog, SchemaDBObjektartenFehlerTest, ::testing::ValuesIn(Fehlerfaelle()),
                         [](auto const& info) {
                             std::string name = info.param.beschreibung;
                             // Test names may not contain spaces: "Typ 21 ohne Aufzaehlung"
                             // becomes "Typ_21_ohne_Aufzaehlung".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

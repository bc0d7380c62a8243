// Reading the property tables of a version: element types, aggregation,
// lengths, flags, units, bounds and patterns, the relation name lists and the
// generated inverse names, and the failures of broken rows.

#include "Eigenschaft.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;

// Offers short access to the stored properties of version 2.019. The catalogue is read when a type
// is first asked for, so a test may switch the database and replace v2019 as long as it does so
// before calling E or D.
class SchemaDBEigenschaftenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Forgets the definitions of earlier tests, since several tests here run against changed
        // databases whose types and properties have the same names.
        SchemaPruefer::VerwirfKatalog();
        v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    }

    // The stored property of a type of 2.019.
    Eigenschaft const* E(char const* art, char const* name) const
    {
        // Reads the type first, which loads the version's tables if needed, and then looks up the
        // property in it. The check for null does not end the test, so callers must be ready for a
        // null pointer.
        Eigenschaft const* e = SchemaPruefer::Eigene(SchemaPruefer::Lies(art, v2019.get()), name);
        EXPECT_NE(e, nullptr) << art << "." << name;
        return e;
    }
    SchemaPruefer::Eigenschaftsdaten D(char const* art, char const* name) const
    {
        Eigenschaft const* e = E(art, name);
        // A missing property has already been reported by E. Default values are returned so that
        // the test can go on and list its other differences instead of following a null pointer.
        return e ? SchemaPruefer::Daten(e) : SchemaPruefer::Eigenschaftsdaten{};
    }

    VersionHalter v2019;
};

// Used where a list may hold further names, so the tests ask for one entry and leave the rest and
// the order open. Where the exact content matters, whole lists are compared.
bool Enthaelt(std::vector<std::string> const& liste, char const* name)
{
    return std::find(liste.begin(), liste.end(), name) != liste.end();
}

} // namespace

// ------------------------------------------------------------ the sample catalogue

struct Typfall {
    // One expected outcome per property of Wertetest. The element type and the aggregation are
    // separate: a set of integers is typ_integer with agg_menge. A value format of 0 means that
    // there is none.
    char const* name;
    eTyp typ;
    eAggreg aggregation;
    int wertformat;
};

// Adds the parameter through WithParamInterface, because the fixture already derives from
// ::testing::Test. TestWithParam would bring in that base a second time.
class SchemaDBElementtypTest : public SchemaDBEigenschaftenTest,
                               public ::testing::WithParamInterface<Typfall> {};

TEST_P(SchemaDBElementtypTest, TheDataTypeDecidesTheElementType)
{
    Typfall const& f = GetParam();
    SchemaPruefer::Eigenschaftsdaten const d = D("Wertetest", f.name);
    EXPECT_EQ(d.typ, f.typ);
    EXPECT_EQ(d.aggregation, f.aggregation);
    EXPECT_EQ(d.wertformat, f.wertformat);
}

// Every entry runs as a test of its own, so one wrong type does not hide the others. Tag and Zeit
// share typ_datum and differ only in their value formats 4 and 5.
INSTANTIATE_TEST_SUITE_P(
    Wertetest, SchemaDBElementtypTest,
    ::testing::Values(
        Typfall{"Ganz", typ_integer, agg_ohne, 0}, Typfall{"Reell", typ_double, agg_ohne, 0},
        Typfall{"Einfach", typ_float, agg_ohne, 0}, Typfall{"Lang", typ_longinteger, agg_ohne, 0},
        Typfall{"Wahr", typ_boolean, agg_ohne, 0}, Typfall{"Tag", typ_datum, agg_ohne, 4},
        Typfall{"Zeit", typ_datum, agg_ohne, 5}, Typfall{"Lage", typ_koordinate, agg_ohne, 0},
        Typfall{"Form", typ_geometrie, agg_ohne, 0}, Typfall{"Daten", typ_binaerdaten, agg_ohne, 0},
        Typfall{"Text_fix", typ_string, agg_ohne, 0},
        // Ableitung_A and Ableitung_B are derived; Zeichenkette above them decides.
        Typfall{"Text_abgeleitet", typ_string, agg_ohne, 0}, Typfall{"Menge", typ_integer, agg_menge, 0},
        Typfall{"Liste", typ_double, agg_liste, 0}, Typfall{"r", typ_fachobjekt, agg_menge, 0},
        Typfall{"Tabelle", typ_fachobjekt, agg_ohne, 0}, Typfall{"Sortiert", typ_fachobjekt, agg_liste, 0}));

TEST_F(SchemaDBEigenschaftenTest, ColumnsOfAPropertyRowReachTheDefinition)
{
    Objektart const* wertetest = SchemaPruefer::Lies("Wertetest", v2019.get());
    SchemaPruefer::Eigenschaftsdaten const kard = D("Wertetest", "Kard");
    // The OID proves that the right row was read and is no sorting key: the order of the
    // properties comes from Seq, as checked at the end. Owner and origin are the same type here,
    // since Wertetest defines the property itself.
    EXPECT_EQ(kard.oid, 1600525);
    EXPECT_EQ(kard.objektart, wertetest);
    EXPECT_EQ(kard.herkunft, wertetest);
    EXPECT_EQ(kard.datentyp->GibName().AlsString(), "Ganzzahl");
    EXPECT_EQ(kard.minKard, 2u);
    EXPECT_EQ(kard.maxKard, 5u);
    // The reader leaves the definition unconfigured; the configuration finishes it.
    EXPECT_FALSE(kard.konfiguriert);
    EXPECT_EQ(kard.einheit, einh_Unbelegt);

    EXPECT_FALSE(D("Wertetest", "Pflicht").optional);
    EXPECT_TRUE(D("Wertetest", "Ganz").optional);
    EXPECT_TRUE(D("Wertetest", "NurLesen").nurLesbar);
    // The two ends of the relation name each other: s has r as its inverse and r has s. Only s is
    // checked for the inverse flag here.
    SchemaPruefer::Eigenschaftsdaten const s = D("Wertetest_Ziel", "s");
    EXPECT_TRUE(s.invers);
    EXPECT_EQ(s.inverse, "r");
    EXPECT_TRUE(D("allgemeines_Punktobjekt", "fachliche_Bedeutung").fachbedeutung);
    EXPECT_EQ(D("Wertetest", "Text_fix").laenge, 4u);

    // The properties stand in the type's table in Seq order.
    SchemaPruefer::Artdaten const art = SchemaPruefer::Daten(wertetest);
    // The order matters to callers that go through the table by position, so both ends are checked
    // together with the count of 28.
    ASSERT_EQ(art.eigenschaften.size(), 28u);
    EXPECT_EQ(art.eigenschaften.front()->GibName().AlsString(), "Ganz");
    EXPECT_EQ(art.eigenschaften.back()->GibName().AlsString(), "Ungeordnet");
}

TEST_F(SchemaDBEigenschaftenTest, BoundsPatternsAndLengthsAreReadAsTheElementType)
{
    Eigenschaft const* ganz = E("Wertetest", "Ganz");
    // The value 0x09 is made of 1, which marks a minimum, and 8, which marks a maximum. Both
    // bounds are therefore expected, 0 and 10. A bound without its mark is refused, as the broken
    // rows below show.
    EXPECT_EQ(SchemaPruefer::Daten(ganz).grenzflaggen, 0x09u);
    EXPECT_EQ(SchemaPruefer::MinimumGanz(ganz), 0);
    EXPECT_EQ(SchemaPruefer::MaximumGanz(ganz), 10);

    Eigenschaft const* reell = E("Wertetest", "Reell");
    // Exact comparison is fine here, because -1.5 and 1000 have exact binary representations.
    EXPECT_EQ(SchemaPruefer::MinimumReell(reell), -1.5);
    EXPECT_EQ(SchemaPruefer::MaximumReell(reell), 1000.0);

    // "-1" is read with its sign and widened: the largest 64-bit value.
    EXPECT_EQ(SchemaPruefer::MaximumLang(E("Wertetest", "Lang")), UINT64_MAX);

    // For texts the bounds are lengths and not values: the minimum 2 becomes the least length, the
    // maximum 10 the length itself.
    SchemaPruefer::Eigenschaftsdaten const laenge = D("Wertetest", "Text_laenge");
    EXPECT_EQ(laenge.minLaenge, 2u);
    EXPECT_EQ(laenge.laenge, 10u);

    // The flag 0x20 stands for a pattern alone, without bounds. The pattern is handed on as it is
    // stored.
    SchemaPruefer::Eigenschaftsdaten const muster = D("Wertetest", "Text_muster");
    EXPECT_EQ(muster.muster, "[A-Z]{2}[0-9]+");
    EXPECT_EQ(muster.grenzflaggen, 0x20u);

    // Decimal places: the declared 2 within the data type's precision 3.
    SchemaPruefer::Eigenschaftsdaten const dezimal = D("Wertetest", "Reell_dez");
    EXPECT_EQ(dezimal.laenge, 2u);
    EXPECT_TRUE(dezimal.festeLaenge);
}

TEST_F(SchemaDBEigenschaftenTest, RelationsLinkNameListsAndGetGeneratedInverses)
{
    // A relation to a key table without inverse: Owner__name, also in the table's list 3.
    SchemaPruefer::Eigenschaftsdaten const tabelle = D("Wertetest", "Tabelle");
    // The name is built from owner, two underscores and property: Wertetest and Tabelle give
    // Wertetest__Tabelle. The same name must appear at the property and in list 3 of the key
    // table, since both sides refer to the one relation.
    EXPECT_EQ(tabelle.inverse, "Wertetest__Tabelle");
    SchemaPruefer::Artdaten const testtabelle =
        SchemaPruefer::Daten(SchemaPruefer::Lies("Testtabelle_Ganz", v2019.get()));
    EXPECT_TRUE(Enthaelt(testtabelle.liste3, "Wertetest__Tabelle"));
    EXPECT_TRUE(Enthaelt(testtabelle.liste2, "Wertetest"));

    // A relation with an inverse to an ordinary type adds nothing to list 3.
    EXPECT_EQ(D("Wertetest", "r").inverse, "s");
    SchemaPruefer::Artdaten const ziel =
        SchemaPruefer::Daten(SchemaPruefer::Lies("Wertetest_Ziel", v2019.get()));
    EXPECT_FALSE(Enthaelt(ziel.liste3, "Wertetest__r"));
    EXPECT_TRUE(Enthaelt(ziel.liste2, "Wertetest"));
    SchemaPruefer::Artdaten const wertetest =
        SchemaPruefer::Daten(SchemaPruefer::Lies("Wertetest", v2019.get()));
    // List 2 is kept on both sides: the target names the owner, and the owner names its targets.
    // The relation r thus leaves an entry in Wertetest as well as in Wertetest_Ziel.
    EXPECT_TRUE(Enthaelt(wertetest.liste2, "Wertetest_Ziel"));
    EXPECT_TRUE(Enthaelt(wertetest.liste2, "Sortierziel"));
}

TEST_F(SchemaDBEigenschaftenTest, TheLongTextPropertyOfAKeyTableGetsItsIndex)
{
    // The index counts long text properties from 1, so 0 means that the property is none.
    EXPECT_EQ(D("Strassenklasse", "Kennung").langtextIndex, 0);
    EXPECT_EQ(D("Strassenklasse", "Langtext").langtextIndex, 1);
}

TEST_F(SchemaDBEigenschaftenTest, UnitsComeFromTheDataTypesName)
{
    // The property row holds no unit. It is found by searching the unit table for the name of the
    // data type.
    SchemaPruefer::Eigenschaftsdaten const datum = D("historisches_Objekt", "gueltig_von");
    EXPECT_EQ(datum.einheit, einh_Datum);
}

TEST_F(SchemaDBEigenschaftenTest, WithoutTheBoundColumnsTheShortFormIsRead)
{
    // Rebuilds the table without Flagge, Minimum, Maximum and Muster and gives it the old name.
    // Reading must adapt to the columns that exist, not fail on the missing ones. Ganz, which
    // normally has the maximum 10, then has no flags and the maximum 0.
    auto db =
        Katalogdatenbank::AusBeispiel("CREATE TABLE Kurz AS SELECT OID, ObjartOID, Name, Inverse, Kategorie, "
                                      "Kmin, Kmax, Laenge, IstVar, IstRO, "
                                      "IstOpt, IstInv, IstEin, HatFB, AssoOID, Seq FROM Eigenschaft;"
                                      "DROP TABLE Eigenschaft; ALTER TABLE Kurz RENAME TO Eigenschaft;");
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    SchemaPruefer::Eigenschaftsdaten const ganz = D("Wertetest", "Ganz");
    EXPECT_EQ(ganz.typ, typ_integer);
    EXPECT_EQ(ganz.grenzflaggen, 0u);
    EXPECT_EQ(SchemaPruefer::MaximumGanz(E("Wertetest", "Ganz")), 0);
    EXPECT_EQ(D("Wertetest", "Text_muster").muster, "");
}

TEST_F(SchemaDBEigenschaftenTest, BlankBoundsCountAsNoneAndValuesAreTrimmed)
{
    // Three border cases of the minimum. Blanks around 5 are removed, and 5 still fits below the
    // maximum 10. A value of blanks only counts as not given, otherwise it would be refused for
    // lacking its flag. The flag 2 marks a minimum just as the flag 1 does.
    auto db = Katalogdatenbank::AusBeispiel(
        "UPDATE Eigenschaft SET Minimum = '  5 ' WHERE OID = 1600505;"            // Ganz, flags 0x09
        "UPDATE Eigenschaft SET Minimum = '   ' WHERE OID = 1600507;"             // Ganz100, no minimum flag
        "UPDATE Eigenschaft SET Flagge = 2, Minimum = '5' WHERE OID = 1600512;"); // Lang_offen
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    EXPECT_EQ(SchemaPruefer::MinimumGanz(E("Wertetest", "Ganz")), 5);
    EXPECT_EQ(SchemaPruefer::MinimumGanz(E("Wertetest", "Ganz100")), 0);
    EXPECT_EQ(SchemaPruefer::MinimumLang(E("Wertetest", "Lang_offen")), 5u);
}

// ------------------------------------------------------------ tiny catalogues

namespace {

// Model 0 version 1.015 (OID 1) and model 1 version 2.019 (OID 2), with the
// test's own types and properties.
std::string Minischema(std::string const& zeilen)
{
    // Fills the base tables in the order model, version, schema and puts the test's own rows last,
    // so these can refer to the OIDs 1 and 2 of the versions and 101 and 201 of their schemas.
    return "INSERT INTO Modellart VALUES (0, 'VIAKAT', 'viakat', 'u', 'm'), (1, 'VIAKAT', 'viakat', 'u', "
           "'m');"
           "INSERT INTO Version VALUES (1, 1, 15, 0, 0, NULL), (2, 2, 19, 0, 1, 1);"
           "INSERT INTO Schemata VALUES (101, 'S', 1), (201, 'S', 2);" +
        zeilen;
}

std::string Art(int oid, std::string const& name, int kategorie, int typ, int genauigkeit = 0)
{
    // The version follows from the OID by integer division: 20010 gives version 2 and with it
    // schema 201. OIDs must therefore lie between 10000 and 29999, or the row would point to a
    // version that Minischema does not create.
    int const version = oid / 10000;
    return "INSERT INTO Objektart VALUES (" + std::to_string(oid) + ", '" + name + "', " +
        std::to_string(version * 100 + 1) + ", " + std::to_string(kategorie) + ", 0, NULL, 1, " +
        std::to_string(typ) + ", " + std::to_string(genauigkeit) + ", NULL, NULL, " +
        std::to_string(version) + ");";
}

// A property row: OID, owner, name, category, associated type, Seq; inverse NULL,
// cardinality 0..1, no flags.
std::string Eig(int oid, int besitzer, std::string const& name, int kategorie, int asso, int seq,
                std::string const& inverse = "NULL")
{
    // The inverse goes into the statement as it is, so a name must bring its own quotes, as in
    // "'von_A'", while the default NULL stays a bare keyword. The category decides the treatment:
    // 1 is a long text and 2 a relation.
    return "INSERT INTO Eigenschaft VALUES (" + std::to_string(oid) + ", " + std::to_string(besitzer) +
        ", '" + name + "', " + inverse + ", " + std::to_string(kategorie) + ", 0, 1, 0, 1, 0, 1, 0, 0, 0, " +
        std::to_string(asso) + ", " + std::to_string(seq) + ", NULL, NULL, NULL, NULL);";
}

} // namespace

TEST_F(SchemaDBEigenschaftenTest, LongTextIndexesCountPerOwner)
{
    // Type A has the long texts l1, l2 and l3 with an ordinary property x between them. x gets 0
    // and uses up no number, so l2 follows with 2. The count starts again at 1 for type B.
    auto db = Katalogdatenbank::AusTabellen(
        Minischema(Art(20001, "Zeichenkette", 8, 4) + Art(20010, "A", 0, 0) + Art(20011, "B", 0, 0) +
                   Eig(1, 20010, "l1", 1, 20001, 1) + Eig(2, 20010, "x", 0, 20001, 2) +
                   Eig(3, 20010, "l2", 1, 20001, 3) + Eig(4, 20010, "l3", 1, 20001, 4) +
                   Eig(5, 20011, "m1", 1, 20001, 1)));
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    EXPECT_EQ(D("A", "l1").langtextIndex, 1);
    EXPECT_EQ(D("A", "x").langtextIndex, 0);
    EXPECT_EQ(D("A", "l2").langtextIndex, 2);
    EXPECT_EQ(D("A", "l3").langtextIndex, 3);
    EXPECT_EQ(D("B", "m1").langtextIndex, 1);
}

TEST_F(SchemaDBEigenschaftenTest, DerivedDataTypesAreFollowedTwentyStepsAtMost)
{
    // D1 derives from D2 ... D20 from D21, which is text: 20 steps. With D0 above
    // D1 the walk needs 21 and is refused.
    std::string arten = Art(20001, "Zeichenkette", 8, 4) + Art(20100, "A", 0, 0);
    // Builds the chain D0 to D21 with the OIDs 20010 to 20031. Every link is of type 7, derived,
    // and points to the next one, but the last is a text of type 4 and ends the chain.
    for (int i = 0; i <= 21; ++i) {
        arten += Art(20010 + i, "D" + std::to_string(i), 8, i == 21 ? 4 : 7);
        if (i < 21)
            arten += "INSERT INTO Vererbung VALUES (" + std::to_string(20010 + i) + ", " +
                std::to_string(20011 + i) + ", 1);";
    }
    // "zwanzig" starts at D1 and reaches D21 in 20 steps. "einundzwanzig" starts at D0 and would
    // need one more. The single bad property is enough to make reading the type fail.
    auto db = Katalogdatenbank::AusTabellen(Minischema(arten + Eig(1, 20100, "zwanzig", 0, 20011, 1) +
                                                       Eig(2, 20100, "einundzwanzig", 0, 20010, 2)));
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    VerdilTest::Gefangen const g =
        Fange<FehlerInitialisierung>([&] { SchemaPruefer::Lies("A", v2019.get()); });
    EXPECT_EQ(g.code, 0xA0492000u);
    EXPECT_EQ(g.text,
              "Finaler Obertyp zu Datentyp D0 konnte nicht gefunden werden für die Version VIAKAT-2.019");
    // The exception carries the type at which the walk gave up: 20 steps from D0 end at D20. The
    // message names the start of the walk, D0, instead. The null check must end the test, because
    // the next line follows the pointer.
    ASSERT_NE(g.objekt, nullptr);
    EXPECT_EQ(dynamic_cast<Objektart*>(g.objekt)->GibName().AlsString(), "D20");

    // Without the refused property, twenty steps are fine.
    auto gut = Katalogdatenbank::AusTabellen(Minischema(arten + Eig(1, 20100, "zwanzig", 0, 20011, 1)));
    // Switches again while the first switch is still in force. C++ destroys local objects in
    // reverse order, so the second is undone before the first.
    Katalogwechsel zweiter(gut.Pfad());
    // Replaces the handle after the switch. The old one belongs to the catalogue whose reading has
    // just failed.
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    EXPECT_EQ(D("A", "zwanzig").typ, typ_string);
}

TEST_F(SchemaDBEigenschaftenTest, DatePartsGetTheirValueFormatsInExpressVersionsOnly)
{
    // The same type names stand in version 1.015, an EXPRESS version, and in 2.019, a UML version.
    // Only the version can thus explain the different results. Monat and Jahr are tested in the
    // EXPRESS version alone.
    auto db = Katalogdatenbank::AusTabellen(
        Minischema(Art(10001, "Tag", 8, 1) + Art(10002, "Monat", 8, 1) + Art(10003, "Jahr", 8, 1) +
                   Art(10004, "Datum", 8, 6, 10) + Art(10005, "Date", 8, 6, 10) + Art(10010, "A", 0, 0) +
                   Eig(1, 10010, "t", 0, 10001, 1) + Eig(2, 10010, "m", 0, 10002, 2) +
                   Eig(3, 10010, "j", 0, 10003, 3) + Eig(4, 10010, "d", 0, 10004, 4) +
                   Eig(5, 10010, "e", 0, 10005, 5) + Art(20001, "Tag", 8, 1) + Art(20004, "Datum", 8, 6, 10) +
                   Art(20005, "Date", 8, 6, 10) + Art(20010, "A", 0, 0) + Eig(11, 20010, "t", 0, 20001, 1) +
                   Eig(14, 20010, "d", 0, 20004, 2) + Eig(15, 20010, "e", 0, 20005, 3)));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    Objektart const* express = SchemaPruefer::Lies("A", v1015.get());
    // Returns all data of the property, not just the format, so the checks below can also ask for
    // type and length.
    auto format = [](Objektart const* art, char const* name) {
        return SchemaPruefer::Daten(SchemaPruefer::Eigene(art, name));
    };
    EXPECT_EQ(format(express, "t").wertformat, 1);
    EXPECT_EQ(format(express, "m").wertformat, 2);
    EXPECT_EQ(format(express, "j").wertformat, 3);
    EXPECT_EQ(format(express, "t").typ, typ_integer);
    // Ends the test if there is no format, because the next check calls a method on it. The day
    // format reads the XML notation with three leading dashes and pads the result to two digits:
    // "---7" becomes "07".
    ASSERT_NE(SchemaPruefer::Eigene(express, "t")->GibWertformat(), nullptr);
    bool ok = false;
    EXPECT_EQ(SchemaPruefer::Eigene(express, "t")->GibWertformat()->Lies("---7", ok), Text("07"));
    EXPECT_TRUE(ok);
    // "Datum" is a date in EXPRESS versions, "Date" in UML ones; else a fixed text.
    EXPECT_EQ(format(express, "d").typ, typ_datum);
    EXPECT_EQ(format(express, "d").wertformat, 4);
    // The name that has no special meaning in this version keeps its declared type, a text of the
    // fixed length 10 taken from the data type's precision.
    EXPECT_EQ(format(express, "e").typ, typ_string);
    EXPECT_EQ(format(express, "e").laenge, 10u);
    EXPECT_TRUE(format(express, "e").festeLaenge);

    Objektart const* uml = SchemaPruefer::Lies("A", v2019.get());
    EXPECT_EQ(format(uml, "t").wertformat, 0);
    // Without a value format the property returns a null pointer, so users of GibWertformat must
    // check for it. In this version Tag is a plain integer.
    EXPECT_EQ(SchemaPruefer::Eigene(uml, "t")->GibWertformat(), nullptr);
    EXPECT_EQ(format(uml, "d").typ, typ_string);
    EXPECT_EQ(format(uml, "e").typ, typ_datum);
}

TEST_F(SchemaDBEigenschaftenTest, RelationsBetweenAbstraktTypesNameTheirSymbolsAndBases)
{
    // Category 5 marks the two abstract types joined by zu_B. C has a relation to itself and one
    // to a key table whose inverse is given, so each special rule for the lists is met once.
    auto db = Katalogdatenbank::AusTabellen(Minischema(
        Art(10010, "A_abstrakt", 5, 0) + Art(10011, "B_abstrakt", 5, 0) + Art(10012, "C", 0, 0) +
        Art(10013, "Tabelle", 10, 20) + Eig(1, 10010, "zu_B", 2, 10011, 1, "'von_A'") +
        Eig(2, 10012, "selbst", 2, 10012, 1) + Eig(3, 10012, "zur_Tabelle", 2, 10013, 2, "'Rueck'")));
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    auto art = [&](char const* name) { return SchemaPruefer::Daten(SchemaPruefer::Lies(name, v1015.get())); };
    // The suffix _abstrakt is cut off and the name is also entered bare and with _Symbol. The
    // additions are formed from the name alone: this catalogue has neither a type B nor a type
    // B_Symbol. The other side gets the same set for A.
    EXPECT_EQ(art("A_abstrakt").liste2, (std::vector<std::string>{"B_abstrakt", "B", "B_Symbol"}));
    EXPECT_EQ(art("B_abstrakt").liste2, (std::vector<std::string>{"A_abstrakt", "A", "A_Symbol"}));
    // A relation to its own owner adds nothing and gets no inverse.
    EXPECT_EQ(art("C").liste2, std::vector<std::string>{"Tabelle"});
    Objektart const* c = SchemaPruefer::Lies("C", v1015.get());
    EXPECT_EQ(SchemaPruefer::Daten(SchemaPruefer::Eigene(c, "selbst")).inverse, "");
    // To a key table the generated name goes to list 3 even with an inverse given.
    EXPECT_EQ(art("Tabelle").liste3, std::vector<std::string>{"C__zur_Tabelle"});
    EXPECT_EQ(SchemaPruefer::Daten(SchemaPruefer::Eigene(c, "zur_Tabelle")).inverse, "Rueck");
}

TEST_F(SchemaDBEigenschaftenTest, EuroKeepsItsUnitUnlessTheUnitTableNamesOne)
{
    // The unit table knows only Meter. Euro gets its unit without any row, which shows that this
    // assignment is built in, while Meter is found through its name.
    auto db = Katalogdatenbank::AusTabellen(
        Minischema(Art(20001, "Euro", 8, 2) + Art(20002, "Meter", 8, 2) + Art(20010, "A", 0, 0) +
                   Eig(1, 20010, "preis", 0, 20001, 1) + Eig(2, 20010, "weg", 0, 20002, 2) +
                   "INSERT INTO eEinheitTyp VALUES (202, 'Meter');"));
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    EXPECT_EQ(D("A", "preis").einheit, einh_EURO);
    EXPECT_EQ(D("A", "weg").einheit, einh_Meter);

    // Now the table has a row for Euro that carries the number of another unit. The result einh_DM
    // shows that the table has priority and the built-in assignment applies only when no row is
    // found.
    auto ueberschrieben = Katalogdatenbank::AusTabellen(
        Minischema(Art(20001, "Euro", 8, 2) + Art(20010, "A", 0, 0) + Eig(1, 20010, "preis", 0, 20001, 1) +
                   "INSERT INTO eEinheitTyp VALUES (303, 'Euro');"));
    Katalogwechsel zweiter(ueberschrieben.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    EXPECT_EQ(D("A", "preis").einheit, einh_DM);
}

// ------------------------------------------------------------ broken rows

namespace {

// One way to damage the sample database together with the message it must cause. The description
// also becomes the name of the test, so it must be unique and consist of letters, digits and
// underscores.
struct Zeilenfehler {
    char const* beschreibung;
    std::string sql; // applied to a copy of the sample database
    std::string meldung;
    // Needed for damage to the unit table. It hits every property whose data type has that unit,
    // and the message goes on with whichever is read first, so only its beginning is fixed.
    bool anfang = false; // the message only begins so
};

// Wertetest of 2.019: Ganz 1600505 (flags 0x09), Ganz_inkl 1600506 (0x04),
// Reell_dez 1600509, Wahr 1600513, Text_laenge 1600520, Text_muster 1600521.
std::vector<Zeilenfehler> Zeilenfehlerfaelle()
{
    // Changes a single property row chosen by its OID. Several columns may be given at once,
    // separated by commas, when a case needs a value and its flag together.
    auto setze = [](char const* spalten, int oid) {
        return std::string("UPDATE Eigenschaft SET ") + spalten + " WHERE OID = " + std::to_string(oid) + ";";
    };
    // Most messages end by naming property, type and version. The case with the damaged name
    // cannot do so and gives the OID instead.
    std::string const ganz = ", Eigenschaft: Ganz, Objektart: Wertetest, Version: VIAKAT-2.019";
    std::string const text = ", Eigenschaft: Text_laenge, Objektart: Wertetest, Version: VIAKAT-2.019";
    auto m = [](std::string const& a, std::string const& b) { return a + b; };
    // Each change leaves the rest of the row valid, so that reading reaches exactly the intended
    // check. For example, Flagge = 41 is 32 + 8 + 1: the pattern is marked and both bounds of Ganz
    // stay marked, which leaves only the pattern on an integer to be refused. In Text_laenge, 11
    // exceeds the maximum 10 and 1 falls below the minimum 2.
    return {
        {"Name", setze("Name = x'41'", 1600505),
         "Eigenschaftname muss vom Typ Text sein, Eigenschaft-OID: 1600505, "
         "Version: VIAKAT-2.019"},
        {"Inverse", setze("Inverse = x'41'", 1600505), m("Fehler beim Zugriff auf Inverse", ganz)},
        {"Kategorie", setze("Kategorie = 'x'", 1600505),
         m("Eigenschaftkategorie muss vom Typ Integer sein", ganz)},
        {"Kategorie_8", setze("Kategorie = 8", 1600505),
         m("Eigenschaftkategorie hat ungültigen Wert: 8", ganz)},
        {"Kmin", setze("Kmin = 'x'", 1600505), m("Minimale Kardinalität muss vom Typ Integer sein", ganz)},
        {"Kmax", setze("Kmax = 'x'", 1600505), m("Maximale Kardinalität muss vom Typ Integer sein", ganz)},
        {"Laenge", setze("Laenge = 'x'", 1600505), m("Länge muss vom Typ Integer sein", ganz)},
        {"IstVar", setze("IstVar = 'x'", 1600505),
         m("Indikator für variable Länge muss vom Typ Integer sein", ganz)},
        {"IstRO", setze("IstRO = 'x'", 1600505),
         m("Indikator für Schreibschutz muss vom Typ Integer sein", ganz)},
        {"IstOpt", setze("IstOpt = 'x'", 1600505),
         m("Indikator für Optional muss vom Typ Integer sein", ganz)},
        {"IstInv", setze("IstInv = 'x'", 1600505),
         m("Indikator für inverse Relation muss vom Typ Integer sein", ganz)},
        {"IstEin", setze("IstEin = 'x'", 1600505),
         m("Indikator für konzeptionelle Eindeutigkeit muss vom Typ Integer sein", ganz)},
        {"HatFB", setze("HatFB = 'x'", 1600505),
         m("Indikator für Fachbedeutung muss vom Typ Integer sein", ganz)},
        {"AssoOID", setze("AssoOID = 'x'", 1600505),
         m("Fehler beim Zugriff auf assozierte Objektart oder Datentyp", ganz)},
        {"AssoOID_unbekannt", setze("AssoOID = 999", 1600505),
         "Assozierte Objektart nicht gefunden, OID=999, Eigenschaft: Ganz, Version: VIAKAT-2.019"},
        {"Einheit_unbekannt", "UPDATE eEinheitTyp SET typ = 999 WHERE Beschreibung = 'Datum';",
         "Ungültiger Einheit-Typ 999, Eigenschaft: ", true},
        {"Einheit_Text", "UPDATE eEinheitTyp SET typ = 'x' WHERE Beschreibung = 'Datum';",
         "Fehler beim Zugriff auf Einheit, Eigenschaft: ", true},
        {"Flagge", setze("Flagge = 'x'", 1600505), m("Eigenschaftsflagge muss vom Typ Integer sein", ganz)},
        {"Nachkommastellen", setze("Laenge = 4", 1600509),
         "Nachkommastellenzahl ist größer als beim verwendeten Datentyp, Eigenschaft: Reell_dez, Objektart: "
         "Wertetest, Version: VIAKAT-2.019"},
        {"Minimum_ohne_Flagge", setze("Minimum = '3'", 1600506),
         "Angabe von Minimum ist nicht gekennzeichnet, Eigenschaft: Ganz_inkl, Objektart: Wertetest, "
         "Version: VIAKAT-2.019"},
        {"Minimum_fehlt", setze("Minimum = NULL", 1600505),
         m("Angabe von Minimum ist gekennzeichnet, Wert fehlt", ganz)},
        {"Minimum_Typ", setze("Minimum = x'33'", 1600505),
         m("Minimum muss vom Typ Text oder unbelegt sein", ganz)},
        {"Minimum_Logisch", setze("Minimum = '1', Flagge = 1", 1600513),
         "Angabe von Minimum ist nicht erlaubt, Eigenschaft: Wahr, Objektart: Wertetest, Version: "
         "VIAKAT-2.019"},
        {"Intervall", setze("Minimum = '3', Maximum = '2'", 1600505),
         m("Intervallgrenzen nicht plausibel, untere Grenze größer als obere Grenze", ganz)},
        // Below the minimum and without its flag: the bounds are reported.
        {"Intervall_ohne_Flagge", setze("Minimum = '3', Maximum = '2', Flagge = 1", 1600505),
         m("Intervallgrenzen nicht plausibel, untere Grenze größer als obere Grenze", ganz)},
        {"Maximum_ohne_Flagge", setze("Flagge = 1", 1600505),
         m("Angabe von Maximum ist nicht gekennzeichnet", ganz)},
        {"Maximum_fehlt", setze("Maximum = NULL", 1600505),
         m("Angabe von Maximum ist gekennzeichnet, Wert fehlt", ganz)},
        {"Maximum_Typ", setze("Maximum = x'33'", 1600505),
         m("Maximum muss vom Typ Text oder unbelegt sein", ganz)},
        {"Maximum_Logisch", setze("Maximum = '1', Flagge = 4", 1600513),
         "Angabe von Maximum ist nicht erlaubt, Eigenschaft: Wahr, Objektart: Wertetest, Version: "
         "VIAKAT-2.019"},
        {"Minlaenge_negativ", setze("Minimum = '-1'", 1600520),
         m("Längenangaben nicht plausibel, minimale Länge kleiner als Null", text)},
        {"Minlaenge_zu_gross", setze("Minimum = '11'", 1600520),
         m("Längenangaben nicht plausibel, minimale Länge größer als maximale Länge", text)},
        {"Maxlaenge_negativ", setze("Maximum = '-1'", 1600520),
         m("Längenangaben nicht plausibel, maximale Länge kleiner als Null", text)},
        {"Maxlaenge_zu_klein", setze("Maximum = '1'", 1600520),
         m("Längenangaben nicht plausibel, maximale Länge kleiner als minimale Länge", text)},
        {"Muster_Ganz", setze("Muster = 'x', Flagge = 41", 1600505),
         m("Angabe von Muster ist nicht erlaubt", ganz)},
        {"Muster_ohne_Flagge", setze("Flagge = 0", 1600521),
         "Angabe von Muster ist nicht gekennzeichnet, Eigenschaft: Text_muster, Objektart: Wertetest, "
         "Version: VIAKAT-2.019"},
        {"Muster_fehlt", setze("Muster = NULL", 1600521),
         "Angabe von Muster ist gekennzeichnet, Wert fehlt, Eigenschaft: Text_muster, Objektart: Wertetest, "
         "Version: VIAKAT-2.019"},
        {"Muster_Typ", setze("Muster = x'33'", 1600521),
         "Muster muss vom Typ Text oder unbelegt sein, Eigenschaft: Text_muster, Objektart: Wertetest, "
         "Version: VIAKAT-2.019"},
    };
}

// Creates no version in SetUp, unlike the other fixture. Each case first switches to its damaged
// database and makes the handle afterwards.
class SchemaDBEigenschaftenFehlerTest : public ::testing::TestWithParam<Zeilenfehler> {
protected:
    void SetUp() override { SchemaPruefer::VerwirfKatalog(); }
};

} // namespace

// Checks that a failed reading is undone completely. Rows before the broken one have already been
// processed when the exception comes, and none of their results may stay visible.
TEST_P(SchemaDBEigenschaftenFehlerTest, ABrokenPropertyRowLeavesNothingOfTheVersionBehind)
{
    Zeilenfehler const& f = GetParam();
    auto db = Katalogdatenbank::AusBeispiel(f.sql);
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v(Version::Erzeuge(2, 19, 0));
    // The second round must fail with the same message. If the first failure left the version
    // marked as read, the second call would return an incomplete type without an exception.
    for (int versuch = 0; versuch < 2; ++versuch) {
        VerdilTest::Gefangen const g =
            Fange<AbbruchFehler>([&] { SchemaPruefer::Lies("Wertetest", v.get()); });
        // Ends the test at once when nothing was thrown, as code and text would then say nothing.
        ASSERT_TRUE(g.gefangen);
        EXPECT_EQ(g.code, 0xA0490001u);
        if (f.anfang)
            EXPECT_EQ(g.text.rfind(f.meldung, 0), 0u) << g.text;
        else
            EXPECT_EQ(g.text, f.meldung);
    }
    // The reading mark must be back at 0, since otherwise the version would count as loaded. No
    // prepared definitions may remain either, or a later request could take one from the failed
    // attempt.
    EXPECT_EQ(SchemaPruefer::Lesemarke(v.get()), 0u);
    EXPECT_EQ(SchemaPruefer::Vorbereitet(), 0u);
    SchemaPruefer::Artdaten const wertetest =
        SchemaPruefer::Daten(Objektart::Gib(Text("Wertetest"), v.get()));
    EXPECT_TRUE(wertetest.eigenschaften.empty());
    EXPECT_EQ(wertetest.oid, -1);
}

// Takes the test names from the descriptions, so a failing case shows up as, say, Minimum_fehlt
// and not as a bare number.
INSTANTIATE_TEST_SUITE_P(Beispielkatalog, SchemaDBEigenschaftenFehlerTest,
                         ::testing::ValuesIn(Zeilenfehlerfaelle()),
                         [](auto const& info) { return std::string(info.param.beschreibung); });

TEST_F(SchemaDBEigenschaftenTest, ADataTypeOfNoValueCategoryIsRefused)
{
    // Ganz takes Strasse, an object type of category 0, as its data type.
    auto db = Katalogdatenbank::AusBeispiel("UPDATE Eigenschaft SET AssoOID = 160095 WHERE OID = 1600505;");
    // The row itself is well formed and its OID is found, so the checks of the columns all pass.
    // The error comes later, when the element type is derived, and therefore has another exception
    // type and code than the broken rows above.
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    VerdilTest::Gefangen const g =
        Fange<FehlerInitialisierung>([&] { SchemaPruefer::Lies("Wertetest", v2019.get()); });
    EXPECT_EQ(g.code, 0xA0492000u);
    EXPECT_EQ(g.text,
              "Kategorie Objektart zu Datentyp Strasse konnte nicht interpretiert werden für die Version "
              "VIAKAT-2.019");
}

TEST_F(SchemaDBEigenschaftenTest, ADerivedDataTypeWithoutSupertypeIsRefused)
{
    // Removes the link that leads from Ableitung_B to its supertype. The property Text_abgeleitet
    // depends on this chain, and the walk now ends at a derived type from which no element type
    // can be taken.
    auto db = Katalogdatenbank::AusBeispiel("DELETE FROM Vererbung WHERE SubOID = 160039;");
    Katalogwechsel wechsel(db.Pfad());
    v2019 = VersionHalter(Version::Erzeuge(2, 19, 0));
    VerdilTest::Gefangen const g =
        Fange<FehlerInitialisierung>([&] { SchemaPruefer::Lies("Wertetest", v2019.get()); });
    EXPECT_EQ(g.code, 0xA0492000u);
    EXPECT_EQ(g.text,
              "Obertyp zu Datentyp Ableitung_B konnte nicht gefunden werden für die Version VIAKAT-2.019");
    // No type is attached here, in contrast to the chain that is too long, where the exception
    // carries the last type reached. Handlers must therefore expect a null pointer in this field.
    EXPECT_EQ(g.objekt, nullptr);
}

// The writer engine's definitions: its defaults and the shortening of names,
// the service tables, the table of an object type with its columns, keys,
// geometry columns, indexes and catalogue rows (the worked example of a road
// and a table of cases over the element types and aggregations), the
// classification of a dataset's types, and the small helpers of the rows.

#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "sql/SpatialiteDialekt.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SpeicherProbe.h"
#include "sql/Steuerparameter.h"
#include "sql/Tabellenanweisungen.h"
#include "sql/Viakat2Spatialite.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// The lines of a statement text.
std::vector<std::string> Zeilenliste(Text const& text)
{
    // std::getline drops the newline and adds no empty entry after a final one, so back() is the
    // last statement line. An empty text gives an empty list.
    std::vector<std::string> zeilen;
    std::stringstream strom(text.AlsString());
    for (std::string zeile; std::getline(strom, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

// The whole line has to match, with its indentation and its closing comma.
bool Enthaelt(std::vector<std::string> const& zeilen, std::string const& zeile)
{
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

// A line that is not there gives the size of the list, which is greater than any real place. A
// comparison of two places therefore does not prove by itself that the later line exists.
std::size_t Stelle(std::vector<std::string> const& zeilen, std::string const& zeile)
{
    return static_cast<std::size_t>(std::find(zeilen.begin(), zeilen.end(), zeile) - zeilen.begin());
}

// An engine over unconnected SpatiaLite metadata of the current layout.
class TabellendefinitionTest : public SpeicherTest::SpeicherTestbasis {
protected:
    // The engine is built over the metadata, so these come first. The encoding UTF8 given here is
    // the one that the table definitions name in their first line.
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        metadaten = SpatialiteMetadaten::Erzeuge();
        maschine = std::make_unique<Viakat2Spatialite>(metadaten, Text("UTF8"), nullptr, false, false);
    }
    // The order is the reverse of SetUp: the engine goes before the metadata it was given. The
    // versions stay until the fixture itself is destroyed.
    void TearDown() override
    {
        maschine.reset();
        metadaten->Vernichte();
        SpeicherTestbasis::TearDown();
    }
    // Each call makes a version of its own and keeps it in versionen, so that it outlives every
    // use the test makes of the returned object type. Without numbers the type is that of 2.019.
    Objektart const* Art(char const* name, int haupt = 2, int unter = 19)
    {
        versionen.emplace_back(Version::Erzeuge(haupt, unter, 0));
        return Objektart::Gib(Text(name), versionen.back().get());
    }

    // Owned by the fixture, not by an engine: tests build further engines over the same metadata,
    // and these end before TearDown destroys it.
    DbMetadaten* metadaten = nullptr;
    std::unique_ptr<Viakat2Spatialite> maschine;
    std::vector<Halter<Version>> versionen;
};

} // namespace

TEST_F(TabellendefinitionTest, ANewEngineHoldsTheDefaultsOfAWriteRun)
{
    // An engine made without arguments has no metadata and no encoding from outside, so what it
    // returns here are its own defaults.
    Viakat2Spatialite leer;
    EXPECT_EQ(leer.GibKodierung().AlsString(), "WINDOWS1252");
    EXPECT_EQ(leer.GibEpsg(), 25832);
    EXPECT_TRUE(leer.GibUeberschreiben());
    EXPECT_TRUE(leer.GibExpress());
    EXPECT_TRUE(leer.GibSammeltransaktionen());
    EXPECT_FALSE(leer.GibGenerischeGeometrie());
    EXPECT_FALSE(leer.GibErsetzen());
    EXPECT_FALSE(leer.IstAbgebrochen());
    // An empty encoding keeps the default in forms 3 and 4, and empties it in 6.
    EXPECT_EQ(Viakat2Spatialite(metadaten, Text(), true).GibKodierung().AlsString(), "WINDOWS1252");
    EXPECT_TRUE(Viakat2Spatialite(metadaten, Text(), true).GibErsetzen());
    EXPECT_EQ(Viakat2Spatialite(metadaten, Text(), nullptr, true, false).GibKodierung().AlsString(),
              "WINDOWS1252");
    // This form takes its arguments as they are: the empty encoding stays empty, and 31467
    // replaces the default 25832. Unlike in the default engine, GibSammeltransaktionen is false.
    Viakat2Spatialite sechs(Viakat2Db::Tabellen(), nullptr, false, false, Text(), 31467, 12);
    EXPECT_EQ(sechs.GibKodierung().AlsString(), "");
    EXPECT_EQ(sechs.GibEpsg(), 31467);
    EXPECT_EQ(sechs.GibAuftrag(), 12);
    EXPECT_FALSE(sechs.GibSammeltransaktionen());
}

TEST_F(TabellendefinitionTest, LongNamesAreShortenedToTheirEnds)
{
    std::string const siebzig(70, 'a');
    std::string lang = siebzig;
    // Running through the alphabet makes each place recognisable; a name of 70 equal letters would
    // show the new length but not which letters were dropped.
    for (std::size_t i = 0; i < lang.size(); ++i)
        lang[i] = static_cast<char>('a' + i % 26);
    struct Fall {
        std::string name;
        std::string kurz;
    } const faelle[] = {
        {"", ""},
        {std::string(62, 'x'), std::string(62, 'x')},
        {std::string(63, 'x'), std::string(62, 'x')},
        {lang, lang.substr(0, 31) + lang.substr(70 - 31)},
    };
    // Up to 62 characters a name stays as it is; a longer one keeps its first 31 and its last 31.
    // Of the 70 characters of lang, places 0 to 30 and 39 to 69 remain and the eight between them
    // go. At 63 characters a single one is lost.
    for (Fall const& f : faelle)
        EXPECT_EQ(maschine->KuerzeBezeichner(Text(f.name.c_str())).AlsString(), f.kurz) << f.name;
}

TEST_F(TabellendefinitionTest, ServiceTablesAndTheirNamesFollowTheLayout)
{
    // The apostrophe in the encoding shows that it is written as an SQL literal, with the
    // apostrophe doubled.
    std::vector<std::string> const kopf = Zeilenliste(ErzeugeKopfdatendefinition(metadaten, Text("a'b")));
    // The size is asserted because fixed places of the list are read next.
    ASSERT_GE(kopf.size(), 16u);
    EXPECT_EQ(kopf.front(), "SET client_encoding = 'a''b';");
    EXPECT_EQ(kopf[1], "CREATE TABLE _kopfdaten_ (");
    EXPECT_EQ(kopf[12], "    CONSTRAINT _kopfdaten_unique UNIQUE (foid),");
    EXPECT_EQ(kopf.back(), "CREATE INDEX _kopfdaten__foid_idx ON _kopfdaten_ (foid);");
    // Both tables belong together: the foreign key of _vonnach_ refers to foid in _kopfdaten_, and
    // SQL allows this only because foid is declared UNIQUE there.
    std::vector<std::string> const vonnach = Zeilenliste(ErzeugeVonNachDefinition(metadaten, Text("UTF8")));
    EXPECT_EQ(vonnach[4], "   CONSTRAINT _vonnach_von_fk FOREIGN KEY (von) REFERENCES _kopfdaten_ (foid),");
    EXPECT_EQ(vonnach.back(), "CREATE INDEX _vonnach_nach_fk ON _vonnach_ (nach);");

    Halter<Version> v2019(Version::Erzeuge(2, 19, 0));
    // The table definition is the return value; the statements that create and drop its indexes
    // come back separately through these two texts, so that they can be run at another time than
    // the table's creation.
    Text indizes, entfernungen;
    std::vector<std::string> const zwischen = Zeilenliste(
        ErzeugeZwischentabellendefinition(metadaten, v2019.get(), Text("UTF8"), indizes, entfernungen));
    EXPECT_EQ(zwischen[1], "CREATE TABLE zwischentab (");
    EXPECT_EQ(zwischen[9], "    CONSTRAINT zwischentab_pk PRIMARY KEY (oid, role)");
    EXPECT_EQ(
        Zeilenliste(indizes),
        (std::vector<std::string>{"CREATE INDEX zwischentab_id ON zwischentab (ROLE,ID,RID,SOURCE,TARGET);",
                                  "CREATE INDEX zwischentab_id_source ON zwischentab (ID,SOURCE);",
                                  "CREATE INDEX zwtab_id ON zwischentab (ID);",
                                  "CREATE INDEX zwtab_rid ON zwischentab (RID);"}));
    EXPECT_EQ(Zeilenliste(entfernungen).front(), "DROP INDEX IF EXISTS zwischentab_id;");
    // SQLite's CREATE INDEX has no USING clause, so no index method may appear in the statements.
    EXPECT_EQ(indizes.find(Text("btree")), Text::npos);

    // The older layout carries the version in the relation table's name and in
    // the tables of object types; without metadata the suffix is always there.
    metadaten->setAltesFormat(true);
    // Only the two output texts matter here. They are filled anew rather than added to, as the
    // first line is already one with the version suffix.
    ErzeugeZwischentabellendefinition(metadaten, v2019.get(), Text("UTF8"), indizes, entfernungen);
    EXPECT_EQ(Zeilenliste(indizes).front(),
              "CREATE INDEX zwischentab_2019_id ON zwischentab_2019 (ROLE,ID,RID,SOURCE,TARGET);");
    // The checks below expect the current layout again, in which the metadata give an empty
    // suffix.
    metadaten->setAltesFormat(false);
    Halter<Version> v20191(Version::Erzeuge(2, 19, 1));
    // The suffix is the major number, the minor number with three digits and the third number only
    // if it is not zero: 2, 19, 0 gives _2019, 2, 19, 1 gives _20191, and 1, 7, 0 gives _1007.
    EXPECT_EQ(GibVersionssuffix(nullptr, v2019.get()).AlsString(), "_2019");
    EXPECT_EQ(GibVersionssuffix(nullptr, v20191.get()).AlsString(), "_20191");
    EXPECT_EQ(GibVersionssuffix(metadaten, v2019.get()).AlsString(), "");
    EXPECT_EQ(GibTabellenname(nullptr, Art("Strasse", 1, 7)).AlsString(), "Strasse_1007");
    EXPECT_EQ(GibTabellenname(metadaten, Art("Strasse")).AlsString(), "Strasse");
    // A null object type is allowed and gives an empty name.
    EXPECT_EQ(GibTabellenname(metadaten, nullptr).AlsString(), "");
}

// The worked example: a road of the UML-modelled 2.019 with its text, its
// mandatory key-table reference and its axis.
TEST_F(TabellendefinitionTest, TheTableOfARoadHasItsColumnsKeysGeometryAndIndexes)
{
    // The axis is no column line within CREATE TABLE: SpatiaLite adds it through
    // AddGeometryColumn, which needs the table to exist. Its reference system 25832 is the
    // engine's default. The mandatory reference has its NOT inside an SQL comment, so the database
    // accepts a row without it.
    Text const text = maschine->ErzeugeTabellendefinition(Art("Strasse"));
    std::vector<std::string> const z = Zeilenliste(text);
    ASSERT_GE(z.size(), 9u) << text.AlsString();
    EXPECT_EQ(z[0], "SET client_encoding = 'UTF8';");
    EXPECT_EQ(z[1], "CREATE TABLE Strasse (");
    EXPECT_EQ(z[2], "    OID text NOT NULL,");
    for (char const* zeile : {"    Bezeichnung text NULL,", "    Strassenklasse text /*NOT*/ NULL,",
                              "    CONSTRAINT \"strasse_pk\" PRIMARY KEY (oid),",
                              "    CONSTRAINT \"strasse_1234_fk\" FOREIGN KEY (strassenklasse)",
                              "       REFERENCES strassenklasse (oid)", ");",
                              "SELECT AddGeometryColumn('Strasse', 'Achse', 25832, 'MULTILINESTRINGZ', '3');",
                              "CREATE INDEX \"strasse_strassenklasse_1234\" ON Strasse (strassenklasse);"})
        EXPECT_TRUE(Enthaelt(z, zeile)) << zeile << "\n" << text.AlsString();
    // A line of the table definition must not only be there but stand in its place: the two
    // columns in this order, and the index after the closing bracket, since it can only be created
    // on an existing table.
    EXPECT_LT(Stelle(z, "    Bezeichnung text NULL,"), Stelle(z, "    Strassenklasse text /*NOT*/ NULL,"));
    EXPECT_LT(Stelle(z, ");"),
              Stelle(z, "CREATE INDEX \"strasse_strassenklasse_1234\" ON Strasse (strassenklasse);"));
    // The engine collects one text of index statements per table. The spatial index is in it only
    // as an SQL comment, so running the text does not create it.
    ASSERT_EQ(maschine->GibIndexanweisungen().size(), 1u);
    EXPECT_NE(
        maschine->GibIndexanweisungen()[0].find(Text("--SELECT CreateSpatialIndex('Strasse', 'Achse');\n")),
        Text::npos);
    // A type entered already, and one that cannot have objects, get no table.
    maschine->GibTabellen().emplace(Text("Strasse"), Art("Strasse"));
    EXPECT_EQ(maschine->ErzeugeTabellendefinition(Art("Strasse")).AlsString(), "");
    EXPECT_EQ(maschine->ErzeugeTabellendefinition(Art("Punktobjekt_Modell")).AlsString(), "");
    EXPECT_EQ(maschine->GibIndexanweisungen().size(), 1u);
}

// A column per property of every element type and aggregation the catalogue's
// test type holds; coordinates and geometry become geometry columns.
TEST_F(TabellendefinitionTest, EachElementTypeAndAggregationHasItsColumn)
{
    // The coordinate goes into a column named the_geom of type POINT. The property Form keeps its
    // name and gets GEOMETRY, the SpatiaLite type that admits every kind of geometry. Sets and
    // lists need no table of their own, as a text column takes the whole array.
    std::vector<std::string> const z = Zeilenliste(maschine->ErzeugeTabellendefinition(Art("Wertetest")));
    struct Fall {
        char const* zeile;
    } const faelle[] = {
        {"    Ganz int NULL,"},
        {"    Reell double precision NULL,"},
        {"    Einfach float NULL,"},
        {"    Lang bigint NULL,"},
        {"    Wahr int NULL,"},
        {"    Tag timestamp NULL,"},
        {"    Daten bytea NULL,"},
        {"    Text_fix text NULL,"},
        // A set, a list and a list with bounds: their array texts.
        {"    Menge text NULL,"},
        {"    Liste text NULL,"},
        {"    Kard text /*NOT*/ NULL,"},
        {"    Pflicht text /*NOT*/ NULL,"},
        // A key table and an enumeration: a column with a foreign key each.
        {"    Tabelle text NULL,"},
        {"    Auswahl text NULL,"},
        {"SELECT AddGeometryColumn('Wertetest', 'the_geom', 25832, 'POINT', '3');"},
        {"SELECT AddGeometryColumn('Wertetest', 'Form', 25832, 'GEOMETRY', '3');"},
    };
    for (Fall const& f : faelle)
        EXPECT_TRUE(Enthaelt(z, f.zeile)) << f.zeile;
    // References to other object types are relation rows, never columns.
    for (std::string const& zeile : z) {
        // Column lines are indented by four spaces, so this pattern finds a column named r without
        // hitting longer names that end in r.
        EXPECT_EQ(zeile.find("    r "), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("Sortiert"), std::string::npos) << zeile;
    }
}

TEST_F(TabellendefinitionTest, NamesThatAreNoPlainNamesAreQuotedOnceAndReported)
{
    // The hyphen would be read as a minus sign, while offset and Index are SQL keywords; quoted,
    // all three work as column names and keep their spelling.
    std::vector<std::string> const z = Zeilenliste(maschine->ErzeugeTabellendefinition(Art("Sondernamen")));
    EXPECT_TRUE(Enthaelt(z, "    \"Breite-Rechts\" double precision NULL,"));
    EXPECT_TRUE(Enthaelt(z, "    \"offset\" int NULL,"));
    EXPECT_TRUE(Enthaelt(z, "    \"Index\" text NULL,"));
    EXPECT_TRUE(
        Gemeldet("Name Breite-Rechts kann als Spaltenname nicht benutzt werden und wird angegeben als "
                 "\"Breite-Rechts\""));
    // An index name is made of the plain names and quoted as one name.
    EXPECT_EQ(Speicheranweisung::Spaltenindex(Text("t_breite-rechts_12"), Text("T"), Text(),
                                              Text("\"breite-rechts\""))
                  .AlsString(),
              "CREATE INDEX \"t_breite-rechts_12\" ON T (\"breite-rechts\");\n");
    // A quotation mark within the index name is doubled, so a"b becomes "a""b". The column is
    // taken over as given, so the caller has to pass it already quoted where it needs quotes.
    EXPECT_EQ(Speicheranweisung::Spaltenindex(Text("a\"b"), Text("T"), Text(), Text("c")).AlsString(),
              "CREATE INDEX \"a\"\"b\" ON T (c);\n");
}

TEST_F(TabellendefinitionTest, KeyTablesCarryTheirCatalogueRows)
{
    // Text keys in 2.019, with a long text that holds an apostrophe.
    std::vector<std::string> const z =
        Zeilenliste(maschine->ErzeugeTabellendefinition(Art("Strassenklasse")));
    // The SCHEMA column defaults to true, and the catalogue's own rows set it explicitly. Their
    // OID is the type name, a dot and the key, as in Strassenklasse.A.
    EXPECT_TRUE(Enthaelt(z, "    SCHEMA bool NOT NULL DEFAULT true,"));
    EXPECT_TRUE(Enthaelt(z, "    Langtext text NULL DEFAULT '',"));
    EXPECT_TRUE(
        Enthaelt(z, "INSERT INTO Strassenklasse(OID, SCHEMA,Kennung) VALUES ('Strassenklasse.A',true,'A');"));
    EXPECT_TRUE(
        Enthaelt(z, "UPDATE Strassenklasse SET Langtext='O''Brien-Weg' WHERE OID='Strassenklasse.X';"));
    // The long texts follow in UPDATE statements after the rows: the one for A comes only after
    // the row for X was inserted. An UPDATE that ran before its INSERT would change no row.
    EXPECT_LT(
        Stelle(z, "INSERT INTO Strassenklasse(OID, SCHEMA,Kennung) VALUES ('Strassenklasse.X',true,'X');"),
        Stelle(z, "UPDATE Strassenklasse SET Langtext='Bundesautobahn' WHERE OID='Strassenklasse.A';"));
    // Integer keys in 1.007: the key without quotes.
    std::vector<std::string> const alt =
        Zeilenliste(maschine->ErzeugeTabellendefinition(Art("Strassenklasse", 1, 7)));
    // Only the key column loses its quotes; the OID made from the key 1 is still the text
    // Strassenklasse.1.
    EXPECT_TRUE(
        Enthaelt(alt, "INSERT INTO Strassenklasse(OID, SCHEMA,Kennung) VALUES ('Strassenklasse.1',true,1);"))
        << Zeilenliste(maschine->ErzeugeTabellendefinition(Art("Strassenklasse", 1, 7))).size();
    // An enumeration, whose entries the catalogue does not list as keys, gets
    // its table without rows.
    std::vector<std::string> const aufzaehlung =
        Zeilenliste(maschine->ErzeugeTabellendefinition(Art("Aufzaehlung")));
    // An empty definition would let the loop below pass without checking a line, so the table must
    // be there.
    EXPECT_FALSE(aufzaehlung.empty());
    for (std::string const& zeile : aufzaehlung)
        EXPECT_EQ(zeile.find("INSERT"), std::string::npos) << zeile;
}

TEST_F(TabellendefinitionTest, KeyTablesAndReducedGeometryOfADatasetsTypes)
{
    Halter<Version> version(Version::Erzeuge(1, 15, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    // The classification goes by the types of the objects in the dataset, so one object of each
    // type is enough.
    for (char const* art : {"Strassenklasse", "Punkt", "Strasse", "Netzbereich"})
        bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get()));
    Steuerparameter steuer(Text(), 0);
    // With the reduction off, the call returns the key tables, here the one of the four types that
    // is such a table, and enters no reduced type.
    steuer.SetzeReduziereGeometrie(false);
    std::vector<Objektart const*> const tabellen =
        maschine->ErmittleSchluesseltabellen(&steuer, bestand.get(), version.get());
    ASSERT_EQ(tabellen.size(), 1u);
    EXPECT_EQ(tabellen[0]->GibName().AlsString(), "Strassenklasse");
    EXPECT_TRUE(maschine->GibReduzierteObjektarten().empty());
    steuer.SetzeReduziereGeometrie(true);
    // The return value is not needed this time; the call is made for the reduced types it enters
    // in the engine.
    maschine->ErmittleSchluesseltabellen(&steuer, bestand.get(), version.get());
    std::vector<std::string> reduziert;
    for (auto const& [name, art] : maschine->GibReduzierteObjektarten())
        reduziert.push_back(name.AlsString());
    // The names come sorted with capitals before small letters. Strasse is not reduced, and
    // direct_position is entered although the dataset has no object of that type.
    EXPECT_EQ(reduziert, (std::vector<std::string>{"Netzbereich", "Punkt", "direct_position"}));
}

TEST_F(TabellendefinitionTest, DatesOfBothFormsAndTheDayBefore)
{
    EXPECT_TRUE(LiesDatumstext(Text("2019-03-07")) == LiesDatumstext(Text("07.03.2019")));
    EXPECT_EQ(LiesDatumstext(Text("2019-03-07")).GibText().AlsString(), "07.03.2019");
    try {
        // A date without a day is refused rather than completed, and the message repeats the text
        // as it was given.
        LiesDatumstext(Text("2019-03"));
        ADD_FAILURE() << "no exception";
    } catch (DatumUngueltig const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(), "Datum ungültig: 2019-03");
        EXPECT_EQ(e.GibCode(), at_DatumFalsch);
    }
    // 2020 is a leap year, so the day before 1 March is 29 February.
    EXPECT_EQ(GibVortag(LiesDatumstext(Text("2020-03-01"))).GibText().AlsString(), "29.02.2020");
    // The pointer is asserted because it is dereferenced next. An unknown code such as 28992 gives
    // null, which callers have to check for.
    ASSERT_NE(GibBezugssystem(31467), nullptr);
    EXPECT_STREQ(GibBezugssystem(31467)->datum, "DHDN");
    EXPECT_STREQ(GibBezugssystem(31467)->systemKennung, "2");
    EXPECT_STREQ(GibBezugssystem(25832)->system, "UTM32");
    EXPECT_EQ(GibBezugssystem(28992), nullptr);
}

// Text elements of arrays keep every character the reader's splitting reads
// back, the separator and quotes among them.
TEST_F(TabellendefinitionTest, TextArraysSplitBackIntoTheirElements)
{
    // The cases hold the characters that have a meaning in the array text itself: comma, quotes,
    // braces and backslash. A single empty element must come back as one element, not as an empty
    // array. The last literal is split in two because the e would otherwise be read as a further
    // digit of the hexadecimal escape.
    std::vector<std::vector<std::string>> const faelle = {
        {"a", "b"},
        {"x,y", "z"},
        {"it's", "''"},
        {"{a}", "}", "{"},
        {"a\\b", "\\"},
        {""},
        {"Stra\xdf"
         "e"},
    };
    for (auto const& fall : faelle) {
        std::vector<Text> elemente;
        for (std::string const& e : fall)
            elemente.emplace_back(e.c_str());
        std::string const array = SpatialiteDialekt::Textarray(elemente).AlsString();
        std::vector<Text> zurueck;
        // Starting from false, the flag shows that the splitting itself declares the text well
        // formed.
        bool wohlgeformt = false;
        SpatialiteDialekt::ZerlegeArray(zurueck, array.data(), static_cast<uint32_t>(array.size()),
                                        wohlgeformt);
        EXPECT_TRUE(wohlgeformt) << array;
        // Asserted, because the loop below uses the places of fall to index zurueck.
        ASSERT_EQ(zurueck.size(), fall.size()) << array;
        for (std::size_t i = 0; i < fall.size(); ++i)
            EXPECT_EQ(zurueck[i].AlsString(), fall[i]) << array;
    }
}

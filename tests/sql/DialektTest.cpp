// Names, literals and the SpatiaLite dialect: what a catalogue name becomes in
// SQL and back, how values become literals, the column types, geometry and
// spatial-index statements, array literals and their splitting.

#include "Text.h"
#include "sql/SpatialiteDialekt.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SqlDialekt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;

namespace {

// Both expected forms start from the same name, so zurueck is the result of a second call on name
// and not the inverse of quotiert.
struct BezeichnerFall {
    char const* name;
    char const* quotiert; // GibSqlBezeichner(name, true)
    char const* zurueck;  // GibSqlBezeichner(name, false)
};

// Goes through Text and back to std::string, so that EXPECT_EQ compares contents with the char
// const* of the table and prints both on a failure.
std::string Bezeichner(char const* name, bool quoten)
{
    return GibSqlBezeichner(Text(name), quoten).AlsString();
}

} // namespace

TEST(SqlBezeichner, PlainNamesStayBareAndEveryOtherNameIsQuoted)
{
    // In the rows with malformed quotes each inner quote is doubled and a pair goes around the
    // result: a lone quote becomes four, two for itself and two around it.
    BezeichnerFall const faelle[] = {
        {"Strasse", "Strasse", "Strasse"},
        {"_kopfdaten_", "_kopfdaten_", "_kopfdaten_"},
        {"the_geom", "the_geom", "the_geom"},
        {"Straße", "Straße", "Straße"},
        {"Breite2", "Breite2", "Breite2"},
        // Keywords in any letter case.
        {"offset", "\"offset\"", "offset"},
        {"Offset", "\"Offset\"", "Offset"},
        {"OFFSET", "\"OFFSET\"", "OFFSET"},
        {"Index", "\"Index\"", "Index"},
        {"select", "\"select\"", "select"},
        {"Order", "\"Order\"", "Order"},
        // The four operator signs and every other special character.
        {"Breite-Rechts", "\"Breite-Rechts\"", "Breite-Rechts"},
        {"a+b", "\"a+b\"", "a+b"},
        {"a*b", "\"a*b\"", "a*b"},
        {"a/b", "\"a/b\"", "a/b"},
        {"mit Blank", "\"mit Blank\"", "mit Blank"},
        {"a;b", "\"a;b\"", "a;b"},
        {"a--b", "\"a--b\"", "a--b"},
        {"O'Neil", "\"O'Neil\"", "O'Neil"},
        {"a\"b", "\"a\"\"b\"", "a\"b"},
        {"x\"; DROP TABLE metadaten; --", "\"x\"\"; DROP TABLE metadaten; --\"",
         "x\"; DROP TABLE metadaten; --"},
        {"1abc", "\"1abc\"", "1abc"},
        {"", "\"\"", ""},
        // Already in correct quotes: stays, and comes back without them.
        {"\"Breite-Rechts\"", "\"Breite-Rechts\"", "Breite-Rechts"},
        {"\"a\"\"b\"", "\"a\"\"b\"", "a\"b"},
        // Not a correctly quoted name: quoted as a whole.
        {"\"a\"b\"", "\"\"\"a\"\"b\"\"\"", "\"a\"b\""},
        {"\"", "\"\"\"\"", "\""},
        // A stored "_minus_" stands for "-".
        {"breite_minus_rechts", "breite_minus_rechts", "breite-rechts"},
    };
    for (auto const& fall : faelle) {
        EXPECT_EQ(Bezeichner(fall.name, true), fall.quotiert) << fall.name;
        // This direction also decodes: outer quotes go, doubled ones become single, and "_minus_"
        // turns into "-", which the quoting direction leaves as it is.
        EXPECT_EQ(Bezeichner(fall.name, false), fall.zurueck) << fall.name;
    }
}

TEST(SqlBezeichner, KeywordsAreKnownInAnyCase)
{
    for (char const* wort : {"offset", "OFFSET", "index", "Key", "table", "values"})
        EXPECT_TRUE(IstSqlSchluesselwort(Text(wort))) << wort;
    // Near misses: a keyword with a character appended is no keyword. Neither is the empty name,
    // so its quoting in the table above has another reason.
    for (char const* wort : {"Strasse", "VIAKAT_ID", "oid_", "", "offset2"})
        EXPECT_FALSE(IstSqlSchluesselwort(Text(wort))) << wort;
}

TEST(SqlBezeichner, OwnerNamesAreAlwaysQuoted)
{
    // Unlike GibSqlBezeichner there is no flag and no bare form here; quotes inside the name are
    // doubled in the same way.
    EXPECT_EQ(GibSqlBezeichnerQuotiert(Text("user")).AlsString(), "\"user\"");
    EXPECT_EQ(GibSqlBezeichnerQuotiert(Text("a\"b")).AlsString(), "\"a\"\"b\"");
}

TEST(SqlLiteral, QuotesAreDoubledInsideSingleQuotes)
{
    // Only single quotes are doubled; double quotes, semicolons and dashes stay. Two single quotes
    // give six: four for the doubled content and two around it.
    std::pair<char const*, char const*> const faelle[] = {
        {"abc", "'abc'"},
        {"", "''"},
        {"O'Neil", "'O''Neil'"},
        {"''", "''''''"},
        {"x'); DROP TABLE t; --", "'x''); DROP TABLE t; --'"},
        {"\"doppelt\"", "'\"doppelt\"'"},
        {"Straße", "'Straße'"},
    };
    for (auto const& [wert, literal] : faelle)
        EXPECT_EQ(GibSqlLiteral(Text(wert)).AlsString(), literal) << wert;
}

TEST(SqlLiteral, LikePatternsMatchTheirTextLiterally)
{
    // The LIKE wildcards _ and % and the backslash itself each get a backslash in front. SQLite
    // has no default escape character, so a statement using such a pattern needs an ESCAPE clause
    // naming the backslash.
    EXPECT_EQ(GibLikeMuster(Text("zwischentab_")).AlsString(), "zwischentab\\_");
    EXPECT_EQ(GibLikeMuster(Text("50%\\")).AlsString(), "50\\%\\\\");
}

TEST(QualifizierterName, SchemaAndTableEachInDatabaseForm)
{
    // Without metadata there is no schema, so the table name stands alone, without a leading dot.
    EXPECT_EQ(GibQualifiziertenNamen(nullptr, Text("metadaten")).AlsString(), "metadaten");
    EXPECT_EQ(GibQualifiziertenNamen(nullptr, Text("Breite-Rechts")).AlsString(), "\"Breite-Rechts\"");
    // The object is released by Vernichte at the end. The checks between are EXPECT and not
    // ASSERT, so a failed one still reaches that call.
    DbMetadaten* metadaten = SpatialiteMetadaten::Erzeuge();
    EXPECT_EQ(GibQualifiziertenNamen(metadaten, Text("metadaten")).AlsString(), "metadaten");
    metadaten->setDbSchema(Text("Strassen"));
    // Schema and table are quoted separately, with the dot outside the quotes. Strassen is quoted
    // here although the first test leaves Strasse bare, so the form of a schema can't be read off
    // that table.
    EXPECT_EQ(GibQualifiziertenNamen(metadaten, Text("metadaten")).AlsString(), "\"Strassen\".metadaten");
    metadaten->setDbSchema(Text("netz"));
    EXPECT_EQ(GibQualifiziertenNamen(metadaten, Text("offset")).AlsString(), "netz.\"offset\"");
    metadaten->Vernichte();
}

TEST(SpatialiteDialekt, ColumnTypesFollowTheElementType)
{
    struct Fall {
        int typ;
        bool mehrwertig, geordnet;
        char const* spalte;
    };
    // The flags matter for some types only: 14 becomes text as soon as either is set, 17 is text
    // with or without them. The leading blank is part of each value, and an unsupported type
    // yields the error text instead of an exception.
    Fall const faelle[] = {
        {11, false, false, " int"},
        {12, false, false, " double precision"},
        {13, false, false, " float"},
        {14, false, false, " int"},
        {14, false, true, " text"},
        {14, true, false, " text"},
        {15, false, false, " timestamp"},
        {17, false, false, " text"},
        {17, true, true, " text"},
        {20, false, false, " bytea"},
        {21, false, false, " bigint"},
        {21, true, false, " text"},
        {10, false, false, " ...FEHLER... "},
        {16, true, false, " ...FEHLER... "},
        {18, false, false, " ...FEHLER... "},
        {19, false, true, " ...FEHLER... "},
        {22, true, true, " ...FEHLER... "},
    };
    // The trace prints the type and then both flags as digits, so a failure in the row {14, false,
    // true} reads "14 01".
    for (auto const& fall : faelle)
        EXPECT_EQ(SpatialiteDialekt::Spaltentyp(fall.typ, fall.mehrwertig, fall.geordnet).AlsString(),
                  fall.spalte)
            << fall.typ << " " << fall.mehrwertig << fall.geordnet;
}

TEST(SpatialiteDialekt, GeometryColumnsAreRegisteredWithLiterals)
{
    // The schema given first does not appear in the statement. The reference system is written as
    // a bare number, the dimension as a quoted literal.
    EXPECT_EQ(SpatialiteDialekt::GeometriespalteSQL(Text("public"), Text("Strasse"), Text("the_geom"), 25832,
                                                    Text("POINT"), 3)
                  .AlsString(),
              "SELECT AddGeometryColumn('Strasse', 'the_geom', 25832, 'POINT', '3');\n");
    EXPECT_EQ(
        SpatialiteDialekt::GeometriespalteSQL(Text(), Text("O'Neil"), Text("g"), 31467, Text("GEOMETRY"), 2)
            .AlsString(),
        "SELECT AddGeometryColumn('O''Neil', 'g', 31467, 'GEOMETRY', '2');\n");
    // The bound variant carries the name with its single quote unchanged, since a bound value is
    // not parsed as SQL and needs no doubling.
    SqlAnweisung const gebunden =
        SpatialiteDialekt::GeometriespalteAnweisung(Text("x'y"), Text("the_geom"), 25832, Text("POINT"), 3);
    EXPECT_EQ(gebunden.GibText().AlsString(), "SELECT AddGeometryColumn(?, ?, ?, ?, ?);");
    // Must be an ASSERT: the lines below index up to 4 and would read past the end of a shorter
    // list.
    ASSERT_EQ(gebunden.GibWerte().size(), 5u);
    EXPECT_EQ(gebunden.GibWerte()[0].text.AlsString(), "x'y");
    EXPECT_EQ(gebunden.GibWerte()[2].zahl, 25832);
    // The dimension is bound as a number here, whereas the text variant writes it as '3'.
    EXPECT_EQ(gebunden.GibWerte()[4].zahl, 3);
}

TEST(SpatialiteDialekt, TheSpatialIndexStaysACommentWhateverTheNames)
{
    EXPECT_EQ(
        SpatialiteDialekt::RaeumlicherIndexSQL(Text("i"), Text("Strasse"), Text("the_geom")).AlsString(),
        "--SELECT CreateSpatialIndex('Strasse', 'the_geom');\n");
    // A line break in a name would end the comment and run what follows it.
    std::string const text =
        SpatialiteDialekt::RaeumlicherIndexSQL(Text(), Text("a\nDROP TABLE metadaten;"), Text("g\r\nx"))
            .AlsString();
    EXPECT_EQ(text.rfind("--", 0), 0u);
    // find gives the first line break, so its being the last character proves that none stands
    // earlier and the whole text is one comment line.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(SpatialiteDialekt, ArraysAndBooleans)
{
    EXPECT_EQ(SpatialiteDialekt::ArrayAnfang().AlsString(), "{");
    EXPECT_EQ(SpatialiteDialekt::ArrayEnde().AlsString(), "}");
    EXPECT_EQ(SpatialiteDialekt::BoolWert(true).AlsString(), "1");
    EXPECT_EQ(SpatialiteDialekt::BoolWert(false).AlsString(), "0");
    // The word before the bracket is dropped and the brackets become braces. A value without
    // brackets, such as 7, is wrapped as a single element.
    std::tuple<int, char const*, char const*> const faelle[] = {
        {11, "IntListe[1,2,3]", "{1,2,3}"},
        {12, "DoubleMenge[1.5]", "{1.5}"},
        {14, "BoolListe[Ja,Nein,Ja]", "{1,0,1}"},
        {14, "BoolListe[Nein]", "{0}"},
        {15, "DatumListe[]", "{}"},
        {17, "TextMenge[\"a\",\"b\"]", "{\"a\",\"b\"}"},
        // Only booleans turn their words into digits.
        {17, "TextListe[Ja,Nein]", "{Ja,Nein}"},
        {11, "7", "{7}"},
    };
    for (auto const& [typ, wert, literal] : faelle)
        EXPECT_EQ(SpatialiteDialekt::KonvertiereWert(typ, Text(wert)).AlsString(), literal) << wert;
}

TEST(SpatialiteDialekt, ArrayTextsSplitIntoTheirElements)
{
    struct Fall {
        std::string text;
        std::vector<std::string> elemente;
    };
    // An element ends at a comma or the closing brace, so "{a,b" yields only a, while "{}" yields
    // one empty element and an empty text none. A backslash escapes the next character outside
    // single quotes but is ordinary inside them, where a doubled quote stands for one.
    Fall const faelle[] = {
        {"{a,b,c}", {"a", "b", "c"}},
        {"{}", {""}},
        {"{'x,y',z}", {"x,y", "z"}},
        {"{a\\,b}", {"a,b"}},
        {"{a,b", {"a"}},
        {"a,b}", {"a", "b"}},
        {"{{a}}", {"{a}"}},
        {"{\\',b}", {"'", "b"}},
        {"{a\\\\b}", {"a\\b"}},
        {"{'it''s'}", {"it's"}},
        {"{''}", {""}},
        {"{'a\\b','{'}", {"a\\b", "{"}},
        {"{1,2,3}", {"1", "2", "3"}},
        {"", {}},
        {"x{y}", {"xy"}},
        {"{\xe4,\xfc}", {"\xe4", "\xfc"}},
    };
    // Filled beforehand and reused for every row, so a call that appended to the old elements
    // instead of replacing them would fail the size check.
    std::vector<Text> elemente{Text("alt")};
    for (auto const& fall : faelle) {
        uint32_t const n = SpatialiteDialekt::ZerlegeArray(elemente, fall.text.data(),
                                                           static_cast<uint32_t>(fall.text.size()));
        // The returned count and the size of the vector must agree; both are ASSERTs because the
        // loop below indexes the two lists in parallel.
        ASSERT_EQ(n, fall.elemente.size()) << fall.text;
        ASSERT_EQ(elemente.size(), fall.elemente.size()) << fall.text;
        for (std::size_t i = 0; i < elemente.size(); ++i)
            EXPECT_EQ(elemente[i].AlsString(), fall.elemente[i]) << fall.text << " #" << i;
    }
}

TEST(SpatialiteDialekt, LongArraysKeepEveryElement)
{
    std::string text = "{";
    for (int i = 0; i < 1000; ++i)
        text += (i ? "," : "") + std::to_string(i);
    text += "}";
    std::vector<Text> elemente;
    // Guards the access to element 999 below, the last of the numbers 0 to 999.
    ASSERT_EQ(SpatialiteDialekt::ZerlegeArray(elemente, text.data(), static_cast<uint32_t>(text.size())),
              1000u);
    EXPECT_EQ(elemente[999].AlsString(), "999");
    // A null pointer gives no elements even with a length of 5, so the pointer has to be tested
    // before the length is used.
    EXPECT_EQ(SpatialiteDialekt::ZerlegeArray(elemente, nullptr, 5), 0u);
}

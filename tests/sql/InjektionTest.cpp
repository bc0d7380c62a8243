// Names and values that look like SQL go through create, insert and select
// with the dialect's name and literal functions and bound values, and come
// back unchanged; no other table changes.

#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteDialekt.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SpeicherProbe.h"
#include "sql/SqlAnweisung.h"
#include "sql/SqlDialekt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;

namespace {

// Names and values that end a literal or a name, end a statement, start a
// comment or are keywords.
char const* const kBoeseNamen[] = {
    "a\"b",          "x\"); DROP TABLE metadaten; --",
    "O'Neil",        "x'); DROP TABLE metadaten; --",
    "a;b",           "a -- b",
    "select",        "Index",
    "offset",        "mit Blank",
    "Breite-Rechts",
};

class InjektionTest : public SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        datei = Datei("boese.db");
        v.v = OeffneDatei(datei);
        ASSERT_TRUE(v->HatHandle());
        ASSERT_EQ(v->DatenAendern(Text("CREATE TABLE metadaten (KEY text, VALUE text);"
                                       "INSERT INTO metadaten VALUES ('bleibt', 'ja');")),
                  0);
        vorher = AlleTabellen(datei);
    }
    // The user tables besides the ones the test made.
    std::vector<std::string> Andere(std::vector<std::string> const& neu) const
    {
        std::vector<std::string> andere;
        for (auto const& t : AlleTabellen(datei))
            if (std::find(neu.begin(), neu.end(), t) == neu.end())
                andere.push_back(t);
        return andere;
    }

    std::string datei;
    Verbindungshalter v;
    std::vector<std::string> vorher;
};

} // namespace

TEST_F(InjektionTest, TablesAndColumnsOfEveryNameAreCreatedFilledAndReadBack)
{
    std::vector<std::string> neu;
    for (char const* name : kBoeseNamen) {
        Text const tabelle = GibQualifiziertenNamen(nullptr, Text(name));
        Text const spalte = GibSqlBezeichner(Text(name), true);
        // A batch: names in database form, values as literals.
        Text const batch = Text("CREATE TABLE ") + tabelle + Text(" (OID text, ") + spalte +
            Text(" text);\n") + Text("INSERT INTO ") + tabelle + Text(" VALUES (") +
            GibSqlLiteral(Text("1")) + Text(", ") + GibSqlLiteral(Text(name)) + Text(");");
        ASSERT_EQ(v->DatenAendern(batch), 0) << name << ": " << v->getLetzteFehlermeldung().AlsString();
        // A single statement: the value bound.
        ASSERT_EQ(v->DatenAendern(SqlAnweisung(Text("INSERT INTO ") + tabelle + Text(" VALUES (?, ?);"))
                                      .BindeText(Text("2"))
                                      .BindeText(Text(name))),
                  0)
            << name;
        SQLAbfrage* abfrage =
            v->DatenLesen(SqlAnweisung(Text("SELECT ") + spalte + Text(" FROM ") + tabelle + Text(" WHERE ") +
                                       spalte + Text(" = ? ORDER BY OID;"))
                              .BindeText(Text(name)),
                          Text());
        ASSERT_TRUE(IstFehlerfrei(abfrage)) << name;
        int zeilen = 0;
        while (abfrage->Schritt()) {
            bool istNull = true;
            EXPECT_EQ(LiesSpalte(abfrage, 0, 0, istNull).AlsString(), name);
            // The column is known by the name itself.
            EXPECT_EQ(GibSqlBezeichner(abfrage->GibSpaltenname(0), false).AlsString(), name);
            ++zeilen;
        }
        EXPECT_EQ(zeilen, 2) << name;
        neu.push_back(name);
    }
    EXPECT_EQ(Andere(neu), vorher);
    EXPECT_EQ(Zeilen(datei, "SELECT KEY, VALUE FROM metadaten"),
              (std::vector<std::vector<std::string>>{{"bleibt", "ja"}}));
}

TEST_F(InjektionTest, GeometryColumnsOfEveryNameAreRegisteredOrRefused)
{
    std::vector<std::string> neu;
    std::size_t registriert = 0;
    for (char const* name : kBoeseNamen) {
        // SpatiaLite itself refuses table names with quotes: its refusal is
        // the answer 0, and nothing else happens.
        bool const erlaubt = std::string(name).find_first_of("'\"") == std::string::npos;
        Text const tabelle = GibQualifiziertenNamen(nullptr, Text(name));
        ASSERT_EQ(v->DatenAendern(Text("CREATE TABLE ") + tabelle + Text(" (OID text);")), 0) << name;
        // In a batch, with literals.
        ASSERT_EQ(v->DatenAendern(SpatialiteDialekt::GeometriespalteSQL(Text(), Text(name), Text("g1"), 25832,
                                                                        Text("POINT"), 3)),
                  0)
            << name;
        // Alone, bound, with its result read.
        SQLAbfrage* abfrage = v->DatenLesen(
            SpatialiteDialekt::GeometriespalteAnweisung(Text(name), Text("g2"), 25832, Text("POINT"), 2),
            Text());
        ASSERT_TRUE(IstFehlerfrei(abfrage)) << name;
        ASSERT_TRUE(abfrage->Schritt());
        EXPECT_EQ(abfrage->LiesGanzzahl(0), erlaubt ? 1 : 0) << name;
        v->BeendeAbfrage();
        registriert += erlaubt ? 2 : 0;
        // A spatial-index statement stays a comment.
        ASSERT_EQ(v->DatenAendern(SpatialiteDialekt::RaeumlicherIndexSQL(Text(), Text(name), Text("g1"))), 0);
        neu.push_back(name);
    }
    auto const spalten = Zeilen(datei, "SELECT count(*) FROM geometry_columns");
    EXPECT_EQ(spalten[0][0], std::to_string(registriert));
    EXPECT_EQ(Andere(neu), vorher);
    EXPECT_EQ(Zeilen(datei, "SELECT KEY, VALUE FROM metadaten"),
              (std::vector<std::vector<std::string>>{{"bleibt", "ja"}}));
}

TEST_F(InjektionTest, ARefusedGeometryColumnIsReadAsSuch)
{
    // SpatiaLite answers a registration for a table that does not exist with 0,
    // not with an error: only the bound form's result shows it.
    SQLAbfrage* abfrage = v->DatenLesen(
        SpatialiteDialekt::GeometriespalteAnweisung(Text("fehlt"), Text("g"), 25832, Text("POINT"), 3),
        Text());
    ASSERT_TRUE(IstFehlerfrei(abfrage));
    ASSERT_TRUE(abfrage->Schritt());
    EXPECT_EQ(abfrage->LiesGanzzahl(0), 0);
}

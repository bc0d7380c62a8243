// Reading the results of a query: the error tests, columns as texts (NULL,
// numbers, UTF-8 and foreign bytes), the typed columns and reading numbers.

#include "Textwerkzeuge.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SpeicherProbe.h"
#include "sql/SqlAnweisung.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Verdil;
using namespace SpeicherTest;

namespace {

class AbfrageTest : public SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        v.v = OeffneDatei(Datei("abfrage.db"));
        ASSERT_TRUE(v->HatHandle());
    }
    Verbindungshalter v;
};

} // namespace

TEST(Abfrageergebnis, NoQueryIsNeverFreeOfErrors)
{
    EXPECT_FALSE(IstFehlerfrei(nullptr));
    EXPECT_TRUE(IstFehlerhaft(nullptr));
    bool istNull = false;
    EXPECT_EQ(LiesSpalte(nullptr, 0, 0, istNull).AlsString(), "");
    EXPECT_TRUE(istNull);
    EXPECT_EQ(GibSQLiteMeldung(nullptr).AlsString(), "SQLite-Meldung: ");
}

TEST_F(AbfrageTest, ColumnsReadAsTexts)
{
    // ä as UTF-8, and bytes another program wrote that are no UTF-8.
    SQLAbfrage* a = v->DatenLesen(Text("SELECT NULL, '', 42, 2.5, 'Stra\xc3\x9f"
                                       "e', CAST(x'e4' AS TEXT), 'x'"));
    ASSERT_TRUE(IstFehlerfrei(a));
    ASSERT_TRUE(a->Schritt());
    struct Fall {
        int spalte;
        char const* text;
        bool null;
        SQLAbfrage::eSpeicherklasse klasse;
    };
    Fall const faelle[] = {
        {0, "", true, SQLAbfrage::sk_null},        {1, "", false, SQLAbfrage::sk_text},
        {2, "42", false, SQLAbfrage::sk_ganzzahl}, {3, "2.5", false, SQLAbfrage::sk_dezimal},
        {4, "Straße", false, SQLAbfrage::sk_text}, {5, "\xe4", false, SQLAbfrage::sk_text},
        {7, "", true, SQLAbfrage::sk_null}, // beyond the row
        {-1, "", true, SQLAbfrage::sk_null},
    };
    for (auto const& fall : faelle) {
        bool istNull = !fall.null;
        EXPECT_EQ(LiesSpalte(a, 0, fall.spalte, istNull).AlsString(), fall.text) << fall.spalte;
        EXPECT_EQ(istNull, fall.null) << fall.spalte;
        EXPECT_EQ(a->GibSpeicherklasse(fall.spalte), fall.klasse) << fall.spalte;
    }
    EXPECT_EQ(a->LiesGanzzahl(2), 42);
    EXPECT_EQ(a->LiesGanzzahl64(2), 42);
    EXPECT_DOUBLE_EQ(a->LiesDezimal(3), 2.5);
    EXPECT_EQ(a->GibSpaltenanzahl(), 7);
    EXPECT_EQ(a->GibSpaltenname(6).AlsString(), "'x'");
    uint32_t laenge = 0;
    ASSERT_NE(a->LiesBytes(4, laenge), nullptr);
    EXPECT_EQ(laenge, 7u);
    EXPECT_FALSE(a->Schritt());
    // Stepping past the end does not run the query again.
    EXPECT_FALSE(a->Schritt());
    EXPECT_TRUE(IstFehlerfrei(a));
}

TEST_F(AbfrageTest, TextsGoInAsUtf8AndComeBackInTheKernelsForm)
{
    ASSERT_EQ(v->DatenAendern(Text("CREATE TABLE t (x text);")), 0);
    ASSERT_EQ(v->DatenAendern(SqlAnweisung(Text("INSERT INTO t VALUES (?);")).BindeText(Text("Grünfläche"))),
              0);
    EXPECT_EQ(Zeilen(Datei("abfrage.db"), "SELECT hex(x) FROM t")[0][0], "4772C3BC6E666CC3A4636865");
    SQLAbfrage* a = v->DatenLesen(Text("SELECT x FROM t"));
    ASSERT_TRUE(a->Schritt());
    bool istNull = true;
    EXPECT_EQ(LiesSpalte(a, 0, 0, istNull).AlsString(), "Grünfläche");
}

TEST_F(AbfrageTest, AStepThatFailsIsAnError)
{
    // A constraint fails only while the statement steps.
    ASSERT_EQ(v->DatenAendern(Text("CREATE TABLE t (x int CHECK (x > 0));")), 0);
    SQLAbfrage* a = v->DatenLesen(Text("INSERT INTO t VALUES (-1) RETURNING x"));
    ASSERT_TRUE(IstFehlerfrei(a));
    EXPECT_FALSE(a->Schritt());
    EXPECT_FALSE(IstFehlerfrei(a));
    EXPECT_NE(GibSQLiteMeldung(a).AlsString().find("CHECK constraint failed"), std::string::npos);
}

TEST(Zahlentext, NumbersAreReadFromTheStartOfTheText)
{
    EXPECT_EQ(_atoNum<int>("12abc"), 12);
    EXPECT_EQ(_atoNum<int>("abc"), 0);
    EXPECT_EQ(_atoNum<int>(nullptr), 0);
    EXPECT_EQ(_atoNum<int>(" -7"), -7);
    EXPECT_DOUBLE_EQ(_atoNum<double>("3.5"), 3.5);
    EXPECT_DOUBLE_EQ(_atoNum<double>("3,5"), 3.0);
    EXPECT_DOUBLE_EQ(_atoNum<double>(nullptr), 0.0);
    EXPECT_EQ(_atoNum<long long>("9223372036854775807"), std::numeric_limits<long long>::max());
    EXPECT_EQ(_atoNum<long long>("-42x"), -42);
}

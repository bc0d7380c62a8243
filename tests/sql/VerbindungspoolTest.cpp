// The pool of SQLite handles: connection numbers, growth, reuse of waiting
// handles, the preparation of new files and closing for good.

#include "Umgebung.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SpatialiteVerbindungspool.h"
#include "sql/SpeicherProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;

namespace {

using Pool = SpatialiteVerbindungspool;

// The pool is reached through static calls, so its slots are shared state and not built anew by a
// fixture. The tests therefore compare with a snapshot, look for one particular number, or empty
// the pool first, rather than assume what it holds.
class VerbindungspoolTest : public SpeicherTestbasis {
protected:
    // The slots holding a handle, and their numbers.
    static std::vector<int> Belegte()
    {
        // Numbers come in slot order, with empty slots skipped. A handle that waits for reuse is
        // listed too, under a negative number, so the size counts handles in use and waiting ones
        // alike.
        std::vector<int> nummern;
        for (unsigned int i = 0; i < Pool::GibAnzahlPlaetze(); ++i) {
            int nummer = 0;
            if (Pool::GibPlatz(i, nummer))
                nummern.push_back(nummer);
        }
        return nummern;
    }
    static int Nummer(SpatialiteVerbindung const* v) { return v->GibVerbindungsnummer(); }
};

} // namespace

TEST(Verbindungsnummer, TheBytesOfTheParametersAddUpAsWords)
{
    // The expected numbers are written out as constants, so a change of the formula shows up here
    // and not just as handles that are no longer matched. The simplest row is one byte: "a" gives
    // its code 97. In the row for the byte 0xe4, a signed reading would give -28 instead of 228.
    struct Fall {
        char const* server;
        char const* datenbank;
        char const* port;
        char const* benutzer;
        char const* kennwort;
        int nummer;
    };
    Fall const faelle[] = {
        {"", "", "", "", "", 0},
        {"a", "", "", "", "", 97},
        {"abcd", "", "", "", "", 86436},
        // A byte above 127 counts as its unsigned value.
        {"\xe4", "", "", "", "", 228},
        {"s", "d", "0", "u", "p", 82785},
        {"server", "/tmp/a.db", "4711", "user", "kiwo", 72111},
        {"server", "x.db", "4711", "user", "kiwo", 84105},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(BerechneVerbindungsnummer(Text(f.server), Text(f.datenbank), Text(f.port), Text(f.benutzer),
                                            Text(f.kennwort)),
                  f.nummer)
            << f.server << f.datenbank;
    // The parameters have no separators: only their bytes in order count.
    EXPECT_EQ(BerechneVerbindungsnummer(Text("ab"), Text("cd"), Text(""), Text(""), Text("")), 86436);
}

TEST_F(VerbindungspoolTest, EqualParametersShareANumberAndCopiesTakeItOver)
{
    Verbindungshalter a(OeffneDatei(Datei("a.db")));
    Verbindungshalter b(OeffneDatei(Datei("a.db")));
    ASSERT_TRUE(a->HatHandle());
    EXPECT_EQ(Nummer(a.v), Nummer(b.v));
    // Recomputing the number from the plain parameters ties the connection to the free function:
    // the port enters as the text "4711" and the password is the one the environment supplies.
    EXPECT_EQ(Nummer(a.v),
              BerechneVerbindungsnummer(Text("server"), Text(Datei("a.db").c_str()), Text("4711"),
                                        Text("user"), Umgebung::GibDatenbankKennwort()));
    Verbindungshalter kopie(SpatialiteVerbindung::ErzeugeSLVerbindung(a.v));
    EXPECT_EQ(Nummer(kopie.v), Nummer(a.v));
    EXPECT_TRUE(kopie->HatHandle());
}

TEST_F(VerbindungspoolTest, ANewFileIsPreparedOnceAndFoundAgainByLaterHandles)
{
    Verbindungshalter a(OeffneDatei(Datei("neu.db")));
    ASSERT_TRUE(a->HatHandle());
    // Counting the message makes a second opening of the same file visible, which a mere check for
    // its presence would miss.
    EXPECT_EQ(AnzahlGemeldet("Verbinde mit "), 1u);
    EXPECT_TRUE(Gemeldet("Spatialite-Verwaltungsstrukturen erfolgreich initialisiert."));
    EXPECT_FALSE(Gemeldet("wiedergefunden"));
    auto const tabellen = AlleTabellen(Datei("neu.db"));
    EXPECT_NE(std::find(tabellen.begin(), tabellen.end(), "spatial_ref_sys"), tabellen.end());

    // The messages are cleared before each step, so that the counts after it concern that step
    // alone.
    hoerer->meldungen.clear();
    // The copy finds the source's handle in use and opens a second one.
    Verbindungshalter kopie(SpatialiteVerbindung::ErzeugeSLVerbindung(a.v));
    EXPECT_TRUE(kopie->HatHandle());
    EXPECT_EQ(AnzahlGemeldet("Verbinde mit "), 1u);
    EXPECT_TRUE(Gemeldet("Spatialite-Verwaltungsstrukturen wiedergefunden."));
    EXPECT_FALSE(Gemeldet("erfolgreich initialisiert"));

    // Released, that handle goes to the next copy without opening or preparing.
    kopie->Trenne();
    // The handle was given back by Trenne before the connection object goes. The holder kopie
    // lives on to the end of the test, so its pointer is cleared and cannot be used for a
    // destroyed object.
    kopie->Vernichte();
    kopie.v = nullptr;
    hoerer->meldungen.clear();
    Verbindungshalter zweite(SpatialiteVerbindung::ErzeugeSLVerbindung(a.v));
    EXPECT_TRUE(zweite->HatHandle());
    EXPECT_EQ(AnzahlGemeldet("Verbinde mit "), 0u);
    EXPECT_FALSE(Gemeldet("Spatialite-Verwaltungsstrukturen"));
}

TEST_F(VerbindungspoolTest, EmptyParametersOpenNothingAndSayWhyOnce)
{
    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    // Comparing with this snapshot keeps the check independent of handles that were in the pool
    // before.
    auto const vorher = Belegte();
    // Only the last parameter, the password, is empty here; one empty value is enough to refuse
    // the opening.
    EXPECT_FALSE(v->SLOeffne(Text("server"), Text(Datei("leer.db").c_str()), 4711, Text("user"), Text()));
    EXPECT_FALSE(v->HatHandle());
    EXPECT_TRUE(Gemeldet("Verbinde mit "));
    EXPECT_EQ(Belegte(), vorher);
    // SQLite creates a missing file when it opens it for writing, so the absent file shows that
    // the refusal came before any such attempt.
    EXPECT_FALSE(std::filesystem::exists(Datei("leer.db")));
    v->Vernichte();
}

TEST_F(VerbindungspoolTest, ThePoolGrowsByTenWhenEverySlotIsInUse)
{
    // Waiting handles would take up slots and spoil the count below, so the pool is emptied first.
    // The number of slots is read afterwards because it is the base for everything that follows.
    Pool::SchliesseAlle(nullptr);
    unsigned int const plaetze = Pool::GibAnzahlPlaetze();
    ASSERT_EQ(plaetze % 10, 0u);
    // The holders keep all connections open at once; were one let go inside the loop, its slot
    // would be free again and the pool would have no reason to grow.
    std::vector<std::unique_ptr<Verbindungshalter>> offen;
    for (unsigned int i = 0; i < plaetze; ++i)
        offen.push_back(
            std::make_unique<Verbindungshalter>(OeffneDatei(Datei("p" + std::to_string(i) + ".db"))));
    // Filling the last slot must not enlarge the pool yet. With 10 slots, files p0 to p9 leave it
    // at 10, and the eleventh opening makes it 20.
    EXPECT_EQ(Pool::GibAnzahlPlaetze(), plaetze);
    EXPECT_EQ(Belegte().size(), plaetze);
    offen.push_back(std::make_unique<Verbindungshalter>(OeffneDatei(Datei("letzte.db"))));
    EXPECT_EQ(Pool::GibAnzahlPlaetze(), plaetze + 10);
    int nummer = 0;
    // Slots count from zero, so the old size is the index of the first new slot, and the eleventh
    // handle of the example sits in slot 10.
    EXPECT_TRUE(Pool::GibPlatz(plaetze, nummer));
    EXPECT_EQ(nummer, Nummer(offen.back()->v));
}

TEST_F(VerbindungspoolTest, AReleasedHandleWaitsUnderItsNegatedNumber)
{
    Verbindungshalter a(OeffneDatei(Datei("w.db")));
    int const nummer = Nummer(a.v);
    a->Trenne();
    // The sign is what tells a waiting handle from one in use: the slot stays occupied, but its
    // entry has changed from the number to its negative.
    auto const belegt = Belegte();
    EXPECT_NE(std::find(belegt.begin(), belegt.end(), -nummer), belegt.end());
    // Its statement was ended: the handle can be closed for good.
    a.Gib();
    auto const danach = Belegte();
    EXPECT_EQ(std::find(danach.begin(), danach.end(), -nummer), danach.end());
}

TEST_F(VerbindungspoolTest, AHandleGoesOnlyToAConnectionOfItsOwnFile)
{
    // Port 2 after x.db1 and port 12 after x.db give the same bytes: the same
    // number for two files.
    std::string const eins = Datei("x.db1"), zwei = Datei("x.db");
    SpatialiteVerbindung* a = SpatialiteVerbindung::GibSLVerbindung();
    SpatialiteVerbindung* b = SpatialiteVerbindung::GibSLVerbindung();
    ASSERT_TRUE(a->SLOeffne(Text("s"), Text(eins.c_str()), 2, Text("u"), Text("p")));
    a->DatenAendern(Text("CREATE TABLE nur_in_eins (x);"));
    // The first handle has to be waiting before b opens; only then could the pool offer it to b on
    // the strength of the equal number.
    a->Trenne();
    ASSERT_TRUE(b->SLOeffne(Text("s"), Text(zwei.c_str()), 12, Text("u"), Text("p")));
    // This proves that the two numbers really collide. Without it the test could pass merely
    // because the numbers differed.
    EXPECT_EQ(a->GibVerbindungsnummer(), b->GibVerbindungsnummer());
    // Had b received the waiting handle, this table would have been created in x.db1, and the list
    // read from x.db below would lack it.
    b->DatenAendern(Text("CREATE TABLE nur_in_zwei (x);"));
    b->Trenne();
    auto const tabellen = AlleTabellen(zwei);
    EXPECT_NE(std::find(tabellen.begin(), tabellen.end(), "nur_in_zwei"), tabellen.end());
    EXPECT_EQ(std::find(tabellen.begin(), tabellen.end(), "nur_in_eins"), tabellen.end());
    // These two connections are plain pointers without a holder, so the test closes their handles
    // and destroys them itself.
    for (SpatialiteVerbindung* v : {a, b}) {
        v->SchliesseEndgueltig();
        v->Vernichte();
    }
}

TEST_F(VerbindungspoolTest, ClosingForGoodLeavesTheHandlesOfOtherUsersOpen)
{
    Verbindungshalter a(OeffneDatei(Datei("z.db")));
    Verbindungshalter b(OeffneDatei(Datei("z.db")));
    ASSERT_TRUE(b->HatHandle());
    // Both connections carry the same number, so closing by number alone would also hit the handle
    // that b is using.
    a->SchliesseEndgueltig();
    EXPECT_FALSE(a->HatHandle());
    // b still works on its own handle.
    EXPECT_EQ(b->DatenAendern(Text("CREATE TABLE t (x);")), 0);
    EXPECT_EQ(b->getLetzteFehlermeldung().AlsString(), "");
}

TEST_F(VerbindungspoolTest, EveryNewHandleHasForeignKeysOnAndLoadsNoExtension)
{
    Verbindungshalter a(OeffneDatei(Datei("fk.db")));
    // The copy's handle is new, but its connection is not prepared again.
    Verbindungshalter kopie(SpatialiteVerbindung::ErzeugeSLVerbindung(a.v));
    for (SpatialiteVerbindung* v : {a.v, kopie.v}) {
        // SQLite keeps this setting per connection and not in the file, so it has to be switched
        // on for each new handle, including one whose file was prepared earlier.
        SQLAbfrage* abfrage = v->DatenLesen(Text("PRAGMA foreign_keys"));
        ASSERT_TRUE(IstFehlerfrei(abfrage));
        ASSERT_TRUE(abfrage->Schritt());
        EXPECT_EQ(abfrage->LiesGanzzahl(0), 1);
        v->BeendeAbfrage();
        SQLAbfrage* laden = v->DatenLesen(Text("SELECT load_extension('mod_spatialite')"));
        // The statement itself can be prepared; the refusal appears only when it is stepped, which
        // is why the error is checked after Schritt.
        ASSERT_NE(laden, nullptr);
        EXPECT_FALSE(laden->Schritt());
        EXPECT_FALSE(IstFehlerfrei(laden));
        EXPECT_NE(laden->GibFehlertext().AlsString().find("not authorized"), std::string::npos)
            << laden->GibFehlertext().AlsString();
        v->BeendeAbfrage();
    }
}

// A reader's released read-only handle waits for readers alone: the next writer
// of the same file gets a handle it can write through.
TEST_F(VerbindungspoolTest, AReadersReleasedHandleGoesToNoWriter)
{
    std::string const datei = Datei("rw.db");
    {
        // The table is created through a writing connection in a block of its own, because the
        // reader below cannot create it and needs it for its query.
        Verbindungshalter anlegen(OeffneDatei(datei));
        ASSERT_EQ(anlegen->DatenAendern(Text("CREATE TABLE t (x);")), 0);
    }
    Verbindungshalter leser(SpatialiteVerbindung::GibSLVerbindung());
    ASSERT_TRUE(leser->SLOeffneDateiLesend(Text(datei.c_str())));
    ASSERT_TRUE(leser->IstNurLesend());
    SQLAbfrage* abfrage = leser->DatenLesen(Text("SELECT count(*) FROM t"));
    ASSERT_TRUE(IstFehlerfrei(abfrage));
    ASSERT_TRUE(abfrage->Schritt());
    EXPECT_EQ(abfrage->LiesGanzzahl(0), 0);
    leser->BeendeAbfrage();
    // From here on a handle for this file may be waiting in the pool, but one that can only read.
    leser->Trenne();

    Verbindungshalter schreiber(OeffneDatei(datei));
    ASSERT_TRUE(schreiber->HatHandle());
    EXPECT_FALSE(schreiber->IstNurLesend());
    // A real insert is the proof: a read-only handle would fail here even if the flag checked
    // above were wrong.
    EXPECT_EQ(schreiber->DatenAendern(Text("INSERT INTO t VALUES (1);")), 0);
    EXPECT_EQ(schreiber->getLetzteFehlermeldung().AlsString(), "");
    EXPECT_EQ(Zeilen(datei, "SELECT x FROM t"), (std::vector<std::vector<std::string>>{{"1"}}));
}

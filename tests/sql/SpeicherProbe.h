#pragma once
// Shared helpers of the storage tests: an SQL protocol that keeps its lines, a
// holder that releases a connection as the converters do, a fixture with a
// fresh folder and a listener on the message channel, and direct looks into a
// database file with SQLite itself.

#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Text.h"
#include "sql/SpatialiteVerbindung.h"
#include "support/Mithoerer.h"
#include "support/Ordner.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace SpeicherTest {

using namespace Verdil;

// An SQL protocol that keeps its lines; it can be told to fail.
class Protokollfang : public Ausgabe {
public:
    static Protokollfang* Erzeuge() { return new Protokollfang; }
    Text GibKlassenname() const override { return Text("Protokollfang"); }
    void SchreibeZeichen(int const&) override {}
    void SchreibeZeile(Text const& zeile) override
    {
        if (wirft)
            throw FehlerSchreiben(Text("Platte voll"), at_SchreibenVerboten, mt_fehler, nullptr);
        zeilen.push_back(zeile.AlsString());
    }
    void Schliesse() override { ++geschlossen; }

    std::vector<std::string> zeilen;
    bool wirft = false;
    int geschlossen = 0;
};

// Releases the connection, closes its handles for good and destroys it.
struct Verbindungshalter {
    explicit Verbindungshalter(SpatialiteVerbindung* v = nullptr) : v(v) {}
    ~Verbindungshalter() { Gib(); }
    Verbindungshalter(Verbindungshalter const&) = delete;
    Verbindungshalter& operator=(Verbindungshalter const&) = delete;
    void Gib()
    {
        if (v == nullptr)
            return;
        v->Trenne();
        v->SchliesseEndgueltig();
        v->Vernichte();
        v = nullptr;
    }
    SpatialiteVerbindung* operator->() const { return v; }
    SpatialiteVerbindung* v;
};

// A new connection opened on the file with the placeholder parameters.
inline SpatialiteVerbindung* OeffneDatei(std::string const& datei)
{
    SpatialiteVerbindung* v = SpatialiteVerbindung::GibSLVerbindung();
    v->SLOeffneDatei(Text(datei.c_str()));
    return v;
}

// The rows of a query run on the file with SQLite itself, each column as text
// ("NULL" for NULL).
inline std::vector<std::vector<std::string>> Zeilen(std::string const& datei, std::string const& sql)
{
    std::vector<std::vector<std::string>> zeilen;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << datei;
        return zeilen;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
    } else {
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<std::string> zeile;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                auto const* t = reinterpret_cast<char const*>(sqlite3_column_text(s, i));
                zeile.emplace_back(t != nullptr ? t : "NULL");
            }
            zeilen.push_back(zeile);
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return zeilen;
}

// Runs statements on the file with SQLite itself.
inline void Fuehre(std::string const& datei, std::string const& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(datei.c_str(), &db), SQLITE_OK);
    char* fehler = nullptr;
    int const code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &fehler);
    std::string const text = fehler != nullptr ? fehler : "";
    sqlite3_free(fehler);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << text << ": " << sql;
}

// The bytes of a file.
inline std::string Dateiinhalt(std::string const& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// The names of the tables of the file, in sqlite_master's order.
inline std::vector<std::string> AlleTabellen(std::string const& datei)
{
    std::vector<std::string> namen;
    for (auto const& zeile : Zeilen(datei, "SELECT name FROM sqlite_master WHERE type='table'"))
        namen.push_back(zeile[0]);
    return namen;
}

// A fresh folder and the messages of the test.
class SpeicherTestbasis : public MitMithoerer {
protected:
    std::string Datei(std::string const& name) const { return ordner.Unter(name); }
    // The names of the files in the folder, sorted.
    std::vector<std::string> Dateien() const
    {
        std::vector<std::string> namen;
        for (auto const& eintrag : std::filesystem::directory_iterator(ordner.Pfad()))
            namen.push_back(eintrag.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    // Whether a message contains the text.
    bool Gemeldet(std::string const& teil) const
    {
        for (auto const& m : hoerer->meldungen)
            if (m.text.find(teil) != std::string::npos)
                return true;
        return false;
    }
    // Every message, one per line, for a failure's explanation.
    std::string Meldungen() const
    {
        std::string alle;
        for (auto const& m : hoerer->meldungen)
            alle += m.text + "\n";
        return alle;
    }
    std::size_t AnzahlGemeldet(std::string const& teil) const
    {
        std::size_t n = 0;
        for (auto const& m : hoerer->meldungen)
            n += m.text.find(teil) != std::string::npos ? 1 : 0;
        return n;
    }

    Testhilfe::Ordner ordner;
};

} // namespace SpeicherTest

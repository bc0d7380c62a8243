// The rest of SpatiaLite's time-stamp triggers while a transfer writes: they
// go out of the row loop, and geometry_columns_time is brought up to date
// once at the end.

#include "sql/SpatialiteVerbindung.h"

#include "sql/Speicherbericht.h"
#include "sql/Speichermeldungen.h"

#include <sqlite3.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Verdil {

namespace M = Speichermeldung;

namespace {

// A trigger of SpatiaLite's form: "CREATE TRIGGER "tm<x>_..." AFTER <event> ON
// ... FOR EACH ROW BEGIN" and one UPDATE of geometry_columns_time that sets
// last_<event> to the time of the change, then "END". Its UPDATE, or empty
// for any other text.
std::string Zeitstempelanweisung(std::string const& sql, int& art)
{
    static struct {
        char buchstabe;
        char const* ereignis;
        char const* spalte;
        int art;
    } const kArten[] = {{'i', " AFTER INSERT ON ", "last_insert", SQLITE_INSERT},
                        {'u', " AFTER UPDATE ON ", "last_update", SQLITE_UPDATE},
                        {'d', " AFTER DELETE ON ", "last_delete", SQLITE_DELETE}};
    std::string const kopf = "CREATE TRIGGER \"tm";
    if (sql.compare(0, kopf.size(), kopf) != 0 || sql.size() < kopf.size() + 2 || sql[kopf.size() + 1] != '_')
        return std::string();
    for (auto const& a : kArten) {
        if (sql[kopf.size()] != a.buchstabe || sql.find(a.ereignis) == std::string::npos)
            continue;
        std::string const anfang = "FOR EACH ROW BEGIN\n";
        std::string const aenderung = std::string("UPDATE geometry_columns_time SET ") + a.spalte +
            " = strftime('%Y-%m-%dT%H:%M:%fZ', 'now')\n";
        std::size_t const koerper = sql.find(anfang);
        if (koerper == std::string::npos)
            return std::string();
        std::string anweisung = sql.substr(koerper + anfang.size());
        std::string const ende = "\nEND";
        if (anweisung.size() < ende.size() || anweisung.compare(anweisung.size() - ende.size(), ende.size(), ende) != 0)
            return std::string();
        anweisung.resize(anweisung.size() - ende.size());
        // One statement, and only this one.
        if (anweisung.compare(0, aenderung.size(), aenderung) != 0 || anweisung.back() != ';' ||
            anweisung.find(';') != anweisung.size() - 1)
            return std::string();
        art = a.art;
        return anweisung;
    }
    return std::string();
}

std::string Klein(char const* text)
{
    std::string ergebnis = text != nullptr ? text : "";
    for (char& c : ergebnis)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ergebnis;
}

std::string Spalte(sqlite3_stmt* anweisung, int spalte)
{
    auto const* text = reinterpret_cast<char const*>(sqlite3_column_text(anweisung, spalte));
    return text != nullptr ? text : "";
}

} // namespace

struct SpatialiteVerbindung::Zeitstempelruhe {
    struct Ausloeser {
        std::string name;
        // The table's name in lower case, as the changes are noted.
        std::string tabelle;
        int art;
        // What makes it again, and the time stamp it sets.
        std::string anlegen;
        std::string anweisung;
    };
    std::vector<Ausloeser> ausloeser;
    std::set<std::string> namen;
    // The tables written (each with the kind of change), and those of the
    // statement running now.
    std::set<std::pair<int, std::string>> geschrieben;
    std::set<std::pair<int, std::string>> laufend;
    // The last change noted, which most rows repeat.
    int letzteArt = 0;
    std::string letzteTabelle;

    // The handle's update hook, which the kernel sets nowhere else.
    static void Notiere(void* kontext, int art, char const* datenbank, char const* tabelle, sqlite3_int64)
    {
        auto* ruhe = static_cast<Zeitstempelruhe*>(kontext);
        if (datenbank == nullptr || std::string(datenbank) != "main" || tabelle == nullptr)
            return;
        if (art == ruhe->letzteArt && sqlite3_stricmp(tabelle, ruhe->letzteTabelle.c_str()) == 0)
            return;
        ruhe->letzteArt = art;
        ruhe->letzteTabelle = Klein(tabelle);
        ruhe->laufend.emplace(art, ruhe->letzteTabelle);
    }
};

void SpatialiteVerbindung::MerkeZeitstempel(bool gelungen)
{
    Zeitstempelruhe* ruhe = m_pZeitstempelruhe;
    if (ruhe == nullptr)
        return;
    if (gelungen)
        ruhe->geschrieben.insert(ruhe->laufend.begin(), ruhe->laufend.end());
    ruhe->laufend.clear();
    ruhe->letzteArt = 0;
    ruhe->letzteTabelle.clear();
}

bool SpatialiteVerbindung::LegeZeitstempelStill()
{
    if (m_pHandle == nullptr)
        return false;
    if (m_pZeitstempelruhe == nullptr) {
        m_pZeitstempelruhe = new Zeitstempelruhe;
        sqlite3_update_hook(m_pHandle, &Zeitstempelruhe::Notiere, m_pZeitstempelruhe);
    }
    Zeitstempelruhe& ruhe = *m_pZeitstempelruhe;
    BeendeAbfrage();
    sqlite3_stmt* liste = nullptr;
    if (sqlite3_prepare_v2(m_pHandle,
                           "SELECT t.name, t.tbl_name, t.sql, (SELECT m.sql FROM sqlite_master m WHERE m.type = "
                           "'table' AND m.name = t.tbl_name) FROM sqlite_master t WHERE t.type = 'trigger' AND "
                           "t.name LIKE 'tm%' ORDER BY t.rowid;",
                           -1, &liste, nullptr) != SQLITE_OK) {
        m_strLetzterFehler = Text(M::kSQLiteMeldung) + Fehlertext();
        sqlite3_finalize(liste);
        MeldeSpeicher(Text(M::kZeitstempel) + m_strLetzterFehler, mt_warnung);
        return false;
    }
    std::vector<Zeitstempelruhe::Ausloeser> neue;
    while (sqlite3_step(liste) == SQLITE_ROW) {
        Zeitstempelruhe::Ausloeser a{Spalte(liste, 0), Klein(Spalte(liste, 1).c_str()), 0, Spalte(liste, 2),
                                     std::string()};
        std::string tabelle = Klein(Spalte(liste, 3).c_str());
        // Without rowids the handle hears nothing of the table's changes.
        if (ruhe.namen.count(a.name) != 0 || tabelle.find("without rowid") != std::string::npos)
            continue;
        a.anweisung = Zeitstempelanweisung(a.anlegen, a.art);
        if (!a.anweisung.empty())
            neue.push_back(std::move(a));
    }
    sqlite3_finalize(liste);
    for (Zeitstempelruhe::Ausloeser& a : neue) {
        std::string name;
        for (char c : a.name)
            name += c == '"' ? std::string("\"\"") : std::string(1, c);
        if (Aendere(Text(("DROP TRIGGER \"" + name + "\";").c_str()), M::kZeitstempel) < 0)
            return false;
        ruhe.namen.insert(a.name);
        ruhe.ausloeser.push_back(std::move(a));
    }
    return true;
}

bool SpatialiteVerbindung::BelebeZeitstempel()
{
    Zeitstempelruhe* ruhe = m_pZeitstempelruhe;
    if (ruhe == nullptr)
        return true;
    MerkeZeitstempel(true);
    bool gelungen = true;
    for (Zeitstempelruhe::Ausloeser const& a : ruhe->ausloeser)
        gelungen = gelungen && Aendere(Text((a.anlegen + ";").c_str()), M::kZeitstempel) >= 0;
    for (Zeitstempelruhe::Ausloeser const& a : ruhe->ausloeser)
        if (gelungen && ruhe->geschrieben.count({a.art, a.tabelle}) != 0)
            gelungen = Aendere(Text(a.anweisung.c_str()), M::kZeitstempel) >= 0;
    VergissZeitstempel();
    return gelungen;
}

void SpatialiteVerbindung::VergissZeitstempel()
{
    Zeitstempelruhe* ruhe = m_pZeitstempelruhe;
    if (ruhe == nullptr)
        return;
    m_pZeitstempelruhe = nullptr;
    if (m_pHandle != nullptr)
        sqlite3_update_hook(m_pHandle, nullptr, nullptr);
    delete ruhe;
}

} // namespace Verdil

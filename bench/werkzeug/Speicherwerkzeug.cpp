// The storage benchmark's tool, each step timed as a whole process (the
// loading of the document is the same in each):
//   verdil_speichern laden <xml>                 loads the document
//   verdil_speichern speichern <xml> <db> [ergebnis]
//       loads it and stores the dataset in a new database through the writer
//   verdil_speichern roh <xml> <db> <vorlage> [ergebnis]
//       the yardstick: loads it and inserts the rows of vorlage (the writer's
//       database of the same document) into the writer's tables, made as the
//       writer makes them (its statements, SpatiaLite's registration of each
//       geometry column with its triggers, the relation table's indexes made
//       once it is filled), with one prepared INSERT per table in one
//       transaction; geometry goes in as well-known binary through
//       SpatiaLite's functions, as the writer hands it over
//   verdil_speichern rohfrei <xml> <db> <vorlage> [ergebnis]
//       the same without SpatiaLite's time-stamp triggers, which the writer
//       rests while it writes (geometry_columns_time set once at the end, as
//       the writer does): the floor on equal terms
//   verdil_speichern dokument <anzahl>           writes the point document
//   verdil_speichern beispiel <anzahl>           writes the relation-rich one
//       (LadenDokument.h) and its form for GDAL and prints their paths
// Each prints its phases' times to standard error; with a file ergebnis it
// writes them there as one line of "name=value" pairs, with the process's
// peak resident memory. It runs with the sample catalogue, as the tests do.

#include "support/UmgebungTestbasis.h"

#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objekthalter.h"
#include "SpatialiteAusgabeKonverter.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "../Aufruf.h"
#include "../LadenDokument.h"
#include "../Spitzenspeicher.h"
#include "fuzz/Stumm.h"
#include "sql/SpatialiteVerbindung.h"

#include <sqlite3.h>

#include <chrono>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point seit)
{
    return std::chrono::duration<double>(Uhr::now() - seit).count();
}

std::string Zahl(double sekunden)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", sekunden);
    return text;
}

// The figures with the peak memory into the file, when one is named.
int Ergebnis(char const* datei, std::string const& zeile)
{
    if (datei == nullptr)
        return 0;
    std::FILE* aus = std::fopen(datei, "w");
    if (aus == nullptr)
        return 1;
    std::fprintf(aus, "%s spitze_mib=%.1f\n", zeile.c_str(), VerdilBench::SpitzeMiB());
    return std::fclose(aus) == 0 ? 0 : 1;
}

Objekthalter<Datenbestand> Lade(char const* pfad)
{
    auto const anfang = Uhr::now();
    Objekthalter<Datenbestand> bestand;
    {
        Objekthalter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
        Objekthalter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        bestand.reset(leser->Lade(nullptr, nullptr));
    }
    std::fprintf(stderr, "laden %.3f s, %u Objekte\n", Sekunden(anfang), bestand ? bestand->GibAnzahl() : 0u);
    return bestand;
}

int Speichere(char const* xml, char const* db, char const* ergebnis)
{
    Objekthalter<Datenbestand> bestand = Lade(xml);
    if (bestand == nullptr)
        return 1;
    std::filesystem::remove(db);
    auto const anfang = Uhr::now();
    {
        Objekthalter<SpatialiteAusgabeKonverter> schreiber(
            SpatialiteAusgabeKonverter::Erzeuge(Text(db), true));
        schreiber->Entlade(bestand.get());
    }
    double const gespeichert = Sekunden(anfang);
    std::fprintf(stderr, "speichern %.3f s\n", gespeichert);
    unsigned int const objekte = bestand->GibAnzahl();
    bestand.reset();
    if (!std::filesystem::exists(db))
        return 1;
    return Ergebnis(ergebnis, "objekte=" + std::to_string(objekte) + " speichern_s=" + Zahl(gespeichert));
}

bool Pruefe(int code, sqlite3* db, char const* was)
{
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW)
        return true;
    std::fprintf(stderr, "%s: %s\n", was, sqlite3_errmsg(db));
    return false;
}

std::string Spalte(sqlite3_stmt* s, int i)
{
    unsigned char const* text = sqlite3_column_text(s, i);
    return text != nullptr ? reinterpret_cast<char const*>(text) : std::string();
}

// A stored value: a NULL, a number, a text or bytes (a geometry's well-known
// binary among them).
struct Zellwert {
    int art = SQLITE_NULL;
    sqlite3_int64 zahl = 0;
    double dezimal = 0;
    std::string bytes;
};

// One table of the template: how it is made, its INSERT and its rows.
struct Vorlagentabelle {
    std::string name;
    std::vector<std::string> anlegen;
    // The indexes the writer makes once the table is filled (those of the
    // relation table).
    std::vector<std::string> danach;
    // SpatiaLite's registration of each geometry column.
    std::vector<std::string> registrieren;
    std::string einfuegen;
    std::vector<std::vector<Zellwert>> zeilen;
};

// The geometry type and dimension names of a registered column's codes.
std::string Geometrieregistrierung(std::string const& tabelle, std::string const& spalte, int typ, int srid)
{
    static char const* const kTypen[] = {"GEOMETRY", "POINT", "LINESTRING", "POLYGON", "MULTIPOINT",
                                         "MULTILINESTRING", "MULTIPOLYGON", "GEOMETRYCOLLECTION"};
    static char const* const kDimensionen[] = {"XY", "XYZ", "XYM", "XYZM"};
    return "SELECT RecoverGeometryColumn('" + tabelle + "', '" + spalte + "', " + std::to_string(srid) + ", '" +
        kTypen[(typ % 1000) % 8] + "', '" + kDimensionen[(typ / 1000) % 4] + "');";
}

// The tables of the writer's database with their rows: those with an OID
// column and the metadata and sequence tables; geometry as well-known binary
// with its system, as the writer hands it to SpatiaLite.
bool LiesVorlage(char const* vorlage, std::vector<Vorlagentabelle>& tabellen)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(vorlage, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    sqlite3_enable_load_extension(db, 1);
    if (!Pruefe(sqlite3_load_extension(db, "mod_spatialite", nullptr, nullptr), db, "mod_spatialite"))
        return false;
    sqlite3_stmt* liste = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT name, sql FROM sqlite_master m WHERE type = 'table' AND (lower(name) IN "
                       "('metadaten', '_oidgen_', '_kopfdaten_', '_vonnach_') OR EXISTS (SELECT 1 FROM "
                       "pragma_table_info(m.name) WHERE lower(name) = 'oid')) ORDER BY rowid",
                       -1, &liste, nullptr);
    while (sqlite3_step(liste) == SQLITE_ROW)
        tabellen.push_back({Spalte(liste, 0), {Spalte(liste, 1) + ";"}, {}, {}, {}, {}});
    sqlite3_finalize(liste);
    for (Vorlagentabelle& t : tabellen) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, t.name.c_str(), -1, SQLITE_STATIC);
        std::string klein = t.name;
        for (char& c : klein)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        while (sqlite3_step(s) == SQLITE_ROW)
            (klein == "zwischentab" ? t.danach : t.anlegen).push_back(Spalte(s, 0) + ";");
        sqlite3_finalize(s);
        // Geometry columns by their lower-case names, as SpatiaLite keeps them.
        std::vector<std::pair<std::string, int>> geometrie;
        sqlite3_prepare_v2(db,
                           "SELECT f_geometry_column, geometry_type, srid FROM geometry_columns WHERE "
                           "f_table_name = lower(?)",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, t.name.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) {
            int const typ = sqlite3_column_int(s, 1);
            geometrie.emplace_back(Spalte(s, 0), typ);
            t.registrieren.push_back(Geometrieregistrierung(t.name, Spalte(s, 0), typ, sqlite3_column_int(s, 2)));
        }
        sqlite3_finalize(s);
        std::vector<std::string> spalten;
        std::vector<int> typen;
        sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, t.name.c_str(), -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string const name = Spalte(s, 0);
            std::string klein = name;
            for (char& c : klein)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            int typ = -1;
            for (auto const& [spalte, code] : geometrie)
                if (spalte == klein)
                    typ = code;
            spalten.push_back(name);
            typen.push_back(typ);
        }
        sqlite3_finalize(s);
        std::string auswahl, namen, werte;
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            std::string const q = "\"" + spalten[i] + "\"";
            std::string const trenner = i == 0 ? "" : ",";
            namen += trenner + q;
            if (typen[i] < 0) {
                auswahl += trenner + q;
                werte += trenner + "?";
            } else {
                auswahl += trenner + "AsBinary(" + q + "),ST_SRID(" + q + ")";
                werte += trenner + (typen[i] / 1000 % 2 == 1 ? "CastToXYZ" : "CastToXY") + "(GeomFromWKB(?,?))";
            }
        }
        t.einfuegen = "INSERT INTO \"" + t.name + "\" (" + namen + ") VALUES (" + werte + ")";
        std::string const sql = "SELECT " + auswahl + " FROM \"" + t.name + "\"";
        if (!Pruefe(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), db, "Vorlage"))
            return false;
        int const n = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<Zellwert> zeile(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                Zellwert& z = zeile[static_cast<std::size_t>(i)];
                z.art = sqlite3_column_type(s, i);
                if (z.art == SQLITE_INTEGER)
                    z.zahl = sqlite3_column_int64(s, i);
                else if (z.art == SQLITE_FLOAT)
                    z.dezimal = sqlite3_column_double(s, i);
                else if (z.art == SQLITE_TEXT || z.art == SQLITE_BLOB)
                    z.bytes.assign(static_cast<char const*>(sqlite3_column_blob(s, i)),
                                   static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
            }
            t.zeilen.push_back(std::move(zeile));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return true;
}

// SpatiaLite's time-stamp triggers of the geometry columns ("tm…"), dropped.
bool OhneZeitstempel(sqlite3* db)
{
    std::vector<std::string> namen;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'tm%'", -1,
                       &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        namen.push_back(Spalte(s, 0));
    sqlite3_finalize(s);
    for (std::string const& name : namen) {
        std::string const sql = "DROP TRIGGER \"" + name + "\";";
        if (!Pruefe(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, sql.c_str()))
            return false;
    }
    return true;
}

// The raw loop; without zeitstempel on a database without the time-stamp
// triggers.
int Roh(char const* xml, char const* ziel, char const* vorlage, char const* ergebnis, bool zeitstempel)
{
    Objekthalter<Datenbestand> bestand = Lade(xml);
    if (bestand == nullptr)
        return 1;
    std::filesystem::remove(ziel);
    auto const anfang = Uhr::now();
    std::vector<Vorlagentabelle> tabellen;
    if (!LiesVorlage(vorlage, tabellen))
        return 1;
    // A new database as the writer's connection makes it (SpatiaLite's
    // metadata), closed again before the raw handle takes it.
    {
        SpatialiteVerbindung* verbindung = SpatialiteVerbindung::GibSLVerbindung();
        verbindung->SLOeffneDatei(Text(ziel));
        verbindung->SchliesseEndgueltig();
        verbindung->Vernichte();
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(ziel, &db) != SQLITE_OK)
        return 1;
    sqlite3_enable_load_extension(db, 1);
    if (!Pruefe(sqlite3_load_extension(db, "mod_spatialite", nullptr, nullptr), db, "mod_spatialite"))
        return 1;
    // The writer's tables and indexes, its geometry columns registered as
    // it registers them (with SpatiaLite's checking and metadata triggers).
    for (Vorlagentabelle const& t : tabellen)
        for (auto const* liste : {&t.anlegen, &t.registrieren})
            for (std::string const& sql : *liste)
                if (!Pruefe(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, sql.c_str()))
                    return 1;
    if (!zeitstempel && !OhneZeitstempel(db))
        return 1;
    double const vorbereitung = Sekunden(anfang);
    auto const einfuegen = Uhr::now();
    std::size_t anzahl = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (Vorlagentabelle const& t : tabellen) {
        sqlite3_stmt* s = nullptr;
        if (!Pruefe(sqlite3_prepare_v2(db, t.einfuegen.c_str(), -1, &s, nullptr), db, t.einfuegen.c_str()))
            return 1;
        for (std::vector<Zellwert> const& zeile : t.zeilen) {
            for (std::size_t i = 0; i < zeile.size(); ++i) {
                Zellwert const& z = zeile[i];
                int const stelle = static_cast<int>(i) + 1;
                switch (z.art) {
                case SQLITE_INTEGER:
                    sqlite3_bind_int64(s, stelle, z.zahl);
                    break;
                case SQLITE_FLOAT:
                    sqlite3_bind_double(s, stelle, z.dezimal);
                    break;
                case SQLITE_TEXT:
                    sqlite3_bind_text(s, stelle, z.bytes.data(), static_cast<int>(z.bytes.size()), SQLITE_STATIC);
                    break;
                case SQLITE_BLOB:
                    sqlite3_bind_blob(s, stelle, z.bytes.data(), static_cast<int>(z.bytes.size()), SQLITE_STATIC);
                    break;
                default:
                    sqlite3_bind_null(s, stelle);
                    break;
                }
            }
            if (!Pruefe(sqlite3_step(s), db, t.name.c_str()))
                return 1;
            sqlite3_reset(s);
            ++anzahl;
        }
        sqlite3_finalize(s);
    }
    for (Vorlagentabelle const& t : tabellen)
        for (std::string const& sql : t.danach)
            if (!Pruefe(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, sql.c_str()))
                return 1;
    if (!zeitstempel) {
        char const* const einmal =
            "UPDATE geometry_columns_time SET last_insert = strftime('%Y-%m-%dT%H:%M:%fZ', 'now')";
        if (!Pruefe(sqlite3_exec(db, einmal, nullptr, nullptr, nullptr), db, einmal))
            return 1;
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    double const nurEinfuegen = Sekunden(einfuegen);
    std::fprintf(stderr, "%s %.3f s (Vorlage und Tabellen %.3f s, Einfuegen %.3f s), %zu Zeilen\n",
                 zeitstempel ? "roh" : "rohfrei", Sekunden(anfang), vorbereitung, nurEinfuegen, anzahl);
    bestand.reset();
    return Ergebnis(ergebnis, "zeilen=" + std::to_string(anzahl) + " roh_s=" + Zahl(nurEinfuegen));
}

} // namespace

constexpr char kAufruf[] =
    "  verdil_speichern laden <xml>\n"
    "  verdil_speichern speichern <xml> <db> [ergebnis]\n"
    "  verdil_speichern roh|rohfrei <xml> <db> <vorlage> [ergebnis]\n"
    "      <vorlage>: die Datenbank, die verdil_speichern speichern aus derselben <xml> schrieb\n"
    "  verdil_speichern dokument|beispiel <anzahl>\n";

int main(int argc, char** argv)
{
    std::string const modus = argc > 1 ? argv[1] : "";
    int anzahl = 0;
    bool const erzeugen = (modus == "dokument" || modus == "beispiel") && argc == 3;
    if (!(erzeugen && VerdilBench::Anzahl(argv[2], anzahl)) && !(modus == "laden" && argc == 3) &&
        !(modus == "speichern" && (argc == 4 || argc == 5)) &&
        !((modus == "roh" || modus == "rohfrei") && (argc == 5 || argc == 6)))
        return VerdilBench::Aufruf(kAufruf);
    return VerdilBench::Fuehre(kAufruf, [&] {
        Testhilfe::Testinstallation::MitBeispielkatalog();
        VerdilFuzz::Stummschalten();
        if (erzeugen) {
            std::string const dokument =
                modus == "dokument" ? VerdilBench::LadenDokument(anzahl) : VerdilBench::BeispielDokument(anzahl);
            std::printf("%s\n%s\n", dokument.c_str(), VerdilBench::OgrFassung(dokument).c_str());
            return 0;
        }
        if (modus == "laden")
            return Lade(argv[2]) != nullptr ? 0 : 1;
        if (modus == "speichern")
            return Speichere(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
        return Roh(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : nullptr, modus == "roh");
    });
}

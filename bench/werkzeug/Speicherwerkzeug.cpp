// The storage benchmark's tool: the generated 2.019 document of the loading
// benchmark (200,000 members by default), each step timed as a whole process
// (the loading is the same in each):
//   verdil_speichern laden <xml>           loads the document
//   verdil_speichern speichern <xml> <db>  loads it and stores the dataset in a
//                                          new database through the writer
//   verdil_speichern roh <xml> <db>        loads it and inserts the same rows
//                                          into the writer's tables with one
//                                          prepared INSERT per table in one
//                                          transaction: the yardstick
//   verdil_speichern dokument <anzahl>     writes the document and its form for
//                                          GDAL and prints their paths
// Each prints its phases' times to standard error. It runs with the sample
// catalogue, as the tests do.

#include "support/UmgebungTestbasis.h"

#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "SpatialiteAusgabeKonverter.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "../LadenDokument.h"
#include "fuzz/Stumm.h"
#include "geometry/GeometrieBinaerform.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Viakat2Spatialite.h"

#include <sqlite3.h>

#include <chrono>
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

int Speichere(char const* xml, char const* db)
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
    std::fprintf(stderr, "speichern %.3f s\n", Sekunden(anfang));
    bestand.reset();
    return std::filesystem::exists(db) ? 0 : 1;
}

// One row: its table, the number and the values the writer gives it.
struct Zeile {
    int tabelle;
    double laenge;
    bool mitLaenge;
    // The geometry's well-known binary as the writer binds it: a multi-geometry,
    // in the storage reference system.
    std::string wkb;
};

bool Pruefe(int code, sqlite3* db, char const* was)
{
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW)
        return true;
    std::fprintf(stderr, "%s: %s\n", was, sqlite3_errmsg(db));
    return false;
}

int Roh(char const* xml, char const* ziel)
{
    Objekthalter<Datenbestand> bestand = Lade(xml);
    if (bestand == nullptr)
        return 1;
    std::filesystem::remove(ziel);
    auto const anfang = Uhr::now();
    char const* const arten[] = {"allgemeines_Punktobjekt", "Strassenelement"};
    char const* const geometrie[] = {"dargestellt_von_Punkt", "Liniengeometrie"};
    // The writer's own tables, made by its table definitions.
    {
        SpatialiteVerbindung* verbindung = SpatialiteVerbindung::GibSLVerbindung();
        verbindung->SLOeffneDatei(Text(ziel));
        Viakat2Spatialite maschine(verbindung->getDbMetadaten(true), Text(), nullptr, false, false);
        Liste<Text> namen;
        for (char const* art : arten)
            namen.push_back(Text(art));
        maschine.LegeTabellenAn(verbindung, namen, &bestand->GibVersion());
        DbMetadaten* metadaten = verbindung->getDbMetadaten(false);
        verbindung->setDbMetadaten(nullptr);
        metadaten->Vernichte();
        verbindung->SchliesseEndgueltig();
        verbindung->Vernichte();
    }
    // The rows with their values, formatted as the writer formats them.
    std::vector<Zeile> zeilen;
    zeilen.reserve(bestand->GibAnzahl());
    Objekthalter<Datenbestand::FachobjektEnumerator> objekte(bestand->GibEnumerator(nullptr));
    for (; !objekte->IstBeendet(); objekte->Weiter()) {
        FixMe o(objekte->GibObjekt<Fachobjekt*>());
        int const tabelle = o->GibObjektartname() == Text(arten[0]) ? 0 : 1;
        Zeile zeile{tabelle, 0.0, false, std::string()};
        AnyType const* g = o->Gib(Text(geometrie[tabelle]));
        if (!g->IstUnbelegt())
            zeile.wkb = GeometrieBinaerform::Gib(*g->Gib<Geometrie*>(), true);
        if (tabelle == 1) {
            AnyType const* laenge = o->Gib(Text("Laenge"));
            zeile.mitLaenge = !laenge->IstUnbelegt();
            zeile.laenge = zeile.mitLaenge ? laenge->Gib<double>() : 0.0;
        }
        zeilen.push_back(std::move(zeile));
    }
    objekte.reset();

    sqlite3* db = nullptr;
    if (sqlite3_open(ziel, &db) != SQLITE_OK)
        return 1;
    // SpatiaLite's functions, as the kernel's connections have them.
    sqlite3_enable_load_extension(db, 1);
    if (!Pruefe(sqlite3_load_extension(db, "mod_spatialite", nullptr, nullptr), db, "mod_spatialite"))
        return 1;
    // One INSERT per table over the columns the writer fills: the OID, the
    // length of the elements, and every geometry column of the table, which the
    // writer fills with the same geometry (the derived one of the type's kind
    // included).
    sqlite3_stmt* einfuegen[2] = {nullptr, nullptr};
    int geometriespalten[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        std::string spalten = "OID", werte = "?";
        if (t == 1) {
            spalten += ",Laenge";
            werte += ",?";
        }
        sqlite3_stmt* abfrage = nullptr;
        sqlite3_prepare_v2(db, "SELECT f_geometry_column FROM geometry_columns WHERE f_table_name = lower(?)",
                           -1, &abfrage, nullptr);
        sqlite3_bind_text(abfrage, 1, arten[t], -1, SQLITE_STATIC);
        while (sqlite3_step(abfrage) == SQLITE_ROW) {
            spalten +=
                std::string(",\"") + reinterpret_cast<char const*>(sqlite3_column_text(abfrage, 0)) + "\"";
            werte += ",CastToXYZ(GeomFromWKB(?,25832))";
            ++geometriespalten[t];
        }
        sqlite3_finalize(abfrage);
        std::string const sql =
            std::string("INSERT INTO ") + arten[t] + " (" + spalten + ") VALUES (" + werte + ")";
        if (!Pruefe(sqlite3_prepare_v2(db, sql.c_str(), -1, &einfuegen[t], nullptr), db, "prepare"))
            return 1;
    }
    double const vorbereitung = Sekunden(anfang);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    long long nummer = 0;
    for (Zeile const& zeile : zeilen) {
        sqlite3_stmt* s = einfuegen[zeile.tabelle];
        std::string const oid = std::to_string(++nummer);
        sqlite3_bind_text(s, 1, oid.c_str(), static_cast<int>(oid.size()), SQLITE_TRANSIENT);
        int stelle = 2;
        if (zeile.tabelle == 1) {
            if (zeile.mitLaenge)
                sqlite3_bind_double(s, stelle, zeile.laenge);
            else
                sqlite3_bind_null(s, stelle);
            ++stelle;
        }
        for (int g = 0; g < geometriespalten[zeile.tabelle]; ++g, ++stelle) {
            if (zeile.wkb.empty())
                sqlite3_bind_null(s, stelle);
            else
                sqlite3_bind_blob(s, stelle, zeile.wkb.data(), static_cast<int>(zeile.wkb.size()), SQLITE_STATIC);
        }
        if (!Pruefe(sqlite3_step(s), db, "insert"))
            return 1;
        sqlite3_reset(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    for (sqlite3_stmt* s : einfuegen)
        sqlite3_finalize(s);
    sqlite3_close(db);
    std::fprintf(stderr, "roh %.3f s (Tabellen und Werte %.3f s), %zu Zeilen\n", Sekunden(anfang),
                 vorbereitung, zeilen.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "verdil_speichern laden|speichern|roh <xml> [<db>] | dokument <anzahl>\n");
        return 2;
    }
    Testhilfe::Testinstallation::MitBeispielkatalog();
    VerdilFuzz::Stummschalten();
    std::string const modus = argv[1];
    if (modus == "dokument") {
        std::string const dokument = VerdilBench::LadenDokument(std::atoi(argv[2]));
        std::printf("%s\n%s\n", dokument.c_str(), VerdilBench::OgrFassung(dokument).c_str());
        return 0;
    }
    if (modus == "laden") {
        return Lade(argv[2]) != nullptr ? 0 : 1;
    }
    if (argc < 4)
        return 2;
    if (modus == "speichern")
        return Speichere(argv[2], argv[3]);
    if (modus == "roh")
        return Roh(argv[2], argv[3]);
    return 2;
}

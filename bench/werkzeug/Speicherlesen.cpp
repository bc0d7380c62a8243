// The storage reader's benchmark tool, each mode timed as a whole process
// against the same database:
//   verdil_speicherlesen baue <db> <anzahl>  writes a storage database of that
//       many members in the storage layout (roads with their key and axis,
//       value objects with a list and a key-table entry, their targets, and the
//       relation rows of both directions)
//   verdil_speicherlesen lies <db> [ergebnis]   loads it with the SpatiaLite
//       reader into a dataset and prints the number of objects
//   verdil_speicherlesen roh <db>    the yardstick: a plain sqlite3_step walk
//       that reads every column of every row of the tables the reader reads
//       (those with an OID column, and the metadata table)
// Any storage database will do, the writer's among them. lies writes its
// figures as one line of "name=value" pairs to the file ergebnis when one is
// named (objects, the load's seconds, the process's peak resident memory).
// It runs with the sample catalogue, as the tests do.

#include "Aufruf.h"
#include "Spitzenspeicher.h"
#include "support/Speicherdatenbank.h"
#include "support/UmgebungTestbasis.h"

#include "Datenbestand.h"
#include "Objekthalter.h"
#include "Protokollant.h"
#include "Umgebung.h"
#include "SpatialiteEingabeKonverter.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

// Keeps the reader's findings off the terminal.
class Stumm : public Protokollant {
public:
    void Melde(int, Text const&, eMeldTyp) override {}
    Text GibKlassenname() const override { return Text("Stumm"); }
};

double Sekunden(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Baue(char const* datei, long anzahl)
{
    Testhilfe::Testinstallation::MitBeispielkatalog();
    Umgebung::Registriere(new Stumm, pt_meldungen);
    std::remove(datei);
    VerdilTest::Speicherdatenbank db(datei);
    db.Tabelle("Strasse", "VIAKAT_ID text, Bezeichnung text, Strassenklasse text");
    db.Geometriespalte("Strasse", "Achse", "MULTILINESTRING");
    db.Tabelle("Strassenklasse", "Kennung text, Langtext text", true);
    for (char const* k : {"A", "B", "L", "K"})
        db.Schluesselzeile("Strassenklasse", k, std::string("Klasse ") + k);
    db.Tabelle("Testtabelle_Ganz", "Kennung int, Langtext text", true);
    db.Sql("INSERT INTO Testtabelle_Ganz VALUES ('Testtabelle_Ganz.12', 1, 12, 'A'), ('Testtabelle_Ganz.7', 1, 7, "
           "'Sieben');");
    db.Tabelle("Wertetest", "Ganz int, Reell double precision, Pflicht text, Tag timestamp, Kard text, Tabelle text");
    db.Tabelle("Wertetest_Ziel", "t text");
    // A quarter roads, half value objects, a quarter their targets.
    long const strassen = anzahl / 4;
    long const werte = anzahl / 2;
    long const ziele = anzahl - strassen - werte;
    db.Sql("BEGIN;");
    auto stapel = [&](std::string const& kopf, long von, long bis, auto&& zeile) {
        std::string sql;
        for (long i = von; i < bis; ++i) {
            sql += sql.empty() ? kopf : std::string(",");
            sql += zeile(i);
            if ((i - von) % 500 == 499 || i + 1 == bis) {
                db.Sql(sql + ";");
                sql.clear();
            }
        }
    };
    char const* const klassen[] = {"A", "B", "L", "K"};
    stapel("INSERT INTO Strasse VALUES ", 0, strassen, [&](long i) {
        std::string const x = std::to_string(3500000 + i % 1000);
        std::string const y = std::to_string(5400000 + i / 1000);
        return "('" + std::to_string(i + 1) + "','DEBY-" + std::to_string(i) + "','A " + std::to_string(i) +
            "','Strassenklasse." + klassen[i % 4] + "',GeomFromEWKT('SRID=25832;MULTILINESTRING((" + x + " " + y +
            " 0," + x + " " + y + ".5 0," + x + ".5 " + y + ".5 0))'))";
    });
    long const wertBasis = strassen + 1;
    long const zielBasis = wertBasis + werte;
    stapel("INSERT INTO Wertetest VALUES ", 0, werte, [&](long i) {
        return "('" + std::to_string(wertBasis + i) + "'," + std::to_string(i) + "," + std::to_string(i) +
            ".5,'Pflicht " + std::to_string(i) + "','2019-03-" + std::to_string(1 + i % 28) + "T00:00:00','{" +
            std::to_string(i) + "," + std::to_string(i + 1) + "}','Testtabelle_Ganz." + (i % 2 ? "12" : "7") + "')";
    });
    stapel("INSERT INTO Wertetest_Ziel VALUES ", 0, ziele,
           [&](long i) { return "('" + std::to_string(zielBasis + i) + "','Ziel " + std::to_string(i) + "')"; });
    // Each value object names one target, from both sides.
    stapel("INSERT INTO zwischentab VALUES ", 0, 2 * werte, [&](long j) {
        long const i = j / 2;
        std::string const w = std::to_string(wertBasis + i);
        std::string const z = std::to_string(zielBasis + (ziele > 0 ? i % ziele : 0));
        return j % 2 == 0 ? "('" + w + "-" + z + "-0','r','" + w + "','" + z + "',0,'wertetest','wertetest_ziel')"
                          : "('" + z + "-" + w + "-" + std::to_string(i) + "','s','" + z + "','" + w + "'," +
                std::to_string(i) + ",'wertetest_ziel','wertetest')";
    });
    db.Sql("COMMIT;");
    db.Schliesse();
    return 0;
}

int Lies(char const* datei, char const* ergebnis)
{
    auto const start = std::chrono::steady_clock::now();
    Testhilfe::Testinstallation::MitBeispielkatalog();
    Umgebung::Registriere(new Stumm, pt_meldungen);
    double geladen = 0;
    unsigned int objekte = 0;
    {
        Objekthalter<SpatialiteEingabeKonverter> leser(SpatialiteEingabeKonverter::Erzeuge(Text(datei)));
        Objekthalter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        geladen = Sekunden(start);
        if (bestand == nullptr)
            return 1;
        objekte = bestand->GibAnzahl();
        std::printf("%u Objekte\n", objekte);
    }
    std::fprintf(stderr, "laden: %.3f s, gesamt: %.3f s\n", geladen, Sekunden(start));
    if (ergebnis != nullptr) {
        std::FILE* aus = std::fopen(ergebnis, "w");
        if (aus == nullptr)
            return 1;
        std::fprintf(aus, "objekte=%u laden_s=%.4f spitze_mib=%.1f\n", objekte, geladen, VerdilBench::SpitzeMiB());
        if (std::fclose(aus) != 0)
            return 1;
    }
    return 0;
}

int Roh(char const* datei)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    // The tables the reader reads: the object-type tables, key tables and the
    // relation table have an OID column; the metadata table is read too.
    // SpatiaLite's virtual tables are passed over unasked (their modules are
    // SpatiaLite's).
    std::vector<std::string> tabellen;
    sqlite3_stmt* liste = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT name FROM sqlite_master m WHERE type = 'table' AND CASE WHEN sql LIKE 'CREATE VIRTUAL%' "
                           "THEN 0 WHEN lower(name) = 'metadaten' THEN 1 ELSE EXISTS (SELECT 1 FROM "
                           "pragma_table_info(m.name) WHERE lower(name) = 'oid') END ORDER BY name",
                           -1, &liste, nullptr) != SQLITE_OK)
        return 1;
    while (sqlite3_step(liste) == SQLITE_ROW)
        tabellen.emplace_back(reinterpret_cast<char const*>(sqlite3_column_text(liste, 0)));
    sqlite3_finalize(liste);
    unsigned long long zeilen = 0;
    unsigned long long summe = 0;
    for (std::string const& tabelle : tabellen) {
        sqlite3_stmt* s = nullptr;
        std::string const sql = "SELECT * FROM \"" + tabelle + "\";";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            return 1;
        int const spalten = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++zeilen;
            for (int i = 0; i < spalten; ++i) {
                switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER:
                    summe += static_cast<unsigned long long>(sqlite3_column_int64(s, i));
                    break;
                case SQLITE_FLOAT:
                    summe += static_cast<unsigned long long>(sqlite3_column_double(s, i));
                    break;
                case SQLITE_TEXT: {
                    unsigned char const* t = sqlite3_column_text(s, i);
                    int const n = sqlite3_column_bytes(s, i);
                    summe += n > 0 ? t[0] + static_cast<unsigned long long>(n) : 0;
                    break;
                }
                case SQLITE_BLOB: {
                    auto const* b = static_cast<unsigned char const*>(sqlite3_column_blob(s, i));
                    int const n = sqlite3_column_bytes(s, i);
                    summe += n > 0 ? b[n - 1] + static_cast<unsigned long long>(n) : 0;
                    break;
                }
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    std::printf("%llu Zeilen (%llu)\n", zeilen, summe);
    return 0;
}

} // namespace

constexpr char kAufruf[] = "  verdil_speicherlesen baue <db> <anzahl>\n"
                           "  verdil_speicherlesen lies <db> [ergebnis]\n"
                           "  verdil_speicherlesen roh <db>\n";

int main(int argc, char** argv)
{
    int anzahl = 0;
    if (argc == 4 && std::strcmp(argv[1], "baue") == 0 && VerdilBench::Anzahl(argv[3], anzahl))
        return VerdilBench::Fuehre(kAufruf, [&] { return Baue(argv[2], anzahl); });
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "lies") == 0)
        return VerdilBench::Fuehre(kAufruf, [&] { return Lies(argv[2], argc == 4 ? argv[3] : nullptr); });
    if (argc == 3 && std::strcmp(argv[1], "roh") == 0)
        return VerdilBench::Fuehre(kAufruf, [&] { return Roh(argv[2]); });
    return VerdilBench::Aufruf(kAufruf);
}

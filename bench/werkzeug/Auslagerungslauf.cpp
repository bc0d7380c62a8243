// The swapping benchmark's tool: the example host's work after a load, one run
// per process, with a chosen pool of the page store, so that a walk over a
// swapped dataset can be set beside the same walk held in memory:
//   verdil_auslagerungslauf <dokument|mitglieder> <pool> [ergebnis]
// loads the document (a number: the loading benchmarks' generated document of
// that many members, bench/LadenDokument.h), migrates the dataset to the
// neighbouring schema version and back, counts the objects per type of all
// three datasets, validates the loaded one and destroys the three. The pool is
// "standard" (the configuration's), "viertel" (a quarter of the page-table
// pages the loaded dataset takes, at least 8) or a number of pages (0
// unbounded). The figures go as one line of "name=value" pairs to the file
// ergebnis (else to standard output): the seconds of each phase, the process's
// peak resident memory, the object file's size and a check sum of what the
// migrations and the validation gave, which must not depend on the pool.
// The kernel's messages are dropped.

#include "Datenbestand.h"
#include "DateiEingabe.h"
#include "Fachobjekt.h"
#include "Aufruf.h"
#include "LadenDokument.h"
#include "Objektdatei.h"
#include "Seitenpool.h"
#include "Spitzenspeicher.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "fuzz/Stumm.h"
#include "support/PasIdentifiziererZugriff.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

using namespace Verdil;

namespace {

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point anfang)
{
    return std::chrono::duration<double>(Uhr::now() - anfang).count();
}

// Objects per type, folded into the check sum with the dataset's count.
uint64_t Falte(uint64_t summe, Datenbestand const* bestand)
{
    std::map<std::string, unsigned> anzahl;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        ++anzahl[e->GibObjekt<Fachobjekt*>()->GibObjektartname().AlsString()];
    e->Vernichte();
    for (auto const& [art, n] : anzahl) {
        for (char c : art)
            summe = summe * 131 + static_cast<unsigned char>(c);
        summe = summe * 1000003 + n;
    }
    return summe * 1000003 + bestand->GibAnzahl();
}

constexpr char kAufruf[] = "  verdil_auslagerungslauf <dokument|mitglieder> standard|viertel|<seiten> "
                           "[ergebnis]\n";

int Lauf(int argc, char** argv)
{
    std::string dokument = argv[1];
    if (dokument.find_first_not_of("0123456789") == std::string::npos)
        dokument = VerdilBench::LadenDokument(std::atoi(argv[1]));
    VerdilFuzz::Stummschalten();
    std::string const pool = argv[2];

    auto const anfang = Uhr::now();
    DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(dokument));
    XMLEingabeKonverter* leser = XMLEingabeKonverter::Erzeuge(eingabe);
    leser->ValidiereSchema(false);
    // The pool is set before the load: the load is where most objects are made.
    // The quarter pool counts the members, which the file's size tells only
    // roughly: the first load sets it from the count.
    if (pool == "viertel") {
        // A page-table page lists 339 objects; the generated documents hold
        // about 444 bytes a member.
        struct stat st {};
        ::stat(dokument.c_str(), &st);
        unsigned const seiten = static_cast<unsigned>(st.st_size / 444 / 339 / 4);
        SetzeSeitenpoolgrenze(seiten < 8 ? 8 : seiten);
    } else if (pool != "standard") {
        SetzeSeitenpoolgrenze(static_cast<unsigned>(std::strtoul(pool.c_str(), nullptr, 10)));
    }
    Datenbestand* bestand = leser->Lade(nullptr, nullptr);
    leser->Vernichte();
    eingabe->Vernichte();
    if (bestand == nullptr) {
        std::fprintf(stderr, "%s wurde nicht geladen\n", dokument.c_str());
        return 1;
    }
    double const laden = Sekunden(anfang);

    auto phase = Uhr::now();
    Version const& eigene = bestand->GibVersion();
    Version* nachbar = eigene.GibNachfolgerversion();
    if (nachbar == nullptr)
        nachbar = eigene.GibVorlaeuferversion();
    Datenbestand* dort = Datenbestand::Erzeuge(nachbar);
    Datenbestand* zurueck = Datenbestand::Erzeuge(&eigene);
    Datenbestand::Migriere(bestand, nachbar, dort);
    double const hin = Sekunden(phase);
    phase = Uhr::now();
    Datenbestand::Migriere(dort, &eigene, zurueck);
    double const her = Sekunden(phase);
    phase = Uhr::now();
    uint64_t summe = Falte(Falte(Falte(17, bestand), dort), zurueck);
    double const zaehlen = Sekunden(phase);
    phase = Uhr::now();
    bool const gueltig = bestand->IstGueltig(true, false);
    double const pruefen = Sekunden(phase);
    summe = summe * 2 + (gueltig ? 1 : 0);
    uint64_t const datei = VerdilBench::Objektdatei();
    double trefferquote = 0;
    unsigned rahmen = 0;
    PasIdentifiziererZugriff::GibStatistik(trefferquote, rahmen);
    phase = Uhr::now();
    unsigned const objekte = bestand->GibAnzahl();
    dort->Vernichte();
    zurueck->Vernichte();
    bestand->Vernichte();
    nachbar->Vernichte();
    double const vernichten = Sekunden(phase);

    char zeile[512];
    std::snprintf(zeile, sizeof zeile,
                  "objekte=%u pool=%u laden_s=%.3f hin_s=%.3f her_s=%.3f zaehlen_s=%.3f pruefen_s=%.3f "
                  "vernichten_s=%.3f gesamt_s=%.3f objektdatei_mb=%.1f rahmen=%u treffer=%.4f summe=%llu "
                  "spitze_mib=%.1f",
                  objekte, GibSeitenpoolgrenze(), laden, hin, her, zaehlen, pruefen, vernichten, Sekunden(anfang),
                  static_cast<double>(datei) / 1e6, rahmen, trefferquote, static_cast<unsigned long long>(summe),
                  VerdilBench::SpitzeMiB());
    return VerdilBench::GibZeileAus(zeile, argc > 3 ? argv[3] : nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
        return VerdilBench::Aufruf(kAufruf);
    return VerdilBench::Fuehre(kAufruf, [&] { return Lauf(argc, argv); });
}

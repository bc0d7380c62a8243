// The merge benchmark's tool: two loads of the same document, the second
// merged into the first, one run per process with a chosen pool of the page
// store, so that the merge at a small pool can be set beside the same merge
// held in memory (VereinigungsvergleichBench):
//   verdil_vereinigungslauf netz|punkte|beispiel <anzahl> <seiten> [ergebnis]
//   verdil_vereinigungslauf <dokument> <seiten> [ergebnis]
// "netz" is the shipped 2.019 sample copied <anzahl> times, each copy with
// identifiers of its own (12 objects a copy): every copy's road carries the
// same catalogue id and its section the same key, so that the merge fuses all
// roads and all sections of both loads into one each and turns every relation
// that named the others. "punkte" and "beispiel" are the loading benchmarks'
// documents of <anzahl> members (LadenDokument.h). The pool is a number of
// pages (0 unbounded), set before the loads. The figures go as one line of
// "name=value" pairs to the file ergebnis (else to standard output): the
// seconds of the loads and of the merge, the objects swapped out during the
// merge, the process's peak resident memory, the object file's size and the
// part of it that no record takes, and a check sum of the merged dataset (its
// objects with their values), which must not depend on the pool. With
// VERDIL_VEREINIGUNG_ZEILEN naming a file, the lines behind the check sum go
// there, for looking into a difference. The kernel's messages are dropped.

#include "Datenbestand.h"
#include "DateiEingabe.h"
#include "Fachobjekt.h"
#include "Aufruf.h"
#include "LadenDokument.h"
#include "Objektdatei.h"
#include "Seitenpool.h"
#include "Spitzenspeicher.h"
#include "XMLEingabeKonverter.h"
#include "fuzz/Stumm.h"
#include "paging/PasVerweis.h"
#include "support/Bestandsabzug.h"
#include "support/Dokumentvervielfachung.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

using namespace Verdil;

namespace {

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point anfang)
{
    return std::chrono::duration<double>(Uhr::now() - anfang).count();
}

// The copies of the shipped sample, written once into the bench folder.
std::string NetzDokument(int kopien)
{
    std::string const datei = (std::filesystem::path(VerdilBench::Ablage()) /
                               ("verdil-bench-vereinigung-netz-" + std::to_string(kopien) + ".xml"))
                                  .string();
    if (std::filesystem::exists(datei))
        return datei;
    std::ifstream muster(VERDIL_BEISPIELNETZ, std::ios::binary);
    std::ostringstream text;
    text << muster.rdbuf();
    // Under a name of its own first: another tool may be writing the same one.
    std::string const neu = datei + ".neu." + std::to_string(::getpid());
    std::ofstream(neu, std::ios::binary) << VerdilTest::Vervielfacht(text.str(), kopien);
    std::filesystem::rename(neu, datei);
    return datei;
}

Datenbestand* Lade(std::string const& dokument)
{
    DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(dokument));
    XMLEingabeKonverter* leser = XMLEingabeKonverter::Erzeuge(eingabe);
    leser->ValidiereSchema(false);
    Datenbestand* bestand = leser->Lade(nullptr, nullptr);
    leser->Vernichte();
    eingabe->Vernichte();
    return bestand;
}

// The merged dataset's lines (objects with their values, the identifiers the
// load numbers reduced to their type, sorted), folded.
uint64_t Summe(Datenbestand const* bestand)
{
    char const* datei = std::getenv("VERDIL_VEREINIGUNG_ZEILEN");
    std::ofstream zeilen;
    if (datei != nullptr && *datei != '\0')
        zeilen.open(datei, std::ios::binary);
    uint64_t summe = 17;
    for (std::string const& zeile : VerdilTest::BestandsabzugOhneNummern(bestand)) {
        summe = summe * 1000003 + std::hash<std::string>()(zeile);
        if (zeilen.is_open())
            zeilen << zeile << '\n';
    }
    return summe * 1000003 + bestand->GibAnzahl();
}

constexpr char kAufruf[] = "  verdil_vereinigungslauf netz|punkte|beispiel <anzahl> <seiten> [ergebnis]\n"
                           "  verdil_vereinigungslauf <dokument> <seiten> [ergebnis]\n";

int Lauf(int argc, char** argv, std::string dokument, int pool, int anzahl)
{
    if (dokument == "netz")
        dokument = NetzDokument(anzahl);
    else if (dokument == "punkte")
        dokument = VerdilBench::LadenDokument(anzahl);
    else if (dokument == "beispiel")
        dokument = VerdilBench::BeispielDokument(anzahl);
    VerdilFuzz::Stummschalten();
    SetzeSeitenpoolgrenze(static_cast<unsigned>(std::strtoul(argv[pool], nullptr, 10)));

    auto const anfang = Uhr::now();
    Datenbestand* hier = Lade(dokument);
    Datenbestand* dort = Lade(dokument);
    if (hier == nullptr || dort == nullptr) {
        std::fprintf(stderr, "%s wurde nicht geladen\n", dokument.c_str());
        return 1;
    }
    unsigned const geladen = hier->GibAnzahl();
    double const laden = Sekunden(anfang);
    auto phase = Uhr::now();
    uint64_t const vorher = GibPasAuslagerungen();
    hier->Vereinige(dort);
    double const vereinigen = Sekunden(phase);
    uint64_t const auslagerungen = GibPasAuslagerungen() - vorher;
    uint64_t frei = 0;
    uint64_t const datei = VerdilBench::Objektdatei(&frei);
    phase = Uhr::now();
    uint64_t const summe = Summe(hier);
    double const zaehlen = Sekunden(phase);
    unsigned const objekte = hier->GibAnzahl();
    dort->Vernichte();
    hier->Vernichte();

    char zeile[640];
    std::snprintf(
        zeile, sizeof zeile,
        "geladen=%u objekte=%u pool=%u laden_s=%.3f vereinigen_s=%.3f zaehlen_s=%.3f gesamt_s=%.3f "
        "auslagerungen=%llu objektdatei_mb=%.1f objektdatei_frei_mb=%.1f summe=%llu spitze_mib=%.1f",
        geladen, objekte, GibSeitenpoolgrenze(), laden, vereinigen, zaehlen, Sekunden(anfang),
        static_cast<unsigned long long>(auslagerungen), static_cast<double>(datei) / 1e6,
        static_cast<double>(frei) / 1e6, static_cast<unsigned long long>(summe), VerdilBench::SpitzeMiB());
    return VerdilBench::GibZeileAus(zeile, argc > pool + 1 ? argv[pool + 1] : nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    std::string const dokument = argc > 1 ? argv[1] : "";
    bool const erzeugt = dokument == "netz" || dokument == "punkte" || dokument == "beispiel";
    int const pool = erzeugt ? 3 : 2;
    int anzahl = 0;
    if (argc < pool + 1 || argc > pool + 2 || (erzeugt && !VerdilBench::Anzahl(argv[2], anzahl)))
        return VerdilBench::Aufruf(kAufruf);
    return VerdilBench::Fuehre(kAufruf, [&] { return Lauf(argc, argv, dokument, pool, anzahl); });
}

// The document benchmark's tool: one job on one document per process, so that
// its time and its peak memory are those of a whole process, to be set beside
// Xerces-C's SAX2Count and ogr2ogr on the same file (DokumentvergleichBench):
//   verdil_dokumentlauf erzeuge punkte|beispiel <mitglieder>
//       writes the document (LadenDokument.h) unless it is there and prints its
//       path and that of its copy for GDAL
//   verdil_dokumentlauf laden <dokument> <threads> [ergebnis]
//   verdil_dokumentlauf xml <dokument> <ziel> [ergebnis]   load, write XML
//   verdil_dokumentlauf cte <dokument> <ziel> [ergebnis]   load, write CTE
//   verdil_dokumentlauf ctelesen <cte> [ergebnis]          read CTE
// The loads before a write run with threads off. The figures go as one line of
// "name=value" pairs to the file ergebnis (else to standard output): objects,
// the seconds of each step as the process sees them, and the process's own
// peak resident memory (VmHWM, which a spawner's accounting may not give).
// VERDIL_BENCH_THREADFAKTOR sets the thread factor of the loads with threads
// (the identifier scan's pool; the configuration's otherwise).
// The kernel's messages are dropped: a load of a large document makes many.

#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "LadenDokument.h"
#include "Objekthalter.h"
#include "Spitzenspeicher.h"
#include "Umgebung.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "fuzz/Stumm.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Verdil;

namespace {

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point anfang)
{
    return std::chrono::duration<double>(Uhr::now() - anfang).count();
}

Objekthalter<Datenbestand> LadeXml(char const* dokument, unsigned threads, double& sekunden)
{
    Umgebung::m_nNumThreads = threads;
    if (char const* faktor = std::getenv("VERDIL_BENCH_THREADFAKTOR"))
        Umgebung::m_nThreadFaktor = static_cast<unsigned>(std::max(0, std::atoi(faktor)));
    auto const anfang = Uhr::now();
    Objekthalter<Datenbestand> bestand;
    {
        Objekthalter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(dokument)));
        Objekthalter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        bestand.reset(leser->Lade(nullptr, nullptr));
    }
    sekunden = Sekunden(anfang);
    return bestand;
}

int Erzeuge(char const* art, int mitglieder)
{
    std::string dokument;
    if (std::strcmp(art, "punkte") == 0)
        dokument = VerdilBench::LadenDokument(mitglieder);
    else if (std::strcmp(art, "beispiel") == 0)
        dokument = VerdilBench::BeispielDokument(mitglieder);
    else
        return 2;
    std::printf("%s\n%s\n", dokument.c_str(), VerdilBench::OgrFassung(dokument).c_str());
    return 0;
}

int Lauf(int argc, char** argv, std::string& zeile)
{
    std::string const auftrag = argv[1];
    char buffer[256];
    if (auftrag == "laden" && argc >= 4) {
        double laden = 0;
        Objekthalter<Datenbestand> bestand =
            LadeXml(argv[2], static_cast<unsigned>(std::atoi(argv[3])), laden);
        std::snprintf(buffer, sizeof buffer, "objekte=%u laden_s=%.4f", bestand->GibAnzahl(), laden);
    } else if ((auftrag == "xml" || auftrag == "cte") && argc >= 4) {
        double laden = 0;
        Objekthalter<Datenbestand> bestand = LadeXml(argv[2], 0, laden);
        auto const anfang = Uhr::now();
        {
            Objekthalter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(argv[3])));
            if (auftrag == "xml") {
                Objekthalter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->Entlade(bestand.get());
            } else {
                Objekthalter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->Entlade(bestand.get());
            }
        }
        std::snprintf(buffer, sizeof buffer, "objekte=%u laden_s=%.4f schreiben_s=%.4f", bestand->GibAnzahl(), laden,
                      Sekunden(anfang));
    } else if (auftrag == "ctelesen" && argc >= 3) {
        auto const anfang = Uhr::now();
        Objekthalter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(argv[2])));
        Objekthalter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
        Objekthalter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        double const lesen = Sekunden(anfang);
        std::snprintf(buffer, sizeof buffer, "objekte=%u lesen_s=%.4f", bestand->GibAnzahl(), lesen);
    } else {
        return 2;
    }
    zeile = buffer;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "erzeuge") == 0)
        return Erzeuge(argv[2], std::atoi(argv[3]));
    if (argc < 3) {
        std::fprintf(stderr, "verdil_dokumentlauf erzeuge|laden|xml|cte|ctelesen ...\n");
        return 2;
    }
    VerdilFuzz::Stummschalten();
    std::string zeile;
    int const rc = Lauf(argc, argv, zeile);
    if (rc != 0) {
        std::fprintf(stderr, "verdil_dokumentlauf: unknown job or arguments missing\n");
        return rc;
    }
    char spitze[64];
    std::snprintf(spitze, sizeof spitze, " spitze_mib=%.1f", VerdilBench::SpitzeMiB());
    zeile += spitze;
    // The file argument follows the job's own ones.
    int const ergebnis = std::strcmp(argv[1], "laden") == 0 || std::strcmp(argv[1], "xml") == 0 ||
                                 std::strcmp(argv[1], "cte") == 0
                             ? 4
                             : 3;
    std::FILE* aus = argc > ergebnis ? std::fopen(argv[ergebnis], "w") : stdout;
    if (aus == nullptr)
        return 1;
    std::fprintf(aus, "%s\n", zeile.c_str());
    return aus == stdout || std::fclose(aus) == 0 ? 0 : 1;
}

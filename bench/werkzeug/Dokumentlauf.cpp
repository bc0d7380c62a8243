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
#include "Aufruf.h"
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
    std::string const dokument = std::strcmp(art, "punkte") == 0 ? VerdilBench::LadenDokument(mitglieder)
                                                                 : VerdilBench::BeispielDokument(mitglieder);
    std::printf("%s\n%s\n", dokument.c_str(), VerdilBench::OgrFassung(dokument).c_str());
    return 0;
}

int Lauf(char** argv, std::string& zeile)
{
    std::string const auftrag = argv[1];
    char buffer[256];
    if (auftrag == "laden") {
        double laden = 0;
        Objekthalter<Datenbestand> bestand =
            LadeXml(argv[2], static_cast<unsigned>(std::atoi(argv[3])), laden);
        std::snprintf(buffer, sizeof buffer, "objekte=%u laden_s=%.4f", bestand->GibAnzahl(), laden);
    } else if (auftrag == "xml" || auftrag == "cte") {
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
    } else {
        auto const anfang = Uhr::now();
        Objekthalter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(argv[2])));
        Objekthalter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
        Objekthalter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        double const lesen = Sekunden(anfang);
        std::snprintf(buffer, sizeof buffer, "objekte=%u lesen_s=%.4f", bestand->GibAnzahl(), lesen);
    }
    zeile = buffer;
    return 0;
}

} // namespace

// True when the job and the number of its arguments fit (the file for the
// figures is optional).
bool IstAufruf(int argc, char** argv)
{
    std::string const auftrag = argc > 1 ? argv[1] : "";
    int zahl = 0;
    if (auftrag == "erzeuge")
        return argc == 4 && (std::strcmp(argv[2], "punkte") == 0 || std::strcmp(argv[2], "beispiel") == 0) &&
            VerdilBench::Anzahl(argv[3], zahl);
    if (auftrag == "laden")
        return (argc == 4 || argc == 5) &&
            (std::strcmp(argv[3], "0") == 0 || VerdilBench::Anzahl(argv[3], zahl));
    if (auftrag == "xml" || auftrag == "cte")
        return argc == 4 || argc == 5;
    return auftrag == "ctelesen" && (argc == 3 || argc == 4);
}

constexpr char kAufruf[] = "  verdil_dokumentlauf erzeuge punkte|beispiel <mitglieder>\n"
                           "  verdil_dokumentlauf laden <dokument> <threads> [ergebnis]\n"
                           "  verdil_dokumentlauf xml|cte <dokument> <ziel> [ergebnis]\n"
                           "  verdil_dokumentlauf ctelesen <cte> [ergebnis]\n";

int main(int argc, char** argv)
{
    if (!IstAufruf(argc, argv))
        return VerdilBench::Aufruf(kAufruf);
    return VerdilBench::Fuehre(kAufruf, [&] {
        if (std::strcmp(argv[1], "erzeuge") == 0)
            return Erzeuge(argv[2], std::atoi(argv[3]));
        VerdilFuzz::Stummschalten();
        std::string zeile;
        int const rc = Lauf(argv, zeile);
        if (rc != 0)
            return rc;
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
    });
}

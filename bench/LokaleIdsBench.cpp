// The identifier scan of the XML reader's second pass over a document of
// 100,000 members (sample type Wertetest_Ziel of version 2.019, each with its
// gml:id), side by side with the plain SAX2 parse of the same file by Xerces-C
// with an empty handler, the yardstick. The scan makes one empty object per
// member and enters it under its identifier: on the loading thread, or by the
// creation tasks of a pool of four threads, one task per run of hits. Untimed,
// the objects then go into a dataset, which frees them with itself.
//
//   verdil_bench --benchmark_filter='LokaleIds'
//
// Counters: objects made, peak_MiB (the rise of the process's peak resident
// memory during the scan).

#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GmlBeispiel.h"
#include "Protokollant.h"
#include "Spitzenspeicher.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "support/XMLEingabeKonverterZugriff.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Verdil;

constexpr int kMitglieder = 100000;

std::string const& Scandatei()
{
    static std::string const pfad = [] {
        std::string p = (std::filesystem::temp_directory_path() / "verdil-lokaleids-2019.xml").string();
        if (std::filesystem::exists(p))
            return p;
        std::ofstream aus(p + ".neu");
        aus << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FeatureCollection "
               "xmlns=\"http://schema.example.org/2019/viakat\" xmlns:gml=\"http://www.opengis.net/gml/3.2\" "
               "gml:id=\"FC_1\">\n<VIAKATMetaDaten><schema_identifiers>VIAKAT 2.019</schema_identifiers>"
               "</VIAKATMetaDaten>\n";
        for (int i = 0; i < kMitglieder; ++i)
            aus << "<gml:featureMember><Wertetest_Ziel gml:id=\"z" << i << "\"><t>Ziel " << i
                << "</t></Wertetest_Ziel></gml:featureMember>\n";
        aus << "</FeatureCollection>\n";
        aus.close();
        std::filesystem::rename(p + ".neu", p);
        return p;
    }();
    return pfad;
}

void SetzeDurchsatz(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(Scandatei())));
}

// Takes the reader's messages, so that a run reports nothing.
class Schlucker : public Protokollant {
public:
    void Melde(int, Text const&, eMeldTyp) override {}
    Text GibKlassenname() const override { return Text("Schlucker"); }
};

void LokaleIds_XercesSax2(benchmark::State& state)
{
    VerdilBench::Toolkit toolkit;
    for (auto _ : state)
        VerdilBench::XercesSax2Lauf(Scandatei());
    SetzeDurchsatz(state);
}
BENCHMARK(LokaleIds_XercesSax2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void LokaleIds_Scan(benchmark::State& state)
{
    int const faeden = static_cast<int>(state.range(0));
    Protokollant* vorher = Umgebung::Registriere(new Schlucker, pt_meldungen);
    unsigned const numThreads = Umgebung::m_nNumThreads, maxThreads = Umgebung::m_nMaxThreads,
                   faktor = Umgebung::m_nThreadFaktor;
    Umgebung::m_nNumThreads = static_cast<unsigned>(faeden);
    Umgebung::m_nMaxThreads = std::max(maxThreads, 4u);
    Umgebung::m_nThreadFaktor = 1;
    DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(Scandatei()));
    double spitze = 0;
    unsigned objekte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        XMLEingabeKonverter* leser = XMLEingabeKonverter::Erzeuge(eingabe);
        XMLEingabeKonverterZugriff::Vorbereite(*leser, faeden != 0);
        double const vorher = VerdilBench::RssMiB();
        VerdilBench::SetzeSpitzeZurueck();
        state.ResumeTiming();
        if (!XMLEingabeKonverterZugriff::Scan(*leser))
            state.SkipWithError("Scan abgebrochen");
        state.PauseTiming();
        spitze = std::max(spitze, VerdilBench::SpitzeMiB() - vorher);
        objekte = XMLEingabeKonverterZugriff::Objekte(*leser);
        // The objects go into a dataset, as the filling pass puts them, and
        // leave with it.
        Datenbestand* bestand = XMLEingabeKonverterZugriff::Einsammeln(*leser, "z", kMitglieder);
        leser->Vernichte();
        bestand->Vernichte();
        state.ResumeTiming();
    }
    eingabe->Vernichte();
    Umgebung::m_nNumThreads = numThreads;
    Umgebung::m_nMaxThreads = maxThreads;
    Umgebung::m_nThreadFaktor = faktor;
    Umgebung::Registriere(vorher, pt_meldungen);
    state.counters["Objekte"] = objekte;
    state.counters["peak_MiB"] = spitze;
    SetzeDurchsatz(state);
}
BENCHMARK(LokaleIds_Scan)->Arg(0)->Arg(4)->ArgName("threads")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

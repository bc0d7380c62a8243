// Members of a large document read into domain objects through the XML
// adapter, side by side with the plain SAX2 parse of the same file by Xerces-C
// with an empty handler, the yardstick. The document (written once into the
// temporary directory) holds 100,000 members of the sample type Wertetest of
// version 1.015 with eight plain property elements each.
//
//   verdil_bench --benchmark_filter='Mitglieder'
//
// Counters: members read, and peak_MiB, the process's peak resident memory
// since the benchmark began.

#include "Datenbestand.h"
#include "Objekthalter.h"
#include "Protokollant.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "xml/DOMNode.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include "GmlBeispiel.h"
#include "Spitzenspeicher.h"
#include "support/XMLAdapterZugriff.h"

#include <benchmark/benchmark.h>


#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace Verdil;

constexpr int kMitglieder = 100000;

std::string const& Mitgliederdatei()
{
    static std::string const pfad = [] {
        std::string p = (std::filesystem::temp_directory_path() / "verdil-mitglieder-1015.xml").string();
        if (std::filesystem::exists(p))
            return p;
        std::ofstream aus(p + ".neu");
        aus << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<VIAKATObjektmenge "
               "xmlns=\"http://schema.example.org/1015/viakat\">\n";
        for (int i = 0; i < kMitglieder; ++i)
            aus << "<viakatObjekt><Wertetest id=\"W" << i << "\"><Ganz100>" << i % 100 << "</Ganz100><Reell>"
                << (i % 997) * 0.5 << "</Reell><Einfach>" << i % 13 << ".25</Einfach><Wahr>" << i % 2
                << "</Wahr><Tag>2003-05-" << 10 + i % 18 << "</Tag><Pflicht>Mitglied " << i
                << "</Pflicht><Menge>" << i % 7 << "</Menge><Liste>" << i % 11
                << ".5</Liste></Wertetest></viakatObjekt>\n";
        aus << "</VIAKATObjektmenge>\n";
        aus.close();
        std::filesystem::rename(p + ".neu", p);
        return p;
    }();
    return pfad;
}

using VerdilBench::SetzeSpitzeZurueck;
using VerdilBench::SpitzeMiB;

void SetzeDurchsatz(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(Mitgliederdatei())));
}

class Schlucker : public Protokollant {
public:
    Text GibKlassenname() const override { return Text("Schlucker"); }
    void Melde(int, Text const&, eMeldTyp) override {}
};

void XercesSax2_Mitgliederdatei(benchmark::State& state)
{
    XercesXML::initializeSystem(XercesXML::kLocalCodePage);
    std::string const& pfad = Mitgliederdatei();
    SetzeSpitzeZurueck();
    for (auto _ : state)
        VerdilBench::XercesSax2Lauf(pfad);
    state.counters["peak_MiB"] = SpitzeMiB();
    SetzeDurchsatz(state);
    XercesXML::terminateSystem();
}
BENCHMARK(XercesSax2_Mitgliederdatei)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each member found by the SAX reader, built as a node and read into a new
// object of a dataset, as the reader's passes do.
void XMLAdapter_Mitglieder(benchmark::State& state)
{
    std::string const& pfad = Mitgliederdatei();
    Protokollant* vorher = Umgebung::Registriere(new Schlucker, pt_meldungen);
    Objekthalter<Version> version(Version::Erzeuge(1, 15, 0));
    XMLAdapter* adapter = XMLAdapterZugriff::Erzeuge();
    XMLAdapterZugriff::SetzeVersion(*adapter, *version);
    Liste<Text> keine;
    adapter->NamespaceSetzen(ns_viakat, true, keine, static_cast<char const*>(nullptr));
    Datenbestand* bestand = Datenbestand::Erzeuge(version.get());
    XMLAdapterZugriff::SetzeBestand(*adapter, bestand);
    SetzeSpitzeZurueck();
    long anzahl = 0;
    for (auto _ : state) {
        XMLAdapter::Statistik statistik;
        XercesXML::SAXReader leser(pfad, false);
        anzahl = 0;
        for (XercesXML::DOMNode knoten = leser.getOneNode("viakatObjekt", 0); knoten.isValid();
             knoten = leser.getOneNode()) {
            XercesXML::DOMNode mitglied = knoten.getNodeName() == "viakatObjekt" ? knoten
                                                                                 : knoten.getFirstElementChild();
            XercesXML::DOMNode objekt = mitglied.getFirstElementChild();
            if (XMLAdapterZugriff::Mitglied(*adapter, objekt, bestand, &statistik, nullptr, false) != nullptr)
                ++anzahl;
        }
        state.PauseTiming();
        state.counters["peak_MiB"] = SpitzeMiB();
        bestand->Leere();
        state.ResumeTiming();
    }
    state.counters["Mitglieder"] = double(anzahl);
    SetzeDurchsatz(state);
    bestand->Vernichte();
    adapter->Vernichte();
    Umgebung::Registriere(vorher, pt_meldungen);
}
BENCHMARK(XMLAdapter_Mitglieder)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

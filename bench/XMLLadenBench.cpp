// Loading a large 2.x document of the sample catalogue (100,000 members, each
// a Wertetest with values and a reference to a target object written later in
// the document) through XMLEingabeKonverter::Lade, threads off and four
// threads, side by side with the plain SAX2 parse of the same file by
// Xerces-C with an empty handler, the yardstick. Each benchmark also reports
// the peak resident memory of one load run in a child process of its own.
//
//   verdil_bench --benchmark_filter='XMLLaden|XercesSax2_Dokument'

#include "Datenbestand.h"
#include "DateiEingabe.h"
#include "fuzz/Stumm.h"
#include "GmlBeispiel.h"
#include "Spitzenspeicher.h"
#include "Umgebung.h"
#include "XMLEingabeKonverter.h"
#include "xml/XercesXML.h"

#include <benchmark/benchmark.h>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kMitglieder = 100000;

// The document, written once into the temporary directory.
std::string const& Dokument()
{
    static std::string const pfad = [] {
        std::string const datei = (std::filesystem::temp_directory_path() / "verdil-bench-laden-2019.xml").string();
        if (std::filesystem::exists(datei))
            return datei;
        std::ofstream aus(datei, std::ios::binary);
        aus << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<FeatureCollection xmlns=\"http://schema.example.org/2.019\" "
               "xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "gml:id=\"FC_1\">\n<VIAKATMetaDaten><schema_identifiers>VIAKAT 2.019</schema_identifiers>"
               "<relRep>einseitig</relRep></VIAKATMetaDaten>\n";
        for (int i = 0; i < kMitglieder; ++i) {
            if (i % 2 == 0) {
                aus << "<gml:featureMember><Wertetest gml:id=\"w" << i << "\"><Ganz100>" << (i % 100)
                    << "</Ganz100><Reell>" << (i % 1000) << ".25</Reell><Pflicht>Wert " << i
                    << "</Pflicht><Text_laenge>abc" << (i % 97) << "</Text_laenge><r xlink:href=\"#z" << (i + 1)
                    << "\"/></Wertetest></gml:featureMember>\n";
            } else {
                aus << "<gml:featureMember><Wertetest_Ziel gml:id=\"z" << i << "\"><t>Ziel " << i
                    << "</t></Wertetest_Ziel></gml:featureMember>\n";
            }
        }
        aus << "</FeatureCollection>\n";
        return datei;
    }();
    return pfad;
}

void Durchsatz(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(Dokument())));
}

void XercesSax2Parse()
{
    std::unique_ptr<XERCES_CPP_NAMESPACE::SAX2XMLReader> leser(XERCES_CPP_NAMESPACE::XMLReaderFactory::createXMLReader());
    XERCES_CPP_NAMESPACE::DefaultHandler handler;
    leser->setContentHandler(&handler);
    leser->setErrorHandler(&handler);
    std::u16string const name = XercesXML::transcodeToXMLCh(Dokument());
    leser->parse(XERCES_CPP_NAMESPACE::LocalFileInputSource(name.c_str()));
}

void XercesSax2_Dokument(benchmark::State& state)
{
    XercesXML::initializeSystem(XercesXML::kLocalCodePage);
    Dokument();
    state.counters["SpitzeMB"] = VerdilBench::SpitzeImKind(XercesSax2Parse);
    for (auto _ : state)
        XercesSax2Parse();
    Durchsatz(state);
    XercesXML::terminateSystem();
}
BENCHMARK(XercesSax2_Dokument)->Unit(benchmark::kMillisecond)->Iterations(3);

unsigned LadeDokument(unsigned threads)
{
    Verdil::Umgebung::m_nNumThreads = threads;
    return VerdilBench::LadeXml(Dokument());
}

void XMLLaden(benchmark::State& state)
{
    VerdilFuzz::Stummschalten();
    Dokument();
    unsigned const vorher = Verdil::Umgebung::m_nNumThreads;
    unsigned const threads = static_cast<unsigned>(state.range(0));
    state.counters["SpitzeMB"] = VerdilBench::SpitzeImKind([threads] { LadeDokument(threads); });
    unsigned anzahl = 0;
    for (auto _ : state)
        anzahl = LadeDokument(threads);
    state.counters["Objekte"] = anzahl;
    Durchsatz(state);
    Verdil::Umgebung::m_nNumThreads = vorher;
}
BENCHMARK(XMLLaden)->Arg(0)->Arg(4)->ArgName("threads")->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// A SAX scan of a ~90 MB GML file through the SAX reader, side by side with the
// plain SAX2 parse of the same file by Xerces-C with an empty handler, the
// yardstick. The file (a feature collection of many members with gml:pos and
// gml:posList coordinates and attributes) is written once into the temporary
// directory and kept there for later runs.
//
//   verdil_bench --benchmark_filter='SaxLeser|XercesSax2'
//
// The reader's variants: the scan alone (a search that never hits, so every
// token passes the handler), the name of every member (mode 6, each one dropped
// again), and every member built as a node (mode 1, as the XML reader reads its
// objects).

#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include <benchmark/benchmark.h>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr std::uintmax_t kZielgroesse = 90u << 20;

void SchreibeGml(std::string const& pfad)
{
    std::string const vorlaeufig = pfad + ".neu";
    std::ofstream aus(vorlaeufig, std::ios::binary);
    aus << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gml:FeatureCollection xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:vk=\"urn:viakat:2.0\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" gml:id=\"fc\">\n";
    char zahl[64];
    std::uintmax_t geschrieben = 0;
    for (long n = 0; geschrieben < kZielgroesse; ++n) {
        std::string m;
        m += " <gml:featureMember>\n  <vk:Strassenelement gml:id=\"se" + std::to_string(n) + "\">\n";
        m += "   <vk:bezeichnung>Stra\xC3\x9F" "enelement " + std::to_string(n) + "</vk:bezeichnung>\n";
        std::snprintf(zahl, sizeof zahl, "%.3f", 100.0 + double(n % 997) * 1.25);
        m += "   <vk:laenge uom=\"m\">" + std::string(zahl) + "</vk:laenge>\n";
        m += "   <vk:geometrie><gml:LineString gml:id=\"l" + std::to_string(n) +
             "\" srsName=\"urn:ogc:def:crs:EPSG::25832\"><gml:posList srsDimension=\"3\">";
        for (int p = 0; p < 12; ++p) {
            std::snprintf(zahl, sizeof zahl, "%s%.3f %.3f %.2f", p ? " " : "", 500000.0 + double(n % 10000) + p * 1.5,
                          5700000.0 + double(n % 7000) + p * 0.75, 100.0 + p * 0.01);
            m += zahl;
        }
        m += "</gml:posList></gml:LineString></vk:geometrie>\n";
        std::snprintf(zahl, sizeof zahl, "%.3f %.3f", 500000.0 + double(n % 10000), 5700000.0 + double(n % 7000));
        m += "   <vk:anfang><gml:Point gml:id=\"p" + std::to_string(n) +
             "\" srsName=\"urn:ogc:def:crs:EPSG::25832\"><gml:pos>" + zahl + "</gml:pos></gml:Point></vk:anfang>\n";
        m += "   <vk:gehoert_zu xlink:href=\"#se" + std::to_string(n / 2) + "\"/>\n";
        m += "   <vk:gueltig_von>2024-01-01</vk:gueltig_von>\n  </vk:Strassenelement>\n </gml:featureMember>\n";
        aus << m;
        geschrieben += m.size();
    }
    aus << "</gml:FeatureCollection>\n";
    aus.close();
    std::filesystem::rename(vorlaeufig, pfad);
}

// The file, written on first use; a later run finds it in place.
std::string const& GmlDatei()
{
    static std::string const pfad = [] {
        std::string p = (std::filesystem::temp_directory_path() / "verdil-bench-sax-90mb.gml").string();
        std::error_code fehler;
        std::uintmax_t const groesse = std::filesystem::file_size(p, fehler);
        if (fehler || groesse < kZielgroesse)
            SchreibeGml(p);
        return p;
    }();
    return pfad;
}

struct Toolkit {
    Toolkit() { XercesXML::initializeSystem(XercesXML::kLocalCodePage); }
    ~Toolkit() { XercesXML::terminateSystem(); }
};

void SetzeDurchsatz(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(std::filesystem::file_size(GmlDatei())));
}

void XercesSax2_Leer(benchmark::State& state)
{
    Toolkit toolkit;
    std::string const& pfad = GmlDatei();
    for (auto _ : state) {
        std::unique_ptr<XERCES_CPP_NAMESPACE::SAX2XMLReader> leser(
            XERCES_CPP_NAMESPACE::XMLReaderFactory::createXMLReader());
        XERCES_CPP_NAMESPACE::DefaultHandler handler;
        leser->setContentHandler(&handler);
        leser->setErrorHandler(&handler);
        std::u16string const name = XercesXML::transcodeToXMLCh(pfad);
        leser->parse(XERCES_CPP_NAMESPACE::LocalFileInputSource(name.c_str()));
    }
    SetzeDurchsatz(state);
}
BENCHMARK(XercesSax2_Leer)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick of building nodes: the DOM parser of Xerces-C builds the whole
// document.
void XercesDom_Ganz(benchmark::State& state)
{
    Toolkit toolkit;
    std::u16string const name = XercesXML::transcodeToXMLCh(GmlDatei());
    for (auto _ : state) {
        XERCES_CPP_NAMESPACE::XercesDOMParser parser;
        parser.setDoNamespaces(true);
        parser.parse(XERCES_CPP_NAMESPACE::LocalFileInputSource(name.c_str()));
        benchmark::DoNotOptimize(parser.getDocument());
    }
    SetzeDurchsatz(state);
}
BENCHMARK(XercesDom_Ganz)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scan alone: the search never hits, every token passes the handler.
void SaxLeser_Scan(benchmark::State& state)
{
    Toolkit toolkit;
    for (auto _ : state) {
        XercesXML::SAXReader leser(GmlDatei(), state.range(0) != 0);
        benchmark::DoNotOptimize(leser.getOneNode("fehlt", 0).isValid());
    }
    SetzeDurchsatz(state);
}
BENCHMARK(SaxLeser_Scan)->Arg(0)->Arg(1)->ArgName("gzip")->Unit(benchmark::kMillisecond)->Iterations(3);

// Every member found and dropped again, as the registration of identifiers does.
void SaxLeser_Mitglieder(benchmark::State& state)
{
    Toolkit toolkit;
    std::set<std::string> const namen{"Strassenelement"};
    for (auto _ : state) {
        XercesXML::SAXReader leser(GmlDatei(), true);
        long anzahl = 0;
        for (std::string name = leser.getNextElementName(namen, 0, std::set<int>{2}); !name.empty();
             name = leser.getNextElementName()) {
            leser.rejectCurrentNode();
            ++anzahl;
        }
        state.counters["Mitglieder"] = double(anzahl);
    }
    SetzeDurchsatz(state);
}
BENCHMARK(SaxLeser_Mitglieder)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every member built as a node, as the XML reader reads its objects.
void SaxLeser_Knoten(benchmark::State& state)
{
    Toolkit toolkit;
    for (auto _ : state) {
        XercesXML::SAXReader leser(GmlDatei(), true);
        long anzahl = 0;
        for (XercesXML::DOMNode knoten = leser.getOneNode("Strassenelement", 0); knoten.isValid();
             knoten = leser.getOneNode())
            ++anzahl;
        state.counters["Mitglieder"] = double(anzahl);
    }
    SetzeDurchsatz(state);
}
BENCHMARK(SaxLeser_Knoten)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

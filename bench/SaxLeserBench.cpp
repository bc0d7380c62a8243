// A SAX scan of a ~90 MB GML file (GmlBeispiel.h) through the SAX reader, side
// by side with the plain SAX2 parse of the same file by Xerces-C with an empty
// handler, the yardstick.
//
//   verdil_bench --benchmark_filter='SaxLeser|XercesSax2'
//
// The reader's variants: the scan alone (a search that never hits, so every
// token passes the handler), the name of every member (mode 6, each one dropped
// again), and every member built as a node (mode 1, as the XML reader reads its
// objects).

#include "GmlBeispiel.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include <benchmark/benchmark.h>


#include <memory>
#include <set>
#include <string>

namespace {

using VerdilBench::GmlDatei;
using VerdilBench::SetzeDurchsatz;
using VerdilBench::Toolkit;

void XercesSax2_Leer(benchmark::State& state)
{
    Toolkit toolkit;
    for (auto _ : state)
        VerdilBench::XercesSax2Lauf(GmlDatei());
    SetzeDurchsatz(state);
}
BENCHMARK(XercesSax2_Leer)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// A DOM parse of a ~90 MB GML file (GmlBeispiel.h) by the toolkit's parser, side
// by side with Xerces-C's own XercesDOMParser on the same file, the yardstick.
// Both build the whole document and free it again. Peak memory is read from
// outside, one benchmark per process:
//
//   /usr/bin/time -v verdil_bench --benchmark_filter=XercesDom_Ganz
//   /usr/bin/time -v verdil_bench --benchmark_filter=DomParser_Ganz

#include "GmlBeispiel.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"
#include "xml/XercesXML.h"

#include <benchmark/benchmark.h>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <string>

namespace {

using VerdilBench::GmlDatei;
using VerdilBench::SetzeDurchsatz;
using VerdilBench::Toolkit;

// The yardstick: the DOM parser of Xerces-C with namespaces.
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

// The toolkit's parser as the XML reader uses it for a file without a grammar:
// validation only where a grammar is found, the file read through zlib (plain
// bytes pass unchanged), every reference guarded.
void DomParser_Ganz(benchmark::State& state)
{
    Toolkit toolkit;
    for (auto _ : state) {
        XercesXML::Parser parser(true, false);
        XercesXML::DOMNode const dokument = parser.parse(GmlDatei());
        benchmark::DoNotOptimize(dokument.isValid());
    }
    SetzeDurchsatz(state);
}
BENCHMARK(DomParser_Ganz)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

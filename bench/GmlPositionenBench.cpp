// Reading a posList of 100,000 positions in three dimensions: the XML adapter
// (compact positions with the systems of the srsName) side by side with the XML
// toolkit's own coordinate reading into plain doubles, the yardstick.
//
//   verdil_bench --benchmark_filter='GmlPositionen'

#include "Koordinate.h"
#include "Umgebung.h"
#include "XMLAdapter.h"
#include "support/UmgebungZugriff.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"
#include "xml/XercesXML.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The longest triple, for p = 99999, takes 30 characters with its leading blank, well within the
// 80 of the buffer in Dokument.
constexpr int kPositionen = 100000;

std::string Dokument()
{
    std::string xml =
        "<gml:LineString xmlns:gml=\"http://www.opengis.net/gml\"><gml:posList srsDimension=\"3\">";
    char zahl[80];
    for (int p = 0; p < kPositionen; ++p) {
        // The blank goes before every triple but the first, so the list neither starts nor ends
        // with one. For p = 1 the text is " 500001.500 5700000.750 100.01"; the height repeats
        // every 100 positions.
        std::snprintf(zahl, sizeof zahl, "%s%.3f %.3f %.2f", p ? " " : "", 500000.0 + p * 1.5,
                      5700000.0 + p * 0.75, 100.0 + (p % 100) * 0.01);
        xml += zahl;
    }
    return xml + "</gml:posList></gml:LineString>";
}

// Setting the compact geometry on lasts beyond the constructor, and nothing in this benchmark
// turns it off again.
struct Vorlage {
    Vorlage() : adapter(Verdil::XMLAdapterZugriff::Erzeuge())
    {
        Verdil::UmgebungZugriff::SpeichereKompakteGeometrie(true);
        XercesXML::Parser parser(true, false);
        dokument = parser.parseString(Dokument(), "bench.xml");
        liste = dokument.getFirstElementChild().getFirstElementChild();
    }
    Verdil::XMLAdapter* adapter;
    XercesXML::DOMNode dokument;
    XercesXML::DOMNode liste;
};

// Built on the first call, which both benchmarks make before their loop, so neither generating nor
// parsing the document is timed.
Vorlage& GibVorlage()
{
    static Vorlage vorlage;
    return vorlage;
}

void GmlPositionen_Adapter(benchmark::State& state)
{
    Vorlage& v = GibVorlage();
    for (auto _ : state) {
        std::vector<Verdil::VerdilObjekt*> aus;
        aus.reserve(kPositionen);
        Verdil::Text srs("urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH");
        Verdil::XMLAdapterZugriff::Liste(*v.adapter, aus, v.liste, srs, true);
        benchmark::DoNotOptimize(aus.data());
        // Destroying the objects is part of the timed work, since a caller of the adapter has to
        // pay for it too.
        for (Verdil::VerdilObjekt* o : aus)
            o->Vernichte();
    }
    state.SetItemsProcessed(state.iterations() * kPositionen);
}
BENCHMARK(GmlPositionen_Adapter)->Unit(benchmark::kMillisecond);

void GmlPositionen_Toolkit(benchmark::State& state)
{
    Vorlage& v = GibVorlage();
    for (auto _ : state) {
        std::vector<double> aus;
        // The coordinates are asked of the LineString, the parent of the posList, with 3 as the
        // dimension. The vector starts without reserved room, unlike the adapter's.
        v.liste.getParentNode().getCoordinates(3, aus);
        benchmark::DoNotOptimize(aus.data());
    }
    state.SetItemsProcessed(state.iterations() * kPositionen);
}
BENCHMARK(GmlPositionen_Toolkit)->Unit(benchmark::kMillisecond);

} // namespace

// Reading the geometry of a large GML file into the objects of the geometry
// schema (version 1.014, positions as direct_position objects): the file is
// parsed and every feature's geometry (line strings, polygons with a hole,
// points) goes through the geometry dispatch into a new dataset. One pass per
// run, so that a whole-process comparison with a GML converter reading the
// same file (ogr2ogr to GeoJSON) measures the same work. The file is written
// once into the temporary directory:
//
//   verdil_bench --benchmark_filter='GmlGeometrie_Datei'
//   ogr2ogr -f GeoJSON /vsistdout/ "${TMPDIR:-/tmp}/verdil_gml_geometrie_30000.gml"

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "support/UmgebungZugriff.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Features in the file; VERDIL_GML_MERKMALE changes it (each count has a file
// of its own).
int Merkmale()
{
    char const* wert = std::getenv("VERDIL_GML_MERKMALE");
    // atoi gives 0 for text that is not a number, so such a value falls back to 30,000 just as
    // zero, a negative number or an unset variable does.
    int const n = wert != nullptr ? std::atoi(wert) : 0;
    return n > 0 ? n : 30000;
}

std::string const& Datei()
{
    // Runs once per process; later calls return the stored path without looking at the disk again.
    static std::string const pfad = [] {
        // An empty TMPDIR counts as unset, since it would otherwise put the file in the root
        // directory.
        char const* tmp = std::getenv("TMPDIR");
        std::string p = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
            "/verdil_gml_geometrie_" + std::to_string(Merkmale()) + ".gml";
        // Existence is the only test: the file gets this name by the rename below, after it has
        // been written and closed. A change to the generated content therefore needs a new file
        // name, or old files stay in use.
        if (std::filesystem::exists(p))
            return p;
        std::string const neu = p + ".neu";
        std::ofstream aus(neu, std::ios::binary);
        aus << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<ogr:FeatureCollection xmlns:ogr=\"http://ogr.maptools.org/\" "
               "xmlns:gml=\"http://www.opengis.net/gml\">\n";
        char zahl[64];
        for (int n = 0, ende = Merkmale(); n < ende; ++n) {
            // Features sit on a grid 10 units apart with 1,000 to a row; n / 1000 is integer
            // division on purpose. For n = 2345, x is 3503450 and y is 5500020.
            double const x = 3500000.0 + (n % 1000) * 10.0, y = 5500000.0 + (n / 1000) * 10.0;
            std::string m = " <gml:featureMember>\n  <ogr:objekt fid=\"o" + std::to_string(n) + "\">\n";
            m += "   <ogr:geometryProperty>";
            // The three kinds take turns, so the default 30,000 features give 10,000 of each.
            switch (n % 3) {
            case 0:
                m += "<gml:LineString srsName=\"EPSG:31467\"><gml:posList srsDimension=\"2\">";
                // Twenty vertices in a zigzag: y alternates between 0 and 0.25 while x advances by
                // 0.5. The last lies at x + 9.5, so the line stays within its grid cell.
                for (int p = 0; p < 20; ++p) {
                    std::snprintf(zahl, sizeof zahl, "%s%.3f %.3f", p ? " " : "", x + p * 0.5,
                                  y + (p % 2) * 0.25);
                    m += zahl;
                }
                m += "</gml:posList></gml:LineString>";
                break;
            case 1: {
                // Builds a square ring of side d. Sides below 5 are shifted by 2 in both
                // directions, so ring(8) covers 0 to 8 and ring(2) covers 2 to 4, which puts the
                // hole inside the outer ring.
                auto ring = [&](double d) {
                    std::string r = "<gml:LinearRing><gml:posList srsDimension=\"2\">";
                    // The fifth corner repeats the first because a GML linear ring has to be
                    // closed.
                    double const ecken[][2] = {{0, 0}, {d, 0}, {d, d}, {0, d}, {0, 0}};
                    for (int p = 0; p < 5; ++p) {
                        std::snprintf(zahl, sizeof zahl, "%s%.3f %.3f", p ? " " : "",
                                      x + ecken[p][0] + (d < 5 ? 2 : 0), y + ecken[p][1] + (d < 5 ? 2 : 0));
                        r += zahl;
                    }
                    return r + "</gml:posList></gml:LinearRing>";
                };
                m += "<gml:Polygon srsName=\"EPSG:31467\"><gml:exterior>" + ring(8) +
                    "</gml:exterior><gml:interior>" + ring(2) + "</gml:interior></gml:Polygon>";
                break;
            }
            default:
                std::snprintf(zahl, sizeof zahl, "%.3f %.3f", x, y);
                m += "<gml:Point srsName=\"EPSG:31467\"><gml:pos>" + std::string(zahl) +
                    "</gml:pos></gml:Point>";
                break;
            }
            m += "</ogr:geometryProperty>\n  </ogr:objekt>\n </gml:featureMember>\n";
            aus << m;
        }
        aus << "</ogr:FeatureCollection>\n";
        aus.close();
        std::filesystem::rename(neu, p);
        return p;
    }();
    return pfad;
}

void GmlGeometrie_Datei(benchmark::State& state)
{
    Verdil::UmgebungZugriff::SpeichereKompakteGeometrie(false);
    // Fetched before the loop so that generating the file, when it is needed, stays out of the
    // measured time.
    std::string const& datei = Datei();
    Verdil::Version* version = Verdil::Version::Erzeuge(1, 14, 0);
    Verdil::XMLAdapter* adapter = Verdil::XMLAdapterZugriff::Erzeuge();
    Verdil::XMLAdapterZugriff::SetzeVersion(*adapter, *version);
    Verdil::XMLAdapterZugriff::Praefixe(*adapter);
    Verdil::XMLAdapterZugriff::Modus(*adapter, 2);
    // This array and eigenschaften share one index: 0 for lines, 1 for areas, 2 for points. A new
    // kind of geometry needs an entry at the same place in both and a branch where art is chosen.
    Verdil::Objektart const* arten[] = {
        Verdil::Objektart::Gib(Verdil::Text("allgemeines_Linienobjekt"), version),
        Verdil::Objektart::Gib(Verdil::Text("allgemeines_Flaechenobjekt"), version),
        Verdil::Objektart::Gib(Verdil::Text("allgemeines_Punktobjekt"), version),
    };
    Verdil::Text const eigenschaften[] = {Verdil::Text("viakat:dargestellt_von_Linie"),
                                          Verdil::Text("viakat:dargestellt_von_Flaeche"),
                                          Verdil::Text("viakat:dargestellt_von_Punkt")};
    for (auto _ : state) {
        Verdil::Datenbestand* bestand = Verdil::Datenbestand::Erzeuge(version);
        // The parser is created inside the loop, so building the document tree is part of the
        // measured time along with the conversion.
        XercesXML::Parser parser(true, false);
        XercesXML::DOMNode const dokument = parser.parse(datei);
        long objekte = 0;
        // The first step leads from the document to the collection, the second to its first
        // member; the walk ends when no further sibling element exists and the node is no longer
        // valid.
        for (XercesXML::DOMNode m = dokument.getFirstElementChild().getFirstElementChild(); m.isValid();
             m = m.getNextElementSibling()) {
            // Three steps down: from the member to the feature, to its geometry property, to the
            // geometry element. This relies on the layout written by Datei(), where each of these
            // is the first child element.
            XercesXML::DOMNode const geometrie =
                m.getFirstElementChild().getFirstElementChild().getFirstElementChild();
            std::string const name = geometrie.getNodeName();
            // Names are compared without the gml prefix. Whatever is neither a line string nor a
            // polygon is taken for a point, which holds for the three kinds the generator writes.
            int const art = name == "LineString" ? 0 : name == "Polygon" ? 1 : 2;
            // The owner is created in the dataset first, because the geometry dispatch attaches
            // its result to an existing object through the property named for that kind.
            Verdil::Fachobjekt* eigner = bestand->FuegeHinzu(arten[art]);
            Verdil::XMLAdapterZugriff::Gml(*adapter, eigner, eigenschaften[art], geometrie);
            ++objekte;
        }
        // The counter shows what the dataset itself reports, so it has to be read before the
        // dataset is destroyed; objekte counts only the features walked.
        state.counters["Objekte"] = static_cast<double>(bestand->GibAnzahl());
        benchmark::DoNotOptimize(objekte);
        bestand->Vernichte();
    }
    // Adapter and version serve all passes and are released after the loop, the adapter first
    // because it was given the version.
    adapter->Vernichte();
    version->Vernichte();
}
// One pass per run: the whole-process comparison times exactly one reading.
BENCHMARK(GmlGeometrie_Datei)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

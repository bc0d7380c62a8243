#pragma once
// The large GML file the XML benchmarks read: a feature collection of ~90 MB with
// many members, gml:pos and gml:posList coordinates and attributes. It is written
// once into the temporary directory and kept there for later runs.

#include <benchmark/benchmark.h>

#include <string>

namespace VerdilBench {

// The file's path; written on first use.
std::string const& GmlDatei();

// The file's bytes per iteration as the benchmark's throughput.
void SetzeDurchsatz(benchmark::State& state);

// The yardstick of the XML benchmarks: Xerces-C's plain SAX2 parse of the file
// with an empty handler.
void XercesSax2Lauf(std::string const& pfad);

// One load of the file by XMLEingabeKonverter::Lade, without schema validation,
// under the environment's thread settings; the number of objects it gave.
unsigned LadeXml(std::string const& pfad);

// The XML toolkit started (local code page) for one benchmark.
struct Toolkit {
    Toolkit();
    ~Toolkit();
};

} // namespace VerdilBench

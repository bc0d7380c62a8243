// The CTE tokenizer over a generated file of about 50 MB, beside a plain peer
// on the same file in the same run: a block-wise read that counts the lines
// beginning with "#" (the records). The tokenizer cuts every record's skeleton
// and attribute text and every attribute with nibble. Writing the file measures
// the record building blocks.
//
// The file is kept in $TMPDIR (or /tmp) as verdil-cte-bench.cte and made again
// only when it is missing, so that processes timed from outside (/usr/bin/time
// -v) spend their time on reading:
//   verdil_bench --benchmark_filter=CteTokenizer_Datei
//   verdil_bench --benchmark_filter=CteZeilenscan_Datei

#include "CteScan.h"
#include "DateiEingabe.h"
#include "Text.h"
#include "io/CTEFormat.h"
#include "io/CTETokenizer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

using namespace Verdil;

namespace {

constexpr unsigned kSaetze = 250000;

// One record of a road object: texts with escapes, numbers, a date, a list, a
// reference and a binary value, wrapped at 120 characters.
void Baue(CTEFormat::Satz& satz, unsigned nummer)
{
    satz.Beginne(nummer, Text("STRASSENABSCHNITT"));
    auto wert = [&](auto baue) {
        satz.BeginneAttribut(false);
        baue(satz.Puffer());
        satz.WertAusPuffer();
        satz.SchliesseAttribut();
    };
    wert([&](std::string& p) { CTEFormat::addStringL(p, Text(("DEBY" + std::to_string(nummer)).c_str())); });
    wert([&](std::string& p) {
        CTEFormat::addStringL(p,
                              Text("Hauptstra\xDF"
                                   "e in M\xFCnchen, Abschnitt 'Nord'"));
    });
    wert([&](std::string& p) { CTEFormat::addInteger(p, nummer * 7); });
    wert([&](std::string& p) { CTEFormat::addReal(p, nummer * 0.125 + 3456789.123, 9); });
    wert([&](std::string& p) { CTEFormat::addBool(p, nummer % 2 == 0); });
    wert([&](std::string& p) { p += "'01.02.2020'"; });
    satz.BeginneAttribut(true);
    for (unsigned i = 0; i < 6; ++i) {
        CTEFormat::addReal(satz.Puffer(), nummer + i * 10.5, 3);
        satz.WertAusPuffer();
    }
    satz.SchliesseAttribut();
    wert([&](std::string& p) { p += '#' + std::to_string(nummer + 1); });
    satz.BeginneAttribut(false);
    satz.Leer("$/*Bemerkung fehlt*/");
    satz.SchliesseAttribut();
    wert([&](std::string& p) {
        unsigned char const bytes[] = {0x00, 0x1F, 0xAB, 0xCD, 0xEF, 0x42};
        CTEFormat::addBinary(p, bytes, sizeof bytes);
    });
}

std::string Pfad()
{
    char const* tmp = std::getenv("TMPDIR");
    return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/verdil-cte-bench.cte";
}

std::string const& Datei()
{
    static std::string const pfad = [] {
        std::string const p = Pfad();
        if (std::filesystem::exists(p))
            return p;
        std::string const teil = p + ".teil";
        FILE* f = std::fopen(teil.c_str(), "w");
        std::fputs("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((),'1');\nENDSEC;\nDATA;\n", f);
        CTEFormat::Satz satz(120);
        for (unsigned i = 1; i <= kSaetze; ++i) {
            Baue(satz, i);
            Text const zeile = satz.Ende();
            std::fputs(zeile.c_str(), f);
            std::fputc('\n', f);
        }
        std::fputs("ENDSEC;\nEND-ISO-10303-21;\n", f);
        std::fclose(f);
        std::filesystem::rename(teil, p);
        return p;
    }();
    return pfad;
}

void CteTokenizer_Datei(benchmark::State& state)
{
    std::string const& pfad = Datei();
    auto const groesse = std::filesystem::file_size(pfad);
    unsigned long saetze = 0, attribute = 0;
    for (auto _ : state)
        saetze = VerdilBench::TokenizerScan(pfad, &attribute);
    if (saetze != kSaetze)
        state.SkipWithError("Satzanzahl falsch");
    state.counters["Saetze"] = static_cast<double>(saetze);
    state.counters["Attribute"] = static_cast<double>(attribute);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * groesse));
}
BENCHMARK(CteTokenizer_Datei)->Unit(benchmark::kMillisecond);

// The peer: the same file read in blocks, counting lines that begin with "#".
void CteZeilenscan_Datei(benchmark::State& state)
{
    std::string const& pfad = Datei();
    auto const groesse = std::filesystem::file_size(pfad);
    unsigned long saetze = 0;
    for (auto _ : state)
        saetze = VerdilBench::Zeilenscan(pfad);
    if (saetze != kSaetze)
        state.SkipWithError("Satzanzahl falsch");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * groesse));
}
BENCHMARK(CteZeilenscan_Datei)->Unit(benchmark::kMillisecond);

// The writer's side: building and wrapping the records in memory.
void CteSatz_Schreiben(benchmark::State& state)
{
    CTEFormat::Satz satz(120);
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (unsigned i = 1; i <= 10000; ++i) {
            Baue(satz, i);
            Text const zeile = satz.Ende();
            bytes += zeile.size() + 1;
            benchmark::DoNotOptimize(zeile.c_str());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(CteSatz_Schreiben)->Unit(benchmark::kMillisecond);

} // namespace

// Text against std::string on the same data: construction, copy, comparison,
// search, replacement and comparison ignoring case. Each pair of benchmarks
// differs only in the string type.

#include "Text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <strings.h>

using Verdil::Text;

namespace {

// A short name (fits the standard string's inline buffer) and a longer path.
char const* const kKurz = "Haltestelle";
// Sixty characters, too long for the inline buffer of the common standard libraries, so a
// std::string of it allocates on the heap.
char const* const kLang = "Strassennetz/Abschnitt/Station/Haltestelle/Bahnsteigkante/Nr";

// The benchmark argument picks the text: 0 gives the short name, any other value the path. A
// benchmark that calls this must be registered with an Arg, because range(0) reads the first one.
char const* Daten(benchmark::State const& state)
{
    return state.range(0) == 0 ? kKurz : kLang;
}

void BM_Bau_Text(benchmark::State& state)
{
    char const* s = Daten(state);
    for (auto _ : state) {
        // The text lives for one pass only, so its destruction is timed along with its
        // construction.
        Text t(s);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Bau_Text)->Arg(0)->Arg(1);

void BM_Bau_StdString(benchmark::State& state)
{
    char const* s = Daten(state);
    for (auto _ : state) {
        std::string t(s);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Bau_StdString)->Arg(0)->Arg(1);

void BM_Kopie_Text(benchmark::State& state)
{
    // Built before the loop, so that only the copy and its destruction are timed.
    Text const quelle(Daten(state));
    for (auto _ : state) {
        Text t(quelle);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Kopie_Text)->Arg(0)->Arg(1);

void BM_Kopie_StdString(benchmark::State& state)
{
    std::string const quelle(Daten(state));
    for (auto _ : state) {
        std::string t(quelle);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Kopie_StdString)->Arg(0)->Arg(1);

void BM_Gleich_Text(benchmark::State& state)
{
    Text const a(Daten(state));
    // Built from the characters again instead of copied from a. The contents are equal, so no
    // differing character can end the comparison early.
    Text const b(Daten(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_Gleich_Text)->Arg(0)->Arg(1);

void BM_Gleich_StdString(benchmark::State& state)
{
    std::string const a(Daten(state));
    std::string const b(Daten(state));
    for (auto _ : state) {
        // Marks a as used on every pass, which hinders the compiler from working out the
        // comparison once and reusing the result.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_Gleich_StdString)->Arg(0)->Arg(1);

void BM_Kleiner_Text(benchmark::State& state)
{
    Text const a(Daten(state));
    Text b(Daten(state));
    // With the extra character a is a proper prefix of b, so the order shows only after all 11 or
    // 60 characters of a.
    b += Text("x");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a < b);
    }
}
BENCHMARK(BM_Kleiner_Text)->Arg(0)->Arg(1);

void BM_Kleiner_StdString(benchmark::State& state)
{
    std::string const a(Daten(state));
    std::string const b = a + "x";
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a < b);
    }
}
BENCHMARK(BM_Kleiner_StdString)->Arg(0)->Arg(1);

void BM_Compare_Text(benchmark::State& state)
{
    Text const a(Daten(state));
    // Against the short name the difference lies in the last character: ten are equal, then 'e'
    // stands before 'f'. Against the path the first characters, 'S' and 'H', already differ, so
    // argument 1 times an early exit.
    Text const b("Haltestellf");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.compare(b));
    }
}
BENCHMARK(BM_Compare_Text)->Arg(0)->Arg(1);

void BM_Compare_StdString(benchmark::State& state)
{
    std::string const a(Daten(state));
    std::string const b("Haltestellf");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.compare(b));
    }
}
BENCHMARK(BM_Compare_StdString)->Arg(0)->Arg(1);

void BM_Find_Text(benchmark::State& state)
{
    Text const a(Daten(state));
    // Occurs once in either text, at index 5 of the short name and at index 36 of the path.
    Text const nadel("stelle");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.find(nadel));
    }
}
BENCHMARK(BM_Find_Text)->Arg(0)->Arg(1);

void BM_Find_StdString(benchmark::State& state)
{
    std::string const a(Daten(state));
    std::string const nadel("stelle");
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.find(nadel));
    }
}
BENCHMARK(BM_Find_StdString)->Arg(0)->Arg(1);

// The standard-string counterpart of Text::replace: every occurrence, left to right.
std::string ErsetzeAlle(std::string const& s, std::string const& such, std::string const& ersatz)
{
    std::string ergebnis;
    std::size_t pos = 0;
    // Each search starts behind the last hit, so hits never overlap and inserted text is not
    // searched again: "aaa" with "aa" replaced by "b" becomes "ba". The search text must not be
    // empty, since pos would then stop advancing.
    for (std::size_t treffer; (treffer = s.find(such, pos)) != std::string::npos;
         pos = treffer + such.size()) {
        ergebnis.append(s, pos, treffer - pos);
        ergebnis.append(ersatz);
    }
    // Adds what follows the last hit, or the whole text when there was none. In "Haltestelle" the
    // hits for "e" are at 4, 7 and 10, so pos ends at 11, the length, and append adds nothing.
    ergebnis.append(s, pos, std::string::npos);
    return ergebnis;
}

void BM_Replace_Text(benchmark::State& state)
{
    Text const a(Daten(state));
    Text const such("e");
    Text const ersatz("E");
    for (auto _ : state) {
        // The source stays as it is, so every pass replaces the same three hits in the short name
        // or seven in the path.
        Text r = a.replace(such, ersatz);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Replace_Text)->Arg(0)->Arg(1);

void BM_Replace_StdString(benchmark::State& state)
{
    std::string const a(Daten(state));
    std::string const such("e");
    std::string const ersatz("E");
    for (auto _ : state) {
        std::string r = ErsetzeAlle(a, such, ersatz);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Replace_StdString)->Arg(0)->Arg(1);

void BM_Stricmp_Text(benchmark::State& state)
{
    Text const a(Daten(state));
    // Differs from a in case alone, so the comparison has to go through to the end. The conversion
    // to upper case stays outside the timing.
    Text const b(Text(Daten(state)).upper());
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(a.stricmp(b));
    }
}
BENCHMARK(BM_Stricmp_Text)->Arg(0)->Arg(1);

void BM_Stricmp_StdString(benchmark::State& state)
{
    std::string const a(Daten(state));
    std::string b(a);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : b)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(strcasecmp(a.c_str(), b.c_str()));
    }
}
BENCHMARK(BM_Stricmp_StdString)->Arg(0)->Arg(1);

// A narrow text searched with a wide one pays one conversion; later calls find the
// argument already narrow.
void BM_Find_Text_BreitesArgument(benchmark::State& state)
{
    Text const a(Daten(state));
    for (auto _ : state) {
        // Made anew on every pass, since a needle kept across passes would be converted only once.
        // The time therefore includes building the wide string and the text.
        Text const nadel(std::wstring(L"stelle"));
        benchmark::DoNotOptimize(a.find(nadel));
    }
}
BENCHMARK(BM_Find_Text_BreitesArgument)->Arg(0)->Arg(1);

} // namespace

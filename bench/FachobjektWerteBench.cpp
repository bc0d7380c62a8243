// A million property values set on domain objects and read back by name,
// against the same on a std::unordered_map<std::string, std::variant<...>> per
// object: 250,000 objects with four values each (integer, double, text, truth
// value). The objects and the maps are made before the clock runs; the heap
// bytes the values add are counted per value.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "support/KatalogPruefer.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

using namespace Verdil;

namespace {

constexpr int kObjekte = 250000;
constexpr int kWerteJeObjekt = 4;

// Adds the bytes of ordinary heap blocks to those of blocks mapped on their own, since large
// allocations appear only in the second figure. Callers use the difference of two readings, so
// what was already on the heap cancels out.
std::size_t Heapbelegung()
{
    struct mallinfo2 const info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::string Name(int i)
{
    char puffer[24];
    // The longest name made here, "Wert 249999", needs 12 bytes with its terminator; snprintf
    // would cut a longer one at the buffer's end.
    std::snprintf(puffer, sizeof puffer, "Wert %d", i);
    return puffer;
}

void Fachobjekt_MillionWerte(benchmark::State& state)
{
    KatalogPruefer katalog;
    Objektart* art = katalog.ErzeugeArt(
        Text("Messwert"),
        {{"Ganz", typ_integer}, {"Reell", typ_double}, {"Name", typ_string}, {"Wahr", typ_boolean}});
    // The lookup names are built once, before the loop, so the timed passes do not pay for making
    // them. They must match the names given to the type above.
    Text const ganz("Ganz"), reell("Reell"), name("Name"), wahr("Wahr");
    // A host keeps one value per element type and refills it for each write.
    AnyType* wert = AnyType::Erzeuge();
    std::vector<Fachobjekt*> objekte;
    // Reserving up front keeps the growth of the pointer vector out of the heap readings. The
    // clear() at the end of a pass keeps this capacity for the next one.
    objekte.reserve(kObjekte);
    double bytes = 0;
    double bytesObjekt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::size_t const leer = Heapbelegung();
        for (int i = 0; i < kObjekte; ++i)
            objekte.push_back(FachobjektZugriff::Erzeuge(art));
        std::size_t const vorher = Heapbelegung();
        // The bare objects are charged here, and vorher then becomes the base for the values, so
        // no object's own bytes count towards BytesJeWert.
        bytesObjekt = static_cast<double>(vorher - leer) / kObjekte;
        state.ResumeTiming();
        for (int i = 0; i < kObjekte; ++i) {
            Fachobjekt* f = objekte[i];
            // The type passed to each Setze follows the property's declared type. For i = 3 the
            // object receives 3, 1.5, "Wert 3" and false.
            wert->Setze<int>(i);
            f->Setze(ganz, wert);
            wert->Setze<double>(i * 0.5);
            f->Setze(reell, wert);
            wert->Setze<Text>(Text(Name(i).c_str()));
            f->Setze(name, wert);
            wert->Setze<bool>(i % 2 == 0);
            f->Setze(wahr, wert);
        }
        state.PauseTiming();
        // The divisor is 250,000 * 4 = 1,000,000 values. The reading is taken with the clock
        // stopped and before the read pass begins.
        bytes = static_cast<double>(Heapbelegung() - vorher) / (kObjekte * kWerteJeObjekt);
        state.ResumeTiming();
        std::size_t summe = 0;
        for (Fachobjekt const* f : objekte) {
            summe += static_cast<std::size_t>(f->Gib(ganz)->Gib<int>());
            summe += static_cast<std::size_t>(f->Gib(reell)->Gib<double>());
            summe += f->Gib(name)->Gib<Text>().size();
            summe += f->Gib(wahr)->Gib<bool>() ? 1 : 0;
        }
        benchmark::DoNotOptimize(summe);
        state.PauseTiming();
        // The vector holds plain pointers, so the objects have to be destroyed before clear()
        // drops them.
        for (Fachobjekt* f : objekte)
            f->Vernichte();
        objekte.clear();
        state.ResumeTiming();
    }
    wert->Vernichte();
    state.counters["BytesJeWert"] = bytes;
    state.counters["BytesJeObjektOhneWerte"] = bytesObjekt;
    // One item is a value written and read back, so three passes make 3,000,000 items.
    state.SetItemsProcessed(state.iterations() * kObjekte * kWerteJeObjekt);
}
BENCHMARK(Fachobjekt_MillionWerte)->Unit(benchmark::kMillisecond)->Iterations(3);

using Variante = std::variant<std::monostate, int, double, bool, unsigned long long, std::string>;
using Wertetabelle = std::unordered_map<std::string, Variante>;

void Wertetabelle_MillionWerte(benchmark::State& state)
{
    std::string const ganz("Ganz"), reell("Reell"), name("Name"), wahr("Wahr");
    std::vector<Wertetabelle> objekte;
    double bytes = 0;
    double bytesObjekt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::size_t const leer = Heapbelegung();
        // The empty maps lie inside the vector's storage, so this allocation is what bytesObjekt
        // measures here.
        objekte.resize(kObjekte);
        std::size_t const vorher = Heapbelegung();
        bytesObjekt = static_cast<double>(vorher - leer) / kObjekte;
        state.ResumeTiming();
        for (int i = 0; i < kObjekte; ++i) {
            Wertetabelle& f = objekte[i];
            // operator[] first inserts the key with an empty variant (std::monostate), and the
            // assignment then gives it its type.
            f[ganz] = i;
            f[reell] = i * 0.5;
            f[name] = Name(i);
            f[wahr] = i % 2 == 0;
        }
        state.PauseTiming();
        bytes = static_cast<double>(Heapbelegung() - vorher) / (kObjekte * kWerteJeObjekt);
        state.ResumeTiming();
        std::size_t summe = 0;
        for (Wertetabelle const& f : objekte) {
            // at() throws on a missing key and std::get on another type, so a wrong entry ends the
            // run instead of entering the sum.
            summe += static_cast<std::size_t>(std::get<int>(f.at(ganz)));
            summe += static_cast<std::size_t>(std::get<double>(f.at(reell)));
            summe += std::get<std::string>(f.at(name)).size();
            summe += std::get<bool>(f.at(wahr)) ? 1 : 0;
        }
        benchmark::DoNotOptimize(summe);
        state.PauseTiming();
        objekte.clear();
        // clear() alone keeps the vector's storage; the next pass would then find it already in
        // leer and report too few bytes per object.
        objekte.shrink_to_fit();
        state.ResumeTiming();
    }
    state.counters["BytesJeWert"] = bytes;
    state.counters["BytesJeObjektOhneWerte"] = bytesObjekt;
    state.SetItemsProcessed(state.iterations() * kObjekte * kWerteJeObjekt);
}
BENCHMARK(Wertetabelle_MillionWerte)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

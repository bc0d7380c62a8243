// What one domain object costs: N road points of the sample catalogue (2.019),
// each with an identifier, seven values (two dates, four numbers, a text) and
// two relations (a set to its section, whose inverse the section keeps, and a
// single one to the point before), made in a dataset, read back and destroyed;
// beside the floor, a std::vector of records holding the same values in
// std::variant, std::string and std::vector.
//
// Counters: CPU seconds of each phase, heap bytes per point (malloc's figure
// before and after the making, sections included), resident bytes per point
// (which also see stores mapped on their own), the process's peak. The
// floor sizes each record's value vector once, as the objects do. Run one
// per process and measure the peak with /usr/bin/time -v:
//   verdil_bench --benchmark_filter=Fussabdruck_Fachobjekte
//   verdil_bench --benchmark_filter=Fussabdruck_Boden

#include "AnyType.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Text.h"
#include "Version.h"

#include "Spitzenspeicher.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using namespace Verdil;

namespace {

constexpr long kPunkteJeAbschnitt = 100;

double Cpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Heap in use, mapped blocks included.
double Heap()
{
    struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

void Berichte(benchmark::State& state, long anzahl, double machen, double lesen, double ende, double heap,
              double rss)
{
    double const laeufe = static_cast<double>(state.iterations());
    state.counters["machen_cpu_s"] = machen / laeufe;
    state.counters["lesen_cpu_s"] = lesen / laeufe;
    state.counters["vernichten_cpu_s"] = ende / laeufe;
    state.counters["bytes_je_objekt"] = heap / static_cast<double>(anzahl);
    // Resident memory counts what malloc's figure leaves out: stores mapped on
    // their own (huge pages).
    state.counters["rss_bytes_je_objekt"] = rss / static_cast<double>(anzahl);
    state.counters["spitze_MiB"] = VerdilBench::SpitzeMiB();
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// What was read must not be optimised away, and every relation must be there.
void Pruefe(benchmark::State& state, double summe, unsigned long laenge, unsigned long bezuege, long anzahl)
{
    benchmark::DoNotOptimize(summe);
    benchmark::DoNotOptimize(laenge);
    if (bezuege != static_cast<unsigned long>(2 * anzahl - 1))
        state.SkipWithError("Bezuege falsch");
}

std::string Nummer(char const* vorsatz, long i)
{
    return vorsatz + std::to_string(i);
}

void Fussabdruck_Fachobjekte(benchmark::State& state)
{
    long const anzahl = state.range(0);
    std::unique_ptr<Version> version(Version::Erzeuge(2, 19, 0));
    Objektart const* punktart = Objektart::Gib(Text("Strassenpunkt"), version.get());
    Objektart const* abschnittart = Objektart::Gib(Text("Abschnitt"), version.get());
    Text const vonName("gueltig_von"), bisName("gueltig_bis"), stationName("Station"),
        achseName("Abstand_zur_Bestandsachse"), kanteName("Abstand_zur_Fahrbahnoberkante"),
        kmName("Kilometrierung"), blockName("Blocknummer"), abschnittName("auf_Abschnitt_oder_Ast"),
        vorgaengerName("hat_Vorgaenger_hist_Objekt");
    Text const zahlNamen[] = {stationName, achseName, kanteName, kmName};

    double machen = 0, lesen = 0, ende = 0, heap = 0, rss = 0;
    for (auto _ : state) {
        double const heapVorher = Heap();
        double const rssVorher = VerdilBench::RssMiB();
        double start = Cpu();
        Datenbestand* bestand = Datenbestand::Erzeuge(version.get());
        AnyType* von = AnyType::Erzeuge<Datum>(Datum::Gib(2020, 1, 1));
        AnyType* bis = AnyType::Erzeuge<Datum>(Datum::Gib(2030, 12, 31));
        AnyType* zahl = AnyType::Erzeuge<double>(0.0);
        AnyType* block = AnyType::Erzeuge<Text>(Text());
        AnyType* bezug = AnyType::Erzeuge();
        Fachobjekt* abschnitt = nullptr;
        Fachobjekt* voriger = nullptr;
        for (long i = 0; i < anzahl; ++i) {
            if (i % kPunkteJeAbschnitt == 0) {
                abschnitt = bestand->FuegeHinzu(abschnittart);
                FixMe halt(abschnitt);
                abschnitt->SetzeObjektId(Text(Nummer("DEBYAB", i).c_str()));
            }
            Fachobjekt* o = bestand->FuegeHinzu(punktart);
            FixMe halt(o);
            o->SetzeObjektId(Text(Nummer("DEBYSP", i).c_str()));
            o->Setze(vonName, von);
            o->Setze(bisName, bis);
            for (unsigned k = 0; k < 4; ++k) {
                zahl->Setze<double>(static_cast<double>(i) + 0.25 * k);
                o->Setze(zahlNamen[k], zahl);
            }
            block->Setze<Text>(Text(Nummer("B", i % 1000).c_str()));
            o->Setze(blockName, block);
            bezug->Setze<Fachobjekt*>(abschnitt);
            o->FuegeHinzu(abschnittName, bezug);
            if (voriger) {
                bezug->Setze<Fachobjekt*>(voriger);
                o->Setze(vorgaengerName, bezug);
            }
            voriger = o;
        }
        for (AnyType* w : {von, bis, zahl, block, bezug})
            w->Vernichte();
        machen += Cpu() - start;
        heap = Heap() - heapVorher;
        rss = (VerdilBench::RssMiB() - rssVorher) * 1024 * 1024;

        start = Cpu();
        double summe = 0;
        unsigned long laenge = 0, bezuege = 0;
        Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektart() != punktart)
                continue;
            FixMe halt(o);
            laenge += o->GibObjektId().size();
            summe += static_cast<double>(o->Gib(vonName)->Gib<Datum>().Jahr());
            summe += static_cast<double>(o->Gib(bisName)->Gib<Datum>().Jahr());
            for (Text const& name : zahlNamen)
                summe += o->Gib(name)->Gib<double>();
            laenge += o->Gib(blockName)->Gib<Text>().size();
            bezuege += o->Gib(abschnittName)->GibAnzahl();
            bezuege += o->Gib(vorgaengerName)->GibAnzahl();
        }
        e->Vernichte();
        Pruefe(state, summe, laenge, bezuege, anzahl);
        lesen += Cpu() - start;

        start = Cpu();
        bestand->Vernichte();
        ende += Cpu() - start;
    }
    Berichte(state, anzahl, machen, lesen, ende, heap, rss);
}
BENCHMARK(Fussabdruck_Fachobjekte)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor: the same values in plain standard containers, each value under the
// index of its property as the objects hold them.
struct Datumswert {
    int jahr, monat, tag;
};
using Wert = std::variant<std::monostate, double, std::string, Datumswert, uint64_t, std::vector<uint64_t>>;
struct Satz {
    uint64_t nummer = 0;
    std::string id;
    std::vector<std::pair<uint16_t, Wert>> werte;
};

void Fussabdruck_Boden(benchmark::State& state)
{
    long const anzahl = state.range(0);
    double machen = 0, lesen = 0, ende = 0, heap = 0, rss = 0;
    for (auto _ : state) {
        double const heapVorher = Heap();
        double const rssVorher = VerdilBench::RssMiB();
        double start = Cpu();
        auto* saetze = new std::vector<Satz>;
        auto* abschnitte = new std::vector<Satz>;
        for (long i = 0; i < anzahl; ++i) {
            if (i % kPunkteJeAbschnitt == 0) {
                Satz& a = abschnitte->emplace_back();
                a.nummer = static_cast<uint64_t>(abschnitte->size());
                a.id = Nummer("DEBYAB", i);
                a.werte.emplace_back(uint16_t{0}, std::vector<uint64_t>{});
            }
            Satz& s = saetze->emplace_back();
            s.nummer = static_cast<uint64_t>(i) + 1000000;
            s.id = Nummer("DEBYSP", i);
            s.werte.reserve(9);
            s.werte.emplace_back(uint16_t{0}, Datumswert{2020, 1, 1});
            s.werte.emplace_back(uint16_t{1}, Datumswert{2030, 12, 31});
            for (uint16_t k = 0; k < 4; ++k)
                s.werte.emplace_back(uint16_t(2 + k), static_cast<double>(i) + 0.25 * k);
            s.werte.emplace_back(uint16_t{6}, Nummer("B", i % 1000));
            Satz& a = abschnitte->back();
            s.werte.emplace_back(uint16_t{7}, std::vector<uint64_t>{a.nummer});
            std::get<std::vector<uint64_t>>(a.werte[0].second).push_back(s.nummer);
            if (i > 0)
                s.werte.emplace_back(uint16_t{8}, s.nummer - 1);
        }
        machen += Cpu() - start;
        heap = Heap() - heapVorher;
        rss = (VerdilBench::RssMiB() - rssVorher) * 1024 * 1024;

        start = Cpu();
        double summe = 0;
        unsigned long laenge = 0, bezuege = 0;
        for (Satz const& s : *saetze) {
            laenge += s.id.size();
            for (auto const& [index, w] : s.werte) {
                if (auto const* d = std::get_if<Datumswert>(&w))
                    summe += d->jahr;
                else if (auto const* z = std::get_if<double>(&w))
                    summe += *z;
                else if (auto const* t = std::get_if<std::string>(&w))
                    laenge += t->size();
                else if (auto const* m = std::get_if<std::vector<uint64_t>>(&w))
                    bezuege += m->size();
                else if (std::holds_alternative<uint64_t>(w))
                    ++bezuege;
            }
        }
        Pruefe(state, summe, laenge, bezuege, anzahl);
        lesen += Cpu() - start;

        start = Cpu();
        delete saetze;
        delete abschnitte;
        ende += Cpu() - start;
    }
    Berichte(state, anzahl, machen, lesen, ende, heap, rss);
}
BENCHMARK(Fussabdruck_Boden)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

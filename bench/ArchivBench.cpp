// Packing and unpacking the archive of a dataset: the ~90 MB data file of
// GmlBeispiel.h and 32 foreign-data files of 1 MiB in "daten", by the archive
// library, side by side with the tar command on the same files. Peak memory:
// the library's rise above the process's memory before the run, the tar
// command's whole process.
//
//   verdil_bench --benchmark_filter='Archiv'

#include "GmlBeispiel.h"
#include "Spitzenspeicher.h"
#include "VerdilTar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using VerdilBench::GmlDatei;

struct Vorlage {
    std::string wurzel;
    std::string quelle; // x.xml and daten/
    std::string archiv; // the same packed by tar, for the unpacking runs
    // Size of archiv. Packing, unpacking and listing all report their rate in terms of it, so the
    // figures can be compared directly.
    std::int64_t bytes = 0;
};

// Made once and kept in the temporary directory for later runs.
Vorlage const& Dateien()
{
    // Built on the first call in the process; later calls return the same object. Only what is
    // missing on disk is made, so the first run in a fresh temporary directory takes longer,
    // though outside the measured time.
    static Vorlage const vorlage = [] {
        Vorlage v;
        v.wurzel = (fs::temp_directory_path() / "verdil-bench-archiv").string();
        v.quelle = v.wurzel + "/quelle";
        v.archiv = v.wurzel + "/paket.tar";
        fs::create_directories(v.quelle + "/daten");
        fs::copy_file(GmlDatei(), v.quelle + "/x.xml", fs::copy_options::skip_existing);
        // The fixed seed gives the same bytes whenever all files are made. A file that exists
        // draws no numbers, so if only plan5.pdf is missing, it gets the bytes that plan0.pdf has.
        std::mt19937 zufall(17);
        for (int i = 0; i < 32; ++i) {
            std::string const name = v.quelle + "/daten/plan" + std::to_string(i) + ".pdf";
            if (fs::exists(name))
                continue;
            std::string inhalt(1 << 20, '\0');
            for (char& c : inhalt)
                c = static_cast<char>(zufall() & 0xFF);
            std::ofstream(name, std::ios::binary) << inhalt;
        }
        // An archive left by an earlier run is kept without comparing it with the files, so it has
        // to be deleted when they are meant to change.
        if (!fs::exists(v.archiv)) {
            double egal = 0;
            VerdilBench::StarteProgramm({"tar", "-C", v.quelle, "-cf", v.archiv, "x.xml", "daten"}, egal);
        }
        v.bytes = static_cast<std::int64_t>(fs::file_size(v.archiv));
        return v;
    }();
    return vorlage;
}

// Taken by value because tarmain wants writable strings; the pointers stay valid since argumente
// is not changed afterwards. The closing null is not counted in argc, as in main. Mode 0 keeps
// printing out of the measurement.
int Tar(std::vector<std::string> argumente)
{
    std::vector<char*> vektor;
    for (std::string& a : argumente)
        vektor.push_back(a.data());
    vektor.push_back(nullptr);
    tar_mode(0);
    return tarmain(static_cast<int>(argumente.size()), vektor.data());
}

// One packing or unpacking run per iteration, by the library or by tar.
template <class Lauf>
void Miss(benchmark::State& state, bool entpacken, Lauf lauf)
{
    Vorlage const& v = Dateien();
    std::string const ziel = v.wurzel + (entpacken ? "/ziel" : "/neu.tar");
    double spitze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing and making the target stays outside the time, and each iteration starts without
        // leftovers of the one before.
        fs::remove_all(ziel);
        if (entpacken)
            fs::create_directories(ziel);
        state.ResumeTiming();
        if (lauf(ziel, spitze) != 0)
            state.SkipWithError("Lauf fehlgeschlagen");
    }
    state.counters["Spitze_MiB"] = spitze;
    state.SetBytesProcessed(int64_t(state.iterations()) * v.bytes);
}

// The peak is reset before the run, or a higher one from an earlier benchmark would show. With 200
// MiB before the run and a peak of 212, the run counts as 12; spitze keeps the largest value over
// the iterations.
int MitBibliothek(std::vector<std::string> const& argumente, double& spitze)
{
    double const vorher = VerdilBench::RssMiB();
    VerdilBench::SetzeSpitzeZurueck();
    int const code = Tar(argumente);
    spitze = std::max(spitze, VerdilBench::SpitzeMiB() - vorher);
    return code;
}

int MitTar(std::vector<std::string> const& argumente, double& spitze)
{
    double lauf = 0;
    int const code = VerdilBench::StarteProgramm(argumente, lauf);
    spitze = std::max(spitze, lauf);
    return code;
}

void Archiv_Packen_VerdilTar(benchmark::State& state)
{
    Vorlage const& v = Dateien();
    Miss(state, false, [&](std::string const& ziel, double& spitze) {
        // An absolute ziel is not joined to the -C directory, so neu.tar lands beside quelle and
        // not among the files being packed.
        return MitBibliothek({"VerdilTar-Tool", "-C", v.quelle, "-c", "-f", ziel, "x.xml", "daten"}, spitze);
    });
}
BENCHMARK(Archiv_Packen_VerdilTar)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void Archiv_Packen_TarBefehl(benchmark::State& state)
{
    Vorlage const& v = Dateien();
    Miss(state, false, [&](std::string const& ziel, double& spitze) {
        return MitTar({"tar", "-C", v.quelle, "-cf", ziel, "x.xml", "daten"}, spitze);
    });
}
// Wall time is compared because the tar program spends its CPU time in another process, where this
// one's clock does not see it.
BENCHMARK(Archiv_Packen_TarBefehl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void Archiv_Entpacken_VerdilTar(benchmark::State& state)
{
    Vorlage const& v = Dateien();
    Miss(state, true, [&](std::string const& ziel, double& spitze) {
        return MitBibliothek({"VerdilTar-Tool", "-C", ziel, "-x", "-f", v.archiv}, spitze);
    });
}
BENCHMARK(Archiv_Entpacken_VerdilTar)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void Archiv_Entpacken_TarBefehl(benchmark::State& state)
{
    Vorlage const& v = Dateien();
    Miss(state, true, [&](std::string const& ziel, double& spitze) {
        return MitTar({"tar", "-C", ziel, "-xf", v.archiv}, spitze);
    });
}
BENCHMARK(Archiv_Entpacken_TarBefehl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// There is no target to clear between iterations, hence no use of Miss. Listing skips the files'
// contents, yet the rate counts the whole archive, so it does not tell how many bytes were read.
void Archiv_Pruefen_VerdilTar(benchmark::State& state)
{
    Vorlage const& v = Dateien();
    double spitze = 0;
    for (auto _ : state)
        if (MitBibliothek({"VerdilTar-Tool", "--force-local", "-tvf", v.archiv}, spitze) != 0)
            state.SkipWithError("Lauf fehlgeschlagen");
    state.counters["Spitze_MiB"] = spitze;
    state.SetBytesProcessed(int64_t(state.iterations()) * v.bytes);
}
BENCHMARK(Archiv_Pruefen_VerdilTar)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void Archiv_Pruefen_TarBefehl(benchmark::State& state)
{
    Vorlage const& v = Dateien();
    double spitze = 0;
    for (auto _ : state)
        if (MitTar({"tar", "-tvf", v.archiv}, spitze) != 0)
            state.SkipWithError("Lauf fehlgeschlagen");
    state.counters["Spitze_MiB"] = spitze;
    state.SetBytesProcessed(int64_t(state.iterations()) * v.bytes);
}
BENCHMARK(Archiv_Pruefen_TarBefehl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

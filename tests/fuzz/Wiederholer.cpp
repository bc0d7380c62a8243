// Replay driver for the fuzz targets when they are not linked with libFuzzer:
// runs the target on every seed of its corpus (or on the files and folders
// named on the command line), then on a bounded number of random mutations of
// each seed. A finding shows as a crash or a sanitizer report, as under
// libFuzzer; the mutation that caused it can be written out with --ablage.
//
//   fuzz_<name> [--mutationen=N] [--saat=S] [--ablage=DIR] [file|dir ...]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge);
// The folder of the target's seeds (Korpusort.cpp).
extern "C" char const kVerdilFuzzKorpus[];

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Lies(std::filesystem::path const& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void Sammle(std::filesystem::path const& ort, std::vector<std::filesystem::path>& dateien)
{
    std::error_code fehler;
    if (std::filesystem::is_directory(ort, fehler)) {
        for (auto const& eintrag : std::filesystem::recursive_directory_iterator(ort, fehler))
            if (eintrag.is_regular_file())
                dateien.push_back(eintrag.path());
    } else if (std::filesystem::is_regular_file(ort, fehler)) {
        dateien.push_back(ort);
    }
}

// The mutations libFuzzer starts with: flipped bits, changed, inserted and
// erased bytes, a copied block and a cut-off end.
Bytes Mutiere(Bytes daten, std::mt19937_64& zufall)
{
    auto zahl = [&](size_t grenze) { return grenze == 0 ? size_t(0) : size_t(zufall() % grenze); };
    int const schritte = 1 + int(zahl(4));
    for (int i = 0; i < schritte; ++i) {
        switch (zahl(6)) {
        case 0:
            if (!daten.empty())
                daten[zahl(daten.size())] ^= uint8_t(1u << zahl(8));
            break;
        case 1:
            if (!daten.empty())
                daten[zahl(daten.size())] = uint8_t(zufall());
            break;
        case 2:
            daten.insert(daten.begin() + long(zahl(daten.size() + 1)), uint8_t(zufall()));
            break;
        case 3:
            if (!daten.empty())
                daten.erase(daten.begin() + long(zahl(daten.size())));
            break;
        case 4:
            if (!daten.empty()) {
                size_t const von = zahl(daten.size());
                size_t const laenge = 1 + zahl(std::min<size_t>(64, daten.size() - von));
                Bytes const block(daten.begin() + long(von), daten.begin() + long(von + laenge));
                daten.insert(daten.begin() + long(zahl(daten.size() + 1)), block.begin(), block.end());
            }
            break;
        default:
            daten.resize(zahl(daten.size() + 1));
            break;
        }
    }
    return daten;
}

} // namespace

int main(int argc, char** argv)
{
    long mutationen = 200;
    unsigned long long saat = 1;
    std::string ablage;
    std::vector<std::filesystem::path> dateien;
    bool ortGenannt = false;
    for (int i = 1; i < argc; ++i) {
        std::string const arg = argv[i];
        if (arg.rfind("--mutationen=", 0) == 0)
            mutationen = std::strtol(arg.c_str() + 13, nullptr, 10);
        else if (arg.rfind("--saat=", 0) == 0)
            saat = std::strtoull(arg.c_str() + 7, nullptr, 10);
        else if (arg.rfind("--ablage=", 0) == 0)
            ablage = arg.substr(9);
        else {
            Sammle(arg, dateien);
            ortGenannt = true;
        }
    }
    if (!ortGenannt)
        Sammle(kVerdilFuzzKorpus, dateien);

    std::mt19937_64 zufall(saat);
    long laeufe = 0;
    for (auto const& datei : dateien) {
        Bytes const samen = Lies(datei);
        LLVMFuzzerTestOneInput(samen.data(), samen.size());
        ++laeufe;
        for (long m = 0; m < mutationen; ++m) {
            Bytes const variante = Mutiere(samen, zufall);
            if (!ablage.empty()) {
                // Written before the run, so that a crash leaves its input behind.
                std::ofstream aus(std::filesystem::path(ablage) / "letzte-eingabe",
                                  std::ios::binary | std::ios::trunc);
                aus.write(reinterpret_cast<char const*>(variante.data()), std::streamsize(variante.size()));
            }
            LLVMFuzzerTestOneInput(variante.data(), variante.size());
            ++laeufe;
        }
    }
    // UTF-8 for the terminal: the escape keeps its bytes whatever the code
    // page of the literals.
    std::printf("%zu Samen, %ld L\xc3\xa4ufe ohne Befund\n", dateien.size(), laeufe);
    return 0;
}

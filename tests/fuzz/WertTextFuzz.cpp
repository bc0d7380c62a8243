// Fuzz target of the texts that domain objects read from data: a number or truth
// value read from text (as a migration converts a property's values) and the
// local file named by a "URL" value. The bytes are the text.
//
// Findings: a value read back that does not survive being written and read again
// (integers, unsigned numbers, truth values), and a local file that is neither
// the URL itself nor a regular file directly inside the data folder. Exceptions
// of the kernel are expected.

#include "Ausnahme.h"
#include "Fachobjekt.h"
#include "Text.h"
#include "support/KatalogPruefer.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using namespace Verdil;

// A data folder with one file in "daten", made once per process.
struct Datenordner {
    std::string ordner;
    Datenordner()
    {
        ordner = (std::filesystem::temp_directory_path() / ("verdil-werttext-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(ordner + "/daten/ordner");
        std::ofstream(ordner + "/daten/plan.pdf") << "%PDF";
    }
    ~Datenordner()
    {
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }
};

template <class T>
void RundeZurueck(Text const& text)
{
    T wert{};
    Text fehler;
    if (!Fachobjekt::WandleAusText(text, wert, fehler))
        return;
    Text geschrieben;
    if (!Fachobjekt::WandleInText(wert, geschrieben, fehler, 0))
        std::abort();
    T wieder{};
    if (!Fachobjekt::WandleAusText(geschrieben, wieder, fehler) || !(wieder == wert))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    static Datenordner datenordner;
    std::string const eingabe(reinterpret_cast<char const*>(daten), groesse);
    Text const text(eingabe.c_str());
    try {
        RundeZurueck<int>(text);
        RundeZurueck<unsigned long long>(text);
        RundeZurueck<bool>(text);
        float einfach = 0;
        double reell = 0;
        Text fehler;
        Fachobjekt::WandleAusText(text, einfach, fehler);
        Fachobjekt::WandleAusText(text, reell, fehler);

        std::string const url = text.AlsString();
        std::string const datei =
            FachobjektZugriff::GibLokaleDatei(text, Text((datenordner.ordner + "/netz.xml").c_str()))
                .AlsString();
        if (datei != url) {
            std::string const daten = datenordner.ordner + "/daten/";
            if (datei.compare(0, daten.size(), daten) != 0)
                std::abort();
            std::string const name = datei.substr(daten.size());
            if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
                !std::filesystem::is_regular_file(std::filesystem::symlink_status(datei)))
                std::abort();
        }
    } catch (Ausnahme const&) {
    }
    return 0;
}

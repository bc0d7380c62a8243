// Fuzz target over the file input: the bytes become a file that DateiEingabe
// reads, counts and checks against a trailer line; then the same bytes
// gzip-compressed. A damaged compressed file may throw FehlerLesen; nothing else
// may leave, and the two readings of the same bytes must agree.

#include "Ausnahmen.h"
#include "DateiEingabe.h"
#include "Text.h"
#include "support/Kanalprobe.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace Verdil;

namespace {

// Bounds the bytes taken from one input: a small gzip stream may stand for a
// large one.
constexpr std::size_t kHoechstens = 1 << 20;

// One temporary file per process, written anew for each input.
std::string const& Datei()
{
    static std::string const pfad = [] {
        char const* tmp = std::getenv("TMPDIR");
        std::string muster =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/verdil-kanal-XXXXXX";
        int const fd = ::mkstemp(muster.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        static std::string const entfernen = muster;
        std::atexit([] { std::remove(entfernen.c_str()); });
        return muster;
    }();
    return pfad;
}

struct Lesung {
    std::string bytes;
    unsigned anzahl = 0;
    unsigned zeilen = 0;
    bool gleich = false;
    std::string gefunden;
    std::string berechnet;
    bool defekt = false;
};

Lesung Lies()
{
    Lesung l;
    DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(Datei().c_str()));
    try {
        eingabe->Oeffne();
        while (!eingabe->IstBeendet() && l.bytes.size() < kHoechstens) {
            int const c = eingabe->LiesZeichen();
            if (c == 0 && eingabe->IstBeendet())
                break;
            l.bytes += static_cast<char>(c);
        }
        if (l.bytes.size() < kHoechstens) {
            l.anzahl = eingabe->GibAnzahl();
            l.zeilen = eingabe->GibZeilen();
            Text gefunden, berechnet;
            l.gleich = eingabe->VergleichePruefsumme(gefunden, berechnet);
            l.gefunden = gefunden.AlsString();
            l.berechnet = berechnet.AlsString();
            if (l.berechnet.size() != 64 || (l.gleich && l.gefunden != l.berechnet))
                std::abort();
        }
    } catch (FehlerLesen const&) {
        l.defekt = true;
        if (!eingabe->IstBeendet() || eingabe->LiesZeichen() != 0)
            std::abort();
    }
    eingabe->Vernichte();
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    std::string const bytes(reinterpret_cast<char const*>(daten), laenge);

    // As they are: a file that begins with the gzip signature is read decompressed.
    Testhilfe::SchreibeDatei(Datei(), bytes);
    Lesung const roh = Lies();
    bool const gzip = bytes.size() >= 2 && bytes[0] == '\x1F' && bytes[1] == '\x8B';
    if (gzip || bytes.size() >= kHoechstens)
        return 0;
    if (roh.defekt || roh.bytes != bytes || roh.anzahl != bytes.size())
        std::abort();

    // Compressed, the same bytes must read and check the same.
    Testhilfe::SchreibeGzip(Datei(), bytes);
    Lesung const gz = Lies();
    if (gz.defekt || gz.bytes != roh.bytes || gz.anzahl != roh.anzahl || gz.zeilen != roh.zeilen ||
        gz.gleich != roh.gleich || gz.gefunden != roh.gefunden || gz.berechnet != roh.berechnet)
        std::abort();
    return 0;
}

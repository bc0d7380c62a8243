// Fuzz target of the channel's wire format: the bytes are fed to the stream reader
// as the backend does (whole) and as the frontend does (in pieces of a size the
// input chooses); both must find the same message. Its payload is then read as a
// request text into a channel and written back, and the text written must read
// back to the same parameters. Any exception, crash or sanitizer report is a
// finding.

#include "Kommunikationskanal.h"
#include "Text.h"
#include "tasks/KanalLeser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Verdil;

namespace {

struct Sammler : KanalLeser::Ziel {
    void Beginn() override
    {
        nutzdaten.clear();
        kennungen.clear();
    }
    void Kennung(bool gueltig, std::string const& ziffern, uint64_t kennung) override
    {
        kennungen += gueltig ? std::to_string(kennung) : "!" + ziffern;
        kennungen += ';';
    }
    void Nutzdaten(char const* d, std::size_t n) override { nutzdaten.append(d, n); }
    void Fertig() override { ++fertig; }
    std::string nutzdaten, kennungen;
    int fertig = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    std::size_t const stueck = 1 + daten[0] % 64;
    char const* bytes = reinterpret_cast<char const*>(daten + 1);
    std::size_t const n = groesse - 1;

    KanalLeser ganz;
    Sammler a;
    std::size_t const genommen = ganz.Lies(bytes, n, a);
    if (genommen > n)
        std::abort();

    KanalLeser teile;
    Sammler b;
    for (std::size_t i = 0; i < n && !teile.IstFertig(); i += stueck)
        teile.Lies(bytes + i, std::min(stueck, n - i), b);
    if (a.nutzdaten != b.nutzdaten || a.kennungen != b.kennungen || a.fertig != b.fertig ||
        ganz.GibKennung() != teile.GibKennung())
        std::abort();

    static Kommunikationskanal* kanal = Kommunikationskanal::Erzeuge();
    static Kommunikationskanal* zurueck = Kommunikationskanal::Erzeuge();
    kanal->LiesRequesttext(Text(a.nutzdaten));
    std::string const text = kanal->GibRequesttext().AlsString();
    zurueck->LiesRequesttext(Text(text));
    if (zurueck->GibRequesttext().AlsString() != text)
        std::abort();
    return 0;
}

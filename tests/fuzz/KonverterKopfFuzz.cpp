// Fuzz target: what the converter bases take from a file header: the schema
// identifiers (profile named, code-list version) and the hex text of binary
// values. Each input line is one identifier and one hex text. A decoded value
// must encode back to a text that decodes to the same bytes.

#include "AufzaehlungenDienste.h"
#include "AusgabeKonverter.h"
#include "EingabeKonverter.h"
#include "Text.h"
#include "support/Stummleser.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Verdil {

class Kopfleser : public Stummleser<> {
public:
    std::vector<std::string> kennungen;

    Text GibKlassenname() const override { return Text("Kopfleser"); }
    bool E_FSSchemaIdentifiers(Liste<Text>& liste) override
    {
        for (std::string const& k : kennungen)
            liste.push_back(Text(k));
        return !kennungen.empty();
    }

    void Lies()
    {
        SetProfil(true);
        int const status = SetFblVersion(true);
        if (status < 1 || status > 3) {
            std::fprintf(stderr, "code-list status %d\n", status);
            std::abort();
        }
    }
};

} // namespace Verdil

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    using namespace Verdil;
    static Kopfleser* const leser = new Kopfleser;
    std::string const eingabe(reinterpret_cast<char const*>(daten), laenge);
    leser->kennungen.clear();
    std::size_t anfang = 0;
    while (anfang <= eingabe.size() && leser->kennungen.size() < 64) {
        std::size_t ende = eingabe.find('\n', anfang);
        if (ende == std::string::npos)
            ende = eingabe.size();
        std::string const zeile = eingabe.substr(anfang, ende - anfang);
        leser->kennungen.push_back(zeile);
        Text bytes, fehler;
        if (EingabeKonverter::Dekodiere(Text("f"), zeile.data(), static_cast<unsigned>(zeile.size()), bytes,
                                        fehler)) {
            std::string const roh = *bytes;
            Text hex;
            AusgabeKonverter::Enkodiere(Text("f"), reinterpret_cast<unsigned char const*>(roh.data()),
                                        static_cast<unsigned>(roh.size()), hex);
            std::string const h = *hex;
            Text zurueck, fehler2;
            if (!EingabeKonverter::Dekodiere(Text("f"), h.data() + 1, static_cast<unsigned>(h.size() - 2),
                                             zurueck, fehler2) ||
                *zurueck != roh) {
                std::fprintf(stderr, "hex text does not go there and back\n");
                std::abort();
            }
        }
        anfang = ende + 1;
    }
    leser->Lies();
    return 0;
}

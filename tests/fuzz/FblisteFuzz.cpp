// Fuzz target of the code-list reader: the bytes are a code-list file, loaded
// through the public entry (a temporary file named as the list's input) with
// the loading report on, then looked up, copied and released. The first line
// is also read as the text form of a code-list version, as a file header gives
// it. Exceptions of the kernel are expected; anything else is a finding.

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenGeometrie.h"
#include "Ausnahme.h"
#include "Fachbedeutungsliste.h"
#include "FblVersion.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using namespace Verdil;

// Takes the loading report and drops it, so that it is built and handed over
// without filling the output.
class Schlucker : public Protokollant {
public:
    Text GibKlassenname() const override { return Text("Schlucker"); }
    void Melde(int, Text const&, eMeldTyp) override {}
};

struct Umfeld {
    std::string pfad;
    FblVersion* version;

    Umfeld()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "verdil-fbliste-XXXXXX").string();
        int const fd = ::mkstemp(muster.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        pfad = muster;
        Umgebung::Registriere(new Schlucker, pt_meldungen);
        Umgebung::SetzeFachbedeutungslistenmeldung(true);
        version = FblVersion::Erzeuge(2, 1, Text("Bayern"));
    }
    ~Umfeld() { std::remove(pfad.c_str()); }
};

void Nachschlagen(Fachbedeutungsliste const& liste, Text const& kennung)
{
    // Every geometry kind, and 6 for text.
    for (int g = geo_ohne; g <= geo_volumen + 1; ++g)
        liste.GibText(kennung, static_cast<eGeoTyp>(g), bl_bayern);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    static Umfeld umfeld;
    std::string const inhalt(reinterpret_cast<char const*>(daten), laenge);
    {
        std::ofstream aus(umfeld.pfad, std::ios::binary | std::ios::trunc);
        aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    }

    try {
        FblVersion* v = FblVersion::Erzeuge(Text(inhalt.substr(0, inhalt.find('\n'))));
        v->GibText();
        v->Vernichte();
    } catch (Ausnahme const&) {
    }

    try {
        Fachbedeutungsliste* liste = Fachbedeutungsliste::Erzeuge(umfeld.version, Text(umfeld.pfad));
        Nachschlagen(*liste, Text("*"));
        Nachschlagen(*liste, Text("99999.9999"));
        // The second field of each line is the code it may have stored.
        std::size_t anfang = 0;
        for (int n = 0; n < 16 && anfang < inhalt.size(); ++n) {
            std::size_t const ende = inhalt.find('\n', anfang);
            std::string const zeile =
                inhalt.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
            std::size_t const a = zeile.find(';');
            if (a != std::string::npos)
                Nachschlagen(*liste, Text(zeile.substr(a + 1, zeile.find(';', a + 1) - a - 1)));
            if (ende == std::string::npos)
                break;
            anfang = ende + 1;
        }
        Fachbedeutungsliste* kopie = liste->Kopiere();
        liste->Vernichte();
        Nachschlagen(*kopie, Text("*"));
        kopie->Vernichte();
    } catch (Ausnahme const&) {
    }
    return 0;
}

// Fuzz target of the database import bridge: the bytes are the rows a database
// reader hands over, decoded as a sequence of column values (Uebernimm),
// relations (Verknuepfe) and the final linking (Verflechte), with keys, types,
// properties, values and flags taken from the bytes. The types and properties
// come from small tables of names of the sample catalogue, unknown ones
// included. Exceptions of the kernel are expected; anything else is a finding.

#include "AnyType.h"
#include "Ausnahme.h"
#include "DBImporteur.h"
#include "Datenbestand.h"
#include "Schlucker.h"
#include "Text.h"
#include "Umgebung.h"
#include "Version.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

using namespace Verdil;

// Vernichte is a member of the object base, whose type information a
// sanitizer's type check of the call would need; the kernel may keep it to
// itself, so that check is left out here.
struct Vernichter {
    template <class T>
    __attribute__((no_sanitize("vptr"))) void operator()(T* objekt) const
    {
        objekt->Vernichte();
    }
};

struct Umfeld {
    Version* version;
    Umfeld()
    {
        Umgebung::Registriere(new Schlucker, pt_meldungen);
        version = Version::Erzeuge(2, 19, 0);
    }
};

char const* const kArten[] = {
    "Migrationstest",   "Migrationstest_Basis", "Sortierziel", "Wertetest", "Wertetest_Ziel",
    "Testtabelle_Ganz", "Testtabelle_Text",     "Unbekannt",   ""};
char const* const kEigenschaften[] = {"Ganz",    "Text",      "r",       "s",        "Sortiert",
                                      "Tabelle", "Wert",      "Kennung", "Langtext", "Fachkennung",
                                      "Form",    "Unbekannt", ""};

// Reads the bytes one decision at a time; zeros once they run out.
struct Leser {
    uint8_t const* daten;
    size_t laenge;
    size_t stelle = 0;
    bool Ende() const { return stelle >= laenge; }
    uint8_t Byte() { return stelle < laenge ? daten[stelle++] : 0; }
    template <size_t N>
    char const* Aus(char const* const (&tabelle)[N])
    {
        return tabelle[Byte() % N];
    }
    // A short text of the bytes (up to 7).
    std::string Kurztext()
    {
        std::string s;
        for (int n = Byte() % 8; n > 0 && !Ende(); --n)
            s += static_cast<char>(Byte());
        return s;
    }
    // A key or value: an integer, a text or a double, by the next byte.
    AnyType* Wert()
    {
        switch (Byte() % 4) {
        case 0:
            return AnyType::Erzeuge<int>(static_cast<int8_t>(Byte()));
        case 1:
            return AnyType::Erzeuge<Text>(Text(Kurztext()));
        case 2:
            return AnyType::Erzeuge<double>(static_cast<double>(static_cast<int8_t>(Byte())) / 4.0);
        default:
            return AnyType::Erzeuge();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    static Umfeld umfeld;
    Leser l{daten, laenge};
    std::unique_ptr<Datenbestand, Vernichter> bestand(Datenbestand::Erzeuge(umfeld.version));
    std::unique_ptr<DBImporteur, Vernichter> importeur(DBImporteur::Erzeuge(bestand.get()));
    Text const praefix(l.Kurztext());
    for (int schritte = 0; !l.Ende() && schritte < 64; ++schritte) {
        uint8_t const art = l.Byte();
        try {
            std::unique_ptr<AnyType, Vernichter> schluessel(l.Wert());
            if (art % 3 == 0) {
                Text const typ(l.Aus(kArten));
                Text const eigenschaft(l.Aus(kEigenschaften));
                std::unique_ptr<AnyType, Vernichter> wert(l.Wert());
                importeur->Uebernimm(praefix, schluessel.get(), typ, eigenschaft, wert.get(), art & 0x10,
                                     !(art & 0x20));
            } else if (art % 3 == 1) {
                Text const typ(l.Aus(kArten));
                Text const eigenschaft(l.Aus(kEigenschaften));
                std::unique_ptr<AnyType, Vernichter> ziel(l.Wert());
                Text const zielart(l.Aus(kArten));
                Text const zielpraefix = art & 0x40 ? Text(l.Kurztext()) : praefix;
                importeur->Verknuepfe(praefix, schluessel.get(), typ, eigenschaft, zielpraefix, ziel.get(),
                                      zielart, !(art & 0x20));
            } else {
                importeur->Verflechte();
            }
        } catch (Ausnahme const&) {
        }
    }
    try {
        importeur->Verflechte();
    } catch (Ausnahme const&) {
    }
    return 0;
}

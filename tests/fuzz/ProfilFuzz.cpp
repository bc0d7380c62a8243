// Fuzz target of the profile file reader: the bytes are a profile file, added
// as a single profile file and scanned, searched and read through the public
// entries, with schema validation on or off by the first byte (off reaches the
// body reader with documents the schema would refuse). Every profile found is
// queried and checked a little. Exceptions of the kernel are expected; anything
// else is a finding.

#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Profil.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"
#include "Version.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using namespace Verdil;

class Schlucker : public Protokollant {
public:
    Text GibKlassenname() const override { return Text("Schlucker"); }
    void Melde(int, Text const&, eMeldTyp) override {}
};

struct Umfeld {
    std::string verzeichnis;
    std::string pfad;
    Version* version;

    Umfeld()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "verdil-profil-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr)
            std::abort();
        verzeichnis = muster;
        pfad = verzeichnis + "/p.xml";
        Umgebung::Registriere(new Schlucker, pt_meldungen);
        Umgebung::Registriere(new Schlucker, pt_statuszeilen);
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text());
        version = Version::Erzeuge(2, 19, 0);
    }
    ~Umfeld() { std::filesystem::remove_all(verzeichnis); }
};

void Befrage(Profil* profil)
{
    Version const* v = profil->GibVersion();
    if (v == nullptr || !profil->IstGueltig())
        return;
    Objektart const* art = Objektart::Gib(Text("Wertetest"), v);
    profil->IstZugelassen<Objektart const*>(art);
    profil->GibKardinalitaet(art);
    profil->GibKoordRefSys();
    profil->GibFblVersionen();
    if (Enumerator* arten = profil->GibObjektarten()) {
        for (int i = 0; i < 3 && !arten->IstBeendet(); ++i)
            arten->Weiter();
        arten->Vernichte();
    }
    // The members a profile lists for a data-type property (a type of 2.019:
    // other versions throw here).
    Objektart const* datentyptest = Objektart::Gib(Text("Datentyptest"), v);
    if (Eigenschaft const* baustein = Eigenschaft::Gib(Text("Baustein"), datentyptest)) {
        Enumerator* mitglieder = profil->GibEigenschaften(baustein);
        ObjektFreigabe frei(mitglieder);
        for (mitglieder->Weiter(); !mitglieder->IstBeendet(); mitglieder->Weiter())
            profil->GibKardinalitaet(mitglieder);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t groesse)
{
    static Umfeld umfeld;
    bool const validieren = groesse == 0 || (daten[0] & 1) == 0;
    {
        std::ofstream aus(umfeld.pfad, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<char const*>(daten), static_cast<std::streamsize>(groesse));
    }
    Umgebung::SetzeEinstellung<bool>(es_XMLSchemavalidierung, validieren);
    Profil::SetzeProfildatei(Text(umfeld.pfad));
    try {
        Enumerator* e = Profil::GibProfile();
        ObjektFreigabe frei(e);
        for (int i = 0; i < 4 && !e->IstBeendet(); ++i, e->Weiter()) {
            Profil* p = e->GibObjekt<Profil*>();
            ObjektFreigabe profilFrei(p);
            if (p == nullptr)
                break;
            Befrage(p);
        }
    } catch (Ausnahme const&) {
    }
    try {
        Profil* p = Profil::Erzeuge(Text("Testprofil 2.019"), umfeld.version);
        ObjektFreigabe frei(p);
        Befrage(p);
    } catch (Ausnahme const&) {
    }
    Profil::EntferneProfildatei(Text(umfeld.pfad));
    return 0;
}

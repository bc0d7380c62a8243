// The exception factory: class name to create function.

#include "AusnahmeFabrik.h"

#include "Ausnahmen.h"
#include "base/Umgebungsdienste.h"

#include <map>
#include <mutex>
#include <string>

namespace Verdil {

namespace {

template <class Klasse>
Ausnahme* Erzeuge(Text const& meldung, eAusnTyp code, eMeldTyp schwere, VerdilObjekt* objekt)
{
    return new Klasse(meldung, code, schwere, objekt);
}

struct Eintrag {
    char const* name;
    AusnahmeErzeuger erzeuger;
};

// The built-in classes, in the order they are registered.
constexpr Eintrag kEingebaut[] = {
    {"AbbruchFehler", &Erzeuge<AbbruchFehler>},
    {"ServiceException", &Erzeuge<ServiceException>},
    {"NichtImplementiert", &Erzeuge<NichtImplementiert>},
    {"ObjektGeloescht", &Erzeuge<ObjektGeloescht>},
    {"ObjektGesichert", &Erzeuge<ObjektGesichert>},
    {"FehlerEintragen", &Erzeuge<FehlerEintragen>},
    {"FehlerEntfernen", &Erzeuge<FehlerEntfernen>},
    {"FehlerBewegen", &Erzeuge<FehlerBewegen>},
    {"FehlerOeffnen", &Erzeuge<FehlerOeffnen>},
    {"FehlerSchreiben", &Erzeuge<FehlerSchreiben>},
    {"FehlerLesen", &Erzeuge<FehlerLesen>},
    {"UnerlaubterBereich", &Erzeuge<UnerlaubterBereich>},
    {"ProfilFehler", &Erzeuge<ProfilFehler>},
    {"NichtInVIAKATVersion", &Erzeuge<NichtInVIAKATVersion>},
    {"FehlerInitialisierung", &Erzeuge<FehlerInitialisierung>},
    {"EigenschaftFehlt", &Erzeuge<EigenschaftFehlt>},
    {"NurLesen", &Erzeuge<NurLesen>},
    {"EigenschaftNichtKonfiguriert", &Erzeuge<EigenschaftNichtKonfiguriert>},
    {"SchluesseltabelleErforderlich", &Erzeuge<SchluesseltabelleErforderlich>},
    {"SchluesseltabelleGanzErforderlich", &Erzeuge<SchluesseltabelleGanzErforderlich>},
    {"SchluesseltabelleTextErforderlich", &Erzeuge<SchluesseltabelleTextErforderlich>},
    {"DatumUngueltig", &Erzeuge<DatumUngueltig>},
    {"KoordinatensystemUngueltig", &Erzeuge<KoordinatensystemUngueltig>},
    {"TypUngueltig", &Erzeuge<TypUngueltig>},
    {"EndeErreicht", &Erzeuge<EndeErreicht>},
    {"VersionUngueltig", &Erzeuge<VersionUngueltig>},
    {"VersionVerschieden", &Erzeuge<VersionVerschieden>},
    {"ObjektartVerschieden", &Erzeuge<ObjektartVerschieden>},
    {"PropertyNotAvailable", &Erzeuge<PropertyNotAvailable>},
    {"InitializationError", &Erzeuge<InitializationError>},
    {"ObjectToUriNotAvailable", &Erzeuge<ObjectToUriNotAvailable>},
    {"UriNotResolved", &Erzeuge<UriNotResolved>},
    {"IdNotResolved", &Erzeuge<IdNotResolved>},
    {"MultipleLocalXmlId", &Erzeuge<MultipleLocalXmlId>},
    {"DateConversionError", &Erzeuge<DateConversionError>},
};

using Register = std::map<std::string, AusnahmeErzeuger>;

// Filled at load and only read afterwards; the lock covers the refill after the
// environment's clean-up, which may meet a reader on another thread.
std::mutex& Registersperre()
{
    static std::mutex sperre;
    return sperre;
}

Register*& Registerzeiger()
{
    static Register* zeiger = nullptr;
    return zeiger;
}

// Under the lock; true when the registry had to be made.
bool TrageEin(char const* name, AusnahmeErzeuger erzeuger)
{
    Register*& reg = Registerzeiger();
    bool const neu = reg == nullptr;
    if (neu)
        reg = new Register;
    reg->emplace(name, erzeuger);
    return neu;
}

bool FuelleEingebaute()
{
    bool neu = false;
    for (Eintrag const& eintrag : kEingebaut)
        neu = TrageEin(eintrag.name, eintrag.erzeuger) || neu;
    return neu;
}

} // namespace

bool AusnahmeFabrik::Registriere(char const* klassenname, AusnahmeErzeuger erzeuger)
{
    if (klassenname == nullptr)
        return true;
    bool neu = false;
    {
        std::lock_guard<std::mutex> sperre(Registersperre());
        neu = TrageEin(klassenname, erzeuger);
    }
    // Outside the lock: the environment's clean-up takes it the other way round.
    if (neu)
        GibUmgebungsdienste()->Finalisierer(&AusnahmeFabrik::Aufraeumen);
    return true;
}

bool AusnahmeFabrik::RegistriereAlle()
{
    bool neu = false;
    {
        std::lock_guard<std::mutex> sperre(Registersperre());
        neu = FuelleEingebaute();
    }
    if (neu)
        GibUmgebungsdienste()->Finalisierer(&AusnahmeFabrik::Aufraeumen);
    return true;
}

AusnahmeErzeuger AusnahmeFabrik::GibErzeugeFunktion(char const* klassenname)
{
    if (klassenname == nullptr)
        return nullptr;
    AusnahmeErzeuger erzeuger = nullptr;
    bool neu = false;
    {
        std::lock_guard<std::mutex> sperre(Registersperre());
        if (Registerzeiger() == nullptr)
            neu = FuelleEingebaute();
        Register const& reg = *Registerzeiger();
        auto const it = reg.find(klassenname);
        if (it != reg.end())
            erzeuger = it->second;
    }
    if (neu)
        GibUmgebungsdienste()->Finalisierer(&AusnahmeFabrik::Aufraeumen);
    return erzeuger;
}

unsigned AusnahmeFabrik::GibAnzahl()
{
    std::lock_guard<std::mutex> sperre(Registersperre());
    Register const* reg = Registerzeiger();
    return reg == nullptr ? 0 : static_cast<unsigned>(reg->size());
}

int AusnahmeFabrik::Aufraeumen()
{
    std::lock_guard<std::mutex> sperre(Registersperre());
    delete Registerzeiger();
    Registerzeiger() = nullptr;
    return 0;
}

} // namespace Verdil

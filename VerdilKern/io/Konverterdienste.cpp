#include "io/Konverterdienste.h"

namespace Verdil {

namespace {

Konverterdienste const kOhne = {
    [](Datenbestand*) -> bool { WirfNichtAngeschlossen("Konverterdienste::PruefeProfil"); },
    [](Datenbestand*, bool) { WirfNichtAngeschlossen("Konverterdienste::VerschmelzeSymbolischeObjekte"); },
};

} // namespace

Anschluss<Konverterdienste>& GibKonverterdienste()
{
    static Anschluss<Konverterdienste> anschluss(kOhne);
    return anschluss;
}

bool PruefeProfilFalls(bool pruefen, Datenbestand* bestand)
{
    return !pruefen || bestand == nullptr || GibKonverterdienste()->PruefeProfil(bestand);
}

} // namespace Verdil

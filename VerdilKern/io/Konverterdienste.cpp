/*
 * Lets the converter bases reach Datenbestand and Profil through a replaceable table of functions:
 * kOhne stands in until RegistriereKonverterdienste puts kKern in its place.
 */
#include "io/Konverterdienste.h"

#include "Datenbestand.h"
#include "Profil.h"

namespace Verdil {

namespace {

Konverterdienste const kOhne = {
    [](Datenbestand*) -> bool { WirfNichtAngeschlossen("Konverterdienste::PruefeProfil"); },
    [](Datenbestand*, bool) { WirfNichtAngeschlossen("Konverterdienste::VerschmelzeSymbolischeObjekte"); },
};

Konverterdienste const kKern = {
    [](Datenbestand* bestand) -> bool {
        Profil const* profil = bestand->GibProfil();
        // The order matters: a missing profile passes before the pointer is used, and the standard
        // profile passes without the objects being checked.
        return profil == nullptr || profil->IstStandardprofil() ||
            profil->IstZugelassen<Datenbestand*>(bestand);
    },
    [](Datenbestand* bestand, bool kennungKorrektur) {
        bestand->VerschmelzeSymbolischeObjekte(kennungKorrektur);
    },
};

} // namespace

void RegistriereKonverterdienste()
{
    GibKonverterdienste().Setze(&kKern);
}

Anschluss<Konverterdienste>& GibKonverterdienste()
{
    static Anschluss<Konverterdienste> anschluss(kOhne);
    return anschluss;
}

bool PruefeProfilFalls(bool pruefen, Datenbestand* bestand)
{
    // Short-circuits, so an unregistered table throws only when a check is really due.
    return !pruefen || bestand == nullptr || GibKonverterdienste()->PruefeProfil(bestand);
}

} // namespace Verdil

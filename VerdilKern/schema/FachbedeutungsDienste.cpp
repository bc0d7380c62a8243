// The code lists' side of the hook through which the environment reaches them.

#include "schema/FachbedeutungsDienste.h"

#include "Fachbedeutungsliste.h"
#include "environment/Fachbedeutungsdienste.h"
#include "schema/Fachbedeutungstabellen.h"

namespace Verdil {

// The table of a list, which only the list itself and this hook see.
struct FachbedeutungslisteAnschluss {
    static bool SucheInListe(Fachbedeutungsliste const* liste, char const* kennung, eFbGeoTyp symbolart,
                             eBundesland land, Liste<Text>* texte, Liste<Text>* proLand, Liste<Text>* zweite)
    {
        // A built-in list has no rows of its own.
        static Fachbedeutungstabellen::Dateitabelle const leer;
        Fachbedeutungstabellen::Dateitabelle const* tabelle = liste->m_pTabelle ? liste->m_pTabelle : &leer;
        return Fachbedeutungstabellen::SucheInDatei(*tabelle, kennung, symbolart, land, texte, proLand,
                                                    zweite);
    }
};

namespace {

constexpr Fachbedeutungsdienste kFuerUmgebung{
    &Fachbedeutungstabellen::SucheEingebaut,
    &FachbedeutungslisteAnschluss::SucheInListe,
};

} // namespace

void RegistriereFachbedeutungsdienste()
{
    GibFachbedeutungsdienste().Setze(&kFuerUmgebung);
}

} // namespace Verdil

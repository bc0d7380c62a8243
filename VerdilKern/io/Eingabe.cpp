#include "Eingabe.h"

#include "Liste.h"
#include "Text.h"
#include "Umgebung.h"

namespace Verdil {

Eingabe::Eingabe() : m_pBesitzer(nullptr), m_eKodierung(Umgebung::m_ePlattformKodierung)
{
}

Eingabe::~Eingabe()
{
    if (VerdilObjekt* besitzer = m_pBesitzer) {
        m_pBesitzer = nullptr;
        besitzer->Austragen(this);
    }
    m_Benutzer.Loese(this);
}

void Eingabe::Beschreibe(Liste<Text>& zeilen) const
{
    // GibBeschreibung changes nothing; it is not const only by its place in the
    // slot order.
    zeilen.push_front(GibKlassenname() + "  " + const_cast<Eingabe*>(this)->GibBeschreibung());
}

unsigned int Eingabe::LiesBlock(char* ziel, unsigned int anzahl)
{
    unsigned int n = 0;
    while (n < anzahl) {
        int const c = LiesZeichen();
        // A zero byte inside the input is data; only the end stops.
        if (c == 0 && IstBeendet())
            break;
        ziel[n++] = static_cast<char>(c);
    }
    return n;
}

void Eingabe::Austragen(VerdilObjekt* objekt)
{
    if (objekt != nullptr && objekt == m_pBesitzer)
        m_pBesitzer = nullptr;
}

} // namespace Verdil

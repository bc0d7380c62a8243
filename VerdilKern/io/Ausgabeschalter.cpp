#include "io/Ausgabeschalter.h"

#include "Textwerkzeuge.h"

namespace Verdil {

void EntferneErsteKennung(Liste<Text>& kennungen, char const* praefix)
{
    std::string const p(praefix);
    for (Liste<Text>::iterator it = kennungen.begin(); it != kennungen.end(); ++it) {
        if (lower(*it).AlsString().rfind(p, 0) == 0) {
            kennungen.erase(it);
            return;
        }
    }
}

Erweiterungsschalter::Erweiterungsschalter(bool an) : m_nVorher(Stand())
{
    Setze(an);
}

Erweiterungsschalter::~Erweiterungsschalter()
{
    Stelle(m_nVorher);
}

void Erweiterungsschalter::Setze(bool an)
{
    Stelle(an ? 1 : 0);
}

int8_t Erweiterungsschalter::Stand()
{
    return Laufmodus::Aktuell().nErweiterungen;
}

void Erweiterungsschalter::Stelle(int8_t stand)
{
    Laufmodus modus = Laufmodus::Aktuell();
    modus.nErweiterungen = stand;
    Laufmodus::Setze(modus);
}

} // namespace Verdil

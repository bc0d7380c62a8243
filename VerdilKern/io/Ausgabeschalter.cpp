#include "io/Ausgabeschalter.h"

#include "Textwerkzeuge.h"
#include "Umgebung.h"

namespace Verdil {

namespace {

std::recursive_mutex& Erweiterungssperre()
{
    static std::recursive_mutex sperre;
    return sperre;
}

} // namespace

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

Erweiterungsschalter::Erweiterungsschalter(bool an)
    : m_Sperre(Erweiterungssperre()), m_bVorher(Umgebung::GibErweiterungen())
{
    Setze(an);
}

Erweiterungsschalter::~Erweiterungsschalter()
{
    Setze(m_bVorher);
}

void Erweiterungsschalter::Setze(bool an)
{
    if (an)
        Umgebung::AktiviereErweiterungen();
    else
        Umgebung::DeaktiviereErweiterungen();
}

} // namespace Verdil

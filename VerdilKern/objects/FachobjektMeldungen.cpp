// The one reporting path of findings about a domain object: a catalogue message
// with the object's class name, the arguments and its identifier.

#include "Fachobjekt.h"

#include "Datum.h"
#include "Umgebung.h"

namespace Verdil {

namespace {

char const* Roh(char const* t)
{
    return t;
}
char const* Roh(Text const& t)
{
    return t.c_str();
}
unsigned int const& Roh(unsigned int const& n)
{
    return n;
}

} // namespace

template <class... A>
void Fachobjekt::Melde(char const* schluessel, A const&... argumente) const
{
    Text kennung = KennungErfragen(Datum::today(), 0);
    if (kennung.find("?") != Text::npos)
        kennung = ObjektIdErfragen();
    Umgebung::Fehlermeldung(KlassennamenErfragen(false).c_str(), schluessel, Roh(argumente)...,
                            kennung.c_str(), nullptr);
}

#define VERDIL_FEHLERMELDUNG(PARAMETER, ARGUMENTE)                                                           \
    void Fachobjekt::Fehlermeldung PARAMETER const                                                           \
    {                                                                                                        \
        Melde ARGUMENTE;                                                                                     \
    }
using C = char const*;
using T = Text const&;
using N = unsigned int const&;
VERDIL_FEHLERMELDUNG((C s, C a), (s, a))
VERDIL_FEHLERMELDUNG((C s, C a, C b), (s, a, b))
VERDIL_FEHLERMELDUNG((C s, C a, C b, C c), (s, a, b, c))
VERDIL_FEHLERMELDUNG((C s, C a, C b, C c, C d), (s, a, b, c, d))
VERDIL_FEHLERMELDUNG((C s, C a, C b, C c, C d, C e), (s, a, b, c, d, e))
VERDIL_FEHLERMELDUNG((C s, C a, C b, C c, C d, C e, C f), (s, a, b, c, d, e, f))
VERDIL_FEHLERMELDUNG((C s, C a, N x), (s, a, x))
VERDIL_FEHLERMELDUNG((C s, C a, N x, N y), (s, a, x, y))
VERDIL_FEHLERMELDUNG((C s, C a, N x, N y, N z), (s, a, x, y, z))
VERDIL_FEHLERMELDUNG((C s, C a, C b, N x, N y, N z), (s, a, b, x, y, z))
VERDIL_FEHLERMELDUNG((C s, N x), (s, x))
VERDIL_FEHLERMELDUNG((C s, T a), (s, a))
VERDIL_FEHLERMELDUNG((C s, T a, T b), (s, a, b))
VERDIL_FEHLERMELDUNG((C s, T a, T b, T c), (s, a, b, c))
VERDIL_FEHLERMELDUNG((C s, T a, T b, T c, T d), (s, a, b, c, d))
VERDIL_FEHLERMELDUNG((C s, T a, N x), (s, a, x))
VERDIL_FEHLERMELDUNG((C s, T a, N x, N y), (s, a, x, y))
VERDIL_FEHLERMELDUNG((C s, T a, N x, N y, N z), (s, a, x, y, z))
VERDIL_FEHLERMELDUNG((C s, T a, T b, N x, N y, N z), (s, a, b, x, y, z))
#undef VERDIL_FEHLERMELDUNG

} // namespace Verdil

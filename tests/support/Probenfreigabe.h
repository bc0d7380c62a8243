#pragma once
// How the facades' table tests release the sample objects they made.

#include "Ausnahme.h"
#include "VerdilObjekt.h"

#include <vector>

namespace VerdilTest {

// Destroys the objects still alive, the last made first (a reader before its
// input, a line before its points). An object still in use by another (a profile
// set on a dataset made before it) refuses; it goes in a second round, after its
// user.
inline void VernichteLetzteZuerst(std::vector<Verdil::VerdilObjekt*> const& objekte)
{
    std::vector<Verdil::VerdilObjekt*> spaeter;
    for (auto it = objekte.rbegin(); it != objekte.rend(); ++it) {
        try {
            if (Verdil::VerdilObjekt::IstLebend(*it))
                (*it)->Vernichte();
        } catch (Verdil::Ausnahme const&) {
            spaeter.push_back(*it);
        }
    }
    for (Verdil::VerdilObjekt* o : spaeter)
        if (Verdil::VerdilObjekt::IstLebend(o))
            o->Vernichte();
}

} // namespace VerdilTest

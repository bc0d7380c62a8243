#pragma once
// Work on one domain object that follows its relations by address: the object
// stays pinned, and so does every object the page store hands to this thread
// meanwhile (PasHaltebereich), until the work ends. The unit is one object's
// work (a member written, a row stored, an object copied, migrated or checked,
// a rule run), never a whole walk, so that what stays in memory is bounded by
// what one object reaches. Inside an open scope it adds only the pin.

#include "Fachobjekt.h"
#include "PasIdentifizierer.h"

namespace Verdil {

class Bezugshalt {
public:
    explicit Bezugshalt(Fachobjekt const* objekt) : m_Pin(objekt) {}
    Bezugshalt(Bezugshalt const&) = delete;
    Bezugshalt& operator=(Bezugshalt const&) = delete;

private:
    // The pin first: the scope ends before it.
    FixMe m_Pin;
    PasHaltebereich m_Bereich;
};

} // namespace Verdil

#pragma once
// How a geometry element of a property value lies in the object file of the
// page store: the traits entry of Geometrie* beside those of the value types
// (values/Elementsatz.h), kept here with the class whose members it needs.

#include "values/Elementsatz.h"

#include <cstdint>
#include <string>

namespace Verdil {

class Geometrie;

// Reference system and height system (16 bits each, 0 when there is no
// geometry or the system cannot be read), the geometry kind (8 bits, 0 for
// none), then the WKT text after its length (empty for none). The line type of
// arcs and splines is not kept: read back, a geometry has line type 0.
template <>
struct Elementsatz::Art<Geometrie*> {
    using Element = Geometrie*;
    struct Roh {
        uint16_t system = 0;
        uint16_t hoehensystem = 0;
        uint8_t art = 0;
        std::string wkt;
    };
    static constexpr bool kEigentum = true;

    template <class S>
    static void Felder(S& s, Roh& r)
    {
        s.Zahl(r.system);
        s.Zahl(r.hoehensystem);
        s.Zahl(r.art);
        s.MitLaenge(r.wkt);
    }
    static Roh Zerlege(Geometrie const* e);
    // A new geometry, or null when the kind names none; owned by the caller (Vernichte).
    static Geometrie* Baue(Roh const& r);
};

} // namespace Verdil

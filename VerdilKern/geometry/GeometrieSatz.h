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
// none), then a run of bytes after its length (empty for none). A plain
// geometry, one that its WKT text gives back exactly, keeps that text; any
// other keeps its exact form (GeometrieSatzform), marked by kExakt in the kind.
template <>
struct Elementsatz::Art<Geometrie*> {
    using Element = Geometrie*;
    struct Roh {
        uint16_t system = 0;
        uint16_t hoehensystem = 0;
        uint8_t art = 0;
        std::string form;
    };
    static constexpr bool kEigentum = true;
    static constexpr uint8_t kExakt = 0x80;

    template <class S>
    static void Felder(S& s, Roh& r)
    {
        s.Zahl(r.system);
        s.Zahl(r.hoehensystem);
        s.Zahl(r.art);
        s.MitLaenge(r.form);
    }
    static Roh Zerlege(Geometrie const* e);
    // A new geometry equal to the one taken apart, or null for the element of
    // none; owned by the caller (Vernichte). A damaged element ends as
    // AbbruchFehler.
    static Geometrie* Baue(Roh const& r);
};

// The exact form: the geometry's parts in depth-first order, each with its
// class, systems, flags, own OGR geometry (ISO WKB, heights and measures as
// it has them) and the values of its class (arc: radius, direction, kind and
// centre; spline: both boundary conditions; rectangle: its extent), then its
// components, empty and null ones included. A component bound in more than
// once comes back as parts of its own, as Kopiere makes them, and none comes
// back bound. Parts nested deeper than 256 are refused when read.
struct GeometrieSatzform {
    // Whether g is plain (a point, line or area of one own OGR geometry that
    // Geometrie::Erzeuge makes again of kind, systems and WKT), and then the
    // text.
    static bool GibText(Geometrie const& g, std::string& wkt);
    static std::string Gib(Geometrie const& g);
    // A new geometry of the form, owned by the caller (Vernichte); AbbruchFehler
    // for bytes that are not a whole form.
    static Geometrie* Baue(std::string const& form);

private:
    struct Schreiber;
    struct Leser;
};

} // namespace Verdil

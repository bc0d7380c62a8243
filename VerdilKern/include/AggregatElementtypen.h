#pragma once
// The element types of the kernel's lists and sets, in the registry's order. The
// kernel builds the tables, their singletons and the client instances for exactly
// the types of this list, and the public headers declare those instances extern, so
// a module never builds a table of its own. A type joins with one line here and
// one in the area that defines its class (VERDIL_AGGREGAT_INSTANZEN,
// aggregate/AggregatInstanzen.h); a value class also gives Aggregat its equal and
// less (Aggregat.h) beside it, a version class its entry in AggregatVergleich.

namespace Verdil {
class AnyType;
class Binaerdaten;
class Datenbestand;
class Datum;
class Eigenschaft;
class Fachobjekt;
class FblVersion;
class Fremdobjekt;
class Geometrie;
class Koordinate;
class Objektart;
class PasIdentifizierer;
class Text;
enum eKoordRefSys : int;
} // namespace Verdil

// The types of the containers' own area and below (the numbers, Text, the
// reference system codes and the object identifiers), built in aggregate itself.
#define VERDIL_AGGREGAT_GRUNDTYPEN(X)                                                                        \
    X(int)                                                                                                   \
    X(unsigned long long)                                                                                    \
    X(float)                                                                                                 \
    X(double)                                                                                                \
    X(bool)                                                                                                  \
    X(Verdil::Text)                                                                                          \
    X(Verdil::eKoordRefSys)                                                                                  \
    X(Verdil::PasIdentifizierer)

#define VERDIL_AGGREGAT_ELEMENTTYPEN(X)                                                                      \
    VERDIL_AGGREGAT_GRUNDTYPEN(X)                                                                            \
    X(Verdil::Datum)                                                                                         \
    X(Verdil::Koordinate)                                                                                    \
    X(Verdil::Geometrie*)                                                                                    \
    X(Verdil::Geometrie const*)                                                                              \
    X(Verdil::Binaerdaten*)                                                                                  \
    X(Verdil::AnyType const*)                                                                                \
    X(Verdil::Fachobjekt*)                                                                                   \
    X(Verdil::Fachobjekt const*)                                                                             \
    X(Verdil::Datenbestand*)                                                                                 \
    X(Verdil::Eigenschaft const*)                                                                            \
    X(Verdil::Objektart const*)                                                                              \
    X(Verdil::FblVersion const*)                                                                             \
    X(Verdil::FblVersion*)                                                                                   \
    X(Verdil::Fremdobjekt*)

#pragma once
// The element types the catalogue's enumerators answer GibObjekt for (most of
// them by refusing): each enumerator instantiates its GibObjekt once per type
// of this list, so that Enumerator::GibObjekt finds every one.

namespace Verdil {
class Binaerdaten;
class Datum;
class Eigenschaft;
class Fachobjekt;
class GeoFlaeche;
class GeoKreisbogen;
class GeoLinie;
class GeoPfad;
class GeoPunkt;
class GeoSpline;
class GeoVolumen;
class Geometrie;
class Koordinate;
class Objektart;
class Profil;
class Text;
class Version;
} // namespace Verdil

#define VERDIL_SCHEMA_ENUMERATORTYPEN(X)                                                                     \
    X(int)                                                                                                   \
    X(float)                                                                                                 \
    X(double)                                                                                                \
    X(unsigned long long)                                                                                    \
    X(bool)                                                                                                  \
    X(Verdil::Text)                                                                                          \
    X(Verdil::Binaerdaten*)                                                                                  \
    X(Verdil::Fachobjekt*)                                                                                   \
    X(Verdil::Fachobjekt const*)                                                                             \
    X(Verdil::GeoFlaeche*)                                                                                   \
    X(Verdil::GeoKreisbogen*)                                                                                \
    X(Verdil::GeoLinie*)                                                                                     \
    X(Verdil::GeoPfad*)                                                                                      \
    X(Verdil::GeoPunkt*)                                                                                     \
    X(Verdil::GeoSpline*)                                                                                    \
    X(Verdil::GeoVolumen*)                                                                                   \
    X(Verdil::Geometrie*)                                                                                    \
    X(Verdil::Profil*)                                                                                       \
    X(Verdil::Version*)                                                                                      \
    X(Verdil::Version const*)                                                                                \
    X(Verdil::Eigenschaft const*)                                                                            \
    X(Verdil::Objektart const*)                                                                              \
    X(Verdil::Datum)                                                                                         \
    X(Verdil::Koordinate)

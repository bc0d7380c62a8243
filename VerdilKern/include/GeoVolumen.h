#pragma once
// GeoVolumen: the solid geometry (type 5), a body bounded by surfaces. Surfaces
// bound by reference are held as the areas themselves; surfaces attached by copy
// arrive as their boundary lines, one line component per ring (the geometry
// enumerator turns them back into areas); the faces of a polyhedral surface
// read from WKT are areas of the volume's own.

#include "Geometrie.h"

namespace Verdil {

class AnyType;
class GeoFlaeche;

class GeoVolumen : public Geometrie {
public:
    // Each factory returns a new volume owned by the caller (Vernichte).
    static GeoVolumen* Erzeuge();
    static GeoVolumen* Erzeuge(GeoFlaeche const& flaeche, bool binden);
    // From a value of surfaces (type 19 holding only areas, 27 or 31); throws
    // NichtImplementiert for any other value.
    static GeoVolumen* Erzeuge(AnyType const& flaechen);

    // Clears, then attaches a copy of the surface.
    void Setze(GeoFlaeche const& flaeche);
    // Clears, then attaches a copy of every surface of the value.
    void Setze(AnyType const& flaechen);
    void FuegeHinzu(GeoFlaeche const& flaeche);
    void FuegeHinzu(AnyType const& flaechen);
    // Binds the surface itself (shared).
    void SetzeEin(GeoFlaeche const& flaeche);

    Text GibKlassenname() const override;
    Geometrie* Kopiere(Kopiertabelle* tabelle = nullptr) const override;
    Geometrie* Wandle2D() const override;
    eGeoTyp GibGeometrietyp() const override;
    // A polyhedral surface of the faces, each face's polygons faces of their
    // own; throws NichtImplementiert for a face whose rings hold arcs, which a
    // polyhedral surface cannot hold.
    Text GibWKT() const override;
    Text GibGML(Text const& id) const override;
    // A polyhedral surface, each face an area; a text of another kind, one
    // that does not read or holds a coordinate that is not finite, is refused
    // (FehlerLesen 0xA0499010, UnerlaubterBereich 0xA0492003) and the volume
    // left empty.
    void SetzeWKT(Text const& wkt) override;
    Text GibText() const override;
    unsigned int GibAnzahlPunkte() const override;
    double GibLaenge() const override;
    GeoPunkt GibAnfangsPunkt() const override;
    GeoPunkt GibEndPunkt() const override;
    unsigned int GibSpeicherplatz() const override;
    // g must be an area; neu is not used.
    void HaengeAn(Geometrie const& g, bool binden, bool neu) override;

private:
    GeoVolumen();
    GeoVolumen(GeoVolumen const& quelle);
    GeoVolumen(GeoVolumen const& quelle, Kopiertabelle* tabelle);
    GeoVolumen& operator=(GeoVolumen const& quelle);

    // Attaches every surface of the value by copy; operation names the caller in
    // the refusal. Nothing is cleared or attached when the value is refused.
    void HaengeAn(AnyType const& flaechen, Text const& operation, bool leeren);
};

} // namespace Verdil

#pragma once
// GeoFlaeche: the area geometry (type 3). Either one OGR polygon held as the own
// geometry, or an ordered list of components: boundary lines (rings) and nested
// areas, each marked as outer or inner boundary (IstAussenrand). An outer line
// that is connected continues the polygon begun before it (its later rings are
// holes); one that is not connected begins a new polygon. No operation checks or
// changes the winding of a ring.

#include "Geometrie.h"

namespace Verdil {

class GeoPfad;

class GeoFlaeche : public Geometrie {
    // The base's component factory makes areas and assigns them.
    friend class Geometrie;

public:
    // Each factory returns a new area owned by the caller (Vernichte).
    static GeoFlaeche* Erzeuge();
    // A new area with the boundary attached (bound itself with binden, else copied).
    static GeoFlaeche* Erzeuge(GeoPfad const& rand, bool binden);

    // Attaches a copy of the boundary line.
    void FuegeHinzu(GeoPfad const& rand);
    // Binds the boundary line itself (shared).
    void SetzeEin(GeoPfad const& rand);

    // The outer-boundary flag this area carries as a component of another area
    // (a new area is outer).
    bool IstAussenrand() const { return m_bAussenrand; }
    void IstAussenrand(bool aussenrand) { m_bAussenrand = aussenrand; }

    // Removes repeated points of the rings and line components when the setting
    // DoppelpunkteVermeiden is on; the XML reader calls it after reading an area.
    void Reduziere();

    // ---- virtual operations, in slot order ----
    Text GibKlassenname() const override;
    Geometrie* Kopiere(Kopiertabelle* tabelle = nullptr) const override;
    // A new area in the target system, owned by the caller; null for an empty area.
    Geometrie* Transformiere(eKoordRefSys ziel) const override;
    Geometrie* Wandle2D() const override;
    eGeoTyp GibGeometrietyp() const override;
    // One polygon or a multipolygon assembled from the rings and flags. Throws
    // FehlerLesen (0xA0499010) "Fläche hat unbekannte Struktur." for several outer
    // areas mixed with lines.
    Text GibWKT() const override;
    Text GibGML(Text const& id) const override;
    // A polygon, a multipolygon, or a curve polygon or multi-surface whose
    // rings take their arcs; a text of another kind, one that does not read
    // or holds a coordinate that is not finite, is refused (FehlerLesen
    // 0xA0499010, UnerlaubterBereich 0xA0492003) and the area left empty.
    void SetzeWKT(Text const& wkt) override;
    Text GibText() const override;
    unsigned int GibAnzahlPunkte() const override;
    // Not offered: throw NichtImplementiert.
    double GibLaenge() const override;
    GeoPunkt GibAnfangsPunkt() const override;
    GeoPunkt GibEndPunkt() const override;
    unsigned int GibSpeicherplatz() const override;
    // g must be a line or an area; neu is not used.
    void HaengeAn(Geometrie const& g, bool binden, bool neu) override;

protected:
    GeoFlaeche();
    // Takes the rings of a curve polygon, or the members of a multi-surface, as
    // boundary lines; refuses another geometry (FehlerLesen) with the text.
    void LiesKurvenflaeche(OGRGeometry const& g, Text const& wkt);
    GeoFlaeche(GeoFlaeche const& quelle);
    GeoFlaeche(GeoFlaeche const& quelle, Kopiertabelle* tabelle);
    GeoFlaeche& operator=(GeoFlaeche const& quelle);
};

} // namespace Verdil

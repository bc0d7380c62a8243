#pragma once
// GeoLinie: the line geometry (type 2), a polyline of straight segments and the
// base of circular arcs and splines, which keep their defining points in the same
// OGR line string. A simple line owns an OGRLineString; a composite line is a
// sequence of parts (lines, arcs, splines, bound points or wrapper lines of bound
// lines), each recording whether it continues the end of the part before it (the
// connected flag). Stations (arc lengths) are measured in the plane.

#include "GeoPfad.h"
#include "GeoPunkt.h"

namespace Verdil {

class AnyType;

class GeoLinie : public GeoPfad {
    // The area writer reads and the enumerator walks the parts of lines.
    friend class GeoFlaeche;
    friend class GeometrieEnumerator;
    friend class XMLAusgabeKonverter; // writes a straight line from its line string
    friend struct GeometrieBinaerform; // makes lines of the parts a store read

public:
    // Each factory returns a new line owned by the caller (Vernichte).
    static GeoLinie* Erzeuge();
    // A line whose first point is p (bound itself with binden, else copied).
    static GeoLinie* Erzeuge(GeoPunkt const& p, bool binden);
    // A line through the points of a value (type 19 holding only points, 22 or 29);
    // throws NichtImplementiert for any other value.
    static GeoLinie* Erzeuge(AnyType const& punkte);
    // The line an empty line becomes when it takes (FuegeHinzu(l, false)) a
    // line l filled by FuegePositionenHinzu(erster, xyz, anzahl), made without
    // l: a straight line of its own points that is not connected.
    static GeoLinie* Erzeuge(GeoPunkt const& erster, double const* xyz, std::size_t anzahl);

    // Lines are also handed around by value (pieces, parallels, reversals).
    GeoLinie();
    GeoLinie(GeoLinie const& quelle);
    GeoLinie& operator=(GeoLinie const& quelle);

    // Clears, then the line is the start point p.
    void Setze(GeoPunkt const& p);
    // Clears, then appends the points or the lines of the value in one part.
    void Setze(AnyType const& werte);
    // neu begins a new part instead of extending the last.
    void FuegeHinzu(GeoPunkt const& p, bool neu);
    void FuegeHinzu(AnyType const& werte, bool neu);
    void SetzeEin(GeoPunkt const& p, bool neu);
    // Appends a copy of l as the next piece of a chain: a plain straight line
    // that starts at this line's end point extends the last straight part
    // without repeating that shared point; any other line is appended as
    // FuegeHinzu(l, !l.IstVerbunden()) does.
    void HaengeFortsetzungAn(GeoLinie const& l);
    // Appends erster and then anzahl positions (x, y, z each in xyz) in the
    // systems of erster, as FuegeHinzu(p, false) appends such points one by
    // one: for readers that hold a long run of positions of one system. A
    // position that is not finite is refused (UnerlaubterBereich) before any
    // is appended.
    void FuegePositionenHinzu(GeoPunkt const& erster, double const* xyz, std::size_t anzahl);
    using GeoPfad::FuegeHinzu;
    using GeoPfad::SetzeEin;

    // ---- measurement along the line (stations from the start) ----
    // The point at a station; UnerlaubterBereich (0xA0492003) outside the line.
    GeoPunkt GibPunktPerBogenlaenge(double station) const;
    // The station of the foot of punkt; wert is where each part's search starts
    // (a part that cannot search leaves it). UnerlaubterBereich when none is found.
    double GibBogenlaengePerPunkt(GeoPunkt const& punkt, double wert = -1.0) const;
    // Unit normal (left of the direction of travel) and unit tangent at a station,
    // as a point with x and y the vector's components and no height; vomEnde counts
    // the station from the end.
    GeoPunkt GibLotvektorPerBogenlaenge(double const& station, bool vomEnde) const;
    GeoPunkt GibTangentePerBogenlaenge(double const& station, bool vomEnde) const;
    // The intersections with the other line: an empty point, a point or a multi-point.
    GeoPunkt GibSchnittpunkt(GeoLinie const& andere) const;
    // The reversed line; arcs and splines become plain lines through their points.
    GeoLinie DreheUm() const;

    // Removes repeated points (own line string and line components) when the
    // setting DoppelpunkteVermeiden is on; readers call it after building a line.
    void Reduziere();

    // The outer-boundary flag this line carries as a component of an area.
    bool IstAussenrand() const { return m_bAussenrand; }
    void IstAussenrand(bool aussenrand) { m_bAussenrand = aussenrand; }

    // ---- virtual operations, in slot order ----
    Text GibKlassenname() const override;
    Geometrie* Kopiere(Kopiertabelle* tabelle = nullptr) const override;
    // A new line with straight parts copied and curves densified; owned by the caller.
    Geometrie* Interpoliere(double toleranz) const override;
    // A new plain GeoLinie in the target system, owned by the caller; null for a
    // line without points and components.
    Geometrie* Transformiere(eKoordRefSys ziel) const override;
    Geometrie* Wandle2D() const override;
    eGeoTyp GibGeometrietyp() const override;
    Text GibWKT() const override;
    Text GibGML(Text const& id) const override;
    // A line string or a multi-line string; for a plain line also a circular
    // string, compound curve or multi-curve, whose arcs become arc parts. A
    // text of another kind, one that does not read or holds a coordinate that
    // is not finite, is refused (FehlerLesen 0xA0499010, UnerlaubterBereich
    // 0xA0492003) and the line left empty.
    void SetzeWKT(Text const& wkt) override;
    Text GibText() const override;
    eLinientyp GibLinientyp() const override;
    unsigned int GibAnzahlPunkte() const override;
    // The planar length of all parts.
    double GibLaenge() const override;
    // Throw FehlerLesen "GeoLinie ist leer." for a line without points.
    GeoPunkt GibAnfangsPunkt() const override;
    GeoPunkt GibEndPunkt() const override;
    unsigned int GibSpeicherplatz() const override;
    // g must be a point or a line.
    void HaengeAn(Geometrie const& g, bool binden, bool neu) override;
    // The answers of the own line string as a straight part (operations 1 to 7).
    void Verteile(eKoordRefSys crs, eKoordRefSys hoehe, eOperation op, GeoPunkt const* suchpunkt,
                  double& wert, Geometrie*& ergebnis, Segmentliste* segmente) const override;
    // Appends the segments of all parts in order.
    void Segmentiere(Segmentliste& segmente) const override;

    // ---- virtual operations appended to those of GeoPfad ----
    // The piece between two stations (in either order) of a simple line.
    virtual GeoLinie GibTeilgeometrieZwischen(double von, double bis) const;
    // The parallel at a distance to the left (links) or right of the direction of
    // travel; an empty line when none could be made.
    virtual GeoLinie GibParallele(bool links, double abstand) const;

protected:
    // Takes over the curve data of another line when lines are joined; nothing for
    // a plain line.
    virtual void Uebernimm(GeoLinie const* quelle);

    GeoLinie(GeoLinie const& quelle, Kopiertabelle* tabelle);

    // The own geometry as a line string, or null.
    OGRLineString* GibLinienzug() const;

    // A position in the component list while the parts are walked.
    struct Teilposition;
    // Yields the parts one by one: the line itself when it has an own geometry,
    // then its components; null at the end, when position is freed. Callers start
    // with erster = true and position = null; one that stops early calls
    // GibFrei(position).
    Geometrie* Enumeriere(bool& erster, Teilposition*& position) const;
    static void GibFrei(Teilposition*& position);

    // Makes the line string of part teil (0 the own one, else counted as stated in
    // the source) hold at least anzahl points.
    void Reserviere(unsigned int anzahl, unsigned int teil);
    // True for an empty line and a polyline of straight parts only.
    bool IstPolygonzug() const;

    // For the curve classes, whose own Verteile measures and densifies them. A
    // densification that fails part-way releases what it made.
    double GibLaengeUeberVerteile() const;
    Geometrie* InterpoliereUeberVerteile(double toleranz) const;
    // A piece and a parallel cut from the densified polyline; FehlerLesen
    // fehltext when the densification gives no line.
    GeoLinie GibTeilUeberPolylinie(double von, double bis, char const* fehltext) const;
    GeoLinie GibParalleleUeberPolylinie(bool links, double abstand, char const* fehltext) const;

    // Appends the points or lines of a value (with ersetzen after clearing);
    // methode names the caller in refusals, which leave the line unchanged.
    void HaengeAn(AnyType const& werte, Text const& methode, bool ersetzen, bool neu);

private:
    // The answers of Verteile, one function per operation.
    struct Teilantwort;
    // The parts as Enumeriere gives them, with composite line parts (wrappers of
    // bound lines) walked in turn and empty line parts left out: what the
    // measuring operations ask one by one.
    void SammleTeile(std::vector<Geometrie*>& teile) const;
    void HaengePunktAn(GeoPunkt const& p, bool binden, bool neu);
    void HaengeLinieAn(GeoLinie const& l, bool binden, bool neu);
    // Appends the line string (owned from now on) as a part of a
    // multi-geometry that SetzeWKT read, connected when it starts where the
    // part before it (vorige, which then becomes the new part) ends.
    void HaengeTeillinieAn(OGRLineString* linie, GeoLinie*& vorige);
};

} // namespace Verdil

#pragma once
// GeoPunkt: the point geometry (type 1). A simple point owns an OGRPoint, always
// made with three coordinates; the height -99999.0 means "no height". A
// multi-point is an own point plus point components, or components only (read
// from WKT or made by binding). A point is never connected and never an outer
// boundary.

#include "Geometrie.h"

class OGRPoint;

namespace Verdil {

class Koordinate;

class GeoPunkt : public Geometrie {
    // Lines and areas read the position of points they take over.
    friend class GeoLinie;
    friend class GeoFlaeche;

public:
    static constexpr float kOhneHoehe = -99999.0f;

    // Each factory returns a new point owned by the caller (Vernichte).
    static GeoPunkt* Erzeuge();
    // A coordinate that is not finite is refused (UnerlaubterBereich).
    static GeoPunkt* Erzeuge(Koordinate const& k);
    // Throw KoordinatensystemUngueltig for an invalid height system and
    // UnerlaubterBereich (0xA0492003) for a coordinate that is not finite.
    static GeoPunkt* Erzeuge(double const& x, double const& y, float const& z, eKoordRefSys const& krs,
                             eKoordRefSys const& hoehe);

    // Points are also handed around by value (start and end points, vectors).
    GeoPunkt();
    // The same refusals as Erzeuge.
    GeoPunkt(double const& x, double const& y, float const& z, eKoordRefSys const& krs,
             eKoordRefSys const& hoehe);
    GeoPunkt(GeoPunkt const& quelle);
    GeoPunkt& operator=(GeoPunkt const& quelle);

    // Replaces the point by the coordinate's values and systems; a coordinate
    // that is not finite is refused (UnerlaubterBereich) and the point stays.
    void Setze(Koordinate const& k);
    // Appends a copy of p (the first copy into an empty point becomes its own point).
    void FuegeHinzu(GeoPunkt const& p);
    // Binds p itself (shared) as a component.
    void SetzeEin(GeoPunkt const& p);

    // Coordinates of the own point, else of the first component. Throw FehlerLesen
    // (0xA0490009) "Geometrie ist leer." or "GeoPunkt ist leer.".
    double X() const;
    double Y() const;
    float Z() const;

    // Equality within the length tolerance of the reference system, heights
    // included; different systems are unequal. Throws FehlerLesen for an empty point.
    using Geometrie::operator==;
    using Geometrie::operator!=;
    bool operator==(GeoPunkt const& andere) const;
    bool operator!=(GeoPunkt const& andere) const { return !(*this == andere); }
    // The same test on bare positions of one system, with its length tolerance.
    static bool Gleich(double x1, double y1, float z1, double x2, double y2, float z2, double genauigkeit);

    // Planar (or with dreidimensional spatial) distance. Throws FehlerLesen for an
    // empty point or different systems.
    static double Abstand(GeoPunkt const& a, GeoPunkt const& b, bool dreidimensional);
    static double Abstand(double const& x1, double const& y1, double const& x2, double const& y2);
    static double Abstand(double const& x1, double const& y1, double const& z1, double const& x2,
                          double const& y2, double const& z2);

    // ---- virtual operations, in slot order ----
    Text GibKlassenname() const override;
    Geometrie* Kopiere(Kopiertabelle* tabelle = nullptr) const override;
    // A new point (multi-point) in the target system, owned by the caller; null for
    // an empty point. A zone prefix of 25832/25833 eastings is taken off first.
    Geometrie* Transformiere(eKoordRefSys ziel) const override;
    Geometrie* Wandle2D() const override;
    eGeoTyp GibGeometrietyp() const override;
    Text GibWKT() const override;
    Text GibGML(Text const& id) const override;
    // A point or a multi-point; a text of another kind, one that does not
    // read or holds a coordinate that is not finite, is refused (FehlerLesen
    // 0xA0499010, UnerlaubterBereich 0xA0492003) and the point left empty.
    void SetzeWKT(Text const& wkt) override;
    Text GibText() const override;
    unsigned int GibAnzahlPunkte() const override;
    double GibLaenge() const override;
    GeoPunkt GibAnfangsPunkt() const override;
    GeoPunkt GibEndPunkt() const override;
    unsigned int GibSpeicherplatz() const override;
    // g and its components must be points; neu has no effect.
    void HaengeAn(Geometrie const& g, bool binden, bool neu) override;

protected:
    GeoPunkt(GeoPunkt const& quelle, Kopiertabelle* tabelle);

private:
    // The OGR point that stands for the position of p: its own when it holds one,
    // else the one of its first component; null when there is none.
    static OGRPoint const* GibLage(Geometrie const& p);
    void SetzeLage(double x, double y, double z, eKoordRefSys krs, eKoordRefSys hoehe);
    // Appends one point by copy or binding as a component, with the system rule.
    void HaengeKomponenteAn(GeoPunkt const& p, bool binden);
};

} // namespace Verdil

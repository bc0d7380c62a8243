#pragma once
// GeoSpline: a line geometry standing for a smooth curve through its points (line
// type 4), with a boundary condition at each end. It stores only the points (its
// own line string) and the two conditions and rebuilds the cubic segments on
// demand for every measurement.

#include "GeoLinie.h"
#include "GeoPunkt.h"

namespace Verdil {

class AnyType;

// The boundary condition at one end of a spline.
enum eRandbedingung : int {
    rb_keine = 0,        // tangent from the neighbouring chord
    rb_tangente = 1,     // the vector is the end tangent, with its length
    rb_richtung = 2,     // the vector's direction and the parameter as curvature
    rb_vorlaufpunkt = 3, // the vector is a lead point before the start / after the end
    rb_zusatzpunkt = 4,  // direction and curvature through an inserted point
};

// A plain value class: type, vector (only x and y count) and parameter.
class RandbedingungSpline {
public:
    // Type 0, empty vector, parameter 0.
    RandbedingungSpline();
    RandbedingungSpline(eRandbedingung typ, GeoPunkt const& vektor, double parameter);
    RandbedingungSpline(RandbedingungSpline const& quelle);
    RandbedingungSpline& operator=(RandbedingungSpline const& quelle);

    eRandbedingung GibTyp() const { return m_eTyp; }
    GeoPunkt GibVektor() const { return m_Vektor; }
    double GibParameter() const { return m_dParameter; }

private:
    eRandbedingung m_eTyp;
    GeoPunkt m_Vektor;
    double m_dParameter;
};

class GeoSpline : public GeoLinie {
public:
    // Each factory returns a new spline owned by the caller (Vernichte).
    static GeoSpline* Erzeuge();
    // A spline whose first point is punkt (bound itself with binden, else copied).
    static GeoSpline* Erzeuge(GeoPunkt const& punkt, bool binden);
    // A spline through the points or lines of a value.
    static GeoSpline* Erzeuge(AnyType const& punkte);

    // Clears, then the spline is the point.
    void Setze(GeoPunkt const& punkt);
    // Clears, then appends the points or lines of the value.
    void Setze(AnyType const& punkte);
    void FuegeHinzu(GeoPunkt const& punkt);
    void FuegeHinzu(AnyType const& punkte);
    // Appends the point bound by reference.
    void SetzeEin(GeoPunkt const& punkt);
    using GeoLinie::FuegeHinzu;
    using GeoLinie::SetzeEin;

    RandbedingungSpline GibStartbedingung() const;
    RandbedingungSpline GibEndebedingung() const;
    void SetzeStartbedingung(RandbedingungSpline const& bedingung);
    void SetzeEndebedingung(RandbedingungSpline const& bedingung);

    ~GeoSpline() override;

    // ---- virtual operations, in slot order ----
    Text GibKlassenname() const override;
    Geometrie* Kopiere(Kopiertabelle* tabelle = nullptr) const override;
    // The densified polyline of all segments, owned by the caller.
    Geometrie* Interpoliere(double toleranz) const override;
    Geometrie* Wandle2D() const override;
    eLinientyp GibLinientyp() const override;
    double GibLaenge() const override;
    // Operations 0 to 3 and 5 to 7; operation 4 only checks the set-up.
    void Verteile(eKoordRefSys crs, eKoordRefSys hoehe, eOperation op, GeoPunkt const* suchpunkt,
                  double& wert, Geometrie*& ergebnis, Segmentliste* segmente) const override;
    // Piece and parallel are plain polylines.
    GeoLinie GibTeilgeometrieZwischen(double von, double bis) const override;
    GeoLinie GibParallele(bool links, double abstand) const override;

protected:
    void Uebernimm(GeoLinie const* quelle) override;

    GeoSpline();
    GeoSpline(GeoSpline const& quelle);
    GeoSpline(GeoSpline const& quelle, Kopiertabelle* tabelle);
    GeoSpline& operator=(GeoSpline const& quelle);

private:
    // Rebuilds the cubic segments (records normalised, in order) from the points and
    // the conditions; throws FehlerLesen for invalid input.
    void BaueSegmente(Segmentliste& segmente) const;

    RandbedingungSpline m_Startbedingung;
    RandbedingungSpline m_Endebedingung;
};

} // namespace Verdil

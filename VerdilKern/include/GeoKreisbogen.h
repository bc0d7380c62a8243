#pragma once
// GeoKreisbogen: a line geometry standing for a circular arc (line type 2). It
// stores only its defining values: start and end point as the two points of its
// own line string and, by the kind of definition, an intermediate point, a centre
// with a direction, or a radius with a direction. Length, points, vectors, the
// densified polyline, segments and parallels are computed on demand.

#include "GeoLinie.h"
#include "GeoPunkt.h"

namespace Verdil {

class AnyType;

// The kind of definition of an arc.
enum eKreisTyp : int {
    kt_dreiPunkte = 0,  // start, intermediate point, end
    kt_mittelpunkt = 1, // start, end, centre and direction
    kt_radius = 2,      // start, end, radius and direction
};

class GeoKreisbogen : public GeoLinie {
public:
    // Each factory returns a new arc owned by the caller (Vernichte).
    // An empty arc: radius 1.0, direction true, kind 0, no centre.
    static GeoKreisbogen* Erzeuge();
    // An arc of kind 0 from three points of a value (type 19 of points, 22 or 29):
    // start, end, intermediate point. The flag has no effect. Throws
    // NichtImplementiert for another value or another number of points.
    static GeoKreisbogen* Erzeuge(AnyType const& punkte, bool binden);

    // Clears, then takes start, end and intermediate point from the value; kind,
    // radius and direction stay.
    void Setze(AnyType const& punkte);
    using GeoLinie::Setze;

    // The stored values, not computed ones.
    GeoPunkt GibZentrum() const;
    double GibRadius() const;
    bool GibRichtung() const;
    eKreisTyp GibTyp() const;

    ~GeoKreisbogen() override;

    // ---- virtual operations, in slot order ----
    Text GibKlassenname() const override;
    Geometrie* Kopiere(Kopiertabelle* tabelle = nullptr) const override;
    // The densified polyline, owned by the caller.
    Geometrie* Interpoliere(double toleranz) const override;
    // A new arc in the target system with kind, radius and direction kept and the
    // centre transformed; owned by the caller; null without points and components.
    Geometrie* Transformiere(eKoordRefSys ziel) const override;
    Geometrie* Wandle2D() const override;
    // A circular string of three positions sets this arc of kind 0 (start,
    // intermediate point, end); any other text is read as a line's.
    void SetzeWKT(Text const& wkt) override;
    eLinientyp GibLinientyp() const override;
    double GibLaenge() const override;
    // Also relabel the centre.
    void SetzeKoordRefSys(eKoordRefSys krs) override;
    void SetzeHoehensystem(eKoordRefSys hoehe) override;
    // Operations 0 to 3, 5 to 7; operation 4 throws NichtImplementiert.
    void Verteile(eKoordRefSys crs, eKoordRefSys hoehe, eOperation op, GeoPunkt const* suchpunkt,
                  double& wert, Geometrie*& ergebnis, Segmentliste* segmente) const override;
    // Piece and parallel are plain polylines.
    GeoLinie GibTeilgeometrieZwischen(double von, double bis) const override;
    GeoLinie GibParallele(bool links, double abstand) const override;

protected:
    void Uebernimm(GeoLinie const* quelle) override;

    GeoKreisbogen();
    GeoKreisbogen(GeoKreisbogen const& quelle);
    GeoKreisbogen(GeoKreisbogen const& quelle, Kopiertabelle* tabelle);
    GeoKreisbogen& operator=(GeoKreisbogen const& quelle);

public:
    // Set by the factories and by the object-type rules that build arcs.
    void SetzeZentrum(GeoPunkt const& zentrum);
    void SetzeRadius(double const& radius);
    void SetzeRichtung(bool const& richtung);
    void SetzeTyp(eKreisTyp const& typ);

private:
    // The segment record of the arc's circle, normalised; throws FehlerLesen when
    // points, intermediate point or centre are missing or the kind is invalid.
    void FuelleKurvenstueck(double (&k)[2][5]) const;
    // Applies Setze for the named caller.
    void SetzeDreiPunkte(AnyType const& punkte, bool ausErzeuge);

    double m_dRadius;
    GeoPunkt m_Zentrum;
    bool m_bRichtung;
    eKreisTyp m_eTyp;
};

} // namespace Verdil

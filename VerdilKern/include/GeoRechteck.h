#pragma once
// GeoRechteck: the rectangle geometry (type 4), grown from points. It holds no OGR
// geometry; its extent is kept as four bounds, which count as set when any of them
// is non-zero (a coordinate of exactly 0 is stored as 1e-18 for that reason).

#include "Geometrie.h"

namespace Verdil {

class GeoRechteck : public Geometrie {
    // Keeps the extent in the page store's records.
    friend struct GeometrieSatzform;

public:
    // A new empty rectangle, owned by the caller (Vernichte).
    static GeoRechteck* Erzeuge();
    // A new rectangle grown from both points, owned by the caller (Vernichte).
    static GeoRechteck* Erzeuge(GeoPunkt const& a, GeoPunkt const& b);

    // Adds a point (HaengeAn without flags).
    void FuegeHinzu(GeoPunkt const& p);
    // Grows the extent by one position as it is, an unset coordinate
    // (-99999999) included; the systems stay as they are. A position that is
    // not finite is refused (UnerlaubterBereich).
    void Erweitere(double x, double y);
    // The corners with height -99999.0 and the rectangle's systems; an empty point
    // when nothing was added.
    GeoPunkt GibLinksUnten() const;
    GeoPunkt GibRechtsOben() const;

    Text GibKlassenname() const override;
    Geometrie* Kopiere(Kopiertabelle* tabelle = nullptr) const override;
    Geometrie* Wandle2D() const override;
    eGeoTyp GibGeometrietyp() const override;
    Text GibWKT() const override;
    Text GibGML(Text const& id) const override;
    void SetzeWKT(Text const& wkt) override;
    Text GibText() const override;
    void BoundingBox(GeoPunkt& linksUnten, GeoPunkt& rechtsOben) const override;
    void Loesche() override;
    unsigned int GibAnzahlKomponenten() const override;
    void GibKomponenten(Geometrie** const ziel, unsigned int anzahl, unsigned int& gefunden) const override;
    unsigned int GibAnzahlPunkte() const override;
    double GibLaenge() const override;
    GeoPunkt GibAnfangsPunkt() const override;
    GeoPunkt GibEndPunkt() const override;
    unsigned int GibSpeicherplatz() const override;
    // Adds g, which must be a point; empty points and unset coordinates are
    // skipped. The flags are not used.
    void HaengeAn(Geometrie const& g, bool binden, bool neu) override;

private:
    GeoRechteck();
    GeoRechteck(GeoRechteck const& quelle);
    GeoRechteck(GeoRechteck const& quelle, Kopiertabelle* tabelle);
    ~GeoRechteck() override;
    GeoRechteck& operator=(GeoRechteck const& quelle);

    bool IstGesetzt() const;

    double m_dMinX;
    double m_dMaxX;
    double m_dMinY;
    double m_dMaxY;
    bool m_bKrsVerschieden;
    bool m_bHoeheVerschieden;
};

} // namespace Verdil

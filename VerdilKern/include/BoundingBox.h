#pragma once
// BoundingBox: the two-dimensional extent of points and of other boxes, with the
// reference and height system their contents share. A plain value object; it only
// grows. Empty: infinite bounds, reference system 0, height system 1.

#include "AufzaehlungenKoordRefSys.h"
#include "VerdilObjekt.h"

namespace Verdil {

class GeoPunkt;

class BoundingBox : public VerdilObjekt {
public:
    BoundingBox();
    // Note the order: the maxima first.
    BoundingBox(double maxX, double maxY, double minX, double minY, eKoordRefSys krs, eKoordRefSys hoehe);
    BoundingBox(BoundingBox const& andere);
    BoundingBox& operator=(BoundingBox const& andere);
    ~BoundingBox() override;

    BoundingBox& operator+=(BoundingBox const& b);
    // Takes the point's X and Y as they are; callers skip empty points.
    BoundingBox& operator+=(GeoPunkt const& p);
    // The same for the two corners of an extent given as numbers, in the systems given.
    void Erweitere(double minX, double minY, double maxX, double maxY, eKoordRefSys krs, eKoordRefSys hoehe);

    // True when the box holds at least one extent.
    bool IstGueltig() const;
    // 0 when the reference systems are mixed.
    eKoordRefSys GibKoordRefSys() const;
    // 1 when the height systems are mixed.
    eKoordRefSys GibHoehensystem() const;

    double GibMaxX() const { return m_dMaxX; }
    double GibMaxY() const { return m_dMaxY; }
    double GibMinX() const { return m_dMinX; }
    double GibMinY() const { return m_dMinY; }

    Text GibKlassenname() const override;

protected:
    bool KannVernichten() const override;

private:
    void UebernimmSysteme(eKoordRefSys krs, eKoordRefSys hoehe);
    void NimmPunkt(double x, double y, eKoordRefSys krs, eKoordRefSys hoehe);

    static double const m_dInfinity;

    double m_dMaxX;
    double m_dMaxY;
    double m_dMinX;
    double m_dMinY;
    eKoordRefSys m_eKoordRefSys;
    eKoordRefSys m_eHoehensystem;
    bool m_bKrsVerschieden;
    bool m_bHoeheVerschieden;
};

} // namespace Verdil

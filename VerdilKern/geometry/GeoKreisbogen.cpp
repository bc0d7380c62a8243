// GeoKreisbogen: the circular arc. Only its defining values are stored; every
// request builds the segment record of the arc's circle and answers from it.

#include "GeoKreisbogen.h"

#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeoLinieMeldungen.h"
#include "geometry/Kurven.h"
#include "geometry/KurvenIntern.h"
#include "geometry/KurvenMeldungen.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Text.h"
#include "Umgebung.h"

#include <ogr_geometry.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Verdil {

using namespace Kurvenintern;

namespace {

using BogenHalter = std::unique_ptr<GeoKreisbogen, GeoVernichter>;
using GeoHalter = std::unique_ptr<Geometrie, GeoVernichter>;

} // namespace

// ------------------------------------------------------------------ construction

GeoKreisbogen::GeoKreisbogen()
    : GeoLinie(), m_dRadius(1.0), m_Zentrum(), m_bRichtung(true), m_eTyp(kt_dreiPunkte)
{
}

GeoKreisbogen::GeoKreisbogen(GeoKreisbogen const& quelle)
    : GeoLinie(quelle),
      m_dRadius(quelle.m_dRadius),
      m_Zentrum(quelle.m_Zentrum),
      m_bRichtung(quelle.m_bRichtung),
      m_eTyp(quelle.m_eTyp)
{
}

// The table goes to the base alone; the arc's own four values are held by value and are copied as
// they are.
GeoKreisbogen::GeoKreisbogen(GeoKreisbogen const& quelle, Kopiertabelle* tabelle)
    : GeoLinie(quelle, tabelle),
      m_dRadius(quelle.m_dRadius),
      m_Zentrum(quelle.m_Zentrum),
      m_bRichtung(quelle.m_bRichtung),
      m_eTyp(quelle.m_eTyp)
{
}

GeoKreisbogen& GeoKreisbogen::operator=(GeoKreisbogen const& quelle)
{
    // On self-assignment nothing is touched, the base part included.
    if (this != &quelle) {
        GeoLinie::operator=(quelle);
        m_dRadius = quelle.m_dRadius;
        m_Zentrum = quelle.m_Zentrum;
        m_bRichtung = quelle.m_bRichtung;
        m_eTyp = quelle.m_eTyp;
    }
    return *this;
}

GeoKreisbogen::~GeoKreisbogen() = default;

GeoKreisbogen* GeoKreisbogen::Erzeuge()
{
    return new GeoKreisbogen();
}

// The holder frees the new arc when SetzeDreiPunkte refuses the value. The unnamed flag has no
// influence on the result.
GeoKreisbogen* GeoKreisbogen::Erzeuge(AnyType const& punkte, bool)
{
    BogenHalter bogen(new GeoKreisbogen());
    bogen->SetzeDreiPunkte(punkte, true);
    return bogen.release();
}

void GeoKreisbogen::Setze(AnyType const& punkte)
{
    SetzeDreiPunkte(punkte, false);
}

// Elements count by position: the first is the start, the second the end, the third goes to
// m_Zentrum. This differs from WKT, where the point between the ends comes second. ausErzeuge only
// picks the message text.
void GeoKreisbogen::SetzeDreiPunkte(AnyType const& punkte, bool ausErzeuge)
{
    eTyp const typ = punkte.GibTyp();
    unsigned int const anzahl = punkte.GibAnzahl();
    bool passend = typ == 19 || typ == 22 || typ == 29;
    std::vector<GeoPunkt const*> elemente;
    // The loop stops at the first element that is not a point. Its null pointer still enters the
    // vector but is not used, because the check below throws.
    for (unsigned int i = 0; passend && i < anzahl; ++i) {
        auto const* p = dynamic_cast<GeoPunkt const*>(punkte.GibBei<Geometrie*>(i));
        passend = p != nullptr;
        elemente.push_back(p);
    }
    if (!passend)
        throw NichtImplementiert(ausErzeuge ? Kurvenmeldung::kErzeugeNurPunkte
                                            : Kurvenmeldung::kSetzeNurPunkte,
                                 at_NichtImpl, mt_fehler, nullptr);
    if (elemente.size() != 3)
        throw NichtImplementiert(ausErzeuge ? Kurvenmeldung::kErzeugeDreiPunkte
                                            : Kurvenmeldung::kSetzeDreiPunkte,
                                 at_NichtImpl, mt_fehler, nullptr);
    // The old points are dropped only after both checks, so a refused value leaves the arc as it
    // was.
    Loesche();
    HaengeAn(*elemente[0], false, false);
    HaengeAn(*elemente[1], false, false);
    // m_eTyp stays unchanged and decides how this point is read later: as a point on the arc for
    // kt_dreiPunkte, as the centre for kt_mittelpunkt.
    m_Zentrum = *elemente[2];
}

void GeoKreisbogen::SetzeWKT(Text const& wkt)
{
    // Text that is not a curve form is read by the base as an ordinary line; centre, radius,
    // direction and kind are not set on that path.
    if (!GeoHilfe::IstKurvenform(wkt)) {
        GeoLinie::SetzeWKT(wkt);
        return;
    }
    Loesche();
    std::unique_ptr<OGRGeometry> const g = GeoHilfe::LiesKurvenform(wkt, Linienmeldung::kKeineLinienWKT);
    auto const* bogen = dynamic_cast<OGRCircularString const*>(g.get());
    // A circular string may chain several arcs, for example two with five points. This class holds
    // one, so exactly three points are accepted.
    if (bogen == nullptr || bogen->getNumPoints() != 3)
        GeoHilfe::WirfKeineGeometrie(Linienmeldung::kKeineLinienWKT, wkt, this);
    auto punkt = [&](int i) {
        float const z =
            bogen->getCoordinateDimension() >= 3 ? static_cast<float>(bogen->getZ(i)) : GeoPunkt::kOhneHoehe;
        return GeoPunkt(bogen->getX(i), bogen->getY(i), z, m_eKoordRefSys, m_eHoehensystem);
    };
    // If a point is refused, the arc is emptied again, so that no start without an end remains.
    try {
        // The middle point does not go into the line string. CIRCULARSTRING(0 0, 1 1, 2 0) stores
        // 0 0 and 2 0 as points and 1 1 in m_Zentrum, which keeps the count at the two that
        // FuelleKurvenstueck demands.
        HaengeAn(punkt(0), false, false);
        HaengeAn(punkt(2), false, false);
    } catch (...) {
        Loesche();
        throw;
    }
    m_Zentrum = punkt(1);
    // The kind must follow the text: under kt_mittelpunkt the point on the arc would be taken for
    // the centre.
    m_eTyp = kt_dreiPunkte;
}

// For kt_dreiPunkte this is a point on the arc, not the middle of its circle.
GeoPunkt GeoKreisbogen::GibZentrum() const
{
    return m_Zentrum;
}
// The stored value, not one derived from the points. It shapes the arc only for kt_radius, and
// there without its sign.
double GeoKreisbogen::GibRadius() const
{
    return m_dRadius;
}
// Has no effect for kt_dreiPunkte, where the three points alone are handed on.
bool GeoKreisbogen::GibRichtung() const
{
    return m_bRichtung;
}
eKreisTyp GeoKreisbogen::GibTyp() const
{
    return m_eTyp;
}

void GeoKreisbogen::SetzeZentrum(GeoPunkt const& zentrum)
{
    m_Zentrum = zentrum;
}
void GeoKreisbogen::SetzeRadius(double const& radius)
{
    m_dRadius = radius;
}
void GeoKreisbogen::SetzeRichtung(bool const& richtung)
{
    m_bRichtung = richtung;
}
void GeoKreisbogen::SetzeTyp(eKreisTyp const& typ)
{
    m_eTyp = typ;
}

// ------------------------------------------------------------------ the circle

void GeoKreisbogen::FuelleKurvenstueck(double (&k)[2][5]) const
{
    // Row 0 of k holds x, row 1 holds y. Column 0 is the start and column 1 the end, so the arc
    // needs exactly two points; any other count is a read error.
    if (GibAnzahlPunkte() != 2)
        WirfLesefehler(Text(Kurvenmeldung::kBogenPunkte));
    GeoPunkt const a = GibAnfangsPunkt();
    GeoPunkt const e = GibEndPunkt();
    k[0][0] = a.X();
    k[1][0] = a.Y();
    k[0][1] = e.X();
    k[1][1] = e.Y();
    // Verteile hands over an uninitialised array, so the remaining columns are cleared before a
    // helper sees them.
    for (int r = 0; r < 2; ++r)
        k[r][2] = k[r][3] = k[r][4] = 0.0;
    // Clockwise for direction true.
    int const vorzeichen = m_bRichtung ? -1 : 1;
    int linientyp = lt_kreisbogen;
    switch (m_eTyp) {
    case kt_dreiPunkte:
        if (m_Zentrum.IstLeer())
            WirfLesefehler(Text(Kurvenmeldung::kBogenZwischenpunkt));
        // Column 2 carries the point on the arc into KurveAusDreiPunkten, which works on k in
        // place; vorzeichen is not used on this path.
        k[0][2] = m_Zentrum.X();
        k[1][2] = m_Zentrum.Y();
        KurveAusDreiPunkten(lt_kreisbogen, k);
        KurveVervollstaendigen(lt_kreisbogen, k);
        break;
    case kt_mittelpunkt:
        if (m_Zentrum.IstLeer())
            WirfLesefehler(Text(Kurvenmeldung::kBogenMittelpunkt));
        BaueBogenAusZentrum(vorzeichen, m_Zentrum.X(), m_Zentrum.Y(), linientyp, k);
        break;
    case kt_radius:
        // No centre is needed here. The sign of the radius is dropped, so -5 and 5 give the same
        // arc; the side comes from vorzeichen.
        BaueBogenAusRadius(vorzeichen, std::fabs(m_dRadius), linientyp, k);
        break;
    default:
        WirfLesefehler(Text(Kurvenmeldung::kBogenKreistyp));
    }
}

void GeoKreisbogen::Verteile(eKoordRefSys crs, eKoordRefSys hoehe, eOperation op, GeoPunkt const*,
                             double& wert, Geometrie*& ergebnis, Segmentliste* segmente) const
{
    // The circle is set up first, for every request.
    double k[2][5];
    // An arc without exactly two points therefore fails with the read error even for an operation
    // that would be refused below.
    FuelleKurvenstueck(k);
    // The range test relies on the order of the enumeration. An operation inside the range but
    // without a case of its own ends in default and leaves wert and ergebnis untouched.
    if (op == opBogenlaengePerPunkt || op < opInterpoliere || op > opTangentePerBogenlaenge)
        throw NichtImplementiert(Kurvenmeldung::kVerteile, at_NichtImpl, mt_fehler,
                                 const_cast<GeoKreisbogen*>(this));
    auto punkt = [&](double x, double y) { return new GeoPunkt(x, y, GeoPunkt::kOhneHoehe, crs, hoehe); };

    switch (op) {
    case opInterpoliere:
        ergebnis = Geometrie::Interpoliere(crs, hoehe, lt_kreisbogen, k, wert, ergebnis);
        return;
    case opLaenge:
        wert = KurvenLaenge(lt_kreisbogen, k, -1.0, 1.0);
        return;
    case opPunktPerBogenlaenge: {
        double const toleranz = Umgebung::GibLaengengenauigkeit(m_eKoordRefSys);
        double const L = KurvenLaenge(lt_kreisbogen, k, -1.0, 1.0);
        // Within the tolerance of either end the stored end point itself is delivered, free of
        // rounding from the curve calculation.
        if (std::fabs(wert) < toleranz) {
            Liefere(ergebnis, punkt(k[0][0], k[1][0]));
        } else if (std::fabs(L - wert) < toleranz) {
            Liefere(ergebnis, punkt(k[0][1], k[1][1]));
        } else if (L > wert) {
            int gefunden = 0;
            double t = 0.0;
            // Lengths from 0 to L are mapped to the curve's range from -1 to 1: with L = 10 and
            // wert = 2.5 the argument is -0.5. A station beyond the end by the tolerance or more
            // does not get here, and ergebnis stays as it was.
            KurvenParameterPerLaenge(lt_kreisbogen, k, 2.0 * wert / L - 1.0, gefunden, t);
            if (gefunden == 1) {
                double x = 0.0, y = 0.0;
                KurvenPunkt(lt_kreisbogen, k, t, x, y);
                Liefere(ergebnis, punkt(x, y));
            }
        }
        return;
    }
    case opLotvektorPerBogenlaenge:
    case opTangentePerBogenlaenge: {
        double p = 0.0;
        if (ParameterDerStation(wert, KurvenLaenge(lt_kreisbogen, k, -1.0, 1.0), p))
            Liefere(ergebnis,
                    GibVektorpunkt(op == opLotvektorPerBogenlaenge, lt_kreisbogen, k, p, crs, hoehe));
        return;
    }
    case opSegmentiere:
        // Without a list there is nothing to collect, and the request ends quietly.
        if (segmente) {
            Segment s{};
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 5; ++c)
                    s.Koeffizienten[r][c] = k[r][c];
            s.Linientyp = lt_kreisbogen;
            segmente->push_back(s);
        }
        return;
    case opParallele: {
        // The sign of wert selects the side and its magnitude the distance: -2.5 asks for the
        // right side at 2.5, while zero counts as left.
        GeoLinie const parallele = GibParallele(wert >= 0.0, std::fabs(wert));
        Liefere(ergebnis, parallele, !IstVerbunden());
        return;
    }
    default:
        return;
    }
}

// ------------------------------------------------------------------ derived operations

Text GeoKreisbogen::GibKlassenname() const
{
    return Text("GeoKreisbogen");
}

Geometrie* GeoKreisbogen::Kopiere(Kopiertabelle* tabelle) const
{
    return TrageKopieEin(this, new GeoKreisbogen(*this, tabelle), tabelle);
}

eLinientyp GeoKreisbogen::GibLinientyp() const
{
    return lt_kreisbogen;
}

// The two stored points would give only the chord, so the length is not taken from them directly.
double GeoKreisbogen::GibLaenge() const
{
    return GibLaengeUeberVerteile();
}

Geometrie* GeoKreisbogen::Interpoliere(double toleranz) const
{
    return InterpoliereUeberVerteile(toleranz);
}

GeoLinie GeoKreisbogen::GibTeilgeometrieZwischen(double von, double bis) const
{
    return GibTeilUeberPolylinie(von, bis, Kurvenmeldung::kBogenInterpolation);
}

GeoLinie GeoKreisbogen::GibParallele(bool links, double abstand) const
{
    return GibParalleleUeberPolylinie(links, abstand, Kurvenmeldung::kBogenInterpolation);
}

Geometrie* GeoKreisbogen::Transformiere(eKoordRefSys ziel) const
{
    BogenHalter bogen;
    auto neuerBogen = [&]() {
        bogen.reset(new GeoKreisbogen());
        // Uebernimm also copies the source's reference system, so the target system must be set
        // after it.
        bogen->Uebernimm(this);
        bogen->m_eKoordRefSys = ziel;
        bogen->m_eHoehensystem = m_eHoehensystem;
    };
    if (OGRLineString const* ls = GibLinienzug()) {
        bool const mitHoehe = ls->getCoordinateDimension() >= 3;
        for (int i = 0; i < ls->getNumPoints(); ++i) {
            float const z = mitHoehe ? static_cast<float>(ls->getZ(i)) : GeoPunkt::kOhneHoehe;
            Koordinate const k = GeoHilfe::TransformiereLage(ls->getX(i), ls->getY(i), z, m_eKoordRefSys,
                                                             m_eHoehensystem, ziel);
            if (!bogen)
                neuerBogen();
            bogen->HaengeAn(GeoPunkt(k.X(), k.Y(), k.Z(), ziel, m_eHoehensystem), false, false);
        }
    }
    if (m_pKomponenten) {
        // The arc is created on first need; without points and components the result is null.
        if (!bogen)
            neuerBogen();
        TransformiereKomponentenNach(*bogen, ziel);
    }
    // Uebernimm brought the centre in the old system. It is not part of the line string and has to
    // be transformed separately.
    if (bogen && !m_Zentrum.IstLeer()) {
        GeoHalter zentrum(m_Zentrum.Transformiere(ziel));
        if (auto const* p = dynamic_cast<GeoPunkt const*>(zentrum.get()))
            bogen->m_Zentrum = *p;
    }
    return bogen.release();
}

Geometrie* GeoKreisbogen::Wandle2D() const
{
    OGRLineString const* ls = GibLinienzug();
    if (!ls && !m_pKomponenten)
        return nullptr;
    // Uebernimm carries the defining values and the systems but not the two flags, which are
    // therefore copied one by one.
    BogenHalter bogen(new GeoKreisbogen());
    bogen->Uebernimm(this);
    bogen->m_bVerbunden = m_bVerbunden;
    bogen->m_bGeschlossen = m_bGeschlossen;
    WandleFlachNach(*bogen);
    if (!m_Zentrum.IstLeer()) {
        GeoHalter flach(m_Zentrum.Wandle2D());
        if (auto const* p = dynamic_cast<GeoPunkt const*>(flach.get()))
            bogen->m_Zentrum = *p;
    }
    return bogen.release();
}

void GeoKreisbogen::SetzeKoordRefSys(eKoordRefSys krs)
{
    GeoLinie::SetzeKoordRefSys(krs);
    // m_Zentrum lies outside the line string the base looks after, so it has to be kept in step
    // here; the same holds for the height system.
    m_Zentrum.SetzeKoordRefSys(krs);
}

void GeoKreisbogen::SetzeHoehensystem(eKoordRefSys hoehe)
{
    GeoLinie::SetzeHoehensystem(hoehe);
    m_Zentrum.SetzeHoehensystem(hoehe);
}

void GeoKreisbogen::Uebernimm(GeoLinie const* quelle)
{
    // HaengeLinieAn calls this on the part that received the points, because two end points alone
    // do not determine the circle.
    if (auto const* bogen = dynamic_cast<GeoKreisbogen const*>(quelle)) {
        m_dRadius = bogen->m_dRadius;
        m_Zentrum = bogen->m_Zentrum;
        m_bRichtung = bogen->m_bRichtung;
        m_eTyp = bogen->m_eTyp;
        m_eKoordRefSys = bogen->m_eKoordRefSys;
        m_eHoehensystem = bogen->m_eHoehensystem;
    } else if (quelle && quelle->m_pGeometrie) {
        // A source with points of its own that is no arc only causes a warning, and this arc keeps
        // its values. A null source or one without own points passes silently.
        Umgebung::Melde(-1, Text(Kurvenmeldung::kBogenUebernahme), mt_warnung, pt_meldungen);
    }
}

} // namespace Verdil

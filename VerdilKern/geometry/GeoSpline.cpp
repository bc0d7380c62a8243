// GeoSpline: the smooth curve through its points. The points and the two end
// conditions are stored; every request rebuilds the cubic segments from them.

#include "GeoSpline.h"

#include "geometry/Kurven.h"
#include "geometry/KurvenIntern.h"
#include "geometry/KurvenMeldungen.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "GeometrieEnumerator.h"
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

using SplineHalter = std::unique_ptr<GeoSpline, GeoVernichter>;

// Turns an end condition into plain numbers for the solver. Without a vector, x and y keep the
// defaults of Splinerand, since X and Y would throw on an empty point. The type is not carried
// along; BaueSegmente passes it separately as a code.
Splinerand AlsSplinerand(RandbedingungSpline const& bedingung)
{
    Splinerand rand;
    GeoPunkt const vektor = bedingung.GibVektor();
    if (!vektor.IstLeer()) {
        rand.x = vektor.X();
        rand.y = vektor.Y();
    }
    rand.parameter = bedingung.GibParameter();
    return rand;
}

} // namespace

// ------------------------------------------------------------------ boundary condition

RandbedingungSpline::RandbedingungSpline() : m_eTyp(rb_keine), m_Vektor(), m_dParameter(0.0)
{
}

RandbedingungSpline::RandbedingungSpline(eRandbedingung typ, GeoPunkt const& vektor, double parameter)
    : m_eTyp(typ), m_Vektor(vektor), m_dParameter(parameter)
{
}

RandbedingungSpline::RandbedingungSpline(RandbedingungSpline const& quelle)
    : m_eTyp(quelle.m_eTyp), m_Vektor(quelle.m_Vektor), m_dParameter(quelle.m_dParameter)
{
}

RandbedingungSpline& RandbedingungSpline::operator=(RandbedingungSpline const& quelle)
{
    if (this != &quelle) {
        m_eTyp = quelle.m_eTyp;
        m_Vektor = quelle.m_Vektor;
        m_dParameter = quelle.m_dParameter;
    }
    return *this;
}

// ------------------------------------------------------------------ construction

GeoSpline::GeoSpline() : GeoLinie(), m_Startbedingung(), m_Endebedingung()
{
}

GeoSpline::GeoSpline(GeoSpline const& quelle)
    : GeoLinie(quelle), m_Startbedingung(quelle.m_Startbedingung), m_Endebedingung(quelle.m_Endebedingung)
{
}

GeoSpline::GeoSpline(GeoSpline const& quelle, Kopiertabelle* tabelle)
    : GeoLinie(quelle, tabelle),
      m_Startbedingung(quelle.m_Startbedingung),
      m_Endebedingung(quelle.m_Endebedingung)
{
}

GeoSpline& GeoSpline::operator=(GeoSpline const& quelle)
{
    if (this != &quelle) {
        GeoLinie::operator=(quelle);
        m_Startbedingung = quelle.m_Startbedingung;
        m_Endebedingung = quelle.m_Endebedingung;
    }
    return *this;
}

GeoSpline::~GeoSpline() = default;

GeoSpline* GeoSpline::Erzeuge()
{
    return new GeoSpline();
}

// The holder destroys the spline if HaengeAn throws; on success release hands ownership to the
// caller.
GeoSpline* GeoSpline::Erzeuge(GeoPunkt const& punkt, bool binden)
{
    SplineHalter spline(new GeoSpline());
    spline->HaengeAn(punkt, binden, false);
    return spline.release();
}

GeoSpline* GeoSpline::Erzeuge(AnyType const& punkte)
{
    SplineHalter spline(new GeoSpline());
    spline->HaengeAn(punkte, Text(Kurvenmeldung::kOpSplineErzeuge), false, false);
    return spline.release();
}

void GeoSpline::Setze(GeoPunkt const& punkt)
{
    Loesche();
    HaengeAn(punkt, false, false);
}

// Does not call Loesche itself as the overload for one point does; besides the operation text, the
// true passed here is what sets the call apart from FuegeHinzu.
void GeoSpline::Setze(AnyType const& punkte)
{
    HaengeAn(punkte, Text(Kurvenmeldung::kOpSplineSetze), true, false);
}

void GeoSpline::FuegeHinzu(GeoPunkt const& punkt)
{
    HaengeAn(punkt, false, false);
}

void GeoSpline::FuegeHinzu(AnyType const& punkte)
{
    HaengeAn(punkte, Text(Kurvenmeldung::kOpSplineFuegeHinzu), false, false);
}

void GeoSpline::SetzeEin(GeoPunkt const& punkt)
{
    HaengeAn(punkt, true, false);
}

// Returned by value, so changing the result has no effect until it is passed back through the
// setter.
RandbedingungSpline GeoSpline::GibStartbedingung() const
{
    return m_Startbedingung;
}
RandbedingungSpline GeoSpline::GibEndebedingung() const
{
    return m_Endebedingung;
}
// Nothing is recomputed here; the next BaueSegmente picks up the new condition. A closed spline
// stores it too, but its type is then not used.
void GeoSpline::SetzeStartbedingung(RandbedingungSpline const& bedingung)
{
    m_Startbedingung = bedingung;
}
void GeoSpline::SetzeEndebedingung(RandbedingungSpline const& bedingung)
{
    m_Endebedingung = bedingung;
}

// ------------------------------------------------------------------ the segments

void GeoSpline::BaueSegmente(Segmentliste& segmente) const
{
    unsigned int const anzahlPunkte = GeometrieEnumerator::ZaehlePunkte(this);
    if (anzahlPunkte < 2)
        WirfLesefehler(Text(Kurvenmeldung::kSplinePunkte));
    bool const geschlossen = IstGeschlossen();
    // Code 0 stands for closed and overrides the stored types at both ends. Open ends use the type
    // plus 1, so a type of value 0 still differs from closed, and one of value 4 becomes the code
    // 5 tested below.
    int const ks = geschlossen ? 0 : static_cast<int>(m_Startbedingung.GibTyp()) + 1;
    int const ke = geschlossen ? 0 : static_cast<int>(m_Endebedingung.GibTyp()) + 1;
    Splinerand const start = AlsSplinerand(m_Startbedingung);
    Splinerand const ende = AlsSplinerand(m_Endebedingung);

    int const n = static_cast<int>(anzahlPunkte);
    std::vector<double> xEin(n), yEin(n);
    for (int j = 0; j < n; ++j) {
        double z = 0.0;
        GeometrieEnumerator::GibPunkt(this, static_cast<unsigned int>(j), xEin[j], yEin[j], z);
    }
    // Room for the auxiliary points of code-5 ends and the chords beyond both ends.
    std::vector<double> x(n + 2), y(n + 2), h(n + 3), ax(n + 2), bx(n + 2), ay(n + 2), by(n + 2);
    // BereiteSplineVor fills x, y and h from the input and sets m, the number of points used from
    // here on. With auxiliary points m can exceed n, so the later steps must go by m and not by n.
    int m = 0;
    BereiteSplineVor(n, ks, ke, xEin.data(), yEin.data(), x.data(), y.data(), h.data(), m, start, ende,
                     Umgebung::GibLaengenmassstab(m_eKoordRefSys));
    // One end with code 5 is enough to send both ends through PasseEndkruemmungAn. Either branch
    // fills ax, bx, ay and by, which the loop below reads point by point.
    if (ks == 5 || ke == 5)
        PasseEndkruemmungAn(m, x.data(), y.data(), ks, start, ke, ende, ax.data(), bx.data(), ay.data(),
                            by.data(), h.data());
    else
        BerechneSplineMomente(m, x.data(), y.data(), ks, start, ke, ende, ax.data(), bx.data(), ay.data(),
                              by.data(), h.data());

    // A closed curve has one more segment, from the last point back to the first. With m = 4 that
    // gives 0-1, 1-2, 2-3 and 3-0, while an open curve stops after 2-3.
    int const anzahlSegmente = ks == 0 ? m : m - 1;
    for (int i = 0; i < anzahlSegmente; ++i) {
        // Wraps to 0 only at the last point, which the loop reaches only for a closed curve.
        int const j = i + 1 < m ? i + 1 : 0;
        Segment s{};
        // Row 0 holds x and row 1 holds y. The columns are start point, end point, the b value and
        // the a value at the start, and the chord, which is entered in row 0 alone. Being a
        // reference, k writes straight into s.
        double(&k)[2][5] = s.Koeffizienten;
        k[0][0] = x[i];
        k[1][0] = y[i];
        k[0][1] = x[j];
        k[1][1] = y[j];
        k[0][2] = bx[i];
        k[1][2] = by[i];
        k[0][3] = ax[i];
        k[1][3] = ay[i];
        // The chord from point i to i + 1 sits at h[i + 1] and the closing chord at h[0]: with m =
        // 4, segment 2-3 reads h[3] and segment 3-0 reads h[0].
        k[0][4] = j == 0 ? h[0] : h[i + 1];
        k[1][4] = 0.0;
        // The cubic is rebuilt from its end directions and curvatures as the
        // geometric Hermite cubic that every evaluation uses.
        LoeseKurvenstueck(lt_spline, k);
        // Works on the array LoeseKurvenstueck has just rewritten, so the two calls cannot be
        // swapped. Afterwards columns 0 and 1 must still hold start and end, because Verteile
        // reads them as the end points of the segment.
        NormiereKurvenstueck(lt_spline, k);
        s.Linientyp = lt_spline;
        // Appends without clearing, so a caller that wants only this curve has to pass an empty
        // list.
        segmente.push_back(s);
    }
}

void GeoSpline::Verteile(eKoordRefSys crs, eKoordRefSys hoehe, eOperation op, GeoPunkt const*, double& wert,
                         Geometrie*& ergebnis, Segmentliste* segmente) const
{
    // Handled before any segment is built. The sign of wert chooses the side and its absolute
    // value the distance: -2.5 asks for 2.5 on the side that is not left, and 0 counts as left.
    if (op == opParallele) {
        GeoLinie const parallele = GibParallele(wert >= 0.0, std::fabs(wert));
        Liefere(ergebnis, parallele, !IstVerbunden());
        return;
    }
    // Built afresh for each remaining operation, so a spline with fewer than two points fails here
    // whatever op says.
    Segmentliste teile;
    BaueSegmente(teile);
    // Result points use the systems the caller asked for and have no height, while tolerance and
    // scale follow the spline's own system.
    auto punkt = [&](double x, double y) { return new GeoPunkt(x, y, GeoPunkt::kOhneHoehe, crs, hoehe); };
    double const toleranz = Umgebung::GibLaengengenauigkeit(m_eKoordRefSys);
    double const massstab = Umgebung::GibLaengenmassstab(m_eKoordRefSys);

    switch (op) {
    case opInterpoliere:
        // Each call gets the result of the one before, which chains the segments in curve order.
        for (Segment& s : teile)
            ergebnis = Geometrie::Interpoliere(crs, hoehe, lt_spline, s.Koeffizienten, wert, ergebnis);
        return;
    case opLaenge:
        // Adds to wert instead of setting it, so the caller must start from 0 to get the length
        // alone. The bounds -1 and 1 span a whole segment.
        for (Segment& s : teile)
            wert += KurvenLaenge(lt_spline, s.Koeffizienten, -1.0, 1.0);
        return;
    case opPunktPerBogenlaenge: {
        // rest is the distance still to go from the start of the current segment. With lengths 4
        // and 6 and a station of 7, the first segment leaves 3, and in the second 2 * 3 / 6 - 1 =
        // 0 asks for the middle by arc length. KurvenParameterPerLaenge turns that into the curve
        // parameter t.
        double rest = wert;
        for (Segment& s : teile) {
            auto& k = s.Koeffizienten;
            double const L = KurvenLaenge(lt_spline, k, -1.0, 1.0);
            // A station within the tolerance of a segment end returns the stored end point without
            // a search. The second test also catches a station that lies just beyond the last
            // segment.
            if (std::fabs(rest) < toleranz) {
                Liefere(ergebnis, punkt(k[0][0], k[1][0]));
                return;
            }
            if (std::fabs(L - rest) < toleranz) {
                Liefere(ergebnis, punkt(k[0][1], k[1][1]));
                return;
            }
            if (L > rest) {
                int gefunden = 0;
                double t = 0.0;
                KurvenParameterPerLaenge(lt_spline, k, 2.0 * rest / L - 1.0, gefunden, t, massstab);
                if (gefunden == 1) {
                    double x = 0.0, y = 0.0;
                    KurvenPunkt(lt_spline, k, t, x, y);
                    Liefere(ergebnis, punkt(x, y));
                    return;
                }
            }
            rest -= L;
        }
        // No segment took the station, as happens beyond the end of the curve; ergebnis stays as
        // it came in.
        return;
    }
    case opLotvektorPerBogenlaenge:
    case opTangentePerBogenlaenge: {
        // The same walk along the curve, but ParameterDerStation decides whether the station falls
        // on the segment and sets p. The first argument of GibVektorpunkt then separates the
        // perpendicular from the tangent.
        double rest = wert;
        for (Segment& s : teile) {
            double const L = KurvenLaenge(lt_spline, s.Koeffizienten, -1.0, 1.0);
            double p = 0.0;
            if (!ParameterDerStation(rest, L, p)) {
                rest -= L;
                continue;
            }
            Liefere(
                ergebnis,
                GibVektorpunkt(op == opLotvektorPerBogenlaenge, lt_spline, s.Koeffizienten, p, crs, hoehe));
            return;
        }
        return;
    }
    case opSegmentiere:
        // segmente may be null, and then nothing is delivered. Otherwise the segments go behind
        // those already in the list.
        if (segmente)
            segmente->insert(segmente->end(), teile.begin(), teile.end());
        return;
    default:
        // The search for a station has no spline form; the set-up has run.
        return;
    }
}

// ------------------------------------------------------------------ derived operations

Text GeoSpline::GibKlassenname() const
{
    return Text("GeoSpline");
}

Geometrie* GeoSpline::Kopiere(Kopiertabelle* tabelle) const
{
    return TrageKopieEin(this, new GeoSpline(*this, tabelle), tabelle);
}

eLinientyp GeoSpline::GibLinientyp() const
{
    return lt_spline;
}

double GeoSpline::GibLaenge() const
{
    return GibLaengeUeberVerteile();
}

Geometrie* GeoSpline::Interpoliere(double toleranz) const
{
    return InterpoliereUeberVerteile(toleranz);
}

// Comes back as a plain GeoLinie by value, so the end conditions do not travel with the part.
GeoLinie GeoSpline::GibTeilgeometrieZwischen(double von, double bis) const
{
    return GibTeilUeberPolylinie(von, bis, Kurvenmeldung::kSplineInterpolation);
}

// Verteile passes opParallele on to this method, so it must not be built on that operation itself,
// or the two would call each other without end.
GeoLinie GeoSpline::GibParallele(bool links, double abstand) const
{
    return GibParalleleUeberPolylinie(links, abstand, Kurvenmeldung::kSplineInterpolation);
}

Geometrie* GeoSpline::Wandle2D() const
{
    // With neither a line nor components there is nothing to flatten, and the result is null.
    OGRLineString const* ls = GibLinienzug();
    if (!ls && !m_pKomponenten)
        return nullptr;
    SplineHalter spline(new GeoSpline());
    spline->SetzeKoordRefSys(m_eKoordRefSys);
    spline->SetzeHoehensystem(m_eHoehensystem);
    spline->m_bVerbunden = m_bVerbunden;
    // BaueSegmente chooses its end codes by this flag, so without it a closed spline would come
    // back open.
    spline->m_bGeschlossen = m_bGeschlossen;
    WandleFlachNach(*spline);
    // The end vectors can be copied as they are, since AlsSplinerand reads only their x and y.
    spline->m_Startbedingung = m_Startbedingung;
    spline->m_Endebedingung = m_Endebedingung;
    return spline.release();
}

void GeoSpline::Uebernimm(GeoLinie const* quelle)
{
    // Takes over just the end conditions, not the points. The source may be a spline itself or a
    // line whose first component is one; anything else, null included, leaves the conditions
    // unchanged and reports a warning.
    GeoSpline const* spline = dynamic_cast<GeoSpline const*>(quelle);
    if (!spline && quelle && quelle->m_pKomponenten && !quelle->m_pKomponenten->empty())
        spline = dynamic_cast<GeoSpline const*>(quelle->m_pKomponenten->front());
    if (spline) {
        m_Startbedingung = spline->m_Startbedingung;
        m_Endebedingung = spline->m_Endebedingung;
    } else {
        Umgebung::Melde(-1, Text(Kurvenmeldung::kSplineUebernahme), mt_warnung, pt_meldungen);
    }
}

} // namespace Verdil

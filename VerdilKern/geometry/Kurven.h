#pragma once
// Curve mathematics under the line geometries: polynomial roots, quadrature, the
// segment record of one curve piece (straight, circular arc or cubic spline
// segment) and what is computed on it, the arc constructions, the intersection of
// two segments and the spline rebuild from points and end conditions.
//
// Parameters along a segment run from -1 at its start to +1 at its end. A positive
// signed radius or curvature turns counter-clockwise; normals are tangents turned
// left by 90 degrees. Invalid input throws FehlerLesen (0xA0490009, warning);
// degenerate cases that can be answered are answered. Nothing here takes a lock;
// callers must not share a record between threads.

#include "AufzaehlungenGeometrie.h"

namespace Verdil {

// One segment: row 0 x values, row 1 y values; column 0 start P0, column 1 end P1,
// columns 2 to 4 by line type:
//   straight: [.][2] unit direction, [0][4] length.
//   arc:      [.][2] a point M of the arc (after normalising: the arc midpoint),
//             [0][3] bulge b (-1 full circle), [1][3] b squared, [0][4] chord
//             (full circle: diameter; -1.0 forbids the full circle),
//             [1][4] signed radius (before normalising only its sign counts).
//   spline:   [.][2] quadratic coefficient B, [.][3] cubic coefficient A,
//             [0][4] chord, [1][4] arc length once computed (0 before).
// [0][4] <= 0 marks a record that is not normalised yet; the evaluations normalise
// it first. Same layout as Geometrie::Segment::Koeffizienten.
using Kurvenstueck = double[2][5];

// ---------------------------------------------------------------- roots
// Every solver writes real roots into the caller's array and uses one in/out
// counter: on entry the roots already known (they stand first and are kept), on
// return the total; -1 when all coefficients vanish.
// a*x^2 + b*x + c = 0; only an entry count of 1 means a known root.
void LoeseQuadratisch(double a, double b, double c, int& anzahl, double wurzeln[2]);
// a*x^3 + b*x^2 + c*x + d = 0.
void LoeseKubisch(double a, double b, double c, double d, int& anzahl, double wurzeln[3]);
// a*x^4 + b*x^2 + c*x + d = 0 (no cubic term).
void LoeseQuartisch(double a, double b, double c, double d, int& anzahl, double wurzeln[4]);
// Real cube root; builds its tables on the first call (Geometrie::Initialisiere
// makes that call before any concurrent use).
double Kubikwurzel(double x);

// Adaptive nested Patterson quadrature (3 to 127 points) of f from von to bis
// (signed); fehler receives the last relative change.
using Integrand = double (*)(double t, void* daten);
void IntegriereNachPatterson(double von, double bis, Integrand f, double toleranz, void* daten,
                             double& ergebnis, double& fehler);

// ---------------------------------------------------------------- one segment
// Every operation takes lt_gerade, lt_kreisbogen or lt_spline; any other type
// throws FehlerLesen "Linientyp <text> ist nicht erlaubt." (Normiere/Loese: "...
// kann nicht verarbeitet werden.").

// Fills the derived columns; throws "Zu kleiner Punktabstand <L> kann nicht
// verarbeitet werden." for a too short chord and "Zu kleiner Kreisbogen kann nicht
// verarbeitet werden." for a degenerate arc. A spline segment is rebuilt from its
// end data (see LoeseKurvenstueck) as a geometric Hermite cubic; when none exists
// it becomes straight (with a warning through Umgebung::Melde when candidates
// were refused).
void NormiereKurvenstueck(eLinientyp typ, Kurvenstueck& k);
// Clears the derived columns so that the record is normalised anew: a straight
// segment loses its direction, an arc keeps only its orientation, a spline's
// coefficients become end angles and curvatures.
void LoeseKurvenstueck(eLinientyp typ, Kurvenstueck& k);

// Length between two parameters (>= 0); does not normalise.
double GibStueckLaenge(eLinientyp typ, Kurvenstueck& k, double t1, double t2);
// Central angle between two parameters of an arc of bulge b (b < 0: full circle).
double GibBogenwinkel(double b, double t1, double t2);
// Signed spline arc length from t1 to t2; the whole length is kept in k[1][4].
double GibSplineBogenlaenge(Kurvenstueck& k, double t1, double t2);
// Parameter at arc length s from P0; gefunden false when s < 0 or beyond the end.
// A spline's parameter is sought to a length of metres; massstab is the share of
// them in the segment's own units (below 1 for a system of degrees).
void GibParameterPerBogenlaenge(eLinientyp typ, Kurvenstueck& k, double s, bool& gefunden, double& t,
                                double massstab = 1.0);
void GibPunktPerParameter(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y);
double GibXPerParameter(eLinientyp typ, Kurvenstueck& k, double t);
double GibYPerParameter(eLinientyp typ, Kurvenstueck& k, double t);
// Unit tangent in the direction of travel.
void GibTangentePerParameter(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y);
// Unit normal: the tangent turned left.
void GibNormalePerParameter(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y);
// Curvature circle: vorzeichen -1 clockwise, 0 none (radius 1e33), 1 counter-clockwise.
void GibKruemmungskreis(eLinientyp typ, Kurvenstueck& k, double t, int& vorzeichen, double& radius,
                        double& mx, double& my);
// Parameters (up to five) at which the segment is perpendicular to the direction
// to (x, y).
void GibLotfusspunkte(eLinientyp typ, Kurvenstueck& k, double x, double y, int& anzahl, double t[5]);

// ---------------------------------------------------------------- arcs, intersections
// Arc from P0, P1 (set in k) and a centre; richtung < 0 is clockwise. The radius is
// the mean distance of P0 and P1 from the centre; linientyp becomes lt_kreisbogen.
void BaueBogenAusZentrum(int richtung, double mx, double my, int& linientyp, Kurvenstueck& k);
// Arc from P0, P1 and a radius: radius >= 0 the shorter arc, < 0 the longer one.
// Throws "Kreis <r> ist kein Vollkreis." for P0 = P1 and "Radius <r> ist ist zu
// klein." for a radius below half the chord.
void BaueBogenAusRadius(int richtung, double radius, int& linientyp, Kurvenstueck& k);
// Intersections of two segments as pairs (t1[i], t2[i]) in [-1, 1]; the arrays hold
// at least 9 entries. ueberlappung: the segments share a stretch, whose ends the
// pairs then are. Either record may be normalised.
void GibSchnittparameter(eLinientyp typ1, Kurvenstueck& k1, eLinientyp typ2, Kurvenstueck& k2, int& anzahl,
                         double t1[], double t2[], bool& ueberlappung);

// ---------------------------------------------------------------- spline rebuild
// End condition as the spline passes it: x and y of its vector and its parameter.
struct Splinerand {
    double x = 0.0;
    double y = 0.0;
    double parameter = 0.0;
};

// End codes: 0 closed (start only), 1 natural, 2 first derivative given, 3 tangent
// direction and curvature, 4 lead point, 5 tangent and curvature through an
// auxiliary point; anything else is refused.
//
// Copies the n input points into x, y (room for n + 2 entries), dropping points
// nearer than 8e-4 to their predecessor, inserts the placeholders of code-5 ends,
// fills the chords h (room for n + 3 entries) and checks the conditions; anzahl
// receives the point count. Throws FehlerLesen with the spline messages.
// The least distances are those of metres; massstab is the share of them in the
// points' own units (below 1 for a system of degrees).
void BereiteSplineVor(int n, int kStart, int kEnde, double const* xEin, double const* yEin, double* x,
                      double* y, double* h, int& anzahl, Splinerand const& start, Splinerand const& ende,
                      double massstab = 1.0);
// The chord-length cubic spline through the prepared points: per segment the
// coefficients A and B (arrays of anzahl entries; segment j of points j - 1 and j
// in entry j - 1, the closing segment of a closed spline last).
void BerechneSplineMomente(int anzahl, double const* x, double const* y, int kStart, Splinerand const& start,
                           int kEnde, Splinerand const& ende, double* ax, double* bx, double* ay, double* by,
                           double const* h);
// As BerechneSplineMomente for code-5 ends: moves their auxiliary points (x, y and
// h change) until the end curvatures match the given ones.
void PasseEndkruemmungAn(int anzahl, double* x, double* y, int kStart, Splinerand const& start, int kEnde,
                         Splinerand const& ende, double* ax, double* bx, double* ay, double* by, double* h);
// Positive solutions of a*x^2 + c = e*y, b*y^2 + d = f*x (up to four pairs);
// anzahl -1 when there is no equation.
void LoeseTangentensystem(double a, double c, double e, double b, double d, double f, int& anzahl,
                          double x[4], double y[4]);

// ---------------------------------------------------------------- callers' vocabulary
// The line code reads its segment operations under these names.

// First set-up stage: clears the derived columns (straight: the third column).
inline void KurveAusDreiPunkten(eLinientyp typ, Kurvenstueck& k)
{
    LoeseKurvenstueck(typ, k);
}
// Second stage, before lengths, points and vectors are asked.
inline void KurveVervollstaendigen(eLinientyp typ, Kurvenstueck& k)
{
    NormiereKurvenstueck(typ, k);
}
inline double KurvenLaenge(eLinientyp typ, Kurvenstueck& k, double von, double bis)
{
    return GibStueckLaenge(typ, k, von, bis);
}
// anteil = 2 * length / total - 1; gefunden becomes 1 on success, else 0;
// massstab as for GibParameterPerBogenlaenge.
void KurvenParameterPerLaenge(eLinientyp typ, Kurvenstueck& k, double anteil, int& gefunden, double& t,
                              double massstab = 1.0);
inline void KurvenPunkt(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y)
{
    GibPunktPerParameter(typ, k, t, x, y);
}
inline void KurvenLotvektor(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y)
{
    GibNormalePerParameter(typ, k, t, x, y);
}
inline void KurvenTangente(eLinientyp typ, Kurvenstueck& k, double t, double& x, double& y)
{
    GibTangentePerParameter(typ, k, t, x, y);
}
// The first foot of (x, y) on the segment; anzahl >= 1 when there is one.
void KurvenFusspunkt(eLinientyp typ, Kurvenstueck& k, double x, double y, int& anzahl, double& t);
// Intersections as parameters on segment A (tA) and B (tB), at least 9 entries each;
// verweigert is set when the segments share a stretch, and the pair then yields no
// point.
inline void KurvenSchnittpunkte(eLinientyp typA, Kurvenstueck& kA, eLinientyp typB, Kurvenstueck& kB,
                                int& anzahl, double* tA, double* tB, bool& verweigert)
{
    GibSchnittparameter(typA, kA, typB, kB, anzahl, tA, tB, verweigert);
}
// Roots of a*u^2 + b*u + c = 0 in wurzeln[1] .. wurzeln[anzahl] (room for 3);
// the caller sets anzahl to 0.
inline void QuadratischeGleichung(double a, double b, double c, int& anzahl, double* wurzeln)
{
    LoeseQuadratisch(a, b, c, anzahl, wurzeln + 1);
}

} // namespace Verdil

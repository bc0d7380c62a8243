#pragma once
// Helpers shared by the translation units of the curve mathematics.

#include "VerdilExport.h"
#include "geometry/Kurven.h"

#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"

namespace Verdil {
class Text;
class Geometrie;
class GeoPunkt;
class GeoLinie;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

namespace Kurvenintern {

// Throws FehlerLesen (0xA0490009, warning, no object).
[[noreturn]] void WirfLesefehler(Text const& meldung);
// Refuses line types other than straight, arc and spline; normieren picks the
// wording of the normalising operations.
void PruefeLinientyp(eLinientyp typ, bool normieren);
// A number as the messages show it: fixed point, default precision.
Text Festkomma(double x);
// Arcs with bulge 0 and splines without coefficients are answered as straight.
bool IstGeradeForm(eLinientyp typ, Kurvenstueck const& k);
// Normalises a record that is not normalised yet.
void Normiere(eLinientyp typ, Kurvenstueck& k);

// The spline forms of NormiereKurvenstueck and LoeseKurvenstueck.
void NormiereSplinestueck(Kurvenstueck& k);
void LoeseSplinestueck(Kurvenstueck& k);

// ---- shared by the arc and the spline classes ----

// Releases a geometry through Vernichte (for std::unique_ptr).
struct GeoVernichter {
    void operator()(Geometrie const* g) const;
};

// Hands a new point to ergebnis: appended (no binding, no new part) when ergebnis
// already holds a geometry, and then released; otherwise it becomes ergebnis.
void Liefere(Geometrie*& ergebnis, GeoPunkt* punkt);
// The same for a parallel: appended with neu, or a copy becomes ergebnis.
void Liefere(Geometrie*& ergebnis, GeoLinie const& parallele, bool neu);
// The piece between two stations of a curve from its densified polyline (taken
// over and released here). The stations are scaled by polyline length / exact
// length, so that a station at the curve's end is the polyline's end. Throws
// FehlerLesen fehltext when the densification gave no line.
GeoLinie SchneideAus(Geometrie* dicht, double exakteLaenge, double von, double bis, char const* fehltext);
// The normalised parameter 2 * station / L - 1 on a segment of length L; within
// the precision bound of an end it is that end. False when it lies outside.
bool ParameterDerStation(double station, double L, double& t);
// The unit normal (normale) or unit tangent at t as a new point without height.
GeoPunkt* GibVektorpunkt(bool normale, eLinientyp typ, Kurvenstueck& k, double t, eKoordRefSys krs,
                         eKoordRefSys hoehe);
// The densified polyline as a line; throws FehlerLesen fehltext otherwise (and
// releases what it got).
GeoLinie* AlsPolylinie(Geometrie* dicht, char const* fehltext);

} // namespace Kurvenintern
} // namespace Verdil

VERDIL_PRIVAT_ENDE

// What the arc and the spline classes share: handing results to the dispatcher's
// caller and cutting pieces from a densified polyline.

#include "geometry/KurvenIntern.h"

#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Genauigkeit.h"
#include "Text.h"

#include <cmath>
#include <memory>

namespace Verdil::Kurvenintern {

void GeoVernichter::operator()(Geometrie const* g) const
{
    if (g)
        g->Vernichte();
}

// Takes over punkt in either case. The holder releases it after the append, also when HaengeAn
// throws, and gives it up only when the point itself becomes the result.
void Liefere(Geometrie*& ergebnis, GeoPunkt* punkt)
{
    std::unique_ptr<GeoPunkt, GeoVernichter> halter(punkt);
    if (ergebnis) {
        ergebnis->HaengeAn(*punkt, false, false);
        return;
    }
    ergebnis = halter.release();
}

void Liefere(Geometrie*& ergebnis, GeoLinie const& parallele, bool neu)
{
    if (ergebnis)
        ergebnis->HaengeAn(parallele, false, neu);
    else
        ergebnis = parallele.Kopiere();
}

// On L = 10 a station of 2.5 gives t = -0.5. The precision bound is compared with the parameter,
// not with a length, and t is written even when the answer is false.
bool ParameterDerStation(double station, double L, double& t)
{
    double const schranke = ErfrageGenauigkeitsschranke();
    t = 2.0 * station / L - 1.0;
    if (std::fabs(t + 1.0) <= schranke)
        t = -1.0;
    else if (std::fabs(t - 1.0) <= schranke)
        t = 1.0;
    return t >= -1.0 && t <= 1.0;
}

GeoPunkt* GibVektorpunkt(bool normale, eLinientyp typ, Kurvenstueck& k, double t, eKoordRefSys krs,
                         eKoordRefSys hoehe)
{
    double x = 0.0, y = 0.0;
    if (normale)
        KurvenLotvektor(typ, k, t, x, y);
    else
        KurvenTangente(typ, k, t, x, y);
    return new GeoPunkt(x, y, GeoPunkt::kOhneHoehe, krs, hoehe);
}

// The cast also yields null for a null input, so both a missing and a wrong geometry end in the
// throw. WirfLesefehler does not return, hence the release before it. On success the caller owns
// the line.
GeoLinie* AlsPolylinie(Geometrie* dicht, char const* fehltext)
{
    auto* linie = dynamic_cast<GeoLinie*>(dicht);
    if (!linie) {
        if (dicht)
            dicht->Vernichte();
        WirfLesefehler(Text(fehltext));
    }
    return linie;
}

// The chords of the polyline are shorter than the curve: with an exact length of 100 and a
// polyline of 99.5, station 50 is cut at 49.75. A polyline below the precision bound gives an
// empty line.
GeoLinie SchneideAus(Geometrie* dicht, double exakteLaenge, double von, double bis, char const* fehltext)
{
    std::unique_ptr<GeoLinie, GeoVernichter> linie(AlsPolylinie(dicht, fehltext));
    double const laenge = linie->GibLaenge();
    if (laenge < ErfrageGenauigkeitsschranke())
        return GeoLinie();
    // Without a positive exact length there is no ratio to form, so the stations are used
    // unscaled.
    double const faktor = exakteLaenge > 0.0 ? laenge / exakteLaenge : 1.0;
    return linie->GibTeilgeometrieZwischen(von * faktor, bis * faktor);
}

} // namespace Verdil::Kurvenintern

namespace Verdil {

namespace {

// Densification parameter of the pieces and parallels of curves.
constexpr double kDichte = 0.1;

} // namespace

using Kurvenintern::GeoVernichter;

double GeoLinie::GibLaengeUeberVerteile() const
{
    double wert = 0.0;
    Geometrie* ergebnis = nullptr;
    Verteile(m_eKoordRefSys, m_eHoehensystem, opLaenge, nullptr, wert, ergebnis, nullptr);
    return wert;
}

Geometrie* GeoLinie::InterpoliereUeberVerteile(double toleranz) const
{
    // The one in/out value of Verteile carries the tolerance in here, whereas for opLaenge it
    // starts at 0 and brings the length back.
    double wert = toleranz;
    Geometrie* ergebnis = nullptr;
    try {
        Verteile(m_eKoordRefSys, m_eHoehensystem, opInterpoliere, nullptr, wert, ergebnis, nullptr);
    } catch (...) {
        // The points of earlier segments must not leak when a later one fails.
        if (ergebnis)
            ergebnis->Vernichte();
        throw;
    }
    return ergebnis;
}

// The length comes from the curve itself and is read before densifying; the new polyline then
// passes straight into SchneideAus, which releases it.
GeoLinie GeoLinie::GibTeilUeberPolylinie(double von, double bis, char const* fehltext) const
{
    double const laenge = GibLaenge();
    return Kurvenintern::SchneideAus(Interpoliere(kDichte), laenge, von, bis, fehltext);
}

GeoLinie GeoLinie::GibParalleleUeberPolylinie(bool links, double abstand, char const* fehltext) const
{
    std::unique_ptr<GeoLinie, GeoVernichter> linie(
        Kurvenintern::AlsPolylinie(Interpoliere(kDichte), fehltext));
    // The flag is copied from the curve before the offset is computed, so GibParallele works on a
    // polyline with the curve's own setting. The polyline is released on return.
    linie->m_bVerbunden = IstVerbunden();
    return linie->GibParallele(links, abstand);
}

} // namespace Verdil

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

GeoLinie SchneideAus(Geometrie* dicht, double exakteLaenge, double von, double bis,
                     char const* fehltext)
{
    std::unique_ptr<GeoLinie, GeoVernichter> linie(AlsPolylinie(dicht, fehltext));
    double const laenge = linie->GibLaenge();
    if (laenge < ErfrageGenauigkeitsschranke())
        return GeoLinie();
    double const faktor = exakteLaenge > 0.0 ? laenge / exakteLaenge : 1.0;
    return linie->GibTeilgeometrieZwischen(von * faktor, bis * faktor);
}

} // namespace Verdil::Kurvenintern

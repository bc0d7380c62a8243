// The rules of the elementary geometry objects: a position, a point located by
// positions or coordinates, areas bounded by one line or made of two areas,
// and a solid bounded by areas.

#include "profile/GeometrieregelnIntern.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoLinie.h"
#include "GeoPfad.h"
#include "GeoPunkt.h"
#include "GeoVolumen.h"
#include "Koordinate.h"
#include "ObjektFreigabe.h"
#include "profile/Regelmeldungen.h"
#include "profile/Regelwerte.h"
#include "profile/Regelzugang.h"

#include <vector>

namespace Verdil::Geometrieregeln {

namespace {

namespace M = Regelmeldung;
namespace W = Regelwerte;
using W::Eigen;

// The ring of several lines, in the order they were made: each continues the
// end of the one before, turned round where its end meets it (the first one
// where only its start meets the second). Null when a line has no geometry
// (ohneGeometrie) or does not meet the end of the one before: then the lines
// give no one ring. With release, each line's derived geometry goes.
Eigen<GeoLinie> Ringlinie(std::vector<Fachobjekt*> const& linien, bool freigabe, bool& ohneGeometrie)
{
    // These are copies, because the release below takes away the derived geometry that l points
    // into. The loop goes on after a line without geometry, so with freigabe set the remaining
    // lines are released as well.
    std::vector<Eigen<GeoLinie>> teile;
    for (Fachobjekt* li : linien) {
        FixMe fix(li);
        auto const* l = dynamic_cast<GeoLinie const*>(W::GibGeometrie(li, "GeoLinie"));
        if (l == nullptr || l->IstLeer())
            ohneGeometrie = true;
        else
            teile.emplace_back(static_cast<GeoLinie*>(l->Kopiere()));
        if (freigabe)
            W::GibFrei(li, "GeoLinie");
    }
    if (ohneGeometrie)
        return nullptr;
    auto umgedreht = [](GeoLinie const& l) { return Eigen<GeoLinie>(new GeoLinie(l.DreheUm())); };
    // Indexing 0 and 1 needs at least two lines: the caller comes here only with more than one,
    // and the return above rules out gaps. With lines P2-P1 and P2-P3, b is P1 and meets neither
    // end of the second line, but a equals c, so the first is turned to P1-P2 and the ring can go
    // on at P2.
    GeoPunkt const a = teile[0]->GibAnfangsPunkt(), b = teile[0]->GibEndPunkt();
    GeoPunkt const c = teile[1]->GibAnfangsPunkt(), d = teile[1]->GibEndPunkt();
    if (!(b == c || b == d) && (a == c || a == d))
        teile[0] = umgedreht(*teile[0]);
    Eigen<GeoLinie> ring(GeoLinie::Erzeuge());
    ring->HaengeFortsetzungAn(*teile[0]);
    for (std::size_t i = 1; i < teile.size(); ++i) {
        // The end is read anew in each round, since the append below moves it. If the ring ends at
        // P3, a next line P4-P3 is turned to P3-P4 first, while P4-P5 touches P3 nowhere and gives
        // null.
        GeoPunkt const ende = ring->GibEndPunkt();
        if (!(teile[i]->GibAnfangsPunkt() == ende)) {
            if (!(teile[i]->GibEndPunkt() == ende))
                return nullptr;
            teile[i] = umgedreht(*teile[i]);
        }
        ring->HaengeFortsetzungAn(*teile[i]);
    }
    return ring;
}

} // namespace

// Builds a new point from the object's own coordinate and carries over its reference and height
// systems. An object without a readable coordinate gets a message and null.
Geometrie* PunktDirectPosition(Fachobjekt const* objekt, Datum const*)
{
    Koordinate k;
    if (Regelzugang::LiesKoordinate(objekt, k))
        return GeoPunkt::Erzeuge(k.X(), k.Y(), k.Z(), k.GibKoordRefSys(), k.GibHoehensystem());
    objekt->Fehlermeldung(M::kGeoKeineObjekte, M::kPunkt, M::kKoordinaten);
    return nullptr;
}

// Gathers the positions of hat_Lage, given either as references or as plain coordinates, into one
// point geometry and then counts it. Anything but exactly one point is reported, yet the gathered
// geometry is still returned; null comes back only when hat_Lage holds neither kind of value.
Geometrie* PunktPunkt(Fachobjekt const* objekt, Datum const*)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    AnyWert const* lage = W::Lies(objekt, "hat_Lage");
    bool const bezuege = W::SindBezuege(lage);
    if (!bezuege && !W::SindKoordinaten(lage)) {
        objekt->Fehlermeldung(M::kGeoKeineObjekte, M::kPunkt, M::kDirectPosition);
        return nullptr;
    }
    Eigen<GeoPunkt> ergebnis(GeoPunkt::Erzeuge());
    if (bezuege) {
        for (Fachobjekt* position : W::Objekte(lage)) {
            FixMe fix(position);
            // A position without geometry is passed over silently here; if none has any, the count
            // below is 0 and that is reported.
            if (Geometrie* g = W::GibGeometrie(position, "GeoPunkt"))
                ergebnis->HaengeAn(*g, false, false);
            if (freigabe)
                W::GibFrei(position, "GeoPunkt");
        }
    } else {
        AnyType::AnyEnumerator<Koordinate>* e = lage->GibEnumerator<Koordinate>();
        // This name hides the bool of the same name; plain coordinates have no derived geometry to
        // release.
        ObjektFreigabe freigabe(e);
        for (; !e->IstBeendet(); ++*e) {
            Koordinate const k = e->GibWert();
            ergebnis->HaengeAn(GeoPunkt(k.X(), k.Y(), k.Z(), k.GibKoordRefSys(), k.GibHoehensystem()), false,
                               false);
        }
    }
    // An empty geometry counts as 0 without being asked for its number of points.
    unsigned int const anzahl = ergebnis->IstLeer() ? 0 : ergebnis->GibAnzahlPunkte();
    if (anzahl > 1)
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kPunkt,
                              (Text(M::kAusEindeutigenDirectPosition) + AlsText(anzahl) + Text(M::kPunkteKlammer))
                                  .c_str());
    else if (anzahl == 0)
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kPunkt, M::kAusDirectPositionNull);
    return ergebnis.release();
}

// Goes from the area over its single area element to that element's lines and makes the region
// from them. One line is taken as the whole boundary, several must join into one ring. Each
// failure has its own message and gives null.
Geometrie* FlaecheFlaechenelement(Fachobjekt const* objekt, Datum const*)
{
    bool const freigabe = IstGeometriefreigabe(objekt);
    AnyWert const* linien = W::Lies(objekt, "beschrieben_durch_Linien");
    if (!W::IstEinBezug(linien)) {
        // The number goes into the message: 0 for a missing value or one that holds no objects,
        // otherwise the actual count, such as 2 for two elements.
        unsigned int const anzahl = linien != nullptr && linien->GibTyp() == typ_fachobjekt ? linien->GibAnzahl() : 0;
        objekt->Fehlermeldung(M::kGeoKeineLinFlaechElmte, M::kRegion, AlsText(anzahl).c_str());
        return nullptr;
    }
    Fachobjekt* element = W::ErstesObjekt(linien);
    if (element == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeineLinFlaechElmte, M::kRegion, "0");
        return nullptr;
    }
    FixMe fixE(element);
    AnyWert const* linie = W::Lies(element, "Linie");
    // A value that is no reference becomes an empty list, so both cases end in the one message
    // below.
    std::vector<Fachobjekt*> const teile = W::SindBezuege(linie) ? W::ObjekteNachNummer(linie)
                                                                 : std::vector<Fachobjekt*>();
    if (teile.empty()) {
        unsigned int const anzahl = linie != nullptr && linie->GibTyp() == typ_fachobjekt ? linie->GibAnzahl() : 0;
        objekt->Fehlermeldung(M::kGeoLinieMehrdeutig, M::kRegion, AlsText(anzahl).c_str());
        return nullptr;
    }
    GeoFlaeche* ergebnis = nullptr;
    if (teile.size() == 1) {
        Fachobjekt* li = teile.front();
        FixMe fixL(li);
        if (auto* rand = dynamic_cast<GeoPfad*>(W::GibGeometrie(li, "GeoLinie")))
            ergebnis = GeoFlaeche::Erzeuge(*rand, false);
        else
            objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kRegion, M::kAusLinien);
        if (freigabe)
            W::GibFrei(li, "GeoLinie");
    } else {
        // The members of one ring, each a line of its own: the ring runs
        // through them end to end.
        bool ohneGeometrie = false;
        // Two outcomes share the null result and are told apart by ohneGeometrie: a line without
        // geometry, or lines that do not meet end to end, for which the message names how many
        // there were.
        Eigen<GeoLinie> const rand = Ringlinie(teile, freigabe, ohneGeometrie);
        if (rand)
            ergebnis = GeoFlaeche::Erzeuge(*rand, false);
        else if (ohneGeometrie)
            objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kRegion, M::kAusLinien);
        else
            objekt->Fehlermeldung(M::kGeoLinieMehrdeutig, M::kRegion, AlsText(teile.size()).c_str());
    }
    // Whether the ring is an outer boundary is a property of the area element, not of its lines,
    // so it is set after either way of building.
    if (ergebnis != nullptr)
        ergebnis->IstAussenrand(W::IstAussenrand(element));
    return ergebnis;
}

// Appends the geometries of the first and second area to one new area. The first is required, and
// without it the result is null. If the second is missing or has no geometry, a message is given
// and the first area alone is returned.
Geometrie* FlaecheKomplex(Fachobjekt const* objekt, Datum const*)
{
    AnyWert const* erste = W::Lies(objekt, "hat_erste_Flaeche");
    Fachobjekt* f1 = W::IstEinBezug(erste) ? W::ErstesObjekt(erste) : nullptr;
    if (f1 == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeineFlaeche, M::kRegion, M::kErste);
        return nullptr;
    }
    Eigen<GeoFlaeche> ergebnis;
    {
        FixMe fix(f1);
        Geometrie* g = W::GibGeometrie(f1, "GeoFlaeche");
        if (g == nullptr) {
            objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kRegion, M::kFuerErsteFlaeche);
            return nullptr;
        }
        ergebnis.reset(GeoFlaeche::Erzeuge());
        ergebnis->HaengeAn(*g, false, false);
    }
    AnyWert const* zweite = W::Lies(objekt, "hat_zweite_Flaeche");
    Fachobjekt* f2 = W::IstEinBezug(zweite) ? W::ErstesObjekt(zweite) : nullptr;
    if (f2 == nullptr) {
        objekt->Fehlermeldung(M::kGeoKeineFlaeche, M::kRegion, M::kZweite);
        return ergebnis.release();
    }
    FixMe fix(f2);
    if (Geometrie* g = W::GibGeometrie(f2, "GeoFlaeche"))
        ergebnis->HaengeAn(*g, false, false);
    else
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kRegion, M::kFuerZweiteFlaeche);
    return ergebnis.release();
}

// Builds the solid from those related areas that have a non-empty geometry; the others are
// skipped. This rule gives no messages: no references, or no usable area, simply yield null.
Geometrie* VolumenVolumen(Fachobjekt const* objekt, Datum const*)
{
    AnyWert const* flaechen = W::Lies(objekt, "hat_Flaeche");
    if (!W::SindBezuege(flaechen))
        return nullptr;
    Eigen<GeoVolumen> ergebnis;
    for (Fachobjekt* f : W::Objekte(flaechen)) {
        FixMe fix(f);
        auto* flaeche = dynamic_cast<GeoFlaeche*>(W::GibGeometrie(f, "GeoFlaeche"));
        if (flaeche == nullptr || flaeche->IstLeer())
            continue;
        // The solid is made only when the first usable area turns up, so the caller gets null and
        // not an empty solid when there is none.
        if (!ergebnis)
            ergebnis.reset(GeoVolumen::Erzeuge());
        ergebnis->FuegeHinzu(*flaeche);
    }
    return ergebnis.release();
}

} // namespace Verdil::Geometrieregeln

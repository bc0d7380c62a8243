// Represented point, line, area and volume: objects of the older modelling are
// represented by geometry objects through "dargestellt_von_..." relations.

#include "profile/GeometrieregelnIntern.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoVolumen.h"
#include "Koordinate.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/Regelmeldungen.h"
#include "profile/Regelwerte.h"
#include "profile/Regelzugang.h"

#include <memory>
#include <vector>

namespace Verdil {

namespace {

namespace M = Regelmeldung;
namespace W = Regelwerte;

using W::Eigen;

// Appends a point per coordinate of the value, in its order.
void HaengeKoordinatenAn(GeoPunkt& ergebnis, AnyType const& wert)
{
    AnyType::AnyEnumerator<Koordinate>* e = wert.GibEnumerator<Koordinate>();
    ObjektFreigabe freigabe(e);
    for (; !e->IstBeendet(); ++*e) {
        // Each coordinate brings its own reference system and height system, so the points of one
        // value may differ in both.
        Koordinate const k = e->GibWert();
        ergebnis.HaengeAn(GeoPunkt(k.X(), k.Y(), k.Z(), k.GibKoordRefSys(), k.GibHoehensystem()), false, false);
    }
}

// An area goes to the result when it is no GeoFlaeche or is an outer boundary,
// else to the inner rings that follow all outer ones.
void Ordne(GeoFlaeche& ergebnis, std::vector<Eigen<Geometrie>>& innen, Eigen<Geometrie> flaeche)
{
    // Takes ownership of the area. An outer one is appended and its original destroyed on return;
    // an inner ring is moved into the list and lives until the caller appends it.
    auto* f = dynamic_cast<GeoFlaeche*>(flaeche.get());
    if (f == nullptr || f->IstAussenrand())
        ergebnis.HaengeAn(*flaeche, false, false);
    else
        innen.push_back(std::move(flaeche));
}

} // namespace

// The set is emptied on entry but ergebnis is not reset, so the caller must start it at null; a
// value already there stops the search for geometry while the identifiers are still collected. The
// geometry found remains the property of the object that stores it.
unsigned int SucheReferenzGeometrie(Fachobjekt const* punkt, Fachobjekt const* fragend,
                                    Menge<PasIdentifizierer>& kennungen, Geometrie*& ergebnis)
{
    kennungen.clear();
    if (punkt == nullptr || punkt->GibObjektartname() != Text("Punkt"))
        return 0;
    bool const express = W::IstExpress(punkt);
    for (char const* relation : {"stellt_Punktobjekt_dar", "von_Knoten", "Beginn_von_Linienelement",
                                 "Ende_von_Linienelement", "Zwischenpunkt_von_Kreisbogen", "Stuetzpunkt_in_Spline"}) {
        // The lower-case first letter picks out "stellt_Punktobjekt_dar" and "von_Knoten", which
        // are read only when IstExpress holds. "Stuetzpunkt_in_Spline" begins with a capital and
        // is not caught. A relation added to the list falls under the same letter test.
        bool const nurExpress = relation[0] == 's' || relation[0] == 'v';
        if (nurExpress && !express)
            continue;
        // The try block surrounds a single relation, so a failure leaves the other relations and
        // the identifiers gathered so far untouched.
        try {
            AnyType const* wert = punkt->Gib(Text(relation));
            for (Fachobjekt* r : W::Objekte(wert)) {
                FixMe fix(r);
                if (ergebnis == nullptr) {
                    // Only a stored value counts: nothing is derived here.
                    Geometrie* g = nullptr;
                    unsigned int index = 0;
                    if (r->GibObjektart()->FindeEigenschaft(Text("GeoPunkt"), index) != nullptr) {
                        AnyType const* gespeichert = r->Suche(index);
                        if (gespeichert != nullptr && gespeichert->GibTyp() == typ_geometrie &&
                            !gespeichert->IstMehrwertig() && gespeichert->GibAnzahl() == 1)
                            g = gespeichert->Gib<Geometrie*>();
                    }
                    if (g != nullptr && !g->IstGebunden())
                        ergebnis = g;
                }
                // Only the count leaves out the asking object; its own stored geometry can still
                // have become ergebnis above. An object that refers to the point through two
                // relations is counted once.
                if (r != fragend)
                    kennungen.insert(PasIdentifizierer(r));
            }
        } catch (Ausnahme const&) {
            // A relation the point's type lacks ends that relation's reading.
        }
    }
    return static_cast<unsigned int>(kennungen.size());
}

GeoPunkt* ErzeugeDargestelltenPunkt(Fachobjekt const* objekt, Datum const&, AnyType const* wert)
{
    if (objekt == nullptr)
        return nullptr;
    bool const gegeben = wert != nullptr;
    // A value handed in by the caller switches the release off, because the related objects were
    // then not reached through this object's relation.
    bool const freigabe = !gegeben && IstGeometriefreigabe(objekt);
    if (!gegeben)
        wert = W::Lies(objekt, "dargestellt_von_Punkt");
    bool const bezuege = W::SindBezuege(wert);
    bool const koordinaten = W::SindKoordinaten(wert);
    // The relation may hold references to point objects or plain coordinates. Anything else gives
    // null, whereas a usable value without points gives an empty GeoPunkt at the end.
    if (!bezuege && !koordinaten) {
        objekt->Fehlermeldung(M::kGeoPunktNichtVorhanden, M::kPunkt);
        return nullptr;
    }
    FixMe fix(objekt);
    Eigen<GeoPunkt> ergebnis(GeoPunkt::Erzeuge());
    bool const referenz = Umgebung::m_bReferenzGeometrie;
    if (bezuege) {
        for (Fachobjekt* p : W::ObjekteNachNummer(wert)) {
            FixMe fixP(p);
            if (referenz) {
                Menge<PasIdentifizierer> kennungen;
                Geometrie* gefunden = nullptr;
                // A stored geometry is used only if some object other than this one refers to the
                // point. Otherwise the point's own derived "GeoPunkt" is read below.
                if (SucheReferenzGeometrie(p, objekt, kennungen, gefunden) > 0 && gefunden != nullptr) {
                    auto* punkt = dynamic_cast<GeoPunkt*>(gefunden);
                    // A stored geometry of another kind cannot be put into a point result. The
                    // exception is not caught here and reaches the caller.
                    if (punkt == nullptr)
                        throw NichtImplementiert(Text(M::kNurPunkte), at_NichtImpl, mt_info, gefunden);
                    ergebnis->SetzeEin(*punkt);
                    // Skipping the release below loses nothing, since IstGeometriefreigabe is
                    // false whenever ReferenzGeometrie is on.
                    continue;
                }
            }
            if (Geometrie* g = W::GibGeometrie(p, "GeoPunkt"))
                ergebnis->HaengeAn(*g, false, false);
            if (freigabe)
                W::GibFrei(p, "GeoPunkt");
        }
    } else {
        HaengeKoordinatenAn(*ergebnis, *wert);
    }
    // Counts points, not references: a single point object whose geometry holds three points is
    // reported as ambiguous with "3".
    unsigned int const anzahl = ergebnis->GibAnzahlPunkte();
    if (!gegeben && anzahl > 1)
        objekt->Fehlermeldung(M::kGeoPunktMehrdeutig, M::kPunkt, AlsText(anzahl).c_str());
    if (ergebnis->IstLeer())
        objekt->Fehlermeldung(M::kGeoPunktNichtVorhanden, M::kPunkt);
    return ergebnis.release();
}

Geometrie* ErzeugeDargestellteLinie(Fachobjekt const* objekt, Datum const& datum, AnyType const* wert)
{
    if (objekt == nullptr)
        return nullptr;
    bool const gegeben = wert != nullptr;
    if (!gegeben)
        wert = W::Lies(objekt, "dargestellt_von_Linie");
    bool const brauchbar = W::SindBezuege(wert);
    if (!brauchbar)
        objekt->Fehlermeldung(M::kGeoLinieNichtVorhanden, M::kLinie);
    // Looks at the number of values even when they are unusable, so such a value can draw both
    // messages. That is why the return for it comes only afterwards.
    if (!gegeben && wert != nullptr && wert->GibAnzahl() > 1)
        objekt->Fehlermeldung(M::kGeoLinieMehrdeutig, M::kLinie);
    if (!brauchbar)
        return nullptr;
    // Held as a raw pointer, so each failing exit below has to destroy it itself; only the last
    // return hands it to the caller.
    Geometrie* linie = GeoLinie::Erzeuge();
    try {
        AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
        ObjektFreigabe freigabe(e);
        Regelzugang::LinienZusammenfassen(datum, e, linie);
    } catch (Ausnahme const&) {
        objekt->Fehlermeldung(M::kGeoFehlerhaft, M::kGeometrie, "");
        if (linie != nullptr)
            linie->Vernichte();
        return nullptr;
    }
    // Unlike the point rule, an empty result is destroyed and becomes null here.
    if (linie == nullptr || linie->IstLeer()) {
        objekt->Fehlermeldung(M::kGeoLinieNichtVorhanden, M::kLinie);
        if (linie != nullptr)
            linie->Vernichte();
        return nullptr;
    }
    return linie;
}

GeoFlaeche* ErzeugeDargestellteFlaeche(Fachobjekt const* objekt, Datum const&, AnyType const* wert)
{
    if (objekt == nullptr)
        return nullptr;
    bool const gegeben = wert != nullptr;
    bool const freigabe = !gegeben && IstGeometriefreigabe(objekt);
    if (!gegeben)
        wert = W::Lies(objekt, "dargestellt_von_Flaeche");
    if (!W::SindBezuege(wert)) {
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kRegion, M::kAusFlaechen);
        return nullptr;
    }
    std::vector<Fachobjekt*> const flaechen = W::ObjekteNachNummer(wert);
    // Created outside the try block so that it survives an exception: the areas appended until
    // then are returned along with the message. Inner rings still waiting in the list are lost in
    // that case.
    Eigen<GeoFlaeche> ergebnis(GeoFlaeche::Erzeuge());
    try {
        std::vector<Eigen<Geometrie>> innen;
        for (Fachobjekt* f : flaechen) {
            FixMe fixF(f);
            // Asked only where the area's type has it: "komplexe_Flaeche", an
            // area the relation may refer to, lacks it in the catalogue and
            // gives its derived area instead.
            AnyType const* linien = W::LiesFalls(f, "beschrieben_durch_Linien");
            // Only two or more unordered line elements are turned into rings. With none or one,
            // the area's own derived "GeoFlaeche" is used.
            if (linien == nullptr || linien->GibTyp() != typ_fachobjekt || linien->IstGeordnet() ||
                linien->GibAnzahl() < 2) {
                // The geometry belongs to the area object while Ordne takes ownership, so it is
                // given a copy.
                if (Geometrie* g = W::GibGeometrie(f, "GeoFlaeche"))
                    Ordne(*ergebnis, innen, Eigen<Geometrie>(g->Kopiere()));
                continue;
            }
            for (Fachobjekt* element : W::ObjekteNachNummer(linien)) {
                FixMe fixE(element);
                AnyType const* linie = W::Lies(element, "Linie");
                if (!W::IstEinBezug(linie))
                    continue;
                Fachobjekt* li = W::ErstesObjekt(linie);
                if (li == nullptr)
                    continue;
                FixMe fixL(li);
                auto* rand = dynamic_cast<GeoPfad*>(W::GibGeometrie(li, "GeoLinie"));
                if (rand == nullptr)
                    continue;
                // The ring must be built before the line is released, because rand belongs to the
                // line object. Its outer or inner mark comes from the element and has to be set
                // before Ordne, which sorts by it.
                Eigen<GeoFlaeche> s(GeoFlaeche::Erzeuge(*rand, false));
                s->IstAussenrand(W::IstAussenrand(element));
                if (freigabe)
                    W::GibFrei(li, "GeoLinie");
                Ordne(*ergebnis, innen, Eigen<Geometrie>(s.release()));
            }
        }
        // Inner rings are appended only now, after the outer boundaries of every area, even if an
        // element listed an inner ring first.
        for (Eigen<Geometrie>& ring : innen)
            ergebnis->HaengeAn(*ring, false, false);
        if (freigabe)
            for (Fachobjekt* f : flaechen)
                W::GibFrei(f, "GeoFlaeche");
        if (ergebnis->IstLeer())
            objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kRegion, M::kAusFlaechen);
    } catch (Ausnahme const&) {
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kRegion, M::kAusFlaechenProbleme);
    }
    return ergebnis.release();
}

GeoVolumen* ErzeugeDargestelltesVolumen(Fachobjekt const* objekt, Datum const&, AnyType const* wert)
{
    if (objekt == nullptr)
        return nullptr;
    bool const gegeben = wert != nullptr;
    if (!gegeben)
        wert = W::Lies(objekt, "dargestellt_von_Volumen");
    bool const brauchbar = W::SindBezuege(wert);
    if (!brauchbar)
        objekt->Fehlermeldung(M::kGeoVolumenNichtVorhanden, M::kVolumen);
    // This counts references, filled or not; the message in the loop below concerns those that
    // really have a volume.
    if (!gegeben && wert != nullptr && wert->GibAnzahl() > 1)
        objekt->Fehlermeldung(M::kGeoVolumenMehrdeutig, M::kVolumen);
    if (!brauchbar)
        return nullptr;
    Eigen<GeoVolumen> ergebnis;
    for (Fachobjekt* v : W::Objekte(wert)) {
        FixMe fix(v);
        auto* volumen = dynamic_cast<GeoVolumen*>(W::GibGeometrie(v, "GeoVolumen"));
        if (volumen == nullptr || volumen->IstLeer())
            continue;
        // The first volume with content wins. Each further one is reported and left out, so three
        // filled volumes give two messages here and a copy of the first.
        if (ergebnis) {
            objekt->Fehlermeldung(M::kGeoVolumenMehrdeutig, M::kVolumen);
            continue;
        }
        ergebnis.reset(static_cast<GeoVolumen*>(volumen->Kopiere()));
    }
    if (!ergebnis || ergebnis->IstLeer()) {
        objekt->Fehlermeldung(M::kGeoVolumenNichtVorhanden, M::kVolumen);
        return nullptr;
    }
    return ergebnis.release();
}

} // namespace Verdil

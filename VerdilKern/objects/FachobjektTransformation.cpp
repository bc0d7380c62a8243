// The traversal over the geometries and coordinates of one domain object:
// transforming them, labelling them with a system, and collecting the systems
// in use. Where the coordinates live depends on the version's modelling: in
// geometry properties (UML) or in point objects (EXPRESS).

#include "Fachobjekt.h"

#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Transformierer.h"
#include "Umgebung.h"
#include "Version.h"
#include "geometry/GeoLinieHilfen.h"
#include "objects/Koordinatennamen.h"
#include "objects/Koordinatentraversierung.h"
#include "objects/Objektmeldungen.h"
#include "values/Zonenpraefix.h"

#include <cmath>
#include <memory>

namespace Verdil {

using namespace Objektmeldung;
namespace K = Koordinatenname;

// ------------------------------------------------------------------ shared helpers

void Koordinatentraversierung::Falte(eKoordRefSys& gesammelt, eKoordRefSys code)
{
    // Once two different systems have met, the result stays krs_verschieden whatever follows.
    // Folding A, A, B gives A, A, krs_verschieden, and a further A no longer changes it.
    if (gesammelt == krs_verschieden)
        return;
    if (gesammelt == krs_undefiniert)
        gesammelt = code;
    else if (gesammelt != code)
        gesammelt = krs_verschieden;
}

bool Koordinatentraversierung::AbVersion(Version const& version, int haupt, int unter)
{
    // The minor number counts only when the major numbers are equal: for 2 and 17, version 3.0
    // passes and version 2.16 does not.
    return version.GibHauptversion() > haupt ||
        (version.GibHauptversion() == haupt && version.GibUnterversion() >= unter);
}

bool Koordinatentraversierung::IstZonensystem(eKoordRefSys krs)
{
    return krs == krs_ETRS89_UTM32 || krs == krs_ETRS89_UTM33;
}

bool Koordinatentraversierung::ImZielbereich(Transformierer const* transformierer, eKoordRefSys ziel,
                                             double x, double y)
{
    return GeoHilfe::ImZielbereich(transformierer, ziel, x, y);
}

// Both checks throw before a traversal has touched any value, so a missing transformer or an
// unsupported target leaves the object as it was. The pointer returned is never null.
Transformierer* Koordinatentraversierung::GibZieltransformierer(eKoordRefSys ziel, VerdilObjekt* herkunft)
{
    Transformierer* transformierer = Umgebung::GibTransformierer();
    if (transformierer == nullptr)
        throw AbbruchFehler(Text(kTransformiererFehlt), at_FatalerFehler, mt_fehler, herkunft);
    if (!transformierer->IstUnterstuetzt(ziel))
        throw KoordinatensystemUngueltig(kInDasKoordinatensystem + AlsText(ziel) + kNichtTransformierbar,
                                         at_SRSUnbekannt, mt_warnung, herkunft);
    return transformierer;
}

namespace {

using T = Koordinatentraversierung;

// Returns true only if the easting changed, which SetzeSystem passes on as the sign that the value
// has to be written back.
bool NormiereZone(Koordinate& k, eKoordRefSys krs)
{
    double const x = OhneZone(krs, k.X());
    if (x == k.X())
        return false;
    k.X(x);
    return true;
}

// The geometry property of a referenced object that holds a geometry of the unit.
char const* GeometrieeigenschaftZuEinheit(int einheit)
{
    // The units come in two groups of four that lead to the same properties: 551 and 555 both give
    // kGeoLinie. A null result makes Traversiere skip the property.
    switch (einheit) {
    case 550:
    case 554:
        return K::kGeoPunkt;
    case 551:
    case 555:
        return K::kGeoLinie;
    case 552:
    case 556:
        return K::kGeoFlaeche;
    case 553:
    case 557:
        return K::kGeoVolumen;
    default:
        return nullptr;
    }
}

bool IstBrauchbar(AnyWert const* wert)
{
    return wert != nullptr && !wert->IstUnbelegt() && !wert->IstMehrwertig();
}

// The whole extent of a transformed geometry lies where the target's axes reach.
bool GeometrieImZielbereich(Transformierer const* transformierer, Geometrie const& g, eKoordRefSys ziel)
{
    // An empty geometry has no extent that could lie outside, so it counts as inside.
    if (g.IstLeer())
        return true;
    // A single point is its own extent: no corner points to make.
    if (g.GibGeometrietyp() == geo_punkt && g.GibAnzahlPunkte() == 1)
        if (auto const* punkt = dynamic_cast<GeoPunkt const*>(&g))
            return T::ImZielbereich(transformierer, ziel, punkt->X(), punkt->Y());
    // A geometry of several points, or one whose cast to GeoPunkt fails, is judged by the two
    // corners of its box and not position by position.
    GeoPunkt unten, oben;
    g.BoundingBox(unten, oben);
    return T::ImZielbereich(transformierer, ziel, unten.X(), unten.Y()) &&
        T::ImZielbereich(transformierer, ziel, oben.X(), oben.Y());
}

// Some easting of the geometry carries the zone number in front.
bool HatZonenpraefix(Geometrie const& g, eKoordRefSys krs)
{
    if (!T::IstZonensystem(krs) || g.IstLeer())
        return false;
    GeoPunkt unten, oben;
    g.BoundingBox(unten, oben);
    // A zone number in front makes an easting larger, so the upper corner shows it even if just
    // one position carries it: of 500000 and 32500000 the box keeps 32500000.
    return OhneZone(krs, oben.X()) != oben.X();
}

// Folds the position's system for the queries; false for the other operations.
bool Sammle(Koordinate const& k, GeoOperation op, eKoordRefSys& gesammelt)
{
    // True tells the caller that the operation was a query and is answered, so it must return
    // before anything is written.
    if (op == KoordRefSysErfragen)
        T::Falte(gesammelt, k.GibKoordRefSys());
    else if (op == HoehensystemErfragen)
        T::Falte(gesammelt, k.GibHoehensystem());
    else
        return false;
    return true;
}

} // namespace

void Fachobjekt::MarkiereGeaendert()
{
    SetzeGeaendertExport(true);
    SetzeFlagge(kVeraendert, true);
}

void Fachobjekt::MeldeNichtTransformiert(eKoordRefSys quelle, eKoordRefSys ziel) const
{
    // Only a warning is reported and nothing is thrown: one geometry that cannot be moved does not
    // stop the walk over the others.
    Umgebung::Melde(-1,
                    kPunktNichtTransformiert + m_pObjektart->GibName() + kKennung + m_strObjektId + kVon +
                        AlsText(quelle) + kNachKlammer + AlsText(ziel) + kKlammerZu,
                    mt_warnung, pt_meldungen);
}

// ------------------------------------------------------------------ public queries

eKoordRefSys Fachobjekt::GibKoordRefSys() const
{
    bool gefunden = false;
    // The const_cast holds because the query operations leave the traversal before any value is
    // written. They need no transformer either, hence the nullptr. Differing systems come back as
    // krs_verschieden, an object without coordinates as krs_undefiniert.
    return const_cast<Fachobjekt*>(this)->Traversiere(nullptr, krs_undefiniert, KoordRefSysErfragen, true,
                                                      gefunden);
}

eKoordRefSys Fachobjekt::GibHoehensystem() const
{
    // Below version 2.17 the answer is krs_undefiniert without looking at any value.
    if (!T::AbVersion(*m_pObjektart->GibVersion(), 2, 17))
        return krs_undefiniert;
    bool gefunden = false;
    return const_cast<Fachobjekt*>(this)->Traversiere(nullptr, krs_undefiniert, HoehensystemErfragen, true,
                                                      gefunden);
}

void Fachobjekt::Transformiere(eKoordRefSys ziel)
{
    // Fetched first because it throws for an unusable target; the traversal itself relies on a
    // transformer that supports ziel.
    Transformierer* transformierer = T::GibZieltransformierer(ziel, this);
    bool gefunden = false;
    Traversiere(transformierer, ziel, Transformieren, true, gefunden);
}

// ------------------------------------------------------------------ the traversal

eKoordRefSys Fachobjekt::Traversiere(Transformierer const* transformierer, eKoordRefSys c, GeoOperation op,
                                     bool istKoordRefSys, bool& gefunden)
{
    FixMe halt(this);
    // Initialisieren leaves gefunden alone, so a true from an earlier call survives and a caller
    // can gather the answer over several objects.
    if (op != Initialisieren)
        gefunden = false;
    eKoordRefSys gesammelt = krs_undefiniert;
    Version const& version = *m_pObjektart->GibVersion();

    if (version.GibModellierung() == mod_uml) {
        for (Eigenschaft const* eigenschaft : m_pObjektart->LiesEigenschaften()) {
            if (eigenschaft == nullptr || eigenschaft->GibTyp() != typ_geometrie || eigenschaft->IstKuenstlich())
                continue;
            Text const name = eigenschaft->GibName();
            // By the definition: its slot is known, the name need not be looked up.
            AnyWert const* wert = Gib(eigenschaft);
            if (!IstBrauchbar(wert))
                continue;
            Fachobjekt* halter = this;
            Text haltername = name;
            // Here the property refers to another domain object that holds the geometry. halter,
            // haltername and wert all move over to that object, so that a replacement is later
            // written there. Unit 551, for example, leads to kGeoLinie of the referenced object.
            if (wert->GibTyp() == typ_fachobjekt && Umgebung::m_bExpressGeometrie) {
                char const* ziel = GeometrieeigenschaftZuEinheit(eigenschaft->GibEinheit());
                if (ziel == nullptr)
                    continue;
                try {
                    halter = wert->GibAnfangswert<Fachobjekt*>();
                    if (halter == nullptr)
                        continue;
                    haltername = Text(ziel);
                    wert = halter->GibInhalt(haltername);
                } catch (Ausnahme const&) {
                    continue;
                }
                // wert now comes from the referenced object, so the check made above on the own
                // value does not cover it.
                if (!IstBrauchbar(wert))
                    continue;
            }
            Geometrie* g = nullptr;
            try {
                g = wert->Gib<Geometrie*>();
            } catch (Ausnahme const&) {
                continue;
            }
            // An empty geometry does not count as found and is not labelled.
            if (g == nullptr || g->IstLeer())
                continue;
            gefunden = true;
            eKoordRefSys const s = g->GibKoordRefSys(false);
            if (op == KoordRefSysErfragen) {
                T::Falte(gesammelt, s);
                continue;
            }
            if (op == HoehensystemErfragen) {
                T::Falte(gesammelt, g->GibHoehensystem(false));
                continue;
            }
            // The holder may be another object than this one, which the hold at the top does not
            // cover; it has to stay in place while its record is rewritten.
            FixMe halterHalt(halter);
            // The record of the geometry takes the new one; the old one goes with it.
            // A geometry one of whose positions fails keeps all of them and its
            // system: labelled is only what was transformed.
            auto ersetze = [&](eKoordRefSys ziel) {
                // Owns the new geometry on the way out of each failing path. It is released only
                // after Setze has returned, so an exception from Setze still frees it. After a
                // success g must not be used again.
                GeoHilfe::Halter<> neu;
                try {
                    neu.reset(g->Transformiere(ziel));
                } catch (KoordinatensystemUngueltig const&) {
                    MeldeNichtTransformiert(s, ziel);
                    return false;
                }
                if (!neu || !GeometrieImZielbereich(transformierer, *neu, ziel)) {
                    MeldeNichtTransformiert(s, ziel);
                    return false;
                }
                AnyWert ersatz;
                ersatz.Setze<Geometrie*>(neu.get());
                // The own property by its definition and slot, without a name lookup.
                if (halter == this && eigenschaft->GibIndex() >= 0)
                    Setze(eigenschaft, static_cast<unsigned int>(eigenschaft->GibIndex()), name, ersatz, false,
                          false, false);
                else
                    halter->Setze(haltername, ersatz, false, false, false);
                neu.release();
                return true;
            };
            try {
                bool geaendert = false;
                if (op == Transformieren) {
                    // A known other system is transformed. Without a system the positions are
                    // taken to be in c already and are only labelled. With the same system there
                    // is work only if zone numbers stand in front of the eastings.
                    if (c != s && s != krs_undefiniert) {
                        geaendert = ersetze(c);
                    } else if (c != s) {
                        g->SetzeKoordRefSys(c);
                        geaendert = true;
                        // The result is not needed: the label has already changed, so the object
                        // counts as changed even if this replacement fails.
                        if (HatZonenpraefix(*g, c))
                            ersetze(c);
                    } else if (HatZonenpraefix(*g, s)) {
                        geaendert = ersetze(c);
                    }
                } else if (c == s) {
                    if (HatZonenpraefix(*g, s))
                        geaendert = ersetze(c);
                } else {
                    if (!istKoordRefSys) {
                        g->SetzeHoehensystem(c);
                    } else {
                        g->SetzeKoordRefSys(c);
                        if (HatZonenpraefix(*g, c))
                            ersetze(c);
                    }
                    geaendert = true;
                }
                if (geaendert)
                    MarkiereGeaendert();
            } catch (Ausnahme const& a) {
                // The geometry keeps its previous value; the walk goes on.
                (void)a.GibMeldungstext();
            }
        }
        return op == KoordRefSysErfragen || op == HoehensystemErfragen ? gesammelt : krs_undefiniert;
    }

    // In this modelling only two object types carry coordinates. For any other type nothing is
    // folded and gefunden is not set.
    Text const artname = m_pObjektart->GibName();
    if (artname == Text(K::kPunkt))
        TraversierePunkt(transformierer, c, op, istKoordRefSys, gefunden, gesammelt);
    else if (artname == Text(K::kDirectPosition))
        TraversierePosition(transformierer, c, op, istKoordRefSys, gefunden, gesammelt);
    return op == KoordRefSysErfragen || op == HoehensystemErfragen ? gesammelt : krs_undefiniert;
}

bool Fachobjekt::SetzeSystem(Transformierer const* transformierer, Koordinate& k, eKoordRefSys c,
                             GeoOperation op, bool istKoordRefSys) const
{
    // Works on the caller's copy of the position. True means k has changed and must be written
    // back; false means nothing is to be stored, either because nothing changed or because the
    // transformation failed.
    eKoordRefSys const s = k.GibKoordRefSys();
    if (c == s)
        return NormiereZone(k, s);
    if (s != krs_undefiniert) {
        // The work is done on a copy, so that a failure leaves k with its old position, system and
        // zone number.
        Koordinate kopie(k);
        // The zone number goes before the transformation, so that the transformer gets the plain
        // easting of the source system.
        NormiereZone(kopie, s);
        if (op == Initialisieren) {
            if (istKoordRefSys)
                kopie.SetzeKoordRefSys(c);
            else if (kopie.GibHoehensystem() != c)
                kopie.SetzeHoehensystem(c);
        } else {
            // A point the transformer could not move, or moved outside the
            // target's range, keeps its position and system.
            // A transformer that gives up on a point leaves it as it was.
            Koordinate const vorher(kopie);
            // The return value alone does not decide. A position with unchanged X and Y that still
            // does not carry system c counts as failed too. vorher is taken after the zone number
            // was removed, so that removal is not mistaken for a movement.
            bool const ok = transformierer->Transformiere(kopie, c, false);
            bool const unberuehrt =
                kopie.GibKoordRefSys() != c && kopie.X() == vorher.X() && kopie.Y() == vorher.Y();
            if (!ok || unberuehrt || !T::ImZielbereich(transformierer, c, kopie.X(), kopie.Y())) {
                MeldeNichtTransformiert(s, c);
                return false;
            }
        }
        k = kopie;
        return true;
    }
    if (op == Initialisieren && !istKoordRefSys)
        k.SetzeHoehensystem(c);
    else
        k.SetzeKoordRefSys(c);
    NormiereZone(k, c);
    return true;
}

void Fachobjekt::TraversierePunkt(Transformierer const* transformierer, eKoordRefSys c, GeoOperation op,
                                  bool istKoordRefSys, bool& gefunden, eKoordRefSys& gesammelt)
{
    unsigned int index = 0;
    Eigenschaft const* definition = m_pObjektart->FindeEigenschaft(Text(K::kHatLage), index);
    if (definition == nullptr)
        return;
    // The index from FindeEigenschaft addresses the slot directly. The const_cast is needed
    // because the new coordinate is later written into this same value.
    AnyWert* wert = const_cast<AnyWert*>(Suche(index));
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_koordinate || wert->IstMehrwertig())
        return;
    // Reached only with a single, filled coordinate; a point without a position leaves gefunden as
    // it was.
    gefunden = true;
    Koordinate k = wert->Gib<Koordinate>();
    if (Sammle(k, op, gesammelt) || !SetzeSystem(transformierer, k, c, op, istKoordRefSys))
        return;
    wert->Setze<Koordinate>(k);
    MarkiereGeaendert();
}

void Fachobjekt::TraversierePosition(Transformierer const* transformierer, eKoordRefSys c, GeoOperation op,
                                     bool istKoordRefSys, bool& gefunden, eKoordRefSys& gesammelt)
{
    // The position is spread over several properties here, so it is read into one Koordinate first
    // and taken apart again after the change.
    Koordinate k;
    LiesKoordinate(this, k);
    gefunden = true;
    if (Sammle(k, op, gesammelt) || !SetzeSystem(transformierer, k, c, op, istKoordRefSys))
        return;

    Version const& version = *m_pObjektart->GibVersion();
    Liste<double> zahlen;
    zahlen.push_back(k.X());
    zahlen.push_back(k.Y());
    // The height is written only if there is one: the list gets two numbers without it and three
    // with it, and kOhneHoehe is never stored as a number.
    if (k.Z() != Koordinate::kOhneHoehe)
        zahlen.push_back(k.Z());
    // One wert carries the numbers, then the datum, then the coordinate system. Each Setze must
    // therefore directly follow the step that fills wert, or a property would get the content
    // meant for another.
    AnyWert wert;
    wert.Setze<Liste<double>>(zahlen);
    Setze(Text(K::kKoordinate), &wert);
    Setze_Datum(version, m_pDatenbestand, k.E_in_pos_ref_system(), wert);
    Setze(Text(K::kInPosRefSystem), &wert);
    Setze_Koordinatensystem(version, m_pDatenbestand, k.E_in_coordinate_system(), wert);
    Setze(Text(K::kInCoordinateSystem), &wert);
    MarkiereGeaendert();
}

} // namespace Verdil

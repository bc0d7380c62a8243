// The rules of network-located object types: geometry taken over from one
// related object, lines joined from related objects, and the related-objects
// rules that grow a bounding box along the network's relations.

#include "profile/GeometrieregelnIntern.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "BoundingBox.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "profile/Regelmeldungen.h"
#include "profile/Regelwerte.h"
#include "profile/Regelzugang.h"

namespace Verdil::Geometrieregeln {

namespace {

namespace M = Regelmeldung;
namespace W = Regelwerte;
using W::Eigen;

// One row of the take-over family.
struct Uebernahme {
    // The row is filled by position, so the order of the fields must match the constants below.
    // This first field is the geometry kind that is put into each message.
    char const* kategorie;
    bool gueltigPflicht;    // the object must be valid at the date
    char const* relation;
    bool nurGueltige;       // related objects not valid at the date are passed over
    char const* eigenschaft;
    char const* mehrdeutig; // key of "more than one"
    char const* mehrText;   // &2 of it, or null
    char const* keine;      // key of "none"
    char const* keineText;  // &2 of it, or null
};

// The two calls are kept apart so that a message without a second insert is never given a null
// text.
void Melde(Fachobjekt const* objekt, char const* schluessel, char const* kategorie, char const* text)
{
    if (text != nullptr)
        objekt->Fehlermeldung(schluessel, kategorie, text);
    else
        objekt->Fehlermeldung(schluessel, kategorie);
}

// Takes over a copy of the geometry of one related object, as the row u directs. Null results from
// an invalid object, a value without references, more than one geometry, or none; of these, only
// the value without references goes without a message.
Geometrie* Uebernimm(Fachobjekt const* objekt, Datum const& datum, Uebernahme const& u)
{
    if (u.gueltigPflicht && !W::IstGueltig(objekt, datum)) {
        objekt->Fehlermeldung(M::kGeoUngueltig, u.kategorie);
        return nullptr;
    }
    bool const freigabe = IstGeometriefreigabe(objekt);
    AnyWert const* wert = W::Lies(objekt, u.relation);
    if (!W::SindBezuege(wert))
        return nullptr;
    // Only a value that can hold several objects can be ambiguous, so the check in the loop
    // depends on this flag.
    bool const menge = wert->IstMehrwertig();
    Eigen<Geometrie> kopie;
    for (Fachobjekt* bezogen : W::Objekte(wert)) {
        if (u.nurGueltige && !W::IstGueltig(bezogen, datum))
            continue;
        FixMe fix(bezogen);
        if (Geometrie* g = W::GibGeometrie(bezogen, u.eigenschaft)) {
            // A copy is already held, so this is a second geometry and the choice would be
            // arbitrary. Returning here also frees the held copy.
            if (menge && kopie) {
                Melde(objekt, u.mehrdeutig, u.kategorie, u.mehrText);
                return nullptr;
            }
            // An empty geometry does not count as found: if the first object has an empty one and
            // the second a real line, the line is taken.
            if (!g->IstLeer())
                kopie.reset(g->Kopiere());
        }
        // The copy must be made before this, since the release takes away the geometry that g
        // points to. The result therefore does not depend on the related object keeping its
        // geometry.
        if (freigabe)
            W::GibFrei(bezogen, u.eigenschaft);
    }
    if (!kopie)
        Melde(objekt, u.keine, u.kategorie, u.keineText);
    return kopie.release();
}

// The object itself must be valid at the date, but its related objects are taken without a check
// of their own.
constexpr Uebernahme kErfassungGesamtverkehr{M::kLinie, true, "hat_Erfassung_Gesamtverkehr", false, "GeoLinie",
                                             M::kGeoEGmehrdeutig, nullptr, M::kGeoKeineGeometrie, M::kAusStrecken};
constexpr Uebernahme kRaeumlGueltigkeitsbereich{M::kLinie, true, "hat_raeuml_Gueltigkeitsbereich", false,
                                                "GeoLinie", M::kGeorGbmehrdeutig, nullptr, M::kGeoKeineGeometrie,
                                                M::kAusRaeumlGueltigkeitsbereich};
// Here the checks are the other way round: the object may be invalid at the date, but only related
// objects valid at that date count. Two valid ones with geometry are ambiguous, while one valid
// and one expired are not.
constexpr Uebernahme kNetzbereich{M::kLinie, false, "hat_Netzbereich", true, "GeoLinie",
                                  M::kGeoNetzbereichNichtEindeutig, nullptr, M::kGeoNetzbereichNichtVorhanden,
                                  nullptr};
constexpr Uebernahme kOertlicheZuordnung{M::kPunkt, true, "hat_oertliche_Zuordnung", false, "GeoPunkt",
                                         M::kGeoPunktMehrdeutig, M::kMehrAlsEins, M::kGeoKeineGeometrie,
                                         M::kAusOertlicheZuordnungMZ};
// Neither the object nor its related points are checked against the date in this row.
constexpr Uebernahme kLiegtAufStrassenpunkt{M::kPunkt, false, "liegt_auf_Strassenpunkt", false, "GeoPunkt",
                                            M::kGeoPunktMehrdeutig, M::kMehrAlsEins, M::kGeoKeineGeometrie,
                                            M::kAusOertlicheZuordnungSP};

// Hands the objects of the value, as one enumerator, to the line join.
void Verbinde(Datum const& datum, AnyWert const& objekte, Geometrie*& linie)
{
    // The join gets linie by reference to the pointer and may change what it points to. Callers
    // must therefore go on with their own variable afterwards and test it for null before asking
    // whether it is empty.
    AnyType::AnyEnumerator<Fachobjekt*>* e = objekte.GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabe(e);
    Regelzugang::LinienZusammenfassen(datum, e, linie);
}

// The related objects kept for a join, as a new set (identifier order); null
// when none is kept.
Eigen<AnyType> Sammle(AnyWert const* wert, Datum const& datum, bool ohneAst)
{
    // Stays null until the first object is kept, so callers can tell "nothing to join" by a null
    // test and need not count.
    AnyType* sammlung = nullptr;
    for (Fachobjekt* bezogen : W::Objekte(wert)) {
        if (ohneAst && bezogen->GibObjektartname() == Text("Ast"))
            continue;
        if (!W::IstGueltig(bezogen, datum))
            continue;
        // The false makes the collection unordered, so the order of the relation is lost here. A
        // rule that depends on that order must not use this function.
        if (sammlung == nullptr)
            sammlung = AnyType::Erzeuge<Fachobjekt*>(bezogen, false);
        else
            sammlung->FuegeHinzu<Fachobjekt*>(bezogen);
    }
    return Eigen<AnyType>(sammlung);
}

} // namespace

// ------------------------------------------------------------ take-over rules

Geometrie* UebernimmLinieErfassungGesamtverkehr(Fachobjekt const* objekt, Datum const* datum)
{
    return Uebernimm(objekt, *datum, kErfassungGesamtverkehr);
}

Geometrie* UebernimmLinieRaeumlGueltigkeitsbereich(Fachobjekt const* objekt, Datum const* datum)
{
    return Uebernimm(objekt, *datum, kRaeumlGueltigkeitsbereich);
}

Geometrie* UebernimmLinieNetzbereich(Fachobjekt const* objekt, Datum const* datum)
{
    return Uebernimm(objekt, *datum, kNetzbereich);
}

Geometrie* UebernimmPunktOertlicheZuordnung(Fachobjekt const* objekt, Datum const* datum)
{
    // Checked here and not left to Uebernimm, so that an invalid object is reported even in the
    // versions that give no point and return without a message.
    if (!W::IstGueltig(objekt, *datum)) {
        objekt->Fehlermeldung(M::kGeoUngueltig, M::kPunkt);
        return nullptr;
    }
    // The relation exists up to 1.011; later versions give no point.
    if (W::VersionAb(objekt, 1, 12))
        return nullptr;
    return Uebernimm(objekt, *datum, kOertlicheZuordnung);
}

Geometrie* UebernimmPunktLiegtAufStrassenpunkt(Fachobjekt const* objekt, Datum const* datum)
{
    return Uebernimm(objekt, *datum, kLiegtAufStrassenpunkt);
}

// Works without the take-over table, because its message for several points names their number.
// The count is checked before any geometry is fetched, so two references are rejected even if only
// one of them has a point.
Geometrie* UebernimmPunktBeiStrassenpunkt(Fachobjekt const* objekt, Datum const*)
{
    AnyWert const* wert = W::Lies(objekt, "bei_Strassenpunkt");
    if (!W::SindBezuege(wert)) {
        objekt->Fehlermeldung(M::kGeoKeineObjekte, M::kPunkt, M::kStrassenpunkte);
        return nullptr;
    }
    if (wert->GibAnzahl() > 1) {
        Text const text = Text(M::kAusEindeutigenStrassenpunkten) + AlsText(wert->GibAnzahl()) + Text(M::kPunkteKlammer);
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kPunkt, text.c_str());
        return nullptr;
    }
    Fachobjekt* strassenpunkt = W::ErstesObjekt(wert);
    if (strassenpunkt != nullptr) {
        FixMe fix(strassenpunkt);
        // The caller gets a copy of its own; the geometry g stays with the road point.
        if (Geometrie* g = W::GibGeometrie(strassenpunkt, "GeoPunkt"))
            return g->Kopiere();
    }
    objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kPunkt, M::kAusStrassenpunktenNull);
    return nullptr;
}

// ------------------------------------------------------------ join rules

Geometrie* ErzeugeLinieStrasse(Fachobjekt const* objekt, Datum const* datum)
{
    if (!W::IstGueltig(objekt, *datum)) {
        objekt->Fehlermeldung(M::kGeoUngueltig, M::kLinie);
        return nullptr;
    }
    // The name of the relation depends on the schema the object comes from. Its value may mix
    // sections with objects of type Ast, which the collection below leaves out.
    AnyWert const* wert =
        W::Lies(objekt, W::IstExpress(objekt) ? "hat_Abschnitt_oder_Ast" : "hat_Strassenbezugsobjekt");
    if (!W::SindBezuege(wert))
        return nullptr;
    Eigen<AnyType> sammlung = Sammle(wert, *datum, true);
    Geometrie* linie = GeoLinie::Erzeuge();
    // halter owns the new line while the join runs, so an exception there does not leak it. It
    // must let go before the return, or it would delete the line that is handed out.
    Eigen<Geometrie> halter(linie);
    if (sammlung)
        Verbinde(*datum, *sammlung, linie);
    halter.release();
    // When no section is kept, the join is skipped and linie is still the empty line. It is then
    // reported and returned, so callers of this rule must expect an empty line as well as null.
    if (linie == nullptr || linie->IstLeer())
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusAbschnitten);
    return linie;
}

Geometrie* ErzeugeLinieNetzbereich(Fachobjekt const* objekt, Datum const* datum)
{
    if (!W::IstGueltig(objekt, *datum)) {
        objekt->Fehlermeldung(M::kGeoUngueltig, M::kLinie);
        return nullptr;
    }
    AnyWert const* wert = W::Lies(objekt, "enthaelt_Netzbereichskomp");
    // A value without references and one whose components are all invalid at the date both end up
    // as a null collection, and both give the same message and null.
    Eigen<AnyType> sammlung = W::SindBezuege(wert) ? Sammle(wert, *datum, false) : nullptr;
    if (!sammlung) {
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusNetzbereichskomponenten);
        return nullptr;
    }
    Geometrie* linie = GeoLinie::Erzeuge();
    Verbinde(*datum, *sammlung, linie);
    if (linie == nullptr || linie->IstLeer())
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusNetzbereichskomponenten);
    return linie;
}

// Joins the parts in the order of the list, so a value that is not an ordered list of references
// is refused with a message.
Geometrie* ErzeugeLinieStrecke(Fachobjekt const* objekt, Datum const* datum)
{
    if (!W::IstGueltig(objekt, *datum)) {
        objekt->Fehlermeldung(M::kGeoUngueltig, M::kLinie);
        return nullptr;
    }
    AnyWert const* wert =
        W::Lies(objekt, W::IstExpress(objekt) ? "entlang_Teilabschnitt" : "entlang_Streckenkomponente");
    if (!W::SindGeordneteBezuege(wert)) {
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusTeilabschnitten);
        return nullptr;
    }
    Geometrie* linie = GeoLinie::Erzeuge();
    // The list goes to the join as it stands. Passing it through Sammle would drop invalid parts
    // but also lose the order.
    Verbinde(*datum, *wert, linie);
    if (linie == nullptr || linie->IstLeer())
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusTeilabschnitten);
    return linie;
}

// Neither the object's validity nor that of the related objects is checked here; the date is only
// handed on to the join.
Geometrie* ErzeugeLinieStreckenobjekt(Fachobjekt const* objekt, Datum const* datum)
{
    AnyWert const* wert = W::Lies(objekt, "hat_Strecke");
    if (!W::SindBezuege(wert)) {
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusStrecken);
        return nullptr;
    }
    Geometrie* linie = GeoLinie::Erzeuge();
    Verbinde(*datum, *wert, linie);
    if (linie == nullptr || linie->IstLeer())
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusStrecken);
    return linie;
}

Geometrie* ErzeugeLinieTeilnetz(Fachobjekt const* objekt, Datum const* datum)
{
    if (!W::IstGueltig(objekt, *datum)) {
        objekt->Fehlermeldung(M::kGeoUngueltig, M::kLinie);
        return nullptr;
    }
    AnyWert const* wert = W::Lies(objekt, "enthaelt_Teilnetzkomponente");
    if (!W::SindBezuege(wert)) {
        objekt->Fehlermeldung(M::kGeoUngueltig, M::kLinie);
        return nullptr;
    }
    // Only valid components are collected, and objects of type Ast stay in. If none is valid, the
    // collection is null, the join is skipped, and the empty line made below is reported and
    // returned.
    Eigen<AnyType> sammlung = Sammle(wert, *datum, false);
    Geometrie* linie = GeoLinie::Erzeuge();
    if (sammlung)
        Verbinde(*datum, *sammlung, linie);
    if (linie == nullptr || linie->IstLeer())
        objekt->Fehlermeldung(M::kGeoKeineGeometrie, M::kLinie, M::kAusTeilnetzkomponenten);
    return linie;
}

// Puts the components of a route in running order by following hat_Vorgaenger and hat_Nachfolger,
// and then has their lines arranged. The stored relation need not be in order. Each round of the
// main loop deals with one connected chain, so a route with gaps yields its chains one after the
// other.
Geometrie* ErzeugeLinieRoute(Fachobjekt const* objekt, Datum const* datum)
{
    if (!W::IstGueltig(objekt, *datum)) {
        objekt->Fehlermeldung(M::kGeoUngueltig, M::kLinie);
        return nullptr;
    }
    // Holds the valid components not yet placed. Being a set, it drops duplicates and sorts by
    // identifier, which decides where each round begins.
    Menge<PasIdentifizierer> offen;
    for (Fachobjekt* k : W::Objekte(W::Lies(objekt, "entlang_Routenkomponente")))
        if (W::IstGueltig(k, *datum))
            offen.insert(PasIdentifizierer(k));
    // The first valid neighbour in the relation's order, or null.
    auto naechster = [&](Fachobjekt* o, char const* relation) -> Fachobjekt* {
        // Where an object has several valid neighbours only the first is followed, so at a fork
        // the way forward can differ from the way back.
        for (Fachobjekt* n : W::Objekte(W::Lies(o, relation)))
            if (W::IstGueltig(n, *datum))
                return n;
        return nullptr;
    };
    Eigen<AnyType> geordnet;
    bool zyklus = false;
    while (offen.size() > 0) {
        // Has to be a copy: the element in the set is erased during the forward walk, but start is
        // still needed afterwards.
        PasIdentifizierer const start = *offen.begin();
        Fachobjekt* aktuell = static_cast<Fachobjekt*>(start);
        // Back to the start of the chain; a cycle ends at the first object met twice.
        Menge<PasIdentifizierer> besucht;
        // aktuell trails the walk and ends on the last new object. For A-B-C begun at B it stops
        // at A. For a ring A-B-C-A begun at B it passes A and C, meets B again, and stops at C,
        // from where the forward walk then covers C, A and B.
        for (Fachobjekt* vor = aktuell; vor != nullptr; vor = naechster(vor, "hat_Vorgaenger")) {
            if (!besucht.insert(PasIdentifizierer(vor)).second) {
                zyklus = true;
                break;
            }
            aktuell = vor;
        }
        // The forward walk passes the same objects again; with the old entries it would report a
        // cycle at once.
        besucht.clear();
        for (Fachobjekt* o = aktuell; o != nullptr; o = naechster(o, "hat_Nachfolger")) {
            if (!besucht.insert(PasIdentifizierer(o)).second) {
                zyklus = true;
                break;
            }
            // Neighbours may lie outside the route. They are walked through but not added, because
            // only a component still open can be erased. This also keeps a component from being
            // placed twice.
            if (offen.erase(PasIdentifizierer(o)) == 1) {
                if (!geordnet)
                    geordnet.reset(AnyType::Erzeuge<Fachobjekt*>(o, true));
                else
                    geordnet->FuegeHinzu<Fachobjekt*>(o);
            }
        }
        // The forward walk may lead away from the component it began with:
        // that one then follows in identifier order, so each round takes at
        // least one component and the walk ends.
        if (offen.erase(start) == 1) {
            Fachobjekt* rest = static_cast<Fachobjekt*>(start);
            if (!geordnet)
                geordnet.reset(AnyType::Erzeuge<Fachobjekt*>(rest, true));
            else
                geordnet->FuegeHinzu<Fachobjekt*>(rest);
        }
    }
    // Only a warning: the order found so far is still used, and the message comes once however
    // many chains were cyclic.
    if (zyklus)
        objekt->Fehlermeldung(M::kGeoWarnung, M::kLinie, M::kZyklus);
    // Stays null when the route has no valid component, and this rule gives no message for it.
    Geometrie* ergebnis = nullptr;
    if (geordnet) {
        AnyType::AnyEnumerator<Fachobjekt*>* e = geordnet->GibEnumerator<Fachobjekt*>();
        ObjektFreigabe freigabe(e);
        Regelzugang::LinienGeometrienAnordnen(*datum, e, ergebnis);
    }
    return ergebnis;
}

// ------------------------------------------------------------ related-objects rules

namespace {

// Follows the relation as valid at the date: a single object or each of a set;
// a list is not followed.
void Folge(Fachobjekt* objekt, char const* relation, BoundingBox& box, Datum const& datum,
           Menge<PasIdentifizierer>* besucht)
{
    // The value is asked for with the same date as both ends of the period. A value that is unset,
    // null, not a reference or an ordered list leaves the box unchanged.
    AnyWert const* wert = nullptr;
    bool gesetzt = false;
    Fachobjekt::E_Eigenschaft(objekt, Text(relation), wert, gesetzt, datum, datum);
    if (!gesetzt || wert == nullptr || wert->GibTyp() != typ_fachobjekt || wert->IstGeordnet())
        return;
    // The visited set is handed on with each object, so that relations leading back to an object
    // already entered do not run in circles.
    for (Fachobjekt* bezogen : W::Objekte(wert))
        Regelzugang::BoundingBoxErfragen(bezogen, box, datum, besucht);
}

} // namespace

void BezugsregelTeilbauwerk(Fachobjekt* objekt, BoundingBox& box, Datum const& datum,
                            Menge<PasIdentifizierer>* besucht)
{
    // The null test must come first, as the object is entered into the visited set right after it.
    // An object seen before adds nothing more to the box; the rules below follow the same pattern.
    if (objekt != nullptr && Besuche(objekt, besucht))
        Folge(objekt, "gehoert_zu_Bauwerk", box, datum, besucht);
}

void BezugsregelAbschnittOderAst(Fachobjekt* objekt, BoundingBox& box, Datum const& datum,
                                 Menge<PasIdentifizierer>* besucht)
{
    // The relation to the road has a different name in each of the two schemas, so the schema is
    // asked for at each call.
    if (objekt != nullptr && Besuche(objekt, besucht))
        Folge(objekt, W::IstExpress(objekt) ? "gehoert_zu_Strasse" : "zu_Strasse", box, datum, besucht);
}

void BezugsregelNetzbereich(Fachobjekt* objekt, BoundingBox& box, Datum const& datum,
                            Menge<PasIdentifizierer>* besucht)
{
    if (objekt != nullptr && Besuche(objekt, besucht))
        Folge(objekt, "zu_Bereichsobjekt", box, datum, besucht);
}

void BezugsregelNetzbereichskomponente(Fachobjekt* objekt, BoundingBox& box, Datum const& datum,
                                       Menge<PasIdentifizierer>* besucht)
{
    if (objekt != nullptr && Besuche(objekt, besucht))
        Folge(objekt, "in_Netzbereich", box, datum, besucht);
}

void BezugsregelVerbindungspunkt(Fachobjekt* objekt, BoundingBox& box, Datum const& datum,
                                 Menge<PasIdentifizierer>* besucht)
{
    if (objekt == nullptr || !Besuche(objekt, besucht))
        return;
    // Both relations are followed under the one entry made above. A second call of Besuche for the
    // same object would return false and cut off the elements that end here.
    Folge(objekt, "Beginn_von_Strassenelement", box, datum, besucht);
    Folge(objekt, "Ende_von_Strassenelement", box, datum, besucht);
}

} // namespace Verdil::Geometrieregeln

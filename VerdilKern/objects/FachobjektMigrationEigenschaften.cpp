// The property loop of one migration link: for every property of the source
// object the property of the target object that takes its value, and what
// happens to the value on the way (carried, handed to the special treatment,
// renamed, turned between relation and attribute, defaulted, dropped), each
// decision reported once per run. Around the loop: the road offices' key
// before it, the defaults of mandatory properties after it.

#include "AnyEnumerator.h"
#include "AnyWert.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Koordinate.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationsschritt.h"

#include <memory>

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;
using T = Migrationstabellen;

namespace {

// "H:P": the declaring type and the property.
Text Herkunft(Eigenschaft const* eigenschaft)
{
    return eigenschaft->GibHerkunft()->GibName() + M::kDoppelpunkt + eigenschaft->GibName();
}

// Besides the reports, this name is the lookup key for the renaming table of the "fachliche
// Bedeutung" in OhneZiel, so a change of its form also changes which entry is found there.
Text Besitzer(Eigenschaft const* eigenschaft)
{
    return eigenschaft->GibObjektart()->GibName();
}

// The relations that certain steps hand to the special treatment first.
bool IstAngepassteRelation(Eigenschaft const* ziel, Text const& name)
{
    // These two relations count on every target type; the two below count only where the target
    // property belongs to the one type named with them.
    if (N::kHatZeitraum == name || N::kInCoordRefSystem == name)
        return true;
    if (N::kAufAbschnittOderAst == name)
        return N::kTeilabschnitt == Besitzer(ziel);
    if (N::kAufStrassenelement == name)
        return N::kTeilelement == Besitzer(ziel);
    return false;
}

} // namespace

// ------------------------------------------------------------------ writing

void Fachobjekt::Migrationsschritt::Schreibe(Eigenschaft const* ziel, unsigned int index, AnyWert const& wert,
                                             bool hinzu)
{
    // Not strict: read-only values are carried as the readers wrote them.
    m_pZielobjekt->Setze(ziel, index, Name(ziel), wert, true, hinzu, false);
}

// For callers that know the target property only by name, such as one read from a table entry. The
// add flag is fixed to false here; partners that are to be added to a relation go through the
// overload with an index.
void Fachobjekt::Migrationsschritt::Schreibe(Text const& name, AnyWert const& wert)
{
    m_pZielobjekt->Setze(name, wert, true, false, false);
}

// ------------------------------------------------------------------ before the loop

void Fachobjekt::Migrationsschritt::SchluesselDerDienststellen()
{
    // Both ends must match: only the link from 1.14 to 1.15 fills this key, and the way back from
    // 1.15 to 1.14 returns here as well.
    if (!Migrationsdienste::IstVersion(*m_Quellart.GibVersion(), 1, 14) ||
        !Migrationsdienste::IstVersion(*m_pZielart->GibVersion(), 1, 15))
        return;
    Text const art = m_pZielart->GibName();
    if (!(N::kKreisverwaltung == art) && !(N::kGemeindeverwaltung == art))
        return;
    unsigned int index = 0;
    Eigenschaft const* kennung = m_Quellart.FindeEigenschaft(Text(N::kFachkennung), index);
    AnyWert const* wert = kennung ? m_Quelle.Gib(kennung) : nullptr;
    Eigenschaft const* schluessel = m_pZielart->FindeEigenschaft(Text(N::kSchluessel), index);
    // The order of the tests matters: the text is read only once the value is known to be present,
    // set, of type text and single. A key with a question mark in it, such as "12?4", counts as
    // incomplete and is not carried.
    bool const brauchbar = wert && !wert->IstUnbelegt() && wert->GibTyp() == typ_string && !wert->IstMehrwertig() &&
        wert->Gib<Text>().find("?") == Text::npos;
    if (brauchbar && schluessel) {
        // The index now belongs to the target's key, because the second lookup reused the variable
        // of the first.
        Schreibe(schluessel, index, *wert);
        Melde(M::kSchluesselFuer + art + M::kSchluesselBelegt + V());
    } else {
        // Reached for an unusable source value and also when the target type has no such key.
        // Unlike the message above, this one carries the object's identifier, so the texts differ
        // from object to object.
        Melde(M::kSchluesselFuer + art + M::kSchluesselNichtBelegt + V() + M::kFuerObjektMitId + m_strKennung);
    }
}

// ------------------------------------------------------------------ the loop

void Fachobjekt::Migrationsschritt::UebertrageEigenschaften()
{
    // A snapshot of the type's table: it stays as it is while the loop runs.
    for (Eigenschaft const* quelle : m_Quellart.LiesEigenschaften())
        if (quelle)
            UebertrageEigenschaft(quelle);
}

// The steps run in order of precedence, and the first one that claims the property ends its
// handling: implicit properties, an adapted relation, a renaming, the cases without a target, the
// cases without a value, and last the pairing of source and target type.
void Fachobjekt::Migrationsschritt::UebertrageEigenschaft(Eigenschaft const* quelle)
{
    if (quelle->IstImplizit()) {
        UebertrageImpliziteEigenschaft(quelle);
        return;
    }
    AnyWert const* wert = m_Quelle.Gib(quelle);
    unsigned int index = 0;
    Eigenschaft const* ziel = nullptr;
    // With direction 0 the property is its own target and its own index is used. No lookup,
    // adaptation or renaming takes place, and the target cannot be null.
    if (m_nRichtung == 0) {
        ziel = quelle;
        index = static_cast<unsigned int>(quelle->GibIndex());
    } else {
        ziel = m_pZielart->FindeEigenschaft(Name(quelle), index);
        // This comes before the test for an unset value, so the special treatment also gets to see
        // relations that hold nothing.
        if (ziel && PasseRelationAn(quelle, ziel, *wert))
            return;
        if (!ziel)
            ziel = BenenneUm(quelle, index);
    }
    // A "Multigeometrie" component may stand in for the value.
    std::optional<Wert> ersatz;
    if (!ziel) {
        // OhneZiel runs in every phase, while the replacement below is tried only in a run without
        // phase 1. A run that covers both phases at once therefore ends here too.
        OhneZiel(quelle, *wert);
        if (m_bPhase1)
            return;
        ersatz.emplace();
        // On success the call fills the target, its index and the replacement value together, so
        // the rest of the method works as if the lookup had found that relation itself.
        if (!ErsetzeMultigeometrie(quelle, *wert, ziel, index, ersatz->w) || !ziel)
            return;
    }
    // A replacement exists only without phase 1. As both relation branches below exclude it, it
    // always ends in LoeseGeometriebezuegeAuf, although source and target are declared as
    // relations. The replacement must live as long as the reference to it, which is why it is
    // declared at method level.
    bool const ersetzt = ersatz.has_value();
    AnyWert const& a = ersetzt ? ersatz->w : *wert;
    if (!ersetzt && a.IstUnbelegt()) {
        OhneWert(quelle);
        return;
    }
    eTyp const s = quelle->GibTyp();
    eTyp const t = ziel->GibTyp();
    if (s == typ_fachobjekt && !ersetzt) {
        if (t == typ_fachobjekt)
            RelationZuRelation(quelle, ziel, index, a);
        else
            RelationZuAttribut(quelle, ziel, a);
    } else if (t == typ_fachobjekt && !ersetzt) {
        // Called in every phase; the method itself decides which part of its work belongs to which
        // phase.
        AttributZuRelation(quelle, ziel, a);
    } else if (!m_bPhase1) {
        // Attribute values are carried in phase 1 only; geometry held as
        // references waits for its partners.
        LoeseGeometriebezuegeAuf(quelle, ziel, index, a, ersetzt);
    } else {
        WandleWert(quelle, ziel, index, a);
    }
}

// True means that the relation is dealt with, even if nothing was written; false sends it on along
// the ordinary path with its value unchanged.
bool Fachobjekt::Migrationsschritt::PasseRelationAn(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                   AnyWert const& wert)
{
    if (ziel->GibTyp() != typ_fachobjekt || !IstAngepassteRelation(ziel, Name(ziel)))
        return false;
    Version const& von = *quelle->GibVersion();
    Version const& nach = *ziel->GibVersion();
    // Versions are written here as major times 100 plus minor: 216 gives 216 / 100 = 2 and 216 %
    // 100 = 16, hence 2.16, and 111 gives 1.11.
    auto ist = [](Version const& v, int unter) { return Migrationsdienste::IstVersion(v, unter / 100, unter % 100); };
    // The steps 1.11 to 1.12 and 2.16 to 2.17 count in both directions. From 2.20 only the way
    // down to an earlier version counts.
    bool const schritt = (ist(von, 111) && ist(nach, 112)) || (ist(von, 112) && ist(nach, 111)) ||
        (ist(von, 216) && ist(nach, 217)) || (ist(von, 217) && ist(nach, 216)) ||
        (ist(von, 220) && Migrationsdienste::IstVor(nach, 2, 20));
    if (!schritt)
        return false;
    // The special treatment may change the value it is given, so it works on a copy and the source
    // object stays as it is.
    Wert kopie(wert);
    bool uebernehmen = true;
    Eigenschaft const* angepasst = Sonderbehandlung(quelle->GibName(), ziel->GibName(), kopie.w, uebernehmen);
    if (!angepasst)
        return false;
    Melde(M::kDieEigenschaft + quelle->GibName() + M::kFuerObjektart + Besitzer(quelle) + M::kWirdAufEigenschaft +
          ziel->GibName() + M::kAngepasstInVersion + V());
    if (uebernehmen)
        Schreibe(angepasst->GibName(), kopie.w);
    return true;
}

void Fachobjekt::Migrationsschritt::OhneZiel(Eigenschaft const* quelle, AnyWert const& wert)
{
    // Artificial properties are dropped without a report.
    if (quelle->IstKuenstlich())
        return;
    Text const& name = Name(quelle);
    bool const sonderfall = !T::Gib(T::SonderfaelleEigenschaft, name).leer();
    bool const bedeutung = N::kFachlicheBedeutung == name;
    if (sonderfall || bedeutung) {
        // A declining call leaves the copy as it was: one serves both tables.
        Wert kopie(wert);
        // Stays true unless the table step clears it. A cleared flag means that the change is
        // still reported but this method writes nothing.
        bool uebernehmen = true;
        Text eintrag;
        Eigenschaft const* gefunden = nullptr;
        // The special case may name a property of another type: the value
        // then stays off the wrong object.
        bool speichern = false;
        if (sonderfall) {
            gefunden = Durchlaufe(T::SonderfaelleEigenschaft, name, kopie.w, uebernehmen, eintrag);
            speichern = gefunden && gefunden->GibObjektart()->GibName() == m_pZielobjekt->GibObjektartname();
        }
        // The second table is asked only if the first gave no property. Its key is the owning type
        // and not the property name, and its result is written without comparing types.
        if (!gefunden && bedeutung) {
            gefunden = Durchlaufe(T::UmbenennungenFachlicheBedeutung, Besitzer(quelle), kopie.w, uebernehmen,
                                  eintrag);
            speichern = gefunden != nullptr;
        }
        if (gefunden) {
            Melde(M::kDieEigenschaft + name + M::kFuerObjektart + Besitzer(quelle) + M::kWirdAufEigenschaft +
                  eintrag + M::kUmgestelltInVersion + V());
            if (uebernehmen && speichern)
                Schreibe(eintrag, kopie.w);
            return;
        }
    }
    // An unset value loses nothing, so only a set one is reported as undefined. The tables above
    // were asked in both cases.
    if (wert.IstUnbelegt())
        return;
    Melde(M::kDie + Text(quelle->IstInvers() ? M::kInverse : "") + M::kEigenschaft + Herkunft(quelle) +
          M::kUndefiniertInVersion + V() + M::kFuerObjektart + m_strArtname);
}

// An unset source value can still lead to a value in the target. The special cases are asked
// first, and a hit there ends the search even if it writes nothing; the defaults come second.
void Fachobjekt::Migrationsschritt::OhneWert(Eigenschaft const* quelle)
{
    Text const& name = Name(quelle);
    // Most properties have no entry: then nothing is copied.
    if (T::Gib(T::SonderfaelleEigenschaft, name).leer() && T::Gib(T::VorbelegungenEigenschaft, name).leer())
        return;
    Text const& art = Name(m_pZielart);
    if (N::kNullpunktsort == art || starts_with(art, Text(N::kStrassenpunkt)))
        return;
    Wert kopie;
    bool uebernehmen = true;
    Text eintrag;
    if (Eigenschaft const* belegt = Durchlaufe(T::SonderfaelleEigenschaft, name, kopie.w, uebernehmen, eintrag)) {
        Melde(M::kDieEigenschaft + name + M::kFuerObjektart + Besitzer(quelle) + M::kWirdDurchEigenschaft +
              eintrag + M::kBelegtInVersion + V());
        if (uebernehmen)
            Schreibe(belegt->GibName(), kopie.w);
        return;
    }
    Eigenschaft const* vorbelegt = Durchlaufe(T::VorbelegungenEigenschaft, name, kopie.w, uebernehmen, eintrag);
    // A default entry that leaves the value unset is passed over without a report or a write.
    if (vorbelegt && !kopie.w.IstUnbelegt()) {
        Melde(M::kDieEigenschaft + name + M::kFuerObjektart + Besitzer(quelle) + M::kDefaultiertInVersion + V());
        if (uebernehmen)
            Schreibe(vorbelegt->GibName(), kopie.w);
    }
}

// ------------------------------------------------------------------ relations

void Fachobjekt::Migrationsschritt::RelationZuRelation(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                       unsigned int index, AnyWert const& wert)
{
    if (m_nRichtung != 0 && !PruefePartnerart(quelle))
        return;
    // Source and target object must share one identifier, since UebertragePartner finds
    // counterparts in the target by it. It is given before the phase test below, so that phase 1
    // already sets it for the objects that phase 2 will look up.
    if (m_strKennung.size() == 0) {
        m_strKennung = VergibKennung(&m_Quelle);
        m_pZielobjekt->ObjektIdSetzen(m_strKennung);
    }
    // Phase 2 of a dataset migration leaves the inverse side to the partners'
    // writes; a single object takes it over itself.
    if (!m_bPhase2 || (!m_bPhase1 && quelle->IstInvers()))
        return;
    // A relation may hold coordinates instead of partners. Each is set on its own, so a refused
    // one is reported and the next are still tried.
    if (wert.GibTyp() == typ_koordinate) {
        AnyWert::AnyEnumerator<Koordinate>* koordinaten = wert.GibEnumerator<Koordinate>();
        ObjektFreigabe freigabe(koordinaten);
        for (; !koordinaten->IstBeendet(); koordinaten->Weiter()) {
            try {
                Fachobjekt::SetzeKoordinate(m_pZielobjekt, koordinaten->GibObjekt());
            } catch (AusnahmeBehaelter const& fehler) {
                Melde(fehler.GibMeldungstext());
            } catch (Ausnahme const& fehler) {
                Melde(fehler.GibMeldungstext());
            }
        }
        return;
    }
    // Partners missing from the target are reported only in a run without phase 1.
    UebertragePartner(quelle, ziel, index, wert, !m_bPhase1);
}

void Fachobjekt::Migrationsschritt::UebertragePartner(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                      unsigned int index, AnyWert const& wert, bool melden)
{
    bool const mehrwertig = ziel->IstMehrwertig();
    Wert alle;
    // An ordered relation collects its partners in a list and any other in a set. The aggregation
    // has to be in place before the first partner is added.
    if (mehrwertig)
        alle.w.SetzeTypUndAggregation(typ_leer, ziel->IstGeordnet() ? agg_liste : agg_menge);
    std::vector<Fachobjekt*> gefunden;
    AnyWert::AnyEnumerator<Fachobjekt*>* partner = wert.GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabe(partner);
    for (; !partner->IstBeendet(); partner->Weiter()) {
        Fachobjekt* r = partner->GibObjekt();
        if (!r)
            continue;
        FixMe halt(r);
        Text kennung = r->ObjektIdErfragen();
        if (kennung.size() == 0)
            kennung = VergibKennung(r);
        if (Fachobjekt* gegenstueck = m_pZiel->Suche(kennung)) {
            gefunden.push_back(gegenstueck);
            if (mehrwertig)
                alle.w.FuegeHinzu<Fachobjekt*>(gegenstueck);
        } else if (melden) {
            Melde(M::kRelationspartner + kennung + M::kZurEigenschaft + Herkunft(quelle) + M::kPartnerNichtGefunden);
        }
    }
    if (gefunden.empty())
        return;
    // All partners in one write; a write refuses as a whole, and then each
    // partner is tried on its own, its refusal reported.
    if (mehrwertig) {
        try {
            Schreibe(ziel, index, alle.w, true);
            return;
        } catch (AusnahmeBehaelter const&) {
        } catch (Ausnahme const&) {
        }
    }
    // Single-valued relations come straight here, others only after the joint write was refused.
    // With three partners of which one is refused, the other two are still written and one message
    // is logged.
    for (Fachobjekt* gegenstueck : gefunden) {
        try {
            Wert einer;
            einer.w.Setze<Fachobjekt*>(gegenstueck);
            Schreibe(ziel, index, einer.w, true);
        } catch (AusnahmeBehaelter const& fehler) {
            Melde(fehler.GibMeldungstext());
        } catch (Ausnahme const& fehler) {
            Melde(fehler.GibMeldungstext());
        }
    }
}

// Serves both directions between relation and attribute; the two texts only word the report. True
// means that a table entry took the property over, even if it asked for no write.
bool Fachobjekt::Migrationsschritt::StelleUm(Eigenschaft const* quelle, AnyWert const& wert, char const* anfang,
                                             char const* wohin)
{
    Wert kopie(wert);
    bool uebernehmen = true;
    Text eintrag;
    if (!Durchlaufe(T::SonderfaelleEigenschaft, Name(quelle), kopie.w, uebernehmen, eintrag))
        return false;
    Melde(anfang + quelle->GibName() + M::kFuerObjektart + Besitzer(quelle) + wohin + eintrag +
          M::kUmgestelltInVersion + V());
    if (uebernehmen)
        Schreibe(eintrag, kopie.w);
    return true;
}

void Fachobjekt::Migrationsschritt::RelationZuAttribut(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                       AnyWert const& wert)
{
    Objektart const* partner = quelle->GibAssoziation();
    eTyp const t = ziel->GibTyp();
    // Dates are settled before the table is asked, so an entry in it has no effect on them.
    // AttributZuRelation does it the other way round. An integer counts as a date only when its
    // unit is the year.
    if (partner && N::kASBDatum == Name(partner) &&
        (t == typ_datum || (t == typ_integer && ziel->GibEinheit() == einh_Jahr))) {
        // In a run without phase 2 the method still returns, so that a date is not reported as a
        // relation that could not be converted.
        if (m_bPhase2)
            LiesDatumsobjekt(quelle, ziel, wert);
        return;
    }
    if (StelleUm(quelle, wert, M::kDieRelation, M::kWirdAufAttribut))
        return;
    Melde(M::kDieEigenschaft + Herkunft(quelle) + M::kZuAttributInVersion + V() + M::kFuerObjektart + m_strArtname);
}

void Fachobjekt::Migrationsschritt::AttributZuRelation(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                       AnyWert const& wert)
{
    if (StelleUm(quelle, wert, M::kDasAttribut, M::kWirdAufRelation))
        return;
    Objektart const* partner = ziel->GibAssoziation();
    eTyp const s = quelle->GibTyp();
    // One date or year becomes one date object; a set of them has no such form.
    if (partner && N::kASBDatum == Name(partner) && !wert.IstMehrwertig() &&
        (s == typ_datum || (s == typ_integer && quelle->GibEinheit() == einh_Jahr))) {
        // ErzeugeDatumsobjekt adds a new date object on each call and does not look for an earlier
        // one. Limiting it to phase 1 keeps a later phase 2 from making a second object for the
        // same value.
        if (m_bPhase1)
            ErzeugeDatumsobjekt(quelle, ziel, wert);
        return;
    }
    // The value is not carried over, so the report quotes it. Binary data is replaced by a fixed
    // word instead of being turned into text.
    Text const text = wert.GibTyp() == typ_binaerdaten ? Text(M::kBinaerdaten) : wert.GibText();
    Melde(M::kDieEigenschaft + Herkunft(quelle) + M::kZuRelationInVersion + V() + M::kFuerObjektart + m_strArtname +
          M::kVorliegenderWert + "\"" + text + "\"" + M::kNichtUebernehmbar);
}

// ------------------------------------------------------------------ after the loop

void Fachobjekt::Migrationsschritt::Pflichtvorbelegungen()
{
    // The loop runs over the target type, because a mandatory property may have no counterpart in
    // the source. It looks only at required properties, those with a lower cardinality above zero.
    for (Eigenschaft const* pflicht : m_pZielart->LiesEigenschaften()) {
        // The kernel's own properties are no part of the catalogue's duties.
        if (!pflicht || pflicht->IstImplizit() || pflicht->IstKuenstlich() || pflicht->IstInvers() ||
            pflicht->GibKardinalitaet().first == 0)
            continue;
        // Whatever the property loop has already written takes precedence over a default.
        if (!m_pZielobjekt->Gib(pflicht)->IstUnbelegt())
            continue;
        Text const& name = Name(pflicht);
        Wert vorgabe;
        bool uebernehmen = true;
        Text eintrag;
        if (Eigenschaft const* belegt = Durchlaufe(T::VorbelegungenEigenschaft, name, vorgabe.w, uebernehmen, eintrag)) {
            if (!vorgabe.w.IstUnbelegt()) {
                Melde(M::kDieEigenschaft + belegt->GibName() + M::kFuerObjektart + Besitzer(belegt) +
                      M::kDefaultiertInVersion + V());
                Schreibe(belegt->GibName(), vorgabe.w);
            }
            // An entry without a value also ends here, so the message about a missing default
            // appears only for properties that have no entry at all.
            continue;
        }
        if (!m_pZielart->IstVereinigungstyp())
            Melde(M::kPflichteigenschaft + name + M::kFuerObjektart + Besitzer(pflicht) + M::kNichtDefaultiert + V());
    }
}

} // namespace Verdil

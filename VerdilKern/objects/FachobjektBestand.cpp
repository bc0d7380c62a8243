// The domain object's side of its dataset: copies into other datasets,
// assimilation, re-pointing of references, and the removal of a value that a
// transaction logs.

#include "Fachobjekt.h"

#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "objects/Bestandsmeldungen.h"
#include "objects/Migrationsdienste.h"
#include "objects/Wertelemente.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Verdil {

// Finds the records through the index that the object's own type gives for the name, not through
// the definition itself, so a name unknown to that type changes nothing. The record is emptied
// where it lies instead of being taken out: m_nWerte and the positions of the other records stay
// as they were.
void Fachobjekt::LoescheWertOhneProtokoll(Eigenschaft const* definition)
{
    unsigned int index = 0;
    if (!m_pObjektart->FindeEigenschaft(definition->GibName(), index))
        return;
    for (unsigned int i = 0; i < m_nWerte; ++i) {
        WertType& satz = m_pWerte[i];
        if (satz.m_nIndex != index)
            continue;
        satz.Inhalt().clear(true);
        // The record keeps its index, so it still belongs to the property and only its state says
        // that the value is empty.
        satz.m_cZustand = WertType::kMitLeerwert;
        // Both marks are set only when a record was found; a property without a record leaves the
        // object unmarked.
        SetzeGeaendertExport(true);
        SetzeFlagge(kVeraendert, true);
    }
}

// Compares the dataset pointers, not their contents: two datasets with equal objects still count
// as different, and two objects that both have no dataset count as being in the same one.
bool Fachobjekt::DatenbestandVergleichen(Fachobjekt const* anderes) const
{
    return anderes != nullptr && anderes->m_pDatenbestand == m_pDatenbestand;
}

} // namespace Verdil

namespace Verdil {

using namespace Bestandsmeldung;

namespace {

Sync::CriticalRegion* Bestandssperre()
{
    return SyncContainer::Objekt()->GibDatenbestandSperre();
}

// The relations that stand for the four kinds of derived geometry: an
// assimilation never merges them element by element.
bool IstDarstellung(Text const& name)
{
    return name == Text("dargestellt_von_Punkt") || name == Text("dargestellt_von_Linie") ||
        name == Text("dargestellt_von_Flaeche") || name == Text("dargestellt_von_Volumen");
}

} // namespace

// Settles the target and the route. Only a target of the object's own version reaches
// KopierenAusfuehren from here; another version leads to Migriere.
Fachobjekt* Fachobjekt::Kopiere(Datenbestand* ziel) const
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Fachobjekt");
    if (!ziel)
        ziel = Datenbestand::GibStandardbestand(m_pObjektart->GibVersion());
    // A null target has been replaced by now, which this dereference needs.
    if (ziel->GibVersion() != *m_pObjektart->GibVersion())
        return Migriere(&ziel->GibVersion(), ziel);
    return KopierenAusfuehren(ziel);
}

// The version is checked before anything is added, so a refused copy leaves no half-filled object
// in the target. A null target passes that check and becomes the standard dataset of the object's
// version.
Fachobjekt* Fachobjekt::KopierenAusfuehren(Datenbestand* ziel) const
{
    LockingConditional sperre(Bestandssperre(), 1, __LINE__, "Fachobjekt");
    if (ziel && ziel->GibVersion() != *m_pObjektart->GibVersion())
        throw VersionVerschieden(kFachobjektMitVersion + m_pObjektart->GibVersionstext(true) +
                                     kKannNichtInBestand + ziel->GibVersion().GibText(true) + kKopiertWerden,
                                 at_VersionFalsch, mt_fehler, const_cast<Fachobjekt*>(this));
    if (!ziel)
        ziel = Datenbestand::GibStandardbestand(m_pObjektart->GibVersion());
    FixMe halt(this);
    Fachobjekt* kopie = ziel->FuegeHinzu(m_pObjektart);
    FixMe kopieHalt(kopie);
    for (Eigenschaft const* eigenschaft : m_pObjektart->GibEigenschaften(true)) {
        // Implicit and artificial properties are not carried over, and unset values are skipped
        // below, so the copy is given just what is set here.
        if (eigenschaft->IstImplizit() || eigenschaft->IstKuenstlich())
            continue;
        AnyWert const* wert = GibInhalt(eigenschaft->GibName());
        if (wert->IstUnbelegt())
            continue;
        // The copy's record adopts the geometry it is given: it gets its own.
        std::unique_ptr<AnyType, void (*)(AnyType*)> eigene(Migrationsdienste::EigeneGeometrie(*wert),
                                                            [](AnyType* w) { w->Vernichte(); });
        // Where no separate geometry was made, the stored value itself is handed on, references
        // included. The temporary geometry lives until the end of the iteration, hence beyond the
        // call of Setze.
        kopie->Setze(eigenschaft->GibName(), eigene ? eigene.get() : wert);
    }
    return kopie;
}

// Fills the gaps of this object from the other one and unites multi-valued properties. The result
// is true only when the two did not contradict each other: a value that the other lacks or holds
// differently makes it false, even if the merge succeeds. With A, B here and B, C there, C is
// added and the result is still false.
bool Fachobjekt::Assimiliere(Fachobjekt* anderes)
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    Objektart const* andereArt = anderes->GibObjektart();
    // Type name and version must both agree; the two checks come before the first write, so a
    // refusal changes nothing.
    if (!(m_pObjektart->GibName() == andereArt->GibName()))
        throw ObjektartVerschieden(kObjektart + m_pObjektart->GibName() + kKannNichtMit +
                                       andereArt->GibName() + kAssimiliertWerden,
                                   at_ObjektartVersch, mt_fehler, this);
    if (*m_pObjektart->GibVersion() != *andereArt->GibVersion())
        throw VersionVerschieden(kVersion + m_pObjektart->GibVersionstext(false) + kKannNichtMit +
                                     andereArt->GibVersionstext(false) + kAssimiliertWerden,
                                 at_VersionFalsch, mt_fehler, this);
    FixMe halt(this);
    FixMe andererHalt(anderes);
    bool ergebnis = true;
    for (Eigenschaft const* eigenschaft : m_pObjektart->GibEigenschaften(true)) {
        if (eigenschaft->IstImplizit())
            continue;
        Text const name = eigenschaft->GibName();
        AnyWert const* m = anderes->GibInhalt(name);
        AnyWert const* o = GibInhalt(name);
        bool const mGesetzt = !m->IstUnbelegt();
        bool const oGesetzt = !o->IstUnbelegt();
        // A value missing on the other side never deletes the own one; it only makes the result
        // false. If both are unset, the result stays as it is.
        if (!mGesetzt) {
            if (oGesetzt)
                ergebnis = false;
            continue;
        }
        if (!oGesetzt) {
            // Filling a gap is no contradiction, so the result is left alone.
            Setze(name, m);
            continue;
        }
        if (m->IstGleich(o))
            continue;
        ergebnis = false;
        // Two different single values cannot be united; the own value stays.
        if (!m->IstMehrwertig())
            continue;
        eTyp const typ = m->GibTyp();
        // These kinds are not merged by element either, so the own value stays and the difference
        // shows only in the result.
        if (typ == typ_geometrie || typ == typ_longinteger || (typ == typ_fachobjekt && IstDarstellung(name)))
            continue;
        // Chosen against the value as it stands, then added: adding changes
        // this object's values, where O points. References are looked up in
        // place: a copy of the value for each object taken over costs with the
        // square of a group whose survivor collects the relations of all.
        auto enthalten = [o](AnyWert const& element) {
            // Only references take the direct lookups below; an element of another type is
            // compared through Wertelemente.
            if (element.GibTyp() != typ_fachobjekt)
                return Wertelemente::Enthaelt(*o, element);
            if (o->GibTyp() != typ_fachobjekt)
                return false;
            PasIdentifizierer const gesucht = element.Gib<PasIdentifizierer>();
            // The container type must match the aggregation of the stored value: a list is
            // searched from end to end, a set by its own lookup.
            if (o->IstGeordnet()) {
                Liste<PasIdentifizierer> const& liste = o->Fach<Liste<PasIdentifizierer>>();
                return liste.find(liste.begin(), liste.end(), gesucht) != liste.end();
            }
            if (o->IstMehrwertig()) {
                Menge<PasIdentifizierer> const& menge = o->Fach<Menge<PasIdentifizierer>>();
                return menge.find(gesucht) != menge.end();
            }
            // The own value may be a single reference although the other one is multi-valued.
            return o->Gib<PasIdentifizierer>() == gesucht;
        };
        std::vector<AnyWert> neu;
        Wertelemente::JedesElement(*m, [&](AnyWert const& element) {
            if (!enthalten(element))
                neu.push_back(element);
        });
        for (AnyWert const& element : neu)
            FuegeHinzu(name, &element);
    }
    return ergebnis;
}

// Gives this object each reference that the other one stores, under the property of the same name.
// The result says whether a reference was found, not whether adding it succeeded, because it is
// set before the call that may throw.
bool Fachobjekt::ReferenzEinsetzen(Fachobjekt* anderes)
{
    if (!anderes || !anderes->m_pWerte)
        return false;
    bool ergebnis = false;
    Objektart const* andereArt = anderes->GibObjektart();
    for (unsigned int i = 0; i < anderes->m_nWerte; ++i) {
        WertType const& satz = anderes->m_pWerte[i];
        if (satz.m_nIndex == WertType::kFrei || satz.Inhalt().GibTyp() != typ_fachobjekt)
            continue;
        // The record knows only its index; the definition, and with it the name, has to be looked
        // up in the type of the other object.
        Eigenschaft const* eigenschaft = nullptr;
        for (Eigenschaft const* e : andereArt->GibEigenschaften(true))
            if (e && e->GibIndex() == satz.m_nIndex)
                eigenschaft = e;
        // The stored value may be a reference while the property is declared otherwise, as with
        // geometry given by reference; such records are passed over.
        if (!eigenschaft || eigenschaft->GibTyp() != typ_fachobjekt)
            continue;
        // A copy: adding may reach back into the other object.
        AnyWert const wert(satz.Inhalt());
        // The guard encloses one record: a failure is reported and drops the remaining elements of
        // that property, and the loop goes on with the next record.
        try {
            Wertelemente::JedesElement(wert, [&](AnyWert const& element) {
                ergebnis = true;
                FuegeHinzu(eigenschaft->GibName(), &element);
            });
        } catch (Ausnahme const& fehler) {
            Umgebung::Melde(-1, kReferenzEinsetzen + eigenschaft->GibName() + ": " + fehler.GibMeldungstext(),
                            fehler.GibSchwere(), pt_meldungen);
        }
    }
    return ergebnis;
}

// The other object is both source and target: each relation on this type's list is read from it
// and set on it again with the same content. This object only supplies the names.
void Fachobjekt::FachobjektEinsetzen(Fachobjekt* anderes)
{
    if (!anderes)
        return;
    // Only symbol and abstract types list relations: those of the type they
    // stand for and of its subtypes.
    m_pObjektart->Konfiguriere();
    // A copy of the list, so the loop does not depend on the type's own list staying unchanged
    // while values are set. It is taken after Konfiguriere has run.
    Liste<Text> const namen = m_pObjektart->m_lNamensliste1;
    for (Text const& name : namen) {
        AnyWert const* wert = anderes->GibInhalt(name);
        // An empty relation is not written back.
        if (wert->size() == 0)
            continue;
        // A copy: the write replaces the value the pointer shows.
        AnyWert const kopie(*wert);
        anderes->Setze(name, &kopie);
    }
}

} // namespace Verdil

// The table of per-object migration steps and the identity step.

#include "objects/Migrationsschritte.h"

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "AusnahmeFabrik.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Menge.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Migrationsmeldungen.h"
#include "platform/LebendeObjekte.h"

#include <map>
#include <memory>
#include <mutex>

namespace Verdil {

namespace M = Migrationsmeldung;

namespace {

// One lock guards the map and the standard step together, so a lookup that falls back from one to
// the other sees a consistent state.
struct Tabelle {
    std::mutex sperre;
    std::map<Text, Migrationsschritt, cicmp> schritte;
    Migrationsschritt standard = nullptr;
};

// The function-local static is built on first use, so a registration made from another static
// initialiser finds the table ready whatever the initialisation order.
Tabelle& GibTabelle()
{
    static Tabelle tabelle;
    return tabelle;
}

// Deleter for unique_ptr that goes through Vernichte instead of delete. Taking the base pointer
// lets it serve values, geometries and exceptions alike; unique_ptr does not call it for null.
struct Vernichter {
    void operator()(VerdilObjekt* objekt) const { objekt->Vernichte(); }
};

// The properties a step carries: neither derived nor artificial.
bool IstUebertragbar(Eigenschaft const* eigenschaft)
{
    return eigenschaft && !eigenschaft->IstImplizit() && !eigenschaft->IstKuenstlich();
}

// The target type has a property of that name; reports once when it has not.
bool HatZielEigenschaft(Migrationsauftrag const& auftrag, Objektart const* art, Text const& name)
{
    unsigned int index = 0;
    if (art->FindeEigenschaft(name, index))
        return true;
    // The text names property, type and version, so a thousand objects lacking the same property
    // yield one report.
    Migrationsschritte::MeldeEinmal(*auftrag.gemeldet,
                                    M::kDieEigenschaft + name + M::kDerObjektart + art->GibName() +
                                        M::kEntfaellt + auftrag.version->GibText(false));
    return false;
}

} // namespace

void Migrationsschritte::Registriere(Text const& objektart, Migrationsschritt schritt)
{
    Tabelle& tabelle = GibTabelle();
    std::lock_guard<std::mutex> halt(tabelle.sperre);
    // A second registration replaces the first; taking out a name that has no entry does nothing.
    if (schritt)
        tabelle.schritte[objektart] = schritt;
    else
        tabelle.schritte.erase(objektart);
}

void Migrationsschritte::RegistriereStandard(Migrationsschritt schritt)
{
    Tabelle& tabelle = GibTabelle();
    std::lock_guard<std::mutex> halt(tabelle.sperre);
    tabelle.standard = schritt;
}

// Copies the function pointer out under the lock and releases it before the step runs. A step may
// therefore use the table itself, which would deadlock on this non-recursive mutex if it were
// still held.
Migrationsschritt Migrationsschritte::Gib(Text const& objektart)
{
    Tabelle& tabelle = GibTabelle();
    std::lock_guard<std::mutex> halt(tabelle.sperre);
    auto eintrag = tabelle.schritte.find(objektart);
    return eintrag != tabelle.schritte.end() ? eintrag->second : tabelle.standard;
}

void Migrationsschritte::RegistriereTestarten()
{
    for (char const* name :
         {"Migrationstest", "Auslaufend", "Wertetest", "Wertetest_Ziel", "Sortierziel", "Bedingungstest"})
        Registriere(Text(name), &Identitaet);
}

AnyType* Migrationsschritte::EigeneGeometrie(AnyType const& wert)
{
    eTyp const typ = wert.GibTyp();
    // The range test relies on the enumeration keeping the concrete geometry types together
    // between typ_punkt and typ_multivolumen; a geometry type placed outside would be shared
    // instead of copied.
    if (typ != typ_geometrie && !(typ >= typ_punkt && typ <= typ_multivolumen))
        return nullptr;
    // The copy repeats the source's aggregation: single, multiple, or multiple and ordered.
    std::unique_ptr<AnyType, Vernichter> kopie(wert.IstMehrwertig() ? AnyType::Erzeuge(wert.IstGeordnet())
                                                                    : AnyType::Erzeuge());
    AnyType::AnyEnumerator<Geometrie*>* elemente = wert.GibEnumerator<Geometrie*>();
    ObjektFreigabe freigabe(elemente);
    for (; !elemente->IstBeendet(); elemente->Weiter()) {
        Geometrie* g = elemente->GibObjekt();
        // Null elements are dropped, so a geometry value holding nothing else gives an empty copy,
        // not a null result.
        if (!g)
            continue;
        // The value does not own what it is given; until the record adopts the
        // copy, this holder does.
        std::unique_ptr<Geometrie, Vernichter> neu(g->Kopiere());
        kopie->FuegeHinzu<Geometrie*>(neu.get());
        // Released only after the insertion has returned; if that throws, the holder still
        // destroys the new geometry.
        neu.release();
    }
    return kopie.release();
}

void Migrationsschritte::MeldeEinmal(Menge<Text>& gemeldet, Text const& text)
{
    if (gemeldet.insert(text).second)
        Umgebung::Melde(-1, text, mt_info, pt_meldungen);
}

// Sweep 1 must have run for all objects before sweep 2 starts, because relations may point
// forwards or in circles. Any durchgang other than 1 is handled as sweep 2.
Fachobjekt* Migrationsschritte::Identitaet(Migrationsauftrag const& auftrag)
{
    Fachobjekt const* quelle = auftrag.quelle;
    Datenbestand* ziel = auftrag.ziel;
    Objektart const* quellart = quelle->GibObjektart();
    if (auftrag.durchgang == 1) {
        // A copy within one version keeps the source's own type; otherwise the type of the same
        // name is looked up in the neighbouring version, and null means it has none.
        Objektart const* art =
            auftrag.richtung == 0 ? quellart : Objektart::Gib(quellart->GibName(), auftrag.version);
        if (!art || !art->IstInstanzierbar()) {
            MeldeEinmal(*auftrag.gemeldet,
                        M::kDieObjektart + quellart->GibName() + M::kNichtInstanzierbar +
                            auftrag.version->GibText(false));
            return nullptr;
        }
        Fachobjekt* kopie = ziel->FuegeHinzu(art);
        FixMe halt(kopie);
        // Sweep 2 finds this counterpart, and those of its partners, by this identifier alone.
        kopie->SetzeObjektId(quelle->GibObjektId());
        kopie->SetzeReferenz(quelle->IstReferenz());
        for (Eigenschaft const* eigenschaft : quellart->GibEigenschaften(true)) {
            if (!IstUebertragbar(eigenschaft) || eigenschaft->GibTyp() == typ_fachobjekt)
                continue;
            Text const name = eigenschaft->GibName();
            AnyType const* wert = quelle->Gib(name);
            // The unset test comes first, so a property the target lacks is reported only when a
            // value is really lost.
            if (wert->IstUnbelegt() || !HatZielEigenschaft(auftrag, art, name))
                continue;
            // Not strict: read-only values and reference objects are carried as
            // the readers wrote them.
            std::unique_ptr<AnyType, Vernichter> eigene(EigeneGeometrie(*wert));
            kopie->Setze(name, eigene ? *eigene : *wert, true, false, false);
        }
        return kopie;
    }
    // There is no counterpart when sweep 1 refused the object, for instance because its type
    // cannot be instantiated.
    Fachobjekt* kopie = ziel->Suche(quelle->GibObjektId());
    if (!kopie) {
        MeldeEinmal(*auftrag.gemeldet, M::kFachobjektMitId + quelle->GibObjektId() + M::kNichtImZiel);
        return nullptr;
    }
    FixMe halt(kopie);
    for (Eigenschaft const* eigenschaft : quellart->GibEigenschaften(true)) {
        if (!IstUebertragbar(eigenschaft) || eigenschaft->GibTyp() != typ_fachobjekt)
            continue;
        Text const name = eigenschaft->GibName();
        AnyType const* wert = quelle->Gib(name);
        if (wert->IstUnbelegt() || !HatZielEigenschaft(auftrag, kopie->GibObjektart(), name))
            continue;
        std::unique_ptr<AnyType, Vernichter> neu(wert->IstMehrwertig() ? AnyType::Erzeuge(wert->IstGeordnet())
                                                                       : AnyType::Erzeuge());
        // Stays false when no partner has a counterpart, and the property is then left untouched.
        // With three partners and one missing, the relation gets two and the third is reported.
        bool belegt = false;
        AnyType::AnyEnumerator<Fachobjekt*>* partner = wert->GibEnumerator<Fachobjekt*>();
        ObjektFreigabe freigabe(partner);
        for (; !partner->IstBeendet(); partner->Weiter()) {
            Fachobjekt* p = partner->GibObjekt();
            if (!p)
                continue;
            Fachobjekt* gegenstueck = ziel->Suche(p->GibObjektId());
            if (!gegenstueck) {
                MeldeEinmal(*auftrag.gemeldet, M::kFachobjektMitId + p->GibObjektId() + M::kNichtImZiel);
                continue;
            }
            neu->FuegeHinzu<Fachobjekt*>(gegenstueck);
            belegt = true;
        }
        if (belegt)
            kopie->Setze(name, *neu, true, false, false);
    }
    return kopie;
}

VerdilObjekt* Migrationsschritte::Ueberdauernd(VerdilObjekt* objekt, Datenbestand const* quelle,
                                               Datenbestand const* ziel)
{
    // The liveness test has to come before the dynamic_casts below, which are undefined on an
    // object already destroyed.
    if (!objekt || !Plattform::LebendeObjekte::Enthaelt(objekt))
        return nullptr;
    if (objekt == quelle || objekt == ziel)
        return objekt;
    if (auto const* fachobjekt = dynamic_cast<Fachobjekt const*>(objekt)) {
        Datenbestand const* bestand = fachobjekt->GibDatenbestand();
        // The null test matters when quelle or ziel is null: an object without a dataset would
        // otherwise match it.
        return bestand && (bestand == quelle || bestand == ziel) ? objekt : nullptr;
    }
    if (dynamic_cast<Objektart const*>(objekt) || dynamic_cast<Eigenschaft const*>(objekt))
        return objekt;
    return nullptr;
}

// Must be called from within the handler that caught fehler, since the bare throw at the end
// rethrows the exception being handled.
void Migrationsschritte::WirfWeiter(Ausnahme const& fehler, Datenbestand const* quelle,
                                    Datenbestand const* ziel)
{
    VerdilObjekt* objekt = fehler.GibObjekt();
    // An exception without an object compares null with null and is rethrown unchanged; only a
    // pointer that does not survive leads to a copy.
    if (Ueberdauernd(objekt, quelle, ziel) != objekt) {
        // The new exception takes over class name, text, code and severity, with null for the
        // object. The holder destroys it as the throw leaves this function.
        std::unique_ptr<Ausnahme, Vernichter> kopie(
            Ausnahme::Erzeuge(fehler.GibKlassenname(), fehler.GibMeldungstext(), fehler.GibCode(),
                              fehler.GibSchwere(), nullptr));
        kopie->Werfe();
    }
    throw;
}

} // namespace Verdil

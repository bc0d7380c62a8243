// Writing property values: the public Setze and FuegeHinzu, the worker behind
// every write, the relation member of the merge family and the inverse update.

#include "Fachobjekt.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "AufzaehlungenDienste.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "LockingConditional.h"
#include "Menge.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "Version.h"
#include "aggregate/AggregatKern.h"
#include "objects/Binaeranteile.h"
#include "objects/Eigenbereich.h"
#include "objects/Koordinatennamen.h"
#include "objects/Objektmeldungen.h"
#include "objects/Wertelemente.h"
#include "objects/Wertuebernahme.h"
#include "schema/Schemanamen.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Verdil {

using namespace Objektmeldung;

// Relations are merged as page identifiers (below).
template <>
void Fachobjekt::SetzeWert<Fachobjekt*>(Text const& name, eAggreg aggregation, bool hinzu,
                                        unsigned int position, AnyWert const& wert);

// Each partner of a relation write with the definition and index of the
// inverse relation it receives this object in (null where it keeps none),
// found once by the check.
struct Fachobjekt::Partnerschreiben {
    struct Eintrag {
        // Kept only for a partner not resolved for the whole write.
        std::optional<PasIdentifizierer> handle;
        // Resolved once and pinned for the write: the first partner only, so
        // that a write naming many partners does not hold them all in memory.
        Fachobjekt* objekt = nullptr;
        Eigenschaft const* definition = nullptr;
        unsigned int index = 0;

        // Made in place: a handle's copy starts the store's check each time.
        Eintrag(PasIdentifizierer const& h, Fachobjekt* o) : objekt(o)
        {
            if (o == nullptr)
                handle.emplace(h);
        }

        Fachobjekt* Objekt() const { return objekt != nullptr ? objekt : static_cast<Fachobjekt*>(*handle); }
    };
    // Most writes name one partner: it stays on the stack, the rest go to the
    // vector.
    std::optional<Eintrag> erster;
    std::optional<FixMe> ersterFixiert;
    std::vector<Eintrag> weitere;

    Partnerschreiben() = default;
    Partnerschreiben(Partnerschreiben const&) = delete;
    Partnerschreiben& operator=(Partnerschreiben const&) = delete;
    // In its callers, as Nimm.
    [[gnu::always_inline]] ~Partnerschreiben() {}

    // In its callers: the worker takes each partner of its write here.
    [[gnu::always_inline]] void Nimm(PasIdentifizierer const& handle, Fachobjekt* objekt)
    {
        if (!erster) {
            ersterFixiert.emplace(objekt);
            erster.emplace(handle, objekt);
        } else {
            weitere.emplace_back(handle, nullptr);
        }
    }
    template <class F>
    void FuerJeden(F&& f)
    {
        if (erster)
            f(*erster);
        for (Eintrag& eintrag : weitere)
            f(eintrag);
    }

    // The reader's write of a relation to the one partner it holds
    // (SetzeGelesen); false, having changed nothing, where the worker must
    // write it.
    static bool SetzeGelesen(Fachobjekt& objekt, Eigenschaft const* definition, unsigned int index,
                             AnyWert& wert, Fachobjekt* partner);
    // The record write of SetzeGelesen; danach runs after the record is marked
    // and before the geometry is compacted. einzeln: a single relation, stored
    // as the partner's handle, made once for the check.
    template <class F>
    static void SchreibeGelesen(Fachobjekt& objekt, Eigenschaft const* definition, unsigned int index,
                                AnyWert& wert, PasIdentifizierer const* einzeln, F&& danach);
    // The record a write takes: in a vector filled in order the next one, in
    // place (GibWert's first step), else GibWert's, which may make the vector.
    static unsigned int NimmSatz(Fachobjekt& objekt, Eigenschaft const* definition, unsigned int index,
                                 bool& angelegt)
    {
        unsigned int const position = objekt.GibFolgesatz(index);
        if (position == kKeinePosition)
            return objekt.GibWert(definition, index, true, angelegt);
        ++objekt.m_nBelegtBis;
        return position;
    }
    // A record that holds nothing yet gets its container made in its own slot
    // and filled there by fuelle(container): nothing is built aside only to
    // change places. A filling that fails leaves the record empty again.
    template <class C, class F>
    static void FuelleLeer(AnyWert& gespeichert, eAggreg art, F&& fuelle);
    // Whether the reference value (of type 18) names that one handle and no
    // other: a set or list is counted in place, not walked.
    static bool NenntNur(AnyWert const& wert, PasIdentifizierer const& kennung);
    // The check of one partner (PruefePartner): the definition and index of
    // the inverse relation it keeps, or none; inverse is the name looked for,
    // which a partner's type may change for the partners after it.
    static void PruefeEintrag(Eigenschaft const* definition, Text const*& inverse, Eintrag& eintrag);
    // The inverse update of such a write: bezug added to the property (found by
    // PruefePartner) of the partner, which the writer pins.
    static void NimmBezug(Fachobjekt& partner, Eigenschaft const* definition, unsigned int index,
                          Fachobjekt* bezug);
    // Whether a value of the type changes hands with the record's value by
    // swapping (the record owns nothing).
    static bool IstTauschbar(eTyp typ, AnyWert const& gespeichert);
    // SchreibeGelesen for a plain value (true): out of line, so that the
    // reader's write into the next record of a vector filled in order, which
    // Fachobjekt::SetzeGelesen makes in place, calls nothing on its way.
    [[gnu::noinline]] static bool SchreibeEinfach(Fachobjekt& objekt, Eigenschaft const* definition,
                                                  unsigned int index, AnyWert& wert);
    // What that write still has to do when the object is not marked changed
    // yet or the geometry is compacted: the rest of SchreibeGelesen, pinned
    // (true).
    [[gnu::noinline]] static bool BeendeFolgesatz(Fachobjekt& objekt, Eigenschaft const* definition,
                                                  unsigned int position);
    // The object's handle; for one the store manages already (the flag
    // standing, so that the handle's own constructor would change nothing)
    // its number alone, without the store's calls.
    static PasIdentifizierer Kennung(Fachobjekt const* objekt)
    {
        return objekt->IstVerwaltet() ? PasIdentifizierer(objekt->m_nPasNummer) : PasIdentifizierer(objekt);
    }
    // MerkeGeschrieben's change marks, which a write mostly finds set.
    [[gnu::cold, gnu::noinline]] static void MerkeVeraendert(Fachobjekt& objekt, bool schonVeraendert);
};

namespace {

// Whether the value lies in the object's own value vector: such a value is
// copied before the write, since finding or growing the record may move it and
// a replacing merge would empty it before reading it.
bool LiegtIn(AnyWert const& wert, WertType const* werte, unsigned int anzahl)
{
    // One unsigned comparison: an address below the vector wraps around, and
    // an object without a vector has no records (anzahl 0).
    auto const abstand = reinterpret_cast<std::uintptr_t>(&wert) - reinterpret_cast<std::uintptr_t>(werte);
    return abstand < static_cast<std::uintptr_t>(anzahl) * sizeof(WertType);
}

bool IstGeometrietyp(eTyp typ)
{
    return typ == typ_geometrie || (typ >= typ_punkt && typ <= typ_multivolumen);
}

// The value whose content the running write may take over (SetzeUebernehmend);
// null for every other write. The inverse updates a write makes pass other
// values, so they copy. Read on every write: the library is linked, not
// loaded late, so the thread's block holds it at a fixed offset.
__attribute__((tls_model("initial-exec"))) constinit thread_local AnyWert* t_pUebernahme = nullptr;

// The value an inverse update passes, naming the writing object: its partners'
// versions were checked against it already.
__attribute__((tls_model("initial-exec"))) constinit thread_local AnyWert const* t_pVersionGeprueft = nullptr;

// Content that is only a handle in the slot (a text, a container, a number):
// it changes hands by swapping the slots. Binary values, coordinates and
// geometry carry ownership and shares that each write settles.
bool IstUebertragbar(eTyp typ)
{
    return typ != typ_binaerdaten && typ != typ_koordinate && !IstGeometrietyp(typ);
}

// The reader's writes raise the pins of the object they write, which its
// reader holds pinned, in place; this takes the pin back.
struct Nachpin {
    std::atomic<uint32_t>& pins;
    explicit Nachpin(std::atomic<uint32_t>& p) : pins(p) { pins.fetch_add(1); }
    ~Nachpin() { pins.fetch_sub(1); }
    Nachpin(Nachpin const&) = delete;
    Nachpin& operator=(Nachpin const&) = delete;
};


// The value that carries the writing object into its partners' inverse
// relations: a content on the stack, which costs a write nothing.
class Bezugswert {
public:
    AnyWert& operator*() const { return m_Wert; }

private:
    mutable AnyWert m_Wert;
};

} // namespace

namespace {

// Runs the write with the value marked as the one whose content it may take.
template <class F>
void MitUebernahme(AnyWert& wert, F&& schreibe)
{
    AnyWert* const vorher = t_pUebernahme;
    t_pUebernahme = &wert;
    try {
        schreibe();
    } catch (...) {
        t_pUebernahme = vorher;
        throw;
    }
    t_pUebernahme = vorher;
}

} // namespace

void SetzeUebernehmend(Fachobjekt& objekt, Text const& name, AnyWert& wert)
{
    MitUebernahme(wert, [&] { objekt.Setze(name, &wert); });
}

void SchreibeUebernehmend(AnyWert& wert, void (*schreibe)(void*), void* kontext)
{
    MitUebernahme(wert, [&] { schreibe(kontext); });
}

// Reads the value in place: GibHandles and Gib copy the container, and the
// set's and list's own positions are heap objects.
template <class F>
void Fachobjekt::FuerJedesHandle(AnyWert const& wert, F&& f)
{
    // An empty set or list has no container in its slot.
    if (wert.GibAggregation() == agg_menge) {
        if (!wert.IstLeer())
            for (PasIdentifizierer const& handle : AggregatKern::Von(wert.Fach<Menge<PasIdentifizierer>>()))
                f(handle);
    } else if (wert.GibAggregation() == agg_liste) {
        if (!wert.IstLeer())
            for (PasIdentifizierer const& handle : AggregatKern::Von(wert.Fach<Liste<PasIdentifizierer>>()))
                f(handle);
    } else {
        f(wert.Gib<PasIdentifizierer>());
    }
}

// ------------------------------------------------------------------ public operations

namespace {

// A worker writing into objects only it can reach needs no value section.
Sync::CriticalRegion* Wertsperre(Fachobjekt const* objekt, AnyWert const* wert)
{
    return wert != nullptr ? Eigenbereich::Wertsperre(objekt, *wert) : SyncContainer::Objekt()->GibFachobjektSperre();
}

} // namespace

void Fachobjekt::Setze(Text const& name, AnyWert const* wert)
{
    LockingConditional sperre(Wertsperre(this, wert), 1, __LINE__, "Fachobjekt");
    if (wert == nullptr)
        throw TypUngueltig(kZurEigenschaft + name + kKeinWertAngegeben, at_TypIstLeer, mt_fehler, this);
    ZeichneAuf(akt_setzen, name, nullptr);
    ZeichneAuf(akt_hinzufuegen, name, wert);
    Setze(name, *wert, true, false, true);
}

void Fachobjekt::FuegeHinzu(Text const& name, AnyWert const* wert)
{
    LockingConditional sperre(Wertsperre(this, wert), 1, __LINE__, "Fachobjekt");
    if (wert == nullptr)
        throw TypUngueltig(kZurEigenschaft + name + kKeinWertAngegeben, at_TypIstLeer, mt_fehler, this);
    ZeichneAuf(akt_hinzufuegen, name, wert);
    Setze(name, *wert, true, true, true);
}

// ------------------------------------------------------------------ the worker

namespace {

// The marks of the record a write takes, given back when the write fails (at
// the record's position: the records may have moved by then).
struct Satzmarken {
    uint16_t index;
    char zustand;

    static Satzmarken Nimm(WertType& satz, unsigned int index, char zustand)
    {
        Satzmarken const alt{satz.m_nIndex, satz.m_cZustand};
        Setze(satz, index, zustand);
        return alt;
    }
    // For a write that cannot fail.
    static void Setze(WertType& satz, unsigned int index, char zustand)
    {
        satz.m_nIndex = static_cast<uint16_t>(index);
        satz.m_cZustand = zustand;
    }
    void GibZurueck(WertType& satz) const
    {
        satz.m_nIndex = index;
        satz.m_cZustand = zustand;
    }
};

} // namespace

inline void Fachobjekt::TauscheInhalt(AnyWert& gespeichert, AnyWert& quelle)
{
    // Type, aggregation and the empty mark change places; the other flags and
    // the padding byte behind them stay (a record's index lies beyond it). As
    // one word each: byte by byte it takes twice the steps.
    static constexpr unsigned char kWandertBytes[4] = {0xFF, 0xFF, AnyWert::kLeer, 0};
    uint32_t kWandert;
    std::memcpy(&kWandert, kWandertBytes, sizeof kWandert);
    uint32_t kopfG;
    uint32_t kopfQ;
    std::memcpy(&kopfG, &gespeichert.m_nTyp, sizeof kopfG);
    std::memcpy(&kopfQ, &quelle.m_nTyp, sizeof kopfQ);
    uint32_t const neuG = (kopfQ & kWandert) | (kopfG & ~kWandert);
    uint32_t const neuQ = (kopfG & kWandert) | (kopfQ & ~kWandert);
    std::memcpy(&gespeichert.m_nTyp, &neuG, sizeof neuG);
    std::memcpy(&quelle.m_nTyp, &neuQ, sizeof neuQ);
    // As whole blocks: swapping the array swaps it byte by byte.
    unsigned char zwischen[sizeof gespeichert.m_aSlot];
    std::memcpy(zwischen, gespeichert.m_aSlot, sizeof zwischen);
    std::memcpy(gespeichert.m_aSlot, quelle.m_aSlot, sizeof zwischen);
    std::memcpy(quelle.m_aSlot, zwischen, sizeof zwischen);
}

inline bool Fachobjekt::IstBereit(Eigenschaft const* definition)
{
    Objektart const* art = definition->m_pObjektart;
    return definition->m_bKonfiguriert && art != nullptr && art->m_bFertig.load(std::memory_order_acquire);
}

inline void Fachobjekt::MerkeGeschrieben(Eigenschaft const* definition, bool angelegt)
{
    eImplizit const implizit = definition->m_eImplizit;
    if (angelegt && implizit == imp_kennung)
        SetzeReferenz(true);
    if (implizit != imp_schema)
        return;
    // One look at the flag word for both: mostly both stand already, as an
    // object is written many times.
    uint16_t const flaggen = m_nFlaggen.load(std::memory_order_relaxed);
    if ((flaggen & (kVeraendert | kGeaendert)) != (kVeraendert | kGeaendert))
        Partnerschreiben::MerkeVeraendert(*this, (flaggen & kVeraendert) == kVeraendert);
}

void Fachobjekt::Partnerschreiben::MerkeVeraendert(Fachobjekt& objekt, bool schonVeraendert)
{
    // Both marks in one step: SetzeGeaendertExport and SetzeFlagge(kVeraendert)
    // leave no more than that.
    objekt.m_nFlaggen.fetch_or(static_cast<uint16_t>(kGeaendert | kVeraendert), std::memory_order_relaxed);
    // The page store learns of the change when the object first differs from
    // its copy in the object file (after it was made or read back); until the
    // store writes it again it knows.
    if (!schonVeraendert)
        PasIdentifizierer(&objekt).Referenziere(nullptr, true);
}

void Fachobjekt::MerkeGeaendert()
{
    uint16_t const flaggen = m_nFlaggen.load(std::memory_order_relaxed);
    Partnerschreiben::MerkeVeraendert(*this, (flaggen & kVeraendert) == kVeraendert);
}

void Fachobjekt::Setze(Text const& name, AnyWert const& wert, bool invers, bool hinzu, bool streng)
{
    unsigned int index = 0;
    Eigenschaft const* definition = m_pObjektart->FindeEigenschaft(name, index);
    Setze(definition, index, name, wert, invers, hinzu, streng);
}

void Fachobjekt::PruefeSchreibbar(Eigenschaft const* definition, Text const& name) const
{
    Fachobjekt* selbst = const_cast<Fachobjekt*>(this);
    // The texts are built only for a refusal: this runs on every write.
    if (definition == nullptr)
        throw EigenschaftFehlt(kDieEigenschaft + name + kNichtGefundenFuer + m_pObjektart->GibName() +
                                   kInVersion + m_pObjektart->GibVersionstext(true),
                               at_NichtGefunden, mt_warnung, selbst);
    auto wo = [&]() {
        return name + kFuerObjektart + m_pObjektart->GibName() + kInVersion +
            m_pObjektart->GibVersionstext(true);
    };
    // Made ready once; the fields are read directly, as each accessor would
    // check the definition again.
    definition->Pruefe();
    bool const nurLesbar = definition->m_bNurLesbar;
    if (nurLesbar && definition->m_eImplizit != imp_schema)
        throw NurLesen(kDieEigenschaft + wo() + kWirdImplizitBestimmt, at_NichtSchreiben, mt_warnung, selbst);
    if (nurLesbar)
        throw NurLesen(kDieEigenschaft + wo() + kIstSchreibgeschuetzt, at_NichtSchreiben, mt_warnung, selbst);
    if (IstReferenz() && !definition->m_bKuenstlich)
        throw NurLesen(kBeiObjektreferenzen + wo() + kNichtVeraendertWerden, at_NichtSchreiben, mt_warnung,
                       selbst);
}

bool Fachobjekt::IstKompakteLage(Eigenschaft const* definition)
{
    if (!(definition->m_strName == Text(Koordinatenname::kHatLage)))
        return false;
    Objektart const* ziel = definition->GibAssoziation();
    if (ziel == nullptr || !(ziel->GibName() == Text(Koordinatenname::kDirectPosition)))
        return false;
    Objektart const* art = definition->m_pObjektart;
    Fachmodell const* modell = art != nullptr ? art->GibVersion()->GibFachdatenmodell() : nullptr;
    return modell != nullptr && modell->GibName() == Text(Koordinatenname::kVIAKAT);
}

namespace {

// The geometries of kopie that quelle does not hold: the copies a record's
// write made of those another value holds (AnyWert::SetzeGeometriekopien).
Liste<Geometrie*> Kopierte(AnyWert const& quelle, AnyWert const& kopie)
{
    Liste<Geometrie*> kopien;
    Liste<Geometrie*> const vorher = Wertelemente::Elemente<Geometrie*>(quelle, typ_geometrie);
    for (Geometrie* g : Wertelemente::Elemente<Geometrie*>(kopie, typ_geometrie))
        if (g != nullptr && vorher.find(vorher.begin(), vorher.end(), g) == vorher.end())
            kopien.push_back(g);
    return kopien;
}

// The copies the record did not take in the end (all, when the write failed):
// they are no one's.
void VernichteUngehaltene(Liste<Geometrie*>& kopien)
{
    for (Geometrie* g : kopien)
        if (!g->IstGehalten())
            g->Vernichte();
    kopien.clear();
}

} // namespace

void Fachobjekt::Setze(Eigenschaft const* definition, unsigned int index, Text const& name,
                       AnyWert const& wert, bool invers, bool hinzu, bool streng)
{
    // Everything that can refuse the write runs before anything changes, so a
    // refused write leaves this object and its partners as they were.
    // Made ready once; its fields are read directly below, as each accessor
    // would check it again on this path that every write takes. The refusals
    // are read here too: the check builds them only when one applies.
    if (definition == nullptr)
        PruefeSchreibbar(definition, name);
    if (!IstBereit(definition))
        definition->Pruefe();
    if (streng && (definition->m_bNurLesbar || (IstReferenz() && !definition->m_bKuenstlich)))
        PruefeSchreibbar(definition, name);

    // Nearly every write runs inside a pin of its caller (a reader holds its
    // object, the inverse update its partner): the count then rises in place,
    // the flag stands already. Otherwise the full pin.
    std::optional<FixMe> fixiert;
    struct Nachpin {
        std::atomic<uint32_t>* pins;
        ~Nachpin()
        {
            if (pins != nullptr)
                pins->fetch_sub(1);
        }
    } nachpin{nullptr};
    uint32_t pins = m_nPins.load(std::memory_order_relaxed);
    while (pins != 0 && pins != 0xFFFFFFFFu && !m_nPins.compare_exchange_weak(pins, pins + 1u)) {
    }
    if (pins != 0 && pins != 0xFFFFFFFFu)
        nachpin.pins = &m_nPins;
    else
        fixiert.emplace(this);
    eAggreg const pa = definition->m_eAggregation;
    eTyp const pt = definition->m_eTyp;
    eAggreg const va = wert.GibAggregation();
    // A value of a geometry subtype fits a geometry property.
    eTyp const vt = pt == typ_geometrie && IstGeometrietyp(wert.GibTyp()) ? typ_geometrie : wert.GibTyp();
    // The element count; a single value counts one without a call, and a set or
    // list is counted only where the count decides.
    auto anzahl = [](AnyWert const& w) { return w.GibTyp() == typ_leer ? 0 : w.IstMehrwertig() ? w.size() : 1; };

    // One coordinate written into the position relation of a point of the
    // standard's model is the point's compact position; nothing else of this
    // write happens.
    if (vt == typ_koordinate && pt == typ_fachobjekt && anzahl(wert) == 1 && IstKompakteLage(definition)) {
        SetzeKoordinate(this, wert.GibAnfangswert<Koordinate>());
        return;
    }

    // A replacing write of an empty set or list of the element type into a
    // single-valued property empties it as the empty value does: merged with
    // what is stored it would leave the old value, and the write would report
    // success for a change it did not make.
    bool const leert = !hinzu && pa == agg_ohne && va != agg_ohne && vt == pt && anzahl(wert) == 0;
    bool const zuruecksetzen = (va == agg_ohne && vt == typ_leer) || leert;
    bool geometrieAlsBezug = false;
    if (!(pa == va && pt == vt) && !zuruecksetzen) {
        if (vt == typ_fachobjekt && pt == typ_geometrie &&
            (Umgebung::m_bExpressGeometrie || wert.IstGeoKomp()))
            geometrieAlsBezug = true;
        else if (vt != pt || (pa == agg_menge && va == agg_liste) || (pa == agg_liste && va == agg_menge))
            throw TypUngueltig(kWertUnpassend + AlsText(wert.GibTyp(), va) + kVerlangtWird + AlsText(pt, pa),
                               at_TypUnpassend, mt_fehler, this);
    }
    switch (pt) {
    case typ_integer:
    case typ_double:
    case typ_float:
    case typ_boolean:
    case typ_datum:
    case typ_koordinate:
    case typ_string:
    case typ_fachobjekt:
    case typ_geometrie:
    case typ_binaerdaten:
    case typ_longinteger:
        break;
    default:
        throw TypUngueltig(kTypNichtInterpretierbar + AlsText(wert.GibTyp(), va) + kVerlangtWird +
                               AlsText(pt, pa),
                           at_TypUnpassend, mt_fehler, this);
    }
    if (index == kKeinePosition)
        throw UnerlaubterBereich(kSystemfehlerEigenschaft + definition->GibName() + kWurdeNichtGefunden,
                                 at_NichtGefunden, mt_fehler, this);

    // The partners of a relation: each must be of this object's version and
    // able to take this object into its inverse relation. The first partner is
    // resolved once for the check, the inverse lookup and the inverse update.
    std::optional<Partnerschreiben> partnerschreiben;
    if (vt == typ_fachobjekt && anzahl(wert) > 0 && &wert != t_pVersionGeprueft) {
        Partnerschreiben& partner = partnerschreiben.emplace();
        bool const mitInverser = invers && pt == typ_fachobjekt && definition->m_strInverse.size() != 0;
        Version const& eigene = *m_pObjektart->GibVersion();
        FuerJedesHandle(wert, [&](PasIdentifizierer const& handle) {
            Fachobjekt* anderes = handle;
            if (anderes == nullptr)
                return;
            if (*anderes->m_pObjektart->GibVersion() != eigene)
                throw VersionVerschieden(kFachobjektVersion + eigene.GibText(true) + kUnpassendZurVersion +
                                             anderes->m_pObjektart->GibVersionstext(true) +
                                             kDesPartnersZurEigenschaft + name,
                                         at_VersionFalsch, mt_fehler, this);
            if (mitInverser)
                partner.Nimm(handle, anderes);
        });
        if (mitInverser)
            PruefePartner(definition, partner);
    }

    // The value is read after the record is found or made, which may move the
    // records: one of this object's own values is taken as a copy.
    std::optional<AnyWert> kopie;
    if (LiegtIn(wert, m_pWerte, m_nWerte))
        kopie.emplace(wert);
    Partnerschreiben::Eintrag const* const erster =
        partnerschreiben && partnerschreiben->erster ? &*partnerschreiben->erster : nullptr;

    bool angelegt = false;
    unsigned int const position = GibWert(definition, index, true, angelegt);
    WertType& satz = m_pWerte[position];
    // The record owns the geometry it takes: one that another value holds comes
    // in as a copy of its own, so that no geometry has two owners.
    std::optional<AnyWert> eigene;
    Liste<Geometrie*> kopien;
    if (pt == typ_geometrie && vt == typ_geometrie) {
        AnyWert const& quelle = kopie ? *kopie : wert;
        if (eigene.emplace(quelle).SetzeGeometriekopien(false, &satz.Inhalt()))
            kopien = Kopierte(quelle, *eigene);
        else
            eigene.reset();
    }
    std::optional<AnyWert> leer;
    if (leert)
        leer.emplace();
    AnyWert const& v = leer ? *leer : eigene ? *eigene : kopie ? *kopie : wert;
    Satzmarken const alt =
        Satzmarken::Nimm(satz, index, zuruecksetzen ? WertType::kMitLeerwert : WertType::kMitWert);
    try {
        AnyWert& gespeichert = satz.Inhalt();
        Binaeranteile const anteile(gespeichert, pt == typ_binaerdaten || vt == typ_binaerdaten ||
                                                     gespeichert.GibTyp() == typ_binaerdaten);
        bool const direkt = zuruecksetzen || pa == va || (pa == agg_ohne && anzahl(v) == 1);
        // The direct store. A single reference to the partner the check
        // resolved and pinned is stored from that object: the assignment would
        // resolve its identifier once more, to the same object.
        auto uebernimm = [&] {
            if (erster != nullptr && erster->objekt != nullptr && vt == typ_fachobjekt &&
                v.GibTyp() == typ_fachobjekt && va == agg_ohne && &gespeichert != &v)
                gespeichert.Setze<Fachobjekt*>(erster->objekt);
            else
                gespeichert = v;
        };
        bool const uebernehmen = &wert == t_pUebernahme && !kopie && !leert && !wert.BesitztInhalt() &&
            !gespeichert.BesitztInhalt() && IstUebertragbar(vt) && IstUebertragbar(gespeichert.GibTyp());
        if (direkt && (!hinzu || zuruecksetzen) && uebernehmen) {
            // The caller's value takes what the record held.
            TauscheInhalt(gespeichert, *t_pUebernahme);
        } else if (direkt && (!hinzu || zuruecksetzen)) {
            uebernimm();
        } else if (direkt && pa == agg_ohne && gespeichert.IstUnbelegt()) {
            uebernimm();
        } else {
            switch (pt) {
            case typ_integer:
                SetzeWert<int>(name, pa, hinzu, position, v);
                break;
            case typ_double:
                SetzeWert<double>(name, pa, hinzu, position, v);
                break;
            case typ_float:
                SetzeWert<float>(name, pa, hinzu, position, v);
                break;
            case typ_boolean:
                SetzeWert<bool>(name, pa, hinzu, position, v);
                break;
            case typ_datum:
                SetzeWert<Datum>(name, pa, hinzu, position, v);
                break;
            case typ_koordinate:
                SetzeWert<Koordinate>(name, pa, hinzu, position, v);
                break;
            case typ_string:
                SetzeWert<Text>(name, pa, hinzu, position, v);
                break;
            case typ_binaerdaten:
                SetzeWert<Binaerdaten*>(name, pa, hinzu, position, v);
                break;
            case typ_longinteger:
                SetzeWert<unsigned long long>(name, pa, hinzu, position, v);
                break;
            case typ_geometrie:
                if (geometrieAlsBezug)
                    SetzeWert<Fachobjekt*>(name, pa, hinzu, position, v);
                else
                    SetzeWert<Geometrie*>(name, pa, hinzu, position, v);
                break;
            case typ_fachobjekt:
                if (gespeichert.GibAggregation() == agg_liste && gespeichert.GibTyp() == typ_fachobjekt) {
                    Fachobjekt* neu = v.Gib<Fachobjekt*>();
                    if (testElementInListe(invers ? nullptr : definition, m_pObjektart->GibName(), name,
                                           gespeichert.Fach<Liste<PasIdentifizierer>>(), neu))
                        break;
                }
                SetzeWert<Fachobjekt*>(name, pa, hinzu, position, v);
                break;
            default:
                break;
            }
        }
    } catch (...) {
        // A record taken for this write is free again; the merge itself leaves
        // the value as it was when it refuses.
        alt.GibZurueck(m_pWerte[position]);
        VernichteUngehaltene(kopien);
        throw;
    }

    if (pt == typ_geometrie && vt == typ_geometrie) {
        m_pWerte[position].Inhalt().UebernimmInhalt(true);
        VernichteUngehaltene(kopien);
    }
    MerkeGeschrieben(definition, angelegt);

    // The inverse update only adds: objects the old value referred to keep this
    // object in their inverse relations until it is destroyed.
    if (erster != nullptr) {
        Bezugswert const bezug;
        (*bezug).SetzeId(PasIdentifizierer(this));
        // The partners' versions equal this object's (checked above): their
        // writes skip the check.
        AnyWert const* const vorher = std::exchange(t_pVersionGeprueft, &*bezug);
        try {
            partnerschreiben->FuerJeden([&](Partnerschreiben::Eintrag const& eintrag) {
                if (eintrag.definition == nullptr)
                    return;
                Fachobjekt* anderes = eintrag.Objekt();
                if (anderes == nullptr)
                    return;
                // The first partner is pinned for the whole write already.
                FixMe anderesFixiert(eintrag.objekt != nullptr ? nullptr : anderes);
                // What the partner held before, for its dataset's transaction:
                // undone, the write leaves no trace in its inverse relation.
                anderes->ZeichneAuf(akt_hinzufuegen, eintrag.definition->m_strName, &*bezug);
                anderes->Setze(eintrag.definition, eintrag.index, eintrag.definition->m_strName, *bezug,
                               false, true, false);
            });
        } catch (...) {
            t_pVersionGeprueft = vorher;
            throw;
        }
        t_pVersionGeprueft = vorher;
    }
    // The first partner is let go before the geometry is compacted: a position
    // object that only this write held is destroyed there.
    if (partnerschreiben)
        partnerschreiben->ersterFixiert.reset();
    if (definition->m_bKompakteGeometrie && !definition->m_bInvers)
        KomprimiereGeometrie(definition, position);
}

namespace {

// The element types whose values a reader's write stores without partners:
// all but binary values change hands as they lie in the slot; a binary value
// is copied, the record taking its own share.
bool IstEinfach(eTyp typ)
{
    switch (typ) {
    case typ_integer:
    case typ_double:
    case typ_float:
    case typ_boolean:
    case typ_datum:
    case typ_string:
    case typ_longinteger:
    case typ_binaerdaten:
        return true;
    default:
        return false;
    }
}

} // namespace

inline bool Fachobjekt::Partnerschreiben::IstTauschbar(eTyp typ, AnyWert const& gespeichert)
{
    return !gespeichert.BesitztInhalt() && IstUebertragbar(typ) && IstUebertragbar(gespeichert.GibTyp());
}

bool Fachobjekt::Partnerschreiben::BeendeFolgesatz(Fachobjekt& objekt, Eigenschaft const* definition,
                                                   unsigned int position)
{
    Nachpin const nachpin{objekt.m_nPins};
    objekt.MerkeGeschrieben(definition, false);
    if (definition->m_bKompakteGeometrie && !definition->m_bInvers)
        objekt.KomprimiereGeometrie(definition, position);
    return true;
}

template <class C, class F>
void Fachobjekt::Partnerschreiben::FuelleLeer(AnyWert& gespeichert, eAggreg art, F&& fuelle)
{
    // A record that holds nothing takes the empty state in place.
    gespeichert.Loesche();
    ::new (static_cast<void*>(gespeichert.m_aSlot)) C();
    gespeichert.SetzeTypUndAggregation(typ_fachobjekt, art);
    gespeichert.SetzeLeer(false);
    try {
        fuelle(gespeichert.Fach<C>());
    } catch (...) {
        gespeichert.clear(false);
        throw;
    }
}

template <class F>
void Fachobjekt::Partnerschreiben::SchreibeGelesen(Fachobjekt& objekt, Eigenschaft const* definition,
                                                   unsigned int index, AnyWert& wert,
                                                   PasIdentifizierer const* einzeln, F&& danach)
{
    Nachpin const nachpin{objekt.m_nPins};
    eTyp const typ = definition->m_eTyp;
    bool angelegt = false;
    unsigned int const position = NimmSatz(objekt, definition, index, angelegt);
    WertType& satz = objekt.m_pWerte[position];
    AnyWert& gespeichert = satz.Inhalt();
    if (IstTauschbar(typ, gespeichert)) {
        Satzmarken::Setze(satz, index, WertType::kMitWert);
        TauscheInhalt(gespeichert, wert);
    } else if (typ == typ_binaerdaten && einzeln == nullptr && wert.GibAggregation() == agg_ohne &&
               gespeichert.GibTyp() == typ_leer) {
        Satzmarken::Setze(satz, index, WertType::kMitWert);
        // A first single binary value: nothing held before to give back, so
        // the record stores the pointer and takes its one share, as the share
        // steps around a copy would.
        Binaerdaten* const daten = wert.Fach<Binaerdaten*>();
        gespeichert.Fach<Binaerdaten*>() = daten;
        gespeichert.SetzeTypUndAggregation(typ_binaerdaten, agg_ohne);
        gespeichert.SetzeLeer(false);
        if (daten != nullptr)
            daten->Halte();
        gespeichert.UebernimmInhalt(daten != nullptr);
    } else {
        Satzmarken const alt = Satzmarken::Nimm(satz, index, WertType::kMitWert);
        try {
            Binaeranteile const anteile(gespeichert, typ == typ_binaerdaten || gespeichert.GibTyp() == typ_binaerdaten);
            if (einzeln != nullptr)
                gespeichert.SetzeId(*einzeln);
            else
                gespeichert = wert;
        } catch (...) {
            alt.GibZurueck(objekt.m_pWerte[position]);
            throw;
        }
    }
    objekt.MerkeGeschrieben(definition, angelegt);
    danach();
    if (definition->m_bKompakteGeometrie && !definition->m_bInvers)
        objekt.KomprimiereGeometrie(definition, position);
}

bool Fachobjekt::SetzeGelesen(Eigenschaft const* definition, unsigned int index, AnyWert& wert, Fachobjekt* partner)
{
    // Each condition stands for a branch of the worker that such a write does
    // not take: a refusal, the full pin, a conversion, a copy.
    if (definition == nullptr || !IstBereit(definition) || definition->m_bNurLesbar ||
        (IstReferenz() && !definition->m_bKuenstlich) || index == kKeinePosition)
        return false;
    eTyp const typ = definition->m_eTyp;
    // A value that owns its content gives none of it up here; binary values
    // it may own (a reader's value object holds its share of each), as the
    // record takes a share of its own.
    if (wert.GibTyp() != typ || wert.GibAggregation() != definition->m_eAggregation ||
        (wert.BesitztInhalt() && typ != typ_binaerdaten) || m_nPins == 0 || m_nPins == 0xFFFFFFFFu ||
        LiegtIn(wert, m_pWerte, m_nWerte))
        return false;
    // A relation only with the partner its caller holds.
    if (typ == typ_fachobjekt)
        return partner != nullptr && Partnerschreiben::SetzeGelesen(*this, definition, index, wert, partner);
    if (!IstEinfach(typ))
        return false;
    // The next record of a vector filled in order, taking a value that changes
    // hands by swapping: SchreibeGelesen's first branch, in place.
    // IstTauschbar for the types let through here, of which only a binary
    // value does not change hands, and a record that mostly holds nothing yet.
    unsigned int const position = GibFolgesatz(index);
    auto tauschbar = [&](AnyWert const& gespeichert) {
        eTyp const alt = gespeichert.GibTyp();
        return !gespeichert.BesitztInhalt() && (alt == typ_leer || IstUebertragbar(alt));
    };
    if (position == kKeinePosition || typ == typ_binaerdaten || !tauschbar(m_pWerte[position].Inhalt()))
        return Partnerschreiben::SchreibeEinfach(*this, definition, index, wert);
    ++m_nBelegtBis;
    WertType& satz = m_pWerte[position];
    Satzmarken::Setze(satz, index, WertType::kMitWert);
    TauscheInhalt(satz.Inhalt(), wert);
    // MerkeGeschrieben without the vector made (angelegt): the marks and the
    // compaction checked in place. Nothing up to here reads the pins
    // SchreibeGelesen holds around its write; BeendeFolgesatz holds them.
    uint16_t const flaggen = m_nFlaggen.load(std::memory_order_relaxed);
    bool const ohneMarken = (flaggen & (kVeraendert | kGeaendert)) != (kVeraendert | kGeaendert);
    if ((definition->m_eImplizit == imp_schema && ohneMarken) ||
        (definition->m_bKompakteGeometrie && !definition->m_bInvers))
        return Partnerschreiben::BeendeFolgesatz(*this, definition, position);
    return true;
}

bool Fachobjekt::Partnerschreiben::SchreibeEinfach(Fachobjekt& objekt, Eigenschaft const* definition,
                                                   unsigned int index, AnyWert& wert)
{
    SchreibeGelesen(objekt, definition, index, wert, nullptr, [] {});
    return true;
}

bool Fachobjekt::Partnerschreiben::SetzeGelesen(Fachobjekt& objekt, Eigenschaft const* definition,
                                                unsigned int index, AnyWert& wert, Fachobjekt* partner)
{
    // The value names the partner alone, which is of this object's version;
    // the partner's side is checked before anything changes, as the worker
    // checks it.
    PasIdentifizierer const kennung = Kennung(partner);
    if (!NenntNur(wert, kennung))
        return false;
    Version const* eigene = objekt.m_pObjektart->GibVersion();
    Version const* andere = partner->m_pObjektart->GibVersion();
    if (kennung.GibWert() == 0 || (andere != eigene && *andere != *eigene))
        return false;
    if (definition->m_strInverse.size() == 0) {
        SchreibeGelesen(objekt, definition, index, wert, nullptr, [] {});
        return true;
    }
    // The one partner, pinned for the write as the worker's first partner is.
    std::optional<FixMe> fixiert(std::in_place, partner);
    Eintrag gegenseite(kennung, partner);
    Text const* inverse = &definition->m_strInverse;
    PruefeEintrag(definition, inverse, gegenseite);
    // The worker would refuse the partner's write only after its own.
    if (gegenseite.definition != nullptr && gegenseite.index == kKeinePosition)
        return false;
    SchreibeGelesen(objekt, definition, index, wert, definition->m_eAggregation == agg_ohne ? &kennung : nullptr,
                    [&] {
                        if (gegenseite.definition != nullptr)
                            NimmBezug(*partner, gegenseite.definition, gegenseite.index, &objekt);
                        // Let go before the geometry is compacted, as the worker does.
                        fixiert.reset();
                    });
    return true;
}

bool Fachobjekt::Partnerschreiben::NenntNur(AnyWert const& wert, PasIdentifizierer const& kennung)
{
    switch (wert.GibAggregation()) {
    case agg_ohne:
        return wert.Gib<PasIdentifizierer>() == kennung;
    case agg_menge: {
        if (wert.IstLeer())
            return false;
        auto const& menge = AggregatKern::Von(wert.Fach<Menge<PasIdentifizierer>>());
        return menge.size() == 1 && *menge.begin() == kennung;
    }
    case agg_liste: {
        if (wert.IstLeer())
            return false;
        auto const& liste = AggregatKern::Von(wert.Fach<Liste<PasIdentifizierer>>());
        return liste.size() == 1 && liste.front() == kennung;
    }
    default:
        return false;
    }
}

void Fachobjekt::Partnerschreiben::NimmBezug(Fachobjekt& partner, Eigenschaft const* definition,
                                             unsigned int index, Fachobjekt* bezug)
{
    // The worker's adding write of the inverse update (invers and streng off)
    // into a property the check found: no refusal, conversion or partner of its
    // own applies.
    if (!IstBereit(definition))
        definition->Pruefe();
    eAggreg const pa = definition->m_eAggregation;
    Text const& name = definition->m_strName;
    bool angelegt = false;
    unsigned int const position = NimmSatz(partner, definition, index, angelegt);
    WertType& satz = partner.m_pWerte[position];
    Satzmarken const alt = Satzmarken::Nimm(satz, index, WertType::kMitWert);
    try {
        AnyWert& gespeichert = satz.Inhalt();
        eTyp const typ = gespeichert.GibTyp();
        eAggreg const art = gespeichert.GibAggregation();
        if (pa == agg_menge && typ == typ_leer) {
            // An inverse set, new or grown with every writer: the merge's own
            // steps, without a value to carry the identifier.
            PasIdentifizierer const kennung = Kennung(bezug);
            // An empty set takes its first element without the table's call.
            FuelleLeer<Menge<PasIdentifizierer>>(gespeichert, agg_menge, [&](Menge<PasIdentifizierer>& menge) {
                AggregatKern::Fuellbar(menge).insert(kennung);
            });
        } else if (pa == agg_menge && typ == typ_fachobjekt && art == agg_menge) {
            gespeichert.Fach<Menge<PasIdentifizierer>>().FuegeHinzu(Kennung(bezug));
        } else {
            // Only here may the record hold a binary value to settle.
            Binaeranteile const anteile(gespeichert, typ == typ_binaerdaten);
            Bezugswert const wert;
            (*wert).SetzeId(PasIdentifizierer(bezug));
            if (pa == agg_ohne && gespeichert.IstUnbelegt())
                gespeichert = *wert;
            else if (!(art == agg_liste && typ == typ_fachobjekt &&
                       partner.testElementInListe(definition, partner.m_pObjektart->GibName(), name,
                                                  gespeichert.Fach<Liste<PasIdentifizierer>>(), bezug)))
                partner.SetzeWert<Fachobjekt*>(name, pa, true, position, *wert);
        }
    } catch (...) {
        alt.GibZurueck(partner.m_pWerte[position]);
        throw;
    }
    partner.MerkeGeschrieben(definition, angelegt);
    if (definition->m_bKompakteGeometrie && !definition->m_bInvers)
        partner.KomprimiereGeometrie(definition, position);
}

void Fachobjekt::PruefePartner(Eigenschaft const* definition, Partnerschreiben& partner) const
{
    // Runs on every relation write: the names are read in place, and texts are
    // built only for a refusal.
    Text const* inverse = &definition->m_strInverse;
    partner.FuerJeden(
        [&](Partnerschreiben::Eintrag& eintrag) { Partnerschreiben::PruefeEintrag(definition, inverse, eintrag); });
}

void Fachobjekt::Partnerschreiben::PruefeEintrag(Eigenschaft const* definition, Text const*& inverse,
                                                 Eintrag& eintrag)
{
    Fachobjekt* anderes = eintrag.Objekt();
    if (anderes == nullptr)
        return;
    // A partner resolved for the whole write is pinned already.
    std::optional<FixMe> anderesFixiert;
    if (eintrag.objekt == nullptr)
        anderesFixiert.emplace(anderes);
    Objektart const* art = anderes->m_pObjektart;
    unsigned int index = 0;
    Eigenschaft const* gegenstueck = inverse == &definition->m_strInverse ? definition->FindeInverse(art, index)
                                                                          : art->FindeEigenschaft(*inverse, index);
    // A symbol stands for an object held elsewhere and carries only its
    // key: a relation to it has no other side here.
    if (gegenstueck == nullptr && art->IstSymbol())
        return;
    if (gegenstueck == nullptr) {
        // The partner's type may name its side of the relation otherwise;
        // that name then serves the remaining partners as well.
        Eigenschaft const* partnerdefinition = definition->GibPartner();
        if (partnerdefinition != nullptr && !(partnerdefinition->m_strName == *inverse)) {
            inverse = &partnerdefinition->m_strName;
            gegenstueck = art->FindeEigenschaft(*inverse, index);
        }
    }
    // A relation the catalogue gives no inverse has a generated inverse
    // name, which only key tables, enumerations and conceptual types carry
    // as a property: other partners have nothing to keep in step.
    if (gegenstueck == nullptr && inverse->find(Schemaname::kInverseTrenner, 0) != Text::npos)
        return;
    if (gegenstueck == nullptr)
        throw EigenschaftFehlt(kDieEigenschaft + *inverse + kNichtGefundenFuer + art->GibName() + kInVersion +
                                   art->GibVersionstext(true),
                               at_NichtGefunden, mt_warnung, anderes);
    // Read in place once the property is configured; GibTyp configures it first.
    if ((IstBereit(gegenstueck) ? gegenstueck->m_eTyp : gegenstueck->GibTyp()) != typ_fachobjekt)
        throw TypUngueltig(kWertUnpassend + AlsText(typ_fachobjekt, agg_ohne) + kVerlangtWird +
                               AlsText(gegenstueck->GibTyp(), gegenstueck->GibAggregation()),
                           at_TypUnpassend, mt_fehler, anderes);
    eintrag.definition = gegenstueck;
    eintrag.index = index;
}

// ------------------------------------------------------------------ relations

// The duplicate-tolerant list relations: the same object may stand in them more
// than once.
namespace {

struct Relationspaar {
    char const* art;
    char const* eigenschaft;
};

constexpr Relationspaar kWiederholbareListen[] = {
    {"Linie", "besteht_aus_Linienelementen"},
    {"Linienelement_Spline", "hat_Stuetzpunkte"},
    {"Geschwindigkeitsband", "hat_V_Koor"},
    {"Dreieck", "hat_Seiteneigenschaften"},
    {"Dreieck", "Seiteneigenschaft"},
    {"Dreieck", "hat_Punkte"},
    {"Bruchkante", "hat_Punkt"},
};

} // namespace

bool Fachobjekt::testElementInListe(Eigenschaft const* definition, Text const& artname, Text const& name,
                                    Liste<PasIdentifizierer>& liste, Fachobjekt* objekt) const
{
    // Lists of a UML-modelled dataset keep every entry. While a reader fills
    // an EXPRESS dataset, its own writes keep them too (the file holds each
    // entry as meant); the inverse updates they cause still take an object
    // once.
    if (m_pDatenbestand != nullptr) {
        eModellierung const modell = m_pObjektart->GibVersion()->GibModellierung();
        if (modell == mod_uml)
            return false;
        DomainState const status = m_pDatenbestand->ErfrageStatus();
        if (modell == mod_express && definition == nullptr && status >= ds_cte && status <= 3)
            return false;
    }
    for (Relationspaar const& paar : kWiederholbareListen)
        if (artname == paar.art && name == paar.eigenschaft)
            return false;
    PasIdentifizierer const gesucht(objekt);
    for (PasIdentifizierer const& eintrag : liste)
        if (eintrag == gesucht)
            return true;
    return false;
}

// Relations are stored as page identifiers; a single-valued relation that is
// given more than one object holds a set of them. Sets and lists grow in place:
// readers add the members of a relation one by one.
template <>
void Fachobjekt::SetzeWert<Fachobjekt*>(Text const& name, eAggreg aggregation, bool hinzu,
                                        unsigned int position, AnyWert const& wert)
{
    // The value never lies in this object's records (Setze copies such a value
    // first), so it is read in place while the record grows.
    AnyWert& gespeichert = m_pWerte[position].Inhalt();
    eTyp const typ = gespeichert.GibTyp();
    eAggreg const art = gespeichert.GibAggregation();
    bool const passt = typ == wert.GibTyp();
    auto unpassend = [&]() {
        throw TypUngueltig(kDatentypBeiEigenschaft + name + kUnpassendVorhanden + AlsText(typ, art) +
                               kVerlangtWird + AlsText(wert.GibTyp(), wert.GibAggregation()),
                           at_TypUnpassend, mt_fehler, this);
    };
    auto fuelleLeer = [&](auto* container, eAggreg art) {
        using C = std::remove_pointer_t<decltype(container)>;
        Partnerschreiben::FuelleLeer<C>(gespeichert, art, [&](C& ziel) {
            FuerJedesHandle(wert, [&](PasIdentifizierer const& handle) {
                if constexpr (std::is_same_v<C, Menge<PasIdentifizierer>>)
                    ziel.FuegeHinzu(handle);
                else
                    ziel.push_back(handle);
            });
        });
    };
    auto fuelleMenge = [&](bool leeren) {
        if (typ == typ_leer) {
            fuelleLeer(static_cast<Menge<PasIdentifizierer>*>(nullptr), agg_menge);
            return;
        }
        if (leeren) {
            // Filled aside and handed to the slot, which is left as it was when
            // the filling fails; the old content goes with the container.
            Menge<PasIdentifizierer> menge;
            FuerJedesHandle(wert, [&](PasIdentifizierer const& handle) { menge.FuegeHinzu(handle); });
            gespeichert.Uebernimm(menge);
            return;
        }
        Menge<PasIdentifizierer>& menge = gespeichert.Fach<Menge<PasIdentifizierer>>();
        FuerJedesHandle(wert, [&](PasIdentifizierer const& handle) { menge.FuegeHinzu(handle); });
    };

    switch (aggregation) {
    case agg_menge:
        if (typ == typ_leer || (passt && art == agg_menge))
            fuelleMenge(!hinzu);
        else
            unpassend();
        break;
    case agg_liste:
        if (typ == typ_leer) {
            fuelleLeer(static_cast<Liste<PasIdentifizierer>*>(nullptr), agg_liste);
        } else if (passt && art == agg_liste) {
            if (!hinzu)
                gespeichert.Setze(Liste<PasIdentifizierer>());
            Liste<PasIdentifizierer>& liste = gespeichert.Fach<Liste<PasIdentifizierer>>();
            FuerJedesHandle(wert, [&](PasIdentifizierer const& handle) { liste.push_back(handle); });
        } else {
            unpassend();
        }
        break;
    case agg_ohne:
        if ((typ == typ_leer || (passt && art == agg_ohne && !hinzu)) && wert.GibAggregation() == agg_ohne) {
            // One object replaces what was there: no candidates to merge.
            gespeichert.SetzeId(wert.Gib<PasIdentifizierer>());
        } else if (typ == typ_leer || (passt && art == agg_ohne)) {
            Menge<PasIdentifizierer> menge;
            if (typ != typ_leer && hinzu)
                menge.FuegeHinzu(gespeichert.Gib<PasIdentifizierer>());
            FuerJedesHandle(wert, [&](PasIdentifizierer const& handle) { menge.FuegeHinzu(handle); });
            if (menge.size() == 1)
                gespeichert.SetzeId(*menge.begin());
            else if (menge.size() > 1)
                gespeichert.Setze(menge);
        } else if (passt && art == agg_menge) {
            fuelleMenge(!hinzu);
        } else {
            unpassend();
        }
        break;
    default:
        break;
    }
}

} // namespace Verdil

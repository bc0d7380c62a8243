/*
 * Holds the definition of one property of an object type and answers questions about its type,
 * limits, counterpart and key table. The generated accessors first call Pruefe, which has the
 * owning type configured on demand and throws when that fails. Gib finds a definition by name
 * under the schema lock; GibPartner builds on it and keeps its answer in m_pPartner, while
 * FindeInverse keeps a second cache without a lock. The value rules read the limit flags and
 * cells, and the key-table methods go to SchemaDBAdapter.
 */
#include "Eigenschaft.h"

#include "AnyType.h"
#include "AufzaehlungenDienste.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Genauigkeit.h"
#include "Objektart.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Version.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

namespace Verdil {

namespace {

// The partner cache after a lookup that found no partner. Only compared, never
// followed.
Eigenschaft const* KeinPartner()
{
    // Address 1 cannot belong to a real definition, whose pointer members demand a stricter
    // alignment. It tells "searched, none found" from null, which means "not searched yet".
    return reinterpret_cast<Eigenschaft const*>(static_cast<std::uintptr_t>(1));
}

// The unbounded maximum cardinality.
constexpr unsigned int kUnbegrenzt = 2147483647u;

} // namespace

Eigenschaft::Eigenschaft() : m_pVerbundene(nullptr)
{
    // clear frees m_pVerbundene, so the initializer has to null the pointer first.
    clear();
}

// The copy is a definition of its own: a new object number (a shared number
// would make two objects answer to one entry of the identifier table), but the
// same protection.
Eigenschaft::Eigenschaft(Eigenschaft const& andere) : VerdilObjekt(), m_pVerbundene(nullptr)
{
    clear();
    *this = andere;
    Schuetze(IstGeschuetzt(&andere));
}

Eigenschaft& Eigenschaft::operator=(Eigenschaft const& andere)
{
    // Without this test the list of connected properties would be freed below and then copied from
    // the freed memory.
    if (this == &andere)
        return *this;
    m_pObjektart = andere.m_pObjektart;
    m_pDatentyp = andere.m_pDatentyp;
    m_pHerkunft = andere.m_pHerkunft;
    // The cached answer comes along, also the mark of a fruitless search; the owner, type and
    // inverse name it was found for are copied too.
    m_pPartner = andere.m_pPartner;
    m_strName = andere.m_strName;
    m_strInverse = andere.m_strInverse;
    m_strRuecksynonym = andere.m_strRuecksynonym;
    m_nLaenge = andere.m_nLaenge;
    m_nMinKard = andere.m_nMinKard;
    m_nMaxKard = andere.m_nMaxKard;
    m_nLangtextIndex = andere.m_nLangtextIndex;
    m_eTyp = andere.m_eTyp;
    m_eAggregation = andere.m_eAggregation;
    m_eEinheit = andere.m_eEinheit;
    m_eImplizit = andere.m_eImplizit;
    m_nErweiterung = andere.m_nErweiterung;
    m_lSchluesselwerte = andere.m_lSchluesselwerte;
    m_nSchluesselart = andere.m_nSchluesselart;
    m_nOID = andere.m_nOID;
    m_bKuenstlich = andere.m_bKuenstlich;
    m_bKonfiguriert = andere.m_bKonfiguriert;
    m_bOptional = andere.m_bOptional;
    m_bFesteLaenge = andere.m_bFesteLaenge;
    m_bNurLesbar = andere.m_bNurLesbar;
    m_bVirtuell = andere.m_bVirtuell;
    m_bPseudoinvers = andere.m_bPseudoinvers;
    m_bInvers = andere.m_bInvers;
    m_bFachbedeutung = andere.m_bFachbedeutung;
    m_bEindeutig = andere.m_bEindeutig;
    m_bKompakteGeometrie = andere.m_bKompakteGeometrie;
    // The slot belongs to the table that takes the definition in.
    m_nIndex = -1;
    m_nMinLaenge = andere.m_nMinLaenge;
    m_nGrenzflaggen = andere.m_nGrenzflaggen;
    m_Minimum = andere.m_Minimum;
    m_Maximum = andere.m_Maximum;
    m_strMuster = andere.m_strMuster;
    m_eBedingungsTyp = andere.m_eBedingungsTyp;
    // Each definition owns its list of connected properties.
    delete m_pVerbundene;
    m_pVerbundene = andere.m_pVerbundene ? new Liste<Eigenschaft const*>(*andere.m_pVerbundene) : nullptr;
    m_strBedingungsName = andere.m_strBedingungsName;
    m_pSortierbedingung = andere.m_pSortierbedingung;
    m_eWertformat = andere.m_eWertformat;
    // Found for this definition's own type and inverse name.
    VergissInverse();
    return *this;
}

Eigenschaft::~Eigenschaft()
{
    delete m_pVerbundene;
    VergissInverse();
}

// One remembered answer of FindeInverse: in type art the counterpart is gegenstueck, at index. The
// three are published together through one pointer and not altered afterwards, so a reader cannot
// meet an index that belongs to another type.
struct Eigenschaft::Inversziel {
    Objektart const* art;
    Eigenschaft const* gegenstueck;
    unsigned int index;
};

void Eigenschaft::VergissInverse()
{
    // The exchange hands the record to a single caller for deletion, even if two arrive together.
    // FindeInverse follows the pointer without a lock, so this may run only while no other thread
    // is asking this definition.
    delete std::atomic_ref(m_pInversziel).exchange(nullptr, std::memory_order_acq_rel);
}

// Looks up the inverse name in art and returns the definition with its index. The cache has one
// place, filled by the first type found; questions about another type go through FindeEigenschaft
// each time, and a failed search is not remembered.
Eigenschaft const* Eigenschaft::FindeInverse(Objektart const* art, unsigned int& index) const
{
    Inversziel const* ziel = std::atomic_ref(m_pInversziel).load(std::memory_order_acquire);
    if (ziel != nullptr && ziel->art == art) {
        index = ziel->index;
        return ziel->gegenstueck;
    }
    Eigenschaft const* gegenstueck = art->FindeEigenschaft(m_strInverse, index);
    // A type still being built may yet change its table, and a definition
    // still being configured its inverse name.
    bool const bereit = m_bKonfiguriert && m_pObjektart != nullptr &&
        m_pObjektart->m_bFertig.load(std::memory_order_acquire) && art->m_bFertig.load(std::memory_order_acquire);
    if (gegenstueck != nullptr && ziel == nullptr && bereit) {
        Inversziel const* neu = new Inversziel{art, gegenstueck, index};
        Inversziel const* erwartet = nullptr;
        // When two threads get here together, one record is stored and the other thread deletes
        // its own. Both return their local result, so neither depends on who won.
        if (!std::atomic_ref(m_pInversziel)
                 .compare_exchange_strong(erwartet, neu, std::memory_order_acq_rel,
                                          std::memory_order_acquire))
            delete neu;
    }
    return gegenstueck;
}

// Puts the definition into the unconfigured state: -1 marks index, object number and key kind as
// unset, and the cardinality runs from 0 to unbounded. The list and the inverse record are freed,
// not just nulled, so a filled definition can be cleared too.
void Eigenschaft::clear()
{
    m_pObjektart = nullptr;
    m_pDatentyp = nullptr;
    m_pHerkunft = nullptr;
    m_pPartner = nullptr;
    m_strName = Text();
    m_strInverse = Text();
    m_strRuecksynonym = Text();
    m_nLaenge = 0;
    m_nMinKard = 0;
    m_nMaxKard = kUnbegrenzt;
    m_nLangtextIndex = 0;
    m_eTyp = typ_leer;
    m_eAggregation = agg_ohne;
    m_eEinheit = einh_Unbelegt;
    m_eImplizit = imp_schema;
    m_nErweiterung = 0;
    m_lSchluesselwerte.clear();
    m_nSchluesselart = -1;
    m_nOID = -1;
    m_bKuenstlich = false;
    m_bKonfiguriert = false;
    m_bOptional = false;
    m_bFesteLaenge = false;
    m_bNurLesbar = false;
    m_bVirtuell = false;
    m_bPseudoinvers = false;
    m_bInvers = false;
    m_bFachbedeutung = false;
    m_bEindeutig = false;
    m_bKompakteGeometrie = false;
    m_nIndex = -1;
    m_nMinLaenge = 0;
    // No flag means no limit and no pattern, whatever the cells hold; GibGrenze then answers with
    // the extremes of the number type.
    m_nGrenzflaggen = 0;
    m_Minimum.nLang = 0;
    m_Maximum.nLang = 0;
    m_strMuster = Text();
    m_eBedingungsTyp = bed_ohne;
    delete m_pVerbundene;
    m_pVerbundene = nullptr;
    m_strBedingungsName = Text();
    m_pSortierbedingung = nullptr;
    m_eWertformat = wf_ohne;
    VergissInverse();
}

Text Eigenschaft::GibKlassenname() const
{
    return Text("Eigenschaft");
}

Text Eigenschaft::GibDokumentation() const
{
    return Text();
}

bool Eigenschaft::KannVernichten() const
{
    return !IstGeschuetzt(this);
}

void Eigenschaft::Beschreibe(Liste<Text>& zeilen) const
{
    zeilen.push_front(GibKlassenname() + "  " + m_strName);
}

// Returns only for a configured definition. It throws FehlerInitialisierung when the owning type
// cannot be configured, and EigenschaftNichtKonfiguriert when the type could be but this property
// still is not.
void Eigenschaft::Pruefe() const
{
    // Every accessor asks: a configured definition of a finished type answers
    // at once, without a call into the configuration.
    if (m_bKonfiguriert && m_pObjektart != nullptr && m_pObjektart->m_bFertig.load(std::memory_order_acquire))
        return;
    Objektart* art = const_cast<Objektart*>(m_pObjektart);
    if (!Schema::Konfiguriere(art))
        throw FehlerInitialisierung(Text(Schemameldung::kEigenschaftOhneObjektart) + m_strName +
                                        Text(Schemameldung::kKannNichtInitialisiert),
                                    at_ObjektartInit, mt_fehler, nullptr);
    // Read again, since Konfiguriere may have set the flag in the meantime.
    if (m_bKonfiguriert)
        return;
    throw EigenschaftNichtKonfiguriert(Text(Schemameldung::kEigenschaft) + m_strName +
                                           Text(Schemameldung::kFuerDieObjektart) + art->GibName() +
                                           Text(Schemameldung::kInDerVersion) + art->GibVersionstext(false) +
                                           Text(Schemameldung::kIstNichtKonfiguriert),
                                       at_NichtKonfig, mt_fehler, const_cast<Eigenschaft*>(this));
}

// Searches the table of one type for an exact name. The version may be left out and is then the
// type's own; if given, it must equal that one. A missing name and a name present but not
// configured end in different exceptions.
Eigenschaft const* Eigenschaft::Gib(Text const& name, Objektart const* objektart, Version const* version)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (!version && !objektart)
        throw VersionUngueltig(Text(Schemameldung::kEigenschaft) + name + Text(Schemameldung::kKeineVersion),
                               at_VersionFalsch, mt_fehler, nullptr);
    Objektart* art = const_cast<Objektart*>(objektart);
    if (!Schema::Konfiguriere(art))
        throw FehlerInitialisierung(Text(Schemameldung::kEigenschaftOhneObjektart) + name +
                                        Text(Schemameldung::kKannNichtInitialisiert),
                                    at_ObjektartInit, mt_fehler, nullptr);
    if (!version)
        version = art->GibVersion();
    if (*version != *art->GibVersion())
        throw VersionVerschieden(Text(Schemameldung::kEigenschaft) + name +
                                     Text(Schemameldung::kFuerDieObjektart) + art->GibName() +
                                     Text(Schemameldung::kUngueltigeVersionsangabe) + version->GibText(true),
                                 at_NichtKonfig, mt_fehler, art);
    // The message text only on the way out: a lookup is on every reader's road.
    auto ort = [&] {
        return Text(Schemameldung::kEigenschaft) + name + Text(Schemameldung::kFuerDieObjektart) +
            art->GibName() + Text(Schemameldung::kInDerVersion) + version->GibText(true);
    };
    // Slots may be empty. The first definition of the name decides: when it is not configured, the
    // search does not go on to a later one.
    for (Eigenschaft const* e : art->m_vecEigenschaften.Lies()) {
        if (!e || e->m_strName != name)
            continue;
        if (e->m_bKonfiguriert)
            return e;
        throw EigenschaftNichtKonfiguriert(ort() + Text(Schemameldung::kIstNichtKonfiguriert), at_NichtKonfig,
                                           mt_fehler, const_cast<Eigenschaft*>(e));
    }
    throw EigenschaftFehlt(ort() + Text(Schemameldung::kWurdeNichtGefunden), at_NichtGefunden, mt_fehler,
                           art);
}

// Makes an accessor that runs Pruefe before evaluating its expression. A getter added without it
// could return the defaults set by clear instead of having the type configured.
#define VERDIL_GEPRUEFT(Typ, Name, Ausdruck)                                                                 \
    Typ Eigenschaft::Name() const                                                                            \
    {                                                                                                        \
        Pruefe();                                                                                            \
        return Ausdruck;                                                                                     \
    }
VERDIL_GEPRUEFT(Text, GibInverse, m_strInverse)
VERDIL_GEPRUEFT(Text, GibRuecksynonym, m_strRuecksynonym)
VERDIL_GEPRUEFT(eTyp, GibTyp, m_eTyp)
VERDIL_GEPRUEFT(eAggreg, GibAggregation, m_eAggregation)
VERDIL_GEPRUEFT(bool, IstMehrwertig, m_eAggregation != agg_ohne)
VERDIL_GEPRUEFT(bool, IstGeordnet, m_eAggregation == agg_liste)
VERDIL_GEPRUEFT(eEinheitTyp, GibEinheit, m_eEinheit)
VERDIL_GEPRUEFT(unsigned int, GibLaenge, m_nLaenge)
VERDIL_GEPRUEFT(unsigned int, GibLaengeMin, m_nMinLaenge)
VERDIL_GEPRUEFT(bool, HatVariableLaenge, !m_bFesteLaenge)
VERDIL_GEPRUEFT(bool, IstOptional, m_bOptional)
VERDIL_GEPRUEFT(bool, IstNurLesbar, m_bNurLesbar)
VERDIL_GEPRUEFT(bool, IstVirtuell, m_bVirtuell)
VERDIL_GEPRUEFT(bool, IstKuenstlich, m_bKuenstlich)
VERDIL_GEPRUEFT(bool, IstInvers, m_bInvers)
VERDIL_GEPRUEFT(bool, IstEindeutig, m_bEindeutig)
VERDIL_GEPRUEFT(bool, HatFachbedeutung, m_bFachbedeutung)
VERDIL_GEPRUEFT(bool, HatKompakteGeometrie, m_bKompakteGeometrie)
VERDIL_GEPRUEFT(bool, IstPseudoinverse, m_bPseudoinvers)
VERDIL_GEPRUEFT(bool, IstImplizit, m_eImplizit != imp_schema)
VERDIL_GEPRUEFT(eImplizit, GibImplizit, m_eImplizit)
VERDIL_GEPRUEFT(bool, IstErweiterung, m_nErweiterung != 0)
VERDIL_GEPRUEFT(Objektart const*, GibFachdatentyp, m_pDatentyp)
VERDIL_GEPRUEFT(eBedingungsTyp, GibBedingungsTyp, m_eBedingungsTyp)
VERDIL_GEPRUEFT(Text, GibBedingungsName, m_strBedingungsName)
VERDIL_GEPRUEFT(Eigenschaft const*, GibSortierbedingung, m_pSortierbedingung)
#undef VERDIL_GEPRUEFT

std::pair<unsigned int, unsigned int> Eigenschaft::GibKardinalitaet() const
{
    Pruefe();
    // An unbounded maximum arrives as 2147483647, the largest value of a 32-bit signed int.
    return {m_nMinKard, m_nMaxKard};
}

bool Eigenschaft::IstKennung() const
{
    Pruefe();
    return m_strName == m_pObjektart->GibKennungsname();
}

bool Eigenschaft::IstLangtext() const
{
    Pruefe();
    return m_nLangtextIndex != 0 || m_strName == m_pObjektart->GibLangtextname();
}

Objektart const* Eigenschaft::GibHerkunft() const
{
    Pruefe();
    return m_pHerkunft ? m_pHerkunft : m_pObjektart;
}

Objektart const* Eigenschaft::GibAssoziation() const
{
    Pruefe();
    // m_pDatentyp serves two purposes, told apart by IstFachdatentyp: here only a type that is no
    // domain data type counts as an association, while GibUom asks only one that is.
    return m_pDatentyp && !m_pDatentyp->IstFachdatentyp() ? m_pDatentyp : nullptr;
}

Version const* Eigenschaft::GibVersion() const
{
    Pruefe();
    return m_pObjektart->GibVersion();
}

Text Eigenschaft::GibUom() const
{
    Pruefe();
    return m_pDatentyp && m_pDatentyp->IstFachdatentyp() ? m_pDatentyp->GibUom() : Text();
}

Liste<Eigenschaft const*> Eigenschaft::GibVerbundeneEigenschaften() const
{
    Pruefe();
    return m_pVerbundene ? *m_pVerbundene : Liste<Eigenschaft const*>();
}

Text Eigenschaft::AlsText() const
{
    // The qualified name is needed because the member AlsText hides the free functions. Pruefe is
    // not called, so the text can also be had for an unconfigured definition.
    Text typ = Verdil::AlsText(m_eTyp);
    if (m_eAggregation == agg_ohne)
        return typ;
    return Verdil::AlsText(m_eAggregation) + Text(" von ") + typ;
}

namespace {

// The candidates of a partner search: the relation of that name in the type
// itself (when selbst) and in all its subtypes, depth first.
void SammlePartnerkandidaten(Objektart const* typ, Text const& name, bool selbst,
                             Liste<Eigenschaft const*>& ziel)
{
    if (!typ || name.size() == 0)
        return;
    if (selbst) {
        try {
            Eigenschaft const* e = Eigenschaft::Gib(name, typ);
            // Only relations to objects can be partners. A type without the name is normal in this
            // search, so EigenschaftFehlt is swallowed below.
            if (e->GibTyp() == typ_fachobjekt)
                ziel.push_back(e);
        } catch (EigenschaftFehlt const&) {
        }
    }
    // selbst is true from here down: it can leave out the starting type, but none of its subtypes.
    for (Objektart const* unter : typ->GibUnterobjektarten())
        SammlePartnerkandidaten(unter, name, true, ziel);
}

// A fixed choice for a relation with several candidates. Owner, property and inverse name must all
// match; the partner is then the property with the inverse name in the type partnerart.
struct Partnerregel {
    char const* objektart;
    char const* eigenschaft;
    char const* inverse;
    char const* partnerart; // null: no partner is chosen
};

// Consulted only after a search has found at least two candidates. The Meisterei row, for example,
// leads from untersteht_Amt to the property ist_vorgesetzt of Amt; the Gemarkung row matches but
// yields no partner, so GibPartner ends in its exception.
constexpr Partnerregel kPartnerregeln[] = {
    {"Amt", "untersteht_Regierungspr_Ldsamt", "ist_vorgesetzt", "Regierungspraesidium_Landesamt"},
    {"Meisterei", "untersteht_Amt", "ist_vorgesetzt", "Amt"},
    {"Regierungspraesidium_Landesamt", "untersteht_Land_Ministerium", "ist_vorgesetzt", "Land_Ministerium"},
    {"Gemarkung", "in_Verwaltungsbezirk", "enthaelt_Gemarkung", nullptr},
    {"Brueckenseile_und_kabel", "von_Teilbauwerk", "hat_Brueckenseile_und_kabel", "Teilbauwerk"},
};

} // namespace

// Finds the other end of a relation and remembers the outcome. The steps are the inverse name in
// the related type, the back synonym in that type and its subtypes, the inverse name in the
// subtypes, the rules for several candidates, and last a name composed from owner and property. A
// later step is reached only when the earlier ones have not settled the matter.
Eigenschaft const* Eigenschaft::GibPartner() const
{
    // Gib takes the same lock again further down, so the region must let its holder in a second
    // time.
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    Pruefe();
    // Has to stand before the plain test of the pointer: the mark is not null and would be
    // returned as a definition.
    if (m_pPartner == KeinPartner())
        return nullptr;
    if (m_pPartner)
        return m_pPartner;
    if (!m_pDatentyp || m_strInverse.size() == 0) {
        m_pPartner = KeinPartner();
        return nullptr;
    }
    {
        // Own definitions first, then (for types built before their inherited
        // definitions were copied) the supertypes.
        unsigned int index = 0;
        if (Eigenschaft const* partner = m_pDatentyp->FindeEigenschaft(m_strInverse, index)) {
            m_pPartner = partner;
            return m_pPartner;
        }
    }

    Liste<Eigenschaft const*> kandidaten;
    if (m_strRuecksynonym.size() > 0)
        SammlePartnerkandidaten(m_pDatentyp, m_strRuecksynonym, true, kandidaten);
    if (kandidaten.size() == 1)
        return m_pPartner = kandidaten.front();
    // The search by inverse name replaces only an empty result; several back synonyms go straight
    // to the rules. The related type itself is left out, since its table has just been searched.
    if (kandidaten.empty())
        SammlePartnerkandidaten(m_pDatentyp, m_strInverse, false, kandidaten);
    if (kandidaten.size() == 1)
        return m_pPartner = kandidaten.front();
    if (kandidaten.size() >= 2) {
        Eigenschaft const* partner = nullptr;
        bool regel = false;
        Text const besitzer = m_pObjektart->GibName();
        for (Partnerregel const& r : kPartnerregeln) {
            if (besitzer != Text(r.objektart) || m_strName != Text(r.eigenschaft) ||
                m_strInverse != Text(r.inverse))
                continue;
            regel = true;
            if (r.partnerart)
                partner = Gib(m_strInverse, Objektart::Gib(Text(r.partnerart), m_pObjektart->GibVersion()));
            break;
        }
        // Without a rule, a choice is made only for an abstract related type. A symbol takes the
        // candidate of its own type; any other owner takes the single candidate that does not
        // belong to a symbol. Of three candidates with two on symbols the third wins; with two off
        // symbols none does.
        if (!regel && m_pDatentyp->IstAbstrakt()) {
            if (m_pObjektart->IstSymbol()) {
                for (Eigenschaft const* k : kandidaten)
                    if (k->m_pObjektart == m_pObjektart) {
                        partner = k;
                        break;
                    }
            } else {
                Eigenschaft const* einziger = nullptr;
                int anzahl = 0;
                for (Eigenschaft const* k : kandidaten)
                    if (!k->m_pObjektart->IstSymbol()) {
                        einziger = k;
                        ++anzahl;
                    }
                if (anzahl == 1)
                    partner = einziger;
            }
        }
        if (partner)
            return m_pPartner = partner;
        // Marked before throwing, so the next call returns null instead of searching and throwing
        // again.
        m_pPartner = KeinPartner();
        throw FehlerInitialisierung(
            Text(Schemameldung::kEigenschaft) + m_strName + Text(Schemameldung::kFuerDieObjektart) +
                besitzer + Text(Schemameldung::kInDerVersion) + m_pObjektart->GibVersionstext(false) +
                Text(Schemameldung::kKeineEindeutigePartner),
            at_FehlerInit, mt_warnung, const_cast<Eigenschaft*>(this));
    }
    // kandidaten is empty here: a single candidate has returned, and several have returned or
    // thrown. The name tried is the owner's name, the separator and this property's name.
    SammlePartnerkandidaten(m_pDatentyp,
                            m_pObjektart->GibName() + Text(Schemaname::kInverseTrenner) + m_strName, true,
                            kandidaten);
    // Unlike above, several finds count as none and raise no exception.
    m_pPartner = kandidaten.size() == 1 ? kandidaten.front() : KeinPartner();
    return m_pPartner == KeinPartner() ? nullptr : m_pPartner;
}

// ------------------------------------------------------------ value rules

namespace {

// Ties a C++ number type to its schema type, its member in the limit cell and its word for
// messages. The general template has no body, so GibGrenze with a type not listed fails to
// compile.
template <class T>
struct Grenztyp;
template <>
struct Grenztyp<int> {
    static constexpr eTyp typ = typ_integer;
    static constexpr char const* wort = "int";
    static int Lies(auto const& zelle) { return zelle.nGanz; }
};
template <>
struct Grenztyp<float> {
    static constexpr eTyp typ = typ_float;
    static constexpr char const* wort = "float";
    static float Lies(auto const& zelle) { return zelle.fEinfach; }
};
template <>
struct Grenztyp<double> {
    static constexpr eTyp typ = typ_double;
    static constexpr char const* wort = "double";
    static double Lies(auto const& zelle) { return zelle.dReell; }
};
template <>
struct Grenztyp<unsigned long long> {
    static constexpr eTyp typ = typ_longinteger;
    static constexpr char const* wort = "long int";
    static unsigned long long Lies(auto const& zelle) { return zelle.nLang; }
};

} // namespace

// Returns the limit and whether it is exclusive. The type must be the property's own, without
// conversion: asking a typ_double property for an int limit throws TypUngueltig.
template <class T>
std::pair<T, bool> Eigenschaft::GibGrenze(bool oben) const
{
    Pruefe();
    if (m_eTyp != Grenztyp<T>::typ)
        throw TypUngueltig(Text(Schemameldung::kEigenschaft) + m_strName +
                               Text(Schemameldung::kEinschraenkung) + Text(Grenztyp<T>::wort) +
                               Text(Schemameldung::kNichtMoeglich),
                           at_TypUnbekannt, mt_fehler, const_cast<Eigenschaft*>(this));
    if (oben) {
        uint32_t const feld = m_nGrenzflaggen & (kMaximumInklusiv | kMaximumExklusiv);
        // Exactly one of the two flags must be set; both together count like none. Without a limit
        // the extreme of the type comes back with true, so an int without maximum gives 2147483647
        // and true.
        if (feld == kMaximumInklusiv || feld == kMaximumExklusiv)
            return {Grenztyp<T>::Lies(m_Maximum), feld == kMaximumExklusiv};
        return {std::numeric_limits<T>::max(), true};
    }
    uint32_t const feld = m_nGrenzflaggen & (kMinimumInklusiv | kMinimumExklusiv);
    if (feld == kMinimumInklusiv || feld == kMinimumExklusiv)
        return {Grenztyp<T>::Lies(m_Minimum), feld == kMinimumExklusiv};
    // lowest, not min, which for floating-point types is the smallest positive normal value.
    return {std::numeric_limits<T>::lowest(), true};
}

template <class T>
std::pair<T, bool> Eigenschaft::GibUntergrenze() const
{
    return GibGrenze<T>(false);
}

template <class T>
std::pair<T, bool> Eigenschaft::GibObergrenze() const
{
    return GibGrenze<T>(true);
}

// Tests a value against type, limits, pattern and decimal places. A value of another type is
// answered with false, where GibGrenze would throw. With a maximum of 10, exclusive refuses 10
// itself and inclusive lets it pass.
template <class T>
bool Eigenschaft::IstZugelassen(T const& wert) const
{
    Pruefe();
    if constexpr (std::is_same_v<T, Text>) {
        if (m_eTyp != typ_string)
            return false;
        return (m_nGrenzflaggen & kMuster) == 0 || TesteAusdruck(wert, m_strMuster);
    } else {
        if (m_eTyp != Grenztyp<T>::typ)
            return false;
        uint32_t const maximum = m_nGrenzflaggen & (kMaximumInklusiv | kMaximumExklusiv);
        uint32_t const minimum = m_nGrenzflaggen & (kMinimumInklusiv | kMinimumExklusiv);
        T const oben = Grenztyp<T>::Lies(m_Maximum);
        T const unten = Grenztyp<T>::Lies(m_Minimum);
        // Each test fails only when the opposite comparison holds, so a NaN passes.
        if (maximum == kMaximumExklusiv && wert >= oben)
            return false;
        if (maximum == kMaximumInklusiv && wert > oben)
            return false;
        if (minimum == kMinimumExklusiv && wert <= unten)
            return false;
        if (minimum == kMinimumInklusiv && wert < unten)
            return false;
        // With a length of 2, 1.25 equals its rounding and passes, while 1.234 differs from 1.23
        // in the third place and is refused. The comparison of the value with itself keeps NaN out
        // of the rounding.
        if constexpr (std::is_floating_point_v<T>) {
            // The decimal places: a value must equal its rounding to the length,
            // compared at three digits more, so that a further decimal shows.
            if ((m_nLaenge != 0 || m_nMinLaenge != 0) && wert == wert) {
                int const stellen = static_cast<int>(m_nLaenge);
                if (!_compare(wert, _round(wert, stellen), stellen + 3))
                    return false;
            }
        }
        return true;
    }
}

// The template bodies stand in this file, so other files can link only against the types
// instantiated here. A further number type needs a Grenztyp specialisation and its own lines.
template std::pair<int, bool> Eigenschaft::GibUntergrenze<int>() const;
template std::pair<float, bool> Eigenschaft::GibUntergrenze<float>() const;
template std::pair<double, bool> Eigenschaft::GibUntergrenze<double>() const;
template std::pair<unsigned long long, bool> Eigenschaft::GibUntergrenze<unsigned long long>() const;
template std::pair<int, bool> Eigenschaft::GibObergrenze<int>() const;
template std::pair<float, bool> Eigenschaft::GibObergrenze<float>() const;
template std::pair<double, bool> Eigenschaft::GibObergrenze<double>() const;
template std::pair<unsigned long long, bool> Eigenschaft::GibObergrenze<unsigned long long>() const;
template bool Eigenschaft::IstZugelassen<int>(int const&) const;
template bool Eigenschaft::IstZugelassen<unsigned long long>(unsigned long long const&) const;
template bool Eigenschaft::IstZugelassen<double>(double const&) const;
template bool Eigenschaft::IstZugelassen<float>(float const&) const;
template bool Eigenschaft::IstZugelassen<Text>(Text const&) const;

Text Eigenschaft::GibMuster() const
{
    Pruefe();
    // A property that is not a string throws; a string without a pattern returns the text as it
    // stands, empty after clear.
    if (m_eTyp != typ_string)
        throw TypUngueltig(Text(Schemameldung::kEigenschaft) + m_strName +
                               Text(Schemameldung::kMusterUnvertraeglich),
                           at_TypUnbekannt, mt_fehler, const_cast<Eigenschaft*>(this));
    return m_strMuster;
}

// ------------------------------------------------------------ key tables

bool Eigenschaft::HatGanzzahlschluessel() const
{
    // Follows m_pObjektart without calling Pruefe; the methods below that ask this, or
    // HatTextschluessel, have called it before.
    return m_pObjektart->HatGanzzahlkennung();
}

bool Eigenschaft::HatTextschluessel() const
{
    return m_pObjektart->HatTextkennung();
}

Text Eigenschaft::Uebersetze(int schluessel) const
{
    Pruefe();
    Text const art = m_pObjektart->GibName();
    Text const version = m_pObjektart->GibVersionstext(false);
    if (!HatGanzzahlschluessel())
        throw SchluesseltabelleGanzErforderlich(Text(Schemameldung::kObjektart) + art +
                                                    Text(Schemameldung::kKeineGanzTabelle) + version,
                                                at_SchluesselGanz, mt_fehler, const_cast<Eigenschaft*>(this));
    Text const kennung = m_pObjektart->GibKennungsname();
    // A type without a key name gives an empty text, not an exception.
    if (kennung.size() == 0)
        return Text();
    Eigenschaft const* schluesselspalte = Gib(kennung, m_pObjektart);
    Text const dezimal(std::to_string(schluessel).c_str());
    Text versuch = dezimal;
    Text ergebnis;
    // The column may hold the key with up to three leading zeros ("007").
    for (int i = 0; i < 4; ++i) {
        // The number 7 is tried as "7", "07", "007" and "0007", and the first hit ends the search,
        // so the shortest spelling wins when several exist.
        if (SchemaDBAdapter::Uebersetze(schluesselspalte, this, versuch, ergebnis))
            return ergebnis;
        versuch = Text("0") + versuch;
    }
    throw SchluesseltabelleGanzErforderlich(
        Text(Schemameldung::kObjektart) + art + Text(Schemameldung::kZumSchluessel) + dezimal +
            Text(Schemameldung::kWurdeInDerVersion) + version + Text(Schemameldung::kKeineUebersetzung),
        at_SchluesselText, mt_warnung, const_cast<Eigenschaft*>(this));
}

// Other than for a number, the key is handed over once, exactly as given, and no zeros are put in
// front.
Text Eigenschaft::Uebersetze(Text const& schluessel) const
{
    Pruefe();
    Text const art = m_pObjektart->GibName();
    Text const version = m_pObjektart->GibVersionstext(false);
    if (!HatTextschluessel())
        throw SchluesseltabelleTextErforderlich(Text(Schemameldung::kObjektart) + art +
                                                    Text(Schemameldung::kKeineTextTabelle) + version,
                                                at_SchluesselText, mt_fehler, const_cast<Eigenschaft*>(this));
    Text const kennung = m_pObjektart->GibKennungsname();
    if (kennung.size() == 0)
        return Text();
    Eigenschaft const* schluesselspalte = Gib(kennung, m_pObjektart);
    Text ergebnis;
    if (SchemaDBAdapter::Uebersetze(schluesselspalte, this, schluessel, ergebnis))
        return ergebnis;
    throw SchluesseltabelleTextErforderlich(
        Text(Schemameldung::kObjektart) + art + Text(Schemameldung::kZumSchluessel) + Text("\"") +
            schluessel + Text("\"") + Text(Schemameldung::kWurdeInDerVersion) + version +
            Text(Schemameldung::kKeineUebersetzung),
        at_SchluesselText, mt_warnung, const_cast<Eigenschaft*>(this));
}

// The unnamed parameter has no influence on the result; it only tells this overload from the one
// that returns texts.
Liste<int> Eigenschaft::GibSchluesselwerte(int) const
{
    Pruefe();
    if (!HatGanzzahlschluessel())
        Uebersetze(0); // throws the failure of a table without integer keys
    Liste<int> werte;
    SchemaDBAdapter::GibSchluesselwerte(m_pObjektart, this, &werte, nullptr);
    return werte;
}

Liste<Text> Eigenschaft::GibSchluesselwerte() const
{
    Pruefe();
    if (!HatTextschluessel())
        Uebersetze(Text());
    Liste<Text> werte;
    SchemaDBAdapter::GibSchluesselwerte(m_pObjektart, this, nullptr, &werte);
    return werte;
}

Liste<Text> Eigenschaft::LiesLangtexte() const
{
    Pruefe();
    Liste<Text> texte;
    // Both conditions have to hold, otherwise the list returned is empty. A property that counts
    // as long text only by its name has index 0 and reads nothing.
    if (m_nLangtextIndex != 0 && m_pObjektart->HatLangtext())
        SchemaDBAdapter::LiesLangtexte(this, &texte);
    return texte;
}

AnyType* Eigenschaft::GibTabellenwert(int const& schluessel) const
{
    // Held across the whole translation, in which Gib enters the lock again. The value goes to the
    // caller as a plain pointer that nothing here keeps.
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    return AnyType::Erzeuge(Uebersetze(schluessel));
}

AnyType* Eigenschaft::GibTabellenwert(Text const& schluessel) const
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    return AnyType::Erzeuge(Uebersetze(schluessel));
}

AnyType* Eigenschaft::GibTabellenwerte() const
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    Liste<Text> const texte = LiesLangtexte();
    // Made and set also when there are no long texts, then from an empty list.
    AnyType* wert = AnyType::Erzeuge(true);
    wert->Setze(texte);
    return wert;
}

} // namespace Verdil

/*
 * Holds the object types, one instance per name and version, and answers questions from catalogue
 * data that Konfiguriere has Schema load on demand. Many queries then test m_bVorhanden, so that
 * an absent type gives an empty answer. Property definitions sit in a table of snapshots: readers
 * walk the current one without a lock, while writers prepare the next and publish it. A property
 * is sought in the type's own table first, then in its base types, and an inherited definition is
 * copied into the own table. The schema lock covers finding and creating instances, the
 * object-type lock covers publishing and extending property tables.
 */
#include "Objektart.h"

#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Textwerkzeuge.h"
#include "ObjektWandler.h"
#include "schema/Regelsatz.h"
#include "schema/Schema.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <algorithm>
#include <map>

namespace Verdil {

namespace {

// The geometry kinds of eGeoTyp, which the geometry area defines above this one.
constexpr int kGeoOhne = 0;
// These must match the values of eGeoTyp, because HatGeometrie casts its argument to int and
// compares. 4 has no constant here and takes the default branches.
constexpr int kGeoPunkt = 1;
constexpr int kGeoLinie = 2;
constexpr int kGeoFlaeche = 3;
constexpr int kGeoVolumen = 5;

// The name of a type that was never named.
constexpr char kUndefiniert[] = "undefiniert";

// The instance table: per name one slot per entry of the known-version table
// (plus one), indexed by the version's table index. Never destroyed: the
// environment's clean-up may run after static destruction has begun.
using Instanztabelle = std::map<Text, std::vector<Objektart*>>;

// Only the creation of the map is guarded by the language; whoever reads or changes the map has to
// hold a lock.
Instanztabelle& GibInstanztabelle()
{
    static Instanztabelle* tabelle = new Instanztabelle;
    return *tabelle;
}

bool EndetMit(Text const& text, char const* ende)
{
    unsigned int position = 0;
    return ends_with(text, Text(ende), position);
}

} // namespace

// There is a current vector from the start, empty at first, so m_pAktuell is never null. Until the
// table is published, changes go straight into this vector.
Objektart::Eigenschaftstabelle::Eigenschaftstabelle()
    : m_pAktuell(nullptr), m_nStand(0), m_nAnzahl{0, 0}, m_bVeroeffentlicht(false)
{
    m_vecSchnappschuesse.push_back(std::make_unique<Vektor>());
    m_pAktuell.store(m_vecSchnappschuesse.back().get(), std::memory_order_release);
}

Objektart::Eigenschaftstabelle::~Eigenschaftstabelle() = default;

// Copies the vector of pointers and not the definitions, so both tables refer to the same
// Eigenschaft objects afterwards.
Objektart::Eigenschaftstabelle& Objektart::Eigenschaftstabelle::operator=(Eigenschaftstabelle const& andere)
{
    if (this != &andere)
        Ersetze(andere.Lies());
    return *this;
}

// Gives a writer the vector to change: the current one before publication, a copy afterwards.
// Replaced vectors stay in the list until clear(), since a reader may still be walking one.
// Writers must exclude one another and finish with Uebernimm, without which a changed copy stays
// invisible.
Objektart::Eigenschaftstabelle::Vektor& Objektart::Eigenschaftstabelle::Aenderbar()
{
    Vektor* aktuell = m_pAktuell.load(std::memory_order_relaxed);
    if (!m_bVeroeffentlicht)
        return *aktuell;
    m_vecSchnappschuesse.push_back(std::make_unique<Vektor>(*aktuell));
    // When the outer list grows, only the unique_ptr objects move. The vectors they own keep their
    // addresses, so references held by readers remain usable.
    return *m_vecSchnappschuesse.back();
}

void Objektart::Eigenschaftstabelle::Uebernimm(Vektor& geaendert)
{
    // Release order makes the finished contents of the vector visible to a reader that loads the
    // pointer with acquire.
    m_pAktuell.store(&geaendert, std::memory_order_release);
    // Raised after the pointer is stored: whoever sees the new stand also sees the new table.
    // GibAnzahl relies on this order when it loads the stand before it walks the table.
    m_nStand.fetch_add(1, std::memory_order_acq_rel);
}

void Objektart::Eigenschaftstabelle::push_back(Eigenschaft* eigenschaft)
{
    Vektor& v = Aenderbar();
    v.push_back(eigenschaft);
    Uebernimm(v);
}

// A slot at or beyond the end appends directly behind the last entry: with three entries, slot 7
// lands in slot 3. Callers that record the index must pass at most size(), as GibFreienSlot does.
void Objektart::Eigenschaftstabelle::Setze(std::size_t slot, Eigenschaft* eigenschaft)
{
    Vektor& v = Aenderbar();
    if (slot < v.size())
        v[slot] = eigenschaft;
    else
        v.push_back(eigenschaft);
    Uebernimm(v);
}

// Steps back over null slots at the end only; gaps further in stay. For {a, null, b, null, null}
// the result is 3, and for a table without nulls at its end it is the size.
std::size_t Objektart::Eigenschaftstabelle::GibFreienSlot() const
{
    Vektor const& v = Lies();
    std::size_t frei = v.size();
    while (frei > 0 && v[frei - 1] == nullptr)
        --frei;
    return frei;
}

// The parameter is taken by value, so the caller's vector is copied before this table changes, and
// the move below needs no second copy.
void Objektart::Eigenschaftstabelle::Ersetze(Vektor neu)
{
    Vektor& v = Aenderbar();
    v = std::move(neu);
    Uebernimm(v);
}

// Puts a fresh empty vector in place before the old ones are freed at the end of the function.
// References obtained from Lies are dead after that, so no reader may be active. The table counts
// as unpublished again, and the definitions themselves are not deleted.
void Objektart::Eigenschaftstabelle::clear()
{
    std::vector<std::unique_ptr<Vektor>> alte;
    alte.swap(m_vecSchnappschuesse);
    m_vecSchnappschuesse.push_back(std::make_unique<Vektor>());
    m_pAktuell.store(m_vecSchnappschuesse.back().get(), std::memory_order_release);
    m_nStand.fetch_add(1, std::memory_order_acq_rel);
    m_bVeroeffentlicht = false;
}

// Keeps two counts, one for all definitions and one without the artificial and implicit ones. Each
// packs the stand into the upper 32 bits and the count plus one into the lower: five definitions
// at stand 3 are kept as 3 << 32 | 6. The added one leaves 0 free to mean that nothing has been
// kept.
unsigned int Objektart::Eigenschaftstabelle::GibAnzahl(bool alle, bool merken) const
{
    // Every record vector that is made or grows asks: the count is kept rather
    // than walked each time. A count made from a snapshot that was replaced
    // meanwhile carries the old stand and is never read.
    std::atomic<uint64_t>& gemerkt = m_nAnzahl[alle ? 1 : 0];
    uint32_t const stand = m_nStand.load(std::memory_order_acquire);
    if (merken) {
        uint64_t const wert = gemerkt.load(std::memory_order_relaxed);
        if (static_cast<uint32_t>(wert) != 0 && static_cast<uint32_t>(wert >> 32) == stand)
            return static_cast<uint32_t>(wert) - 1;
    }
    // The walk apart, so that the kept count is read without its frame.
    auto const zaehle = [this, &gemerkt](bool alleZaehlen, bool merkenZaehlen, uint32_t standZaehlen)
                            __attribute__((noinline)) {
        // Null slots are not counted, so the result can be smaller than the size of the table and
        // is no bound for slot indices.
        unsigned int anzahl = 0;
        for (Eigenschaft const* eigenschaft : Lies())
            if (eigenschaft && (alleZaehlen || (!eigenschaft->IstKuenstlich() && !eigenschaft->IstImplizit())))
                ++anzahl;
        // The largest possible count is not kept, because adding one would wrap to 0, the mark for
        // an empty entry.
        if (merkenZaehlen && anzahl < 0xFFFFFFFFu)
            gemerkt.store((static_cast<uint64_t>(standZaehlen) << 32) | (anzahl + 1u), std::memory_order_relaxed);
        return anzahl;
    };
    return zaehle(alle, merken, stand);
}

// Fills in the missing slot numbers before the table is opened to readers without a lock, so that
// they find them set and need not write. An index other than -1 is left as it is.
void Objektart::VeroeffentlicheEigenschaften()
{
    Sync::RegionLock sperre(&Objektartsperre());
    Eigenschaftstabelle::Vektor const& tabelle = m_vecEigenschaften.Lies();
    for (std::size_t slot = 0; slot < tabelle.size(); ++slot)
        if (tabelle[slot] && tabelle[slot]->m_nIndex == -1)
            tabelle[slot]->m_nIndex = static_cast<int>(slot);
    m_vecEigenschaften.Veroeffentliche();
}

// clear() supplies the name and the defaults but touches neither version nor rule set, which is
// why these are set in the initialiser list.
Objektart::Objektart() : m_Version(Version::Leer{}), m_pRegelsatz(nullptr), m_bFertig(false)
{
    clear();
}

Objektart::Objektart(Text const& name, Version const& version)
    : m_Version(Version::Leer{}), m_pRegelsatz(nullptr), m_bFertig(false)
{
    // Has to come before the assignments, since it resets the name, the catalogue name and the
    // class bits.
    clear();
    m_strName = name;
    m_Version = version;
    Schema::GibObjektartname(name, &m_Version, m_strKatalogname);

    if (!m_Version.IstVIAKATFachmodell())
        return;
    for (char const* geo : Schemaname::kGeoKlassen)
        if (m_strKatalogname == Text(geo))
            m_nKlassenbits |= kGeoKlasse;
    // The geometry bit above is set for each modelling kind; the bits below belong to EXPRESS
    // models only.
    if (m_Version.GibModellierung() != mod_express)
        return;
    if (m_strKatalogname == Text(Schemaname::kStreckeSO))
        m_nKlassenbits |= kStreckeKlasse;
    if (starts_with(m_strName, Text(Schemaname::kStrassenpunkt)))
        m_nKlassenbits |= kStrassenpunktKlasse;
    if (starts_with(m_strName, Text(Schemaname::kTeilabschnitt)))
        m_nKlassenbits |= kTeilabschnittKlasse;
    // These three exclude one another and the first match wins, whereas the bits set above can be
    // combined with them.
    if (m_strKatalogname == Text(Schemaname::kGraphischesSymbol))
        m_nKlassenbits |= kGrafischesSymbolKlasse;
    else if (EndetMit(m_strName, Schemaname::kAbstrakt))
        m_nKlassenbits |= kAbstraktKlasse;
    else if (EndetMit(m_strName, Schemaname::kSymbol))
        m_nKlassenbits |= kSymbolKlasse;
}

// The definitions belong to the catalogue's shut-down (GibEigenschaftenFrei),
// not to the destructor.
Objektart::~Objektart()
{
    clear();
}

void Objektart::clear()
{
    // Converters are told first, so that none keeps this type in its list.
    std::vector<ObjektWandler*> wandler;
    // Swapped out first, so the loop runs over a list of its own and the type's list is already
    // empty during the calls.
    wandler.swap(m_vecWandler);
    for (ObjektWandler* w : wandler)
        w->Entferne(this);
    m_vecEigenschaften.clear();
    m_bGestartet = false;
    m_bInArbeit = false;
    m_bFehlgeschlagen = false;
    m_bFertig.store(false, std::memory_order_relaxed);
    m_strName = Text(kUndefiniert);
    m_strKatalogname = Text();
    m_nKlassenbits = 0;
    SetzeKatalogdatenZurueck();
}

// Returns the catalogue values to the state of a type for which nothing has been read. Name,
// version, class bits, rule set and converters are not touched, so LeereKatalogdaten can use it on
// a type that stays in use.
void Objektart::SetzeKatalogdatenZurueck()
{
    m_pNetzbezug = nullptr;
    m_strSchema = Text();
    m_lNamensliste1.clear();
    m_lNamensliste2.clear();
    m_lNamensliste3.clear();
    for (Objektart const*& basis : m_aBasisarten)
        basis = nullptr;
    m_nOID = -1;
    m_nGenauigkeit = -1;
    m_eKategorie = tkat_objektart;
    // With this starting value a type does not count as a data type until another one has been
    // set; see IstFachdatentyp.
    m_eDatentyp = typ_fachobjekt;
    m_strBedingung = Text();
    m_strUom = Text();
    m_lSchluesselwerte.clear();
    m_nSchluesselart = -1;
    m_lUnterarten.clear();
    m_nErweiterung = 0;
    m_bSchluesseltabelle = false;
    m_bAufzaehlung = false;
    m_bSymbol = false;
    m_bAbstrakt = false;
    m_bFachkennung = false;
    m_bHistorisierend = false;
    m_bKonzeptionell = false;
    m_bInstanzierbar = false;
    m_bVorhanden = false;
    m_bVereinigungstyp = false;
    m_bErweiterbar = false;
    m_bGeometriemodell = false;
    m_bFachbedeutung = false;
    m_bKompakteGeometrie = false;
    m_bBedingungenGelesen = false;
    m_strKennungsname = Text();
    m_strLangtextname = Text();
}

// Deletes the definitions too, whereas clear() only forgets their pointers. They have to go
// through the table while it still holds them.
void Objektart::LeereKatalogdaten()
{
    GibEigenschaftenFrei();
    SetzeKatalogdatenZurueck();
}

// Takes over name, version and catalogue values. The rule set is not among them, so the target
// keeps the pointer it had.
Objektart& Objektart::operator=(Objektart const& andere)
{
    if (this == &andere)
        return *this;
    m_pNetzbezug = andere.m_pNetzbezug;
    m_vecEigenschaften = andere.m_vecEigenschaften;
    m_strName = andere.m_strName;
    m_strKatalogname = andere.m_strKatalogname;
    m_strSchema = andere.m_strSchema;
    m_lNamensliste1 = andere.m_lNamensliste1;
    m_lNamensliste2 = andere.m_lNamensliste2;
    m_lNamensliste3 = andere.m_lNamensliste3;
    for (unsigned int i = 0; i < kMaxBasisarten; ++i)
        m_aBasisarten[i] = andere.m_aBasisarten[i];
    m_Version = andere.m_Version;
    m_nOID = andere.m_nOID;
    m_nGenauigkeit = andere.m_nGenauigkeit;
    m_eKategorie = andere.m_eKategorie;
    m_eDatentyp = andere.m_eDatentyp;
    m_strBedingung = andere.m_strBedingung;
    m_strUom = andere.m_strUom;
    m_lSchluesselwerte = andere.m_lSchluesselwerte;
    m_nSchluesselart = andere.m_nSchluesselart;
    m_lUnterarten = andere.m_lUnterarten;
    m_nErweiterung = andere.m_nErweiterung;
    m_bSchluesseltabelle = andere.m_bSchluesseltabelle;
    m_bAufzaehlung = andere.m_bAufzaehlung;
    m_bSymbol = andere.m_bSymbol;
    m_bAbstrakt = andere.m_bAbstrakt;
    m_bFachkennung = andere.m_bFachkennung;
    m_bHistorisierend = andere.m_bHistorisierend;
    m_bKonzeptionell = andere.m_bKonzeptionell;
    m_bInstanzierbar = andere.m_bInstanzierbar;
    m_bVorhanden = andere.m_bVorhanden;
    m_bVereinigungstyp = andere.m_bVereinigungstyp;
    m_bErweiterbar = andere.m_bErweiterbar;
    m_bGeometriemodell = andere.m_bGeometriemodell;
    m_bFachbedeutung = andere.m_bFachbedeutung;
    m_bKompakteGeometrie = andere.m_bKompakteGeometrie;
    m_nKlassenbits = andere.m_nKlassenbits;
    m_strKennungsname = andere.m_strKennungsname;
    m_strLangtextname = andere.m_strLangtextname;
    m_vecWandler = andere.m_vecWandler;
    // The configuration state is the target's own: only the running flag resets.
    m_bInArbeit = false;
    return *this;
}

// Deletes the definitions of the current snapshot and then drops all snapshots. It has to run
// before the type is destroyed, because the destructor's clear() would lose the pointers without
// deleting what they point to.
void Objektart::GibEigenschaftenFrei()
{
    for (Eigenschaft* eigenschaft : m_vecEigenschaften.Lies()) {
        if (!eigenschaft)
            continue;
        eigenschaft->Schuetze(false);
        delete eigenschaft;
    }
    m_vecEigenschaften.clear();
}

// Never destroyed: the catalogue's shut-down may run after static destruction.
Sync::CriticalRegion& Objektart::Objektartsperre()
{
    // One lock serves all types, so writers to different types also wait for one another.
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return *sperre;
}

// Creates the instance when there is none yet, so the result is not null; a null version throws.
Objektart const* Objektart::Gib(Text const& name, Version const* version)
{
    return Instanz(name, version);
}

// Does not create anything for a name the catalogue does not know: such a name only finds an
// instance made earlier through Gib. A known name goes through Instanz and may still create one
// there.
Objektart const* Objektart::Suche(Text const& name, Version const* version)
{
    // Instanz takes this lock again further down, so it must allow a second entry by the same
    // thread.
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (version == nullptr)
        throw VersionUngueltig(Text(Schemameldung::kObjektart) + name + Text(Schemameldung::kKeineVersion),
                               at_VersionFalsch, mt_fehler, nullptr);
    Text schreibweise;
    if (Schema::GibObjektartname(name, version, schreibweise))
        return Instanz(schreibweise, version);
    Instanztabelle const& tabelle = GibInstanztabelle();
    auto const eintrag = tabelle.find(name);
    unsigned int const index = version->GibIndex();
    // A row may be shorter than the index when it was made before the version got its place; the
    // bounds test must precede the access.
    if (eintrag == tabelle.end() || index >= eintrag->second.size())
        return nullptr;
    return eintrag->second[index];
}

Objektart* Objektart::Instanz(Text const& name, Version const* version)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (version == nullptr)
        throw VersionUngueltig(Text(Schemameldung::kObjektart) + name + Text(Schemameldung::kKeineVersion),
                               at_VersionFalsch, mt_fehler, nullptr);
    Text schreibweise;
    // The catalogue's spelling serves as key where there is one, so that different spellings of a
    // name share one instance. An unknown name is its own key.
    Text schluessel = Schema::GibObjektartname(name, version, schreibweise) ? schreibweise : name;

    std::vector<Objektart*>& slots = GibInstanztabelle()[schluessel];
    if (slots.empty())
        slots.resize(Version::GibAnzahl(nullptr) + 1, nullptr);
    // A version beyond the end of the row makes it grow: index 12 in a row of 10 extends it to 13,
    // with null in the new slots.
    unsigned int const index = version->GibIndex();
    if (index >= slots.size())
        slots.resize(index + 1, nullptr);
    if (slots[index] == nullptr) {
        // Only the names are set up here; the catalogue data follow with the first query that
        // calls Konfiguriere.
        Objektart* neu = new Objektart(schluessel, *version);
        // The table owns its instances: no host may destroy one that it still holds.
        neu->Schuetze(true);
        neu->m_Version.Schuetze(true);
        slots[index] = neu;
    }
    return slots[index];
}

// Frees each instance together with its definitions and rule set. Pointers handed out by Gib or
// Suche are dead afterwards, so no caller may keep one across this call.
bool Objektart::Finalisiere()
{
    Sync::RegionLock sperre(&Objektartsperre());
    Instanztabelle& tabelle = GibInstanztabelle();
    for (auto& [name, slots] : tabelle) {
        for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
            Objektart* art = *it;
            if (!art)
                continue;
            art->Schuetze(false);
            // Definitions and rule set must go before the type itself, as its destructor deletes
            // neither of them.
            art->GibEigenschaftenFrei();
            delete art->m_pRegelsatz;
            art->m_pRegelsatz = nullptr;
            delete art;
        }
        slots.clear();
    }
    tabelle.clear();
    // The reader's index and read marks point at the freed types: the next use
    // reads the catalogue anew.
    SchemaDBAdapter::VergissKatalog();
    return true;
}

Text Objektart::GibDokumentation() const
{
    return Text();
}

Text Objektart::GibDokumentation(Text const&) const
{
    return Text();
}

Text Objektart::GibDokumentation(int const&) const
{
    return Text();
}

Text Objektart::GibKlassenname() const
{
    return Text("Objektart");
}

bool Objektart::KannVernichten() const
{
    return !IstGeschuetzt(this);
}

void Objektart::Beschreibe(Liste<Text>& zeilen) const
{
    zeilen.push_back(GibKlassenname() + "  " + m_strName);
}

// Loads the catalogue data on demand, which is why const queries need the const_cast. Returning
// without an exception does not yet mean that the type exists: the callers read m_bVorhanden for
// that.
void Objektart::Konfiguriere() const
{
    Objektart* selbst = const_cast<Objektart*>(this);
    if (!Schema::Konfiguriere(selbst))
        throw FehlerInitialisierung(GibMeldungInitFehler(false), at_ObjektartInit, mt_fehler, selbst);
}

Text Objektart::GibMeldungInitFehler(bool konfiguriert) const
{
    return Text(Schemameldung::kObjektart) + m_strName +
        Text(konfiguriert ? Schemameldung::kNichtKonfiguriertVersion
                          : Schemameldung::kNichtInitialisiertVersion) +
        GibVersionstext(true);
}

// Returns the field without testing m_bVorhanden, so -1 from the reset is the answer when nothing
// has been loaded into it.
int Objektart::GibOID() const
{
    Konfiguriere();
    return m_nOID;
}

int Objektart::GibGenauigkeit() const
{
    Konfiguriere();
    return m_nGenauigkeit;
}

eTypKategorie Objektart::GibKategorie() const
{
    Konfiguriere();
    return m_eKategorie;
}

Text Objektart::GibBedingung() const
{
    Konfiguriere();
    return m_bVorhanden ? m_strBedingung : Text();
}

Objektart const* Objektart::GibNetzbezug() const
{
    Konfiguriere();
    return m_bVorhanden ? m_pNetzbezug : nullptr;
}

bool Objektart::IstKonfiguriert() const
{
    Konfiguriere();
    return m_bVorhanden;
}

bool Objektart::IstFachdatentyp() const
{
    Konfiguriere();
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    return m_bVorhanden && m_eDatentyp != typ_fachobjekt;
}

// Reduces a category to the type that stores its values: variants with a length share the type of
// their plain form, and both location references are kept as strings. A category without a value
// type gives typ_leer.
eTyp Objektart::WertetypDerKategorie(eTypKategorie kategorie)
{
    switch (kategorie) {
    case tkat_ganz:
        return typ_integer;
    case tkat_reell:
    case tkat_reellfixiert:
        return typ_double;
    case tkat_text:
    case tkat_textlaenge:
    case tkat_textfixiert:
    case tkat_pointlocationreference:
    case tkat_linelocationreference:
        return typ_string;
    case tkat_abgeleitet:
        return typ_fachobjekt;
    case tkat_logisch:
        return typ_boolean;
    case tkat_binaer:
        return typ_binaerdaten;
    case tkat_koordinate:
        return typ_koordinate;
    case tkat_geometrie:
    case tkat_geopunkt:
    case tkat_geolinie:
    case tkat_geoflaeche:
    case tkat_geovolumen:
    case tkat_multigeopunkt:
    case tkat_multigeolinie:
    case tkat_multigeoflaeche:
    case tkat_multigeovolumen:
        return typ_geometrie;
    case tkat_ganzlang:
        return typ_longinteger;
    case tkat_reelleinfach:
        return typ_float;
    case tkat_datum:
    case tkat_uhrzeit:
        return typ_datum;
    default:
        return typ_leer;
    }
}

// Each specialisation answers only the keys whose value has its own type and gives a neutral value
// for others, here typ_leer.
template <>
eTyp Objektart::GibTypkennzeichner<eTyp>(eTypkennzeichner kennzeichner) const
{
    if (kennzeichner != tk_basistyp || !IstFachdatentyp())
        return typ_leer;
    return WertetypDerKategorie(m_eKategorie);
}

// -1 means that there is no length: the key is another one, the type is no data type, or its
// category carries none.
template <>
int Objektart::GibTypkennzeichner<int>(eTypkennzeichner kennzeichner) const
{
    if ((kennzeichner != tk_dezimalstellen && kennzeichner != tk_maxlaenge) || !IstFachdatentyp())
        return -1;
    bool const mitLaenge = m_eKategorie == tkat_reellfixiert || m_eKategorie == tkat_textlaenge ||
        m_eKategorie == tkat_textfixiert;
    return mitLaenge ? GibGenauigkeit() : -1;
}

// tkat_textlaenge is missing on purpose: such a text has a maximum length, which the int variant
// reports, but not a fixed one.
template <>
bool Objektart::GibTypkennzeichner<bool>(eTypkennzeichner kennzeichner) const
{
    return kennzeichner == tk_hatfestelaenge && IstFachdatentyp() &&
        (m_eKategorie == tkat_reellfixiert || m_eKategorie == tkat_textfixiert);
}

template <>
Text Objektart::GibTypkennzeichner<Text>(eTypkennzeichner kennzeichner) const
{
    // The test for a data type must come before GibUom, which throws for other types.
    if (kennzeichner != tk_masseinheit || !IstFachdatentyp())
        return Text();
    return GibUom();
}

template <>
eTypKategorie Objektart::GibTypkennzeichner<eTypKategorie>(eTypkennzeichner kennzeichner) const
{
    // Without configuring: a type nobody asked yet answers 0.
    if (kennzeichner != tk_typkategorie)
        return static_cast<eTypKategorie>(-1);
    return m_eKategorie;
}

// The catalogue flag alone is not enough; the class test must agree as well.
bool Objektart::IstAbstrakt() const
{
    Konfiguriere();
    return m_bVorhanden && m_bAbstrakt && IstAbstraktKlasse();
}

bool Objektart::IstSymbol() const
{
    Konfiguriere();
    return m_bVorhanden && m_bSymbol && IstSymbolKlasse();
}

// The field is passed as an expression and not as a value, because it must be read after
// Konfiguriere has filled it. An absent type answers false whatever the field holds.
#define VERDIL_FLAGGENTEST(Name, Feld)                                                                       \
    bool Objektart::Name() const                                                                             \
    {                                                                                                        \
        Konfiguriere();                                                                                      \
        return m_bVorhanden && (Feld);                                                                       \
    }
VERDIL_FLAGGENTEST(IstAufzaehlung, m_bAufzaehlung)
VERDIL_FLAGGENTEST(IstHistorisierend, m_bHistorisierend)
VERDIL_FLAGGENTEST(IstInstanzierbar, m_bInstanzierbar)
VERDIL_FLAGGENTEST(IstKonzeptionell, m_bKonzeptionell)
VERDIL_FLAGGENTEST(IstVereinigungstyp, m_bVereinigungstyp)
VERDIL_FLAGGENTEST(IstGeometriemodell, m_bGeometriemodell)
VERDIL_FLAGGENTEST(IstErweiterung, m_nErweiterung != 0)
VERDIL_FLAGGENTEST(HatKompakteGeometrie, m_bKompakteGeometrie)
VERDIL_FLAGGENTEST(HatFachbedeutung, m_bFachbedeutung)
VERDIL_FLAGGENTEST(IstSchluesseltabelle, m_bSchluesseltabelle)
VERDIL_FLAGGENTEST(HatFachkennung, m_bFachkennung)
#undef VERDIL_FLAGGENTEST

Text Objektart::GibUom() const
{
    // A unit exists only for data types, so the question is an error for others and not answered
    // with an empty text.
    if (!IstFachdatentyp())
        throw FehlerLesen(Text(Schemameldung::kObjektart) + m_strName +
                              Text(Schemameldung::kKeinFachdatentyp) + GibVersionstext(false),
                          at_TypUnpassend, mt_fehler, const_cast<Objektart*>(this));
    return m_strUom;
}

Text Objektart::GibKennungsname() const
{
    Konfiguriere();
    return m_bVorhanden ? m_strKennungsname : Text();
}

Text Objektart::GibLangtextname() const
{
    Konfiguriere();
    return m_bVorhanden ? m_strLangtextname : Text();
}

// The first marked definition in table order decides. Artificial and implicit ones take part,
// because GibEigenschaften is called with true.
Text Objektart::GibFBAttributname() const
{
    for (Eigenschaft const* eigenschaft : GibEigenschaften(true))
        if (eigenschaft->m_bFachbedeutung)
            return eigenschaft->m_strName;
    return Text();
}

// An m_nLangtextIndex of 0 means that the property has no part in the long text.
Liste<Eigenschaft const*> Objektart::GibLangtextEigenschaften() const
{
    Liste<Eigenschaft const*> ergebnis;
    for (Eigenschaft const* eigenschaft : GibEigenschaften(true))
        if (eigenschaft->m_nLangtextIndex != 0)
            ergebnis.push_back(eigenschaft);
    return ergebnis;
}

bool Objektart::HatLangtext() const
{
    return !GibLangtextEigenschaften().empty();
}

Regelsatz const* Objektart::GibRegelsatz() const
{
    Konfiguriere();
    return m_pRegelsatz;
}

// Leaves out null slots, so a position in the list is not a slot index: {a, null, b} gives a list
// in which b stands at 1 while its slot is 2. The pointers remain the property of the table.
Liste<Eigenschaft const*> Objektart::GibEigenschaften(bool alle) const
{
    Konfiguriere();
    Liste<Eigenschaft const*> ergebnis;
    if (!m_bVorhanden)
        return ergebnis;
    for (Eigenschaft const* eigenschaft : m_vecEigenschaften.Lies()) {
        if (!eigenschaft)
            continue;
        if (!alle && (eigenschaft->IstKuenstlich() || eigenschaft->IstImplizit()))
            continue;
        ergebnis.push_back(eigenschaft);
    }
    return ergebnis;
}

// Hands out the snapshot itself, so slots may be null and the reference holds only until the table
// is cleared. The static empty vector gives an absent type something lasting to refer to.
std::vector<Eigenschaft*> const& Objektart::LiesEigenschaften() const
{
    Konfiguriere();
    static Eigenschaftstabelle::Vektor const keine;
    return m_bVorhanden ? m_vecEigenschaften.Lies() : keine;
}

unsigned int Objektart::GibAnzahlEigenschaften(bool alle) const
{
    // Every record vector asks: a finished type needs no configuration call
    // (it would return at once) and its kept count is current.
    if (m_bFertig.load(std::memory_order_acquire))
        return m_bVorhanden ? m_vecEigenschaften.GibAnzahl(alle, true) : 0;
    Konfiguriere();
    if (!m_bVorhanden)
        return 0;
    // The count is kept only once the type is finished; until then each call walks the table
    // again.
    return m_vecEigenschaften.GibAnzahl(alle, m_bFertig.load(std::memory_order_acquire));
}

Liste<Objektart const*> Objektart::GibBasisobjektarten() const
{
    Konfiguriere();
    Liste<Objektart const*> ergebnis;
    if (!m_bVorhanden)
        return ergebnis;
    // The array is filled from the front, so the first null ends it. Each base is configured
    // before it is handed out, and a failure there ends the whole call.
    for (Objektart const* basis : m_aBasisarten) {
        if (!basis)
            break;
        if (!Schema::Konfiguriere(const_cast<Objektart*>(basis)))
            throw FehlerInitialisierung(basis->GibMeldungInitFehler(false), at_ObjektartInit, mt_fehler,
                                        const_cast<Objektart*>(this));
        ergebnis.push_back(basis);
    }
    return ergebnis;
}

Liste<Objektart const*> Objektart::GibUnterobjektarten() const
{
    Konfiguriere();
    Liste<Objektart const*> ergebnis;
    if (m_bVorhanden)
        Schema::GibUnterobjektarten(m_strName, &m_Version, &ergebnis);
    return ergebnis;
}

// Compares name and version instead of addresses. Both sides are configured first, so the call can
// throw when either of them cannot be loaded.
bool Objektart::IstGleich(Objektart const* andere) const
{
    Konfiguriere();
    if (!andere)
        return false;
    if (!Schema::Konfiguriere(const_cast<Objektart*>(andere)))
        throw FehlerInitialisierung(andere->GibMeldungInitFehler(false), at_ObjektartInit, mt_fehler,
                                    const_cast<Objektart*>(this));
    return m_strName == andere->m_strName && m_Version == andere->m_Version;
}

// This type, the other type and the given version must all agree before Schema is asked. A
// mismatch throws, so that false means only that there is no such relation.
bool Objektart::HatTyp(Objektart const& typ, Version const& version) const
{
    typ.Konfiguriere();
    Konfiguriere();
    if (m_Version != typ.m_Version)
        throw VersionVerschieden(Text(Schemameldung::kObjektart) + m_strName +
                                     Text(Schemameldung::kHatDieVersion) + GibVersionstext(false) +
                                     Text(Schemameldung::kKommaObjektartLeer) + typ.m_strName +
                                     Text(Schemameldung::kHatDieVersion) + typ.GibVersionstext(false),
                                 at_VersionFalsch, mt_fehler, const_cast<Objektart*>(this));
    if (typ.m_Version != version)
        throw VersionVerschieden(Text(Schemameldung::kObjektart) + typ.m_strName +
                                     Text(Schemameldung::kHatDieVersion) + typ.GibVersionstext(false) +
                                     Text(Schemameldung::kUnpassendZurVersion) + version.GibText(false),
                                 at_VersionFalsch, mt_fehler, const_cast<Objektart*>(this));
    return Schema::IstUntertyp(this, &typ, &version);
}

// Uses two sources: the rule set for derived geometry and for EXPRESS models, the property
// definitions for UML models. An absent type has no geometry.
bool Objektart::HatGeometrie(eGeoTyp const& typ, bool const& abgeleitet) const
{
    Konfiguriere();
    if (!m_bVorhanden)
        return false;
    bool const express = m_Version.GibModellierung() == mod_express;
    if ((abgeleitet || express) && m_pRegelsatz) {
        switch (static_cast<int>(typ)) {
        case kGeoPunkt:
            return m_pRegelsatz->punkt != nullptr;
        case kGeoLinie:
            return m_pRegelsatz->linie != nullptr;
        case kGeoFlaeche:
            return m_pRegelsatz->flaeche != nullptr;
        case kGeoVolumen:
            return m_pRegelsatz->volumen != nullptr;
        default:
            return m_pRegelsatz->HatGeometrieregel();
        }
    }
    // Also ends the search for an EXPRESS type without a rule set, which has passed the block
    // above.
    if (abgeleitet || m_Version.GibModellierung() != mod_uml)
        return false;
    for (Eigenschaft const* eigenschaft : m_vecEigenschaften.Lies()) {
        if (!eigenschaft || eigenschaft->m_eTyp != typ_geometrie)
            continue;
        int const einheit = eigenschaft->m_eEinheit;
        // A single geometry and its multiple form count as the same kind, so a GM_MultiPoint
        // answers the question for points.
        auto ist = [einheit](eEinheitTyp einfach, eEinheitTyp mehrfach) {
            return einheit == einfach || einheit == mehrfach;
        };
        switch (static_cast<int>(typ)) {
        case kGeoPunkt:
            if (ist(einh_GM_Point, einh_GM_MultiPoint))
                return true;
            break;
        case kGeoLinie:
            if (ist(einh_GM_Curve, einh_GM_MultiCurve))
                return true;
            break;
        case kGeoFlaeche:
            if (ist(einh_GM_Surface, einh_GM_MultiSurface))
                return true;
            break;
        case kGeoVolumen:
            if (ist(einh_GM_Solid, einh_GM_MultiSolid))
                return true;
            break;
        case kGeoOhne:
            // kGeoOhne asks for geometry of whatever kind. The range test relies on the other GM
            // units lying between GM_Point and GM_MultiSolid in the enumeration.
            if (einheit >= einh_GM_Point && einheit <= einh_GM_MultiSolid)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// m_strSchema holds either candidates separated by @ or, once settled, one name behind a leading
// blank. The first successful call tests the candidates in order and stores the result in the
// settled form. For "@A@B@" the trimmed text is "A@B"; if only B passes the schema test, B is
// returned and " B" is stored.
Text Objektart::GibSchemaname() const
{
    Konfiguriere();
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    // A lone blank has no name behind it and does not count as settled, hence the minimum of two
    // characters.
    if (m_strSchema.size() >= 2 && starts_with(m_strSchema, Text(" ")))
        return m_strSchema.substr(1, Text::npos);
    Objektart* selbst = const_cast<Objektart*>(this);
    Text kandidaten = m_strSchema;
    while (starts_with(kandidaten, Text("@")))
        kandidaten = kandidaten.substr(1, Text::npos);
    while (kandidaten.size() > 0 && kandidaten.substr(kandidaten.size() - 1, 1) == Text("@"))
        kandidaten = kandidaten.substr(0, kandidaten.size() - 1);
    Text const rest = kandidaten;
    while (kandidaten.size() > 0) {
        unsigned int const at = kandidaten.find("@", 0);
        Text kandidat = at == Text::npos ? kandidaten : kandidaten.substr(0, at);
        // The test sees the whole candidate; the part from kParagraph on is cut only afterwards,
        // for the result.
        if (Schema::IstInSchema(&m_Version, kandidat, m_strName)) {
            unsigned int const paragraph = kandidat.find(Schemaname::kParagraph, 0);
            if (paragraph != Text::npos)
                kandidat = kandidat.substr(0, paragraph);
            selbst->m_strSchema = Text(" ") + kandidat;
            return kandidat;
        }
        if (at == Text::npos)
            break;
        kandidaten = kandidaten.substr(at + 1, Text::npos);
    }
    // A data type with one plain name is accepted although the schema test did not confirm it.
    // With several candidates or a kParagraph part the name stays open, and the call throws.
    if (m_bVorhanden && m_eDatentyp != typ_fachobjekt && m_strSchema.find("@", 0) == Text::npos &&
        m_strSchema.find(Schemaname::kParagraph, 0) == Text::npos) {
        selbst->m_strSchema = Text(" ") + rest;
        return rest;
    }
    throw FehlerInitialisierung(Text(Schemameldung::kObjektart) + m_strName +
                                    Text(Schemameldung::kKeinFachschema) + GibVersionstext(false),
                                at_ObjektartInit, mt_fehler, selbst);
}

void Objektart::Registriere(ObjektWandler* wandler) const
{
    if (!wandler || std::find(m_vecWandler.begin(), m_vecWandler.end(), wandler) != m_vecWandler.end())
        return;
    // The list is sorted by address, which gives the insertion point by binary search; the test
    // above keeps duplicates out.
    m_vecWandler.insert(std::upper_bound(m_vecWandler.begin(), m_vecWandler.end(), wandler), wandler);
    wandler->Registriere(this);
}

// Removes its own entry before it tells the converter. When the call comes from the converter's
// destructor, the answer to Entferne is a plain return, so its loop is not disturbed.
void Objektart::EntferneObjektWandler(ObjektWandler* wandler) const
{
    auto it = std::find(m_vecWandler.begin(), m_vecWandler.end(), wandler);
    if (!wandler || it == m_vecWandler.end())
        return;
    m_vecWandler.erase(it);
    wandler->Entferne(this);
}

// Because of the sorting, the first entry is the converter with the lowest address and not the one
// registered earliest.
ObjektWandler* Objektart::GibObjektWandler() const
{
    return m_vecWandler.empty() ? nullptr : m_vecWandler.front();
}

// The slot of the first definition of that exact name, or -1. The name is
// compared in place: GibName hands out a copy, which on every slot of every
// lookup cost more than the comparison itself.
long Objektart::SucheInTabelle(std::vector<Eigenschaft*> const& tabelle, Text const& name)
{
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        if (tabelle[i] && tabelle[i]->m_strName == name)
            return static_cast<long>(i);
    return -1;
}

// Lock-free for readers: the lookup walks one snapshot of the table; only a
// copy of an inherited definition takes the object-type lock, and it publishes
// a new snapshot holding the complete copy.
Eigenschaft const* Objektart::FindeEigenschaft(Text const& name, unsigned int& index) const
{
    Konfiguriere();
    // For an absent type the index stays 0, and for an unknown name it becomes kKeinIndex, so
    // callers have to test the returned pointer before they use the index.
    index = 0;
    if (!m_bVorhanden)
        return nullptr;

    {
        // Search and access must use the same reference: a second call to Lies could return a
        // newer snapshot.
        Eigenschaftstabelle::Vektor const& tabelle = m_vecEigenschaften.Lies();
        long const slot = SucheInTabelle(tabelle, name);
        if (slot >= 0) {
            Eigenschaft* eigenschaft = tabelle[slot];
            // A published table carries every slot index; this only fills those
            // of a table still being built by its own thread.
            if (eigenschaft->m_nIndex == -1)
                eigenschaft->m_nIndex = static_cast<int>(slot);
            index = static_cast<unsigned int>(slot);
            return eigenschaft;
        }
    }

    for (Objektart const* basis : m_aBasisarten) {
        if (!basis)
            break;
        unsigned int basisindex = 0;
        // The base searches its own bases in the same way, so a definition from two levels up is
        // copied into each table on the path. The first base that knows the name wins, and the
        // lock is not yet held during this descent.
        Eigenschaft const* geerbt = basis->FindeEigenschaft(name, basisindex);
        if (!geerbt)
            continue;

        Sync::RegionLock sperre(&Objektartsperre());
        // Another thread may have copied it meanwhile; a second copy would give the
        // property two value records in every object of this type.
        long const slot = SucheInTabelle(m_vecEigenschaften.Lies(), name);
        if (slot >= 0) {
            index = static_cast<unsigned int>(slot);
            return m_vecEigenschaften.Gib(static_cast<std::size_t>(slot));
        }
        // Lies behind the last used slot, so indices already given out keep their meaning.
        std::size_t const frei = m_vecEigenschaften.GibFreienSlot();
        Eigenschaft* kopie = new Eigenschaft(*geerbt);
        // Owner and index must be set before Setze makes the copy visible, because from then on
        // other threads read it without a lock.
        kopie->m_pObjektart = this;
        kopie->m_nIndex = static_cast<int>(frei);
        m_vecEigenschaften.Setze(frei, kopie);
        index = static_cast<unsigned int>(frei);
        return kopie;
    }

    index = kKeinIndex;
    return nullptr;
}

} // namespace Verdil

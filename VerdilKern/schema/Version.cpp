#include "Version.h"

#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Fachmodell.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "VersionEnumerator.h"
#include "SchemaEnumerator.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <vector>

namespace Verdil {

namespace {

// The table index is one byte: at most 255 known versions.
constexpr std::size_t kMaxVersionen = 255;

// The known-version table. Entry 0 is a placeholder (code 0, no OID, no model);
// entries 1 on follow the rows of the database's Version table. It is built
// under the version lock, published by its entry count and afterwards only read
// until Finalisiere.
struct Versionstabelle {
    std::atomic<unsigned int> anzahl{0};
    std::vector<int> codes;
    std::vector<int> oids;
    std::vector<int> vorgaenger;
    std::vector<eModellierung> modellierungen;
    std::vector<Fachmodell const*> modelle;
    // Owned by the table.
    std::vector<Version*> bekannte;
    // True on the building thread while it builds: versions made meanwhile stay
    // outside the table and get their index afterwards.
    bool inArbeit = false;
};

// Never destroyed: the catalogue's clean-up may run from the exit handlers.
Versionstabelle& Tabelle()
{
    static Versionstabelle* tabelle = new Versionstabelle;
    return *tabelle;
}

Sync::CriticalRegion& Versionssperre()
{
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return *sperre;
}

// Set on the thread that builds the table, for the length of the build.
thread_local bool t_bBautTabelle = false;

[[noreturn]] void WirfVersionsnummer(VerdilObjekt* objekt)
{
    throw VersionUngueltig(Text(Schemameldung::kVersionsnummer), at_VersionFalsch, mt_fehler, objekt);
}

bool NurZiffern(std::string const& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// ------------------------------------------------------------ construction

Version::Version() : m_eModellierung(mod_express), m_pModell(nullptr)
{
    clear();
    LazyInit();
}

Version::Version(Leer) : m_eModellierung(mod_express), m_pModell(nullptr)
{
    clear();
}

Version::Version(int haupt, int unter, int entwicklung) : m_eModellierung(mod_express), m_pModell(nullptr)
{
    clear();
    init(haupt, unter, entwicklung, Fachmodell::Gib(Text(Schemaname::kViakat)));
}

Version::Version(int haupt, int unter, int entwicklung, Fachmodell const* modell)
    : m_eModellierung(mod_express), m_pModell(nullptr)
{
    clear();
    init(haupt, unter, entwicklung, modell);
}

Version::Version(unsigned int index, Fachmodell const* modell)
    : m_eModellierung(mod_express), m_pModell(nullptr)
{
    clear();
    LazyInit();
    Versionstabelle& t = Tabelle();
    unsigned int const anzahl = t.anzahl.load(std::memory_order_acquire);
    if (index < 1 || index >= anzahl)
        WirfVersionsnummer(nullptr);
    Fachmodell const* eintrag = t.modelle[index];
    if (eintrag == nullptr || (modell != nullptr && modell->GibName() != eintrag->GibName()))
        throw VersionUngueltig(Text(Schemameldung::kFachmodell), at_VersionFalsch, mt_fehler, nullptr);
    int const code = t.codes[index];
    m_nHaupt = static_cast<uint8_t>(code / 10000);
    m_nUnter = static_cast<uint8_t>((code / 10) % 1000);
    m_nEntwicklung = static_cast<uint8_t>(code % 10);
    m_pModell = eintrag;
    m_nIndex = static_cast<uint8_t>(check());
    if (m_nIndex != 0) {
        m_eModellierung = t.modellierungen[m_nIndex];
        m_pModell = t.modelle[m_nIndex];
    }
}

// A copy is a kernel object of its own (own number, own protection).
Version::Version(Version const& andere)
    : VerdilObjekt(),
      m_nHaupt(andere.m_nHaupt),
      m_nUnter(andere.m_nUnter),
      m_nEntwicklung(andere.m_nEntwicklung),
      m_nIndex(andere.m_nIndex),
      m_eModellierung(andere.m_eModellierung),
      m_pModell(andere.m_pModell)
{
}

Version& Version::operator=(Version const& andere)
{
    m_nHaupt = andere.m_nHaupt;
    m_nUnter = andere.m_nUnter;
    m_nEntwicklung = andere.m_nEntwicklung;
    m_nIndex = andere.m_nIndex;
    m_eModellierung = andere.m_eModellierung;
    m_pModell = andere.m_pModell;
    return *this;
}

Version::~Version() = default;

Version* Version::Erzeuge(int haupt, int unter, int entwicklung, Fachmodell const* modell)
{
    LazyInit();
    if (modell == nullptr)
        modell = Fachmodell::Gib(Text(Schemaname::kViakat));
    return new Version(haupt, unter, entwicklung, modell);
}

Version* Version::Kopiere() const
{
    return new Version(*this);
}

void Version::clear()
{
    m_nHaupt = 0;
    m_nUnter = 0;
    m_nEntwicklung = 0;
    m_nIndex = 0;
}

void Version::init(int haupt, int unter, int entwicklung, Fachmodell const* modell)
{
    if (haupt < 0 || haupt > 255 || unter < 0 || unter > 255 || entwicklung < 0 || entwicklung > 9)
        WirfVersionsnummer(nullptr);
    m_nHaupt = static_cast<uint8_t>(haupt);
    m_nUnter = static_cast<uint8_t>(unter);
    m_nEntwicklung = static_cast<uint8_t>(entwicklung);
    m_pModell = modell;
    m_nIndex = static_cast<uint8_t>(check());
    m_eModellierung = mod_express;
    if (m_nIndex != 0) {
        Versionstabelle& t = Tabelle();
        m_eModellierung = t.modellierungen[m_nIndex];
        m_pModell = t.modelle[m_nIndex];
    }
}

unsigned int Version::check() const
{
    Versionstabelle& t = Tabelle();
    unsigned int const anzahl = t.anzahl.load(std::memory_order_acquire);
    if (anzahl == 0)
        return 0;
    int entwicklung = m_nEntwicklung;
    // With the extensions switched on, an old version's development number 1
    // names the extended release of the version itself.
    if (m_nHaupt < 2 && entwicklung == 1 && Umgebung::GibErweiterungen())
        entwicklung = 0;
    int const code = m_nHaupt * 10000 + m_nUnter * 10 + entwicklung;
    for (unsigned int i = anzahl; i-- > 0;)
        if (t.codes[i] == code)
            return i;
    return 0;
}

// ------------------------------------------------------------ the table

void Version::LazyInit()
{
    Versionstabelle& t = Tabelle();
    // The building thread comes back here through Erzeuge and passes before it
    // touches any lock: it holds the version lock, and the adapter lock must not
    // be taken inside it.
    if (t.anzahl.load(std::memory_order_acquire) != 0 || t_bBautTabelle)
        return;
    // In the catalogue's lock order (SchemaDBAdapter.h): the schema section, the
    // adapter (taken and left by GibInstanz), then the version lock.
    Sync::RegionLock schema(SyncContainer::Objekt()->GibSchemaSperre());
    SchemaDBAdapter* adapter = SchemaDBAdapter::GibInstanz();
    Sync::RegionLock sperre(&Versionssperre());
    // A thread that waited here finds the table built by the other.
    if (t.anzahl.load(std::memory_order_acquire) != 0)
        return;
    t.inArbeit = true;
    t_bBautTabelle = true;
    struct Ende {
        ~Ende() { t_bBautTabelle = false; }
    } ende;

    std::vector<Version*> versionen;
    try {
        std::map<int, Text> namen, praefixe, uris, metadaten;
        adapter->LadeModellarten(namen, praefixe, uris, metadaten);
        for (auto const& [nummer, name] : namen) {
            if (name.size() == 0)
                continue;
            Fachmodell* modell = Fachmodell::Gib(nummer);
            modell->SetzeName(name);
            if (auto it = praefixe.find(nummer); it != praefixe.end())
                modell->m_strXmlNs = it->second;
            if (auto it = uris.find(nummer); it != uris.end())
                modell->m_strXmlUri = it->second;
            if (auto it = metadaten.find(nummer); it != metadaten.end())
                modell->m_strMetadaten = it->second;
        }

        std::vector<int> oids, vorgaenger;
        versionen = adapter->LadeVersionen(namen, oids, vorgaenger);
        if (versionen.size() > kMaxVersionen)
            throw AbbruchFehler(Text(Schemameldung::kZuvieleVersionen1) +
                                    Text(std::to_string(versionen.size()).c_str()) +
                                    Text(Schemameldung::kZuvieleVersionen2),
                                at_FatalerFehler, mt_fehler, nullptr);

        std::size_t const anzahl = versionen.size() + 1;
        t.codes.assign(anzahl, 0);
        t.oids.assign(anzahl, -1);
        t.vorgaenger.assign(anzahl, -1);
        t.modellierungen.assign(anzahl, mod_express);
        t.modelle.assign(anzahl + 1, nullptr);
        for (std::size_t i = 1; i < anzahl; ++i) {
            Version const* v = versionen[i - 1];
            t.codes[i] = v->ToInt();
            t.modellierungen[i] = v->m_eModellierung;
            t.modelle[i] = v->m_pModell;
            if (i - 1 < oids.size())
                t.oids[i] = oids[i - 1];
            if (i - 1 < vorgaenger.size())
                t.vorgaenger[i] = vorgaenger[i - 1];
        }
        t.bekannte = versionen;
        t.anzahl.store(static_cast<unsigned int>(anzahl), std::memory_order_release);
        t.inArbeit = false;
        for (Version* v : t.bekannte)
            v->m_nIndex = static_cast<uint8_t>(v->check());
    } catch (...) {
        // Nothing of a failed build stays: the next use reads the database again
        // and meets the same error, instead of finding an empty table.
        t.anzahl.store(0, std::memory_order_release);
        t.bekannte.clear();
        for (Version* v : versionen)
            delete v;
        t.codes.clear();
        t.oids.clear();
        t.vorgaenger.clear();
        t.modellierungen.clear();
        t.modelle.clear();
        Fachmodell::VerwirfNummerierte();
        t.inArbeit = false;
        throw;
    }
}

void Version::Finalisiere()
{
    Sync::RegionLock sperre(&Versionssperre());
    Versionstabelle& t = Tabelle();
    t.anzahl.store(0, std::memory_order_release);
    for (Version* v : t.bekannte)
        v->Vernichte();
    t.bekannte.clear();
    t.codes.clear();
    t.oids.clear();
    t.vorgaenger.clear();
    t.modellierungen.clear();
    t.modelle.clear();
    Fachmodell::Finalisiere();
    t.inArbeit = false;
}

Fachmodell const* Version::Eintragsmodell(unsigned int index)
{
    Versionstabelle& t = Tabelle();
    return index < t.anzahl.load(std::memory_order_acquire) ? t.modelle[index] : nullptr;
}

unsigned int Version::GibAnzahl(Fachmodell const* modell)
{
    LazyInit();
    Versionstabelle& t = Tabelle();
    unsigned int const anzahl = t.anzahl.load(std::memory_order_acquire);
    if (modell == nullptr)
        return anzahl;
    unsigned int gezaehlt = 0;
    for (unsigned int i = 1; i < anzahl; ++i)
        if (t.modelle[i] != nullptr && t.modelle[i]->GibName() == modell->GibName())
            ++gezaehlt;
    return gezaehlt;
}

// ------------------------------------------------------------ queries

Text Version::GibKlassenname() const
{
    return Text("Version");
}

Text Version::GibDokumentation() const
{
    return Text();
}

Text Version::GibDokumentation(Text const&) const
{
    return Text();
}

bool Version::KannVernichten() const
{
    return true;
}

Text Version::GibText(bool mitModell) const
{
    if (m_nIndex == 0)
        return Text(Schemaname::kUnbekannteVersion);
    char zahlen[32];
    if (m_nEntwicklung != 0)
        std::snprintf(zahlen, sizeof zahlen, "%d.%03d.%d", m_nHaupt, m_nUnter, m_nEntwicklung);
    else
        std::snprintf(zahlen, sizeof zahlen, "%d.%03d", m_nHaupt, m_nUnter);
    if (mitModell && m_pModell != nullptr)
        return m_pModell->GibName() + Text("-") + Text(zahlen);
    return Text(zahlen);
}

bool Version::HatFachbedeutung() const
{
    return m_pModell != nullptr && m_pModell->HatFachbedeutung();
}

bool Version::IstVIAKATFachmodell() const
{
    return m_pModell != nullptr && m_pModell->GibName() == Text(Schemaname::kViakat);
}

int Version::GibOID() const
{
    Versionstabelle& t = Tabelle();
    if (m_nIndex == 0 || m_nIndex >= t.anzahl.load(std::memory_order_acquire))
        WirfVersionsnummer(const_cast<Version*>(this));
    int const oid = t.oids[m_nIndex];
    if (oid < 0)
        throw VersionUngueltig(Text(Schemameldung::kObjektkennung), at_VersionFalsch, mt_fehler,
                               const_cast<Version*>(this));
    return oid;
}

Version* Version::GibVorlaeuferversion() const
{
    LazyInit();
    Versionstabelle& t = Tabelle();
    unsigned int const anzahl = t.anzahl.load(std::memory_order_acquire);
    if (m_nIndex == 0 || m_nIndex >= anzahl)
        return nullptr;
    int const gesucht = t.vorgaenger[m_nIndex];
    if (gesucht == -1)
        return nullptr;
    for (unsigned int i = anzahl; i-- > 0;)
        if (t.oids[i] == gesucht)
            return new Version(i, nullptr);
    return nullptr;
}

Version* Version::GibNachfolgerversion() const
{
    LazyInit();
    Versionstabelle& t = Tabelle();
    unsigned int const anzahl = t.anzahl.load(std::memory_order_acquire);
    if (m_nIndex == 0 || m_nIndex >= anzahl)
        return nullptr;
    int const eigene = t.oids[m_nIndex];
    if (eigene == -1)
        return nullptr;
    // With several versions naming the same predecessor, the latest in the table wins.
    for (unsigned int i = anzahl; i-- > 0;)
        if (t.vorgaenger[i] == eigene)
            return new Version(i, nullptr);
    return nullptr;
}

Version::VersionEnumerator* Version::GibEnumerator(Fachmodell const* modell)
{
    LazyInit();
    return new VersionEnumerator(modell);
}

Version::SchemaEnumerator* Version::GibSchemaEnumerator() const
{
    LazyInit();
    return new SchemaEnumerator(this);
}

// ------------------------------------------------------------ comparison

bool operator==(Version const& a, Version const& b)
{
    if (a.m_nIndex != 0) {
        if (a.m_nIndex != b.m_nIndex)
            return false;
    } else if (a.m_nHaupt != b.m_nHaupt || a.m_nUnter != b.m_nUnter || a.m_nEntwicklung != b.m_nEntwicklung ||
               b.m_nIndex != 0) {
        return false;
    }
    if (a.m_pModell == b.m_pModell)
        return true;
    if (a.m_pModell == nullptr || b.m_pModell == nullptr)
        return false;
    return *a.m_pModell == *b.m_pModell;
}

int Version::Vergleiche(Version const& a, Version const& b)
{
    if (a.m_nIndex != 0)
        return a.m_nIndex < b.m_nIndex ? -1 : (a.m_nIndex > b.m_nIndex ? 1 : 0);
    if (b.m_nIndex != 0)
        return -1;
    // Both outside the table: by their numbers.
    int const x = a.ToInt();
    int const y = b.ToInt();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// ------------------------------------------------------------ parsing

bool Version::Pruefe(int haupt, int unter, int entwicklung, int& code)
{
    if (haupt < 1 || haupt > 9 || unter < 0 || unter > 999 || entwicklung < 0 || entwicklung > 9) {
        code = 0;
        return false;
    }
    code = haupt * 10000 + unter * 10 + entwicklung;
    return true;
}

bool Version::Pruefe(Text const& text, int& code)
{
    int haupt = 0, unter = 0, entwicklung = 0;
    return Zerlege(text, haupt, unter, entwicklung, code);
}

bool Version::Zerlege(Text const& text, int& haupt, int& unter, int& entwicklung, int& code)
{
    haupt = unter = entwicklung = code = 0;
    std::string const ganz = text.AlsString();
    std::size_t const anfang = ganz.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return false;
    std::string const rest = ganz.substr(anfang);
    std::size_t const punkt = rest.find('.');
    if (punkt == std::string::npos) {
        // The compact form: one digit major, three digits minor, an optional development digit.
        if ((rest.size() != 4 && rest.size() != 5) || !NurZiffern(rest))
            return false;
        haupt = rest[0] - '0';
        unter = 100 * (rest[1] - '0') + 10 * (rest[2] - '0') + (rest[3] - '0');
        entwicklung = rest.size() == 5 ? rest[4] - '0' : 0;
        return Pruefe(haupt, unter, entwicklung, code);
    }
    if (punkt < 1 || punkt > 3 || !NurZiffern(rest.substr(0, punkt)))
        return false;
    std::string const teile = rest.substr(punkt + 1);
    std::size_t const zweiter = teile.find('.');
    std::string const erster = teile.substr(0, zweiter);
    std::string const letzter = zweiter == std::string::npos ? std::string() : teile.substr(zweiter + 1);
    if (erster.size() > 9 || !NurZiffern(erster))
        return false;
    if (zweiter != std::string::npos && (letzter.size() > 9 || !NurZiffern(letzter)))
        return false;
    haupt = std::stoi(rest.substr(0, punkt));
    unter = std::stoi(erster);
    entwicklung = zweiter == std::string::npos ? 0 : std::stoi(letzter);
    return Pruefe(haupt, unter, entwicklung, code);
}

} // namespace Verdil

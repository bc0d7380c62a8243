#include "schema/Schema.h"

#include "Ausnahmen.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "Objektart.h"
#include "schema/Regelsatz.h"
#include "schema/Regelsatzdienste.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemanamen.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Verdil::Schema {

namespace {

// The name tables: per entry of the known-version table (plus one) the lower-case
// names to their stored spelling (A) and the stored spellings to lower case (B);
// null until the version's names are first needed.
struct Namenstabellen {
    std::vector<Namenstabelle*> klein;
    std::vector<Namenstabelle*> namen;
};

// Created by Initialisiere, freed by Bereinige. The lock is never destroyed: the
// clean-up may run from the exit handlers.
Namenstabellen* g_pTabellen = nullptr;

Sync::CriticalRegion& Reflexionssperre()
{
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return *sperre;
}

// The version of the standard's identifier rules, 1.008 and later, names the
// manual counting station differently.
constexpr int kAb1008 = 10080;

bool EndetMit(Text const& text, char const* ende, unsigned int& position)
{
    return ends_with(text, Text(ende), position);
}

} // namespace

void Initialisiere()
{
    if (g_pTabellen != nullptr)
        return;
    // Before the reflection lock: the version table may still have to be built,
    // which takes locks above it in the catalogue's order (SchemaDBAdapter.h).
    std::size_t const anzahl = Version::GibAnzahl(nullptr) + 1;
    Sync::RegionLock sperre(&Reflexionssperre());
    if (g_pTabellen != nullptr)
        return;
    auto tabellen = std::make_unique<Namenstabellen>();
    tabellen->klein.assign(anzahl, nullptr);
    tabellen->namen.assign(anzahl, nullptr);
    g_pTabellen = tabellen.release();
    // The registry is made with the reflection state: the geometry rules are
    // in it before the first type takes its rules.
    if (bool (*registriere)() = GibRegelsatzdienste()->RegistriereGeometrie)
        registriere();
}

bool Bereinige()
{
    Sync::RegionLock sperre(&Reflexionssperre());
    LeereRegeln();
    if (g_pTabellen != nullptr) {
        for (Namenstabelle* tabelle : g_pTabellen->klein)
            delete tabelle;
        for (Namenstabelle* tabelle : g_pTabellen->namen)
            delete tabelle;
        delete g_pTabellen;
        g_pTabellen = nullptr;
    }
    return true;
}

namespace {

// The version's name tables, filled on first need. Call under the schema section.
Namenstabellen* SichereNamen(Version const* version)
{
    Initialisiere();
    unsigned int const index = version->GibIndex();
    if (index >= g_pTabellen->klein.size()) {
        g_pTabellen->klein.resize(index + 1, nullptr);
        g_pTabellen->namen.resize(index + 1, nullptr);
    }
    if (g_pTabellen->klein[index] == nullptr) {
        auto klein = std::make_unique<Namenstabelle>();
        auto namen = std::make_unique<Namenstabelle>();
        SchemaDBAdapter::GibInstanz()->LadeObjektartnamen(version, klein.get(), namen.get());
        g_pTabellen->klein[index] = klein.release();
        g_pTabellen->namen[index] = namen.release();
    }
    return g_pTabellen;
}

// The schema-membership cache: version text with model and schema name to the
// type names of that schema. Lives to process exit.
class SvcContainer {
public:
    static SvcContainer& Objekt()
    {
        static SvcContainer* container = new SvcContainer;
        return *container;
    }
    bool EnthaeltObjektart(Text const& version, Text const& schema, Text const& typ, bool& bekannt)
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        auto it = m_Eintraege.find(version + schema);
        bekannt = it != m_Eintraege.end();
        return bekannt && it->second.count(typ) > 0;
    }
    void SetzeObjektartnamen(Text const& version, Text const& schema, Liste<Text> const& namen)
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        std::set<Text>& eintrag = m_Eintraege[version + schema];
        eintrag.clear();
        eintrag.insert(namen.begin(), namen.end());
    }

private:
    std::mutex m_Sperre;
    std::map<Text, std::set<Text>> m_Eintraege;
};

// A five-digit version code: major * 10000 + minor * 10 + development.
bool LiesVersionscode(Text const& text, unsigned int von, int& code)
{
    if (von + 5 > text.size())
        return false;
    std::string const ziffern = text.substr(von, 5).AlsString();
    for (char c : ziffern)
        if (c < '0' || c > '9')
            return false;
    code = std::atoi(ziffern.c_str());
    return true;
}

} // namespace

bool GibObjektartname(Text const& name, Version const* version, Text& schreibweise)
{
    schreibweise = Text();
    if (version == nullptr || version->GibIndex() == 0)
        return false;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    SichereNamen(version);
    Namenstabelle const& tabelle = *g_pTabellen->klein[version->GibIndex()];
    auto it = tabelle.find(name);
    if (it == tabelle.end())
        return false;
    schreibweise = it->second;
    return true;
}

Objektart const* GibNaechsteObjektart(Text const& aktuell, Version const* version)
{
    if (version == nullptr || version->GibIndex() == 0)
        return nullptr;
    Text name;
    {
        Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
        Namenstabelle const& tabelle = *SichereNamen(version)->namen[version->GibIndex()];
        auto it = aktuell.size() == 0 ? tabelle.begin() : tabelle.upper_bound(aktuell);
        if (it == tabelle.end())
            return nullptr;
        name = it->first;
    }
    return Objektart::Gib(name, version);
}

bool IstUntertyp(Objektart const* typ, Objektart const* basis, Version const* version)
{
    if (!typ || !basis || !typ->IstKonfiguriert() || !basis->IstKonfiguriert())
        return false;
    if (typ->GibName() == basis->GibName() && *typ->GibVersion() == *basis->GibVersion())
        return true;
    for (Objektart const* ober : typ->GibBasisobjektarten())
        if (IstUntertyp(ober, basis, version))
            return true;
    return false;
}

void GibEigenschaftsnamen(Text const& typ, Liste<Text>* ziel, Version const* version, bool, bool aktiv)
{
    if (!aktiv || !ziel)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    SchemaDBAdapter* adapter = SchemaDBAdapter::GibInstanz();
    bool const viakat = version && version->IstVIAKATFachmodell();
    bool virtuelleDa = false;
    auto pruefeRegeln = [&](Text const& name) {
        if (virtuelleDa || !viakat)
            return;
        Regelsatz const* regeln = GibRegistriert(name);
        if (!regeln || !regeln->HatGeometrieregel())
            return;
        for (char const* virtuell : Schemaname::kVirtuelleGeometrie) {
            bool da = false;
            for (Text const& name : *ziel)
                da = da || name == Text(virtuell);
            if (!da)
                ziel->push_back(Text(virtuell));
        }
        virtuelleDa = true;
    };
    Liste<Text> ober;
    adapter->SammleOberobjektartnamen(typ, &ober, version, true, true);
    for (Text const& name : ober) {
        adapter->SammleEigenschaftsnamen(name, ziel, version, false);
        pruefeRegeln(name);
    }
    pruefeRegeln(typ);
    adapter->SammleEigenschaftsnamen(typ, ziel, version, false);
}

void GibUnterobjektarten(Text const& typ, Version const* version, Liste<Objektart const*>* ziel)
{
    if (!ziel)
        return;
    ziel->clear();
    Liste<Text> namen;
    SchemaDBAdapter::GibInstanz()->SammleUnterobjektartnamen(typ, &namen, version, true, false);
    for (Text const& name : namen) {
        Objektart const* art = Objektart::Gib(name, version);
        if (art->IstKonfiguriert())
            ziel->push_back(art);
    }
}

bool IstInSchema(Version const* version, Text const& kandidat, Text const& typ)
{
    if (!version)
        return false;
    Text schema = kandidat;
    unsigned int const paragraph = kandidat.find(Schemaname::kParagraph, 0);
    if (paragraph != Text::npos) {
        int von = 0, bis = 0;
        // The section sign is one character of the kernel's code page.
        if (!LiesVersionscode(kandidat, paragraph + 1, von) ||
            !LiesVersionscode(kandidat, paragraph + 7, bis))
            return false;
        int const code = version->ToInt();
        if (code < von || code > bis)
            return false;
        schema = kandidat.substr(0, paragraph);
    }
    Text const schluessel = version->GibText(true);
    bool bekannt = false;
    bool const drin = SvcContainer::Objekt().EnthaeltObjektart(schluessel, schema, typ, bekannt);
    if (bekannt)
        return drin;
    Liste<Text> namen;
    SchemaDBAdapter::GibInstanz()->LadeObjektartnamenZuSchema(schema, version, &namen);
    SvcContainer::Objekt().SetzeObjektartnamen(schluessel, schema, namen);
    for (Text const& name : namen)
        if (name == typ)
            return true;
    return false;
}

void LiesSchemanamen(Version const* version, Liste<Text>* namen)
{
    SchemaDBAdapter::GibInstanz()->LadeSchemanamen(version, namen);
}

Text GibBasisname(Text const& objektart, Version const* version)
{
    unsigned int position = 0;
    Text basis;
    if (EndetMit(objektart, Schemaname::kAbstrakt, position))
        basis = objektart.substr(0, position);
    else if (objektart != Text(Schemaname::kGraphischesSymbol) &&
             EndetMit(objektart, Schemaname::kSymbol, position))
        basis = objektart.substr(0, position);
    else
        return Text();
    if (basis == Text(Schemaname::kAutomDauerzaehlst))
        return Text(Schemaname::kAutomatischeDauerzaehlstelle);
    if (basis == Text(Schemaname::kManuelleZaehlstelle) && version != nullptr && version->ToInt() >= kAb1008)
        return Text(Schemaname::kManuelleZaehlstelleSVZ);
    return basis;
}

bool LiesDatenbankversion(int& haupt, int& unter, int& entwicklung, Text& text, Text& modell, Text& xmlNs,
                          Text& xmlUri, Text& metadaten)
{
    haupt = 2;
    unter = 1;
    entwicklung = 0;
    text = Text(Schemaname::kNichtAngebunden);
    modell = Text(Schemaname::kViakat);
    xmlNs = Text(Schemaname::kViakatPraefix);
    xmlUri = Text(Schemaname::kViakatUri);
    metadaten = Text(Schemaname::kViakatMetadaten);
    // The record goes to copies first: a record that fails half-way leaves the
    // presets, not a mixture.
    int h = 0, u = 0, e = 0;
    Text t, m, ns, uri, md;
    bool gelesen = false;
    try {
        gelesen = SchemaDBAdapter::GibInstanz()->LiesDatenbankversion(h, u, e, t, m, ns, uri, md);
    } catch (Ausnahme const&) {
        return false;
    }
    haupt = h;
    unter = u;
    entwicklung = e;
    text = t;
    modell = m;
    xmlNs = ns;
    xmlUri = uri;
    metadaten = md;
    return gelesen;
}

Text GibDatenbankversion()
{
    int haupt = 0, unter = 0, entwicklung = 0;
    Text text, modell, xmlNs, xmlUri, metadaten;
    bool const gelesen =
        LiesDatenbankversion(haupt, unter, entwicklung, text, modell, xmlNs, xmlUri, metadaten);
    std::string zahlen = std::to_string(haupt) + "." + std::to_string(unter);
    if (entwicklung > 0)
        zahlen += "." + std::to_string(entwicklung);
    Text ergebnis = Text(zahlen.c_str()) + Text(" ") + text;
    if (!gelesen)
        ergebnis += Text(" ?");
    return ergebnis;
}

namespace {

// One field of the database's record.
template <class Waehle>
Text Datenbankfeld(Waehle waehle)
{
    int haupt = 0, unter = 0, entwicklung = 0;
    Text text, modell, xmlNs, xmlUri, metadaten;
    LiesDatenbankversion(haupt, unter, entwicklung, text, modell, xmlNs, xmlUri, metadaten);
    return waehle(modell, xmlNs, xmlUri, metadaten);
}

} // namespace

Text GibModell()
{
    return Datenbankfeld([](Text const& m, Text const&, Text const&, Text const&) { return m; });
}

Text GibXmlNs()
{
    return Datenbankfeld([](Text const&, Text const& ns, Text const&, Text const&) { return ns; });
}

Text GibXmlUri()
{
    return Datenbankfeld([](Text const&, Text const&, Text const& uri, Text const&) { return uri; });
}

Text GibMetadatenKnoten()
{
    return Datenbankfeld([](Text const&, Text const&, Text const&, Text const& md) { return md; });
}

Text GibExpressVersion()
{
    Regelsatzdienste const& regeln = *GibRegelsatzdienste();
    Text const erste(regeln.GibVersionFlurstueck());
    Text const zweite(regeln.GibVersionNetz());
    Text const dritte(regeln.GibVersionDienststelle());
    Text ergebnis = erste;
    if (zweite != erste)
        ergebnis += Text(", ") + zweite;
    if (ergebnis.find(dritte) == Text::npos)
        ergebnis += Text(", ") + dritte;
    return ergebnis;
}

} // namespace Verdil::Schema

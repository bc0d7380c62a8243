#include "schema/Schema.h"

#include "Ausnahmen.h"
#include "LockingConditional.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "schema/Regelsatzdienste.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemanamen.h"

#include <memory>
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
    Sync::RegionLock sperre(&Reflexionssperre());
    if (g_pTabellen != nullptr)
        return;
    auto tabellen = std::make_unique<Namenstabellen>();
    std::size_t const anzahl = Version::GibAnzahl(nullptr) + 1;
    tabellen->klein.assign(anzahl, nullptr);
    tabellen->namen.assign(anzahl, nullptr);
    g_pTabellen = tabellen.release();
}

bool Bereinige()
{
    Sync::RegionLock sperre(&Reflexionssperre());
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

bool GibObjektartname(Text const& name, Version const* version, Text& schreibweise)
{
    schreibweise = Text();
    if (version == nullptr || version->GibIndex() == 0)
        return false;
    LockingConditional sperre(SyncContainer::Objekt()->GibSchemaSperre(), 1, __LINE__, "Reflection");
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
    Namenstabelle const& tabelle = *g_pTabellen->klein[index];
    auto it = tabelle.find(name);
    if (it == tabelle.end())
        return false;
    schreibweise = it->second;
    return true;
}

Text GibBasisname(Text const& objektart, Version const* version)
{
    unsigned int position = 0;
    Text basis;
    if (EndetMit(objektart, Schemaname::kAbstrakt, position))
        basis = objektart.substr(0, position);
    else if (objektart != Text(Schemaname::kGraphischesSymbol) && EndetMit(objektart, Schemaname::kSymbol, position))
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
    bool const gelesen = LiesDatenbankversion(haupt, unter, entwicklung, text, modell, xmlNs, xmlUri, metadaten);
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

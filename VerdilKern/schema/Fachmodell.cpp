/*
 * Keeps the shared registries of models, one by name and one by number, and derives namespaces and
 * schema file locations from a model and a version. The Gib lookups create a model on a miss, so
 * callers share one object that lives until a clean-up runs. SetzeName enters a numbered model
 * under its name too, so one model may sit in both maps, and the clean-ups must compare the maps
 * before they free anything. Formatiere supplies the version spelling that GibEigenschaft builds
 * into paths and URIs.
 */
#include "Fachmodell.h"

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Liste.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "Version.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <map>
#include <mutex>

namespace Verdil {

namespace {

// A name can stand for several models of different numbers, kept in the order of
// their registration (multimap keeps equal keys in insertion order).
using NamensRegister = std::multimap<Text, Fachmodell*>;
using NummernRegister = std::map<int, Fachmodell*>;

// The registries and their lock are never destroyed: the catalogue's clean-up may
// run from the exit handlers, after static destruction has begun.
struct Register {
    // Guards both maps together, because the clean-ups read one while they change the other. A
    // std::mutex is not recursive: code that holds it must not call Gib or SetzeName.
    std::mutex sperre;
    NamensRegister namen;
    NummernRegister nummern;
};

Register& GibRegister()
{
    // Initialised once even when several threads arrive together; later calls return the same
    // object.
    static Register* r = new Register;
    return *r;
}

// The version is 2.017 or later: the newer, dotted form of the namespaces.
bool IstNeueForm(Version const* version)
{
    // 3.0 passes on its main number alone, 2.17 passes the second test, 2.16 and 1.17 fail both.
    return version->GibHauptversion() > 2 ||
        (version->GibHauptversion() == 2 && version->GibUnterversion() >= 17);
}

Text MitSchraegstrich(Text const& text)
{
    unsigned int position = 0;
    if (ends_with(text, Text(Schemaname::kSchraegstrich), position))
        return text;
    return text + Text(Schemaname::kSchraegstrich);
}

} // namespace

// -1 marks a model without a number. Gib(int) overwrites it, and the clean-ups look it up in the
// number registry.
Fachmodell::Fachmodell() : m_nNummer(-1)
{
}

Fachmodell::Fachmodell(Text const& name) : m_strName(name), m_nNummer(-1)
{
}

Fachmodell::Fachmodell(Fachmodell const& andere)
    : VerdilObjekt(),
      m_strName(andere.m_strName),
      m_strXmlNs(andere.m_strXmlNs),
      m_strXmlUri(andere.m_strXmlUri),
      m_strMetadaten(andere.m_strMetadaten),
      m_nNummer(andere.m_nNummer)
{
}

Fachmodell& Fachmodell::operator=(Fachmodell const& andere)
{
    m_strName = andere.m_strName;
    m_strXmlNs = andere.m_strXmlNs;
    m_strXmlUri = andere.m_strXmlUri;
    m_strMetadaten = andere.m_strMetadaten;
    m_nNummer = andere.m_nNummer;
    return *this;
}

Fachmodell::~Fachmodell() = default;

Text Fachmodell::GibKlassenname() const
{
    return Text("Fachmodell");
}

// Refused while the model is protected, as Gib(Text const&) leaves it; the clean-ups lift the
// protection before they call Vernichte.
bool Fachmodell::KannVernichten() const
{
    return !IstGeschuetzt(this);
}

void Fachmodell::Beschreibe(Liste<Text>& zeilen) const
{
    zeilen.push_back(GibKlassenname() + "  " + m_strName);
}

// Search and insertion share one lock, so two threads asking for the same new name get the same
// model.
Fachmodell* Fachmodell::Gib(Text const& name)
{
    Register& r = GibRegister();
    std::lock_guard<std::mutex> sperre(r.sperre);
    auto it = r.namen.find(name);
    if (it != r.namen.end())
        return it->second;
    Fachmodell* modell = new Fachmodell(name);
    modell->Schuetze(true);
    r.namen.emplace(name, modell);
    return modell;
}

Fachmodell* Fachmodell::Gib(int nummer)
{
    Register& r = GibRegister();
    std::lock_guard<std::mutex> sperre(r.sperre);
    auto it = r.nummern.find(nummer);
    if (it != r.nummern.end())
        return it->second;
    Fachmodell* modell = new Fachmodell();
    modell->m_nNummer = nummer;
    r.nummern.emplace(nummer, modell);
    return modell;
}

// Works once per model: as soon as the name is not empty, a further call throws.
void Fachmodell::SetzeName(Text const& name)
{
    if (m_strName.size() != 0)
        throw AbbruchFehler(Text(Schemameldung::kModellname), at_FatalerFehler, mt_fehler, this);
    Register& r = GibRegister();
    std::lock_guard<std::mutex> sperre(r.sperre);
    m_strName = name;
    // Adds the model unless one with the same number already stands under this name. With 4 and 7
    // registered, another 7 is left out and a 9 is added; the model keeps its new name in both
    // cases.
    auto [von, bis] = r.namen.equal_range(name);
    for (auto it = von; it != bis; ++it)
        if (it->second->m_nNummer == m_nNummer)
            return;
    r.namen.emplace(name, this);
}

bool Fachmodell::HatFachbedeutung() const
{
    return m_strName.stricmp(Text(Schemaname::kViakatPraefix)) == 0;
}

bool Fachmodell::operator==(Fachmodell const& andere) const
{
    return m_strName == andere.m_strName && m_strXmlNs == andere.m_strXmlNs &&
        m_strXmlUri == andere.m_strXmlUri && m_strMetadaten == andere.m_strMetadaten &&
        m_nNummer == andere.m_nNummer;
}

// Spells the version for a path or URI. The older form loses its dots whatever kompakt says; the
// newer form keeps them unless kompakt is set.
Text Fachmodell::Formatiere(Version const* version, bool kompakt) const
{
    if (version == nullptr)
        return Text();
    Text text = version->GibText(false);
    Text const punkt(".");
    bool const viakat = m_strXmlNs == Text(Schemaname::kViakatPraefix);
    if (!viakat || !IstNeueForm(version)) {
        text = replace(text, punkt, Text());
        if (version->GibModellierung() == mod_express) {
            if (text.size() > 4)
                text = text.substr(0, 4);
            // The EXPRESS versions 1.008 to 1.010 carry a release digit in their names.
            if (version->GibHauptversion() == 1) {
                // A text 1.008 has become 1008 by now and ends as 10081; 1.009 ends as 10094 and
                // 1.010 as 10101.
                switch (version->GibUnterversion()) {
                case 8:
                    text += Text("1");
                    break;
                case 9:
                    text += Text("4");
                    break;
                case 10:
                    text += Text("1");
                    break;
                default:
                    break;
                }
            }
        } else if (text.size() > 4 && !viakat) {
            text = text.substr(0, 4);
        }
        return text;
    }
    // 2.017 stays as it is for a namespace and becomes 2017 for a file location.
    return kompakt ? replace(text, punkt, Text()) : text;
}

Text Fachmodell::GibEigenschaft(eModelleigenschaft eigenschaft, Version const* version) const
{
    Text const praefix(Schemaname::kViakatPraefix);
    switch (eigenschaft) {
    case me_xmlnamespaceprefix:
        return m_strXmlNs;
    case me_xmluri:
        return m_strXmlUri;
    case me_xmlmetadataelementname:
        return m_strMetadaten;
    case me_xmlnamespace: {
        if (version == nullptr)
            return MitSchraegstrich(m_strXmlUri);
        Text f = Formatiere(version, false);
        Text u = MitSchraegstrich(m_strXmlUri);
        if (m_strXmlNs != praefix || !IstNeueForm(version)) {
            // Formatiere can return five digits for a version below 2, such as 10081. The
            // namespace takes only 1008, while the two file locations below keep all five.
            if (version->GibHauptversion() < 2 && f.size() == 5)
                f = f.substr(0, 4);
            return u + f + Text(Schemaname::kSchraegstrich) + m_strXmlNs;
        }
        return u + f;
    }
    case me_xmllocalschemalocation: {
        Text f = Formatiere(version, true);
        Text s = Umgebung::GibPfadTrenner();
        Text d = Umgebung::GibXMLSchemaVerzeichnis();
        unsigned int position = 0;
        if (!ends_with(d, s, position))
            d += s;
        // Other prefixes get a directory of their own above the version directory; kViakatPraefix
        // starts directly with the version.
        if (m_strXmlNs != praefix)
            return d + m_strXmlNs + s + f + s + m_strXmlNs + Text(Schemaname::kXsd);
        return d + f + s + m_strXmlNs + Text(Schemaname::kXsd);
    }
    case me_xmlpublicschemalocation: {
        if (version == nullptr)
            return Text();
        Text f = Formatiere(version, true);
        Text u = m_strXmlUri;
        unsigned int position = 0;
        // In the newer form the URI may end in the prefix itself, which does not belong in the
        // file location. The position set by ends_with is where the cut is made.
        if (m_strXmlNs == praefix && IstNeueForm(version) && ends_with(u, praefix, position))
            u = u.substr(0, position);
        // Replaced before kSchema is appended as a directory below, since the replacement would
        // otherwise change that directory too.
        u = replace(MitSchraegstrich(u), Text(Schemaname::kSchema), Text(Schemaname::kWww));
        return MitSchraegstrich(u) + Text(Schemaname::kSchema) + Text(Schemaname::kSchraegstrich) + f +
            Text(Schemaname::kSchraegstrich) + m_strXmlNs + Text(Schemaname::kXsd);
    }
    default:
        return Text("<unbekannt>");
    }
}

void Fachmodell::Finalisiere()
{
    Register& r = GibRegister();
    std::lock_guard<std::mutex> sperre(r.sperre);
    // Models made by name are only in the name registry; numbered ones are freed
    // from the number registry below, whatever names and numbers they carry.
    for (auto& [name, modell] : r.namen) {
        // A model held by both maps must be freed only once, so the ones found here are left to
        // the second loop. The test reads m_nNummer and therefore needs models that are still
        // alive.
        auto nummeriert = r.nummern.find(modell->m_nNummer);
        if (nummeriert == r.nummern.end() || nummeriert->second != modell) {
            modell->Schuetze(false);
            modell->Vernichte();
        }
    }
    r.namen.clear();
    for (auto& [nummer, modell] : r.nummern) {
        modell->Schuetze(false);
        modell->Vernichte();
    }
    r.nummern.clear();
}

// Drops only the numbered models; those made by name stay valid and can still be found. The name
// entries of the numbered ones go first, as they would otherwise point at freed objects.
void Fachmodell::VerwirfNummerierte()
{
    Register& r = GibRegister();
    std::lock_guard<std::mutex> sperre(r.sperre);
    for (auto it = r.namen.begin(); it != r.namen.end();) {
        auto nummeriert = r.nummern.find(it->second->m_nNummer);
        if (nummeriert != r.nummern.end() && nummeriert->second == it->second)
            it = r.namen.erase(it);
        else
            ++it;
    }
    for (auto& [nummer, modell] : r.nummern) {
        modell->Schuetze(false);
        modell->Vernichte();
    }
    r.nummern.clear();
}

} // namespace Verdil

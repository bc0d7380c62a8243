// The namespaces of the document being read: the table of the URIs the
// reader's version defines, the classification of the document's declarations
// for the adapter, and the versions and datasets by namespace prefix.
#include "XMLEingabeKonverter.h"

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Datenbestand.h"
#include "Fachmodell.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Lesermeldungen.h"
#include "schema/Schemanamen.h"

namespace Verdil {

namespace M = Lesermeldung;
namespace N = Adaptername;

namespace {

constexpr int kViakatUnterordner = 20170; // 2.017: the base namespaces move below "/viakat"

} // namespace

// Rebuilds the table from m_Version, so it must run again whenever that version changes and before
// NamespaceLaden, whose exact lookup reads it. emplace keeps an existing entry: if two URIs
// coincide, the one entered first decides the kind.
void XMLEingabeKonverter::NamespaceReinit()
{
    m_mapNamespaceUris.clear();
    bool const uml = m_Version.GibModellierung() == mod_uml;
    Fachmodell const* modell = m_Version.GibFachdatenmodell();
    if (modell != nullptr) {
        Text const u = modell->GibEigenschaft(me_xmlnamespace, &m_Version);
        m_mapNamespaceUris.emplace(u, ns_viakat);
        // Only the kViakat model outside UML does without base and type namespaces and uses kGml.
        // Every other combination gets both and kGml32.
        if (modell->GibName() != Text(Schemaname::kViakat) || uml) {
            // For the kViakat model in UML, version 20170 gives u + kViakatPfad + kBasis, while
            // 20160 gives u + kBasis. Any other model appends directly to u at every version.
            Text const b = modell->GibName() == Text(Schemaname::kViakat) && m_Version.ToInt() >= kViakatUnterordner
                               ? u + Text(N::kViakatPfad)
                               : u;
            m_mapNamespaceUris.emplace(b + Text(N::kBasis), ns_basis);
            m_mapNamespaceUris.emplace(b + Text(N::kTypen), ns_typen);
            m_mapNamespaceUris.emplace(Text(N::kGml32), ns_gml);
        } else {
            m_mapNamespaceUris.emplace(Text(N::kGml), ns_gml);
        }
    } else {
        // Without a model the URI is put together from constants. kViakatPfad is already part of u
        // here, so base and types need no version test.
        Text const u = Text(Schemaname::kViakatUri) + Text("/schema") + Text(N::kViakatPfad);
        m_mapNamespaceUris.emplace(u, ns_viakat);
        if (uml) {
            m_mapNamespaceUris.emplace(u + Text(N::kBasis), ns_basis);
            m_mapNamespaceUris.emplace(u + Text(N::kTypen), ns_typen);
            m_mapNamespaceUris.emplace(Text(N::kGml32), ns_gml);
        } else {
            m_mapNamespaceUris.emplace(Text(N::kGml), ns_gml);
        }
    }
    m_mapNamespaceUris.emplace(Text(N::kWfs), ns_wfs);
    m_mapNamespaceUris.emplace(Text(N::kXlink), ns_xlink);
    m_mapNamespaceUris.emplace(Text(N::kXsi), ns_xsi);
}

// Sorts each declared prefix under a kind of namespace, by exact URI first, then by likeness to
// the document's versions, then by a word in the URI. The adapter then gets one call per kind
// found. Both vectors are used up and come back empty.
void XMLEingabeKonverter::NamespaceLaden(std::vector<std::string>& praefixe, std::vector<std::string>& uris)
{
    std::map<XmlNamespace, Liste<Text>> arten;
    // ns_kein never becomes a key of arten, so without a default declaration no kind is reported
    // as the default.
    XmlNamespace standard = ns_kein;
    // Pairs are taken from the back. With vectors of unequal length the surplus entries at the
    // front are never looked at and are dropped by the clear below.
    while (!praefixe.empty() && !uris.empty()) {
        Text const p(praefixe.back());
        Text const u(uris.back());
        praefixe.pop_back();
        uris.pop_back();
        XmlNamespace art = ns_kein;
        auto const bekannt = m_mapNamespaceUris.find(u);
        if (bekannt != m_mapNamespaceUris.end()) {
            art = bekannt->second;
        } else {
            Text const klein = lower(u);
            bool gefunden = false;
            // The first version in map order that matches decides; later ones are not compared.
            for (auto const& [vp, v] : m_mapVersionen) {
                if (v == nullptr || v->GibFachdatenmodell() == nullptr)
                    continue;
                Text n = lower(v->GibFachdatenmodell()->GibEigenschaft(me_xmlnamespace, v));
                // Containment is enough, not equality: a declared URI that continues the model's
                // URI with a further path still matches, and that rest tells base and types apart.
                if (klein.find(n) != Text::npos) {
                    art = klein.find(N::kBasis) != Text::npos   ? ns_basis
                          : klein.find(N::kTypen) != Text::npos ? ns_typen
                                                                : ns_viakat;
                    gefunden = true;
                    break;
                }
                // A development version stands for its main version, whichever
                // of the two names it.
                for (auto const& pfad : M::kEntwicklungspfade) {
                    if (n.find(pfad[0]) == Text::npos && klein.find(pfad[0]) == Text::npos)
                        continue;
                    // Both sides get the same replacement, so it does not matter which of them
                    // holds pfad[0]. The first pair found in either one settles this version,
                    // match or not; the break then leads on to the next version.
                    Text const haupt = replace(n, Text(pfad[0]), Text(pfad[1]));
                    if (replace(klein, Text(pfad[0]), Text(pfad[1])).find(haupt) != Text::npos) {
                        art = ns_viakat;
                        gefunden = true;
                    }
                    break;
                }
                if (gefunden)
                    break;
            }
            // The order counts: a URI containing both "gml" and "wfs" is taken as ns_gml.
            if (!gefunden) {
                if (klein.find("gml") != Text::npos)
                    art = ns_gml;
                else if (klein.find("wfs") != Text::npos)
                    art = ns_wfs;
                else if (klein.find("xlink") != Text::npos)
                    art = ns_xlink;
                else if (klein.find("xsi") != Text::npos)
                    art = ns_xsi;
            }
        }
        // An unclassified prefix never reaches the adapter. The kIsoMetadaten endings only
        // suppress the warning; the declaration is skipped just the same.
        if (art == ns_kein) {
            bool iso = false;
            for (char const* ende : M::kIsoMetadaten) {
                unsigned int position = 0;
                iso = iso || ends_with(u, Text(ende), position);
            }
            if (!iso)
                Umgebung::Melde(-1,
                                Text(M::kZuordnungVorn) + u + Text(M::kZuordnungMitte) + p + Text(M::kZuordnungHinten),
                                mt_warnung, pt_meldungen);
            continue;
        }
        arten[art].push_back(p);
        if (p.size() == 0)
            standard = art;
    }
    praefixe.clear();
    uris.clear();
    for (auto const& [art, liste] : arten) {
        // Since the pairs came from the back, the front of the list is the prefix that stood last
        // in the vector: for "a", "b" of one kind the list is "b", "a" and erster is "b".
        Text const erster = liste.size() != 0 ? liste.front() : Text();
        // erster lives only for this pass of the loop, so the pointer must not be used beyond it.
        m_pAdapter->NamespaceSetzen(art, art == standard, liste, &erster);
    }
}

Liste<Text> XMLEingabeKonverter::GibNamespaces()
{
    if (m_mapVersionen.empty())
        HeaderLaden(true);
    Liste<Text> namen;
    for (auto const& eintrag : m_mapVersionen)
        namen.push_back(eintrag.first);
    return namen;
}

// Versions are compared by value, so an equal version from elsewhere finds its prefix too. The
// fallback is the model's own prefix, which the document need not declare.
Text XMLEingabeKonverter::GibNamespace(Version const* version)
{
    if (version == nullptr)
        return Text();
    if (m_mapVersionen.empty())
        HeaderLaden(true);
    for (auto const& [praefix, v] : m_mapVersionen)
        if (v != nullptr && *v == *version)
            return praefix;
    Fachmodell const* modell = version->GibFachdatenmodell();
    // A version without model has no prefix word of its own.
    return modell != nullptr ? modell->GibEigenschaft(me_xmlnamespaceprefix, version) : Text();
}

// Lets an equal version under several prefixes count once. With a and b both mapped to equal
// versions, a gives true, while b meets a's entry first and gives false.
bool XMLEingabeKonverter::IstErsterPraefix(Text const& praefix, Version const& version) const
{
    for (auto const& [p, v] : m_mapVersionen) {
        if (p == praefix)
            return true;
        if (v != nullptr && *v == version)
            return false;
    }
    return true;
}

// The pointers still belong to m_mapVersionen, and cleanup destroys them, so callers must neither
// destroy them nor keep them beyond that.
std::vector<Version*> XMLEingabeKonverter::GibVersionen()
{
    if (m_mapVersionen.empty())
        HeaderLaden(true);
    std::vector<Version*> versionen;
    for (auto const& [praefix, version] : m_mapVersionen)
        if (version != nullptr && IstErsterPraefix(praefix, *version))
            versionen.push_back(version);
    return versionen;
}

// A null result means either an unknown prefix or one entered without a version. find is used so
// that asking adds no entry.
Version* XMLEingabeKonverter::GibVersion(Text const& praefix)
{
    if (m_mapVersionen.empty())
        HeaderLaden(true);
    auto const gefunden = m_mapVersionen.find(praefix);
    return gefunden != m_mapVersionen.end() ? gefunden->second : nullptr;
}

Version const* XMLEingabeKonverter::GibMitgliedsversion(Text const& praefix)
{
    // The newer namespaces carry no version number: skipping such a member
    // would lose it.
    if (Version const* eigene = GibVersion(praefix))
        return eigene;
    for (auto const& eintrag : m_mapVersionen)
        if (eintrag.second != nullptr)
            return eintrag.second;
    return nullptr;
}

// Datasets are kept per prefix, not per version: two prefixes of equal versions get one each. With
// erzeugen false this is a pure lookup that does not load the header either.
Datenbestand* XMLEingabeKonverter::GibDatenbestand(Text const& praefix, bool erzeugen)
{
    auto const gefunden = m_mapDatenbestaende.find(praefix);
    if (gefunden != m_mapDatenbestaende.end())
        return gefunden->second;
    if (!erzeugen)
        return nullptr;
    Version* version = GibVersion(praefix);
    // Nothing is stored on failure, so a later call with the same prefix tries again.
    if (version == nullptr)
        return nullptr;
    Datenbestand* bestand = Datenbestand::Erzeuge(version);
    m_mapDatenbestaende[praefix] = bestand;
    return bestand;
}

// True as soon as one of the document's versions fits, with the argument as left operand. For a
// document with versions 1 and 3, argument 2 satisfies both co_kleiner and co_groesser. The header
// is not loaded here: an empty map gives false for every operator.
bool XMLEingabeKonverter::Vergleiche(Version const& version, ComparisonOperator op)
{
    for (auto const& [praefix, r] : m_mapVersionen) {
        if (r == nullptr)
            continue;
        bool erfuellt = false;
        switch (op) {
        case co_kleiner:
            erfuellt = version < *r;
            break;
        case co_kleinergleich:
            erfuellt = version <= *r;
            break;
        case co_gleich:
            erfuellt = version == *r;
            break;
        case co_groesser:
            erfuellt = version > *r;
            break;
        case co_groessergleich:
            erfuellt = version >= *r;
            break;
        default:
            return false;
        }
        if (erfuellt)
            return true;
    }
    return false;
}

} // namespace Verdil

// The adapter's namespaces, prefixes and the names derived from them.

#include "XMLAdapter.h"

#include "AufzaehlungenUmgebung.h"
#include "xml/XercesXML.h"

#include <algorithm>
#include <atomic>
#include <string_view>

namespace Verdil {

namespace {

Text const kDoppelpunkt(":");

bool EndetMit(Text const& text, char const* ende)
{
    std::size_t const n = std::char_traits<char>::length(ende);
    // The length test has to come first; for a text shorter than the ending the subtraction would
    // wrap and point outside the text.
    return text.size() >= n && std::string_view(text.c_str() + text.size() - n, n) == ende;
}

// Blanks (the space character only) from both ends.
Text OhneLeerzeichen(Text const& text)
{
    std::string_view s(text.c_str(), text.size());
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return Text(std::string(s).c_str());
}

} // namespace

// Binds a namespace to its prefixes and rebuilds the names derived from them. A prefix maps to one
// namespace at a time, so one in use elsewhere is taken away from its former holder.
void XMLAdapter::NamespaceSetzen(XmlNamespace ns, bool standard, Liste<Text> const& praefixe,
                                 Text const* name)
{
    if (standard)
        m_eDefaultNamespace = ns;
    // The list is replaced, not extended, and its order matters: PrefixZuNamespace gives out the
    // first entry.
    m_NamespacePrefixe[ns] = praefixe;
    for (Liste<Text>::const_iterator it = praefixe.begin(); it != praefixe.end(); ++it) {
        Text const& p = *it;
        auto gefunden = m_PrefixNamespaces.find(p);
        if (gefunden == m_PrefixNamespaces.end()) {
            m_PrefixNamespaces.emplace(p, ns);
            continue;
        }
        XmlNamespace const q = gefunden->second;
        // A prefix that already points to ns needs no change; the second occurrence of one listed
        // twice ends here as well.
        if (q == ns)
            continue;
        // The prefix moves: the namespace that held it loses it.
        auto alt = m_NamespacePrefixe.find(q);
        if (alt != m_NamespacePrefixe.end()) {
            alt->second.remove(p);
            // A namespace that lost its last prefix is dropped, and with it its role as default.
            // If "a" was the sole prefix of the default namespace q and moves to ns, unprefixed
            // names no longer resolve to q.
            if (alt->second.empty()) {
                m_NamespacePrefixe.erase(alt);
                if (m_eDefaultNamespace == q)
                    m_eDefaultNamespace = ns_kein;
            }
        }
        gefunden->second = ns;
    }
    // A null name keeps the one stored earlier.
    if (name != nullptr)
        NamespaceRepSetzen(ns, name->c_str());
    // This has to follow the update of the maps, because PraefixText reads the new prefixes from
    // them.
    switch (ns) {
    case ns_viakat:
        m_strPrefix0 = PraefixText(ns_viakat);
        BelegeNamen();
        break;
    case ns_basis:
        m_strPrefix1 = PraefixText(ns_basis);
        BelegeNamen();
        break;
    case ns_typen:
        m_strPrefix2 = PraefixText(ns_typen);
        BelegeNamen();
        break;
    case ns_gml:
        LeiteGmlAb();
        break;
    case ns_xlink:
        LeiteXlinkAb();
        break;
    default:
        break;
    }
    NeuerNamensstand();
}

void XMLAdapter::NamespaceSetzen(XmlNamespace ns, bool standard, Liste<Text> const& praefixe,
                                 char const* name)
{
    if (name == nullptr) {
        // The cast picks the Text overload; a bare nullptr would fit both overloads and be
        // ambiguous.
        NamespaceSetzen(ns, standard, praefixe, static_cast<Text const*>(nullptr));
        return;
    }
    Text const t(name);
    NamespaceSetzen(ns, standard, praefixe, &t);
}

void XMLAdapter::NamespaceRepSetzen(XmlNamespace ns, char const* name)
{
    // Null is stored as an empty name, which NameMitPrefix treats like a missing one.
    m_NamespaceNamen[ns] = Text(name != nullptr ? name : "");
    NeuerNamensstand();
}

// Clears the bindings but not what was derived from them: the prefix strings and m_QNamen keep
// their values until InitPrefix or NamespaceSetzen builds them anew. The entries of
// m_UrnNamespaces stay too.
void XMLAdapter::NamespaceReinit()
{
    m_eDefaultNamespace = ns_kein;
    m_NamespacePrefixe.clear();
    m_PrefixNamespaces.clear();
    m_NamespaceNamen.clear();
    NeuerNamensstand();
}

void XMLAdapter::NeuerNamensstand()
{
    // The counter is shared by all adapters, so two of them do not draw the same stamp, even from
    // different threads. A changed m_nNamensstand tells that names may have changed.
    static std::atomic<std::uint64_t> zaehler{0};
    m_nNamensstand = ++zaehler;
}

// The empty prefix stands for the default namespace; an unknown prefix gives ns_kein.
XmlNamespace XMLAdapter::NamespaceZuPrefix(Text const& praefix) const
{
    if (praefix.size() == 0)
        return m_eDefaultNamespace;
    auto gefunden = m_PrefixNamespaces.find(praefix);
    return gefunden != m_PrefixNamespaces.end() ? gefunden->second : ns_kein;
}

Text XMLAdapter::PrefixZuNamespace(XmlNamespace ns) const
{
    // The default namespace is written without a prefix even if it has some. An unknown namespace
    // also gives an empty text, so the result does not tell the two cases apart.
    if (ns == m_eDefaultNamespace)
        return Text();
    auto gefunden = m_NamespacePrefixe.find(ns);
    if (gefunden == m_NamespacePrefixe.end() || gefunden->second.empty())
        return Text();
    return gefunden->second.front();
}

Text XMLAdapter::NameZuNamespace(XmlNamespace ns) const
{
    auto gefunden = m_NamespaceNamen.find(ns);
    return gefunden != m_NamespaceNamen.end() ? gefunden->second : Text();
}

// Puts the stored namespace name, not the prefix, before the name: with "abc" stored, "x" becomes
// "abc:x". A name that already has a colon is returned unchanged.
Text XMLAdapter::NameMitPrefix(XmlNamespace ns, Text const& name) const
{
    if (name.find(":") != Text::npos)
        return name;
    Text const n = NameZuNamespace(ns);
    return n.size() == 0 ? name : n + kDoppelpunkt + name;
}

Text XMLAdapter::PraefixText(XmlNamespace ns) const
{
    Text const p = PrefixZuNamespace(ns);
    // The colon is added just to a prefix that exists, so names in the default namespace do not
    // begin with a stray colon.
    return p.size() == 0 ? p : p + kDoppelpunkt;
}

// Derives everything from the current bindings in one go. The prefix strings come first, since
// BelegeNamen builds on m_strPrefix0; outside mod_uml the other two are left as they are.
void XMLAdapter::InitPrefix()
{
    m_strPrefix0 = PraefixText(ns_viakat);
    if (m_Version.GibModellierung() == mod_uml) {
        m_strPrefix1 = PraefixText(ns_basis);
        m_strPrefix2 = PraefixText(ns_typen);
    }
    BelegeNamen();
    LeiteGmlAb();
    LeiteXlinkAb();
    NeuerNamensstand();
}

void XMLAdapter::BelegeNamen()
{
    m_QNamen[q_Kennung] = m_strPrefix0 + m_str_Kennung;
// Each entry n of the list needs both an index q_n and a text m_str_n, because the macro pastes
// the two names together.
#define VERDIL_XML_QNAME(n) m_QNamen[q_##n] = m_strPrefix0 + m_str_##n;
    VERDIL_XML_QUALIFIZIERTE(VERDIL_XML_QNAME)
#undef VERDIL_XML_QNAME
}

void XMLAdapter::LeiteGmlAb()
{
    // Builds the id and name forms from whatever m_strPrefixGml holds at the moment, so it is
    // called again after that prefix changes.
    auto bilde = [this] {
        m_strGmlIdAttribut = m_strPrefixGml + m_str_id;
        m_stl_GmlId = m_strGmlIdAttribut.c_str();
        m_stlGmlName = std::string(m_strPrefixGml.c_str()) + m_str_name.c_str();
    };
    m_strPrefixGml = PraefixText(ns_gml);
    bilde();
    // "gml32:" is kept as the 3.2 prefix; cutting three characters and adding the colon again
    // gives "gml:" for the older forms. The 3.2 values have to be saved before the second bilde
    // overwrites their source.
    if (EndetMit(m_strPrefixGml, "32:")) {
        // The document bound GML to its 3.2 prefix: the older forms are derived
        // from the same prefix without "32".
        m_strPrefixGml32 = m_strPrefixGml;
        m_strGml32IdAttribut = m_strGmlIdAttribut;
        m_stl_Gml32Id = m_stl_GmlId;
        m_stlGml32Name = m_stlGmlName;
        m_strPrefixGml = m_strPrefixGml.substr(0, m_strPrefixGml.size() - 3) + kDoppelpunkt;
        bilde();
    } else if (EndetMit(m_strPrefixGml, ":")) {
        // The reverse case: "gml:" loses its colon and gets "32:", which gives "gml32:".
        m_strPrefixGml32 = m_strPrefixGml.substr(0, m_strPrefixGml.size() - 1) + Text("32:");
        m_strGml32IdAttribut = m_strPrefixGml32 + Text("id");
        m_stl_Gml32Id = m_strGml32IdAttribut.c_str();
        m_stlGml32Name = std::string(m_strPrefixGml32.c_str()) + "name";
    }
}

void XMLAdapter::LeiteXlinkAb()
{
    m_strPrefixXlink = PraefixText(ns_xlink);
    m_stlXlinkHref = std::string(m_strPrefixXlink.c_str()) + m_str_href.c_str();
    m_xmlXlinkHref = XercesXML::transcodeToXMLCh(m_stlXlinkHref);
}

// Cuts a qualified name: name keeps the part after the last colon, and the part directly before it
// is returned. "a:b:c" returns "b" and leaves "c". Without a colon the result is empty.
Text XMLAdapter::Split(Text& name)
{
    // Once per property of every member: the usual narrow name is cut in place
    // with views, and a name without prefix or blanks is left as it is.
    static Text::eStringType const art = Text().TextTyp();
    if (art == Text::eString && name.TextTyp() == Text::eString) {
        std::string_view const s = *name;
        // A text with an embedded null character takes the slower path, as the copies made here
        // through c_str would end at it.
        if (s.find('\0') == std::string_view::npos) {
            std::size_t const l = s.rfind(':');
            if (l == std::string_view::npos && (s.empty() || (s.front() != ' ' && s.back() != ' ')))
                return Text();
            auto ohneLeer = [](std::string_view v) {
                while (!v.empty() && v.front() == ' ')
                    v.remove_prefix(1);
                while (!v.empty() && v.back() == ' ')
                    v.remove_suffix(1);
                return Text(std::string(v).c_str());
            };
            if (l == std::string_view::npos) {
                name = ohneLeer(s);
                return Text();
            }
            // Everything up to the second-to-last colon goes.
            std::size_t const f = l == 0 ? std::string_view::npos : s.rfind(':', l - 1);
            // A colon at the very start is handled apart, because l - 1 would wrap: ":x" gives an
            // empty prefix and the name "x".
            std::size_t const anfang = f == std::string_view::npos ? 0 : f + 1;
            // The prefix is copied before name is assigned, since s is a view into name and does
            // not outlast the assignment.
            Text praefix = ohneLeer(s.substr(anfang, l - anfang));
            name = ohneLeer(s.substr(l + 1));
            return praefix;
        }
    }
    std::string q(name.c_str(), name.size());
    std::size_t f = q.find(':');
    std::size_t l = q.rfind(':');
    // Everything up to the second-to-last colon goes.
    while (f != std::string::npos && f < l) {
        q = q.substr(f + 1);
        // l is shifted by what was cut off, so it still marks the same last colon: in "a:b:c" it
        // goes from 3 to 1, where f meets it and the loop ends.
        l -= f + 1;
        f = q.find(':');
    }
    Text praefix;
    if (l != std::string::npos) {
        praefix = Text(q.substr(0, l).c_str());
        q = q.substr(l + 1);
    }
    name = OhneLeerzeichen(Text(q.c_str()));
    return OhneLeerzeichen(praefix);
}

void XMLAdapter::UrnNamespaceSetzen(Objektart const* art, Text const& urn)
{
    m_UrnNamespaces[art] = urn;
}

Text XMLAdapter::UrnNamespace(Objektart const* art) const
{
    auto gefunden = m_UrnNamespaces.find(art);
    // The entry under null serves as default for types without one of their own. A type whose own
    // entry is empty does not fall back to it and gets an empty text.
    if (gefunden == m_UrnNamespaces.end())
        gefunden = m_UrnNamespaces.find(nullptr);
    if (gefunden == m_UrnNamespaces.end() || gefunden->second.size() == 0)
        return Text();
    return gefunden->second + kDoppelpunkt;
}

bool XMLAdapter::UrnNamespaceVorhanden(Text const& urn) const
{
    // Compares with the URN as stored, without the colon that UrnNamespace appends.
    return std::any_of(m_UrnNamespaces.begin(), m_UrnNamespaces.end(),
                       [&urn](auto const& eintrag) { return eintrag.second == urn; });
}

} // namespace Verdil

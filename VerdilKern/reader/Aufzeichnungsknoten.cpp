#include "reader/Aufzeichnungsknoten.h"

#include "xml/XercesXML.h"

namespace Verdil::Gml {

using XercesXML::Aufzeichnung;
using Art = Aufzeichnung::Art;

namespace {

// The bytes the DOM gives for one node's string: transcoded as
// transcodeFromXMLCh does, which leaves ASCII as it is.
void Haenge(std::string& ziel, XMLCh const* text)
{
    if (text == nullptr)
        return;
    XMLCh const* ende = text;
    while (*ende != 0 && *ende < 0x80)
        ++ende;
    if (*ende != 0) {
        ziel += XercesXML::transcodeFromXMLCh(text);
        return;
    }
    // The texts of coordinates are long: written in place.
    std::size_t const anfang = ziel.size();
    ziel.resize(anfang + static_cast<std::size_t>(ende - text));
    char* aus = ziel.data() + anfang;
    for (; text != ende; ++text)
        *aus++ = static_cast<char>(*text);
}

std::string Bytes(XMLCh const* text)
{
    std::string s;
    Haenge(s, text);
    return s;
}

// The same for the value of an event, whose length and kind are known.
void HaengeWert(std::string& ziel, Aufzeichnung const& a, std::size_t ereignis)
{
    if (!a.WertIstAscii(ereignis)) {
        Haenge(ziel, a.Wert(ereignis));
        return;
    }
    XMLCh const* text = a.Wert(ereignis);
    std::size_t const laenge = a.Wertlaenge(ereignis);
    std::size_t const anfang = ziel.size();
    ziel.resize(anfang + laenge);
    char* aus = ziel.data() + anfang;
    for (std::size_t i = 0; i < laenge; ++i)
        aus[i] = static_cast<char>(text[i]);
}

std::string WertBytes(Aufzeichnung const& a, std::size_t ereignis)
{
    std::string s;
    if (ereignis != Aufzeichnung::npos)
        HaengeWert(s, a, ereignis);
    return s;
}

// The part after the colon.
XMLCh const* Lokal(XMLCh const* qname)
{
    XMLCh const* lokal = qname;
    for (XMLCh const* z = qname; *z != 0; ++z)
        if (*z == u':')
            lokal = z + 1;
    return lokal;
}

// A name asked for, compared as Xerces-C compares the widened name; the
// readers ask for ASCII names only, others go the DOM's way.
bool Gleich(XMLCh const* text, std::string const& name)
{
    std::size_t i = 0;
    for (; i < name.size(); ++i) {
        auto const b = static_cast<unsigned char>(name[i]);
        if (b >= 0x80)
            throw Umweg{};
        if (text[i] != b)
            return false;
    }
    return text[i] == 0;
}

// The same for a namespace URI, null standing for none.
bool GleicheUri(XMLCh const* uri, std::string const& name)
{
    return uri == nullptr ? name.empty() : Gleich(uri, name);
}

// The ASCII characters of names: 1 those that may begin one, 2 the others.
struct Namenstafel {
    unsigned char art[128] = {};
    constexpr Namenstafel()
    {
        for (int c = 0; c < 128; ++c) {
            bool const buchstabe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
            bool const sonst = (c >= '0' && c <= '9') || c == '.' || c == '-';
            art[c] = buchstabe ? 1 : sonst ? 2 : 0;
        }
    }
};
constexpr Namenstafel kNamen;

bool Namensanfang(XMLCh c)
{
    return c < 128 && kNamen.art[c] == 1;
}

bool Namenszeichen(XMLCh c)
{
    return c < 128 && kNamen.art[c] != 0;
}

bool Gleich(XMLCh const* a, std::size_t laenge, char const* b)
{
    std::size_t i = 0;
    for (; i < laenge && b[i] != 0; ++i)
        if (a[i] != static_cast<unsigned char>(b[i]))
            return false;
    return i == laenge && b[i] == 0;
}

constexpr char kXmlnsUri[] = "http://www.w3.org/2000/xmlns/";

bool IstXmlnsUri(XMLCh const* uri)
{
    std::size_t i = 0;
    for (; kXmlnsUri[i] != 0; ++i)
        if (uri[i] != static_cast<unsigned char>(kXmlnsUri[i]))
            return false;
    return uri[i] == 0;
}

// A qualified name and namespace URI the DOM's createElementNS or
// createAttributeNS takes for certain; xmlnsUri tells whether uri is the
// namespace of namespace declarations.
bool Baubar(XMLCh const* qname, XMLCh const* uri, bool xmlnsUri, bool attribut)
{
    if (qname == nullptr || !Namensanfang(qname[0]))
        return false;
    std::size_t doppelpunkt = 0, i = 1;
    for (; qname[i] != 0; ++i) {
        if (qname[i] == u':') {
            if (doppelpunkt != 0 || !Namensanfang(qname[i + 1]))
                return false;
            doppelpunkt = i;
            ++i;
        } else if (!Namenszeichen(qname[i])) {
            return false;
        }
    }
    bool const ohneUri = uri == nullptr || *uri == 0;
    if (!ohneUri && xmlnsUri)
        return false;
    if (doppelpunkt == 0)
        return !(attribut && Gleich(qname, i, "xmlns"));
    return !ohneUri && !Gleich(qname, doppelpunkt, "xml") && !Gleich(qname, doppelpunkt, "xmlns");
}

} // namespace

Aufzeichnungsknoten Aufzeichnungsknoten::getFirstElementChild() const
{
    return Bei(m_pAufzeichnung->ErstesKind(m_nElement));
}

Aufzeichnungsknoten Aufzeichnungsknoten::getNextElementSibling() const
{
    if (m_nElement == m_nWurzel)
        return Aufzeichnungsknoten();
    return Bei(m_pAufzeichnung->NaechstesGeschwister(m_nElement));
}

Aufzeichnungsknoten Aufzeichnungsknoten::getParentNode() const
{
    // The nearest element before it whose content holds it.
    for (std::size_t i = m_nElement; i > m_nWurzel;) {
        --i;
        if (m_pAufzeichnung->GibArt(i) == Art::Element && m_pAufzeichnung->Hinter(i) > m_nElement)
            return Bei(i);
    }
    return Aufzeichnungsknoten();
}

std::string Aufzeichnungsknoten::getNodeName() const
{
    return Bytes(Lokal(m_pAufzeichnung->QName(m_nElement)));
}

std::string Aufzeichnungsknoten::getNamespaceUri() const
{
    return Bytes(m_pAufzeichnung->Uri(m_nElement));
}

bool Aufzeichnungsknoten::HatNamen(std::string const& lokal) const
{
    XMLCh const* name = Lokal(m_pAufzeichnung->QName(m_nElement));
    // While the name is ASCII, its bytes are its units: the first that
    // differs decides. A unit beyond ASCII is compared as transcoded.
    std::size_t i = 0;
    for (; i < lokal.size(); ++i) {
        if (name[i] >= 0x80)
            return getNodeName() == lokal;
        if (name[i] != static_cast<unsigned char>(lokal[i]))
            return false;
    }
    if (name[i] >= 0x80)
        return getNodeName() == lokal;
    return name[i] == 0;
}

std::string Aufzeichnungsknoten::getAttributeByName(std::string const& name, std::string const& namespaceUri) const
{
    Aufzeichnung const& a = *m_pAufzeichnung;
    std::size_t const n = a.Ereignisanzahl();
    std::size_t wert = Aufzeichnung::npos;
    if (namespaceUri.empty()) {
        // By qualified name: a name given twice keeps its last value, as the
        // factory replaces the attribute.
        for (std::size_t i = m_nElement + 1; i < n && a.GibArt(i) == Art::Attribut; ++i)
            if (Gleich(a.QName(i), name))
                wert = i;
        return WertBytes(a, wert);
    }
    // By namespace and local name: which of two the DOM's map finds depends on
    // its order.
    bool gefunden = false;
    for (std::size_t i = m_nElement + 1; i < n && a.GibArt(i) == Art::Attribut; ++i) {
        if (!GleicheUri(a.Uri(i), namespaceUri) || !Gleich(Lokal(a.QName(i)), name))
            continue;
        if (gefunden)
            throw Umweg{};
        gefunden = true;
        wert = i;
    }
    return WertBytes(a, wert);
}

unsigned Aufzeichnungsknoten::getAttributeCount() const
{
    return static_cast<unsigned>(m_pAufzeichnung->Attributanzahl(m_nElement));
}

std::string Aufzeichnungsknoten::getContentText() const
{
    // Each text is a node of its own, transcoded by itself.
    Aufzeichnung const& a = *m_pAufzeichnung;
    std::string text;
    for (std::size_t i = m_nElement + 1, ende = a.Hinter(m_nElement) - 1; i < ende; ++i) {
        Art const art = a.GibArt(i);
        if (art == Art::Element)
            i = a.Hinter(i) - 1;
        else if (art == Art::Text)
            HaengeWert(text, a, i);
    }
    return text;
}

bool Aufzeichnungsknoten::AsciiInhalt(std::u16string_view& text, std::u16string& puffer) const
{
    Aufzeichnung const& a = *m_pAufzeichnung;
    std::size_t texte = 0;
    for (std::size_t i = m_nElement + 1, ende = a.Hinter(m_nElement) - 1; i < ende; ++i) {
        Art const art = a.GibArt(i);
        if (art == Art::Element) {
            i = a.Hinter(i) - 1;
            continue;
        }
        if (art != Art::Text)
            continue;
        if (!a.WertIstAscii(i))
            return false;
        std::u16string_view const teil(a.Wert(i), a.Wertlaenge(i));
        if (++texte == 1) {
            text = teil;
            continue;
        }
        if (texte == 2)
            puffer.assign(text);
        puffer.append(teil);
        text = puffer;
    }
    if (texte == 0)
        text = std::u16string_view();
    return true;
}

bool AlsDomBaubar(Aufzeichnung const& aufzeichnung, std::size_t element)
{
    // A recording shares the strings of the URIs it names again: each is
    // looked at once.
    XMLCh const* letzteUri = nullptr;
    bool letzteXmlns = false;
    for (std::size_t i = element, ende = aufzeichnung.Hinter(element); i < ende; ++i) {
        Art const art = aufzeichnung.GibArt(i);
        if (art != Art::Element && art != Art::Attribut)
            continue;
        // Noted while it was recorded, where the names were checked.
        Aufzeichnung::Domname const domname = aufzeichnung.GibDomname(i);
        if (domname == Aufzeichnung::Domname::baubar)
            continue;
        if (domname == Aufzeichnung::Domname::fraglich)
            return false;
        XMLCh const* const uri = aufzeichnung.Uri(i);
        if (uri != nullptr && uri != letzteUri) {
            letzteUri = uri;
            letzteXmlns = IstXmlnsUri(uri);
        }
        if (!Baubar(aufzeichnung.QName(i), uri, uri != nullptr && letzteXmlns, art == Art::Attribut))
            return false;
    }
    return true;
}

} // namespace Verdil::Gml

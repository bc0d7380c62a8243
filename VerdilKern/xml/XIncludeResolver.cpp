#include "xml/XIncludeResolver.h"

#include "Zeichenketten.h"
#include "xml/DOMNode.h"
#include "xml/EntityResolver.h"
#include "xml/Exception.h"
#include "xml/Parser.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <fstream>
#include <iterator>
#include <memory>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

using Knoten = XERCES_CPP_NAMESPACE::DOMNode;

constexpr XMLCh kNamensraum[] = u"http://www.w3.org/2001/XInclude";

bool IstXi(Knoten const* k, XMLCh const* name)
{
    return k->getNodeType() == Knoten::ELEMENT_NODE && XMLString::equals(k->getNamespaceURI(), kNamensraum) &&
           XMLString::equals(k->getLocalName(), name);
}

std::string Text(std::u16string const& s)
{
    return transcodeFromXMLCh(s.c_str());
}

// A resource that cannot be included: the fallback may stand in for it.
struct Ressourcenfehler {
    std::string text;
};

std::u16string Attribut(DOMElement const* e, XMLCh const* name)
{
    XMLCh const* wert = e->getAttribute(name);
    return wert != nullptr ? wert : u"";
}

// The text of a file in its encoding, through Xerces-C's transcoders.
std::u16string LiesText(std::u16string const& ort, std::u16string const& kodierung)
{
    std::ifstream datei(Verdil::basic_to_platform_encoding(Text(ort), false), std::ios::binary);
    if (!datei)
        throw Ressourcenfehler{Texte::kXIncludeUnreadable + Text(ort)};
    std::string const bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    XMLTransService::Codes ergebnis;
    std::unique_ptr<XMLTranscoder> umsetzer(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        kodierung.empty() ? u"UTF-8" : kodierung.c_str(), ergebnis, 16 * 1024, XMLPlatformUtils::fgMemoryManager));
    if (ergebnis != XMLTransService::Ok || umsetzer == nullptr)
        throw Ressourcenfehler{Texte::kXIncludeEncoding + Text(kodierung)};
    std::u16string text;
    std::vector<XMLCh> zeichen(16 * 1024);
    std::vector<unsigned char> groessen(zeichen.size());
    auto const* quelle = reinterpret_cast<XMLByte const*>(bytes.data());
    XMLSize_t rest = bytes.size();
    while (rest > 0) {
        XMLSize_t gegessen = 0;
        XMLSize_t const n =
            umsetzer->transcodeFrom(quelle, rest, zeichen.data(), zeichen.size(), gegessen, groessen.data());
        if (gegessen == 0)
            break;   // a cut sequence at the end
        text.append(zeichen.data(), n);
        quelle += gegessen;
        rest -= gegessen;
    }
    return text;
}

} // namespace

XIncludeResolver::XIncludeResolver(XMLSize_t entityExpansionLimit) : m_nGrenze(entityExpansionLimit) {}

void XIncludeResolver::resolve(Knoten* document)
{
    if (document == nullptr)
        return;
    DOMDocument const* dokument = document->getNodeType() == Knoten::DOCUMENT_NODE
                                      ? static_cast<DOMDocument const*>(document)
                                      : document->getOwnerDocument();
    m_vVerlauf.assign(1, EntityResolver::expandLocation(dokument->getDocumentURI(), nullptr));
    Durchlaufe(document, 0);
}

void XIncludeResolver::Durchlaufe(Knoten* knoten, int tiefe)
{
    for (Knoten* kind = knoten->getFirstChild(); kind != nullptr;) {
        // Taken first: an include is replaced by nodes that are already resolved.
        Knoten* const naechstes = kind->getNextSibling();
        if (IstXi(kind, u"include"))
            Ersetze(static_cast<DOMElement*>(kind), tiefe);
        else if (kind->getNodeType() == Knoten::ELEMENT_NODE)
            Durchlaufe(kind, tiefe);
        kind = naechstes;
    }
}

void XIncludeResolver::Ersetze(DOMElement* include, int tiefe)
{
    Knoten* const eltern = include->getParentNode();
    DOMDocument* const dokument = include->getOwnerDocument();
    std::u16string const href = Attribut(include, u"href");
    std::u16string art = Attribut(include, u"parse");
    if (art.empty())
        art = u"xml";
    if (href.empty())
        throw ParsingError(Texte::kXIncludeNoHref);
    if (art != u"xml" && art != u"text")
        throw ParsingError(Texte::kXIncludeParse + Text(art));
    std::u16string const ort = EntityResolver::expandLocation(href.c_str(), include->getBaseURI());
    try {
        if (!Attribut(include, u"xpointer").empty())
            throw Ressourcenfehler{Texte::kXIncludeXPointer + Text(href)};
        if (ort.empty() || ort[0] != u'/')
            throw Ressourcenfehler{Texte::kXIncludeLocal + Text(ort)};
        if (art == u"text") {
            std::u16string const text = LiesText(ort, Attribut(include, u"encoding"));
            eltern->insertBefore(dokument->createTextNode(text.c_str()), include);
        } else {
            for (std::u16string const& vorher : m_vVerlauf)
                if (vorher == ort)
                    throw ParsingError(Texte::kXIncludeLoop + Text(ort));
            if (tiefe >= kMaxDepth)
                throw ParsingError(Texte::kXIncludeDepth + Text(ort));
            Parser parser(true, false);
            parser.setEntityExpansionLimit(static_cast<unsigned>(m_nGrenze));
            DOMNode teil;
            try {
                teil = parser.parse(Text(ort));
            } catch (ParsingError const& e) {
                throw Ressourcenfehler{Texte::kXIncludeUnreadable + Text(ort) + "\n" + e.getMessage()};
            }
            m_vVerlauf.push_back(ort);
            Durchlaufe(teil.getXercesNode(), tiefe + 1);
            m_vVerlauf.pop_back();
            DOMElement const* wurzel = static_cast<DOMDocument*>(teil.getXercesNode())->getDocumentElement();
            if (wurzel != nullptr)
                eltern->insertBefore(dokument->importNode(wurzel, true), include);
        }
    } catch (Ressourcenfehler const& fehler) {
        Knoten* ersatz = nullptr;
        for (Knoten* k = include->getFirstChild(); k != nullptr && ersatz == nullptr; k = k->getNextSibling())
            if (IstXi(k, u"fallback"))
                ersatz = k;
        if (ersatz == nullptr)
            throw ParsingError(fehler.text);
        Durchlaufe(ersatz, tiefe);
        while (Knoten* k = ersatz->getFirstChild())
            eltern->insertBefore(ersatz->removeChild(k), include);
    }
    eltern->removeChild(include)->release();
}

} // namespace XercesXML

/*
 * Walks a DOM tree in place and swaps each include element it meets for parsed XML, decoded text
 * or the content of its fallback. resolve starts the walk, Durchlaufe finds the includes, and
 * Ersetze handles one of them, calling Durchlaufe again on a parsed part or a chosen fallback. Two
 * kinds of error steer the flow: a Ressourcenfehler is caught in Ersetze and leads to the
 * fallback, while a ParsingError ends the whole resolution. The nested walks share the chain of
 * including locations and a byte budget that shrinks with every part read.
 */
#include "xml/XIncludeResolver.h"

#include "Zeichenketten.h"
#include "platform/RegulaereDatei.h"
#include "xml/DOMNode.h"
#include "xml/EntityResolver.h"
#include "xml/Exception.h"
#include "xml/Parser.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <zlib.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

using Knoten = XERCES_CPP_NAMESPACE::DOMNode;

constexpr XMLCh kNamensraum[] = u"http://www.w3.org/2001/XInclude";

// Compares namespace and local name, so the prefix the document chose does not matter. Callers
// rely on the node type test here when they cast the node to DOMElement.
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
    // Becomes the message of the ParsingError when the include has no fallback.
    std::string text;
};

// A missing attribute and an empty one both give an empty string. The result is a copy, so it
// stays valid after the element is released.
std::u16string Attribut(DOMElement const* e, XMLCh const* name)
{
    XMLCh const* wert = e->getAttribute(name);
    return wert != nullptr ? wert : u"";
}

// Characters of bytes in an encoding, through Xerces-C's transcoders.
std::u16string Dekodiere(std::string const& bytes, std::u16string const& kodierung)
{
    XMLTransService::Codes ergebnis;
    std::unique_ptr<XMLTranscoder> umsetzer(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        kodierung.empty() ? u"UTF-8" : kodierung.c_str(), ergebnis, 16 * 1024,
        XMLPlatformUtils::fgMemoryManager));
    if (ergebnis != XMLTransService::Ok || umsetzer == nullptr)
        throw Ressourcenfehler{Texte::kXIncludeEncoding + Text(kodierung)};
    std::u16string text;
    std::vector<XMLCh> zeichen(16 * 1024);
    // The transcoder demands this array for the byte count of each character; the counts are not
    // used here.
    std::vector<unsigned char> groessen(zeichen.size());
    auto const* quelle = reinterpret_cast<XMLByte const*>(bytes.data());
    XMLSize_t rest = bytes.size();
    while (rest > 0) {
        XMLSize_t gegessen = 0;
        XMLSize_t const n =
            umsetzer->transcodeFrom(quelle, rest, zeichen.data(), zeichen.size(), gegessen, groessen.data());
        // Without this exit a sequence that can never be completed would keep the loop running;
        // the bytes left over are dropped.
        if (gegessen == 0)
            break; // a cut sequence at the end
        text.append(zeichen.data(), n);
        quelle += gegessen;
        rest -= gegessen;
    }
    return text;
}

// Closes what the reading of a part opened, whichever way it ends.
struct Deskriptor {
    int fd;
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
struct GzDatei {
    gzFile datei;
    ~GzDatei()
    {
        if (datei != nullptr)
            gzclose(datei);
    }
};

} // namespace

XIncludeResolver::XIncludeResolver(XMLSize_t entityExpansionLimit, std::uint64_t sizeLimit)
    : m_nGrenze(entityExpansionLimit), m_nRest(sizeLimit)
{
}

std::string XIncludeResolver::Lies(std::u16string const& ort, bool entpacken)
{
    std::string const name = Verdil::basic_to_platform_encoding(Text(ort), false);
    std::uint64_t groesse = 0;
    Deskriptor d{Verdil::Plattform::OeffneRegulaereDatei(name.c_str(), &groesse)};
    if (d.fd < 0) {
        // errno is read before Text and the building of the message can change it.
        char const* grund = errno == EINVAL ? Texte::kXIncludeNotRegular : Texte::kXIncludeUnreadable;
        throw Ressourcenfehler{grund + Text(ort)};
    }
    if (groesse > m_nRest)
        throw Ressourcenfehler{Texte::kXIncludeTooLarge + Text(ort)};
    // The file may grow while it is read, and decompressed data is larger than
    // the file: the bound holds for what is read, not for what the size said.
    std::string bytes;
    std::vector<char> puffer(64 * 1024);
    GzDatei gz{nullptr};
    if (entpacken) {
        gz.datei = gzdopen(d.fd, "rb");
        if (gz.datei == nullptr)
            throw Ressourcenfehler{Texte::kXIncludeUnreadable + Text(ort)};
        // Must follow the successful gzdopen: before that the descriptor is still ours to close,
        // afterwards closing it here too would close it twice.
        d.fd = -1; // closed with the gzip handle
    }
    for (;;) {
        // gzread hands over data that is not gzip unchanged, so plain XML files take this path as
        // well.
        long const n = entpacken ? gzread(gz.datei, puffer.data(), unsigned(puffer.size()))
                                 : long(::read(d.fd, puffer.data(), puffer.size()));
        if (n < 0 && !entpacken && errno == EINTR)
            continue;
        if (n < 0)
            throw Ressourcenfehler{Texte::kXIncludeUnreadable + Text(ort)};
        if (n == 0)
            break;
        // bytes never exceeds m_nRest, so the subtraction cannot wrap. With 100 bytes left and 90
        // held, a block of 20 is refused because only 10 still fit.
        if (std::uint64_t(n) > m_nRest - bytes.size())
            throw Ressourcenfehler{Texte::kXIncludeTooLarge + Text(ort)};
        bytes.append(puffer.data(), std::size_t(n));
    }
    if (entpacken) {
        int fehler = Z_OK;
        // A gzip stream cut short can end with a plain 0 from gzread; the error shows only here.
        gzerror(gz.datei, &fehler);
        if (fehler != Z_OK)
            throw Ressourcenfehler{Texte::kXIncludeUnreadable + Text(ort)};
    }
    // Charged once the part is read completely, and again for each further inclusion of the same
    // file.
    m_nRest -= bytes.size();
    return bytes;
}

void XIncludeResolver::resolve(Knoten* document)
{
    if (document == nullptr)
        return;
    // A document node has no owner document, so it has to be told apart from other nodes.
    DOMDocument const* dokument = document->getNodeType() == Knoten::DOCUMENT_NODE
        ? static_cast<DOMDocument const*>(document)
        : document->getOwnerDocument();
    // The chain starts with the document itself, so that including itself counts as a loop.
    // Setting it afresh also clears entries left behind when an earlier resolution threw.
    m_vVerlauf.assign(1, EntityResolver::expandLocation(dokument->getDocumentURI(), nullptr));
    Durchlaufe(document, 0);
}

void XIncludeResolver::Durchlaufe(Knoten* knoten, int tiefe)
{
    // Without recursion: a deeply nested document must not exhaust the stack.
    // Only include elements leave the tree, so the elements descended into stay.
    Knoten* eltern = knoten;
    Knoten* kind = knoten->getFirstChild();
    for (;;) {
        if (kind == nullptr) {
            // The walk ends below its start node and never reaches that node's siblings, which
            // matters when only a fallback is walked.
            if (eltern == knoten)
                return;
            kind = eltern->getNextSibling();
            eltern = eltern->getParentNode();
            continue;
        }
        // Taken first: an include is replaced by nodes that are already resolved.
        Knoten* const naechstes = kind->getNextSibling();
        // The children of an include are not descended into here; a fallback is resolved only if
        // Ersetze needs it.
        if (IstXi(kind, u"include")) {
            Ersetze(static_cast<DOMElement*>(kind), tiefe);
            kind = naechstes;
        } else if (kind->getNodeType() == Knoten::ELEMENT_NODE) {
            eltern = kind;
            kind = kind->getFirstChild();
        } else {
            kind = naechstes;
        }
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
    // Thrown outside the try block, so a fallback does not help against a missing href or an
    // unknown parse value.
    if (href.empty())
        throw ParsingError(Texte::kXIncludeNoHref);
    if (art != u"xml" && art != u"text")
        throw ParsingError(Texte::kXIncludeParse + Text(art));
    // Relative to the base URI at the include, so an href inside an included part counts from that
    // part.
    std::u16string const ort = EntityResolver::expandLocation(href.c_str(), include->getBaseURI());
    // What takes the include's place, in order. It goes in after the include has
    // left: an include that is the document element gives way to another one.
    std::vector<Knoten*> neu;
    try {
        if (!Attribut(include, u"xpointer").empty())
            throw Ressourcenfehler{Texte::kXIncludeXPointer + Text(href)};
        if (ort.empty() || ort[0] != u'/')
            throw Ressourcenfehler{Texte::kXIncludeLocal + Text(ort)};
        if (art == u"text") {
            std::u16string const text = Dekodiere(Lies(ort, false), Attribut(include, u"encoding"));
            neu.push_back(dokument->createTextNode(text.c_str()));
        } else {
            // Only the chain of including documents is compared: two includes of one file side by
            // side are fine. Text parts skip this test, as their content is never searched for
            // includes.
            for (std::u16string const& vorher : m_vVerlauf)
                if (vorher == ort)
                    throw ParsingError(Texte::kXIncludeLoop + Text(ort));
            // Includes in the outermost document have tiefe 0, so 16 XML parts may nest (tiefe 0
            // to 15) and an XML include at tiefe 16 fails.
            if (tiefe >= kMaxDepth)
                throw ParsingError(Texte::kXIncludeDepth + Text(ort));
            std::string const bytes = Lies(ort, true);
            Parser parser(true, false);
            parser.setEntityExpansionLimit(static_cast<unsigned>(m_nGrenze));
            DOMNode teil;
            try {
                teil = parser.parseString(bytes, Text(ort));
            } catch (ParsingError const& e) {
                throw Ressourcenfehler{Texte::kXIncludeUnreadable + Text(ort) + "\n" + e.getMessage()};
            }
            m_vVerlauf.push_back(ort);
            // An inclusion failing inside the part without a fallback of its own arrives as a
            // ParsingError, so the fallback of the outer include does not stand in for it.
            Durchlaufe(teil.getXercesNode(), tiefe + 1);
            m_vVerlauf.pop_back();
            // Fetched after the walk, since a root that was itself an include has been released by
            // then.
            DOMElement const* wurzel = static_cast<DOMDocument*>(teil.getXercesNode())->getDocumentElement();
            // Copied by recursion, as the whole document is written afterwards.
            if (isNestedDeeperThan(wurzel, kMaxNodeDepth))
                throw ParsingError(Texte::kTooDeep + std::to_string(kMaxNodeDepth) + Texte::kLevels);
            if (wurzel != nullptr)
                neu.push_back(dokument->importNode(wurzel, true));
        }
    } catch (Ressourcenfehler const& fehler) {
        Knoten* ersatz = nullptr;
        for (Knoten* k = include->getFirstChild(); k != nullptr && ersatz == nullptr; k = k->getNextSibling())
            if (IstXi(k, u"fallback"))
                ersatz = k;
        if (ersatz == nullptr)
            throw ParsingError(fehler.text);
        // Resolved while the children still hang under the fallback, and at the same tiefe,
        // because they belong to the including document.
        Durchlaufe(ersatz, tiefe);
        // Detached so that releasing the include does not free them with it.
        while (Knoten* k = ersatz->getFirstChild())
            neu.push_back(ersatz->removeChild(k));
    }
    // Taken before the include leaves the tree. Inserting each node before this one keeps their
    // order: a, include, b with x and y becomes a, x, y, b. When it is null, the nodes are
    // appended.
    Knoten* const danach = include->getNextSibling();
    eltern->removeChild(include);
    include->release();
    for (Knoten* k : neu)
        eltern->insertBefore(k, danach);
}

} // namespace XercesXML

/*
 * Counted handles on the nodes of a Xerces-C DOM tree: a handle pairs a raw node with the
 * DocumentHolder that keeps the tree alive, and navigation hands the same holder on to the handles
 * it returns. Methods either demand a node through PruefeKnoten, which throws NullPointer, or
 * answer an empty handle with false, zero or an empty result. Strings cross between the kernel's
 * 8-bit form and UTF-16 on the way in and out, and DOM exceptions caught here become ParsingError
 * or NavigationError. Both output methods end in Schreibe, which checks the depth of the tree
 * before the Xerces serializer sees it.
 */
#include "xml/DOMNode.h"

#include "Zeichenketten.h"
#include "xml/DocumentHolder.h"
#include "xml/Exception.h"
#include "xml/FormatTargetHolder.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <algorithm>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iterator>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

using Knoten = XERCES_CPP_NAMESPACE::DOMNode;

constexpr XMLCh kXmlns[] = u"xmlns";
// Must stay the length of kXmlns: DeklarierterPraefix uses it as the index of the first character
// after that word.
constexpr XMLSize_t kXmlnsLaenge = 5;

[[noreturn]] void WirfNullzeiger()
{
    throw NullPointer(Texte::kNullPointer);
}

// Puts the message together as prefix, quoted operation, error code and line end; the code is the
// bare DOMException number, such as 8 for a node not found.
std::string DomText(char const* praefix, char const* operation, DOMException const& e)
{
    return std::string(praefix) + "\"" + operation + "\": " + Texte::kErrorCode + std::to_string(e.code) +
        "\n";
}

// "getFirstChild" and its kin: ParsingError.
[[noreturn]] void WirfDomFehler(char const* operation, DOMException const& e)
{
    // Being noreturn matters to the callers: a method with a result may end in a catch block that
    // calls this, with no return after it.
    throw ParsingError(DomText(Texte::kDomError, operation, e));
}

// "getNodeName" and its kin: NavigationError.
[[noreturn]] void WirfNavigationsfehler(char const* operation, DOMException const& e)
{
    throw NavigationError(DomText(Texte::kDomErrorAt, operation, e));
}

// A name handed in, as Xerces-C reads it. ASCII is the same in both output
// encodings, and attribute names are short: those are widened on the stack,
// since the readers ask for attributes by the hundred thousand; others go
// through the transcoder.
class Xercesname {
public:
    // Tries the buffer first and leaves m_pText on whichever storage holds the finished name. The
    // object must outlive the use of c_str().
    explicit Xercesname(std::string const& name)
    {
        // Strictly less, so that the terminating zero fits: 47 characters is the longest name that
        // stays in the 48 units of the buffer.
        if (name.size() < std::size(m_Puffer)) {
            std::size_t i = 0;
            for (; i < name.size(); ++i) {
                auto const b = static_cast<unsigned char>(name[i]);
                if (b >= 0x80)
                    break;
                m_Puffer[i] = char16_t(b);
            }
            // True when the loop ran to the end. A break at a non-ASCII byte leaves i short of it,
            // and the whole name is then converted anew below, whatever the buffer already holds.
            if (i == name.size()) {
                m_Puffer[i] = 0;
                m_pText = m_Puffer;
                return;
            }
        }
        m_strLang = transcodeToXMLCh(name);
        m_pText = m_strLang.c_str();
    }
    // Not copyable, because m_pText may point into the object's own buffer; a copied pointer would
    // still refer to the buffer of the source.
    Xercesname(Xercesname const&) = delete;
    Xercesname& operator=(Xercesname const&) = delete;
    XMLCh const* c_str() const { return m_pText; }

private:
    XMLCh m_Puffer[48];
    std::u16string m_strLang;
    XMLCh const* m_pText;
};

// The name the search and getNodeName compare: an element's local name.
XMLCh const* Vergleichsname(Knoten const* k)
{
    // For an element p:a this gives a, so the prefix plays no part in a search; other nodes answer
    // with their DOM name, such as #text for a text.
    return k->getNodeType() == Knoten::ELEMENT_NODE ? k->getLocalName() : k->getNodeName();
}

// The prefix a namespace declaration declares: "" for "xmlns", the rest of
// "xmlns:p"; null for every other attribute name.
XMLCh const* DeklarierterPraefix(XMLCh const* name)
{
    // The result points into name and lives no longer than it. A matching start is not enough: the
    // next character decides, so xmlns:p gives p, while xmlnsp gives null.
    if (name == nullptr || !XMLString::startsWith(name, kXmlns))
        return nullptr;
    if (name[kXmlnsLaenge] == 0)
        return name + kXmlnsLaenge;
    return name[kXmlnsLaenge] == u':' ? name + kXmlnsLaenge + 1 : nullptr;
}

// Bytes of the serializer into a file opened by the kernel's byte name.
class Dateiziel : public XMLFormatTarget {
public:
    // Opening with "wb" empties an existing file at once, before the serializer has produced
    // anything. When opening fails the constructor throws, and no destructor runs.
    explicit Dateiziel(std::string const& datei) : m_strDatei(datei)
    {
        m_pDatei = std::fopen(Verdil::basic_to_platform_encoding(datei, false).c_str(), "wb");
        if (m_pDatei == nullptr)
            throw ParsingError(std::string(Texte::kFileNotWritable) + datei + "\": " + std::strerror(errno) +
                               "\n");
    }
    ~Dateiziel() override
    {
        // Still open here when the serializer threw before Schliesse was reached; the file is then
        // closed without a further report.
        if (m_pDatei != nullptr)
            std::fclose(m_pDatei);
    }

    void writeChars(XMLByte const* const bytes, XMLSize_t const anzahl, XMLFormatter* const) override
    {
        // A short write is only noted, so that no exception of the kernel passes through the
        // serializer; Schliesse turns the note into an error.
        if (std::fwrite(bytes, 1, anzahl, m_pDatei) != anzahl)
            m_bFehler = true;
    }
    void flush() override { std::fflush(m_pDatei); }

    // Closes the file; ParsingError when anything was not written.
    void Schliesse()
    {
        // fclose stands first in the condition so that it runs even when a write has already
        // failed. It also flushes the last buffered bytes, so its result counts as a write result.
        bool const fehler = std::fclose(m_pDatei) != 0 || m_bFehler;
        // Cleared before the throw: the destructor runs afterwards and would otherwise close the
        // same file twice.
        m_pDatei = nullptr;
        if (fehler)
            throw ParsingError(std::string(Texte::kFileWriteError) + m_strDatei + "\"\n");
    }

private:
    std::string m_strDatei;
    std::FILE* m_pDatei;
    bool m_bFehler = false;
};

// Keeps the serializer's first complaint.
class Serialisierfehler : public DOMErrorHandler {
public:
    bool handleError(DOMError const& fehler) override
    {
        // Later messages are often consequences of the first, which Schreibe puts into its
        // ParsingError.
        if (m_strText.empty())
            m_strText = transcodeFromXMLCh(fehler.getMessage());
        // True tells the serializer to go on: a warning does not stop the output, an error or a
        // fatal error does.
        return fehler.getSeverity() == DOMError::DOM_SEVERITY_WARNING;
    }
    std::string m_strText;
};

// Xerces DOM objects are given back by release(), not by delete; this does so when the scope is
// left, by an exception as well.
template <class T>
struct Freigabe {
    T* p;
    ~Freigabe()
    {
        if (p != nullptr)
            p->release();
    }
};

} // namespace

// Walks the tree in document order without recursion, so that the test itself cannot exhaust the
// stack on the trees it is meant to catch. The node counts as level 0: with limit 2, a chain of
// node, child and grandchild passes, and one more level gives true. A null node is not too deep.
bool isNestedDeeperThan(Knoten const* node, int limit)
{
    if (node == nullptr)
        return false;
    int tiefe = 0;
    for (Knoten const* k = node;;) {
        if (Knoten const* kind = k->getFirstChild()) {
            // Counted on the way down before the comparison, so the walk stops at the first node
            // beyond the limit instead of visiting the rest.
            if (++tiefe > limit)
                return true;
            k = kind;
            continue;
        }
        // Climbs until some ancestor has a next sibling, taking back one level per step. Stopping
        // at node keeps the walk inside the subtree: the siblings of node itself are not part of
        // it.
        while (k != node && k->getNextSibling() == nullptr) {
            k = k->getParentNode();
            --tiefe;
        }
        // Back at the start, either after the last descendant or because node has no children.
        if (k == node)
            return false;
        k = k->getNextSibling();
    }
}

// --- construction ---------------------------------------------------------------

DOMNode::DOMNode() : m_pKnoten(nullptr), m_pHalter(nullptr)
{
    if (!isSystemInitialized())
        throw NotInitialized(Texte::kDOMNodeNotInitialized);
}

// Keeps the rule the destructor relies on: a handle with a node owns one reference on its holder,
// and a handle without one has no holder.
DOMNode::DOMNode(DOMNode const& other) : m_pKnoten(other.m_pKnoten), m_pHalter(nullptr)
{
    if (!isSystemInitialized())
        throw NotInitialized(Texte::kDOMNodeNotInitialized);
    if (m_pKnoten != nullptr) {
        m_pHalter = other.m_pHalter;
        m_pHalter->addRef();
    }
}

DOMNode::DOMNode(Knoten* node, DocumentHolder* holder) : m_pKnoten(node), m_pHalter(nullptr)
{
    // An empty result drops the holder passed in, so a handle from a failed navigation step does
    // not keep the tree alive.
    if (m_pKnoten == nullptr)
        return;
    if (holder != nullptr) {
        m_pHalter = holder;
        m_pHalter->addRef();
    } else {
        // A new holder begins with one reference, which becomes this handle's own; hence no addRef
        // here, unlike in the branch above.
        m_pHalter = new DocumentHolder(node);
    }
}

DOMNode::~DOMNode()
{
    if (m_pKnoten != nullptr)
        m_pHalter->release();
}

DOMNode& DOMNode::operator=(DOMNode const& other)
{
    // Covers two empty handles too. With the same node the handle keeps the holder and the
    // reference it already has.
    if (this == &other || m_pKnoten == other.m_pKnoten)
        return *this;
    DocumentHolder* const alt = m_pKnoten != nullptr ? m_pHalter : nullptr;
    DocumentHolder* const neu = other.m_pKnoten != nullptr ? other.m_pHalter : nullptr;
    // Between two nodes under the same holder the count stays untouched: the reference already
    // owned simply serves the new node.
    if (neu != nullptr && neu != alt)
        neu->addRef();
    m_pKnoten = other.m_pKnoten;
    m_pHalter = neu;
    // Last, so that a tree that this handle alone held does not go while other's
    // node, which may lie in it, is still needed.
    if (alt != nullptr && alt != neu)
        alt->release();
    return *this;
}

bool DOMNode::operator==(DOMNode const& other) const
{
    // Identity, not content: a copy made by copyToOwnDocument is not equal to its source, while
    // two empty handles are equal.
    return m_pKnoten == other.m_pKnoten;
}

void DOMNode::PruefeKnoten() const
{
    if (m_pKnoten == nullptr)
        WirfNullzeiger();
}

// --- tests and navigation -------------------------------------------------------

bool DOMNode::isValid() const
{
    return m_pKnoten != nullptr;
}

bool DOMNode::isElement() const
{
    return m_pKnoten != nullptr && m_pKnoten->getNodeType() == Knoten::ELEMENT_NODE;
}

bool DOMNode::isText() const
{
    return m_pKnoten != nullptr && m_pKnoten->getNodeType() == Knoten::TEXT_NODE;
}

DOMNode DOMNode::getFirstChild() const
{
    PruefeKnoten();
    try {
        // Without a child the result is an empty handle, not an error; loops such as the one in
        // getContentText end on that.
        return DOMNode(m_pKnoten->getFirstChild(), m_pHalter);
    } catch (DOMException const& e) {
        WirfDomFehler("getFirstChild", e);
    }
}

DOMNode DOMNode::copyToOwnDocument() const
{
    PruefeKnoten();
    try {
        DOMImplementation* umsetzung = DOMImplementationRegistry::getDOMImplementation(u"Core");
        DOMDocument* dokument = umsetzung->createDocument();
        // A node belongs to the document that made it, so the new document needs its own deep
        // copy; the source tree is not changed.
        Knoten* kopie = dokument->importNode(m_pKnoten, true);
        dokument->appendChild(kopie);
        auto* halter = new DocumentHolder(dokument);
        DOMNode ergebnis(kopie, halter);
        // Gives up the reference the holder was created with. ergebnis has taken its own by now;
        // released any earlier, the document would go before a handle held it.
        halter->release();
        return ergebnis;
    } catch (DOMException const& e) {
        WirfDomFehler("copyToOwnDocument", e);
    }
}

DOMNode DOMNode::appendCopyOf(DOMNode const& other)
{
    PruefeKnoten();
    other.PruefeKnoten();
    try {
        // Importing makes the copy belong to this node's document, which appendChild demands. The
        // handle returned therefore shares this handle's holder, not the one of other.
        Knoten* kopie = m_pKnoten->getOwnerDocument()->importNode(other.m_pKnoten, true);
        m_pKnoten->appendChild(kopie);
        return DOMNode(kopie, m_pHalter);
    } catch (DOMException const& e) {
        WirfDomFehler("appendCopyOf", e);
    }
}

DOMNode DOMNode::getFirstElementChild() const
{
    PruefeKnoten();
    try {
        for (Knoten* k = m_pKnoten->getFirstChild(); k != nullptr; k = k->getNextSibling())
            if (k->getNodeType() == Knoten::ELEMENT_NODE)
                return DOMNode(k, m_pHalter);
        // No element among the children: texts, comments and the like were passed over, and the
        // caller gets an empty handle.
        return DOMNode();
    } catch (DOMException const& e) {
        WirfDomFehler("getFirstElementChild", e);
    }
}

DOMNode DOMNode::getNextSibling() const
{
    PruefeKnoten();
    try {
        return DOMNode(m_pKnoten->getNextSibling(), m_pHalter);
    } catch (DOMException const& e) {
        WirfDomFehler("getNextSibling", e);
    }
}

DOMNode DOMNode::getNextElementSibling() const
{
    PruefeKnoten();
    try {
        for (Knoten* k = m_pKnoten->getNextSibling(); k != nullptr; k = k->getNextSibling())
            if (k->getNodeType() == Knoten::ELEMENT_NODE)
                return DOMNode(k, m_pHalter);
        return DOMNode();
    } catch (DOMException const& e) {
        WirfDomFehler("getNextElementSibling", e);
    }
}

DOMNode DOMNode::getParentNode() const
{
    PruefeKnoten();
    // The parent of the top element is the document node, so climbing takes one more step before
    // an empty handle comes back.
    return DOMNode(m_pKnoten->getParentNode(), m_pHalter);
}

// --- names and values -----------------------------------------------------------

std::string DOMNode::getNodeName() const
{
    PruefeKnoten();
    try {
        return transcodeFromXMLCh(Vergleichsname(m_pKnoten));
    } catch (DOMException const& e) {
        WirfNavigationsfehler("getNodeName", e);
    }
}

std::string DOMNode::getNamespacePrefix() const
{
    PruefeKnoten();
    try {
        return transcodeFromXMLCh(m_pKnoten->getPrefix());
    } catch (DOMException const& e) {
        WirfNavigationsfehler("getNamespacePrefix", e);
    }
}

std::string DOMNode::getNamespaceUri() const
{
    PruefeKnoten();
    try {
        return transcodeFromXMLCh(m_pKnoten->getNamespaceURI());
    } catch (DOMException const& e) {
        WirfNavigationsfehler("getNamespaceUri", e);
    }
}

std::string DOMNode::getNodeValue() const
{
    PruefeKnoten();
    try {
        return transcodeFromXMLCh(m_pKnoten->getNodeValue());
    } catch (DOMException const& e) {
        WirfNavigationsfehler("getNodeValue", e);
    }
}

// Joins the values of the direct children whatever their type, so a comment or a CDATA section
// contributes its characters. Text inside child elements is not reached, because an element has no
// value of its own. An empty handle throws in getFirstChild.
std::string DOMNode::getContentText() const
{
    std::string text;
    for (DOMNode kind = getFirstChild(); kind.isValid(); kind = kind.getNextSibling())
        text += kind.getNodeValue();
    return text;
}

std::string DOMNode::getDocumentUri() const
{
    PruefeKnoten();
    // By the DOM's rules a document node has no owner document, so it has to answer for itself.
    DOMDocument const* dokument = m_pKnoten->getNodeType() == Knoten::DOCUMENT_NODE
        ? static_cast<DOMDocument const*>(m_pKnoten)
        : m_pKnoten->getOwnerDocument();
    return dokument != nullptr ? transcodeFromXMLCh(dokument->getDocumentURI()) : std::string();
}

// --- attributes -----------------------------------------------------------------

std::string DOMNode::getAttributeByName(std::string const& name, std::string const& namespaceUri) const
{
    PruefeKnoten();
    try {
        DOMNamedNodeMap const* attribute = m_pKnoten->getAttributes();
        // Nodes other than elements have no attribute map.
        if (attribute == nullptr)
            return {};
        Xercesname const n(name);
        Knoten const* attribut = nullptr;
        // The two lookups read name differently: without a namespace it is the qualified name,
        // such as p:a, and with one it is the local name a, whatever prefix the document uses.
        if (namespaceUri.empty()) {
            attribut = attribute->getNamedItem(n.c_str());
        } else {
            Xercesname const uri(namespaceUri);
            attribut = attribute->getNamedItemNS(uri.c_str(), n.c_str());
        }
        return attribut != nullptr ? transcodeFromXMLCh(attribut->getNodeValue()) : std::string();
    } catch (DOMException const& e) {
        WirfNavigationsfehler("getAttributeByName", e);
    }
}

unsigned DOMNode::getAttributeCount() const
{
    // isElement also covers the empty handle, so counting does not throw, and getAttributeByIndex
    // inherits that through its range check.
    if (!isElement())
        return 0;
    DOMNamedNodeMap const* attribute = m_pKnoten->getAttributes();
    return attribute != nullptr ? static_cast<unsigned>(attribute->getLength()) : 0;
}

bool DOMNode::getAttributeByIndex(unsigned index, std::string& name, std::string& value) const
{
    if (index >= getAttributeCount())
        return false;
    Knoten const* attribut = m_pKnoten->getAttributes()->item(index);
    if (attribut == nullptr)
        return false;
    // The name waits in a local until the value is converted too: if either conversion throws,
    // both outputs keep their former contents.
    std::string n = transcodeFromXMLCh(attribut->getNodeName());
    value = transcodeFromXMLCh(attribut->getNodeValue());
    name = std::move(n);
    return true;
}

void DOMNode::removeAttributeByName(std::string const& name)
{
    PruefeKnoten();
    try {
        DOMNamedNodeMap* attribute = m_pKnoten->getAttributes();
        // Leaves quietly when there are no attributes at all. Where there are some,
        // removeNamedItem raises a DOMException for a name it does not find, which ends as
        // ParsingError.
        if (attribute == nullptr || attribute->getLength() == 0)
            return;
        std::u16string const n = transcodeToXMLCh(name);
        Knoten* entfernt = attribute->removeNamedItem(n.c_str());
        // The map hands back the detached attribute, which no longer belongs to the element and is
        // released here.
        if (entfernt != nullptr)
            entfernt->release();
    } catch (DOMException const& e) {
        WirfDomFehler("removeAttributeByName", e);
    }
}

// --- namespaces -----------------------------------------------------------------

void DOMNode::getInScopeNamespaces(std::vector<std::string>& prefixes, std::vector<std::string>& uris) const
{
    // Cleared before the test for a node, so an empty handle yields two empty lists. The lists run
    // in parallel: uris[i] belongs to prefixes[i].
    prefixes.clear();
    uris.clear();
    if (m_pKnoten == nullptr)
        return;
    try {
        std::vector<std::u16string> gesehen;
        // From the inside out, so the nearest declaration of a prefix comes first. With p bound to
        // A on the parent and to B on this element, B is listed and A is skipped as already seen.
        for (Knoten const* k = m_pKnoten; k != nullptr; k = k->getParentNode()) {
            if (k->getNodeType() != Knoten::ELEMENT_NODE)
                continue;
            DOMNamedNodeMap const* attribute = k->getAttributes();
            for (XMLSize_t i = 0; attribute != nullptr && i < attribute->getLength(); ++i) {
                Knoten const* a = attribute->item(i);
                XMLCh const* praefix = DeklarierterPraefix(a->getNodeName());
                if (praefix == nullptr)
                    continue;
                if (std::find(gesehen.begin(), gesehen.end(), praefix) != gesehen.end())
                    continue;
                // Noted whatever the value is: a declaration with an empty URI is listed as well
                // and hides an outer one of the same prefix.
                gesehen.emplace_back(praefix);
                prefixes.push_back(transcodeFromXMLCh(praefix));
                uris.push_back(transcodeFromXMLCh(a->getNodeValue()));
            }
        }
    } catch (DOMException const& e) {
        WirfNavigationsfehler("getInScopeNamespaces", e);
    }
}

bool DOMNode::getNamespaceURI(std::string const& prefix, std::string& uri) const
{
    if (m_pKnoten == nullptr)
        return false;
    try {
        // Builds the attribute name to look for: xmlns for the default namespace, xmlns:p for the
        // prefix p.
        std::u16string name = kXmlns;
        if (!prefix.empty())
            name += u":" + transcodeToXMLCh(prefix);
        for (Knoten const* k = m_pKnoten; k != nullptr; k = k->getParentNode()) {
            if (k->getNodeType() != Knoten::ELEMENT_NODE)
                continue;
            DOMNamedNodeMap const* attribute = k->getAttributes();
            Knoten const* a = attribute != nullptr ? attribute->getNamedItem(name.c_str()) : nullptr;
            if (a != nullptr) {
                // The first hit on the way up is the innermost declaration, which is the one in
                // force at this node. Without a hit uri keeps its former content.
                uri = transcodeFromXMLCh(a->getNodeValue());
                return true;
            }
        }
        return false;
    } catch (DOMException const& e) {
        WirfNavigationsfehler("getNamespaceURI", e);
    }
}

bool DOMNode::getNamespacePrefix(std::string const& uri, std::string& prefix) const
{
    if (m_pKnoten == nullptr)
        return false;
    try {
        std::u16string const gesucht = transcodeToXMLCh(uri);
        for (Knoten const* k = m_pKnoten; k != nullptr; k = k->getParentNode()) {
            if (k->getNodeType() != Knoten::ELEMENT_NODE)
                continue;
            DOMNamedNodeMap const* attribute = k->getAttributes();
            for (XMLSize_t i = 0; attribute != nullptr && i < attribute->getLength(); ++i) {
                Knoten const* a = attribute->item(i);
                // Only declarations count: an ordinary attribute that happens to
                // hold the URI as its value names no prefix.
                XMLCh const* praefix = DeklarierterPraefix(a->getNodeName());
                if (praefix != nullptr &&
                    XMLString::compareIString(a->getNodeValue(), gesucht.c_str()) == 0) {
                    // Success with a zero-length prefix means that the URI is declared as the
                    // default namespace; the return value, not the string, tells whether something
                    // was found.
                    prefix = transcodeFromXMLCh(praefix);
                    return true;
                }
            }
        }
        return false;
    } catch (DOMException const& e) {
        WirfNavigationsfehler("getNamespacePrefix (2)", e);
    }
}

// --- search ---------------------------------------------------------------------

DOMNode DOMNode::findFirstNodeByName(std::string const& name) const
{
    return findFirstNodeByNameList({name});
}

// Searches breadth first, beginning with the node itself, so a shallow match wins over a deeper
// one that stands earlier in the document. In r with the children a and x, where a holds another
// x, the search for x returns the child of r. The order of names gives no priority: the first node
// visited that bears one of them is the result.
DOMNode DOMNode::findFirstNodeByNameList(std::vector<std::string> const& names) const
{
    if (m_pKnoten == nullptr)
        return DOMNode();
    try {
        // Converted once before the walk, since each visited node is compared with the whole list.
        std::vector<std::u16string> gesucht;
        gesucht.reserve(names.size());
        for (std::string const& n : names)
            gesucht.push_back(transcodeToXMLCh(n));
        // Raw nodes in the queue: the tree stays alive through this handle.
        std::deque<Knoten*> schlange{m_pKnoten};
        while (!schlange.empty()) {
            Knoten* k = schlange.front();
            schlange.pop_front();
            XMLCh const* name = Vergleichsname(k);
            // A string_view must not be built from null, and an element created without namespace
            // support has no local name.
            std::u16string_view const n(name != nullptr ? name : u"");
            for (std::u16string const& g : gesucht)
                if (n == g)
                    return DOMNode(k, m_pHalter);
            for (Knoten* kind = k->getFirstChild(); kind != nullptr; kind = kind->getNextSibling())
                schlange.push_back(kind);
        }
        return DOMNode();
    } catch (DOMException const& e) {
        WirfNavigationsfehler("findFirstNodeByNameList", e);
    }
}

// --- schema types ---------------------------------------------------------------

namespace {

// The casts rest on the node type tested just before; in the DOM, elements and attributes are the
// kinds that carry schema type information.
DOMTypeInfo const* Typinfo(Knoten const* k)
{
    if (k == nullptr)
        return nullptr;
    if (k->getNodeType() == Knoten::ELEMENT_NODE)
        return static_cast<DOMElement const*>(k)->getSchemaTypeInfo();
    if (k->getNodeType() == Knoten::ATTRIBUTE_NODE)
        return static_cast<DOMAttr const*>(k)->getSchemaTypeInfo();
    return nullptr;
}

} // namespace

bool DOMNode::getSchemaType(std::string& typeName, std::string& typeNamespace) const
{
    PruefeKnoten();
    DOMTypeInfo const* info = Typinfo(m_pKnoten);
    // Type information without a name counts as no type: the result is false and both outputs stay
    // as they were.
    if (info == nullptr || info->getTypeName() == nullptr)
        return false;
    typeName = transcodeFromXMLCh(info->getTypeName());
    typeNamespace = transcodeFromXMLCh(info->getTypeNamespace());
    return true;
}

bool DOMNode::isDerivedFromType(std::string const& typeName, std::string const& typeNamespace) const
{
    PruefeKnoten();
    DOMTypeInfo const* info = Typinfo(m_pKnoten);
    if (info == nullptr || info->getTypeName() == nullptr)
        return false;
    std::u16string const name = transcodeToXMLCh(typeName);
    std::u16string const ns = transcodeToXMLCh(typeNamespace);
    // Xerces takes the namespace first, this method the name first. Both are plain strings, so a
    // swap would compile unnoticed.
    return info->isDerivedFrom(ns.c_str(), name.c_str(), DOMTypeInfo::DERIVATION_EXTENSION);
}

// --- serialization --------------------------------------------------------------

void DOMNode::writeToFile(std::string const& fileName, std::string const& encoding) const
{
    Schreibe(nullptr, &fileName, encoding);
}

void DOMNode::serialize(FormatTargetHolder& target, std::string const& encoding) const
{
    Schreibe(&target, nullptr, encoding);
}

// Writes to the file when datei is given, otherwise into memory; the two callers each pass exactly
// one of the targets.
void DOMNode::Schreibe(FormatTargetHolder* speicher, std::string const* datei,
                       std::string const& encoding) const
{
    PruefeKnoten();
    // The Xerces serializer descends by recursion, so a very deep tree could exhaust the stack.
    // The test comes before the file is opened, so a refused tree leaves an existing file as it
    // was.
    if (isNestedDeeperThan(m_pKnoten, kMaxNodeDepth)) {
        // Clears the result of an earlier call, which could otherwise be taken for the output of
        // this one.
        if (speicher != nullptr)
            speicher->setTarget(nullptr);
        throw ParsingError(Texte::kTooDeep + std::to_string(kMaxNodeDepth) + Texte::kLevels);
    }
    MemoryManager* const mm = XMLPlatformUtils::fgMemoryManager;
    try {
        auto* ls = static_cast<DOMImplementationLS*>(DOMImplementationRegistry::getDOMImplementation(u"LS"));
        Freigabe<DOMLSSerializer> serializer{ls->createLSSerializer(mm)};
        Freigabe<DOMLSOutput> ausgabe{ls->createLSOutput(mm)};
        Serialisierfehler fehler;
        // The serializer keeps a pointer to the handler, so fehler has to live until write has
        // returned.
        serializer.p->getDomConfig()->setParameter(XMLUni::fgDOMErrorHandler, &fehler);
        std::u16string const kodierung = transcodeToXMLCh(encoding);
        ausgabe.p->setEncoding(kodierung.c_str());
        bool geschrieben;
        if (datei != nullptr) {
            Dateiziel ziel(*datei);
            ausgabe.p->setByteStream(&ziel);
            geschrieben = serializer.p->write(m_pKnoten, ausgabe.p);
            // Closed before the result of write is looked at, so a full disk is reported as a file
            // error and not as a serializer error without a cause.
            ziel.Schliesse();
        } else {
            auto* ziel = new MemBufFormatTarget(1023, mm);
            // The holder gets the buffer before writing starts; nothing here deletes it, and on
            // failure the catch block takes it out of the holder again.
            speicher->setTarget(ziel);
            ausgabe.p->setByteStream(ziel);
            geschrieben = serializer.p->write(m_pKnoten, ausgabe.p);
        }
        // The serializer reports a failure (an unknown encoding, a name the
        // encoding cannot hold) by its result, which must not pass as success.
        if (!geschrieben)
            throw ParsingError(Texte::kSerializeError + fehler.m_strText + "\n");
    } catch (...) {
        // Half-written output must not stay behind in the holder as if it were a result.
        if (speicher != nullptr)
            speicher->setTarget(nullptr);
        // Rethrows the current exception to sort it by type. OutOfMemoryException needs its own
        // handler because it does not derive from XMLException; whatever matches neither goes on
        // to the caller unchanged.
        try {
            throw;
        } catch (OutOfMemoryException const&) {
            throw ParsingError(Texte::kOutOfMemory);
        } catch (XMLException const& e) {
            throw ParsingError(transcodeFromXMLCh(e.getMessage()));
        }
    }
}

} // namespace XercesXML

#include "xml/NodeFactory.h"

#include "Sync.h"
#include "xml/Aufzeichnung.h"
#include "structured_exception.h"
#include "xml/DocumentHolder.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/dom/impl/DOMAttrImpl.hpp>
#include <xercesc/dom/impl/DOMAttrMapImpl.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#include <xercesc/dom/impl/DOMTextImpl.hpp>
#include <xercesc/util/XercesVersion.hpp>

#include <exception>
#include <string>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

using Knoten = XERCES_CPP_NAMESPACE::DOMNode;

// The factory links the nodes it makes into their trees itself, through the
// link fields of the toolkit's node classes, as the toolkit's own append for
// building trees does (DOMParentNode::appendChildFast), but with the node
// classes known here instead of found by dynamic casts: those cost more than
// the node itself. The fields are the ones of this toolkit release.
static_assert(XERCES_VERSION_MAJOR == 3 && XERCES_VERSION_MINOR == 2,
              "the node factory links nodes through the DOM classes of Xerces-C 3.2");

// The parts of a node the factory made, an element or a text.
DOMNodeImpl& Knotenteil(Knoten* k)
{
    if (k->getNodeType() == Knoten::ELEMENT_NODE)
        return static_cast<DOMElementImpl*>(static_cast<DOMElement*>(k))->fNode;
    return static_cast<DOMTextImpl*>(static_cast<DOMText*>(k))->fNode;
}

DOMChildNode& Geschwisterteil(Knoten* k)
{
    if (k->getNodeType() == Knoten::ELEMENT_NODE)
        return static_cast<DOMElementImpl*>(static_cast<DOMElement*>(k))->fChild;
    return static_cast<DOMTextImpl*>(static_cast<DOMText*>(k))->fChild;
}

// Appends neu, an element or a text made a moment ago in the document of
// eltern and in no tree, as the last child of eltern, whose child list is
// kinder. The first child's previous sibling is the last child.
void Verknuepfe(DOMParentNode& kinder, Knoten* eltern, Knoten* neu)
{
    DOMNodeImpl& teil = Knotenteil(neu);
    teil.fOwnerNode = eltern;
    teil.isOwned(true);
    DOMChildNode& geschwister = Geschwisterteil(neu);
    if (kinder.fFirstChild != nullptr) {
        DOMChildNode& erster = Geschwisterteil(kinder.fFirstChild);
        Knoten* letzter = erster.previousSibling;
        Geschwisterteil(letzter).nextSibling = neu;
        geschwister.previousSibling = letzter;
        erster.previousSibling = neu;
    } else {
        kinder.fFirstChild = neu;
        teil.isFirstChild(true);
        geschwister.previousSibling = neu;
    }
}

constexpr XMLCh kKern[] = u"Core";
constexpr XMLCh kWurzel[] = u"RootElement";
constexpr XMLCh kOberElement[] = u"OberElement";

std::string DomText(DOMException const& e)
{
    return transcodeFromXMLCh(e.getMessage()) + " - " + std::to_string(e.code) + "\n";
}

// The makers of the factory's nodes. Node creation allocates from the document,
// to which handed-out containers return from other threads: while toolkit
// locking is on, both hold the transcoding region.
class XMLNodes {
public:
    explicit XMLNodes(DOMDocument* dokument) : m_pDokument(dokument)
    {
        if (m_pDokument == nullptr)
            throw ParsingError(Texte::kNodesWithoutDocument);
    }

protected:
    DOMDocument* m_pDokument;
};

class XMLElementNodes : public XMLNodes {
public:
    using XMLNodes::XMLNodes;
    DOMElement* create(XMLCh const* uri, XMLCh const* name)
    {
        Sync::ConditionalLock sperre(&transcodingRegion(), __LINE__, __FILE__);
        return m_pDokument->createElementNS(uri, name);
    }
};

class XMLAttributeNodes : public XMLNodes {
public:
    using XMLNodes::XMLNodes;
    DOMAttr* create(XMLCh const* uri, XMLCh const* name, XMLCh const* wert)
    {
        Sync::ConditionalLock sperre(&transcodingRegion(), __LINE__, __FILE__);
        DOMAttr* attribut = m_pDokument->createAttributeNS(uri, name);
        // A new attribute has no value to replace and is not read-only: its
        // value is its one text child, as the toolkit's setValueFast makes it.
        auto* teil = static_cast<DOMAttrImpl*>(attribut);
        if (wert != nullptr)
            Verknuepfe(teil->fParent, attribut, m_pDokument->createTextNode(wert));
        teil->fNode.isSpecified(true);
        return attribut;
    }
};

class XMLTextNodes : public XMLNodes {
public:
    using XMLNodes::XMLNodes;
    DOMText* create(XMLCh const* text)
    {
        Sync::ConditionalLock sperre(&transcodingRegion(), __LINE__, __FILE__);
        return m_pDokument->createTextNode(text);
    }
};

// Appends a node made a moment ago in the factory's document, which no tree
// holds yet, as the last child of an element of that document. The checks of
// appendChild (the hierarchy and document tests) cannot fail here.
void HaengeAn(DOMElement* eltern, Knoten* neu)
{
    Verknuepfe(static_cast<DOMElementImpl*>(eltern)->fParent, eltern, neu);
}

// Gives a node that no tree holds back to the document's free lists.
void GibFrei(Knoten* knoten)
{
    Sync::ConditionalLock sperre(&transcodingRegion(), __LINE__, __FILE__);
    knoten->release();
}

} // namespace

NodeFactory::NodeFactory() : m_pLeser(nullptr), m_pSpeicher(nullptr), m_letzter(nullptr, nullptr)
{
    throw NotInitialized(Texte::kNodeFactoryWithoutParameters);
}

NodeFactory::NodeFactory(SAXReader* reader, MemoryManager* memoryManager)
    : m_pLeser(reader), m_pSpeicher(memoryManager), m_letzter(nullptr, nullptr)
{
    initialize();
}

NodeFactory::~NodeFactory()
{
    m_vStapel.clear();
    m_letzter = DOMNode(nullptr, nullptr);
    // Handed-out containers may keep the document beyond this point.
    if (m_pHalter != nullptr)
        m_pHalter->release();
}

void NodeFactory::ErsterStart()
{
    DOMImplementation* umsetzung = DOMImplementationRegistry::getDOMImplementation(kKern);
    m_pDokument = umsetzung->createDocument(nullptr, kWurzel, nullptr, m_pSpeicher);
    m_pHalter = new DocumentHolder(m_pDokument);
    m_nBehaelter = 0;
}

namespace {

} // namespace

bool NodeFactory::OhneFunde() const
{
    for (DOMElement const* behaelter : m_Behaelter)
        if (behaelter->getFirstChild() != nullptr)
            return false;
    return true;
}

void NodeFactory::LeereStapel()
{
    // Elements open in a container that goes away must not be built into.
    m_vStapel.clear();
    m_letzter = DOMNode(nullptr, nullptr);
}

void NodeFactory::initialize()
{
    try {
        Sync::ConditionalLock sperre(&transcodingRegion(), __LINE__, __FILE__);
        if (m_pDokument == nullptr)
            ErsterStart();
        LeereStapel();
        // The containers handed out keep their memory in the document (and a
        // discarded one does not give all of it back): a document that served
        // a whole file would grow with it. After a while the factory starts a
        // new one; the old one goes with the last container taken out of it.
        if (m_nBehaelter >= kErneuerung && OhneFunde()) {
            // Its empty containers go with it.
            m_Behaelter.clear();
            m_pHalter->release();
            m_pHalter = nullptr;
            m_pDokument = nullptr;
            ErsterStart();
        }
        // A container in which nothing was built since is started again.
        if (m_Behaelter.empty() || m_Behaelter.front()->getFirstChild() != nullptr) {
            m_Behaelter.push_back(XMLElementNodes(m_pDokument).create(nullptr, kOberElement));
            ++m_nBehaelter;
        }
    } catch (DOMException const& e) {
        throw ParsingError(DomText(e));
    } catch (structured_exception const& e) {
        throw ParsingError(
            format_structured_exception(e, Texte::kSubsystem, Texte::kSystemError, Texte::kPlace, true) +
            "\n");
    } catch (std::exception const& e) {
        throw ParsingError(std::string(e.what()) + "\n");
    } catch (...) {
        throw ParsingError(std::string(Texte::kNodeFactoryUnknown) + "\n");
    }
    m_bNeuerKnoten = true;
    m_bKnotenBegonnen = false;
}

void NodeFactory::createElementNode(XMLCh const* namespaceUri, XMLCh const* name)
{
    if (m_pAufzeichnung != nullptr) {
        m_pAufzeichnung->Element(namespaceUri, name);
        return;
    }
    DOMElement* element;
    try {
        element = XMLElementNodes(m_pDokument).create(namespaceUri, name);
    } catch (DOMException const& e) {
        throw ParsingError(DomText(e));
    }
    if (m_bNeuerKnoten) {
        DOMElement* behaelter = m_Behaelter.empty() ? nullptr : m_Behaelter.front();
        if (behaelter == nullptr) {
            GibFrei(element);
            throw ParsingError(std::string(Texte::kNoContainer) + "\n");
        }
        m_bNeuerKnoten = false;
        m_bKnotenBegonnen = true;
        HaengeAn(behaelter, element);
        m_vStapel.push_back(Offen{element, true});
    } else if (!m_vStapel.empty()) {
        HaengeAn(m_vStapel.back().element, element);
        m_vStapel.push_back(Offen{element, true});
    } else {
        m_vStapel.push_back(Offen{element, false});
    }
}

void NodeFactory::setAttribute(XMLCh const* namespaceUri, XMLCh const* qualifiedName, XMLCh const* value)
{
    if (m_pAufzeichnung != nullptr) {
        m_pAufzeichnung->Attribut(namespaceUri, qualifiedName, value);
        return;
    }
    DOMAttr* attribut;
    try {
        attribut = XMLAttributeNodes(m_pDokument).create(namespaceUri, qualifiedName, value);
    } catch (DOMException const& e) {
        throw ParsingError(transcodeFromXMLCh(e.getMessage()) + "\n");
    }
    if (m_vStapel.empty()) {
        GibFrei(attribut);
        return;
    }
    DOMElement* element = m_vStapel.back().element;
    // A name the element does not have yet, as the parser gives them, is
    // entered as the toolkit's own parser enters it, without the map's
    // checks (a dynamic cast each); a name it has goes the checked way.
    DOMAttrMapImpl* karte = static_cast<DOMElementImpl*>(element)->fAttributes;
    if (karte != nullptr && karte->findNamePoint(attribut->getNodeName()) < 0) {
        karte->reserve(4);
        karte->setNamedItemFast(attribut);
        return;
    }
    if (DOMAttr* ersetzt = element->setAttributeNode(attribut))
        GibFrei(ersetzt);
}

void NodeFactory::appendText(XMLCh const* text)
{
    if (m_pAufzeichnung != nullptr) {
        m_pAufzeichnung->Text(text);
        return;
    }
    DOMText* knoten;
    try {
        knoten = XMLTextNodes(m_pDokument).create(text);
    } catch (DOMException const& e) {
        throw ParsingError(transcodeFromXMLCh(e.getMessage()) + "\n");
    }
    if (m_vStapel.empty())
        GibFrei(knoten);
    else
        HaengeAn(m_vStapel.back().element, knoten);
}

void NodeFactory::appendText(XMLCh const* text, std::size_t length)
{
    if (m_pAufzeichnung != nullptr)
        m_pAufzeichnung->Text(text, length);
    else
        appendText(text);
}

void NodeFactory::endElement()
{
    if (m_pAufzeichnung != nullptr) {
        m_pAufzeichnung->Ende();
        return;
    }
    if (m_vStapel.empty())
        return;
    Offen const offen = m_vStapel.back();
    m_vStapel.pop_back();
    // An element that was built with nothing open belongs to no container.
    if (!offen.angehaengt)
        GibFrei(offen.element);
}

DOMNode NodeFactory::getNode()
{
    if (!m_bKnotenBegonnen)
        return DOMNode(nullptr, nullptr);
    if (m_Behaelter.empty())
        return DOMNode(nullptr, nullptr);
    DOMElement* behaelter = m_Behaelter.front();
    m_Behaelter.pop_front();
    // The container's nodes go with their document, not one by one: Xerces-C
    // gives a tree back node by node at a cost above that of building it. Its
    // holder only keeps the document alive; the document goes when its last
    // container has gone and the factory has started another (kErneuerung).
    m_pHalter->addRef();
    auto* halter = DocumentHolder::MitEltern(m_pHalter);
    DOMNode knoten(behaelter, halter);
    halter->release();
    m_letzter = knoten;
    return knoten;
}

void NodeFactory::discardNode()
{
    if (!m_bKnotenBegonnen)
        return;
    LeereStapel();
    if (!m_Behaelter.empty()) {
        GibFrei(m_Behaelter.front());
        m_Behaelter.pop_front();
    }
}

DOMNode NodeFactory::buildRecorded(Aufzeichnung const& aufzeichnung, std::size_t von, std::size_t bis)
{
    initialize();
    try {
        aufzeichnung.SpieleAb(*this, von, bis);
    } catch (...) {
        discardNode();
        throw;
    }
    return getNode();
}

void NodeFactory::startNewNode()
{
    m_bNeuerKnoten = true;
}

bool NodeFactory::releaseDocument()
{
    Sync::ConditionalLock sperre(&transcodingRegion(), __LINE__, __FILE__);
    if (m_pDokument == nullptr)
        return true;
    if (!OhneFunde())
        return false;
    LeereStapel();
    m_Behaelter.clear();
    m_pHalter->release();
    m_pHalter = nullptr;
    m_pDokument = nullptr;
    // Nothing is begun in a document the factory no longer has.
    m_bNeuerKnoten = false;
    m_bKnotenBegonnen = false;
    return true;
}

} // namespace XercesXML

#include "xml/NodeFactory.h"

#include "Sync.h"
#include "structured_exception.h"
#include "xml/DocumentHolder.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/sax/SAXException.hpp>

#include <exception>
#include <string>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

using Knoten = XERCES_CPP_NAMESPACE::DOMNode;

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
        attribut->setValue(wert);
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

// No container holds an element that was built and not taken.
bool OhneFunde(DOMElement const* wurzel)
{
    for (Knoten const* k = wurzel->getFirstChild(); k != nullptr; k = k->getNextSibling())
        if (k->getFirstChild() != nullptr)
            return false;
    return true;
}

} // namespace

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
        // Xerces-C gives a released node's own memory back to the document, but
        // not all the memory the node used (attribute maps, name lists): a
        // document that serves a whole file grows. After a while the factory
        // starts a new one; the old one goes with the last container taken out
        // of it.
        if (m_nBehaelter >= kErneuerung && OhneFunde(m_pDokument->getDocumentElement())) {
            m_pHalter->release();
            m_pHalter = nullptr;
            m_pDokument = nullptr;
            ErsterStart();
        }
        DOMElement* wurzel = m_pDokument->getDocumentElement();
        Knoten* erster = wurzel->getFirstChild();
        // A container in which nothing was built since is started again.
        if (erster == nullptr || erster->getFirstChild() != nullptr) {
            wurzel->appendChild(XMLElementNodes(m_pDokument).create(nullptr, kOberElement));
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
    DOMElement* element;
    try {
        element = XMLElementNodes(m_pDokument).create(namespaceUri, name);
    } catch (DOMException const& e) {
        throw ParsingError(DomText(e));
    }
    if (m_bNeuerKnoten) {
        Knoten* behaelter = m_pDokument->getDocumentElement()->getFirstChild();
        if (behaelter == nullptr) {
            GibFrei(element);
            throw ParsingError(std::string(Texte::kNoContainer) + "\n");
        }
        m_bNeuerKnoten = false;
        m_bKnotenBegonnen = true;
        try {
            behaelter->appendChild(element);
        } catch (DOMException const& e) {
            throw ParsingError(DomText(e));
        } catch (SAXException const& e) {
            throw ParsingError(transcodeFromXMLCh(e.getMessage()) + "\n");
        } catch (structured_exception const& e) {
            throw ParsingError(
                format_structured_exception(e, Texte::kSubsystem, Texte::kSystemError, Texte::kPlace, true) +
                "\n");
        } catch (...) {
            throw ParsingError(std::string(Texte::kCreateElementUnknown) + "\n");
        }
    } else if (!m_vStapel.empty()) {
        m_vStapel.back()->appendChild(element);
    }
    m_vStapel.push_back(element);
}

void NodeFactory::setAttribute(XMLCh const* namespaceUri, XMLCh const* qualifiedName, XMLCh const* value)
{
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
    if (DOMAttr* ersetzt = m_vStapel.back()->setAttributeNode(attribut))
        GibFrei(ersetzt);
}

void NodeFactory::appendText(XMLCh const* text)
{
    DOMText* knoten;
    try {
        knoten = XMLTextNodes(m_pDokument).create(text);
    } catch (DOMException const& e) {
        throw ParsingError(transcodeFromXMLCh(e.getMessage()) + "\n");
    }
    if (m_vStapel.empty())
        GibFrei(knoten);
    else
        m_vStapel.back()->appendChild(knoten);
}

void NodeFactory::endElement()
{
    if (m_vStapel.empty())
        return;
    DOMElement* element = m_vStapel.back();
    m_vStapel.pop_back();
    // An element that was built with nothing open belongs to no container.
    if (element->getParentNode() == nullptr)
        GibFrei(element);
}

DOMNode NodeFactory::getNode()
{
    if (!m_bKnotenBegonnen)
        return DOMNode(nullptr, nullptr);
    DOMElement* wurzel = m_pDokument->getDocumentElement();
    Knoten* behaelter = wurzel->getFirstChild();
    if (behaelter == nullptr)
        return DOMNode(nullptr, nullptr);
    wurzel->removeChild(behaelter);
    // The container's holder owns it and keeps the factory's document alive.
    auto* halter = new DocumentHolder(behaelter, m_pHalter);
    DOMNode knoten(behaelter, halter);
    halter->release();
    m_letzter = knoten;
    return knoten;
}

void NodeFactory::discardNode()
{
    if (!m_bKnotenBegonnen)
        return;
    DOMElement* wurzel = m_pDokument->getDocumentElement();
    LeereStapel();
    if (Knoten* behaelter = wurzel->getFirstChild())
        GibFrei(wurzel->removeChild(behaelter));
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
    if (!OhneFunde(m_pDokument->getDocumentElement()))
        return false;
    LeereStapel();
    m_pHalter->release();
    m_pHalter = nullptr;
    m_pDokument = nullptr;
    // Nothing is begun in a document the factory no longer has.
    m_bNeuerKnoten = false;
    m_bKnotenBegonnen = false;
    return true;
}

} // namespace XercesXML

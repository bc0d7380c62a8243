#include "xml/NodeFactory.h"

#include "xml/DocumentHolder.h"
#include "xml/SAXMeldungen.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <xercesc/dom/DOM.hpp>

using XERCES_CPP_NAMESPACE::DOMDocument;
using XERCES_CPP_NAMESPACE::DOMElement;
using XERCES_CPP_NAMESPACE::DOMException;
using XERCES_CPP_NAMESPACE::DOMImplementationRegistry;

namespace XercesXML {

namespace {

char16_t const kCore[] = u"Core";
char16_t const kRootElement[] = u"RootElement";
char16_t const kOberElement[] = u"OberElement";

XMLCh const* OhneLeer(XMLCh const* uri)
{
    return uri && *uri ? uri : nullptr;
}

std::string DomText(DOMException const& e)
{
    return transcodeFromXMLCh(e.getMessage()) + " - " + std::to_string(e.code) + "\n";
}

} // namespace

NodeFactory::NodeFactory() : m_pReader(nullptr), m_pImplementierung(nullptr)
{
    throw NotInitialized(SAXMeldung::kFabrikOhneParameter);
}

NodeFactory::NodeFactory(SAXReader* reader) : m_pReader(reader), m_pImplementierung(nullptr)
{
    if (!isSystemInitialized())
        throw NotInitialized(SAXMeldung::kFabrikOhneSystem);
    m_pImplementierung = DOMImplementationRegistry::getDOMImplementation(kCore);
    initialize();
}

NodeFactory::~NodeFactory()
{
    GibDokumentAb();
}

void NodeFactory::GibDokumentAb()
{
    // The document frees every node in it, loose ones included.
    m_vOffen.clear();
    m_vLose.clear();
    if (m_pHalter)
        m_pHalter->release();
    m_pHalter = nullptr;
    m_pDokument = nullptr;
}

void NodeFactory::SichereDokument()
{
    if (m_pDokument)
        return;
    m_pDokument = m_pImplementierung->createDocument(nullptr, kRootElement, nullptr);
    m_pHalter = new DocumentHolder(m_pDokument);
}

void NodeFactory::GibLoseFrei()
{
    for (DOMElement* lose : m_vLose)
        lose->release();
    m_vLose.clear();
}

DOMElement* NodeFactory::GibBehaelter() const
{
    if (!m_pDokument)
        return nullptr;
    return static_cast<DOMElement*>(m_pDokument->getDocumentElement()->getFirstChild());
}

void NodeFactory::initialize()
{
    try {
        SichereDokument();
        GibLoseFrei();
        // A container that was neither taken nor dropped (a query that failed) is
        // abandoned, so that nothing of it turns up in the next node.
        DOMElement* wurzel = m_pDokument->getDocumentElement();
        while (XERCES_CPP_NAMESPACE::DOMNode* alt = wurzel->getFirstChild())
            wurzel->removeChild(alt)->release();
        wurzel->appendChild(m_pDokument->createElementNS(nullptr, kOberElement));
    } catch (DOMException const& e) {
        throw ParsingError(DomText(e));
    } catch (Exception const& e) {
        throw ParsingError(e.getMessage());
    } catch (structured_exception const& e) {
        throw ParsingError(format_structured_exception(e, SAXMeldung::kSubsystem, SAXMeldung::kSituation,
                                                       SAXMeldung::kOrt, true));
    } catch (std::exception const& e) {
        throw ParsingError(std::string(e.what()) + "\n");
    } catch (...) {
        throw ParsingError(SAXMeldung::kFabrikUnbekannt);
    }
    // The open elements belong to earlier containers, which may be gone.
    m_vOffen.clear();
    m_bNeuerKnoten = true;
    m_bBegonnen = false;
}

void NodeFactory::createElementNode(XMLCh const* uri, XMLCh const* name)
{
    SichereDokument();
    DOMElement* element = nullptr;
    try {
        element = m_pDokument->createElementNS(OhneLeer(uri), name);
        if (m_bNeuerKnoten) {
            DOMElement* behaelter = GibBehaelter();
            if (!behaelter) {
                element->release();
                throw ParsingError(SAXMeldung::kKeinBehaelter);
            }
            m_bNeuerKnoten = false;
            m_bBegonnen = true;
            behaelter->appendChild(element);
            m_vOffen.clear();
        } else if (!m_vOffen.empty()) {
            m_vOffen.back()->appendChild(element);
        } else {
            // With nothing open, the loose elements made before are closed and
            // reachable from nowhere: free them now, not with the next container.
            GibLoseFrei();
            m_vLose.push_back(element);
        }
    } catch (DOMException const& e) {
        throw ParsingError(DomText(e));
    }
    m_vOffen.push_back(element);
}

void NodeFactory::setAttribute(XMLCh const* uri, XMLCh const* qName, XMLCh const* value)
{
    if (m_vOffen.empty())
        return;
    m_vOffen.back()->setAttributeNS(OhneLeer(uri), qName, value);
}

void NodeFactory::appendText(XMLCh const* text)
{
    // Text outside every open element would be reachable from nowhere.
    if (m_vOffen.empty())
        return;
    m_vOffen.back()->appendChild(m_pDokument->createTextNode(text));
}

void NodeFactory::endElement()
{
    if (!m_vOffen.empty())
        m_vOffen.pop_back();
}

XercesXML::DOMNode NodeFactory::getNode()
{
    DOMElement* behaelter = m_bBegonnen ? GibBehaelter() : nullptr;
    if (!behaelter)
        return XercesXML::DOMNode(nullptr, nullptr);
    m_pDokument->getDocumentElement()->removeChild(behaelter);
    XercesXML::DOMNode knoten(behaelter, m_pHalter);
    // The handle owns the document now; what is built next goes into a new one.
    GibDokumentAb();
    return knoten;
}

void NodeFactory::discardNode()
{
    DOMElement* behaelter = m_bBegonnen ? GibBehaelter() : nullptr;
    m_vOffen.clear();
    if (!behaelter)
        return;
    m_pDokument->getDocumentElement()->removeChild(behaelter)->release();
}

} // namespace XercesXML

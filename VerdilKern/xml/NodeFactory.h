#pragma once
// Builds the SAX events of found elements into DOM elements under a container
// element "OberElement", which the SAX reader hands out as a node handle.
//
// Each handed-out container lives in a DOM document of its own, owned by the
// handles into it: it stays valid after the reader is gone, is freed with its last
// handle, and never shares a document with what the reader builds next (another
// thread may hold it). Containers that are dropped are freed at once.

#include "VerdilExport.h"
#include "xml/Exception.h"
#include "xml/ToolkitVorlaeufig.h"
#include "xml/XercesXML.h"

#include <vector>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMImplementation;
XERCES_CPP_NAMESPACE_END

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class DocumentHolder;
class SAXReader;

class VERDIL_EXPORT NodeFactory {
public:
    // A factory is never made without its reader: throws NotInitialized.
    NodeFactory();
    // The reader is not owned. The toolkit must be started.
    explicit NodeFactory(SAXReader* reader);
    ~NodeFactory();
    NodeFactory(NodeFactory const&) = delete;
    NodeFactory& operator=(NodeFactory const&) = delete;

    // Starts a new container, abandoning one that was neither taken nor dropped;
    // the next element created becomes its first child.
    void initialize();
    // Texts are parser characters; a null or empty namespace URI means none.
    // Creates an element and opens it: inside the innermost open element, or as a
    // new child of the container after initialize or startNewNode.
    void createElementNode(XMLCh const* uri, XMLCh const* name);
    // On the innermost open element; an attribute of the same name is replaced.
    void setAttribute(XMLCh const* uri, XMLCh const* qName, XMLCh const* value);
    void appendText(XMLCh const* text);
    // Closes the innermost open element; nothing with none open.
    void endElement();
    // Takes the container out: a handle owned by the caller that keeps the
    // container's document alive; a null handle when nothing was built.
    DOMNode getNode();
    // Takes the container out and frees it.
    void discardNode();
    // The next element created starts a new child of the container.
    void startNewNode() { m_bNeuerKnoten = true; }

private:
    void SichereDokument();
    // The document element's first child, or null.
    XERCES_CPP_NAMESPACE::DOMElement* GibBehaelter() const;
    void GibDokumentAb();
    void GibLoseFrei();

    SAXReader* m_pReader;
    XERCES_CPP_NAMESPACE::DOMImplementation* m_pImplementierung;
    XERCES_CPP_NAMESPACE::DOMDocument* m_pDokument = nullptr;
    // Holds the factory's reference on the current document.
    DocumentHolder* m_pHalter = nullptr;
    // The open elements of the node being built, innermost last.
    std::vector<XERCES_CPP_NAMESPACE::DOMElement*> m_vOffen;
    // Elements created with nothing to attach them to, reachable from nowhere once
    // closed; freed with the next one or the next container.
    std::vector<XERCES_CPP_NAMESPACE::DOMElement*> m_vLose;
    bool m_bNeuerKnoten = false;
    bool m_bBegonnen = false;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE

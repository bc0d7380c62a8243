#pragma once
// Turns the SAX events of found elements into a DOM subtree that the SAX reader
// hands out as an ordinary DOMNode. The factory owns one document (document
// element "RootElement") and a queue of containers "OberElement" in it, which
// belong to no tree; found elements are built as children of the first
// container, and getNode hands that container out. Keeping the containers out
// of the document's tree spares the DOM's checks of inserting and removing.
//
// Per query: initialize; the handlers' createElementNode, setAttribute,
// appendText and endElement calls (startNewNode between found elements when
// several are collected); then getNode or discardNode.
//
// A document lives as long as the factory or any node it handed out, whichever
// is longer; a container handed out stays in its document until the document
// goes, a discarded one goes back into the document's free lists at once, and
// after a number of containers the factory starts a fresh document, so that
// memory does not grow with every query.
//
// All names and texts are Xerces-C strings (zero-terminated); a null namespace
// URI means no namespace.

#include "VerdilExport.h"
#include "xml/DOMNode.h"

#include <deque>
#include <memory>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class MemoryManager;
XERCES_CPP_NAMESPACE_END

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class Aufzeichnung;
class DocumentHolder;
class SAXReader;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT NodeFactory {
public:
    // Always throws NotInitialized: a factory belongs to a reader.
    NodeFactory();
    // The reader is kept for its own sake only; the document's nodes come from
    // memoryManager (the toolkit's by default).
    explicit NodeFactory(SAXReader* reader,
                         XERCES_CPP_NAMESPACE::MemoryManager* memoryManager =
                             XERCES_CPP_NAMESPACE::XMLPlatformUtils::fgMemoryManager);
    ~NodeFactory();
    NodeFactory(NodeFactory const&) = delete;
    NodeFactory& operator=(NodeFactory const&) = delete;

    // Starts a new container (an empty one left from an earlier query is used
    // again); the next element created begins it.
    void initialize();
    // Creates an element and opens it: the first one after initialize or
    // startNewNode becomes a child of the first container, later ones children of
    // the innermost open element; with nothing open it stays unattached.
    void createElementNode(XMLCh const* namespaceUri, XMLCh const* name);
    // On the innermost open element; one of the same qualified name is replaced.
    void setAttribute(XMLCh const* namespaceUri, XMLCh const* qualifiedName, XMLCh const* value);
    // Into the innermost open element; dropped with nothing open.
    void appendText(XMLCh const* text);
    // The same for a text whose length the caller knows; it is zero-terminated
    // all the same.
    void appendText(XMLCh const* text, std::size_t length);
    // Closes the innermost open element; nothing with nothing open.
    void endElement();
    // The first container, taken out of the document, as a handle that owns it;
    // a null handle when no element was built since initialize.
    DOMNode getNode();
    // Takes the first container out and frees it.
    void discardNode();
    void startNewNode();
    // Leaves the current document to the nodes handed out of it, so that another
    // thread may use them alone once the caller has dropped its own handles;
    // the next query starts a new document. False, and nothing changes, while
    // a container holds an element built and not taken.
    bool releaseDocument();
    // While a recording is set (not owned), the calls above from
    // createElementNode to endElement go into it and build nothing; null ends
    // that.
    void setRecording(Aufzeichnung* aufzeichnung) { m_pAufzeichnung = aufzeichnung; }
    // The events [von, bis) of a recording built as one query: the container
    // getNode hands out, or a null handle when they hold no element.
    DOMNode buildRecorded(Aufzeichnung const& aufzeichnung, std::size_t von, std::size_t bis);

private:
    void ErsterStart();
    void LeereStapel();
    // No container holds an element that was built and not taken.
    bool OhneFunde() const;

    // An open element and whether it hangs in a container's tree.
    struct Offen {
        XERCES_CPP_NAMESPACE::DOMElement* element;
        bool angehaengt;
    };

    SAXReader* m_pLeser;
    XERCES_CPP_NAMESPACE::MemoryManager* m_pSpeicher;
    std::vector<Offen> m_vStapel;
    // The containers of the current document, first to be handed out first.
    std::deque<XERCES_CPP_NAMESPACE::DOMElement*> m_Behaelter;
    bool m_bNeuerKnoten = false;
    bool m_bKnotenBegonnen = false;
    XERCES_CPP_NAMESPACE::DOMDocument* m_pDokument = nullptr;
    // The factory's reference on its document.
    DocumentHolder* m_pHalter = nullptr;
    // The container handed out last: open elements of the stack may lie in it,
    // so it stays alive until the next container starts.
    DOMNode m_letzter;
    // Containers started in the current document; at kErneuerung a new document
    // is started. Containers handed out keep their memory until their document
    // goes, so this bounds what a document holds.
    int m_nBehaelter = 0;
    Aufzeichnung* m_pAufzeichnung = nullptr;
    static constexpr int kErneuerung = 256;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE

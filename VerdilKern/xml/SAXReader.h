#pragma once
// Reads one XML input (a file, optionally gzip-compressed; an XML text in memory;
// an application byte source) progressively with the SAX2 parser and hands out
// pieces of it on request: elements as node handles, element names with their
// namespace, attribute contents. Each query selects a reading mode and a search,
// continues the scan until the mode's handler has found something or the document
// ends, and reads what the handler left in the reader. The reader also validates
// the whole input against XML Schema and runs it through a handler in one go.
//
// States: idle (no parser, no handler), prepared (a parser after reset, no scan),
// scanning (a scan started with the mode's handler installed). A query that names
// its search starts a scan when none is under way; the end of the document ends it.
//
// Reading modes: 1 element search (nodes), 2 attribute search (nodes), 3 attribute
// content (element name and value), 4 first child of a searched element, 5 element
// with a searched attribute and its top element, 6 next searched element. In modes
// 4 to 6 a found element waits to be taken (getCurrentNode) or dropped
// (rejectCurrentNode) before the next query.
//
// Names are given as bytes with their encoding: 0 the kernel's 8-bit code page,
// 1 UTF-8; any other encoding matches nothing. An empty name or a null node means
// that the document has ended and the scan is closed. Every failure is a
// ParsingError; a failure of the document names file, line and column.
//
// One thread at a time; the reader takes no lock.

#include "VerdilExport.h"
#include "xml/HandlerFactory.h"
#include "xml/Exception.h"
#include "xml/DOMNode.h"
#include "xml/XercesXML.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class AbstractInputSource;
class Aufzeichnung;
class NodeFactory;
class SAXCommonHandler;
class SAXParseXML;
class SearchParameters;
class XercesXMLErrorHandlerInterface;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// One attribute of the element found in mode 6.
struct SAXAttribute {
    std::string uri;
    std::string qname;
    std::string value;
};

class VERDIL_EXPORT SAXReader {
public:
    // The toolkit must be started (NotInitialized otherwise).
    SAXReader();
    // A file; with gzip it is read through the gzip reader, which passes an
    // uncompressed file unchanged.
    SAXReader(std::string const& fileName, bool gzipFile);
    // An XML text parsed under the source name; the reader keeps a copy.
    SAXReader(std::string const& xmlText, std::string const& sourceName);
    // A literal source name would otherwise convert to bool and name a file.
    SAXReader(std::string const& xmlText, char const* sourceName)
        : SAXReader(xmlText, std::string(sourceName))
    {
    }
    // An application source, not owned: it must outlive the reader's use of it.
    explicit SAXReader(AbstractInputSource* source);
    // Frees neither the input source nor the error handler.
    ~SAXReader();
    SAXReader(SAXReader const&) = delete;
    SAXReader& operator=(SAXReader const&) = delete;

    // The input may be changed only while no parser and no handler is held.
    void setXmlFile(std::string const& fileName);
    // With an empty source name the text is taken as a file name.
    void setXmlString(std::string const& xmlText, std::string const& sourceName);
    void setXmlSource(AbstractInputSource* source);
    // Receives the errors of Validate; not owned; null for none.
    void setErrorHandler(XercesXMLErrorHandlerInterface* handler) { m_pFehlerHandler = handler; }
    // The entity expansion limit of the next parser only; without one, 50,000.
    void setEntityExpansionLimit(unsigned limit) { m_nGrenze = limit; }
    void removeSecurityManager() { m_nGrenze.reset(); }

    // Validates the whole file, text or source against XML Schema (a source is
    // read from its start again): true, or a ParsingError
    // that holds every error found. The external schema location lists pairs of
    // namespace and local schema file, separated by blanks; empty sets none.
    bool Validate(std::string const& externalSchemaLocation);
    // Runs the whole input through the element-search handler: a ParsingError for
    // a document that is not well-formed; nothing is handed out.
    void parse();
    // Runs the whole input through the caller's handler (not owned), which counts
    // the document's errors itself.
    void parse(SAXCommonHandler* handler);

    // The next query starts at the beginning of the input.
    void reset();
    // The declarations in scope at the scan's position: one per prefix, the
    // innermost, by prefix; the default namespace has the empty prefix. Empty
    // when no scan is under way.
    void getNamespaces(std::vector<std::string>& prefixes, std::vector<std::string>& uris) const;

    // Reading modes and queries. Node handles are owned by the caller; a node is
    // the container "OberElement" whose element children are the found elements.
    void changeNodeReading(int mode);
    DOMNode getOneNode();
    DOMNode getOneNode(std::string const& name, int encoding);
    // The nodes handed out so far keep their document to themselves: once the
    // caller holds no other handle into it, one other thread may use them
    // alone. False while that cannot be done (see NodeFactory::releaseDocument).
    bool releaseNodeDocument();
    DOMNode getOneNode(std::set<std::string> const& names, int encoding);
    // As getOneNode, but the element found is recorded into aufzeichnung
    // (emptied first) instead of built: false, and an empty recording, when
    // the document has ended. buildNode turns such a recording into the node
    // getOneNode would have handed out.
    bool getOneRecord(std::string const& name, int encoding, Aufzeichnung& aufzeichnung);
    bool getOneRecord(Aufzeichnung& aufzeichnung);
    // The events [von, bis) of a recording built in a container of its own
    // (see getOneNode); a null handle when they hold no element.
    DOMNode buildNode(Aufzeichnung const& aufzeichnung, std::size_t von = 0, std::size_t bis = ~std::size_t(0));
    DOMNode getOneNode(std::string const& name, int encoding, std::set<int> const& levels);
    DOMNode getOneNode(std::set<std::string> const& names, int encoding, std::set<int> const& levels);
    DOMNode getOneObjectNode();
    DOMNode getOneNodeWithAttribute(std::string const& name, int encoding);
    DOMNode getOneNodeWithAttribute(std::set<std::string> const& names, int encoding);
    // Every found element of the rest of the document in one container; the scan
    // ends.
    DOMNode getManyNodes(std::string const& name, int encoding);
    DOMNode getManyNodes(std::set<std::string> const& names, int encoding);
    DOMNode getManyNodesWithAttribute(std::string const& name, int encoding);
    DOMNode getManyNodesWithAttribute(std::set<std::string> const& names, int encoding);
    // False when the document ended without a hit; the out arguments then keep
    // the results of the last earlier hit of mode 3 or 5.
    bool getAttributeContentByName(std::string& elementName, std::string& attributeValue,
                                   std::string const& name, int encoding);
    bool getAttributeContentByName(std::string& elementName, std::string& attributeValue,
                                   std::set<std::string> const& names, int encoding);
    std::string getFirstElementChildName(std::string const& name, int encoding, std::set<int> const& levels);
    std::string getFirstElementChildName(std::set<std::string> const& names, int encoding,
                                         std::set<int> const& levels);
    std::string getFirstElementChildName();
    std::string getNextElementName(std::set<std::string> const& names, int encoding,
                                   std::set<int> const& levels);
    // Pairs from namespace URI to local name.
    std::string getNextElementName(std::map<std::string, std::string> const& pairs, int encoding,
                                   std::set<int> const& levels);
    std::string getNextElementName(std::set<std::string> const& names, int encoding,
                                   std::set<int> const& levels, std::string& uri);
    std::string getNextElementName(std::map<std::string, std::string> const& pairs, int encoding,
                                   std::set<int> const& levels, std::string& uri);
    std::string getNextElementName();
    std::string getNextElementName(std::string& uri);
    bool getTopElementNameToAttribute(std::string& topElementName, std::string& elementName,
                                      std::string& attributeName, std::string& attributeValue,
                                      std::set<std::string> const& names, int encoding,
                                      std::set<int> const& levels);
    bool getTopElementNameToAttribute(std::string& topElementName, std::string& elementName,
                                      std::string& attributeName, std::string& attributeValue,
                                      std::set<std::string> const& names, int encoding);
    // An attribute counts by one of the names, or by a pair from namespace URI
    // to local name.
    bool getTopElementNameToAttribute(std::string& topElementName, std::string& elementName,
                                      std::string& attributeName, std::string& attributeValue,
                                      std::set<std::string> const& names,
                                      std::map<std::string, std::string> const& pairs, int encoding,
                                      std::set<int> const& levels);
    // Takes the element found in mode 4, 5 or 6.
    DOMNode getCurrentNode();
    // Drops the element found; in mode 5 the scan then searches inside it.
    void rejectCurrentNode();
    std::string getCurrentElementName(std::string& uri) const;
    // In mode 5, the value of every attribute with the local name "href" (of
    // any namespace) on the elements the scan passes, found elements and built
    // nodes included, is appended to the list until it is set to null (not
    // owned). The list of reference targets that a scan of the identifiers
    // needs costs no scan of its own.
    void collectReferences(std::vector<std::string>* references) { m_pVerweise = references; }
    std::vector<std::string>* getReferenceList() const { return m_pVerweise; }
    // In mode 6, appends the attributes of the found element (before it is taken
    // or dropped); in other modes nothing.
    void getCurrentAttributes(std::vector<SAXAttribute>& attributes) const;

    // What the handlers report (called during a scan).
    void stopParsing();
    void setAttributeContent(std::string const& elementName, std::string const& attributeValue);
    void setTopElementAttribute(std::string const& topElementName, std::string const& elementName,
                                std::string const& attributeName, std::string const& attributeValue);
    void setCurrentElementName(std::string const& uri, std::string const& localName);

    // State, for callers that must know it.
    int getReadingMode() const { return m_nModus; }
    bool isStarted() const { return m_bGestartet; }
    bool hasParser() const { return m_pParser != nullptr; }

private:
    void Baue();
    void PruefeAenderbar(char const* operation, char const* meldung) const;
    void SichereParser();
    void GibParserAb();
    void StarteScan(int modus);
    bool ScanSchritt();
    void BeendeScan();
    // The query's mode: a scan is started in it, or the running scan switches to it.
    void WaehleModus(int modus);
    DOMNode EinKnoten();
    bool EineAufzeichnung(Aufzeichnung& aufzeichnung);
    DOMNode VieleKnoten(int modus, std::set<std::string> const& names, int encoding);
    bool Attributinhalt(std::string& elementName, std::string& attributeValue,
                        std::set<std::string> const& names, int encoding);
    std::string ErstesKind(std::set<std::string> const& names, int encoding, std::set<int> const& levels);
    void finalizeCurrentNode(char const* caller, bool keep);
    // The whole-input parse of the input with a handler; the reader ends idle.
    void ParseGanz(SAXCommonHandler* handler, bool eigenerHandler);

    std::unique_ptr<SAXParseXML> m_pParser;
    HandlerFactory m_Fabrik;
    SAXCommonHandler* m_pHandler = nullptr;
    std::string m_strEingabe;
    std::string m_strQuellname;
    AbstractInputSource* m_pQuelle = nullptr;
    std::optional<unsigned> m_nGrenze;
    XercesXMLErrorHandlerInterface* m_pFehlerHandler = nullptr;
    bool m_bGestartet = false;
    int m_nModus = 0;
    std::unique_ptr<NodeFactory> m_pKnotenfabrik;
    std::unique_ptr<SearchParameters> m_pSuche;
    std::string m_strObenelement;
    std::string m_strElementname;
    std::string m_strAttributname;
    std::string m_strAttributwert;
    bool m_bGefunden = false;
    std::string m_strAktuelleUri;
    std::string m_strAktuellerName;
    // 1 after a search for a first child, 2 after a search for a next element.
    int m_nAufruf = 0;
    bool m_bGzip = false;
    std::vector<std::string>* m_pVerweise = nullptr;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE

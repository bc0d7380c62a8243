/*
 * Fetches elements, attribute values or element names from an XML input by scanning only as far as
 * each query needs. A query with search terms chooses a handler by mode in WaehleModus, puts the
 * terms into m_pSuche and runs ScanSchritt. Results come back through the set methods at the end
 * or as nodes built in m_pKnotenfabrik. When a step reaches the end of the document, BeendeScan
 * drops parser and handler, while the mode and the result members stay readable. parse and
 * Validate read the whole input in one call instead, and a scan still running is ended first.
 */
#include "xml/SAXReader.h"

#include "xml/AttributeContentHandler.h"
#include "xml/Aufzeichnung.h"
#include "xml/AttributeFilterHandler.h"
#include "xml/NextElementFilterHandler.h"
#include "xml/NodeFactory.h"
#include "xml/NodeHandlerAttributeSearch.h"
#include "xml/NodeHandlerElementSearch.h"
#include "xml/SAXMeldungen.h"
#include "xml/XercesXMLTexte.h"
#include "xml/SAXParseXML.h"
#include "xml/SearchParameters.h"
#include "xml/ValidiererHandler.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/XMLException.hpp>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

// A query that failed half-way leaves no half-built container for the next one.
template <class Schritt>
auto VerwirfBeiFehler(NodeFactory& fabrik, Schritt schritt) -> decltype(schritt())
{
    try {
        return schritt();
    } catch (...) {
        fabrik.discardNode();
        throw;
    }
}

// How a query reports what fails below it while it scans: with the message of a
// parser-library exception or its fixed line; a toolkit exception keeps its text
// (file, line and column of a failing document), with a further line end where
// the query adds one; a processor fault as the formatter writes it.
struct Fehlerart {
    bool domNachricht;
    bool xmlNachricht;
    bool saxNachricht;
    bool zeilenende;
    bool prozessorFormatiert;
    char const* festeZeile;
};

// The values follow the order of the members. Under kEinKnoten, DOM and SAX exceptions keep their
// message, an XMLException becomes the fixed line, and a toolkit exception gets a further line
// end.
constexpr Fehlerart kEinKnoten{true, false, true, true, true, SAXMeldung::kUnbekanntEinKnoten};
// With all flags false, a library exception or processor fault yields only the fixed line, and a
// toolkit exception passes unchanged.
constexpr Fehlerart kVieleKnoten{false, false, false, false, false, SAXMeldung::kUnbekanntVieleKnoten};
constexpr Fehlerart kAttributinhalt{true, false, true, false, true, SAXMeldung::kUnbekanntAttributinhalt};
constexpr Fehlerart kErstesKind{true, true, true, false, true, SAXMeldung::kUnbekanntErstesKind};
constexpr Fehlerart kNaechstes{true, true, true, false, true, SAXMeldung::kUnbekanntNaechstes};
constexpr Fehlerart kObenZuAttribut{true, true, true, false, true, SAXMeldung::kUnbekanntObenZuAttribut};
constexpr Fehlerart kAbschluss{true, false, true, true, true, SAXMeldung::kUnbekanntAbschluss};

std::string Formatiert(structured_exception const& e)
{
    return format_structured_exception(e, Texte::kSubsystem, Texte::kSystemError, Texte::kPlace, true);
}

template <class Schritt>
auto Schuetze(Fehlerart const& art, Schritt schritt) -> decltype(schritt())
{
    auto nachricht = [&](bool mitNachricht, XMLCh const* text) {
        return mitNachricht ? transcodeFromXMLCh(text) + "\n" : std::string(art.festeZeile);
    };
    // What the parser raises during a scan step arrives as a ParsingError already, because
    // parseContinue translates it. The library clauses here serve the steps outside that call,
    // such as preparing and reading the node container.
    try {
        return schritt();
    } catch (DOMException const& e) {
        throw ParsingError(nachricht(art.domNachricht, e.getMessage()));
    } catch (XMLException const& e) {
        throw ParsingError(nachricht(art.xmlNachricht, e.getMessage()));
    } catch (SAXException const& e) {
        throw ParsingError(nachricht(art.saxNachricht, e.getMessage()));
    } catch (Exception const& e) {
        if (!art.zeilenende)
            throw;
        // The German line of the failure (a gzip file's) goes with it.
        throw ParsingError(e.getMessage() + "\n", e.getMeldung());
    } catch (structured_exception const& e) {
        throw ParsingError(art.prozessorFormatiert ? Formatiert(e) : std::string(art.festeZeile));
    } catch (...) {
        throw ParsingError(art.festeZeile);
    }
}

// Lets the forms with one name share the path of those with a set.
std::set<std::string> Einzeln(std::string const& name)
{
    return std::set<std::string>{name};
}

// The name the XML reader reads its objects by.
char const kObjektelement[] = "viakatObjekt";

} // namespace

void SAXReader::Baue()
{
    // Called first in every constructor. No parser is made yet, since an existing one would make
    // the setter that follows refuse the input.
    if (!isSystemInitialized())
        throw NotInitialized(SAXMeldung::kLeserOhneSystem);
    m_pSuche = std::make_unique<SearchParameters>();
    m_pKnotenfabrik = std::make_unique<NodeFactory>(this);
}

SAXReader::SAXReader()
{
    Baue();
}

SAXReader::SAXReader(std::string const& fileName, bool gzipFile)
{
    Baue();
    // The flag belongs to the reader, not to one file: setXmlFile leaves it as it is.
    m_bGzip = gzipFile;
    setXmlFile(fileName);
}

SAXReader::SAXReader(std::string const& xmlText, std::string const& sourceName)
{
    Baue();
    setXmlString(xmlText, sourceName);
}

SAXReader::SAXReader(AbstractInputSource* source)
{
    Baue();
    setXmlSource(source);
}

SAXReader::~SAXReader()
{
    // The parser refers to the handlers, which the factory destroys.
    GibParserAb();
    m_pHandler = nullptr;
}

void SAXReader::PruefeAenderbar(char const* operation, char const* meldung) const
{
    // A text is parsed in place from m_strEingabe, so replacing it during a scan would take the
    // memory away from the parser. BeendeScan brings back the state in which an input is accepted.
    if (m_pParser || m_pHandler)
        throw ParsingError(std::string(operation) + meldung);
}

void SAXReader::setXmlFile(std::string const& fileName)
{
    PruefeAenderbar(SAXMeldung::kSetzeDatei, SAXMeldung::kDateiNichtAendern);
    if (fileName.empty())
        throw ParsingError(std::string(SAXMeldung::kSetzeDatei) + SAXMeldung::kDateinameLeer);
    m_strEingabe = fileName;
    // m_strEingabe holds either a file name or the XML text itself. An empty source name marks it
    // as a file name, a non-empty one as text.
    m_strQuellname.clear();
    m_pQuelle = nullptr;
}

void SAXReader::setXmlString(std::string const& xmlText, std::string const& sourceName)
{
    PruefeAenderbar(SAXMeldung::kSetzeText, SAXMeldung::kTextNichtAendern);
    if (xmlText.empty())
        throw ParsingError(std::string(SAXMeldung::kSetzeText) + SAXMeldung::kTextLeer);
    m_strEingabe = xmlText;
    m_strQuellname = sourceName;
    m_pQuelle = nullptr;
}

void SAXReader::setXmlSource(AbstractInputSource* source)
{
    PruefeAenderbar(SAXMeldung::kSetzeQuelle, SAXMeldung::kDateiNichtAendern);
    if (!source)
        throw ParsingError(std::string(SAXMeldung::kSetzeQuelle) + SAXMeldung::kQuelleLeer);
    // Not owned, and used again by each new scan, so it must stay valid as long as this reader
    // works with it. The source is tested before the strings at every start and thus takes
    // precedence.
    m_pQuelle = source;
    m_strEingabe.clear();
    m_strQuellname.clear();
}

void SAXReader::SichereParser()
{
    if (m_pParser)
        return;
    m_pParser = std::make_unique<SAXParseXML>();
    // Must happen before the first parse or scan start: the parser creates its SAX2 reader then
    // and would otherwise give it the default bound.
    if (m_nGrenze)
        m_pParser->setSecurityLimit(*m_nGrenze);
}

void SAXReader::GibParserAb()
{
    m_pParser.reset();
    // The limit ends with its parser. The next one gets the default bound unless a limit is given
    // again.
    m_nGrenze.reset();
}

void SAXReader::StarteScan(int modus)
{
    SichereParser();
    // A new scan starts at the beginning of the input: nothing of an abandoned
    // one (level, open node, namespace declarations, errors) may carry over.
    m_Fabrik.resetHandlers();
    // The handler must be chosen before the start, because parseStart takes the reader's settings
    // from it. An unknown mode throws here, before any input is opened.
    changeNodeReading(modus);
    try {
        if (m_pQuelle)
            m_pParser->parseStart(m_pHandler, m_pQuelle);
        else if (!m_strQuellname.empty())
            m_pParser->parseStart(m_pHandler, m_strEingabe, m_strQuellname);
        else
            m_pParser->parseStart(m_pHandler, m_strEingabe, m_bGzip);
    } catch (...) {
        // An input that cannot be read leaves the reader idle, so that it can be
        // given another.
        BeendeScan();
        throw;
    }
    // Set only once the prolog has been read, so that after a failed start the next query begins a
    // complete new scan.
    m_bGestartet = true;
}

bool SAXReader::ScanSchritt()
{
    // The handler is passed with every step, so one exchanged by changeNodeReading takes effect
    // here. True means that the handler stopped the scan with more to read, false that the
    // document has ended.
    return m_pParser->parseContinue(m_pHandler);
}

void SAXReader::BeendeScan()
{
    // The parser goes first because it refers to the handler. Mode, call kind and result members
    // are kept, so that a query can still return what its last step found.
    GibParserAb();
    m_pHandler = nullptr;
    m_bGestartet = false;
}

void SAXReader::reset()
{
    // Mode 0 means that no query has chosen a mode since the last reset, so there is nothing to
    // undo.
    if (m_nModus == 0)
        return;
    GibParserAb();
    m_pHandler = nullptr;
    // Goes further than BeendeScan: mode and call kind are forgotten as well, so the queries that
    // continue an earlier search are refused until a new one is set up. The input stays and is
    // read from its beginning next time.
    m_nModus = 0;
    m_nAufruf = 0;
    SichereParser();
    m_bGestartet = false;
}

void SAXReader::getNamespaces(std::vector<std::string>& prefixes, std::vector<std::string>& uris) const
{
    prefixes.clear();
    uris.clear();
    // Only these two kinds of handler can be asked for declarations. With any other, or after the
    // scan has ended and m_pHandler is null, both lists come back empty.
    if (auto* knoten = dynamic_cast<NodeHandler const*>(m_pHandler))
        knoten->getNamespaces(prefixes, uris);
    else if (auto* inhalt = dynamic_cast<AttributeContentHandler const*>(m_pHandler))
        inhalt->getPrefixMappings().getNamespaces(prefixes, uris);
}

// With eigenerHandler the reader checks the input with its own element search and throws the
// errors counted there. A caller's handler receives the events, and the errors it counted stay
// with it to be asked for.
void SAXReader::ParseGanz(SAXCommonHandler* handler, bool eigenerHandler)
{
    if (m_bGestartet)
        BeendeScan();
    SichereParser();
    if (eigenerHandler) {
        m_Fabrik.resetHandlers();
        handler = m_Fabrik.getNodeHandlerElementSearch(this, m_pKnotenfabrik.get(), m_pSuche.get());
        // Elements it finds are built and dropped: nothing is handed out.
        m_pKnotenfabrik->initialize();
    }
    m_pHandler = handler;
    // Failures are collected here instead of leaving at once, so that the node container and the
    // scan are cleaned up on every way out of the parse.
    std::string fehler, meldung;
    try {
        // Tested inside the try block, so that a null handler goes through the same cleanup as a
        // failed parse.
        if (!handler)
            throw ParsingError(std::string(SAXMeldung::kLeserFehler) + SAXMeldung::kKeinHandler);
        std::string const ohneSchema;
        if (m_pQuelle)
            m_pParser->parse(handler, m_pQuelle, ohneSchema);
        else if (!m_strQuellname.empty())
            m_pParser->parse(handler, m_strEingabe, m_strQuellname, ohneSchema);
        else
            m_pParser->parse(handler, m_strEingabe, ohneSchema, m_bGzip);
        if (eigenerHandler && handler->getErrorCount() != 0)
            fehler = handler->getErrorMessages() + "\n";
    } catch (Exception const& e) {
        fehler = e.getMessage();
        meldung = e.getMeldung();
    } catch (...) {
        fehler = SAXMeldung::kParseUnbekannt;
    }
    // Drops the container prepared above, after a success as well as after a failure.
    if (eigenerHandler)
        m_pKnotenfabrik->discardNode();
    // Comes before the throw, so that the reader is idle and ready for another input even when the
    // parse failed.
    BeendeScan();
    if (!fehler.empty())
        throw ParsingError(fehler, meldung);
}

void SAXReader::parse()
{
    ParseGanz(nullptr, true);
}

void SAXReader::parse(SAXCommonHandler* handler)
{
    ParseGanz(handler, false);
}

bool SAXReader::Validate(std::string const& externalSchemaLocation)
{
    if (m_bGestartet)
        BeendeScan();
    SichereParser();
    m_pHandler = m_Fabrik.getValidiererHandler();
    std::string fehler;
    try {
        // File name and text share m_strEingabe, so one test covers both. It stands inside the try
        // block so that the listener and the scan are released here too.
        if (m_strEingabe.empty() && m_pQuelle == nullptr)
            throw ParsingError(std::string(SAXMeldung::kLeserFehler) + SAXMeldung::kKeineEingabe);
        m_pHandler->setErrorHandler(m_pFehlerHandler);
        if (m_pQuelle != nullptr)
            m_pParser->parse(m_pHandler, m_pQuelle, externalSchemaLocation);
        else if (!m_strQuellname.empty())
            m_pParser->parse(m_pHandler, m_strEingabe, m_strQuellname, externalSchemaLocation);
        else
            m_pParser->parse(m_pHandler, m_strEingabe, externalSchemaLocation, m_bGzip);
        // A violation does not end the parse; the handler counts it, and all messages are thrown
        // together after the whole input has been read.
        if (m_pHandler->getErrorCount() != 0)
            fehler = m_pHandler->getErrorMessages() + "\n" + SAXMeldung::kValidierungMitFehlern;
    } catch (XMLException const& e) {
        fehler = SAXMeldung::kValidiereXml + transcodeFromXMLCh(e.getMessage()) + "\n";
    } catch (SAXException const& e) {
        fehler = SAXMeldung::kValidiereSax + transcodeFromXMLCh(e.getMessage()) + "\n";
    } catch (Exception const& e) {
        fehler = e.getMessage();
    } catch (structured_exception const& e) {
        fehler = Formatiert(e);
    } catch (...) {
        fehler = SAXMeldung::kValidiereUnbekannt;
    }
    // The listener is the caller's: the handler must not keep it past this call.
    if (m_pHandler)
        m_pHandler->setErrorHandler(nullptr);
    // Must follow the release of the listener, because it clears m_pHandler.
    BeendeScan();
    if (!fehler.empty())
        throw ParsingError(fehler);
    return true;
}

// Only exchanges the pointer; the parser sees the new handler with the next ScanSchritt and goes
// on from its current position. That is how one document can be read with different modes in turn.
void SAXReader::changeNodeReading(int mode)
{
    NodeFactory* fabrik = m_pKnotenfabrik.get();
    SearchParameters* suche = m_pSuche.get();
    switch (mode) {
    case 1:
        m_pHandler = m_Fabrik.getNodeHandlerElementSearch(this, fabrik, suche);
        break;
    case 2:
        m_pHandler = m_Fabrik.getNodeHandlerAttributeSearch(this, fabrik, suche);
        break;
    case 3:
        // Gets no node factory, since this mode delivers only strings.
        m_pHandler = m_Fabrik.getAttributeContentHandler(this, suche);
        break;
    case 4:
        m_pHandler = m_Fabrik.getElementChildFilterHandler(this, fabrik, suche);
        break;
    case 5:
        m_pHandler = m_Fabrik.getAttributeFilterHandler(this, fabrik, suche);
        break;
    case 6:
        m_pHandler = m_Fabrik.getNextElementFilterHandler(this, fabrik, suche);
        break;
    default:
        throw ParsingError(SAXMeldung::kFalscherModus);
    }
    // Set after the switch, so an unknown mode throws and leaves the previous mode and handler
    // together.
    m_nModus = mode;
}

void SAXReader::WaehleModus(int modus)
{
    // A query in the same mode keeps the handler with all it remembers. Once the end of the
    // document has closed the scan, the next query starts over. With two hits in a document, the
    // third call runs to the end and the fourth finds the first hit again.
    if (!m_bGestartet)
        StarteScan(modus);
    else if (m_nModus != modus)
        changeNodeReading(modus);
}

// Mode 1 and 2: one node.

DOMNode SAXReader::EinKnoten()
{
    // The form without arguments continues with the mode and terms of the query before it, so it
    // needs a scan that is running.
    if (!m_bGestartet)
        throw ParsingError(SAXMeldung::kEinKnotenOhneParser);
    return Schuetze(kEinKnoten, [&] {
        // The container must exist before the step, because the handler builds into it while the
        // parser runs.
        m_pKnotenfabrik->initialize();
        VerwirfBeiFehler(*m_pKnotenfabrik, [&] {
            // Closing the scan does not touch the node, which belongs to the factory and is read
            // afterwards.
            if (!ScanSchritt())
                BeendeScan();
        });
        return m_pKnotenfabrik->getNode();
    });
}

DOMNode SAXReader::getOneNode()
{
    return EinKnoten();
}

bool SAXReader::EineAufzeichnung(Aufzeichnung& aufzeichnung)
{
    // Emptied before the test, so that a refused call does not leave the caller with the previous
    // element.
    aufzeichnung.Leere();
    if (!m_bGestartet)
        throw ParsingError(SAXMeldung::kEinKnotenOhneParser);
    // The factory records only for this step, whatever ends it.
    struct Aufnahme {
        NodeFactory& fabrik;
        Aufnahme(NodeFactory& f, Aufzeichnung& a) : fabrik(f) { fabrik.setRecording(&a); }
        ~Aufnahme() { fabrik.setRecording(nullptr); }
    };
    try {
        Schuetze(kEinKnoten, [&] {
            // Lives only inside the step, so the factory stops recording before an exception
            // reaches the clauses outside. No container is initialized here as in EinKnoten;
            // buildNode makes a node from the recording later.
            Aufnahme const aufnahme(*m_pKnotenfabrik, aufzeichnung);
            if (!ScanSchritt())
                BeendeScan();
        });
    } catch (...) {
        // A step that failed may have recorded part of an element, which must not pass for a whole
        // one.
        aufzeichnung.Leere();
        throw;
    }
    // An empty recording means that the rest of the document held no match.
    return !aufzeichnung.IstLeer();
}

bool SAXReader::getOneRecord(Aufzeichnung& aufzeichnung)
{
    return EineAufzeichnung(aufzeichnung);
}

bool SAXReader::getOneRecord(std::string const& name, int encoding, Aufzeichnung& aufzeichnung)
{
    WaehleModus(1);
    m_pSuche->setNames(Einzeln(name), encoding);
    // m_pSuche is shared by all queries, so the levels of an earlier one must be replaced even
    // when this one names none.
    m_pSuche->setEbenen(std::set<int>());
    return EineAufzeichnung(aufzeichnung);
}

DOMNode SAXReader::buildNode(Aufzeichnung const& aufzeichnung, std::size_t von, std::size_t bis)
{
    // Needs no running scan, only the recording, so it can be called after the document has ended.
    return Schuetze(kEinKnoten, [&] { return m_pKnotenfabrik->buildRecorded(aufzeichnung, von, bis); });
}

bool SAXReader::releaseNodeDocument()
{
    // Without a factory there is no document to give up, which counts as success.
    return m_pKnotenfabrik == nullptr || m_pKnotenfabrik->releaseDocument();
}

DOMNode SAXReader::getOneNode(std::set<std::string> const& names, int encoding, std::set<int> const& levels)
{
    // May start the scan before the terms are set, because a start reads only the prolog. The
    // first element event comes with the ScanSchritt in EinKnoten, and by then names and levels
    // are in place.
    WaehleModus(1);
    m_pSuche->setNames(names, encoding);
    m_pSuche->setEbenen(levels);
    return EinKnoten();
}

DOMNode SAXReader::getOneNode(std::string const& name, int encoding)
{
    return getOneNode(Einzeln(name), encoding, std::set<int>());
}

DOMNode SAXReader::getOneNode(std::set<std::string> const& names, int encoding)
{
    return getOneNode(names, encoding, std::set<int>());
}

DOMNode SAXReader::getOneNode(std::string const& name, int encoding, std::set<int> const& levels)
{
    return getOneNode(Einzeln(name), encoding, levels);
}

DOMNode SAXReader::getOneObjectNode()
{
    return getOneNode(Einzeln(kObjektelement), 0, std::set<int>());
}

DOMNode SAXReader::getOneNodeWithAttribute(std::set<std::string> const& names, int encoding)
{
    WaehleModus(2);
    m_pSuche->setNames(names, encoding);
    m_pSuche->clearEbenen();
    return EinKnoten();
}

DOMNode SAXReader::getOneNodeWithAttribute(std::string const& name, int encoding)
{
    return getOneNodeWithAttribute(Einzeln(name), encoding);
}

// Mode 1 and 2: all nodes of the rest of the document.

DOMNode SAXReader::VieleKnoten(int modus, std::set<std::string> const& names, int encoding)
{
    WaehleModus(modus);
    return Schuetze(kVieleKnoten, [&] {
        m_pSuche->setNames(names, encoding);
        // One container takes all hits; startNewNode before each step separates them.
        m_pKnotenfabrik->initialize();
        VerwirfBeiFehler(*m_pKnotenfabrik, [&] {
            bool mehr = true;
            // Each hit ends a step with true, and the loop goes on until the document ends. Three
            // hits inside the root take four steps: three that return true, and a last one that
            // finds nothing more and returns false.
            while (mehr) {
                m_pKnotenfabrik->startNewNode();
                mehr = ScanSchritt();
            }
        });
        // The loop ends only at the end of the document, so the scan is closed without a test.
        BeendeScan();
        return m_pKnotenfabrik->getNode();
    });
}

DOMNode SAXReader::getManyNodes(std::string const& name, int encoding)
{
    return VieleKnoten(1, Einzeln(name), encoding);
}

DOMNode SAXReader::getManyNodes(std::set<std::string> const& names, int encoding)
{
    return VieleKnoten(1, names, encoding);
}

DOMNode SAXReader::getManyNodesWithAttribute(std::string const& name, int encoding)
{
    return VieleKnoten(2, Einzeln(name), encoding);
}

DOMNode SAXReader::getManyNodesWithAttribute(std::set<std::string> const& names, int encoding)
{
    return VieleKnoten(2, names, encoding);
}

// Mode 3.

bool SAXReader::Attributinhalt(std::string& elementName, std::string& attributeValue,
                               std::set<std::string> const& names, int encoding)
{
    WaehleModus(3);
    return Schuetze(kAttributinhalt, [&] {
        m_pSuche->setNames(names, encoding);
        // A step returns true only when the handler stopped it, and this is taken as the hit. The
        // two strings come from setAttributeContent and are not cleared beforehand, so after false
        // they do not describe a new hit.
        bool const treffer = ScanSchritt();
        if (!treffer)
            BeendeScan();
        elementName = m_strElementname;
        attributeValue = m_strAttributwert;
        return treffer;
    });
}

bool SAXReader::getAttributeContentByName(std::string& elementName, std::string& attributeValue,
                                          std::string const& name, int encoding)
{
    return Attributinhalt(elementName, attributeValue, Einzeln(name), encoding);
}

bool SAXReader::getAttributeContentByName(std::string& elementName, std::string& attributeValue,
                                          std::set<std::string> const& names, int encoding)
{
    return Attributinhalt(elementName, attributeValue, names, encoding);
}

// Mode 4.

std::string SAXReader::ErstesKind(std::set<std::string> const& names, int encoding,
                                  std::set<int> const& levels)
{
    // Cleared before the search, so that an empty result means that no child was found.
    m_strAktuellerName.clear();
    // Remembers which kind of search was set up last: 1 for first children, 2 for next elements.
    // The forms without search terms accept only their own kind.
    m_nAufruf = 1;
    WaehleModus(4);
    return Schuetze(kErstesKind, [&] {
        m_pSuche->setNames(names, encoding);
        m_pSuche->setEbenen(levels);
        if (!ScanSchritt())
            BeendeScan();
        // The name is a member of the reader and therefore outlasts the handler that BeendeScan
        // has just dropped.
        return m_strAktuellerName;
    });
}

std::string SAXReader::getFirstElementChildName(std::string const& name, int encoding,
                                                std::set<int> const& levels)
{
    return ErstesKind(Einzeln(name), encoding, levels);
}

std::string SAXReader::getFirstElementChildName(std::set<std::string> const& names, int encoding,
                                                std::set<int> const& levels)
{
    return ErstesKind(names, encoding, levels);
}

std::string SAXReader::getFirstElementChildName()
{
    m_strAktuellerName.clear();
    // After a search for next elements the value is 2, and this call is refused although a scan is
    // running.
    if (m_nAufruf != 1)
        throw ParsingError(SAXMeldung::kErstesKindOhneSuche);
    // Needed besides the test above, because BeendeScan leaves m_nAufruf unchanged: after the end
    // of the document the kind still fits, but there is nothing to continue.
    if (!m_bGestartet)
        throw ParsingError(SAXMeldung::kErstesKindOhneParser);
    return Schuetze(kErstesKind, [&] {
        if (!ScanSchritt())
            BeendeScan();
        return m_strAktuellerName;
    });
}

// Mode 6.

std::string SAXReader::getNextElementName()
{
    if (m_nAufruf != 2)
        throw ParsingError(SAXMeldung::kNaechstesOhneSuche);
    if (!m_pParser || !m_bGestartet)
        throw ParsingError(SAXMeldung::kNaechstesOhneParser);
    // Cleared only after both tests, so a refused call leaves the last name and URI readable.
    m_strAktuelleUri.clear();
    m_strAktuellerName.clear();
    return Schuetze(kNaechstes, [&] {
        if (!ScanSchritt())
            BeendeScan();
        return m_strAktuellerName;
    });
}

std::string SAXReader::getNextElementName(std::string& uri)
{
    std::string name = getNextElementName();
    // Cleared before the step, so the caller gets an empty URI when nothing was found.
    uri = m_strAktuelleUri;
    return name;
}

std::string SAXReader::getNextElementName(std::set<std::string> const& names, int encoding,
                                          std::set<int> const& levels)
{
    m_pSuche->setNames(names, encoding);
    m_pSuche->setEbenen(levels);
    // Must be set before getNextElementName, which refuses any other kind of call.
    m_nAufruf = 2;
    WaehleModus(6);
    return getNextElementName();
}

std::string SAXReader::getNextElementName(std::map<std::string, std::string> const& pairs, int encoding,
                                          std::set<int> const& levels)
{
    // The terms are pairs of namespace URI and local name here; everything after that is the same
    // as in the form with plain names.
    m_pSuche->setQualifiedNames(pairs, encoding);
    m_pSuche->setEbenen(levels);
    m_nAufruf = 2;
    WaehleModus(6);
    return getNextElementName();
}

std::string SAXReader::getNextElementName(std::set<std::string> const& names, int encoding,
                                          std::set<int> const& levels, std::string& uri)
{
    std::string name = getNextElementName(names, encoding, levels);
    uri = m_strAktuelleUri;
    return name;
}

std::string SAXReader::getNextElementName(std::map<std::string, std::string> const& pairs, int encoding,
                                          std::set<int> const& levels, std::string& uri)
{
    std::string name = getNextElementName(pairs, encoding, levels);
    uri = m_strAktuelleUri;
    return name;
}

// Mode 5.

bool SAXReader::getTopElementNameToAttribute(std::string& topElementName, std::string& elementName,
                                             std::string& attributeName, std::string& attributeValue,
                                             std::set<std::string> const& names, int encoding,
                                             std::set<int> const& levels)
{
    return getTopElementNameToAttribute(topElementName, elementName, attributeName, attributeValue, names, {},
                                        encoding, levels);
}

bool SAXReader::getTopElementNameToAttribute(std::string& topElementName, std::string& elementName,
                                             std::string& attributeName, std::string& attributeValue,
                                             std::set<std::string> const& names, int encoding)
{
    return getTopElementNameToAttribute(topElementName, elementName, attributeName, attributeValue, names,
                                        encoding, std::set<int>());
}

bool SAXReader::getTopElementNameToAttribute(std::string& topElementName, std::string& elementName,
                                             std::string& attributeName, std::string& attributeValue,
                                             std::set<std::string> const& names,
                                             std::map<std::string, std::string> const& pairs, int encoding,
                                             std::set<int> const& levels)
{
    // Only setTopElementAttribute sets this to true. The result therefore does not depend on
    // ScanSchritt: a hit in a step that also reaches the end of the document is still reported.
    m_bGefunden = false;
    m_strObenelement.clear();
    m_strElementname.clear();
    m_strAttributname.clear();
    m_strAttributwert.clear();
    WaehleModus(5);
    return Schuetze(kObenZuAttribut, [&] {
        m_pSuche->setNames(names, encoding);
        // The namespace URI is the key of the map, so each URI can bring only one local name.
        // These names are searched along with the plain ones.
        for (auto const& [uri, lokal] : pairs)
            m_pSuche->addQualifiedName(uri, lokal, encoding);
        m_pSuche->setEbenen(levels);
        if (!ScanSchritt())
            BeendeScan();
        // Copied in any case; without a hit the caller gets the empty strings set above.
        topElementName = m_strObenelement;
        elementName = m_strElementname;
        attributeName = m_strAttributname;
        attributeValue = m_strAttributwert;
        return m_bGefunden;
    });
}

// The element found in modes 4 to 6.

DOMNode SAXReader::getCurrentNode()
{
    // The search stopped at the start of the element. This call builds that start from what the
    // handler remembered, reads on to the end of the element and leaves the finished node in the
    // factory.
    finalizeCurrentNode(SAXMeldung::kAufrufGetCurrentNode, true);
    return m_pKnotenfabrik->getNode();
}

void SAXReader::rejectCurrentNode()
{
    // In mode 5 it is enough to tell the handler not to build; the scan stays where it is and the
    // next query moves it on. In modes 4 and 6 the rejected element is passed over right here.
    if (m_nModus == 5) {
        auto* filter = dynamic_cast<AttributeFilterHandler*>(m_pHandler);
        if (!filter)
            throw ParsingError(SAXMeldung::kVerwerfeOhneHandler);
        filter->setBuildNode(false);
    } else {
        finalizeCurrentNode(SAXMeldung::kAufrufRejectCurrentNode, false);
    }
    m_pKnotenfabrik->discardNode();
}

void SAXReader::finalizeCurrentNode(char const* caller, bool keep)
{
    Schuetze(kAbschluss, [&] {
        // Only a kept element is built; a dropped one needs no container.
        if (keep)
            m_pKnotenfabrik->initialize();
        // Only the handlers of modes 4 to 6 hold back a found element until the caller decides
        // about it.
        if (m_nModus < 4 || m_nModus > 6)
            throw ParsingError(caller + std::string(SAXMeldung::kNichtErlaubt));
        // Also null when the search step reached the end of the document, because BeendeScan has
        // dropped the handler by then.
        auto* handler = dynamic_cast<ElementChildFilterHandler*>(m_pHandler);
        if (!handler)
            throw ParsingError(SAXMeldung::kAbschlussOhneHandler);
        // Keeping replays what the handler remembered; the rest of the element
        // follows with the scan.
        auto entscheide = [&](bool bauen) {
            // The call goes through the concrete type of each mode, and in mode 6 it takes a
            // second flag. The static casts hold because changeNodeReading sets mode and handler
            // together.
            if (m_nModus == 4)
                handler->setBuildNode(bauen);
            else if (m_nModus == 5)
                static_cast<AttributeFilterHandler*>(handler)->setBuildNode(bauen);
            else
                static_cast<NextElementFilterHandler*>(handler)->setBuildNode(bauen, !bauen);
        };
        // The decision must come before the scan goes on, or the handler would not know what to do
        // with the events that follow.
        VerwirfBeiFehler(*m_pKnotenfabrik, [&] { entscheide(keep); });
        bool mehr = true;
        // A level other than -1 means that the element is still open, so one more step reads the
        // rest of it. An empty element such as <a x="1"/> begins and ends in a single token, and a
        // further step would already run into what follows it.
        if (handler->getNodeEbene() != -1) {
            mehr = VerwirfBeiFehler(*m_pKnotenfabrik, [&] { return ScanSchritt(); });
        } else {
            // The element ended within the token that found it.
            if (keep)
                m_pKnotenfabrik->endElement();
            handler->setTextSeen();
            // Takes the handler out of building again, so that the next elements are not added to
            // the finished one.
            entscheide(false);
        }
        // Without a further step this stays true, and the scan remains open for the next query.
        if (!mehr)
            BeendeScan();
    });
}

std::string SAXReader::getCurrentElementName(std::string& uri) const
{
    uri = m_strAktuelleUri;
    return m_strAktuellerName;
}

void SAXReader::getCurrentAttributes(std::vector<SAXAttribute>& attributes) const
{
    // Attributes are remembered for the caller only in mode 6. In other modes, or once the scan
    // has ended, the list stays as it was.
    auto const* handler = m_nModus == 6 ? dynamic_cast<NextElementFilterHandler const*>(m_pHandler) : nullptr;
    if (!handler)
        return;
    ElementRecord const& record = handler->getFirstRecord();
    for (size_t i = 0, n = record.getAttributeCount(); i < n; ++i) {
        AttributeRecord const& attribut = record.getAttribute(i);
        if (attribut.qname.empty())
            continue;
        // Appended to what the caller's list already holds; it is not cleared here.
        attributes.push_back(SAXAttribute{transcodeFromXMLCh(attribut.uri.c_str()),
                                          transcodeFromXMLCh(attribut.qname.c_str()),
                                          transcodeFromXMLCh(attribut.value.c_str())});
    }
}

void SAXReader::stopParsing()
{
    // Takes effect when called during a step: the current token is finished, then ScanSchritt
    // returns. Without a parser there is nothing to stop.
    if (m_pParser)
        m_pParser->stopParsing();
}

void SAXReader::setAttributeContent(std::string const& elementName, std::string const& attributeValue)
{
    // Attributinhalt copies these two after the step. Mode 5 uses the same members, so a search
    // there overwrites the result of mode 3.
    m_strElementname = elementName;
    m_strAttributwert = attributeValue;
}

void SAXReader::setTopElementAttribute(std::string const& topElementName, std::string const& elementName,
                                       std::string const& attributeName, std::string const& attributeValue)
{
    m_strObenelement = topElementName;
    m_strElementname = elementName;
    m_strAttributname = attributeName;
    m_strAttributwert = attributeValue;
    // Marks the four strings as a real hit, which the caller could not tell from the values alone
    // if they were empty.
    m_bGefunden = true;
}

void SAXReader::setCurrentElementName(std::string const& uri, std::string const& localName)
{
    // Kept beyond the step and the scan, so getCurrentElementName can repeat the last hit without
    // reading on.
    m_strAktuelleUri = uri;
    m_strAktuellerName = localName;
}

} // namespace XercesXML

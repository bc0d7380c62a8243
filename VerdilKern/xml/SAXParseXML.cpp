/*
 * Drives one Xerces SAX2 reader, either over a whole document or token by token, and turns what
 * fails in it into a ParsingError. Both routes set the reader up for the handler in setFeatures,
 * store a new input source in m_pQuelle and then call the reader inside Uebersetze. Content events
 * pass through a depth guard to the handler, while entity and doctype events go to the shared
 * EntityResolver. A scan keeps its position in m_pToken, so parseStart comes before parseContinue,
 * and reader, token and source must live on between the calls. Errors that the handler only
 * counted are thrown on the scan route; a whole-input parse leaves them to the caller.
 */
#include "xml/SAXParseXML.h"

#include "xml/DOMNode.h"
#include "xml/EntityResolver.h"
#include "xml/GZFileInputSource.h"
#include "xml/InputSource.h"
#include "xml/SAXCommonHandler.h"
#include "xml/SAXMeldungen.h"
#include "xml/XercesXMLTexte.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLValidator.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/ContentHandler.hpp>
#include <xercesc/sax2/LexicalHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/RuntimeException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

// Shared by SetzeMerkmal and Uebersetze, so that a processor fault reads the same whether it
// strikes while a feature is set or during the parse.
std::string Formatiert(structured_exception const& e)
{
    return format_structured_exception(e, Texte::kSubsystem, Texte::kSystemError, Texte::kPlace, true);
}

// Sets one feature or property; a refusal names it.
template <class Setze>
void SetzeMerkmal(XMLCh const* name, Setze setze)
{
    // The toolkit's own Exception is let through before the last clause; otherwise its text would
    // be replaced by the line for an unknown failure.
    try {
        setze();
    } catch (SAXNotRecognizedException const& e) {
        throw ParsingError(SAXMeldung::kMerkmal + transcodeFromXMLCh(name) + "\":\n" +
                           transcodeFromXMLCh(e.getMessage()) + "\n");
    } catch (SAXNotSupportedException const& e) {
        throw ParsingError(SAXMeldung::kMerkmal + transcodeFromXMLCh(name) + "\":\n" +
                           transcodeFromXMLCh(e.getMessage()) + "\n");
    } catch (Exception const&) {
        throw;
    } catch (structured_exception const& e) {
        throw ParsingError(Formatiert(e));
    } catch (...) {
        throw ParsingError(SAXMeldung::kMerkmalUnbekannt + transcodeFromXMLCh(name) + "\"\n");
    }
}

void SetzeSchalter(SAX2XMLReader& leser, XMLCh const* name, bool wert)
{
    SetzeMerkmal(name, [&] { leser.setFeature(name, wert); });
}

// How a call into the parser reports what fails in it: an XMLException with its
// message (after a prefix where the call has one), a DOM or SAX exception with
// its message or, where the call has no clause for them, the unknown line; the
// toolkit's own exceptions (the handlers', the gzip stream's) as they are, with
// the file, line and column they name; a processor fault as the formatter writes it.
struct Fehlerfall {
    char const* xmlPraefix;
    bool domUndSax;
    char const* unbekannt;
};

// Example: a DOMException with the text "X" becomes the fixed unknown line under kGanz, but "X"
// and a line end under kStart. An XMLException keeps its message in all four cases; only the
// prefix differs.
constexpr Fehlerfall kGanz{SAXMeldung::kFehlerBeimParsen, false, SAXMeldung::kUnbekannterSystemfehler};
constexpr Fehlerfall kStartDatei{SAXMeldung::kFehlerBeimParsen, true, SAXMeldung::kStartUnbekannt};
constexpr Fehlerfall kStart{"", true, SAXMeldung::kStartUnbekannt};
constexpr Fehlerfall kWeiter{"", true, SAXMeldung::kWeiterUnbekannt};

// The result type is that of the step, so one wrapper serves the parse without a result and the
// bool of parseFirst and parseNext.
template <class Schritt>
auto Uebersetze(Fehlerfall const& fall, Schritt schritt) -> decltype(schritt())
{
    auto nachricht = [&](XMLCh const* text) {
        return fall.domUndSax ? transcodeFromXMLCh(text) + "\n" : std::string(fall.unbekannt);
    };
    // The order of the clauses matters: SAXParseException derives from SAXException and must be
    // caught first, or its position would be lost. OutOfMemoryException is no XMLException in
    // Xerces and needs a clause of its own.
    try {
        return schritt();
    } catch (XMLException const& e) {
        throw ParsingError(fall.xmlPraefix + transcodeFromXMLCh(e.getMessage()) + "\n");
    } catch (DOMException const& e) {
        throw ParsingError(nachricht(e.getMessage()));
    } catch (SAXParseException const& e) {
        // A refusal of the entity resolver: where the document asked for it.
        throw ParsingError(SAXCommonHandler::report(SAXMeldung::kSchwererFehler, e));
    } catch (SAXException const& e) {
        throw ParsingError(nachricht(e.getMessage()));
    } catch (OutOfMemoryException const&) {
        throw ParsingError(std::string(SAXMeldung::kSpeichermangel) + "\n");
    } catch (Exception const&) {
        throw;
    } catch (structured_exception const& e) {
        throw ParsingError(Formatiert(e));
    } catch (...) {
        throw ParsingError(fall.unbekannt);
    }
}

// The scanner of a SAX2 reader, which only its validator names: the accessor is
// protected, reached through a pointer to it taken in a derived class.
struct Scannerzugang : XMLValidator {
    static XMLScanner* Von(XMLValidator* validator)
    {
        // Naming the accessor through the derived class satisfies the protected access check, yet
        // the pointer's type belongs to XMLValidator. It can therefore be applied to a validator
        // that is no Scannerzugang.
        XMLScanner* (XMLValidator::*const gib)() = &Scannerzugang::getScanner;
        // Without a validator the result is null, which the callers either pass on to the resolver
        // or test for.
        return validator != nullptr ? (validator->*gib)() : nullptr;
    }
};

// The toolkit's SAX2 reader with the resolver's bound of the text that entities
// add (see EntityResolver).
class Leser : public SAX2XMLReaderImpl {
public:
    explicit Leser(EntityResolver& resolver)
        : SAX2XMLReaderImpl(XMLPlatformUtils::fgMemoryManager), m_Resolver(resolver)
    {
    }
    void startDocument() override
    {
        // The resolver learns of the new document before the base class forwards the event to the
        // content handler.
        m_Resolver.startDocument(Scannerzugang::Von(getValidator()));
        SAX2XMLReaderImpl::startDocument();
    }
    void entityDecl(DTDEntityDecl const& entity, bool isPEDecl, bool isIgnored) override
    {
        m_Resolver.entityDeclared(entity, isPEDecl, isIgnored);
        SAX2XMLReaderImpl::entityDecl(entity, isPEDecl, isIgnored);
    }
    void endIntSubset() override
    {
        // The base class goes first here, unlike in the two overrides above. The resolver takes
        // the scanner by reference, so it is left out when none can be reached.
        SAX2XMLReaderImpl::endIntSubset();
        if (XMLScanner* scanner = Scannerzugang::Von(getValidator()))
            m_Resolver.endInternalSubset(*scanner);
    }
    void error(unsigned int code, XMLCh const* domain, XMLErrorReporter::ErrTypes type, XMLCh const* text,
               XMLCh const* systemId, XMLCh const* publicId, XMLFileLoc line, XMLFileLoc column) override
    {
        // An empty answer keeps the parser's text; any other replaces it, while code, type and
        // position stay as reported. The string must live through the base call, which gets only a
        // pointer into it.
        std::u16string const eigener = m_Resolver.refusalText(Scannerzugang::Von(getValidator()), code, domain);
        SAX2XMLReaderImpl::error(code, domain, type, eigener.empty() ? text : eigener.c_str(), systemId, publicId,
                                 line, column);
    }

private:
    // Not owned. SAXParseXML declares its resolver ahead of the reader, so the reader is destroyed
    // first.
    EntityResolver& m_Resolver;
};

// Compares only the flags that become reader features. The contentHandler and errorHandler flags
// are left out because setFeatures acts on them separately. Two different settings objects with
// the same three values count as equal, and the features are then not set again.
bool GleicheEinstellungen(HandlerSettings const* a, HandlerSettings const* b)
{
    return a == b ||
        (a->namespaces == b->namespaces && a->schemaValidation == b->schemaValidation &&
         a->validation == b->validation);
}

} // namespace

// Announces the system identifier of the document's external DTD subset to the
// resolver before the parser asks for it, so that it is skipped, not refused.
class SAXParseXML::Doctype : public XERCES_CPP_NAMESPACE::LexicalHandler {
public:
    explicit Doctype(EntityResolver& resolver) : m_Resolver(resolver) {}
    void startDTD(XMLCh const*, XMLCh const*, XMLCh const* systemId) override
    {
        // A doctype with only an internal subset brings no system identifier, so there is nothing
        // to announce.
        if (systemId != nullptr && *systemId != 0)
            m_Resolver.setExternalSubset(systemId);
    }
    // The interface is purely abstract, so the events that play no part here still need empty
    // bodies.
    void endDTD() override {}
    void startEntity(XMLCh const*) override {}
    void endEntity(XMLCh const*) override {}
    void startCDATA() override {}
    void endCDATA() override {}
    void comment(XMLCh const*, XMLSize_t) override {}

private:
    EntityResolver& m_Resolver;
};

// Refuses a document nested deeper than kMaxNodeDepth: the scanner looks up
// each element's namespace through all open elements, so a deeper document
// would cost the square of its depth.
class SAXParseXML::Tiefenwaechter : public XERCES_CPP_NAMESPACE::ContentHandler {
public:
    // Must be called before the first event, because the callbacks forward without testing the
    // pointer. The target may change in the middle of a scan; the depth counter is not touched and
    // goes on counting the open elements.
    void Ziel(XERCES_CPP_NAMESPACE::ContentHandler* ziel) { m_pZiel = ziel; }

    void characters(XMLCh const* chars, XMLSize_t length) override { m_pZiel->characters(chars, length); }
    void endDocument() override { m_pZiel->endDocument(); }
    void endElement(XMLCh const* uri, XMLCh const* localname, XMLCh const* qname) override
    {
        --m_nTiefe;
        m_pZiel->endElement(uri, localname, qname);
    }
    void ignorableWhitespace(XMLCh const* chars, XMLSize_t length) override
    {
        m_pZiel->ignorableWhitespace(chars, length);
    }
    void processingInstruction(XMLCh const* target, XMLCh const* data) override
    {
        m_pZiel->processingInstruction(target, data);
    }
    void setDocumentLocator(XERCES_CPP_NAMESPACE::Locator const* locator) override
    {
        m_pZiel->setDocumentLocator(locator);
    }
    void startDocument() override
    {
        // A document that was given up or failed leaves its open elements counted, and the same
        // guard serves the next document.
        m_nTiefe = 0;
        m_pZiel->startDocument();
    }
    void startElement(XMLCh const* uri, XMLCh const* localname, XMLCh const* qname,
                      XERCES_CPP_NAMESPACE::Attributes const& attrs) override
    {
        // The level is counted before the test, so an element at exactly kMaxNodeDepth still
        // passes. With a bound of 3, a/b/c would get through and a child of c would throw.
        // Uebersetze hands this error on unchanged.
        if (++m_nTiefe > kMaxNodeDepth)
            throw ParsingError(Texte::kNestedTooDeep + std::to_string(kMaxNodeDepth) + Texte::kLevels);
        m_pZiel->startElement(uri, localname, qname, attrs);
    }
    void startPrefixMapping(XMLCh const* prefix, XMLCh const* uri) override
    {
        m_pZiel->startPrefixMapping(prefix, uri);
    }
    void endPrefixMapping(XMLCh const* prefix) override { m_pZiel->endPrefixMapping(prefix); }
    void skippedEntity(XMLCh const* name) override { m_pZiel->skippedEntity(name); }

private:
    XERCES_CPP_NAMESPACE::ContentHandler* m_pZiel = nullptr;
    int m_nTiefe = 0;
};

SAXParseXML::SAXParseXML()
{
    if (!isSystemInitialized())
        throw NotInitialized(Texte::kParserNotInitialized);
    // The doctype keeps a reference to the resolver, so the resolver is made first.
    m_pResolver = std::make_unique<EntityResolver>();
    m_pDoctype = std::make_unique<Doctype>(*m_pResolver);
}

SAXParseXML::~SAXParseXML()
{
    // The handler may be gone before its parser; deleting the SAX2 reader ends a
    // pending scan without it.
    m_pHandler = nullptr;
    // The reader goes before the token and the source, since it may still be in the middle of
    // reading that source. With the handler pointer null, releaseParser skips parseReset and only
    // deletes.
    releaseParser();
    releaseToken();
    m_pQuelle.reset();
}

void SAXParseXML::setExternalSchemaLocation(std::string const& location)
{
    // Only stored here; setFeatures passes it on when it sets the features anew. A location given
    // with the parse takes precedence.
    m_strSchemaort = location;
}

void SAXParseXML::setSecurityLimit(unsigned limit)
{
    // A manager made here before the reader exists is the one setFeatures installs; it creates its
    // own with the default bound only when there is none. Later calls change the limit in the same
    // object.
    if (!m_pSicherheit)
        m_pSicherheit = std::make_unique<SecurityManager>();
    m_pSicherheit->setEntityExpansionLimit(limit);
}

void SAXParseXML::removeSecurityManager()
{
    // A reader made earlier still points to the manager: it keeps it, back at the
    // bound that holds when no limit is set.
    if (m_pLeser && m_pSicherheit)
        m_pSicherheit->setEntityExpansionLimit(kEntityExpansionLimit);
    else
        m_pSicherheit.reset();
}

// Works in three steps: make the reader once, set the features if they differ from those of the
// installed handler, and hook in the handler if it is another object. The result is always true; a
// refusal arrives as an exception.
bool SAXParseXML::setFeatures(SAXCommonHandler* handler, std::string const& location)
{
    if (!m_pLeser) {
        m_pLeser = std::make_unique<Leser>(*m_pResolver);
        if (!m_pSicherheit) {
            m_pSicherheit = std::make_unique<SecurityManager>();
            m_pSicherheit->setEntityExpansionLimit(kEntityExpansionLimit);
        }
        // Nothing is read that the document does not hold itself, except schemas
        // from local files: the resolver refuses external entities, skips the
        // external DTD subset (announced by the doctype) and reads schemas from
        // the network only with the setting that allows it.
        SetzeMerkmal(XMLUni::fgXercesEntityResolver,
                     [&] { m_pResolver->install(*m_pLeser, m_pSicherheit.get()); });
        m_pLeser->setLexicalHandler(m_pDoctype.get());
        SetzeSchalter(*m_pLeser, XMLUni::fgXercesLoadExternalDTD, false);
    }
    HandlerSettings const* neu = handler->getSettings();
    // m_pHandler stands for what the reader is currently set to. It is null for a reader just
    // made, so the features are then set in any case. The previous handler's settings are read for
    // the comparison, so that handler must still exist when another one is given.
    if (!m_pHandler || !GleicheEinstellungen(neu, m_pHandler->getSettings())) {
        SetzeSchalter(*m_pLeser, XMLUni::fgSAX2CoreNameSpaces, neu->namespaces);
        SetzeSchalter(*m_pLeser, XMLUni::fgXercesSchema, neu->schemaValidation);
        SetzeSchalter(*m_pLeser, XMLUni::fgSAX2CoreValidation, neu->validation);
        // The argument wins over the stored location. If both are empty, the property is left
        // alone.
        std::string const& ort = !location.empty() ? location : m_strSchemaort;
        if (!ort.empty()) {
            std::u16string const zeichen = transcodeToXMLCh(ort);
            SetzeMerkmal(XMLUni::fgXercesSchemaExternalSchemaLocation, [&] {
                // setProperty takes a pointer to non-const void, so the const of the transcoded
                // text has to be cast away.
                m_pLeser->setProperty(XMLUni::fgXercesSchemaExternalSchemaLocation,
                                      const_cast<XMLCh*>(zeichen.c_str()));
            });
        }
    }
    if (handler != m_pHandler) {
        if (neu->errorHandler)
            m_pLeser->setErrorHandler(handler);
        if (neu->contentHandler) {
            if (!m_pWaechter)
                m_pWaechter = std::make_unique<Tiefenwaechter>();
            // The reader is registered with the guard, not with the handler; a change of handler
            // only redirects the guard.
            m_pWaechter->Ziel(handler);
            m_pLeser->setContentHandler(m_pWaechter.get());
        }
        m_pHandler = handler;
    }
    return true;
}

void SAXParseXML::SetzeQuelle(XERCES_CPP_NAMESPACE::InputSource* quelle)
{
    // Takes ownership of the pointer. The new source already exists at this point, so if making it
    // throws, the old one stays in place.
    m_pQuelle.reset();
    m_pQuelle.reset(quelle);
}

XERCES_CPP_NAMESPACE::InputSource* SAXParseXML::DateiQuelle(std::string const& fileName, bool gzip) const
{
    if (gzip)
        return new GZFileInputSource(fileName);
    std::u16string const pfad = transcodeToXMLCh(fileName);
    // The transcoded path may go out of scope, because the source keeps its own copy as system
    // identifier.
    return new LocalFileInputSource(pfad.c_str());
}

XERCES_CPP_NAMESPACE::InputSource* SAXParseXML::TextQuelle(std::string const& text,
                                                           std::string const& bufferId) const
{
    std::u16string const name = transcodeToXMLCh(bufferId);
    // The last argument keeps the source from adopting the buffer; it would otherwise delete
    // memory that belongs to the string. The bufferId becomes the system identifier that positions
    // in error texts refer to.
    auto* quelle = new MemBufInputSource(reinterpret_cast<XMLByte const*>(text.data()), text.size(),
                                         name.c_str(), false);
    return quelle;
}

template <class MacheQuelle>
bool SAXParseXML::ParseGanz(SAXCommonHandler* handler, std::string const& location, MacheQuelle macheQuelle)
{
    Uebersetze(kGanz, [&] {
        // Must come first, as it creates the reader used below. Setup and the making of the source
        // lie inside the translation here, so their failures get the texts of the parse too.
        setFeatures(handler, location);
        SetzeQuelle(macheQuelle());
        m_pLeser->parse(*m_pQuelle);
    });
    return true;
}

bool SAXParseXML::parse(SAXCommonHandler* handler, std::string const& fileName, std::string const& location,
                        bool gzip)
{
    return ParseGanz(handler, location, [&] { return DateiQuelle(fileName, gzip); });
}

bool SAXParseXML::parse(SAXCommonHandler* handler, AbstractInputSource* source, std::string const& location)
{
    return ParseGanz(handler, location, [&] { return new XercesXML::InputSource(source); });
}

bool SAXParseXML::parse(SAXCommonHandler* handler, std::string const& text, std::string const& bufferId,
                        std::string const& location)
{
    return ParseGanz(handler, location, [&] { return TextQuelle(text, bufferId); });
}

template <class MacheQuelle>
bool SAXParseXML::StarteScan(SAXCommonHandler* handler, Startart const& art, MacheQuelle macheQuelle)
{
    setFeatures(handler, std::string());
    // One token object serves successive scans; parseFirst fills it anew.
    if (!m_pToken)
        m_pToken = std::make_unique<XMLPScanToken>();
    if (!m_pLeser)
        throw ParsingError(art.fehler + art.name + (art.name.empty() ? "" : "\n") +
                           SAXMeldung::kNichtInitialisiert);
    SetzeQuelle(macheQuelle());
    bool const begonnen = Uebersetze(art.datei ? kStartDatei : kStart,
                                     [&] { return m_pLeser->parseFirst(*m_pQuelle, *m_pToken); });
    // What the parser reported (with file, line and column) says more than that
    // the start failed.
    PruefeHandlerfehler();
    // Reached only when the handler counted no error. For the name "a.xml" the text ends with that
    // name and a line end; an application source has an empty name, and the text stands alone.
    if (!begonnen)
        throw ParsingError(art.unbekannt + art.name + (art.name.empty() ? "" : "\n"));
    return true;
}

bool SAXParseXML::parseStart(SAXCommonHandler* handler, std::string const& fileName, bool gzip)
{
    Startart const art{SAXMeldung::kStartDatei, SAXMeldung::kStartDateiUnbekannt, fileName, true};
    return StarteScan(handler, art, [&] { return DateiQuelle(fileName, gzip); });
}

bool SAXParseXML::parseStart(SAXCommonHandler* handler, std::string const& text, std::string const& bufferId)
{
    Startart const art{SAXMeldung::kStartText, SAXMeldung::kStartTextUnbekannt, bufferId, false};
    return StarteScan(handler, art, [&] { return TextQuelle(text, bufferId); });
}

bool SAXParseXML::parseStart(SAXCommonHandler* handler, AbstractInputSource* source)
{
    Startart const art{SAXMeldung::kStartQuelle, SAXMeldung::kStartQuelleUnbekannt, std::string(), false};
    return StarteScan(handler, art, [&] { return new XercesXML::InputSource(source); });
}

bool SAXParseXML::parseContinue(SAXCommonHandler* handler)
{
    if (!m_pLeser)
        throw ParsingError(SAXMeldung::kWeiterOhneParser);
    if (!m_pToken)
        throw ParsingError(SAXMeldung::kWeiterOhneToken);
    // A handler may be exchanged between two tokens. For the one already installed, setFeatures
    // finds nothing to change.
    if (handler)
        setFeatures(handler, std::string());
    // Set before the loop, because stopParsing clears it from within parseNext. If that happens
    // during the third token, the loop ends after it and returns true; if the third token was also
    // the last, the result is false.
    m_bWeiter = true;
    bool const mehr = Uebersetze(kWeiter, [&] {
        bool weiter = true;
        do
            weiter = m_pLeser->parseNext(*m_pToken);
        while (weiter && m_bWeiter);
        return weiter;
    });
    PruefeHandlerfehler();
    return mehr;
}

void SAXParseXML::PruefeHandlerfehler() const
{
    // Counted errors do not interrupt the parser, so they have to be asked for after each step.
    // The events of that step have reached the handler by then.
    if (m_pHandler && m_pHandler->getErrorCount() != 0)
        throw ParsingError(m_pHandler->getErrorMessages() + "\n");
}

void SAXParseXML::releaseParser()
{
    if (!m_pLeser)
        return;
    // An unfinished handler means that a scan may be pending, and parseReset needs its token to
    // end it. Without a token there is no scan to end, and the handler is only marked as finished.
    // The handler must still be alive here.
    if (m_pHandler && !m_pHandler->isFinished()) {
        try {
            if (m_pToken)
                m_pLeser->parseReset(*m_pToken);
            else
                m_pHandler->setFinished(true);
        } catch (XMLException const&) {
            // A token of a scan that is over has nothing left to reset.
        }
    }
    // The reader goes before the security manager it points to. Clearing the handler makes the
    // next setFeatures set all features on the new reader.
    m_pLeser.reset();
    m_pSicherheit.reset();
    m_pHandler = nullptr;
}

void SAXParseXML::releaseToken()
{
    m_pToken.reset();
}

void SAXParseXML::reset()
{
    m_bWeiter = false;
    // The token must outlive this call, which may pass it to parseReset. The stored schema
    // location is kept.
    releaseParser();
    releaseToken();
}

} // namespace XercesXML

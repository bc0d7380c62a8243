/*
 * Turns a file, a URL, a string, a buffer or an application source into a DOM tree that the
 * returned DOMNode owns. The public parse functions wrap their input in a Xerces input source and
 * pass it to Parse, which turns an abort or collected errors into a ParsingError. With XInclude or
 * an output file set, XIncludeSchritt then serializes the tree and, for XInclude, parses that text
 * again with validation. A subclass of the Xerces parser passes its callbacks to the
 * EntityResolver and bounds the nesting. All parses of one object share this parser and its
 * settings, so they must run one after another.
 */
#include "xml/Parser.h"

#include "structured_exception.h"
#include "xml/DOMNode.h"
#include "xml/DefaultErrorHandler.h"
#include "xml/EntityResolver.h"
#include "xml/Exception.h"
#include "xml/FormatTargetHolder.h"
#include "xml/GZFileInputSource.h"
#include "xml/InputSource.h"
#include "xml/TreeErrorReporter.h"
#include "xml/XIncludeResolver.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/framework/URLInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

#include <fstream>
#include <sstream>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

// Tells the resolver which external entity is the document's external DTD
// subset: the doctype callback comes before the subset is read. The subset is
// skipped, so the DTD is incomplete: automatic validation, which a DTD switches
// on, stays off for such a document instead of finding every element undeclared.
class GeschuetzterParser : public XercesDOMParser {
public:
    // The resolver is only borrowed and must outlive this parser, since the callbacks below use it
    // without a null check.
    explicit GeschuetzterParser(EntityResolver* resolver) : m_pResolver(resolver) {}

    void doctypeDecl(DTDElementDecl const& elemDecl, XMLCh const* publicId, XMLCh const* systemId,
                     bool hasIntSubset, bool hasExtSubset) override
    {
        if (hasExtSubset) {
            m_pResolver->setExternalSubset(systemId);
            // Under Val_Always the condition is false, so a parse that must validate keeps doing
            // so despite the skipped subset.
            if (getScanner()->getValidationScheme() == XMLScanner::Val_Auto)
                getScanner()->setValidationScheme(XMLScanner::Val_Auto); // clears the scanner's validate flag
        }
        XercesDOMParser::doctypeDecl(elemDecl, publicId, systemId, hasIntSubset, hasExtSubset);
    }

    void startDocument() override
    {
        // A parse that ends by an exception never reaches the end tags of its open elements, so
        // the count would carry over into the next parse of the same object, which may be the
        // second parse of an XInclude run.
        m_nTiefe = 0;
        m_pResolver->startDocument(getScanner());
        XercesDOMParser::startDocument();
    }
    // The bound of the text entities add (see EntityResolver).
    void entityDecl(DTDEntityDecl const& entity, bool isPEDecl, bool isIgnored) override
    {
        m_pResolver->entityDeclared(entity, isPEDecl, isIgnored);
        XercesDOMParser::entityDecl(entity, isPEDecl, isIgnored);
    }
    void endIntSubset() override
    {
        XercesDOMParser::endIntSubset();
        m_pResolver->endInternalSubset(*getScanner());
    }
    void error(unsigned int code, XMLCh const* domain, XMLErrorReporter::ErrTypes type, XMLCh const* text,
               XMLCh const* systemId, XMLCh const* publicId, XMLFileLoc line, XMLFileLoc column) override
    {
        // An empty result means that the resolver has no text of its own for this error, and the
        // scanner's message is kept. The string is a named local because the base class receives a
        // pointer into it.
        std::u16string const eigener = m_pResolver->refusalText(getScanner(), code, domain);
        XercesDOMParser::error(code, domain, type, eigener.empty() ? text : eigener.c_str(), systemId, publicId,
                               line, column);
    }
    // The scanner looks up each element's namespace through all open
    // elements: a deeper document would cost the square of its depth.
    void startElement(XMLElementDecl const& elemDecl, unsigned int urlId, XMLCh const* elemPrefix,
                      RefVectorOf<XMLAttr> const& attrList, XMLSize_t attrCount, bool isEmpty,
                      bool isRoot) override
    {
        // The check comes before the base class call, so no node is built for the element that
        // goes too deep. An element that brings the count to exactly kMaxNodeDepth is accepted;
        // the next one nested inside it throws. The exception leaves the running parse and reaches
        // the catch blocks around it.
        if (!isEmpty && ++m_nTiefe > kMaxNodeDepth)
            throw ParsingError(Texte::kNestedTooDeep + std::to_string(kMaxNodeDepth) + Texte::kLevels);
        XercesDOMParser::startElement(elemDecl, urlId, elemPrefix, attrList, attrCount, isEmpty, isRoot);
    }
    void endElement(XMLElementDecl const& elemDecl, unsigned int urlId, bool isRoot,
                    XMLCh const* elemPrefix) override
    {
        --m_nTiefe;
        XercesDOMParser::endElement(elemDecl, urlId, isRoot, elemPrefix);
    }

private:
    EntityResolver* m_pResolver;
    int m_nTiefe = 0;
};

[[noreturn]] void WirfMitStrom(std::ostringstream& strom, std::string const& zeile)
{
    // The line goes behind whatever the error handler has already written to the stream, so the
    // reason for the abort stands last in the text.
    strom << zeile << "\n";
    throw ParsingError(strom.str());
}

// A parse that ended with errors: the collected lines, and the report of its
// cause in one German line (a caller's handler took the reports themselves).
[[noreturn]] void WirfMitFehlern(std::ostringstream& strom, TreeErrorReporter const& melder)
{
    strom << Texte::kFinishedWithErrors << "\n";
    throw ParsingError(strom.str(), Berichtszeile(melder.getCause()));
}

// Ends a parse that Xerces-C or the toolkit aborted: the rule of the collected
// lines for each kind of failure. Called inside a catch handler.
[[noreturn]] void WirfAbbruch(std::ostringstream& strom)
{
    // The bare throw raises the exception being handled once more, so that one list of types
    // serves all the callers; without an active exception it would end the program. The
    // ParsingError thrown inside one of these handlers is not caught by the catch-all at the end,
    // because handlers of the same try block do not cover each other.
    try {
        throw;
    } catch (Exception const& e) {
        WirfMitStrom(strom, std::string(Texte::kAbortParsing) + e.getMessage());
    } catch (XMLException const& e) {
        WirfMitStrom(strom, std::string(Texte::kAbortParsing) + transcodeFromXMLCh(e.getMessage()));
    } catch (DOMException const& e) {
        // Only the numeric code of a DOMException goes into the text, not its message.
        WirfMitStrom(strom, std::string(Texte::kAbortDom) + Texte::kErrorCode + std::to_string(e.code));
    } catch (structured_exception const& e) {
        // The one case that leaves out the collected lines: the text consists of the formatted
        // exception alone.
        throw ParsingError(
            format_structured_exception(e, Texte::kSubsystem, Texte::kSystemError, Texte::kPlace, true));
    } catch (...) {
        WirfMitStrom(strom, Texte::kUnknownError);
    }
}

} // namespace

Parser::Parser(bool autoValidation, bool createSchemaInformation)
    : m_pParser(nullptr), m_pResolver(std::make_unique<EntityResolver>()), m_pSicherheit(nullptr)
{
    // Tested before any Xerces object is created. When this throws, the destructor does not run,
    // and the resolver is released by its unique_ptr.
    if (!isSystemInitialized())
        throw NotInitialized(Texte::kParserNotInitialized);
    m_pParser = new GeschuetzterParser(m_pResolver.get());
    m_pParser->setCreateEntityReferenceNodes(false);
    m_pParser->setDoNamespaces(true);
    m_pParser->setCreateCommentNodes(false);
    m_pParser->setIncludeIgnorableWhitespace(false);
    m_pParser->setIgnoreAnnotations(true);
    m_pParser->setExitOnFirstFatalError(true);
    // An external DTD subset is never read (see EntityResolver); without
    // validation against it, it is not even asked for.
    m_pParser->setLoadExternalDTD(false);
    if (autoValidation) {
        m_pParser->setValidationConstraintFatal(false);
        m_pParser->setValidationScheme(XercesDOMParser::Val_Auto);
        m_pParser->setDoSchema(false);
    } else {
        // Default member initializers have run before this body, so m_bGueltigkeitFatal is already
        // true and validity errors start out fatal.
        Validierung(true);
    }
    m_pParser->setCreateSchemaInfo(createSchemaInformation);
    m_pSicherheit = new SecurityManager();
    // The limit is set before the resolver receives the manager, so the parser is never set up
    // with a manager that lacks the toolkit's bound.
    m_pSicherheit->setEntityExpansionLimit(kEntityExpansionLimit);
    m_pResolver->install(*m_pParser, m_pSicherheit);
}

Parser::~Parser()
{
    // The parser goes first because it holds the resolver's address and was set up with the
    // security manager. The resolver is a member and is destroyed after this body. Trees already
    // handed out are not affected, since adoptDocument took them out of the parser.
    delete m_pParser;
    delete m_pSicherheit;
}

// Switches three settings together so that they cannot drift apart. With true: validate every
// document, process schemas, and treat validity errors as fatal if the caller wants that. With
// false: automatic validation, no schemas, nothing fatal. For example, after
// setValidityErrorsFatal(false), a call with true gives true && false, so errors are reported and
// the parse goes on.
void Parser::Validierung(bool immer)
{
    m_pParser->setValidationConstraintFatal(immer && m_bGueltigkeitFatal);
    m_pParser->setValidationScheme(immer ? XercesDOMParser::Val_Always : XercesDOMParser::Val_Auto);
    m_pParser->setDoSchema(immer);
}

void Parser::setValidityErrorsFatal(bool fatal)
{
    m_bGueltigkeitFatal = fatal;
    // In automatic mode the wish is only stored. The next Validierung(true) picks it up, for
    // instance before the second parse of an XInclude run.
    if (m_pParser->getValidationScheme() == XercesDOMParser::Val_Always)
        m_pParser->setValidationConstraintFatal(fatal);
}

void Parser::setExternalSchemaLocation(std::string const& location)
{
    m_pParser->setExternalSchemaLocation(transcodeToXMLCh(location).c_str());
}

std::string Parser::getExternalSchemaLocation() const
{
    return transcodeFromXMLCh(m_pParser->getExternalSchemaLocation());
}

void Parser::setErrorHandler(XercesXMLErrorHandlerInterface* handler)
{
    m_pHandler = handler;
}

void Parser::setXIncludeProcessing(bool enable, std::string const& outputFile)
{
    m_bXInclude = enable;
    // A file name passed while disabling is ignored, and the stored one remains in force.
    if (!enable)
        return;
    // The first parse reads the document without validation; the second one,
    // after the inclusions, validates.
    Validierung(false);
    m_strXIncludeDatei = outputFile;
}

void Parser::setEntityExpansionLimit(unsigned limit)
{
    m_pSicherheit->setEntityExpansionLimit(limit);
}

void Parser::clearEntityExpansionLimit()
{
    m_pSicherheit->setEntityExpansionLimit(kEntityExpansionLimit);
}

DOMNode Parser::parse(std::string const& systemId)
{
    // The decision below is made on the expanded location, not on the caller's spelling.
    std::u16string const ort = EntityResolver::expandLocation(transcodeToXMLCh(systemId).c_str(), nullptr);
    std::unique_ptr<XERCES_CPP_NAMESPACE::InputSource> quelle;
    // Three outcomes: a network location is opened only if the setting allows it; a location
    // starting with a slash, such as /data/a.xml, is read as a file, as is an empty one; the rest
    // is refused. A network location without permission falls through to the last branch, since it
    // does not start with a slash.
    if (EntityResolver::isNetworkLocation(ort) && EntityResolver::isNetworkAllowed()) {
        quelle = std::make_unique<URLInputSource>(ort.c_str());
    } else if (ort.empty() || ort[0] == u'/') {
        quelle = std::make_unique<GZFileInputSource>(ort.c_str());
    } else {
        // The two reasons let the caller tell a forbidden network access from a location of an
        // unsupported kind. The message quotes systemId as the caller wrote it.
        std::string const grund =
            EntityResolver::isNetworkLocation(ort) ? Texte::kRefusedNetwork : Texte::kRefusedScheme;
        throw ParsingError(std::string(Texte::kAbortParsing) + Texte::kRefused + systemId + grund + "\n");
    }
    return Parse(*quelle, systemId, Schritt::mitXInclude);
}

// The caller owns the returned source and must keep the bytes alive and unchanged until the parse
// has ended.
XERCES_CPP_NAMESPACE::InputSource* Parser::Quelle(char const* daten, std::size_t laenge, std::string const& systemId)
{
    // Read in place: neither copied nor adopted.
    static XMLByte const leer[1] = {0};
    // Null data is replaced by a static byte so that the source gets a valid address. This fits
    // only a length of 0, as the placeholder holds no document data.
    auto const* bytes = daten != nullptr ? reinterpret_cast<XMLByte const*>(daten) : leer;
    return new MemBufInputSource(bytes, laenge, transcodeToXMLCh(systemId).c_str(), false,
                                 XMLPlatformUtils::fgMemoryManager);
}

DOMNode Parser::parseString(std::string const& text, std::string const& systemId)
{
    std::unique_ptr<XERCES_CPP_NAMESPACE::InputSource> quelle(Quelle(text.data(), text.size(), systemId));
    return Parse(*quelle, systemId, Schritt::mitXInclude);
}

DOMNode Parser::parseBuffer(FormatTargetHolder const& buffer, std::string const& systemId)
{
    std::unique_ptr<XERCES_CPP_NAMESPACE::InputSource> quelle(Quelle(buffer.getData(), buffer.getSize(), systemId));
    // A buffer skips the XInclude step even if XInclude or an output file is set, so neither
    // inclusions nor the file are produced here.
    return Parse(*quelle, systemId, Schritt::ohneXInclude);
}

DOMNode Parser::parseSource(AbstractInputSource& source, std::string const& systemId)
{
    // The wrapper lives on the stack and refers to the caller's source, which is enough because
    // Parse finishes reading before it returns.
    XercesXML::InputSource quelle(&source);
    quelle.setSystemId(transcodeToXMLCh(systemId).c_str());
    return Parse(quelle, systemId, Schritt::mitXInclude);
}

DOMNode Parser::Parse(XERCES_CPP_NAMESPACE::InputSource const& quelle, std::string const& systemId, Schritt schritt)
{
    // Declared outside the block because the handler writes into it and the failure paths read it
    // afterwards.
    std::ostringstream strom;
    DefaultErrorHandler standard(strom);
    {
        // Lives only in this block, which ends before XIncludeSchritt attaches a reporter of its
        // own to the same parser.
        TreeErrorReporter melder(m_pParser, m_pHandler != nullptr ? m_pHandler : &standard);
        try {
            m_pParser->parse(quelle);
        } catch (SAXParseException const& e) {
            // A refusal of the resolver: reported like any fatal error.
            melder.fatalError(e);
        } catch (...) {
            WirfAbbruch(strom);
        }
        // Needed although parse returned normally: errors that are not fatal, such as validity
        // errors after setValidityErrorsFatal(false), let the parser reach the end of the
        // document.
        if (melder.hadErrors())
            WirfMitFehlern(strom, melder);
    }
    // The output file alone is enough to enter the step. With XInclude off and a file name kept
    // from earlier, the parsed document is written there and returned without a second parse.
    if (schritt == Schritt::mitXInclude && (m_bXInclude || !m_strXIncludeDatei.empty()))
        return XIncludeSchritt(systemId);
    // The new handle's holder owns the document from here on.
    return DOMNode(m_pParser->adoptDocument(), nullptr);
}

DOMNode Parser::XIncludeSchritt(std::string const& systemId)
{
    std::ostringstream strom;
    DefaultErrorHandler standard(strom);
    // Takes the first tree out of the parser, which is about to be used again. The handle also
    // releases the tree if a later step throws.
    DOMNode const erstes(m_pParser->adoptDocument(), nullptr);
    bool const mitXInclude = m_bXInclude;
    // Whatever happens, the next first parse runs without validation again.
    struct Zuruecksetzen {
        Parser* p;
        bool an;
        // Runs on a normal return as well as on each throw. If only the file is written, the flag
        // is false and the validation mode stays as the caller had it.
        ~Zuruecksetzen()
        {
            if (an)
                p->Validierung(false);
        }
    } const zuruecksetzen{this, mitXInclude};
    // Declared before the source of the second parse, which reads this memory in place, and
    // therefore destroyed after it.
    FormatTargetHolder text;
    try {
        if (mitXInclude) {
            // Works directly on the first tree, so it must come before serialize; otherwise the
            // text would still hold the xi:include elements. The expansion limit of the parser
            // applies here too.
            XIncludeResolver(m_pSicherheit->getEntityExpansionLimit()).resolve(erstes.getXercesNode());
            Validierung(true);
        }
        erstes.serialize(text, "");
        if (!m_strXIncludeDatei.empty()) {
            // Binary mode keeps the serialized bytes unchanged. The file is written before the
            // second parse, so it exists even if validation then fails.
            std::ofstream datei(m_strXIncludeDatei, std::ios::binary);
            // This exception is caught by the catch-all below and leaves through WirfAbbruch like
            // the other failures of the step.
            if (!datei)
                throw ParsingError(std::string(Texte::kFile) + m_strXIncludeDatei + Texte::kNotOpened);
            datei.write(text.getData(), static_cast<std::streamsize>(text.getSize()));
        }
    } catch (...) {
        WirfAbbruch(strom);
    }
    if (!mitXInclude)
        return erstes;
    // The original name is kept for messages and relative references, but line and column now
    // count in the serialized text, not in the caller's document.
    std::unique_ptr<XERCES_CPP_NAMESPACE::InputSource> quelle(Quelle(text.getData(), text.getSize(), systemId));
    {
        TreeErrorReporter melder(m_pParser, m_pHandler != nullptr ? m_pHandler : &standard);
        try {
            m_pParser->parse(*quelle);
        } catch (SAXParseException const& e) {
            melder.fatalError(e);
        } catch (...) {
            WirfAbbruch(strom);
        }
        if (melder.hadErrors())
            WirfMitFehlern(strom, melder);
    }
    // The validated second tree is handed out; the first one is released with its handle.
    return DOMNode(m_pParser->adoptDocument(), nullptr);
}

} // namespace XercesXML

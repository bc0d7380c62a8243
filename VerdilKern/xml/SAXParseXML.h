#pragma once
// The driver of one Xerces-C SAX2 reader: parses an XML input (a file, optionally
// gzip-compressed; an XML text in memory; an application byte source) in one call,
// or token by token (parseStart once, then parseContinue until it returns false or
// the caller has what it needs). It sets the reader up from the settings of the
// handler it is given, installs the handler, and turns every failure of the parser
// library into a ParsingError with a readable text.
//
// The reader refuses external entities, skips the external DTD subset and reads
// schemas only from local files unless the setting XMLSchemaNetzzugriff allows
// the network; entity expansion is bounded by a security manager (50,000 unless a
// limit is set).

#include "VerdilExport.h"

#include <memory>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class InputSource;
class SAX2XMLReader;
class SecurityManager;
class XMLPScanToken;
XERCES_CPP_NAMESPACE_END

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class AbstractInputSource;
class EntityResolver;
class SAXCommonHandler;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT SAXParseXML {
public:
    // Throws NotInitialized when the toolkit is not started.
    SAXParseXML();
    // Does not touch the last handler, which may be gone already.
    ~SAXParseXML();
    SAXParseXML(SAXParseXML const&) = delete;
    SAXParseXML& operator=(SAXParseXML const&) = delete;

    // The external schema location used when a parse names none: pairs of
    // namespace and local schema file, separated by blanks.
    void setExternalSchemaLocation(std::string const& location);
    // The entity expansion limit of the security manager; it applies to the SAX2
    // reader made after the call.
    void setSecurityLimit(unsigned limit);
    void removeSecurityManager();

    // Sets the reader up for the handler (made on first use) and installs it. The
    // handler is not owned; it must outlive the parse or scan it is given to.
    bool setFeatures(SAXCommonHandler* handler, std::string const& location);

    // Whole-input parses: the handler receives every event of the document; the
    // errors it counts are left to the caller. A text is parsed in place: it must
    // stay unchanged and alive until the parse or scan has ended.
    bool parse(SAXCommonHandler* handler, std::string const& fileName, std::string const& location,
               bool gzip);
    bool parse(SAXCommonHandler* handler, AbstractInputSource* source, std::string const& location);
    bool parse(SAXCommonHandler* handler, std::string const& text, std::string const& bufferId,
               std::string const& location);
    // Progressive scan: reads the prolog; no element event reaches the handler yet.
    bool parseStart(SAXCommonHandler* handler, std::string const& fileName, bool gzip);
    bool parseStart(SAXCommonHandler* handler, std::string const& text, std::string const& bufferId);
    bool parseStart(SAXCommonHandler* handler, AbstractInputSource* source);
    // A character string would convert to bool and read a file: refused.
    bool parseStart(SAXCommonHandler*, std::string const&, char const*) = delete;
    bool parse(SAXCommonHandler*, std::string const&, std::string const&, char const*) = delete;
    // Reads tokens until the end of the document (false) or until stopParsing
    // during a token (true: more to read). A handler given is installed first.
    bool parseContinue(SAXCommonHandler* handler = nullptr);
    // The current token is the last of this parseContinue.
    void stopParsing() { m_bWeiter = false; }

    // Ends a pending scan and deletes the SAX2 reader and the security manager.
    void releaseParser();
    void releaseToken();
    void reset();

private:
    // The new input source, replacing the last one.
    void SetzeQuelle(XERCES_CPP_NAMESPACE::InputSource* quelle);
    XERCES_CPP_NAMESPACE::InputSource* DateiQuelle(std::string const& fileName, bool gzip) const;
    XERCES_CPP_NAMESPACE::InputSource* TextQuelle(std::string const& text, std::string const& bufferId) const;
    // The texts with which a scan start of one kind of input fails.
    struct Startart {
        char const* fehler;
        char const* unbekannt;
        std::string name;
        // A failure of the file form names the parse.
        bool datei;
    };
    template <class MacheQuelle>
    bool ParseGanz(SAXCommonHandler* handler, std::string const& location, MacheQuelle macheQuelle);
    template <class MacheQuelle>
    bool StarteScan(SAXCommonHandler* handler, Startart const& art, MacheQuelle macheQuelle);
    // The errors the current handler counted, as a ParsingError.
    void PruefeHandlerfehler() const;

    class Doctype;
    class Tiefenwaechter;

    bool m_bWeiter = false;
    // Every SAX2 reader of this parser asks them; they outlive it.
    std::unique_ptr<EntityResolver> m_pResolver;
    std::unique_ptr<Doctype> m_pDoctype;
    // Stands between the reader and the handler's content callbacks.
    std::unique_ptr<Tiefenwaechter> m_pWaechter;
    std::unique_ptr<XERCES_CPP_NAMESPACE::SAX2XMLReader> m_pLeser;
    std::unique_ptr<XERCES_CPP_NAMESPACE::SecurityManager> m_pSicherheit;
    std::unique_ptr<XERCES_CPP_NAMESPACE::XMLPScanToken> m_pToken;
    std::unique_ptr<XERCES_CPP_NAMESPACE::InputSource> m_pQuelle;
    SAXCommonHandler* m_pHandler = nullptr;
    std::string m_strSchemaort;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE

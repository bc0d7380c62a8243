#pragma once
// What a parser of the toolkit may read besides its document. Every parser gets
// one (install):
//
// - schemas (grammars, imports, includes, redefines) from local paths and file
//   URLs; from http and https addresses only while the setting
//   XMLSchemaNetzzugriff is on; from nowhere else;
// - no external entity, general or parameter: the reference is refused;
// - the external DTD subset of the document is skipped (read as empty), once the
//   parser has announced it (setExternalSubset); the internal subset still
//   expands, bounded by the security manager in the number of expansions and,
//   through a narrower bound of that number, in the text they add
//   (endInternalSubset).
//
// A refusal throws a SAXParseException that names the location and, where the
// parser knows it, the file, line and column of the reference; the parse ends
// with it. Nothing of a refused location is opened.

#include "VerdilExport.h"

#include <memory>
#include <string>

#include <xercesc/util/XMLEntityResolver.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DTDEntityDecl;
class SAX2XMLReader;
class XMLScanner;
class SecurityManager;
class XercesDOMParser;
XERCES_CPP_NAMESPACE_END

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// The bound of entity expansions that a parser gets unless its owner sets one.
inline constexpr XMLSize_t kEntityExpansionLimit = 50000;
// The bound of the characters that the expansions of one parse may add. The
// number of expansions alone lets a few large entities, each referenced often,
// grow a small document a thousandfold.
inline constexpr XMLSize_t kEntityExpansionSize = 10000000;

class VERDIL_EXPORT EntityResolver : public XERCES_CPP_NAMESPACE::XMLEntityResolver {
public:
    // Null (nothing to read) or a new source, owned by the parser that asked.
    XERCES_CPP_NAMESPACE::InputSource* resolveEntity(
        XERCES_CPP_NAMESPACE::XMLResourceIdentifier* id) override;

    // The system identifier of the document's external DTD subset, from the
    // parser's doctype callback (DOM doctypeDecl, SAX startDTD), which comes
    // before the subset is read. Without it the subset is refused like an entity.
    void setExternalSubset(XMLCh const* systemId);

    // Makes the parser ask this resolver for everything it would read (Xerces-C
    // resolves nothing on its own any more) and bounds entity expansion with
    // securityManager. Resolver and security manager stay with the caller and
    // must outlive the parser's use. A SAX reader must get no SAX EntityResolver
    // afterwards (setEntityResolver): the last one set is the one asked.
    void install(XERCES_CPP_NAMESPACE::XercesDOMParser& parser,
                 XERCES_CPP_NAMESPACE::SecurityManager* securityManager);
    void install(XERCES_CPP_NAMESPACE::SAX2XMLReader& reader,
                 XERCES_CPP_NAMESPACE::SecurityManager* securityManager);

    // The bound of the text that expansions add, which the parser's callbacks
    // drive. An expansion adds at most the text of the longest general entity
    // of the internal subset (nested references expand as expansions of their
    // own), in the content and in attribute values alike: once the subset has
    // ended, the scanner's bound of expansions becomes kEntityExpansionSize
    // divided by that length where that is lower, and a document past it is
    // refused as the security manager refuses one past its own bound.
    //
    // From the parser's startDocument: the scanner gets the security manager
    // of install again (null: none narrowed yet), the lengths are forgotten.
    void startDocument(XERCES_CPP_NAMESPACE::XMLScanner* scanner);
    // From its entityDecl, for each declaration of the internal subset.
    void entityDeclared(XERCES_CPP_NAMESPACE::DTDEntityDecl const& entity, bool parameter, bool ignored);
    // From its endIntSubset.
    void endInternalSubset(XERCES_CPP_NAMESPACE::XMLScanner& scanner);
    // From its error callback: for the scanner's refusal of expansions past the
    // narrowed bound, the text that says what was refused in the kernel's words
    // (the parser's own would name a bound of expansions nobody set); empty for
    // every other error, whose text stays as the parser gives it.
    std::u16string refusalText(XERCES_CPP_NAMESPACE::XMLScanner const* scanner, unsigned int code,
                               XMLCh const* domain) const;

    // The location a reference names: an absolute path, or a URL with its
    // scheme. A relative reference is taken from its base (a path or a URL; the
    // current directory when there is none); a file URL becomes its path.
    static std::u16string expandLocation(XMLCh const* systemId, XMLCh const* baseUri);
    // The location is an http or https address.
    static bool isNetworkLocation(std::u16string const& location);
    // The setting XMLSchemaNetzzugriff; off when the environment cannot say.
    static bool isNetworkAllowed();

private:
    std::u16string m_strSubset;
    bool m_bSubset = false;
    // The manager of install, the narrower one of a parse whose subset asks for
    // it (owned), and the scanner that holds that now.
    XERCES_CPP_NAMESPACE::SecurityManager* m_pSicherheit = nullptr;
    std::unique_ptr<XERCES_CPP_NAMESPACE::SecurityManager> m_pEnger;
    XERCES_CPP_NAMESPACE::XMLScanner* m_pVerengt = nullptr;
    XMLSize_t m_nLaengste = 0;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE

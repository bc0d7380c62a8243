/*
 * Decides for each reference a parser meets whether it is read, read as empty or refused by an
 * exception. A schema reference is first expanded to an absolute path or a URL, and its scheme
 * then picks the source. The order of calls matters: install comes before the parse, startDocument
 * opens each document, entityDeclared collects lengths and endInternalSubset turns the longest one
 * into a bound. The scanner holding a narrowed bound is remembered, so that refusalText can
 * recognise its error and the next startDocument can undo the narrowing.
 */
#include "xml/EntityResolver.h"

#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "xml/Exception.h"
#include "xml/GZFileInputSource.h"
#include "xml/XercesXML.h"
#include "xml/XercesXMLTexte.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLErrorCodes.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>
#include <xercesc/framework/URLInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLURL.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

namespace {

using Ort = std::u16string;

// Folds ASCII letters only, which is enough for schemes and hex digits and does not depend on the
// locale.
char16_t Klein(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool IstBuchstabe(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The scheme of a URL in lower case ("http", "file"), empty for a path. A
// single letter before the colon is no scheme.
Ort Schema(Ort const& ort)
{
    if (ort.empty() || !IstBuchstabe(ort[0]))
        return {};
    size_t i = 1;
    while (i < ort.size() &&
           (IstBuchstabe(ort[i]) || (ort[i] >= u'0' && ort[i] <= u'9') || ort[i] == u'+' || ort[i] == u'-' ||
            ort[i] == u'.'))
        ++i;
    // "C:/x" stops at i = 1 and "a/b:c" stops at the slash, so both count as paths.
    if (i < 2 || i >= ort.size() || ort[i] != u':')
        return {};
    Ort schema;
    for (size_t k = 0; k < i; ++k)
        schema.push_back(Klein(ort[k]));
    return schema;
}

// Gives -1 for a character that is no hex digit; DateiPfad tests for that before it calculates.
int Hexwert(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    c = Klein(c);
    return c >= u'a' && c <= u'f' ? c - u'a' + 10 : -1;
}

// The path of a file URL, percent escapes (UTF-8 bytes) decoded:
// "file:///a/b%20c" and "file://localhost/a/b c" give "/a/b c".
Ort DateiPfad(Ort const& url)
{
    Ort rest = url.substr(5); // after "file:"
    if (rest.rfind(u"//", 0) == 0) {
        // The search starts behind the two slashes and so skips the host; a URL with a host but no
        // path gives an empty result.
        size_t const pfad = rest.find(u'/', 2);
        rest = pfad == Ort::npos ? Ort() : rest.substr(pfad);
    }
    std::string bytes;
    for (size_t i = 0; i < rest.size(); ++i) {
        // "%20" becomes 2 * 16 + 0 = 32, a blank. An incomplete or invalid escape such as "%2" at
        // the end or "%zz" stays as literal text.
        if (rest[i] == u'%' && i + 2 < rest.size() && Hexwert(rest[i + 1]) >= 0 &&
            Hexwert(rest[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(Hexwert(rest[i + 1]) * 16 + Hexwert(rest[i + 2])));
            i += 2;
        } else {
            bytes += transcodeToUtf8(&rest[i], 1);
        }
    }
    // Decoded only once all bytes are collected, because one character may span several escapes:
    // "%C3%A4" is a single letter.
    return transcodeToXMLCh(bytes, kUtf8);
}

// Keeps the closing slash, so that a file name can be appended directly: "/a/b.xsd" gives "/a/",
// "b.xsd" gives an empty text.
Ort Verzeichnis(Ort const& pfad)
{
    size_t const ende = pfad.find_last_of(u'/');
    return ende == Ort::npos ? Ort() : pfad.substr(0, ende + 1);
}

Ort Arbeitsverzeichnis()
{
    std::error_code fehler;
    return transcodeToXMLCh(std::filesystem::current_path(fehler).native()) + u"/";
}

// Never returns, which is why the cases of resolveEntity that end with it need no break. Without a
// locator the exception names the base URI as the file, with line and column 0.
[[noreturn]] void Verweigere(XMLResourceIdentifier const* id, Ort const& ort, char const* grund)
{
    Ort const text = transcodeToXMLCh(Texte::kRefused) + ort + transcodeToXMLCh(grund);
    if (id->getLocator() != nullptr)
        throw SAXParseException(text.c_str(), *id->getLocator());
    throw SAXParseException(text.c_str(), nullptr, id->getBaseURI(), 0, 0);
}

} // namespace

Ort EntityResolver::expandLocation(XMLCh const* systemId, XMLCh const* baseUri)
{
    Ort const ort = systemId != nullptr ? systemId : u"";
    if (ort.empty())
        return {};
    Ort const schema = Schema(ort);
    if (schema == u"file")
        return DateiPfad(ort);
    if (!schema.empty() || ort[0] == u'/')
        return ort;
    Ort const basis = baseUri != nullptr ? baseUri : u"";
    if (basis.empty())
        return Arbeitsverzeichnis() + ort;
    Ort const basisschema = Schema(basis);
    if (basisschema == u"file")
        return Verzeichnis(DateiPfad(basis)) + ort;
    if (!basisschema.empty()) {
        // For a base with another scheme, XMLURL does the joining by URL rules; it throws if the
        // base is malformed.
        XMLURL url(basis.c_str(), ort.c_str());
        return url.getURLText();
    }
    // A relative base is itself taken from the current directory: base "xsd/a.xsd" and reference
    // "b.xsd" give the current directory followed by "xsd/b.xsd".
    Ort verzeichnis = Verzeichnis(basis);
    if (verzeichnis.empty() || verzeichnis[0] != u'/')
        verzeichnis = Arbeitsverzeichnis() + verzeichnis;
    return verzeichnis + ort;
}

bool EntityResolver::isNetworkLocation(Ort const& location)
{
    Ort const schema = Schema(location);
    return schema == u"http" || schema == u"https";
}

bool EntityResolver::isNetworkAllowed()
{
    try {
        return Verdil::Umgebung::GibEinstellung<bool>(Verdil::es_XMLSchemaNetzzugriff);
    } catch (...) {
        return false;
    }
}

void EntityResolver::setExternalSubset(XMLCh const* systemId)
{
    // Null is stored as an empty text, just as resolveEntity reads a missing system identifier, so
    // the two still compare equal.
    m_strSubset = systemId != nullptr ? systemId : u"";
    m_bSubset = true;
}

InputSource* EntityResolver::resolveEntity(XMLResourceIdentifier* id)
{
    MemoryManager* const mm = XMLPlatformUtils::fgMemoryManager;
    XMLCh const* const systemId = id->getSystemId() != nullptr ? id->getSystemId() : u"";
    switch (id->getResourceIdentifierType()) {
    case XMLResourceIdentifier::SchemaGrammar:
    case XMLResourceIdentifier::SchemaImport:
    case XMLResourceIdentifier::SchemaInclude:
    case XMLResourceIdentifier::SchemaRedefine: {
        Ort const ort = expandLocation(systemId, id->getBaseURI());
        if (ort.empty())
            return nullptr; // an import without a location: nothing to read
        // The document names it: a named pipe or a device is not read.
        if (Schema(ort).empty())
            return new GZFileInputSource(ort.c_str(), true);
        // Any scheme other than http and https ends here, whatever the setting says; file URLs
        // have already become paths.
        if (!isNetworkLocation(ort))
            Verweigere(id, ort, Texte::kRefusedScheme);
        if (!isNetworkAllowed())
            Verweigere(id, ort, Texte::kRefusedNetwork);
        return new URLInputSource(ort.c_str(), mm);
    }
    case XMLResourceIdentifier::ExternalEntity:
        // The announcement is good for one reference. A second one to the same location, such as
        // an entity declared with it, is refused.
        if (m_bSubset && m_strSubset == systemId) {
            // Skipped, not read: an empty subset declares nothing.
            m_bSubset = false;
            static XMLByte const nichts[1] = {0};
            // The length 0 makes the source empty; false keeps the source from freeing the static
            // buffer.
            return new MemBufInputSource(nichts, 0, systemId, false, mm);
        }
        Verweigere(id, systemId, Texte::kRefusedEntity);
    default:
        Verweigere(id, systemId, Texte::kRefusedEntity);
    }
}

void EntityResolver::startDocument(XMLScanner* scanner)
{
    m_nLaengste = 0;
    // Only the scanner that was narrowed is given back its manager. The stored pointer is compared
    // and not followed, since its scanner may be gone by now.
    if (m_pVerengt != nullptr && m_pVerengt == scanner && m_pSicherheit != nullptr)
        scanner->setSecurityManager(m_pSicherheit);
    m_pVerengt = nullptr;
}

void EntityResolver::entityDeclared(DTDEntityDecl const& entity, bool parameter, bool ignored)
{
    // Parameter entities, external ones and ignored repeat declarations do not count, because none
    // of them supplies text to a general reference.
    if (!parameter && !ignored && !entity.isExternal() && entity.getValueLen() > m_nLaengste)
        m_nLaengste = entity.getValueLen();
}

void EntityResolver::endInternalSubset(XMLScanner& scanner)
{
    if (m_pSicherheit == nullptr || m_nLaengste == 0)
        return;
    // With the limit of 50000, a longest entity of 2000 characters gives 10000000 / 2000 = 5000
    // and narrows the bound, while one of 200 gives 50000 and changes nothing. The lower end of 1
    // matters for an entity longer than kEntityExpansionSize, where the division gives 0.
    XMLSize_t const grenze = std::max<XMLSize_t>(1, kEntityExpansionSize / m_nLaengste);
    if (grenze >= m_pSicherheit->getEntityExpansionLimit())
        return;
    if (!m_pEnger)
        m_pEnger = std::make_unique<SecurityManager>();
    // The limit must be set before the manager is handed over, because the scanner takes the
    // number at that moment. The caller's manager stays unchanged.
    m_pEnger->setEntityExpansionLimit(grenze);
    // Also starts the count anew: what the subset expanded counted against
    // the bound of install.
    scanner.setSecurityManager(m_pEnger.get());
    m_pVerengt = &scanner;
}

std::u16string EntityResolver::refusalText(XMLScanner const* scanner, unsigned int code, XMLCh const* domain) const
{
    // The domain is compared as well as the code, since error codes are numbered separately in
    // each domain.
    if (scanner == nullptr || scanner != m_pVerengt || !m_pEnger || code != XMLErrs::EntityExpansionLimitExceeded ||
        !XMLString::equals(domain, XMLUni::fgXMLErrDomain))
        return {};
    std::string const text = std::string(ParsingError(std::string()).message()) + Texte::kEntitySize +
        std::to_string(kEntityExpansionSize) + Texte::kEntitySizeLongest + std::to_string(m_nLaengste) +
        Texte::kEntitySizeCount + std::to_string(m_pEnger->getEntityExpansionLimit()) + Texte::kEntitySizeEnd;
    return transcodeToXMLCh(text, kLocalCodePage);
}

void EntityResolver::install(XercesDOMParser& parser, SecurityManager* securityManager)
{
    parser.setXMLEntityResolver(this);
    // Needed for the null result of resolveEntity: with default resolution on, Xerces-C would then
    // open the location itself.
    parser.setDisableDefaultEntityResolution(true);
    parser.setSecurityManager(securityManager);
    m_pSicherheit = securityManager;
}

void EntityResolver::install(SAX2XMLReader& reader, SecurityManager* securityManager)
{
    // The SAX2 interface takes only the SAX EntityResolver; the resolver with the
    // kind of each reference is set on the implementation, which every reader of
    // the factory is.
    auto* const leser = dynamic_cast<SAX2XMLReaderImpl*>(&reader);
    // Checked before anything is set, so a reader of another class is left unchanged.
    if (leser == nullptr)
        throw SAXNotSupportedException(XMLUni::fgXercesEntityResolver);
    leser->setXMLEntityResolver(this);
    reader.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader.setProperty(XMLUni::fgXercesSecurityManager, securityManager);
    m_pSicherheit = securityManager;
}

} // namespace XercesXML

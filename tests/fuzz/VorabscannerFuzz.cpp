// Differential fuzz target of the pre-scanner: whenever it walks an input to the
// end, the SAX parser, set up as the reader's scans set it up, must accept the
// input without an error and report the same start and end tags with the same
// names, namespaces and attributes. An input the pre-scanner gives up on proves
// nothing. A mismatch aborts.

#include "Toolkitstart.h"
#include "xml/Vorabscanner.h"
#include "xml/XercesXML.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

XERCES_CPP_NAMESPACE_USE

namespace {

// A null pointer becomes an empty string, so a name or URI the parser leaves out compares equal to
// an empty one from the scanner.
std::string Utf8(XMLCh const* text)
{
    return text != nullptr ? XercesXML::transcodeToUtf8(text, XMLString::stringLen(text)) : std::string();
}

// Both collectors build their start tags here, so two strings differ only where the reported data
// does. Depth 0, qname "g:a", local name "a" and URI "u" give "<0 g:a a {u}".
std::string Ereignis(int ebene, std::string const& qname, std::string const& lokal, std::string const& uri)
{
    return "<" + std::to_string(ebene) + " " + qname + " " + lokal + " {" + uri + "}";
}

// Attributes follow their start tag as entries of their own, in the order reported; since the
// lists are compared by position, a different attribute order counts as a mismatch too.
std::string AttributText(std::string const& qname, std::string const& lokal, std::string const& uri,
                         std::string const& wert)
{
    return "@" + qname + " " + lokal + " {" + uri + "}=" + wert;
}

// The scanner's side of the comparison. Names and values are copied into strings, so the list does
// not depend on the scanner's buffers.
class Sammler : public XercesXML::Vorabscanner::Beobachter {
public:
    std::vector<std::string> ereignisse;
    bool Anfang(XercesXML::Vorabscanner::Element const& e) override
    {
        ereignisse.push_back(Ereignis(e.ebene, std::string(e.qname), std::string(e.lokal), std::string(e.uri)));
        for (std::size_t i = 0; i < e.anzahl; ++i) {
            auto const& a = e.attribute[i];
            ereignisse.push_back(AttributText(std::string(a.qname), std::string(a.lokal), std::string(a.uri),
                                              std::string(a.wert)));
        }
        return true;
    }
    void Ende(int ebene) override { ereignisse.push_back(">" + std::to_string(ebene)); }
};

// The parser's side, in the same string forms. Character data is not collected, so differences in
// text between tags go unnoticed here.
class SaxSammler : public DefaultHandler {
public:
    std::vector<std::string> ereignisse;
    bool fehler = false;
    // Depth of the next start tag: raised after a start is recorded and lowered before an end is,
    // so both tags of an element carry the same number. <a><b/></a> gives depths 0, 1, 1, 0.
    int ebene = 0;
    void startElement(XMLCh const* uri, XMLCh const* lokal, XMLCh const* qname, Attributes const& attrs) override
    {
        ereignisse.push_back(Ereignis(ebene++, Utf8(qname), Utf8(lokal), Utf8(uri)));
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i)
            ereignisse.push_back(AttributText(Utf8(attrs.getQName(i)), Utf8(attrs.getLocalName(i)),
                                              Utf8(attrs.getURI(i)), Utf8(attrs.getValue(i))));
    }
    void endElement(XMLCh const*, XMLCh const*, XMLCh const*) override
    {
        ereignisse.push_back(">" + std::to_string(--ebene));
    }
    // Recoverable errors count as a refusal just like fatal ones; warnings keep the base class's
    // handling and do not.
    void error(SAXParseException const&) override { fehler = true; }
    void fatalError(SAXParseException const&) override { fehler = true; }
};

[[noreturn]] void Abweichung(char const* was, std::string const& a, std::string const& b)
{
    std::fprintf(stderr, "pre-scanner and parser differ (%s):\n  scanner: %s\n  parser:  %s\n", was, a.c_str(),
                 b.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    StarteToolkit();
    Sammler sammler;
    XercesXML::Vorabscanner scanner(reinterpret_cast<char const*>(daten), laenge);
    if (!scanner.Durchlaufe(sammler))
        return 0;

    std::unique_ptr<SAX2XMLReader> leser(XMLReaderFactory::createXMLReader());
    // Namespace processing supplies the URIs and local names that the events contain. Schema and
    // validation stay off, so a document without a grammar is not refused for that.
    leser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    leser->setFeature(XMLUni::fgXercesSchema, false);
    leser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    leser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    SaxSammler sax;
    leser->setContentHandler(&sax);
    leser->setErrorHandler(&sax);
    // The last argument leaves the bytes with the caller; they must stay valid until the parse
    // ends. The name is only a system id, no file is opened.
    MemBufInputSource quelle(daten, laenge, "fuzz.xml", false);
    try {
        leser->parse(quelle);
    } catch (...) {
        // An exception of whatever type counts as a refusal, so it is reported as a mismatch
        // below.
        sax.fehler = true;
    }
    // Tested before the lists, because a refused parse may have left its list incomplete.
    if (sax.fehler)
        Abweichung("the parser refuses", "accepted", "refused");
    // The common prefix is compared first, so the first differing event is reported rather than
    // just the counts. With 5 and 4 events whose first 4 agree, the count check below reports "5"
    // and "4".
    std::size_t const n = std::min(sammler.ereignisse.size(), sax.ereignisse.size());
    for (std::size_t i = 0; i < n; ++i)
        if (sammler.ereignisse[i] != sax.ereignisse[i])
            Abweichung("event", sammler.ereignisse[i], sax.ereignisse[i]);
    if (sammler.ereignisse.size() != sax.ereignisse.size())
        Abweichung("number of events", std::to_string(sammler.ereignisse.size()),
                   std::to_string(sax.ereignisse.size()));
    return 0;
}

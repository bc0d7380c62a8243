// Fuzz target of the DOM parser over an XML text in memory, parsed three ways:
// validating only where the document brings a grammar; always validating
// against a small schema of ours, with schema type information; and with XInclude
// processing, relative to a folder that holds an XML and a text part. Each
// document parsed is walked, searched and serialised, and its serialisation must
// parse again. Any failure other than the toolkit's own exceptions, a crash or a
// sanitizer report is a finding.

#include "Toolkitstart.h"
#include "fuzz/Fuzzordner.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/FormatTargetHolder.h"
#include "xml/Parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

constexpr char kSchema[] =
    "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' xmlns:s='urn:verdil:strasse'"
    " targetNamespace='urn:verdil:strasse' elementFormDefault='qualified'>"
    "<xs:complexType name='Ort'><xs:sequence><xs:element name='Name' "
    "type='xs:string'/></xs:sequence></xs:complexType>"
    "<xs:complexType name='Stadt'><xs:complexContent><xs:extension base='s:Ort'><xs:sequence>"
    "<xs:element name='Einwohner' "
    "type='xs:nonNegativeInteger'/></xs:sequence></xs:extension></xs:complexContent>"
    "</xs:complexType>"
    "<xs:element name='Strassen'><xs:complexType><xs:sequence><xs:element name='Strasse' "
    "maxOccurs='unbounded'>"
    "<xs:complexType><xs:sequence><xs:element name='Laenge' type='xs:decimal'/><xs:element name='Ort' "
    "type='s:Ort'/>"
    "</xs:sequence><xs:attribute name='name' type='xs:string' use='required'/></xs:complexType></xs:element>"
    "</xs:sequence></xs:complexType></xs:element></xs:schema>";

// Nodes visited per document: a document of many nodes may not make one input slow.
constexpr int kKnoten = 2000;

std::vector<std::string> const kNamen{"Strasse", "Name", "a", "b", "#text", "include", "pos"};

// A folder for the whole run, with the schema and the parts XInclude may name.
std::string const& Ordner()
{
    static std::string const pfad = [] {
        // Removed with the run's folder when the process ends.
        std::string const muster = VerdilFuzz::Fuzzordner() + "/dom";
        std::filesystem::create_directories(muster);
        std::ofstream(muster + "/strasse.xsd") << kSchema;
        std::ofstream(muster + "/teil.xml")
            << "<teil xmlns='urn:verdil:strasse'><Name>K\xC3\xB6ln</Name></teil>";
        std::ofstream(muster + "/teil.txt") << "12.5";
        return muster;
    }();
    return pfad;
}

void Besuche(XercesXML::DOMNode const& knoten)
{
    knoten.getNodeName();
    knoten.getNodeValue();
    knoten.getNamespacePrefix();
    std::string const uri = knoten.getNamespaceUri();
    std::string name, wert;
    for (unsigned i = 0; knoten.getAttributeByIndex(i, name, wert); ++i) {
        // A name with a character the kernel's code page lacks comes out with
        // '?' in its place and cannot be looked up again.
        if (name.find('?') == std::string::npos && knoten.getAttributeByName(name) != wert)
            std::abort();
    }
    std::vector<std::string> praefixe, uris;
    knoten.getInScopeNamespaces(praefixe, uris);
    if (praefixe.size() != uris.size())
        std::abort();
    std::string praefix;
    knoten.getNamespacePrefix(uri, praefix);
    knoten.getNamespaceURI(praefix, name);
    if (knoten.isElement()) {
        knoten.getContentText();
        knoten.getSchemaType(name, wert);
    }
}

// Every node in document order, up to kKnoten, without recursion: a deep
// document must not exhaust the stack.
void Durchlaufe(XercesXML::DOMNode const& dokument)
{
    int besucht = 0;
    XercesXML::DOMNode k = dokument;
    while (k.isValid() && besucht++ < kKnoten) {
        Besuche(k);
        XercesXML::DOMNode kind = k.getFirstChild();
        if (kind.isValid()) {
            k = kind;
            continue;
        }
        while (k.isValid() && !(k == dokument) && !k.getNextSibling().isValid())
            k = k.getParentNode();
        if (!k.isValid() || k == dokument)
            break;
        k = k.getNextSibling();
    }
    dokument.findFirstNodeByNameList(kNamen);
}

// The serialisation of a parsed document is well-formed XML.
void Wiederhole(XercesXML::DOMNode const& dokument)
{
    XercesXML::FormatTargetHolder text;
    dokument.serialize(text, "UTF-8");
    XercesXML::Parser parser(true, false);
    try {
        parser.parseBuffer(text, "wieder.xml");
    } catch (XercesXML::ParsingError const& e) {
        std::fprintf(stderr, "serialisation does not parse again:\n%s\n%s\n", e.what(),
                     text.getContent().c_str());
        std::abort();
    }
}

template <class Parse>
void Pruefe(Parse parse)
{
    try {
        XercesXML::DOMNode const dokument = parse();
        Durchlaufe(dokument);
        Wiederhole(dokument);
    } catch (XercesXML::Exception const&) {
        // A document the parser refuses: that is its business.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    StarteToolkit();
    if (laenge == 0)
        return 0;
    std::string const text(reinterpret_cast<char const*>(daten), laenge);
    std::string const ort = Ordner() + "/fuzz.xml";

    Pruefe([&] {
        XercesXML::Parser parser(true, false);
        return parser.parseString(text, ort);
    });
    Pruefe([&] {
        XercesXML::Parser parser(false, true);
        parser.setExternalSchemaLocation("urn:verdil:strasse " + Ordner() + "/strasse.xsd");
        // The input chooses whether the first validity error ends the parse.
        parser.setValidityErrorsFatal(daten[0] % 2 == 0);
        return parser.parseString(text, ort);
    });
    Pruefe([&] {
        XercesXML::Parser parser(true, false);
        parser.setXIncludeProcessing(true, "");
        return parser.parseString(text, ort);
    });
    return 0;
}

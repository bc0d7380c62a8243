// The DOM node handle: walking, names and values, attributes, namespaces,
// search, lifetime and serialisation.
#include "Toolkitprobe.h"
#include "support/Ordner.h"
#include "support/Verschachtelung.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/FormatTargetHolder.h"
#include "xml/NodeFactory.h"
#include "xml/Parser.h"
#include "xml/XercesXMLTexte.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace XercesXML;
using Verdil::Testhilfe::MitToolkit;
using Verdil::Testhilfe::Ordner;
using Verdil::Testhilfe::Testdatei;

namespace {

class DOMNodeTest : public MitToolkit {
protected:
    // The document element of the text.
    DOMNode Wurzel(std::string const& xml)
    {
        Parser parser(true, false);
        return parser.parseString(xml, "test.xml").getFirstElementChild();
    }

    static std::string Lies(std::string const& pfad)
    {
        std::ifstream ein(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }

    static std::string Abbild(DOMNode const& knoten) { return Verdil::Testhilfe::Abbild(knoten); }
};

} // namespace

TEST_F(DOMNodeTest, NamesOfAPrefixedElementAndItsText)
{
    DOMNode const x = Wurzel("<a:x xmlns:a='u'>t</a:x>");
    EXPECT_EQ(x.getNodeName(), "x");
    EXPECT_EQ(x.getNamespacePrefix(), "a");
    EXPECT_EQ(x.getNamespaceUri(), "u");
    DOMNode const text = x.getFirstChild();
    EXPECT_TRUE(text.isText());
    EXPECT_FALSE(text.isElement());
    EXPECT_EQ(text.getNodeName(), "#text");
    EXPECT_EQ(text.getNodeValue(), "t");
    EXPECT_EQ(text.getParentNode(), x);
    EXPECT_EQ(x.getDocumentUri(), "test.xml");
}

TEST_F(DOMNodeTest, WalksElementsPastTextAndCData)
{
    DOMNode const r = Wurzel("<r>vor<a/>mitte<![CDATA[c]]><b/>nach</r>");
    DOMNode const a = r.getFirstElementChild();
    EXPECT_EQ(a.getNodeName(), "a");
    EXPECT_EQ(a.getNextElementSibling().getNodeName(), "b");
    EXPECT_FALSE(a.getNextElementSibling().getNextElementSibling().isValid());
    DOMNode const cdata = a.getNextSibling().getNextSibling();
    EXPECT_EQ(cdata.getNodeName(), "#cdata-section");
    EXPECT_FALSE(cdata.isText());
}

TEST_F(DOMNodeTest, SearchIsBreadthFirstAndTestsTheStartFirst)
{
    DOMNode const r = Wurzel("<r><a><b tiefe='2'/></a><b tiefe='1'/><c/></r>");
    EXPECT_EQ(r.findFirstNodeByName("r"), r);
    EXPECT_EQ(r.findFirstNodeByName("b").getAttributeByName("tiefe"), "1");
    EXPECT_EQ(r.findFirstNodeByNameList({"c", "b"}).getAttributeByName("tiefe"), "1");
    EXPECT_EQ(r.findFirstNodeByName("#text").isValid(), false);
    EXPECT_FALSE(r.findFirstNodeByName("B").isValid());
    EXPECT_FALSE(r.findFirstNodeByNameList({}).isValid());
}

TEST_F(DOMNodeTest, ContentTextJoinsTheValuesOfTheChildren)
{
    EXPECT_EQ(Wurzel("<p>ab<q>nicht</q>cd</p>").getContentText(), "abcd");
    EXPECT_EQ(Wurzel("<p/>").getContentText(), "");
}

TEST_F(DOMNodeTest, Attributes)
{
    DOMNode const e = Wurzel("<e xmlns:g='urn:g' a='1' g:b='2'>t</e>");
    EXPECT_EQ(e.getAttributeByName("a"), "1");
    EXPECT_EQ(e.getAttributeByName("g:b"), "2");
    EXPECT_EQ(e.getAttributeByName("b", "urn:g"), "2");
    EXPECT_EQ(e.getAttributeByName("b"), "");
    EXPECT_EQ(e.getAttributeByName("fehlt"), "");
    EXPECT_EQ(e.getFirstChild().getAttributeByName("a"), "");
    EXPECT_EQ(e.getAttributeCount(), 3u);
    EXPECT_EQ(e.getFirstChild().getAttributeCount(), 0u);

    std::string name = "vorher", wert = "vorher";
    EXPECT_FALSE(e.getAttributeByIndex(3, name, wert));
    EXPECT_FALSE(e.getFirstChild().getAttributeByIndex(0, name, wert));
    EXPECT_EQ(name, "vorher");
    std::vector<std::string> namen;
    for (unsigned i = 0; e.getAttributeByIndex(i, name, wert); ++i)
        namen.push_back(name + "=" + wert);
    EXPECT_EQ(namen, (std::vector<std::string>{"a=1", "g:b=2", "xmlns:g=urn:g"}));
}

TEST_F(DOMNodeTest, AttributesByNamesOfEveryLengthAndCharacter)
{
    std::string const lang(60, 'l');
    std::string const uri = "urn:" + std::string(70, 'u');
    // The kernel's side names the umlaut in Windows-1252, the file in UTF-8.
    DOMNode const e = Wurzel("<e xmlns:g='" + uri + "' Gr\xC3\xB6\xC3\x9F" "e='1' " + lang + "='2' g:" + lang +
                             "='3'/>");
    struct Fall {
        std::string name;
        std::string uri;
        char const* wert;
    } const faelle[] = {
        {"Gr\xF6\xDF" "e", "", "1"},
        {lang, "", "2"},
        {"g:" + lang, "", "3"},
        {lang, uri, "3"},
        {lang.substr(1), "", ""},
        {"Gr\xF6\xDF", "", ""},
    };
    for (auto const& f : faelle)
        EXPECT_EQ(e.getAttributeByName(f.name, f.uri), f.wert) << f.name << " " << f.uri;
}

TEST_F(DOMNodeTest, RemovingAnAttribute)
{
    DOMNode e = Wurzel("<r><e a='1' b='2'/><leer/></r>").getFirstElementChild();
    e.removeAttributeByName("a");
    EXPECT_EQ(e.getAttributeCount(), 1u);
    try {
        e.removeAttributeByName("fehlt");
        FAIL() << "no exception";
    } catch (ParsingError const& f) {
        EXPECT_STREQ(f.what(), "XercesXML - Abort: error in DOM \"removeAttributeByName\": Error code = 8\n");
    }
    DOMNode leer = e.getNextElementSibling();
    EXPECT_NO_THROW(leer.removeAttributeByName("fehlt"));
}

TEST_F(DOMNodeTest, NamespacesInScope)
{
    DOMNode const innen =
        Wurzel("<r xmlns='urn:alt' xmlns:p='urn:P'><i xmlns='urn:neu' href='urn:z' xmlns:q='urn:Q'/></r>")
            .getFirstElementChild();
    std::vector<std::string> praefixe, uris;
    innen.getInScopeNamespaces(praefixe, uris);
    EXPECT_EQ(praefixe, (std::vector<std::string>{"", "q", "p"}));
    EXPECT_EQ(uris, (std::vector<std::string>{"urn:neu", "urn:Q", "urn:P"}));

    std::string uri = "unberuehrt";
    EXPECT_TRUE(innen.getNamespaceURI("", uri));
    EXPECT_EQ(uri, "urn:neu");
    EXPECT_TRUE(innen.getNamespaceURI("p", uri));
    EXPECT_EQ(uri, "urn:P");
    uri = "unberuehrt";
    EXPECT_FALSE(innen.getNamespaceURI("x", uri));
    EXPECT_EQ(uri, "unberuehrt");

    std::string praefix;
    EXPECT_TRUE(innen.getNamespacePrefix("URN:p", praefix)); // without regard to case
    EXPECT_EQ(praefix, "p");
    EXPECT_TRUE(innen.getNamespacePrefix("urn:neu", praefix));
    EXPECT_EQ(praefix, "");
    // An ordinary attribute holding the URI declares no prefix.
    EXPECT_FALSE(innen.getNamespacePrefix("urn:z", praefix));
}

TEST_F(DOMNodeTest, ANullHandle)
{
    DOMNode const leer = Wurzel("<e>nur Text</e>").getFirstElementChild();
    EXPECT_FALSE(leer.isValid());
    EXPECT_FALSE(leer.isElement());
    EXPECT_FALSE(leer.isText());
    EXPECT_EQ(leer.getAttributeCount(), 0u);
    std::string a, b;
    EXPECT_FALSE(leer.getAttributeByIndex(0, a, b));
    EXPECT_FALSE(leer.getNamespaceURI("", a));
    EXPECT_FALSE(leer.getNamespacePrefix("u", a));
    std::vector<std::string> p{"x"}, u{"y"};
    leer.getInScopeNamespaces(p, u);
    EXPECT_TRUE(p.empty() && u.empty());
    EXPECT_FALSE(leer.findFirstNodeByName("e").isValid());
    EXPECT_EQ(leer, DOMNode());

    std::vector<std::function<void()>> const zugriffe = {
        [&] { leer.getFirstChild(); },         [&] { leer.getFirstElementChild(); },
        [&] { leer.getNextSibling(); },        [&] { leer.getNextElementSibling(); },
        [&] { leer.getParentNode(); },         [&] { leer.getNodeName(); },
        [&] { leer.getNamespacePrefix(); },    [&] { leer.getNamespaceUri(); },
        [&] { leer.getNodeValue(); },          [&] { leer.getContentText(); },
        [&] { leer.getAttributeByName("a"); }, [&] { DOMNode(leer).removeAttributeByName("a"); },
        [&] { leer.getDocumentUri(); },
    };
    for (size_t i = 0; i < zugriffe.size(); ++i) {
        try {
            zugriffe[i]();
            ADD_FAILURE() << "no exception from access " << i;
        } catch (NullPointer const& e) {
            EXPECT_STREQ(e.what(), "XercesXML - Access to DOM null pointer.");
            EXPECT_STREQ(e.message(), "Abbruch der Aktion aufgrund eines ungültigen Null-Zeigers.");
        }
    }
}

TEST_F(DOMNodeTest, AHandleKeepsItsTreeAlive)
{
    DOMNode kopie;
    {
        Parser parser(true, false);
        DOMNode const dokument = parser.parseString("<a><b>bleibt</b></a>", "x.xml");
        kopie = dokument.getFirstElementChild().getFirstElementChild();
    }
    // Parser and first handle are gone; the copy still reads its tree.
    EXPECT_EQ(kopie.getContentText(), "bleibt");
    EXPECT_EQ(kopie.getParentNode().getNodeName(), "a");
    DOMNode andere = Wurzel("<c/>");
    andere = kopie;
    kopie = kopie;
    kopie = DOMNode();
    EXPECT_EQ(andere.getNodeName(), "b");
}

TEST_F(DOMNodeTest, NoHandleWithoutAStartedToolkit)
{
    XercesXML::terminateSystem();
    try {
        DOMNode knoten;
        ADD_FAILURE() << "no exception";
    } catch (NotInitialized const& e) {
        EXPECT_STREQ(e.what(), "XercesXML - DOMNode object created without initializing system.");
    }
    XercesXML::initializeSystem(kLocalCodePage);
}

TEST_F(DOMNodeTest, SerializedIntoMemoryAndParsedAgain)
{
    FormatTargetHolder leer;
    EXPECT_EQ(leer.getContent(), "");

    FormatTargetHolder text;
    Wurzel("<a b='1'/>").serialize(text, "");
    Parser parser(true, false);
    DOMNode const wieder = parser.parseBuffer(text, "wieder.xml").getFirstElementChild();
    EXPECT_EQ(wieder.getNodeName(), "a");
    EXPECT_EQ(wieder.getAttributeByName("b"), "1");
    // A second serialisation replaces the first text.
    Wurzel("<z/>").serialize(text, "");
    EXPECT_EQ(text.getContent().find("<a"), std::string::npos);
}

TEST_F(DOMNodeTest, FileRoundTripsInBothEncodingsKeepUmlauts)
{
    Ordner ordner;
    struct Fall {
        char const* quelle;
        char const* kodierung;
        char const* koeln; // "Köln" as the file holds it
    } const faelle[] = {
        {"umlaute-utf8.xml", "ISO-8859-1", "K\xF6ln"},
        {"umlaute-latin1.xml", "UTF-8", "K\xC3\xB6ln"},
        {"umlaute-latin1.xml", "ISO-8859-1", "K\xF6ln"},
    };
    for (auto const& f : faelle) {
        Parser parser(true, false);
        DOMNode const dokument = parser.parse(Testdatei(f.quelle));
        std::string const ziel = ordner.Unter(std::string(f.kodierung) + "-" + f.quelle);
        dokument.writeToFile(ziel, f.kodierung);
        std::string const bytes = Lies(ziel);
        EXPECT_NE(bytes.find(std::string("encoding=\"") + f.kodierung + "\""), std::string::npos) << bytes;
        EXPECT_NE(bytes.find(f.koeln), std::string::npos) << bytes;
        DOMNode const wieder = parser.parse(ziel);
        EXPECT_EQ(Abbild(wieder.getFirstElementChild()), Abbild(dokument.getFirstElementChild()));
        // The kernel's side: Windows-1252 bytes, whatever the file's encoding.
        EXPECT_EQ(wieder.findFirstNodeByName("Ort").getContentText(), "K\xF6ln");
    }
}

TEST_F(DOMNodeTest, SerialisationFailuresAreReported)
{
    DOMNode const a = Wurzel("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE4</a>");
    EXPECT_THROW(a.writeToFile("/gibt/es/nicht/a.xml", "UTF-8"), ParsingError);
    FormatTargetHolder text;
    EXPECT_THROW(a.serialize(text, "keine-kodierung"), ParsingError);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(DOMNodeTest, SchemaTypesWithSchemaInformation)
{
    Parser parser(false, true);
    DOMNode const ort = parser.parse(Testdatei("strassen-gueltig.xml")).findFirstNodeByName("Ort");
    std::string name, ns;
    ASSERT_TRUE(ort.getSchemaType(name, ns));
    EXPECT_EQ(name, "Stadt");
    EXPECT_EQ(ns, "urn:verdil:strasse");
    // Xerces-C 3.2 knows no grammar behind the type information: only the type
    // itself counts as derived.
    EXPECT_TRUE(ort.isDerivedFromType("Stadt", "urn:verdil:strasse"));
    EXPECT_FALSE(ort.isDerivedFromType("decimal", "http://www.w3.org/2001/XMLSchema"));
    EXPECT_TRUE(ort.getFirstChild().getSchemaType(name, ns));
    EXPECT_EQ(name, "string");
    EXPECT_FALSE(ort.getFirstChild().getFirstChild().getSchemaType(name, ns));

    Parser ohne(true, false);
    EXPECT_FALSE(
        ohne.parse(Testdatei("strassen-gueltig.xml")).findFirstNodeByName("Ort").getSchemaType(name, ns));
}

TEST_F(DOMNodeTest, ATreeTooDeepToWriteIsRefusedNotOverflowed)
{
    // The document node is one level above the outermost element.
    FormatTargetHolder text;
    Parser parser(true, false);
    parser.parseString(VerdilTest::Verschachtelung(kMaxNodeDepth), "tief.xml").serialize(text, "UTF-8");
    EXPECT_FALSE(text.isEmpty());

    std::string const erwartet =
        "XercesXML - The tree is nested too deeply to be written or copied: more than " +
        std::to_string(kMaxNodeDepth) + " levels.";
    // Three times the bound: refused before Xerces' writer recurses level by level.
    // The parser refuses such a document, so the tree is built node by node.
    NodeFactory fabrik(nullptr);
    fabrik.initialize();
    for (int i = 0; i < 3 * kMaxNodeDepth; ++i)
        fabrik.createElementNode(nullptr, u"a");
    for (int i = 0; i < 3 * kMaxNodeDepth; ++i)
        fabrik.endElement();
    DOMNode const tief = fabrik.getNode();
    ASSERT_TRUE(tief.isValid());
    try {
        tief.serialize(text, "UTF-8");
        ADD_FAILURE() << "no ParsingError";
    } catch (ParsingError const& e) {
        EXPECT_EQ(e.getMessage(), erwartet);
    }
    EXPECT_TRUE(text.isEmpty());
    Ordner ordner;
    EXPECT_THROW(tief.writeToFile(ordner.Unter("tief.xml"), "UTF-8"), ParsingError);

    // The parse itself refuses the document, with the XInclude step as without.
    for (bool xinclude : {false, true}) {
        parser.setXIncludeProcessing(xinclude, "");
        try {
            parser.parseString(VerdilTest::Verschachtelung(kMaxNodeDepth + 1), "tief.xml");
            ADD_FAILURE() << "no ParsingError";
        } catch (ParsingError const& e) {
            EXPECT_EQ(e.getMessage(), std::string("XercesXML - Abort: error while parsing: ") +
                                          Texte::kNestedTooDeep + std::to_string(kMaxNodeDepth) + Texte::kLevels +
                                          "\n");
        }
    }
}

// What a parse may read besides its document: no external entities, no external
// DTD subset, schemas only from local files (from the network only with the
// setting), and entity expansion bounded.
#include "Toolkitprobe.h"
#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "support/Kindprozess.h"
#include "support/Lauscher.h"
#include "support/Ordner.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/Parser.h"
#include "xml/SAXReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace XercesXML;
using Verdil::Testhilfe::Enthaelt;
using Verdil::Testhilfe::Lauscher;
using Verdil::Testhilfe::MitToolkit;
using Verdil::Testhilfe::Ordner;
using Verdil::Testhilfe::Variable;

namespace {

constexpr char kGeheim[] = "GEHEIMER-INHALT";

std::string Sicherheitsfehler(Parser& parser, std::string const& xml, std::string const& id)
{
    try {
        parser.parseString(xml, id);
    } catch (ParsingError const& e) {
        return e.what();
    }
    ADD_FAILURE() << "no ParsingError";
    return {};
}

class ParserSicherheitTest : public MitToolkit {
protected:
    void SetUp() override
    {
        MitToolkit::SetUp();
        m_strGeheim = m_ordner.Schreibe("geheim.txt", kGeheim);
    }
    Ordner m_ordner;
    std::string m_strGeheim;
};

// Switches network access for schemas on for one scope.
class Netzzugriff {
public:
    Netzzugriff() { Verdil::Umgebung::SetzeEinstellung<bool>(Verdil::es_XMLSchemaNetzzugriff, true); }
    ~Netzzugriff() { Verdil::Umgebung::SetzeEinstellung<bool>(Verdil::es_XMLSchemaNetzzugriff, false); }
};

} // namespace

TEST_F(ParserSicherheitTest, ExternalEntitiesAreRefusedWithTheirPlace)
{
    std::string const element = "<!ELEMENT a (#PCDATA)>";
    struct Fall {
        char const* name;
        std::string xml;
    } const faelle[] = {
        {"file URL",
         "<!DOCTYPE a [" + element + "<!ENTITY e SYSTEM 'file://" + m_strGeheim + "'>]>\n<a>&e;</a>"},
        {"path", "<!DOCTYPE a [" + element + "<!ENTITY e SYSTEM '" + m_strGeheim + "'>]>\n<a>&e;</a>"},
        {"relative", "<!DOCTYPE a [" + element + "<!ENTITY e SYSTEM 'geheim.txt'>]>\n<a>&e;</a>"},
        {"parameter entity", "<!DOCTYPE a [" + element + "<!ENTITY % p SYSTEM 'geheim.txt'> %p;]>\n<a/>"},
        {"network", "<!DOCTYPE a [" + element + "<!ENTITY e SYSTEM 'http://127.0.0.1:9/x'>]>\n<a>&e;</a>"},
    };
    for (auto const& f : faelle) {
        Parser parser(true, false);
        std::string const text = Sicherheitsfehler(parser, f.xml, m_ordner.Unter("doc.xml"));
        EXPECT_TRUE(Enthaelt(text, "Fatal error in file \"" + m_ordner.Unter("doc.xml") + "\", line "))
            << f.name;
        EXPECT_TRUE(Enthaelt(text, "XercesXML - Refused to read \"")) << f.name << ": " << text;
        EXPECT_TRUE(Enthaelt(text, "external entities are not resolved")) << f.name << ": " << text;
        EXPECT_FALSE(Enthaelt(text, kGeheim)) << f.name;
        // Strict validation fails as well, and reads nothing either.
        Parser strikt(false, false);
        EXPECT_FALSE(Enthaelt(Sicherheitsfehler(strikt, f.xml, "doc.xml"), kGeheim)) << f.name;
    }
    // Xerces-C itself refuses an external entity in an attribute value.
    Parser parser(true, false);
    std::string const attribut = Sicherheitsfehler(
        parser,
        "<!DOCTYPE a [" + element + "<!ENTITY e SYSTEM 'geheim.txt'><!ATTLIST a x CDATA '&e;'>]>\n<a/>",
        m_ordner.Unter("doc.xml"));
    EXPECT_FALSE(Enthaelt(attribut, kGeheim)) << attribut;
}

TEST_F(ParserSicherheitTest, TheExternalDtdSubsetIsSkippedAndTheInternalOneExpands)
{
    // Were it read, this subset would end the parse.
    m_ordner.Schreibe("boese.dtd", "<!ENTITY e 'aus der DTD'> kaputt <<<");
    Parser parser(true, false);
    DOMNode const a =
        parser
            .parseString(
                "<?xml version='1.0' encoding='ISO-8859-1'?>"
                "<!DOCTYPE a SYSTEM 'boese.dtd' [<!ELEMENT a (#PCDATA)><!ENTITY i 'K\xF6ln'>]><a>&i;</a>",
                m_ordner.Unter("doc.xml"))
            .getFirstElementChild();
    EXPECT_EQ(a.getContentText(), "K\xF6ln");

    // The exception report of a web map service names its DTD on the network.
    Lauscher lauscher;
    DOMNode const bericht =
        parser.parseString("<?xml version='1.0' encoding='ISO-8859-1' standalone='no' ?>\n<!DOCTYPE "
                           "ServiceExceptionReport SYSTEM \"" +
                               lauscher.Url("/exception_1_1_1.dtd") +
                               "\">\n<ServiceExceptionReport version=\"1.1.1\"><ServiceException "
                               "code=\"x\">Text</ServiceException></ServiceExceptionReport>",
                           "bericht.xml");
    EXPECT_EQ(bericht.findFirstNodeByName("ServiceException").getContentText(), "Text");
    EXPECT_EQ(lauscher.Verbindungen(), 0);

    // An entity of the skipped subset stays unknown: nothing is expanded.
    EXPECT_EQ(parser.parseString("<!DOCTYPE a SYSTEM 'boese.dtd'><a>&e;</a>", m_ordner.Unter("doc.xml"))
                  .getFirstElementChild()
                  .getContentText(),
              "");
}

TEST_F(ParserSicherheitTest, NetworkSchemasOnlyWithTheSetting)
{
    Variable ohneProxy("no_proxy", "*");
    Lauscher lauscher;
    std::string const xml = "<a xmlns='urn:x' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                            "xsi:schemaLocation='urn:x " +
        lauscher.Url("/x.xsd") + "'/>";
    Parser parser(false, false);
    std::string const text = Sicherheitsfehler(parser, xml, "netz.xml");
    EXPECT_TRUE(Enthaelt(text, "Fatal error in file \"netz.xml\", line 1, column ")) << text;
    EXPECT_TRUE(
        Enthaelt(text,
                 "XercesXML - Refused to read \"" + lauscher.Url("/x.xsd") +
                     "\": schemas are read from the network only with the setting XMLSchemaNetzzugriff."))
        << text;
    EXPECT_EQ(lauscher.Verbindungen(), 0);

    // Other schemes never.
    std::string const ftp =
        Sicherheitsfehler(parser,
                   "<a xmlns='urn:x' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                   "xsi:schemaLocation='urn:x ftp://127.0.0.1/x.xsd'/>",
                   "ftp.xml");
    EXPECT_TRUE(Enthaelt(ftp, "only local files and http or https addresses are read")) << ftp;

    // With the setting the schema is asked for (and not found here).
    {
        Netzzugriff an;
        Sicherheitsfehler(parser, xml, "netz.xml");
    }
    EXPECT_GE(lauscher.Verbindungen(), 1);
}

TEST_F(ParserSicherheitTest, DocumentsByAddressOnlyWithTheSetting)
{
    Parser parser(true, false);
    try {
        parser.parse("http://127.0.0.1:9/dokument.xml");
        FAIL() << "no exception";
    } catch (ParsingError const& e) {
        EXPECT_TRUE(Enthaelt(e.what(), "XMLSchemaNetzzugriff")) << e.what();
    }
    EXPECT_THROW(parser.parse("ftp://127.0.0.1/dokument.xml"), ParsingError);
    // A file URL is a local file.
    std::string const datei = m_ordner.Schreibe("lokal.xml", "<lokal/>");
    EXPECT_EQ(parser.parse("file://" + datei).getFirstElementChild().getNodeName(), "lokal");
}

TEST_F(ParserSicherheitTest, EntityExpansionIsBounded)
{
    std::string bombe = "<!DOCTYPE lolz [<!ELEMENT lolz (#PCDATA)><!ENTITY lol0 'lol'>";
    for (int i = 1; i < 10; ++i) {
        std::string const vorher = "&lol" + std::to_string(i - 1) + ";";
        std::string teil;
        for (int k = 0; k < 10; ++k)
            teil += vorher;
        bombe += "<!ENTITY lol" + std::to_string(i) + " '" + teil + "'>";
    }
    bombe += "]><lolz>&lol9;</lolz>";
    for (bool strikt : {false, true}) {
        Parser parser(!strikt, false);
        auto const anfang = std::chrono::steady_clock::now();
        std::string const text = Sicherheitsfehler(parser, bombe, "bombe.xml");
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(30));
        EXPECT_TRUE(Enthaelt(text, "Fatal error in file \"bombe.xml\"")) << text;
    }

    // 10 x 10 x 10 expansions: within the default, beyond a bound of 500.
    std::string const tausend =
        "<!DOCTYPE a [<!ELEMENT a (#PCDATA)><!ENTITY a 'x'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
        "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]><a>&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;</a>";
    Parser parser(true, false);
    EXPECT_EQ(parser.parseString(tausend, "t.xml").getFirstElementChild().getContentText().size(), 1000u);
    parser.setEntityExpansionLimit(500);
    Sicherheitsfehler(parser, tausend, "t.xml");
    // Cleared, the default bound holds again, never none.
    parser.clearEntityExpansionLimit();
    EXPECT_NO_THROW(parser.parseString(tausend, "t.xml"));
    Sicherheitsfehler(parser, bombe, "bombe.xml");
}

// Few expansions of a large entity: 10,000 references to 100 kB would give 1 GB
// of text, far within the bound of expansions. After the internal subset the
// bound of expansions is narrowed so that they add 10,000,000 characters at
// most (here 100 expansions), in the content and in an attribute value alike:
// the document is refused as one past the bound of expansions is, by the DOM
// parser and by the SAX reader, in a child bounded in memory and time.
TEST_F(ParserSicherheitTest, EntityExpansionIsBoundedInSizeToo)
{
    std::string verweise;
    for (int i = 0; i < 10000; ++i)
        verweise += "&gross;";
    std::string const dtd = "<!DOCTYPE a [<!ELEMENT a (b)*><!ATTLIST a x CDATA #IMPLIED><!ELEMENT b (#PCDATA)>"
                            "<!ENTITY gross '" + std::string(100000, 'x') + "'>]>";
    struct Fall {
        char const* name;
        std::string dokument;
    } const faelle[] = {
        {"content", dtd + "<a><b>" + verweise + "</b></a>"},
        {"attribute", dtd + "<a x='" + verweise + "'><b/></a>"},
    };
    // The German text of the toolkit's error, then its detail.
    auto const domFehler = [](std::string const& dokument) -> std::string {
        Parser parser(true, false);
        try {
            parser.parseString(dokument, "gross.xml");
        } catch (ParsingError const& e) {
            return std::string(e.message()) + "\n" + e.what();
        }
        return "no ParsingError";
    };
    auto const saxFehler = [](std::string const& dokument) -> std::string {
        SAXReader leser(dokument, "gross.xml");
        try {
            leser.getOneNode("b", 0);
        } catch (ParsingError const& e) {
            return std::string(e.message()) + "\n" + e.what();
        }
        return "no ParsingError";
    };
    for (Fall const& f : faelle) {
        for (auto const& weg : {std::function<std::string(std::string const&)>(domFehler),
                                std::function<std::string(std::string const&)>(saxFehler)}) {
            SCOPED_TRACE(f.name);
            Verdil::Testhilfe::Kindergebnis const kind =
                Verdil::Testhilfe::ImKind([&] { return weg(f.dokument); }, 512, 60);
            ASSERT_TRUE(kind.Gelungen()) << kind.Beschreibung();
            EXPECT_EQ(kind.bericht.rfind("Fehler bei der Analyse einer XML-Datei.\n", 0), 0u) << kind.bericht;
            // What was refused, in the kernel's words: the parser's own text
            // would name a bound of 100 expansions that nobody set.
            EXPECT_TRUE(Enthaelt(kind.bericht,
                                 "Fehler bei der Analyse einer XML-Datei. Die Ersetzungen der Entitäten des "
                                 "Dokuments ergäben mehr als 10000000 Zeichen: die längste Entität hat 100000 "
                                 "Zeichen, mehr als 100 Ersetzungen werden nicht ausgeführt."))
                << kind.bericht;
            EXPECT_FALSE(Enthaelt(kind.bericht, "entity expansions")) << kind.bericht;
        }
    }

    // Within the bound a large entity still expands, and a parser's next
    // document has the full bound of expansions again.
    std::string klein = "<!DOCTYPE a [<!ELEMENT a (#PCDATA)><!ENTITY e '" + std::string(1000, 'y') + "'>]><a>";
    for (int i = 0; i < 50; ++i)
        klein += "&e;";
    std::string const tausend =
        "<!DOCTYPE a [<!ELEMENT a (#PCDATA)><!ENTITY a 'x'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>"
        "<!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>]><a>&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;</a>";
    Parser parser(true, false);
    EXPECT_EQ(parser.parseString(klein + "</a>", "k.xml").getFirstElementChild().getContentText().size(), 50000u);
    EXPECT_EQ(parser.parseString(tausend, "t.xml").getFirstElementChild().getContentText().size(), 1000u);
    SAXReader leser(klein + "</a>", "k.xml");
    EXPECT_EQ(leser.getOneNode("a", 0).getFirstElementChild().getContentText().size(), 50000u);
}

TEST_F(ParserSicherheitTest, IncludedDocumentsAreGuardedToo)
{
    m_ordner.Schreibe("teil.xml", "<!DOCTYPE t [<!ENTITY e SYSTEM 'geheim.txt'>]><t>&e;</t>");
    std::string const haupt = m_ordner.Schreibe(
        "haupt.xml", "<r xmlns:xi='http://www.w3.org/2001/XInclude'><xi:include href='teil.xml'/></r>");
    Parser parser(true, false);
    parser.setXIncludeProcessing(true, "");
    try {
        parser.parse(haupt);
        FAIL() << "no exception";
    } catch (ParsingError const& e) {
        EXPECT_TRUE(Enthaelt(e.what(), "external entities are not resolved")) << e.what();
        EXPECT_FALSE(Enthaelt(e.what(), kGeheim));
    }
}

// Inputs of the SAX reader that go wrong, and inputs that try to make it read or
// fetch what the document does not hold.
#include "xml/SAXReader.h"

#include "SaxProbe.h"
#include "support/Lauscher.h"
#include "support/Ordner.h"

#include <zlib.h>

#include <filesystem>

using namespace XercesXML;
using Verdil::Testhilfe::Lauscher;
using Verdil::Testhilfe::Ordner;
using XercesXML::Testhilfe::Fehlertext;
using XercesXML::Testhilfe::Gefunden;
using XercesXML::Testhilfe::Kinder;

namespace {

class SAXReaderEingabeTest : public XercesXML::Testhilfe::SaxTest {
protected:
    std::string Gzip(std::string const& name, std::string const& inhalt)
    {
        std::string const pfad = m_Ordner.Unter(name);
        gzFile datei = gzopen(pfad.c_str(), "wb");
        gzwrite(datei, inhalt.data(), unsigned(inhalt.size()));
        gzclose(datei);
        return pfad;
    }
    // Every element of a reader in one container, as a list of names and texts.
    static std::string Alles(SAXReader& leser)
    {
        // getManyNodes runs through the whole document and gathers the hits under one container,
        // so the loop walks the container's children. Elements with the texts eins and zwei give
        // eins;zwei; with a semicolon after the last one too.
        std::string text;
        for (DOMNode b = leser.getManyNodes("b", 0).getFirstElementChild(); b.isValid();
             b = b.getNextElementSibling())
            text += b.getContentText() + ";";
        return text;
    }

    Ordner m_Ordner;
};

std::string const kDokument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n<b>eins</b>\n<b>zwei</b>\n</a>\n";

} // namespace

TEST_F(SAXReaderEingabeTest, MissingFile_IsNamedAndTheReaderStaysUsable)
{
    std::string const pfad = m_Ordner.Unter("fehlt.xml");
    // Building the reader does not fail on the missing path; the error shows up at the first
    // query, which is why only the query stands in the try block.
    SAXReader leser(pfad, true);
    try {
        leser.getOneNode("b", 0);
        ADD_FAILURE() << "no ParsingError";
    } catch (ParsingError const& e) {
        EXPECT_NE(e.getMessage().find(pfad), std::string::npos) << e.getMessage();
        EXPECT_STREQ(e.message(), "Fehler bei der Analyse einer XML-Datei.");
    }
    EXPECT_FALSE(leser.hasParser());
    // The failure has cost the reader its parser but not its use: a new file name is enough, and
    // the next query builds what it needs.
    leser.setXmlFile(m_Ordner.Schreibe("da.xml", kDokument));
    EXPECT_EQ(Alles(leser), "eins;zwei;");
}

TEST_F(SAXReaderEingabeTest, Malformed_EachQueryNamesFileLineAndColumn)
{
    std::string const pfad = m_Ordner.Schreibe("kaputt.xml", "<a>\n<b>eins</b>\n<b>zwei</c>\n</a>\n");
    std::set<std::string> const b{"b"};
    struct Fall {
        char const* name;
        std::function<void(SAXReader&)> lies;
    } const faelle[] = {
        {"getOneNode",
         [](SAXReader& l) {
             while (l.getOneNode("b", 0).isValid()) {
                 l.getOneNode();
             }
         }},
        {"getManyNodes", [](SAXReader& l) { l.getManyNodes("b", 0); }},
        {"getAttributeContentByName",
         [](SAXReader& l) {
             std::string e, w;
             while (l.getAttributeContentByName(e, w, "x", 0)) {}
         }},
        {"getFirstElementChildName", [](SAXReader& l) { l.getFirstElementChildName("b", 0, {}); }},
        {"getNextElementName",
         [&](SAXReader& l) {
             // The second hit is reported from its intact start tag; getCurrentNode then reads on
             // to the wrong end tag and throws.
             while (!l.getNextElementName(b, 0, {}).empty()) {
                 l.getCurrentNode();
             }
         }},
        {"getTopElementNameToAttribute",
         [](SAXReader& l) {
             std::string o, e, a, w;
             l.getTopElementNameToAttribute(o, e, a, w, {"x"}, 0);
         }},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SAXReader leser(pfad, false);
        std::string const fehler = Fehlertext([&] { fall.lies(leser); });
        EXPECT_NE(fehler.find("kaputt.xml', in line 3, column "), std::string::npos) << fehler;
        EXPECT_NE(fehler.find("Message: \n"), std::string::npos) << fehler;
        // Reset starts over; the same failure comes again, not an old one.
        leser.reset();
        // Compared with the whole first report: if messages of the first run were kept over the
        // reset, the second text would be longer.
        EXPECT_EQ(Fehlertext([&] { fall.lies(leser); }), fehler);
    }
}

TEST_F(SAXReaderEingabeTest, Malformed_AFailedQueryLeavesNothingForTheNext)
{
    // The first query fails inside its hit "a"; the half-built element must not
    // end up in the container of a later query.
    SAXReader leser("<r><a><b/><c/></r>", "halb.xml");
    struct Fall {
        char const* name;
        std::function<void()> lies;
    } const faelle[] = {
        {"getOneNode", [&] { leser.getOneNode("a", 0); }},
        {"getManyNodes", [&] { leser.getManyNodes("a", 0); }},
        {"getCurrentNode",
         [&] {
             // The start tag of a is complete, so its name is reported; the failure comes only
             // when getCurrentNode reads the content.
             ASSERT_EQ(leser.getNextElementName(std::set<std::string>{"a"}, 0, {}), "a");
             leser.getCurrentNode();
         }},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        leser.reset();
        EXPECT_THROW(fall.lies(), ParsingError);
        leser.reset();
        // b closes before the faulty end tag, so this query returns without reaching it. The
        // returned node is a container; a leftover a or c would appear beside b in its list of
        // children.
        DOMNode const knoten = leser.getOneNode("b", 0);
        EXPECT_EQ(Kinder(knoten), std::vector<std::string>{"b"});
    }
}

TEST_F(SAXReaderEingabeTest, Encoding_DeclarationsThatDoNotFitAreReported)
{
    struct Fall {
        char const* name;
        std::string text;
        // Part of the expected report. In the second case the byte DF opens a two-byte UTF-8
        // sequence, but the e after it is no continuation byte.
        char const* erwartet;
    } const faelle[] = {
        {"unbekannt", "<?xml version=\"1.0\" encoding=\"KLINGONISCH\"?><a><b>x</b></a>", "line 1, column"},
        {"latin1 als utf8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b>Stra\xDF"
         "e</b></a>",
         "invalid byte"},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SAXReader leser(fall.text, "kodierung.xml");
        std::string const fehler = Fehlertext([&] { leser.getManyNodes("b", 0); });
        EXPECT_NE(fehler.find("'kodierung.xml'"), std::string::npos) << fehler;
        EXPECT_NE(fehler.find(fall.erwartet), std::string::npos) << fehler;
    }
}

TEST_F(SAXReaderEingabeTest, Encoding_Latin1DocumentGivesTheKernelsText)
{
    // The literal is split after DF because a hex escape takes in every following hex digit, and e
    // is one. The text comes back in the same single-byte form it has in the document.
    SAXReader leser("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a><b>Stra\xDF"
                    "e \xE4\xF6\xFC</b></a>",
                    "latin1.xml");
    EXPECT_EQ(Alles(leser),
              "Stra\xDF"
              "e \xE4\xF6\xFC;");
}

TEST_F(SAXReaderEingabeTest, Gzip_EqualsThePlainFile)
{
    std::string const klar = m_Ordner.Schreibe("klar.xml", kDokument);
    SAXReader gepackt(Gzip("gepackt.xml.gz", kDokument), true);
    SAXReader ungepackt(klar, true);
    EXPECT_EQ(Alles(gepackt), "eins;zwei;");
    EXPECT_EQ(Alles(ungepackt), "eins;zwei;");
}

TEST_F(SAXReaderEingabeTest, Gzip_TruncatedFileIsReportedNotTakenForTheEnd)
{
    std::string inhalt = "<a>";
    for (int i = 0; i < 2000; ++i)
        inhalt += "<b>" + std::to_string(i) + "</b>";
    inhalt += "</a>";
    std::string const pfad = Gzip("kurz.xml.gz", inhalt);
    // Half of the compressed file keeps a readable beginning but loses the closing tag and the
    // gzip trailer. The reader must not take the place where the data stops for the end of the
    // input.
    std::filesystem::resize_file(pfad, std::filesystem::file_size(pfad) / 2);
    SAXReader leser(pfad, true);
    std::string const fehler = Fehlertext([&] { leser.getManyNodes("b", 0); });
    EXPECT_NE(fehler.find("kurz.xml.gz"), std::string::npos) << fehler;
}

TEST_F(SAXReaderEingabeTest, Safety_ExternalEntityIsNotRead)
{
    std::string const geheim = m_Ordner.Schreibe("geheim.txt", "GEHEIM");
    std::string const text = "<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + geheim + "\">]><a><b>&x;</b></a>";
    SAXReader leser(text, "entity.xml");
    // Refused where the document asks for it, in every mode.
    std::string const fehler = Fehlertext([&] { Alles(leser); });
    EXPECT_NE(fehler.find("entity.xml', in line 1, column "), std::string::npos) << fehler;
    EXPECT_NE(fehler.find(geheim), std::string::npos) << fehler;
    // The report may name the file the entity points to, but nothing of that file's content may
    // show up in it.
    EXPECT_EQ(fehler.find("GEHEIM"), std::string::npos) << fehler;
    leser.reset();
    std::string const modus6 = Fehlertext([&] {
        leser.getNextElementName(std::set<std::string>{"b"}, 0, {});
        leser.getCurrentNode();
    });
    // The other mode must report the same up to the last character of the first text, which is cut
    // off here so that the second may continue differently.
    EXPECT_EQ(modus6.rfind(fehler.substr(0, fehler.size() - 1), 0), 0u) << modus6;
}

TEST_F(SAXReaderEingabeTest, Safety_ExternalDtdIsNotLoaded)
{
    std::string const dtd = m_Ordner.Schreibe("extern.dtd", "<!ATTLIST b geladen CDATA \"ja\">");
    SAXReader leser("<!DOCTYPE a SYSTEM \"file://" + dtd + "\"><a><b>x</b></a>", "dtd.xml");
    DOMNode b = Gefunden(leser.getOneNode("b", 0));
    // If the DTD were read, b would get the attribute geladen with the default value ja. The
    // fallback shows that it was skipped, and skipping is no error: the document is still read.
    EXPECT_EQ(b.getAttributeByName("geladen", ""), "");
}

TEST_F(SAXReaderEingabeTest, Safety_NothingIsFetchedFromTheNetwork)
{
    Lauscher lauscher;
    std::string const text = "<!DOCTYPE a SYSTEM \"" + lauscher.Url("/a.dtd") +
        "\">\n"
        "<a xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"" +
        lauscher.Url("/a.xsd") + "\"><b>x</b></a>";
    SAXReader leser(text, "netz.xml");
    EXPECT_EQ(Alles(leser), "x;");
    EXPECT_THROW(leser.Validate(lauscher.Url("/b.xsd")), ParsingError);
    EXPECT_THROW(leser.Validate("urn:x " + lauscher.Url("/c.xsd")), ParsingError);
    // Checked last, so it covers the DTD, the schema hint in the document and both Validate calls.
    // Without this count a fetch that failed would look the same as one never tried.
    EXPECT_EQ(lauscher.Verbindungen(), 0);
}

TEST_F(SAXReaderEingabeTest, Safety_EntityExpansionIsBounded)
{
    std::string text = "<!DOCTYPE a [<!ENTITY l0 \"ha\">";
    // Each entity names its predecessor ten times: l1 stands for 10 times ha, l9 for a thousand
    // million times, about two thousand million characters. The query has to fail instead of
    // building that text.
    for (int i = 1; i < 10; ++i) {
        text += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j)
            text += "&l" + std::to_string(i - 1) + ";";
        text += "\">";
    }
    text += "]><a><b>&l9;</b></a>";
    SAXReader leser(text, "lachen.xml");
    std::string const fehler = Fehlertext([&] { leser.getOneNode("b", 0); });
    EXPECT_NE(fehler.find("'lachen.xml', in line 1"), std::string::npos) << fehler;
}

// What a reader tells of an input it cannot read: a document that is no
// well-formed XML, a compressed file whose data is corrupt.

#include "Ausnahmen.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Fange;
using VerdilTest::Gefangen;

namespace {

class XMLLesefehlerTest : public VerdilTest::Leserfixture {};

} // namespace

// zlib refuses the first block: the parser's first read fails inside the
// constructor of its reader (a sanitizer build finds what that would leak).
TEST_F(XMLLesefehlerTest, ACorruptGzipFileIsARefusedReadThatNamesZlibsReason)
{
    std::string kaputt("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    kaputt += std::string(200, '\xff');
    Leser(kaputt, "kaputt.xml.gz");
    Gefangen const g = Fange<FehlerLesen>([&] { Lade(); });
    EXPECT_EQ(g.code, 0xA0490009u);
    EXPECT_NE(g.text.find("kaputt.xml.gz"), std::string::npos) << g.text;
    EXPECT_NE(g.text.find("invalid block type"), std::string::npos) << g.text;
}

// A document that is no well-formed XML, broken in the header or after it, read
// by the SAX and the DOM passes: the log has one error line with the parser's
// reason, line and column in the kernel's words, and the caller gets that text.
TEST_F(XMLLesefehlerTest, AParseErrorIsOneGermanLineWithReasonLineAndColumn)
{
    std::string const kennung = "<schema_identifiers>VIAKAT 1.015</schema_identifiers>";
    struct Fall {
        char const* name;
        std::string text;
        bool sax;
        bool imKopf; // the header reading refuses the document
        char const* ort; // " in Zeile …, Spalte …: " and the reason
    } const faelle[] = {
        {"cut after the header, SAX",
         VerdilTest::ExpressDokument(15, kennung, "<viakatObjekt><Wertetest gml:id=\"w1\"/></viakatObjekt>\n<"), true,
         false, " in Zeile 5, Spalte 2: "},
        {"cut after the header, DOM",
         VerdilTest::ExpressDokument(15, kennung, "<viakatObjekt><Wertetest gml:id=\"w1\"/></viakatObjekt>\n<"), false,
         false, " in Zeile 5, Spalte 2: "},
        {"broken header", "<?xml version=\"1.0\"?>\n<VIAKATObjektmenge>\n<VIAKATMetaDaten><a></b>", true, true,
         " in Zeile 3, Spalte 23: expected end of tag 'a'"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        hoerer->meldungen.clear();
        std::string text = f.text;
        if (!f.imKopf) // cut in the middle of the last member's start tag
            text = text.substr(0, text.rfind("</VIAKATObjektmenge>"));
        Leser(text);
        P::Parsemethode(*m_Leser, f.sax);
        std::string const erwartet = "Fehler bei der Analyse der XML-Datei " + m_strDatei + f.ort;
        std::string gemeldet;
        if (f.imKopf) {
            Gefangen const g = Fange<FehlerLesen>([&] { Lade(); });
            EXPECT_EQ(g.code, 0xA0490009u);
            EXPECT_EQ(g.text.rfind("Ausnahme beim Lesen von XML, Meldung: " + erwartet, 0), 0u) << g.text;
            gemeldet = g.text;
        } else {
            ASSERT_NE(Lade(), nullptr);
            gemeldet = m_Leser->GibLadefehler().AlsString();
            EXPECT_EQ(gemeldet.rfind(erwartet, 0), 0u) << gemeldet;
            // The parser's reason follows the place.
            EXPECT_GT(gemeldet.size(), erwartet.size()) << gemeldet;
        }
        EXPECT_EQ(gemeldet.find('\n'), std::string::npos) << gemeldet;
        int fehlerzeilen = 0;
        for (auto const& m : hoerer->meldungen) {
            EXPECT_EQ(m.text.find('\n'), std::string::npos) << m.text;
            EXPECT_EQ(m.text.find("XercesXML"), std::string::npos) << m.text;
            if (m.typ == mt_fehler) {
                ++fehlerzeilen;
                EXPECT_EQ(m.text, gemeldet);
            }
        }
        EXPECT_EQ(fehlerzeilen, 1);
    }
}

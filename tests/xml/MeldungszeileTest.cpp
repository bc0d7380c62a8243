// The toolkit's failures in one German line: the parser's reports of a place in
// a document, as the SAX reader and the DOM parser wrap them, and the rest.
#include "Toolkitprobe.h"
#include "support/Ordner.h"
#include "xml/Exception.h"
#include "xml/Parser.h"
#include "xml/SAXReader.h"
#include "xml/XercesXMLErrorHandlerInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace XercesXML;
using Verdil::Testhilfe::MitToolkit;
using Verdil::Testhilfe::Ordner;

namespace {

class MeldungszeileTest : public MitToolkit {
protected:
    Ordner m_Ordner;
};

// Keeps what the parser reports to a caller's handler.
class Sammler : public XercesXMLErrorHandlerInterface {
public:
    // The three kinds of report run into one text with nothing between them, so it reads as a
    // single message only if the parser reports once.
    void warning(std::string const& t) override { m_text += t; }
    void error(std::string const& t) override { m_text += t; }
    void fatalError(std::string const& t) override { m_text += t; }
    std::string m_text;
};

// Catches only the toolkit's Exception; anything else passes on to gtest and fails the test. If
// nothing is thrown, the failure is recorded and the empty result lets the remaining cases of a
// table run.
std::string Zeile(std::function<void()> const& aufruf)
{
    try {
        aufruf();
    } catch (Exception const& e) {
        return Meldungszeile(e);
    }
    ADD_FAILURE() << "no exception";
    return std::string();
}

} // namespace

TEST_F(MeldungszeileTest, AParseErrorIsItsPlaceAndTheParsersReasonOnOneLine)
{
    std::string const pfad = m_Ordner.Schreibe("kaputt.xml", "<a>\n<b>eins</b>\n<b>zwei</c>\n</a>\n");
    // Column 10 is the c of the wrong end tag: the start tag and "zwei" take columns 1 to 7, and
    // the "</" takes 8 and 9.
    std::string const ort = "Fehler bei der Analyse der XML-Datei " + pfad + " in Zeile 3, Spalte 10: ";
    std::string const grund = "expected end of tag 'b'";
    Sammler sammler;
    struct Fall {
        char const* name;
        std::function<void()> lies;
        std::string erwartet;
    } const faelle[] = {
        {"SAX reader, a query",
         [&] {
             SAXReader leser(pfad, false);
             while (!leser.getNextElementName(std::set<std::string>{"b"}, 0, {}).empty())
                 leser.getCurrentNode();
         },
         ort + grund},
        {"DOM parser, its own handler", [&] { Parser(true, false).parse(pfad); }, ort + grund},
        {"DOM parser, a caller's handler",
         [&] {
             Parser parser(true, false);
             parser.setErrorHandler(&sammler);
             parser.parse(pfad);
         },
         ort + grund},
        {"text without a name",
         [&] { Parser(true, false).parseString("<a>\n<b></a>", ""); },
         "Fehler bei der Analyse einer XML-Datei in Zeile 2, Spalte 6: expected end of tag 'b'"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Zeile(f.lies), f.erwartet);
    }
    // The handler's own report reads the same.
    EXPECT_EQ(Berichtszeile(sammler.m_text), ort + grund);
}

TEST_F(MeldungszeileTest, AnyOtherFailureIsItsClassAndItsDetailOnOneLine)
{
    // The usual line is the class's text and then the detail, with line breaks and runs of spaces
    // made into one space. A German line from the thrower replaces both, a class without a text
    // leaves the detail alone, and a detail that already begins with the class's text does not get
    // it twice.
    struct Fall {
        char const* name;
        std::function<void()> wirf;
        char const* erwartet;
    } const faelle[] = {
        {"detail of several lines", [] { throw NavigationError("erste Zeile\n   zweite\n"); },
         "Fehler bei der Navigation in einem XML-Dokument. erste Zeile zweite"},
        {"no detail", [] { throw FormatError(""); }, "Es ist ein Formatfehler aufgetreten."},
        {"the thrower's own line", [] { throw GetError("english\n", "Deutsch, eine Zeile"); },
         "Deutsch, eine Zeile"},
        {"a class without an entry", [] { throw SafetyException("nur das\n"); }, "nur das"},
        {"a detail that begins with the class's text",
         [] { throw ParsingError("Fehler bei der Analyse einer XML-Datei. Mehr."); },
         "Fehler bei der Analyse einer XML-Datei. Mehr."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Zeile(f.wirf), f.erwartet);
    }
    // A copy keeps the thrower's line.
    GetError const original("english", "Deutsch");
    // clone() hands over a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<Exception> kopie(original.clone());
    EXPECT_EQ(kopie->getMeldung(), "Deutsch");
}

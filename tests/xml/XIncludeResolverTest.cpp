// What XInclude and schema locations may read: only regular files (a named pipe
// or a device must neither block nor be read without end), and the parts of one
// document together within a bound of bytes.
#include "Toolkitprobe.h"
#include "support/Ordner.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/Parser.h"
#include "xml/XIncludeResolver.h"
#include "xml/XercesXMLTexte.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace XercesXML;
using Verdil::Testhilfe::Enthaelt;
using Verdil::Testhilfe::MitToolkit;
using Verdil::Testhilfe::Ordner;

namespace {

using Uhr = std::chrono::steady_clock;

// A named pipe that nobody writes to. Should a parse open or read it after all,
// a watchdog gives it a writer after a while and closes it again, so that the
// parse ends (at end of data) and the test fails instead of hanging.
class Rohr {
public:
    explicit Rohr(std::string pfad) : m_pfad(std::move(pfad))
    {
        EXPECT_EQ(::mkfifo(m_pfad.c_str(), 0600), 0);
        m_waechter = std::thread([this] {
            std::unique_lock<std::mutex> sperre(m_sperre);
            if (m_bedingung.wait_for(sperre, std::chrono::seconds(10), [this] { return m_bFertig; }))
                return;
            int const fd = ::open(m_pfad.c_str(), O_RDWR | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::close(fd);
        });
    }
    ~Rohr()
    {
        {
            std::lock_guard<std::mutex> sperre(m_sperre);
            m_bFertig = true;
        }
        m_bedingung.notify_all();
        m_waechter.join();
    }
    std::string const& Pfad() const { return m_pfad; }

private:
    std::string m_pfad;
    std::mutex m_sperre;
    std::condition_variable m_bedingung;
    bool m_bFertig = false;
    std::thread m_waechter;
};

class XIncludeResolverTest : public MitToolkit {
protected:
    // A document with one include element of this attribute text, resolved.
    std::string Haupt(std::string const& include)
    {
        return m_ordner.Schreibe("haupt.xml",
                                 "<r xmlns:xi='http://www.w3.org/2001/XInclude'>" + include + "</r>");
    }
    // The document of the file, its inclusions replaced (without the validating
    // second parse of the parser's XInclude step, which needs a schema).
    DOMNode Aufgeloest(std::string const& datei, std::uint64_t grenze = XIncludeResolver::kMaxSize)
    {
        DOMNode const dokument = Parser(true, false).parse(datei);
        XIncludeResolver(50000, grenze).resolve(dokument.getXercesNode());
        return dokument;
    }
    // The text of the ParsingError that the parse gives, within five seconds.
    std::string Fehlertext(Parser& parser, std::string const& datei)
    {
        auto const anfang = Uhr::now();
        std::string text;
        try {
            parser.parse(datei);
            ADD_FAILURE() << "no ParsingError";
        } catch (ParsingError const& e) {
            text = e.what();
        }
        EXPECT_LT(Uhr::now() - anfang, std::chrono::seconds(5)) << "the parse waited for the pipe";
        return text;
    }
    Ordner m_ordner;
};

} // namespace

TEST_F(XIncludeResolverTest, ANamedPipeOrADeviceIsNeverRead)
{
    Rohr const rohr(m_ordner.Unter("rohr"));
    struct Fall {
        char const* name;
        std::string href;
        char const* parse;
    } const faelle[] = {
        {"pipe as xml", rohr.Pfad(), "xml"},        {"pipe as text", rohr.Pfad(), "text"},
        {"/dev/zero as text", "/dev/zero", "text"}, {"/dev/zero as xml", "/dev/zero", "xml"},
        {"a folder", m_ordner.Pfad(), "text"},
    };
    for (auto const& f : faelle) {
        std::string const datei = Haupt("<xi:include href='" + f.href + "' parse='" + f.parse + "'/>");
        Parser parser(true, false);
        parser.setXIncludeProcessing(true, "");
        std::string const text = Fehlertext(parser, datei);
        EXPECT_EQ(text,
                  "XercesXML - Abort: error while parsing: XInclude - Only regular files are included: " +
                      f.href + "\n")
            << f.name;
    }
}

TEST_F(XIncludeResolverTest, ARefusedPartGivesWayToTheFallback)
{
    Rohr const rohr(m_ordner.Unter("rohr"));
    std::string const datei =
        Haupt("<xi:include href='rohr' parse='text'><xi:fallback>ersatz</xi:fallback></xi:include>");
    EXPECT_EQ(Aufgeloest(datei).getFirstElementChild().getContentText(), "ersatz");
}

TEST_F(XIncludeResolverTest, RegularFilesAreIncludedWithinTheBound)
{
    m_ordner.Schreibe("teil.txt", std::string(30, 't'));
    m_ordner.Schreibe("teil.xml", "<teil>" + std::string(20, 'x') + "</teil>"); // 33 bytes
    std::string const haupt =
        Haupt("<xi:include href='teil.txt' parse='text'/><xi:include href='teil.xml'/>");
    struct Fall {
        char const* name;
        std::uint64_t grenze;
        char const* fehlt; // the part that no longer fits, or null
    } const faelle[] = {
        {"default bound", XIncludeResolver::kMaxSize, nullptr},
        {"both fit", 63, nullptr},
        {"together one byte too many", 62, "teil.xml"},
        {"the first alone too large", 29, "teil.txt"},
    };
    for (auto const& f : faelle) {
        if (f.fehlt == nullptr) {
            DOMNode const r = Aufgeloest(haupt, f.grenze).getFirstElementChild();
            EXPECT_EQ(r.getContentText(), std::string(30, 't')) << f.name;
            EXPECT_EQ(r.getFirstElementChild().getContentText(), std::string(20, 'x')) << f.name;
            continue;
        }
        try {
            Aufgeloest(haupt, f.grenze);
            ADD_FAILURE() << f.name << ": no ParsingError";
        } catch (ParsingError const& e) {
            EXPECT_EQ(e.getMessage(),
                      "XInclude - The included files exceed the size limit: " + m_ordner.Unter(f.fehlt))
                << f.name;
        }
    }
}

TEST_F(XIncludeResolverTest, TheBoundCountsDecompressedBytes)
{
    // A few hundred bytes of gzip that stand for a megabyte.
    std::string const gross = m_ordner.Unter("gross.xml");
    {
        std::string const inhalt = "<g>" + std::string(1 << 20, 'g') + "</g>";
        gzFile datei = gzopen(gross.c_str(), "wb9");
        gzwrite(datei, inhalt.data(), unsigned(inhalt.size()));
        gzclose(datei);
    }
    DOMNode const dokument =
        Parser(true, false)
            .parseString("<r xmlns:xi='http://www.w3.org/2001/XInclude'><xi:include href='gross.xml'/></r>",
                         m_ordner.Unter("haupt.xml"));
    try {
        XIncludeResolver(50000, 64 * 1024).resolve(dokument.getXercesNode());
        ADD_FAILURE() << "no ParsingError";
    } catch (ParsingError const& e) {
        EXPECT_EQ(e.getMessage(), "XInclude - The included files exceed the size limit: " + gross);
    }
    // Within the bound, the part is read decompressed.
    XIncludeResolver(50000, 2 << 20).resolve(dokument.getXercesNode());
    EXPECT_EQ(dokument.getFirstElementChild().getFirstElementChild().getContentText().size(),
              std::size_t(1) << 20);
}

TEST_F(XIncludeResolverTest, ASchemaLocationNamingAPipeIsNotRead)
{
    Rohr const rohr(m_ordner.Unter("rohr.xsd"));
    std::string const datei =
        m_ordner.Schreibe("a.xml",
                          "<a xmlns='urn:x' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                          "xsi:schemaLocation='urn:x rohr.xsd'/>");
    Parser parser(false, false);
    // Without its schema the element is undeclared: a ParsingError, not a wait.
    std::string const text = Fehlertext(parser, datei);
    EXPECT_TRUE(Enthaelt(text, "in file \"" + datei + "\", line 1, column ")) << text;
}

TEST_F(XIncludeResolverTest, AnIncludeAsTheDocumentElementGivesWayToThePart)
{
    m_ordner.Schreibe("teil.xml", "<teil><a/></teil>");
    std::string const datei = m_ordner.Schreibe(
        "haupt.xml", "<xi:include xmlns:xi='http://www.w3.org/2001/XInclude' href='teil.xml'/>");
    DOMNode const teil = Aufgeloest(datei).getFirstElementChild();
    EXPECT_EQ(teil.getNodeName(), "teil");
    EXPECT_EQ(teil.getFirstElementChild().getNodeName(), "a");
    EXPECT_FALSE(teil.getNextSibling().isValid());
}

TEST_F(XIncludeResolverTest, APartTooDeepToCopyIsRefused)
{
    std::string tief;
    for (int i = 0; i < 3 * kMaxNodeDepth; ++i)
        tief += "<a>";
    for (int i = 0; i < 3 * kMaxNodeDepth; ++i)
        tief += "</a>";
    m_ordner.Schreibe("tief.xml", tief);
    try {
        Aufgeloest(Haupt("<xi:include href='tief.xml'/>"));
        ADD_FAILURE() << "no ParsingError";
    } catch (ParsingError const& e) {
        // The part's parse refuses it before anything is copied.
        EXPECT_NE(e.getMessage().find(std::string(Texte::kNestedTooDeep) + std::to_string(kMaxNodeDepth)),
                  std::string::npos)
            << e.getMessage();
    }
}

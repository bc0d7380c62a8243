// The parser's inputs of the toolkit: gzip files and application byte sources.
#include "Toolkitprobe.h"
#include "support/Ordner.h"
#include "xml/AbstractInputSource.h"
#include "xml/Exception.h"
#include "xml/GZFileInputSource.h"
#include "xml/InputSource.h"

#include <gtest/gtest.h>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace XercesXML;
using Verdil::Testhilfe::Dateiinhalt;
using Verdil::Testhilfe::MitToolkit;
using Verdil::Testhilfe::Ordner;
using Verdil::Testhilfe::Testdatei;
// With this namespace and XercesXML both open, the plain name InputSource would mean two classes,
// so the code below spells out the namespace wherever it uses either of them.
XERCES_CPP_NAMESPACE_USE

namespace {

// The ASSERT macros of gtest need a void function and leave only this helper: a failure is
// recorded, but the calling test runs on.
void SchreibeGzip(std::string const& pfad, std::string const& inhalt)
{
    gzFile datei = gzopen(pfad.c_str(), "wb");
    ASSERT_NE(datei, nullptr);
    ASSERT_EQ(gzwrite(datei, inhalt.data(), unsigned(inhalt.size())), int(inhalt.size()));
    // Closing flushes the last compressed data and writes the gzip trailer, so the file is
    // complete only after this call.
    gzclose(datei);
}

// The SAX events of a parse as lines of text.
class Ereignisse : public DefaultHandler {
public:
    // An element without a namespace has an empty uri, so an a with x='1' is written as "<|a
    // x=1>". Attributes appear under their qualified names, in the parser's order.
    void startElement(XMLCh const* uri, XMLCh const* local, XMLCh const*,
                      Attributes const& attribute) override
    {
        m_text += "<" + transcodeFromXMLCh(uri) + "|" + transcodeFromXMLCh(local);
        for (XMLSize_t i = 0; i < attribute.getLength(); ++i)
            m_text += " " + transcodeFromXMLCh(attribute.getQName(i)) + "=" +
                transcodeFromXMLCh(attribute.getValue(i));
        m_text += ">\n";
    }
    void endElement(XMLCh const*, XMLCh const* local, XMLCh const*) override
    {
        m_text += "</" + transcodeFromXMLCh(local) + ">\n";
    }
    // A parser may hand over one run of text in several calls. Appending without a separator keeps
    // the result independent of where the text was cut, and the comparison of two sources relies
    // on that.
    void characters(XMLCh const* text, XMLSize_t laenge) override
    {
        m_text += transcodeFromXMLCh(text, laenge);
    }
    // Throwing here carries the error out of parse(), so SaxEreignisse never returns the events of
    // half a document.
    void fatalError(SAXParseException const& e) override { throw e; }

    std::string m_text;
};

// Each call has its own reader and handler, so no state passes from one parse to the next. The
// handler takes both content and errors and must be set before parse().
std::string SaxEreignisse(XERCES_CPP_NAMESPACE::InputSource const& quelle)
{
    std::unique_ptr<SAX2XMLReader> leser(XMLReaderFactory::createXMLReader());
    Ereignisse ereignisse;
    leser->setContentHandler(&ereignisse);
    leser->setErrorHandler(&ereignisse);
    leser->parse(quelle);
    return ereignisse.m_text;
}

// Bytes of a string; counts its rewinds.
class Speicherquelle : public AbstractInputSource {
public:
    explicit Speicherquelle(std::string daten, bool gueltig = true)
        : m_daten(std::move(daten)), m_bGueltig(gueltig)
    {
    }
    bool isFinished() override { return m_nPos >= m_daten.size(); }
    bool isValid() override { return m_bGueltig; }
    // Reads without looking at the end, so isFinished() has to be asked before each call; for an
    // empty string it is true from the start.
    char readChar() override { return m_daten[m_nPos++]; }
    void rewind() override
    {
        m_nPos = 0;
        ++m_nZurueck;
    }

    std::string m_daten;
    bool m_bGueltig;
    size_t m_nPos = 0;
    int m_nZurueck = 0;
};

class InputSourceTest : public MitToolkit {
protected:
    Ordner m_ordner;
};

} // namespace

TEST_F(InputSourceTest, GzipAndPlainFilesGiveTheSameEvents)
{
    std::string const klar = Testdatei("umlaute-utf8.xml");
    std::string const gepackt = m_ordner.Unter("umlaute.xml.gz");
    SchreibeGzip(gepackt, Dateiinhalt(klar));
    std::string const erwartet = SaxEreignisse(GZFileInputSource(klar));
    // Checked separately, because two equally wrong results would still match each other. The ö of
    // the UTF-8 file must arrive as the single byte 0xF6.
    EXPECT_NE(erwartet.find("<urn:verdil:test|Ort>\nK\xF6ln</Ort>"), std::string::npos) << erwartet;
    EXPECT_EQ(SaxEreignisse(GZFileInputSource(gepackt)), erwartet);
}

TEST_F(InputSourceTest, CurPosCountsTheUncompressedBytes)
{
    std::string const inhalt = Dateiinhalt(Testdatei("umlaute-latin1.xml"));
    std::string const gepackt = m_ordner.Unter("l.gz");
    SchreibeGzip(gepackt, inhalt);
    GZInputStream strom(gepackt);
    ASSERT_TRUE(strom.isOpen());
    std::vector<XMLByte> puffer(100);
    std::string gelesen;
    for (XMLSize_t n; (n = strom.readBytes(puffer.data(), puffer.size())) > 0;)
        gelesen.append(reinterpret_cast<char const*>(puffer.data()), n);
    EXPECT_EQ(gelesen, inhalt);
    EXPECT_EQ(strom.curPos(), XMLFilePos(inhalt.size()));
}

TEST_F(InputSourceTest, AFileOfExactlyOneBufferEndsWithTheNextRead)
{
    // With the file as long as the buffer, the first read is full and says nothing about the end.
    // The second read has to find it, and a third must still give 0.
    std::string const pfad = m_ordner.Schreibe("k.xml", std::string(1024, 'x'));
    GZInputStream strom(pfad);
    XMLByte puffer[1024];
    EXPECT_EQ(strom.readBytes(puffer, 1024), 1024u);
    EXPECT_EQ(strom.readBytes(puffer, 1024), 0u);
    EXPECT_EQ(strom.readBytes(puffer, 1024), 0u);
}

TEST_F(InputSourceTest, CutGzipDataIsAnErrorNotAnEarlyEnd)
{
    std::string inhalt = "<a>";
    // The remainders are scattered (0, 7919, 5831 and so on), so the text does not shrink to
    // almost nothing when packed and half the file is still a real piece of compressed data. The
    // largest product, 19999 * 7919, is about 158 million and fits an int.
    for (int i = 0; i < 20000; ++i)
        inhalt += "<b n='" + std::to_string(i * 7919 % 10007) + "'/>";
    inhalt += "</a>";
    std::string const ganz = m_ordner.Unter("ganz.gz");
    SchreibeGzip(ganz, inhalt);
    std::string const gepackt = Dateiinhalt(ganz);
    std::string const halb = m_ordner.Schreibe("halb.xml.gz", gepackt.substr(0, gepackt.size() / 2));
    // Only the trailer (CRC and length) missing: the data is complete, the file is not.
    std::string const ohneEnde = m_ordner.Schreibe("ohne-ende.xml.gz", gepackt.substr(0, gepackt.size() - 4));

    // One file breaks off inside the compressed data, the other after it. Taking the missing bytes
    // for a normal end would let the second document pass as whole, so both must give the same
    // error.
    for (std::string const& pfad : {halb, ohneEnde}) {
        try {
            SaxEreignisse(GZFileInputSource(pfad));
            ADD_FAILURE() << "no exception for " << pfad;
        } catch (ParsingError const& e) {
            EXPECT_NE(std::string(e.what()).find(pfad), std::string::npos) << e.what();
            EXPECT_STREQ(e.message(), "Fehler bei der Analyse einer XML-Datei.");
            // A host reads one German line with the file and why.
            EXPECT_EQ(Meldungszeile(e), "Fehler beim Entpacken der gzip-Datei " + pfad +
                                            ": die Datei endet vor dem Ende ihrer gepackten Daten (unexpected end "
                                            "of file)");
        }
    }
}

// The parser makes its first read inside its reader's constructor, which leaks
// what it took when an exception leaves it: a first read that fails gives no
// bytes, the next one throws, and a parse still ends with the gzip reason.
TEST_F(InputSourceTest, AFailedFirstReadIsThrownByTheNext)
{
    // The length 10 is passed because the header holds zero bytes, and a plain C string would end
    // at the first of them.
    std::string kaputt("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    // The first 0xff sets both block type bits of the deflate data, a value the format reserves,
    // so zlib fails before it has produced any output.
    kaputt += std::string(200, '\xff');
    std::string const pfad = m_ordner.Schreibe("kaputt.xml.gz", kaputt);
    {
        GZInputStream strom(pfad);
        XMLByte puffer[64];
        XMLSize_t gelesen = 1;
        EXPECT_NO_THROW(gelesen = strom.readBytes(puffer, sizeof puffer));
        EXPECT_EQ(gelesen, 0u);
        EXPECT_THROW(strom.readBytes(puffer, sizeof puffer), ParsingError);
    }
    try {
        SaxEreignisse(GZFileInputSource(pfad));
        ADD_FAILURE() << "no exception";
    } catch (ParsingError const& e) {
        EXPECT_NE(std::string(e.what()).find("invalid block type"), std::string::npos) << e.what();
        EXPECT_EQ(Meldungszeile(e), "Fehler beim Entpacken der gzip-Datei " + pfad +
                                        ": die gepackten Daten sind beschädigt (invalid block type)");
    }
}

TEST_F(InputSourceTest, AMissingFileGivesNoStream)
{
    GZFileInputSource relativ(u"gibt-es-nicht/nirgends.xml");
    std::string const id = transcodeFromXMLCh(relativ.getSystemId());
    EXPECT_EQ(id.front(), '/');
    // 26 is the length of the relative name given above. The directory in front of it depends on
    // where the test runs, so only its leading slash is checked.
    EXPECT_EQ(id.substr(id.size() - 26), "gibt-es-nicht/nirgends.xml");
    EXPECT_EQ(relativ.makeStream(), nullptr);
    EXPECT_THROW(SaxEreignisse(relativ), SAXParseException);
}

TEST_F(InputSourceTest, FileNamesAreTheKernelsBytes)
{
    // "ä" is one byte, 0xE4, as the kernel's texts hold it.
    std::string const pfad = m_ordner.Schreibe("Stra\xDF"
                                               "e-\xE4.xml",
                                               "<a>\xE4</a>");
    GZFileInputSource quelle(pfad);
    EXPECT_EQ(transcodeFromXMLCh(quelle.getSystemId()), pfad);
    std::unique_ptr<BinInputStream> strom(quelle.makeStream());
    ASSERT_NE(strom, nullptr);
}

TEST_F(InputSourceTest, AnApplicationSourceIsReadFromItsFirstByteForEveryParse)
{
    Speicherquelle quelle("<a x='1'>text</a>");
    std::string erster;
    {
        XercesXML::InputSource eingabe(&quelle);
        erster = SaxEreignisse(eingabe);
    }
    EXPECT_EQ(erster, "<|a x=1>\ntext</a>\n");
    // The first parse left quelle at its end, and its wrapper is gone. The new wrapper gets the
    // text only if the source is rewound before reading.
    XercesXML::InputSource zweite(&quelle);
    EXPECT_EQ(SaxEreignisse(zweite), erster);
    // One rewind for each of the two parses: even the first does not rely on the position the
    // caller left.
    EXPECT_EQ(quelle.m_nZurueck, 2);
}

TEST_F(InputSourceTest, EmptyAndInvalidApplicationSources)
{
    Speicherquelle leer("");
    XercesXML::InputSource eingabe(&leer);
    // An empty source is still a valid one and gets a stream that ends at once; nullptr is kept
    // for an invalid source or none.
    std::unique_ptr<BinInputStream> strom(eingabe.makeStream());
    ASSERT_NE(strom, nullptr);
    XMLByte puffer[16];
    EXPECT_EQ(strom->readBytes(puffer, sizeof puffer), 0u);
    EXPECT_EQ(strom->curPos(), 0u);

    Speicherquelle ungueltig("<a/>", false);
    EXPECT_EQ(XercesXML::InputSource(&ungueltig).makeStream(), nullptr);
    EXPECT_EQ(XercesXML::InputSource(nullptr).makeStream(), nullptr);
}

// A file that is no gzip file is read past zlib: it must still give the bytes
// and the end zlib gives for it, in pieces of any size (gzip files, read by
// zlib, have tests of their own above).
TEST_F(InputSourceTest, AFileThatIsNoGzipFileReadsAsZlibReadsIt)
{
    struct Fall {
        char const* name;
        std::string bytes;
    };
    std::string gross;
    for (int i = 0; gross.size() < 300000; ++i)
        gross += "<e n=\"" + std::to_string(i) + "\"/>\n";
    Fall const faelle[] = {
        {"leer", ""},
        {"ein Byte 0x1f", "\x1f"},
        {"0x1f ohne 0x8b", std::string("\x1f\x00<a/>", 6)},
        {"0x8b zuerst", "\x8b\x1f<a/>"},
        {"zwei Bytes", "<a"},
        {"klein", "<a>klar</a>"},
        {"gross", gross},
    };
    auto lies = [](auto&& naechste, std::string& bytes) {
        char puffer[7000];
        // The sizes run 1, 4, 13, 40, 121 and so on. The remainder keeps them between 1 and 6997,
        // within the 7000 bytes of puffer.
        for (unsigned stueck = 1;; stueck = stueck * 3 % 6997 + 1) {
            int const n = naechste(puffer, stueck);
            // Zero is the end and a negative count an error. Both stop the loop, so the error
            // state is compared separately afterwards.
            if (n <= 0)
                return;
            bytes.append(puffer, std::size_t(n));
        }
    };
    for (Fall const& fall : faelle) {
        std::string const pfad = m_ordner.Schreibe("f.xml", fall.bytes);
        std::string erwartet;
        gzFile z = gzopen(pfad.c_str(), "rb");
        ASSERT_NE(z, nullptr) << fall.name;
        lies([&](char* p, unsigned n) { return gzread(z, p, n); }, erwartet);
        int zFehler = Z_OK;
        // gzclose() frees z, so the error has to be fetched before it.
        gzerror(z, &zFehler);
        gzclose(z);
        EXPECT_EQ(erwartet, fall.bytes) << fall.name;
        for (bool const regulaer : {false, true}) {
            GZInputFileStream strom(pfad, regulaer);
            ASSERT_TRUE(strom.isOpen()) << fall.name;
            std::string bytes;
            lies([&](char* p, unsigned n) { return strom.read(p, n); }, bytes);
            EXPECT_EQ(bytes, erwartet) << fall.name << " regulaer=" << regulaer;
            EXPECT_EQ(strom.getError(), zFehler) << fall.name << " regulaer=" << regulaer;
            EXPECT_TRUE(strom.isClosed()) << fall.name;
        }
    }
}

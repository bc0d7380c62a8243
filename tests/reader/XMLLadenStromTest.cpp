// An input that is neither a file nor a text buffer (a web request, a channel's
// answer) is read by the parser as a stream through the connector, not copied
// whole into memory first.

#include "Eingabe.h"
#include "VerdilObjekt.h"
#include "reader/XMLEingabeKonverterPruefer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// The bytes of a string as a channel; remembers how far it was read.
class Stromeingabe : public Eingabe {
public:
    // The stream comes back without a holder; the caller puts it in a Halter, as StromLeser does
    // with m_Strom.
    static Stromeingabe* Erzeuge(std::string text)
    {
        auto* e = new Stromeingabe;
        e->m_strText = std::move(text);
        return e;
    }
    Text GibKlassenname() const override { return Text("Stromeingabe"); }
    void Oeffne() override { m_nPos = 0; }
    void Schliesse() override {}
    // Returns 0 at the end without moving on, so IstBeendet is what tells an end from a zero byte.
    // Bytes above 127 come out negative: 0xC3 gives -61.
    int LiesZeichen() override
    {
        if (m_nPos >= m_strText.size())
            return 0;
        // Counts bytes, not indexes: reading index 0 gives 1. The maximum survives a rewind by
        // Oeffne or ZumAnfang, so a second pass over the header does not lower it.
        m_nWeitester = std::max(m_nWeitester, m_nPos + 1);
        return static_cast<signed char>(m_strText[m_nPos++]);
    }
    unsigned int GibAnzahl() override { return static_cast<unsigned>(m_strText.size()); }
    unsigned int GibZeilen() override { return 0; }
    bool IstBeendet() override { return m_nPos >= m_strText.size(); }
    Text GibBeschreibung() override { return Text("strom"); }
    bool IstGueltig() override { return true; }
    void ZumAnfang() override { m_nPos = 0; }
    bool IstArchiv() const override { return false; }

    std::size_t GibWeitester() const { return m_nWeitester; }

private:
    std::string m_strText;
    std::size_t m_nPos = 0;
    std::size_t m_nWeitester = 0;
};

// Identifiers run from w0 to w(mitglieder - 1), so w2 is the last of three members.
std::string Wertedokument(int mitglieder)
{
    std::string text;
    for (int i = 0; i < mitglieder; ++i)
        text += "<gml:featureMember><Wertetest gml:id=\"w" + std::to_string(i) +
                "\"><Ganz100>5</Ganz100><Pflicht>p</Pflicht></Wertetest></gml:featureMember>\n";
    return VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>", text);
}

class XMLLadenStromTest : public VerdilTest::Leserfixture {
protected:
    XMLEingabeKonverter* StromLeser(std::string text)
    {
        m_Strom.reset(Stromeingabe::Erzeuge(std::move(text)));
        m_Leser.reset(XMLEingabeKonverter::Erzeuge(m_Strom.get()));
        m_Leser->ValidiereSchema(false);
        return m_Leser.get();
    }
    // The stream goes last. Left to the destructors, m_Strom as a member of the derived class
    // would go before the reader in the base class, which still reads from it.
    void TearDown() override
    {
        Leserfixture::TearDown();
        m_Strom.reset();
    }

    Halter<Stromeingabe> m_Strom;
};

} // namespace

TEST_F(XMLLadenStromTest, TheHeaderOfAStreamIsReadWithoutReadingTheWholeStream)
{
    // A member takes more than 110 bytes, so 20000 of them make over 2 MB. Half of that leaves the
    // parser ample room to read ahead in blocks and still shows a stream that was read whole.
    std::string const text = Wertedokument(20000);
    StromLeser(text);
    Halter<Version> version(m_Leser->GibVersion(false));
    ASSERT_NE(version.get(), nullptr);
    EXPECT_EQ(version->GibText(false).AlsString(), "2.019");
    // Above zero shows that the header really came through LiesZeichen.
    EXPECT_GT(m_Strom->GibWeitester(), 0u);
    EXPECT_LT(m_Strom->GibWeitester(), text.size() / 2);
    // The connector holds the input while the reader reads from it.
    EXPECT_GE(m_Strom->GibZustand() & VerdilObjekt::kZaehlerMaske, 1u);
}

TEST_F(XMLLadenStromTest, AStreamLoadsAllItsMembersInEitherParseMode)
{
    for (bool sax : {true, false}) {
        SCOPED_TRACE(sax ? "SAX" : "DOM");
        StromLeser(Wertedokument(3));
        P::Parsemethode(*m_Leser, sax);
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        EXPECT_EQ(bestand->GibAnzahl(), 3u);
        EXPECT_NE(bestand->Suche(Text("w2")), nullptr);
        EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
        m_Bestand.reset();
        // The count is taken only once the reader is gone. The hold of m_Strom itself does not
        // show in it, hence 0 and not 1.
        m_Leser.reset();
        // The connectors gave back their references on the input.
        EXPECT_EQ(m_Strom->GibZustand() & VerdilObjekt::kZaehlerMaske, 0u);
    }
}

TEST_F(XMLLadenStromTest, ABrokenStreamInTheDomModeGivesTheReason)
{
    std::string text = Wertedokument(3);
    // The cut takes the end of the document, so the root element stays open while the first
    // members are still complete.
    text.resize(text.size() - 40);
    StromLeser(text);
    P::Parsemethode(*m_Leser, false);
    Datenbestand* bestand = Lade();
    ASSERT_NE(bestand, nullptr);
    // Complete members before the cut do not count here: the DOM mode needs the whole document
    // parsed before it makes objects.
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    EXPECT_FALSE(m_Leser->GibLadefehler().AlsString().empty());
}

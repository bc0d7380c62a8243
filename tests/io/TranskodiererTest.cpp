// The default transcoder over iconv, the environment's use of it, and the hand-over
// of the text transcription while the setting IconvTranskodierer is on.
#include "IconvTranskodierer.h"
#include "Umgebung.h"
#include "support/Halter.h"
#include "support/Ordner.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Halter;

namespace {

// A transcoder of the host that marks what it converts.
class Probetranskodierer : public Transkodierer {
public:
    Text GibKlassenname() const override { return Text("Probetranskodierer"); }
    Text Transkodiere(Text const& text, eKodierung, eKodierung) const override
    {
        return Text("<") + text + ">";
    }
    bool IstUnterstuetzt(eKodierung) const override { return true; }
};

class Transkodierung : public ::testing::Test {
protected:
    std::string Wandle(std::string const& s, eKodierung quelle, eKodierung ziel)
    {
        return transkodierer->Transkodiere(Text(s), quelle, ziel).AlsString();
    }

    Halter<Transkodierer> transkodierer{IconvTranskodierer::Erzeuge()};
};

TEST_F(Transkodierung, ConvertsBetweenTheThreeEncodings)
{
    struct Fall {
        std::string text;
        eKodierung quelle, ziel;
        std::string erwartet;
    };
    std::string const strasseUtf8 = "\x53\x74\x72\x61\xC3\x9F\x65";
    for (Fall const& f : {
             Fall{"Straße", kod_windows1252, kod_utf8, strasseUtf8},
             Fall{strasseUtf8, kod_utf8, kod_windows1252, "Straße"},
             Fall{strasseUtf8, kod_utf8, kod_isolatin1, "Straße"},
             Fall{"\x80", kod_windows1252, kod_utf8, "\xE2\x82\xAC"},
             Fall{"\xE2\x82\xAC", kod_utf8, kod_windows1252, "\x80"},
             Fall{"\xA4", kod_isolatin1, kod_utf8, "\xC2\xA4"},
             // Nothing the target lacks a form for, nothing invalid: unchanged.
             Fall{"a\x80", kod_windows1252, kod_isolatin1, "a\x80"},
             Fall{"\xE2\x82\xAC", kod_utf8, kod_isolatin1, "\xE2\x82\xAC"},
             Fall{"\xC3", kod_utf8, kod_windows1252, "\xC3"},
             Fall{"x\x81", kod_windows1252, kod_utf8, "x\x81"},
             Fall{"\xE4", kod_windows1252, kod_windows1252, "\xE4"},
             Fall{"\xE4", static_cast<eKodierung>(7), kod_utf8, "\xE4"},
         }) {
        SCOPED_TRACE(testing::Message() << f.quelle << "->" << f.ziel << " " << f.text);
        EXPECT_EQ(Wandle(f.text, f.quelle, f.ziel), f.erwartet);
    }
    EXPECT_EQ(transkodierer->GibKlassenname().AlsString(), "IconvTranskodierer");
}

TEST_F(Transkodierung, LongTextsConvertLikeShortOnes)
{
    std::string lang;
    std::string langUtf8;
    while (lang.size() <= 300) {
        lang += "Straße ";
        langUtf8 += "Stra\xC3\x9F"
                    "e ";
    }
    EXPECT_EQ(Wandle(lang, kod_windows1252, kod_utf8), langUtf8);
    EXPECT_EQ(Wandle(langUtf8, kod_utf8, kod_windows1252), lang);
    std::string const nullen("a\0b", 3);
    EXPECT_EQ(transkodierer->Transkodiere(Text(nullen), kod_windows1252, kod_utf8).AlsString(), "a");
}

TEST_F(Transkodierung, SupportsTheThreeFileEncodingsOnly)
{
    for (int k = -1; k < 5; ++k)
        EXPECT_EQ(transkodierer->IstUnterstuetzt(static_cast<eKodierung>(k)), k >= 0 && k <= 2) << k;
}

TEST_F(Transkodierung, ClosedConvertersOpenAgainOnTheNextConversion)
{
    EXPECT_EQ(Wandle("\xE4", kod_windows1252, kod_utf8), "\xC3\xA4");
    IconvTranskodierer::SchliesseKonverter();
    IconvTranskodierer::SchliesseKonverter();
    EXPECT_EQ(Wandle("\xE4", kod_windows1252, kod_utf8), "\xC3\xA4");
}

TEST_F(Transkodierung, ConversionsFromSeveralThreadsShareTheConverters)
{
    std::vector<std::thread> faeden;
    std::atomic<int> fehler{0};
    for (int t = 0; t < 4; ++t)
        faeden.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                bool const hin = (i + t) % 2 == 0;
                std::string const ergebnis = hin ? Wandle("\xE4\xF6", kod_windows1252, kod_utf8)
                                                 : Wandle("\xC3\xA4\xC3\xB6", kod_utf8, kod_isolatin1);
                if (ergebnis != (hin ? "\xC3\xA4\xC3\xB6" : "\xE4\xF6"))
                    ++fehler;
            }
        });
    for (auto& f : faeden)
        f.join();
    EXPECT_EQ(fehler.load(), 0);
}

TEST_F(Transkodierung, TheEnvironmentUsesTheDefaultUnlessTheHostRegistersOne)
{
    Transkodierer* const standard = Umgebung::GibTranskodierer();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->GibKlassenname().AlsString(), "IconvTranskodierer");
    EXPECT_EQ(Umgebung::GibTranskodierer(), standard);
    EXPECT_EQ(Umgebung::Transkodiere(Text("\xFC"), kod_windows1252, kod_utf8).AlsString(), "\xC3\xBC");

    Halter<Probetranskodierer> eigener(new Probetranskodierer);
    Transkodierer* const vorher = Umgebung::Registriere(eigener.get());
    EXPECT_EQ(vorher, nullptr);
    EXPECT_EQ(Umgebung::GibTranskodierer(), eigener.get());
    EXPECT_EQ(Umgebung::Transkodiere(Text("x"), kod_windows1252, kod_utf8).AlsString(), "<x>");
    eigener.reset();
    EXPECT_EQ(Umgebung::GibTranskodierer(), standard);
}

TEST_F(Transkodierung, TranscriptionHandsOverWhileTheSettingIsOn)
{
    Mitschrift mitschrift;
    {
        Belegung<bool> an(Umgebung::m_bIconvTranskodierer, true);
        // The whole code page converts, without a report.
        EXPECT_EQ(Text("caf\xE9 \x84").transscript(false).AlsString(), "caf\xC3\xA9 \xE2\x80\x9E");
        EXPECT_EQ(Text("caf\xC3\xA9").transscript(true).AlsString(), "caf\xE9");
        // What iconv cannot convert stays as it was, also invalid UTF-8.
        EXPECT_EQ(Text("\x9F").transscript(true).AlsString(), "\x9F");
        EXPECT_TRUE(mitschrift->m_vZeilen.empty());

        Halter<Probetranskodierer> eigener(new Probetranskodierer);
        Umgebung::Registriere(eigener.get());
        EXPECT_EQ(Text("x").transscript(false).AlsString(), "<x>");
        Umgebung::Registriere(static_cast<Transkodierer*>(nullptr));
    }
    // Switched off, the table converts and reports what it cannot.
    EXPECT_EQ(Text("caf\xE9").transscript(false).AlsString(), "caf\xE9");
    EXPECT_FALSE(mitschrift->m_vZeilen.empty());
}

} // namespace

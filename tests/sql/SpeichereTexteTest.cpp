// Texts of the kernel's code page in a store: every character comes back as it
// was, the cell holds it as UTF-8, and a cell of another program's UTF-8 that
// the code page lacks a character of reads as before.

#include "base/Transkription.h"
#include "sql/SchreibProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SchreibTest;

namespace {

class SpeichereTexte : public SpeicherTest::SpeicherTestbasis {};

// Windows-1252: sharp s and umlauts, which the transcription's table holds,
// beside Latin-1 letters and the signs of 80 to 9F, which it lacks.
char const kGemischt[] = "Stra\xDF"
                         "e \xC4rger \xE9t\xE9 \xFF \x80 \x84\x85\x89\x8C\x9C";

} // namespace

TEST_F(SpeichereTexte, EveryCharacterOfTheCodePageComesBackAndIsStoredAsUtf8)
{
    Halter<Datenbestand> bestand(LadeXml(Dokumentpfad("netz-2019.xml")));
    ASSERT_TRUE(bestand);
    Fachobjekt* wert = nullptr;
    {
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet() && wert == nullptr; e->Weiter())
            if (e->GibObjekt<Fachobjekt*>()->GibObjektartname() == Text("Wertetest"))
                wert = e->GibObjekt<Fachobjekt*>();
    }
    ASSERT_NE(wert, nullptr);
    Halter<AnyType> text(AnyType::Erzeuge<Text>(Text(kGemischt)));
    wert->Setze(Text("Pflicht"), text.get());
    hoerer->meldungen.clear();
    Speichere(bestand.get(), Datei("texte.db"));
    EXPECT_FALSE(Gemeldet("Umwandlung")) << Meldungen();

    std::string utf8;
    HaengeUtf8An(utf8, kGemischt);
    auto const zeilen = SpeicherTest::Zeilen(Datei("texte.db"), "SELECT Pflicht FROM Wertetest");
    bool gefunden = false;
    for (auto const& z : zeilen)
        gefunden = gefunden || z[0] == utf8;
    EXPECT_TRUE(gefunden) << "the cell holds the text as UTF-8";

    Halter<Datenbestand> zurueck(LadeDatenbank(Datei("texte.db")));
    ASSERT_TRUE(zurueck);
    std::vector<std::string> texte;
    Halter<Datenbestand::FachobjektEnumerator> e(zurueck->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter())
        if (e->GibObjekt<Fachobjekt*>()->GibObjektartname() == Text("Wertetest"))
            texte.push_back(e->GibObjekt<Fachobjekt*>()->Gib(Text("Pflicht"))->GibText().AlsString());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "\"" + std::string(kGemischt) + "\""), texte.end())
        << testing::PrintToString(texte);
}

// The inverse of the code page's UTF-8 form, byte by byte; UTF-8 that is none,
// or holds a character the code page lacks, is refused.
TEST(Codeseite1252, EveryByteComesBackFromItsUtf8Form)
{
    std::string alle;
    for (int b = 1; b < 256; ++b)
        alle += static_cast<char>(b);
    std::string utf8;
    HaengeUtf8An(utf8, alle);
    std::string zurueck = "x";
    ASSERT_TRUE(HaengeCp1252An(zurueck, utf8));
    EXPECT_EQ(zurueck, "x" + alle);
    for (char const* fremd : {"\xCE\xA9", "\xC3", "a\x80"}) {
        std::string ziel = "y";
        EXPECT_FALSE(HaengeCp1252An(ziel, fremd)) << fremd;
        EXPECT_EQ(ziel, "y");
    }
}

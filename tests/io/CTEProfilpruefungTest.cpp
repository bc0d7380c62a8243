// The profile check of the CTE reader and writer with a real profile file: a
// profile that excludes a type refuses a file or dataset holding an object of
// that type when the check is on, and is passed over when it is off; a profile
// that admits the data goes into the written header and stays with a loaded
// dataset.

#include "Ausgabe.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "Profil.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Version.h"
#include "profile/ProfilIntern.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// The error text spells this number again as "0xa0490009" in the first test, so a changed code has
// to be changed there as well.
constexpr uint32_t kLesen = 0xA0490009;
constexpr uint32_t kSchreiben = 0xA0490008;
// Must equal the name attribute of the profil element in kProfildatei, otherwise the lookup finds
// nothing. In a file's header it stands behind the word "Profil ", which is how the writer test
// searches for it.
constexpr char kProfil[] = "Ohne Klassen 2.019";
constexpr char kUnzulaessig[] = "Datenbestand entspricht nicht dem zugeordneten Profil in den Daten.";

// Road classes are excluded; everything else stays allowed.
std::string const kProfildatei = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<profile xmlns=\"http://schema.example.org/profile/1.3\">\n"
                                 "  <profil name=\"Ohne Klassen 2.019\" modellversion=\"2.019\">\n"
                                 "    <paket name=\"Netzschema\">\n"
                                 "      <objektarten>\n"
                                 "        <objektart name=\"Strassenklasse\" weg=\"1\"/>\n"
                                 "      </objektarten>\n"
                                 "    </paket>\n"
                                 "    <paket name=\"Testschema\">\n"
                                 "      <objektarten>\n"
                                 "        <objektart name=\"Wertetest_Ziel\"/>\n"
                                 "      </objektarten>\n"
                                 "    </paket>\n"
                                 "  </profil>\n"
                                 "</profile>\n";

// Builds a complete file whose header names the given profile. The object of type WERTETEST_ZIEL
// is present in both variants and the road class only with mitKlasse, so a successful load holds
// two objects or one.
std::string Profildatei(char const* profil, bool mitKlasse)
{
    // The adjacent literals are joined before the first plus; the std::string around the name
    // makes that plus a string concatenation instead of an addition of two pointers.
    std::string text = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('T'),'1');\n"
                       "FILE_NAME('t.cte','2026-12-17T10:00:00',('Ute'),('Tevo'),'VERDIL 1','Verdil','');\n"
                       "FILE_SCHEMA(('VIAKAT 2.019','Profil " +
        std::string(profil) + "'));\nENDSEC;\nDATA;\n";
    if (mitKlasse)
        text += "#1 = STRASSENKLASSE('A','Bundesautobahn');\n";
    text += "#2 = WERTETEST_ZIEL('Ziel');\nENDSEC;\nEND-ISO-10303-21;\n";
    return text;
}

// The registry is shared by the tests of the process. Both containers are emptied under its own
// lock, so that a profile found by an earlier test cannot answer for the folder of the current
// one.
void LeereProfilcache()
{
    ProfilIntern::Register& r = ProfilIntern::Registry();
    Sync::RegionLock sperre(&r.sperre);
    r.dateien.clear();
    r.profildateien.clear();
}

class CTEProfilpruefung : public ::testing::Test {
protected:
    // Points the settings at the schema directory and at this test's own folder, puts the profile
    // file there and empties the cache last, so the first lookup has to start from the folder.
    void SetUp() override
    {
        Umgebung::SetzeEinstellung<Text>(es_XMLSchema, Text(Testhilfe::kSchemaVerzeichnis));
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text(ordner.Pfad()));
        ordner.Schreibe("ohne-klassen.xml", kProfildatei);
        LeereProfilcache();
    }
    void TearDown() override
    {
        // What was reported tells why a test failed.
        if (HasFailure())
            for (std::string const& zeile : meldungen->m_vZeilen)
                std::cerr << "  " << zeile << "\n";
        // The dataset may hold a profile that came from the registry's files, so it goes first;
        // then the cache is emptied, and the settings are put back at the end.
        m_Bestand.reset();
        LeereProfilcache();
        Testhilfe::Testinstallation::Zuruecksetzen();
    }

    // Loads the text with the check on or off; null when the load threw.
    Datenbestand* Lade(std::string const& text, bool pruefen)
    {
        // The three holders are released in reverse order: the reader before its input, the input
        // before the buffer it reads from.
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text(text)));
        Halter<Eingabe> eingabe(puffer->GibEingabe());
        Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
        leser->SetzeProfilerkennung(pruefen);
        // Dropped before the load, so a load that throws leaves null behind and not the previous
        // dataset. A pointer returned by an earlier call is dangling from here on.
        m_Bestand.reset();
        try {
            m_Bestand.reset(leser->Lade(nullptr, nullptr));
        } catch (FehlerLesen const& f) {
            m_nCode = f.GibCode();
        }
        // The caller only borrows the dataset; m_Bestand stays its owner until the next load or
        // the end of the test.
        return m_Bestand.get();
    }

    // Writes the dataset; the file's text, or empty when the write threw.
    std::string Schreibe(Datenbestand* bestand, bool pruefen)
    {
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
        Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->SetzeProfilerkennung(pruefen);
        try {
            schreiber->Entlade(bestand);
        } catch (FehlerSchreiben const& f) {
            m_nCode = f.GibCode();
            // What was written before the exception is dropped, so an empty string stands for a
            // refused write.
            return std::string();
        }
        return puffer->GibPuffer().AlsString();
    }

    Testhilfe::Ordner ordner;
    Testhilfe::Mitschrift meldungen;
    Halter<Datenbestand> m_Bestand;
    // Set only when a load or write throws and not cleared by a later success, so it tells
    // something only directly after a failed call.
    uint32_t m_nCode = 0;
};

} // namespace

TEST_F(CTEProfilpruefung, AFileWithAnExcludedTypeFailsTheCheckAndLoadsWithoutIt)
{
    EXPECT_EQ(Lade(Profildatei(kProfil, true), true), nullptr);
    EXPECT_EQ(m_nCode, kLesen);
    EXPECT_TRUE(meldungen->EnthaeltTeil(kUnzulaessig));
    EXPECT_TRUE(meldungen->EnthaeltTeil(std::string(kUnzulaessig) + " Code: 0xa0490009"));
    EXPECT_FALSE(meldungen->EnthaeltTeil("0x0x")) << "the code's text carries its prefix itself";

    // Without this the message of the first load would still be found by the last expectation of
    // the test.
    meldungen->m_vZeilen.clear();
    Datenbestand* bestand = Lade(Profildatei(kProfil, true), false);
    ASSERT_NE(bestand, nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 2u) << "without the check the profile decides nothing";
    EXPECT_EQ(bestand->GibProfil(), nullptr);
    EXPECT_FALSE(meldungen->EnthaeltTeil(kUnzulaessig));
}

TEST_F(CTEProfilpruefung, AnAdmittedFileKeepsTheNamedProfile)
{
    Datenbestand* bestand = Lade(Profildatei(kProfil, false), true);
    ASSERT_NE(bestand, nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
    ASSERT_NE(bestand->GibProfil(), nullptr);
    EXPECT_EQ(bestand->GibProfil()->GibName(), Text(kProfil));
    // The reader's profile is no caller's: it goes with the dataset.
    VerdilObjekt const* profil = bestand->GibProfil();
    // The raw pointer is kept only to ask whether its object still lives; it is not dereferenced
    // after the dataset has gone.
    m_Bestand.reset();
    EXPECT_FALSE(VerdilObjekt::IstLebend(profil));
}

TEST_F(CTEProfilpruefung, AProfileNoFileDefinesFailsOnlyWhenChecked)
{
    EXPECT_EQ(Lade(Profildatei("Gibt es nicht", false), true), nullptr);
    EXPECT_EQ(m_nCode, kLesen);
    EXPECT_TRUE(meldungen->EnthaeltTeil("Profil \"Gibt es nicht\" ist ungültig oder wurde nicht gefunden."));
    // The same text that was refused with the check on now loads, with its single object, because
    // the unknown name is not looked at.
    ASSERT_NE(Lade(Profildatei("Gibt es nicht", false), false), nullptr);
    EXPECT_EQ(m_Bestand->GibAnzahl(), 1u);
}

TEST_F(CTEProfilpruefung, TheWriterRefusesADatasetItsProfileExcludesAndNamesAnAdmittingOne)
{
    // Loaded without the check, since the checked load would refuse this very text and leave no
    // dataset to write.
    Datenbestand* bestand = Lade(Profildatei(kProfil, true), false);
    ASSERT_NE(bestand, nullptr);
    // The profile is created for the dataset's own version. Its holder lives to the end of the
    // test and so outlasts the dataset, which the second load below replaces.
    Halter<Profil> profil(Profil::Erzeuge(Text(kProfil), &bestand->GibVersion()));
    ASSERT_TRUE(profil->IstGueltig());
    bestand->SetzeProfil(profil.get());

    EXPECT_EQ(Schreibe(bestand, true), std::string());
    EXPECT_EQ(m_nCode, kSchreiben);
    EXPECT_TRUE(
        meldungen->EnthaeltTeil("Datenbestand entspricht nicht dem zugeordneten Profil und kann nicht entladen werden."));

    std::string const ungeprueft = Schreibe(bestand, false);
    EXPECT_NE(ungeprueft.find("STRASSENKLASSE("), std::string::npos);
    EXPECT_EQ(ungeprueft.find("'Profil "), std::string::npos) << "no profile named without the check";

    // Without the excluded object the profile admits the dataset and is named.
    Datenbestand* zulaessig = Lade(Profildatei(kProfil, false), true);
    ASSERT_NE(zulaessig, nullptr);
    // The reader has attached the profile during the checked load, so nothing has to be set by
    // hand before writing.
    std::string const geprueft = Schreibe(zulaessig, true);
    EXPECT_NE(geprueft.find("'Profil Ohne Klassen 2.019'"), std::string::npos) << geprueft;
}

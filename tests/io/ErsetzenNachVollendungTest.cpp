// A file written for a user takes its target's name only once it is complete:
// the file output writes beside the target when asked to, the XML and CTE
// writers and the XML generator ask for it, and a write that fails or is
// stopped leaves the earlier file as it was and no other file beside it. The
// file that replaces one keeps its mode; a link stays a link.

#include "Abbruchsignal.h"
#include "CTEAusgabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeGenerator.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

std::string Lies(std::string const& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
}

// The names in the folder, sorted.
std::vector<std::string> Namen(std::string const& ordner)
{
    std::vector<std::string> namen;
    for (auto const& eintrag : std::filesystem::directory_iterator(ordner))
        namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

unsigned Modus(std::string const& pfad)
{
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0u;
}

// Writes one whole line beside the target and puts it in the target's place.
void SchreibeGanz(std::string const& pfad, char const* zeile)
{
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
    ausgabe->ErsetzeErstVollstaendig(true);
    ausgabe->Oeffne();
    ausgabe->SchreibeZeile(Text(zeile));
    ausgabe->Vollende();
    ausgabe->Schliesse();
}

class Abbrechen : public Abbruchsignal {
public:
    bool Empfange() override { return true; }
};

class ErsetzenNachVollendung : public ::testing::Test {
protected:
    void SetUp() override
    {
        ziel = ordner.Schreibe("ziel.txt", "alt\n");
        ::chmod(ziel.c_str(), 0640);
    }
    Halter<Datenbestand> Beispiel()
    {
        Halter<DateiEingabe> eingabe(
            DateiEingabe::Erzeuge(Text(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml")));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        return Halter<Datenbestand>(leser->Lade(nullptr, nullptr));
    }

    Testhilfe::Ordner ordner;
    std::string ziel;
};

} // namespace

TEST_F(ErsetzenNachVollendung, TheFileTakesTheTargetsPlaceOnlyWhenCompleted)
{
    struct Fall {
        char const* name;
        bool vollenden;
        bool schliessen; // else the output goes unclosed
        char const* danach;
    } const faelle[] = {
        {"completed and closed", true, true, "neu\n"},
        {"closed without being completed", false, true, "alt\n"},
        {"gone without being closed", false, false, "alt\n"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        ordner.Schreibe("ziel.txt", "alt\n");
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
            ausgabe->ErsetzeErstVollstaendig(true);
            ausgabe->Oeffne();
            ausgabe->SchreibeZeile(Text("neu"));
            ausgabe->Leere();
            // While it is written, the target is as it was, and the new file lies beside it.
            EXPECT_EQ(Lies(ziel), "alt\n");
            EXPECT_EQ(Namen(ordner.Pfad()).size(), 2u);
            // Another output of the target is refused meanwhile.
            Halter<DateiAusgabe> zweite(DateiAusgabe::Erzeuge(Text(ziel)));
            EXPECT_THROW(zweite->Oeffne(), FehlerOeffnen);
            if (f.vollenden)
                ausgabe->Vollende();
            if (f.schliessen)
                ausgabe->Schliesse();
        }
        EXPECT_EQ(Lies(ziel), f.danach);
        EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});
        EXPECT_EQ(Modus(ziel), 0640u);
    }
    // Without the request, and on a device, the output writes in place.
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
        ausgabe->Oeffne();
        ausgabe->SchreibeZeile(Text("sofort"));
        ausgabe->Leere();
        EXPECT_EQ(Lies(ziel), "sofort\n");
    }
    Halter<DateiAusgabe> geraet(DateiAusgabe::Erzeuge(Text("/dev/null")));
    geraet->ErsetzeErstVollstaendig(true);
    EXPECT_NO_THROW(geraet->Oeffne());
    geraet->SchreibeZeile(Text("x"));
    geraet->Vollende();
    EXPECT_NO_THROW(geraet->Schliesse());
}

TEST_F(ErsetzenNachVollendung, ANewFileGetsTheUmasksModeAndALinkStays)
{
    mode_t const vorher = ::umask(027);
    std::string const neu = ordner.Unter("neu.txt");
    SchreibeGanz(neu, "neu");
    ::umask(vorher);
    EXPECT_EQ(Modus(neu), 0640u);
    EXPECT_EQ(Lies(neu), "neu\n");

    std::string const verweis = ordner.Unter("verweis.txt");
    std::filesystem::create_symlink(ziel, verweis);
    SchreibeGanz(verweis, "ueber den Verweis");
    EXPECT_TRUE(std::filesystem::is_symlink(verweis));
    EXPECT_EQ(Lies(ziel), "ueber den Verweis\n");
    EXPECT_EQ(Modus(ziel), 0640u);
    EXPECT_EQ(Namen(ordner.Pfad()), (std::vector<std::string>{"neu.txt", "verweis.txt", "ziel.txt"}));
}

// The writers' documents: a stopped write leaves the earlier file, a whole one
// replaces it; the generator's document takes the name when it is closed.
TEST_F(ErsetzenNachVollendung, TheWritersReplaceTheEarlierFileOnlyWithAWholeDocument)
{
    Halter<Datenbestand> bestand = Beispiel();
    ASSERT_NE(bestand, nullptr);
    for (bool cte : {false, true}) {
        SCOPED_TRACE(cte ? "CTE" : "XML");
        auto schreibe = [&]() {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
            if (cte) {
                Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->Entlade(bestand.get());
            } else {
                Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->Entlade(bestand.get());
            }
        };
        ordner.Schreibe("ziel.txt", "alt\n");
        Halter<Abbrechen> signal(new Abbrechen);
        Abbruchsignal* vorher = Umgebung::Registriere(signal.get());
        EXPECT_ANY_THROW(schreibe());
        Umgebung::Registriere(vorher);
        EXPECT_EQ(Lies(ziel), "alt\n");
        EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});

        schreibe();
        std::string const inhalt = Lies(ziel);
        EXPECT_NE(inhalt.find("Hash-Summe"), std::string::npos);
        EXPECT_EQ(Modus(ziel), 0640u);
        EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});
    }

    ordner.Schreibe("ziel.txt", "alt\n");
    Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(ziel)));
    Halter<XMLAusgabeGenerator> generator(XMLAusgabeGenerator::Erzeuge(ausgabe.get()));
    generator->Oeffne(&bestand->GibVersion());
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        generator->Entlade(e->GibObjekt<Fachobjekt*>(), false);
    e->Vernichte();
    EXPECT_EQ(Lies(ziel), "alt\n");
    generator->Schliesse();
    EXPECT_NE(Lies(ziel).find("Hash-Summe"), std::string::npos);
    EXPECT_EQ(Namen(ordner.Pfad()), std::vector<std::string>{"ziel.txt"});
}

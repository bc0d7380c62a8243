// The statistics report the SQL readers write after a load: its columns, its
// counts, the extended form, and the types of the geometry model, which a
// report of a UML-modelled dataset counts apart.

#include "Datenbestand.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "SQLEingabeKonverter.h"
#include "sql/SpeicherProbe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/Stummleser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// An SQL reader that loads nothing: what the report needs of one.
class Berichtsleser : public Stummleser<SQLEingabeKonverter> {
public:
    static Berichtsleser* Erzeuge() { return new Berichtsleser; }
    Text GibKlassenname() const override { return Text("Berichtsleser"); }

    void Berichte(Datenbestand* bestand) { SchreibeStatistik(bestand); }
    // The reader's own version, as a header would set it.
    void SetzeVersion(int haupt, int unter) { SetVersion(haupt, unter, 0); }

private:
    Berichtsleser() = default;
};

// Sets the environment's switch of extended converter statistics for a scope.
struct Erweitert {
    Erweitert() : vorher(Umgebung::m_bExtendedStats) { Umgebung::m_bExtendedStats = true; }
    ~Erweitert() { Umgebung::m_bExtendedStats = vorher; }
    bool vorher;
};

class LeseStatistik : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        leser.reset(Berichtsleser::Erzeuge());
    }
    std::vector<std::string> Bericht(Datenbestand* bestand)
    {
        hoerer->meldungen.clear();
        leser->Berichte(bestand);
        std::vector<std::string> zeilen;
        for (auto const& m : hoerer->meldungen) {
            EXPECT_EQ(m.typ, mt_info);
            zeilen.push_back(m.text);
        }
        return zeilen;
    }
    static std::vector<std::string> Zusammenfassung(std::vector<std::string> const& zeilen)
    {
        // From the version line to the zeros.
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].rfind("Datenmodellversion:", 0) == 0)
                return std::vector<std::string>(zeilen.begin() + static_cast<long>(i),
                                                zeilen.begin() + static_cast<long>(i) + 3);
        return {};
    }
    static void Neu(Datenbestand* bestand, char const* art, int anzahl = 1)
    {
        Objektart const* typ = Objektart::Gib(Text(art), &bestand->GibVersion());
        for (int i = 0; i < anzahl; ++i)
            bestand->FuegeHinzu(typ);
    }

    Halter<Berichtsleser> leser;
};

} // namespace

TEST_F(LeseStatistik, ANullDatasetGivesNoReportAndAnEmptyOneOnlyZeros)
{
    EXPECT_TRUE(Bericht(nullptr).empty());
    Halter<Version> version(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> leer(Datenbestand::Erzeuge(version.get()));
    std::vector<std::string> const erwartet = {
        "",
        std::string(90, '-'),
        "Es gab insgesamt 0 verschiedene Objektarten in der Importquelle.",
        "Objektart                                         Diagnose         H\xe4ufigkeit",
        "Datenmodellversion:           VIAKAT-2.019",
        "Erzeugte Objekte:             0",
        "Bekannte Objektarten:         0",
        "Unbekannte Objektarten:       0",
        "Ignorierte Objektarten:       0",
        "Nicht definierte Objektarten: 0",
        "Zu jeder nicht erzeugten Objektart gibt es nur eine einmalige Meldung w\xe4hrend des Imports.",
        std::string(90, '-'),
        "",
    };
    EXPECT_EQ(Bericht(leer.get()), erwartet);
}

TEST_F(LeseStatistik, TheExtendedReportMarksKeyTablesAndConceptualTypes)
{
    Halter<Version> version(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    Neu(bestand.get(), "Wertetest", 12);
    Neu(bestand.get(), "Strassenklasse");
    Neu(bestand.get(), "Konzept", 2);
    Erweitert erweitert;
    std::vector<std::string> const zeilen = Bericht(bestand.get());
    for (char const* zeile : {"Konzept                                           erzeugt D                 2",
                              "Strassenklasse                                    erzeugt S                 1",
                              "Wertetest                                         erzeugt                  12"})
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), zeile), zeilen.end()) << zeile;
    EXPECT_EQ(Zusammenfassung(zeilen), (std::vector<std::string>{
                                           "Datenmodellversion:           VIAKAT-2.019",
                                           "Erzeugte Objekte:             15 dazu 0 Geometrieobjekte",
                                           "Bekannte Objektarten:         3 dazu 0 Geometrie-Objektarten",
                                       }));
}

TEST_F(LeseStatistik, GeometryModelTypesOfAUmlDatasetAreCountedApart)
{
    // The sample catalogue's geometry-model types are abstract; here one of
    // them can have objects.
    auto katalog = Testhilfe::Katalogdatenbank::AusBeispiel(
        "UPDATE Objektart SET IstInst = 1 WHERE Name = 'Punktobjekt_Modell';");
    Testhilfe::Katalogwechsel wechsel(katalog.Pfad());
    Halter<Version> version(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    Neu(bestand.get(), "Wertetest", 2);
    Neu(bestand.get(), "Punktobjekt_Modell", 3);

    // A reader without a UML version of its own counts every type and object;
    // the geometry type's line is left out, its type subtracted.
    std::vector<std::string> zeilen = Bericht(bestand.get());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                        "Es gab insgesamt 2 verschiedene Objektarten in der Importquelle."),
              zeilen.end());
    EXPECT_TRUE(std::none_of(zeilen.begin(), zeilen.end(),
                             [](std::string const& z) { return z.rfind("Punktobjekt_Modell", 0) == 0; }));
    EXPECT_EQ(Zusammenfassung(zeilen), (std::vector<std::string>{
                                           "Datenmodellversion:           VIAKAT-2.019",
                                           "Erzeugte Objekte:             5",
                                           "Bekannte Objektarten:         1",
                                       }));

    // With a UML version of its own it subtracts the geometry objects too, and
    // the extended report shows them.
    leser->SetzeVersion(2, 19);
    Erweitert erweitert;
    zeilen = Bericht(bestand.get());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                        "Es gab insgesamt 1 verschiedene Objektarten in der Importquelle."),
              zeilen.end());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                        "Punktobjekt_Modell                                erzeugt G                 3"),
              zeilen.end());
    EXPECT_EQ(Zusammenfassung(zeilen), (std::vector<std::string>{
                                           "Datenmodellversion:           VIAKAT-2.019",
                                           "Erzeugte Objekte:             2 dazu 3 Geometrieobjekte",
                                           "Bekannte Objektarten:         1 dazu 1 Geometrie-Objektarten",
                                       }));
}

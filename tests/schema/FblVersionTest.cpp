// Code-list versions: the text form read and written, the versions from
// numbers, the validity test with its hints, and equality.

#include "AufzaehlungenDienste.h"
#include "Ausnahmen.h"
#include "FblVersion.h"
#include "Objekthalter.h"
#include "support/FachbedeutungProbe.h"
#include "support/Ordner.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Verdil {
namespace {

using VerdilTest::Txt;

using FblHalter = std::unique_ptr<FblVersion, Vernichter>;

// A code-list directory with the Bayern 2.1 and the motorway 2.1 files only.
class FblVersionTest : public ::testing::Test {
protected:
    FblVersionTest()
    {
        m_ordner.Schreibe("fb-Bayern-21.csv", "version;Fachbedeutungen Bayern 2.1\n");
        m_ordner.Schreibe("fb-Autobahn-21.csv", "version;Fachbedeutungen Autobahn 2.1\n");
    }

    Testhilfe::Ordner m_ordner;
    Testhilfe::FbVerzeichnis m_verzeichnis{m_ordner.Pfad()};
};

struct Lesefall {
    char const* eingabe;
    int haupt;
    int unter;
    char const* land;       // as stored
    char const* text;       // GibText
    char const* bundesland; // GibBundesland
    eFbVersion art;
};

TEST_F(FblVersionTest, TextForm_ReadsBuiltInAndFileBasedVersions)
{
    Lesefall const faelle[] = {
        {"Fachbedeutungen 1.6", 1, 6, "", "Fachbedeutungen 1.6", "alle", fbv_16},
        {"FACHBEDEUTUNGEN 1.3", 1, 3, "", "Fachbedeutungen 1.3", "alle", fbv_13},
        {"fachbedeutungen 1.45", 1, 4, "", "Fachbedeutungen 1.4", "alle", fbv_14},
        {"Fachbedeutungen Bayern 2.1", 2, 1, "Bayern", "Fachbedeutungen Bayern 2.1", "Bayern", fbv_2},
        // The state is stored as the state table writes it.
        {"fachbedeutungen bayern 2.1", 2, 1, "Bayern", "Fachbedeutungen Bayern 2.1", "Bayern", fbv_2},
        // Only the first decimal counts.
        {"Fachbedeutungen Bayern 2.15", 2, 1, "Bayern", "Fachbedeutungen Bayern 2.1", "Bayern", fbv_2},
        // The motorway list reads back as written, like the states.
        {"Fachbedeutungen Autobahn 2.1", 2, 1, "Autobahn", "Fachbedeutungen Autobahn 2.1", "Autobahn", fbv_2},
    };
    for (Lesefall const& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        FblHalter v(FblVersion::Erzeuge(Text(f.eingabe)));
        EXPECT_EQ(v->GibHauptversion(), f.haupt);
        EXPECT_EQ(v->GibUnterversion(), f.unter);
        EXPECT_EQ(Txt(FblVersionZugriff::GibEingabe(*v)), f.eingabe);
        EXPECT_EQ(Txt(v->GibText()), f.text);
        EXPECT_EQ(Txt(v->GibBundesland()), f.bundesland);
        EXPECT_EQ(v->GibFbVersion(), f.art);
        EXPECT_TRUE(v->IstGueltig());
        EXPECT_EQ(Txt(v->GibStatus()), "");
        FblHalter wieder(FblVersion::Erzeuge(v->GibText()));
        EXPECT_TRUE(*wieder == *v);
    }
}

struct Fehlerfall {
    char const* eingabe;
    char const* meldung;
};

TEST_F(FblVersionTest, TextForm_RefusesWhatGivesNoValidVersion)
{
    Fehlerfall const faelle[] = {
        {"Fachbedeutungen 2.1",
         "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen 2.1\", Hinweis: Bundesland "
         "falsch, "
         "Eingabe: Fachbedeutungen 2.1"},
        {"Fachbedeutungen Bayern 21",
         "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen Bayern 21\", Hinweis: "
         "Versionsnummer "
         "falsch, Eingabe: Fachbedeutungen Bayern 21"},
        {"Fachbedeutungen 1.7",
         "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen 1.7\", Hinweis: Versionsnummer "
         "falsch, "
         "Eingabe: Fachbedeutungen 1.7"},
        {"Fachbedeutungen Sachsen 2.1",
         "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen Sachsen 2.1\", Hinweis: "
         "Dateiressource \"fb-Sachsen-21.csv\" existiert nicht"},
        // Numbers no version can hold are refused before any conversion.
        {"Fachbedeutungen Bayern inf",
         "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen Bayern inf\", Hinweis: "
         "Versionsnummer falsch, Eingabe: Fachbedeutungen Bayern inf"},
        {"Fachbedeutungen Bayern nan",
         "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen Bayern nan\", Hinweis: "
         "Versionsnummer falsch, Eingabe: Fachbedeutungen Bayern nan"},
        {"Fachbedeutungen Bayern 1e400",
         "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen Bayern 1e400\", Hinweis: "
         "Versionsnummer falsch, Eingabe: Fachbedeutungen Bayern 1e400"},
        {"Fachbedeutungen Bayern -2.1",
         "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen Bayern -2.1\", Hinweis: "
         "Versionsnummer falsch, Eingabe: Fachbedeutungen Bayern -2.1"},
        // Without the prefix the text is no version at all.
        {"Fachbedeutung 1.6", "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutung 1.6\""},
        {"", "Ungültige Angabe für Fachbedeutungslistenversion: \"\""},
    };
    for (Fehlerfall const& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        try {
            FblHalter v(FblVersion::Erzeuge(Text(f.eingabe)));
            ADD_FAILURE() << "no exception";
        } catch (VersionUngueltig const& e) {
            EXPECT_EQ(Txt(e.GibMeldungstext()), f.meldung);
            EXPECT_EQ(e.GibCode(), at_VersionFalsch);
            EXPECT_EQ(e.GibObjekt(), nullptr);
        }
    }
}

TEST_F(FblVersionTest, TextForm_FindsTheFileOnlyInTheCodeListDirectory)
{
    Testhilfe::Ordner leer;
    Testhilfe::FbVerzeichnis woanders(leer.Pfad());
    try {
        FblHalter v(FblVersion::Erzeuge(Text("Fachbedeutungen Bayern 2.1")));
        ADD_FAILURE() << "no exception";
    } catch (VersionUngueltig const& e) {
        EXPECT_EQ(Txt(e.GibMeldungstext()),
                  "Ungültige Angabe für Fachbedeutungslistenversion: \"Fachbedeutungen Bayern "
                  "2.1\", Hinweis: Dateiressource \"fb-Bayern-21.csv\" existiert nicht");
    }
}

TEST_F(FblVersionTest, Lies_WarnsOnlyWhenAskedAndThrowsEitherWay)
{
    for (bool warnungen : {false, true}) {
        SCOPED_TRACE(warnungen);
        Testhilfe::Mitschrift mitschrift;
        FblHalter v(FblVersionZugriff::ErzeugeLeer());
        EXPECT_THROW(FblVersionZugriff::Lies(*v, Text("Fachbedeutungen 1.7"), warnungen), VersionUngueltig);
        if (!warnungen) {
            EXPECT_TRUE(mitschrift->m_vZeilen.empty());
            continue;
        }
        ASSERT_EQ(mitschrift->m_vZeilen.size(), 2u);
        EXPECT_EQ(mitschrift->m_vZeilen[0],
                  "warnung: Die Fachbedeutungsliste \"Fachbedeutungen 1.7\" ist ungültig "
                  "angegeben. Das Bundesland konnte nicht bestimmt werden.");
        EXPECT_EQ(mitschrift->m_vZeilen[1],
                  "warnung: Die Fachbedeutungsliste \"Fachbedeutungen 1.7\" ist ungültig "
                  "angegeben. Die Versionsnummer konnte nicht bestimmt werden. Es wird die "
                  "Version 1.6 benutzt.");
        // The failed reading stays visible in the version.
        EXPECT_EQ(FblVersionZugriff::GibStatus(*v), 2);
        EXPECT_FALSE(v->IstGueltig());
        EXPECT_EQ(Txt(v->GibStatus()), "Versionsnummer falsch, Eingabe: Fachbedeutungen 1.7");
    }
}

TEST_F(FblVersionTest, Lies_LeavesTheVersionAloneForATextWithoutPrefix)
{
    FblHalter v(FblVersion::Erzeuge(2, 1, Text("Bayern")));
    EXPECT_EQ(FblVersionZugriff::Lies(*v, Text("VIAKAT-2.019"), true), -2);
    EXPECT_EQ(Txt(v->GibText()), "Fachbedeutungen Bayern 2.1");
    EXPECT_EQ(Txt(FblVersionZugriff::GibEingabe(*v)), "");
    EXPECT_TRUE(v->IstGueltig());
    EXPECT_EQ(Txt(v->GibStatus()), "transient");
}

TEST_F(FblVersionTest, Lies_KeepsTheStateOfTheConverterForBuiltInVersions)
{
    // A converter resets its version to 1.6 for all states before each header.
    FblHalter v(FblVersionZugriff::ErzeugeLeer());
    FblVersionZugriff::SetzeBundesland(*v, Text("alle"));
    EXPECT_EQ(FblVersionZugriff::Lies(*v, Text("Fachbedeutungen 1.4"), true), 0);
    EXPECT_EQ(Txt(v->GibText()), "Fachbedeutungen 1.4");
    EXPECT_EQ(Txt(v->GibBundesland()), "alle");
    EXPECT_TRUE(v->IstGueltig());
}

struct Zahlenfall {
    int haupt;
    int unter;
    char const* land;
    bool gueltig;
    char const* hinweis;
};

TEST_F(FblVersionTest, Numbers_AreCheckedOnlyByTheValidityTest)
{
    Zahlenfall const faelle[] = {
        {1, 0, "", true, ""},
        {1, 6, "", true, ""},
        {1, 0, "alle", false, "Unterversion 0 ist ungültig"},
        {1, 6, "alle", true, ""},
        {2, 1, "Bayern", true, ""},
        {2, 1, "Autobahn", true, ""},
        {2, 1, "Sachsen", false, "Dateiressource \"fb-Sachsen-21.csv\" existiert nicht"},
        {2, 1, "", false, "kein Bundesland angegeben"},
        {2, 1, "alle", false, "kein Bundesland angegeben"},
        {2, 1, "ohne", false, "kein Bundesland angegeben"},
        {2, 1, "bayern", false, "kein Bundesland angegeben"},
        // A state that is no state never becomes part of a path.
        {2, 1, "../Bayern", false, "kein Bundesland angegeben"},
    };
    for (Zahlenfall const& f : faelle) {
        SCOPED_TRACE(std::to_string(f.haupt) + "." + std::to_string(f.unter) + " " + f.land);
        FblHalter v(FblVersion::Erzeuge(f.haupt, f.unter, Text(f.land)));
        EXPECT_EQ(Txt(v->GibBundesland()), *f.land ? f.land : "alle");
        EXPECT_EQ(v->IstGueltig(), f.gueltig);
        EXPECT_EQ(Txt(v->GibStatus()), f.hinweis);
    }
}

TEST_F(FblVersionTest, Numbers_OutOfRangeAreRefused)
{
    int const faelle[][2] = {{6, 0}, {0, 5}, {2, 10}, {2, -1}};
    for (auto const& f : faelle) {
        SCOPED_TRACE(std::to_string(f[0]) + "." + std::to_string(f[1]));
        try {
            FblHalter v(FblVersion::Erzeuge(f[0], f[1], Text("Bayern")));
            ADD_FAILURE() << "no exception";
        } catch (VersionUngueltig const& e) {
            EXPECT_EQ(Txt(e.GibMeldungstext()), "Ungültige Versionsnummerangaben bei FblVersion");
            EXPECT_EQ(e.GibCode(), at_VersionFalsch);
        }
    }
}

TEST_F(FblVersionTest, Kind_IsNoneOutsideTheKnownVersions)
{
    struct {
        int haupt, unter;
        eFbVersion art;
    } const faelle[] = {{1, 2, fbv_ohne}, {1, 7, fbv_ohne}, {1, 3, fbv_13}, {1, 6, fbv_16},
                        {2, 0, fbv_2},    {3, 9, fbv_3},    {4, 5, fbv_4},  {5, 9, fbv_5}};
    for (auto const& f : faelle) {
        FblHalter v(FblVersion::Erzeuge(f.haupt, f.unter, Text("Bayern")));
        EXPECT_EQ(v->GibFbVersion(), f.art) << f.haupt << "." << f.unter;
    }
}

TEST_F(FblVersionTest, Equality_ComparesNumbersAndStateOnly)
{
    FblHalter gelesen(FblVersion::Erzeuge(Text("fachbedeutungen bayern 2.1")));
    FblHalter gebaut(FblVersion::Erzeuge(2, 1, Text("Bayern")));
    FblHalter anderesLand(FblVersion::Erzeuge(2, 1, Text("Autobahn")));
    FblHalter andereNummer(FblVersion::Erzeuge(2, 2, Text("Bayern")));
    EXPECT_TRUE(*gelesen == *gebaut);
    EXPECT_TRUE(gelesen->IstGleich(gebaut.get()));
    EXPECT_FALSE(*gelesen == *anderesLand);
    EXPECT_FALSE(*gelesen == *andereNummer);
    EXPECT_FALSE(gelesen->IstGleich(nullptr));
}

TEST_F(FblVersionTest, Kopiere_CarriesInputAndStatus)
{
    FblHalter v(FblVersionZugriff::ErzeugeLeer());
    EXPECT_THROW(FblVersionZugriff::Lies(*v, Text("Fachbedeutungen Bayern 21"), false), VersionUngueltig);
    FblHalter kopie(v->Kopiere());
    EXPECT_NE(kopie.get(), v.get());
    EXPECT_NE(kopie->GibIdentifizierer(), v->GibIdentifizierer());
    EXPECT_TRUE(*kopie == *v);
    EXPECT_EQ(Txt(kopie->GibStatus()), "Versionsnummer falsch, Eingabe: Fachbedeutungen Bayern 21");
    EXPECT_EQ(Txt(kopie->GibKlassenname()), "FblVersion");
}

} // namespace
} // namespace Verdil

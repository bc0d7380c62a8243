#include "AufzaehlungenDienste.h"
#include "Fachmodell.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;

// The local schema directory with its separator, as the model builds locations.
std::string Schemaverzeichnis()
{
    std::string d = Umgebung::GibXMLSchemaVerzeichnis().AlsString();
    if (d.empty() || d.back() != '/')
        d += '/';
    return d;
}

struct Ortsfall {
    int haupt, unter, entwicklung;
    char const* namensraum;
    char const* lokal; // below the local schema directory
    char const* oeffentlich;
};

class FachmodellOrtTest : public ::testing::TestWithParam<Ortsfall> {};

} // namespace

TEST_P(FachmodellOrtTest, GibEigenschaft_BuildsNamespaceAndSchemaLocationsOfTheVersion)
{
    Ortsfall const& f = GetParam();
    VersionHalter v(Version::Erzeuge(f.haupt, f.unter, f.entwicklung));
    Fachmodell const* modell = v->GibFachdatenmodell();
    EXPECT_EQ(modell->GibEigenschaft(me_xmlnamespace, v.get()).AlsString(), f.namensraum);
    EXPECT_EQ(modell->GibEigenschaft(me_xmllocalschemalocation, v.get()).AlsString(),
              Schemaverzeichnis() + f.lokal);
    EXPECT_EQ(modell->GibEigenschaft(me_xmlpublicschemalocation, v.get()).AlsString(), f.oeffentlich);
}

INSTANTIATE_TEST_SUITE_P(
    Beispielkatalog, FachmodellOrtTest,
    ::testing::Values(Ortsfall{2, 19, 0, "http://schema.example.org/2.019", "2019/viakat.xsd",
                               "http://www.example.org/schema/2019/viakat.xsd"},
                      Ortsfall{2, 19, 1, "http://schema.example.org/2.019.1", "20191/viakat.xsd",
                               "http://www.example.org/schema/20191/viakat.xsd"},
                      Ortsfall{2, 16, 0, "http://schema.example.org/2016/viakat", "2016/viakat.xsd",
                               "http://www.example.org/schema/2016/viakat.xsd"},
                      Ortsfall{1, 7, 0, "http://schema.example.org/1007/viakat", "1007/viakat.xsd",
                               "http://www.example.org/schema/1007/viakat.xsd"},
                      Ortsfall{1, 8, 0, "http://schema.example.org/1008/viakat", "10081/viakat.xsd",
                               "http://www.example.org/schema/10081/viakat.xsd"},
                      Ortsfall{1, 9, 0, "http://schema.example.org/1009/viakat", "10094/viakat.xsd",
                               "http://www.example.org/schema/10094/viakat.xsd"},
                      Ortsfall{1, 10, 1, "http://schema.example.org/1010/viakat", "10101/viakat.xsd",
                               "http://www.example.org/schema/10101/viakat.xsd"},
                      // Another model: its prefix closes the namespace and names the directory.
                      Ortsfall{2, 5, 0, "http://bsp.example.net/2005/bsp", "bsp/2005/bsp.xsd",
                               "http://bsp.example.net/schema/2005/bsp.xsd"}));

TEST(FachmodellTest, GibEigenschaft_GivesTheModelTextsAndRefusesUnknownKinds)
{
    VersionHalter v(Version::Erzeuge(2, 19, 0));
    Fachmodell const* modell = v->GibFachdatenmodell();
    EXPECT_EQ(modell->GibName().AlsString(), "VIAKAT");
    EXPECT_EQ(modell->GibEigenschaft(me_xmlnamespaceprefix, nullptr).AlsString(), "viakat");
    EXPECT_EQ(modell->GibEigenschaft(me_xmluri, nullptr).AlsString(), "http://schema.example.org");
    EXPECT_EQ(modell->GibEigenschaft(me_xmlmetadataelementname, nullptr).AlsString(), "VIAKATMetaDaten");
    EXPECT_EQ(modell->GibEigenschaft(static_cast<eModelleigenschaft>(9), v.get()).AlsString(), "<unbekannt>");
}

TEST(FachmodellTest, GibEigenschaft_CutsATrailingPrefixOffTheUriOfTheNewForm)
{
    auto db =
        Katalogdatenbank::AusBeispiel("UPDATE Modellart SET XmlUri = 'http://schema.example.org/viakat' "
                                      "WHERE Nummer = 1;");
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v(Version::Erzeuge(2, 19, 0));
    Fachmodell const* modell = v->GibFachdatenmodell();
    EXPECT_EQ(modell->GibEigenschaft(me_xmlnamespace, v.get()).AlsString(),
              "http://schema.example.org/viakat/2.019");
    EXPECT_EQ(modell->GibEigenschaft(me_xmlpublicschemalocation, v.get()).AlsString(),
              "http://www.example.org/schema/2019/viakat.xsd");
}

TEST(FachmodellTest, Formatiere_OfAVersionOutsideTheTableWorksOnItsQuestionMarks)
{
    VersionHalter unbekannt(Version::Erzeuge(2, 99, 0));
    Fachmodell const* modell = Fachmodell::Gib(Text("VIAKAT"));
    EXPECT_EQ(SchemaPruefer::Formatiere(modell, unbekannt.get(), false).AlsString(), "?.???");
    EXPECT_EQ(SchemaPruefer::Formatiere(modell, unbekannt.get(), true).AlsString(), "????");
    EXPECT_EQ(SchemaPruefer::Formatiere(modell, nullptr, true).AlsString(), "");
}

TEST(FachmodellTest, HatFachbedeutung_OnlyForTheStandardsNameInAnyCase)
{
    EXPECT_TRUE(Fachmodell::Gib(Text("VIAKAT"))->HatFachbedeutung());
    EXPECT_TRUE(Fachmodell::Gib(Text("Viakat"))->HatFachbedeutung());
    EXPECT_FALSE(Fachmodell::Gib(Text("BEISPIEL"))->HatFachbedeutung());
}

TEST(FachmodellTest, Gib_ByNameGivesOneModelThatKeepsItsName)
{
    Fachmodell* a = Fachmodell::Gib(Text("Eigenes_Modell"));
    EXPECT_EQ(Fachmodell::Gib(Text("Eigenes_Modell")), a);
    EXPECT_EQ(SchemaPruefer::Nummer(a), -1);
    ErwarteAusnahme<AbbruchFehler>([&] { SchemaPruefer::SetzeName(a, Text("Anders")); }, 0xA0490001u,
                                   "Name für Fachdatenmodell darf nicht verändert werden.");
    EXPECT_EQ(a->GibName().AlsString(), "Eigenes_Modell");
    // Protected: the registry owns it.
    a->Vernichte();
    EXPECT_EQ(Fachmodell::Gib(Text("Eigenes_Modell")), a);
}

TEST(FachmodellTest, LadeModellarten_RefusesAModelNumberTwiceInOneColumn)
{
    for (char const* zeilen :
         {"INSERT INTO Modellart VALUES (0, 'A', NULL, NULL, NULL), (1, 'B', NULL, NULL, NULL), "
          "(1, 'C', NULL, NULL, NULL);",
          // The second row 1 has no name, but repeats the namespace prefix.
          "INSERT INTO Modellart VALUES (0, 'A', 'a', NULL, NULL), (1, 'B', 'b', NULL, NULL), "
          "(1, NULL, 'c', NULL, NULL);"}) {
        auto db = Katalogdatenbank::AusTabellen(zeilen);
        Katalogwechsel wechsel(db.Pfad());
        ErwarteAusnahme<AbbruchFehler>([] { Version::GibAnzahl(nullptr); }, 0xA0490001u,
                                       "Modellnummer ist mehrfach angegeben.");
    }
}

TEST(FachmodellTest, LadeModellarten_AModelWithoutNameMakesNoModel)
{
    auto db = Katalogdatenbank::AusTabellen("INSERT INTO Modellart VALUES (0, 'VIAKAT', 'viakat', 'u', 'm'), "
                                            "(5, NULL, 'x', 'v', 'n');"
                                            "INSERT INTO Version VALUES (1, 2, 19, 0, 5, NULL);");
    Katalogwechsel wechsel(db.Pfad());
    ErwarteAusnahme<AbbruchFehler>([] { Version::GibAnzahl(nullptr); }, 0xA0490001u,
                                   "Modellart 5 wurde nicht gefunden.");
}

// What the environment takes from the schema catalogue: the texts of the schema
// database's own record, the rule sets' version texts, the refusal to change
// the resource directory once the catalogue is read, and the clean-up.

#include "AufzaehlungenUmgebung.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Umgebung.h"
#include "Version.h"
#include "schema/Regelsatzdienste.h"
#include "schema/SchemaDBAdapter.h"
#include "support/Ausnahmeprobe.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;

TEST(UmgebungSchemaTest, TheSchemaDatabaseTextsComeFromItsRecord)
{
    EXPECT_EQ(Umgebung::GibSchemaDBVersion().AlsString(), "2.20 Beispielkatalog");
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_SchemaDBVersion).AlsString(), "2.20 Beispielkatalog");
    EXPECT_EQ(Umgebung::GibModell().AlsString(), "VIAKAT");
    EXPECT_EQ(Umgebung::GibXmlNs().AlsString(), "viakat");
    EXPECT_EQ(Umgebung::GibXmlUri().AlsString(), "http://schema.example.org");
    EXPECT_EQ(Umgebung::GibMetadatenKnoten().AlsString(), "VIAKATMetaDaten");
    ErwarteAusnahme<FehlerSchreiben>(
        [] { Umgebung::SetzeEinstellung<Text>(es_SchemaDBVersion, Text("3.0")); }, 0xA0490008u,
        "Die Konfigurationseigenschaft SchemaDBVersion kann nicht zur "
        "Laufzeit geändert werden");
}

TEST(UmgebungSchemaTest, GibExpressVersion_NamesEachRuleSetVersionOnce)
{
    // The rule sets live above the catalogue; until they register, the text is
    // the kernel's error, never a crash. The rule sets the program registered
    // come back at the end: the tests after this one read with them.
    Regelsatzdienste const* const angeschlossen = GibRegelsatzdienste().Setze(nullptr);
    ErwarteAusnahme<AbbruchFehler>([] { Umgebung::GibExpressVersion(); }, 0xA0490001u,
                                   "Nicht angeschlossen: GibVersionKennungsregelnFlurstueck");

    struct Fall {
        char const* flurstueck;
        char const* netz;
        char const* dienststelle;
        char const* ergebnis;
    };
    static Fall aktuell{};
    static constexpr Regelsatzdienste kTabelle{[] { return aktuell.flurstueck; }, [] { return aktuell.netz; },
                                               [] { return aktuell.dienststelle; },
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr};
    GibRegelsatzdienste().Setze(&kTabelle);
    char const* gleich = "2011-01-13, VIAKAT 1.000-1.015";
    for (Fall const& f :
         {Fall{gleich, gleich, gleich, gleich}, Fall{"A", "B", "C", "A, B, C"}, Fall{"A", "A", "B", "A, B"},
          Fall{"A", "B", "A", "A, B"}, Fall{"A", "B", "B", "A, B"}}) {
        aktuell = f;
        EXPECT_EQ(Umgebung::GibExpressVersion().AlsString(), f.ergebnis);
    }
    GibRegelsatzdienste().Setze(angeschlossen);
}

TEST(UmgebungSchemaTest, TheResourceDirectoryStaysOnceTheCatalogueIsRead)
{
    Version::GibAnzahl(nullptr);
    ASSERT_TRUE(SchemaDBAdapter::IstSchemaGelesen());
    Text const vorher = Umgebung::GibEinstellung<Text>(es_Ressourcen);
    Ordner anderes;
    ErwarteAusnahme<AbbruchFehler>(
        [&] { Umgebung::SetzeRessourcenVerzeichnis(Text(anderes.Pfad().c_str())); }, 0xA0499001u,
        "Umsetzung des Ressourcenverzeichnis ist nicht erlaubt wenn das Datenschema "
        "bereits gelesen wurde.");
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Ressourcen).AlsString(), vorher.AlsString());

    // Before the catalogue is read the directory may change.
    SchemaPruefer::VerwirfKatalog();
    Umgebung::SetzeRessourcenVerzeichnis(Text(anderes.Pfad().c_str()));
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Ressourcen).AlsString(), anderes.Pfad());
    Testinstallation::Zuruecksetzen();
}

TEST(UmgebungSchemaTest, TheCleanUpDiscardsTheCatalogueAndItIsReadAnew)
{
    Umgebung::Starte();
    Objekthalter<Version> v(Version::Erzeuge(2, 19, 0));
    EXPECT_TRUE(SchemaPruefer::Lies("Strasse", v.get())->IstKonfiguriert());
    v.reset();
    ASSERT_TRUE(SchemaDBAdapter::IstSchemaGelesen());
    Umgebung::Beende();
    EXPECT_FALSE(SchemaDBAdapter::IstSchemaGelesen());

    v.reset(Version::Erzeuge(2, 19, 0));
    EXPECT_EQ(v->GibText(true).AlsString(), "VIAKAT-2.019");
    EXPECT_TRUE(SchemaPruefer::Lies("Strasse", v.get())->IstKonfiguriert());
}

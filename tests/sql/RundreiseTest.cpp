// Round trips through the database: every sample document of the catalogue,
// loaded from its XML or CTE file, stored by the writer, read back by the
// reader and compared with the loaded dataset (values, relations in both
// directions, list order, key tables, geometry to the stored precision); the
// dataset read back, written as XML, loads again to the same dataset. The
// EXPRESS- and the UML-modelled versions, into a new database and into one of
// the older layout, which the write brings into the current one.

#include "CTEEingabeKonverter.h"
#include "sql/SchreibProbe.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

using namespace SchreibTest;

namespace {

class RundreiseTest : public SpeicherTest::SpeicherTestbasis {
protected:
    // The dataset of a sample document, by its file's kind.
    static Datenbestand* Lade(std::string const& name)
    {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cte") == 0) {
            Halter<DateiEingabe> eingabe(
                DateiEingabe::Erzeuge(Text((std::string(Testhilfe::kCTEDaten) + "/" + name).c_str())));
            Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
            return leser->Lade(nullptr, nullptr);
        }
        return LadeXml(Dokumentpfad(name));
    }
    // Stores and reads back; the messages of the store stay in Meldungen.
    void PruefeRundreise(std::string const& name, std::string const& db)
    {
        SCOPED_TRACE(name);
        Halter<Datenbestand> bestand(Lade(name));
        ASSERT_NE(bestand.get(), nullptr);
        std::vector<std::string> const geladen = Abzug(bestand.get());
        ASSERT_FALSE(geladen.empty());
        hoerer->meldungen.clear();
        Speichere(bestand.get(), db);
        EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
        // The host's dataset is not changed by the write.
        EXPECT_EQ(Abzug(bestand.get()), geladen);

        Halter<Datenbestand> zurueck(LadeDatenbank(db));
        ASSERT_NE(zurueck.get(), nullptr);
        std::vector<std::string> const gelesen = Abzug(zurueck.get());
        EXPECT_EQ(gelesen, geladen) << Unterschiede(geladen, gelesen);
        EXPECT_EQ(zurueck->GibVersion().GibText(true).AlsString(),
                  bestand->GibVersion().GibText(true).AlsString());

        Halter<Datenbestand> wieder(UeberXml(zurueck.get(), Datei("zurueck.xml")));
        ASSERT_NE(wieder.get(), nullptr);
        std::vector<std::string> const wiedergelesen = Abzug(wieder.get());
        EXPECT_EQ(wiedergelesen, gelesen) << Unterschiede(gelesen, wiedergelesen);
    }
    std::string Meldungen() const
    {
        std::string text;
        for (auto const& m : hoerer->meldungen)
            if (m.typ <= mt_warnung)
                text += "\n" + m.text;
        return text;
    }
};

// The sample documents of the catalogue that are datasets, EXPRESS- (1.x) and
// UML-modelled (2.x), XML and CTE.
char const* const kDokumente[] = {"test.xml",           "min-1007.xml",      "netz-1009.xml", "netz-1015.xml",
                                  "einseitig-1015.xml", "netz-2016.xml",     "multi.xml",     "netz-2019.xml",
                                  "wfs-2019.xml",       "beispiel-1015.cte", "xtra-1010.cte"};

// The standard output of a command line (its standard error dropped).
std::string Befehlsausgabe(std::string const& befehl)
{
    std::string text;
    FILE* rohr = popen((befehl + " 2>/dev/null").c_str(), "r");
    if (rohr == nullptr)
        return text;
    char puffer[4096];
    for (std::size_t n; (n = fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        text.append(puffer, n);
    pclose(rohr);
    return text;
}

std::string Klein(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// What ogrinfo says of the layers of a database: per layer (lower case) its
// geometry columns (lower case) with the EPSG code of each.
std::map<std::string, std::map<std::string, std::string>> OgrSchichten(std::string const& db)
{
    std::map<std::string, std::map<std::string, std::string>> schichten;
    std::istringstream zeilen(Befehlsausgabe("ogrinfo -ro -so -al -wkt_format WKT1 '" + db + "'"));
    std::string zeile, schicht;
    std::vector<std::string> spalten, codes;
    auto const schliesse = [&] {
        for (std::size_t i = 0; i < spalten.size(); ++i)
            schichten[schicht][spalten[i]] = i < codes.size() ? codes[i] : "";
        spalten.clear();
        codes.clear();
    };
    while (std::getline(zeilen, zeile)) {
        if (zeile.rfind("Layer name: ", 0) == 0) {
            schliesse();
            schicht = Klein(zeile.substr(12));
        } else if (zeile.rfind("Geometry Column", 0) == 0 && zeile.find(" = ") != std::string::npos) {
            spalten.push_back(Klein(zeile.substr(zeile.find(" = ") + 3)));
        } else if (zeile.rfind("    AUTHORITY[\"EPSG\",\"", 0) == 0) {
            // The authority of a whole reference system, one per geometry column.
            std::string const rest = zeile.substr(22);
            codes.push_back(rest.substr(0, rest.find('"')));
        }
    }
    schliesse();
    return schichten;
}

} // namespace

// SQLite's own shell and GDAL open what the writer made: the database is
// sound, and ogrinfo lists every object-type table with geometry with each of
// its geometry columns and its reference system.
TEST_F(RundreiseTest, SqliteAndOgrinfoOpenEveryStoredSampleDocument)
{
    ASSERT_FALSE(Befehlsausgabe("ogrinfo --version").empty())
        << "ogrinfo is missing (scripts/setup installs gdal-bin)";
    ASSERT_FALSE(Befehlsausgabe("sqlite3 -version").empty())
        << "sqlite3 is missing (scripts/setup installs it)";
    std::size_t geometriespalten = 0;
    for (char const* name : kDokumente) {
        SCOPED_TRACE(name);
        Halter<Datenbestand> bestand(Lade(name));
        ASSERT_NE(bestand.get(), nullptr);
        std::string const db = Datei(std::string(name) + ".db");
        Speichere(bestand.get(), db);
        EXPECT_EQ(Befehlsausgabe("sqlite3 -readonly '" + db +
                                 "' 'PRAGMA integrity_check; PRAGMA foreign_key_check;'"),
                  "ok\n");
        std::string const tabellen = Befehlsausgabe(
            "sqlite3 -readonly '" + db + "' \"SELECT count(*) FROM sqlite_master WHERE type='table'\"");
        EXPECT_GT(std::atoi(tabellen.c_str()), 5) << tabellen;
        auto const schichten = OgrSchichten(db);
        std::map<std::string, std::map<std::string, std::string>> registriert;
        for (auto const& z : SpeicherTest::Zeilen(db,
                                                  "SELECT f_table_name, f_geometry_column, srid FROM "
                                                  "geometry_columns"))
            registriert[Klein(z[0])][Klein(z[1])] = z[2];
        geometriespalten += registriert.size();
        EXPECT_EQ(schichten, registriert);
    }
    EXPECT_GT(geometriespalten, 10u);
}

TEST_F(RundreiseTest, EverySampleDocumentComesBackFromANewDatabase)
{
    for (char const* name : kDokumente)
        PruefeRundreise(name, Datei(std::string(name) + ".db"));
}

// Key-table entries no object refers to: the dataset's own entry comes back
// from its row with its key and long text; an entry of the catalogue, whose row
// the writer stores for every dataset, comes back only where a row names it.
TEST_F(RundreiseTest, AKeyTableEntryOfTheDatasetsOwnComesBackThoughNoObjectRefersToIt)
{
    std::string dokument = SpeicherTest::Dateiinhalt(Dokumentpfad("netz-1009.xml"));
    auto ersetze = [&](std::string const& alt, std::string const& neu) {
        std::size_t const stelle = dokument.find(alt);
        ASSERT_NE(stelle, std::string::npos) << alt;
        dokument.replace(stelle, alt.size(), neu);
    };
    ersetze("<Strassenklasse xlink:href=\"#Strassenklasse.A\"/>", "");
    ersetze("</viakatKeyValue>", "</viakatKeyValue>\n<viakatKeyValue><Strassenklasse id=\"Strassenklasse.Q\">"
                                 "<Kennung>Q</Kennung><Langtext>Querweg</Langtext></Strassenklasse>"
                                 "</viakatKeyValue>");
    std::string const xml = Datei("eintraege.xml");
    {
        std::ofstream aus(xml, std::ios::binary);
        aus << dokument;
    }
    Halter<Datenbestand> bestand(LadeXml(xml));
    ASSERT_NE(bestand.get(), nullptr);
    ASSERT_EQ(bestand->GibAnzahlObjekte(Text("Strassenklasse")), 2u);
    std::string const db = Datei("eintraege.db");
    Speichere(bestand.get(), db);
    Halter<Datenbestand> zurueck(LadeDatenbank(db));
    ASSERT_NE(zurueck.get(), nullptr);
    std::vector<std::string> eintraege;
    for (std::string const& zeile : Abzug(zurueck.get()))
        if (zeile.rfind("Strassenklasse{", 0) == 0)
            eintraege.push_back(zeile);
    ASSERT_EQ(eintraege.size(), 1u) << ::testing::PrintToString(Abzug(zurueck.get()));
    EXPECT_NE(eintraege[0].find("Querweg"), std::string::npos) << eintraege[0];
    EXPECT_EQ(zurueck->GibAnzahl() + 1, bestand->GibAnzahl());
}

// A database of the older layout, in which the tables carry the version
// suffix, is brought into the current layout by the write: its tables of the
// version go, and the dataset comes back as it was stored.
TEST_F(RundreiseTest, ADatabaseOfTheOlderLayoutTakesTheDatasetInTheCurrentOne)
{
    for (char const* name : {"netz-2019.xml", "netz-1015.xml"}) {
        SCOPED_TRACE(name);
        Halter<Datenbestand> bestand(Lade(name));
        ASSERT_NE(bestand.get(), nullptr);
        std::string const version = bestand->GibVersion().GibText(true).AlsString();
        std::string const db = Datei(std::string("alt-") + name + ".db");
        {
            VerdilTest::Speicherdatenbank::Aufbau aufbau;
            aufbau.version = version;
            aufbau.altesFormat = true;
            VerdilTest::Speicherdatenbank alt(db, aufbau);
            alt.Tabelle("Strassenklasse", "Kennung text, Langtext text", true);
            alt.Schluesselzeile("Strassenklasse", "A", "alt");
        }
        {
            Schreibverbindung verbindung(SpeicherTest::OeffneDatei(db));
            Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(verbindung.v));
            schreiber->Entlade(bestand.get());
        }
        EXPECT_TRUE(SpeicherTest::Zeilen(db,
                                         "SELECT name FROM sqlite_master WHERE name LIKE '%_2019' OR name "
                                         "LIKE '%_1015'")
                        .empty());
        EXPECT_EQ(SpeicherTest::Zeilen(db, "SELECT VALUE FROM metadaten WHERE KEY='altesformat'"),
                  (std::vector<std::vector<std::string>>{{"nein"}}));
        Halter<Datenbestand> zurueck(LadeDatenbank(db));
        ASSERT_NE(zurueck.get(), nullptr);
        std::vector<std::string> const geladen = Abzug(bestand.get()), gelesen = Abzug(zurueck.get());
        EXPECT_EQ(gelesen, geladen) << Unterschiede(geladen, gelesen);
    }
}

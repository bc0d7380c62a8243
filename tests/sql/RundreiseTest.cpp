// Round trips through the database: every sample document of the catalogue,
// loaded from its XML or CTE file, stored by the writer, read back by the
// reader and compared with the loaded dataset (values, relations in both
// directions, list order, key tables, geometry to the stored precision); the
// dataset read back, written as XML, loads again to the same dataset. The
// EXPRESS- and the UML-modelled versions, into a new database and into one of
// the older layout, which the write brings into the current one.

#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "XMLAusgabeKonverter.h"
#include "sql/SchreibProbe.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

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
    // The dataset written as XML and loaded again.
    Datenbestand* UeberXml(Datenbestand* bestand)
    {
        std::string const pfad = Datei("zurueck.xml");
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad.c_str())));
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand);
        }
        return LadeXml(pfad);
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
        EXPECT_EQ(zurueck->GibVersion().GibText(true).AlsString(), bestand->GibVersion().GibText(true).AlsString());

        Halter<Datenbestand> wieder(UeberXml(zurueck.get()));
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
char const* const kDokumente[] = {"test.xml",        "min-1007.xml",     "netz-1009.xml",   "netz-1015.xml",
                                  "einseitig-1015.xml", "netz-2016.xml",  "multi.xml",       "netz-2019.xml",
                                  "wfs-2019.xml",    "beispiel-1015.cte", "xtra-1010.cte"};

} // namespace

TEST_F(RundreiseTest, EverySampleDocumentComesBackFromANewDatabase)
{
    for (char const* name : kDokumente)
        PruefeRundreise(name, Datei(std::string(name) + ".db"));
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
        Halter<SpatialiteVerbindung> verbindung(SpeicherTest::OeffneDatei(db));
        {
            Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(verbindung.get()));
            schreiber->Entlade(bestand.get());
        }
        verbindung->Trenne();
        verbindung->SchliesseEndgueltig();
        EXPECT_TRUE(SpeicherTest::Zeilen(db, "SELECT name FROM sqlite_master WHERE name LIKE '%_2019' OR name "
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

// The rows the writer makes of domain objects: every element type and
// aggregation of a value as the database holds it and as it reads back, the
// relation rows of lists in their order, key-table references, the direct
// position of a point's coordinate, 64-bit object numbers, and the profile's
// say over what is stored.

#include "AnyType.h"
#include "Datum.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Profil.h"
#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "sql/SchreibProbe.h"
#include "support/DatumZugriff.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

using namespace SchreibTest;
using SpeicherTest::Zeilen;

namespace {

using Zeilentabelle = std::vector<std::vector<std::string>>;

class ObjektzeilenTest : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
    }
    Fachobjekt* Neu(char const* art) { return bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get())); }
    template <class T>
    static void Setze(Fachobjekt* o, char const* name, T const& wert)
    {
        Halter<AnyType> w(AnyType::Erzeuge<T>(wert));
        o->Setze(Text(name), w.get());
    }
    template <class T>
    static void SetzeListe(Fachobjekt* o, char const* name, std::vector<T> const& werte, bool liste = true)
    {
        Halter<AnyType> w(AnyType::Erzeuge<T>(werte.front(), liste));
        for (std::size_t i = 1; i < werte.size(); ++i)
            w->FuegeHinzu<T>(werte[i]);
        o->Setze(Text(name), w.get());
    }
    static void Verweise(Fachobjekt* o, char const* name, std::vector<Fachobjekt*> const& ziele, bool liste)
    {
        Halter<AnyType> w(AnyType::Erzeuge<Fachobjekt*>(ziele.front(), liste));
        for (std::size_t i = 1; i < ziele.size(); ++i)
            w->FuegeHinzu<Fachobjekt*>(ziele[i]);
        o->Setze(Text(name), w.get());
    }
    std::string Speichere()
    {
        std::string const db = Datei("zeilen.db");
        SchreibTest::Speichere(bestand.get(), db);
        return db;
    }
    // What the database reads back equals what was stored, but for the values
    // named (their text in the dump begins with one of the texts).
    void PruefeZurueck(std::string const& db, std::vector<std::string> const& ohne = {})
    {
        Halter<Datenbestand> zurueck(LadeDatenbank(db));
        ASSERT_NE(zurueck.get(), nullptr);
        auto const auslassen = [&](std::vector<std::string> zeilen) {
            for (std::string& zeile : zeilen)
                for (std::string const& name : ohne)
                    for (std::size_t p = zeile.find(name); p != std::string::npos; p = zeile.find(name))
                        zeile.erase(p, zeile.find(';', p) + 1 - p);
            return zeilen;
        };
        std::vector<std::string> const geschrieben = auslassen(Abzug(bestand.get())),
                                       gelesen = auslassen(Abzug(zurueck.get()));
        EXPECT_EQ(gelesen, geschrieben) << Unterschiede(geschrieben, gelesen);
    }

    Halter<Version> version;
    Halter<Datenbestand> bestand;
};

} // namespace

// Each element type and aggregation of the test type, as the column holds it:
// numbers and truth values bound as numbers, texts as they are, sets and
// lists as array texts, dates at their unit's precision, geometry in the
// storage reference system.
TEST_F(ObjektzeilenTest, EveryElementTypeIsStoredAndReadBack)
{
    Fachobjekt* w = Neu("Wertetest");
    Setze<int>(w, "Ganz", 5);
    Setze<double>(w, "Reell", 2.5);
    Setze<float>(w, "Einfach", 1.25f);
    Setze<unsigned long long>(w, "Lang", 9223372036854775813ull);
    Setze<bool>(w, "Wahr", true);
    Setze<Datum>(w, "Tag", Datum::Gib(2019, 3, 7, 13, 45, 10, 0));
    Datum uhrzeit;
    uhrzeit.Stunde(13);
    uhrzeit.Minute(45);
    uhrzeit.Sekunde(10);
    Setze<Datum>(w, "Zeit", uhrzeit);
    SetzeListe<int>(w, "Menge", {3, 1}, false);
    SetzeListe<double>(w, "Liste", {1.5, 0.1, 1e-9, 3500000.123456789});
    SetzeListe<int>(w, "Kard", {4, 3, 4});
    Setze<Text>(w, "Pflicht",
                Text("O'Neil, \"a\" & S\xfc"
                     "d"));
    Setze<Text>(w, "Text_fix", Text(""));
    Setze<Koordinate>(w, "Lage",
                      Koordinate::Gib(3500000.5, 5400000.25, 101.5f, krs_ETRS89_UTM32, krs_undefiniert));
    // The value owns the geometry it is made of.
    Setze<Geometrie*>(
        w, "Form",
        Geometrie::Erzeuge(geo_punkt, krs_ETRS89_UTM32, krs_undefiniert, Text("POINT (3500001 5400002 3)")));
    std::string const db = Speichere();
    EXPECT_FALSE(Gemeldet("fehlgeschlagen"));

    Zeilentabelle const zeile =
        Abfrage(db,
                "SELECT Ganz, Reell, Einfach, Lang, Wahr, Tag, Zeit, Menge, Liste, Kard, "
                "Pflicht, Text_fix, Ganz_inkl, AsText(the_geom), AsText(Form), "
                "typeof(Ganz), typeof(Lang) FROM Wertetest");
    ASSERT_EQ(zeile.size(), 1u);
    std::vector<std::string> const erwartet = {"5",
                                               "2.5",
                                               "1.25",
                                               "-9223372036854775803",
                                               "1",
                                               "2019-03-07T00:00:00",
                                               "0001-01-01T13:45:10",
                                               "{1,3}",
                                               "{1.5,0.1,1e-09,3500000.123456789}",
                                               "{4,3,4}",
                                               "O'Neil, \"a\" & S\xfc"
                                               "d",
                                               "",
                                               "NULL",
                                               "POINT Z(3500000.5 5400000.25 101.5)",
                                               "MULTIPOINT Z(3500001 5400002 3)",
                                               "integer",
                                               "integer"};
    EXPECT_EQ(zeile[0], erwartet);
    // The text reaches SQLite as UTF-8.
    std::string const hex = Zeilen(db, "SELECT hex(Pflicht) FROM Wertetest")[0][0];
    EXPECT_EQ(hex.substr(hex.size() - 8), "53C3BC64");
    // The reader takes the coordinate back from the_geom, and says that it
    // reads no geometry of a property without a geometry unit; the rest comes
    // back.
    PruefeZurueck(db, {"Form="});
    EXPECT_TRUE(Gemeldet("sonstige, nicht implementierte Geomtrie: MULTIPOINT("));
}

// What the column of coordinates does not hold is said with the object and the
// property: a number that is not finite (the column stays empty, the object and
// the other objects are stored) and the height system; the coordinate reads
// back without it.
TEST_F(ObjektzeilenTest, WhatTheColumnOfCoordinatesDoesNotHoldIsReported)
{
    Fachobjekt* unendlich = Neu("Wertetest");
    unendlich->SetzeObjektId(Text("unendlich"));
    Setze<Text>(unendlich, "Pflicht", Text("u"));
    Setze<Koordinate>(unendlich, "Lage",
                      Koordinate::Gib(std::numeric_limits<double>::infinity(), 5400000.25,
                                      Koordinate::kOhneHoehe, krs_ETRS89_UTM32, krs_undefiniert));
    Fachobjekt* hoehe = Neu("Wertetest");
    hoehe->SetzeObjektId(Text("hoehe"));
    Setze<Text>(hoehe, "Pflicht", Text("h"));
    Setze<Koordinate>(hoehe, "Lage",
                      Koordinate::Gib(3500000.5, 5400000.25, 101.5f, krs_ETRS89_UTM32, krs_DHHN2016_NH));
    std::string const db = Speichere();
    EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
    EXPECT_TRUE(
        Gemeldet("Die Koordinate der Eigenschaft Lage der Objektart Wertetest im Objekt unendlich ist nicht "
                 "endlich und wird nicht gespeichert, die Spalte bleibt leer."))
        << Meldungen();
    EXPECT_TRUE(
        Gemeldet("Das H\xF6hensystem Normalh\xF6he im System des DHHN 2016 der Geometrie der Eigenschaft "
                 "Lage der Objektart Wertetest im Objekt hoehe wird nicht gespeichert"))
        << Meldungen();
    EXPECT_EQ(Abfrage(db, "SELECT Pflicht, AsText(the_geom) FROM Wertetest ORDER BY Pflicht"),
              (Zeilentabelle{{"h", "POINT Z(3500000.5 5400000.25 101.5)"}, {"u", "NULL"}}));
    Halter<Datenbestand> zurueck(LadeDatenbank(db));
    ASSERT_NE(zurueck.get(), nullptr);
    Halter<Datenbestand::FachobjektEnumerator> e(zurueck->GibEnumerator(nullptr));
    int gelesen = 0;
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        AnyType const* lage = o->Gib(Text("Lage"));
        if (o->Gib(Text("Pflicht"))->Gib<Text>() == Text("u")) {
            EXPECT_TRUE(lage->IstUnbelegt());
            continue;
        }
        ++gelesen;
        ASSERT_EQ(lage->GibTyp(), typ_koordinate);
        EXPECT_EQ(lage->Gib<Koordinate>(),
                  Koordinate::Gib(3500000.5, 5400000.25, 101.5f, krs_ETRS89_UTM32, krs_undefiniert));
    }
    EXPECT_EQ(gelesen, 1);
}

// Sets and lists of truth values, texts, dates and long numbers are stored as
// array texts (truth values as 1 and 0, texts quoted with their quotes
// doubled, dates at their unit's precision) and read back as they were.
TEST_F(ObjektzeilenTest, SetsAndListsOfTruthValuesTextsDatesAndLongNumbersReadBack)
{
    Fachobjekt* m = Neu("Mengentest");
    SetzeListe<bool>(m, "Wahr_Liste", {true, false, false, true});
    SetzeListe<bool>(m, "Wahr_Menge", {false}, false);
    SetzeListe<Text>(m, "Text_Liste", {Text("a"), Text("O'Neil"), Text("b,c"), Text("{x}")});
    SetzeListe<Datum>(m, "Tag_Liste", {Datum::Gib(2019, 3, 7), Datum::Gib(2020, 2, 29, 13, 45, 10, 0)});
    SetzeListe<unsigned long long>(m, "Lang_Menge", {9000000000ull}, false);
    std::string const db = Speichere();
    EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
    EXPECT_EQ(Zeilen(db, "SELECT Wahr_Liste, Wahr_Menge, Text_Liste, Tag_Liste, Lang_Menge FROM Mengentest"),
              (Zeilentabelle{{"{1,0,0,1}", "{0}", "{'a','O''Neil','b,c','{x}'}",
                              "{2019-03-07T00:00:00,2020-02-29T00:00:00}", "{9000000000}"}}));
    PruefeZurueck(db);
    Halter<Datenbestand> zurueck(LadeDatenbank(db));
    ASSERT_NE(zurueck.get(), nullptr);
    Datenbestand::FachobjektEnumerator* e = zurueck->GibEnumerator(nullptr);
    ASSERT_FALSE(e->IstBeendet());
    Fachobjekt* gelesen = e->GibObjekt<Fachobjekt*>();
    e->Vernichte();
    AnyType const* wahr = gelesen->Gib(Text("Wahr_Liste"));
    ASSERT_TRUE(wahr->IstGeordnet());
    std::vector<bool> werte;
    AnyType::AnyEnumerator<bool>* w = wahr->GibEnumerator<bool>();
    for (; !w->IstBeendet(); ++*w)
        werte.push_back(w->GibWert());
    w->Vernichte();
    EXPECT_EQ(werte, (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(gelesen->Gib(Text("Lang_Menge"))->IstGeordnet());
}

// A time of day keeps its milliseconds and the open date its words, single
// and in a list; the time of day of a date, whose property holds days, is
// stored as midnight and said with the object and the property.
TEST_F(ObjektzeilenTest, DatesComeBackAtTheirUnitsPrecisionAndTheTimeOfADayIsSaid)
{
    Datum const spaet = Datum::Gib(2020, 2, 29, 23, 59, 59, 999), offen = Datum::Gib(9999, 0, 0);
    Datum const zeit = DatumZugriff::AusWorten(0, 235959999);
    Fachobjekt* w = Neu("Wertetest");
    w->SetzeObjektId(Text("spaet"));
    Setze<Datum>(w, "Tag", spaet);
    Setze<Datum>(w, "Zeit", zeit);
    Fachobjekt* o = Neu("Wertetest");
    o->SetzeObjektId(Text("offen"));
    Setze<Datum>(o, "Tag", offen);
    Fachobjekt* m = Neu("Mengentest");
    m->SetzeObjektId(Text("tage"));
    SetzeListe<Datum>(m, "Tag_Liste", {Datum::Gib(1, 1, 1), offen, spaet});
    std::string const db = Speichere();
    EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
    EXPECT_EQ(Zeilen(db, "SELECT Tag, Zeit FROM Wertetest ORDER BY Tag"),
              (Zeilentabelle{{"2020-02-29T00:00:00", "0001-01-01T23:59:59.999"}, {"9999-00-00T00:00:00", "NULL"}}));
    EXPECT_EQ(Zeilen(db, "SELECT Tag_Liste FROM Mengentest"),
              (Zeilentabelle{{"{0001-01-01T00:00:00,9999-00-00T00:00:00,2020-02-29T00:00:00}"}}));
    for (char const* ort : {"Tag der Objektart Wertetest im Objekt spaet", "Tag_Liste der Objektart Mengentest "
                                                                           "im Objekt tage"})
        EXPECT_TRUE(Gemeldet(std::string("Das Datum 29.02.2020 mit der Uhrzeit 23:59:59 der Eigenschaft ") + ort +
                             " wird ohne Uhrzeit gespeichert"))
            << ort << "\n" << Meldungen();

    Halter<Datenbestand> zurueck(LadeDatenbank(db));
    ASSERT_NE(zurueck.get(), nullptr);
    std::map<std::string, Fachobjekt*> gelesen;
    Halter<Datenbestand::FachobjektEnumerator> e(zurueck->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* x = e->GibObjekt<Fachobjekt*>();
        AnyType const* tag = x->Gib(Text(x->GibObjektartname() == Text("Wertetest") ? "Tag" : "Tag_Liste"));
        gelesen[tag->GibAnzahl() == 1 && tag->GibAnfangswert<Datum>().IstOffen() ? "offen"
                : x->GibObjektartname() == Text("Wertetest")                      ? "spaet"
                                                                                  : "tage"] = x;
    }
    ASSERT_EQ(gelesen.size(), 3u);
    EXPECT_TRUE(gelesen["spaet"]->Gib(Text("Tag"))->Gib<Datum>() == Datum::Gib(2020, 2, 29));
    EXPECT_EQ(DatumZugriff::Zeitwort(gelesen["spaet"]->Gib(Text("Zeit"))->Gib<Datum>()), 235959999);
    std::vector<Datum> tage;
    AnyType::AnyEnumerator<Datum>* t = gelesen["tage"]->Gib(Text("Tag_Liste"))->GibEnumerator<Datum>();
    for (; !t->IstBeendet(); ++*t)
        tage.push_back(t->GibWert());
    t->Vernichte();
    ASSERT_EQ(tage.size(), 3u);
    EXPECT_TRUE(tage[0] == Datum::Gib(1, 1, 1));
    EXPECT_TRUE(tage[1].IstOffen());
    EXPECT_TRUE(tage[2] == Datum::Gib(2020, 2, 29));
}

TEST_F(ObjektzeilenTest, IdentifiersAreStoredInUpperCase)
{
    Fachobjekt* s = Neu("Strasse");
    Setze<Text>(s, "VIAKAT_ID", Text("debY-a7"));
    std::string const db = Speichere();
    EXPECT_EQ(Zeilen(db, "SELECT VIAKAT_ID FROM Strasse"), (Zeilentabelle{{"DEBY-A7"}}));
    // The host's object keeps its own value.
    EXPECT_EQ(s->Gib(Text("VIAKAT_ID"))->Gib<Text>().AlsString(), "debY-a7");
}

// A list of references keeps its order in the relation rows, and each side of
// a relation held in both directions has its own rows.
TEST_F(ObjektzeilenTest, RelationRowsKeepTheOrderOfAList)
{
    Fachobjekt* w = Neu("Wertetest");
    Setze<Text>(w, "Pflicht", Text("p"));
    SetzeListe<int>(w, "Kard", {1, 2});
    std::vector<Fachobjekt*> ziele;
    for (double wert : {3.0, 1.0, 2.0}) {
        ziele.push_back(Neu("Sortierziel"));
        Setze<double>(ziele.back(), "Wert", wert);
    }
    Verweise(w, "Sortiert", {ziele[0], ziele[1], ziele[2]}, true);
    Fachobjekt* ziel = Neu("Wertetest_Ziel");
    Verweise(w, "r", {ziel}, false);
    std::string const db = Speichere();
    Zeilentabelle const zeilen =
        Zeilen(db,
               "SELECT SEQNR, SOURCE, TARGET, OID = ID || '-' || RID || '-' || SEQNR "
               "FROM zwischentab WHERE ROLE='Sortiert' ORDER BY SEQNR");
    EXPECT_EQ(zeilen,
              (Zeilentabelle{{"0", "wertetest", "sortierziel", "1"},
                             {"1", "wertetest", "sortierziel", "1"},
                             {"2", "wertetest", "sortierziel", "1"}}));
    Zeilentabelle const werte = Zeilen(db,
                                       "SELECT s.Wert FROM zwischentab z JOIN Sortierziel s ON s.OID = z.RID "
                                       "WHERE z.ROLE='Sortiert' ORDER BY z.SEQNR");
    EXPECT_EQ(werte, (Zeilentabelle{{"3.0"}, {"1.0"}, {"2.0"}}));
    EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM zwischentab WHERE ROLE IN ('r', 's')"),
              (Zeilentabelle{{"2"}}));
    PruefeZurueck(db);
}

// A reference to a key-table entry names the entry's row: the catalogue's row
// of its key, or the row written for an entry the dataset adds.
TEST_F(ObjektzeilenTest, KeyTableReferencesNameTheRowOfTheirEntry)
{
    Fachobjekt* s = Neu("Strasse");
    Fachobjekt* klasse = Neu("Strassenklasse");
    Setze<Text>(klasse, "Kennung", Text("B"));
    Setze<Text>(klasse, "Langtext", Text("Bundesstrasse"));
    Verweise(s, "Strassenklasse", {klasse}, false);
    Fachobjekt* w = Neu("Wertetest");
    Setze<Text>(w, "Pflicht", Text("p"));
    SetzeListe<int>(w, "Kard", {1, 2});
    Fachobjekt* eigener = Neu("Testtabelle_Ganz");
    Setze<int>(eigener, "Kennung", 99);
    Setze<Text>(eigener, "Langtext", Text("neu"));
    Verweise(w, "Tabelle", {eigener}, false);
    std::string const db = Speichere();
    EXPECT_EQ(Zeilen(db, "SELECT Strassenklasse FROM Strasse"), (Zeilentabelle{{"Strassenklasse.B"}}));
    Zeilentabelle const eintrag =
        Zeilen(db, "SELECT OID, SCHEMA, Langtext FROM Testtabelle_Ganz WHERE Kennung=99");
    ASSERT_EQ(eintrag.size(), 1u);
    EXPECT_EQ(eintrag[0][0].rfind("Testtabelle_Ganz.99_", 0), 0u) << eintrag[0][0];
    EXPECT_EQ(eintrag[0][1], "0");
    EXPECT_EQ(Zeilen(db, "SELECT Tabelle FROM Wertetest")[0][0], eintrag[0][0]);
    // The foreign keys hold: the database takes every reference.
    EXPECT_TRUE(Zeilen(db, "PRAGMA foreign_key_check").empty());
    PruefeZurueck(db);
}

// An entry that neither the catalogue nor the dataset holds fails the object,
// and a failed object fails the write: no database takes the target's place.
TEST_F(ObjektzeilenTest, AMissingKeyTableEntryFailsTheWriteAndLeavesNoDatabase)
{
    Fachobjekt* w = Neu("Wertetest");
    Setze<Text>(w, "Pflicht", Text("p"));
    SetzeListe<int>(w, "Kard", {1, 2});
    Halter<Datenbestand> anderer(Datenbestand::Erzeuge(version.get()));
    Fachobjekt* fremd = anderer->FuegeHinzu(Objektart::Gib(Text("Testtabelle_Ganz"), version.get()));
    Setze<int>(fremd, "Kennung", 4711);
    Verweise(w, "Tabelle", {fremd}, false);
    std::string const db = Speichere();
    EXPECT_TRUE(Gemeldet("Ausnahme bei Übertragung: Schlüsseltabelleneintrag fehlt. ID: "));
    EXPECT_TRUE(Gemeldet(", bei Fachobjekt vom Typ Wertetest, Eigenschaft: Tabelle"));
    EXPECT_TRUE(Gemeldet("Die Datenübertragung ist fehlgeschlagen, die Datenbank bleibt unverändert."));
    EXPECT_FALSE(std::filesystem::exists(db));
    // The new file beside the target is gone with the writer.
    for (auto const& eintrag : std::filesystem::directory_iterator(ordner.Pfad()))
        ADD_FAILURE() << eintrag.path();
}

// A key-table entry must name one row: a key the database holds under two
// ids fails the write, as does an entry whose key holds several values; the
// database stays as it was, and no new file takes the target's place.
TEST_F(ObjektzeilenTest, AKeyStoredTwiceOrHoldingSeveralValuesFailsTheWrite)
{
    auto const verweisAufEintrag = [&](std::function<void(Fachobjekt*)> const& kennung) {
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        Fachobjekt* w = Neu("Wertetest");
        Setze<Text>(w, "Pflicht", Text("p"));
        SetzeListe<int>(w, "Kard", {1, 2});
        Fachobjekt* eintrag = Neu("Testtabelle_Ganz");
        kennung(eintrag);
        Verweise(w, "Tabelle", {eintrag}, false);
    };
    verweisAufEintrag([](Fachobjekt* e) {
        Setze<int>(e, "Kennung", 12);
        Setze<Text>(e, "Langtext", Text("A"));
    });
    std::string const db = Speichere();
    ASSERT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
    SpeicherTest::Fuehre(db, "INSERT INTO Testtabelle_Ganz (OID, SCHEMA, Kennung, Langtext) "
                             "VALUES ('Testtabelle_Ganz.12_x', 0, 12, 'A');");
    std::string const vorher = SpeicherTest::Dateiinhalt(db);
    hoerer->meldungen.clear();
    {
        // Into the stored tables: overwriting would drop them first.
        Schreibverbindung verbindung(SpeicherTest::OeffneDatei(db));
        ASSERT_TRUE(verbindung->getDbMetadaten(true)->LiesSteuerdatei(
            Text(ordner.Schreibe("steuer.cfg", "overwrite=nein\n").c_str())));
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(verbindung.v));
        schreiber->Entlade(bestand.get());
    }
    EXPECT_TRUE(Gemeldet("Objektart Testtabelle_Ganz: Objekt mit ID Testtabelle_Ganz.12_x ist mehrfach vorhanden."))
        << Meldungen();
    EXPECT_TRUE(Gemeldet("Die Datenübertragung ist fehlgeschlagen, die Datenbank bleibt unverändert."));
    EXPECT_TRUE(SpeicherTest::Dateiinhalt(db) == vorher) << "the file changed";

    verweisAufEintrag([](Fachobjekt* e) { SetzeListe<int>(e, "Kennung", {1, 12}, false); });
    std::string const neu = Datei("mehrwertig.db");
    hoerer->meldungen.clear();
    SchreibTest::Speichere(bestand.get(), neu);
    EXPECT_TRUE(Gemeldet("Ausnahme bei Übertragung: Objektart Testtabelle_Ganz: fehlende Kennung.")) << Meldungen();
    EXPECT_TRUE(Gemeldet("Die Datenübertragung ist fehlgeschlagen, die Datenbank bleibt unverändert."));
    EXPECT_FALSE(std::filesystem::exists(neu));
}

// A point that keeps its position as a coordinate gets a row of
// "direct_position" with the triple as an array text, its datum and system
// from the version's key tables, and the relation row that links it.
TEST_F(ObjektzeilenTest, APointsCoordinateBecomesADirectPosition)
{
    struct Fall {
        int unter;
        char const* datum;
        char const* system;
        double x, y;
        eKoordRefSys krs;
        char const* koordinate;
    } const faelle[] = {
        {15, "geodaetisches_Datum.1", "Koordinatensystem.2", 3500000.5, 5400000.25, krs_DHDN_3GK3,
         "{3500000.500000,5400000.250000,101.5}"},
        {14, "DHDN", "3GK3", 3500000.5, 5400000.25, krs_DHDN_3GK3, "{3500000.500000,5400000.250000,101.5}"},
        // A geographic system's digits where they are more than the six of the
        // array text: its precision is a millionth of a projected one's.
        {14, "ETRS89", "LatLon", 48.748123456789, 10.0912345, krs_ETRS89_LatLon,
         "{48.748123457,10.091234500,101.5}"},
    };
    int n = 0;
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.koordinate);
        version.reset(Version::Erzeuge(1, f.unter, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        Fachobjekt* punkt = Neu("Punkt");
        Fachobjekt::SetzeKoordinate(punkt, Koordinate::Gib(f.x, f.y, 101.5f, f.krs, krs_undefiniert));
        ASSERT_EQ(punkt->Gib(Text("hat_Lage"))->GibTyp(), typ_koordinate);
        std::string const db = Datei("punkt-" + std::to_string(++n) + ".db");
        SchreibTest::Speichere(bestand.get(), db);
        EXPECT_FALSE(Gemeldet("fehlgeschlagen"));
        Zeilentabelle const position = Zeilen(
            db, "SELECT OID, Koordinate, in_pos_ref_system, in_coordinate_system FROM direct_position");
        ASSERT_EQ(position.size(), 1u);
        EXPECT_EQ(position[0][0].rfind("dp_", 0), 0u);
        EXPECT_EQ(position[0][1], f.koordinate);
        EXPECT_EQ(position[0][2], f.datum);
        EXPECT_EQ(position[0][3], f.system);
        Zeilentabelle const relation = Zeilen(db,
                                              "SELECT ROLE, RID, SEQNR, TARGET, OID = ID || '-' || RID FROM "
                                              "zwischentab");
        EXPECT_EQ(relation, (Zeilentabelle{{"hat_Lage", position[0][0], "0", "direct_position", "1"}}));
    }
}

// Object numbers beyond 32 bits stay whole in every row, and the host's
// objects keep the numbers they had.
TEST_F(ObjektzeilenTest, ObjectNumbersBeyondThirtyTwoBitsStayWhole)
{
    std::string const db = Datei("gross.db");
    {
        VerdilTest::Speicherdatenbank vorhanden(db);
        vorhanden.Sql("UPDATE _oidgen_ SET value = 4294967296 + 10;");
    }
    Fachobjekt* w = Neu("Wertetest");
    Setze<Text>(w, "Pflicht", Text("p"));
    SetzeListe<int>(w, "Kard", {1, 2});
    Fachobjekt* ziel = Neu("Wertetest_Ziel");
    Verweise(w, "r", {ziel}, false);
    unsigned int const vorher = w->GibInternId();
    {
        Schreibverbindung verbindung(SpeicherTest::OeffneDatei(db));
        Halter<SpatialiteAusgabeKonverter> schreiber(SpatialiteAusgabeKonverter::Erzeuge(verbindung.v));
        schreiber->Entlade(bestand.get());
    }
    EXPECT_EQ(w->GibInternId(), vorher);
    Zeilentabelle const oid =
        Zeilen(db, "SELECT OID FROM Wertetest UNION ALL SELECT OID FROM Wertetest_Ziel");
    ASSERT_EQ(oid.size(), 2u);
    for (auto const& z : oid)
        EXPECT_GT(std::stoull(z[0]), 4294967296ull) << z[0];
    EXPECT_EQ(Zeilen(db, "SELECT ID, RID FROM zwischentab WHERE ROLE='r'"),
              (Zeilentabelle{{oid[0][0], oid[1][0]}}));
    EXPECT_EQ(Zeilen(db, "SELECT value FROM _oidgen_"),
              (Zeilentabelle{{std::to_string(4294967296ull + 12)}}));
    PruefeZurueck(db);
}

// A profile that leaves a type out: its objects are passed by with one message,
// the rest is stored; the key table holds the entries the profile admits.
TEST_F(ObjektzeilenTest, TheProfileLeavesOutWhatItDoesNotAdmit)
{
    Umgebung::SetzeEinstellung<Text>(es_XMLSchema, Text(Testhilfe::kSchemaVerzeichnis));
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text(ordner.Pfad().c_str()));
    std::filesystem::copy_file(std::string(Testhilfe::kProfildaten) + "/gut.xml", ordner.Unter("gut.xml"));
    Halter<Profil> profil(Profil::Erzeuge(Text("Testprofil 2.019"), version.get()));
    ASSERT_TRUE(profil->IstGueltig());
    bestand.reset(LadeXml(Dokumentpfad("netz-2019.xml")));
    bestand->SetzeProfil(profil.get());
    std::string const db = Speichere();
    EXPECT_EQ(
        AnzahlGemeldet("Objektart Fremddatenbestand ist im Profil nicht unterstützt, Fachobjekte dieses "
                       "Typs werden nicht geladen."),
        1u);
    EXPECT_FALSE(Gemeldet("fehlgeschlagen"));
    EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM sqlite_master WHERE name='Fremddatenbestand'"),
              (Zeilentabelle{{"0"}}));
    EXPECT_EQ(Zeilen(db, "SELECT count(*) FROM Strasse"), (Zeilentabelle{{"1"}}));
    EXPECT_EQ(Zeilen(db, "SELECT Kennung FROM Strassenklasse WHERE SCHEMA ORDER BY Kennung"),
              (Zeilentabelle{{"A"}, {"B"}}));
    // The relations to types the profile leaves out are left out with them:
    // every relation row names a table that is there.
    std::string const ziele =
        "SELECT DISTINCT z.TARGET, (SELECT count(*) FROM sqlite_master m "
        "WHERE m.type='table' AND lower(m.name) = z.TARGET) FROM zwischentab z ORDER BY 1";
    for (auto const& ziel : Zeilen(db, ziele))
        EXPECT_EQ(ziel[1], "1") << ziel[0];
    std::string const ohneProfil = Datei("ohne.db");
    bestand->SetzeProfil(nullptr);
    SchreibTest::Speichere(bestand.get(), ohneProfil);
    bool weggelassen = false;
    for (auto const& ziel : Zeilen(ohneProfil, ziele))
        weggelassen = weggelassen ||
            Zeilen(db, ziele.substr(0, ziele.find(" ORDER")) + " WHERE z.TARGET = '" + ziel[0] + "'").empty();
    EXPECT_TRUE(weggelassen) << "no referenced type was left out";
    bestand->SetzeProfil(nullptr);
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text());
}

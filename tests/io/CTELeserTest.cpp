// The CTE reader over small files written by hand: a whole load into a dataset,
// the header queries, the statistics, references and identifiers, and the
// faults a file can carry.
#include "Abbruchsignal.h"
#include "AnyType.h"
#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Eingabe.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Metadaten.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Transaktion.h"
#include "Umgebung.h"
#include "Version.h"
#include "aggregate/AggregatKern.h"
#include "io/CTELeser.h"
#include "support/Ausnahmeprobe.h"
#include "support/Bestandsabzug.h"
#include "support/CTEEingabeKonverterZugriff.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Katalogvorbereitung.h"
#include "support/Mithoerer.h"
#include "support/Ordner.h"
#include "support/PasPruefer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <tuple>
#include <type_traits>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

VERDIL_MIT_BEISPIELKATALOG

using namespace Verdil;
using VerdilTest::Halter;

namespace {

std::string Datei(char const* name)
{
    return std::string(Testhilfe::kCTEDaten) + "/" + name;
}

// Opened in binary mode so that line breaks arrive as they stand in the file. The tests search and
// change this text before they hand it to a reader in memory.
std::string Inhalt(char const* name)
{
    std::ifstream f(Datei(name), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Kopf(char const* version = "VIAKAT 2.019")
{
    return std::string("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('T'),'1');\n"
                       "FILE_NAME('t.cte','2026-12-17T10:00:00',('Ute'),('Tevo'),'VERDIL 1','Verdil','');\n"
                       "FILE_SCHEMA(('") +
        version + "'));\nENDSEC;\nDATA;\n";
}

std::string Ende()
{
    return "ENDSEC;\nEND-ISO-10303-21;\n";
}

// A test first makes a reader, with Ueber from text in memory or with UeberDatei from a sample
// file, then calls Lade and asks for objects by identifier or for reports by a part of their text.
// Reader, input and dataset stay in the fixture, so a test can load twice with one reader or reach
// into the reader after the load.
class CTELeserTest : public MitMithoerer {
protected:
    // A reader over the text held in memory.
    CTEEingabeKonverter* Ueber(std::string const& text)
    {
        m_Puffer.reset(Textpuffer::Erzeuge(Text(text)));
        m_Eingabe.reset(m_Puffer->GibEingabe());
        m_Leser.reset(CTEEingabeKonverter::Erzeuge(m_Eingabe.get()));
        return m_Leser.get();
    }
    // Making input and reader does not yet fail when the file is absent; the load does, as the
    // test of a missing file shows.
    CTEEingabeKonverter* UeberDatei(char const* name)
    {
        m_Eingabe.reset(DateiEingabe::Erzeuge(Text(Datei(name))));
        m_Leser.reset(CTEEingabeKonverter::Erzeuge(m_Eingabe.get()));
        return m_Leser.get();
    }
    // Each call loads anew and replaces the dataset held before, whose object pointers end with
    // it. If the load throws, the assignment does not take place and the earlier dataset stays in
    // m_Bestand.
    Datenbestand* Lade()
    {
        m_Bestand.reset(m_Leser->Lade(nullptr, nullptr));
        return m_Bestand.get();
    }
    // Looks for the text anywhere within a report, so a test may leave out the record, class and
    // line that the reader appends.
    bool Gemeldet(std::string const& teil) const
    {
        return std::any_of(
            hoerer->meldungen.begin(), hoerer->meldungen.end(),
            [&](Mithoerer::Eintrag const& e) { return e.text.find(teil) != std::string::npos; });
    }
    // Counts the reports that contain the text, not how often it occurs within one of them.
    int Anzahl(std::string const& teil) const
    {
        return static_cast<int>(std::count_if(
            hoerer->meldungen.begin(), hoerer->meldungen.end(),
            [&](Mithoerer::Eintrag const& e) { return e.text.find(teil) != std::string::npos; }));
    }
    // Needs a dataset, so a Lade must have succeeded before. The identifier is the type's name, a
    // dot and a number, or for a key table its key, as in "Strassenklasse.A".
    Fachobjekt* Objekt(char const* id) const { return m_Bestand->Suche(Text(id)); }

    // Declared so that the reader goes before its input and the input before
    // the buffer.
    Halter<Textpuffer> m_Puffer;
    Halter<Eingabe> m_Eingabe;
    Halter<CTEEingabeKonverter> m_Leser;
    Halter<Datenbestand> m_Bestand;
};

TEST_F(CTELeserTest, LoadsEveryValueKindOfTheSampleFile)
{
    UeberDatei("netz-2019.cte");
    Datenbestand* b = Lade();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GibVersion().GibText(false), Text("2.019"));
    EXPECT_EQ(b->GibAnzahl(), 4u);
    // The header's description is a list, and its two entries must reach the dataset's metadata
    // along with the name of the file that was read.
    Liste<Text> const beschreibung = b->GibMetadaten().Gib(md_description);
    ASSERT_EQ(beschreibung.size(), 2u) << "the dataset keeps the header";
    EXPECT_EQ(beschreibung.front(), Text("Beispiel"));
    EXPECT_EQ(b->GibMetadaten().GibDateiname(), Text(Datei("netz-2019.cte")));

    Fachobjekt* strasse = Objekt("Strasse.2");
    ASSERT_NE(strasse, nullptr);
    EXPECT_EQ(strasse->Gib(Text("VIAKAT_ID"))->Gib<Text>(), Text("S-1"));
    EXPECT_EQ(strasse->Gib(Text("Bezeichnung"))->Gib<Text>(), Text("A 7"));
    EXPECT_EQ(strasse->Gib(Text("gueltig_von"))->Gib<Datum>(), Datum::Gib(2020, 1, 1));
    // The file names the class by record number; in the dataset the property gives the object
    // itself.
    Fachobjekt* klasse = strasse->Gib(Text("Strassenklasse"))->Gib<Fachobjekt*>();
    ASSERT_NE(klasse, nullptr);
    EXPECT_EQ(klasse->Gib(Text("Langtext"))->Gib<Text>(), Text("Bundesautobahn"));

    Fachobjekt* w = Objekt("Wertetest.3");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Gib(Text("Ganz"))->Gib<int>(), 5);
    EXPECT_EQ(w->Gib(Text("Reell"))->Gib<double>(), 2.5);
    EXPECT_EQ(w->Gib(Text("Einfach"))->Gib<float>(), 0.25f);
    EXPECT_TRUE(w->Gib(Text("Wahr"))->Gib<bool>());
    EXPECT_EQ(w->Gib(Text("Tag"))->Gib<Datum>(), Datum::Gib(2020, 2, 1));
    Binaerdaten* daten = w->Gib(Text("Daten"))->Gib<Binaerdaten*>();
    ASSERT_NE(daten, nullptr);
    ASSERT_EQ(daten->GibAnzahl(), 2u);
    EXPECT_EQ(daten->GibPuffer()[0], 0x0A);
    EXPECT_EQ(daten->GibPuffer()[1], 0xFF);
    // The file's text form is turned into one byte per character: the umlaut must arrive as the
    // single byte FC. In the same way, the doubled quote of the file becomes the one in O'Neil.
    EXPECT_EQ(w->Gib(Text("Text_laenge"))->Gib<Text>(), Text("M\xFCnchen"));
    EXPECT_EQ(w->Gib(Text("Pflicht"))->Gib<Text>(), Text("O'Neil"));
    EXPECT_EQ(w->Gib(Text("Menge"))->GibAnzahl(), 3u);
    Liste<double> const liste = w->Gib(Text("Liste"))->Gib<Liste<double>>();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste.front(), 1.5);
    EXPECT_EQ(w->Gib(Text("r"))->GibAnzahl(), 1u);
    Fachobjekt* ziel = Objekt("Wertetest_Ziel.4");
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(ziel->Gib(Text("s"))->GibAnzahl(), 1u) << "the inverse relation is kept in step";
    EXPECT_FALSE(Gemeldet("Es gab Fehler bei der Initialisierung"));
}

// With threading on, a record holds the dataset and value sections while its
// references look objects up in the dataset: the same thread enters them
// again and the load completes as without threading.
TEST_F(CTELeserTest, LoadsWithThreadingOnAsWithout)
{
    // Both switches belong to the whole process. They are set back right after the load and before
    // the first check, so a failing ASSERT does not leave threading on for later tests.
    bool const vorher = Umgebung::m_bThreading;
    int const stufe = Umgebung::m_nThreadingLevel;
    Umgebung::m_bThreading = true;
    Umgebung::m_nThreadingLevel = 9;
    UeberDatei("netz-2019.cte");
    Datenbestand* b = Lade();
    Umgebung::m_bThreading = vorher;
    Umgebung::m_nThreadingLevel = stufe;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GibAnzahl(), 4u);
    Fachobjekt* ziel = Objekt("Wertetest_Ziel.4");
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(ziel->Gib(Text("s"))->GibAnzahl(), 1u);
    EXPECT_EQ(Objekt("Strasse.2")->Gib(Text("Strassenklasse"))->Gib<Fachobjekt*>(), Objekt("Strassenklasse.A"));
}

TEST_F(CTELeserTest, HeaderSetsTheLastVersionWhileTheQueryTakesTheFirst)
{
    // The argument closes and opens quotes, giving FILE_SCHEMA three identifiers: a profile, 1.015
    // and 2.019. GibVersion settles on the last version, the two queries on the first, and the
    // profile's name comes without the word PROFIL.
    CTEEingabeKonverter* k = Ueber(Kopf("PROFIL X','VIAKAT 1.015','VIAKAT 2.019") + Ende());
    Halter<Version> v(k->GibVersion(true));
    EXPECT_EQ(v->GibText(false), Text("2.019"));
    EXPECT_EQ(k->ErfrageVIAKATVersion().GibText(false), Text("1.015"));
    EXPECT_EQ(k->ErfrageVIAKATVersionString(), Text("VIAKAT 1.015"));
    Liste<Text> const autoren = k->GibMetadaten(md_author);
    ASSERT_EQ(autoren.size(), 1u);
    EXPECT_EQ(autoren.front(), Text("Ute"));
    EXPECT_EQ(k->GibMetadaten(md_authorization).size(), 0u) << "an empty field gives no entry";
    EXPECT_EQ(k->GibMetadaten(static_cast<eMetadaten>(3)).size(), 0u);
    EXPECT_EQ(k->GibProfilname(), Text("X"));
}

TEST_F(CTELeserTest, HeaderWithoutVersionIsReportedAndFaulty)
{
    CTEEingabeKonverter* k = Ueber(Kopf("PROFIL X") + Ende());
    // Reading the version is what makes the reader go through the header and report. The result is
    // kept in a holder so that it is released, and is not looked at.
    Halter<Version> v(k->GibVersion(true));
    EXPECT_TRUE(Gemeldet("Im Header der CTE-Datei fehlt eine Versionsangabe."));
    EXPECT_TRUE(Gemeldet("Der Header der CTE-Datei ist syntaktisch fehlerhaft."));
    EXPECT_EQ(k->ErfrageVIAKATVersionString(), Text("PROFIL X"));
    // No identifier at all: the version text says that one is missing.
    CTEEingabeKonverter* ohne = Ueber(Kopf("") + Ende());
    Halter<Version> leer(ohne->GibVersion(true));
    EXPECT_EQ(ohne->ErfrageVIAKATVersionString(), Text("Schema-Indentifier fehlt"));
}

TEST_F(CTELeserTest, MissingCommaInFileNameStopsTheHeader)
{
    // The comma between the time and the author list is left out. FILE_SCHEMA after it is well
    // formed, so a report about the version would mean that the reader went on past the fault.
    Ueber("ISO-10303-21;HEADER;FILE_DESCRIPTION(('T'),'1');"
          "FILE_NAME('t','2026' ('Ute'),(),'V','S','A');FILE_SCHEMA(('VIAKAT 2.019'));ENDSEC;DATA;" +
          Ende());
    Halter<Version> v(m_Leser->GibVersion(true));
    EXPECT_TRUE(Gemeldet("Trennendes Komma fehlt nach FILE_NAME.TIME_STAMP im Header der CTE-Datei."));
    EXPECT_FALSE(Gemeldet("Versionsangabe")) << "FILE_SCHEMA is not read after the fault";
}

// A faulty file loads what can be loaded and reports the rest.
struct Fehlerfall {
    // The name becomes part of the test's name through the generator at the end of the
    // instantiation, so it must be unique and consist of letters, digits or underscores as
    // GoogleTest asks.
    char const* name;
    std::string daten;
    char const* meldung;
    int meldungen; // how often the message comes (each pass reports); -1: at least once
    // The objects in the dataset after the load, those of the faulty records included where the
    // reader keeps them.
    unsigned objekte;
};

class CTELeserFehlerTest : public CTELeserTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(CTELeserFehlerTest, ReportsAndLoadsTheRest)
{
    Fehlerfall const& fall = GetParam();
    Ueber(fall.daten);
    Datenbestand* b = Lade();
    ASSERT_NE(b, nullptr);
    // A negative number asks only that the message comes. Zero is a real expectation, namely that
    // it does not come at all.
    if (fall.meldungen < 0)
        EXPECT_TRUE(Gemeldet(fall.meldung)) << fall.meldung;
    else
        EXPECT_EQ(Anzahl(fall.meldung), fall.meldungen) << fall.meldung;
    EXPECT_EQ(b->GibAnzahl(), fall.objekte);
}

// The record has number 1 in the file and key 'A'. After a load its object is found as
// "Strassenklasse.A" and no longer by the number, while other records still refer to it as #1.
std::string const kKlasse = "#1 = STRASSENKLASSE('A','Bundesautobahn');\n";

// Where the fault is in a value, the object stays: a road with three of its nine attributes still
// counts, giving 2 objects with its class. Where the record's head is faulty, it makes none:
// without "#" or "=" only the other record's object exists, and the report comes twice, once in
// the creating and once in the filling pass. An unknown type is reported once however many records
// carry it. The last case expects no report, as 3000000000.0 is a proper real value.
INSTANTIATE_TEST_SUITE_P(
    Dateien, CTELeserFehlerTest,
    ::testing::Values(
        Fehlerfall{"OhneEndmarke", Kopf() + kKlasse + "ENDSEC;\n",
                   "Das Dateiende ist syntaktisch fehlerhaft. Es wird die Markierung \"END-ISO-10303-21;\" "
                   "erwartet.",
                   1, 1},
        Fehlerfall{"DoppelteSchluesseltabelle", Kopf() + kKlasse + kKlasse + Ende(),
                   "Entity kommt mehrfach vor.", 1, 1},
        Fehlerfall{
            "UnbekannteArt", Kopf() + kKlasse + "#2 = GIBTSNICHT('x');\n#3 = GIBTSNICHT('y');\n" + Ende(),
            "Objektart \"GIBTSNICHT\" ist in der verwendeten Fachdatenmodell-Version nicht definiert.", 1, 1},
        Fehlerfall{"FehlenderPartner", Kopf() + "#2 = STRASSE($,$,$,$,$,'S',$,#99,$);\n" + Ende(),
                   "Der Relationspartner #99 zur Eigenschaft Strassenklasse wurde nicht gefunden.", 1, 1},
        Fehlerfall{"FehlenderPflichtwert", Kopf() + "#2 = STRASSE($,$,$,$,$,'S',$,$,$);\n" + Ende(),
                   "Die verlangte Eigenschaft Strassenklasse fehlt im CTE-String.", 1, 1},
        Fehlerfall{"ZuWenigeAttribute", Kopf() + kKlasse + "#2 = STRASSE($,$,$);\n" + Ende(),
                   "Der CTE-String endet vorzeitig bei der Eigenschaft hat_Strassenbezeichnung", 1, 2},
        Fehlerfall{"ZuVieleAttribute", Kopf() + "#1 = STRASSENKLASSE('A','B','C');\n" + Ende(),
                   "Der CTE-String enthält überzählige Zeichen bei 'C')", 1, 1},
        Fehlerfall{"OffenerString",
                   Kopf() + "#1 = STRASSENKLASSE('A,'B);\n#2 = STRASSENKLASSE('C','D');\n" + Ende(),
                   "Es gab Fehler bei der Initialisierung des Objekts.", -1, 2},
        Fehlerfall{
            "FalscheKlasse",
            Kopf() + kKlasse + "#2 = STRASSE($,$,$,$,$,'S',$,#3,$);\n#3 = AUFZAEHLUNG('r','rot');\n" + Ende(),
            "Die Klasse eines Relationspartners zur Eigenschaft Strassenklasse ist fehlerhaft. Vorliegende "
            "Klasse: Aufzaehlung Erwartete Klasse: Strassenklasse",
            1, 3},
        Fehlerfall{"OhneRaute", Kopf() + "1 = STRASSENKLASSE('A','B');\n" + kKlasse + Ende(),
                   "Einführendes # nicht gefunden", 2, 1},
        Fehlerfall{"KeinGleich",
                   Kopf() + "#1 STRASSENKLASSE('A','B');\n#2 = STRASSENKLASSE('C','D');\n" + Ende(),
                   "'='-Zeichen nicht gefunden", 2, 1},
        Fehlerfall{
            "GrosseReelleZahl",
            Kopf() +
                "#3 = WERTETEST($,$,$,3000000000.0,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,'p',$,$,$,$,$,$);\n" +
                Ende(),
            "numerischen", 0, 1}),
    [](::testing::TestParamInfo<Fehlerfall> const& info) { return std::string(info.param.name); });

TEST_F(CTELeserTest, DuplicateRecordNeitherOverwritesNorLeavesAnEmptyObject)
{
    Ueber(Kopf() + kKlasse + "#2 = STRASSE($,$,$,$,$,'S',$,#1,$);\n#2 = STRASSE($,$,$,$,$,'T',$,#1,$);\n" +
          Ende());
    Datenbestand* b = Lade();
    // One object for two records of number 2. The second record's text 'T' must not have reached
    // it, so the filling pass has to leave out the same record as the creating pass.
    EXPECT_EQ(b->GibAnzahlObjekte(Text("Strasse")), 1u);
    EXPECT_EQ(Objekt("Strasse.2")->Gib(Text("VIAKAT_ID"))->Gib<Text>(), Text("S")) << "the first record wins";
}

TEST_F(CTELeserTest, RecordsInAnyOrderFillTheirOwnObjects)
{
    // The numbers go 9, 3, 9, 5, 5, 4. The second #9 has the type of the first, the second #5
    // another type, and neither makes anything. What remains is the class, three roads and the
    // target #4, five objects in all.
    Ueber(Kopf() + kKlasse + "#9 = STRASSE($,$,$,$,$,'S9',$,#1,$);\n#3 = STRASSE($,$,$,$,$,'S3',$,#1,$);\n" +
          "#9 = STRASSE($,$,$,$,$,'X',$,#1,$);\n#5 = STRASSE($,$,$,$,$,'S5',$,#1,$);\n" +
          "#5 = WERTETEST_ZIEL('Z5');\n#4 = WERTETEST_ZIEL('Z4');\n" + Ende());
    Datenbestand* b = Lade();
    EXPECT_EQ(b->GibAnzahlObjekte(Text("Strasse")), 3u);
    for (char const* nummer : {"3", "5", "9"}) {
        Fachobjekt* strasse = Objekt((std::string("Strasse.") + nummer).c_str());
        ASSERT_NE(strasse, nullptr) << nummer;
        // Each road's text repeats its number, so a record filled into the wrong object is
        // noticed.
        EXPECT_EQ(strasse->Gib(Text("VIAKAT_ID"))->Gib<Text>(), Text((std::string("S") + nummer).c_str()));
        EXPECT_NE(strasse->Gib(Text("Strassenklasse"))->Gib<Fachobjekt*>(), nullptr) << nummer;
    }
    EXPECT_EQ(Objekt("Wertetest_Ziel.4")->Gib(Text("t"))->Gib<Text>(), Text("Z4"));
    EXPECT_EQ(Objekt("Wertetest_Ziel.5"), nullptr) << "a second record of a number makes nothing";
    EXPECT_EQ(b->GibAnzahl(), 5u);
}

// A record the load leaves out (a type the version does not know) takes no
// number: the next record of its number is read.
TEST_F(CTELeserTest, ARecordOfAnUnknownTypeLeavesItsNumberToTheNext)
{
    Ueber(Kopf() + "#4 = GIBTSNICHT('x');\n#4 = WERTETEST_ZIEL('Z4');\n" + Ende());
    ASSERT_NE(Lade(), nullptr);
    ASSERT_NE(Objekt("Wertetest_Ziel.4"), nullptr);
    EXPECT_EQ(Objekt("Wertetest_Ziel.4")->Gib(Text("t"))->Gib<Text>(), Text("Z4"));
    // The unknown record does not count as a first one, so the second #4 is no duplicate and must
    // not be reported as such.
    EXPECT_EQ(Anzahl("kommt mehrfach vor"), 0);
}

// A number that two records of different types carry: the first record is
// read, the second makes nothing, and the report names the number and the line
// of the second record, whatever the types (a reference to the number finds
// the first record's object).
TEST_F(CTELeserTest, ANumberOfTwoRecordsIsReportedWithItsLine)
{
    struct Fall {
        char const* name;
        std::string saetze;
        std::string bericht;
    } const faelle[] = {
        {"ordinary types", "#4 = WERTETEST_ZIEL('Z4');\n#4 = STRASSE($,$,$,$,$,'S',$,#1,$);\n",
         " Zeile: 11 - Entity #4 - Klasse STRASSE"},
        {"key table after an ordinary type", "#4 = WERTETEST_ZIEL('Z4');\n#4 = STRASSENKLASSE('B','Bundesstrasse');\n",
         " Zeile: 11 - Entity #4 - Klasse STRASSENKLASSE"},
        {"ordinary type after a key table", "#4 = STRASSENKLASSE('B','Bundesstrasse');\n#4 = WERTETEST_ZIEL('Z4');\n",
         " Zeile: 11 - Entity #4 - Klasse WERTETEST_ZIEL"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        hoerer->meldungen.clear();
        // Road #2 refers to #4 before either record of that number has been read, so the reference
        // is open while the duplicate is met.
        Ueber(Kopf() + kKlasse + "#2 = STRASSE($,$,$,$,$,'S2',$,#4,$);\n" + f.saetze + Ende());
        Datenbestand* b = Lade();
        EXPECT_EQ(Anzahl("Die Entity-Nummer kommt mehrfach vor; gelesen wird nur der erste Satz mit dieser "
                         "Nummer." + f.bericht),
                  1)
            << f.bericht;
        // The shorter text would also match another wording of the duplicate report. Together with
        // the check before, exactly one such report of any wording exists.
        EXPECT_EQ(Anzahl("kommt mehrfach vor"), 1);
        EXPECT_EQ(b->GibAnzahl(), 3u) << "the first record's objects alone";
    }
}

// Numbers far beyond the count of records, read before and after small ones:
// each number is still read once, also when so many records came between that
// the far number is near enough at its second record.
TEST_F(CTELeserTest, DuplicateFarNumbersAreReadOnce)
{
    // 700 records numbered 10 to 709 stand between the two records of #300000, so that number is
    // first met with a single record before it and again after hundreds.
    std::string zwischen;
    for (int n = 10; n < 710; ++n)
        zwischen += "#" + std::to_string(n) + " = WERTETEST_ZIEL('Z');\n";
    // Every repeated number has a different text in its second record ('W', 'X', 'Y', 'Z'), so an
    // overwritten object would show. 2147483647 is the largest value of a 32-bit int. Six
    // different numbers carry a road: 300000, 2000000000, 5, 2147483647, 262144 and 7.
    Ueber(Kopf() + kKlasse + "#300000 = STRASSE($,$,$,$,$,'FERN',$,#1,$);\n" + zwischen +
          "#300000 = STRASSE($,$,$,$,$,'W',$,#1,$);\n#2000000000 = STRASSE($,$,$,$,$,'S2G',$,#1,$);\n" +
          "#5 = STRASSE($,$,$,$,$,'S5',$,#1,$);\n#2000000000 = STRASSE($,$,$,$,$,'X',$,#1,$);\n" +
          "#2147483647 = STRASSE($,$,$,$,$,'SMAX',$,#1,$);\n#5 = STRASSE($,$,$,$,$,'Y',$,#1,$);\n" +
          "#262144 = STRASSE($,$,$,$,$,'S256K',$,#1,$);\n#7 = STRASSE($,$,$,$,$,'S7',$,#1,$);\n" +
          "#262144 = STRASSE($,$,$,$,$,'Z',$,#1,$);\n" + Ende());
    Datenbestand* b = Lade();
    EXPECT_EQ(b->GibAnzahlObjekte(Text("Strasse")), 6u);
    struct Fall {
        char const* kennung;
        char const* id;
    } const faelle[] = {{"Strasse.300000", "FERN"}, {"Strasse.2000000000", "S2G"}, {"Strasse.5", "S5"}, {"Strasse.2147483647", "SMAX"},
                        {"Strasse.262144", "S256K"}, {"Strasse.7", "S7"}};
    for (Fall const& fall : faelle) {
        Fachobjekt* strasse = Objekt(fall.kennung);
        ASSERT_NE(strasse, nullptr) << fall.kennung;
        EXPECT_EQ(strasse->Gib(Text("VIAKAT_ID"))->Gib<Text>(), Text(fall.id)) << fall.kennung;
    }
}

TEST_F(CTELeserTest, RealBeyondTheIntRangeIsRead)
{
    // The value stands in the fourth attribute, Reell. 3000000000 exceeds the largest 32-bit int,
    // 2147483647, so a reading that went through int could not return it.
    Ueber(Kopf() + "#3 = WERTETEST($,$,$,3000000000.0,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,'p',$,$,$,$,$,$);\n" +
          Ende());
    Lade();
    EXPECT_EQ(Objekt("Wertetest.3")->Gib(Text("Reell"))->Gib<double>(), 3000000000.0);
}

TEST_F(CTELeserTest, StatisticsCountRecordsPerTypeWithTheirSign)
{
    CTEEingabeKonverter* k =
        Ueber(Kopf() + kKlasse + "#2 = STRASSENKLASSE('B','x');\n#3 = GIBTSNICHT();\n" + Ende());
    // The counting works on the reader alone, without a load or a dataset. The type the version
    // does not know is left out of the list, and asking for its number gives 0, the same answer as
    // for a name the file does not contain.
    Liste<Text> const arten = k->GibObjektarten();
    ASSERT_EQ(arten.size(), 1u);
    EXPECT_EQ(arten.front(), Text("STRASSENKLASSE"));
    EXPECT_EQ(k->GibAnzahlObjekte(Text("STRASSENKLASSE")), 2u);
    EXPECT_EQ(k->GibAnzahlObjekte(Text("GIBTSNICHT")), 0u);
    EXPECT_EQ(k->GibAnzahlObjekte(Text("FEHLT")), 0u);
    EXPECT_TRUE(Gemeldet("Beginn des Logs fuer Zaehlung der Objekte aus der CTE-Datei "));
}

TEST_F(CTELeserTest, StatisticsLinesAreAlignedInColumns)
{
    Ueber(Kopf() + kKlasse + "#3 = GIBTSNICHT();\n" + Ende());
    Lade();
    // The name fills a column of 39 characters: 10 letters and 29 blanks. After the remark, the
    // count is set to the right in nine places, eight blanks and the 1.
    std::string zeile =
        std::string("GIBTSNICHT") + std::string(29, ' ') + " nicht definiert   " + std::string(8, ' ') + "1";
    EXPECT_TRUE(Gemeldet(zeile)) << zeile;
    EXPECT_TRUE(Gemeldet("Erzeugte Objekte:             1"));
}

TEST_F(CTELeserTest, ManyUnknownTypeNamesAreReportedWithoutMakingTypes)
{
    std::string text = Kopf();
    for (int i = 0; i < 40; ++i)
        text += "#" + std::to_string(i + 1) + " = UNBEKANNT_" + std::to_string(i) + "('x');\n";
    Ueber(text + Ende());
    Lade();
    ASSERT_NE(m_Bestand, nullptr);
    // Every record is unknown, and the load still returns a dataset, an empty one. Each of the 40
    // names is reported for itself.
    EXPECT_EQ(m_Bestand->GibAnzahl(), 0u);
    EXPECT_EQ(Anzahl("ist in der verwendeten Fachdatenmodell-Version nicht definiert."), 40);
    EXPECT_TRUE(Gemeldet("Nicht definierte Objektarten: 40"));
    // The search must find nothing: meeting a name in a file may not enter a type of that name
    // into the version.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Objektart::Suche(Text("UNBEKANNT_" + std::to_string(i)), &m_Bestand->GibVersion()), nullptr)
            << i;
}

// The reader remembers the last type names it met and compares a record's
// name with them word by word: a name one letter off, wherever that letter
// stands, is another type.
TEST_F(CTELeserTest, TypeNamesOneLetterOffAreNoKnownType)
{
    std::string text = Kopf();
    int nummer = 1;
    std::map<std::string, int> bekannt;
    std::vector<std::string> abweichende;
    for (std::string const name : {"STRASSE", "STRASSENKLASSE", "WERTETEST_ZIEL"}) {
        // The altered records carry a value list shaped like that of the type they resemble, so
        // the name alone decides that they are unknown.
        std::string const werte = name == "STRASSE" ? "($,$,$,$,$,'S',$,$,$)" : "('K','x')";
        // For each letter of the name two records are written: the right name, then the name with
        // that letter replaced by Q, or by R if it is a Q already. STRASSE starts with #1 =
        // STRASSE and #2 = QTRASSE. The known name thus comes directly before each altered one and
        // is fresh in the reader's memory.
        for (std::size_t i = 0; i < name.size(); ++i) {
            std::string anders = name;
            anders[i] = anders[i] == 'Q' ? 'R' : 'Q';
            // Each right record gets a key of its own from its number, 'K1', 'K3' and so on. Key
            // tables are named by their key, so equal keys would make their objects collide.
            std::string const kennung = "'K" + std::to_string(nummer) + "'";
            std::string const eigen = name == "STRASSE" ? "($,$,$,$,$," + kennung + ",$,$,$)" : "(" + kennung + ",'x')";
            text += "#" + std::to_string(nummer++) + " = " + name + eigen + ";\n";
            text += "#" + std::to_string(nummer++) + " = " + anders + werte + ";\n";
            ++bekannt[name];
            abweichende.push_back(anders);
        }
    }
    CTEEingabeKonverter* k = Ueber(text + Ende());
    for (auto const& [name, anzahl] : bekannt)
        EXPECT_EQ(k->GibAnzahlObjekte(Text(name)), static_cast<unsigned>(anzahl)) << name;
    Lade();
    ASSERT_NE(m_Bestand, nullptr);
    // One altered name was noted for each right record, so their number is also the number of
    // objects expected: 7 + 14 + 14 letters make 35.
    EXPECT_EQ(m_Bestand->GibAnzahl(), abweichende.size());
    for (std::string const& anders : abweichende) {
        // The name followed by a blank is the form of the statistics line, where names are padded;
        // the report about an undefined type closes the name with a quotation mark.
        EXPECT_TRUE(Gemeldet(anders + " ")) << anders;
        EXPECT_EQ(Objektart::Suche(Text(anders), &m_Bestand->GibVersion()), nullptr) << anders;
    }
}

// The reader frees the binary values it makes once the object holds its own
// share; a leak shows under LeakSanitizer. The record's share is a held one: the
// value the loaded object lends refuses the free of whom it is lent to.
TEST_F(CTELeserTest, BinaryValuesLiveWithTheirObjectAndGoWithTheDataset)
{
    UeberDatei("netz-2019.cte");
    ASSERT_NE(Lade(), nullptr);
    Fachobjekt* w = Objekt("Wertetest.3");
    ASSERT_NE(w, nullptr);
    Binaerdaten* daten = w->Gib(Text("Daten"))->Gib<Binaerdaten*>();
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->GibAnteile(), 1u) << "the record's share only";
    EXPECT_EQ(daten->GibGehalteneAnteile(), 1u);
    // The object holds the only share, so a caller that was merely lent the value cannot free it.
    // The refusal must leave the value alive and readable, which the next two checks show.
    EXPECT_THROW(daten->Vernichte(), ObjektGesichert);
    ASSERT_TRUE(VerdilObjekt::IstLebend(daten));
    EXPECT_EQ(w->Gib(Text("Daten"))->Gib<Binaerdaten*>()->GibAnzahl(), 2u);
    m_Bestand.reset();
    // After the reset, daten is used only for the question whether an object still lives at that
    // address; its content may not be read any more.
    EXPECT_FALSE(VerdilObjekt::IstLebend(daten));
}

TEST_F(CTELeserTest, SecondLoadNumbersAboveTheFirstAndReachesOnlyItsOwnObjects)
{
    std::string const datei = Kopf() + kKlasse + "#2 = STRASSE($,$,$,$,$,'S',$,#1,$);\n" + Ende();
    Ueber(datei);
    Lade();
    ASSERT_NE(Objekt("Strasse.2"), nullptr);
    // The first dataset is gone before the second load begins.
    m_Bestand.reset();
    Datenbestand* zweiter = Lade();
    // The second load adds the highest number of the first to its own: record #2 becomes 2 + 2 =
    // 4. Identifiers from several loads of one reader therefore do not collide.
    Fachobjekt* strasse = zweiter->Suche(Text("Strasse.4"));
    ASSERT_NE(strasse, nullptr);
    Fachobjekt* klasse = strasse->Gib(Text("Strassenklasse"))->Gib<Fachobjekt*>();
    ASSERT_NE(klasse, nullptr);
    // The first dataset is gone, so the reference must lead to the class the second load made and
    // not to an address remembered from the first.
    EXPECT_EQ(klasse->GibDatenbestand(), zweiter);
}

// A load into a dataset under a transaction records every value it sets as
// a write by name would, and the rollback leaves the dataset as it was: the
// objects made are gone and an object that was there before loses the
// inverse relation the load gave it.
TEST_F(CTELeserTest, LoadUnderATransactionIsUndoneExactly)
{
    Halter<Version> version(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    Fachobjekt* vorher = bestand->FuegeHinzu(Objektart::Gib(Text("Wertetest_Ziel"), version.get()));
    ASSERT_NE(vorher, nullptr);
    // The object gets number 50 so that the file's relation can name it as #50 although the file
    // has no such record. This is how the load reaches an object it did not create.
    vorher->SetzeObjektId(Text("Wertetest_Ziel.50"));
    Halter<AnyType> text(AnyType::Erzeuge<Text>(Text("alt")));
    vorher->Setze(Text("t"), text.get());
    ASSERT_TRUE(vorher->Gib(Text("s"))->IstUnbelegt());

    // The transaction begins after the earlier object has its identifier and its text. Both thus
    // belong to the state that the rollback must bring back.
    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand.get());
    Ueber(Kopf() +
          "#3 = WERTETEST(5,$,$,2.5,$,0.25,$,$,.T.,'01.02.2020',$,$,$,\"00AFF\",'abcd','M\\X\\FCnchen',$,$,\n"
          "  (1,2,3),(1.5,2.5),(1,2),'O''Neil',$,(#4,#50),$,$,$,$);\n#4 = WERTETEST_ZIEL('Ziel');\n" +
          Ende());
    // The load goes through the inner reader because it is to fill the dataset given here, the one
    // under the transaction, where the fixture's Lade would take a new one.
    CTEEingabeKonverterZugriff::Leser(m_Leser.get()).Lade(bestand.get(), nullptr, nullptr);
    Fachobjekt* w = bestand->Suche(Text("Wertetest.3"));
    ASSERT_NE(w, nullptr);
    // The object from before and the two of the file. The one from before must now hold the
    // inverse of the relation in its property s.
    EXPECT_EQ(bestand->GibAnzahl(), 3u);
    EXPECT_EQ(vorher->Gib(Text("s"))->GibAnzahl(), 1u);

    // Each value of the record: the value before, then the value added.
    std::vector<std::pair<eAktion, Text>> satz;
    for (Transaktion::Operation const& o : t->GibProtokoll())
        if (o.IstVon(w) && o.m_eAktion != akt_erzeugen)
            satz.emplace_back(o.m_eAktion, o.m_strEigenschaft);
    // Asserted, since the loop reads entry i + 1 and would run past the end of an odd list.
    ASSERT_EQ(satz.size() % 2, 0u);
    std::set<std::string> namen;
    for (std::size_t i = 0; i < satz.size(); i += 2) {
        EXPECT_EQ(satz[i].first, akt_setzen);
        EXPECT_EQ(satz[i + 1].first, akt_hinzufuegen);
        EXPECT_EQ(satz[i].second, satz[i + 1].second);
        namen.insert(satz[i].second.AlsString());
    }
    for (char const* name : {"Ganz", "Reell", "Einfach", "Wahr", "Tag", "Daten", "Text_laenge", "Pflicht", "Menge",
                             "Liste", "r"})
        EXPECT_EQ(namen.count(name), 1u) << name;

    t->Verwirf(true);
    Transaktion::Deaktiviere();
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
    EXPECT_EQ(bestand->Suche(Text("Wertetest.3")), nullptr);
    EXPECT_EQ(bestand->Suche(Text("Wertetest_Ziel.4")), nullptr);
    // The same address is expected, not merely an object with that identifier: the rollback may
    // not replace the object that was there before.
    EXPECT_EQ(bestand->Suche(Text("Wertetest_Ziel.50")), vorher);
    EXPECT_EQ(vorher->Gib(Text("s"))->GibAnzahl(), 0u);
    EXPECT_EQ(vorher->Gib(Text("t"))->Gib<Text>(), Text("alt"));
}

TEST_F(CTELeserTest, MissingFileEndsWithAnExceptionAndNoDataset)
{
    m_Eingabe.reset(DateiEingabe::Erzeuge(Text(Datei("gibt-es-nicht.cte"))));
    m_Leser.reset(CTEEingabeKonverter::Erzeuge(m_Eingabe.get()));
    bool const erweiterungen = Umgebung::GibErweiterungen();
    // The switch is handed over as the opposite of its present state. Only so does the last check
    // show that the failed load put it back, for with an equal value the two states could not be
    // told apart.
    m_Leser->TransportiereErweiterungen(!erweiterungen);
    // Once, as the exception: nothing is reported besides.
    std::string const pfad = Datei("gibt-es-nicht.cte");
    VerdilTest::ErwarteAusnahme<FehlerOeffnen>([&] { m_Leser->Lade(nullptr, nullptr); }, 0xA0490007u, mt_fehler,
                                               "Datei " + pfad + " wurde nicht gefunden.");
    EXPECT_FALSE(Gemeldet("wurde nicht gefunden."));
    EXPECT_EQ(Umgebung::GibErweiterungen(), erweiterungen) << "the extensions switch is restored";
}

class Abbruch : public Abbruchsignal {
public:
    // Answers every query with a cancel, so the load is broken off the first time the reader asks.
    bool Empfange() override { return true; }
};

TEST_F(CTELeserTest, CancelledLoadGivesNoDataset)
{
    Ueber(Kopf() + kKlasse + Ende());
    // Registriere returns the signal that was in force before. That one is put back before this
    // one is freed, so the environment does not keep a pointer to a dead object.
    Abbruch* signal = new Abbruch;
    Abbruchsignal* vorher = Umgebung::Registriere(signal);
    EXPECT_THROW(m_Leser->Lade(nullptr, nullptr), FehlerLesen);
    Umgebung::Registriere(vorher);
    signal->Vernichte();
    EXPECT_TRUE(Gemeldet("Der CTE-Import wurde durch den Benutzer abgebrochen."));
}

// The failure reason tells a load that read its whole file from one that did
// not, also where the reader returns a dataset: a file cut off before its end
// marker holds records that are not there. Wherever it is cut, the dataset it
// gives holds its records filled, from a file as from text held in memory
// (whose end the channel knows before it is read).
TEST_F(CTELeserTest, TheFailureReasonSaysWhyALoadDidNotReadItsWholeFile)
{
    std::string const strasse = "#2 = STRASSE($,$,$,$,$,'S',$,#1,$);\n";
    std::string const ganz = Kopf() + kKlasse + strasse + Ende();
    char const* const dateiende =
        "Das Dateiende ist syntaktisch fehlerhaft. Es wird die Markierung \"END-ISO-10303-21;\" erwartet.";
    // bestand and strasse are separate expectations: a file cut early still gives a dataset, only
    // without the road.
    struct Fall {
        char const* name;
        std::string text;
        char const* grund; // empty: the load read everything
        bool bestand;
        bool strasse; // the dataset holds Strasse.2, filled
        int syntax = 0; // warnings that the input ends where a record should begin
    } const faelle[] = {
        {"whole file", ganz, "", true, true},
        {"cut off in the data", Kopf() + kKlasse + strasse, dateiende, true, true},
        {"cut off in a record", ganz.substr(0, ganz.find(kKlasse) + 12), dateiende, true, false},
        {"cut off after ENDSEC;", Kopf() + kKlasse + strasse + "ENDSEC;\n", dateiende, true, true},
        {"cut off in ENDSEC;", Kopf() + kKlasse + strasse + "EN", dateiende, true, true},
        {"a stray byte after the records", Kopf() + kKlasse + strasse + "E", dateiende, true, true, 1},
        {"a stray byte after a line break", Kopf() + kKlasse + strasse + "x\n", dateiende, true, true},
        {"no header", "kein CTE\n", "Der Header der CTE-Datei ist syntaktisch fehlerhaft.", false, false},
        {"whole file again", ganz, "", true, true},
    };
    Testhilfe::Ordner ordner;
    // The faults each case reported from a text buffer, which a file reports alike.
    std::map<std::string, std::vector<std::string>> fehler;
    // The order of the two rounds matters: the buffer round fills the map of reports, the file
    // round compares with it.
    for (bool const ausDatei : {false, true}) {
        for (Fall const& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (ausDatei ? ", from a file" : ", from a text buffer"));
            hoerer->meldungen.clear();
            if (ausDatei) {
                m_Eingabe.reset(DateiEingabe::Erzeuge(Text(ordner.Schreibe("geschnitten.cte", f.text))));
                m_Leser.reset(CTEEingabeKonverter::Erzeuge(m_Eingabe.get()));
            } else {
                Ueber(f.text);
            }
            Halter<Datenbestand> bestand;
            // The exception is expected for the case without a dataset, and bestand then stays
            // null. The reason is asked from the reader afterwards, in the same way whether the
            // load returned or threw.
            try {
                bestand.reset(m_Leser->Lade(nullptr, nullptr));
            } catch (FehlerLesen const&) {
            }
            EXPECT_EQ(bestand != nullptr, f.bestand);
            EXPECT_EQ(m_Leser->GibLadefehler().AlsString(), f.grund);
            std::vector<std::string> gemeldet;
            // Only faults and warnings are compared; reports of other kinds are left out of the
            // comparison.
            for (Mithoerer::Eintrag const& e : hoerer->meldungen)
                if (e.typ == mt_fehler || e.typ == mt_warnung)
                    gemeldet.push_back(e.text);
            if (ausDatei)
                EXPECT_EQ(gemeldet, fehler[f.name]);
            else
                fehler[f.name] = gemeldet;
            EXPECT_EQ(std::count(gemeldet.begin(), gemeldet.end(), "Die Datei ist syntaktisch fehlerhaft."),
                      f.syntax);
            if (bestand == nullptr)
                continue;
            Fachobjekt* s = bestand->Suche(Text("Strasse.2"));
            EXPECT_EQ(s != nullptr, f.strasse);
            if (s != nullptr) {
                // The content is looked at before a text is taken from it: an object that was
                // created but never filled would have no value or an empty one here.
                AnyWert const* id = s->GibInhalt(Text("VIAKAT_ID"));
                ASSERT_TRUE(id != nullptr && id->GibTyp() != typ_leer) << "an object of the dataset is filled";
                EXPECT_EQ(id->Gib<Text>(), Text("S"));
            }
        }
    }
    // A cancel, on the same reader as a good load before it.
    Ueber(ganz);
    // The reason must be empty after the good load and name the cancel after the second. Both
    // loads run on one reader, so each has to set the reason anew.
    Halter<Datenbestand> gut(m_Leser->Lade(nullptr, nullptr));
    EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty());
    Abbruch* signal = new Abbruch;
    Abbruchsignal* vorher = Umgebung::Registriere(signal);
    EXPECT_THROW(m_Leser->Lade(nullptr, nullptr), FehlerLesen);
    Umgebung::Registriere(vorher);
    signal->Vernichte();
    EXPECT_EQ(m_Leser->GibLadefehler().AlsString(), "Der CTE-Import wurde durch den Benutzer abgebrochen.");
}

// A file whose version the catalogue refuses is read as 1.000, which knows
// none of its types: a load that takes none of its records for that failed,
// and says so, naming the version as the header gives it, once for the whole
// load (each pass reads the header again). The same reader then loads a file
// of a known version as ever.
TEST_F(CTELeserTest, AFileOfAnUnknownVersionThatGivesNoObjectIsAFailedLoad)
{
    std::string const grund = "Die in der CTE-Datei angegebene Schema-Version ist fehlerhaft. Gelesen: VIAKAT 9.999";
    std::string const daten = kKlasse + "#2 = STRASSE($,$,$,$,$,'S',$,#1,$);\n" + Ende();
    // The second run repeats everything with a new reader and cleared reports. A report that came
    // only once per process would be absent in it.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        hoerer->meldungen.clear();
        Ueber(Kopf("VIAKAT 9.999") + daten);
        VerdilTest::ErwarteAusnahme<FehlerLesen>([&] { Lade(); }, 0xA0490009u, grund);
        EXPECT_EQ(m_Leser->GibLadefehler().AlsString(), grund);
        // Several passes read the header, and each meets the bad version; the listener may still
        // hold the report only once per load.
        EXPECT_EQ(Anzahl("Schema-Version ist fehlerhaft"), 1);
    }
    // Asking for the version alone does not fail. It gives the replacement 1.000, whose number
    // form is 10000, so the refusal belongs to a load that yields no object.
    Halter<Version> version(m_Leser->GibVersion(true));
    EXPECT_EQ(version->ToInt(), 10000) << "read as 1.000, as the header reading does";

    Ueber(Kopf() + daten);
    ASSERT_NE(Lade(), nullptr);
    EXPECT_EQ(m_Bestand->GibAnzahl(), 2u);
    EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty());
}

struct Praefixfall {
    char const* beschreibung;
    char const* praefix;
};

class CTELeserPraefixTest : public ::testing::TestWithParam<Praefixfall> {};

TEST_P(CTELeserPraefixTest, IsTheFileNameWithoutItsExtension)
{
    // The paths need not exist: the prefix is worked out from the name of the input alone, and the
    // file is not read.
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(GetParam().beschreibung)));
    Halter<CTEEingabeKonverter> k(CTEEingabeKonverter::Erzeuge(eingabe.get()));
    EXPECT_EQ(CTEEingabeKonverterZugriff::Leser(k.get()).IdPraefixBestimmen(), Text(GetParam().praefix));
}

// The name is cut at its first dot, so "netz.cte.gz" and "netz.cte" both give "netz-", and a dot
// in a folder's name does not count. Slash and backslash both end the folder part. A name that is
// empty before its dot gives "#" in place of a prefix.
INSTANTIATE_TEST_SUITE_P(Pfade, CTELeserPraefixTest,
                         ::testing::Values(Praefixfall{"/daten/netz.cte", "netz-"},
                                           Praefixfall{"/daten.alt/netz.cte", "netz-"},
                                           Praefixfall{"C:\\daten\\netz.cte.gz", "netz-"},
                                           Praefixfall{".cte", "#"}, Praefixfall{"netz", "netz-"}));

TEST_F(CTELeserTest, IdentifiersWithoutClassTakeThePrefix)
{
    Ueber(Kopf() + kKlasse + Ende());
    Datenbestand* b = Lade();
    CTELeser& leser = CTEEingabeKonverterZugriff::Leser(m_Leser.get());
    EXPECT_EQ(b->Suche(Text("Strassenklasse.1")), nullptr) << "key tables are renamed after the load";
    Fachobjekt* klasse = b->Suche(Text("Strassenklasse.A"));
    ASSERT_NE(klasse, nullptr);
    // Without the class, the number alone follows the prefix: "Strasse.12" and "12" both become
    // "p-12", so a class in front of the number is dropped.
    leser.m_bIdMitKlasse = false;
    EXPECT_EQ(leser.GibObjektId(klasse->GibObjektart(), klasse, Text("p-"), Text("Strasse.12"), 1),
              Text("p-12"));
    EXPECT_EQ(leser.GibObjektId(klasse->GibObjektart(), klasse, Text("p-"), Text("12"), 1), Text("p-12"));
    // With the class, the prefix plays no part: the last argument 1 gives the key table's name by
    // key, 0 returns the given text unchanged.
    leser.m_bIdMitKlasse = true;
    EXPECT_EQ(leser.GibObjektId(klasse->GibObjektart(), klasse, Text("p-"), Text("x"), 1),
              Text("Strassenklasse.A"))
        << "a key table is named by its key";
    EXPECT_EQ(leser.GibObjektId(klasse->GibObjektart(), klasse, Text("p-"), Text("x"), 0), Text("x"));
}

// The identifier is written into the reader's own text in place: names and
// numbers of every length, each shorter one after a longer one, read as the
// name, a dot and the number with the base.
TEST_F(CTELeserTest, IdentifierIsTheNameAndTheNumberWithItsBase)
{
    Ueber(Kopf() + kKlasse + Ende());
    ASSERT_NE(Lade(), nullptr);
    CTELeser& leser = CTEEingabeKonverterZugriff::Leser(m_Leser.get());
    struct Fall {
        char const* name;
        int n;
        int basis;
    };
    // Neighbouring cases change between long and short, so characters left over from a longer
    // identifier would show in the next one. The sums reach both signs: -12345 + 12340 gives
    // "a.-5", and an empty name gives the number alone without a dot, "314".
    static Fall const faelle[] = {
        {"Wertetest_Ziel_mit_langem_Namen", 1234567, 0}, {"Strassenklasse", 2147483647, 2147483647},
        {"Wertetest_Ziel", 42, 0}, {"Strasse_Punkt", 7, 100}, {"Wertetest", 123456, 0}, {"Strasse_", 99, 1},
        {"Strasse", 5, 0}, {"Stra", 10, 0}, {"Str", 0, 0}, {"ab", -1, 0}, {"a", -12345, 12340},
        {"Punkt", 5, -2147483647}, {"", 314, 0}, {"", -7, 0}, {"x", 12345678, 87654321},
    };
    for (Fall const& f : faelle) {
        leser.m_nIdBasis = f.basis;
        // Added as long long, because the largest case, 2147483647 + 2147483647 = 4294967294, does
        // not fit into an int.
        std::string erwartet = std::to_string(static_cast<long long>(f.n) + f.basis);
        if (*f.name != '\0')
            erwartet = std::string(f.name) + "." + erwartet;
        EXPECT_EQ(leser.Kennung(Text(f.name), f.n).AlsString(), erwartet) << f.name << " " << f.n;
    }
}

// The 1.015 sample: reference-system key tables made in the prefix pass, a
// position with its systems, a point object and a value-test object.
void PruefeBeispiel1015(Datenbestand* b)
{
    // An ASSERT in a helper ends only the helper: the calling test records the failure and goes on
    // with its own checks.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GibVersion().GibText(false), Text("1.015"));
    EXPECT_EQ(b->GibAnzahl(), 6u);
    Fachobjekt* datum = b->Suche(Text("geodaetisches_Datum.1"));
    ASSERT_NE(datum, nullptr) << "key tables are named by their key";
    EXPECT_EQ(datum->Gib(Text("Langtext"))->Gib<Text>(), Text("DHDN"));
    Fachobjekt* position = b->Suche(Text("direct_position.3"));
    ASSERT_NE(position, nullptr);
    // Here the position is an object that keeps its numbers as a list, with its systems as
    // references. In compact mode the point would hold a coordinate value in its place.
    Liste<double> const koordinate = position->Gib(Text("Koordinate"))->Gib<Liste<double>>();
    ASSERT_EQ(koordinate.size(), 3u);
    EXPECT_EQ(koordinate.front(), 3500000.5);
    EXPECT_EQ(position->Gib(Text("in_pos_ref_system"))->Gib<Fachobjekt*>(), datum);
    Fachobjekt* punkt = b->Suche(Text("Punkt.4"));
    ASSERT_NE(punkt, nullptr);
    // The point leads to the position object itself, so both the record's own object and the
    // reference to it are checked.
    EXPECT_EQ(punkt->Gib(Text("hat_Lage"))->Gib<Fachobjekt*>(), position);
    Fachobjekt* po = b->Suche(Text("allgemeines_Punktobjekt.5"));
    ASSERT_NE(po, nullptr);
    EXPECT_EQ(po->Gib(Text("fachliche_Bedeutung"))->Gib<Text>(), Text("99999.9999"));
    EXPECT_EQ(b->Suche(Text("Wertetest.6"))->Gib(Text("Kard"))->GibAnzahl(), 3u);
}

TEST_F(CTELeserTest, Sample1015LoadsWithItsReferenceSystems)
{
    UeberDatei("beispiel-1015.cte");
    PruefeBeispiel1015(Lade());
    EXPECT_FALSE(Gemeldet("Es gab Fehler bei der Initialisierung"));
}

TEST_F(CTELeserTest, Sample1015InCompactModeKeepsThePointsPositionInItself)
{
    Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text("Kompakt"));
    UeberDatei("beispiel-1015.cte");
    Datenbestand* b = nullptr;
    // The setting outlives the test, and this fixture does not reset it. It is therefore put back
    // on both ways out, and an exception is passed on so that the test still fails.
    try {
        b = Lade();
    } catch (...) {
        Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text("VIAKAT"));
        throw;
    }
    Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text("VIAKAT"));
    ASSERT_NE(b, nullptr);
    Fachobjekt* punkt = b->Suche(Text("Punkt.4"));
    ASSERT_NE(punkt, nullptr);
    AnyType const* lage = punkt->Gib(Text("hat_Lage"));
    // The same file that gives a reference to direct_position.3 in the usual format gives the
    // coordinate itself here.
    ASSERT_EQ(lage->GibTyp(), typ_koordinate);
    EXPECT_EQ(lage->Gib<Koordinate>().X(), 3500000.5);
    EXPECT_FALSE(Gemeldet("Setzung fehlgeschlagen"));
}

TEST_F(CTELeserTest, Sample1015IsTransformedToTheTargetSystemAfterLoading)
{
    // The target system is only noted at this point; the load that follows carries the change out
    // on the coordinates it has read.
    UeberDatei("beispiel-1015.cte")->Transformiere(krs_ETRS89_UTM32);
    Datenbestand* b = Lade();
    ASSERT_NE(b, nullptr);
    Fachobjekt* position = b->Suche(Text("direct_position.3"));
    ASSERT_NE(position, nullptr);
    Koordinate k;
    ASSERT_TRUE(Fachobjekt::LiesKoordinate(position, k));
    EXPECT_EQ(k.GibKoordRefSys(), krs_ETRS89_UTM32);
    // Both zones share the central meridian 9 degrees east: the easting moves
    // by the false-easting difference and the datum shift only.
    EXPECT_NEAR(k.X(), 500000.0, 300.0);
}

TEST_F(CTELeserTest, Sample1015WrappedLoadsAlike)
{
    std::string text = Inhalt("beispiel-1015.cte");
    std::string umbrochen;
    bool daten = false;
    for (char c : text) {
        umbrochen += c;
        // Compares the last five characters written so far with "DATA;". The size check keeps the
        // start of the comparison from going below zero, and once found the flag stays set.
        daten = daten || (umbrochen.size() > 8 && umbrochen.compare(umbrochen.size() - 5, 5, "DATA;") == 0);
        // From the data section on, a line break and two blanks follow every comma. Records then
        // stretch over many lines, and values begin with blanks. Commas are taken plainly, without
        // regard to quotes.
        if (daten && c == ',')
            umbrochen += "\r\n  ";
    }
    Ueber(umbrochen);
    PruefeBeispiel1015(Lade());
}

TEST_F(CTELeserTest, Sample1015CompressedLoadsAlike)
{
    Testhilfe::Ordner ordner;
    std::string const pfad = ordner.Unter("beispiel-1015.cte");
    {
        Halter<DateiAusgabe> aus(DateiAusgabe::Erzeuge(Text(pfad)));
        // Compression is chosen before the output is opened. The block's end releases the output,
        // so the packed file is complete when it is read.
        aus->Komprimiere(true);
        aus->Oeffne();
        std::istringstream zeilen(Inhalt("beispiel-1015.cte"));
        for (std::string zeile; std::getline(zeilen, zeile);)
            aus->SchreibeZeile(Text(zeile));
        aus->Schliesse();
    }
    std::string gepackt = pfad;
    // The test leaves open whether the output keeps the given name or adds ".gz", and takes the
    // file that exists.
    if (!std::filesystem::exists(gepackt))
        gepackt += ".gz";
    m_Eingabe.reset(DateiEingabe::Erzeuge(Text(gepackt)));
    m_Leser.reset(CTEEingabeKonverter::Erzeuge(m_Eingabe.get()));
    PruefeBeispiel1015(Lade());
}

TEST_F(CTELeserTest, ReportsNameTheRecordTheyAriseInAndNoOther)
{
    // Faults of the creation pass, of the filling pass (of the record walk and
    // of the tokenizer inside a record), and a line that is no record after
    // records without any.
    Ueber(Kopf() +
          "#1 = STRASSENKLASSE('A','Bundesautobahn');\n"
          "#2 = STRASSE('01.01.2020',$,$,$,$,'S-1','A 7',#1,$);\n"
          "#3 = UNBEKANNT(1);\n"
          "#4 = STRASSE('01.01.2020',$,$,$,$,'S-2',$,#1,$);\n"
          "#5 = STRASSE('01.01.2020',$,$,$,$,'S-3','A 9',#1,$)x);\n"
          "#6 = STRASSE('01.01.2020',$,$,$,$,'S-4','A 8',#1,$);\n"
          "X = STRASSE();\n"
          "#7 = STRASSE('01.01.2020',$,$,$,$,'S-5','A 6',#1,$,1);\n"
          "#1 = STRASSENKLASSE('B','Bundesstrasse');\n" +
          Ende());
    Lade();
    std::vector<std::string> berichte;
    // Keeps the reports that name a record and those about an absent "#", which name none.
    // Statistics and other lines of the load drop out, so the whole list can be compared in order.
    for (auto const& m : hoerer->meldungen)
        if (m.text.find(" - Entity #") != std::string::npos || m.text.find(" # nicht gefunden") != std::string::npos)
            berichte.push_back(m.text);
    std::string const satz5 = " - Entity #5 - Klasse Strasse", satz7 = " - Entity #7 - Klasse Strasse";
    std::vector<std::string> const erwartet = {
        "Objektart \"UNBEKANNT\" ist in der verwendeten Fachdatenmodell-Version nicht definiert. - Entity #3",
        "Einf\xFChrendes # nicht gefunden",
        "Entity kommt mehrfach vor. Zeile: 16 - Entity #1 - Klasse STRASSENKLASSE",
        "CTE-String ist nach schlie\xDF" "ender Klammer nicht beendet." + satz5,
        "Der CTE-String enth\xE4lt \xFC" "berz\xE4hlige Zeichen bei x)" + satz5,
        "Es gab Fehler bei der Initialisierung des Objekts." + satz5,
        "Einf\xFChrendes # nicht gefunden",
        "Der CTE-String enth\xE4lt \xFC" "berz\xE4hlige Zeichen bei 1)" + satz7,
        "Es gab Fehler bei der Initialisierung des Objekts." + satz7,
    };
    EXPECT_EQ(berichte, erwartet);
}

TEST_F(CTELeserTest, Sample1015DuplicateKeyTableIsDroppedAndLeavesTheFirstAlone)
{
    std::string text = Inhalt("beispiel-1015.cte");
    // The copy stands behind the first #1 and has another key and text. The common check then
    // expects the text "DHDN", so neither a second object nor the new text may have got through.
    text.insert(text.find("#2 ="), "#1 = GEODAETISCHES_DATUM('5','ETRS89');\n");
    Ueber(text);
    PruefeBeispiel1015(Lade());
    EXPECT_TRUE(Gemeldet("Entity kommt mehrfach vor."));
}

// The prefix pass reads reference systems before the other records: one
// whose number an earlier record of another type has makes nothing there
// either, and that earlier record is read into its own object. (A reference
// to the number that asks for a reference system then gets one made for it,
// as for a missing record.)
TEST_F(CTELeserTest, Sample1015ReferenceSystemAfterARecordOfItsNumberIsLeftOut)
{
    std::string text = Inhalt("beispiel-1015.cte");
    // The new record is put before the datum of the same number, so it is the first in the file
    // although the datum's type is the one read in an earlier pass.
    text.insert(text.find("#1 ="), "#1 = WERTETEST_ZIEL('Z1');\n");
    Ueber(text);
    ASSERT_NE(Lade(), nullptr);
    EXPECT_EQ(Objekt("geodaetisches_Datum.1"), nullptr);
    ASSERT_NE(Objekt("Wertetest_Ziel.1"), nullptr);
    EXPECT_EQ(Objekt("Wertetest_Ziel.1")->Gib(Text("t"))->Gib<Text>(), Text("Z1"));
    // Prefix, creating and filling pass all come by the repeated number, but only one of them may
    // report it.
    EXPECT_EQ(Anzahl("kommt mehrfach vor"), 1);
    EXPECT_FALSE(Gemeldet("Fehler in Entity"));
}

TEST_F(CTELeserTest, Sample1015BadHeaderLoadsNothing)
{
    std::string text = Inhalt("beispiel-1015.cte");
    // Takes away only the quote that opens the file's name. The rest of the header is left
    // unchanged, so the load fails on this one character.
    text.replace(text.find("FILE_NAME('"), 11, "FILE_NAME(");
    Ueber(text);
    EXPECT_THROW(Lade(), FehlerLesen) << "a broken header gives no dataset";
    EXPECT_TRUE(Gemeldet("Der Header der CTE-Datei ist syntaktisch fehlerhaft."));
}

TEST_F(CTELeserTest, Sample1015WithoutEndMarkerReportsOncePerCreatingPass)
{
    std::string text = Inhalt("beispiel-1015.cte");
    // Everything before the end marker is complete, so the dataset must be the full one in spite
    // of the reports.
    text.erase(text.find("END-ISO"));
    Ueber(text);
    PruefeBeispiel1015(Lade());
    EXPECT_EQ(Anzahl("Das Dateiende ist syntaktisch fehlerhaft."), 2) << "prefix and creation pass";
}

TEST_F(CTELeserTest, Sample1015UnknownTypeIsCountedAndSkipped)
{
    std::string text = Inhalt("beispiel-1015.cte");
    // The first ENDSEC; of the file closes the header. The search therefore starts at DATA; to put
    // the record at the end of the data section.
    text.insert(text.find("ENDSEC;", text.find("DATA;")), "#7 = BEISPIEL('x');\n");
    Ueber(text);
    PruefeBeispiel1015(Lade());
    EXPECT_EQ(
        Anzahl("Objektart \"BEISPIEL\" ist in der verwendeten Fachdatenmodell-Version nicht definiert."), 1);
}

TEST_F(CTELeserTest, ReferenceSystemsOf1015AreMadeForMissingRecords)
{
    // Neither #8 nor #9 has a record. Each still becomes an object of the type its place in the
    // position asks for, and its identifier takes the number of the reference:
    // geodaetisches_Datum.8 and Koordinatensystem.9. In other places a missing target is only
    // reported.
    Ueber(Kopf("VIAKAT 1.015") + "#3 = DIRECT_POSITION((1.0,2.0),#8,#9);\n" + Ende());
    Datenbestand* b = Lade();
    Fachobjekt* datum = b->Suche(Text("geodaetisches_Datum.8"));
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(b->Suche(Text("direct_position.3"))->Gib(Text("in_pos_ref_system"))->Gib<Fachobjekt*>(), datum);
    EXPECT_NE(b->Suche(Text("Koordinatensystem.9")), nullptr);
}

TEST_F(CTELeserTest, XtraFilesOf1010CarryTheRoadPointFirst)
{
    UeberDatei("xtra-1010.cte");
    Datenbestand* b = Lade();
    Fachobjekt* teil = b->Suche(Text("Teilbauwerk.3"));
    ASSERT_NE(teil, nullptr);
    EXPECT_EQ(teil->Gib(Text("Teilbauwerksnummer"))->Gib<Text>(), Text("TBW 7"));
    EXPECT_EQ(teil->Gib(Text("gehoert_zu_Bauwerk"))->Gib<Fachobjekt*>(), b->Suche(Text("Bauwerk.1")));
    // With the correction on, the first field of the record goes to bei_Strassenpunkt and the date
    // behind it to gueltig_von.
    EXPECT_EQ(teil->Gib(Text("bei_Strassenpunkt"))->GibAnzahl(), 1u);
    EXPECT_EQ(teil->Gib(Text("gueltig_von"))->Gib<Datum>(), Datum::Gib(2009, 1, 1));
    EXPECT_FALSE(Gemeldet("Es gab Fehler bei der Initialisierung"));
}

TEST_F(CTELeserTest, XtraCorrectionCanBeSwitchedOff)
{
    bool const vorher = Umgebung::m_bCTE1010Error;
    // The switch is held by the environment, so it is put back straight after the load, ahead of
    // the first check.
    Umgebung::m_bCTE1010Error = false;
    UeberDatei("xtra-1010.cte");
    Datenbestand* b = Lade();
    Umgebung::m_bCTE1010Error = vorher;
    Fachobjekt* teil = b->Suche(Text("Teilbauwerk.3"));
    ASSERT_NE(teil, nullptr);
    EXPECT_TRUE(teil->Gib(Text("bei_Strassenpunkt"))->IstUnbelegt()) << "read in index order";
    // Without the correction every value goes to the property of its position: the road point's
    // reference lands in gueltig_von, where it is no date and is reported, and the date slips one
    // place on to gueltig_bis.
    EXPECT_EQ(teil->Gib(Text("gueltig_bis"))->Gib<Datum>(), Datum::Gib(2009, 1, 1));
    EXPECT_TRUE(
        Gemeldet("Die CTE-Darstellung eines Datums (String) zur Eigenschaft gueltig_von ist fehlerhaft."));
}

TEST_F(CTELeserTest, DirectPositionIntoACoordinateTakesTheFirstTwoOrThree)
{
    Ueber(Kopf("VIAKAT 1.015") + Ende());
    // Reading the header gives the reader the version 1.015, on which the reading of a position's
    // attributes rests. The file has no records; the texts are handed to the reader directly.
    Halter<Version> v(m_Leser->GibVersion(true));
    CTELeser& leser = CTEEingabeKonverterZugriff::Leser(m_Leser.get());
    valCTEType halter;
    // Each text starts behind the record's opening parenthesis, as the reader sees it. Two numbers
    // leave the height unset, three fill it, and a single number fills nothing: the coordinate
    // keeps 0, 0 and no height.
    for (auto const& [text, x, y, z] :
         {std::tuple<char const*, double, double, float>{"(1.5,2.5),$,$)", 1.5, 2.5, Koordinate::kOhneHoehe},
          {"(1.5,2.5,3.0),$,$)", 1.5, 2.5, 3.0f},
          {"(7.0),$,$)", 0.0, 0.0, Koordinate::kOhneHoehe}}) {
        Koordinate k;
        std::string const satz(text);
        // The end is the index of the last character, not one past it. The walk moves start and
        // the bounds of the attribute along, so all of them are set anew for each text.
        unsigned start = 0, ende = static_cast<unsigned>(satz.size() - 1), a = 0, e = 0xFFFFFFFFu;
        Text name;
        leser.CTEInitObj(&k, satz.c_str(), start, ende, a, e, name, halter);
        EXPECT_EQ(k.X(), x) << text;
        EXPECT_EQ(k.Y(), y) << text;
        EXPECT_EQ(k.Z(), z) << text;
    }
}

namespace {

// The plain-typed sets and lists of a holder, element by element in order.
std::string Elemente(valCTEType const& h)
{
    std::ostringstream aus;
    // Text and Datum are turned into strings first, the other types go to the stream directly.
    // Each element ends with a comma and each container with a semicolon, so a set of 1 and 2
    // beside an empty list reads "Zahlen:1,2,;:;" and cannot be taken for the reverse.
    auto folge = [&](char const* art, auto const& container) {
        aus << art << ':';
        for (auto const& element : AggregatKern::Von(container)) {
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, Text>)
                aus << element.AlsString();
            else if constexpr (std::is_same_v<std::decay_t<decltype(element)>, Datum>)
                aus << element.GibText().AlsString();
            else
                aus << element;
            aus << ',';
        }
        aus << ';';
    };
    auto beide = [&](char const* art, auto const& menge, auto const& liste) {
        folge(art, menge);
        folge("", liste);
    };
    beide("Zahlen", h.m_setZahlen, h.m_lstZahlen); beide("Reell", h.m_setReell, h.m_lstReell);
    beide("Einfach", h.m_setEinfach, h.m_lstEinfach); beide("Wahr", h.m_setWahr, h.m_lstWahr);
    beide("Texte", h.m_setTexte, h.m_lstTexte); beide("Daten", h.m_setDaten, h.m_lstDaten);
    return aus.str();
}

// Reads every text into every single-valued (or every multi-valued) property
// of the type the general way, lies(false, ...), and the short way,
// lies(true, ...): both must give the same reports and the same value.
template <class Lies>
void BeideWege(CTELeser& leser, Objektart const* art, bool mehrwertig, std::vector<std::string> const& texte,
               Lies&& lies)
{
    // Counts the comparisons made. The filter below could leave no property at all, and the test
    // would then pass without having compared anything; the check at the end prevents that.
    unsigned geprueft = 0;
    for (Eigenschaft const* e : art->GibEigenschaften(true)) {
        // Leaves out the inverse, artificial and implicit properties and those of the other arity,
        // so each test gets just the kind its short way is for.
        if (e == nullptr || e->IstMehrwertig() != mehrwertig || e->IstInvers() || e->IstKuenstlich() ||
            e->IstImplizit())
            continue;
        CTELeser::Merkmal const merkmal = leser.GibMerkmal(e);
        Text const name = e->GibName();
        for (std::string const& text : texte) {
            // The holders outlive the values, which may name their binary values.
            valCTEType halterAllgemein, halterKurz;
            Halter<AnyType> allgemein(AnyType::Erzeuge()), kurz(AnyType::Erzeuge());
            // The general way runs first and its reports serve as the expectation. The lambda
            // clears the listener at its start, so the two lists do not mix.
            auto const meldungenAllgemein = lies(false, e, merkmal, name, text, halterAllgemein, *allgemein);
            EXPECT_EQ(lies(true, e, merkmal, name, text, halterKurz, *kurz), meldungenAllgemein)
                << name.AlsString() << " " << text;
            EXPECT_EQ(kurz->IstUnbelegt(), allgemein->IstUnbelegt()) << name.AlsString() << " " << text;
            EXPECT_EQ(kurz->GibTyp(), allgemein->GibTyp()) << name.AlsString() << " " << text;
            EXPECT_EQ(kurz->GibAnzahl(), allgemein->GibAnzahl()) << name.AlsString() << " " << text;
            EXPECT_TRUE(kurz->IstGleich(allgemein.get())) << name.AlsString() << " " << text;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 0u);
}

} // namespace

// A loaded file's reader and the type of its value records.
class CTELeserWegeTest : public CTELeserTest {
protected:
    // A whole load comes first because the tests call inner functions of the reader, which need
    // its version and dataset. The two types belong to that dataset's version, so m_Bestand must
    // stay loaded while they are used. A failed ASSERT here keeps the test's body from running.
    void SetUp() override
    {
        CTELeserTest::SetUp();
        // #2 is what a value record's references name.
        Ueber(Kopf() + kKlasse + "#2 = WERTETEST_ZIEL('z');\n" + Ende());
        Datenbestand* b = Lade();
        ASSERT_NE(b, nullptr);
        m_pWertetest = Objektart::Gib(Text("Wertetest"), &b->GibVersion());
        ASSERT_NE(m_pWertetest, nullptr);
        m_pStrasse = Objektart::Gib(Text("Strasse"), &b->GibVersion());
        ASSERT_NE(m_pStrasse, nullptr);
    }
    CTELeser& Leser() { return CTEEingabeKonverterZugriff::Leser(m_Leser.get()); }
    // Each element put in each place of a record of the type in turn ("$"
    // in the others): the one-step cuts and the general cut and reading must
    // give the same values, reports, result and end of the walk.
    void VergleicheWege(Objektart const* art, std::vector<std::string> const& elemente);

    Objektart const* m_pWertetest = nullptr;
    Objektart const* m_pStrasse = nullptr;
};

// The records read their single values the short way; every element of
// every single-valued property must give the value and the reports the
// general attribute reading gives.
TEST_F(CTELeserWegeTest, SingleValuesReadAsTheGeneralAttributeWay)
{
    CTELeser& leser = Leser();
    Objektart const* art = m_pWertetest;
    // Besides one good text for each kind of value, the list has near misses: 2147483648 is one
    // above the largest int, 31.02.2020 no day of the calendar, 'a'b' a string with a loose quote.
    // Each is offered to every property, so most meet a type they do not fit.
    std::vector<std::string> const texte = {
        "0",      "-12",  "+7",     "2147483648", "1.5",          "-0.125",       "2.5E3",       "1.",
        "1e5",    ".T.",  ".F.",    ".X.",        "'01.02.2020'", "'31.02.2020'", "'2020-02-01'", "'abc'",
        "'a''b'", "'M\\X\\FCn'", "'a'b'", "'a' x", "\"00AFF1\"",  "\"\"",         "\"0G\"",      "#1",
        "#99",    "#",    "1 x",    "x",          "()",           "(1)",          "'",           "7 ",
        "1,2"};
    BeideWege(leser, art, false, texte,
              [&](bool einzeln, Eigenschaft const* e, CTELeser::Merkmal const& merkmal, Text const& name,
                  std::string const& text, valCTEType& halter, AnyType& wert) {
                  hoerer->meldungen.clear();
                  // The end is the last character's index in an unsigned number, so the texts may
                  // not be empty: a size of 0 would wrap round to the largest value.
                  unsigned start = 0, ende = static_cast<unsigned>(text.size()) - 1;
                  if (einzeln) {
                      // The short way gets bounds without the blanks at either end, the general
                      // one the text as it stands. For "7 " both must still agree.
                      CTETokenizer::Trim(text.c_str(), start, ende, ' ', '\t');
                      leser.Einzelwert(name, e, merkmal, text.c_str(), start, ende, halter, wert);
                  } else if (leser.CTEToProp(name, e, text.c_str(), start, ende, halter)) {
                      leser.BaueWert(merkmal, halter, wert);
                  }
                  std::vector<std::string> gemeldet;
                  for (Mithoerer::Eintrag const& m : hoerer->meldungen)
                      gemeldet.push_back(m.text);
                  return gemeldet;
              });
}

// A record's single values of plain types and its sets and lists of plain
// numbers are cut and read in one step; put in each place of a record in
// turn, every attribute text must give the values, the reports, the result
// and the end of the walk the general cut and reading give.
TEST_F(CTELeserWegeTest, PlainValuesCutAsTheGeneralWay)
{
    // Many elements are shaped to mislead a cut made in one step: commas and parentheses within
    // quotes, doubled quotes at the start, middle and end, a quote left open, characters behind a
    // complete value, and a ")" that ends the record early. Numbers lie on both sides of the int
    // range, and lists have 16 and 17 elements.
    std::vector<std::string> const elemente = {
        "0",           "-12",          "+7",           "2147483647",    "-2147483648",  "2147483648",
        "12345678901", "007",          "-",            "1.5",           "-0.125",       "2.5E3",
        "1.",          ".5",           "1e5",          "1.2345678901234", "1.23456789012345678", "3.25x",
        ".T.",         ".F.",          ".X.",          ".T",            ".T.x",         "'01.02.2020'",
        "'31.02.2020'", "'2020-02-01'", "'01.02.2020 10:00:00'", "'1.2.2020'", "'abc'", "''",
        "'a''b'",      "'M\\X\\FCn'", "'a\\X\\01b'", "'a\\Q\\b'", "'a'b'", "'a' x",
        "'a'x",        "'abc",         "\"00AFF1\"",  "#1",            "$",            "x",
        "()",          "(1)",          "1(2)",         "'a,b'",         "'a)b'",        "'",
        "1)",          "1.5)",         ".T.)",         "'a')",          "'01.02.2020')", "''''",
        "'a'''",       "'''a'",        "'a''b''c'",    "'a'''b'",       "'a''",         "'a'')",
        "'a''b')",     "'a''b' ",      "'a''(b'",      "'a''\\X\\FCb'",
        "(1,2,3)",     "(3,2,1,2)",    "(-5,0,7)",     "(7)",           "(1.5,2.5,0.75)", "(0.5,-1.25)",
        "(1.,2.5)",    "(1e5)",        "(1,2,)",       "(,1)",          "(1;2)",        "(1 ,2)",
        "((1))",       "(1)x",         "(1))",         "(2147483648,1)", "(1,2.5)",     "(#1)",
        "('a')",       "(.T.)",        "(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16)",
        "(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)"};
    VergleicheWege(m_pWertetest, elemente);
}

// References are cut and read in one step too: to an object of the type
// the property names, of another type, to none, in sets and lists of one
// and more, with blanks and "$" in them; in the creation pass of compact
// points a missing target is to come later.
TEST_F(CTELeserWegeTest, ReferencesCutAsTheGeneralWay)
{
    // In the loaded file #2 is a Wertetest_Ziel, #1 a Strassenklasse, and #99 does not exist. So
    // "(#1,#2)" mixes a wrong and a right target for a relation to Wertetest_Ziel, and "(#2,#99)"
    // a right and a missing one.
    std::vector<std::string> const elemente = {
        "#2",      "#1",       "#99",   "#0",    "#-1",    "#007", "#12345678901", "#",     "# 2",
        "#2 ",     "#2x",      "#$",    "#2,#1", "#2)",    "(#2)", "(#1)",         "(#99)", "(#1,#2)",
        "(#2,#2)", "(#2,#99)", "( #2)", "(#2 )", "(#$)",   "($)",  "(#2)x",        "(#2))", "((#2))",
        "(#)",     "(#-1)",    "()",    "(#2",   "#2(#1)", "'#2'", "(#2,$)",       "(#2,)", "(#12345678901)"};
    // The two types bring different kinds of references: Wertetest a relation of several targets,
    // Strasse the single one to its class.
    for (Objektart const* art : {m_pWertetest, m_pStrasse})
        VergleicheWege(art, elemente);
    CTELeser& leser = Leser();
    // The pass and the compact switch are the reader's own state, which the load has left behind.
    // They are changed for one more comparison and then put back.
    int const durchgang = leser.m_nDurchgang;
    bool const kompakt = leser.m_bKompaktPunkt;
    leser.m_nDurchgang = 1;
    leser.m_bKompaktPunkt = true;
    VergleicheWege(m_pWertetest, elemente);
    leser.m_nDurchgang = durchgang;
    leser.m_bKompaktPunkt = kompakt;
}

// Every element is tried in every place of a record, and each record is read twice into a new
// object, the second time with m_bSchlichtSchneiden on. The result is compared in full, with the
// positions where the walk stopped, because a cut that ends one character off could give the right
// value and still spoil the attribute after it.
void CTELeserWegeTest::VergleicheWege(Objektart const* art, std::vector<std::string> const& elemente)
{
    CTELeser& leser = Leser();
    // Counts the fields of a record with the same filter that collects the values below. If the
    // two differed, the text would have more or fewer fields than the type.
    unsigned n = 0;
    for (Eigenschaft const* e : art->GibEigenschaften(true))
        if (e != nullptr && !e->IstInvers() && !e->IstKuenstlich() && !e->IstImplizit())
            ++n;
    ASSERT_GT(n, 1u);
    Datenbestand* bestand = m_Bestand.get();
    for (unsigned stelle = 0; stelle < n; ++stelle) {
        for (std::string const& element : elemente) {
            // With three fields, place 1 and element "5", the text is "$,5,$)". The opening
            // parenthesis is left out, since the walk begins behind it.
            std::string satz;
            for (unsigned k = 0; k < n; ++k)
                satz += (k == 0 ? "" : ",") + (k == stelle ? element : std::string("$"));
            // The last place ends with the record's ")", the others with ",".
            satz += ")";
            struct Ergebnis {
                bool gut = false;
                unsigned start = 0, ende = 0;
                unsigned attributStart = 0, attributEnde = 0;
                std::vector<std::string> meldungen;
                std::vector<std::string> werte;
                // The holder's single slots, which the walk leaves as the last element read.
                std::string slots;
            };
            // Runs one reading and gathers all that can be observed of it. Flag, listener, object
            // and holder are set up anew each time, so the two readings differ only in the flag.
            auto lies = [&](bool schlicht) {
                Ergebnis r;
                leser.m_bSchlichtSchneiden = schlicht;
                hoerer->meldungen.clear();
                Fachobjekt* objekt = bestand->FuegeHinzu(art);
                EXPECT_NE(objekt, nullptr);
                if (objekt == nullptr)
                    return r;
                valCTEType halter;
                r.attributEnde = 0xFFFFFFFFu;
                r.ende = static_cast<unsigned>(satz.size() - 1);
                Text name;
                r.gut = leser.CTEInitObj(objekt, objekt, satz.c_str(), r.start, r.ende, r.attributStart,
                                         r.attributEnde, name, halter);
                // The object and the coordinate enter as addresses, so both readings must have met
                // the very same target object, not just one like it.
                std::ostringstream slots;
                slots << halter.m_nZahl << ' ' << halter.m_dReell << ' ' << halter.m_fEinfach << ' '
                      << halter.m_bWahr << ' ' << halter.m_Datum.GibText().AlsString() << ' '
                      << halter.m_strText.AlsString() << ' ' << halter.m_pObjekt << ' '
                      << halter.m_pKoordinate;
                r.slots = slots.str();
                for (Mithoerer::Eintrag const& m : hoerer->meldungen)
                    r.meldungen.push_back(m.text);
                for (Eigenschaft const* e : art->GibEigenschaften(true)) {
                    if (e == nullptr || e->IstInvers() || e->IstKuenstlich() || e->IstImplizit())
                        continue;
                    AnyType const* wert = objekt->Gib(e->GibName());
                    r.werte.push_back(wert == nullptr || wert->IstUnbelegt() ? std::string("-")
                                                                               : wert->GibText().AlsString());
                }
                // The object leaves the dataset again, so the second reading and all later records
                // find the dataset as the first one did.
                objekt->Vernichte();
                leser.m_bSchlichtSchneiden = true;
                return r;
            };
            // The general reading comes first, as the initialisers of one declaration are
            // evaluated from left to right.
            Ergebnis const allgemein = lies(false), schlicht = lies(true);
            EXPECT_EQ(schlicht.gut, allgemein.gut) << satz;
            EXPECT_EQ(schlicht.start, allgemein.start) << satz;
            EXPECT_EQ(schlicht.ende, allgemein.ende) << satz;
            EXPECT_EQ(schlicht.attributStart, allgemein.attributStart) << satz;
            EXPECT_EQ(schlicht.attributEnde, allgemein.attributEnde) << satz;
            EXPECT_EQ(schlicht.slots, allgemein.slots) << satz;
            EXPECT_EQ(schlicht.meldungen, allgemein.meldungen) << satz;
            EXPECT_EQ(schlicht.werte, allgemein.werte) << satz;
        }
    }
}

// The sets and lists of plain types are read the short way; every text for
// every multi-valued property must give the elements in their order, the
// value and the reports of the general element walk.
TEST_F(CTELeserWegeTest, AggregatesReadAsTheGeneralElementWay)
{
    CTELeser& leser = Leser();
    Objektart const* art = m_pWertetest;
    // Unsorted and repeated elements such as (3,2,1) and (1,1,2,2) show whether order and
    // duplicates are treated alike in sets and lists. Others break off or go wrong in the middle,
    // such as (1,x), where elements read before the fault may already be in the holder.
    std::vector<std::string> const texte = {
        "(1,2,3)", "(3,2,1)", "(1,1,2,2)", "(2,1,3,1)", "( 1 , 2 )", "(-5,0,7)", "(1.5,2.5,0.75)",
        "(0.75,0.5,0.75)", "(1.,1e5,2.5E3)", "(2147483648,1)", "(1;2)", "(1,,2)", "(1,2,)", "()", "(1", "1)",
        "(1,x)", "(1 2)", "('a','b','a')", "('a''b','c')", "('M\\X\\FCn')", "('a',x)", "(.T.,.F.,.T.)", "(.X.)",
        "('01.02.2020','31.01.2020','01.02.2020')", "('31.02.2020')", "(#1)", "(\"00AF\")", "(\t1,\t2\t)", "(1)"};
    BeideWege(leser, art, true, texte,
              [&](bool kurz, Eigenschaft const* e, CTELeser::Merkmal const& merkmal, Text const& name,
                  std::string const& text, valCTEType& halter, AnyType& wert) {
                  hoerer->meldungen.clear();
                  unsigned start = 0, ende = static_cast<unsigned>(text.size()) - 1;
                  CTETokenizer::Trim(text.c_str(), start, ende, ' ', '\t');
                  // The last argument chooses the way: true demands the general element walk,
                  // false lets the short one run. Both get the same trimmed bounds.
                  bool const gelesen = leser.Attribut(name, e, merkmal, text.c_str(), start, ende, halter, !kurz);
                  // The elements in their order, before the value takes them.
                  std::vector<std::string> gemeldet{Elemente(halter)};
                  if (gelesen)
                      leser.BaueWert(merkmal, halter, wert);
                  for (Mithoerer::Eintrag const& m : hoerer->meldungen)
                      gemeldet.push_back(m.text);
                  // The result is added as a text, so a way that fails where the other succeeds
                  // shows in the comparison even with equal reports.
                  gemeldet.push_back(gelesen ? "gelesen" : "nicht gelesen");
                  return gemeldet;
              });
}

TEST_F(CTELeserTest, IdentityChangeMovesTheEntityToTheNewObject)
{
    Ueber(Kopf() + kKlasse + "#2 = STRASSENKLASSE('B','x');\n" + Ende());
    Datenbestand* b = Lade();
    CTELeser& leser = CTEEingabeKonverterZugriff::Leser(m_Leser.get());
    Fachobjekt* alt = b->Suche(Text("Strassenklasse.A"));
    Fachobjekt* neu = b->Suche(Text("Strassenklasse.B"));
    ASSERT_NE(alt, nullptr);
    ASSERT_NE(neu, nullptr);
    // The number is taken from the identifier given, "Strassenklasse.1", although the object is
    // called Strassenklasse.A since the load. Afterwards record 1 leads to the new object.
    m_Leser->Identitaetswechsel(alt, neu, Text("Strassenklasse.1"));
    EXPECT_EQ(leser.FindeObjekt(1, Text(), false), neu);
    // This identifier holds no number, so the entry has to be found by its object. The change back
    // must reach the same record 1.
    m_Leser->Identitaetswechsel(neu, alt, Text("ohne Nummer"));
    EXPECT_EQ(leser.FindeObjekt(1, Text(), false), alt) << "searched through the whole table";
}

// The records' objects looked up by number give what the search by identifier
// gives: same number in two types, subtypes, missing records, a gone object.
TEST_F(CTELeserTest, LookupByRecordNumberFindsWhatTheIdentifierSearchFinds)
{
    Ueber(Kopf() + kKlasse + "#5 = STRASSE($,$,$,$,$,'S5',$,#1,$);\n" +
          "#6 = WERTETEST_ZIEL('Z6');\n#8 = STRASSE($,$,$,$,$,'S8',$,#1,$);\n#9 = WERTETEST_ZIEL('Z9');\n" +
          Ende());
    Datenbestand* b = Lade();
    ASSERT_NE(b, nullptr);
    // A load makes no second object of a number: the table may still name one
    // of another type, made here.
    Fachobjekt* zweites = b->FuegeHinzu(Objektart::Gib(Text("Wertetest_Ziel"), &b->GibVersion()));
    // Together with Strasse.5, two objects of different types now carry number 5. The look-up must
    // use the class to choose between them.
    Text const kennung("Wertetest_Ziel.5");
    zweites->SetzeObjektId(kennung);
    CTELeser& leser = CTEEingabeKonverterZugriff::Leser(m_Leser.get());
    // The entries the creation pass makes, in file order.
    leser.m_Angelegt.Leere();
    std::pair<int, char const*> const angelegt[] = {
        {5, "Strasse.5"}, {5, "Wertetest_Ziel.5"}, {6, "Wertetest_Ziel.6"}, {8, "Strasse.8"}, {9, "Wertetest_Ziel.9"}};
    for (auto const& [n, id] : angelegt) {
        ASSERT_NE(Objekt(id), nullptr) << id;
        leser.m_Angelegt.Merke(n, Objekt(id));
    }
    leser.m_Angelegt.Ordne();
    // The object is destroyed after it was noted, so the table has an entry for 9 whose object is
    // gone. The look-up must give null for it and not the old address.
    Objekt("Wertetest_Ziel.9")->Vernichte();

    struct Fall {
        int n;
        char const* klasse;
        bool unterarten;
        // "historisches_Objekt" is a supertype of the road: number 8 is found under that name only
        // if subtypes are allowed.
        char const* erwartet; // identifier, or null for none
    } const faelle[] = {
        {5, "Strasse", false, "Strasse.5"},
        {5, "Wertetest_Ziel", false, "Wertetest_Ziel.5"},
        {6, "Wertetest_Ziel", true, "Wertetest_Ziel.6"},
        {6, "Strasse", false, nullptr},
        {8, "historisches_Objekt", true, "Strasse.8"},
        {8, "historisches_Objekt", false, nullptr},
        {9, "Wertetest_Ziel", false, nullptr},
        {7, "Strasse", true, nullptr},
    };
    std::vector<VerdilObjekt*> schnell;
    // All cases go through the table first. Once it is emptied, the same calls have to search by
    // identifier, and the two answers are compared by address.
    for (Fall const& fall : faelle)
        schnell.push_back(leser.FindeObjekt(fall.n, Text(fall.klasse), fall.unterarten));
    leser.m_Angelegt.Leere();
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        Fall const& fall = faelle[i];
        VerdilObjekt* gesucht = leser.FindeObjekt(fall.n, Text(fall.klasse), fall.unterarten);
        EXPECT_EQ(schnell[i], gesucht) << fall.n << " " << fall.klasse;
        EXPECT_EQ(gesucht, fall.erwartet != nullptr ? Objekt(fall.erwartet) : nullptr) << fall.n << " " << fall.klasse;
    }
}

// The filling pass keeps the addresses of the objects it made: with a pool so
// small that objects leave memory between their creation and their filling,
// and between two references to them, every record and reference still
// reaches its own object, and the load gives what it gives with a large pool.
// The records stand in ascending order, or in descending order, which sorts the
// table of created objects after objects left memory.
TEST_F(CTELeserTest, SmallPagePoolLoadsAsALargeOne)
{
    int const paare = 1500;
    std::vector<std::string> saetze;
    for (int i = 0; i < paare; ++i) {
        // Each round makes three records. For i = 0 these are Wertetest #10, its target #11 and
        // road #12; for i = 1 Wertetest #13 refers forward to #14 and back to 13 - 2 = #11. Every
        // target except the last is thus named by two records, one before and one behind it.
        int const n = 10 + 3 * i;
        // Forward and backward references, each target named twice.
        std::string const rueck = i == 0 ? "" : ",#" + std::to_string(n - 2);
        saetze.push_back("#" + std::to_string(n) + " = WERTETEST(" + std::to_string(i) +
                         ",$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,$,(1,2),'P',$,(#" + std::to_string(n + 1) + rueck +
                         "),$,$,$,$);\n");
        saetze.push_back("#" + std::to_string(n + 1) + " = WERTETEST_ZIEL('Z" + std::to_string(i) + "');\n");
        saetze.push_back("#" + std::to_string(n + 2) + " = STRASSE($,$,$,$,$,'S" + std::to_string(i) + "',$,#" +
                         std::to_string(1 + i % 2) + ",$);\n");
    }

    // Remembers the pool's size when made and restores it in the destructor, so an ASSERT that
    // leaves the test early does not leave the small pool behind.
    struct Pool {
        unsigned int vorher = Umgebung::m_nPagePoolSize;
        ~Pool() { PasIdentifiziererZugriff::Neustart(vorher); }
    } pool;
    for (bool const absteigend : {false, true}) {
        SCOPED_TRACE(absteigend ? "descending" : "ascending");
        std::string text = Kopf() + kKlasse + "#2 = STRASSENKLASSE('B','Bundesstrasse');\n";
        // Turns the list itself round. That works because the descending round is the last one;
        // the two key tables stay in front in either order.
        if (absteigend)
            std::reverse(saetze.begin(), saetze.end());
        for (std::string const& satz : saetze)
            text += satz;
        text += Ende();
        std::vector<std::string> abzug[2];
        uint64_t abgaenge[2] = {}; // objects that left memory during the load
        // The load with 0 comes first and gives the dump that the one with the small pool of 8 has
        // to match.
        unsigned int const groessen[2] = {0, 8};
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(groessen[k]);
            PasIdentifiziererZugriff::Neustart(groessen[k]);
            hoerer->meldungen.clear();
            Ueber(text);
            uint64_t const vorher = GibPasAbgaenge();
            ASSERT_NE(Lade(), nullptr);
            abgaenge[k] = GibPasAbgaenge() - vorher;
            // Two key tables and three objects for each of the 1500 rounds, 4502 in all.
            EXPECT_EQ(m_Bestand->GibAnzahl(), static_cast<unsigned>(2 + 3 * paare));
            EXPECT_FALSE(Gemeldet("Fehler"));
            abzug[k] = VerdilTest::Bestandsabzug(m_Bestand.get());
            // Dataset and reader are given up before the next round starts the pool anew, so
            // neither reaches into it with objects of the old one.
            m_Bestand.reset();
            m_Leser.reset();
        }
        // Proves that the small pool really was too small. Without objects leaving memory, the
        // equal dumps would say nothing about the addresses kept.
        EXPECT_GT(abgaenge[1], static_cast<uint64_t>(paare)) << "the small pool swaps objects out during the load";
        EXPECT_EQ(abzug[1], abzug[0]);
        ASSERT_FALSE(abzug[0].empty());
        // A target named from two records keeps both inverse relations.
        EXPECT_NE(std::find(abzug[0].begin(), abzug[0].end(),
                            "Wertetest_Ziel Wertetest_Ziel.11 s=Wertetest.10;Wertetest.13; t=\"Z0\""),
                  abzug[0].end());
    }
}

// The one object of the type in the dataset.
Fachobjekt* Einziges(Datenbestand* b, char const* art)
{
    Halter<Datenbestand::FachobjektEnumerator> lauf(b->GibEnumerator(nullptr));
    for (; !lauf->IstBeendet(); lauf->Weiter()) {
        // The first object of exactly this type is returned and the walk ends. If there were
        // several, the order of the enumeration would decide.
        Fachobjekt* o = lauf->GibObjekt<Fachobjekt*>();
        if (o != nullptr && o->GibObjektartname() == Text(art))
            return o;
    }
    return nullptr;
}

// One run of the round trip: the sample file to begin with, and whether the writer packs its
// output.
struct Rundreise {
    char const* datei;
    bool komprimiert;
};

class CTERundreiseLeserTest : public CTELeserTest, public ::testing::WithParamInterface<Rundreise> {};

// What the writer writes, the reader reads back to the same objects and values.
TEST_P(CTERundreiseLeserTest, WrittenDatasetReadsBackEqual)
{
    UeberDatei(GetParam().datei);
    Datenbestand* erster = Lade();
    ASSERT_NE(erster, nullptr);
    Testhilfe::Ordner ordner;
    std::string pfad = ordner.Unter("rundreise.cte");
    {
        Halter<DateiAusgabe> aus(DateiAusgabe::Erzeuge(Text(pfad)));
        aus->Komprimiere(GetParam().komprimiert);
        Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(aus.get()));
        schreiber->Entlade(erster);
    }
    if (!std::filesystem::exists(pfad))
        pfad += ".gz";
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
    // A second reader and a dataset of its own are used, since the fixture's members still hold
    // the first dataset, which is needed for the comparison.
    Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
    Halter<Datenbestand> zweiter(leser->Lade(nullptr, nullptr));
    // Asserted before the parts are compared. The counts per type then show that no object changed
    // its type on the way.
    ASSERT_EQ(zweiter->GibAnzahl(), erster->GibAnzahl());
    for (Text const& art : erster->GibObjektarten())
        EXPECT_EQ(zweiter->GibAnzahlObjekte(art), erster->GibAnzahlObjekte(art)) << art.AlsString();
    Fachobjekt* a = Einziges(erster, "Wertetest");
    Fachobjekt* b = Einziges(zweiter.get(), "Wertetest");
    if (a == nullptr)
        return;
    ASSERT_NE(b, nullptr);
    for (Eigenschaft const* e : a->GibObjektart()->GibEigenschaften(false)) {
        AnyType const* x = a->Gib(e->GibName());
        AnyType const* y = b->Gib(e->GibName());
        // References lead to objects of two different datasets and cannot be equal themselves, so
        // only their number is compared. Binary values are left out here and compared byte by byte
        // below.
        if (x->GibTyp() == typ_fachobjekt) {
            EXPECT_EQ(x->GibAnzahl(), y->GibAnzahl()) << e->GibName().AlsString();
        } else if (x->GibTyp() != typ_binaerdaten) {
            EXPECT_TRUE(x->IstGleich(y)) << e->GibName().AlsString();
        }
    }
    Binaerdaten* bx =
        a->Gib(Text("Daten"))->IstUnbelegt() ? nullptr : a->Gib(Text("Daten"))->Gib<Binaerdaten*>();
    if (bx != nullptr) {
        Binaerdaten* by = b->Gib(Text("Daten"))->Gib<Binaerdaten*>();
        ASSERT_NE(by, nullptr);
        // Has to be an ASSERT: std::equal takes the length from the first buffer and would read
        // past the end of a shorter second one.
        ASSERT_EQ(by->GibAnzahl(), bx->GibAnzahl());
        EXPECT_TRUE(std::equal(bx->GibPuffer(), bx->GibPuffer() + bx->GibAnzahl(), by->GibPuffer()));
    }
}

// The 2.019 sample goes through plain and packed, the 1.015 sample plain, so the writer's form of
// both versions is read back.
INSTANTIATE_TEST_SUITE_P(Dateien, CTERundreiseLeserTest,
                         ::testing::Values(Rundreise{"netz-2019.cte", false},
                                           Rundreise{"netz-2019.cte", true},
                                           Rundreise{"beispiel-1015.cte", false}));

} // namespace

// Code lists: the built-in lists, the lists that ship as files, loading and its
// failures, copies, and lookups from several threads.

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenGeometrie.h"
#include "Ausnahmen.h"
#include "Fachbedeutungsliste.h"
#include "FblVersion.h"
#include "Objekthalter.h"
#include "support/FachbedeutungProbe.h"
#include "support/Ordner.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace Verdil {
namespace {

using VerdilTest::Txt;

using FblHalter = std::unique_ptr<FblVersion, Vernichter>;
using Liste_ = std::unique_ptr<Fachbedeutungsliste, Vernichter>;

// The version object is released when this returns, so a list must not depend on the FblVersion it
// was made from. The caller owns the list through the holder.
Liste_ Lade(int haupt, int unter, char const* land)
{
    FblHalter v(FblVersion::Erzeuge(haupt, unter, Text(land)));
    return Liste_(Fachbedeutungsliste::Erzeuge(v.get()));
}

// One expected lookup. A text of "_undef" stands for a lookup that finds no row, and
// PruefeNachschlaege derives the expected validity from it.
struct Nachschlag {
    char const* kennung;
    eGeoTyp geometrie;
    eBundesland land;
    char const* text;
};

// Checks the two query methods against each other: GibText has to give the expected text, and
// IstGueltig has to be true exactly when that text is not "_undef". A row therefore states its
// expectation once.
void PruefeNachschlaege(Fachbedeutungsliste const& liste, std::initializer_list<Nachschlag> faelle)
{
    for (Nachschlag const& f : faelle) {
        // Several rows share a code and differ in geometry or state alone, so a failure has to
        // name all three to be traceable.
        SCOPED_TRACE(std::string(f.kennung) + " geometrie " + std::to_string(f.geometrie) + " land " +
                     std::to_string(f.land));
        EXPECT_EQ(Txt(liste.GibText(Text(f.kennung), f.geometrie, f.land)), f.text);
        // The std::string makes this a comparison of characters; comparing the two char pointers
        // directly would compare addresses.
        EXPECT_EQ(liste.IstGueltig(Text(f.kennung), f.geometrie, f.land), std::string(f.text) != "_undef");
    }
}

// ------------------------------------------------------------ built-in lists

TEST(FachbedeutungslisteEingebaut, CatchAllCodeFitsEveryStateButTheMotorway)
{
    Liste_ liste = Lade(1, 6, "");
    // Walks the enum by its numeric values, both ends included. bl_autobahn has to lie outside
    // this range, since it is expected to find nothing below; a new state value between the ends
    // is covered automatically.
    for (int land = bl_alle; land <= bl_ohne; ++land)
        EXPECT_EQ(Txt(liste->GibText(Text("99999.9999"), geo_punkt, static_cast<eBundesland>(land))),
                  "Sonstiges")
            << land;
    EXPECT_EQ(Txt(liste->GibText(Text("99999.9999"), geo_punkt, bl_autobahn)), "_undef");
    EXPECT_EQ(Txt(liste->GibText(Text("99999.9999"), geo_punkt, static_cast<eBundesland>(19))), "_undef");
}

TEST(FachbedeutungslisteEingebaut, GeometryKindSelectsTheRowsOfItsSymbolKind)
{
    // The holder returned by Lade is a temporary that lives to the end of the full expression, so
    // the reference stays valid for the whole call.
    PruefeNachschlaege(*Lade(1, 6, ""),
                       {
                           {"#000.8000", geo_punkt, bl_baden_wuerttemberg, "Geländepunkt"},
                           {"#000.8000", geo_linie, bl_alle, "_undef"},
                           {"99999.9999", geo_linie, bl_alle, "Sonstiges"},
                           {"99999.9999", geo_flaeche, bl_alle, "Sonstiges"},
                           {"99999.9999", static_cast<eGeoTyp>(6), bl_alle, "Sonstiges"}, // text
                           {"99999.9999", geo_volumen, bl_alle, "_undef"},
                           // No geometry and rectangles ask for rows without a symbol kind.
                           {"99999.9999", geo_ohne, bl_alle, "_undef"},
                           {"99999.9999", geo_rechteck, bl_alle, "_undef"},
                           {"kreuzende_Bauwerke_o_baul_Anl.99", geo_ohne, bl_alle, "Sonstiges"},
                           {"kreuzende_Bauwerke_o_baul_Anl.99", geo_rechteck, bl_hessen, "Sonstiges"},
                           {"kreuzende_Bauwerke_o_baul_Anl.99", geo_punkt, bl_alle, "_undef"},
                           {"unbekannt", geo_punkt, bl_alle, "_undef"},
                           {"", geo_punkt, bl_alle, "_undef"},
                       });
    // The same code can carry other symbol kinds in another version: 99999.9999 answers geo_ohne
    // in 1.3, while in 1.6 it does not. #000.8000 is found in 1.6 and absent here.
    PruefeNachschlaege(
        *Lade(1, 3, ""),
        {
            {"#115.1001", geo_punkt, bl_schleswig_holstein, "Fließrichtungspfeil für Versorgungsleitungen"},
            {"99999.9999", geo_ohne, bl_alle, "Sonstiges"},
            {"#000.8000", geo_punkt, bl_alle, "_undef"},
        });
}

// The two codes separate two mistakes. #000.1000 is in both 1.3 and 1.6 with different texts, so a
// mixed-up list shows. #120.1400 is in 1.4 but not in 1.6, so falling back to another version's
// list would show as well.
TEST(FachbedeutungslisteEingebaut, EachVersionSearchesItsOwnList)
{
    Liste_ l13 = Lade(1, 3, "");
    Liste_ l14 = Lade(1, 4, "");
    Liste_ l16 = Lade(1, 6, "");
    EXPECT_EQ(Txt(l13->GibText(Text("#000.1000"), geo_punkt, bl_alle)), "Festpunkt");
    EXPECT_EQ(Txt(l16->GibText(Text("#000.1000"), geo_punkt, bl_alle)), "Festpunkt (Lage)");
    EXPECT_EQ(Txt(l14->GibText(Text("#120.1400"), geo_punkt, bl_alle)), "Schachtdeckel");
    EXPECT_EQ(Txt(l16->GibText(Text("#120.1400"), geo_punkt, bl_alle)), "_undef");
}

// A lookup of "*" returns code and text joined by "@", unlike a normal lookup, which returns the
// text alone. The geometry filter still applies, which is why geo_punkt and geo_ohne start at
// different rows of the same list.
TEST(FachbedeutungslisteEingebaut, StarGivesTheFirstFittingRowWithItsCode)
{
    EXPECT_EQ(Txt(Lade(1, 6, "")->GibText(Text("*"), geo_punkt, bl_alle)), "#000.1000@Festpunkt (Lage)");
    EXPECT_EQ(Txt(Lade(1, 6, "")->GibText(Text("*"), geo_ohne, bl_alle)), "Achse.1@Hauptachse");
}

TEST(FachbedeutungslisteEingebaut, VersionAndKindOfTheList)
{
    Liste_ liste = Lade(1, 5, "");
    // GibFblVersion hands over an object that the caller has to release, hence the holder around
    // it.
    FblHalter v(liste->GibFblVersion());
    EXPECT_EQ(Txt(v->GibText()), "Fachbedeutungen 1.5");
    EXPECT_EQ(Txt(liste->GibKlassenname()), "Fachbedeutungsliste");
    // A version outside the built-in ones searches them all, newest first.
    EXPECT_EQ(Txt(Lade(1, 2, "")->GibText(Text("#000.1000"), geo_punkt, bl_alle)), "Festpunkt (Lage)");
    // 1.6 does not have this code, so the search must carry on into an older list; 1.4 supplies
    // the text. The line before shows the other half: where 1.3 and 1.6 both have a code, the text
    // of 1.6 wins.
    EXPECT_EQ(Txt(Lade(1, 2, "")->GibText(Text("#120.1400"), geo_punkt, bl_alle)), "Schachtdeckel");
}

// ------------------------------------------------------------ shipped files

class FachbedeutungslisteDatei : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test before its body runs, so the folder is set by the
    // time a body loads a list by version alone.
    Testhilfe::FbVerzeichnis m_verzeichnis{Testhilfe::AusgelieferteFblisten()};
};

TEST_F(FachbedeutungslisteDatei, ShippedListsAnswerByStateAndKind)
{
    PruefeNachschlaege(*Lade(2, 1, "Bayern"),
                       {
                           {"1234.5678", geo_punkt, bl_bayern, "Mast"},
                           {"1234.5678", geo_linie, bl_bayern, "_undef"},
                           // A file holds one state's list: every state value fits its rows.
                           {"1234.5678", geo_punkt, bl_alle, "Mast"},
                           {"1234.5678", geo_punkt, bl_autobahn, "Mast"},
                           {"1234.5678", geo_punkt, static_cast<eBundesland>(19), "_undef"},
                           {"#000.8000", geo_punkt, bl_bayern, "Geländepunkt"},
                           {"99999.9999", geo_volumen, bl_bayern, "Sonstiges"},
                           {"99999.9999", static_cast<eGeoTyp>(6), bl_bayern, "Sonstiges"},
                           {"99999.9999", geo_ohne, bl_bayern, "_undef"},
                           // Built-in codes are not in a file-based list.
                           {"#115.1001", geo_punkt, bl_bayern, "_undef"},
                       });
    // 1234.5678 is a Mast in the Bayern list loaded just before. Its absence here shows that the
    // state in the version picks the file and that rows of one list do not reach another.
    PruefeNachschlaege(*Lade(3, 0, "Hessen"),
                       {
                           {"3000.0001", geo_linie, bl_hessen, "Bordstein"},
                           {"3000.0002", geo_linie, bl_hessen, "Rinne"},
                           {"1234.5678", geo_punkt, bl_hessen, "_undef"},
                       });
    // The motorway is named like a state when a version is made. The spelling matters: "autobahn"
    // in lower case is refused as an invalid state.
    PruefeNachschlaege(*Lade(2, 1, "Autobahn"),
                       {
                           {"2100.0002", geo_linie, bl_autobahn, "Leitplanke"},
                       });
}

// A version parsed from text has to lead to the same list as one built from numbers and a state
// name, and the list has to give back an equal version.
TEST_F(FachbedeutungslisteDatei, VersionsReadFromTextLoadTheirFile)
{
    FblHalter v(FblVersion::Erzeuge(Text("Fachbedeutungen Hessen 3.0")));
    Liste_ liste(Fachbedeutungsliste::Erzeuge(v.get()));
    EXPECT_EQ(Txt(liste->GibText(Text("3000.0001"), geo_linie, bl_hessen)), "Bordstein");
    FblHalter zurueck(liste->GibFblVersion());
    // Compares the versions by value, since the list returns an object of its own and the pointers
    // would tell nothing.
    EXPECT_TRUE(*zurueck == *v);
}

// ------------------------------------------------------------ loading failures

struct Ladefehler {
    int haupt;
    int unter;
    char const* land;
    // The complete message, compared character by character, so any change of wording in the
    // loader has to be repeated here.
    char const* meldung;
};

TEST(FachbedeutungslisteLaden, RefusesWhatCannotBeLoaded)
{
    Testhilfe::Ordner leer;
    Testhilfe::FbVerzeichnis verzeichnis(leer.Pfad());
    // All three cases run against an empty folder. The first gets as far as looking for its file,
    // whose name joins the state and the version digits: Bayern 2.1 gives fb-Bayern-21.csv. The
    // second stops earlier, because the state name is checked before the file is sought. The third
    // shows that a built-in version checks the state too, although its message does not name it.
    Ladefehler const faelle[] = {
        {2, 1, "Bayern",
         "Fachbedeutungsliste Fachbedeutungen Bayern 2.1 konnte nicht initialisiert werden, Datei "
         "fb-Bayern-21.csv "
         "wurde nicht gefunden"},
        {2, 1, "autobahn",
         "Fachbedeutungsliste Fachbedeutungen autobahn 2.1 konnte nicht initialisiert werden, Bundesland ist "
         "ungültig"},
        {1, 6, "Bavaria",
         "Fachbedeutungsliste Fachbedeutungen 1.6 konnte nicht initialisiert werden, Bundesland ist "
         "ungültig"},
    };
    for (Ladefehler const& f : faelle) {
        SCOPED_TRACE(f.meldung);
        // Made outside the try block because the handler compares the exception's object with it;
        // inside, unwinding would already have destroyed it.
        FblHalter v(FblVersion::Erzeuge(f.haupt, f.unter, Text(f.land)));
        try {
            Liste_ liste(Fachbedeutungsliste::Erzeuge(v.get()));
            // Records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (FehlerInitialisierung const& e) {
            EXPECT_EQ(Txt(e.GibMeldungstext()), f.meldung);
            EXPECT_EQ(e.GibCode(), at_NichtGefunden);
            EXPECT_EQ(e.GibObjekt(), static_cast<VerdilObjekt*>(v.get()));
        }
    }
}

// Without a version there is no name to put in the message and no object to attach, so the text is
// shorter and GibObjekt is null. An empty path passed explicitly is an error of its own and does
// not lead to a search by version.
TEST(FachbedeutungslisteLaden, RefusesAMissingVersionAndAnEmptyPath)
{
    try {
        Liste_ liste(Fachbedeutungsliste::Erzeuge(nullptr));
        ADD_FAILURE() << "no exception";
    } catch (FehlerInitialisierung const& e) {
        EXPECT_EQ(Txt(e.GibMeldungstext()),
                  "Fachbedeutungsliste konnte nicht initialisiert werden, FblVersion fehlt");
        EXPECT_EQ(e.GibCode(), at_NichtGefunden);
        EXPECT_EQ(e.GibObjekt(), nullptr);
    }
    FblHalter v(FblVersion::Erzeuge(2, 1, Text("Bayern")));
    try {
        Liste_ liste(Fachbedeutungsliste::Erzeuge(v.get(), Text()));
        ADD_FAILURE() << "no exception";
    } catch (FehlerInitialisierung const& e) {
        EXPECT_EQ(Txt(e.GibMeldungstext()),
                  "Fachbedeutungsliste Fachbedeutungen Bayern 2.1 konnte nicht initialisiert werden, "
                  "Eingabedatei fehlt");
    }
    // Neither a folder nor a named pipe is a code list; the pipe, which has no
    // writer, must not block the load.
    Testhilfe::Ordner ordner;
    // Named exactly as the loader names the file for Bayern 2.1, so that the last load of this
    // test, which passes no path, comes upon the pipe as well.
    std::string const rohr = ordner.Pfad() + "/fb-Bayern-21.csv";
    // An ASSERT, because without the pipe the cases below would merely repeat the test for a
    // missing file.
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    for (std::string const& pfad : {ordner.Pfad(), rohr}) {
        SCOPED_TRACE(pfad);
        try {
            Liste_ liste(Fachbedeutungsliste::Erzeuge(v.get(), Text(pfad)));
            ADD_FAILURE() << "no exception";
        } catch (FehlerInitialisierung const& e) {
            EXPECT_EQ(e.GibCode(), at_NichtGefunden);
        }
    }
    Testhilfe::FbVerzeichnis verzeichnis(ordner.Pfad());
    // The holder releases the list should the call return one instead of throwing.
    EXPECT_THROW(Liste_(Fachbedeutungsliste::Erzeuge(v.get())), FehlerInitialisierung);
}

TEST(FachbedeutungslisteLaden, FailedLoadLeavesNoStringsBehind)
{
    Testhilfe::Ordner leer;
    Testhilfe::FbVerzeichnis verzeichnis(leer.Pfad());
    // Counted before the version is made and compared while it still exists, so neither the
    // version nor the failed load may leave the pool larger. EXPECT_THROW has dropped the
    // exception by then, so the strings of its message count too.
    std::size_t const vorher = UmgebungZugriff::Pool().size();
    FblHalter v(FblVersion::Erzeuge(2, 1, Text("Bayern")));
    EXPECT_THROW(Liste_(Fachbedeutungsliste::Erzeuge(v.get())), FehlerInitialisierung);
    EXPECT_EQ(UmgebungZugriff::Pool().size(), vorher);
}

// ------------------------------------------------------------ file format

// Loads a list of version Bayern 2.1 from file content written by the test,
// with the loading report caught on the messages channel.
class FachbedeutungslisteFormat : public ::testing::Test {
protected:
    // Passes the path explicitly, so the file name need not follow the naming by state and
    // version. The old messages are cleared first, because Berichtszeilen expects exactly one. The
    // reporting switch is destroyed after the return value has been built and so covers the whole
    // load.
    Liste_ LadeInhalt(std::string const& inhalt, bool bericht = true)
    {
        std::string const pfad = m_ordner.Schreibe("liste.csv", inhalt);
        Testhilfe::FbBericht schalter(bericht);
        m_mitschrift->m_vEintraege.clear();
        return Liste_(Fachbedeutungsliste::Erzeuge(m_version.get(), Text(pfad)));
    }
    // The report is one message; its lines.
    std::vector<std::string> Berichtszeilen() const
    {
        std::vector<std::string> zeilen;
        if (m_mitschrift->m_vEintraege.size() != 1)
            return zeilen;
        std::string const& text = m_mitschrift->m_vEintraege[0].text;
        std::size_t anfang = 0;
        // Takes the text up to each newline. What follows the last newline is dropped: "a\nb\n"
        // gives a and b, but "a\nb" gives a alone.
        for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
            zeilen.push_back(text.substr(anfang, ende - anfang));
        return zeilen;
    }
    // Matches whole lines, tabs and padding included. Without exactly one message there are no
    // lines and the answer is false.
    bool Berichtet(std::string const& zeile) const
    {
        for (std::string const& z : Berichtszeilen())
            if (z == zeile)
                return true;
        return false;
    }
    // Looks up with the state fixed to bl_bayern and the kind defaulting to a point, since these
    // tests vary the code and the symbol kind.
    std::string Text_(Fachbedeutungsliste const& liste, char const* kennung,
                      eGeoTyp geometrie = geo_punkt) const
    {
        return Txt(liste.GibText(Text(kennung), geometrie, bl_bayern));
    }

    static constexpr char kKopf[] = "version;Fachbedeutungen Bayern 2.1\n"
                                    "Datum;Fachbedeutung;RAS-Verm;Bezeichnung;Symbolart;Landescode\n";

    Testhilfe::Ordner m_ordner;
    Testhilfe::Mitschrift m_mitschrift;
    // Agrees with the version line in kKopf; a file naming another version adds a deviation to the
    // report.
    FblHalter m_version{FblVersion::Erzeuge(2, 1, Text("Bayern"))};
};

TEST_F(FachbedeutungslisteFormat, WellFormedFileReportsItsCounts)
{
    Liste_ liste = LadeInhalt(std::string(kKopf) +
                              "01.01.20;1234.5678;;Mast;Punkt;BY\n"
                              "25.10.01;99999.9999;;Sonstiges;Punkt;BY\n"
                              "25.10.01;99999.9999;;Sonstiges;Linie;BY\n");
    EXPECT_EQ(Text_(*liste, "1234.5678"), "Mast");
    EXPECT_EQ(Text_(*liste, "1234.5678", geo_linie), "_undef");
    // Three rows are read, two Punkt and one Linie. The catch-all code 99999.9999 is expected for
    // five symbol kinds and the file gives it for Punkt and Linie, so the other three are reported
    // as missing. The load succeeds all the same.
    std::vector<std::string> const erwartet = {
        "Lade Fachbedeutungsliste \"Fachbedeutungen Bayern 2.1\"",
        "Schlüssel 99999.9999 zur Symbolart Flaeche fehlt.",
        "Schlüssel 99999.9999 zur Symbolart Volumen fehlt.",
        "Schlüssel 99999.9999 zur Symbolart Text fehlt.",
        "Symbolarten:",
        "Linie\t\t     1",
        "Punkt\t\t     2",
        "<alle>\t\t     3",
        "Mehrfache Schlüsseleinträge zur gleichen Symbolart:",
        "keine",
    };
    EXPECT_EQ(Berichtszeilen(), erwartet);
    // Guards the indexing below: with no message, element 0 would not exist.
    ASSERT_EQ(m_mitschrift->m_vEintraege.size(), 1u);
    EXPECT_EQ(m_mitschrift->m_vEintraege[0].typ, mt_info);
    EXPECT_EQ(m_mitschrift->m_vEintraege[0].nummer, -1);
}

TEST_F(FachbedeutungslisteFormat, SymbolKindsAreCheckedAndMisspellingsCorrected)
{
    // Corrected rows are found under the corrected kind: "punkt" becomes Punkt, "Fläche" becomes
    // Flaeche and "Texr" becomes Text. Kreis has no correction, so its report line lacks
    // "(korrigiert)".
    Liste_ liste = LadeInhalt(std::string(kKopf) +
                              "01.01.20;1.1;;A;punkt;BY\n"
                              "01.01.20;1.2;;B;Fläche;BY\n"
                              "01.01.20;1.3;;C;Texr;BY\n"
                              "01.01.20;1.4;;D;Kreis;BY\n");
    EXPECT_EQ(Text_(*liste, "1.1"), "A");
    EXPECT_EQ(Text_(*liste, "1.2", geo_flaeche), "B");
    EXPECT_EQ(Text_(*liste, "1.3", static_cast<eGeoTyp>(6)), "C");
    // An unknown kind stays and fits no geometry kind but "all".
    EXPECT_EQ(Text_(*liste, "1.4", geo_ohne), "_undef");
    EXPECT_TRUE(Berichtet("Zeile     3: ungültige Symbolart \"punkt\" (korrigiert)"));
    EXPECT_TRUE(Berichtet("Zeile     4: ungültige Symbolart \"Fläche\" (korrigiert)"));
    EXPECT_TRUE(Berichtet("Zeile     5: ungültige Symbolart \"Texr\" (korrigiert)"));
    EXPECT_TRUE(Berichtet("Zeile     6: ungültige Symbolart \"Kreis\""));
}

TEST_F(FachbedeutungslisteFormat, KeysAreCheckedForLengthAndCharacters)
{
    // Ten characters is the longest key accepted: 1234567890 stays and 12345678901 is dropped. A
    // bad character is merely reported and the row kept. Its position counts from zero, so the "!"
    // in 12!4 is at 2.
    Liste_ liste = LadeInhalt(std::string(kKopf) +
                              "01.01.20;12345678901;;Zu lang;Punkt;BY\n"
                              "01.01.20;1234567890;;Gerade recht;Punkt;BY\n"
                              "01.01.20;12!4;;Seltsam;Punkt;BY\n");
    EXPECT_EQ(Text_(*liste, "12345678901"), "_undef");
    EXPECT_EQ(Text_(*liste, "1234567890"), "Gerade recht");
    EXPECT_EQ(Text_(*liste, "12!4"), "Seltsam");
    EXPECT_TRUE(Berichtet(
        "Kennung \"12345678901\", Symbolart \"Punkt\" hat eine ungültige Länge und wird ausgelassen."));
    EXPECT_TRUE(
        Berichtet("Kennung \"12!4\", Symbolart \"Punkt\" enthält ein ungültiges Zeichen an der Position 2."));
}

TEST_F(FachbedeutungslisteFormat, FieldsAreSplitQuotedAndTrimmed)
{
    Liste_ liste = LadeInhalt(std::string(kKopf) +
                              "01.01.20;1.1;;a$b;Punkt;BY\n"
                              "01.01.20;1.2;;a@b;Punkt;BY\n"
                              "01.01.20;1.3;;\"x;\"\"y\";Punkt;BY\n"
                              "\"01.01.20\";\"1.4\";;\t  leer rundum \r;Punkt;BY\r\n");
    // Both "$" and "@" in a text become ";". A star lookup puts "@" between code and text, so one
    // left inside the text would make its result ambiguous.
    EXPECT_EQ(Text_(*liste, "1.1"), "a;b");
    EXPECT_EQ(Text_(*liste, "1.2"), "a;b");
    // The quoted field keeps its semicolon, and the doubled quote comes out as a backslash
    // followed by a quote.
    EXPECT_EQ(Text_(*liste, "1.3"), "x;\\\"y");
    EXPECT_EQ(Text_(*liste, "1.4"), "leer rundum");
}

TEST_F(FachbedeutungslisteFormat, ShortLinesAreSkippedOrStoredWithoutKind)
{
    // Four fields are the least that make a row. The line with three, the one with empty fields
    // and the single word are skipped, which the count of one row without a kind confirms. 3.3 is
    // looked up with geo_ohne because that is where a row without a kind would answer.
    Liste_ liste = LadeInhalt(std::string(kKopf) +
                              "01.01.20;3.3;Drei\n"
                              "01.01.20;4.4;;Vier\n"
                              ";;;;;\n"
                              "einsam\n");
    EXPECT_EQ(Text_(*liste, "3.3", geo_ohne), "_undef");
    EXPECT_EQ(Text_(*liste, "4.4", geo_ohne), "Vier");
    EXPECT_EQ(Text_(*liste, "4.4"), "_undef");
    EXPECT_TRUE(Berichtet("<keine>\t\t     1"));
}

TEST_F(FachbedeutungslisteFormat, HeaderAndVersionDeviationsAreOnlyReported)
{
    Liste_ liste = LadeInhalt("version;Fachbedeutungen Bayern 2.2\n"
                              "DATUM;FACHBEDEUTUNG;RAS-VERM;BEZEICHNUNG;SYMBOLART;LANDESCODE\n"
                              "01.01.20;1234.5678;;Mast;Punkt;BY\n");
    EXPECT_EQ(Text_(*liste, "1234.5678"), "Mast");
    EXPECT_TRUE(
        Berichtet("Versionsangabe in der Datei \"Fachbedeutungen Bayern 2.2\" ist nicht die verlangte "
                  "Version Fachbedeutungen Bayern 2.1"));
    EXPECT_TRUE(
        Berichtet("Spaltenüberschrift fehlerhaft bei: DATUM FACHBEDEUTUNG RAS-VERM BEZEICHNUNG SYMBOLART "
                  "LANDESCODE"));
    // The capitalised header counts as a row (the code test respects case) and
    // is then left out for its length.
    EXPECT_TRUE(Berichtet("SYMBOLART\t\t     1"));
    // FACHBEDEUTUNG has 13 characters, over the limit of ten for a key.
    EXPECT_TRUE(Berichtet(
        "Kennung \"FACHBEDEUTUNG\", Symbolart \"SYMBOLART\" hat eine ungültige Länge und wird ausgelassen."));
}

TEST_F(FachbedeutungslisteFormat, RepeatedKeysOfOneKindAreListed)
{
    // A repeat means the same code with the same symbol kind. The two Punkt rows are one; the
    // Linie row shares just the code. A lookup gives the first match, so "Zweiter" appears in the
    // report but is never returned for this code and kind.
    Liste_ liste = LadeInhalt(std::string(kKopf) +
                              "01.01.20;1.1;;Erster;Punkt;BY\n"
                              "01.01.20;1.1;;Zweiter;Punkt;BY\n"
                              "01.01.20;1.1;;Strich;Linie;BY\n");
    // Rows of one code keep the file's order.
    EXPECT_EQ(Text_(*liste, "1.1"), "Erster");
    EXPECT_EQ(Text_(*liste, "1.1", geo_linie), "Strich");
    EXPECT_TRUE(Berichtet("1.1@Punkt\t\tErster"));
    EXPECT_TRUE(Berichtet("1.1@Punkt\t\tZweiter"));
    // The two lines found above prove that there is a report, so this absence means the row was
    // left out of the repeats.
    EXPECT_FALSE(Berichtet("1.1@Linie\t\tStrich"));
}

TEST_F(FachbedeutungslisteFormat, EmptyFileGivesAnEmptyList)
{
    // A file without even a header is no load error; the list exists and answers "_undef", also to
    // "*".
    Liste_ liste = LadeInhalt("");
    EXPECT_EQ(Text_(*liste, "1234.5678"), "_undef");
    EXPECT_EQ(Text_(*liste, "*"), "_undef");
}

// Correcting kinds and dropping overlong keys belong to the load itself, so switching the report
// off must silence the messages without changing the rows.
TEST_F(FachbedeutungslisteFormat, WithoutReportingNothingIsReportedButCorrectionsHold)
{
    Liste_ liste = LadeInhalt(std::string(kKopf) +
                                  "01.01.20;1.1;;A;punkt;BY\n"
                                  "01.01.20;12345678901;;Zu lang;Punkt;BY\n",
                              false);
    EXPECT_TRUE(m_mitschrift->m_vEintraege.empty());
    EXPECT_EQ(Text_(*liste, "1.1"), "A");
    EXPECT_EQ(Text_(*liste, "12345678901"), "_undef");
}

TEST_F(FachbedeutungslisteFormat, MissingFileIsReportedBeforeItFails)
{
    // Switched on here because LadeInhalt, which normally does it, would create the file. The
    // message has to go out even though the load ends in an exception.
    Testhilfe::FbBericht schalter(true);
    std::string const pfad = m_ordner.Unter("fehlt.csv");
    EXPECT_THROW(Liste_(Fachbedeutungsliste::Erzeuge(m_version.get(), Text(pfad))), FehlerInitialisierung);
    EXPECT_TRUE(Berichtet("Eingabedatei " + pfad + " wurde nicht gefunden!"));
}

// ------------------------------------------------------------ copies and threads

TEST_F(FachbedeutungslisteFormat, CopyOutlivesItsOriginalAndBothReleaseTheirStrings)
{
    // The fixture's version already exists at this point, so its strings are part of the count.
    // The inner block ends the life of the copy and the version taken from it before the pool is
    // compared.
    std::size_t const vorher = UmgebungZugriff::Pool().size();
    {
        Liste_ liste = LadeInhalt(std::string(kKopf) + "01.01.20;7.7;;Eigener Text 7;Punkt;BY\n");
        Liste_ kopie(liste->Kopiere());
        // Released before the copy is read, so a copy that merely borrowed rows or strings from
        // the original would show here.
        liste.reset();
        EXPECT_EQ(Text_(*kopie, "7.7"), "Eigener Text 7");
        FblHalter v(kopie->GibFblVersion());
        EXPECT_EQ(Txt(v->GibText()), "Fachbedeutungen Bayern 2.1");
    }
    EXPECT_EQ(UmgebungZugriff::Pool().size(), vorher);
}

TEST(FachbedeutungslisteThreads, ListsAreLoadedCopiedAndReadOnManyThreads)
{
    // Set before the first thread starts and kept until after the last has been joined, so it does
    // not change while lists are loading.
    Testhilfe::FbVerzeichnis verzeichnis(Testhilfe::AusgelieferteFblisten());
    std::size_t const vorher = UmgebungZugriff::Pool().size();
    std::atomic<int> fehler{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The counter is shared by reference and is atomic; t is captured by value because the
        // loop goes on changing it while threads run.
        threads.emplace_back([&fehler, t] {
            try {
                for (int i = 0; i < 200; ++i) {
                    // Two threads load the same Bayern file at once while two others load Hessen,
                    // so both the same strings and different ones are taken and released
                    // concurrently.
                    Liste_ liste = t % 2 == 0 ? Lade(2, 1, "Bayern") : Lade(3, 0, "Hessen");
                    Liste_ kopie(liste->Kopiere());
                    liste.reset();
                    Liste_ eingebaut = Lade(1, 6, "");
                    // 99999.9999 has a Linie row reading "Sonstiges" in both files, so one check
                    // serves either list.
                    bool const gut =
                        Txt(kopie->GibText(Text("99999.9999"), geo_linie, bl_alle)) == "Sonstiges" &&
                        Txt(eingebaut->GibText(Text("#000.8000"), geo_punkt, bl_alle)) == "Geländepunkt";
                    if (!gut)
                        ++fehler;
                }
            } catch (...) {
                // An exception leaving a thread's function would end the whole process, so it is
                // counted as an error instead.
                ++fehler;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(fehler.load(), 0);
    // Valid only after the joins: by then each thread has released its lists, and a single string
    // reference lost in 800 rounds can show as a larger pool.
    EXPECT_EQ(UmgebungZugriff::Pool().size(), vorher);
}

} // namespace
} // namespace Verdil

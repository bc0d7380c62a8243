// The generic reader engine's driver over a stand-in for the database kind:
// the order in which it loads the object types and what their rows name, the
// work lists, progress and cancel, what it reports, and its small helpers (id
// lists, EPSG codes, reference systems).

#include "AlsText.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Objektart.h"
#include "Version.h"
#include "sql/Db2Viakat.h"
#include "sql/LeseProbe.h"
#include "sql/SpeicherProbe.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Verdil;
using namespace LeseTest;
using VerdilTest::Halter;

namespace {

// Records every table read; what a read does (name further objects, give rows,
// fail) is the test's.
class Probemaschine : public Db2Viakat {
public:
    // One recorded call of LadeObjektart. A null set and an empty set both end up as an empty
    // vector, so the tests cannot tell them apart.
    struct Aufruf {
        std::string art;
        std::string bedingung;
        std::vector<std::string> schluessel;
        std::vector<std::string> ids;
    };

    // The tests enter through BearbeiteObjektarten, so this entry point and the next return empty
    // results and touch no argument.
    Text LadeObjekte(SQLVerbindung*, Datenbestand*, Text const&, Liste<Text> const&, unsigned int) override
    {
        return Text();
    }
    std::vector<void*> Lade(Datenbestand*, Liste<Text> const&, Fortschrittswaechter*, Abbruchsignal*) override
    {
        return {};
    }
    void setVerbose(bool an) override { m_bVerbose = an; }
    bool getVerbose() const override { return m_bVerbose; }
    // Stands in for reading one table: it copies the arguments into an Aufruf and leaves the
    // outcome to the test's beiAufruf. The connection is ignored, which lets the fixture pass null
    // for it.
    bool LadeObjektart(SQLVerbindung*, Text const& objektart, Text const& bedingung, DBImporteur*, Version const*,
                       Text const&, Menge<Text> const* schluessel, Menge<Text> const* ids, Fortschrittswaechter*,
                       Abbruchsignal*) override
    {
        Aufruf aufruf{objektart.AlsString(), bedingung.AlsString(), {}, {}};
        if (schluessel != nullptr)
            for (Text const& s : *schluessel)
                aufruf.schluessel.push_back(s.AlsString());
        if (ids != nullptr)
            for (Text const& s : *ids)
                aufruf.ids.push_back(s.AlsString());
        // Recorded before the hook runs, so a read that fails or throws still shows up in aufrufe.
        aufrufe.push_back(aufruf);
        // Without a hook the read succeeds. False means the table failed, which ends the run.
        return beiAufruf ? beiAufruf(aufruf) : true;
    }
    AnyType* LiesWert(Eigenschaft const*, SQLAbfrage const*, int, int, bool, Objektart const*,
                      AnyType* aktuell) override
    {
        return aktuell;
    }
    bool LadeRelationen(SQLVerbindung*, Text const&, Text const&, Text const&, Objektart const*, DBImporteur*,
                        AnyType const*) override
    {
        return true;
    }
    std::vector<Eigenschaft const*> BaueSpaltenliste(int, SQLAbfrage const*, Liste<Eigenschaft const*> const&,
                                                     Text&) override
    {
        return {};
    }

    // A row of the type's table was read.
    void Zeile(std::string const& oid, std::string const& art, Version const* version)
    {
        // The key joins the row's id with the number of its type, so equal ids of different types
        // stay apart. A hook must call this for a row it pretends to have read; a named id without
        // such an entry is reported as missing.
        TrageZeileEin(Zeilenschluessel(Text(oid.c_str()), Objektart::Gib(Text(art.c_str()), version)->GibOID()));
    }
    // Which tables were read, "type:ids" or "type[keys]".
    std::vector<std::string> Folge() const
    {
        std::vector<std::string> folge;
        for (Aufruf const& a : aufrufe) {
            std::string text = a.art;
            // A key table read whole has neither keys nor ids; the test for the prefix
            // "Testtabelle" still gives it brackets, as in "Testtabelle_Ganz[]", while an ordinary
            // type read whole is just its name.
            if (!a.schluessel.empty() || (a.ids.empty() && a.art.rfind("Testtabelle", 0) == 0)) {
                text += "[";
                // The addresses are compared, not the texts, to find the last element, which gets
                // no comma. With an empty vector the loop body does not run and back() is not
                // called.
                for (std::string const& s : a.schluessel)
                    text += s + (&s == &a.schluessel.back() ? "" : ",");
                text += "]";
            }
            if (!a.ids.empty()) {
                text += ":";
                for (std::string const& s : a.ids)
                    text += s + (&s == &a.ids.back() ? "" : ",");
            }
            folge.push_back(text);
        }
        return folge;
    }

    // Grows over several runs of the same engine, in call order; a test with two runs tells them
    // apart by index.
    std::vector<Aufruf> aufrufe;
    // Plays the table's content: it may enter rows, name further objects, throw, or return false
    // for a failed read. It may stay empty.
    std::function<bool(Aufruf const&)> beiAufruf;
};

// Drives BearbeiteObjektarten of a Probemaschine with no connection and a real, empty dataset.
// What a run did is then read from three places: the engine's recorded calls, the status lines,
// and the messages the base fixture collects.
class Lesemaschine : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        status = Statuszeilen::Registriere();
        version.reset(Version::Erzeuge(2, 19, 0));
        // The dataset is created for the version, so the version has to exist first.
        bestand.reset(Datenbestand::Erzeuge(version.get()));
    }
    void TearDown() override
    {
        // The status listener is signed off before the base is torn down, the reverse of the order
        // in SetUp.
        status->Abmelden();
        SpeicherTestbasis::TearDown();
    }
    static Liste<Text> Namen(std::vector<char const*> const& namen)
    {
        Liste<Text> liste;
        for (char const* n : namen)
            liste.push_back(Text(n));
        return liste;
    }
    // Runs the engine over the named types without a condition. With folgen false the objects that
    // the rows refer to are not followed up, apart from key tables.
    bool Bearbeite(std::vector<char const*> const& namen, bool folgen = true, Fortschrittswaechter* w = nullptr,
                   Abbruchsignal* s = nullptr)
    {
        return maschine.BearbeiteObjektarten(folgen, nullptr, bestand.get(), Namen(namen), Text(), w, s);
    }

    Statuszeilen* status = nullptr;
    // Declared before bestand and so destroyed after it, since the dataset was created from this
    // version.
    Halter<Version> version;
    Halter<Datenbestand> bestand;
    Probemaschine maschine;
};

} // namespace

TEST_F(Lesemaschine, WithNothingToReadItOnlyLinks)
{
    EXPECT_TRUE(Bearbeite({}));
    EXPECT_TRUE(maschine.aufrufe.empty());
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(status->zeilen.empty());
    EXPECT_EQ(status->zeilen.back(), "Nachbehandlung Datenbestand... ");
}

TEST_F(Lesemaschine, ATypesRowsNameWhatTheLaterWavesLoadInTheirOrder)
{
    // Wertetest names a target, a geometry object, a concept and key entries;
    // the concept names one more concept, read in a second wave.
    maschine.beiAufruf = [&](Probemaschine::Aufruf const& a) {
        if (a.art == "Wertetest") {
            maschine.Zeile("1", "Wertetest", version.get());
            maschine.MerkeObjekt(Text("Wertetest_Ziel"), Text("7"));
            maschine.MerkeGeometrieobjekt(Text("Punkt"), Text("p1"));
            maschine.MerkeKonzeptionellesObjekt(Text("Konzept"), Text("k1"));
            maschine.MerkeSchluessel(Text("Testtabelle_Ganz"), Text("Testtabelle_Ganz.12"));
            maschine.MerkeSchluessel(Text("Aufzaehlung"), Text("Aufzaehlung.r"));
        }
        // Rows asked for by id or key are entered as found, which is what keeps the check for
        // missing objects at the end quiet.
        for (std::string const& id : a.ids)
            maschine.Zeile(id, a.art, version.get());
        for (std::string const& s : a.schluessel)
            maschine.Zeile(s, a.art, version.get());
        // Only the read of k1 names k2; the read of k2 names nothing more, so the waves end after
        // the second.
        if (a.art == "Konzept" && a.ids == std::vector<std::string>{"k1"})
            maschine.MerkeKonzeptionellesObjekt(Text("Konzept"), Text("k2"));
        return true;
    };
    EXPECT_TRUE(Bearbeite({"Wertetest"}));
    // Geometry objects follow directly after the type that named them, then come the targets, then
    // the concepts wave by wave, and the key tables last. Aufzaehlung precedes Testtabelle_Ganz
    // although it was named after it.
    EXPECT_EQ(maschine.Folge(),
              (std::vector<std::string>{"Wertetest", "Punkt:p1", "Wertetest_Ziel:7", "Konzept:k1", "Konzept:k2",
                                        "Aufzaehlung[Aufzaehlung.r]", "Testtabelle_Ganz[Testtabelle_Ganz.12]"}));
    EXPECT_FALSE(Gemeldet("nicht vorhanden"));
}

TEST_F(Lesemaschine, WithoutFollowingOnlyTheKeyTablesAreLoaded)
{
    // The hook names one object of each sort, so that anything followed up despite the switch
    // would appear as an extra call.
    maschine.beiAufruf = [&](Probemaschine::Aufruf const& a) {
        if (a.art == "Wertetest") {
            maschine.MerkeObjekt(Text("Wertetest_Ziel"), Text("7"));
            maschine.MerkeGeometrieobjekt(Text("Punkt"), Text("p1"));
            maschine.MerkeKonzeptionellesObjekt(Text("Konzept"), Text("k1"));
            maschine.MerkeSchluessel(Text("Testtabelle_Ganz"), Text("Testtabelle_Ganz.12"));
        }
        return true;
    };
    EXPECT_TRUE(Bearbeite({"Wertetest"}, false));
    EXPECT_EQ(maschine.Folge(), (std::vector<std::string>{"Wertetest", "Testtabelle_Ganz[Testtabelle_Ganz.12]"}));
}

TEST_F(Lesemaschine, RowsReadAlreadyAreNotAskedForAgainAndMissingOnesAreReported)
{
    // The target 7 was a row of its own table; 8 and the key entry are in none.
    maschine.beiAufruf = [&](Probemaschine::Aufruf const& a) {
        // Empty ids mark the read of the whole table. The later read for id 8 enters no row, and
        // so 8 stays missing.
        if (a.art == "Wertetest_Ziel" && a.ids.empty())
            maschine.Zeile("7", "Wertetest_Ziel", version.get());
        if (a.art == "Wertetest") {
            for (char const* id : {"7", "8"})
                maschine.MerkeObjekt(Text("Wertetest_Ziel"), Text(id));
            maschine.MerkeSchluessel(Text("Testtabelle_Ganz"), Text("Testtabelle_Ganz.99"));
        }
        return true;
    };
    EXPECT_TRUE(Bearbeite({"Wertetest_Ziel", "Wertetest"}));
    // Row 7 was entered by the first read before Wertetest named it, so the follow-up asks for 8
    // alone.
    EXPECT_EQ(maschine.Folge(), (std::vector<std::string>{"Wertetest_Ziel", "Wertetest", "Wertetest_Ziel:8",
                                                          "Testtabelle_Ganz[Testtabelle_Ganz.99]"}));
    EXPECT_TRUE(Gemeldet("Das Objekt 8 der Objektart Wertetest_Ziel, auf das verwiesen wird, ist in der "
                         "Datenbank nicht vorhanden."));
    EXPECT_TRUE(Gemeldet("Der Eintrag Testtabelle_Ganz.99 der Schl\xfcsseltabelle Testtabelle_Ganz, auf den "
                         "verwiesen wird, ist in der Datenbank nicht vorhanden."));
    // One message for object 8 and one for key 99; a third would mean that 7 was reported as well.
    EXPECT_EQ(AnzahlGemeldet("nicht vorhanden"), 2u);
}

TEST_F(Lesemaschine, AnIdNamedTwiceIsLoadedOnceAndAGeometryObjectOncePerEngine)
{
    // Switched on before the id is named twice, since the notice about the repeated id is checked
    // under verbose mode.
    maschine.setVerbose(true);
    maschine.MerkeObjekt(Text("Wertetest_Ziel"), Text("7"));
    maschine.MerkeObjekt(Text("Wertetest_Ziel"), Text("7"));
    EXPECT_EQ(AnzahlGemeldet("ID schon in Liste f\xfcr Objektart Wertetest_Ziel enthalten."), 1u);
    maschine.MerkeGeometrieobjekt(Text("Punkt"), Text("p1"));
    // Geometry objects are loaded after each type of the list.
    EXPECT_TRUE(Bearbeite({"Wertetest"}));
    EXPECT_EQ(maschine.Folge(), (std::vector<std::string>{"Wertetest", "Punkt:p1", "Wertetest_Ziel:7"}));
    // A geometry object loaded once is not put on the list again.
    maschine.MerkeGeometrieobjekt(Text("Punkt"), Text("p1"));
    // The engine remembers p1 as loaded even after its work list was emptied, so naming it again
    // leaves the list empty.
    EXPECT_TRUE(maschine.GibGeometrieobjekte().empty());
}

TEST_F(Lesemaschine, AKeyTableWhoseKeysWereReadIsReadWholeOnTheNextRun)
{
    maschine.MerkeSchluessel(Text("Testtabelle_Ganz"), Text("Testtabelle_Ganz.12"));
    EXPECT_TRUE(Bearbeite({}));
    // No key has been named since the first run, yet the table is read again: it stays known to
    // the engine while its keys are used up, and a read without keys asks for the whole table.
    EXPECT_TRUE(Bearbeite({}));
    ASSERT_EQ(maschine.aufrufe.size(), 2u);
    EXPECT_EQ(maschine.aufrufe[0].schluessel, std::vector<std::string>{"Testtabelle_Ganz.12"});
    EXPECT_TRUE(maschine.aufrufe[1].schluessel.empty());
    EXPECT_TRUE(maschine.aufrufe[1].ids.empty());
}

TEST_F(Lesemaschine, ProgressCountsEveryTypeAndTheKeyTablesAddToTheTotal)
{
    maschine.beiAufruf = [&](Probemaschine::Aufruf const& a) {
        if (a.art == "Wertetest")
            maschine.MerkeSchluessel(Text("Testtabelle_Ganz"), Text("Testtabelle_Ganz.12"));
        return true;
    };
    Halter<Fortschrittsliste> waechter(new Fortschrittsliste);
    EXPECT_TRUE(Bearbeite({"Wertetest", "Wertetest_Ziel"}, true, waechter.get()));
    // Two types give 1 of 2 = 50 and 2 of 2 = 100. The key table then raises the total to 3 and
    // gives 3 of 3 = 100. It was named during the first type, but a total raised at that point
    // would have made the first step 33.
    std::vector<std::pair<int, eFortTyp>> const erwartet = {{50, ft_schritt}, {100, ft_schritt}, {100, ft_schritt}};
    EXPECT_EQ(waechter->meldungen, erwartet);
    std::vector<std::string> const zeilen(status->zeilen.begin(), status->zeilen.end());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "Bearbeite Objektart Wertetest_Ziel"), zeilen.end());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "Bearbeite Schl\xfcsseltabelle Testtabelle_Ganz"), zeilen.end());
}

TEST_F(Lesemaschine, ACancelAtTheFirstPollReadsNothingAndLinksNothing)
{
    // Signals the cancel at the first poll, which comes before any table is read.
    Halter<Abbruchnach> signal(new Abbruchnach(1));
    EXPECT_FALSE(Bearbeite({"Wertetest"}, true, nullptr, signal.get()));
    EXPECT_TRUE(maschine.aufrufe.empty());
    EXPECT_TRUE(maschine.IstAbgebrochen());
    // Linking writes its own status line, so either no line at all or a different last line shows
    // that it was skipped.
    EXPECT_TRUE(status->zeilen.empty() || status->zeilen.back() != "Nachbehandlung Datenbestand... ");
}

TEST_F(Lesemaschine, AFailedTableEndsTheRunAndAKernelExceptionIsReported)
{
    maschine.beiAufruf = [&](Probemaschine::Aufruf const& a) {
        if (a.art == "Wertetest")
            maschine.MerkeObjekt(Text("Wertetest_Ziel"), Text("7"));
        // The listed type succeeds and only the follow-up read of its target fails, so the failure
        // has to come back through the work list.
        return a.art != "Wertetest_Ziel";
    };
    EXPECT_FALSE(Bearbeite({"Wertetest"}));
    EXPECT_TRUE(Gemeldet("Export bei Objektart Wertetest_Ziel ist fehlerhaft."));

    // A fresh engine, so nothing left on the lists of the failed run takes part.
    Probemaschine werfend;
    // The return type is spelled out because the body only throws; it would otherwise be deduced
    // as void, which does not fit a function returning bool.
    werfend.beiAufruf = [](Probemaschine::Aufruf const&) -> bool {
        throw FehlerLesen(Text("Tabelle kaputt"), at_FehlerInhalt, mt_warnung, nullptr);
    };
    EXPECT_FALSE(werfend.BearbeiteObjektarten(true, nullptr, bestand.get(), Namen({"Wertetest"}), Text(), nullptr,
                                              nullptr));
    ASSERT_FALSE(hoerer->meldungen.empty());
    EXPECT_EQ(hoerer->meldungen.back().text, "Tabelle kaputt");
    // Thrown as mt_warnung but reported as mt_fehler: the exception ends the run, and it does not
    // leave BearbeiteObjektarten.
    EXPECT_EQ(hoerer->meldungen.back().typ, mt_fehler);
}

TEST_F(Lesemaschine, IdListsAreLiteralsAndReferenceSystemsAreLookedUp)
{
    Menge<Text> ids;
    for (char const* id : {"b", "a", "O'Neil"})
        ids.insert(Text(id));
    // The set puts the ids in order, with the capital O before a and b. The quote inside the name
    // is doubled, as an SQL literal needs, and an empty set gives an empty text.
    EXPECT_EQ(Db2Viakat::BaueIdListe(ids).AlsString(), "'O''Neil','a','b'");
    EXPECT_EQ(Db2Viakat::BaueIdListe(Menge<Text>()).AlsString(), "");

    struct Fall {
        char const* datum;
        char const* system;
        int epsg;
    };
    // Upper and lower case do not matter, as "etrs89" with "utm32" shows. A pair that is not
    // known, or is empty, gives 0.
    Fall const faelle[] = {{"etrs89", "utm32", 25832}, {"DHDN", "3GK3", 31467}, {"RD", "Amersfoort", 28992},
                           {"ETRS89", "UTM99", 0},     {"", "", 0},             {"WGS84", "LatLonH", 4979}};
    for (Fall const& f : faelle)
        EXPECT_EQ(maschine.GibEpsgCode(Text(f.datum), Text(f.system)), f.epsg) << f.datum << " " << f.system;

    // A known code comes back unchanged and an unknown one as 0.
    EXPECT_EQ(PruefeKoordRefSys(25832), 25832);
    EXPECT_EQ(PruefeKoordRefSys(4326), 4326);
    EXPECT_EQ(PruefeKoordRefSys(99999), 0);
}

TEST_F(Lesemaschine, TheSwitchOfGuidsFollowsTheProcessWideDefault)
{
    // A new engine is built for each check because the default is taken over at construction.
    EXPECT_FALSE(Probemaschine().GibMitViakatId());
    Db2Viakat::SetzeMitViakatIdVorgabe(true);
    bool const an = Probemaschine().GibMitViakatId();
    // The process-wide default is put back before the result is checked, so later tests start from
    // false again.
    Db2Viakat::SetzeMitViakatIdVorgabe(false);
    EXPECT_TRUE(an);
    EXPECT_EQ(maschine.GibQuellname().AlsString(), "Verdil");
    EXPECT_EQ(maschine.GibKodierung().AlsString(), "WINDOWS1252");
    EXPECT_EQ(maschine.GibKoordRefSys(), 25832);
}

// The SpatiaLite reader engine and converter beyond a plain load: chosen
// objects by their identifiers, rows met a second time, objects identified by
// their GUIDs, the engine a connection hands out, the SQL protocol, and what the
// converter holds and owns.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenDienste.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/LeseProbe.h"
#include "sql/Spatialite2Viakat.h"
#include "SpatialiteEingabeKonverter.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SpatialiteVerbindungspool.h"
#include "sql/SpeicherProbe.h"
#include "support/Halter.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using namespace SpeicherTest;
using VerdilTest::Halter;
using VerdilTest::Speicherdatenbank;

namespace {

// Builds small databases for the engine tests and keeps what reading them needs. A test first has
// Datenbank or Guiddatenbank write and close a file, then opens it through Verbindung, which fills
// the shared connection and metadata members, and loads into a dataset of the fixture's version.
// Kennungen and Art then turn the result into identifiers that can be compared as text. TearDown
// takes connection and metadata apart in a fixed order, because the connection merely points to
// metadata that the fixture owns.
class SpatialiteLesemaschine : public SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        // The test datasets are created with this version, and Art looks types up in it; it is the
        // one the files built here report (VIAKAT-2.019).
        version.reset(Version::Erzeuge(2, 19, 0));
    }
    // A database with n rows of Wertetest (oid i, GUID "G<i>") and one target.
    std::string Datenbank(int n, bool mitGuid = false)
    {
        Speicherdatenbank::Aufbau aufbau;
        aufbau.mitGuid = mitGuid;
        Speicherdatenbank db(Datei("lesemaschine.db"), aufbau);
        db.Tabelle("Wertetest", "Ganz int, Pflicht text, VIAKAT_ID text");
        db.Tabelle("Wertetest_Ziel", "t text, VIAKAT_ID text");
        // The table puts the OID column before the three declared ones, so a row has four values:
        // for i = 2 it is ('2', 2, 'p', 'G2'). Identifier and GUID differ on purpose, which shows
        // by which of the two an object was found or named.
        for (int i = 1; i <= n; ++i)
            db.Sql("INSERT INTO Wertetest VALUES ('" + std::to_string(i) + "', " + std::to_string(i) + ", 'p', 'G" +
                   std::to_string(i) + "');");
        // Target 100 has a GUID and target 101 an empty one; the head row below exists for 100
        // alone.
        db.Sql("INSERT INTO Wertetest_Ziel VALUES ('100', 'hundert', 'Z100'), ('101', 'leer', '');");
        // Both relations start at row 1 and are told apart by their sequence numbers 0 and 1, so a
        // database with n = 1 already has a relation with two partners.
        db.Relation("1", "r", "100", 0, "wertetest", "wertetest_ziel");
        db.Relation("1", "r", "101", 1, "wertetest", "wertetest_ziel");
        db.Sql("INSERT INTO _kopfdaten_ VALUES (100, '01.01.2020', NULL, 'Z100', 'Wertetest_Ziel', '', '', '', '', 0);");
        // The file is closed before its path goes out, since the tests open it again through a
        // connection of their own.
        db.Schliesse();
        return db.Pfad();
    }
    // An open connection with its metadata, released with the test.
    SpatialiteVerbindung* Verbindung(std::string const& pfad)
    {
        // Meant for one call per test: the assignment replaces the held pointer without releasing
        // an earlier connection.
        verbindung.v = OeffneDatei(pfad);
        // Passing true has the metadata created when the connection has none yet. The connection
        // does not free them, so the fixture takes ownership here.
        metadaten.reset(verbindung->getDbMetadaten(true));
        return verbindung.v;
    }
    // A database of roads and road names with the GUID switch: the rows and
    // head rows the statements make, one name ('30') named to the road of rid.
    std::string Guiddatenbank(char const* zeilen, std::string const& rid)
    {
        Speicherdatenbank::Aufbau aufbau;
        aufbau.mitGuid = true;
        Speicherdatenbank db(Datei("guid.db"), aufbau);
        db.Tabelle("Strasse", "VIAKAT_ID text, Bezeichnung text");
        db.Tabelle("Strassenbezeichnung", "Strassennummer text");
        db.Sql(zeilen);
        db.Sql("INSERT INTO Strassenbezeichnung VALUES ('30', '7');");
        // The relation is written whether or not a road with this rid exists, which lets a test
        // build a reference to a missing row.
        db.Relation("30", "von_Strasse", rid, 0, "strassenbezeichnung", "strasse");
        db.Schliesse();
        return db.Pfad();
    }
    // Its roads and names read with the GUID switch.
    Halter<Datenbestand> LadeMitGuid(std::string const& pfad)
    {
        SpatialiteVerbindung* v = Verbindung(pfad);
        Text kodierung;
        // BearbeiteObjektarten is called directly on the engine here, so the metadata are joined
        // to the connection by hand first; the tests that go through LadeObjekte do without this
        // step.
        metadaten->Verbinde(v, kodierung);
        Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
        Spatialite2Viakat maschine(metadaten.get(), Text(), true);
        Liste<Text> namen;
        for (char const* n : {"Strasse", "Strassenbezeichnung"})
            namen.push_back(Text(n));
        // The empty last argument leaves the rows unrestricted. The check is an EXPECT because an
        // ASSERT returns without a value and cannot stand in a function that returns a dataset.
        EXPECT_TRUE(maschine.BearbeiteObjektarten(v, bestand.get(), namen, Text()));
        return bestand;
    }
    // The order matters: the metadata are detached while the connection still exists, then the
    // connection is released, and only then are the metadata freed, so that the connection never
    // points to freed metadata. A test that opened no connection skips the detaching.
    void TearDown() override
    {
        if (verbindung.v != nullptr)
            verbindung->setDbMetadaten(nullptr);
        verbindung.Gib();
        metadaten.reset();
        SpeicherTestbasis::TearDown();
    }
    // Sorted as text, so that expectations do not depend on the order of enumeration; ".10" would
    // come before ".2".
    static std::vector<std::string> Kennungen(Datenbestand const* bestand)
    {
        std::vector<std::string> kennungen;
        Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter())
            kennungen.push_back(e->GibObjekt<Fachobjekt*>()->GibObjektId().AlsString());
        e->Vernichte();
        std::sort(kennungen.begin(), kennungen.end());
        return kennungen;
    }
    // The type's number as text, the middle part of an identifier such as "Verdil.<number>.2". The
    // type must exist in the fixture's version, as the lookup result is used without a check.
    std::string Art(char const* name) const
    {
        return std::to_string(Objektart::Gib(Text(name), version.get())->GibOID());
    }

    Halter<Version> version;
    Verbindungshalter verbindung;
    // Owned here and not by the connection; the deleter releases the metadata in the library's own
    // way.
    std::unique_ptr<DbMetadaten, Vernichter> metadaten;
};

} // namespace

TEST_F(SpatialiteLesemaschine, ChosenObjectsAreLoadedByTheirIdentifiersUpToTheLimit)
{
    SpatialiteVerbindung* v = Verbindung(Datenbank(20));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    std::unique_ptr<Db2Viakat> maschine(v->ErzeugeDb2Viakat(metadaten.get(), Text(), false));
    Liste<Text> kennungen;
    // Four of the five identifiers match a row. The last contains a quote and SQL text and has to
    // count as a plain value that matches nothing; read as part of the statement, it would bring
    // in all 20 rows.
    for (char const* k : {"G2", "G3", "G5", "G7", "O'Neil') OR 1=1 --"})
        kennungen.push_back(Text(k));
    // The type name is accepted in lower case too, a limit of 0 does not cut the four matches
    // short, and an empty return text means there is nothing to report.
    EXPECT_EQ(maschine->LadeObjekte(v, bestand.get(), Text("wertetest"), kennungen, 0).AlsString(), "");
    // The rows were chosen by GUID ("G2"), yet the objects are named by their oid (".2"), because
    // this engine runs without the GUID switch.
    EXPECT_EQ(Kennungen(bestand.get()),
              (std::vector<std::string>{"Verdil." + Art("Wertetest") + ".2", "Verdil." + Art("Wertetest") + ".3",
                                        "Verdil." + Art("Wertetest") + ".5", "Verdil." + Art("Wertetest") + ".7"}));
    // A row an engine loaded once it does not load again.
    Halter<Datenbestand> nochmal(Datenbestand::Erzeuge(version.get()));
    // The second dataset is empty, so it is the engine's own record of rows, not the dataset, that
    // keeps them from loading again.
    EXPECT_EQ(maschine->LadeObjekte(v, nochmal.get(), Text("Wertetest"), kennungen, 0).AlsString(), "");
    EXPECT_EQ(nochmal->GibAnzahl(), 0u);
    // A limit counts the objects of the type the dataset holds.
    Spatialite2Viakat neue(metadaten.get(), Text(), false);
    Halter<Datenbestand> begrenzt(Datenbestand::Erzeuge(version.get()));
    EXPECT_EQ(neue.LadeObjekte(v, begrenzt.get(), Text("Wertetest"), kennungen, 2).AlsString(), "");
    EXPECT_EQ(begrenzt->GibAnzahl(), 2u);
    // This engine has not met any row, but the dataset already holds two objects of the type, so a
    // limit of 2 leaves room for none and the count stays at 2.
    Spatialite2Viakat dritte(metadaten.get(), Text(), false);
    EXPECT_EQ(dritte.LadeObjekte(v, begrenzt.get(), Text("Wertetest"), kennungen, 2).AlsString(), "");
    EXPECT_EQ(begrenzt->GibAnzahl(), 2u);
    EXPECT_EQ(metadaten->getVerbindung(), v);
}

TEST_F(SpatialiteLesemaschine, ChosenObjectsRefuseMissingInputAndNameWhatIsNotThere)
{
    SpatialiteVerbindung* v = Verbindung(Datenbank(1));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    Spatialite2Viakat maschine(metadaten.get(), Text(), false);
    Liste<Text> const keine;
    // One refused call: the three inputs that vary and the message expected for them. Each case
    // spoils a single input and keeps the others valid, so the message can be traced to it.
    struct Fall {
        SQLVerbindung* verbindung;
        Datenbestand* bestand;
        char const* art;
        char const* meldung;
    };
    Fall const faelle[] = {
        {nullptr, bestand.get(), "Wertetest", "Keine Datenbankverbindung angegeben."},
        {v, nullptr, "Wertetest", "Bestand ist unbelegt."},
        {v, bestand.get(), "", "Objektartname ist unbelegt."},
        {v, bestand.get(), "Keine_Objektart", "Objektartname ist ung\xfcltig."},
    };
    // The failure after the call is reached only when nothing was thrown. It is not fatal, so the
    // remaining cases still run.
    for (Fall const& f : faelle) {
        try {
            maschine.LadeObjekte(f.verbindung, f.bestand, Text(f.art), keine, 0);
            ADD_FAILURE() << f.meldung;
        } catch (FehlerLesen const& e) {
            EXPECT_EQ(e.GibMeldungstext().AlsString(), f.meldung);
            EXPECT_EQ(e.GibCode(), at_FehlerInhalt);
        }
    }
    // A type the catalogue knows but the database has no table for is not an exception: the call
    // returns the explanation as text.
    EXPECT_EQ(maschine.LadeObjekte(v, bestand.get(), Text("Sortierziel"), keine, 0).AlsString(),
              "Objektart Sortierziel ist in der Datenbank nicht gespeichert.");
    // A dataset of version 1.15.0 against this 2.19 database also ends in a returned text instead
    // of an exception.
    Halter<Version> andere(Version::Erzeuge(1, 15, 0));
    Halter<Datenbestand> alt(Datenbestand::Erzeuge(andere.get()));
    EXPECT_EQ(maschine.LadeObjekte(v, alt.get(), Text("Wertetest"), keine, 0).AlsString(), "Fehler!");
}

TEST_F(SpatialiteLesemaschine, ARowMetAgainIsPassedOverWithItsRelations)
{
    SpatialiteVerbindung* v = Verbindung(Datenbank(3));
    Text kodierung;
    // As in LadeMitGuid, the metadata need the connection before the engine is driven directly.
    metadaten->Verbinde(v, kodierung);
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    Spatialite2Viakat maschine(metadaten.get(), Text(), false);
    Liste<Text> namen;
    namen.push_back(Text("Wertetest"));
    ASSERT_TRUE(maschine.BearbeiteObjektarten(v, bestand.get(), namen, Text()));
    unsigned int const anzahl = bestand->GibAnzahl();
    // The last argument restricts the pass to the listed oids and brings its own SQL quotes, so
    // only row 1 is met a second time.
    ASSERT_TRUE(maschine.BearbeiteObjektarten(v, bestand.get(), namen, Text("'1'")));
    EXPECT_EQ(bestand->GibAnzahl(), anzahl);
    // The register counts how often a row was met, under oid, dot and type number, the reverse of
    // the order in an object identifier. Row 1 was in both passes and stands at 2, row 2 only in
    // the first and stands at 1.
    EXPECT_EQ(maschine.GibZeilenregister().at(Text("1.") + Text(Art("Wertetest").c_str())), 2);
    EXPECT_EQ(maschine.GibZeilenregister().at(Text("2.") + Text(Art("Wertetest").c_str())), 1);
}

TEST_F(SpatialiteLesemaschine, WithTheGuidSwitchObjectsGoByTheirGuids)
{
    Halter<Datenbestand> bestand = LadeMitGuid(Guiddatenbank(
        "INSERT INTO Strasse VALUES ('5', 'DEBY-A7', 'A 7'), ('6', '', 'ohne'); INSERT INTO _kopfdaten_ VALUES (5, "
        "'01.01.2020', NULL, 'DEBY-A7', 'Strasse', '', '', '', '', 0);",
        "5"));
    // A row without a GUID goes by its oid; the relation names its target by
    // the GUID of the head-data table.
    std::string const s = "Verdil." + Art("Strasse") + ".";
    std::string const b = "Verdil." + Art("Strassenbezeichnung") + ".";
    // The expected order is that of the text sort: the digit 6 comes before the letter D.
    EXPECT_EQ(Kennungen(bestand.get()), (std::vector<std::string>{s + "6", s + "DEBY-A7", b + "30"}));
    Fachobjekt* bezeichnung = bestand->Suche(Text((b + "30").c_str()));
    ASSERT_NE(bezeichnung, nullptr);
    AnyType const* strasse = bezeichnung->Gib(Text("von_Strasse"));
    // Fatal on purpose, because the enumerator below is read without asking whether it has an
    // element.
    ASSERT_EQ(strasse->GibAnzahl(), 1u);
    AnyType::AnyEnumerator<Fachobjekt*>* e = strasse->GibEnumerator<Fachobjekt*>();
    EXPECT_EQ(e->GibWert()->GibObjektId().AlsString(), s + "DEBY-A7");
    e->Vernichte();
}

// A target whose row is gone while its head row stays: the relation named it
// by its GUID, and its placeholder goes all the same.
TEST_F(SpatialiteLesemaschine, WithTheGuidSwitchAMissingTargetNamedByItsGuidLeavesNoPlaceholder)
{
    // No road row is inserted, only the head row that gives oid 9 its GUID; the relation of name
    // 30 points to that oid.
    Halter<Datenbestand> bestand = LadeMitGuid(Guiddatenbank(
        "INSERT INTO _kopfdaten_ VALUES (9, '01.01.2020', NULL, 'DEBY-A9', 'Strasse', '', '', '', '', 0);", "9"));
    std::string const b = "Verdil." + Art("Strassenbezeichnung") + ".";
    EXPECT_EQ(Kennungen(bestand.get()), (std::vector<std::string>{b + "30"}));
    // The relation has to end up unset, not merely lose its partner from the dataset.
    EXPECT_TRUE(bestand->Suche(Text((b + "30").c_str()))->Gib(Text("von_Strasse"))->IstUnbelegt());
    // The message names the row as 30-9-0, that is source oid, target oid and sequence number, and
    // the target by its oid although the switch is on. The literal is split after \xfc because the
    // following b would be read as another hex digit.
    EXPECT_EQ(AnzahlGemeldet("Die Spalte RID der Zeile 30-9-0 der Tabelle zwischentab verweist auf das Objekt 9 der "
                             "Objektart Strasse, das in der Datenbank nicht vorhanden ist; der Verweis wird "
                             "\xfc" "bergangen."),
              1u);
}

TEST_F(SpatialiteLesemaschine, TheEngineOfAConnectionReadsWithItsArguments)
{
    SpatialiteVerbindung* v = Verbindung(Datenbank(2));
    std::unique_ptr<Db2Viakat> maschine(v->ErzeugeDb2Viakat(metadaten.get(), Text("UTF8"), false));
    EXPECT_EQ(maschine->GibKodierung().AlsString(), "UTF8");
    // A dataset and a connection of the caller's, given in the argument slots.
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(version.get()));
    // The slots are untyped and go by position: 1 takes the dataset, 5 the connection, and the
    // rest stay null.
    std::vector<void*> argumente(6, nullptr);
    argumente[1] = bestand.get();
    argumente[5] = v;
    maschine->SetzeArgumente(argumente);
    // The return value is empty even on success; what was loaded is found through GibErgebnisse.
    EXPECT_TRUE(maschine->Lade(nullptr, Liste<Text>(), nullptr, nullptr).empty());
    ASSERT_EQ(maschine->GibErgebnisse().size(), 2u);
    // The result is the caller's own dataset and not a copy, so the holder above remains its one
    // owner here.
    EXPECT_EQ(maschine->GibErgebnisse()[0], bestand.get());
    EXPECT_EQ(static_cast<Text*>(maschine->GibErgebnisse()[1])->AlsString(), "Datenbank " + Datei("lesemaschine.db"));
    // The empty list of types selects no subset: both tables are read completely, two rows each.
    EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Wertetest")), 2u);
    EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Wertetest_Ziel")), 2u);
}

TEST_F(SpatialiteLesemaschine, AnEngineWithoutAConnectionSaysSoAndEnds)
{
    Spatialite2Viakat maschine;
    // The returned list is empty after a successful load as well, so the failure shows in the
    // missing results and in the messages.
    EXPECT_TRUE(maschine.Lade(nullptr, Liste<Text>(), nullptr, nullptr).empty());
    EXPECT_TRUE(maschine.GibErgebnisse().empty());
    EXPECT_TRUE(Gemeldet("Fehler bei Verbindung mit der Datenbank."));
    EXPECT_FALSE(Gemeldet("Laden der Daten beendet"));
}

TEST_F(SpatialiteLesemaschine, TheReadingStatementsGoToTheSqlProtocol)
{
    std::string const pfad = Datenbank(1);
    Halter<Protokollfang> protokoll(Protokollfang::Erzeuge());
    SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str()));
    leser->SetzeProtokoll(protokoll.get());
    Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    // The converter is released before the dataset is looked at: the dataset does not depend on
    // it. The protocol holder was made earlier and outlives it.
    leser->Vernichte();
    ASSERT_TRUE(bestand);
    // Looks for a fragment in any recorded line, so neither the order of the statements nor the
    // text around them is tested.
    auto const enthaelt = [&](std::string const& teil) {
        return std::any_of(protokoll->zeilen.begin(), protokoll->zeilen.end(),
                           [&](std::string const& z) { return z.find(teil) != std::string::npos; });
    };
    EXPECT_TRUE(enthaelt("SELECT count(*) from Wertetest;"));
    EXPECT_TRUE(enthaelt("SELECT \"OID\",\"Ganz\",\"Pflicht\",\"VIAKAT_ID\" FROM Wertetest;"));
    // Relations are fetched per row, here for oid 1, with the source table compared in lower case
    // and the partners in sequence order.
    EXPECT_TRUE(enthaelt("FROM zwischentab WHERE id = '1' AND lower(source) = 'wertetest' ORDER BY seqnr;"));
}

TEST_F(SpatialiteLesemaschine, TheConverterHoldsNoHeaderAndOwnsOnlyWhatItMade)
{
    std::string const pfad = Datenbank(1);
    SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str()));
    EXPECT_EQ(leser->GibKlassenname().AlsString(), "SpatialiteEingabeKonverter");
    // Two entries are plain numbers cast to the enumeration; they too must give an empty list.
    for (eMetadaten art : {md_description, md_author, md_organization, static_cast<eMetadaten>(3),
                           md_originating_system, md_authorization, md_schema_identifiers, md_preprocessor_version,
                           md_time_stamp, static_cast<eMetadaten>(42)})
        EXPECT_EQ(leser->GibMetadaten(art).size(), 0u) << art;
    EXPECT_EQ(leser->GibFblVersion(), nullptr);
    EXPECT_EQ(leser->GibObjektarten().size(), 0u);
    EXPECT_EQ(leser->GibAnzahlObjekte(Text("Wertetest")), 0u);
    EXPECT_EQ(leser->GibEingabe(), nullptr);
    EXPECT_FALSE(leser->GibFormatfehlerAblehnen());
    leser->ErlaubeFormatfehler(false);
    EXPECT_TRUE(leser->GibFormatfehlerAblehnen());
    leser->ErlaubeFormatfehler(true);
    EXPECT_FALSE(leser->GibFormatfehlerAblehnen());
    // The version returned here belongs to the caller, hence the holder.
    Halter<Version> gelesen(leser->GibVersion(false));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GibText(true).AlsString(), "VIAKAT-2.019");
    EXPECT_TRUE(leser->BesitztVerbindung());
    // Noted now, because the converter cannot be asked for its connection once it is released.
    int const nummer = leser->GibVerbindung()->GibVerbindungsnummer();
    leser->Vernichte();
    // The file's handles are closed for good.
    for (unsigned int i = 0; i < SpatialiteVerbindungspool::GibAnzahlPlaetze(); ++i) {
        // The number in a slot may be negative, so its absolute value is compared; no slot may
        // still carry the released connection's number.
        int belegt = 0;
        if (SpatialiteVerbindungspool::GibPlatz(i, belegt)) {
            EXPECT_NE(std::abs(belegt), nummer);
        }
    }

    // On a caller's connection the reader owns neither it nor its metadata.
    SpatialiteVerbindung* v = Verbindung(pfad);
    SpatialiteEingabeKonverter* fremd = SpatialiteEingabeKonverter::Erzeuge(v);
    EXPECT_FALSE(fremd->BesitztVerbindung());
    Halter<Datenbestand> bestand(fremd->Lade(nullptr, nullptr));
    fremd->Vernichte();
    ASSERT_TRUE(bestand);
    EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Wertetest")), 1u);
    // Releasing the converter must leave the metadata attached to the caller's connection, and the
    // connection itself either open or able to open again.
    EXPECT_EQ(v->getDbMetadaten(false), metadaten.get());
    EXPECT_TRUE(v->HatHandle() || v->SLOeffne());

    // Without a connection nothing is loaded.
    SpatialiteEingabeKonverter* ohne = SpatialiteEingabeKonverter::Erzeuge(static_cast<SQLVerbindung*>(nullptr));
    EXPECT_EQ(ohne->Lade(nullptr, nullptr), nullptr);
    EXPECT_EQ(ohne->GibVersion(true), nullptr);
    ohne->Vernichte();
}

TEST_F(SpatialiteLesemaschine, ARowWithoutAnyValueMakesNoObject)
{
    Speicherdatenbank db(Datei("nichts.db"));
    db.Tabelle("Wertetest", "Ganz int, Pflicht text");
    // Row 1 has nothing but its oid, which does not count as a value, so no object is made. Row 2
    // has one value, Ganz = 2, and that is enough although Pflicht is NULL.
    db.Sql("INSERT INTO Wertetest VALUES ('1', NULL, NULL), ('2', 2, NULL);");
    db.Schliesse();
    SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(db.Pfad().c_str()));
    Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    leser->Vernichte();
    ASSERT_TRUE(bestand);
    EXPECT_EQ(Kennungen(bestand.get()), std::vector<std::string>{"Verdil." + Art("Wertetest") + ".2"});
}

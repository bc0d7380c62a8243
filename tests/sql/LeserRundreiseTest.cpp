// A dataset made in code and the same data written by hand into a storage
// database in its layout: what the reader reads back is the dataset, value by
// value, relation by relation, in list order, key tables included, compared by
// the round-trip comparison that the writer's round trips use too; and that
// comparison sees what differs.

#include "AnyType.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "SpatialiteEingabeKonverter.h"
#include "sql/SpeicherProbe.h"
#include "support/Bestandsvergleich.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;
using VerdilTest::Speicherdatenbank;

namespace {

// Baue and Datenbank state the same data twice, once as objects and once as rows. A value changed
// in one must be changed in the other too, or the round trip reports a difference.
class LeserRundreise : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
        // The version comes first: the dataset is made from it, and Neu looks up each object type
        // in it.
        erwartet.reset(Datenbestand::Erzeuge(version.get()));
    }

    Fachobjekt* Neu(char const* art) { return erwartet->FuegeHinzu(Objektart::Gib(Text(art), version.get())); }
    // The value goes into a Halter before the object is given it, so callers pass a freshly made
    // value and do not use it again afterwards.
    static void Setze(Fachobjekt* o, char const* name, AnyType* wert)
    {
        Halter<AnyType> halter(wert);
        o->Setze(Text(name), wert);
    }
    // The first target makes the value and the others are appended, so the order of the vector is
    // the order of the references. The vector must not be empty, because ziele[0] is read
    // unchecked.
    static AnyType* Bezug(std::vector<Fachobjekt*> const& ziele, bool liste)
    {
        AnyType* wert = AnyType::Erzeuge<Fachobjekt*>(ziele[0], liste);
        for (std::size_t i = 1; i < ziele.size(); ++i)
            wert->FuegeHinzu<Fachobjekt*>(ziele[i]);
        return wert;
    }
    // With ganzzahlig the key text is turned into a number, "12" into 12; std::stoi throws if the
    // text does not begin with a number. The object is returned so that a call can wrap Neu
    // directly.
    static Fachobjekt* Eintrag(Fachobjekt* o, char const* kennung, char const* langtext, bool ganzzahlig = false)
    {
        Setze(o, "Kennung", ganzzahlig ? AnyType::Erzeuge<int>(std::stoi(kennung)) : AnyType::Erzeuge<Text>(Text(kennung)));
        Setze(o, "Langtext", AnyType::Erzeuge<Text>(Text(langtext)));
        return o;
    }

    // The data of both: a road with its key and axis, value objects with a
    // set, a list and references to a key table and an enumeration.
    void Baue()
    {
        Fachobjekt* klasse = Eintrag(Neu("Strassenklasse"), "A", "Bundesautobahn");
        Fachobjekt* strasse = Neu("Strasse");
        Setze(strasse, "VIAKAT_ID", AnyType::Erzeuge<Text>(Text("DEBY-A7")));
        Setze(strasse, "Bezeichnung", AnyType::Erzeuge<Text>(Text("A 7")));
        Setze(strasse, "Strassenklasse", AnyType::Erzeuge<Fachobjekt*>(klasse));
        // The reference system number and the three points must match the EWKT text in Datenbank.
        Setze(strasse, "Achse",
              AnyType::Erzeuge<Geometrie*>(Geometrie::Erzeuge(
                  geo_linie, static_cast<eKoordRefSys>(25832), krs_undefiniert,
                  Text("MULTILINESTRING((3500000 5400000 0,3500200 5400100 0,3500400 5400300 0))"))));

        // This key is an int because the table in Datenbank declares its Kennung as int; the other
        // key tables use text.
        Fachobjekt* zwoelf = Eintrag(Neu("Testtabelle_Ganz"), "12", "A", true);
        Fachobjekt* rot = Eintrag(Neu("Aufzaehlung"), "r", "rot");
        Fachobjekt* eins = Neu("Wertetest_Ziel");
        // The umlaut is the single byte FC here but the UTF-8 pair C3 BC in the database row, so
        // the texts agree only if the reader converts the encoding.
        Setze(eins, "t", AnyType::Erzeuge<Text>(Text("Ziel M\xfcnchen")));
        Fachobjekt* zwei = Neu("Wertetest_Ziel");
        Setze(zwei, "t", AnyType::Erzeuge<Text>(Text("zwei")));
        std::vector<Fachobjekt*> sortiert;
        // The numbers are deliberately out of order: a reader that sorted the list by Wert would
        // return 0.5, 1.5, 2.5 and fail the comparison.
        for (double wert : {2.5, 0.5, 1.5}) {
            Fachobjekt* s = Neu("Sortierziel");
            Setze(s, "Wert", AnyType::Erzeuge<double>(wert));
            sortiert.push_back(s);
        }
        Fachobjekt* w1 = Neu("Wertetest");
        Setze(w1, "Ganz", AnyType::Erzeuge<int>(5));
        Setze(w1, "Reell", AnyType::Erzeuge<double>(-1.25));
        Setze(w1, "Pflicht", AnyType::Erzeuge<Text>(Text("Meisterei 'Nord'")));
        Setze(w1, "Tag", AnyType::Erzeuge<Datum>(Datum::Gib(2019, 3, 7)));
        // The 4 occurs twice, at both ends, so neither dropping duplicates nor sorting gives the
        // same list. The row holds it as '{4,3,4}'.
        AnyType* kard = AnyType::Erzeuge<int>(4, true);
        kard->FuegeHinzu<int>(3);
        kard->FuegeHinzu<int>(4);
        Setze(w1, "Kard", kard);
        Setze(w1, "r", Bezug({eins, zwei}, false));
        Setze(w1, "Sortiert", Bezug(sortiert, true));
        Setze(w1, "Tabelle", AnyType::Erzeuge<Fachobjekt*>(zwoelf));
        Setze(w1, "Auswahl", AnyType::Erzeuge<Fachobjekt*>(rot));
        // The second object leaves Reell, Tag, Kard, Tabelle, Auswahl and Sortiert unset. Its row
        // has NULL in the columns, and Sortiert has no relation rows. It shares the target eins
        // with w1.
        Fachobjekt* w2 = Neu("Wertetest");
        Setze(w2, "Ganz", AnyType::Erzeuge<int>(7));
        Setze(w2, "Pflicht", AnyType::Erzeuge<Text>(Text("q")));
        Setze(w2, "r", Bezug({eins}, false));
    }

    // The same data as the storage layout holds it: relation rows from both
    // sides, key-table rows named by their type and key.
    std::string Datenbank(char const* name)
    {
        // The tests pass different file names, so they do not work on the same database.
        Speicherdatenbank db(Datei(name));
        // The INSERT statements name no columns, so their values follow the table: first the row's
        // id, which is not in this column list, then these columns, then the geometry column added
        // below.
        db.Tabelle("Strasse", "VIAKAT_ID text, Bezeichnung text, Strassenklasse text");
        db.Geometriespalte("Strasse", "Achse", "MULTILINESTRING");
        // Tables made with true have one more column between the id and the listed ones; the rows
        // inserted by hand further down put 1 there.
        db.Tabelle("Strassenklasse", "Kennung text, Langtext text", true);
        db.Schluesselzeile("Strassenklasse", "A", "Bundesautobahn");
        // Nothing refers to entry B, nor to 7 and g in the other key tables. They are there so
        // that a reader which loads whole key tables gets too many objects.
        db.Schluesselzeile("Strassenklasse", "B", "Bundesstrasse");
        db.Sql("INSERT INTO Strasse VALUES ('1', 'DEBY-A7', 'A 7', 'Strassenklasse.A', GeomFromEWKT("
               "'SRID=25832;MULTILINESTRING((3500000 5400000 0,3500200 5400100 0,3500400 5400300 0))'));");
        db.Tabelle("Wertetest", "Ganz int, Reell double precision, Pflicht text, Tag timestamp, Kard text, "
                                "Tabelle text, Auswahl text");
        db.Tabelle("Wertetest_Ziel", "t text");
        db.Tabelle("Sortierziel", "Wert double precision, Stichtag timestamp");
        db.Tabelle("Testtabelle_Ganz", "Kennung int, Langtext text", true);
        db.Tabelle("Aufzaehlung", "Kennung text, Langtext text", true);
        db.Sql("INSERT INTO Testtabelle_Ganz VALUES ('Testtabelle_Ganz.12', 1, 12, 'A'), "
               "('Testtabelle_Ganz.7', 1, 7, 'Sieben');");
        db.Sql("INSERT INTO Aufzaehlung VALUES ('Aufzaehlung.r', 1, 'r', 'rot'), ('Aufzaehlung.g', 1, 'g', "
               "'gelb');");
        db.Sql("INSERT INTO Wertetest VALUES ('10', 5, -1.25, 'Meisterei ''Nord''', '2019-03-07T00:00:00', "
               "'{4,3,4}', 'Testtabelle_Ganz.12', 'Aufzaehlung.r'), ('11', 7, NULL, 'q', NULL, NULL, NULL, NULL);");
        db.Sql("INSERT INTO Wertetest_Ziel VALUES ('20', 'Ziel M\xc3\xbcnchen'), ('21', 'zwei');");
        db.Sql("INSERT INTO Sortierziel VALUES ('30', 2.5, NULL), ('31', 0.5, NULL), ('32', 1.5, NULL);");
        // The number is the position of the target within one source object and relation: 10 has
        // 20 at 0 and 21 at 1, while 11 starts again at 0.
        db.Relation("10", "r", "20", 0, "wertetest", "wertetest_ziel");
        db.Relation("10", "r", "21", 1, "wertetest", "wertetest_ziel");
        db.Relation("11", "r", "20", 0, "wertetest", "wertetest_ziel");
        db.Relation("20", "s", "10", 0, "wertetest_ziel", "wertetest");
        db.Relation("20", "s", "11", 1, "wertetest_ziel", "wertetest");
        db.Relation("21", "s", "10", 0, "wertetest_ziel", "wertetest");
        // The counter gives both the target and its position: 30, 31 and 32 stand at 0, 1 and 2,
        // which is 2.5, 0.5, 1.5 as in Baue. No rows lead back, since this relation has no
        // inverse.
        for (int i = 0; i < 3; ++i)
            db.Relation("10", "Sortiert", std::to_string(30 + i), i, "wertetest", "sortierziel");
        // The database is closed before its path is handed out, so the reader opens a finished
        // file.
        db.Schliesse();
        return db.Pfad();
    }

    // The reader is destroyed before the dataset is returned, so the dataset has to stand without
    // it. Callers check the result for null before using it.
    Halter<Datenbestand> Lade(std::string const& pfad)
    {
        SpatialiteEingabeKonverter* leser = SpatialiteEingabeKonverter::Erzeuge(Text(pfad.c_str()));
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        leser->Vernichte();
        return bestand;
    }

    // Members are destroyed in reverse order, so the dataset goes before the version it was made
    // from. Keep this order.
    Halter<Version> version;
    Halter<Datenbestand> erwartet;
};

} // namespace

TEST_F(LeserRundreise, WhatTheDatabaseHoldsReadsBackAsTheDataset)
{
    Baue();
    Halter<Datenbestand> gelesen = Lade(Datenbank("rundreise.db"));
    ASSERT_TRUE(gelesen);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // differences found.
    EXPECT_EQ(VerdilTest::Bestandsunterschiede(erwartet.get(), gelesen.get()), std::vector<std::string>{});
    // Only the key-table entries named are read.
    EXPECT_EQ(gelesen->GibAnzahl(), erwartet->GibAnzahl());
}

// Both sides start out equal and only the loaded dataset is changed, so the reports expected below
// come from the changes made here.
TEST_F(LeserRundreise, TheComparisonNamesValuesOrderAndObjectsThatDiffer)
{
    Baue();
    Halter<Datenbestand> gelesen = Lade(Datenbank("abweichend.db"));
    ASSERT_TRUE(gelesen);
    Fachobjekt* w1 = nullptr;
    Fachobjekt* ziel = nullptr;
    std::vector<Fachobjekt*> sortiert;
    Datenbestand::FachobjektEnumerator* e = gelesen->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        // The type is tested first, because the value is read through the result of Gib without a
        // check. Ganz 5 picks the object that Baue calls w1; the other one has 7.
        if (o->GibObjektartname() == Text("Wertetest") && o->Gib(Text("Ganz"))->Gib<int>() == 5)
            w1 = o;
        if (o->GibObjektartname() == Text("Wertetest_Ziel") && o->Gib(Text("t"))->Gib<Text>() == Text("zwei"))
            ziel = o;
        if (o->GibObjektartname() == Text("Sortierziel"))
            sortiert.push_back(o);
    }
    e->Vernichte();
    // Stops the test here if an object was not found, because the pointers are dereferenced below.
    ASSERT_TRUE(w1 != nullptr && ziel != nullptr && sortiert.size() == 3u);
    // A number beyond the tolerance, a text, and the list in another order.
    Setze(w1, "Reell", AnyType::Erzeuge<double>(-1.2));
    Setze(ziel, "t", AnyType::Erzeuge<Text>(Text("drei")));
    // Ascending order gives 0.5, 1.5, 2.5 where the loaded list has 2.5, 0.5, 1.5: the same three
    // targets, only placed differently.
    std::sort(sortiert.begin(), sortiert.end(), [](Fachobjekt* a, Fachobjekt* b) {
        return a->Gib(Text("Wert"))->Gib<double>() < b->Gib(Text("Wert"))->Gib<double>();
    });
    Setze(w1, "Sortiert", Bezug(sortiert, true));

    std::vector<std::string> const unterschiede = VerdilTest::Bestandsunterschiede(erwartet.get(), gelesen.get());
    // Looks for a fragment in any of the reports, so the checks do not depend on the order of the
    // reports or on the full name of the object.
    auto const gemeldet = [&](std::string const& teil) {
        return std::any_of(unterschiede.begin(), unterschiede.end(),
                           [&](std::string const& u) { return u.find(teil) != std::string::npos; });
    };
    // The loaded value stands before "statt" and the expected one after it, following the order of
    // the arguments to the comparison.
    EXPECT_TRUE(gemeldet(": Reell: -1.200000 statt -1.250000")) << ::testing::PrintToString(unterschiede);
    // An object whose identifying text changed is not reported as one changed value but as two
    // objects: the old one missing and the new one additional.
    EXPECT_TRUE(gemeldet("Wertetest_Ziel|t=\"zwei\": fehlt")) << ::testing::PrintToString(unterschiede);
    EXPECT_TRUE(gemeldet("Wertetest_Ziel|t=\"drei\": zusaetzlich")) << ::testing::PrintToString(unterschiede);
    EXPECT_TRUE(gemeldet(": Sortiert: ")) << ::testing::PrintToString(unterschiede);
    // Within the tolerance nothing differs.
    Setze(w1, "Reell", AnyType::Erzeuge<double>(-1.25 + 1e-9));
    // The value is now 1e-9 away from the expected one, far below 1e-3. The changed text and list
    // order are still in place, so the loop looks for Reell alone instead of expecting no
    // differences.
    VerdilTest::Vergleichsregeln grob;
    grob.toleranz = 1e-3;
    for (std::string const& u : VerdilTest::Bestandsunterschiede(erwartet.get(), gelesen.get(), grob))
        EXPECT_EQ(u.find("Reell"), std::string::npos) << u;
}

TEST_F(LeserRundreise, TwoLoadsOfEachSampleDocumentCompareEqual)
{
    // The documents the writer's round trips store: objects without keys of
    // their own (points, positions, line elements) are told apart by their
    // relations.
    auto const lade = [](std::string const& datei) {
        // The input is declared before the reader that uses it and so outlives it; the returned
        // dataset outlives both.
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(datei.c_str())));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        return Halter<Datenbestand>(leser->Lade(nullptr, nullptr));
    };
    for (std::string const& datei :
         {std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml", std::string(Testhilfe::kBeispieldokumente) +
                                                                         "/netz-1009.xml",
          std::string(Testhilfe::kBeispieldokumente) + "/netz-1015.xml"}) {
        // Two separate loads share no objects, so they can be equal only by content and relations,
        // not by address.
        Halter<Datenbestand> eins = lade(datei);
        Halter<Datenbestand> zwei = lade(datei);
        ASSERT_TRUE(eins && zwei) << datei;
        EXPECT_EQ(VerdilTest::Bestandsunterschiede(eins.get(), zwei.get()), std::vector<std::string>{}) << datei;
    }
}

TEST_F(LeserRundreise, TheComparisonTellsAlikeObjectsApartByWhoNamesThem)
{
    // Two alike list targets, each named by another object through a relation
    // without inverse: made in the other order, they still pair with the
    // targets of the same referrers.
    auto const baue = [&](Datenbestand* bestand, bool umgekehrt) {
        auto const neu = [&](char const* art) { return bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get())); };
        Fachobjekt* ziele[2] = {neu("Sortierziel"), neu("Sortierziel")};
        // Both targets get the same value, so nothing in the targets themselves tells them apart.
        for (Fachobjekt* z : ziele)
            Setze(z, "Wert", AnyType::Erzeuge<double>(1.5));
        for (int i = 0; i < 2; ++i) {
            Fachobjekt* w = neu("Wertetest");
            Setze(w, "Ganz", AnyType::Erzeuge<int>(5 + i));
            Setze(w, "Pflicht", AnyType::Erzeuge<Text>(Text("q")));
            // Not reversed, the object with Ganz 5 names the first target and the one with 6 the
            // second; reversed, 5 names the second and 6 the first. Pairing the targets by order
            // of creation would therefore report differences.
            Setze(w, "Sortiert", Bezug({ziele[umgekehrt ? 1 - i : i]}, true));
        }
    };
    baue(erwartet.get(), false);
    Halter<Datenbestand> anders(Datenbestand::Erzeuge(version.get()));
    baue(anders.get(), true);
    EXPECT_EQ(VerdilTest::Bestandsunterschiede(erwartet.get(), anders.get()), std::vector<std::string>{});
}

// Points, stretches, periods and the branch function: the place of an object
// in the network and its periods, carried between the object and the
// auxiliary objects that hold them, each made once per dataset migration and
// referring only to objects of the target.

#include "Menge.h"
#include "objects/Migrationsprobe.h"
#include "support/KatalogPruefer.h"

#include <limits>

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

// A zero-point place of 1.011 on a section, with its station; the section
// stands before or after it in the dataset.
std::function<void(Datenbestand*)> Nullpunktsort(bool abschnittZuerst)
{
    // The flag is captured by value because the returned function runs after this call has ended;
    // a reference to the parameter would dangle by then. Both settings give the same ids, relation
    // and values, so the order of the objects is the one thing that differs.
    return [abschnittZuerst](Datenbestand* b) {
        // With the flag false this stays null and the section is made after the place instead.
        // Either way the dataset ends up with exactly one section "A", which is why both cases can
        // share their expectations.
        Fachobjekt* a = abschnittZuerst ? Neu(b, "Abschnitt", "A") : nullptr;
        Fachobjekt* n = Neu(b, "Nullpunktsort", "N");
        if (!a)
            a = Neu(b, "Abschnitt", "A");
        // Set after both objects exist, since the relation needs the section's pointer and the
        // section may have been made last.
        Verbinde(n, "auf_Abschnitt_oder_Ast", {a});
        Setze<double>(n, "Station", 12.5);
        Setze<double>(n, "Abstand_zur_Bestandsachse", 1.5);
    };
}

TEST(MigrationNetzbezuege, AZeroPointPlaceGetsARoadPointAndBack)
{
    // The relation is reported as turned into another one, while the two values are reported as
    // undefined at the place. That does not mean they are lost: punkt expects 12.5 and 1.5 on the
    // new point. The messages speak of the place's own attributes in 1.012.
    std::vector<std::string> const nach112 = {
        Umgestellt("auf_Abschnitt_oder_Ast", "Nullpunktsort", "bei_Strassenpunkt", "1.012"),
        Undefiniert("Nullpunktsort:Station", "1.012", "Nullpunktsort"),
        Undefiniert("Nullpunktsort:Abstand_zur_Bestandsachse", "1.012", "Nullpunktsort")};
    // A row holds a path, a property and the expected text. The new point has a generated id,
    // written with "*", so it is reached from N through its relation and not by id. Numbers appear
    // with six decimals, and "-" marks a property without a value: nothing in the source supplies
    // Abstand_zur_Fahrbahnoberkante.
    std::vector<std::array<char const*, 3>> const punkt = {
        {{"N", "bei_Strassenpunkt", "->Strassenpunkt:*;"}},
        {{"N/bei_Strassenpunkt", "auf_Abschnitt_oder_Ast", "->A;"}},
        {{"N/bei_Strassenpunkt", "Station", "12.500000"}},
        {{"N/bei_Strassenpunkt", "Abstand_zur_Bestandsachse", "1.500000"}},
        {{"N/bei_Strassenpunkt", "Abstand_zur_Fahrbahnoberkante", "-"}}};
    // The fields of a case are its name, source version, target version, the function that fills
    // the source, the expected objects, the expected values and the expected messages. Versions
    // are written without the dot and zero, so 111 is 1.011 and 112 is 1.012.
    Schrittfall const faelle[] = {
        // Case 13, whichever of the two is carried first: one point.
        {"section first",
         111,
         112,
         Nullpunktsort(true),
         {"Abschnitt A", "Nullpunktsort N", "Strassenpunkt Strassenpunkt:*"},
         punkt,
         nach112},
        {"place first",
         111,
         112,
         Nullpunktsort(false),
         {"Abschnitt A", "Nullpunktsort N", "Strassenpunkt Strassenpunkt:*"},
         punkt,
         nach112},
        // Case 14: the point's section and station; the distances it lacks
        // stay empty.
        {"point back",
         112,
         111,
         [](Datenbestand* b) {
             Fachobjekt* a = Neu(b, "Abschnitt", "A");
             Fachobjekt* p = Neu(b, "Strassenpunkt", "P");
             Verbinde(p, "auf_Abschnitt_oder_Ast", {a});
             // The place N gets no station of its own, so the 3.500000 expected at N can come from
             // this point alone. No distance is set here, which is why Abstand_zur_Bestandsachse
             // is expected as "-".
             Setze<double>(p, "Station", 3.5);
             Verbinde(Neu(b, "Nullpunktsort", "N"), "bei_Strassenpunkt", {p});
         },
         {"Abschnitt A", "Nullpunktsort N", "Strassenpunkt P"},
         {{{"N", "auf_Abschnitt_oder_Ast", "->A;"}},
          {{"N", "Station", "3.500000"}},
          {{"N", "Abstand_zur_Bestandsachse", "-"}}},
         {Umgestellt("bei_Strassenpunkt", "Nullpunktsort", "auf_Abschnitt_oder_Ast", "1.011")}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// Two sections for one place are ambiguous: no point, and a warning once for
// the process.
TEST(MigrationNetzbezuege, TwoSectionsGiveNoPointAndOneWarningPerProcess)
{
    // The versions are fetched once and used for both runs, so the runs differ in nothing but
    // having fresh datasets.
    Halter<Version> v11 = V(1, 11), v12 = V(1, 12);
    std::string const warnung = "warnung: Relation zwischen Nullpunktsort und AoA mehrdeutig definiert.";
    int gewarnt = 0;
    // Two runs in one process are needed to see that the warning is not repeated. The second meets
    // the same ambiguity with new objects and must stay silent.
    for (int lauf = 0; lauf < 2; ++lauf) {
        Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v11.get()));
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v12.get()));
        // Within the braces A is made before B, but whether N comes before or after them is left
        // open by the language. The result must therefore not depend on the place of N among the
        // three.
        Verbinde(Neu(quelle.get(), "Nullpunktsort", "N"), "auf_Abschnitt_oder_Ast",
                 {Neu(quelle.get(), "Abschnitt", "A"), Neu(quelle.get(), "Abschnitt", "B")});
        // Declared inside the loop, so the lines counted below belong to one run; gewarnt adds
        // them up over both.
        Mitschrift m;
        Datenbestand::Migriere(quelle.get(), v12.get(), ziel.get());
        // With two candidates neither is picked, not even the first: the target holds no point at
        // all, and the relation at N stays empty.
        EXPECT_EQ(ziel->GibAnzahlObjekte(Text("Strassenpunkt")), 0u);
        EXPECT_EQ(Wert(ziel->Suche(Text("N")), "bei_Strassenpunkt"), "-");
        std::vector<std::string> const zeilen = Zeilen(m);
        int const hier = static_cast<int>(std::count(zeilen.begin(), zeilen.end(), warnung));
        // An upper bound and not exactly one, because the warning comes once per process and may
        // have been used up before this test began. The permitted counts for the two runs are 1
        // then 0, or 0 then 0.
        EXPECT_LE(hier, 1);
        if (lauf == 1) {
            // The second run always follows the first one's identical ambiguity, so here the count
            // is known exactly.
            EXPECT_EQ(hier, 0);
        }
        gewarnt += hier;
    }
    EXPECT_LE(gewarnt, 1);
}

// Case 26: a branch of 1.013 gets its function as an object with a stretch
// from station 0 to its length, made once per branch; the key and long text
// of its function, or the unknown one.
TEST(MigrationNetzbezuege, ABranchGetsItsFunctionWithAStretchOnce)
{
    Halter<Version> v13 = V(1, 13), v14 = V(1, 14);
    // The same expectations are checked for two ways in. 0 migrates the whole dataset; 3 migrates
    // the two branches one by one and is handed on as the last argument of that call.
    for (int durchgang : {0, 3}) {
        SCOPED_TRACE(durchgang == 0 ? "dataset" : "single objects");
        Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v13.get()));
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v14.get()));
        // The entry's id "F2" differs from its key 2. The expected target entry ends in ".2", so
        // the key decides and not the id.
        Fachobjekt* rampe = Neu(quelle.get(), "Funktion_Ast", "F2");
        Setze<int>(rampe, "Kennung", 2);
        Setze<Text>(rampe, "Langtext", Text("Rampe"));
        Fachobjekt* ast = Neu(quelle.get(), "Ast", "A");
        Verbinde(ast, "Funktion", {rampe});
        // This length becomes the station of A's end point, 250.500000. B below has neither length
        // nor function, so its end point has no station and its function is the entry "00" with
        // the text "unbekannt".
        Setze<double>(ast, "Laenge", 250.5);
        Neu(quelle.get(), "Ast", "B");
        // A dump of the source taken before the migration. Comparing it afterwards shows that
        // migrating changes nothing in the source, whichever way in was used.
        std::vector<std::string> const vorher = Abzug(quelle.get());
        if (durchgang == 0) {
            Datenbestand::Migriere(quelle.get(), v14.get(), ziel.get());
        } else {
            Menge<Text> gemeldet;
            // The function entry is not among the objects migrated singly, yet its key and long
            // text are expected in the target all the same. Migrating the branch has to fetch them
            // through its relation.
            for (Fachobjekt* o : {ast, quelle->Suche(Text("B"))})
                FachobjektZugriff::Migriere(o, ziel.get(), v14.get(), 1, gemeldet, durchgang);
        }
        EXPECT_EQ(Abzug(quelle.get()), vorher);
        // Two branches give 2 functions, one stretch for each function gives 2, and two end points
        // for each stretch give 4. An object made twice for the same branch would raise one of
        // these counts.
        EXPECT_EQ(ziel->GibAnzahlObjekte(Text("Funktion_des_Astes")), 2u);
        EXPECT_EQ(ziel->GibAnzahlObjekte(Text("Teilabschnitt")), 2u);
        EXPECT_EQ(ziel->GibAnzahlObjekte(Text("Strassenpunkt")), 4u);
        // Keyed by branch because the ids of the function objects are generated. A second function
        // on the same branch would overwrite its entry here unnoticed; the count of 2 above is
        // what catches that.
        std::map<std::string, std::string> funktionen; // branch -> key and long text
        // The functions cannot be looked up by a known id, so the target is walked through and
        // filtered by type name.
        Halter<Datenbestand::FachobjektEnumerator> e(ziel->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt const* f = e->GibObjekt<Fachobjekt const*>();
            if (f->GibObjektartname().AlsString() != "Funktion_des_Astes")
                continue;
            Fachobjekt const* strecke = Folge(ziel.get(), f->GibObjektId().AlsString() + "/hat_Strecke");
            // An ASSERT and not an EXPECT, since the next lines use the pointer; on null the test
            // ends here instead of crashing.
            ASSERT_NE(strecke, nullptr);
            // The first partner is taken, so the stretch must have one. Its id, "A" or "B",
            // chooses the expected station further down and is the key in the map.
            std::string const zweig = Partner(strecke, "auf_Abschnitt_oder_Ast")[0];
            Fachobjekt const* eintrag = Folge(ziel.get(), f->GibObjektId().AlsString() + "/Funktion");
            ASSERT_NE(eintrag, nullptr);
            // Id and long text are joined with a blank so that one comparison covers both, for
            // example Tab_Funktion_des_Astes.2 "Rampe". The quotes come from Wert, which puts them
            // around texts.
            funktionen[zweig] = eintrag->GibObjektId().AlsString() + " " + Wert(eintrag, "Langtext");
            Fachobjekt const* anfang =
                Folge(ziel.get(), f->GibObjektId().AlsString() + "/hat_Strecke/beginnt_bei_SP");
            Fachobjekt const* ende =
                Folge(ziel.get(), f->GibObjektId().AlsString() + "/hat_Strecke/endet_bei_SP");
            ASSERT_NE(anfang, nullptr);
            ASSERT_NE(ende, nullptr);
            // The start is 0 for both branches, also for B, whose length is unknown. Only the end
            // depends on the length.
            EXPECT_EQ(Wert(anfang, "Station"), "0.000000");
            EXPECT_EQ(Wert(ende, "Station"), zweig == "A" ? "250.500000" : "-");
            EXPECT_EQ(Partner(ende, "auf_Abschnitt_oder_Ast"), std::vector<std::string>{zweig});
        }
        // The map is sorted by branch, so the order in which the target delivers its functions
        // does not matter. The comparison also fails if a branch is absent or an unexpected one
        // turns up.
        EXPECT_EQ(funktionen,
                  (std::map<std::string, std::string>{{"A", "Tab_Funktion_des_Astes.2 \"Rampe\""},
                                                      {"B", "Tab_Funktion_des_Astes.00 \"unbekannt\""}}));
    }
}

// A period of another dataset has no counterpart in the target.
std::function<void(Datenbestand*)> Zeitraeume(Datenbestand* fremd)
{
    // Just the pointer is captured, so the foreign dataset must still exist when the function
    // runs. The test below keeps it in a holder declared ahead of the cases.
    return [fremd](Datenbestand* b) {
        Fachobjekt* e = Neu(b, "einfacher_Zeitraum", "E");
        Fachobjekt* k = Neu(b, "komplexer_Zeitraum", "K");
        // T gets three partners, of which F is made in the foreign dataset and not in b. F
        // therefore appears neither among the expected objects nor behind the new period object.
        Verbinde(Neu(b, "Zeitraumtest", "T"), "hat_Zeitraum", {e, k, Neu(fremd, "einfacher_Zeitraum", "F")});
    };
}

TEST(MigrationNetzbezuege, PeriodsAreWrappedIntoOnePeriodObjectAndBack)
{
    Halter<Version> v11 = V(1, 11);
    Halter<Datenbestand> fremd(Datenbestand::Erzeuge(v11.get()));
    // In the first case three partners lead to one single Zeitraum object, which takes E and K
    // under separate relations by their type. In the second that object disappears, because its
    // type cannot be instantiated in 1.011, and T is linked directly again.
    Schrittfall const faelle[] = {
        // Case 36: each period under the relation of its kind.
        {"periods",
         111,
         112,
         Zeitraeume(fremd.get()),
         {"einfacher_Zeitraum E", "komplexer_Zeitraum K", "Zeitraumtest T", "Zeitraum Zeitraum:*"},
         {{{"T", "hat_Zeitraum", "->Zeitraum:*;"}},
          {{"T/hat_Zeitraum", "ist_einfacher_Zeitraum", "->E;"}},
          {{"T/hat_Zeitraum", "ist_komplexer_Zeitraum", "->K;"}}},
         {Angepasst("hat_Zeitraum", "Zeitraumtest", "1.012")}},
        // Case 37: the first simple period.
        {"period object back",
         112,
         111,
         [](Datenbestand* b) {
             // The period object holds a period of both kinds. Going back, T keeps E alone; K is
             // still carried as an object of its own, but T no longer refers to it.
             Fachobjekt* z = Neu(b, "Zeitraum", "Z");
             Verbinde(z, "ist_einfacher_Zeitraum", {Neu(b, "einfacher_Zeitraum", "E")});
             Verbinde(z, "ist_komplexer_Zeitraum", {Neu(b, "komplexer_Zeitraum", "K")});
             Verbinde(Neu(b, "Zeitraumtest", "T"), "hat_Zeitraum", {z});
         },
         {"einfacher_Zeitraum E", "komplexer_Zeitraum K", "Zeitraumtest T"},
         {{{"T", "hat_Zeitraum", "->E;"}}},
         {Angepasst("hat_Zeitraum", "Zeitraumtest", "1.011"),
          "Die Objektart Zeitraum ist nicht instanzierbar in Version 1.011"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// A stretch of 2.019 between two road points, on a section; its start point
// has the block number.
Fachobjekt* Strecke(Datenbestand* b, char const* id, char const* blocknummer = "7")
{
    // Section and points have the fixed ids A, P1 and P2, which the expectations and the lookup of
    // P1 in a later test rely on. Only the id of the stretch is chosen by the caller.
    Fachobjekt* a = Neu(b, "Abschnitt", "A");
    Fachobjekt* von = Neu(b, "Strassenpunkt", "P1");
    Setze<double>(von, "Station", 0.0);
    Setze<double>(von, "Kilometrierung", 1.5);
    // The block number is a text at the point but a number at the stretch of 2.020. The default
    // "7" becomes 7.000000 there, while a text such as "7a" cannot be converted and leaves the
    // property empty.
    Setze<Text>(von, "Blocknummer", Text(blocknummer));
    Fachobjekt* bis = Neu(b, "Strassenpunkt", "P2");
    // The end point gets a station but no kilometre and no block number, so one stretch covers
    // both a filled and an empty value: Kilometrierung_von is 1.500000 and Kilometrierung_bis "-".
    Setze<double>(bis, "Station", 100.0);
    for (Fachobjekt* p : {von, bis})
        Verbinde(p, "auf_Abschnitt_oder_Ast", {a});
    Fachobjekt* t = Neu(b, "Teilabschnitt", id);
    Setze<Fachobjekt*>(t, "auf_Abschnitt_oder_Ast", a);
    Setze<Fachobjekt*>(t, "beginnt_bei_SP", von);
    Setze<Fachobjekt*>(t, "endet_bei_SP", bis);
    return t;
}

// A stretch of 2.020 on a section, with these station values of its own.
std::function<void(Datenbestand*)> Strecke2020(std::vector<std::pair<char const*, double>> werte)
{
    // The list is copied into the function, since the one passed at the call is gone when the
    // function runs. Of the names only the pointers are copied, so they must be string literals or
    // otherwise outlive the function.
    return [werte](Datenbestand* b) {
        Fachobjekt* t = Neu(b, "Teilabschnitt", "T");
        Setze<Fachobjekt*>(t, "auf_Abschnitt_oder_Ast", Neu(b, "Abschnitt", "A"));
        // Properties not in the list stay unset. Leaving out Kilometrierung_bis, for instance,
        // gives an end point whose Kilometrierung is "-".
        for (auto const& [name, wert] : werte)
            Setze<double>(t, name, wert);
    };
}

TEST(MigrationNetzbezuege, StretchesOf2020CarryTheirStationsThemselves)
{
    // The section gets the defaults its versions make mandatory.
    std::vector<std::string> const abschnitt = {"Abschnitt A", "Seitenarm Seitenarm.0",
                                                "Zweig_der_Trennung Zweig_der_Trennung.0"};
    // The same three properties are defaulted going up and going down, so only the version in the
    // text varies; pass the target's version. Three messages stand against two added objects in
    // the list above, as the default for Abschnitts_Astnummer adds no object.
    auto Vorgaben = [](std::string const& version) {
        std::vector<std::string> zeilen;
        for (char const* p : {"Abschnitts_Astnummer", "Seitenarm", "getrennt_verlaufende_Fahrbahn"})
            zeilen.push_back(std::string("Die Eigenschaft ") + p +
                             " für Objektart Abschnitt wird defaultiert in Version " + version);
        return zeilen;
    };
    // The points stay in the target as objects although the stretch of 2.020 now holds their
    // stations itself.
    std::vector<std::string> const punkte =
        Und(abschnitt, {"Strassenpunkt P1", "Strassenpunkt P2", "Teilabschnitt T"});
    // The number of messages differs by direction. Going up there is one for each point reference,
    // so two. Going down there is one for each value set: Station_von, Kilometrierung_von,
    // Blocknummer_von and Station_bis give four messages but only two points, as the first three
    // share the start point.
    Schrittfall const faelle[] = {
        // Case 40: the points' stations, kilometres and block numbers onto
        // the stretch, the point's block number text as the stretch's number.
        {"stations from points",
         219,
         220,
         [](Datenbestand* b) { Strecke(b, "T"); },
         punkte,
         {{{"T", "Station_von", "0.000000"}},
          {{"T", "Kilometrierung_von", "1.500000"}},
          {{"T", "Blocknummer_von", "7.000000"}},
          {{"T", "Station_bis", "100.000000"}},
          {{"T", "Kilometrierung_bis", "-"}},
          {{"T", "auf_Abschnitt_oder_Ast", "->A;"}}},
         Und(Vorgaben("2.020"),
             {Umgestellt("beginnt_bei_SP", "Teilabschnitt", "Station_von", "2.020"),
              Umgestellt("endet_bei_SP", "Teilabschnitt", "Station_bis", "2.020")})},
        // A block number that is no number is not carried, and says so.
        {"a block number that is no number",
         219,
         220,
         [](Datenbestand* b) { Strecke(b, "T", "7a"); },
         punkte,
         {{{"T", "Station_von", "0.000000"}}, {{"T", "Blocknummer_von", "-"}}},
         Und(Vorgaben("2.020"),
             {Umgestellt("beginnt_bei_SP", "Teilabschnitt", "Station_von", "2.020"),
              Umgestellt("endet_bei_SP", "Teilabschnitt", "Station_bis", "2.020"),
              "warnung: Die Eigenschaft Strassenpunkt:Blocknummer wird zu einem Attribut des Typs \"Double\" in "
              "Version 2.020 und kann nicht vom Typ \"String\" gewandelt werden."})},
        // Case 41: a new point for each end, on the stretch's section in the
        // target; the first station of an end makes its point, the next finds
        // it.
        {"points from stations",
         220,
         219,
         Strecke2020({{"Station_von", 0.0}, {"Kilometrierung_von", 1.5}, {"Blocknummer_von", 7.0},
                      {"Station_bis", 100.0}}),
         Und(abschnitt,
             {"Teilabschnitt T", "Strassenpunkt Strassenpunkt:*", "Strassenpunkt Strassenpunkt:*"}),
         {{{"T", "auf_Abschnitt_oder_Ast", "->A;"}},
          {{"T/beginnt_bei_SP", "Station", "0.000000"}},
          {{"T/beginnt_bei_SP", "Kilometrierung", "1.500000"}},
          {{"T/beginnt_bei_SP", "Blocknummer", "\"7\""}},
          {{"T/beginnt_bei_SP", "auf_Abschnitt_oder_Ast", "->A;"}},
          {{"T/endet_bei_SP", "Station", "100.000000"}},
          {{"T/endet_bei_SP", "Kilometrierung", "-"}},
          {{"T/endet_bei_SP", "auf_Abschnitt_oder_Ast", "->A;"}}},
         Und(Vorgaben("2.019"),
             {Angepasst("auf_Abschnitt_oder_Ast", "Teilabschnitt", "2.019"),
              Umgestellt("Station_von", "Teilabschnitt", "beginnt_bei_SP", "2.019"),
              Umgestellt("Kilometrierung_von", "Teilabschnitt", "beginnt_bei_SP", "2.019"),
              Umgestellt("Blocknummer_von", "Teilabschnitt", "beginnt_bei_SP", "2.019"),
              Umgestellt("Station_bis", "Teilabschnitt", "endet_bei_SP", "2.019")})},
        // The stretch's block numbers go into its points' texts in their
        // plain decimal form; one that has none is reported, its point made.
        {"block numbers into the points' texts",
         220,
         219,
         Strecke2020({{"Blocknummer_von", 12.5}, {"Blocknummer_bis", std::numeric_limits<double>::infinity()}}),
         Und(abschnitt,
             {"Teilabschnitt T", "Strassenpunkt Strassenpunkt:*", "Strassenpunkt Strassenpunkt:*"}),
         {{{"T/beginnt_bei_SP", "Blocknummer", "\"12.5\""}},
          {{"T/endet_bei_SP", "Blocknummer", "-"}},
          {{"T/endet_bei_SP", "auf_Abschnitt_oder_Ast", "->A;"}}},
         Und(Vorgaben("2.019"),
             {Angepasst("auf_Abschnitt_oder_Ast", "Teilabschnitt", "2.019"),
              Umgestellt("Blocknummer_von", "Teilabschnitt", "beginnt_bei_SP", "2.019"),
              Umgestellt("Blocknummer_bis", "Teilabschnitt", "endet_bei_SP", "2.019"),
              "warnung: Die Eigenschaft Teilabschnitt:Blocknummer_bis wird zu einem Attribut des Typs \"String\" in "
              "Version 2.019 und kann nicht vom Typ \"Double\" gewandelt werden."})},
        // Cases 42 and 43: element points carry the station alone.
        {"element stations",
         219,
         220,
         [](Datenbestand* b) {
             Fachobjekt* s = Neu(b, "Strassenelement", "S");
             Fachobjekt* p = Neu(b, "Strassenelementpunkt", "EP");
             Setze<Fachobjekt*>(p, "auf_Strassenelement", s);
             Setze<double>(p, "Station", 5.0);
             // Only the start is set, so Station_bis is expected as "-" and no message mentions
             // the other end.
             Fachobjekt* t = Neu(b, "Teilelement", "T");
             Setze<Fachobjekt*>(t, "auf_Strassenelement", s);
             Setze<Fachobjekt*>(t, "beginnt_bei_Strassenelempkt", p);
         },
         {"Strassenelement S", "Strassenelementpunkt EP", "Teilelement T"},
         {{{"T", "Station_von", "5.000000"}},
          {{"T", "Station_bis", "-"}},
          {{"T", "auf_Strassenelement", "->S;"}}},
         {Umgestellt("beginnt_bei_Strassenelempkt", "Teilelement", "Station_von", "2.020")}},
        {"element points",
         220,
         219,
         [](Datenbestand* b) {
             // The source has no element points at all. Both are made during the migration, and
             // each must carry its station and refer to the element S of the Teilelement.
             Fachobjekt* t = Neu(b, "Teilelement", "T");
             Setze<Fachobjekt*>(t, "auf_Strassenelement", Neu(b, "Strassenelement", "S"));
             Setze<double>(t, "Station_von", 5.0);
             Setze<double>(t, "Station_bis", 9.0);
         },
         {"Strassenelement S", "Teilelement T", "Strassenelementpunkt Strassenelementpunkt:*",
          "Strassenelementpunkt Strassenelementpunkt:*"},
         {{{"T", "auf_Strassenelement", "->S;"}},
          {{"T/beginnt_bei_Strassenelempkt", "Station", "5.000000"}},
          {{"T/beginnt_bei_Strassenelempkt", "auf_Strassenelement", "->S;"}},
          {{"T/endet_bei_Strassenelempkt", "Station", "9.000000"}},
          {{"T/endet_bei_Strassenelempkt", "auf_Strassenelement", "->S;"}}},
         {Angepasst("auf_Strassenelement", "Teilelement", "2.019"),
          Umgestellt("Station_von", "Teilelement", "beginnt_bei_Strassenelempkt", "2.019"),
          Umgestellt("Station_bis", "Teilelement", "endet_bei_Strassenelempkt", "2.019")}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// The points made for the stations refer to the stretch's counterpart, an
// object of the target, never to the source's stretch.
TEST(MigrationNetzbezuege, NewPointsReferToTheTargetOnly)
{
    // This test runs the migration itself instead of using Pruefe, because it needs the target
    // dataset to compare pointers with.
    Halter<Version> v20 = V(2, 20), v19 = V(2, 19);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v20.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v19.get()));
    Fachobjekt* t = Neu(quelle.get(), "Teilabschnitt", "T");
    Setze<Fachobjekt*>(t, "auf_Abschnitt_oder_Ast", Neu(quelle.get(), "Abschnitt_oder_Ast", "A"));
    // T has a value at its start only and E at its end only, so the paths below ask for just these
    // two points.
    Setze<double>(t, "Station_von", 1.0);
    Fachobjekt* e = Neu(quelle.get(), "Teilelement", "E");
    Setze<Fachobjekt*>(e, "auf_Strassenelement", Neu(quelle.get(), "Strassenelement", "S"));
    Setze<double>(e, "Station_bis", 2.0);
    Datenbestand::Migriere(quelle.get(), v19.get(), ziel.get());
    // For each stretch the paths lead to its own section or element, to the new point, and from
    // that point on to its section or element.
    for (char const* pfad :
         {"T/auf_Abschnitt_oder_Ast", "T/beginnt_bei_SP", "T/beginnt_bei_SP/auf_Abschnitt_oder_Ast",
          "E/auf_Strassenelement", "E/endet_bei_Strassenelempkt",
          "E/endet_bei_Strassenelempkt/auf_Strassenelement"}) {
        Fachobjekt const* o = Folge(ziel.get(), pfad);
        ASSERT_NE(o, nullptr) << pfad;
        // Comparing ids would not do here: the counterpart of A is called "A" in the target as
        // well. Only the dataset an object belongs to tells the two apart.
        EXPECT_EQ(o->GibDatenbestand(), ziel.get()) << pfad;
    }
}

// A point reference whose point is gone has nothing to carry: the run goes on.
TEST(MigrationNetzbezuege, AnEmptyPointReferenceEndsNothing)
{
    Halter<Version> v19 = V(2, 19), v20 = V(2, 20);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v19.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v20.get()));
    // The stretch starts out complete with P1 and P2, so that afterwards one end is gone and the
    // other must still be carried.
    Fachobjekt* t = Strecke(quelle.get(), "T");
    Fachobjekt* von = quelle->Suche(Text("P1"));
    // The reference is removed by naming both the property and the value, which has to be wrapped
    // as an AnyType first. P1 itself stays in the dataset; only the link from T to it goes.
    Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(von));
    t->Loesche(Text("beginnt_bei_SP"), bezug.get());
    Fachobjekt* e = Neu(quelle.get(), "Teilelement", "E");
    Verbinde(e, "beginnt_bei_Strassenelempkt", {Neu(quelle.get(), "Strassenelementpunkt", "EP")});
    // The other way to lose a point: the object itself is destroyed after E was linked to it,
    // whereas for T only the reference was removed. The order matters, since there must be a link
    // before its target can vanish.
    quelle->Suche(Text("EP"))->Vernichte();
    Mitschrift m;
    EXPECT_NO_THROW(Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get()));
    Fachobjekt const* z = ziel->Suche(Text("T"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Wert(z, "Station_von"), "-");
    // The missing start must not affect the other end, whose station is still copied from P2.
    EXPECT_EQ(Wert(z, "Station_bis"), "100.000000");
    EXPECT_NE(ziel->Suche(Text("E")), nullptr);
    // An entry passes when its type compares greater than mt_fehler; that type and those below it
    // fail the test and show their text.
    for (Testhilfe::Eintrag const& zeile : m->m_vEintraege)
        EXPECT_GT(zeile.typ, mt_fehler) << zeile.text;
}

} // namespace

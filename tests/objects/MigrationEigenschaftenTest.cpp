// The property loop of a migration link, one decision per row: a property the
// target lacks, a relation that becomes an attribute and the reverse, partners
// found by identifier or missing, coordinates held in a relation, the road
// offices' key, and the mandatory properties no default fills.

#include "Binaerdaten.h"
#include "Koordinate.h"
#include "Menge.h"
#include "objects/Migrationsprobe.h"
#include "support/KatalogPruefer.h"

#include <array>
#include <functional>

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

// Two migration test objects of the dataset, A relating to B under the name.
std::function<void(Datenbestand*)> Bezug(char const* name)
{
    // The lambda keeps the pointer and not a copy of the text, so the name must outlive the row.
    // The callers pass literals.
    return [name](Datenbestand* b) { Verbinde(Neu(b, "Migrationstest", "A"), name, {Neu(b, "Migrationstest", "B")}); };
}

// A value is dropped when its property changes kind, but its objects are not: B still arrives when
// the relation to it is lost. An unset property that disappears gives no message, as the row "gone
// and unset" shows.
TEST(MigrationEigenschaften, EachKindOfTargetPropertyDecidesTheValue)
{
    // "Wechsel" is a relation in 2.019 and an attribute in 2.020, so the same pair of versions
    // covers both directions. The text abc appears in doubled quotation marks because the value
    // brings its own pair into the quotes of the message.
    Schrittfall const faelle[] = {
        // Gone in 2.020, both sides of the pair; only a set value is reported.
        {"gone",
         219,
         220,
         Bezug("vor"),
         {"Migrationstest A", "Migrationstest B"},
         {{{"A", "r", "-"}}},
         {"Die Eigenschaft Migrationstest:vor ist undefiniert in Version 2.020 für Objektart Migrationstest",
          "Die inverse Eigenschaft Migrationstest:nach ist undefiniert in Version 2.020 für Objektart "
          "Migrationstest"}},
        {"gone and unset", 219, 220, [](Datenbestand* b) { Neu(b, "Migrationstest", "A"); }, {"Migrationstest A"}, {}, {}},
        {"relation to attribute",
         219,
         220,
         Bezug("Wechsel"),
         {"Migrationstest A", "Migrationstest B"},
         {{{"A", "Wechsel", "-"}}},
         {"Die Eigenschaft Migrationstest:Wechsel wird zu einem Attribut in Version 2.020 für Objektart "
          "Migrationstest"}},
        {"attribute to relation",
         220,
         219,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Migrationstest", "A"), "Wechsel", Text("abc")); },
         {"Migrationstest A"},
         {{{"A", "Wechsel", "-"}}},
         {"Die Eigenschaft Migrationstest:Wechsel wird zu einer Relation in Version 2.019 für Objektart "
          "Migrationstest. Der vorliegende Wert \"\"abc\"\" kann nicht übernommen werden."}},
        {"binary value to relation",
         219,
         220,
         [](Datenbestand* b) {
             // The length is passed on its own, so the bytes need no terminating zero. The message
             // shows the placeholder "<Binärdaten>" instead of the content, and with a single pair
             // of quotes.
             Halter<Binaerdaten> daten(Binaerdaten::Erzeuge(reinterpret_cast<unsigned char const*>("xyz"), 3));
             Setze<Binaerdaten*>(Neu(b, "Migrationstest", "A"), "Daten_Wechsel", daten.get());
         },
         {"Migrationstest A"},
         {{{"A", "Daten_Wechsel", "-"}}},
         {"Die Eigenschaft Migrationstest:Daten_Wechsel wird zu einer Relation in Version 2.020 für Objektart "
          "Migrationstest. Der vorliegende Wert \"<Binärdaten>\" kann nicht übernommen werden."}},
        // Relations by name, partners by identifier; the inverse side follows.
        {"relation",
         219,
         220,
         Bezug("r"),
         {"Migrationstest A", "Migrationstest B"},
         {{{"A", "r", "FachobjektMenge[B]"}}, {{"B", "s", "FachobjektMenge[A]"}}},
         {}},
        {"mandatory and no default",
         219,
         220,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Pflichttest", "P"), "Frei", Text("f")); },
         {"Pflichttest P"},
         {{{"P", "Frei", "\"f\""}}, {{"P", "Pflicht", "-"}}},
         {"Die Pflichteigenschaft Pflicht für Objektart Pflichttest kann nicht defaultiert werden in Version 2.020"}},
        // A union type's mandatory member is no duty of the object.
        {"union", 219, 220, [](Datenbestand* b) { Neu(b, "Migrationstest_Wahl", "U"); },
         {"Migrationstest_Wahl U"},
         {{{"U", "Wahl", "-"}}},
         {}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// The source holds A related to B, and the target starts empty. Each test decides which objects go
// through which phase, and so whether a partner can be found.
class MigrationPartner : public ::testing::Test {
protected:
    void SetUp() override
    {
        a = Neu(quelle.get(), "Migrationstest", "A");
        b = Neu(quelle.get(), "Migrationstest", "B");
        // Only A's side is set. B's side "s" follows from it, so the tests can migrate B by its
        // inverse without setting anything there.
        Verbinde(a, "r", {b});
    }
    // The versions come before the datasets because the initialisers of the datasets use them.
    Halter<Version> v19 = V(2, 19), v20 = V(2, 20);
    Halter<Datenbestand> quelle{Datenbestand::Erzeuge(v19.get())};
    Halter<Datenbestand> ziel{Datenbestand::Erzeuge(v20.get())};
    Fachobjekt* a = nullptr;
    Fachobjekt* b = nullptr;
};

TEST_F(MigrationPartner, AMissingPartnerIsReportedInPhaseTwoOnly)
{
    Menge<Text> gemeldet;
    // A goes through both phases and B through neither, so no object with the identifier B is in
    // the target when the relation is resolved. Phase 1 has to run first, as it makes the object
    // that phase 2 fills. Both calls share one set of reported messages.
    for (int durchgang : {1, 2})
        FachobjektZugriff::Migriere(a, ziel.get(), v20.get(), 1, gemeldet, durchgang);
    EXPECT_NE(gemeldet.find(Text("Der Relationspartner mit Kennung B zur Eigenschaft Migrationstest:r wurde im "
                                 "Zieldatenbestand nicht gefunden")),
              gemeldet.end());
    EXPECT_EQ(Wert(ziel->Suche(Text("A")), "r"), "-");
    // One object on its own leaves the partner out without a word.
    Halter<Datenbestand> einzeln(Datenbestand::Erzeuge(v20.get()));
    // The recording starts after the calls above, so it holds only what the migration of the
    // single object reports.
    Mitschrift m;
    Fachobjekt* neu = a->Migriere(v20.get(), einzeln.get());
    EXPECT_EQ(Wert(neu, "r"), "-");
    EXPECT_TRUE(Zeilen(m).empty());
}

TEST_F(MigrationPartner, InverseRelationsAreCarriedByASingleObjectOnly)
{
    // B's side of the pair is its inverse "s".
    Menge<Text> gemeldet;
    // Phase 1 puts both objects into the target, so a missing partner cannot be the reason for the
    // unset "s" below. Phase 2 runs for B alone: with A's own pass for "r" left out, anything
    // found in "s" would have come from B's inverse side.
    FachobjektZugriff::Migriere(a, ziel.get(), v20.get(), 1, gemeldet, 1);
    FachobjektZugriff::Migriere(b, ziel.get(), v20.get(), 1, gemeldet, 1);
    FachobjektZugriff::Migriere(b, ziel.get(), v20.get(), 1, gemeldet, 2);
    EXPECT_EQ(Wert(ziel->Suche(Text("B")), "s"), "-");
    // A single object carries its inverse side: B's counterpart names A's.
    Halter<Datenbestand> einzeln(Datenbestand::Erzeuge(v20.get()));
    // The order matters. When A is migrated, B is not there yet and "r" stays empty. B then finds
    // A through "s", and setting that side also fills "r" on A, so both directions are complete at
    // the end.
    Fachobjekt* a2 = a->Migriere(v20.get(), einzeln.get());
    Fachobjekt* b2 = b->Migriere(v20.get(), einzeln.get());
    EXPECT_EQ(Partner(b2, "s"), std::vector<std::string>{"A"});
    EXPECT_EQ(Partner(a2, "r"), std::vector<std::string>{"B"});
}

TEST(MigrationKoordinaten, CoordinatesHeldInARelationGoToTheTargetPoint)
{
    Halter<Version> v14 = V(1, 14), v15 = V(1, 15);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v14.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v15.get()));
    Fachobjekt* punkt = Neu(quelle.get(), "Punkt", "P");
    // The coordinate has a height and a horizontal system but an undefined height system, and the
    // comparison below takes the whole value.
    Koordinate const k = Koordinate::Gib(3500000.0, 5500000.0, 12.5f, krs_DHDN_3GK3, krs_undefiniert);
    Fachobjekt::SetzeKoordinate(punkt, k);
    Mitschrift m;
    Fachobjekt* neu = punkt->Migriere(v15.get(), ziel.get());
    ASSERT_NE(neu, nullptr);
    AnyType const* lage = neu->Gib(Text("hat_Lage"));
    // The type is asserted first because the value is then read as a Koordinate. In 1.015
    // "hat_Lage" holds the coordinate itself.
    ASSERT_EQ(lage->GibTyp(), typ_koordinate);
    EXPECT_TRUE(lage->Gib<Koordinate>() == k);
    EXPECT_TRUE(Zeilen(m).empty());

    // A type that holds no position refuses it: reported, and the walk goes on.
    Fachobjekt* o = Neu(quelle.get(), "Migrationstest", "M");
    Setze<int>(o, "Ganz", 3);
    // The coordinate is written straight into the record of the relation "r", because this type is
    // not a Punkt and the target is meant to refuse it.
    FachobjektZugriff::GibSatz(o, Text("r")).m_Wert.Setze<Koordinate>(k);
    Fachobjekt* neu2 = o->Migriere(v15.get(), ziel.get());
    ASSERT_NE(neu2, nullptr);
    EXPECT_EQ(Wert(neu2, "Ganz"), "3");
    // The recording was empty before this second object, so the one message comes from its
    // migration. "Ganz" arriving as 3 shows that the other properties were still carried over.
    EXPECT_EQ(Anzahl(m, "Objektart ist Migrationstest, verlangt wird aber Punkt"), 1);
}

TEST(MigrationDienststellen, TheKeyOfTheTwoOfficesComesFromTheirCodeText)
{
    Halter<Version> v14 = V(1, 14), v15 = V(1, 15);
    // In each row schluessel is the expected text as Wert prints it, with quotation marks, or "-"
    // for an unset key. The three pointers for the territory are either all set or all null.
    struct Fall {
        char const* art;
        char const* gebiet;  // the territory the office is named after, or null
        char const* relation;
        char const* kennung; // its key
        char const* schluessel;
    } const faelle[] = {
        {"Kreisverwaltung", "Kreis_kreisfreie_Stadt", "von_Kreis_kreisfreie_Stadt", "Kennung_Kreis", "\"123\""},
        {"Gemeindeverwaltung", "Gemeindebezirk", "von_Gemeindebezirk", "Kennung_Gemeinde", "\"456\""},
        // Without its territory the office's code text holds "?": no key.
        {"Kreisverwaltung", nullptr, nullptr, nullptr, "-"},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.schluessel);
        Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v14.get()));
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v15.get()));
        Fachobjekt* o = Neu(quelle.get(), fall.art, "K");
        Setze<Text>(o, "Name", Text("Verwaltung"));
        // Without a territory the other pointers of the row are null too, so nothing in this block
        // may run.
        if (fall.gebiet) {
            Fachobjekt* g = Neu(quelle.get(), fall.gebiet, "G");
            // The source key is cut from the expected text: "123" with its quotation marks has
            // five characters, and substr(1, 3) takes the three between them. A new row must
            // therefore also use a key of three characters.
            Setze<Text>(g, fall.kennung, Text(std::string(fall.schluessel).substr(1, 3).c_str()));
            Verbinde(o, fall.relation, {g});
        }
        Mitschrift m;
        // The whole dataset is migrated, so the territory and the relation to it are part of the
        // run and not just the office.
        Datenbestand::Migriere(quelle.get(), v15.get(), ziel.get());
        Fachobjekt const* neu = ziel->Suche(Text("K"));
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(Wert(neu, "Schluessel"), fall.schluessel);
        std::string const y = fall.art;
        std::string const belegt =
            "Die Eigenschaft Schluessel für Objektart " + y + " wird belegt durch die implizite Eigenschaft " +
            "Fachkennung in Version 1.015";
        std::string const nicht =
            "Die Eigenschaft Schluessel für Objektart " + y + " kann nicht belegt werden in Version 1.015 für " +
            "Objekt mit Id K";
        // The two counts exclude each other: with a territory the key is filled and reported once,
        // without one only the failure is reported, naming the object K.
        EXPECT_EQ(Anzahl(m, belegt), fall.gebiet ? 1 : 0);
        EXPECT_EQ(Anzahl(m, nicht), fall.gebiet ? 0 : 1);
    }
}

} // namespace

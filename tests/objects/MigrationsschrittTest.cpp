// The frame of the object migration: the walk along the version chain with its
// argument checks and intermediate datasets, and one link in its phases (the
// target object made with the source's identifier, found again by it,
// references, the reference flag), with each distinct message logged once.

#include "Ausnahmen.h"
#include "Fachmodell.h"
#include "Menge.h"
#include "objects/Migrationsprobe.h"
#include "platform/LebendeObjekte.h"
#include "support/Ausnahmeprobe.h"
#include "support/KatalogPruefer.h"

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Fange;
using VerdilTest::Halter;

namespace {

// The tests share the catalogue type "Migrationstest" with its integer "Ganz" and its relation
// "r", whose inverse side is "s". Versions are made per test, datasets in each test, so that their
// lifetimes can be part of what is checked.
class Migrationsschritt : public ::testing::Test {
protected:
    // A source object holding an integer and a relation to a second one.
    Fachobjekt* Paar(Datenbestand* bestand)
    {
        // Returns only A; a test that needs the partner finds it in the dataset by its identifier
        // "B". The single-object calls migrate A alone, so B also serves to show that partners are
        // not pulled along.
        Fachobjekt* a = Neu(bestand, "Migrationstest", "A");
        Fachobjekt* b = Neu(bestand, "Migrationstest", "B");
        Setze<int>(a, "Ganz", 7);
        Setze<int>(b, "Ganz", 8);
        // Comes last because the relation is set with the partner object itself, which must
        // already exist.
        Verbinde(a, "r", {b});
        return a;
    }
    // Writes a text into the record of the integer property without going through
    // Fachobjekt::Setze, so the wrong type is first met by the migration and makes a link fail
    // midway.
    static void Verderbe(Fachobjekt* objekt)
    {
        FachobjektZugriff::GibSatz(objekt, Text("Ganz")).Inhalt().Setze<Text>(Text("kein Ganz"));
    }
    // From 1.014 to 1.016 of the fixture's calls there are two links with 1.015 between them; from
    // 2.019 to 2.020 there is one, which the tests of a single link use.
    Halter<Version> v13 = V(1, 13), v14 = V(1, 14), v15 = V(1, 15), v16 = V(2, 16), v17 = V(2, 17),
                    v19 = V(2, 19), v20 = V(2, 20);
};

// ------------------------------------------------------------------ arguments

TEST_F(Migrationsschritt, ArgumentsAreCheckedBeforeAnythingIsMade)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v16.get()));
    Halter<Datenbestand> ziel16(Datenbestand::Erzeuge(v16.get()));
    Fachobjekt* o = Paar(quelle.get());
    // The version object can be made; that 2.099 is unknown is found only when Migriere is asked
    // for it.
    Halter<Version> unbekannt(Version::Erzeuge(2, 99, 0));
    // objekt is the object the exception has to name: the target dataset when its version does not
    // fit, none when the version argument itself is at fault.
    struct Fall {
        Version const* version;
        Datenbestand* ziel;
        char const* klasse;
        char const* text;
        VerdilObjekt* objekt;
    } const faelle[] = {
        {nullptr, ziel16.get(), "VersionUngueltig", "Ungültige Version (=null)", nullptr},
        {unbekannt.get(), nullptr, "VersionUngueltig", "Unbekannte Version 2.099", nullptr},
        {v17.get(), ziel16.get(), "VersionVerschieden", "Datenbestand-Version 2.016, unpassend zur Version 2.017",
         ziel16.get()},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.text);
        Mitschrift m;
        auto g = Fange<Ausnahme>([&] { o->Migriere(fall.version, fall.ziel); });
        // The three refusals share one code, so only the text and the named object tell them
        // apart.
        EXPECT_EQ(g.code, 0xA0492010u);
        EXPECT_EQ(g.text, fall.text);
        EXPECT_EQ(g.schwere, mt_fehler);
        EXPECT_EQ(g.objekt, fall.objekt);
        // The refusal is carried by the exception alone; nothing is logged in addition.
        EXPECT_TRUE(Zeilen(m).empty());
        EXPECT_TRUE(ziel16->IstLeer());
    }
}

TEST_F(Migrationsschritt, ObjectOfTheTargetVersionIsItsOwnResult)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v16.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v16.get()));
    Fachobjekt* o = Paar(quelle.get());
    Mitschrift m;
    // The same pointer comes back, not a copy, and the target dataset is ignored. A caller must
    // not take the result for a new object it may destroy separately.
    EXPECT_EQ(o->Migriere(v16.get(), ziel.get()), o);
    EXPECT_TRUE(ziel->IstLeer());
    EXPECT_TRUE(Zeilen(m).empty());
}

TEST_F(Migrationsschritt, WithoutATargetDatasetTheStandardDatasetTakesTheObject)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v16.get()));
    Fachobjekt* o = Paar(quelle.get());
    // This dataset is not owned by the test and may already hold objects, so the count is compared
    // with the one taken before, not with a fixed number.
    Datenbestand* standard = Datenbestand::GibStandardbestand(v17.get());
    unsigned int const vorher = standard->GibAnzahl();
    Fachobjekt* neu = o->Migriere(v17.get(), nullptr);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GibDatenbestand(), standard);
    EXPECT_EQ(standard->GibAnzahl(), vorher + 1);
    // The standard dataset outlives the test, so the object has to be removed by hand; other tests
    // would otherwise find it there.
    neu->Vernichte();
}

TEST_F(Migrationsschritt, VersionsTheChainDoesNotReachGiveNullAndAWarning)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v19.get()));
    Fachobjekt* o = Paar(quelle.get());
    // A development version off the chain, and a version of another model.
    Halter<Version> entwicklung(Version::Erzeuge(1, 10, 1));
    // The same kind of number in another model is still not on the chain: 2.005 here belongs to
    // "BEISPIEL", not to the model of the source dataset.
    Halter<Version> fremd(Version::Erzeuge(2, 5, 0, Fachmodell::Gib(Text("BEISPIEL"))));
    for (Version const* version : {entwicklung.get(), fremd.get()}) {
        SCOPED_TRACE(version->GibText(true).AlsString());
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(version));
        Mitschrift m;
        // Unlike the unknown version 2.099, which throws, a known version out of reach gives null
        // and one warning.
        EXPECT_EQ(o->Migriere(version, ziel.get()), nullptr);
        EXPECT_TRUE(ziel->IstLeer());
        EXPECT_EQ(Zeilen(m), (std::vector<std::string>{"warnung: Die Versionskette führt nicht von Version 2.019 "
                                                       "zu Version " +
                                                       version->GibText(false).AlsString() + "."}));
        // The dataset driver stops before it carries anything.
        Mitschrift d;
        // Recorded separately from the single call above, so that the counts below belong to the
        // driver alone. Anzahl compares the bare text, without the mark for a warning.
        Datenbestand::Migriere(quelle.get(), version, ziel.get());
        EXPECT_TRUE(ziel->IstLeer());
        EXPECT_EQ(Anzahl(d, "Die Versionskette führt nicht von Version 2.019 zu Version " +
                                version->GibText(false).AlsString() + "."),
                  1);
        // This line would announce a first link downwards. Its absence shows that the whole path
        // is settled before any link is started.
        EXPECT_EQ(Anzahl(d, "Migriere Datenbestand mit 2 Objekten von Version 2.019 nach Version 2.017"), 0);
    }
}

TEST_F(Migrationsschritt, ADatasetOfAnotherModelReachesNoVersionOfTheStandard)
{
    Halter<Version> fremd(Version::Erzeuge(2, 5, 0, Fachmodell::Gib(Text("BEISPIEL"))));
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(fremd.get()));
    Fachobjekt* o = Neu(quelle.get(), "Beispielobjekt", "B");
    Setze<Text>(o, "Name", Text("b"));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v19.get()));
    Mitschrift m;
    Datenbestand::Migriere(quelle.get(), v19.get(), ziel.get());
    EXPECT_EQ(o->Migriere(v19.get(), ziel.get()), nullptr);
    EXPECT_TRUE(ziel->IstLeer());
    // One message from the driver and one from the single call: the rule of logging a text once
    // holds within a call, not across calls.
    EXPECT_EQ(Anzahl(m, "Die Versionskette führt nicht von Version 2.005 zu Version 2.019."), 2);
    EXPECT_EQ(Wert(o, "Name"), "\"b\"");
}

// ------------------------------------------------------------------ the chain

TEST_F(Migrationsschritt, IntermediateDatasetsLiveOnlyForTheCall)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v14.get()));
    Fachobjekt* o = Paar(quelle.get());
    // The target dataset lives inside the lambda, so after each run everything the call made
    // should be gone, and two runs can be compared by the number of living objects.
    auto einmal = [&] {
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v16.get()));
        Fachobjekt* neu = o->Migriere(v16.get(), ziel.get());
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->GibDatenbestand(), ziel.get());
        EXPECT_EQ(neu->Gib(Text("Ganz"))->Gib<int>(), 7);
        // Only the object itself: the partner was never carried.
        EXPECT_EQ(ziel->GibAnzahl(), 1u);
    };
    // A first run before counting, so that anything created on first use and kept afterwards is
    // already included in the number taken below.
    einmal();
    // Everything the second call makes goes with its target: the dataset of
    // 1.015 between them too.
    std::size_t const vorher = Plattform::LebendeObjekte::GibAnzahl();
    einmal();
    EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), vorher);
}

TEST_F(Migrationsschritt, AFailingLinkFreesWhatTheWalkMade)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v14.get()));
    Fachobjekt* o = Paar(quelle.get());
    Verderbe(o);
    // Outside the lambda, unlike in the test before: it has to stay empty over both failing runs,
    // because the first link, into 1.015, already fails.
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v16.get()));
    auto einmal = [&] {
        auto g = Fange<TypUngueltig>([&] { o->Migriere(v16.get(), ziel.get()); });
        EXPECT_TRUE(g.gefangen);
        // The refusal named the counterpart in the dataset of 1.015.
        EXPECT_EQ(g.objekt, nullptr);
    };
    einmal();
    std::size_t const vorher = Plattform::LebendeObjekte::GibAnzahl();
    einmal();
    EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), vorher);
    EXPECT_TRUE(ziel->IstLeer());
}

TEST_F(Migrationsschritt, ALinkWithoutCounterpartEndsTheWalkWithNull)
{
    // "Auslaufend" reaches 1.014 but not 1.015.
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v13.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v15.get()));
    Fachobjekt* o = Neu(quelle.get(), "Auslaufend", "X");
    Setze<Text>(o, "Wert", Text("w"));
    Mitschrift m;
    // The first link to 1.014 succeeds and the second finds no type to create. That ends in null
    // with a plain message, not in an exception or a warning.
    EXPECT_EQ(o->Migriere(v15.get(), ziel.get()), nullptr);
    EXPECT_TRUE(ziel->IstLeer());
    EXPECT_EQ(Zeilen(m), (std::vector<std::string>{"Die Objektart Auslaufend ist nicht instanzierbar in Version 1.015"}));
}

// ------------------------------------------------------------------ one link, by phase

TEST_F(Migrationsschritt, EachPhaseDoesItsShare)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v19.get()));
    Fachobjekt* a = Paar(quelle.get());
    Fachobjekt* b = quelle->Suche(Text("B"));
    struct Fall {
        // The phases combine like bits: 1 carries values, 2 carries relations, 3 does both in one
        // call. {1, 2} and {3} must therefore end in the same state.
        std::vector<int> durchgaenge;
        std::string ganz;
        std::vector<std::string> r;
        std::vector<std::string> s;
    } const faelle[] = {
        // Values only; the relation waits for phase 2.
        {{1}, "7", {}, {}},
        // Phase 2 alone finds nothing to complete.
        {{2}, "", {}, {}},
        {{1, 2}, "7", {"B"}, {}},
        // One call for both: the inverse side is carried too.
        {{3}, "7", {"B"}, {}},
    };
    for (Fall const& fall : faelle) {
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v20.get()));
        // Collects the texts already reported and is handed to every call of a row. A new set for
        // each row keeps one row's messages from hiding those of the next.
        Menge<Text> gemeldet;
        // The phase is the outer loop: phase 2 looks partners up by identifier in the target, so A
        // and B must both have passed phase 1. With {3}, A's only call comes before B is carried.
        for (int durchgang : fall.durchgaenge)
            for (Fachobjekt* o : {a, b})
                FachobjektZugriff::Migriere(o, ziel.get(), v20.get(), 1, gemeldet, durchgang);
        Fachobjekt* neu = ziel->Suche(Text("A"));
        if (fall.ganz.empty()) {
            EXPECT_EQ(neu, nullptr);
            // In phase 2 a counterpart that cannot be found is reported and skipped; it is neither
            // made then nor treated as an exception.
            EXPECT_NE(gemeldet.find(Text("Das Fachobjekt mit Id A wurde nicht im Zieldatenbestand gefunden.")),
                      gemeldet.end());
            continue;
        }
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(Wert(neu, "Ganz"), fall.ganz);
        EXPECT_EQ(Partner(neu, "r"), fall.r);
        // The partner's inverse side follows the relation.
        EXPECT_EQ(Partner(ziel->Suche(Text("B")), "s"), fall.r.empty() ? std::vector<std::string>{}
                                                                          : std::vector<std::string>{"A"});
    }
}

TEST_F(Migrationsschritt, AnObjectWithoutIdentifierGetsOneOnBothSides)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v19.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v20.get()));
    Fachobjekt* a = Paar(quelle.get());
    Fachobjekt* b = quelle->Suche(Text("B"));
    // Phase 2 finds counterparts by identifier, so two objects with an empty one could not be told
    // apart.
    a->SetzeObjektId(Text(""));
    b->SetzeObjektId(Text(""));
    Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get());
    std::string const ida = "Fachobjekt." + std::to_string(a->GibIdentifizierer());
    std::string const idb = "Fachobjekt." + std::to_string(b->GibIdentifizierer());
    // The generated identifier is written into the source object too, so here the migration does
    // change the source.
    EXPECT_EQ(a->GibObjektId().AlsString(), ida);
    EXPECT_EQ(b->GibObjektId().AlsString(), idb);
    Fachobjekt* neu = ziel->Suche(Text(ida.c_str()));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Partner(neu, "r"), (std::vector<std::string>{idb}));
}

TEST_F(Migrationsschritt, AReferenceObjectCarriesItsIdentifierAndNothingElse)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v19.get()));
    Fachobjekt* a = Paar(quelle.get());
    FachobjektZugriff::SetzeFlagge(a, Fachobjekt::kReferenz, true);
    // Both ways in have to respect the flag: the call for one object and the driver, which also
    // carries the partner B.
    for (bool einzeln : {true, false}) {
        Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v20.get()));
        if (einzeln)
            a->Migriere(v20.get(), ziel.get());
        else
            Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get());
        Fachobjekt* neu = ziel->Suche(Text("A"));
        ASSERT_NE(neu, nullptr);
        EXPECT_TRUE(neu->IstReferenz());
        EXPECT_EQ(Wert(neu, "Ganz"), "-");
        // The relation stays unset in the driver's run as well, although B then has a counterpart
        // it could point to.
        EXPECT_EQ(Wert(neu, "r"), "-");
    }
}

TEST_F(Migrationsschritt, ATypeWithoutCounterpartIsNotSoughtInPhaseTwo)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v14.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v15.get()));
    Fachobjekt* x = Neu(quelle.get(), "Auslaufend", "X");
    Fachobjekt* m = Neu(quelle.get(), "Migrationstest", "M");
    // X is the partner of a living relation, so its missing type is met twice: when X itself
    // should be made, and when the relation of M is carried. The two cases have different
    // messages.
    Verbinde(m, "Verweis", {x});
    Mitschrift mit;
    Datenbestand::Migriere(quelle.get(), v15.get(), ziel.get());
    EXPECT_EQ(ziel->GibAnzahl(), 1u);
    EXPECT_EQ(Anzahl(mit, "Die Objektart Auslaufend ist nicht instanzierbar in Version 1.015"), 1);
    // Phase 2 has to leave out objects whose type has no counterpart. Otherwise X would be
    // reported as not found, although the real reason was already given in phase 1.
    EXPECT_EQ(Anzahl(mit, "Das Fachobjekt mit Id X wurde nicht im Zieldatenbestand gefunden."), 0);
    // The relation to it is not carried: its partner type is gone.
    EXPECT_EQ(Anzahl(mit, "Die Objektart Auslaufend ist nicht konfiguriert in Version 1.015"), 1);
    EXPECT_EQ(Wert(ziel->Suche(Text("M")), "Verweis"), "-");
}

TEST_F(Migrationsschritt, TheSameDecisionForAHundredObjectsIsLoggedOnce)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v15.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v16.get()));
    // The property is renamed by this step, from "Knotenpunktsform" to "Knotenpunktform". The
    // message names type and property but no object, so all hundred give the same text.
    for (int i = 0; i < 100; ++i)
        Setze<Text>(Neu(quelle.get(), "Migrationstest", ("M" + std::to_string(i)).c_str()), "Knotenpunktsform",
                    Text("T"));
    Mitschrift m;
    Datenbestand::Migriere(quelle.get(), v16.get(), ziel.get());
    EXPECT_EQ(ziel->GibAnzahl(), 100u);
    EXPECT_EQ(Anzahl(m, "Die Eigenschaft Knotenpunktsform für Objektart Migrationstest wird auf die Eigenschaft "
                        "Knotenpunktform umgestellt in Version 2.016"),
              1);
    // Only the message is dropped for the later objects, not the work: one from the middle still
    // has its value under the new name.
    EXPECT_EQ(Wert(ziel->Suche(Text("M42")), "Knotenpunktform"), "\"T\"");
}

// Two source objects share an identifier: the target takes it once, and
// neither object's relations go to the other's counterpart.
TEST_F(Migrationsschritt, DuplicateIdentifiersAreReportedAndAttachNoRelation)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v19.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v20.get()));
    Fachobjekt* p = Neu(quelle.get(), "Migrationstest", "P");
    Fachobjekt* q = Neu(quelle.get(), "Migrationstest", "Q");
    Fachobjekt* d1 = Neu(quelle.get(), "Migrationstest", "D");
    Fachobjekt* d2 = Neu(quelle.get(), "Migrationstest", "D2");
    // Made as "D2" and renamed afterwards, so two different objects now carry the identifier "D".
    d2->SetzeObjektId(Text("D"));
    Verbinde(d1, "r", {p});
    Verbinde(d2, "r", {q});
    Mitschrift m;
    Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get());
    // Both objects named "D" are still carried with P and Q; what they lose is their relations,
    // since the identifier no longer tells which counterpart is meant.
    EXPECT_EQ(ziel->GibAnzahl(), 4u);
    // Anzahl compares whole texts, so the longer message below, which begins with the same words,
    // is not counted here.
    EXPECT_EQ(Anzahl(m, "Das Fachobjekt mit Id D ist im Zieldatenbestand nicht eindeutig."), 1);
    EXPECT_EQ(Anzahl(m, "Das Fachobjekt mit Id D ist im Zieldatenbestand nicht eindeutig, seine Relationen "
                        "werden nicht übertragen."),
              1);
    EXPECT_EQ(Partner(ziel->Suche(Text("D")), "r"), std::vector<std::string>{});
    // Seen from the partner: had the relation of the second "D" been attached to either
    // counterpart, Q's inverse side would name "D".
    EXPECT_EQ(Partner(ziel->Suche(Text("Q")), "s"), std::vector<std::string>{});
}

} // namespace

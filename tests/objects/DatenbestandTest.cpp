/*
 * Exercises a dataset's two registries, the collection of objects ordered by type and the map from
 * identifier text to object, and checks that they agree after adding, destroying, moving and
 * emptying. A fixture builds a fresh catalogue with two object types and one empty dataset before
 * each test and destroys that dataset afterwards. Tests drive the public methods and reach
 * internal ones, such as iterators and direct map entries, through DatenbestandZugriff. Later
 * tests cover enumerators with type filters, the standard dataset, and transactions that roll back
 * or outlive their dataset. Objects are compared by pointer, so a test must not touch one after it
 * is really gone and saves its identifier text beforehand.
 */
#include "support/FachobjektProbe.h"
#include "support/DatenbestandZugriff.h"
#include "support/KatalogPruefer.h"

#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "FblVersion.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektartfilter.h"
#include "Objekthalter.h"
#include "Transaktion.h"
#include "Umgebung.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;
using VerdilTest::Fange;

namespace {

// A dataset destroyed at the end of the test, protected or not.
struct BestandHalter {
    // The destructor calls Vernichte through this pointer, so a test that hands a dataset to a
    // holder must not destroy that dataset itself as well.
    Datenbestand* bestand;
    explicit BestandHalter(Datenbestand* b) : bestand(b) {}
    ~BestandHalter()
    {
        if (bestand)
            bestand->Vernichte();
    }
    Datenbestand* operator->() const { return bestand; }
    // Lets a holder stand where a plain dataset pointer is expected, for example as the first
    // argument of DatenbestandZugriff::Entfernen.
    operator Datenbestand*() const { return bestand; }
};

// Within one type a walk follows the handles' order (page and slot), which
// need not be the order of creation.
std::vector<Fachobjekt*> InHandleordnung(std::vector<Fachobjekt*> objekte)
{
    // The vector came in by value, so sorting leaves the caller's own list in its order.
    std::sort(objekte.begin(), objekte.end(),
              [](Fachobjekt* a, Fachobjekt* b) { return PasIdentifizierer(a) < PasIdentifizierer(b); });
    return objekte;
}

// Fixture for all tests here. GoogleTest runs TearDown before the members are destructed, so the
// dataset goes while the catalogue and its types still exist. Holders local to a test body go even
// earlier.
class DatenbestandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        strasse = katalog.ErzeugeArt("Strasse", {{"Name", typ_string}});
        abschnitt = katalog.ErzeugeArt("Abschnitt", {{"Name", typ_string}});
        // The dataset takes its version from one type; objects of the other type, made by the same
        // catalogue, enter it too.
        bestand = Datenbestand::Erzeuge(strasse->GibVersion());
    }
    void TearDown() override
    {
        // A test that destroys the dataset itself must set the pointer to null, otherwise it would
        // be destroyed a second time here.
        if (bestand)
            bestand->Vernichte();
    }

    // Returns the object identifiers in the order the iterator yields them, so that one comparison
    // checks both content and order.
    std::vector<std::string> Walk(Datenbestand* b)
    {
        std::vector<std::string> ids;
        for (auto it = DatenbestandZugriff::Anfang(b); it != DatenbestandZugriff::Ende(b); ++it) {
            Fachobjekt* o = *it;
            ids.push_back(o->GibObjektId().AlsString());
        }
        return ids;
    }

    KatalogPruefer katalog;
    Objektart* strasse = nullptr;
    Objektart* abschnitt = nullptr;
    Datenbestand* bestand = nullptr;
};

} // namespace

TEST_F(DatenbestandTest, NewDatasetHasItsVersionKeyMeaningListAndIsEmpty)
{
    EXPECT_EQ(bestand->GibKlassenname().AlsString(), "Datenbestand");
    EXPECT_TRUE(bestand->IstLeer());
    EXPECT_EQ(bestand->GibVersion(), *strasse->GibVersion());
    EXPECT_EQ(bestand->GibImportFblDefinition().AlsString(), "Fachbedeutungen 1.6");
    FblVersion* fbl = bestand->GibFblVersion();
    ASSERT_NE(fbl, nullptr);
    // The test destroys the FblVersion it was given; the dataset remains usable afterwards. After
    // SetzeFbl(nullptr) the getter must yield null rather than make a new one.
    fbl->Vernichte();
    bestand->SetzeFbl(nullptr);
    EXPECT_EQ(bestand->GibFblVersion(), nullptr);
    EXPECT_EQ(bestand->GibProfil(), nullptr);
    EXPECT_EQ(bestand->GibTransaktion(), nullptr);
}

TEST_F(DatenbestandTest, FuegeHinzu_ObjectEntersCollectionAndIdentifierMap)
{
    Fachobjekt* s = bestand->FuegeHinzu(strasse);
    Fachobjekt* a = bestand->FuegeHinzu(abschnitt);

    EXPECT_EQ(s->GibDatenbestand(), bestand);
    EXPECT_EQ(bestand->GibAnzahl(), 2u);
    EXPECT_EQ(bestand->Suche(s->GibObjektId()), s);
    EXPECT_EQ(bestand->Suche(a->GibObjektId()), a);
    // Type names are matched without regard to case, so "STRASSE" counts the object of type
    // "Strasse". A type the dataset has no objects of counts as 0 and is no error.
    EXPECT_EQ(bestand->GibAnzahlObjekte(Text("STRASSE")), 1u);
    EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Bruecke")), 0u);
    // Type order ignores case: "Abschnitt" before "Strasse".
    EXPECT_EQ(Walk(bestand),
              (std::vector<std::string>{a->GibObjektId().AlsString(), s->GibObjektId().AlsString()}));

    // Destroying an object takes it out of both registries; its type stays
    // as an empty entry that walks and GibObjektarten skip.
    Text const kennung = s->GibObjektId();
    // The object has no database row and no transaction is running, so Vernichte really removes
    // it. From here on it can be looked up only by the identifier text copied above.
    s->Vernichte();
    EXPECT_EQ(bestand->Suche(kennung), nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
    Liste<Text> arten = bestand->GibObjektarten();
    ASSERT_EQ(arten.size(), 1u);
    EXPECT_EQ(arten.front().AlsString(), "Abschnitt");
}

TEST_F(DatenbestandTest, IdentifierMap_FirstEntryWinsAndOnlyItsOwnerRemovesIt)
{
    // Objects receive an identifier on creation; the test then gives both the same text to provoke
    // a collision in the map.
    Fachobjekt* erstes = bestand->FuegeHinzu(strasse);
    Fachobjekt* zweites = bestand->FuegeHinzu(strasse);
    Text const gemeinsam("gleich");

    EXPECT_TRUE(erstes->SetzeObjektId(gemeinsam));
    // Refused by the map, stored by the object all the same.
    EXPECT_FALSE(zweites->SetzeObjektId(gemeinsam));
    EXPECT_EQ(zweites->GibObjektId().AlsString(), "gleich");
    EXPECT_EQ(bestand->Suche(gemeinsam), erstes);
    // Identifier texts that differ in case are distinct entries.
    EXPECT_TRUE(DatenbestandZugriff::Eintragen(bestand, Text("GLEICH"), zweites));
    // The map entry is independent of the identifier the object stores: this object still calls
    // itself "gleich" but is found under "GLEICH".
    EXPECT_EQ(bestand->Suche(Text("GLEICH")), zweites);

    // Removal needs the matching pair of text and object. If the text alone were enough, an object
    // whose entry had been refused could remove the entry of another.
    EXPECT_FALSE(DatenbestandZugriff::Austragen(bestand, gemeinsam, zweites));
    EXPECT_EQ(bestand->Suche(gemeinsam), erstes);
    EXPECT_TRUE(DatenbestandZugriff::Austragen(bestand, gemeinsam, erstes));
    // The second object still stores "gleich", yet it does not move up when the first entry goes;
    // the text is simply free.
    EXPECT_EQ(bestand->Suche(gemeinsam), nullptr);
    // An empty identifier is never entered, so objects without one cannot collide or be found by
    // it.
    EXPECT_FALSE(DatenbestandZugriff::Eintragen(bestand, Text(""), erstes));
    EXPECT_EQ(bestand->Suche(Text("")), nullptr);
}

TEST_F(DatenbestandTest, Leere_RefilledDatasetTakesTheSameIdentifiersAgain)
{
    for (int i = 0; i < 3; ++i)
        bestand->FuegeHinzu(strasse)->SetzeObjektId(Text(("s" + std::to_string(i)).c_str()));
    // Emptying removes the objects and their identifiers but keeps the dataset's own settings:
    // version and FblVersion are still there below.
    bestand->Leere();
    EXPECT_TRUE(bestand->IstLeer());
    EXPECT_EQ(bestand->Suche(Text("s1")), nullptr);
    EXPECT_EQ(bestand->GibVersion(), *strasse->GibVersion());
    FblVersion* fbl = bestand->GibFblVersion();
    ASSERT_NE(fbl, nullptr);
    fbl->Vernichte();

    // The identifiers of the destroyed objects must not stay taken.
    Fachobjekt* neu = bestand->FuegeHinzu(strasse);
    // The return value true means that the map accepted the text. A leftover entry from the
    // destroyed "s1" would make this false.
    EXPECT_TRUE(neu->SetzeObjektId(Text("s1")));
    EXPECT_EQ(bestand->Suche(Text("s1")), neu);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
}

TEST_F(DatenbestandTest, FuegeHinzu_RunsOfTypesLandInTheirTypesAlsoAfterEmptying)
{
    // Each round ends with the type map emptied: the next round's first object
    // must not reach an entry of the round before.
    for (int runde = 0; runde < 3; ++runde) {
        // The sequence mixes runs of one type with changes between types: Strasse at positions 1,
        // 2 and 4 makes 3 objects, Abschnitt at 3, 5, 6 and 7 makes 4, together 7.
        for (Objektart* art : {strasse, strasse, abschnitt, strasse, abschnitt, abschnitt, abschnitt})
            bestand->FuegeHinzu(art);
        EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Strasse")), 3u);
        EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Abschnitt")), 4u);
        EXPECT_EQ(bestand->GibAnzahl(), 7u);
        bestand->Leere();
        EXPECT_TRUE(bestand->IstLeer());
        EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Strasse")), 0u);
    }
}

TEST_F(DatenbestandTest, FuegeHinzu_InterleavedTypesLandInTheirTypesBeyondTheRememberedFew)
{
    // More types in turn than the dataset remembers, so that remembered types
    // give way to others and come back; then emptied and refilled in another order.
    std::vector<Objektart*> arten{strasse, abschnitt};
    // Together with the two types of the fixture this gives seven, entered in turn below.
    for (char const* name : {"Knoten", "Netzknoten", "Ast", "Bauwerk", "Zaehlstelle"})
        arten.push_back(katalog.ErzeugeArt(name));
    for (int runde = 0; runde < 2; ++runde) {
        // Three passes over all types, where the type at position j gets j + 1 objects in a row.
        // One pass adds 1 + 2 + ... + 7 = 28 objects, three passes 84. The second round runs
        // through the types backwards, so the run lengths are swapped.
        for (unsigned int i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < arten.size(); ++j)
                for (std::size_t k = 0; k <= j; ++k)
                    bestand->FuegeHinzu(arten[runde == 0 ? j : arten.size() - 1 - j]);
        for (std::size_t j = 0; j < arten.size(); ++j) {
            // Example for the first type, j = 0: in round 0 it gets 3 * 1 = 3 objects, in round 1
            // it comes last and gets 3 * (7 - 0) = 21.
            unsigned int const erwartet = 3u * static_cast<unsigned int>(runde == 0 ? j + 1 : arten.size() - j);
            EXPECT_EQ(bestand->GibAnzahlObjekte(arten[j]->GibName()), erwartet) << arten[j]->GibName().AlsString();
        }
        EXPECT_EQ(bestand->GibAnzahl(), 3u * 28u);
        bestand->Leere();
        EXPECT_TRUE(bestand->IstLeer());
    }
}

TEST_F(DatenbestandTest, FuegeHinzu_AfterTheObjectEnteredLastWentItsTypeStillTakesNewObjects)
{
    // The handle entered last leaves its type's set, by destruction and by a
    // move to another dataset; the next objects of the type enter all the same,
    // also into slots that the leaving objects freed.
    BestandHalter ziel(Datenbestand::Erzeuge(strasse->GibVersion()));
    // Mirrors what the dataset should hold. Every destruction or move takes the last pointer out
    // of this list too, so no stale pointer is compared later.
    std::vector<Fachobjekt*> objekte;
    for (int i = 0; i < 4; ++i)
        objekte.push_back(bestand->FuegeHinzu(strasse));
    objekte.back()->Vernichte();
    objekte.pop_back();
    objekte.push_back(bestand->FuegeHinzu(strasse));
    ziel->Verschiebe(objekte.back());
    objekte.pop_back();
    // Each turn removes one object and adds two. The list holds 3 objects before the loop and 6
    // after it.
    for (int i = 0; i < 3; ++i) {
        objekte.back()->Vernichte();
        objekte.pop_back();
        objekte.push_back(bestand->FuegeHinzu(strasse));
        objekte.push_back(bestand->FuegeHinzu(strasse));
    }
    EXPECT_EQ(bestand->GibAnzahlObjekte(Text("Strasse")), static_cast<unsigned int>(objekte.size()));
    EXPECT_EQ(ziel->GibAnzahlObjekte(Text("Strasse")), 1u);
    // Finding each walked object in the list would not reveal objects the walk leaves out; the
    // count does.
    std::size_t gefunden = 0;
    for (auto it = DatenbestandZugriff::Anfang(bestand); it != DatenbestandZugriff::Ende(bestand); ++it) {
        Fachobjekt* o = *it;
        EXPECT_NE(std::find(objekte.begin(), objekte.end(), o), objekte.end());
        ++gefunden;
    }
    EXPECT_EQ(gefunden, objekte.size());
}

TEST_F(DatenbestandTest, SetzeObjektId_TemporaryTextMovesTheEntryLikeACopy)
{
    Fachobjekt* s = bestand->FuegeHinzu(strasse);
    // A copy is needed, because the object's own text is replaced in the next step and the old
    // entry must be looked up afterwards.
    Text const alt = s->GibObjektId();
    EXPECT_TRUE(s->SetzeObjektId(Text("neu")));
    EXPECT_EQ(s->GibObjektId().AlsString(), "neu");
    EXPECT_EQ(bestand->Suche(alt), nullptr);
    EXPECT_EQ(bestand->Suche(Text("neu")), s);
    // Setting the identifier the object already has reports false, since nothing new is entered.
    // The existing entry stays, as the last lookup of this test shows.
    EXPECT_FALSE(s->SetzeObjektId(Text("neu")));

    // Refused by the map, stored by the object all the same.
    Fachobjekt* t = bestand->FuegeHinzu(strasse);
    EXPECT_FALSE(t->SetzeObjektId(Text("neu")));
    EXPECT_EQ(t->GibObjektId().AlsString(), "neu");
    EXPECT_EQ(bestand->Suche(Text("neu")), s);
}

TEST_F(DatenbestandTest, Verschiebe_MovesBetweenDatasetsOfOneVersion)
{
    // Source and target share one version. The move is called on the target; the source is not
    // passed, since the object itself names its dataset.
    BestandHalter ziel(Datenbestand::Erzeuge(strasse->GibVersion()));
    Fachobjekt* s = bestand->FuegeHinzu(strasse);
    Text const kennung = s->GibObjektId();

    ziel->Verschiebe(s);
    EXPECT_EQ(s->GibDatenbestand(), ziel.bestand);
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    EXPECT_EQ(bestand->Suche(kennung), nullptr);
    EXPECT_EQ(ziel->Suche(kennung), s);
    // Moving into the dataset it is already in changes nothing.
    ziel->Verschiebe(s);
    EXPECT_EQ(ziel->GibAnzahl(), 1u);

    // Taking out an object the dataset does not hold is refused.
    DatenbestandZugriff::Entfernen(ziel, s);
    EXPECT_EQ(s->GibDatenbestand(), nullptr);
    VerdilTest::ErwarteAusnahme<FehlerEntfernen>(
        [&] { DatenbestandZugriff::Entfernen(ziel, s); }, 0xA0499002u, mt_warnung,
        "Das Entfernen eines Fachobjektes aus dem Datenbestand ist fehlgeschlagen.");
    s->Vernichte();
}

TEST_F(DatenbestandTest, Verschiebe_ObjectNotHeldByItsDatasetGivesFehlerBewegen)
{
    BestandHalter ziel(Datenbestand::Erzeuge(strasse->GibVersion()));
    Fachobjekt* s = bestand->FuegeHinzu(strasse);
    // Taken out of the collection behind the object's back: it still names
    // the dataset.
    DatenbestandZugriff::VergissHandle(bestand, s);

    // The object still names its old dataset, but that collection does not know it, so it cannot
    // be taken out. The move must fail before anything enters the target, which therefore stays at
    // 0 objects.
    VerdilTest::ErwarteAusnahme<FehlerBewegen>(
        [&] { ziel->Verschiebe(s); }, 0xA0499002u, mt_warnung,
        "Das Verschieben eines Fachobjektes in einen anderen Datenbestand ist fehlgeschlagen.");
    EXPECT_EQ(ziel->GibAnzahl(), 0u);
    // Puts the handle back so that collection and object agree again before TearDown destroys the
    // dataset.
    DatenbestandZugriff::StelleHandleWiederHer(bestand, s);
}

TEST_F(DatenbestandTest, Iterator_EmptyDatasetAndDetachmentWhenTheDatasetGoes)
{
    EXPECT_TRUE(DatenbestandZugriff::Anfang(bestand) == DatenbestandZugriff::Ende(bestand));
    bestand->FuegeHinzu(strasse);
    // This iterator deliberately outlives its dataset. The dataset must reach its registered
    // iterators when it goes, or this one would point into freed memory.
    auto it = DatenbestandZugriff::Anfang(bestand);
    EXPECT_TRUE(it.IstVerbunden());
    bestand->Vernichte();
    bestand = nullptr;
    // Detached: increments harmlessly and yields nothing.
    EXPECT_FALSE(it.IstVerbunden());
    ++it;
    // A detached iterator has no object to give, so dereferencing throws instead of returning
    // null.
    EXPECT_THROW((void)*it, AusnahmeBehaelter);
}

TEST_F(DatenbestandTest, Iterator_FindYieldsEndForObjectsOfOtherDatasets)
{
    BestandHalter anderer(Datenbestand::Erzeuge(strasse->GibVersion()));
    Fachobjekt* hier = bestand->FuegeHinzu(strasse);
    // Same type and same version as the other object, so membership in the dataset is the sole
    // difference the search can go by.
    Fachobjekt* dort = anderer->FuegeHinzu(strasse);
    EXPECT_TRUE(DatenbestandZugriff::Finde(bestand, PasIdentifizierer(hier)) !=
                DatenbestandZugriff::Ende(bestand));
    EXPECT_TRUE(DatenbestandZugriff::Finde(bestand, PasIdentifizierer(dort)) ==
                DatenbestandZugriff::Ende(bestand));
}

// The registries change with every iterator copy; iterators over one dataset
// are copied on several threads at once.
TEST_F(DatenbestandTest, Iterator_RegistriesStayConsistentUnderThreads)
{
    for (int i = 0; i < 10; ++i)
        bestand->FuegeHinzu(strasse);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this] {
            for (int i = 0; i < 2000; ++i) {
                // Each turn registers an iterator and its copy, and both sign off at the end of
                // the block. Four threads with 2000 turns make 16000 iterators; a lost update to
                // the registry would leave entries behind or damage it.
                auto a = DatenbestandZugriff::KAnfang(bestand);
                auto b = a;
                ++b;
            }
        });
    }
    // All threads must be finished before the registry is counted and before TearDown destroys the
    // dataset they read.
    for (std::thread& t : threads)
        t.join();
    // Every iterator has gone out of scope by now, so anything other than 0 means that a
    // registration was not undone.
    EXPECT_EQ(DatenbestandZugriff::Iteratoren(bestand), 0u);
}

TEST_F(DatenbestandTest, Enumerator_WalkPeekAndRestart)
{
    // Without a filter and without objects the enumerator is finished at once and yields null
    // rather than throwing.
    Objekthalter<Datenbestand::FachobjektEnumerator> leer(bestand->GibEnumerator(nullptr));
    EXPECT_TRUE(leer->IstBeendet());
    EXPECT_EQ(leer->GibObjekt<Fachobjekt*>(), nullptr);

    std::vector<Fachobjekt*> const folge =
        InHandleordnung({bestand->FuegeHinzu(strasse), bestand->FuegeHinzu(strasse)});
    Fachobjekt* erstes = folge[0];
    Fachobjekt* zweites = folge[1];
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    EXPECT_EQ(e->GibKlassenname().AlsString(), "FachobjektEnumerator");
    // Asked twice on purpose: the question may settle on the first object but must not step past
    // it.
    EXPECT_FALSE(e->IstBeendet());
    EXPECT_FALSE(e->IstBeendet());
    EXPECT_EQ(e->GibObjekt<Fachobjekt*>(), erstes);
    e->Weiter();
    // Through the generic enumerator base, by the enumerator's kind 5.
    Enumerator const* basis = e;
    EXPECT_EQ(basis->GibObjekt<Fachobjekt*>(), zweites);
    e->Weiter();
    EXPECT_TRUE(e->IstBeendet());
    // After a restart the enumerator stands before the first object, so Weiter leads to the first
    // and not the second. In the walk above IstBeendet had already settled on the first object, so
    // there Weiter led to the second.
    e->ZumAnfang();
    e->Weiter();
    EXPECT_EQ(e->GibObjekt<Fachobjekt const*>(), erstes);
    // Asking for a type the enumerator cannot deliver throws, and the check after it shows that
    // the position is unchanged.
    VerdilTest::ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<Text>(); }, 0xA0493000u, mt_fehler,
                                              "FachobjektEnumerator: Datentyp wird nicht unterstützt.");
    EXPECT_EQ(e->GibObjekt<Fachobjekt*>(), erstes);
    e->Vernichte();
}

TEST_F(DatenbestandTest, Enumerator_SkipsDeletedObjectsAndRejectedTypes)
{
    Fachobjekt* a = bestand->FuegeHinzu(abschnitt);
    Fachobjekt* s1 = bestand->FuegeHinzu(strasse);
    Fachobjekt* s2 = bestand->FuegeHinzu(strasse);
    // A soft-deleted object (it has a database row) stays in the dataset.
    a->SetzeInternId(7);
    a->Vernichte();
    // These are preconditions for the rest: had the object left the dataset, the walks below would
    // pass without having skipped anything.
    ASSERT_EQ(a->GibDatenbestand(), bestand);
    ASSERT_TRUE(a->IstGeloescht());

    // Collects what one complete walk yields. IstBeendet comes before each GibObjekt, and the
    // caller of GibEnumerator destroys the enumerator.
    auto walk = [&](Objektartfilter const* filter) {
        std::vector<Fachobjekt*> gesehen;
        Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(filter);
        for (; !e->IstBeendet(); e->Weiter())
            gesehen.push_back(e->GibObjekt<Fachobjekt*>());
        e->Vernichte();
        return gesehen;
    };
    EXPECT_EQ(walk(nullptr), InHandleordnung({s1, s2}));

    Liste<Objektart const*> nurAbschnitt;
    nurAbschnitt.push_back(abschnitt);
    Objektartfilter* filter = Objektartfilter::Erzeuge(&nurAbschnitt);
    // The filter admits Abschnitt, but the sole object of that type is marked as deleted, so
    // nothing remains.
    EXPECT_TRUE(walk(filter).empty());
    // Inverted, the same filter rejects Abschnitt and lets the two Strasse objects through.
    filter->Invertiere(true);
    EXPECT_EQ(walk(filter), InHandleordnung({s1, s2}));
    filter->Vernichte();
}

TEST_F(DatenbestandTest, VernichteInEmptyingDatasetCutsTheLinkAndLeavesNoEntries)
{
    Fachobjekt* s = bestand->FuegeHinzu(strasse);
    // The internal number gives the object a database row, which turns the following Vernichte
    // into a mere mark. That is why the count is still 1 afterwards.
    s->SetzeInternId(9);
    // The soft-deleted object goes for good when its dataset empties.
    s->Vernichte();
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
    // Emptying has to remove marked objects as well; if they were only marked again, the count
    // would stay at 1.
    bestand->Leere();
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
}

TEST_F(DatenbestandTest, XlinkHrefTable)
{
    Fachobjekt* s = bestand->FuegeHinzu(strasse);
    Text const k("hat"), h1("#a"), h2("#b");
    // An entry is the combination of object, key and target. The same combination is refused the
    // second time, while another target under the same key is accepted, which gives 2 entries.
    EXPECT_TRUE(DatenbestandZugriff::TrageHrefEin(bestand, s, k, h1));
    EXPECT_FALSE(DatenbestandZugriff::TrageHrefEin(bestand, s, k, h1));
    EXPECT_TRUE(DatenbestandZugriff::TrageHrefEin(bestand, s, k, h2));
    EXPECT_EQ(DatenbestandZugriff::FindeHref(bestand, s, k).size(), 2u);
    EXPECT_FALSE(DatenbestandZugriff::TrageHrefEin(bestand, nullptr, k, h1));
    EXPECT_TRUE(DatenbestandZugriff::LoescheHref(bestand, s, k, h1));
    EXPECT_TRUE(DatenbestandZugriff::LoescheHref(bestand, s, k, h2));
    // Deleting reports whether there was an entry, so repeating the last deletion gives false.
    EXPECT_FALSE(DatenbestandZugriff::LoescheHref(bestand, s, k, h2));
    EXPECT_EQ(DatenbestandZugriff::FindeHref(bestand, s, k).size(), 0u);
}

TEST_F(DatenbestandTest, SwitchesAndReaderValues)
{
    // The setter returns the previous value: false on the first call, true on the second.
    // SetzeStatus below works the same way.
    EXPECT_FALSE(bestand->LoescheRelationenVollstaendig(true));
    EXPECT_TRUE(bestand->LoescheRelationenVollstaendig(true));
    EXPECT_TRUE(bestand->GibRelationsLoeschung());
    EXPECT_EQ(DatenbestandZugriff::SetzeStatus(bestand, ds_xml), ds_normal);
    EXPECT_EQ(DatenbestandZugriff::SetzeStatus(bestand, ds_normal), ds_xml);
    VerdilTest::ErwarteAusnahme<NichtImplementiert>([&] { bestand->Schreibe(Text("x"), nullptr, nullptr); },
                                                    0xA0490006u, mt_fehler,
                                                    "Datenbankanbindung ist nicht verfügbar.");
}

TEST_F(DatenbestandTest, StandardDatasetIsProtectedAndReceivesPublicErzeuge)
{
    // One standard dataset exists per version here: both accessors must give the same pointer.
    Datenbestand* standard = Datenbestand::GibStandardbestand(strasse->GibVersion());
    EXPECT_EQ(Datenbestand::Standardbestand(strasse->GibVersion()), standard);
    Fachobjekt* s = Fachobjekt::Erzeuge(strasse);
    EXPECT_EQ(s->GibDatenbestand(), standard);
    // Refused quietly: the dataset stays with its objects.
    standard->Vernichte();
    EXPECT_EQ(s->GibDatenbestand(), standard);
    EXPECT_EQ(standard->GibAnzahl(), 1u);
    // Registering an object of another dataset moves it into the standard one.
    Fachobjekt* t = bestand->FuegeHinzu(strasse);
    // The object must leave its old dataset on the way, as it may belong to one dataset at a time.
    Umgebung::Objekt()->Registriere(t);
    EXPECT_EQ(t->GibDatenbestand(), standard);
    // The standard dataset refuses to be destroyed and outlasts this test, so its objects are
    // removed one by one to leave it empty.
    s->Vernichte();
    t->Vernichte();
    EXPECT_EQ(standard->GibAnzahl(), 0u);
}

TEST_F(DatenbestandTest, Transaktion_BeginneTwiceGivesTheSameAndItNeedsADataset)
{
    // A dataset carries at most one transaction; a second Beginne hands back the running one.
    // Destroying the transaction clears the dataset's link to it.
    Transaktion* t = Transaktion::Beginne(bestand);
    EXPECT_EQ(Transaktion::Beginne(bestand), t);
    EXPECT_EQ(bestand->GibTransaktion(), t);
    VerdilTest::ErwarteAusnahme<FehlerOeffnen>([] { Transaktion::Beginne(nullptr); }, 0xA0499021u, mt_warnung,
                                               "Transaktion kann ohne Datenbestand nicht erzeugt werden.");
    t->Vernichte();
    EXPECT_EQ(bestand->GibTransaktion(), nullptr);
}

TEST_F(DatenbestandTest, Transaktion_RollbackDestroysCreatedAndRestoresDeletedObjects)
{
    // The switch is static and not tied to this dataset or transaction, so the test turns it off
    // again at its end.
    Transaktion::Aktiviere();
    Fachobjekt* bleibt = bestand->FuegeHinzu(strasse);
    Transaktion* t = Transaktion::Beginne(bestand);
    Fachobjekt* neu = bestand->FuegeHinzu(strasse);
    // Saved now, because the rollback destroys the object and its identifier with it.
    Text const neuId = neu->GibObjektId();
    // This object has no database row, yet under an active transaction it is merely marked, so
    // that a rollback can bring it back. The count stays at 2: this one and the new one.
    bleibt->Vernichte();
    EXPECT_TRUE(bleibt->IstGeloescht());
    EXPECT_EQ(bestand->GibAnzahl(), 2u);

    // Passing false keeps the transaction usable: its log is empty afterwards, and the same
    // pointer records and commits the next deletion.
    t->Verwirf(false);
    EXPECT_FALSE(bleibt->IstGeloescht());
    EXPECT_EQ(bestand->Suche(neuId), nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
    EXPECT_TRUE(t->GibProtokoll().empty());

    // Committed, the deletion is carried out.
    bleibt->Vernichte();
    // Passing true ends the transaction along with the commit. The dataset has none afterwards,
    // and the pointer is not used again.
    t->Uebernimm(true);
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    EXPECT_EQ(bestand->GibTransaktion(), nullptr);
    Transaktion::Deaktiviere();
}

// A transaction whose dataset goes first must not roll back into freed memory.
TEST_F(DatenbestandTest, Transaktion_DatasetDestroyedFirstDetachesItsTransaction)
{
    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand);
    bestand->FuegeHinzu(strasse);
    // Creating one object logs one entry. Without it the rollback at the end would have nothing to
    // undo and would prove nothing.
    ASSERT_EQ(t->GibProtokoll().size(), 1u);
    bestand->Vernichte();
    bestand = nullptr;
    EXPECT_EQ(t->GibDatenbestand(), nullptr);
    t->Verwirf(true);
    Transaktion::Deaktiviere();
}

TEST_F(DatenbestandTest, DatasetsInListsAndSets_SetsOrderByObjectNumberListsKeepTheirOrder)
{
    BestandHalter zweiter(Datenbestand::Erzeuge(strasse->GibVersion()));
    Datenbestand* frueher = bestand;
    Datenbestand* spaeter = zweiter;
    // The expected order rests on this: the fixture's dataset was created first and must have the
    // smaller number.
    ASSERT_LT(frueher->GibIdentifizierer(), spaeter->GibIdentifizierer());

    auto alle = [](auto const& behaelter) {
        std::vector<Datenbestand*> reihe;
        for (Datenbestand* b : behaelter)
            reihe.push_back(b);
        return reihe;
    };
    Menge<Datenbestand*> menge;
    Liste<Datenbestand*> liste;
    // The later dataset goes in first and last. The set drops the repetition and yields the
    // earlier one first, while the list keeps all three entries in order of insertion.
    for (Datenbestand* b : {spaeter, frueher, spaeter}) {
        menge.insert(b);
        liste.push_back(b);
    }
    EXPECT_EQ(alle(menge), (std::vector<Datenbestand*>{frueher, spaeter}));
    EXPECT_EQ(alle(liste), (std::vector<Datenbestand*>{spaeter, frueher, spaeter}));
    // The containers hold the datasets, they do not own them.
    liste.clear();
    EXPECT_TRUE(VerdilObjekt::IstLebend(spaeter));
}

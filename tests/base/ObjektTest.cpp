// Object numbers, references, the identifier table, protection and destruction.

#include "support/ObjektbasisProbe.h"

#include "Ausnahmen.h"
#include "Enumerator.h"
#include "VerdilObjekt.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;
using VerdilTest::Beschreibung;
using VerdilTest::ProbeObjekt;

namespace {

// Expects the call to throw the exception class with the message and code given.
template <class Art, class F>
void ErwarteAusnahme(F&& f, char const* meldung, uint32_t code)
{
    try {
        f();
        ADD_FAILURE() << "keine Ausnahme, erwartet: " << meldung;
    } catch (Art const& e) {
        EXPECT_STREQ(e.what(), meldung);
        EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), code);
        EXPECT_EQ(e.GibSchwere(), mt_fehler);
    }
}

} // namespace

TEST(Objekt, NumbersAreConsecutiveAndNeverReused)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    ProbeObjekt* b = ProbeObjekt::Erzeuge();
    EXPECT_EQ(b->GibIdentifizierer(), a->GibIdentifizierer() + 1);
    uint64_t const nummerB = b->GibIdentifizierer();
    a->Vernichte();
    b->Vernichte();
    ProbeObjekt* c = ProbeObjekt::Erzeuge();
    EXPECT_EQ(c->GibIdentifizierer(), nummerB + 1);
    c->Vernichte();
}

TEST(Objekt, FreshObjectIsUnreferencedAndDestroyable)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    EXPECT_EQ(a->GibZustand(), VerdilObjekt::kUnreferenziert | VerdilObjekt::kVernichtbar);
    EXPECT_TRUE(VerdilObjekt::IstLebend(a));
    a->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(a));
}

TEST(Objekt, ExhaustedCounterThrowsAndStaysUnchanged)
{
    ProbeObjekt::Erzeuge()->Vernichte(); // the environment is up and has its number
    uint64_t const vorher = ProbeObjekt::GibZaehlerstand();
    ProbeObjekt::SetzeZaehlerstand(VerdilObjekt::kUngueltigeNummer);
    try {
        ProbeObjekt::Erzeuge();
        ADD_FAILURE() << "keine Ausnahme";
    } catch (AbbruchFehler const& e) {
        EXPECT_STREQ(e.what(), "Objektnummernvorrat ist verbraucht");
        EXPECT_EQ(e.GibCode(), at_FatalerFehler);
        // The report's own object part takes no number instead of failing again.
        EXPECT_EQ(e.GibIdentifizierer(), VerdilObjekt::kUngueltigeNummer);
    }
    EXPECT_EQ(ProbeObjekt::GibZaehlerstand(), VerdilObjekt::kUngueltigeNummer);
    ProbeObjekt::SetzeZaehlerstand(vorher);
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    EXPECT_EQ(a->GibIdentifizierer(), vorher);
    a->Vernichte();
}

TEST(Objekt, GivenNumberIsTakenWithoutTouchingTheCounter)
{
    uint64_t const stand = ProbeObjekt::GibZaehlerstand();
    ProbeObjekt* a = ProbeObjekt::ErzeugeMitNummer(123456789);
    EXPECT_EQ(a->GibIdentifizierer(), 123456789u);
    EXPECT_EQ(ProbeObjekt::GibZaehlerstand(), stand);
    a->Vernichte();
    ErwarteAusnahme<AbbruchFehler>([] { ProbeObjekt::ErzeugeMitNummer(VerdilObjekt::kUngueltigeNummer); },
                                   "Objektnummer ist ungültig", 0xA0490001u);
}

TEST(Objekt, ReferenceMakesFindableAndLastDereferenceRemovesFromTable)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    uint64_t const nummer = a->GibIdentifizierer();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
    a->Referenziere();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), a);
    EXPECT_EQ(a->GibZustand() & (VerdilObjekt::kReferenziert | VerdilObjekt::kUnreferenziert),
              VerdilObjekt::kReferenziert);
    a->Dereferenziere();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
    EXPECT_TRUE(VerdilObjekt::IstLebend(a));
    EXPECT_EQ(a->GibZustand() & (VerdilObjekt::kReferenziert | VerdilObjekt::kUnreferenziert),
              VerdilObjekt::kUnreferenziert);
    a->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(a));
}

TEST(Objekt, CountsReferencesAndRefusesToGoBelowZero)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    for (int i = 0; i < 3; ++i)
        a->Referenziere();
    EXPECT_EQ(a->GibZaehler(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(a->GibIdentifizierer()), a);
        a->Dereferenziere();
    }
    EXPECT_EQ(a->GibZaehler(), 0u);
    uint32_t const zustand = a->GibZustand();
    ErwarteAusnahme<AbbruchFehler>([a] { a->Dereferenziere(); }, "Referenzzaehler wird kleiner als Null",
                                   0xA0490001u);
    EXPECT_EQ(a->GibZustand(), zustand);
    a->Vernichte();
}

TEST(Objekt, ProtectedObjectAtCountZeroDereferencesWithoutError)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    a->Schuetze(true);
    uint32_t const zustand = a->GibZustand();
    EXPECT_NO_THROW(a->Dereferenziere());
    EXPECT_EQ(a->GibZustand(), zustand);
    a->Schuetze(false);
    a->Vernichte();
}

TEST(Objekt, ProtectedObjectKeepsItsEntryAndLeavesItWhenDestroyed)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    uint64_t const nummer = a->GibIdentifizierer();
    uint64_t const eintraege = ProbeObjekt::GibEintragsanzahl();
    a->Referenziere();
    a->Schuetze(true);
    a->Dereferenziere();
    EXPECT_EQ(a->GibZaehler(), 0u);
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), a);
    a->Referenziere(); // already in the table: nothing entered twice
    EXPECT_EQ(ProbeObjekt::GibEintragsanzahl(), eintraege + 1);
    a->Dereferenziere();
    a->Schuetze(false);
    a->Vernichte();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
    EXPECT_EQ(ProbeObjekt::GibEintragsanzahl(), eintraege);
}

TEST(Objekt, SearchBeforeAnyReferenceAnswersNull)
{
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(0xFFFFFFF0u), nullptr);
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(VerdilObjekt::kUngueltigeNummer), nullptr);
}

TEST(Objekt, VernichteRefusesProtectedAndDeletedObjects)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    a->Schuetze(true);
    ErwarteAusnahme<ObjektGesichert>([a] { a->Vernichte(); }, "Objekt ist geschuetzt", 0xA0490003u);
    EXPECT_TRUE(VerdilObjekt::IstLebend(a));
    a->Schuetze(false);

    a->SetzeGeloescht(true);
    ErwarteAusnahme<ObjektGeloescht>([a] { a->Vernichte(); }, "Objekt ist geloescht", 0xA0490002u);
    ErwarteAusnahme<ObjektGeloescht>([a] { a->Referenziere(); }, "Objekt ist geloescht", 0xA0490002u);
    ErwarteAusnahme<ObjektGeloescht>([a] { a->Dereferenziere(); }, "Objekt ist geloescht", 0xA0490002u);
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(a->GibIdentifizierer()), nullptr);
    a->SetzeGeloescht(false);
    a->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(a));
}

TEST(Objekt, ExceptionsOfVernichteCarryTheObject)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    a->Schuetze(true);
    try {
        a->Vernichte();
        ADD_FAILURE();
    } catch (ObjektGesichert const& e) {
        EXPECT_EQ(e.GibObjekt(), a);
    }
    a->Schuetze(false);
    a->Vernichte();
}

TEST(Objekt, VernichteLeavesObjectsAloneThatMayNotBeDestroyed)
{
    ProbeObjekt* wert = ProbeObjekt::Erzeuge();
    wert->SetzeVernichtbar(false);
    wert->Vernichte();
    ASSERT_TRUE(VerdilObjekt::IstLebend(wert));
    wert->Referenziere(); // still usable
    wert->Dereferenziere();
    wert->SetzeVernichtbar(true);
    wert->Vernichte();

    ProbeObjekt* verweigert = ProbeObjekt::Erzeuge(false);
    verweigert->Vernichte();
    ASSERT_TRUE(VerdilObjekt::IstLebend(verweigert));
    delete verweigert;
}

TEST(Objekt, VernichteOfReferencedObjectTakesItOutOfTheTable)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    uint64_t const nummer = a->GibIdentifizierer();
    uint64_t const eintraege = ProbeObjekt::GibEintragsanzahl();
    a->Referenziere();
    a->Referenziere();
    a->Vernichte();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
    EXPECT_EQ(ProbeObjekt::GibEintragsanzahl(), eintraege);
}

TEST(Objekt, DestructorTakesAReferencedObjectOutOfTheTable)
{
    uint64_t nummer = 0;
    {
        ProbeObjekt* a = ProbeObjekt::Erzeuge();
        nummer = a->GibIdentifizierer();
        a->Referenziere();
        delete a;
    }
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
}

TEST(Objekt, FlagSettersReturnThePreviousValue)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    struct Fall {
        bool (ProbeObjekt::*setze)(bool) const;
        bool (ProbeObjekt::*teste)() const;
        bool anfang;
    };
    Fall const faelle[] = {
        {&ProbeObjekt::Schuetze, &ProbeObjekt::IstGeschuetzt, false},
        {&ProbeObjekt::SetzeImplizit, &ProbeObjekt::IstImplizit, false},
        {&ProbeObjekt::SetzeGeloescht, &ProbeObjekt::IstGeloescht, false},
        {&ProbeObjekt::SetzeVernichtbar, &ProbeObjekt::IstVernichtbar, true},
    };
    for (Fall const& f : faelle) {
        EXPECT_EQ((a->*f.teste)(), f.anfang);
        EXPECT_EQ((a->*f.setze)(!f.anfang), f.anfang);
        EXPECT_EQ((a->*f.teste)(), !f.anfang);
        EXPECT_EQ((a->*f.setze)(f.anfang), !f.anfang);
        EXPECT_EQ((a->*f.teste)(), f.anfang);
    }
    a->Vernichte();
}

TEST(Objekt, CopyCarriesNumberAndStateButNotTheTableEntry)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    a->Referenziere();
    {
        ProbeObjekt kopie(*a);
        EXPECT_EQ(kopie.GibIdentifizierer(), a->GibIdentifizierer());
        EXPECT_EQ(kopie.GibZustand(), a->GibZustand());
        EXPECT_TRUE(VerdilObjekt::IstLebend(&kopie));
    }
    // The copy's end must not take the original's entry with it.
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(a->GibIdentifizierer()), a);
    a->Dereferenziere();
    a->Vernichte();
}

TEST(Objekt, AssignmentKeepsTheTargetsIdentity)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    ProbeObjekt* b = ProbeObjekt::Erzeuge();
    a->Referenziere();
    b->Referenziere();
    uint64_t const nummerA = a->GibIdentifizierer();
    *a = *b;
    EXPECT_EQ(a->GibIdentifizierer(), nummerA);
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummerA), a);
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(b->GibIdentifizierer()), b);
    a->Dereferenziere();
    b->Dereferenziere();
    a->Vernichte();
    b->Vernichte();
}

TEST(Objekt, FreesAreCountedByTheRootAllocation)
{
    uint64_t const vorher = VerdilRoot::GibAnzahlFreigaben();
    ProbeObjekt::Erzeuge()->Vernichte();
    EXPECT_GE(VerdilRoot::GibAnzahlFreigaben(), vorher + 1);
}

// More threads than there are stripes of their own: the frees of every thread
// count, also after the threads have ended and handed their stripes on.
TEST(Objekt, FreesOfEndedThreadsStayCounted)
{
    constexpr int kFaeden = 80;
    constexpr int kJeFaden = 50;
    uint64_t const vorher = VerdilRoot::GibAnzahlFreigaben();
    for (int runde = 0; runde < 2; ++runde) {
        std::vector<std::thread> faeden;
        for (int i = 0; i < kFaeden; ++i)
            faeden.emplace_back([] {
                for (int k = 0; k < kJeFaden; ++k)
                    ProbeObjekt::Erzeuge()->Vernichte();
            });
        for (std::thread& faden : faeden)
            faden.join();
    }
    EXPECT_GE(VerdilRoot::GibAnzahlFreigaben(), vorher + 2u * kFaeden * kJeFaden);
}

// Threads draw their numbers in blocks: numbers stay unique across threads, and
// setting the counter holds for the next object of every thread.
TEST(Objekt, NumbersStayUniqueAcrossThreadsAndFollowTheSetCounter)
{
    constexpr int kFaeden = 4;
    constexpr int kJeFaden = 2000;
    std::vector<std::vector<uint64_t>> nummern(kFaeden);
    std::vector<std::thread> faeden;
    for (int i = 0; i < kFaeden; ++i)
        faeden.emplace_back([&nummern, i] {
            for (int k = 0; k < kJeFaden; ++k) {
                ProbeObjekt* objekt = ProbeObjekt::Erzeuge();
                nummern[i].push_back(objekt->GibIdentifizierer());
                objekt->Vernichte();
            }
        });
    for (std::thread& faden : faeden)
        faden.join();
    std::set<uint64_t> alle;
    for (auto const& liste : nummern)
        alle.insert(liste.begin(), liste.end());
    EXPECT_EQ(alle.size(), static_cast<std::size_t>(kFaeden) * kJeFaden);

    ProbeObjekt::Erzeuge()->Vernichte(); // this thread holds a block now
    uint64_t const stand = ProbeObjekt::GibZaehlerstand();
    ProbeObjekt* naechstes = ProbeObjekt::Erzeuge();
    EXPECT_EQ(naechstes->GibIdentifizierer(), stand);
    EXPECT_EQ(ProbeObjekt::GibZaehlerstand(), stand + 1);
    naechstes->Vernichte();

    uint64_t const neu = *alle.rbegin() + 100000;
    ProbeObjekt::SetzeZaehlerstand(neu);
    EXPECT_EQ(ProbeObjekt::GibZaehlerstand(), neu);
    uint64_t imFaden = 0;
    std::thread([&imFaden] {
        ProbeObjekt* objekt = ProbeObjekt::Erzeuge();
        imFaden = objekt->GibIdentifizierer();
        objekt->Vernichte();
    }).join();
    ProbeObjekt* hier = ProbeObjekt::Erzeuge();
    // The other thread drew first and took a block from the set counter.
    EXPECT_EQ(imFaden, neu);
    EXPECT_GT(hier->GibIdentifizierer(), neu);
    hier->Vernichte();
}

TEST(Objekt, IstAusnahmeTellsExceptionsFromOtherAddresses)
{
    EXPECT_FALSE(VerdilObjekt::IstAusnahme(nullptr));
    ProbeObjekt* a = ProbeObjekt::Erzeuge();
    EXPECT_FALSE(VerdilObjekt::IstAusnahme(a));
    a->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstAusnahme(a)); // gone: never read

    EXPECT_FALSE(VerdilObjekt::IstAusnahme(reinterpret_cast<void const*>(0x10)));
    EXPECT_FALSE(VerdilObjekt::IstAusnahme(reinterpret_cast<void const*>(~uintptr_t{0} - 64)));
    int stapelwert = 0;
    EXPECT_FALSE(VerdilObjekt::IstAusnahme(&stapelwert));

    AbbruchFehler fehler(Text("Probe"));
    Ausnahme const* alsAusnahme = &fehler;
    VerdilObjekt const* alsObjekt = &fehler;
    ASSERT_NE(static_cast<void const*>(alsAusnahme), static_cast<void const*>(alsObjekt));
    EXPECT_TRUE(VerdilObjekt::IstAusnahme(alsAusnahme));
    EXPECT_TRUE(VerdilObjekt::IstAusnahme(alsObjekt));
    EXPECT_TRUE(VerdilObjekt::IstLebend(alsObjekt));
}

TEST(Objekt, IstAusnahmeFindsHeapCopiesOfExceptions)
{
    AbbruchFehler fehler(Text("Probe"));
    Ausnahme* kopie = fehler.Kopiere();
    void const* handle = kopie;
    EXPECT_TRUE(VerdilObjekt::IstAusnahme(handle));
    kopie->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstAusnahme(handle));
}

TEST(Objekt, EnumeratorListsTheDescriptionOrLeerForNull)
{
    ProbeObjekt* a = ProbeObjekt::Erzeuge(true, "Beschriebenes");
    EXPECT_EQ(Beschreibung(a), std::vector<std::string>{"Beschriebenes"});
    a->Vernichte();
    EXPECT_EQ(Beschreibung(nullptr), std::vector<std::string>{"leer"});
}

TEST(TesteAusdruck, MatchesTheWholeText)
{
    struct Fall {
        char const* text;
        char const* muster;
        bool erwartet;
    } const faelle[] = {
        {"abc", "a.c", true},       {"xabc", "a.c", false},
        {"abcx", "a.c", false},     {"", "", true},
        {"", "a*", true},           {"12-34", "\\d+-\\d+", true},
        {"Straße", "Stra.e", true}, {"ABC", "[a-z]+", false},
        {"a|b", "a\\|b", true},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(TesteAusdruck(Text(f.text), Text(f.muster)), f.erwartet) << f.text << " ~ " << f.muster;
}

TEST(TesteAusdruck, InvalidPatternThrowsTheEnginesError)
{
    EXPECT_THROW(TesteAusdruck(Text("abc"), Text("a(b")), std::regex_error);
}

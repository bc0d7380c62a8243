// The handle of a domain object and the page table behind it: the empty handle,
// equality, registration into slots and pages, freed slots, foreign numbers and
// the failures the store reports.

#include "support/PasPruefer.h"

#include "Ausnahme.h"
#include "Ausnahmen.h"
#include "Menge.h"
#include "ObjektVertreter.h"

#include "services/Meldekern.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Verdil;
using P = PasIdentifiziererZugriff;

namespace {

// Fixture for the tests that need real objects in the page table. Tests build objects from the
// catalogue, reach them through handles and destroy them themselves, since a handle going out of
// scope is not relied on to do so. Page and slot numbers are asserted literally, so each test
// depends on starting with an empty table.
class PasTabelle : public ::testing::Test {
protected:
    // Restarts the store before each test, so numbering begins again at page 1, slot 1. The plain
    // TEST cases do not get this and call Neustart themselves where they need it.
    void SetUp() override { P::Neustart(0); }

    // Makes an object and returns only its handle. Without an argument it uses the catalogue's
    // katalog.leer type. The caller ends the object by converting the handle back to a pointer and
    // calling Vernichte.
    PasIdentifizierer Neu(Objektart const* art = nullptr)
    {
        return PasIdentifizierer(FachobjektZugriff::Erzeuge(art ? art : katalog.leer));
    }

    PasKatalog katalog;
};

// The page is the low 32 bits of the handle value; the narrowing cast drops slot and flags.
uint32_t Seite(PasIdentifizierer const& h)
{
    return static_cast<uint32_t>(P::GibWert(h));
}
// The slot is bits 32 to 47. For page 1, slot 339, flags 0x30 the value is 0x3000015300000001;
// shifted by 32 it is 0x30000153, and the cast keeps 0x0153 = 339.
uint16_t Slot(PasIdentifizierer const& h)
{
    return static_cast<uint16_t>(P::GibWert(h) >> 32);
}
// The flags are the top byte. Bits 48 to 55, between slot and flags, are returned by none of these
// three helpers.
uint8_t Flaggen(PasIdentifizierer const& h)
{
    return static_cast<uint8_t>(P::GibWert(h) >> 56);
}

} // namespace

// ------------------------------------------------------------ value half

TEST(PasIdentifizierer, EmptyHandleResolvesToNullAndTouchesNoPage)
{
    P::Neustart(0);
    PasIdentifizierer leer;
    EXPECT_EQ(P::GibWert(leer), 0u);
    EXPECT_EQ(static_cast<Fachobjekt*>(leer), nullptr);
    EXPECT_EQ(leer.operator->(), nullptr);
    EXPECT_TRUE(leer == static_cast<Fachobjekt const*>(nullptr));
    EXPECT_EQ(P::Resident(leer), nullptr);
    // A head of 0xFFFFFFFF means the page ring has no page yet. Checked after the conversions
    // above, it shows that resolving an empty handle creates none.
    EXPECT_EQ(P::Verzeichnis().m_nHead, 0xFFFFFFFFu);

    // A handle built from a null pointer ends up with the same value 0 as a default one and
    // registers nothing. The cast gives the null a type, so the object pointer constructor is
    // chosen.
    PasIdentifizierer ausNull(static_cast<Fachobjekt const*>(nullptr));
    EXPECT_EQ(P::GibWert(ausNull), 0u);
    EXPECT_EQ(P::Verzeichnis().m_nHead, 0xFFFFFFFFu);
}

TEST(PasIdentifizierer, EqualityAndOrderUsePageAndSlotOnly)
{
    struct Fall {
        uint64_t a;
        uint64_t b;
        bool gleich;
        bool kleiner;
    };
    // Rows with equal page and slot differ only in flags or in bits 48 to 55 and must compare
    // equal. In the fourth row slot 2 sorts before slot 3 although its flags are larger. The last
    // row needs an unsigned comparison: read as signed, page 0xFFFFFFFF would be -1 and sort
    // before page 1.
    Fall const faelle[] = {
        {P::Identifizierer(1, 1, 0x30), P::Identifizierer(1, 1, 0x10), true, false},
        {P::Identifizierer(1, 1, 0x30), P::Identifizierer(1, 1, 0x38), true, false},
        {P::Identifizierer(1, 1, 0x30) | (0xABull << 48), P::Identifizierer(1, 1, 0x30), true, false},
        {P::Identifizierer(1, 2, 0x30), P::Identifizierer(1, 3, 0x10), false, true},
        // The page weighs more than the slot.
        {P::Identifizierer(1, 339, 0x30), P::Identifizierer(2, 1, 0x30), false, true},
        {P::Identifizierer(0xFFFFFFFF, 1, 0), P::Identifizierer(1, 2, 0), false, false},
    };
    for (Fall const& f : faelle) {
        PasIdentifizierer a = P::Mache(f.a);
        PasIdentifizierer b = P::Mache(f.b);
        EXPECT_EQ(a == b, f.gleich) << std::hex << f.a << " " << f.b;
        EXPECT_EQ(a != b, !f.gleich) << std::hex << f.a << " " << f.b;
        EXPECT_EQ(a < b, f.kleiner) << std::hex << f.a << " " << f.b;
        // Equal handles must not be less in either direction, otherwise an ordered set would keep
        // both.
        if (f.gleich) {
            EXPECT_FALSE(b < a);
        }
    }
}

// Relations add their members one by one: whatever the order, the set holds
// each page and slot once, in key order, and tells which adds were new.
TEST(PasIdentifizierer, HandleSetTakesEachKeyOnceInKeyOrderWhateverTheOrderOfAdding)
{
    P::Neustart(0);
    struct Glied {
        uint32_t seite;
        uint16_t slot;
        uint8_t flaggen;
    };
    std::vector<std::vector<Glied>> const folgen = {
        {{1, 1, 0x30}, {1, 2, 0x30}, {1, 339, 0x30}, {2, 1, 0x30}, {2, 5, 0x30}},
        {{2, 5, 0x30}, {2, 1, 0x30}, {1, 339, 0x30}, {1, 2, 0x30}, {1, 1, 0x30}},
        // The last again, the first again, one between, and the same key with
        // other flags: none of them is new.
        {{1, 3, 0x30}, {1, 9, 0x30}, {1, 9, 0x30}, {1, 3, 0x30}, {1, 5, 0x30}, {1, 9, 0x10}, {1, 5, 0x38}},
        {{3, 1, 0x30}, {1, 1, 0x30}, {4, 1, 0x30}, {2, 1, 0x30}, {4, 2, 0x30}, {0, 0, 0}},
    };
    for (std::vector<Glied> const& folge : folgen) {
        Menge<PasIdentifizierer> menge;
        // The std::set is the model: its insert tells whether the key was new, and Menge must give
        // the same answer for every add.
        std::set<uint64_t> erwartet;
        for (Glied const& g : folge) {
            // With the page above the slot, numeric order is handle order: 1/339 gives 0x10153,
            // which is below 2/1 with 0x20001. Flags are left out, so 1/9 with 0x10 counts as a
            // repeat of 1/9 with 0x30.
            uint64_t const schluessel = (uint64_t{g.seite} << 16) | g.slot;
            EXPECT_EQ(menge.FuegeHinzu(P::Mache(P::Identifizierer(g.seite, g.slot, g.flaggen))),
                      erwartet.insert(schluessel).second)
                << g.seite << "/" << g.slot;
        }
        std::vector<uint64_t> reihe;
        for (PasIdentifizierer const& h : menge)
            reihe.push_back((P::GibWert(h) & 0xFFFFFFFFu) << 16 | ((P::GibWert(h) >> 32) & 0xFFFFu));
        // Comparing sequences rather than sets checks the iteration order of Menge as well as its
        // contents.
        EXPECT_EQ(reihe, std::vector<uint64_t>(erwartet.begin(), erwartet.end()));
    }
}

// A changed debug level reaches the running store through any handle made, a
// copy included.
TEST(PasIdentifizierer, CopyAppliesAChangedDebugLevel)
{
    P::Neustart(0);
    PasIdentifizierer a = P::Mache(P::Identifizierer(1, 1, 0x30));
    // Setting the variable alone does not show that the store has it; the copy made next is what
    // has to pass it on.
    Umgebung::m_nPasLevel = 7;
    PasIdentifizierer kopie(a);
    EXPECT_EQ(PasVerzeichnis::GibStufe(), 7);
    // Back to 0, with another copy to carry it into the store, so level 7 does not remain set
    // there for later tests.
    Umgebung::m_nPasLevel = 0;
    PasIdentifizierer zurueck(kopie);
    EXPECT_EQ(PasVerzeichnis::GibStufe(), 0);
}

TEST(PasIdentifizierer, SetzeLoeschendChangesOnlyThisHandle)
{
    P::Neustart(0);
    PasIdentifizierer a = P::Mache(P::Identifizierer(3, 7, 0x30));
    PasIdentifizierer b(a);
    // The return value is the previous state: false here, true when the mark is taken away again
    // below.
    EXPECT_FALSE(P::SetzeLoeschend(a, true));
    EXPECT_TRUE(P::IstLoeschend(a));
    EXPECT_FALSE(P::IstLoeschend(b));
    // The mark is bit 0x08, so 0x30 becomes 0x38. It lives in this handle's value alone, which is
    // why the copy b does not see it and equality, which ignores flags, still holds.
    EXPECT_EQ(Flaggen(a), 0x38);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(P::SetzeLoeschend(a, false));
    EXPECT_EQ(P::GibWert(a), P::GibWert(b));
}

TEST(PageNotAccessible, IsAStructuredExceptionWithItsOwnMessage)
{
    PageNotAccessible fehler;
    EXPECT_STREQ(fehler.what(), "PageNotAccessible");
    EXPECT_STREQ(fehler.domain(), "exception");
    EXPECT_STREQ(fehler.key(), "default");
    EXPECT_EQ(fehler.parameter_count(), 0);
    PageNotAccessible kopie(fehler);
    EXPECT_STREQ(kopie.what(), "PageNotAccessible");
    // The cast goes through the base class so that it is decided at run time. Null means that a
    // handler for Ausnahme does not catch this exception; callers have to catch it separately.
    structured_exception const* basis = &fehler;
    EXPECT_EQ(dynamic_cast<Ausnahme const*>(basis), nullptr);
}

// ------------------------------------------------------------ registration

TEST_F(PasTabelle, FirstObjectTakesPageOneSlotOneAsResidentAndManaged)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(katalog.leer);
    PasIdentifizierer h(objekt);
    EXPECT_EQ(Seite(h), 1u);
    EXPECT_EQ(Slot(h), 1u);
    EXPECT_EQ(Flaggen(h), 0x30);
    // Object and handle carry the identical 64-bit value, flags included.
    EXPECT_EQ(FachobjektZugriff::GibPasNummer(objekt), P::GibWert(h));
    EXPECT_NE(FachobjektZugriff::GibFlaggen(objekt) & Fachobjekt::kVerwaltet, 0);
    EXPECT_EQ(static_cast<Fachobjekt*>(h), objekt);
    EXPECT_TRUE(h == objekt);
    EXPECT_FALSE(h == static_cast<Fachobjekt const*>(nullptr));
    Fachobjekt* anderes = FachobjektZugriff::Erzeuge(katalog.leer);
    EXPECT_FALSE(h == anderes);
    anderes->Vernichte();

    PasEntry const eintrag = P::GibEintrag(h);
    EXPECT_EQ(eintrag.GibFlaggen(), 0x30);
    // The object has only lived in memory so far, so its entry holds the marker for "never
    // written" instead of a file position.
    EXPECT_EQ(eintrag.GibPosition(), PasEntry::kNieGeschrieben);
    EXPECT_NE(eintrag.GibAdresse(), 0u);
    objekt->Vernichte();
}

TEST_F(PasTabelle, ThreeHundredFortiethObjectOpensASecondPageLinkedInACircle)
{
    std::vector<PasIdentifizierer> handles;
    for (int i = 0; i < 340; ++i)
        handles.push_back(Neu());
    // Slot 0 of a page is its header, which leaves slots 1 to 339 for objects. Index 338 is
    // therefore the last slot of page 1 and index 339 the first of page 2.
    EXPECT_EQ(Seite(handles[338]), 1u);
    EXPECT_EQ(Slot(handles[338]), 339u);
    EXPECT_EQ(Seite(handles[339]), 2u);
    EXPECT_EQ(Slot(handles[339]), 1u);

    PasEntry const kopf1 = P::GibEintrag(1, 0);
    PasEntry const kopf2 = P::GibEintrag(2, 0);
    EXPECT_EQ(kopf1.GibFlaggen(), PasEntry::kKopf);
    EXPECT_EQ(kopf1.GibNaechsten(), 0u); // page 1 is full
    // Slot 1 of page 2 is taken, so its header names slot 2 as the next to hand out; 0 in the
    // header of page 1 means none is left.
    EXPECT_EQ(kopf2.GibNaechsten(), 2u);
    // With two pages in the ring, each is both the successor and the predecessor of the other, and
    // the head stays on page 1.
    EXPECT_EQ(kopf1.GibNaechsteSeite(), 2u);
    EXPECT_EQ(kopf1.GibVorige(), 2u);
    EXPECT_EQ(kopf2.GibNaechsteSeite(), 1u);
    EXPECT_EQ(kopf2.GibVorige(), 1u);
    EXPECT_EQ(P::Verzeichnis().m_nHead, 1u);
    for (PasIdentifizierer const& h : handles)
        static_cast<Fachobjekt*>(h)->Vernichte();
}

TEST_F(PasTabelle, FreedSlotsAreHandedOutAgainMostRecentlyFreedFirst)
{
    PasIdentifizierer a = Neu();
    PasIdentifizierer b = Neu();
    PasIdentifizierer c = Neu();
    PasIdentifizierer d = Neu();
    static_cast<Fachobjekt*>(b)->Vernichte();
    static_cast<Fachobjekt*>(c)->Vernichte();
    EXPECT_EQ(P::GibEintrag(b).GibFlaggen(), PasEntry::kFrei);
    EXPECT_EQ(P::Resident(b), nullptr);
    // The handle still has its non-zero value, but its slot is free, so it resolves to null and
    // equals a null pointer.
    EXPECT_EQ(static_cast<Fachobjekt*>(b), nullptr);
    EXPECT_TRUE(b == static_cast<Fachobjekt const*>(nullptr));

    PasIdentifizierer e = Neu();
    PasIdentifizierer f = Neu();
    PasIdentifizierer g = Neu();
    // Slots 2 and 3 were freed in that order and come back as 3, then 2. Only then is the
    // untouched slot 5 used.
    EXPECT_EQ(Slot(e), Slot(c));
    EXPECT_EQ(Slot(f), Slot(b));
    EXPECT_EQ(Slot(g), 5u);
    // b and c are left out: their page and slot now belong to f and e.
    for (PasIdentifizierer const* h : {&a, &d, &e, &f, &g})
        static_cast<Fachobjekt*>(*h)->Vernichte();
}

TEST_F(PasTabelle, FullFreePageHandsOnToTheEarliestPageWithFreedSlotsBeforeTheTableGrows)
{
    // Page 1 full, page 2 the free page; then two slots of page 1 are freed.
    std::vector<PasIdentifizierer> handles;
    for (int i = 0; i < 340; ++i)
        handles.push_back(Neu());
    static_cast<Fachobjekt*>(handles[10])->Vernichte();
    static_cast<Fachobjekt*>(handles[20])->Vernichte();
    // The free page keeps handing out its slots until it is full.
    for (int i = 0; i < 338; ++i)
        handles.push_back(Neu());
    // Page 2 held one object, and 338 more fill its 339 slots, although page 1 had two free slots
    // all the while.
    EXPECT_EQ(Seite(handles.back()), 2u);
    EXPECT_EQ(Slot(handles.back()), 339u);
    PasIdentifizierer const x = Neu();
    PasIdentifizierer const y = Neu();
    PasIdentifizierer const z = Neu();
    // Index 20 sat in slot 21 and was freed last, so it comes back first, followed by slot 11 of
    // index 10. With both pages full, the third request opens page 3, which becomes the free page.
    EXPECT_EQ(Seite(x), 1u);
    EXPECT_EQ(Slot(x), 21u);
    EXPECT_EQ(Seite(y), 1u);
    EXPECT_EQ(Slot(y), 11u);
    EXPECT_EQ(Seite(z), 3u);
    EXPECT_EQ(Slot(z), 1u);
    EXPECT_EQ(P::Verzeichnis().m_nFree, 3u);
    // Handles 10 and 20 now name the slots of y and x. Destroying through them would end those
    // objects here, and the loop below would then call Vernichte on null.
    for (std::size_t i = 0; i < handles.size(); ++i)
        if (i != 10 && i != 20)
            static_cast<Fachobjekt*>(handles[i])->Vernichte();
    for (PasIdentifizierer const* h : {&x, &y, &z})
        static_cast<Fachobjekt*>(*h)->Vernichte();
}

TEST_F(PasTabelle, RemovingAFreeSlotTwiceDoesNotHandItOutTwice)
{
    PasIdentifizierer a = Neu();
    PasIdentifizierer kopie(a);
    static_cast<Fachobjekt*>(a)->Vernichte();
    P::Entferne(kopie, nullptr, false); // the slot is free already

    PasIdentifizierer x = Neu();
    PasIdentifizierer y = Neu();
    // The mask keeps page and slot, the low 48 bits. Had the slot entered the free chain twice, x
    // and y would both have received it.
    EXPECT_NE(P::GibWert(x) & 0xFFFFFFFFFFFFull, P::GibWert(y) & 0xFFFFFFFFFFFFull);
    EXPECT_NE(static_cast<Fachobjekt*>(x), static_cast<Fachobjekt*>(y));
    static_cast<Fachobjekt*>(x)->Vernichte();
    static_cast<Fachobjekt*>(y)->Vernichte();
}

TEST_F(PasTabelle, NumbersThatNameNoTableSlotResolveToNothing)
{
    PasIdentifizierer echt = Neu();
    uint64_t const faelle[] = {
        P::Identifizierer(0, 1, 0x30),   // the engine's header page
        P::Identifizierer(1, 0, 0x30),   // the page header entry
        P::Identifizierer(1, 340, 0x30), // beyond the last slot
        P::Identifizierer(77, 1, 0x30),  // a page never made
    };
    // Each number must resolve to null, and removing it must leave the table alone; the real
    // object checked afterwards shows that its entry survived.
    for (uint64_t wert : faelle) {
        PasIdentifizierer fremd = P::Mache(wert);
        EXPECT_EQ(static_cast<Fachobjekt*>(fremd), nullptr) << std::hex << wert;
        P::Entferne(fremd, nullptr, false);
    }
    EXPECT_EQ(static_cast<Fachobjekt*>(echt), P::Resident(echt));
    EXPECT_NE(P::Resident(echt), nullptr);
    static_cast<Fachobjekt*>(echt)->Vernichte();
}

TEST_F(PasTabelle, HintWithAnotherIdentifierIsRefused)
{
    PasIdentifizierer a = Neu();
    Fachobjekt* b = FachobjektZugriff::Erzeuge(katalog.leer);
    try {
        // The hint b is a live object with a number of its own, so it cannot stand for a. Both
        // objects outlive the refusal and are destroyed normally below.
        P::Referenziere(a, b, true);
        FAIL() << "no exception";
    } catch (AbbruchFehler const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(),
                  "Fehler in Speichermanagement: Fachobjekt hat falschen Identifizierer");
        EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), 0xA0490001u);
        EXPECT_EQ(e.GibSchwere(), mt_abbruch);
    }
    b->Vernichte();
    static_cast<Fachobjekt*>(a)->Vernichte();
}

TEST_F(PasTabelle, UnmanagedHandleWithoutHintResolvesToNull)
{
    PasIdentifizierer ohne = P::Mache(P::Identifizierer(1, 1, 0x20));
    // Flags 0x20 lack the bit 0x10 that a registered handle's 0x30 has. The answer is null without
    // a page being made, as the unset head shows.
    EXPECT_EQ(P::Referenziere(ohne, nullptr, true), nullptr);
    EXPECT_EQ(P::Verzeichnis().m_nHead, 0xFFFFFFFFu);
}

TEST_F(PasTabelle, EngineMessagesLeaveAsAbbruchFehlerAndFailedAccessAsPageNotAccessible)
{
    PasIdentifizierer a = Neu();
    try {
        emsg_report0(&emsg_module, 1);
        FAIL() << "no exception";
    } catch (AbbruchFehler const& e) {
        std::string const text = e.GibMeldungstext().AlsString();
        // rfind with start 0 can only match at the beginning, so this is a prefix test; the
        // engine's own message text follows it. The code equals that of a refused hint, but the
        // severity is mt_fehler instead of mt_abbruch.
        EXPECT_EQ(text.rfind("Fehler in Speicherverwaltung, Meldung : ", 0), 0u) << text;
        EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), 0xA0490001u);
        EXPECT_EQ(e.GibSchwere(), mt_fehler);
    }
    EXPECT_THROW(PageRef(-1).Access(*P::Verzeichnis().m_pDatei), PageNotAccessible);
    static_cast<Fachobjekt*>(a)->Vernichte();
}

// ------------------------------------------------------------ proxy

TEST_F(PasTabelle, ReferencedObjectStandsInTheTableAsAProxyThatFindsIt)
{
    Fachobjekt* objekt = FachobjektZugriff::Erzeuge(katalog.leer);
    uint64_t const nummer = objekt->GibIdentifizierer();
    objekt->Referenziere();
    // The lookup by number yields the proxy and not the object itself. The proxy is there only
    // while the object is referenced: after Dereferenziere the same lookup gives null, though the
    // object still exists.
    auto* vertreter = dynamic_cast<ObjektVertreter*>(VerdilObjekt::SucheIdentifizierer(nummer));
    ASSERT_NE(vertreter, nullptr);
    EXPECT_EQ(static_cast<Fachobjekt*>(*vertreter), objekt);
    EXPECT_EQ(vertreter->IstGeladen(), objekt);
    // The const reference selects the const conversion and the const arrow operator, which must
    // reach the same object.
    ObjektVertreter const& fest = *vertreter;
    EXPECT_EQ(static_cast<Fachobjekt const*>(fest), objekt);
    EXPECT_EQ(fest->GibIdentifizierer(), nummer);
    objekt->Dereferenziere();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
    objekt->Vernichte();
}

// ------------------------------------------------------------ restart

TEST_F(PasTabelle, ObjectFromAnEndedStoreDoesNotFreeTheSlotOfANewOne)
{
    Fachobjekt* alt = FachobjektZugriff::Erzeuge(katalog.leer);
    uint64_t const altWert = FachobjektZugriff::GibPasNummer(alt);
    P::Neustart(0);
    Fachobjekt* neu = FachobjektZugriff::Erzeuge(katalog.leer);
    PasIdentifizierer h(neu);
    // Without this match the test would prove nothing: the old object's number has to name the
    // very slot that the new object occupies.
    ASSERT_EQ(P::GibWert(h), altWert); // the same page and slot in the new store

    // The old object still carries its number from the ended store. Its destruction must not free
    // the entry by that number alone, or h would lose the new object.
    alt->Vernichte();
    EXPECT_EQ(static_cast<Fachobjekt*>(h), neu);
    EXPECT_EQ(P::GibEintrag(h).GibFlaggen(), 0x30);
    neu->Vernichte();
}

// Domain-object handles a C host keeps while the page store swaps their objects
// out and reads them back (pool of 8 frames, releases poisoned so that a stale
// address fails at once): each still names its own object, deleting through it
// deletes that object, and a call that makes the store hand out other objects
// keeps the object whose value it reads. And a handle of a destroyed object, or
// one the interface never made, is refused like any dead handle.

#include "StdCProbe.h"

#include "Fachobjekt.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "objects/Freigabegift.h"
#include "paging/PasVerweis.h"
#include "support/Kindprozess.h"
#include "support/PasIdentifiziererZugriff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Inside the probe's namespace, whose helpers come before the kernel's names
// that other tests of a unity batch bring in.
namespace StdCProbe {
namespace {

constexpr uint32_t kAbbruchcode = 0xA0490001u;

// A dataset of the host's, made and walked through the C interface, with the
// exception variable of its calls (one per thread).
class Hostbestand {
public:
    explicit Hostbestand(void* version) : m_pVersion(version)
    {
        EXPECT_TRUE(Gelingt(Datenbestand_Erzeuge(&m_pBestand, exc, m_pVersion), exc));
    }
    ~Hostbestand() { EXPECT_TRUE(Gelingt(VerdilObjekt_Vernichte(m_pBestand, exc), exc)); }
    Hostbestand(Hostbestand const&) = delete;
    Hostbestand& operator=(Hostbestand const&) = delete;

    void* Handle() const { return m_pBestand; }
    void* Neu(char const* art)
    {
        void* objekt = nullptr;
        EXPECT_TRUE(Gelingt(Datenbestand_FuegeHinzu(m_pBestand, &objekt, exc, Art(m_pVersion, art)), exc));
        return objekt;
    }
    uint64_t Nummer(void* objekt)
    {
        uint64_t nummer = 0;
        int32_t const rc = VerdilObjekt_GibIdentifizierer(objekt, &nummer, exc);
        exc.Frei();
        return rc == 0 ? nummer : 0;
    }
    // The mark of the object, its "Lang"; 0 for none, and when the call fails.
    uint64_t Marke(void* objekt)
    {
        void* wert = nullptr;
        uint64_t marke = 0;
        if (Fachobjekt_Gib(objekt, &wert, exc, TextArg("Lang")) == 0 && AnyType_Gib_UINT64(wert, &marke, exc) != 0)
            marke = 0;
        exc.Frei();
        return marke;
    }
    void Markiere(void* objekt, uint64_t marke)
    {
        void* wert = nullptr;
        ASSERT_TRUE(Gelingt(AnyType_Erzeuge_UINT64(&wert, exc, marke), exc));
        EXPECT_TRUE(Gelingt(Fachobjekt_Setze(objekt, exc, TextArg("Lang"), wert), exc));
        EXPECT_TRUE(Gelingt(VerdilObjekt_Vernichte(wert, exc), exc));
    }
    // The marks of the dataset's objects, read through the handles a walk of its
    // enumerator hands out; every object comes into memory once.
    std::multiset<uint64_t> Durchlauf()
    {
        std::multiset<uint64_t> marken;
        void* e = nullptr;
        EXPECT_TRUE(Gelingt(Datenbestand_GibEnumerator_0(m_pBestand, &e, exc), exc));
        uint8_t ende = 0;
        while (Gelingt(DatenbestandEnumerator_IstBeendet(e, &ende, exc), exc) && ende == 0) {
            void* objekt = nullptr;
            EXPECT_TRUE(Gelingt(DatenbestandEnumerator_GibObjekt_Fachobjekt(e, &objekt, exc), exc));
            marken.insert(Marke(objekt));
            EXPECT_TRUE(Gelingt(DatenbestandEnumerator_Weiter(e, exc), exc));
        }
        EXPECT_TRUE(Gelingt(VerdilObjekt_Vernichte(e, exc), exc));
        return marken;
    }
    uint32_t Anzahl()
    {
        uint32_t anzahl = 0;
        EXPECT_TRUE(Gelingt(Datenbestand_GibAnzahl(m_pBestand, &anzahl, exc), exc));
        return anzahl;
    }

    Exc exc;

private:
    void* m_pVersion;
    void* m_pBestand = nullptr;
};

// The host keeps the handle of every object it made, walks the dataset (which
// swaps most of them out and reads them back elsewhere) and then reads and
// deletes through the handles it kept.
void PruefeGehalteneHandles(Hostbestand& b, uint32_t objekte)
{
    std::vector<void*> handles;
    std::vector<uint64_t> nummern;
    for (uint32_t i = 0; i < objekte; ++i) {
        void* objekt = b.Neu("Wertetest");
        b.Markiere(objekt, i + 1);
        handles.push_back(objekt);
        nummern.push_back(b.Nummer(objekt));
    }
    EXPECT_EQ(b.Durchlauf().size(), objekte);

    uint32_t falsch = 0;
    for (uint32_t i = 0; i < objekte; ++i)
        if (b.Nummer(handles[i]) != nummern[i] || b.Marke(handles[i]) != i + 1)
            ++falsch;
    EXPECT_EQ(falsch, 0u) << "handles that no longer name their object";

    // Deleting through every second handle deletes exactly those objects.
    uint32_t verweigert = 0;
    for (uint32_t i = 0; i < objekte; i += 2) {
        if (VerdilObjekt_Vernichte(handles[i], b.exc) != 0)
            ++verweigert;
        b.exc.Frei();
    }
    EXPECT_EQ(verweigert, 0u);
    EXPECT_EQ(b.Anzahl(), objekte / 2);
    std::multiset<uint64_t> erwartet;
    for (uint32_t i = 1; i < objekte; i += 2)
        erwartet.insert(i + 1);
    EXPECT_EQ(b.Durchlauf(), erwartet);
    // A deleted object's handle is dead, even once its slot holds another object.
    b.Neu("Wertetest");
    EXPECT_EQ(Scheitert(Fachobjekt_GibInternId(handles[0], &falsch, b.exc), b.exc).code, kAbbruchcode);
}

class StdCAuslagerung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Verdil::Umgebung::Objekt();
        m_nPoolVorher = Verdil::Umgebung::m_nPagePoolSize;
        m_nStufeVorher = Verdil::Umgebung::m_nPasLevel;
        Verdil::PasIdentifiziererZugriff::Neustart(8, Verdil::kStufeFreigabegift);
        ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&m_pVersion, exc, 2, 19), exc));
        m_pHaupt = std::make_unique<Hostbestand>(m_pVersion);
    }
    void TearDown() override
    {
        m_pHaupt.reset();
        EXPECT_TRUE(Gelingt(VerdilObjekt_Vernichte(m_pVersion, exc), exc));
        Verdil::PasIdentifiziererZugriff::Neustart(m_nPoolVorher, m_nStufeVorher);
    }

    void* Neu(char const* art) { return m_pHaupt->Neu(art); }
    uint64_t Nummer(void* objekt) { return m_pHaupt->Nummer(objekt); }
    std::multiset<uint64_t> Durchlauf() { return m_pHaupt->Durchlauf(); }

    Exc exc;
    void* m_pVersion = nullptr;
    std::unique_ptr<Hostbestand> m_pHaupt;
    unsigned m_nPoolVorher = 0;
    int m_nStufeVorher = 0;
};

TEST_F(StdCAuslagerung, HandlesKeptAcrossAWalkNameTheirObjectsAndDeleteThem)
{
    uint64_t const vorher = Verdil::GibPasAuslagerungen();
    PruefeGehalteneHandles(*m_pHaupt, 4000);
    EXPECT_GT(Verdil::GibPasAuslagerungen() - vorher, 2000u) << "the walks swapped objects out";
}

// The same on four threads at once, each with its own dataset, which push each
// other's pages out of the one pool.
TEST_F(StdCAuslagerung, HandlesKeptOnSeveralThreadsNameTheirObjects)
{
    ASSERT_TRUE(Gelingt(Umgebung_SetzeNebenlaeufigkeit(exc, 1), exc));
    uint64_t const vorher = Verdil::GibPasAuslagerungen();
    std::vector<std::thread> faeden;
    for (int f = 0; f < 4; ++f)
        faeden.emplace_back([this] {
            Hostbestand eigener(m_pVersion);
            PruefeGehalteneHandles(eigener, 1200);
        });
    for (std::thread& t : faeden)
        t.join();
    EXPECT_GT(Verdil::GibPasAuslagerungen() - vorher, 2000u) << "the walks swapped objects out";
    EXPECT_TRUE(Gelingt(Umgebung_SetzeNebenlaeufigkeit(exc, 0), exc));
}

// The same object gives the same handle, whichever call hands it out and
// whatever the store did with it in between, so that a host may compare them.
TEST_F(StdCAuslagerung, AnObjectKeepsOneHandleAcrossSwapsAndCalls)
{
    // Away from the first page, which the store never lets go.
    for (int i = 0; i < 400; ++i)
        Neu("Wertetest_Ziel");
    void* erstes = Neu("Wertetest");
    for (int i = 0; i < 3000; ++i)
        Neu("Wertetest_Ziel");
    ASSERT_TRUE(Gelingt(VerdilObjekt_Referenziere(erstes, exc), exc));
    Durchlauf();
    void* gefunden = nullptr;
    ASSERT_TRUE(Gelingt(VerdilObjekt_SucheIdentifizierer(&gefunden, exc, Nummer(erstes)), exc));
    EXPECT_EQ(gefunden, erstes);
    void* e = nullptr;
    ASSERT_TRUE(Gelingt(Datenbestand_GibEnumerator_0(m_pHaupt->Handle(), &e, exc), exc));
    void* vomEnumerator = nullptr;
    ASSERT_TRUE(Gelingt(DatenbestandEnumerator_GibObjekt_Fachobjekt(e, &vomEnumerator, exc), exc));
    EXPECT_TRUE(Gelingt(VerdilObjekt_Vernichte(e, exc), exc));
    EXPECT_EQ(vomEnumerator, erstes);
    EXPECT_TRUE(Gelingt(VerdilObjekt_Dereferenziere(erstes, exc), exc));
}

// Turning a relation into text, or packing it, reads every object it refers to
// back into memory; the object whose value is being read stays meanwhile. Its
// targets lie on pages of their own, and it holds too few of them for the store
// to keep it for its references.
TEST_F(StdCAuslagerung, ARelationBecomesTextWhileItsTargetsAreReadBack)
{
    constexpr int kZiele = 8;
    void* menge = nullptr;
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_1(&menge, exc, 0), exc));
    for (int i = 0; i < kZiele; ++i) {
        for (int k = 0; k < 400; ++k)
            Neu("Wertetest_Ziel");
        ASSERT_TRUE(Gelingt(AnyType_FuegeHinzu_Fachobjekt(menge, exc, Neu("Wertetest_Ziel")), exc));
    }
    for (int k = 0; k < 400; ++k)
        Neu("Wertetest_Ziel");
    void* eigner = Neu("Wertetest");
    ASSERT_TRUE(Gelingt(Fachobjekt_Setze(eigner, exc, TextArg("r"), menge), exc));
    EXPECT_TRUE(Gelingt(VerdilObjekt_Vernichte(menge, exc), exc));
    // Found again by its number after the walk, so that no handle kept across
    // it takes part here.
    ASSERT_TRUE(Gelingt(VerdilObjekt_Referenziere(eigner, exc), exc));
    uint64_t const nummer = Nummer(eigner);
    Durchlauf();
    ASSERT_TRUE(Gelingt(VerdilObjekt_SucheIdentifizierer(&eigner, exc, nummer), exc));

    // With the process's memory bounded: reading a freed set may grow without end.
    std::string const bericht = [&] {
        Verdil::Testhilfe::Speichergrenze grenze(128);
        void* wert = nullptr;
        if (!Gelingt(Fachobjekt_Gib(eigner, &wert, exc, TextArg("r")), exc))
            return std::string("Fachobjekt_Gib");
        uint64_t const vorher = Verdil::GibPasAuslagerungen();
        // Packing the set hands out its objects; the value stays the object's.
        Collection* block = nullptr;
        if (!Gelingt(AnyType_Gib_FachobjektMenge(wert, &block, exc), exc))
            return std::string("AnyType_Gib_FachobjektMenge");
        VernichteCollection(block);
        CText* text = nullptr;
        if (!Gelingt(AnyType_GibText(wert, &text, exc), exc))
            return std::string("AnyType_GibText");
        std::string const s = Zeichen(text);
        uint32_t anzahl = 0;
        if (!Gelingt(AnyType_GibAnzahl(wert, &anzahl, exc), exc))
            return std::string("AnyType_GibAnzahl");
        return std::string(Verdil::GibPasAuslagerungen() > vorher ? "ausgelagert " : "") + s.substr(0, 16) + " " +
            std::to_string(std::count(s.begin(), s.end(), ',')) + " " + std::to_string(anzahl);
    }();
    // The targets swapped objects out as they came back; the value read is still
    // the object's.
    EXPECT_EQ(bericht, "ausgelagert FachobjektMenge[ 7 8");
    EXPECT_TRUE(Gelingt(VerdilObjekt_Dereferenziere(eigner, exc), exc));
}

// A handle of a destroyed object and one made up in the handles' form fail as
// every dead handle does, for domain objects and for every other class.
TEST_F(StdCAuslagerung, DeadAndMadeUpObjectHandlesAreRefused)
{
    void* objekt = Neu("Wertetest");
    ASSERT_TRUE(Gelingt(VerdilObjekt_Vernichte(objekt, exc), exc));
    uint64_t const erfunden = (uint64_t{0x7777} << 32) | (uint64_t{5} << 10) | (uint64_t{3} << 1) | 1u;
    for (void* tot : {objekt, reinterpret_cast<void*>(erfunden), reinterpret_cast<void*>(uintptr_t{0xFFFFFFFFFFFFFFFFull})}) {
        uint32_t id = 7;
        EXPECT_EQ(Scheitert(Fachobjekt_GibInternId(tot, &id, exc), exc).code, kAbbruchcode);
        EXPECT_EQ(id, 7u);
        CText* name = nullptr;
        EXPECT_EQ(Scheitert(VerdilObjekt_GibKlassenname(tot, &name, exc), exc).code, kAbbruchcode);
        EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(tot, exc), exc).code, kAbbruchcode);
        uint32_t anzahl = 0;
        EXPECT_EQ(Scheitert(Datenbestand_GibAnzahl(tot, &anzahl, exc), exc).code, kAbbruchcode);
    }
    // A live object's handle where another class is wanted.
    void* lebend = Neu("Wertetest");
    uint32_t anzahl = 0;
    EXPECT_EQ(Scheitert(Datenbestand_GibAnzahl(lebend, &anzahl, exc), exc).code, kAbbruchcode);
    int32_t code = 0;
    EXPECT_EQ(Scheitert(Ausnahme_GibCode(lebend, &code, exc), exc).code, kAbbruchcode);
}

} // namespace
} // namespace StdCProbe

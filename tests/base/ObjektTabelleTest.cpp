// Growth of the identifier table, and that a failed growth loses no entry.

#include "support/ObjektbasisProbe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

using namespace Verdil;
using VerdilTest::ProbeObjekt;

// Array allocations of one size can be made to fail once, to show what a failure
// in the middle of a rebuild does. Only the identifier table allocates arrays of
// pointers through new[] here; everything else passes through unchanged.
namespace {
thread_local std::size_t t_nFehlgroesse = 0;
}

void* operator new[](std::size_t groesse)
{
    if (groesse != 0 && groesse == t_nFehlgroesse) {
        t_nFehlgroesse = 0;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(groesse != 0 ? groesse : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t groesse, std::nothrow_t const&) noexcept
{
    return std::malloc(groesse != 0 ? groesse : 1);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::nothrow_t const&) noexcept
{
    std::free(p);
}

namespace {

class ObjektTabelle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sizes below count from the first table; other entries would shift them.
        if (ProbeObjekt::GibEintragsanzahl() != 0)
            GTEST_SKIP() << "Objekttabelle nicht leer";
        VerdilObjekt::LeereObjekttabelle();
        ASSERT_EQ(ProbeObjekt::GibTabellengroesse(), 7u);
    }
    void TearDown() override
    {
        for (ProbeObjekt* o : m_vObjekte) {
            o->Dereferenziere();
            o->Vernichte();
        }
    }
    void Referenziere(std::size_t anzahl)
    {
        while (m_vObjekte.size() < anzahl) {
            m_vObjekte.push_back(ProbeObjekt::Erzeuge());
            m_vObjekte.back()->Referenziere();
        }
    }
    void ErwarteAlleGefunden()
    {
        for (ProbeObjekt* o : m_vObjekte)
            ASSERT_EQ(VerdilObjekt::SucheIdentifizierer(o->GibIdentifizierer()), o);
    }
    std::vector<ProbeObjekt*> m_vObjekte;
};

} // namespace

TEST(GroesstePrimzahl, IsTheLargestPrimeNotAbove)
{
    struct Fall {
        unsigned int n, primzahl;
    } const faelle[] = {{0, 0},
                        {1, 1},
                        {2, 2},
                        {3, 3},
                        {4, 3},
                        {10, 7},
                        {56, 53},
                        {97, 97},
                        {100, 97},
                        {3368, 3361},
                        {26888, 26881},
                        {53762, 53759},
                        {4294967295u, 4294967291u}};
    for (Fall const& f : faelle)
        EXPECT_EQ(GroesstePrimzahl(f.n), f.primzahl) << f.n;
}

TEST_F(ObjektTabelle, GrowsByEightTwiceAndToPrimeSizes)
{
    struct Schritt {
        std::size_t eintraege;
        uint64_t groesse;
    } const schritte[] = {
        {57, 7},
        {58, 53},
        {425, 53},
        {426, 421},
        {3370, 3361},
        {26890, 26881},
        // From 10000 buckets on the table doubles.
        {215050, 53759},
    };
    for (Schritt const& s : schritte) {
        Referenziere(s.eintraege);
        EXPECT_EQ(ProbeObjekt::GibTabellengroesse(), s.groesse) << s.eintraege << " Einträge";
        EXPECT_EQ(ProbeObjekt::GibEintragsanzahl(), s.eintraege);
    }
    ErwarteAlleGefunden();
}

TEST_F(ObjektTabelle, EntryOfAPresentNumberIsRefused)
{
    Referenziere(1);
    EXPECT_FALSE(ProbeObjekt::TrageEin(m_vObjekte[0]));
    EXPECT_FALSE(ProbeObjekt::TrageEin(nullptr));
    EXPECT_EQ(ProbeObjekt::GibEintragsanzahl(), 1u);
}

TEST_F(ObjektTabelle, FailedRebuildKeepsEveryEntry)
{
    Referenziere(57);
    ProbeObjekt* neu = ProbeObjekt::Erzeuge();
    t_nFehlgroesse = 53 * sizeof(VerdilObjekt*);
    EXPECT_THROW(neu->Referenziere(), std::bad_alloc);
    t_nFehlgroesse = 0;
    EXPECT_EQ(ProbeObjekt::GibTabellengroesse(), 7u);
    EXPECT_EQ(ProbeObjekt::GibEintragsanzahl(), 57u);
    EXPECT_EQ(neu->GibZustand() & VerdilObjekt::kReferenziert, 0u);
    ErwarteAlleGefunden();

    neu->Referenziere(); // the next attempt rebuilds
    m_vObjekte.push_back(neu);
    EXPECT_EQ(ProbeObjekt::GibTabellengroesse(), 53u);
    ErwarteAlleGefunden();
}

TEST_F(ObjektTabelle, EmptyingStartsAgainFromTheFirstSize)
{
    Referenziere(60);
    ASSERT_EQ(ProbeObjekt::GibTabellengroesse(), 53u);
    for (ProbeObjekt* o : m_vObjekte) {
        o->Dereferenziere();
        o->Vernichte();
    }
    m_vObjekte.clear();
    EXPECT_EQ(ProbeObjekt::GibEintragsanzahl(), 0u);
    VerdilObjekt::LeereObjekttabelle();
    EXPECT_EQ(ProbeObjekt::GibTabellengroesse(), 7u);
    Referenziere(3);
    ErwarteAlleGefunden();
}

TEST_F(ObjektTabelle, EntferneEintragTakesOutOnlyTheObjectsOwnEntry)
{
    Referenziere(2);
    ProbeObjekt* a = m_vObjekte[0];
    {
        ProbeObjekt kopie(*a); // same number, but not the entry
        EXPECT_FALSE(ProbeObjekt::EntferneEintrag(&kopie));
    }
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(a->GibIdentifizierer()), a);
    EXPECT_TRUE(ProbeObjekt::EntferneEintrag(a));
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(a->GibIdentifizierer()), nullptr);
    EXPECT_FALSE(ProbeObjekt::EntferneEintrag(a));
    EXPECT_FALSE(ProbeObjekt::EntferneEintrag(nullptr));
    EXPECT_EQ(ProbeObjekt::GibEintragsanzahl(), 1u);
}

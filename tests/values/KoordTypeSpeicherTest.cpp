/*
 * Exercises the pool that lends out Koordinate::KoordType records: its growth in blocks, the reuse
 * of returned records and its destruction while records are still lent. The tests call the static
 * KoordTypeSpeicher directly, then through an AnyType whose Koordinate value occupies one record.
 * The pool is shared state, so the expected counts hold only because the fixture empties it around
 * each test and each test hands back what it took.
 */
#include "Koordinate.h"

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Verdil;

namespace {

// Every test starts from no pool and leaves none behind.
class KoordTypeSpeicherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Blocks with a lent record survive this call, so a record leaked earlier shows up in the
        // next assertion, and the test body is then not run.
        KoordTypeSpeicher::Vernichte();
        ASSERT_EQ(KoordTypeSpeicher::GibAnzahlBelegt(), 0u) << "a test left records lent out";
        ASSERT_EQ(KoordTypeSpeicher::GibAnzahlBloecke(), 0u);
    }
    void TearDown() override { KoordTypeSpeicher::Vernichte(); }
};

} // namespace

TEST_F(KoordTypeSpeicherTest, BlocksOf9999RecordsAreAddedOnDemand)
{
    std::vector<Koordinate::KoordType*> zellen;
    for (int i = 0; i < 9999; ++i)
        zellen.push_back(KoordTypeSpeicher::Belege());
    // Exactly 9999 records fit the first block and none is added in advance; the 10000th opens the
    // second.
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBloecke(), 1u);
    zellen.push_back(KoordTypeSpeicher::Belege());
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBloecke(), 2u);
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBelegt(), 10000u);
    for (auto* z : zellen)
        KoordTypeSpeicher::GibFrei(z);
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBelegt(), 0u);
}

TEST_F(KoordTypeSpeicherTest, AReturnedRecordIsTheNextOneAndComesBackReset)
{
    Koordinate::KoordType* a = KoordTypeSpeicher::Belege();
    a->m_dX = 7;
    a->m_nKoordRefSys = 31467;
    KoordTypeSpeicher::GibFrei(a);
    Koordinate::KoordType* b = KoordTypeSpeicher::Belege();
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->m_dX, 0.0);
    EXPECT_EQ(b->m_fZ, Koordinate::kOhneHoehe);
    EXPECT_EQ(b->m_nKoordRefSys, 0);
    KoordTypeSpeicher::GibFrei(b);
    KoordTypeSpeicher::GibFrei(nullptr);
}

TEST_F(KoordTypeSpeicherTest, DestroyingThePoolKeepsRecordsInUse)
{
    Koordinate::KoordType* lebend = KoordTypeSpeicher::Belege();
    Koordinate::KoordType* frei = KoordTypeSpeicher::Belege();
    // Both records come from one block, so a single lent record must be enough to keep it.
    KoordTypeSpeicher::GibFrei(frei);
    lebend->m_dX = 42;
    KoordTypeSpeicher::Vernichte();
    // The block that lends a record stays; the record keeps its content.
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBloecke(), 1u);
    EXPECT_EQ(lebend->m_dX, 42.0);
    // A new pool is built beside it.
    Koordinate::KoordType* neu = KoordTypeSpeicher::Belege();
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBloecke(), 2u);
    // This was the last record lent by the old block, so returning it drops the block at once,
    // from 2 to 1, without another Vernichte.
    KoordTypeSpeicher::GibFrei(lebend);
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBloecke(), 1u);
    KoordTypeSpeicher::GibFrei(neu);
}

TEST_F(KoordTypeSpeicherTest, AValueOutlivesThePool)
{
    AnyType* wert = AnyType::Erzeuge<Koordinate>(Koordinate::Gib(3, 4, 5, krs_DHDN_3GK3, krs_DHHN92_NH));
    KoordTypeSpeicher::Vernichte();
    Koordinate k = wert->Gib<Koordinate>();
    EXPECT_EQ(k.X(), 3.0);
    EXPECT_EQ(k.GibHoehensystem(), krs_DHHN92_NH);
    wert->Vernichte();
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBloecke(), 0u);
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBelegt(), 0u);
}

TEST_F(KoordTypeSpeicherTest, ASingleCoordinateValueKeepsItsRecordWhenSetAgain)
{
    AnyType* wert = AnyType::Erzeuge<Koordinate>(Koordinate::Gib(1, 2, 3, krs_DHDN_3GK3, krs_undefiniert));
    Koordinate::KoordType* zelle = AnyTypeZugriff::Koordinatenzelle(*wert);
    wert->Setze<Koordinate>(Koordinate::Gib(5, 6, 7, krs_DHDN_3GK4, krs_undefiniert));
    // The same address shows that the record was overwritten in place, not exchanged for another.
    EXPECT_EQ(AnyTypeZugriff::Koordinatenzelle(*wert), zelle);
    EXPECT_EQ(wert->Gib<Koordinate>().GibKoordRefSys(), krs_DHDN_3GK4);
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBelegt(), 1u);
    wert->Setze<int>(1);
    EXPECT_EQ(KoordTypeSpeicher::GibAnzahlBelegt(), 0u);
    wert->Vernichte();
}

// The XML reader's worker tasks on a real pool: a creation request reports its
// failures and finishes as a success, a filling request hands its failure to
// the loading thread.

#include "Ausnahmen.h"
#include "Objekthalter.h"
#include "TaskControl.h"
#include "reader/Adapterfixture.h"
#include "reader/XMLCreateRequest.h"
#include "reader/XMLInitRequest.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

using namespace Verdil;

namespace {

// Requests run on the pool's workers, and the test thread reads their results only after Beende
// has waited for them. The requests get the adapter, the statistics and the locks as plain
// pointers, so these must outlive the pool's work.
class XMLRequestTest : public VerdilTest::Adapterfixture {
protected:
    void SetUp() override
    {
        Adapterfixture::SetUp();
        OeffneDokument(2, 19);
        pool.reset(TaskControl::Erzeuge(100, 2, 2, 0, true));
    }
    void TearDown() override
    {
        // The pool goes before the base takes down the adapter that its requests point to.
        pool.reset();
        Adapterfixture::TearDown();
    }
    // Submits a creation request and waits for it.
    void Erzeuge(char const* art, char const* id, bool alsObjektId = true)
    {
        // The test does not free a request after handing it to the pool; the ones in the last
        // test, which are never submitted, it destroys itself.
        pool->Verarbeite(new XMLCreateRequest(nullptr, m_Adapter.get(), Text(art), Text(id), alsObjektId, nullptr,
                                              &statistik, nullptr, &scanSperre));
        // Waits for the submitted work but leaves the pool usable: one test calls Erzeuge twice.
        pool->Beende(false);
    }

    Sync::CriticalRegion scanSperre;
    XMLAdapter::Statistik statistik;
    // Declared after the lock and the statistics, so it is destroyed before them even if TearDown
    // has not reset it.
    std::unique_ptr<TaskControl, Vernichter> pool;
};

TEST_F(XMLRequestTest, Create_MakesAndRegistersTheObject)
{
    Erzeuge("Wertetest", "w1");
    Fachobjekt* f = m_Adapter->ObjektNachLokalerIdSuchen(Text("w1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GibObjektartname().AlsString(), "Wertetest");
    EXPECT_EQ(f->GibObjektId().AlsString(), "w1");
    // The second value of the entry counts the objects made of this type.
    EXPECT_EQ(statistik[Text("Wertetest")].second, 1);
    EXPECT_NO_THROW(pool->PruefeStatus());
    f->Vernichte();
}

TEST_F(XMLRequestTest, Create_WithoutLocalIdAsObjectIdKeepsTheObjectsOwnIdentifier)
{
    // With false, w1 is only registered with the adapter and does not become the object's own
    // identifier.
    Erzeuge("Wertetest", "w1", false);
    Fachobjekt* f = m_Adapter->ObjektNachLokalerIdSuchen(Text("w1"));
    ASSERT_NE(f, nullptr);
    // The identifier generated at its making: type and number.
    EXPECT_EQ(f->GibObjektId().AlsString().rfind("Wertetest:", 0), 0u) << f->GibObjektId().AlsString();
    f->Vernichte();
}

TEST_F(XMLRequestTest, Create_ReportsAFailedCreationAndFinishesAsSuccess)
{
    Erzeuge("Gibtsnicht", "g1");
    EXPECT_EQ(m_Adapter->ObjektNachLokalerIdSuchen(Text("g1")), nullptr);
    bool gefunden = false;
    // The message begins with a thread number that differs from run to run, so its start and the
    // part naming the type are compared instead of the whole text.
    for (auto const& m : hoerer->meldungen)
        gefunden = gefunden || (m.text.rfind("Thread 0x", 0) == 0 &&
                                m.text.find(", Objektart Gibtsnicht: ") != std::string::npos && m.typ == mt_fehler);
    EXPECT_TRUE(gefunden);
    // The failure is visible only as a message; the pool's status stays clean, unlike after a
    // failed filling request.
    EXPECT_NO_THROW(pool->PruefeStatus());
}

TEST_F(XMLRequestTest, Create_ADuplicateIdWithinARunIsReportedAndTheFirstObjectKeepsIt)
{
    // One request makes several objects in the order of this list, so Wertetest registers w1 first
    // and Wertetest_Ziel meets it as a duplicate.
    std::vector<XMLCreateRequest::Treffer> lauf{{Text("Wertetest"), Text("w1"), nullptr},
                                                {Text("Wertetest_Ziel"), Text("w1"), nullptr}};
    pool->Verarbeite(new XMLCreateRequest(nullptr, m_Adapter.get(), std::move(lauf), true, &statistik, nullptr,
                                          &scanSperre));
    pool->Beende(false);
    Fachobjekt* f = m_Adapter->ObjektNachLokalerIdSuchen(Text("w1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GibObjektartname().AlsString(), "Wertetest");
    // The second object counts as made although it lost its identifier: the statistics follow the
    // making, not the registration.
    EXPECT_EQ(statistik[Text("Wertetest_Ziel")].second, 1);
    EXPECT_GE(Meldungen("w1"), 1);
    EXPECT_NO_THROW(pool->PruefeStatus());
    f->Vernichte();
}

TEST_F(XMLRequestTest, Create_AnIdRegisteredBeforeTheRunIsLeftOutSilently)
{
    // As the scan itself does for identifiers an earlier pass registered.
    Erzeuge("Wertetest", "w1");
    // The first call has waited for its request, so w1 is already registered when this one starts.
    Erzeuge("Wertetest_Ziel", "w1");
    Fachobjekt* f = m_Adapter->ObjektNachLokalerIdSuchen(Text("w1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GibObjektartname().AlsString(), "Wertetest");
    // Nothing was made for the second request, so its type has no entry at all, in contrast to the
    // duplicate within one run, which is counted and reported.
    EXPECT_EQ(statistik.count(Text("Wertetest_Ziel")), 0u);
    EXPECT_EQ(Meldungen("w1"), 0);
    f->Vernichte();
}

TEST_F(XMLRequestTest, Init_FillsTheObjectFromItsElement)
{
    Fachobjekt* f = Neu("Wertetest_Ziel", "z1");
    XercesXML::DOMNode const e = Element("<Wertetest_Ziel><t>Ziel</t></Wertetest_Ziel>");
    pool->Verarbeite(
        new XMLInitRequest(nullptr, m_Adapter.get(), f, e, m_Bestand.get(), &statistik, nullptr, nullptr));
    pool->Beende(false);
    EXPECT_NO_THROW(pool->PruefeStatus());
    // Read after Beende, when the worker has finished filling the object.
    EXPECT_EQ(f->Gib(Text("t"))->Gib<Text>().AlsString(), "Ziel");
}

TEST_F(XMLRequestTest, Init_HandsItsFailureToTheLoadingThread)
{
    Fachobjekt* f = Neu("Wertetest_Ziel", "z1");
    XercesXML::DOMNode const e = Element("<Wertetest_Ziel><gibtsnicht>1</gibtsnicht></Wertetest_Ziel>");
    // Local to the test, which is enough because Beende waits for the request before the lock goes
    // out of scope.
    Sync::CriticalRegion fuellSperre;
    pool->Verarbeite(
        new XMLInitRequest(nullptr, m_Adapter.get(), f, e, m_Bestand.get(), &statistik, nullptr, &fuellSperre));
    pool->Beende(false);
    // The worker's exception does not surface in Beende; PruefeStatus throws it on the calling
    // thread, and a second call finds nothing left to throw.
    VerdilTest::Gefangen const g = VerdilTest::Fange<InitializationError>([&] { pool->PruefeStatus(); });
    EXPECT_TRUE(g.gefangen);
    // The failure is handed over once.
    EXPECT_NO_THROW(pool->PruefeStatus());
}

TEST_F(XMLRequestTest, BothWaitTenThousandCycles)
{
    XMLCreateRequest* c = new XMLCreateRequest(nullptr, m_Adapter.get(), Text("Wertetest"), Text("x"), true,
                                               nullptr, &statistik, nullptr, &scanSperre);
    // Built without an object, element or dataset, which suffices here because the request is
    // never run.
    XMLInitRequest* i = new XMLInitRequest(nullptr, m_Adapter.get(), nullptr, XercesXML::DOMNode(), nullptr,
                                           &statistik, nullptr, nullptr);
    EXPECT_EQ(c->cycles(), 10000);
    EXPECT_EQ(i->cycles(), 10000);
    c->check();
    EXPECT_FALSE(c->IstAbgebrochen());
    c->destroy();
    i->destroy();
}

} // namespace

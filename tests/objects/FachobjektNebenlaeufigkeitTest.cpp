// Domain objects on several threads with threading switched on: writes that
// link the same objects in opposite order, objects made and destroyed
// meanwhile, and the shared empty value read by every thread. Run under
// ThreadSanitizer too (VERDIL_SANITIZE=thread).

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Katalogobjekte.h"
#include "support/KatalogPruefer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <latch>
#include <thread>
#include <vector>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

class FachobjektNebenlaeufigkeitTest : public VerdilTest::Katalogobjekte {
protected:
    void SetUp() override
    {
        m_bVorher = Umgebung::GibNebenlaeufigkeit();
        Umgebung::SetzeNebenlaeufigkeit(true);
        Katalogobjekte::SetUp();
    }
    void TearDown() override
    {
        Katalogobjekte::TearDown();
        Umgebung::SetzeNebenlaeufigkeit(m_bVorher);
    }
    static std::vector<Fachobjekt*> Partner(Fachobjekt const* f, char const* name)
    {
        AnyType const* wert = f->Gib(Text(name));
        std::vector<Fachobjekt*> objekte;
        if (!wert->IstUnbelegt())
            for (Fachobjekt* o : wert->Gib<Menge<Fachobjekt*>>())
                objekte.push_back(o);
        return objekte;
    }
    // A thread that hangs would hang the whole program: give up loudly instead.
    static void WarteOderBrichAb(std::vector<std::future<void>>& arbeiten)
    {
        for (std::future<void>& arbeit : arbeiten) {
            if (arbeit.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
                ADD_FAILURE() << "Faeden blockieren sich gegenseitig";
                std::_Exit(1);
            }
            arbeit.get();
        }
    }

    bool m_bVorher = false;
};

} // namespace

TEST_F(FachobjektNebenlaeufigkeitTest, ThreadsLinkingTheSameObjectsInOppositeOrderFinishAndAgree)
{
    constexpr int kAnzahl = 24;
    constexpr int kRunden = 20;
    std::vector<Fachobjekt*> quellen;
    std::vector<Fachobjekt*> ziele;
    for (int i = 0; i < kAnzahl; ++i) {
        quellen.push_back(Neu("Wertetest"));
        ziele.push_back(Neu("Wertetest_Ziel"));
    }

    std::latch start(3);
    std::vector<std::future<void>> arbeiten;
    // Forwards: each source takes targets, and each target the source through
    // its inverse relation.
    arbeiten.push_back(std::async(std::launch::async, [&] {
        start.arrive_and_wait();
        for (int runde = 0; runde < kRunden; ++runde)
            for (int i = 0; i < kAnzahl; ++i) {
                WertPtr ziel(AnyType::Erzeuge<Fachobjekt*>(ziele[(i + runde) % kAnzahl]));
                quellen[i]->FuegeHinzu(Text("r"), ziel.get());
            }
    }));
    // Backwards: the same pairs from the other side, in the opposite order.
    arbeiten.push_back(std::async(std::launch::async, [&] {
        start.arrive_and_wait();
        for (int runde = kRunden - 1; runde >= 0; --runde)
            for (int i = kAnzahl - 1; i >= 0; --i) {
                WertPtr quelle(AnyType::Erzeuge<Fachobjekt*>(quellen[i]));
                ziele[(i + runde) % kAnzahl]->FuegeHinzu(Text("s"), quelle.get());
            }
    }));
    // Meanwhile objects are made, linked and destroyed, which takes the class
    // lock and the page store's region and cleans the partners.
    arbeiten.push_back(std::async(std::launch::async, [&] {
        start.arrive_and_wait();
        Objektart const* art = Objektart::Gib(Text("Wertetest_Ziel"), m_Version.get());
        for (int runde = 0; runde < 4 * kRunden; ++runde) {
            Fachobjekt* kurz = FachobjektZugriff::Erzeuge(art);
            WertPtr quelle(AnyType::Erzeuge<Fachobjekt*>(quellen[runde % kAnzahl]));
            kurz->Setze(Text("s"), quelle.get());
            kurz->Vernichte();
        }
    }));
    WarteOderBrichAb(arbeiten);

    // Every link is there from both sides, and nothing else.
    for (int i = 0; i < kAnzahl; ++i) {
        std::vector<Fachobjekt*> erwartet;
        for (int runde = 0; runde < kRunden; ++runde)
            erwartet.push_back(ziele[(i + runde) % kAnzahl]);
        std::sort(erwartet.begin(), erwartet.end());
        std::vector<Fachobjekt*> gesehen = Partner(quellen[i], "r");
        std::sort(gesehen.begin(), gesehen.end());
        EXPECT_EQ(gesehen, erwartet) << "source " << i;
        for (Fachobjekt* ziel : gesehen) {
            std::vector<Fachobjekt*> zurueck = Partner(ziel, "s");
            EXPECT_NE(std::find(zurueck.begin(), zurueck.end(), quellen[i]), zurueck.end());
        }
    }
}

TEST_F(FachobjektNebenlaeufigkeitTest, ThreadsReadingUnsetPropertiesShareOneEmptyValue)
{
    constexpr int kFaeden = 6;
    std::vector<Fachobjekt*> objekte;
    for (int i = 0; i < kFaeden; ++i)
        objekte.push_back(Neu("Wertetest"));
    AnyType const* gemeinsam = objekte[0]->Gib(Text("Ganz"));
    std::latch start(kFaeden);
    std::vector<std::future<void>> arbeiten;
    std::vector<int> abweichungen(kFaeden, 0);
    for (int f = 0; f < kFaeden; ++f)
        arbeiten.push_back(std::async(std::launch::async, [&, f] {
            start.arrive_and_wait();
            for (int k = 0; k < 2000; ++k) {
                AnyType const* wert = objekte[f]->Gib(Text(k % 2 ? "Reell" : "Tag"));
                if (wert != gemeinsam || wert->GibTyp() != typ_leer || wert->GibAnzahl() != 0)
                    ++abweichungen[f];
            }
        }));
    WarteOderBrichAb(arbeiten);
    for (int f = 0; f < kFaeden; ++f)
        EXPECT_EQ(abweichungen[f], 0) << "thread " << f;
}

// Workers pin each other's objects (the partner of an inverse relation) while
// the owner pins its own: no pin is lost, and the pinned mark follows the
// count to the end.
TEST_F(FachobjektNebenlaeufigkeitTest, ThreadsPinningOneObjectLoseNoPin)
{
    constexpr int kFaeden = 4;
    constexpr int kRunden = 20000;
    Fachobjekt* objekt = Neu("Wertetest");
    FixMe gehalten(objekt);
    std::latch start(kFaeden);
    std::vector<std::future<void>> arbeiten;
    for (int f = 0; f < kFaeden; ++f)
        arbeiten.push_back(std::async(std::launch::async, [&] {
            start.arrive_and_wait();
            for (int runde = 0; runde < kRunden; ++runde) {
                objekt->Fixiere(true);
                objekt->Fixiere(false);
            }
        }));
    WarteOderBrichAb(arbeiten);
    EXPECT_EQ(FachobjektZugriff::GibPins(objekt), 1u);
    EXPECT_TRUE(objekt->IstFixiert());
}

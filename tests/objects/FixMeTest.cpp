#include "support/FachobjektProbe.h"
#include "support/KatalogPruefer.h"

#include "Ausnahmen.h"

#include <gtest/gtest.h>

using namespace Verdil;
using VerdilTest::Fange;

namespace {

class FixMeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        art = katalog.ErzeugeArt("Knoten");
        a = FachobjektZugriff::Erzeuge(art);
        b = FachobjektZugriff::Erzeuge(art);
    }
    void TearDown() override
    {
        a->Vernichte();
        b->Vernichte();
    }

    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Fachobjekt* a = nullptr;
    Fachobjekt* b = nullptr;
};

} // namespace

TEST_F(FixMeTest, Fixiere_CountsPinsAndReportsThePreviousState)
{
    EXPECT_FALSE(a->IstFixiert());
    EXPECT_FALSE(a->Fixiere(true));
    EXPECT_TRUE(a->Fixiere(true));
    EXPECT_EQ(FachobjektZugriff::GibPins(a), 2u);
    EXPECT_TRUE(a->Fixiere(false));
    EXPECT_TRUE(a->IstFixiert());
    EXPECT_TRUE(a->Fixiere(false));
    EXPECT_FALSE(a->IstFixiert());
    EXPECT_EQ(FachobjektZugriff::GibPins(a), 0u);
}

TEST_F(FixMeTest, Fixiere_DoesNotMarkTheObjectChanged)
{
    FachobjektZugriff::SetzeFlaggen(a, 0);
    a->Fixiere(true);
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(a), Fachobjekt::kFixiert);
    a->Fixiere(false);
    EXPECT_EQ(FachobjektZugriff::GibFlaggen(a), 0);
}

TEST_F(FixMeTest, Fixiere_RefusesUnderflowAndOverflowAndChangesNothing)
{
    VerdilTest::Gefangen leer = Fange<AbbruchFehler>([&] { a->Fixiere(false); });
    EXPECT_EQ(leer.code, 0xA0490005u);
    EXPECT_EQ(leer.text, "Referenzzähler läuft leer");
    EXPECT_EQ(leer.schwere, mt_abbruch);
    EXPECT_EQ(leer.objekt, a);
    EXPECT_EQ(FachobjektZugriff::GibPins(a), 0u);
    EXPECT_FALSE(a->IstFixiert());

    FachobjektZugriff::SetzePins(a, 0xFFFFFFFFu);
    FachobjektZugriff::SetzeFlagge(a, Fachobjekt::kFixiert, true);
    VerdilTest::Gefangen voll = Fange<AbbruchFehler>([&] { a->Fixiere(true); });
    EXPECT_EQ(voll.code, 0xA0490004u);
    EXPECT_EQ(voll.text, "Referenzzähler läuft über");
    EXPECT_EQ(FachobjektZugriff::GibPins(a), 0xFFFFFFFFu);
    EXPECT_TRUE(a->IstFixiert());
    FachobjektZugriff::SetzePins(a, 0);
}

TEST_F(FixMeTest, FixMe_PinsForItsLifetimeAndCopiesOwnTheirPins)
{
    {
        FixMe erster(a);
        EXPECT_TRUE(a->IstFixiert());
        {
            FixMe kopie(erster);
            FixMe zweiter(a);
            EXPECT_EQ(FachobjektZugriff::GibPins(a), 3u);
            EXPECT_EQ(static_cast<Fachobjekt*>(kopie), a);
        }
        EXPECT_EQ(FachobjektZugriff::GibPins(a), 1u);
        EXPECT_TRUE(a->IstFixiert());
    }
    EXPECT_EQ(FachobjektZugriff::GibPins(a), 0u);
    EXPECT_FALSE(a->IstFixiert());
}

TEST_F(FixMeTest, FixMe_AssignmentMovesThePin)
{
    FixMe aufA(a);
    FixMe nochA(a);
    aufA = nochA; // same object: keeps its one pin
    EXPECT_EQ(FachobjektZugriff::GibPins(a), 2u);
    aufA = aufA;
    EXPECT_EQ(FachobjektZugriff::GibPins(a), 2u);

    FixMe aufB(b);
    aufA = aufB;
    EXPECT_EQ(FachobjektZugriff::GibPins(a), 1u);
    EXPECT_EQ(FachobjektZugriff::GibPins(b), 2u);
    EXPECT_EQ(static_cast<Fachobjekt*>(aufA), b);

    FixMe leer(nullptr);
    aufA = leer;
    EXPECT_EQ(FachobjektZugriff::GibPins(b), 1u);
    EXPECT_EQ(static_cast<Fachobjekt const*>(aufA), nullptr);
}

TEST_F(FixMeTest, FixMe_WithNullPinsNothing)
{
    FixMe leer(nullptr);
    FixMe kopie(leer);
    EXPECT_EQ(static_cast<Fachobjekt*>(kopie), nullptr);
}

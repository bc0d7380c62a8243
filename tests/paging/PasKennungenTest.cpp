// A dataset's identifier map holds the identifiers of swapped-out members in
// the members themselves: a lookup, a refused duplicate, a rename and a
// destruction read them back as needed and give the same answers as for
// members in memory.

#include "support/PasPruefer.h"

#include "Datenbestand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using P = PasIdentifiziererZugriff;

namespace {

constexpr unsigned int kVerdraengeSeiten = 12; // page-table pages that push a page out of an 8-frame pool

class PasKennungen : public ::testing::Test {
protected:
    void SetUp() override
    {
        P::Neustart(8);
        katalog.Verdraenge(1);
        bestand = Datenbestand::Erzeuge(katalog.art->GibVersion());
        for (unsigned int i = 0; i < kAnzahl; ++i) {
            Fachobjekt* o = bestand->FuegeHinzu(katalog.art);
            ASSERT_TRUE(o->SetzeObjektId(Kennung(i)));
            handles.emplace_back(o);
            nummern.push_back(o->GibIdentifizierer());
        }
    }
    void TearDown() override
    {
        bestand->Vernichte();
        katalog.GibFuellerFrei();
        P::Cleanup();
    }

    // Plain and non-ASCII identifiers, the two kinds of entries.
    static Text Kennung(unsigned int i)
    {
        return Text((i % 3 == 0 ? "Gr\xFC" "n-" : "Mitglied-") + std::to_string(i));
    }
    void Verdraenge()
    {
        katalog.Verdraenge(kVerdraengeSeiten);
        for (PasIdentifizierer const& h : handles)
            ASSERT_EQ(P::Resident(h), nullptr);
    }

    static constexpr unsigned int kAnzahl = 400;
    PasKatalog katalog;
    Datenbestand* bestand = nullptr;
    std::vector<PasIdentifizierer> handles;
    std::vector<uint64_t> nummern;
};

} // namespace

TEST_F(PasKennungen, LookupReadsTheSwappedOutMemberBack)
{
    Verdraenge();
    for (unsigned int i = 0; i < kAnzahl; ++i) {
        Fachobjekt* o = bestand->Suche(Kennung(i));
        ASSERT_NE(o, nullptr) << i;
        EXPECT_EQ(o->GibIdentifizierer(), nummern[i]);
        EXPECT_EQ(o->GibObjektId(), Kennung(i));
    }
    EXPECT_EQ(bestand->Suche(Text("Mitglied-")), nullptr);
}

TEST_F(PasKennungen, DuplicateOfASwappedOutMemberIsRefused)
{
    Verdraenge();
    Fachobjekt* neu = bestand->FuegeHinzu(katalog.art);
    FixMe halt(neu);
    EXPECT_FALSE(neu->SetzeObjektId(Kennung(1)));
    EXPECT_FALSE(neu->SetzeObjektId(Kennung(3)));
    EXPECT_TRUE(neu->SetzeObjektId(Text("Mitglied-neu")));
    EXPECT_EQ(bestand->Suche(Kennung(1))->GibIdentifizierer(), nummern[1]);
    EXPECT_EQ(bestand->Suche(Text("Mitglied-neu")), neu);
}

TEST_F(PasKennungen, RenameAndDestructionOfAMemberReadBackTakeItsEntryAlong)
{
    Verdraenge();
    for (unsigned int i : {4u, 6u}) {
        Fachobjekt* o = handles[i];
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->SetzeObjektId(Text("umbenannt-" + std::to_string(i))));
    }
    Verdraenge();
    EXPECT_EQ(bestand->Suche(Kennung(4)), nullptr);
    EXPECT_EQ(bestand->Suche(Kennung(6)), nullptr);
    EXPECT_EQ(bestand->Suche(Text("umbenannt-4"))->GibIdentifizierer(), nummern[4]);
    EXPECT_EQ(bestand->Suche(Text("umbenannt-6"))->GibIdentifizierer(), nummern[6]);

    Verdraenge();
    for (unsigned int i : {5u, 9u}) {
        Fachobjekt* o = handles[i];
        ASSERT_NE(o, nullptr);
        o->Vernichte();
    }
    EXPECT_EQ(bestand->Suche(Kennung(5)), nullptr);
    EXPECT_EQ(bestand->Suche(Kennung(9)), nullptr);
    // Free again for a new member.
    EXPECT_TRUE(bestand->FuegeHinzu(katalog.art)->SetzeObjektId(Kennung(9)));
    EXPECT_NE(bestand->Suche(Kennung(9)), nullptr);
}

// Destroying a dataset whose members are swapped out: the members go with
// their slots and records unread, except those a proxy stands for and those
// whose relations are cleaned object by object; once no entry names a record
// the object file starts again from its beginning.

#include "support/PasPruefer.h"

#include "Datenbestand.h"
#include "ObjektVertreter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace Verdil;
using P = PasIdentifiziererZugriff;

namespace {

constexpr unsigned int kObjekteJeSeite = 339;

class PasBestandVernichten : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Level 1000 tracks each object's state by its number: whether it was
        // ever read back.
        P::Neustart(8, 1000);
        katalog.Verdraenge(1);
    }
    void TearDown() override
    {
        for (Datenbestand* b : {bestand, schieber})
            if (b)
                b->Vernichte();
        katalog.GibFuellerFrei();
        Umgebung::m_nPasLevel = 0;
        P::Cleanup();
    }

    // Members with a name each, whose handles and numbers are kept.
    void Fuelle(Datenbestand* b, unsigned int anzahl)
    {
        for (unsigned int i = 0; i < anzahl; ++i) {
            Fachobjekt* o = b->FuegeHinzu(katalog.art);
            FachobjektZugriff::GibSatz(o, "Name").m_Wert.Setze<Text>(Text("Mitglied " + std::to_string(i)));
            handles.emplace_back(o);
            nummern.push_back(o->GibIdentifizierer());
        }
    }
    // Fills a dataset of its own until the members above left memory.
    void Verdraenge()
    {
        schieber = Datenbestand::Erzeuge(katalog.art->GibVersion());
        for (unsigned int i = 0; i < 12 * kObjekteJeSeite; ++i)
            schieber->FuegeHinzu(katalog.leer);
        for (PasIdentifizierer const& h : handles)
            ASSERT_EQ(P::Resident(h), nullptr);
    }
    void ErwarteFrei()
    {
        for (std::size_t i = 0; i < handles.size(); ++i)
            ASSERT_TRUE(P::GibEintrag(handles[i]).Hat(PasEntry::kFrei)) << i;
    }

    PasKatalog katalog;
    Datenbestand* bestand = nullptr;
    Datenbestand* schieber = nullptr;
    std::vector<PasIdentifizierer> handles;
    std::vector<uint64_t> nummern;
};

uint64_t Dateigroesse()
{
    struct stat info;
    if (::fstat(P::GibDeskriptor(), &info) != 0)
        return ~0ull;
    return static_cast<uint64_t>(info.st_size);
}

} // namespace

TEST_F(PasBestandVernichten, SwappedOutMembersGoUnreadAndTheEmptiedFileIsUsedAgain)
{
    bestand = Datenbestand::Erzeuge(katalog.art->GibVersion());
    Fuelle(bestand, 3 * kObjekteJeSeite);
    Verdraenge();
    EXPECT_GT(P::Verzeichnis().m_nSaetze, 0u);
    uint64_t const ersteLaenge = P::Verzeichnis().m_nDateilaenge;

    bestand->Vernichte();
    bestand = nullptr;
    ErwarteFrei();
    // Never read back: the last state each had is the swap-out.
    for (uint64_t nummer : nummern)
        ASSERT_EQ(P::GibStatus(nummer), pas_ausgelagert) << nummer;

    // With the other dataset gone too, no entry names a record.
    schieber->Vernichte();
    schieber = nullptr;
    EXPECT_EQ(P::Verzeichnis().m_nSaetze, 0u);
    EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, 0u);
    EXPECT_EQ(Dateigroesse(), 0u);

    // The store goes on with the same file from its start: fewer members
    // than before take less of it.
    handles.clear();
    nummern.clear();
    bestand = Datenbestand::Erzeuge(katalog.art->GibVersion());
    Fuelle(bestand, 2 * kObjekteJeSeite);
    Verdraenge();
    EXPECT_LT(P::Verzeichnis().m_nDateilaenge, ersteLaenge);
    EXPECT_EQ(P::Verzeichnis().m_nDateilaenge, Dateigroesse());
    for (std::size_t i = 0; i < handles.size(); i += 97) {
        Fachobjekt* zurueck = handles[i];
        ASSERT_NE(zurueck, nullptr);
        EXPECT_EQ(FachobjektZugriff::GibSatz(zurueck, "Name").m_Wert.Gib<Text>().AlsString(),
                  "Mitglied " + std::to_string(i));
    }
}

TEST_F(PasBestandVernichten, MemberWithAProxyIsReadBackAndItsProxyGoes)
{
    bestand = Datenbestand::Erzeuge(katalog.art->GibVersion());
    Fuelle(bestand, 2 * kObjekteJeSeite);
    Fachobjekt* gehalten = handles[5];
    gehalten->Referenziere();
    Verdraenge();
    ASSERT_NE(VerdilObjekt::SucheIdentifizierer(nummern[5]), nullptr);
    EXPECT_TRUE(P::GibEintrag(handles[5]).Hat(PasEntry::kVertreten));
    EXPECT_FALSE(P::GibEintrag(handles[6]).Hat(PasEntry::kVertreten));

    bestand->Vernichte();
    bestand = nullptr;
    ErwarteFrei();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummern[5]), nullptr);
    EXPECT_EQ(P::GibStatus(nummern[5]), pas_vernichtet);
    EXPECT_EQ(P::GibStatus(nummern[6]), pas_ausgelagert);
}

TEST_F(PasBestandVernichten, WithRelationsCleanedEachMemberIsReadBackAsBefore)
{
    bestand = Datenbestand::Erzeuge(katalog.art->GibVersion());
    bestand->SetzeRelationsLoeschung(true);
    Fuelle(bestand, kObjekteJeSeite);
    Verdraenge();

    bestand->Vernichte();
    bestand = nullptr;
    ErwarteFrei();
    for (uint64_t nummer : nummern)
        ASSERT_EQ(P::GibStatus(nummer), pas_vernichtet) << nummer;
}

TEST_F(PasBestandVernichten, EmptyingKeepsTheDatasetAndFreesTheSwappedOutMembers)
{
    bestand = Datenbestand::Erzeuge(katalog.art->GibVersion());
    Fuelle(bestand, 2 * kObjekteJeSeite);
    Verdraenge();

    bestand->Leere();
    ErwarteFrei();
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    for (uint64_t nummer : nummern)
        ASSERT_EQ(P::GibStatus(nummer), pas_ausgelagert) << nummer;
    // Refilled, it takes new members as ever.
    Fachobjekt* neu = bestand->FuegeHinzu(katalog.art);
    EXPECT_EQ(neu->GibDatenbestand(), bestand);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
}

// The clean-up of the objects the symbolic treatment replaced, on the
// smallest pool at the level that poisons every released object: one a fill
// still pins stays until a later clean-up finds it let go, and the others go
// one by one, each found again from its handle, however many pages they lie on.

#include "AnyType.h"
#include "Datenbestand.h"
#include "EingabeKonverter.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "PasIdentifizierer.h"
#include "Version.h"
#include "paging/PasVerweis.h"
#include "support/Halter.h"
#include "support/Giftpool.h"
#include "support/Stummleser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Verdil {

// A reader that only offers the treatment and its clean-up.
class Ersetzungsleser : public Stummleser<> {
public:
    Text GibKlassenname() const override { return Text("Ersetzungsleser"); }
    using EingabeKonverter::SetVersion;
    using EingabeKonverter::VernichteErsetzte;
    void BehalteErsetzte(bool an) { m_bErsetzteBehalten = an; }
};

} // namespace Verdil

using namespace Verdil;
using VerdilTest::Halter;

namespace {

constexpr int kSeitenUeberPool = 12;

class ErsetzteAufKleinemPool : public ::testing::Test {
protected:
    void SetUp() override
    {
        version.reset(Version::Erzeuge(1, 15, 0));
        leser.reset(new Ersetzungsleser);
        leser->SetVersion(1, 15, 0);
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        fueller.reset(Datenbestand::Erzeuge(version.get()));
        strasse = Objektart::Gib(Text("Strasse"), version.get());
        Liste<Objektart const*> arten;
        arten.push_back(strasse);
        filter.reset(Objektartfilter::Erzeuge(&arten));
        // The first page-table page never leaves the pool: the fillers take it.
        Seiten(1);
    }
    void TearDown() override
    {
        leser.reset();
        bestand.reset();
        fueller.reset();
        filter.reset();
        version.reset();
    }

    // That many pages of objects that only take room.
    void Seiten(int anzahl)
    {
        for (int i = 0; i < anzahl * Giftpool::kJeSeite; ++i)
            fueller->FuegeHinzu(Objektart::Gib(Text("Netzknoten"), version.get()));
    }
    // A road whose key is its identifier: the treatment replaces it at once.
    Fachobjekt* Strasse(std::string const& kennung)
    {
        Fachobjekt* o = bestand->FuegeHinzu(strasse);
        EXPECT_TRUE(o->SetzeObjektId(Text(kennung.c_str())));
        return o;
    }
    bool Behandle(Fachobjekt* o)
    {
        bool erledigt = false;
        leser->NachbehandlungLaden(o, bestand.get(), filter.get(), erledigt, false);
        return erledigt;
    }

    Giftpool pool;
    Halter<Version> version;
    Halter<Ersetzungsleser> leser;
    Halter<Datenbestand> bestand;
    Halter<Datenbestand> fueller;
    Halter<Objektartfilter> filter;
    Objektart const* strasse = nullptr;
};

// A fill elsewhere still holds the road it looked up before the replacement:
// the clean-up the treatment runs leaves it, and the next one after the fill
// let go destroys it.
TEST_F(ErsetzteAufKleinemPool, AReplacedObjectAFillPinsStaysUntilItIsLetGo)
{
    Fachobjekt* alt = Strasse("12345");
    PasIdentifizierer const handle(alt);
    alt->Fixiere(true);
    ASSERT_TRUE(Behandle(alt));
    bool const lebt = VerdilObjekt::IstLebend(alt);
    EXPECT_TRUE(lebt) << "the clean-up destroyed an object a fill pins";
    if (lebt)
        alt->Fixiere(false);
    Fachobjekt* symbol = bestand->Suche(Text("12345"));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GibObjektartname(), Text("Strasse_Symbol"));

    leser->VernichteErsetzte();
    EXPECT_EQ(static_cast<Fachobjekt*>(handle), nullptr) << "the let-go object stayed";
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
}

// Replaced objects kept by the reader, each on a page of its own and pushed out
// of memory: the clean-up reads each back only when it comes to it, since
// reading them all first would push the first ones out again.
TEST_F(ErsetzteAufKleinemPool, TheCleanUpFindsEachReplacedObjectAgainFromItsHandle)
{
    leser->BehalteErsetzte(true);
    std::vector<PasIdentifizierer> alte;
    for (int n = 0; n < kSeitenUeberPool; ++n) {
        Seiten(1);
        Fachobjekt* alt = Strasse(std::to_string(1000 + n));
        alte.emplace_back(alt);
        ASSERT_TRUE(Behandle(alt)) << n;
    }
    leser->BehalteErsetzte(false);
    for (PasIdentifizierer const& h : alte)
        ASSERT_NE(static_cast<Fachobjekt*>(h), nullptr) << "the reader did not keep what it replaced";
    Seiten(kSeitenUeberPool);
    uint64_t const vorher = GibPasAuslagerungen();

    ASSERT_NO_THROW(leser->VernichteErsetzte());

    EXPECT_GT(GibPasAuslagerungen(), vorher);
    for (PasIdentifizierer const& h : alte)
        EXPECT_EQ(static_cast<Fachobjekt*>(h), nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), static_cast<unsigned>(kSeitenUeberPool));
    for (int n = 0; n < kSeitenUeberPool; ++n) {
        Fachobjekt* symbol = bestand->Suche(Text(std::to_string(1000 + n).c_str()));
        ASSERT_NE(symbol, nullptr) << n;
        EXPECT_EQ(symbol->GibObjektartname(), Text("Strasse_Symbol"));
    }
}

} // namespace

// Objects a worker makes while it fills one member are its own: their writes
// skip the value section, other threads neither own them nor find them by
// identifier, and they become everybody's when the scope ends, when they are
// entered under an identifier or moved to another dataset.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "objects/Eigenbereich.h"
#include "support/Katalogobjekte.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

using namespace Verdil;
using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

namespace {

class EigenbereichTest : public VerdilTest::Katalogobjekte {
protected:
    Fachobjekt* Mache(char const* art) { return Bestand()->FuegeHinzu(Objektart::Gib(Text(art), m_Version.get())); }
    static Sync::CriticalRegion* Sektion() { return SyncContainer::Objekt()->GibFachobjektSperre(); }
    // What another thread sees of the object.
    template <class F>
    static auto AufAnderemFaden(F f)
    {
        return std::async(std::launch::async, f).get();
    }
    void SetUp() override
    {
        Katalogobjekte::SetUp();
        m_pZahl.reset(AnyType::Erzeuge<int>(3));
    }
    void TearDown() override
    {
        m_pZahl.reset();
        Katalogobjekte::TearDown();
    }
    WertPtr m_pZahl;
};

} // namespace

TEST_F(EigenbereichTest, WritesIntoOwnObjectsSkipTheValueSectionOnlyWhenEveryPartnerIsOwn)
{
    Fachobjekt* fremd = Mache("Wertetest_Ziel");
    Eigenbereich bereich(Bestand());
    Fachobjekt* eigenes = Mache("Wertetest");
    Fachobjekt* ziel = Mache("Wertetest_Ziel");

    EXPECT_EQ(Eigenbereich::Wertsperre(eigenes, *m_pZahl), nullptr);
    EXPECT_EQ(Eigenbereich::Wertsperre(eigenes, *Bezug(ziel)), nullptr);
    EXPECT_EQ(Eigenbereich::Wertsperre(eigenes, *Bezug(fremd)), Sektion());
    EXPECT_EQ(Eigenbereich::Wertsperre(eigenes, *Bezuege(false, {ziel})), Sektion());
    EXPECT_EQ(Eigenbereich::Wertsperre(fremd, *m_pZahl), Sektion());

    // The write keeps the inverse relation as a locked one would.
    eigenes->FuegeHinzu(Text("r"), Bezug(ziel).get());
    AnyType const* zurueck = ziel->Gib(Text("s"));
    ASSERT_FALSE(zurueck->IstUnbelegt());
    EXPECT_EQ(zurueck->GibAnfangswert<Fachobjekt*>(), eigenes);
}

TEST_F(EigenbereichTest, WithCompactGeometryRelationWritesTakeTheValueSection)
{
    // Compact geometry reads the reference systems that every worker shares.
    bool const vorher = Umgebung::GibKompakteGeometrie();
    UmgebungZugriff::SpeichereKompakteGeometrie(true);
    Eigenbereich bereich(Bestand());
    Fachobjekt* eigenes = Mache("Wertetest");
    Fachobjekt* ziel = Mache("Wertetest_Ziel");
    EXPECT_EQ(Eigenbereich::Wertsperre(eigenes, *Bezug(ziel)), Sektion());
    EXPECT_EQ(Eigenbereich::Wertsperre(eigenes, *m_pZahl), nullptr);
    UmgebungZugriff::SpeichereKompakteGeometrie(vorher);
}

TEST_F(EigenbereichTest, OtherThreadsNeitherOwnNorFindAnObjectUntilTheScopeEnds)
{
    Fachobjekt* eigenes = nullptr;
    Text kennung;
    {
        Eigenbereich bereich(Bestand());
        eigenes = Mache("Wertetest");
        kennung = eigenes->GibObjektId();
        AufAnderemFaden([&] {
            EXPECT_TRUE(Eigenbereich::IstFremdes(eigenes));
            EXPECT_EQ(Eigenbereich::Wertsperre(eigenes, *m_pZahl), Sektion());
            EXPECT_EQ(Bestand()->Suche(kennung), nullptr);
        });
        EXPECT_EQ(Bestand()->Suche(kennung), eigenes);
    }
    EXPECT_EQ(Eigenbereich::Wertsperre(eigenes, *m_pZahl), Sektion());
    AufAnderemFaden([&] {
        EXPECT_FALSE(Eigenbereich::IstFremdes(eigenes));
        EXPECT_EQ(Bestand()->Suche(kennung), eigenes);
    });
}

TEST_F(EigenbereichTest, ObjectsOthersCanReachAreNobodysOwn)
{
    Datenbestand* anderer = Datenbestand::Erzeuge(m_Version.get());
    {
        Eigenbereich bereich(Bestand());
        Fachobjekt* benannt = Mache("Wertetest");
        ASSERT_TRUE(benannt->SetzeObjektId(Text("benannt")));
        Fachobjekt* verschoben = Mache("Wertetest");
        anderer->Verschiebe(verschoben);
        Fachobjekt* woanders = anderer->FuegeHinzu(Objektart::Gib(Text("Wertetest"), m_Version.get()));
        // Entered in a table of identifiers before it reached the scope's
        // dataset: the move does not take it back.
        Fachobjekt* eingetragen = anderer->FuegeHinzu(Objektart::Gib(Text("Wertetest"), m_Version.get()));
        Eigenbereich::Veroeffentliche(eingetragen);
        Bestand()->Verschiebe(eingetragen);
        for (Fachobjekt* o : {benannt, verschoben, woanders, eingetragen}) {
            EXPECT_EQ(Eigenbereich::Wertsperre(o, *m_pZahl), Sektion());
            EXPECT_FALSE(AufAnderemFaden([o] { return Eigenbereich::IstFremdes(o); }));
        }
        // An object destroyed in the scope leaves no entry behind for the
        // next one made at its address (the address is only compared).
        Fachobjekt* kurz = Mache("Wertetest");
        ASSERT_TRUE(AufAnderemFaden([kurz]() { return Eigenbereich::IstFremdes(kurz); }));
        kurz->Vernichte();
        EXPECT_FALSE(AufAnderemFaden([kurz]() { return Eigenbereich::IstFremdes(kurz); }));
    }
    anderer->Vernichte();
}

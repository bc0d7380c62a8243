// The proxy of the identifier table: its own entry, its end with the last
// reference, and copies that must not disturb the entry.

#include "support/ObjektbasisProbe.h"

#include "Ausnahmen.h"

#include <gtest/gtest.h>

using namespace Verdil;
using VerdilTest::ProbeVertreter;

// Creates proxies through the probe class and follows one entry in the identifier table from
// creation to removal. The tests end a proxy in turn by the last Dereferenziere, by Vernichte, by
// delete and by taking out its entry, then look its number up again. The number is read while the
// proxy still lives, because afterwards the pointer may only be handed to IstLebend.
TEST(ObjektVertreter, NamesItselfAndTakesANewNumber)
{
    ProbeVertreter* a = ProbeVertreter::Erzeuge();
    ProbeVertreter* b = ProbeVertreter::Erzeuge();
    EXPECT_EQ(a->GibKlassenname().AlsString(), "ObjektVertreter");
    // Numbers run on by one, so this holds only if nothing else takes a number between the two
    // Erzeuge calls.
    EXPECT_EQ(b->GibIdentifizierer(), a->GibIdentifizierer() + 1);
    a->Vernichte();
    b->Vernichte();
}

TEST(ObjektVertreter, LastDereferenceEndsAProxyThatIsItsOwnEntry)
{
    ProbeVertreter* v = ProbeVertreter::Erzeuge();
    uint64_t const nummer = v->GibIdentifizierer();
    v->Referenziere();
    v->Referenziere();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), v);
    // Two references were taken: this call leaves one and the proxy stays, the next one ends it
    // together with its entry.
    v->Dereferenziere();
    EXPECT_TRUE(VerdilObjekt::IstLebend(v));
    v->Dereferenziere();
    EXPECT_FALSE(VerdilObjekt::IstLebend(v));
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
}

TEST(ObjektVertreter, VernichteOfAReferencedProxyFreesItOnce)
{
    ProbeVertreter* v = ProbeVertreter::Erzeuge();
    uint64_t const nummer = v->GibIdentifizierer();
    v->Referenziere();
    // Ends the proxy although a reference is still open, so no Dereferenziere may follow.
    v->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(v));
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
}

TEST(ObjektVertreter, CopyIsNotTheEntryAndItsEndLeavesTheEntryAlone)
{
    ProbeVertreter* v = ProbeVertreter::Erzeuge();
    v->Referenziere();
    ProbeVertreter* kopie = ProbeVertreter::Kopiere(*v);
    EXPECT_EQ(kopie->GibIdentifizierer(), v->GibIdentifizierer());
    // The copy has the same number as the entry, so the lookup below must still give v itself.
    kopie->Vernichte();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(v->GibIdentifizierer()), v);
    v->Dereferenziere();
    EXPECT_FALSE(VerdilObjekt::IstLebend(v));
}

TEST(ObjektVertreter, ProxyDestroyedWhileInTheTableTakesItsEntryOut)
{
    ProbeVertreter* v = ProbeVertreter::Erzeuge();
    uint64_t const nummer = v->GibIdentifizierer();
    v->Referenziere();
    delete v;
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
}

TEST(ObjektVertreter, RemovingItsEntryEndsTheProxy)
{
    ProbeVertreter* v = ProbeVertreter::Erzeuge();
    uint64_t const nummer = v->GibIdentifizierer();
    v->Referenziere();
    // The removal has already ended the proxy; a Vernichte after it would be one too many.
    EXPECT_TRUE(VerdilTest::ProbeObjekt::EntferneEintrag(v));
    EXPECT_FALSE(VerdilObjekt::IstLebend(v));
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
}

// A record holds its own share of each binary value it stores: the value lives
// as long as some holder (its maker, a record, an undo record) keeps it, and goes
// with the last. Whether a value is still there is asked of the live-object set,
// which never reads a freed address.

#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Transaktion.h"
#include "Version.h"
#include "support/Halter.h"
#include "support/KatalogPruefer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Halter<AnyType>;

bool Lebt(Binaerdaten const* b)
{
    return VerdilObjekt::IstLebend(static_cast<VerdilObjekt const*>(b));
}

// A new value of n bytes; the caller holds its share.
Binaerdaten* NeueBinaerdaten(int n)
{
    Binaerdaten* b = Binaerdaten::Erzeuge();
    Ausgabe* aus = b->GibAusgabe();
    for (int k = 0; k < n; ++k)
        aus->SchreibeZeichen(k);
    aus->Vernichte();
    return b;
}

class FachobjektBinaeranteile : public ::testing::Test {
protected:
    void SetUp() override
    {
        art = katalog.ErzeugeArt(Text("Anlage"), {{"einzeln", typ_binaerdaten, agg_ohne},
                                                  {"menge", typ_binaerdaten, agg_menge},
                                                  {"liste", typ_binaerdaten, agg_liste}});
        bestand = Datenbestand::Erzeuge(art->GibVersion());
        objekt = bestand->FuegeHinzu(art);
    }
    void TearDown() override
    {
        if (bestand != nullptr)
            bestand->Vernichte();
    }

    static char const* Name(eAggreg a)
    {
        return a == agg_menge ? "menge" : a == agg_liste ? "liste" : "einzeln";
    }
    // Writes the values: one as a single value, several as a set or list.
    static void Schreibe(Fachobjekt* o, eAggreg a, std::initializer_list<Binaerdaten*> werte)
    {
        WertPtr v(a == agg_ohne ? AnyType::Erzeuge() : AnyType::Erzeuge(a == agg_liste));
        for (Binaerdaten* b : werte) {
            if (a == agg_ohne)
                v->Setze<Binaerdaten*>(b);
            else
                v->FuegeHinzu<Binaerdaten*>(b);
        }
        o->Setze(Text(Name(a)), v.get());
    }

    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Datenbestand* bestand = nullptr;
    Fachobjekt* objekt = nullptr;
};

} // namespace

TEST(Binaerdaten, EachShareKeepsTheValueUntilTheLastIsGivenBack)
{
    Binaerdaten* b = NeueBinaerdaten(3);
    EXPECT_EQ(b->GibAnteile(), 1u);
    EXPECT_EQ(b->Teile(), b);
    b->Teile();
    EXPECT_EQ(b->GibAnteile(), 3u);
    b->Vernichte();
    b->Vernichte();
    ASSERT_TRUE(Lebt(b));
    EXPECT_EQ(b->GibAnzahl(), 3u);
    Binaerdaten* kopie = b->Kopiere();
    EXPECT_EQ(kopie->GibAnteile(), 1u) << "a copy starts with its maker's share only";
    b->Vernichte();
    EXPECT_FALSE(Lebt(b));
    kopie->Vernichte();
}

TEST_F(FachobjektBinaeranteile, AWrittenValueOutlivesItsMakerAndGoesWithTheObject)
{
    for (eAggreg a : {agg_ohne, agg_menge, agg_liste}) {
        SCOPED_TRACE(Name(a));
        Binaerdaten* b = NeueBinaerdaten(2);
        Binaerdaten* c = NeueBinaerdaten(1);
        if (a == agg_ohne)
            Schreibe(objekt, a, {b});
        else
            Schreibe(objekt, a, {b, c});
        b->Vernichte();
        c->Vernichte();
        ASSERT_TRUE(Lebt(b));
        // Before the read: the value object it lends may take c's place.
        EXPECT_EQ(Lebt(c), a != agg_ohne);
        EXPECT_EQ(objekt->Gib(Text(Name(a)))->GibAnzahl(), a == agg_ohne ? 1u : 2u);
        EXPECT_EQ(b->GibAnzahl(), 2u);
    }
    Binaerdaten* einzeln = objekt->Gib(Text("einzeln"))->Gib<Binaerdaten*>();
    objekt->Vernichte();
    EXPECT_FALSE(Lebt(einzeln));
}

TEST_F(FachobjektBinaeranteile, ReplacingOrRemovingAValueGivesBackTheRecordsShare)
{
    Binaerdaten* alt = NeueBinaerdaten(1);
    Binaerdaten* neu = NeueBinaerdaten(2);
    Schreibe(objekt, agg_ohne, {alt});
    alt->Vernichte();
    Schreibe(objekt, agg_ohne, {neu});
    EXPECT_FALSE(Lebt(alt));
    EXPECT_EQ(neu->GibAnteile(), 2u);
    // Writing the value it holds again takes no second share.
    Schreibe(objekt, agg_ohne, {neu});
    EXPECT_EQ(neu->GibAnteile(), 2u);

    Binaerdaten* teil = NeueBinaerdaten(3);
    Schreibe(objekt, agg_menge, {neu, teil});
    teil->Vernichte();
    WertPtr weg(AnyType::Erzeuge<Binaerdaten*>(teil));
    objekt->Loesche(Text("menge"), weg.get());
    // The value that named it holds a share of its own until it goes.
    EXPECT_EQ(teil->GibAnteile(), 1u);
    weg.reset();
    EXPECT_FALSE(Lebt(teil));
    EXPECT_EQ(neu->GibAnteile(), 3u) << "the maker, the single value and the set";

    objekt->Loesche(Text("einzeln"), nullptr);
    objekt->Loesche(Text("menge"), nullptr);
    EXPECT_EQ(neu->GibAnteile(), 1u);
    neu->Vernichte();
}

TEST_F(FachobjektBinaeranteile, AListHoldsOneShareForEachTimeItHoldsTheValue)
{
    Binaerdaten* b = NeueBinaerdaten(1);
    Schreibe(objekt, agg_liste, {b, b});
    EXPECT_EQ(objekt->Gib(Text("liste"))->GibAnzahl(), 2u);
    EXPECT_EQ(b->GibAnteile(), 3u);
    objekt->FuegeHinzu(Text("liste"), WertPtr(AnyType::Erzeuge<Binaerdaten*>(b)).get());
    EXPECT_EQ(b->GibAnteile(), 4u);
    // A list gives up every occurrence at once.
    objekt->Loesche(Text("liste"), WertPtr(AnyType::Erzeuge<Binaerdaten*>(b)).get());
    EXPECT_EQ(b->GibAnteile(), 1u);
    b->Vernichte();
}

// A long list, beyond the few values a write keeps track of in place, settled
// against another long one that shares some of its values, each counted as
// often as it stands there.
TEST_F(FachobjektBinaeranteile, ReplacingALongListSettlesEachValueByItsCount)
{
    Binaerdaten* w[7];
    for (int i = 0; i < 7; ++i)
        w[i] = NeueBinaerdaten(i + 1);
    Schreibe(objekt, agg_liste, {w[0], w[1], w[2], w[3], w[4], w[5], w[0]});
    Schreibe(objekt, agg_liste, {w[0], w[2], w[4], w[6], w[6], w[2]});
    // The maker's share and one for each place in the list now held.
    unsigned int const anteile[] = {2, 1, 3, 1, 2, 1, 3};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w[i]->GibAnteile(), anteile[i]) << i;
    objekt->Loesche(Text("liste"), nullptr);
    for (Binaerdaten* b : w) {
        EXPECT_EQ(b->GibAnteile(), 1u);
        b->Vernichte();
    }
}

TEST_F(FachobjektBinaeranteile, TwoObjectsHoldingOneValueEachKeepItAlive)
{
    Fachobjekt* zweites = bestand->FuegeHinzu(art);
    Binaerdaten* b = NeueBinaerdaten(4);
    Schreibe(objekt, agg_ohne, {b});
    Schreibe(zweites, agg_menge, {b});
    b->Vernichte();
    objekt->Vernichte();
    ASSERT_TRUE(Lebt(b));
    EXPECT_EQ(zweites->Gib(Text("menge"))->GibAnzahl(), 1u);
    zweites->Vernichte();
    EXPECT_FALSE(Lebt(b));
}

TEST_F(FachobjektBinaeranteile, RollingBackAReplacementBringsBackTheOldValue)
{
    Transaktion::Aktiviere();
    Binaerdaten* alt = NeueBinaerdaten(5);
    Schreibe(objekt, agg_ohne, {alt});
    alt->Vernichte();
    Transaktion* t = Transaktion::Beginne(bestand);
    Binaerdaten* neu = NeueBinaerdaten(1);
    Schreibe(objekt, agg_ohne, {neu});
    neu->Vernichte();
    ASSERT_TRUE(Lebt(alt)) << "the undo record holds a share";
    t->Verwirf(true);
    Transaktion::Deaktiviere();
    EXPECT_FALSE(Lebt(neu));
    Binaerdaten* zurueck = objekt->Gib(Text("einzeln"))->Gib<Binaerdaten*>();
    ASSERT_EQ(zurueck, alt);
    EXPECT_EQ(zurueck->GibAnzahl(), 5u);
    EXPECT_EQ(zurueck->GibAnteile(), 1u) << "only the record's share is left";
}

// A value that only records keep is lent to whoever reads it: its free refuses
// and takes no record's share, while its maker's share goes as before. The
// records let it go with the object, after a rolled-back write too.
TEST_F(FachobjektBinaeranteile, AValueOnlyRecordsKeepRefusesTheFreeOfWhomItIsLentTo)
{
    auto const gelesen = [&](eAggreg a) {
        AnyType const* wert = objekt->Gib(Text(Name(a)));
        if (a == agg_menge)
            return *wert->Gib<Menge<Binaerdaten*>>().begin();
        return a == agg_ohne ? wert->Gib<Binaerdaten*>() : wert->GibBei<Binaerdaten*>(0);
    };
    auto const verweigert = [](Binaerdaten const* b) {
        try {
            b->Vernichte();
        } catch (ObjektGesichert const& e) {
            return e.GibCode() == at_ObjGesichert;
        }
        return false;
    };
    std::vector<Binaerdaten*> werte;
    for (eAggreg a : {agg_ohne, agg_menge, agg_liste}) {
        SCOPED_TRACE(Name(a));
        Binaerdaten* b = NeueBinaerdaten(3);
        Schreibe(objekt, a, {b});
        // The maker's share is its own to give back, once.
        ASSERT_EQ(gelesen(a), b);
        b->Vernichte();
        EXPECT_TRUE(verweigert(gelesen(a)));
        EXPECT_TRUE(verweigert(gelesen(a))) << "a second free refuses as the first";
        ASSERT_TRUE(Lebt(b));
        EXPECT_EQ(b->GibAnteile(), 1u);
        EXPECT_EQ(gelesen(a)->GibAnzahl(), 3u);
        werte.push_back(b);
    }

    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand);
    Binaerdaten* neu = NeueBinaerdaten(1);
    Schreibe(objekt, agg_ohne, {neu});
    neu->Vernichte();
    EXPECT_TRUE(verweigert(werte[0])) << "held by the undo record alone";
    t->Verwirf(true);
    Transaktion::Deaktiviere();
    EXPECT_TRUE(verweigert(gelesen(agg_ohne)));

    objekt->Vernichte();
    for (Binaerdaten* b : werte)
        EXPECT_FALSE(Lebt(b));
}


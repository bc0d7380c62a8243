// Kernel lists and sets into collection blocks and back, for every element type:
// list order kept, sets ordered and duplicates merged, one container per block,
// refused elements and failures that leave the block as it was.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "PasIdentifizierer.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "Version.h"
#include "VerdilStdC.h"
#include "support/Fassadenprobe.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

template <class T>
T Slot(Collection* c, std::size_t i)
{
    T wert;
    std::memcpy(&wert, static_cast<unsigned char*>(VerdilC_Elemente(c)) + i * sizeof(T), sizeof wert);
    return wert;
}

template <class T>
void SetzeSlot(Collection* c, std::size_t i, T wert)
{
    std::memcpy(static_cast<unsigned char*>(VerdilC_Elemente(c)) + i * sizeof(T), &wert, sizeof wert);
}

template <class C>
auto Elemente(C const& behaelter)
{
    std::vector<std::decay_t<decltype(*behaelter.begin())>> v;
    for (auto const& e : behaelter)
        v.push_back(e);
    return v;
}

// The handle the interface hands out for the object.
void* H(VerdilObjekt const* o)
{
    return VerdilTest::HandleVon(o);
}

// Numbers, one table for their element types: a list keeps its order, a set
// ascends and holds a duplicate once, and the way back gives the same elements.
template <class T, class S>
void PruefeZahlen(int code, std::vector<T> const& werte, std::vector<T> const& geordnet)
{
    Liste<T> liste;
    Menge<T> menge;
    for (T w : werte) {
        liste.push_back(w);
        menge.insert(w);
    }
    Collection* l = Verpacke(code, 2, &liste);
    ASSERT_NE(l, nullptr) << code;
    EXPECT_EQ(l->nAnzahl, static_cast<int32_t>(werte.size()));
    EXPECT_EQ(l->nTyp, code);
    EXPECT_EQ(l->nArt, 2);
    for (std::size_t i = 0; i < werte.size(); ++i)
        EXPECT_EQ(static_cast<T>(Slot<S>(l, i)), werte[i]) << code << " " << i;
    Collection* m = Verpacke(code, 1, &menge);
    ASSERT_EQ(m->nAnzahl, static_cast<int32_t>(geordnet.size())) << code;
    for (std::size_t i = 0; i < geordnet.size(); ++i)
        EXPECT_EQ(static_cast<T>(Slot<S>(m, i)), geordnet[i]) << code << " " << i;

    // Back in: the list block gives the same list, a set block built from the
    // list's elements merges the duplicate.
    auto* zurueck = static_cast<Liste<T>*>(EntpackeCollection(l));
    ASSERT_NE(zurueck, nullptr) << code;
    EXPECT_EQ(EntpackeCollection(l), zurueck) << "one container per block";
    EXPECT_EQ(l->pBehaelter, zurueck);
    EXPECT_EQ(Elemente(*zurueck), Elemente(liste)) << code;
    Collection* als_menge = ErzeugeCollection(static_cast<int32_t>(werte.size()), code, 1, 1);
    for (std::size_t i = 0; i < werte.size(); ++i)
        SetzeSlot<S>(als_menge, i, static_cast<S>(werte[i]));
    auto* mz = static_cast<Menge<T>*>(EntpackeCollection(als_menge));
    if (code == 97) {
        // Reference systems come in as lists only.
        EXPECT_EQ(mz, nullptr);
        VernichteCollection(l);
        VernichteCollection(m);
        VernichteCollection(als_menge);
        return;
    }
    ASSERT_NE(mz, nullptr);
    EXPECT_EQ(mz->size(), geordnet.size()) << code;
    EXPECT_EQ(Elemente(*mz), Elemente(menge)) << code;
    VernichteCollection(l);
    VernichteCollection(m);
    VernichteCollection(als_menge);
}

TEST(StdCVerpackung, NumbersKeepTheirListOrderAndSetsAscendWithoutDuplicates)
{
    PruefeZahlen<int, int32_t>(11, {5, -3, 5, 9}, {-3, 5, 9});
    PruefeZahlen<int, int32_t>(105, {2, 1}, {1, 2});
    PruefeZahlen<double, double>(12, {2.5, 1.0, 2.5}, {1.0, 2.5});
    PruefeZahlen<double, double>(103, {7.0}, {7.0});
    PruefeZahlen<float, float>(13, {0.5f, -0.5f}, {-0.5f, 0.5f});
    PruefeZahlen<unsigned long long, uint64_t>(21, {1ull << 40, 3, 1ull << 40}, {3, 1ull << 40});
    PruefeZahlen<unsigned long long, uint64_t>(106, {4, 4}, {4});
    PruefeZahlen<eKoordRefSys, int32_t>(97, {static_cast<eKoordRefSys>(25832), static_cast<eKoordRefSys>(4326)},
                                        {static_cast<eKoordRefSys>(4326), static_cast<eKoordRefSys>(25832)});
}

TEST(StdCVerpackung, FlagsAreOneByteEach)
{
    Liste<bool> liste;
    for (bool b : {true, false, true})
        liste.push_back(b);
    Collection* c = Verpacke(14, 2, &liste);
    auto* bytes = static_cast<unsigned char*>(VerdilC_Elemente(c));
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 1);
    auto* zurueck = static_cast<Liste<bool>*>(EntpackeCollection(c));
    EXPECT_EQ(Elemente(*zurueck), Elemente(liste));
    VernichteCollection(c);
    Menge<bool> menge;
    for (bool b : {true, false, true})
        menge.insert(b);
    Collection* m = Verpacke(14, 1, &menge);
    EXPECT_EQ(m->nAnzahl, 2);
    VernichteCollection(m);
}

TEST(StdCVerpackung, TextsBecomeBuffersOfTheirOwnSize)
{
    Liste<Text> liste;
    liste.push_back(Text("a"));
    liste.push_back(Text(""));
    Collection* c = Verpacke(17, 2, &liste);
    auto* erster = Slot<CText*>(c, 0);
    auto* zweiter = Slot<CText*>(c, 1);
    EXPECT_EQ(erster->nKapazitaet, 1u);
    EXPECT_EQ(erster->nLaenge, 1u);
    EXPECT_STREQ(erster->zeichen, "a");
    EXPECT_EQ(zweiter->nKapazitaet, 0u);
    EXPECT_EQ(zweiter->nLaenge, 0u);
    VernichteCollection(c);

    // Coming in, a text is read to its zero byte whatever its length field says.
    Collection* ein = ErzeugeCollection(3, 17, 1, 1);
    for (int i = 0; i < 3; ++i) {
        CText* t = VerdilCErzeugeText(10);
        // Through the buffer's address: the declared array is only its first bytes.
        std::memcpy(reinterpret_cast<char*>(t) + offsetof(CText, zeichen), i == 1 ? "zwei" : "eins", 5);
        t->nLaenge = 10;
        SetzeSlot(ein, static_cast<std::size_t>(i), t);
    }
    auto* menge = static_cast<Menge<Text>*>(EntpackeCollection(ein));
    ASSERT_NE(menge, nullptr);
    ASSERT_EQ(menge->size(), 2u);
    EXPECT_TRUE(*menge->begin() == Text("eins"));
    VernichteCollection(ein);
}

TEST(StdCVerpackung, DatesAndCoordinatesAreCopiesTheBlockOwns)
{
    Halter<Datum> spaet(Datum::Erzeuge(2021, 3, 5));
    Halter<Datum> frueh(Datum::Erzeuge(1999, 12, 31));
    Menge<Datum> daten;
    daten.insert(*spaet);
    daten.insert(*frueh);
    daten.insert(*spaet);
    Collection* c = Verpacke(15, 1, &daten);
    ASSERT_EQ(c->nAnzahl, 2);
    auto* erster = static_cast<VerdilObjekt*>(Slot<void*>(c, 0));
    auto* d0 = dynamic_cast<Datum*>(erster);
    ASSERT_NE(d0, nullptr);
    EXPECT_TRUE(d0->IstGleich(frueh.get())) << "sets ascend";
    EXPECT_NE(static_cast<void*>(d0), static_cast<void*>(frueh.get())) << "a copy";
    VernichteCollection(c);
    EXPECT_FALSE(VerdilObjekt::IstLebend(erster));

    Halter<Koordinate> k(Koordinate::Erzeuge(3.5, 5.8, 1.0f, static_cast<eKoordRefSys>(25832), eKoordRefSys{}));
    Liste<Koordinate> koordinaten;
    koordinaten.push_back(*k);
    Collection* kc = Verpacke(16, 2, &koordinaten);
    auto* kopie = dynamic_cast<Koordinate*>(static_cast<VerdilObjekt*>(Slot<void*>(kc, 0)));
    ASSERT_NE(kopie, nullptr);
    EXPECT_TRUE(kopie->IstGleich(k.get()));
    // Back in, the container holds its own copies: the block's objects may go.
    auto* zurueck = static_cast<Liste<Koordinate>*>(EntpackeCollection(kc));
    EXPECT_TRUE(zurueck->front().IstGleich(k.get()));
    VernichteCollection(kc);
}

TEST(StdCVerpackung, ObjectsCrossAsTheirHandles)
{
    Halter<GeoPunkt> p1(GeoPunkt::Erzeuge());
    Halter<Binaerdaten> b(Binaerdaten::Erzeuge());
    Liste<Geometrie*> geometrien;
    geometrien.push_back(p1.get());
    geometrien.push_back(nullptr);
    Collection* c = Verpacke(19, 2, &geometrien);
    EXPECT_EQ(Slot<void*>(c, 0), H(p1.get()));
    EXPECT_EQ(Slot<void*>(c, 1), nullptr);
    auto* zurueck = static_cast<Liste<Geometrie*>*>(EntpackeCollection(c));
    EXPECT_EQ(zurueck->front(), p1.get());
    VernichteCollection(c);
    EXPECT_TRUE(VerdilObjekt::IstLebend(p1.get())) << "lent, not owned";

    Menge<Binaerdaten*> binaer;
    binaer.insert(b.get());
    Collection* bc = Verpacke(20, 1, &binaer);
    EXPECT_EQ(Slot<void*>(bc, 0), H(b.get()));
    VernichteCollection(bc);

    // Schema items only through Verpacke_Liste.
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    Liste<Objektart const*> arten;
    arten.push_back(Objektart::Gib(Text("Punkt"), v.get()));
    Collection* leer = Verpacke(98, 2, &arten);
    EXPECT_EQ(leer->nAnzahl, 0);
    EXPECT_EQ(leer->nTyp, 98);
    VernichteCollection(leer);
    Collection* ac = Verpacke_Liste(98, 2, &arten);
    ASSERT_EQ(ac->nAnzahl, 1);
    EXPECT_EQ(Slot<void*>(ac, 0), H(arten.front()));
    auto* az = static_cast<Liste<Objektart const*>*>(EntpackeCollection(ac));
    EXPECT_EQ(az->front(), arten.front());
    VernichteCollection(ac);
    Collection* kr = Verpacke_Liste(17, 2, &arten);
    EXPECT_EQ(kr->nAnzahl, 0);
    EXPECT_EQ(kr->nTyp, 18);
    VernichteCollection(kr);
}

// Domain objects cross as their handles and come back as their identifiers; a set
// of them is written in its own order. Code-list versions only as lists.
TEST(StdCVerpackung, DomainObjectsAndCodeListVersions)
{
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(v.get()));
    Objektart const* punkt = Objektart::Gib(Text("Punkt"), v.get());
    Fachobjekt* erstes = bestand->FuegeHinzu(punkt);
    Fachobjekt* zweites = bestand->FuegeHinzu(punkt);
    Collection* ein = ErzeugeCollection(3, 18, 1, 1);
    SetzeSlot<void*>(ein, 0, H(zweites));
    SetzeSlot<void*>(ein, 1, H(erstes));
    SetzeSlot<void*>(ein, 2, H(zweites));
    auto* menge = static_cast<Menge<PasIdentifizierer>*>(EntpackeCollection(ein));
    ASSERT_NE(menge, nullptr);
    ASSERT_EQ(menge->size(), 2u);
    Collection* aus = Verpacke(18, 1, menge);
    ASSERT_EQ(aus->nAnzahl, 2);
    std::size_t i = 0;
    for (PasIdentifizierer const& kennung : *menge) {
        Fachobjekt* f = kennung;
        EXPECT_EQ(Slot<void*>(aus, i++), H(f));
    }
    EXPECT_TRUE((Slot<void*>(aus, 0) == H(erstes)) != (Slot<void*>(aus, 1) == H(erstes)));
    VernichteCollection(aus);
    VernichteCollection(ein);
    EXPECT_TRUE(VerdilObjekt::IstLebend(erstes)) << "lent, not owned";

    Halter<FblVersion> fbl(FblVersion::Erzeuge(1, 6, Text("")));
    Liste<FblVersion*> versionen;
    versionen.push_back(fbl.get());
    Collection* fc = Verpacke_Liste(101, 2, &versionen);
    ASSERT_EQ(fc->nAnzahl, 1);
    EXPECT_EQ(fc->nTyp, 101);
    EXPECT_EQ(Slot<void*>(fc, 0), H(fbl.get()));
    VernichteCollection(fc);
}

TEST(StdCVerpackung, TheEdgesOfPackingGiveNullOrAnEmptyBlock)
{
    Liste<int> liste;
    liste.push_back(1);
    EXPECT_EQ(Verpacke(10, 2, &liste), nullptr);
    EXPECT_EQ(Verpacke(11, 0, &liste), nullptr);
    EXPECT_EQ(Verpacke(11, 2, nullptr), nullptr);
    Collection* art3 = Verpacke(11, 3, &liste);
    EXPECT_EQ(art3->nAnzahl, 0);
    EXPECT_EQ(art3->nArt, 3);
    VernichteCollection(art3);
    EXPECT_EQ(Verpacke_Liste(98, 1, &liste), nullptr);
    Menge<int> leer;
    Collection* c = Verpacke(11, 1, &leer);
    EXPECT_EQ(c->nAnzahl, 0);
    EXPECT_EQ(c->nArt, 1);
    VernichteCollection(c);
}

TEST(StdCVerpackung, UnpackingRefusesWhatItCannotBuild)
{
    struct Fall {
        int code, art;
    };
    // Empty code, no kind, an unknown code, a set of schema items, kind 3, as a
    // host writes them into a block's header.
    for (Fall f : {Fall{10, 2}, Fall{11, 0}, Fall{55, 2}, Fall{98, 1}, Fall{11, 3}}) {
        Collection* c = ErzeugeCollection(1, 11, 2, 1);
        c->nTyp = static_cast<int16_t>(f.code);
        c->nArt = static_cast<int16_t>(f.art);
        EXPECT_EQ(EntpackeCollection(c), nullptr) << f.code << " " << f.art;
        VernichteCollection(c);
    }
    EXPECT_EQ(EntpackeCollection(nullptr), nullptr);
    Collection fremd{1, 11, 2, nullptr};
    EXPECT_EQ(EntpackeCollection(&fremd), nullptr);
    // A count beyond the block's memory, and one made larger by the host.
    Collection* c = ErzeugeCollection(2, 11, 2, 1);
    c->nAnzahl = 1000;
    EXPECT_EQ(EntpackeCollection(c), nullptr);
    c->nAnzahl = 0;
    auto* leer = static_cast<Liste<int>*>(EntpackeCollection(c));
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->size(), 0u);
    VernichteCollection(c);
}

// A block with an element that does not hold gets no container, also not a
// partial one that a second call would hand on as if it were complete.
TEST(StdCVerpackung, AFailedUnpackingLeavesNoPartialContainer)
{
    Halter<Datum> gut(Datum::Erzeuge(2001, 1, 1));
    Datum* weg = Datum::Erzeuge(2002, 2, 2);
    void* weg_h = static_cast<VerdilObjekt*>(weg);
    weg->Vernichte();
    Collection* c = ErzeugeCollection(2, 15, 2, 1);
    SetzeSlot<void*>(c, 0, static_cast<VerdilObjekt*>(gut.release()));
    SetzeSlot<void*>(c, 1, weg_h);
    EXPECT_EQ(EntpackeCollection(c), nullptr);
    EXPECT_EQ(c->pBehaelter, nullptr);
    EXPECT_EQ(EntpackeCollection(c), nullptr);
    // Mended, the block unpacks with all its elements.
    Datum* neu = Datum::Erzeuge(2003, 3, 3);
    SetzeSlot<void*>(c, 1, static_cast<VerdilObjekt*>(neu));
    auto* liste = static_cast<Liste<Datum>*>(EntpackeCollection(c));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->size(), 2u);
    VernichteCollection(c);

    // Through an operation function the failure is reported with its code.
    Collection* texte = ErzeugeCollection(1, 17, 2, 1);
    CText fremd{4, 1, {'a', 0, 0, 0}};
    SetzeSlot<CText*>(texte, 0, &fremd);
    EXPECT_EQ(EntpackeCollection(texte), nullptr);
    SetzeSlot<CText*>(texte, 0, nullptr);
    VernichteCollection(texte);
}

// The C interface's own results: a list value read as a list block.
TEST(StdCVerpackung, AValueReadAsACollectionHasItsCodeAndKind)
{
    Halter<AnyType> wert(AnyType::Erzeuge(true));
    wert->FuegeHinzu<Koordinate>(*Halter<Koordinate>(Koordinate::Erzeuge(1, 2, 3, eKoordRefSys{}, eKoordRefSys{})));
    Collection* c = nullptr;
    void* exc = nullptr;
    ASSERT_EQ(AnyType_Gib_KoordinatenListe(static_cast<VerdilObjekt*>(wert.get()), &c, &exc), 0);
    EXPECT_EQ(c->nTyp, 16);
    EXPECT_EQ(c->nArt, 2);
    EXPECT_EQ(c->nAnzahl, 1);
    VernichteCollection(c);
    // A set is not read as a list: no block, the variable as it was.
    Collection* unveraendert = reinterpret_cast<Collection*>(0x4711);
    EXPECT_EQ(static_cast<uint32_t>(AnyType_Gib_KoordinatenMenge(static_cast<VerdilObjekt*>(wert.get()), &unveraendert, &exc)),
              0xA0493003u);
    EXPECT_EQ(unveraendert, reinterpret_cast<Collection*>(0x4711));
    VerdilObjekt_Vernichte(exc, nullptr);
}

} // namespace

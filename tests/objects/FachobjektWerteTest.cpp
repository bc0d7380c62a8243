#include "support/FachobjektProbe.h"
#include "support/KatalogPruefer.h"

#include "Ausnahmen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Verdil;
using VerdilTest::Fange;

namespace {

class FachobjektWerteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        art = katalog.ErzeugeArt("Abschnitt",
                                 {{"A", typ_integer},
                                  {"B", typ_integer},
                                  {"C", typ_integer},
                                  {"D", typ_integer},
                                  {"E", typ_integer}});
        objekt = FachobjektZugriff::Erzeuge(art);
    }
    void TearDown() override
    {
        if (objekt)
            objekt->Vernichte();
    }

    // Writes the value into the record of the property index, as the setter does.
    void Schreibe(unsigned int index, int wert)
    {
        bool angelegt = false;
        unsigned int position = FachobjektZugriff::GibWert(objekt, nullptr, index, true, angelegt);
        WertType& satz = FachobjektZugriff::GibWerte(objekt)[position];
        satz.m_Wert.Setze<int>(wert);
        satz.m_nIndex = static_cast<uint16_t>(index);
        satz.m_cZustand = WertType::kMitWert;
    }

    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Fachobjekt* objekt = nullptr;
};

} // namespace

TEST_F(FachobjektWerteTest, GibWert_GrowsByDoublingUpToThePropertyCountThenByOne)
{
    unsigned int const vektoren = Fachobjekt::GibWertVektoren();
    unsigned int const kopien = Fachobjekt::GibWertKopien();
    // Index 0xFFFE holds the foreign links, which every type may carry.
    std::vector<unsigned int> const indizes = {0, 1, 2, 3, 4, 0xFFFE};
    std::vector<unsigned int> const groessen = {1, 2, 4, 4, 5, 6};
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        Schreibe(indizes[i], static_cast<int>(10 * i));
        EXPECT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), groessen[i]) << "record " << i;
    }
    EXPECT_EQ(Fachobjekt::GibWertVektoren(), vektoren + 1);
    EXPECT_EQ(Fachobjekt::GibWertKopien(), kopien + 4);
    // Every value moved with its record.
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        AnyType const* wert = FachobjektZugriff::Suche(objekt, indizes[i]);
        ASSERT_NE(wert, nullptr);
        EXPECT_EQ(wert->Gib<int>(), static_cast<int>(10 * i));
    }
}

TEST(FachobjektWertanzahl, NextSizeStopsAtTheWritablePropertiesThenAtAllThenGrowsByOne)
{
    struct Fall {
        unsigned int alt, schreibbar, alle, neu;
    };
    Fall const faelle[] = {
        {0, 9, 16, 1},  // the first vector
        {0, 0, 0, 1},   // a type without properties still takes a record
        {1, 9, 16, 2},  {2, 9, 16, 4},  {4, 9, 16, 8},
        {1, 0, 0, 2},   {1, 0, 5, 2},   {1, 2, 2, 2}, // from one always two: GibWert counts nothing then
        {1, 1, 4, 2},   // a type of one property: the next comes from all
        {8, 9, 16, 9},  // stops at the writable properties, not at 16
        {9, 9, 16, 16}, // an artificial or implicit one comes: up to all
        {16, 9, 16, 17}, // pseudo-properties beyond all: one more each
        {3, 3, 3, 4},
        {40000, 50000, 60000, 50000},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(FachobjektZugriff::NaechsteWertanzahl(f.alt, f.schreibbar, f.alle), f.neu)
            << f.alt << " " << f.schreibbar << " " << f.alle;
}

// Growing moves texts and sets over as they are: nothing is lost, copied twice
// or released on the way.
TEST_F(FachobjektWerteTest, GibWert_GrowthMovesTextsAndSetsUnchanged)
{
    auto satz = [&](unsigned int index) -> AnyType& {
        bool angelegt = false;
        unsigned int position = FachobjektZugriff::GibWert(objekt, nullptr, index, true, angelegt);
        WertType& satz = FachobjektZugriff::GibWerte(objekt)[position];
        satz.m_nIndex = static_cast<uint16_t>(index);
        satz.m_cZustand = WertType::kMitWert;
        return satz.m_Wert;
    };
    Text const lang("ein Text, der nicht in den kurzen Puffer passt");
    Menge<int> menge;
    menge.insert(1);
    menge.insert(2);
    satz(0).Setze<Text>(lang);
    satz(1).Setze<Menge<int>>(menge);
    // Past two, then past four records.
    for (unsigned int index = 2; index < 5; ++index)
        satz(index).Setze<Text>(lang);
    ASSERT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), 5u);
    AnyType const* t = FachobjektZugriff::Suche(objekt, 0);
    AnyType const* m = FachobjektZugriff::Suche(objekt, 1);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(t->Gib<Text>(), lang);
    Menge<int> const gelesen = m->Gib<Menge<int>>();
    EXPECT_EQ(gelesen.size(), 2u);
    EXPECT_NE(gelesen.find(1), gelesen.end());
    EXPECT_NE(gelesen.find(2), gelesen.end());
}

TEST_F(FachobjektWerteTest, GibWert_FindsWithoutCreatingAndTellsWhenItMadeTheVector)
{
    bool angelegt = true;
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 3, false, angelegt), 0xFFFFFFFFu);
    EXPECT_FALSE(angelegt);
    EXPECT_EQ(FachobjektZugriff::GibWerte(objekt), nullptr);

    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 3, true, angelegt), 0u);
    EXPECT_TRUE(angelegt);
    FachobjektZugriff::GibWerte(objekt)[0].m_nIndex = 3;
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 3, false, angelegt), 0u);
    EXPECT_FALSE(angelegt);
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 4, false, angelegt), 0xFFFFFFFFu);
}

TEST_F(FachobjektWerteTest, GibWert_ReusesAFreeRecordBeforeGrowing)
{
    Schreibe(0, 1);
    Schreibe(1, 2);
    FachobjektZugriff::GibWerte(objekt)[0].m_nIndex = WertType::kFrei;
    bool angelegt = false;
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 4, true, angelegt), 0u);
    EXPECT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), 2u);
}

// The record of a property is found wherever it stands, also behind free
// records; a new one takes the first free record.
TEST_F(FachobjektWerteTest, GibWert_FindsTheRecordBehindFreeOnesAndTakesTheFirstFree)
{
    constexpr uint16_t F = WertType::kFrei;
    struct Fall {
        std::vector<uint16_t> indizes;
        unsigned int gesucht;
        unsigned int gefunden;  // without creating
        unsigned int angelegt;  // with creating
    };
    Fall const faelle[] = {
        {{3, F, 5, F}, 5, 2, 2},
        {{3, F, 5, F}, 3, 0, 0},
        {{3, F, 5, F}, 7, 0xFFFFFFFFu, 1},
        {{F, F, F, 4}, 4, 3, 3},
        {{F, F, F, 4}, 2, 0xFFFFFFFFu, 0},
        {{1, 2, 3, 4}, 4, 3, 3},
        {{1, 2, F, 4}, 0, 0xFFFFFFFFu, 2},
    };
    // Each layout once as the object file fills it (every record in use) and
    // once handed out of a vector reserved one longer (a free record at the
    // bound).
    for (bool reserviert : {false, true}) {
        for (Fall const& fall : faelle) {
            SCOPED_TRACE(reserviert ? "reserved" : "filled");
            unsigned int const anzahl = static_cast<unsigned int>(fall.indizes.size());
            if (reserviert) {
                FachobjektZugriff::LegeWerteAn(objekt, 0);
                FachobjektZugriff::ReserviereWerte(objekt, anzahl + 1);
                for (unsigned int i = 0; i < anzahl; ++i)
                    Schreibe(100 + i, 0);
            } else {
                FachobjektZugriff::LegeWerteAn(objekt, anzahl);
            }
            for (std::size_t i = 0; i < fall.indizes.size(); ++i)
                FachobjektZugriff::GibWerte(objekt)[i].m_nIndex = fall.indizes[i];
            bool angelegt = true;
            EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, fall.gesucht, false, angelegt), fall.gefunden)
                << "Index " << fall.gesucht;
            EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, fall.gesucht, true, angelegt), fall.angelegt)
                << "Index " << fall.gesucht;
            EXPECT_FALSE(angelegt);
            EXPECT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), anzahl + (reserviert ? 1 : 0));
        }
    }
    // No free record in use: a new one is the one at the bound.
    bool angelegt = true;
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 9, false, angelegt), 0xFFFFFFFFu);
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 7, true, angelegt), 2u);
    FachobjektZugriff::GibWerte(objekt)[2].m_nIndex = 7;
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 9, true, angelegt), 4u);
    EXPECT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), 5u);
}

// Records reserved up front stay free until handed out: each record handed
// out, also one freed and taken again or one at the end of a grown vector,
// is found afterwards, and a new one takes the first free record.
TEST_F(FachobjektWerteTest, GibWert_FindsRecordsHandedOutOfAReservedVector)
{
    constexpr unsigned int kKeine = 0xFFFFFFFFu;
    FachobjektZugriff::ReserviereWerte(objekt, 3);
    ASSERT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), 3u);
    bool angelegt = true;
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 2, false, angelegt), kKeine);

    Schreibe(2, 20);
    Schreibe(4, 40);
    FachobjektZugriff::GibWerte(objekt)[0].m_nIndex = WertType::kFrei;
    Schreibe(0, 0);
    Schreibe(1, 10);
    Schreibe(3, 30); // grows the vector
    struct Fall {
        unsigned int index;
        unsigned int position;
    };
    for (Fall const fall : {Fall{0, 0}, Fall{4, 1}, Fall{1, 2}, Fall{3, 3}, Fall{2, kKeine}}) {
        EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, fall.index, false, angelegt), fall.position)
            << "Index " << fall.index;
        if (fall.position != kKeine) {
            EXPECT_EQ(FachobjektZugriff::GibWerte(objekt)[fall.position].m_Wert.Gib<int>(),
                      static_cast<int>(fall.index * 10));
        }
    }
    unsigned int const groesse = FachobjektZugriff::GibAnzahlWerte(objekt);
    ASSERT_GT(groesse, 4u);
    EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, 2, true, angelegt), 4u);
    EXPECT_FALSE(angelegt);
}

// A vector reserved for a reader answers in one step while its properties come
// in ascending order; any other order, a write taken back (its record free
// again) or an index beyond the record's field must give what the walk over
// the records gives: the property's record, else the first free one, else the
// one at the bound.
TEST_F(FachobjektWerteTest, GibWert_ReservedVectorAgreesWithTheWalkWhateverTheOrder)
{
    constexpr unsigned int kKeine = 0xFFFFFFFFu;
    constexpr int kZurueck = -1; // takes the last write back
    constexpr unsigned int kGross = 0x10003; // kept as 3 in the record
    struct Fall {
        char const* name;
        std::vector<long> schritte; // an index to write, or kZurueck
    };
    Fall const faelle[] = {
        {"ascending", {0, 1, 2, 3, 4}},
        {"the last again", {1, 1, 3, 3}},
        {"an earlier one again", {1, 3, 1, 4}},
        {"descending", {4, 2, 0, 3, 1}},
        {"gaps", {0, 2, 4, 1, 3}},
        {"taken back, then lower", {1, 3, kZurueck, 2, 4}},
        {"taken back, then higher", {1, 3, kZurueck, 5, 4}},
        {"taken back first", {2, kZurueck, 1, 2}},
        {"taken back, lower in its place", {1, 3, kZurueck, 0, 1, 2}},
        {"beyond the field", {2, kGross, 3, kGross, 4}},
        {"beyond the field, then an earlier one", {5, kGross, 5, 4}},
        {"past the reservation", {0, 1, 2, 3, 4, 7, 5, 7}},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FachobjektZugriff::LegeWerteAn(objekt, 0);
        FachobjektZugriff::ReserviereWerte(objekt, 5);
        std::vector<uint16_t> modell; // the indices of the records up to the bound
        auto suche = [&](unsigned int index) {
            for (unsigned int i = 0; i < modell.size(); ++i)
                if (modell[i] == index)
                    return i;
            return kKeine;
        };
        unsigned int zuletzt = kKeine;
        for (long const schritt : fall.schritte) {
            bool angelegt = true;
            if (schritt == kZurueck) {
                FachobjektZugriff::GibWerte(objekt)[zuletzt].m_nIndex = WertType::kFrei;
                modell[zuletzt] = WertType::kFrei;
                continue;
            }
            unsigned int const index = static_cast<unsigned int>(schritt);
            unsigned int erwartet = suche(index);
            EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, index, false, angelegt), erwartet)
                << "Index " << index;
            if (erwartet == kKeine)
                erwartet = suche(WertType::kFrei);
            if (erwartet == kKeine) {
                erwartet = static_cast<unsigned int>(modell.size());
                modell.push_back(WertType::kFrei);
            }
            zuletzt = FachobjektZugriff::GibWert(objekt, nullptr, index, true, angelegt);
            ASSERT_EQ(zuletzt, erwartet) << "Index " << index;
            FachobjektZugriff::GibWerte(objekt)[zuletzt].m_nIndex = static_cast<uint16_t>(index);
            modell[zuletzt] = static_cast<uint16_t>(index);
        }
        bool angelegt = true;
        for (unsigned int index = 0; index < 8; ++index)
            EXPECT_EQ(FachobjektZugriff::GibWert(objekt, nullptr, index, false, angelegt), suche(index))
                << "Index " << index;
    }
}

TEST_F(FachobjektWerteTest, GibWert_RefusesPositionsBeyondTheRecordLimit)
{
    unsigned int index = 0;
    Eigenschaft const* a = KatalogPruefer::Finde(art, Text("A"), index);

    // Occupies the records below the end with indexes other than 0 and free.
    auto belege = [&](unsigned int bis) {
        for (unsigned int i = 0; i < bis; ++i)
            FachobjektZugriff::GibWerte(objekt)[i].m_nIndex = static_cast<uint16_t>(i % 0xFFFD + 1);
    };
    // A full vector of the largest size cannot grow.
    FachobjektZugriff::LegeWerteAn(objekt, 0xFFFE);
    belege(0xFFFE);
    bool angelegt = false;
    VerdilTest::Gefangen voll =
        Fange<UnerlaubterBereich>([&] { FachobjektZugriff::GibWert(objekt, a, 0, true, angelegt); });
    EXPECT_EQ(voll.code, 0xA0494002u);
    EXPECT_EQ(voll.text, "Systemfehler, Index der Eigenschaft A ist zu gross.");
    EXPECT_EQ(voll.schwere, mt_fehler);
    EXPECT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), 0xFFFEu);

    // A reloaded vector whose only free record lies beyond the limit.
    FachobjektZugriff::LegeWerteAn(objekt, 0x10000);
    belege(0xFFFF);
    EXPECT_EQ(
        Fange<UnerlaubterBereich>([&] { FachobjektZugriff::GibWert(objekt, a, 0, true, angelegt); }).code,
        0xA0494002u);
}

TEST_F(FachobjektWerteTest, LegeWerteAn_ReplacesTheRecordsWithFreshOnes)
{
    Schreibe(0, 5);
    FachobjektZugriff::LegeWerteAn(objekt, 3);
    ASSERT_EQ(FachobjektZugriff::GibAnzahlWerte(objekt), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        WertType const& satz = FachobjektZugriff::GibWerte(objekt)[i];
        EXPECT_EQ(satz.m_nIndex, WertType::kFrei);
        EXPECT_EQ(satz.m_cZustand, WertType::kNieGeschrieben);
        EXPECT_TRUE(satz.m_Wert.IstUnbelegt());
    }
    EXPECT_EQ(FachobjektZugriff::Suche(objekt, 0), nullptr);
    FachobjektZugriff::LegeWerteAn(objekt, 0);
    EXPECT_EQ(FachobjektZugriff::GibWerte(objekt), nullptr);
}

TEST_F(FachobjektWerteTest, Gib_UnknownNameThrowsPropertyMissing)
{
    VerdilTest::Gefangen fehler = Fange<EigenschaftFehlt>([&] { objekt->Gib(Text("a")); });
    EXPECT_EQ(fehler.code, 0xA0492003u);
    EXPECT_EQ(fehler.schwere, mt_warnung);
    EXPECT_EQ(fehler.objekt, objekt);
    EXPECT_EQ(
        fehler.text.rfind("Die Eigenschaft a wurde nicht gefunden für Objektart Abschnitt in Version ", 0),
        0u)
        << fehler.text;

    VerdilTest::Gefangen ohne = Fange<EigenschaftFehlt>([&] { FachobjektZugriff::Gib(objekt, nullptr); });
    EXPECT_EQ(ohne.code, 0xA0492003u);
    EXPECT_EQ(ohne.text.rfind("Eine Eigenschaft fehlt für Objektart Abschnitt in Version ", 0), 0u)
        << ohne.text;
}

TEST_F(FachobjektWerteTest, Gib_UnsetPropertyGivesTheSharedEmptyValue)
{
    AnyType const* erster = objekt->Gib(Text("B"));
    EXPECT_EQ(erster->GibTyp(), typ_leer);
    EXPECT_FALSE(erster->IstMehrwertig());
    EXPECT_EQ(erster->GibAnzahl(), 0u);
    EXPECT_EQ(objekt->Gib(Text("C")), erster);
    // A caller that wrote into it does not leak its value to the next reader;
    // the written value is not emptied under a reader on another thread either,
    // but retired with its content.
    const_cast<AnyType*>(erster)->Setze<int>(5);
    AnyType const* zweiter = objekt->Gib(Text("C"));
    EXPECT_NE(zweiter, erster);
    EXPECT_TRUE(zweiter->IstUnbelegt());
    EXPECT_EQ(erster->Gib<int>(), 5);
    EXPECT_EQ(objekt->Gib(Text("D")), zweiter);
    EXPECT_EQ(FachobjektZugriff::GibWerte(objekt), nullptr);
}

TEST_F(FachobjektWerteTest, Gib_SetPropertyGivesTheRecordsOwnValue)
{
    Schreibe(3, 7);
    AnyType const* wert = objekt->Gib(Text("D"));
    EXPECT_EQ(wert, &FachobjektZugriff::GibWerte(objekt)[0].m_Wert);
    EXPECT_EQ(wert->Gib<int>(), 7);
    EXPECT_FALSE(objekt->IstFixiert());
}

TEST_F(FachobjektWerteTest, Gib_InheritedPropertyIsReadThroughItsCopy)
{
    Objektart* unterart = katalog.ErzeugeArt("Teilabschnitt", {{"F", typ_integer}}, art);
    Fachobjekt* unter = FachobjektZugriff::Erzeuge(unterart);
    FachobjektZugriff::GibSatz(unter, Text("B")).m_Wert.Setze<int>(11);
    EXPECT_EQ(unter->Gib(Text("B"))->Gib<int>(), 11);
    EXPECT_TRUE(objekt->Gib(Text("B"))->IstUnbelegt());
    unter->Vernichte();
}

TEST_F(FachobjektWerteTest, Gib_ByDefinitionWithoutSlotLooksTheNameUp)
{
    unsigned int index = 0;
    Eigenschaft* kopie = KatalogPruefer::Kopiere(KatalogPruefer::Finde(art, Text("E"), index));
    ASSERT_EQ(KatalogPruefer::GibIndex(kopie), -1);
    Schreibe(4, 9);
    EXPECT_EQ(FachobjektZugriff::Gib(objekt, kopie)->Gib<int>(), 9);
    KatalogPruefer::Loesche(kopie);
}

TEST_F(FachobjektWerteTest, Gib_ObjectNumberIsDerivedAsUnsigned64OnEveryRead)
{
    KatalogPruefer::FuegeHinzu(art, {"Verdilnummer", typ_longinteger, agg_ohne, imp_objektnr});
    uint64_t const nummer = 0x1000000007ull;
    Fachobjekt* geladen = FachobjektZugriff::Lade(nummer, 0, art, 0, 0, Text("X"));
    for (int lesung = 0; lesung < 2; ++lesung) {
        AnyType const* wert = geladen->Gib(Text("Verdilnummer"));
        EXPECT_EQ(wert->GibTyp(), typ_longinteger);
        EXPECT_FALSE(wert->IstMehrwertig());
        EXPECT_EQ(wert->Gib<unsigned long long>(), nummer);
    }
    // One record holds the derived value, however often it is read.
    unsigned int belegt = 0;
    for (unsigned int i = 0; i < FachobjektZugriff::GibAnzahlWerte(geladen); ++i)
        belegt += FachobjektZugriff::GibWerte(geladen)[i].m_nIndex != WertType::kFrei ? 1 : 0;
    EXPECT_EQ(belegt, 1u);
    FachobjektZugriff::Loesche(geladen);
}

TEST_F(FachobjektWerteTest, Gib_IdentifierTextFollowsTheObjectIdentifier)
{
    KatalogPruefer::FuegeHinzu(art, {"InternId", typ_string, agg_ohne, imp_internid});
    objekt->SetzeObjektId(Text("A-1"));
    EXPECT_EQ(objekt->Gib(Text("InternId"))->Gib<Text>().AlsString(), "A-1");
    objekt->SetzeObjektId(Text("A-2"));
    EXPECT_EQ(objekt->Gib(Text("InternId"))->Gib<Text>().AlsString(), "A-2");
}

TEST_F(FachobjektWerteTest, Gib_ImplicitKindsNotDerivedYetGiveTheEmptyValue)
{
    KatalogPruefer::FuegeHinzu(art, {"Geo", typ_geometrie, agg_ohne, imp_geometrie});
    EXPECT_TRUE(objekt->Gib(Text("Geo"))->IstUnbelegt());
}

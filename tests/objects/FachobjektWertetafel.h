#pragma once
// One table over the element types and the three aggregations of a property:
// setting, adding, removing, testing and reading back values of a domain object
// of a dataset, and the refusals that leave the object as it was. The FachobjektWertetafel*
// test files run it over parts of the element types. Geometry, which the record
// takes over, has tests of its own (FachobjektGeometriewerteTest.cpp).

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Version.h"
#include "support/AnyTypeProbe.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace VerdilTest::Wertetafel {

using namespace Verdil;
using Verdil::Testhilfe::Mitschrift;

inline constexpr uint32_t kTypUnpassend = 0xA0493003;
inline constexpr uint32_t kNichtGefunden = 0xA0492003;

template <class T>
class FachobjektWertetafel : public ::testing::Test {
protected:
    using P = Probe<T>;
    static constexpr bool kBezug = std::is_same_v<T, Fachobjekt*>;

    void SetUp() override
    {
        eTyp const typ = AnyType::TypVon<T>();
        Objektart const* bezug = kBezug ? m_Proben.fach.art : nullptr;
        art = katalog.ErzeugeArt(Verdil::Text("Wertetafel"),
                                 {{"einzeln", typ, agg_ohne, imp_schema, Verdil::Text(), bezug},
                                  {"menge", typ, agg_menge, imp_schema, Verdil::Text(), bezug},
                                  {"liste", typ, agg_liste, imp_schema, Verdil::Text(), bezug}});
        bestand = Datenbestand::Erzeuge(art->GibVersion());
        objekt = bestand->FuegeHinzu(art);
    }
    // The dataset takes its object along.
    void TearDown() override { bestand->Vernichte(); }

    static char const* Name(eAggreg a)
    {
        return a == agg_menge ? "menge" : a == agg_liste ? "liste" : "einzeln";
    }
    static std::string Typtext(eAggreg a)
    {
        return std::string(a == agg_menge ? "Menge von " : a == agg_liste ? "Liste von " : "") + P::kName;
    }
    static T W(int i) { return P::Wert(i); }
    static WertPtr Einzeln(int i) { return WertPtr(AnyType::Erzeuge<T>(W(i))); }
    static WertPtr Container(bool liste, std::vector<int> const& indexe)
    {
        WertPtr v(AnyType::Erzeuge(liste));
        for (int i : indexe)
            v->FuegeHinzu<T>(W(i));
        return v;
    }

    void Setze(eAggreg a, AnyType const& wert) { objekt->Setze(Verdil::Text(Name(a)), &wert); }
    void FuegeHinzu(eAggreg a, AnyType const& wert) { objekt->FuegeHinzu(Verdil::Text(Name(a)), &wert); }
    AnyType const* Lies(eAggreg a) const { return objekt->Gib(Verdil::Text(Name(a))); }
    char Zustand(eAggreg a) const
    {
        unsigned int index = 0;
        KatalogPruefer::Finde(art, Verdil::Text(Name(a)), index);
        bool angelegt = false;
        unsigned int const position = FachobjektZugriff::GibWert(objekt, nullptr, index, false, angelegt);
        return position == 0xFFFFFFFFu ? '0' : FachobjektZugriff::GibWerte(objekt)[position].m_cZustand;
    }

    // The value holds exactly these samples: a single value, or a set (in set
    // order) or list (in this order).
    void Erwarte(eAggreg a, eAggreg gespeichert, std::vector<int> const& indexe) const
    {
        AnyType const* v = Lies(a);
        SCOPED_TRACE(std::string(Name(a)) + ": " + Txt(v->GibText()));
        ASSERT_EQ(v->GibTyp(), AnyType::TypVon<T>());
        ASSERT_EQ(AnyTypeZugriff::Aggregation(*v), gespeichert);
        std::vector<T> werte;
        if (gespeichert == agg_ohne) {
            werte.push_back(v->Gib<T>());
        } else if (gespeichert == agg_liste) {
            for (T const& w : v->Gib<Liste<T>>())
                werte.push_back(w);
        } else {
            for (T const& w : v->Gib<Menge<T>>())
                werte.push_back(w);
        }
        std::vector<T> erwartet;
        if (gespeichert == agg_menge) {
            Menge<T> menge;
            for (int i : indexe)
                menge.insert(W(i));
            for (T const& w : menge)
                erwartet.push_back(w);
        } else {
            for (int i : indexe)
                erwartet.push_back(W(i));
        }
        ASSERT_EQ(werte.size(), erwartet.size());
        for (std::size_t k = 0; k < werte.size(); ++k)
            EXPECT_TRUE(P::Gleich(werte[k], erwartet[k])) << "element " << k;
    }

    ObjektProben m_Proben;
    KatalogPruefer katalog;
    Objektart* art = nullptr;
    Datenbestand* bestand = nullptr;
    Fachobjekt* objekt = nullptr;
};

TYPED_TEST_SUITE_P(FachobjektWertetafel);

TYPED_TEST_P(FachobjektWertetafel, SetzeStoresASingleValueAsTheAggregationHoldsIt)
{
    for (eAggreg a : {agg_ohne, agg_menge, agg_liste}) {
        this->Setze(a, *this->Einzeln(0));
        this->Erwarte(a, a, {0});
        EXPECT_EQ(this->Zustand(a), '1');
    }
    EXPECT_TRUE(this->objekt->IstGeaendert());
}

TYPED_TEST_P(FachobjektWertetafel, SetzeReplacesSetsAndListsAndMakesATwoValueSingleASet)
{
    Mitschrift mitschrift;
    for (eAggreg a : {agg_ohne, agg_menge, agg_liste})
        this->Setze(a, *this->Einzeln(0));
    this->Setze(agg_menge, *this->Container(false, {1}));
    this->Erwarte(agg_menge, agg_menge, {1});
    this->Setze(agg_liste, *this->Container(true, {1, 0, 1}));
    this->Erwarte(agg_liste, agg_liste, {1, 0, 1});

    // A single-valued property given two values holds both as a set.
    this->Setze(agg_ohne, *this->Container(false, {1, 0}));
    this->Erwarte(agg_ohne, agg_menge, {0, 1});
    if constexpr (!TestFixture::kBezug) {
        ASSERT_EQ(mitschrift->m_vZeilen.size(), 1u);
        EXPECT_EQ(mitschrift->m_vZeilen[0],
                  "Wertetafel: Einwertiges Attribut zu Eigenschaft \"einzeln\" vom Typ " +
                      std::string(TestFixture::P::kName) + " wird multipel, Inhalte: " +
                      TestFixture::P::Text(0) + "," + Txt(this->Container(false, {1, 0})->GibText()));
    }
}

TYPED_TEST_P(FachobjektWertetafel, FuegeHinzuMergesIntoWhatIsStored)
{
    Mitschrift mitschrift;
    for (eAggreg a : {agg_ohne, agg_menge, agg_liste})
        this->FuegeHinzu(a, *this->Einzeln(0));
    this->FuegeHinzu(agg_ohne, *this->Einzeln(0));
    this->Erwarte(agg_ohne, agg_ohne, {0});
    EXPECT_TRUE(mitschrift->m_vZeilen.empty());

    this->FuegeHinzu(agg_menge, *this->Einzeln(1));
    this->FuegeHinzu(agg_menge, *this->Einzeln(1));
    this->Erwarte(agg_menge, agg_menge, {0, 1});

    // A list keeps repeats, but a list relation takes an object only once.
    this->FuegeHinzu(agg_liste, *this->Einzeln(0));
    this->FuegeHinzu(agg_liste, *this->Einzeln(1));
    if constexpr (TestFixture::kBezug)
        this->Erwarte(agg_liste, agg_liste, {0, 1});
    else
        this->Erwarte(agg_liste, agg_liste, {0, 0, 1});

    this->FuegeHinzu(agg_ohne, *this->Einzeln(1));
    this->Erwarte(agg_ohne, agg_menge, {0, 1});
    if constexpr (!TestFixture::kBezug) {
        ASSERT_EQ(mitschrift->m_vZeilen.size(), 1u);
        EXPECT_EQ(mitschrift->m_vZeilen[0],
                  "Wertetafel: Einwertiges Attribut zu Eigenschaft \"einzeln\" vom Typ " +
                      std::string(TestFixture::P::kName) +
                      " wird multipel, Inhalte: " + TestFixture::P::Text(0) + "," + TestFixture::P::Text(1));
    }
    // The property that became a set takes further values as a set.
    this->FuegeHinzu(agg_ohne, *this->Einzeln(1));
    this->Erwarte(agg_ohne, agg_menge, {0, 1});
}

TYPED_TEST_P(FachobjektWertetafel, LoescheTakesOneValueOutOfEveryAggregation)
{
    this->Setze(agg_liste, *this->Container(true, {1, 0, 1}));
    this->objekt->Loesche(Verdil::Text("liste"), this->Einzeln(1).get());
    this->Erwarte(agg_liste, agg_liste, {0});

    this->Setze(agg_menge, *this->Container(false, {0, 1}));
    this->objekt->Loesche(Verdil::Text("menge"), this->Einzeln(0).get());
    this->Erwarte(agg_menge, agg_menge, {1});

    this->Setze(agg_ohne, *this->Einzeln(0));
    this->objekt->Loesche(Verdil::Text("einzeln"), this->Einzeln(1).get());
    this->Erwarte(agg_ohne, agg_ohne, {0});
    this->objekt->Loesche(Verdil::Text("einzeln"), this->Einzeln(0).get());
    EXPECT_TRUE(this->Lies(agg_ohne)->IstUnbelegt());
    EXPECT_EQ(this->Zustand(agg_ohne), '2');

    // Without a value the property is emptied; a name the type lacks is no error.
    this->objekt->Loesche(Verdil::Text("menge"), nullptr);
    EXPECT_TRUE(this->Lies(agg_menge)->IstUnbelegt());
    EXPECT_EQ(this->Zustand(agg_menge), '2');
    this->objekt->Loesche(Verdil::Text("unbekannt"), this->Einzeln(0).get());
}

TYPED_TEST_P(FachobjektWertetafel, IstEnthaltenComparesValueAndAggregation)
{
    this->Setze(agg_ohne, *this->Einzeln(0));
    this->Setze(agg_menge, *this->Container(false, {0, 1}));
    EXPECT_TRUE(this->objekt->IstEnthalten(Verdil::Text("einzeln"), this->Einzeln(0).get()));
    EXPECT_FALSE(this->objekt->IstEnthalten(Verdil::Text("einzeln"), this->Einzeln(1).get()));
    EXPECT_FALSE(this->objekt->IstEnthalten(Verdil::Text("menge"), this->Einzeln(0).get()));
    EXPECT_TRUE(this->objekt->IstEnthalten(Verdil::Text("menge"), this->Container(false, {1, 0}).get()));
    EXPECT_FALSE(this->objekt->IstEnthalten(Verdil::Text("liste"), this->Einzeln(0).get()));
}

TYPED_TEST_P(FachobjektWertetafel, EmptyValueResetsEveryAggregation)
{
    WertPtr leer(AnyType::Erzeuge());
    for (eAggreg a : {agg_ohne, agg_menge, agg_liste}) {
        this->Setze(a, *this->Einzeln(0));
        this->Setze(a, *leer);
        EXPECT_TRUE(this->Lies(a)->IstUnbelegt()) << this->Name(a);
        EXPECT_EQ(this->Zustand(a), '2');
    }
}

TYPED_TEST_P(FachobjektWertetafel, RefusedWritesLeaveTheObjectAsItWas)
{
    using T = TypeParam;
    this->Setze(agg_liste, *this->Einzeln(0));
    this->Setze(agg_menge, *this->Einzeln(0));
    uint16_t const flaggen = FachobjektZugriff::GibFlaggen(this->objekt);
    std::string const liste = Txt(this->Lies(agg_liste)->GibText());

    WertPtr fremd(std::is_same_v<T, Verdil::Text> ? AnyType::Erzeuge<int>(1)
                                                  : AnyType::Erzeuge<Verdil::Text>(Verdil::Text("x")));
    std::string const fremdtyp = std::is_same_v<T, Verdil::Text> ? "Integer" : "String";
    for (eAggreg a : {agg_ohne, agg_menge, agg_liste})
        ErwarteAusnahme<TypUngueltig>([&] { this->Setze(a, *fremd); }, kTypUnpassend, mt_fehler,
                                      "Wert unpassend zur Eigenschaft, vorhanden ist " + fremdtyp +
                                          " verlangt wird " + this->Typtext(a));
    ErwarteAusnahme<TypUngueltig>(
        [&] { this->FuegeHinzu(agg_liste, *this->Container(false, {1})); }, kTypUnpassend,
        "Wert unpassend zur Eigenschaft, vorhanden ist " + this->Typtext(agg_menge) + " verlangt wird " +
            this->Typtext(agg_liste));
    ErwarteAusnahme<TypUngueltig>([&] { this->Setze(agg_menge, *this->Container(true, {1})); }, kTypUnpassend,
                                  "Wert unpassend zur Eigenschaft, vorhanden ist " +
                                      this->Typtext(agg_liste) + " verlangt wird " +
                                      this->Typtext(agg_menge));
    ErwarteAusnahme<EigenschaftFehlt>(
        [&] { this->objekt->Setze(Verdil::Text("unbekannt"), this->Einzeln(0).get()); }, kNichtGefunden,
        mt_warnung,
        "Die Eigenschaft unbekannt wurde nicht gefunden für Objektart Wertetafel in Version " +
            Txt(this->art->GibVersion()->GibText(true)));
    // A removal of another element type, or of a set, takes nothing.
    ErwarteAusnahme<TypUngueltig>([&] { this->objekt->Loesche(Verdil::Text("liste"), fremd.get()); },
                                  kTypUnpassend,
                                  "Typen unverträglich bei Löschung, vorhanden ist " +
                                      this->Typtext(agg_liste) + " gelöscht werden soll " + fremdtyp);
    ErwarteAusnahme<TypUngueltig>(
        [&] { this->objekt->Loesche(Verdil::Text("liste"), this->Container(true, {0}).get()); },
        kTypUnpassend,
        "Aggregate werden nicht unterstützt bei Löschung, gefunden wurde " + this->Typtext(agg_liste));

    EXPECT_EQ(FachobjektZugriff::GibFlaggen(this->objekt), flaggen);
    EXPECT_EQ(Txt(this->Lies(agg_liste)->GibText()), liste);
    EXPECT_TRUE(this->Lies(agg_ohne)->IstUnbelegt());
    EXPECT_EQ(this->Zustand(agg_ohne), '0');
}

REGISTER_TYPED_TEST_SUITE_P(FachobjektWertetafel, SetzeStoresASingleValueAsTheAggregationHoldsIt,
                            SetzeReplacesSetsAndListsAndMakesATwoValueSingleASet,
                            FuegeHinzuMergesIntoWhatIsStored, LoescheTakesOneValueOutOfEveryAggregation,
                            IstEnthaltenComparesValueAndAggregation, EmptyValueResetsEveryAggregation,
                            RefusedWritesLeaveTheObjectAsItWas);

} // namespace VerdilTest::Wertetafel

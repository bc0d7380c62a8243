// The value model of AnyType beyond the per-type table: empty values, type
// changes, floating-point tolerance, binary values, memory accounting.

#include "AnyType.h"
#include "Binaerdaten.h"

#include "Datum.h"
#include "Genauigkeit.h"
#include "Koordinate.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

// Restores the precision bound a test changed.
class Schranke {
public:
    explicit Schranke(double neu) : m_dAlt(SetzeGenauigkeitsschranke(neu)) {}
    ~Schranke() { SetzeGenauigkeitsschranke(m_dAlt); }

private:
    double m_dAlt;
};

} // namespace

TEST(AnyType, NewValuesAreEmpty)
{
    WertPtr einzeln(AnyType::Erzeuge());
    EXPECT_EQ(einzeln->GibTyp(), typ_leer);
    EXPECT_EQ(einzeln->GibAnzahl(), 0u);
    EXPECT_TRUE(einzeln->IstUnbelegt());
    EXPECT_FALSE(einzeln->IstMehrwertig());
    EXPECT_EQ(Txt(einzeln->GibText()), "");
    EXPECT_EQ(Txt(einzeln->GibKlassenname()), "AnyType");

    WertPtr liste(AnyType::Erzeuge(true));
    EXPECT_TRUE(liste->IstMehrwertig());
    EXPECT_TRUE(liste->IstGeordnet());
    EXPECT_EQ(Txt(AnyTypeZugriff::Zustand(*liste)), "Liste von leerer Typ");
    WertPtr menge(AnyType::Erzeuge(false));
    EXPECT_TRUE(menge->IstMehrwertig());
    EXPECT_FALSE(menge->IstGeordnet());

    // Same aggregation: equal; single against set: not.
    WertPtr liste2(AnyType::Erzeuge(true));
    EXPECT_TRUE(liste->IstGleich(liste2.get()));
    EXPECT_FALSE(einzeln->IstGleich(menge.get()));
}

TEST(AnyType, LoescheLeavesAnEmptySingleValue)
{
    int const werte[] = {1, 2, 3};
    WertPtr v(AnyType::Erzeuge(true));
    v->Setze<int>(werte, 3);
    v->Loesche();
    EXPECT_EQ(v->GibTyp(), typ_leer);
    EXPECT_FALSE(v->IstMehrwertig());
    EXPECT_EQ(v->GibAnzahl(), 0u);
    // A copy of an empty list is an empty single value.
    WertPtr leer(AnyType::Erzeuge(true));
    WertPtr kopie(leer->Kopiere());
    EXPECT_FALSE(kopie->IstMehrwertig());
}

// A single number assigned over any target becomes that number alone, in
// its own type, and stays apart from its source.
TEST(AnyType, AssigningANumberReplacesEveryTargetWithThatNumber)
{
    auto quellen = [] {
        std::vector<WertPtr> q;
        q.emplace_back(AnyType::Erzeuge<int>(5));
        q.emplace_back(AnyType::Erzeuge<double>(2.5));
        q.emplace_back(AnyType::Erzeuge<float>(1.5f));
        q.emplace_back(AnyType::Erzeuge<bool>(true));
        q.emplace_back(AnyType::Erzeuge<unsigned long long>(1ull << 40));
        return q;
    };
    auto ziele = [] {
        std::vector<WertPtr> z;
        z.emplace_back(AnyType::Erzeuge());
        z.emplace_back(AnyType::Erzeuge(true));
        z.emplace_back(AnyType::Erzeuge<int>(3));
        z.emplace_back(AnyType::Erzeuge<double>(0.25));
        z.emplace_back(AnyType::Erzeuge<Text>(Text("ein Text, der nicht in den kurzen Puffer passt")));
        z.emplace_back(AnyType::Erzeuge<int>(1, false));
        z.emplace_back(AnyType::Erzeuge<double>(4.0, true));
        return z;
    };
    std::vector<WertPtr> const q = quellen();
    for (std::size_t i = 0; i < q.size(); ++i) {
        std::vector<WertPtr> z = ziele();
        for (std::size_t k = 0; k < z.size(); ++k) {
            AnyTypeZugriff::Zuweisen(*z[k], *q[i]);
            EXPECT_TRUE(AnyTypeZugriff::Gleich(*z[k], *q[i])) << i << " " << k;
            EXPECT_EQ(z[k]->GibTyp(), q[i]->GibTyp()) << i << " " << k;
            EXPECT_FALSE(z[k]->IstMehrwertig()) << i << " " << k;
            EXPECT_EQ(z[k]->GibAnzahl(), 1u) << i << " " << k;
            EXPECT_EQ(Txt(z[k]->GibText()), Txt(q[i]->GibText())) << i << " " << k;
        }
    }
    // The copy keeps its number when the source takes another.
    WertPtr quelle(AnyType::Erzeuge<int>(8));
    WertPtr ziel(AnyType::Erzeuge<int>(1));
    AnyTypeZugriff::Zuweisen(*ziel, *quelle);
    quelle->Setze<int>(9);
    EXPECT_EQ(ziel->Gib<int>(), 8);
}

// A value that holds nothing takes a single value at once, anything else is
// cleared first or keeps its storage: every start ends in the same single
// value, with the same flags, and an owning start gives up its ownership.
TEST(AnyType, SettingASingleValueGivesTheSameValueFromEveryStart)
{
    auto starts = [] {
        std::vector<WertPtr> z;
        z.emplace_back(AnyType::Erzeuge());
        z.emplace_back(AnyType::Erzeuge(true));
        z.emplace_back(AnyType::Erzeuge(false));
        z.emplace_back(AnyType::Erzeuge<int>(3));
        z.emplace_back(AnyType::Erzeuge<Text>(Text("alt")));
        z.emplace_back(AnyType::Erzeuge<Text>(Text("alt"), true));
        z.emplace_back(AnyType::Erzeuge<Datum>(Datum::Gib(2020, 2, 1)));
        WertPtr geleert(AnyType::Erzeuge<Text>(Text("alt")));
        geleert->Loesche();
        z.push_back(std::move(geleert));
        // An empty value marked as owning, as a record may be left.
        WertPtr besitzend(AnyType::Erzeuge());
        AnyTypeZugriff::UebernimmInhalt(*besitzend, true);
        z.push_back(std::move(besitzend));
        return z;
    };
    struct Fall {
        char const* name;
        std::function<void(AnyType&)> setze;
    };
    Text const text("ein Text, der nicht in den kurzen Puffer passt");
    unsigned char const bytes[] = {0x00, 0x7F};
    Binaerdaten* const daten = Binaerdaten::Erzeuge(bytes, sizeof bytes);
    std::vector<Fall> const faelle = {
        {"Text", [&](AnyType& v) { v.Setze<Text>(text); }},
        {"int", [](AnyType& v) { v.Setze<int>(-7); }},
        {"double", [](AnyType& v) { v.Setze<double>(2.125); }},
        {"Datum", [](AnyType& v) { v.Setze<Datum>(Datum::Gib(1999, 12, 31)); }},
        {"Koordinate", [](AnyType& v) { v.Setze<Koordinate>(Koordinate()); }},
        // Shared by pointer: no value here owns it.
        {"Binaerdaten*", [&](AnyType& v) { v.Setze<Binaerdaten*>(daten); }},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The general way: over a value of another type, which is cleared first.
        WertPtr erwartet(AnyType::Erzeuge<bool>(true));
        fall.setze(*erwartet);
        std::vector<WertPtr> z = starts();
        for (std::size_t k = 0; k < z.size(); ++k) {
            fall.setze(*z[k]);
            EXPECT_TRUE(AnyTypeZugriff::Gleich(*z[k], *erwartet)) << k;
            EXPECT_EQ(Txt(AnyTypeZugriff::Zustand(*z[k])), Txt(AnyTypeZugriff::Zustand(*erwartet))) << k;
            EXPECT_EQ(AnyTypeZugriff::IstLeer(*z[k]), AnyTypeZugriff::IstLeer(*erwartet)) << k;
            EXPECT_EQ(AnyTypeZugriff::BesitztInhalt(*z[k]), AnyTypeZugriff::BesitztInhalt(*erwartet)) << k;
            EXPECT_EQ(Txt(z[k]->GibText()), Txt(erwartet->GibText())) << k;
            EXPECT_EQ(z[k]->GibAnzahl(), 1u) << k;
        }
    }
    daten->Vernichte();
}

TEST(AnyType, AddingAnotherTypeDiscardsTheOldContent)
{
    WertPtr v(AnyType::Erzeuge());
    v->FuegeHinzu<int>(5);
    v->FuegeHinzu<int>(7);
    EXPECT_EQ(v->Gib<int>(), 7);
    EXPECT_EQ(v->GibAnzahl(), 1u);

    WertPtr liste(AnyType::Erzeuge<int>(1, true));
    liste->FuegeHinzu<int>(2);
    liste->FuegeHinzu<Text>(Text("a"));
    EXPECT_EQ(liste->GibTyp(), typ_string);
    EXPECT_TRUE(liste->IstGeordnet());
    EXPECT_EQ(Txt(liste->GibText()), "TextListe[\"a\"]");

    // A setter of another shape clears first.
    liste->Setze<Menge<int>>(Menge<int>());
    EXPECT_EQ(Txt(liste->GibText()), "IntMenge[]");
    EXPECT_FALSE(AnyTypeZugriff::IstLeer(*liste));
}

TEST(AnyType, TextFormsOfNumbersAndTexts)
{
    EXPECT_EQ(Txt(WertPtr(AnyType::Erzeuge<double>(2.0))->GibText()), "2.000000");
    EXPECT_EQ(Txt(WertPtr(AnyType::Erzeuge<float>(2.0f))->GibText()), "2");
    EXPECT_EQ(Txt(WertPtr(AnyType::Erzeuge<float>(0.1f))->GibText()), "0.1");
    EXPECT_EQ(Txt(WertPtr(AnyType::Erzeuge<int>(-12))->GibText()), "-12");
    bool const wahrheit[] = {true, false, true};
    WertPtr bools(AnyType::Erzeuge(true));
    bools->Setze<bool>(wahrheit, 3);
    EXPECT_EQ(Txt(bools->GibText()), "BoolListe[Ja,Nein,Ja]");
    int const zahlen[] = {3, 1, 2};
    WertPtr menge(AnyType::Erzeuge(false));
    menge->Setze<int>(zahlen, 3);
    EXPECT_EQ(Txt(menge->GibText()), "IntMenge[1,2,3]");
    WertPtr text(AnyType::Erzeuge<Text>(Text("a\"b")));
    EXPECT_EQ(Txt(text->GibText()), "\"a\"b\"");
}

TEST(AnyType, ArraySetterRefusesAnotherElementType)
{
    WertPtr texte(AnyType::Erzeuge<Text>(Text("a"), true));
    int const werte[] = {1};
    ErwarteAusnahme<TypUngueltig>([&] { texte->Setze<int>(werte, 1); }, Verdil::at_TypUnpassend,
                                  "Datentyp unpassend, vorhanden ist Liste von String verlangt wird Liste "
                                  "von Integer oder Menge von Integer");
    EXPECT_EQ(Txt(texte->GibText()), "TextListe[\"a\"]");
}

TEST(AnyType, FloatingPointComparesWithinTheBound)
{
    WertPtr a(AnyType::Erzeuge<double>(1.0));
    WertPtr nah(AnyType::Erzeuge<double>(1.000000005));
    WertPtr fern(AnyType::Erzeuge<double>(1.00000002));
    EXPECT_TRUE(a->IstGleich(nah.get()));
    EXPECT_FALSE(a->IstGleich(fern.get()));
    EXPECT_EQ(a->Vergleiche<double>(2.0, 1.0), 1);
    EXPECT_EQ(a->Vergleiche<float>(1.0f, 2.0f), -1);
    EXPECT_EQ(a->Vergleiche<float>(0.5f, 0.5f), 0);
    {
        Schranke grob(1e-5);
        WertPtr b(AnyType::Erzeuge<double>(1.000001));
        EXPECT_TRUE(a->IstGleich(b.get()));
    }
    double const nan = std::numeric_limits<double>::quiet_NaN();
    WertPtr n(AnyType::Erzeuge<double>(nan));
    WertPtr nkopie(n->Kopiere());
    EXPECT_FALSE(n->IstGleich(nkopie.get()));
    EXPECT_EQ(a->Vergleiche<double>(nan, nan), -1);
}

TEST(AnyType, SetsMergeWithinTheBoundButListsRemoveExactly)
{
    WertPtr menge(AnyType::Erzeuge(false));
    menge->FuegeHinzu<double>(1.0);
    menge->FuegeHinzu<double>(1.0 + 5e-9);
    EXPECT_EQ(menge->GibAnzahl(), 1u);
    menge->FuegeHinzu<double>(1.1);
    EXPECT_EQ(menge->GibAnzahl(), 2u);
    menge->Loesche<double>(1.0 + 5e-9); // within the bound: found
    EXPECT_EQ(menge->GibAnzahl(), 1u);
    EXPECT_TRUE(menge->IstEnthalten<double>(1.1 + 5e-9));

    WertPtr liste(AnyType::Erzeuge<double>(1.0, true));
    liste->Loesche<double>(1.0 + 5e-9); // not exactly equal: stays
    EXPECT_EQ(liste->GibAnzahl(), 1u);
    float const nan = std::numeric_limits<float>::quiet_NaN();
    WertPtr fl(AnyType::Erzeuge<float>(nan, true));
    fl->Loesche<float>(nan);
    EXPECT_EQ(fl->GibAnzahl(), 1u);
}

TEST(AnyType, ReadersRefuseAFloatAsDouble)
{
    WertPtr f(AnyType::Erzeuge<float>(1.5f));
    ErwarteAusnahme<TypUngueltig>([&] { f->Gib<double>(); }, Verdil::at_TypUnpassend,
                                  "Datentyp unpassend, vorhanden ist Float verlangt wird Double");
    WertPtr liste(AnyType::Erzeuge<int>(1, true));
    ErwarteAusnahme<TypUngueltig>(
        [&] { liste->GibBei<double>(0); }, Verdil::at_TypUnpassend,
        "Datentyp unpassend, vorhanden ist Liste von Integer verlangt wird Liste von Double");
}

TEST(AnyType, FirstValueOfNothingIsAWarning)
{
    for (bool mehrwertig : {false, true}) {
        WertPtr v(mehrwertig ? AnyType::Erzeuge(true) : AnyType::Erzeuge());
        try {
            v->GibAnfangswert<double>();
            ADD_FAILURE();
        } catch (UnerlaubterBereich const& e) {
            EXPECT_EQ(static_cast<uint32_t>(e.GibCode()), 0xA0490009u);
            EXPECT_EQ(e.GibSchwere(), mt_warnung);
            EXPECT_EQ(Txt(e.GibMeldungstext()), "AnyType ist leer, Startelement nicht verfügbar.");
            EXPECT_EQ(e.GibObjekt(), v.get());
        }
    }
    WertPtr leer(AnyType::Erzeuge());
    ErwarteAusnahme<UnerlaubterBereich>([&] { leer->GibBei<int>(0); }, 0xA0494002, "Index ist zu gross.");
}

TEST(AnyType, BinaryValuesCompareByContentOnlyAsSingleValues)
{
    BinaerProben proben;
    Binaerdaten* a = Probe<Binaerdaten*>::Wert(0);
    Binaerdaten* gleicherInhalt = a->Kopiere();
    WertPtr e1(AnyType::Erzeuge<Binaerdaten*>(a));
    WertPtr e2(AnyType::Erzeuge<Binaerdaten*>(gleicherInhalt));
    EXPECT_TRUE(e1->IstGleich(e2.get()));
    WertPtr l1(AnyType::Erzeuge<Binaerdaten*>(a, true));
    WertPtr l2(AnyType::Erzeuge<Binaerdaten*>(gleicherInhalt, true));
    EXPECT_FALSE(l1->IstGleich(l2.get()));
    WertPtr null(AnyType::Erzeuge<Binaerdaten*>(nullptr));
    EXPECT_FALSE(null->IstGleich(e1.get()));
    EXPECT_EQ(Txt(null->GibText()), "Binaerdaten:0");
    // The value shares the object: copies and clearing leave it alone.
    WertPtr kopie(e1->Kopiere());
    EXPECT_EQ(kopie->Gib<Binaerdaten*>(), a);
    kopie->Loesche();
    EXPECT_EQ(a->GibAnzahl(), 1u);
    gleicherInhalt->Vernichte();
}

TEST(AnyType, MemoryAccountingUsesTheStoredFigures)
{
    BinaerProben proben;
    EXPECT_EQ(WertPtr(AnyType::Erzeuge<Text>(Text("abc")))->GibSekundaerSpeicherplatz(), 8u);
    EXPECT_EQ(
        WertPtr(AnyType::Erzeuge<Binaerdaten*>(Probe<Binaerdaten*>::Wert(0)))->GibSekundaerSpeicherplatz(),
        64u);
    EXPECT_EQ(WertPtr(AnyType::Erzeuge<Binaerdaten*>(nullptr))->GibSekundaerSpeicherplatz(), 0u);
    EXPECT_EQ(WertPtr(AnyType::Erzeuge<double>(1.0))->GibSekundaerSpeicherplatz(), 0u);
    std::vector<int> tausend(1000, 7);
    WertPtr liste(AnyType::Erzeuge(true));
    liste->Setze<int>(tausend.data(), 1000);
    EXPECT_EQ(liste->GibSekundaerSpeicherplatz(), 4u);
    EXPECT_EQ(WertPtr(AnyType::Erzeuge())->GibSekundaerSpeicherplatz(), 0u);
}

TEST(AnyType, ASixtyFourBitTextFitsTheSlot)
{
    WertPtr v(AnyType::Erzeuge<Text>(Text(std::string(1000, 'x'))));
    EXPECT_EQ(v->Gib<Text>().size(), 1000u);
    v->Setze<Text>(Text("kurz"));
    EXPECT_EQ(Txt(v->Gib<Text>()), "kurz");
    EXPECT_GE(AnyType::kSlotGroesse, sizeof(Text));
}

// Only a single text is lent in place; it follows the value's changes.
TEST(AnyType, OnlyASingleTextIsLentInPlace)
{
    WertPtr text(AnyType::Erzeuge<Text>(Text("Hauptstrasse")));
    ASSERT_NE(text->GibEinzeltext(), nullptr);
    EXPECT_EQ(Txt(*text->GibEinzeltext()), "Hauptstrasse");
    text->Setze<Text>(Text("Ring"));
    EXPECT_EQ(Txt(*text->GibEinzeltext()), "Ring");

    WertPtr leer(AnyType::Erzeuge());
    WertPtr zahl(AnyType::Erzeuge<int>(3));
    WertPtr liste(AnyType::Erzeuge<Text>(Text("a"), true));
    WertPtr menge(AnyType::Erzeuge<Text>(Text("a"), false));
    for (AnyType const* v : {leer.get(), zahl.get(), liste.get(), menge.get()})
        EXPECT_EQ(v->GibEinzeltext(), nullptr) << Txt(AnyTypeZugriff::Zustand(*v));
}

TEST(AnyType, VernichteDestroysAValueThatIsNotProtected)
{
    AnyType* v = AnyType::Erzeuge<int>(1);
    VerdilObjekt const* objekt = v;
    EXPECT_TRUE(VerdilObjekt::IstLebend(objekt));
    v->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(objekt));
}

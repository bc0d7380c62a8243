// Geometry in property values: the family of code 19 and the subtype codes 22
// to 32. One table runs over the seven subtype pointers; the tests around it
// cover the type-fit rule, null and foreign classes, and memory accounting.
// One geometry goes to many values, so they write it into their contents
// (support/AnyTypeProbe.h); what a value object owns is AnyTypeEigentumTest's.

#include "AnyType.h"

#include "AnyEnumerator.h"
#include "Aufzaehlungstexte.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

constexpr uint32_t kTypUnbekannt = 0xA0493000;

std::string Unpassend(std::string const& vorhanden, std::string const& verlangt)
{
    return "Datentyp unpassend, vorhanden ist " + vorhanden + " verlangt wird " + verlangt;
}
std::string Nullzeiger(std::string const& vorhanden, std::string const& verlangt)
{
    return "Nullzeiger gefunden, vorhanden ist " + vorhanden + " verlangt wird " + verlangt;
}

// Per subtype: its codes, whether its first-value reader names the multi code,
// the class of its samples (its own, or one derived from it) and a class that is
// neither.
template <eTyp Typ, eTyp Multi, bool AnfangNenntMulti, class Probe, class Andere>
struct UnterartVon {
    static constexpr eTyp kTyp = Typ;
    static constexpr eTyp kMulti = Multi;
    static constexpr bool kAnfangNenntMulti = AnfangNenntMulti;
    static Probe* Neu() { return Probe::Erzeuge(); }
    static Geometrie* Fremd() { return Andere::Erzeuge(); }
};

template <class S>
struct Unterart;
template <>
struct Unterart<GeoPunkt*> : UnterartVon<typ_punkt, typ_multipunkt, true, GeoPunkt, GeoFlaeche> {
};
// A circular arc is a path twice over.
template <>
struct Unterart<GeoPfad*> : UnterartVon<typ_pfad, typ_leer, false, GeoKreisbogen, GeoPunkt> {
};
template <>
struct Unterart<GeoLinie*> : UnterartVon<typ_linie, typ_multilinie, false, GeoLinie, GeoPunkt> {
};
// A sibling class and a base class are foreign.
template <>
struct Unterart<GeoSpline*> : UnterartVon<typ_spline, typ_leer, false, GeoSpline, GeoKreisbogen> {
};
template <>
struct Unterart<GeoKreisbogen*> : UnterartVon<typ_kreisbogen, typ_leer, false, GeoKreisbogen, GeoLinie> {
};
template <>
struct Unterart<GeoFlaeche*> : UnterartVon<typ_flaeche, typ_multiflaeche, true, GeoFlaeche, GeoPunkt> {
};
template <>
struct Unterart<GeoVolumen*> : UnterartVon<typ_volumen, typ_multivolumen, false, GeoVolumen, GeoFlaeche> {
};

// Frees the geometries a test made, after its values (declared first, so
// destroyed last).
class Geometrien {
public:
    ~Geometrien()
    {
        for (Geometrie* g : m_vecObjekte)
            g->Vernichte();
    }
    template <class G>
    G* operator()(G* g)
    {
        m_vecObjekte.push_back(g);
        return g;
    }

private:
    std::vector<Geometrie*> m_vecObjekte;
};

template <class S>
class AnyTypeGeoUntertyp : public ::testing::Test {
protected:
    using U = Unterart<S>;

    static std::string Name(eAggreg a) { return Txt(AlsText(U::kTyp, a)); }
    // The wanted text of the subtype's own readers: with its multi code.
    static std::string MitMulti(eAggreg a)
    {
        return Name(a) + (U::kMulti != typ_leer ? " oder " + Txt(AlsText(U::kMulti, a)) : std::string());
    }

    // A set or list of the subtype code holding g.
    static WertPtr Container(bool liste, S g) { return WertPtr(ErzeugeWert<S>(g, liste)); }

    Geometrien m_Objekte;
};

using Untertypen =
    ::testing::Types<GeoPunkt*, GeoPfad*, GeoLinie*, GeoSpline*, GeoKreisbogen*, GeoFlaeche*, GeoVolumen*>;
TYPED_TEST_SUITE(AnyTypeGeoUntertyp, Untertypen);

} // namespace

TYPED_TEST(AnyTypeGeoUntertyp, SubtypeCodesComeOnlyFromAdders)
{
    using S = TypeParam;
    using U = Unterart<S>;
    S g = this->m_Objekte(U::Neu());

    ErwarteAusnahme<TypUngueltig>([&] { ErzeugeWert<S>(g)->Vernichte(); }, kTypUnbekannt,
                                  "AnyType: Datentyp wird nicht unterstützt.");
    WertPtr zahl(AnyType::Erzeuge<int>(5));
    ErwarteAusnahme<TypUngueltig>([&] { InhaltVon(zahl).template Setze<S>(g); }, kTypUnbekannt,
                                  "AnyType: Datentyp wird nicht unterstützt.");
    EXPECT_EQ(zahl->Gib<int>(), 5);

    for (bool liste : {false, true}) {
        WertPtr v = this->Container(liste, g);
        EXPECT_EQ(v->GibTyp(), U::kTyp);
        EXPECT_EQ(v->IstGeordnet(), liste);
        EXPECT_EQ(v->GibAnzahl(), 1u);
    }
    WertPtr einzeln(AnyType::Erzeuge());
    InhaltVon(einzeln).template FuegeHinzu<S>(g);
    EXPECT_EQ(einzeln->GibTyp(), U::kTyp);
    EXPECT_FALSE(einzeln->IstMehrwertig());
    EXPECT_EQ(einzeln->template Gib<S>(), g);
    EXPECT_EQ(einzeln->template GibAnfangswert<S>(), g);
    EXPECT_EQ(einzeln->template Gib<Geometrie*>(), g);

    // Array setters compare codes exactly: 19 takes no subtype array.
    S const feld[] = {g, g};
    WertPtr liste(AnyType::Erzeuge(true));
    InhaltVon(liste).template Setze<S>(feld, 2);
    EXPECT_EQ(liste->GibTyp(), U::kTyp);
    EXPECT_EQ(liste->GibAnzahl(), 2u);
    WertPtr neunzehn(ErzeugeWert<Geometrie*>(g, true));
    ErwarteAusnahme<TypUngueltig>(
        [&] { InhaltVon(neunzehn).template Setze<S>(feld, 2); }, Verdil::at_TypUnpassend,
        Unpassend("Liste von Geometrie", this->Name(agg_liste) + " oder " + this->Name(agg_menge)));
    EXPECT_EQ(neunzehn->GibAnzahl(), 1u);
}

TYPED_TEST(AnyTypeGeoUntertyp, SubtypeContentIsReadAsGeometrieOnlyWholeOrByAdders)
{
    using S = TypeParam;
    S g = this->m_Objekte(Unterart<S>::Neu());
    WertPtr liste = this->Container(true, g);
    std::string const vorhanden = this->Name(agg_liste);

    Liste<Geometrie*> kopie = liste->template Gib<Liste<Geometrie*>>();
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_EQ(kopie.front(), g);
    EXPECT_EQ(liste->template GibAnfangswert<S>(), g);
    EXPECT_TRUE(liste->template IstTypPassend<Geometrie*>());

    // The first-value and position readers of Geometrie* want code 19 exactly.
    std::string const geometrie = Unpassend(vorhanden, "Liste von Geometrie");
    ErwarteAusnahme<TypUngueltig>([&] { liste->template GibAnfangswert<Geometrie*>(); },
                                  Verdil::at_TypUnpassend, geometrie);
    ErwarteAusnahme<TypUngueltig>([&] { liste->template GibBei<Geometrie*>(0); }, Verdil::at_TypUnpassend,
                                  geometrie);
    ErwarteAusnahme<TypUngueltig>([&] { liste->template GibBei<S>(0); }, Verdil::at_TypUnpassend, geometrie);
    Geometrie* feld[1] = {};
    ErwarteAusnahme<TypUngueltig>([&] { liste->template GibAlle<Geometrie*>(feld); }, Verdil::at_TypUnpassend,
                                  geometrie);
    EXPECT_EQ(feld[0], nullptr);
    ErwarteAusnahme<TypUngueltig>(
        [&] { liste->template IstEnthalten<S>(g); }, Verdil::at_TypUnpassend,
        Unpassend(vorhanden, "Geometrie oder Liste von Geometrie oder Menge von Geometrie"));
    ErwarteAusnahme<TypUngueltig>(
        [&] {
            Enumerator* e = liste->GibEnumerator();
            e->Vernichte();
        },
        Verdil::at_TypUnpassend, geometrie);

    // A copy has code 19, and a geometry of its own of the element's class.
    WertPtr kopiert(liste->Kopiere());
    EXPECT_EQ(kopiert->GibTyp(), typ_geometrie);
    S const eigene = kopiert->template GibBei<S>(0);
    ASSERT_NE(eigene, nullptr);
    EXPECT_NE(eigene, g);
    EXPECT_EQ(Txt(eigene->GibText()), Txt(g->GibText()));
    EXPECT_FALSE(kopiert->template IstEnthalten<S>(g));
    EXPECT_FALSE(kopiert->IstGleich(liste.get()));
}

TYPED_TEST(AnyTypeGeoUntertyp, AddersMoveBetweenCode19AndTheSubtypeCode)
{
    using S = TypeParam;
    using U = Unterart<S>;
    S g = this->m_Objekte(U::Neu());
    Geometrie* h = this->m_Objekte(U::Fremd());

    // Geometrie* keeps subtype content and makes it 19.
    WertPtr liste = this->Container(true, g);
    InhaltVon(liste).template FuegeHinzu<Geometrie*>(h);
    EXPECT_EQ(liste->GibTyp(), typ_geometrie);
    EXPECT_EQ(liste->GibAnzahl(), 2u);
    // A subtype discards code 19 content.
    InhaltVon(liste).template FuegeHinzu<S>(g);
    EXPECT_EQ(liste->GibTyp(), U::kTyp);
    EXPECT_EQ(liste->GibAnzahl(), 1u);
    // Inserting through a subtype leaves code 19, from 19 and from its own code.
    InhaltVon(liste).template FuegeHinzuBei<S>(g, 0);
    EXPECT_EQ(liste->GibTyp(), typ_geometrie);
    InhaltVon(liste).template FuegeHinzuBei<S>(g, 2);
    EXPECT_EQ(liste->GibAnzahl(), 3u);
    EXPECT_EQ(liste->GibTyp(), typ_geometrie);

    // Another subtype code refuses the insertion, and names the multi code.
    WertPtr fremd(AnyType::Erzeuge(true));
    InhaltVon(fremd).template FuegeHinzu<Geometrie*>(h);
    eTyp const anderer = U::kTyp == typ_punkt ? typ_pfad : typ_punkt;
    AnyTypeZugriff::SetzeTyp(*fremd, anderer);
    ErwarteAusnahme<TypUngueltig>([&] { InhaltVon(fremd).template FuegeHinzuBei<S>(g, 0); },
                                  Verdil::at_TypUnpassend,
                                  Unpassend(Txt(AnyTypeZugriff::Zustand(*fremd)), this->MitMulti(agg_liste)));
    EXPECT_EQ(fremd->GibAnzahl(), 1u);
    InhaltVon(fremd).template FuegeHinzuBei<Geometrie*>(g, 1);
    EXPECT_EQ(fremd->GibTyp(), typ_geometrie);
}

TYPED_TEST(AnyTypeGeoUntertyp, SubtypeReadersTestTheClass)
{
    using S = TypeParam;
    using U = Unterart<S>;
    S g = this->m_Objekte(U::Neu());
    Geometrie* fremd = this->m_Objekte(U::Fremd());

    WertPtr passend(ErzeugeWert<Geometrie*>(g));
    EXPECT_TRUE(passend->template IstTypPassend<S>());
    EXPECT_EQ(passend->template Gib<S>(), g);

    WertPtr falsch(ErzeugeWert<Geometrie*>(fremd));
    ErwarteAusnahme<TypUngueltig>([&] { falsch->template Gib<S>(); }, Verdil::at_TypUnpassend,
                                  Nullzeiger("Geometrie", this->MitMulti(agg_ohne)));
    WertPtr null(ErzeugeWert<Geometrie*>(nullptr));
    EXPECT_EQ(null->template Gib<Geometrie*>(), nullptr);
    ErwarteAusnahme<TypUngueltig>([&] { null->template Gib<S>(); }, Verdil::at_TypUnpassend,
                                  Nullzeiger("Geometrie", this->MitMulti(agg_ohne)));

    // Position readers and the first value give null instead of an error.
    Geometrie* const beide[] = {fremd, g};
    WertPtr liste(AnyType::Erzeuge(true));
    InhaltVon(liste).template Setze<Geometrie*>(beide, 2);
    EXPECT_EQ(liste->template GibBei<S>(0), nullptr);
    EXPECT_EQ(liste->template GibBei<S>(1), g);
    S feld[2] = {g, nullptr};
    liste->template GibAlle<S>(feld);
    EXPECT_EQ(feld[0], nullptr);
    EXPECT_EQ(feld[1], g);
    AnyTypeZugriff::SetzeTyp(*liste, U::kTyp);
    EXPECT_EQ(liste->template GibAnfangswert<S>(), nullptr);
}

TYPED_TEST(AnyTypeGeoUntertyp, FirstValueAcceptsTheMultiCode)
{
    using S = TypeParam;
    using U = Unterart<S>;
    S g = this->m_Objekte(U::Neu());
    WertPtr liste = this->Container(true, g);
    if constexpr (U::kMulti != typ_leer) {
        AnyTypeZugriff::SetzeTyp(*liste, U::kMulti);
        EXPECT_EQ(liste->template GibAnfangswert<S>(), g);
    }
    // A code that fits neither: only some subtypes name their multi code.
    AnyTypeZugriff::SetzeTyp(*liste, typ_geometrie);
    std::string const verlangt = U::kAnfangNenntMulti ? this->MitMulti(agg_liste) : this->Name(agg_liste);
    ErwarteAusnahme<TypUngueltig>([&] { liste->template GibAnfangswert<S>(); }, Verdil::at_TypUnpassend,
                                  Unpassend("Liste von Geometrie", verlangt));
}

TYPED_TEST(AnyTypeGeoUntertyp, RemovingWorksAsGeometrie)
{
    using S = TypeParam;
    using U = Unterart<S>;
    S g = this->m_Objekte(U::Neu());
    Geometrie* h = this->m_Objekte(U::Fremd());

    // Any geometry code passes, also one of another subtype.
    WertPtr menge(AnyType::Erzeuge(false));
    InhaltVon(menge).template FuegeHinzu<Geometrie*>(h);
    InhaltVon(menge).template FuegeHinzu<Geometrie*>(g);
    AnyTypeZugriff::SetzeTyp(*menge, U::kTyp == typ_flaeche ? typ_punkt : typ_flaeche);
    InhaltVon(menge).template Loesche<S>(g);
    EXPECT_EQ(menge->GibAnzahl(), 1u);
    Menge<Geometrie*> rest = menge->template Gib<Menge<Geometrie*>>();
    EXPECT_EQ(*rest.begin(), h);

    WertPtr text(AnyType::Erzeuge<Text>(Text("x")));
    ErwarteAusnahme<TypUngueltig>([&] { InhaltVon(text).template Loesche<S>(g); }, Verdil::at_TypUnpassend,
                                  Unpassend("String", "Geometrie"));
}

TYPED_TEST(AnyTypeGeoUntertyp, RemovingByPositionTestsTheElementClass)
{
    using S = TypeParam;
    using U = Unterart<S>;
    S g = this->m_Objekte(U::Neu());
    Geometrie* h = this->m_Objekte(U::Fremd());

    Geometrie* const beide[] = {g, h};
    WertPtr liste(AnyType::Erzeuge(true));
    InhaltVon(liste).template Setze<Geometrie*>(beide, 2);
    AnyTypeZugriff::SetzeTyp(*liste, U::kTyp);
    std::string const name = this->Name(agg_liste);
    ErwarteAusnahme<TypUngueltig>([&] { InhaltVon(liste).LoescheBei(1); }, Verdil::at_TypUnpassend,
                                  Unpassend(name, name));
    EXPECT_EQ(liste->GibAnzahl(), 2u);
    InhaltVon(liste).LoescheBei(0);
    EXPECT_EQ(liste->GibAnzahl(), 1u);
    // Code 19 takes any geometry.
    AnyTypeZugriff::SetzeTyp(*liste, typ_geometrie);
    InhaltVon(liste).LoescheBei(0);
    EXPECT_EQ(liste->GibAnzahl(), 0u);
}

// ------------------------------------------------------------ the family rule

TEST(AnyTypeGeometrie, TypeFitRelates19WithEverySubtypeCode)
{
    auto passt = [](auto* typ, int code) {
        using T = std::remove_pointer_t<decltype(typ)>;
        WertPtr v(AnyType::Erzeuge(true));
        AnyTypeZugriff::SetzeTyp(*v, static_cast<eTyp>(code));
        return v->IstTypPassend<T>();
    };
    for (int code = typ_leer; code <= typ_multivolumen; ++code) {
        bool const geo = code >= typ_punkt;
        EXPECT_EQ(passt(static_cast<Geometrie**>(nullptr), code), code == typ_geometrie || geo) << code;
        EXPECT_EQ(passt(static_cast<GeoPunkt**>(nullptr), code), code == typ_geometrie || code == typ_punkt)
            << code;
        EXPECT_EQ(passt(static_cast<GeoVolumen**>(nullptr), code),
                  code == typ_geometrie || code == typ_volumen)
            << code;
        EXPECT_EQ(passt(static_cast<int*>(nullptr), code), code == typ_integer) << code;
    }
    EXPECT_EQ(AnyType::TypVon<GeoKreisbogen*>(), typ_kreisbogen);
    EXPECT_EQ(AnyType::TypVon<Liste<Geometrie*>>(), typ_geometrie);
    EXPECT_EQ(AnyType::AggregationVon<Menge<Geometrie*>>(), agg_menge);
}

TEST(AnyTypeGeometrie, RefusalsNameTheSubtypeAndItsMultiCode)
{
    Geometrien objekte;
    GeoLinie* l = objekte(GeoLinie::Erzeuge());
    WertPtr pfade(ErzeugeWert<GeoPfad*>(l, true));
    ErwarteAusnahme<TypUngueltig>(
        [&] { InhaltVon(pfade).FuegeHinzuBei<GeoPunkt*>(nullptr, 0); }, Verdil::at_TypUnpassend,
        "Datentyp unpassend, vorhanden ist Liste von Pfad verlangt wird Liste von Punkt "
        "oder Liste von MultiPunkt");
    WertPtr linie(ErzeugeWert<Geometrie*>(l));
    ErwarteAusnahme<TypUngueltig>(
        [&] { linie->Gib<GeoFlaeche*>(); }, Verdil::at_TypUnpassend,
        "Nullzeiger gefunden, vorhanden ist Geometrie verlangt wird Fläche oder MultiFläche");
    ErwarteAusnahme<TypUngueltig>(
        [&] { pfade->GibAnfangswert<GeoVolumen*>(); }, Verdil::at_TypUnpassend,
        "Datentyp unpassend, vorhanden ist Liste von Pfad verlangt wird Liste von Volumen");
}

TEST(AnyTypeGeometrie, SetsOfSubtypeAndCode19AreUnequal)
{
    Geometrien objekte;
    GeoPunkt* p = objekte(GeoPunkt::Erzeuge());
    WertPtr punkte(ErzeugeWert<GeoPunkt*>(p, false));
    WertPtr geometrien(ErzeugeWert<Geometrie*>(p, false));
    EXPECT_FALSE(punkte->IstGleich(geometrien.get()));
    WertPtr zweite(ErzeugeWert<Geometrie*>(p, false));
    EXPECT_TRUE(geometrien->IstGleich(zweite.get()));
    // Identity, never content: an equal point elsewhere is another geometry.
    GeoPunkt* gleich = objekte(GeoPunkt::Erzeuge());
    WertPtr e1(ErzeugeWert<Geometrie*>(p));
    WertPtr e2(ErzeugeWert<Geometrie*>(gleich));
    EXPECT_FALSE(e1->IstGleich(e2.get()));
}

TEST(AnyTypeGeometrie, SetsOrderGeometryByObjectNumberWithNullFirst)
{
    Geometrien objekte;
    GeoPunkt* a = objekte(GeoPunkt::Erzeuge());
    GeoPunkt* b = objekte(GeoPunkt::Erzeuge());
    WertPtr menge(AnyType::Erzeuge(false));
    InhaltVon(menge).FuegeHinzu<Geometrie*>(b);
    InhaltVon(menge).FuegeHinzu<Geometrie*>(a);
    InhaltVon(menge).FuegeHinzu<Geometrie*>(nullptr);
    InhaltVon(menge).FuegeHinzu<Geometrie*>(b);
    Menge<Geometrie*> inhalt = menge->Gib<Menge<Geometrie*>>();
    std::vector<Geometrie*> reihe;
    for (auto it = inhalt.begin(); it != inhalt.end(); ++it)
        reihe.push_back(*it);
    EXPECT_EQ(reihe, (std::vector<Geometrie*>{nullptr, a, b}));
    EXPECT_TRUE(menge->IstEnthalten<Geometrie*>(nullptr));
    InhaltVon(menge).Loesche<Geometrie*>(a);
    EXPECT_EQ(menge->GibAnzahl(), 2u);
}

TEST(AnyTypeGeometrie, TextAndMemoryAreTheGeometrysOwn)
{
    GeoProben proben;
    Geometrie* p = Probe<Geometrie*>::Wert(0);
    WertPtr einzeln(ErzeugeWert<Geometrie*>(p));
    EXPECT_EQ(Txt(einzeln->GibText()), Txt(p->GibText()));
    EXPECT_EQ(einzeln->GibSekundaerSpeicherplatz(), p->GibSekundaerSpeicherplatz());
    InhaltVon(einzeln).Setze<Geometrie*>(nullptr);
    EXPECT_EQ(einzeln->GibSekundaerSpeicherplatz(), 0u);
    EXPECT_EQ(Txt(einzeln->GibText()), "");

    WertPtr punkte(ErzeugeWert<GeoPunkt*>(static_cast<GeoPunkt*>(p), true));
    InhaltVon(punkte).FuegeHinzu<GeoPunkt*>(static_cast<GeoPunkt*>(Probe<Geometrie*>::Wert(1)));
    EXPECT_EQ(Txt(punkte->GibText()),
              "GeometrieListe[" + Txt(p->GibText()) + "," + Txt(Probe<Geometrie*>::Wert(1)->GibText()) + "]");
    EXPECT_EQ(punkte->GibSekundaerSpeicherplatz(), 4u);
    EXPECT_EQ(Txt(AnyTypeZugriff::Zustand(*punkte)), "Liste von Punkt");
}

TEST(AnyTypeGeometrie, TheUntypedEnumeratorWalksCode19)
{
    GeoProben proben;
    WertPtr liste(ErzeugeWert<Geometrie*>(Probe<Geometrie*>::Wert(0), true));
    Enumerator* e = liste->GibEnumerator();
    auto* geo = dynamic_cast<AnyType::AnyEnumerator<Geometrie*>*>(e);
    ASSERT_NE(geo, nullptr);
    EXPECT_EQ(**geo, Probe<Geometrie*>::Wert(0));
    e->Vernichte();
    WertPtr leer(AnyType::Erzeuge());
    ErwarteAusnahme<TypUngueltig>([&] { leer->GibEnumerator(); }, kTypUnbekannt,
                                  "AnyType::GibEnumerator(): Datentyp wird nicht unterstützt.");
}

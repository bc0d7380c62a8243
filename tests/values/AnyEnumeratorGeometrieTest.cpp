// Value enumerators over geometry: the Geometrie* enumerators that the factory
// makes for values of code 19, and the reads of the seven subtype enumerators,
// which test the recorded code and the class of each element. The values share
// the fixture's geometries, written into their contents (support/AnyTypeProbe.h).

#include "AnyIterator.h"

#include "Enumerator.h"
#include "GeoLinie.h"
#include "GeometrieEnumerator.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "support/AnyEnumeratorProbe.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

using P_ = AnyEnumeratorZugriff;

// A point and a line, released when the test leaves; the values only refer to them.
class GeometrieWerte : public ::testing::Test {
protected:
    ~GeometrieWerte() override
    {
        m_pLinie->Vernichte();
        m_pPunkt->Vernichte();
    }

    GeoPunkt* m_pPunkt = GeoPunkt::Erzeuge(1.0, 2.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
    GeoLinie* m_pLinie = GeoLinie::Erzeuge();
};

// An enumerator of the subtype G over the value, filled as the factory would;
// then, where given, recorded with another code. (Its own value copy holds code
// 19, which a restart under a subtype code refuses, so the code is set afterwards.)
template <class G>
EnumPtr<G*> Subtyp(AnyType const& wert, eTyp aufgezeichnet = typ_leer)
{
    EnumPtr<G*> e;
    if (AnyTypeZugriff::Aggregation(wert) == agg_liste) {
        auto* l = new AnyType::AnyIterator<G*, Liste<Geometrie*>>();
        e.reset(l);
        P_::Fuelle(*l, wert);
    } else {
        auto* m = new AnyType::AnyIterator<G*, Menge<Geometrie*>>();
        e.reset(m);
        P_::Fuelle(*m, wert);
    }
    if (aufgezeichnet != typ_leer)
        P_::SetzeTyp(*e, aufgezeichnet);
    return e;
}

TEST_F(GeometrieWerte, AGeometryListIsWalkedOverTheSharedObjects)
{
    AnyType* liste = ErzeugeWert<Geometrie*>(m_pPunkt, true);
    InhaltVon(liste).FuegeHinzu<Geometrie*>(m_pLinie);
    ASSERT_EQ(liste->GibTyp(), typ_geometrie);
    EnumPtr<Geometrie*> e(liste->GibEnumerator<Geometrie*>());
    EXPECT_EQ(Txt(e->GibKlassenname()), "AnyEnumerator<Geometrie*>");
    EXPECT_EQ(P_::Art(*e), et_any);
    Enumerator& basis = *e;
    EXPECT_EQ(basis.GibObjekt<Geometrie*>(), m_pPunkt);
    e->Weiter();
    // A copy in the middle of the walk outlives the value and the source.
    EnumPtr<Geometrie*> kopie(new AnyType::AnyIterator<Geometrie*, Liste<Geometrie*>>(
        dynamic_cast<AnyType::AnyIterator<Geometrie*, Liste<Geometrie*>>&>(*e)));
    liste->Vernichte();
    e.reset();
    EXPECT_EQ(**kopie, m_pLinie);
    kopie->Weiter();
    EXPECT_TRUE(kopie->IstBeendet());
    kopie->ZumAnfang();
    EXPECT_EQ(kopie->GibWert(), m_pPunkt);
    EXPECT_TRUE(VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(m_pPunkt)));
}

TEST_F(GeometrieWerte, TheUntypedFactoryGivesTheGeometryEnumerator)
{
    WertPtr menge(ErzeugeWert<Geometrie*>(m_pLinie, false));
    Enumerator* e = menge->GibEnumerator();
    EXPECT_EQ(e->GibObjekt<Geometrie*>(), m_pLinie);
    e->Vernichte();

    // A single null geometry is an element like any other.
    WertPtr leer(ErzeugeWert<Geometrie*>(nullptr));
    EnumPtr<Geometrie*> n(leer->GibEnumerator<Geometrie*>());
    EXPECT_FALSE(n->IstBeendet());
    EXPECT_EQ(**n, nullptr);
}

// The factory takes code 19 only; a value of a subtype code is refused.
TEST_F(GeometrieWerte, TheFactoryRefusesSubtypeCodes)
{
    // Only the adders keep a subtype code.
    WertPtr linie(AnyType::Erzeuge());
    InhaltVon(linie).FuegeHinzu<GeoLinie*>(m_pLinie);
    ASSERT_EQ(linie->GibTyp(), typ_linie);
    ErwarteAusnahme<TypUngueltig>([&] { linie->GibEnumerator<Geometrie*>(); }, 0xA0493003,
                                  "Datentyp unpassend, vorhanden ist Linie verlangt wird Geometrie");
    ErwarteAusnahme<TypUngueltig>([&] { linie->GibEnumerator(); }, 0xA0493003,
                                  "Datentyp unpassend, vorhanden ist Linie verlangt wird Geometrie");
}

TEST_F(GeometrieWerte, SubtypeEnumeratorsTestTheCodeThenTheEndThenTheClass)
{
    WertPtr allgemein(ErzeugeWert<Geometrie*>(m_pLinie, true));
    WertPtr punkt(ErzeugeWert<Geometrie*>(m_pPunkt));
    WertPtr nichts(ErzeugeWert<Geometrie*>(nullptr));

    // A subclass passes (GeoLinie derives from GeoPfad); kind 6 under code 19.
    EnumPtr<GeoPfad*> pfad = Subtyp<GeoPfad>(*allgemein);
    EXPECT_EQ(pfad->GibObjekt(), m_pLinie);
    EXPECT_EQ(P_::Art(*pfad), et_any);

    // Under its own code and its multi code the kind is 9, and the base reads it.
    for (eTyp code : {typ_punkt, typ_multipunkt}) {
        EnumPtr<GeoPunkt*> p = Subtyp<GeoPunkt>(*punkt, code);
        EXPECT_EQ(P_::Art(*p), et_anygeometrie);
        EXPECT_EQ(Txt(p->GibKlassenname()), "AnyEnumerator<Geometrie*>");
        Enumerator& basis = *p;
        EXPECT_EQ(basis.GibObjekt<GeoPunkt*>(), m_pPunkt);
    }

    std::string const wandeln =
        "Die enthaltenen Objekte lassen sich nicht in den Typ Punkt oder MultiPunkt wandeln.";
    ErwarteAusnahme<TypUngueltig>([&] { Subtyp<GeoPunkt>(*allgemein)->GibObjekt(); }, 0xA0493003, wandeln);
    ErwarteAusnahme<TypUngueltig>([&] { Subtyp<GeoPunkt>(*nichts)->GibObjekt(); }, 0xA0493003, wandeln);

    // The code is tested before the end: a finished enumerator reports it too.
    EnumPtr<GeoPunkt*> falsch = Subtyp<GeoPunkt>(*allgemein, typ_linie);
    for (int k = 0; k < 2; ++k) {
        ErwarteAusnahme<TypUngueltig>(
            [&] { **falsch; }, 0xA0493003,
            "Die enthaltenen Objekte haben den Typ Linie, erwartet wird Punkt oder MultiPunkt");
        falsch->Weiter();
    }
    ErwarteAusnahme<TypUngueltig>([&] { Subtyp<GeoSpline>(*punkt, typ_punkt)->GibWert(); }, 0xA0493003,
                                  "Die enthaltenen Objekte haben den Typ Punkt, erwartet wird Spline");

    // At the end of a walk of the right code the end is reported.
    pfad->Weiter();
    ErwarteAusnahme<EndeErreicht>(
        [&] { pfad->GibObjekt(); }, 0xA0493002,
        "Auslesen beendet oder Enumerator-Objekt ist leer, keine Dereferenzierung möglich.");
}

// A restart compares the own copy's code exactly: 19 does not match a recorded
// subtype code.
TEST_F(GeometrieWerte, ARestartUnderASubtypeCodeIsRefused)
{
    WertPtr allgemein(ErzeugeWert<Geometrie*>(m_pPunkt, true));
    EnumPtr<GeoPunkt*> p = Subtyp<GeoPunkt>(*allgemein, typ_punkt);
    ErwarteAusnahme<TypUngueltig>(
        [&] { p->ZumAnfang(); }, 0xA0493003,
        "Datentyp unpassend, vorhanden ist Liste von Punkt verlangt wird Liste von Geometrie");
}

// Geometry enumerators (kind 8) are read through the base as well.
TEST_F(GeometrieWerte, TheBaseReadsGeometryEnumerators)
{
    Enumerator* e = m_pPunkt->GibEnumerator();
    ErwarteAusnahme<TypUngueltig>([&] { e->GibObjekt<int>(); }, 0xA0493000,
                                  "GeometrieEnumerator: Datentyp wird nicht unterstützt.");
    e->Vernichte();
}

} // namespace

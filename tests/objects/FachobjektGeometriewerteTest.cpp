// Geometry values of domain objects: a written geometry belongs to the record,
// which destroys what it gives up and what it holds when the object goes, and
// never an object that comes back in the new value. The geometries are handed
// over as contents, as the readers hand them, so that the record takes them
// over; a value object's own would stay its own, and the record take copies.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Katalogobjekte.h"
#include "support/KatalogPruefer.h"
#include "support/UmgebungTestbasis.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

using namespace Verdil;
using Verdil::Testhilfe::Mitschrift;
using VerdilTest::ErwarteAusnahme;

namespace {

using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

class FachobjektGeometriewerteTest : public VerdilTest::Katalogobjekte {
protected:
    void SetUp() override
    {
        Katalogobjekte::SetUp();
        objekt = Neu("Wertetest");
    }
    static Geometrie* Punkt(double x)
    {
        return GeoPunkt::Erzeuge(x, 1.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
    }
    static WertPtr Wert(Geometrie* g)
    {
        WertPtr wert(AnyType::Erzeuge());
        wert->AnyWert::Setze<Geometrie*>(g);
        return wert;
    }
    void Ende() { objekt->Vernichte(); }

    Fachobjekt* objekt = nullptr;
};

} // namespace

TEST_F(FachobjektGeometriewerteTest, TheRecordOwnsWhatIsWrittenAndDestroysWhatItGivesUp)
{
    Geometrie* g = Punkt(1);
    Geometrie* h = Punkt(2);
    objekt->Setze(Text("Form"), Wert(g).get());
    EXPECT_EQ(objekt->Gib(Text("Form"))->Gib<Geometrie*>(), g);
    objekt->Setze(Text("Form"), Wert(h).get());
    EXPECT_FALSE(VerdilObjekt::IstLebend(g));
    EXPECT_TRUE(VerdilObjekt::IstLebend(h));
    Ende();
    EXPECT_FALSE(VerdilObjekt::IstLebend(h));
}

TEST_F(FachobjektGeometriewerteTest, AddingTheHeldGeometryAgainKeepsItOwned)
{
    Geometrie* g = Punkt(1);
    objekt->Setze(Text("Form"), Wert(g).get());
    objekt->FuegeHinzu(Text("Form"), Wert(g).get());
    AnyType const* form = objekt->Gib(Text("Form"));
    EXPECT_FALSE(form->IstMehrwertig());
    EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*form));
    EXPECT_TRUE(VerdilObjekt::IstLebend(g));

    // A second geometry makes the single-valued property a set of both.
    Mitschrift mitschrift;
    Geometrie* h = Punkt(2);
    objekt->FuegeHinzu(Text("Form"), Wert(h).get());
    form = objekt->Gib(Text("Form"));
    EXPECT_TRUE(form->IstMehrwertig());
    EXPECT_EQ(form->GibAnzahl(), 2u);
    EXPECT_EQ(mitschrift->m_vEintraege.size(), 1u);
    Ende();
    EXPECT_FALSE(VerdilObjekt::IstLebend(g));
    EXPECT_FALSE(VerdilObjekt::IstLebend(h));
}

TEST_F(FachobjektGeometriewerteTest, GeometryCannotBeRemovedByValue)
{
    Geometrie* g = Punkt(1);
    objekt->Setze(Text("Form"), Wert(g).get());
    ErwarteAusnahme<TypUngueltig>([&] { objekt->Loesche(Text("Form"), Wert(g).get()); }, 0xA0493003,
                                  "Typ wird nicht unterstützt bei Löschung, vorhanden ist Geometrie");
    EXPECT_EQ(objekt->Gib(Text("Form"))->Gib<Geometrie*>(), g);
    // Emptying the property frees it.
    objekt->Loesche(Text("Form"), nullptr);
    EXPECT_FALSE(VerdilObjekt::IstLebend(g));
}

TEST_F(FachobjektGeometriewerteTest, ReplacingASetSparesTheGeometriesThatComeBack)
{
    KatalogPruefer katalog;
    Objektart* art = katalog.ErzeugeArt(Text("Geomenge"), {{"formen", typ_geometrie, agg_menge}});
    Fachobjekt* menge = FachobjektZugriff::Erzeuge(art);
    Geometrie* g1 = Punkt(1);
    Geometrie* g2 = Punkt(2);
    Geometrie* g3 = Punkt(3);
    WertPtr erste(AnyType::Erzeuge(false));
    erste->AnyWert::FuegeHinzu<Geometrie*>(g1);
    erste->AnyWert::FuegeHinzu<Geometrie*>(g2);
    menge->Setze(Text("formen"), erste.get());
    WertPtr zweite(AnyType::Erzeuge(false));
    zweite->AnyWert::FuegeHinzu<Geometrie*>(g2);
    zweite->AnyWert::FuegeHinzu<Geometrie*>(g3);
    menge->Setze(Text("formen"), zweite.get());
    EXPECT_FALSE(VerdilObjekt::IstLebend(g1));
    EXPECT_TRUE(VerdilObjekt::IstLebend(g2));
    EXPECT_TRUE(VerdilObjekt::IstLebend(g3));
    menge->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(g2));
    EXPECT_FALSE(VerdilObjekt::IstLebend(g3));
}

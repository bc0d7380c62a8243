// The geometry base: factory, systems, binding and lifetime, copying with and
// without the copy map, components, point reduction, storage and GML ids.

#include "support/GeoLinieProbe.h"
#include "support/GeometriePruefer.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "AnyType.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"

#include <cpl_conv.h>
#include <ogr_geometry.h>

#include <vector>

namespace VerdilTest {
namespace {

// ------------------------------------------------------------ factory

struct ErzeugeFall {
    eGeoTyp typ;
    eLinientyp linientyp;
    char const* klasse; // null: no object
};

// One table row is one call of Erzeuge. The line type picks the class only among lines:
// lt_kreisbogen gives GeoKreisbogen and lt_spline gives GeoSpline, while lt_gerade, lt_klothoide
// and lt_keine all end in GeoLinie. A type without a class gives a null pointer instead of an
// exception, so callers have to test the result.
TEST(Geometrie_Erzeuge, MakesTheClassOfTheTypeAndLineType)
{
    ErzeugeFall const faelle[] = {
        {geo_punkt, lt_keine, "GeoPunkt"},
        {geo_linie, lt_gerade, "GeoLinie"},
        {geo_linie, lt_klothoide, "GeoLinie"},
        {geo_linie, lt_keine, "GeoLinie"},
        {geo_linie, lt_kreisbogen, "GeoKreisbogen"},
        {geo_linie, lt_spline, "GeoSpline"},
        {geo_flaeche, lt_keine, "GeoFlaeche"},
        {geo_rechteck, lt_keine, "GeoRechteck"},
        {geo_volumen, lt_keine, "GeoVolumen"},
        {geo_ohne, lt_keine, nullptr},
        {static_cast<eGeoTyp>(6), lt_keine, nullptr},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.typ));
        // The empty Text leaves the new object without coordinates, which is why IstLeer is
        // expected below for all rows that give an object.
        Halter<Geometrie> g(Geometrie::Erzeuge(f.typ, Krs(25832), Krs(160), Text(), f.linientyp));
        // The null rows leave the loop here, because the checks further down dereference g.
        if (f.klasse == nullptr) {
            EXPECT_EQ(g, nullptr);
            continue;
        }
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->GibKlassenname().AlsString(), f.klasse);
        EXPECT_TRUE(g->IstLeer());
        EXPECT_EQ(g->GibKoordRefSys(false), Krs(25832));
        EXPECT_EQ(g->GibHoehensystem(false), Krs(160));
    }
}

// With true the two getters trade places: GibKoordRefSys(true) answers 160, which was passed as
// the height system, and GibHoehensystem(true) answers 25832.
TEST(Geometrie_Erzeuge, SwappedGettersGiveTheOtherSystem)
{
    Halter<Geometrie> g(Geometrie::Erzeuge(geo_punkt, Krs(25832), Krs(160), Text(), lt_keine));
    EXPECT_EQ(g->GibKoordRefSys(true), Krs(160));
    EXPECT_EQ(g->GibHoehensystem(true), Krs(25832));
}

// 25832 is accepted as third-last system argument but not in the height position after it. The
// exception leaves Erzeuge itself, so the Halter never receives a pointer and there is nothing to
// release.
TEST(Geometrie_Erzeuge, RefusesAnInvalidHeightSystem)
{
    ErwarteAusnahme<KoordinatensystemUngueltig>(
        [] { Halter<Geometrie> g(Geometrie::Erzeuge(geo_linie, Krs(25832), Krs(25832), Text(), lt_gerade)); },
        0xA0490102u, mt_warnung,
        "Der Wert " + AlsText(Krs(25832)).AlsString() + " bezeichnet kein gültiges Höhensystem.");
}

// The factory table above makes an empty rectangle from an empty Text. A text with content is
// passed on to SetzeWKT, and the message names that method rather than Erzeuge, although Erzeuge
// is what the caller called.
TEST(Geometrie_Erzeuge, RectangleRefusesWkt)
{
    ErwarteAusnahme<NichtImplementiert>(
        [] {
            Halter<Geometrie> g(
                Geometrie::Erzeuge(geo_rechteck, Krs(25832), Krs(0), Text("POINT (1 2)"), lt_keine));
        },
        0xA0490006u, mt_fehler, "Methode \"SetzeWKT\" wird nicht unterstützt.");
}

// ------------------------------------------------------------ systems

// KopieGleicht answers true only where Kopiere gives the same geometry in
// another object; a copy takes no holders, and a copied point is neither
// connected nor an outer boundary.
TEST(Geometrie_KopieGleicht, OnlyPointsAndPlainLinesOfTheirOwnWithoutComponentsAndHolders)
{
    Halter<GeoPunkt> gebunden(GeoPunkt::Erzeuge(7, 8, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert));
    Halter<GeoLinie> halter(GeoLinie::Erzeuge());
    // The first argument becomes the holder and the second the bound component. Both sides lose
    // KopieGleicht by it: the line because it now has a component, the point because it now has a
    // holder.
    GeometrieZugriff::Binde(*halter, *gebunden);
    struct Fall {
        char const* was;
        Geometrie const* g;
        // The expected answer, which also decides whether the copy is examined at all.
        bool gleich;
    };
    Halter<GeoPunkt> punkt(GeoPunkt::Erzeuge(1, 2, 3.5f, Krs(25832), krs_DHHN2016_NH));
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    linie->FuegeHinzu(GeoPunkt(0, 0, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    linie->FuegeHinzu(GeoPunkt(1, 1, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert), false);
    Halter<GeoPunkt> leer(GeoPunkt::Erzeuge());
    Halter<GeoPunkt> mehrfach(GeoPunkt::Erzeuge(1, 2, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert));
    mehrfach->FuegeHinzu(GeoPunkt(3, 4, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert));
    Halter<GeoLinie> bogen = Bogen(0, 0, 1, 1, 2, 0);
    Fall const faelle[] = {
        {"a point", punkt.get(), true},
        {"a plain line", linie.get(), true},
        {"an empty point", leer.get(), false},
        {"a multi-point", mehrfach.get(), false},
        {"a line with a bound point", halter.get(), false},
        {"a point bound into a line", gebunden.get(), false},
        {"an arc", bogen.get(), false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(f.g->KopieGleicht(), f.gleich);
        // A false answer promises nothing about the copy, so only the rows with true go on to
        // compare it with its source.
        if (!f.gleich)
            continue;
        Halter<Geometrie> kopie(f.g->Kopiere());
        EXPECT_EQ(kopie->GibKlassenname().AlsString(), f.g->GibKlassenname().AlsString());
        EXPECT_EQ(kopie->GibWKT().AlsString(), f.g->GibWKT().AlsString());
        EXPECT_EQ(kopie->GibKoordRefSys(false), f.g->GibKoordRefSys(false));
        EXPECT_EQ(kopie->GibHoehensystem(false), f.g->GibHoehensystem(false));
        EXPECT_EQ(kopie->IstVerbunden(), f.g->IstVerbunden());
        EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*kopie), 0u);
        // The copy must qualify again, so that a copy of a copy is still the same geometry.
        EXPECT_TRUE(kopie->KopieGleicht());
    }
}

// The systems are set on the composite after its components are in place, so the setters have to
// walk down to them. Both components are checked, since a setter that stopped at the first one
// would otherwise pass.
TEST(Geometrie_Systeme, SettingASystemReachesEveryComponent)
{
    Halter<GeoPunkt> multi(GeoPunkt::Erzeuge());
    multi->SetzeKoordRefSys(Krs(25832));
    // release() takes the point out of its Halter and Uebergib makes the composite its owner.
    // Without release() two owners would free the same point.
    GeometrieZugriff::Uebergib(*multi, Punkt(1, 2, 25832).release());
    GeometrieZugriff::Uebergib(*multi, Punkt(3, 4, 25832).release());

    multi->SetzeKoordRefSys(krs_undefiniert);
    multi->SetzeHoehensystem(Krs(160));
    for (unsigned int i = 0; i < 2; ++i) {
        EXPECT_EQ(GeometrieZugriff::Komponente(*multi, i)->GibKoordRefSys(false), krs_undefiniert);
        EXPECT_EQ(GeometrieZugriff::Komponente(*multi, i)->GibHoehensystem(false), Krs(160));
    }
    // The undefined system is a valid height system for the setter, and it replaces the 160 in the
    // components too.
    multi->SetzeHoehensystem(krs_undefiniert);
    EXPECT_EQ(GeometrieZugriff::Komponente(*multi, 1)->GibHoehensystem(false), krs_undefiniert);
}

// The value is checked before anything is stored: after the exception the point still answers 160,
// not 4711 and not undefined.
TEST(Geometrie_Systeme, RefusedHeightSystemLeavesTheOldOne)
{
    Halter<GeoPunkt> p = Punkt(1, 2, 25832, 0.0f, 160);
    EXPECT_THROW(p->SetzeHoehensystem(Krs(4711)), KoordinatensystemUngueltig);
    EXPECT_EQ(p->GibHoehensystem(false), Krs(160));
}

// ------------------------------------------------------------ emptiness

TEST(Geometrie_IstLeer, CompositeIsEmptyUntilOneComponentHasAPoint)
{
    Halter<GeoPunkt> multi(GeoPunkt::Erzeuge());
    // This component has no point itself, so the mere presence of a component must not make the
    // composite count as filled.
    GeometrieZugriff::Uebergib(*multi, GeoPunkt::Erzeuge());
    EXPECT_TRUE(multi->IstLeer());
    GeometrieZugriff::Uebergib(*multi, Punkt(1, 2).release());
    EXPECT_FALSE(multi->IstLeer());
}

// ------------------------------------------------------------ binding and lifetime

class Geometrie_Bindung : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so both holders go before the point
    // they may hold.
    Halter<GeoPunkt> m_Punkt = Punkt(1, 2);
    Halter<GeoPunkt> m_Halter1{GeoPunkt::Erzeuge()};
    Halter<GeoPunkt> m_Halter2{GeoPunkt::Erzeuge()};
};

// Three ways to a refusal share one exception: a geometry into itself, a holder into its own
// component, and two components of the same holder into each other. The first two would close a
// ring of holders.
TEST_F(Geometrie_Bindung, BindingIntoItselfOrIntoAHolderIsRefused)
{
    std::string const meldung = "Einzubindende Geometrie ist bereits enthalten.";
    ErwarteAusnahme<FehlerSchreiben>([&] { GeometrieZugriff::Binde(*m_Halter1, *m_Halter1); }, 0xA0490008u,
                                     mt_warnung, meldung);
    // Punkt lies in Halter1, so Halter1 cannot go into Punkt.
    GeometrieZugriff::Binde(*m_Halter1, *m_Punkt);
    ErwarteAusnahme<FehlerSchreiben>([&] { GeometrieZugriff::Binde(*m_Punkt, *m_Halter1); }, 0xA0490008u,
                                     mt_warnung, meldung);
    // Two geometries held by the same holder cannot be bound into each other either.
    GeometrieZugriff::Binde(*m_Halter1, *m_Halter2);
    EXPECT_THROW(GeometrieZugriff::Binde(*m_Punkt, *m_Halter2), FehlerSchreiben);
}

// The list of holders is kept free of duplicates while the list of components is not. When the
// holder goes, its one entry must vanish as well, or the point would still count as bound to an
// object that no longer exists.
TEST_F(Geometrie_Bindung, BindingTwiceListsTheHolderOnce)
{
    GeometrieZugriff::Binde(*m_Halter1, *m_Punkt);
    GeometrieZugriff::Binde(*m_Halter1, *m_Punkt);
    EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*m_Punkt), 1u);
    // Referenz answers the holder of the point, here the only one.
    EXPECT_EQ(GeometrieZugriff::Referenz(*m_Punkt), m_Halter1.get());
    // The holder lists the point twice among its components, yet never owns it.
    m_Halter1.reset();
    EXPECT_TRUE(VerdilObjekt::IstLebend(m_Punkt.get()));
    EXPECT_FALSE(GeometrieZugriff::IstGebunden(*m_Punkt));
}

// Binding gives a holder no ownership. The count of holders falls from 2 to 1 to 0 as they go, and
// the point stays alive until the Halter that created it lets go.
TEST_F(Geometrie_Bindung, BoundGeometryOutlivesItsHoldersAndGoesWithItsCreator)
{
    GeometrieZugriff::Binde(*m_Halter1, *m_Punkt);
    GeometrieZugriff::Binde(*m_Halter2, *m_Punkt);
    // The raw address is kept because m_Punkt is null after its reset. IstLebend takes that
    // address without the test dereferencing it, so it can be asked about an object that is
    // already gone.
    GeoPunkt* punkt = m_Punkt.get();

    m_Halter1.reset();
    EXPECT_TRUE(VerdilObjekt::IstLebend(punkt));
    EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*punkt), 1u);
    m_Halter2.reset();
    EXPECT_TRUE(VerdilObjekt::IstLebend(punkt));
    EXPECT_FALSE(GeometrieZugriff::IstGebunden(*punkt));
    m_Punkt.reset();
    EXPECT_FALSE(VerdilObjekt::IstLebend(punkt));
}

// The counterpart of the test above: here the creator lets go first. Vernichte on a bound geometry
// only gives up the creator's claim, and the object is destroyed when its last holder goes.
TEST_F(Geometrie_Bindung, ReleasedWhileHeldGoesWithItsLastHolder)
{
    GeometrieZugriff::Binde(*m_Halter1, *m_Punkt);
    GeometrieZugriff::Binde(*m_Halter2, *m_Punkt);
    // release() instead of reset() leaves m_Punkt null, so the fixture does not free the point a
    // second time on its way out.
    GeoPunkt* punkt = m_Punkt.release();
    punkt->Vernichte();
    m_Halter2.reset();
    // Halter1 was bound first and is still there, so the point must survive the loss of Halter2.
    // The check is an ASSERT because the last steps make no sense on a dead object.
    ASSERT_TRUE(VerdilObjekt::IstLebend(punkt));
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*m_Halter1), 1u);
    m_Halter1.reset();
    EXPECT_FALSE(VerdilObjekt::IstLebend(punkt));
}

TEST_F(Geometrie_Bindung, GeometryGoneWhileHeldLeavesNoAddressInItsHolder)
{
    {
        // A geometry on the stack ends with its block whether it is held or not. It therefore has
        // to take itself out of its holder on destruction, otherwise m_Halter1 would keep an
        // address into a finished block.
        GeoPunkt aufDemStapel(5, 6, -99999.0f, Krs(25832), krs_undefiniert);
        GeometrieZugriff::Binde(*m_Halter1, aufDemStapel);
        EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*m_Halter1), 1u);
    }
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*m_Halter1), 0u);
    EXPECT_EQ(m_Halter1->GibAnzahlKomponenten(), 0u);
}

// ------------------------------------------------------------ copying

// Two multi-points that share one bound point, as a reader builds them.
class Geometrie_Kopie : public ::testing::Test {
protected:
    // After this m_Quelle1 holds the shared point alone, and m_Quelle2 holds the shared point at
    // place 0 and a point (7, 8) of its own at place 1. The tests rely on these places.
    void SetUp() override
    {
        GeometrieZugriff::Binde(*m_Quelle1, *m_Geteilt);
        GeometrieZugriff::Binde(*m_Quelle2, *m_Geteilt);
        GeometrieZugriff::Uebergib(*m_Quelle2, Punkt(7, 8).release());
    }

    // Declared first and therefore destroyed last, after both sources that hold it without owning
    // it.
    Halter<GeoPunkt> m_Geteilt = Punkt(1, 2);
    Halter<GeoPunkt> m_Quelle1{GeoPunkt::Erzeuge()};
    Halter<GeoPunkt> m_Quelle2{GeoPunkt::Erzeuge()};
};

// The table remembers which copy belongs to which original, so an original met again yields the
// copy already made. The shared point is copied first, and both later copies find it there and
// bind it instead of making another.
TEST_F(Geometrie_Kopie, OneMapKeepsASharedComponentShared)
{
    Geometrie::Kopiertabelle tabelle;
    Halter<Geometrie> kopie1(m_Geteilt->Kopiere(&tabelle));
    Halter<Geometrie> kopie2(m_Quelle1->Kopiere(&tabelle));
    Halter<Geometrie> kopie3(m_Quelle2->Kopiere(&tabelle));

    // Four originals were met: the shared point, the two sources and the point (7, 8). The shared
    // point is counted once although it was reached three times.
    EXPECT_EQ(tabelle.size(), 4u);
    Geometrie* k2 = GeometrieZugriff::Komponente(*kopie2, 0);
    Geometrie* k3 = GeometrieZugriff::Komponente(*kopie3, 0);
    EXPECT_EQ(k2, kopie1.get());
    EXPECT_EQ(k3, kopie1.get());
    EXPECT_NE(k2, m_Geteilt.get());
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*kopie3), 2u);
}

// Without a table nothing links the two calls, so the shared point is copied twice. Such a
// component belongs to its copied parent outright and is not bound, yet it still compares equal to
// the original.
TEST_F(Geometrie_Kopie, WithoutMapEveryCopyOwnsItsComponents)
{
    Halter<Geometrie> kopie1(m_Quelle1->Kopiere(nullptr));
    Halter<Geometrie> kopie2(m_Quelle2->Kopiere(nullptr));
    Geometrie* k1 = GeometrieZugriff::Komponente(*kopie1, 0);
    Geometrie* k2 = GeometrieZugriff::Komponente(*kopie2, 0);
    EXPECT_NE(k1, k2);
    EXPECT_NE(k1, m_Geteilt.get());
    EXPECT_FALSE(GeometrieZugriff::IstGebunden(*k1));
    EXPECT_TRUE(*k1 == *m_Geteilt);
}

// Here no Halter of the test receives the copy of the shared point; it is reached only through the
// two copied sources. It must live as long as one of them does and go with the second, so both
// orders are run.
TEST_F(Geometrie_Kopie, SharedCopyIsFreedWhicheverHolderGoesFirst)
{
    for (bool ersteZuerst : {true, false}) {
        SCOPED_TRACE(ersteZuerst);
        // A new table for each round: the copies from the round before are destroyed by then, and
        // a table kept over would still refer to them.
        Geometrie::Kopiertabelle tabelle;
        Halter<Geometrie> kopie1(m_Quelle1->Kopiere(&tabelle));
        Halter<Geometrie> kopie2(m_Quelle2->Kopiere(&tabelle));
        Geometrie* geteilt = GeometrieZugriff::Komponente(*kopie1, 0);
        ASSERT_EQ(geteilt, GeometrieZugriff::Komponente(*kopie2, 0));
        if (ersteZuerst) {
            kopie1.reset();
            EXPECT_TRUE(VerdilObjekt::IstLebend(geteilt));
            kopie2.reset();
        } else {
            kopie2.reset();
            EXPECT_TRUE(VerdilObjekt::IstLebend(geteilt));
            kopie1.reset();
        }
        EXPECT_FALSE(VerdilObjekt::IstLebend(geteilt));
    }
}

// The original is bound to two holders, but its copy starts with none. Vernichte therefore ends
// the copy at once, unlike the bound point in ReleasedWhileHeldGoesWithItsLastHolder.
TEST_F(Geometrie_Kopie, CopyOfABoundGeometryIsFreeToGo)
{
    Geometrie* kopie = m_Geteilt->Kopiere(nullptr);
    EXPECT_FALSE(GeometrieZugriff::IstGebunden(*kopie));
    EXPECT_EQ(GeometrieZugriff::AnzahlHalter(*kopie), 0u);
    kopie->Vernichte();
    EXPECT_FALSE(VerdilObjekt::IstLebend(kopie));
}

// The copy must have its own OGR geometry as well. If both objects pointed to the same one, a
// change to one would show in the other and both would free it.
TEST_F(Geometrie_Kopie, CopyIsANewObjectWithItsOwnNumber)
{
    Halter<Geometrie> kopie(m_Geteilt->Kopiere(nullptr));
    EXPECT_NE(kopie->GibIdentifizierer(), m_Geteilt->GibIdentifizierer());
    EXPECT_NE(GeometrieZugriff::Ogr(*kopie), GeometrieZugriff::Ogr(*m_Geteilt));
}

// m_Quelle1 has two components here, the shared point and an empty one. Its copy has one, so
// places in a copy need not match the places in the original once empty components are involved.
TEST_F(Geometrie_Kopie, EmptyComponentsAreDropped)
{
    GeometrieZugriff::Uebergib(*m_Quelle1, GeoPunkt::Erzeuge());
    Halter<Geometrie> kopie(m_Quelle1->Kopiere(nullptr));
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*m_Quelle1), 2u);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*kopie), 1u);
}

// Assignment replaces the coordinates and the system, here (0, 0) in 25832 by (9, 9) in 25833, but
// who holds the target is a matter of the target object and stays. Losing the entry would leave
// m_Quelle1 with a component that no longer knows its holder.
TEST_F(Geometrie_Kopie, AssignmentKeepsTheTargetsHolders)
{
    GeoPunkt ziel(0, 0, -99999.0f, Krs(25832), krs_undefiniert);
    GeoPunkt quelle(9, 9, -99999.0f, Krs(25833), krs_undefiniert);
    GeometrieZugriff::Binde(*m_Quelle1, ziel);
    ziel = quelle;
    EXPECT_EQ(GeometrieZugriff::Referenz(ziel), m_Quelle1.get());
    EXPECT_DOUBLE_EQ(ziel.X(), 9.0);
    EXPECT_EQ(ziel.GibKoordRefSys(false), Krs(25833));
}

// ------------------------------------------------------------ components

TEST(Geometrie_Komponenten, CountsAndCollectsTheLeavesDepthFirst)
{
    // [P1, [P2, P3]]: a nested composite.
    Halter<GeoPunkt> aussen(GeoPunkt::Erzeuge());
    // No Halter is needed for the inner composite, as it is handed over to the outer one a few
    // lines below.
    GeoPunkt* innen = GeoPunkt::Erzeuge();
    GeometrieZugriff::Uebergib(*innen, Punkt(2, 0).release());
    GeometrieZugriff::Uebergib(*innen, Punkt(3, 0).release());
    GeometrieZugriff::Uebergib(*aussen, Punkt(1, 0).release());
    GeometrieZugriff::Uebergib(*aussen, innen);
    // Only leaves are counted: the inner composite adds its two points but not itself, giving 3
    // and not 4.
    ASSERT_EQ(aussen->GibAnzahlKomponenten(), 3u);

    struct Fall {
        unsigned int platz;
        unsigned int erwartet;
    };
    // The room goes down from exactly enough to one place. When it is too small, the first leaves
    // are delivered and the rest is left out without an exception.
    for (Fall f : {Fall{3, 3}, Fall{2, 2}, Fall{1, 1}}) {
        SCOPED_TRACE(f.platz);
        // There is one slot more than the largest room, and all are null at the start, so a write
        // past the room shows up as a slot that is no longer null.
        std::vector<Geometrie*> ziel(4, nullptr);
        unsigned int gefunden = 0;
        aussen->GibKomponenten(ziel.data(), f.platz, gefunden);
        // The number found may exceed the room, so a caller must not use it unchecked as the count
        // of filled slots.
        EXPECT_GE(gefunden, f.erwartet);
        for (unsigned int i = 0; i < 4; ++i) {
            if (i < f.erwartet) {
                ASSERT_NE(ziel[i], nullptr);
                // The x values were chosen to equal the place in depth-first order: P1 at slot 0
                // has 1, P2 at slot 1 has 2, P3 at slot 2 has 3.
                EXPECT_DOUBLE_EQ(static_cast<GeoPunkt*>(ziel[i])->X(), i + 1.0);
                // The caller releases what it was given, and the next round must still find all
                // leaves in aussen.
                ziel[i]->Vernichte();
            } else {
                EXPECT_EQ(ziel[i], nullptr) << "written beyond the room at " << i;
            }
        }
    }
}

// A geometry has either its own OGR geometry or components. Asking a filled line for another one
// therefore first moves the own line into component 0, then makes component 1 and returns the OGR
// geometry of that one. Pointers to the own geometry fetched earlier no longer belong to the line
// itself.
TEST(Geometrie_Komponenten, AccessorMovesTheOwnGeometryIntoAFirstComponent)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (0 0,1 1)");
    ASSERT_NE(GeometrieZugriff::Ogr(*linie), nullptr);

    // The last three flags are the choice of the last component over the first, anlegen, and neu.
    OGRGeometry* neu = GeometrieZugriff::Komponentenziel(*linie, geo_linie, lt_gerade, true, false, true);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(GeometrieZugriff::Ogr(*linie), nullptr);
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 2u);
    Geometrie* erste = GeometrieZugriff::Komponente(*linie, 0);
    Geometrie* zweite = GeometrieZugriff::Komponente(*linie, 1);
    EXPECT_EQ(erste->GibKlassenname().AlsString(), "GeoLinie");
    EXPECT_EQ(erste->GibAnzahlPunkte(), 2u);
    EXPECT_EQ(GeometrieZugriff::Ogr(*zweite), neu);
    // The new component takes over the system of the line it was made in.
    EXPECT_EQ(zweite->GibKoordRefSys(false), Krs(25832));

    // Without anlegen or neu: the OGR geometry of the first or the last component.
    EXPECT_EQ(GeometrieZugriff::Komponentenziel(*linie, geo_linie, lt_gerade, true, false, false), neu);
    EXPECT_EQ(GeometrieZugriff::Komponentenziel(*linie, geo_linie, lt_gerade, false, false, false),
              GeometrieZugriff::Ogr(*erste));
}

// An empty line has nothing to move, so with anlegen it gets its own OGR line directly and remains
// without components.
TEST(Geometrie_Komponenten, AccessorCreatesTheOwnLineOfAnEmptyLine)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "");
    OGRGeometry* eigene =
        GeometrieZugriff::Komponentenziel(*linie, geo_linie, linie->GibLinientyp(), true, true, false);
    ASSERT_NE(eigene, nullptr);
    EXPECT_EQ(GeometrieZugriff::Ogr(*linie), eigene);
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 0u);
    // Nothing is made for a line type without class.
    EXPECT_EQ(GeometrieZugriff::Komponentenziel(*linie, geo_linie, lt_klothoide, true, true, true), nullptr);
}

// Own geometry beside a component is the mixture the accessor cannot resolve. It refuses before
// changing anything, so the count of components is still 1 afterwards.
TEST(Geometrie_Komponenten, AccessorRefusesOwnGeometryBesideComponents)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (0 0,1 1)");
    GeometrieZugriff::Uebergib(*linie, Punkt(5, 5).release());
    ErwarteAusnahme<FehlerLesen>(
        [&] { GeometrieZugriff::Komponentenziel(*linie, geo_linie, lt_gerade, true, true, true); },
        0xA0490009u, mt_fehler, "Geometrie besitzt zuviele Komponenten.");
    EXPECT_EQ(GeometrieZugriff::AnzahlKomponenten(*linie), 1u);
}

// ------------------------------------------------------------ comparison

TEST(Geometrie_Vergleich, ComparesTypeOwnGeometryAndComponentsInOrder)
{
    Halter<Geometrie> a = AusWkt(geo_linie, "LINESTRING (0 0,1 1)");
    Halter<Geometrie> b = AusWkt(geo_linie, "LINESTRING (0 0,1 1)");
    Halter<Geometrie> c = AusWkt(geo_linie, "LINESTRING (0 0,2 1)");
    Halter<Geometrie> flaeche = AusWkt(geo_flaeche, "POLYGON ((0 0,1 0,1 1,0 0))");
    EXPECT_TRUE(*a == *b);
    EXPECT_FALSE(*a == *c);
    EXPECT_FALSE(*a == *flaeche);

    // Both composites have the same two points, but in opposite order, and that is enough to make
    // them unequal.
    Halter<GeoPunkt> m1(GeoPunkt::Erzeuge());
    Halter<GeoPunkt> m2(GeoPunkt::Erzeuge());
    GeometrieZugriff::Uebergib(*m1, Punkt(1, 1).release());
    GeometrieZugriff::Uebergib(*m1, Punkt(2, 2).release());
    GeometrieZugriff::Uebergib(*m2, Punkt(2, 2).release());
    GeometrieZugriff::Uebergib(*m2, Punkt(1, 1).release());
    // The casts make both operands plain Geometrie references, so the operator is chosen for the
    // base type and not for GeoPunkt.
    EXPECT_FALSE(static_cast<Geometrie const&>(*m1) == static_cast<Geometrie const&>(*m2));
    Halter<Geometrie> kopie(m1->Kopiere(nullptr));
    EXPECT_TRUE(static_cast<Geometrie const&>(*m1) == *kopie);
}

// ------------------------------------------------------------ point reduction

struct ReduktionsFall {
    char const* name;
    // The triples are complete even in the 2D rows, where the third value is skipped.
    std::vector<double> punkte; // x, y, z triples
    bool dreiD;
    unsigned int bleiben;
    // Shows which point survived at the end: in the first row 2e-9 and not 1e-9, so the original
    // end point is kept and the inner one goes.
    double letztesX;
};

// Neighbours that coincide within a tolerance are thinned out, but never below two points, since a
// line needs both ends. In the third row (0, 0, 0) and (0, 0, 5) coincide in plan only, so all
// three points stay; two identical points alone stay as well.
TEST(Geometrie_Reduziere, RemovesRepeatedPointsButKeepsTwo)
{
    ReduktionsFall const faelle[] = {
        {"all within the tolerance", {0, 0, 0, 1e-9, 0, 0, 2e-9, 0, 0}, false, 2, 2e-9},
        {"repeated inner point", {0, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0}, false, 3, 2},
        {"heights count in 3D", {0, 0, 0, 0, 0, 5, 1, 0, 5}, true, 3, 1},
        {"repeated point in 3D", {0, 0, 1, 0, 0, 1, 1, 0, 1}, true, 2, 1},
        {"two points stay", {0, 0, 0, 0, 0, 0}, false, 2, 0},
    };
    Halter<Geometrie> besitzer = AusWkt(geo_linie, "");
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.name);
        OGRLineString linie;
        for (size_t i = 0; i < f.punkte.size(); i += 3) {
            // OGR turns a line into 3D as soon as a point with a height is added, so the 2D rows
            // must use the shorter call. The dimension is checked after the reduction as well.
            if (f.dreiD)
                linie.addPoint(f.punkte[i], f.punkte[i + 1], f.punkte[i + 2]);
            else
                linie.addPoint(f.punkte[i], f.punkte[i + 1]);
        }
        GeometrieZugriff::Reduziere(*besitzer, &linie);
        EXPECT_EQ(static_cast<unsigned int>(linie.getNumPoints()), f.bleiben);
        EXPECT_EQ(linie.getCoordinateDimension(), f.dreiD ? 3 : 2);
        EXPECT_DOUBLE_EQ(linie.getX(linie.getNumPoints() - 1), f.letztesX);
    }
    // A null line is accepted and ignored; the test passes if the call simply returns.
    GeometrieZugriff::Reduziere(*besitzer, nullptr);
}

// ------------------------------------------------------------ storage

TEST(Geometrie_Speicherplatz, CountsTheOgrObjectsOfAllComponents)
{
    // The expected sizes cover the OGR objects and not their vertices: three points in the plane
    // take 48 bytes as doubles alone, yet the line counts 24. The polygon with an outer and an
    // inner ring counts 48.
    struct Fall {
        eGeoTyp typ;
        char const* wkt;
        unsigned int groesse;
    };
    Fall const faelle[] = {
        {geo_punkt, "POINT (1 2 3)", 36},
        {geo_linie, "LINESTRING (0 0,1 1,2 2)", 24},
        {geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 0),(1 1,2 1,2 2,1 1))", 48},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.wkt);
        Halter<Geometrie> g = AusWkt(f.typ, f.wkt);
        EXPECT_EQ(g->GibSekundaerSpeicherplatz(), f.groesse);
    }
    Halter<GeoPunkt> multi(GeoPunkt::Erzeuge());
    GeometrieZugriff::Uebergib(*multi, Punkt(1, 1).release());
    GeometrieZugriff::Uebergib(*multi, Punkt(2, 2).release());
    // Two points of 36 each; the composite has no OGR geometry of its own and adds nothing.
    EXPECT_EQ(multi->GibSekundaerSpeicherplatz(), 72u);
}

// ------------------------------------------------------------ text forms

TEST(Geometrie_Text, GmlIdNamesTheKindAndTheObjectNumber)
{
    struct Fall {
        eGeoTyp typ;
        char const* art;
    };
    // A rectangle has no kind of its own and falls to "Other.". For a line with the number 17 and
    // the prefix "id" the result is "idCurve.17"; a null prefix gives "Curve.17".
    for (Fall f : {Fall{geo_punkt, "Point."}, Fall{geo_linie, "Curve."}, Fall{geo_flaeche, "Polygon."},
                   Fall{geo_volumen, "Solid."}, Fall{geo_rechteck, "Other."}}) {
        Halter<Geometrie> g(Geometrie::Erzeuge(f.typ, krs_undefiniert, krs_undefiniert, Text(), lt_gerade));
        std::string nummer = std::to_string(g->GibIdentifizierer());
        EXPECT_EQ(GeometrieZugriff::GmlId(*g, "id").AlsString(), std::string("id") + f.art + nummer);
        EXPECT_EQ(GeometrieZugriff::GmlId(*g, nullptr).AlsString(), f.art + nummer);
    }
}

// A composite has no text of its own: with no component and with two the answer is empty, and only
// a single component lends it its WKT. An empty answer therefore does not mean that the geometry
// is empty.
TEST(Geometrie_Text, WktOfACompositeIsThatOfItsOnlyComponent)
{
    Halter<GeoPunkt> multi(GeoPunkt::Erzeuge());
    EXPECT_EQ(GeometrieZugriff::Wkt(*multi).AlsString(), "");
    GeometrieZugriff::Uebergib(*multi, Punkt(1, 2, 25832, 3.0f).release());
    EXPECT_EQ(GeometrieZugriff::Wkt(*multi).AlsString(),
              GeometrieZugriff::Komponente(*multi, 0)->GibWKT().AlsString());
    GeometrieZugriff::Uebergib(*multi, Punkt(3, 4).release());
    EXPECT_EQ(GeometrieZugriff::Wkt(*multi).AlsString(), "");

    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 2,3 4)");
    EXPECT_EQ(GeometrieZugriff::Wkt(*linie).AlsString(), "LINESTRING (1 2,3 4)");
}

TEST(Geometrie_Text, GmlCarriesIdAndReferenceOnlyForTheExport)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 2,3 4)");
    std::string gml = GeometrieZugriff::Gml(*linie, Text("id7")).AlsString();
    EXPECT_NE(gml.find("gml:id=\"id7\""), std::string::npos) << gml;
    EXPECT_NE(gml.find("Curve"), std::string::npos) << gml;
    EXPECT_NE(gml.find("EPSG:25832"), std::string::npos) << gml;
    // The reference system is attached to the OGR geometry for the export and must be gone
    // afterwards, as the stored geometry carries none.
    EXPECT_EQ(GeometrieZugriff::Ogr(*linie)->getSpatialReference(), nullptr);

    std::string ohneId = GeometrieZugriff::Gml(*linie, Text()).AlsString();
    EXPECT_EQ(ohneId.find("gml:id"), std::string::npos) << ohneId;

    // With the system 0 there is nothing to name, so the attribute is left out rather than written
    // with an empty value.
    Halter<Geometrie> ohneSystem = AusWkt(geo_linie, "LINESTRING (1 2,3 4)", lt_gerade, 0);
    EXPECT_EQ(GeometrieZugriff::Gml(*ohneSystem, Text()).AlsString().find("srsName"), std::string::npos);
}

// ------------------------------------------------------------ extent

TEST(Geometrie_BoundingBox, EmptyGeometryHasNone)
{
    // An extent needs at least one point, so an empty line is refused instead of giving corners
    // with made-up coordinates.
    Halter<Geometrie> linie = AusWkt(geo_linie, "");
    GeoPunkt lu, ro;
    ErwarteAusnahme<FehlerLesen>([&] { linie->BoundingBox(lu, ro); }, 0xA0490009u, mt_warnung,
                                 "Geometrie ist leer.");
}

TEST(Geometrie_BoundingBox, CornersOfALineAndOfAComposite)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 5,3 2,2 4)");
    GeoPunkt lu, ro;
    // The corners are combined from different vertices: x runs from 1 to 3 and y from 2 to 5, so
    // neither (1, 2) nor (3, 5) is a point of the line.
    linie->BoundingBox(lu, ro);
    EXPECT_DOUBLE_EQ(lu.X(), 1);
    EXPECT_DOUBLE_EQ(lu.Y(), 2);
    EXPECT_DOUBLE_EQ(ro.X(), 3);
    EXPECT_DOUBLE_EQ(ro.Y(), 5);
    EXPECT_EQ(lu.GibKoordRefSys(false), Krs(25832));

    // Mixed systems: the composite and its corners carry 0.
    Halter<GeoPunkt> multi(GeoPunkt::Erzeuge());
    GeometrieZugriff::Uebergib(*multi, Punkt(10, -1, 25832).release());
    // An empty component in the middle must be passed over; it must not raise the refusal that an
    // empty geometry gets when asked alone.
    GeometrieZugriff::Uebergib(*multi, GeoPunkt::Erzeuge());
    GeometrieZugriff::Uebergib(*multi, Punkt(-4, 7, 25833).release());
    // lu and ro still carry 25832 from the call before, so the undefined system checked below
    // shows that the call overwrites the system of the corners too.
    multi->BoundingBox(lu, ro);
    EXPECT_DOUBLE_EQ(lu.X(), -4);
    EXPECT_DOUBLE_EQ(lu.Y(), -1);
    EXPECT_DOUBLE_EQ(ro.X(), 10);
    EXPECT_DOUBLE_EQ(ro.Y(), 7);
    EXPECT_EQ(lu.GibKoordRefSys(false), krs_undefiniert);
    EXPECT_EQ(ro.GibKoordRefSys(false), krs_undefiniert);
}

// ------------------------------------------------------------ refusals of the base

TEST(Geometrie_Basis, OperationsOnlyLinesOfferAreRefused)
{
    // A point stands for the classes that do not offer these operations. The refusals are
    // exceptions at run time, so a call through the base compiles for any geometry and must be
    // expected to throw.
    Halter<GeoPunkt> p = Punkt(1, 2);
    ErwarteAusnahme<NichtImplementiert>([&] { p->Interpoliere(0.5); }, 0xA0490006u, mt_fehler,
                                        "Methode \"Interpoliere\" kann nur Linien verarbeiten.");
    Geometrie::Segmentliste segmente;
    ErwarteAusnahme<NichtImplementiert>([&] { p->Segmentiere(segmente); }, 0xA0490006u, mt_fehler,
                                        "Methode \"Segmentiere\" kann nur Linien verarbeiten.");
    // The outputs exist only to complete the call, which throws before a result is of interest.
    double wert = 0;
    Geometrie* ergebnis = nullptr;
    ErwarteAusnahme<NichtImplementiert>(
        [&] {
            p->Verteile(Krs(25832), krs_undefiniert, Geometrie::opLaenge, nullptr, wert, ergebnis, nullptr);
        },
        0xA0490006u, mt_fehler, "Methode \"Verteile\" wurde nicht implementiert.");
}

// The message names the type and both systems, source first and target second, so it can be built
// here only from the same AlsText forms.
TEST(Geometrie_Basis, ClassesWithoutTransformationRefuseIt)
{
    Halter<Geometrie> volumen(Geometrie::Erzeuge(geo_volumen, Krs(25832), krs_undefiniert, Text(), lt_keine));
    ErwarteAusnahme<KoordinatensystemUngueltig>(
        [&] { volumen->Transformiere(Krs(4326)); }, 0xA0490102u, mt_warnung,
        "Die Transformation einer Geometrie des Typs " + AlsText(geo_volumen).AlsString() +
            " von Koordinatenreferenzsystem " + AlsText(Krs(25832)).AlsString() + " in " +
            AlsText(Krs(4326)).AlsString() + " wird nicht unterstützt.");
}

} // namespace
} // namespace VerdilTest

namespace VerdilTest {
namespace {

// A half circle of radius 100 around the origin, given by start, end and a third
// point: its top (0, 100) lies far beyond the defining points.
Halter<Geometrie> Halbkreisbogen(double r = 100, int krs = 25832)
{
    auto anfang = Punkt(-r, 0, krs);
    auto ende = Punkt(r, 0, krs);
    // The factors 0.6 and 0.8 put the point exactly on the circle, as 0.36 + 0.64 = 1: for r = 100
    // it is (60, 80).
    auto dazwischen = Punkt(0.6 * r, 0.8 * r, krs);
    Halter<AnyType> punkte(AnyType::Erzeuge(true));
    // The order matters: start, end, then the point in between, not the order along the arc.
    // release() hands the raw pointers on, so the three Halter no longer free them.
    for (GeoPunkt* p : {anfang.release(), ende.release(), dazwischen.release()})
        punkte->FuegeHinzu<Geometrie*>(p);
    return Halter<Geometrie>(GeoKreisbogen::Erzeuge(*punkte, false));
}

TEST(Geometrie_Kurven, ExtentOfAnArcReachesItsBulge)
{
    Halter<Geometrie> bogen = Halbkreisbogen();
    ASSERT_EQ(bogen->GibLinientyp(), lt_kreisbogen);
    GeoPunkt lu, ro;
    bogen->BoundingBox(lu, ro);
    // The defining points reach only y = 80, so a value above 99 can come only from following the
    // arc. The upper bound allows rounding, but no point outside the circle.
    EXPECT_GT(ro.Y(), 99.0);
    EXPECT_LE(ro.Y(), 100.0 + 1e-9);
    EXPECT_DOUBLE_EQ(lu.X(), -100);
    EXPECT_DOUBLE_EQ(ro.X(), 100);
}

// In degrees as in metres: the bulge is sought to half a metre, which a
// tolerance taken as degrees would miss by the whole arc.
TEST(Geometrie_Kurven, ExtentOfAnArcOfDegreesReachesItsBulge)
{
    // A radius of 0.001 degrees is about 111 metres of latitude, much the size of the arc above.
    // The defining points end at y = 0.0008, while the test asks for more than 0.0009995.
    Halter<Geometrie> bogen = Halbkreisbogen(1e-3, 4258);
    GeoPunkt lu, ro;
    bogen->BoundingBox(lu, ro);
    EXPECT_GT(ro.Y(), 1e-3 - 5e-7);
    EXPECT_LE(ro.Y(), 1e-3 + 1e-12);
}

// The text is read back by OGR rather than compared, so the test does not depend on the number or
// the exact position of the added vertices.
TEST(Geometrie_Kurven, LinearWktOfAnArcIsItsDensifiedLine)
{
    Halter<Geometrie> bogen = Halbkreisbogen();
    OGRGeometry* gelesen = nullptr;
    std::string wkt = bogen->GibLinearesWKT().AlsString();
    ASSERT_EQ(OGRGeometryFactory::createFromWkt(wkt.c_str(), nullptr, &gelesen), OGRERR_NONE) << wkt;
    // OGR's circular string is not derived from OGRLineString, so the cast gives null if the text
    // still describes an arc.
    auto* linie = dynamic_cast<OGRLineString*>(gelesen);
    ASSERT_NE(linie, nullptr) << wkt;
    EXPECT_GT(linie->getNumPoints(), 3);
    EXPECT_EQ(linie->getCoordinateDimension(), GeometrieZugriff::Ogr(*bogen)->getCoordinateDimension());
    // createFromWkt leaves the object to the caller; linie points to the same one and must not be
    // used after this.
    OGRGeometryFactory::destroyGeometry(gelesen);
}

TEST(Geometrie_Kurven, LinearWktOfATinyArcIsThatOfItsDefiningPoints)
{
    // Shorter than the coordinate precision: not worth densifying.
    Halter<Geometrie> bogen = Halbkreisbogen(1e-4);
    char* erwartet = nullptr;
    GeometrieZugriff::Ogr(*bogen)->exportToWkt(&erwartet);
    EXPECT_EQ(bogen->GibLinearesWKT().AlsString(), erwartet);
    // exportToWkt allocates the text with the CPL allocator, so it has to be freed with CPLFree
    // and not with delete or free.
    CPLFree(erwartet);
}

} // namespace
} // namespace VerdilTest

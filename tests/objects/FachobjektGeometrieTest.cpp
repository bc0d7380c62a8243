// The geometry of a domain object as a whole: the virtual names "GeoPunkt",
// "GeoLinie", "GeoFlaeche" and "GeoVolumen" answered from the geometry
// properties of a UML-modelled type, and the compaction of references to
// "direct_position" objects into coordinates.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/DatenbestandZugriff.h"
#include "support/Halter.h"
#include "support/Katalogobjekte.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

// The kind in typ is passed alongside the text and has to fit it, as geo_linie does for a
// LINESTRING. Callers pass the result as a temporary, so the holder lasts until the end of the
// Setze statement and the tests read the geometry back through Gib.
WertPtr GeometrieWert(char const* wkt, eGeoTyp typ)
{
    return WertPtr(
        AnyType::Erzeuge<Geometrie*>(Geometrie::Erzeuge(typ, krs_ETRS89_UTM32, krs_undefiniert, Text(wkt))));
}

// ------------------------------------------------------------ virtual geometry names

class FachobjektGeometrienamenTest : public VerdilTest::Katalogobjekte {};

// The simple and the multiple property receive the same text and kind, so their content can't show
// which one answered. The test therefore compares the addresses of the values.
TEST_F(FachobjektGeometrienamenTest, UmlTypesAnswerEachKindFromTheFirstPropertyWithItsUnit)
{
    Fachobjekt* o = Neu("UML_Geometrietest");
    struct Fall {
        char const* name;
        char const* einfach;  // the property that answers
        char const* mehrfach; // a later one of the same kind, which does not
        char const* wkt;
        eGeoTyp typ;
    } const faelle[] = {
        {"GeoPunkt", "Punkt", "MultiPunkt", "POINT (1 2)", geo_punkt},
        {"GeoLinie", "Kurve", "MultiKurve", "LINESTRING (0 0,1 1)", geo_linie},
    };
    // One object serves both rounds. When GeoLinie is asked, the two point properties are already
    // filled, so the answer also shows that the kinds are kept apart.
    for (Fall const& f : faelle) {
        o->Setze(Text(f.einfach), GeometrieWert(f.wkt, f.typ).get());
        o->Setze(Text(f.mehrfach), GeometrieWert(f.wkt, f.typ).get());
        AnyType const* wert = o->Gib(Text(f.name));
        EXPECT_EQ(wert, o->Gib(Text(f.einfach))) << f.name;
        EXPECT_NE(wert, o->Gib(Text(f.mehrfach))) << f.name;
    }
}

TEST_F(FachobjektGeometrienamenTest, AUmlSectionGivesItsLineUnderGeoLinie)
{
    Fachobjekt* abschnitt = Neu("Abschnitt");
    abschnitt->Setze(Text("Liniengeometrie"), GeometrieWert("LINESTRING (0 0,5 0)", geo_linie).get());
    AnyType const* linie = abschnitt->Gib(Text("GeoLinie"));
    ASSERT_EQ(linie->GibTyp(), typ_geometrie);
    EXPECT_EQ(VerdilTest::Txt(linie->Gib<Geometrie*>()->GibWKT()), "LINESTRING (0 0,5 0)");
    // GibGeometrie has to hand out the very value that Gib returned, not an equal one.
    unsigned int index = 0;
    EXPECT_EQ(abschnitt->GibGeometrie(Text("GeoLinie"), nullptr, index), linie);
}

// Two kinds of miss are told apart. GibGeometrie answers null for a name that is not one of the
// virtual ones, even if it sounds like geometry. A virtual name whose kind the type lacks throws
// EigenschaftFehlt from Gib, just as an unknown name does.
TEST_F(FachobjektGeometrienamenTest, OtherNamesAreNoGeometryAndAMissingKindIsAMissingProperty)
{
    Fachobjekt* abschnitt = Neu("Abschnitt");
    unsigned int index = 0;
    EXPECT_EQ(abschnitt->GibGeometrie(Text("Geometrie"), nullptr, index), nullptr);
    EXPECT_EQ(abschnitt->GibGeometrie(Text("Laenge"), nullptr, index), nullptr);
    VerdilTest::Gefangen const g =
        VerdilTest::Fange<EigenschaftFehlt>([&] { abschnitt->Gib(Text("GeoPunkt")); });
    EXPECT_EQ(g.code, 0xA0492003u);
    EXPECT_THROW(abschnitt->Gib(Text("Gibtsnicht")), EigenschaftFehlt);
}

TEST_F(FachobjektGeometrienamenTest, ExpressObjectsAnswerTheirOwnValue)
{
    VersionHalter alt(Version::Erzeuge(1, 14, 0));
    Fachobjekt* punkt = Neu("Punkt", alt.get());
    unsigned int index = 0;
    // Either catalogue state is accepted: with the property declared, both ways of reading give
    // the same value; without it, the direct request throws instead of answering null.
    if (punkt->HatEigenschaft(Text("GeoPunkt")))
        EXPECT_EQ(punkt->GibGeometrie(Text("GeoPunkt"), nullptr, index), punkt->Gib(Text("GeoPunkt")));
    else
        EXPECT_THROW(punkt->GibGeometrie(Text("GeoPunkt"), nullptr, index), EigenschaftFehlt);
}

// ------------------------------------------------------------ compaction

class FachobjektKompaktTest : public VerdilTest::Katalogobjekte {
protected:
    void SetUp() override
    {
        Katalogobjekte::SetUp();
        alt.reset(Version::Erzeuge(1, 14, 0));
        bestand = Bestand(alt.get());
    }
    // The compaction setting outlives a test, and the last case leaves it switched on, so the
    // value found at the start is put back. The reader is cleared again here in case an exception
    // left the loop early, and before the base class tears down because bestand is needed for it.
    void TearDown() override
    {
        UmgebungZugriff::SpeichereKompakteGeometrie(kompakt);
        DatenbestandZugriff::SetzeCteLeser(bestand, nullptr);
        Katalogobjekte::TearDown();
    }
    Fachobjekt* Position(double x, double y)
    {
        Fachobjekt* d = NeuImBestand("direct_position", alt.get());
        // The value is created as a list, which keeps the order of its entries: x has to come
        // first to be read back as X().
        WertPtr zahlen(AnyType::Erzeuge(true));
        zahlen->FuegeHinzu<double>(x);
        zahlen->FuegeHinzu<double>(y);
        d->Setze(Text("Koordinate"), zahlen.get());
        // The two names together determine the system of the compacted coordinate: "DHDN" and
        // "3GK3" come back as krs_DHDN_3GK3.
        d->Setze(Text("in_pos_ref_system"), WertPtr(AnyType::Erzeuge<Text>(Text("DHDN"))).get());
        d->Setze(Text("in_coordinate_system"), WertPtr(AnyType::Erzeuge<Text>(Text("3GK3"))).get());
        return d;
    }

    VersionHalter alt;
    Datenbestand* bestand = nullptr;
    // Read while the fixture is constructed, before a test can change the setting.
    bool const kompakt = Umgebung::GibKompakteGeometrie();
};

TEST_F(FachobjektKompaktTest, APositionReferenceBecomesItsCoordinateAndThePositionGoes)
{
    struct Fall {
        char const* name;
        bool kompakt;
        bool cteLiest;
        bool gehalten;
        bool geteilt;
        bool koordinate; // the point holds the coordinate afterwards
        bool bleibt;     // the position object lives on
    } const faelle[] = {
        {"compact", true, false, false, false, true, false},
        {"notCompact", false, false, false, false, false, true},
        {"whileTheCteReaderLoads", true, true, false, false, true, true},
        {"pinnedByTheCaller", true, false, true, false, true, true},
        {"sharedWithAnotherPoint", true, false, false, true, true, true},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Fachobjekt* d = Position(3500000.0, 5600000.0);
        if (f.geteilt) {
            // The first point has to keep a real reference. The case before leaves compaction on,
            // and with it this write would turn the reference into a coordinate and let d go
            // before the second point refers to it.
            UmgebungZugriff::SpeichereKompakteGeometrie(false);
            NeuImBestand("Punkt", alt.get())->Setze(Text("hat_Lage"), Bezug(d).get());
        }
        UmgebungZugriff::SpeichereKompakteGeometrie(f.kompakt);
        DatenbestandZugriff::SetzeCteLeser(bestand, f.cteLiest ? this : nullptr);
        Fachobjekt* punkt = NeuImBestand("Punkt", alt.get());
        {
            // The pin has to exist before the write that could remove the position. It ends with
            // this block, so the check on d below also shows that releasing the pin does not
            // remove the position.
            std::unique_ptr<FixMe> pin(f.gehalten ? new FixMe(d) : nullptr);
            punkt->Setze(Text("hat_Lage"), Bezug(d).get());
        }
        DatenbestandZugriff::SetzeCteLeser(bestand, nullptr);
        AnyType const* lage = punkt->Gib(Text("hat_Lage"));
        if (f.koordinate) {
            ASSERT_EQ(lage->GibTyp(), typ_koordinate);
            EXPECT_EQ(lage->Gib<Koordinate>().X(), 3500000.0);
            EXPECT_EQ(lage->Gib<Koordinate>().GibKoordRefSys(), krs_DHDN_3GK3);
        } else {
            EXPECT_EQ(lage->GibTyp(), typ_fachobjekt);
        }
        // The position may be gone by now, so d serves purely as an address to look up and must
        // not be dereferenced.
        EXPECT_EQ(VerdilObjekt::IstLebend(d), f.bleibt);
    }
}

} // namespace

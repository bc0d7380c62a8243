// The page store's record of a geometry: every kind of geometry comes back
// from its record as it was, part by part, and a damaged exact form ends as the
// store's error.

#include "support/GeometriePruefer.h"

#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPfad.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "geometry/GeometrieSatz.h"
#include "paging/PasTexte.h"

#include <ogr_geometry.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace VerdilTest;
using Satz = Verdil::Elementsatz::Art<Verdil::Geometrie*>;

namespace {

// A position in 25832 without heights.
GeoPunkt P(double x, double y)
{
    return GeoPunkt(x, y, GeoPunkt::kOhneHoehe, Krs(25832), krs_undefiniert);
}

// Takes any number of points: two give a straight piece, several a chain of them. An empty list
// gives a line without points.
Halter<GeoLinie> Gerade(std::vector<GeoPunkt> const& punkte)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    for (GeoPunkt const& p : punkte)
        linie->FuegeHinzu(p, false);
    return linie;
}

// Sets centre, radius and direction whatever the kind, so the record also has to keep values the
// kind does not call for. With kt_dreiPunkte the argument zentrum carries the third point of the
// arc: (5, 5) lies with (0, 0) and (10, 0) on the circle of radius 5 around (5, 0).
Halter<GeoKreisbogen> Bogen(GeoPunkt const& anfang, GeoPunkt const& ende, eKreisTyp typ,
                            GeoPunkt const& zentrum, double radius = 1.0, bool richtung = true)
{
    Halter<GeoKreisbogen> bogen(GeoKreisbogen::Erzeuge());
    bogen->FuegeHinzu(anfang, false);
    bogen->FuegeHinzu(ende, false);
    bogen->SetzeTyp(typ);
    bogen->SetzeZentrum(zentrum);
    bogen->SetzeRadius(radius);
    bogen->SetzeRichtung(richtung);
    return bogen;
}

// Passes on both end conditions as given, each made of a kind, a vector and a parameter.
Halter<GeoSpline> SplineAus(std::vector<GeoPunkt> const& punkte, RandbedingungSpline const& start,
                            RandbedingungSpline const& ende)
{
    Halter<GeoSpline> spline(GeoSpline::Erzeuge());
    for (GeoPunkt const& p : punkte)
        spline->FuegeHinzu(p);
    spline->SetzeStartbedingung(start);
    spline->SetzeEndebedingung(ende);
    return spline;
}

// A curve of a straight piece, an arc and a spline, each continuing the one before.
Halter<GeoLinie> Kurvenzug()
{
    Halter<GeoLinie> zug(Gerade({P(-5, 0), P(0, 0)}));
    // The arc is a temporary that ends with this statement. The cast picks the overload for a
    // general path, so arc and spline are added by the same call.
    zug->FuegeHinzu(static_cast<GeoPfad const&>(*Bogen(P(0, 0), P(10, 0), kt_dreiPunkte, P(5, 5))), false);
    zug->FuegeHinzu(static_cast<GeoPfad const&>(*SplineAus({P(10, 0), P(12, 3), P(15, 1)},
                                                           RandbedingungSpline(rb_tangente, P(1, 0), 0.0),
                                                           RandbedingungSpline(rb_richtung, P(1, 0), 0.5))),
                    false);
    return zug;
}

template <class G>
Halter<Geometrie> Allgemein(Halter<G> g)
{
    // Moves the geometry from the holder of its own class into one of the base class; g is empty
    // afterwards and nothing is copied.
    return Halter<Geometrie>(g.release());
}

// The own OGR geometry's exact bytes, heights and measures included.
std::string Wkb(OGRGeometry const* g)
{
    // A marker that no real export equals, so a geometry that lost or gained an OGR form shows up
    // as a difference, while two without one count as equal.
    if (g == nullptr)
        return "(keine)";
    std::string bytes(g->WkbSize(), '\0');
    // The byte order is fixed and the ISO variant includes Z and M. Comparing bytes finds a double
    // that differs in its last bit, which a rounded text could hide.
    g->exportToWkb(wkbNDR, reinterpret_cast<unsigned char*>(bytes.data()), wkbVariantIso);
    return bytes;
}

std::string WktOderFehler(Geometrie const& g)
{
    // For a geometry that cannot be written as WKT the message takes the place of the text.
    // Original and returned geometry must then fail with the same message, and the comparison goes
    // on to the other properties.
    try {
        return g.GibWKT().AlsString();
    } catch (Ausnahme const& e) {
        return "Fehler: " + e.GibMeldungstext().AlsString();
    }
}

// Declared ahead because the two comparisons call each other: a spline has end conditions, and the
// vector of an end condition is a geometry again.
void ErwarteGleich(Geometrie const& soll, Geometrie const& ist, std::string const& ort);

void ErwarteGleicherRand(RandbedingungSpline const& soll, RandbedingungSpline const& ist,
                         std::string const& ort)
{
    EXPECT_EQ(ist.GibTyp(), soll.GibTyp()) << ort;
    EXPECT_EQ(ist.GibParameter(), soll.GibParameter()) << ort;
    ErwarteGleich(soll.GibVektor(), ist.GibVektor(), ort + "/Vektor");
}

// Class, kind, text, systems, flags, own coordinates, the values of the class
// and the components, part by part.
void ErwarteGleich(Geometrie const& soll, Geometrie const& ist, std::string const& ort)
{
    // ort grows with the descent, for example "Zusammengesetzte Linie/1/Zentrum", so a failure
    // names the part it belongs to.
    SCOPED_TRACE(ort);
    // Must stop here on a difference: the reference casts below throw std::bad_cast if ist is of
    // another class than soll. The ASSERT leaves only this call; the caller continues.
    ASSERT_EQ(ist.GibKlassenname().AlsString(), soll.GibKlassenname().AlsString());
    EXPECT_EQ(ist.GibGeometrietyp(), soll.GibGeometrietyp());
    EXPECT_EQ(ist.GibLinientyp(), soll.GibLinientyp());
    EXPECT_EQ(WktOderFehler(ist), WktOderFehler(soll));
    EXPECT_EQ(ist.GibText().AlsString(), soll.GibText().AlsString());
    EXPECT_EQ(ist.GibKoordRefSys(), soll.GibKoordRefSys());
    EXPECT_EQ(ist.GibHoehensystem(), soll.GibHoehensystem());
    EXPECT_EQ(ist.IstVerbunden(), soll.IstVerbunden());
    EXPECT_EQ(Wkb(GeometrieZugriff::Ogr(ist)), Wkb(GeometrieZugriff::Ogr(soll)));
    // The casts are not alternatives. An arc, being a path, is compared here and again in its own
    // block below.
    if (auto const* pfad = dynamic_cast<GeoPfad const*>(&soll)) {
        EXPECT_EQ(dynamic_cast<GeoPfad const&>(ist).IstGeschlossen(), pfad->IstGeschlossen());
    }
    if (auto const* linie = dynamic_cast<GeoLinie const*>(&soll)) {
        EXPECT_EQ(dynamic_cast<GeoLinie const&>(ist).IstAussenrand(), linie->IstAussenrand());
    }
    if (auto const* flaeche = dynamic_cast<GeoFlaeche const*>(&soll)) {
        EXPECT_EQ(dynamic_cast<GeoFlaeche const&>(ist).IstAussenrand(), flaeche->IstAussenrand());
    }
    if (auto const* bogen = dynamic_cast<GeoKreisbogen const*>(&soll)) {
        auto const& zurueck = dynamic_cast<GeoKreisbogen const&>(ist);
        EXPECT_EQ(zurueck.GibTyp(), bogen->GibTyp());
        EXPECT_EQ(zurueck.GibRadius(), bogen->GibRadius());
        EXPECT_EQ(zurueck.GibRichtung(), bogen->GibRichtung());
        // Compared for each arc kind, including kt_radius, where the centre is an empty point and
        // must come back empty.
        ErwarteGleich(bogen->GibZentrum(), zurueck.GibZentrum(), ort + "/Zentrum");
    }
    if (auto const* spline = dynamic_cast<GeoSpline const*>(&soll)) {
        auto const& zurueck = dynamic_cast<GeoSpline const&>(ist);
        ErwarteGleicherRand(spline->GibStartbedingung(), zurueck.GibStartbedingung(), ort + "/Start");
        ErwarteGleicherRand(spline->GibEndebedingung(), zurueck.GibEndebedingung(), ort + "/Ende");
    }
    if (auto const* rechteck = dynamic_cast<GeoRechteck const*>(&soll)) {
        auto const& zurueck = dynamic_cast<GeoRechteck const&>(ist);
        ErwarteGleich(rechteck->GibLinksUnten(), zurueck.GibLinksUnten(), ort + "/LinksUnten");
        ErwarteGleich(rechteck->GibRechtsOben(), zurueck.GibRechtsOben(), ort + "/RechtsOben");
    }
    unsigned int const anzahl = GeometrieZugriff::AnzahlKomponenten(soll);
    // Equal counts are required before the loop, because i indexes the components of both
    // geometries.
    ASSERT_EQ(GeometrieZugriff::AnzahlKomponenten(ist), anzahl);
    for (unsigned int i = 0; i < anzahl; ++i) {
        Geometrie const* k = GeometrieZugriff::Komponente(soll, i);
        Geometrie const* z = GeometrieZugriff::Komponente(ist, i);
        // A component slot may be null, and it must then be null on both sides; this also guards
        // the dereference of z below.
        ASSERT_EQ(z == nullptr, k == nullptr) << i;
        if (k != nullptr)
            ErwarteGleich(*k, *z, ort + "/" + std::to_string(i));
    }
}

struct SatzFall {
    std::string name;
    // A function and not a finished geometry, so each one is built inside the test under the trace
    // of its case.
    std::function<Halter<Geometrie>()> mache;
    // The expectation for the kExakt bit in the record's kind: set when this is false, clear when
    // it is true.
    bool schlicht; // the record keeps the WKT text, not the exact form
};

std::vector<SatzFall> SatzFaelle()
{
    // Some numbers need the full precision of a double: 0.1 + 0.2 is 0.30000000000000004, and
    // 3.000000000000001 differs from 3 only in the 15th decimal. Both stand in cases kept as text,
    // so the text itself has to bring them back exactly.
    std::vector<SatzFall> faelle = {
        {"Punkt 2D", [] { return AusWkt(geo_punkt, "POINT (580000.5 5400000.25)"); }, true},
        {"Punkt 3D mit Hoehensystem",
         [] { return Halter<Geometrie>(GeoPunkt::Erzeuge(0.1 + 0.2, 1e-9, 12.5f, Krs(25832), Krs(160))); },
         true},
        {"Punkt ohne Lage", [] { return Halter<Geometrie>(GeoPunkt::Erzeuge()); }, false},
        {"Mehrfachpunkt", [] { return AusWkt(geo_punkt, "MULTIPOINT (1 2,3 4)"); }, false},
        {"Linie 2D", [] { return AusWkt(geo_linie, "LINESTRING (0.1 0.2,3.000000000000001 4)"); }, true},
        {"Linie 3D",
         [] {
             // A system other than the 25832 of most cases, with a height system beside it. The
             // plain record keeps both next to the text, and a reader that filled in a default
             // would be noticed here.
             return Halter<Geometrie>(
                 Geometrie::Erzeuge(geo_linie, Krs(25833), Krs(160), Text("LINESTRING (1 2 3,4 5 6.5)")));
         },
         true},
        {"Linie mit Massen", [] { return AusWkt(geo_linie, "LINESTRING ZM (1 2 3 4,5 6 7 8)"); }, false},
        {"Geschlossene Linie",
         [] {
             Halter<GeoLinie> linie(Gerade({P(0, 0), P(1, 0), P(1, 1), P(0, 0)}));
             // The points already end where they began. What Schliesse leaves behind is compared
             // through IstGeschlossen, and the case expects the exact form although a line of the
             // same shape could be written as text.
             linie->Schliesse();
             return Allgemein(std::move(linie));
         },
         false},
        {"Leere Linie", [] { return Halter<Geometrie>(GeoLinie::Erzeuge()); }, false},
        {"Mehrfachlinie", [] { return AusWkt(geo_linie, "MULTILINESTRING ((0 0,1 1),(1 1,2 0),(5 5,6 6))"); },
         false},
        {"Kreisbogen aus drei Punkten",
         [] { return Allgemein(Bogen(P(0, 0), P(10, 0), kt_dreiPunkte, P(5, 5))); }, false},
        {"Kreisbogen um ein Zentrum",
         [] { return Allgemein(Bogen(P(0, 0), P(10, 0), kt_mittelpunkt, P(5, 0), 1.0, false)); }, false},
        {"Kreisbogen mit Radius",
         [] { return Allgemein(Bogen(P(0, 0), P(10, 0), kt_radius, GeoPunkt(), 7.25, false)); }, false},
        {"Kreisbogen 3D",
         [] {
             // The heights of start, end and third point differ, 1.5, 2.5 and 2, so a mix-up of
             // the points would show.
             return Allgemein(Bogen(GeoPunkt(0, 0, 1.5f, Krs(25832), Krs(160)),
                                    GeoPunkt(10, 0, 2.5f, Krs(25832), Krs(160)), kt_dreiPunkte,
                                    GeoPunkt(5, 5, 2.0f, Krs(25832), Krs(160))));
         },
         false},
        {"Zusammengesetzte Linie", [] { return Allgemein(Kurvenzug()); }, false},
        {"Linie mit gebundenen Teilen",
         [] {
             // Bound twice: comes back as two parts of their own, as Kopiere gives.
             Halter<GeoLinie> zug(Gerade({P(-5, 0), P(0, 0)}));
             Halter<GeoKreisbogen> bogen(Bogen(P(0, 0), P(10, 0), kt_mittelpunkt, P(5, 0)));
             // The same arc object is put in twice, unlike FuegeHinzu in the other cases.
             zug->SetzeEin(*bogen, false);
             zug->SetzeEin(*bogen, true);
             return Allgemein(std::move(zug));
         },
         false},
        {"Linie mit leerer und fehlender Komponente",
         [] {
             // Three slots of different content: a line with points, a line without any, and null.
             // The last two must not be merged or dropped, as the count and the position of each
             // component are compared.
             Halter<GeoLinie> zug(GeoLinie::Erzeuge());
             GeometrieZugriff::Uebergib(*zug, Gerade({P(0, 0), P(1, 1)}).release());
             GeometrieZugriff::Uebergib(*zug, GeoLinie::Erzeuge());
             GeometrieZugriff::Uebergib(*zug, nullptr);
             return Allgemein(std::move(zug));
         },
         false},
        {"Flaeche mit Loch",
         [] { return AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,4 2,4 4,2 4,2 2))"); },
         true},
        {"Flaeche aus Ringen mit Boegen",
         [] {
             Halter<GeoFlaeche> flaeche(GeoFlaeche::Erzeuge());
             // The outer ring is a half disc: the diameter from (-5, 0) to (5, 0) and the arc back
             // over (0, 5). The hole is built the same way around (0, 1) with radius 1, but with
             // the other arc kind, so one area covers both.
             Halter<GeoLinie> aussen(Gerade({P(-5, 0), P(5, 0)}));
             aussen->FuegeHinzu(
                 static_cast<GeoPfad const&>(*Bogen(P(5, 0), P(-5, 0), kt_dreiPunkte, P(0, 5))), false);
             flaeche->FuegeHinzu(*aussen);
             Halter<GeoLinie> innen(Gerade({P(-1, 1), P(1, 1)}));
             innen->FuegeHinzu(
                 static_cast<GeoPfad const&>(*Bogen(P(1, 1), P(-1, 1), kt_mittelpunkt, P(0, 1), 1.0, true)),
                 false);
             // Marks the ring as a hole, and does so before the ring is added to the area.
             innen->IstAussenrand(false);
             flaeche->FuegeHinzu(*innen);
             return Allgemein(std::move(flaeche));
         },
         false},
        {"Mehrfachflaeche",
         [] { return AusWkt(geo_flaeche, "MULTIPOLYGON (((0 0,1 0,1 1,0 0)),((5 5,6 5,6 6,5 5)))"); }, false},
        {"Rechteck", [] { return Halter<Geometrie>(GeoRechteck::Erzeuge(P(1, 0), P(-3, 4.5))); }, false},
        {"Leeres Rechteck", [] { return Halter<Geometrie>(GeoRechteck::Erzeuge()); }, false},
        {"Volumen",
         [] {
             auto flaeche = AusWkt(geo_flaeche, "POLYGON ((0 0 1,10 0 1,10 10 1,0 0 1))");
             Halter<GeoVolumen> volumen(
                 GeoVolumen::Erzeuge(dynamic_cast<GeoFlaeche const&>(*flaeche), false));
             // The volume was created from this area and now receives it a second time by the
             // other way in, so both ways of adding are part of the record.
             volumen->SetzeEin(dynamic_cast<GeoFlaeche const&>(*flaeche));
             return Allgemein(std::move(volumen));
         },
         false},
    };
    // Every boundary condition, at the start and (with the next one) at the end.
    for (int typ = rb_keine; typ <= rb_zusatzpunkt; ++typ) {
        auto const start = static_cast<eRandbedingung>(typ);
        // The end gets the next kind after the start, and the last kind wraps round to 0. Start
        // and end thus always differ, and a record that swapped them would not pass.
        auto const ende = static_cast<eRandbedingung>((typ + 1) % (rb_zusatzpunkt + 1));
        // The lambda captures by value because it runs long after the loop variables are gone.
        faelle.push_back({"Spline mit Randbedingung " + std::to_string(typ),
                          [start, ende] {
                              return Allgemein(SplineAus({P(0, 0), P(2, 3), P(5, 1), P(7, 2)},
                                                         RandbedingungSpline(start, P(1, 0.5), 0.25),
                                                         RandbedingungSpline(ende, P(-1, 2), 1.5)));
                          },
                          false});
    }
    return faelle;
}

bool GleicherSatz(Satz::Roh const& a, Satz::Roh const& b)
{
    // Compares the record without building a geometry: both systems, the kind with its flag, and
    // the bytes of the form.
    return a.system == b.system && a.hoehensystem == b.hoehensystem && a.art == b.art && a.form == b.form;
}

// The exact form of the curve of several parts, damaged below.
Satz::Roh KurvenzugSatz()
{
    // zug lives until the record is complete; the record returned has its own string and does not
    // depend on the line.
    Halter<GeoLinie> zug(Kurvenzug());
    return Satz::Zerlege(zug.get());
}

// Lets two outcomes pass: a geometry, which is freed at once, or an AbbruchFehler with the store's
// text. Any other exception leaves the function and fails the test.
void ErwarteAbbruchOderGeometrie(Satz::Roh const& roh)
{
    try {
        Halter<Geometrie> g(Satz::Baue(roh));
    } catch (AbbruchFehler const& e) {
        EXPECT_EQ(e.GibMeldungstext().AlsString(), PasText::kLadenUnvollstaendig);
    }
}

} // namespace

TEST(GeometrieSatz, EveryGeometryComesBackFromItsRecordAsItWas)
{
    for (SatzFall const& f : SatzFaelle()) {
        SCOPED_TRACE(f.name);
        Halter<Geometrie> quelle = f.mache();
        ASSERT_NE(quelle, nullptr);
        Satz::Roh const roh = Satz::Zerlege(quelle.get());
        // art holds the geometry kind and, as an extra bit, the mark of the exact form. The bit is
        // masked out to compare the kind and then checked on its own.
        EXPECT_EQ(roh.art & ~Satz::kExakt, quelle->GibGeometrietyp());
        EXPECT_EQ((roh.art & Satz::kExakt) == 0, f.schlicht);

        Halter<Geometrie> zurueck(Satz::Baue(roh));
        ASSERT_NE(zurueck, nullptr);
        // A failed ASSERT inside only leaves ErwarteGleich, so the record is still compared
        // afterwards and both results are seen for the same case.
        ErwarteGleich(*quelle, *zurueck, f.name);
        // What was read back is taken apart into the very same record.
        EXPECT_TRUE(GleicherSatz(Satz::Zerlege(zurueck.get()), roh));
    }
}

TEST(GeometrieSatz, NoGeometryHasAnEmptyRecordAndComesBackAsNone)
{
    Satz::Roh const roh = Satz::Zerlege(nullptr);
    // Kind 0 together with an empty form stands for no geometry and is read back as null. Kind 0
    // with a form is refused in the next test.
    EXPECT_EQ(roh.art, 0);
    EXPECT_TRUE(roh.form.empty());
    EXPECT_EQ(Satz::Baue(roh), nullptr);
}

TEST(GeometrieSatz, AHeadTheWriterNeverGivesEndsAsTheStoresError)
{
    Halter<Geometrie> linie = AusWkt(geo_linie, "LINESTRING (1 2,3 4)");
    Satz::Roh const schlicht = Satz::Zerlege(linie.get());
    // The starting record must be valid and plain, with no kExakt bit; otherwise the heads below
    // would be refused for a different reason than the one named.
    ASSERT_EQ(schlicht.art, geo_linie);
    struct Kopf {
        char const* name;
        uint8_t art;
        uint16_t hoehensystem;
        bool ohneForm = false;
    };
    // Each head goes with the form "LINESTRING (1 2,3 4)" unless ohneForm clears it. The casts are
    // needed because | yields an int, which braces would not take as uint8_t without complaint for
    // a non-constant value.
    Kopf const koepfe[] = {
        {"keine Art, doch eine Form", 0, 0},
        {"unbekannte Art", 9, 0},
        {"Rechteck in WKT", geo_rechteck, 0},
        {"unbekannte exakte Art", static_cast<uint8_t>(6 | Satz::kExakt), 0},
        {"exakt ohne Form", static_cast<uint8_t>(geo_linie | Satz::kExakt), 0, true},
        {"kein Hoehensystem", geo_linie, 25832},
    };
    for (Kopf const& k : koepfe) {
        Satz::Roh roh = schlicht;
        roh.art = k.art;
        // Always overwritten, so the cases with 0 test the kind alone, and only the last one, with
        // a valid kind, tests the height system.
        roh.hoehensystem = k.hoehensystem;
        if (k.ohneForm)
            roh.form.clear();
        ErwarteAusnahme<AbbruchFehler>([&] { Halter<Geometrie> g(Satz::Baue(roh)); }, at_FatalerFehler,
                                       mt_abbruch, PasText::kLadenUnvollstaendig);
    }
}

TEST(GeometrieSatz, ADamagedExactFormEndsAsTheStoresErrorNeverElseHow)
{
    Satz::Roh const heil = KurvenzugSatz();
    ASSERT_NE(heil.art & Satz::kExakt, 0);
    // Cut short anywhere: always refused.
    for (std::size_t laenge = 0; laenge < heil.form.size(); ++laenge) {
        SCOPED_TRACE(laenge);
        // A fresh copy for each round, so damage does not add up and a failure belongs to exactly
        // the length in the trace.
        Satz::Roh kurz = heil;
        kurz.form.resize(laenge);
        ErwarteAusnahme<AbbruchFehler>([&] { Halter<Geometrie> g(Satz::Baue(kurz)); }, at_FatalerFehler,
                                       mt_abbruch, PasText::kLadenUnvollstaendig);
    }
    // One more byte than the form, or another kind in the head: refused.
    Satz::Roh lang = heil;
    // The reader has to use up the form completely; content left over after a complete geometry is
    // an error too.
    lang.form += '\0';
    ErwarteAusnahme<AbbruchFehler>([&] { Halter<Geometrie> g(Satz::Baue(lang)); }, at_FatalerFehler,
                                   mt_abbruch, PasText::kLadenUnvollstaendig);
    Satz::Roh andereArt = heil;
    // The head now says area while the form still describes a line. The two must agree, and
    // neither may simply win over the other.
    andereArt.art = static_cast<uint8_t>(geo_flaeche | Satz::kExakt);
    ErwarteAusnahme<AbbruchFehler>([&] { Halter<Geometrie> g(Satz::Baue(andereArt)); }, at_FatalerFehler,
                                   mt_abbruch, PasText::kLadenUnvollstaendig);
    // Any byte changed: a geometry or the store's error.
    for (std::size_t i = 0; i < heil.form.size(); ++i) {
        // Each byte is set to zero, one, the largest signed value and all bits set. If the byte
        // already had that value, or is part of a coordinate, a proper geometry results, which is
        // why either outcome is accepted. A huge count that ended in std::bad_alloc would fail.
        for (unsigned char wert : {0x00, 0x01, 0x7F, 0xFF}) {
            SCOPED_TRACE(std::to_string(i) + "=" + std::to_string(wert));
            Satz::Roh veraendert = heil;
            veraendert.form[i] = static_cast<char>(wert);
            ErwarteAbbruchOderGeometrie(veraendert);
        }
    }
}

TEST(GeometrieSatz, AnArcOrSplineKindOutsideItsEnumerationIsRefused)
{
    // The kind stands in the form beside values of the test's own choosing.
    auto bytes = [](auto... werte) {
        std::string s;
        auto haenge = [&s](auto wert) { s.append(reinterpret_cast<char const*>(&wert), sizeof wert); };
        (haenge(werte), ...);
        return s;
    };
    // Radius 7.25 and direction false stand directly before the kind in the form. Together they
    // make a pattern that can be searched for, so the test needs no fixed offset.
    Halter<GeoKreisbogen> bogen(Bogen(P(0, 0), P(10, 0), kt_radius, GeoPunkt(), 7.25, false));
    Halter<GeoSpline> spline(SplineAus({P(0, 0), P(2, 3), P(5, 1)},
                                       RandbedingungSpline(rb_zusatzpunkt, P(1, 0), 0.25),
                                       RandbedingungSpline()));
    // heil and falsch have the same length, so the exchange moves nothing else in the form and a
    // refusal can only come from the kind.
    struct Art {
        Geometrie const* g;
        std::string heil;
        std::string falsch;
    };
    // The kinds tried lie just outside the enumeration: one above the last for arc and spline, and
    // -1 for the spline, which would slip through a check of the upper bound alone. In the
    // spline's form the kind comes before the parameter, in the arc's after the radius and
    // direction.
    Art const arten[] = {
        {bogen.get(), bytes(7.25, uint8_t{0}, int32_t{kt_radius}),
         bytes(7.25, uint8_t{0}, int32_t{kt_radius + 1})},
        {spline.get(), bytes(int32_t{rb_zusatzpunkt}, 0.25), bytes(int32_t{rb_zusatzpunkt + 1}, 0.25)},
        {spline.get(), bytes(int32_t{rb_zusatzpunkt}, 0.25), bytes(int32_t{-1}, 0.25)},
    };
    for (Art const& a : arten) {
        SCOPED_TRACE(a.g->GibKlassenname().AlsString());
        Satz::Roh roh = Satz::Zerlege(a.g);
        std::size_t const stelle = roh.form.find(a.heil);
        // If the layout of the form changes, the pattern is not found and the test stops here;
        // replace with npos would throw std::out_of_range instead.
        ASSERT_NE(stelle, std::string::npos);
        roh.form.replace(stelle, a.heil.size(), a.falsch);
        ErwarteAusnahme<AbbruchFehler>([&] { Halter<Geometrie> g(Satz::Baue(roh)); }, at_FatalerFehler,
                                       mt_abbruch, PasText::kLadenUnvollstaendig);
    }
}

TEST(GeometrieSatz, NestingDeeperThanTheLimitIsRefused)
{
    // A line whose only component is a line, and so on: built from the form's
    // own pieces, since nothing else nests this deep.
    Halter<GeoLinie> innerste(Gerade({P(0, 0), P(1, 1)}));
    // The innermost line with its two points, used as the end of each nested form.
    std::string const blatt = GeometrieSatzform::Gib(*innerste);
    Halter<GeoLinie> huelle(GeoLinie::Erzeuge());
    // The wrapper needs one component so that its form announces one; an empty line is used
    // because its own form can be made separately and cut off.
    GeometrieZugriff::Uebergib(*huelle, GeoLinie::Erzeuge());
    std::string const einmal = GeometrieSatzform::Gib(*huelle);
    // The wrapper's form ends with its one component, an empty line.
    std::string const leer = GeometrieSatzform::Gib(*Halter<GeoLinie>(GeoLinie::Erzeuge()));
    // Proves the assumption behind the cut: the component's form stands unchanged at the very end
    // of the wrapper's.
    ASSERT_EQ(einmal.substr(einmal.size() - leer.size()), leer);
    // What remains describes a line that announces one component but does not contain it, so
    // whatever is appended next is read as that component.
    std::string const kopf = einmal.substr(0, einmal.size() - leer.size());
    // Puts tiefe wrappers in front of the innermost line: for 2 the form is kopf, kopf, blatt,
    // which is three lines inside one another.
    auto verschachtelt = [&](unsigned int tiefe) {
        std::string form;
        for (unsigned int i = 0; i < tiefe; ++i)
            form += kopf;
        return form + blatt;
    };
    // The limit is tested from both sides: 256 wrappers are still read, and the two points are
    // counted through all of them, while one wrapper more ends as the store's error.
    Halter<Geometrie> tief(GeometrieSatzform::Baue(verschachtelt(256)));
    EXPECT_EQ(tief->GibAnzahlPunkte(), 2u);
    ErwarteAusnahme<AbbruchFehler>([&] { Halter<Geometrie> g(GeometrieSatzform::Baue(verschachtelt(257))); },
                                   at_FatalerFehler, mt_abbruch, PasText::kLadenUnvollstaendig);
}

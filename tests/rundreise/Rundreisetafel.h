/*
 * Supplies the test data of a round-trip check as two tables of makers, one of geometries and one
 * of edge values chosen by a property's type. An Ort turns small grid indices into real positions,
 * so one recipe for a shape serves each system and dimension. The builders pass raw pointers
 * along: Zug and Flaeche use up the pieces they are given, and a finished geometry belongs to
 * whoever called its maker. Scalar values are captured by copy, but binary ones also leave a
 * pointer in the shared list Makeranteile, so the order in which they are made and removed
 * matters.
 */
#pragma once
// The rows of the round-trip law, generated: every property of the sample
// catalogue's value, data-type and geometry test types, by its element type
// and aggregation, with the edge values of that type; each geometry property
// with every geometry kind the kernel makes that its unit admits, in 2-D and
// 3-D, in a projected and a geographic system.

#include "AnyType.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPfad.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Objektart.h"
#include "Version.h"
#include "support/DatumZugriff.h"
#include "support/Halter.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Rundreise {

using namespace Verdil;
using VerdilTest::Halter;

// The test types whose properties the law walks.
inline char const* const kTestarten[] = {"Wertetest", "Mengentest", "Datentyptest", "UML_Geometrietest"};

// A system of the law: where its positions lie and how far apart.
struct System {
    eKoordRefSys krs;
    char const* name;
    // Origin and grid step in the system's own unit. In the geographic system x is the latitude
    // and y the longitude, and the step of 1e-4 degrees is about 11 m of latitude, close to the 10
    // m of the projected one.
    double x, y, schritt;
};
// The projected origin has exact binary fractions (.125 and .375), so whole steps of 10 add no
// rounding. The geographic values have no exact binary form and need all their digits to survive a
// text format.
inline System const kSysteme[] = {
    {krs_ETRS89_UTM32, "25832", 581000.125, 5412000.375, 10.0},
    {krs_ETRS89_LatLon, "4258", 48.748123456789, 10.091234567891, 1e-4},
};
// The height system of the 3-D rows.
constexpr eKoordRefSys kHoehensystem = krs_DHHN2016_NH;

// Where a geometry is made: the system, its dimension and the row's number,
// which moves it apart from the others.
struct Ort {
    // A reference, so the System must outlive the Ort and its copies; the entries of kSysteme live
    // as long as the program.
    System const& system;
    // 3 gives positions with heights; any other value is treated as 2-D.
    int dimension;

    // Grid position to real position. P(2, 1) in the projected system is 581020.125, 5412010.375,
    // in 3-D with height 302.75.
    GeoPunkt P(double i, double j) const
    {
        // The height is linear in i and j: corners differ in height, yet a 3-D area stays in one
        // slanted plane. With whole indices it is a multiple of 0.25, which a float holds exactly.
        float const z = dimension == 3 ? static_cast<float>(300.25 + i + 0.5 * j) : GeoPunkt::kOhneHoehe;
        return GeoPunkt(system.x + i * system.schritt, system.y + j * system.schritt, z, system.krs,
                        dimension == 3 ? kHoehensystem : krs_undefiniert);
    }
    // Takes the numbers as they are, without origin and step. Through P a -0.0 would vanish in the
    // sum with the origin.
    GeoPunkt Roh(double x, double y) const
    {
        return GeoPunkt(x, y, dimension == 3 ? 12.5f : GeoPunkt::kOhneHoehe, system.krs,
                        dimension == 3 ? kHoehensystem : krs_undefiniert);
    }
    // A WKT position of P(i, j), with M when measured.
    std::string W(double i, double j, double m = std::numeric_limits<double>::quiet_NaN()) const
    {
        GeoPunkt const p = P(i, j);
        // Three numbers need at most 24 + 24 + 15 characters plus blanks, so 96 is enough. 17
        // significant digits bring a double back exactly, nine a float.
        char puffer[96];
        if (dimension == 3)
            std::snprintf(puffer, sizeof puffer, "%.17g %.17g %.9g", p.X(), p.Y(),
                          static_cast<double>(p.Z()));
        else
            std::snprintf(puffer, sizeof puffer, "%.17g %.17g", p.X(), p.Y());
        std::string text = puffer;
        // NaN means "no measure", so a NaN measure cannot be written. to_string gives six
        // decimals, 1.5 becoming "1.500000", which is exact for the measures used below; others
        // could be rounded.
        if (!std::isnan(m))
            text += " " + std::to_string(m);
        return text;
    }
    // The type is the single kind even for a multi-geometry: the MULTIPOINT row passes geo_punkt.
    // The text alone says that there are several parts.
    Geometrie* AusWkt(eGeoTyp typ, std::string const& wkt) const
    {
        return Geometrie::Erzeuge(typ, system.krs, dimension == 3 ? kHoehensystem : krs_undefiniert,
                                  Text(wkt));
    }
    // Brings its own leading blank, so "MULTIPOINT" + Z() + " ((" is well formed in both
    // dimensions.
    std::string Z() const { return dimension == 3 ? " Z" : ""; }
};

// Passes the points on in order, with no check of their number or of repeats; the rows with one
// point or two equal points depend on that.
inline GeoLinie* Gerade(std::vector<GeoPunkt> const& punkte)
{
    GeoLinie* linie = GeoLinie::Erzeuge();
    for (GeoPunkt const& p : punkte)
        linie->FuegeHinzu(p, false);
    return linie;
}

// The meaning of dritter follows typ: a point on the arc for kt_dreiPunkte, the centre for
// kt_mittelpunkt, and ignored for kt_radius. Radius and direction are set for each type.
inline GeoKreisbogen* Bogen(GeoPunkt const& anfang, GeoPunkt const& ende, eKreisTyp typ,
                            GeoPunkt const& dritter, double radius = 1.0, bool richtung = true)
{
    GeoKreisbogen* bogen = GeoKreisbogen::Erzeuge();
    bogen->FuegeHinzu(anfang, false);
    bogen->FuegeHinzu(ende, false);
    bogen->SetzeTyp(typ);
    if (typ != kt_radius)
        bogen->SetzeZentrum(dritter);
    bogen->SetzeRadius(radius);
    bogen->SetzeRichtung(richtung);
    return bogen;
}

inline GeoSpline* Spline(std::vector<GeoPunkt> const& punkte, eRandbedingung bedingung, Ort const& o)
{
    GeoSpline* spline = GeoSpline::Erzeuge();
    for (GeoPunkt const& p : punkte)
        spline->FuegeHinzu(p);
    // A direction, not a position: it is not scaled by the grid step and has no height even in 3-D
    // rows. Both ends get the same one, and it is handed over with rb_keine too.
    GeoPunkt const vektor(1.0, 0.5, GeoPunkt::kOhneHoehe, o.system.krs, krs_undefiniert);
    spline->SetzeStartbedingung(RandbedingungSpline(bedingung, vektor, 0.0));
    spline->SetzeEndebedingung(RandbedingungSpline(bedingung, vektor, 0.0));
    return spline;
}

// A line continued by the pieces, each taken as a copy.
inline GeoLinie* Zug(std::vector<Geometrie*> teile)
{
    // The first piece becomes the result and is extended in place, so the list must not be empty
    // and its first entry must be a GeoLinie.
    GeoLinie* zug = static_cast<GeoLinie*>(teile.front());
    for (std::size_t i = 1; i < teile.size(); ++i) {
        zug->FuegeHinzu(static_cast<GeoPfad const&>(*teile[i]), false);
        // The piece has been copied into the line, so its own object is given back here; callers
        // must not use the pointers again.
        teile[i]->Vernichte();
    }
    return zug;
}

// Uses up the rings it is given; an empty list gives an area without rings.
inline GeoFlaeche* Flaeche(std::vector<GeoLinie*> ringe)
{
    GeoFlaeche* flaeche = GeoFlaeche::Erzeuge();
    for (std::size_t i = 0; i < ringe.size(); ++i) {
        // The first ring is the outer one, all others are holes. The mark is set before the ring
        // is handed over, so the area receives it already marked.
        ringe[i]->IstAussenrand(i == 0);
        flaeche->FuegeHinzu(*ringe[i]);
        ringe[i]->Vernichte();
    }
    return flaeche;
}

// The closed ring of the corners.
inline GeoLinie* Ring(Ort const& o, std::vector<std::pair<double, double>> ecken)
{
    // Repeating the first corner's indices makes P compute the same numbers again, so the ring
    // closes to the bit. Three corners become four points; an empty list is not allowed.
    ecken.push_back(ecken.front());
    std::vector<GeoPunkt> punkte;
    for (auto [i, j] : ecken)
        punkte.push_back(o.P(i, j));
    return Gerade(punkte);
}

// A geometry kind the kernel makes, the geometry units that take it (0 ends
// the list; 100 is the plain geometry value, which takes every kind) and its
// maker.
struct Geometrieart {
    char const* name;
    // Room for two units and the closing 0: {553, 557} is filled up to {553, 557, 0}. A third unit
    // would leave no end mark.
    int einheiten[3];
    // Makes a new object at each call, which the caller has to give back.
    std::function<Geometrie*(Ort const&)> mache;
};

// Built once at the first call; the reference stays valid until the program ends.
inline std::vector<Geometrieart> const& Geometriearten()
{
    // Static, so that the lambdas below can read it without a capture.
    static double const unendlich = std::numeric_limits<double>::infinity();
    static std::vector<Geometrieart> const arten = {
        {"Punkt", {550}, [](Ort const& o) { return static_cast<Geometrie*>(new GeoPunkt(o.P(0, 0))); }},
        {"Mehrfachpunkt",
         {554},
         [](Ort const& o) {
             return o.AusWkt(geo_punkt,
                             "MULTIPOINT" + o.Z() + " ((" + o.W(0, 0) + "),(" + o.W(1, 2) + "),(" +
                                 o.W(3, 1) + "))");
         }},
        {"Linie",
         {551},
         [](Ort const& o) {
             return static_cast<Geometrie*>(Gerade({o.P(0, 0), o.P(1, 0), o.P(2, 1)}));
         }},
        {"Geschlossene Linie",
         {551},
         [](Ort const& o) {
             // The last point repeats the first, and Schliesse is called in addition.
             GeoLinie* l = Gerade({o.P(0, 0), o.P(2, 0), o.P(2, 2), o.P(0, 0)});
             l->Schliesse();
             return static_cast<Geometrie*>(l);
         }},
        {"Mehrfachlinie",
         {555},
         [](Ort const& o) {
             // The second part starts three steps away from the first. BildeLinie joins straight
             // pieces that meet, so parts that touched would lose their border in the image.
             return o.AusWkt(geo_linie,
                             "MULTILINESTRING" + o.Z() + " ((" + o.W(0, 0) + "," + o.W(1, 0) + "),(" +
                                 o.W(0, 3) + "," + o.W(1, 3) + "," + o.W(2, 4) + "))");
         }},
        {"Linie mit Massen",
         {551},
         [](Ort const& o) {
             // The tag is built here because Z() knows no measures: "M" in 2-D and "ZM" in 3-D,
             // with the measure as the last number of each position.
             return o.AusWkt(geo_linie,
                             std::string("LINESTRING ") + (o.dimension == 3 ? "ZM" : "M") + " (" +
                                 o.W(0, 0, 1.5) + "," + o.W(1, 0, 2.5) + ")");
         }},
        {"Kreisbogen durch drei Punkte",
         {551},
         [](Ort const& o) {
             // A half circle of one grid step around P(1, 0), with P(1, 1) as its middle.
             return static_cast<Geometrie*>(Bogen(o.P(0, 0), o.P(2, 0), kt_dreiPunkte, o.P(1, 1)));
         }},
        {"Kreisbogen um einen Mittelpunkt",
         {551},
         [](Ort const& o) {
             // The same ends as the row above, but given by the centre, and the one row whose arc
             // has the direction false.
             return static_cast<Geometrie*>(
                 Bogen(o.P(0, 0), o.P(2, 0), kt_mittelpunkt, o.P(1, 0), 1.0, false));
         }},
        {"Kreisbogen mit Radius",
         {551},
         [](Ort const& o) {
             // The ends are two steps apart, so a radius below one step would fit no circle; 1.5
             // steps does. The point P(0, 0) only fills the parameter, as Bogen skips it for this
             // type.
             return static_cast<Geometrie*>(
                 Bogen(o.P(0, 0), o.P(2, 0), kt_radius, o.P(0, 0), 1.5 * o.system.schritt, true));
         }},
        {"Spline mit Tangenten",
         {551},
         [](Ort const& o) {
             return static_cast<Geometrie*>(
                 Spline({o.P(0, 0), o.P(1, 1), o.P(2, 0), o.P(3, 1)}, rb_tangente, o));
         }},
        {"Spline ohne Randbedingung",
         {551},
         [](Ort const& o) {
             return static_cast<Geometrie*>(
                 Spline({o.P(0, 0), o.P(1, 1), o.P(2, 0), o.P(3, 1)}, rb_keine, o));
         }},
        {"Zusammengesetzte Linie",
         {551},
         [](Ort const& o) {
             // Each piece starts where the one before ends, at P(0, 0) and then P(2, 0), so the
             // image shows one unbroken run of straight line, arc and spline.
             return static_cast<Geometrie*>(
                 Zug({Gerade({o.P(-1, 0), o.P(0, 0)}), Bogen(o.P(0, 0), o.P(2, 0), kt_dreiPunkte, o.P(1, 1)),
                      Spline({o.P(2, 0), o.P(3, 1), o.P(4, 0)}, rb_tangente, o)}));
         }},
        {"Flaeche",
         {552},
         [](Ort const& o) {
             return static_cast<Geometrie*>(Flaeche({Ring(o, {{0, 0}, {4, 0}, {4, 4}, {0, 4}})}));
         }},
        {"Flaeche mit Loch",
         {552},
         [](Ort const& o) {
             // In x and y the hole runs clockwise, against the outer ring.
             return static_cast<Geometrie*>(Flaeche(
                 {Ring(o, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}), Ring(o, {{1, 1}, {1, 2}, {2, 2}, {2, 1}})}));
         }},
        {"Flaeche mit Bogenrand",
         {552},
         [](Ort const& o) {
             // A half disc of radius two steps: the straight piece is the diameter, and the arc
             // leads back over P(0, 2) to its start.
             return static_cast<Geometrie*>(
                 Flaeche({Zug({Gerade({o.P(-2, 0), o.P(2, 0)}),
                               Bogen(o.P(2, 0), o.P(-2, 0), kt_dreiPunkte, o.P(0, 2))})}));
         }},
        {"Flaeche mit Bogenrand und Bogenloch",
         {552},
         [](Ort const& o) {
             // The outer arc is given by three points, the arc of the hole by its centre, so one
             // area holds both kinds.
             return static_cast<Geometrie*>(
                 Flaeche({Zug({Gerade({o.P(-5, 0), o.P(5, 0)}),
                               Bogen(o.P(5, 0), o.P(-5, 0), kt_dreiPunkte, o.P(0, 5))}),
                          Zug({Gerade({o.P(-1, 1), o.P(1, 1)}),
                               Bogen(o.P(1, 1), o.P(-1, 1), kt_mittelpunkt, o.P(0, 1), 1.0, true)})}));
         }},
        {"Mehrfachflaeche",
         {556},
         [](Ort const& o) {
             // Two separate triangles; each ring repeats its first position, since WKT polygons
             // need closed rings.
             return o.AusWkt(geo_flaeche,
                             "MULTIPOLYGON" + o.Z() + " (((" + o.W(0, 0) + "," + o.W(1, 0) + "," + o.W(1, 1) +
                                 "," + o.W(0, 0) + ")),((" + o.W(5, 5) + "," + o.W(6, 5) + "," + o.W(6, 6) +
                                 "," + o.W(5, 5) + ")))");
         }},
        {"Rechteck",
         {552},
         [](Ort const& o) { return static_cast<Geometrie*>(GeoRechteck::Erzeuge(o.P(0, 0), o.P(3, 2))); }},
        {"Koerper aus einer Flaeche",
         {553, 557},
         [](Ort const& o) {
             Halter<GeoFlaeche> seite(Flaeche({Ring(o, {{0, 0}, {4, 0}, {4, 4}})}));
             return static_cast<Geometrie*>(GeoVolumen::Erzeuge(*seite, false));
         }},
        {"Koerper aus vier Flaechen",
         {553, 557},
         [](Ort const& o) {
             // A base triangle and three faces meeting at P(1, 1). Each edge belongs to exactly
             // two faces, so a changed corner must be changed in its neighbours too.
             GeoVolumen* koerper = GeoVolumen::Erzeuge();
             for (auto const& ecken :
                  std::vector<std::vector<std::pair<double, double>>>{{{0, 0}, {4, 0}, {0, 4}},
                                                                      {{0, 0}, {4, 0}, {1, 1}},
                                                                      {{4, 0}, {0, 4}, {1, 1}},
                                                                      {{0, 4}, {0, 0}, {1, 1}}}) {
                 Halter<GeoFlaeche> seite(Flaeche({Ring(o, ecken)}));
                 koerper->FuegeHinzu(*seite);
             }
             return static_cast<Geometrie*>(koerper);
         }},
        {"Leerer Punkt", {550}, [](Ort const&) { return static_cast<Geometrie*>(GeoPunkt::Erzeuge()); }},
        {"Leere Linie", {551}, [](Ort const&) { return static_cast<Geometrie*>(GeoLinie::Erzeuge()); }},
        {"Leere Flaeche", {552}, [](Ort const&) { return static_cast<Geometrie*>(GeoFlaeche::Erzeuge()); }},
        {"Leeres Rechteck",
         {552},
         [](Ort const&) { return static_cast<Geometrie*>(GeoRechteck::Erzeuge()); }},
        {"Leerer Koerper", {553}, [](Ort const&) { return static_cast<Geometrie*>(GeoVolumen::Erzeuge()); }},
        {"Linie aus zwei gleichen Punkten",
         {551},
         [](Ort const& o) {
             return static_cast<Geometrie*>(Gerade({o.P(0, 0), o.P(0, 0)}));
         }},
        {"Linie aus einem Punkt",
         {551},
         [](Ort const& o) { return static_cast<Geometrie*>(Gerade({o.P(0, 0)})); }},
        {"Flaeche ohne Inhalt",
         {552},
         [](Ort const& o) {
             // Three corners on one straight line: the ring is closed but encloses nothing.
             return static_cast<Geometrie*>(Flaeche({Ring(o, {{0, 0}, {1, 0}, {2, 0}})}));
         }},
        {"Kreisbogen aus Punkten einer Geraden",
         {551},
         [](Ort const& o) {
             // The third point lies on the chord, so no circle passes through all three points.
             return static_cast<Geometrie*>(Bogen(o.P(0, 0), o.P(2, 0), kt_dreiPunkte, o.P(1, 0)));
         }},
        {"Punkt mit Nullen",
         {550},
         [](Ort const& o) { return static_cast<Geometrie*>(new GeoPunkt(o.Roh(-0.0, 0.0))); }},
        {"Punkt mit 1e15",
         {550},
         [](Ort const& o) { return static_cast<Geometrie*>(new GeoPunkt(o.Roh(1e15, 1e15))); }},
        {"Punkt mit +Inf",
         {550},
         [](Ort const& o) { return static_cast<Geometrie*>(new GeoPunkt(o.Roh(unendlich, o.system.y))); }},
        {"Punkt mit -Inf",
         {550},
         [](Ort const& o) { return static_cast<Geometrie*>(new GeoPunkt(o.Roh(o.system.x, -unendlich))); }},
        {"Punkt mit NaN",
         {550},
         [](Ort const& o) {
             // Just x is NaN; y stays an ordinary position.
             return static_cast<Geometrie*>(
                 new GeoPunkt(o.Roh(std::numeric_limits<double>::quiet_NaN(), o.system.y)));
         }},
    };
    return arten;
}

// ------------------------------------------------------------------ edge values

// The binary values made for the rows: each maker's share, given back once
// the row's object holds its own.
inline std::vector<Binaerdaten*>& Makeranteile()
{
    // One list for the whole program, without a lock. Its order counts, since removal from a list
    // or set goes by the last entry.
    static std::vector<Binaerdaten*> anteile;
    return anteile;
}

// One edge value: its name, the value made new for each row, the same added
// to a list or set, and taken out of it again (the last one added).
struct Randwert {
    std::string name;
    std::function<AnyType*()> mache;
    std::function<void(AnyType&)> fuegeHinzu;
    std::function<void(AnyType&)> nimmHeraus;
};

// T comes from the literal and decides the type inside the AnyType: 0 is an int, 0ull an unsigned
// long long, 0.0f a float. A missing suffix would make a value of another type.
template <class T>
Randwert Wert(std::string name, T wert)
{
    return {std::move(name), [wert] { return AnyType::Erzeuge<T>(wert); },
            [wert](AnyType& liste) { liste.FuegeHinzu<T>(wert); },
            [wert](AnyType& liste) { liste.Loesche<T>(wert); }};
}

// Each call makes a new Binaerdaten, so unlike Wert there is no one captured value to remove
// later.
inline Randwert Binaerwert(std::string name, std::size_t anzahl, unsigned schritt)
{
    auto mache = [anzahl, schritt] {
        std::vector<unsigned char> bytes(anzahl);
        // The bytes are i * schritt modulo 256. With step 7 they run 0, 7, ... 252, 3, and since 7
        // is odd all 256 values appear before the pattern repeats.
        for (std::size_t i = 0; i < anzahl; ++i)
            bytes[i] = static_cast<unsigned char>(i * schritt);
        Binaerdaten* b = Binaerdaten::Erzeuge(bytes.data(), static_cast<unsigned int>(bytes.size()));
        Makeranteile().push_back(b);
        return b;
    };
    // Removal looks for the pointer made last. Another binary value made between adding and
    // removing would put a different pointer at the back of the list.
    return {std::move(name), [mache] { return AnyType::Erzeuge<Binaerdaten*>(mache()); },
            [mache](AnyType& liste) { liste.FuegeHinzu<Binaerdaten*>(mache()); },
            [](AnyType& liste) { liste.Loesche<Binaerdaten*>(Makeranteile().back()); }};
}

// The alphabet over and over: position 26 is 'a' again, so a lost or shifted stretch usually shows
// in the text.
inline std::string LangerText(std::size_t laenge)
{
    std::string text(laenge, ' ');
    for (std::size_t i = 0; i < laenge; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

// The values for one property, by its type. The place matters for coordinates alone; a type
// without a case gives an empty list.
inline std::vector<Randwert> Randwerte(Eigenschaft const& e, Ort const* ort)
{
    double const inf = std::numeric_limits<double>::infinity();
    float const finf = std::numeric_limits<float>::infinity();
    switch (e.GibTyp()) {
    case typ_integer:
        return {Wert("0", 0), Wert("1", 1), Wert("-1", -1), Wert("kleinste", std::numeric_limits<int>::min()),
                Wert("groesste", std::numeric_limits<int>::max())};
    case typ_longinteger:
        // 2^63-1 and 2^63 lie on both sides of the largest signed 64-bit number, where a format
        // that stores signed values would turn negative.
        return {Wert("0", 0ull), Wert("1", 1ull), Wert("2^63-1", 9223372036854775807ull),
                Wert("2^63", 9223372036854775808ull),
                Wert("groesste", std::numeric_limits<unsigned long long>::max())};
    case typ_double:
        // In Gleich a NaN matches just another NaN and an infinity just the same infinity, while
        // +0 and -0 count as equal.
        return {Wert("+0", 0.0),
                Wert("-0", -0.0),
                Wert("0.1", 0.1),
                Wert("1/3", 1.0 / 3.0),
                Wert("kleinste normale", DBL_MIN),
                Wert("kleinste", std::numeric_limits<double>::denorm_min()),
                Wert("-kleinste", -std::numeric_limits<double>::denorm_min()),
                Wert("groesste", DBL_MAX),
                Wert("-groesste", -DBL_MAX),
                Wert("+Inf", inf),
                Wert("-Inf", -inf),
                Wert("NaN", std::numeric_limits<double>::quiet_NaN())};
    case typ_float:
        return {Wert("+0", 0.0f),
                Wert("-0", -0.0f),
                Wert("0.1", 0.1f),
                Wert("kleinste normale", FLT_MIN),
                Wert("kleinste", std::numeric_limits<float>::denorm_min()),
                Wert("groesste", FLT_MAX),
                Wert("-groesste", -FLT_MAX),
                Wert("+Inf", finf),
                Wert("-Inf", -finf),
                Wert("NaN", std::numeric_limits<float>::quiet_NaN())};
    case typ_boolean:
        return {Wert("wahr", true), Wert("falsch", false)};
    case typ_datum:
        // For this unit the values are times alone: the day word is 0 and the time word holds
        // hours, minutes, seconds and milliseconds as decimal digits, so 123456000 is
        // 12:34:56.000.
        if (e.GibEinheit() == 137)
            return {Wert("Mitternacht", DatumZugriff::AusWorten(0, 0)),
                    Wert("12:34:56", DatumZugriff::AusWorten(0, 123456000)),
                    Wert("letzte Millisekunde", DatumZugriff::AusWorten(0, 235959999))};
        // 4 and 15 October 1582 are neighbouring days, as the calendar change left out the ten
        // between them.
        return {Wert("1.1.1", Datum::Gib(1, 1, 1)),
                Wert("letzter julianischer Tag", Datum::Gib(1582, 10, 4)),
                Wert("erster gregorianischer Tag", Datum::Gib(1582, 10, 15)),
                Wert("29.2.2020", Datum::Gib(2020, 2, 29)),
                Wert("31.12.9998", Datum::Gib(9998, 12, 31)),
                Wert("mit Uhrzeit", Datum::Gib(2020, 2, 29, 23, 59, 59, 999)),
                Wert("offen", DatumZugriff::AusWorten(Datum::kOffen, Datum::kOhneZeit))};
    case typ_koordinate: {
        // Without a place there is no system to make a coordinate in, so the property gets no
        // values.
        if (ort == nullptr)
            return {};
        Ort const o = *ort;
        auto koordinate = [o](double x, double y) {
            return Koordinate::Gib(x, y, o.dimension == 3 ? 12.5f : GeoPunkt::kOhneHoehe, o.system.krs,
                                   o.dimension == 3 ? kHoehensystem : krs_undefiniert);
        };
        // The ordinary position takes both reference systems from the point, so height and height
        // system go together as in P.
        GeoPunkt const p = o.P(0, 0);
        std::vector<Randwert> werte = {
            Wert("Lage", Koordinate::Gib(p.X(), p.Y(), p.Z(), p.GibKoordRefSys(), p.GibHoehensystem())),
            Wert("+Inf", koordinate(inf, o.system.y)),
            Wert("NaN", koordinate(std::numeric_limits<double>::quiet_NaN(), o.system.y))};
        // Latitude comes first: -90, -180 and 90, 180 are the corners of the valid range in
        // degrees. A projected system gets zeros instead, the first with a minus sign.
        if (o.system.krs == krs_ETRS89_LatLon) {
            werte.push_back(Wert("Suedpol", koordinate(-90.0, -180.0)));
            werte.push_back(Wert("Nordpol", koordinate(90.0, 180.0)));
        } else {
            werte.push_back(Wert("Nullen", koordinate(-0.0, 0.0)));
        }
        return werte;
    }
    case typ_string:
        // 70000 characters are more than a 16-bit length can count. The literal with \xDF is split
        // because the following "e" would otherwise be read as a further hex digit.
        return {Wert("leer", Text("")), Wert("ein Zeichen", Text("a")), Wert("lang", Text(LangerText(70000))),
                // The kernel's code page, 1252: Latin-1 letters, and the signs
                // it has where Latin-1 has control characters (0x80 to 0x9F).
                Wert("Umlaute",
                     Text("Stra\xDF"
                          "e \xC4rger \xE9t\xE9 \xFF")),
                Wert("Zeichen von 1252", Text("\x80 \x84\x85\x89\x8C\x9C")),
                Wert("Zeichen der Formate", Text("<a&b>\"c' \\d $e #f; (g, h) =i")),
                Wert("Leerraum", Text("  a  b  ")), Wert("Zeilenwechsel", Text("eins\nzwei\r\ndrei\tvier"))};
    case typ_binaerdaten:
        // No bytes at all, then each byte value once including zero, then more bytes than a 16-bit
        // length can count.
        return {Binaerwert("leer", 0, 1), Binaerwert("alle Bytes", 256, 1), Binaerwert("lang", 70000, 7)};
    default:
        return {};
    }
}

} // namespace Rundreise

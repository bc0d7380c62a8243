// Geometry cells read from SpatiaLite's own blob, set beside the same cells
// read from SpatiaLite's extended well-known text of them (AsEWKT), which the
// reader took before: every kind and dimension the writer stores, and the
// blobs the reader leaves to SpatiaLite's text, give the same geometry with
// the same reference system, dimension and parts.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Version.h"
#include "sql/LeseProbe.h"
#include "sql/SchreibProbe.h"
#include "sql/SQLAbfrage.h"
#include "sql/Spatialite2Viakat.h"
#include "sql/SpatialiteGeometrie.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SpeicherProbe.h"
#include "support/GeometrieZugriff.h"
#include "support/Halter.h"
#include "support/Speicherdatenbank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Verdil;
using LeseTest::Zeilenprobe;
using VerdilTest::Halter;
using VerdilTest::Speicherdatenbank;

namespace {

class LeseGeometrie : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
    }
    Eigenschaft const* Definition(char const* name) const
    {
        return Eigenschaft::Gib(Text(name), Objektart::Gib(Text("UML_Geometrietest"), version.get()));
    }
    // The geometry kind of the property's unit (GM_Point ... GM_MultiSolid).
    int Art(char const* name) const
    {
        int const einheit = Definition(name)->GibEinheit();
        return einheit >= 550 && einheit <= 557 ? (einheit - 550) % 4 == 3 ? geo_volumen : (einheit - 550) % 4 + 1
                                                : 0;
    }

    // What a geometry value shows of itself: kind, reference system, its WKT
    // (with the dimension), its parts and which of them meet the one before.
    struct Bild {
        std::string text;
        bool operator==(Bild const& b) const { return text == b.text; }
    };
    static Bild Zeige(AnyType const* wert)
    {
        if (wert == nullptr)
            return {"-"};
        Geometrie const* g = wert->Gib<Geometrie*>();
        std::string text = std::to_string(g->GibGeometrietyp()) + "|" + std::to_string(g->GibKoordRefSys()) + "|" +
            g->GibWKT().AlsString() + "|" + std::to_string(g->GibAnzahlKomponenten()) + "|" +
            (g->IstVerbunden() ? "v" : "-") + "|" + std::to_string(g->GibAnzahlPunkte());
        for (unsigned int i = 0; i < GeometrieZugriff::AnzahlKomponenten(*g); ++i) {
            Geometrie const* k = GeometrieZugriff::Komponente(*g, i);
            text += " [" + k->GibWKT().AlsString() + "|" + std::to_string(k->GibKoordRefSys()) + "|" +
                (k->IstVerbunden() ? "v" : "-") + "]";
        }
        return {text};
    }

    // One cell of the database through both roads: the blob as the table
    // reader selects it, and SpatiaLite's text of it as LiesWert takes text.
    struct Paar {
        Bild blob;
        Bild text;
        std::string ewkt;
        // The blob's bytes, and whether the reader read them itself.
        std::string bytes;
        bool direkt = false;
    };
    Paar Lies(char const* eigenschaft, std::string const& ausdruck)
    {
        Paar paar;
        SpatialiteVerbindung* v = SpeicherTest::OeffneDatei(Datei("g.db"));
        SQLAbfrage* abfrage = v->DatenLesen(Text(("SELECT " + ausdruck + ", AsEWKT(" + ausdruck + ");").c_str()));
        EXPECT_TRUE(abfrage != nullptr && abfrage->Schritt()) << ausdruck;
        if (abfrage != nullptr) {
            bool istNull = false;
            paar.ewkt = abfrage->LiesText(1, istNull).AlsString();
            uint32_t laenge = 0;
            unsigned char const* bytes = abfrage->LiesBytes(0, laenge);
            paar.bytes.assign(reinterpret_cast<char const*>(bytes), laenge);
            int srid = 0;
            Geometrieteile teile;
            paar.direkt =
                SpatialiteGeometrie::Lies(bytes, laenge, static_cast<eGeoTyp>(Art(eigenschaft)), srid, teile);
            AnyType* wert = maschine.LiesWert(Definition(eigenschaft), abfrage, 0, 0, false, nullptr, nullptr);
            paar.blob = Zeige(wert);
            Spatialite2Viakat::VerwirfWert(wert);
        }
        v->Trenne();
        v->Vernichte();
        Zeilenprobe zeile({Zeilenprobe::Zeichen(paar.ewkt)});
        AnyType* wert = maschine.LiesWert(Definition(eigenschaft), &zeile, 0, 0, false, nullptr, nullptr);
        paar.text = Zeige(wert);
        Spatialite2Viakat::VerwirfWert(wert);
        return paar;
    }

    Halter<Version> version;
    Spatialite2Viakat maschine;
};

} // namespace

TEST_F(LeseGeometrie, EveryKindAndDimensionTheWriterStoresReadsAsItsText)
{
    Speicherdatenbank(Datei("g.db")).Schliesse();
    struct Fall {
        char const* eigenschaft;
        char const* ewkt;
    } const faelle[] = {
        {"Punkt", "SRID=25832;POINT(3500000.25 5400000.5 12.125)"},
        {"Punkt", "SRID=25832;POINT(3500000.25 5400000.5)"},
        {"Punkt", "SRID=4326;POINT(7.5 51.25 0)"},
        {"Punkt", "SRID=31467;MULTIPOINT(3500000 5400000 1)"},
        {"MultiPunkt", "SRID=25832;MULTIPOINT(1 2 3,4 5 6)"},
        {"MultiPunkt", "SRID=25832;MULTIPOINT(1 2,4 5,7 8)"},
        {"MultiPunkt", "SRID=25832;MULTIPOINT(1 2)"},
        {"Kurve", "SRID=25832;LINESTRING(0 0 0,1 1 0,2 1.5 3)"},
        {"Kurve", "SRID=25832;MULTILINESTRING((0 0,1 1,2 1.5))"},
        {"Kurve", "SRID=25832;LINESTRING(0 0,0 0)"},
        {"MultiKurve", "SRID=25832;MULTILINESTRING((0 0 0,1 1 0),(1 1 5,2 0 0))"},
        {"MultiKurve", "SRID=25832;MULTILINESTRING((0 0,1 1),(3 3,4 4),(4 4,5 5))"},
        {"Flaeche", "SRID=25832;POLYGON((0 0 1,4 0 1,4 4 1,0 4 1,0 0 1),(1 1 1,2 1 1,2 2 1,1 1 1))"},
        {"Flaeche", "SRID=25832;MULTIPOLYGON(((0 0,1 0,1 1,0 0)))"},
        {"MultiFlaeche", "SRID=25832;MULTIPOLYGON(((0 0 0,1 0 0,1 1 0,0 0 0)),((5 5 0,6 5 0,6 6 0,5 5 0)))"},
        // A reference system the kernel does not know: system 0 and a warning.
        {"Punkt", "SRID=3857;POINT(1 2 3)"},
    };
    for (Fall const& f : faelle) {
        hoerer->meldungen.clear();
        Paar const p = Lies(f.eigenschaft, std::string("GeomFromEWKT('") + f.ewkt + "')");
        EXPECT_TRUE(p.direkt) << f.ewkt;
        EXPECT_EQ(p.blob.text, p.text.text) << f.ewkt;
        EXPECT_NE(p.blob.text, "-") << f.ewkt;
    }
    EXPECT_EQ(AnzahlGemeldet("Koordinatenreferenzsystem nicht erkannt: 3857"), 2u);
    // The blob road takes every coordinate as it is stored; the text keeps 15
    // decimals.
    Paar const fein = Lies("Punkt", "GeomFromEWKT('SRID=25832;POINT(0.1234567890123456789 2 3)')");
    EXPECT_NE(fein.blob.text, "-");
    EXPECT_EQ(fein.ewkt, "SRID=25832;POINT(0.123456789012346 2 3)");
}

TEST_F(LeseGeometrie, BlobsLeftToSpatialitesTextReadAsBefore)
{
    Speicherdatenbank(Datei("g.db")).Schliesse();
    struct Fall {
        char const* eigenschaft;
        char const* ausdruck;
    } const faelle[] = {
        // Measures, SpatiaLite's compressed form, another kind than the
        // property's, a collection, a volume and a kind the reader does not
        // make (each read through SpatiaLite's text, as before).
        {"Punkt", "GeomFromEWKT('SRID=25832;POINTM(1 2 3)')"},
        {"Punkt", "GeomFromEWKT('SRID=25832;POINT(1 2 3 4)')"},
        {"Kurve", "CompressGeometry(GeomFromEWKT('SRID=25832;LINESTRING(0 0 0,1 1 0,2 2 0)'))"},
        {"Punkt", "GeomFromEWKT('SRID=25832;LINESTRING(0 0,1 1)')"},
        {"Kurve", "GeomFromEWKT('SRID=25832;GEOMETRYCOLLECTION(POINT(1 2),LINESTRING(0 0,1 1))')"},
        {"Flaeche", "GeomFromEWKT('SRID=25832;POLYGON((0 0,1 0,0 0))')"},
    };
    for (Fall const& f : faelle) {
        Paar const p = Lies(f.eigenschaft, f.ausdruck);
        EXPECT_EQ(p.blob.text, p.text.text) << f.ausdruck;
        EXPECT_FALSE(p.direkt) << f.ausdruck;
    }
}

TEST_F(LeseGeometrie, OnlyAWholeWellFormedBlobIsReadDirectly)
{
    Speicherdatenbank(Datei("g.db")).Schliesse();
    std::string const blob = Lies("MultiKurve", "GeomFromEWKT('SRID=25832;MULTILINESTRING((0 0 0,1 1 1))')").bytes;
    auto const lies = [](std::string const& b, eGeoTyp art) {
        int srid = 0;
        Geometrieteile teile;
        bool const gelesen = SpatialiteGeometrie::Lies(reinterpret_cast<unsigned char const*>(b.data()), b.size(), art,
                                                       srid, teile);
        EXPECT_EQ(gelesen, !teile.empty());
        return gelesen ? srid : -1;
    };
    ASSERT_EQ(blob.size(), 105u);
    EXPECT_EQ(lies(blob, geo_linie), 25832);
    EXPECT_EQ(lies(blob, geo_punkt), -1);
    EXPECT_EQ(lies(blob, geo_volumen), -1);
    // Each byte short, a byte more, a broken mark, a count past the end, a
    // coordinate that is no number.
    for (std::size_t laenge = 0; laenge < blob.size(); ++laenge)
        EXPECT_EQ(lies(blob.substr(0, laenge), geo_linie), -1) << laenge;
    EXPECT_EQ(lies(blob.substr(0, blob.size() - 1) + std::string("\0\xfe", 2), geo_linie), -1);
    for (std::size_t stelle : {std::size_t(0), std::size_t(1), std::size_t(38), std::size_t(47)}) {
        std::string kaputt = blob;
        kaputt[stelle] = static_cast<char>(kaputt[stelle] ^ 0x10);
        EXPECT_EQ(lies(kaputt, geo_linie), -1) << stelle;
    }
    std::string lang = blob;
    lang[52] = '\x7f';
    EXPECT_EQ(lies(lang, geo_linie), -1);
    std::string nan = blob;
    double const keine = std::nan("");
    std::memcpy(&nan[56], &keine, sizeof keine);
    EXPECT_EQ(lies(nan, geo_linie), -1);
}

// A blob whose counts run past its end holds no geometry: it is reported with
// its row and column and never handed to SpatiaLite, which reads past the end
// of such a blob (a polygon whose second ring claims more points than follow
// left SpatiaLite with a ring it had not made, and its text of the polygon
// crashed). The row's other geometry loads.
TEST_F(LeseGeometrie, ABlobWhoseCountsRunPastItsEndHoldsNoGeometry)
{
    Speicherdatenbank db(Datei("b.db"));
    db.Tabelle("UML_Geometrietest", "");
    for (char const* spalte : {"Punkt", "Flaeche"})
        db.Geometriespalte("UML_Geometrietest", spalte, "GEOMETRY");
    for (auto const& zeile : SpeicherTest::Zeilen(db.Pfad(), "SELECT name FROM sqlite_master WHERE type = 'trigger'"))
        db.Sql("DROP TRIGGER \"" + zeile[0] + "\";");
    db.Sql("INSERT INTO UML_Geometrietest VALUES ('40', GeomFromEWKT('SRID=25832;POINT(1 2 3)'), (SELECT "
           "substr(g, 1, 171) || X'81000000' || substr(g, 176) FROM (SELECT GeomFromEWKT('SRID=25832;POLYGON((0 0 "
           "1,4 0 1,4 4 1,0 4 1,0 0 1),(1 1 1,2 1 1,2 2 1,1 1 1))') AS g)));");
    db.Schliesse();
    Halter<Datenbestand> bestand(SchreibTest::LadeDatenbank(Datei("b.db")));
    ASSERT_TRUE(bestand);
    ASSERT_EQ(bestand->GibAnzahl(), 1u);
    Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
    Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
    EXPECT_TRUE(o->Gib(Text("Flaeche"))->IstUnbelegt());
    EXPECT_EQ(o->Gib(Text("Punkt"))->Gib<Geometrie*>()->GibWKT().AlsString(), "POINT (1 2 3)");
    EXPECT_EQ(AnzahlGemeldet("Die Spalte Flaeche der Zeile 40 der Tabelle UML_Geometrietest enth\xe4lt keine "
                             "Geometrie, der Wert wird \xfc" "bergangen."),
              1u);
}

namespace {

// A blob of SpatiaLite's form by hand: start, little-endian order, system
// 25832, an extent, its end mark, the class and its body, the end byte.
std::string Blobform(uint32_t klasse, std::string const& koerper)
{
    auto const zahl = [](uint32_t n) { return std::string(reinterpret_cast<char const*>(&n), 4); };
    std::string b("\x00\x01", 2);
    b += zahl(25832) + std::string(32, '\0') + "\x7c" + zahl(klasse) + koerper + "\xfe";
    return b;
}
std::string Zahl4(uint32_t n)
{
    return std::string(reinterpret_cast<char const*>(&n), 4);
}
std::string Zahlen(std::initializer_list<double> zahlen)
{
    std::string b;
    for (double z : zahlen)
        b.append(reinterpret_cast<char const*>(&z), sizeof z);
    return b;
}
// SpatiaLite's small form of a point: start, order, system, dimensions, the
// numbers, the end byte.
std::string Kleinpunkt(char dimensionen, std::string const& zahlen)
{
    return std::string("\x00\x81", 2) + Zahl4(25832) + std::string(1, dimensionen) + zahlen + "\xfe";
}

} // namespace

// Damaged blobs at their boundaries, each beside the whole one it was made of:
// whether the reader reads it itself and whether it holds together for
// SpatiaLite. The reader reads no byte past a blob (the build with the address
// sanitizer holds it).
TEST(LeseGeometrieblob, DamagedBlobsAtTheirBoundariesAreRefused)
{
    std::string const zweiPunkte = Zahlen({1, 2, 3, 4});
    std::string const ring = Zahl4(4) + Zahlen({0, 0, 1, 0, 1, 1, 0, 0});
    struct Fall {
        char const* was;
        eGeoTyp art;
        std::string blob;
        bool gelesen;
        bool stimmig;
    } const faelle[] = {
        {"line of 2 points", geo_linie, Blobform(2, Zahl4(2) + zweiPunkte), true, true},
        {"line claiming 3 points, 2 there", geo_linie, Blobform(2, Zahl4(3) + zweiPunkte), false, false},
        {"line of 2 points in 3 dimensions claiming 3", geo_linie,
         Blobform(1002, Zahl4(3) + Zahlen({1, 2, 3, 4, 5, 6})), false, false},
        {"line of 2 points and 8 bytes more", geo_linie, Blobform(2, Zahl4(2) + zweiPunkte + Zahlen({9})), false,
         false},
        {"polygon of one ring", geo_flaeche, Blobform(3, Zahl4(1) + ring), true, true},
        {"polygon of no ring", geo_flaeche, Blobform(3, Zahl4(0)), false, false},
        {"multipolygon of a polygon of no ring", geo_flaeche, Blobform(6, Zahl4(1) + "\x69" + Zahl4(3) + Zahl4(0)),
         false, false},
        {"multipoint of a point", geo_punkt, Blobform(4, Zahl4(1) + "\x69" + Zahl4(1) + Zahlen({1, 2})), true, true},
        {"multipoint whose member is marked as a line", geo_punkt,
         Blobform(4, Zahl4(1) + "\x69" + Zahl4(2) + Zahl4(2) + zweiPunkte), false, false},
        {"multiline whose member is marked as a point", geo_linie,
         Blobform(5, Zahl4(1) + "\x69" + Zahl4(1) + Zahlen({1, 2})), false, false},
        {"multiline whose 3-dimensional member is marked plane", geo_linie,
         Blobform(1005, Zahl4(1) + "\x69" + Zahl4(2) + Zahl4(2) + zweiPunkte), false, false},
        {"small point", geo_punkt, Kleinpunkt(1, Zahlen({1, 2})), false, true},
        {"small point in 3 dimensions", geo_punkt, Kleinpunkt(2, Zahlen({1, 2, 3})), false, true},
        {"small point a number short", geo_punkt, Kleinpunkt(2, Zahlen({1, 2})), false, false},
        {"small point a byte short", geo_punkt, Kleinpunkt(1, Zahlen({1, 2}).substr(1)), false, false},
        {"small point a byte more", geo_punkt, Kleinpunkt(1, Zahlen({1, 2}) + "x"), false, false},
        {"small point of no dimensions", geo_punkt, Kleinpunkt(0, Zahlen({1, 2})), false, false},
    };
    for (Fall const& f : faelle) {
        // Exactly the blob's bytes, so that a read past them is seen.
        std::unique_ptr<unsigned char[]> genau(new unsigned char[f.blob.size()]);
        std::memcpy(genau.get(), f.blob.data(), f.blob.size());
        int srid = 0;
        Geometrieteile teile;
        EXPECT_EQ(SpatialiteGeometrie::Lies(genau.get(), f.blob.size(), f.art, srid, teile), f.gelesen) << f.was;
        EXPECT_EQ(SpatialiteGeometrie::IstStimmig(genau.get(), f.blob.size()), f.stimmig) << f.was;
    }
}

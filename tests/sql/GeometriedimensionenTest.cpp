// Geometry of every kind the store takes in the plane, with heights, with
// measures and with both: each blob the store hands SpatiaLite is one that
// SpatiaLite reads for the dimensions it says (a wrapper of other dimensions
// than its member made SpatiaLite write past what it allocated), and what is
// stored, as SpatiaLite itself gives it, is the geometry without its measures
// and what the reader reads back. The same for cells with measures that the
// reader takes from a database and the store writes again.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Version.h"
#include "geometry/GeometrieBinaerform.h"
#include "sql/SchreibProbe.h"
#include "sql/SqlAnweisung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace SchreibTest;

namespace {

// The four ways of coordinates: XY, XYZ, XYM, XYZM.
struct Dimensionen {
    char const* name;
    bool hoehe;
    bool mass;
};
constexpr Dimensionen kDimensionen[] = {{"XY", false, false}, {"XYZ", true, false}, {"XYM", false, true},
                                        {"XYZM", true, true}};

// A geometry kind as a text with "{D}" for the dimension word and "{P}" after
// the plane coordinates of each position.
struct Geometrieform {
    char const* eigenschaft;
    char const* vorlage;
};
constexpr Geometrieform kFormen[] = {
    {"Punkt", "POINT{D} (580000.5 5400000.25{P})"},
    {"MultiPunkt", "MULTIPOINT{D} ((580000.5 5400000.25{P}),(580010 5400020{P}))"},
    {"Kurve", "LINESTRING{D} (580000 5400000{P},580100.5 5400050.25{P},580200 5400000{P})"},
    {"Kurve", "MULTILINESTRING{D} ((580000 5400000{P},580100 5400050{P}),(580100 5400050{P},580200 5400000{P}))"},
    {"MultiKurve",
     "MULTILINESTRING{D} ((580000 5400000{P},580100 5400050{P}),(580300 5400300{P},580400 5400350{P}))"},
    {"Flaeche", "POLYGON{D} ((581234.75 5412345.125{P},581245.25 5412345.125{P},581245.25 5412355.5{P},"
                "581234.75 5412345.125{P}))"},
    {"Flaeche", "POLYGON{D} ((580000 5400000{P},580040 5400000{P},580040 5400040{P},580000 5400040{P},"
                "580000 5400000{P}),(580010 5400010{P},580020 5400010{P},580020 5400020{P},580010 5400010{P}))"},
    {"Flaeche", "MULTIPOLYGON{D} (((580000 5400000{P},580010 5400000{P},580010 5400010{P},580000 5400000{P})))"},
    {"MultiFlaeche", "MULTIPOLYGON{D} (((580000 5400000{P},580010 5400000{P},580010 5400010{P},580000 5400000{P})),"
                     "((580100 5400100{P},580110 5400100{P},580110 5400110{P},580100 5400100{P})))"},
};

// The text of the form in the dimensions, each position's height and measure
// made of its plane coordinates (so that a ring closes in every dimension);
// the dimension word as OGR's well-known text writes it, or as SpatiaLite's
// extended text (glued on, and none for both measures and heights).
std::string Wkt(Geometrieform const& form, Dimensionen const& d, bool ewkt = false)
{
    std::string const wort = d.hoehe && d.mass ? (ewkt ? "" : " ZM") : d.hoehe ? (ewkt ? "" : " Z") : d.mass ? (ewkt ? "M" : " M") : "";
    std::string text;
    for (char const* c = form.vorlage; *c != '\0'; ++c) {
        std::string const rest(c);
        if (rest.rfind("{D}", 0) == 0) {
            text += wort;
            c += 2;
        } else if (rest.rfind("{P}", 0) == 0) {
            std::size_t const y = text.rfind(' ');
            std::size_t const x = text.find_last_of("(,", y);
            long const ost = std::stol(text.substr(x + 1, y - x - 1)), nord = std::stol(text.substr(y + 1));
            if (d.hoehe)
                text += " " + std::to_string(10 + ost % 1000);
            if (d.mass)
                text += " " + std::to_string(500 + nord % 1000);
            c += 2;
        } else {
            text += *c;
        }
    }
    return text;
}

// What the stored geometry is: the form's positions with their heights, a
// plane one at height 0, no measures.
std::string GespeicherteKoordinaten(Geometrieform const& form, Dimensionen const& d)
{
    return Koordinaten(Verdil::Text(Wkt(form, {"", d.hoehe, false}).c_str()));
}

class Geometriedimensionen : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        SpeicherTestbasis::SetUp();
        version.reset(Version::Erzeuge(2, 19, 0));
    }
    Geometrie* Erzeuge(Geometrieform const& form, Dimensionen const& d) const
    {
        eGeoTyp const art = std::string(form.eigenschaft).find("Punkt") != std::string::npos ? geo_punkt
            : std::string(form.eigenschaft).find("Kurve") != std::string::npos           ? geo_linie
                                                                                          : geo_flaeche;
        return Geometrie::Erzeuge(art, static_cast<eKoordRefSys>(25832), krs_undefiniert,
                                  Verdil::Text(Wkt(form, d).c_str()));
    }
    // A dataset of one test object holding the geometry (taken over) in the
    // property.
    Datenbestand* Bestand(char const* eigenschaft, Geometrie* g) const
    {
        Datenbestand* bestand = Datenbestand::Erzeuge(version.get());
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Verdil::Text("UML_Geometrietest"), version.get()));
        Halter<AnyType> wert(AnyType::Erzeuge<Geometrie*>(g));
        o->Setze(Verdil::Text(eigenschaft), wert.get());
        return bestand;
    }
    // The geometry the one test object of the dataset holds in the property,
    // by kind and coordinates; "-" for none.
    static std::string Gelesen(Datenbestand const* bestand, char const* eigenschaft, int& art)
    {
        art = 0;
        std::string text = "-";
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname() != Verdil::Text("UML_Geometrietest"))
                continue;
            AnyType const* wert = o->Gib(Verdil::Text(eigenschaft));
            if (wert->IstUnbelegt())
                continue;
            Geometrie const* g = wert->Gib<Geometrie*>();
            art = g->GibGeometrietyp();
            text = Koordinaten(g->GibWKT());
        }
        return text;
    }
    // The stored cells of the column as SpatiaLite gives them: validity and
    // text.
    std::vector<std::vector<std::string>> Zellen(std::string const& datei, char const* eigenschaft)
    {
        return Abfrage(datei, std::string("SELECT ST_IsValid(") + eigenschaft + "), AsText(" + eigenschaft +
                                  ") FROM UML_Geometrietest WHERE " + eigenschaft + " IS NOT NULL;");
    }
    // Stored in a new database, checked by SpatiaLite and read back: the
    // stored geometry is the expected one, valid, and what the reader reads.
    void PruefeGespeichert(Datenbestand* bestand, char const* eigenschaft, int art, std::string const& erwartet)
    {
        std::string const datei = Datei("g" + std::to_string(++nummer) + ".db");
        Speichere(bestand, datei);
        EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
        auto const zellen = Zellen(datei, eigenschaft);
        ASSERT_EQ(zellen.size(), 1u);
        EXPECT_EQ(zellen[0][0], "1") << zellen[0][1];
        EXPECT_EQ(Koordinaten(Verdil::Text(zellen[0][1].c_str())), erwartet) << zellen[0][1];
        EXPECT_EQ(zellen[0][1].find(" M"), std::string::npos) << zellen[0][1];
        Halter<Datenbestand> zurueck(LadeDatenbank(datei));
        ASSERT_TRUE(zurueck);
        int gelesen = 0;
        EXPECT_EQ(Gelesen(zurueck.get(), eigenschaft, gelesen), erwartet);
        EXPECT_EQ(gelesen, art);
    }

    Halter<Version> version;
    int nummer = 0;
};

} // namespace

// The binary form of each geometry, single and wrapped as a multi-geometry,
// as SpatiaLite reads it: the geometry's own coordinates without measures.
TEST_F(Geometriedimensionen, EveryBlobIsReadBySpatialiteForTheDimensionsItSays)
{
    SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(Datei("leer.db")));
    for (Geometrieform const& form : kFormen)
        for (Dimensionen const& d : kDimensionen) {
            SCOPED_TRACE(Wkt(form, d));
            Halter<Geometrie> g(Erzeuge(form, d));
            ASSERT_TRUE(g);
            for (bool mehrfach : {false, true}) {
                std::string const blob = GeometrieBinaerform::Gib(*g, mehrfach);
                ASSERT_FALSE(blob.empty());
                SQLAbfrage* abfrage = v->DatenLesen(
                    SqlAnweisung(Verdil::Text("SELECT ST_IsValid(GeomFromWKB(?, 25832)), AsText(GeomFromWKB(?, "
                                              "25832)), ST_NumGeometries(GeomFromWKB(?, 25832));"))
                        .BindeBlob(std::string(blob))
                        .BindeBlob(std::string(blob))
                        .BindeBlob(std::string(blob)),
                    Verdil::Text("UTF8"));
                ASSERT_TRUE(IstFehlerfrei(abfrage) && abfrage->Schritt()) << v->getLetzteFehlermeldung().AlsString();
                bool istNull = false;
                std::string const text = abfrage->LiesText(1, istNull).AlsString();
                EXPECT_EQ(abfrage->LiesGanzzahl(0), 1) << text;
                EXPECT_EQ(Koordinaten(Verdil::Text(text.c_str())), GespeicherteKoordinaten(form, d)) << text;
                EXPECT_EQ(text.find(" M"), std::string::npos) << text;
                EXPECT_EQ(text.find("Z") != std::string::npos, d.hoehe) << text;
                EXPECT_EQ(text.rfind("MULTI", 0) == 0, mehrfach || g->GibAnzahlKomponenten() > 1) << text;
                v->BeendeAbfrage();
            }
        }
}

// A host's geometry of each kind and dimensions, stored and read back.
TEST_F(Geometriedimensionen, AHostsGeometryIsStoredWithoutItsMeasuresAndReadsBack)
{
    for (Geometrieform const& form : kFormen)
        for (Dimensionen const& d : kDimensionen) {
            SCOPED_TRACE(Wkt(form, d));
            hoerer->meldungen.clear();
            Geometrie* g = Erzeuge(form, d);
            ASSERT_TRUE(g);
            int const art = g->GibGeometrietyp();
            Halter<Datenbestand> bestand(Bestand(form.eigenschaft, g));
            PruefeGespeichert(bestand.get(), form.eigenschaft, art, GespeicherteKoordinaten(form, d));
        }
}

// Cells with measures in a database (plain and in SpatiaLite's compressed
// form), read and stored again: the stored geometry is the read one.
TEST_F(Geometriedimensionen, ACellWithMeasuresIsReadAndStoredAgain)
{
    {
        Halter<Datenbestand> bestand(Bestand("Punkt", Erzeuge(kFormen[0], kDimensionen[0])));
        Speichere(bestand.get(), Datei("vorlage.db"));
    }
    ASSERT_TRUE(std::filesystem::exists(Datei("vorlage.db")));
    for (Geometrieform const& form : kFormen)
        for (Dimensionen const& d : kDimensionen)
            for (bool komprimiert : {false, true}) {
                bool const punkt = std::string(form.eigenschaft).find("Punkt") != std::string::npos;
                // SpatiaLite compresses no points; the compressed cells of
                // the other dimensions take the roads the plain ones take.
                if (komprimiert && (punkt || !d.mass))
                    continue;
                std::string const ewkt = "GeomFromEWKT('SRID=25832;" + Wkt(form, d, true) + "')";
                SCOPED_TRACE(ewkt + (komprimiert ? " compressed" : ""));
                std::string const datei = Datei("zelle" + std::to_string(++nummer) + ".db");
                std::filesystem::copy_file(Datei("vorlage.db"), datei);
                std::string sql;
                for (auto const& z :
                     SpeicherTest::Zeilen(datei, "SELECT name FROM sqlite_master WHERE type = 'trigger'"))
                    sql += "DROP TRIGGER \"" + z[0] + "\";";
                SpeicherTest::Fuehre(datei, sql);
                std::string const wert = komprimiert ? "CompressGeometry(" + ewkt + ")" : ewkt;
                Abfrage(datei, std::string("UPDATE UML_Geometrietest SET Punkt = NULL, ") + form.eigenschaft + " = " +
                                   wert + ";");
                auto const zelle = Zellen(datei, form.eigenschaft);
                ASSERT_EQ(zelle.size(), 1u);
                EXPECT_EQ(zelle[0][1].find(d.mass ? "M" : "Z") != std::string::npos, d.mass || d.hoehe)
                    << zelle[0][1];

                hoerer->meldungen.clear();
                Halter<Datenbestand> bestand(LadeDatenbank(datei));
                ASSERT_TRUE(bestand);
                int art = 0;
                std::string const gelesen = Gelesen(bestand.get(), form.eigenschaft, art);
                EXPECT_EQ(gelesen, GespeicherteKoordinaten(form, d));
                PruefeGespeichert(bestand.get(), form.eigenschaft, art, gelesen);
            }
}

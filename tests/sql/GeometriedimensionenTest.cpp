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

#include <algorithm>
#include <filesystem>
#include <iterator>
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

// The rows of a query on an open connection, each column as text.
std::vector<std::vector<std::string>> Antwort(SpeicherTest::Verbindungshalter const& v, std::string const& sql)
{
    std::vector<std::vector<std::string>> zeilen;
    SQLAbfrage* abfrage = v->DatenLesen(Verdil::Text(sql.c_str()));
    if (!IstFehlerfrei(abfrage)) {
        ADD_FAILURE() << v->getLetzteFehlermeldung().AlsString() << ": " << sql;
        return zeilen;
    }
    while (abfrage->Schritt()) {
        std::vector<std::string> zeile;
        for (int i = 0; i < abfrage->GibSpaltenanzahl(); ++i) {
            bool istNull = false;
            zeile.push_back(abfrage->LiesText(i, istNull).AlsString());
        }
        zeilen.push_back(zeile);
    }
    v->BeendeAbfrage();
    return zeilen;
}

// The geometry columns of the forms.
constexpr char const* kSpalten[] = {"Punkt", "MultiPunkt", "Kurve", "MultiKurve", "Flaeche", "MultiFlaeche"};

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
// plane one with the height of "no height", no measures.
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
    // A dataset of one test object per form, holding its geometry in the
    // dimensions.
    Datenbestand* Bestand(Dimensionen const& d) const
    {
        Datenbestand* bestand = Datenbestand::Erzeuge(version.get());
        for (Geometrieform const& form : kFormen) {
            Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Verdil::Text("UML_Geometrietest"), version.get()));
            Halter<AnyType> wert(AnyType::Erzeuge<Geometrie*>(Erzeuge(form, d)));
            o->Setze(Verdil::Text(form.eigenschaft), wert.get());
        }
        return bestand;
    }
    // What every form is stored as: property, kind and coordinates, sorted.
    std::vector<std::string> Erwartet(Dimensionen const& d) const
    {
        std::vector<std::string> zeilen;
        for (Geometrieform const& form : kFormen) {
            Halter<Geometrie> g(Erzeuge(form, d));
            zeilen.push_back(std::string(form.eigenschaft) + "|" + std::to_string(g->GibGeometrietyp()) + "|" +
                             GespeicherteKoordinaten(form, d));
        }
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }
    // The geometry of the test objects of the dataset in the same form.
    static std::vector<std::string> Gelesen(Datenbestand const* bestand)
    {
        std::vector<std::string> zeilen;
        Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname() != Verdil::Text("UML_Geometrietest"))
                continue;
            for (Geometrieform const& form : kFormen) {
                AnyType const* wert = o->Gib(Verdil::Text(form.eigenschaft));
                if (wert->IstUnbelegt())
                    continue;
                Geometrie const* g = wert->Gib<Geometrie*>();
                zeilen.push_back(std::string(form.eigenschaft) + "|" + std::to_string(g->GibGeometrietyp()) +
                                 "|" + Koordinaten(g->GibLinearesWKT()));
            }
        }
        std::sort(zeilen.begin(), zeilen.end());
        zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
        return zeilen;
    }
    // The stored cells as SpatiaLite gives them: each valid, without
    // measures; property and coordinates, sorted.
    static std::vector<std::string> Zellen(std::string const& datei)
    {
        SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(datei));
        std::vector<std::string> zeilen;
        for (char const* eigenschaft : kSpalten)
            for (auto const& zelle :
                 Antwort(v, std::string("SELECT ST_IsValid(") + eigenschaft + "), AsText(" + eigenschaft +
                                    ") FROM UML_Geometrietest WHERE " + eigenschaft + " IS NOT NULL;")) {
                EXPECT_EQ(zelle[0], "1") << zelle[1];
                EXPECT_EQ(zelle[1].find(" M"), std::string::npos) << zelle[1];
                zeilen.push_back(std::string(eigenschaft) + "|" + Koordinaten(Verdil::Text(zelle[1].c_str())));
            }
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }
    // Without the kinds, as the stored cells show them.
    static std::vector<std::string> OhneArt(std::vector<std::string> zeilen)
    {
        for (std::string& z : zeilen)
            z.erase(z.find('|'), z.find('|', z.find('|') + 1) - z.find('|'));
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    }
    // Stored in a new database, checked by SpatiaLite and read back: the
    // stored geometry is the expected one, valid, and what the reader reads.
    void PruefeGespeichert(Datenbestand* bestand, std::vector<std::string> const& erwartet)
    {
        std::string const datei = Datei("g" + std::to_string(++nummer) + ".db");
        hoerer->meldungen.clear();
        Speichere(bestand, datei);
        EXPECT_FALSE(Gemeldet("fehlgeschlagen")) << Meldungen();
        EXPECT_EQ(Zellen(datei), OhneArt(erwartet));
        Halter<Datenbestand> zurueck(LadeDatenbank(datei));
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(Gelesen(zurueck.get()), erwartet);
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
    for (Dimensionen const& d : kDimensionen) {
        SCOPED_TRACE(d.name);
        Halter<Datenbestand> bestand(Bestand(d));
        PruefeGespeichert(bestand.get(), Erwartet(d));
    }
}

// Cells of each kind with measures in a database (plain and in SpatiaLite's
// compressed form), read and stored again: the stored geometry is the read
// one.
TEST_F(Geometriedimensionen, ACellWithMeasuresIsReadAndStoredAgain)
{
    {
        Halter<Datenbestand> bestand(Bestand(kDimensionen[0]));
        Speichere(bestand.get(), Datei("vorlage.db"));
    }
    ASSERT_TRUE(std::filesystem::exists(Datei("vorlage.db")));
    std::vector<std::string> const oids = [&] {
        std::vector<std::string> o;
        for (auto const& zeile : SpeicherTest::Zeilen(Datei("vorlage.db"), "SELECT OID FROM UML_Geometrietest"))
            o.push_back(zeile[0]);
        return o;
    }();
    ASSERT_EQ(oids.size(), std::size(kFormen));
    for (Dimensionen const& d : kDimensionen)
        for (bool komprimiert : {false, true}) {
            // The compressed cells of the other dimensions take the roads the
            // plain ones take.
            if (komprimiert && !d.mass)
                continue;
            SCOPED_TRACE(std::string(d.name) + (komprimiert ? " compressed" : ""));
            std::string const datei = Datei("zelle" + std::to_string(++nummer) + ".db");
            KopiereVeraendert(Datei("vorlage.db"), datei, "");
            // Each row the cell of one form; SpatiaLite compresses no points.
            SpeicherTest::Verbindungshalter v(SpeicherTest::OeffneDatei(datei));
            for (std::size_t i = 0; i < std::size(kFormen); ++i) {
                Geometrieform const& form = kFormen[i];
                std::string const ewkt = "GeomFromEWKT('SRID=25832;" + Wkt(form, d, true) + "')";
                bool const punkt = std::string(form.eigenschaft).find("Punkt") != std::string::npos;
                std::string setze;
                for (char const* spalte : kSpalten)
                    setze += std::string(setze.empty() ? "" : ", ") + spalte + " = " +
                        (spalte != std::string(form.eigenschaft) ? "NULL"
                         : komprimiert && !punkt                 ? "CompressGeometry(" + ewkt + ")"
                                                                 : ewkt);
                Antwort(v, "UPDATE UML_Geometrietest SET " + setze + " WHERE OID = '" + oids[i] + "';");
            }
            // The cells hold the dimensions as SpatiaLite gives them.
            std::string const wort = d.hoehe && d.mass ? " ZM(" : d.hoehe ? " Z(" : d.mass ? " M(" : "(";
            for (char const* spalte : kSpalten)
                for (auto const& zelle : Antwort(v, std::string("SELECT AsText(") + spalte +
                                                            ") FROM UML_Geometrietest WHERE " + spalte + " IS NOT NULL"))
                    EXPECT_NE(zelle[0].find(wort), std::string::npos) << zelle[0];
            v.Gib();

            hoerer->meldungen.clear();
            Halter<Datenbestand> bestand(LadeDatenbank(datei));
            ASSERT_TRUE(bestand);
            EXPECT_EQ(Gelesen(bestand.get()), Erwartet(d));
            PruefeGespeichert(bestand.get(), Erwartet(d));
        }
}

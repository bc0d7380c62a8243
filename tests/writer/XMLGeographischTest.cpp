// Positions in a geographic reference system (latitude and longitude in
// degrees) are written with that system's digits, six decimals more than those
// of a projected system, so that a document in EPSG 4258 reads back within the
// system's precision (the coordinate precision times 1e-6); projected systems
// keep their three decimals. A dataset transformed into ETRS89, written, read
// and transformed back stands where it stood. Under the "EPSG:" prefix GDAL
// places a geographic position as the kernel wrote it, latitude first.

#include "AnyType.h"
#include "Ausgabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeometrieEnumerator.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

class XMLGeographischTest : public VerdilTest::Schreibfixture {
protected:
    // A geometry test member whose property holds the geometry (taken over).
    void Mit(char const* id, char const* eigenschaft, Geometrie* g)
    {
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text("UML_Geometrietest"), version.get()));
        o->SetzeObjektId(Text(id));
        Halter<AnyType> wert(AnyType::Erzeuge<Geometrie*>(g));
        o->Setze(Text(eigenschaft), wert.get());
    }
    std::string Schreibe(Datenbestand* b)
    {
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(b);
        return puffer->GibPuffer().AlsString();
    }
    Datenbestand* Wieder(std::string const& text)
    {
        XMLEingabeKonverter* leser = Leser(text, "geographisch.xml");
        P::Fadenweise(*leser, false);
        Datenbestand* b = Lade();
        EXPECT_TRUE(leser->GibLadefehler().AlsString().empty()) << leser->GibLadefehler().AlsString() << text;
        return b;
    }
    // Every position of every geometry of the members, by member identifier.
    static std::vector<std::pair<std::string, std::vector<GeoPunkt>>> Lagen(Datenbestand* b)
    {
        std::vector<std::pair<std::string, std::vector<GeoPunkt>>> lagen;
        Datenbestand::FachobjektEnumerator* e = b->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname() != Text("UML_Geometrietest"))
                continue;
            std::vector<GeoPunkt> punkte;
            for (char const* name : {"Punkt", "Kurve"}) {
                AnyType const* wert = o->Gib(Text(name));
                if (wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
                    continue;
                for (GeometrieEnumerator g(*wert->GibAnfangswert<Geometrie*>()); !g.IstBeendet(); g.Weiter()) {
                    GeoPunkt* p = g.GibObjekt<GeoPunkt*>();
                    punkte.push_back(*p);
                    p->Vernichte();
                }
            }
            lagen.emplace_back(o->GibObjektId().AlsString(), std::move(punkte));
        }
        e->Vernichte();
        std::sort(lagen.begin(), lagen.end(), [](auto const& a, auto const& b) { return a.first < b.first; });
        return lagen;
    }

    // The point "G" and the line "L" of two positions in the system.
    void PunktUndLinie(eKoordRefSys krs, std::pair<double, double> punkt,
                       std::vector<std::pair<double, double>> const& linie)
    {
        Mit("G", "Punkt", Pkt(punkt.first, punkt.second, krs).Kopiere());
        Halter<GeoLinie> l(GeoLinie::Erzeuge());
        for (auto [x, y] : linie)
            l->FuegeHinzu(Pkt(x, y, krs), false);
        Mit("L", "Kurve", l.release());
    }
    using Lagenliste = std::vector<std::pair<std::string, std::vector<GeoPunkt>>>;
    // Each position of nachher within grenze of its member's in vorher, in the
    // same system.
    static void Vergleiche(Lagenliste const& vorher, Lagenliste const& nachher, double (*grenze)(std::string const&))
    {
        ASSERT_EQ(nachher.size(), vorher.size());
        for (std::size_t i = 0; i < vorher.size(); ++i) {
            SCOPED_TRACE(vorher[i].first);
            ASSERT_EQ(nachher[i].second.size(), vorher[i].second.size());
            for (std::size_t j = 0; j < vorher[i].second.size(); ++j) {
                GeoPunkt const& a = vorher[i].second[j];
                GeoPunkt const& b = nachher[i].second[j];
                EXPECT_NEAR(b.X(), a.X(), grenze(vorher[i].first));
                EXPECT_NEAR(b.Y(), a.Y(), grenze(vorher[i].first));
                EXPECT_EQ(b.GibKoordRefSys(), a.GibKoordRefSys());
            }
        }
    }
    static GeoPunkt Pkt(double x, double y, eKoordRefSys krs)
    {
        return GeoPunkt(x, y, GeoPunkt::kOhneHoehe, krs, krs_undefiniert);
    }
};

} // namespace

TEST_F(XMLGeographischTest, GeographicPositionsAreWrittenWithTheirSystemsDigitsAndReadBackWithinItsPrecision)
{
    PunktUndLinie(krs_ETRS89_LatLon, {48.748123456789, 10.091234567891},
                  {{48.7481234, 10.0912345}, {48.7490000004, 10.0920000006}});
    Mit("U", "Punkt", Pkt(500000.123456, 5400000.987654, krs_ETRS89_UTM32).Kopiere());
    std::string const text = Schreibe(bestand.get());
    // Nine decimals at the default precision 0.01, rounded; three for UTM.
    EXPECT_NE(text.find(">48.748123457 10.091234568</gml:pos>"), std::string::npos) << text;
    EXPECT_NE(text.find(">48.7481234 10.0912345 48.749 10.092000001</gml:posList>"), std::string::npos) << text;
    EXPECT_NE(text.find(">500000.123 5400000.988</gml:pos>"), std::string::npos) << text;

    ASSERT_EQ(Umgebung::GibKoordinatengenauigkeit(krs_ETRS89_LatLon), 1e-8);
    Vergleiche(Lagen(bestand.get()), Lagen(Wieder(text)), [](std::string const& id) {
        return id == "U" ? 0.001 : Umgebung::GibKoordinatengenauigkeit(krs_ETRS89_LatLon);
    });
}

// Written in ETRS89 with three decimals, the positions were 43 to 56 m from
// where they had been, without a word.
TEST_F(XMLGeographischTest, ADatasetTransformedIntoEtrs89WrittenAndTransformedBackStandsWhereItStood)
{
    PunktUndLinie(krs_DHDN_3GK3, {3500000.0, 5600000.0}, {{3512345.678, 5412345.678}, {3498765.432, 5398765.432}});
    auto const vorher = Lagen(bestand.get());

    bestand->Transformiere(krs_ETRS89_LatLon);
    ASSERT_EQ(bestand->GibKoordRefSys(), krs_ETRS89_LatLon);
    std::string const text = Schreibe(bestand.get());
    // The extent with the same digits: its corner is the least latitude and
    // longitude within the system's precision.
    double breite = 90.0, laenge = 180.0;
    for (auto const& [id, punkte] : Lagen(bestand.get()))
        for (GeoPunkt const& p : punkte) {
            breite = std::min(breite, p.X());
            laenge = std::min(laenge, p.Y());
        }
    std::string const ecke = "<gml:lowerCorner>";
    std::size_t const anfang = text.find(ecke);
    ASSERT_NE(anfang, std::string::npos) << text;
    std::istringstream zahlen(text.substr(anfang + ecke.size(), 64));
    double x = 0.0, y = 0.0;
    zahlen >> x >> y;
    EXPECT_NEAR(x, breite, 1e-8) << text;
    EXPECT_NEAR(y, laenge, 1e-8) << text;

    Datenbestand* zurueck = Wieder(text);
    ASSERT_NE(zurueck, nullptr);
    zurueck->Transformiere(krs_DHDN_3GK3);
    Vergleiche(vorher, Lagen(zurueck), [](std::string const&) { return 0.005; });
}

// GDAL reads a position under the name "EPSG:4258" in the GIS order, longitude
// first, and took 48.7 N 10.1 E for 48.7 E 10.1 N; under the OGC's URN it keeps
// the EPSG order, latitude first, as the kernel writes it. Projected systems keep
// their "EPSG:" names. GDAL's own program reads the document.
TEST_F(XMLGeographischTest, UnderTheEpsgPrefixGdalPlacesGeographicPositionsAsWritten)
{
    struct Praefix {
        Praefix() { Umgebung::SetzeSRSPraefix(Text("EPSG:")); }
        ~Praefix() { Umgebung::SetzeSRSPraefix(Text("urn:")); }
    } praefix;
    Mit("G", "Punkt", Pkt(48.748, 10.09, krs_ETRS89_LatLon).Kopiere());
    Mit("U", "Punkt", Pkt(500000.0, 5400000.0, krs_ETRS89_UTM32).Kopiere());
    std::string const text = Schreibe(bestand.get());
    EXPECT_NE(text.find("srsName=\"urn:ogc:def:crs:EPSG::4258\""), std::string::npos) << text;
    EXPECT_NE(text.find("srsName=\"EPSG:25832\""), std::string::npos) << text;
    // The kernel's own reader takes it back as it was.
    Vergleiche(Lagen(bestand.get()), Lagen(Wieder(text)), [](std::string const&) { return 1e-8; });

    if (std::system("command -v ogr2ogr >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GDAL's ogr2ogr is not installed";
    std::string const datei = m_Ordner.Pfad() + "/gdal.xml";
    std::ofstream(datei, std::ios::binary) << text;
    std::string geojson;
    if (std::FILE* rohr = ::popen(("ogr2ogr -f GeoJSON /vsistdout/ '" + datei + "' 2>/dev/null").c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
            geojson.append(puffer, n);
        ::pclose(rohr);
    }
    EXPECT_NE(geojson.find("\"gml_id\": \"G\" }, \"geometry\": { \"type\": \"Point\", \"coordinates\": [ 10.09, 48.748 ]"),
              std::string::npos)
        << geojson;
    EXPECT_NE(geojson.find("\"gml_id\": \"U\" }, \"geometry\": { \"type\": \"Point\", \"coordinates\": [ 500000.0, 5400000.0 ]"),
              std::string::npos)
        << geojson;
}

// The XML writer's geometry: values of UML-modelled versions (curves of
// straight, arc and spline pieces, single and multiple, loaded back with the
// same points; the objects a value was taken from) and geometry objects whose
// faults are reported while the document goes on.

#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "AufzaehlungenUmgebung.h"
#include "Koordinate.h"
#include "PasIdentifizierer.h"
#include "GeometrieEnumerator.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Halter.h"
#include "support/Txt.h"
#include "support/Bestandsabzug.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <algorithm>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

eKoordRefSys const kUtm = static_cast<eKoordRefSys>(25832);

GeoPunkt Pkt(double x, double y)
{
    return GeoPunkt(x, y, GeoPunkt::kOhneHoehe, kUtm, krs_undefiniert);
}

Halter<GeoLinie> Gerade(std::vector<std::pair<double, double>> const& punkte)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    for (auto const& [x, y] : punkte)
        linie->FuegeHinzu(Pkt(x, y), false);
    return linie;
}

Halter<GeoSpline> Spline(std::vector<std::pair<double, double>> const& punkte)
{
    Halter<GeoSpline> spline(GeoSpline::Erzeuge());
    for (auto const& [x, y] : punkte)
        spline->FuegeHinzu(Pkt(x, y));
    return spline;
}

Halter<GeoLinie> Bogen(GeoPunkt const& a, GeoPunkt const& m, GeoPunkt const& e)
{
    Halter<AnyType> werte(AnyType::Erzeuge(true));
    Halter<GeoPunkt> pa(static_cast<GeoPunkt*>(a.Kopiere())), pm(static_cast<GeoPunkt*>(m.Kopiere())),
        pe(static_cast<GeoPunkt*>(e.Kopiere()));
    werte->FuegeHinzu<Geometrie*>(pa.release());
    werte->FuegeHinzu<Geometrie*>(pe.release());
    werte->FuegeHinzu<Geometrie*>(pm.release());
    return Halter<GeoLinie>(GeoKreisbogen::Erzeuge(*werte, false));
}

// A line of the pieces in their order.
Halter<GeoLinie> Zug(std::vector<GeoLinie const*> const& teile)
{
    Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    for (GeoLinie const* t : teile)
        linie->HaengeAn(*t, false, true);
    return linie;
}

// The document on one line, without the indentation.
std::string Flach(std::string text)
{
    std::string flach;
    bool zeilenanfang = true;
    for (char c : text) {
        if (c == '\n') {
            zeilenanfang = true;
            continue;
        }
        if (zeilenanfang && c == ' ')
            continue;
        zeilenanfang = false;
        flach += c;
    }
    return flach;
}

// The same without the geometries' identifiers, whose numbers the objects give.
std::string OhneIds(std::string const& text)
{
    std::string ohne;
    std::string const id = " gml:id=\"";
    std::size_t von = 0;
    for (std::size_t p; (p = text.find(id, von)) != std::string::npos;) {
        std::size_t const ende = text.find('"', p + id.size());
        ohne += text.substr(von, p - von);
        von = ende == std::string::npos ? text.size() : ende + 1;
    }
    return ohne + text.substr(std::min(von, text.size()));
}

int Anzahl(std::string const& text, std::string const& teil)
{
    int n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

// The simple pieces of a line: kind and positions as text, a position
// repeated at a joint once; with heights, each position's height where it has
// one and an arc's intermediate point after its ends.
std::vector<std::string> StueckeAls(Geometrie const& g, bool hoehen)
{
    auto position = [hoehen](GeoPunkt const& p) {
        char puffer[96];
        if (hoehen && p.Z() != GeoPunkt::kOhneHoehe)
            std::snprintf(puffer, sizeof puffer, " %.6f %.6f %.3f", p.X(), p.Y(), static_cast<double>(p.Z()));
        else
            std::snprintf(puffer, sizeof puffer, " %.6f %.6f", p.X(), p.Y());
        return std::string(puffer);
    };
    std::vector<std::string> stuecke;
    unsigned int const n = g.GibAnzahlKomponenten();
    std::vector<Geometrie*> teile(n, nullptr);
    unsigned int gefunden = 0;
    g.GibKomponenten(teile.data(), n, gefunden);
    for (Geometrie* t : teile) {
        std::string s = std::to_string(static_cast<int>(t->GibLinientyp())) + ":";
        std::string letzte;
        for (GeometrieEnumerator e(*t); !e.IstBeendet(); e.Weiter()) {
            GeoPunkt* p = e.GibObjekt<GeoPunkt*>();
            std::string const text = position(*p);
            if (text != letzte)
                s += text;
            letzte = text;
            p->Vernichte();
        }
        auto const* bogen = dynamic_cast<GeoKreisbogen const*>(t);
        if (hoehen && bogen != nullptr && bogen->GibTyp() == kt_dreiPunkte)
            s += " |" + position(bogen->GibZentrum());
        stuecke.push_back(s);
        t->Vernichte();
    }
    return stuecke;
}

std::vector<std::string> Stuecke(Geometrie const& g)
{
    return StueckeAls(g, false);
}

std::vector<std::string> StueckeMitHoehe(Geometrie const& g)
{
    return StueckeAls(g, true);
}

class XMLGeometrieTest : public VerdilTest::Schreibfixture {
protected:
    void Oeffne(int unter, int haupt = 2)
    {
        bestand.reset();
        version.reset(Version::Erzeuge(haupt, unter, 0));
        bestand.reset(Datenbestand::Erzeuge(version.get()));
    }
    Fachobjekt* Neu(char const* art, char const* id)
    {
        Fachobjekt* f = bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get()));
        f->SetzeObjektId(Text(id));
        return f;
    }
    // A geometry test member whose property holds the geometry, handed over
    // as a content, which the object takes over as it is (as a reader hands it).
    Fachobjekt* Mit(char const* eigenschaft, Geometrie* g)
    {
        Fachobjekt* o = Neu("UML_Geometrietest", "G1");
        Halter<AnyType> wert(AnyType::Erzeuge());
        wert->AnyWert::Setze<Geometrie*>(g);
        o->Setze(Text(eigenschaft), wert.get());
        return o;
    }
    static std::string Schreibe(Datenbestand* b)
    {
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(b);
        return puffer->GibPuffer().AlsString();
    }
    // The dataset of the document loaded again, object by object.
    std::vector<std::string> Wieder(std::string const& text)
    {
        XMLEingabeKonverter* leser = Leser(text, "geschrieben.xml");
        P::Fadenweise(*leser, false);
        Datenbestand* b = Lade();
        EXPECT_TRUE(leser->GibLadefehler().AlsString().empty()) << leser->GibLadefehler().AlsString() << text;
        return b != nullptr ? VerdilTest::Bestandsabzug(b) : std::vector<std::string>();
    }
    // The pieces of the property's line in the document loaded again.
    std::vector<std::string> Geladen(std::string const& text, char const* eigenschaft,
                                     std::vector<std::string> (*form)(Geometrie const&) = Stuecke)
    {
        XMLEingabeKonverter* leser = Leser(text, "geschrieben.xml");
        P::Fadenweise(*leser, false);
        leser->ErzeugeReferenzierteObjekte(false);
        Datenbestand* b = Lade();
        EXPECT_TRUE(leser->GibLadefehler().AlsString().empty()) << leser->GibLadefehler().AlsString() << text;
        std::vector<std::string> stuecke;
        if (b == nullptr)
            return stuecke;
        Datenbestand::FachobjektEnumerator* e = b->GibEnumerator(nullptr);
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            if (o->GibObjektartname() != Text("UML_Geometrietest"))
                continue;
            AnyType const* wert = o->Gib(Text(eigenschaft));
            if (!wert->IstUnbelegt() && wert->GibTyp() == typ_geometrie)
                stuecke = form(*wert->GibAnfangswert<Geometrie*>());
        }
        e->Vernichte();
        return stuecke;
    }
};

} // namespace

TEST_F(XMLGeometrieTest, ASplineValueIsWrittenAsCubicSplineAndLoadsBackWithItsPoints)
{
    Halter<GeoSpline> spline = Spline({{0, 0}, {10, 5}, {20, 0}, {30, 5}});
    // A tangent condition names the direction; its length has no place in GML.
    spline->SetzeStartbedingung(RandbedingungSpline(rb_tangente, Pkt(0.0, 2.0), 0.0));
    Geometrie* wert = spline.release();
    Mit("Kurve", wert);
    std::vector<std::string> const vorher = Stuecke(*wert);
    std::string const text = Schreibe(bestand.get());
    std::string const flach = Flach(text);
    EXPECT_NE(flach.find("<gml:CubicSpline><gml:posList srsDimension=\"2\">0.0 0.0 10.0 5.0 20.0 0.0 30.0 5.0"
                         "</gml:posList><gml:vectorAtStart>0.0 1.0</gml:vectorAtStart><gml:vectorAtEnd>"),
              std::string::npos)
        << text;
    EXPECT_EQ(Geladen(text, "Kurve"), vorher) << text;
}

// The course of a line: its points at shares of its length.
std::vector<std::string> Verlauf(Geometrie const& g)
{
    auto const& linie = dynamic_cast<GeoLinie const&>(g);
    double const laenge = linie.GibLaenge();
    std::vector<std::string> punkte;
    for (double anteil : {0.2, 0.4, 0.6, 0.8}) {
        GeoPunkt const p = linie.GibPunktPerBogenlaenge(laenge * anteil);
        char puffer[64];
        std::snprintf(puffer, sizeof puffer, "%.4f %.4f", p.X(), p.Y());
        punkte.emplace_back(puffer);
    }
    return punkte;
}

// GML holds a spline's unit end tangents, read back as end tangents of length
// 1: a spline of those keeps its course; any other end condition, which would
// come back other than written, is said with object and property.
TEST_F(XMLGeometrieTest, ASplineKeepsItsCourseOrTheWriterSaysWhy)
{
    auto bedingung = [](eRandbedingung typ, double x, double y) {
        return RandbedingungSpline(typ, GeoPunkt(x, y, GeoPunkt::kOhneHoehe, krs_undefiniert, krs_undefiniert),
                                   0.0);
    };
    struct Fall {
        char const* name;
        RandbedingungSpline start, ende;
        bool geschlossen;
        bool gesagt;
    } const faelle[] = {
        {"unit tangents", bedingung(rb_tangente, 0.0, 1.0), bedingung(rb_tangente, 0.6, -0.8), false, false},
        {"a longer tangent", bedingung(rb_tangente, 0.0, 2.0), bedingung(rb_tangente, 1.0, 0.0), false, true},
        {"no condition", RandbedingungSpline(), RandbedingungSpline(), false, true},
        {"a direction", bedingung(rb_tangente, 1.0, 0.0), bedingung(rb_richtung, 1.0, 0.0), false, true},
        {"closed", bedingung(rb_tangente, 1.0, 0.0), bedingung(rb_tangente, 1.0, 0.0), true, true},
    };
    std::string const bericht = "GeoLinie bei Eigenschaft Kurve: Randbedingungen des Splines in GML nicht "
                                "darstellbar";
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        hoerer->meldungen.clear();
        Halter<GeoSpline> spline = Spline({{0, 0}, {10, 5}, {20, 0}, {30, 5}});
        if (f.geschlossen)
            spline->FuegeHinzu(Pkt(0, 0));
        spline->SetzeStartbedingung(f.start);
        spline->SetzeEndebedingung(f.ende);
        if (f.geschlossen)
            spline->Schliesse();
        std::vector<std::string> const vorher = Verlauf(*spline);
        Mit("Kurve", spline.release());
        std::string const text = Schreibe(bestand.get());
        EXPECT_EQ(Meldungen(bericht), f.gesagt ? 1 : 0);
        EXPECT_EQ(Meldungen("Entity #G1"), f.gesagt ? 1 : 0);
        if (!f.gesagt) {
            EXPECT_EQ(Geladen(text, "Kurve", Verlauf), vorher) << text;
        }
    }
}

TEST_F(XMLGeometrieTest, ACurveOfStraightArcAndSplinePiecesKeepsEachPieceAndItsPoints)
{
    Halter<GeoLinie> a = Gerade({{0, 0}, {10, 0}});
    Halter<GeoLinie> b = Gerade({{10, 0}, {20, 0}});
    Halter<GeoLinie> bogen = Bogen(Pkt(20, 0), Pkt(25, 5), Pkt(30, 0));
    Halter<GeoSpline> s = Spline({{30, 0}, {35, -3}, {40, 0}});
    Halter<GeoLinie> c = Gerade({{40, 0}, {50, 0}});
    Halter<GeoLinie> linie = Zug({a.get(), b.get(), bogen.get(), s.get(), c.get()});
    Geometrie* wert = linie.release();
    Mit("Kurve", wert);
    std::string const text = Schreibe(bestand.get());
    std::string const flach = Flach(text);
    // The two joined straight pieces share one segment and their point once.
    EXPECT_NE(flach.find("<gml:segments><gml:LineStringSegment><gml:posList srsDimension=\"2\">0.0 0.0 10.0 0.0 "
                         "20.0 0.0</gml:posList></gml:LineStringSegment><gml:Arc>"),
              std::string::npos)
        << text;
    EXPECT_EQ(Anzahl(flach, "<gml:Arc>"), 1) << text;
    EXPECT_EQ(Anzahl(flach, "<gml:CubicSpline>"), 1) << text;
    EXPECT_NE(flach.find("30.0 0.0 35.0 -3.0 40.0 0.0</gml:posList><gml:vectorAtStart>"), std::string::npos) << text;
    EXPECT_NE(flach.find("</gml:CubicSpline><gml:LineStringSegment><gml:posList srsDimension=\"2\">40.0 0.0 50.0 0.0"),
              std::string::npos)
        << text;
    std::vector<std::string> const geladen = Geladen(text, "Kurve");
    // Loaded again, the joined straight pieces are one.
    ASSERT_EQ(geladen.size(), 4u) << text;
    EXPECT_EQ(geladen[0], "1: 0.000000 0.000000 10.000000 0.000000 20.000000 0.000000");
    EXPECT_EQ(geladen[1].substr(0, 2), "2:");
    EXPECT_EQ(geladen[2], "4: 30.000000 0.000000 35.000000 -3.000000 40.000000 0.000000");
    EXPECT_EQ(geladen[3], "1: 40.000000 0.000000 50.000000 0.000000");
}

// Every position of a segment is written with the segment's dimension: an
// arc's middle position too, which the writer takes halfway along the arc.
// Arcs and splines, alone and joined to straight pieces, load back with the
// positions and heights they were written with.
TEST_F(XMLGeometrieTest, ArcsAndSplinesOfEitherDimensionLoadBackWithEveryPosition)
{
    auto p = [](double x, double y, double z) {
        return GeoPunkt(x, y, static_cast<float>(z), kUtm, krs_undefiniert);
    };
    for (bool const hoehe : {false, true}) {
        SCOPED_TRACE(hoehe ? "3-D" : "2-D");
        // Heights of the positions, or none.
        auto h = [hoehe](double z) { return hoehe ? z : static_cast<double>(GeoPunkt::kOhneHoehe); };
        // The intermediate point's height: halfway between the ends', or not.
        auto bogen = [&](double mitte = 12) { return Bogen(p(20, 0, h(10)), p(25, 5, h(mitte)), p(30, 0, h(14))); };
        auto spline = [&] {
            Halter<GeoSpline> s(GeoSpline::Erzeuge());
            s->FuegeHinzu(p(30, 0, h(14)));
            s->FuegeHinzu(p(35, -3, h(15.5)));
            s->FuegeHinzu(p(40, 0, h(17)));
            return s;
        };
        auto gerade = [&] {
            Halter<GeoLinie> g(GeoLinie::Erzeuge());
            g->FuegeHinzu(p(0, 0, h(6)), false);
            g->FuegeHinzu(p(20, 0, h(10)), false);
            return g;
        };
        struct Fall {
            char const* name;
            std::function<Geometrie*()> linie;
            char const* mitte; // the arc's middle position as written, if any
            char const* geladen = " | 25.000000 5.000000 12.000"; // its intermediate point loaded, 3-D
        } const faelle[] = {
            {"an arc", [&] { return Zug({bogen().get()}).release(); }, hoehe ? "25.0 5.0 12.0" : "25.0 5.0"},
            // The middle takes the intermediate point's height, not the mean of the ends'.
            {"an arc whose middle is higher than its ends", [&] { return Zug({bogen(20).get()}).release(); },
             hoehe ? "25.0 5.0 20.0" : "25.0 5.0", " | 25.000000 5.000000 20.000"},
            {"a spline", [&] { return Zug({spline().get()}).release(); }, nullptr},
            {"straight, arc and spline",
             [&] { return Zug({gerade().get(), bogen().get(), spline().get()}).release(); },
             hoehe ? "25.0 5.0 12.0" : "25.0 5.0"},
        };
        for (Fall const& f : faelle) {
            SCOPED_TRACE(f.name);
            bestand.reset(Datenbestand::Erzeuge(version.get()));
            Geometrie* wert = f.linie();
            std::vector<std::string> const vorher = StueckeMitHoehe(*wert);
            Mit("Kurve", wert);
            std::string const dokument = Schreibe(bestand.get());
            std::string const text = Flach(dokument);
            // Each list holds whole positions of its dimension.
            std::string const dimension = hoehe ? "3" : "2";
            int listen = 0;
            std::string const auf = "<gml:posList srsDimension=\"";
            for (std::size_t a = text.find(auf); a != std::string::npos; a = text.find(auf, a + 1)) {
                ++listen;
                std::size_t const von = text.find('>', a) + 1;
                EXPECT_EQ(text.substr(a + auf.size(), 1), dimension) << text;
                std::string const zahlen = text.substr(von, text.find('<', von) - von);
                auto const n = std::count(zahlen.begin(), zahlen.end(), ' ') + 1;
                EXPECT_EQ(n % (hoehe ? 3 : 2), 0) << zahlen;
            }
            EXPECT_GE(listen, 1) << text;
            if (f.mitte != nullptr) {
                EXPECT_NE(text.find(std::string(" ") + f.mitte + " 30.0 0.0"), std::string::npos) << text;
            }
            std::vector<std::string> const geladen = Geladen(dokument, "Kurve", StueckeMitHoehe);
            ASSERT_EQ(geladen.size(), vorher.size()) << text;
            for (std::size_t i = 0; i < vorher.size(); ++i) {
                // The arc's intermediate point comes back as the middle position written.
                std::string const ohneMitte = vorher[i].substr(0, vorher[i].find(" |"));
                EXPECT_EQ(geladen[i].substr(0, geladen[i].find(" |")), ohneMitte) << text;
                if (vorher[i].find(" |") != std::string::npos) {
                    std::string const mitte = hoehe ? f.geladen : " | 25.000000 5.000000";
                    EXPECT_EQ(geladen[i].substr(geladen[i].find(" |")), mitte) << text;
                }
            }
        }
    }
}

// Joined straight pieces of different dimensions are segments of their own,
// each list of one dimension; a piece whose own positions mix heights and
// none goes out in two dimensions, and the writer says so.
TEST_F(XMLGeometrieTest, PositionsWithAndWithoutHeightsNeverShareAList)
{
    auto p = [](double x, double y, float z) { return GeoPunkt(x, y, z, kUtm, krs_undefiniert); };
    float const ohne = GeoPunkt::kOhneHoehe;
    struct Fall {
        char const* name;
        std::vector<std::vector<GeoPunkt>> teile;
        char const* segmente; // the lists as written
        int berichte;
    } const faelle[] = {
        {"3-D, then 2-D", {{p(0, 0, 1), p(10, 0, 2)}, {p(10, 0, ohne), p(20, 0, ohne)}},
         "<gml:posList srsDimension=\"3\">0.0 0.0 1.0 10.0 0.0 2.0</gml:posList></gml:LineStringSegment>"
         "<gml:LineStringSegment><gml:posList srsDimension=\"2\">10.0 0.0 20.0 0.0</gml:posList>",
         0},
        {"2-D, then 3-D", {{p(0, 0, ohne), p(10, 0, ohne)}, {p(10, 0, 2), p(20, 0, 3)}},
         "<gml:posList srsDimension=\"2\">0.0 0.0 10.0 0.0</gml:posList></gml:LineStringSegment>"
         "<gml:LineStringSegment><gml:posList srsDimension=\"3\">10.0 0.0 2.0 20.0 0.0 3.0</gml:posList>",
         0},
        {"one piece of both", {{p(0, 0, 1), p(10, 0, ohne), p(20, 0, 3)}},
         "<gml:posList srsDimension=\"2\">0.0 0.0 10.0 0.0 20.0 0.0</gml:posList>", 1},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        hoerer->meldungen.clear();
        std::vector<Halter<GeoLinie>> teile;
        std::vector<GeoLinie const*> zeiger;
        for (auto const& punkte : f.teile) {
            teile.emplace_back(GeoLinie::Erzeuge());
            for (GeoPunkt const& q : punkte)
                teile.back()->FuegeHinzu(q, false);
            zeiger.push_back(teile.back().get());
        }
        Mit("Kurve", Zug(zeiger).release());
        std::string const dokument = Schreibe(bestand.get());
        EXPECT_NE(Flach(dokument).find(f.segmente), std::string::npos) << dokument;
        EXPECT_EQ(Meldungen("GeoLinie bei Eigenschaft Kurve: Linienelement mit Positionen mit und ohne "
                            "H\xF6he, die H\xF6hen werden nicht geschrieben"),
                  f.berichte);
        EXPECT_FALSE(Geladen(dokument, "Kurve").empty()) << dokument;
    }
}

TEST_F(XMLGeometrieTest, ABrokenCurveIsOneCurveWithAReportOrAMultiCurveOfTwo)
{
    struct Fall {
        char const* eigenschaft;
        int kurven;
        int berichte;
    } const faelle[] = {
        {"Kurve", 1, 1},
        {"MultiKurve", 2, 0},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.eigenschaft);
        bestand.reset(Datenbestand::Erzeuge(version.get()));
        hoerer->meldungen.clear();
        Halter<GeoLinie> a = Gerade({{0, 0}, {10, 0}});
        Halter<GeoLinie> b = Gerade({{50, 50}, {60, 50}});
        Halter<GeoLinie> linie = Zug({a.get(), b.get()});
        Mit(f.eigenschaft, linie.release());
        std::string const flach = Flach(Schreibe(bestand.get()));
        EXPECT_EQ(Anzahl(flach, "<gml:Curve"), f.kurven) << flach;
        EXPECT_EQ(Anzahl(flach, "<gml:curveMember>"), f.eigenschaft[0] == 'M' ? 2 : 0) << flach;
        EXPECT_EQ(Meldungen(std::string("GeoLinie bei Eigenschaft ") + f.eigenschaft + " darf nicht multipel sein"),
                  f.berichte);
        EXPECT_EQ(flach.find("50.0 50.0") != std::string::npos, f.kurven == 2) << flach;
    }
}

namespace {

// The environment's geometry settings for one test, restored after it:
// geometry properties may name objects, and the reference-geometry setting.
struct Geometrieeinstellungen {
    explicit Geometrieeinstellungen(bool referenz)
    {
        Umgebung::m_bExpressGeometrie = true;
        Umgebung::SetzeEinstellung<bool>(es_ReferenzGeometrie, referenz);
    }
    ~Geometrieeinstellungen()
    {
        Umgebung::m_bExpressGeometrie = express;
        Umgebung::SetzeEinstellung<bool>(es_ReferenzGeometrie, referenz);
    }
    bool const express = Umgebung::m_bExpressGeometrie;
    bool const referenz = Umgebung::GibEinstellung<bool>(es_ReferenzGeometrie);
};

} // namespace

TEST_F(XMLGeometrieTest, AGeometryTakenFromNamedPointsIsWrittenAsThosePointsOrAsTheirGeometry)
{
    struct Fall {
        bool referenz;
        int punkte;
        int pointElemente;
        bool mitId;      // the points' elements carry their identifiers
        int zuviel;      // reports of points too many
    } const faelle[] = {
        {true, 1, 1, true, 0},  // the point object itself
        {true, 2, 2, true, 0},  // each point in a property element of its own
        {false, 1, 1, false, 0}, // the point's geometry as the value
        {false, 2, 1, false, 1}, // the geometry built of both: one point too many
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::to_string(f.referenz) + " " + std::to_string(f.punkte));
        Geometrieeinstellungen einstellungen(f.referenz);
        Oeffne(16);
        hoerer->meldungen.clear();
        Halter<AnyType> bezuege(AnyType::Erzeuge(true));
        std::vector<Fachobjekt*> punkte;
        for (int i = 0; i < f.punkte; ++i) {
            Fachobjekt* p = Neu("Punkt", i == 0 ? "PT1" : "PT2");
            Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(3500000.0 + i, 5800000.25, Koordinate::kOhneHoehe, kUtm,
                                                           krs_undefiniert));
            bezuege->FuegeHinzu<Fachobjekt*>(p);
            punkte.push_back(p);
        }
        Fachobjekt* o = Neu("Geowandel_A", "A1");
        o->Setze(Text("Lage"), bezuege.get());
        std::string const text = Schreibe(bestand.get());
        std::string const flach = Flach(text);
        EXPECT_EQ(Anzahl(flach, "<gml:Point"), f.pointElemente) << text;
        EXPECT_NE(flach.find(" 5800000.25</gml:pos>"), std::string::npos) << text;
        std::string const id =
            "<gml:Point gml:id=\"Point." + std::to_string(punkte.front()->GibIdentifizierer()) + "\"";
        EXPECT_EQ(flach.find(id) != std::string::npos, f.mitId) << text;
        EXPECT_EQ(Anzahl(flach, "<viakat:Lage"), f.pointElemente) << text;
        EXPECT_EQ(Meldungen("GeoPunkt bei Eigenschaft Lage: 1 Punkt(e) zuviel"), f.zuviel);
    }
}

// A point object whose position is a plain coordinate goes out as the point
// geometry of the property that names it, not as a member of its own, and
// loads back as that property's point.
TEST_F(XMLGeometrieTest, ANamedPointWithAPlainCoordinateIsWrittenInItsPropertyAndLoadsBack)
{
    Geometrieeinstellungen einstellungen(false);
    Oeffne(16);
    Fachobjekt* p = Neu("Punkt", "PT1");
    Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(3500000.5, 5800000.25, Koordinate::kOhneHoehe, kUtm,
                                                   krs_undefiniert));
    Halter<AnyType> bezug(AnyType::Erzeuge<Fachobjekt*>(p));
    Neu("Geowandel_A", "A1")->Setze(Text("Lage"), bezug.get());
    std::string const text = Schreibe(bestand.get());
    EXPECT_EQ(text.find("hat_Lage"), std::string::npos) << text;
    EXPECT_EQ(text.find("<viakat:Punkt"), std::string::npos) << text;
    EXPECT_NE(OhneIds(Flach(text))
                  .find("<viakat:Lage><gml:Point srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:pos srsDimension=\"2\">"
                        "3500000.5 5800000.25</gml:pos></gml:Point></viakat:Lage>"),
              std::string::npos)
        << text;
    EXPECT_NE(Flach(text).find("<viakat:Lage><gml:Point gml:id=\"Point."), std::string::npos) << text;
    XMLEingabeKonverter* leser = Leser(text, "geschrieben.xml");
    P::Fadenweise(*leser, false);
    Datenbestand* b = Lade();
    ASSERT_NE(b, nullptr);
    // With geometry properties naming objects, the point and its position
    // are objects again.
    std::vector<std::string> const abzug = VerdilTest::Bestandsabzug(b);
    ASSERT_EQ(abzug.size(), 3u);
    // The point is named by the identifier of its geometry.
    EXPECT_EQ(abzug[0].rfind("Geowandel_A A1 Lage=Point.", 0), 0u) << abzug[0];
    EXPECT_NE(abzug[2].find("Koordinate=DoubleListe[3500000.500000,5800000.250000]"), std::string::npos) << abzug[2];
}

namespace {

void Bezug(Fachobjekt* o, char const* name, std::vector<Fachobjekt*> const& ziele)
{
    Halter<AnyType> wert(AnyType::Erzeuge(false));
    for (Fachobjekt* z : ziele)
        wert->FuegeHinzu<Fachobjekt*>(z);
    o->Setze(Text(name), wert.get());
}

} // namespace

// A fault of one geometry or topology object leaves a comment and a report
// at its place; the objects after it and the members after it are written.
TEST_F(XMLGeometrieTest, AFaultyGeometryObjectIsReportedAndTheRestIsWritten)
{
    struct Fall {
        char const* name;
        char const* traeger;
        char const* relation;
        char const* ziel; // the faulty object's type
        char const* kommentar;
        char const* meldung;
        char const* danach; // written after the fault; null: nothing to find
    } const faelle[] = {
        {"point without position", "allgemeines_Punktobjekt", "dargestellt_von_Punkt", "Punkt", "keine Lage",
         "Punkt hat keine Lage", "<gml:pos"},
        {"edge without nodes", "allgemeines_Linienobjekt", "dargestellt_von_Kante", "Kante",
         "Die übergebene Kante hat keinen begrenzenden Knoten am Anfang.",
         "Die übergebene Kante hat keinen begrenzenden Knoten am Anfang.", nullptr},
        {"face without edges", "allgemeines_Flaechenobjekt", "dargestellt_von_Masche", "Masche",
         "Die übergebene Masche hat keine begrenzenden Kanten.", "Die übergebene Masche hat keine begrenzenden Kanten.",
         nullptr},
        {"solid without faces", "allgemeines_Volumenobjekt", "dargestellt_von_Koerper", "Koerper",
         "Der übergebene Koerper hat keine begrenzenden Maschen.",
         "Der übergebene Koerper hat keine begrenzenden Maschen.", nullptr},
        {"line without elements", "allgemeines_Linienobjekt", "dargestellt_von_Linie", "Linie",
         "keine Linienelemente in Linie", "keine Linienelemente in Linie", nullptr},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(15, 1);
        hoerer->meldungen.clear();
        // The faulty object first by object number, then a sound one of the kind.
        std::vector<Fachobjekt*> ziele{Neu(f.ziel, "X1")};
        if (std::string(f.relation) == "dargestellt_von_Punkt") {
            ziele.push_back(Neu("Punkt", "PT1"));
            // Partners go out in object-number order, and numbers reuse the
            // slots of objects destroyed before: the sound point is the one
            // numbered second.
            Fachobjekt* gesund = ziele[0]->GibIdentifizierer() < ziele[1]->GibIdentifizierer() ? ziele[1] : ziele[0];
            Fachobjekt::SetzeKoordinate(gesund,
                                        Koordinate::Gib(1.0, 2.0, Koordinate::kOhneHoehe, kUtm, krs_undefiniert));
        }
        Bezug(Neu(f.traeger, "T1"), f.relation, ziele);
        Neu("Wertetest_Ziel", "Z1");
        std::string const text = Schreibe(bestand.get());
        std::string const flach = Flach(text);
        EXPECT_NE(flach.find(std::string("<!-- ") + f.kommentar + " -->"), std::string::npos) << text;
        EXPECT_GE(Meldungen(f.meldung), 1) << text;
        // A line without elements gets no curve.
        if (std::string(f.ziel) == "Linie") {
            EXPECT_EQ(flach.find("<gml:Curve"), std::string::npos) << text;
        }
        if (f.danach != nullptr) {
            EXPECT_NE(flach.find(f.danach, flach.find(f.kommentar)), std::string::npos) << text;
        }
        EXPECT_NE(flach.find("gml:id=\"Z1\""), std::string::npos) << text;
        EXPECT_NE(flach.find("Hash-Summe"), std::string::npos) << text;
    }
}

namespace {

Geometrie* AusWkt(eGeoTyp typ, char const* wkt)
{
    return Geometrie::Erzeuge(typ, kUtm, krs_undefiniert, Text(wkt), lt_keine);
}

} // namespace

// Areas and volumes go out ring by ring as curves; a value loads back equal.
TEST_F(XMLGeometrieTest, AreasAndVolumesAreWrittenRingByRingAndLoadBackEqual)
{
    struct Fall {
        char const* eigenschaft;
        char const* erwartet;
    } const faelle[] = {
        {"Flaeche",
         "<viakat:Flaeche><gml:Polygon srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:exterior><gml:Ring><gml:curveMember>"
         "<gml:Curve><gml:segments><gml:LineStringSegment><gml:posList srsDimension=\"2\">0.0 0.0 10.0 0.0 10.0 10.0 "
         "0.0 10.0 0.0 0.0</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve></gml:curveMember>"
         "</gml:Ring></gml:exterior><gml:interior><gml:Ring>"},
        {"MultiFlaeche", "<viakat:MultiFlaeche><gml:MultiSurface><gml:surfaceMember><gml:Polygon"},
        {"Koerper", "<viakat:Koerper><gml:Solid srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:exterior><gml:Shell>"
                    "<gml:surfaceMember><gml:Polygon><gml:exterior>"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.eigenschaft);
        Oeffne(19);
        Geometrie* g = nullptr;
        if (f.eigenschaft[0] == 'K') {
            Halter<Geometrie> a(AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 0))"));
            Halter<Geometrie> b(AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,5 5,0 0))"));
            Halter<AnyType> flaechen(AnyType::Erzeuge(true));
            flaechen->FuegeHinzu<Geometrie*>(a.release());
            flaechen->FuegeHinzu<Geometrie*>(b.release());
            g = GeoVolumen::Erzeuge(*flaechen);
        } else {
            g = AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,3 2,3 3,2 2))");
        }
        Mit(f.eigenschaft, g);
        std::string const text = Schreibe(bestand.get());
        EXPECT_NE(OhneIds(Flach(text)).find(f.erwartet), std::string::npos) << text;
        // Loaded again, the rings hold their positions (the line elements the
        // reader makes of a ring repeat each joint).
        std::vector<std::string> const nachher = Wieder(text);
        ASSERT_EQ(nachher.size(), 1u);
        EXPECT_NE(nachher[0].find(f.eigenschaft[0] == 'K' ? "=GeoVolumen" : "=GeoFlaeche[POLYGON ((0 0 -99999,10 0 -99999,"),
                  std::string::npos)
            << nachher[0];
        if (f.eigenschaft[0] != 'K') {
            EXPECT_NE(nachher[0].find("10 10 -99999"), std::string::npos) << nachher[0];
            EXPECT_NE(nachher[0].find("),(2 2 -99999,3 2 -99999"), std::string::npos) << nachher[0];
        }
    }
}

// A host-made area whose ring is a straight line and an arc goes out with its
// arc and loads back as the same area, whichever piece comes first.
TEST_F(XMLGeometrieTest, AnAreaWhoseRingHoldsAnArcLoadsBackWithTheArc)
{
    struct Fall {
        char const* was;
        bool bogenZuerst;
    } const faelle[] = {{"straight, then arc", false}, {"arc, then straight", true}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        Oeffne(19);
        Halter<GeoLinie> gerade = Gerade({{0, 0}, {40, 0}});
        Halter<GeoLinie> bogen = Bogen(Pkt(40, 0), Pkt(20, 20), Pkt(0, 0));
        Halter<GeoLinie> ring =
            f.bogenZuerst ? Zug({bogen.get(), gerade.get()}) : Zug({gerade.get(), bogen.get()});
        Halter<GeoFlaeche> flaeche(GeoFlaeche::Erzeuge(*ring, false));
        std::string const vorher = VerdilTest::Txt(flaeche->GibWKT());
        Mit("Flaeche", flaeche.release());
        std::string const text = Schreibe(bestand.get());
        EXPECT_EQ(Anzahl(text, "<gml:Arc>"), 1) << text;
        XMLEingabeKonverter* leser = Leser(text, "geschrieben.xml");
        P::Fadenweise(*leser, false);
        Datenbestand* b = Lade();
        ASSERT_NE(b, nullptr);
        Fachobjekt* o = b->Suche(Text("G1"));
        ASSERT_NE(o, nullptr);
        AnyType const* wert = o->Gib(Text("Flaeche"));
        ASSERT_TRUE(wert != nullptr && !wert->IstUnbelegt() && wert->GibTyp() == typ_geometrie) << text;
        EXPECT_EQ(VerdilTest::Txt(wert->Gib<Geometrie*>()->GibWKT()), vorher) << text;
    }
}

// A value of several points or polygons is a multiple value of them, or
// under a single unit its first part with a report; it loads back as written.
TEST_F(XMLGeometrieTest, SeveralPartsAreAMultipleValueOrTheFirstWithAReport)
{
    struct Fall {
        char const* eigenschaft;
        char const* element;  // of one part
        int teile;            // written
        char const* bericht;  // after the property name; null: none
        char const* geladen;  // a position of the last part, found when it is written
    } const faelle[] = {
        {"MultiPunkt", "<gml:Point", 2, nullptr, "3 4 -99999"},
        {"Punkt", "<gml:Point", 1, ": 1 Punkt(e) zuviel", "3 4 -99999"},
        {"MultiFlaeche", "<gml:Polygon", 2, nullptr, "30 10 -99999"},
        {"Flaeche", "<gml:Polygon", 1, " darf nicht multipel sein", "30 10 -99999"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.eigenschaft);
        Oeffne(19);
        hoerer->meldungen.clear();
        bool const punkte = std::string(f.element) == "<gml:Point";
        if (punkte) {
            Halter<GeoPunkt> p(GeoPunkt::Erzeuge());
            p->HaengeAn(Pkt(1, 2), false, false);
            p->HaengeAn(Pkt(3, 4), false, false);
            Mit(f.eigenschaft, p.release());
        } else {
            Mit(f.eigenschaft, AusWkt(geo_flaeche, "MULTIPOLYGON (((0 0,10 0,10 10,0 0)),"
                                                   "((20 0,30 0,30 10,20 0),(21 1,22 1,22 2,21 1)))"));
        }
        std::string const text = Schreibe(bestand.get());
        std::string const flach = Flach(text);
        EXPECT_EQ(flach.find("kann nicht geschrieben werden"), std::string::npos) << flach;
        EXPECT_EQ(Anzahl(flach, f.element), f.teile) << flach;
        EXPECT_EQ(Anzahl(flach, punkte ? "<gml:pointMember>" : "<gml:surfaceMember>"), f.teile == 2 ? 2 : 0) << flach;
        EXPECT_NE(flach.find(punkte ? ">1.0 2.0</gml:pos>" : "0.0 0.0 10.0 0.0 10.0 10.0 0.0 0.0"), std::string::npos)
            << flach;
        std::string const bericht = std::string(punkte ? "GeoPunkt" : "GeoFlaeche") + " bei Eigenschaft " +
                                    f.eigenschaft + (f.bericht != nullptr ? f.bericht : "");
        EXPECT_EQ(Meldungen(bericht), f.bericht != nullptr ? 1 : 0);
        std::vector<std::string> const nachher = Wieder(text);
        ASSERT_EQ(nachher.size(), 1u);
        EXPECT_EQ(nachher[0].find(f.geladen) != std::string::npos, f.teile == 2) << nachher[0];
    }
}

// With shared geometry referenced, a point two members name is written in
// full under the first and referenced under the second; without, in full
// under both and without identifier.
TEST_F(XMLGeometrieTest, ASharedPointIsWrittenOnceAndThenReferenced)
{
    for (bool referenz : {true, false}) {
        SCOPED_TRACE(referenz);
        Geometrieeinstellungen einstellungen(referenz);
        Oeffne(15, 1);
        Fachobjekt* p = Neu("Punkt", "PT1");
        Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(1.0, 2.0, Koordinate::kOhneHoehe, kUtm, krs_undefiniert));
        for (char const* id : {"T1", "T2"})
            Bezug(Neu("allgemeines_Punktobjekt", id), "dargestellt_von_Punkt", {p});
        std::string const flach = Flach(Schreibe(bestand.get()));
        EXPECT_EQ(Anzahl(flach, "<gml:Point"), referenz ? 1 : 2) << flach;
        EXPECT_EQ(Anzahl(flach, "<gml:Point gml:id=\"PT1\""), referenz ? 1 : 0) << flach;
        EXPECT_EQ(Anzahl(flach, ":dargestellt_von_Punkt xlink:href=\"#PT1\"/>"), referenz ? 1 : 0) << flach;
    }
}

namespace {

Fachobjekt* Einzeln(Fachobjekt* o, char const* name, Fachobjekt* ziel)
{
    Halter<AnyType> wert(AnyType::Erzeuge<Fachobjekt*>(ziel));
    o->Setze(Text(name), wert.get());
    return o;
}

} // namespace

// The rings of an area: an excluding line element bounds a hole, a further
// enclosing one is reported and left out; a complex area gives its
// elementary areas once each.
TEST_F(XMLGeometrieTest, AnAreaHasOneOuterRingItsHolesAndItsComplexPartsOnce)
{
    struct Fall {
        char const* name;
        int unter;
        char const* funktionen[2]; // of the two line elements: key or text
        bool komplex;              // named through a complex area of it twice
        int innen;
        int berichte;
    } const faelle[] = {
        {"key 1 excludes", 15, {"0", "1"}, false, 1, 0},
        {"two enclosing", 15, {"0", "0"}, false, 0, 1},
        {"text excludes", 3, {"umschliessende Linie", "ausschließende Linie"}, false, 1, 0},
        {"capital text encloses", 3, {"umschliessende Linie", "Ausschließende Linie"}, false, 0, 1},
        {"complex area of one area twice", 15, {"0", "1"}, true, 1, 0},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(f.unter, 1);
        hoerer->meldungen.clear();
        Fachobjekt* flaeche = Neu("Flaechenelement", "F1");
        std::vector<Fachobjekt*> raender;
        int n = 0;
        for (char const* funktion : f.funktionen) {
            std::string const id = "L" + std::to_string(++n);
            Fachobjekt* p1 = Neu("Punkt", (id + "a").c_str());
            Fachobjekt* p2 = Neu("Punkt", (id + "b").c_str());
            Fachobjekt::SetzeKoordinate(p1, Koordinate::Gib(n, 0.0, Koordinate::kOhneHoehe, kUtm, krs_undefiniert));
            Fachobjekt::SetzeKoordinate(p2, Koordinate::Gib(n, 5.0, Koordinate::kOhneHoehe, kUtm, krs_undefiniert));
            Fachobjekt* gerade = Neu("gerades_Linienelement", (id + "g").c_str());
            Einzeln(gerade, "beginnt_bei_Punkt", p1);
            Einzeln(gerade, "endet_bei_Punkt", p2);
            Fachobjekt* linie = Neu("Linie", id.c_str());
            Halter<AnyType> elemente(AnyType::Erzeuge(true));
            elemente->FuegeHinzu<Fachobjekt*>(gerade);
            linie->Setze(Text("besteht_aus_Linienelementen"), elemente.get());
            Fachobjekt* rand = Neu("Linie_Flaechenelement", (id + "r").c_str());
            Bezug(rand, "Linie", {linie});
            if (f.unter <= 3) {
                Halter<AnyType> text(AnyType::Erzeuge<Text>(Text(funktion)));
                rand->Setze(Text("bei_Linienfunktion"), text.get());
            } else {
                Fachobjekt* eintrag = Neu("Linienfunktion", (id + "f").c_str());
                Halter<AnyType> kennung(AnyType::Erzeuge<int>(std::atoi(funktion)));
                eintrag->Setze(Text("Kennung"), kennung.get());
                Einzeln(rand, "bei_Linienfunktion", eintrag);
            }
            raender.push_back(rand);
        }
        Bezug(flaeche, "beschrieben_durch_Linien", raender);
        Fachobjekt* ziel = flaeche;
        if (f.komplex) {
            ziel = Neu("komplexe_Flaeche", "K1");
            Einzeln(ziel, "hat_erste_Flaeche", flaeche);
            Einzeln(ziel, "hat_zweite_Flaeche", flaeche);
        }
        Bezug(Neu("allgemeines_Flaechenobjekt", "T1"), "dargestellt_von_Flaeche", {ziel});
        std::string const flach = Flach(Schreibe(bestand.get()));
        EXPECT_EQ(Anzahl(flach, "<gml:Polygon"), 1) << flach;
        EXPECT_EQ(Anzahl(flach, "<gml:exterior>"), 1) << flach;
        EXPECT_EQ(Anzahl(flach, "<gml:interior>"), f.innen) << flach;
        EXPECT_EQ(Meldungen("Flaechenelement hat mehrere einschließende Linien."), f.berichte);
    }
}

// An empty value leaves its element with a comment and a report; a rectangle
// has no GML form and no property element, which the write reports.
TEST_F(XMLGeometrieTest, AnEmptyValueIsReportedAndARectangleIsLeftOut)
{
    Fachobjekt* o = Mit("Punkt", GeoPunkt::Erzeuge());
    Halter<AnyType> rechteck(AnyType::Erzeuge<Geometrie*>(GeoRechteck::Erzeuge(Pkt(0, 0), Pkt(1, 1))));
    o->Setze(Text("Flaeche"), rechteck.get());
    std::string const flach = Flach(Schreibe(bestand.get()));
    EXPECT_NE(OhneIds(flach).find("<viakat:Punkt><gml:Point><!-- keine Koordinate --></gml:Point></viakat:Punkt>"),
              std::string::npos)
        << flach;
    EXPECT_EQ(Meldungen("GeoPunkt bei Eigenschaft Punkt: keine Koordinate"), 1);
    EXPECT_EQ(flach.find("<viakat:Flaeche"), std::string::npos) << flach;
    // A rectangle has no element of its own in GML: the write says so, naming
    // the object and the property.
    EXPECT_EQ(Meldungen("GeoRechteck bei Eigenschaft Flaeche: ein Rechteck hat im XML-Format keine Darstellung und "
                        "wird nicht geschrieben - Entity #G1"),
              1);
}

namespace {

// A point object at (x, y) in the system given.
Fachobjekt* Lagepunkt(Fachobjekt* p, double x, double y, eKoordRefSys krs = kUtm)
{
    Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(x, y, Koordinate::kOhneHoehe, krs, krs_undefiniert));
    return p;
}

} // namespace

// The chain of a line: straight elements that join share one segment; in a
// ring a straight element stored against the chain joins it backwards; a
// segment holding a position of another reference system gives each of its
// positions an element of its own.
TEST_F(XMLGeometrieTest, StraightElementsJoinForwardsOrInARingBackwards)
{
    struct Fall {
        char const* name;
        bool ring;      // the line bounds an area
        bool rueckwaerts; // the second element is stored C-B
        eKoordRefSys drittes; // the system of point C
        char const* erwartet;
        int segmente;
    } const faelle[] = {
        {"joined", false, false, kUtm, "<gml:posList srsDimension=\"2\">0.0 0.0 1.0 0.0 1.0 1.0 0.0 1.0</gml:posList>",
         1},
        {"reversed, no ring", false, true, kUtm, "<gml:posList srsDimension=\"2\">1.0 1.0 1.0 0.0</gml:posList>", 3},
        {"reversed in a ring", true, true, kUtm,
         "<gml:posList srsDimension=\"2\">0.0 0.0 1.0 0.0 1.0 1.0 0.0 1.0</gml:posList>", 1},
        {"another system", false, false, static_cast<eKoordRefSys>(25833),
         "<gml:pos srsDimension=\"2\">1.0 0.0</gml:pos><gml:pos srsDimension=\"2\" "
         "srsName=\"urn:adv:crs:ETRS89_UTM33\">1.0 1.0</gml:pos>",
         1},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(15, 1);
        hoerer->meldungen.clear();
        Fachobjekt* a = Lagepunkt(Neu("Punkt", "PA"), 0, 0);
        Fachobjekt* b = Lagepunkt(Neu("Punkt", "PB"), 1, 0);
        Fachobjekt* c = Lagepunkt(Neu("Punkt", "PC"), 1, 1, f.drittes);
        Fachobjekt* d = Lagepunkt(Neu("Punkt", "PD"), 0, 1);
        std::pair<Fachobjekt*, Fachobjekt*> const strecken[] = {
            {a, b}, f.rueckwaerts ? std::make_pair(c, b) : std::make_pair(b, c), {c, d}};
        Halter<AnyType> elemente(AnyType::Erzeuge(true));
        int n = 0;
        for (auto const& [von, bis] : strecken) {
            Fachobjekt* g = Neu("gerades_Linienelement", ("G" + std::to_string(++n)).c_str());
            Einzeln(g, "beginnt_bei_Punkt", von);
            Einzeln(g, "endet_bei_Punkt", bis);
            elemente->FuegeHinzu<Fachobjekt*>(g);
        }
        Fachobjekt* linie = Neu("Linie", "L1");
        linie->Setze(Text("besteht_aus_Linienelementen"), elemente.get());
        if (f.ring) {
            Fachobjekt* rand = Neu("Linie_Flaechenelement", "R1");
            Bezug(rand, "Linie", {linie});
            Fachobjekt* flaeche = Neu("Flaechenelement", "F1");
            Bezug(flaeche, "beschrieben_durch_Linien", {rand});
            Bezug(Neu("allgemeines_Flaechenobjekt", "T1"), "dargestellt_von_Flaeche", {flaeche});
        } else {
            Bezug(Neu("allgemeines_Linienobjekt", "T1"), "dargestellt_von_Linie", {linie});
        }
        std::string const flach = Flach(Schreibe(bestand.get()));
        EXPECT_NE(flach.find(f.erwartet), std::string::npos) << flach;
        EXPECT_EQ(Anzahl(flach, "<gml:LineStringSegment>"), f.segmente) << flach;
        EXPECT_EQ(Anzahl(flach, "<gml:Curve srsName=\"urn:adv:crs:ETRS89_UTM32\">"), 1) << flach;
        EXPECT_EQ(Meldungen("fehlerhaft"), 0);
    }
}

// An element whose point cannot be read is reported with the texts of its
// kind and left out; the element after it is written.
TEST_F(XMLGeometrieTest, AFaultyLineElementIsReportedByItsKindAndLeftOut)
{
    struct Fall {
        char const* name;
        char const* art;
        char const* eigenschaft; // the point property that is faulty
        bool ohneObjekt;          // names no object instead of one without position
        char const* punktmeldung; // null: none
        char const* meldung;
    } const faelle[] = {
        {"arc, middle without position", "Kreisbogen", "hat_Zwischenpunkt", false,
         "Zwischenpunkt von Kreisbogen fehlerhaft", "Kreisbogen fehlerhaft"},
        {"arc, start without position", "Kreisbogen", "beginnt_bei_Punkt", false,
         "Punkt am Anfang von Kreisbogen fehlerhaft", "Kreisbogen fehlerhaft"},
        {"arc without middle", "Kreisbogen", "hat_Zwischenpunkt", true, nullptr, "Kreisbogen fehlerhaft"},
        {"spline, support point without position", "Linienelement_Spline", "hat_Stuetzpunkte", false,
         "Stützpunkt in kubischem Spline fehlerhaft", "kubischer Spline fehlerhaft"},
        {"spline, end without position", "Linienelement_Spline", "endet_bei_Punkt", false,
         "Punkt am Ende von kubischem Spline fehlerhaft", "kubischer Spline fehlerhaft"},
        {"straight, end without position", "gerades_Linienelement", "endet_bei_Punkt", false,
         "Punkt am Ende von geradem Linienelement fehlerhaft", "gerades Linienelement fehlerhaft"},
        {"straight without start", "gerades_Linienelement", "beginnt_bei_Punkt", true, nullptr,
         "gerades Linienelement fehlerhaft"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(15, 1);
        hoerer->meldungen.clear();
        Fachobjekt* e = Neu(f.art, "E1");
        std::string const art = f.art;
        for (char const* name : {"beginnt_bei_Punkt", "hat_Zwischenpunkt", "endet_bei_Punkt", "hat_Stuetzpunkte"}) {
            if (art != "Kreisbogen" && std::string(name) == "hat_Zwischenpunkt")
                continue;
            if (art != "Linienelement_Spline" && std::string(name) == "hat_Stuetzpunkte")
                continue;
            bool const faul = std::string(name) == f.eigenschaft;
            if (faul && f.ohneObjekt)
                continue;
            static int n = 0;
            std::string const id = "P" + std::to_string(++n);
            Fachobjekt* p = Neu("Punkt", id.c_str());
            if (!faul)
                Lagepunkt(p, n, n % 2);
            if (std::string(name) == "hat_Stuetzpunkte") {
                Halter<AnyType> liste(AnyType::Erzeuge(true));
                liste->FuegeHinzu<Fachobjekt*>(p);
                e->Setze(Text(name), liste.get());
            } else
                Einzeln(e, name, p);
        }
        if (art == "Linienelement_Spline") {
            Halter<AnyType> winkel(AnyType::Erzeuge<double>(0.0));
            e->Setze(Text("Tangente_am_Anfang"), winkel.get());
            e->Setze(Text("Tangente_am_Ende"), winkel.get());
        }
        // A sound straight element after it.
        Fachobjekt* g = Neu("gerades_Linienelement", "G9");
        Einzeln(g, "beginnt_bei_Punkt", Lagepunkt(Neu("Punkt", "Q1"), 20, 20));
        Einzeln(g, "endet_bei_Punkt", Lagepunkt(Neu("Punkt", "Q2"), 21, 20));
        Halter<AnyType> elemente(AnyType::Erzeuge(true));
        elemente->FuegeHinzu<Fachobjekt*>(e);
        elemente->FuegeHinzu<Fachobjekt*>(g);
        Fachobjekt* linie = Neu("Linie", "L1");
        linie->Setze(Text("besteht_aus_Linienelementen"), elemente.get());
        Bezug(Neu("allgemeines_Linienobjekt", "T1"), "dargestellt_von_Linie", {linie});
        std::string const flach = Flach(Schreibe(bestand.get()));
        EXPECT_NE(flach.find(std::string("<!-- ") + f.meldung + " -->"), std::string::npos) << flach;
        // The point's text may hold the element's.
        bool const enthalten = f.punktmeldung != nullptr && std::string(f.punktmeldung).find(f.meldung) != std::string::npos;
        EXPECT_EQ(Meldungen(f.meldung), enthalten ? 2 : 1);
        if (f.punktmeldung != nullptr) {
            EXPECT_LT(flach.find(f.punktmeldung), flach.find(std::string("<!-- ") + f.meldung)) << flach;
            EXPECT_EQ(Meldungen(f.punktmeldung), 1);
        }
        EXPECT_EQ(Anzahl(flach, "fehlerhaft"), f.punktmeldung != nullptr ? 2 : 1) << flach;
        EXPECT_EQ(flach.find("<gml:Arc"), std::string::npos) << flach;
        EXPECT_EQ(flach.find("<gml:CubicSpline"), std::string::npos) << flach;
        EXPECT_NE(flach.find("<gml:LineStringSegment><gml:posList srsDimension=\"2\">20.0 20.0 21.0 20.0<"),
                  std::string::npos)
            << flach;
    }
}

// A line whose every element fails has nothing left to close: its end says
// so in a comment, without a further report.
TEST_F(XMLGeometrieTest, ALineWhoseElementsAllFailEndsWithoutContent)
{
    Oeffne(15, 1);
    hoerer->meldungen.clear();
    Fachobjekt* bogen = Neu("Kreisbogen", "E1");
    Einzeln(bogen, "beginnt_bei_Punkt", Lagepunkt(Neu("Punkt", "P1"), 0, 0));
    Einzeln(bogen, "endet_bei_Punkt", Lagepunkt(Neu("Punkt", "P2"), 2, 0));
    Halter<AnyType> elemente(AnyType::Erzeuge(true));
    elemente->FuegeHinzu<Fachobjekt*>(bogen);
    Fachobjekt* linie = Neu("Linie", "L1");
    linie->Setze(Text("besteht_aus_Linienelementen"), elemente.get());
    Bezug(Neu("allgemeines_Linienobjekt", "T1"), "dargestellt_von_Linie", {linie});
    std::string const flach = Flach(Schreibe(bestand.get()));
    EXPECT_NE(flach.find("<!-- Kreisbogen fehlerhaft -->"), std::string::npos) << flach;
    EXPECT_NE(flach.find("<!-- kein Content für Linienelement -->"), std::string::npos) << flach;
    EXPECT_EQ(Meldungen("Kreisbogen fehlerhaft"), 1);
    EXPECT_EQ(Meldungen("Linienelement hat keinen Content"), 0);
    EXPECT_EQ(flach.find("<gml:Arc"), std::string::npos) << flach;
}

// A complex area of an area and a second one bounded only by an excluding
// line gives the hole its own polygon; nothing is reported missing.
TEST_F(XMLGeometrieTest, AComplexAreaWhosePartHasOnlyAHoleIsWritten)
{
    Oeffne(15, 1);
    hoerer->meldungen.clear();
    std::vector<Fachobjekt*> flaechen;
    int n = 0;
    for (char const* kennung : {"0", "1"}) {
        std::string const id = std::to_string(++n);
        std::vector<Fachobjekt*> punkte;
        for (auto const& [x, y] : {std::pair{0, 0}, {9, 0}, {9, 9}, {0, 0}})
            punkte.push_back(Lagepunkt(Neu("Punkt", ("P" + id + std::to_string(punkte.size())).c_str()),
                                       x * (n == 1 ? 1 : 0.5) + n, y * (n == 1 ? 1 : 0.5) + n));
        Halter<AnyType> elemente(AnyType::Erzeuge(true));
        for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
            Fachobjekt* g = Neu("gerades_Linienelement", ("G" + id + std::to_string(i)).c_str());
            Einzeln(g, "beginnt_bei_Punkt", punkte[i]);
            Einzeln(g, "endet_bei_Punkt", punkte[i + 1]);
            elemente->FuegeHinzu<Fachobjekt*>(g);
        }
        Fachobjekt* linie = Neu("Linie", ("L" + id).c_str());
        linie->Setze(Text("besteht_aus_Linienelementen"), elemente.get());
        Fachobjekt* rand = Neu("Linie_Flaechenelement", ("R" + id).c_str());
        Bezug(rand, "Linie", {linie});
        Fachobjekt* eintrag = Neu("Linienfunktion", ("K" + id).c_str());
        Halter<AnyType> k(AnyType::Erzeuge<int>(std::atoi(kennung)));
        eintrag->Setze(Text("Kennung"), k.get());
        Einzeln(rand, "bei_Linienfunktion", eintrag);
        Fachobjekt* flaeche = Neu("Flaechenelement", ("F" + id).c_str());
        Bezug(flaeche, "beschrieben_durch_Linien", {rand});
        flaechen.push_back(flaeche);
    }
    Fachobjekt* komplex = Neu("komplexe_Flaeche", "KF");
    Einzeln(komplex, "hat_erste_Flaeche", flaechen[0]);
    Einzeln(komplex, "hat_zweite_Flaeche", flaechen[1]);
    Bezug(Neu("allgemeines_Flaechenobjekt", "T1"), "dargestellt_von_Flaeche", {komplex});
    std::string const flach = Flach(Schreibe(bestand.get()));
    EXPECT_EQ(flach.find("Begrenzung"), std::string::npos) << flach;
    EXPECT_EQ(Anzahl(flach, "<gml:Polygon>"), 2) << flach;
    EXPECT_EQ(Anzahl(flach, "<gml:exterior>"), 1) << flach;
    EXPECT_EQ(Anzahl(flach, "<gml:interior>"), 1) << flach;
    EXPECT_EQ(Meldungen("Flaeche"), 0);
}

// The points of a set go out in ascending object number, also when the page
// table gives the later object the lower slot.
TEST_F(XMLGeometrieTest, TheObjectsOfASetGoOutInAscendingObjectNumber)
{
    hoerer->meldungen.clear();
    // The slots of a dataset destroyed before are handed on to the next
    // objects in an order of their own; look for a pair whose later object
    // got the lower slot.
    Fachobjekt* faul = nullptr;
    Fachobjekt* gut = nullptr;
    for (int versuch = 0; versuch < 20; ++versuch) {
        Oeffne(15, 1);
        for (int i = 0; i <= versuch; ++i)
            Neu("Punkt", ("P" + std::to_string(i)).c_str());
        Oeffne(15, 1);
        faul = Neu("Punkt", "X1");
        gut = Lagepunkt(Neu("Punkt", "PT1"), 1.0, 2.0);
        if (PasIdentifizierer(gut) < PasIdentifizierer(faul))
            break;
    }
    ASSERT_LT(faul->GibIdentifizierer(), gut->GibIdentifizierer());
    if (!(PasIdentifizierer(gut) < PasIdentifizierer(faul)))
        GTEST_SKIP() << "the page table did not hand the freed slot on";
    Bezug(Neu("allgemeines_Punktobjekt", "T1"), "dargestellt_von_Punkt", {gut, faul});
    std::string const flach = Flach(Schreibe(bestand.get()));
    std::size_t const kommentar = flach.find("<!-- keine Lage -->");
    ASSERT_NE(kommentar, std::string::npos) << flach;
    EXPECT_LT(kommentar, flach.find("<gml:pos")) << flach;
}

// A geometry value bound into a shared geometry: with reference geometry on
// the shared geometry is written once, where the first value bound into it or
// the shared one itself stands, and referenced everywhere after; off, every
// value is written in full.
TEST_F(XMLGeometrieTest, ASharedGeometryValueIsWrittenOnceAndThenReferenced)
{
    struct Fall {
        char const* name;
        bool referenz;
        bool gebundenZuerst; // the member holding the bound value comes first
    } const faelle[] = {
        {"shared one first", true, false},
        {"bound one first", true, true},
        {"without reference geometry", false, false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Geometrieeinstellungen einstellungen(f.referenz);
        Oeffne(19);
        // Each object owns its geometry, as p is owned by its object: both are
        // handed over as contents, as a reader hands them, so that the objects
        // hold these two and not copies of their own.
        GeoPunkt* geteilt = GeoPunkt::Erzeuge();
        GeoPunkt* p = GeoPunkt::Erzeuge();
        p->HaengeAn(Pkt(1, 2), false, false);
        geteilt->SetzeEin(*p);
        Halter<AnyType> wertGeteilt(AnyType::Erzeuge());
        wertGeteilt->AnyWert::Setze<Geometrie*>(geteilt);
        Halter<AnyType> wertGebunden(AnyType::Erzeuge());
        wertGebunden->AnyWert::Setze<Geometrie*>(p);
        for (bool gebunden : {f.gebundenZuerst, !f.gebundenZuerst})
            Neu("UML_Geometrietest", gebunden ? "B1" : "A1")
                ->Setze(Text("Punkt"), gebunden ? wertGebunden.get() : wertGeteilt.get());
        std::string const id = "Point." + std::to_string(geteilt->GibIdentifizierer());
        std::string const flach = Flach(Schreibe(bestand.get()));
        EXPECT_EQ(Anzahl(flach, "<gml:Point"), f.referenz ? 1 : 2) << flach;
        // Every value carries its identifier: the shared point's stands once.
        EXPECT_EQ(Anzahl(flach, "<gml:Point gml:id=\"" + id + "\""), 1) << flach;
        EXPECT_EQ(Anzahl(flach, "<viakat:Punkt xlink:href=\"#" + id + "\"/>"), f.referenz ? 1 : 0) << flach;
        if (f.referenz) {
            // Written where the first of the two members stands.
            EXPECT_LT(flach.find("gml:id=\"" + id + "\""), flach.find("xlink:href=\"#" + id)) << flach;
        }
        // The objects' values still name the shared geometry: they go first.
        bestand.reset();
    }
}

// A ring of two lines: one gml:Ring with a curve member per line; each curve
// holds both its ends, so the joint stands at the end of one member and the
// start of the next, and no position repeats within a curve. Loaded again and
// written, the ring is the same.
TEST_F(XMLGeometrieTest, ARingOfTwoLinesJoinsItsCurveMembersAtTheirEnds)
{
    Oeffne(15, 1);
    hoerer->meldungen.clear();
    Fachobjekt* punkte[4];
    int n = 0;
    for (auto const& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        punkte[n] = Lagepunkt(Neu("Punkt", ("P" + std::to_string(n)).c_str()), x, y);
        ++n;
    }
    std::vector<Fachobjekt*> linien;
    for (int l = 0; l < 2; ++l) {
        Halter<AnyType> elemente(AnyType::Erzeuge(true));
        for (int i = 0; i < 2; ++i) {
            int const von = 2 * l + i;
            Fachobjekt* g = Neu("gerades_Linienelement", ("G" + std::to_string(von)).c_str());
            Einzeln(g, "beginnt_bei_Punkt", punkte[von]);
            Einzeln(g, "endet_bei_Punkt", punkte[(von + 1) % 4]);
            elemente->FuegeHinzu<Fachobjekt*>(g);
        }
        Fachobjekt* linie = Neu("Linie", ("L" + std::to_string(l)).c_str());
        linie->Setze(Text("besteht_aus_Linienelementen"), elemente.get());
        linien.push_back(linie);
    }
    Fachobjekt* rand = Neu("Linie_Flaechenelement", "R1");
    Bezug(rand, "Linie", linien);
    Fachobjekt* flaeche = Neu("Flaechenelement", "F1");
    Bezug(flaeche, "beschrieben_durch_Linien", {rand});
    Bezug(Neu("allgemeines_Flaechenobjekt", "T1"), "dargestellt_von_Flaeche", {flaeche});
    std::string const ring = "<gml:Ring><gml:curveMember><gml:Curve srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:segments>"
                             "<gml:LineStringSegment><gml:posList srsDimension=\"2\">0.0 0.0 1.0 0.0 1.0 1.0</gml:posList>"
                             "</gml:LineStringSegment></gml:segments></gml:Curve></gml:curveMember><gml:curveMember>"
                             "<gml:Curve srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:segments><gml:LineStringSegment>"
                             "<gml:posList srsDimension=\"2\">1.0 1.0 0.0 1.0 0.0 0.0</gml:posList>"
                             "</gml:LineStringSegment></gml:segments></gml:Curve></gml:curveMember></gml:Ring>";
    std::string const text = Schreibe(bestand.get());
    EXPECT_NE(Flach(text).find(ring), std::string::npos) << Flach(text);
    EXPECT_EQ(Meldungen("einschließende Linien"), 0);
    XMLEingabeKonverter* leser = Leser(text, "geschrieben.xml");
    P::Fadenweise(*leser, false);
    Datenbestand* b = Lade();
    ASSERT_NE(b, nullptr);
    std::string const wieder = Flach(Schreibe(b));
    EXPECT_NE(wieder.find(ring), std::string::npos) << wieder;
}


// A geometry property of no kind of geometry carries whatever kind its value
// has: the element the writer gives it reads back as the same value.
TEST_F(XMLGeometrieTest, AGeometryPropertyOfNoKindReadsBackAsItsValue)
{
    struct Fall {
        char const* name;
        std::function<Geometrie*()> mache;
        char const* zurueck; // the value read back
    } const faelle[] = {
        {"point", [] { return static_cast<Geometrie*>(new GeoPunkt(Pkt(1, 2))); }, "GeoPunkt[POINT (1 2 -99999)]"},
        {"line", [] { return static_cast<Geometrie*>(Gerade({{0, 0}, {10, 0}, {10, 5}}).release()); },
         "GeoLinie[LINESTRING (0 0 -99999,10 0 -99999,10 5 -99999)]"},
        {"area", [] { return AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,3 2,3 3,2 2))"); },
         "GeoFlaeche[POLYGON ((0 0 -99999,10 0 -99999,10 10 -99999,0 10 -99999,0 0 -99999),(2 2 -99999,3 2 "
         "-99999,3 3 -99999,2 2 -99999))]"},
        {"volume",
         [] {
             Halter<AnyType> flaechen(AnyType::Erzeuge(true));
             flaechen->FuegeHinzu<Geometrie*>(AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,10 10,0 0))"));
             flaechen->FuegeHinzu<Geometrie*>(AusWkt(geo_flaeche, "POLYGON ((0 0,10 0,5 5,0 0))"));
             return static_cast<Geometrie*>(GeoVolumen::Erzeuge(*flaechen));
         },
         "GeoVolumen "},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(19);
        Fachobjekt* o = Neu("Wertetest", "W1");
        Halter<AnyType> kard(AnyType::Erzeuge<int>(1, true));
        kard->FuegeHinzu<int>(2);
        o->Setze(Text("Kard"), kard.get());
        Halter<AnyType> pflicht(AnyType::Erzeuge<Text>(Text("p")));
        o->Setze(Text("Pflicht"), pflicht.get());
        Halter<AnyType> form(AnyType::Erzeuge());
        form->AnyWert::Setze<Geometrie*>(f.mache());
        o->Setze(Text("Form"), form.get());
        std::string const text = Schreibe(bestand.get());
        std::vector<std::string> const nachher = Wieder(text);
        ASSERT_EQ(nachher.size(), 1u) << text;
        EXPECT_NE(nachher[0].find(std::string(" Form=") + f.zurueck), std::string::npos) << nachher[0] << text;
    }
}

// A GML curve holds two positions at least: a line of one position is left out
// with a report naming the object and the property, one of two equal
// positions goes out with both, and either document loads without a fault.
TEST_F(XMLGeometrieTest, ALineOfOnePositionIsLeftOutWithAReportOneOfEqualPositionsGoesOut)
{
    struct Fall {
        char const* name;
        std::vector<std::pair<double, double>> punkte;
        char const* zurueck; // the value read back; null for none
    } const faelle[] = {
        {"one position", {{1, 1}}, nullptr},
        {"two equal positions", {{1, 1}, {1, 1}}, "LINESTRING (1 1 -99999,1 1 -99999)"},
        {"two distinct positions", {{1, 1}, {2, 1}}, "LINESTRING (1 1 -99999,2 1 -99999)"},
    };
    std::string const bericht = "GeoLinie bei Eigenschaft Kurve: Linie aus nur einer Position, eine Kurve im "
                                "XML-Format braucht zwei, die Linie wird nicht geschrieben - Entity #G1";
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(19);
        hoerer->meldungen.clear();
        Mit("Kurve", Gerade(f.punkte).release());
        std::string const text = Schreibe(bestand.get());
        EXPECT_EQ(text.find("<viakat:Kurve") != std::string::npos, f.zurueck != nullptr) << text;
        EXPECT_EQ(Meldungen(bericht), f.zurueck != nullptr ? 0 : 1);
        std::vector<std::string> const nachher = Wieder(text);
        ASSERT_EQ(nachher.size(), 1u) << text;
        if (f.zurueck != nullptr)
            EXPECT_NE(nachher[0].find(std::string("Kurve=GeoLinie[") + f.zurueck + "]"), std::string::npos)
                << nachher[0];
        else
            EXPECT_EQ(nachher[0].find("Kurve="), std::string::npos) << nachher[0];
        EXPECT_EQ(Meldungen("mindestens zwei"), 0) << text;
    }
}

// A GML position holds no measure: a measured line goes out with its
// positions, heights included, and the write says once, naming the object and
// the property, that its measures are not written.
TEST_F(XMLGeometrieTest, AMeasuredLineGoesOutWithoutItsMeasuresAndAReport)
{
    struct Fall {
        char const* eigenschaft;
        char const* wkt;
        char const* liste; // the positions written
        bool gemessen;
    } const faelle[] = {
        {"Kurve", "LINESTRING M (1 2 7,4 5 8)", "1.0 2.0 4.0 5.0", true},
        {"Kurve", "LINESTRING ZM (1 2 3 7,4 5 6 8)", "1.0 2.0 3.0 4.0 5.0 6.0", true},
        {"MultiKurve", "MULTILINESTRING M ((1 2 7,4 5 8),(7 8 9,9 9 9))", "1.0 2.0 4.0 5.0", true},
        {"Kurve", "LINESTRING (1 2,4 5)", "1.0 2.0 4.0 5.0", false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.wkt);
        Oeffne(19);
        hoerer->meldungen.clear();
        Mit(f.eigenschaft, AusWkt(geo_linie, f.wkt));
        std::string const text = Schreibe(bestand.get());
        EXPECT_NE(text.find(std::string("\">") + f.liste + "</gml:posList>"), std::string::npos) << text;
        EXPECT_EQ(Meldungen(std::string("GeoLinie bei Eigenschaft ") + f.eigenschaft +
                            ": Linie mit Maßen, eine Position im XML-Format hat kein Maß, die Maße werden nicht "
                            "geschrieben - Entity #G1"),
                  f.gemessen ? 1 : 0);
    }
}

#pragma once
// The image of a property value that two readings compare by: an exact text
// (numbers to the bit, texts to the byte, partners by their own values) and
// the positions of coordinates and geometry, compared within the precision of
// their reference system. A geometry's image follows its shape, not the way
// the kernel holds it: a line is its run of pieces (straight runs, arcs by
// their ends and the point half way along, splines by their support points
// and points along them), an area its rings, a volume its faces.

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "Geometrie.h"
#include "GeometrieEnumerator.h"
#include "Genauigkeit.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "support/GeometrieZugriff.h"

#include <ogr_geometry.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace Rundreise {

using namespace Verdil;

struct Wertbild {
    std::string text;
    // Positions: each number with the tolerance it is compared within.
    std::vector<double> zahlen;
    std::vector<double> toleranzen;
    // Where in the text each number stands, for the message alone.
    std::vector<std::size_t> stellen;

    void Zahl(double wert, double toleranz)
    {
        zahlen.push_back(wert);
        toleranzen.push_back(toleranz);
        stellen.push_back(text.size());
    }
    void Haenge(Wertbild const& anderes)
    {
        for (std::size_t stelle : anderes.stellen)
            stellen.push_back(text.size() + stelle);
        text += anderes.text;
        zahlen.insert(zahlen.end(), anderes.zahlen.begin(), anderes.zahlen.end());
        toleranzen.insert(toleranzen.end(), anderes.toleranzen.begin(), anderes.toleranzen.end());
    }
    // The text with the positions put in, shortened for a failure message.
    std::string Anzeige(std::size_t hoechstens = 160) const
    {
        std::string aus;
        std::size_t n = 0;
        char puffer[32];
        for (std::size_t i = 0; i <= text.size(); ++i) {
            for (; n < zahlen.size() && stellen[n] == i; ++n) {
                std::snprintf(puffer, sizeof puffer, "%.12g", zahlen[n]);
                aus += puffer;
            }
            if (i == text.size())
                break;
            char const c = text[i];
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
                std::snprintf(puffer, sizeof puffer, "\\x%02X", static_cast<unsigned char>(c));
                aus += puffer;
            } else {
                aus += c;
            }
        }
        if (aus.size() > hoechstens)
            aus = aus.substr(0, hoechstens) + "...(" + std::to_string(aus.size()) + ")";
        return aus;
    }
};

inline bool Gleich(Wertbild const& a, Wertbild const& b)
{
    if (a.text != b.text || a.zahlen.size() != b.zahlen.size())
        return false;
    for (std::size_t i = 0; i < a.zahlen.size(); ++i) {
        double const x = a.zahlen[i], y = b.zahlen[i];
        if (std::isnan(x) || std::isnan(y)) {
            if (std::isnan(x) != std::isnan(y))
                return false;
        } else if (x != y && !(std::fabs(x - y) <= a.toleranzen[i])) {
            return false;
        }
    }
    return true;
}

// A number to the bit: the sign of a zero counts, every NaN is one.
inline std::string Bitgenau(double wert)
{
    if (std::isnan(wert))
        return "nan";
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%a", wert);
    return puffer;
}

// ------------------------------------------------------------------ geometry

// Heights are metres in every system; -99999 is the kernel's "no height".
inline void Lage(Wertbild& bild, double x, double y, double z, double genauigkeit)
{
    bild.text += "(";
    bild.Zahl(x, genauigkeit);
    bild.text += " ";
    bild.Zahl(y, genauigkeit);
    if (z == GeoPunkt::kOhneHoehe) {
        bild.text += " -";
    } else {
        bild.text += " ";
        bild.Zahl(z, 0.01);
    }
    bild.text += ")";
}

// The pieces of a line, each with its positions, before they are joined.
struct Stueck {
    char art; // 'L' straight, 'B' arc, 'S' spline
    std::vector<std::array<double, 3>> lagen;
    std::vector<std::array<double, 3>> extra; // arc middle, spline points along
    std::vector<double> masse;                // the measures of a measured line
};

inline std::vector<std::array<double, 3>> Ecken(OGRGeometry const* g, std::vector<double>* masse = nullptr)
{
    std::vector<std::array<double, 3>> lagen;
    if (auto const* linie = dynamic_cast<OGRSimpleCurve const*>(g)) {
        for (int i = 0; i < linie->getNumPoints(); ++i) {
            lagen.push_back(
                {linie->getX(i), linie->getY(i), linie->Is3D() ? linie->getZ(i) : GeoPunkt::kOhneHoehe});
            if (masse != nullptr && linie->IsMeasured())
                masse->push_back(linie->getM(i));
        }
    } else if (auto const* punkt = dynamic_cast<OGRPoint const*>(g)) {
        if (!punkt->IsEmpty())
            lagen.push_back(
                {punkt->getX(), punkt->getY(), punkt->Is3D() ? punkt->getZ() : GeoPunkt::kOhneHoehe});
    }
    return lagen;
}

inline std::array<double, 3> AlsLage(GeoPunkt const& p)
{
    return {p.X(), p.Y(), p.Z()};
}

// Points along a curve at shares of its length; a curve the kernel cannot
// measure (a spline in degrees) is told by that.
inline void Entlang(GeoLinie const& kurve, std::vector<double> const& anteile,
                    std::vector<std::array<double, 3>>& punkte)
{
    try {
        double const laenge = kurve.GibLaenge();
        for (double anteil : anteile)
            punkte.push_back(AlsLage(kurve.GibPunktPerBogenlaenge(laenge * anteil)));
    } catch (Ausnahme const&) {
        punkte.clear();
    }
}

// The pieces of the simple lines at the leaves, depth first.
inline void SammleStuecke(Geometrie const& g, std::vector<Stueck>& stuecke)
{
    OGRGeometry const* eigene = GeometrieZugriff::Ogr(g);
    if (eigene != nullptr) {
        Stueck s{'L', {}, {}, {}};
        s.lagen = Ecken(eigene, &s.masse);
        if (auto const* bogen = dynamic_cast<GeoKreisbogen const*>(&g)) {
            s.art = 'B';
            // The shape alone: the kinds of arcs (three points, centre, radius)
            // describe the same arc differently.
            if (s.lagen.size() > 2)
                s.lagen = {s.lagen.front(), s.lagen.back()};
            Entlang(*bogen, {0.5}, s.extra);
        } else if (auto const* spline = dynamic_cast<GeoSpline const*>(&g)) {
            s.art = 'S';
            Entlang(*spline, {0.25, 0.5, 0.75}, s.extra);
        }
        stuecke.push_back(std::move(s));
    }
    for (unsigned int i = 0; i < GeometrieZugriff::AnzahlKomponenten(g); ++i)
        if (Geometrie const* k = GeometrieZugriff::Komponente(g, i))
            SammleStuecke(*k, stuecke);
}

inline bool Trifft(std::array<double, 3> const& a, std::array<double, 3> const& b, double genauigkeit)
{
    return std::fabs(a[0] - b[0]) <= genauigkeit && std::fabs(a[1] - b[1]) <= genauigkeit;
}

// A line as its run of pieces: straight pieces that continue each other are
// one run, a piece that does not start where the one before ended begins a
// new part ("|").
inline void BildeLinie(Geometrie const& g, Wertbild& bild, double genauigkeit)
{
    std::vector<Stueck> stuecke;
    SammleStuecke(g, stuecke);
    std::vector<Stueck> lauf;
    for (Stueck& s : stuecke) {
        if (s.lagen.empty())
            continue;
        if (!lauf.empty() && lauf.back().art == 'L' && s.art == 'L' && lauf.back().masse.empty() &&
            s.masse.empty() && Trifft(lauf.back().lagen.back(), s.lagen.front(), genauigkeit)) {
            lauf.back().lagen.insert(lauf.back().lagen.end(), s.lagen.begin() + 1, s.lagen.end());
            continue;
        }
        lauf.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < lauf.size(); ++i) {
        if (i > 0 && !Trifft(lauf[i - 1].lagen.back(), lauf[i].lagen.front(), genauigkeit))
            bild.text += "|";
        bild.text += lauf[i].art;
        for (auto const& p : lauf[i].lagen)
            Lage(bild, p[0], p[1], p[2], genauigkeit);
        if (!lauf[i].masse.empty()) {
            bild.text += "M";
            for (double m : lauf[i].masse) {
                bild.text += " ";
                bild.Zahl(m, ErfrageGenauigkeitsschranke());
            }
        }
        if (!lauf[i].extra.empty()) {
            bild.text += "~";
            // Only the plan: the height along a curve is the kernel's interpolation.
            for (auto const& p : lauf[i].extra)
                Lage(bild, p[0], p[1], GeoPunkt::kOhneHoehe, genauigkeit);
        }
    }
}

inline void BildeGeometrie(Geometrie const* g, Wertbild& bild);

inline void BildeFlaeche(Geometrie const& g, Wertbild& bild, double genauigkeit)
{
    // An area of its own polygon (read from WKT or GML) and one of ring lines
    // are the same area.
    if (auto const* polygon = dynamic_cast<OGRPolygon const*>(GeometrieZugriff::Ogr(g))) {
        for (int i = -1; i < polygon->getNumInteriorRings(); ++i) {
            OGRLinearRing const* ring = i < 0 ? polygon->getExteriorRing() : polygon->getInteriorRing(i);
            if (ring == nullptr || ring->IsEmpty())
                continue;
            bild.text += i < 0 ? " aussen:L" : " innen:L";
            for (auto const& p : Ecken(ring))
                Lage(bild, p[0], p[1], p[2], genauigkeit);
        }
    }
    for (unsigned int i = 0; i < GeometrieZugriff::AnzahlKomponenten(g); ++i) {
        Geometrie const* k = GeometrieZugriff::Komponente(g, i);
        if (k == nullptr)
            continue;
        if (auto const* ring = dynamic_cast<GeoLinie const*>(k)) {
            bild.text += ring->IstAussenrand() ? " aussen:" : " innen:";
            BildeLinie(*ring, bild, genauigkeit);
        } else {
            // A part of a multi-area: its rings follow those before, an outer
            // ring beginning each polygon.
            BildeFlaeche(*k, bild, genauigkeit);
        }
    }
}

inline void BildeGeometrie(Geometrie const* g, Wertbild& bild)
{
    if (g == nullptr) {
        bild.text += "null";
        return;
    }
    double const genauigkeit = Umgebung::GibKoordinatengenauigkeit(g->GibKoordRefSys());
    bild.text += "G" + std::to_string(g->GibGeometrietyp()) + "/" + std::to_string(g->GibKoordRefSys()) +
        "/" + std::to_string(g->GibHoehensystem());
    if (g->GibGeometrietyp() != geo_rechteck && g->IstLeer()) {
        bild.text += " leer";
        return;
    }
    switch (g->GibGeometrietyp()) {
    case geo_punkt:
        for (GeometrieEnumerator e(*g); !e.IstBeendet(); e.Weiter()) {
            GeoPunkt const* p = static_cast<GeoPunkt const*>(e.LeiheObjekt());
            if (p != nullptr && !p->IstLeer())
                Lage(bild, p->X(), p->Y(), p->Z(), genauigkeit);
        }
        break;
    case geo_linie:
        bild.text += " ";
        BildeLinie(*g, bild, genauigkeit);
        break;
    case geo_flaeche:
        BildeFlaeche(*g, bild, genauigkeit);
        break;
    case geo_rechteck: {
        auto const& r = static_cast<GeoRechteck const&>(*g);
        if (r.GibText() == Text("GeoRechteck[]")) {
            bild.text += " leer";
            break;
        }
        GeoPunkt const a = r.GibLinksUnten(), b = r.GibRechtsOben();
        Lage(bild, a.X(), a.Y(), a.Z(), genauigkeit);
        Lage(bild, b.X(), b.Y(), b.Z(), genauigkeit);
        break;
    }
    case geo_volumen: {
        // The faces of a body in no order of their own.
        std::vector<Wertbild> seiten;
        for (GeometrieEnumerator e(*g); !e.IstBeendet(); e.Weiter()) {
            Wertbild seite;
            seite.text = " Seite{";
            if (Geometrie const* flaeche = e.LeiheObjekt())
                BildeFlaeche(*flaeche, seite, genauigkeit);
            seite.text += "}";
            seiten.push_back(std::move(seite));
        }
        std::sort(seiten.begin(), seiten.end(), [](Wertbild const& a, Wertbild const& b) {
            return a.Anzeige(1u << 30) < b.Anzeige(1u << 30);
        });
        for (Wertbild const& seite : seiten)
            bild.Haenge(seite);
        break;
    }
    default:
        bild.text += " ?";
    }
}

// A geometry the kernel cannot measure is told by its failure.
inline Wertbild GeometrieBild(Geometrie const* g)
{
    Wertbild bild;
    try {
        BildeGeometrie(g, bild);
    } catch (Ausnahme const& e) {
        bild.text += " !" + e.GibMeldungstext().AlsString();
    }
    return bild;
}

// ------------------------------------------------------------------ values

// Numbers compare as the kernel compares property values, within the bound
// of floating-point values, or within the decimals their property declares.
inline void BildeWert(AnyType const* wert, Wertbild& bild, int tiefe = 0,
                      double zahlgenauigkeit = ErfrageGenauigkeitsschranke());

// A partner by its type and own values (relations one level deep).
inline void BildePartner(Fachobjekt const* o, Wertbild& bild, int tiefe)
{
    if (o == nullptr) {
        bild.text += "null";
        return;
    }
    bild.text += o->GibObjektartname().AlsString() + "{";
    for (Text const& name : o->GibEigenschaftsnamen()) {
        Eigenschaft const* e = Eigenschaft::Gib(name, o->GibObjektart());
        AnyType const* w = o->Gib(name);
        if (e == nullptr || e->IstImplizit() || w->IstUnbelegt() ||
            (w->GibTyp() == typ_fachobjekt && tiefe > 0))
            continue;
        bild.text += name.AlsString() + "=";
        BildeWert(w, bild, tiefe + 1);
        bild.text += ";";
    }
    bild.text += "}";
}

template <class T, class F>
void Elemente(AnyType const* wert, std::vector<Wertbild>& elemente, F bilde)
{
    AnyType::AnyEnumerator<T>* e = wert->GibEnumerator<T>();
    for (; !e->IstBeendet(); ++*e) {
        Wertbild b;
        bilde(e->GibWert(), b);
        elemente.push_back(std::move(b));
    }
    e->Vernichte();
}

// An empty geometry holds no position: a format may give it back as no value.
inline bool IstLeereGeometrie(AnyType const* wert)
{
    if (wert->IstMehrwertig() || wert->GibAnzahl() != 1 ||
        !(wert->GibTyp() == typ_geometrie ||
          (wert->GibTyp() >= typ_punkt && wert->GibTyp() <= typ_multivolumen)))
        return false;
    Geometrie const* g = wert->Gib<Geometrie*>();
    if (g == nullptr)
        return true;
    if (g->GibGeometrietyp() == geo_rechteck)
        return g->GibText() == Text("GeoRechteck[]");
    return g->IstLeer();
}

inline void BildeWert(AnyType const* wert, Wertbild& bild, int tiefe, double zahlgenauigkeit)
{
    if (wert == nullptr || wert->IstUnbelegt() || IstLeereGeometrie(wert)) {
        bild.text += "-";
        return;
    }
    std::vector<Wertbild> elemente;
    switch (wert->GibTyp()) {
    case typ_integer:
        Elemente<int>(wert, elemente, [](int x, Wertbild& b) { b.text = std::to_string(x); });
        break;
    case typ_longinteger:
        Elemente<unsigned long long>(wert, elemente,
                                     [](unsigned long long x, Wertbild& b) { b.text = std::to_string(x); });
        break;
    case typ_double:
        Elemente<double>(wert, elemente, [zahlgenauigkeit](double x, Wertbild& b) {
            b.text = "R";
            b.Zahl(x, zahlgenauigkeit);
        });
        break;
    case typ_float:
        Elemente<float>(wert, elemente, [zahlgenauigkeit](float x, Wertbild& b) {
            b.text = "F";
            b.Zahl(x, zahlgenauigkeit);
        });
        break;
    case typ_boolean:
        Elemente<bool>(wert, elemente, [](bool x, Wertbild& b) { b.text = x ? "wahr" : "falsch"; });
        break;
    case typ_string:
        Elemente<Text>(wert, elemente,
                       [](Text const& x, Wertbild& b) { b.text = "\"" + x.AlsString() + "\""; });
        break;
    case typ_datum:
        Elemente<Datum>(wert, elemente, [](Datum const& d, Wertbild& b) {
            char puffer[64];
            std::snprintf(puffer, sizeof puffer, "D%d", static_cast<int>(d));
            b.text = puffer;
            if (d.HatUhrzeit()) {
                std::snprintf(puffer, sizeof puffer, "T%02d:%02d:%02d.%03d", d.Stunde(), d.Minute(),
                              d.Sekunde(), d.Millisekunde());
                b.text += puffer;
            }
        });
        break;
    case typ_koordinate:
        Elemente<Koordinate>(wert, elemente, [](Koordinate const& k, Wertbild& b) {
            b.text = "K/" + std::to_string(k.GibKoordRefSys()) + "/" + std::to_string(k.GibHoehensystem());
            Lage(b, k.X(), k.Y(), k.Z(), Umgebung::GibKoordinatengenauigkeit(k.GibKoordRefSys()));
        });
        break;
    case typ_binaerdaten:
        Elemente<Binaerdaten*>(wert, elemente, [](Binaerdaten* d, Wertbild& b) {
            b.text = "B";
            if (d == nullptr)
                return;
            // The bytes themselves, so that two values compare to the byte.
            b.text += std::to_string(d->GibAnzahl()) + ":" +
                std::string(reinterpret_cast<char const*>(d->GibPuffer()), d->GibAnzahl());
        });
        break;
    case typ_fachobjekt:
        Elemente<Fachobjekt*>(wert, elemente,
                              [tiefe](Fachobjekt* o, Wertbild& b) { BildePartner(o, b, tiefe); });
        break;
    default:
        if (wert->GibTyp() == typ_geometrie ||
            (wert->GibTyp() >= typ_punkt && wert->GibTyp() <= typ_multivolumen))
            Elemente<Geometrie*>(wert, elemente, [](Geometrie* g, Wertbild& b) { b = GeometrieBild(g); });
        else
            bild.text += "typ" + std::to_string(wert->GibTyp()) + ":" + wert->GibText().AlsString();
    }
    // A set's order is no part of its value.
    if (wert->IstMehrwertig() && !wert->IstGeordnet())
        std::sort(elemente.begin(), elemente.end(), [](Wertbild const& a, Wertbild const& b) {
            return a.Anzeige(1u << 30) < b.Anzeige(1u << 30);
        });
    if (wert->IstMehrwertig())
        bild.text += wert->IstGeordnet() ? "[" : "{";
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        if (i > 0)
            bild.text += ",";
        bild.Haenge(elemente[i]);
    }
    if (wert->IstMehrwertig())
        bild.text += wert->IstGeordnet() ? "]" : "}";
}

inline Wertbild Bild(AnyType const* wert, double zahlgenauigkeit = ErfrageGenauigkeitsschranke())
{
    Wertbild bild;
    BildeWert(wert, bild, 0, zahlgenauigkeit);
    return bild;
}

// The precision of a property's numbers: the decimals it declares, at least
// the bound of floating-point values.
inline double Zahlgenauigkeit(Eigenschaft const* e)
{
    double const schranke = ErfrageGenauigkeitsschranke();
    if (e == nullptr || (e->GibTyp() != typ_double && e->GibTyp() != typ_float) || e->GibLaenge() == 0)
        return schranke;
    return std::max(schranke, 0.5 * std::pow(10.0, -static_cast<double>(e->GibLaenge())));
}

} // namespace Rundreise

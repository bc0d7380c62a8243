// The XML writer's geometry held as property values (UML-modelled versions,
// and the own geometry of EXPRESS-modelled objects): points, curves of
// straight, arc and spline pieces, areas and volumes, single or multiple, and
// the objects a value was taken from when the reference-geometry flag is on.

#include "XMLAusgabeKonverter.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Datum.h"
#include "Ausnahme.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Genauigkeit.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "Geometrie.h"
#include "GeometrieEnumerator.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoVolumen.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "environment/ServiceContainer.h"
#include "profile/Geometrieregeln.h"
#include "writer/XMLAusgabeLauf.h"
#include "writer/XMLAusgabemeldungen.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"
#include "xml/XmlTag.h"

#include <cmath>
#include <memory>
#include <ogr_geometry.h>
#include <string>
#include <vector>

namespace Verdil {

namespace M = XMLAusgabemeldung;

// What the writers of one kind of geometry value share.
struct XMLAusgabeKonverter::Lauf::UmlArt {
    int multiEinheit;   // the property unit that makes the value multiple
    char const* praefix; // of identifiers
    char const* element;
    char const* glied;   // member element of the multiple element
    char const* multi;   // the multiple element
    char const* bericht; // "GeoPunkt bei Eigenschaft " and its siblings
    char const* leer;    // the comment of an empty value
};

namespace {

using UmlArt = XMLAusgabeKonverter::Lauf::UmlArt;

UmlArt const kUmlPunkt{554, "Point.", "Point", "pointMember", "MultiPoint", M::kGeoPunktBei, M::kKeineKoordinate};
UmlArt const kUmlLinie{555, "Curve.", "Curve", "curveMember", "MultiCurve", M::kGeoLinieBei, M::kKeineGeometrie};
UmlArt const kUmlFlaeche{556, "Polygon.", "Polygon", "surfaceMember", "MultiSurface", M::kGeoFlaecheBei,
                         M::kKeineGeometrie};
UmlArt const kUmlVolumen{557, "Solid.", "Solid", "solidMember", "MultiSolid", M::kGeoVolumenBei,
                         M::kKeineGeometrie};

// The copies GibKomponenten and the walks hand out, released after use.
using Eigen = std::unique_ptr<Geometrie, XMLAusgabeKonverter::Lauf::UmlQuellwert::Freigabe>;

std::vector<Eigen> Komponenten(Geometrie const& g)
{
    unsigned int const anzahl = g.GibAnzahlKomponenten();
    std::vector<Geometrie*> roh(anzahl, nullptr);
    unsigned int gefunden = 0;
    if (anzahl != 0)
        g.GibKomponenten(roh.data(), anzahl, gefunden);
    std::vector<Eigen> teile;
    teile.reserve(anzahl);
    for (Geometrie* t : roh)
        teile.emplace_back(t);
    return teile;
}

// The first and last position of a simple line of its own line string, read
// in place; false for a line of several parts, which goes through its points.
bool Enden(GeoLinie const& linie, Koordinate& anfang, Koordinate& ende)
{
    if (linie.GibAnzahlKomponenten() != 1)
        return false;
    OGRLineString const* zug = XMLAusgabeKonverter::Lauf::Linienzug(linie);
    if (zug == nullptr || zug->getNumPoints() == 0)
        return false;
    eKoordRefSys const krs = linie.GibKoordRefSys(false), hoehe = linie.GibHoehensystem(false);
    auto lage = [&](int i) {
        return Koordinate::Gib(zug->getX(i), zug->getY(i),
                               zug->Is3D() ? static_cast<float>(zug->getZ(i)) : Koordinate::kOhneHoehe, krs, hoehe);
    };
    anfang = lage(0);
    ende = lage(zug->getNumPoints() - 1);
    return true;
}

Koordinate AlsKoordinate(GeoPunkt const& p, Geometrie const& traeger)
{
    return Koordinate::Gib(p.X(), p.Y(), p.Z(), traeger.GibKoordRefSys(false), traeger.GibHoehensystem(false));
}

double Schranke()
{
    return ErfrageGenauigkeitsschranke();
}

double Abstand(Koordinate const& a, Koordinate const& b)
{
    return std::hypot(a.X() - b.X(), a.Y() - b.Y());
}

// The identifier a geometry value's element carries: its kind and the number
// of the geometry object.
Text GmlId(Geometrie const& g)
{
    eGeoTyp const typ = g.GibGeometrietyp();
    char const* art = typ == geo_punkt     ? "Point."
                      : typ == geo_linie   ? "Curve."
                      : typ == geo_flaeche ? "Polygon."
                      : typ == geo_volumen ? "Solid."
                                           : "Other.";
    return Text(art) + AlsText(static_cast<unsigned long long>(g.GibIdentifizierer()));
}

} // namespace

// ------------------------------------------------------------------ entry

bool XMLAusgabeKonverter::Lauf::putUmlGeo(Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert,
                                          Geometrie const* geometrie, Eigenschaft const* eigenschaft, Tag* element)
{
    if (geometrie == nullptr)
        return false;
    eGeoTyp const art = geometrie->GibGeometrietyp();
    if (art == geo_rechteck) {
        // Written as an area it would come back as one: said and left out.
        w.Fehler(Text(M::kGeoRechteckBei) + eigenschaft->GibName() + Text(M::kRechteckNicht), objekt, mt_warnung,
                 M::kSchluesselExport);
        return false;
    }
    if (art != geo_punkt && art != geo_linie && art != geo_flaeche && art != geo_volumen)
        return false;
    // A curve of one position is one the reader refuses: said and left out
    // (unless the objects the value was taken from stand in its place).
    if (art == geo_linie && geometrie->GibAnzahlPunkte() == 1 &&
        !(w.m_bRefGeo && quellObjekt != nullptr && quellWert != nullptr)) {
        w.Fehler(Text(M::kGeoLinieBei) + eigenschaft->GibName() + Text(M::kEinePosition), objekt, mt_warnung,
                 M::kSchluesselExport);
        return false;
    }
    Tag* e = new Tag(P + eigenschaft->GibName().AlsString());
    element->adoptChild(e);
    // Geometry bound into a shared one: the shared geometry is written once,
    // in place of the first value bound into it, and referenced after. One of
    // another kind not yet written cannot stand here; the value goes out.
    if (w.m_bRefGeo && w.m_bGeometrieReferenzieren && quellObjekt == nullptr) {
        if (Geometrie const* geteilt = geometrie->GibReferenz()) {
            if (umlGeschrieben.count(static_cast<unsigned long long>(geteilt->GibIdentifizierer())) != 0) {
                e->addAttribute(href, "#" + GmlId(*geteilt).AlsString());
                return true;
            }
            if (geteilt->GibGeometrietyp() == art)
                geometrie = geteilt;
        }
    }
    try {
        switch (art) {
        case geo_punkt:
            putUmlPunkt(objekt, quellObjekt, quellWert, static_cast<GeoPunkt const*>(geometrie), eigenschaft,
                        element, e);
            break;
        case geo_linie:
            putUmlLinie(objekt, quellObjekt, quellWert, static_cast<GeoLinie const*>(geometrie), eigenschaft,
                        element, e);
            break;
        case geo_flaeche:
            putUmlFlaeche(objekt, quellObjekt, quellWert, static_cast<GeoFlaeche const*>(geometrie), eigenschaft,
                          element, e);
            break;
        default:
            putUmlVolumen(objekt, static_cast<GeoVolumen const*>(geometrie), eigenschaft, element, e);
        }
    } catch (Ausnahme const& a) {
        // One geometry that cannot be written does not stop the document.
        Text const t = Text(M::kGeometrieUngueltig) + a.GibMeldungstext();
        e->adoptChild(new Tag("", t.AlsString()));
        w.Fehler(t, objekt, mt_fehler, M::kSchluesselExport);
    }
    return true;
}

// ------------------------------------------------------------------ geometry by reference

void XMLAusgabeKonverter::Lauf::UmlQuellwert::Freigabe::operator()(Geometrie* g) const
{
    if (g != nullptr)
        g->Vernichte();
}

void XMLAusgabeKonverter::Lauf::UmlQuelle(Fachobjekt* objekt, Eigenschaft const* eigenschaft, AnyWert const*& wert,
                                          UmlQuellwert& q)
{
    q = UmlQuellwert();
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt ||
        eigenschaft->GibTyp() != typ_geometrie || !Umgebung::m_bExpressGeometrie)
        return;
    std::vector<PasIdentifizierer> ziele;
    AlleZiele(wert, ziele);
    if (ziele.empty())
        return;
    int const einheit = static_cast<int>(eigenschaft->GibEinheit());
    static char const* const kNamen[] = {"GeoPunkt", "GeoLinie", "GeoFlaeche", "GeoVolumen"};
    if (ziele.size() == 1) {
        // The geometry the one named object holds of the property's kind.
        Fachobjekt* quelle = ziele.front();
        if (quelle == nullptr || einheit < 550 || einheit > 553)
            return;
        Text const name(kNamen[einheit - 550]);
        unsigned int index = 0;
        if (quelle->GibObjektart()->FindeEigenschaft(name, index) == nullptr)
            return;
        q.quellObjekt = quelle;
        q.quellWert = wert;
        q.freigabe = name;
        wert = quelle->GibInhalt(name);
        return;
    }
    // Several objects: the geometry the catalogue's rules build of them.
    Datum const heute = Heute();
    Geometrie* gebaut = nullptr;
    if (einheit == 550)
        gebaut = ErzeugeDargestelltenPunkt(objekt, heute, wert);
    else if (einheit == 551)
        gebaut = ErzeugeDargestellteLinie(objekt, heute, wert);
    else if (einheit == 552)
        gebaut = ErzeugeDargestellteFlaeche(objekt, heute, wert);
    if (gebaut == nullptr)
        return;
    q.gebaut.reset(gebaut);
    q.quellObjekt = ziele.front();
    q.quellWert = wert;
}

// ------------------------------------------------------------------ the frame

bool XMLAusgabeKonverter::Lauf::UmlRahmen(UmlArt const& art, Fachobjekt* objekt, Fachobjekt* quellObjekt,
                                          AnyWert const* quellWert, Geometrie const* g, Eigenschaft const* eigenschaft,
                                          Tag* element, Tag* eigenschaftsElement, bool mitElement, UmlZiel& ziel)
{
    ziel = UmlZiel();
    ziel.multi = eigenschaft != nullptr && static_cast<int>(eigenschaft->GibEinheit()) == art.multiEinheit;

    // The objects the value was taken from stand in its place.
    if (quellObjekt != nullptr && quellWert != nullptr && w.m_bRefGeo && &art != &kUmlVolumen) {
        std::vector<PasIdentifizierer> ziele;
        AlleZiele(quellWert, ziele);
        Tag* halter = eigenschaftsElement;
        if (ziel.multi) {
            std::string schluessel =
                AlsText(static_cast<unsigned long long>(quellObjekt->GibIdentifizierer())).AlsString();
            if (eigenschaft != nullptr)
                schluessel += "." + AlsText(eigenschaft->GibOID()).AlsString();
            else if (objekt != nullptr)
                schluessel += "." + AlsText(static_cast<unsigned long long>(objekt->GibIdentifizierer())).AlsString();
            halter = new Tag(G + art.multi);
            halter->addAttribute(gmlId, std::string("Multi") + art.praefix + schluessel);
            eigenschaftsElement->adoptChild(halter);
        }
        Text const praefix(art.praefix);
        if (&art == &kUmlPunkt)
            putPunkt(ziele, element, halter, praefix, true);
        else if (&art == &kUmlLinie)
            putLinie(ziele, element, halter, praefix, false);
        else
            putFlaeche(ziele, element, halter, praefix, true);
        return false;
    }

    // Every geometry element of GML 3.2 carries its identifier. Where others
    // may refer to it, one written before in this document is referred to.
    if (w.m_bGeometrieReferenzieren && g != nullptr &&
        !umlGeschrieben.insert(static_cast<unsigned long long>(g->GibIdentifizierer())).second) {
        eigenschaftsElement->addAttribute(href, "#" + GmlId(*g).AlsString());
        return false;
    }
    if (g != nullptr)
        ziel.id = GmlId(*g);
    else if (objekt != nullptr && eigenschaft != nullptr)
        ziel.id = Text(art.praefix) + AlsText(static_cast<unsigned long long>(objekt->GibIdentifizierer())) +
                  Text("_") + AlsText(eigenschaft->GibOID());
    ziel.halter = eigenschaftsElement;
    // The GML form of an area or a volume is multiple by itself.
    if (ziel.multi && mitElement) {
        ziel.mehrfach = new Tag(G + art.multi);
        if (ziel.id.size() != 0)
            ziel.mehrfach->addAttribute(gmlId, "Multi" + ziel.id.AlsString());
        eigenschaftsElement->adoptChild(ziel.mehrfach);
        ziel.halter = new Tag(G + art.glied);
        ziel.mehrfach->adoptChild(ziel.halter);
    }
    Tag* e = ziel.halter;
    if (mitElement) {
        ziel.e = e = new Tag(G + art.element);
        ziel.halter->adoptChild(e);
        if (ziel.id.size() != 0)
            e->addAttribute(gmlId, ziel.id.AlsString());
    }

    if (g == nullptr || g->IstLeer()) {
        e->adoptChild(new Tag("", art.leer));
        Text const name = eigenschaft != nullptr ? eigenschaft->GibName() : Text();
        w.Fehler(Text(art.bericht) + name + Text(": ") + Text(art.leer), objekt, mt_fehler, M::kSchluesselExport);
        return false;
    }
    if (mitElement && &art != &kUmlPunkt) {
        Text const srs =
            SrsName(g->GibKoordRefSys(false), g->GibHoehensystem(false));
        if (srs.size() != 0)
            e->addAttribute("srsName", srs.AlsString());
    }
    return true;
}

// ------------------------------------------------------------------ points

void XMLAusgabeKonverter::Lauf::putUmlPunkt(Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert,
                                            GeoPunkt const* punkt, Eigenschaft const* eigenschaft, Tag* element,
                                            Tag* eigenschaftsElement)
{
    UmlZiel ziel;
    if (!UmlRahmen(kUmlPunkt, objekt, quellObjekt, quellWert, punkt, eigenschaft, element, eigenschaftsElement, true,
                   ziel))
        return;
    bool const multi = ziel.multi;
    Tag* e = ziel.e;
    Text const name = eigenschaft != nullptr ? eigenschaft->GibName() : Text();
    unsigned int const n = punkt->GibAnzahlPunkte();
    if (n > 1 && !multi) {
        Text const t = Text(M::kGeoPunktBei) + name + Text(": ") + AlsText(static_cast<int>(n - 1)) + Text(M::kPunkteZuviel);
        element->adoptChild(new Tag("", t.AlsString()));
        w.Fehler(t, objekt, mt_fehler, M::kSchluesselKard);
    }
    Tag* mehrfach = ziel.mehrfach;
    auto schreibe = [&](GeoPunkt const& c, Tag* ziel) {
        Text const srs = SrsName(c.GibKoordRefSys(false), c.GibHoehensystem(false));
        if (srs.size() != 0)
            ziel->addAttribute("srsName", srs.AlsString());
        Koordinate const lage = AlsKoordinate(c, c);
        Tag* pos = new Tag(G + "pos", getXMLKoo(lage, ' ', -1).AlsString());
        ziel->adoptChild(pos);
        pos->addAttribute("srsDimension", lage.GibDimension() == 3 ? "3" : "2");
    };
    if (n <= 1) {
        schreibe(*punkt, e);
        return;
    }
    int j = 0;
    for (GeometrieEnumerator en(*punkt); !en.IstBeendet(); en.Weiter()) {
        std::unique_ptr<GeoPunkt, void (*)(GeoPunkt*)> c(en.GibObjekt<GeoPunkt*>(), [](GeoPunkt* q) {
            if (q != nullptr)
                q->Vernichte();
        });
        if (c == nullptr)
            continue;
        Tag* ziel = e;
        if (j > 0) {
            ziel = new Tag(G + "Point");
            ziel->addAttribute(gmlId, GmlId(*c).AlsString());
            Tag* glied = new Tag(G + "pointMember");
            glied->adoptChild(ziel);
            mehrfach->adoptChild(glied);
        }
        schreibe(*c, ziel);
        ++j;
        if (!multi)
            break;
    }
}

// ------------------------------------------------------------------ curves

// The piece of a curve being written: its element, kind and positions; the
// positions go out as one list when the piece closes. The object and the
// property are those a report of the curve names.
struct XMLAusgabeKonverter::Lauf::UmlSegmente {
    Tag* segmente = nullptr;
    Tag* offen = nullptr;
    eLinientyp typ = lt_keine;
    std::vector<Koordinate> punkte;
    bool hatLetzten = false;
    Koordinate letzter;
    Fachobjekt* objekt = nullptr;
    Text name;
};

OGRLineString const* XMLAusgabeKonverter::Lauf::Linienzug(GeoLinie const& linie)
{
    return linie.GibLinienzug();
}

namespace {

// 3 when every position has a height: a list of positions has one dimension.
int Dimension(std::vector<Koordinate> const& punkte)
{
    for (Koordinate const& k : punkte)
        if (k.GibDimension() != 3)
            return 2;
    return punkte.empty() ? 2 : 3;
}

} // namespace

void XMLAusgabeKonverter::Lauf::SchliesseUmlSegment(UmlSegmente& z)
{
    if (z.offen != nullptr && !z.punkte.empty()) {
        int const dimension = Dimension(z.punkte);
        bool ausgelassen = false;
        std::string text;
        text.reserve(z.punkte.size() * 24);
        for (Koordinate const& k : z.punkte) {
            if (!text.empty())
                text += ' ';
            if (dimension == 3 || k.GibDimension() != 3) {
                HaengeKooAn(text, k, ' ', -1);
                continue;
            }
            ausgelassen = true;
            Koordinate const flach = Koordinate::Gib(k.X(), k.Y(), Koordinate::kOhneHoehe, k.GibKoordRefSys(),
                                                     k.GibHoehensystem());
            HaengeKooAn(text, flach, ' ', -1);
        }
        if (ausgelassen)
            w.Fehler(Text(M::kGeoLinieBei) + z.name + Text(M::kHoehenAusgelassen), z.objekt, mt_warnung,
                     M::kSchluesselExport);
        Tag* liste = new Tag(G + "posList", std::move(text));
        liste->addAttribute("srsDimension", dimension == 3 ? "3" : "2");
        // The list comes before the vectors of a spline.
        z.offen->adoptChild(liste);
    }
    z.offen = nullptr;
    z.typ = lt_keine;
    z.punkte.clear();
}

namespace {

// Start, the point halfway along and end: the middle position of a GML arc
// lies on the arc. The middle takes the height the arc gives its intermediate
// point, else the one halfway between its ends' heights; an arc whose ends
// have none has none there either.
void Bogenpositionen(GeoLinie const& bogen, std::vector<Koordinate>& ziel)
{
    double const laenge = bogen.GibLaenge();
    Koordinate const anfang = AlsKoordinate(bogen.GibPunktPerBogenlaenge(0.0), bogen);
    Koordinate const ende = AlsKoordinate(bogen.GibPunktPerBogenlaenge(laenge), bogen);
    GeoPunkt const mitte = bogen.GibPunktPerBogenlaenge(laenge / 2);
    float hoehe = Koordinate::kOhneHoehe;
    if (anfang.GibDimension() == 3 && ende.GibDimension() == 3) {
        auto const* kreis = dynamic_cast<GeoKreisbogen const*>(&bogen);
        GeoPunkt const zwischen =
            kreis != nullptr && kreis->GibTyp() == kt_dreiPunkte ? kreis->GibZentrum() : GeoPunkt();
        double const halbwegs = (static_cast<double>(anfang.Z()) + static_cast<double>(ende.Z())) / 2;
        hoehe = !zwischen.IstLeer() && zwischen.Z() != GeoPunkt::kOhneHoehe ? zwischen.Z()
                                                                             : static_cast<float>(halbwegs);
    }
    ziel.push_back(anfang);
    ziel.push_back(Koordinate::Gib(mitte.X(), mitte.Y(), hoehe, bogen.GibKoordRefSys(false),
                                   bogen.GibHoehensystem(false)));
    ziel.push_back(ende);
}

// The positions of a simple line: its line string, else its points one by one.
void Positionen(GeoLinie const& linie, std::vector<Koordinate>& ziel)
{
    eKoordRefSys const krs = linie.GibKoordRefSys(false), hoehe = linie.GibHoehensystem(false);
    if (OGRLineString const* zug = XMLAusgabeKonverter::Lauf::Linienzug(linie)) {
        int const n = zug->getNumPoints();
        ziel.reserve(ziel.size() + static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            ziel.push_back(Koordinate::Gib(zug->getX(i), zug->getY(i),
                                           zug->Is3D() ? static_cast<float>(zug->getZ(i)) : Koordinate::kOhneHoehe,
                                           krs, hoehe));
        return;
    }
    for (GeometrieEnumerator e(linie); !e.IstBeendet(); e.Weiter()) {
        std::unique_ptr<GeoPunkt, void (*)(GeoPunkt*)> p(e.GibObjekt<GeoPunkt*>(), [](GeoPunkt* q) {
            if (q != nullptr)
                q->Vernichte();
        });
        if (p != nullptr)
            ziel.push_back(AlsKoordinate(*p, linie));
    }
}

} // namespace

bool XMLAusgabeKonverter::Lauf::SplineRichtung(GeoSpline const* spline, bool amEnde, std::string& text)
{
    double x = 0.0, y = 0.0;
    bool gegeben = false;
    if (spline != nullptr) {
        RandbedingungSpline const b = amEnde ? spline->GibEndebedingung() : spline->GibStartbedingung();
        GeoPunkt const v = b.GibVektor();
        if (b.GibTyp() == rb_tangente && !v.IstLeer()) {
            x = v.X();
            y = v.Y();
            gegeben = true;
        }
    }
    if (!gegeben) {
        GeoLinie const* linie = spline;
        if (linie == nullptr)
            return false;
        try {
            GeoPunkt const t = linie->GibTangentePerBogenlaenge(0.0, amEnde);
            x = t.X();
            y = t.Y();
        } catch (Ausnahme const&) {
            return false;
        }
    }
    // A GML spline names the directions at its ends; the length of an end
    // tangent has no place there.
    double const laenge = std::hypot(x, y);
    if (!std::isfinite(laenge) || laenge == 0.0)
        return false;
    Koordinate const richtung = Koordinate::Gib(x / laenge, y / laenge, Koordinate::kOhneHoehe, krs_undefiniert,
                                                krs_undefiniert);
    text = getXMLKoo(richtung, ' ', g_nNachkommastellen).AlsString();
    return true;
}

void XMLAusgabeKonverter::Lauf::putUmlSegment(Fachobjekt* objekt, GeoLinie const* segment, bool verbunden,
                                              Eigenschaft const* eigenschaft, UmlSegmente& z)
{
    Text const name = eigenschaft != nullptr ? eigenschaft->GibName() : Text();
    if (segment == nullptr) {
        z.segmente->adoptChild(new Tag("", M::kKeineGeometrie));
        w.Fehler(Text(M::kGeoLinieBei) + name + Text(": ") + Text(M::kKeineGeometrie), objekt, mt_fehler,
                 M::kSchluesselExport);
        return;
    }
    if (segment->IstLeer())
        return;
    eLinientyp const t = segment->GibLinientyp();
    std::vector<Koordinate> punkte;
    if (t == lt_kreisbogen)
        Bogenpositionen(*segment, punkte);
    else
        Positionen(*segment, punkte);
    // A straight piece of another dimension than the open one begins a
    // segment of its own, so that neither loses or lacks heights.
    bool const gleicheDimension = Dimension(punkte) == Dimension(z.punkte) || z.punkte.empty();
    if (!(z.offen != nullptr && z.typ == lt_gerade && t == lt_gerade && verbunden && gleicheDimension)) {
        SchliesseUmlSegment(z);
        z.hatLetzten = false;
        char const* art = t == lt_gerade ? "LineStringSegment" : t == lt_kreisbogen ? "Arc" : t == lt_spline ? "CubicSpline" : nullptr;
        if (art == nullptr) {
            // A kind of curve GML cannot carry: reported, not dropped in silence.
            Text const m = Text(M::kGeoLinieBei) + name + Text(M::kLinientypNicht);
            z.segmente->adoptChild(new Tag("", m.AlsString()));
            w.Fehler(m, objekt, mt_fehler, M::kSchluesselExport);
            return;
        }
        z.offen = new Tag(G + art);
        z.segmente->adoptChild(z.offen);
        z.typ = t;
    }
    if (t == lt_kreisbogen) {
        z.punkte = std::move(punkte);
        SchliesseUmlSegment(z);
        return;
    }
    for (Koordinate const& p : punkte) {
        bool doppelt = false;
        // A straight piece of equal positions keeps two: a GML curve holds no fewer.
        if (t == lt_gerade && z.hatLetzten && !(z.punkte.size() == 1 && &p == &punkte.back())) {
            double const dz = p.GibDimension() == 3 && z.letzter.GibDimension() == 3
                                  ? static_cast<double>(p.Z()) - static_cast<double>(z.letzter.Z())
                                  : 0.0;
            doppelt = std::hypot(Abstand(p, z.letzter), dz) <= Schranke();
        }
        if (!doppelt)
            z.punkte.push_back(p);
        z.letzter = p;
        z.hatLetzten = true;
    }
    if (t == lt_spline) {
        GeoSpline const* spline = dynamic_cast<GeoSpline const*>(segment);
        std::string anfang, ende;
        bool const mitAnfang = SplineRichtung(spline, false, anfang);
        bool const mitEnde = SplineRichtung(spline, true, ende);
        Tag* cs = z.offen;
        SchliesseUmlSegment(z);
        if (mitAnfang)
            cs->adoptChild(new Tag(G + "vectorAtStart", anfang));
        if (mitEnde)
            cs->adoptChild(new Tag(G + "vectorAtEnd", ende));
    }
}

void XMLAusgabeKonverter::Lauf::putUmlLinie(Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert,
                                            GeoLinie const* linie, Eigenschaft const* eigenschaft, Tag* element,
                                            Tag* eigenschaftsElement)
{
    UmlZiel ziel;
    if (UmlRahmen(kUmlLinie, objekt, quellObjekt, quellWert, linie, eigenschaft, element, eigenschaftsElement, true,
                  ziel))
        UmlKurve(objekt, linie, eigenschaft, element, ziel.e, ziel.multi ? ziel.mehrfach : nullptr);
}

void XMLAusgabeKonverter::Lauf::UmlKurve(Fachobjekt* objekt, GeoLinie const* linie, Eigenschaft const* eigenschaft,
                                         Tag* element, Tag* kurve, Tag* mehrfach)
{
    bool const multi = mehrfach != nullptr;
    Text const name = eigenschaft != nullptr ? eigenschaft->GibName() : Text();
    UmlSegmente z;
    z.segmente = new Tag(G + "segments");
    z.objekt = objekt;
    z.name = name;
    kurve->adoptChild(z.segmente);

    // GML positions have no measure: a line that holds them is said once.
    auto masse = [&](GeoLinie const* l) {
        OGRLineString const* zug = l != nullptr ? Linienzug(*l) : nullptr;
        return zug != nullptr && zug->IsMeasured();
    };
    bool gemessen = masse(linie);
    auto melde = [&] {
        if (gemessen)
            w.Fehler(Text(M::kGeoLinieBei) + name + Text(M::kMasseAusgelassen), objekt, mt_warnung,
                     M::kSchluesselExport);
    };

    // A simple straight line, the common case, without copying it.
    if (linie->GibAnzahlKomponenten() == 1 && linie->GibLinienzug() != nullptr &&
        linie->GibLinientyp() == lt_gerade) {
        putUmlSegment(objekt, linie, false, eigenschaft, z);
        SchliesseUmlSegment(z);
        melde();
        return;
    }

    std::vector<Eigen> const teile = Komponenten(*linie);
    bool gemeldet = false;
    bool vorherMitPunkten = false;
    Koordinate vorherEnde;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        Geometrie const* teil = teile[i].get();
        GeoLinie const* stueck = dynamic_cast<GeoLinie const*>(teil);
        GeoPunkt const* punkt = dynamic_cast<GeoPunkt const*>(teil);
        gemessen = gemessen || masse(stueck);
        unsigned int const punkte = teil != nullptr ? teil->GibAnzahlPunkte() : 0;
        bool const mitPunkten = punkte != 0;
        // A straight part of one position is no piece of its own: like a bound
        // point it continues the straight piece before it.
        bool const einzeln = stueck != nullptr && punkte == 1 && teil->GibLinientyp() == lt_gerade;
        // Joined to its predecessor by its flag or by its start on the other's end.
        bool verbunden = punkt != nullptr || einzeln;
        Koordinate anfang, ende;
        if (mitPunkten && einzeln) {
            if (!Enden(*stueck, anfang, ende))
                anfang = ende = AlsKoordinate(stueck->GibAnfangsPunkt(), *stueck);
            ende = anfang;
        } else if (mitPunkten && stueck != nullptr) {
            if (!Enden(*stueck, anfang, ende)) {
                anfang = AlsKoordinate(stueck->GibAnfangsPunkt(), *stueck);
                ende = AlsKoordinate(stueck->GibEndPunkt(), *stueck);
            }
            verbunden = teil->IstVerbunden() ||
                        (vorherMitPunkten && Abstand(anfang, vorherEnde) <= Schranke());
        } else if (mitPunkten && punkt != nullptr) {
            anfang = ende = AlsKoordinate(*punkt, *punkt);
        }
        if (i != 0 && vorherMitPunkten && mitPunkten && !verbunden) {
            if (!multi) {
                // Not multiple: the pieces after a break are left out, once reported.
                if (!gemeldet) {
                    Text const t = Text(M::kGeoLinieBei) + name + Text(M::kNichtMultipel);
                    element->adoptChild(new Tag("", (t + Text(".")).AlsString()));
                    w.Fehler(t, objekt, mt_fehler, M::kSchluesselExport);
                    gemeldet = true;
                }
                continue;
            }
            SchliesseUmlSegment(z);
            Tag* neu = new Tag(G + "Curve");
            Text const srs =
                SrsName(linie->GibKoordRefSys(false), linie->GibHoehensystem(false));
            if (srs.size() != 0)
                neu->addAttribute("srsName", srs.AlsString());
            neu->addAttribute(gmlId, GmlId(*teil).AlsString());
            z = UmlSegmente();
            z.segmente = new Tag(G + "segments");
            z.objekt = objekt;
            z.name = name;
            neu->adoptChild(z.segmente);
            Tag* glied = new Tag(G + "curveMember");
            glied->adoptChild(neu);
            mehrfach->adoptChild(glied);
        }
        if (punkt != nullptr || einzeln) {
            // A point bound into the line continues its straight piece.
            if (!(z.offen != nullptr && z.typ == lt_gerade)) {
                SchliesseUmlSegment(z);
                z.offen = new Tag(G + "LineStringSegment");
                z.segmente->adoptChild(z.offen);
                z.typ = lt_gerade;
                z.hatLetzten = false;
            }
            if (!(z.hatLetzten && Abstand(anfang, z.letzter) <= Schranke()))
                z.punkte.push_back(anfang);
            z.letzter = anfang;
            z.hatLetzten = true;
        } else {
            putUmlSegment(objekt, stueck, verbunden, eigenschaft, z);
        }
        if (mitPunkten) {
            vorherMitPunkten = true;
            vorherEnde = ende;
        } else {
            vorherMitPunkten = false;
        }
    }
    SchliesseUmlSegment(z);
    melde();
}

// ------------------------------------------------------------------ areas and volumes

namespace {

// The rings of one polygon, outer boundary first, as its walk gives them;
// false when the walk meets a part it cannot give as a ring.
bool RingeEinesPolygons(Geometrie const& polygon, std::vector<Eigen>& ringe)
{
    try {
        for (GeometrieEnumerator e(polygon); !e.IstBeendet(); e.Weiter()) {
            Eigen ring(e.GibObjekt<Geometrie*>());
            if (dynamic_cast<GeoLinie const*>(ring.get()) == nullptr)
                return false;
            ringe.push_back(std::move(ring));
        }
    } catch (Ausnahme const&) {
        return false;
    }
    return true;
}

// The rings of an area by polygon: an area of several parts of which one is
// an area itself gives one polygon per part, any other area one polygon.
// False when a polygon's walk meets a part it cannot give as a ring.
bool Ringe(Geometrie const& flaeche, std::vector<std::vector<Eigen>>& polygone)
{
    polygone.clear();
    if (flaeche.GibAnzahlKomponenten() > 1) {
        std::vector<Eigen> teile = Komponenten(flaeche);
        bool flaechen = false;
        for (Eigen const& t : teile)
            flaechen = flaechen || dynamic_cast<GeoFlaeche const*>(t.get()) != nullptr;
        if (flaechen) {
            for (Eigen const& t : teile) {
                if (t == nullptr)
                    continue;
                polygone.emplace_back();
                if (!RingeEinesPolygons(*t, polygone.back()))
                    return false;
            }
            return true;
        }
    }
    polygone.emplace_back();
    return RingeEinesPolygons(flaeche, polygone.back());
}

} // namespace

void XMLAusgabeKonverter::Lauf::UmlRing(Fachobjekt* objekt, GeoLinie const& ring, bool aussen,
                                        Eigenschaft const* eigenschaft, Tag* element, Tag* polygon)
{
    Tag* seite = new Tag(G + (aussen ? "exterior" : "interior"));
    polygon->adoptChild(seite);
    Tag* r = new Tag(G + "Ring");
    seite->adoptChild(r);
    Tag* glied = new Tag(G + "curveMember");
    r->adoptChild(glied);
    Tag* kurve = new Tag(G + "Curve");
    kurve->addAttribute(gmlId, GmlId(ring).AlsString());
    glied->adoptChild(kurve);
    UmlKurve(objekt, &ring, eigenschaft, element, kurve, nullptr);
}

void XMLAusgabeKonverter::Lauf::UmlPolygon(Fachobjekt* objekt, std::vector<std::vector<Eigen>> const& polygone,
                                           Eigenschaft const* eigenschaft, Tag* element, Tag* polygon,
                                           Tag* mehrfach)
{
    // A further polygon, or a ring marked as an outer boundary and not joined
    // to the one before, begins a polygon of its own, which only a multiple
    // value can hold.
    bool aussen = true;
    bool gemeldet = false;
    Tag* aktuell = polygon;
    Text const name = eigenschaft != nullptr ? eigenschaft->GibName() : Text();
    for (std::size_t i = 0; i < polygone.size(); ++i) {
        bool ersterRing = true;
        for (Eigen const& r : polygone[i]) {
            GeoLinie const& ring = static_cast<GeoLinie const&>(*r);
            if (ring.GibAnzahlPunkte() == 0)
                continue;
            bool const neu = (i != 0 && ersterRing) || (!ersterRing && ring.IstAussenrand() && !ring.IstVerbunden());
            ersterRing = false;
            if (neu && mehrfach != nullptr) {
                aktuell = new Tag(G + "Polygon");
                Text const srs = SrsName(ring.GibKoordRefSys(false),
                                                                            ring.GibHoehensystem(false));
                if (srs.size() != 0)
                    aktuell->addAttribute("srsName", srs.AlsString());
                aktuell->addAttribute(
                    gmlId,
                    (Text("Polygon.") + AlsText(static_cast<unsigned long long>(ring.GibIdentifizierer()))).AlsString());
                Tag* glied = new Tag(G + "surfaceMember");
                glied->adoptChild(aktuell);
                mehrfach->adoptChild(glied);
                aussen = true;
            } else if (neu) {
                if (!gemeldet) {
                    Text const t = Text(M::kGeoFlaecheBei) + name + Text(M::kNichtMultipel);
                    element->adoptChild(new Tag("", (t + Text(".")).AlsString()));
                    w.Fehler(t, objekt, mt_fehler, M::kSchluesselExport);
                    gemeldet = true;
                }
                aktuell = nullptr;
            }
            if (aktuell == nullptr)
                continue;
            UmlRing(objekt, ring, aussen, eigenschaft, element, aktuell);
            aussen = false;
        }
    }
}

void XMLAusgabeKonverter::Lauf::putUmlFlaeche(Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert,
                                              GeoFlaeche const* flaeche, Eigenschaft const* eigenschaft, Tag* element,
                                              Tag* eigenschaftsElement)
{
    std::vector<std::vector<Eigen>> polygone;
    // An area whose parts give no rings goes out through its GML form.
    bool const direkt = flaeche == nullptr || Ringe(*flaeche, polygone);
    UmlZiel ziel;
    if (!UmlRahmen(kUmlFlaeche, objekt, quellObjekt, quellWert, flaeche, eigenschaft, element, eigenschaftsElement,
                   direkt, ziel))
        return;
    if (!direkt) {
        GeometrieElement(flaeche, ziel.halter, ziel.id);
        return;
    }
    UmlPolygon(objekt, polygone, eigenschaft, element, ziel.e, ziel.multi ? ziel.mehrfach : nullptr);
}

void XMLAusgabeKonverter::Lauf::putUmlVolumen(Fachobjekt* objekt, GeoVolumen const* volumen,
                                              Eigenschaft const* eigenschaft, Tag* element, Tag* eigenschaftsElement)
{
    // The bounding surfaces, each with its polygons and their rings; a volume
    // whose surfaces the walk cannot give goes out through its GML form.
    std::vector<std::vector<std::vector<Eigen>>> flaechen;
    bool direkt = volumen != nullptr;
    if (direkt) {
        try {
            for (GeometrieEnumerator e(*volumen); !e.IstBeendet(); e.Weiter()) {
                Eigen f(e.GibObjekt<Geometrie*>());
                flaechen.emplace_back();
                if (f != nullptr && f->GibAnzahlPunkte() == 0)
                    continue;
                direkt = direkt && f != nullptr && Ringe(*f, flaechen.back());
            }
        } catch (Ausnahme const&) {
            direkt = false;
        }
    }
    UmlZiel ziel;
    if (!UmlRahmen(kUmlVolumen, objekt, nullptr, nullptr, volumen, eigenschaft, element, eigenschaftsElement,
                   direkt || volumen == nullptr, ziel))
        return;
    if (!direkt) {
        GeometrieElement(volumen, ziel.halter, ziel.id);
        return;
    }
    // One shell holds every bounding surface.
    Tag* aussen = new Tag(G + "exterior");
    ziel.e->adoptChild(aussen);
    Tag* schale = new Tag(G + "Shell");
    aussen->adoptChild(schale);
    for (std::vector<std::vector<Eigen>>& f : flaechen) {
        for (std::vector<Eigen>& ringe : f) {
            Tag* glied = new Tag(G + "surfaceMember");
            schale->adoptChild(glied);
            Tag* polygon = new Tag(G + "Polygon");
            glied->adoptChild(polygon);
            std::vector<std::vector<Eigen>> eines;
            eines.push_back(std::move(ringe));
            UmlPolygon(objekt, eines, eigenschaft, element, polygon, nullptr);
        }
    }
}

void XMLAusgabeKonverter::Lauf::GeometrieElement(Geometrie const* g, Tag* ziel, Text const& id)
{
    Text const gml = g->GibGML(id);
    if (gml.size() == 0) {
        Kommentar(ziel, M::kGeometrieUngueltig, nullptr, false);
        return;
    }
    // Without a schema: the fragment has none, and a validating parse refuses it.
    XercesXML::Parser parser(true, false);
    XercesXML::DOMNode wurzel;
    try {
        wurzel = parser.parseString("<w xmlns:gml=\"http://www.opengis.net/gml\">" + gml.AlsString() + "</w>",
                                    "geometrie.xml");
    } catch (Ausnahme const&) {
        // One geometry that cannot be written leaves a comment; the document goes on.
        Kommentar(ziel, M::kGeometrieUngueltig, nullptr, false);
        return;
    }
    struct Kopie {
        Lauf& lauf;
        void operator()(XercesXML::DOMNode const& knoten, Tag* ziel) const
        {
            for (XercesXML::DOMNode kind = knoten.getFirstElementChild(); kind.isValid();
                 kind = kind.getNextElementSibling()) {
                Tag* t = new Tag(lauf.G + kind.getNodeName());
                ziel->adoptChild(t);
                unsigned const n = kind.getAttributeCount();
                for (unsigned i = 0; i < n; ++i) {
                    std::string name, wert;
                    if (!kind.getAttributeByIndex(i, name, wert) || name.rfind("xmlns", 0) == 0)
                        continue;
                    if (name.rfind("gml:", 0) == 0)
                        name = lauf.G + name.substr(4);
                    t->addAttribute(name, wert);
                }
                if (!kind.getFirstElementChild().isValid()) {
                    std::string const text = kind.getContentText();
                    if (!text.empty())
                        t->addText(text);
                } else {
                    (*this)(kind, t);
                }
            }
        }
    };
    // The wrapper's children, not the document node.
    Kopie{*this}(wurzel.getFirstElementChild(), ziel);
}

} // namespace Verdil

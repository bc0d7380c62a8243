#include "GeoFlaeche.h"

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "GeoLinie.h"
#include "GeoPfad.h"
#include "GeoPunkt.h"
#include "Liste.h"
#include "Text.h"
#include "Umgebung.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeoLinieMeldungen.h"
#include "geometry/Wktform.h"

#include <ogr_geometry.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Verdil {

namespace {

// A boundary ring of a polygon as a new line with the area's systems.
GeoLinie* LinieAusRing(OGRLinearRing const& ring, eKoordRefSys krs, eKoordRefSys hoehe)
{
    GeoHilfe::Halter<GeoLinie> linie(GeoLinie::Erzeuge());
    for (int i = 0; i < ring.getNumPoints(); ++i) {
        float const z = ring.getCoordinateDimension() >= 3 ? static_cast<float>(ring.getZ(i)) : 0.0f;
        linie->HaengeAn(GeoPunkt(ring.getX(i), ring.getY(i), z, krs, hoehe), false, false);
    }
    linie->SetzeKoordRefSys(krs);
    linie->SetzeHoehensystem(hoehe);
    return linie.release();
}

// The rings, each with whether it begins a polygon, as a curve polygon or a
// multi-surface of them: the WKT of an area whose rings hold arcs.
Text Kurvenflaechen(GeoFlaeche const& flaeche, std::vector<std::pair<Geometrie const*, bool>> const& ringe,
                    bool mehrere)
{
    bool const hoehen = Wktform::HatHoehen(flaeche);
    OGRMultiSurface mehrfach;
    OGRCurvePolygon einzeln;
    OGRCurvePolygon* aktuell = mehrere ? nullptr : &einzeln;
    for (auto const& [k, polygon] : ringe) {
        if (polygon) {
            aktuell = new OGRCurvePolygon();
            mehrfach.addGeometryDirectly(aktuell);
        }
        std::unique_ptr<OGRCurve> ring = Wktform::Ring(*k, hoehen);
        if (!ring || !aktuell)
            continue;
        if (aktuell->addRingDirectly(ring.get()) != OGRERR_NONE)
            throw FehlerLesen(Linienmeldung::kFlaecheStruktur, at_FehlerInhalt, mt_warnung,
                              const_cast<GeoFlaeche*>(&flaeche));
        ring.release();
    }
    // The polygons took their heights after they joined the multi-surface.
    if (hoehen)
        mehrfach.set3D(TRUE);
    return GeoHilfe::WKTVon(mehrere ? static_cast<OGRGeometry const*>(&mehrfach) : &einzeln);
}

} // namespace

// ------------------------------------------------------------------ construction

GeoFlaeche::GeoFlaeche() : Geometrie()
{
}

GeoFlaeche::GeoFlaeche(GeoFlaeche const& quelle) : Geometrie(quelle)
{
}

GeoFlaeche::GeoFlaeche(GeoFlaeche const& quelle, Kopiertabelle* tabelle) : Geometrie(quelle, tabelle)
{
}

GeoFlaeche& GeoFlaeche::operator=(GeoFlaeche const& quelle)
{
    Geometrie::operator=(quelle);
    return *this;
}

GeoFlaeche* GeoFlaeche::Erzeuge()
{
    return new GeoFlaeche();
}

GeoFlaeche* GeoFlaeche::Erzeuge(GeoPfad const& rand, bool binden)
{
    GeoHilfe::Halter<GeoFlaeche> flaeche(new GeoFlaeche());
    flaeche->HaengeAn(rand, binden, false);
    return flaeche.release();
}

void GeoFlaeche::FuegeHinzu(GeoPfad const& rand)
{
    HaengeAn(rand, false, false);
}

void GeoFlaeche::SetzeEin(GeoPfad const& rand)
{
    HaengeAn(rand, true, false);
}

// ------------------------------------------------------------------ appending

void GeoFlaeche::HaengeAn(Geometrie const& g, bool binden, bool /*neu*/)
{
    auto const* linie = dynamic_cast<GeoLinie const*>(&g);
    auto const* flaeche = dynamic_cast<GeoFlaeche const*>(&g);
    // Refused before anything changes.
    if (!linie && !flaeche)
        throw NichtImplementiert(Linienmeldung::kFlaecheHaengeAn, at_NichtImpl, mt_fehler, this);

    GeoHilfe::PasseSystemeAn(*this, g, GeoHilfe::Systemregel::Beide);

    if (binden)
        BindeEin(g);
    if (!m_pKomponenten)
        m_pKomponenten = new Liste<Geometrie*>();
    if (linie || binden) {
        m_pKomponenten->push_back(binden ? const_cast<Geometrie*>(&g) : g.Kopiere(nullptr));
        return;
    }

    // An area attached by copy becomes a run of lines carrying its flag: its rings
    // (exterior first) or copies of its line components; nested areas give none.
    bool const aussen = flaeche->m_bAussenrand;
    std::vector<Geometrie*> linien;
    try {
        if (auto const* polygon = dynamic_cast<OGRPolygon const*>(flaeche->m_pGeometrie)) {
            if (OGRLinearRing const* aussenring = polygon->getExteriorRing())
                linien.push_back(
                    LinieAusRing(*aussenring, flaeche->m_eKoordRefSys, flaeche->m_eHoehensystem));
            for (int i = 0; i < polygon->getNumInteriorRings(); ++i)
                linien.push_back(LinieAusRing(*polygon->getInteriorRing(i), flaeche->m_eKoordRefSys,
                                              flaeche->m_eHoehensystem));
        } else if (flaeche->m_pKomponenten) {
            for (Geometrie* k : *flaeche->m_pKomponenten)
                if (k && dynamic_cast<GeoLinie const*>(k))
                    linien.push_back(k->Kopiere(nullptr));
        }
    } catch (...) {
        for (Geometrie* l : linien)
            l->Vernichte();
        throw;
    }
    bool erste = true;
    for (Geometrie* l : linien) {
        l->m_bAussenrand = aussen;
        // The run opens a polygon of its own instead of continuing the last one.
        if (erste && aussen)
            l->m_bVerbunden = false;
        erste = false;
        m_pKomponenten->push_back(l);
    }
}

// ------------------------------------------------------------------ WKT

Text GeoFlaeche::GibWKT() const
{
    if (IstLeer())
        return Text();
    if (dynamic_cast<OGRPolygon const*>(m_pGeometrie))
        return WandleWKT();

    // Which line begins a polygon: an outer one that is first, follows an inner
    // line, or is not connected.
    auto beginnt = [](Geometrie const* linie, unsigned int index, bool offen) {
        return linie->m_bAussenrand && (index == 0 || offen || !linie->m_bVerbunden);
    };

    unsigned int aussenFlaechen = 0, innenFlaechen = 0, linien = 0, polygone = 0;
    int dimension = 2;
    bool offen = false;
    unsigned int index = 0;
    for (Geometrie* k : *m_pKomponenten) {
        if (k) {
            if (k->m_pGeometrie)
                dimension = std::max(dimension, static_cast<int>(k->m_pGeometrie->getCoordinateDimension()));
            if (dynamic_cast<GeoFlaeche const*>(k)) {
                if (k->m_bAussenrand)
                    ++aussenFlaechen;
                else
                    ++innenFlaechen;
            } else if (dynamic_cast<GeoLinie const*>(k)) {
                ++linien;
                if (beginnt(k, index, offen))
                    ++polygone;
                offen = !k->m_bAussenrand;
            }
        }
        ++index;
    }

    // A single outer area stands for itself.
    if (aussenFlaechen == 1 && linien == 0 && innenFlaechen == 0 && m_pKomponenten->size() == 1)
        return WandleWKT();
    if (aussenFlaechen >= 2 && linien >= 1)
        throw FehlerLesen(Linienmeldung::kFlaecheStruktur, at_FehlerInhalt, mt_warnung,
                          const_cast<GeoFlaeche*>(this));

    if (aussenFlaechen > 0 || linien == 0) {
        OGRMultiPolygon mehrfach;
        for (Geometrie* k : *m_pKomponenten)
            if (k && dynamic_cast<GeoFlaeche const*>(k))
                if (auto const* polygon = dynamic_cast<OGRPolygon const*>(k->m_pGeometrie))
                    mehrfach.addGeometry(polygon);
        return GeoHilfe::WKTVon(&mehrfach);
    }

    // The points of a line at its leaves (own line string, then its components).
    // An arc or spline gives its densified line, as in the WKT of lines: its own
    // line string holds only the points that define it.
    double const genauigkeit = Umgebung::GibKoordinatengenauigkeit(m_eKoordRefSys);
    auto sammlePunkte = [genauigkeit](auto& selbst, Geometrie const* g, OGRLinearRing& ring,
                                      bool mitHoehe) -> void {
        if (!g)
            return;
        auto haengeAn = [&](double x, double y, double z) {
            if (mitHoehe)
                ring.addPoint(x, y, static_cast<float>(z));
            else
                ring.addPoint(x, y);
        };
        GeoHilfe::Halter<> dicht;
        eLinientyp const typ = g->GibLinientyp();
        if (g->m_pGeometrie && (typ == lt_kreisbogen || typ == lt_spline)) {
            double const laenge = g->GibAnzahlPunkte() < 2 ? 0.0 : g->GibLaenge();
            if (laenge > genauigkeit)
                dicht.reset(g->Interpoliere(laenge / 10.0));
        }
        OGRGeometry const* eigen = dicht ? dicht->m_pGeometrie : g->m_pGeometrie;
        if (auto const* ls = dynamic_cast<OGRLineString const*>(eigen)) {
            for (int i = 0; i < ls->getNumPoints(); ++i)
                haengeAn(ls->getX(i), ls->getY(i), ls->getZ(i));
        } else if (auto const* p = dynamic_cast<OGRPoint const*>(eigen); p && !p->IsEmpty()) {
            haengeAn(p->getX(), p->getY(), p->getZ());
        }
        if (g->m_pKomponenten)
            for (Geometrie* k : *g->m_pKomponenten)
                selbst(selbst, k, ring, mitHoehe);
    };

    // Only lines: rings assembled by the flags, each line with whether it
    // begins a polygon.
    bool const mehrere = polygone >= 2;
    std::vector<std::pair<Geometrie const*, bool>> ringe;
    bool kurven = false;
    offen = false;
    index = 0;
    for (Geometrie* k : *m_pKomponenten) {
        unsigned int const i = index++;
        if (!k || !dynamic_cast<GeoLinie const*>(k))
            continue;
        bool polygon = false;
        if (mehrere) {
            if (!k->m_bAussenrand) {
                offen = true;
            } else if (beginnt(k, i, offen)) {
                offen = false;
                polygon = true;
            }
        }
        ringe.emplace_back(k, polygon);
        kurven = kurven || (!Wktform::IstLinear() && Wktform::HatKurve(*k));
    }
    if (kurven)
        return Kurvenflaechen(*this, ringe, mehrere);

    OGRMultiPolygon mehrfach;
    OGRPolygon einzeln;
    OGRPolygon* aktuell = mehrere ? nullptr : &einzeln;
    for (auto const& [k, polygon] : ringe) {
        if (polygon) {
            mehrfach.addGeometryDirectly(new OGRPolygon());
            aktuell = mehrfach.getGeometryRef(mehrfach.getNumGeometries() - 1);
        }
        auto ring = std::make_unique<OGRLinearRing>();
        sammlePunkte(sammlePunkte, k, *ring, dimension >= 3);
        if (ring->getNumPoints() == 0 || !aktuell)
            continue;
        ring->closeRings();
        aktuell->addRingDirectly(ring.release());
    }
    OGRGeometry* ergebnis = mehrere ? static_cast<OGRGeometry*>(&mehrfach) : &einzeln;
    if (dimension == 2)
        ergebnis->flattenTo2D();
    return GeoHilfe::WKTVon(ergebnis);
}

Text GeoFlaeche::GibGML(Text const& id) const
{
    return WandleGML(id);
}

void GeoFlaeche::SetzeWKT(Text const& wkt)
{
    Loesche();
    char const* keine = Linienmeldung::kKeineFlaechenWKT;
    try {
        if (GeoHilfe::IstKurvenform(wkt)) {
            LiesKurvenflaeche(*GeoHilfe::LiesKurvenform(wkt, keine), wkt);
            return;
        }
        OGRMultiPolygon mehrfach;
        auto teil = [this](OGRGeometry* g) { HaengeTeilAn(new GeoFlaeche(), g); };
        if (GeoHilfe::LiesMehrfach(wkt, mehrfach, Linienmeldung::kLeereFlaechenWKT, keine, m_pGeometrie, teil))
            return;
        auto* polygon = new OGRPolygon();
        m_pGeometrie = polygon;
        GeoHilfe::LiesWkt(*polygon, wkt, keine);
    } catch (...) {
        // A refused text leaves the area empty.
        Loesche();
        throw;
    }
}

void GeoFlaeche::LiesKurvenflaeche(OGRGeometry const& g, Text const& wkt)
{
    char const* keine = Linienmeldung::kKeineFlaechenWKT;
    if (auto const* mehrfach = dynamic_cast<OGRMultiSurface const*>(&g)) {
        if (mehrfach->IsEmpty())
            GeoHilfe::Melde(Linienmeldung::kLeereFlaechenWKT + Umgebung::GibZeilenumbruch() + wkt);
        // Each member an area of its own, which begins a polygon of its own.
        for (int i = 0; i < mehrfach->getNumGeometries(); ++i) {
            GeoHilfe::Halter<GeoFlaeche> teil(new GeoFlaeche());
            teil->m_eKoordRefSys = m_eKoordRefSys;
            teil->m_eHoehensystem = m_eHoehensystem;
            teil->LiesKurvenflaeche(*mehrfach->getGeometryRef(i), wkt);
            HaengeAn(*teil, false, false);
        }
        return;
    }
    auto const* polygon = dynamic_cast<OGRCurvePolygon const*>(&g);
    if (polygon == nullptr)
        GeoHilfe::WirfKeineGeometrie(keine, wkt, this);
    // The rings as boundary lines: the exterior one first, then the holes.
    for (int i = 0; i <= polygon->getNumInteriorRings(); ++i) {
        OGRCurve const* ring = i == 0 ? polygon->getExteriorRingCurve() : polygon->getInteriorRingCurve(i - 1);
        if (ring == nullptr || ring->IsEmpty())
            continue;
        GeoHilfe::Halter<GeoLinie> linie(GeoLinie::Erzeuge());
        linie->SetzeKoordRefSys(m_eKoordRefSys);
        linie->SetzeHoehensystem(m_eHoehensystem);
        GeoHilfe::HaengeKurveAn(*linie, *ring, false, wkt, keine);
        linie->IstAussenrand(i == 0);
        HaengeAn(*linie, false, false);
    }
}

Text GeoFlaeche::GibText() const
{
    return GeoHilfe::Textform(*this);
}

// ------------------------------------------------------------------ other operations

Text GeoFlaeche::GibKlassenname() const
{
    return Text("GeoFlaeche");
}

Geometrie* GeoFlaeche::Kopiere(Kopiertabelle* tabelle) const
{
    return TrageKopieEin(this, new GeoFlaeche(*this, tabelle), tabelle);
}

eGeoTyp GeoFlaeche::GibGeometrietyp() const
{
    return geo_flaeche;
}

unsigned int GeoFlaeche::GibAnzahlPunkte() const
{
    unsigned int anzahl = 0;
    if (auto const* polygon = dynamic_cast<OGRPolygon const*>(m_pGeometrie)) {
        if (OGRLinearRing const* aussen = polygon->getExteriorRing())
            anzahl += static_cast<unsigned int>(aussen->getNumPoints());
        for (int i = 0; i < polygon->getNumInteriorRings(); ++i)
            anzahl += static_cast<unsigned int>(polygon->getInteriorRing(i)->getNumPoints());
    }
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten)
            if (k)
                anzahl += k->GibAnzahlPunkte();
    return anzahl;
}

double GeoFlaeche::GibLaenge() const
{
    throw NichtImplementiert(Linienmeldung::kFlaecheGibLaenge, at_NichtImpl, mt_fehler,
                             const_cast<GeoFlaeche*>(this));
}

GeoPunkt GeoFlaeche::GibAnfangsPunkt() const
{
    throw NichtImplementiert(Linienmeldung::kFlaecheGibAnfangsPunkt, at_NichtImpl, mt_fehler,
                             const_cast<GeoFlaeche*>(this));
}

GeoPunkt GeoFlaeche::GibEndPunkt() const
{
    throw NichtImplementiert(Linienmeldung::kFlaecheGibEndPunkt, at_NichtImpl, mt_fehler,
                             const_cast<GeoFlaeche*>(this));
}

unsigned int GeoFlaeche::GibSpeicherplatz() const
{
    return static_cast<unsigned int>(sizeof(GeoFlaeche)) + GibSekundaerSpeicherplatz();
}

Geometrie* GeoFlaeche::Transformiere(eKoordRefSys ziel) const
{
    GeoHilfe::Halter<GeoFlaeche> ergebnis;
    auto neueFlaeche = [&]() {
        ergebnis.reset(new GeoFlaeche());
        ergebnis->m_eKoordRefSys = ziel;
        ergebnis->m_eHoehensystem = m_eHoehensystem;
        // The flags carry the structure when this area is a component.
        ergebnis->m_bAussenrand = m_bAussenrand;
        ergebnis->m_bVerbunden = m_bVerbunden;
    };
    if (auto const* polygon = dynamic_cast<OGRPolygon const*>(m_pGeometrie)) {
        neueFlaeche();
        OGRPolygon* kopie = polygon->clone();
        ergebnis->m_pGeometrie = kopie;
        auto transformiereRing = [&](OGRLinearRing* ring) {
            if (!ring)
                return;
            bool const mitHoehe = ring->getCoordinateDimension() >= 3;
            for (int i = 0; i < ring->getNumPoints(); ++i) {
                float const z = mitHoehe ? static_cast<float>(ring->getZ(i)) : GeoPunkt::kOhneHoehe;
                Koordinate k = GeoHilfe::TransformiereLage(ring->getX(i), ring->getY(i), z, m_eKoordRefSys,
                                                           m_eHoehensystem, ziel);
                ring->setPoint(i, k.X(), k.Y(), z);
            }
        };
        transformiereRing(kopie->getExteriorRing());
        for (int i = 0; i < kopie->getNumInteriorRings(); ++i)
            transformiereRing(kopie->getInteriorRing(i));
    }
    if (!m_pKomponenten)
        return ergebnis.release();
    if (!ergebnis)
        neueFlaeche();
    TransformiereKomponentenNach(*ergebnis, ziel);
    return ergebnis.release();
}

Geometrie* GeoFlaeche::Wandle2D() const
{
    GeoHilfe::Halter<GeoFlaeche> ergebnis;
    auto neueFlaeche = [&]() {
        ergebnis.reset(new GeoFlaeche());
        ergebnis->m_eKoordRefSys = m_eKoordRefSys;
        ergebnis->m_eHoehensystem = m_eHoehensystem;
        ergebnis->m_bAussenrand = m_bAussenrand;
        ergebnis->m_bVerbunden = m_bVerbunden;
    };
    if (dynamic_cast<OGRPolygon const*>(m_pGeometrie) || m_pKomponenten) {
        neueFlaeche();
        WandleFlachNach(*ergebnis);
    }
    return ergebnis.release();
}

void GeoFlaeche::Reduziere()
{
    if (!Umgebung::GibEinstellung<bool>(es_DoppelpunkteVermeiden))
        return;
    if (auto* polygon = dynamic_cast<OGRPolygon*>(m_pGeometrie)) {
        Geometrie::Reduziere(polygon->getExteriorRing());
        for (int i = 0; i < polygon->getNumInteriorRings(); ++i)
            Geometrie::Reduziere(polygon->getInteriorRing(i));
    }
    if (m_pKomponenten)
        for (Geometrie* k : *m_pKomponenten) {
            if (auto* flaeche = dynamic_cast<GeoFlaeche*>(k))
                flaeche->Reduziere();
            else if (auto* linie = dynamic_cast<GeoLinie*>(k))
                linie->Reduziere();
        }
}

} // namespace Verdil

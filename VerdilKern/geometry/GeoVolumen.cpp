/*
 * Describes a body by its surfaces, stored as components. Surfaces enter through HaengeAn in one
 * of two forms: bound ones stay GeoFlaeche objects, while copied ones are broken into their
 * boundary lines. GibWKT therefore has to accept both and turns them into the faces of a
 * polyhedral surface; SetzeWKT goes the other way and creates one area per face. Values holding
 * several surfaces are checked as a whole by GibFlaechen before the volume changes.
 */
#include "GeoVolumen.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "GeoFlaeche.h"
#include "GeoPfad.h"
#include "GeoPunkt.h"
#include "GeometrieEnumerator.h"
#include "Liste.h"
#include "Text.h"
#include "Umgebung.h"
#include "geometry/GeoLinieHilfen.h"
#include "geometry/GeometrieMeldungen.h"
#include "geometry/Wktform.h"

#include <ogr_geometry.h>

#include <memory>
#include <vector>

namespace Verdil {

namespace {

// The surfaces of a value: type 19 holding only areas, 27 or 31. Empty elements
// (null) are skipped. False for any other value.
bool GibFlaechen(AnyType const& wert, std::vector<GeoFlaeche const*>& flaechen)
{
    eTyp typ = wert.GibTyp();
    if (typ != typ_geometrie && typ != typ_flaeche && typ != typ_multiflaeche)
        return false;
    // Single values and lists are read directly: the value's enumerator, behind
    // GibAlle, knows only the code 19.
    std::vector<Geometrie*> elemente(wert.GibAnzahl());
    // An empty value is accepted: Setze then just clears the volume, and FuegeHinzu changes
    // nothing.
    if (elemente.empty())
        return true;
    // Each kind of value has its own access: a single one through Gib, an ordered list by index,
    // an unordered one in bulk. The vector already has its final size, which GibAlle needs because
    // it receives only a bare pointer.
    if (!wert.IstMehrwertig())
        elemente[0] = wert.Gib<Geometrie*>();
    else if (wert.IstGeordnet())
        for (unsigned int i = 0; i < elemente.size(); ++i)
            elemente[i] = wert.GibBei<Geometrie*>(i);
    else
        wert.GibAlle<Geometrie*>(elemente.data());
    for (Geometrie* g : elemente) {
        if (g == nullptr)
            continue;
        auto const* f = dynamic_cast<GeoFlaeche const*>(g);
        // flaechen may already hold some entries at this point, so a caller must not use it after
        // false.
        if (f == nullptr)
            return false;
        flaechen.push_back(f);
    }
    return true;
}

Text NurFlaechen(char const* operation)
{
    return Geometriemeldung::kMethode + Text(operation) + Geometriemeldung::kNurFlaechen;
}

} // namespace

GeoVolumen* GeoVolumen::Erzeuge()
{
    return new GeoVolumen();
}

GeoVolumen* GeoVolumen::Erzeuge(GeoFlaeche const& flaeche, bool binden)
{
    // The volume is destroyed through Vernichte if the surface is refused; otherwise it belongs to
    // the caller.
    GeoVolumen* v = new GeoVolumen();
    try {
        v->HaengeAn(flaeche, binden, false);
    } catch (...) {
        v->Vernichte();
        throw;
    }
    return v;
}

GeoVolumen* GeoVolumen::Erzeuge(AnyType const& flaechen)
{
    std::vector<GeoFlaeche const*> liste;
    // Checked before the volume is created, so there is nothing to destroy here and no object to
    // name in the error.
    if (!GibFlaechen(flaechen, liste))
        throw NichtImplementiert(NurFlaechen(Geometriemeldung::kOpErzeuge), at_NichtImpl, mt_fehler, nullptr);
    GeoVolumen* v = new GeoVolumen();
    try {
        for (GeoFlaeche const* f : liste)
            v->HaengeAn(*f, false, false);
    } catch (...) {
        v->Vernichte();
        throw;
    }
    return v;
}

GeoVolumen::GeoVolumen() = default;

GeoVolumen::GeoVolumen(GeoVolumen const& quelle) : Geometrie(quelle)
{
}

GeoVolumen::GeoVolumen(GeoVolumen const& quelle, Kopiertabelle* tabelle) : Geometrie(quelle, tabelle)
{
}

GeoVolumen& GeoVolumen::operator=(GeoVolumen const& quelle)
{
    Geometrie::operator=(quelle);
    return *this;
}

void GeoVolumen::Setze(GeoFlaeche const& flaeche)
{
    Loesche();
    HaengeAn(flaeche, false, false);
}

void GeoVolumen::Setze(AnyType const& flaechen)
{
    HaengeAn(flaechen, Geometriemeldung::kOpVolumenSetze, true);
}

void GeoVolumen::FuegeHinzu(GeoFlaeche const& flaeche)
{
    HaengeAn(flaeche, false, false);
}

void GeoVolumen::FuegeHinzu(AnyType const& flaechen)
{
    HaengeAn(flaechen, Geometriemeldung::kOpVolumenFuegeHinzu, false);
}

void GeoVolumen::SetzeEin(GeoFlaeche const& flaeche)
{
    HaengeAn(flaeche, true, false);
}

// The whole value is checked before Loesche, so a single wrong element leaves the old surfaces in
// place even when replacing. The surfaces are then copied in one by one, never bound, and so end
// up as boundary lines.
void GeoVolumen::HaengeAn(AnyType const& flaechen, Text const& operation, bool leeren)
{
    std::vector<GeoFlaeche const*> liste;
    if (!GibFlaechen(flaechen, liste))
        throw NichtImplementiert(Geometriemeldung::kMethode + operation + Geometriemeldung::kNurFlaechen,
                                 at_NichtImpl, mt_fehler, nullptr);
    if (leeren)
        Loesche();
    for (GeoFlaeche const* f : liste)
        HaengeAn(*f, false, false);
}

void GeoVolumen::HaengeAn(Geometrie const& g, bool binden, bool)
{
    // Checked before anything changes: a refused surface leaves the volume as it was.
    auto const* flaeche = dynamic_cast<GeoFlaeche const*>(&g);
    if (flaeche == nullptr)
        throw NichtImplementiert(Geometriemeldung::kVolumenHaengeAn, at_NichtImpl, mt_fehler, this);

    // The first surface of an empty volume without systems brings them; a later
    // surface of another system makes them mixed (0), and they stay so.
    bool leer = m_pKomponenten == nullptr || m_pKomponenten->empty();
    // leer is read before the append below changes it. With systems A, B, A the first surface sets
    // A, the second resets to undefined, and the third leaves it undefined because the volume is
    // no longer empty. The height system follows the same steps separately.
    if (m_eKoordRefSys == krs_undefiniert && leer)
        SetzeKoordRefSys(g.GibKoordRefSys(false));
    else if (m_eKoordRefSys != g.GibKoordRefSys(false))
        SetzeKoordRefSys(krs_undefiniert);
    if (m_eHoehensystem == krs_undefiniert && leer)
        SetzeHoehensystem(g.GibHoehensystem(false));
    else if (m_eHoehensystem != g.GibHoehensystem(false))
        SetzeHoehensystem(krs_undefiniert);

    if (binden) {
        // The surface itself becomes a component, with its const cast away, so later changes to it
        // show in the volume. BindeEin comes before the list is touched, so a throw there adds no
        // component.
        BindeEin(g);
        if (m_pKomponenten == nullptr)
            m_pKomponenten = new Liste<Geometrie*>();
        m_pKomponenten->push_back(const_cast<Geometrie*>(&g));
        return;
    }
    // By copy the surface arrives as its boundary lines.
    GeometrieEnumerator e(*flaeche);
    if (m_pKomponenten == nullptr)
        m_pKomponenten = new Liste<Geometrie*>();
    // One surface can add several components. The objects go into the list as they come from the
    // enumerator, without another copy, and null parts are skipped.
    for (; !e.IstBeendet(); e.Weiter()) {
        Geometrie* teil = e.GibObjekt<Geometrie*>();
        if (teil != nullptr)
            m_pKomponenten->push_back(teil);
    }
}

Text GeoVolumen::GibKlassenname() const
{
    return "GeoVolumen";
}

Geometrie* GeoVolumen::Kopiere(Kopiertabelle* tabelle) const
{
    return TrageKopieEin(this, new GeoVolumen(*this, tabelle), tabelle);
}

Geometrie* GeoVolumen::Wandle2D() const
{
    throw NichtImplementiert(Geometriemeldung::kVolumenWandle2D, at_NichtImpl, mt_fehler,
                             const_cast<GeoVolumen*>(this));
}

eGeoTyp GeoVolumen::GibGeometrietyp() const
{
    return geo_volumen;
}

Text GeoVolumen::GibWKT() const
{
    // The stores keep a volume as they always did.
    if (Wktform::IstLinear())
        return WandleWKT();
    // Has to come before the loop, which reads m_pKomponenten without a null check.
    if (IstLeer())
        return Text();
    // Each face as the area it stands for, its polygons faces of the surface.
    std::vector<std::unique_ptr<OGRPolygon>> seiten;
    // Becomes true with the first face that has heights. It can be used only after all faces are
    // gathered, since a later face may still change it.
    bool hoehen = false;
    auto nimm = [&](OGRGeometry const* g) {
        // Cloned because the geometry read from the text is destroyed at the end of each round.
        seiten.emplace_back(static_cast<OGRPolygon*>(g->clone()));
        hoehen = hoehen || g->Is3D();
    };
    for (Geometrie const* k : *m_pKomponenten) {
        // Owns the area built from a boundary line in this round. flaeche may point to it, so it
        // must live until flaeche has been used for the last time.
        GeoHilfe::Halter<GeoFlaeche> eigene;
        auto const* flaeche = dynamic_cast<GeoFlaeche const*>(k);
        // Bound surfaces and faces read from WKT are areas already. Copied surfaces left boundary
        // lines, and each of these becomes an area of its own here. Null and other components are
        // passed over.
        if (flaeche == nullptr) {
            auto const* rand = dynamic_cast<GeoPfad const*>(k);
            if (rand == nullptr)
                continue;
            eigene.reset(GeoFlaeche::Erzeuge(*rand, false));
            flaeche = eigene.get();
        }
        Text const wkt = flaeche->GibWKT();
        if (wkt.size() == 0)
            continue;
        std::unique_ptr<OGRGeometry> seite;
        {
            OGRGeometry* gelesen = nullptr;
            // createFromWkt moves this pointer forward while reading, so it gets a variable of its
            // own. If reading fails, gelesen is null and the face is skipped below.
            char const* text = wkt.c_str();
            OGRGeometryFactory::createFromWkt(&text, nullptr, &gelesen);
            seite.reset(gelesen);
        }
        if (seite == nullptr || seite->IsEmpty())
            continue;
        // Flattening removes the height and measure marks from the type, so a polygon with heights
        // matches wkbPolygon too.
        OGRwkbGeometryType const art = wkbFlatten(seite->getGeometryType());
        if (art == wkbPolygon) {
            nimm(seite.get());
        } else if (art == wkbMultiPolygon) {
            auto const* polygone = seite->toMultiPolygon();
            for (int i = 0; i < polygone->getNumGeometries(); ++i)
                nimm(polygone->getGeometryRef(i));
        } else {
            // A face with arcs, which a polyhedral surface cannot hold.
            throw NichtImplementiert(Geometriemeldung::kVolumenKurveOhneWKT, at_NichtImpl, mt_fehler,
                                     const_cast<GeoVolumen*>(this));
        }
    }
    // The faces share their dimension: a face without heights among faces
    // with them has "no height", not the height 0.
    OGRPolyhedralSurface flaechen;
    for (auto& seite : seiten) {
        // If one face has heights and another is flat, the flat one is first made 3D, which fills
        // in 0, and then the points of its outer ring and holes get kOhneHoehe in place of that 0.
        if (hoehen && !seite->Is3D()) {
            seite->set3D(TRUE);
            for (OGRLinearRing* ring : *seite)
                for (int i = 0; i < ring->getNumPoints(); ++i)
                    ring->setZ(i, GeoPunkt::kOhneHoehe);
        }
        // The surface takes ownership of the face, hence the release.
        flaechen.addGeometryDirectly(seite.release());
    }
    // If no component yielded a face, the result is an empty text.
    return flaechen.IsEmpty() ? Text() : GeoHilfe::WKTVon(&flaechen);
}

Text GeoVolumen::GibGML(Text const& id) const
{
    return WandleGML(id);
}

void GeoVolumen::SetzeWKT(Text const& wkt)
{
    Loesche();
    try {
        OGRPolyhedralSurface flaechen;
        // The faces read belong to flaechen, which is gone after the try block, so each one is
        // cloned before HaengeTeilAn receives it together with a new area. Empty faces are left
        // out. The components are then areas, as after binding, and not boundary lines.
        GeoHilfe::LiesWkt(flaechen, wkt, Geometriemeldung::kKeineVolumenWKT);
        if (flaechen.IsEmpty())
            GeoHilfe::Melde(Geometriemeldung::kLeereVolumenWKT + Umgebung::GibZeilenumbruch() + wkt);
        // Each face an area of its own, holes and all.
        for (int i = 0; i < flaechen.getNumGeometries(); ++i)
            if (!flaechen.getGeometryRef(i)->IsEmpty())
                HaengeTeilAn(GeoFlaeche::Erzeuge(), flaechen.getGeometryRef(i)->clone());
    } catch (...) {
        // A refused text leaves the volume empty.
        Loesche();
        throw;
    }
}

Text GeoVolumen::GibText() const
{
    return "GeoVolumen";
}

// Sums over the components, so a corner shared by two faces counts once for each of them.
unsigned int GeoVolumen::GibAnzahlPunkte() const
{
    unsigned int anzahl = 0;
    if (m_pKomponenten != nullptr)
        for (auto it = m_pKomponenten->begin(); it != m_pKomponenten->end(); ++it)
            if (*it != nullptr)
                anzahl += (*it)->GibAnzahlPunkte();
    return anzahl;
}

double GeoVolumen::GibLaenge() const
{
    // Length, start point and end point are not offered for a volume and throw, so code that walks
    // over mixed geometries must check the type first.
    throw NichtImplementiert(Geometriemeldung::kGibLaenge, at_NichtImpl, mt_fehler,
                             const_cast<GeoVolumen*>(this));
}

GeoPunkt GeoVolumen::GibAnfangsPunkt() const
{
    throw NichtImplementiert(Geometriemeldung::kGibAnfangsPunkt, at_NichtImpl, mt_fehler,
                             const_cast<GeoVolumen*>(this));
}

GeoPunkt GeoVolumen::GibEndPunkt() const
{
    throw NichtImplementiert(Geometriemeldung::kGibEndPunkt, at_NichtImpl, mt_fehler,
                             const_cast<GeoVolumen*>(this));
}

unsigned int GeoVolumen::GibSpeicherplatz() const
{
    return static_cast<unsigned int>(sizeof(GeoVolumen)) + GibSekundaerSpeicherplatz();
}

} // namespace Verdil

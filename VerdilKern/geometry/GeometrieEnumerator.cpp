/*
 * Walks a private copy of a geometry: points and lines are walked point by point, areas ring by
 * ring as lines, volumes face by face as areas. Point walks keep their place as a source and a
 * point inside it, the other walks as a part number, and both also count the points passed. A new
 * enumerator stands before its first member, so the first Weiter only arrives there. GibMitglied
 * builds a new object the caller must destroy, while LeiheObjekt keeps one object that stays valid
 * until the cursor moves. The typed accessors pass through GibMitglied and refuse a member of
 * another class.
 */
#include "GeometrieEnumerator.h"

#include "AlsText.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenWerte.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Text.h"
#include "geometry/GeometrieMeldungen.h"

#include <ogr_geometry.h>

namespace Verdil {

// Only pointers to these types are instantiated at the end of the file, so declarations are
// enough.
class Binaerdaten;
class Fachobjekt;
class Profil;
class Version;
class Objektart;
class Eigenschaft;

namespace {

// The i-th component of a geometry (null past the end).
Geometrie* Komponente(Liste<Geometrie*> const* liste, unsigned int index)
{
    if (liste == nullptr)
        return nullptr;
    // The list is counted through from its front, so the cost of a lookup grows with the index.
    unsigned int i = 0;
    for (auto it = liste->begin(); it != liste->end(); ++it, ++i)
        if (i == index)
            return *it;
    return nullptr;
}

// Counts the positions of a single point or line string. Polygons and collections count 0 here;
// the points of a polygon are reached through its rings.
unsigned int OgrPunkte(OGRGeometry const* g)
{
    if (g == nullptr || g->IsEmpty())
        return 0;
    // wkbFlatten strips the height and measure flags from the type, so a line string with heights
    // takes the same case as a plane one.
    switch (wkbFlatten(g->getGeometryType())) {
    case wkbPoint:
        return 1;
    case wkbLineString:
    case wkbLinearRing:
        return static_cast<unsigned int>(static_cast<OGRSimpleCurve const*>(g)->getNumPoints());
    default:
        return 0;
    }
}

// Starts without a height, not at height 0, until a position with a height is read.
struct Lage {
    double x = 0;
    double y = 0;
    double z = GeoPunkt::kOhneHoehe;
};

// Point j of a point or line string; z is the no-height marker where OGR holds
// no heights, so a 2D position does not become one at height 0.
Lage OgrPunkt(OGRGeometry const* g, unsigned int j)
{
    Lage lage;
    // A point has a single position, so j is not looked at. For a line string j must be below
    // OgrPunkte(g), which the callers have settled before.
    if (wkbFlatten(g->getGeometryType()) == wkbPoint) {
        auto const* p = static_cast<OGRPoint const*>(g);
        lage.x = p->getX();
        lage.y = p->getY();
        lage.z = p->getCoordinateDimension() == 3 ? p->getZ() : GeoPunkt::kOhneHoehe;
    } else {
        auto const* l = static_cast<OGRSimpleCurve const*>(g);
        int i = static_cast<int>(j);
        lage.x = l->getX(i);
        lage.y = l->getY(i);
        lage.z = l->getCoordinateDimension() == 3 ? l->getZ(i) : GeoPunkt::kOhneHoehe;
    }
    return lage;
}

} // namespace

// Counts the own points first and then those of the components, recursively: an own line string of
// 3 points with components of 2 and 4 points gives 9. GibPunkt must number the points in this same
// order.
unsigned int GeometrieEnumerator::ZaehlePunkte(Geometrie const* g)
{
    if (g == nullptr)
        return 0;
    unsigned int anzahl = OgrPunkte(g->m_pGeometrie);
    if (g->m_pKomponenten != nullptr)
        for (auto it = g->m_pKomponenten->begin(); it != g->m_pKomponenten->end(); ++it)
            anzahl += ZaehlePunkte(*it);
    return anzahl;
}

// Finds point j in the order of ZaehlePunkte. j must be below ZaehlePunkte(g), which also
// guarantees that there is a component list once the own points are used up.
void GeometrieEnumerator::GibPunkt(Geometrie const* g, unsigned int j, double& x, double& y, double& z)
{
    unsigned int eigene = OgrPunkte(g->m_pGeometrie);
    if (j < eigene) {
        Lage lage = OgrPunkt(g->m_pGeometrie, j);
        x = lage.x;
        y = lage.y;
        z = lage.z;
        return;
    }
    // From here j is relative to the components. With no own points, components of 2 and 4 points
    // and j = 3, the first component is passed, j becomes 1, and the second component gives its
    // point 1.
    j -= eigene;
    for (auto it = g->m_pKomponenten->begin(); it != g->m_pKomponenten->end(); ++it) {
        unsigned int n = ZaehlePunkte(*it);
        if (j < n) {
            GibPunkt(*it, j, x, y, z);
            return;
        }
        j -= n;
    }
}

// ------------------------------------------------------------ life cycle

GeometrieEnumerator::GeometrieEnumerator()
    : m_pGeometrie(nullptr),
      m_nTeil(0),
      m_nKomponente(0),
      m_nPosition(0),
      m_nPunkt(0),
      m_nAnzahl(0),
      m_bVorAnfang(true)
{
}

GeometrieEnumerator::GeometrieEnumerator(Geometrie const& g)
    : m_pGeometrie(nullptr),
      m_nTeil(0),
      m_nKomponente(0),
      m_nPosition(0),
      m_nPunkt(0),
      m_nAnzahl(0),
      m_bVorAnfang(true)
{
    // The kind is tested before the copy is made, so a refusal has nothing to release. The casts
    // also accept classes derived from these four.
    if (dynamic_cast<GeoPunkt const*>(&g) == nullptr && dynamic_cast<GeoLinie const*>(&g) == nullptr &&
        dynamic_cast<GeoFlaeche const*>(&g) == nullptr && dynamic_cast<GeoVolumen const*>(&g) == nullptr)
        throw NichtImplementiert(Geometriemeldung::kEnumGeometrie1 + g.GibKlassenname() +
                                     Geometriemeldung::kEnumGeometrie2,
                                 at_NichtImpl, mt_fehler, nullptr);
    // The walk runs on an own copy, so it does not depend on how long g lives, and the destructor
    // has to destroy that copy.
    m_pGeometrie = g.Kopiere(nullptr);
    m_nAnzahl = m_pGeometrie->GibAnzahlPunkte();
    // The first source may have no points. Without this step the cursor would stand on a point
    // that does not exist, and IstBeendet would report false for a line whose sources are all
    // empty.
    UeberspringeLeere();
}

// The copy gets its own geometry and the same cursor, so both enumerators continue from the same
// member independently.
GeometrieEnumerator::GeometrieEnumerator(GeometrieEnumerator const& andere)
    : Enumerator(andere),
      m_pGeometrie(andere.m_pGeometrie ? andere.m_pGeometrie->Kopiere(nullptr) : nullptr),
      m_nTeil(andere.m_nTeil),
      m_nKomponente(andere.m_nKomponente),
      m_nPosition(andere.m_nPosition),
      m_nPunkt(andere.m_nPunkt),
      m_nAnzahl(andere.m_nAnzahl),
      m_bVorAnfang(andere.m_bVorAnfang)
{
}

GeometrieEnumerator& GeometrieEnumerator::operator=(GeometrieEnumerator const& andere)
{
    // Assigning an enumerator to itself leaves its lent member valid, which the steps below would
    // release.
    if (&andere == this)
        return *this;
    // The new copy is made before the old geometry is released, so an exception from copying
    // leaves this enumerator as it was.
    Geometrie* kopie = andere.m_pGeometrie ? andere.m_pGeometrie->Kopiere(nullptr) : nullptr;
    // A member lent by this enumerator ends here, and the one lent by the other is not taken over:
    // LeiheObjekt makes a new one when asked.
    GibGeliehenesFrei();
    if (m_pGeometrie != nullptr)
        m_pGeometrie->Vernichte();
    m_pGeometrie = kopie;
    m_nTeil = andere.m_nTeil;
    m_nKomponente = andere.m_nKomponente;
    m_nPosition = andere.m_nPosition;
    m_nPunkt = andere.m_nPunkt;
    m_nAnzahl = andere.m_nAnzahl;
    m_bVorAnfang = andere.m_bVorAnfang;
    return *this;
}

GeometrieEnumerator::~GeometrieEnumerator()
{
    GibGeliehenesFrei();
    if (m_pGeometrie != nullptr)
        m_pGeometrie->Vernichte();
}

Text GeometrieEnumerator::GibKlassenname() const
{
    Text name("GeometrieEnumerator [");
    if (m_pGeometrie != nullptr)
        name += m_pGeometrie->GibKlassenname();
    return name + "]";
}

bool GeometrieEnumerator::KannVernichten() const
{
    return true;
}

eEnumeratorTyp GeometrieEnumerator::GibEnumeratorTyp() const
{
    return et_geometrie;
}

// ------------------------------------------------------------ cursor

// Point walks (points and lines) go over sources: the own geometry, then each
// component. Member walks (areas and volumes) go over rings or components.
unsigned int GeometrieEnumerator::GibAnzahlQuellen() const
{
    // An own geometry counts as a source even when it is empty; UeberspringeLeere passes over it
    // later. An own line string with two components gives 3 sources.
    unsigned int anzahl = m_pGeometrie->m_pGeometrie != nullptr ? 1 : 0;
    if (m_pGeometrie->m_pKomponenten != nullptr)
        anzahl += m_pGeometrie->m_pKomponenten->size();
    return anzahl;
}

// Source 0 is the own geometry only where there is one; otherwise the components start at 0.
// Source 2 is therefore component 1 with an own geometry and component 2 without.
unsigned int GeometrieEnumerator::GibPunkteDerQuelle(unsigned int quelle) const
{
    if (m_pGeometrie->m_pGeometrie != nullptr) {
        if (quelle == 0)
            return OgrPunkte(m_pGeometrie->m_pGeometrie);
        --quelle;
    }
    return ZaehlePunkte(Komponente(m_pGeometrie->m_pKomponenten, quelle));
}

unsigned int GeometrieEnumerator::GibAnzahlTeile() const
{
    // An area with an own polygon is walked by its rings, and its components are not looked at: an
    // outer ring with two holes gives 3 parts. An area without one is walked by its components, as
    // a volume is.
    if (m_pGeometrie->GibGeometrietyp() == geo_flaeche && m_pGeometrie->m_pGeometrie != nullptr) {
        auto const* polygon = dynamic_cast<OGRPolygon const*>(m_pGeometrie->m_pGeometrie);
        if (polygon == nullptr || polygon->getExteriorRing() == nullptr)
            return 0;
        return 1 + static_cast<unsigned int>(polygon->getNumInteriorRings());
    }
    return m_pGeometrie->m_pKomponenten != nullptr ? m_pGeometrie->m_pKomponenten->size() : 0;
}

unsigned int GeometrieEnumerator::GibPunkteDesTeils(unsigned int teil) const
{
    if (m_pGeometrie->GibGeometrietyp() == geo_flaeche && m_pGeometrie->m_pGeometrie != nullptr) {
        // The unchecked cast relies on teil being below GibAnzahlTeile, which is 0 for anything
        // but a polygon with an outer ring.
        auto const* polygon = static_cast<OGRPolygon const*>(m_pGeometrie->m_pGeometrie);
        // Part 0 is the outer ring and part n the hole n - 1, the numbering that Linie uses as
        // well.
        OGRLinearRing const* ring =
            teil == 0 ? polygon->getExteriorRing() : polygon->getInteriorRing(static_cast<int>(teil) - 1);
        return OgrPunkte(ring);
    }
    return ZaehlePunkte(Komponente(m_pGeometrie->m_pKomponenten, teil));
}

// Keeps the rule of the point walks: afterwards the cursor is either on an existing point or past
// the last source. It has to run after each change of m_nPunkt or m_nKomponente.
void GeometrieEnumerator::UeberspringeLeere() const
{
    if (m_pGeometrie == nullptr)
        return;
    eGeoTyp typ = m_pGeometrie->GibGeometrietyp();
    // Areas and volumes keep their empty parts, which are visited like the others.
    if (typ != geo_punkt && typ != geo_linie)
        return;
    unsigned int quellen = GibAnzahlQuellen();
    // With sources of 3, 0 and 2 points, a cursor at source 0 and point 3 moves to source 1, which
    // has nothing, and stops at source 2, point 0.
    while (m_nKomponente < quellen && m_nPunkt >= GibPunkteDerQuelle(m_nKomponente)) {
        ++m_nKomponente;
        m_nPunkt = 0;
    }
}

bool GeometrieEnumerator::IstBeendet() const
{
    if (m_pGeometrie == nullptr)
        return true;
    switch (m_pGeometrie->GibGeometrietyp()) {
    case geo_punkt:
    case geo_linie:
        // Comparing the source alone is enough because UeberspringeLeere has already moved on from
        // a source whose points are used up.
        return m_nKomponente >= GibAnzahlQuellen();
    case geo_flaeche:
    case geo_volumen:
        return m_nTeil >= GibAnzahlTeile();
    default:
        // Nothing to walk: only the refusal of GibObjekt remains.
        return m_pGeometrie->m_pGeometrie == nullptr &&
            (m_pGeometrie->m_pKomponenten == nullptr || m_pGeometrie->m_pKomponenten->empty());
    }
}

void GeometrieEnumerator::Weiter()
{
    // The lent member belongs to the old position, so it is released even when the walk is already
    // at its end.
    GibGeliehenesFrei();
    if (IstBeendet())
        return;
    // The cursor already stands on the first member, so the first step only leaves the state
    // before the start. Advancing here as well would skip that member.
    if (m_bVorAnfang) {
        m_bVorAnfang = false;
        m_nPosition = 0;
        return;
    }
    switch (m_pGeometrie->GibGeometrietyp()) {
    case geo_punkt:
    case geo_linie:
        ++m_nPunkt;
        ++m_nPosition;
        UeberspringeLeere();
        break;
    case geo_flaeche:
    case geo_volumen:
        // The position grows by the size of the part being left, so this must come before m_nTeil
        // is raised. After an outer ring of 5 stored points the first hole starts at position 5.
        m_nPosition += GibPunkteDesTeils(m_nTeil);
        ++m_nTeil;
        break;
    default:
        break;
    }
}

void GeometrieEnumerator::ZumAnfang()
{
    GibGeliehenesFrei();
    m_bVorAnfang = true;
    m_nTeil = 0;
    m_nKomponente = 0;
    m_nPosition = 0;
    m_nPunkt = 0;
    // Source 0 may be empty, so the cursor has to be moved to the first existing point again, as
    // in the constructor.
    UeberspringeLeere();
}

// ------------------------------------------------------------ members

Geometrie* GeometrieEnumerator::GibMitglied() const
{
    // Reading a member also leaves the state before the start. GibMitglied followed by Weiter and
    // GibMitglied thus gives the first and the second member, while Weiter followed by GibMitglied
    // gives the first.
    m_bVorAnfang = false;
    // An enumerator without a geometry counts as geo_ohne and ends in the exception below,
    // although IstBeendet is true for it.
    eGeoTyp typ = m_pGeometrie != nullptr ? m_pGeometrie->GibGeometrietyp() : geo_ohne;
    switch (typ) {
    case geo_punkt:
    case geo_linie:
        return Punkt();
    case geo_flaeche:
        return Linie();
    case geo_volumen:
        return Flaeche();
    default:
        throw NichtImplementiert(Geometriemeldung::kEnumGibObjekt1 + AlsText(typ) +
                                     Geometriemeldung::kEnumGibObjekt2,
                                 at_NichtImpl, mt_fehler, const_cast<GeometrieEnumerator*>(this));
    }
}

GeoPunkt* GeometrieEnumerator::Punkt() const
{
    auto* selbst = const_cast<GeometrieEnumerator*>(this);
    eGeoTyp typ = m_pGeometrie != nullptr ? m_pGeometrie->GibGeometrietyp() : geo_ohne;
    if (typ == geo_flaeche)
        throw NichtImplementiert(Geometriemeldung::kEnumPunktFlaeche, at_NichtImpl, mt_fehler, selbst);
    if (typ == geo_volumen)
        throw NichtImplementiert(Geometriemeldung::kEnumPunktVolumen, at_NichtImpl, mt_fehler, selbst);
    if (typ != geo_punkt && typ != geo_linie)
        throw NichtImplementiert(Geometriemeldung::kEnumGibObjekt1 + AlsText(typ) +
                                     Geometriemeldung::kEnumGibObjekt2,
                                 at_NichtImpl, mt_fehler, selbst);
    // The kind is checked before the end, so asking an area for a point throws even when the walk
    // is over. Null means only that no point is left.
    if (IstBeendet())
        return nullptr;

    Lage lage;
    unsigned int quelle = m_nKomponente;
    if (m_pGeometrie->m_pGeometrie != nullptr && quelle == 0) {
        lage = OgrPunkt(m_pGeometrie->m_pGeometrie, m_nPunkt);
    } else {
        // With an own geometry the components start at source 1, so the source number is lowered
        // by one to get the component index.
        if (m_pGeometrie->m_pGeometrie != nullptr)
            --quelle;
        // m_nPunkt counts through the component and its own components, in the order of
        // ZaehlePunkte.
        GibPunkt(Komponente(m_pGeometrie->m_pKomponenten, quelle), m_nPunkt, lage.x, lage.y, lage.z);
    }
    // The coordinates stay in double precision, while the height is narrowed to float. The point
    // carries both reference systems of the walked geometry.
    return GeoPunkt::Erzeuge(lage.x, lage.y, static_cast<float>(lage.z), m_pGeometrie->m_eKoordRefSys,
                             m_pGeometrie->m_eHoehensystem);
}

GeoLinie* GeometrieEnumerator::Linie() const
{
    auto* selbst = const_cast<GeometrieEnumerator*>(this);
    eGeoTyp typ = m_pGeometrie != nullptr ? m_pGeometrie->GibGeometrietyp() : geo_ohne;
    switch (typ) {
    case geo_punkt:
        throw NichtImplementiert(Geometriemeldung::kEnumLiniePunkt, at_NichtImpl, mt_fehler, selbst);
    case geo_volumen:
        throw NichtImplementiert(Geometriemeldung::kEnumLinieVolumen, at_NichtImpl, mt_fehler, selbst);
    case geo_linie:
        // A line made of components has no single line to return and is refused. A simple one is
        // returned whole, whatever the cursor says, so this case does not give null at the end of
        // the walk.
        if (m_pGeometrie->m_pKomponenten != nullptr && !m_pGeometrie->m_pKomponenten->empty())
            throw NichtImplementiert(Geometriemeldung::kEnumLinieLinie, at_NichtImpl, mt_fehler, selbst);
        return static_cast<GeoLinie*>(m_pGeometrie->Kopiere(nullptr));
    case geo_flaeche:
        break;
    default:
        throw NichtImplementiert(Geometriemeldung::kEnumGibObjekt1 + AlsText(typ) +
                                     Geometriemeldung::kEnumGibObjekt2,
                                 at_NichtImpl, mt_fehler, selbst);
    }
    if (IstBeendet())
        return nullptr;

    if (m_pGeometrie->m_pGeometrie != nullptr) {
        auto const* polygon = static_cast<OGRPolygon const*>(m_pGeometrie->m_pGeometrie);
        // The ring exists because IstBeendet has compared m_nTeil with GibAnzahlTeile.
        OGRLinearRing const* ring = m_nTeil == 0 ? polygon->getExteriorRing()
                                                 : polygon->getInteriorRing(static_cast<int>(m_nTeil) - 1);
        GeoLinie* linie = GeoLinie::Erzeuge();
        linie->m_eKoordRefSys = m_pGeometrie->m_eKoordRefSys;
        linie->m_eHoehensystem = m_pGeometrie->m_eHoehensystem;
        // The ring stays with its polygon; its points are copied into a line string that the new
        // line will own.
        auto* punkte = new OGRLineString();
        int anzahl = ring->getNumPoints();
        // Decides which addPoint is used: the form without z keeps a plane ring plane instead of
        // putting it at height 0.
        bool dreiD = ring->getCoordinateDimension() == 3;
        for (int i = 0; i < anzahl; ++i) {
            if (dreiD)
                punkte->addPoint(ring->getX(i), ring->getY(i), ring->getZ(i));
            else
                punkte->addPoint(ring->getX(i), ring->getY(i));
        }
        // The line ends where it began; a ring stored closed is not closed twice.
        if (anzahl > 0 &&
            (ring->getX(0) != ring->getX(anzahl - 1) || ring->getY(0) != ring->getY(anzahl - 1) ||
             (dreiD && ring->getZ(0) != ring->getZ(anzahl - 1)))) {
            // The comparison is exact. A ring of (0,0), (1,0), (1,1) gets a fourth point (0,0),
            // and a ring with heights that meets itself only in x and y gets its start point once
            // more.
            if (dreiD)
                punkte->addPoint(ring->getX(0), ring->getY(0), ring->getZ(0));
            else
                punkte->addPoint(ring->getX(0), ring->getY(0));
        }
        // An OGR object the line may already hold has to be deleted before the pointer is
        // replaced, or it would leak.
        delete linie->m_pGeometrie;
        linie->m_pGeometrie = punkte;
        return linie;
    }
    Geometrie* k = Komponente(m_pGeometrie->m_pKomponenten, m_nTeil);
    if (auto const* linie = dynamic_cast<GeoLinie const*>(k))
        return static_cast<GeoLinie*>(linie->Kopiere(nullptr));
    // A component that is no GeoLinie gives null although the walk is not over, so only IstBeendet
    // tells the end.
    return nullptr;
}

GeoFlaeche* GeometrieEnumerator::Flaeche() const
{
    auto* selbst = const_cast<GeometrieEnumerator*>(this);
    eGeoTyp typ = m_pGeometrie != nullptr ? m_pGeometrie->GibGeometrietyp() : geo_ohne;
    switch (typ) {
    case geo_punkt:
        throw NichtImplementiert(Geometriemeldung::kEnumFlaechePunkt, at_NichtImpl, mt_fehler, selbst);
    case geo_linie:
        throw NichtImplementiert(Geometriemeldung::kEnumFlaecheLinie, at_NichtImpl, mt_fehler, selbst);
    case geo_flaeche:
        throw NichtImplementiert(Geometriemeldung::kEnumFlaecheFlaeche, at_NichtImpl, mt_fehler, selbst);
    case geo_volumen:
        break;
    default:
        throw NichtImplementiert(Geometriemeldung::kEnumGibObjekt1 + AlsText(typ) +
                                     Geometriemeldung::kEnumGibObjekt2,
                                 at_NichtImpl, mt_fehler, selbst);
    }
    if (IstBeendet())
        return nullptr;
    Geometrie* k = Komponente(m_pGeometrie->m_pKomponenten, m_nTeil);
    if (auto const* flaeche = dynamic_cast<GeoFlaeche const*>(k))
        return static_cast<GeoFlaeche*>(flaeche->Kopiere(nullptr));
    // A face may be held as a path instead of an area; then an area is made from it, and the
    // caller owns it like a copy. A component of neither class gives null.
    if (auto const* pfad = dynamic_cast<GeoPfad const*>(k))
        return GeoFlaeche::Erzeuge(*pfad, false);
    return nullptr;
}

// Repeated calls return the same object until Weiter, ZumAnfang, an assignment or the destructor
// releases it. The enumerator remains its owner.
Geometrie* GeometrieEnumerator::LeiheObjekt() const
{
    if (m_pGeliehen == nullptr) {
        m_pGeliehen = GibMitglied();
        // Marks the object as not destroyable while it is lent, since the enumerator will destroy
        // it itself. A null member is not remembered and is looked up again on the next call.
        if (m_pGeliehen != nullptr)
            m_pGeliehen->SetzeVernichtbar(false);
    }
    return m_pGeliehen;
}

void GeometrieEnumerator::GibGeliehenesFrei() const
{
    Geometrie* geliehen = m_pGeliehen;
    m_pGeliehen = nullptr;
    if (geliehen != nullptr) {
        // The mark set by LeiheObjekt has to be lifted before Vernichte, so that the enumerator
        // can destroy its own object.
        geliehen->SetzeVernichtbar(true);
        geliehen->Vernichte();
    }
}

// ------------------------------------------------------------ typed access

template <class G>
G* GeometrieEnumerator::Wandle(eTyp typ, eTyp multi) const
{
    Geometrie* mitglied = GibMitglied();
    // Past the end the member is null and the cast fails too, so typed access throws there, while
    // access as Geometrie* returns null.
    if (auto* g = dynamic_cast<G*>(mitglied))
        return g;
    // The member was made for this call and nobody else holds it, so it must be destroyed before
    // the exception leaves.
    if (mitglied != nullptr)
        mitglied->Vernichte();
    Text meldung = Geometriemeldung::kEnumTyp1 + AlsText(typ);
    // The second type is named only where it differs: a refused GeoPunkt names typ_punkt and
    // typ_multipunkt, a refused GeoSpline just typ_spline.
    if (multi != typ)
        meldung += Geometriemeldung::kEnumTypOder + AlsText(multi);
    throw TypUngueltig(meldung + Geometriemeldung::kEnumTyp2, at_TypUnpassend, mt_fehler,
                       const_cast<GeometrieEnumerator*>(this));
}

// Element types that are no geometry.
template <class T>
T GeometrieEnumerator::GibObjekt() const
{
    throw TypUngueltig(Geometriemeldung::kEnumDatentyp, at_TypUnbekannt, mt_fehler,
                       const_cast<GeometrieEnumerator*>(this));
}

// Returns the member unchecked; the caller owns it and gets null at the end of a walk.
template <>
Geometrie* GeometrieEnumerator::GibObjekt<Geometrie*>() const
{
    return GibMitglied();
}

// The geometry subtypes, each with the element types its refusal names.
#define VERDIL_GEOMETRIEENUMERATOR_GEO(G, Typ, Multi)                                                        \
    template <>                                                                                              \
    G* GeometrieEnumerator::GibObjekt<G*>() const                                                            \
    {                                                                                                        \
        return Wandle<G>(Typ, Multi);                                                                        \
    }
// Passing the same type twice marks a class without a multi type of its own for the message.
VERDIL_GEOMETRIEENUMERATOR_GEO(GeoPunkt, typ_punkt, typ_multipunkt)
VERDIL_GEOMETRIEENUMERATOR_GEO(GeoPfad, typ_pfad, typ_pfad)
VERDIL_GEOMETRIEENUMERATOR_GEO(GeoLinie, typ_linie, typ_multilinie)
VERDIL_GEOMETRIEENUMERATOR_GEO(GeoSpline, typ_spline, typ_spline)
VERDIL_GEOMETRIEENUMERATOR_GEO(GeoKreisbogen, typ_kreisbogen, typ_kreisbogen)
VERDIL_GEOMETRIEENUMERATOR_GEO(GeoFlaeche, typ_flaeche, typ_multiflaeche)
VERDIL_GEOMETRIEENUMERATOR_GEO(GeoVolumen, typ_volumen, typ_multivolumen)
#undef VERDIL_GEOMETRIEENUMERATOR_GEO

// The element types that are no geometry: all refused.
#define VERDIL_GEOMETRIEENUMERATOR(T) template T GeometrieEnumerator::GibObjekt<T>() const;
VERDIL_GEOMETRIEENUMERATOR(int)
VERDIL_GEOMETRIEENUMERATOR(float)
VERDIL_GEOMETRIEENUMERATOR(double)
VERDIL_GEOMETRIEENUMERATOR(bool)
VERDIL_GEOMETRIEENUMERATOR(unsigned long long)
VERDIL_GEOMETRIEENUMERATOR(Text)
VERDIL_GEOMETRIEENUMERATOR(Datum)
VERDIL_GEOMETRIEENUMERATOR(Koordinate)
VERDIL_GEOMETRIEENUMERATOR(Binaerdaten*)
VERDIL_GEOMETRIEENUMERATOR(Fachobjekt*)
VERDIL_GEOMETRIEENUMERATOR(Fachobjekt const*)
VERDIL_GEOMETRIEENUMERATOR(Profil*)
VERDIL_GEOMETRIEENUMERATOR(Version*)
VERDIL_GEOMETRIEENUMERATOR(Version const*)
VERDIL_GEOMETRIEENUMERATOR(Objektart const*)
VERDIL_GEOMETRIEENUMERATOR(Eigenschaft const*)
#undef VERDIL_GEOMETRIEENUMERATOR

} // namespace Verdil

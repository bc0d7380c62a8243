// The factory of the geometry base and the component accessor of the appenders:
// the two places where the base makes objects of its subclasses.

#include "Geometrie.h"

#include "Ausnahmen.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "Liste.h"
#include "Text.h"
#include "geometry/GeometrieMeldungen.h"

#include <ogr_geometry.h>

namespace Verdil {

namespace {

// A line object of the line type: clothoids and unknown types are plain lines.
Geometrie* NeueLinie(eLinientyp linientyp)
{
    switch (linientyp) {
    case lt_kreisbogen:
        return GeoKreisbogen::Erzeuge();
    case lt_spline:
        return GeoSpline::Erzeuge();
    default:
        return GeoLinie::Erzeuge();
    }
}

} // namespace

// Makes an empty object of the kind, sets both systems and then reads the text, if there is one.
// The caller owns the result.
Geometrie* Geometrie::Erzeuge(eGeoTyp typ, eKoordRefSys crs, eKoordRefSys hoehe, Text const& wkt,
                              eLinientyp linientyp)
{
    Geometrie* g = nullptr;
    switch (typ) {
    case geo_punkt:
        g = GeoPunkt::Erzeuge();
        break;
    case geo_linie:
        g = NeueLinie(linientyp);
        break;
    case geo_flaeche:
        g = GeoFlaeche::Erzeuge();
        break;
    case geo_rechteck:
        g = GeoRechteck::Erzeuge();
        break;
    case geo_volumen:
        g = GeoVolumen::Erzeuge();
        break;
    default:
        // Other kinds are answered with null, not with an exception, so callers have to test the
        // result.
        return nullptr;
    }
    try {
        g->SetzeKoordRefSys(crs);
        g->SetzeHoehensystem(hoehe);
        if (wkt.size() != 0)
            g->SetzeWKT(wkt);
    } catch (...) {
        // The object has not been handed out yet, so it is destroyed here before the same
        // exception goes on.
        g->Vernichte();
        throw;
    }
    return g;
}

// Returns the OGR object an appender writes to, which stays owned by this geometry or its
// component. letzte matters only when neither anlegen nor neu is set.
OGRGeometry* Geometrie::GibKomponente(eGeoTyp typ, eLinientyp linientyp, bool letzte, bool anlegen, bool neu)
{
    bool ohneKomponenten = m_pKomponenten == nullptr || m_pKomponenten->empty();

    // The first line string of an empty line becomes its own geometry, without a component,
    // provided the line type matches. An arc requested of a straight line becomes a component
    // instead.
    if (m_pGeometrie == nullptr && ohneKomponenten && typ == geo_linie && linientyp == GibLinientyp() &&
        (anlegen || neu)) {
        m_pGeometrie = new OGRLineString();
        return m_pGeometrie;
    }
    if (m_pGeometrie != nullptr && !neu)
        return m_pGeometrie;

    if (anlegen || neu) {
        Geometrie* komponente = nullptr;
        switch (typ) {
        case geo_punkt:
            komponente = GeoPunkt::Erzeuge();
            break;
        case geo_linie:
            // Unlike NeueLinie, this makes no plain line for other line types; they end in the
            // null return below, before anything has changed.
            if (linientyp == lt_gerade)
                komponente = GeoLinie::Erzeuge();
            else if (linientyp == lt_kreisbogen || linientyp == lt_spline)
                komponente = NeueLinie(linientyp);
            break;
        case geo_flaeche:
            komponente = GeoFlaeche::Erzeuge();
            break;
        default:
            break;
        }
        if (komponente == nullptr)
            return nullptr;
        // The component takes this geometry's systems as they stand, unchecked.
        komponente->m_eKoordRefSys = m_eKoordRefSys;
        komponente->m_eHoehensystem = m_eHoehensystem;

        if (m_pGeometrie != nullptr) {
            if (!ohneKomponenten) {
                // The new component is not in the list yet, so it must be destroyed before the
                // exception.
                komponente->Vernichte();
                throw FehlerLesen(Geometriemeldung::kZuvieleKomponenten, at_LesenVerboten, mt_fehler, this);
            }
            // The own geometry moves into a first component of this class.
            Geometrie* erste = nullptr;
            try {
                // The copy has to be made before Loesche empties this geometry. A line holding A
                // thus becomes the components A and the new one, in that order.
                erste = Kopiere(nullptr);
                Loesche();
            } catch (...) {
                if (erste != nullptr)
                    erste->Vernichte();
                komponente->Vernichte();
                throw;
            }
            if (m_pKomponenten == nullptr)
                m_pKomponenten = new Liste<Geometrie*>();
            m_pKomponenten->push_back(erste);
        }
        if (m_pKomponenten == nullptr)
            m_pKomponenten = new Liste<Geometrie*>();
        m_pKomponenten->push_back(komponente);

        OGRGeometry* neuesOgr = nullptr;
        // Other kinds have already returned null, so the last branch can only be an area.
        if (typ == geo_punkt)
            neuesOgr = new OGRPoint();
        else if (typ == geo_linie)
            neuesOgr = new OGRLineString();
        else
            neuesOgr = new OGRPolygon();
        // The component gets an empty OGR object of the requested kind in place of what it may
        // hold, and owns it from here on.
        delete komponente->m_pGeometrie;
        komponente->m_pGeometrie = neuesOgr;
        return neuesOgr;
    }

    if (ohneKomponenten)
        return nullptr;
    // Pure lookup: nothing is created, and the result is null when the chosen component has no own
    // geometry.
    Geometrie* k = letzte ? m_pKomponenten->back() : m_pKomponenten->front();
    return k != nullptr ? k->m_pGeometrie : nullptr;
}

} // namespace Verdil

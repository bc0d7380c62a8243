// Geometry property values of UML-modelled documents: embedded GML read into
// the attribute or through the geometry adapter, or a reference to a geometry
// object.

#include "XMLAdapter.h"
#include "XMLEingabeKonverter.h"

#include "AnyType.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "GeoFlaeche.h"
#include "GeoLinie.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "xml/DOMNode.h"

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

// The attribute of a geometry object that holds the geometry of the unit;
// empty for a unit that names no geometry.
Text Geometrieattribut(eEinheitTyp einheit)
{
    switch (static_cast<int>(einheit)) {
    case 550:
    case 554:
        return XMLAdapter::m_str_GeoPunkt;
    case 551:
    case 555:
        return XMLAdapter::m_str_GeoLinie;
    case 552:
    case 556:
        return Text(Adaptername::kGeoFlaeche);
    case 553:
    case 557:
        return XMLAdapter::m_str_GeoVolumen;
    default:
        return Text();
    }
}

void Warne(Text const& text)
{
    Umgebung::Melde(-1, text, mt_warnung, pt_meldungen);
}

} // namespace

int XMLAdapter::Geometriemodus()
{
    // Asked once for every geometry value; reading itself never changes.
    if (m_nGeometrieModus.load(std::memory_order_acquire) == 0)
        return 0;
    Sync::RegionLock sperre(&m_Geometriesperre);
    if (m_pGeoAdapter != nullptr)
        return m_nGeometrieModus;
    if (m_nGeometrieModus == 2) {
        Objektart const* position = m_Sonderarten[sa_direct_position];
        m_nGeometrieModus = position != nullptr && position->IstKonfiguriert() ? 0 : 1;
    }
    if (m_nGeometrieModus == 1) {
        // The geometry objects of 1.015 in a dataset of their own.
        XMLAdapter* geo = new XMLAdapter(true);
        try {
            geo->m_pElternAdapter = this;
            std::unique_ptr<Version, void (*)(Version*)> version(Version::Erzeuge(1, 15, 0),
                                                                 [](Version* v) { v->Vernichte(); });
            geo->SetzeVIAKATVersion(*version);
            Liste<Text> viakat, gml, xlink;
            viakat.push_back(Text(Adaptername::kPraefixViakat));
            gml.push_back(Text(Adaptername::kPraefixGml));
            gml.push_back(Text(Adaptername::kPraefixGml32));
            xlink.push_back(Text(Adaptername::kPraefixXlink));
            geo->NamespaceSetzen(ns_viakat, false, viakat, Adaptername::kPraefixViakat);
            geo->NamespaceSetzen(ns_gml, false, gml, Adaptername::kPraefixGml);
            geo->NamespaceSetzen(ns_xlink, false, xlink, Adaptername::kPraefixXlink);
            geo->InitPrefix();
        } catch (...) {
            geo->Vernichte();
            throw;
        }
        m_pGeoAdapter = geo;
    }
    return m_nGeometrieModus;
}

void XMLAdapter::GeometrieLesen(Eigenschaftselement const& e, bool direktGeprueft)
{
    // Geometry reaches EXPRESS-modelled versions through references to
    // geometry objects; an element of this type carries nothing there.
    if (m_Version.GibModellierung() != mod_uml)
        return;
    XercesXML::DOMNode const kind = e.element.getFirstElementChild();
    if (kind.isValid()) {
        Text const gmlname(kind.getNodeName());
        if (Geometriemodus() == 0) {
            if (!direktGeprueft && GeometrieDirektAbleiten(e, kind, gmlname))
                return;
            Fachobjekt* eigner = e.objekt;
            EigenschaftswertGMLHinzufuegen(eigner, e.name, gmlname, kind, e.statistik, e.filter, nullptr, nullptr);
            RaeumeGeometrieAuf(e, kind);
            return;
        }
        // One scratch dataset per value: made here, emptied with it.
        Sync::RegionLock sperre(&m_Geometriesperre);
        XMLAdapter& geo = *m_pGeoAdapter;
        geo.m_pGeoDatenbestand = Datenbestand::Erzeuge(&geo.m_Version);
        try {
            Fachobjekt* traeger = nullptr;
            geo.EigenschaftswertGMLHinzufuegen(traeger, e.name, gmlname, kind, e.statistik, e.filter, nullptr,
                                               nullptr);
            if (traeger != nullptr)
                UebernimmGeometrie(e, traeger);
        } catch (...) {
            geo.m_pGeoDatenbestand->Vernichte();
            geo.m_pGeoDatenbestand = nullptr;
            throw;
        }
        geo.m_pGeoDatenbestand->Vernichte();
        geo.m_pGeoDatenbestand = nullptr;
        return;
    }

    Text const verweis(e.element.getAttributeByName(m_stlXlinkHref));
    Text const vorspann = M::kAttribut + e.eigenschaft->GibName() + M::kBeiFachobjekt + e.objekt->ObjektIdErfragen() +
                          M::kObjektartKlammer + e.objekt->GibObjektartname() + M::kKlammerZu;
    if (verweis.size() == 0) {
        Warne(vorspann + M::kKeinElementKeinVerweis);
        return;
    }
    Fachobjekt* ziel = nullptr;
    try {
        try {
            ziel = UriAufloesen(verweis, true);
        } catch (ObjectToUriNotAvailable const&) {
            ziel = ObjektNachLokalerIdSuchen(verweis);
            if (ziel == nullptr)
                throw;
            if (verweis.find("#") == Text::npos)
                Warne(M::kDerVerweis + Text("\"") + verweis + M::kLokalOhneRaute);
        }
    } catch (Ausnahme const&) {
        Warne(vorspann + M::kDerVerweisAnf + verweis + M::kKeinGueltigesZiel);
        return;
    }
    Objektart const* art = ziel->GibObjektart();
    if (art->GibSchemaname().find(M::kGeometrieschema) == Text::npos) {
        Warne(vorspann + M::kDerVerweisAnf + verweis + M::kBenenntFachobjekt + art->GibName() + M::kErwartetGeometrie);
        // The repair after the load copies the named object's geometry.
        if (m_pEingabeKonverter != nullptr) {
            unsigned int anzahl = 0;
            m_pEingabeKonverter->SammleGeoFehler(Umgebung::m_nCorrGeoError, anzahl, e.objekt->ObjektIdErfragen(),
                                                 e.eigenschaft, ziel->ObjektIdErfragen());
        }
        return;
    }
    if (Geometriemodus() != 0) {
        UebernimmGeometrie(e, ziel);
        return;
    }
    // Read in place, the geometry object itself becomes a part of the value.
    AnyType wert;
    wert.Setze<Fachobjekt*>(ziel);
    wert.SetzeGeoKomp(true);
    H_Eigenschaft(e.objekt, e.name, wert);
}

int XMLAdapter::Geometrieeinheit(Eigenschaft const* eigenschaft, AnyWert const* wert) const
{
    int const einheit = static_cast<int>(eigenschaft->GibEinheit());
    if (Geometrieattribut(eigenschaft->GibEinheit()).size() != 0 || wert == nullptr || wert->IstUnbelegt() ||
        wert->GibTyp() != typ_fachobjekt)
        return einheit;
    Fachobjekt const* ziel = nullptr;
    try {
        ziel = wert->GibAnfangswert<Fachobjekt*>();
    } catch (Ausnahme const&) {
        return einheit;
    }
    if (ziel == nullptr)
        return einheit;
    // The objects the readers make for a point, a curve, a polygon and a solid.
    struct Art {
        Sonderart art;
        eEinheitTyp einzeln, mehrfach;
    };
    static Art const arten[] = {
        {sa_Punkt, einh_GM_Point, einh_GM_MultiPoint},
        {sa_Linie, einh_GM_Curve, einh_GM_MultiCurve},
        {sa_Flaechenelement, einh_GM_Surface, einh_GM_MultiSurface},
        {sa_Flaeche, einh_GM_Surface, einh_GM_MultiSurface},
        {sa_Volumen, einh_GM_Solid, einh_GM_MultiSolid},
    };
    for (Art const& a : arten)
        if (IstSonderart(ziel, a.art))
            return static_cast<int>(wert->GibAnzahl() > 1 ? a.mehrfach : a.einzeln);
    return einheit;
}

void XMLAdapter::UebernimmGeometrie(Eigenschaftselement const& e, Fachobjekt* quelle)
{
    Text attribut = Geometrieattribut(e.eigenschaft->GibEinheit());
    // A property of no kind of geometry takes the one the carrier holds.
    for (int art = einh_GM_Point; art <= einh_GM_Solid && attribut.size() == 0; ++art) {
        Text const name = Geometrieattribut(static_cast<eEinheitTyp>(art));
        AnyWert const* gehalten = KenntEigenschaft(quelle, name) ? quelle->GibInhalt(name) : nullptr;
        if (gehalten != nullptr && !gehalten->IstUnbelegt() && gehalten->GibTyp() == typ_geometrie)
            attribut = name;
    }
    if (attribut.size() == 0 || !KenntEigenschaft(quelle, attribut))
        return;
    AnyWert const* wert = quelle->GibInhalt(attribut);
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
        return;
    Geometrie const* geometrie = wert->Gib<Geometrie*>();
    if (geometrie == nullptr)
        return;
    // A copy: the geometry object goes with its scratch dataset.
    Geometrie* kopie = geometrie->Kopiere();
    if (auto* linie = dynamic_cast<GeoLinie*>(kopie))
        linie->Reduziere();
    else if (auto* flaeche = dynamic_cast<GeoFlaeche*>(kopie))
        flaeche->Reduziere();
    // As a content, which the object takes over as it is.
    AnyType neu;
    neu.AnyWert::Setze<Geometrie*>(kopie);
    S_Eigenschaft(e.objekt, e.name, neu);
}

} // namespace Verdil

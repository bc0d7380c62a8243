// GML topology: Node, Edge, Face and TopoSolid into Knoten, Kante, Masche and
// Koerper objects with their links, reading embedded topology and geometry
// with the other readers.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "reader/Adaptermeldungen.h"
#include "reader/GmlGlieder.h"
#include "xml/DOMNode.h"

#include <memory>
#include <string>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

} // namespace

template <class Lies>
void XMLAdapter::GmlVerknuepfe(Fachobjekt* objekt, XercesXML::DOMNode const& element, std::string const& link,
                               Sonderart zielart, char const* phrase, std::string const& eingebettet,
                               Lies lies, QName relation, QName alternativ)
{
    Gml::Halter<AnyType> wert = Gml::Bezug(nullptr);
    XercesXML::DOMNode verweis = element.findFirstNodeByName(link);
    for (; verweis.isValid(); verweis = verweis.getNextElementSibling()) {
        if (verweis.getNodeName() != link)
            break;
        Fachobjekt* ziel = nullptr;
        Text const href = HrefVon(verweis);
        if (href.size() != 0) {
            ziel = GmlVerweis(href, zielart, phrase);
        } else {
            XercesXML::DOMNode const kind = verweis.getFirstElementChild();
            if (kind.isValid() && kind.getNodeName() == eingebettet)
                ziel = lies(kind);
        }
        if (ziel == nullptr)
            continue;
        // Only "-" chooses the other direction; no orientation counts as "+".
        bool const minus = verweis.getAttributeByName(m_stl_orientation) == "-";
        wert->Setze<Fachobjekt*>(ziel);
        GmlHinzu(objekt, m_QNamen[minus ? alternativ : relation], *wert);
    }
}

void XMLAdapter::TopologieAnhaengen(Fachobjekt* eigner, Fachobjekt* objekt, QName dargestellt)
{
    // A topology object read inside another is linked by that object's own
    // relation; the owner takes it as its representation only where its type
    // has that relation.
    if (eigner == nullptr)
        return;
    Text lokal = m_QNamen[dargestellt];
    Split(lokal);
    if (!eigner->HatEigenschaft(lokal))
        return;
    Gml::Halter<AnyType> wert = Gml::Bezug(objekt);
    GmlHinzu(eigner, m_QNamen[dargestellt], *wert);
}

Fachobjekt* XMLAdapter::TopologieObjekt(Fachobjekt* eigner, XercesXML::DOMNode const& element, Sonderart art,
                                        char const* phrase, char const* meldung, Statistik& statistik,
                                        Objektartfilter const* filter)
{
    Fachobjekt* objekt = GmlIdentitaet(element, art, phrase);
    if (objekt == nullptr)
        objekt = GmlNeu(art, eigner != nullptr ? eigner->GibDatenbestand() : nullptr, statistik, filter);
    if (objekt == nullptr)
        WirfGmlFehler(Text(meldung), at_FehlerInit);
    return objekt;
}

Fachobjekt* XMLAdapter::EigenschaftswertNodeHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                        XercesXML::DOMNode const& element,
                                                        Statistik& statistik, Objektartfilter const* filter,
                                                        bool isoliert)
{
    Verschachtelung tiefe(*this);
    Fachobjekt* knoten = GmlIdentitaet(element, sa_Knoten, M::kKeinKnoten);
    if (knoten == nullptr) {
        bool const mitContainer = element.findFirstNodeByName(m_stl_container).isValid();
        knoten = TopologieObjekt(eigner, element,
                                 isoliert || mitContainer ? sa_isolierter_Knoten : sa_nicht_isolierter_Knoten,
                                 M::kKeinKnoten, M::kKnotenNichtErzeugt, statistik, filter);
    }
    FixMe fixiert(knoten);
    if (Fachobjekt::PruefeTyp(knoten, m_Sonderarten[sa_nicht_isolierter_Knoten])) {
        GmlVerknuepfe(
            knoten, element, m_stl_directedEdge, sa_Kante, M::kKeineKante, m_stl_Edge,
            [&](XercesXML::DOMNode const& kind) {
                return EigenschaftswertEdgeHinzufuegen(eigner, eigenschaft, kind, statistik, filter);
            },
            q_Ende_von, q_Beginn_von);
    } else if (Fachobjekt::PruefeTyp(knoten, m_Sonderarten[sa_isolierter_Knoten])) {
        GmlVerknuepfe(
            knoten, element, m_stl_container, sa_Masche, M::kKeineMasche, m_stl_Face,
            [&](XercesXML::DOMNode const& kind) {
                return EigenschaftswertFaceHinzufuegen(knoten, eigenschaft, kind, statistik, filter);
            },
            q_liegt_in_Masche, q_liegt_in_Masche);
    } else {
        WirfGmlFehler(Text(M::kKnotenart), at_FehlerInit);
    }
    GmlVerknuepfe(
        knoten, element, m_stl_pointProperty, sa_Punkt, M::kKeinPunkt, m_stl_Point,
        [&](XercesXML::DOMNode const& kind) {
            return EigenschaftswertPointHinzufuegen(false, eigner, eigenschaft, kind, statistik, filter,
                                                    eigner != nullptr ? eigner->GibDatenbestand() : nullptr,
                                                    false);
        },
        q_hat_Punkt, q_hat_Punkt);
    TopologieAnhaengen(eigner, knoten, q_dargestellt_von_Knoten);
    return knoten;
}

Fachobjekt* XMLAdapter::EigenschaftswertEdgeHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                        XercesXML::DOMNode const& element,
                                                        Statistik& statistik, Objektartfilter const* filter)
{
    Verschachtelung tiefe(*this);
    Fachobjekt* kante =
        TopologieObjekt(eigner, element, sa_Kante, M::kKeineKante, M::kKanteNichtErzeugt, statistik, filter);
    FixMe fixiert(kante);
    GmlVerknuepfe(
        kante, element, m_stl_directedNode, sa_nicht_isolierter_Knoten, M::kKeinKnoten, m_stl_Node,
        [&](XercesXML::DOMNode const& kind) {
            return EigenschaftswertNodeHinzufuegen(eigner, eigenschaft, kind, statistik, filter, false);
        },
        q_endet_bei, q_beginnt_bei);
    GmlVerknuepfe(
        kante, element, m_stl_directedFace, sa_Masche, M::kKeineMasche, m_stl_Face,
        [&](XercesXML::DOMNode const& kind) {
            return EigenschaftswertFaceHinzufuegen(kante, eigenschaft, kind, statistik, filter);
        },
        q_begrenzt_Masche, q_begrenzt_Masche);
    std::string const curve = m_str_Curve.AlsString();
    std::string const lineString = m_str_LineString.AlsString();
    XercesXML::DOMNode verweis = element.findFirstNodeByName(m_stl_curveProperty);
    for (; verweis.isValid() && verweis.getNodeName() == m_stl_curveProperty;
         verweis = verweis.getNextElementSibling()) {
        Fachobjekt* linie = nullptr;
        Text const href = HrefVon(verweis);
        if (href.size() != 0) {
            linie = GmlVerweis(href, sa_Linie, M::kKeineLinie);
        } else {
            XercesXML::DOMNode const kind = verweis.getFirstElementChild();
            std::string const n = kind.isValid() ? kind.getNodeName() : std::string();
            if (n == curve)
                linie = EigenschaftswertCurveHinzufuegen(false, eigner, eigenschaft, kind, statistik, filter,
                                                         nullptr, nullptr, false);
            else if (n == lineString)
                linie = EigenschaftswertLineStringHinzufuegen(eigner, eigenschaft, kind, statistik, filter,
                                                              nullptr, nullptr, false);
        }
        if (linie != nullptr)
            GmlSetzeBezugHinzu(kante, q_hat_Linie, linie);
    }
    TopologieAnhaengen(eigner, kante, q_dargestellt_von_Kante);
    return kante;
}

Fachobjekt* XMLAdapter::EigenschaftswertFaceHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                        XercesXML::DOMNode const& element,
                                                        Statistik& statistik, Objektartfilter const* filter)
{
    Verschachtelung tiefe(*this);
    Fachobjekt* masche = TopologieObjekt(eigner, element, sa_Masche, M::kKeineMasche, M::kMascheNichtErzeugt,
                                         statistik, filter);
    FixMe fixiert(masche);
    GmlVerknuepfe(
        masche, element, m_stl_isolated, sa_isolierter_Knoten, M::kKeinKnoten, m_stl_Node,
        [&](XercesXML::DOMNode const& kind) {
            return EigenschaftswertNodeHinzufuegen(masche, eigenschaft, kind, statistik, filter, true);
        },
        q_enthaelt_Knoten, q_enthaelt_Knoten);
    GmlVerknuepfe(
        masche, element, m_stl_directedEdge, sa_Kante, M::kKeineKante, m_stl_Edge,
        [&](XercesXML::DOMNode const& kind) {
            return EigenschaftswertEdgeHinzufuegen(masche, eigenschaft, kind, statistik, filter);
        },
        q_hat_Kante, q_hat_Kante);
    GmlVerknuepfe(
        masche, element, m_stl_directedTopoSolid, sa_Koerper, M::kKeinKoerper, m_stl_TopoSolid,
        [&](XercesXML::DOMNode const& kind) {
            return EigenschaftswertTopoSolidHinzufuegen(masche, eigenschaft, kind, statistik, filter);
        },
        q_begrenzt_Koerper, q_begrenzt_Koerper);
    GmlVerknuepfe(
        masche, element, m_stl_surfaceProperty, sa_Flaeche, M::kKeineFlaeche, m_stl_Polygon,
        [&](XercesXML::DOMNode const& kind) {
            return EigenschaftswertPolygonHinzufuegen(false, masche, eigenschaft, kind, statistik, filter,
                                                      nullptr, nullptr, false);
        },
        q_hat_Flaeche, q_hat_Flaeche);
    TopologieAnhaengen(eigner, masche, q_dargestellt_von_Masche);
    return masche;
}

Fachobjekt* XMLAdapter::EigenschaftswertTopoSolidHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                             XercesXML::DOMNode const& element,
                                                             Statistik& statistik,
                                                             Objektartfilter const* filter)
{
    Verschachtelung tiefe(*this);
    Fachobjekt* koerper = TopologieObjekt(eigner, element, sa_Koerper, M::kKeinKoerper,
                                          M::kKoerperNichtErzeugt, statistik, filter);
    FixMe fixiert(koerper);
    GmlVerknuepfe(
        koerper, element, m_stl_directedFace, sa_Masche, M::kKeineMasche, m_stl_Face,
        [&](XercesXML::DOMNode const& kind) {
            return EigenschaftswertFaceHinzufuegen(koerper, eigenschaft, kind, statistik, filter);
        },
        q_hat_Masche, q_hat_Masche);
    TopologieAnhaengen(eigner, koerper, q_dargestellt_von_Koerper);
    return koerper;
}

} // namespace Verdil

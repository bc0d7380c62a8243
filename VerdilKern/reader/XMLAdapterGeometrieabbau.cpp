// A geometry value read in place while a document loads. The repair after the
// load would derive its geometry from the point, line and position objects it
// was read through and then destroy them; holding them for the whole load
// costs a few dozen objects per member. So points made for the value get
// compact positions at once, and a value that nothing else can refer to gets
// its geometry as soon as it is complete and loses its objects. Nothing else
// refers to it when it holds no reference and each of its identifiers is given
// once and named by no reference of the document.

#include "XMLAdapter.h"
#include "XMLEingabeKonverter.h"

#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "reader/GmlGlieder.h"
#include "reader/Gmlzugriff.h"
#include "xml/DOMNode.h"

#include <algorithm>
#include <type_traits>
#include <set>
#include <utility>
#include <vector>

namespace Verdil {

namespace {

// Objects by their handles in the order first met, each once. By handle, not
// by address: reading one back from the page file may swap out another met
// before. A line of many points meets thousands, which a search of the list
// for each would make quadratic.
struct Einmalig {
    std::vector<PasIdentifizierer> liste;
    std::set<PasIdentifizierer> gesehen;

    void Nimm(PasIdentifizierer const& handle)
    {
        if (handle != PasIdentifizierer() && gesehen.insert(handle).second)
            liste.push_back(handle);
    }
    bool Hat(PasIdentifizierer const& handle) const { return gesehen.count(handle) != 0; }
};

} // namespace

template <class Knoten>
bool XMLAdapter::Gmlzugriff<Knoten>::MitBezuegen(XMLAdapter const& a, Knoten const& element, std::vector<Text>& ids,
                                                  Text* eigene)
{
    // One element: false when it holds a reference.
    auto ohneBezug = [&](Knoten const& k) {
        Text* const hierher = eigene;
        eigene = nullptr; // the first element is the element itself
        // Most elements of a geometry carry no attribute at all.
        if (k.getAttributeCount() == 0)
            return true;
        // A text takes the bytes up to the first zero; an empty one is not
        // made at all.
        std::string const href = HrefBytes(a, k);
        if (!href.empty() && href[0] != '\0')
            return false;
        std::string id = GmlIdBytes(a, k);
        if (id.empty() || id[0] == '\0')
            return true;
        Text kennung(std::move(id));
        if (hierher != nullptr)
            *hierher = kennung;
        ids.push_back(std::move(kennung));
        return true;
    };
    if constexpr (std::is_same_v<Knoten, Gml::Aufzeichnungsknoten>) {
        bool bezogen = false;
        element.FuerJedesElement([&](Knoten const& k) {
            bezogen = !ohneBezug(k);
            return !bezogen;
        });
        return bezogen;
    } else {
        // The elements in document order, walked without recursion: a
        // document may nest them deeper than a thread's stack holds calls.
        std::vector<Knoten> vorfahren; // of k, below element
        Knoten k = element;
        for (;;) {
            if (!ohneBezug(k))
                return true;
            Knoten kind = k.getFirstElementChild();
            if (kind.isValid()) {
                vorfahren.push_back(std::move(k));
                k = std::move(kind);
                continue;
            }
            for (;;) {
                if (vorfahren.empty())
                    return false;
                Knoten naechstes = k.getNextElementSibling();
                if (naechstes.isValid()) {
                    k = std::move(naechstes);
                    break;
                }
                k = std::move(vorfahren.back());
                vorfahren.pop_back();
            }
        }
    }
}

template bool XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::MitBezuegen(XMLAdapter const&, XercesXML::DOMNode const&,
                                                                      std::vector<Text>&, Text*);
template bool XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::MitBezuegen(XMLAdapter const&,
                                                                            Gml::Aufzeichnungsknoten const&,
                                                                            std::vector<Text>&, Text*);

bool XMLAdapter::GmlMitBezuegen(XercesXML::DOMNode const& element, std::vector<Text>& ids) const
{
    return Gmlzugriff<XercesXML::DOMNode>::MitBezuegen(*this, element, ids);
}

bool XMLAdapter::KompaktBisZurReparatur(bool allein) const
{
    // Worker threads fill points that a repeated identifier names from
    // several members at once: there positions stay objects, unless the value
    // is known to be reachable from its own member only.
    return m_nGeometrieModus == 0 && m_Version.GibModellierung() == mod_uml && !Umgebung::GibKompakteGeometrie() &&
           m_pEingabeKonverter != nullptr && (allein || !m_pEingabeKonverter->m_bMultithreading) &&
           m_pEingabeKonverter->RepariertNachDemLaden();
}

void XMLAdapter::RaeumeGeometrieAuf(Eigenschaftselement const& e, XercesXML::DOMNode const& geometrie)
{
    Eigenschaft const* eigenschaft = e.eigenschaft;
    Fachobjekt* objekt = e.objekt;
    if (m_pEingabeKonverter == nullptr || eigenschaft == nullptr || objekt == nullptr ||
        !m_pEingabeKonverter->RepariertNachDemLaden())
        return;
    // Held by its address while the objects of its value are read back.
    FixMe fixiert(objekt);
    // Only a value the repair derives, and one that no later element of the
    // same property can add to.
    if (eigenschaft->IstKuenstlich() || eigenschaft->GibTyp() != typ_geometrie || eigenschaft->IstMehrwertig() ||
        !XMLEingabeKonverter::RepariertGeometrie(objekt->GibObjektart()))
        return;
    // A reference inside the value can reach objects of other members: such
    // values stay as they are for the repair, and so do those with an
    // identifier that a reference may name or another element gives too.
    std::vector<Text> ids;
    if (GmlMitBezuegen(geometrie, ids))
        return;
    Text const name = eigenschaft->GibName();
    AnyWert const* wert = objekt->GibInhalt(name);
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt || wert->GibAnzahl() != 1)
        return;
    Fachobjekt* wurzel = wert->GibAnfangswert<Fachobjekt*>();
    if (wurzel == nullptr)
        return;

    // The objects the value was read through: the line, its elements, the
    // points and their positions.
    Einmalig teile, punkte;
    if (m_Sonderarten[sa_Punkt] == nullptr || m_Sonderarten[sa_Linie] == nullptr)
        return;
    if (Fachobjekt::PruefeTyp(wurzel, m_Sonderarten[sa_Punkt])) {
        punkte.Nimm(PasIdentifizierer(wurzel));
    } else if (Fachobjekt::PruefeTyp(wurzel, m_Sonderarten[sa_Linie])) {
        teile.Nimm(PasIdentifizierer(wurzel));
        for (PasIdentifizierer const& handle : Gml::BezogeneHandles(wurzel, m_str_besteht_aus_Linienelementen)) {
            teile.Nimm(handle);
            Fachobjekt* element = handle;
            if (element == nullptr)
                continue;
            FixMe fixiert(element);
            for (Text const* relation : {&m_str_beginnt_bei_Punkt, &m_str_endet_bei_Punkt, &m_str_hat_Zwischenpunkt,
                                         &m_str_hat_Stuetzpunkte})
                for (PasIdentifizierer const& punkt : Gml::BezogeneHandles(element, *relation))
                    punkte.Nimm(punkt);
        }
    } else {
        return;
    }
    Datenbestand* const bestand = objekt->GibDatenbestand();
    Objektart const* const positionsart = m_Sonderarten[sa_direct_position];
    Einmalig positionen;
    for (PasIdentifizierer const& handle : punkte.liste) {
        teile.Nimm(handle);
        Fachobjekt* punkt = handle;
        if (punkt == nullptr)
            continue;
        FixMe fixiert(punkt);
        for (PasIdentifizierer const& lage : Gml::BezogeneHandles(punkt, m_str_hat_Lage)) {
            Fachobjekt const* position = lage;
            if (position != nullptr && position->GibObjektart() == positionsart)
                positionen.Nimm(lage);
        }
    }
    // The repair destroys only objects of the loaded dataset.
    for (Einmalig const* gruppe : {&teile, &positionen})
        for (PasIdentifizierer const& handle : gruppe->liste) {
            Fachobjekt const* o = handle;
            if (o == nullptr || o->GibDatenbestand() != bestand)
                return;
        }
    // Each identifier names one of these objects and nothing else can reach it.
    std::vector<std::pair<Text const*, PasIdentifizierer>> benannt;
    for (Text const& id : ids) {
        Fachobjekt const* genannt = ObjektNachLokalerIdSuchen(id);
        PasIdentifizierer const handle(genannt);
        bool const eigenes = teile.Hat(handle) || positionen.Hat(handle);
        if (!eigenes || !NurSelbstErreichbar(id, genannt))
            return;
        benannt.emplace_back(&id, handle);
    }

    // Nothing outside this value can name these objects: its geometry is what
    // the repair would derive now.
    Gml::Halter<Datum> heute(Datum::Heute());
    Geometrie* abgeleitet = XMLEingabeKonverter::LeiteGeometrieAb(objekt, Geometrieeinheit(eigenschaft, wert), wert, *heute);
    if (abgeleitet == nullptr)
        return;
    Gml::Halter<AnyType> neu(AnyType::Erzeuge());
    // As a content, which the object takes over as it is.
    neu->AnyWert::Setze<Geometrie*>(abgeleitet);
    objekt->Setze(name, neu.get());
    for (auto const& [id, handle] : benannt)
        LokaleXmlIdEntfernen(*id, static_cast<Fachobjekt*>(handle));
    for (Einmalig const* gruppe : {&teile, &positionen})
        for (PasIdentifizierer const& handle : gruppe->liste)
            if (Fachobjekt* o = handle)
                o->Vernichte();
}

} // namespace Verdil

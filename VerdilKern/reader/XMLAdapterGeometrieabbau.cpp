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
#include "Umgebung.h"
#include "reader/GmlGlieder.h"
#include "reader/Gmlzugriff.h"
#include "xml/DOMNode.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace Verdil {

namespace {

void Einmal(std::vector<Fachobjekt*>& objekte, Fachobjekt* objekt)
{
    if (objekt != nullptr && std::find(objekte.begin(), objekte.end(), objekt) == objekte.end())
        objekte.push_back(objekt);
}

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
    AnyType const* wert = objekt->Gib(name);
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt || wert->GibAnzahl() != 1)
        return;
    Fachobjekt* wurzel = wert->GibAnfangswert<Fachobjekt*>();
    if (wurzel == nullptr)
        return;

    // The objects the value was read through: the line, its elements, the
    // points and their positions.
    std::vector<Fachobjekt*> teile, punkte;
    if (m_Sonderarten[sa_Punkt] == nullptr || m_Sonderarten[sa_Linie] == nullptr)
        return;
    if (Fachobjekt::PruefeTyp(wurzel, m_Sonderarten[sa_Punkt])) {
        punkte.push_back(wurzel);
    } else if (Fachobjekt::PruefeTyp(wurzel, m_Sonderarten[sa_Linie])) {
        teile.push_back(wurzel);
        for (Fachobjekt* element : Gml::Bezogene(wurzel, m_str_besteht_aus_Linienelementen)) {
            Einmal(teile, element);
            for (Text const* relation : {&m_str_beginnt_bei_Punkt, &m_str_endet_bei_Punkt, &m_str_hat_Zwischenpunkt,
                                         &m_str_hat_Stuetzpunkte})
                for (Fachobjekt* punkt : Gml::Bezogene(element, *relation))
                    Einmal(punkte, punkt);
        }
    } else {
        return;
    }
    Datenbestand* const bestand = objekt->GibDatenbestand();
    Objektart const* const positionsart = m_Sonderarten[sa_direct_position];
    std::vector<Fachobjekt*> positionen;
    for (Fachobjekt* punkt : punkte) {
        Einmal(teile, punkt);
        for (Fachobjekt* position : Gml::Bezogene(punkt, m_str_hat_Lage))
            if (position->GibObjektart() == positionsart)
                Einmal(positionen, position);
    }
    // The repair destroys only objects of the loaded dataset.
    for (std::vector<Fachobjekt*> const* gruppe : {&teile, &positionen})
        for (Fachobjekt* o : *gruppe)
            if (o->GibDatenbestand() != bestand)
                return;
    // Each identifier names one of these objects and nothing else can reach it.
    std::vector<std::pair<Text const*, Fachobjekt const*>> benannt;
    for (Text const& id : ids) {
        Fachobjekt const* genannt = ObjektNachLokalerIdSuchen(id);
        bool const eigenes = std::find(teile.begin(), teile.end(), genannt) != teile.end() ||
                             std::find(positionen.begin(), positionen.end(), genannt) != positionen.end();
        if (!eigenes || !NurSelbstErreichbar(id, genannt))
            return;
        benannt.emplace_back(&id, genannt);
    }

    // Nothing outside this value can name these objects: its geometry is what
    // the repair would derive now.
    Gml::Halter<Datum> heute(Datum::Heute());
    Geometrie* abgeleitet = XMLEingabeKonverter::LeiteGeometrieAb(objekt, eigenschaft->GibEinheit(), wert, *heute);
    if (abgeleitet == nullptr)
        return;
    Gml::Halter<AnyType> neu(AnyType::Erzeuge());
    neu->Setze<Geometrie*>(abgeleitet);
    objekt->Setze(name, neu.get());
    for (auto const& [id, genannt] : benannt)
        LokaleXmlIdEntfernen(*id, genannt);
    for (std::vector<Fachobjekt*> const* gruppe : {&teile, &positionen})
        for (Fachobjekt* o : *gruppe)
            o->Vernichte();
}

} // namespace Verdil

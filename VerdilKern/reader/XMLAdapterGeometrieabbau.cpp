// A geometry value read in place while a document loads. The repair after the
// load would derive its geometry from the point, line and position objects it
// was read through and then destroy them; holding them for the whole load
// costs a few dozen objects per member. So, as soon as the value is complete,
// its position objects become compact positions, and a value that nothing
// else can refer to gets its geometry at once and loses its objects.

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
#include "xml/DOMNode.h"

#include <algorithm>
#include <vector>

namespace Verdil {

namespace {

void Einmal(std::vector<Fachobjekt*>& objekte, Fachobjekt* objekt)
{
    if (objekt != nullptr && std::find(objekte.begin(), objekte.end(), objekt) == objekte.end())
        objekte.push_back(objekt);
}

} // namespace

bool XMLAdapter::GmlMitBezuegen(XercesXML::DOMNode const& element, bool& mitId) const
{
    if (HrefVon(element).size() != 0)
        return true;
    if (GmlIdVon(element).size() != 0)
        mitId = true;
    for (XercesXML::DOMNode k = element.getFirstElementChild(); k.isValid(); k = k.getNextElementSibling())
        if (GmlMitBezuegen(k, mitId))
            return true;
    return false;
}

bool XMLAdapter::KompaktBisZurReparatur() const
{
    return m_nGeometrieModus == 0 && m_Version.GibModellierung() == mod_uml && !Umgebung::GibKompakteGeometrie() &&
           m_pEingabeKonverter != nullptr && m_pEingabeKonverter->RepariertNachDemLaden();
}

bool XMLAdapter::PositionKompakt(Fachobjekt* punkt, Fachobjekt* position)
{
    Datenbestand* const bestand = punkt->GibDatenbestand();
    if (bestand == nullptr || position->GibDatenbestand() != bestand || !KompaktBisZurReparatur())
        return false;
    AnyType const* lage = punkt->Gib(m_str_hat_Lage);
    if (lage != nullptr && !lage->IstUnbelegt())
        return false;
    Koordinate k;
    if (!Fachobjekt::LiesKoordinate(position, k))
        return false;
    position->Vernichte();
    GmlSetzeKoordinate(punkt, k);
    return true;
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
    // A reference inside the value can reach objects of other members, which
    // must stay as they are until the repair.
    bool mitId = false;
    if (GmlMitBezuegen(geometrie, mitId))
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

    if (!mitId) {
        // Nothing outside this value can name these objects: its geometry is
        // what the repair would derive now.
        Gml::Halter<Datum> heute(Datum::Heute());
        Geometrie* abgeleitet =
            XMLEingabeKonverter::LeiteGeometrieAb(objekt, eigenschaft->GibEinheit(), wert, *heute);
        if (abgeleitet == nullptr)
            return;
        Gml::Halter<AnyType> neu(AnyType::Erzeuge());
        neu->Setze<Geometrie*>(abgeleitet);
        objekt->Setze(name, neu.get());
        for (std::vector<Fachobjekt*> const* gruppe : {&teile, &positionen})
            for (Fachobjekt* o : *gruppe)
                o->Vernichte();
        return;
    }
    // Points with an identifier may still be named by a later element: they
    // stay, with their positions in compact form, which reads the same.
    for (Fachobjekt* punkt : punkte) {
        std::vector<Fachobjekt*> const lage = Gml::Bezogene(punkt, m_str_hat_Lage);
        if (lage.size() != 1 || lage.front()->GibObjektart() != positionsart)
            continue;
        Koordinate k;
        if (Fachobjekt::LiesKoordinate(lage.front(), k))
            Fachobjekt::SetzeKoordinate(punkt, k);
    }
}

} // namespace Verdil

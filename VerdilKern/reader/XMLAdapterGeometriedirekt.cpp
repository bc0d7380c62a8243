// A geometry value read in place whose objects would be freed as soon as it
// is complete (RaeumeGeometrieAuf) is derived straight from its elements: a
// point from its pos, a curve of straight segments from its positions. The
// objects would only be made, related, derived from and destroyed again; the
// statistics count them all the same, as the load diagnosis reports what the
// document held. Whatever the simple forms do not cover (references, arcs,
// repeated or doubling-back positions whose chaining turns pieces round, a
// posList that announces its count) goes the objects' way, and so does every
// element that fails, so that its message and what it leaves behind stay.

#include "XMLAdapter.h"
#include "XMLEingabeKonverter.h"

#include "AnyType.h"
#include "AufzaehlungenSchema.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "reader/GmlGlieder.h"
#include "xml/DOMNode.h"

#include <memory>
#include <optional>
#include <vector>

namespace Verdil {

bool XMLAdapter::s_bDirektAbleiten = true;

namespace {

// The elements take the objects' way.
struct Umweg {};

GeoPunkt AlsPunkt(VerdilObjekt* position)
{
    std::unique_ptr<VerdilObjekt, Gml::Vernichter> halter(position);
    auto const* k = dynamic_cast<Koordinate const*>(position);
    if (k == nullptr)
        throw Umweg{};
    return GeoPunkt(k->X(), k->Y(), k->Z(), k->GibKoordRefSys(), k->GibHoehensystem());
}

} // namespace

void XMLAdapter::ZaehleErzeugte(Statistik* statistik, Sonderart art, std::size_t anzahl, Fachobjekt* gemacht) const
{
    Objektart const* typ = m_Sonderarten[art];
    for (std::size_t i = 0; i < anzahl; ++i)
        _Statistik(typ, typ->GibName(), gemacht, statistik, nullptr);
}

bool XMLAdapter::GeometrieDirektAbleiten(Eigenschaftselement const& e, XercesXML::DOMNode const& geometrie,
                                         Text const& gmlname)
{
    Eigenschaft const* eigenschaft = e.eigenschaft;
    Fachobjekt* objekt = e.objekt;
    if (!s_bDirektAbleiten || m_pEingabeKonverter == nullptr || eigenschaft == nullptr || objekt == nullptr ||
        !m_pEingabeKonverter->RepariertNachDemLaden() || !KompaktBisZurReparatur(true))
        return false;
    // The values RaeumeGeometrieAuf frees: derived by the repair, single,
    // not yet given.
    if (eigenschaft->IstKuenstlich() || eigenschaft->GibTyp() != typ_geometrie || eigenschaft->IstMehrwertig() ||
        !XMLEingabeKonverter::RepariertGeometrie(objekt->GibObjektart()))
        return false;
    bool const punkt = gmlname == m_str_Point;
    bool const kurve = gmlname == m_str_Curve;
    int const einheit = static_cast<int>(eigenschaft->GibEinheit());
    if (!(punkt && (einheit == einh_GM_Point || einheit == einh_GM_MultiPoint)) &&
        !(kurve && (einheit == einh_GM_Curve || einheit == einh_GM_MultiCurve)))
        return false;
    Datenbestand* const bestand = objekt->GibDatenbestand();
    // Checked below: no reference inside, no identifier another member names
    // or gives too, so workers may take this way as well.
    if (!PositionenDirektKompakt(bestand, e.filter, true))
        return false;
    for (Sonderart art : {sa_Punkt, sa_direct_position, sa_Linie, sa_gerades_Linienelement})
        if (m_Sonderarten[art] == nullptr || (e.filter != nullptr && e.filter->IstEnthalten(m_Sonderarten[art])))
            return false;
    // Reading may make objects (the first position of a pair of systems makes
    // its key object), which must not push these out of memory.
    FixMe haltObjekt(objekt);
    Text const name = eigenschaft->GibName();
    AnyType const* bisher = objekt->Gib(name);
    if (bisher != nullptr && !bisher->IstUnbelegt())
        return false;

    // Only the geometry element itself may carry an identifier: the object
    // made for it before is then the one the value is read into, and goes.
    std::vector<Text> ids;
    if (GmlMitBezuegen(geometrie, ids))
        return false;
    Text const id = GmlIdVon(geometrie);
    if (ids.size() > (id.size() != 0 ? 1u : 0u))
        return false;
    Fachobjekt* benannt = nullptr;
    std::optional<FixMe> haltBenannt;
    // The scan may have only noted the element's object: then it is never made.
    Objektart const* const benannteArt = m_Sonderarten[punkt ? sa_Punkt : sa_Linie];
    bool const vorgemerkt = id.size() != 0 && VorgemerktNurSelbstErreichbar(id, benannteArt, bestand, false);
    if (id.size() != 0 && !vorgemerkt) {
        benannt = ObjektNachLokalerIdSuchen(id);
        if (benannt == nullptr || !Fachobjekt::PruefeTyp(benannt, m_Sonderarten[punkt ? sa_Punkt : sa_Linie]) ||
            benannt->GibDatenbestand() != bestand || !NurSelbstErreichbar(id, benannt))
            return false;
        haltBenannt.emplace(benannt);
    }

    Text const srsName = SrsVon(geometrie, Text(), nullptr);
    Bezugssysteme const systeme = LeiteBezugssystemeAb(srsName);
    // A pos element with a reference system of its own takes the objects' way.
    auto liesPos = [&](XercesXML::DOMNode const& pos) {
        if (pos.getNodeName() != m_stl_pos || !pos.getAttributeByName(m_stl_srsName).empty())
            throw Umweg{};
        double werte[3] = {0.0, 0.0, 0.0};
        int const anzahl = LiesPosZahlen(pos, werte);
        return AlsPunkt(KompaktePosition(werte, anzahl, systeme, bestand));
    };

    Geometrie* abgeleitet = nullptr;
    std::size_t punkte = 0, elemente = 0; // the objects the elements would make
    try {
        if (punkt) {
            XercesXML::DOMNode const lage = LageVon(geometrie);
            if (!lage.isValid())
                return false;
            // As the point's rule and then the represented point's rule give it.
            Gml::Halter<GeoPunkt> eigen(GeoPunkt::Erzeuge());
            eigen->FuegeHinzu(liesPos(lage));
            Gml::Halter<GeoPunkt> ergebnis(GeoPunkt::Erzeuge());
            ergebnis->FuegeHinzu(*eigen);
            abgeleitet = ergebnis.release();
            punkte = 1;
        } else {
            XercesXML::DOMNode const segmente = geometrie.getFirstElementChild();
            if (!segmente.isValid() || segmente.getNodeName() != m_stl_segments)
                return false;
            XercesXML::DOMNode segment = segmente.getFirstElementChild();
            if (!segment.isValid())
                return false;
            std::vector<GeoPunkt> kette;
            for (; segment.isValid(); segment = segment.getNextElementSibling()) {
                if (segment.getNodeName() != m_stl_LineStringSegment)
                    return false;
                XercesXML::DOMNode const erstes = segment.getFirstElementChild();
                if (!erstes.isValid())
                    return false;
                std::vector<GeoPunkt> teil;
                std::string const art = erstes.getNodeName();
                if (art == m_stl_posList || art == m_stl_coordinates) {
                    // An announced count that differs is reported by the reading.
                    if (art == m_stl_posList && !erstes.getAttributeByName(m_stl_count).empty())
                        return false;
                    std::vector<VerdilObjekt*> positionen;
                    Text srs = srsName;
                    Statistik ungezaehlt;
                    getCoordinates(positionen, erstes, ungezaehlt, e.filter, srs, bestand, art == m_stl_posList,
                                   true);
                    for (std::size_t i = 0; i < positionen.size(); ++i) {
                        VerdilObjekt* position = positionen[i];
                        positionen[i] = nullptr;
                        try {
                            teil.push_back(AlsPunkt(position));
                        } catch (...) {
                            for (VerdilObjekt* rest : positionen)
                                if (rest != nullptr)
                                    rest->Vernichte();
                            throw;
                        }
                    }
                } else {
                    for (XercesXML::DOMNode k = erstes; k.isValid(); k = k.getNextElementSibling())
                        teil.push_back(liesPos(k));
                }
                if (teil.size() < 2)
                    return false;
                punkte += teil.size();
                elemente += teil.size() - 1;
                // The chain holds a joint once; a segment that does not start
                // where the one before ended is chained by its end points.
                if (!kette.empty() && !(kette.back() == teil.front()))
                    return false;
                kette.insert(kette.end(), teil.begin() + (kette.empty() ? 0 : 1), teil.end());
            }
            // Repeated positions, and a line that runs back to its start at
            // once, have the chaining turn pieces round.
            for (std::size_t i = 0; i + 1 < kette.size(); ++i)
                if (kette[i] == kette[i + 1] || (i == 0 && kette.size() > 2 && kette[0] == kette[2]))
                    return false;
            // As the line's chain and then the represented line's join give it.
            GeoLinie linie;
            for (GeoPunkt const& p : kette)
                linie.FuegeHinzu(p, false);
            Gml::Halter<GeoLinie> ergebnis(GeoLinie::Erzeuge());
            ergebnis->FuegeHinzu(linie, false);
            ergebnis->Reduziere();
            abgeleitet = ergebnis.release();
        }
    } catch (Umweg const&) {
        return false;
    } catch (Ausnahme const&) {
        // The objects' way reports it as it does.
        return false;
    }

    Gml::Halter<AnyType> wert(AnyType::Erzeuge());
    wert->Setze<Geometrie*>(abgeleitet); // the value owns it from here
    objekt->Setze(name, wert.get());
    if (benannt == nullptr && !vorgemerkt)
        ZaehleErzeugte(e.statistik, punkt ? sa_Punkt : sa_Linie, 1, objekt);
    if (kurve)
        ZaehleErzeugte(e.statistik, sa_Punkt, punkte, objekt);
    ZaehleErzeugte(e.statistik, sa_direct_position, punkte, objekt);
    ZaehleErzeugte(e.statistik, sa_gerades_Linienelement, elemente, objekt);
    if (vorgemerkt)
        VorgemerktNurSelbstErreichbar(id, benannteArt, bestand, true);
    if (benannt != nullptr) {
        haltBenannt.reset();
        LokaleXmlIdEntfernen(id, benannt);
        benannt->Vernichte();
    }
    return true;
}

} // namespace Verdil

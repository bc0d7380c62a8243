// A geometry value read in place whose objects would be freed as soon as it
// is complete (RaeumeGeometrieAuf) is derived straight from its elements: a
// point from its pos; a curve of straight segments, a bare line string and a
// multi-curve of one of these from their positions. The
// objects would only be made, related, derived from and destroyed again; the
// statistics count them all the same, as the load diagnosis reports what the
// document held. Whatever the simple forms do not cover (references, arcs,
// repeated or doubling-back positions whose chaining turns pieces round, a
// posList that announces its count or names a system of its own, a
// multi-curve of several members, which the repair joins) goes the objects' way, and so does every
// element that fails, so that its message and what it leaves behind stay.

#include "XMLAdapter.h"
#include "XMLEingabeKonverter.h"

#include "AnyType.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Transaktion.h"
#include "Umgebung.h"
#include "reader/Fuelllauf.h"
#include "reader/GmlGlieder.h"
#include "reader/Gmlzugriff.h"
#include "xml/DOMNode.h"

#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace Verdil {

bool XMLAdapter::s_bDirektAbleiten = true;
std::atomic<unsigned> XMLAdapter::s_nDirektAbgeleitet{0};
bool XMLAdapter::s_bGeometrieAusAufzeichnung = true;
std::atomic<unsigned> XMLAdapter::s_nAusAufzeichnungAbgeleitet{0};

namespace {

// The elements take the objects' way.
struct Objektweg {};

// A compact position as its Koordinate.
template <class Kompaktwert>
Koordinate::KoordType AlsKoordinate(Kompaktwert const& w)
{
    Koordinate::KoordType k;
    k.m_dX = w.x;
    k.m_dY = w.y;
    k.m_fZ = w.z;
    k.m_cHoehensystem = w.hoehensystem;
    k.m_nKoordRefSys = w.koordRefSys;
    return k;
}

// The point that Koordinate would give.
template <class Kompaktwert>
GeoPunkt AlsPunkt(Kompaktwert const& w)
{
    Koordinate::KoordType const k = AlsKoordinate(w);
    return GeoPunkt(k.X(), k.Y(), k.Z(), k.GibKoordRefSys(false), k.GibHoehensystem(false));
}

// The same as a new point, owned by the caller.
template <class Kompaktwert>
GeoPunkt* NeuerPunkt(Kompaktwert const& w)
{
    Koordinate::KoordType const k = AlsKoordinate(w);
    return GeoPunkt::Erzeuge(k.X(), k.Y(), k.Z(), k.GibKoordRefSys(false), k.GibHoehensystem(false));
}

// The positions of the curve being read, x, y and z each (the height as the
// float a position holds); kept by the thread, so that a document's curves
// reuse one buffer. Held by a pointer: the kernel's static thread-local
// block must stay small (a library opened late shares the loader's surplus).
thread_local std::unique_ptr<std::vector<double>> t_pKette;

std::vector<double>& Kette()
{
    if (t_pKette == nullptr)
        t_pKette = std::make_unique<std::vector<double>>();
    return *t_pKette;
}

bool Gleich(double const* a, double const* b, double genauigkeit)
{
    return GeoPunkt::Gleich(a[0], a[1], static_cast<float>(a[2]), b[0], b[1], static_cast<float>(b[2]),
                            genauigkeit);
}

} // namespace

bool XMLAdapter::RepariertGeometrieGemerkt(Objektart const* art) const
{
    // An answer once given stays: a run keeps the last one.
    Fuelllauf::Stand* const lauf = Fuelllauf::Offen(this);
    if (lauf != nullptr)
        for (auto const& [gemerkt, antwort] : lauf->repariert)
            if (gemerkt == art)
                return antwort;
    bool repariert;
    {
        Sync::RegionLock sperre(&m_Cachesperre);
        auto eintrag = m_RepariertGeometrie.find(art);
        if (eintrag == m_RepariertGeometrie.end())
            eintrag = m_RepariertGeometrie.emplace(art, XMLEingabeKonverter::RepariertGeometrie(art)).first;
        repariert = eintrag->second;
    }
    if (lauf != nullptr)
        lauf->repariert.emplace_back(art, repariert);
    return repariert;
}

unsigned int XMLAdapter::GeometriekopieIndex(Objektart const* art, Eigenschaft const* eigenschaft)
{
    // The checks that refuse the write, and the definition it finds by name.
    if (art == nullptr || eigenschaft == nullptr || eigenschaft->IstNurLesbar() || eigenschaft->IstImplizit() ||
        eigenschaft->GibTyp() != typ_geometrie || eigenschaft->GibAggregation() != agg_ohne)
        return Fachobjekt::kKeinePosition;
    unsigned int index = 0;
    if (art->FindeEigenschaft(eigenschaft->GibName(), index) != eigenschaft)
        return Fachobjekt::kKeinePosition;
    return index;
}

bool XMLAdapter::GeometriekopieLaesstGleich(Fachobjekt const* objekt, unsigned int index)
{
    // What the write does besides storing, each already done or not to do:
    // its refusal of a reference object, the transaction's record, the
    // change flags it sets.
    if (objekt == nullptr || index == Fachobjekt::kKeinePosition || objekt->IstReferenz())
        return false;
    // A transaction that may record the write is left to record it.
    bool const transaktion = objekt->m_pDatenbestand != nullptr &&
                             objekt->m_pDatenbestand->GibTransaktion() != nullptr && Transaktion::IstAktiv();
    if (transaktion || !objekt->PruefeFlagge(Fachobjekt::kGeaendert | Fachobjekt::kVeraendert))
        return false;
    // The record as the write leaves it: a single geometry it owns.
    for (unsigned int i = 0; i < objekt->m_nWerte; ++i) {
        WertType const& satz = objekt->m_pWerte[i];
        if (satz.m_nIndex != index)
            continue;
        AnyWert const& wert = satz.Inhalt();
        if (satz.m_cZustand != WertType::kMitWert || wert.GibTyp() != typ_geometrie ||
            wert.GibAggregation() != agg_ohne || wert.IstUnbelegt() || !wert.BesitztInhalt() ||
            wert.IstLoeschend() || wert.IstGeoKomp())
            return false;
        Geometrie const* geometrie = wert.Gib<Geometrie*>();
        return geometrie != nullptr && geometrie->KopieGleicht();
    }
    return false;
}

bool XMLAdapter::GeometrieDirektMoeglich(Eigenschaft const* eigenschaft, Objektart const* art,
                                         Text const& gmlname) const
{
    if (!s_bDirektAbleiten || m_pEingabeKonverter == nullptr || eigenschaft == nullptr || art == nullptr ||
        !m_pEingabeKonverter->RepariertNachDemLaden() || !KompaktBisZurReparatur(true))
        return false;
    // The values RaeumeGeometrieAuf frees: derived by the repair, single,
    // not yet given.
    if (eigenschaft->IstKuenstlich() || eigenschaft->GibTyp() != typ_geometrie || eigenschaft->IstMehrwertig() ||
        !RepariertGeometrieGemerkt(art))
        return false;
    int const einheit = static_cast<int>(eigenschaft->GibEinheit());
    if (gmlname == m_str_Point || gmlname == m_str_MultiPoint)
        return einheit == einh_GM_Point || einheit == einh_GM_MultiPoint;
    if (gmlname == m_str_Curve || gmlname == m_str_LineString || gmlname == m_str_MultiCurve)
        return einheit == einh_GM_Curve || einheit == einh_GM_MultiCurve;
    return false;
}

bool XMLAdapter::GeometrieDirektAbleiten(Eigenschaftselement const& e, XercesXML::DOMNode const& geometrie,
                                         Text const& gmlname)
{
    return Gmlzugriff<XercesXML::DOMNode>::Ableiten(*this, e.objekt, e.eigenschaft, e.statistik, e.filter, geometrie,
                                                    gmlname);
}

XMLAdapter::Aufzeichnungsweg XMLAdapter::GeometrieAusAufzeichnung(Fachobjekt* objekt, Eigenschaftsfund const& f,
                                                                  XercesXML::Aufzeichnung const& aufzeichnung,
                                                                  std::size_t element, Statistik* statistik,
                                                                  Objektartfilter const* filter)
{
    // As GeometrieLesen comes to GeometrieDirektAbleiten.
    if (!s_bGeometrieAusAufzeichnung || m_Version.GibModellierung() != mod_uml)
        return Aufzeichnungsweg::umweg;
    Gml::Aufzeichnungsknoten const geometrie =
        Gml::Aufzeichnungsknoten(aufzeichnung, element, element).getFirstElementChild();
    if (!geometrie.isValid() || Geometriemodus() != 0)
        return Aufzeichnungsweg::umweg;
    try {
        Text const gmlname(geometrie.getNodeName());
        if (!Gmlzugriff<Gml::Aufzeichnungsknoten>::Ableiten(*this, objekt, f.eigenschaft, statistik, filter,
                                                             geometrie, gmlname))
            return Aufzeichnungsweg::abgelehnt;
    } catch (Gml::Umweg const&) {
        return Aufzeichnungsweg::umweg;
    }
    // A run counts on its own: the workers would share the counter's line.
    if (Fuelllauf::Stand* lauf = Fuelllauf::Offen(this))
        ++lauf->ausAufzeichnung;
    else
        s_nAusAufzeichnungAbgeleitet.fetch_add(1, std::memory_order_relaxed);
    return Aufzeichnungsweg::abgeleitet;
}

template <class Knoten>
bool XMLAdapter::Gmlzugriff<Knoten>::Ableiten(XMLAdapter& a, Fachobjekt* objekt, Eigenschaft const* eigenschaft,
                                              Statistik* statistik, Objektartfilter const* filter,
                                              Knoten const& geometrie, Text const& gmlname)
{
    if (objekt == nullptr || !a.GeometrieDirektMoeglich(eigenschaft, objekt->GibObjektart(), gmlname))
        return false;
    bool const punkt = gmlname == m_str_Point || gmlname == m_str_MultiPoint;
    Datenbestand* const bestand = objekt->GibDatenbestand();
    // GeometrieDirektMoeglich found positions compact until the repair for a
    // reader alone (checked below: no reference inside, no identifier another
    // member names or gives too, so workers may take this way as well); what
    // PositionenDirektKompakt asks besides: every position and point is made.
    if (bestand == nullptr || a.m_bNurZaehlen)
        return false;
    for (Sonderart art : {sa_Punkt, sa_direct_position, sa_Linie, sa_gerades_Linienelement})
        if (a.m_Sonderarten[art] == nullptr || (filter != nullptr && filter->IstEnthalten(a.m_Sonderarten[art])))
            return false;
    // Reading may make objects (the first position of a pair of systems makes
    // its key object), which must not push these out of memory.
    FixMe haltObjekt(objekt);
    Text const name = eigenschaft->GibName();
    AnyWert const* bisher = objekt->GibInhalt(name);
    if (bisher != nullptr && !bisher->IstUnbelegt())
        return false;

    // The element the value's point or line is read from: a multi-curve or
    // multi-point of one member reads that member as a curve or point (as the
    // objects' way reads each member), with the multi-element's srsName where
    // the member has none.
    Knoten kurve = geometrie;
    Text srsMulti;
    bool const mehrteilig = gmlname == m_str_MultiCurve || gmlname == m_str_MultiPoint;
    if (mehrteilig) {
        Knoten const glied = geometrie.getFirstElementChild();
        if (!glied.isValid() || glied.getNextElementSibling().isValid())
            return false;
        kurve = glied.getFirstElementChild();
        if (!kurve.isValid())
            return false;
        if (punkt ? !Gml::HatNamen(kurve, m_stl_Point)
                  : !Gml::HatNamen(kurve, m_stl_Curve) && !Gml::HatNamen(kurve, m_stl_LineString))
            return false;
        srsMulti = Text(geometrie.getAttributeByName(m_stl_srsName));
    }
    bool const linienzug = Gml::HatNamen(kurve, m_stl_LineString);

    // Only that element may carry an identifier: the object made for it
    // before is then the one the value is read into, and goes.
    std::vector<Text> ids;
    Text eigene;
    if (MitBezuegen(a, geometrie, ids, &eigene))
        return false;
    Text const id = mehrteilig ? GmlIdVon(a, kurve) : eigene;
    if (ids.size() > (id.size() != 0 ? 1u : 0u))
        return false;
    Fachobjekt* benannt = nullptr;
    std::optional<FixMe> haltBenannt;
    // The scan may have only noted the element's object: then it is never made.
    Objektart const* const benannteArt = a.m_Sonderarten[punkt ? sa_Punkt : sa_Linie];
    Kennungseintrag const* const vormerkung =
        id.size() != 0 ? a.VorgemerktNurSelbstErreichbar(id, benannteArt, bestand) : nullptr;
    bool const vorgemerkt = vormerkung != nullptr;
    if (id.size() != 0 && !vorgemerkt) {
        benannt = a.ObjektNachLokalerIdSuchen(id);
        if (benannt == nullptr || !Fachobjekt::PruefeTyp(benannt, benannteArt) ||
            benannt->GibDatenbestand() != bestand || !a.NurSelbstErreichbar(id, benannt))
            return false;
        haltBenannt.emplace(benannt);
    }

    Text const srsName = SrsVon(kurve, srsMulti, nullptr);
    Bezugssysteme const& systeme = a.BezugssystemeVon(srsName);
    // The numbers of a pos element; one with a reference system of its own
    // takes the objects' way.
    auto liesPos = [&](Knoten const& pos, double (&werte)[3]) {
        if (!Gml::HatNamen(pos, m_stl_pos) || !pos.getAttributeByName(m_stl_srsName).empty())
            throw Objektweg{};
        return LiesPosZahlen(a, pos, werte);
    };

    Geometrie* abgeleitet = nullptr;
    std::size_t punkte = 0, elemente = 0; // the objects the elements would make
    try {
        if (punkt) {
            Knoten const lage = LageVon(kurve);
            if (!lage.isValid())
                return false;
            double werte[3] = {0.0, 0.0, 0.0};
            int const anzahl = liesPos(lage, werte);
            // As the point's rule and then the represented point's rule give
            // it: each copies the position and systems of the one before into
            // an empty point, which leaves the point the compact position makes.
            abgeleitet = NeuerPunkt(a.KompaktePositionswerte(werte, anzahl, systeme, bestand));
            punkte = 1;
        } else {
            // A line string is one segment of its own.
            Knoten segment = kurve;
            if (!linienzug) {
                Knoten const segmente = kurve.getFirstElementChild();
                if (!segmente.isValid() || !Gml::HatNamen(segmente, m_stl_segments))
                    return false;
                segment = segmente.getFirstElementChild();
                if (!segment.isValid())
                    return false;
            }
            // Every position of the curve has the systems of its srsName: the
            // first one's, read as a compact position, stand for all.
            std::vector<double>& kette = Kette();
            kette.clear();
            std::optional<GeoPunkt> erster;
            double genauigkeit = 0.0;
            struct Kettenglied : Tupelziel {
                XMLAdapter& adapter;
                std::vector<double>& kette;
                std::optional<GeoPunkt>& erster;
                double& genauigkeit;
                Bezugssysteme const& systeme;
                Datenbestand* bestand;
                Kettenglied(XMLAdapter& a, std::vector<double>& k, std::optional<GeoPunkt>& e, double& g,
                            Bezugssysteme const& s, Datenbestand* b)
                    : adapter(a), kette(k), erster(e), genauigkeit(g), systeme(s), bestand(b)
                {
                }
                void Nimm(double const (&werte)[3], int anzahl) override
                {
                    if (!erster) {
                        Kompaktwert const w = adapter.KompaktePositionswerte(werte, anzahl, systeme, bestand);
                        erster.emplace(AlsPunkt(w));
                        genauigkeit = Umgebung::GibLaengengenauigkeit(erster->GibKoordRefSys());
                        Lege(w.x, w.y, w.z);
                        return;
                    }
                    Lege(werte[0], werte[1], anzahl == 3 ? static_cast<float>(werte[2]) : Koordinate::kOhneHoehe);
                }
                void Lege(double x, double y, float z)
                {
                    kette.push_back(x);
                    kette.push_back(y);
                    kette.push_back(static_cast<double>(z));
                }
            } glied(a, kette, erster, genauigkeit, systeme, bestand);

            for (; segment.isValid(); segment = linienzug ? Knoten() : segment.getNextElementSibling()) {
                if (!linienzug && !Gml::HatNamen(segment, m_stl_LineStringSegment))
                    return false;
                Knoten const erstes = segment.getFirstElementChild();
                if (!erstes.isValid())
                    return false;
                std::size_t const anfang = kette.size();
                bool const posList = Gml::HatNamen(erstes, m_stl_posList);
                if (posList || Gml::HatNamen(erstes, m_stl_coordinates)) {
                    Tupelform const form = TupelformVon(a, erstes, srsName, posList);
                    // An announced count that differs is reported by the
                    // reading; a posList of a system of its own has positions
                    // of another system.
                    if (form.angekuendigt >= 0 || (posList && !(form.srs == srsName)))
                        return false;
                    LiesTupel(a, erstes, form, glied);
                } else {
                    for (Knoten k = erstes; k.isValid(); k = k.getNextElementSibling()) {
                        double werte[3] = {0.0, 0.0, 0.0};
                        int const anzahl = liesPos(k, werte);
                        glied.Nimm(werte, anzahl);
                    }
                }
                std::size_t const teil = (kette.size() - anfang) / 3;
                if (teil < 2)
                    return false;
                punkte += teil;
                elemente += teil - 1;
                // The chain holds a joint once; a segment that does not start
                // where the one before ended is chained by its end points.
                if (anfang != 0) {
                    if (!Gleich(&kette[anfang - 3], &kette[anfang], genauigkeit))
                        return false;
                    kette.erase(kette.begin() + static_cast<std::ptrdiff_t>(anfang),
                                kette.begin() + static_cast<std::ptrdiff_t>(anfang + 3));
                }
            }
            // Repeated positions, and a line that runs back to its start at
            // once, have the chaining turn pieces round.
            std::size_t const n = kette.size() / 3;
            for (std::size_t i = 0; i + 1 < n; ++i)
                if (Gleich(&kette[3 * i], &kette[3 * i + 3], genauigkeit) ||
                    (i == 0 && n > 2 && Gleich(&kette[0], &kette[6], genauigkeit)))
                    return false;
            // As the line's chain and then the represented line's join give it.
            Gml::Halter<GeoLinie> ergebnis(GeoLinie::Erzeuge(*erster, kette.data() + 3, n - 1));
            ergebnis->Reduziere();
            abgeleitet = ergebnis.release();
        }
    } catch (Objektweg const&) {
        return false;
    } catch (Ausnahme const&) {
        // The objects' way reports it as it does.
        return false;
    }

    Gml::Halter<AnyType> wert(AnyType::Erzeuge());
    // As a content, which the object takes over as it is.
    wert->AnyWert::Setze<Geometrie*>(abgeleitet);
    objekt->Setze(name, wert.get());
    Erzeugte const erzeugte[] = {
        {punkt ? sa_Punkt : sa_Linie, benannt == nullptr && !vorgemerkt ? 1u : 0u},
        {sa_Punkt, punkt ? 0u : punkte},
        {sa_direct_position, punkte},
        {sa_gerades_Linienelement, elemente},
    };
    a.ZaehleErzeugte(statistik, erzeugte, std::size(erzeugte));
    if (vorgemerkt)
        a.VorgemerktNehmen(id, benannteArt, bestand, vormerkung);
    if (Fuelllauf::Stand* lauf = Fuelllauf::Offen(&a))
        ++lauf->direkt;
    else
        s_nDirektAbgeleitet.fetch_add(1, std::memory_order_relaxed);
    if (benannt != nullptr) {
        haltBenannt.reset();
        a.LokaleXmlIdEntfernen(id, benannt);
        benannt->Vernichte();
    }
    return true;
}

template bool XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::Ableiten(XMLAdapter&, Fachobjekt*, Eigenschaft const*,
                                                                   Statistik*, Objektartfilter const*,
                                                                   XercesXML::DOMNode const&, Text const&);
template bool XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::Ableiten(XMLAdapter&, Fachobjekt*,
                                                                         Eigenschaft const*, Statistik*,
                                                                         Objektartfilter const*,
                                                                         Gml::Aufzeichnungsknoten const&,
                                                                         Text const&);

} // namespace Verdil

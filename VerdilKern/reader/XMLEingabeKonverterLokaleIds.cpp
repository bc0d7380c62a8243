// The second pass of the XML reader: one empty domain object for every element
// that carries a document-local identifier, entered under it in the adapter's
// table before any object is filled, so that references resolve whatever the
// order of the members. Over a DOM tree, or by a progressive SAX scan version by
// version, in parallel when threads are configured.

#include "XMLEingabeKonverter.h"

#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Sync.h"
#include "TaskControl.h"
#include "Umgebung.h"
#include "reader/Idsammler.h"
#include "reader/Lesermeldungen.h"
#include "reader/Nebenlaeufigkeit.h"
#include "reader/XMLCreateRequest.h"
#include "xml/DOMNode.h"
#include "xml/SAXReader.h"
#include "xml/Vorabscanner.h"
#include "xml/XercesXML.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Verdil {

namespace M = Lesermeldung;

namespace {

// The GML geometry and topology elements that become objects of their own, and
// their object types.
std::pair<Text const*, Text const*> const* GmlTabelle(std::size_t& anzahl)
{
    using A = XMLAdapter;
    static std::pair<Text const*, Text const*> const tabelle[] = {
        {&A::m_str_Point, &A::m_str_Punkt},          {&A::m_str_Curve, &A::m_str_Linie},
        {&A::m_str_LineString, &A::m_str_Linie},     {&A::m_str_Edge, &A::m_str_Kante},
        {&A::m_str_Polygon, &A::m_str_Flaechenelement}, {&A::m_str_Ring, &A::m_str_Linie},
        {&A::m_str_LinearRing, &A::m_str_Linie},     {&A::m_str_Face, &A::m_str_Masche},
        {&A::m_str_Solid, &A::m_str_Volumen},        {&A::m_str_TopoSolid, &A::m_str_Koerper},
    };
    anzahl = std::size(tabelle);
    return tabelle;
}

// Hands the reference targets the SAX reader collected to the adapter, and
// stops the collection on every path out of the scan.
class Verweissammlung {
public:
    Verweissammlung(XercesXML::SAXReader& leser, XMLAdapter& adapter) : m_Leser(leser), m_Adapter(adapter)
    {
        m_Leser.collectReferences(&m_Verweise);
    }
    ~Verweissammlung() { m_Leser.collectReferences(nullptr); }
    Verweissammlung(Verweissammlung const&) = delete;
    Verweissammlung& operator=(Verweissammlung const&) = delete;

    void GibAb()
    {
        m_Adapter.VerweiszieleEintragen(m_Verweise);
        m_Verweise.clear();
    }
    // What the pre-scan collected in place of the reader.
    void Nimm(std::string_view verweis) { m_Verweise.emplace_back(verweis); }

private:
    XercesXML::SAXReader& m_Leser;
    XMLAdapter& m_Adapter;
    std::vector<std::string> m_Verweise;
};

// What pass 1 found for the version of the prefix, when it looked as pass 2
// looks now; null otherwise.
Vorabfunde::Fund* Vorabfund(Vorabfunde* funde, Text const& praefix, Idsuche const& suche)
{
    if (funde == nullptr)
        return nullptr;
    auto const fund = funde->versionen.find(praefix.AlsString());
    if (fund == funde->versionen.end())
        return nullptr;
    // References found besides do no harm: the replay passes them by.
    Idsuche const& damals = fund->second.suche;
    if (damals.namen != suche.namen || damals.mitglied != suche.mitglied || damals.uml != suche.uml ||
        (suche.verweise && !damals.verweise))
        return nullptr;
    return &fund->second;
}

// The hits a creation task of the scan takes at a time.
constexpr std::size_t kLauflaenge = 512;
// The member type names the scan keeps made.
constexpr std::size_t kMitgliedsarten = 16;

} // namespace

bool XMLEingabeKonverter::GmlObjektart(Text const& element, XercesXML::DOMNode const& knoten, Text& objektart)
{
    if (element == XMLAdapter::m_str_Node) {
        // An isolated node names the face that contains it.
        bool const isoliert = knoten.isValid() && knoten.findFirstNodeByName(XMLAdapter::m_stl_container).isValid();
        objektart = isoliert ? XMLAdapter::m_str_isolierter_Knoten : XMLAdapter::m_str_nicht_isolierter_Knoten;
        return true;
    }
    std::size_t anzahl = 0;
    auto const* tabelle = GmlTabelle(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (element == *tabelle[i].first) {
            objektart = *tabelle[i].second;
            return true;
        }
    }
    return false;
}

bool XMLEingabeKonverter::TrageLokaleIdEin(Fachobjekt* objekt, Text const& id, bool alsObjektId)
{
    try {
        m_pAdapter->LokaleXmlIdSetzen(objekt, id, false);
        if (alsObjektId)
            objekt->SetzeObjektId(id);
        return true;
    } catch (MultipleLocalXmlId const& e) {
        Umgebung::Meldung(e.GibMeldungstext(), e.GibSchwere(), M::kSchluesselMehrfach);
        return false;
    }
}

void XMLEingabeKonverter::AbbruchDurchBenutzer(eMeldTyp schwere)
{
    Fehler(Text(M::kAbbruchBenutzer), schwere);
    if (m_pEingabe != nullptr)
        m_pEingabe->Schliesse();
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    m_bAbgebrochen = true;
}

void XMLEingabeKonverter::SchreiteFort(double& akku, double schritt)
{
    akku += schritt;
    while (akku >= 1.0) {
        ++m_nFortschritt;
        Umgebung::Fortschrittsmeldung(m_nFortschritt, ft_schritt);
        akku -= 1.0;
    }
}

void XMLEingabeKonverter::LokaleIdsRegistrierenDOM(XercesXML::DOMNode const& wurzel, Datenbestand* bestand,
                                                   double schritt)
{
    m_pAdapter->LokaleXmlIdsLoeschen();
    double akku = 0.0;
    std::string const mitglied = Mitgliedsname(m_Version);
    std::string const schluesselwert = XMLAdapter::m_strKeyValue.AlsString();
    for (XercesXML::DOMNode c = wurzel.getFirstElementChild(); c.isValid(); c = c.getNextElementSibling()) {
        std::string const name = c.getNodeName();
        if (name == schluesselwert) {
            SchluesselwertRegistrieren(c, c.getFirstElementChild(), bestand);
            continue;
        }
        if (name != mitglied)
            continue;
        // Only the member's first element child is its object.
        XercesXML::DOMNode const objekt = c.getFirstElementChild();
        Text const id = objekt.isValid() ? LokaleIdVon(objekt) : Text();
        Text const art = id.size() != 0 ? Text(objekt.getNodeName()) : Text();
        if (art.size() != 0) {
            if (Fachobjekt* neu =
                    m_pAdapter->ObjektErzeugen(art, nullptr, nullptr, &m_mapStatistik, m_pFilterIgnorieren, true)) {
                // Entered nowhere, the member could never be reached again.
                if (!TrageLokaleIdEin(neu, id, m_bLokaleIdAlsObjektId))
                    neu->Vernichte();
                LokaleIdsRecRegistrierenDOM(objekt, bestand);
            }
        }
        if (Umgebung::AbbruchstatusErfragen()) {
            AbbruchDurchBenutzer(mt_fehler);
            return;
        }
        SchreiteFort(akku, schritt);
    }
}

void XMLEingabeKonverter::LokaleIdsRecRegistrierenDOM(XercesXML::DOMNode const& element, Datenbestand* bestand)
{
    Text const gml = m_pAdapter->PrefixZuNamespace(ns_gml);
    Text const basis = m_pAdapter->PrefixZuNamespace(ns_viakat);
    std::string const idName =
        (gml.size() != 0 ? gml.AlsString() + ":" : std::string()) + XMLAdapter::m_stl_id;
    for (XercesXML::DOMNode c = element.getFirstElementChild(); c.isValid(); c = c.getNextElementSibling()) {
        Text id(c.getAttributeByName(idName));
        // GML bound to a prefix of its own counts as the scan counts it.
        for (auto paar = IdAttributpaare().begin(); id.size() == 0 && paar != IdAttributpaare().end(); ++paar)
            id = Text(c.getAttributeByName(paar->second, paar->first));
        Text const lokal(c.getNodeName());
        Text const praefix(c.getNamespacePrefix());
        if (id.size() != 0 && lokal.size() != 0) {
            Text art;
            if ((praefix == gml || IdAttributpaare().count(c.getNamespaceUri()) != 0) && GmlObjektart(lokal, c, art)) {
                if (Fachobjekt* neu =
                        m_pAdapter->ObjektErzeugen(art, nullptr, nullptr, &m_mapStatistik, m_pFilterIgnorieren, true)) {
                    if (!TrageLokaleIdEin(neu, id, m_bLokaleIdAlsObjektId))
                        neu->Vernichte();
                    else if (bestand != nullptr)
                        bestand->Verschiebe(neu);
                }
            } else if (praefix == basis) {
                RegistriereSchluesseltabelle(c, lokal, id, bestand);
            }
        }
        LokaleIdsRecRegistrierenDOM(c, bestand);
    }
}

void XMLEingabeKonverter::RegistriereSchluesseltabelle(XercesXML::DOMNode const& element, Text const& art,
                                                       Text const& id, Datenbestand* bestand)
{
    Fachobjekt* neu = m_pAdapter->ObjektErzeugen(art, nullptr, nullptr, &m_mapStatistik, m_pFilterIgnorieren, true);
    if (neu == nullptr)
        return;
    // Only an embedded key-table entry stands on its own; any other embedded
    // object belongs to its member and is read with it.
    if (!neu->GibObjektart()->IstSchluesseltabelle()) {
        neu->Vernichte();
        return;
    }
    try {
        if (TrageLokaleIdEin(neu, id, true))
            m_pAdapter->ObjektInitialisieren(neu, element, bestand, &m_mapStatistik, m_pFilterIgnorieren, nullptr);
    } catch (InitializationError const& e) {
        Umgebung::Meldung(e.GibMeldungstext(), e.GibSchwere(), M::kSchluesselInit);
    }
    if (bestand != nullptr)
        bestand->Verschiebe(neu);
}

bool XMLEingabeKonverter::LokaleIdsRegistrierenSAX(Datenbestand*, double schritt)
{
    double const proTreffer =
        m_mapVersionen.empty() ? 1.0 : schritt / static_cast<double>(m_mapVersionen.size());
    // The scan lock outlives the pool: tasks still running take it.
    Sync::CriticalRegion scanSperre;
    int const n = m_bMultithreading && Umgebung::m_nThreadFaktor != 0
                      ? static_cast<int>(std::min(Umgebung::m_nThreadFaktor * Umgebung::m_nNumThreads,
                                                  Umgebung::m_nMaxThreads.load()))
                      : 0;
    // The tasks enter GML objects into the version's dataset side by side.
    Nebenlaeufigkeit const nebenlaeufig(n > 0);
    // Ends a pooled scan on every path: waits for the submitted tasks and releases
    // the pool before the scan lock they use goes.
    std::unique_ptr<TaskControl, Vernichter> pool;
    if (n > 0) {
        pool.reset(TaskControl::Erzeuge(100, n, n, 0, true));
        Sync::EnableLocking(true);
    }
    // With a pool the hits go out in runs: the hand-over and the scan lock are
    // paid once per run, and the loading thread only reads.
    std::vector<XMLCreateRequest::Treffer> lauf;
    auto gibAb = [&]() {
        if (lauf.empty())
            return;
        // A failed task surfaces here, before the next one goes out.
        pool->PruefeStatus();
        pool->Verarbeite(new XMLCreateRequest(this, m_pAdapter, std::move(lauf), m_bLokaleIdAlsObjektId,
                                              &m_mapStatistik, m_pFilterIgnorieren, &scanSperre));
        lauf.clear();
        lauf.reserve(kLauflaenge);
    };
    if (pool)
        lauf.reserve(kLauflaenge);
    // The scan reads every element: the references it passes tell the fill
    // which identified geometry no other element can name, when the fill
    // derives geometry in place.
    std::optional<Verweissammlung> verweise;
    if (RepariertNachDemLaden())
        verweise.emplace(*m_pSAXReader, *m_pAdapter);
    // The geometry the fill may derive in place: its object waits until
    // something asks for it.
    std::string const punkt = XMLAdapter::m_str_Point.AlsString();
    std::string const kurve = XMLAdapter::m_str_Curve.AlsString();
    // The type names of the member hits, each made once: a document has few
    // types and many members of each.
    Text const keineArt;
    Text gmlArt;
    std::vector<std::pair<std::string, Text>> mitgliedsarten;
    Text fremdeArt;
    auto Mitgliedsart = [&](std::string_view element) -> Text const& {
        for (auto const& [name, art] : mitgliedsarten)
            if (name == element)
                return art;
        if (mitgliedsarten.size() >= kMitgliedsarten) {
            fremdeArt = Text(std::string(element));
            return fremdeArt;
        }
        mitgliedsarten.emplace_back(std::string(element), Text(std::string(element)));
        return mitgliedsarten.back().second;
    };
    double akku = 0.0;
    for (auto const& eintrag : m_mapVersionen) {
        Version* version = eintrag.second;
        if (version == nullptr || !IstErsterPraefix(eintrag.first, *version))
            continue;
        WechsleVersion(*version);
        m_mapScanarten.clear();
        Datenbestand* versionsbestand = GibDatenbestand(GibNamespace(version), !m_bZaehlen);
        m_pSAXReader->reset();
        std::set<std::string> const namen = IdAttributnamen();
        std::string const mitglied = Mitgliedsname(*version);
        bool const uml = version->GibModellierung() == mod_uml;
        // Older EXPRESS-modelled documents carry their key tables as key-value
        // elements, which the first pass has registered.
        bool const schluesseltabellen = uml || version->ToInt() >= 10150;

        // The pre-scan finds the same hits without the SAX reader, where it
        // can: pass 1's walk kept them, or a walk of its own finds them.
        Idsuche const suche{namen, mitglied, uml, verweise.has_value()};
        // The hits come in the pieces pass 1's walk was cut into.
        std::vector<Idtreffer> stuecke;
        bool vorab = false;
        if (Vorabfunde::Fund* fund = Vorabfund(m_pVorabfunde.get(), eintrag.first, suche)) {
            vorab = fund->gelungen;
            stuecke = std::move(fund->treffer);
        } else if (std::unique_ptr<XercesXML::Vorabscanner> const scanner = GibVorabscanner()) {
            stuecke.emplace_back();
            Idsammler sammler(suche, IdAttributpaare(), stuecke.back());
            ++m_nVorabdurchlaeufe;
            vorab = scanner->Durchlaufe(sammler);
            if (vorab)
                m_bVorabGanz = true;
        }
        if (!vorab) {
            stuecke.clear();
        } else {
            std::size_t treffer = 0;
            for (Idtreffer const& t : stuecke)
                treffer += t.treffer.size();
            m_pAdapter->ReserviereLokaleIds(treffer);
        }
        std::size_t stueck = 0;
        std::size_t naechster = 0;
        std::size_t naechsterVerweis = 0;
        bool erster = true;
        // The hit: in the SAX reader's texts, or in the pre-scan's buffer.
        std::string saxOben, saxElement, saxAttribut, saxWert;
        std::string_view oben, element, wert;
        auto hole = [&]() {
            if (!vorab) {
                bool const treffer = m_pSAXReader->getTopElementNameToAttribute(
                    saxOben, saxElement, saxAttribut, saxWert, namen, IdAttributpaare(), m_nNamenskodierung,
                    std::set<int>());
                oben = saxOben;
                element = saxElement;
                wert = saxWert;
                return treffer;
            }
            for (;;) {
                if (stueck == stuecke.size())
                    return false;
                Idtreffer const& gefunden = stuecke[stueck];
                bool const ende = naechster == gefunden.treffer.size();
                // The reference targets up to the hit, or after the piece's last one.
                std::size_t const bis = ende ? gefunden.verweise.size() : gefunden.treffer[naechster].verweiseBis;
                for (; verweise && naechsterVerweis < bis; ++naechsterVerweis)
                    verweise->Nimm(gefunden.Gib(gefunden.verweise[naechsterVerweis]));
                if (!ende)
                    break;
                ++stueck;
                naechster = naechsterVerweis = 0;
            }
            Idtreffer const& gefunden = stuecke[stueck];
            Idtreffer::Treffer const& t = gefunden.treffer[naechster++];
            oben = gefunden.Gib(t.oben);
            element = gefunden.Gib(t.element);
            wert = gefunden.Gib(t.wert);
            return true;
        };
        auto verwirf = [&]() {
            if (!vorab)
                m_pSAXReader->rejectCurrentNode();
        };
        while (hole()) {
            if (verweise)
                verweise->GibAb();
            bool const mitgliedstreffer = oben == mitglied;
            // The root of a UML document carries a gml:id too; it is left to the
            // reader, so that its content is scanned. An EXPRESS-modelled GML node
            // stays with the reader until it is classified. Every other hit is
            // dropped at once.
            // Only the first hit can be the root: a later one without a top
            // element follows a dropped hit, and left undecided it would end the
            // scan at its parent's end tag.
            bool const wurzel = oben.empty() && erster;
            erster = false;
            bool const knotenPruefen = !wurzel && !uml && !mitgliedstreffer && element == XMLAdapter::m_stl_Node;
            bool entschieden = wurzel || !knotenPruefen;
            if (!wurzel && !knotenPruefen)
                verwirf();
            Text const id{std::string(wert)};
            if (id.size() != 0) {
                // With a pool the task of the run leaves a registered
                // identifier out, under the same lock.
                Fachobjekt const* const vorhanden = pool ? nullptr : m_pAdapter->ObjektNachLokalerIdSuchen(id);
                bool const bekannt = vorhanden != nullptr;
                if (bekannt)
                    m_pAdapter->KennungMehrfach(id, vorhanden);
                Text const* art = &keineArt;
                bool gml = false;
                if (!bekannt) {
                    if (mitgliedstreffer) {
                        art = &Mitgliedsart(element);
                    } else {
                        // Set only where the element names a type.
                        gmlArt.clear();
                        gml = erzeugeGmlViakatNameSAX(Text(std::string(element)), gmlArt);
                        art = &gmlArt;
                        entschieden = entschieden || knotenPruefen;
                    }
                }
                bool const vormerken =
                    gml && verweise && versionsbestand != nullptr && (element == punkt || element == kurve);
                if (art->size() != 0 && ScanTreffer(*art, id, gml ? versionsbestand : nullptr, schluesseltabellen,
                                                    pool.get(), vormerken)) {
                    lauf.push_back(
                        XMLCreateRequest::Treffer{*art, id, gml ? versionsbestand : nullptr, vormerken});
                    if (lauf.size() >= kLauflaenge)
                        gibAb();
                }
            }
            if (!entschieden)
                verwirf();
            if (Umgebung::AbbruchstatusErfragen()) {
                // The run not handed out yet is dropped: nothing of it is made.
                lauf.clear();
                if (pool)
                    pool->Beende(false);
                AbbruchDurchBenutzer(mt_warnung);
                return false;
            }
            if (mitgliedstreffer)
                SchreiteFort(akku, proTreffer);
        }
        if (verweise)
            verweise->GibAb();
        // The next version starts when every object of this one is made.
        if (pool) {
            gibAb();
            pool->Beende(false);
        }
    }
    if (verweise)
        m_pAdapter->SetzeVerweiszieleVollstaendig();
    // Only the places of the members stay, for the filling pass.
    std::shared_ptr<Vorabfunde> stellen;
    if (m_pVorabfunde != nullptr)
        for (auto& [praefix, fund] : m_pVorabfunde->versionen)
            if (fund.stellen != nullptr) {
                if (stellen == nullptr)
                    stellen = std::make_shared<Vorabfunde>();
                stellen->versionen[praefix].stellen = std::move(fund.stellen);
            }
    m_pVorabfunde = std::move(stellen);
    return true;
}


bool XMLEingabeKonverter::ScanTreffer(Text const& art, Text const& id, Datenbestand* ziel, bool schluesseltabellen,
                                      TaskControl* pool, bool vormerken)
{
    Fachobjekt* objekt = nullptr;
    try {
        Objektart const* const typ = m_bZaehlen ? Objektart::Suche(art, &m_Version) : nullptr;
        bool const schluessel = typ != nullptr && typ->IstSchluesseltabelle();
        if (!schluesseltabellen && schluessel)
            return false;
        if (pool != nullptr)
            return true;
        auto const bekannt = m_mapScanarten.find(art);
        Objektart const* const gemerkt = bekannt != m_mapScanarten.end() ? bekannt->second : nullptr;
        if (vormerken) {
            Objektart const* const vorgemerkt = gemerkt != nullptr ? gemerkt : Objektart::Suche(art, &m_Version);
            if (m_pAdapter->LokaleXmlIdVormerken(id, vorgemerkt, ziel, &m_mapStatistik, m_pFilterIgnorieren,
                                                 m_bLokaleIdAlsObjektId)) {
                if (gemerkt == nullptr)
                    m_mapScanarten.emplace(art, vorgemerkt);
                return false;
            }
        }
        // A member entered under its identifier takes it as its own at once;
        // one entered nowhere is destroyed.
        bool const kennungFolgt = m_bLokaleIdAlsObjektId && ziel == nullptr;
        objekt = m_pAdapter->ObjektErzeugen(art, gemerkt, ziel, &m_mapStatistik, m_pFilterIgnorieren, true,
                                            kennungFolgt);
        if (objekt != nullptr && gemerkt == nullptr)
            m_mapScanarten.emplace(art, objekt->GibObjektart());
    } catch (AusnahmeBehaelter const& e) {
        Umgebung::Melde(-1, e.GibMeldungstext(), mt_fehler, pt_meldungen);
        objekt = nullptr;
    } catch (Ausnahme const& e) {
        Umgebung::Melde(-1, e.GibMeldungstext(), mt_fehler, pt_meldungen);
        objekt = nullptr;
    }
    // A member entered nowhere could never be reached again.
    if (objekt != nullptr && !TrageLokaleIdEin(objekt, id, m_bLokaleIdAlsObjektId) && ziel == nullptr)
        objekt->Vernichte();
    return false;
}

bool XMLEingabeKonverter::erzeugeGmlViakatNameSAX(Text const& element, Text& objektart)
{
    if (m_nGeometriemodus == 2) {
        if (m_Version.GibModellierung() == mod_uml) {
            Objektart const* position =
                m_pAdapter != nullptr ? m_pAdapter->GibSonderart(XMLAdapter::sa_direct_position) : nullptr;
            if (position == nullptr || !position->IstKonfiguriert())
                return false;
            m_nGeometriemodus = Umgebung::m_bExpressGeometrie ? 0 : 1;
        } else {
            m_nGeometriemodus = 0;
        }
    }
    // A node of an EXPRESS-modelled document is still with the reader; in a
    // UML-modelled one it was dropped and counts as not isolated.
    XercesXML::DOMNode knoten;
    if (element == XMLAdapter::m_str_Node && m_Version.GibModellierung() != mod_uml)
        knoten = m_pSAXReader->getCurrentNode();
    return GmlObjektart(element, knoten, objektart);
}

} // namespace Verdil

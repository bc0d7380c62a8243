// Domain objects from the member elements of a document: creation with filters
// and per-type statistics, and filling from the property elements.

#include "XMLAdapter.h"

#include "AufzaehlungenUmgebung.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Fuelllauf.h"
#include "reader/Aufzeichnungsknoten.h"
#include "schema/Schemameldungen.h"
#include "xml/Aufzeichnung.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/NodeFactory.h"
#include "xml/XercesXML.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

namespace Verdil {

namespace M = Adaptermeldung;

bool XMLAdapter::s_bAufgezeichnetFuellen = true;

namespace {

// The one region of every adapter's statistics: the reader's creation tasks
// share one map.
Sync::CriticalRegion& Statistiksperre()
{
    static Sync::CriticalRegion region;
    return region;
}

// A type's place among the remembered lines of the statistics.
template <class Platz, std::size_t N>
Platz& PlatzDer(Platz (&plaetze)[N], Objektart const* art)
{
    return plaetze[(reinterpret_cast<std::uintptr_t>(art) >> 4) % N];
}

// Reports a failed property and appends its text to the object's error text.
void Sammle(Text& fehler, Text const& meldung)
{
    Umgebung::Melde(-1, meldung, mt_fehler, pt_meldungen);
    fehler += meldung + Umgebung::GibZeilenumbruch();
}

// XML exceptions go under their catalogue entries where they have one.
void SammleXml(Text& fehler, Text const& klasse, Text const& meldung, eMeldTyp schwere)
{
    if (klasse == Text(M::kInitializationError))
        Umgebung::Meldung(meldung, schwere, M::kInitializationError);
    else if (klasse == Text(M::kMultipleLocalXmlId))
        Umgebung::Meldung(meldung, schwere, M::kMultipleLocalXmlId);
    else
        Umgebung::Melde(-1, meldung, mt_fehler, pt_meldungen);
    fehler += meldung + Umgebung::GibZeilenumbruch();
}

// A kernel exception, held or not (an empty carrier has no class).
void SammleAusnahme(Text& fehler, Ausnahme const* ausnahme, Text const& meldung)
{
    if (dynamic_cast<XmlAusnahme const*>(ausnahme) != nullptr)
        SammleXml(fehler, ausnahme->GibKlassenname(), meldung, ausnahme->GibSchwere());
    else
        Sammle(fehler, M::kAusnahmefehler + meldung);
}

// Reads one property; what fails is reported and collected, and the walk goes on.
template <class Lies>
void LiesGesammelt(Text& fehler, Lies lies)
{
    try {
        lies();
    } catch (XercesXML::Exception const& e) {
        Sammle(fehler, Text(e.getMessage()));
    } catch (TypUngueltig const& e) {
        Sammle(fehler, e.GibMeldungstext());
    } catch (AusnahmeBehaelter const& e) {
        SammleAusnahme(fehler, e.GibAusnahme(), e.GibMeldungstext());
    } catch (Ausnahme const& e) {
        SammleAusnahme(fehler, &e, e.GibMeldungstext());
    }
}

// The document name of a property element: prefix, colon, local name.
Text Elementname(std::string const& praefix, std::string const& lokal)
{
    Text name(praefix);
    if (name.size() != 0)
        name += Text(":");
    name += Text(lokal);
    return name;
}

// The same from a qualified name: prefix and local name are cut at the first
// colon, so the name is the qualified name itself, less a colon with nothing
// before it.
Text Elementname(XMLCh const* qname)
{
    return Text(XercesXML::transcodeFromXMLCh(qname != nullptr && *qname == u':' ? qname + 1 : qname));
}

} // namespace

// ------------------------------------------------------------------ creation

Fachobjekt* XMLAdapter::ObjektErzeugen(Objektart const* art, Datenbestand* ziel, Statistik* statistik,
                                       Objektartfilter const* filter, bool kennungFolgt) const
{
    // The version first: the name is a copy.
    if (VorNeuenNetzklassen() && m_Sonderarten[sa_Strecke_SO] != nullptr && art->GibName() == m_str_Strecke)
        art = m_Sonderarten[sa_Strecke_SO];
    Fachobjekt* objekt = nullptr;
    if (!m_bNurZaehlen && (filter == nullptr || !filter->IstEnthalten(art))) {
        // Made straight in a dataset of its version: the same as made free and
        // moved in, with the dataset section taken once. A dataset under a
        // transaction would record the making, which a move does not.
        bool const direkt = ziel != nullptr && ziel->GibTransaktion() == nullptr && art->IstKonfiguriert() &&
                            *art->GibVersion() == ziel->GibVersion();
        // An identifier given at once spares the generated one, which would be
        // built and entered in the dataset only to be replaced. Made by force
        // only when the type admits instances: otherwise the usual way refuses
        // it with its message.
        if (kennungFolgt && (direkt || ziel == nullptr) && art->IstKonfiguriert() && art->IstInstanzierbar())
            objekt = Fachobjekt::Erzeuge(art, direkt ? ziel : nullptr, true);
        else if (direkt)
            objekt = Fachobjekt::Erzeuge(art, ziel, false);
        else
            objekt = art->GibInstanz();
    }
    _Statistik(art, art->GibName(), objekt, statistik, filter);
    if (ziel != nullptr && objekt != nullptr && objekt->GibDatenbestand() != ziel) {
        // A dataset that refuses the object (another version) leaves it free:
        // nobody else holds it.
        try {
            ziel->Verschiebe(objekt);
        } catch (...) {
            if (objekt->GibDatenbestand() == nullptr)
                objekt->Vernichte();
            throw;
        }
    }
    return objekt;
}

Fachobjekt* XMLAdapter::ObjektErzeugen(Text const& name, Objektart const* art, Datenbestand* ziel,
                                       Statistik* statistik, Objektartfilter const* filter, bool praefixWeg,
                                       bool kennungFolgt) const
{
    if (art == nullptr) {
        Text typname = name;
        if (praefixWeg)
            Split(typname);
        // The catalogue keeps every type it makes until shut-down; a document
        // may name any number of types.
        art = Objektart::Suche(typname, &m_Version);
        if (art == nullptr) {
            if (m_bNurZaehlen) {
                _Statistik(nullptr, typname, nullptr, statistik, filter);
                return nullptr;
            }
            throw NichtInVIAKATVersion(Text(Schemameldung::kObjektart) + typname +
                                           Text(Schemameldung::kNichtKonfiguriertVersion) + m_Version.GibText(true),
                                       at_NichtKonfig, mt_fehler, nullptr);
        }
    }
    return ObjektErzeugen(art, ziel, statistik, filter, kennungFolgt);
}

Fachobjekt* XMLAdapter::ObjektErzeugen(XercesXML::DOMNode const& element, Datenbestand* ziel,
                                       Statistik* statistik, Objektartfilter const* filter, bool umhuellt)
{
    Text name(element.getNodeName());
    Split(name);
    Text const& mitglied = m_Version.GibModellierung() == mod_uml ? m_strGmlFeatMem : m_strElmtName;
    Fachobjekt* objekt = nullptr;
    if (name != m_strKeyValue && !(umhuellt && name == mitglied)) {
        if (umhuellt || name.size() == 0)
            return nullptr;
        objekt = ObjektErzeugen(name, nullptr, nullptr, statistik, filter, false);
    } else {
        XercesXML::DOMNode const kind = element.getFirstElementChild();
        if (!kind.isValid())
            return nullptr;
        auto attribut = [&kind](Text const& n) { return Text(kind.getAttributeByName(n.AlsString())); };
        Text id = attribut(umhuellt ? m_strGmlIdAttribut : m_str_id);
        if (umhuellt && id.size() == 0) {
            // The document may write the identifier attribute with the prefix it
            // binds GML to, and in its GML 3.2 form.
            auto mitPraefix = [&](Text const& attributname) {
                Text const q = NameMitPrefix(ns_gml, attributname);
                return q.size() != 0 && q != attributname ? attribut(q) : Text();
            };
            id = mitPraefix(m_strGmlIdAttribut);
            if (id.size() == 0 && m_strGml32IdAttribut.size() != 0 && m_strGml32IdAttribut != m_strGmlIdAttribut) {
                id = attribut(m_strGml32IdAttribut);
                if (id.size() == 0)
                    id = mitPraefix(m_strGml32IdAttribut);
            }
            // Or with a prefix of its own, as the scan finds it.
            for (char const* uri : {Adaptername::kGml, Adaptername::kGml32})
                if (id.size() == 0)
                    id = Text(kind.getAttributeByName(m_str_id.AlsString(), uri));
        }
        if (id.size() != 0) {
            try {
                if (Fachobjekt* vorhanden = UriAufloesen(id, !umhuellt))
                    return vorhanden;
            } catch (ObjectToUriNotAvailable const&) {
                // made by its class name below
            }
        }
        Text const klasse(kind.getNodeName());
        if (klasse.size() == 0)
            return nullptr;
        if (!umhuellt) {
            objekt = ObjektErzeugen(klasse, nullptr, nullptr, statistik, filter, false);
        } else {
            // A member wrapper makes only key-table entries here; the reader's
            // passes make every other member.
            Objektart const* art = Objektart::Suche(klasse, &m_Version);
            if (art != nullptr && art->IstSchluesseltabelle())
                objekt = ObjektErzeugen(klasse, art, nullptr, statistik, filter, false);
        }
    }
    if (objekt == nullptr)
        return nullptr;
    try {
        ObjektInitialisieren(objekt, element, ziel, statistik, filter, nullptr);
    } catch (InitializationError const& fehler) {
        objekt->Vernichte();
        throw InitializationError(fehler);
    }
    return objekt;
}

void XMLAdapter::_Statistik(Objektart const* art, Text const& name, Fachobjekt* objekt, Statistik* statistik,
                            Objektartfilter const*, int anzahl) const
{
    if (objekt != nullptr || m_bNurZaehlen) {
        ZaehleGemacht(art, name, statistik, anzahl);
        return;
    }
    if (statistik == nullptr || m_pElternAdapter != nullptr)
        return;
    Sync::RegionLock sperre(&Statistiksperre());
    auto eintrag = statistik->find(name);
    if (eintrag != statistik->end()) {
        --eintrag->second.second;
        return;
    }
    statistik->emplace(name, std::make_pair(art, -1));
    Umgebung::Melde(-1, M::kFilterVorn + name + M::kFilterHinten, mt_info, pt_meldungen);
}

void XMLAdapter::ZaehleGemacht(Objektart const* art, Text const& name, Statistik* statistik, int anzahl) const
{
    // A geometry adapter reads for another adapter, whose statistics count.
    if (statistik == nullptr || m_pElternAdapter != nullptr)
        return;
    Sync::RegionLock sperre(&Statistiksperre());
    ZaehleGemachtGesperrt(art, name, *statistik, anzahl);
}

void XMLAdapter::ZaehleGemacht(Objektart const* art, Statistik* statistik) const
{
    if (statistik == nullptr || m_pElternAdapter != nullptr)
        return;
    Sync::RegionLock sperre(&Statistiksperre());
    ZaehleGemachtGesperrt(art, *statistik, 1);
}

void XMLAdapter::ZaehleErzeugte(Statistik* statistik, Erzeugte const* erzeugte, std::size_t n) const
{
    if (statistik == nullptr || m_pElternAdapter != nullptr)
        return;
    // A run adds its counts at its end: the sums are the same, and the
    // workers take the statistics' lock once per run.
    if (Fuelllauf::Stand* lauf = Fuelllauf::Offen(this)) {
        lauf->Zaehle(statistik, erzeugte, n);
        return;
    }
    Sync::RegionLock sperre(&Statistiksperre());
    for (std::size_t i = 0; i < n; ++i) {
        if (erzeugte[i].anzahl == 0)
            continue;
        ZaehleGemachtGesperrt(m_Sonderarten[erzeugte[i].art], *statistik, static_cast<int>(erzeugte[i].anzahl));
    }
}

void XMLAdapter::Fuelllauf::Stand::Zaehle(Statistik* statistik, Erzeugte const* erzeugte, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (erzeugte[i].anzahl == 0)
            continue;
        auto z = std::find_if(zaehlungen.begin(), zaehlungen.end(), [&](Zaehlung const& bisher) {
            return bisher.statistik == statistik && bisher.art == erzeugte[i].art;
        });
        if (z == zaehlungen.end())
            zaehlungen.push_back(Zaehlung{statistik, erzeugte[i].art, erzeugte[i].anzahl});
        else
            z->anzahl += erzeugte[i].anzahl;
    }
}

void XMLAdapter::Fuelllauf::Stand::GibZaehlungenAb()
{
    if (zaehlungen.empty())
        return;
    Sync::RegionLock sperre(&Statistiksperre());
    for (Zaehlung const& z : zaehlungen)
        adapter->ZaehleGemachtGesperrt(adapter->m_Sonderarten[z.art], *z.statistik, static_cast<int>(z.anzahl));
    zaehlungen.clear();
}

void XMLAdapter::ZaehleGemachtGesperrt(Objektart const* art, Text const& name, Statistik& statistik,
                                       int anzahl) const
{
    Statistikplatz* platz = nullptr;
    if (&statistik == m_pGemerkteStatistik && art != nullptr) {
        platz = &PlatzDer(m_Statistikplaetze, art);
        // The type's line, unless another name was counted for the type.
        if (platz->art == art && platz->zeile->first == name) {
            platz->zeile->second.second += anzahl;
            return;
        }
    }
    auto eintrag = statistik.find(name);
    if (eintrag == statistik.end())
        eintrag = statistik.emplace(name, std::make_pair(art, anzahl)).first;
    else
        eintrag->second.second += anzahl;
    if (platz != nullptr)
        *platz = Statistikplatz{art, &*eintrag, eintrag->first == art->GibName()};
}

void XMLAdapter::ZaehleGemachtGesperrt(Objektart const* art, Statistik& statistik, int anzahl) const
{
    // Without a copy of the name, which costs more than the counting.
    if (&statistik == m_pGemerkteStatistik && art != nullptr) {
        Statistikplatz& platz = PlatzDer(m_Statistikplaetze, art);
        if (platz.art == art && platz.eigenerName) {
            platz.zeile->second.second += anzahl;
            return;
        }
    }
    ZaehleGemachtGesperrt(art, art->GibName(), statistik, anzahl);
}

void XMLAdapter::StatistikMerken(Statistik* statistik)
{
    Sync::RegionLock sperre(&Statistiksperre());
    m_pGemerkteStatistik = statistik;
    for (Statistikplatz& platz : m_Statistikplaetze)
        platz = Statistikplatz{};
}

// ------------------------------------------------------------------ filling

namespace {

// What a fill holds through plain pointers stays resident until it ends: the
// object it fills, and every object the store hands the thread meanwhile (the
// geometry made for it, the objects it links), whatever the page calls in
// between push out of the pool.
struct Fuellhalt {
    explicit Fuellhalt(Fachobjekt const* objekt) : objekt(objekt) {}
    FixMe objekt;
    PasHaltebereich bereich;
};

} // namespace

bool XMLAdapter::ObjektInitialisieren(Fachobjekt* objekt, XercesXML::DOMNode const& element, Datenbestand* ziel,
                                      Statistik* statistik, Objektartfilter const* filter,
                                      Sync::CriticalRegion* sperre)
{
    Fuellhalt halt(objekt);
    if (ziel != nullptr)
        ziel->Verschiebe(objekt);
    Text fehler;
    XercesXML::DOMNode kind = element.getFirstElementChild();
    while (kind.isValid()) {
        Text const name = Elementname(kind.getNamespacePrefix(), kind.getNodeName());
        LiesGesammelt(fehler, [&] { EigenschaftswertHinzufuegen(objekt, name, kind, statistik, filter); });
        if (sperre != nullptr) {
            Sync::RegionLock schritt(sperre);
            kind = kind.getNextElementSibling();
        } else {
            kind = kind.getNextElementSibling();
        }
    }
    return Abschliessen(objekt, ziel, fehler);
}

bool XMLAdapter::ObjektInitialisieren(Fachobjekt* objekt, XercesXML::Aufzeichnung const& aufzeichnung,
                                      std::size_t element, XercesXML::NodeFactory& fabrik, Datenbestand* ziel,
                                      Statistik* statistik, Objektartfilter const* filter)
{
    Fuellhalt halt(objekt);
    // A worker's batch has entered its objects already: the dataset section
    // is not taken again for each.
    if (ziel != nullptr && (objekt == nullptr || objekt->GibDatenbestand() != ziel))
        ziel->Verschiebe(objekt);
    Text fehler;
    for (std::size_t kind = aufzeichnung.ErstesKind(element); kind != XercesXML::Aufzeichnung::npos;
         kind = aufzeichnung.NaechstesGeschwister(kind)) {
        Text const name = Elementname(aufzeichnung.QName(kind));
        LiesGesammelt(fehler, [&] {
            // The property of an element without elements inside is found
            // from its text, and a plain value (whatever its attributes) or a
            // plain reference read from its text and attributes; geometry the
            // direct way derives is read from the recording as well; any
            // other element is built first, as the property may read it.
            std::optional<Eigenschaftsfund> fund;
            bool direktGeprueft = false;
            if (aufzeichnung.ErstesKind(kind) == XercesXML::Aufzeichnung::npos) {
                fund.emplace();
                if (EigenschaftswertAusText(objekt, name,
                                            XercesXML::transcodeFromXMLCh(aufzeichnung.Textinhalt(kind).c_str()),
                                            *fund) ||
                    VerweisAusAufzeichnung(objekt, name, aufzeichnung, kind, *fund, statistik, filter))
                    return;
            } else if (s_bGeometrieAusAufzeichnung && !objekt->GibObjektart()->IstSchluesseltabelle() &&
                       Gml::AlsDomBaubar(aufzeichnung, kind)) {
                // Found before the element is built, which cannot fail then:
                // what fails first fails as it would.
                fund.emplace(FindeEigenschaft(objekt, name, false));
                if (fund->typ == typ_geometrie && !fund->uebergehen) {
                    Aufzeichnungsweg const weg =
                        GeometrieAusAufzeichnung(objekt, *fund, aufzeichnung, kind, statistik, filter);
                    if (weg == Aufzeichnungsweg::abgeleitet)
                        return;
                    direktGeprueft = weg == Aufzeichnungsweg::abgelehnt;
                }
            }
            XercesXML::DOMNode const huelle = fabrik.buildRecorded(aufzeichnung, kind, aufzeichnung.Hinter(kind));
            XercesXML::DOMNode const element = huelle.getFirstElementChild();
            if (direktGeprueft)
                GeometrieLesen(Eigenschaftselement{objekt, name, element, statistik, filter, fund->eigenschaft,
                                                   fund->ziel, fund->lokal},
                               true);
            else if (fund)
                EigenschaftswertLesen(objekt, name, element, *fund, statistik, filter);
            else
                EigenschaftswertHinzufuegen(objekt, name, element, statistik, filter);
        });
    }
    return Abschliessen(objekt, ziel, fehler);
}

bool XMLAdapter::Abschliessen(Fachobjekt* objekt, Datenbestand* ziel, Text fehler)
{
    Text const nachbehandlung = Nachbehandeln(objekt, ziel);
    if (nachbehandlung.size() != 0) {
        if (fehler.size() != 0)
            fehler += Umgebung::GibZeilenumbruch();
        fehler += nachbehandlung;
    }
    if (fehler.size() == 0)
        return true;
    Text const id = objekt->ObjektIdErfragen();
    throw InitializationError(M::kInitVorn + objekt->KlassennamenErfragen(false) + M::kInitObjektId +
                                  (id.size() != 0 ? id : Text(M::kNichtGesetzt)) + M::kInitHinten,
                              at_FehlerInit, mt_fehler, objekt);
}

} // namespace Verdil

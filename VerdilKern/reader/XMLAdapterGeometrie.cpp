// The dispatch of embedded GML geometry and topology to its readers, and the
// rules all readers share: identity by GML id, links by XLink href, making and
// placing new objects, and attaching the result to the owner.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "reader/GmlGlieder.h"
#include "reader/Gmlzugriff.h"
#include "xml/DOMNode.h"

#include <memory>
#include <string>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

// GML readers active on this thread; a real document nests a few levels.
thread_local int t_nTiefe = 0;
// The count belongs to the thread and not to an adapter, so adapters that call each other on one
// thread share the limit. With 64 readers active, the next one is refused.
constexpr int kMaxTiefe = 64;

} // namespace

XMLAdapter::Verschachtelung::Verschachtelung(XMLAdapter& adapter)
{
    // The test must come before the increment. When a constructor throws, its destructor does not
    // run, so a count raised earlier would never be taken back.
    if (t_nTiefe >= kMaxTiefe)
        adapter.WirfGmlFehler(Text(M::kZuTief), at_FehlerInhalt);
    ++t_nTiefe;
}

XMLAdapter::Verschachtelung::~Verschachtelung()
{
    // This also runs when an error unwinds the readers, so the thread starts its next document
    // from the right depth.
    --t_nTiefe;
}

void XMLAdapter::GmlSetzeBezugHinzu(Fachobjekt* objekt, QName name, Fachobjekt* ziel)
{
    Gml::Halter<AnyType> wert = Gml::Bezug(ziel);
    GmlHinzu(objekt, m_QNamen[name], *wert);
}

// Does not return. Callers rely on this and go on to use a pointer after their null check without
// a return of their own.
void XMLAdapter::WirfGmlFehler(Text const& meldung, unsigned int code)
{
    throw InitializationError(meldung, static_cast<eAusnTyp>(code), mt_fehler, this);
}

bool XMLAdapter::IstWertmodus() const
{
    // Both must hold: a geometry mode other than 0 and a version modelled in UML. The dispatcher
    // uses this to refuse bare line strings that have an owner.
    return m_nGeometrieModus != 0 && m_Version.GibModellierung() == mod_uml;
}

template <class Knoten>
Text XMLAdapter::Gmlzugriff<Knoten>::GmlIdVon(XMLAdapter const& a, Knoten const& element)
{
    return Text(GmlIdBytes(a, element));
}

template <class Knoten>
std::string XMLAdapter::Gmlzugriff<Knoten>::GmlIdBytes(XMLAdapter const& a, Knoten const& element)
{
    // A geometry adapter sees no ids at all. GmlIdentitaet then returns null, and its callers make
    // a new object for each element.
    if (a.m_bGeoAdapter)
        return std::string();
    // The names in their 8-bit form (m_stl_GmlId is m_strGmlIdAttribut's).
    std::string id = element.getAttributeByName(a.m_stl_GmlId);
    // The second name is tried only if it is set and the first found nothing.
    if (id.empty() && !a.m_stl_Gml32Id.empty())
        id = element.getAttributeByName(a.m_stl_Gml32Id);
    // A document may bind GML to a prefix of its own.
    static std::string const gml(Adaptername::kGml), gml32(Adaptername::kGml32);
    // The last two attempts ask by namespace instead of by prefix, so an id is found even if the
    // document calls GML something else. The first non-empty value wins, and an empty attribute
    // counts as missing.
    if (id.empty())
        id = element.getAttributeByName(m_stl_id, gml);
    if (id.empty())
        id = element.getAttributeByName(m_stl_id, gml32);
    return id;
}

// The nearest statement wins. With "A" on the polygon, "B" on its collection and "C" as standard
// the result is "A"; without the polygon's own it is "B", and without both it is "C". If nothing
// is given, the text is empty.
template <class Knoten>
Text XMLAdapter::Gmlzugriff<Knoten>::SrsVon(Knoten const& element, Text const& srsMulti, char const* standardSrs)
{
    Text srsName(element.getAttributeByName(m_stl_srsName));
    if (srsName.size() == 0)
        srsName = srsMulti;
    // standardSrs may be null, which means that there is no standard.
    if (srsName.size() == 0 && standardSrs != nullptr)
        srsName = Text(standardSrs);
    return srsName;
}

template <class Knoten>
Text XMLAdapter::Gmlzugriff<Knoten>::HrefVon(XMLAdapter const& a, Knoten const& element)
{
    return Text(HrefBytes(a, element));
}

// Asks for the prefixed attribute name first and for the local name in the XLink namespace second.
// An empty result means no link, which is how the readers tell links from inline content.
template <class Knoten>
std::string XMLAdapter::Gmlzugriff<Knoten>::HrefBytes(XMLAdapter const& a, Knoten const& element)
{
    std::string href = element.getAttributeByName(a.m_stlXlinkHref);
    if (href.empty()) {
        static std::string const lokal = m_str_href.AlsString(), xlink(Adaptername::kXlink);
        href = element.getAttributeByName(lokal, xlink);
    }
    return href;
}

// The template bodies stand in this source file, so the instances that other source files use have
// to be made here. MitBezuegen needs the byte versions for both node types; a further node type
// needs its own lines, or linking fails.
template std::string XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::GmlIdBytes(XMLAdapter const&,
                                                                           XercesXML::DOMNode const&);
template std::string XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::GmlIdBytes(XMLAdapter const&,
                                                                                 Gml::Aufzeichnungsknoten const&);
template std::string XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::HrefBytes(XMLAdapter const&,
                                                                          XercesXML::DOMNode const&);
template std::string XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::HrefBytes(XMLAdapter const&,
                                                                                Gml::Aufzeichnungsknoten const&);
template Text XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::GmlIdVon(XMLAdapter const&, XercesXML::DOMNode const&);
template Text XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::GmlIdVon(XMLAdapter const&,
                                                                         Gml::Aufzeichnungsknoten const&);
template Text XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::SrsVon(XercesXML::DOMNode const&, Text const&,
                                                                 char const*);
template Text XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::SrsVon(Gml::Aufzeichnungsknoten const&,
                                                                       Text const&, char const*);
template Text XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::HrefVon(XMLAdapter const&, XercesXML::DOMNode const&);
template Text XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::HrefVon(XMLAdapter const&,
                                                                        Gml::Aufzeichnungsknoten const&);

Text XMLAdapter::GmlIdVon(XercesXML::DOMNode const& element) const
{
    return Gmlzugriff<XercesXML::DOMNode>::GmlIdVon(*this, element);
}

Text XMLAdapter::SrsVon(XercesXML::DOMNode const& element, Text const& srsMulti,
                        char const* standardSrs) const
{
    return Gmlzugriff<XercesXML::DOMNode>::SrsVon(element, srsMulti, standardSrs);
}

Text XMLAdapter::HrefVon(XercesXML::DOMNode const& element) const
{
    return Gmlzugriff<XercesXML::DOMNode>::HrefVon(*this, element);
}

// Resolves a link and insists on its kind. A kind that the model of this version lacks is an error
// too, since no object could match it. The phrase names the expected kind in the message.
Fachobjekt* XMLAdapter::GmlVerweis(Text const& verweis, Sonderart art, char const* phrase)
{
    Fachobjekt* objekt = GmlUri(verweis);
    Objektart const* typ = m_Sonderarten[art];
    if (typ == nullptr || !Fachobjekt::PruefeTyp(objekt, typ))
        WirfGmlFehler(Text(M::kUri) + Text("\"") + verweis + Text("\"") + Text(M::kEsKonnte) + Text(phrase) +
                          Text(M::kBestimmtWerden) + Text(" ") + Text(M::kGefundenKlasse) +
                          objekt->GibObjektartname(),
                      at_FehlerInit);
    return objekt;
}

Fachobjekt* XMLAdapter::GmlIdentitaet(XercesXML::DOMNode const& element, Sonderart art, char const* phrase)
{
    Text const id = GmlIdVon(element);
    if (id.size() == 0)
        return nullptr;
    // An id is looked up as a link within the document: "f1" becomes "#f1". An element and the
    // links to it thus lead to the same object, whichever is read first.
    Fachobjekt* objekt = GmlVerweis(Text("#") + id, art, phrase);
    // An object that cannot be claimed gives null, just like a missing id, and the caller makes a
    // new one. An object of the wrong kind has already thrown above.
    return BeanspruchePerId(objekt) ? objekt : nullptr;
}

// Returns null if the version has no class for this kind. Each caller has to turn that into an
// error or handle it.
Fachobjekt* XMLAdapter::GmlNeu(Sonderart art, Datenbestand* ziel, Statistik& statistik,
                               Objektartfilter const* filter)
{
    Objektart const* typ = m_Sonderarten[art];
    if (typ == nullptr)
        return nullptr;
    return GmlErzeuge(typ, ziel, statistik, filter);
}

void XMLAdapter::GmlAnhaengen(Fachobjekt* eigner, Fachobjekt* ergebnis, Text const& eigenschaft,
                              char const* ersatzname, QName dargestellt, bool markieren)
{
    // A missing owner is no error: the readers call this without a check and return the object
    // instead.
    if (eigner == nullptr || ergebnis == nullptr)
        return;
    Text name;
    // A substitute name comes first and overrides the mode; the ring and solid readers use it to
    // add parts to their own objects. Otherwise a mode other than 0 takes the fixed relation given
    // in dargestellt, and mode 0 takes the property itself.
    if (ersatzname != nullptr)
        name = m_strPrefix0 + Text(ersatzname);
    else if (m_nGeometrieModus != 0)
        name = m_QNamen[dargestellt];
    else
        name = eigenschaft;
    Gml::Halter<AnyType> wert = Gml::Bezug(ergebnis);
    // In mode 0 the object is the property's own geometry, which a geometry
    // property takes as a reference only with this mark.
    wert->SetzeGeoKomp(markieren && m_nGeometrieModus == 0);
    GmlHinzu(eigner, name, *wert);
}

// Chooses the reader by element name. The result reaches the caller through the owner: it is
// attached there, and a geometry adapter without an owner gets the carrier back in eigner. Some
// readers come back here for their parts, so a solid, its polygon and its ring take three levels.
void XMLAdapter::EigenschaftswertGMLHinzufuegen(Fachobjekt*& eigner, Text const& eigenschaft,
                                                Text const& name, XercesXML::DOMNode const& element,
                                                Statistik* statistik, Objektartfilter const* filter,
                                                char const* standardSrs, char const* ersatzname)
{
    // This has to be the first step, so that the depth is checked before anything is made or read.
    Verschachtelung tiefe(*this);
    // Stands in when the caller wants no statistics, so the readers can take a reference without
    // testing for null.
    Statistik ersatz;
    Statistik& zaehler = statistik != nullptr ? *statistik : ersatz;
    FixMe fixiert(eigner);
    // Must be worked out before a carrier is made. That step sets eigner, and a later test would
    // take the carrier for an owner given by the caller.
    bool const ohneEigner = eigner == nullptr && m_bGeoAdapter;
    // Topology and bare line strings belong to EXPRESS-modelled versions, and a
    // geometry adapter reads them only for an owner (the ring of a polygon).
    bool const nurExpress = ohneEigner || m_Version.GibModellierung() == mod_uml;
    auto verweigere = [&] {
        WirfGmlFehler(Text(M::kEingebettet) + name + Text(M::kNichtUnterstuetzt), at_NichtBekannt);
    };
    // A geometry adapter reads geometry without owner into a carrier object of
    // its scratch dataset, which the caller gets back.
    auto traeger = [&](Text const& art) {
        if (!ohneEigner)
            return;
        // The scratch dataset is made on first need and then kept by the adapter for later
        // carriers.
        if (m_pGeoDatenbestand == nullptr)
            m_pGeoDatenbestand = Datenbestand::Erzeuge(&m_Version);
        eigner = m_pGeoDatenbestand->FuegeHinzu(Objektart::Gib(art, &m_Version));
    };

    if (name == m_str_Point || name == m_str_MultiPoint) {
        traeger(m_str_allgemeines_Punktobjekt);
        // Points are read without standardSrs and ersatzname, which are not handed on.
        EigenschaftswertPointHinzufuegen(name == m_str_MultiPoint, eigner, eigenschaft, element, zaehler,
                                         filter, nullptr, true);
    } else if (name == m_str_Node) {
        if (nurExpress)
            verweigere();
        EigenschaftswertNodeHinzufuegen(eigner, eigenschaft, element, zaehler, filter, false);
    } else if (name == m_str_Curve || name == m_str_MultiCurve) {
        traeger(m_str_allgemeines_Linienobjekt);
        EigenschaftswertCurveHinzufuegen(name == m_str_MultiCurve, eigner, eigenschaft, element, zaehler,
                                         filter, standardSrs, ersatzname, true);
    } else if (name == m_str_LineString) {
        // A curve property of a UML-modelled version may hold any of GML's
        // curves, the bare line string too: it is read as a curve then.
        if (ohneEigner)
            traeger(m_str_allgemeines_Linienobjekt);
        else if (nurExpress && IstWertmodus())
            verweigere();
        // A line string with an owner is read in an EXPRESS version, and in a UML version if the
        // geometry mode is 0; in another mode it has been refused by now.
        EigenschaftswertLineStringHinzufuegen(eigner, eigenschaft, element, zaehler, filter, standardSrs,
                                              ersatzname, true);
    } else if (name == m_str_Edge) {
        if (nurExpress)
            verweigere();
        EigenschaftswertEdgeHinzufuegen(eigner, eigenschaft, element, zaehler, filter);
    } else if (name == m_str_Polygon || name == m_str_MultiSurface) {
        traeger(m_str_allgemeines_Flaechenobjekt);
        // The returned surface is not needed: with attaching switched on, the surface of each ring
        // already hangs on the owner or the carrier.
        EigenschaftswertPolygonHinzufuegen(name == m_str_MultiSurface, eigner, eigenschaft, element, zaehler,
                                           filter, standardSrs, ersatzname, true);
    } else if (name == m_str_Face) {
        if (nurExpress)
            verweigere();
        EigenschaftswertFaceHinzufuegen(eigner, eigenschaft, element, zaehler, filter);
    } else if (name == m_str_Solid || name == m_str_MultiSolid) {
        traeger(m_str_Aufbauschicht);
        // Solids take no substitute name, so GmlAnhaengen names them by mode or property.
        EigenschaftswertSolidHinzufuegen(name == m_str_MultiSolid, eigner, eigenschaft, element, zaehler,
                                         filter, standardSrs);
    } else if (name == m_str_TopoSolid) {
        if (nurExpress)
            verweigere();
        EigenschaftswertTopoSolidHinzufuegen(eigner, eigenschaft, element, zaehler, filter);
    } else {
        // An unknown element gets the same error as one that this version or adapter does not
        // allow, with its name in the message.
        verweigere();
    }
}


} // namespace Verdil

// GML surfaces and solids: Polygon and MultiSurface into Flaechenelement
// objects bounded by rings of lines, Solid and MultiSolid into Volumen objects
// bounded by such surfaces.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "reader/Adaptermeldungen.h"
#include "reader/GmlGlieder.h"
#include "xml/DOMNode.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

// Guards finding or making the line-function key objects of a document with
// their local ids, so that parallel filling makes each only once.
std::mutex& Linienfunktionssperre()
{
    // A function-local static is built on the first call, and the language builds it once even
    // when threads race to it. One lock serves the whole process, so documents loaded side by side
    // share it.
    static std::mutex sperre;
    return sperre;
}

} // namespace

// A single polygon hands back the surface of its last ring. A multi surface hands back null,
// because its members are attached one by one and no single object stands for the whole.
Fachobjekt* XMLAdapter::EigenschaftswertPolygonHinzufuegen(
    bool multi, Fachobjekt* eigner, Text const& eigenschaft, XercesXML::DOMNode const& element,
    Statistik& statistik, Objektartfilter const* filter, char const* standardSrs, char const* ersatzname,
    bool anhaengen)
{
    if (!multi)
        return LiesPolygon(eigner, eigenschaft, element, statistik, filter, standardSrs, ersatzname,
                           anhaengen, Text());
    // The srsName of the collection is a fallback for its members: SrsVon takes a polygon's own
    // srsName first, then this one, then standardSrs.
    Text const srsMulti(element.getAttributeByName(m_stl_srsName));
    XercesXML::DOMNode glied = element.getFirstElementChild();
    if (!glied.isValid())
        WirfInhaltsfehler(Text(M::kKeinSurfaceMember));
    for (; glied.isValid(); glied = glied.getNextElementSibling()) {
        XercesXML::DOMNode const polygon = glied.getFirstElementChild();
        if (polygon.isValid()) {
            LiesPolygon(eigner, eigenschaft, polygon, statistik, filter, standardSrs, ersatzname, anhaengen,
                        srsMulti);
            continue;
        }
        // A member without an inline element must link to its surface. If both are there, the
        // inline element has already been read and the link is ignored.
        Text const href = HrefVon(glied);
        if (href.size() == 0)
            WirfInhaltsfehler(Text(M::kSurfaceMemberLeer));
        // GmlVerweis throws unless the target is a surface element, so the result needs no check
        // here. The linked surface is attached as it stands, and no ring is read for it.
        Fachobjekt* flaeche = GmlVerweis(href, sa_Flaechenelement, M::kKeinFlaechenelement);
        if (anhaengen)
            GmlAnhaengen(eigner, flaeche, eigenschaft, ersatzname, q_dargestellt_von_Flaeche, true);
    }
    return nullptr;
}

// Turns the null that GmlNeu gives for a kind without an object class into an error, so that
// LiesRing can use the result unchecked. The text in klasse serves the message alone.
Fachobjekt* XMLAdapter::GmlTeil(Sonderart art, char const* klasse, Datenbestand* bestand,
                                Statistik& statistik, Objektartfilter const* filter)
{
    Fachobjekt* objekt = GmlNeu(art, bestand, statistik, filter);
    if (objekt == nullptr)
        WirfGmlFehler(Text(M::kTeilNichtErzeugt) + Text(klasse) + Text(M::kTeilNichtErzeugtEnde),
                      at_FehlerInit);
    return objekt;
}

// One polygon can yield several surfaces, one per ring, and the last is returned. An exterior with
// two interiors gives three: the loop attaches the first at i = 1 and the second at i = 2, and the
// code after the loop attaches the third.
Fachobjekt* XMLAdapter::LiesPolygon(Fachobjekt* eigner, Text const& eigenschaft,
                                    XercesXML::DOMNode const& element, Statistik& statistik,
                                    Objektartfilter const* filter, char const* standardSrs,
                                    char const* ersatzname, bool anhaengen, Text const& srsMulti)
{
    // The new surfaces, lines and line functions go into the owner's dataset. Without an owner
    // this is null and is passed on to GmlNeu as such.
    Datenbestand* bestand = eigner != nullptr ? eigner->GibDatenbestand() : nullptr;
    auto neueFlaeche = [&] {
        Fachobjekt* neu = GmlNeu(sa_Flaechenelement, bestand, statistik, filter);
        if (neu == nullptr)
            WirfGmlFehler(Text(M::kFlaechenelementNichtErzeugt), at_FehlerInit);
        return neu;
    };
    // Null means either that the element has no id or that the object with this id could not be
    // claimed. Both cases get a new object, so the rings never go into an object claimed
    // elsewhere.
    Fachobjekt* flaeche = GmlIdentitaet(element, sa_Flaechenelement, M::kKeinFlaechenelement);
    if (flaeche == nullptr)
        flaeche = neueFlaeche();
    FixMe fixiert(flaeche);
    Text const srsName = SrsVon(element, srsMulti, standardSrs);

    if (!element.getFirstElementChild().isValid())
        WirfInhaltsfehler(Text(M::kPolygonLeer));
    // Only the rings count: a name or description before them begins no
    // surface of its own.
    std::vector<XercesXML::DOMNode> ringe;
    // The rings are gathered first so that the index below counts rings and not children. With a
    // name before the exterior, the exterior is still ring 0 and fills the object that carries the
    // polygon's id.
    for (XercesXML::DOMNode k = element.getFirstElementChild(); k.isValid(); k = k.getNextElementSibling()) {
        std::string const n = k.getNodeName();
        if (n == m_stl_exterior || n == m_stl_interior)
            ringe.push_back(k);
    }
    for (std::size_t i = 0; i < ringe.size(); ++i) {
        if (i > 0) {
            // Every further ring becomes a surface element of its own.
            if (anhaengen)
                GmlAnhaengen(eigner, flaeche, eigenschaft, ersatzname, q_dargestellt_von_Flaeche, true);
            // The previous surface must be attached before this line, since the variable then
            // points to the new one. The holder has to follow in the next step, or the surface now
            // being filled would not be held.
            flaeche = neueFlaeche();
            fixiert = FixMe(flaeche);
        }
        // The index comes from the element name and not from the position: exterior, interior,
        // interior gives 0, 1, 1. It selects the line function that tells an enclosing line from
        // an excluding one.
        LiesRing(flaeche, eigenschaft, ringe[i], ringe[i].getNodeName() == m_stl_exterior ? 0 : 1, bestand,
                 statistik, filter, srsName);
    }
    // The loop attaches a surface when the next ring begins, so the last one, or the sole one of a
    // polygon with one ring, is still open here.
    if (anhaengen)
        GmlAnhaengen(eigner, flaeche, eigenschaft, ersatzname, q_dargestellt_von_Flaeche, true);
    return flaeche;
}

// Puts an object between the surface and its lines: the surface refers to linien, and linien
// refers to the line function and to the lines of the ring. The index must be 0 or 1, as any other
// value would be treated as an excluding line.
void XMLAdapter::LiesRing(Fachobjekt* flaeche, Text const& eigenschaft, XercesXML::DOMNode const& rand,
                          int index, Datenbestand* bestand, Statistik& statistik,
                          Objektartfilter const* filter, Text const& srsName)
{
    Fachobjekt* linien =
        GmlTeil(sa_Linie_Flaechenelement, "Linie_Flaechenelement", bestand, statistik, filter);
    FixMe fixiert(linien);
    // This holder is used again below, where it is refilled with each linked line of the ring.
    Gml::Halter<AnyType> wert = Gml::Bezug(linien);
    GmlHinzu(flaeche, m_QNamen[q_beschrieben_durch_Linien], *wert);
    // A version whose model has no line function class gets its rings without one.
    if (m_Sonderarten[sa_Linienfunktion] != nullptr) {
        // The lock is held to the end of this block. Lookup, creation and registration must stay
        // under it together, or two threads could both miss the id and each make an object.
        std::lock_guard<std::mutex> sperre(Linienfunktionssperre());
        // There are two such ids, ending in 0 and 1, so the rings of a document share at most one
        // enclosing and one excluding key object through them.
        Text const id = Text(M::kLinienfunktionId) + Text(std::to_string(index));
        // A geometry adapter keeps no local ids, so it makes a new line function for each ring.
        Fachobjekt* funktion = m_bGeoAdapter ? nullptr : GmlLokal(id);
        // If an object of another type holds the id, it is passed over and a new line function is
        // made. Registering that one fails below, yet this ring still uses it, and the next ring
        // of the same index makes another.
        if (funktion == nullptr || !Fachobjekt::PruefeTyp(funktion, m_Sonderarten[sa_Linienfunktion])) {
            funktion = GmlTeil(sa_Linienfunktion, "Linienfunktion", bestand, statistik, filter);
            GmlKennung(funktion, Text(std::to_string(index)));
            GmlLangtext(funktion, index == 0 ? m_str_einschliessende_Linie : m_str_ausschliessende_Linie);
            if (!m_bGeoAdapter) {
                try {
                    GmlLokalSetzen(funktion, id);
                } catch (MultipleLocalXmlId const&) {
                    // Another object of the document holds the id; it keeps it.
                }
            }
        }
        GmlSetzeBezug(linien, q_bei_Linienfunktion, funktion);
    }

    XercesXML::DOMNode const ring = rand.getFirstElementChild();
    if (!ring.isValid())
        WirfInhaltsfehler(Text(M::kRingFehlt));
    std::string const name = ring.getNodeName();
    std::string const linie = m_str_Linie.AlsString();
    // A Ring is made of curve members, and other children are skipped. Each member is either a
    // link to a line or holds a curve inline; if it has both, the link wins.
    if (name == m_stl_Ring) {
        for (XercesXML::DOMNode glied = ring.getFirstElementChild(); glied.isValid();
             glied = glied.getNextElementSibling()) {
            if (glied.getNodeName() != m_stl_curveMember)
                continue;
            Text const href = HrefVon(glied);
            if (href.size() != 0) {
                Fachobjekt* ziel = GmlVerweis(href, sa_Linie, M::kKeineLinie);
                wert->Setze<Fachobjekt*>(ziel);
                GmlHinzu(linien, m_QNamen[q_Linie], *wert);
                continue;
            }
            XercesXML::DOMNode const kurve = glied.getFirstElementChild();
            if (!kurve.isValid())
                WirfInhaltsfehler(Text(M::kCurveMemberOhneInhalt));
            // The dispatcher takes the owner by reference and can replace a null one, so it gets a
            // copy. Here the owner is set, so it stays linien.
            Fachobjekt* eigner = linien;
            // Going back through the dispatcher lets a member hold whatever curve it knows, and
            // counts towards the nesting limit. The substitute name makes the curve a line of
            // linien, whatever the geometry mode.
            EigenschaftswertGMLHinzufuegen(eigner, eigenschaft, Text(kurve.getNodeName()), kurve, &statistik,
                                           filter, srsName.c_str(), linie.c_str());
        }
    } else if (name == m_stl_LinearRing) {
        // The dispatcher has no branch for LinearRing. The ring element itself is therefore handed
        // over under the name LineString.
        Fachobjekt* eigner = linien;
        EigenschaftswertGMLHinzufuegen(eigner, eigenschaft, m_str_LineString, ring, &statistik, filter,
                                       srsName.c_str(), linie.c_str());
    } else {
        WirfInhaltsfehler(Text(M::kEinElement) + Text(name) + Text(M::kImRandNichtUnterstuetzt));
    }
}

// As with surfaces, a single solid returns its object and a collection returns null after its
// members have been attached.
Fachobjekt* XMLAdapter::EigenschaftswertSolidHinzufuegen(bool multi, Fachobjekt* eigner,
                                                         Text const& eigenschaft,
                                                         XercesXML::DOMNode const& element,
                                                         Statistik& statistik, Objektartfilter const* filter,
                                                         char const* standardSrs)
{
    if (!multi)
        return LiesSolid(eigner, eigenschaft, element, statistik, filter, standardSrs, Text());
    Text const srsMulti(element.getAttributeByName(m_stl_srsName));
    XercesXML::DOMNode glied = element.getFirstElementChild();
    if (!glied.isValid())
        WirfInhaltsfehler(Text(M::kKeinSolidMember));
    for (; glied.isValid(); glied = glied.getNextElementSibling()) {
        XercesXML::DOMNode const solid = glied.getFirstElementChild();
        // Unlike a surface member, a solid member has to hold its Solid inline: one with just a
        // link ends in this error.
        if (!solid.isValid() || solid.getNodeName() != m_stl_Solid)
            WirfInhaltsfehler(Text(M::kSolidMemberLeer));
        LiesSolid(eigner, eigenschaft, solid, statistik, filter, standardSrs, srsMulti);
    }
    return nullptr;
}

// Finds or makes the volume, gives it the surfaces of its boundaries, and attaches it to the owner
// last. Exterior and interior are read alike and add to the same relation.
Fachobjekt* XMLAdapter::LiesSolid(Fachobjekt* eigner, Text const& eigenschaft,
                                  XercesXML::DOMNode const& element, Statistik& statistik,
                                  Objektartfilter const* filter, char const* standardSrs,
                                  Text const& srsMulti)
{
    Fachobjekt* volumen = GmlIdentitaet(element, sa_Volumen, M::kKeinVolumen);
    if (volumen == nullptr) {
        volumen =
            GmlNeu(sa_Volumen, eigner != nullptr ? eigner->GibDatenbestand() : nullptr, statistik, filter);
        if (volumen == nullptr)
            WirfGmlFehler(Text(M::kVolumenNichtErzeugt), at_FehlerInit);
    }
    FixMe fixiert(volumen);
    Text const srsName = SrsVon(element, srsMulti, standardSrs);
    if (!element.getFirstElementChild().isValid())
        WirfInhaltsfehler(Text(M::kSolidLeer));

    // The text must outlive the lambda calls below, as they pass a bare pointer into it.
    std::string const flaechen = m_str_hat_Flaeche.AlsString();
    // Adds the surfaces of one polygon to the volume. Since LiesPolygon makes a surface per ring,
    // a polygon with one hole adds two.
    auto lies = [&](XercesXML::DOMNode const& polygon) {
        Fachobjekt* halter = volumen;
        EigenschaftswertGMLHinzufuegen(halter, eigenschaft, m_str_Polygon, polygon, &statistik, filter,
                                       srsName.c_str(), flaechen.c_str());
    };
    for (XercesXML::DOMNode rand = element.getFirstElementChild(); rand.isValid();
         rand = rand.getNextElementSibling()) {
        std::string const n = rand.getNodeName();
        if (n != m_stl_exterior && n != m_stl_interior)
            continue;
        // A boundary may link straight to one surface element, which then joins the volume without
        // being read here.
        Text const href = HrefVon(rand);
        if (href.size() != 0) {
            Fachobjekt* flaeche = GmlVerweis(href, sa_Flaechenelement, M::kKeinFlaechenelement);
            Gml::Halter<AnyType> wert = Gml::Bezug(flaeche);
            GmlHinzu(volumen, m_QNamen[q_hat_Flaeche], *wert);
            continue;
        }
        XercesXML::DOMNode const inhalt = rand.getFirstElementChild();
        if (!inhalt.isValid())
            WirfInhaltsfehler(Text(M::kRandOhneInhalt));
        if (inhalt.getNodeName() == m_stl_Polygon) {
            // Polygons directly under the boundary are accepted for versions not modelled in UML.
            // There, all siblings from the first polygon on are read as polygons of this boundary.
            if (m_Version.GibModellierung() == mod_uml)
                WirfInhaltsfehler(Text(M::kShellVerlangt));
            for (XercesXML::DOMNode p = inhalt; p.isValid(); p = p.getNextElementSibling())
                lies(p);
            continue;
        }
        // Any other content counts as a shell, whatever its name: its children are the members,
        // and the first element in each is read as a polygon.
        XercesXML::DOMNode glied = inhalt.getFirstElementChild();
        if (!glied.isValid())
            WirfInhaltsfehler(Text(M::kKeinSurfaceMemberImShell));
        for (; glied.isValid(); glied = glied.getNextElementSibling()) {
            XercesXML::DOMNode const polygon = glied.getFirstElementChild();
            if (!polygon.isValid())
                WirfInhaltsfehler(Text(M::kKeinPolygonImSurfaceMember));
            lies(polygon);
        }
    }
    // Attaching comes last, so an error in a boundary leaves the owner without this volume.
    // Without an owner this does nothing, and the caller has the volume from the return value
    // alone.
    GmlAnhaengen(eigner, volumen, eigenschaft, nullptr, q_dargestellt_von_Volumen, true);
    return volumen;
}

} // namespace Verdil

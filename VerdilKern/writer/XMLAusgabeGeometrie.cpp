// The XML writer's GML geometry: the dispatch of the geometry relations, the
// write-or-reference rule, coordinate texts, points, lines of straight, arc and
// spline elements, areas, volumes, and geometry held as a property value.

#include "XMLAusgabeKonverter.h"

#include "AlsText.h"
#include "Ausnahme.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Genauigkeit.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "GeometrieEnumerator.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "XMLAdapter.h"
#include "environment/ServiceContainer.h"
#include "services/Koordinatenstellen.h"
#include "writer/XMLAusgabeLauf.h"
#include "writer/XMLAusgabemeldungen.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"
#include "xml/XmlTag.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ogr_geometry.h>
#include <memory>
#include <set>
#include <system_error>


namespace Verdil {

namespace M = XMLAusgabemeldung;

namespace {

// The first object of a relation value, or null.
Fachobjekt* Erstes(AnyWert const* wert)
{
    // Works for lists, sets and single references alike through AlleZiele. The first handle may
    // itself be without an object, so null does not prove that the relation is empty.
    std::vector<PasIdentifizierer> ziele;
    XMLAusgabeKonverter::Lauf::AlleZiele(wert, ziele);
    return ziele.empty() ? nullptr : static_cast<Fachobjekt*>(ziele.front());
}

AnyWert const* Wert(Fachobjekt* objekt, char const* name)
{
    // Asking HatEigenschaft first lets callers probe for properties that the object's type does
    // not have. They get null for those, and each of them tests for it before using the value.
    Text const n(name);
    return objekt->HatEigenschaft(n) ? objekt->GibInhalt(n) : nullptr;
}

} // namespace

// ------------------------------------------------------------------ relation values

bool XMLAusgabeKonverter::Lauf::Ziele(AnyWert const* wert, std::vector<PasIdentifizierer>& ziele)
{
    // Stricter than AlleZiele in that it refuses ordered lists. The answer separates two cases
    // that both leave the vector empty: false for a missing value, a list or a value that is no
    // relation, true for a relation that merely names nothing.
    ziele.clear();
    if (wert == nullptr || wert->GibTyp() != typ_fachobjekt || wert->GibAggregation() == agg_liste)
        return false;
    AlleZiele(wert, ziele);
    return true;
}

void XMLAusgabeKonverter::Lauf::AlleZiele(AnyWert const* wert, std::vector<PasIdentifizierer>& ziele)
{
    // The old content goes first, so callers can reuse one vector and find it empty after an early
    // return.
    ziele.clear();
    if (wert == nullptr || wert->GibTyp() != typ_fachobjekt || wert->IstUnbelegt())
        return;
    if (wert->GibAggregation() == agg_liste) {
        Liste<PasIdentifizierer> const* liste = nullptr;
        Fachobjekt* eines = nullptr;
        // GibListe and GibMenge answer through two variables, the container or one single object;
        // the container is looked at first. Handles keep the container's order, so callers that
        // need a stable order for a set run NachNummer afterwards.
        Fachobjekt::GibListe(wert, liste, eines);
        if (liste != nullptr)
            for (PasIdentifizierer const& h : *liste)
                ziele.push_back(h);
        else if (eines != nullptr)
            ziele.emplace_back(eines);
        return;
    }
    Menge<PasIdentifizierer> const* menge = nullptr;
    Fachobjekt* eines = nullptr;
    Fachobjekt::GibMenge(wert, menge, eines);
    if (menge != nullptr)
        for (PasIdentifizierer const& h : *menge)
            ziele.push_back(h);
    else if (eines != nullptr)
        ziele.emplace_back(eines);
}

void XMLAusgabeKonverter::Lauf::NachNummer(std::vector<PasIdentifizierer>& ziele)
{
    if (ziele.size() < 2)
        return;
    // A set goes out in ascending object number, whatever slots its objects
    // have in the page table; a handle without object keeps its place first.
    std::vector<std::pair<unsigned long long, std::size_t>> schluessel;
    // Each key is a pair of object number and old index. Handles with the numbers 30 and 10 and
    // one without an object give (30,0), (10,1), (0,2); sorted, that is (0,2), (10,1), (30,0), so
    // the result is the empty handle, then 10, then 30. The index breaks ties, so equal numbers
    // keep their old order.
    schluessel.reserve(ziele.size());
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        Fachobjekt const* o = ziele[i];
        schluessel.emplace_back(o != nullptr ? static_cast<unsigned long long>(o->GibIdentifizierer()) : 0ULL, i);
    }
    // Spares copying the handles when they are in order already.
    if (std::is_sorted(schluessel.begin(), schluessel.end()))
        return;
    std::stable_sort(schluessel.begin(), schluessel.end());
    std::vector<PasIdentifizierer> geordnet;
    geordnet.reserve(ziele.size());
    for (auto const& [nummer, i] : schluessel)
        geordnet.push_back(ziele[i]);
    ziele.swap(geordnet);
}

// ------------------------------------------------------------------ classification

bool XMLAusgabeKonverter::Lauf::istGeo(Fachobjekt const* objekt)
{
    Objektart const* art = objekt->GibObjektart();
    // The answer is remembered per object type and not per object. That holds only as long as
    // PruefeTyp decides by the type alone, so do not add a test here that looks at the single
    // object's values.
    auto const it = istGeoCache.find(art);
    if (it != istGeoCache.end())
        return it->second;
    XMLAdapter const& a = *w.m_pAdapter;
    bool ergebnis = false;
    for (auto s : {XMLAdapter::sa_Punktobjekt_Modell, XMLAdapter::sa_Linienobjekt_Modell,
                   XMLAdapter::sa_Flaechenobjekt_Modell, XMLAdapter::sa_Volumenobjekt_Modell}) {
        Objektart const* t = a.GibSonderart(s);
        // The adapter may have no type for a kind; such a kind is passed over and matches nothing.
        if (t != nullptr && Fachobjekt::PruefeTyp(objekt, t)) {
            ergebnis = true;
            break;
        }
    }
    istGeoCache[art] = ergebnis;
    return ergebnis;
}

// Same scheme as istGeo with a cache of its own, but it tests for the geometry and topology types
// themselves, where istGeo tests for the model types whose relations lead to them.
bool XMLAusgabeKonverter::Lauf::repGeo(Fachobjekt const* objekt)
{
    Objektart const* art = objekt->GibObjektart();
    auto const it = repGeoCache.find(art);
    if (it != repGeoCache.end())
        return it->second;
    XMLAdapter const& a = *w.m_pAdapter;
    bool ergebnis = false;
    for (auto s : {XMLAdapter::sa_Punkt, XMLAdapter::sa_Linie, XMLAdapter::sa_Flaeche, XMLAdapter::sa_Volumen,
                   XMLAdapter::sa_Knoten, XMLAdapter::sa_Kante, XMLAdapter::sa_Masche, XMLAdapter::sa_Koerper}) {
        Objektart const* t = a.GibSonderart(s);
        if (t != nullptr && Fachobjekt::PruefeTyp(objekt, t)) {
            ergebnis = true;
            break;
        }
    }
    repGeoCache[art] = ergebnis;
    return ergebnis;
}

bool XMLAusgabeKonverter::Lauf::isRepresented(Objektart const* art, Eigenschaft const* eigenschaft) const
{
    if (art == nullptr || eigenschaft == nullptr || !art->IstInstanzierbar())
        return false;
    // With one-sided relations the inverse direction is normally left out. It is still represented
    // when the version has a modelling other than 0 and the property is mandatory, since leaving
    // it out would then drop a required member.
    if (w.m_bRelationenEinseitig && eigenschaft->IstInvers())
        return art->GibVersion()->GibModellierung() != 0 && !eigenschaft->IstOptional();
    return true;
}

// Sets or takes back the mark that a geometry has been written. With referencing on, the mark
// stays even when an is false, so later uses turn into references. With referencing off, it lasts
// only while the geometry is being written, and callers must end with a call that passes false.
void XMLAusgabeKonverter::Lauf::setGeoWritten(Fachobjekt const* objekt, bool an)
{
    if (an)
        ImOrt({PasIdentifizierer(objekt)});
    if (an || w.m_bGeometrieReferenzieren)
        geoGeschrieben.insert(PasIdentifizierer(objekt));
    else
        geoGeschrieben.erase(PasIdentifizierer(objekt));
}

bool XMLAusgabeKonverter::Lauf::isGeoWritten(Fachobjekt const* objekt) const
{
    // Without referencing the answer is false even for a marked object, since there is then no
    // written geometry to point to.
    return w.m_bGeometrieReferenzieren && geoGeschrieben.count(PasIdentifizierer(objekt)) != 0;
}

// Decides whether a geometry is written out in full at this place. The order of the tests counts:
// a marked object is refused first, then one outside the isolated set is accepted whatever its
// level, and only after that does the first-level rule turn down geometry nested more deeply.
bool XMLAusgabeKonverter::Lauf::Vollstaendig(Fachobjekt const* objekt, bool ersteEbene)
{
    if (geoGeschrieben.count(PasIdentifizierer(objekt)) != 0)
        return false;
    if (w.m_bObjektMengeIsolieren && !contained(objekt))
        return true;
    if (isGeoWritten(objekt))
        return false;
    if (w.m_bGeometrieEinbettenFirstLevel && !ersteEbene)
        return false;
    return true;
}

// ------------------------------------------------------------------ dispatch

bool XMLAusgabeKonverter::Lauf::putGeo(Fachobjekt* objekt, std::vector<PasIdentifizierer> const& ziele,
                                       Text const& eigenschaft, Tag* element)
{
    // The return value tells the caller whether the property is still open: true for an object
    // that is no model geometry or a name not handled below, false once one of the put methods has
    // taken the property over.
    if (!istGeo(objekt))
        return true;
    // Without referencing, each property starts with no marks, so a geometry shared by several
    // objects is written out again for each of them.
    if (!w.m_bGeometrieReferenzieren)
        geoGeschrieben.clear();
    std::vector<PasIdentifizierer> sortiert;
    if (ziele.size() > 1) {
        // The targets belong to the caller, so a copy is sorted; with fewer than two there is
        // nothing to sort and the caller's vector is used directly.
        sortiert = ziele;
        NachNummer(sortiert);
    }
    std::vector<PasIdentifizierer> const& geordnet = ziele.size() > 1 ? sortiert : ziele;
    // Decides the prefix of the identifiers. With a modelling other than 0, the line with object
    // number 815 is called "Curve.815"; otherwise the prefix is empty and GeoId falls back to
    // getXMLId.
    bool const umlTyp = objekt->GibObjektart()->GibVersion()->GibModellierung() != 0;
    std::string const& n = *eigenschaft;
    if (n == "dargestellt_von_Knoten")
        putKnoten(geordnet, element, nullptr, true);
    else if (n == "dargestellt_von_Punkt")
        putPunkt(geordnet, element, nullptr, Text(umlTyp ? "Point." : ""), true);
    else if (n == "dargestellt_von_Kante")
        putKante(geordnet, element, nullptr, true);
    else if (n == "dargestellt_von_Linie")
        putLinie(geordnet, element, nullptr, Text(umlTyp ? "Curve." : ""), true);
    else if (n == "dargestellt_von_Masche")
        putMasche(geordnet, element, nullptr, true);
    else if (n == "dargestellt_von_Flaeche")
        putFlaeche(geordnet, element, nullptr, Text(umlTyp ? "Polygon." : ""), true);
    else if (n == "dargestellt_von_Koerper")
        putKoerper(geordnet, element, true);
    else if (n == "dargestellt_von_Volumen")
        putVolumen(geordnet, element, Text(umlTyp ? "Solid." : ""), true);
    else
        return true;
    return false;
}

// ------------------------------------------------------------------ coordinates

namespace {

// Fixed notation with d decimals, trailing zeros dropped down to one decimal;
// the same digits as the kernel's AlsText, without the formatted-output path.
void HaengeZahlAn(std::string& ziel, double x, unsigned d)
{
    // A number that is not finite in xs:double's own spelling (INF, -INF, NaN).
    if (!std::isfinite(x)) {
        ziel += AlsText(x, 0, d, true, d > 0).AlsString();
        return;
    }
    // The largest double has 309 digits before the point, so with sign and point there is room for
    // 89 decimals. A longer result makes to_chars report an error, and the text then comes from
    // AlsText.
    char puffer[400];
    // to_chars does not look at the locale, so the separator is a point everywhere. It writes no
    // terminating zero, which is why the end pointer is carried along to the append.
    auto const ergebnis = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, static_cast<int>(d));
    char* ende = ergebnis.ptr;
    if (ergebnis.ec != std::errc()) {
        ziel += AlsText(x, 0, d, true, d > 0).AlsString();
        return;
    }
    if (d > 0) {
        // With three decimals 12.500 becomes 12.5 and 12.000 becomes 12.0: the loop stops at the
        // zero that follows the point. The point is sure to be there because d is greater than 0,
        // so the loop cannot run out of the front of the buffer.
        while (ende[-1] == '0' && ende[-2] != '.')
            --ende;
    }
    // A tiny negative value rounds to zero, which has no sign.
    char const* anfang = puffer;
    // With three decimals -0.0004 is printed as -0.000 and cut to -0.0. Nothing but zeros and the
    // point follow the sign, so the text starts one character later, as 0.0. A value such as -0.5
    // keeps its sign.
    if (*anfang == '-' && std::all_of(anfang + 1, static_cast<char const*>(ende), [](char c) { return c == '0' || c == '.'; }))
        ++anfang;
    ziel.append(anfang, static_cast<std::size_t>(ende - anfang));
}

} // namespace

void XMLAusgabeKonverter::Lauf::HaengeKooAn(std::string& text, Koordinate const& k, char trenner, int stellen) const
{
    // A negative stellen asks for the defaults: the decimals of the reference system for the
    // position, those of GibHoehenstellen for the height. A given number applies to all values
    // alike.
    unsigned const d = stellen >= 0 ? static_cast<unsigned>(stellen) : GibKoordinatenstellen(k.GibKoordRefSys());
    // Swapping exchanges only the first two values; the height stays third. X 1.5 and Y 2 with a
    // blank between them give "1.5 2.0", or "2.0 1.5" when swapped.
    HaengeZahlAn(text, w.m_bKoordinatenVertauschen ? k.Y() : k.X(), d);
    text += trenner;
    HaengeZahlAn(text, w.m_bKoordinatenVertauschen ? k.X() : k.Y(), d);
    if (k.GibDimension() == 3) {
        text += trenner;
        HaengeZahlAn(text, static_cast<double>(k.Z()), stellen >= 0 ? d : GibHoehenstellen());
    }
}

Text XMLAusgabeKonverter::Lauf::getXMLKoo(Koordinate const& k, char trenner, int stellen) const
{
    std::string text;
    text.reserve(48);
    HaengeKooAn(text, k, trenner, stellen);
    return Text(text);
}

Text XMLAusgabeKonverter::Lauf::Srs(Koordinate const& k) const
{
    return SrsName(k.GibKoordRefSys(), k.GibHoehensystem());
}

// The result refers to the remembered member, which the next call with another pair overwrites.
// Srs therefore hands out a copy, and a caller that keeps the name must do the same.
Text const& XMLAusgabeKonverter::Lauf::SrsName(eKoordRefSys krs, eKoordRefSys hoehe) const
{
    // A document keeps to few systems: the name of the last pair asked for
    // spares the registry's lookup for nearly every geometry.
    if (!srsGemerkt || krs != srsKrs || hoehe != srsHoehe) {
        srsName = Umgebung::getServiceContainer().GibSrsName(krs, hoehe);
        srsKrs = krs;
        srsHoehe = hoehe;
        srsGemerkt = true;
    }
    return srsName;
}

// Two answers have to be read together. False means that the point names no usable position at
// all. True with gelesen unset means that it names one whose coordinate could not be had, and then
// k must not be used. The variable position is filled only when the position is an object of its
// own, not a plain coordinate value.
bool XMLAusgabeKonverter::Lauf::Lage(Fachobjekt* punkt, Koordinate& k, Fachobjekt*& position, bool& gelesen)
{
    position = nullptr;
    gelesen = false;
    AnyWert const* lage = Wert(punkt, "hat_Lage");
    if (lage == nullptr || lage->IstUnbelegt() || lage->GibAggregation() == agg_liste)
        return false;
    if (lage->GibTyp() == typ_koordinate) {
        k = lage->GibAnfangswert<Koordinate>();
        gelesen = true;
        return true;
    }
    if (lage->GibTyp() != typ_fachobjekt)
        return false;
    position = Erstes(lage);
    gelesen = position != nullptr && Fachobjekt::LiesKoordinate(position, k);
    return true;
}

// ------------------------------------------------------------------ points

void XMLAusgabeKonverter::Lauf::putPunkt(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                                         Text const& idPraefix, bool ersteEbene)
{
    Objektart const* punktart = w.m_pAdapter->GibSonderart(XMLAdapter::sa_Punkt);
    // A given MultiPoint takes all points, each in a pointMember. Any other given element takes
    // the first point only, and each later point gets a new element of the same name under parent.
    bool const multi = eigenschaft != nullptr && eigenschaft->getName() == G + "MultiPoint";
    Tag* offen = eigenschaft;
    for (PasIdentifizierer const& h : ziele) {
        Fachobjekt* p = h;
        // A faulty point is reported and skipped. The element waiting in offen is not used up by
        // it, so the next good point can still take it.
        if (p == nullptr || punktart == nullptr || !Fachobjekt::PruefeTyp(p, punktart)) {
            parent->adoptChild(new Tag("", M::kPunktFehler));
            w.Fehler(Text(M::kPunktFehler), p, mt_fehler, M::kSchluesselExport);
            continue;
        }
        Koordinate k;
        Fachobjekt* position = nullptr;
        bool gelesen = false;
        if (!Lage(p, k, position, gelesen)) {
            parent->adoptChild(new Tag("", M::kKeineLage));
            w.Fehler(Text(M::kPunktOhneLage), p, mt_fehler, M::kSchluesselExport);
            continue;
        }
        if (offen == nullptr) {
            // After the given element, each point gets one of its name.
            offen = new Tag(eigenschaft != nullptr ? std::string(eigenschaft->getName()) : P + "dargestellt_von_Punkt");
            parent->adoptChild(offen);
        }
        if (!Vollstaendig(p, ersteEbene)) {
            if (w.m_bGeometrieReferenzieren) {
                std::string const ref = GeoId(p, idPraefix, '#').AlsString();
                if (multi) {
                    Tag* glied = new Tag(G + "pointMember");
                    offen->adoptChild(glied);
                    glied->addAttribute(href, ref);
                } else {
                    offen->addAttribute(href, ref);
                }
            }
        } else {
            // Marked before the content is built. Without referencing, the mark is taken back at
            // the end of this pass, so the point can be written out again elsewhere.
            setGeoWritten(p, true);
            Tag* punkt = new Tag(G + "Point");
            if (multi) {
                Tag* glied = new Tag(G + "pointMember");
                offen->adoptChild(glied);
                glied->adoptChild(punkt);
            } else {
                offen->adoptChild(punkt);
            }
            if (w.m_bGeometrieReferenzieren)
                punkt->addAttribute(gmlId, GeoId(p, idPraefix, 0).AlsString());
            if (gelesen) {
                Text const srs = Srs(k);
                if (srs.size() != 0)
                    punkt->addAttribute("srsName", srs.AlsString());
                Tag* pos = new Tag(G + "pos", getXMLKoo(k, ' ', -1).AlsString());
                punkt->adoptChild(pos);
                // The version decides the attribute below; it is that of the position object when
                // there is one, otherwise that of the point.
                Version const& v = position != nullptr ? *position->GibObjektart()->GibVersion()
                                                       : *p->GibObjektart()->GibVersion();
                // The name of the dimension attribute changed between versions. Before (1, 0)
                // there is none, from there up to and including (1, 9) it is "dimension", and from
                // (1, 10) on "srsDimension". A version that compares between the last two gets no
                // attribute.
                char const* dim = Vergleiche(v, 1, 0) < 0   ? nullptr
                                  : Vergleiche(v, 1, 9) <= 0 ? "dimension"
                                  : Vergleiche(v, 1, 10) < 0 ? nullptr
                                                             : "srsDimension";
                if (dim != nullptr)
                    pos->addAttribute(dim, k.GibDimension() == 3 ? "3" : "2");
            } else {
                punkt->adoptChild(new Tag("", M::kKeineKoordinate));
                w.Fehler(Text(M::kPositionOhneKoordinate), position != nullptr ? position : p, mt_fehler,
                         M::kSchluesselExport);
            }
            if (!w.m_bGeometrieReferenzieren)
                setGeoWritten(p, false);
        }
        // The next point then opens an element of its own; a MultiPoint stays open for all of
        // them.
        if (!multi)
            offen = nullptr;
    }
}

// ------------------------------------------------------------------ write or reference

Text XMLAusgabeKonverter::Lauf::GeoId(Fachobjekt* objekt, Text const& idPraefix, char marker)
{
    // Builds the identifier and the reference to it from the same parts: marker 0 gives
    // "Curve.815" for the element itself, '#' gives "#Curve.815" for the href. Both places must
    // pass the same prefix, or the reference points to an identifier that does not exist.
    if (idPraefix.size() == 0)
        return getXMLId(objekt, marker);
    Text const id = idPraefix + AlsText(static_cast<unsigned long long>(objekt->GibIdentifizierer()));
    return marker == 0 ? id : Text("#") + id;
}

XmlGen::XmlTag* XMLAusgabeKonverter::Lauf::Eroeffne(Fachobjekt* objekt, Tag* parent, Tag* eigenschaft,
                                                     char const* relation, Text const& idPraefix, bool ersteEbene)
{
    Tag* offen = eigenschaft;
    if (offen == nullptr) {
        offen = new Tag(P + relation);
        parent->adoptChild(offen);
    }
    // The returned element is the one to fill; null means that the caller has nothing more to
    // write for this object. A returned element also means that the object is now marked, so
    // without referencing the caller has to unmark it after writing, as putLinie does.
    if (Vollstaendig(objekt, ersteEbene)) {
        setGeoWritten(objekt, true);
        return offen;
    }
    if (w.m_bGeometrieReferenzieren)
        offen->addAttribute(href, GeoId(objekt, idPraefix, '#').AlsString());
    return nullptr;
}

XmlGen::XmlTag* XMLAusgabeKonverter::Lauf::Halter(Tag* parent, Tag* eigenschaft, Tag*& naechstes, char const* multi,
                                                   char const* glied)
{
    // A multi geometry gets a new member element for each object.
    if (eigenschaft != nullptr && eigenschaft->getName() == G + multi) {
        Tag* g = new Tag(G + glied);
        eigenschaft->adoptChild(g);
        return g;
    }
    Tag* ziel = naechstes;
    // The given element takes the first object; each later one gets its own,
    // of the same name.
    if (ziel == nullptr && eigenschaft != nullptr) {
        ziel = new Tag(eigenschaft->getName());
        parent->adoptChild(ziel);
    }
    // Tells the next call that the given element is used up. When no element was given, the result
    // is null, and Eroeffne then makes one named after the relation.
    naechstes = nullptr;
    return ziel;
}

XmlGen::XmlTag* XMLAusgabeKonverter::Lauf::Element(Fachobjekt* objekt, Tag* offen, char const* name,
                                                    Text const& idPraefix)
{
    Tag* element = new Tag(G + name);
    offen->adoptChild(element);
    // A curve of a UML-modelled version always carries its identifier, as
    // GML 3.2 requires.
    if (w.m_bGeometrieReferenzieren || objekt->GibObjektart()->GibVersion()->GibModellierung() == mod_uml)
        element->addAttribute(gmlId, GeoId(objekt, idPraefix, 0).AlsString());
    return element;
}

// ------------------------------------------------------------------ lines

bool XMLAusgabeKonverter::Lauf::SplineVektor(Fachobjekt* spline, bool amEnde, std::string& text)
{
    unsigned const d = static_cast<unsigned>(g_nNachkommastellen);
    double x = 0, y = 0;
    AnyWert const* winkel = Wert(spline, amEnde ? "Tangente_am_Ende" : "Tangente_am_Anfang");
    if (winkel != nullptr && !winkel->IstUnbelegt() && winkel->GibTyp() == typ_double && !winkel->IstMehrwertig()) {
        double const a = winkel->Gib<double>();
        // An infinite or undefined angle gives no direction. The false makes Kurve leave out the
        // whole spline instead of writing a vector of INF or NaN.
        if (!std::isfinite(a))
            return false;
        // The angle is taken in radians and becomes a vector of length one: an angle of 0 points
        // along x, half of pi along y.
        x = std::cos(a);
        y = std::sin(a);
    } else {
        // Without an angle the direction comes from the spline's own line.
        AnyWert const* geo = Wert(spline, "GeoLinie");
        if (geo == nullptr || geo->IstUnbelegt() || geo->GibTyp() != typ_geometrie || geo->IstMehrwertig())
            return false;
        GeoLinie const* linie = dynamic_cast<GeoLinie const*>(geo->GibAnfangswert<Geometrie*>());
        if (linie == nullptr)
            return false;
        try {
            GeoPunkt const tangente = linie->GibTangentePerBogenlaenge(0.0, amEnde);
            x = tangente.X();
            y = tangente.Y();
        } catch (Ausnahme const&) {
            // A line that cannot give its tangent counts as having no direction; exceptions of
            // other kinds pass through to the caller.
            return false;
        }
    }
    text.clear();
    HaengeZahlAn(text, x, d);
    text += ' ';
    HaengeZahlAn(text, y, d);
    return true;
}

namespace {

// What the point property of a line element gives.
enum class Punktstand { keiner, fehlerhaft, gelesen };

} // namespace

bool XMLAusgabeKonverter::Lauf::Linienelemente(Fachobjekt* linie, std::vector<PasIdentifizierer>& elemente)
{
    // One reference or an ordered list; a set has no order to write.
    elemente.clear();
    // A true result promises at least one handle, so callers need not test the vector again. A
    // handle in it may still be without an object, which Kurve handles for itself.
    AnyWert const* wert = Wert(linie, "besteht_aus_Linienelementen");
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt ||
        wert->GibAggregation() == agg_menge)
        return false;
    AlleZiele(wert, elemente);
    return !elemente.empty();
}

// Turns the elements of one line into segments under curve. Straight elements that join up share
// one LineStringSegment, each arc becomes an Arc and each spline a CubicSpline. An element that
// fails is reported to kommentare and left out, while the others still go out. The ring flag
// allows straight elements to be run backwards.
void XMLAusgabeKonverter::Lauf::Kurve(Fachobjekt* linie, Tag* curve, bool ring, Tag* kommentare)
{
    std::vector<PasIdentifizierer> elemente;
    Linienelemente(linie, elemente);
    Tag* segmente = new Tag(G + "segments");
    curve->adoptChild(segmente);
    // The point a line element names, when its property names exactly one
    // object; "fehlerhaft" when that point has no position.
    auto punkt = [this](Fachobjekt* e, char const* name, Koordinate& k) {
        // keiner stands for a property that is missing, unset, no relation, a list or not exactly
        // one object. It gets no message of its own; the callers report the element as a whole.
        AnyWert const* v = Wert(e, name);
        if (v == nullptr || v->IstUnbelegt() || v->GibTyp() != typ_fachobjekt ||
            v->GibAggregation() == agg_liste || v->GibAnzahl() != 1)
            return Punktstand::keiner;
        Fachobjekt* p = Erstes(v);
        if (p == nullptr)
            return Punktstand::keiner;
        Fachobjekt* pos = nullptr;
        bool gelesen = false;
        return Lage(p, k, pos, gelesen) && gelesen ? Punktstand::gelesen : Punktstand::fehlerhaft;
    };
    auto fehler = [this, kommentare](char const* text, Fachobjekt* e) { Kommentar(kommentare, text, e, true); };
    // The reference system belongs to the curve, that of its first position: a
    // GML segment has no srsName. A segment that holds a position of another
    // system gives each of its positions an element of its own, with the
    // system where it differs.
    Text linienSrs;
    bool srsGesetzt = false;
    auto positionen = [&](Tag* segment, std::vector<Koordinate> const& punkte) {
        if (punkte.empty())
            return;
        // The first segment with positions settles the system for the whole curve. A flag is
        // tested and not the text, because a system without a name leaves the text empty and is
        // settled all the same.
        if (!srsGesetzt) {
            linienSrs = Srs(punkte.front());
            if (linienSrs.size() != 0)
                curve->addAttribute("srsName", linienSrs.AlsString());
            srsGesetzt = true;
        }
        bool einzeln = false;
        for (Koordinate const& k : punkte)
            einzeln = einzeln || Srs(k) != linienSrs;
        // With positions in the systems A, A and B, the curve carries A and three pos elements are
        // written, of which only the third names its system, B.
        if (einzeln) {
            for (Koordinate const& k : punkte) {
                Tag* pos = new Tag(G + "pos", getXMLKoo(k, ' ', -1).AlsString());
                Text const srs = Srs(k);
                if (srs != linienSrs)
                    pos->addAttribute("srsName", srs.AlsString());
                pos->addAttribute("srsDimension", k.GibDimension() == 3 ? "3" : "2");
                segment->adoptChild(pos);
            }
            return;
        }
        std::string text;
        text.reserve(punkte.size() * 24);
        for (Koordinate const& k : punkte) {
            if (!text.empty())
                text += ' ';
            HaengeKooAn(text, k, ' ', -1);
        }
        // One text for all positions: (1, 2) and (3, 4) become "1.0 2.0 3.0 4.0". Only
        // srsDimension tells a reader where one position ends and the next begins.
        Tag* liste = new Tag(G + "posList", std::move(text));
        liste->addAttribute("srsDimension", punkte.front().GibDimension() == 3 ? "3" : "2");
        segment->adoptChild(liste);
    };
    // The straight segment being built. Its tag hangs in the tree from the start, which keeps the
    // order of the segments, but its positions are collected and written only by schliesseGerade,
    // once the chain ends. With nothing open, that call only clears the list.
    Tag* gerade = nullptr;
    std::vector<Koordinate> geradePunkte;
    auto schliesseGerade = [&] {
        if (gerade != nullptr)
            positionen(gerade, geradePunkte);
        gerade = nullptr;
        geradePunkte.clear();
    };
    double const schranke = ErfrageGenauigkeitsschranke();
    auto an = [schranke](Koordinate const& a, Koordinate const& b) {
        // Measured in the plane, without the height. The bound is read once per curve, so all its
        // joints are judged alike.
        return std::hypot(a.X() - b.X(), a.Y() - b.Y()) < schranke;
    };
    XMLAdapter const& a = *w.m_pAdapter;
    Objektart const* geradeArt = a.GibSonderart(XMLAdapter::sa_gerades_Linienelement);
    Objektart const* bogenArt = a.GibSonderart(XMLAdapter::sa_Kreisbogen);
    Objektart const* splineArt = a.GibSonderart(XMLAdapter::sa_Linienelement_Spline);
    Objektart const* punktArt = a.GibSonderart(XMLAdapter::sa_Punkt);
    auto istArt = [](Fachobjekt* e, Objektart const* art) { return art != nullptr && Fachobjekt::PruefeTyp(e, art); };
    // What may continue the open segment: nothing begun since the last
    // fault, a straight element, or nothing at all (after an arc or a spline).
    // An element of another kind closes the open segment; when there is none
    // to close (one element of another kind closed it already), that is
    // reported for the element.
    enum class Fortsetzung { keine, gerade, ende };
    Fortsetzung fortsetzung = Fortsetzung::keine;
    bool offen = false;
    auto schliesse = [&](Fachobjekt* e, bool gerades) {
        // After an arc, an element of a kind unknown here closes the arc and clears offen; a
        // second such element finds nothing open and is reported. A straight element after a
        // straight one returns at once, since it may still join the chain.
        if (fortsetzung == Fortsetzung::keine || (fortsetzung == Fortsetzung::gerade && gerades))
            return;
        if (!offen) {
            Kommentar(kommentare, M::kKeinContent, nullptr, false);
            w.Fehler(Text(M::kOhneContent), e, mt_fehler, M::kSchluesselExport);
        }
        schliesseGerade();
        offen = false;
    };
    // An element that failed leaves nothing open.
    auto verwirf = [&] {
        fortsetzung = Fortsetzung::keine;
        offen = false;
    };
    for (PasIdentifizierer const& h : elemente) {
        Fachobjekt* e = h;
        if (e == nullptr) {
            // The chain has to end at the gap. Otherwise a later straight element that happens to
            // start at the last position would be joined to it across the missing element.
            schliesseGerade();
            fehler(M::kGeradeFehler, nullptr);
            verwirf();
            continue;
        }
        bool const gerades = istArt(e, geradeArt);
        // Must come before the branches, which set fortsetzung and offen anew for this element.
        schliesse(e, gerades);
        if (istArt(e, bogenArt)) {
            schliesseGerade();
            // Start, the point on the arc between, end; a point that cannot be
            // read leaves the arc out, never an arc of fewer positions.
            static struct {
                char const* eigenschaft;
                char const* meldung;
            } const kBogen[] = {{"beginnt_bei_Punkt", M::kBogenAnfang},
                                {"hat_Zwischenpunkt", M::kBogenZwischenpunkt},
                                {"endet_bei_Punkt", M::kBogenEnde}};
            std::vector<Koordinate> punkte;
            for (auto const& b : kBogen) {
                Koordinate k;
                Punktstand const stand = punkt(e, b.eigenschaft, k);
                if (stand == Punktstand::fehlerhaft)
                    fehler(b.meldung, e);
                // Stopping at the first gap keeps the count below three, which the test after the
                // loop relies on. A property that names no point has no message of its own and is
                // reported there.
                if (stand != Punktstand::gelesen)
                    break;
                punkte.push_back(k);
            }
            if (punkte.size() != 3) {
                fehler(M::kBogenFehler, e);
                verwirf();
                continue;
            }
            Tag* arc = new Tag(G + "Arc");
            segmente->adoptChild(arc);
            positionen(arc, punkte);
            // Whatever follows an arc begins a new segment, a straight element included.
            fortsetzung = Fortsetzung::ende;
            offen = true;
        } else if (istArt(e, splineArt)) {
            schliesseGerade();
            std::vector<Koordinate> punkte;
            Koordinate anfang, ende;
            // Positions are gathered in the order start, support points, end, and once more the
            // start for a closed spline. The first failure clears ok and the later steps are
            // skipped. The tag is made only when everything has been read, so a failed spline
            // leaves no half-filled element behind.
            bool ok = true;
            Punktstand stand = punkt(e, "beginnt_bei_Punkt", anfang);
            if (stand == Punktstand::fehlerhaft)
                fehler(M::kSplineAnfang, e);
            ok = stand == Punktstand::gelesen;
            if (ok)
                punkte.push_back(anfang);
            AnyWert const* stuetzwert = Wert(e, "hat_Stuetzpunkte");
            // Support points are taken from an ordered list or a single reference. A set of
            // several has no order to follow and is passed over, and the spline then has only its
            // end points.
            if (ok && stuetzwert != nullptr && !stuetzwert->IstUnbelegt() && stuetzwert->GibTyp() == typ_fachobjekt &&
                (stuetzwert->GibAggregation() == agg_liste || !stuetzwert->IstMehrwertig())) {
                std::vector<PasIdentifizierer> stuetz;
                AlleZiele(stuetzwert, stuetz);
                for (PasIdentifizierer const& sh : stuetz) {
                    Fachobjekt* sp = sh;
                    Koordinate k;
                    Fachobjekt* pos = nullptr;
                    bool gelesen = false;
                    if (sp == nullptr || !istArt(sp, punktArt)) {
                        ok = false;
                        break;
                    }
                    if (!Lage(sp, k, pos, gelesen) || !gelesen) {
                        fehler(M::kSplineStuetzpunkt, e);
                        ok = false;
                        break;
                    }
                    punkte.push_back(k);
                }
            }
            if (ok) {
                stand = punkt(e, "endet_bei_Punkt", ende);
                if (stand == Punktstand::fehlerhaft)
                    fehler(M::kSplineEnde, e);
                ok = stand == Punktstand::gelesen;
                if (ok)
                    punkte.push_back(ende);
            }
            // A closed spline ends at its start point once more, unless its end
            // lies there already; that point must still give its position.
            AnyWert const* zu = Wert(e, "geschlossen");
            // Compared as texts, that is, in the decimals that get written. With three decimals
            // 10.0001 and 10.0002 both read 10.0, so the start is not repeated and the output
            // holds no two equal positions in a row.
            if (ok && zu != nullptr && !zu->IstUnbelegt() && zu->GibTyp() == typ_boolean && !zu->IstMehrwertig() &&
                zu->Gib<bool>() && getXMLKoo(ende, ' ', -1) != getXMLKoo(anfang, ' ', -1)) {
                Koordinate schluss;
                if (punkt(e, "beginnt_bei_Punkt", schluss) == Punktstand::gelesen) {
                    punkte.push_back(schluss);
                } else {
                    fehler(M::kSplineSchliessen, e);
                    ok = false;
                }
            }
            std::string vektoren[2];
            // Both directions are required: the CubicSpline below is written with a vector at the
            // start and one at the end.
            if (ok)
                ok = SplineVektor(e, false, vektoren[0]) && SplineVektor(e, true, vektoren[1]);
            if (!ok) {
                fehler(M::kSplineFehler, e);
                verwirf();
                continue;
            }
            Tag* cs = new Tag(G + "CubicSpline");
            segmente->adoptChild(cs);
            positionen(cs, punkte);
            cs->adoptChild(new Tag(G + "vectorAtStart", vektoren[0]));
            cs->adoptChild(new Tag(G + "vectorAtEnd", vektoren[1]));
            fortsetzung = Fortsetzung::ende;
            offen = true;
        } else if (istArt(e, geradeArt)) {
            Koordinate anfang, ende;
            // Both ends are read before either is judged, so an element with two bad points gets
            // both messages.
            Punktstand const sa = punkt(e, "beginnt_bei_Punkt", anfang);
            Punktstand const se = punkt(e, "endet_bei_Punkt", ende);
            if (sa == Punktstand::fehlerhaft)
                fehler(M::kGeradeAnfang, e);
            if (se == Punktstand::fehlerhaft)
                fehler(M::kGeradeEnde, e);
            if (sa != Punktstand::gelesen || se != Punktstand::gelesen) {
                schliesseGerade();
                fehler(M::kGeradeFehler, e);
                verwirf();
                continue;
            }
            // A straight element that starts where the segment ends continues
            // it; in a ring one that ends there runs against the chain.
            if (gerade != nullptr && an(geradePunkte.back(), anfang)) {
                // A chain that ends at (5, 0), followed by an element from (5, 0) to (5, 5), grows
                // by (5, 5) only; the joint is not repeated.
                geradePunkte.push_back(ende);
            } else if (gerade != nullptr && ring && an(geradePunkte.back(), ende)) {
                // The same element stored from (5, 5) to (5, 0) ends at the joint, so its start is
                // appended and it is run backwards.
                geradePunkte.push_back(anfang);
            } else {
                schliesseGerade();
                // No joint: both ends go into a new segment, so a line with gaps gives several of
                // them.
                gerade = new Tag(G + "LineStringSegment");
                segmente->adoptChild(gerade);
                geradePunkte.push_back(anfang);
                geradePunkte.push_back(ende);
            }
            fortsetzung = Fortsetzung::gerade;
            offen = true;
        }
        // An element of another kind has no GML form: it only closed the
        // segment before it.
    }
    if (!offen)
        Kommentar(kommentare, M::kKeinContent, nullptr, false);
    // The positions of a last straight segment are written only here; without this call its tag
    // would stay empty.
    schliesseGerade();
}

void XMLAusgabeKonverter::Lauf::putLinie(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                                         Text const& idPraefix, bool ersteEbene)
{
    Objektart const* linienart = w.m_pAdapter->GibSonderart(XMLAdapter::sa_Linie);
    // Halter sets this to null as soon as the given element is used up.
    Tag* naechstes = eigenschaft;
    for (PasIdentifizierer const& h : ziele) {
        Fachobjekt* l = h;
        if (l == nullptr || linienart == nullptr || !Fachobjekt::PruefeTyp(l, linienart)) {
            Kommentar(parent, M::kLinieFehlerhaft, l, true);
            continue;
        }
        std::vector<PasIdentifizierer> elemente;
        // Tested before Eroeffne, which would already open an element for the line and mark it as
        // written.
        if (!Linienelemente(l, elemente)) {
            Kommentar(parent, M::kKeineLinienelemente, l, true);
            if (!w.m_bGeometrieReferenzieren)
                setGeoWritten(l, false);
            continue;
        }
        // Reached only by lines that passed the tests above, so a rejected line does not use up
        // the given element.
        Tag* offen = Eroeffne(l, parent, Halter(parent, eigenschaft, naechstes, "MultiCurve", "curveMember"),
                              "dargestellt_von_Linie", idPraefix, ersteEbene);
        if (offen == nullptr)
            continue;
        // No ring: outside an area's boundary the stored direction of each element stands, and
        // none is turned round.
        Kurve(l, Element(l, offen, "Curve", idPraefix), false, parent);
        if (!w.m_bGeometrieReferenzieren)
            setGeoWritten(l, false);
    }
}

// ------------------------------------------------------------------ areas and volumes

void XMLAusgabeKonverter::Lauf::putFlaeche(std::vector<PasIdentifizierer> const& ziele, Tag* parent,
                                           Tag* eigenschaft, Text const& idPraefix, bool ersteEbene)
{
    Objektart const* elementart = w.m_pAdapter->GibSonderart(XMLAdapter::sa_Flaechenelement);
    // Complex areas give the elementary areas they are made of, each once, in
    // ascending object number.
    std::vector<PasIdentifizierer> elemente;
    std::set<PasIdentifizierer> besucht;
    for (PasIdentifizierer const& h : ziele)
        addFlaechenelemente(elemente, h, besucht);
    NachNummer(elemente);
    std::string const name = eigenschaft != nullptr ? eigenschaft->getName() : std::string();
    // Settled once from the given element, because eigenschaft is set to null and replaced while
    // the loop runs.
    bool const multi = name == G + "MultiSurface";
    Tag* polygon = nullptr;
    Tag* halter = nullptr;
    bool neuesPolygon = false;
    for (PasIdentifizierer const& h : elemente) {
        Fachobjekt* f = h;
        if (f == nullptr || elementart == nullptr || !Fachobjekt::PruefeTyp(f, elementart)) {
            Kommentar(parent, M::kFehlerhafteFlaeche, f, true);
            continue;
        }
        bool const umlFlaeche = f->GibObjektart()->GibVersion()->GibModellierung() != 0;
        // An area of a version with modelling 0 leaves eigenschaft null behind it, so the next
        // area opens a property element of its own. With another modelling the element stays, and
        // further polygons go into the same one.
        if (eigenschaft == nullptr) {
            eigenschaft = new Tag(P + "dargestellt_von_Flaeche");
            parent->adoptChild(eigenschaft);
            neuesPolygon = true;
        } else if (halter == nullptr && !multi) {
            // Here halter only records that the given element is in use: as long as it is set, no
            // further polygon is asked for. It is cleared again below for versions with a
            // modelling other than 0.
            halter = eigenschaft;
            neuesPolygon = true;
        }
        if (!Vollstaendig(f, ersteEbene)) {
            if (w.m_bGeometrieReferenzieren) {
                Tag* ziel = eigenschaft;
                if (multi) {
                    // In a MultiSurface the reference needs a member of its own; elsewhere the
                    // property element itself carries the href.
                    ziel = halter = new Tag(G + "surfaceMember");
                    eigenschaft->adoptChild(ziel);
                }
                ziel->addAttribute(href, GeoId(f, idPraefix, '#').AlsString());
            }
            if (!umlFlaeche)
                eigenschaft = nullptr;
            continue;
        }
        setGeoWritten(f, true);
        Tag* eigenes = nullptr; // the polygon made for this area
        if (neuesPolygon) {
            eigenes = polygon = new Tag(G + "Polygon");
            eigenschaft->adoptChild(polygon);
            neuesPolygon = false;
        }
        std::vector<PasIdentifizierer> raender;
        if (Ziele(Wert(f, "beschrieben_durch_Linien"), raender)) {
            NachNummer(raender);
            // The first enclosing line is the outer ring; excluding ones are holes.
            bool aussenGeschrieben = false;
            std::vector<Fachobjekt*> ausschliessend;
            // One ring of the lines of one line element, a curve member each:
            // the reader makes one line element of a ring of several members.
            // Each curve holds both its ends, so a joint stands at the end of
            // one member and the start of the next, as GML's ring needs.
            auto ring = [&](std::vector<Fachobjekt*> const& linien, char const* seite) {
                Tag* s = new Tag(G + seite);
                // polygon is captured by reference, so the ring goes into whichever polygon is
                // current. It must be set before the call, which is why neuesMitglied runs first
                // where it is needed.
                polygon->adoptChild(s);
                Tag* r = new Tag(G + "Ring");
                s->adoptChild(r);
                for (Fachobjekt* linie : linien) {
                    std::vector<PasIdentifizierer> elemente;
                    if (!Linienelemente(linie, elemente)) {
                        Kommentar(r, M::kKeineLinienelemente, linie, true);
                        continue;
                    }
                    Tag* glied = new Tag(G + "curveMember");
                    r->adoptChild(glied);
                    Tag* curve = new Tag(G + "Curve");
                    glied->adoptChild(curve);
                    // As part of a ring, straight elements that run against the chain are turned.
                    // Messages go to parent and so stay out of the curve.
                    Kurve(linie, curve, true, parent);
                }
            };
            // The lines of a line element, in ascending object number.
            auto linienVon = [&](Fachobjekt* rand, std::vector<Fachobjekt*>& linien) {
                std::vector<PasIdentifizierer> ziele;
                // False means that the relation is missing. A relation without objects gives true
                // and an empty vector, so callers test both before they open a ring.
                if (!Ziele(Wert(rand, "Linie"), ziele)) {
                    Kommentar(parent, M::kLinieFehlt, nullptr, false);
                    return false;
                }
                NachNummer(ziele);
                for (PasIdentifizierer const& h : ziele)
                    if (Fachobjekt* l = h)
                        linien.push_back(l);
                return true;
            };
            auto neuesMitglied = [&] {
                halter = new Tag(G + "surfaceMember");
                eigenschaft->adoptChild(halter);
                // Sets eigenes as well, so the identifier written at the end goes to the polygon
                // made for this area.
                eigenes = polygon = new Tag(G + "Polygon");
                halter->adoptChild(polygon);
            };
            for (PasIdentifizierer const& r : raender) {
                Fachobjekt* rand = r;
                if (rand == nullptr)
                    continue;
                // Holes wait until the outer ring is out, because GML wants exterior before
                // interior while the boundaries come by object number. With 12 excluding and 15
                // enclosing, 15 is written first and 12 after it.
                if (Ausschliessend(rand)) {
                    ausschliessend.push_back(rand);
                    continue;
                }
                std::vector<Fachobjekt*> linien;
                if (!linienVon(rand, linien) || linien.empty())
                    continue;
                if (aussenGeschrieben) {
                    // An area has one outer boundary; a further one is no hole.
                    Kommentar(polygon, M::kMehrereAussenraender, rand, true);
                    continue;
                }
                // In a MultiSurface the polygon is made only now, when an outer ring with lines is
                // certain; an area without one opens no member here.
                if (multi)
                    neuesMitglied();
                ring(linien, "exterior");
                aussenGeschrieben = true;
            }
            if (umlFlaeche && ausschliessend.empty())
                halter = nullptr;
            for (Fachobjekt* rand : ausschliessend) {
                std::vector<Fachobjekt*> linien;
                if (!linienVon(rand, linien) || linien.empty())
                    continue;
                // The holes of an area without outer ring of its own belong to
                // the polygon before it (a complex area with a hole); without
                // one they get a polygon of their own.
                if (polygon == nullptr)
                    neuesMitglied();
                ring(linien, "interior");
                if (umlFlaeche)
                    halter = nullptr;
            }
            // Only a polygon made for this area takes its identifier. Holes put into an earlier
            // polygon must not give that one a second identifier.
            if (w.m_bGeometrieReferenzieren && eigenes != nullptr)
                eigenes->addAttribute(gmlId, GeoId(f, idPraefix, 0).AlsString());
        }
        if (!umlFlaeche)
            eigenschaft = nullptr;
        if (!w.m_bGeometrieReferenzieren)
            setGeoWritten(f, false);
    }
}

void XMLAusgabeKonverter::Lauf::addFlaechenelemente(std::vector<PasIdentifizierer>& ergebnis, Fachobjekt* flaeche,
                                                    std::set<PasIdentifizierer>& besucht)
{
    // The set gives each area once and also ends the recursion when complex areas name each other.
    // An area without an object enters it too and is therefore reported only once.
    if (!besucht.insert(PasIdentifizierer(flaeche)).second)
        return;
    Objektart const* flaechenart = w.m_pAdapter->GibSonderart(XMLAdapter::sa_Flaeche);
    if (flaeche == nullptr || flaechenart == nullptr || !Fachobjekt::PruefeTyp(flaeche, flaechenart)) {
        Kommentar(nullptr, M::kKeineFlaeche, flaeche, true);
        return;
    }
    Objektart const* komplex = w.m_pAdapter->GibSonderart(XMLAdapter::sa_komplexe_Flaeche);
    // An area that is not complex is a leaf and goes to the result. When the adapter has no
    // complex type, all areas count as leaves.
    if (komplex == nullptr || !Fachobjekt::PruefeTyp(flaeche, komplex)) {
        ergebnis.emplace_back(flaeche);
        return;
    }
    // For a complex area made of B and a complex C, where C is made of D and B again, the result
    // is B, D: the second B is already in besucht. The order found here does not matter, since
    // putFlaeche sorts by number afterwards.
    for (char const* teil : {"hat_erste_Flaeche", "hat_zweite_Flaeche"}) {
        std::vector<PasIdentifizierer> teile;
        if (Ziele(Wert(flaeche, teil), teile))
            for (PasIdentifizierer const& t : teile)
                addFlaechenelemente(ergebnis, t, besucht);
    }
}

bool XMLAusgabeKonverter::Lauf::Ausschliessend(Fachobjekt* linienelement)
{
    // Whatever cannot be read clearly gives false, and putFlaeche then treats the boundary as an
    // enclosing one.
    AnyWert const* funktion = Wert(linienelement, "bei_Linienfunktion");
    if (funktion == nullptr || funktion->IstUnbelegt() || funktion->IstMehrwertig())
        return false;
    // Up to 1.003 the function is a text naming it; later a key-table entry
    // whose key 1 stands for an excluding line.
    if (Vergleiche(*linienelement->GibObjektart()->GibVersion(), 1, 3) <= 0)
        return funktion->GibTyp() == typ_string &&
               funktion->GibAnfangswert<Text>().find(Text("ausschlie")) != Text::npos;
    if (funktion->GibTyp() != typ_fachobjekt || funktion->GibAggregation() == agg_liste)
        return false;
    std::vector<PasIdentifizierer> ziele;
    AlleZiele(funktion, ziele);
    // The function must be exactly one entry that has an object; two entries could contradict each
    // other.
    if (ziele.size() != 1 || static_cast<Fachobjekt*>(ziele.front()) == nullptr)
        return false;
    AnyWert const* k = Wert(ziele.front(), "Kennung");
    if (k == nullptr || k->IstUnbelegt() || k->IstMehrwertig())
        return false;
    // The key may be held as a number or as a text. The text must be exactly "1", so "01" does not
    // count.
    if (k->GibTyp() == typ_integer)
        return k->GibAnfangswert<int>() == 1;
    return k->GibTyp() == typ_string && k->GibAnfangswert<Text>() == Text("1");
}

void XMLAusgabeKonverter::Lauf::putVolumen(std::vector<PasIdentifizierer> const& ziele, Tag* parent,
                                           Text const& idPraefix, bool ersteEbene)
{
    // Each volume gets a property element of its own with a Solid, whose single outer Shell holds
    // one surfaceMember per area the volume names.
    Objektart const* volumenart = w.m_pAdapter->GibSonderart(XMLAdapter::sa_Volumen);
    for (PasIdentifizierer const& h : ziele) {
        Fachobjekt* v = h;
        if (v == nullptr || volumenart == nullptr || !Fachobjekt::PruefeTyp(v, volumenart)) {
            // One wrong object does not drop the others.
            Kommentar(parent, M::kKeinVolumen, v, true);
            continue;
        }
        Tag* offen = new Tag(P + "dargestellt_von_Volumen");
        parent->adoptChild(offen);
        Tag* solid = new Tag(G + "Solid");
        offen->adoptChild(solid);
        if (w.m_bGeometrieReferenzieren)
            solid->addAttribute(gmlId, GeoId(v, idPraefix, 0).AlsString());
        Tag* aussen = new Tag(G + "exterior");
        solid->adoptChild(aussen);
        Tag* schale = new Tag(G + "Shell");
        aussen->adoptChild(schale);
        std::vector<PasIdentifizierer> flaechen;
        // AlleZiele takes a list as well as a set here, and NachNummer then puts both into
        // ascending object number, so a list's own order is not kept.
        AlleZiele(Wert(v, "hat_Flaeche"), flaechen);
        NachNummer(flaechen);
        for (PasIdentifizierer const& f : flaechen) {
            Tag* glied = new Tag(G + "surfaceMember");
            schale->adoptChild(glied);
            // Each area goes in a call of its own with its member as the given element, so that
            // its first polygon lands inside that member. The false says that this is no longer
            // the first level: with m_bGeometrieEinbettenFirstLevel on, the area is not normally
            // written out here. The empty prefix makes its identifier come from getXMLId.
            putFlaeche({f}, schale, glied, Text(), false);
        }
        (void)ersteEbene;
    }
}

} // namespace Verdil

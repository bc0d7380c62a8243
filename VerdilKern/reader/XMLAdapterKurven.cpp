// GML curves: Curve and MultiCurve, bare LineString, and the segments
// LineStringSegment, Arc and CubicSpline, read into Linie objects whose
// elements hold Punkt objects.

#include "XMLAdapter.h"

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Genauigkeit.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "reader/GmlGlieder.h"
#include "xml/DOMNode.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

// Compact positions read from a list that were not yet turned into points;
// the position objects among them stay, without the pin getCoordinates gave them.
void VernichteKoordinaten(std::vector<VerdilObjekt*>& positionen, std::size_t ab)
{
    // Null entries fail both casts and are skipped, so a slot whose position was already handed on
    // is left alone here.
    for (std::size_t i = ab; i < positionen.size(); ++i)
        if (dynamic_cast<Koordinate*>(positionen[i]) != nullptr)
            positionen[i]->Vernichte();
        else if (auto* objekt = dynamic_cast<Fachobjekt*>(positionen[i]))
            objekt->Fixiere(false);
    // The smaller of the two sizes is taken, so an ab beyond the end does not grow the vector with
    // null entries.
    positionen.resize(ab < positionen.size() ? ab : positionen.size());
}

bool IstLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A decimal number of a vector component; false when the text is none.
bool LiesKomponente(std::string text, double& wert)
{
    while (!text.empty() && IstLeer(text.front()))
        text.erase(text.begin());
    while (!text.empty() && IstLeer(text.back()))
        text.pop_back();
    // Blank text counts as zero rather than as an error. A vector "1 " therefore splits into "1"
    // and "" and reads as x = 1, y = 0.
    if (text.empty()) {
        wert = 0.0;
        return true;
    }
    // from_chars accepts no leading plus, so one is cut off: "+0.5" becomes "0.5". In "+-1" it
    // stays, which makes the text fail instead of reading as -1.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.erase(text.begin());
    auto const [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The number has to use up the whole text: "1,5" stops at the comma and fails. from_chars also
    // reads "inf" and "nan", hence the isfinite test.
    return fehler == std::errc() && ende == text.data() + text.size() && std::isfinite(wert);
}

} // namespace

// A single curve goes straight to LiesCurve and its line is returned. For a multi curve each
// member becomes a line of its own, linked to the same eigner under the same property, and the
// result is null because no one line stands for the whole.
Fachobjekt* XMLAdapter::EigenschaftswertCurveHinzufuegen(bool multi, Fachobjekt* eigner,
                                                         Text const& eigenschaft,
                                                         XercesXML::DOMNode const& element,
                                                         Statistik& statistik, Objektartfilter const* filter,
                                                         char const* standardSrs, char const* ersatzname,
                                                         bool anhaengen)
{
    if (!multi)
        return LiesCurve(eigner, eigenschaft, element, statistik, filter, standardSrs, ersatzname, anhaengen,
                         Text(), false);
    // The multi curve's own srsName is handed down to its members; for a bare LineString it takes
    // precedence over standardSrs.
    Text const srsMulti(element.getAttributeByName(m_stl_srsName));
    XercesXML::DOMNode glied = element.getFirstElementChild();
    if (!glied.isValid())
        WirfInhaltsfehler(Text(M::kKeinCurveMember));
    for (; glied.isValid(); glied = glied.getNextElementSibling()) {
        XercesXML::DOMNode const kurve = glied.getFirstElementChild();
        if (kurve.isValid() && kurve.getNodeName() == m_stl_LineString) {
            // A member may be any curve of GML, a bare line string too.
            std::string const srs = srsMulti.size() != 0 ? srsMulti.AlsString()
                                    : standardSrs != nullptr ? std::string(standardSrs)
                                                             : std::string();
            // This reader has no parameter for the multi curve's srsName, so the value chosen
            // above travels as the default. An empty one is passed as null, the form for no
            // default.
            EigenschaftswertLineStringHinzufuegen(eigner, eigenschaft, kurve, statistik, filter,
                                                  srs.empty() ? nullptr : srs.c_str(), ersatzname, anhaengen);
            continue;
        }
        if (kurve.isValid()) {
            LiesCurve(eigner, eigenschaft, kurve, statistik, filter, standardSrs, ersatzname, anhaengen,
                      srsMulti, true);
            continue;
        }
        // A member without a child element has to name its line by reference; with neither, the
        // whole read ends in an error.
        Text const href = HrefVon(glied);
        if (href.size() == 0)
            WirfInhaltsfehler(Text(M::kCurveMemberLeer));
        // The reference is resolved even when anhaengen is false, so a bad target is not passed
        // over just because nothing gets linked.
        Fachobjekt* linie = GmlVerweis(href, sa_Linie, M::kKeineLinie);
        if (anhaengen)
            GmlAnhaengen(eigner, linie, eigenschaft, ersatzname, q_dargestellt_von_Linie, true);
    }
    return nullptr;
}

// Yields the line for a curve element in one of three ways: the one GmlIdentitaet finds, a new
// one, or null with unterdrueckt set. Null without the flag does not reach the caller, since that
// case ends in the error at the bottom. Callers test the flag, not the pointer.
Fachobjekt* XMLAdapter::GmlLinie(Fachobjekt* eigner, XercesXML::DOMNode const& element, Statistik& statistik,
                                 Objektartfilter const* filter, bool& unterdrueckt)
{
    unterdrueckt = false;
    Fachobjekt* linie = GmlIdentitaet(element, sa_Linie, M::kKeineLinie);
    if (linie != nullptr)
        return linie;
    linie = GmlNeu(sa_Linie, eigner != nullptr ? eigner->GibDatenbestand() : nullptr, statistik, filter);
    if (linie != nullptr)
        return linie;
    // GmlNeu gave nothing. If the filter contains the type used for lines, this is a wanted
    // omission; otherwise the creation failed.
    if (filter != nullptr && m_Sonderarten[sa_Linie] != nullptr &&
        filter->IstEnthalten(m_Sonderarten[sa_Linie])) {
        unterdrueckt = true;
        return nullptr;
    }
    WirfGmlFehler(Text(M::kLinieNichtErzeugt), at_FehlerInit);
}

// Reads one curve into one line. srsMulti carries the reference system of an enclosing multi curve
// and is empty for a curve on its own; alsGlied relaxes the treatment of a curve without segments.
Fachobjekt* XMLAdapter::LiesCurve(Fachobjekt* eigner, Text const& eigenschaft,
                                  XercesXML::DOMNode const& element, Statistik& statistik,
                                  Objektartfilter const* filter, char const* standardSrs,
                                  char const* ersatzname, bool anhaengen, Text const& srsMulti, bool alsGlied)
{
    XercesXML::DOMNode const segmente = element.getFirstElementChild();
    if (!segmente.isValid() || segmente.getNodeName() != m_stl_segments)
        WirfInhaltsfehler(Text(M::kKeinSegments));
    // The segment readers build Punkt and segment objects; a line value has no
    // place for them, so value mode refuses the curve instead of dropping it.
    if (IstWertmodus()) {
        // Both paths out of value mode are errors; they differ in the message, depending on
        // whether an attribute name was supplied.
        if (ersatzname == nullptr)
            WirfInhaltsfehler(Text(M::kAttributnameCurve));
        WirfGmlFehler(Text(M::kEingebettet) + m_str_Curve + Text(M::kNichtUnterstuetzt), at_NichtBekannt);
    }
    bool unterdrueckt = false;
    Fachobjekt* linie = GmlLinie(eigner, element, statistik, filter, unterdrueckt);
    // A suppressed line ends the work before any segment is read, so no points or segment objects
    // are made for it.
    if (unterdrueckt)
        return nullptr;
    // The line is not yet linked to its owner while the segment readers create further objects.
    // The guard lives until the function is left, by return or by exception.
    FixMe fixiert(linie);
    Text const srsName = SrsVon(element, srsMulti, standardSrs);

    XercesXML::DOMNode segment = segmente.getFirstElementChild();
    // An empty segments element is an error for a curve on its own. Inside a multi curve it is
    // reported as a warning, and the line without elements is still linked below, so the other
    // members can be read.
    if (!segment.isValid()) {
        if (!alsGlied)
            WirfInhaltsfehler(Text(M::kKeinSegment));
        Umgebung::Melde(-1, Text(M::kKeinSegment), mt_warnung, pt_meldungen);
    }
    // Segments are added in document order. An unknown segment type ends the read, though the line
    // may by then hold the elements of earlier segments.
    for (; segment.isValid(); segment = segment.getNextElementSibling()) {
        std::string const name = segment.getNodeName();
        if (name == m_stl_LineStringSegment)
            EigenschaftswertLineStringSegmentHinzufuegen(linie, eigenschaft, segment, statistik, filter,
                                                         srsName);
        else if (name == m_stl_Arc)
            EigenschaftswertArcHinzufuegen(linie, eigenschaft, segment, statistik, filter, srsName);
        else if (name == m_stl_CubicSpline)
            EigenschaftswertCubicSplineHinzufuegen(linie, eigenschaft, segment, statistik, filter, srsName);
        else
            WirfInhaltsfehler(Text(M::kSegmentTyp) + Text(name) + Text(M::kNichtUnterstuetzt));
    }
    // Linking comes last, so a segment that throws leaves the owner without a reference to a
    // half-read line. With anhaengen false the caller gets the line through the return value
    // alone.
    if (anhaengen)
        GmlAnhaengen(eigner, linie, eigenschaft, ersatzname, q_dargestellt_von_Linie, true);
    return linie;
}

// A LineString holds its positions directly, as a LineStringSegment does, so the element itself is
// passed to the segment reader. There is no multi curve parameter; such a caller supplies its
// reference system through standardSrs.
Fachobjekt* XMLAdapter::EigenschaftswertLineStringHinzufuegen(
    Fachobjekt* eigner, Text const& eigenschaft, XercesXML::DOMNode const& element, Statistik& statistik,
    Objektartfilter const* filter, char const* standardSrs, char const* ersatzname, bool anhaengen)
{
    Text const srsName = SrsVon(element, Text(), standardSrs);
    bool unterdrueckt = false;
    Fachobjekt* linie = GmlLinie(eigner, element, statistik, filter, unterdrueckt);
    if (unterdrueckt)
        return nullptr;
    FixMe fixiert(linie);
    EigenschaftswertLineStringSegmentHinzufuegen(linie, eigenschaft, element, statistik, filter, srsName);
    if (anhaengen && eigner != nullptr) {
        // In a UML-modelled version the line string stands for a curve and
        // goes where a curve goes.
        if (m_Version.GibModellierung() == mod_uml) {
            GmlAnhaengen(eigner, linie, eigenschaft, ersatzname, q_dargestellt_von_Linie, true);
            return linie;
        }
        // ersatzname comes without a prefix and gets m_strPrefix0 here; the entries of m_QNamen
        // already contain it.
        Text const name =
            ersatzname != nullptr ? m_strPrefix0 + Text(ersatzname) : m_QNamen[q_dargestellt_von_Linie];
        Gml::Halter<AnyType> wert = Gml::Bezug(linie);
        GmlHinzu(eigner, name, *wert);
    }
    return linie;
}

// Turns a posList or coordinates element into points, in list order. The count must lie between
// mindestens and hoechstens, both inclusive: an arc passes 3 and 3, a line string 2 and SIZE_MAX.
// meldung is the error text for a count outside that range.
std::vector<Fachobjekt*> XMLAdapter::LiesPunktliste(Fachobjekt* linie, Text const& eigenschaft,
                                                    XercesXML::DOMNode const& liste, Statistik& statistik,
                                                    Objektartfilter const* filter, Text const& srsName,
                                                    std::size_t mindestens, std::size_t hoechstens,
                                                    char const* meldung)
{
    (void)eigenschaft;
    Datenbestand* bestand = linie->GibDatenbestand();
    std::vector<VerdilObjekt*> positionen;
    Text srs = srsName;
    bool const posList = liste.getNodeName() == m_stl_posList;
    // With direkt the positions may be compact Koordinate objects instead of position objects.
    // PunktAusPosition is given the same flag so that it treats them accordingly.
    bool direkt = PositionenDirektKompakt(bestand, filter);
    getCoordinates(positionen, liste, statistik, filter, srs, bestand, posList, direkt);
    Gml::Fixierte punkte;
    try {
        // The count is checked before the first point is built, so a list of the wrong length
        // creates no points.
        if (positionen.size() < mindestens || positionen.size() > hoechstens) {
            // A refused list leaves the position objects it made, as it does
            // when they are read as objects.
            if (direkt) {
                // This empties the vector, so the second reading starts afresh and the positions
                // are not counted twice.
                VernichteKoordinaten(positionen, 0);
                direkt = false;
                getCoordinates(positionen, liste, statistik, filter, srs, bestand, posList);
            }
            // The throw lands in the handler below, which takes the pin off the position objects
            // just read again.
            WirfInhaltsfehler(Text(meldung));
        }
        for (std::size_t i = 0; i < positionen.size(); ++i) {
            VerdilObjekt* position = positionen[i];
            // The slot is cleared before the call, not after it. If the third of five positions
            // throws, slots 0 to 2 are null and the handler deals with 3 and 4 alone; otherwise it
            // would touch a position already taken over.
            positionen[i] = nullptr; // PunktAusPosition takes it over
            punkte.Halte(PunktAusPosition(position, bestand, statistik, filter, direkt));
        }
    } catch (...) {
        VernichteKoordinaten(positionen, 0);
        throw;
    }
    return punkte.Gib();
}

// The points come either from one list element or from a row of single point elements; the first
// child decides which form is read.
void XMLAdapter::EigenschaftswertLineStringSegmentHinzufuegen(Fachobjekt* linie, Text const& eigenschaft,
                                                              XercesXML::DOMNode const& element,
                                                              Statistik& statistik,
                                                              Objektartfilter const* filter,
                                                              Text const& srsName)
{
    XercesXML::DOMNode const erstes = element.getFirstElementChild();
    if (!erstes.isValid())
        WirfInhaltsfehler(Text(M::kLineStringLeer));
    std::string const art = erstes.getNodeName();
    Gml::Fixierte punkte;
    if (art == m_stl_posList || art == m_stl_coordinates) {
        punkte.Uebernimm(
            LiesPunktliste(linie, eigenschaft, erstes, statistik, filter, srsName, 2, SIZE_MAX, M::kZweiPunkte));
    } else {
        for (XercesXML::DOMNode k = erstes; k.isValid(); k = k.getNextElementSibling()) {
            // A fresh copy for each point lets every one start from the segment's reference
            // system, whatever the reading of the previous point did with its copy.
            Text srs = srsName;
            punkte.Halte(getPoint(eigenschaft, k, statistik, filter, srs, linie->GibDatenbestand()));
        }
    }
    // Each point is joined to its predecessor, so four points give three elements: 0-1, 1-2 and
    // 2-3. Neighbouring elements share the same point object.
    for (std::size_t i = 1; i < punkte.size(); ++i)
        appLineStringSegment(linie, punkte[i - 1], punkte[i], statistik, filter);
}

// Creates a line element and adds it to the line at once, before its points are known, so elements
// keep the order of the segments. Unlike GmlLinie it has no way out for a filtered type: a null
// from GmlNeu is an error.
Fachobjekt* XMLAdapter::GmlSegment(Fachobjekt* linie, Sonderart art, char const* klasse, Statistik& statistik,
                                   Objektartfilter const* filter)
{
    Fachobjekt* segment = GmlNeu(art, linie->GibDatenbestand(), statistik, filter);
    if (segment == nullptr)
        WirfGmlFehler(Text(M::kTeilNichtErzeugt) + Text(klasse) + Text(M::kTeilNichtErzeugtEnde),
                      at_FehlerInit);
    Gml::Halter<AnyType> wert = Gml::Bezug(segment);
    GmlHinzu(linie, m_QNamen[q_besteht_aus_Linienelementen], *wert);
    return segment;
}

// Sets a single-valued reference, in contrast to GmlHinzu, which is used for properties that
// collect several values. The name is looked up in m_QNamen and so follows the current prefix.
void XMLAdapter::GmlSetzeBezug(Fachobjekt* objekt, QName name, Fachobjekt* ziel)
{
    Gml::Halter<AnyType> wert = Gml::Bezug(ziel);
    GmlSetze(objekt, m_QNamen[name], *wert);
}

// An arc is given by exactly three points in the order start, intermediate point, end. Both forms
// of input ensure that count before the references are set.
void XMLAdapter::EigenschaftswertArcHinzufuegen(Fachobjekt* linie, Text const& eigenschaft,
                                                XercesXML::DOMNode const& element, Statistik& statistik,
                                                Objektartfilter const* filter, Text const& srsName)
{
    XercesXML::DOMNode const erstes = element.getFirstElementChild();
    if (!erstes.isValid())
        WirfInhaltsfehler(Text(M::kArcLeer));
    Fachobjekt* bogen = GmlSegment(linie, sa_Kreisbogen, "Kreisbogen", statistik, filter);
    FixMe fixiert(bogen);
    Gml::Fixierte punkte;
    std::string const art = erstes.getNodeName();
    if (art == m_stl_posList || art == m_stl_coordinates) {
        punkte.Uebernimm(
            LiesPunktliste(linie, eigenschaft, erstes, statistik, filter, srsName, 3, 3, M::kDreiPunkte));
    } else {
        // Each missing point has its own message, and both checks run before any point is read, so
        // an incomplete arc creates no points in this form.
        XercesXML::DOMNode const zwischen = erstes.getNextElementSibling();
        if (!zwischen.isValid())
            WirfInhaltsfehler(Text(M::kArcZwischenpunkt));
        XercesXML::DOMNode const ende = zwischen.getNextElementSibling();
        if (!ende.isValid())
            WirfInhaltsfehler(Text(M::kArcEndpunkt));
        XercesXML::DOMNode const elemente[3] = {erstes, zwischen, ende};
        for (int i = 0; i < 3; ++i) {
            Text srs = srsName;
            punkte.Halte(getPoint(eigenschaft, elemente[i], statistik, filter, srs, linie->GibDatenbestand()));
        }
    }
    // The fixed indices rely on the three points secured above: 0 is the start, 1 the intermediate
    // point and 2 the end.
    GmlSetzeBezug(bogen, q_beginnt_bei_Punkt, punkte[0]);
    GmlSetzeBezug(bogen, q_hat_Zwischenpunkt, punkte[1]);
    GmlSetzeBezug(bogen, q_endet_bei_Punkt, punkte[2]);
}

void XMLAdapter::EigenschaftswertCubicSplineHinzufuegen(Fachobjekt* linie, Text const& eigenschaft,
                                                        XercesXML::DOMNode const& element,
                                                        Statistik& statistik, Objektartfilter const* filter,
                                                        Text const& srsName)
{
    XercesXML::DOMNode const erstes = element.getFirstElementChild();
    if (!erstes.isValid())
        WirfInhaltsfehler(Text(M::kSplineLeer));
    Fachobjekt* spline =
        GmlSegment(linie, sa_Linienelement_Spline, "Linienelement_Spline", statistik, filter);
    FixMe fixiert(spline);
    Gml::Fixierte punkte;
    // Marks where the points stop and the search for tangent vectors begins; both branches below
    // set it.
    XercesXML::DOMNode rest;
    std::string const art = erstes.getNodeName();
    if (art == m_stl_posList || art == m_stl_coordinates) {
        punkte.Uebernimm(LiesPunktliste(linie, eigenschaft, erstes, statistik, filter, srsName, 2, SIZE_MAX,
                                        M::kSplineZweiPunkte));
        rest = erstes.getNextElementSibling();
    } else {
        rest = erstes;
        while (rest.isValid()) {
            // Single points run up to the first element of another name, which stays in rest for
            // the vector loop.
            std::string const n = rest.getNodeName();
            if (n != m_stl_pos && n != m_stl_pointProperty && n != m_stl_pointRep)
                break;
            Text srs = srsName;
            punkte.Halte(getPoint(eigenschaft, rest, statistik, filter, srs, linie->GibDatenbestand()));
            rest = rest.getNextElementSibling();
        }
    }
    // The single-element form may yield no point at all, for instance when a vector comes first;
    // front and back would then be undefined.
    if (!punkte.empty()) {
        GmlSetzeBezug(spline, q_beginnt_bei_Punkt, punkte.front());
        // Only the inner points become Stuetzpunkte: of five points these are 1, 2 and 3. Writing
        // i + 1 < size avoids a subtraction that would wrap on an unsigned size.
        for (std::size_t i = 1; i + 1 < punkte.size(); ++i) {
            Gml::Halter<AnyType> wert = Gml::Bezug(punkte[i]);
            GmlHinzu(spline, m_QNamen[q_hat_Stuetzpunkte], *wert);
        }
        GmlSetzeBezug(spline, q_endet_bei_Punkt, punkte.back());
    }
    for (; rest.isValid(); rest = rest.getNextElementSibling()) {
        std::string const n = rest.getNodeName();
        bool const anfang = n == m_stl_vectorAtStart;
        if (!anfang && n != m_stl_vectorAtEnd)
            continue;
        std::string const inhalt = rest.getContentText();
        // A vector element without content counts as not given, and the tangent stays unset.
        if (inhalt.find_first_not_of(" \t\n\r") == std::string::npos)
            continue;
        // x before the first blank, y after it (0 without one).
        std::string const text = inhalt.substr(inhalt.find_first_not_of(" \t\n\r"));
        std::size_t const blank = text.find(' ');
        double x = 0.0, y = 0.0;
        bool gut = LiesKomponente(text.substr(0, blank), x);
        // A third component fails here: "0 1 0" leaves "1 0" for y, and LiesKomponente does not
        // accept text after the number.
        if (blank != std::string::npos)
            gut = gut && LiesKomponente(text.substr(blank + 1), y);
        // The length must be 1 within the tolerance: "0.6 0.8" passes, while "1 1" has length
        // 1.414 and is refused.
        if (!gut || std::fabs(std::hypot(x, y) - 1.0) > ErfrageGenauigkeitsschranke())
            WirfInhaltsfehler(Text(M::kDerWertFuer) + Text(n) + Text(M::kKeinEinheitsvektor));
        // The tangent is stored as an angle in radians, measured from the x axis: "0 1" gives
        // atan2(1, 0), about 1.5708. The value belongs to this scope, and GmlSetze gets it by
        // dereference.
        std::unique_ptr<AnyType, Vernichter> wert(AnyType::Erzeuge<double>(std::atan2(y, x)));
        GmlSetze(spline, m_QNamen[anfang ? q_Tangente_am_Anfang : q_Tangente_am_Ende], *wert);
    }
}

} // namespace Verdil

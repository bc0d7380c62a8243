/*
 * Supplies wording and fixed names as constants and holds no logic: the first namespace has
 * message texts and report keys, the second XML names, namespaces and prefixes. Some texts are
 * whole sentences, others fragments that make a sentence only with a name, URI or count between
 * them. Fragments carry their own edge spaces, quotes and brackets, so a space dropped at an edge
 * runs two words together. Four reference fragments are taken from Konvertermeldung by
 * using-declarations and are the same arrays, so a change there shows here too.
 */
#pragma once
// The texts of the XML adapter's messages and the keys under which it reports.

#include "io/Konvertermeldungen.h"

namespace Verdil::Adaptermeldung {

inline constexpr char kKlassenname[] = "XMLAdapter";
inline constexpr char kFachmodellFehlt[] = "Ungültige Version, Fachmodell fehlt";
// The angle brackets are part of the text, so it needs escaping wherever it is written as XML
// content.
inline constexpr char kUndefiniert[] = "<undefined>";

// GML coordinates.
inline constexpr char kKeineKoordinaten[] = "PointType element enthält keine eingebetteten Koordinaten.";
inline constexpr char kFalscheAnzahl[] = "PointType element falsche Anzahl von eingebetteten Koordinaten.";
// This and the next two end in a colon and a space, leaving room for the offending value. With
// kImElement behind it, kUngueltigeZahl gives "Ungültige Zahl in Koordinaten: 1x2 im Element pos".
inline constexpr char kUngueltigeDimension[] = "posList element enthält ungültige Dimension: ";
inline constexpr char kUngueltigeAnzahl[] = "posList element enthält ungültige Anzahl: ";
inline constexpr char kUngueltigeZahl[] = "Ungültige Zahl in Koordinaten: ";
inline constexpr char kImElement[] = " im Element ";
// Two counts fit around kEnthaeltJedoch, the stated one before it and the found one after it: 5
// and 4 give "posList element nennt Anzahl von 5, enthält jedoch 4", with kPunkt to follow.
inline constexpr char kAnzahlGenannt[] = "posList element nennt Anzahl von ";
inline constexpr char kEnthaeltJedoch[] = ", enthält jedoch ";
// The noun for a geometric point with its leading space, not the full stop, which is kPunktEnde.
inline constexpr char kPunkt[] = " Punkt";
// Points given by reference or by pos.
inline constexpr char kWederHrefNochPoint[] =
    " element enthält weder ein href attribute noch ein Point element.";
// The element's name goes between this and kInRepraesentierung, which closes the sentence.
inline constexpr char kUnzulaessigesElement[] = "Unzulässiges element ";
inline constexpr char kInRepraesentierung[] = " in Repräsentierung für Punkt gefunden.";

// GML geometry: the dispatch and the shared rules.
inline constexpr char kEingebettet[] = "Ein eingebettetes Geometrie/Topologie element ";
inline constexpr char kNichtUnterstuetzt[] = " wird nicht unterstützt.";
// Joins with the next two and one of the kinds below: "Uri #p1: Es konnte kein Punkt bestimmt
// werden."
inline constexpr char kUri[] = "Uri ";
inline constexpr char kEsKonnte[] = ": Es konnte ";
inline constexpr char kBestimmtWerden[] = " bestimmt werden.";
inline constexpr char kGefundenKlasse[] = "Gefunden wurde ein Objekt der Klasse ";
// The kinds from here to kKeinKoerper include their article because it changes with the noun's
// gender, "kein Punkt" but "keine Linie". A new kind must bring its own, since kEsKonnte supplies
// none.
inline constexpr char kKeinPunkt[] = "kein Punkt";
inline constexpr char kKeineLinie[] = "keine Linie";
inline constexpr char kKeinFlaechenelement[] = "kein Flaechenelement";
inline constexpr char kKeineFlaeche[] = "keine Flaeche";
inline constexpr char kKeinVolumen[] = "kein Volumen";
inline constexpr char kKeinKnoten[] = "kein Knoten";
inline constexpr char kKeineKante[] = "keine Kante";
inline constexpr char kKeineMasche[] = "keine Masche";
inline constexpr char kKeinKoerper[] = "kein Koerper";
// From here to kKoerperNichtErzeugt the sentences are complete and name no object. Only
// kTeilNichtErzeugt with its ending has a gap, for a class name.
inline constexpr char kPunktNichtErzeugt[] = "Es konnte kein Punkt erzeugt werden.";
inline constexpr char kLinieNichtErzeugt[] = "Es konnte keine Linie erzeugt werden.";
inline constexpr char kFlaechenelementNichtErzeugt[] = "Es konnte kein Flaechenelement erzeugt werden.";
inline constexpr char kVolumenNichtErzeugt[] = "Es konnte kein Volumen erzeugt werden.";
inline constexpr char kKnotenNichtErzeugt[] = "Es konnte kein Knoten erzeugt werden.";
inline constexpr char kKanteNichtErzeugt[] = "Es konnte keine Kante erzeugt werden.";
inline constexpr char kMascheNichtErzeugt[] = "Es konnte keine Masche erzeugt werden.";
inline constexpr char kKoerperNichtErzeugt[] = "Es konnte kein Körper erzeugt werden.";
inline constexpr char kTeilNichtErzeugt[] = "Ein Objekt der Klasse ";
inline constexpr char kTeilNichtErzeugtEnde[] = " konnte nicht erzeugt werden.";

// Points.
inline constexpr char kKeinPointMember[] =
    "Das GML MultiPoint element enthält keine eingebettete Darstellung eines pointMember.";
inline constexpr char kPointMemberLeer[] =
    "Das GML pointMember element enthält keine eingebettete Darstellung eines Punktes.";
inline constexpr char kPointOhneKoordinaten[] =
    "Das GML Point element enthält keine eingebettete Darstellung der Koordinaten.";

// Curves and their segments.
inline constexpr char kKeinCurveMember[] =
    "Das GML MultiCurve element enthält keine eingebettete Darstellung eines curveMember.";
// Missing content is told apart by level: kKeinCurveMember speaks of a MultiCurve without a
// member, this one of a member without a curve. Points, surfaces and solids have the same pair.
inline constexpr char kCurveMemberLeer[] =
    "Das GML curveMember element enthält keine eingebettete Darstellung eines Curve.";
inline constexpr char kKeinSegments[] = "Curve element enthält kein segments element.";
inline constexpr char kAttributnameCurve[] = "Attributname ist bei Curve nicht bekannt.";
inline constexpr char kKeinSegment[] = "Curve enthält kein _CurveSegment element.";
// Stops before the segment's type and needs an ending such as kNichtUnterstuetzt: "Ein
// _CurveSegment vom Typ Clothoid wird nicht unterstützt."
inline constexpr char kSegmentTyp[] = "Ein _CurveSegment vom Typ ";
inline constexpr char kLineStringLeer[] = "LineString(Segment) enthält keine Punkte.";
inline constexpr char kZweiPunkte[] =
    "Die Anzahl der Stützpunkte für ein gerades Linienelement muss mindestens zwei betragen.";
inline constexpr char kArcLeer[] = "Arc enthält keine Punkte.";
// The required number is written out in the words, here exactly three, for lines and splines at
// least two. Changing a text changes no check, so the two must be kept in step by hand.
inline constexpr char kDreiPunkte[] =
    "Die Anzahl der Stützpunkte für einen Kreisbogen muss exakt drei betragen.";
inline constexpr char kArcZwischenpunkt[] =
    "Das Arc element enthält kein pos/pointRep/pointProperty element für den Zwischenpunkt.";
inline constexpr char kArcEndpunkt[] =
    "Das Arc element enthält kein pos/pointRep/pointProperty element für den Endpunkt.";
inline constexpr char kSplineLeer[] = "CubicSpline enthält keine Punkte.";
inline constexpr char kSplineZweiPunkte[] =
    "Die Anzahl der Stützpunkte für einen Spline muss mindestens zwei betragen.";
// The element's name stands between this and kKeinEinheitsvektor, which has the leading space and
// the full stop.
inline constexpr char kDerWertFuer[] = "Der Wert für das element ";
inline constexpr char kKeinEinheitsvektor[] = " stellt keinen gültigen Einheitsvektor dar.";

// Surfaces and solids.
inline constexpr char kKeinSurfaceMember[] =
    "Das GML MultiSurface element enthält keine eingebettete Darstellung eines surfaceMember.";
inline constexpr char kSurfaceMemberLeer[] =
    "Das GML surfaceMember element enthält keine eingebettete Darstellung eines Polygon.";
inline constexpr char kPolygonLeer[] = "Polygon enthält keine exterior/interior elements.";
inline constexpr char kRingFehlt[] = "Es fehlt ein Ring/LinearRing im exterior/interior element.";
inline constexpr char kCurveMemberOhneInhalt[] =
    "Ein curveMember element enthält weder ein href attribute noch ein Curve/LineString child element.";
// Differs from kEingebettet in where the element was met: the ending kImRandNichtUnterstuetzt
// places it in a boundary, an exterior or interior element.
inline constexpr char kEinElement[] = "Ein element ";
inline constexpr char kImRandNichtUnterstuetzt[] = " wird im exterior/interior element nicht unterstützt.";
inline constexpr char kKeinSolidMember[] =
    "Das GML MultiSolid element enthält keine eingebettete Darstellung eines solidMember.";
inline constexpr char kSolidMemberLeer[] =
    "Das GML solidMember element enthält keine eingebettete Darstellung eines Solid.";
inline constexpr char kSolidLeer[] = "Solid enthält keine exterior/interior elements.";
// This text and the next three follow the nesting of a solid's boundary inwards: exterior or
// interior, Shell, surfaceMember, Polygon. Each names the level at which content is lacking, which
// tells the reader of the message where to look.
inline constexpr char kRandOhneInhalt[] = "Das exterior/interior element besitzt keinen Inhalt.";
inline constexpr char kShellVerlangt[] = "Das exterior/interior element muss ein Shell element enthalten.";
inline constexpr char kKeinSurfaceMemberImShell[] = "Es fehlt das surfaceMember element im Shell element.";
inline constexpr char kKeinPolygonImSurfaceMember[] =
    "Es fehlt das Polygon element im surfaceMember element.";
// The document-local id of the shared line-function key objects.
inline constexpr char kLinienfunktionId[] = "Linienfunktion.";

// A whole sentence that names neither the depth reached nor a limit, so it stays true if a limit
// changes.
inline constexpr char kZuTief[] = "Die GML-Geometrie ist zu tief verschachtelt.";

// Topology.
inline constexpr char kKnotenart[] = "Knoten ist weder isolierter noch nicht isolierter Knoten.";

// Keys of the validation findings.
inline constexpr char kSchluesselWarnung[] = "XMLValidateWarn";
// Like its neighbours a key and not wording: whatever looks it up needs the exact spelling, so it
// must not be translated or reworded.
inline constexpr char kSchluesselFehler[] = "XMLValidateError";
inline constexpr char kSchluesselAbbruch[] = "XMLValidateAbort";

// Local identifiers and references.
inline constexpr char kLokaleIdVorn[] = "Die lokale XML-ID ";
// Completes kLokaleIdVorn: "Die lokale XML-ID p1 ist für mehrere Objekte vergeben."
inline constexpr char kLokaleIdHinten[] = " ist für mehrere Objekte vergeben.";
inline constexpr char kUriVorn[] = "Die URI ";
inline constexpr char kUriHinten[] = " kann nicht aufgelöst werden.";
inline constexpr char kObjektZuUriVorn[] = "Das Objekt zu URI ";
inline constexpr char kObjektZuUriHinten[] = " konnte nicht gefunden werden.";
using Konvertermeldung::kVerweiszielVorn;
using Konvertermeldung::kVerweiszielArt;
using Konvertermeldung::kVerweiszielErwartet;
using Konvertermeldung::kVerweiszielUnterart;
inline constexpr char kVerweisZuUri[] = "Der Verweis zu URI ";
// This and the next two are alternative continuations of kVerweisZuUri, for a named type that is
// stated plainly, cannot be instantiated or is unknown. The type's name follows directly.
inline constexpr char kBenenntObjektart[] = " benennt als Objektklasse die Objektart ";
inline constexpr char kBenenntNichtInstanzierbar[] = " benennt als Objektklasse die nicht instanzierbare Objektart ";
inline constexpr char kBenenntUnbekannt[] = " benennt als Objektklasse die unbekannte Objektart ";
// Begins with the full stop of the sentence before it, so that sentence must not bring its own:
// "... die Objektart A. Vorhanden ist ein Fachobjekt der Objektart B".
inline constexpr char kVorhandenIst[] = ". Vorhanden ist ein Fachobjekt der Objektart ";
inline constexpr char kSatztrenner[] = ". ";

// Catalogue keys.
inline constexpr char kXmlIdCollision[] = "XmlIdCollision";

// Property values and nested objects.
inline constexpr char kDieEigenschaft[] = "Die Eigenschaft ";
// Stands between the property and the class, and kPunktEnde closes: "Die Eigenschaft hoehe fehlt
// in der Klasse Haus."
inline constexpr char kFehltInKlasse[] = " fehlt in der Klasse ";
inline constexpr char kPunktEnde[] = ".";
inline constexpr char kXMLInputConv[] = "XMLInputConv";

// Geometry property values.
inline constexpr char kAttribut[] = "Attribut ";
// The four pieces to kKlammerZu form a lead such as "Attribut lage bei Fachobjekt 4711 (Objektart
// Haus): ". The texts that can follow start in lower case because they come after its colon.
inline constexpr char kBeiFachobjekt[] = " bei Fachobjekt ";
inline constexpr char kObjektartKlammer[] = " (Objektart ";
inline constexpr char kKlammerZu[] = "): ";
inline constexpr char kKeinElementKeinVerweis[] =
    "es ist kein eingebettetes Element und kein Verweis vorhanden. Erwartet wird eine Geometrie.";
// Opens a quotation mark that the next piece must close. kKeinGueltigesZiel and kBenenntFachobjekt
// both begin with the closing one, and the latter also needs a type name and kErwartetGeometrie.
inline constexpr char kDerVerweisAnf[] = "der Verweis \"";
inline constexpr char kKeinGueltigesZiel[] = "\" benennt kein gültiges Ziel. Erwartet wird eine Geometrie.";
inline constexpr char kBenenntFachobjekt[] = "\" benennt ein Fachobjekt vom Typ ";
inline constexpr char kErwartetGeometrie[] = ". Erwartet wird eine Geometrie.";
inline constexpr char kGeometrieschema[] = "Geometrieschema";

// Objects from members.
inline constexpr char kFilterVorn[] = "Objektart \"";
inline constexpr char kFilterHinten[] = "\" wird wegen einer Filterangabe ignoriert.";
inline constexpr char kAusnahmefehler[] = "Ausnahmefehler beim Setzen einer Eigenschaft: ";
// With its two companions: "Fehler bei Initialisierung, Klasse Haus, ObjektId: '4711'." The single
// quotes open in kInitObjektId and close in kInitHinten.
inline constexpr char kInitVorn[] = "Fehler bei Initialisierung, Klasse ";
inline constexpr char kInitObjektId[] = ", ObjektId: '";
inline constexpr char kInitHinten[] = "'.";
inline constexpr char kNichtGesetzt[] = "nicht gesetzt";
// The catalogue keys under which XML exceptions are reported.
inline constexpr char kInitializationError[] = "InitializationError";
inline constexpr char kMultipleLocalXmlId[] = "MultipleLocalXmlId";

// References to domain objects.
inline constexpr char kLokalOhneRaute[] = "\" bezeichnet ein lokal vorhandenes Fachobjekt und enthält kein #-Zeichen.";
// Leaves the quotation mark open for kLokalOhneRaute or kLokalesSchluesselobjekt, which close it
// after the identifier.
inline constexpr char kDieKennung[] = "Die Kennung \"";
// Takes three values, the property, the type and the version, each before the next piece.
// kFalschAngegeben ends the first sentence and adds a second.
inline constexpr char kInverseVorn[] = "Die inverse Eigenschaft ";
inline constexpr char kInverseNichtGefunden[] = " wurde nicht gefunden für Objektart ";
inline constexpr char kInVersion[] = " in Version ";
inline constexpr char kFalschAngegeben[] = ". Die Objektart ist falsch angegeben.";
// Ends in a space where kDerVerweisAnf ends in a quotation mark, so the two cannot be exchanged. A
// full line reads "Der Verweis eigentuemer zu URI #e1 konnte nicht aufgelöst werden."
inline constexpr char kDerVerweis[] = "Der Verweis ";
inline constexpr char kZuUri[] = " zu URI ";
inline constexpr char kNichtAufgeloest[] = " konnte nicht aufgelöst werden.";
inline constexpr char kKannNichtAufgeloest[] = " kann nicht aufgelöst werden.";
inline constexpr char kEingebettetVorn[] = "Ein eingebettetes Objekt zur Eigenschaft ";
// Has the same words as kTeilNichtErzeugt but is an array of its own, so rewording one leaves the
// other as it was.
inline constexpr char kObjektDerKlasse[] = "Ein Objekt der Klasse ";
inline constexpr char kNichtErzeugt[] = " konnte nicht erzeugt werden.";
inline constexpr char kFachkennungVorn[] = "Für das Objekt zur Fachkennung ";
inline constexpr char kKeineObjektklasse[] = " ist keine Objektklasse angegeben.";
inline constexpr char kDieObjektart[] = "Die Objektart ";
inline constexpr char kZurFachkennung[] = " zur Fachkennung ";
inline constexpr char kNichtInstanzierbar[] = " ist nicht instanzierbar und daher ungültig.";
// Opens a bracket that kDaherUngueltig closes, with the detail between them.
inline constexpr char kKeineFachkennung[] = " besitzt keine Fachkennung (";
inline constexpr char kDaherUngueltig[] = ") und ist daher ungültig.";
inline constexpr char kLokalesSchluesselobjekt[] =
    "\" bezeichnet ein lokal vorhandenes Schlüsseltabellenobjekt und enthält kein #-Zeichen.";
inline constexpr char kSchluesselverweis[] = "Der Schlüsseltabellen-Verweis ";
// Without an article, unlike kDieObjektart, because it heads a line: "Objektart Haus: es wurde
// keine Kennungs-Eigenschaft gefunden."
inline constexpr char kObjektartVorn[] = "Objektart ";
inline constexpr char kNichtGefunden[] = " wurde nicht gefunden.";
inline constexpr char kEigenschaftKomma[] = ", Eigenschaft ";
// Holds the end of one sentence and the start of the next, and needs a second property name and
// kErwartet to finish.
inline constexpr char kAlsKennungMarkiert[] = " ist als Kennung markiert. Die Kennung wird ausschliesslich in der Eigenschaft ";
inline constexpr char kErwartet[] = " erwartet.";
inline constexpr char kKeineKennungseigenschaft[] = ": es wurde keine Kennungs-Eigenschaft gefunden.";
inline constexpr char kKeineLangtexteigenschaft[] = ": es wurde keine Langtext-Eigenschaft gefunden.";

} // namespace Verdil::Adaptermeldung

namespace Verdil::Adaptername {

// Pieces of the namespaces an adapter registers. The standard's schema host is
// the one the catalogue names (Schemaname::kViakatUri).
inline constexpr char kViakatPfad[] = "/viakat";
// Like kTypen a suffix with its own hyphen, so the part before it must not end in one.
inline constexpr char kBasis[] = "-basis";
inline constexpr char kTypen[] = "-typen";
inline constexpr char kGml[] = "http://www.opengis.net/gml";
// XML compares namespace names character by character, so this is a different namespace from kGml
// although it begins with the same text. A comparison by prefix would confuse them.
inline constexpr char kGml32[] = "http://www.opengis.net/gml/3.2";
inline constexpr char kWfs[] = "http://www.opengis.net/wfs";
inline constexpr char kXlink[] = "http://www.w3.org/1999/xlink";
inline constexpr char kXsi[] = "http://www.w3.org/2001/XMLSchema-instance";

// The rows of the geometry and topology maps of every adapter.
inline constexpr char const* kGeometrieEigenschaften[][2] = {
    {"pointProperty", "GeoPunkt"}, {"lineStringProperty", "GeoLinie"}, {"polygonProperty", "GeoRegion"}};
// Each row pairs a GML property name with an attribute name. The bound comes from the initialiser,
// so a loop over the array picks up an added row. The last row concerns a solid's geometry, not a
// topological element, yet belongs to this table.
inline constexpr char const* kTopologieEigenschaften[][2] = {{"directedNode", "dargestellt_von_Knoten"},
                                                             {"directedEdge", "dargestellt_von_Kante"},
                                                             {"directedFace", "dargestellt_von_Masche"},
                                                             {"directedTopoSolid", "dargestellt_von_Koerper"},
                                                             {"solidGeometry", "dargestellt_von_Volumen"}};

// The prefixes of the geometry adapter.
inline constexpr char kPraefixViakat[] = "viakat";
// A prefix stands for one namespace within a scope, so the two GML namespaces need this and
// kPraefixGml32 side by side.
inline constexpr char kPraefixGml[] = "gml";
inline constexpr char kPraefixGml32[] = "gml32";
inline constexpr char kPraefixXlink[] = "xlink";
// The area attribute of the geometry objects.
inline constexpr char kGeoFlaeche[] = "GeoFlaeche";

// The fragment separator of references.
inline constexpr char kFragment = '#';

} // namespace Verdil::Adaptername

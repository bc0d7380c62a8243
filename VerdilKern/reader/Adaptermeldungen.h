#pragma once
// The texts of the XML adapter's messages and the keys under which it reports.

namespace Verdil::Adaptermeldung {

inline constexpr char kKlassenname[] = "XMLAdapter";
inline constexpr char kFachmodellFehlt[] = "Ungültige Version, Fachmodell fehlt";
inline constexpr char kUndefiniert[] = "<undefined>";

// GML coordinates.
inline constexpr char kKeineKoordinaten[] = "PointType element enthält keine eingebetteten Koordinaten.";
inline constexpr char kFalscheAnzahl[] = "PointType element falsche Anzahl von eingebetteten Koordinaten.";
inline constexpr char kKeineDimension[] = "posList element enthält keine Angabe der Dimension";
inline constexpr char kUngueltigeDimension[] = "posList element enthält ungültige Dimension: ";
inline constexpr char kUngueltigeAnzahl[] = "posList element enthält ungültige Anzahl: ";
inline constexpr char kUngueltigeZahl[] = "Ungültige Zahl in Koordinaten: ";
inline constexpr char kImElement[] = " im Element ";
inline constexpr char kAnzahlGenannt[] = "posList element nennt Anzahl von ";
inline constexpr char kEnthaeltJedoch[] = ", enthält jedoch ";
inline constexpr char kPunkt[] = " Punkt";
inline constexpr char kPositionsobjekte[] =
    "Positionsobjekte (direct_position) werden beim Lesen von GML noch nicht angelegt; "
    "GML-Koordinaten werden nur als kompakte Geometrie gelesen.";

// Keys of the validation findings.
inline constexpr char kSchluesselWarnung[] = "XMLValidateWarn";
inline constexpr char kSchluesselFehler[] = "XMLValidateError";
inline constexpr char kSchluesselAbbruch[] = "XMLValidateAbort";

// Local identifiers and references.
inline constexpr char kLokaleIdVorn[] = "Die lokale XML-ID ";
inline constexpr char kLokaleIdHinten[] = " ist für mehrere Objekte vergeben.";
inline constexpr char kUriVorn[] = "Die URI ";
inline constexpr char kUriHinten[] = " kann nicht aufgelöst werden.";
inline constexpr char kObjektZuUriVorn[] = "Das Objekt zu URI ";
inline constexpr char kObjektZuUriHinten[] = " konnte nicht gefunden werden.";
inline constexpr char kVerweiszielVorn[] = "Das Verweisziel zur Relation ";
inline constexpr char kVerweiszielArt[] = " besitzt die ungültige Objektart ";
inline constexpr char kVerweiszielErwartet[] = ". Erwartet wird die Objektart ";
inline constexpr char kVerweiszielUnterart[] = " oder eine Unterobjektart davon";
inline constexpr char kVerweisZuUri[] = "Der Verweis zu URI ";
inline constexpr char kBenenntObjektart[] = " benennt als Objektklasse die Objektart ";
inline constexpr char kBenenntNichtInstanzierbar[] = " benennt als Objektklasse die nicht instanzierbare Objektart ";
inline constexpr char kBenenntUnbekannt[] = " benennt als Objektklasse die unbekannte Objektart ";
inline constexpr char kVorhandenIst[] = ". Vorhanden ist ein Fachobjekt der Objektart ";
inline constexpr char kSatztrenner[] = ". ";

// Catalogue keys.
inline constexpr char kXmlIdCollision[] = "XmlIdCollision";

// Property values.
inline constexpr char kEigenschaftVorn[] = "Die Eigenschaft ";
inline constexpr char kFehltInKlasse[] = " fehlt in der Klasse ";
inline constexpr char kPunktEnde[] = ".";
inline constexpr char kXMLInputConv[] = "XMLInputConv";

// Geometry property values.
inline constexpr char kGeometrieNochNicht[] = "GML-Geometrie in Attributen wird noch nicht gelesen: Attribut ";
inline constexpr char kBeiFachobjekt[] = " bei Fachobjekt ";

// Objects from members.
inline constexpr char kFilterVorn[] = "Objektart \"";
inline constexpr char kFilterHinten[] = "\" wird wegen einer Filterangabe ignoriert.";
inline constexpr char kAusnahmefehler[] = "Ausnahmefehler beim Setzen einer Eigenschaft: ";
inline constexpr char kInitVorn[] = "Fehler bei Initialisierung, Klasse ";
inline constexpr char kInitObjektId[] = ", ObjektId: '";
inline constexpr char kInitHinten[] = "'.";
inline constexpr char kNichtGesetzt[] = "nicht gesetzt";
// The catalogue keys under which XML exceptions are reported.
inline constexpr char kInitializationError[] = "InitializationError";
inline constexpr char kMultipleLocalXmlId[] = "MultipleLocalXmlId";

// References to domain objects.
inline constexpr char kLokalOhneRaute[] = "\" bezeichnet ein lokal vorhandenes Fachobjekt und enthält kein #-Zeichen.";
inline constexpr char kDieKennung[] = "Die Kennung \"";
inline constexpr char kInverseVorn[] = "Die inverse Eigenschaft ";
inline constexpr char kInverseNichtGefunden[] = " wurde nicht gefunden für Objektart ";
inline constexpr char kInVersion[] = " in Version ";
inline constexpr char kFalschAngegeben[] = ". Die Objektart ist falsch angegeben.";
inline constexpr char kDerVerweis[] = "Der Verweis ";
inline constexpr char kZuUri[] = " zu URI ";
inline constexpr char kNichtAufgeloest[] = " konnte nicht aufgelöst werden.";
inline constexpr char kKannNichtAufgeloest[] = " kann nicht aufgelöst werden.";
inline constexpr char kEingebettetVorn[] = "Ein eingebettetes Objekt zur Eigenschaft ";
inline constexpr char kObjektDerKlasse[] = "Ein Objekt der Klasse ";
inline constexpr char kNichtErzeugt[] = " konnte nicht erzeugt werden.";
inline constexpr char kFachkennungVorn[] = "Für das Objekt zur Fachkennung ";
inline constexpr char kKeineObjektklasse[] = " ist keine Objektklasse angegeben.";
inline constexpr char kDieObjektart[] = "Die Objektart ";
inline constexpr char kZurFachkennung[] = " zur Fachkennung ";
inline constexpr char kNichtInstanzierbar[] = " ist nicht instanzierbar und daher ungültig.";
inline constexpr char kKeineFachkennung[] = " besitzt keine Fachkennung (";
inline constexpr char kDaherUngueltig[] = ") und ist daher ungültig.";
inline constexpr char kEingebettetNochNicht[] = "Eingebettetes Element wird noch nicht gelesen: ";
inline constexpr char kInEigenschaft[] = " in Eigenschaft ";
inline constexpr char kSchluesselNochNicht[] = "Schlüsseltabellen-Verweise werden noch nicht gelesen: ";

} // namespace Verdil::Adaptermeldung

namespace Verdil::Adaptername {

// Pieces of the namespaces an adapter registers. The standard's schema host is
// the one the catalogue names (Schemaname::kViakatUri).
inline constexpr char kViakatPfad[] = "/viakat";
inline constexpr char kBasis[] = "-basis";
inline constexpr char kTypen[] = "-typen";
inline constexpr char kGml[] = "http://www.opengis.net/gml";
inline constexpr char kGml32[] = "http://www.opengis.net/gml/3.2";
inline constexpr char kWfs[] = "http://www.opengis.net/wfs";
inline constexpr char kXlink[] = "http://www.w3.org/1999/xlink";
inline constexpr char kXsi[] = "http://www.w3.org/2001/XMLSchema-instance";

// The rows of the geometry and topology maps of every adapter.
inline constexpr char const* kGeometrieEigenschaften[][2] = {
    {"pointProperty", "GeoPunkt"}, {"lineStringProperty", "GeoLinie"}, {"polygonProperty", "GeoRegion"}};
inline constexpr char const* kTopologieEigenschaften[][2] = {{"directedNode", "dargestellt_von_Knoten"},
                                                             {"directedEdge", "dargestellt_von_Kante"},
                                                             {"directedFace", "dargestellt_von_Masche"},
                                                             {"directedTopoSolid", "dargestellt_von_Koerper"},
                                                             {"solidGeometry", "dargestellt_von_Volumen"}};

// The prefixes of the geometry adapter.
inline constexpr char kPraefixViakat[] = "viakat";
inline constexpr char kPraefixGml[] = "gml";
inline constexpr char kPraefixGml32[] = "gml32";
inline constexpr char kPraefixXlink[] = "xlink";

// The fragment separator of references.
inline constexpr char kFragment = '#';

} // namespace Verdil::Adaptername

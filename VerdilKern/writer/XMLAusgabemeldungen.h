#pragma once
// The texts of the XML writer: its reports, status lines, comments left in the
// document and the fixed words of the document. Texts that take a value are
// built from these pieces ("Anfang" + name + "Ende").

namespace Verdil::XMLAusgabemeldung {

// ------------------------------------------------------------ message keys
inline constexpr char kSchluesselExport[] = "XMLExport";
inline constexpr char kSchluesselKard[] = "XMLExportCard";
inline constexpr char kSchluesselKonv[] = "XMLOutputConv";

// ------------------------------------------------------------ the run
inline constexpr char kKeineAusgabe[] =
    "XMLAusgabeKonverter::Entladen : Ausgabe-Datei nicht gesetzt oder Ausgabe-Datei kann nicht geöffnet werden.";
inline constexpr char kKeinBestand[] = "Der übergebene Datenbestand-Zeiger für den XML-Export ist der Null-Zeiger.";
inline constexpr char kAbgebrochen[] = "Der Entladevorgang wird abgebrochen.";
inline constexpr char kSchwererFehler[] = "Abbruch des Entladens aufgrund eines schweren Fehlers.";
inline constexpr char kCode[] = " Code: ";
inline constexpr char kOrt[] = "XMLAusgabeKonverter";
inline constexpr char kProfilVerletzt[] =
    "Datenbestand entspricht nicht dem zugeordneten Profil und kann nicht entladen werden.";
inline constexpr char kAbbruchBenutzer[] = "Abbruch des XML-Exports durch Benutzer.";
inline constexpr char kVorbereitung[] = "Bereite Entladen vor...";
inline constexpr char kFachobjekte[] = "Entlade Fachobjekte...";
inline constexpr char kSchluesseltabellen[] = "Entlade Schlüsseltabellen...";
inline constexpr char kFremddaten[] = "Untersuche auf Fremddatenbestände...";
inline constexpr char kVerpacke[] = "Verpacke VIAKAT-Daten und Fremddaten...";
inline constexpr char kKomprimiere[] = "Komprimiere verpackte Daten...";
inline constexpr char kLogBeginn[] = "Beginn des Logs fuer Export in die XML-Datei ";
inline constexpr char kLogEnde[] = "Ende des Logs fuer Export in die XML-Datei ";
inline constexpr char kEntity[] = " - Entity #";
inline constexpr char kFachbedeutungKennung[] = "fachbedeutung";
inline constexpr char kProfilKennung[] = "profil";
inline constexpr char kProfil[] = "Profil ";
inline constexpr char kFremdPfad[] = "Fremddatei liegt außerhalb des Ausgabeverzeichnisses: ";

// ------------------------------------------------------------ head and end
inline constexpr char kKommentar[] = "<!-- geschrieben mit VERDIL -->";
inline constexpr char kHashSumme[] = "<!-- Hash-Summe: ";
inline constexpr char kKommentarEnde[] = " -->";
inline constexpr char kRelEinseitig[] = "einseitig";
inline constexpr char kRelBeidseitig[] = "beidseitig";
inline constexpr char kPraeprozessor[] = "VERDIL ";
inline constexpr char kInapplicable[] = "inapplicable";
inline constexpr char kFcPraefix[] = "FC_";

// ------------------------------------------------------------ members
inline constexpr char kKeinTyp[] = "kein Typ vorhanden für ";
inline constexpr char kKoordTyp[] = "Typ koordType für ";
inline constexpr char kEigenschaft[] = "Eigenschaft ";
inline constexpr char kRelationNull[] = ": Fachobjekt in Relation ist NULL";
inline constexpr char kGeoEigenschaft[] = "Geometrie-Eigenschaft ";
inline constexpr char kIstMenge[] = " ist Menge";
inline constexpr char kIstListe[] = " ist Liste";
inline constexpr char kNichtVerarbeitet[] = " kann nicht verarbeitet werden.";
inline constexpr char kZuwenig[] = " Wert(e) zuwenig";
inline constexpr char kZuviel[] = " Wert(e) zuviel";
inline constexpr char kFehlt[] = " fehlt";
inline constexpr char kKlasseObjekt[] = "Ein Objekt der Klasse ";
inline constexpr char kNichtErzeugt[] = " konnte nicht erzeugt werden.";
inline constexpr char kUngueltigerWert[] = "ungültiger Wert übersprungen: ";
// kEigenschaft name kDatumMitUhrzeit date kMitUhrzeit time kUhrzeitAusgelassen:
// the element of a date holds no time of day.
inline constexpr char kDatumMitUhrzeit[] = ": Datum ";
inline constexpr char kMitUhrzeit[] = " mit Uhrzeit ";
inline constexpr char kUhrzeitAusgelassen[] =
    ", ein Datum hat im XML-Format keine Uhrzeit, die Uhrzeit wird nicht geschrieben";
// kEigenschaft name kOffenesDatum: the open date of an optional property.
inline constexpr char kOffenesDatum[] =
    ": das offene Datum hat im XML-Format keine Darstellung und wird nicht geschrieben";

// ------------------------------------------------------------ references and key tables
inline constexpr char kKennungFehlt[] = "Kennung fehlt für ";
inline constexpr char kAufzaehlungOhneKennung[] = "Eigenschaft Kennung ist unbelegt bei Aufzählung";
inline constexpr char kKennungIn[] = "Kennung \"";
inline constexpr char kStecktMenge[] = "\" steckt in Menge mit ";
inline constexpr char kSteckListe[] = "\" steckt in Liste mit ";
inline constexpr char kElementeFuer[] = " Elementen für ";

// ------------------------------------------------------------ geometry
inline constexpr char kPunktFehler[] = "fehlerhafte Punkt-Angabe";
inline constexpr char kKeineLage[] = "keine Lage";
inline constexpr char kPunktOhneLage[] = "Punkt hat keine Lage";
inline constexpr char kKeineKoordinate[] = "keine Koordinate";
inline constexpr char kPositionOhneKoordinate[] = "direct_position hat keine Koordinate";
inline constexpr char kKeinKnoten[] = "Übergebenes Objekt ist kein Knoten.";
inline constexpr char kKeineKante[] = "Übergebenes Objekt ist keine Kante.";
inline constexpr char kKeineMasche[] = "Übergebenes Objekt ist keine Masche.";
inline constexpr char kKeinKoerper[] = "Übergebenes Objekt ist kein Koerper.";
inline constexpr char kKeinIsolierterKnoten[] = "Übergebenes Objekt ist kein isolierter Knoten.";
inline constexpr char kKnotenPunkte[] = "Realisierung eines Knotens ist nur durch einen einzelnen Punkt möglich.";
inline constexpr char kKanteMehrAnfang[] = "Die übergebene Kante hat mehr als einen begrenzenden Knoten am Anfang.";
inline constexpr char kKanteMehrEnde[] = "Die übergebene Kante hat mehr als einen begrenzenden Knoten am Ende.";
inline constexpr char kKanteKeinAnfang[] = "Die übergebene Kante hat keinen begrenzenden Knoten am Anfang.";
inline constexpr char kKanteKeinEnde[] = "Die übergebene Kante hat keinen begrenzenden Knoten am Ende.";
inline constexpr char kKanteLinien[] = "Realisierung einer Kante ist nur durch eine einzelne Linie möglich.";
inline constexpr char kMascheOhneKanten[] = "Die übergebene Masche hat keine begrenzenden Kanten.";
inline constexpr char kKoerperOhneMaschen[] = "Der übergebene Koerper hat keine begrenzenden Maschen.";
inline constexpr char kLinieFehlerhaft[] = "fehlerhafte Linien-Angabe";
inline constexpr char kKeineLinienelemente[] = "keine Linienelemente in Linie";
// A segment to be closed when none is open (comment; the report names the element).
inline constexpr char kKeinContent[] = "kein Content für Linienelement";
inline constexpr char kOhneContent[] = "Linienelement hat keinen Content";
inline constexpr char kGeradeAnfang[] = "Punkt am Anfang von geradem Linienelement fehlerhaft";
inline constexpr char kGeradeEnde[] = "Punkt am Ende von geradem Linienelement fehlerhaft";
inline constexpr char kGeradeFehler[] = "gerades Linienelement fehlerhaft";
inline constexpr char kBogenAnfang[] = "Punkt am Anfang von Kreisbogen fehlerhaft";
inline constexpr char kBogenZwischenpunkt[] = "Zwischenpunkt von Kreisbogen fehlerhaft";
inline constexpr char kBogenEnde[] = "Punkt am Ende von Kreisbogen fehlerhaft";
inline constexpr char kBogenFehler[] = "Kreisbogen fehlerhaft";
inline constexpr char kSplineAnfang[] = "Punkt am Anfang von kubischem Spline fehlerhaft";
inline constexpr char kSplineStuetzpunkt[] = "Stützpunkt in kubischem Spline fehlerhaft";
inline constexpr char kSplineEnde[] = "Punkt am Ende von kubischem Spline fehlerhaft";
inline constexpr char kSplineSchliessen[] = "Punkt zum Schließen von kubischem Spline fehlerhaft";
inline constexpr char kSplineFehler[] = "kubischer Spline fehlerhaft";
inline constexpr char kKeineFlaeche[] = "Übergebenes Objekt ist keine Flaeche.";
inline constexpr char kFehlerhafteFlaeche[] = "fehlerhafte Flaeche";
inline constexpr char kMehrereAussenraender[] = "Flaechenelement hat mehrere einschließende Linien.";
inline constexpr char kLinieFehlt[] = "Linie fehlt in Linie_Flaechenelement.";
inline constexpr char kKeinVolumen[] = "Übergebenes Objekt ist kein Volumen.";
inline constexpr char kGeoPunktBei[] = "GeoPunkt bei Eigenschaft ";
inline constexpr char kGeoLinieBei[] = "GeoLinie bei Eigenschaft ";
inline constexpr char kGeoFlaecheBei[] = "GeoFlaeche bei Eigenschaft ";
inline constexpr char kGeoVolumenBei[] = "GeoVolumen bei Eigenschaft ";
inline constexpr char kKeineGeometrie[] = "keine Geometrie";
inline constexpr char kGeoRechteckBei[] = "GeoRechteck bei Eigenschaft ";
// kGeoRechteckBei name kRechteckNicht: GML has no rectangle of its own.
inline constexpr char kRechteckNicht[] =
    ": ein Rechteck hat im XML-Format keine Darstellung und wird nicht geschrieben";
// kGeoLinieBei name kEinePosition: a GML curve holds at least two positions.
inline constexpr char kEinePosition[] =
    ": Linie aus nur einer Position, eine Kurve im XML-Format braucht zwei, die Linie wird nicht geschrieben";
// kGeoLinieBei name kMasseAusgelassen: a GML position holds no measure.
inline constexpr char kMasseAusgelassen[] =
    ": Linie mit Maßen, eine Position im XML-Format hat kein Maß, die Maße werden nicht geschrieben";
inline constexpr char kPunkteZuviel[] = " Punkt(e) zuviel";
inline constexpr char kNichtMultipel[] = " darf nicht multipel sein";
inline constexpr char kLinientypNicht[] = ": Linientyp in GML nicht darstellbar";
inline constexpr char kHoehenAusgelassen[] =
    ": Linienelement mit Positionen mit und ohne Höhe, die Höhen werden nicht geschrieben";
inline constexpr char kGeometrieUngueltig[] = "Geometrie kann nicht geschrieben werden: ";

// ------------------------------------------------------------ the generator
inline constexpr char kVorVersion[] = "Ungültige Version, vor Version 1.007 wird das XML-Datenformat nicht unterstützt.";
inline constexpr char kGeschlossen[] = "XMLAusgabeGenerator ist geschlossen und kann nicht wieder geöffnet werden.";
inline constexpr char kNichtGeoeffnet[] = "XMLAusgabeGenerator wurde nicht geöffnet und kann nicht geschlossen werden.";
inline constexpr char kGeschlossenSchreiben[] =
    "XMLAusgabeGenerator ist geschlossen, in das Dokument kann nichts mehr geschrieben werden.";
inline constexpr char kNachFehlschlag[] =
    "XMLAusgabeGenerator ist nach einem fehlgeschlagenen Entladen abgebrochen, das Dokument wurde nicht "
    "geschrieben. Erster Fehler: ";
inline constexpr char kKanalVernichtet[] =
    "Die Ausgabe des Dokuments wurde vernichtet, bevor das Dokument geschlossen war.";
inline constexpr char kVersion[] = "XMLAusgabeGenerator-Version ";
inline constexpr char kUnpassendAngegeben[] = ", unpassend zur angegebenen Version ";
inline constexpr char kUnpassendBestand[] = ", unpassend zur Version des Datenbestandes ";
inline constexpr char kUnpassendObjekt[] = ", unpassend zur Fachobjekt-Version ";
inline constexpr char kVernichtung[] = "Ausnahmefehler bei Vernichtung von XMLAusgabeGenerator";
// Where the failure of a close after a failed write stops.
inline constexpr char kOrtGenerator[] = "XMLAusgabeGenerator::Schliesse";
inline constexpr char kMeldung[] = ". Meldung: ";
inline constexpr char kVorHalterVernichtet[] =
    "Geometrie oder Symbol wird vernichtet, bevor das Objekt geschrieben ist, das darauf verweist; "
    "der Verweis fehlt im Dokument";

// ------------------------------------------------------------ road network
inline constexpr char kSpFehlt[] = "Strassenpunkt fehlt oder multipel in Teilabschnitt.";
inline constexpr char kSpKlasse[] = "Strassenpunkt hat falsche Klasse in Teilabschnitt.";
inline constexpr char kStationFehlt[] = "Station fehlt in Strassenpunkt Teilabschnitt.";
inline constexpr char kAoAFehlt[] =
    "Abschnitt_oder_Ast_abstrakt fehlt oder multipel in Teilabschnitt.auf_Abschnitt_oder_Ast";

} // namespace Verdil::XMLAusgabemeldung

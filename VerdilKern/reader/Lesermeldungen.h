/*
 * Keeps the XML reader's wording, and the element, attribute and prefix names it compares with, as
 * compile-time constants without any logic. Many texts are pieces of one sentence: the opening
 * piece, a value, a middle piece, a further value and the closing piece are joined in that order.
 * Blanks, quotes and parentheses at the edges belong to the pieces, so rewording one means
 * checking its partners. Names from the document and catalogue keys are matched rather than read
 * by people, so they must not be translated or restyled.
 */
#pragma once
// The texts of the XML reader's messages, status lines and log lines, and the
// fixed names it looks for in a document.

namespace Verdil::Lesermeldung {

inline constexpr char kKlassenname[] = "XMLEingabeKonverter";
// Not empty, so this state can be told apart from an empty text.
inline constexpr char kNichtGeprueft[] = "<<0>>"; // an exception check that has not run
// Also the beginning of kTextpufferEingabe, so telling the two apart takes a comparison of the
// whole text, not of a prefix.
inline constexpr char kTextpuffer[] = "Textpuffer";
inline constexpr char kDateiEingabe[] = "DateiEingabe";
inline constexpr char kTextpufferEingabe[] = "TextpufferEingabe";

// SAX reader life cycle.
inline constexpr char kGmlIdVorn[] = "Die GML-ID ";
inline constexpr char kNichtGefunden[] = " wurde nicht gefunden.";
inline constexpr char kRuecksetzenFehlgeschlagen[] = "Das Rücksetzen des SAX-Readers ist fehlgeschlagen.";

// Namespaces.
inline constexpr char kViakatModell[] = "VIAKAT";
// The URI comes first and the prefix second: with urn:a and p the three pieces give Die Zuordnung
// der Uri urn:a zum Namespace-Präfix p ist fehlgeschlagen.
inline constexpr char kZuordnungVorn[] = "Die Zuordnung der Uri ";
inline constexpr char kZuordnungMitte[] = " zum Namespace-Präfix ";
inline constexpr char kZuordnungHinten[] = " ist fehlgeschlagen.";
// Development versions whose namespace names their main version.
inline constexpr char const* kEntwicklungspfade[][2] = {
    {"/10081/", "/1008/"}, {"/10094/", "/1009/"}, {"/10101/", "/1010/"}};
// An array of pointers: a prefix has to be compared by its characters, since == against an element
// would compare addresses.
inline constexpr char const* kIsoMetadaten[] = {"gts", "gmd", "gco"};

// Header.
inline constexpr char kDateiVorn[] = "Datei ";
inline constexpr char kDekomprimiere[] = "Dekomprimiere Daten...";
inline constexpr char kEntpacke[] = "Entpacke Archiv...";
// The colon and blank at the end leave room for the exception's own message; kAusnahmeXml is built
// the same way, so the two differ only in naming the file or the XML as the source.
inline constexpr char kAusnahmeDatei[] = "Ausnahme beim Lesen von Datei, Meldung: ";
inline constexpr char kAusnahmeXml[] = "Ausnahme beim Lesen von XML, Meldung: ";
inline constexpr char kKeine[] = "<keine>";
inline constexpr char kPruefeServiceException[] = "Überprüfe auf ServiceException...";
inline constexpr char kPruefeExceptionReport[] = "Überprüfe auf ExceptionReport...";
inline constexpr char kLiesSchema[] = "Lies XML-Schemainformation, überprüfe auf WFS-Response...";
inline constexpr char kSucheMetadaten[] = "Suche Metadaten...";
inline constexpr char kVerdilPraefix[] = "Verdil:";
// Encloses a code together with kCodeHinten: the code 17 gives (Code=17) with a blank in front, so
// it can be appended straight to a message.
inline constexpr char kCodeVorn[] = " (Code=";
inline constexpr char kCodeHinten[] = ")";
// XML names are case-sensitive, so the capitals inside boundedBy, srsName and timeStamp are part
// of the name; a spelling in small letters would match nothing.
inline constexpr char kBoundedBy[] = "boundedBy";
inline constexpr char kSrsName[] = "srsName";
inline constexpr char kTimeStamp[] = "timeStamp";
inline constexpr char kCode[] = "code";
inline constexpr char kWfs[] = "wfs";
inline constexpr char kSchwererFehler[] = "Abbruch des Ladens aufgrund eines schweren Fehlers.";

inline constexpr char kDescription[] = "description";
inline constexpr char kImplementationLevel[] = "implementation_level";
inline constexpr char kName[] = "name";
// Written with an underscore, unlike kTimeStamp above; the two spellings are different XML names
// and cannot stand in for each other.
inline constexpr char kTimeStampElement[] = "time_stamp";
inline constexpr char kAuthor[] = "author";
inline constexpr char kOrganization[] = "organization";
inline constexpr char kPreprocessorVersion[] = "preprocessor_version";
inline constexpr char kOriginatingSystem[] = "originating_system";
inline constexpr char kAuthorization[] = "authorization";
inline constexpr char kSchemaIdentifiers[] = "schema_identifiers";
inline constexpr char kRelRep[] = "relRep";

// Version detection and the load driver.
// Spelt as callers of the version text compare it.
inline constexpr char kKennungFehlt[] = "Schema-Indentifier fehlt";
inline constexpr char kVersionUnbekannt[] = "Version unbekannt";
inline constexpr char kKeineVersionsangabe[] = "In den Header-Daten der XML-Datei fehlt eine zulässige Versionsangabe.";
// Complete as it stands, while kVersionUngueltig can be continued with kGelesen and the version
// read. As kVersionUngueltig is also the beginning of this text, a prefix test would not separate
// the two cases.
inline constexpr char kVersionNull[] = "Ungültige Version (=null)";
inline constexpr char kVersionUngueltig[] = "Ungültige Version";
// kVersionUngueltig kGelesen identifier: the version read, as the header gives it.
inline constexpr char kGelesen[] = ": ";
// kKopfversion identifier kKopfversionNamensraeume versions kKopfversionGeladen
// version kKopfversionEnde.
inline constexpr char kKopfversion[] = "Die Versionsangabe \"";
// Closes the quote that kKopfversion opens and opens a parenthesis that kKopfversionGeladen
// closes. With 5.4 in the header and 6.0 from the namespaces, the message says that "5.4" does not
// fit (Version 6.0) and then names the version loaded.
inline constexpr char kKopfversionNamensraeume[] =
    "\" im Header passt nicht zu den Namensräumen des Dokuments (Version ";
inline constexpr char kKopfversionGeladen[] = "); das Dokument wird als Version ";
inline constexpr char kKopfversionEnde[] = " geladen.";
// Ends in a blank because the profile's name follows; kProfilWort is the same word without the
// blank, for use on its own.
inline constexpr char kProfilVorn[] = "Profil ";
inline constexpr char kProfilUngueltig[] = " ist ungültig oder wurde nicht gefunden.";
inline constexpr char kProfilFehler[] = "Es gab Fehler beim Lesen des Profils";
inline constexpr char kKeineDaten[] = "Es werden keine Daten geladen, da die nachgelagerte Profilprüfung scheitern wird.";
// A label that needs a value after it; kFblTransient and kFblKeineAngabe are worded to fit there
// without a blank of their own.
inline constexpr char kFblStatus[] = "Status Fachbedeutungslistenversion: ";
inline constexpr char kFblTransient[] = "transient";
inline constexpr char kFblKeineAngabe[] = "keine Angabe";
inline constexpr char kLadeFbl[] = "Lade Fachbedeutungsliste ";
// Starts with a blank to stand after a name, as in Lade Fachbedeutungsliste X ... where kLadeFbl
// supplies the front. kPunkteDrei further down has the dots without that blank.
inline constexpr char kPunkte[] = " ...";
inline constexpr char kSchemafehlerAbbruch[] = "Abbruch des Ladens aufgrund von XML-Schemafehlern";
inline constexpr char kTransformiere[] = "Transformiere Geometrie...";
inline constexpr char kBereinige[] = "Bereinige Geometrie...";
inline constexpr char kAbbruchBereinige[] = "Abbruch des Ladens, bereinige Datenbestand...";
inline constexpr char kFehlerLaden[] = "Es gab Fehler beim Laden der Daten";
inline constexpr char kLadenFehlgeschlagen[] = "Das Laden von XML ist fehlgeschlagen.";
inline constexpr char kLadevorgangAbgebrochen[] = "Der Ladevorgang wird abgebrochen.";
// Ends in a blank while kDatenbestandMit starts with one, so joining the two directly gives a
// double blank; a text placed between them is separated on both sides.
inline constexpr char kFertig[] = "Fertig. ";
// The object count goes between this and kFachobjekten, whose plural is fixed: a count of 1 also
// reads 1 Fachobjekten.
inline constexpr char kDatenbestandMit[] = " Datenbestand mit ";
inline constexpr char kFachobjekten[] = " Fachobjekten.";
inline constexpr char kProfilWort[] = "Profil";

// The three passes.
inline constexpr char kBeginnZaehlung[] = "Beginn des Logs fuer Zählung der Objekte aus XML-Datei ";
inline constexpr char kBeginnImport[] = "Beginn des Logs fuer Import aus XML-Datei ";
// The numbers in the parenthesis are a legend for the log's reader, written out by hand: 1 counts
// only, 2 loads in a single pass, 3 in several. Changing the numbering of the modes means changing
// this text too.
inline constexpr char kKonverterVersion[] = "Konverter Version 2.0 (1:CountOnly,2:SinglePass,3:MultiPass)";
inline constexpr char kInitZaehlung[] = "Initialisiere Zaehlung der Objekte in der XML-Datei...";
inline constexpr char kInitLaden[] = "Initialisiere Laden der XML-Datei...";
inline constexpr char kExterneSchemaLocation[] = "externe SchemaLocation: ";
inline constexpr char kUntersucheHeader[] = "Untersuche Header der XML-Datei...";
inline constexpr char kValidiere[] = "Validiere XML-Datei...";
inline constexpr char kNichtValidiert[] = "Die XML-Datei wird nicht validiert...";
// A schema the document needs that is not at hand: said once instead of an
// error per element, and the document loads unvalidated.
inline constexpr char kSchemaFehltVorn[] = "Das XML-Schema ";
inline constexpr char kSchemaFehltNamensraum[] = " für den Namensraum ";
inline constexpr char kSchemaFehltHinten[] =
    " ist nicht installiert: die XML-Datei wird ohne Schemavalidierung geladen.";
// The root's attributes that name schemas (namespace XMLSchema-instance).
inline constexpr char kSchemaLocation[] = "schemaLocation";
// Holds one location for elements without a namespace, whereas schemaLocation holds pairs of
// namespace and location: urn:a a.xsd urn:b b.xsd names two schemas. The two values therefore
// cannot be split the same way.
inline constexpr char kOhneNamensraum[] = "noNamespaceSchemaLocation";
// The blank in front separates this from whatever the line starts with, and the location goes
// behind the colon; kValidierungBeendet has the same leading blank, so both lines can share a
// beginning.
inline constexpr char kValidierungOrt[] = " Validierung, externe SchemaLocation: ";
inline constexpr char kValidierungBeendet[] = " Validierung beendet.";
inline constexpr char kValidierungFehler[] = "Es gab Fehler bei der Validierung...";
inline constexpr char kMoeglicherweise[] = "Das Laden der Daten schlägt möglicherweise fehl.";
// The file name stands between this and kGeparsed; in the same way kKeinRoot and kGefunden enclose
// it for a document without a root element.
inline constexpr char kKeinXml[] = "Es konnte kein XML aus der Datei ";
inline constexpr char kGeparsed[] = " geparsed werden.";
inline constexpr char kKeinRoot[] = "Es wurde kein Root Element in der Datei ";
inline constexpr char kGefunden[] = " gefunden.";
// One of two beginnings, checked or not checked, that fit either kZaehlungBeginnt or
// kLadenBeginnt. Both continuations start with a comma, so the beginnings carry no punctuation at
// their end.
inline constexpr char kGeprueft[] = "XML-Datei ist geprüft";
inline constexpr char kNichtGeprueftDatei[] = "XML-Datei wurde nicht geprüft";
inline constexpr char kZaehlungBeginnt[] = ", Zählung der Objekte beginnt: ";
inline constexpr char kLadenBeginnt[] = ", Laden der Objekte beginnt: ";
// Counting and loading word their passes differently: for loading, the first pass is the one that
// counts objects, and the second creates them instead of analysing them.
inline constexpr char kErsterZaehlung[] = "Erster Durchgang durch die XML-Datei...";
inline constexpr char kErsterLaden[] = "Erster Durchgang durch die XML-Datei, Zählung der Fachobjekte...";
inline constexpr char kZweiterZaehlung[] = "Zweiter Durchgang durch die XML-Datei, Analyse der Fachobjekte...";
inline constexpr char kStarteAnalyse[] = " Starte Analyse der Fachobjekte...";
inline constexpr char kZweiterLaden[] = "Zweiter Durchgang durch die XML-Datei, Erzeugung der Fachobjekte...";
// Left without dots so that kBenutze can continue it. With 4 threads and 8 cores the line runs on
// as , benutze 4 Threads aus Pool... (8 Kerne im System), the last piece closing the parenthesis;
// kStarteAnalyse ends in dots and stands alone.
inline constexpr char kStarteErzeugung[] = " Starte Erzeugung der Fachobjekte";
inline constexpr char kBenutze[] = ", benutze ";
inline constexpr char kThreadsAusPool[] = " Threads aus Pool... (";
inline constexpr char kKerneImSystem[] = " Kerne im System)";
inline constexpr char kFehlgeschlagenGrund[] = "Laden ist fehlgeschlagen. Grund: ";
inline constexpr char kEndeZaehlung[] = "Ende des Logs fuer Zaehlung der Objekte aus XML-Datei ";
inline constexpr char kAbbruchBenutzer[] = "Abbruch des XML-Imports durch Benutzer.";
inline constexpr char kEntsprichtNicht[] = "Datenbestand entspricht nicht dem zugeordneten Profil in den Daten.";
inline constexpr char kPruefungProfil[] = "Prüfung der Daten gegen das Profil...";
inline constexpr char kStartePruefung[] = " Starte Prüfung gegen Profil...";
inline constexpr char kFehlerPruefung[] = "Es gab Fehler bei der Prüfung gegen das Profil";
inline constexpr char kPruefungNicht[] = " Prüfung gegen Profil nicht erfolgeich beendet...";
inline constexpr char kPruefungErfolg[] = " Prüfung gegen Profil erfolgeich beendet...";
inline constexpr char kEinseitig[] = "einseitig";

// The filling pass.
inline constexpr char kStarteBefuellung[] = " Starte Befüllung der Fachobjekte";
// Has the same wording as kBenutze, and kBefuellungThreads the same as kThreadsAusPool. They are
// separate constants, so a change to the creation pass's line does not reach the filling pass's.
inline constexpr char kBefuellungPool[] = ", benutze ";
inline constexpr char kBefuellungThreads[] = " Threads aus Pool... (";
inline constexpr char kPunkteDrei[] = "...";
inline constexpr char kDritter[] = "Dritter Durchgang durch die XML-Datei, Befüllen der Fachobjekte...";
// Takes the object type, then kInVersion and the version, then kKeinObjekt; swapping the two
// values would still give a well-formed but wrong sentence.
inline constexpr char kZurObjektart[] = "Zur Objektart ";
inline constexpr char kInVersion[] = " kann in Version ";
inline constexpr char kKeinObjekt[] = " kein Objekt angelegt werden.";
inline constexpr char kMitgliedMehrfachVorn[] = "Das Mitglied mit der lokalen XML-ID ";
inline constexpr char kMitgliedMehrfachHinten[] =
    " wird nicht gelesen: die ID gehört bereits einem früheren Mitglied.";
// Leaves its parenthesis open for the pass number and kKlammerPunkte: pass 2 gives Speicher
// freigeben (Durchgang 2)...
inline constexpr char kSpeicherFreigeben[] = "Speicher freigeben (Durchgang ";
inline constexpr char kKlammerPunkte[] = ")...";
inline constexpr char kNachbearbeitung[] = "Nachbearbeitung der geladenen Daten...";
inline constexpr char kStarteNachbearbeitung[] = " Starte Nachbearbeitung...";
// The two leading blanks indent this and kNichtAlle, setting them off from the other status lines
// of the postprocessing.
inline constexpr char kSymbolisch[] = "  Bearbeite symbolisches Fachobjekte...";
inline constexpr char kNichtAlle[] = "  ...Symbolisches Laden: Es konnten nicht alle Fachobjekte bearbeitet werden.";

// The load diagnosis.
inline constexpr char kStriche[] =
    "------------------------------------------------------------------------------------------";
inline constexpr char kInsgesamtVorn[] = "Es gab insgesamt ";
inline constexpr char kInsgesamtHinten[] = " verschiedene Objektarten in der Importdatei.";
// The runs of blanks place the column headings for a fixed-width font, so rows must be padded to
// the same columns. In UTF-8 the ä takes two bytes, so a byte count is not the display width here.
inline constexpr char kKopfzeile[] = "Objektart                                         Diagnose         Häufigkeit";
// The four diagnoses carry a blank on both sides but differ in length, from 9 characters here to
// 17 for kNichtDefiniert; the count behind them lines up only when the shorter ones are padded.
inline constexpr char kErzeugt[] = " erzeugt ";
inline constexpr char kUnbekannt[] = " unbekannt ";
inline constexpr char kIgnoriert[] = " ignoriert ";
inline constexpr char kNichtDefiniert[] = " nicht definiert ";
// The labels of this summary are filled with blanks to 30 characters, the length of the longest,
// kNichtDefinierteArten, so their values start in one column. A longer label would mean widening
// all of them.
inline constexpr char kDatenmodellversion[] = "Datenmodellversion:           ";
inline constexpr char kErzeugteObjekte[] = "Erzeugte Objekte:             ";
// Joins a second count to the first: 120 objects and 30 geometries read 120 dazu 30
// Geometrieobjekte behind the label. kGeometrieArten fits the same place in the line for known
// types.
inline constexpr char kDazu[] = " dazu ";
inline constexpr char kGeometrieobjekte[] = " Geometrieobjekte";
inline constexpr char kBekannteArten[] = "Bekannte Objektarten:         ";
inline constexpr char kGeometrieArten[] = " Geometrie-Objektarten";
inline constexpr char kUnbekannteArten[] = "Unbekannte Objektarten:       ";
inline constexpr char kIgnorierteArten[] = "Ignorierte Objektarten:       ";
inline constexpr char kNichtDefinierteArten[] = "Nicht definierte Objektarten: ";
inline constexpr char kEinmalig[] =
    "Zu jeder nicht erzeugten Objektart gibt es nur eine einmalige Meldung während des Imports.";
inline constexpr char kEndeImport[] = "Ende des Logs fuer Import von XML ";

// Geometry repair.
inline constexpr char kBereinigeDurchgang[] = "Bereinige Geometrie... (Durchgang ";
inline constexpr char kKorrekturVorn[] = "Geometriekorrektur ausgeführt an ";
inline constexpr char kFachobjekt[] = " Fachobjekt";
// The plural ending for both kFachobjekt and kBearbeitet, which are singular by themselves. One
// correction among five objects reads 1 Fachobjekt bei 5 bearbeiteten Fachobjekten, so the ending
// depends on each count separately.
inline constexpr char kEn[] = "en";
inline constexpr char kBei[] = " bei ";
inline constexpr char kBearbeitet[] = " bearbeiteten Fachobjekt";
inline constexpr char kGeoPunkt[] = "GeoPunkt";
inline constexpr char kGeoLinie[] = "GeoLinie";
inline constexpr char kGeoFlaeche[] = "GeoFlaeche";
inline constexpr char kGeoVolumen[] = "GeoVolumen";

// Keys of the message catalogue.
inline constexpr char kSchluesselInit[] = "InitializationError";
// A key is looked up, not shown: it has to equal the catalogue's entry exactly, and rewording it
// here alone would lose the message.
inline constexpr char kSchluesselMehrfach[] = "MultipleLocalXmlId";
inline constexpr char kSchluesselValidierung[] = "XMLValidateInfo";
inline constexpr char kSchluesselWarnung[] = "XMLValidateWarn";

} // namespace Verdil::Lesermeldung

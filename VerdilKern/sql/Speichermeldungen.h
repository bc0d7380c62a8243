#pragma once
// The texts of the storage area's messages and exceptions. A message is put
// together from the pieces in the order of their names; what comes between two
// pieces (a file name, a number, a key) is said beside them.

namespace Verdil::Speichermeldung {

// ------------------------------------------------------------ pool of handles
inline constexpr char kVerbindeMit[] = "Verbinde mit ";
inline constexpr char kOeffnenFehlgeschlagen[] = "Das Öffnen der Datenbank ist fehlgeschlagen.";
inline constexpr char kDatenbank[] = "Datenbank: ";
inline constexpr char kFehlercode[] = "Fehlercode: ";
inline constexpr char kKommaSQLiteMeldung[] = ", SQLite-Meldung: ";
inline constexpr char kSQLiteMeldung[] = "SQLite-Meldung: ";
inline constexpr char kInitVerwaltung[] = "Fehler bei Initialisierung der Spatialite-Verwaltungsstrukturen: ";
inline constexpr char kInitErweiterung[] = "Fehler bei Initialisierung der Spatialite-Erweiterung: ";
inline constexpr char kInitialisiere[] = "Initialisiere Spatialite-Verwaltungsstrukturen...";
inline constexpr char kTextzeile[] = "   ";
inline constexpr char kAusgefuehrtMitStatus[] = "  ausgeführt mit Status ";
inline constexpr char kInitialisiert[] = "Spatialite-Verwaltungsstrukturen erfolgreich initialisiert.";
inline constexpr char kWiedergefunden[] = "Spatialite-Verwaltungsstrukturen wiedergefunden.";
inline constexpr char kNichtWiedergefunden[] = "Spatialite-Verwaltungsstrukturen nicht wiedergefunden.";
// "Verbindung mit " database " (" handle ")" " nicht wiedergefunden. ...".
inline constexpr char kVerbindungMit[] = "Verbindung mit ";
inline constexpr char kKlammerAuf[] = " (";
inline constexpr char kKlammerZu[] = ")";
inline constexpr char kVorsorglichSchliessen[] = " nicht wiedergefunden. Vorsorglich schließen.";
// "Die Datenbank " file " wird noch ...": removing a file that a connection uses.
inline constexpr char kDieDatenbank[] = "Die Datenbank ";
inline constexpr char kNochBenutzt[] =
    " wird noch von einer Verbindung benutzt und kann nicht entfernt werden.";
inline constexpr char kNichtEntfernt[] = " kann nicht entfernt werden: ";
// kDieDatenbank file kAnderswoBenutzt SQLite's text kKlammerZu: another
// connection, of this process or another, holds the file in a transaction.
inline constexpr char kAnderswoBenutzt[] =
    " wird von einer anderen Verbindung in einer Transaktion benutzt und wird nicht ersetzt (";
// kNachbardatei file kNichtAngelegt reason: no file beside a database file.
inline constexpr char kNachbardatei[] = "Die temporäre Datenbankdatei neben ";
inline constexpr char kNichtAngelegt[] = " kann nicht angelegt werden: ";
// kDieDatenbank file kKeineDatei; kDieDatenbank file kNichtBeschreibbar reason:
// a target that a new database does not replace.
inline constexpr char kKeineDatei[] =
    " ist keine gewöhnliche Datei (ein Verzeichnis, ein Gerät, eine Pipe oder ein Socket) und wird nicht ersetzt.";
inline constexpr char kNichtBeschreibbar[] = " darf nicht geschrieben werden und wird nicht ersetzt: ";
// kDieDatenbank file kUnerreichbar reason: a path the system does not let look
// at (a loop of links, a folder that may not be searched).
inline constexpr char kUnerreichbar[] = " ist nicht erreichbar und wird nicht ersetzt: ";
// kDieDatenbank file kAnOrtFehlgeschlagen SQLite's text: a database that a new
// file must not replace (it has further names, or the new file would not be
// its owner's) and that could not be written into.
inline constexpr char kAnOrtFehlgeschlagen[] =
    " wird an Ort und Stelle beschrieben, da eine neue Datei an ihrem Platz ihre weiteren Namen oder ihren "
    "Besitzer nicht behielte; das ist fehlgeschlagen, sie bleibt unverändert: ";

// ------------------------------------------------------------ connection
inline constexpr char kKlassenname[] = "SpatialiteVerbindung";
inline constexpr char kVerbundenMit[] = "Verbunden mit ";
// "Verbindung mit der Datenbank '" database kVerbindungAbgebrochen line feed error.
inline constexpr char kVerbindungMitDatenbank[] = "Verbindung mit der Datenbank '";
inline constexpr char kVerbindungAbgebrochen[] =
    " ist fehlgeschlagen (oder ist abgebrochen und konnte nicht wieder aufgebaut werden):";
inline constexpr char kNichtGeoeffnet[] =
    "Die DB-Verbindung muss vor der Benutzung explizit geöffnet werden!";
inline constexpr char kSQLiteVerbindung[] = "Verbindung zur SQLite-Datenbank fehlgeschlagen.";
inline constexpr char kDatenLesen[] = "SpatialiteVerbindung: DatenLesen(string) fehlgeschlagen! ";
inline constexpr char kDatenAendern[] = "SpatialiteVerbindung: DatenÄndern(string) fehlgeschlagen! ";
inline constexpr char kDatenLoeschen[] = "SpatialiteVerbindung: DatenLöschen(string) fehlgeschlagen! ";
inline constexpr char kProtokoll[] = "Fehler beim Schreiben ins SQL-Protokoll: ";
inline constexpr char kTransaktionOffen[] =
    "SpatialiteVerbindung: die Transaktion muss mit Commit oder Rollback "
    "beendet werden bevor eine neue begonnen wird!";
inline constexpr char kBeginneTransaktion[] = "SpatialiteVerbindung: BeginneTransaktion() fehlgeschlagen! ";
inline constexpr char kBeginFehler[] = "Fehler beim Beginn einer Transaktion: ";
inline constexpr char kCommitFehler[] = "Fehler beim Commit einer Transaktion: ";
inline constexpr char kRollbackFehler[] = "Fehler beim Rollback einer Transaktion: ";
// "Test der Verbindung mit '" database kTestFehlgeschlagen.
inline constexpr char kTestDerVerbindung[] = "Test der Verbindung mit '";
inline constexpr char kTestFehlgeschlagen[] = "' ist fehlgeschlagen.";
inline constexpr char kBeschreibung[] = "Datenbank ";
inline constexpr char kUnbekannt[] = "<unbekannt>";
// The SQL protocol's lines of the transactions.
inline constexpr char kProtokollBegin[] = "Begin;";
inline constexpr char kProtokollCommit[] = "Commit;";
inline constexpr char kProtokollRollback[] = "Rollback;";

// ------------------------------------------------------------ metadata
inline constexpr char kSchemaReserviert[] = "Name für Datenbankschema ist reserviert: ";
inline constexpr char kSchemaUnzulaessig[] = "Name für Datenbankschema ist unzulässig: ";
// "Dimension " number kNichtUnterstuetzt.
inline constexpr char kDimension[] = "Dimension ";
inline constexpr char kNichtUnterstuetzt[] = " wird nicht unterstützt.";
inline constexpr char kMetadatentabelle[] = "Fehler beim Erzeugen der Metadaten-Tabelle";
inline constexpr char kAuftragstabelle[] = "Fehler beim Erzeugen der Auftrags-Tabelle";
inline constexpr char kDiensttabelle[] = "Fehler bei Suche nach Diensttabelle: ";
inline constexpr char kTabellennamen[] = "Fehler bei Suche nach Tabellennamen: ";
inline constexpr char kSchemaErzeugen[] = "Fehler bei Erzeugung des Datenbankschemas ";
inline constexpr char kLeererSchluessel[] = "Leerer Metadaten-Schlüssel ist nicht zugelassen";
// kLeererWert key kNichtZugelassen.
inline constexpr char kLeererWert[] = "Leerer Metadaten-Wert zu Schlüssel ";
inline constexpr char kNichtZugelassen[] = " ist nicht zugelassen";
// kSchluessel key and one of the endings.
inline constexpr char kSchluessel[] = "Metadaten-Schlüssel ";
inline constexpr char kKeinReservierter[] = " ist kein reservierter Eintrag";
inline constexpr char kReserviert[] = " ist reserviert";
inline constexpr char kKommaWert[] = ", Wert ";
inline constexpr char kMehrfach[] = " wird mehrfach benutzt";
inline constexpr char kBefuellen[] = "Fehler beim Befüllen der Metadaten-Tabelle";
inline constexpr char kVersionZuOft[] = "Version ist zu oft angegeben";
inline constexpr char kDimensionZuOft[] = "Dimension ist zu oft angegeben";
inline constexpr char kDimensionFalsch[] = "Parameter dimension ist falsch angegeben in Metadaten: ";
inline constexpr char kFormatZuOft[] = "Formatflagge ist zu oft angegeben";
inline constexpr char kFormatFalsch[] = "Parameter Formatflagge ist falsch angegeben in Metadaten: ";
inline constexpr char kKodierungZuOft[] = "Kodierung ist zu oft angegeben";
inline constexpr char kGuidZuOft[] = "GUID-Flagge ist zu oft angegeben";
inline constexpr char kGuidFalsch[] = "Parameter GUID-Flagge ist falsch angegeben in Metadaten: ";
inline constexpr char kVersionen[] = "Fehler bei Suche nach Versionen: ";
// "Version " text kNichtGueltig.
inline constexpr char kVersion[] = "Version ";
inline constexpr char kNichtGueltig[] = " ist nicht gültig.";
inline constexpr char kObjektarten[] = "Fehler bei Suche nach Objektarten: ";
// "Objektart " name kUngueltig.
inline constexpr char kObjektart[] = "Objektart ";
inline constexpr char kUngueltig[] = " ist ungültig.";

// ------------------------------------------------------------ time stamps of geometry columns
// kZeitstempel and SQLite's text, when SpatiaLite's time-stamp triggers could
// not be set aside or made again.
inline constexpr char kZeitstempel[] = "Fehler bei den Zeitstempeln der Geometriespalten: ";

// ------------------------------------------------------------ control file
// kSteuerdatei path [kZeile number] and the ending of the finding; also
// kDieDatenbank file kNichtGefunden, a file a reader does not find.
inline constexpr char kSteuerdatei[] = "Steuerdatei ";
inline constexpr char kNichtGefunden[] = " kann nicht gefunden werden.";
inline constexpr char kZeile[] = ", Zeile ";
inline constexpr char kKeinGleichheitszeichen[] = " enthält kein Gleichheitszeichen.";
inline constexpr char kLeererSchluesselZeile[] = " enthält leeren Schlüssel.";
inline constexpr char kLeererWertZeile[] = " enthält leeren Wert.";
inline constexpr char kSkriptFehlt[] = " Skript kann nicht gefunden werden.";
// ... kSchluesselZeile key kKommaWert value kMehrfach.
inline constexpr char kSchluesselZeile[] = " Schlüssel ";
// Stands for the value of a password key in every message.
inline constexpr char kMaske[] = "********";

} // namespace Verdil::Speichermeldung

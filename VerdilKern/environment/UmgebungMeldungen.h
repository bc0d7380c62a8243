#pragma once
// The message texts of the environment in one place: the settings' refusals, the
// schema database check and the reports of the configuration reading. The lines
// with which each configuration key reports its value stand in the key table.
// Texts that take a value are built by the reporting code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Umgebungsmeldung {

// A catalogue message that is missing names the text it would have carried.
inline constexpr char kMeldungstext[] = " Meldungstext: ";

// Settings (typed access).
inline constexpr char kEigenschaft[] = "Die Konfigurationseigenschaft ";
inline constexpr char kFalscherTyp[] = " hat den falschen Typ ";
inline constexpr char kErwartet[] = ", erwartet wird ";
inline constexpr char kUnbekannterTyp[] = " hat einen unbekannten Typ";
inline constexpr char kNichtZurLaufzeit[] = " kann nicht zur Laufzeit geändert werden";
inline constexpr char kNichtAenderbar[] = " kann nicht geändert werden";

// Registrations.
inline constexpr char kParameterUnvollstaendig[] =
    "Die Parameter der Schnittstelle sind unvollständig angegeben.";

// The schema database check.
inline constexpr char kSchemaDB[] = "Schemadatenbank mit Namen \"";
inline constexpr char kSchemaDBFehlt[] = " ist nicht vorhanden.";
// Where the reading looked for the schema database, said after a missing one:
// the path tried comes from VERDIL_HOME, from the base directory of the
// configuration found, or from its SchemaDB line; or nothing was found.
inline constexpr char kSucheHeim1[] = " Gesucht unter VERDIL_HOME=\"";
inline constexpr char kSucheHeim2[] =
    "\", das keine res/config.cfg enthält; ein gesetztes VERDIL_HOME beendet die Suche.";
inline constexpr char kSucheBasis1[] = " Gesucht im Basisverzeichnis der Konfigurationsdatei \"";
inline constexpr char kSucheBasis2[] = "\" (gefunden über ";
inline constexpr char kSucheBasis3[] = ") und unter SchemaDB in der Registrierung.";
inline constexpr char kSucheZeile1[] = " Genannt von der Zeile SchemaDB der Konfigurationsdatei \"";
inline constexpr char kSucheZeile2[] = "\".";
inline constexpr char kSucheNichts[] =
    " Keine Konfiguration gefunden: VERDIL_HOME ist nicht gesetzt, res/config.cfg fehlt in ";
inline constexpr char kSucheNichtsRegistrierung[] = " und unter Config in der Registrierung.";
// How the base directory was found, in kSucheBasis.
inline constexpr char kFundHeim[] = "VERDIL_HOME";
inline constexpr char kFundBibliothek[] = "das Verzeichnis der Bibliothek";
inline constexpr char kFundProfil[] = "das Profilverzeichnis";
inline constexpr char kFundArbeitsverzeichnis[] = "das Arbeitsverzeichnis";
inline constexpr char kFundRegistrierung[] = "Config in der Registrierung";
inline constexpr char kSchemaDBGroesse[] = ": Dateigrösse kann nicht ermittelt werden. Fehlercode: ";
inline constexpr char kSchemaDBLeer[] = ": Dateigrösse ist Null";
inline constexpr wchar_t kTitelDateifehler[] = L"File Open Failure";

// The resource directory.
inline constexpr char kRessourcenFehler[] = "Fehler beim Lesen des Ressourcenverzeichnisses: ";
inline constexpr wchar_t kTitelRessourcenFehler[] = L"Ressource Read Failure";
inline constexpr char kRessourcenNachSchema[] =
    "Umsetzung des Ressourcenverzeichnis ist nicht erlaubt wenn das Datenschema bereits gelesen wurde.";

// Grid-file entries; the entry comes first.
inline constexpr char kUngueltigeSysteme[] = " enthält ungültige Angabe für Koordinatensysteme";
inline constexpr char kUngueltigeGitterdatei[] = " enthält ungültige Angabe für Gitterdatei";

// The configuration reading.
inline constexpr char kPureCall[] = "Systemfehler (pure call)";
inline constexpr char kVerdilHome[] = "Umgebungsvariable VERDIL_HOME=\"";
inline constexpr char kKeineSchemaDB[] = "Keine Initialisierung für Schemadatenbankname möglich. Suchpfad: ";
inline constexpr char kKonfigurationInOrdner[] = "Konfiguration in Ordner =\"";
inline constexpr char kBenutzerkonfigurationInDatei[] = "Benutzerkonfiguration in Datei =\"";
inline constexpr char kNichtGefunden[] = "\" nicht gefunden.";
inline constexpr char kUebernommen[] = "\" wird übernommen.";
inline constexpr char kTextformat[] = "Textformat: ";
inline constexpr char kTextformatUnbekannt[] = "Unbekanntes Textformat: ";
inline constexpr char kVerwendeString[] = ", verwende string";
inline constexpr char kKeinTextformat[] = "Kein Textformat angebeben, verwende string";
inline constexpr char kBasisverzeichnis[] = "Basisverzeichnis: ";
inline constexpr char kKonfigurationsdatei[] = ", Konfigurationsdatei: ";
inline constexpr char kSchemaDBInitialisierung[] = "Initialisierung Schemadatenbankname: ";
inline constexpr char kBenutzerkonfiguration[] = "Benutzerkonfiguration: ";
inline constexpr char kSchemaDBGenannt[] = "Schemadatenbank: ";
inline constexpr char kFehlendeSchemaDB1[] = "Fehlende Schemadatenbank: ";
inline constexpr char kFehlendeSchemaDB2[] = ", Verdil kann nicht betrieben werden";
// Reported in place of the storage databases' password, which is never shown.
inline constexpr char kDatenbankKennwort[] = "Datenbank-Kennwort gesetzt";

// Refusals of the configuration reading; the file or the value comes between the
// pieces.
inline constexpr char kKeineGewoehnlicheDatei1[] = "Konfigurationsdatei \"";
inline constexpr char kKeineGewoehnlicheDatei2[] = "\" ist keine gewöhnliche Datei und wird nicht gelesen";
inline constexpr char kZeileZuLang1[] = "Zeile ";
inline constexpr char kZeileZuLang2[] = " der Konfigurationsdatei \"";
inline constexpr char kZeileZuLang3[] = "\" ist länger als ";
inline constexpr char kZeileZuLang4[] = " Zeichen und wird übergangen";
inline constexpr char kNichtLesbar[] = "\" kann nicht gelesen werden: ";
// Zeilenort + kOhneSchluessel; Zeilenort + kUnbekannterSchluessel1 + key + kUnbekannterSchluessel2.
inline constexpr char kOhneSchluessel[] = " nennt keinen Schlüssel (Schlüssel=Wert) und wird übergangen";
inline constexpr char kUnbekannterSchluessel1[] = ": der Schlüssel \"";
inline constexpr char kUnbekannterSchluessel2[] = "\" ist unbekannt und wird übergangen";
inline constexpr char kKeineGanzzahl1[] = "Der Wert \"";
inline constexpr char kKeineGanzzahl2[] = "\" ist keine ganze Zahl von ";
inline constexpr char kKeineGanzzahl3[] = " bis ";

} // namespace Verdil::Umgebungsmeldung

VERDIL_PRIVAT_ENDE

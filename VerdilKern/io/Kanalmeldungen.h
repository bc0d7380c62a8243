#pragma once
// The texts of the character channels in one place: their failure messages and
// the trailer lines that carry the digest of a written file. Texts that take a
// value are built by the reporting code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Kanalmeldung {

// "Öffnen der Datei " + path + " fehlgeschlagen. Fehlercode: " + reason.
inline constexpr char kOeffnenDerDatei[] = "Öffnen der Datei ";
inline constexpr char kFehlgeschlagen[] = " fehlgeschlagen. Fehlercode: ";
// "Öffnen der Datei " + path + " abgelehnt: " + why, for a file that is to be
// written beside its target: a target that is no file, or one this process
// may not write, is refused as writing it in place would refuse it.
inline constexpr char kAbgelehnt[] = " abgelehnt: ";
inline constexpr char kKeineRegulaereDatei[] =
    "das Ziel ist keine gewöhnliche Datei (ein Verzeichnis, ein Gerät, eine Pipe oder ein Socket).";
// kKeinSchreibrecht + the system's error number.
inline constexpr char kKeinSchreibrecht[] = "die Datei darf nicht geschrieben werden. Fehlercode: ";
// kUnerreichbar + the system's text: a loop of links, a folder that may not
// be searched.
inline constexpr char kUnerreichbar[] = "das Ziel ist nicht erreichbar: ";
// The style of the warning box that reports it (a warning icon).
inline constexpr int kStilWarnung = 0x30;
// Reasons of a failed opening of an input.
inline constexpr char kGrundFehler[] = " Fehler: ";
inline constexpr char kGrundUnbekannt[] = " Unbekannt";
inline constexpr char kGrundNichtGeoeffnet[] = " Datei konnte nicht geöffnet werden";

// "Lesen der Datei " + path + " fehlgeschlagen: " + what went wrong.
inline constexpr char kLesenDerDatei[] = "Lesen der Datei ";
inline constexpr char kLesenFehlgeschlagen[] = " fehlgeschlagen: ";
inline constexpr char kKomprimiertBeschaedigt[] =
    "die komprimierten Daten sind beschädigt oder unvollständig (";
inline constexpr char kSystemfehler[] = "Systemfehler ";
// kEntpacktMehrAls + bytes + kEntpacktBytes.
inline constexpr char kEntpacktMehrAls[] = "die komprimierten Daten ergeben entpackt mehr als ";
inline constexpr char kEntpacktBytes[] = " Bytes (Einstellung MaxEntpackfaktor)";
// "Schreiben der Datei " + path + " fehlgeschlagen. Fehlercode: " + code.
inline constexpr char kSchreibenDerDatei[] = "Schreiben der Datei ";

// The trailer line after a written file: opener, marker, digest, a blank, closer.
// CTE files take the comment of their format, XML documents an XML comment.
inline constexpr char kPruefsummeCTEAnfang[] = "/*-- Hash-Summe: ";
inline constexpr char kPruefsummeCTEEnde[] = " */";
inline constexpr char kPruefsummeXMLAnfang[] = "<!-- Hash-Summe: ";
inline constexpr char kPruefsummeXMLEnde[] = " -->";

// The HTTP input: its log lines and the reasons of a failed download.
inline constexpr char kHttpKlasse[] = "HttpEingabe";
inline constexpr char kHttp[] = "HTTP ";
inline constexpr char kHttpMeldungBei[] = "Meldung bei HTTP ";
inline constexpr char kHttpPost[] = "POST";
inline constexpr char kHttpGet[] = "GET";
inline constexpr char kHttpAdresse[] = " Adresse: ";
inline constexpr char kHttpAufAdresse[] = " auf Adresse: ";
inline constexpr char kHttpAnfrage[] = " Anfrage: ";
inline constexpr char kHttpLade[] = "Lade Daten aus dem Internet...";
inline constexpr char kHttpKeinText[] = "kein Meldungstext vorhanden";
inline constexpr char kHttpSchwererFehler[] = "Abbruch des Lesens aufgrund eines schweren Fehlers.";
inline constexpr char kHttpTempDatei[] = "Temporäre Datei für die HTTP-Antwort nicht verfügbar: ";
// The name of the temporary file: prefix, six random characters, ending.
inline constexpr char kHttpPraefix[] = "ViakatTool";
inline constexpr char kHttpEndung[] = ".xml";
// The request parameters whose values are never shown (in upper case; the first
// also inside a longer name, the others as a whole parameter name), and what
// stands for a value that is not shown.
inline constexpr char kHttpPasswort[] = "PASSWORD=";
inline constexpr char const* kHttpZugangsparameter[] = {"PASSWD=", "PWD=",    "PASS=",         "PASSWORT=",
                                                        "KENNWORT=", "SECRET=", "TOKEN=", "ACCESS_TOKEN=",
                                                        "APIKEY=",  "API_KEY="};
inline constexpr char kHttpMaske[] = "****";
// The agent name the toolkit takes (and does not send).
inline constexpr char kHttpAgent[] = "VIKTOOL";

} // namespace Verdil::Kanalmeldung

VERDIL_PRIVAT_ENDE

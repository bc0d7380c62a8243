/*
 * Keeps the strings that both ends of a connection and the callers of the channel compare or take
 * apart, next to plain report texts. The request text is built from the start marker, the
 * separators and the replacement, and is split by them again, so both sides must agree on these.
 * They are arrays and not pointers, because the stream reader derives the marker lengths with
 * sizeof.
 */
#pragma once
// The texts of the communication channel: wire-format constants, answers stored in
// the response table, and reports.

namespace Verdil::Kanaltext {

// Wire format.
inline constexpr char kStartmarke[] = "$<R<e<q<u<e<s<t<I<d<=";
// The start marker without its "=". A request text cut at "&" and "=" therefore yields this as the
// name of its first pair, with the id as the value.
inline constexpr char kMarkenname[] = "$<R<e<q<u<e<s<t<I<d<";
// KanalLeser searches payload for the first character alone and compares the rest only after a
// hit.
inline constexpr char kEndmarke[] = "$>V>E>R>D>I>L>D>E>L>I>M>$";
// The code reads just the first character of this and the next separator, so a longer string would
// be written whole but recognised by one character.
inline constexpr char kPaartrenner[] = "&";
inline constexpr char kWerttrenner[] = "=";
// Stands in for "&" inside a parameter value, so that the value does not split the pair: "x&y"
// travels as "x([}y".
inline constexpr char kUndErsatz[] = "([}";

// Answers that stand for no answer.
inline constexpr char kDatei[] = "File:";
// Replaces the "File:" prefix when the announced file may not be opened or is gone; the path stays
// behind it.
inline constexpr char kDateiFehlt[] = "File Missing:";
// The name of a spool file in the temporary directory, before its six random characters.
inline constexpr char kSpoolpraefix[] = "VikKomm";
// Handed to the caller as ordinary input text when the wait runs out, so callers tell a timeout by
// this content and not by an exception.
inline constexpr char kZeitAus[] = "Timeout:";
inline constexpr char kVerbindungsfehler[] = "Connection Error:";
inline constexpr char kVerbindungsfehlerSpaet[] = "Conection Error:";
inline constexpr char kFehlerende[] = "Error Exit:";
inline constexpr char kAntwortfehler[] = "Response error:";
inline constexpr char kKeinVerarbeiter[] = "No Worker Object present";
inline constexpr char kLeereAnfrage[] = "Error&Empty Request";

// Roles.
inline constexpr char kRollenkonfliktAnfang[] = "Die Klasse \"";
// Follows the class name, whose closing quotation mark it begins with.
inline constexpr char kRollenkonfliktEnde[] =
    "\" kann in der vorhandenen Konfiguration nicht gleichzeitig als Frontend und Backend benutzt werden.";
inline constexpr char kAlsFrontend[] = "Kommunikationskanal: Die Anwendung läuft als Frontend...";
inline constexpr char kAlsBackend[] = "Kommunikationskanal: Die Anwendung läuft als Backend...";
// Reported as a warning only; the backend starts all the same.
inline constexpr char kKeinVerarbeiterGesetzt[] = "Kommunikationskanal: Es ist kein Verarbeiter-Objekt gesetzt.";

// Frontend.
inline constexpr char kFehlerBackend[] = "Fehler bei Verbindung mit Backend: Fehlernummer ";
inline constexpr char kFehlerSenden[] = "Fehler beim Senden des Requests: Fehlernummer ";
// Joins number and text in Fehlerbericht, behind those openings that end in "Fehlernummer ".
inline constexpr char kMeldung[] = ", Meldung ";
inline constexpr char kVerbunden[] = "Verbunden mit Backend...";
inline constexpr char kSendeRequest[] = "Sende Request... ";
inline constexpr char kGesendet[] = "Request gesendet, warte auf Antwort... ";
inline constexpr char kGelesenAnfang[] = "Antwort gelesen mit ";
inline constexpr char kGelesenEnde[] = " Zeichen... ";
inline constexpr char kIdAusBackend[] = "Ungültige Request-ID aus Backend erhalten: ";
inline constexpr char kFremdeId[] = "Antwort für eine fremde Request-ID aus Backend erhalten: ";
inline constexpr char kLeer[] = "<leer>";
inline constexpr char kThread[] = "Thread ";
inline constexpr char kUnbekannterFehler[] = "Unbekannter Fehler in Kommunikationskanal";
inline constexpr char kSpoolFehler[] = "Zwischendatei für die Antwort kann nicht angelegt werden";
// kAntwortZuGross + megabytes + kAntwortZuGrossEnde.
inline constexpr char kAntwortZuGross[] = "Die Antwort des Backends ist größer als ";
inline constexpr char kAntwortZuGrossEnde[] = " MB (Einstellung MaxAntwort) und wird verworfen.";

// Backend.
inline constexpr char kFehlerFrontend[] = "Fehler bei Verbindung mit Frontend: Fehlernummer ";
inline constexpr char kFehlerFrontendKurz[] = "Fehler bei Verbindung mit Frontend: ";
inline constexpr char kEtabliert[] = "Verbindung mit Frontend etabliert";
inline constexpr char kIstOffen[] = "  -->is_open=";
inline constexpr char kLesefehler[] = "Socket-Ausnahme beim Lesen vom Frontend: Fehlernummer ";
inline constexpr char kIdAusFrontend[] = "Ungültige Request-ID aus Frontend erhalten: ";
inline constexpr char kEmpfangen[] = "Request empfangen: ";
inline constexpr char kIdText[] = ", ID: ";
inline constexpr char kUngueltigeAnfrage[] = "Ungültige Anfrage. Es wurde keine Aktion gestartet.";
inline constexpr char kSendeResponseAnfang[] = "Sende Response: ";
inline constexpr char kSendeResponseEnde[] = " Zeichen...";
inline constexpr char kFehlerResponse[] = "Fehler beim Senden des Response: Fehlernummer ";
inline constexpr char kVerarbeiterFehler[] = "Fehler im Verarbeiter: ";
// kLauschenAnfang + address + ":" + port + kLauschenMitte + the system's reason.
inline constexpr char kLauschenAnfang[] = "Kommunikationskanal: Das Backend kann auf ";
inline constexpr char kLauschenMitte[] = " nicht lauschen: ";

} // namespace Verdil::Kanaltext

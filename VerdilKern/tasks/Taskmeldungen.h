#pragma once
// The texts of the task machinery's exceptions and shut-down messages.

namespace Verdil::Taskmeldung {

inline constexpr char kLimitUeberschritten[] = "Limit of concurrent thread requests for tasks exceeded.";
// A request let an exception other than the kernel's or the XML toolkit's escape.
inline constexpr char kUnbekannteAusnahme[] = "Unbekannte Ausnahme in einem Task-Request: ";
inline constexpr char kOhneText[] = "ohne Meldungstext";
// A thread's routine ended by an exception.
inline constexpr char kFadenAbgebrochen[] = "Thread der Task-Steuerung abgebrochen: ";
inline constexpr char kFadenUnbekannt[] = "Unbekannte Ausnahme: ";
inline constexpr char kFadenSchwererFehler[] = "Abbruch eines Threads der Task-Steuerung aufgrund eines schweren Fehlers.";
inline constexpr char kFadenOrt[] = "TaskControl";

// Shut-down messages M1 to M4.
inline constexpr char kAnfang[] = "   ... ";
inline constexpr char kRundown[] = " Rundown ";
inline constexpr char kWarteAuf[] = "Warte auf Abschluss von ";
inline constexpr char kRequest[] = " Request";
inline constexpr char kOffenNach[] = " offen nach ";
inline constexpr char kWartezykl[] = " Wartezykl";
inline constexpr char kWeitereSekunden[] = " offen nach weiteren 3 Sekunden Wartezeit";
inline constexpr char kAllesAbgearbeitet[] = " ausgeführt, alle Requests abgearbeitet";

} // namespace Verdil::Taskmeldung

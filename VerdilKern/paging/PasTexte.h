/*
 * Holds the page store's fixed German texts as compile-time constants, which need no set-up before
 * a failure can use them. Most are whole messages of the kind WirfPasAbbruch takes; a few are
 * fragments that the caller completes, so their spaces at the ends belong to the text.
 */
#pragma once
// The page store's message table: its failures, its report lines and the names
// of its files.

#pragma GCC visibility push(hidden)

namespace Verdil {

namespace PasText {
inline constexpr char const* kGroesseUnbestimmt = "Verzeichnisgrösse für Fachobjekte ist nicht bestimmbar.";
inline constexpr char const* kGroesseZuKlein = "Verzeichnisgrösse für Fachobjekte ist zu klein.";
// Goes before a number and kEintraegeJeSeite behind it; with 50 the line reads "Verzeichnisgrösse
// für Fachobjekte gesetzt auf 50 Einträge pro Seite."
inline constexpr char const* kGroesseGesetzt = "Verzeichnisgrösse für Fachobjekte gesetzt auf ";
inline constexpr char const* kEintraegeJeSeite = " Einträge pro Seite.";
inline constexpr char const* kFalscherIdentifizierer =
    "Fehler in Speichermanagement: Fachobjekt hat falschen Identifizierer";
inline constexpr char const* kUngueltigerZustand =
    "Fehler in Speichermanagement: Ungültiger Objektzustand beim Entladen";
inline constexpr char const* kUeberlauf = "Fehler in Speichermanagement: Überlauf in der Auslagerungsdatei";
inline constexpr char const* kOeffnen = "Fehler in Speichermanagement: Fehler beim Öffnen einer Datei";
inline constexpr char const* kEntladenPosition =
    "Fehler in Speichermanagement: Fehler beim Entladen eines Fachobjekts, Positionierung gescheitert";
inline constexpr char const* kEntladenSchreiben =
    "Fehler in Speichermanagement: Fehler beim Entladen eines Fachobjekts, Schreiben gescheitert";
inline constexpr char const* kLadenPosition =
    "Fehler in Speichermanagement: Fehler beim Laden eines Fachobjekts, Positionierung gescheitert";
inline constexpr char const* kLadenMarkierung =
    "Fehler in Speichermanagement: Fehler beim Laden eines Fachobjekts, Markierung fehlt";
// PasSatzLeser throws this when a record asks for more than the file holds, when a read fails and
// when SetzePosition is sent past the bytes taken, so the text alone does not tell these cases
// apart.
inline constexpr char const* kLadenUnvollstaendig =
    "Fehler in Speichermanagement: Fehler beim Laden eines Fachobjekts, Datensatz unvollständig";
inline constexpr char const* kLadenObjektart =
    "Fehler in Speichermanagement: Fehler beim Laden eines Fachobjekts, Objektart fehlt";
inline constexpr char const* kLadenDatenbestand =
    "Fehler in Speichermanagement: Fehler beim Laden eines Fachobjekts, Datenbestand fehlt";
// Open at the end: the message itself is to follow the colon and space.
inline constexpr char const* kEngineMeldung = "Fehler in Speicherverwaltung, Meldung : ";
inline constexpr char const* kOhneFachobjekte =
    "Fehler in Speichermanagement: Fachobjekte sind nicht an den Seitenspeicher angebunden";
// A bare file name without a directory; used as it stands it would be relative to the working
// directory.
inline constexpr char const* kSeitendatei = "Pas.tmp";
inline constexpr char const* kDateiPraefix = "_Fobj_";

// Reports of failures that must not stop a close or a release: subsystem and
// what was going on.
inline constexpr char const* kSubsystem = "Seitenspeicher";
// This and the next two name an activity, not a failure, and so carry neither the word "Fehler"
// nor a full stop.
inline constexpr char const* kSchliessen = "Schließen der Seitendatei";
inline constexpr char const* kReferenzpinLoesen = "Lösen einer Referenzfixierung";
inline constexpr char const* kHaltLoesen = "Lösen der Fixierungen eines Haltebereichs";
} // namespace PasText

// Throws AbbruchFehler 0xA0490001 with severity -1 and the text.
[[noreturn]] void WirfPasAbbruch(char const* text);

} // namespace Verdil

#pragma GCC visibility pop

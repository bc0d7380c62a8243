/*
 * Holds the texts of the ISYBAU import as inline constants, several of them fragments that form a
 * message around a value. The blanks at the edges of a fragment are its separators, so a value is
 * joined to it directly.
 */
#pragma once
// The messages of the ISYBAU import.

namespace Verdil::Isybaumeldung {

inline constexpr char kKeineEingabe[] = "Keine Eingabequelle vorhanden.";
inline constexpr char kStarte[] = "Starte Laden der Daten aus der Eingabequelle ";
inline constexpr char kFehlerLaden[] = "Fehler beim Laden der Daten aus der Eingabequelle ";
// Goes before the source name and kBeendet after it: for a.xml the line reads Laden der Daten aus
// der Eingabequelle a.xml beendet.
inline constexpr char kLaden[] = "Laden der Daten aus der Eingabequelle ";
inline constexpr char kBeendet[] = " beendet.";
inline constexpr char kKeinLeser[] = "SAX-Reader nicht verfügbar, Datei kann nicht gelesen werden.";
inline constexpr char kLesefehler[] = "Fehler beim Lesen der Isybau-Datei";
inline constexpr char kLeer[] = "<leer>";

// Findings; each follows the facility's object-type name and identifier.
inline constexpr char kMehrereBezeichnungen[] = " hat mehrere Objektbezeichnungen.";
inline constexpr char kBezeichnungNachArt[] = " hat Objektbezeichnung nach Objektart.";
inline constexpr char kMehrereArten[] = " hat mehrere Objektarten.";
inline constexpr char kKeineBezeichnung[] = " hat keine Objektbezeichnung vor Objektart.";
inline constexpr char kKnotenUndKante[] = " ist gleichzeitig Knoten und Kante.";
inline constexpr char kMehrereKnoten[] = " hat mehrere Knoten.";
inline constexpr char kMehrereKanten[] = " hat mehrere Kanten.";
// This text and kMehrereAngaben end open for a name to follow; the other findings end the sentence
// themselves.
inline constexpr char kUnbekannt[] = " hat unbekanntes Element: ";
inline constexpr char kFalscherTyp[] = " hat falschen Geometrietyp.";
inline constexpr char kZuvielePunkte[] = " hat zuviele Punkte.";
inline constexpr char kZuvieleKanten[] = " hat zuviele Kanten.";
inline constexpr char kMehrereAngaben[] = " hat mehrere Angaben für ";
inline constexpr char kUnvollstaendig[] = " hat unvollständige Punktkoordinate.";

} // namespace Verdil::Isybaumeldung

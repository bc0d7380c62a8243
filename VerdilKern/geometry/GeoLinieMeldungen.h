/*
 * Holds the wording of errors and reports for points, lines, stations, parallels and areas as
 * compile-time constants, so that several translation units share one definition of each text.
 * Some constants are whole sentences; others are fragments that end in a blank or an opening quote
 * and need a value or another fragment after them. In the measuring code whole sentences go
 * straight into exceptions, while the prefix for a failed parallel is joined with the caught
 * exception's text before it is reported.
 */
#pragma once
// The fixed message texts of points, lines, line measurement and areas, in one
// place. Texts that take a value are built by the throwing code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Linienmeldung {

// Points.
inline constexpr char const* kPunktHaengeAn =
    "Methode \"HaengeAn\" kann nur Punkte bei GeoPunkt verarbeiten.";
inline constexpr char const* kPunktLeer = "GeoPunkt ist leer.";
inline constexpr char const* kKoordinatensystemVerschieden =
    "Koordinatensystem zweier GeoPunkte ist verschieden, Abstand kann nicht berechnet werden.";
inline constexpr char const* kHoehensystemVerschieden =
    "Höhensystem zweier GeoPunkte ist verschieden, Abstand kann nicht berechnet werden.";
// The trailing blank separates the message from the text appended to it; dropping it would run the
// two together. The other WKT prefixes keep the same form.
inline constexpr char const* kLeerePunktWKT = "WKT-Wandlung liefert leere Punkt-Geometrie für ";
// A text that is no geometry the kind can hold; the text follows.
inline constexpr char const* kKeinePunktWKT = "WKT-Wandlung liefert keine Punkt-Geometrie für ";

// Lines.
inline constexpr char const* kLinieHaengeAn =
    "Methode \"HaengeAn\" kann nur Punkte und Linien bei GeoLinie verarbeiten.";
inline constexpr char const* kLinieLeer = "GeoLinie ist leer.";
inline constexpr char const* kErzeugeNurPunkte =
    "Methode \"Erzeuge\" kann nur Objekte vom Typ GeoPunkt verarbeiten.";
// Opens a quote without closing it; kEinerSorte and kPunktOderLinie begin with the closing quote.
// A method name fits between, so kMethode, kOpSetze and kEinerSorte join to: Methode
// "GeoLinie::Setze" kann nur Objekte einer Sorte verarbeiten.
inline constexpr char const* kMethode = "Methode \"";
inline constexpr char const* kEinerSorte = "\" kann nur Objekte einer Sorte verarbeiten.";
inline constexpr char const* kPunktOderLinie =
    "\" kann nur Objekte vom Typ GeoPunkt oder GeoLinie verarbeiten.";
inline constexpr char const* kOpSetze = "GeoLinie::Setze";
inline constexpr char const* kOpFuegeHinzu = "GeoLinie::FuegeHinzu";
inline constexpr char const* kLeereLinienWKT = "WKT-Wandlung liefert leere Linien-Geometrie für ";
inline constexpr char const* kKeineLinienWKT = "WKT-Wandlung liefert keine Linien-Geometrie für ";

// Line measurement.
inline constexpr char const* kBogenlaengeNegativ = "Bogenlänge ist kleiner als 0.";
inline constexpr char const* kBogenlaengeZuGross = "Bogenlänge ist zu gross.";
// Refuses a line as soon as one collected part is not a GeoLinie.
inline constexpr char const* kKeineLinienkomponenten = "Linie besteht nicht aus Linienkomponenten.";
inline constexpr char const* kPunktNichtGefunden = "Punkt per Bogenlänge nicht gefunden.";
inline constexpr char const* kLotvektorNichtGefunden = "Lotvektor per Bogenlänge nicht gefunden.";
inline constexpr char const* kTangenteNichtGefunden = "Tangente per Bogenlänge nicht gefunden.";
inline constexpr char const* kBogenlaengeZuPunkt = "Bogenlänge zu Punkt nicht gefunden.";
inline constexpr char const* kTeilgeometrieMehrfach =
    "Methode \"GibTeilgeometrieZwischen\" wurde nicht für Mehrfachzusammenhang implementiert.";
inline constexpr char const* kAnfangsstationNegativ = "Anfangsstation ist kleiner als 0.";
inline constexpr char const* kEndstationZuGross = "Endstation ist zu gross.";
inline constexpr char const* kParalleleKeineLinie = "Parallele ist keine Linie.";

// Answers of a straight part.
inline constexpr char const* kSuchpunktLeer = "Suchpunkt ist leer.";
// Raised when fewer than two points remain for the offset after points too close to their
// predecessor are dropped.
inline constexpr char const* kEntartet = "Liniengeometrie ist entartet zu Punkt.";
inline constexpr char const* kParalleleFehlt = "Parallele konnte nicht bestimmt werden.";
// Followed by the exception's own text, or by kFehlt when that text is null or empty.
inline constexpr char const* kParalleleFehler = "Fehlermeldung bei Parallelenberechnung: ";
inline constexpr char const* kFehlt = "<fehlt>";
inline constexpr char const* kAuslassung = " ...";

// Areas.
inline constexpr char const* kFlaecheHaengeAn =
    "Methode \"HaengeAn\" kann nur Flächen und Linien bei GeoFlaeche verarbeiten.";
inline constexpr char const* kFlaecheStruktur = "Fläche hat unbekannte Struktur.";
inline constexpr char const* kLeereFlaechenWKT = "WKT-Wandlung liefert leere Flächen-Geometrie für ";
inline constexpr char const* kKeineFlaechenWKT = "WKT-Wandlung liefert keine Flächen-Geometrie für ";
inline constexpr char const* kFlaecheGibLaenge =
    "Methode \"GibLaenge\" wurde nicht für GeoFlaeche implementiert.";
inline constexpr char const* kFlaecheGibAnfangsPunkt =
    "Methode \"GibAnfangsPunkt\" wurde nicht implementiert.";
inline constexpr char const* kFlaecheGibEndPunkt = "Methode \"GibEndPunkt\" wurde nicht implementiert.";

} // namespace Verdil::Linienmeldung

VERDIL_PRIVAT_ENDE

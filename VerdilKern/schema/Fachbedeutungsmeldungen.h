#pragma once
// The fixed texts of the code lists and their versions, in one place: the text
// form of a version, the hints of its validity test, the failures of loading a
// list and the lines of the loading report. Texts that take a value are built by
// the throwing or reporting code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Fachbedeutungsmeldung {

// The text form of a version; the reading compares the lower-case prefix.
inline constexpr char kPraefix[] = "Fachbedeutungen ";
inline constexpr char kPraefixKlein[] = "fachbedeutungen ";
// The state of a version without one, and the state of a text without a state.
inline constexpr char kAlle[] = "alle";
inline constexpr char kOhne[] = "ohne";
// File name of a file-based list: "fb-" + state + "-" + main digit + sub digit + ".csv".
inline constexpr char kDateiVor[] = "fb-";
inline constexpr char kDateiTrenner[] = "-";
inline constexpr char kDateiEndung[] = ".csv";

// Failures of the version.
inline constexpr char kUngueltigeNummern[] = "Ungültige Versionsnummerangaben bei FblVersion";
inline constexpr char kUngueltigeAngabe[] = "Ungültige Angabe für Fachbedeutungslistenversion: ";
inline constexpr char kHinweis[] = ", Hinweis: ";

// Warnings of the reading; the text in double quotes comes between.
inline constexpr char kDieListe[] = "Die Fachbedeutungsliste ";
inline constexpr char kBundeslandUnbestimmt[] =
    " ist ungültig angegeben. Das Bundesland konnte nicht bestimmt werden.";
inline constexpr char kNummerUnbestimmt[] = " ist ungültig angegeben. Die Versionsnummer konnte nicht "
                                            "bestimmt werden. Es wird die Version 1.6 benutzt.";

// Hints of the validity test.
inline constexpr char kTransient[] = "transient";
inline constexpr char kKeineAngabe[] = "keine Angabe";
inline constexpr char kNummerFalsch[] = "Versionsnummer falsch, Eingabe: ";
inline constexpr char kBundeslandFalsch[] = "Bundesland falsch, Eingabe: ";
inline constexpr char kUnbekanntesProblem[] = "unbekanntes Problem, Eingabe: ";
inline constexpr char kKeinBundesland[] = "kein Bundesland angegeben";
inline constexpr char kDateiressource[] = "Dateiressource \"";
inline constexpr char kExistiertNicht[] = "\" existiert nicht";
inline constexpr char kUnterversion[] = "Unterversion ";
inline constexpr char kIstUngueltig[] = " ist ungültig";

// Failures of loading a list; the version text comes between the first pieces.
inline constexpr char kOhneVersion[] =
    "Fachbedeutungsliste konnte nicht initialisiert werden, FblVersion fehlt";
inline constexpr char kListe[] = "Fachbedeutungsliste ";
inline constexpr char kNichtInitialisiert[] = " konnte nicht initialisiert werden, ";
inline constexpr char kBundeslandUngueltig[] = "Bundesland ist ungültig";
inline constexpr char kEingabedateiFehlt[] = "Eingabedatei fehlt";
inline constexpr char kDatei[] = "Datei ";
inline constexpr char kNichtGefunden[] = " wurde nicht gefunden";
inline constexpr char kNichtLesbar[] = " konnte nicht vollständig gelesen werden";

// The answer of a lookup that finds nothing.
inline constexpr char kUndefiniert[] = "_undef";

// The loading report, one line each.
inline constexpr char kLade[] = "Lade Fachbedeutungsliste \"";
inline constexpr char kEingabedatei[] = "Eingabedatei ";
inline constexpr char kNichtGefundenAusruf[] = " wurde nicht gefunden!";
inline constexpr char kVersionsangabe[] = "Versionsangabe in der Datei \"";
inline constexpr char kNichtVerlangt[] = "\" ist nicht die verlangte Version ";
inline constexpr char kSpaltenueberschrift[] = "Spaltenüberschrift fehlerhaft bei: ";
inline constexpr char kZeile[] = "Zeile ";
inline constexpr char kUngueltigeSymbolart[] = ": ungültige Symbolart \"";
inline constexpr char kKorrigiert[] = " (korrigiert)";
inline constexpr char kKennung[] = "Kennung \"";
inline constexpr char kSymbolart[] = "\", Symbolart \"";
inline constexpr char kUngueltigesZeichen[] = "\" enthält ein ungültiges Zeichen an der Position ";
inline constexpr char kUngueltigeLaenge[] = "\" hat eine ungültige Länge und wird ausgelassen.";
inline constexpr char kSchluesselFehltVor[] = "Schlüssel 99999.9999 zur Symbolart ";
inline constexpr char kSchluesselFehltNach[] = " fehlt.";
inline constexpr char kSymbolarten[] = "Symbolarten:";
inline constexpr char kKeineArt[] = "<keine>";
inline constexpr char kAlleArten[] = "<alle>";
inline constexpr char kMehrfach[] = "Mehrfache Schlüsseleinträge zur gleichen Symbolart:";
inline constexpr char kKeine[] = "keine";

} // namespace Verdil::Fachbedeutungsmeldung

VERDIL_PRIVAT_ENDE

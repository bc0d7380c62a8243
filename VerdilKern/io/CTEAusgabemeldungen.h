#pragma once
// The texts of the CTE writer: its reports, the lines of its log and the names
// of the catalogue it relies on. Texts that take a value are built by the
// reporting code from these pieces ("Anfang" + name + "Ende").

namespace Verdil::CTEAusgabemeldung {

// ------------------------------------------------------------ the write
inline constexpr char kKeinBestand[] =
    "Der übergebene Datenbestand-Zeiger für den CTE-Export ist der Null-Zeiger.";
inline constexpr char kProfilVerletzt[] =
    "Datenbestand entspricht nicht dem zugeordneten Profil und kann nicht entladen werden.";
inline constexpr char kKeineAusgabe[] =
    "Die Ausgabe-Datei für den CTE-Export ist nicht gesetzt oder kann nicht geöffnet werden.";
inline constexpr char kAbbruchBenutzer[] = "Abbruch des CTE-Exports durch Benutzer.";
// The status line of the records' walk, so that its progress has a name.
inline constexpr char kStatusFachobjekte[] = "Entlade Fachobjekte in die CTE-Datei...";
inline constexpr char kLogBeginn[] = "Beginn des Logs fuer Export in die CTE-Datei ";
inline constexpr char kLogEnde[] = "Ende des Logs fuer Export in die CTE-Datei ";
inline constexpr char kSchwererFehler[] = "Abbruch des Entladens aufgrund eines schweren Fehlers.";
inline constexpr char kCode[] = " Code: ";
inline constexpr char kAbgebrochen[] = "Der Entladevorgang wird abgebrochen.";
inline constexpr char kOrt[] = "CTEAusgabeKonverter";

// ------------------------------------------------------------ classes
// "Klasse \"" + name + one of the endings.
inline constexpr char kKlasse[] = "Klasse \"";
inline constexpr char kUnbekannt[] = "\" ist unbekannt.";
inline constexpr char kDeaktiviert[] = "\" ist deaktiviert.";
inline constexpr char kNichtDefiniert[] = "\" ist in der Fachdatenmodell-Version ";
inline constexpr char kNichtDefiniertEnde[] = " nicht definiert.";

// ------------------------------------------------------------ properties
inline constexpr char kEigenschaft[] = "Die Eigenschaft ";
inline constexpr char kNichtErkannt[] = " wurde nicht erkannt.";
inline constexpr char kZuViele[] = " enthält zu viele Werte.";
inline constexpr char kZuWenige[] = " enthält zu wenige Werte.";
inline constexpr char kFehlerhaft[] = " enthält fehlerhafte Werte.";
// A number that is not finite: ISO 10303-21 has no spelling for it.
inline constexpr char kNichtEndlich[] = " enthält den Wert ";
inline constexpr char kNichtEndlichEnde[] = ", der keine endliche Zahl ist und im CTE-Format nicht "
                                            "dargestellt werden kann; er wird nicht geschrieben.";
// A long number: the format's integers are the kernel's 32-bit ones.
inline constexpr char kLangzahl[] =
    " enthält eine Langzahl, die im CTE-Format nicht dargestellt werden kann; "
    "sie wird nicht geschrieben.";
// A coordinate whose system its position's record cannot name.
inline constexpr char kSystemFehlt[] = " enthält eine Koordinate im Bezugssystem ";
inline constexpr char kHoehensystemFehlt[] = " enthält eine Koordinate im Höhensystem ";
inline constexpr char kSystemFehltEnde[] = ", das im CTE-Format dieser Version nicht angegeben werden kann; "
                                           "sie wird ohne es geschrieben.";
// kEigenschaft name kDatumMitUhrzeit date kMitUhrzeit time kUhrzeitAusgelassen:
// the date text of a day holds no time of day.
inline constexpr char kDatumMitUhrzeit[] = " enthält das Datum ";
inline constexpr char kMitUhrzeit[] = " mit der Uhrzeit ";
inline constexpr char kUhrzeitAusgelassen[] =
    "; ein Datum hat im CTE-Format keine Uhrzeit, sie wird nicht geschrieben.";
// The open date: "$" is no value, and no element of a set or list.
inline constexpr char kOffenesDatum[] =
    " enthält das offene Datum, das im CTE-Format nicht dargestellt werden kann; es wird nicht geschrieben.";
inline constexpr char kUnzulaessigeKlasse[] = " enthält einen Wert der unzulässigen Klasse: ";
inline constexpr char kVerlangt[] = ". Verlangt wird die Klasse: ";
inline constexpr char kKlasseUnbekannt[] = "<Klasse unbekannt>";
inline constexpr char kAusgelassen[] = ". Dieser Wert wird ausgelassen.";
inline constexpr char kKeineNummer[] = "Die Entity-Nummer eines Relationspartners zur Eigenschaft ";
inline constexpr char kKeineNummerEnde[] = " konnte nicht bestimmt werden.";
inline constexpr char kSchreibfehler[] = "Es gab Fehler beim Schreiben der Eigenschaft ";
inline constexpr char kVerlangteEigenschaft[] = "Die verlangte Eigenschaft ";
inline constexpr char kNichtGesetzt[] = " ist nicht gesetzt.";

// Two identifiers that end in the same number: the later object is numbered anew.
inline constexpr char kNummerDoppelt[] = "Die Entity-Nummer ";
inline constexpr char kNummerDoppeltObjekt[] = " ist bereits vergeben; das Fachobjekt ";
inline constexpr char kNummerDoppeltNeu[] = " erhält die Nummer ";

// ------------------------------------------------------------ statistics
inline constexpr char kInsgesamt[] = "Es wurden insgesamt ";
inline constexpr char kInsgesamtEnde[] = " verschiedene Objektarten für die Ausgabe bearbeitet.";
inline constexpr char kKopf[] = "Objektart                               Diagnose            Häufigkeit";
inline constexpr char kDiagDeaktiviert[] = " deaktiviert ";
inline constexpr char kDiagUnbekannt[] = " unbekannt ";
inline constexpr char kDiagExportiert[] = " exportiert ";
inline constexpr char kDiagIgnoriert[] = " ignoriert ";
inline constexpr char kBekannte[] = "Bekannte Objektarten:     ";
inline constexpr char kIgnorierte[] = "Ignorierte Objektarten:   ";
inline constexpr char kUnbekannte[] = "Unbekannte Objektarten:   ";
inline constexpr char kDeaktivierte[] = "Deaktivierte Objektarten: ";
inline constexpr char kEinmalig[] =
    "Zu jeder nicht exportierten Objektart gibt es nur eine einmalige Meldung während des Exports.";

// ------------------------------------------------------------ the catalogue's names
inline constexpr char kDirectPosition[] = "direct_position";
inline constexpr char kGeodaetischesDatum[] = "geodaetisches_Datum";
inline constexpr char kKoordinatensystem[] = "Koordinatensystem";
inline constexpr char kKoordinate[] = "Koordinate";
inline constexpr char kInPosRefSystem[] = "in_pos_ref_system";
inline constexpr char kInCoordinateSystem[] = "in_coordinate_system";
inline constexpr char kInCoordRefSystem[] = "in_coord_ref_system";
// The schema identifiers the writer manages, compared in lower case.
inline constexpr char kFachbedeutungKennung[] = "fachbedeutung";
inline constexpr char kProfilKennung[] = "profil";
inline constexpr char kProfil[] = "Profil ";

} // namespace Verdil::CTEAusgabemeldung

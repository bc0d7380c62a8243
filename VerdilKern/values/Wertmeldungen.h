#pragma once
// The fixed message texts of the value classes, in one place. Texts that take a
// value are built by the throwing code from these pieces.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Wertmeldung {

// Datum: checked construction and setters.
inline constexpr char const* kJahr = "Ungültige Jahresangabe, erlaubt ist ";
inline constexpr char const* kMonat = "Ungültige Monatsangabe, erlaubt ist ";
inline constexpr char const* kTag = "Ungültige Tagesangabe, erlaubt ist ";
inline constexpr char const* kStunde = "Ungültige Stundenangabe, erlaubt ist ";
inline constexpr char const* kMinute = "Ungültige Minutenangabe, erlaubt ist ";
inline constexpr char const* kSekunde = "Ungültige Sekundenangabe, erlaubt ist ";
inline constexpr char const* kMillisekunde = "Ungültige Millisekundenangabe, erlaubt ist ";
inline constexpr char const* kBis = " bis ";
inline constexpr char const* kReform = "Ungültige Datumsangabe nach dem Gregorianischen Kalender.";

// Datum: the text forms.
inline constexpr char const* kUnbekannt = "unbekannt";
inline constexpr char const* kOffen = "offen";
inline constexpr char const* kAufbau = "Ungültiger Aufbau des Datums ";
inline constexpr char const* kJahrFehler = "Die Jahres-Angabe ist fehlerhaft: ";
inline constexpr char const* kMonatFehler = "Die Monats-Angabe ist fehlerhaft: ";
inline constexpr char const* kTagFehler = "Die Tages-Angabe ist fehlerhaft: ";
inline constexpr char const* kStundeFehler = "Die Stunden-Angabe ist fehlerhaft: ";
inline constexpr char const* kMinuteFehler = "Die Minuten-Angabe ist fehlerhaft: ";
inline constexpr char const* kSekundeFehler = "Die Sekunden-Angabe ist fehlerhaft: ";
inline constexpr char const* kNachZ = "Es folgen mehr als 8 Zeichen nach dem 'Z': ";
inline constexpr char const* kZuvieleStellen = "Zuviele Dezimalstellen in Komponente eines Datums: ";
inline constexpr char const* kUnzulaessig = "Der DateTime-String enthält unzulässige Zeichen: ";

// Koordinate.
inline constexpr char const* kTransformiererFehlt = "Transformierer fehlt";
inline constexpr char const* kNichtTransformierbar1 = "In das Koordinatensytem ";
inline constexpr char const* kNichtTransformierbar2 = " kann nicht transformiert werden.";
inline constexpr char const* kWertNicht1 = "Der Wert ";
inline constexpr char const* kWertNichtPos = " wird für in_pos_ref_system nicht unerstützt.";
inline constexpr char const* kWertNichtKoord = " wird für in_coordinate_system nicht unerstützt.";
inline constexpr char const* kUnvollstaendig = "Das Koordinatensystem ist unvollständig angegeben: ";

// Binaerdaten.
inline constexpr char const* kSchreibendGenutzt =
    "Binaerdaten wird schreibend genutzt und kann nicht gleichzeitig gelesen werden";
inline constexpr char const* kLesendGenutzt =
    "Binaerdaten wird lesend genutzt und kann nicht gleichzeitig beschrieben werden";
inline constexpr char const* kBereitsBeschrieben = "Binaerdaten wird bereits beschrieben";
inline constexpr char const* kNichtZumLesen = "Binaerdaten wurde nicht korrekt zum Lesen geöffnet";
inline constexpr char const* kNichtZumSchreiben = "Binaerdaten wurde nicht korrekt zum Schreiben geöffnet";
inline constexpr char const* kNichtGeoeffnet =
    "Binaerdaten wurde nicht korrekt zum Schreiben oder Lesen geöffnet";
inline constexpr char const* kUngueltigeStruktur = "Ungültige Struktur eines Binaerdaten-Objektes";
// A host frees a binary value that only the records of domain objects keep.
inline constexpr char const* kBinaerdatenGeliehen =
    "Objekt ist geschuetzt: die Binaerdaten gehören einem Fachobjekt oder Wert";
inline constexpr char const* kVerwaist = "Binaerdaten ist nicht mehr vorhanden";

// AnyType and the enumerators.
inline constexpr char const* kUnpassend = "Datentyp unpassend, vorhanden ist ";
inline constexpr char const* kNullzeiger = "Nullzeiger gefunden, vorhanden ist ";
inline constexpr char const* kVerlangt = " verlangt wird ";
inline constexpr char const* kOder = " oder ";
inline constexpr char const* kAnyTypeNichtUnterstuetzt = "AnyType: Datentyp wird nicht unterstützt.";
inline constexpr char const* kGibEnumeratorNichtUnterstuetzt =
    "AnyType::GibEnumerator(): Datentyp wird nicht unterstützt.";
inline constexpr char const* kTextEnumeratorNichtUnterstuetzt =
    "TextEnumerator: Datentyp wird nicht unterstützt.";
inline constexpr char const* kIndexZuGross = "Index ist zu gross.";
inline constexpr char const* kMengeUngeordnet = "Menge ist ungeordnet, Zugriff per Index ist nicht möglich.";
inline constexpr char const* kIndexNichtGefunden = "Index nicht gefunden.";
inline constexpr char const* kLeerKeinStart = "AnyType ist leer, Startelement nicht verfügbar.";
inline constexpr char const* kEnumeratorNichtBelegt = "Das Enumerator-Objekt ist nicht belegt.";
inline constexpr char const* kAuslesenBeendet =
    "Auslesen beendet oder Enumerator-Objekt ist leer, keine Dereferenzierung möglich.";
inline constexpr char const* kWirtsdatentyp = "AnyEnumerator hat nicht unterstützten Wirtsdatentyp.";
inline constexpr char const* kEnumeratorTyp1 = "Enumerator hat nicht unterstützten Typ: ";
inline constexpr char const* kEnumeratorTyp2 =
    ". Bitte prüfen Sie, ob sich die Dereferenzierung in einer const-Deklaration von der Definition des "
    "Enumerators unterscheidet.";
inline constexpr char const* kLeer = "leer";
inline constexpr char const* kEnthalteneTyp = "Die enthaltenen Objekte haben den Typ ";
inline constexpr char const* kErwartetWird = ", erwartet wird ";
inline constexpr char const* kNichtWandelbar = "Die enthaltenen Objekte lassen sich nicht in den Typ ";
inline constexpr char const* kWandeln = " wandeln.";

} // namespace Verdil::Wertmeldung

VERDIL_PRIVAT_ENDE

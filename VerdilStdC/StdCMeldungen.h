#pragma once
// The fixed message texts of the C interface, in one place. Texts that name a
// class, a code or a count are built by the throwing code from these pieces.

namespace Verdil::StdC::Meldung {

// Handles.
inline constexpr char const* kHandleNull = "Ungültiges Handle: 0, erwartet wird ein Objekt der Klasse ";
inline constexpr char const* kHandleTot =
    "Ungültiges Handle: kein lebendes Objekt, erwartet wird ein Objekt der Klasse ";
inline constexpr char const* kHandleKlasse1 = "Ungültiges Handle: Objekt der Klasse ";
inline constexpr char const* kHandleKlasse2 = ", erwartet wird ein Objekt der Klasse ";
inline constexpr char const* kObjekt = "VerdilObjekt";
inline constexpr char const* kAusnahme = "Ausnahme";

// Out-parameters and buffers.
inline constexpr char const* kZielNull = "Ungültiger Ergebnisparameter: 0";
inline constexpr char const* kTextNull = "Ungültiger Textpuffer: 0";
inline constexpr char const* kTextUnbekannt =
    "Ungültiger Textpuffer: kein Puffer der Schnittstelle oder bereits freigegeben";
inline constexpr char const* kFeldNull = "Ungültiges Feld für die Elemente: 0";
inline constexpr char const* kCollectionUnbekannt =
    "Ungültige Collection: kein Block der Schnittstelle oder bereits freigegeben";
inline constexpr char const* kCollectionAnzahl1 = "Ungültige Collection: ";
inline constexpr char const* kCollectionAnzahl2 = " Elemente des Typs ";
inline constexpr char const* kCollectionAnzahl3 = " passen nicht in ihren Block";
inline constexpr char const* kCollectionTyp1 = "Ungültige Collection: Elementtyp ";
inline constexpr char const* kCollectionTyp2 = ", erwartet wird ";
inline constexpr char const* kCollectionElement1 = "Ungültiges Element ";
inline constexpr char const* kCollectionElement2 = " der Collection: ";

// Failures that are no exception of the kernel.
inline constexpr char const* kBehaelterLeer = "Ausnahmebehälter ohne Ausnahme";
inline constexpr char const* kSpeicher = "Speicher erschöpft";
inline constexpr char const* kUnbekannt = "Unbekannter Fehler";
inline constexpr char const* kMeldungFehlt = "<Meldung fehlt>";
inline constexpr char const* kAbbruchFehler = "AbbruchFehler";

// Names the calls hand the kernel.
inline constexpr char const* kStandardmodell = "VIAKAT";
inline constexpr char const* kAlleLaender = "alle";

} // namespace Verdil::StdC::Meldung

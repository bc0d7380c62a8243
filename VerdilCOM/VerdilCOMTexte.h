#pragma once
// The texts of the COM server: messages of the exceptions its frame, its type
// mapping and its packers hand out.

namespace Verdil::COM::Texte {

// The class of the exception a fault outside the kernel's exceptions becomes.
inline constexpr char kAbbruchFehler[] = "AbbruchFehler";
// A standard-library exception: followed by its own text.
inline constexpr char kFremdeAusnahme[] = "Unerwartete Ausnahme: ";
inline constexpr char kUnbekannteAusnahme[] = "Unbekannte Ausnahme";
inline constexpr char kHandleUngueltig[] = "Das Handle bezeichnet kein lebendes Objekt der Bibliothek.";
// Followed by the class of the object the handle designates.
inline constexpr char kKlasseFalsch[] = "Das Handle bezeichnet ein Objekt einer anderen Klasse: ";
// Around the name of a method whose row is not built yet.
inline constexpr char kNichtGebaut1[] = "Die Methode ";
inline constexpr char kNichtGebaut2[] = " ist in dieser Bibliothek noch nicht implementiert.";
// A collection block that the C interface could not make or take.
inline constexpr char kPackenFehlgeschlagen[] = "Die Collection konnte nicht angelegt werden.";
inline constexpr char kCollectionUngueltig[] =
    "Ungültige Collection: kein Block der Schnittstelle, bereits freigegeben oder nicht auszupacken";
// Followed by the element code of the block, then by the code the method takes.
inline constexpr char kCollectionTyp1[] = "Ungültige Collection: Elementtyp ";
inline constexpr char kCollectionTyp2[] = ", erwartet wird ";

} // namespace Verdil::COM::Texte

#pragma once
// The texts of the COM server: messages of the exceptions its frame hands out.

namespace Verdil::COM::Texte {

// The class of the exception a fault outside the kernel's exceptions becomes.
inline constexpr char kAbbruchFehler[] = "AbbruchFehler";
// A standard-library exception: followed by its own text.
inline constexpr char kFremdeAusnahme[] = "Unerwartete Ausnahme: ";
inline constexpr char kUnbekannteAusnahme[] = "Unbekannte Ausnahme";
inline constexpr char kHandleUngueltig[] = "Das Handle bezeichnet kein lebendes Objekt der Bibliothek.";
// Followed by the class of the object the handle designates.
inline constexpr char kKlasseFalsch[] = "Das Handle bezeichnet ein Objekt einer anderen Klasse: ";

} // namespace Verdil::COM::Texte

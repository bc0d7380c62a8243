#pragma once
// The texts of the XML reader's worker tasks.

namespace Verdil::Requestmeldung {

inline constexpr char kThread[] = "Thread ";
inline constexpr char kTrenner[] = ": ";
inline constexpr char kObjektart[] = ", Objektart ";
inline constexpr char kRegistrierung[] = ", Registrierung ";
inline constexpr char kFuer[] = " für ";
inline constexpr char kUnbekanntErzeugung[] = "Unbekannter Fehler bei Erzeugung";
inline constexpr char kUnbekannt[] = "Unbekannter Fehler";

} // namespace Verdil::Requestmeldung

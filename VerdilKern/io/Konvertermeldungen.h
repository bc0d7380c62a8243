#pragma once
// The texts of the converter bases' messages.

namespace Verdil::Konvertermeldung {

inline constexpr char kSchemaversionFehlerhaft[] =
    "Die in der CTE-Datei angegebene Schema-Version ist fehlerhaft.";
inline constexpr char kEntity[] = " - Entity #";
inline constexpr char kKlasse[] = " - Klasse ";
inline constexpr char kProfil[] = "Das Profil \"";
inline constexpr char kProfilUngueltig[] = "\" ist ungültig angegeben.";
// The header identifier that names a profile, compared in lower case.
inline constexpr char kProfilKennung[] = "profil ";

} // namespace Verdil::Konvertermeldung

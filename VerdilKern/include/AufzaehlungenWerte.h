#pragma once
// The kinds of the enumerators. Values are fixed: they cross both facades as 32-bit
// integers and some are stored in files, so never renumber an entry; enumerators
// carry a short prefix of their enumeration.

namespace Verdil {

// Kind that every enumerator reports (0 is unused).
enum eEnumeratorTyp : int {
    et_text = 1,
    et_version = 2,
    et_schema = 3,
    et_export = 4,
    et_fachobjekt = 5,
    et_any = 6,
    et_objektart = 7,
    et_geometrie = 8,
    et_anygeometrie = 9,
    et_profilobjektart = 10,
    et_profil = 11,
    et_eigenschaft = 12,
};

} // namespace Verdil

#pragma once
// What the exception base needs of the message catalogue, which sits in services
// above it: the texts of catalogue entries with their placeholders set. The
// catalogue registers its table at load (RegistriereKatalogdienste, Katalog.h).

#include "base/Anschluss.h"

#include <string>
#include <vector>

namespace Verdil {

// The entry that every kernel exception names.
inline constexpr char kAusnahmeDomaene[] = "exception";
inline constexpr char kAusnahmeSchluessel[] = "default";

struct Katalogdienste {
    // The text of the entry (domain, key) with &0, &1, ... set from the parameters
    // in order (a null parameter leaves its placeholder); false when there is no
    // such entry. The entry "exception"/"default" is always there.
    bool (*GibText)(char const* domain, char const* key, std::vector<char const*> const& parameter,
                    std::string& text);
    // The same for the catalogue's entry of a missing message; false without it.
    bool (*GibNichtGefunden)(std::vector<char const*> const& parameter, std::string& text);
};

// The catalogue as the exception base reaches it.
Anschluss<Katalogdienste>& GibKatalogdienste();

} // namespace Verdil

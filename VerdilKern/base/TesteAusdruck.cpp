#include "VerdilObjekt.h"

#include "Text.h"

#include <string>

// GCC 12 reports a false maybe-uninitialized inside std::regex's compiler when
// built with the sanitizers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

namespace Verdil {

bool TesteAusdruck(Text const& text, Text const& muster)
{
    std::regex const ausdruck(muster.AlsString(), std::regex::ECMAScript);
    return std::regex_match(text.AlsString(), ausdruck);
}

} // namespace Verdil

#include "base/Anschluss.h"

#include "Ausnahmen.h"
#include "Text.h"

namespace Verdil {

namespace {
constexpr char kNichtAngeschlossen[] = "Nicht angeschlossen: ";
} // namespace

void WirfNichtAngeschlossen(char const* dienst)
{
    throw AbbruchFehler(Text(kNichtAngeschlossen) + Text(dienst), at_FatalerFehler, mt_fehler, nullptr);
}

} // namespace Verdil

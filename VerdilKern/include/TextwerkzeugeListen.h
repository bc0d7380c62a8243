#pragma once
// The text utilities that give a list (Textwerkzeuge.h holds the others); they
// stand with the containers, which sit above the text services.

#include "Liste.h"
#include "Text.h"

namespace Verdil {

// The pieces between the separators, empty pieces kept: "a,,b" gives "a", "",
// "b"; "a," gives "a", "". An empty separator, or one the text does not contain,
// gives the whole text as the only piece.
Liste<Text> split(Text const& t, Text const& separator);

} // namespace Verdil

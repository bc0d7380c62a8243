#include "Datenleser.h"

namespace Verdil {

Datenleser::Datenleser() = default;

Datenleser::~Datenleser() = default;

} // namespace Verdil

#include "Transkodierer.h"

#include "Umgebung.h"

namespace Verdil {

Transkodierer::~Transkodierer() { Umgebung::EntferneTranskodierer(this); }

} // namespace Verdil

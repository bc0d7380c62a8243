#include "sql/SQLVerbindung.h"

namespace Verdil {

SQLVerbindung::~SQLVerbindung() = default;

} // namespace Verdil

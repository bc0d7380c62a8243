// Every test of this program runs in the test installation of the environment's
// helpers, with the built sample catalogue as its schema database.

#include "support/Katalogvorbereitung.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_pVorbereitung =
    ::testing::AddGlobalTestEnvironment(new Verdil::Testhilfe::Katalogvorbereitung);

} // namespace

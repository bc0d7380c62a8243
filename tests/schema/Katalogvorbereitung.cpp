// Every test of this program runs in the test installation of the environment's
// helpers, with the built sample catalogue as its schema database: the
// configuration finds it as res/Viakat.db under VERDIL_HOME.

#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

namespace Verdil::Testhilfe {

namespace {

class Katalogvorbereitung : public ::testing::Environment {
public:
    void SetUp() override { Testinstallation::MitBeispielkatalog(); }
};

[[maybe_unused]] ::testing::Environment* const g_pVorbereitung =
    ::testing::AddGlobalTestEnvironment(new Katalogvorbereitung);

} // namespace

} // namespace Verdil::Testhilfe

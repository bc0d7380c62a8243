#pragma once
// Runs every test of a program in the test installation of the environment's
// helpers, with the built sample catalogue as its schema database: the
// configuration finds it as res/Viakat.db under VERDIL_HOME. A program takes it
// in with one line in one of its files:
//
//   VERDIL_MIT_BEISPIELKATALOG

#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

namespace Verdil::Testhilfe {

class Katalogvorbereitung : public ::testing::Environment {
public:
    void SetUp() override { Testinstallation::MitBeispielkatalog(); }
};

} // namespace Verdil::Testhilfe

#define VERDIL_MIT_BEISPIELKATALOG                                                                           \
    namespace {                                                                                              \
    [[maybe_unused]] ::testing::Environment* const g_pKatalogvorbereitung =                                  \
        ::testing::AddGlobalTestEnvironment(new ::Verdil::Testhilfe::Katalogvorbereitung);                   \
    }

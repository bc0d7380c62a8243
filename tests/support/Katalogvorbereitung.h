#pragma once
// Runs every test of a program in the test installation of the environment's
// helpers, with the built sample catalogue as its schema database: the
// configuration finds it as res/Viakat.db under VERDIL_HOME. A program takes it
// in with one line in one of its files:
//
//   VERDIL_MIT_BEISPIELKATALOG

#include "support/Katalogpfade.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Verdil::Testhilfe {

class Katalogvorbereitung : public ::testing::Environment {
public:
    void SetUp() override
    {
        Testinstallation& installation = Testinstallation::Objekt();
        std::filesystem::path const ziel = installation.heim.Unter("res/Viakat.db");
        std::filesystem::create_directories(ziel.parent_path());
        if (!std::filesystem::exists(ziel))
            std::filesystem::create_symlink(kKatalogDatenbank, ziel);
        Testinstallation::Zuruecksetzen();
    }
};

} // namespace Verdil::Testhilfe

#define VERDIL_MIT_BEISPIELKATALOG                                                                   \
    namespace {                                                                                      \
    [[maybe_unused]] ::testing::Environment* const g_pKatalogvorbereitung =                          \
        ::testing::AddGlobalTestEnvironment(new ::Verdil::Testhilfe::Katalogvorbereitung);           \
    }

#pragma once
// Runs a test program in the test installation of the environment's helpers,
// with the built sample catalogue as its schema database (res/Viakat.db under
// VERDIL_HOME). A program registers it once as a global test environment:
//
//   [[maybe_unused]] ::testing::Environment* const g_pKatalog =
//       ::testing::AddGlobalTestEnvironment(new Verdil::Testhilfe::Katalogvorbereitung);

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

// Every test of this program runs in the test installation of the environment's
// helpers, with the built sample catalogue as its schema database: the
// configuration finds it as res/Viakat.db under VERDIL_HOME.

#include "support/Katalogpfade.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Verdil::Testhilfe {

namespace {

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

[[maybe_unused]] ::testing::Environment* const g_pVorbereitung =
    ::testing::AddGlobalTestEnvironment(new Katalogvorbereitung);

} // namespace

} // namespace Verdil::Testhilfe

#include "support/UmgebungTestbasis.h"

#include "support/Katalogpfade.h"

#include <gtest/gtest.h>

namespace Verdil::Testhilfe {

Testinstallation& Testinstallation::Objekt()
{
    static Testinstallation installation;
    static bool eingerichtet = false;
    if (!eingerichtet) {
        eingerichtet = true;
        installation.heim.Schreibe("res/config.cfg", "Textformat=string\nProtokoll=~/test.log\n");
        ::setenv("VERDIL_HOME", installation.heim.Pfad().c_str(), 1);
        ::setenv("USERPROFILE", installation.benutzer.Pfad().c_str(), 1);
        ::setenv("ALLUSERSPROFILE", installation.alle.Pfad().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", installation.registry.Pfad().c_str(), 1);
        UmgebungZugriff::SetzeBibliotheksverzeichnis(installation.bibliothek.Pfad());
    }
    return installation;
}

void Testinstallation::Zuruecksetzen()
{
    Objekt();
    // Started first, so that the start does not read the configuration again
    // over what a test sets afterwards.
    Umgebung::Objekt();
    UmgebungZugriff::LiesProfil(0);
}

void Testinstallation::MitBeispielkatalog()
{
    std::filesystem::path const ziel = Objekt().heim.Unter("res/Viakat.db");
    std::filesystem::create_directories(ziel.parent_path());
    if (!std::filesystem::exists(ziel))
        std::filesystem::create_symlink(kKatalogDatenbank, ziel);
    Zuruecksetzen();
}

namespace {

class Umgebungsvorbereitung : public ::testing::Environment {
public:
    // The test installation's own findings (it names no schema database) would
    // go to whichever test registers the first logger.
    void SetUp() override
    {
        Testinstallation::Zuruecksetzen();
        UmgebungZugriff::VerwerfeAusstehendeKonfigurationsfehler(false);
    }
};

[[maybe_unused]] ::testing::Environment* const g_pVorbereitung =
    ::testing::AddGlobalTestEnvironment(new Umgebungsvorbereitung);

} // namespace

} // namespace Verdil::Testhilfe

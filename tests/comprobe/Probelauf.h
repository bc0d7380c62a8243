#pragma once
// What the test client's tests share: a registry file of their own (under
// XDG_CONFIG_HOME) and a working directory of their own, the 1.008 sample
// document with its schema copied into it, the program run there as a child, and
// the log it leaves.

#include "support/ComProbepfad.h"
#include "support/ComServerpfad.h"
#include "support/Katalogpfade.h"
#include "support/Kindprozess.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ComProbeTest {

// The log lines in their order (LF or CRLF ends a line), bytes as written.
inline std::vector<std::string> LiesZeilen(std::string const& pfad)
{
    std::vector<std::string> zeilen;
    std::ifstream ein(pfad, std::ios::binary);
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

class Probelauf : public ::testing::Test {
protected:
    // The sample and its schema in the working directory.
    void LegeBeispielAn() const
    {
        namespace fs = std::filesystem;
        fs::path const quelle = Verdil::Testhilfe::kBeispieldokumente;
        // Again after a test removed the document: what is there is replaced.
        fs::copy_options const ersetzen = fs::copy_options::overwrite_existing;
        fs::copy_file(quelle / "test.xml", m_arbeit.Unter("test.xml"), ersetzen);
        fs::create_directories(m_arbeit.Unter("schema/10081"));
        fs::copy_file(quelle / "schema/10081/viakat.xsd", m_arbeit.Unter("schema/10081/viakat.xsd"), ersetzen);
    }

    // ComProbe with the arguments in the working directory, with the test's
    // registry file.
    Verdil::Testhilfe::Kindergebnis Starte(std::vector<std::string> argumente) const
    {
        argumente.insert(argumente.begin(), kComProbepfad);
        return Verdil::Testhilfe::StarteProgramm(
            argumente, {{"XDG_CONFIG_HOME", m_konfiguration.Pfad()}, {"TZ", "UTC"}, {"LC_ALL", "C"}}, 120,
            m_arbeit.Pfad());
    }
    void Registriere() const
    {
        auto const lauf = Starte({"--registriere", kComServerpfad});
        ASSERT_TRUE(lauf.Gelungen()) << lauf.Beschreibung();
    }

    std::string Protokollpfad() const { return m_arbeit.Unter("protokoll.log"); }
    std::vector<std::string> Protokoll() const { return LiesZeilen(Protokollpfad()); }

    Verdil::Testhilfe::Ordner m_konfiguration;
    Verdil::Testhilfe::Ordner m_arbeit;
};

} // namespace ComProbeTest

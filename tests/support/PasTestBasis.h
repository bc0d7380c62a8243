// Shared fixture of the page file engine and message core tests: a private
// temporary directory as $TMPDIR, a message core in its start state, an
// unlimited pool, and lines and boxes collected instead of shown.
#pragma once

#include "services/Meldekern.h"
#include "paging/PasFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace Verdil::Test {

class PasTest : public ::testing::Test {
protected:
    static std::vector<std::string>& Zeilen()
    {
        static std::vector<std::string> s_zeilen;
        return s_zeilen;
    }
    static std::vector<std::string>& Boxen()
    {
        static std::vector<std::string> s_boxen;
        return s_boxen;
    }
    static void Sammle(const char* zeile) { Zeilen().push_back(zeile); }
    static void SammleBox(const char*, const char* text) { Boxen().push_back(text); }

    /// A hook that returns: engine operations then fail with 0 instead of throwing.
    static void SammleZeilen() { emsg_set_hook(&Sammle, true); }

    void SetUp() override
    {
        const char* alt = std::getenv("TMPDIR");
        m_bHatteTmpdir = alt != nullptr;
        m_strAltesTmpdir = alt ? alt : "";
        std::string muster = (std::filesystem::temp_directory_path() / "verdil-pas-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        m_verzeichnis = muster;
        setenv("TMPDIR", muster.c_str(), 1);

        Zeilen().clear();
        Boxen().clear();
        emsg_set_thrower(nullptr);
        emsg_set_box(&SammleBox);
        emsg_set_hook(nullptr, true);
        emsg_start_over();
        pas_set_pool_limit(0);
    }

    void TearDown() override
    {
        emsg_set_hook(nullptr, true);
        emsg_set_thrower(nullptr);
        emsg_set_box(nullptr);
        emsg_start_over();
        pas_set_pool_limit(0);

        // Page files leave nothing behind, whatever the test did.
        EXPECT_TRUE(std::filesystem::is_empty(m_verzeichnis)) << m_verzeichnis;
        std::filesystem::remove_all(m_verzeichnis);
        if (m_bHatteTmpdir)
            setenv("TMPDIR", m_strAltesTmpdir.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    const std::filesystem::path& Verzeichnis() const { return m_verzeichnis; }

private:
    std::filesystem::path m_verzeichnis;
    std::string m_strAltesTmpdir;
    bool m_bHatteTmpdir = false;
};

/// Fills the page data with a pattern that names the page and a version.
inline void Beschreibe(void* data, int32_t page, uint32_t version)
{
    auto* d = static_cast<unsigned char*>(data);
    for (uint32_t i = 0; i < PAS_DATA_SIZE; ++i)
        d[i] = static_cast<unsigned char>((uint32_t(page) * 131u + version * 31u + i * 7u) >> (i % 3));
}

inline bool HatMuster(const void* data, int32_t page, uint32_t version)
{
    std::vector<unsigned char> erwartet(PAS_DATA_SIZE);
    Beschreibe(erwartet.data(), page, version);
    return std::memcmp(erwartet.data(), data, PAS_DATA_SIZE) == 0;
}

/// Allocates a page, fills it with the pattern of `version` and releases it; -1 on failure.
inline int32_t NeueSeite(PasFile* datei, uint32_t version)
{
    int32_t seite = -1;
    void* data = nullptr;
    if (pas_new_page(datei, &seite, &data) != 1)
        return -1;
    Beschreibe(data, seite, version);
    pas_release(data, 4);
    return seite;
}

/// Whether the page can be fixed and holds the pattern of `version`.
inline bool Enthaelt(PasFile* datei, int32_t seite, uint32_t version)
{
    void* data = nullptr;
    if (pas_access(datei, seite, &data) != 1)
        return false;
    bool gleich = HatMuster(data, seite, version);
    pas_release(data, 4);
    return gleich;
}

} // namespace Verdil::Test

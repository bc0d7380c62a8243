// The store's read window over the object file: records of several runs read
// by turns are each served from a piece of their own, and emptying the window
// makes every read ask the file again.

#include "paging/PasSatz.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Verdil;

namespace {

constexpr uint64_t kLaenge = 1024 * 1024;
constexpr uint64_t kLauf = 200 * 1024; // the runs lie further apart than one piece holds
constexpr uint64_t kLaeufe = 4;

class PasLesefensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string muster = ::testing::TempDir() + "pas_fenster_XXXXXX";
        m_strName = muster;
        m_nDeskriptor = ::mkstemp(m_strName.data());
        ASSERT_GE(m_nDeskriptor, 0);
        std::string bytes(kLaenge, '\0');
        for (uint64_t i = 0; i < kLaenge; ++i)
            bytes[i] = static_cast<char>(Byte(i));
        ASSERT_EQ(::pwrite(m_nDeskriptor, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }
    void TearDown() override
    {
        ::close(m_nDeskriptor);
        std::remove(m_strName.c_str());
    }

    static unsigned char Byte(uint64_t i) { return static_cast<unsigned char>((i * 7 + i / 251) & 0xFF); }

    // The four bytes at the position as read through the window.
    std::string Lies(uint64_t position)
    {
        PasSatzLeser leser(fenster, m_nDeskriptor, position, kLaenge - position);
        EXPECT_GT(leser.Vorlesen(), 0u);
        unsigned char const* b = leser.Nimm(4);
        return std::string(reinterpret_cast<char const*>(b), 4);
    }
    static std::string Erwartet(uint64_t position)
    {
        std::string s;
        for (uint64_t i = position; i < position + 4; ++i)
            s += static_cast<char>(Byte(i));
        return s;
    }
    // Overwrites the file's bytes there behind the window's back.
    void Ueberschreibe(uint64_t position)
    {
        ASSERT_EQ(::pwrite(m_nDeskriptor, "XXXX", 4, static_cast<off_t>(position)), 4);
    }

    PasLesefenster fenster;
    std::string m_strName;
    int m_nDeskriptor = -1;
};

} // namespace

TEST_F(PasLesefensterTest, RunsReadByTurnsKeepAPieceEach)
{
    // Four runs by turns: after the first round each is read from its piece,
    // so bytes changed in the file meanwhile are not read again.
    for (uint64_t schritt = 0; schritt < 50; ++schritt)
        for (uint64_t lauf = 0; lauf < kLaeufe; ++lauf) {
            uint64_t const position = lauf * kLauf + schritt * 40;
            ASSERT_EQ(Lies(position), Erwartet(position)) << lauf << " " << schritt;
            if (schritt == 0)
                Ueberschreibe(position + 40);
        }
    for (uint64_t lauf = 0; lauf < kLaeufe; ++lauf)
        EXPECT_EQ(Lies(lauf * kLauf + 40), Erwartet(lauf * kLauf + 40)) << lauf;

    // A fifth run takes the piece used longest ago: that run's bytes come
    // from the file again, the others' still from their pieces.
    EXPECT_EQ(Lies(4 * kLauf + 8), Erwartet(4 * kLauf + 8));
    EXPECT_EQ(Lies(40), "XXXX");
    EXPECT_EQ(Lies(3 * kLauf + 40), Erwartet(3 * kLauf + 40));
}

TEST_F(PasLesefensterTest, EmptiedWindowReadsTheFileAgainAndRecordsBeyondAPieceRefillIt)
{
    EXPECT_EQ(Lies(100), Erwartet(100));
    EXPECT_EQ(Lies(kLauf + 100), Erwartet(kLauf + 100));
    Ueberschreibe(104);
    Ueberschreibe(kLauf + 104);
    EXPECT_EQ(Lies(104), Erwartet(104));
    fenster.Leere();
    EXPECT_EQ(Lies(104), "XXXX");
    EXPECT_EQ(Lies(kLauf + 104), "XXXX");

    // A record that reaches beyond its piece is read from its start again.
    PasSatzLeser leser(fenster, m_nDeskriptor, 200, kLaenge - 200);
    ASSERT_GT(leser.Vorlesen(), 0u);
    unsigned char const* b = leser.Nimm(100 * 1024);
    for (uint64_t i = 0; i < 100 * 1024; i += 997)
        ASSERT_EQ(b[i], Byte(200 + i)) << i;
}

// Page files kept under a name: what close writes, what open reads back, and
// pages beyond 4 GiB up to the capacity of the allocation bitmaps.
#include "support/PasTestBasis.h"

#include <fcntl.h>
#include <unistd.h>

namespace Verdil::Test {
namespace {

constexpr int32_t kSeitenJeBitmap = 32704;

class PageNamedFileTest : public PasTest {
protected:
    void TearDown() override
    {
        std::filesystem::remove(Pfad());
        PasTest::TearDown();
    }

    std::string Pfad() const { return (Verzeichnis() / "seiten.pas").string(); }

    /// Writes raw pages into the file, as another run of the engine left them.
    /// Words are given by their data offset (the buffer's link word comes first).
    void SchreibeRoh(int32_t seite, const std::vector<std::pair<size_t, uint32_t>>& woerter,
                     uint32_t fuellwort = 0, size_t fuellenAb = PAS_DATA_SIZE)
    {
        std::vector<unsigned char> puffer(PAS_PAGE_SIZE, 0);
        for (size_t d = fuellenAb; d + 4 <= PAS_DATA_SIZE; d += 4)
            std::memcpy(&puffer[4 + d], &fuellwort, 4);
        for (auto [d, wert] : woerter)
            std::memcpy(&puffer[4 + d], &wert, 4);
        int fd = open(Pfad().c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(pwrite(fd, puffer.data(), puffer.size(), off_t(seite) * PAS_PAGE_SIZE),
                  ssize_t(PAS_PAGE_SIZE));
        close(fd);
    }

    /// A file whose page 0 says that bitmap pages 0 to `letzte` exist and which
    /// of them are full.
    void SchreibeKopf(uint32_t vollMaske, int32_t letzte)
    {
        SchreibeRoh(0, {{16, 0}, {20, vollMaske}, {24, uint32_t(letzte)}});
    }
};

TEST_F(PageNamedFileTest, PageNamedFile_KeepsPagesAndAllocationStateAcrossReopen)
{
    pas_set_pool_limit(64);
    PasFile* datei = nullptr;
    ASSERT_EQ(pas_open(Pfad().c_str(), PAS_NEW, &datei), 1);
    for (int i = 0; i < 300; ++i)
        NeueSeite(datei, 4);
    void* data = nullptr;
    ASSERT_EQ(pas_access(datei, 10, &data), 1);
    ASSERT_EQ(pas_release(data, 1), 1);
    ASSERT_EQ(pas_close(datei), 1);

    ASSERT_EQ(pas_open(Pfad().c_str(), PAS_UPDATE, &datei), 1);
    for (int32_t seite = 1; seite <= 301; ++seite) {
        if (seite != 10 && seite != 128) {
            EXPECT_TRUE(Enthaelt(datei, seite, 4)) << seite;
        }
    }
    EXPECT_EQ(NeueSeite(datei, 5), 10);
    EXPECT_EQ(NeueSeite(datei, 5), 302);
    ASSERT_EQ(pas_close(datei), 1);

    SammleZeilen();
    ASSERT_EQ(pas_open(Pfad().c_str(), PAS_READ_ONLY, &datei), 1);
    EXPECT_TRUE(Enthaelt(datei, 10, 5));
    EXPECT_TRUE(Enthaelt(datei, 302, 5));
    EXPECT_EQ(NeueSeite(datei, 6), -1);
    EXPECT_EQ(Zeilen(),
              std::vector<std::string>{"pas-E-pfwro - write attempted on read-only page file " + Pfad()});
    ASSERT_EQ(pas_close(datei), 1);
}

TEST_F(PageNamedFileTest, PageNamedFile_ReadsCutShortLastPageWithZerosBeyondTheEnd)
{
    for (int32_t seite = 0; seite < 10; ++seite)
        SchreibeRoh(seite, {}, 0xEEEEEEEEu, 0);
    std::vector<unsigned char> rest(100, 0x11);
    int fd = open(Pfad().c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, rest.data(), rest.size(), 10 * off_t(PAS_PAGE_SIZE)), ssize_t(rest.size()));
    close(fd);

    // Every frame of the small pool has held a full page before the short one comes.
    pas_set_pool_limit(8);
    PasFile* datei = nullptr;
    ASSERT_EQ(pas_open(Pfad().c_str(), PAS_READ_ONLY, &datei), 1);
    void* data = nullptr;
    for (int32_t seite = 0; seite < 10; ++seite) {
        ASSERT_EQ(pas_access(datei, seite, &data), 1);
        ASSERT_EQ(pas_release(data, 4), 1);
    }
    ASSERT_EQ(pas_access(datei, 10, &data), 1);
    std::vector<unsigned char> erwartet(PAS_DATA_SIZE, 0);
    std::fill(erwartet.begin(), erwartet.begin() + 96, 0x11);
    EXPECT_EQ(std::vector<unsigned char>(static_cast<unsigned char*>(data),
                                         static_cast<unsigned char*>(data) + PAS_DATA_SIZE),
              erwartet);
    ASSERT_EQ(pas_release(data, 4), 1);
    EXPECT_THROW(pas_access(datei, 11, &data), PasFehler); // a fatal line, and no hook
    ASSERT_EQ(pas_close(datei), 1);
}

TEST_F(PageNamedFileTest, PageNamedFile_ReportsAFileThatCannotBeOpened)
{
    SammleZeilen();
    PasFile* datei = reinterpret_cast<PasFile*>(1);
    std::string pfad = (Verzeichnis() / "fehlt" / "seiten.pas").string();
    EXPECT_EQ(pas_open(pfad.c_str(), PAS_UPDATE, &datei), 0);
    EXPECT_EQ(datei, nullptr);
    EXPECT_EQ(Zeilen(),
              std::vector<std::string>{"pas-E-pfioe - io error on page file " + pfad +
                                       ", system error code " + std::to_string(ENOENT)});
    uint32_t rahmen = 1;
    pas_statistics(nullptr, &rahmen);
    EXPECT_EQ(rahmen, 0u);
}

TEST_F(PageNamedFileTest, PageNamedFile_ReadsAndWritesLastPageBeyondFourGibibytesThenReportsCapacity)
{
    // Bitmap pages 0 to 30 full; in the last one only the very last page is free.
    const int32_t letzteBitmap = 31 * kSeitenJeBitmap;
    SchreibeKopf(0x7FFFFFFFu, 31);
    SchreibeRoh(letzteBitmap, {{0, 1021}, {4 + 4 * 1021, 0x7FFFFFFFu}}, 0xFFFFFFFFu, 4);

    PasFile* datei = nullptr;
    ASSERT_EQ(pas_open(Pfad().c_str(), PAS_UPDATE, &datei), 1);
    const int32_t letzte = NeueSeite(datei, 8);
    EXPECT_EQ(letzte, PAS_MAX_PAGES - 1);
    SammleZeilen();
    EXPECT_EQ(NeueSeite(datei, 8), -1);
    EXPECT_EQ(Zeilen(),
              std::vector<std::string>{"pas-E-pfcex - capacity of page file " + Pfad() + " exceeded "});
    ASSERT_EQ(pas_close(datei), 1);

    // Where a signed 32-bit offset would have wrapped round, the page really is.
    std::vector<unsigned char> roh(PAS_PAGE_SIZE);
    int fd = open(Pfad().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pread(fd, roh.data(), roh.size(), off_t(letzte) * PAS_PAGE_SIZE), ssize_t(PAS_PAGE_SIZE));
    close(fd);
    EXPECT_EQ(std::vector<unsigned char>(roh.begin(), roh.begin() + 4), std::vector<unsigned char>(4, 0));
    EXPECT_TRUE(HatMuster(roh.data() + 4, letzte, 8));

    ASSERT_EQ(pas_open(Pfad().c_str(), PAS_READ_ONLY, &datei), 1);
    EXPECT_TRUE(Enthaelt(datei, letzte, 8));
    ASSERT_EQ(pas_close(datei), 1);
}

TEST_F(PageNamedFileTest, PageNamedFile_CreatesNextBitmapPageAndGivesItUpWhenItCoversNothing)
{
    // Bitmap page 0 (at page 128) is full.
    SchreibeKopf(0x1u, 0);
    SchreibeRoh(128, {{0, 1022}}, 0xFFFFFFFFu, 4);

    PasFile* datei = nullptr;
    ASSERT_EQ(pas_open(Pfad().c_str(), PAS_UPDATE, &datei), 1);
    EXPECT_EQ(NeueSeite(datei, 1), kSeitenJeBitmap + 1);
    EXPECT_EQ(NeueSeite(datei, 1), kSeitenJeBitmap + 2);
    for (int32_t seite : {kSeitenJeBitmap + 2, kSeitenJeBitmap + 1}) {
        void* data = nullptr;
        ASSERT_EQ(pas_access(datei, seite, &data), 1);
        ASSERT_EQ(pas_release(data, 1), 1);
    }
    // Bitmap page 1 was given up with its last page and is made anew.
    EXPECT_EQ(NeueSeite(datei, 2), kSeitenJeBitmap + 1);
    ASSERT_EQ(pas_close(datei), 1);

    ASSERT_EQ(pas_open(Pfad().c_str(), PAS_UPDATE, &datei), 1);
    EXPECT_TRUE(Enthaelt(datei, kSeitenJeBitmap + 1, 2));
    EXPECT_EQ(NeueSeite(datei, 3), kSeitenJeBitmap + 2);
    ASSERT_EQ(pas_close(datei), 1);
    EXPECT_TRUE(Zeilen().empty());
}

} // namespace
} // namespace Verdil::Test

// The page file engine through its own operations: allocation, release modes,
// locks, warnings, close and the temporary file.
#include "support/PasTestBasis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
#include <tuple>
#include <vector>

namespace Verdil::Test {
namespace {

class PageEngineTest : public PasTest {
protected:
    void SetUp() override
    {
        PasTest::SetUp();
        ASSERT_EQ(pas_open("Pas.tmp", PAS_TEMPORARY, &m_pDatei), 1);
    }
    void TearDown() override
    {
        if (m_pDatei)
            pas_close(m_pDatei);
        PasTest::TearDown();
    }

    int32_t NeueSeite(uint32_t version = 0) { return Verdil::Test::NeueSeite(m_pDatei, version); }
    bool Enthaelt(int32_t seite, uint32_t version)
    {
        return Verdil::Test::Enthaelt(m_pDatei, seite, version);
    }

    std::string Name() const { return pas_file_name(m_pDatei); }

    /// The pool only grows while a file is open: a limit takes effect from an empty pool.
    void OeffneMitLimit(uint32_t limit)
    {
        ASSERT_EQ(pas_close(std::exchange(m_pDatei, nullptr)), 1);
        pas_set_pool_limit(limit);
        ASSERT_EQ(pas_open("Pas.tmp", PAS_TEMPORARY, &m_pDatei), 1);
    }

    PasFile* m_pDatei = nullptr;
};

TEST_F(PageEngineTest, PageEngine_AllocatesWritesReadsBackAndReleasesPages)
{
    for (int32_t erwartet = 1; erwartet <= 20; ++erwartet)
        EXPECT_EQ(NeueSeite(), erwartet);
    for (int32_t seite = 1; seite <= 20; ++seite)
        EXPECT_TRUE(Enthaelt(seite, 0)) << seite;

    // A new page starts zero-filled, not with what its frame held before.
    int32_t seite = -1;
    void* data = nullptr;
    ASSERT_EQ(pas_new_page(m_pDatei, &seite, &data), 1);
    EXPECT_EQ(seite, 21);
    EXPECT_EQ(std::string(static_cast<char*>(data), PAS_DATA_SIZE), std::string(PAS_DATA_SIZE, '\0'));
    pas_release(data, 4);

    // Giving a page up frees its number for the next allocation.
    ASSERT_EQ(pas_access(m_pDatei, 7, &data), 1);
    ASSERT_EQ(pas_release(data, 1), 1);
    EXPECT_EQ(NeueSeite(), 7);
    EXPECT_EQ(NeueSeite(), 22);
    EXPECT_TRUE(Zeilen().empty());
    EXPECT_STREQ(emsg_text(), "");
}

TEST_F(PageEngineTest, PageEngine_NumbersPagesAfterHeaderAndPutsFirstBitmapPageAt128)
{
    for (int32_t erwartet = 1; erwartet <= 127; ++erwartet)
        ASSERT_EQ(NeueSeite(), erwartet);
    EXPECT_EQ(NeueSeite(), 129);
    EXPECT_EQ(NeueSeite(), 130);
}

TEST_F(PageEngineTest, PageEngine_ReusesFreedNumbersLowestFirstOnceBitmapPagesExist)
{
    for (int i = 0; i < 300; ++i)
        NeueSeite(1);
    for (int32_t seite : {200, 5, 64}) {
        void* data = nullptr;
        ASSERT_EQ(pas_access(m_pDatei, seite, &data), 1);
        ASSERT_EQ(pas_release(data, 1), 1);
    }
    EXPECT_EQ(NeueSeite(), 5);
    EXPECT_EQ(NeueSeite(), 64);
    EXPECT_EQ(NeueSeite(), 200);
    EXPECT_EQ(NeueSeite(), 302); // 300 pages after the header, and bitmap page 128
    EXPECT_TRUE(Enthaelt(301, 1));
}

TEST_F(PageEngineTest, PageEngine_WarnsOnReleaseOfUnfixedPageAndUnlockOfUnlockedPage)
{
    SammleZeilen();
    int32_t seite = NeueSeite();
    void* data = nullptr;
    ASSERT_EQ(pas_access(m_pDatei, seite, &data), 1);
    ASSERT_EQ(pas_release(data, 4), 1);

    EXPECT_EQ(pas_release(data, 4), 1); // warnings let the operation go on
    EXPECT_EQ(pas_unlock(data), 1);
    EXPECT_EQ(Zeilen(),
              (std::vector<std::string>{
                  "pas-W-disda - cannot dispose deaccessed page frame for page file " + Name(),
                  "pas-W-unlul - cannot unlock page frame not locked for page file " + Name()}));
    EXPECT_TRUE(Enthaelt(seite, 0));
}

TEST_F(PageEngineTest, PageEngine_KeepsLockedPageThatIsGivenUp)
{
    SammleZeilen();
    int32_t seite = NeueSeite(3);
    void* data = nullptr;
    ASSERT_EQ(pas_access(m_pDatei, seite, &data), 1);
    ASSERT_EQ(pas_lock(data), 1);
    ASSERT_EQ(pas_release(data, 1), 1);
    EXPECT_EQ(
        Zeilen(),
        std::vector<std::string>{"pas-W-dellk - cannot delete locked page frame for page file " + Name()});

    // The page is still there and its number still taken; unlocked, its frame is free to go.
    EXPECT_TRUE(Enthaelt(seite, 3));
    EXPECT_NE(NeueSeite(), seite);
    ASSERT_EQ(pas_unlock(data), 1);
}

TEST_F(PageEngineTest, PageEngine_NestedFixesNeedAsManyReleases)
{
    SammleZeilen();
    int32_t seite = NeueSeite(2);
    void* data = nullptr;
    ASSERT_EQ(pas_access(m_pDatei, seite, &data), 1);
    ASSERT_EQ(pas_reaccess(data), 1);
    EXPECT_EQ(pas_release(data, 1), 1); // not the last fix: the page stays
    EXPECT_EQ(Zeilen(),
              std::vector<std::string>{
                  "pas-W-delma - cannot delete multiply accessed page frame for page file " + Name()});
    EXPECT_EQ(pas_release(data, 4), 1);
    EXPECT_EQ(NeueSeite(), seite + 1);
    EXPECT_TRUE(Enthaelt(seite, 2));
}

TEST_F(PageEngineTest, PageEngine_RefusesDataThatBelongsToNoPage)
{
    SammleZeilen();
    int32_t seite = -1;
    void* data = nullptr;
    ASSERT_EQ(pas_new_page(m_pDatei, &seite, &data), 1);
    ASSERT_EQ(pas_release(data, 1), 1); // given up: its frame is free again

    EXPECT_EQ(pas_reaccess(data), 0);
    EXPECT_EQ(pas_lock(data), 0);
    EXPECT_EQ(pas_page_of(data), -1);
    EXPECT_EQ(Zeilen(),
              (std::vector<std::string>{"pas-F-accdf - cannot access deleted page frame for page file  ",
                                        "pas-F-lckdf - cannot lock deleted page frame for page file  "}));
}

TEST_F(PageEngineTest, PageEngine_RefusesPagesNeverWritten)
{
    SammleZeilen();
    void* data = nullptr;
    EXPECT_EQ(pas_access(m_pDatei, 5, &data), 0);
    EXPECT_EQ(pas_access(m_pDatei, -3, &data), 0);
    EXPECT_EQ(pas_access(m_pDatei, PAS_MAX_PAGES, &data), 0);
    EXPECT_EQ(Zeilen(),
              std::vector<std::string>(3, "pas-F-pfnsp - no such page present on page file " + Name()));
}

TEST_F(PageEngineTest, PageEngine_CloseReportsFramesStillFixedAndLockedAndStillCloses)
{
    SammleZeilen();
    void* a = nullptr;
    void* b = nullptr;
    void* c = nullptr;
    int32_t seite;
    ASSERT_EQ(pas_new_page(m_pDatei, &seite, &a), 1);
    ASSERT_EQ(pas_new_page(m_pDatei, &seite, &b), 1);
    ASSERT_EQ(pas_new_page(m_pDatei, &seite, &c), 1);
    ASSERT_EQ(pas_release(c, 4), 1);
    ASSERT_EQ(pas_lock(c), 1);
    ASSERT_EQ(pas_lock(b), 1);
    std::string name = Name();

    EXPECT_EQ(pas_close(std::exchange(m_pDatei, nullptr)), 1);
    EXPECT_EQ(
        Zeilen(),
        (std::vector<std::string>{"pas-W-acccl - 2 page frames still accessed on close of page file " + name,
                                  "pas-W-lckcl - 2 page frames still locked on close of page file " + name}));
    uint32_t rahmen = 99;
    pas_statistics(nullptr, &rahmen);
    EXPECT_EQ(rahmen, 0u);
}

TEST_F(PageEngineTest, PageEngine_ClosingLastFileFreesPoolAndNextOpenBuildsItAnew)
{
    for (int i = 0; i < 40; ++i)
        NeueSeite();
    uint32_t rahmen = 0;
    pas_statistics(nullptr, &rahmen);
    EXPECT_EQ(rahmen, 62u); // unlimited: grown 31 at a time

    ASSERT_EQ(pas_close(std::exchange(m_pDatei, nullptr)), 1);
    pas_statistics(nullptr, &rahmen);
    EXPECT_EQ(rahmen, 0u);

    ASSERT_EQ(pas_open("Pas.tmp", PAS_TEMPORARY, &m_pDatei), 1);
    pas_statistics(nullptr, &rahmen);
    EXPECT_EQ(rahmen, 31u);
    EXPECT_EQ(NeueSeite(), 1);
}

TEST_F(PageEngineTest, PageEngine_FilesShareThePoolAndEachGetsItsOwnPagesBack)
{
    OeffneMitLimit(16);
    PasFile* zweite = nullptr;
    ASSERT_EQ(pas_open("Zweite.tmp", PAS_TEMPORARY, &zweite), 1);
    EXPECT_NE(Name(), pas_file_name(zweite));
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(NeueSeite(1), i + 1);
        ASSERT_EQ(Verdil::Test::NeueSeite(zweite, 2), i + 1);
    }
    for (int32_t seite = 30; seite >= 1; --seite) {
        EXPECT_TRUE(Enthaelt(seite, 1)) << seite;
        EXPECT_TRUE(Verdil::Test::Enthaelt(zweite, seite, 2)) << seite;
    }
    ASSERT_EQ(pas_close(zweite), 1);
    uint32_t rahmen = 0;
    pas_statistics(nullptr, &rahmen);
    EXPECT_EQ(rahmen, 16u); // the pool stays while a file is open
    EXPECT_TRUE(Enthaelt(17, 1));
}

// The page store fixes with the hook and gives its dirty mark with the release,
// one frame look-up each: the mark must reach the file, a change without it
// must not, and the hook must run when the page leaves the pool.
TEST_F(PageEngineTest, PageEngine_HookedFixAndReleaseKeepMarkAndHook)
{
    OeffneMitLimit(8);
    for (int i = 0; i < 24; ++i)
        ASSERT_EQ(NeueSeite(), i + 1); // pages 1 and 2 leave the pool clean
    static int s_haken;
    s_haken = 0;
    PasEvictionHook haken = [](void*) { ++s_haken; };
    for (int32_t seite : {1, 2}) {
        void* data = nullptr;
        ASSERT_EQ(pas_access_hooked(m_pDatei, seite, haken, &data), 1);
        Beschreibe(data, seite, 1);
        ASSERT_EQ(pas_release_hooked(data, 4, haken, seite == 1), 1);
    }
    for (int i = 0; i < 24; ++i)
        ASSERT_GT(NeueSeite(), 0);
    EXPECT_EQ(s_haken, 2);
    EXPECT_TRUE(Enthaelt(1, 1));
    EXPECT_TRUE(Enthaelt(2, 0));
}

// A look at a page in the pool with pas_peek and pas_touched must leave the
// pool as a hooked fix and release of it do: the same pages leave it later, in
// the same order and with the same contents, and the same hits are counted.
// Also for a page another fix holds meanwhile, and for a locked one.
TEST_F(PageEngineTest, PageEngine_PeekAndTouchLeaveThePoolAsAFixAndReleaseDo)
{
    struct Fall {
        char const* name;
        std::vector<int32_t> seiten; // touched in this order, each dirty when odd
        int32_t gehalten;            // fixed meanwhile by another fix (0: none)
        int32_t gesperrt;            // locked throughout (0: none)
    };
    Fall const faelle[] = {
        {"newest", {8}, 0, 0},
        {"oldest then newest", {1, 8, 1}, 0, 0},
        {"every page twice", {1, 2, 3, 4, 5, 6, 7, 8, 8, 7, 6, 5, 4, 3, 2, 1}, 0, 0},
        {"page held by another fix", {3, 5, 3}, 3, 0},
        {"locked page", {2, 6, 2}, 0, 2},
    };
    static std::vector<int32_t>* s_pGegangen;
    PasEvictionHook haken = [](void* data) { s_pGegangen->push_back(pas_page_of(data)); };
    int geschaut = 0;
    auto lauf = [&](Fall const& fall, bool schauen) {
        std::vector<int32_t> gegangen;
        s_pGegangen = &gegangen;
        OeffneMitLimit(8);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(NeueSeite(), i + 1);
        pas_set_pool_limit(8);
        void* gehalten = nullptr;
        void* gesperrt = nullptr;
        if (fall.gehalten != 0) {
            EXPECT_EQ(pas_access(m_pDatei, fall.gehalten, &gehalten), 1);
        }
        if (fall.gesperrt != 0) {
            EXPECT_EQ(pas_access(m_pDatei, fall.gesperrt, &gesperrt), 1);
            EXPECT_EQ(pas_lock(gesperrt), 1);
            EXPECT_EQ(pas_release(gesperrt, 4), 1);
        }
        for (int32_t seite : fall.seiten) {
            bool const schmutzig = seite % 2 != 0;
            void* data = nullptr;
            PasFrame* rahmen = nullptr;
            // As the page store does: a page not in the pool is fixed.
            if (schauen)
                data = pas_peek(m_pDatei, seite, &rahmen);
            if (data == nullptr) {
                EXPECT_EQ(pas_access_hooked(m_pDatei, seite, haken, &data), 1);
            }
            if (schmutzig)
                Beschreibe(data, seite, 1);
            if (rahmen != nullptr)
                pas_touched(rahmen, haken, schmutzig);
            else
                EXPECT_EQ(pas_release_hooked(data, 4, haken, schmutzig), 1);
            geschaut += rahmen != nullptr;
        }
        if (gehalten != nullptr) {
            EXPECT_EQ(pas_release(gehalten, 4), 1);
        }
        double quote = 0;
        pas_statistics(&quote, nullptr);
        for (int i = 0; i < 12; ++i)
            EXPECT_GT(NeueSeite(), 0);
        if (gesperrt != nullptr) {
            EXPECT_EQ(pas_access(m_pDatei, fall.gesperrt, &gesperrt), 1);
            EXPECT_EQ(pas_unlock(gesperrt), 1);
            EXPECT_EQ(pas_release(gesperrt, 4), 1);
        }
        std::vector<bool> inhalt;
        for (int32_t seite = 1; seite <= 8; ++seite)
            inhalt.push_back(Enthaelt(
                seite, seite % 2 != 0 && std::count(fall.seiten.begin(), fall.seiten.end(), seite) ? 1 : 0));
        s_pGegangen = nullptr;
        return std::make_tuple(gegangen, quote, inhalt);
    };
    for (Fall const& fall : faelle) {
        auto const erwartet = lauf(fall, false);
        EXPECT_FALSE(std::get<0>(erwartet).empty()) << fall.name;
        EXPECT_EQ(lauf(fall, true), erwartet) << fall.name;
    }
    EXPECT_GT(geschaut, 10);
    // A page that is not in the pool is not looked at: the caller fixes it.
    PasFrame* rahmen = nullptr;
    EXPECT_EQ(pas_peek(m_pDatei, 500, &rahmen), nullptr);
    EXPECT_EQ(pas_peek(m_pDatei, -1, &rahmen), nullptr);
    EXPECT_TRUE(Zeilen().empty());
}

TEST_F(PageEngineTest, PageEngine_CountsHitsAndMissesSinceTheLimitWasSet)
{
    OeffneMitLimit(8);
    for (int i = 0; i < 10; ++i)
        NeueSeite();
    pas_set_pool_limit(8);
    EXPECT_TRUE(Enthaelt(10, 0)); // resident
    EXPECT_TRUE(Enthaelt(1, 0));  // evicted long ago
    double quote = 0;
    pas_statistics(&quote, nullptr);
    EXPECT_DOUBLE_EQ(quote, 0.5);
}

TEST_F(PageEngineTest, PageEngine_TemporaryFileIsPrivateAndHasNoNameInItsDirectory)
{
    std::string name = Name();
    EXPECT_EQ(name.rfind((Verzeichnis() / "tmp").string(), 0), 0u) << name;
    EXPECT_EQ(name.size(), (Verzeichnis() / "tmpXXXXXX").string().size());
    EXPECT_TRUE(std::filesystem::is_empty(Verzeichnis()));

    // The descriptor is the file's only way in: readable and writable by the owner alone.
    int gefunden = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code fehler;
        std::string ziel = std::filesystem::read_symlink(eintrag.path(), fehler).string();
        if (ziel != name + " (deleted)")
            continue;
        struct stat st;
        ASSERT_EQ(stat(eintrag.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_TRUE(fcntl(std::stoi(eintrag.path().filename().string()), F_GETFD) & FD_CLOEXEC);
        ++gefunden;
    }
    EXPECT_EQ(gefunden, 1);
}

TEST_F(PageEngineTest, PageEngine_EvictionHookThatThrowsLeavesPageInPlace)
{
    OeffneMitLimit(8);
    static int s_wuerfe;
    s_wuerfe = 1;
    std::vector<void*> daten;
    for (int i = 0; i < 4; ++i) {
        int32_t seite;
        void* data;
        ASSERT_EQ(pas_new_page(m_pDatei, &seite, &data), 1);
        Beschreibe(data, seite, 9);
        pas_set_eviction_hook(data, [](void*) {
            if (s_wuerfe > 0 && s_wuerfe--)
                throw std::runtime_error("Auslagern abgelehnt");
        });
        pas_release(data, 4);
    }
    int32_t seite;
    void* data;
    EXPECT_THROW(pas_new_page(m_pDatei, &seite, &data), std::runtime_error);
    ASSERT_EQ(pas_new_page(m_pDatei, &seite, &data), 1);
    EXPECT_EQ(seite, 5);
    Beschreibe(data, seite, 9);
    pas_release(data, 4);
    for (int32_t s = 1; s <= 5; ++s)
        EXPECT_TRUE(Enthaelt(s, 9)) << s;
}

} // namespace
} // namespace Verdil::Test

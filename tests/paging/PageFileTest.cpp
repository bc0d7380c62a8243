// The page file as the page store drives it: pool limit, replacement order,
// eviction hooks, failures and closing.
#include "support/PasTestBasis.h"
#include "support/Dateigroessengrenze.h"

#include "paging/PageFile.h"
#include "support/Mithoerer.h"

#include "Ausnahmen.h"
#include "Umgebung.h"
#include "structured_exception.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <random>

namespace Verdil::Test {
namespace {

class PageFileTest : public PasTest {
protected:
    static std::vector<int32_t>& Ausgelagert()
    {
        static std::vector<int32_t> s_seiten;
        return s_seiten;
    }
    static PageFile*& Datei()
    {
        static PageFile* s_pDatei;
        return s_pDatei;
    }
    static void MerkeAuslagerung(void* data) { Ausgelagert().push_back(PageRef::PageOfData(*Datei(), data)); }

    void SetUp() override
    {
        PasTest::SetUp();
        // The engine's own failure, whether the page store ran before or not.
        PageFile::SetFailureThrower(nullptr);
        Ausgelagert().clear();
    }

    static PageRef Schreibe(PageFile& datei, uint32_t version)
    {
        PageRef ref;
        void* data = ref.NewPage(datei);
        Beschreibe(data, ref.PageNumber(), version);
        ref.Release(datei, data);
        return ref;
    }

    static bool Enthaelt(PageFile& datei, PageRef ref, uint32_t version)
    {
        void* data = ref.Access(datei);
        bool gleich = HatMuster(data, ref.PageNumber(), version);
        ref.Release(datei, data);
        return gleich;
    }
};

TEST_F(PageFileTest, PageFile_PoolLimitOfEightEvictsLeastRecentlyReleasedPageAndReadsItBackIntact)
{
    PageFile datei("Pas.tmp", 8);
    Datei() = &datei;
    datei.SetEvictionHook(&MerkeAuslagerung);

    // Three spare frames and the header page leave four of the eight for pages.
    std::vector<PageRef> seiten;
    for (int i = 0; i < 4; ++i)
        seiten.push_back(Schreibe(datei, 0));
    EXPECT_TRUE(Ausgelagert().empty());
    double quote;
    uint32_t rahmen;
    PageFile::Statistics(quote, rahmen);
    EXPECT_EQ(rahmen, 8u);

    EXPECT_TRUE(Enthaelt(datei, seiten[0], 0)); // page 1 is now the most recently released
    seiten.push_back(Schreibe(datei, 0));
    EXPECT_EQ(Ausgelagert(), std::vector<int32_t>{2});
    seiten.push_back(Schreibe(datei, 0));
    EXPECT_EQ(Ausgelagert(), (std::vector<int32_t>{2, 3}));

    // Read back at once: its write has not reached the file yet.
    EXPECT_TRUE(Enthaelt(datei, seiten[1], 0));
    EXPECT_EQ(Ausgelagert(), (std::vector<int32_t>{2, 3, 4}));

    // Many more pages than frames: every one comes back from the file as written.
    for (int i = 0; i < 90; ++i)
        seiten.push_back(Schreibe(datei, 1));
    std::mt19937 zufall(4711);
    std::shuffle(seiten.begin(), seiten.end(), zufall);
    for (const PageRef& ref : seiten)
        EXPECT_TRUE(Enthaelt(datei, ref, ref.PageNumber() <= 6 ? 0 : 1)) << ref.PageNumber();
    PageFile::Statistics(quote, rahmen);
    EXPECT_EQ(rahmen, 8u);
}

TEST_F(PageFileTest, PageFile_AFileOpenedUnboundedDoesNotKeepTheLimitOfTheOneBefore)
{
    { PageFile klein("Pas.tmp", 8); }
    PageFile datei("Pas.tmp", 0);
    Datei() = &datei;
    datei.SetEvictionHook(&MerkeAuslagerung);
    for (uint32_t i = 0; i < 40; ++i)
        Schreibe(datei, i);
    EXPECT_TRUE(Ausgelagert().empty()) << Ausgelagert().size() << " pages left the pool";
}

TEST_F(PageFileTest, PageFile_WritesWhatTheEvictionHookChangesEvenOnACleanPage)
{
    static unsigned char s_marke;
    s_marke = 0;
    PageFile datei("Pas.tmp", 8);
    Datei() = &datei;
    datei.SetEvictionHook([](void* data) {
        if (!s_marke)
            return;
        static_cast<unsigned char*>(data)[0] = s_marke;
        PageRef::MarkDirty(*Datei(), data);
    });

    PageRef erste = Schreibe(datei, 0);
    for (int i = 0; i < 10; ++i)
        Schreibe(datei, 0);
    EXPECT_TRUE(Enthaelt(datei, erste, 0)); // read from the file: clean

    s_marke = 0xCD;
    for (int i = 0; i < 10; ++i)
        Schreibe(datei, 0);
    s_marke = 0;
    void* data = erste.Access(datei);
    EXPECT_EQ(static_cast<unsigned char*>(data)[0], 0xCD);
    erste.Release(datei, data);
}

TEST_F(PageFileTest, PageFile_ReportsDepletionWhenEveryFrameIsFixedOrLocked)
{
    const std::string zeile = "pas-F-ppdpl - page pool depleted (pages allocated: 8)";
    enum class Hook { Seitenspeicher, Keiner, Rueckkehrend };
    for (Hook hook : {Hook::Seitenspeicher, Hook::Keiner, Hook::Rueckkehrend}) {
        SCOPED_TRACE(int(hook));
        emsg_start_over();
        Zeilen().clear();
        if (hook == Hook::Seitenspeicher)
            PageFile::RegisterMessageHook();
        else if (hook == Hook::Rueckkehrend)
            SammleZeilen();
        else
            emsg_set_hook(nullptr, true);

        // With the page store's hook every line leaves as its exception; without
        // any hook a fatal line does; a hook that returns lets the engine fail
        // the call, which the page file turns into its page-access failure.
        std::string erwartet = hook == Hook::Rueckkehrend ? "PageNotAccessible" : zeile;
        PageFile datei("Pas.tmp", 8);
        std::vector<std::pair<PageRef, void*>> fixiert;
        for (int i = 0; i < 4; ++i) {
            PageRef ref;
            void* data = ref.NewPage(datei);
            fixiert.emplace_back(ref, data);
        }
        PageRef fuenfte;
        try {
            fuenfte.NewPage(datei);
            ADD_FAILURE() << "no frame was left";
        } catch (const PasFehler& fehler) {
            EXPECT_EQ(fehler.GibZeile(), erwartet);
        }
        if (hook == Hook::Rueckkehrend) {
            EXPECT_EQ(Zeilen(), std::vector<std::string>{zeile});
        } else if (hook == Hook::Keiner) {
            EXPECT_EQ(emsg_text(), zeile + "\r\n");
        }

        // Released but locked, they still cannot leave the pool.
        for (auto& [ref, data] : fixiert) {
            ref.Release(datei, data);
            ref.Lock(datei, data);
        }
        EXPECT_THROW(fuenfte.NewPage(datei), PasFehler);
        fixiert[2].first.Unlock(datei, fixiert[2].second);
        fuenfte.NewPage(datei);
        EXPECT_EQ(fuenfte.PageNumber(), 5); // the failed calls took no page number
    }
}

TEST_F(PageFileTest, PageFile_CloseUnlocksLockedPagesAndRunsCloseHookOnce)
{
    SammleZeilen();
    static int s_aufrufe;
    s_aufrufe = 0;
    {
        PageFile datei("Pas.tmp", 0);
        PageRef kopf;
        void* data = kopf.NewPage(datei);
        kopf.Lock(datei, data);
        kopf.Release(datei, data);
        datei.SetCloseHook([](PageFile& f) {
            ++s_aufrufe;
            f.Shut();
        });
        datei.Close();
        EXPECT_TRUE(datei.IsClosed());
    }
    EXPECT_EQ(s_aufrufe, 1);
    EXPECT_TRUE(Zeilen().empty()); // nothing was left fixed or locked
}

TEST_F(PageFileTest, PageFile_ClosesEvenWhenTheCloseHookThrows)
{
    PageFile datei("Pas.tmp", 0);
    Schreibe(datei, 0);
    datei.SetCloseHook([](PageFile&) { throw std::runtime_error("Fehler beim Schliessen"); });
    datei.Close();
    EXPECT_TRUE(datei.IsClosed());
    uint32_t rahmen = 1;
    double quote;
    PageFile::Statistics(quote, rahmen);
    EXPECT_EQ(rahmen, 0u);
    EXPECT_THROW(PageRef(1).Access(datei), PasFehler);
}

TEST_F(PageFileTest, PageFile_CloseReportsWhatIsNotTheKernelsOwnFailureAndStillCloses)
{
    struct Fall {
        char const* name;
        void (*wirf)();
        char const* gemeldet; // a part of the reported line; null: nothing is reported
    };
    Fall const faelle[] = {
        {"processor fault",
         [] { throw structured_exception(0xC0000005u, nullptr, "access violation", false); },
         "access violation"},
        {"foreign exception", [] { throw std::runtime_error("Fehler beim Schliessen"); },
         "Fehler beim Schliessen"},
        {"the kernel's exception",
         [] { throw AbbruchFehler(Text("abgebrochen"), at_FatalerFehler, mt_fehler, nullptr); }, nullptr},
    };
    static void (*s_wirf)();
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Mithoerer* hoerer = new Mithoerer;
        Protokollant* vorher = Umgebung::Registriere(hoerer, pt_meldungen);
        {
            PageFile datei("Pas.tmp", 0);
            Schreibe(datei, 0);
            s_wirf = f.wirf;
            datei.SetCloseHook([](PageFile&) { s_wirf(); });
            datei.Close();
            EXPECT_TRUE(datei.IsClosed());
        }
        Umgebung::Registriere(vorher, pt_meldungen);
        if (f.gemeldet) {
            ASSERT_EQ(hoerer->meldungen.size(), 1u);
            Mithoerer::Eintrag const& meldung = hoerer->meldungen.front();
            EXPECT_EQ(meldung.typ, mt_fehler);
            for (char const* teil : {f.gemeldet, "Seitenspeicher", "Schließen der Seitendatei"})
                EXPECT_NE(meldung.text.find(teil), std::string::npos) << meldung.text;
        } else {
            EXPECT_TRUE(hoerer->meldungen.empty());
        }
        hoerer->Vernichte();
        uint32_t rahmen = 1;
        double quote;
        PageFile::Statistics(quote, rahmen);
        EXPECT_EQ(rahmen, 0u); // the file was shut all the same
    }
}

TEST_F(PageFileTest, PageFile_FileThatCannotGrowFailsAccessButNeverReturnsWrongPage)
{
    for (bool seitenspeicher : {true, false}) {
        SCOPED_TRACE(seitenspeicher);
        emsg_start_over();
        if (seitenspeicher)
            PageFile::RegisterMessageHook();
        else
            emsg_set_hook(nullptr, true);

        PageFile datei("Pas.tmp", 8);
        const std::string zeile = "pas-E-pfioe - io error on page file " + std::string(datei.Name()) +
            ", system error code " + std::to_string(EFBIG);
        std::map<int32_t, uint32_t> inhalt;
        Dateigroessengrenze grenze(16 * PAS_PAGE_SIZE);

        std::string fehler;
        for (int i = 0; i < 64 && fehler.empty(); ++i) {
            try {
                PageRef ref = Schreibe(datei, 7);
                inhalt[ref.PageNumber()] = 7;
            } catch (const PasFehler& f) {
                fehler = f.GibZeile();
            }
        }
        // Only an error (not a fatal line) of the engine: without the page store's
        // hook the page file reports the failed access, and the line is kept.
        EXPECT_EQ(fehler, seitenspeicher ? zeile : "PageNotAccessible");
        if (!seitenspeicher) {
            EXPECT_NE(std::string(emsg_text()).find(zeile + "\r\n"), std::string::npos);
        }

        // Rewrite some pages while the file cannot grow: each call either works
        // on the page's true contents or fails.
        int geklappt = 0;
        for (auto& [seite, version] : inhalt) {
            try {
                PageRef ref(seite);
                void* data = ref.Access(datei);
                EXPECT_TRUE(HatMuster(data, seite, version)) << seite;
                Beschreibe(data, seite, version + 1);
                PageRef::MarkDirty(datei, data);
                ++version;
                ref.Release(datei, data);
                ++geklappt;
            } catch (const PasFehler&) {
            }
        }
        EXPECT_GT(geklappt, 0);

        grenze.Hebeauf();
        for (const auto& [seite, version] : inhalt)
            EXPECT_TRUE(Enthaelt(datei, PageRef(seite), version)) << seite;
        PageRef neu = Schreibe(datei, 1);
        EXPECT_TRUE(Enthaelt(datei, neu, 1));
    }
}

} // namespace
} // namespace Verdil::Test

#include "support/PasTestBasis.h"

#include "paging/PasMeldung.h"
#include "services/PasSpeicher.h"
#include "services/PasString.h"

namespace Verdil::Test {
namespace {

class MeldekernTest : public PasTest {};

TEST_F(MeldekernTest, Meldekern_FormatsLineFromFacilitySeverityKeyAndFilledText)
{
    SammleZeilen();
    emsg_report1(&pas_module, 20, pstr_from_int(8));
    emsg_report2(&pas_module, 18, pstr_from_text("/tmp/tmpAbc123"), pstr_from_int(28));

    EXPECT_EQ(Zeilen(),
              (std::vector<std::string>{
                  "pas-F-ppdpl - page pool depleted (pages allocated: 8)",
                  "pas-E-pfioe - io error on page file /tmp/tmpAbc123, system error code 28"}));
}

TEST_F(MeldekernTest, Meldekern_ReportsIllegalCodeForNumbersOutsideTheModule)
{
    SammleZeilen();
    for (int16_t nummer : {0, -1, 23}) {
        Zeilen().clear();
        emsg_report0(&pas_module, nummer);
        EXPECT_EQ(Zeilen(),
                  std::vector<std::string>{"msg-F-ilcod - illegal error code detected [process aborted]"})
            << nummer;
    }
}

TEST_F(MeldekernTest, Meldekern_ReplacesMessageReferenceByTheReferencedText)
{
    SammleZeilen();
    emsg_report1(&pas_module, 20, emsg_reference(&mmem_module, 2));
    emsg_report1(&pas_module, 20, emsg_reference(&mmem_module, 3));

    EXPECT_EQ(
        Zeilen(),
        (std::vector<std::string>{"pas-F-ppdpl - page pool depleted (pages allocated: out of dynamic memory)",
                                  "msg-F-ilarg - illegal indirect argument detected [process aborted]",
                                  "pas-F-ppdpl - page pool depleted (pages allocated: )"}));
}

TEST_F(MeldekernTest, Meldekern_TakesOrdinaryTextStartingWith0xFFForText)
{
    SammleZeilen();
    PasStringHalter text(pstr_from_text("\xFF"
                                        "abc"));
    EXPECT_FALSE(emsg_is_reference(text.Gib(), nullptr, nullptr));

    emsg_report1(&pas_module, 20, text.Gib());
    EXPECT_EQ(Zeilen(),
              std::vector<std::string>{"pas-F-ppdpl - page pool depleted (pages allocated: \xFF"
                                       "abc)"});

    const EmsgModule* modul = nullptr;
    int16_t nummer = 0;
    PasStringHalter referenz(emsg_reference(&pas_module, 7));
    ASSERT_TRUE(emsg_is_reference(referenz.Gib(), &modul, &nummer));
    EXPECT_EQ(modul, &pas_module);
    EXPECT_EQ(nummer, 7);
}

TEST_F(MeldekernTest, Meldekern_WithPageStoreHookEveryLineThrowsAndNothingIsCollected)
{
    emsg_set_hook(&emsg_throwing_hook, false);
    struct Fall {
        const EmsgModule* modul;
        int16_t nummer;
        const char* zeile;
    };
    const Fall faelle[] = {
        {&pas_module, 12, "pas-I-pfsup - already existing page file  superseded "},
        {&pas_module, 5, "pas-W-disda - cannot dispose deaccessed page frame for page file "},
        {&mmem_module, 2, "mem-E-overe - out of dynamic memory"},
        {&pas_module, 21, "pas-F-dsalf - pas data structure allocation failed"},
    };
    for (const Fall& fall : faelle) {
        try {
            emsg_report1(fall.modul, fall.nummer, pstr_empty());
            ADD_FAILURE() << fall.zeile << " did not throw";
        } catch (const PasFehler& fehler) {
            EXPECT_EQ(fehler.GibZeile(), fall.zeile);
            EXPECT_EQ(fehler.GibNummer(), fall.nummer);
        }
    }
    EXPECT_STREQ(emsg_text(), "");
    EXPECT_TRUE(Boxen().empty());
}

TEST_F(MeldekernTest, Meldekern_FatalLineWithoutHookThrowsAfterStatisticsInsteadOfEndingProcess)
{
    emsg_report0(&pas_module, 3); // a warning: collected, nothing thrown
    try {
        emsg_report0(&pas_module, 19);
        FAIL() << "a fatal line must leave as an exception";
    } catch (const PasFehler& fehler) {
        EXPECT_EQ(fehler.GibZeile(), "pas-F-ppexf - page pool extension failed");
        EXPECT_EQ(fehler.GibNummer(), 19);
    }
    ASSERT_EQ(Boxen().size(), 1u);
    EXPECT_EQ(Boxen()[0],
              "The application issued some messages:\n  0 information(s)\n  1 warning(s)\n"
              "  0 error(s)\n  1 fatal error(s)\n\nDo you want to read them?");
}

TEST_F(MeldekernTest, Meldekern_ThrowsThroughTheInstalledThrower)
{
    struct EigenerFehler {
        std::string zeile;
    };
    emsg_set_thrower([](const char* zeile, int) { throw EigenerFehler{zeile}; });
    EXPECT_THROW(emsg_report0(&emsg_module, 3), EigenerFehler);

    // A thrower that returns does not let the report go on as if nothing happened.
    emsg_set_thrower([](const char*, int) {});
    EXPECT_THROW(emsg_report0(&emsg_module, 3), PasFehler);
}

TEST_F(MeldekernTest, Meldekern_CollectsLinesWithCrLfAndStartsOverOnRequest)
{
    emsg_report0(&pas_module, 3); // without arguments the text stands as it is
    emsg_report1(&pas_module, 6, pstr_from_text("x"));
    EXPECT_STREQ(emsg_text(),
                 "pas-W-delma - cannot delete multiply accessed page frame for page file &0\r\n"
                 "pas-W-unlul - cannot unlock page frame not locked for page file x\r\n");
    EXPECT_EQ(emsg_count(1), 2);

    emsg_start_over();
    EXPECT_EQ(emsg_count(1), 0);
    emsg_report0(&mmem_module, 2);
    EXPECT_STREQ(emsg_text(), "mem-E-overe - out of dynamic memory\r\n");
    EXPECT_EQ(emsg_count(2), 1);
}

TEST_F(MeldekernTest, Meldekern_GrowsItsBufferForManyLongLines)
{
    std::string lang(300, 'n');
    for (int i = 0; i < 40; ++i)
        emsg_report1(&pas_module, 13, pstr_from_text(lang.c_str()));
    std::string text = emsg_text();
    EXPECT_EQ(text.size(), 40 * (std::string("pas-E-pfnmb - bad page file name ").size() + 300 + 2));
    EXPECT_EQ(emsg_count(2), 40);
}

TEST_F(MeldekernTest, Meldekern_SuppressesLowerSeveritiesUntilUnsuppressed)
{
    SammleZeilen();
    emsg_suppress(1);
    emsg_report0(&pas_module, 12); // information
    emsg_report0(&pas_module, 3);  // warning
    emsg_report0(&mmem_module, 2); // error
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"mem-E-overe - out of dynamic memory"});

    emsg_unsuppress();
    emsg_report0(&pas_module, 3);
    EXPECT_EQ(Zeilen().size(), 2u);

    emsg_suppress(4);
    EXPECT_EQ(Zeilen().back(), "msg-F-ilsev - illegal severity code detected [process aborted]");
}

} // namespace
} // namespace Verdil::Test

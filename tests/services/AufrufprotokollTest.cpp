// Scoped call logging: nothing while off, filtering by level, the line format
// with indentation, and the bounded tracing of tracers made by the logger.
#include "LoggingConditional.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

// Keeps every line of the call-trace channel; may run code for each line.
class Aufrufhoerer : public Protokollant {
public:
    void Melde(int nummer, Text const& text, eMeldTyp typ) override
    {
        EXPECT_EQ(nummer, -1);
        EXPECT_EQ(typ, mt_logging);
        zeilen.push_back(text.AlsString());
        if (beiZeile)
            beiZeile();
    }
    Text GibKlassenname() const override { return Text("Aufrufhoerer"); }

    std::vector<std::string> zeilen;
    std::function<void()> beiZeile;
};

class Aufrufprotokoll : public ::testing::Test {
protected:
    void SetUp() override
    {
        hoerer = new Aufrufhoerer;
        vorher = Umgebung::Registriere(hoerer, pt_aufrufe);
        logging = Umgebung::m_bLogging;
        stufe = Umgebung::m_nLogLevel;
    }
    void TearDown() override
    {
        Umgebung::m_bLogging = logging;
        Umgebung::m_nLogLevel = stufe;
        Umgebung::Registriere(vorher, pt_aufrufe);
        hoerer->Vernichte();
    }
    void Schalte(bool an, int ebene)
    {
        Umgebung::m_bLogging = an;
        Umgebung::m_nLogLevel = ebene;
    }

    Aufrufhoerer* hoerer = nullptr;
    Protokollant* vorher = nullptr;
    bool logging = false;
    int stufe = 0;
};

// Skips the line prefix (tick count right-aligned in 12 places, the thread and
// the object as addresses, each followed by one blank) and returns the rest.
std::string Rest(std::string const& zeile)
{
    std::string const ungueltig = "<ungültig: " + zeile + ">";
    if (zeile.size() < 13 || zeile[12] != ' ')
        return ungueltig;
    std::size_t pos = zeile.find_first_not_of(' ');
    if (pos >= 12 || zeile.find_first_not_of("0123456789", pos) != 12)
        return ungueltig;
    pos = 13;
    for (int feld = 0; feld < 2; ++feld) {
        if (zeile.compare(pos, 2, "0x") != 0)
            return ungueltig;
        std::size_t const ende = zeile.find_first_not_of("0123456789ABCDEF", pos + 2);
        if (ende == std::string::npos || ende == pos + 2 || zeile[ende] != ' ')
            return ungueltig;
        pos = ende + 1;
    }
    return zeile.substr(pos);
}

// An exit line's rest: the indentation, "+ ", a number of milliseconds, "ms".
bool IstAusgang(std::string const& rest, std::string const& einrueckung)
{
    std::string const anfang = einrueckung + "+ ";
    if (rest.compare(0, anfang.size(), anfang) != 0 || rest.size() < anfang.size() + 3)
        return false;
    std::size_t const ende = rest.find_first_not_of("0123456789", anfang.size());
    return ende != anfang.size() && ende != std::string::npos && rest.substr(ende) == "ms";
}

} // namespace

TEST_F(Aufrufprotokoll, OffWritesNothingAtAnyLevel)
{
    Schalte(false, 10);
    for (int ebene : {0, 1, 2, 4, 10}) {
        LoggingConditional trace(ebene, __LINE__, "Verarbeite", nullptr);
        EXPECT_FALSE(trace.IstAktiv());
    }
    EXPECT_TRUE(hoerer->zeilen.empty());
}

TEST_F(Aufrufprotokoll, LevelsAboveTheThresholdAreNotTraced)
{
    struct Fall {
        int schwelle;
        int ebene;
        bool verfolgt;
    };
    for (Fall f : {Fall{1, 1, true}, Fall{1, 2, false}, Fall{1, 4, false}, Fall{4, 1, true}, Fall{4, 2, true},
                   Fall{4, 4, true}, Fall{0, 1, false}}) {
        Schalte(true, f.schwelle);
        hoerer->zeilen.clear();
        {
            LoggingConditional trace(f.ebene, 1, "Beende", nullptr);
            EXPECT_EQ(trace.IstAktiv(), f.verfolgt);
        }
        EXPECT_EQ(hoerer->zeilen.size(), f.verfolgt ? 2u : 0u) << f.schwelle << "/" << f.ebene;
    }
}

TEST_F(Aufrufprotokoll, EntryAndExitLinesCarryLineNameAndDuration)
{
    Schalte(true, 1);
    int objekt = 0;
    {
        LoggingConditional trace(1, 202, "Erzeuge", &objekt);
    }
    ASSERT_EQ(hoerer->zeilen.size(), 2u);
    EXPECT_EQ(Rest(hoerer->zeilen[0]), "000202 Erzeuge");
    EXPECT_TRUE(IstAusgang(Rest(hoerer->zeilen[1]), "")) << hoerer->zeilen[1];

    // The prefix: tick count right-aligned in 12 places, the thread, the object.
    std::string const& zeile = hoerer->zeilen[0];
    ASSERT_GE(zeile.size(), 13u);
    EXPECT_EQ(zeile[12], ' ');
    char adresse[32];
    std::snprintf(adresse, sizeof adresse, " 0x%016llX ",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&objekt)));
    EXPECT_NE(zeile.find(adresse), std::string::npos) << zeile;
}

TEST_F(Aufrufprotokoll, NestedCallsAreIndented)
{
    Schalte(true, 2);
    {
        LoggingConditional aussen(1, 10, "aussen", nullptr);
        {
            LoggingConditional innen(2, 20, "innen", nullptr);
        }
    }
    ASSERT_EQ(hoerer->zeilen.size(), 4u);
    EXPECT_EQ(Rest(hoerer->zeilen[0]), "000010 aussen");
    EXPECT_EQ(Rest(hoerer->zeilen[1]), "  000020 innen");
    EXPECT_TRUE(IstAusgang(Rest(hoerer->zeilen[2]), "  ")) << hoerer->zeilen[2];
    EXPECT_TRUE(IstAusgang(Rest(hoerer->zeilen[3]), "")) << hoerer->zeilen[3];
}

TEST_F(Aufrufprotokoll, SwitchingDuringTheCallKeepsTheDecisionOfTheEntry)
{
    Schalte(false, 1);
    {
        LoggingConditional aus(1, 1, "aus", nullptr);
        Schalte(true, 1);
    }
    EXPECT_TRUE(hoerer->zeilen.empty());
    {
        LoggingConditional an(1, 2, "an", nullptr);
        Schalte(false, 1);
    }
    EXPECT_EQ(hoerer->zeilen.size(), 2u);
}

TEST_F(Aufrufprotokoll, TracersMadeByTheLoggerAreTracedOneLevelDeep)
{
    Schalte(true, 1);
    std::vector<bool> aktiv;
    hoerer->beiZeile = [&] {
        // Runs for every line: one nested tracer per entry line being reported.
        if (aktiv.size() < 3) {
            aktiv.push_back(false);
            std::size_t const i = aktiv.size() - 1;
            LoggingConditional geschachtelt(1, 99, "geschachtelt", nullptr);
            aktiv[i] = geschachtelt.IstAktiv();
        }
    };
    {
        LoggingConditional trace(1, 1, "Verarbeite", nullptr);
    }
    hoerer->beiZeile = nullptr;
    ASSERT_GE(aktiv.size(), 2u);
    EXPECT_TRUE(aktiv[0]);  // made while the outer entry line is reported
    EXPECT_FALSE(aktiv[1]); // made while that one's entry line is reported
}

TEST_F(Aufrufprotokoll, ThrowingLoggerOnEntryKeepsNoRecordAndNoIndentation)
{
    Schalte(true, 1);
    hoerer->beiZeile = [] { throw std::runtime_error("Protokoll voll"); };
    EXPECT_THROW(LoggingConditional(1, 1, "wirft", nullptr), std::runtime_error);
    hoerer->beiZeile = nullptr;
    hoerer->zeilen.clear();
    {
        LoggingConditional trace(1, 3, "danach", nullptr);
        EXPECT_TRUE(trace.IstAktiv());
    }
    ASSERT_EQ(hoerer->zeilen.size(), 2u);
    EXPECT_EQ(Rest(hoerer->zeilen[0]), "000003 danach");
}

// The transformer and transcoder bases: notice rules, the initialisation switch
// and their removal from the environment.
#include "Text.h"
#include "Transformierer.h"
#include "Transkodierer.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Verdil;

namespace {

struct Notiz {
    eKoordRefSys quelle;
    eKoordRefSys ziel;
    std::string text;
};
// Global so that the free function Notiere can reach it. SetUp empties it, so each test counts
// from zero.
std::vector<Notiz> g_notizen;

void Notiere(eKoordRefSys quelle, eKoordRefSys ziel, Text const& text)
{
    g_notizen.push_back({quelle, ziel, text.AlsString()});
}

// Smallest concrete transformer: the overrides give fixed answers, and the using declarations make
// base class members callable from the tests.
class Probetransformierer : public Transformierer {
public:
    explicit Probetransformierer(bool gitter = false) : Transformierer(gitter) {}
    Text GibKlassenname() const override { return Text("Probetransformierer"); }
    bool Transformiere(Koordinate&, eKoordRefSys, bool) const override { return false; }
    bool IstUnterstuetzt(eKoordRefSys) const override { return true; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }

    using Transformierer::BenutzeGitter;
    using Transformierer::Protokolliere;
    using Transformierer::SetzeMeldungskanal;
};

class Probetranskodierer : public Transkodierer {
public:
    Text GibKlassenname() const override { return Text("Probetranskodierer"); }
    Text Transkodiere(Text const& text, eKodierung, eKodierung) const override { return text; }
    bool IstUnterstuetzt(eKodierung) const override { return true; }
};

class Dienstbasen : public ::testing::Test {
protected:
    void SetUp() override { g_notizen.clear(); }
};

} // namespace

TEST_F(Dienstbasen, OnceOnlyNoticesFirstSuccessAndOneMore)
{
    auto* t = new Probetransformierer;
    t->SetzeMeldungskanal(false, Notiere);
    t->Protokolliere(true, krs_DHDN_3GK3, krs_ETRS89_UTM32, Text("gut"));
    t->Protokolliere(true, krs_DHDN_3GK3, krs_ETRS89_UTM32, Text("wieder gut"));
    // The pair of systems was already noticed as a success, so neither the repeated success nor
    // this failure adds an entry and the count stays at 1.
    t->Protokolliere(false, krs_DHDN_3GK3, krs_ETRS89_UTM32, Text("schlecht"));
    ASSERT_EQ(g_notizen.size(), 1u);
    EXPECT_EQ(g_notizen[0].text, "gut");
    EXPECT_EQ(g_notizen[0].quelle, krs_DHDN_3GK3);
    EXPECT_EQ(g_notizen[0].ziel, krs_ETRS89_UTM32);

    // A success for another pair is the one further notice. The failure for a third pair then
    // stays silent, which leaves two entries.
    t->Protokolliere(true, krs_ETRS89_UTM32, krs_DHDN_3GK3, Text("zweites System"));
    t->Protokolliere(false, krs_WGS84_LatLon, krs_DHDN_3GK3, Text("drittes System"));
    ASSERT_EQ(g_notizen.size(), 2u);
    EXPECT_EQ(g_notizen[1].text, "zweites System");

    // A new notice function starts afresh.
    t->SetzeMeldungskanal(false, Notiere);
    // With nothing noticed yet, a failure gets through as well, and so does the success after it.
    // The third call is dropped, so the list grows from 2 to 4.
    t->Protokolliere(false, krs_DHDN_3GK3, krs_ETRS89_UTM32, Text("Fehler zuerst"));
    t->Protokolliere(true, krs_ETRS89_UTM33, krs_ETRS89_UTM32, Text("Erfolg danach"));
    t->Protokolliere(false, krs_ETRS89_LatLon, krs_ETRS89_UTM32, Text("noch ein Fehler"));
    ASSERT_EQ(g_notizen.size(), 4u);
    EXPECT_EQ(g_notizen[2].text, "Fehler zuerst");
    EXPECT_EQ(g_notizen[3].text, "Erfolg danach");
    t->Vernichte();
}

TEST_F(Dienstbasen, EveryTimeModeNoticesEveryCall)
{
    auto* t = new Probetransformierer;
    t->SetzeMeldungskanal(true, Notiere);
    // Three rounds of two calls with the same pair give six entries; repetition does not matter in
    // this mode.
    for (int i = 0; i < 3; ++i) {
        t->Protokolliere(true, krs_DHDN_3GK3, krs_ETRS89_UTM32, Text("gut"));
        t->Protokolliere(false, krs_DHDN_3GK3, krs_ETRS89_UTM32, Text("schlecht"));
    }
    EXPECT_EQ(g_notizen.size(), 6u);
    // A null function turns the notices off, even in the mode that reports every call.
    t->SetzeMeldungskanal(true, nullptr);
    t->Protokolliere(true, krs_DHDN_3GK3, krs_ETRS89_UTM32, Text("gut"));
    EXPECT_EQ(g_notizen.size(), 6u);
    t->Vernichte();
}

TEST_F(Dienstbasen, InitialisationSwitchAndGridFlag)
{
    auto* t = new Probetransformierer(true);
    EXPECT_FALSE(t->KannInitialisieren());
    // The switch returns its former state: false on the first call, true on the second.
    EXPECT_FALSE(t->ErlaubeInitialisierung(true));
    EXPECT_TRUE(t->KannInitialisieren());
    EXPECT_TRUE(t->ErlaubeInitialisierung(false));
    EXPECT_TRUE(t->BenutzeGitter());
    t->Vernichte();
    auto* ohne = new Probetransformierer;
    EXPECT_FALSE(ohne->BenutzeGitter());
    ohne->Vernichte();
}

TEST_F(Dienstbasen, DestroyedTransformerLeavesTheEnvironment)
{
    auto* registriert = new Probetransformierer;
    auto* anderer = new Probetransformierer;
    // Registering hands back the previous entry, which is kept so that the last line can put it
    // back.
    Transformierer* vorher = Umgebung::Registriere(registriert);
    // Destroying an object that is not the registered one must leave the registration alone.
    anderer->Vernichte();
    // Registering null is how the test reads the current entry, since the displaced one is
    // returned. The cast selects the overload, as a bare nullptr would fit the transcoder too. The
    // slot is now empty, so the next line fills it again.
    EXPECT_EQ(Umgebung::Registriere(static_cast<Transformierer*>(nullptr)), registriert);
    Umgebung::Registriere(registriert);
    registriert->Vernichte();
    // Null comes back because the destroyed object took itself out; the same call restores the
    // entry found at the start.
    EXPECT_EQ(Umgebung::Registriere(vorher), nullptr);
}

TEST_F(Dienstbasen, DestroyedTranscoderLeavesTheEnvironment)
{
    auto* registriert = new Probetranskodierer;
    auto* anderer = new Probetranskodierer;
    // Same sequence as for the transformer, on the separate slot that the environment keeps for
    // transcoders.
    Transkodierer* vorher = Umgebung::Registriere(registriert);
    anderer->Vernichte();
    EXPECT_EQ(Umgebung::Registriere(static_cast<Transkodierer*>(nullptr)), registriert);
    Umgebung::Registriere(registriert);
    registriert->Vernichte();
    // Checks that the slot is empty and restores the earlier transcoder in one call.
    EXPECT_EQ(Umgebung::Registriere(vorher), nullptr);
}

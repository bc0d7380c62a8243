// The form's click in the test's own process, over the server loaded through the
// registry file: a run frees every object it was given, on the normal way and on
// the failing one, and leaves what the catalogue lent it alive.

#include "Probelauf.h"
#include "VerdilCOMTest.h"

#include <Objektart.h>
#include <Version.h>

#include "platform/Bibliothek.h"
#include "platform/LebendeObjekte.h"

#include <chrono>
#include <thread>

#include <unistd.h>

namespace {

using Verdil::Objektart;
using Verdil::Version;
using Verdil::Plattform::LebendeObjekte;

class FormImProzess : public ComProbeTest::Probelauf {
protected:
    FormImProzess() : m_xdg("XDG_CONFIG_HOME", m_konfiguration.Pfad()) {}

    void SetUp() override
    {
        static Verdil::Plattform::Bibliothek server(kComServerpfad);
        auto registriere = reinterpret_cast<HRESULT (*)()>(server.GibSymbol("DllRegisterServer"));
        ASSERT_NE(registriere, nullptr) << server.GibFehler();
        ASSERT_EQ(registriere(), S_OK);
        char vorher[4096];
        ASSERT_NE(::getcwd(vorher, sizeof vorher), nullptr);
        m_vorher = vorher;
        ASSERT_EQ(::chdir(m_arbeit.Pfad().c_str()), 0);
        ASSERT_EQ(m_form.Form_Load(), S_OK);
    }
    void TearDown() override { EXPECT_EQ(::chdir(m_vorher.c_str()), 0); }

    // Live kernel objects after one more click, once the count has settled: the
    // kernel's cleaner reaps the finished requests of a load's worker tasks
    // every 25 ms, after the load has returned.
    std::size_t LebendNachKlick()
    {
        m_form.RufMich_Click();
        std::size_t anzahl = LebendeObjekte::GibAnzahl();
        for (int versuch = 0; versuch < 30; ++versuch) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::size_t const jetzt = LebendeObjekte::GibAnzahl();
            if (jetzt == anzahl)
                break;
            anzahl = jetzt;
        }
        return anzahl;
    }

    Verdil::Testhilfe::Variable m_xdg;
    std::string m_vorher;
    ComProbe::VerdilCOMTest m_form;
};

TEST_F(FormImProzess, RunFreesEveryObjectItWasGiven)
{
    LegeBeispielAn();
    // The first run fills the catalogue's caches.
    std::size_t const nachErstem = LebendNachKlick();
    EXPECT_EQ(LebendNachKlick(), nachErstem);
    EXPECT_EQ(LebendNachKlick(), nachErstem);
}

TEST_F(FormImProzess, FailingRunFreesEveryObjectItWasGiven)
{
    // A run that loads fills the catalogue's caches, whichever test ran before.
    LegeBeispielAn();
    LebendNachKlick();
    std::filesystem::remove(m_arbeit.Unter("test.xml"));
    // Without test.xml the load fails and the click ends in its handler.
    std::size_t const nachErstem = LebendNachKlick();
    EXPECT_EQ(LebendNachKlick(), nachErstem);
    LegeBeispielAn();
    LebendNachKlick();
    std::filesystem::remove(m_arbeit.Unter("test.xml"));
    EXPECT_EQ(LebendNachKlick(), nachErstem);
}

TEST_F(FormImProzess, CatalogueTypesStayAliveAcrossRuns)
{
    LegeBeispielAn();
    Version* const version = Version::Erzeuge(1, 8, 0);
    Version* const strassenversion = Version::Erzeuge(1, 14, 0);
    Objektart const* const typen[] = {
        Objektart::Gib("allgemeines_Punktobjekt", version),
        Objektart::Gib("allgemeines_Linienobjekt", version),
        Objektart::Gib("Punkt", version),
        Objektart::Gib("Strasse", strassenversion),
    };
    for (int lauf = 0; lauf < 3; ++lauf)
        m_form.RufMich_Click();
    for (Objektart const* typ : typen) {
        ASSERT_TRUE(LebendeObjekte::Enthaelt(typ));
        SCOPED_TRACE(typ->GibName().AlsString());
        EXPECT_EQ(Objektart::Gib(typ->GibName(), typ->GibVersion()), typ);
    }
    EXPECT_TRUE(typen[0]->IstKonfiguriert());
    version->Vernichte();
    strassenversion->Vernichte();
}

} // namespace

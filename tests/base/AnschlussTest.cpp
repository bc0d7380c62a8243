// The hooks through which base reaches the areas above it: registered at load, and
// without a registration the kernel's error, never a null call.

#include "support/ObjektbasisProbe.h"

#include "Ausnahmen.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"
#include "VerdilObjekt.h"
#include "Textpuffer.h"
#include "base/Kanaldienste.h"
#include "base/Katalogdienste.h"
#include "base/Objektdienste.h"
#include "base/Umgebungsdienste.h"
#include "structured_exception.h"

#include <gtest/gtest.h>

using namespace Verdil;

namespace {

// Takes the environment's table out for the time of a test and puts it back.
class OhneUmgebung : public ::testing::Test {
protected:
    // Setze returns the table registered before, and passing null disconnects the hook. The old
    // table must be kept, since TearDown has no other source for it.
    void SetUp() override { m_pVorher = GibUmgebungsdienste().Setze(nullptr); }
    // GoogleTest also calls this after a failed assertion in the test body, so the tests that
    // follow find the environment connected again.
    void TearDown() override { GibUmgebungsdienste().Setze(m_pVorher); }

private:
    Umgebungsdienste const* m_pVorher = nullptr;
};

// Passes only if the call throws an AbbruchFehler with the fatal code and the text for a missing
// connection. An exception of another type is not caught here and fails the running test.
template <class F>
void ErwarteNichtAngeschlossen(F&& aufruf)
{
    try {
        aufruf();
        ADD_FAILURE() << "no exception";
    } catch (AbbruchFehler const& e) {
        EXPECT_EQ(e.GibCode(), at_FatalerFehler);
        EXPECT_NE(e.GibMeldungstext().AlsString().find("Nicht angeschlossen"), std::string::npos);
    }
}

TEST(Anschluss, TheLoadConnectsTheEnvironment)
{
    EXPECT_TRUE(GibUmgebungsdienste().IstAngeschlossen());
    // Compares addresses and not values: the table points at the environment's own switch, so a
    // later change of the switch is seen through the hook.
    EXPECT_EQ(GibUmgebungsdienste()->bMemHole, &Umgebung::m_bMemHole);
    EXPECT_EQ(GibUmgebungsdienste()->GibZeilenumbruch(), Umgebung::GibZeilenumbruch());
}

TEST(Anschluss, ARegisteredLoggerLeavesItsSlotThroughTheHook)
{
    struct Stumm : Protokollant {
        void Melde(int, Text const&, eMeldTyp) override {}
        Text GibKlassenname() const override { return Text("Stumm"); }
    };
    auto* logger = new Stumm;
    // Registering returns the logger that held the slot. It is kept because the slot is empty
    // after the new logger goes, and the last line has to put the old one back.
    Protokollant* vorher = Umgebung::Registriere(logger, pt_statuszeilen);
    logger->Vernichte();
    // Destroying the logger must clear its slot; otherwise the environment would keep a pointer to
    // a destroyed object.
    EXPECT_EQ(Umgebung::GibProtokollant(pt_statuszeilen), nullptr);
    Umgebung::Registriere(vorher, pt_statuszeilen);
}

TEST_F(OhneUmgebung, ServicesWithoutAnswerThrowTheKernelsError)
{
    // Dereferencing the hook works without a registration too: the result is a table whose
    // services throw.
    Umgebungsdienste const& umgebung = *GibUmgebungsdienste();
    ErwarteNichtAngeschlossen([&] { umgebung.Melde(-1, Text("x"), mt_info, pt_meldungen); });
    ErwarteNichtAngeschlossen([&] { umgebung.GibZeilenumbruch(); });
    ErwarteNichtAngeschlossen([&] { umgebung.Finalisierer(nullptr); });
    ErwarteNichtAngeschlossen([&] { umgebung.GibTransformierer(); });
    // Reaches the missing environment indirectly, through a static function of the object base.
    ErwarteNichtAngeschlossen([&] { VerdilObjekt::Report(10, false); });
}

TEST_F(OhneUmgebung, ObjectsAreMadeAndDestroyedWithEverySwitchOff)
{
    Umgebungsdienste const& umgebung = *GibUmgebungsdienste();
    // In contrast to the services above, these queries answer null or false and do not throw,
    // which lets objects be created and destroyed below.
    EXPECT_EQ(umgebung.Objekt(), nullptr);
    EXPECT_FALSE(umgebung.Beendend());
    EXPECT_FALSE(umgebung.Meldet());
    EXPECT_FALSE(*umgebung.bMemHole);
    auto* objekt = VerdilTest::ProbeObjekt::Erzeuge();
    objekt->Referenziere();
    // Looking an object up by its identifier has to work without the environment as well.
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(objekt->GibIdentifizierer()), objekt);
    objekt->Dereferenziere();
    objekt->Vernichte();
}

TEST(Anschluss, WithoutTheCatalogueAMessageIsTheKernelsError)
{
    structured_exception fehler("Probe", false);
    // Taken while the catalogue is connected, as the text to compare with at the end.
    std::string const mitKatalog = fehler.message();
    // rfind with position 0 finds the text only at the very start, so this tests a prefix.
    EXPECT_EQ(mitKatalog.rfind("Meldung: Das Subsystem", 0), 0u) << mitKatalog;
    Katalogdienste const* vorher = GibKatalogdienste().Setze(nullptr);
    ErwarteNichtAngeschlossen([&] { fehler.message(); });
    GibKatalogdienste().Setze(vorher);
    // The failed call in between must leave nothing behind in the exception: the same text comes
    // back once the catalogue is connected.
    EXPECT_EQ(fehler.message(), mitKatalog);
}

TEST(Anschluss, WithoutTheValuesAnObjectHasNoDescriptionButTheKernelsError)
{
    Beschreibungsdienste const* vorher = GibBeschreibungsdienste().Setze(nullptr);
    // The call is expected to stop at the missing table, so a null argument is enough.
    ErwarteNichtAngeschlossen([] { VerdilObjekt::GibEnumerator(nullptr); });
    GibBeschreibungsdienste().Setze(vorher);
    ASSERT_TRUE(GibBeschreibungsdienste().IstAngeschlossen());
}

TEST(Anschluss, WithoutThePageStoreAProxyIsTheKernelsError)
{
    auto* objekt = VerdilTest::ProbeObjekt::Erzeuge();
    Fachobjektdienste const* vorher = GibFachobjektdienste().Setze(nullptr);
    // The arrow on the disconnected hook must lead to the error and not through a null pointer.
    ErwarteNichtAngeschlossen([&] { GibFachobjektdienste()->GibSeitenId(objekt); });
    GibFachobjektdienste().Setze(vorher);
    EXPECT_TRUE(GibFachobjektdienste().IstAngeschlossen());
    objekt->Vernichte();
}

TEST(Anschluss, WithoutTheChannelsATextBufferHandsOutNoneButTheKernelsError)
{
    // Created before the hook is taken out; only the request for an input channel is made without
    // it.
    Textpuffer* puffer = Textpuffer::Erzeuge(Text("abc"));
    Kanaldienste const* vorher = GibKanaldienste().Setze(nullptr);
    ErwarteNichtAngeschlossen([&] { puffer->GibEingabe(); });
    GibKanaldienste().Setze(vorher);
    // The refused request has not altered the buffer's text.
    EXPECT_EQ(puffer->GibPuffer(), Text("abc"));
    puffer->Vernichte();
}

} // namespace

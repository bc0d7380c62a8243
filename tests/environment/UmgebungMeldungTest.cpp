// Service registries and message reporting of the environment.

#include "Abbruchsignal.h"
#include "Ausnahmen.h"
#include "Fortschrittswaechter.h"
#include "Koordinate.h"
#include "Transformierer.h"
#include "platform/LebendeObjekte.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace Verdil {
namespace {

using Testhilfe::Mitschrift;
using Testhilfe::TestProtokollant;

class Waechter : public Fortschrittswaechter {
public:
    void Melde(int wert, eFortTyp typ) override
    {
        m_nWert = wert;
        m_eTyp = typ;
        ++m_nAufrufe;
    }
    // Deletes the object itself, so it must come from new, and the caller's pointer dangles
    // afterwards.
    void Weg() { delete this; }
    using VerdilObjekt::Schuetze;
    // Passes on the answer of KannVernichten, which changes with Schuetze, so a test can ask
    // before it really destroys the watcher.
    bool DarfVernichtetWerden() const { return KannVernichten(); }
    // A value no test sends, so that 12 arriving from Fortschrittsmeldung cannot be confused with
    // the initial state.
    int m_nWert = -1;
    eFortTyp m_eTyp = ft_start;
    int m_nAufrufe = 0;
};

class Signal : public Abbruchsignal {
public:
    // Answers from the field each time it is asked, so a test can change the outcome of
    // AbbruchstatusErfragen without registering again.
    bool Empfange() override { return m_bAbbruch; }
    void Weg() { delete this; }
    bool m_bAbbruch = false;
};

// Moves every coordinate by 1 in x and takes the target system; remembers whether
// it was allowed to initialise systems.
class Verschieber : public Transformierer {
public:
    Text GibKlassenname() const override { return Text("Verschieber"); }
    bool Transformiere(Koordinate& k, eKoordRefSys, bool option) const override
    {
        // Read during the call, because the environment passes on its initialisation switch just
        // before it forwards a transformation; a later reading could show another state.
        m_bInitialisierung = KannInitialisieren();
        k.X(k.X() + 1);
        // Handing the option back as the result lets one call show both that the argument arrived
        // and that the result returned unchanged.
        return option;
    }
    bool IstUnterstuetzt(eKoordRefSys) const override { return true; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }
    void Weg() { delete this; }
    // Mutable because Transformiere is const and still has to record what it saw.
    mutable bool m_bInitialisierung = false;
};

// Clears every slot around a test, so that no registration leaks between tests.
class Registrierung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Testhilfe::Testinstallation::Zuruecksetzen();
        // Runs after the reset, so the slots and flags start with the values set in Leere,
        // whatever the reset left in them.
        Leere();
    }
    void TearDown() override { Leere(); }
    static void Leere()
    {
        for (eProtokollTyp k : {pt_meldungen, pt_aufrufe, pt_statuszeilen})
            Umgebung::Registriere(static_cast<Protokollant*>(nullptr), k);
        // The casts select the slot: these overloads take one pointer each and differ only in its
        // type, so a bare nullptr would be ambiguous.
        Umgebung::Registriere(static_cast<Fortschrittswaechter*>(nullptr));
        Umgebung::Registriere(static_cast<Abbruchsignal*>(nullptr));
        Umgebung::Registriere(static_cast<Transformierer*>(nullptr));
        // These flags are static and outlive a test. Restoring them here means that a test which
        // changes them needs no clean-up of its own, even when an ASSERT ends it early.
        Umgebung::m_bGeometrieMessages = true;
        Umgebung::m_bWriteMessageNumbers = false;
        Umgebung::m_bWarnungen = false;
    }
};

// ----------------------------------------------------------------- registries

TEST_F(Registrierung, NewLoggerIsUnregisteredWithDefaultEncoding)
{
    // Must be set before Erzeuge, since a new logger starts with the platform encoding in force at
    // that moment.
    Umgebung::m_ePlattformKodierung = kod_isolatin1;
    TestProtokollant* p = TestProtokollant::Erzeuge();
    EXPECT_EQ(p->GibProtokollTyp(), pt_keiner);
    EXPECT_EQ(p->GibKanalnummer(), 0);
    EXPECT_EQ(p->GibKodierung(), kod_isolatin1);
    p->SetzeKodierung(kod_utf8);
    EXPECT_EQ(p->GibKodierung(), kod_utf8);
    p->SetzeKanalnummer(7);
    EXPECT_EQ(p->GibKanalnummer(), 7);
    p->Weg();
    // Put back by hand, because Leere does not touch the platform encoding.
    Umgebung::m_ePlattformKodierung = kod_windows1252;
}

// A channel holds one logger. Registering b returns a and sets a's type back to pt_keiner, but a
// stays alive and still has to be destroyed by the test.
TEST_F(Registrierung, LoggerReplacedOnChannelLosesItsChannel)
{
    TestProtokollant* a = TestProtokollant::Erzeuge();
    TestProtokollant* b = TestProtokollant::Erzeuge();
    EXPECT_EQ(Umgebung::Registriere(a, pt_meldungen), nullptr);
    EXPECT_EQ(Umgebung::Registriere(b, pt_meldungen), a);
    EXPECT_EQ(a->GibProtokollTyp(), pt_keiner);
    EXPECT_EQ(b->GibProtokollTyp(), pt_meldungen);
    EXPECT_EQ(Umgebung::GibProtokollant(pt_meldungen), b);
    a->Weg();
    b->Weg();
    EXPECT_EQ(Umgebung::GibProtokollant(pt_meldungen), nullptr);
}

TEST_F(Registrierung, StatisticsAndUnknownChannelsRegisterNothing)
{
    TestProtokollant* a = TestProtokollant::Erzeuge();
    // An occupied slot is needed here to show that the rejected registrations below neither fill
    // an empty channel nor push out a logger already in place.
    Umgebung::Registriere(a, pt_aufrufe);
    TestProtokollant* b = TestProtokollant::Erzeuge();
    for (int kanal : {2, 4, -1, 99})
        EXPECT_EQ(Umgebung::Registriere(b, static_cast<eProtokollTyp>(kanal)), nullptr) << kanal;
    EXPECT_EQ(b->GibProtokollTyp(), pt_keiner);
    EXPECT_EQ(Umgebung::GibProtokollant(pt_aufrufe), a);
    EXPECT_EQ(Umgebung::GibProtokollant(pt_meldungen), nullptr);
    EXPECT_EQ(Umgebung::GibProtokollant(pt_statuszeilen), nullptr);
    a->Weg();
    b->Weg();
}

TEST_F(Registrierung, NullOnStatusChannelEmptiesSlotAndReturnsOldLogger)
{
    TestProtokollant* a = TestProtokollant::Erzeuge();
    Umgebung::Registriere(a, pt_statuszeilen);
    // Null serves as deregistration: the slot is emptied and the old logger comes back to the
    // caller, who still has to destroy it.
    EXPECT_EQ(Umgebung::Registriere(nullptr, pt_statuszeilen), a);
    EXPECT_EQ(Umgebung::GibProtokollant(pt_statuszeilen), nullptr);
    EXPECT_EQ(a->GibProtokollTyp(), pt_keiner);
    a->Weg();
}

// A logger can sit in several slots but remembers only one type. After both registrations it
// reports pt_statuszeilen, yet its destruction must empty pt_meldungen too, so leaving cannot rely
// on the remembered type alone.
TEST_F(Registrierung, DestroyedLoggerLeavesEveryChannel)
{
    TestProtokollant* a = TestProtokollant::Erzeuge();
    Umgebung::Registriere(a, pt_meldungen);
    Umgebung::Registriere(a, pt_statuszeilen);
    EXPECT_EQ(a->GibProtokollTyp(), pt_statuszeilen); // the last registration
    a->Weg();
    EXPECT_EQ(Umgebung::GibProtokollant(pt_meldungen), nullptr);
    EXPECT_EQ(Umgebung::GibProtokollant(pt_statuszeilen), nullptr);
    Umgebung::Melde(-1, Text("nach dem Ende"), mt_info, pt_statuszeilen); // no logger, no crash
}

TEST_F(Registrierung, DestroyedLoggerLeavesChannelAlsoWhileEnvironmentIsDown)
{
    // Starte comes first so that Beende has a start to take back; together they end an environment
    // that an earlier test left running.
    Umgebung::Starte();
    Umgebung::Beende(); // no instance now
    TestProtokollant* a = TestProtokollant::Erzeuge();
    Umgebung::Starte();
    Umgebung::Beende();
    // Registered after the second shutdown, so both registration and destruction are exercised
    // without a Starte in force.
    Umgebung::Registriere(a, pt_meldungen);
    a->Weg();
    EXPECT_EQ(Umgebung::GibProtokollant(pt_meldungen), nullptr);
}

// The registered flag moves with the slot: when b takes over, a loses it at once and not only when
// it is destroyed.
TEST_F(Registrierung, ProgressWatcherRegistrationFollowsItsFlag)
{
    Waechter* a = new Waechter;
    Waechter* b = new Waechter;
    EXPECT_EQ(Umgebung::Registriere(a), nullptr);
    EXPECT_TRUE(a->IstRegistriert());
    EXPECT_EQ(Umgebung::Registriere(b), a);
    EXPECT_FALSE(a->IstRegistriert());
    EXPECT_TRUE(b->IstRegistriert());

    a->Weg(); // replaced: the new one stays
    EXPECT_EQ(Umgebung::GibFortschrittswaechter(), b);
    Umgebung::Fortschrittsmeldung(12, ft_schritt);
    EXPECT_EQ(b->m_nWert, 12);
    EXPECT_EQ(b->m_eTyp, ft_schritt);

    b->Weg();
    EXPECT_EQ(Umgebung::GibFortschrittswaechter(), nullptr);
    Umgebung::Fortschrittsmeldung(1, ft_ende); // nobody to tell
}

TEST_F(Registrierung, ProtectedProgressWatcherRefusesDestruction)
{
    // Never registered, so the answers depend on the protection alone, which is lifted again
    // before the watcher is destroyed.
    Waechter* w = new Waechter;
    EXPECT_TRUE(w->DarfVernichtetWerden());
    w->Schuetze(true);
    EXPECT_FALSE(w->DarfVernichtetWerden());
    w->Schuetze(false);
    w->Weg();
}

// With no signal registered the answer is false. After the signal has said true and is destroyed,
// the answer is false again, so the last answer is not kept.
TEST_F(Registrierung, CancelSignalIsAskedUntilDestroyed)
{
    EXPECT_FALSE(Umgebung::AbbruchstatusErfragen());
    Signal* s = new Signal;
    Umgebung::Registriere(s);
    EXPECT_FALSE(Umgebung::AbbruchstatusErfragen());
    s->m_bAbbruch = true;
    EXPECT_TRUE(Umgebung::AbbruchstatusErfragen());
    EXPECT_EQ(s->GibKlassenname(), Text("Abbruchsignal"));
    s->Weg();
    EXPECT_FALSE(Umgebung::AbbruchstatusErfragen());
}

// Austragen searches by object, not by channel: one call frees both slots of a and leaves the
// signal alone. It does not delete a, which is why Weg still follows.
TEST_F(Registrierung, AustragenClearsEverySlotHoldingTheObject)
{
    TestProtokollant* a = TestProtokollant::Erzeuge();
    Signal* s = new Signal;
    Umgebung::Registriere(a, pt_aufrufe);
    Umgebung::Registriere(a, pt_meldungen);
    Umgebung::Registriere(s);
    Umgebung* umgebung = Umgebung::Objekt();
    ASSERT_NE(umgebung, nullptr);
    umgebung->Austragen(a);
    // Null matches no registration, so the signal must still be in its slot afterwards.
    umgebung->Austragen(nullptr);
    EXPECT_EQ(Umgebung::GibProtokollant(pt_aufrufe), nullptr);
    EXPECT_EQ(Umgebung::GibProtokollant(pt_meldungen), nullptr);
    EXPECT_EQ(Umgebung::GibAbbruchsignal(), s);
    a->Weg();
    s->Weg();
}

TEST_F(Registrierung, TransformerInForceTransformsAndLeavesWhenDestroyed)
{
    Koordinate k = Koordinate::Gib(10.0, 20.0, Koordinate::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
    // Remembered for comparison: with nothing registered, GibTransformierer still yields a default
    // object, unlike the logger and watcher slots, which yield null.
    Transformierer* standard = Umgebung::GibTransformierer();
    ASSERT_NE(standard, nullptr);

    Verschieber* v = new Verschieber;
    // Null although a default was in force: the default does not count as a previously registered
    // object.
    EXPECT_EQ(Umgebung::Registriere(v), nullptr);
    EXPECT_EQ(Umgebung::GibTransformierer(), v);
    // The switch is changed between two calls on the same registered object, which shows that it
    // is passed on per transformation and not just at registration.
    Umgebung::m_bSrsInitialisieren = false;
    EXPECT_TRUE(Umgebung::Transformiere(k, krs_ETRS89_UTM32, true));
    EXPECT_FALSE(v->m_bInitialisierung);
    Umgebung::m_bSrsInitialisieren = true;
    EXPECT_FALSE(Umgebung::Transformiere(k, krs_ETRS89_UTM32, false));
    EXPECT_TRUE(v->m_bInitialisierung);
    // Both calls moved the same coordinate: 10 + 1 + 1 = 12. The second one did so although it
    // returned false.
    EXPECT_DOUBLE_EQ(k.X(), 12.0);

    Umgebung::Objekt()->Austragen(v);
    EXPECT_EQ(Umgebung::GibTransformierer(), standard);
    // Registered once more, so that this time the destruction itself, and not Austragen, has to
    // bring the default back.
    Umgebung::Registriere(v);
    v->Weg();
    EXPECT_EQ(Umgebung::GibTransformierer(), standard);
}

TEST_F(Registrierung, TransformationsOnManyThreadsShareTheDefaultTransformer)
{
    // The environment sets the default transformer's initialisation switch before
    // every transformation it forwards, on whichever thread asks.
    bool const ogr = Umgebung::m_bOgrTransformierer.exchange(false);
    // Each call builds its own coordinate, so the threads share the transformer and the
    // environment but no test data. The result holds the success flag and both coordinates.
    auto transformiere = [] {
        Koordinate k =
            Koordinate::Gib(3500000.0, 5540000.0, Koordinate::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
        bool const erfolg = Umgebung::Transformiere(k, krs_ETRS89_UTM32, false);
        return std::make_tuple(erfolg, k.X(), k.Y());
    };
    // Computed on one thread before the others start, as the reference for them all.
    auto const erwartet = transformiere();
    std::atomic<int> abweichungen{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            // Each thread makes 50 transformations, 200 in all, and adds 1 for every result that
            // differs. The comparison is exact, without a tolerance, because equal input has to
            // give equal output.
            for (int n = 0; n < 50; ++n)
                abweichungen += transformiere() != erwartet;
        });
    for (std::thread& t : threads)
        t.join();
    Umgebung::m_bOgrTransformierer = ogr;
    EXPECT_TRUE(std::get<0>(erwartet));
    EXPECT_EQ(abweichungen.load(), 0);
}

// ------------------------------------------------------------------ delivery

struct Zustellung {
    eProtokollTyp kanal;
    eMeldTyp typ;
    int nummer;
    // Value given to m_bWriteMessageNumbers for this case.
    bool nummern;
    char const* zeile; // expected line on the logger of that channel
};

// The number appears in brackets only if the flag is on and the number is not -1: 300002 gives
// "fehler: Text" with the flag off and "fehler: (300002) Text" with it on, while -1 stays without
// brackets either way. Information, logging and statistics lines carry no severity word.
TEST_F(Registrierung, MessagesReachTheLoggerOfTheirChannelInFileLoggerFormat)
{
    Zustellung const faelle[] = {
        {pt_meldungen, mt_abbruch, -1, false, "abbruch: Text"},
        {pt_meldungen, mt_fehler, 300002, false, "fehler: Text"},
        {pt_meldungen, mt_fehler, 300002, true, "fehler: (300002) Text"},
        {pt_meldungen, mt_warnung, -1, true, "warnung: Text"},
        {pt_meldungen, mt_info, 42, true, "(42) Text"},
        {pt_meldungen, mt_debug, -1, false, "debug: Text"},
        {pt_aufrufe, mt_logging, -1, false, "Text"},
        {pt_statuszeilen, mt_statistik, 7, false, "Text"},
        {pt_statuszeilen, mt_info, 7, true, "(7) Text"},
    };
    for (Zustellung const& f : faelle) {
        // Made anew for each case, so the sizes below count this case's message alone.
        Mitschrift meldungen(pt_meldungen), aufrufe(pt_aufrufe), status(pt_statuszeilen);
        Umgebung::m_bWriteMessageNumbers = f.nummern;
        Umgebung::Melde(f.nummer, Text("Text"), f.typ, f.kanal);
        for (auto* m : {&meldungen, &aufrufe, &status}) {
            // True for the one log whose channel the case names; the other two must stay empty.
            bool soll = (m == &meldungen && f.kanal == pt_meldungen) ||
                (m == &aufrufe && f.kanal == pt_aufrufe) || (m == &status && f.kanal == pt_statuszeilen);
            // An ASSERT and not an EXPECT, because the lines below read element 0, which would not
            // exist in an empty log.
            ASSERT_EQ((*m)->m_vZeilen.size(), soll ? 1u : 0u) << f.zeile;
            if (soll) {
                EXPECT_EQ((*m)->m_vZeilen[0], f.zeile);
                EXPECT_EQ((*m)->m_vEintraege[0].nummer, f.nummer);
                EXPECT_EQ((*m)->m_vEintraege[0].typ, f.typ);
            }
        }
    }
}

// Neither the statistics channel nor the channel value 9 falls back to one of the three channels
// that have a logger.
TEST_F(Registrierung, StatisticsChannelDeliversNothing)
{
    Mitschrift meldungen(pt_meldungen), aufrufe(pt_aufrufe), status(pt_statuszeilen);
    Umgebung::Melde(-1, Text("Statistik"), mt_statistik, pt_statistiken);
    Umgebung::Melde(-1, Text("Statistik"), mt_statistik, static_cast<eProtokollTyp>(9));
    EXPECT_TRUE(meldungen->m_vZeilen.empty());
    EXPECT_TRUE(aufrufe->m_vZeilen.empty());
    EXPECT_TRUE(status->m_vZeilen.empty());
}

// The filter looks for "e_geo" at the start of the text, ignoring case, or for the spline hint.
// "e_gEo" is therefore dropped, while "e_ge" is too short and "Geometrie e_geo" has the prefix in
// the wrong place. The other two channels deliver the same texts regardless of the flag.
TEST_F(Registrierung, GeometryMessagesAreDroppedOnMessageChannelOnlyWhenSwitchedOff)
{
    char const* const geometrie[] = {"E_GeoLinie hat keine Punkte", "e_gEo",
                                     "Hinweis: Aus den Randbedingungen kann kein Spline erzeugt werden"};
    Umgebung::m_bGeometrieMessages = false;
    for (char const* text : geometrie) {
        Mitschrift meldungen(pt_meldungen), aufrufe(pt_aufrufe), status(pt_statuszeilen);
        Umgebung::Melde(-1, Text(text), mt_warnung, pt_meldungen);
        Umgebung::Melde(-1, Text(text), mt_warnung, pt_aufrufe);
        Umgebung::Melde(-1, Text(text), mt_warnung, pt_statuszeilen);
        EXPECT_TRUE(meldungen->m_vZeilen.empty()) << text;
        EXPECT_EQ(aufrufe->m_vZeilen.size(), 1u) << text;
        EXPECT_EQ(status->m_vZeilen.size(), 1u) << text;
    }
    Mitschrift meldungen;
    Umgebung::Melde(-1, Text("e_ge"), mt_warnung, pt_meldungen); // shorter than five
    Umgebung::Melde(-1, Text("Geometrie e_geo"), mt_warnung, pt_meldungen);
    EXPECT_EQ(meldungen->m_vZeilen.size(), 2u);

    Umgebung::m_bGeometrieMessages = true;
    Umgebung::Melde(-1, Text(geometrie[0]), mt_warnung, pt_meldungen);
    // The two texts that passed the filter plus the first geometry text, which gets through now
    // that the flag is on again.
    EXPECT_EQ(meldungen->m_vZeilen.size(), 3u);
}

class WerfenderProtokollant : public TestProtokollant {
public:
    void Melde(int, Text const&, eMeldTyp) override
    {
        // Noted before the throw, as the flag can only be seen set while the delivery is running.
        m_bMeldetWaehrend = Umgebung::m_bMeldet;
        throw std::runtime_error("Protokoll voll");
    }
    bool m_bMeldetWaehrend = false;
};

// The exception of the logger travels through Umgebung::Melde to the caller, and the flag must be
// taken back on that path too.
TEST_F(Registrierung, MeldetFlagIsSetDuringDeliveryAndRestoredWhenLoggerThrows)
{
    auto* p = new WerfenderProtokollant;
    Umgebung::Registriere(p, pt_meldungen);
    // Gives the flag a known start, so that true inside the logger and false afterwards are both
    // effects of the delivery.
    Umgebung::m_bMeldet = false;
    EXPECT_THROW(Umgebung::Melde(-1, Text("x"), mt_info, pt_meldungen), std::runtime_error);
    EXPECT_TRUE(p->m_bMeldetWaehrend);
    EXPECT_FALSE(Umgebung::m_bMeldet);
    p->Weg();
}

// Holds the first delivery inside the logger until a second one has arrived.
class WartenderProtokollant : public TestProtokollant {
public:
    void Melde(int, Text const& text, eMeldTyp) override
    {
        std::unique_lock<std::mutex> sperre(m_sperre);
        // Stored before the notification, so whoever wakes up finds the text already counted.
        m_vTexte.push_back(text.AlsString());
        m_bedingung.notify_all();
        // Only the first delivery waits. The wait releases the mutex, which lets the second thread
        // enter Melde, store its text and wake the first. After five seconds it gives up, so a
        // missing second message ends in a failed count and not in a hanging test.
        if (m_vTexte.size() == 1)
            m_bedingung.wait_for(sperre, std::chrono::seconds(5), [this] { return m_vTexte.size() >= 2; });
    }
    std::size_t Anzahl()
    {
        std::lock_guard<std::mutex> sperre(m_sperre);
        return m_vTexte.size();
    }
    void WarteAufErste()
    {
        std::unique_lock<std::mutex> sperre(m_sperre);
        // The predicate also covers a first message that arrived before this call: the wait then
        // returns at once.
        m_bedingung.wait(sperre, [this] { return !m_vTexte.empty(); });
    }
    std::mutex m_sperre;
    std::condition_variable m_bedingung;
    std::vector<std::string> m_vTexte;
};

// One thread is held inside the logger while this one creates an exception. Two stored texts show
// that the running delivery did not suppress the report made here.
TEST_F(Registrierung, DeliveryOnOneThreadDoesNotSilenceReportsOfAnother)
{
    auto* p = new WartenderProtokollant;
    Umgebung::Registriere(p, pt_meldungen);
    // The old value is kept, because Leere does not reset the verbose flag.
    bool const verbose = Umgebung::m_bVerbose.exchange(true);
    std::thread liefernd([] { Umgebung::Melde(-1, Text("erste"), mt_info, pt_meldungen); });
    p->WarteAufErste();
    // Reported in verbose mode unless a delivery on this thread is under way.
    {
        AbbruchFehler zweite("zweite");
    }
    // The thread must have left the logger before the texts are counted and p is destroyed.
    liefernd.join();
    Umgebung::m_bVerbose = verbose;
    EXPECT_EQ(p->Anzahl(), 2u);
    Umgebung::Registriere(static_cast<Protokollant*>(nullptr), pt_meldungen);
    p->Weg();
}

// ------------------------------------------------------------- catalogue texts

struct Generisch {
    eMeldTyp stufe;
    int nummer;
    // Severity that reaches the logger, which may differ from the level asked for.
    eMeldTyp geliefert;
};

// Without a key the level only chooses the catalogue entry, and the entry sets the severity:
// mt_abbruch leads to 300001 and arrives as mt_fehler, while mt_logging shares 300004 with
// mt_info.
TEST_F(Registrierung, MeldungWithoutKeyTakesGenericEntryOfLevel)
{
    Generisch const faelle[] = {
        {mt_debug, 300005, mt_info},      {mt_abbruch, 300001, mt_fehler}, {mt_fehler, 300002, mt_fehler},
        {mt_warnung, 300003, mt_warnung}, {mt_info, 300004, mt_info},      {mt_logging, 300004, mt_info},
    };
    for (Generisch const& f : faelle) {
        Mitschrift log;
        Umgebung::Meldung(Text("Hallo Welt"), f.stufe, nullptr);
        ASSERT_EQ(log->m_vEintraege.size(), 1u);
        EXPECT_EQ(log->m_vEintraege[0].nummer, f.nummer) << f.stufe;
        EXPECT_EQ(log->m_vEintraege[0].typ, f.geliefert) << f.stufe;
        EXPECT_EQ(log->m_vEintraege[0].text, "Hallo Welt");
    }
}

// The entry found by key overrides the caller's level: the message is sent with mt_abbruch, but
// 400004 is delivered as mt_info.
TEST_F(Registrierung, MeldungWithKeyUsesCatalogueSeverity)
{
    Mitschrift log;
    Umgebung::Meldung(Text("Wert"), mt_abbruch, "PrecisionUsed");
    ASSERT_EQ(log->m_vEintraege.size(), 1u);
    EXPECT_EQ(log->m_vEintraege[0].nummer, 400004);
    EXPECT_EQ(log->m_vEintraege[0].typ, mt_info);
    EXPECT_EQ(log->m_vEintraege[0].text, "Wert");

    // An unknown key falls back to the generic entry.
    Umgebung::Meldung(Text("Wert"), mt_warnung, "GibtEsNicht");
    // The same log already holds the first message, so the last entry is the one to look at.
    EXPECT_EQ(log->m_vEintraege.back().nummer, 300003);
}

TEST_F(Registrierung, MeldungWithoutLoggerDoesNothing)
{
    Text const meldung("ungehört");
    Umgebung::Meldung(meldung, mt_fehler, nullptr); // what a first message sets up stays
    // Counted only after the first call, so that objects which this call creates for good do not
    // show up as a difference.
    std::size_t const lebend = Plattform::LebendeObjekte::GibAnzahl();
    Umgebung::Meldung(meldung, mt_fehler, nullptr);
    EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), lebend); // nothing made, nothing kept
}

// The arguments after the key fill the placeholders in order, with the identification last and a
// null as the end mark. In the first call a null stands in place of the identification and becomes
// "?". In the second, the limit 4294967295 appears as -1, its value when read as a signed 32-bit
// number.
TEST_F(Registrierung, FehlermeldungFillsPlaceholdersAndQuestionMarkForMissingIdentification)
{
    Mitschrift log;
    unsigned int const zwei = 2, drei = 4294967295u;
    Umgebung::Fehlermeldung("Achse", "PropUnion", "Lage", zwei, nullptr, nullptr);
    Umgebung::Fehlermeldung("Achse", "PropCard", "Lage", zwei, drei, zwei, "K-17", nullptr);
    ASSERT_EQ(log->m_vZeilen.size(), 2u);
    EXPECT_EQ(log->m_vEintraege[0].nummer, 500004);
    EXPECT_EQ(log->m_vZeilen[0],
              "Validieren: Klasse Achse, Union-Objektart [Lage] muss genau einen belegten Wert besitzen. "
              "Vorhanden sind 2 Werte. ID: ?");
    EXPECT_EQ(log->m_vZeilen[1],
              "Validieren: Klasse Achse, Eigenschaft Lage - Kardinalitaet (2...-1) nicht eingehalten. "
              "Die vorhandene Anzahl ist 2. ID: K-17");
}

// The missing key is itself reported as an error under number -128. The text names the key with
// the prefix "Verdil:", and the arguments meant for the placeholders do not appear in it.
TEST_F(Registrierung, FehlermeldungWithUnknownKeyDeliversNotFoundMessage)
{
    Mitschrift log;
    Umgebung::Fehlermeldung("Achse", "KeinSolcherSchluessel", "x", "K-1", nullptr);
    ASSERT_EQ(log->m_vEintraege.size(), 1u);
    EXPECT_EQ(log->m_vEintraege[0].nummer, -128);
    EXPECT_EQ(log->m_vEintraege[0].typ, mt_fehler);
    EXPECT_EQ(log->m_vEintraege[0].text,
              "Systemfehler: Eine auszugebende Meldung mit Schlüssel Verdil:KeinSolcherSchluessel wurde "
              "nicht gefunden.");
}

// The levels 2 and 3 both become mt_fehler, so the mapping cannot be reversed.
TEST_F(Registrierung, FehlerstufeMapsCatalogueSeverities)
{
    EXPECT_EQ(Umgebung::Fehlerstufe(0), mt_info);
    EXPECT_EQ(Umgebung::Fehlerstufe(1), mt_warnung);
    EXPECT_EQ(Umgebung::Fehlerstufe(2), mt_fehler);
    EXPECT_EQ(Umgebung::Fehlerstufe(3), mt_fehler);
}

TEST_F(Registrierung, WarnungGoesToMessageChannelOnlyWhenSwitchedOn)
{
    Mitschrift log;
    Umgebung::Warnung(nullptr, Text("aus"), L"Titel", 0);
    EXPECT_TRUE(log->m_vZeilen.empty());
    Umgebung::m_bWarnungen = true;
    // The length 12 counts 5 letters, the zero character and 6 more letters; without it the string
    // would already end at the zero when built. The delivered line stops there all the same, after
    // "vorne".
    Umgebung::Warnung(nullptr, Text(std::string("vorne\0hinten", 12)), L"File Open Failure", 0);
    ASSERT_EQ(log->m_vZeilen.size(), 1u);
    EXPECT_EQ(log->m_vZeilen[0], "warnung: File Open Failure: vorne");
}

// With the slot empty the text goes to standard error as title, colon and message, without the
// word "warnung" that a logger line carries.
TEST_F(Registrierung, WarnungWithoutLoggerWritesStandardError)
{
    Umgebung::m_bWarnungen = true;
    ::testing::internal::CaptureStderr();
    Umgebung::Warnung(nullptr, Text("Schemadatenbank fehlt"), L"File Open Failure", 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "File Open Failure: Schemadatenbank fehlt\n");
}

} // namespace
} // namespace Verdil

// A running call holds every host object it uses (input, output, concordance
// list, SQL protocol, progress watcher, cancel signal, logger): one the host
// frees meanwhile, from its own callback or from another thread, goes when the
// call returns, and the call ends with its document or dataset whole. Every
// reader, writer and store, with each object it uses.
//
// The test's objects keep their storage when they go and put a tombstone of
// their class into it, so that whatever reaches one after its end is seen in
// the plain build too; under AddressSanitizer they go for real, which it sees.

#include "Abbruchsignal.h"
#include "Ausgabe.h"
#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "Eingabe.h"
#include "Fortschrittswaechter.h"
#include "Protokollant.h"
#include "Umgebung.h"
#include "XMLAusgabeGenerator.h"
#include "sql/SchreibProbe.h"
#include "writer/XMLAusgabemeldungen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Wirtsobjekthalt {

using namespace SchreibTest;

// ------------------------------------------------------------ the objects

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kGraeber = false;
#else
// A constant rather than a macro, so both branches of the delete operator are compiled in either
// build.
constexpr bool kGraeber = true;
#endif

// The tombstones of the objects that went, freed when the row ends.
struct Friedhof {
    // Guards the lists, the flag and the visits noted in the tombstones, since an object may be
    // freed on the second thread while the call's thread reaches a tombstone.
    std::mutex sperre;
    std::vector<VerdilObjekt*> graeber;
    // Points at the visit text inside each tombstone, which the base pointer in graeber gives no
    // access to. The pointers die with the tombstones, so this list has to be cleared before they
    // are freed.
    std::vector<std::string const*> besuche;
    // While set, a delete really releases the storage. Without it, freeing a tombstone would only
    // build another one in its place.
    bool raeumen = false;
};

// The local static is created on first use, and the language makes that safe even if two threads
// get here together.
Friedhof& GibFriedhof()
{
    static Friedhof friedhof;
    return friedhof;
}

// The free a row plans: the object, and whether another thread frees it.
struct Plan {
    // Used by Ruf for comparing addresses only; the object is freed through it on the second
    // thread.
    VerdilObjekt const* ziel = nullptr;
    bool faden = false;
    // Exchanged atomically, so exactly one call into the object triggers the free, whichever
    // thread makes it. It also tells the row afterwards whether the call used the object at all.
    std::atomic<bool> ausgeloest{false};
    // The other thread's side.
    std::mutex sperre;
    // Serves both directions: bitte wakes the freeing thread, erledigt wakes the waiting call.
    // Both sides wait with a predicate, so a wake-up meant for the other one, or a spurious one,
    // does no harm.
    std::condition_variable wecker;
    bool bitte = false;
    bool erledigt = false;
    bool ende = false;
};

// Set only while the tested call runs. At null, Ruf does nothing to a living object, so setting
// up, checking and clearing away never trigger a free.
Plan* g_pPlan = nullptr;

// The storage rule and the call count every object of the test shares. Each
// of the kernel's calls into an object begins with Ruf.
template <class Basis, class Selbst>
class Sonde : public Basis {
public:
    // A class with its own operator new hides the global forms, so the placement form next to it
    // has to be declared as well, or the tombstone could not be built in existing storage.
    static void* operator new(std::size_t groesse) { return ::operator new(groesse); }
    static void* operator new(std::size_t, void* ort) noexcept { return ort; }
    // By the time this runs the destructor has finished and the storage is raw. It is either
    // released or filled with a default-built object of the same class, so a late virtual call
    // still lands in working code, which notes the visit in Ruf.
    static void operator delete(void* ort)
    {
        Friedhof& f = GibFriedhof();
        std::lock_guard<std::mutex> sperre(f.sperre);
        if (f.raeumen || !kGraeber) {
            ::operator delete(ort);
            return;
        }
        // The default constructor leaves the pointers to the row's strings and texts null, so a
        // tombstone neither reads the document nor adds to an output.
        auto* grab = new (ort) Selbst();
        grab->m_bGrab = true;
        f.graeber.push_back(grab);
        f.besuche.push_back(&grab->m_strBesuche);
    }
    static void operator delete(void*, void*) noexcept {}

protected:
    void Ruf(char const* was)
    {
        // A visit to a tombstone is recorded and not reported at once, because it can happen deep
        // inside the call or on another thread; the row checks the records at its end.
        if (m_bGrab) {
            std::lock_guard<std::mutex> sperre(GibFriedhof().sperre);
            m_strBesuche += std::string(was) + " ";
            return;
        }
        // The order of the conditions matters: the flag is exchanged only when this object is the
        // target. Otherwise the first call into any other object would use up the plan and the
        // target would never be freed.
        Plan* plan = g_pPlan;
        if (plan == nullptr || plan->ziel != this || plan->ausgeloest.exchange(true))
            return;
        if (!plan->faden) {
            // The object asks for its own end while the caller is still inside one of its methods.
            // The overriding methods go on to use their members after Ruf, so this works only if
            // the running call holds the object until it returns.
            this->Vernichte();
            return;
        }
        // The other thread frees it while this call goes on; the call waits
        // a while for the free to be through, never for good: a free that
        // waits for a lock of this call must not stop it.
        std::unique_lock<std::mutex> sperre(plan->sperre);
        // Set under the lock, so the freeing thread cannot check the condition, miss the change
        // and then sleep through the notification.
        plan->bitte = true;
        plan->wecker.notify_all();
        // Waiting gives up the lock, which lets the other thread report back. If a second passes
        // without that, the call simply goes on, and the row's join later waits for the free to
        // finish.
        plan->wecker.wait_for(sperre, std::chrono::seconds(1), [plan] { return plan->erledigt; });
    }

private:
    // Set after construction by the delete operator alone; it is what separates a tombstone from a
    // living object of the same class.
    bool m_bGrab = false;
    std::string m_strBesuche;
};

// Collects the characters in a string owned by the row, so what was written can still be checked
// after the output itself is gone. The class name and the description do not pass through Ruf, so
// asking for them neither triggers the free nor counts as a visit.
class Probeausgabe : public Sonde<Ausgabe, Probeausgabe> {
public:
    Probeausgabe() = default;
    explicit Probeausgabe(std::string* ziel) : m_pZiel(ziel) {}
    Text GibKlassenname() const override { return Text("Probeausgabe"); }
    Text GibBeschreibung() override { return Text("Probeausgabe"); }
    void Oeffne() override { Ruf("Oeffne"); }
    void Schliesse() override { Ruf("Schliesse"); }
    void SchreibeZeichen(int const& zeichen) override
    {
        // The character is stored after the free may have been asked for. If the object went at
        // once, it would by then be a tombstone without a target, and this character would be
        // missing from the document.
        Ruf("SchreibeZeichen");
        if (m_pZiel != nullptr)
            *m_pZiel += static_cast<char>(zeichen);
    }

private:
    std::string* m_pZiel = nullptr;
};

// Reads from a text owned by the test and keeps only a position and an end flag, so opening it or
// going back to the start begins the same document again.
class Probeeingabe : public Sonde<Eingabe, Probeeingabe> {
public:
    Probeeingabe() = default;
    explicit Probeeingabe(std::string const* text) : m_pText(text) {}
    Text GibKlassenname() const override { return Text("Probeeingabe"); }
    void Oeffne() override
    {
        Ruf("Oeffne");
        m_nStelle = 0;
        m_bEnde = false;
    }
    void Schliesse() override { Ruf("Schliesse"); }
    int LiesZeichen() override
    {
        Ruf("LiesZeichen");
        // The end is reported only by reading past the last character. For the text "ab" the calls
        // give 97, 98 and then 0, and IstBeendet turns true only with that third call.
        if (m_pText == nullptr || m_nStelle >= m_pText->size()) {
            m_bEnde = true;
            return 0;
        }
        // The explicit signed type gives the same values on every platform, whether or not plain
        // char is signed: the byte 0xe4 comes back as -28.
        return static_cast<signed char>((*m_pText)[m_nStelle++]);
    }
    unsigned int GibAnzahl() override
    {
        Ruf("GibAnzahl");
        return m_pText != nullptr ? static_cast<unsigned int>(m_pText->size()) : 0;
    }
    unsigned int GibZeilen() override
    {
        Ruf("GibZeilen");
        // Counts line feeds, not lines: "a\nb" gives 1, and a text without any gives 0.
        unsigned int n = 0;
        if (m_pText != nullptr)
            for (char c : *m_pText)
                n += c == '\n';
        return n;
    }
    bool IstBeendet() override
    {
        Ruf("IstBeendet");
        return m_bEnde;
    }
    Text GibBeschreibung() override
    {
        Ruf("GibBeschreibung");
        return Text("Probeeingabe");
    }
    bool IstGueltig() override
    {
        Ruf("IstGueltig");
        // An input without a text, as every tombstone is, reports itself as not valid.
        return m_pText != nullptr;
    }
    void ZumAnfang() override
    {
        Ruf("ZumAnfang");
        m_nStelle = 0;
        m_bEnde = false;
    }
    bool IstArchiv() const override { return false; }

private:
    std::string const* m_pText = nullptr;
    std::size_t m_nStelle = 0;
    bool m_bEnde = false;
};

class Probewaechter : public Sonde<Fortschrittswaechter, Probewaechter> {
public:
    void Melde(int, eFortTyp) override { Ruf("Melde"); }
};

// Never asks for a cancel, so each call runs to its end and its complete result can be compared.
class Probesignal : public Sonde<Abbruchsignal, Probesignal> {
public:
    bool Empfange() override
    {
        Ruf("Empfange");
        return false;
    }
};

class Probeprotokollant : public Sonde<Protokollant, Probeprotokollant> {
public:
    Probeprotokollant() = default;
    explicit Probeprotokollant(std::vector<std::string>* ziel) : m_pZiel(ziel) {}
    Text GibKlassenname() const override { return Text("Probeprotokollant"); }
    // Number and kind of the message are dropped; the text is kept in the row's list, which
    // outlives the logger.
    void Melde(int, Text const& text, eMeldTyp) override
    {
        Ruf("Melde");
        if (m_pZiel != nullptr)
            m_pZiel->push_back(text.AlsString());
    }

private:
    std::vector<std::string>* m_pZiel = nullptr;
};

// ------------------------------------------------------------ the rows

enum class Objekt {
    Eingabe,
    Ausgabe,
    Konkordanz,
    Protokoll,       // the SQL protocol
    Waechter,        // registered with the environment
    Signal,          // registered with the environment
    EigenerWaechter, // set on the converter
    EigenesSignal,   // set on the converter
    Protokollant     // registered for messages and status lines
};
// Names, enumerators and the array in Wirt are tied together by position alone: Signal has the
// value 5, so it needs the sixth name and the sixth pointer. A new kind of object has to be added
// at the same place in all three, and this count raised with them.
constexpr int kObjekte = 9;
char const* const kObjektnamen[kObjekte] = {"input",
                                            "output",
                                            "concordance list",
                                            "SQL protocol",
                                            "registered watcher",
                                            "registered signal",
                                            "converter's watcher",
                                            "converter's signal",
                                            "logger"};

// The host objects of one row, made for it, and what they received.
struct Wirt {
    // Members are initialised in the order of their declaration. The strings come before the
    // objects that receive their addresses, and the array comes last because it copies the
    // finished pointers; moving the declarations would break either. Since the objects point into
    // this very Wirt, a copy of it would not receive their output.
    explicit Wirt(std::string const* dokument, Objekt z)
        : ziel(z),
          eingabe(new Probeeingabe(dokument)),
          aus(new Probeausgabe(&ausgabe)),
          konk(new Probeausgabe(&konkordanz)),
          prot(new Probeausgabe(&protokoll)),
          waechter(new Probewaechter),
          signal(new Probesignal),
          eigenerWaechter(new Probewaechter),
          eigenesSignal(new Probesignal),
          protokollant(new Probeprotokollant(&meldungen)),
          alle{eingabe, aus, konk, prot, waechter, signal, eigenerWaechter, eigenesSignal, protokollant}
    {
    }
    VerdilObjekt* Gib(Objekt o) const { return alle[static_cast<int>(o)]; }

    // The object the row frees: the converter's own watcher or signal stands
    // back for a registered one.
    Objekt ziel;
    std::string ausgabe, konkordanz, protokoll;
    std::vector<std::string> meldungen;
    Probeeingabe* eingabe;
    Probeausgabe* aus;
    Probeausgabe* konk;
    Probeausgabe* prot;
    Probewaechter* waechter;
    Probesignal* signal;
    Probewaechter* eigenerWaechter;
    Probesignal* eigenesSignal;
    Probeprotokollant* protokollant;
    // Nothing here destroys the objects. The row does that, because only it knows whether the
    // target has already been freed.
    VerdilObjekt* alle[kObjekte];
};

bool Ganz(std::string const& dokument, char const* trailer)
{
    // Finding the trailer is taken as the sign of a finished document, since a write that broke
    // off would not have reached it.
    return dokument.find(trailer) != std::string::npos;
}

std::string Dateitext(std::string const& pfad)
{
    // Binary mode keeps the line ends as they are in the file. If the file cannot be opened, the
    // result is an empty string and not an error.
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

class WirtsobjektHalt : public SpeicherTest::SpeicherTestbasis {
protected:
    void SetUp() override
    {
        // The base has to be set up first, and everything after it runs without a plan, so the
        // reference results come from undisturbed calls.
        SpeicherTestbasis::SetUp();
        xml = Dateitext(Dokumentpfad("netz-2019.xml"));
        cte = Dateitext(std::string(Testhilfe::kCTEDaten) + "/netz-2019.cte");
        netz.reset(LadeXml(Dokumentpfad("netz-2019.xml")));
        ASSERT_NE(netz.get(), nullptr);
        // Stored once per test and only read by the rows; the rows that store use a file of their
        // own.
        datenbank = Datei("netz.db");
        Speichere(netz.get(), datenbank);
        // The dump every XML and database row is compared with. The CTE document gets a separate
        // one further down, so that the CTE reader is measured against its own undisturbed result.
        abzug = Abzug(netz.get());
        Halter<DateiEingabe> eingabe(
            DateiEingabe::Erzeuge(Text((std::string(Testhilfe::kCTEDaten) + "/netz-2019.cte").c_str())));
        Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(eingabe.get()));
        Halter<Datenbestand> cteBestand(leser->Lade(nullptr, nullptr));
        ASSERT_NE(cteBestand.get(), nullptr);
        cteAbzug = Abzug(cteBestand.get());
    }

    std::string xml, cte, datenbank;
    Halter<Datenbestand> netz;
    std::vector<std::string> abzug, cteAbzug;
};

} // namespace Wirtsobjekthalt

using namespace Wirtsobjekthalt;

// Each call is repeated for each object it uses and for both ways of freeing. The seven calls name
// 4, 4, 6, 5, 5, 5 and 6 objects, 35 together, which makes 70 rows, each with fresh host objects.
TEST_F(WirtsobjektHalt, AHostObjectFreedWhileACallUsesItGoesWhenTheCallReturns)
{
    struct Aufruf {
        char const* name;
        std::vector<Objekt> objekte;
        std::string const* dokument; // what the input holds
        // Runs the call with the row's objects; what it leaves is checked by pruefe.
        std::function<void(Wirt&)> lauf;
        // Kept apart from lauf because it runs after the plan is switched off and the earlier
        // registrations are back; a load made during the check therefore frees nothing.
        std::function<void(Wirt&, Objekt)> pruefe;
    };
    auto const gleich = [](Datenbestand* bestand, std::vector<std::string> const& erwartet) {
        // A fatal check inside a lambda leaves only the lambda, so the row still clears away its
        // objects after a failed load.
        ASSERT_NE(bestand, nullptr);
        // The comparison is wrapped in a truth check so that a difference prints the number of
        // objects and not two complete dumps.
        EXPECT_TRUE(Abzug(bestand) == erwartet) << bestand->GibAnzahl() << " objects";
    };
    auto const xmlLeser = [](Eingabe* e) {
        XMLEingabeKonverter* leser = XMLEingabeKonverter::Erzeuge(e);
        leser->ValidiereSchema(false);
        return leser;
    };
    // Carries the dataset from the call to its check. It is emptied after each row, so a call that
    // fails cannot be judged by the result of the row before.
    Halter<Datenbestand> gelesen;
    std::string const neueDatenbank = Datei("neu.db");
    std::string const hash = XMLAusgabemeldung::kHashSumme;
    std::vector<Objekt> const umgebung = {Objekt::Waechter, Objekt::Signal, Objekt::Protokollant};
    // Takes its list by value and extends that copy with the three objects every call reaches
    // through the environment; the XML reader's list thus has four entries.
    auto const mit = [&](std::vector<Objekt> eigene) {
        eigene.insert(eigene.end(), umgebung.begin(), umgebung.end());
        return eigene;
    };
    Aufruf const aufrufe[] = {
        {"the XML reader's load", mit({Objekt::Eingabe}), &xml,
         [&](Wirt& w) {
             Halter<XMLEingabeKonverter> leser(xmlLeser(w.eingabe));
             gelesen.reset(leser->Lade(nullptr, nullptr));
         },
         [&](Wirt&, Objekt) { gleich(gelesen.get(), abzug); }},
        {"the CTE reader's load", mit({Objekt::Eingabe}), &cte,
         [&](Wirt& w) {
             Halter<CTEEingabeKonverter> leser(CTEEingabeKonverter::Erzeuge(w.eingabe));
             gelesen.reset(leser->Lade(nullptr, nullptr));
         },
         [&](Wirt&, Objekt) { gleich(gelesen.get(), cteAbzug); }},
        {"the SpatiaLite reader's load",
         mit({Objekt::Protokoll, Objekt::EigenerWaechter, Objekt::EigenesSignal}), &xml,
         [&](Wirt& w) {
             Halter<SpatialiteEingabeKonverter> leser(
                 SpatialiteEingabeKonverter::Erzeuge(Text(datenbank.c_str())));
             leser->SetzeProtokoll(w.prot);
             // The converter's own watcher is left out when the row wants to free the registered
             // one, so that the registered one is what gets called; the signal below is treated in
             // the same way.
             if (w.ziel != Objekt::Waechter)
                 leser->SetzeFortschrittswaechter(w.eigenerWaechter);
             if (w.ziel != Objekt::Signal)
                 leser->SetzeAbbruchsignal(w.eigenesSignal);
             gelesen.reset(leser->Lade(nullptr, nullptr));
         },
         [&](Wirt& w, Objekt) {
             gleich(gelesen.get(), abzug);
             // Holds even in the row that frees the protocol, because its text goes into a string
             // of Wirt and not into the object.
             EXPECT_NE(w.protokoll, "");
         }},
        {"the XML writer's write", mit({Objekt::Ausgabe, Objekt::Konkordanz}), &xml,
         [&](Wirt& w) {
             Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(w.aus));
             schreiber->SetzeSortierung(sort_normiert);
             schreiber->SetzeKonkordanz(w.konk, Text(";"), Text("\""), Text("#"));
             schreiber->Entlade(netz.get());
         },
         [&](Wirt& w, Objekt) {
             EXPECT_TRUE(Ganz(w.ausgabe, XMLAusgabemeldung::kHashSumme)) << w.ausgabe.size();
             EXPECT_NE(w.konkordanz, "");
         }},
        {"the CTE writer's write", mit({Objekt::Ausgabe, Objekt::Konkordanz}), &xml,
         [&](Wirt& w) {
             Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(w.aus));
             schreiber->SetzeSortierung(sort_normiert);
             schreiber->SetzeKonkordanz(w.konk, Text(";"), Text("\""), Text("#"));
             schreiber->Entlade(netz.get());
         },
         [&](Wirt& w, Objekt) {
             EXPECT_TRUE(Ganz(w.ausgabe, "/*-- Hash-Summe: ")) << w.ausgabe.size();
             EXPECT_NE(w.konkordanz, "");
         }},
        // A document is streamed in several calls: an output freed in the
        // first goes when it returns, and the close says so.
        {"the streamed generator's write", mit({Objekt::Ausgabe, Objekt::Konkordanz}), &xml,
         [&](Wirt& w) {
             Halter<XMLAusgabeGenerator> generator(XMLAusgabeGenerator::Erzeuge(w.aus));
             generator->SetzeSortierung(sort_normiert);
             generator->SetzeKonkordanz(w.konk, Text(";"), Text("\""), Text("#"));
             // The document is left open here and ended by Schliesse, so the hold on the output is
             // given up between the two calls.
             generator->Entlade(netz.get(), false);
             try {
                 // The exception is caught here and turned into an entry, because for a freed
                 // output it is the expected result; left to pass, it would count as a failure of
                 // the row. In the other rows an error at this point still shows, through the
                 // missing trailer.
                 generator->Schliesse();
             } catch (Ausnahme const& a) {
                 w.meldungen.push_back("Schliesse: " + a.GibMeldungstext().AlsString());
             }
         },
         [&](Wirt& w, Objekt o) {
             if (o != Objekt::Ausgabe) {
                 EXPECT_TRUE(Ganz(w.ausgabe, XMLAusgabemeldung::kHashSumme)) << w.ausgabe.size();
                 return;
             }
             // The trailer must be absent here: it is due at the close, when the output no longer
             // exists.
             EXPECT_FALSE(Ganz(w.ausgabe, XMLAusgabemeldung::kHashSumme));
             EXPECT_NE(std::find(w.meldungen.begin(), w.meldungen.end(),
                                 std::string("Schliesse: ") + XMLAusgabemeldung::kNachFehlschlag +
                                     XMLAusgabemeldung::kKanalVernichtet),
                       w.meldungen.end());
         }},
        {"the SpatiaLite writer's store",
         mit({Objekt::Protokoll, Objekt::EigenerWaechter, Objekt::EigenesSignal}), &xml,
         [&](Wirt& w) {
             // Removes the result of the previous row, so the data read back can only come from
             // this one. A file that does not exist yet is no error.
             std::filesystem::remove(neueDatenbank);
             Halter<SpatialiteAusgabeKonverter> schreiber(
                 SpatialiteAusgabeKonverter::Erzeuge(Text(neueDatenbank.c_str()), true));
             schreiber->SetzeProtokoll(w.prot);
             if (w.ziel != Objekt::Waechter)
                 schreiber->SetzeFortschrittswaechter(w.eigenerWaechter);
             if (w.ziel != Objekt::Signal)
                 schreiber->SetzeAbbruchsignal(w.eigenesSignal);
             schreiber->Entlade(netz.get());
         },
         [&](Wirt& w, Objekt) {
             gelesen.reset(LadeDatenbank(neueDatenbank));
             gleich(gelesen.get(), abzug);
             EXPECT_NE(w.protokoll, "");
         }},
    };
    for (Aufruf const& aufruf : aufrufe) {
        for (Objekt const objekt : aufruf.objekte) {
            for (bool const faden : {false, true}) {
                SCOPED_TRACE(std::string(aufruf.name) + ", " + kObjektnamen[static_cast<int>(objekt)] +
                             " freed " + (faden ? "from another thread" : "from its own callback"));
                Wirt w(aufruf.dokument, objekt);
                // Registering hands back the object registered before. All four are kept, so that
                // the environment can be restored after the call.
                Fortschrittswaechter* waechterVorher = Umgebung::Registriere(w.waechter);
                Abbruchsignal* signalVorher = Umgebung::Registriere(w.signal);
                Protokollant* meldungenVorher = Umgebung::Registriere(w.protokollant, pt_meldungen);
                Protokollant* statusVorher = Umgebung::Registriere(w.protokollant, pt_statuszeilen);

                // Lives in this row only, while the second thread and every Ruf refer to it; the
                // thread has to be joined and the global pointer cleared before it goes.
                Plan plan;
                plan.ziel = w.Gib(objekt);
                plan.faden = faden;
                std::thread freier;
                if (faden) {
                    freier = std::thread([&plan] {
                        std::unique_lock<std::mutex> sperre(plan.sperre);
                        // Waits for either event: a request from the call, or the end of the row
                        // if the object was never used. In the second case it returns without
                        // freeing anything.
                        plan.wecker.wait(sperre, [&plan] { return plan.bitte || plan.ende; });
                        if (!plan.bitte)
                            return;
                        // The lock must be open during the free. If Vernichte waits for something
                        // the call holds, the call needs this lock to come out of its timed wait
                        // and go on.
                        sperre.unlock();
                        plan.ziel->Vernichte();
                        sperre.lock();
                        plan.erledigt = true;
                        plan.wecker.notify_all();
                    });
                }
                // Set last, when the target is known and the freeing thread has been started.
                g_pPlan = &plan;
                std::string fehlschlag;
                // Exceptions are turned into text so that the code below is always reached: a
                // thread still joinable when its object is destroyed would end the whole program.
                try {
                    aufruf.lauf(w);
                } catch (Ausnahme const& a) {
                    fehlschlag = a.GibMeldungstext().AlsString();
                } catch (structured_exception const& e) {
                    fehlschlag = e.what();
                }
                g_pPlan = nullptr;
                if (faden) {
                    {
                        std::lock_guard<std::mutex> sperre(plan.sperre);
                        // Releases a thread that was never asked; without this the join below
                        // would wait for ever.
                        plan.ende = true;
                        plan.wecker.notify_all();
                    }
                    // Also covers a free that took longer than the call's wait of one second, so
                    // the object is surely gone before the checks begin.
                    freier.join();
                }
                // The old registrations return before the row's objects are destroyed, so the
                // environment is not left pointing at them.
                Umgebung::Registriere(waechterVorher);
                Umgebung::Registriere(signalVorher);
                Umgebung::Registriere(meldungenVorher, pt_meldungen);
                Umgebung::Registriere(statusVorher, pt_statuszeilen);
                // Without this a row whose call never touches the object would pass and prove
                // nothing.
                EXPECT_TRUE(plan.ausgeloest) << "the call never used it";
                EXPECT_EQ(fehlschlag, "");
                aufruf.pruefe(w, objekt);
                gelesen.reset();
                // Destroys the nine objects except a target that has already gone, which would
                // otherwise be freed twice. If the plan was not triggered, the target is still
                // alive and goes here too.
                for (VerdilObjekt* o : w.alle)
                    if (o != plan.ziel || !plan.ausgeloest)
                        o->Vernichte();

                Friedhof& f = GibFriedhof();
                std::vector<VerdilObjekt*> graeber;
                {
                    std::lock_guard<std::mutex> sperre(f.sperre);
                    // Looked at only after all the objects have gone, so a late call made during
                    // the clearing also counts. The cut at 200 characters keeps a failure readable
                    // when thousands of characters went to a tombstone.
                    for (std::string const* b : f.besuche)
                        EXPECT_EQ(b->substr(0, 200), "");
                    // The list is moved out because freeing a tombstone takes the same lock in the
                    // delete operator, and taking it twice on one thread would block.
                    graeber.swap(f.graeber);
                    f.besuche.clear();
                    f.raeumen = true;
                }
                // With the flag set, this second end releases the storage for good. In the build
                // without tombstones the list is empty and nothing happens.
                for (VerdilObjekt* grab : graeber)
                    grab->Vernichte();
                std::lock_guard<std::mutex> sperre(f.sperre);
                // Back to keeping tombstones, before the next row creates its objects.
                f.raeumen = false;
            }
        }
    }
}

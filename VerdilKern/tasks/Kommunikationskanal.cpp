/*
 * Implements the channel object, the state its copies share, and the start and stop of both roles.
 * Sende queues a copy of the channel for the frontend manager, and Empfange waits in the response
 * table for the answer stored under the same id. Starte hands the listener to the manager
 * dispatcher and waits until its port or its failure is known. A holder count per id decides how
 * long an answer is kept. Beende raises the generation, takes dispatchers and queue out of the
 * state and winds them down, after which a new start builds them again. Where both locks are
 * needed, the channel lock comes first.
 */
#include "Kommunikationskanal.h"

#include "AlsText.h"
#include "AnyType.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "DateiEingabe.h"
#include "Dateihilfen.h"
#include "TaskControl.h"
#include "TaskRequest.h"
#include "Textpuffer.h"
#include "TextpufferEingabe.h"
#include "Textwerkzeuge.h"
#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "Verarbeiter.h"
#include "platform/TempDatei.h"
#include "structured_exception.h"
#include "tasks/KanalIntern.h"
#include "tasks/Kanaltexte.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <new>
#include <thread>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace Verdil {

using namespace Kanaltext;

namespace {

// Used when the address names no host, as in ":9000".
constexpr char kStandardHost[] = "127.0.0.1";

int StandardPort()
{
    return Umgebung::GibEinstellung<int>(es_StandardKanal);
}

int StandardWartezeit()
{
    return Umgebung::GibEinstellung<int>(es_KanalTimeout);
}

// The instance pointer: set when the process-wide instance is first made.
std::atomic<Kommunikationskanal*> g_pInstanz{nullptr};
// The id counter; the instance takes 1.
uint64_t g_nZaehler = 0;

// Counts up before it returns, so ids start at 1 and 0 stays free for "invalid or not read" in
// KanalLeser. Sende reaches this through Objekt while it already holds the channel lock, which is
// one reason why that lock is recursive.
uint64_t NaechsteKennung()
{
    std::lock_guard<std::recursive_mutex> sperre(KanalIntern::Kanalsperre());
    return ++g_nZaehler;
}

[[noreturn]] void WirfRollenkonflikt()
{
    Text const text = Text(kRollenkonfliktAnfang) + Text("Kommunikationskanal") + Text(kRollenkonfliktEnde);
    KanalIntern::Melde(text, mt_info);
    throw NichtImplementiert(text, at_NichtImpl, mt_fehler, nullptr);
}

// An input over a new text buffer holding the text; the input owns the buffer.
Eingabe* Texteingabe(Text const& text)
{
    Textpuffer* puffer = Textpuffer::Erzeuge(text);
    Eingabe* eingabe = puffer->GibEingabe();
    static_cast<TextpufferEingabe*>(eingabe)->SetzePufferBesitz(true);
    return eingabe;
}

void EntferneDatei(std::string const& pfad)
{
    std::remove(pfad.c_str());
}

// The spool file a "File:" answer announces, or empty.
std::string Spoolpfad(Text const& antwort)
{
    // A bare "File:" counts as no path. The result says only what the text claims; whether the
    // file belongs to the channel is decided by looking it up in m_Spooldateien.
    Text const kopf(kDatei);
    if (antwort.length() <= kopf.length() || !starts_with(antwort, kopf))
        return {};
    return antwort.substr(kopf.length()).AlsString();
}

} // namespace

// --------------------------------------------------------------- shared state

struct Kommunikationskanal::Parameter {
    // Ordered by name, so the request text lists the parameters in name order and not in the order
    // they were set. Setting a name again replaces its value.
    std::map<Text, Text> m_Werte;
};

KanalIntern::Zustand& KanalIntern::GibZustand()
{
    // Never destroyed: exit handlers (the environment's clean-up) still reach it.
    alignas(Zustand) static unsigned char speicher[sizeof(Zustand)];
    // The static pointer is initialised once even if two threads arrive together, and placement
    // new registers no destructor for the object.
    static Zustand* zustand = new (speicher) Zustand;
    return *zustand;
}

std::recursive_mutex& KanalIntern::Kanalsperre()
{
    alignas(std::recursive_mutex) static unsigned char speicher[sizeof(std::recursive_mutex)];
    static std::recursive_mutex* sperre = new (speicher) std::recursive_mutex;
    return *sperre;
}

// Not recursive: code that holds it must not call Speichere, Nimm, Entferne, Halte or Lasse, which
// take it themselves.
std::mutex& KanalIntern::Antwortsperre()
{
    alignas(std::mutex) static unsigned char speicher[sizeof(std::mutex)];
    static std::mutex* sperre = new (speicher) std::mutex;
    return *sperre;
}

std::atomic<uint64_t>& KanalIntern::Generation()
{
    static std::atomic<uint64_t> generation{0};
    return generation;
}

std::atomic<Verarbeiter*>& KanalIntern::Registrierter()
{
    static std::atomic<Verarbeiter*> verarbeiter{nullptr};
    return verarbeiter;
}

std::atomic<int>& KanalIntern::Parallelitaet()
{
    static std::atomic<int> anzahl{64};
    return anzahl;
}

std::atomic<int>& KanalIntern::Lauschport()
{
    static std::atomic<int> port{0};
    return port;
}

namespace {

std::mutex& Lauschfehlersperre()
{
    static std::mutex sperre;
    return sperre;
}

Text& Lauschfehlertext()
{
    static Text text;
    return text;
}

} // namespace

void KanalIntern::SetzeLauschfehler(Text const& text)
{
    std::lock_guard<std::mutex> sperre(Lauschfehlersperre());
    Lauschfehlertext() = text;
}

Text KanalIntern::GibLauschfehler()
{
    std::lock_guard<std::mutex> sperre(Lauschfehlersperre());
    return Lauschfehlertext();
}

std::atomic<bool>& KanalIntern::Rundown()
{
    static std::atomic<bool> rundown{false};
    return rundown;
}

// Changes the table under the response lock and deletes a replaced answer's file after releasing
// it. An answer for an id without holders is put in and taken out again in the same locked
// section, so no other thread sees it.
void KanalIntern::Speichere(uint64_t kennung, Text const& text, bool nurWennLeer)
{
    std::string altePfad;
    {
        std::lock_guard<std::mutex> sperre(Antwortsperre());
        Zustand& z = GibZustand();
        auto it = z.m_Antworten.find(kennung);
        if (it != z.m_Antworten.end()) {
            if (nurWennLeer)
                return;
            // The old path has to be read before the next line overwrites the text that holds it.
            altePfad = Spoolpfad(it->second);
            it->second = text;
        } else {
            z.m_Antworten.emplace(kennung, text);
        }
        // erase doubles as the ownership test. With 0 the path was not a registered spool file, so
        // the file is left alone: an answer "File:/home/a.txt" never leads to the deletion of that
        // file.
        if (!altePfad.empty() && z.m_Spooldateien.erase(altePfad) == 0)
            altePfad.clear();
        // Nobody waits for an answer whose channels are all gone.
        if (z.m_Halter.find(kennung) == z.m_Halter.end()) {
            std::string const pfad = Spoolpfad(text);
            if (!pfad.empty() && z.m_Spooldateien.erase(pfad) > 0)
                EntferneDatei(pfad);
            z.m_Antworten.erase(kennung);
        }
    }
    if (!altePfad.empty())
        EntferneDatei(altePfad);
    // Called after the response lock is released, since a woken Empfange needs that lock at once
    // for Nimm.
    Wecke();
}

bool KanalIntern::HatAntwort(uint64_t kennung)
{
    std::lock_guard<std::mutex> sperre(Antwortsperre());
    Zustand& z = GibZustand();
    return z.m_Antworten.find(kennung) != z.m_Antworten.end();
}

// An answer can be taken once; a second call gets an empty text, the same as when none was stored.
Text KanalIntern::Nimm(uint64_t kennung, bool* eigene)
{
    std::lock_guard<std::mutex> sperre(Antwortsperre());
    Zustand& z = GibZustand();
    auto it = z.m_Antworten.find(kennung);
    // Leaves before eigene is written, so the caller must preset it, as Empfange does with false.
    if (it == z.m_Antworten.end())
        return Text();
    Text antwort = std::move(it->second);
    z.m_Antworten.erase(it);
    std::string const pfad = Spoolpfad(antwort);
    // Once out of the set, the file is no longer deleted by LeereAntworten; from here on the
    // caller has to see to it.
    bool const angekuendigt = !pfad.empty() && z.m_Spooldateien.erase(pfad) > 0;
    if (eigene != nullptr)
        *eigene = angekuendigt;
    return antwort;
}

void KanalIntern::Entferne(uint64_t kennung)
{
    std::string pfad;
    {
        std::lock_guard<std::mutex> sperre(Antwortsperre());
        Zustand& z = GibZustand();
        auto it = z.m_Antworten.find(kennung);
        if (it == z.m_Antworten.end())
            return;
        pfad = Spoolpfad(it->second);
        z.m_Antworten.erase(it);
        if (!pfad.empty() && z.m_Spooldateien.erase(pfad) == 0)
            pfad.clear();
    }
    if (!pfad.empty())
        EntferneDatei(pfad);
}

void KanalIntern::MerkeSpooldatei(std::string const& pfad)
{
    std::lock_guard<std::mutex> sperre(Antwortsperre());
    GibZustand().m_Spooldateien.insert(pfad);
}

void KanalIntern::VergissSpooldatei(std::string const& pfad)
{
    std::lock_guard<std::mutex> sperre(Antwortsperre());
    GibZustand().m_Spooldateien.erase(pfad);
}

// Also deletes files still registered without an answer, such as one being written. The holder
// counts stay, because channel objects may outlive this call and still release their ids.
void KanalIntern::LeereAntworten()
{
    std::set<std::string> dateien;
    {
        std::lock_guard<std::mutex> sperre(Antwortsperre());
        Zustand& z = GibZustand();
        z.m_Antworten.clear();
        dateien.swap(z.m_Spooldateien);
    }
    for (std::string const& pfad : dateien)
        EntferneDatei(pfad);
}

namespace {

// One counter serves answers and queued work alike, so a wake-up may concern something else.
// Whoever wakes has to look again at what it waits for.
struct Weckruf {
    std::mutex m_Sperre;
    std::condition_variable m_Signal;
    uint64_t m_nStand = 0;
};

Weckruf& GibWeckruf()
{
    alignas(Weckruf) static unsigned char speicher[sizeof(Weckruf)];
    static Weckruf* weckruf = new (speicher) Weckruf;
    return *weckruf;
}

} // namespace

void KanalIntern::Wecke()
{
    Weckruf& w = GibWeckruf();
    {
        std::lock_guard<std::mutex> sperre(w.m_Sperre);
        // Raised under the lock: otherwise a waiter that has just compared the count, but does not
        // sleep yet, would miss the signal.
        ++w.m_nStand;
    }
    w.m_Signal.notify_all();
}

uint64_t KanalIntern::GibWeckstand()
{
    Weckruf& w = GibWeckruf();
    std::lock_guard<std::mutex> sperre(w.m_Sperre);
    return w.m_nStand;
}

// The count must be fetched before the caller looks for its answer. If it reads 7, finds nothing,
// and an answer then raises the count to 8, Warte(7) returns at once instead of sleeping through
// the event. The predicate also sorts out spurious wake-ups.
void KanalIntern::Warte(uint64_t stand, int millisekunden)
{
    Weckruf& w = GibWeckruf();
    std::unique_lock<std::mutex> sperre(w.m_Sperre);
    w.m_Signal.wait_for(sperre, std::chrono::milliseconds(millisekunden), [&] { return w.m_nStand != stand; });
}

// A new id starts at 0 in the map and becomes 1 here. Each constructor calls this once and the
// destructor calls Lasse, so the two must stay paired.
void KanalIntern::Halte(uint64_t kennung)
{
    std::lock_guard<std::mutex> sperre(Antwortsperre());
    ++GibZustand().m_Halter[kennung];
}

// With a channel and its queued copy the count is 2. When the copy goes it falls to 1 and the
// answer stays; when the channel goes it reaches 0 and the answer is removed.
void KanalIntern::Lasse(uint64_t kennung)
{
    bool entfernen = false;
    {
        std::lock_guard<std::mutex> sperre(Antwortsperre());
        auto& halter = GibZustand().m_Halter;
        auto it = halter.find(kennung);
        if (it == halter.end())
            return;
        if (--it->second == 0) {
            halter.erase(it);
            entfernen = true;
        }
    }
    // Entferne takes the response lock itself, so it can be called only after the block above has
    // released it.
    if (entfernen)
        Entferne(kennung);
}

void KanalIntern::Melde(Text const& text, eMeldTyp typ)
{
    Umgebung::Melde(-1, text, typ, pt_meldungen);
}

void KanalIntern::MeldeFadenfehler(Text const& text)
{
    // A hash cut to the width of unsigned int: it helps to tell threads apart in the reports, but
    // it is not the system's thread number and two threads may share a value.
    unsigned long long const faden = std::hash<std::thread::id>{}(std::this_thread::get_id());
    Text hex = AlsText(static_cast<unsigned int>(faden), true);
    Melde(Text(kThread) + hex + Text(": ") + text, mt_fehler);
}

Text KanalIntern::Fehlerbericht(char const* anfang, int nummer, std::string const& text)
{
    // Gives, for example, "Fehler beim Senden des Requests: Fehlernummer 32, Meldung Broken pipe".
    return Text(anfang) + AlsText(nummer) + Text(kMeldung) + Text(text);
}

namespace {

std::string Spoolmuster()
{
    return Plattform::GibTempVerzeichnis() + "/" + kSpoolpraefix;
}

} // namespace

// Takes exactly six characters after the prefix, none of them a slash. With /tmp as the directory,
// "/tmp/VikKommaB3xY9" fits, while "/tmp/VikKomma/../b" has the right length but is refused for
// its slashes.
bool KanalIntern::IstSpoolpfad(std::string const& pfad)
{
    std::string const anfang = Spoolmuster();
    return pfad.size() == anfang.size() + 6 && pfad.compare(0, anfang.size(), anfang) == 0 &&
           pfad.find('/', anfang.size()) == std::string::npos;
}

std::FILE* KanalIntern::ErzeugeSpooldatei(std::string& pfad)
{
    // mkstemp overwrites the six X in place, so it needs a writable buffer, and creates the file
    // under a name not yet in use. IstSpoolpfad relies on the same six characters.
    std::string muster = Spoolmuster() + "XXXXXX";
    int const deskriptor = ::mkstemp(muster.data());
    if (deskriptor < 0)
        return nullptr;
    std::FILE* strom = ::fdopen(deskriptor, "wb");
    if (strom == nullptr) {
        ::close(deskriptor);
        // mkstemp has already created the file, so it must go as well; pfad is left unchanged on
        // failure.
        std::remove(muster.c_str());
        return nullptr;
    }
    pfad = std::move(muster);
    return strom;
}

int KanalIntern::Scheitere(TaskRequest& anfrage)
{
    try {
        // Throws the current exception again so that the handlers below can sort it by type. With
        // no exception being handled, this would end the process.
        throw;
    } catch (AusnahmeBehaelter const& behaelter) {
        // An exception the request already holds is kept, so the first failure is not covered by a
        // later one; the report is made either way.
        if (!anfrage.HatAusnahme() && behaelter.GibAusnahme() != nullptr)
            anfrage.HalteAusnahme(*behaelter.GibAusnahme());
        MeldeFadenfehler(behaelter.GibDebugMeldung(mt_logging));
        return static_cast<int>(behaelter.GibCode());
    } catch (Ausnahme const& a) {
        if (!anfrage.HatAusnahme())
            anfrage.HalteAusnahme(a);
        MeldeFadenfehler(a.GibDebugMeldung(mt_logging));
        return static_cast<int>(a.GibCode());
    } catch (structured_exception const& s) {
        Text const meldung = GibDebugMeldung(&s);
        if (!anfrage.HatAusnahme())
            anfrage.HalteAusnahme(AbbruchFehler(meldung, at_FatalerFehler, mt_abbruch, nullptr));
        MeldeFadenfehler(meldung);
        return static_cast<int>(at_FatalerFehler);
    } catch (...) {
        MeldeFadenfehler(Text(kUnbekannterFehler));
        if (!anfrage.HatAusnahme())
            anfrage.HalteAusnahme(AbbruchFehler(Text(kUnbekannterFehler), at_FatalerFehler, mt_abbruch, nullptr));
        return static_cast<int>(at_FatalerFehler);
    }
}

void KanalIntern::SetzeKennung(Kommunikationskanal& kanal, uint64_t kennung)
{
    // Not just a shortcut: if this object were the last holder, Lasse would delete the answer of
    // the very id that is about to be held again.
    if (kanal.m_nKennung == kennung)
        return;
    Lasse(kanal.m_nKennung);
    kanal.m_nKennung = kennung;
    Halte(kennung);
}

Kommunikationskanal* KanalIntern::Kopiere(Kommunikationskanal const& kanal)
{
    return new Kommunikationskanal(kanal);
}

void KanalIntern::SetzeVerarbeiter(Kommunikationskanal& kanal, Verarbeiter* verarbeiter)
{
    kanal.SetzeVerarbeiter(verarbeiter);
}

KanalAustausch::KanalAustausch(Kommunikationskanal const& kanal, uint64_t generation)
    : m_pKanal(KanalIntern::Kopiere(kanal)), m_nGeneration(generation)
{
}

KanalAustausch::~KanalAustausch()
{
    m_pKanal->Vernichte();
}

// The time is written before the active flag, so a check that sees the flag newly raised compares
// with this start and not with an older one.
void KanalAustausch::Beginne()
{
    SetzeStartzeit();
    m_Anfang = std::chrono::steady_clock::now();
    m_bAktiv = true;
    SetzeAbbruch(false);
}

void KanalAustausch::check()
{
    // A Wartezeit of 30 aborts once more than 30 seconds have passed; 0 or a negative value never
    // aborts.
    int const warte = m_pKanal->GibWartezeit();
    if (m_bAktiv && warte > 0 && std::chrono::steady_clock::now() - m_Anfang > std::chrono::seconds(warte))
        SetzeAbbruch(true);
}

// --------------------------------------------------------------- the channel

Kommunikationskanal::Kommunikationskanal()
    : m_pParameter(new Parameter), m_pVerarbeiter(nullptr), m_nPort(StandardPort()), m_strHost(kStandardHost),
      m_nWartezeit(StandardWartezeit()), m_nKennung(NaechsteKennung())
{
    KanalIntern::Halte(m_nKennung);
}

Kommunikationskanal::Kommunikationskanal(Text const& adresse)
    : m_pParameter(new Parameter), m_pVerarbeiter(nullptr), m_nPort(StandardPort()), m_strHost(kStandardHost),
      m_nWartezeit(StandardWartezeit()), m_nKennung(0)
{
    // Splits at the first colon. "backend:9000" gives the host "backend" and the port 9000,
    // ":9000" keeps the standard host, and "backend" or "backend:0" keeps the standard port.
    std::string const a = adresse.AlsString();
    std::size_t const doppelpunkt = a.find(':');
    std::string const host = doppelpunkt == std::string::npos ? a : a.substr(0, doppelpunkt);
    if (!host.empty())
        m_strHost = Text(host);
    if (doppelpunkt != std::string::npos) {
        unsigned short const port = _atoNum<unsigned short>(a.c_str() + doppelpunkt + 1);
        if (port != 0)
            m_nPort = port;
    }
    m_nKennung = NaechsteKennung();
    KanalIntern::Halte(m_nKennung);
}

// The copy takes over the id and counts as a further holder, which is how an answer to the copy
// reaches the original. The Verarbeiter is not copied: the destructor destroys it, so two objects
// must not share one.
Kommunikationskanal::Kommunikationskanal(Kommunikationskanal const& andere)
    : VerdilObjekt(), m_pParameter(new Parameter(*andere.m_pParameter)), m_pVerarbeiter(nullptr),
      m_nPort(andere.m_nPort), m_strHost(andere.m_strHost), m_nWartezeit(andere.m_nWartezeit),
      m_nKennung(andere.m_nKennung)
{
    KanalIntern::Halte(m_nKennung);
}

// The target keeps its own Verarbeiter. Its old id is released through SetzeKennung, which removes
// that id's answer if no other object holds it.
Kommunikationskanal& Kommunikationskanal::operator=(Kommunikationskanal const& andere)
{
    if (this == &andere)
        return *this;
    *m_pParameter = *andere.m_pParameter;
    m_nPort = andere.m_nPort;
    m_strHost = andere.m_strHost;
    m_nWartezeit = andere.m_nWartezeit;
    KanalIntern::SetzeKennung(*this, andere.m_nKennung);
    return *this;
}

Kommunikationskanal::~Kommunikationskanal()
{
    if (m_pVerarbeiter != nullptr)
        m_pVerarbeiter->Vernichte();
    // The answer goes with the last channel object of its id.
    KanalIntern::Lasse(m_nKennung);
}

Text Kommunikationskanal::GibKlassenname() const
{
    return Text("Kommunikationskanal");
}

Kommunikationskanal* Kommunikationskanal::Objekt()
{
    // Never destroyed: the environment's clean-up at exit still ends the channel
    // through it.
    alignas(Kommunikationskanal) static unsigned char speicher[sizeof(Kommunikationskanal)];
    static Kommunikationskanal* instanz = [] {
        Kommunikationskanal* neu = new (speicher) Kommunikationskanal;
        // Lets Beende see that the channel was never used without creating the instance just to
        // find out.
        g_pInstanz.store(neu);
        return neu;
    }();
    return instanz;
}

Kommunikationskanal* Kommunikationskanal::Erzeuge()
{
    // Makes the instance first, since Beende does nothing while there is none.
    Objekt();
    return new Kommunikationskanal;
}

Kommunikationskanal* Kommunikationskanal::Erzeuge(Text const& adresse)
{
    Objekt();
    return new Kommunikationskanal(adresse);
}

// Only stores the pointer. One registered earlier is replaced but not destroyed, unlike in
// SetzeVerarbeiter.
void Kommunikationskanal::Registriere(Verarbeiter* verarbeiter)
{
    KanalIntern::Registrierter().store(verarbeiter);
}

// Read when a worker dispatcher is made, so a change does not affect dispatchers that exist; it
// shows in those made after Beende.
void Kommunikationskanal::SetzeParallelitaet(int anzahl)
{
    KanalIntern::Parallelitaet().store(anzahl);
}

void Kommunikationskanal::SetzeParameter(Text const& name, Text const& wert)
{
    m_pParameter->m_Werte[name] = wert;
}

void Kommunikationskanal::SetzeWartezeit(int sekunden)
{
    m_nWartezeit = sekunden;
}

void Kommunikationskanal::SetzeVerarbeiter(Verarbeiter* verarbeiter)
{
    // Setting the same object again must not destroy it, as it would then be stored as a dangling
    // pointer.
    if (m_pVerarbeiter != nullptr && m_pVerarbeiter != verarbeiter)
        m_pVerarbeiter->Vernichte();
    m_pVerarbeiter = verarbeiter;
}

AnyType* Kommunikationskanal::GibParameternamen() const
{
    AnyType* namen = AnyType::Erzeuge(true);
    for (auto const& paar : m_pParameter->m_Werte)
        namen->FuegeHinzu<Text>(paar.first);
    return namen;
}

// An unknown name and a parameter with an empty value look the same to the caller.
Text Kommunikationskanal::GibParameterwert(Text const& name) const
{
    auto it = m_pParameter->m_Werte.find(name);
    return it != m_pParameter->m_Werte.end() ? it->second : Text();
}

// Only looks: the answer stays in the table, whereas Empfange takes it out.
Text Kommunikationskanal::GibResponse() const
{
    std::lock_guard<std::mutex> sperre(KanalIntern::Antwortsperre());
    auto const& antworten = KanalIntern::GibZustand().m_Antworten;
    auto it = antworten.find(m_nKennung);
    return it != antworten.end() ? it->second : Text();
}

void Kommunikationskanal::SetzeResponse(Text const& text, uint64_t const& kennung) const
{
    // kEigeneKennung stands for the id of this object; any other value addresses the answer of
    // that id.
    KanalIntern::Speichere(kennung == kEigeneKennung ? m_nKennung : kennung, text);
}

void Kommunikationskanal::LoescheResponse(uint64_t const& kennung) const
{
    KanalIntern::Entferne(kennung == kEigeneKennung ? m_nKennung : kennung);
}

// Id 12 with a = "x&y" and b = "1" gives the start marker followed by "12&a=x([}y&b=1". Only "&"
// within values is replaced; the end delimiter is not added here.
Text Kommunikationskanal::GibRequesttext() const
{
    std::string text = kStartmarke;
    text += std::to_string(m_nKennung);
    for (auto const& paar : m_pParameter->m_Werte) {
        text += kPaartrenner;
        text += paar.first.AlsString();
        text += kWerttrenner;
        std::string const wert = paar.second.AlsString();
        for (char c : wert) {
            if (c == kPaartrenner[0])
                text += kUndErsatz;
            else
                text += c;
        }
    }
    return Text(std::move(text));
}

// Replaces all parameters by those in the text. From "a=1&b&&c=2=3" it keeps a with "1" and b with
// an empty value, skips the empty piece and ignores c. The replacement for "&" is left in the
// values as it is.
void Kommunikationskanal::LiesRequesttext(Text const& text)
{
    m_pParameter->m_Werte.clear();
    std::string const t = text.AlsString();
    std::size_t anfang = 0;
    for (;;) {
        std::size_t const ende = t.find(kPaartrenner[0], anfang);
        std::string const stueck = t.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        std::size_t const gleich = stueck.find(kWerttrenner[0]);
        // A piece of three or more parts is ignored: its value held a "=".
        if (gleich == std::string::npos || stueck.find(kWerttrenner[0], gleich + 1) == std::string::npos) {
            std::string const name = stueck.substr(0, gleich);
            std::string const wert = gleich == std::string::npos ? std::string() : stueck.substr(gleich + 1);
            if (!name.empty()) {
                // The marker's pair is not stored as a parameter; it moves this object to the id
                // of the request, so that a response set later goes to that id.
                if (name == kMarkenname)
                    KanalIntern::SetzeKennung(*this, _atoNum<unsigned long long>(wert.c_str()));
                else
                    SetzeParameter(Text(name), Text(wert));
            }
        }
        if (ende == std::string::npos)
            break;
        anfang = ende + 1;
    }
}

// --------------------------------------------------------------- roles

namespace {

// The worker dispatcher, made when absent; under the channel lock.
constexpr int kFrontend = 0;
constexpr int kBackend = 1;

TaskControl* SichereWorker(KanalIntern::Zustand& z, int rolle)
{
    if (z.m_pWorker[rolle] == nullptr) {
        int const p = KanalIntern::Parallelitaet().load();
        z.m_pWorker[rolle] = TaskControl::Erzeuge(5, p, p, 0, true);
    }
    return z.m_pWorker[rolle];
}

TaskControl* SichereManager(KanalIntern::Zustand& z)
{
    if (z.m_pManager == nullptr)
        z.m_pManager = TaskControl::Erzeuge(5, 2, 2, 0, true);
    return z.m_pManager;
}

} // namespace

// Returns without waiting for the exchange. The first call makes the process a frontend and starts
// the manager; the channel lock is held throughout, so two first calls cannot start two managers.
void Kommunikationskanal::Sende() const
{
    std::lock_guard<std::recursive_mutex> sperre(KanalIntern::Kanalsperre());
    Kommunikationskanal* instanz = Objekt();
    if (Umgebung::GibEinstellung<bool>(es_Backend))
        WirfRollenkonflikt();
    KanalIntern::Zustand& z = KanalIntern::GibZustand();
    if (!z.m_bFrontendManager) {
        KanalIntern::Melde(Text(kAlsFrontend), mt_info);
        Umgebung::SetzeEinstellung<bool>(es_Frontend, true);
        KanalIntern::Rundown().store(false);
        TaskControl* worker = SichereWorker(z, kFrontend);
        z.m_bFrontendManager = true;
        SichereManager(z)->Verarbeite(KanalIntern::ErzeugeFrontendManager(KanalIntern::Generation().load(), worker));
    }
    SichereWorker(z, kFrontend);
    // Sending on the instance itself only starts the frontend role and queues nothing.
    if (this != instanz) {
        // The copy fixes host, port and parameters as they are now; later changes to this object
        // do not reach the request.
        z.m_Sendeschlange.push_back(KanalIntern::Kopiere(*this));
        KanalIntern::Wecke();
    }
}

// Always gives the caller an input: the answer's text, its spool file or the timeout text.
Eingabe* Kommunikationskanal::Empfange() const
{
    auto const anfang = std::chrono::steady_clock::now();
    // For a Wartezeit of 30 this gives 36.5, cut to 36 whole seconds; with the extra second below
    // the loop ends after more than 37. The caller thus outlasts the exchange, which aborts after
    // 30. With 0 or less it waits without a limit.
    double const grenze = m_nWartezeit > 0 ? static_cast<double>(static_cast<float>(m_nWartezeit)) * 1.2 + 0.5 : 0.0;
    std::chrono::seconds const limit(static_cast<long long>(grenze));
    for (;;) {
        // Read before Nimm, so that an answer stored between the two calls makes Warte return at
        // once.
        uint64_t const stand = KanalIntern::GibWeckstand();
        bool eigene = false;
        Text antwort = KanalIntern::Nimm(m_nKennung, &eigene);
        if (antwort.length() > 0) {
            std::string const pfad = Spoolpfad(antwort);
            // Only a spool file of the channel's own is opened (and deleted with
            // its input); a "File:" answer naming any other path reads as missing.
            if (!pfad.empty() && eigene && KanalIntern::IstSpoolpfad(pfad) && file_exists(Text(pfad))) {
                DateiEingabe* datei = DateiEingabe::Erzeuge(Text(pfad));
                datei->SetzeDateiBesitz(true);
                return datei;
            }
            if (starts_with(antwort, Text(kDatei)))
                antwort = Text(kDateiFehlt) + antwort.substr(Text(kDatei).length());
            return Texteingabe(antwort);
        }
        // Woken when an answer is stored; at the latest after a millisecond.
        KanalIntern::Warte(stand, 1);
        if (m_nWartezeit > 0 && std::chrono::steady_clock::now() - anfang > limit + std::chrono::seconds(1))
            break;
    }
    return Texteingabe(Text(kZeitAus));
}

void Kommunikationskanal::Starte()
{
    // The setting in force, not the instance's port: the instance may have been
    // made by any earlier channel call, before the host chose its port.
    Objekt();
    Starte(static_cast<unsigned short>(StandardPort()));
}

// Binding in progress (-1) and no listener (0) both read as 0.
int Kommunikationskanal::GibLauschport()
{
    int const port = KanalIntern::Lauschport().load();
    return port > 0 ? port : 0;
}

// While a backend manager is running, a further call starts nothing and its port is ignored; it
// only waits for the port like the first one.
void Kommunikationskanal::Starte(unsigned short port)
{
    Objekt();
    if (Umgebung::GibEinstellung<bool>(es_Frontend))
        WirfRollenkonflikt();
    {
        std::lock_guard<std::recursive_mutex> sperre(KanalIntern::Kanalsperre());
        KanalIntern::Zustand& z = KanalIntern::GibZustand();
        if (!z.m_bBackendManager) {
            Umgebung::SetzeEinstellung<bool>(es_Backend, true);
            KanalIntern::Melde(Text(kAlsBackend), mt_info);
            if (KanalIntern::Registrierter().load() == nullptr)
                KanalIntern::Melde(Text(kKeinVerarbeiterGesetzt), mt_warnung);
            KanalIntern::Rundown().store(false);
            TaskControl* worker = SichereWorker(z, kBackend);
            z.m_bBackendManager = true;
            // Port and error text are reset before the manager is queued. Done later, this could
            // overwrite the listener's result, and a 0 left from before would end the wait below
            // too early.
            KanalIntern::SetzeLauschport(-1);
            KanalIntern::SetzeLauschfehler(Text());
            SichereManager(z)->Verarbeite(
                KanalIntern::ErzeugeBackendManager(KanalIntern::Generation().load(), port, worker));
        }
        SichereWorker(z, kBackend);
    }
    // The listener binds on its own thread: wait, so that the port is known when
    // Starte returns, or its failure is thrown.
    for (int i = 0; i < 2000 && KanalIntern::Lauschport().load() < 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The wait sleeps at most 2000 times for a millisecond. If the port is still -1 after that,
    // Starte returns without knowing the outcome.
    if (KanalIntern::Lauschport().load() != 0)
        return;
    // Port 0 without an error text means that no listener runs but none failed, so nothing is
    // thrown.
    Text const fehler = KanalIntern::GibLauschfehler();
    if (fehler.size() == 0)
        return;
    {
        // A later Starte tries again; the listener has ended.
        std::lock_guard<std::recursive_mutex> sperre(KanalIntern::Kanalsperre());
        // Clears only the manager flag; the backend setting stays, so Sende is still refused in
        // this process.
        KanalIntern::GibZustand().m_bBackendManager = false;
    }
    throw FehlerOeffnen(fehler, at_OeffnenVerboten, mt_fehler, nullptr);
}

// The pointers are swapped for null under the lock, so a second call running at the same time
// finds nothing left to destroy. The waits follow after the lock is released, so that threads
// which still need it can finish. The role settings are not reset here.
void Kommunikationskanal::Beende()
{
    if (g_pInstanz.load() == nullptr)
        return;
    TaskControl* manager = nullptr;
    TaskControl* worker[2] = {nullptr, nullptr};
    std::deque<Kommunikationskanal*> schlange;
    {
        // Taken out at once: a Sende or Starte from now on starts anew.
        std::lock_guard<std::recursive_mutex> sperre(KanalIntern::Kanalsperre());
        KanalIntern::Zustand& z = KanalIntern::GibZustand();
        // Everything started so far sees the new generation and stops.
        ++KanalIntern::Generation();
        manager = std::exchange(z.m_pManager, nullptr);
        for (int rolle : {kFrontend, kBackend})
            worker[rolle] = std::exchange(z.m_pWorker[rolle], nullptr);
        z.m_bFrontendManager = false;
        z.m_bBackendManager = false;
        schlange.swap(z.m_Sendeschlange);
    }
    // Threads asleep in Warte would otherwise notice the new generation only when their time is
    // up.
    KanalIntern::Wecke();
    bool const rundown = KanalIntern::Rundown().load();
    // The managers first: they hand work to the worker dispatchers and poll them,
    // so they must have stopped before those go.
    if (manager != nullptr) {
        // The wait that follows is bounded: 6000 rounds of 5 ms are about thirty seconds, after
        // which the shut-down goes on even if a manager is still busy.
        manager->Beende(rundown);
        // Its loops notice the new generation within milliseconds; a manager
        // blocked on a full worker dispatcher is freed as the exchanges stop.
        for (int i = 0; i < 6000 && manager->GibAnzahl() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Both workers are told first, so that their waits run side by side.
    for (TaskControl* w : worker)
        if (w != nullptr)
            w->Beende(rundown);
    for (TaskControl* w : worker)
        if (w != nullptr)
            w->Vernichte();
    if (manager != nullptr)
        manager->Vernichte();
    // These copies were never handed to an exchange. Destroying them releases their ids; a caller
    // still in Empfange gets the timeout text once its own limit has passed.
    for (Kommunikationskanal* kopie : schlange)
        kopie->Vernichte();
}

void Kommunikationskanal::BeendeSofort()
{
    if (g_pInstanz.load() == nullptr)
        return;
    // Set before Beende, which reads it once and passes it to each dispatcher. It stays set until
    // a Sende or Starte next starts a role.
    KanalIntern::Rundown().store(true);
    Beende();
    // Answers nobody took go with their spool files.
    KanalIntern::LeereAntworten();
}

} // namespace Verdil

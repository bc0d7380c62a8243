// Life cycle of the environment, its service registries and its message reporting.

#include "Umgebung.h"

#include "Abbruchsignal.h"
#include "Ausnahmen.h"
#include "Fortschrittswaechter.h"
#include "Katalog.h"
#include "Koordinate.h"
#include "Message.h"
#include "MessageHandler.h"
#include "PasIdentifizierer.h"
#include "Protokollant.h"
#include "Sync.h"
#include "Transformierer.h"
#include "Transkodierer.h"
#include "VerdilObjekt.h"
#include "base/Ausnahmebericht.h"
#include "environment/Bestandsdienste.h"
#include "environment/Geometriedienste.h"
#include "environment/Kommunikationsdienste.h"
#include "environment/Schemadienste.h"
#include "environment/ServiceContainer.h"
#include "environment/Transkodierdienste.h"
#include "environment/UmgebungIntern.h"
#include "environment/UmgebungMeldungen.h"
#include "structured_exception.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Verdil {

// ------------------------------------------------------------------ statics

std::atomic<long> Umgebung::m_nExitFlag{0};
Text::eStringType Umgebung::m_eTextType = Text::eString;

Protokollant* Umgebung::m_pProtoObj = nullptr;
Protokollant* Umgebung::m_pProtoLogg = nullptr;
Protokollant* Umgebung::m_pProtoStatus = nullptr;
Fortschrittswaechter* Umgebung::m_pFortschrObj = nullptr;
Abbruchsignal* Umgebung::m_pAbbruchObj = nullptr;
Transformierer* Umgebung::m_pTransformer = nullptr;
Transkodierer* Umgebung::m_pTranscoder = nullptr;
int Umgebung::m_RefCount = 0;
std::atomic<bool> Umgebung::m_bFinalisiert{false};
void (*Umgebung::m_pDetacherJava)() = nullptr;

std::atomic<bool> UmgebungIntern::s_bProfilGelesen{false};
bool UmgebungIntern::s_bErzeugung = false;

namespace {

// The instance as the fast path of Objekt sees it: published once the instance
// and its initialisers are complete, so that other threads never see half a
// start-up.
std::atomic<Umgebung*> g_pVeroeffentlicht{nullptr};

// The instance (dasObjekt); written under the environment lock.
Umgebung* g_pInstanz = nullptr;

// The load initialiser has run all its steps; Finalize is an exit handler. Both
// under the environment lock.
bool g_bKernGeladen = false;
bool g_bEndeRegistriert = false;

// Destroys an instance still held when the process ends. Made after the first
// instance, so that the runtime destroys it after the exit handler Finalize and
// before the object base's locks, which the instance's destructor still needs.
struct Halter {
    ~Halter();
};

// The locks exist from the load on, so that they outlive every exit handler.
[[maybe_unused]] bool const g_bSperrenAngelegt =
    (UmgebungIntern::SperreUmgebung(), UmgebungIntern::SperreFinalisierung(), UmgebungIntern::Zustellsperre(),
     true);

// The registrations are read on every message, progress report and cancel poll,
// from any thread, and written seldom: they are written under the delivery lock
// (UmgebungIntern::Zustellsperre, so that a logger is never taken out while a
// message is delivered to it) and read atomically.

template <class T>
T* Lies(T*& slot)
{
    return std::atomic_ref<T*>(slot).load(std::memory_order_acquire);
}

template <class T>
T* Tausche(T*& slot, T* neu)
{
    return std::atomic_ref<T*>(slot).exchange(neu, std::memory_order_acq_rel);
}

// Empties the slot when it holds the object.
template <class T>
void Entferne(T*& slot, VerdilObjekt const* objekt)
{
    T* wert = Lies(slot);
    if (wert != nullptr && static_cast<VerdilObjekt const*>(wert) == objekt)
        Tausche(slot, static_cast<T*>(nullptr));
}

// Sets m_bMeldet for the time of one delivery and restores the previous value,
// also when a logger throws.
class MeldetWaechter {
public:
    MeldetWaechter() : m_bVorher(Umgebung::m_bMeldet) { Umgebung::m_bMeldet = true; }
    ~MeldetWaechter() { Umgebung::m_bMeldet = m_bVorher; }
    MeldetWaechter(MeldetWaechter const&) = delete;
    MeldetWaechter& operator=(MeldetWaechter const&) = delete;

private:
    bool m_bVorher;
};

} // namespace

Sync::CriticalRegion& UmgebungIntern::Zustellsperre()
{
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion; // lives to the end
    return *sperre;
}

Sync::CriticalRegion& UmgebungIntern::SperreUmgebung()
{
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion; // lives to the end
    return *sperre;
}

Sync::CriticalRegion& UmgebungIntern::SperreFinalisierung()
{
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return *sperre;
}

std::vector<bool (*)()>*& UmgebungIntern::Initialisiererliste()
{
    static std::vector<bool (*)()>* liste = nullptr;
    return liste;
}

std::vector<int (*)()>*& UmgebungIntern::Finalisiererliste()
{
    static std::vector<int (*)()>* liste = nullptr;
    return liste;
}

// ------------------------------------------------------------ the instance

Umgebung::Umgebung()
{
    getServiceContainer().Initialisiere();
}

Umgebung::Umgebung(Umgebung const& other) : VerdilObjekt(other)
{
}

Umgebung& Umgebung::operator=(Umgebung const& other)
{
    VerdilObjekt::operator=(other);
    return *this;
}

Umgebung::~Umgebung()
{
    // The standard datasets hold domain objects of the catalogue, which the
    // clean-up after this ends.
    try {
        GibBestandsdienste()->VernichteStandardbestaende();
    } catch (AusnahmeBehaelter const& b) {
        MeldeGestoppteAusnahme(b, "Umgebung::~Umgebung");
    } catch (std::exception const& e) {
        MeldeGestoppteAusnahme(e, "Umgebung::~Umgebung");
    }
}

Text Umgebung::GibKlassenname() const
{
    return Text("Umgebung");
}

bool Umgebung::KannVernichten() const
{
    return !Beendend();
}

Halter::~Halter()
{
    Umgebung* alt = std::exchange(g_pInstanz, nullptr);
    g_pVeroeffentlicht.store(nullptr);
    UmgebungIntern::Zerstoere(alt);
}

void UmgebungIntern::Zerstoere(Umgebung* umgebung)
{
    delete umgebung;
}

// ----------------------------------------------------------------- life cycle

Umgebung* Umgebung::Objekt()
{
    if (!UmgebungIntern::s_bProfilGelesen.load(std::memory_order_acquire)) {
        Sync::RegionLock sperre(&UmgebungIntern::SperreUmgebung());
        if (!UmgebungIntern::s_bProfilGelesen.load(std::memory_order_relaxed)) {
            // Marked first: an exception of the reading leaves it read.
            UmgebungIntern::s_bProfilGelesen.store(true, std::memory_order_release);
            LiesProfil(m_eTextType, 0);
        }
    }
    if (Umgebung* umgebung = g_pVeroeffentlicht.load(std::memory_order_acquire))
        return umgebung;

    // Another thread that is making the instance holds this lock: wait for it
    // rather than answer null, which only the making thread itself may get.
    Sync::RegionLock sperre(&UmgebungIntern::SperreUmgebung());
    if (g_pInstanz != nullptr)
        return g_pInstanz;
    if (UmgebungIntern::s_bErzeugung)
        return nullptr;

    UmgebungIntern::s_bErzeugung = true;
    Umgebung* neu = nullptr;
    try {
        neu = new Umgebung();
    } catch (...) {
        UmgebungIntern::s_bErzeugung = false;
        throw;
    }
    UmgebungIntern::s_bErzeugung = false;
    g_pInstanz = neu;
    static Halter halter;

    // Published also when an initialiser throws: the instance stays made.
    struct Veroeffentlichen {
        Umgebung* p;
        ~Veroeffentlichen() { g_pVeroeffentlicht.store(p, std::memory_order_release); }
    } veroeffentlichen{neu};

    if (m_nExitFlag == 0) {
        m_nExitFlag = 1;
        UmgebungIntern::RegistriereEnde();
    }
    if (m_nExitFlag == 1) {
        // The clean-up of an earlier environment emptied the list and the rule
        // registry: the rule sets enter the list again before it runs.
        GibSchemadienste()->RegistriereRegelsaetze();
        // Initialisers may register further ones while they run.
        std::vector<bool (*)()>* liste = UmgebungIntern::Initialisiererliste();
        for (std::size_t i = 0; liste != nullptr && i < liste->size(); ++i) {
            (*liste)[i]();
            liste = UmgebungIntern::Initialisiererliste();
        }
    }
    return neu;
}

void UmgebungIntern::RegistriereEnde()
{
    Sync::RegionLock sperre(&SperreUmgebung());
    if (g_bEndeRegistriert || !g_bKernGeladen || Umgebung::m_nExitFlag < 1)
        return;
    g_bEndeRegistriert = true;
    std::atexit(&Umgebung::Finalize);
}

void UmgebungIntern::KernGeladen()
{
    {
        Sync::RegionLock sperre(&SperreUmgebung());
        g_bKernGeladen = true;
    }
    RegistriereEnde();
}

Umgebung* Umgebung::Starte()
{
    ++m_RefCount;
    return Objekt();
}

void Umgebung::Beende()
{
    if (m_RefCount <= 0)
        return;
    if (--m_RefCount > 0)
        return;
    Sync::RegionLock sperre(&UmgebungIntern::SperreUmgebung());
    Umgebung* alt = std::exchange(g_pInstanz, nullptr);
    g_pVeroeffentlicht.store(nullptr, std::memory_order_release);
    UmgebungIntern::Zerstoere(alt);
    if (!m_bFinalisiert && m_nExitFlag == 1) {
        m_nExitFlag = 2;
        Cleanup();
        m_nExitFlag = 1;
    }
}

bool Umgebung::Startend()
{
    return m_nExitFlag < 1;
}

bool Umgebung::Beendend()
{
    return m_bFinalisiert || m_nExitFlag > 1;
}

void Umgebung::Finalize()
{
    Sync::RegionLock sperre(&UmgebungIntern::SperreFinalisierung());
    m_bFinalisiert = true;
    if (m_RefCount > 0) {
        m_RefCount = 1;
        Beende();
    }
    if (m_nExitFlag == 1) {
        m_nExitFlag = 2;
        Cleanup();
    }
}

void Umgebung::Cleanup()
{
    // The channel first: its threads may still use everything below.
    try {
        GibKommunikationsdienste()->BeendeSofort();
    } catch (AusnahmeBehaelter const& b) {
        MeldeGestoppteAusnahme(b, "Umgebung::Cleanup");
    } catch (std::exception const& e) {
        MeldeGestoppteAusnahme(e, "Umgebung::Cleanup");
    }
    getServiceContainer().Leere();
    GibTranskodierdienste()->SchliesseKonverter();
    GibGeometriedienste()->LeereTransformiererCache();
    GibSchemadienste()->FinalisiereObjektarten();
    GibSchemadienste()->BereinigeReflexion();
    VerdilObjekt::LeereObjekttabelle();

    // A finaliser that fails must not stop the clean-up of the others, least of
    // all at process exit; its failure is reported.
    if (std::vector<int (*)()>* liste = UmgebungIntern::Finalisiererliste()) {
        for (std::size_t i = 0; i < liste->size(); ++i) {
            try {
                (*liste)[i]();
            } catch (AusnahmeBehaelter const& b) {
                MeldeGestoppteAusnahme(b, "Umgebung::Cleanup");
            } catch (std::exception const& e) {
                MeldeGestoppteAusnahme(e, "Umgebung::Cleanup");
            }
        }
        delete UmgebungIntern::Finalisiererliste();
        UmgebungIntern::Finalisiererliste() = nullptr;
    }
    delete UmgebungIntern::Initialisiererliste();
    UmgebungIntern::Initialisiererliste() = nullptr;

    // Closes the schema database and finalises the versions and models; the
    // catalogue is read anew after a restart.
    GibSchemadienste()->BereinigeSchemadatenbank();
    ClearPoolString();
    PasIdentifizierer::Cleanup();
    KoordTypeSpeicher::Vernichte();
    cleanup_stack_walker();
}

bool Umgebung::Initialisierer(bool (*funktion)())
{
    auto*& liste = UmgebungIntern::Initialisiererliste();
    if (liste == nullptr)
        liste = new std::vector<bool (*)()>;
    if (std::find(liste->begin(), liste->end(), funktion) == liste->end())
        liste->push_back(funktion);
    return true;
}

void Umgebung::Finalisierer(int (*funktion)())
{
    auto*& liste = UmgebungIntern::Finalisiererliste();
    if (liste == nullptr)
        liste = new std::vector<int (*)()>;
    if (std::find(liste->begin(), liste->end(), funktion) == liste->end())
        liste->push_back(funktion);
}

void Umgebung::Detacher(void (*funktion)())
{
    m_pDetacherJava = funktion;
}

void Umgebung::Detach()
{
    if (m_pDetacherJava != nullptr)
        m_pDetacherJava();
}

// --------------------------------------------------------- service registries

namespace {

struct Konfigurationsfehler {
    Text text;
    eMeldTyp typ;
};

// Guarded by the delivery lock, as the logger slots are.
std::vector<Konfigurationsfehler>& Befunde()
{
    static std::vector<Konfigurationsfehler> befunde;
    return befunde;
}

// Said while no logger took the messages channel, each once, for the first
// logger registered there; none are kept once it was.
std::vector<Konfigurationsfehler>& Ausstehende()
{
    static std::vector<Konfigurationsfehler> ausstehend;
    return ausstehend;
}
bool g_bErsterProtokollant = false;

} // namespace

void UmgebungIntern::MeldeKonfigurationsfehler(Text const& text, eMeldTyp typ)
{
    Sync::RegionLock sperre(&Zustellsperre());
    Befunde().push_back({text, typ});
    if (!g_bErsterProtokollant && Lies(Umgebung::m_pProtoObj) == nullptr) {
        auto& ausstehend = Ausstehende();
        // The first text and the first kernel object each read the configuration.
        bool const bekannt = std::any_of(ausstehend.begin(), ausstehend.end(),
                                         [&](Konfigurationsfehler const& f) { return f.text == text; });
        if (!bekannt)
            ausstehend.push_back({text, typ});
    }
    Umgebung::Melde(-1, text, typ, pt_meldungen);
}

void UmgebungIntern::LeereKonfigurationsfehler()
{
    Sync::RegionLock sperre(&Zustellsperre());
    Befunde().clear();
}

void UmgebungIntern::VerwerfeAusstehendeKonfigurationsfehler(bool nachholen)
{
    Sync::RegionLock sperre(&Zustellsperre());
    Ausstehende().clear();
    g_bErsterProtokollant = !nachholen;
}

Text Umgebung::GibKonfigurationsfehler()
{
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    Text alle;
    for (Konfigurationsfehler const& f : Befunde()) {
        if (alle.size() != 0)
            alle += Text("\n");
        alle += f.text;
    }
    return alle;
}

Protokollant* Umgebung::Registriere(Protokollant* logger, eProtokollTyp kanal)
{
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    Protokollant** slot = nullptr;
    switch (kanal) {
    case pt_meldungen:
        slot = &m_pProtoObj;
        break;
    case pt_aufrufe:
        slot = &m_pProtoLogg;
        break;
    case pt_statuszeilen:
        slot = &m_pProtoStatus;
        break;
    default:
        return nullptr;
    }
    Protokollant* alt = Tausche(*slot, logger);
    if (alt != nullptr)
        alt->m_eProtokollTyp = pt_keiner;
    // Exceptions stopped below the environment are reported on this channel from now on.
    if (kanal == pt_meldungen)
        SetzeAusnahmeberichter(&UmgebungIntern::BerichteGestoppteAusnahme);
    if (logger != nullptr)
        logger->m_eProtokollTyp = kanal;
    if (kanal == pt_meldungen && logger != nullptr && !g_bErsterProtokollant) {
        g_bErsterProtokollant = true;
        std::vector<Konfigurationsfehler> ausstehend;
        ausstehend.swap(Ausstehende());
        for (Konfigurationsfehler const& f : ausstehend)
            logger->Melde(-1, f.text, f.typ);
    }
    return alt;
}

Fortschrittswaechter* Umgebung::Registriere(Fortschrittswaechter* waechter)
{
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    Fortschrittswaechter* alt = Tausche(m_pFortschrObj, waechter);
    if (alt != nullptr)
        alt->m_bRegistriert = false;
    if (waechter != nullptr)
        waechter->m_bRegistriert = true;
    return alt;
}

Abbruchsignal* Umgebung::Registriere(Abbruchsignal* signal)
{
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    Abbruchsignal* alt = Tausche(m_pAbbruchObj, signal);
    if (alt != nullptr)
        alt->m_bRegistriert = false;
    if (signal != nullptr)
        signal->m_bRegistriert = true;
    return alt;
}

Transformierer* Umgebung::Registriere(Transformierer* transformierer)
{
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    return Tausche(m_pTransformer, transformierer);
}

Transformierer* Umgebung::GibTransformierer()
{
    // Both defaults are made on the first call from any thread, the geometry's
    // before the registered one is looked at; the choice between them is made anew
    // on every call.
    Geometriedienste const& geometrie = *GibGeometriedienste();
    Transformierer* const ogr = geometrie.GibStandardtransformierer(true);
    Transformierer* const formeln = geometrie.GibStandardtransformierer(false);
    if (Transformierer* registriert = Lies(m_pTransformer))
        return registriert;
    return m_bOgrTransformierer ? ogr : formeln;
}

void Umgebung::Registriere(Objektart const* art, ObjektWandler* wandler)
{
    if (art == nullptr || wandler == nullptr)
        throw TypUngueltig(Text(Umgebungsmeldung::kParameterUnvollstaendig), at_TypUnpassend, mt_fehler,
                           nullptr);
    GibSchemadienste()->RegistriereObjektWandler(art, wandler);
}

Transkodierer* Umgebung::Registriere(Transkodierer* transkodierer)
{
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    return Tausche(m_pTranscoder, transkodierer);
}

Transkodierer* Umgebung::GibTranskodierer()
{
    // The default is made on the first call, also when a transcoder is registered.
    Transkodierer* const standard = GibTranskodierdienste()->GibStandardtranskodierer();
    Transkodierer* const registriert = Lies(m_pTranscoder);
    return registriert != nullptr ? registriert : standard;
}

Text Umgebung::Transkodiere(Text const& text, eKodierung quelle, eKodierung ziel)
{
    return GibTranskodierer()->Transkodiere(text, quelle, ziel);
}

std::string Umgebung::Transkodiere(std::string const& s, eKodierung quelle, eKodierung ziel)
{
    Transkodierdienste const& dienste = *GibTranskodierdienste();
    dienste.GibStandardtranskodierer();
    if (Transkodierer* registriert = Lies(m_pTranscoder))
        return registriert->Transkodiere(Text(s), quelle, ziel).AlsString();
    return dienste.Transkodiere(s, quelle, ziel);
}

bool Umgebung::Transformiere(Koordinate& koordinate, eKoordRefSys ziel, bool option)
{
    Transformierer* transformierer = GibTransformierer();
    transformierer->ErlaubeInitialisierung(m_bSrsInitialisieren);
    return transformierer->Transformiere(koordinate, ziel, option);
}

Protokollant* Umgebung::GibProtokollant(eProtokollTyp kanal)
{
    switch (kanal) {
    case pt_meldungen:
        return Lies(m_pProtoObj);
    case pt_aufrufe:
        return Lies(m_pProtoLogg);
    case pt_statuszeilen:
        return Lies(m_pProtoStatus);
    default:
        return nullptr;
    }
}

Fortschrittswaechter* Umgebung::GibFortschrittswaechter()
{
    return Lies(m_pFortschrObj);
}

Abbruchsignal* Umgebung::GibAbbruchsignal()
{
    return Lies(m_pAbbruchObj);
}

void UmgebungIntern::EntferneAusSlots(VerdilObjekt const* objekt)
{
    if (objekt == nullptr)
        return;
    // Waits for a message being delivered to the object.
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    for (Protokollant** slot : {&Umgebung::m_pProtoObj, &Umgebung::m_pProtoLogg, &Umgebung::m_pProtoStatus})
        Entferne(*slot, objekt);
    Entferne(Umgebung::m_pFortschrObj, objekt);
    Entferne(Umgebung::m_pAbbruchObj, objekt);
    Entferne(Umgebung::m_pTransformer, objekt);
    Entferne(Umgebung::m_pTranscoder, objekt);
}

void Umgebung::Austragen(VerdilObjekt* objekt)
{
    UmgebungIntern::EntferneAusSlots(objekt);
}

// The slots are static: a logger destroyed while no instance exists (after a
// Beende) must leave them as well, or the next message would reach a dead object.
void Umgebung::EntferneProtokollant(Protokollant* logger)
{
    UmgebungIntern::EntferneAusSlots(logger);
}

void Umgebung::EntferneTransformierer(Transformierer* transformierer)
{
    if (transformierer == nullptr)
        return;
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    Entferne(m_pTransformer, transformierer);
}

void Umgebung::EntferneTranskodierer(Transkodierer* transkodierer)
{
    if (transkodierer == nullptr)
        return;
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    Entferne(m_pTranscoder, transkodierer);
}

// ---------------------------------------------------------- message reporting

thread_local bool Umgebung::m_bMeldet = false;

void Umgebung::Melde(int nummer, Text const& text, eMeldTyp typ, eProtokollTyp kanal)
{
    MeldetWaechter waechter;
    // The reader's worker threads report too: a logger gets one message at a
    // time, so that a host's logger need not guard itself. Recursive, for a
    // logger that reports on its own.
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    Protokollant* logger = nullptr;
    switch (kanal) {
    case pt_meldungen:
        logger = Lies(m_pProtoObj);
        if (logger != nullptr && !m_bGeometrieMessages && text.size() >= 5) {
            bool geometrie = text.substr(0, 5).lower() == TextGeoPraefix() ||
                text.find(TextSplinemeldung(), 0) != Text::npos;
            if (geometrie)
                logger = nullptr;
        }
        break;
    case pt_aufrufe:
        logger = Lies(m_pProtoLogg);
        break;
    case pt_statuszeilen:
        logger = Lies(m_pProtoStatus);
        break;
    default:
        break;
    }
    if (logger == nullptr)
        return;
    // Held while it delivers: a logger freed meanwhile, from its own Melde or
    // from another thread, goes when the message is through.
    Benutzerhalt<Protokollant> const halt = Benutzerkreis::Halte(logger);
    if (halt)
        halt->Melde(nummer, text, typ);
}

eMeldTyp Umgebung::Fehlerstufe(int const& schwere)
{
    switch (schwere) {
    case 0:
        return mt_info;
    case 1:
        return mt_warnung;
    default:
        return mt_fehler;
    }
}

namespace {

using MeldungsZeiger = std::unique_ptr<msg::Message>;

// Delivers a catalogue message on the messages channel at the level its
// catalogue severity gives.
void Liefere(msg::Message const& meldung)
{
    Umgebung::Melde(meldung.GetNumber(), AlsKernText(meldung.GetText()),
                    Umgebung::Fehlerstufe(meldung.GetSeverity()), pt_meldungen);
}

char const* GenerischerSchluessel(eMeldTyp typ)
{
    switch (typ) {
    case mt_fehler:
        return "Fehler";
    case mt_warnung:
        return "Warnung";
    case mt_debug:
        return "Debug";
    case mt_abbruch:
        return "Abbruch";
    default:
        return "Info";
    }
}

// One parameter of a catalogue message about a domain object: a text (null
// leaves the placeholder as it is) or a number written as a signed 32-bit value.
struct Parameter {
    char const* text = nullptr;
    bool istZahl = false;
    unsigned int zahl = 0;

    Parameter(char const* t) : text(t) {}
    Parameter(unsigned int const& n) : istZahl(true), zahl(n) {}
};

void MeldeFehler(char const* klasse, char const* schluessel, std::initializer_list<Parameter> werte,
                 char const* kennung)
{
    if (Umgebung::GibProtokollant(pt_meldungen) == nullptr)
        return;
    msg::MessageHandler* handler = msg::MessageHandler::Instance();
    MeldungsZeiger meldung(handler->Find(g_szVerdilDomaene, schluessel));
    if (meldung) {
        meldung->SetParameter(0, klasse);
        int index = 1;
        for (Parameter const& p : werte) {
            if (p.istZahl)
                meldung->SetParameter(index, static_cast<int>(p.zahl));
            else
                meldung->SetParameter(index, p.text);
            ++index;
        }
        meldung->SetParameter(9, kennung != nullptr ? kennung : "?");
    } else {
        meldung.reset(handler->NotFound());
        if (!meldung)
            return;
        meldung->SetParameter(0, g_szVerdilDomaene);
        meldung->SetParameter(1, schluessel != nullptr ? schluessel : "");
        meldung->SetParameter(2, "");
    }
    Liefere(*meldung);
}

} // namespace

void Umgebung::Meldung(Text const& text, eMeldTyp typ, char const* schluessel)
{
    if (Lies(m_pProtoObj) == nullptr)
        return;
    msg::MessageHandler* handler = msg::MessageHandler::Instance();
    MeldungsZeiger meldung;
    char const* gesucht = schluessel;
    if (schluessel != nullptr)
        meldung.reset(handler->Find(g_szVerdilDomaene, schluessel));
    if (!meldung) {
        gesucht = GenerischerSchluessel(typ);
        meldung.reset(handler->Find(g_szVerdilDomaene, gesucht));
    }
    std::string schmal = Schmal(text);
    if (meldung) {
        meldung->SetParameter(1, schmal.c_str());
    } else {
        meldung.reset(handler->NotFound());
        if (!meldung)
            return;
        meldung->SetParameter(0, g_szVerdilDomaene);
        meldung->SetParameter(1, gesucht);
        meldung->SetParameter(2, (Umgebungsmeldung::kMeldungstext + schmal).c_str());
    }
    Liefere(*meldung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* kennung,
                             char const*)
{
    MeldeFehler(klasse, schluessel, {p1}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                             char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, p2}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                             char const* p3, char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, p2, p3}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                             char const* p3, char const* p4, char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, p2, p3, p4}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                             char const* p3, char const* p4, char const* p5, char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, p2, p3, p4, p5}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                             char const* p3, char const* p4, char const* p5, char const* p6,
                             char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, p2, p3, p4, p5, p6}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1,
                             unsigned int const& n1, char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, n1}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1,
                             unsigned int const& n1, unsigned int const& n2, char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, n1, n2}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1,
                             unsigned int const& n1, unsigned int const& n2, unsigned int const& n3,
                             char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, n1, n2, n3}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, char const* p1, char const* p2,
                             unsigned int const& n1, unsigned int const& n2, unsigned int const& n3,
                             char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {p1, p2, n1, n2, n3}, kennung);
}

void Umgebung::Fehlermeldung(char const* klasse, char const* schluessel, unsigned int const& n1,
                             char const* kennung, char const*)
{
    MeldeFehler(klasse, schluessel, {n1}, kennung);
}

void UmgebungIntern::BerichteGestoppteAusnahme(std::string const& text)
{
    // Not into a logger that is delivering on this thread: its failure may be
    // what is reported.
    if (Umgebung::GibProtokollant(pt_meldungen) != nullptr && !Umgebung::m_bMeldet)
        Umgebung::Melde(-1, AlsKernText(text), mt_fehler, pt_meldungen);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

// There is no message box to show: a warning goes to the message channel as a
// warning, and to standard error while no logger is registered there.
void Umgebung::Warnung(void*, Text const& text, wchar_t const* titel, int)
{
    if (!m_bWarnungen)
        return;
    std::string inhalt = Schmal(text); // ends at the first NUL character
    std::string zeile = titel != nullptr && *titel != L'\0'
        ? Text::toString(titel, static_cast<uint32_t>(std::wcslen(titel))) + ": " + inhalt
        : inhalt;
    if (Lies(m_pProtoObj) != nullptr)
        Melde(-1, AlsKernText(zeile), mt_warnung, pt_meldungen);
    else
        std::fprintf(stderr, "%s\n", zeile.c_str());
}

Text Umgebung::GibFehlermeldung(structured_exception const& e, char const* subsystem, char const* situation,
                                char const* ort)
{
    if (subsystem == nullptr || *subsystem == '\0')
        subsystem = g_szVerdilDomaene;
    return AlsKernText(format_structured_exception(e, subsystem, situation, ort, true));
}

// Both hold what they call while it runs (Benutzerkreis.h), read from the slot
// under the lock of the holds, so that a watcher or signal the host frees from
// another thread meanwhile goes only when the call returns.
void Umgebung::Fortschrittsmeldung(int wert, eFortTyp typ)
{
    if (Lies(m_pFortschrObj) == nullptr)
        return;
    if (Benutzerhalt<Fortschrittswaechter> const waechter = GibFortschrittswaechterHalt())
        waechter->Melde(wert, typ);
}

bool Umgebung::AbbruchstatusErfragen()
{
    if (Lies(m_pAbbruchObj) == nullptr)
        return false;
    Benutzerhalt<Abbruchsignal> const signal = GibAbbruchsignalHalt();
    return signal && signal->Empfange();
}

Benutzerhalt<Fortschrittswaechter> Umgebung::GibFortschrittswaechterHalt()
{
    return Benutzerkreis::HalteGelesen([] { return Lies(m_pFortschrObj); });
}

Benutzerhalt<Abbruchsignal> Umgebung::GibAbbruchsignalHalt()
{
    return Benutzerkreis::HalteGelesen([] { return Lies(m_pAbbruchObj); });
}

} // namespace Verdil

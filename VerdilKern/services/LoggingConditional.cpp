#include "LoggingConditional.h"

#include "AlsText.h"
#include "AufzaehlungenBasis.h"
#include "Sync.h"
#include "Text.h"
#include "base/Umgebungsdienste.h"
#include "VerdilRoot.h"
#include "base/Ausnahmebericht.h"

#include <atomic>
#include <chrono>
#include <cstdint>

#include <unistd.h>

namespace Verdil {

namespace {

constexpr char kEinrueckung[] = "  ";
constexpr uint32_t kEinrueckungslaenge = 2;
constexpr char kTrenner[] = " ";
constexpr char kAusgang[] = "+ ";
constexpr char kEinheit[] = "ms";
// Tracers made while an entry line is being reported (by code the logger runs)
// are traced up to this depth only.
constexpr int kHoechsteSchachtelung = 2;

// The tracer's process-wide state. Never destroyed: a traced call may end while
// the process exits.
struct Tracerzustand {
    Sync::CriticalRegion sperre;
    Text einrueckung{std::string()};
};

Tracerzustand& Zustand()
{
    static Tracerzustand* const zustand = new Tracerzustand;
    return *zustand;
}

// Counts the entry lines being reported; read without the lock.
std::atomic<int> g_nSchachtelung{0};

// Millisecond tick count of the system's monotonic clock, in 32 bits.
uint32_t Takt()
{
    auto const jetzt = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(jetzt).count());
}

// Tick count, thread and object, each right-aligned in its field, and a blank.
Text Zeilenanfang(uint32_t takt, void const* objekt)
{
    auto const thread = static_cast<uintptr_t>(::gettid());
    Text zeile = AlsText(static_cast<unsigned long long>(takt), 12, ' ');
    zeile += Text(kTrenner);
    zeile += AlsText(reinterpret_cast<void*>(thread), 10, ' ');
    zeile += Text(kTrenner);
    zeile += AlsText(const_cast<void*>(objekt), 10, ' ');
    zeile += Text(kTrenner);
    return zeile;
}

void Berichte(Text const& zeile)
{
    GibUmgebungsdienste()->Melde(-1, zeile, mt_logging, pt_aufrufe);
}

} // namespace

// The record of one traced call; its entry line is written when it is made.
class LoggingTrace : public VerdilRoot {
public:
    LoggingTrace(int ebene, int zeile, char const* name, void const* objekt);
    ~LoggingTrace();
    LoggingTrace(LoggingTrace const&) = delete;
    LoggingTrace& operator=(LoggingTrace const&) = delete;

private:
    uint32_t m_nStart;
    void const* m_pObjekt;
    int m_nEbene;
    int m_nZeile;
};

LoggingTrace::LoggingTrace(int ebene, int zeile, char const* name, void const* objekt)
    : m_nStart(0), m_pObjekt(objekt), m_nEbene(ebene), m_nZeile(zeile)
{
    Tracerzustand& zustand = Zustand();
    Sync::RegionLock sperre(&zustand.sperre);
    m_nStart = Takt();
    Text text = Zeilenanfang(m_nStart, m_pObjekt);
    text += zustand.einrueckung;
    text += AlsText(m_nZeile, 6, '0');
    text += Text(kTrenner);
    text += Text(name);
    {
        // Leaves the count as it found it, also when the logger throws.
        struct Zaehler {
            Zaehler() { ++g_nSchachtelung; }
            ~Zaehler() { --g_nSchachtelung; }
        } zaehler;
        Berichte(text);
    }
    zustand.einrueckung += Text(kEinrueckung);
}

LoggingTrace::~LoggingTrace()
{
    Tracerzustand& zustand = Zustand();
    Sync::RegionLock sperre(&zustand.sperre);
    uint32_t const ende = Takt();
    Text& einrueckung = zustand.einrueckung;
    if (einrueckung.size() > kEinrueckungslaenge)
        einrueckung.erase(0, kEinrueckungslaenge);
    else if (einrueckung.size() == kEinrueckungslaenge)
        einrueckung.clear();
    Text text = Zeilenanfang(ende, m_pObjekt);
    text += einrueckung;
    text += Text(kAusgang);
    text += AlsText(ende - m_nStart);
    text += Text(kEinheit);
    // A destructor must not throw: a logger that fails loses the exit line.
    FuehreAusOhneAusnahme("LoggingConditional::~LoggingConditional", [&text] { Berichte(text); });
}

LoggingConditional::LoggingConditional(int ebene, int zeile, char const* name, void const* objekt)
    : m_pTrace(nullptr)
{
    if (g_nSchachtelung.load(std::memory_order_relaxed) < kHoechsteSchachtelung &&
        *GibUmgebungsdienste()->bLogging && ebene <= *GibUmgebungsdienste()->nLogLevel)
        m_pTrace = new LoggingTrace(ebene, zeile, name, objekt);
}

LoggingConditional::~LoggingConditional()
{
    delete m_pTrace;
}

} // namespace Verdil

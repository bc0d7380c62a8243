// structured_exception, its stack trace through the process-wide stack walker, the
// translator of processor faults and the texts read from any structured_exception.

#include "structured_exception.h"

#include "Sync.h"
#include "Text.h"
#include "base/Zahlform.h"
#include "base/Katalogdienste.h"
#include "base/Stapelwalker.h"
#include "base/Prozessorfehler.h"
#include "platform/Signale.h"
#include "platform/Stapel.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace {

using Verdil::kAusnahmeDomaene;
using Verdil::kAusnahmeSchluessel;
// Stands in for an empty domain or key, so domain() and key() never return an empty text.
char const kAbwesend[] = "?";

// Read and written with relaxed order, which is enough because no other data depends on the
// switch.
std::atomic<bool> g_stapelSchalter{true};

// Collects the frame lines of one walk: only lines that name a file by its path are
// kept, the innermost frames (the trace-taking code) are dropped, and each path is
// shortened to its last directory and file name.
class MyStackWalker : public Verdil::Plattform::StackWalker {
public:
    ~MyStackWalker() override = default;

    // The collected text; empty when nothing was collected.
    std::string const& GibText() const
    {
        // A shared empty string, so that a reference can be returned even when m_pText is null.
        static std::string const leer;
        return m_pText ? *m_pText : leer;
    }

    // Must follow each walk: the walker is shared, and without the reset the next trace would
    // continue this text, and its own innermost frames would no longer be dropped.
    void Zuruecksetzen()
    {
        m_pText.reset();
        m_nZeilen = 0;
    }

protected:
    void OnOutput(char const* zeile) override
    {
        // Created before the line is judged, so a walk whose lines are all rejected leaves an
        // empty text, not a null pointer.
        if (!m_pText)
            m_pText = std::make_unique<std::string>();
        if (!IstRahmenzeile(zeile))
            return;
        // Only lines that passed the filter are counted; the first three are dropped and the
        // fourth is the first one kept.
        if (++m_nZeilen <= kUebersprungen)
            return;

        std::string l = Kuerze(zeile);
        // Adds a line break only where the previous line did not bring one, so no blank lines
        // arise.
        if (!m_pText->empty() && m_pText->back() != '\n')
            m_pText->push_back('\n');
        m_pText->append(l);
    }

private:
    static constexpr int kUebersprungen = 3;

    static bool IstRahmenzeile(char const* zeile)
    {
        // The comparison covers seven characters, and each of these prefixes has exactly seven. A
        // shorter one added here would match only a line equal to it.
        for (char const* vorsilbe : {"SymInit", "OS-Vers", "Cannot ", "ERROR: "})
            if (std::strncmp(zeile, vorsilbe, 7) == 0)
                return false;
        // A frame line begins with the module's path.
        if (std::strchr(zeile, '/') == nullptr || zeile[0] == ' ')
            return false;
        // Looks for the ending anywhere in the line and respects case, so a frame that names such
        // a module is dropped wherever the name stands.
        for (char const* endung : {".exe", ".DLL", ".dll"})
            if (std::strstr(zeile, endung) != nullptr)
                return false;
        return true;
    }

    // Keeps what follows the second-to-last path separator of the module path (the
    // part before " ("), so that symbol names with a slash stay whole.
    static std::string Kuerze(char const* zeile)
    {
        // "/a/b/c/d.cpp (12)" becomes "c/d.cpp (12)". A path with fewer than two separators stays
        // as it is.
        std::string l(zeile);
        std::string::size_type const pfadEnde = l.find(" (");
        std::string::size_type const grenze = pfadEnde == std::string::npos ? l.size() : pfadEnde;
        std::string::size_type letzter = std::string::npos;
        std::string::size_type vorletzter = std::string::npos;
        for (std::string::size_type i = 0; i < grenze; ++i) {
            if (l[i] == '/' || l[i] == '\\') {
                vorletzter = letzter;
                letzter = i;
            }
        }
        if (vorletzter != std::string::npos)
            l.erase(0, vorletzter + 1);
        return l;
    }

    std::unique_ptr<std::string> m_pText;
    int m_nZeilen = 0;
};

// Built on the first call, which the language makes thread-safe. Use it only while holding
// Stapelsperre(), because its text and line count belong to the walk in progress.
MyStackWalker& Stapelwalker()
{
    static MyStackWalker walker;
    return walker;
}

Sync::CriticalRegion& Stapelsperre()
{
    static Sync::CriticalRegion sperre;
    return sperre;
}

// A fault while this thread walks its stack must not walk again.
thread_local bool t_nimmtStapel = false;

// Dereferences the services at once, so they must be in place before message() or
// format_structured_exception() is called.
Verdil::Katalogdienste const& Katalog()
{
    return *Verdil::GibKatalogdienste();
}

} // namespace

// --- structured_exception ------------------------------------------------------

structured_exception::structured_exception(char const* message, bool trace, char const* domain,
                                           char const* key, int parameter_count,
                                           char const* const* parameters)
    : m_strMeldung(message ? message : ""),
      m_strDomaene(domain ? domain : ""),
      m_strSchluessel(key ? key : "")
{
    if (parameters != nullptr) {
        // A null entry becomes an empty string and is not skipped, so the indexes of the later
        // parameters stay right.
        for (int i = 0; i < parameter_count; ++i)
            m_vParameter.emplace_back(parameters[i] ? parameters[i] : "");
    }
    if (trace && stack_trace_enabled())
        NimmStapel();
}

// Takes the fixed domain and key of processor faults and no parameters; the code and the address
// carry the details.
structured_exception::structured_exception(uint32_t code, void const* address, char const* text, bool trace)
    : m_strMeldung(text ? text : ""),
      m_pAdresse(address),
      m_nCode(code),
      m_strDomaene(kAusnahmeDomaene),
      m_strSchluessel(kAusnahmeSchluessel)
{
    // No stack is left to walk after a stack overflow.
    if (trace && stack_trace_enabled() && code != Verdil::Plattform::kStapelueberlauf)
        NimmStapel();
}

// The text is taken through the virtual what(), so an override in a derived class is kept in the
// copy. The buffer of message() is not copied; message() fills it anew on each call.
structured_exception::structured_exception(structured_exception const& other)
    : std::exception(other),
      m_strMeldung(other.what()),
      m_pAdresse(other.m_pAdresse),
      m_nCode(other.m_nCode),
      m_strStapel(other.m_strStapel),
      m_bStapel(other.m_bStapel),
      m_strDomaene(other.m_strDomaene),
      m_strSchluessel(other.m_strSchluessel),
      m_vParameter(other.m_vParameter)
{
}

structured_exception& structured_exception::operator=(structured_exception const& other)
{
    if (this == &other)
        return *this;
    m_pAdresse = other.m_pAdresse;
    m_nCode = other.m_nCode;
    m_strStapel = other.m_strStapel;
    m_bStapel = other.m_bStapel;
    m_strDomaene = other.m_strDomaene;
    m_strSchluessel = other.m_strSchluessel;
    m_vParameter = other.m_vParameter;
    return *this;
}

structured_exception::~structured_exception() = default;

char const* structured_exception::what() const noexcept
{
    return m_strMeldung.c_str();
}

// Looks up the catalogue text for domain and key, with the parameters as values. The returned
// pointer goes into m_strNachricht and holds only until the next call on the same object, so two
// threads must not call this on one object at once.
char const* structured_exception::message() const
{
    std::vector<char const*> werte;
    for (int i = 0; i < parameter_count(); ++i)
        werte.push_back(m_vParameter[static_cast<size_t>(i)].c_str());
    m_strNachricht.clear();
    if (!Katalog().GibText(domain(), key(), werte, m_strNachricht))
        Katalog().GibNichtGefunden({}, m_strNachricht);
    return m_strNachricht.c_str();
}

char const* structured_exception::domain() const
{
    return m_strDomaene.empty() ? kAbwesend : m_strDomaene.c_str();
}

char const* structured_exception::key() const
{
    return m_strSchluessel.empty() ? kAbwesend : m_strSchluessel.c_str();
}

// Gives nullptr outside 0 to parameter_count() - 1. A valid pointer lives as long as the stored
// parameter does.
char const* structured_exception::parameter(int i) const
{
    if (i < 0 || i >= parameter_count())
        return nullptr;
    return m_vParameter[static_cast<size_t>(i)].c_str();
}

void structured_exception::NimmStapel()
{
    // Set before the early return, so it is true even when the walk is skipped and m_strStapel
    // stays empty.
    m_bStapel = true;
    // A fault inside ShowCallstack() can lead through se_translator back to this method on the
    // same thread; the nested exception then goes without a trace.
    if (t_nimmtStapel)
        return;
    t_nimmtStapel = true;
    {
        Sync::RegionLock sperre(&Stapelsperre());
        MyStackWalker& walker = Stapelwalker();
        walker.ShowCallstack();
        std::string const& text = walker.GibText();
        // Copies at most kMaxStapel characters. The copy has to come before the reset, because
        // text refers to the string that the walker owns.
        m_strStapel.assign(text, 0, std::min<size_t>(text.size(), kMaxStapel));
        walker.Zuruecksetzen();
    }
    t_nimmtStapel = false;
}

// --- Free functions ------------------------------------------------------------

std::string format_structured_exception(structured_exception const& e, char const* subsystem,
                                        char const* situation, char const* place, bool trace)
{
    std::string ergebnis;
    std::string fehler;
    // what() is virtual, and an override may return null; the error text then begins with the
    // code.
    if (e.what() != nullptr) {
        fehler = e.what();
        fehler += ' ';
    }
    fehler += "Code: " + Verdil::Zahlform::Hexadezimal(e.code());
    char const* const subsystemtext = subsystem && *subsystem ? subsystem : kAusnahmeDomaene;
    // The catalogue text receives four values in this order: subsystem, error text with code,
    // situation, place. If the entry is missing, the substitute text names the domain and key that
    // were sought.
    if (!Katalog().GibText(e.domain(), e.key(), {subsystemtext, fehler.c_str(), situation, place}, ergebnis))
        Katalog().GibNichtGefunden({e.domain(), e.key(), ""}, ergebnis);
    if (trace) {
        ergebnis += '\n';
        ergebnis += e.stack_trace();
    }
    return ergebnis;
}

// Names the Windows exception codes listed here and gives a general sentence with the number for
// others, so the result is never empty.
std::string se_translator_text(uint32_t code)
{
    switch (code) {
    case 0x80000001u:
        return "guard page";
    case 0x80000002u:
        return "datatype misalignment";
    case 0xC0000005u:
        return "access violation";
    case 0xC0000006u:
        return "in page error";
    case 0xC0000008u:
        return "invalid handle";
    case 0xC000001Du:
        return "illegal instruction";
    case 0xC0000025u:
        return "noncontinuable exception";
    case 0xC0000026u:
        return "invalid disposition";
    case 0xC000008Cu:
        return "array bounds exceeded";
    case 0xC000008Du:
        return "float denormal operand";
    case 0xC000008Eu:
        return "float divide by zero";
    case 0xC000008Fu:
        return "float inexact result";
    case 0xC0000090u:
        return "float invalid operation";
    case 0xC0000091u:
        return "float overflow";
    case 0xC0000092u:
        return "float stack check";
    case 0xC0000093u:
        return "float underflow";
    case 0xC0000094u:
        return "integer divide by zero";
    case 0xC0000095u:
        return "integer overflow";
    case 0xC0000096u:
        return "private instruction";
    case 0xC00000FDu:
        return "stack overflow";
    default:
        break;
    }
    // The filled-in sentence has 88 characters, so it fits with its terminator; snprintf would cut
    // a longer wording.
    char puffer[128];
    std::snprintf(puffer, sizeof puffer,
                  "Exception code 0x%08x could not be mapped to one of the known WIN32 exception "
                  "codes.",
                  code);
    return puffer;
}

void se_translator(uint32_t code, void const* address)
{
    // Breakpoint and single step stay untranslated.
    if (code == 0x80000003u || code == 0x80000004u)
        return;
    // The temporary string lives until the constructor has copied it. The trace is requested here,
    // yet the constructor leaves it out for a stack overflow.
    throw structured_exception(code, address, se_translator_text(code).c_str(), true);
}

int install_se_translator()
{
    Verdil::ArmeUebersetzer();
    return 0;
}

bool stack_trace_enabled()
{
    return g_stapelSchalter.load(std::memory_order_relaxed);
}

// Returns the former setting, so a caller can switch traces off for a while and then restore what
// was there.
bool set_stack_trace_enabled(bool on)
{
    return g_stapelSchalter.exchange(on, std::memory_order_relaxed);
}

// Takes the same lock as NimmStapel, so it waits for a walk on another thread to finish and does
// not empty the text under it.
void cleanup_stack_walker()
{
    Sync::RegionLock sperre(&Stapelsperre());
    Stapelwalker().Zuruecksetzen();
}

unsigned number_of_processors()
{
    // The standard library may answer 0 when the number is unknown; callers get at least 1 and can
    // divide by it.
    unsigned const anzahl = std::thread::hardware_concurrency();
    return anzahl == 0 ? 1 : anzahl;
}

namespace Verdil {

// Acts per thread: IstThreadArmiert() makes a repeated call on an armed thread do nothing. The
// translator is installed before the thread is armed, so an armed thread finds it in place.
void ArmeUebersetzer()
{
    if (Plattform::IstThreadArmiert())
        return;
    Plattform::InstalliereUebersetzer(&se_translator);
    Plattform::ArmeThread();
}

bool IstUebersetzerBereit()
{
    return Plattform::IstThreadArmiert();
}

// Calls both accessors just to construct their static objects now, so a later trace, perhaps taken
// during a fault, finds the lock and the walker ready.
void BereiteStapelwalkerVor()
{
    Stapelsperre();
    Stapelwalker();
    Plattform::BereiteStapelVor();
}

Text GibMeldung(structured_exception const* e)
{
    if (e == nullptr || e->what() == nullptr)
        return Text();
    return Text(e->what());
}

Text GibStackTrace(structured_exception const* e)
{
    if (e == nullptr)
        return Text();
    return Text(e->stack_trace());
}

// Joins message and trace with a space. If one of them is empty, the other stands alone without
// the space; a null pointer gives an empty text.
Text GibDebugMeldung(structured_exception const* e)
{
    if (e == nullptr)
        return Text();
    std::string meldung = e->what() ? e->what() : "";
    std::string const stapel = e->stack_trace();
    if (meldung.empty())
        return Text(stapel.c_str());
    if (!stapel.empty()) {
        meldung += ' ';
        meldung += stapel;
    }
    return Text(meldung.c_str());
}

} // namespace Verdil

// --- Self-test of the translator ---------------------------------------------------
//
// The faults must really happen: the operands come from volatile objects, so the
// compiler can neither see them nor replace the fault by a trap of its own, and the
// sanitizers must not report them first.

namespace {

// The pointer itself is volatile, not the int it points to, so the compiler must load it and
// cannot assume it to be null.
int* volatile g_nullzeiger = nullptr;
volatile int g_null = 0;
// Stays false in this code. Being volatile, it has to be read in each call, so the compiler cannot
// treat the recursion as endless.
volatile bool g_halt = false;

__attribute__((noinline, no_sanitize("address", "undefined"))) int LiesNullzeiger()
{
    return *g_nullzeiger;
}

__attribute__((noinline, no_sanitize("undefined"))) int TeileDurchNull(int zaehler)
{
    return zaehler / g_null;
}

__attribute__((noinline, no_sanitize("address", "undefined"))) int Rekursion(int tiefe)
{
    // Each call takes at least 4096 bytes of stack, so the overflow comes after few calls;
    // volatile keeps the array from being removed.
    volatile char rahmen[4096];
    rahmen[0] = static_cast<char>(tiefe);
    if (g_halt)
        return rahmen[0];
    // The addition after the call needs this frame's array, which keeps the recursion from being
    // turned into a loop that uses no stack.
    return Rekursion(tiefe + 1) + rahmen[0];
}

} // namespace

namespace Verdil {

// 0 reads through a null pointer, 1 divides by zero, 2 exhausts the stack; other values return 0
// without a fault. The calling thread should have passed through ArmeUebersetzer() first, so that
// the fault reaches se_translator.
int LoeseProzessorfehlerAus(int art)
{
    switch (art) {
    case 0:
        return LiesNullzeiger();
    case 1:
        return TeileDurchNull(1);
    case 2:
        return Rekursion(0);
    default:
        return 0;
    }
}

} // namespace Verdil

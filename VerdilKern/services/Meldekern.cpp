/*
 * Turns a module's numbered message entries into finished lines, collects them in one process-wide
 * buffer, counts them by severity and raises a fatal one through the thrower when no hook is set.
 * A report passes the number check and the suppression threshold, has its references resolved and
 * its arguments substituted, and is then formatted, stored, handed to the hook and counted.
 * References made by emsg_reference stand for another entry's text and are resolved only when they
 * arrive as arguments. Hook, thrower and box can be exchanged at run time.
 */
#include "services/Meldekern.h"

#include "services/PasString.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace Verdil {

namespace {

// The core's own reports, all fatal. They go out through emsg_report0 without arguments, so their
// texts are used as they stand.
const EmsgEntry kEmsg[] = {
    {3, "ilcod", "illegal error code detected [process aborted]"},
    {3, "ilarg", "illegal indirect argument detected [process aborted]"},
    {3, "ilsev", "illegal severity code detected [process aborted]"},
};

// Positions in kEmsg counted from 1; table and numbers must change together.
constexpr int16_t kIlcod = 1;
constexpr int16_t kIlarg = 2;
constexpr int16_t kIlsev = 3;

// Indexed by severity: 0 information, 1 warning, 2 error, 3 fatal.
constexpr char kSchwereBuchstaben[] = "IWEF";
constexpr size_t kMindestPuffer = 256;
constexpr char kStatistikTitel[] = "Message Statistics";

struct EmsgState {
    char* buffer = nullptr; // collected lines, each ended by CR LF
    size_t size = 0;
    size_t used = 0;
    bool startOver = true; // the next line replaces the buffer's content
    // Index 0 to 4, because suppressing severity 3 sets the threshold to 4.
    int levels[5] = {};    // suppression level counters, by threshold
    int threshold = 0;     // entries below this severity are not reported
    int counts[4] = {};    // lines by severity
    EmsgHook hook = nullptr;
    bool keepText = true;
    int16_t number = 0; // number of the line being handed to the hook
};

// Without the state's buffer lines are simply not collected; the state never
// uses the memory routines, which report through this core themselves.
EmsgState& Zustand()
{
    static EmsgState s_zustand = [] {
        EmsgState s;
        s.buffer = static_cast<char*>(std::calloc(kMindestPuffer, 1));
        s.size = s.buffer ? kMindestPuffer : 0;
        return s;
    }();
    return s_zustand;
}

// The page store installs its own thrower (AbbruchFehler) when it starts.
void WirfPasFehler(const char* zeile, int nummer)
{
    throw PasFehler(zeile, nummer);
}

void SchreibeNachStderr(const char* caption, const char* text)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

// Never null: the setters put the default back when given null, so callers need no check.
EmsgThrower s_pWerfer = &WirfPasFehler;
EmsgBox s_pBox = &SchreibeNachStderr;

int s_nGestartet = 0;

[[noreturn]] void Wirf(const char* zeile, int nummer)
{
    s_pWerfer(zeile, nummer);
    throw PasFehler(zeile, nummer); // a thrower that returns must not let the report go on
}

// Message references name their module by an index into this table (addresses
// are wider than the 4 bytes of the reference). Reference texts are kept for the
// life of the process, one per module and number, so that a reference is known by
// its text's address and an ordinary text starting with 0xFF is never mistaken
// for one.
struct Referenzen {
    std::vector<const EmsgModule*> module;
    // Each array has its own allocation, so its address stays the same while the vector grows.
    std::vector<std::unique_ptr<std::array<char, 8>>> texte;
};

// Never destroyed: the page file may still report while the process exits.
Referenzen& GibReferenzen()
{
    static Referenzen* s_pReferenzen = new Referenzen;
    return *s_pReferenzen;
}

// Adds an unknown module at the end. Entries are never removed or moved, so an index stored in a
// reference stays valid.
uint32_t ModulIndex(const EmsgModule* module)
{
    auto& module_ = GibReferenzen().module;
    auto it = std::find(module_.begin(), module_.end(), module);
    if (it != module_.end())
        return uint32_t(it - module_.begin());
    module_.push_back(module);
    return uint32_t(module_.size() - 1);
}

void Haenge(EmsgState& st, const std::string& zeile)
{
    if (st.startOver) {
        st.startOver = false;
        st.used = 0;
        if (st.buffer)
            st.buffer[0] = '\0';
    }
    if (st.keepText) {
        // Room for the line, CR LF and the closing zero.
        size_t noetig = st.used + zeile.size() + 3;
        if (noetig > st.size) {
            // Doubles, or takes the exact need if that is more: with 256 bytes, 250 used and a
            // line of 40, 293 are needed and 512 allocated.
            size_t groesse = std::max({st.size * 2, kMindestPuffer, noetig});
            char* neu = static_cast<char*>(std::calloc(groesse, 1));
            if (neu) {
                if (st.buffer)
                    std::memcpy(neu, st.buffer, st.used + 1);
                std::free(st.buffer);
                st.buffer = neu;
                st.size = groesse;
            } else {
                s_pBox(kStatistikTitel,
                       "Reallocation of Message Buffer failed.\nContinue using the old buffer.");
                // Reports the counts before they are cleared, since the lines they stand for are
                // dropped with the old buffer's content.
                emsg_statistics();
                st.used = 0;
                if (st.buffer)
                    st.buffer[0] = '\0';
                std::fill(std::begin(st.counts), std::end(st.counts), 0);
            }
        }
        // Checked again because after a failed allocation even the emptied old buffer may be too
        // small. The line is then not collected, but the hook still gets it.
        if (st.used + zeile.size() + 3 <= st.size) {
            std::memcpy(st.buffer + st.used, zeile.data(), zeile.size());
            st.used += zeile.size();
            std::memcpy(st.buffer + st.used, "\r\n", 3);
            st.used += 2;
        }
    }
    // Comes last, so the line is already stored if the hook throws.
    if (st.hook)
        st.hook(zeile.c_str());
}

// The module name loses its first character: entry 1 of "emsg" gives "msg-F-ilcod - illegal error
// code detected [process aborted]". Both names are copied and terminated first, as they may fill
// their arrays.
std::string FormatiereZeile(const EmsgModule& module, const EmsgEntry& entry, int schwere, const char* text)
{
    char name[sizeof module.name];
    std::memcpy(name, module.name, sizeof name);
    name[sizeof name - 1] = '\0';
    char kennung[sizeof entry.identifier];
    std::memcpy(kennung, entry.identifier, sizeof kennung);
    kennung[sizeof kennung - 1] = '\0';

    const char* format = "%3s-%c-%5s - %s";
    // The first call only measures the length, so a long text is never cut.
    int laenge = std::snprintf(nullptr, 0, format, name + 1, kSchwereBuchstaben[schwere], kennung, text);
    std::string zeile(size_t(laenge), '\0');
    std::snprintf(zeile.data(), zeile.size() + 1, format, name + 1, kSchwereBuchstaben[schwere], kennung,
                  text);
    return zeile;
}

} // namespace

const EmsgModule emsg_module = {"emsg", 3, kEmsg};

void emsg_report(const EmsgModule* module, int16_t number, int count, PasString* const* args)
{
    std::vector<PasStringHalter> halter;
    std::vector<PasString*> argumente;
    // Up to two holders per argument: the one passed in and the text that replaces a reference.
    halter.reserve(size_t(std::max(count, 0)) * 2);
    for (int i = 0; args && i < count; ++i) {
        halter.emplace_back(args[i]);
        argumente.push_back(args[i]);
    }

    // Numbers count from 1. The return is reached when a hook is set or fatal reports are
    // suppressed; otherwise the core's own report throws.
    if (!module || number < 1 || number > module->count) {
        emsg_report0(&emsg_module, kIlcod);
        return;
    }
    const EmsgEntry& entry = module->entries[number - 1];
    int schwere = std::min<int>(entry.severity, 3);
    EmsgState& st = Zustand();
    // At threshold 4 even a fatal report ends here, without line, count or exception.
    if (schwere < st.threshold)
        return;

    for (PasString*& argument : argumente) {
        const EmsgModule* ziel = nullptr;
        int16_t zielNummer = 0;
        if (!argument || !emsg_is_reference(argument, &ziel, &zielNummer))
            continue;
        if (!ziel || zielNummer < 1 || zielNummer > ziel->count) {
            emsg_report0(&emsg_module, kIlarg);
            argument = pstr_empty();
        } else {
            argument = pstr_borrow(ziel->entries[zielNummer - 1].text);
        }
        halter.emplace_back(argument);
    }

    std::string text = entry.text;
    if (!argumente.empty()) {
        PasStringHalter ergebnis(
            pstr_substitute(pstr_borrow(entry.text), '&', '.', int(argumente.size()), argumente.data()));
        text = ergebnis.GibText();
    }
    std::string zeile = FormatiereZeile(*module, entry, schwere, text.c_str());

    // Set before the line is handed over, because emsg_throwing_hook reads it from the state.
    st.number = number;
    Haenge(st, zeile);
    ++st.counts[schwere];
    // With a hook set, a fatal report returns to its caller unless the hook itself throws.
    if (schwere == 3 && !st.hook) {
        emsg_statistics();
        Wirf(zeile.c_str(), number);
    }
}

void emsg_report0(const EmsgModule* module, int16_t number)
{
    emsg_report(module, number, 0, nullptr);
}

void emsg_report1(const EmsgModule* module, int16_t number, PasString* arg0)
{
    emsg_report(module, number, 1, &arg0);
}

void emsg_report2(const EmsgModule* module, int16_t number, PasString* arg0, PasString* arg1)
{
    PasString* args[] = {arg0, arg1};
    emsg_report(module, number, 2, args);
}

PasString* emsg_reference(const EmsgModule* module, int16_t number)
{
    uint32_t index = ModulIndex(module);
    // Marker, module index and number, low bytes first: index 1 and number 300 give FF 01 00 00 00
    // 2C 01 00. The zero bytes inside are why whole arrays are compared, not C strings.
    std::array<char, 8> bytes = {'\xFF',
                                 char(index & 0xFF),
                                 char((index >> 8) & 0xFF),
                                 char((index >> 16) & 0xFF),
                                 char((index >> 24) & 0xFF),
                                 char(uint16_t(number) & 0xFF),
                                 char((uint16_t(number) >> 8) & 0xFF),
                                 '\0'};
    auto& texte = GibReferenzen().texte;
    auto it = std::find_if(texte.begin(), texte.end(), [&](const auto& t) { return *t == bytes; });
    if (it == texte.end()) {
        texte.push_back(std::make_unique<std::array<char, 8>>(bytes));
        it = texte.end() - 1;
    }
    return pstr_borrow((*it)->data());
}

bool emsg_is_reference(PasString* s, const EmsgModule** module, int16_t* number)
{
    PasStringHalter h(s);
    // A cheap test that spares ordinary texts the search; the address comparison below decides.
    if (!s || s->text[0] != '\xFF')
        return false;
    const auto& texte = GibReferenzen().texte;
    auto it = std::find_if(texte.begin(), texte.end(), [&](const auto& t) { return t->data() == s->text; });
    if (it == texte.end())
        return false;
    const auto& b = **it;
    uint32_t index = uint32_t(uint8_t(b[1])) | uint32_t(uint8_t(b[2])) << 8 | uint32_t(uint8_t(b[3])) << 16 |
        uint32_t(uint8_t(b[4])) << 24;
    const auto& module_ = GibReferenzen().module;
    if (module)
        *module = index < module_.size() ? module_[index] : nullptr;
    if (number)
        *number = int16_t(uint16_t(uint8_t(b[5]) | uint8_t(b[6]) << 8));
    return true;
}

// Mutes the given severity and those below it. A call never lowers the threshold, and it is
// counted at the level then in force: after suppress(0) and suppress(2) the threshold is 3, with
// one call each at levels 1 and 3.
void emsg_suppress(int severity)
{
    if (severity < 0 || severity > 3) {
        emsg_report0(&emsg_module, kIlsev);
        return;
    }
    EmsgState& st = Zustand();
    if (st.threshold < severity + 1)
        st.threshold = severity + 1;
    ++st.levels[st.threshold];
}

// Takes back one call at the current level and falls to the next level still in use, or to 0. In
// the example above the first call leads from 3 to 1, the second to 0.
void emsg_unsuppress()
{
    EmsgState& st = Zustand();
    --st.levels[st.threshold];
    while (st.threshold > 0 && st.levels[st.threshold] <= 0)
        --st.threshold;
}

// Without a hook the text is always kept, whatever keep_text says.
void emsg_set_hook(EmsgHook hook, bool keep_text)
{
    EmsgState& st = Zustand();
    st.hook = hook;
    st.keepText = hook ? keep_text : true;
}

void emsg_throwing_hook(const char* zeile)
{
    Wirf(zeile, Zustand().number);
}

void emsg_set_thrower(EmsgThrower thrower)
{
    s_pWerfer = thrower ? thrower : &WirfPasFehler;
}

void emsg_set_box(EmsgBox box)
{
    s_pBox = box ? box : &SchreibeNachStderr;
}

// Stays silent when nothing was counted or the lines are not kept. The counts are left as they
// are, so a second call reports them again.
void emsg_statistics()
{
    EmsgState& st = Zustand();
    if (!st.keepText || std::all_of(std::begin(st.counts), std::end(st.counts), [](int n) { return n == 0; }))
        return;
    char text[256];
    std::snprintf(text, sizeof text,
                  "The application issued some messages:\n%3d information(s)\n%3d warning(s)\n"
                  "%3d error(s)\n%3d fatal error(s)\n\nDo you want to read them?",
                  st.counts[0], st.counts[1], st.counts[2], st.counts[3]);
    // Either answer ends here: there is no message window to show the lines in.
    s_pBox(kStatistikTitel, text);
}

void emsg_finish()
{
    emsg_statistics();
}

// Clears the counts at once, but the old text only when the next line arrives; until then
// emsg_text gives an empty string. Hook and suppression stay in force.
void emsg_start_over()
{
    EmsgState& st = Zustand();
    st.startOver = true;
    std::fill(std::begin(st.counts), std::end(st.counts), 0);
}

// The pointer leads into the live buffer, and a later report may overwrite or free it.
const char* emsg_text()
{
    EmsgState& st = Zustand();
    return st.startOver || !st.buffer ? "" : st.buffer;
}

int emsg_count(int severity)
{
    return severity >= 0 && severity <= 3 ? Zustand().counts[severity] : 0;
}

void pas_mark_started(int started)
{
    s_nGestartet = started;
}

int pas_is_started()
{
    return s_nGestartet;
}

} // namespace Verdil

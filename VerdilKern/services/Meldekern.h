// The message core: numbered messages of static message modules, reported as one
// line "%3s-%c-%5s - %s" each (facility, severity letter I/W/E/F, key, text),
// counted by severity, collected in a text buffer and handed to an installed hook.
//
// A fatal line never ends the process: without a hook it leaves the report as the
// exception of the installed thrower. The message window of desktop programs does
// not exist here; the boxes it would show go to the box output.
//
// One state for the whole process and no locks: callers serialise (the page
// store's region).
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "VerdilExport.h"

// Exported, for the tests that drive the core directly: the functions marked
// VERDIL_EXPORT. Declared outside the hidden region: the page store's headers name them too, and
// a type takes its visibility from its first declaration.
namespace Verdil {
struct PasString;
struct EmsgEntry;
struct EmsgModule;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

/// One message of a module (static data).
struct EmsgEntry {
    uint8_t severity;   // 0 information, 1 warning, 2 error, 3 fatal
    char identifier[6]; // five characters, e.g. "ilcod"
    const char* text;   // with placeholders &0, &1, ...
};

/// A message module (static data). The first character of the name is a tag; the
/// rest is the facility printed in lines ("Ppas" prints pas).
struct EmsgModule {
    char name[8];
    int32_t count;
    const EmsgEntry* entries; // entry 1 first
};

/// The core's own module "emsg": 1 ilcod, 2 ilarg, 3 ilsev (all fatal).
extern VERDIL_EXPORT const EmsgModule emsg_module;

/// What a reported line becomes when it leaves as an exception, until the kernel
/// installs its own thrower.
class PasFehler : public std::exception {
public:
    PasFehler(std::string zeile, int nummer) : m_strZeile(std::move(zeile)), m_nNummer(nummer) {}
    const char* what() const noexcept override { return m_strZeile.c_str(); }
    const std::string& GibZeile() const { return m_strZeile; }
    /// Number of the message within its module (0 when not a message).
    int GibNummer() const { return m_nNummer; }

private:
    std::string m_strZeile;
    int m_nNummer;
};

/// Receives every reported line after it was kept. May throw.
using EmsgHook = void (*)(const char* zeile);
/// Throws the exception of a line; must not return.
using EmsgThrower = void (*)(const char* zeile, int nummer);
/// Shows a box: caption and text. Must not block.
using EmsgBox = void (*)(const char* caption, const char* text);

/// Reports message `number` of `module` with `count` arguments (each a text, a
/// message reference or null). Numbers outside the module report "emsg" 1.
void emsg_report(const EmsgModule* module, int16_t number, int count, PasString* const* args);
VERDIL_EXPORT void emsg_report0(const EmsgModule* module, int16_t number);
VERDIL_EXPORT void emsg_report1(const EmsgModule* module, int16_t number, PasString* arg0);
VERDIL_EXPORT void emsg_report2(const EmsgModule* module, int16_t number, PasString* arg0, PasString* arg1);

/// A new string standing for message `number` of `module` as an argument.
VERDIL_EXPORT PasString* emsg_reference(const EmsgModule* module, int16_t number);
/// Whether `s` is a message reference; then its module and number.
VERDIL_EXPORT bool emsg_is_reference(PasString* s, const EmsgModule** module, int16_t* number);

/// Suppresses entries of severity 0..`severity` until the matching emsg_unsuppress.
VERDIL_EXPORT void emsg_suppress(int severity);
VERDIL_EXPORT void emsg_unsuppress();

/// Installs `hook`; with a hook, `keep_text` says whether lines are still collected,
/// with none (null) they are.
VERDIL_EXPORT void emsg_set_hook(EmsgHook hook, bool keep_text);
/// The hook the page store registers: every line leaves through the thrower.
VERDIL_EXPORT void emsg_throwing_hook(const char* zeile);
/// Installs the thrower (null restores the default, which throws PasFehler).
VERDIL_EXPORT void emsg_set_thrower(EmsgThrower thrower);
/// Installs the box output (null restores the default, standard error).
VERDIL_EXPORT void emsg_set_box(EmsgBox box);

/// The statistics box, when lines were counted and are collected.
void emsg_statistics();
void emsg_finish();

/// Starts over: the next line begins a new buffer and all counts are 0.
VERDIL_EXPORT void emsg_start_over();
/// The collected lines, each ended by CR LF.
VERDIL_EXPORT const char* emsg_text();
/// Lines counted with `severity` (0..3).
VERDIL_EXPORT int emsg_count(int severity);

/// Set by the engine's first open: the memory routines then report "mmem" 2
/// instead of the fatal 1.
void pas_mark_started(int started);
int pas_is_started();

} // namespace Verdil

VERDIL_PRIVAT_ENDE

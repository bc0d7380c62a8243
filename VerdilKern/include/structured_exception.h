#pragma once
// The exception that a processor fault becomes, and the base of every kernel
// exception. It names a catalogue message by domain and key, from which the full
// error text is formatted, and may carry a stack trace.
//
// A processor fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL) inside kernel code on an
// armed thread is thrown as a structured_exception with the matching Windows
// exception code, e.g. 0xC0000005 access violation, 0xC0000094 integer divide by
// zero, 0xC00000FD stack overflow.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace Verdil {
class Text;
}

class structured_exception : public std::exception {
public:
    // Message and parameters are copied: the exception and all its copies own them,
    // so a copy handed out of the kernel never points into a finished caller.
    // With trace set and the stack-trace switch on, the current stack is recorded.
    structured_exception(char const* message, bool trace, char const* domain = "exception",
                         char const* key = "default", int parameter_count = 0,
                         char const* const* parameters = nullptr);
    // Translator form: a processor fault with its Windows code and the address of
    // the faulting instruction; a stack overflow never takes a trace.
    structured_exception(uint32_t code, void const* address, char const* text, bool trace);
    structured_exception(structured_exception const& other);
    // Takes code, address, domain, key, parameters and trace; the message stays.
    structured_exception& operator=(structured_exception const& other);
    ~structured_exception() override;

    char const* what() const noexcept override;
    // The catalogue text of domain and key with the parameters filled in, or the
    // catalogue's not-found text; valid as long as the exception.
    virtual char const* message() const;

    uint32_t code() const { return m_nCode; }
    void const* address() const { return m_pAdresse; }
    // The trace characters, "" when none was taken.
    char const* stack_trace() const { return m_strStapel.c_str(); }
    bool has_stack_trace() const { return m_bStapel; }
    // Domain and key of the catalogue message, "?" when absent.
    char const* domain() const;
    char const* key() const;
    int parameter_count() const { return static_cast<int>(m_vParameter.size()); }
    char const* parameter(int i) const;

    // Longest trace kept, in characters.
    static constexpr int kMaxStapel = 4095;

private:
    void NimmStapel();

    std::string m_strMeldung;
    void const* m_pAdresse = nullptr;
    uint32_t m_nCode = 0;
    std::string m_strStapel;
    bool m_bStapel = false;
    std::string m_strDomaene;
    std::string m_strSchluessel;
    std::vector<std::string> m_vParameter;
    mutable std::string m_strNachricht;
};

// The complete error text of the catalogue entry of the exception: &0 subsystem
// ("exception" when null or empty), &1 what() and the code, &2 situation, &3 place;
// with trace a line feed and the stack trace follow.
std::string format_structured_exception(structured_exception const& e, char const* subsystem,
                                        char const* situation, char const* place, bool trace);

// The translator of processor faults: throws a structured_exception with the text
// of the code; breakpoint (0x80000003) and single step (0x80000004) return.
void se_translator(uint32_t code, void const* address);
// The text the translator gives a code; an unknown code says so with its number.
std::string se_translator_text(uint32_t code);

// Arms the calling thread (see Verdil::ArmeUebersetzer); returns 0.
int install_se_translator();
// The process-wide stack-trace switch; set returns the previous value.
bool stack_trace_enabled();
bool set_stack_trace_enabled(bool on);
// Empties the process-wide stack walker (environment clean-up).
void cleanup_stack_walker();
// Number of processors of the machine (at least 1).
unsigned number_of_processors();

namespace Verdil {

// Arms the signal translator for the calling thread: an alternate signal stack and
// the thread's flag. Idempotent and cheap after the first call; every kernel object
// constructor and every facade entry calls it. A fault on a thread that was never
// armed goes to the handler that was installed before the kernel's.
void ArmeUebersetzer();
// Whether the calling thread is armed.
bool IstUebersetzerBereit();

// Texts of any structured_exception; empty texts for null.
Text GibMeldung(structured_exception const* e);
Text GibStackTrace(structured_exception const* e);
// The message, a blank and the trace; the message alone without a trace, the trace
// alone for an empty message.
Text GibDebugMeldung(structured_exception const* e);

} // namespace Verdil

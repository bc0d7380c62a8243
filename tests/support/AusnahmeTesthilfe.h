#pragma once
// Helpers shared by the exception tests.

#include "Text.h"
#include "Umgebung.h"
#include "structured_exception.h"

namespace Verdil::Testhilfe {

// Sets the stack-trace switch for one scope. Reading the configuration (for the
// first text and at the environment's start) switches traces off, so both happen
// before the switch is set.
class Stapelschalter {
public:
    explicit Stapelschalter(bool an) : vorher_(Setze(an)) {}
    ~Stapelschalter() { set_stack_trace_enabled(vorher_); }
    Stapelschalter(Stapelschalter const&) = delete;
    Stapelschalter& operator=(Stapelschalter const&) = delete;

private:
    static bool Setze(bool an)
    {
        Text const erster;
        Umgebung::Objekt();
        return set_stack_trace_enabled(an);
    }
    bool vorher_;
};

} // namespace Verdil::Testhilfe

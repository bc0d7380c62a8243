#pragma once
// Walks the calling thread's stack (glibc backtrace) and names each frame by its
// module and symbol (dladdr): one text line per frame, handed to the output hook,
//   /usr/lib/libVerdilKern1132.so (Verdil::Ausnahme::Ausnahme()+0x4f) [0x7f12...]
// Frames without a module are skipped.

#include <string>

namespace Verdil::Plattform {

class StackWalker {
public:
    StackWalker();
    virtual ~StackWalker();
    StackWalker(StackWalker const&) = delete;
    StackWalker& operator=(StackWalker const&) = delete;

    // Walks the stack from the caller; every frame line reaches OnOutput in order,
    // innermost first. Not reentrant: serialise the use of one walker.
    void ShowCallstack();

protected:
    // One line, without line feed.
    virtual void OnOutput(char const* zeile) = 0;
};

// Loads what the walk needs (the unwinder library) so that the first trace taken
// inside a signal handler allocates nothing new.
void BereiteStapelVor();

} // namespace Verdil::Plattform

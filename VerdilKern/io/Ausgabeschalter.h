#pragma once
// What the readers and writers of encodings share around a run: the schema
// extensions of the run, set for the calling thread and the worker tasks it
// hands over (Laufmodus) and given their previous state back on every way out,
// so that runs on other threads keep theirs; and the replacement of the
// code-list and profile entries among the schema identifiers of a header.

#include "Laufmodus.h"
#include "Liste.h"
#include "Text.h"

namespace Verdil {

// Removes the first identifier whose lower-case form begins with the prefix.
void EntferneErsteKennung(Liste<Text>& kennungen, char const* praefix);

class Erweiterungsschalter {
public:
    // Switches the run's extensions to the flag until the end of the scope.
    explicit Erweiterungsschalter(bool an);
    ~Erweiterungsschalter();
    Erweiterungsschalter(Erweiterungsschalter const&) = delete;
    Erweiterungsschalter& operator=(Erweiterungsschalter const&) = delete;
    // Sets the run's extensions within a run.
    static void Setze(bool an);

private:
    // The run's state on this thread: -1 none set, else 0 or 1.
    static int8_t Stand();
    static void Stelle(int8_t stand);

    int8_t m_nVorher;
};

} // namespace Verdil

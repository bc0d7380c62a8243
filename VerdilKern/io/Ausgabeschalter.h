#pragma once
// What the writers of encodings share around a run: the process-wide switch of
// extensions, held for the run under one lock for all writers and given its
// previous value back on every way out, and the replacement of the code-list and
// profile entries among the schema identifiers of a header.

#include "Liste.h"
#include "Text.h"

#include <mutex>

namespace Verdil {

// Removes the first identifier whose lower-case form begins with the prefix.
void EntferneErsteKennung(Liste<Text>& kennungen, char const* praefix);

class Erweiterungsschalter {
public:
    // Switches the extensions to the writer's flag; the lock is held until the
    // end of the run, so that runs in other threads do not switch in between.
    explicit Erweiterungsschalter(bool an);
    ~Erweiterungsschalter();
    Erweiterungsschalter(Erweiterungsschalter const&) = delete;
    Erweiterungsschalter& operator=(Erweiterungsschalter const&) = delete;
    // Sets the switch within a run.
    static void Setze(bool an);

private:
    std::unique_lock<std::recursive_mutex> m_Sperre;
    bool m_bVorher;
};

} // namespace Verdil

#pragma once
// Keeps the findings of a reader off the terminal: a fuzz or benchmark run
// makes millions of them. Registered once for the messages and status lines.

#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"

namespace VerdilFuzz {

class Stumm : public Verdil::Protokollant {
public:
    void Melde(int, Verdil::Text const&, Verdil::eMeldTyp) override {}
    Verdil::Text GibKlassenname() const override { return Verdil::Text("Stumm"); }
};

inline void Stummschalten()
{
    static bool const fertig = [] {
        for (Verdil::eProtokollTyp kanal : {Verdil::pt_meldungen, Verdil::pt_statuszeilen})
            Verdil::Umgebung::Registriere(new Stumm, kanal);
        return true;
    }();
    (void)fertig;
}

} // namespace VerdilFuzz

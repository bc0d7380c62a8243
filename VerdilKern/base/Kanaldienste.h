#pragma once
// What the text buffer and the exception report need of the character channels
// (Eingabe, Ausgabe), which sit in io above them and are passed here by pointer
// only. The channels register their table at load (io/KanalDienste.h).

#include "base/Anschluss.h"

namespace Verdil {

class Ausgabe;
class Eingabe;
class Textpuffer;
class VerdilObjekt;

struct Kanaldienste {
    // The channel's object part: its identity, its owner link and the subject of
    // the exceptions about it. Null for null.
    VerdilObjekt* (*EingabeObjekt)(Eingabe* kanal);
    VerdilObjekt* (*AusgabeObjekt)(Ausgabe* kanal);
    // The channel's Austragen: its owner goes.
    void (*EingabeAustragen)(Eingabe* kanal, VerdilObjekt* besitzer);
    void (*AusgabeAustragen)(Ausgabe* kanal, VerdilObjekt* besitzer);
    // A new input or output over the buffer, with the buffer as its owner. Owned
    // by the caller (Vernichte).
    Eingabe* (*GibEingabe)(Textpuffer* puffer);
    Ausgabe* (*GibAusgabe)(Textpuffer* puffer);
    // The input's ZumAnfang, IstBeendet and LiesZeichen; the output's SchreibeZeichen.
    void (*ZumAnfang)(Eingabe* kanal);
    bool (*IstBeendet)(Eingabe* kanal);
    int (*LiesZeichen)(Eingabe* kanal);
    void (*SchreibeZeichen)(Ausgabe* kanal, int zeichen);
};

// The channels as the areas below io reach them.
Anschluss<Kanaldienste>& GibKanaldienste();

} // namespace Verdil

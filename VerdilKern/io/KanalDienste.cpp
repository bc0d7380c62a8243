// The channels' side of the hooks through which lower areas reach them.

#include "io/KanalDienste.h"

#include "Ausgabe.h"
#include "Eingabe.h"
#include "Textpuffer.h"
#include "TextpufferAusgabe.h"
#include "TextpufferEingabe.h"
#include "base/Kanaldienste.h"

namespace Verdil {

// The channels' members that the text buffer reaches.
struct KanalAnschluss {
    static Eingabe* GibEingabe(Textpuffer* puffer)
    {
        auto* eingabe = new TextpufferEingabe(puffer, nullptr);
        eingabe->Eintragen(puffer);
        return eingabe;
    }
    static Ausgabe* GibAusgabe(Textpuffer* puffer)
    {
        auto* ausgabe = TextpufferAusgabe::Erzeuge(puffer);
        ausgabe->Eintragen(puffer);
        return ausgabe;
    }
};

namespace {

constexpr Kanaldienste kDienste{
    [](Eingabe* kanal) -> VerdilObjekt* { return kanal; },
    [](Ausgabe* kanal) -> VerdilObjekt* { return kanal; },
    [](Eingabe* kanal, VerdilObjekt* besitzer) { kanal->Austragen(besitzer); },
    [](Ausgabe* kanal, VerdilObjekt* besitzer) { kanal->Austragen(besitzer); },
    &KanalAnschluss::GibEingabe,
    &KanalAnschluss::GibAusgabe,
    [](Eingabe* kanal) { kanal->ZumAnfang(); },
    [](Eingabe* kanal) { return kanal->IstBeendet(); },
    [](Eingabe* kanal) { return kanal->LiesZeichen(); },
    [](Ausgabe* kanal, int zeichen) { kanal->SchreibeZeichen(zeichen); },
};

} // namespace

void RegistriereKanaldienste()
{
    GibKanaldienste().Setze(&kDienste);
}

} // namespace Verdil

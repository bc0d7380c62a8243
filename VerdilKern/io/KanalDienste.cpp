// The I/O area's side of the hooks through which lower areas reach it: the
// channels and the datasets' metadata.

#include "io/KanalDienste.h"

#include "Ausgabe.h"
#include "Eingabe.h"
#include "IconvTranskodierer.h"
#include "Metadaten.h"
#include "Textpuffer.h"
#include "TextpufferAusgabe.h"
#include "TextpufferEingabe.h"
#include "base/Besitzschutz.h"
#include "base/Kanaldienste.h"
#include "environment/Transkodierdienste.h"
#include "objects/Metadatendienste.h"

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

    // The environment's default transcoder: made once, on the first call from any
    // thread, and kept to the process's end, so that no exit handler can find it
    // gone; lent to every caller, and protected from them.
    static IconvTranskodierer* GibStandardtranskodierer()
    {
        static IconvTranskodierer* const standard = [] {
            auto* neu = new IconvTranskodierer;
            Besitzschutz::Setze(*neu, true);
            return neu;
        }();
        return standard;
    }
    static Transkodierer* GibStandard() { return GibStandardtranskodierer(); }
    static std::string Transkodiere(std::string const& s, eKodierung quelle, eKodierung ziel)
    {
        return GibStandardtranskodierer()->Transkodiere(s, quelle, ziel);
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

constexpr Transkodierdienste kFuerUmgebung{
    &KanalAnschluss::GibStandard,
    &KanalAnschluss::Transkodiere,
    [] { IconvTranskodierer::SchliesseKonverter(); },
};

constexpr Metadatendienste kFuerBestaende{
    []() { return Metadaten::Erzeuge(); },
    [](Metadaten* metadaten) {
        if (metadaten)
            metadaten->Vernichte();
    },
    [](Metadaten& ziel, Metadaten const& quelle) { ziel = quelle; },
    [](Metadaten const& metadaten) { return metadaten.GibDateiname(); },
};

} // namespace

void RegistriereKanaldienste()
{
    GibKanaldienste().Setze(&kDienste);
    GibTranskodierdienste().Setze(&kFuerUmgebung);
    GibMetadatendienste().Setze(&kFuerBestaende);
}

} // namespace Verdil

// Fuzz target of the ISYBAU import over an XML text in memory: the import either
// returns a dataset, whose objects are walked, or throws the kernel's or the XML
// toolkit's exception; any other failure, a crash, a leak or a sanitizer report is
// a finding (a dataset left behind by a failed import shows as a leak).

#include "Toolkitstart.h"
#include "Ausnahme.h"
#include "Eingabe.h"
#include "Fremddatenbestand.h"
#include "Fremdobjekt.h"
#include "Geometrie.h"
#include "IsybauObjekt.h"
#include "Liste.h"
#include "Text.h"
#include "Textpuffer.h"
#include "xml/Exception.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Verdil;

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    // Bounds the work of one input.
    if (groesse > (1u << 16))
        return 0;
    // Started once: the import's own start then only counts.
    StarteToolkit();
    Textpuffer* puffer = Textpuffer::Erzeuge(Text(std::string(reinterpret_cast<char const*>(daten), groesse)));
    Eingabe* eingabe = puffer->GibEingabe();
    try {
        Fremddatenbestand* bestand = IsybauObjekt::Importiere(eingabe);
        for (Fremdobjekt* objekt : bestand->GibObjekte()) {
            (void)objekt->GibID();
            if (Geometrie* g = objekt->GibGeometrie())
                (void)g->GibAnzahlPunkte();
        }
        (void)bestand->Suche(Text("Schacht_S1"));
        bestand->Vernichte();
    } catch (Ausnahme const&) {
    } catch (XercesXML::Exception const&) {
    }
    eingabe->Vernichte();
    puffer->Vernichte();
    return 0;
}

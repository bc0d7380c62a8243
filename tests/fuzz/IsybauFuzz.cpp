// Fuzz target of the ISYBAU import over an XML text in memory: the import either
// returns a dataset, whose objects are walked, or throws the kernel's or the XML
// toolkit's exception; any other failure, a crash, a leak or a sanitizer report is
// a finding (a dataset left behind by a failed import shows as a leak). An input
// of odd length is imported with the format's schema in the resource directory,
// so that it is validated first; one of even length without it.

#include "Fuzzordner.h"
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
#include "Umgebung.h"
#include "xml/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

using namespace Verdil;

namespace {

// A schema of the format's namespace that takes any content below its root.
constexpr char kSchema[] =
    "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "targetNamespace=\"http://www.ofd-hannover.la/Identifikation\" elementFormDefault=\"qualified\">"
    "<xs:element name=\"Identifikation\"><xs:complexType><xs:sequence>"
    "<xs:any processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
    "</xs:sequence></xs:complexType></xs:element></xs:schema>\n";

// The schema file in the run's own resource directory, made the kernel's once.
std::string const& Schemapfad()
{
    static std::string const pfad = [] {
        Umgebung::SetzeRessourcenVerzeichnis(Text(VerdilFuzz::Fuzzordner()));
        return VerdilFuzz::Fuzzordner() + "/0610-metadaten.xsd";
    }();
    return pfad;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    // Bounds the work of one input.
    if (groesse > (1u << 16))
        return 0;
    // Started once: the import's own start then only counts.
    StarteToolkit();
    if (groesse % 2 == 1)
        std::ofstream(Schemapfad(), std::ios::binary | std::ios::trunc) << kSchema;
    else
        std::remove(Schemapfad().c_str());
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

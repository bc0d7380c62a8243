// Fuzz target: the main road through the C functions, over the sample catalogue.
// The first byte chooses the reader (C: CTE, any other: XML/GML), the rest is the
// document, handed over in a C text buffer (up to its first zero byte) and read
// from a text buffer of the kernel: the header's version and metadata, the
// object types, the load, and the dataset written back as XML/GML and as CTE
// into text buffers. Every call ends with its code; a failure's exception is
// read and freed; nothing may crash or leak.

#include "fuzz/Stumm.h"
#include "VerdilStdC.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

void Frei(void*& handle)
{
    VerdilObjekt_Vernichte(handle, nullptr);
    handle = nullptr;
}

// A failure's exception is read as a host reads it, then freed.
void Ende(int32_t code, void*& exc)
{
    if (code != 0 && exc != nullptr) {
        CText* text = nullptr;
        void* inneres = nullptr;
        Ausnahme_GibMeldungstext(exc, &text, &inneres);
        VerdilCBefreieText(&text);
        VerdilObjekt_Vernichte(inneres, nullptr);
    }
    Frei(exc);
}

// Writes the dataset with a new writer of the kind into a text buffer.
void Schreibe(void* bestand, bool cte)
{
    void* exc = nullptr;
    void* puffer = nullptr;
    void* ausgabe = nullptr;
    void* schreiber = nullptr;
    Ende(Textpuffer_Erzeuge_0(&puffer, &exc), exc);
    Ende(Textpuffer_GibAusgabe(puffer, &ausgabe, &exc), exc);
    Ende(cte ? CTEAusgabeKonverter_Erzeuge(&schreiber, &exc, ausgabe)
             : XMLAusgabeKonverter_Erzeuge(&schreiber, &exc, ausgabe),
         exc);
    Ende(AusgabeKonverter_Entlade(schreiber, &exc, bestand), exc);
    Frei(schreiber);
    Frei(ausgabe);
    Frei(puffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    VerdilFuzz::Stummschalten();
    if (groesse == 0)
        return 0;
    static bool const ohneValidierung = [] {
        void* exc = nullptr;
        Umgebung_SetzeXMLSchemavalidierung(&exc, 0);
        return true;
    }();
    (void)ohneValidierung;
    bool const cte = daten[0] == 'C';
    CText* text = VerdilCErzeugeText(static_cast<uint32_t>(groesse - 1));
    // The characters run on past the four the struct declares.
    char* zeichen = text->zeichen;
    std::memcpy(zeichen, daten + 1, groesse - 1);
    zeichen[groesse - 1] = '\0';
    text->nLaenge = static_cast<uint32_t>(groesse - 1);

    void* exc = nullptr;
    void* puffer = nullptr;
    void* eingabe = nullptr;
    void* leser = nullptr;
    void* version = nullptr;
    void* bestand = nullptr;
    Ende(Textpuffer_Erzeuge_1(&puffer, &exc, text), exc);
    Ende(Textpuffer_GibEingabe(puffer, &eingabe, &exc), exc);
    Ende(cte ? CTEEingabeKonverter_Erzeuge(&leser, &exc, eingabe) : XMLEingabeKonverter_Erzeuge(&leser, &exc, eingabe),
         exc);
    Ende(EingabeKonverter_GibVersion_1(leser, &version, &exc, 1), exc);
    Frei(version);
    for (int32_t art = 0; art <= 8; ++art) {
        Collection* texte = nullptr;
        Ende(EingabeKonverter_GibMetadaten(leser, &texte, &exc, art), exc);
        VernichteCollection(texte);
    }
    Ende(EingabeKonverter_Lade_0(leser, &bestand, &exc), exc);
    if (bestand != nullptr) {
        Collection* arten = nullptr;
        Ende(Datenbestand_GibObjektarten(bestand, &arten, &exc), exc);
        VernichteCollection(arten);
        Schreibe(bestand, false);
        Schreibe(bestand, true);
        Frei(bestand);
    }
    Frei(leser);
    Frei(eingabe);
    Frei(puffer);
    VerdilCBefreieText(&text);
    return 0;
}

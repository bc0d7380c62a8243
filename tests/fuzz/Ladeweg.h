#pragma once
// The loads of the fuzz targets of the readers: a reader over an input loads
// it, and what it gives is released. A load either gives a dataset or a kernel
// exception; nothing else may leave it, and nothing may leak.

#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "EingabeKonverter.h"
#include "Eingabe.h"
#include "Text.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "XMLEingabeKonverter.h"
#include "fuzz/Stumm.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace VerdilFuzz {

// The bytes in a text buffer and the buffer's input, released together.
class Puffereingabe {
public:
    Puffereingabe(uint8_t const* daten, std::size_t groesse)
        : m_pPuffer(Verdil::Textpuffer::Erzeuge(
              Verdil::Text(std::string(reinterpret_cast<char const*>(daten), groesse)))),
          m_pEingabe(m_pPuffer->GibEingabe())
    {
    }
    ~Puffereingabe()
    {
        m_pEingabe->Vernichte();
        m_pPuffer->Vernichte();
    }
    Puffereingabe(Puffereingabe const&) = delete;
    Puffereingabe& operator=(Puffereingabe const&) = delete;
    Verdil::Eingabe* Gib() const { return m_pEingabe; }

private:
    Verdil::Textpuffer* m_pPuffer;
    Verdil::Eingabe* m_pEingabe;
};

// Runs a load; a document that cannot be loaded is refused with a kernel
// exception.
template <class Laden>
void Versuche(Laden laden)
{
    try {
        laden();
    } catch (Verdil::Ausnahme const&) {
    }
}

// Loads with the reader, asks for the types it met, and releases the reader
// and the dataset.
inline void LadeUndVerwirf(Verdil::EingabeKonverter* leser)
{
    Versuche([leser] {
        Verdil::Datenbestand* bestand = leser->Lade(nullptr, nullptr);
        leser->GibObjektarten();
        bestand->Vernichte();
    });
    leser->Vernichte();
}

// A load of a document file as a host does it, with threads on or off, the
// setting FremddatenVerpacken on or off, and schema validation on (against the
// schemas the document names, or its version's installed one) or off.
inline void LadeDatei(std::string const& pfad, bool threads, bool verpacken, bool validieren = false)
{
    using namespace Verdil;
    Stummschalten();
    Umgebung::SetzeEinstellung<int>(es_AnzahlThreads, threads ? 4 : -1);
    Umgebung::SetzeEinstellung<bool>(es_FremddatenVerpacken, verpacken);
    Umgebung::SetzeXMLSchemavalidierung(validieren);
    DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(pfad.c_str()));
    XMLEingabeKonverter* leser = XMLEingabeKonverter::Erzeuge(eingabe);
    leser->ValidiereSchema(validieren);
    LadeUndVerwirf(leser);
    eingabe->Vernichte();
}

} // namespace VerdilFuzz

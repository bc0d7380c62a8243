#pragma once
// The XML reader of documents that hold objects of several schema versions, each
// under its own model namespace: LadeDaten loads the document as Lade does and
// returns every dataset the load created, the one Lade returns first, then the
// others in ascending order of their namespace texts.

#include "Liste.h"
#include "XMLEingabeKonverter.h"

namespace Verdil {

class Datenbestand;
class Eingabe;
class Objektartfilter;

class XMLMultiEingabeKonverter : public XMLEingabeKonverter {
    friend class XMLAdapter; // makes the reader over itself

public:
    // A new reader with a new adapter over the input (the input stays the
    // caller's). Owned by the caller, freed with Vernichte.
    static XMLMultiEingabeKonverter* Erzeuge(Eingabe* eingabe);

    // Loads the document and returns each dataset once; every listed dataset is
    // the caller's (freed with Vernichte), none stays with the reader. Failures
    // of Lade reach the caller unchanged.
    Liste<Datenbestand*> LadeDaten(Objektartfilter const* auslassen, Objektartfilter const* symbolisch);

    // "XMLMultiEingabeKonverter".
    Text GibKlassenname() const override;

private:
    explicit XMLMultiEingabeKonverter(XMLAdapter* adapter);
    ~XMLMultiEingabeKonverter() override;
};

} // namespace Verdil

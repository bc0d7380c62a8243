#pragma once
// An in-memory text that the character channels read and write like a file: hand
// an input (GibEingabe) or output (GibAusgabe) over the buffer to any reader or
// writer of an encoding. A buffer has one writer at a time or any number of
// readers, never both; a channel opens itself on its first character.
//
// All buffers share one lock, taken while the content changes, while the end
// test, line count and length are computed and while channels are handed out.

#include "Text.h"
#include "VerdilObjekt.h"

#include <memory>

namespace Verdil {

class Eingabe;
class Ausgabe;
class TextpufferEingabe;
class TextpufferAusgabe;

class Textpuffer : public VerdilObjekt {
    friend class TextpufferEingabe;
    friend class TextpufferAusgabe;

public:
    // A new buffer holding a copy of the text. Owned by the caller: Vernichte.
    static Textpuffer* Erzeuge(Text const& text);
    // A new buffer holding every character of the input, read from its start to
    // its end (empty for null). The input is neither closed nor destroyed. Owned
    // by the caller: Vernichte.
    static Textpuffer* Erzeuge(Eingabe* eingabe);

    // A new input or output over this buffer, with the buffer as its owner. Owned
    // by the caller: Vernichte; the buffer forgets it when it goes.
    Eingabe* GibEingabe();
    Ausgabe* GibAusgabe();

    // A copy of the content.
    Text GibPuffer() const;

    Text GibKlassenname() const override;

    // A copy is a new, idle buffer with the same content: the channels stay with
    // the original, which alone they tell when they go. An input made over the
    // buffer outside it (TextpufferEingabe::Erzeuge) is told as well, though it
    // is no channel handed out and gets no counts.
    Textpuffer(Textpuffer const& andere);
    Textpuffer& operator=(Textpuffer const& andere);

protected:
    // Tells every channel handed out that the buffer goes.
    ~Textpuffer() override;
    bool KannVernichten() const override { return true; }
    // A channel that goes: an input leaves the inputs and the open readers, an
    // output stops writing and leaves the outputs.
    void Austragen(VerdilObjekt* kanal) override;

private:
    Textpuffer();

    // The protocol of the channels. Opening for reading fails while a writer is
    // active; opening for writing fails while readers are open or another output
    // writes (FehlerOeffnen 0xA0490007). Null channels are ignored.
    void Oeffne(Eingabe* leser);
    void Oeffne(Ausgabe* schreiber);
    void Schliesse(Eingabe* leser);
    void Schliesse(Ausgabe* schreiber);
    // Appends the low byte of the character; opens for the writer first when no
    // one writes. FehlerSchreiben (0xA0490008) for an output that is not the writer.
    void SchreibeZeichen(Ausgabe* schreiber, int const& zeichen);
    void Leere(Ausgabe* schreiber);
    // The character at the position as a signed byte, advancing the position; 0 at
    // or past the end. FehlerLesen (0xA0490009) for a reader that is not open.
    int LiesZeichen(Eingabe* leser, unsigned int& position);
    bool IstBeendet(Eingabe* leser, unsigned int position);
    // Line feeds and characters of the content, for a channel handed out by this
    // buffer only (FehlerLesen otherwise).
    unsigned int GibZeilen(VerdilObjekt* kanal);
    unsigned int GibAnzahl(VerdilObjekt* kanal);
    bool IstGueltig() const;
    unsigned char const* GibZeiger() const;
    void SetzePuffer(Text const& text);
    void PruefeKanal(VerdilObjekt* kanal) const;
    // Enters an input made over the buffer outside it, so that the buffer tells
    // it when it goes; it stays no channel handed out.
    void Beobachte(Eingabe* eingabe);

    struct Kanaele;

    Text m_strInhalt;
    Ausgabe* m_pSchreiber;
    // The inputs and outputs handed out, the open readers and the inputs made
    // outside the buffer.
    std::unique_ptr<Kanaele> m_pKanaele;
};

} // namespace Verdil

#pragma once
// Input channel over a text buffer or a binary value (Binaerdaten::GibEingabe).
// It opens itself on its first read; after Schliesse a read without a new Oeffne
// fails. Several inputs read one buffer independently, each at its own position.
// A channel whose buffer has gone reads nothing; one whose binary value has gone
// refuses every use but its destruction.

#include "Eingabe.h"
#include "Text.h"

namespace Verdil {

class Binaerdaten;
class Textpuffer;

class TextpufferEingabe : public Eingabe {
    friend struct KanalAnschluss; // makes the channels of a text buffer
    friend class Binaerdaten;

public:
    // A new input over the buffer, not handed out by it, so its GibZeilen and
    // GibAnzahl fail (Textpuffer::GibEingabe hands out counting ones); the
    // buffer still tells it when it goes first, and it then reads as an input
    // without a buffer. Owned by the caller: Vernichte.
    static TextpufferEingabe* Erzeuge(Textpuffer* puffer);

    Text GibKlassenname() const override;

    // Position 0, then opens the buffer for this reader.
    void Oeffne() override;
    void Schliesse() override;
    int LiesZeichen() override;
    unsigned int GibAnzahl() override;
    unsigned int GibZeilen() override;
    bool IstBeendet() override;
    Text GibBeschreibung() override;
    bool IstGueltig() override;
    void ZumAnfang() override;
    bool IstArchiv() const override { return false; }
    // Stored only: reading does not transcode.
    void SetzeKodierung(eKodierung kodierung) override;

    // A copy of the buffer's content; empty without buffer. Over a binary value
    // FehlerLesen (0xA0490009) "Binaerdaten kann nicht als Text gelesen werden".
    Text GibPuffer() const;
    // The first byte of the binary value or of the buffer's content, or null
    // without either. Valid until the content changes.
    unsigned char const* GibZeiger() const;

    // With true the channel destroys its buffer when it is itself destroyed (an
    // input handed out for a received message owns its buffer).
    void SetzePufferBesitz(bool besitzt) { m_bBesitztPuffer = besitzt; }
    bool BesitztPuffer() const { return m_bBesitztPuffer; }

    // Also forgets the buffer or binary value when it goes.
    void Austragen(VerdilObjekt* objekt) override;

protected:
    // Closes the channel; destroys an owned buffer.
    ~TextpufferEingabe() override;

private:
    TextpufferEingabe(Textpuffer* puffer, Binaerdaten* binaer);
    // A new input over the binary value, with the value as its owner. Owned by
    // the caller: Vernichte.
    static TextpufferEingabe* Erzeuge(Binaerdaten* binaer);
    void OeffneBeiBedarf();
    // Refuses the use of a channel whose binary value has gone.
    void PruefeVerwaist() const;

    unsigned int m_nPosition;
    Textpuffer* m_pPuffer;
    Binaerdaten* m_pBinaer;
    bool m_bBesitztPuffer;
    bool m_bGeoeffnet;
    bool m_bBinaer; // made over a binary value
};

} // namespace Verdil

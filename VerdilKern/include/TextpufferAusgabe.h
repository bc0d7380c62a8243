#pragma once
// Output channel over a text buffer or a binary value (Binaerdaten::GibAusgabe).
// It opens itself on its first character and becomes the writer; Schliesse ends
// the writing. In a UTF-8 channel over a text buffer the characters of the
// replacement table are written as their UTF-8 bytes; a binary value always
// receives the bytes unchanged. A channel whose buffer has gone writes nothing;
// one whose binary value has gone refuses every use but its destruction.

#include "Ausgabe.h"
#include "Text.h"

namespace Verdil {

class Binaerdaten;
class Textpuffer;

class TextpufferAusgabe : public Ausgabe {
    friend struct KanalAnschluss; // makes the channels of a text buffer
    friend class Binaerdaten;

public:
    Text GibKlassenname() const override;

    void Oeffne() override;
    void Schliesse() override;
    void SchreibeZeichen(int const& zeichen) override;
    void Leere() override;
    Text GibBeschreibung() override;
    void SetzeKodierung(eKodierung kodierung) override;
    eKodierung GibKodierung() const override;
    void SchreibeZeile(Text const& zeile) override;

    // What has been written so far; empty without buffer. Over a binary value
    // FehlerLesen (0xA0490009) "Binaerdaten kann nicht als Text gelesen werden".
    Text GibPuffer() const;
    // The first byte of the binary value or of the buffer's content, or null
    // without either. Valid until the content changes.
    unsigned char const* GibZeiger() const;

    // Also forgets the buffer or binary value when it goes.
    void Austragen(VerdilObjekt* objekt) override;

protected:
    // Closes the channel.
    ~TextpufferAusgabe() override;

private:
    TextpufferAusgabe(Textpuffer* puffer, Binaerdaten* binaer);
    // Made by Textpuffer::GibAusgabe only.
    static TextpufferAusgabe* Erzeuge(Textpuffer* puffer);
    // A new output over the binary value, with the value as its owner. Owned by
    // the caller: Vernichte.
    static TextpufferAusgabe* Erzeuge(Binaerdaten* binaer);
    // Replaces the buffer's whole content.
    void SetzePuffer(Text const& text);
    // Refuses the use of a channel whose binary value has gone.
    void PruefeVerwaist() const;

    Textpuffer* m_pPuffer;
    Binaerdaten* m_pBinaer;
    bool m_bGeoeffnet;
    bool m_bBinaer; // made over a binary value
};

} // namespace Verdil

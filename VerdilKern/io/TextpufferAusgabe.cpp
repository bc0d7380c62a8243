/*
 * Writes characters to a text buffer or a binary value and keeps a digest of what was written.
 * Each operation first checks for an orphaned binary value and then passes itself to the target
 * through Pufferziel, so the target knows which channel is calling. The first character opens the
 * channel if Oeffne has not run before. Without a target, writing has no effect on data or digest.
 */
#include "TextpufferAusgabe.h"

#include "Ausnahmen.h"
#include "base/Ausnahmebericht.h"
#include "io/Pufferziel.h"
#include "base/Textpuffertexte.h"

namespace Verdil {

TextpufferAusgabe::TextpufferAusgabe(Textpuffer* puffer, Binaerdaten* binaer)
    : m_pPuffer(puffer), m_pBinaer(binaer), m_bGeoeffnet(false), m_bBinaer(binaer != nullptr)
{
}

TextpufferAusgabe* TextpufferAusgabe::Erzeuge(Textpuffer* puffer)
{
    return new TextpufferAusgabe(puffer, nullptr);
}

TextpufferAusgabe* TextpufferAusgabe::Erzeuge(Binaerdaten* binaer)
{
    auto* ausgabe = new TextpufferAusgabe(nullptr, binaer);
    ausgabe->Eintragen(binaer);
    return ausgabe;
}

// With both pointers null there is nothing to close, and the test also keeps an orphaned output
// from running into the check in Schliesse.
TextpufferAusgabe::~TextpufferAusgabe()
{
    // Nothing may leave a destructor; a binary value refuses closing by an output
    // that is not its writer.
    if (m_pPuffer != nullptr || m_pBinaer != nullptr)
        FuehreAusOhneAusnahme("TextpufferAusgabe::~TextpufferAusgabe", [this] { Schliesse(); });
}

// m_bBinaer keeps what the output was created for, while Austragen may null the pointer. Only the
// pair of true and null means orphaned; an output that lost its text buffer passes and does
// nothing.
void TextpufferAusgabe::PruefeVerwaist() const
{
    if (m_bBinaer && m_pBinaer == nullptr)
        Binaerdaten::WerfeVerwaist(const_cast<TextpufferAusgabe*>(this));
}

Text TextpufferAusgabe::GibKlassenname() const
{
    return Text("TextpufferAusgabe");
}

void TextpufferAusgabe::Austragen(VerdilObjekt* objekt)
{
    Ausgabe::Austragen(objekt);
    Pufferziel::Vergiss(objekt, m_pPuffer, m_pBinaer);
}

void TextpufferAusgabe::Oeffne()
{
    PruefeVerwaist();
    // The generic lambda is compiled for both target types, so Textpuffer and Binaerdaten must
    // both offer the call with this signature.
    Pufferziel::Tue(m_pPuffer, m_pBinaer, [this](auto* ziel) { ziel->Oeffne(this); });
    m_bGeoeffnet = true;
}

void TextpufferAusgabe::Schliesse()
{
    PruefeVerwaist();
    Pufferziel::Tue(m_pPuffer, m_pBinaer, [this](auto* ziel) { ziel->Schliesse(this); });
}

void TextpufferAusgabe::Leere()
{
    PruefeVerwaist();
    Pufferziel::Tue(m_pPuffer, m_pBinaer, [this](auto* ziel) { ziel->Leere(this); });
}

void TextpufferAusgabe::SchreibeZeichen(int const& zeichen)
{
    PruefeVerwaist();
    // The first character opens the channel: it becomes the writer.
    if (!m_bGeoeffnet) {
        // Set before the call, so a character written during opening would not open the channel a
        // second time.
        m_bGeoeffnet = true;
        Oeffne();
    }
    // The digest covers the bytes the target receives, as a file output's
    // covers its file, so that a document's closing digest checks.
    auto schreibe = [this](int const& z) {
        if (m_pPuffer == nullptr && m_pBinaer == nullptr)
            return;
        // The write precedes the digest: if the target throws, the character is not counted.
        Pufferziel::Tue(m_pPuffer, m_pBinaer, [this, &z](auto* ziel) { ziel->SchreibeZeichen(this, z); });
        char const byte[2] = {static_cast<char>(z), '\0'};
        GibHashzustand().accumulate(byte);
    };
    // A binary value takes bytes as they are: a UTF-8 default encoding must not
    // rewrite them.
    char const* ersatz = m_bBinaer ? nullptr : GibErsatztext(zeichen, GibKodierung());
    if (ersatz != nullptr) {
        // One character may become several bytes, each written and digested singly. The cast keeps
        // bytes above 127 positive: 0xC3 arrives as 195, not as -61 where char is signed.
        for (char const* p = ersatz; *p != '\0'; ++p)
            schreibe(static_cast<unsigned char>(*p));
    } else {
        schreibe(zeichen);
    }
}

void TextpufferAusgabe::SchreibeZeile(Text const& zeile)
{
    Ausgabe::SchreibeZeile(zeile);
}

Text TextpufferAusgabe::GibBeschreibung()
{
    return Text(m_bBinaer ? "BinaerdatenAusgabe" : "TextpufferAusgabe");
}

void TextpufferAusgabe::SetzeKodierung(eKodierung kodierung)
{
    Ausgabe::SetzeKodierung(kodierung);
}

eKodierung TextpufferAusgabe::GibKodierung() const
{
    return Ausgabe::GibKodierung();
}

Text TextpufferAusgabe::GibPuffer() const
{
    // Tests the kind, not the pointer, so an orphaned binary output gets this same refusal.
    if (m_bBinaer)
        throw FehlerLesen(Text(Textpuffertexte::kBinaerNichtAlsText), at_LesenVerboten, mt_warnung,
                          const_cast<TextpufferAusgabe*>(this));
    return m_pPuffer != nullptr ? m_pPuffer->GibPuffer() : Text();
}

unsigned char const* TextpufferAusgabe::GibZeiger() const
{
    PruefeVerwaist();
    if (m_pBinaer != nullptr)
        return m_pBinaer->GibPuffer();
    return m_pPuffer != nullptr ? m_pPuffer->GibZeiger() : nullptr;
}

void TextpufferAusgabe::SetzePuffer(Text const& text)
{
    // Replaces text only in a text buffer; for a binary value the call has no effect.
    if (m_pPuffer != nullptr)
        m_pPuffer->SetzePuffer(text);
}

} // namespace Verdil

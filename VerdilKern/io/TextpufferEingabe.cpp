/*
 * Reads characters from a text buffer or a binary value. The read position lives in the input and
 * is handed to the target with each read or end check, and both of these open the channel on first
 * use. Counting, validity and pointer queries do not open it. An input without a target reads as
 * empty, whereas one whose binary value has gone is reported as orphaned by PruefeVerwaist.
 */
#include "TextpufferEingabe.h"

#include "Ausnahmen.h"
#include "base/Ausnahmebericht.h"
#include "io/Pufferziel.h"
#include "base/Textpuffertexte.h"

namespace Verdil {

// The input starts without ownership of the buffer; the destructor destroys it only if
// m_bBesitztPuffer has been set.
TextpufferEingabe::TextpufferEingabe(Textpuffer* puffer, Binaerdaten* binaer)
    : m_nPosition(0),
      m_pPuffer(puffer),
      m_pBinaer(binaer),
      m_bBesitztPuffer(false),
      m_bGeoeffnet(false),
      m_bBinaer(binaer != nullptr)
{
}

TextpufferEingabe* TextpufferEingabe::Erzeuge(Textpuffer* puffer)
{
    auto* eingabe = new TextpufferEingabe(puffer, nullptr);
    // A buffer freed first tells the input, which then reads as one without a
    // buffer, instead of reading freed memory.
    if (puffer != nullptr) {
        eingabe->Eintragen(puffer);
        puffer->Beobachte(eingabe);
    }
    return eingabe;
}

TextpufferEingabe* TextpufferEingabe::Erzeuge(Binaerdaten* binaer)
{
    auto* eingabe = new TextpufferEingabe(nullptr, binaer);
    eingabe->Eintragen(binaer);
    return eingabe;
}

// Closing comes before destroying, since Schliesse still needs the buffer. The pointer is tested
// again afterwards because Austragen can clear it in between.
TextpufferEingabe::~TextpufferEingabe()
{
    // Nothing may leave a destructor; a binary value refuses closing a channel
    // that is not open.
    if (m_pPuffer != nullptr || m_pBinaer != nullptr)
        FuehreAusOhneAusnahme("TextpufferEingabe::~TextpufferEingabe", [this] { Schliesse(); });
    // A protected buffer refuses and stays: its owner keeps it.
    if (m_bBesitztPuffer && m_pPuffer != nullptr)
        FuehreAusOhneAusnahme("TextpufferEingabe::~TextpufferEingabe", [this] { m_pPuffer->Vernichte(); });
}

void TextpufferEingabe::PruefeVerwaist() const
{
    if (m_bBinaer && m_pBinaer == nullptr)
        Binaerdaten::WerfeVerwaist(const_cast<TextpufferEingabe*>(this));
}

Text TextpufferEingabe::GibKlassenname() const
{
    return Text("TextpufferEingabe");
}

// Clears the pointer only if the object is the target itself. From then on a text input answers
// with its empty defaults, while a binary one fails the orphan check.
void TextpufferEingabe::Austragen(VerdilObjekt* objekt)
{
    Eingabe::Austragen(objekt);
    Pufferziel::Vergiss(objekt, m_pPuffer, m_pBinaer);
}

void TextpufferEingabe::Oeffne()
{
    PruefeVerwaist();
    // Opening rewinds, so an explicit Oeffne after Schliesse reads from the start again.
    ZumAnfang();
    Pufferziel::Tue(m_pPuffer, m_pBinaer, [this](auto* ziel) { ziel->Oeffne(this); });
    m_bGeoeffnet = true;
}

void TextpufferEingabe::Schliesse()
{
    PruefeVerwaist();
    Pufferziel::Tue(m_pPuffer, m_pBinaer, [this](auto* ziel) { ziel->Schliesse(this); });
}

// The first read opens the channel; after Schliesse the mark stays, so reading
// again needs an explicit Oeffne.
void TextpufferEingabe::OeffneBeiBedarf()
{
    PruefeVerwaist();
    if (!m_bGeoeffnet) {
        // Marked before the call, so a read made while opening does not open again.
        m_bGeoeffnet = true;
        Oeffne();
    }
}

int TextpufferEingabe::LiesZeichen()
{
    OeffneBeiBedarf();
    // The last argument also fixes the result type of Frage, here int. Without a target the result
    // is 0, which alone does not tell the end; IstBeendet does.
    return Pufferziel::Frage(
        m_pPuffer, m_pBinaer, [this](auto* ziel) { return ziel->LiesZeichen(this, m_nPosition); }, 0);
}

bool TextpufferEingabe::IstBeendet()
{
    OeffneBeiBedarf();
    // True without a target, so a loop that reads until the end stops at once.
    return Pufferziel::Frage(
        m_pPuffer, m_pBinaer, [this](auto* ziel) { return ziel->IstBeendet(this, m_nPosition); }, true);
}

unsigned int TextpufferEingabe::GibAnzahl()
{
    PruefeVerwaist();
    // Written out instead of using Frage because the calls differ: the text buffer wants the
    // channel as argument, the binary value does not.
    if (m_pBinaer != nullptr)
        return m_pBinaer->GibAnzahl();
    return m_pPuffer != nullptr ? m_pPuffer->GibAnzahl(this) : 0;
}

unsigned int TextpufferEingabe::GibZeilen()
{
    PruefeVerwaist();
    // The suffix in 0u matters: a plain 0 would make Frage return int.
    return Pufferziel::Frage(
        m_pPuffer, m_pBinaer, [this](auto* ziel) { return ziel->GibZeilen(this); }, 0u);
}

Text TextpufferEingabe::GibBeschreibung()
{
    return Text(m_bBinaer ? "BinaerdatenEingabe" : "TextpufferEingabe");
}

bool TextpufferEingabe::IstGueltig()
{
    PruefeVerwaist();
    return Pufferziel::Frage(
        m_pPuffer, m_pBinaer, [](auto* ziel) { return ziel->IstGueltig(); }, false);
}

void TextpufferEingabe::ZumAnfang()
{
    // Moves only the position; the target is not told and the open mark stays as it is.
    m_nPosition = 0;
}

void TextpufferEingabe::SetzeKodierung(eKodierung kodierung)
{
    Eingabe::SetzeKodierung(kodierung);
}

Text TextpufferEingabe::GibPuffer() const
{
    // Refuses by kind before looking at any pointer, so it needs no orphan check. A text input
    // without a buffer returns an empty Text.
    if (m_bBinaer)
        throw FehlerLesen(Text(Textpuffertexte::kBinaerNichtAlsText), at_LesenVerboten, mt_warnung,
                          const_cast<TextpufferEingabe*>(this));
    return m_pPuffer != nullptr ? m_pPuffer->GibPuffer() : Text();
}

unsigned char const* TextpufferEingabe::GibZeiger() const
{
    PruefeVerwaist();
    // The binary value's GibPuffer supplies the pointer here, the text buffer's GibZeiger below;
    // null means there is no target.
    if (m_pBinaer != nullptr)
        return m_pBinaer->GibPuffer();
    return m_pPuffer != nullptr ? m_pPuffer->GibZeiger() : nullptr;
}

} // namespace Verdil

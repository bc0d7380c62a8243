#pragma once
// Character input channel: delivers one byte at a time to the readers of the
// exchange encodings (file, text buffer). The usual loop is ZumAnfang, then
// LiesZeichen until IstBeendet.
//
// An owner is an object that handed the channel out and must hear of its end:
// the channel's destructor calls the owner's Austragen with the channel, and the
// owner's destructor calls the channel's Austragen with itself. A user is an
// object that keeps the channel for its later work (a reader over it): it hears
// of the channel's end the same way and forgets it (Benutzerkreis.h), so that a
// channel a host frees is never read after.

#include "AufzaehlungenBasis.h"
#include "Benutzerkreis.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Text;

class Eingabe : public VerdilObjekt {
public:
    // Opens (or reopens) the source.
    virtual void Oeffne() = 0;
    virtual void Schliesse() = 0;
    // The next byte as a signed 8-bit value widened to int (0x80..0xFF give
    // -128..-1); 0 at the end or when nothing is open.
    virtual int LiesZeichen() = 0;
    // Up to `anzahl` bytes into `ziel`, zero bytes included, as LiesZeichen
    // would give them one by one; fewer only where the input ends, 0 at its end
    // (or when nothing is open). IstBeendet turns true only once a read found
    // nothing more. The base reads with LiesZeichen; channels over files read
    // whole blocks.
    virtual unsigned int LiesBlock(char* ziel, unsigned int anzahl);
    // Characters and line feeds of the whole input.
    virtual unsigned int GibAnzahl() = 0;
    virtual unsigned int GibZeilen() = 0;
    // True once the end has been reached, and when nothing is open.
    virtual bool IstBeendet() = 0;
    // What the channel reads (a path, a name).
    virtual Text GibBeschreibung() = 0;
    // The source can be opened.
    virtual bool IstGueltig() = 0;
    // Starts again at the first byte.
    virtual void ZumAnfang() = 0;
    virtual bool IstArchiv() const = 0;
    // The encoding of the source; the channel only stores it.
    virtual void SetzeKodierung(eKodierung kodierung) { m_eKodierung = kodierung; }
    eKodierung GibKodierung() const { return m_eKodierung; }

    // Checks a written file against its trailer line: reads the input from its
    // first byte to its end and computes the SHA-256 digest of everything before
    // the trailer ("/*-- Hash-Summe: " or "<!-- Hash-Summe: " at the start of a
    // line, then the digest up to a blank or the line's end). The trailer counts
    // only as the last line of the input (blank lines may follow). One CR before
    // each LF is dropped, so that files whose lines end in CR LF still check.
    // gefunden: the digest of the trailer, empty without one; berechnet: the
    // digest computed. True when they are equal. The input stays open; a damaged
    // input throws as LiesZeichen does.
    bool VergleichePruefsumme(Text& gefunden, Text& berechnet);

    // Forgets the owner when it is the given object.
    void Austragen(VerdilObjekt* objekt) override;

    // The user enters before it keeps the channel and leaves when it lets it
    // go (Benutzerkreis::Wechsle does both); until then the channel's end calls
    // its Austragen with the channel.
    void TrageBenutzerEin(VerdilObjekt* benutzer) const { m_Benutzer.TrageEin(benutzer); }
    void TrageBenutzerAus(VerdilObjekt* benutzer) const { m_Benutzer.TrageAus(benutzer); }
    // The circle that Vernichte and the holds of running calls ask.
    Benutzerkreis const* GibBenutzerkreis() const final { return &m_Benutzer; }

protected:
    // No owner; the environment's default file encoding.
    Eingabe();
    // Tells the owner and the users (Austragen) that the channel goes.
    ~Eingabe() override;
    bool KannVernichten() const override { return true; }
    // Puts the line class name, two blanks, description in front of the others.
    void Beschreibe(Liste<Text>& zeilen) const override;

    // Sets the owner link; the owner does not own the channel.
    void Eintragen(VerdilObjekt* besitzer) { m_pBesitzer = besitzer; }
    VerdilObjekt* GibBesitzer() const { return m_pBesitzer; }

private:
    // A copy would tell the same owner twice that it goes.
    Eingabe(Eingabe const&) = delete;
    Eingabe& operator=(Eingabe const&) = delete;

    VerdilObjekt* m_pBesitzer;
    Benutzerkreis m_Benutzer;
    eKodierung m_eKodierung;
};

} // namespace Verdil

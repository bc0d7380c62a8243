#pragma once
// Character output channel (file, text buffer): takes single characters or whole
// lines, in call order, through the channel's encoding, and keeps a SHA-256 digest
// that the file output feeds with every byte it writes.
//
// An owner is an object that handed the channel out and must hear of its end:
// the channel's destructor calls the owner's Austragen with the channel, and the
// owner's destructor calls the channel's Austragen with itself. A user is an
// object that keeps the channel for its later work (a writer's output or
// concordance list, a converter's or a database connection's SQL protocol): it
// hears of the channel's end the same way and forgets it (Benutzerkreis.h), so
// that a channel a host frees is never written after.

#include "AufzaehlungenBasis.h"
#include "Benutzerkreis.h"
#include "VerdilObjekt.h"
#include "sha256.h"

namespace Verdil {

class Text;

class Ausgabe : public VerdilObjekt {
    friend class DateiProtokollant; // becomes the owner of its output

public:
    // Create and open the target; close it. Channels that need no opening (the
    // exception report's sinks) keep these, which do nothing.
    virtual void Oeffne() {}
    virtual void Schliesse() {}
    // Writes one character (its low 8 bits), in call order, through the channel's
    // encoding and digest.
    virtual void SchreibeZeichen(int const& zeichen) = 0;
    // Flushes buffered output; nothing here.
    virtual void Leere() {}
    // What the channel writes to; here its class name.
    virtual Text GibBeschreibung();
    virtual void SetzeKodierung(eKodierung kodierung) { m_eKodierung = kodierung; }
    virtual eKodierung GibKodierung() const { return m_eKodierung; }
    // The digest of what the channel fed into it, 64 lower-case hexadecimal
    // digits. The first call fixes it: later writes do not change it.
    virtual Text GibHash() const;
    // Each byte of the text through SchreibeZeichen (as a signed 8-bit value),
    // then the environment's line break the same way.
    virtual void SchreibeZeile(Text const& zeile);
    // Switches gzip compression on or off; only the flag, which a file output
    // reads when it opens.
    virtual void Komprimiere(bool an) { m_bKomprimiert = an; }
    // For a write whose content is whole only at its end (a document with its
    // closing digest): a file output opened after this writes into a new file
    // beside its target, which takes the target's name at Schliesse once
    // Vollende said the content is complete; closed before, it goes, and the
    // earlier file of the name stays. Channels without a file ignore both.
    virtual void ErsetzeErstVollstaendig(bool) {}
    virtual void Vollende() {}

    // Forgets the owner when it is the given object.
    void Austragen(VerdilObjekt* objekt) override;

    // The user enters before it keeps the channel and leaves when it lets it
    // go (Benutzerkreis::Wechsle does both); until then the channel's end calls
    // its Austragen with the channel.
    void TrageBenutzerEin(VerdilObjekt* benutzer) const { m_Benutzer.TrageEin(benutzer); }
    void TrageBenutzerAus(VerdilObjekt* benutzer) const { m_Benutzer.TrageAus(benutzer); }
    // The circle that Vernichte and the holds of running calls ask.
    Benutzerkreis const* GibBenutzerkreis() const final { return &m_Benutzer; }

    // The UTF-8 bytes that replace a Windows-1252 character in a channel of the
    // encoding; null when the encoding is not UTF-8 or the character is not in the
    // replacement table. Characters are passed as signed bytes (ä is -28, 228 is
    // not replaced). Static storage.
    static char const* GibErsatztext(int zeichen, eKodierung kodierung);

protected:
    // No owner; the environment's default file encoding; compression off.
    Ausgabe();
    // Tells the owner (Austragen) that the channel goes.
    ~Ausgabe() override;
    bool KannVernichten() const override { return true; }
    // Puts the line class name, two blanks, description in front of the others.
    void Beschreibe(Liste<Text>& zeilen) const override;

    // Sets the owner link; the owner does not own the channel.
    void Eintragen(VerdilObjekt* besitzer) { m_pBesitzer = besitzer; }
    // Tells the owner and the users (Austragen) that the channel goes, and
    // forgets them; the destructor does it last, a channel that must be rid of
    // them earlier calls it itself.
    void LoeseBesitzer();
    VerdilObjekt* GibBesitzer() const { return m_pBesitzer; }
    bool GibKomprimierung() const { return m_bKomprimiert; }
    // The running digest; a channel feeds it the bytes it writes.
    sha256::Hash& GibHashzustand() { return m_hash; }

private:
    // A copy would tell the same owner twice that it goes.
    Ausgabe(Ausgabe const&) = delete;
    Ausgabe& operator=(Ausgabe const&) = delete;

    VerdilObjekt* m_pBesitzer;
    Benutzerkreis m_Benutzer;
    sha256::Hash m_hash;
    eKodierung m_eKodierung;
    bool m_bKomprimiert;
};

} // namespace Verdil

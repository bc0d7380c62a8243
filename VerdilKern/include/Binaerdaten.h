#pragma once
// Binary value: a growable sequence of bytes, filled and read byte by byte through
// the ordinary character channels. The value hands out reader and writer channels
// (GibEingabe, GibAusgabe) and keeps them registered; it is written by one writer
// or read by any number of readers, never both at once. A channel opens itself on
// its first character.
//
// When a value is destroyed before its channels, it detaches them: a detached
// channel refuses every further use (FehlerLesen 0xA0490009 or FehlerSchreiben
// 0xA0490008, "Binaerdaten ist nicht mehr vorhanden") and can still be destroyed.
//
// All binary values share one lock, taken while channels are handed out, opened,
// closed and unregistered, while a byte is appended and while an end test reads
// the byte count.
//
// A value may have several holders: whoever made it, and each property record
// of a domain object that stores it (and each undo record that keeps it). Every
// holder gives its share back; the value goes with the last. So a reader or host
// frees what it made once it has handed it to an object, and the object keeps
// the value for as long as the object holds it. The shares of records are held
// (Halte, Lasse): a value the records alone keep is lent to whoever reads it, and
// its Vernichte refuses with ObjektGesichert 0xA0490003, so that a host that
// frees what an object lent it takes no record's share.

#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

class AnyWert;
class Eingabe;
class Ausgabe;
class TextpufferEingabe;
class TextpufferAusgabe;
struct BinaerdatenZugriff;

class Binaerdaten : public VerdilObjekt {
    friend class AnyWert;
    friend class TextpufferEingabe;
    friend class TextpufferAusgabe;
    friend class XMLAdapter; // fills the bytes it decodes from XML documents
    friend struct Elementsatz;        // fills a value read back from the object file
    friend struct BinaerdatenZugriff; // the tests' access (tests/support)

public:
    // Loads make binary values by the hundred thousand: they come from a store
    // of blocks of their own size (Binaerdaten.cpp).
    static void* operator new(std::size_t groesse);
    static void* operator new(std::size_t, void* adresse) noexcept { return adresse; }
    static void operator delete(void* adresse, std::size_t groesse) noexcept;
    static void operator delete(void*, void*) noexcept {}

    // A new empty value; owned by the caller (Vernichte).
    static Binaerdaten* Erzeuge();
    // A new value holding these bytes (NUL bytes included); owned by the caller.
    static Binaerdaten* Erzeuge(unsigned char const* bytes, unsigned int anzahl);
    // A new value with a copy of the bytes, without channels; owned by the caller.
    Binaerdaten* Kopiere() const;

    // One more share for a new holder, who gives it back with Vernichte.
    // Returns this value.
    Binaerdaten* Teile() const;
    // Gives back one share: the value is destroyed with its last share. A value
    // whose shares are all held refuses (ObjektGesichert 0xA0490003).
    void Vernichte() const override;
    // One more held share, for a record that stores the value, which gives it
    // back with Lasse. Returns this value.
    Binaerdaten* Halte() const;
    // Gives back a held share (a share without a held one left counts as a
    // plain one); the value is destroyed with its last share.
    void Lasse() const;
    // Halte, or Lasse, once for every binary value the value holds (each
    // element of a set or list; nothing for a value of another type).
    static void HalteAlle(AnyWert const& wert);
    static void LasseAlle(AnyWert const& wert);
    // The number of shares, and how many of them are held.
    unsigned int GibAnteile() const;
    unsigned int GibGehalteneAnteile() const;

    unsigned int GibAnzahl() const { return m_Bytes.size(); }
    // The first byte; valid until the bytes change.
    unsigned char const* GibPuffer() const;
    // "Binaerdaten: " and the bytes as the exchange files write them: a double
    // quote, the digit 0, two upper-case hexadecimal digits per byte, a double quote.
    Text GibText() const;

    // A new reader or writer channel over this value, registered with it; owned by
    // the caller (Vernichte). The flag is not used.
    Eingabe* GibEingabe(bool = false);
    Ausgabe* GibAusgabe();

    Text GibKlassenname() const override;
    // Forgets a channel that is being destroyed.
    void Austragen(VerdilObjekt* objekt) override;

protected:
    // Detaches every channel still registered.
    ~Binaerdaten() override;
    bool KannVernichten() const override { return true; }

private:
    Binaerdaten();
    // Copies the bytes; the channels stay with the source. AbbruchFehler 0xA0493000
    // "Ungültige Struktur eines Binaerdaten-Objektes" for a source whose bytes are
    // not a byte text.
    Binaerdaten(Binaerdaten const& andere);
    // The text is taken as the bytes.
    explicit Binaerdaten(Text const& bytes);
    // Replaces the bytes (checked like the copy); channels and writer stay.
    Binaerdaten& operator=(Binaerdaten const& andere);

    // The same object or the same bytes.
    bool operator==(Binaerdaten const& andere) const;
    bool operator!=(Binaerdaten const& andere) const { return !(*this == andere); }
    bool operator<(Binaerdaten const& andere) const;
    void cleanup() {}

    // The protocol of the channels (null channels are ignored by Oeffne and
    // Schliesse). Reading while a writer is active, writing while a reader is open,
    // and a second writer are refused with FehlerOeffnen 0xA0490007; a reader that
    // is not open, or a writer that is not the active one, with FehlerLesen or
    // FehlerSchreiben.
    void Oeffne(Eingabe* leser);
    void Oeffne(Ausgabe* schreiber);
    void Schliesse(Eingabe* leser);
    void Schliesse(Ausgabe* schreiber);
    void Leere(Ausgabe* schreiber);
    // The byte at the position as a signed 8-bit value widened to int, advancing
    // the position; 0 at or past the end.
    int LiesZeichen(Eingabe* leser, unsigned int& position);
    // Appends the low 8 bits of the character.
    void SchreibeZeichen(Ausgabe* schreiber, int const& zeichen);
    bool IstBeendet(Eingabe* leser, unsigned int position);
    bool IstGueltig() const { return m_Bytes.size() > 0; }
    // 1 with bytes, else 0, for a channel registered with this value only.
    unsigned int GibZeilen(VerdilObjekt* kanal);

    // Destroys the value whose last share went.
    void VernichteLetzten() const;

    // The refusal of a channel whose value has gone: FehlerLesen for a reader,
    // FehlerSchreiben for a writer, with the channel as the object.
    [[noreturn]] static void WerfeVerwaist(Eingabe* leser);
    [[noreturn]] static void WerfeVerwaist(Ausgabe* schreiber);

    // Fills the tail of the object base: the count costs no space. Every access
    // goes through std::atomic_ref.
    mutable uint32_t m_nAnteile = 1;
    mutable uint32_t m_nGehalten = 0;
    Text m_Bytes;
    // The registered channels and the active writer, made with the first
    // channel: a load makes binary values by the hundred thousand, and hardly
    // one of them is ever read through a channel. Owned.
    struct Kanaele;
    Kanaele* m_pKanaele = nullptr;
    // Under the lock of all binary values: the channels, made on first use;
    // the active writer (or null) and whether the reader is open.
    Kanaele& GibKanaele();
    Ausgabe* AktiverSchreiber() const;
    bool IstOffen(Eingabe* leser) const;
};

} // namespace Verdil

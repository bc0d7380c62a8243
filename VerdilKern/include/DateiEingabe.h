#pragma once
// Input channel over a file, plain or gzip-compressed: a file that begins with
// the gzip signature is read decompressed, any other file as it is. A file that
// cannot be opened leaves the channel closed (a warning, no exception); damaged
// compressed data ends the reading with FehlerLesen, and so does compressed data
// that decompresses past its bound (setting MaxEntpackfaktor).

#include "Eingabe.h"
#include "Text.h"

#include <cstdint>
#include <cstdio>

struct gzFile_s;

namespace Verdil {

class DateiEingabe : public Eingabe {
public:
    // A new, unopened input for the path. Owned by the caller: Vernichte.
    static DateiEingabe* Erzeuge(Text const& pfad);

    Text GibKlassenname() const override;

    // Closes what is open and opens the path again at its first byte. A file
    // that cannot be opened is reported through Umgebung::Warnung ("Öffnen der
    // Datei ... fehlgeschlagen. Fehlercode: ...") and leaves the channel closed.
    void Oeffne() override;
    void Schliesse() override;
    // The next byte as a signed value; 0 at the end or when nothing is open. Data
    // that the decompression or the system cannot read throw FehlerLesen
    // (0xA0490009); the channel counts as ended from then on.
    int LiesZeichen() override;
    // A block of the (decompressed) file; a read failure after some bytes is
    // thrown by the next call.
    unsigned int LiesBlock(char* ziel, unsigned int anzahl) override;
    // Bytes and line feeds of the whole (decompressed) input, counted once per
    // Oeffne; the read position stays where it was. 0 when nothing is open.
    unsigned int GibAnzahl() override;
    unsigned int GibZeilen() override;
    bool IstBeendet() override;
    // The path.
    Text GibBeschreibung() override;
    // Opens the file without a warning; true when that succeeded. It stays open.
    bool IstGueltig() override;
    // Opens the file again.
    void ZumAnfang() override;
    // False: a gzip file counts as compressed, not as an archive.
    bool IstArchiv() const override;
    void SetzeKodierung(eKodierung kodierung) override;

    Text GibPfadname() const { return m_strPfad; }
    // Closes what is open and points the channel at another file (an unpacked
    // copy of the one it was made for); the next Oeffne reads that.
    void SetzePfadname(Text const& pfad);
    // The last Oeffne found gzip-compressed data.
    bool IstKomprimiert() const { return m_bKomprimiert; }
    // With true the channel removes its file when it is destroyed (the input of a
    // received channel answer owns its spool file).
    void SetzeDateiBesitz(bool besitzt) { m_bBesitztDatei = besitzt; }

protected:
    // Closes the file.
    ~DateiEingabe() override;

private:
    explicit DateiEingabe(Text const& pfad);

    // Counts bytes and line feeds from the first byte, then goes back.
    void Zaehle();
    // Marks the channel ended and throws FehlerLesen with what went wrong.
    [[noreturn]] void WirfLesefehler(Text const& grund);
    // Throws FehlerLesen when zlib reports a failure.
    void PruefeGz();
    // Counts decompressed bytes; FehlerLesen once they pass the bound.
    void Entpackt(uint64_t bytes)
    {
        m_nEntpackt += bytes;
        if (m_nEntpackt > m_nEntpackgrenze)
            WirfEntpackgrenze();
    }
    [[noreturn]] void WirfEntpackgrenze();
    // The reason zlib gives for its last failure.
    Text GibGzFehler() const;

    Text m_strPfad;
    std::FILE* m_pDatei; // at most one of the two is open
    gzFile_s* m_pGz;
    uint64_t m_nAnzahl;
    uint64_t m_nZeilen;
    // Decompressed bytes read since Oeffne, and the most the file may give.
    uint64_t m_nEntpackt = 0;
    uint64_t m_nEntpackgrenze = UINT64_MAX;
    bool m_bGezaehlt;
    bool m_bStill; // IstGueltig is opening: no warning
    bool m_bKomprimiert;
    bool m_bDefekt; // a read failed: the channel counts as ended
    // A read found the end. Not the stream's own end flag: a block read sets
    // that on its last bytes, before the reader has taken them.
    bool m_bAmEnde = false;
    bool m_bBesitztDatei;
};

} // namespace Verdil

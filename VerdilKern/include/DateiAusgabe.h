#pragma once
// Output channel into a file, plain or gzip-compressed (Komprimiere before
// Oeffne). Every byte it writes goes into the channel's SHA-256 digest, which the
// writers put into the trailer line of the file. In the encoding UTF-8 every
// character is written as the UTF-8 form of its Windows-1252 meaning.
//
// Written bytes gather in a buffer of the channel and go to the file and the
// digest in large pieces: when the buffer is full, on Leere, Schliesse and
// GibHash (which digests them first). A failed write of the file therefore
// shows at one of those calls, not always at the line that was written.

#include "Ausgabe.h"
#include "Text.h"

#include <cstdio>
#include <string>
#include <string_view>

struct gzFile_s;

namespace Verdil {

class DateiAusgabe : public Ausgabe {
public:
    // A new, unopened output for the path. Owned by the caller: Vernichte.
    static DateiAusgabe* Erzeuge(Text pfad);

    Text GibKlassenname() const override;

    // Creates the file (compressed: the path with ".gz" unless it ends so, in any
    // case); an empty path opens nothing, and writes go nowhere. An open output
    // stays open. While it is open it holds the file's exclusive lock (flock):
    // other programs may read it, but another output that opens it is refused. A
    // file that cannot be created, or that another output holds, is reported
    // through Umgebung::Warnung and throws FehlerOeffnen (0xA0492007, severity
    // warning); the file is emptied only once the lock is held.
    void Oeffne() override;
    // Writes what is buffered and closes the file; closing a closed channel does
    // nothing. A failure to write what was buffered throws FehlerSchreiben
    // (0xA0490008); the file is closed all the same. A file written beside its
    // target (ErsetzeErstVollstaendig) takes the target's name here when the
    // content was completed (Vollende) and written without failure, else it is
    // removed; a failed rename throws FehlerSchreiben and removes it too.
    void Schliesse() override;
    // Read by the next Oeffne; Schliesse clears it. The target is locked as
    // Oeffne locks it. Writing beside the target lets nothing be written that
    // writing the file itself would not: Oeffne refuses, with FehlerOeffnen
    // (0xA0492007) and its German reason, a target that is no regular file (a
    // directory, a device, a pipe, which is not opened and so cannot block) and
    // a file this process may not write. The new file takes the target's mode,
    // owner and group; where that cannot be (a directory this process may not
    // write, on a read-only file system, or a target whose owner or group only
    // a privileged process could give it) or the target has further names
    // (hard links, which a new file would part from it), the file itself is
    // written, as without the request. What the request keeps is then lost:
    // the earlier content goes when the file is opened, a write that fails or
    // is stopped leaves the file part-written, and readers see it while it is
    // written.
    void ErsetzeErstVollstaendig(bool an) override { m_bNebenan = an; }
    void Vollende() override { m_bVollstaendig = true; }
    // A failed write throws FehlerSchreiben (0xA0490008).
    void SchreibeZeichen(int const& zeichen) override;
    // Writes what is buffered into the file and flushes it.
    void Leere() override;
    // The digest of every byte written so far, those still buffered included.
    Text GibHash() const override;
    // The path as it was set.
    Text GibBeschreibung() override;
    void SetzeKodierung(eKodierung kodierung) override;
    eKodierung GibKodierung() const override;
    // The line and the environment's line break, converted to UTF-8 in the
    // encoding UTF-8 (by the transcoder in force while the setting
    // IconvTranskodierer is on and its result is UTF-8, else by the kernel's own
    // table of Windows-1252).
    void SchreibeZeile(Text const& zeile) override;

    // The path as it was set, without a ".gz" that Oeffne may add.
    Text GibPfadname() const { return m_strPfad; }

protected:
    // Closes the file; a failure is reported on the message channel.
    ~DateiAusgabe() override;

private:
    explicit DateiAusgabe(Text pfad);

    // Appends the bytes to the buffer; a full buffer goes out.
    void Schreibe(std::string_view bytes);
    // Feeds the buffered bytes not yet digested into the digest (the digest
    // takes no zero bytes: the check skips them as it reads).
    void Verdaue();
    // Digests the buffer and writes it into the open file (into nothing when
    // none is open), then empties it. 0, or the error number of a failed write.
    int Entleere();
    // Throws FehlerSchreiben with the system's error number.
    [[noreturn]] void WirfSchreibfehler(int nummer);
    // Reports a target that writing beside it refuses, and throws FehlerOeffnen.
    [[noreturn]] void WirfAbgelehnt(Text const& name, Text const& grund);
    // Ends the write beside the target: the file takes the target's place
    // (ersetzen) or goes; the target's lock goes either way. 0, or the error
    // number of a failed rename (the file is removed then).
    int LoeseNebendatei(bool ersetzen);

    Text m_strPfad;
    Text m_strName;      // the name opened: the path, perhaps with ".gz"
    std::FILE* m_pDatei; // at most one of the two is open
    gzFile_s* m_pGz;
    std::string m_strZeilenumbruch;
    std::string m_strUtf8;      // room for a converted line or character
    std::string m_Puffer;       // written bytes on their way to the file
    std::size_t m_nVerdaut = 0; // the buffer's leading bytes already in the digest
    bool m_bNebenan = false;     // the next Oeffne writes beside the target
    bool m_bVollstaendig = false;
    std::string m_strNeben;      // the file beside the target while it is written
    int m_nZielsperre = -1;      // the target's lock while the file beside it is written
};

} // namespace Verdil

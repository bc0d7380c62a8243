/*
 * Reads a file byte by byte or in blocks, either plain through stdio or compressed through zlib,
 * and counts its bytes and lines on request. Opening looks at the first two bytes and sets at most
 * one of the two stream handles; reading, counting and closing then branch on which one is set. A
 * failed open gives a warning and leaves both handles null, whereas a failed read throws and marks
 * the channel defective. The end counts as reached only once a read has come back empty.
 */
#include "DateiEingabe.h"

#include <cstdio>

#include "AlsText.h"
#include "Ausnahmen.h"
#include "Umgebung.h"
#include "base/Ausnahmebericht.h"
#include "environment/Entpackgrenze.h"
#include "environment/UmgebungMeldungen.h"
#include "io/Kanalmeldungen.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace Verdil {

namespace {

// The two bytes every gzip stream begins with.
constexpr unsigned char kGzipSignatur[2] = {0x1F, 0x8B};
constexpr std::size_t kZaehlblock = 64 * 1024;

// The counts are kept in 64 bits but handed out as unsigned int, so a larger one sticks at the
// maximum instead of wrapping: with a 32-bit unsigned int, 5000000000 gives 4294967295, not
// 705032704.
unsigned int Begrenzt(uint64_t n)
{
    return n > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(n);
}

Text Systemfehler(int nummer)
{
    return Text(Kanalmeldung::kSystemfehler) + AlsText(nummer);
}

} // namespace

DateiEingabe::DateiEingabe(Text const& pfad)
    : m_strPfad(pfad),
      m_pDatei(nullptr),
      m_pGz(nullptr),
      m_nAnzahl(0),
      m_nZeilen(0),
      m_bGezaehlt(false),
      m_bStill(false),
      m_bKomprimiert(false),
      m_bDefekt(false),
      m_bBesitztDatei(false)
{
}

DateiEingabe* DateiEingabe::Erzeuge(Text const& pfad)
{
    return new DateiEingabe(pfad);
}

// The stream is closed before the path is removed, and the file is deleted only when this object
// owns it.
DateiEingabe::~DateiEingabe()
{
    Schliesse();
    if (m_bBesitztDatei)
        std::remove(m_strPfad.AlsString().c_str());
}

Text DateiEingabe::GibKlassenname() const
{
    return Text("DateiEingabe");
}

// Also serves to reopen: whatever was open is closed and the state of the previous pass is reset,
// so reading starts at the first byte. It does not throw for a file that cannot be opened; callers
// tell by both handles being null.
void DateiEingabe::Oeffne()
{
    Schliesse();
    m_bGezaehlt = false;
    m_bKomprimiert = false;
    m_bDefekt = false;
    m_bAmEnde = false;
    m_nEntpackt = 0;
    // No limit applies until the stream proves to be compressed.
    m_nEntpackgrenze = UINT64_MAX;

    Text grund;
    int fd = ::open(m_strPfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        grund = Text(Kanalmeldung::kGrundFehler) + AlsText(errno);
    } else {
        // A directory opens but cannot be read.
        struct stat st {};
        unsigned char kopf[2] = {0, 0};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            grund = Text(Kanalmeldung::kGrundFehler) + AlsText(EISDIR);
        } else {
            // A stream that cannot be read ahead (a pipe) goes through zlib,
            // which passes data that is not compressed through unchanged.
            ssize_t const n = ::pread(fd, kopf, sizeof kopf, 0);
            // pread leaves the file offset alone, so the stream made below still begins at byte 0.
            // A file of one byte gives n == 1 and an empty one n == 0; both are read as plain.
            bool const gzip = n < 0 || (n == 2 && kopf[0] == kGzipSignatur[0] && kopf[1] == kGzipSignatur[1]);
            if (gzip) {
                m_pGz = ::gzdopen(fd, "rb");
                if (m_pGz != nullptr) {
                    // The stream now owns the descriptor and closes it; -1 keeps the close at the
                    // end of this branch from closing it a second time.
                    fd = -1;
                    // zlib also gets uncompressed data from a pipe; gzdirect tells the two apart,
                    // so that the limit is set for real gzip data only.
                    m_bKomprimiert = ::gzdirect(m_pGz) == 0;
                    if (m_bKomprimiert)
                        m_nEntpackgrenze =
                            GibEntpackgrenze(S_ISREG(st.st_mode) ? static_cast<uint64_t>(st.st_size) : 0);
                } else {
                    grund = Kanalmeldung::kGrundUnbekannt;
                }
            } else {
                m_pDatei = ::fdopen(fd, "r");
                if (m_pDatei != nullptr)
                    fd = -1;
                else
                    grund = Text(Kanalmeldung::kGrundFehler) + AlsText(errno);
            }
        }
        if (fd >= 0)
            ::close(fd);
    }

    if (m_pDatei == nullptr && m_pGz == nullptr && !m_bStill) {
        if (grund.size() == 0)
            grund = Kanalmeldung::kGrundNichtGeoeffnet;
        Umgebung::Warnung(
            nullptr, Text(Kanalmeldung::kOeffnenDerDatei) + m_strPfad + Kanalmeldung::kFehlgeschlagen + grund,
            Umgebungsmeldung::kTitelDateifehler, Kanalmeldung::kStilWarnung);
    }
}

void DateiEingabe::SetzePfadname(Text const& pfad)
{
    Schliesse();
    m_strPfad = pfad;
    m_bGezaehlt = false;
    m_bKomprimiert = false;
    m_bDefekt = false;
    m_bAmEnde = false;
}

// Each handle is nulled as it is closed, so repeated calls do nothing. The end and defect marks
// stay as they are.
void DateiEingabe::Schliesse()
{
    if (m_pDatei != nullptr)
        std::fclose(std::exchange(m_pDatei, nullptr));
    if (m_pGz != nullptr)
        ::gzclose_r(std::exchange(m_pGz, nullptr));
}

// Returns 0 at the end, on a defective channel and when nothing is open, the same value as a zero
// byte in the data; IstBeendet tells them apart. Bytes from 0x80 up come back negative: 0xE4 gives
// -28.
int DateiEingabe::LiesZeichen()
{
    if (m_bDefekt)
        return 0;
    int c;
    if (m_pDatei != nullptr) {
        // One channel is read by one thread at a time.
        c = getc_unlocked(m_pDatei);
        if (c == EOF) {
            if (std::ferror(m_pDatei))
                WirfLesefehler(Systemfehler(errno));
            m_bAmEnde = true;
            return 0;
        }
    } else if (m_pGz != nullptr) {
        c = gzgetc(m_pGz);
        if (c < 0) {
            // gzgetc answers -1 for the end and for an error alike; this throws for an error, so
            // the end mark is set only at a real end.
            PruefeGz();
            m_bAmEnde = true;
            return 0;
        }
        Entpackt(1);
    } else {
        return 0;
    }
    return static_cast<signed char>(c);
}

void DateiEingabe::PruefeGz()
{
    int fehler = Z_OK;
    ::gzerror(m_pGz, &fehler);
    if (fehler != Z_OK)
        WirfLesefehler(GibGzFehler());
}

// May return fewer bytes than asked for. If reading fails after some bytes, those are returned
// first and the next call, which gets none, throws.
unsigned int DateiEingabe::LiesBlock(char* ziel, unsigned int anzahl)
{
    if (m_bDefekt || anzahl == 0)
        return 0;
    unsigned int n = 0;
    if (m_pDatei != nullptr) {
        n = static_cast<unsigned int>(std::fread(ziel, 1, anzahl, m_pDatei));
        if (n == 0 && std::ferror(m_pDatei))
            WirfLesefehler(Systemfehler(errno));
    } else if (m_pGz != nullptr) {
        // Byte by byte from zlib's own buffer: a failure then leaves every byte
        // before it delivered, as single reads would.
        for (; n < anzahl; ++n) {
            int const c = gzgetc(m_pGz);
            if (c < 0) {
                if (n == 0)
                    PruefeGz();
                break;
            }
            ziel[n] = static_cast<char>(c);
        }
        Entpackt(n);
    }
    // A short block does not set the mark. With 10 bytes left and 16 asked for, this call returns
    // 10 and only the next one, returning 0, marks the end.
    if (n == 0)
        m_bAmEnde = true;
    return n;
}

// Turns true only after a read has met the end, so an empty file that was just opened is not yet
// finished. A defective or unopened channel counts as finished, which lets read loops stop.
bool DateiEingabe::IstBeendet()
{
    if (m_bDefekt)
        return true;
    if (m_pDatei != nullptr || m_pGz != nullptr)
        return m_bAmEnde;
    return true;
}

unsigned int DateiEingabe::GibAnzahl()
{
    if (m_pDatei == nullptr && m_pGz == nullptr)
        return 0;
    Zaehle();
    return Begrenzt(m_nAnzahl);
}

unsigned int DateiEingabe::GibZeilen()
{
    if (m_pDatei == nullptr && m_pGz == nullptr)
        return 0;
    Zaehle();
    return Begrenzt(m_nZeilen);
}

// Runs through the whole content once, then returns to the reader's position; the result is kept
// until the channel is reopened or given another path. The input must be seekable, otherwise this
// throws a read error. Compressed files are counted by their unpacked bytes.
void DateiEingabe::Zaehle()
{
    if (m_bGezaehlt)
        return;
    uint64_t anzahl = 0;
    uint64_t zeilen = 0;
    // Line by line with memchr, which scans many bytes at a time: a loop over
    // every byte would cost a good part of a load that reads the file twice.
    auto zaehleBlock = [&](char const* block, std::size_t n) {
        anzahl += n;
        char const* const ende = block + n;
        // The line count rises only after a newline was found, since break skips the increment.
        // "a\nbc" counts 1: the first pass finds the newline, the second finds none in "bc". An
        // unterminated last line is therefore not counted.
        for (char const* p = block; p < ende; ++zeilen) {
            p = static_cast<char const*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
            if (p == nullptr)
                break;
            ++p;
        }
    };
    std::unique_ptr<char[]> block(new char[kZaehlblock]);
    if (m_pDatei != nullptr) {
        bool const amEnde = std::feof(m_pDatei) != 0;
        std::fpos_t position;
        if (std::fgetpos(m_pDatei, &position) != 0)
            WirfLesefehler(Systemfehler(errno));
        std::rewind(m_pDatei);
        std::size_t n;
        while ((n = std::fread(block.get(), 1, kZaehlblock, m_pDatei)) > 0)
            zaehleBlock(block.get(), n);
        if (std::ferror(m_pDatei))
            WirfLesefehler(Systemfehler(errno));
        if (std::fsetpos(m_pDatei, &position) != 0)
            WirfLesefehler(Systemfehler(errno));
        // Going back clears the end mark; a reader that had met the end meets it again.
        if (amEnde)
            (void)getc_unlocked(m_pDatei);
    } else {
        bool const amEnde = ::gzeof(m_pGz) != 0;
        z_off_t const position = ::gztell(m_pGz);
        if (position < 0 || ::gzrewind(m_pGz) != 0)
            WirfLesefehler(GibGzFehler());
        int n;
        while ((n = ::gzread(m_pGz, block.get(), static_cast<unsigned>(kZaehlblock))) > 0) {
            zaehleBlock(block.get(), static_cast<std::size_t>(n));
            // Checked after each block, so a stream that unpacks without end is stopped at most
            // one block beyond the limit; exactly the limit is still allowed.
            if (anzahl > m_nEntpackgrenze)
                WirfEntpackgrenze();
        }
        // A stream cut off in the middle can end with gzread returning 0 and the error showing
        // only in gzerror, so both are checked.
        int fehler = Z_OK;
        ::gzerror(m_pGz, &fehler);
        if (n < 0 || fehler != Z_OK)
            WirfLesefehler(GibGzFehler());
        // zlib goes backwards by unpacking again from the start, so counting late in a large
        // compressed file costs extra time.
        if (::gzseek(m_pGz, position, SEEK_SET) != position)
            WirfLesefehler(GibGzFehler());
        if (amEnde)
            (void)gzgetc(m_pGz);
    }
    // Stored only after the full pass and the return to the old position have succeeded, so a
    // failure leaves no partial counts.
    m_nAnzahl = anzahl;
    m_nZeilen = zeilen;
    m_bGezaehlt = true;
}

void DateiEingabe::WirfEntpackgrenze()
{
    WirfLesefehler(Text(Kanalmeldung::kEntpacktMehrAls) + AlsText(static_cast<unsigned long long>(m_nEntpackgrenze)) +
                   Text(Kanalmeldung::kEntpacktBytes));
}

// Must be called while the stream is still open, because the text belongs to zlib. "<fd:3>:
// incorrect data check" is cut down to "incorrect data check"; an empty text becomes "?".
Text DateiEingabe::GibGzFehler() const
{
    int fehler = Z_OK;
    char const* text = m_pGz != nullptr ? ::gzerror(m_pGz, &fehler) : nullptr;
    if (fehler == Z_ERRNO)
        return Systemfehler(errno);
    // zlib puts the file's name in front, for an opened descriptor "<fd:3>: ".
    char const* trenner = text != nullptr && text[0] == '<' ? std::strstr(text, ": ") : nullptr;
    if (trenner != nullptr)
        text = trenner + 2;
    Text grund = Text(Kanalmeldung::kKomprimiertBeschaedigt);
    grund += Text(text != nullptr && *text != '\0' ? text : "?");
    grund += Text(")");
    return grund;
}

// The mark is set before the throw: a caller that catches the exception and reads on gets 0 from
// then on. Oeffne and SetzePfadname clear it.
void DateiEingabe::WirfLesefehler(Text const& grund)
{
    m_bDefekt = true;
    throw FehlerLesen(Text(Kanalmeldung::kLesenDerDatei) + m_strPfad + Kanalmeldung::kLesenFehlgeschlagen +
                          grund,
                      at_LesenVerboten, mt_fehler, this);
}

Text DateiEingabe::GibBeschreibung()
{
    return m_strPfad;
}

// Tests by really opening, without the warning. On success the channel stays open at its
// beginning, so an earlier reading position is lost.
bool DateiEingabe::IstGueltig()
{
    m_bStill = true;
    // Restores the warnings even if Oeffne leaves by an exception.
    struct Zuruecksetzen {
        bool& still;
        ~Zuruecksetzen() { still = false; }
    } zuruecksetzen{m_bStill};
    Oeffne();
    return m_pDatei != nullptr || m_pGz != nullptr;
}

// Reopening works the same for plain and compressed files and also clears a defect, but the counts
// have to be made anew.
void DateiEingabe::ZumAnfang()
{
    Oeffne();
}

bool DateiEingabe::IstArchiv() const
{
    return false;
}

void DateiEingabe::SetzeKodierung(eKodierung kodierung)
{
    Eingabe::SetzeKodierung(kodierung);
}

} // namespace Verdil

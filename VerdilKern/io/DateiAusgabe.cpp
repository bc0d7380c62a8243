#include "DateiAusgabe.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "Umgebung.h"
#include "base/Ausnahmebericht.h"
#include "base/Transkription.h"
#include "base/Umgebungsdienste.h"
#include "environment/UmgebungIntern.h"
#include "environment/UmgebungMeldungen.h"
#include "io/Kanalmeldungen.h"
#include "platform/Nachbardatei.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>
#include <zlib.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Verdil {

namespace {

// gzwrite takes an unsigned length.
constexpr std::size_t kGzBlock = std::size_t(1) << 30;
// The buffer goes out when it holds this many bytes: few calls into stdio,
// zlib and the digest per file, and little memory.
constexpr std::size_t kPuffer = std::size_t(64) << 10;

// Eight bytes at a time: every line of a UTF-8 output is looked at, and most
// hold none.
bool HatHoheBytes(std::string const& s)
{
    char const* p = s.data();
    std::size_t const n = s.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t wort;
        std::memcpy(&wort, p + i, sizeof wort);
        if ((wort & 0x8080808080808080ull) != 0)
            return true;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return true;
    return false;
}

// Empties a regular file; a device or pipe is written as it is.
bool LeereRegulaereDatei(int datei)
{
    struct stat info {};
    return ::fstat(datei, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(datei, 0) == 0;
}

} // namespace

DateiAusgabe::DateiAusgabe(Text pfad)
    : m_strPfad(std::move(pfad)),
      m_pDatei(nullptr),
      m_pGz(nullptr),
      m_strZeilenumbruch(Umgebung::GibZeilenumbruch().AlsString())
{
}

DateiAusgabe* DateiAusgabe::Erzeuge(Text pfad)
{
    return new DateiAusgabe(std::move(pfad));
}

DateiAusgabe::~DateiAusgabe()
{
    // The owner (a file logger) lets go first, so that the report below cannot
    // reach this channel through it.
    LoeseBesitzer();
    // Data that could not be written must not go unseen.
    FuehreAusOhneAusnahme("DateiAusgabe::~DateiAusgabe", [this] {
        try {
            Schliesse();
        } catch (Ausnahme const& a) {
            UmgebungIntern::BerichteGestoppteAusnahme(a.GibMeldungstext().AlsString());
        }
    });
}

Text DateiAusgabe::GibKlassenname() const
{
    return Text("DateiAusgabe");
}

void DateiAusgabe::Oeffne()
{
    if (m_strPfad.size() == 0)
        return;
    if (m_pDatei != nullptr || m_pGz != nullptr)
        return;
    // What was written before the file was open went into the digest only.
    Entleere();
    Text name = m_strPfad;
    if (GibKomprimierung()) {
        uint32_t position = 0;
        if (!m_strPfad.lower().ends_with(Text(".gz"), position))
            name += Text(".gz");
    }
    m_strName = name;
    // Writing beside the target refuses what writing the file itself would
    // refuse or could not do, and keeps to the file itself where a file beside
    // it would change what the target is (see the header).
    bool nebenan = false;
    if (m_bNebenan) {
        Plattform::Zielart const art = Plattform::PruefeZiel(name.AlsString());
        int const grund = errno;
        switch (art) {
        case Plattform::Zielart::kKeineDatei:
            WirfAbgelehnt(name, Text(Kanalmeldung::kKeineRegulaereDatei));
        case Plattform::Zielart::kGesperrt:
            WirfAbgelehnt(name, Text(Kanalmeldung::kKeinSchreibrecht) + AlsText(grund));
        case Plattform::Zielart::kUnerreichbar:
            WirfAbgelehnt(name, Text(Kanalmeldung::kUnerreichbar) +
                                    Text(std::error_code(grund, std::generic_category()).message().c_str()));
        case Plattform::Zielart::kFrei:
        case Plattform::Zielart::kErsetzbar:
            nebenan = true;
            break;
        case Plattform::Zielart::kAnOrt:
            break;
        }
    }
    // Other programs may read the file while it is written, but no other output
    // may write it: the exclusive lock is taken before the file is emptied, so
    // that a refused writer leaves the first one's content alone.
    int nummer = 0;
    int datei = -1;
    if (nebenan) {
        // Beside the target: the target stays as it is, locked against another
        // output, until the new file takes its place.
        int const sperre = ::open(Plattform::GibZieldatei(name.AlsString()).c_str(), O_RDONLY | O_CLOEXEC);
        if (sperre >= 0 && ::flock(sperre, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            nummer = errno;
            ::close(sperre);
        } else if ((datei = Plattform::ErzeugeNachbardatei(name.AlsString(), m_strNeben, true)) < 0) {
            nummer = errno;
            if (sperre >= 0)
                ::close(sperre);
            // No file can be made beside it that keeps to the target's
            // directory and owner: the file itself is written.
            nebenan = !Plattform::IstNachbarVerwehrt(nummer);
        } else {
            m_nZielsperre = sperre;
        }
    }
    if (!nebenan) {
        if ((datei = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)) < 0) {
            nummer = errno;
        } else if ((::flock(datei, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
                   !LeereRegulaereDatei(datei)) {
            // A file system without locks writes unlocked.
            nummer = errno;
            ::close(datei);
            datei = -1;
        }
    }
    if (datei >= 0) {
        // Text mode is binary here: lines end with the single LF they are given.
        if (GibKomprimierung())
            m_pGz = ::gzdopen(datei, "wb9");
        else
            m_pDatei = ::fdopen(datei, "w");
        if (m_pDatei != nullptr || m_pGz != nullptr)
            return;
        nummer = errno != 0 ? errno : ENOMEM;
        ::close(datei);
        LoeseNebendatei(false);
    }
    Text const meldung =
        Text(Kanalmeldung::kOeffnenDerDatei) + name + Kanalmeldung::kFehlgeschlagen + AlsText(nummer);
    Umgebung::Warnung(nullptr, meldung, Umgebungsmeldung::kTitelDateifehler, Kanalmeldung::kStilWarnung);
    throw FehlerOeffnen(meldung, at_NichtSchreiben, mt_warnung, this);
}

void DateiAusgabe::WirfAbgelehnt(Text const& name, Text const& grund)
{
    Text const meldung = Text(Kanalmeldung::kOeffnenDerDatei) + name + Kanalmeldung::kAbgelehnt + grund;
    Umgebung::Warnung(nullptr, meldung, Umgebungsmeldung::kTitelDateifehler, Kanalmeldung::kStilWarnung);
    throw FehlerOeffnen(meldung, at_NichtSchreiben, mt_warnung, this);
}

void DateiAusgabe::Schliesse()
{
    // The file is closed also when the last piece could not be written; the
    // first failure is the one reported.
    int fehler = Entleere();
    if (std::FILE* datei = std::exchange(m_pDatei, nullptr)) {
        if (std::fclose(datei) != 0 && fehler == 0)
            fehler = errno != 0 ? errno : EIO;
    }
    if (gzFile_s* gz = std::exchange(m_pGz, nullptr)) {
        int const ergebnis = ::gzclose_w(gz);
        if (ergebnis != Z_OK && fehler == 0)
            fehler = ergebnis == Z_ERRNO ? errno : ergebnis;
    }
    if (int const ersetzt = LoeseNebendatei(fehler == 0 && m_bVollstaendig); fehler == 0)
        fehler = ersetzt;
    // Each write beside the target asks for it anew.
    m_bNebenan = false;
    m_bVollstaendig = false;
    if (fehler != 0)
        WirfSchreibfehler(fehler);
}

int DateiAusgabe::LoeseNebendatei(bool ersetzen)
{
    int fehler = 0;
    if (!m_strNeben.empty()) {
        std::string const neben = std::exchange(m_strNeben, std::string());
        std::error_code grund;
        if (ersetzen && !Plattform::ErsetzeZiel(neben, m_strName.AlsString(), grund))
            fehler = grund.value() != 0 ? grund.value() : EIO;
        if (!ersetzen || fehler != 0)
            ::unlink(neben.c_str());
    }
    if (m_nZielsperre >= 0)
        ::close(std::exchange(m_nZielsperre, -1));
    return fehler;
}

void DateiAusgabe::Schreibe(std::string_view bytes)
{
    m_Puffer.append(bytes);
    if (m_Puffer.size() >= kPuffer) {
        if (int const fehler = Entleere())
            WirfSchreibfehler(fehler);
    }
}

void DateiAusgabe::Verdaue()
{
    sha256::Hash& hash = GibHashzustand();
    char const* p = m_Puffer.data() + m_nVerdaut;
    char const* const ende = m_Puffer.data() + m_Puffer.size();
    while (p < ende) {
        char const* const null =
            static_cast<char const*>(std::memchr(p, 0, static_cast<std::size_t>(ende - p)));
        char const* const stueckende = null != nullptr ? null : ende;
        hash.accumulate(p, static_cast<std::size_t>(stueckende - p));
        p = null != nullptr ? null + 1 : ende;
    }
    m_nVerdaut = m_Puffer.size();
}

int DateiAusgabe::Entleere()
{
    Verdaue();
    int fehler = 0;
    std::size_t const anzahl = m_Puffer.size();
    if (anzahl == 0) {
    } else if (m_pDatei != nullptr) {
        if (std::fwrite(m_Puffer.data(), 1, anzahl, m_pDatei) != anzahl)
            fehler = errno != 0 ? errno : EIO;
    } else if (m_pGz != nullptr) {
        for (std::size_t i = 0; i < anzahl && fehler == 0;) {
            unsigned const n = static_cast<unsigned>(std::min(kGzBlock, anzahl - i));
            if (::gzwrite(m_pGz, m_Puffer.data() + i, n) <= 0) {
                int zlib = Z_OK;
                ::gzerror(m_pGz, &zlib);
                fehler = zlib == Z_ERRNO ? errno : zlib;
                if (fehler == 0)
                    fehler = EIO;
            }
            i += n;
        }
    }
    // A piece that failed is not offered again: the failure is reported once.
    m_Puffer.clear();
    m_nVerdaut = 0;
    return fehler;
}

void DateiAusgabe::SchreibeZeichen(int const& zeichen)
{
    char const byte = static_cast<char>(zeichen);
    if (GibKodierung() != kod_utf8) {
        Schreibe(std::string_view(&byte, 1));
        return;
    }
    m_strUtf8.clear();
    HaengeUtf8An(m_strUtf8, std::string_view(&byte, 1));
    Schreibe(m_strUtf8);
}

void DateiAusgabe::SchreibeZeile(Text const& zeile)
{
    std::string const& bytes = *zeile;
    if (GibKodierung() == kod_utf8 && HatHoheBytes(bytes)) {
        // The transcoder in force may convert, when it is switched on and gives
        // well-formed UTF-8; otherwise the whole code page converts here.
        m_strUtf8.clear();
        if (!GibUmgebungsdienste()->Transkodiere(bytes, kod_windows1252, kod_utf8, m_strUtf8) ||
            !IstGueltigesUtf8(m_strUtf8)) {
            m_strUtf8.clear();
            HaengeUtf8An(m_strUtf8, bytes);
        }
        Schreibe(m_strUtf8);
    } else {
        Schreibe(bytes);
    }
    Schreibe(m_strZeilenumbruch);
}

void DateiAusgabe::Leere()
{
    if (int const fehler = Entleere())
        WirfSchreibfehler(fehler);
    if (m_pDatei != nullptr) {
        if (std::fflush(m_pDatei) != 0)
            WirfSchreibfehler(errno);
    } else if (m_pGz != nullptr) {
        int const ergebnis = ::gzflush(m_pGz, Z_NO_FLUSH);
        if (ergebnis != Z_OK)
            WirfSchreibfehler(ergebnis == Z_ERRNO ? errno : ergebnis);
    }
}

void DateiAusgabe::WirfSchreibfehler(int nummer)
{
    throw FehlerSchreiben(Text(Kanalmeldung::kSchreibenDerDatei) + m_strName + Kanalmeldung::kFehlgeschlagen +
                              AlsText(nummer),
                          at_SchreibenVerboten, mt_fehler, this);
}

Text DateiAusgabe::GibHash() const
{
    // Const by its place among the channel's operations, as the digest's own
    // finishing is; the buffered bytes belong to what was written.
    const_cast<DateiAusgabe*>(this)->Verdaue();
    return Ausgabe::GibHash();
}

Text DateiAusgabe::GibBeschreibung()
{
    return m_strPfad;
}

void DateiAusgabe::SetzeKodierung(eKodierung kodierung)
{
    Ausgabe::SetzeKodierung(kodierung);
}

eKodierung DateiAusgabe::GibKodierung() const
{
    return Ausgabe::GibKodierung();
}

} // namespace Verdil

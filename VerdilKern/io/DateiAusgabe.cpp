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

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <zlib.h>

namespace Verdil {

namespace {

// gzwrite takes an unsigned length.
constexpr std::size_t kGzBlock = std::size_t(1) << 30;

bool HatHoheBytes(std::string const& s)
{
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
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
    Text name = m_strPfad;
    if (GibKomprimierung()) {
        uint32_t position = 0;
        if (!m_strPfad.lower().ends_with(Text(".gz"), position))
            name += Text(".gz");
        m_pGz = ::gzopen(name.c_str(), "wb9e");
    } else {
        // Text mode is binary here: lines end with the single LF they are given.
        m_pDatei = std::fopen(name.c_str(), "we");
    }
    m_strName = name;
    if (m_pDatei != nullptr || m_pGz != nullptr)
        return;
    int const nummer = errno;
    Text const meldung =
        Text(Kanalmeldung::kOeffnenDerDatei) + name + Kanalmeldung::kFehlgeschlagen + AlsText(nummer);
    Umgebung::Warnung(nullptr, meldung, Umgebungsmeldung::kTitelDateifehler, Kanalmeldung::kStilWarnung);
    throw FehlerOeffnen(meldung, at_NichtSchreiben, mt_warnung, this);
}

void DateiAusgabe::Schliesse()
{
    if (std::FILE* datei = std::exchange(m_pDatei, nullptr)) {
        if (std::fclose(datei) != 0)
            WirfSchreibfehler(errno);
    }
    if (gzFile_s* gz = std::exchange(m_pGz, nullptr)) {
        int const ergebnis = ::gzclose_w(gz);
        if (ergebnis != Z_OK)
            WirfSchreibfehler(ergebnis == Z_ERRNO ? errno : ergebnis);
    }
}

void DateiAusgabe::Schreibe(std::string const& bytes)
{
    // The digest takes C strings: the pieces between zero bytes, each ended by
    // the next zero or by the string's own terminator.
    sha256::Hash& hash = GibHashzustand();
    char const* const ende = bytes.c_str() + bytes.size();
    for (char const* p = bytes.c_str(); p < ende; p += std::strlen(p) + 1)
        hash.accumulate(p);

    std::size_t const anzahl = bytes.size();
    if (m_pDatei != nullptr) {
        if (std::fwrite(bytes.data(), 1, anzahl, m_pDatei) != anzahl)
            WirfSchreibfehler(errno);
    } else if (m_pGz != nullptr) {
        for (std::size_t i = 0; i < anzahl;) {
            unsigned const n = static_cast<unsigned>(std::min(kGzBlock, anzahl - i));
            if (::gzwrite(m_pGz, bytes.data() + i, n) <= 0) {
                int fehler = Z_OK;
                ::gzerror(m_pGz, &fehler);
                WirfSchreibfehler(fehler == Z_ERRNO ? errno : fehler);
            }
            i += n;
        }
    }
}

void DateiAusgabe::SchreibeZeichen(int const& zeichen)
{
    char const byte = static_cast<char>(zeichen);
    m_strUtf8.clear();
    if (GibKodierung() == kod_utf8)
        HaengeUtf8An(m_strUtf8, std::string_view(&byte, 1));
    else
        m_strUtf8 += byte;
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

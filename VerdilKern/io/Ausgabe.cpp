#include "Ausgabe.h"

#include "Text.h"
#include "Umgebung.h"

namespace Verdil {

namespace {

// The Windows-1252 characters that a UTF-8 channel writes as their UTF-8 bytes;
// every other byte is written unchanged, also in a UTF-8 channel.
struct Ersatz {
    unsigned char zeichen;
    char const* utf8;
};

constexpr Ersatz kErsatztabelle[] = {
    {0xE4, "\xC3\xA4"}, {0xF6, "\xC3\xB6"}, {0xFC, "\xC3\xBC"}, {0xC4, "\xC3\x84"},
    {0xD6, "\xC3\x96"}, {0xDC, "\xC3\x9C"}, {0xDF, "\xC3\x9F"}, {0xA7, "\xC2\xA7"},
    {0x80, "\xE2\x82\xAC"}, {0xB2, "\xC2\xB2"}, {0xB3, "\xC2\xB3"}, {0xA6, "\xC2\xA6"},
    {0xA8, "\xC2\xA8"}, {0xB4, "\xC2\xB4"}, {0xB8, "\xC2\xB8"}, {0xBC, "\xC2\xBC"},
    {0xBD, "\xC2\xBD"}, {0xBE, "\xC2\xBE"}, {0x89, "\xE2\x80\xB0"},
};

} // namespace

Ausgabe::Ausgabe()
    : m_pBesitzer(nullptr), m_eKodierung(Umgebung::m_ePlattformKodierung), m_bKomprimiert(false)
{
}

Ausgabe::~Ausgabe()
{
    if (VerdilObjekt* besitzer = m_pBesitzer) {
        m_pBesitzer = nullptr;
        besitzer->Austragen(this);
    }
}

void Ausgabe::Austragen(VerdilObjekt* objekt)
{
    if (objekt != nullptr && objekt == m_pBesitzer)
        m_pBesitzer = nullptr;
}

Text Ausgabe::GibBeschreibung() { return GibKlassenname(); }

Text Ausgabe::GibHash() const { return Text(m_hash.asHexString()); }

void Ausgabe::SchreibeZeile(Text const& zeile)
{
    auto schreibe = [this](Text const& t) {
        std::string const& bytes = *t;
        for (char c : bytes) {
            int const zeichen = static_cast<signed char>(c);
            SchreibeZeichen(zeichen);
        }
    };
    schreibe(zeile);
    schreibe(Umgebung::GibZeilenumbruch());
}

char const* Ausgabe::GibErsatztext(int zeichen, eKodierung kodierung)
{
    if (kodierung != kod_utf8)
        return nullptr;
    // Channels pass bytes as signed values: ä matches as -28, not as 228.
    for (Ersatz const& e : kErsatztabelle)
        if (static_cast<signed char>(e.zeichen) == zeichen)
            return e.utf8;
    return nullptr;
}

} // namespace Verdil

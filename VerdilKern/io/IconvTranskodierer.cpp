#include "IconvTranskodierer.h"

#include "AufzaehlungenBasis.h"
#include "Text.h"

#include <array>
#include <iconv.h>
#include <mutex>

namespace Verdil {

namespace {

// The iconv names of the encodings, in the order of eKodierung.
constexpr std::array<char const*, 3> kCodes{"iso-8859-1", "utf-8", "windows-1252"};

iconv_t const kNichtGeoeffnet = reinterpret_cast<iconv_t>(-1);

// Up to this length a text converts in a buffer on the stack.
constexpr std::size_t kKurz = 256;

// The converters of the process and the lock that guards them. Never destroyed:
// the environment's clean-up at process exit still closes the converters.
struct Konverter {
    std::mutex sperre;
    iconv_t deskriptor[3][3]; // [source][target]

    Konverter()
    {
        for (auto& zeile : deskriptor)
            for (iconv_t& d : zeile)
                d = kNichtGeoeffnet;
    }
};

Konverter& GibKonverter()
{
    static Konverter* konverter = new Konverter;
    return *konverter;
}

bool Unterstuetzt(eKodierung kodierung)
{
    return kodierung == kod_isolatin1 || kodierung == kod_utf8 || kodierung == kod_windows1252;
}

} // namespace

Transkodierer* IconvTranskodierer::Erzeuge()
{
    return new IconvTranskodierer;
}

Text IconvTranskodierer::GibKlassenname() const
{
    return Text("IconvTranskodierer");
}

bool IconvTranskodierer::IstUnterstuetzt(eKodierung kodierung) const
{
    return Unterstuetzt(kodierung);
}

Text IconvTranskodierer::Transkodiere(Text const& text, eKodierung quelle, eKodierung ziel) const
{
    return Text(Transkodiere(text.AlsString(), quelle, ziel));
}

std::string IconvTranskodierer::Transkodiere(std::string const& s, eKodierung quelle, eKodierung ziel) const
{
    if (quelle == ziel || !Unterstuetzt(quelle) || !Unterstuetzt(ziel))
        return s;
    Konverter& konverter = GibKonverter();
    std::lock_guard<std::mutex> sperre(konverter.sperre);
    iconv_t& deskriptor = konverter.deskriptor[quelle][ziel];
    if (deskriptor == kNichtGeoeffnet) {
        deskriptor = ::iconv_open(kCodes[std::size_t(ziel)], kCodes[std::size_t(quelle)]);
        if (deskriptor == kNichtGeoeffnet)
            return s;
    }
    // A conversion that failed before may have left a state behind.
    ::iconv(deskriptor, nullptr, nullptr, nullptr, nullptr);

    // A character takes at most three bytes of UTF-8 and one byte of the others.
    char kurz[3 * kKurz];
    std::string lang;
    char* aus = kurz;
    std::size_t platz = sizeof kurz;
    if (s.size() > kKurz) {
        lang.resize(3 * s.size());
        aus = lang.data();
        platz = lang.size();
    }
    char* ein = const_cast<char*>(s.data()); // iconv does not write its input
    std::size_t rest = s.size();
    char* schreib = aus;
    std::size_t const ergebnis = ::iconv(deskriptor, &ein, &rest, &schreib, &platz);
    // A failure, or characters that were replaced (irreversible conversions):
    // the text stays as it was.
    if (ergebnis != 0)
        return s;
    return std::string(aus, std::size_t(schreib - aus));
}

void IconvTranskodierer::SchliesseKonverter()
{
    Konverter& konverter = GibKonverter();
    std::lock_guard<std::mutex> sperre(konverter.sperre);
    for (auto& zeile : konverter.deskriptor) {
        for (iconv_t& d : zeile) {
            if (d != kNichtGeoeffnet)
                ::iconv_close(d);
            d = kNichtGeoeffnet;
        }
    }
}

} // namespace Verdil

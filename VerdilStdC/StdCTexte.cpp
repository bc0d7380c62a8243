#include "StdCTexte.h"

#include "Ausnahmen.h"
#include "Pufferregister.h"
#include "StdCMeldungen.h"
#include "StdCRahmen.h"
#include "structured_exception.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace Verdil::StdC {

namespace {

// Header (capacity, length) and at least four character bytes.
constexpr std::size_t kKopf = 8;
constexpr std::size_t kMindestgroesse = 12;
// The largest capacity whose block (header, characters, closing zero) a 32-bit
// size still counts, as for a BSTR; a larger one is refused as memory running
// out would be, before anything is allocated.
constexpr uint32_t kHoechstkapazitaet = UINT32_MAX - kKopf - 1;

[[noreturn]] void WirfText(char const* meldung)
{
    throw AbbruchFehler(Text(meldung), at_FatalerFehler, mt_abbruch, nullptr);
}

} // namespace

CText* NeuerText(uint32_t kapazitaet)
{
    if (kapazitaet > kHoechstkapazitaet)
        throw std::bad_alloc();
    std::size_t const zeichen = std::max<std::size_t>(std::size_t{kapazitaet} + 1, 4);
    std::size_t const groesse = std::max(kMindestgroesse, kKopf + zeichen);
    auto* text = static_cast<CText*>(std::malloc(groesse));
    if (text == nullptr)
        throw std::bad_alloc();
    text->nKapazitaet = kapazitaet;
    text->nLaenge = 0;
    std::memset(text->zeichen, 0, zeichen);
    try {
        Pufferregister::TrageEin(text, Pufferregister::Art::Text, kapazitaet);
    } catch (...) {
        std::free(text);
        throw;
    }
    return text;
}

void BefreieText(CText* text) noexcept
{
    Pufferregister::Eintrag eintrag;
    if (text != nullptr && Pufferregister::Entferne(text, Pufferregister::Art::Text, eintrag))
        std::free(text);
}

bool GibKapazitaet(CText const* text, uint32_t& kapazitaet) noexcept
{
    Pufferregister::Eintrag eintrag;
    if (text == nullptr || !Pufferregister::Finde(text, Pufferregister::Art::Text, eintrag))
        return false;
    kapazitaet = static_cast<uint32_t>(eintrag.nGroesse);
    return true;
}

Text TextAusCText(CText const* text)
{
    if (text == nullptr)
        WirfText(Meldung::kTextNull);
    uint32_t kapazitaet = 0;
    if (!GibKapazitaet(text, kapazitaet))
        WirfText(Meldung::kTextUnbekannt);
    // The characters end at the first zero byte; one missing from the whole
    // capacity ends them there.
    std::size_t const grenze = std::min(kapazitaet, text->nKapazitaet);
    if (std::memchr(text->zeichen, 0, grenze) != nullptr)
        return Text(text->zeichen);
    std::string const begrenzt(text->zeichen, grenze);
    return Text(begrenzt.c_str());
}

void Textziel(CText* const* ziel)
{
    if (ziel == nullptr)
        WirfText(Meldung::kZielNull);
    uint32_t kapazitaet = 0;
    if (*ziel != nullptr && !GibKapazitaet(*ziel, kapazitaet))
        WirfText(Meldung::kTextUnbekannt);
}

void TextAlsCText(Text const& text, CText** ziel)
{
    Textziel(ziel);
    uint32_t const n = text.size();
    CText* puffer = *ziel;
    uint32_t kapazitaet = 0;
    if (puffer == nullptr || !GibKapazitaet(puffer, kapazitaet) || std::min(kapazitaet, puffer->nKapazitaet) < n) {
        // The new buffer first: a failure leaves the caller's variable as it was.
        CText* neu = NeuerText(n);
        BefreieText(puffer);
        *ziel = puffer = neu;
    }
    puffer->nLaenge = n;
    char const* schmal = text.c_str();
    std::size_t const laenge = ::strnlen(schmal, n);
    // The characters run past the four the struct declares: through a pointer.
    char* zeichen = puffer->zeichen;
    std::memcpy(zeichen, schmal, laenge);
    zeichen[n] = '\0';
}

} // namespace Verdil::StdC

using namespace Verdil;
using namespace Verdil::StdC;

extern "C" {

VERDILC_EXPORT CText* VerdilCErzeugeText(uint32_t nKapazitaet)
{
    try {
        return NeuerText(nKapazitaet);
    } catch (...) {
        return nullptr;
    }
}

VERDILC_EXPORT CText** VerdilCBefreieText(CText** ppText)
{
    ArmeUebersetzer();
    try {
        if (ppText != nullptr) {
            BefreieText(*ppText);
            *ppText = nullptr;
        }
    } catch (...) {
        // An unreadable variable: there is nothing to free.
    }
    return ppText;
}

} // extern "C"

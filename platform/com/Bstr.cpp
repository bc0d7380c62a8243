/*
 * Allocates, measures and frees length-prefixed strings. A BSTR points at the first character,
 * behind the stored count, so every access to the count or the block goes back through Kopf.
 */
#include "platform/com/Bstr.h"

#include <cstdlib>
#include <cstring>

namespace {

// The count stands in the four bytes before the first unit.
constexpr std::size_t kKopf = sizeof(uint32_t);
// Keeps header, text and terminator together within UINT32_MAX bytes.
constexpr uint32_t kHoechstlaenge = (UINT32_MAX - kKopf) / sizeof(OLECHAR) - 1;

// Valid only for non-null pointers that came from SysAllocStringLen; both callers test for null
// first.
uint32_t* Kopf(BSTR text)
{
    return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(text) - kKopf);
}

} // namespace

BSTR SysAllocString(OLECHAR const* text)
{
    if (text == nullptr)
        return nullptr;
    uint32_t laenge = 0;
    while (text[laenge] != 0)
        ++laenge;
    return SysAllocStringLen(text, laenge);
}

BSTR SysAllocStringLen(OLECHAR const* text, uint32_t laenge)
{
    if (laenge > kHoechstlaenge)
        return nullptr;
    std::size_t einheiten = std::size_t{laenge} * sizeof(OLECHAR);
    auto* block = static_cast<char*>(std::malloc(kKopf + einheiten + sizeof(OLECHAR)));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &laenge, kKopf);
    auto* zeichen = reinterpret_cast<OLECHAR*>(block + kKopf);
    // Without a source the text is zeroed, yet its count is already laenge.
    if (text != nullptr)
        std::memcpy(zeichen, text, einheiten);
    else
        std::memset(zeichen, 0, einheiten);
    zeichen[laenge] = 0;
    return zeichen;
}

void SysFreeString(BSTR text)
{
    if (text != nullptr)
        std::free(Kopf(text));
}

uint32_t SysStringLen(BSTR text)
{
    // The count is in units, not bytes, and includes embedded zeros.
    return text != nullptr ? *Kopf(text) : 0;
}

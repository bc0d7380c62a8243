// Fuzz target of what the COM server reads from a client beyond plain numbers:
// a BSTR handed in as a text (BSTRAlsText), and a collection block handed in for
// a list parameter (EntpackeBlock, which lets the C interface look the block up
// before anything of it is read), as a careless or hostile client could give
// them: units of any value, zero units inside, no zero unit behind the last,
// blocks of any code, kind and count, filled with any bytes, and addresses that
// are no block at all.
//
// Bytes: a selector; for a text, the UTF-16 units; for a block, the code and kind
// it is made with, its count, the code and kind the method asks for, then the
// bytes of its elements.
//
// Findings: a fault or sanitizer report (a read past the BSTR's count among
// them); a text that is not the units up to the first zero within the count (or
// empty for a unit beyond Latin-1); a text whose BSTR does not
// count its characters; a block that is refused otherwise than with the kernel's
// exceptions, or unpacked for a kind it does not have; a foreign address taken.

#include "COMVerpackung.h"
#include "Typabbildung.h"

#include "Ausnahme.h"
#include "VerdilStdC.h"

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

using namespace Verdil;

int const kCodes[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 10, 0};

void PruefeText(uint8_t const* daten, std::size_t laenge)
{
    std::u16string einheiten(laenge / 2, u'\0');
    std::memcpy(einheiten.data(), daten, einheiten.size() * 2);
    BSTR bstr = SysAllocStringLen(einheiten.data(), static_cast<uint32_t>(einheiten.size()));
    Text const text = COM::BSTRAlsText(bstr);
    // What the text must hold: the units up to the first zero, none beyond 0xFF.
    std::string erwartet;
    for (char16_t e : einheiten) {
        if (e == 0)
            break;
        if (e > 0xFF) {
            erwartet.clear();
            break;
        }
        erwartet.push_back(static_cast<char>(e));
    }
    if (std::string(text.c_str(), text.size()) != erwartet)
        std::abort();
    // The same units in a block that ends with the last of them, without the
    // zero unit behind: read by its count, never past its end.
    auto* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + einheiten.size() * 2));
    if (block == nullptr)
        return;
    uint32_t const anzahl = static_cast<uint32_t>(einheiten.size());
    std::memcpy(block, &anzahl, sizeof anzahl);
    std::memcpy(block + sizeof anzahl, einheiten.data(), einheiten.size() * 2);
    Text const ohneNull = COM::BSTRAlsText(reinterpret_cast<BSTR>(block + sizeof anzahl));
    std::free(block);
    if (std::string(ohneNull.c_str(), ohneNull.size()) != erwartet)
        std::abort();
    BSTR zurueck = COM::TextAlsBSTR(text);
    if (SysStringLen(zurueck) != text.size())
        std::abort();
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        if (zurueck[i] != static_cast<unsigned char>(erwartet[i]))
            std::abort();
    SysFreeString(zurueck);
    SysFreeString(bstr);
}

void PruefeBlock(uint8_t const* daten, std::size_t laenge)
{
    std::size_t pos = 0;
    auto byte = [&] { return pos < laenge ? daten[pos++] : uint8_t{0}; };
    int const code = kCodes[byte() % std::size(kCodes)];
    int const art = byte() % 4;
    int const anzahl = byte() % 16;
    int const gefragt = kCodes[byte() % std::size(kCodes)];
    int const gefragteArt = 1 + byte() % 2;
    // A code outside the table or another kind: a host wrote it over the header
    // of a block the interface made.
    bool const bekannt = code != 10 && code != 0;
    Collection* block = ErzeugeCollection(bekannt ? anzahl : 0, bekannt ? code : 12, 2, 1);
    if (block != nullptr) {
        block->nTyp = static_cast<int16_t>(code);
        block->nArt = static_cast<int16_t>(art);
        // The element bytes for the number codes only: handles and texts the C
        // interface's own target fills.
        if (code == 11 || code == 12 || code == 13 || code == 14 || code == 21 || code == 97 || code >= 103) {
            std::size_t const breite = code == 12 || code == 21 || code == 103 || code == 106 ? 8
                                       : code == 14                                       ? 1
                                                                                          : 4;
            std::size_t const n = std::min(laenge - pos, breite * static_cast<std::size_t>(anzahl));
            std::memcpy(VerdilC_Elemente(block), daten + pos, n);
        }
    }
    for (intptr_t handle : {reinterpret_cast<intptr_t>(block), reinterpret_cast<intptr_t>(&pos), intptr_t{0}}) {
        try {
            void* behaelter = COM::EntpackeBlock(handle, gefragt, gefragteArt);
            if (behaelter != nullptr && (handle != reinterpret_cast<intptr_t>(block) || block->nArt != gefragteArt))
                std::abort();
        } catch (Ausnahme const&) {
            if (handle == 0)
                std::abort();
        }
    }
    VernichteCollection(block);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    if (laenge == 0)
        return 0;
    if (daten[0] % 2 == 0)
        PruefeText(daten + 1, laenge - 1);
    else
        PruefeBlock(daten + 1, laenge - 1);
    return 0;
}

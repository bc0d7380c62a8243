#pragma once
// Globally unique identifiers of classes, interfaces, type libraries and
// applications, in COM's layout and text form "{8-4-4-4-12}".

#include "platform/com/Bstr.h"
#include "platform/com/Hresult.h"

#include <cstdint>
#include <string>
#include <string_view>

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];

    friend constexpr bool operator==(GUID const& a, GUID const& b)
    {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
            return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i])
                return false;
        return true;
    }
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = GUID const&;
using REFIID = IID const&;
using REFCLSID = CLSID const&;

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

inline constexpr bool IsEqualGUID(REFGUID a, REFGUID b)
{
    return a == b;
}

namespace Verdil::Plattform {

// "{A55AC589-2648-492D-B4E2-9B52D49E49D6}": braces, upper-case digits.
std::string GuidAlsText(REFGUID guid);
// Reads 32 hexadecimal digits of either case in groups of 8, 4, 4, 4 and 12
// joined by "-", in braces or without; false for anything else (guid unchanged).
bool TextAlsGuid(std::string_view text, GUID& guid);

} // namespace Verdil::Plattform

// The text form into puffer (39 characters with the closing zero); returns the
// characters written with the zero, or 0 when the buffer is too small or null.
int StringFromGUID2(REFGUID guid, OLECHAR* puffer, int groesse);
// The identifier of a text in braces; CO_E_CLASSSTRING for another text,
// E_POINTER for a null argument.
HRESULT CLSIDFromString(OLECHAR const* text, CLSID* clsid);

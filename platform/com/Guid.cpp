#include "platform/com/Guid.h"

namespace Verdil::Plattform {

namespace {

int Ziffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string GuidAlsText(REFGUID guid)
{
    static constexpr char kZiffern[] = "0123456789ABCDEF";
    uint8_t bytes[16] = {
        static_cast<uint8_t>(guid.Data1 >> 24), static_cast<uint8_t>(guid.Data1 >> 16),
        static_cast<uint8_t>(guid.Data1 >> 8),  static_cast<uint8_t>(guid.Data1),
        static_cast<uint8_t>(guid.Data2 >> 8),  static_cast<uint8_t>(guid.Data2),
        static_cast<uint8_t>(guid.Data3 >> 8),  static_cast<uint8_t>(guid.Data3),
    };
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = guid.Data4[i];
    std::string text = "{";
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kZiffern[bytes[i] >> 4];
        text += kZiffern[bytes[i] & 0xF];
    }
    return text + "}";
}

bool TextAlsGuid(std::string_view text, GUID& guid)
{
    if (text.size() == 38 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, 36);
    if (text.size() != 36)
        return false;
    uint8_t bytes[16] = {};
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-')
                return false;
            continue;
        }
        int z = Ziffer(text[i]);
        if (z < 0)
            return false;
        bytes[n / 2] = static_cast<uint8_t>(bytes[n / 2] << 4 | z);
        ++n;
    }
    guid.Data1 = uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
    guid.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    guid.Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = bytes[8 + i];
    return true;
}

} // namespace Verdil::Plattform

int StringFromGUID2(REFGUID guid, OLECHAR* puffer, int groesse)
{
    std::string text = Verdil::Plattform::GuidAlsText(guid);
    int noetig = static_cast<int>(text.size()) + 1;
    if (puffer == nullptr || groesse < noetig)
        return 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        puffer[i] = static_cast<OLECHAR>(text[i]);
    puffer[text.size()] = 0;
    return noetig;
}

HRESULT CLSIDFromString(OLECHAR const* text, CLSID* clsid)
{
    if (text == nullptr || clsid == nullptr)
        return E_POINTER;
    std::string schmal;
    for (; *text != 0 && schmal.size() <= 38; ++text) {
        if (*text > 0x7F)
            return CO_E_CLASSSTRING;
        schmal += static_cast<char>(*text);
    }
    if (schmal.size() != 38 || schmal.front() != '{')
        return CO_E_CLASSSTRING;
    return Verdil::Plattform::TextAlsGuid(schmal, *clsid) ? S_OK : CO_E_CLASSSTRING;
}

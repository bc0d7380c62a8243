#pragma once
// A BSTR the client holds: made from a text of the kernel's code page or handed
// out by a server method, and freed when it goes. The kernel's characters map to
// UTF-16 units one to one (byte b is unit b), as the server maps them.

#include "platform/com/Bstr.h"

#include <string>
#include <string_view>

class BstrText {
public:
    BstrText() = default;
    // A new BSTR of the text's characters; null when memory runs out.
    explicit BstrText(std::string_view text);
    ~BstrText() { SysFreeString(m_text); }
    BstrText(BstrText const&) = delete;
    BstrText& operator=(BstrText const&) = delete;

    // The BSTR, still owned by this object, for an input parameter.
    operator BSTR() const { return m_text; }
    // The out parameter of a method: what was held is freed first, and the
    // method's result is then owned by this object.
    BSTR* Aus()
    {
        SysFreeString(m_text);
        m_text = nullptr;
        return &m_text;
    }
    // The characters, each unit above 0xFF as "?".
    std::string GibText() const;

private:
    BSTR m_text = nullptr;
};

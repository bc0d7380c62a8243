#include "BstrText.h"

BstrText::BstrText(std::string_view text)
{
    std::u16string einheiten(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        einheiten[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    m_text = SysAllocStringLen(einheiten.data(), static_cast<uint32_t>(einheiten.size()));
}

std::string BstrText::GibText() const
{
    uint32_t const laenge = SysStringLen(m_text);
    std::string text(laenge, '\0');
    for (uint32_t i = 0; i < laenge; ++i)
        text[i] = m_text[i] <= 0xFF ? static_cast<char>(m_text[i]) : '?';
    return text;
}

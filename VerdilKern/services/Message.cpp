#include "Message.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "MessageDefinition.h"
#include "MessageExceptions.h"
#include "MessageHandler.h"
#include "base/Zahlform.h"

namespace msg {

namespace {

uint32_t const c_nMindestPuffer = 100;
int const c_nMaxNachkomma = 16;
// A run of this many digits or more after "&" is no placeholder.
std::size_t const c_nMaxZiffern = 23;

std::unique_ptr<char[]> Kopie(char const* s)
{
    if (!s)
        s = "";
    std::size_t n = std::strlen(s) + 1;
    std::unique_ptr<char[]> p(new char[n]);
    std::memcpy(p.get(), s, n);
    return p;
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Message::Message(char const* domain, char const* key, int severity, int language, char const* text)
    : Message(domain, key, severity, language, text, -1)
{
}

Message::Message(char const* domain, char const* key, int severity, int language, char const* text,
                 int number)
    : m_nNumber(number), m_nSeverity(severity), m_nLanguage(language), m_bOwnsCopies(true)
{
    std::unique_ptr<char[]> d = Kopie(domain), k = Kopie(key), t = Kopie(text);
    m_pDomainCopy = d.release();
    m_pKeyCopy = k.release();
    m_pTextCopy = t.release();
    m_pszDomain = m_pDomainCopy;
    m_pszKey = m_pKeyCopy;
    m_pszText = m_pTextCopy;
}

Message::Message(MessageDefinition const* definition)
    : m_pszDomain(definition->GetDomain()),
      m_pszKey(definition->GetKey()),
      m_pszText(definition->GetText()),
      m_nNumber(definition->GetNumber()),
      m_nSeverity(definition->GetSeverity()),
      m_nLanguage(definition->GetLanguage())
{
}

Message::Message(MessageHandler* handler, char const* domain, char const* key)
{
    TakeOver(handler ? handler->Find(domain, key) : nullptr, domain, key);
}

Message::Message(MessageHandler* handler, char const* domain, char const* key, int* language)
{
    TakeOver(handler ? handler->FindInLanguage(domain, key, language) : nullptr, domain, key);
}

void Message::TakeOver(Message* found, char const* domain, char const* key)
{
    std::unique_ptr<Message> quelle(found);
    if (!quelle)
        throw MessageNotFound(domain, key);
    // A looked-up message shares the definition's texts and has no buffers.
    m_pszDomain = quelle->m_pszDomain;
    m_pszKey = quelle->m_pszKey;
    m_pszText = quelle->m_pszText;
    m_nNumber = quelle->m_nNumber;
    m_nSeverity = quelle->m_nSeverity;
    m_nLanguage = quelle->m_nLanguage;
}

Message::~Message()
{
    if (m_bOwnsCopies) {
        delete[] m_pDomainCopy;
        delete[] m_pKeyCopy;
        delete[] m_pTextCopy;
    }
    delete[] m_pExpanded;
    delete[] m_pWork;
}

bool Message::IstInPuffer(char const* p) const
{
    auto innen = [this, p](char const* puffer) {
        return puffer && reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(puffer) < m_nCapacity;
    };
    return innen(m_pWork) || innen(m_pExpanded);
}

char const* Message::FindPlaceholder(char const* text, int index, uint32_t* length)
{
    if (!text || index < 0)
        return nullptr;
    for (char const* p = std::strchr(text, '&'); p; p = std::strchr(p, '&')) {
        char const* ziffern = p + 1;
        char const* ende = ziffern;
        while (IstZiffer(*ende))
            ++ende;
        std::size_t n = std::size_t(ende - ziffern);
        if (n == 0) {
            ++p; // a plain ampersand
            continue;
        }
        if (n < c_nMaxZiffern) {
            char const* z = ziffern;
            while (z + 1 < ende && *z == '0')
                ++z;
            if (ende - z <= 10) {
                uint64_t wert = 0;
                for (; z < ende; ++z)
                    wert = wert * 10 + uint64_t(*z - '0');
                if (wert == uint64_t(index)) {
                    if (length)
                        *length = uint32_t(ende - p);
                    return p;
                }
            }
        }
        p = ende; // an ampersand right after the digits starts the next placeholder
    }
    return nullptr;
}

bool Message::SetParameter(int index, char const* value)
{
    if (!value)
        return false;
    std::string sicher;
    if (IstInPuffer(value)) {
        sicher = value; // the buffers below may be replaced
        value = sicher.c_str();
    }

    char const* aktuell = m_pWork ? m_pWork : m_pszText;
    std::size_t nBasis = std::strlen(aktuell);
    std::size_t nWert = std::strlen(value);
    std::size_t noetig = nBasis + nWert + 1;
    if (noetig > std::numeric_limits<uint32_t>::max())
        throw std::bad_alloc();
    if (m_nCapacity < noetig) {
        std::size_t neu = m_pWork ? std::max<std::size_t>(2 * std::size_t(m_nCapacity), noetig)
                                  : std::max<std::size_t>(noetig, c_nMindestPuffer);
        neu = std::min<std::size_t>(neu, std::numeric_limits<uint32_t>::max());
        // Both buffers first, so that a failed allocation keeps the previous text.
        std::unique_ptr<char[]> arbeit(new char[neu]());
        std::unique_ptr<char[]> erweitert(new char[neu]());
        std::memcpy(arbeit.get(), aktuell, nBasis + 1);
        delete[] m_pWork;
        delete[] m_pExpanded;
        m_pWork = arbeit.release();
        m_pExpanded = erweitert.release();
        m_nCapacity = uint32_t(neu);
    }

    uint32_t nPlatz = 0;
    char const* platz = FindPlaceholder(m_pWork, index, &nPlatz);
    if (!platz) {
        std::memcpy(m_pExpanded, m_pWork, nBasis + 1);
        return false;
    }
    std::size_t vor = std::size_t(platz - m_pWork);
    std::size_t nach = nBasis - vor - nPlatz;
    std::memcpy(m_pExpanded, m_pWork, vor);
    std::memcpy(m_pExpanded + vor, value, nWert);
    std::memcpy(m_pExpanded + vor + nWert, platz + nPlatz, nach + 1);
    std::memcpy(m_pWork, m_pExpanded, vor + nWert + nach + 1);
    return true;
}

bool Message::SetParameter(int index, int value)
{
    return SetParameter(index, Verdil::Zahlform::Ganz(static_cast<long long>(value)).c_str());
}

bool Message::SetParameter(int index, double value, int digits)
{
    if (digits <= 0 && value == 0)
        return SetParameter(index, "0.0");
    int stellen = std::clamp(digits, 0, c_nMaxNachkomma);
    return SetParameter(index, Verdil::Zahlform::Fest(value, stellen).c_str());
}

bool Message::SetParameter(int index, bool value, int style)
{
    return SetParameter(index, BoolText(value, style));
}

char const* Message::BoolText(bool value, int style) const
{
    if (m_nLanguage == 2) {
        if (style == 1)
            return value ? "Ja" : "Nein";
        return value ? "Wahr" : "Falsch";
    }
    if (style == 1)
        return value ? "yes" : "no";
    return value ? "true" : "false";
}

char const* Message::GetText() const
{
    // The work text always holds the current state once buffers exist (also
    // after ResetParameters and after a substitution that left an empty text).
    return m_pWork ? m_pWork : m_pszText;
}

void Message::ResetParameters()
{
    if (!m_pWork)
        return;
    std::size_t n = std::strlen(m_pszText) + 1;
    if (n > m_nCapacity) {
        ReleaseBuffers();
        return;
    }
    m_pExpanded[0] = '\0';
    std::memcpy(m_pWork, m_pszText, n);
}

void Message::ReleaseBuffers()
{
    delete[] m_pExpanded;
    delete[] m_pWork;
    m_pExpanded = nullptr;
    m_pWork = nullptr;
    m_nCapacity = 0;
}

} // namespace msg

#include "MessageDefinition.h"

#include "MessageHandler.h"

namespace msg {

MessageDefinition::MessageDefinition(int number, short severity, short language, char const* domain,
                                     char const* key, char const* text, MessageHandler* handler, bool check)
    : m_nSeverity(severity),
      m_nLanguage(language),
      m_pszDomain(domain),
      m_pszKey(key),
      m_pszText(text),
      m_nNumber(number)
{
    (handler ? handler : MessageHandler::Instance())->Register(this, check);
}

MessageDefinition::MessageDefinition(short severity, short language, char const* domain, char const* key,
                                     char const* text, MessageHandler* handler, bool check)
    : MessageDefinition(-1, severity, language, domain, key, text, handler, check)
{
}

} // namespace msg

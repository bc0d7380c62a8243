#ifndef VERDIL_MSG_MESSAGEDEFINITION_H
#define VERDIL_MSG_MESSAGEDEFINITION_H

#include <cstdint>

namespace msg {

class MessageHandler;

// One catalogue entry. Definitions are long-lived objects (static in the
// catalogue units) that register themselves on construction; the handler's
// tables link them but never own them. The three texts are not copied and must
// outlive the definition (literals).
class MessageDefinition {
public:
    // Registers with `handler`, or with MessageHandler::Instance() when null;
    // `check` makes a duplicate domain and key throw MessageExists.
    MessageDefinition(int number, short severity, short language, char const* domain, char const* key,
                      char const* text, MessageHandler* handler = nullptr, bool check = true);
    // The same without a number (-1).
    MessageDefinition(short severity, short language, char const* domain, char const* key, char const* text,
                      MessageHandler* handler = nullptr, bool check = true);
    ~MessageDefinition() {}

    MessageDefinition(MessageDefinition const&) = delete;
    MessageDefinition& operator=(MessageDefinition const&) = delete;

    char const* GetDomain() const { return m_pszDomain; }
    char const* GetKey() const { return m_pszKey; }
    char const* GetText() const { return m_pszText; }
    int GetNumber() const { return m_nNumber; }
    short GetSeverity() const { return m_nSeverity; }
    short GetLanguage() const { return m_nLanguage; }

private:
    friend class MessageTable;
    friend class MessageHandler;

    MessageDefinition* m_pLink = nullptr; // next definition of the same bucket
    short m_nSeverity;
    short m_nLanguage;
    char const* m_pszDomain;
    char const* m_pszKey;
    char const* m_pszText;
    int m_nNumber;
    uint32_t m_nBucket = 0; // 0: not computed yet
};

} // namespace msg

#endif

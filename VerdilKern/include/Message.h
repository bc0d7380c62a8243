#ifndef VERDIL_MSG_MESSAGE_H
#define VERDIL_MSG_MESSAGE_H

#include <cstdint>

namespace msg {

class MessageDefinition;
class MessageHandler;

// A caller's copy of one catalogue entry with its parameters &0 to &9.
// Made on the heap (MessageHandler::Find or a constructor); whoever receives it
// deletes it. Belongs to the thread that made it. Its text pointers may point
// into the definition, which outlives every message.
class Message {
public:
    // Own copies of the three texts; number -1 in the first form.
    Message(char const* domain, char const* key, int severity, int language, char const* text);
    Message(char const* domain, char const* key, int severity, int language, char const* text, int number);
    // The entry of domain and key from `handler` (MessageHandler::Find); throws
    // MessageNotFound when the handler is null or the entry is missing.
    Message(MessageHandler* handler, char const* domain, char const* key);
    // The same in one language only (MessageHandler::FindInLanguage).
    Message(MessageHandler* handler, char const* domain, char const* key, int* language);
    ~Message();

    Message(Message const&) = delete;
    Message& operator=(Message const&) = delete;

    // Replaces the leftmost placeholder &index of the current text; true when one
    // was replaced. A null value changes nothing.
    bool SetParameter(int index, char const* value);
    bool SetParameter(int index, int value);
    // Fixed notation with `digits` decimals (at most 16); digits <= 0: no
    // decimals, and "0.0" for the value 0.
    bool SetParameter(int index, double value, int digits);
    // The value as a word of the message's language (BoolText).
    bool SetParameter(int index, bool value, int style);

    // Language 2: "Ja"/"Nein" for style 1, else "Wahr"/"Falsch"; languages 0, 1:
    // "yes"/"no" for style 1, else "true"/"false".
    char const* BoolText(bool value, int style) const;

    // The text with the parameters set so far.
    char const* GetText() const;
    int GetNumber() const { return m_nNumber; }
    int GetSeverity() const { return m_nSeverity; }
    int GetLanguage() const { return m_nLanguage; }
    char const* GetDomain() const { return m_pszDomain; }
    char const* GetKey() const { return m_pszKey; }

    // Back to the entry's text; the buffers stay.
    void ResetParameters();
    // Frees the buffers; GetText gives the entry's text again.
    void ReleaseBuffers();

    // Position of the leftmost placeholder &index in `text` and the length of its
    // ampersand and digits; null when there is none.
    static char const* FindPlaceholder(char const* text, int index, uint32_t* length);

private:
    friend class MessageHandler;
    // Shares the definition's texts without copying them.
    explicit Message(MessageDefinition const* definition);
    // Takes the fields of a looked-up message and deletes it; throws
    // MessageNotFound when there is none.
    void TakeOver(Message* found, char const* domain, char const* key);
    bool IstInPuffer(char const* p) const;

    char const* m_pszDomain = nullptr;
    char const* m_pszKey = nullptr;
    char const* m_pszText = nullptr;
    int m_nNumber = -1;
    int m_nSeverity = 0;
    int m_nLanguage = 2;
    bool m_bOwnsCopies = false;
    char* m_pDomainCopy = nullptr;
    char* m_pKeyCopy = nullptr;
    char* m_pTextCopy = nullptr;
    char* m_pExpanded = nullptr; // the text with the parameters set so far
    char* m_pWork = nullptr;     // scratch buffer of the same capacity
    uint32_t m_nCapacity = 0;
};

} // namespace msg

#endif

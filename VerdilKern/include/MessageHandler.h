#ifndef VERDIL_MSG_MESSAGEHANDLER_H
#define VERDIL_MSG_MESSAGEHANDLER_H

#include <utility>

namespace msg {

class Message;
class MessageChannel;
class MessageDefinition;
class MessageTable;

// The catalogue of numbered, keyed message texts, one table per language 0, 1, 2.
// Registration happens while the kernel is loaded; afterwards the tables are only
// read, so lookups may run on several threads at once without a lock.
class MessageHandler {
public:
    // The process-wide handler, made on the first call (during the load); its
    // destruction is registered with the runtime's exit handlers.
    static MessageHandler* Instance();
    // Deletes the process-wide handler and clears the pointer; a later Instance()
    // makes a new, empty one.
    static void DestroyInstance();

    MessageHandler();
    // Takes the language codes and moves every definition of `source` into new,
    // larger tables, leaving the source's tables empty; owns no channel and has
    // none (its Output delivers nothing).
    MessageHandler(MessageHandler& source);
    MessageHandler& operator=(MessageHandler const&) = delete;
    ~MessageHandler();

    // Enters a definition into the table of its language. Throws LanguageInvalid,
    // MessageExists (check set and entry present) or MessageHandlerError.
    void Register(MessageDefinition* definition, bool check);

    // New message for the entry, searched in the current language, the fallback
    // language and language 0; null when missing. The caller deletes the result.
    Message* Find(char const* domain, char const* key) const;
    // The same in the one language *language; null for a null pointer or a
    // language outside 0 to 2.
    Message* FindInLanguage(char const* domain, char const* key, int* language) const;
    // Find("msg", "notfound"): the system message for a missing entry.
    Message* NotFound() const;

    // Throws LanguageInvalid (current tested first); nothing changes then.
    void SetLanguages(int current, int fallback);
    std::pair<int, int> GetLanguages() const { return {m_nLanguage, m_nFallback}; }

    // Deletes the channel held before when the handler owns it.
    void SetFirstChannel(MessageChannel* channel, bool owns);
    void SetSecondChannel(MessageChannel* channel, bool owns);
    MessageChannel* GetFirstChannel() const { return m_pFirst; }
    MessageChannel* GetSecondChannel() const { return m_pSecond; }

    void Output(Message* message);
    void Output(Message* message, unsigned count, char const* const* values);
    void Output(Message* message, char const* p0);
    void Output(Message* message, char const* p0, char const* p1);
    void Output(Message* message, char const* p0, char const* p1, char const* p2);
    void Output(Message* message, char const* p0, char const* p1, char const* p2, char const* p3);

    // Table of a language 0 to 2, null otherwise (for inspection).
    MessageTable const* GetTable(int language) const;

private:
    MessageDefinition* Search(int language, char const* domain, char const* key) const;

    int m_nLanguage = 2;
    int m_nFallback = 1;
    MessageChannel* m_pFirst = nullptr;
    MessageChannel* m_pSecond = nullptr;
    bool m_bOwnsFirst = false;
    bool m_bOwnsSecond = false;
    MessageTable* m_pTables[3] = {nullptr, nullptr, nullptr};
};

} // namespace msg

#endif

#ifndef VERDIL_MSG_MESSAGETABLE_H
#define VERDIL_MSG_MESSAGETABLE_H

#include <cstdint>

namespace msg {

class MessageDefinition;

// The entries of one language: a chained hash table over key and domain. The
// table owns its bucket array, never the definitions it links.
class MessageTable {
public:
    // previousBuckets 0 gives the standard size (997); otherwise the next size
    // after a table of that many buckets (the largest prime not above twice it).
    explicit MessageTable(int language, uint32_t previousBuckets = 0);
    ~MessageTable();

    MessageTable(MessageTable const&) = delete;
    MessageTable& operator=(MessageTable const&) = delete;

    int GetLanguage() const { return m_nLanguage; }
    uint32_t GetBucketCount() const { return m_nBuckets; }
    uint32_t GetEntryCount() const { return m_nEntries; }

    // Sum of the little-endian 32-bit words of key followed by domain.
    static uint32_t Hash(char const* domain, char const* key);
    // Largest number not above `limit` without a divisor from 2 to its square root.
    static uint32_t PrimeBelow(uint32_t limit);

    // First definition of domain and key, or null; `previous` receives the
    // definition before it in its chain (null when it heads the chain).
    MessageDefinition* Search(char const* domain, char const* key,
                              MessageDefinition** previous = nullptr) const;
    // Puts a definition at the head of its bucket and counts it.
    void Insert(MessageDefinition* definition);
    // Replaces `old` (found with `previous`) by `definition` at the same place.
    // Throws MessageHandlerError when the chain is inconsistent.
    void Replace(MessageDefinition* old, MessageDefinition* previous, MessageDefinition* definition);
    // Moves every definition of this table into `target` and leaves this one empty.
    void MoveTo(MessageTable& target);

private:
    uint32_t BucketOf(MessageDefinition* definition) const;

    int m_nLanguage;
    uint32_t m_nBuckets;
    uint32_t m_nEntries = 0;
    MessageDefinition** m_ppBuckets;
};

} // namespace msg

#endif

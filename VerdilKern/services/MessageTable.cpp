#include "MessageTable.h"

#include <cstring>
#include <initializer_list>

#include "MessageDefinition.h"
#include "MessageExceptions.h"

namespace msg {

namespace {
uint32_t const c_nStartGroesse = 1000;
}

MessageTable::MessageTable(int language, uint32_t previousBuckets)
    : m_nLanguage(language),
      m_nBuckets(PrimeBelow(previousBuckets == 0 ? c_nStartGroesse : 2 * previousBuckets)),
      m_ppBuckets(new MessageDefinition*[m_nBuckets]())
{
}

MessageTable::~MessageTable()
{
    delete[] m_ppBuckets;
}

uint32_t MessageTable::Hash(char const* domain, char const* key)
{
    // Key bytes then domain bytes, read as one run of little-endian words; the
    // last word is padded with zero bytes.
    uint32_t summe = 0;
    uint32_t wort = 0;
    unsigned stelle = 0;
    for (char const* teil : {key, domain}) {
        for (unsigned char const* p = reinterpret_cast<unsigned char const*>(teil); *p; ++p) {
            wort |= uint32_t(*p) << (8 * stelle);
            if (++stelle == 4) {
                summe += wort;
                wort = 0;
                stelle = 0;
            }
        }
    }
    return summe + wort;
}

uint32_t MessageTable::PrimeBelow(uint32_t limit)
{
    for (uint32_t n = limit; n > 2; --n) {
        bool teilbar = false;
        for (uint32_t d = 2; uint64_t(d) * d <= n; ++d) {
            if (n % d == 0) {
                teilbar = true;
                break;
            }
        }
        if (!teilbar)
            return n;
    }
    return limit < 2 ? 1 : 2;
}

uint32_t MessageTable::BucketOf(MessageDefinition* definition) const
{
    if (definition->m_nBucket == 0)
        definition->m_nBucket = Hash(definition->m_pszDomain, definition->m_pszKey) % m_nBuckets;
    return definition->m_nBucket;
}

MessageDefinition* MessageTable::Search(char const* domain, char const* key,
                                        MessageDefinition** previous) const
{
    if (previous)
        *previous = nullptr;
    if (!domain || !key)
        return nullptr;
    MessageDefinition* vorher = nullptr;
    for (MessageDefinition* d = m_ppBuckets[Hash(domain, key) % m_nBuckets]; d; d = d->m_pLink) {
        if (std::strcmp(d->m_pszDomain, domain) == 0 && std::strcmp(d->m_pszKey, key) == 0) {
            if (previous)
                *previous = vorher;
            return d;
        }
        vorher = d;
    }
    return nullptr;
}

void MessageTable::Insert(MessageDefinition* definition)
{
    uint32_t b = BucketOf(definition);
    definition->m_pLink = m_ppBuckets[b];
    m_ppBuckets[b] = definition;
    ++m_nEntries;
}

void MessageTable::Replace(MessageDefinition* old, MessageDefinition* previous, MessageDefinition* definition)
{
    uint32_t b = BucketOf(old);
    if (previous) {
        if (previous->m_pLink != old)
            throw MessageHandlerError();
        previous->m_pLink = definition;
    } else {
        if (m_ppBuckets[b] != old)
            throw MessageHandlerError();
        m_ppBuckets[b] = definition;
    }
    definition->m_nBucket = b;
    definition->m_pLink = old->m_pLink;
}

void MessageTable::MoveTo(MessageTable& target)
{
    for (uint32_t b = 0; b < m_nBuckets; ++b) {
        MessageDefinition* d = m_ppBuckets[b];
        while (d) {
            MessageDefinition* naechste = d->m_pLink;
            d->m_nBucket = 0;
            target.Insert(d);
            d = naechste;
        }
        m_ppBuckets[b] = nullptr;
    }
    m_nEntries = 0;
}

} // namespace msg

#include "MessageHandler.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "Message.h"
#include "MessageChannel.h"
#include "MessageDefinition.h"
#include "MessageExceptions.h"
#include "MessageTable.h"

namespace msg {

namespace {

// Constant-initialised, so it is valid before any constructor of the library runs.
std::atomic<MessageHandler*> s_pInstanz{nullptr};

std::mutex& InstanzSperre()
{
    static std::mutex sperre;
    return sperre;
}

bool IstSprache(int language)
{
    return language >= 0 && language <= 2;
}

} // namespace

MessageHandler* MessageHandler::Instance()
{
    MessageHandler* p = s_pInstanz.load(std::memory_order_acquire);
    if (p)
        return p;
    std::lock_guard<std::mutex> lock(InstanzSperre());
    p = s_pInstanz.load(std::memory_order_relaxed);
    if (!p) {
        p = new MessageHandler;
        // Registered per making, so a handler made again during exit is freed too.
        std::atexit(&MessageHandler::DestroyInstance);
        s_pInstanz.store(p, std::memory_order_release);
    }
    return p;
}

void MessageHandler::DestroyInstance()
{
    std::lock_guard<std::mutex> lock(InstanzSperre());
    delete s_pInstanz.exchange(nullptr, std::memory_order_acq_rel);
}

MessageHandler::MessageHandler()
    : m_pFirst(new MessageChannel), m_pSecond(new MessageChannel), m_bOwnsFirst(true), m_bOwnsSecond(true)
{
    for (int i = 0; i < 3; ++i)
        m_pTables[i] = new MessageTable(i);
}

MessageHandler::MessageHandler(MessageHandler& source)
    : m_nLanguage(source.m_nLanguage), m_nFallback(source.m_nFallback)
{
    for (int i = 0; i < 3; ++i) {
        m_pTables[i] = new MessageTable(i, source.m_pTables[i]->GetBucketCount());
        source.m_pTables[i]->MoveTo(*m_pTables[i]);
    }
}

MessageHandler::~MessageHandler()
{
    if (m_bOwnsFirst)
        delete m_pFirst;
    if (m_bOwnsSecond)
        delete m_pSecond;
    for (MessageTable* t : m_pTables)
        delete t;
}

void MessageHandler::Register(MessageDefinition* definition, bool check)
{
    int sprache = definition->GetLanguage();
    if (!IstSprache(sprache))
        throw LanguageInvalid(definition->GetLanguage());

    MessageTable*& tabelle = m_pTables[sprache];
    if (tabelle->GetEntryCount() / tabelle->GetBucketCount() > 50) {
        MessageTable* groesser = new MessageTable(sprache, tabelle->GetBucketCount());
        tabelle->MoveTo(*groesser);
        delete tabelle;
        tabelle = groesser;
    }

    MessageDefinition* vorher = nullptr;
    MessageDefinition* alt = tabelle->Search(definition->GetDomain(), definition->GetKey(), &vorher);
    if (alt) {
        if (check)
            throw MessageExists(definition->GetDomain(), definition->GetKey());
        if (alt != definition)
            tabelle->Replace(alt, vorher, definition);
        return;
    }
    tabelle->Insert(definition);
}

MessageDefinition* MessageHandler::Search(int language, char const* domain, char const* key) const
{
    return m_pTables[language]->Search(domain, key);
}

Message* MessageHandler::Find(char const* domain, char const* key) const
{
    MessageDefinition* d = Search(m_nLanguage, domain, key);
    if (!d && m_nFallback != m_nLanguage)
        d = Search(m_nFallback, domain, key);
    if (!d && m_nLanguage != 0 && m_nFallback != 0)
        d = Search(0, domain, key);
    return d ? new Message(d) : nullptr;
}

Message* MessageHandler::FindInLanguage(char const* domain, char const* key, int* language) const
{
    if (!language || !IstSprache(*language))
        return nullptr;
    MessageDefinition* d = Search(*language, domain, key);
    return d ? new Message(d) : nullptr;
}

Message* MessageHandler::NotFound() const
{
    return Find("msg", "notfound");
}

void MessageHandler::SetLanguages(int current, int fallback)
{
    if (!IstSprache(current))
        throw LanguageInvalid(static_cast<short>(current));
    if (!IstSprache(fallback))
        throw LanguageInvalid(static_cast<short>(fallback));
    m_nLanguage = current;
    m_nFallback = fallback;
}

void MessageHandler::SetFirstChannel(MessageChannel* channel, bool owns)
{
    if (m_bOwnsFirst && m_pFirst != channel)
        delete m_pFirst;
    m_pFirst = channel;
    m_bOwnsFirst = owns;
}

void MessageHandler::SetSecondChannel(MessageChannel* channel, bool owns)
{
    if (m_bOwnsSecond && m_pSecond != channel)
        delete m_pSecond;
    m_pSecond = channel;
    m_bOwnsSecond = owns;
}

void MessageHandler::Output(Message* message)
{
    if (m_pFirst)
        m_pFirst->Output(message);
    if (m_pSecond)
        m_pSecond->Output(message);
}

void MessageHandler::Output(Message* message, unsigned count, char const* const* values)
{
    message->ResetParameters();
    for (unsigned i = 0; i < count; ++i)
        message->SetParameter(static_cast<int>(i), values[i]);
    Output(message);
}

void MessageHandler::Output(Message* message, char const* p0)
{
    char const* werte[] = {p0};
    Output(message, 1, werte);
}

void MessageHandler::Output(Message* message, char const* p0, char const* p1)
{
    char const* werte[] = {p0, p1};
    Output(message, 2, werte);
}

void MessageHandler::Output(Message* message, char const* p0, char const* p1, char const* p2)
{
    char const* werte[] = {p0, p1, p2};
    Output(message, 3, werte);
}

void MessageHandler::Output(Message* message, char const* p0, char const* p1, char const* p2, char const* p3)
{
    char const* werte[] = {p0, p1, p2, p3};
    Output(message, 4, werte);
}

MessageTable const* MessageHandler::GetTable(int language) const
{
    return IstSprache(language) ? m_pTables[language] : nullptr;
}

} // namespace msg

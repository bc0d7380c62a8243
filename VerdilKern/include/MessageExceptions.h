#ifndef VERDIL_MSG_MESSAGEEXCEPTIONS_H
#define VERDIL_MSG_MESSAGEEXCEPTIONS_H

// Failures of the message facility: plain value classes, thrown by value, outside
// the kernel's exception hierarchy (the facility stands on its own).
namespace msg {

// A definition or a language setting names a language outside 0 to 2.
class LanguageInvalid {
public:
    explicit LanguageInvalid(short language) : m_nLanguage(language) {}
    short GetLanguage() const { return m_nLanguage; }

private:
    short m_nLanguage;
};

// Domain and key of an entry, as the caller passed them (not copied).
class MessageKeyError {
public:
    MessageKeyError(char const* domain, char const* key) : m_pszDomain(domain), m_pszKey(key) {}
    char const* GetDomain() const { return m_pszDomain; }
    char const* GetKey() const { return m_pszKey; }

private:
    char const* m_pszDomain;
    char const* m_pszKey;
};

// A definition registered with the duplicate check meets its domain and key.
class MessageExists : public MessageKeyError {
public:
    using MessageKeyError::MessageKeyError;
};

// A message constructed by lookup has no entry.
class MessageNotFound : public MessageKeyError {
public:
    using MessageKeyError::MessageKeyError;
};

// A bucket chain turned out inconsistent while an entry was replaced.
class MessageHandlerError {
public:
    explicit MessageHandlerError(char const* text = "MessageHandler corrupted.") : m_pszText(text) {}
    char const* GetText() const { return m_pszText; }

private:
    char const* m_pszText;
};

} // namespace msg

#endif

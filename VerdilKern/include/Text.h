#pragma once
// The kernel's string. A text owns exactly one heap string object of one of
// three kinds (narrow, wide, byte) and converts between narrow and wide on
// demand: such a conversion replaces the object, so the text keeps the new kind,
// also when it was reached through a const reference.

#include "VerdilRoot.h"

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>

struct gzFile_s;

namespace Verdil {

class Text : public VerdilRoot {
public:
    enum eStringType {
        eString = 0,    // std::string, multibyte code page of the current C locale
        eWString = 1,   // std::wstring
        eByteString = 2 // std::basic_string<unsigned char>, never converted
    };

    using ustring = std::basic_string<unsigned char>;

    // "Not found" of the searches; as a length: "to the end".
    static constexpr uint32_t npos = 0xFFFFFFFFu;

    // Texts built from characters take the process-wide kind (read once from the
    // setting "Textformat"); the byte forms always give kind 2.
    Text();
    Text(Text const& other);
    // A moved-from text has no string object: it counts as empty (find and +=
    // refuse it) until it is assigned.
    Text(Text&& other) noexcept;
    Text(char c);
    Text(wchar_t c);
    Text(unsigned char b);
    Text(int c);         // one character (low 8 bits), not a number
    Text(char const* s); // null gives an empty text
    Text(wchar_t const* s);
    Text(unsigned char const* s);
    Text(unsigned int n, char c);
    Text(unsigned int n, wchar_t c);
    Text(unsigned int n, unsigned char b);
    // Kernel-internal: the kind follows the argument's type; characters up to the
    // first zero are taken. They do not read the process-wide kind.
    Text(std::string const& s);
    Text(std::wstring const& s);
    Text(ustring const& s);
    Text(std::string&& s);
    Text(std::wstring&& s);
    Text(ustring&& s);
    ~Text();

    Text& operator=(Text const& other);
    Text& operator=(Text&& other) noexcept;

    eStringType TextTyp() const { return m_eTyp; }
    // Elements of the string object: bytes (kinds 0, 2) or wide characters (kind 1).
    uint32_t size() const;
    uint32_t length() const { return size(); }
    void clear();

    // --- Kernel-internal views and copies (used by every area and the facades).
    // The narrow views turn a wide text narrow in place; w_str and str turn a
    // narrow text wide. A byte text refuses the wide forms and operator*/->.
    char const* c_str() const;
    char const* data() const { return c_str(); }
    wchar_t const* w_str() const;
    std::string& operator*();
    std::string const& operator*() const;
    std::string* operator->() { return &**this; }
    std::string const* operator->() const { return &**this; }
    char& at(uint32_t pos); // std::out_of_range for pos >= size()
    char const& at(uint32_t pos) const;
    char& operator[](uint32_t pos); // no range test
    char const& operator[](uint32_t pos) const;

    std::string AlsString() const; // narrow copy up to the first zero
    std::wstring str() const;      // wide copy up to the first zero

    // Narrow <-> wide in the current C locale, up to the first zero of the input.
    // A character without a narrow form becomes '?', an unreadable byte U+FFFD.
    static std::string toString(wchar_t const* s, uint32_t n);
    static std::string toString(std::wstring const& s);
    static std::wstring toWstring(char const* s, uint32_t n);
    static std::wstring toWstring(std::string const& s);

    // Reads the process-wide kind on its first call; true once that is done.
    // Threads that make their first texts at once read it once, the others
    // wait for it.
    static bool init()
    {
        return s_bErsteNutzung.load(std::memory_order_acquire) ? ersteNutzung()
                                                               : s_bBereit.load(std::memory_order_relaxed);
    }

    // Frees the string object and leaves the text without one (kind unchanged).
    // With check, an unknown kind throws "Ungültige Struktur eines Textes".
    void release(bool check);

    // --- Search: positions or npos. A start beyond the end finds nothing.
    uint32_t find(Text const& t, uint32_t pos = 0) const;
    uint32_t find(char const* s, uint32_t pos = 0) const;
    uint32_t find(wchar_t const* s, uint32_t pos = 0) const;
    uint32_t find_first_of(Text const& t, uint32_t pos = 0) const;
    uint32_t find_first_not_of(Text const& t, uint32_t pos = 0) const;
    uint32_t find_last_of(Text const& t, uint32_t pos = npos) const;
    uint32_t find_last_not_of(Text const& t, uint32_t pos = npos) const;

    // New text of the process-wide kind (kind 2 for a byte text).
    Text substr(uint32_t pos = 0, uint32_t n = npos) const;

    // --- Comparison: an argument of the other width is converted in place.
    // Two narrow texts (the common case, e.g. map keys) compare inline.
    bool operator==(Text const& t) const
    {
        return beideSchmal(t) ? objekt<std::string>() == t.objekt<std::string>() : gleich(t);
    }
    bool operator!=(Text const& t) const { return !(*this == t); }
    bool operator<(Text const& t) const
    {
        return beideSchmal(t) ? objekt<std::string>() < t.objekt<std::string>() : kleiner(t);
    }
    bool operator>(Text const& t) const;
    bool operator<=(Text const& t) const;
    bool operator>=(Text const& t) const;
    int compare(Text const& t) const
    {
        return beideSchmal(t) ? objekt<std::string>().compare(t.objekt<std::string>()) : vergleiche(t);
    }
    int compare(uint32_t pos1, uint32_t n1, Text const& t, uint32_t pos2, uint32_t n2) const;
    int stricmp(Text const& t) const; // ignoring case, up to the first zero

    // --- Editing.
    Text& operator+=(Text const& t);
    Text& insert(uint32_t pos, Text const& t);
    Text& erase(uint32_t pos = 0, uint32_t n = npos);
    void reserve(uint32_t n);

    // --- Utilities: changed copies of the text's own kind; a byte text throws
    // "Binaerdaten sind unzulässig.". A zero character trims whitespace.
    Text trim(char c) const;
    Text trim(wchar_t c) const;
    Text trim_left(char c) const;
    Text trim_left(wchar_t c) const;
    Text trim_right(char c) const;
    Text trim_right(wchar_t c) const;
    Text replace(Text const& suche, Text const& ersatz) const;
    Text transscript(bool vonUtf8) const; // false: to UTF-8, true: from UTF-8
    Text upper() const;
    Text lower() const;
    Text unescape() const; // %xx escapes resolved
    bool starts_with(Text const& t) const;
    bool ends_with(Text const& t, uint32_t& pos) const; // pos: start of the ending or npos
    int atoi() const;

    // Writes the characters to an open gzip file: bytes for kinds 0 and 2, UTF-16LE
    // for kind 1. Returns gzwrite's result (bytes written, or <= 0 on failure).
    int writeGZ(gzFile_s* file);

private:
    static bool ersteNutzung();
    void set(char const* s);
    void set(wchar_t const* s);
    void set(unsigned char const* s);
    template <class S>
    S& objekt() const
    {
        return *static_cast<S*>(m_pString);
    }
    std::string& schmal() const; // turns the text narrow, creates a missing object
    std::wstring& breit() const; // turns the text wide (byte text: throws)
    void sichereObjekt() const;  // creates a missing object of the own kind
    bool beideSchmal(Text const& t) const
    {
        return m_eTyp == eString && t.m_eTyp == eString && m_pString != nullptr && t.m_pString != nullptr;
    }
    bool gleich(Text const& t) const;
    bool kleiner(Text const& t) const;
    int vergleiche(Text const& t) const;

    friend struct TextZugriff;

    // The text's own string object; null only after a failed allocation while the
    // kind changed, or after a move.
    mutable void* m_pString;
    mutable eStringType m_eTyp;

    static eStringType m_eStandardTyp;
    static std::atomic<bool> s_bErsteNutzung;
    static std::atomic<bool> s_bBereit;
};

// Equality with a non-text on the left; the text is never converted.
bool operator==(char c, Text const& t);
bool operator==(char const* s, Text const& t);
bool operator==(wchar_t c, Text const& t);
bool operator==(wchar_t const* s, Text const& t);

// Concatenation; a wide left operand makes the result wide and turns a narrow
// right operand wide in place.
Text operator+(Text const& a, Text const& b);
Text operator+(char c, Text const& t);
Text operator+(char const* s, Text const& t);
Text operator+(wchar_t c, Text const& t);
Text operator+(wchar_t const* s, Text const& t);

// Orderings for standard maps and sets.
struct cicmp {
    bool operator()(Text const& a, Text const& b) const; // by stricmp
};
struct ptrcmp {
    bool operator()(Text const* a, Text const* b) const; // by operator<, false for null
};

// Writes the narrow form (a wide text turns narrow in place).
std::ostream& operator<<(std::ostream& os, Text const& t);
// Reads one whitespace-delimited word; the target becomes narrow.
std::istream& operator>>(std::istream& is, Text& t);

} // namespace Verdil

#ifndef VERDIL_ZEICHENKETTEN_H
#define VERDIL_ZEICHENKETTEN_H

#include <string>

// Character-level work on standard strings, one instance for std::string and one
// for std::wstring (instantiated once, in the kernel). The members of Text pick
// the instance by the text's kind.
namespace Verdil {

// Case change in the C runtime's current character locale (the kernel leaves it
// at "C", where only ASCII letters change).
template <class S>
S basic_upper(S const& s);
template <class S>
S basic_lower(S const& s);

// Without leading / trailing / both runs of c; c == 0 in basic_trim trims spaces,
// tabs, carriage returns and line feeds, one after another, each on both ends.
template <class S>
S basic_trim_left(S const& s, typename S::value_type c);
template <class S>
S basic_trim_right(S const& s, typename S::value_type c);
template <class S>
S basic_trim(S const& s, typename S::value_type c);

// Every occurrence of `search` replaced, left to right, without overlaps.
template <class S>
S basic_replace(S const& s, S const& search, S const& replacement);

// position: 0xFFFFFFFF, or where the suffix begins when s ends with it.
template <class S>
bool basic_ends_with(S const& s, S const& suffix, unsigned& position);
template <class S>
bool basic_starts_with(S const& s, S const& prefix);

// Transcription between the internal 8-bit form (Windows-1252) and UTF-8:
// fromUtf8 false to UTF-8, true back. `table` selects the transcription table; the
// kernel passes 1. The narrow form throws FehlerLesen on malformed UTF-8 and
// reports characters it cannot convert; the wide form never throws or reports.
template <class S>
S basic_transscript(S const& s, bool fromUtf8, int table = 1);

// Percent unescaping ("%41" gives "A", "%%" gives "%"); null gives "".
template <class C>
std::basic_string<C> basic_unescape(C const* s);

// basic_transscript when the file encoding is UTF-8, else an unchanged copy.
template <class S>
S basic_to_file_encoding(S const& s, bool fromUtf8);
// The same against the platform encoding (Windows-1252): always a copy.
template <class S>
S basic_to_platform_encoding(S const& s, bool fromUtf8);

#define VERDIL_ZEICHENKETTEN_EXTERN(S)                                                                       \
    extern template S basic_upper<S>(S const&);                                                              \
    extern template S basic_lower<S>(S const&);                                                              \
    extern template S basic_trim_left<S>(S const&, S::value_type);                                           \
    extern template S basic_trim_right<S>(S const&, S::value_type);                                          \
    extern template S basic_trim<S>(S const&, S::value_type);                                                \
    extern template S basic_replace<S>(S const&, S const&, S const&);                                        \
    extern template bool basic_ends_with<S>(S const&, S const&, unsigned&);                                  \
    extern template bool basic_starts_with<S>(S const&, S const&);                                           \
    extern template S basic_transscript<S>(S const&, bool, int);                                             \
    extern template S basic_to_file_encoding<S>(S const&, bool);                                             \
    extern template S basic_to_platform_encoding<S>(S const&, bool);
VERDIL_ZEICHENKETTEN_EXTERN(std::string)
VERDIL_ZEICHENKETTEN_EXTERN(std::wstring)
#undef VERDIL_ZEICHENKETTEN_EXTERN
extern template std::string basic_unescape<char>(char const*);
extern template std::wstring basic_unescape<wchar_t>(wchar_t const*);

} // namespace Verdil

#endif

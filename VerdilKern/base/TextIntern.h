#pragma once
// Shared by the sources of Text: failures, position mapping and access to the
// string object by kind.

#include "Text.h"
#include "VerdilExport.h"
#include "base/Blockvorrat.h"

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Nothing here leaves the kernel: hidden, so that calls stay direct.
VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Every failure Text detects itself: AbbruchFehler 0xA0493000, severity 0, no object.
[[noreturn]] void WirfUngueltigeStruktur(); // "Ungültige Struktur eines Textes"
[[noreturn]] void WirfNichtErlaubt();       // "Operation nicht erlaubt"
[[noreturn]] void WirfBinaerdaten();        // "Binaerdaten sind unzulässig."

// Text positions are 32-bit; npos maps to the standard library's npos both ways.
inline std::size_t StdPos(uint32_t p)
{
    return p == Text::npos ? std::string::npos : p;
}
inline uint32_t TextPos(std::size_t p)
{
    return p == std::string::npos ? Text::npos : static_cast<uint32_t>(p);
}

using ustring_view = std::basic_string_view<unsigned char>;

// Storage of the string objects: one block size for all three kinds. Making and
// destroying texts is the kernel's most frequent allocation, and a reader keeps
// millions of them: the blocks come from a store of their own size, where taking
// and giving back are a few loads and stores on the thread's list and a block
// carries no heap header. A text is no kernel object, so the store enters
// nothing in the live set. Under AddressSanitizer every block goes back to the
// heap, so that use after free stays visible.
inline constexpr std::size_t kTextblock = sizeof(std::string);
static_assert(sizeof(std::wstring) == kTextblock && sizeof(Text::ustring) == kTextblock);
static_assert(alignof(std::string) <= alignof(void*) && alignof(std::wstring) <= alignof(void*));

using Textvorrat = Blockvorrat<kTextblock, kTextblock, false>;

inline void* HoleTextblock()
{
    return Textvorrat::Hole();
}

inline void GibTextblock(void* block) noexcept
{
    Textvorrat::Gib(block);
}

template <class S, class... A>
S* Neu(A&&... argumente)
{
    void* block = HoleTextblock();
    try {
        return ::new (block) S(std::forward<A>(argumente)...);
    } catch (...) {
        GibTextblock(block);
        throw;
    }
}

template <class S>
void Loesche(void* objekt) noexcept
{
    if (objekt == nullptr)
        return;
    static_cast<S*>(objekt)->~S();
    GibTextblock(objekt);
}

struct TextZugriff {
    static void* objekt(Text const& t) { return t.m_pString; }

    template <class S>
    static S& roh(Text const& t)
    {
        return *static_cast<S*>(t.m_pString);
    }

    // The object of the text's own kind, created empty when missing.
    template <class S>
    static S& sicher(Text const& t)
    {
        if (t.m_pString == nullptr)
            t.m_pString = Neu<S>();
        return roh<S>(t);
    }

    // The text in the width of S, converted in place when it has the other width:
    // the old object goes first, so a failing allocation leaves the text without
    // object but already of the new kind. A missing object becomes an empty one.
    template <class S>
    static S& inBreite(Text const& t)
    {
        constexpr Text::eStringType art = std::is_same_v<S, std::string> ? Text::eString : Text::eWString;
        constexpr Text::eStringType andere = art == Text::eString ? Text::eWString : Text::eString;
        if (t.m_eTyp == andere) {
            S neu;
            if (t.m_pString != nullptr) {
                if constexpr (art == Text::eString)
                    neu = Text::toString(roh<std::wstring>(t));
                else
                    neu = Text::toWstring(roh<std::string>(t));
            }
            const_cast<Text&>(t).release(false);
            t.m_eTyp = art;
            t.m_pString = Neu<S>(std::move(neu));
        } else if (t.m_eTyp != art) {
            WirfUngueltigeStruktur();
        }
        return sicher<S>(t);
    }

    // The argument seen in narrow characters: the object itself for a narrow text,
    // a wide text turned narrow in place, the bytes of a byte text up to the
    // first zero. A missing object counts as empty.
    static std::string_view schmalSicht(Text const& a)
    {
        switch (a.m_eTyp) {
        case Text::eString:
            return a.m_pString ? std::string_view(roh<std::string>(a)) : std::string_view();
        case Text::eWString:
            return a.schmal();
        case Text::eByteString:
            return a.m_pString ? std::string_view(a.c_str()) : std::string_view();
        default:
            WirfUngueltigeStruktur();
        }
    }

    // The argument seen in wide characters: a narrow text is turned wide in place,
    // a byte text is refused.
    static std::wstring_view breitSicht(Text const& a)
    {
        switch (a.m_eTyp) {
        case Text::eWString:
            return a.m_pString ? std::wstring_view(roh<std::wstring>(a)) : std::wstring_view();
        case Text::eString:
            return a.breit();
        case Text::eByteString:
            WirfNichtErlaubt();
        default:
            WirfUngueltigeStruktur();
        }
    }

    // Runs f on the working text's object and the argument brought to its width.
    // With `streng`, a missing object on either side is a damaged text; otherwise
    // missing objects count as empty (the working text gets an empty one).
    template <class F>
    static decltype(auto) zweistellig(Text const& w, Text const& a, bool streng, F&& f)
    {
        if (streng && (w.m_pString == nullptr || a.m_pString == nullptr))
            WirfUngueltigeStruktur();
        switch (w.m_eTyp) {
        case Text::eString: {
            std::string_view const v = schmalSicht(a);
            return f(sicher<std::string>(w), v);
        }
        case Text::eWString: {
            std::wstring_view const v = breitSicht(a);
            return f(sicher<std::wstring>(w), v);
        }
        case Text::eByteString: {
            if (a.m_eTyp != Text::eByteString) {
                if (a.m_eTyp != Text::eString && a.m_eTyp != Text::eWString)
                    WirfUngueltigeStruktur();
                WirfNichtErlaubt();
            }
            ustring_view const v = a.m_pString ? ustring_view(roh<Text::ustring>(a)) : ustring_view();
            return f(sicher<Text::ustring>(w), v);
        }
        default:
            WirfUngueltigeStruktur();
        }
    }

    // The text becomes narrow and the characters, in a string of their length
    // when its room is short: a string grown by doubling would keep room it
    // never fills. A narrow text without an object (its content went into a
    // value) gets one made of the characters, not an empty one filled after.
    static void BelegeGenau(Text& t, char const* zeichen, std::size_t laenge)
    {
        if (t.m_pString == nullptr && t.m_eTyp == Text::eString) {
            t.m_pString = Neu<std::string>(zeichen, laenge);
            return;
        }
        std::string& ziel = t.schmal();
        if (laenge > ziel.capacity())
            ziel = std::string(zeichen, laenge);
        else
            ziel.assign(zeichen, laenge);
    }

    static std::string& schmal(Text const& t) { return t.schmal(); }
    static std::wstring& breit(Text const& t) { return t.breit(); }
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE

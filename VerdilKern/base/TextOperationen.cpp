// Searching, comparing, editing, the free operators, the utilities, streams and
// gzip output of Text. Two texts of different kinds meet in the working text's
// width: the argument is converted in place (and keeps the new kind).

#include "Text.h"

#include "Zeichenketten.h"
#include "base/TextIntern.h"
#include "platform/Zeichensatz.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <type_traits>
#include <zlib.h>

namespace Verdil {

namespace {

using Z = TextZugriff;
using ustring = Text::ustring;

template <class T>
using Art = std::remove_cvref_t<T>;

bool IstGueltig(Text::eStringType typ)
{
    return typ == Text::eString || typ == Text::eWString || typ == Text::eByteString;
}

// The argument as a narrow or wide string object for the utilities, converted
// in place where its width differs; the bytes of a byte text go through puffer.
std::string const& ArgSchmal(Text const& a, std::string& puffer)
{
    switch (a.TextTyp()) {
    case Text::eString:
        return Z::sicher<std::string>(a);
    case Text::eWString:
        return Z::schmal(a);
    case Text::eByteString:
        puffer = a.c_str();
        return puffer;
    default:
        WirfUngueltigeStruktur();
    }
}

std::wstring const& ArgBreit(Text const& a)
{
    switch (a.TextTyp()) {
    case Text::eWString:
        return Z::sicher<std::wstring>(a);
    case Text::eString:
        return Z::breit(a);
    case Text::eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

// Runs a utility on the text's own object; byte texts are refused.
template <class F>
Text Werkzeug(Text const& t, F&& f)
{
    switch (t.TextTyp()) {
    case Text::eString:
        return Text(f(Z::sicher<std::string>(t)));
    case Text::eWString:
        return Text(f(Z::sicher<std::wstring>(t)));
    case Text::eByteString:
        WirfBinaerdaten();
    default:
        WirfUngueltigeStruktur();
    }
}

enum class Seite { Links, Rechts, Beide };

template <class S>
S Trimme(S const& s, Seite seite, typename S::value_type c)
{
    switch (seite) {
    case Seite::Links:
        return basic_trim_left(s, c);
    case Seite::Rechts:
        return basic_trim_right(s, c);
    default:
        return basic_trim(s, c);
    }
}

Text TrimmeText(Text const& t, Seite seite, char c)
{
    return Werkzeug(t, [&](auto const& s) {
        if constexpr (std::is_same_v<Art<decltype(s)>, std::string>)
            return Trimme(s, seite, c);
        else
            return Trimme(s, seite, Plattform::ByteZuBreit(static_cast<unsigned char>(c)));
    });
}

Text TrimmeText(Text const& t, Seite seite, wchar_t c)
{
    return Werkzeug(t, [&](auto const& s) {
        if constexpr (std::is_same_v<Art<decltype(s)>, std::string>) {
            // A character without a narrow form occurs in no narrow text.
            char b = 0;
            return Plattform::BreitZuByte(c, b) ? Trimme(s, seite, b) : s;
        } else {
            return Trimme(s, seite, c);
        }
    });
}

template <class C>
Text Verkette(std::basic_string_view<C> links, std::basic_string_view<C> rechts)
{
    std::basic_string<C> ergebnis;
    ergebnis.reserve(links.size() + rechts.size());
    ergebnis.append(links);
    ergebnis.append(rechts);
    return Text(std::move(ergebnis));
}

} // namespace

// --- Search ---------------------------------------------------------------

uint32_t Text::find(Text const& t, uint32_t pos) const
{
    return Z::zweistellig(*this, t, true,
                          [pos](auto const& s, auto v) { return TextPos(s.find(v, StdPos(pos))); });
}

uint32_t Text::find(char const* s, uint32_t pos) const
{
    if (s == nullptr || m_pString == nullptr)
        WirfUngueltigeStruktur();
    switch (m_eTyp) {
    case eString:
        return TextPos(objekt<std::string>().find(s, StdPos(pos)));
    case eWString:
        return TextPos(
            objekt<std::wstring>().find(toWstring(s, static_cast<uint32_t>(std::strlen(s))), StdPos(pos)));
    case eByteString:
        return TextPos(objekt<ustring>().find(reinterpret_cast<unsigned char const*>(s), StdPos(pos)));
    default:
        WirfUngueltigeStruktur();
    }
}

uint32_t Text::find(wchar_t const* s, uint32_t pos) const
{
    if (s == nullptr || m_pString == nullptr)
        WirfUngueltigeStruktur();
    switch (m_eTyp) {
    case eWString:
        return TextPos(objekt<std::wstring>().find(s, StdPos(pos)));
    case eString:
        return TextPos(
            objekt<std::string>().find(toString(s, static_cast<uint32_t>(std::wcslen(s))), StdPos(pos)));
    case eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

uint32_t Text::find_first_of(Text const& t, uint32_t pos) const
{
    return Z::zweistellig(*this, t, true,
                          [pos](auto const& s, auto v) { return TextPos(s.find_first_of(v, StdPos(pos))); });
}

uint32_t Text::find_first_not_of(Text const& t, uint32_t pos) const
{
    return Z::zweistellig(*this, t, true, [pos](auto const& s, auto v) {
        return TextPos(s.find_first_not_of(v, StdPos(pos)));
    });
}

uint32_t Text::find_last_of(Text const& t, uint32_t pos) const
{
    return Z::zweistellig(*this, t, true,
                          [pos](auto const& s, auto v) { return TextPos(s.find_last_of(v, StdPos(pos))); });
}

uint32_t Text::find_last_not_of(Text const& t, uint32_t pos) const
{
    return Z::zweistellig(
        *this, t, true, [pos](auto const& s, auto v) { return TextPos(s.find_last_not_of(v, StdPos(pos))); });
}

Text Text::substr(uint32_t pos, uint32_t n) const
{
    // Narrow and wide substrings take the process-wide kind, as a text built from
    // characters would; a byte text stays a byte text.
    switch (m_eTyp) {
    case eString: {
        if (m_pString == nullptr)
            return Text();
        std::string teil = objekt<std::string>().substr(StdPos(pos), StdPos(n));
        init();
        if (m_eStandardTyp == eString)
            return Text(std::move(teil));
        return Text(teil.c_str());
    }
    case eWString: {
        if (m_pString == nullptr)
            return Text();
        std::wstring teil = objekt<std::wstring>().substr(StdPos(pos), StdPos(n));
        init();
        if (m_eStandardTyp == eWString)
            return Text(std::move(teil));
        return Text(teil.c_str());
    }
    case eByteString:
        if (m_pString == nullptr)
            return Text(ustring());
        return Text(objekt<ustring>().substr(StdPos(pos), StdPos(n)));
    default:
        WirfUngueltigeStruktur();
    }
}

// --- Comparison -----------------------------------------------------------

bool Text::gleich(Text const& t) const
{
    return Z::zweistellig(*this, t, false, [](auto const& s, auto v) { return s == v; });
}

bool Text::kleiner(Text const& t) const
{
    return Z::zweistellig(*this, t, false, [](auto const& s, auto v) { return s < v; });
}

bool Text::operator>(Text const& t) const
{
    return Z::zweistellig(*this, t, false, [](auto const& s, auto v) { return s > v; });
}

bool Text::operator<=(Text const& t) const
{
    return Z::zweistellig(*this, t, false, [](auto const& s, auto v) { return s <= v; });
}

bool Text::operator>=(Text const& t) const
{
    return Z::zweistellig(*this, t, false, [](auto const& s, auto v) { return s >= v; });
}

int Text::vergleiche(Text const& t) const
{
    return Z::zweistellig(*this, t, false, [](auto const& s, auto v) { return s.compare(v); });
}

int Text::compare(uint32_t pos1, uint32_t n1, Text const& t, uint32_t pos2, uint32_t n2) const
{
    return Z::zweistellig(*this, t, false, [&](auto const& s, auto v) {
        // The string_view overload of compare is noexcept in libstdc++ and would
        // terminate on a bad position: test the argument's position here.
        if (pos2 > v.size())
            throw std::out_of_range("invalid string position");
        return s.compare(StdPos(pos1), StdPos(n1), v.data() + pos2,
                         std::min<std::size_t>(StdPos(n2), v.size() - pos2));
    });
}

int Text::stricmp(Text const& t) const
{
    // Both sides zero-terminated: the comparison stops at the first zero.
    if (!IstGueltig(t.m_eTyp))
        WirfUngueltigeStruktur();
    switch (m_eTyp) {
    case eString: {
        char const* b = nullptr;
        switch (t.m_eTyp) {
        case eString:
            b = Z::sicher<std::string>(t).c_str();
            break;
        case eWString:
            b = t.schmal().c_str();
            break;
        default:
            b = t.c_str();
            break;
        }
        return Plattform::VergleicheOhneFall(Z::sicher<std::string>(*this).c_str(), b);
    }
    case eWString: {
        wchar_t const* b = nullptr;
        switch (t.m_eTyp) {
        case eWString:
            b = Z::sicher<std::wstring>(t).c_str();
            break;
        case eString:
            b = t.breit().c_str();
            break;
        default:
            WirfNichtErlaubt();
        }
        return Plattform::VergleicheOhneFall(Z::sicher<std::wstring>(*this).c_str(), b);
    }
    case eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

bool cicmp::operator()(Text const& a, Text const& b) const
{
    return a.stricmp(b) < 0;
}

bool ptrcmp::operator()(Text const* a, Text const* b) const
{
    if (a == nullptr || b == nullptr)
        return false;
    return *a < *b;
}

// --- Editing --------------------------------------------------------------

Text& Text::operator+=(Text const& t)
{
    Z::zweistellig(*this, t, true, [](auto& s, auto v) { s.append(v.data(), v.size()); });
    return *this;
}

Text& Text::insert(uint32_t pos, Text const& t)
{
    Z::zweistellig(*this, t, false, [pos](auto& s, auto v) { s.insert(StdPos(pos), v.data(), v.size()); });
    return *this;
}

Text& Text::erase(uint32_t pos, uint32_t n)
{
    if (m_pString == nullptr) {
        if (!IstGueltig(m_eTyp))
            WirfUngueltigeStruktur();
        return *this;
    }
    switch (m_eTyp) {
    case eString:
        objekt<std::string>().erase(StdPos(pos), StdPos(n));
        break;
    case eWString:
        objekt<std::wstring>().erase(StdPos(pos), StdPos(n));
        break;
    case eByteString:
        objekt<ustring>().erase(StdPos(pos), StdPos(n));
        break;
    default:
        WirfUngueltigeStruktur();
    }
    return *this;
}

void Text::reserve(uint32_t n)
{
    sichereObjekt();
    switch (m_eTyp) {
    case eString:
        objekt<std::string>().reserve(StdPos(n));
        break;
    case eWString:
        objekt<std::wstring>().reserve(StdPos(n));
        break;
    default:
        objekt<ustring>().reserve(StdPos(n));
        break;
    }
}

// --- Free operators -------------------------------------------------------

Text operator+(Text const& a, Text const& b)
{
    return Z::zweistellig(a, b, false, [](auto const& s, auto v) { return Verkette(decltype(v)(s), v); });
}

Text operator+(char c, Text const& t)
{
    switch (t.TextTyp()) {
    case Text::eString:
        return Verkette(std::string_view(&c, 1), std::string_view(Z::sicher<std::string>(t)));
    case Text::eWString: {
        wchar_t const w = Plattform::ByteZuBreit(static_cast<unsigned char>(c));
        return Verkette(std::wstring_view(&w, 1), std::wstring_view(Z::sicher<std::wstring>(t)));
    }
    case Text::eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

Text operator+(char const* s, Text const& t)
{
    if (s == nullptr)
        s = "";
    switch (t.TextTyp()) {
    case Text::eString:
        return Verkette(std::string_view(s), std::string_view(Z::sicher<std::string>(t)));
    case Text::eWString: {
        std::wstring const links = Text::toWstring(s, static_cast<uint32_t>(std::strlen(s)));
        return Verkette(std::wstring_view(links), std::wstring_view(Z::sicher<std::wstring>(t)));
    }
    case Text::eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

Text operator+(wchar_t c, Text const& t)
{
    if (t.TextTyp() == Text::eByteString)
        WirfNichtErlaubt();
    // A wide left operand makes the result wide; a narrow text turns wide in place.
    return Verkette(std::wstring_view(&c, 1), std::wstring_view(ArgBreit(t)));
}

Text operator+(wchar_t const* s, Text const& t)
{
    if (t.TextTyp() == Text::eByteString)
        WirfNichtErlaubt();
    return Verkette(std::wstring_view(s ? s : L""), std::wstring_view(ArgBreit(t)));
}

// The text on the right is never converted here.

bool operator==(char c, Text const& t)
{
    switch (t.TextTyp()) {
    case Text::eString:
        return Z::objekt(t) && Z::roh<std::string>(t).size() == 1 && Z::roh<std::string>(t)[0] == c;
    case Text::eWString:
        return Z::objekt(t) && Z::roh<std::wstring>(t).size() == 1 &&
            Z::roh<std::wstring>(t)[0] == Plattform::ByteZuBreit(static_cast<unsigned char>(c));
    case Text::eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

bool operator==(char const* s, Text const& t)
{
    if (s == nullptr)
        s = "";
    switch (t.TextTyp()) {
    case Text::eString:
        return Z::sicher<std::string>(t) == s;
    case Text::eWString:
        return Z::sicher<std::wstring>(t) == Text::toWstring(s, static_cast<uint32_t>(std::strlen(s)));
    case Text::eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

bool operator==(wchar_t c, Text const& t)
{
    switch (t.TextTyp()) {
    case Text::eString:
        return Z::objekt(t) && Z::roh<std::string>(t).size() == 1 &&
            Plattform::ByteZuBreit(static_cast<unsigned char>(Z::roh<std::string>(t)[0])) == c;
    case Text::eWString:
        return Z::objekt(t) && Z::roh<std::wstring>(t).size() == 1 && Z::roh<std::wstring>(t)[0] == c;
    case Text::eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

bool operator==(wchar_t const* s, Text const& t)
{
    if (s == nullptr)
        s = L"";
    switch (t.TextTyp()) {
    case Text::eString:
        return Z::objekt(t) &&
            Z::roh<std::string>(t) == Text::toString(s, static_cast<uint32_t>(std::wcslen(s)));
    case Text::eWString:
        return Z::objekt(t) && Z::roh<std::wstring>(t) == s;
    case Text::eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

// --- Utilities ------------------------------------------------------------

Text Text::trim(char c) const
{
    return TrimmeText(*this, Seite::Beide, c);
}
Text Text::trim(wchar_t c) const
{
    return TrimmeText(*this, Seite::Beide, c);
}
Text Text::trim_left(char c) const
{
    return TrimmeText(*this, Seite::Links, c);
}
Text Text::trim_left(wchar_t c) const
{
    return TrimmeText(*this, Seite::Links, c);
}
Text Text::trim_right(char c) const
{
    return TrimmeText(*this, Seite::Rechts, c);
}
Text Text::trim_right(wchar_t c) const
{
    return TrimmeText(*this, Seite::Rechts, c);
}

Text Text::replace(Text const& suche, Text const& ersatz) const
{
    return Werkzeug(*this, [&](auto const& s) {
        if constexpr (std::is_same_v<Art<decltype(s)>, std::string>) {
            std::string puffer1, puffer2;
            std::string const& such = ArgSchmal(suche, puffer1);
            return basic_replace(s, such, ArgSchmal(ersatz, puffer2));
        } else {
            std::wstring const& such = ArgBreit(suche);
            return basic_replace(s, such, ArgBreit(ersatz));
        }
    });
}

Text Text::transscript(bool vonUtf8) const
{
    return Werkzeug(*this, [vonUtf8](auto const& s) { return basic_transscript(s, vonUtf8, 1); });
}

Text Text::upper() const
{
    return Werkzeug(*this, [](auto const& s) { return basic_upper(s); });
}

Text Text::lower() const
{
    return Werkzeug(*this, [](auto const& s) { return basic_lower(s); });
}

Text Text::unescape() const
{
    return Werkzeug(*this, [](auto const& s) { return basic_unescape(s.c_str()); });
}

bool Text::starts_with(Text const& t) const
{
    switch (m_eTyp) {
    case eString: {
        std::string puffer;
        return basic_starts_with(Z::sicher<std::string>(*this), ArgSchmal(t, puffer));
    }
    case eWString:
        return basic_starts_with(Z::sicher<std::wstring>(*this), ArgBreit(t));
    case eByteString:
        WirfBinaerdaten();
    default:
        WirfUngueltigeStruktur();
    }
}

bool Text::ends_with(Text const& t, uint32_t& pos) const
{
    pos = npos;
    switch (m_eTyp) {
    case eString: {
        std::string puffer;
        return basic_ends_with(Z::sicher<std::string>(*this), ArgSchmal(t, puffer), pos);
    }
    case eWString:
        return basic_ends_with(Z::sicher<std::wstring>(*this), ArgBreit(t), pos);
    case eByteString:
        WirfBinaerdaten();
    default:
        WirfUngueltigeStruktur();
    }
}

int Text::atoi() const
{
    if (m_eTyp == eByteString)
        WirfBinaerdaten();
    return std::atoi(c_str());
}

// --- Streams and gzip -----------------------------------------------------

std::ostream& operator<<(std::ostream& os, Text const& t)
{
    return os << std::string_view(t.c_str());
}

std::istream& operator>>(std::istream& is, Text& t)
{
    std::string wort;
    is >> wort;
    t = Text(std::move(wort));
    return is;
}

int Text::writeGZ(gzFile_s* file)
{
    if (m_pString == nullptr) {
        if (!IstGueltig(m_eTyp))
            WirfUngueltigeStruktur();
        return 0;
    }
    switch (m_eTyp) {
    case eString: {
        std::string const& s = objekt<std::string>();
        return gzwrite(file, s.data(), static_cast<unsigned>(s.size()));
    }
    case eByteString: {
        ustring const& s = objekt<ustring>();
        return gzwrite(file, s.data(), static_cast<unsigned>(s.size()));
    }
    case eWString: {
        // Files hold wide texts as UTF-16LE; converted in slices, without a copy
        // of the whole text.
        std::wstring const& s = objekt<std::wstring>();
        constexpr std::size_t kScheibe = 512;
        char16_t einheiten[2 * kScheibe];
        unsigned char bytes[4 * kScheibe];
        int summe = 0;
        for (std::size_t i = 0; i < s.size(); i += kScheibe) {
            std::size_t const n = std::min(kScheibe, s.size() - i);
            std::size_t const k = Plattform::BreitZuUtf16(s.data() + i, n, einheiten);
            for (std::size_t j = 0; j < k; ++j) {
                bytes[2 * j] = static_cast<unsigned char>(einheiten[j] & 0xFF);
                bytes[2 * j + 1] = static_cast<unsigned char>(einheiten[j] >> 8);
            }
            int const r = gzwrite(file, bytes, static_cast<unsigned>(2 * k));
            if (r <= 0)
                return r;
            summe += r;
        }
        return summe;
    }
    default:
        WirfUngueltigeStruktur();
    }
}

} // namespace Verdil

#include "Text.h"

#include "Ausnahmen.h"
#include "Sync.h"
#include "base/Ausnahmebericht.h"
#include "base/Umgebungsdienste.h"
#include "base/TextIntern.h"
#include "platform/Zeichensatz.h"

#include <cstring>
#include <cwchar>

namespace Verdil {

namespace {

// The failure texts of Text, one place for all of them.
constexpr char const* kUngueltigeStruktur = "Ungültige Struktur eines Textes";
constexpr char const* kNichtErlaubt = "Operation nicht erlaubt";
constexpr char const* kBinaerdaten = "Binaerdaten sind unzulässig.";

[[noreturn]] void Wirf(char const* meldung)
{
    throw AbbruchFehler(Text(std::string(meldung)), at_TypUnbekannt, mt_fehler, nullptr);
}

char const kLeer[1] = {'\0'};
wchar_t const kLeerBreit[1] = {L'\0'};

std::size_t LaengeBisNull(char const* s, std::size_t n)
{
    void const* null = std::memchr(s, 0, n);
    return null ? static_cast<std::size_t>(static_cast<char const*>(null) - s) : n;
}

std::size_t LaengeBisNull(wchar_t const* s, std::size_t n)
{
    wchar_t const* null = std::wmemchr(s, 0, n);
    return null ? static_cast<std::size_t>(null - s) : n;
}

} // namespace

void WirfUngueltigeStruktur()
{
    Wirf(kUngueltigeStruktur);
}
void WirfNichtErlaubt()
{
    Wirf(kNichtErlaubt);
}
void WirfBinaerdaten()
{
    Wirf(kBinaerdaten);
}

Text::eStringType Text::m_eStandardTyp = Text::eString;
std::atomic<bool> Text::s_bErsteNutzung{true};
std::atomic<bool> Text::s_bBereit{false};

namespace {
// This thread runs the first reading: its texts take the kind as it stands.
thread_local bool t_bErsteLesung = false;
} // namespace

bool Text::ersteNutzung()
{
    if (t_bErsteLesung)
        return false;
    Anschluss<Umgebungsdienste>& umgebung = GibUmgebungsdienste();
    // A text made before the environment is connected leaves the first reading
    // to the first text made after.
    if (!umgebung.IstAngeschlossen())
        return false;
    // Every reading of the configuration holds the environment's lock, and a
    // thread that starts the environment holds it while its reading makes
    // texts: taking it first keeps that order. A thread that comes second
    // waits here for the kind the first one reads.
    Sync::RegionLock sperre(umgebung->Sperre());
    if (!s_bErsteNutzung.load(std::memory_order_relaxed))
        return s_bBereit.load(std::memory_order_relaxed);
    t_bErsteLesung = true;
    bool bereit = false;
    // The first text may be built while the library loads: a damaged
    // configuration must not end the process there. Texts stay narrow, and
    // the failure is reported.
    try {
        umgebung->LiesProfil(m_eStandardTyp, 0);
        bereit = true;
    } catch (AusnahmeBehaelter const& b) {
        MeldeGestoppteAusnahme(b, "Text::init");
    } catch (std::exception const& e) {
        MeldeGestoppteAusnahme(e, "Text::init");
    }
    if (!bereit)
        m_eStandardTyp = eString;
    t_bErsteLesung = false;
    s_bBereit.store(bereit, std::memory_order_relaxed);
    s_bErsteNutzung.store(false, std::memory_order_release);
    return bereit;
}

// --- Construction ---------------------------------------------------------

Text::Text()
{
    init();
    m_eTyp = m_eStandardTyp;
    m_pString = nullptr;
    if (m_eTyp == eWString)
        m_pString = Neu<std::wstring>();
    else
        m_pString = Neu<std::string>();
}

Text::Text(Text const& other)
{
    m_eTyp = other.m_eTyp;
    m_pString = nullptr;
    init();
    void const* quelle = other.m_pString;
    switch (m_eTyp) {
    case eString:
        m_pString = quelle ? Neu<std::string>(*static_cast<std::string const*>(quelle)) : Neu<std::string>();
        break;
    case eWString:
        m_pString =
            quelle ? Neu<std::wstring>(*static_cast<std::wstring const*>(quelle)) : Neu<std::wstring>();
        break;
    case eByteString:
        m_pString = quelle ? Neu<ustring>(*static_cast<ustring const*>(quelle)) : Neu<ustring>();
        break;
    default:
        WirfUngueltigeStruktur();
    }
}

Text::Text(Text&& other) noexcept : m_pString(other.m_pString), m_eTyp(other.m_eTyp)
{
    other.m_pString = nullptr;
}

// One character is the count form with a count of one.
Text::Text(char c) : Text(1u, c)
{
}

Text::Text(wchar_t c) : Text(1u, c)
{
}

Text::Text(unsigned char b) : Text(1u, b)
{
}

// One character from the low eight bits, not a number.
Text::Text(int c) : Text(1u, static_cast<char>(c))
{
}

Text::Text(char const* s)
{
    init();
    m_pString = nullptr;
    if (m_eStandardTyp == eWString) {
        m_eTyp = eWString;
        m_pString =
            Neu<std::wstring>(s ? toWstring(s, static_cast<uint32_t>(std::strlen(s))) : std::wstring());
    } else {
        set(s);
    }
}

Text::Text(wchar_t const* s)
{
    init();
    m_pString = nullptr;
    if (m_eStandardTyp == eWString) {
        set(s);
    } else {
        m_eTyp = eString;
        m_pString = Neu<std::string>(s ? toString(s, static_cast<uint32_t>(std::wcslen(s))) : std::string());
    }
}

Text::Text(unsigned char const* s) : m_pString(nullptr), m_eTyp(eByteString)
{
    init();
    set(s);
}

Text::Text(unsigned int n, char c)
{
    init();
    m_eTyp = m_eStandardTyp;
    m_pString = nullptr;
    if (m_eTyp == eWString)
        m_pString = Neu<std::wstring>(n, Plattform::ByteZuBreit(static_cast<unsigned char>(c)));
    else
        m_pString = Neu<std::string>(n, c);
}

Text::Text(unsigned int n, wchar_t c)
{
    init();
    m_eTyp = m_eStandardTyp;
    m_pString = nullptr;
    if (m_eTyp == eWString)
        m_pString = Neu<std::wstring>(n, c);
    else
        m_pString = Neu<std::string>(n, Plattform::BreitZuByte(c));
}

Text::Text(unsigned int n, unsigned char b) : m_pString(nullptr), m_eTyp(eByteString)
{
    init();
    m_pString = Neu<ustring>(n, b);
}

// The standard-string forms fix the kind by their type and end at the first zero.

Text::Text(std::string const& s) : m_pString(Neu<std::string>(s, 0, s.find('\0'))), m_eTyp(eString)
{
}

Text::Text(std::wstring const& s) : m_pString(Neu<std::wstring>(s, 0, s.find(L'\0'))), m_eTyp(eWString)
{
}

Text::Text(ustring const& s)
    : m_pString(Neu<ustring>(s, 0, s.find(static_cast<unsigned char>(0)))), m_eTyp(eByteString)
{
}

Text::Text(std::string&& s) : m_pString(nullptr), m_eTyp(eString)
{
    std::size_t const null = s.find('\0');
    if (null != std::string::npos)
        s.resize(null);
    m_pString = Neu<std::string>(std::move(s));
}

Text::Text(std::wstring&& s) : m_pString(nullptr), m_eTyp(eWString)
{
    std::size_t const null = s.find(L'\0');
    if (null != std::wstring::npos)
        s.resize(null);
    m_pString = Neu<std::wstring>(std::move(s));
}

Text::Text(ustring&& s) : m_pString(nullptr), m_eTyp(eByteString)
{
    std::size_t const null = s.find(static_cast<unsigned char>(0));
    if (null != ustring::npos)
        s.resize(null);
    m_pString = Neu<ustring>(std::move(s));
}

Text::~Text()
{
    release(false);
}

void Text::set(char const* s)
{
    m_eTyp = eString;
    m_pString = s ? Neu<std::string>(s) : Neu<std::string>();
}

void Text::set(wchar_t const* s)
{
    m_eTyp = eWString;
    m_pString = s ? Neu<std::wstring>(s) : Neu<std::wstring>();
}

void Text::set(unsigned char const* s)
{
    m_eTyp = eByteString;
    m_pString = s ? Neu<ustring>(s) : Neu<ustring>();
}

void Text::release(bool check)
{
    switch (m_eTyp) {
    case eString:
        Loesche<std::string>(m_pString);
        break;
    case eWString:
        Loesche<std::wstring>(m_pString);
        break;
    case eByteString:
        Loesche<ustring>(m_pString);
        break;
    default:
        if (check)
            WirfUngueltigeStruktur();
        return;
    }
    m_pString = nullptr;
}

// --- Assignment -----------------------------------------------------------

namespace {

template <class S>
void WeiseZu(void*& ziel, void const* quelle)
{
    if (quelle == nullptr) {
        if (ziel)
            static_cast<S*>(ziel)->clear();
        else
            ziel = Neu<S>();
    } else if (ziel) {
        *static_cast<S*>(ziel) = *static_cast<S const*>(quelle);
    } else {
        ziel = Neu<S>(*static_cast<S const*>(quelle));
    }
}

} // namespace

Text& Text::operator=(Text const& other)
{
    if (this == &other)
        return *this;
    init();
    if (other.m_eTyp != eString && other.m_eTyp != eWString && other.m_eTyp != eByteString)
        WirfUngueltigeStruktur();
    if (other.m_eTyp != m_eTyp) {
        release(false);
        m_eTyp = other.m_eTyp;
    }
    switch (m_eTyp) {
    case eString:
        WeiseZu<std::string>(m_pString, other.m_pString);
        break;
    case eWString:
        WeiseZu<std::wstring>(m_pString, other.m_pString);
        break;
    default:
        WeiseZu<ustring>(m_pString, other.m_pString);
        break;
    }
    return *this;
}

Text& Text::operator=(Text&& other) noexcept
{
    if (this != &other) {
        release(false);
        m_pString = other.m_pString;
        m_eTyp = other.m_eTyp;
        other.m_pString = nullptr;
    }
    return *this;
}

// --- Kind and size --------------------------------------------------------

uint32_t Text::size() const
{
    if (m_pString == nullptr) {
        if (m_eTyp != eString && m_eTyp != eWString && m_eTyp != eByteString)
            WirfUngueltigeStruktur();
        return 0;
    }
    switch (m_eTyp) {
    case eString:
        return static_cast<uint32_t>(objekt<std::string>().size());
    case eWString:
        return static_cast<uint32_t>(objekt<std::wstring>().size());
    case eByteString:
        return static_cast<uint32_t>(objekt<ustring>().size());
    default:
        WirfUngueltigeStruktur();
    }
}

void Text::clear()
{
    switch (m_eTyp) {
    case eString:
        if (m_pString)
            objekt<std::string>().clear();
        break;
    case eWString:
        if (m_pString)
            objekt<std::wstring>().clear();
        break;
    case eByteString:
        if (m_pString)
            objekt<ustring>().clear();
        break;
    default:
        WirfUngueltigeStruktur();
    }
}

// --- Conversions ----------------------------------------------------------

std::string Text::toString(wchar_t const* s, uint32_t n)
{
    std::string ergebnis;
    if (s != nullptr && n != 0)
        Plattform::BreitZuSchmal(s, LaengeBisNull(s, n), ergebnis);
    return ergebnis;
}

std::string Text::toString(std::wstring const& s)
{
    return toString(s.data(), static_cast<uint32_t>(s.size()));
}

std::wstring Text::toWstring(char const* s, uint32_t n)
{
    std::wstring ergebnis;
    if (s != nullptr && n != 0)
        Plattform::SchmalZuBreit(s, LaengeBisNull(s, n), ergebnis);
    return ergebnis;
}

std::wstring Text::toWstring(std::string const& s)
{
    return toWstring(s.data(), static_cast<uint32_t>(s.size()));
}

void Text::sichereObjekt() const
{
    if (m_pString != nullptr)
        return;
    switch (m_eTyp) {
    case eString:
        m_pString = Neu<std::string>();
        break;
    case eWString:
        m_pString = Neu<std::wstring>();
        break;
    case eByteString:
        m_pString = Neu<ustring>();
        break;
    default:
        WirfUngueltigeStruktur();
    }
}

std::string& Text::schmal() const
{
    if (m_eTyp == eByteString)
        WirfNichtErlaubt();
    return TextZugriff::inBreite<std::string>(*this);
}

std::wstring& Text::breit() const
{
    if (m_eTyp == eByteString)
        WirfNichtErlaubt();
    return TextZugriff::inBreite<std::wstring>(*this);
}

// --- Views ----------------------------------------------------------------

char const* Text::c_str() const
{
    switch (m_eTyp) {
    case eString:
        return m_pString ? objekt<std::string>().c_str() : kLeer;
    case eWString:
        return m_pString ? schmal().c_str() : kLeer;
    case eByteString:
        return m_pString ? reinterpret_cast<char const*>(objekt<ustring>().c_str()) : kLeer;
    default:
        WirfUngueltigeStruktur();
    }
}

wchar_t const* Text::w_str() const
{
    switch (m_eTyp) {
    case eWString:
        return m_pString ? objekt<std::wstring>().c_str() : kLeerBreit;
    case eString:
        return m_pString ? breit().c_str() : kLeerBreit;
    case eByteString:
        WirfNichtErlaubt();
    default:
        WirfUngueltigeStruktur();
    }
}

// Nearly every text is narrow and has its object: it needs none of the
// conversion's cases.
std::string& Text::operator*()
{
    if (m_eTyp == eString && m_pString != nullptr)
        return objekt<std::string>();
    return schmal();
}

std::string const& Text::operator*() const
{
    if (m_eTyp == eString && m_pString != nullptr)
        return objekt<std::string>();
    return schmal();
}

char& Text::at(uint32_t pos)
{
    if (m_eTyp == eByteString)
        return reinterpret_cast<char&>(TextZugriff::sicher<ustring>(*this).at(pos));
    return schmal().at(pos);
}

char const& Text::at(uint32_t pos) const
{
    if (m_eTyp == eByteString)
        return reinterpret_cast<char const&>(TextZugriff::sicher<ustring>(*this).at(pos));
    return schmal().at(pos);
}

char& Text::operator[](uint32_t pos)
{
    if (m_eTyp == eByteString)
        return reinterpret_cast<char&>(TextZugriff::sicher<ustring>(*this)[pos]);
    return schmal()[pos];
}

char const& Text::operator[](uint32_t pos) const
{
    if (m_eTyp == eByteString)
        return reinterpret_cast<char const&>(TextZugriff::sicher<ustring>(*this)[pos]);
    return schmal()[pos];
}

std::string Text::AlsString() const
{
    return std::string(c_str());
}

std::wstring Text::str() const
{
    return std::wstring(w_str());
}

} // namespace Verdil

#pragma once
// Shared by the Text tests: texts of a fixed kind, the kernel's text failures and
// a scoped C locale.

#include "Ausnahmen.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace Verdil::TextTest {

// Texts whose kind does not depend on the process-wide kind.
inline Text Schmal(std::string const& s)
{
    return Text(s);
}
inline Text Breit(std::wstring const& s)
{
    return Text(s);
}
inline Text Bytes(std::string const& s)
{
    return Text(Text::ustring(reinterpret_cast<unsigned char const*>(s.data()), s.size()));
}

// The characters of a text of the expected kind, read without converting it.
inline std::string SchmalerInhalt(Text const& t)
{
    return t.TextTyp() == Text::eString ? *t : "<kein narrow>";
}
inline std::wstring BreiterInhalt(Text const& t)
{
    return t.TextTyp() == Text::eWString ? t.w_str() : L"<kein wide>";
}

// Runs f and checks that it throws the text failure with exactly this message:
// AbbruchFehler, code 0xA0493000, severity 0, no object.
template <class F>
::testing::AssertionResult WirftTextFehler(F&& f, std::string const& meldung)
{
    try {
        f();
    } catch (AbbruchFehler const& e) {
        std::string const text = e.GibMeldungstext().AlsString();
        if (text != meldung)
            return ::testing::AssertionFailure()
                << "Meldung \"" << text << "\", erwartet \"" << meldung << "\"";
        if (e.GibCode() != at_TypUnbekannt)
            return ::testing::AssertionFailure() << "Code " << std::hex << static_cast<uint32_t>(e.GibCode());
        if (e.GibSchwere() != mt_fehler)
            return ::testing::AssertionFailure() << "Schwere " << static_cast<int>(e.GibSchwere());
        if (e.GibObjekt() != nullptr)
            return ::testing::AssertionFailure() << "mit Objekt";
        return ::testing::AssertionSuccess();
    } catch (...) {
        return ::testing::AssertionFailure() << "andere Ausnahme";
    }
    return ::testing::AssertionFailure() << "keine Ausnahme";
}

inline std::string const kUngueltig = "Ungültige Struktur eines Textes";
inline std::string const kNichtErlaubt = "Operation nicht erlaubt";
inline std::string const kBinaer = "Binaerdaten sind unzulässig.";

// Switches the C locale for one test and restores it afterwards; the kernel itself
// never sets the locale.
class LocaleWechsel {
public:
    explicit LocaleWechsel(char const* name)
        : m_alt(std::setlocale(LC_ALL, nullptr)), m_ok(std::setlocale(LC_ALL, name) != nullptr)
    {
    }
    ~LocaleWechsel() { std::setlocale(LC_ALL, m_alt.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_alt;
    bool m_ok;
};

} // namespace Verdil::TextTest

#pragma once
// Checks that a call throws a kernel exception: of which class, with which code,
// message, severity and object.

#include "Ausnahme.h"
#include "AufzaehlungenBasis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace VerdilTest {

struct Gefangen {
    bool gefangen = false;
    uint32_t code = 0;
    std::string text;
    Verdil::eMeldTyp schwere = Verdil::mt_info;
    Verdil::VerdilObjekt* objekt = nullptr;
};

// Runs the call and catches an exception of class E; any other kernel exception
// or none at all is a test failure.
template <class E, class F>
Gefangen Fange(F&& aufruf)
{
    Gefangen ergebnis;
    auto const nimm = [&ergebnis](E const& e) {
        ergebnis.gefangen = true;
        ergebnis.code = static_cast<uint32_t>(e.GibCode());
        ergebnis.text = e.GibMeldungstext().AlsString();
        ergebnis.schwere = e.GibSchwere();
        ergebnis.objekt = e.GibObjekt();
    };
    // For E = Ausnahme itself there is no other kernel exception to tell apart.
    if constexpr (std::is_same_v<E, Verdil::Ausnahme>) {
        try {
            aufruf();
            ADD_FAILURE() << "keine Ausnahme";
        } catch (E const& e) {
            nimm(e);
        }
    } else {
        try {
            aufruf();
            ADD_FAILURE() << "keine Ausnahme";
        } catch (E const& e) {
            nimm(e);
        } catch (Verdil::Ausnahme const& e) {
            ADD_FAILURE() << "falsche Ausnahme " << e.GibKlassenname().AlsString() << ": "
                          << e.GibMeldungstext().AlsString();
        }
    }
    return ergebnis;
}

// Runs the call and checks that it throws E with the code and the message (and
// the severity, where given).
template <class E, class F>
void ErwarteAusnahme(F&& aufruf, uint32_t code, std::optional<Verdil::eMeldTyp> schwere,
                     std::string const& meldung)
{
    SCOPED_TRACE(meldung);
    Gefangen const g = Fange<E>(std::forward<F>(aufruf));
    if (!g.gefangen)
        return;
    EXPECT_EQ(g.code, code);
    if (schwere) {
        EXPECT_EQ(g.schwere, *schwere);
    }
    EXPECT_EQ(g.text, meldung);
}

template <class E, class F>
void ErwarteAusnahme(F&& aufruf, uint32_t code, std::string const& meldung)
{
    ErwarteAusnahme<E>(std::forward<F>(aufruf), code, std::nullopt, meldung);
}

} // namespace VerdilTest

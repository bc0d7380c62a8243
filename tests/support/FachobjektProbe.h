#pragma once
// What the tests of the domain objects share: catching a kernel exception with
// its code, text, severity and object.

#include "Ausnahme.h"
#include "Liste.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <string>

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
    try {
        aufruf();
        ADD_FAILURE() << "keine Ausnahme";
    } catch (E const& e) {
        ergebnis.gefangen = true;
        ergebnis.code = static_cast<uint32_t>(e.GibCode());
        ergebnis.text = e.GibMeldungstext().AlsString();
        ergebnis.schwere = e.GibSchwere();
        ergebnis.objekt = e.GibObjekt();
    } catch (Verdil::Ausnahme const& e) {
        ADD_FAILURE() << "falsche Ausnahme " << e.GibKlassenname().AlsString() << ": "
                      << e.GibMeldungstext().AlsString();
    }
    return ergebnis;
}

inline std::string Erste(Verdil::Liste<Verdil::Text> const& zeilen)
{
    return zeilen.size() ? zeilen.front().AlsString() : std::string();
}

} // namespace VerdilTest

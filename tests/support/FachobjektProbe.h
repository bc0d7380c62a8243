#pragma once
// What the tests of the domain objects share: catching a kernel exception
// (support/Ausnahmeprobe.h) and the first of the lines a call reports.

#include "Liste.h"
#include "Text.h"
#include "support/Ausnahmeprobe.h"

#include <string>

namespace VerdilTest {

inline std::string Erste(Verdil::Liste<Verdil::Text> const& zeilen)
{
    return zeilen.size() ? zeilen.front().AlsString() : std::string();
}

} // namespace VerdilTest

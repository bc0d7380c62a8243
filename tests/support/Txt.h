#pragma once
// A kernel text as a std::string: what the tests compare and print.

#include "Text.h"

#include <string>

namespace VerdilTest {

inline std::string Txt(Verdil::Text const& t)
{
    return t.AlsString();
}

} // namespace VerdilTest

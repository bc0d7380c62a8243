#pragma once
// A document of nothing but one element nested to a given depth.

#include <string>

namespace VerdilTest {

inline std::string Verschachtelung(int tiefe)
{
    std::string text;
    for (int i = 0; i < tiefe; ++i)
        text += "<a>";
    for (int i = 0; i < tiefe; ++i)
        text += "</a>";
    return text;
}

} // namespace VerdilTest

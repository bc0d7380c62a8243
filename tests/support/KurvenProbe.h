#pragma once
// Helpers of the curve tests: expected read failures and segment records.

#include "Ausnahmen.h"
#include "Text.h"
#include "geometry/Kurven.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>

namespace KurvenProbe {

inline constexpr double kPi = std::numbers::pi;

// Runs f and expects FehlerLesen with the text, code 0xA0490009 and severity warning.
template <class F>
void ErwarteLesefehler(F&& f, std::string const& text)
{
    VerdilTest::ErwarteAusnahme<Verdil::FehlerLesen>(std::forward<F>(f), Verdil::at_LesenVerboten,
                                                     Verdil::mt_warnung, text);
}

// A record from start, end and third column.
inline void Fuelle(Verdil::Kurvenstueck& k, double x0, double y0, double x1, double y1, double x2 = 0.0,
                   double y2 = 0.0)
{
    k[0][0] = x0;
    k[1][0] = y0;
    k[0][1] = x1;
    k[1][1] = y1;
    k[0][2] = x2;
    k[1][2] = y2;
    k[0][3] = k[1][3] = k[0][4] = k[1][4] = 0.0;
}

using VerdilTest::Halter;

} // namespace KurvenProbe

#include "Aggregat.h"

#include "Genauigkeit.h"
#include "PasIdentifizierer.h"
#include "Text.h"

#include <cmath>

namespace Verdil {

namespace {

// b > a beyond the bound. A NaN orders after every number and is equivalent only to
// a NaN, so that one NaN in a set does not swallow every later value.
template <class F>
bool Kleiner(F a, F b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    // The difference is taken in the element's own precision, then widened.
    return b > a && static_cast<double>(static_cast<F>(b - a)) > ErfrageGenauigkeitsschranke();
}

template <class F>
bool Gleich(F a, F b)
{
    return std::fabs(static_cast<double>(static_cast<F>(a - b))) <= ErfrageGenauigkeitsschranke();
}

} // namespace

bool Aggregat::equal(float const& a, float const& b)
{
    return Gleich(a, b);
}
bool Aggregat::equal(double const& a, double const& b)
{
    return Gleich(a, b);
}
bool Aggregat::equal(Text const& a, Text const& b)
{
    return a == b;
}
bool Aggregat::equal(PasIdentifizierer const& a, PasIdentifizierer const& b)
{
    return a == b;
}

bool Aggregat::less(float const& a, float const& b)
{
    return Kleiner(a, b);
}
bool Aggregat::less(double const& a, double const& b)
{
    return Kleiner(a, b);
}
bool Aggregat::less(Text const& a, Text const& b)
{
    return a < b;
}
bool Aggregat::less(PasIdentifizierer const& a, PasIdentifizierer const& b)
{
    return a < b;
}

} // namespace Verdil

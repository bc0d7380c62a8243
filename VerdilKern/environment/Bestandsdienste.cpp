#include "environment/Bestandsdienste.h"

namespace Verdil {

namespace {

// Without datasets there are no standard datasets to end.
constexpr Bestandsdienste kUnangeschlossen{
    [] {},
};

} // namespace

Anschluss<Bestandsdienste>& GibBestandsdienste()
{
    constinit static Anschluss<Bestandsdienste> anschluss(kUnangeschlossen);
    return anschluss;
}

} // namespace Verdil

/*
 * Turns the kernel's EigenschaftFehlt for an unknown name into a null result; every other
 * exception passes on to the caller.
 */
#include "EigenschaftFunktionen.h"

#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Text.h"

namespace Verdil::StdC {

Eigenschaft const* EigenschaftOderNull(Text const& name, Objektart const* art, Version const* version)
{
    try {
        return Eigenschaft::Gib(name, art, version);
    } catch (EigenschaftFehlt const&) {
        return nullptr;
    }
}

} // namespace Verdil::StdC

#pragma once
// What the generated property functions call beyond the kernel's operations.

namespace Verdil {
class Eigenschaft;
class Objektart;
class Text;
class Version;
} // namespace Verdil

namespace Verdil::StdC {

// The property of that name of the type (in the version, null: the type's), or
// null when the type has none: the look-up of the interface answers a missing
// name with 0, where the kernel's throws EigenschaftFehlt. Its other failures
// (a type that cannot be configured, another version) reach the caller.
Eigenschaft const* EigenschaftOderNull(Text const& name, Objektart const* art, Version const* version);

} // namespace Verdil::StdC

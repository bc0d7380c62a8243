#pragma once
// The registry of the current user, kept as a small text file
// $XDG_CONFIG_HOME/Tevo/Verdil/registry (else ~/.config/Tevo/Verdil/registry):
//
//   [Software\Tevo\Verdil]
//   Config=/opt/verdil
//   SchemaDB=/opt/verdil/res/Viakat.db
//
// A section names a key, a line name=value one of its values; Registrierungsdatei.h
// gives the whole format, hives and default values included, which the COM
// registration writes into the same file. The functions here serve the kernel's
// own values ("Software\Tevo\Verdil"; a key without a hive lies under HKCU); the
// COM keys stand under HKCR, where the kernel never looks.

#include <cstddef>
#include <string>

namespace Verdil::Plattform {

// Values of this many UTF-16 units or more do not fit the reader's buffer of
// 260 bytes and count as missing.
inline constexpr std::size_t kRegistrierungswertGrenze = 130;

// The file's path; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string GibRegistrierungsdatei();

// The value; empty when the file, the key or the value is missing, the file
// cannot be read, or the value is too long (kRegistrierungswertGrenze).
std::string LiesRegistrierungswert(std::string const& schluessel, std::string const& name);

// Writes one value, creating the file, its folders and the key as needed; an
// existing value of that name is replaced. False when the file cannot be written.
bool SchreibeRegistrierungswert(std::string const& schluessel, std::string const& name,
                                std::string const& wert);

// Removes the key with its values and the keys below it; true when it existed
// and the file was written.
bool LoescheRegistrierungsschluessel(std::string const& schluessel);

} // namespace Verdil::Plattform

/*
 * Reads, writes and deletes values in a per-user registry file whose path comes from the
 * environment. Every access first asks GibRegistrierungsdatei for that path and then hands the
 * work to Registrierungsdatei. If there is no path, a read gives an empty string and a change
 * gives false.
 */
#include "platform/Registry.h"

#include "platform/Profil.h"
#include "platform/Registrierungsdatei.h"

namespace Verdil::Plattform {

namespace {

// UTF-16 units of a UTF-8 byte string: one per sequence, two for a four-byte one.
// Bytes that are no valid UTF-8 count one each, as Latin-1 characters would.
std::size_t Utf16Laenge(std::string const& s)
{
    std::size_t n = 0;
    for (unsigned char b : s) {
        if ((b & 0xC0) == 0x80)
            continue;
        // The letter a, a two-byte é and a four-byte emoji are seven bytes but 1 + 1 + 2 = 4
        // units.
        n += (b & 0xF8) == 0xF0 ? 2 : 1;
    }
    return n;
}

} // namespace

std::string GibRegistrierungsdatei()
{
    std::string basis = LiesUmgebungsvariable("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset: with HOME=/home/x the result is then
    // /home/x/.config/Tevo/Verdil/registry.
    if (basis.empty()) {
        std::string heim = LiesUmgebungsvariable("HOME");
        if (heim.empty())
            return std::string();
        basis = heim + "/.config";
    }
    return basis + "/Tevo/Verdil/registry";
}

std::string LiesRegistrierungswert(std::string const& schluessel, std::string const& name)
{
    std::string datei = GibRegistrierungsdatei();
    std::string wert;
    if (datei.empty() || name.empty() || !Registrierungsdatei::Lies(datei).LiesWert(schluessel, name, wert))
        return std::string();
    // A value of kRegistrierungswertGrenze units or more reads as empty, so the caller cannot tell
    // it from a missing one.
    return Utf16Laenge(wert) < kRegistrierungswertGrenze ? wert : std::string();
}

bool SchreibeRegistrierungswert(std::string const& schluessel, std::string const& name,
                                std::string const& wert)
{
    std::string datei = GibRegistrierungsdatei();
    if (datei.empty() || name.empty())
        return false;
    return Registrierungsdatei::Aendere(
        datei, [&](Registrierungsdatei& inhalt) { return inhalt.SetzeWert(schluessel, name, wert); });
}

bool LoescheRegistrierungsschluessel(std::string const& schluessel)
{
    std::string datei = GibRegistrierungsdatei();
    if (datei.empty())
        return false;
    return Registrierungsdatei::Aendere(
        datei, [&](Registrierungsdatei& inhalt) { return inhalt.LoescheSchluessel(schluessel); });
}

} // namespace Verdil::Plattform

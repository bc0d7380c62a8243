#include "platform/Registry.h"

#include "platform/Profil.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

namespace Verdil::Plattform {

namespace {

struct Schluessel {
    std::string name;
    std::vector<std::pair<std::string, std::string>> werte;
};

bool GleichOhneFall(std::string const& a, std::string const& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string OhneRand(std::string const& s)
{
    std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return std::string();
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(a, e - a + 1);
}

// UTF-16 units of a UTF-8 byte string: one per sequence, two for a four-byte one.
// Bytes that are no valid UTF-8 count one each, as Latin-1 characters would.
std::size_t Utf16Laenge(std::string const& s)
{
    std::size_t n = 0;
    for (unsigned char b : s) {
        if ((b & 0xC0) == 0x80)
            continue;
        n += (b & 0xF8) == 0xF0 ? 2 : 1;
    }
    return n;
}

std::vector<Schluessel> Lies(std::string const& datei)
{
    std::vector<Schluessel> inhalt;
    std::ifstream ein(datei, std::ios::binary);
    std::string zeile;
    while (ein && std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        std::string rein = OhneRand(zeile);
        if (rein.empty() || rein[0] == ';' || rein[0] == '#')
            continue;
        if (rein.front() == '[' && rein.back() == ']') {
            inhalt.push_back({OhneRand(rein.substr(1, rein.size() - 2)), {}});
            continue;
        }
        std::size_t gleich = zeile.find('=');
        if (gleich == std::string::npos || inhalt.empty())
            continue;
        std::string name = OhneRand(zeile.substr(0, gleich));
        if (name.empty())
            continue;
        // The value keeps its bytes: leading blanks of a path are part of it.
        inhalt.back().werte.emplace_back(name, zeile.substr(gleich + 1));
    }
    return inhalt;
}

bool Schreibe(std::string const& datei, std::vector<Schluessel> const& inhalt)
{
    std::error_code fehler;
    std::filesystem::path pfad(datei);
    std::filesystem::create_directories(pfad.parent_path(), fehler);
    std::ostringstream text;
    for (Schluessel const& s : inhalt) {
        text << '[' << s.name << "]\n";
        for (auto const& [name, wert] : s.werte)
            text << name << '=' << wert << '\n';
    }
    // Written aside and renamed, so that a reader never sees half a file.
    std::string neu = datei + ".neu";
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus << text.str();
        if (!aus.flush())
            return false;
    }
    std::filesystem::rename(neu, pfad, fehler);
    if (fehler) {
        std::filesystem::remove(neu, fehler);
        return false;
    }
    return true;
}

} // namespace

std::string GibRegistrierungsdatei()
{
    std::string basis = LiesUmgebungsvariable("XDG_CONFIG_HOME");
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
    if (datei.empty())
        return std::string();
    for (Schluessel const& s : Lies(datei)) {
        if (!GleichOhneFall(s.name, schluessel))
            continue;
        for (auto const& [n, wert] : s.werte)
            if (GleichOhneFall(n, name))
                return Utf16Laenge(wert) < kRegistrierungswertGrenze ? wert : std::string();
    }
    return std::string();
}

bool SchreibeRegistrierungswert(std::string const& schluessel, std::string const& name,
                                std::string const& wert)
{
    std::string datei = GibRegistrierungsdatei();
    if (datei.empty() || name.empty() || wert.find('\n') != std::string::npos)
        return false;
    std::vector<Schluessel> inhalt = Lies(datei);
    Schluessel* ziel = nullptr;
    for (Schluessel& s : inhalt)
        if (GleichOhneFall(s.name, schluessel))
            ziel = &s;
    if (ziel == nullptr) {
        inhalt.push_back({schluessel, {}});
        ziel = &inhalt.back();
    }
    bool ersetzt = false;
    for (auto& [n, w] : ziel->werte)
        if (GleichOhneFall(n, name)) {
            w = wert;
            ersetzt = true;
        }
    if (!ersetzt)
        ziel->werte.emplace_back(name, wert);
    return Schreibe(datei, inhalt);
}

bool LoescheRegistrierungsschluessel(std::string const& schluessel)
{
    std::string datei = GibRegistrierungsdatei();
    if (datei.empty())
        return false;
    std::vector<Schluessel> inhalt = Lies(datei);
    std::size_t vorher = inhalt.size();
    std::erase_if(inhalt, [&](Schluessel const& s) { return GleichOhneFall(s.name, schluessel); });
    return inhalt.size() != vorher && Schreibe(datei, inhalt);
}

} // namespace Verdil::Plattform

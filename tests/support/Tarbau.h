#pragma once
// Builds tar archives byte by byte (ustar), so that tests can make archives a
// well-behaved tool would refuse to write: names that climb out of their
// directory, absolute names, links that point outside, cut-off data.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace Verdil::Testhilfe {

struct Tareintrag {
    std::string name;
    char art = '0'; // '0' file, '1' hard link, '2' symbolic link, '5' directory
    std::string inhalt;
    std::string verweis;
};

inline std::string Tarkopf(Tareintrag const& e)
{
    std::string kopf(512, '\0');
    auto setze = [&kopf](std::size_t stelle, std::size_t laenge, std::string const& wert) {
        std::memcpy(&kopf[stelle], wert.data(), std::min(laenge, wert.size()));
    };
    auto oktal = [&setze](std::size_t stelle, std::size_t laenge, unsigned long long wert) {
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%0*llo", static_cast<int>(laenge - 1), wert);
        setze(stelle, laenge - 1, puffer);
    };
    setze(0, 100, e.name);
    oktal(100, 8, e.art == '5' ? 0755 : 0644);
    oktal(108, 8, 0);
    oktal(116, 8, 0);
    oktal(124, 12, e.art == '0' ? e.inhalt.size() : 0);
    oktal(136, 12, 1700000000);
    kopf[156] = e.art;
    setze(157, 100, e.verweis);
    setze(257, 6, std::string("ustar", 6));
    setze(263, 2, "00");
    std::memset(&kopf[148], ' ', 8);
    unsigned summe = 0;
    for (unsigned char c : kopf)
        summe += c;
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "%06o", summe);
    std::memcpy(&kopf[148], puffer, 7);
    return kopf;
}

// The whole archive, with its closing blocks.
inline std::string Tararchiv(std::vector<Tareintrag> const& eintraege)
{
    std::string archiv;
    for (Tareintrag const& e : eintraege) {
        archiv += Tarkopf(e);
        if (e.art == '0') {
            archiv += e.inhalt;
            archiv.append((512 - e.inhalt.size() % 512) % 512, '\0');
        }
    }
    archiv.append(1024, '\0');
    return archiv;
}

} // namespace Verdil::Testhilfe

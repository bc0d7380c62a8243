#pragma once
// What the benchmarks that time whole processes of the tools beside them
// share: the rounds, the tools' paths, scratch names, the figures a tool
// writes and the median of a round's figures.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace VerdilBench {

// VERDIL_BENCH_RUNDEN, 3 when unset.
inline int Runden()
{
    char const* wert = std::getenv("VERDIL_BENCH_RUNDEN");
    int const n = wert ? std::atoi(wert) : 0;
    return n > 0 ? n : 3;
}

// The program of that name beside the running one (bin/).
inline std::string Nebenan(char const* programm)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / programm).string();
}

// The name in the temporary directory.
inline std::string Temporaer(std::string const& name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

// The figures a tool wrote ("name=value" pairs).
inline std::map<std::string, double> Ergebnis(std::string const& datei)
{
    std::map<std::string, double> werte;
    std::ifstream ein(datei);
    std::string paar;
    while (ein >> paar) {
        std::string::size_type const gleich = paar.find('=');
        if (gleich != std::string::npos)
            werte[paar.substr(0, gleich)] = std::atof(paar.c_str() + gleich + 1);
    }
    return werte;
}

inline double Median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    std::size_t const mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

} // namespace VerdilBench

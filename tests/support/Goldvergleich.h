#pragma once
// Compares a written document with its golden file, after masking what changes
// from run to run: the time stamp, the program version, the digest, the
// collection's identifier and the identifiers made from object numbers. On a
// mismatch the test fails with a unified diff of golden and written text. With
// the environment variable VERDIL_GOLD_NEU set, the written text becomes the
// golden file instead (review the change before committing it).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace VerdilTest {

// The text with its volatile parts replaced by "*".
inline std::string Maskiere(std::string text)
{
    static std::regex const muster[] = {
        std::regex("(<(?:[A-Za-z-]+:)?time_stamp>)[^<]*"),
        std::regex("(<(?:[A-Za-z-]+:)?preprocessor_version>)[^<]*"),
        std::regex("(Hash-Summe: )[0-9a-f]{64}"),
        std::regex("(FC_)[0-9]+"),
    };
    static char const* const ersatz[] = {"$1*", "$1*", "$1*", "$1*"};
    for (std::size_t i = 0; i < std::size(muster); ++i)
        text = std::regex_replace(text, muster[i], ersatz[i]);
    return text;
}

namespace Gold {

inline std::string Lies(std::string const& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// The unified diff of the two texts by the system's diff; both texts when
// there is none.
inline std::string Unterschied(std::string const& gold, std::string const& ist, std::string const& name)
{
    std::string const a = ::testing::TempDir() + "gold-" + name, b = ::testing::TempDir() + "ist-" + name;
    std::ofstream(a, std::ios::binary) << gold;
    std::ofstream(b, std::ios::binary) << ist;
    std::string diff;
    std::string const befehl = "diff -u '" + a + "' '" + b + "' 2>&1";
    if (std::FILE* rohr = ::popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
            diff.append(puffer, n);
        ::pclose(rohr);
    }
    std::remove(a.c_str());
    std::remove(b.c_str());
    return diff.empty() ? "golden:\n" + gold + "\nwritten:\n" + ist : diff;
}

} // namespace Gold

// Compares the masked text with the golden file at pfad.
inline void VergleicheGold(std::string const& pfad, std::string const& text)
{
    std::string const ist = Maskiere(text);
    std::string const name = pfad.substr(pfad.find_last_of('/') + 1);
    if (std::getenv("VERDIL_GOLD_NEU") != nullptr) {
        std::ofstream(pfad, std::ios::binary) << ist;
        return;
    }
    std::string const gold = Gold::Lies(pfad);
    if (gold.empty()) {
        ADD_FAILURE() << "no golden file " << pfad << " (VERDIL_GOLD_NEU=1 writes it)";
        return;
    }
    if (gold != ist)
        ADD_FAILURE() << "differs from " << pfad << ":\n" << Gold::Unterschied(gold, ist, name);
}

} // namespace VerdilTest

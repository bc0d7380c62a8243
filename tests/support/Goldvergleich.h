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
#include <map>
#include <string>

namespace VerdilTest {

namespace Gold {

// Replaces by "*" what follows each occurrence of anker for which davor
// admits what stands before it, as far as weiter admits; a run shorter than
// mindestens stays. A plain scan: <regex> takes seconds over a large document
// in an unoptimised test.
template <class Davor, class Weiter>
std::string Ersetze(std::string const& text, std::string const& anker, Davor davor, Weiter weiter,
                    std::size_t mindestens, std::size_t hoechstens = std::string::npos)
{
    std::string aus;
    aus.reserve(text.size());
    std::size_t von = 0;
    for (std::size_t p = text.find(anker); p != std::string::npos; p = text.find(anker, p + 1)) {
        if (p < von || !davor(text, p))
            continue;
        std::size_t const anfang = p + anker.size();
        std::size_t ende = anfang;
        while (ende < text.size() && ende - anfang < hoechstens && weiter(text[ende]))
            ++ende;
        if (ende - anfang < mindestens)
            continue;
        aus.append(text, von, anfang - von);
        aus += '*';
        von = ende;
    }
    aus.append(text, von, std::string::npos);
    return aus;
}

// An element's start tag: "<" and the anchor, or "<", a prefix of letters
// and hyphens, ":" and the anchor.
inline bool NachTagbeginn(std::string const& text, std::size_t p)
{
    if (p > 0 && text[p - 1] == '<')
        return true;
    if (p == 0 || text[p - 1] != ':')
        return false;
    std::size_t q = p - 1;
    auto praefix = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-'; };
    while (q > 0 && praefix(text[q - 1]))
        --q;
    return q < p - 1 && q > 0 && text[q - 1] == '<';
}

} // namespace Gold

// The text with its volatile parts replaced by "*": the content of the
// time_stamp and preprocessor_version elements, the digest after
// "Hash-Summe: " (64 hexadecimal digits) and the number after "FC_".
inline std::string Maskiere(std::string text)
{
    auto ueberall = [](std::string const&, std::size_t) { return true; };
    auto kein_tag = [](char c) { return c != '<'; };
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    text = Gold::Ersetze(text, "time_stamp>", Gold::NachTagbeginn, kein_tag, 0);
    text = Gold::Ersetze(text, "preprocessor_version>", Gold::NachTagbeginn, kein_tag, 0);
    text = Gold::Ersetze(text, "Hash-Summe: ", ueberall, hex, 64, 64);
    return Gold::Ersetze(text, "FC_", ueberall, ziffer, 1);
}

// The identifiers the writer makes from geometry object numbers ("Curve.4711",
// "#Point.12", also after "Multi"), renumbered in the order they first appear:
// object numbers follow the order in which a load made the geometry, which
// worker threads change, while what refers to what must stay the same.
inline std::string NummeriereGeometrieIds(std::string const& text)
{
    static char const* const kArten[] = {"Point.", "Curve.", "Polygon.", "Solid.", "Other."};
    std::map<std::string, std::size_t> neu;
    std::string aus;
    aus.reserve(text.size());
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t treffer = std::string::npos, laenge = 0;
        for (char const* art : kArten) {
            std::size_t const q = text.find(art, p);
            if (q < treffer) {
                treffer = q;
                laenge = std::char_traits<char>::length(art);
            }
        }
        if (treffer == std::string::npos)
            break;
        std::size_t ende = treffer + laenge;
        while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9')
            ++ende;
        aus.append(text, p, treffer + laenge - p);
        if (ende > treffer + laenge) {
            std::string const art(text, treffer, laenge), nummer(text, treffer + laenge, ende - treffer - laenge);
            auto const [it, eingetragen] = neu.emplace(art + nummer, neu.size());
            aus += std::to_string(it->second);
        }
        p = ende;
    }
    aus.append(text, p, std::string::npos);
    return aus;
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

#pragma once
// The two yardsticks of the CTE benchmarks, over a file on disk: the tokenizer
// cutting every record's skeleton and attribute text and every attribute with
// nibble, and a plain block-wise read counting the lines that begin with "#".
// Each answers the number of records it saw.

#include "DateiEingabe.h"
#include "Text.h"
#include "io/CTETokenizer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace VerdilBench {

inline unsigned long TokenizerScan(std::string const& pfad, unsigned long* attribute = nullptr)
{
    using namespace Verdil;
    DateiEingabe* eingabe = DateiEingabe::Erzeuge(Text(pfad.c_str()));
    eingabe->Oeffne();
    CTETokenizer tok;
    tok.SetzeEingabe(eingabe);
    unsigned long saetze = 0, teile = 0;
    tok.ReadUpTo("DATA;");
    for (;;) {
        tok.SetzeInString(false);
        if (!tok.Extract('#'))
            break;
        tok.ExtractEntityInstanceName();
        tok.Extract('=');
        tok.ExtractUpTo('(');
        unsigned laenge = 0;
        char const* text = tok.ExtractUpTo(';', &laenge);
        unsigned first = 0, last = laenge - 1, ef, el;
        while (tok.nibble(text, first, last, ef, el))
            ++teile;
        ++saetze;
    }
    eingabe->Schliesse();
    eingabe->Vernichte();
    if (attribute != nullptr)
        *attribute = teile;
    return saetze;
}

inline unsigned long Zeilenscan(std::string const& pfad)
{
    FILE* f = std::fopen(pfad.c_str(), "r");
    static char block[1 << 16];
    unsigned long saetze = 0;
    bool zeilenanfang = true;
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) {
        std::string_view const sicht(block, n);
        for (std::size_t i = 0; i < sicht.size();) {
            if (zeilenanfang && sicht[i] == '#')
                ++saetze;
            std::size_t const ende = sicht.find('\n', i);
            zeilenanfang = ende != std::string_view::npos;
            if (!zeilenanfang)
                break;
            i = ende + 1;
        }
    }
    std::fclose(f);
    return saetze;
}

} // namespace VerdilBench

// Fuzz target: the one-pass reading of a posList's numbers against the tuple
// walk it stands in for. The first byte picks the dimension (2 or 3), the rest
// is the list's text. Both must give the same tuples, bit for bit, and refuse
// the same text with the same message; anything else is a finding.

#include "XMLAdapter.h"
#include "support/XMLAdapterZugriff.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Verdil::XMLAdapterZugriff;

// The adapter (which holds the XML toolkit) stays for the whole run.
struct Start {
    Start() : adapter(XMLAdapterZugriff::Erzeuge()) {}
    Verdil::XMLAdapter* adapter;
};

bool Gleich(std::vector<double> const& a, std::vector<double> const& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    static Start const start;
    if (laenge == 0)
        return 0;
    int const dimension = 2 + (daten[0] & 1);
    std::string const text(reinterpret_cast<char const*>(daten) + 1, laenge - 1);
    std::vector<double> schnell, einzeln;
    std::string meldungSchnell, meldungEinzeln;
    XMLAdapterZugriff::Tupel(*start.adapter, text, dimension, true, schnell, meldungSchnell);
    XMLAdapterZugriff::Tupel(*start.adapter, text, dimension, false, einzeln, meldungEinzeln);
    if (!Gleich(schnell, einzeln) || meldungSchnell != meldungEinzeln) {
        std::fprintf(stderr, "one pass: %zu numbers, \"%s\"; tuple walk: %zu numbers, \"%s\"\n", schnell.size(),
                     meldungSchnell.c_str(), einzeln.size(), meldungEinzeln.c_str());
        std::abort();
    }
    return 0;
}

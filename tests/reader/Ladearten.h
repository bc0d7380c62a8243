#pragma once
// The ways a test loads one document to compare their datasets: everything
// left to the repair at the end (a transformation into the system the
// document already has keeps every geometry object until then), threads off,
// or four threads.

namespace VerdilTest {

struct Lauf {
    char const* was;
    unsigned threads;
    bool amEnde;
};
inline constexpr Lauf kLaeufe[] = {{"at the end", 0, true}, {"threads off", 0, false}, {"four threads", 4, false}};

} // namespace VerdilTest

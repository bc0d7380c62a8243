// The C interface's benchmark tool, timed as a whole process with the kernel's own
// classes as the yardstick: the same list of integer values is read element by
// element through an enumerator, once through the C functions and once through
// the kernel's C++ classes.
//   verdil_listenlesen c|kern [anzahl] [runden]
// Both make the list alike through the kernel (the same set-up cost) and then walk
// it runden times (default 10) with AnyType_GibEnumerator, AnyEnumerator_IstBeendet,
// AnyEnumerator_GibObjekt_int and AnyEnumerator_Weiter, or with
// AnyType::GibEnumerator, IstBeendet, GibObjekt<int> and Weiter. The sum of the
// values read is printed, so that neither walk can be left out.

#include "AnyType.h"
#include "Enumerator.h"
#include "VerdilStdC.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Verdil;

namespace {

int64_t LiesUeberC(AnyType* wert)
{
    void* exc = nullptr;
    void* e = nullptr;
    if (AnyType_GibEnumerator(static_cast<VerdilObjekt*>(wert), &e, &exc) != 0)
        std::exit(2);
    int64_t summe = 0;
    uint8_t ende = 0;
    while (AnyEnumerator_IstBeendet(e, &ende, &exc) == 0 && !ende) {
        int32_t w = 0;
        AnyEnumerator_GibObjekt_int(e, &w, &exc);
        summe += w;
        AnyEnumerator_Weiter(e, &exc);
    }
    VerdilObjekt_Vernichte(e, &exc);
    return summe;
}

int64_t LiesUeberKern(AnyType* wert)
{
    Enumerator* e = wert->GibEnumerator();
    int64_t summe = 0;
    while (!e->IstBeendet()) {
        summe += e->GibObjekt<int>();
        e->Weiter();
    }
    e->Vernichte();
    return summe;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "c") != 0 && std::strcmp(argv[1], "kern") != 0)) {
        std::fprintf(stderr, "verdil_listenlesen c|kern [anzahl] [runden]\n");
        return 2;
    }
    bool const ueberC = std::strcmp(argv[1], "c") == 0;
    int const anzahl = argc > 2 ? std::atoi(argv[2]) : 1000000;
    int const runden = argc > 3 ? std::atoi(argv[3]) : 10;
    AnyType* wert = AnyType::Erzeuge(true);
    for (int i = 0; i < anzahl; ++i)
        wert->FuegeHinzu<int>(i % 1000);
    int64_t summe = 0;
    for (int r = 0; r < runden; ++r)
        summe += ueberC ? LiesUeberC(wert) : LiesUeberKern(wert);
    wert->Vernichte();
    std::printf("%lld\n", static_cast<long long>(summe));
    return 0;
}

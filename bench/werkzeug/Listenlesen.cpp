// The facades' benchmark tool, timed as a whole process: the same list of integer
// values is read element by element through an enumerator, through the C
// functions, through the COM server's methods, or through the kernel's own C++
// classes, the yardstick of both.
//   verdil_listenlesen c|com|kern [anzahl] [runden] [fachobjekte]
// All make the list alike through the kernel (the same set-up cost) and then walk
// it runden times (default 10) with AnyType_GibEnumerator, AnyEnumerator_IstBeendet,
// AnyEnumerator_GibObjekt_int and AnyEnumerator_Weiter, with their COM twins
// through IVerdilCOM (the server loaded from its file and made by its class
// factory, as a client without the registry does), or with AnyType::GibEnumerator,
// IstBeendet, GibObjekt<int> and Weiter. The sum of the values read is printed, so
// that no walk can be left out. With fachobjekte the list refers to as many
// domain objects of a dataset, and each element read is followed by a read of
// the object's internal identifier through the handle it came as
// (AnyEnumerator_GibObjekt_Fachobjekt, Fachobjekt_GibInternId; the kernel's
// GibObjekt<Fachobjekt*> and GibInternId): the handles' way there and back.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Enumerator.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "IVerdilCOM.h"
#include "VerdilStdC.h"
#include "../Aufruf.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace Verdil;

namespace {

int64_t LiesUeberC(AnyType* wert, bool objekte)
{
    void* exc = nullptr;
    void* e = nullptr;
    if (AnyType_GibEnumerator(static_cast<VerdilObjekt*>(wert), &e, &exc) != 0)
        std::exit(2);
    int64_t summe = 0;
    uint8_t ende = 0;
    while (AnyEnumerator_IstBeendet(e, &ende, &exc) == 0 && !ende) {
        if (objekte) {
            void* o = nullptr;
            uint32_t id = 0;
            AnyEnumerator_GibObjekt_Fachobjekt(e, &o, &exc);
            Fachobjekt_GibInternId(o, &id, &exc);
            summe += id;
        } else {
            int32_t w = 0;
            AnyEnumerator_GibObjekt_int(e, &w, &exc);
            summe += w;
        }
        AnyEnumerator_Weiter(e, &exc);
    }
    VerdilObjekt_Vernichte(e, &exc);
    return summe;
}

int64_t LiesUeberCOM(IVerdilCOM* com, AnyType* wert, bool objekte)
{
    intptr_t exc = 0;
    intptr_t e = 0;
    if (com->CAnyType_GibEnumerator(reinterpret_cast<intptr_t>(static_cast<VerdilObjekt*>(wert)), &e, &exc) != 0)
        std::exit(2);
    int64_t summe = 0;
    int32_t ende = 0;
    while (com->CAnyEnumerator_IstBeendet(e, &ende, &exc) == 0 && !ende) {
        if (objekte) {
            intptr_t o = 0;
            int32_t id = 0;
            com->CAnyEnumerator_GibObjekt_Fachobjekt(e, &o, &exc);
            com->CFachobjekt_GibInternId(o, &id, &exc);
            summe += id;
        } else {
            int32_t w = 0;
            com->CAnyEnumerator_GibObjekt_int(e, &w, &exc);
            summe += w;
        }
        com->CAnyEnumerator_Weiter(e, &exc);
    }
    com->CVerdilObjekt_Vernichte(e, &exc);
    return summe;
}

// The server's object from its class factory; the program ends when there is none.
IVerdilCOM* ErzeugeVerdilCOM()
{
    void* server = dlopen(VERDIL_COM_SERVER, RTLD_NOW | RTLD_LOCAL);
    auto hole = server != nullptr ? reinterpret_cast<DllGetClassObjectFunktion>(dlsym(server, "DllGetClassObject"))
                                  : nullptr;
    IClassFactory* fabrik = nullptr;
    IVerdilCOM* com = nullptr;
    if (hole == nullptr || hole(CLSID_VerdilCOM, IID_IClassFactory, reinterpret_cast<void**>(&fabrik)) != S_OK ||
        fabrik->CreateInstance(nullptr, IID_IVerdilCOM, reinterpret_cast<void**>(&com)) != S_OK) {
        std::fprintf(stderr, "verdil_listenlesen: kein VerdilCOM aus %s\n", VERDIL_COM_SERVER);
        std::exit(2);
    }
    fabrik->Release();
    return com;
}

int64_t LiesUeberKern(AnyType* wert, bool objekte)
{
    Enumerator* e = wert->GibEnumerator();
    int64_t summe = 0;
    while (!e->IstBeendet()) {
        summe += objekte ? e->GibObjekt<Fachobjekt*>()->GibInternId() : e->GibObjekt<int>();
        e->Weiter();
    }
    e->Vernichte();
    return summe;
}

} // namespace

constexpr char kAufruf[] = "  verdil_listenlesen c|com|kern [anzahl] [runden] [fachobjekte]\n";

int main(int argc, char** argv)
{
    std::string const art = argc > 1 ? argv[1] : "";
    int anzahl = 1000000, runden = 10;
    bool const objekte = argc > 4 && std::string(argv[4]) == "fachobjekte";
    if ((art != "c" && art != "com" && art != "kern") || argc > 5 || (argc > 4 && !objekte) ||
        (argc > 2 && !VerdilBench::Anzahl(argv[2], anzahl)) ||
        (argc > 3 && !VerdilBench::Anzahl(argv[3], runden)))
        return VerdilBench::Aufruf(kAufruf);
    return VerdilBench::Fuehre(kAufruf, [&] {
        IVerdilCOM* com = art == "com" ? ErzeugeVerdilCOM() : nullptr;
        AnyType* wert = AnyType::Erzeuge(true);
        Version* version = objekte ? Version::Erzeuge(2, 19, 0) : nullptr;
        Datenbestand* bestand = objekte ? Datenbestand::Erzeuge(version) : nullptr;
        Objektart const* punkt = objekte ? Objektart::Gib(Text("Punkt"), version) : nullptr;
        for (int i = 0; i < anzahl; ++i) {
            if (objekte) {
                Fachobjekt* objekt = bestand->FuegeHinzu(punkt);
                objekt->SetzeInternId(static_cast<unsigned int>(i % 1000));
                wert->FuegeHinzu<Fachobjekt*>(objekt);
            } else {
                wert->FuegeHinzu<int>(i % 1000);
            }
        }
        int64_t summe = 0;
        for (int r = 0; r < runden; ++r)
            summe += art == "c"     ? LiesUeberC(wert, objekte)
                     : art == "com" ? LiesUeberCOM(com, wert, objekte)
                                    : LiesUeberKern(wert, objekte);
        wert->Vernichte();
        if (bestand != nullptr) {
            bestand->Vernichte();
            version->Vernichte();
        }
        if (com != nullptr)
            com->Release();
        std::printf("%lld\n", static_cast<long long>(summe));
        return 0;
    });
}

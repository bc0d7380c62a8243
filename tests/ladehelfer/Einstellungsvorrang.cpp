// A host that changes settings before its first kernel object, then makes one
// (which starts the environment and reads the configuration) and prints what
// the settings hold: the environment's tests give it a configuration that says
// the opposite of every change. "kern" sets through the kernel's classes, "c"
// through the C interface. "pool" sets the page store's pool limit and prints
// what it reads back; "poolgrenze" only reads it, as the first kernel call.
//
//   verdil_einstellungsvorrang kern|c|poolgrenze
//   verdil_einstellungsvorrang pool <frames>

#include "AufzaehlungenUmgebung.h"
#include "Datum.h"
#include "Seitenpool.h"
#include "Umgebung.h"
#include "VerdilStdC.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Verdil;

namespace {

void Kern()
{
    Umgebung::SetzeXMLSchemavalidierung(false);
    Umgebung::SetzeSchluesseltabellenpruefung(false);
    Umgebung::SetzeVerschmelzungSymbolischeObjekte(true);
    Umgebung::AktiviereErweiterungen();
    Umgebung::SetzeSRSPraefix(Text("epsg"));
    Umgebung::SetzeEinstellung<int>(es_TimeoutFaktor, 7);
    Datum* datum = Datum::Erzeuge(2021, 3, 5);
    datum->Vernichte();
}

bool C()
{
    void* exc = nullptr;
    CText* praefix = VerdilCErzeugeText(4);
    std::strcpy(praefix->zeichen, "epsg");
    praefix->nLaenge = 4;
    bool gut = Umgebung_SetzeXMLSchemavalidierung(&exc, 0) == 0 && Umgebung_SetzeSchluesseltabellenpruefung(&exc, 0) == 0 &&
               Umgebung_SetzeVerschmelzungSymbolischeObjekte(&exc, 1) == 0 && Umgebung_AktiviereErweiterungen(&exc) == 0 &&
               Umgebung_SetzeSRSPraefix(&exc, praefix) == 0 && Umgebung_SetzeEinstellung_int(&exc, 43, 7) == 0;
    VerdilCBefreieText(&praefix);
    void* datum = nullptr;
    gut = gut && Datum_Erzeuge_0(&datum, &exc, 2021, 3, 5) == 0;
    VerdilObjekt_Vernichte(datum, nullptr);
    return gut;
}

} // namespace

int main(int argc, char** argv)
{
    std::string const weg = argc > 1 ? argv[1] : "";
    if (weg == "pool" && argc > 2) {
        SetzeSeitenpoolgrenze(static_cast<unsigned int>(std::strtoul(argv[2], nullptr, 10)));
        Datum* datum = Datum::Erzeuge(2021, 3, 5);
        datum->Vernichte();
        std::printf("Seitenpoolgrenze=%u\n", GibSeitenpoolgrenze());
        return 0;
    }
    if (weg == "poolgrenze") {
        std::printf("Seitenpoolgrenze=%u\n", GibSeitenpoolgrenze());
        return 0;
    }
    if (weg == "kern")
        Kern();
    else if (weg != "c" || !C())
        return 2;
    std::printf("XMLSchemavalidierung=%d Schluesseltabellenpruefung=%d Symbolverschmelzung=%d Erweiterungen=%d "
                "SRSPraefix=%s TimeoutFaktor=%d\n",
                Umgebung::GibXMLSchemavalidierung(), Umgebung::GibSchluesseltabellenpruefung(),
                Umgebung::GibVerschmelzungSymbolischeObjekte(), Umgebung::GibErweiterungen(),
                Umgebung::GibSRSPraefix().c_str(), Umgebung::GibEinstellung<int>(es_TimeoutFaktor));
    return 0;
}

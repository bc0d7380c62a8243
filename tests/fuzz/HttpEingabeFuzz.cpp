// Fuzz target: the HTTP input against a server of the run on the loopback
// address that answers with the bytes of the input as they are (status line,
// headers, body): the download into the input's temporary file within its
// bounds and time-outs, then the reading of what came. A failed download is
// reported, never thrown; the input reads nothing then. A body of gzip data is
// read decompressed, and damaged data end the reading with FehlerLesen.

#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "HttpEingabe.h"
#include "Text.h"
#include "Umgebung.h"
#include "fuzz/Antwortserver.h"
#include "fuzz/Fuzzordner.h"
#include "fuzz/Stumm.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <stdlib.h>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    using namespace Verdil;
    static VerdilFuzz::Antwortserver* const server = [] {
        VerdilFuzz::Fuzzordner();
        ::setenv("no_proxy", "*", 1);
        // A server's answer that stops in the middle ends the download soon.
        Umgebung::m_nHttpTimeout = 1;
        Umgebung::SetzeEinstellung<int>(es_KanalTimeout, 2);
        Umgebung::SetzeEinstellung<int>(es_MaxAntwort, 1);
        return new VerdilFuzz::Antwortserver(true);
    }();
    VerdilFuzz::Stummschalten();
    server->Setze(std::string(reinterpret_cast<char const*>(daten), groesse));
    HttpEingabe* eingabe = HttpEingabe::Erzeuge();
    eingabe->SetzeURL(Text(("http://127.0.0.1:" + std::to_string(server->GibPort()) + "/wfs").c_str()));
    eingabe->SetzeRequest(Text("?request=GetFeature"));
    eingabe->Oeffne();
    std::string gelesen;
    try {
        for (int c; !eingabe->IstBeendet() && (c = eingabe->LiesZeichen()) != 0;)
            gelesen.push_back(static_cast<char>(c));
    } catch (FehlerLesen const&) {
        // A body of damaged gzip data, which the file input reads decompressed.
    }
    if (gelesen.size() > (1u << 20))
        std::abort(); // past the bound of the answer
    bool const fehlgeschlagen = eingabe->GibFehlermeldung().length() != 0;
    if (fehlgeschlagen && !gelesen.empty())
        std::abort(); // a failed download that still reads
    eingabe->Vernichte();
    return 0;
}

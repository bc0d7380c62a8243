// A host of the channel's frontend that exits while its exchange may still run:
// sends one request to the backend on 127.0.0.1:<port>, waits for the answer
// at most <Wartezeit> seconds, prints what came (or "Timeout:") and returns 0,
// so that the exit ends whatever the frontend still does. Its files may grow
// to 256 MB at most, whatever the backend sends. With "langsam" its logger
// takes 10 ms for each report of a read, which makes its frontend slower than
// a backend that floods it.
//
//   verdil_kanalwirt <port> <Wartezeit> [langsam]

#include "AufzaehlungenBasis.h"
#include "Eingabe.h"
#include "Kommunikationskanal.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

class Bremse : public Verdil::Protokollant {
public:
    void Melde(int, Verdil::Text const& text, Verdil::eMeldTyp) override
    {
        if (text.AlsString().rfind("Antwort gelesen", 0) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Verdil::Text GibKlassenname() const override { return Verdil::Text("Bremse"); }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "Aufruf: %s <Port> <Wartezeit> [langsam]\n", argv[0]);
        return 2;
    }
    // Lives to the exit, which may still report through it.
    static Bremse* const bremse = argc == 4 && std::strcmp(argv[3], "langsam") == 0 ? new Bremse : nullptr;
    if (bremse != nullptr)
        Verdil::Umgebung::Registriere(bremse, Verdil::pt_meldungen);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{256u << 20, 256u << 20};
    setrlimit(RLIMIT_FSIZE, &grenze);
    Verdil::Kommunikationskanal* kanal =
        Verdil::Kommunikationskanal::Erzeuge(Verdil::Text((std::string(":") + argv[1]).c_str()));
    kanal->SetzeWartezeit(std::atoi(argv[2]));
    kanal->Sende();
    Verdil::Eingabe* antwort = kanal->Empfange();
    std::string text;
    antwort->Oeffne();
    for (int c; text.size() < 100 && (c = antwort->LiesZeichen()) != 0;)
        text.push_back(static_cast<char>(c));
    std::printf("%s\n", text.c_str());
    antwort->Vernichte();
    kanal->Vernichte();
    return 0;
}

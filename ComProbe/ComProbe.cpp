// The COM test client: creates the server VerdilCOM through the registry file
// and runs its test, in its window or without one.
//
//   ComProbe                      the window; "Starten" runs the test
//   ComProbe --headless [--runs N]
//                                 the click of "Starten" N times (1 unless
//                                 given), without a window
//   ComProbe --registriere <server>
//                                 registers the server library (its
//                                 DllRegisterServer) in the registry file
//
// Exit status: 0; 1 when the server cannot be created or registered, or when a
// run without the window did not load test.xml (each such run says why on
// standard error); 2 for arguments it does not take. What a run finds goes to
// protokoll.log in the working directory.

#include "ComProbeTexte.h"
#include "VerdilCOMTest.h"
#include "VerdilCOMTestFenster.h"
#include "platform/Registrierungsdatei.h"
#include "platform/Registry.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <dlfcn.h>

namespace {

using namespace ComProbe;

constexpr int kGelungen = 0;
constexpr int kFehlgeschlagen = 1;
constexpr int kFalscherAufruf = 2;

void Melde(std::string const& text)
{
    std::fputs((text + "\n").c_str(), stderr);
}

// A kernel text (its characters are the server's units 0 to 255) for a
// terminal that reads UTF-8; the units 0x80 to 0x9F, which are no Latin-1
// letters, become "?".
std::string AlsUtf8(std::string const& text)
{
    std::string aus;
    for (unsigned char c : text) {
        if (c < 0x80) {
            aus += static_cast<char>(c);
        } else if (c < 0xA0) {
            aus += '?';
        } else {
            aus += static_cast<char>(0xC0 | (c >> 6));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return aus;
}

std::string AlsHex(HRESULT ergebnis)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%08X", static_cast<unsigned>(ergebnis));
    return puffer;
}

// Why the registry file is refused, with its path.
std::string Dateigrund()
{
    using Verdil::Plattform::Registrierungsdatei;
    std::string const pfad = Verdil::Plattform::GibRegistrierungsdatei();
    Registrierungsdatei inhalt;
    std::string grund = Texte::kNichtLesbar;
    switch (Registrierungsdatei::Lies(pfad, inhalt)) {
    case Registrierungsdatei::Lesefehler::keineRegulaereDatei:
        grund = Texte::kKeineRegulaereDatei;
        break;
    case Registrierungsdatei::Lesefehler::zuGross:
        grund = Texte::kZuGross;
        break;
    default:
        break;
    }
    return Texte::kRegistrierungsdatei + pfad + grund;
}

std::string Grund(HRESULT ergebnis)
{
    if (ergebnis == REGDB_E_CLASSNOTREG)
        return Texte::kNichtRegistriert;
    if (ergebnis == REGDB_E_INVALIDVALUE)
        return Texte::kMehrdeutig;
    if (ergebnis == REGDB_E_READREGDB)
        return Dateigrund();
    if (ergebnis == CO_E_DLLNOTFOUND || ergebnis == CO_E_ERRORINDLL)
        return Texte::kServerFehlt;
    return Texte::kNichtErzeugt;
}

// Loads the server and calls its DllRegisterServer, as regsvr does. The server
// stays loaded until the process ends.
int Registriere(char const* pfad)
{
    void* server = ::dlopen(pfad, RTLD_NOW | RTLD_LOCAL);
    if (server == nullptr) {
        char const* grund = ::dlerror();
        Melde(Texte::kServerNichtGeladen + std::string(grund != nullptr ? grund : pfad));
        return kFehlgeschlagen;
    }
    auto eintritt = reinterpret_cast<HRESULT (*)()>(::dlsym(server, "DllRegisterServer"));
    if (eintritt == nullptr) {
        Melde(Texte::kKeinEintrittspunkt + std::string(pfad));
        return kFehlgeschlagen;
    }
    HRESULT const ergebnis = eintritt();
    if (FAILED(ergebnis)) {
        Melde(Texte::kNichtEingetragen + std::string(pfad) + Texte::kFehlercode + AlsHex(ergebnis));
        if (ergebnis == REGDB_E_READREGDB)
            Melde(Dateigrund());
        return kFehlgeschlagen;
    }
    return kGelungen;
}

struct Aufruf {
    bool gueltig = true;
    bool ohneFenster = false;
    int laeufe = 1;
    char const* server = nullptr; // --registriere
};

Aufruf LiesAufruf(int argc, char** argv)
{
    Aufruf aufruf;
    bool laeufeGegeben = false;
    for (int i = 1; i < argc && aufruf.gueltig; ++i) {
        std::string_view const argument = argv[i];
        bool const mitWert = i + 1 < argc;
        if (argument == "--headless") {
            aufruf.ohneFenster = true;
        } else if (argument == "--runs" && mitWert) {
            std::string_view const wert = argv[++i];
            auto const [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), aufruf.laeufe);
            aufruf.gueltig = fehler == std::errc() && ende == wert.data() + wert.size() && aufruf.laeufe > 0;
            laeufeGegeben = true;
        } else if (argument == "--registriere" && mitWert) {
            aufruf.server = argv[++i];
        } else {
            aufruf.gueltig = false;
        }
    }
    if ((laeufeGegeben && !aufruf.ohneFenster) || (aufruf.server != nullptr && (aufruf.ohneFenster || argc != 3)))
        aufruf.gueltig = false;
    return aufruf;
}

} // namespace

int main(int argc, char** argv)
{
    Aufruf const aufruf = LiesAufruf(argc, argv);
    if (!aufruf.gueltig) {
        Melde(Texte::kAufruf);
        return kFalscherAufruf;
    }
    if (aufruf.server != nullptr)
        return Registriere(aufruf.server);

    VerdilCOMTest form;
    HRESULT const ergebnis = form.Form_Load();
    if (FAILED(ergebnis)) {
        Melde(Grund(ergebnis) + Texte::kFehlercode + AlsHex(ergebnis));
        return kFehlgeschlagen;
    }
    if (!aufruf.ohneFenster)
        return ZeigeFenster(form);
    int status = kGelungen;
    for (int lauf = 0; lauf < aufruf.laeufe; ++lauf) {
        std::string const grund = form.RufMich_Click();
        if (grund.empty())
            continue;
        Melde(Texte::kNichtGeladen + AlsUtf8(grund));
        status = kFehlgeschlagen;
    }
    return status;
}

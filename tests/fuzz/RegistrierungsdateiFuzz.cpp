// Fuzz target of the registry file reader: the bytes are the file's text, read
// as the kernel and the COM layer read it, from the text and from a file holding
// it, which must give the same. What it writes must read back as the same text,
// with no key ambiguous any more; the kernel's values and a class's keys are
// looked up; a server's script is registered into the content and taken out
// again, after which its class must be found, unambiguous, and then be gone,
// while the kernel's values stay as they were. Nothing here may throw or crash.

#include "Fuzzordner.h"
#include "platform/Registrierungsdatei.h"
#include "platform/com/Registrar.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using Verdil::Plattform::Registrierungsdatei;

constexpr char kSkript[] = R"(HKCR
{
    Probe.Klasse.1 = s 'Probe'
    {
        CLSID = s '{A55AC589-2648-492d-B4E2-9B52D49E49D6}'
    }
    NoRemove CLSID
    {
        ForceRemove {A55AC589-2648-492d-B4E2-9B52D49E49D6} = s 'Probe'
        {
            InprocServer32 = s '%MODULE%'
            {
                val ThreadingModel = s 'Apartment'
            }
        }
    }
})";

constexpr char kKlasse[] = "hkcr\\clsid\\{a55ac589-2648-492d-b4e2-9b52d49e49d6}";

void Pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

std::string Wert(Registrierungsdatei const& datei, std::string_view schluessel, std::string_view name)
{
    std::string wert = "<fehlt>";
    datei.LiesWert(schluessel, name, wert);
    return wert;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t laenge)
{
    std::string_view text(reinterpret_cast<char const*>(daten), laenge);
    Registrierungsdatei datei = Registrierungsdatei::AusText(text);
    std::string geschrieben = datei.AlsText();
    Registrierungsdatei const wieder = Registrierungsdatei::AusText(geschrieben);
    Pruefe(wieder.AlsText() == geschrieben);
    for (char const* schluessel : {"Software\\Tevo\\Verdil", kKlasse, "HKCR\\Probe.Klasse.1\\CLSID"})
        Pruefe(!wieder.IstMehrdeutig(schluessel));

    static std::string const pfad = VerdilFuzz::Fuzzordner() + "/registry";
    std::ofstream(pfad, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    Registrierungsdatei gelesen;
    Pruefe(Registrierungsdatei::Lies(pfad, gelesen) == Registrierungsdatei::Lesefehler::keiner);
    Pruefe(gelesen.AlsText() == geschrieben);

    std::string const config = Wert(datei, "Software\\Tevo\\Verdil", "Config");
    std::string const schemaDb = Wert(datei, "HKCU\\Software\\Tevo\\Verdil", "SchemaDB");
    Wert(datei, "HKCR\\Probe.Klasse.1\\CLSID", "");
    datei.HatUnterschluessel("HKCR\\CLSID");

    Registrar registrar;
    registrar.FuegeErsetzungHinzu("MODULE", "/lib/probe.so");
    Pruefe(registrar.WendeAn(kSkript, true, datei) == S_OK);
    Pruefe(Wert(datei, std::string(kKlasse) + "\\InprocServer32", "") == "/lib/probe.so");
    Pruefe(Wert(datei, "HKCR\\Probe.Klasse.1\\CLSID", "") == "{A55AC589-2648-492d-B4E2-9B52D49E49D6}");
    // The class's key was made anew (ForceRemove): nothing of it is ambiguous.
    Pruefe(!datei.IstMehrdeutig(kKlasse) && !datei.IstMehrdeutig(std::string(kKlasse) + "\\InprocServer32"));
    Pruefe(registrar.WendeAn(kSkript, false, datei) == S_OK);
    Pruefe(!datei.HatSchluessel(kKlasse));
    Pruefe(Wert(datei, "Software\\Tevo\\Verdil", "Config") == config);
    Pruefe(Wert(datei, "Software\\Tevo\\Verdil", "SchemaDB") == schemaDb);
    return 0;
}

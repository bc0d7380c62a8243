#include "platform/com/ComLaufzeit.h"

#include "platform/Registrierungsdatei.h"
#include "platform/Registry.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

using Verdil::Plattform::Registrierungsdatei;

namespace {

constexpr std::size_t kProgIdLaenge = 39;

// The registry file's content; REGDB_E_READREGDB for a file that is refused.
HRESULT LiesRegistry(Registrierungsdatei& registry)
{
    std::string pfad = Verdil::Plattform::GibRegistrierungsdatei();
    if (pfad.empty())
        return S_OK;
    return Registrierungsdatei::Lies(pfad, registry) == Registrierungsdatei::Lesefehler::keiner ? S_OK
                                                                                               : REGDB_E_READREGDB;
}

// The loaded servers by path; never closed (see the header).
void* LadeServer(std::string const& pfad)
{
    static std::mutex sperre;
    static auto* geladen = new std::map<std::string, void*>;
    std::lock_guard<std::mutex> halter(sperre);
    auto it = geladen->find(pfad);
    if (it != geladen->end())
        return it->second;
    void* modul = ::dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (modul != nullptr)
        geladen->emplace(pfad, modul);
    return modul;
}

HRESULT SucheProgId(OLECHAR const* progId, CLSID* clsid)
{
    std::string name;
    for (; *progId != 0; ++progId) {
        if (*progId < 0x21 || *progId > 0x7E || *progId == '\\' || name.size() == kProgIdLaenge)
            return CO_E_CLASSSTRING;
        name += static_cast<char>(*progId);
    }
    if (name.empty())
        return CO_E_CLASSSTRING;
    Registrierungsdatei registry;
    if (HRESULT const gelesen = LiesRegistry(registry); FAILED(gelesen))
        return gelesen;
    std::string wert;
    std::string aktuell;
    std::string schluessel = "HKCR\\" + name + "\\CLSID";
    bool gefunden = registry.LiesWert(schluessel, "", wert);
    if (!gefunden && registry.LiesWert("HKCR\\" + name + "\\CurVer", "", aktuell) &&
        aktuell.find('\\') == std::string::npos && !aktuell.empty()) {
        if (registry.IstMehrdeutig("HKCR\\" + name + "\\CurVer"))
            return REGDB_E_INVALIDVALUE;
        schluessel = "HKCR\\" + aktuell + "\\CLSID";
        gefunden = registry.LiesWert(schluessel, "", wert);
    }
    if (gefunden && registry.IstMehrdeutig(schluessel))
        return REGDB_E_INVALIDVALUE;
    GUID guid;
    if (!gefunden || !Verdil::Plattform::TextAlsGuid(wert, guid))
        return CO_E_CLASSSTRING;
    *clsid = guid;
    return S_OK;
}

HRESULT SucheServer(REFCLSID clsid, REFIID iid, void** ppv)
{
    Registrierungsdatei registry;
    if (HRESULT const gelesen = LiesRegistry(registry); FAILED(gelesen))
        return gelesen;
    std::string pfad;
    std::string const klasse = "HKCR\\CLSID\\" + Verdil::Plattform::GuidAlsText(clsid);
    std::string const schluessel = klasse + "\\InprocServer32";
    if (!registry.LiesWert(schluessel, "", pfad) || pfad.empty())
        return REGDB_E_CLASSNOTREG;
    // A class written twice (an earlier section would win) and a path that the
    // working directory would complete are not loaded: registration always
    // writes one section and the server's absolute path.
    if (registry.IstMehrdeutig(klasse) || registry.IstMehrdeutig(schluessel) || pfad.front() != '/')
        return REGDB_E_INVALIDVALUE;
    void* modul = LadeServer(pfad);
    if (modul == nullptr)
        return CO_E_DLLNOTFOUND;
    auto eintritt = reinterpret_cast<DllGetClassObjectFunktion>(::dlsym(modul, "DllGetClassObject"));
    if (eintritt == nullptr)
        return CO_E_ERRORINDLL;
    return eintritt(clsid, iid, ppv);
}

} // namespace

HRESULT CLSIDFromProgID(OLECHAR const* progId, CLSID* clsid)
{
    if (progId == nullptr || clsid == nullptr)
        return E_POINTER;
    try {
        return SucheProgId(progId, clsid);
    } catch (std::exception const&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CoGetClassObject(REFCLSID clsid, uint32_t kontext, void* /*reserviert*/, REFIID iid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    if ((kontext & CLSCTX_INPROC_SERVER) == 0)
        return REGDB_E_CLASSNOTREG;
    try {
        return SucheServer(clsid, iid, ppv);
    } catch (std::exception const&) {
        // Only the lookup can throw: memory or the loader's lock ran out.
        return E_OUTOFMEMORY;
    }
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* aussen, uint32_t kontext, REFIID iid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    IClassFactory* fabrik = nullptr;
    HRESULT hr =
        CoGetClassObject(clsid, kontext, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&fabrik));
    if (FAILED(hr))
        return hr;
    hr = fabrik->CreateInstance(aussen, iid, ppv);
    fabrik->Release();
    if (FAILED(hr))
        *ppv = nullptr;
    return hr;
}

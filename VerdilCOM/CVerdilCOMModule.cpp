/*
 * Hands out the class factory for the server's one class and writes or removes its registration.
 * Both registration methods go through FuehreSkripteAus, which takes a registrar already filled by
 * GibRegistrar and plays three scripts in an order that depends on the direction. Failures, thrown
 * standard exceptions among them, come back as an HRESULT.
 */
#include "CVerdilCOMModule.h"

#include "CVerdilCOM.h"
#include "Registrierskripte.h"
#include "VerdilCOMIdentitaet.h"

#include "platform/Profil.h"
#include "platform/com/CComClassFactory.h"

#include <exception>
#include <filesystem>

CVerdilCOMModule& CVerdilCOMModule::Modul() noexcept
{
    static CVerdilCOMModule modul;
    return modul;
}

REFGUID CVerdilCOMModule::GibLibid() noexcept
{
    return LIBID_VerdilCOMLib;
}

REFGUID CVerdilCOMModule::GibAppId() noexcept
{
    return APPID_VerdilCOM;
}

HRESULT CVerdilCOMModule::DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv) noexcept
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    // The result is already null here, so a refused class leaves the caller no stale pointer.
    if (clsid != CLSID_VerdilCOM)
        return CLASS_E_CLASSNOTAVAILABLE;
    static CComClassFactory fabrik(&CVerdilCOM::ErzeugeInstanz);
    return fabrik.QueryInterface(iid, ppv);
}

Registrar CVerdilCOMModule::GibRegistrar(HRESULT& ergebnis)
{
    Registrar registrar;
    // The address of a function in this module identifies the file to look up, which gives the
    // server's own path and not that of the host process.
    std::string datei =
        Verdil::Plattform::GibModuldatei(reinterpret_cast<void const*>(&CVerdilCOMModule::Modul));
    ergebnis = datei.empty() ? SELFREG_E_CLASS : S_OK;
    registrar.FuegeErsetzungHinzu("MODULE", datei);
    registrar.FuegeErsetzungHinzu("MODULEDIR", std::filesystem::path(datei).parent_path().string());
    registrar.FuegeErsetzungHinzu("APPID", Verdil::Plattform::GuidAlsText(GibAppId()));
    return registrar;
}

HRESULT CVerdilCOMModule::DllRegisterServer() noexcept
{
    return FuehreSkripteAus(true);
}

HRESULT CVerdilCOMModule::DllUnregisterServer() noexcept
{
    return FuehreSkripteAus(false);
}

HRESULT CVerdilCOMModule::FuehreSkripteAus(bool registrieren) noexcept
{
    using Verdil::COM::kKlassenskript;
    using Verdil::COM::kTypbibliothekskript;
    // The class script runs once for the AppID and once for the class; the type
    // library comes after the class, and unregistering takes the AppID last.
    char const* const skripte[] = {kKlassenskript, registrieren ? kKlassenskript : kTypbibliothekskript,
                                   registrieren ? kTypbibliothekskript : kKlassenskript};
    try {
        HRESULT hr;
        Registrar registrar = GibRegistrar(hr);
        // A failed code from GibRegistrar skips all three scripts, and a failed script skips the
        // rest, so hr keeps the first failure.
        for (char const* skript : skripte)
            if (SUCCEEDED(hr))
                hr = registrieren ? registrar.Registriere(skript) : registrar.Deregistriere(skript);
        return hr;
    } catch (std::exception const&) {
        // Building paths and replacements can throw, and this method is noexcept, so standard
        // exceptions end here under one code.
        return E_OUTOFMEMORY;
    }
}

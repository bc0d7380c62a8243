#pragma once
// The server's module: its identity (LIBID, AppID), the count that answers
// DllCanUnloadNow, the class factory and the registration behind the four
// exported entry points (Eintrittspunkte.cpp).

#include "platform/com/ComModul.h"
#include "platform/com/Registrar.h"
#include "platform/com/Unknown.h"

class CVerdilCOMModule : public CAtlDllModuleT<CVerdilCOMModule> {
public:
    static CVerdilCOMModule& Modul() noexcept;

    static REFGUID GibLibid() noexcept;
    static REFGUID GibAppId() noexcept;

    // The factory of VerdilCOM, made once and kept, asked for iid;
    // CLASS_E_CLASSNOTAVAILABLE for another class, E_POINTER for a null ppv.
    HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv) noexcept;
    // Runs the class script for the AppID and again for the class, then
    // registers the type library; the first failure ends it and is returned.
    HRESULT DllRegisterServer() noexcept;
    // Removes the class's keys, the type library's, then the AppID's.
    HRESULT DllUnregisterServer() noexcept;

    // A registrar with the replacements of every script of the server: MODULE,
    // the server's own file (its real path), MODULEDIR its folder, APPID.
    // SELFREG_E_CLASS in ergebnis when the server cannot find its own file.
    static Registrar GibRegistrar(HRESULT& ergebnis);

private:
    // The type library is the table of the interface's slots and parameters that
    // the module carries; its script's keys name the module.
    static HRESULT FuehreSkripteAus(bool registrieren) noexcept;
};

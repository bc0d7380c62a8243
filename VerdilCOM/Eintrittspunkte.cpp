// The four entry points of the in-process server, the only symbols it exports
// (VerdilCOM1132.map).

#include "CVerdilCOMModule.h"

#define VERDIL_COM_EINTRITT extern "C" __attribute__((visibility("default")))

VERDIL_COM_EINTRITT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv)
{
    return CVerdilCOMModule::Modul().DllGetClassObject(clsid, iid, ppv);
}

VERDIL_COM_EINTRITT HRESULT DllCanUnloadNow()
{
    return CVerdilCOMModule::Modul().DllCanUnloadNow();
}

VERDIL_COM_EINTRITT HRESULT DllRegisterServer()
{
    return CVerdilCOMModule::Modul().DllRegisterServer();
}

VERDIL_COM_EINTRITT HRESULT DllUnregisterServer()
{
    return CVerdilCOMModule::Modul().DllUnregisterServer();
}

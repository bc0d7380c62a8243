#pragma once
// The client's side: finds a class in the registry file (platform/Registry.h),
// under HKCR\CLSID\{...}\InprocServer32 and HKCR\<ProgID>\CLSID, keys compared
// without regard to case, loads its server with dlopen and asks the server's
// DllGetClassObject. A server, once loaded, stays loaded for the life of the
// process: it holds the kernel, which cannot be taken out of a running process.

#include "platform/com/Bstr.h"
#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"

#include <cstdint>

// The class of a ProgID (its CLSID key, else that of the ProgID its CurVer
// names). CO_E_CLASSSTRING for a ProgID that is not registered or not a ProgID
// (empty, longer than 39 characters, or other than printable ASCII without "\");
// REGDB_E_INVALIDVALUE when the key it is read from is given twice in the file;
// REGDB_E_READREGDB when the registry file is refused (Registrierungsdatei.h);
// E_POINTER for a null argument.
HRESULT CLSIDFromProgID(OLECHAR const* progId, CLSID* clsid);

// The class's factory object asked for iid. REGDB_E_CLASSNOTREG when the class
// has no in-process server registered (or kontext does not ask for one);
// REGDB_E_READREGDB when the registry file is refused; REGDB_E_INVALIDVALUE when
// the class's key or its server's key is given twice in the file, or the server
// path is not absolute (nothing is loaded then); CO_E_DLLNOTFOUND when the
// server does not load; CO_E_ERRORINDLL when it has no DllGetClassObject; else
// what the server answers. reserviert is not used.
HRESULT CoGetClassObject(REFCLSID clsid, uint32_t kontext, void* reserviert, REFIID iid, void** ppv);

// A new object of the class asked for iid, through its factory; with an outer
// unknown made as a part of it (only IUnknown may then be asked for). The
// failures of CoGetClassObject, or what the factory answers; *ppv is null on
// every failure.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* aussen, uint32_t kontext, REFIID iid, void** ppv);

#pragma once
// Runs a registration script: the key tree of a server, in the registrar's
// language, written into the registry file (platform/Registry.h) or taken out of
// it again.
//
//   HKCR
//   {
//       NoRemove CLSID
//       {
//           ForceRemove {A55AC589-2648-492d-B4E2-9B52D49E49D6} = s 'VerdilCOM'
//           {
//               InprocServer32 = s '%MODULE%'
//               {
//                   val ThreadingModel = s 'Apartment'
//               }
//           }
//       }
//   }
//
// Words are parted by white space; a word in single quotes may hold any
// character ('' stands for one quote). A hive block holds keys; a key is an
// optional mark (NoRemove, ForceRemove, Delete), its name, optionally "=" with
// its default value, and optionally a block of its subkeys and named values
// ("val" name "=" value). A value is "s" and a text, or "d" and a number (kept as
// its decimal text). Marks, "val" and the types are read without regard to case.
// "%NAME%" in a word becomes the replacement of that name, "%%" a "%".
//
// Registering makes every key and sets every value; a ForceRemove key is first
// removed with everything below it, a Delete key is only removed. Unregistering
// removes a ForceRemove key with everything below it, and every other unmarked
// key with the values the script gives it once no key is left below it; a
// NoRemove key stays, and only the script's named values and subkeys in it go.
// The script is read whole before anything is written: a script that does not
// parse changes nothing.

#include "platform/Registrierungsdatei.h"
#include "platform/com/Hresult.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Registrar {
public:
    // Later additions of a name (compared without regard to case) win.
    void FuegeErsetzungHinzu(std::string name, std::string wert);

    // On the registry file, changed in one step under its lock. S_OK;
    // DISP_E_EXCEPTION for a script that does not parse or names a replacement
    // not given; E_INVALIDARG for a name or value the file cannot hold;
    // REGDB_E_READREGDB when the file is refused (Registrierungsdatei.h), and
    // then left as it is; E_ACCESSDENIED when the file cannot be written (or the
    // user has no configuration folder).
    HRESULT Registriere(std::string_view skript) const;
    HRESULT Deregistriere(std::string_view skript) const;

    // The same on a registry content in memory, which is left as it was on a
    // failure.
    HRESULT WendeAn(std::string_view skript, bool registrieren,
                    Verdil::Plattform::Registrierungsdatei& datei) const;

private:
    HRESULT Fuehre(std::string_view skript, bool registrieren) const;

    std::vector<std::pair<std::string, std::string>> m_ersetzungen;
};

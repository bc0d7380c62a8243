#pragma once
// Shared support of the code-list tests: white-box access to the code-list
// version, the code-list directory and the loading report for one scope, and
// the folder of the code lists that ship with the library.

#include "FblVersion.h"
#include "Text.h"
#include "Umgebung.h"
#include "platform/Profil.h"
#include "support/FblVersionZugriff.h"

#include <string>

namespace Verdil {

namespace Testhilfe {

// The code-list directory for one scope.
class FbVerzeichnis {
public:
    explicit FbVerzeichnis(std::string const& pfad) : m_alt(Umgebung::GibFbVerzeichnis())
    {
        Umgebung::SetzeFbVerzeichnis(Text(pfad));
    }
    ~FbVerzeichnis() { Umgebung::SetzeFbVerzeichnis(m_alt); }
    FbVerzeichnis(FbVerzeichnis const&) = delete;
    FbVerzeichnis& operator=(FbVerzeichnis const&) = delete;

private:
    Text m_alt;
};

// The loading report of the code lists switched on or off for one scope.
class FbBericht {
public:
    explicit FbBericht(bool an) : m_bAlt(Umgebung::GibFachbedeutungslistenmeldung())
    {
        Umgebung::SetzeFachbedeutungslistenmeldung(an);
    }
    ~FbBericht() { Umgebung::SetzeFachbedeutungslistenmeldung(m_bAlt); }
    FbBericht(FbBericht const&) = delete;
    FbBericht& operator=(FbBericht const&) = delete;

private:
    bool m_bAlt;
};

// The code lists the build copies beside the kernel library.
inline std::string AusgelieferteFblisten()
{
    return Plattform::GibModulverzeichnis(reinterpret_cast<void const*>(&Umgebung::GibFbVerzeichnis)) +
        "/fbliste";
}

} // namespace Testhilfe
} // namespace Verdil

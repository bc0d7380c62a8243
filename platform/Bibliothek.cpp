#include "platform/Bibliothek.h"

#include <dlfcn.h>

namespace Verdil::Plattform {

Bibliothek::Bibliothek(std::string const& datei) : m_pHandle(::dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (m_pHandle == nullptr) {
        char const* grund = ::dlerror();
        m_strFehler = grund != nullptr ? grund : "";
    }
}

Bibliothek::~Bibliothek()
{
    if (m_pHandle != nullptr)
        ::dlclose(m_pHandle);
}

void* Bibliothek::GibSymbol(char const* name) const
{
    if (m_pHandle == nullptr || name == nullptr)
        return nullptr;
    ::dlerror();
    void* adresse = ::dlsym(m_pHandle, name);
    if (adresse == nullptr) {
        char const* grund = ::dlerror();
        m_strFehler = grund != nullptr ? grund : "";
    }
    return adresse;
}

} // namespace Verdil::Plattform

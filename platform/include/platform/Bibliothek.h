#pragma once
// A shared library loaded at run time for as long as the object lives (dlopen
// with RTLD_NOW | RTLD_LOCAL, dlclose in the destructor).

#include <string>

namespace Verdil::Plattform {

class Bibliothek {
public:
    // Loads the file: a name with "/" from that path, else through the system's
    // search path. IstGeladen tells whether that worked.
    explicit Bibliothek(std::string const& datei);
    ~Bibliothek();
    Bibliothek(Bibliothek const&) = delete;
    Bibliothek& operator=(Bibliothek const&) = delete;

    bool IstGeladen() const { return m_pHandle != nullptr; }
    // The address of the exported symbol, or null.
    void* GibSymbol(char const* name) const;
    // The loader's reason for the last failure, or empty.
    std::string const& GibFehler() const { return m_strFehler; }

private:
    void* m_pHandle;
    mutable std::string m_strFehler;
};

} // namespace Verdil::Plattform

#pragma once
// Temporary folders, environment variables and process-wide switches for the
// length of a test.

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace Verdil::Testhilfe {

// A fresh folder below the temporary directory, removed with its contents.
class Ordner {
public:
    Ordner()
    {
        std::string muster = (std::filesystem::temp_directory_path() / "verdil-test-XXXXXX").string();
        std::vector<char> puffer(muster.begin(), muster.end());
        puffer.push_back('\0');
        char* ergebnis = ::mkdtemp(puffer.data());
        m_pfad = ergebnis != nullptr ? ergebnis : "";
    }
    ~Ordner()
    {
        std::error_code fehler;
        std::filesystem::remove_all(m_pfad, fehler);
    }
    Ordner(Ordner const&) = delete;
    Ordner& operator=(Ordner const&) = delete;

    std::string const& Pfad() const { return m_pfad; }
    std::string Unter(std::string const& relativ) const { return m_pfad + "/" + relativ; }
    // Writes a file (folders made as needed) and returns its path.
    std::string Schreibe(std::string const& relativ, std::string const& inhalt) const
    {
        std::string pfad = Unter(relativ);
        std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad;
    }

private:
    std::string m_pfad;
};

// A fresh folder that is the working directory for a scope: what a test writes
// under a relative name lands there, not where the test was started (the
// source tree, when a program is run by hand). The previous directory is
// restored and the folder removed afterwards.
class Arbeitsordner {
public:
    Arbeitsordner() : m_vorher(std::filesystem::current_path()) { std::filesystem::current_path(m_ordner.Pfad()); }
    ~Arbeitsordner()
    {
        std::error_code fehler;
        std::filesystem::current_path(m_vorher, fehler);
    }
    Arbeitsordner(Arbeitsordner const&) = delete;
    Arbeitsordner& operator=(Arbeitsordner const&) = delete;

    std::string const& Pfad() const { return m_ordner.Pfad(); }

private:
    Ordner m_ordner;
    std::filesystem::path m_vorher;
};

// Sets an environment variable for a scope and restores it afterwards.
class Variable {
public:
    Variable(char const* name, std::string const& wert) : m_name(name)
    {
        char const* alt = std::getenv(name);
        m_bGesetzt = alt != nullptr;
        if (m_bGesetzt)
            m_alt = alt;
        ::setenv(name, wert.c_str(), 1);
    }
    ~Variable()
    {
        if (m_bGesetzt)
            ::setenv(m_name.c_str(), m_alt.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    Variable(Variable const&) = delete;
    Variable& operator=(Variable const&) = delete;

private:
    std::string m_name;
    std::string m_alt;
    bool m_bGesetzt = false;
};

// Gives a process-wide switch or value (plain or atomic, as the environment's
// settings are) another value for a scope and restores it afterwards.
template <class T>
class Belegung {
public:
    Belegung(T& ziel, T wert) : m_pZiel(&ziel), m_alt(ziel) { ziel = wert; }
    Belegung(std::atomic<T>& ziel, T wert) : m_pAtomar(&ziel), m_alt(ziel.load()) { ziel = wert; }
    ~Belegung()
    {
        if (m_pAtomar != nullptr)
            *m_pAtomar = m_alt;
        else
            *m_pZiel = m_alt;
    }
    Belegung(Belegung const&) = delete;
    Belegung& operator=(Belegung const&) = delete;

private:
    T* m_pZiel = nullptr;
    std::atomic<T>* m_pAtomar = nullptr;
    T m_alt;
};

} // namespace Verdil::Testhilfe

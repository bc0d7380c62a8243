#pragma once
// Host objects the kernel keeps for later work (channels, a progress watcher, a
// cancel signal) whose storage stays when they are freed, so that a test can put
// a tombstone of the class where one lay: what the kernel still does through the
// old address reaches the tombstone and is noted, in the plain build too.

#include "Abbruchsignal.h"
#include "Ausgabe.h"
#include "Eingabe.h"
#include "Fortschrittswaechter.h"
#include "Text.h"

#include <cstddef>
#include <new>
#include <string>
#include <utility>

namespace VerdilTest {

// While set, a freed Grabstelle keeps its storage.
inline bool g_bGrabBehalten = false;

// Basis with the storage rule, and what the kernel did through the object
// after it became a tombstone.
template <class Basis>
class Grabstelle : public Basis {
public:
    static void* operator new(std::size_t groesse) { return ::operator new(groesse); }
    static void* operator new(std::size_t, void* ort) noexcept { return ort; }
    static void operator delete(void* ort)
    {
        if (!g_bGrabBehalten)
            ::operator delete(ort);
    }
    static void operator delete(void*, void*) noexcept {}

    bool IstGrab() const { return m_bGrab; }
    void WirdGrab() { m_bGrab = true; }
    // The calls the tombstone received, one name each.
    std::string const& GibBesuche() const { return m_strBesuche; }

protected:
    void Besuch(char const* was)
    {
        if (m_bGrab)
            m_strBesuche += std::string(was) + " ";
    }

private:
    bool m_bGrab = false;
    std::string m_strBesuche;
};

// Frees the object as freigabe does (a host's call of the C or COM interface)
// and puts a tombstone of its class where it lay (default-constructed); the
// tombstone is freed as any object.
template <class T, class Freigabe>
T* Begrabe(T* objekt, Freigabe&& freigabe)
{
    g_bGrabBehalten = true;
    void* ort = objekt;
    freigabe();
    g_bGrabBehalten = false;
    T* grab = new (ort) T;
    grab->WirdGrab();
    return grab;
}

// The same, freed with Vernichte.
template <class T>
T* Begrabe(T* objekt)
{
    return Begrabe(objekt, [objekt] { objekt->Vernichte(); });
}

// An output that keeps what it is given.
class Grabausgabe : public Grabstelle<Verdil::Ausgabe> {
public:
    Verdil::Text GibKlassenname() const override { return Verdil::Text("Grabausgabe"); }
    Verdil::Text GibBeschreibung() override { return Verdil::Text("Grabausgabe"); }
    void Oeffne() override { Besuch("Oeffne"); }
    void Schliesse() override
    {
        Besuch("Schliesse");
        ++geschlossen;
    }
    void SchreibeZeichen(int const& zeichen) override
    {
        Besuch("SchreibeZeichen");
        geschrieben += static_cast<char>(zeichen);
    }

    std::string geschrieben;
    int geschlossen = 0;
};

// An input over a text, read byte by byte as a stream of no file.
class Grabeingabe : public Grabstelle<Verdil::Eingabe> {
public:
    Grabeingabe() = default;
    explicit Grabeingabe(std::string text) : m_strText(std::move(text)) {}

    Verdil::Text GibKlassenname() const override { return Verdil::Text("Grabeingabe"); }
    void Oeffne() override
    {
        Besuch("Oeffne");
        m_nStelle = 0;
        m_bOffen = true;
    }
    void Schliesse() override
    {
        Besuch("Schliesse");
        m_bOffen = false;
    }
    int LiesZeichen() override
    {
        Besuch("LiesZeichen");
        if (!m_bOffen || m_nStelle >= m_strText.size()) {
            m_bEnde = true;
            return 0;
        }
        return static_cast<signed char>(m_strText[m_nStelle++]);
    }
    unsigned int GibAnzahl() override
    {
        Besuch("GibAnzahl");
        return static_cast<unsigned int>(m_strText.size());
    }
    unsigned int GibZeilen() override
    {
        Besuch("GibZeilen");
        unsigned int n = 0;
        for (char c : m_strText)
            n += c == '\n';
        return n;
    }
    bool IstBeendet() override
    {
        Besuch("IstBeendet");
        return !m_bOffen || m_bEnde;
    }
    Verdil::Text GibBeschreibung() override
    {
        Besuch("GibBeschreibung");
        return Verdil::Text("Grabeingabe");
    }
    bool IstGueltig() override
    {
        Besuch("IstGueltig");
        return true;
    }
    void ZumAnfang() override
    {
        Besuch("ZumAnfang");
        m_nStelle = 0;
        m_bEnde = false;
        m_bOffen = true;
    }
    bool IstArchiv() const override { return false; }

private:
    std::string m_strText;
    std::size_t m_nStelle = 0;
    bool m_bOffen = false;
    bool m_bEnde = false;
};

// A watcher that counts the reports it is given.
class Grabwaechter : public Grabstelle<Verdil::Fortschrittswaechter> {
public:
    void Melde(int, Verdil::eFortTyp) override
    {
        Besuch("Melde");
        ++meldungen;
    }
    int meldungen = 0;
};

// A signal that never asks to cancel and counts how often it is polled.
class Grabsignal : public Grabstelle<Verdil::Abbruchsignal> {
public:
    bool Empfange() override
    {
        Besuch("Empfange");
        ++abfragen;
        return false;
    }
    int abfragen = 0;
};

} // namespace VerdilTest

#pragma once
// Shared support of the environment's tests: white-box access to the
// environment, a logger that keeps its lines in the file logger's format, and
// temporary folders that stand in for the installation, the profiles and the
// registry.

#include "Dateihilfen.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"
#include "environment/ServiceContainer.h"
#include "environment/UmgebungIntern.h"
#include "support/Ordner.h"
#include "support/UmgebungZugriff.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Verdil {

namespace Testhilfe {

// One logged message as the file logger writes it: the severity word and ": "
// (none for info, logging and statistics), "(number) " when message numbers are
// on and the message has one, then the text.
inline std::string Zeilenform(int nummer, Text const& text, eMeldTyp typ)
{
    std::string zeile;
    switch (typ) {
    case mt_abbruch:
        zeile = "abbruch: ";
        break;
    case mt_fehler:
        zeile = "fehler: ";
        break;
    case mt_warnung:
        zeile = "warnung: ";
        break;
    case mt_debug:
        zeile = "debug: ";
        break;
    default:
        break;
    }
    if (Umgebung::m_bWriteMessageNumbers && nummer != -1)
        zeile += "(" + std::to_string(nummer) + ") ";
    return zeile + text.AlsString();
}

struct Eintrag {
    int nummer;
    std::string text;
    eMeldTyp typ;
};

class TestProtokollant : public Protokollant {
public:
    static TestProtokollant* Erzeuge() { return new TestProtokollant; }

    Text GibKlassenname() const override { return Text("TestProtokollant"); }
    void Melde(int nummer, Text const& text, eMeldTyp typ) override
    {
        m_vEintraege.push_back({nummer, text.AlsString(), typ});
        m_vZeilen.push_back(Zeilenform(nummer, text, typ));
    }
    // Destroys through the kernel's own path.
    void Weg() { delete this; }

    bool Enthaelt(std::string const& zeile) const
    {
        for (std::string const& z : m_vZeilen)
            if (z == zeile)
                return true;
        return false;
    }
    bool EnthaeltTeil(std::string const& teil) const
    {
        for (std::string const& z : m_vZeilen)
            if (z.find(teil) != std::string::npos)
                return true;
        return false;
    }

    std::vector<Eintrag> m_vEintraege;
    std::vector<std::string> m_vZeilen;

protected:
    ~TestProtokollant() override = default;
};

// Registers a test logger on a channel for the time of a scope.
class Mitschrift {
public:
    explicit Mitschrift(eProtokollTyp kanal = pt_meldungen)
        : m_eKanal(kanal), m_p(TestProtokollant::Erzeuge())
    {
        m_pVorher = Umgebung::Registriere(m_p, kanal);
    }
    ~Mitschrift()
    {
        Umgebung::Registriere(m_pVorher, m_eKanal);
        m_p->Weg();
    }
    Mitschrift(Mitschrift const&) = delete;
    Mitschrift& operator=(Mitschrift const&) = delete;
    TestProtokollant* operator->() const { return m_p; }
    TestProtokollant& operator*() const { return *m_p; }

private:
    eProtokollTyp m_eKanal;
    TestProtokollant* m_p;
    Protokollant* m_pVorher;
};

// The folders every test of this program runs in: VERDIL_HOME with a small
// configuration, empty profile folders, an empty registry and an empty folder as
// the kernel library's directory, so that no installation on the machine and no
// resource folder beside the built library decides a test. Made on first use.
struct Testinstallation {
    Ordner heim, bibliothek, benutzer, alle, registry;
    static Testinstallation& Objekt();
    // Reads the test configuration again: the defaults every test starts from.
    static void Zuruecksetzen();
    // Puts the built sample catalogue in as res/Viakat.db, then resets.
    static void MitBeispielkatalog();
};

} // namespace Testhilfe
} // namespace Verdil

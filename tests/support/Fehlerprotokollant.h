#pragma once
// A logger of the messages channel for the tests of how the kernel meets a
// processor fault in a place that must not let it through: registered while it
// lives, it keeps every message, and throws a translated access violation out
// of the first message whose text contains the trigger, as a host's logger
// that faults would. Messages may come from any thread.

#include "AufzaehlungenBasis.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"
#include "structured_exception.h"

#include <mutex>
#include <string>
#include <vector>

namespace VerdilTest {

class Fehlerprotokollant : public Verdil::Protokollant {
public:
    explicit Fehlerprotokollant(std::string ausloeser = std::string()) : m_strAusloeser(std::move(ausloeser))
    {
        m_pVorher = Verdil::Umgebung::Registriere(this, Verdil::pt_meldungen);
    }
    ~Fehlerprotokollant() override { Verdil::Umgebung::Registriere(m_pVorher, Verdil::pt_meldungen); }
    Fehlerprotokollant(Fehlerprotokollant const&) = delete;
    Fehlerprotokollant& operator=(Fehlerprotokollant const&) = delete;

    Verdil::Text GibKlassenname() const override { return Verdil::Text("Fehlerprotokollant"); }
    void Melde(int, Verdil::Text const& text, Verdil::eMeldTyp) override
    {
        std::string const zeile = text.AlsString();
        {
            std::lock_guard<std::mutex> sperre(m_Sperre);
            m_vZeilen.push_back(zeile);
            if (m_strAusloeser.empty() || m_bGeworfen || zeile.find(m_strAusloeser) == std::string::npos)
                return;
            m_bGeworfen = true;
        }
        throw structured_exception(0xC0000005u, nullptr, "access violation", false);
    }

    // A message so far that contains the text.
    bool EnthaeltTeil(std::string const& teil) const
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        for (std::string const& zeile : m_vZeilen)
            if (zeile.find(teil) != std::string::npos)
                return true;
        return false;
    }
    bool HatGeworfen() const
    {
        std::lock_guard<std::mutex> sperre(m_Sperre);
        return m_bGeworfen;
    }

private:
    std::string m_strAusloeser;
    mutable std::mutex m_Sperre;
    std::vector<std::string> m_vZeilen;
    bool m_bGeworfen = false;
    Verdil::Protokollant* m_pVorher = nullptr;
};

} // namespace VerdilTest

#include "environment/UmgebungSeitenspeicher.h"

#include "Text.h"
#include "Umgebung.h"
#include "structured_exception.h"

#include "paging/PasUmgebung.h"

namespace Verdil {

namespace {

// The store reads the settings where the environment keeps them, so that a
// store started after the configuration changed (or a host set them) takes
// the new values.
class Seitenspeicherumgebung final : public PasUmgebung {
protected:
    void Ausfuehrlich(Text const& text) const override
    {
        if (Umgebung::m_bVerbose && !Umgebung::m_bMeldet)
            Umgebung::Melde(-1, text, mt_debug, pt_meldungen);
    }
    void Fehler(structured_exception const& fehler, char const* subsystem, char const* situation,
                char const* ort) const override
    {
        Umgebung::Melde(-1, Umgebung::GibFehlermeldung(fehler, subsystem, situation, ort), mt_fehler,
                        pt_meldungen);
    }
};

} // namespace

void RegistriereSeitenspeicherumgebung()
{
    // Never destroyed: the store reaches it until the process has ended.
    static constinit Seitenspeicherumgebung const umgebung;
    PasUmgebung::Registriere(&umgebung, &Umgebung::m_nPagePoolSize, &Umgebung::m_nPasLevel);
}

} // namespace Verdil

#pragma once
// Base of every logger. A host derives from it (or uses the kernel's file logger)
// and registers the logger with the environment for a log channel; the
// environment's message reporting then hands each message of that channel to it,
// holding the logger while it delivers (Benutzerkreis.h).

#include "AufzaehlungenBasis.h"
#include "Benutzerkreis.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Text;

class Protokollant : public VerdilObjekt {
    friend class Umgebung;

public:
    // Writes one message; number -1 for a message without catalogue number.
    virtual void Melde(int nummer, Text const& text, eMeldTyp typ) = 0;
    virtual void SetzeKodierung(eKodierung kodierung) { m_eKodierung = kodierung; }
    virtual eKodierung GibKodierung() const { return m_eKodierung; }

    // A number the host may attach to its logger; the kernel does not use it.
    int GibKanalnummer() const { return m_nKanalnummer; }
    void SetzeKanalnummer(int nummer) { m_nKanalnummer = nummer; }
    // The channel the environment holds this logger for; pt_keiner when none.
    eProtokollTyp GibProtokollTyp() const { return static_cast<eProtokollTyp>(m_eProtokollTyp); }

    // The circle that Vernichte and the holds of running calls ask.
    Benutzerkreis const* GibBenutzerkreis() const final { return &m_Benutzer; }

protected:
    // Channel none, channel number 0, the environment's default file encoding.
    Protokollant();
    // Removes the logger from every log channel that holds it, and ends its circle.
    ~Protokollant() override;
    bool KannVernichten() const override { return true; }

private:
    int m_eProtokollTyp; // written by Umgebung::Registriere
    eKodierung m_eKodierung;
    int m_nKanalnummer;
    Benutzerkreis m_Benutzer;
};

} // namespace Verdil

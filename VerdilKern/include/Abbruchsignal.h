#pragma once
// Base of the cancel signal a host registers with the environment; long
// operations poll it between steps and stop when it reports a cancel request.

#include "VerdilObjekt.h"

namespace Verdil {

class Text;

class Abbruchsignal : public VerdilObjekt {
    friend class Umgebung;

public:
    Text GibKlassenname() const override;
    // True when the user asked to cancel.
    virtual bool Empfange() = 0;
    bool IstRegistriert() const { return m_bRegistriert; }

protected:
    Abbruchsignal();
    // Unregisters the signal when the environment holds it.
    ~Abbruchsignal() override;
    bool KannVernichten() const override { return true; }

private:
    bool m_bRegistriert; // written by Umgebung::Registriere
};

} // namespace Verdil

#pragma once
// Base of the cancel signal a host registers with the environment; long
// operations poll it between steps and stop when it reports a cancel request.

#include "Benutzerkreis.h"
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

    // A converter that keeps the object for its later work enters before and
    // leaves when it lets it go (Benutzerkreis::Wechsle does both); until then
    // the object's end calls its Austragen with the object.
    void TrageBenutzerEin(VerdilObjekt* benutzer) const { m_Benutzer.TrageEin(benutzer); }
    void TrageBenutzerAus(VerdilObjekt* benutzer) const { m_Benutzer.TrageAus(benutzer); }
    // The circle that Vernichte and the holds of running calls ask.
    Benutzerkreis const* GibBenutzerkreis() const final { return &m_Benutzer; }

protected:
    Abbruchsignal();
    // Unregisters the signal when the environment holds it, and tells its users.
    ~Abbruchsignal() override;
    bool KannVernichten() const override { return true; }

private:
    bool m_bRegistriert; // written by Umgebung::Registriere
    Benutzerkreis m_Benutzer;
};

} // namespace Verdil

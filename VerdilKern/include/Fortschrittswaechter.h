#pragma once
// Base of the progress watcher a host registers with the environment; long
// operations report start, steps and end to it.

#include "AufzaehlungenBasis.h"
#include "Benutzerkreis.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Text;

class Fortschrittswaechter : public VerdilObjekt {
    friend class Umgebung;

public:
    Text GibKlassenname() const override;
    virtual void Melde(int wert, eFortTyp typ) = 0;
    bool IstRegistriert() const { return m_bRegistriert; }

    // A converter that keeps the object for its later work enters before and
    // leaves when it lets it go (Benutzerkreis::Wechsle does both); until then
    // the object's end calls its Austragen with the object.
    void TrageBenutzerEin(VerdilObjekt* benutzer) const { m_Benutzer.TrageEin(benutzer); }
    void TrageBenutzerAus(VerdilObjekt* benutzer) const { m_Benutzer.TrageAus(benutzer); }
    // The circle that Vernichte and the holds of running calls ask.
    Benutzerkreis const* GibBenutzerkreis() const final { return &m_Benutzer; }

protected:
    Fortschrittswaechter();
    // Unregisters the watcher when the environment holds it, and tells its users.
    ~Fortschrittswaechter() override;
    // A protected watcher refuses Vernichte.
    bool KannVernichten() const override;

private:
    bool m_bRegistriert; // written by Umgebung::Registriere
    Benutzerkreis m_Benutzer;
};

} // namespace Verdil

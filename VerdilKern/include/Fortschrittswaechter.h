#pragma once
// Base of the progress watcher a host registers with the environment; long
// operations report start, steps and end to it.

#include "AufzaehlungenBasis.h"
#include "VerdilObjekt.h"

namespace Verdil {

class Text;

class Fortschrittswaechter : public VerdilObjekt {
    friend class Umgebung;

public:
    Text GibKlassenname() const override;
    virtual void Melde(int wert, eFortTyp typ) = 0;
    bool IstRegistriert() const { return m_bRegistriert; }

protected:
    Fortschrittswaechter();
    // Unregisters the watcher when the environment holds it.
    ~Fortschrittswaechter() override;
    // A protected watcher refuses Vernichte.
    bool KannVernichten() const override;

private:
    bool m_bRegistriert; // written by Umgebung::Registriere
};

} // namespace Verdil

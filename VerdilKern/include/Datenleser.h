#pragma once
// Abstract base of a reader of records from some source, exported for hosts that
// plug in a reader of their own; the kernel derives nothing from it.

#include "VerdilObjekt.h"

namespace Verdil {

class Text;

class Datenleser : public VerdilObjekt {
public:
    virtual void Oeffne() = 0;
    virtual void Schliesse() = 0;
    // Reads the next record; false when there is none.
    virtual bool LiesDatensatz() = 0;
    virtual bool IstBeendet() const = 0;
    // What the reader reads (a path, a name).
    virtual Text GibBeschreibung() const = 0;

protected:
    Datenleser();
    ~Datenleser() override;
    bool KannVernichten() const override { return true; }

private:
    Datenleser(Datenleser const&) = delete;
    Datenleser& operator=(Datenleser const&) = delete;
};

} // namespace Verdil

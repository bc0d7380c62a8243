#pragma once
// Carrier of one kernel exception, made by class name: code outside the kernel's
// exception classes throws it by value. Each carrier owns its own exception (a copy
// copies the exception), and it derives from no exception class, so only a handler
// for AusnahmeBehaelter catches it; catch it before Ausnahme and
// structured_exception.

#include "AufzaehlungenBasis.h"
#include "Ausnahme.h"

namespace Verdil {

class AusnahmeBehaelter {
public:
    AusnahmeBehaelter();
    // Creates the exception through the factory; an unknown class name gives a
    // NichtImplementiert saying so.
    AusnahmeBehaelter(Text const& klassenname, Text const& meldung, eAusnTyp code, eMeldTyp schwere,
                      VerdilObjekt* objekt);
    AusnahmeBehaelter(AusnahmeBehaelter const& andere);
    AusnahmeBehaelter& operator=(AusnahmeBehaelter const& andere);
    ~AusnahmeBehaelter();

    // The held exception, lent (still owned by the carrier), or null.
    Ausnahme* GibAusnahme() const { return m_pAusnahme; }

    // Forwarded to the held exception; an empty carrier answers "", info (4),
    // 0xA0499009, null, "AusnahmeBehaelter", writes nothing.
    Text GibMeldungstext() const;
    eMeldTyp GibSchwere() const;
    eAusnTyp GibCode() const;
    VerdilObjekt* GibObjekt() const;
    Text GibKlassenname() const;
    void SchreibeReport(Ausgabe* kanal) const;
    Text GibDebugMeldung(eMeldTyp stufe) const;
    char const* trace() const;
    char const* what() const;

protected:
    char const* getMessage() const;
    char const* message() const;
    bool KannVernichten() const;
    eAusnKategorie GibKategorie() const;

private:
    Ausnahme* m_pAusnahme = nullptr;
};

} // namespace Verdil

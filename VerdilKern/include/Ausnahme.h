#pragma once
// Base of every exception the kernel throws: a structured_exception that is at the
// same time a kernel object, so that a copy (Kopiere) can be handed to a host as an
// ordinary handle, read there and freed with Vernichte.

#include "AufzaehlungenBasis.h"
#include "Text.h"
#include "VerdilObjekt.h"
#include "structured_exception.h"

#include <cstdint>

namespace Verdil {

class Ausgabe;
class AusnahmeBehaelter;

// Error codes; any other 32-bit value may be carried as well.
enum eAusnTyp : uint32_t {
    at_AusnUnbekannt = 0xA0490000u,
    at_FatalerFehler = 0xA0490001u,
    at_ObjGeloescht = 0xA0490002u,
    at_ObjGesichert = 0xA0490003u,
    at_RefUeberlauf = 0xA0490004u,
    at_RefUnterlauf = 0xA0490005u,
    at_NichtImpl = 0xA0490006u,
    at_OeffnenVerboten = 0xA0490007u,
    at_SchreibenVerboten = 0xA0490008u,
    at_LesenVerboten = 0xA0490009u,
    at_DatumFalsch = 0xA0490101u,
    at_SRSUnbekannt = 0xA0490102u,
    at_ObjektartInit = 0xA0492000u,
    at_ObjektartVersch = 0xA0492001u,
    at_NichtKonfig = 0xA0492002u,
    at_NichtGefunden = 0xA0492003u,
    at_SchluesselGanz = 0xA0492004u,
    at_SchluesselText = 0xA0492005u,
    at_KeinSchluessel = 0xA0492006u,
    at_NichtSchreiben = 0xA0492007u,
    at_VersionFalsch = 0xA0492010u,
    at_TypUnbekannt = 0xA0493000u,
    at_TypIstLeer = 0xA0493001u,
    at_AmEnde = 0xA0493002u,
    at_TypUnpassend = 0xA0493003u,
    at_ProfilUnpassend = 0xA0493004u,
    at_IndexFalsch = 0xA0494002u,
    at_FachobjektErz = 0xA0494010u,
    at_FehlerInit = 0xA0499001u,
    at_ObjektFehlt = 0xA0499002u,
    at_IdUnbekannt = 0xA0499003u,
    at_ObjektAnlegen = 0xA0499005u,
    at_NichtBekannt = 0xA0499009u,
    at_FehlerInhalt = 0xA0499010u,
    at_FehlerAufbau = 0xA0499011u,
    at_MultipleID = 0xA0499020u,
    at_FehlerTransaktion = 0xA0499021u,
    at_SrvcExcReport = 0xA0499022u,
};

// Category of an exception; readers pick out the XML side by ak_xml.
enum eAusnKategorie : int32_t {
    ak_allgemein = 0,
    ak_bearbeitung = 1, // FehlerEintragen, FehlerEntfernen, FehlerBewegen
    ak_xml = 2,         // XmlAusnahme and its subclasses
};

class Ausnahme : public structured_exception, public VerdilObjekt {
public:
    // Message "Ausnahme", code 0xA0490000, severity error, no object.
    Ausnahme();
    // The object is not owned and no reference is taken on it. In verbose mode this
    // constructor reports "--> Ausnahme " and the message.
    Ausnahme(Text const& meldung, eAusnTyp code, eMeldTyp schwere, VerdilObjekt* objekt, bool stapel);
    ~Ausnahme() override;

    // A new exception of the class registered under the name, or, for an unknown
    // name, a NichtImplementiert saying so. Owned by the caller, freed with Vernichte.
    static Ausnahme* Erzeuge(Text const& klassenname, Text const& meldung, eAusnTyp code, eMeldTyp schwere,
                             VerdilObjekt* objekt);

    virtual Text GibMeldungstext() const;
    virtual eMeldTyp GibSchwere() const;
    virtual eAusnTyp GibCode() const;
    virtual VerdilObjekt* GibObjekt() const;
    // A heap copy of the exact class; owned by the caller, freed with Vernichte.
    virtual Ausnahme* Kopiere() const = 0;
    // Throws a copy of the exact class.
    [[noreturn]] virtual void Werfe() const = 0;
    // Writes the exception report document character by character.
    virtual void SchreibeReport(Ausgabe* kanal) const;
    // The stack trace, "" when none.
    virtual char const* trace() const;
    // Message, " Code: " and the code; for an exception more severe than the level
    // also a line break and the stack trace.
    virtual Text GibDebugMeldung(eMeldTyp stufe) const;

    // The exception report document (an OGC WMS 1.1.1 service exception report)
    // that SchreibeReport writes; the message is escaped for XML.
    Text GibReport() const;

protected:
    Ausnahme(eAusnKategorie kategorie, bool stapel);
    Ausnahme(eAusnKategorie kategorie, Text const& meldung, eAusnTyp code, eMeldTyp schwere,
             VerdilObjekt* objekt, bool stapel);
    // The copy is a new kernel object (new number, fresh state).
    Ausnahme(Ausnahme const& andere);
    // Takes everything but the message.
    Ausnahme& operator=(Ausnahme const& andere);

    virtual char const* getMessage() const;
    virtual eAusnKategorie GibKategorie() const;

    bool KannVernichten() const override;
    void SetzeKategorie(eAusnKategorie kategorie) { m_eKategorie = kategorie; }

private:
    friend class AusnahmeBehaelter;
    void SetzeAusnahmemarke();

    eAusnTyp m_eCode = at_AusnUnbekannt;
    eMeldTyp m_eSchwere = mt_fehler;
    eAusnKategorie m_eKategorie = ak_allgemein;
    VerdilObjekt* m_pObjekt = nullptr;
};

// Canonical short text of a code ("FatalerFehler"); other codes in hexadecimal.
Text AlsText(eAusnTyp code);
// The code of a short text (exact, case-sensitive); 0xA0490000 for any other text.
eAusnTyp VonText(Text const& text);

} // namespace Verdil

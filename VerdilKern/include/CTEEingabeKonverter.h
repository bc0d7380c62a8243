#pragma once
// The reader of the clear-text exchange encoding (CTE, ISO 10303-21): over one
// input channel it reads the header and loads the data records into a new
// dataset, one domain object per record whose type the file's schema version
// knows, in a creation and a filling pass (plus a prefix pass for the key
// tables of reference systems). It reports what it finds through the converter
// base and keeps going; a load that cannot be completed (a severe error, or a
// cancel by the user) ends with a FehlerLesen to the caller and no dataset.
//
// The reader does not own its channel; the host creates and destroys both. A
// channel that goes is forgotten: a load then fails as one without input. A
// reader serves any number of loads, header queries and counting runs, one at a
// time, on one thread.

#include "EingabeKonverter.h"

#include <memory>

namespace Verdil {

class CTELeser;
struct CTEEingabeKonverterZugriff;

class CTEEingabeKonverter : public EingabeKonverter {
    friend class CTELeser;
    friend struct CTEEingabeKonverterZugriff; // the tests' access (tests/support)

public:
    // A new reader over the channel (may be null: the reader then reads nothing).
    // Owned by the caller, freed with Vernichte; the channel stays the caller's.
    static CTEEingabeKonverter* Erzeuge(Eingabe* eingabe);

    // "CTEEingabeKonverter".
    Text GibKlassenname() const override;

    // A new dataset of the header's schema version, owned by the caller; the
    // types of auslassen are left out, those of symbolisch are loaded as
    // symbolic objects (either may be null). FehlerLesen 0xA0490009 when the
    // load was cancelled or broken off by a severe error; nothing is returned
    // then.
    Datenbestand* Lade(Objektartfilter const* auslassen, Objektartfilter const* symbolisch) override;
    void TransportiereErweiterungen(bool an) override;
    void VerschmelzeSymbolischeObjekte(bool an) override;
    // Read from the header; a new object owned by the caller.
    Version* GibVersion(bool melden) override;
    FblVersion* GibFblVersion() override;
    // The header field of the kind from the last header reading.
    Liste<Text> GibMetadaten(eMetadaten art) override;
    // The names of the types with records in the file, counted on first use.
    Liste<Text> GibObjektarten() override;
    unsigned int GibAnzahlObjekte(Text const& objektart) override;
    void SetzeProfilerkennung(bool an) override;
    void Transformiere(eKoordRefSys ziel) override;
    Eingabe* GibEingabe() override;
    bool E_FSSchemaIdentifiers(Liste<Text>& kennungen) override;
    void Identitaetswechsel(Fachobjekt* alt, Fachobjekt* neu, Text const& id) override;

    // Lenient reading: an empty element "$" inside a list of relation partners
    // is then dropped without a report (it fails the attribute either way).
    void ErlaubeFormatfehler(bool erlaubt);

    // The schema version named by the header's identifiers (the first usable
    // one), without changing the reader's version; the default version when
    // none is usable. The text form: the identifier it came from.
    Version ErfrageVIAKATVersion();
    Text ErfrageVIAKATVersionString();

protected:
    ~CTEEingabeKonverter() override;
    // The input goes: it is forgotten.
    void Austragen(VerdilObjekt* objekt) override;

private:
    explicit CTEEingabeKonverter(Eingabe* eingabe);
    CTEEingabeKonverter(CTEEingabeKonverter const&) = delete;
    CTEEingabeKonverter& operator=(CTEEingabeKonverter const&) = delete;

    std::unique_ptr<CTELeser> m_pLeser;
};

} // namespace Verdil

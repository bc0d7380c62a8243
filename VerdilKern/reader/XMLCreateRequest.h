#pragma once
// Worker task of the identifier scan: makes the empty domain object of one
// element the scan found and enters it under the element's document-local
// identifier. Every failure is reported here and swallowed, so one object that
// cannot be made does not stop the load; the request always finishes as a
// success.

#include "Text.h"
#include "VerdilExport.h"
#include "XMLAdapter.h"
#include "reader/XMLRequestBasis.h"

namespace Verdil {

class Datenbestand;
class Objektartfilter;
class XMLEingabeKonverter;

VERDIL_PRIVAT_BEGINN

class VERDIL_EXPORT XMLCreateRequest : public XMLRequestBasis {
public:
    // Owned by the pool from TaskControl::Verarbeite on. bestand may be null (a
    // member object stays outside every dataset); scanSperre must outlive the
    // request.
    XMLCreateRequest(XMLEingabeKonverter* konverter, XMLAdapter* adapter, Text const& klasse, Text const& lokaleId,
                     bool lokaleIdAlsObjektId, Datenbestand* bestand, XMLAdapter::Statistik* statistik,
                     Objektartfilter const* filter, Sync::CriticalRegion* scanSperre);
    ~XMLCreateRequest() override;

    // Makes and registers the object; 0, or the code of a failure that escaped
    // the reports (kept in the request).
    int execute() override;

private:
    // The type under the scan lock (one thread configures a type at a time),
    // then the object; null, reported, when either fails.
    Fachobjekt* Erzeuge();
    // Enters the object under the identifier and, when asked, makes the
    // identifier its own; failures are reported.
    void Registriere(Fachobjekt* objekt);

    XMLEingabeKonverter* m_pKonverter;
    XMLAdapter* m_pAdapter;
    Text m_strKlasse;
    Text m_strLokaleId;
    Datenbestand* m_pBestand;
    XMLAdapter::Statistik* m_pStatistik;
    Objektartfilter const* m_pFilter;
    Sync::CriticalRegion* m_pScanSperre;
    bool m_bLokaleIdAlsObjektId;
};

VERDIL_PRIVAT_ENDE

} // namespace Verdil

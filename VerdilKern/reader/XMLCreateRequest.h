#pragma once
// Worker task of the identifier scan: makes the empty domain objects of a run
// of elements the scan found and enters each under the element's
// document-local identifier. The scan hands a run at a time, so that the pool's
// hand-over and the scan lock are paid once per run, not once per element.
// Every failure is reported here and swallowed, so one object that cannot be
// made does not stop the load; the request always finishes as a success.

#include "Text.h"
#include "VerdilExport.h"
#include "XMLAdapter.h"
#include "reader/XMLRequestBasis.h"

#include <vector>

namespace Verdil {

class Datenbestand;
class Objektartfilter;
class XMLEingabeKonverter;

VERDIL_PRIVAT_BEGINN

class VERDIL_EXPORT XMLCreateRequest : public XMLRequestBasis {
public:
    // One element found: its type name, its identifier and the dataset its
    // object goes into (null: a member object stays outside every dataset).
    struct Treffer {
        Text klasse;
        Text lokaleId;
        Datenbestand* bestand;
        // Its object is only noted (XMLAdapter::LokaleXmlIdVormerken).
        bool vormerken = false;
    };

    // Owned by the pool from TaskControl::Verarbeite on. scanSperre must
    // outlive the request.
    XMLCreateRequest(XMLEingabeKonverter* konverter, XMLAdapter* adapter, Text const& klasse, Text const& lokaleId,
                     bool lokaleIdAlsObjektId, Datenbestand* bestand, XMLAdapter::Statistik* statistik,
                     Objektartfilter const* filter, Sync::CriticalRegion* scanSperre);
    // A run of elements, taken over.
    XMLCreateRequest(XMLEingabeKonverter* konverter, XMLAdapter* adapter, std::vector<Treffer>&& treffer,
                     bool lokaleIdAlsObjektId, XMLAdapter::Statistik* statistik, Objektartfilter const* filter,
                     Sync::CriticalRegion* scanSperre);
    ~XMLCreateRequest() override;

    // Makes and registers the objects of the identifiers not yet registered; 0,
    // or the code of a failure that escaped the reports (kept in the request).
    int execute() override;

private:
    // The object of the hit, its type taken under the scan lock by the caller;
    // null, reported, when it cannot be made.
    Fachobjekt* Erzeuge(Treffer const& treffer, Objektart const* art);
    // Enters the object under the identifier (the scan lock held); failures
    // are reported, and a member object entered nowhere is destroyed.
    bool Registriere(Treffer const& treffer, Fachobjekt* objekt);

    XMLEingabeKonverter* m_pKonverter;
    XMLAdapter* m_pAdapter;
    std::vector<Treffer> m_Treffer;
    XMLAdapter::Statistik* m_pStatistik;
    Objektartfilter const* m_pFilter;
    Sync::CriticalRegion* m_pScanSperre;
    bool m_bLokaleIdAlsObjektId;
};

VERDIL_PRIVAT_ENDE

} // namespace Verdil

#pragma once
// Worker task of the filling pass: fills one created domain object from its
// member element. A failure stays in the request as a copy, which the pool
// throws again on the loading thread (TaskControl::PruefeStatus).

#include "VerdilExport.h"
#include "XMLAdapter.h"
#include "reader/XMLRequestBasis.h"
#include "xml/DOMNode.h"

namespace Verdil {

class Datenbestand;
class Fachobjekt;
class Objektartfilter;
class XMLEingabeKonverter;

VERDIL_PRIVAT_BEGINN

class VERDIL_EXPORT XMLInitRequest : public XMLRequestBasis {
public:
    // Owned by the pool from TaskControl::Verarbeite on. The element handle is
    // copied and holds its document until it is given back; fuellSperre (may
    // be null) guards giving it back and must outlive the request.
    XMLInitRequest(XMLEingabeKonverter* konverter, XMLAdapter* adapter, Fachobjekt* objekt,
                   XercesXML::DOMNode const& element, Datenbestand* bestand, XMLAdapter::Statistik* statistik,
                   Objektartfilter const* filter, Sync::CriticalRegion* fuellSperre);
    ~XMLInitRequest() override;

    // Fills the object and gives the element back; 0, or the failure's code
    // (1 for a toolkit failure, 0xA0490001 for a processor fault).
    int execute() override;

private:
    // Replaces the element by an empty handle, under the fill lock when there is one.
    void GibElementZurueck();

    XMLEingabeKonverter* m_pKonverter;
    XMLAdapter* m_pAdapter;
    Fachobjekt* m_pObjekt;
    XercesXML::DOMNode m_Element;
    Datenbestand* m_pBestand;
    XMLAdapter::Statistik* m_pStatistik;
    Objektartfilter const* m_pFilter;
    Sync::CriticalRegion* m_pFuellSperre;
};

VERDIL_PRIVAT_ENDE

} // namespace Verdil

#include "reader/XMLInitRequest.h"

#include "LoggingConditional.h"
#include "Sync.h"
#include "XMLEingabeKonverter.h"

namespace Verdil {

XMLInitRequest::XMLInitRequest(XMLEingabeKonverter* konverter, XMLAdapter* adapter, Fachobjekt* objekt,
                               XercesXML::DOMNode const& element, Datenbestand* bestand,
                               XMLAdapter::Statistik* statistik, Objektartfilter const* filter,
                               Sync::CriticalRegion* fuellSperre)
    : m_pKonverter(konverter), m_pAdapter(adapter), m_pObjekt(objekt), m_Element(element), m_pBestand(bestand),
      m_pStatistik(statistik), m_pFilter(filter), m_pFuellSperre(fuellSperre)
{
    TraceKonstruktion(__LINE__, "XMLInitRequest");
}

XMLInitRequest::~XMLInitRequest()
{
    LoggingConditional trace(4, __LINE__, "~XMLInitRequest", this);
    // A failed request still holds its element.
    GibElementZurueck();
}

int XMLInitRequest::execute()
{
    LoggingConditional trace(1, __LINE__, "execute", this);
    try {
        m_pAdapter->ObjektInitialisieren(m_pObjekt, m_Element, m_pBestand, m_pStatistik, m_pFilter, nullptr);
        GibElementZurueck();
        finished();
        return 0;
    } catch (...) {
        // The element goes back before finished files the failure: once the
        // loading thread has seen it, it may end the document and the lock.
        GibElementZurueck();
        return HalteFehler(std::current_exception(), m_pKonverter, true);
    }
}

void XMLInitRequest::GibElementZurueck()
{
    if (!m_Element.isValid())
        return;
    if (m_pFuellSperre != nullptr) {
        Sync::RegionLock sperre(m_pFuellSperre);
        m_Element = XercesXML::DOMNode();
    } else {
        m_Element = XercesXML::DOMNode();
    }
}

} // namespace Verdil

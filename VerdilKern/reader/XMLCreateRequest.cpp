#include "reader/XMLCreateRequest.h"

#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "LoggingConditional.h"
#include "Objektart.h"
#include "Sync.h"
#include "Umgebung.h"
#include "XMLEingabeKonverter.h"
#include "reader/Lesermeldungen.h"
#include "reader/Requestmeldungen.h"

namespace Verdil {

namespace M = Requestmeldung;

XMLCreateRequest::XMLCreateRequest(XMLEingabeKonverter* konverter, XMLAdapter* adapter, Text const& klasse,
                                   Text const& lokaleId, bool lokaleIdAlsObjektId, Datenbestand* bestand,
                                   XMLAdapter::Statistik* statistik, Objektartfilter const* filter,
                                   Sync::CriticalRegion* scanSperre)
    : m_pKonverter(konverter), m_pAdapter(adapter), m_strKlasse(klasse), m_strLokaleId(lokaleId),
      m_pBestand(bestand), m_pStatistik(statistik), m_pFilter(filter), m_pScanSperre(scanSperre),
      m_bLokaleIdAlsObjektId(lokaleIdAlsObjektId)
{
    TraceKonstruktion(__LINE__, "XMLCreateRequest");
}

XMLCreateRequest::~XMLCreateRequest()
{
    LoggingConditional trace(4, __LINE__, "~XMLCreateRequest", this);
}

int XMLCreateRequest::execute()
{
    LoggingConditional trace(1, __LINE__, "execute", this);
    try {
        if (Fachobjekt* objekt = Erzeuge())
            Registriere(objekt);
        finished();
        return 0;
    } catch (...) {
        return HalteFehler(std::current_exception(), m_pKonverter, false);
    }
}

Fachobjekt* XMLCreateRequest::Erzeuge()
{
    try {
        Objektart const* art = nullptr;
        {
            Sync::RegionLock sperre(m_pScanSperre);
            // An unknown name stays null and is refused below without making a type.
            art = Objektart::Suche(m_strKlasse, &m_pAdapter->GibVersion());
            if (art != nullptr)
                art->IstKonfiguriert();
        }
        return m_pAdapter->ObjektErzeugen(m_strKlasse, art, m_pBestand, m_pStatistik, m_pFilter, true);
    } catch (...) {
        Melde(Faden() + Text(M::kObjektart) + m_strKlasse + Text(M::kTrenner) +
              Debugtext(std::current_exception(), mt_logging, M::kUnbekanntErzeugung));
        return nullptr;
    }
}

void XMLCreateRequest::Registriere(Fachobjekt* objekt)
{
    try {
        {
            Sync::RegionLock sperre(m_pScanSperre);
            m_pAdapter->LokaleXmlIdSetzen(objekt, m_strLokaleId, false);
        }
        if (m_bLokaleIdAlsObjektId)
            objekt->ObjektIdSetzen(m_strLokaleId);
    } catch (MultipleLocalXmlId const& e) {
        Umgebung::Meldung(e.GibMeldungstext(), e.GibSchwere(), Lesermeldung::kSchluesselMehrfach);
        // A member entered nowhere could never be reached again.
        if (m_pBestand == nullptr)
            objekt->Vernichte();
    } catch (...) {
        Melde(Faden() + Text(M::kRegistrierung) + m_strLokaleId + Text(M::kFuer) + m_strKlasse + Text(M::kTrenner) +
              Debugtext(std::current_exception(), mt_warnung, M::kUnbekannt));
    }
}

} // namespace Verdil

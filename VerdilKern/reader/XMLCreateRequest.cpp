#include "reader/XMLCreateRequest.h"

#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "LoggingConditional.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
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
    : XMLCreateRequest(konverter, adapter, std::vector<Treffer>{Treffer{klasse, lokaleId, bestand}},
                       lokaleIdAlsObjektId, statistik, filter, scanSperre)
{
}

XMLCreateRequest::XMLCreateRequest(XMLEingabeKonverter* konverter, XMLAdapter* adapter,
                                   std::vector<Treffer>&& treffer, bool lokaleIdAlsObjektId,
                                   XMLAdapter::Statistik* statistik, Objektartfilter const* filter,
                                   Sync::CriticalRegion* scanSperre)
    : m_pKonverter(konverter), m_pAdapter(adapter), m_Treffer(std::move(treffer)), m_pStatistik(statistik),
      m_pFilter(filter), m_pScanSperre(scanSperre), m_bLokaleIdAlsObjektId(lokaleIdAlsObjektId)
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
        {
            // The objects made are held by their addresses until they are
            // registered: none may leave memory meanwhile.
            PasHaltebereich halt;
            // Under one hold of the scan lock: the identifiers already registered
            // (by an earlier pass or run) are left out, and the types are looked up
            // and configured (one thread configures a type at a time).
            std::vector<Objektart const*> arten(m_Treffer.size(), nullptr);
            std::vector<bool> neu(m_Treffer.size(), false);
            {
                Sync::RegionLock sperre(m_pScanSperre);
                Text const* letzteKlasse = nullptr;
                Objektart const* letzteArt = nullptr;
                for (std::size_t i = 0; i < m_Treffer.size(); ++i) {
                    Treffer const& t = m_Treffer[i];
                    if (Fachobjekt const* bekannt = m_pAdapter->ObjektNachLokalerIdSuchen(t.lokaleId)) {
                        m_pAdapter->KennungMehrfach(t.lokaleId, bekannt);
                        continue;
                    }
                    neu[i] = true;
                    if (letzteKlasse == nullptr || *letzteKlasse != t.klasse) {
                        letzteKlasse = &t.klasse;
                        try {
                            // An unknown name stays null and is refused by the creation without making a type.
                            letzteArt = Objektart::Suche(t.klasse, &m_pAdapter->GibVersion());
                            if (letzteArt != nullptr)
                                letzteArt->IstKonfiguriert();
                        } catch (...) {
                            // Reported by the creation below, which meets it again.
                            letzteArt = nullptr;
                        }
                    }
                    arten[i] = letzteArt;
                }
            }
            // The objects are made unlocked.
            std::vector<Fachobjekt*> objekte(m_Treffer.size(), nullptr);
            for (std::size_t i = 0; i < m_Treffer.size(); ++i)
                if (neu[i] && !m_Treffer[i].vormerken)
                    objekte[i] = Erzeuge(m_Treffer[i], arten[i]);
            std::vector<std::size_t> registriert;
            registriert.reserve(m_Treffer.size());
            {
                Sync::RegionLock sperre(m_pScanSperre);
                for (std::size_t i = 0; i < m_Treffer.size(); ++i) {
                    Treffer const& t = m_Treffer[i];
                    // A noted object is entered in the order of the run, as a
                    // made one; what cannot be noted is made here after all.
                    if (neu[i] && t.vormerken &&
                        !m_pAdapter->LokaleXmlIdVormerken(t.lokaleId, arten[i], t.bestand, m_pStatistik,
                                                          m_pFilter, m_bLokaleIdAlsObjektId))
                        objekte[i] = Erzeuge(t, arten[i]);
                    if (objekte[i] != nullptr && Registriere(t, objekte[i]))
                        registriert.push_back(i);
                }
            }
            if (m_bLokaleIdAlsObjektId)
                for (std::size_t i : registriert)
                    objekte[i]->ObjektIdSetzen(m_Treffer[i].lokaleId);
        }
        finished();
        return 0;
    } catch (...) {
        return HalteFehler(std::current_exception(), m_pKonverter, false);
    }
}

Fachobjekt* XMLCreateRequest::Erzeuge(Treffer const& treffer, Objektart const* art)
{
    try {
        // A member entered under its identifier takes it as its own at once;
        // one entered nowhere is destroyed.
        bool const kennungFolgt = m_bLokaleIdAlsObjektId && treffer.bestand == nullptr;
        return m_pAdapter->ObjektErzeugen(treffer.klasse, art, treffer.bestand, m_pStatistik, m_pFilter, true,
                                          kennungFolgt);
    } catch (...) {
        Melde(Faden() + Text(M::kObjektart) + treffer.klasse + Text(M::kTrenner) +
              Debugtext(std::current_exception(), mt_logging, M::kUnbekanntErzeugung));
        return nullptr;
    }
}

bool XMLCreateRequest::Registriere(Treffer const& treffer, Fachobjekt* objekt)
{
    try {
        m_pAdapter->LokaleXmlIdSetzen(objekt, treffer.lokaleId, false);
        return true;
    } catch (MultipleLocalXmlId const& e) {
        Umgebung::Meldung(e.GibMeldungstext(), e.GibSchwere(), Lesermeldung::kSchluesselMehrfach);
        // A member entered nowhere could never be reached again.
        if (treffer.bestand == nullptr)
            objekt->Vernichte();
    } catch (...) {
        Melde(Faden() + Text(M::kRegistrierung) + treffer.lokaleId + Text(M::kFuer) + treffer.klasse +
              Text(M::kTrenner) + Debugtext(std::current_exception(), mt_warnung, M::kUnbekannt));
    }
    return false;
}

} // namespace Verdil

#pragma once
// White-box access to the XML reader's identifier scan, shared by its tests and
// its benchmark: the scan alone, after what the load driver does before it.

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Text.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "xml/SAXReader.h"

#include <set>
#include <string>
#include <vector>

namespace Verdil {

struct LokaleIdsPruefer {
    // The SAX reader over the input, the header, the document's namespaces and
    // versions; faeden: the scan may use a pool.
    static void Vorbereite(XMLEingabeKonverter& k, bool faeden)
    {
        k.m_bMultithreading = faeden;
        k.ParseMethode(true);
        k.GibVersion(false)->Vernichte();
        k.createSAXReader(true);
        k.HeaderLaden(false);
        k.m_pAdapter->NamespaceReinit();
        k.m_pSAXReader->reset();
        std::set<std::string> const wurzeln{XMLAdapter::m_strObjectSet.AlsString(),
                                            XMLAdapter::m_strWfsFeatColl.AlsString()};
        k.m_pSAXReader->getNextElementName(wurzeln, 0, std::set<int>());
        std::vector<std::string> praefixe, uris;
        k.m_pSAXReader->getNamespaces(praefixe, uris);
        k.NamespaceLaden(praefixe, uris);
        k.m_pAdapter->InitPrefix();
    }
    // False after a cancel.
    static bool Scan(XMLEingabeKonverter& k) { return k.LokaleIdsRegistrierenSAX(nullptr, 0.0); }
    // What the end of the filling pass does: the geometry objects the scan
    // only noted and nothing asked for are made.
    static void Vorgemerkte(XMLEingabeKonverter& k) { k.m_pAdapter->VorgemerkteErzeugen(); }
    // What the filling pass does with the member objects of the identifiers
    // praefix0 .. praefix(n-1): each goes into a new dataset of the reader's
    // version, owned by the caller.
    static Datenbestand* Einsammeln(XMLEingabeKonverter& k, char const* praefix, int n)
    {
        Datenbestand* bestand = Datenbestand::Erzeuge(&k.m_Version);
        for (int i = 0; i < n; ++i)
            if (Fachobjekt* f = k.m_pAdapter->ObjektNachLokalerIdSuchen(Text(praefix + std::to_string(i))))
                bestand->Verschiebe(f);
        return bestand;
    }
    // The objects made, by the statistics.
    static unsigned Objekte(XMLEingabeKonverter& k)
    {
        unsigned n = 0;
        for (auto const& [art, eintrag] : k.m_mapStatistik)
            n += eintrag.second > 0 ? static_cast<unsigned>(eintrag.second) : 0u;
        return n;
    }
};

} // namespace Verdil

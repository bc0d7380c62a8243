#pragma once
// The tests' and benchmarks' access to what the XML reader keeps to the kernel
// (its one test friend), the identifier scan alone among it: the scan after
// what the load driver does before it.

#include "AufzaehlungenDienste.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Text.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "XMLEingabeKonverter.h"
#include "xml/SAXReader.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Verdil {

struct XMLEingabeKonverterZugriff {
    static XMLAdapter* Adapter(XMLEingabeKonverter& k) { return k.m_pAdapter; }
    static XMLAdapter::Statistik const& Statistik(XMLEingabeKonverter& k) { return k.m_mapStatistik; }
    static bool Einseitig(XMLEingabeKonverter const& k) { return k.m_bRelationenEinseitig; }
    static void Parsemethode(XMLEingabeKonverter& k, bool sax) { k.ParseMethode(sax); }
    static void Fadenweise(XMLEingabeKonverter& k, bool an) { k.m_bMultithreading = an; }
    static void Vorabscannen(bool an) { XMLEingabeKonverter::s_bVorabscannen = an; }
    static void Vorabfunde(bool an) { XMLEingabeKonverter::s_bVorabfundeNutzen = an; }
    static unsigned Vorabdurchlaeufe(XMLEingabeKonverter const& k) { return k.m_nVorabdurchlaeufe; }
    static bool Vergleiche(XMLEingabeKonverter& k, Version const& v, ComparisonOperator op)
    {
        return k.Vergleiche(v, op);
    }
    static Text Namespace(XMLEingabeKonverter& k, Version const* v) { return k.GibNamespace(v); }
    static Liste<Text> Namespaces(XMLEingabeKonverter& k) { return k.GibNamespaces(); }
    static Datenbestand* Bestand(XMLEingabeKonverter& k, Text const& p, bool erzeugen)
    {
        return k.GibDatenbestand(p, erzeugen);
    }
    static std::map<Text, Datenbestand*>& Bestaende(XMLEingabeKonverter& k) { return k.m_mapDatenbestaende; }
    static Text Versionstext(XMLEingabeKonverter& k) { return k.ErfrageVIAKATVersionString(); }
    static void ResetSAX(XMLEingabeKonverter& k, Text const& e, Text const& id) { k.resetSAXReader(e, id); }
    static bool SaxLeser(XMLEingabeKonverter const& k) { return k.m_pSAXReader != nullptr; }
    static void Namespaces(XMLEingabeKonverter& k, std::vector<std::string>& p, std::vector<std::string>& u)
    {
        k.NamespaceLaden(p, u);
    }
    static void SammleGeoFehler(XMLEingabeKonverter& k, unsigned modus, Text const& id, Eigenschaft const* e,
                                Text const& partner)
    {
        unsigned n = 0;
        k.SammleGeoFehler(modus, n, id, e, partner);
    }
    static void KorrigiereGeoFehler(XMLEingabeKonverter& k, unsigned modus, Datenbestand* d)
    {
        k.KorrigiereGeoFehler(modus, d);
    }
    static void BereinigeGeometrie(XMLEingabeKonverter& k, Datenbestand* d) { k.BereinigeGeometrie(d); }
    static std::size_t GeoFehler(XMLEingabeKonverter const& k) { return k.m_mapGeoFehler.size(); }
    static bool MerkeMitglied(XMLEingabeKonverter& k, uint64_t n) { return k.MerkeMitglied(n); }
    static bool IstMitglied(XMLEingabeKonverter const& k, uint64_t n) { return k.IstMitglied(n); }
    static void VergissMitglieder(XMLEingabeKonverter& k) { k.VergissMitglieder(); }
    // Loads into the dataset with the block length of the filling pass given.
    static void LadeIn(XMLEingabeKonverter& k, Datenbestand* bestand, int32_t blockgroesse)
    {
        Version* v = k.GibVersion(false);
        v->Vernichte();
        k.m_nBlockgroesse = blockgroesse;
        k.Lade(bestand, nullptr, nullptr);
    }

    // The identifier scan alone, for its tests and its benchmark.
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

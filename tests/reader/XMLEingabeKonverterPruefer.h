#pragma once
// White-box access to the XML reader for its tests, and small documents of
// the sample catalogue's versions written to files.

#include "AufzaehlungenDienste.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachmodell.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "support/Halter.h"
#include "support/Mithoerer.h"
#include "support/Ordner.h"

#include <fstream>
#include <string>

namespace Verdil {

struct XMLEingabeKonverterPruefer {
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
};

} // namespace Verdil

namespace VerdilTest {

// The versioned base namespace of the standard's version.
inline std::string Basisnamensraum(int haupt, int unter)
{
    Halter<Verdil::Version> v(Verdil::Version::Erzeuge(haupt, unter, 0));
    return v->GibFachdatenmodell()->GibEigenschaft(Verdil::me_xmlnamespace, v.get()).AlsString();
}

// A document of a 1.x (EXPRESS-modelled) version: VIAKATObjektmenge with
// viakatObjekt members, GML bound to "gml".
inline std::string ExpressDokument(int unter, std::string const& kopf, std::string const& mitglieder)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
           "<VIAKATObjektmenge xmlns=\"" +
           Basisnamensraum(1, unter) +
           "\" xmlns:gml=\"http://www.opengis.net/gml\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
           "<VIAKATMetaDaten>" +
           kopf + "</VIAKATMetaDaten>\n" + mitglieder + "</VIAKATObjektmenge>\n";
}

// A document of a 2.x (UML-modelled) version: FeatureCollection with GML 3.2
// feature members.
inline std::string UmlDokument(int unter, std::string const& kopf, std::string const& mitglieder)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<FeatureCollection xmlns=\"" +
           Basisnamensraum(2, unter) +
           "\" xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "gml:id=\"FC_1\">\n<VIAKATMetaDaten>" +
           kopf + "</VIAKATMetaDaten>\n" + mitglieder + "</FeatureCollection>\n";
}

// A file of the document in a folder of the test, with its input and reader.
class Leserfixture : public MitMithoerer {
protected:
    using P = Verdil::XMLEingabeKonverterPruefer;

    Verdil::XMLEingabeKonverter* Leser(std::string const& text, char const* name = "dokument.xml")
    {
        m_strDatei = m_Ordner.Pfad() + "/" + name;
        std::ofstream(m_strDatei, std::ios::binary) << text;
        m_Eingabe.reset(Verdil::DateiEingabe::Erzeuge(Verdil::Text(m_strDatei)));
        m_Leser.reset(Verdil::XMLEingabeKonverter::Erzeuge(m_Eingabe.get()));
        // The sample catalogue's documents carry no schema of their own.
        m_Leser->ValidiereSchema(false);
        return m_Leser.get();
    }
    Verdil::Datenbestand* Lade()
    {
        m_Bestand.reset(m_Leser->Lade(nullptr, nullptr));
        return m_Bestand.get();
    }
    // With blocks of the filling pass of that length, into a dataset of
    // version 2.019 (see LadeIn); an ordinary load without.
    Verdil::Datenbestand* Lade(int32_t blockgroesse)
    {
        if (blockgroesse <= 0)
            return Lade();
        Halter<Verdil::Version> v(Verdil::Version::Erzeuge(2, 19, 0));
        m_Bestand.reset(Verdil::Datenbestand::Erzeuge(v.get()));
        P::LadeIn(*m_Leser, m_Bestand.get(), blockgroesse);
        return m_Bestand.get();
    }
    // The thread count a test sets goes back when it ends.
    void SetUp() override
    {
        MitMithoerer::SetUp();
        m_nThreadsVorher = Verdil::Umgebung::m_nNumThreads;
    }
    void TearDown() override
    {
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        Verdil::Umgebung::m_nNumThreads = m_nThreadsVorher;
        MitMithoerer::TearDown();
    }
    int Meldungen(std::string const& teil) const
    {
        int n = 0;
        for (auto const& m : hoerer->meldungen)
            n += m.text.find(teil) != std::string::npos;
        return n;
    }

    Verdil::Testhilfe::Ordner m_Ordner;
    std::string m_strDatei;
    Halter<Verdil::DateiEingabe> m_Eingabe;
    Halter<Verdil::XMLEingabeKonverter> m_Leser;
    Halter<Verdil::Datenbestand> m_Bestand;
    unsigned m_nThreadsVorher = 0;
};

} // namespace VerdilTest

#pragma once
// The XML reader for its tests: its access struct, and small documents of the
// sample catalogue's versions written to files.

#include "AufzaehlungenDienste.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachmodell.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "support/Halter.h"
#include "support/Mithoerer.h"
#include "support/Ordner.h"
#include "support/XMLEingabeKonverterZugriff.h"

#include <fstream>
#include <string>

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

// The schema identifiers of a header of the two versions most tests read.
inline std::string const kKennung1015 = "<schema_identifiers>VIAKAT 1.015</schema_identifiers>";
inline std::string const kKennung2019 = "<schema_identifiers>VIAKAT 2.019</schema_identifiers>";

// A feature member of a 2.x document around its object.
inline std::string Mitglied(std::string const& inhalt)
{
    return "<gml:featureMember>" + inhalt + "</gml:featureMember>\n";
}

// A file of the document in a folder of the test, with its input and reader.
class Leserfixture : public MitMithoerer {
protected:
    using P = Verdil::XMLEingabeKonverterZugriff;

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

// The reader fixture with a dataset of version 2.019 that a test fills, writes
// and reads back.
class Schreibfixture : public Leserfixture {
protected:
    void SetUp() override
    {
        Leserfixture::SetUp();
        version.reset(Verdil::Version::Erzeuge(2, 19, 0));
        bestand.reset(Verdil::Datenbestand::Erzeuge(version.get()));
    }
    void TearDown() override
    {
        bestand.reset();
        Leserfixture::TearDown();
    }

    Halter<Verdil::Version> version;
    Halter<Verdil::Datenbestand> bestand;
};

} // namespace VerdilTest

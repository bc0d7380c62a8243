#pragma once
// What the tests of the main road's C functions share: a fixture that calls
// through the C interface as a host does (codes, exception handles, text buffers,
// handles freed with VerdilObjekt_Vernichte) and the sample files.

#include "Datenbestand.h"
#include "VerdilObjekt.h"
#include "VerdilStdC.h"
#include "support/Fassadenprobe.h"
#include "support/Bestandsvergleich.h"
#include "support/Katalogpfade.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace StdCHauptwegProbe {

// The sample document and its CTE form, of the sample catalogue's version 2.019.
inline std::string const kXmlDokument = std::string(Verdil::Testhilfe::kBeispieldaten) + "/netz-2019.xml";
inline std::string const kCteDokument = std::string(Verdil::Testhilfe::kCTEDaten) + "/netz-2019.cte";

// A file's bytes.
inline std::string Datei(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// The kernel object behind a handle of the C interface, as the tests look into it.
template <class T>
T* Kern(void* handle)
{
    return dynamic_cast<T*>(VerdilTest::KernVon(handle));
}

class CAufrufe : public ::testing::Test {
protected:
    ~CAufrufe() override
    {
        for (auto it = m_vHandles.rbegin(); it != m_vHandles.rend(); ++it)
            VerdilObjekt_Vernichte(*it, nullptr);
        for (CText* t : m_vTexte)
            VerdilCBefreieText(&t);
    }

    // The code of a call as uint32_t (0 for success). The exception a failure
    // handed out is read into m_strMeldung and m_strKlasse, then freed.
    uint32_t C(int32_t code)
    {
        m_strMeldung.clear();
        m_strKlasse.clear();
        if (m_pExc != nullptr) {
            m_strMeldung = Lies(Ausnahme_GibMeldungstext, m_pExc);
            m_strKlasse = Lies(VerdilObjekt_GibKlassenname, m_pExc);
            VerdilObjekt_Vernichte(m_pExc, nullptr);
            m_pExc = nullptr;
        }
        return static_cast<uint32_t>(code);
    }

    // A text argument, freed with the fixture.
    CText* T(std::string const& text)
    {
        CText* t = VerdilCErzeugeText(static_cast<uint32_t>(text.size()));
        // The characters run on past the four the struct declares.
        char* zeichen = t->zeichen;
        std::memcpy(zeichen, text.data(), text.size());
        zeichen[text.size()] = '\0';
        t->nLaenge = static_cast<uint32_t>(text.size());
        m_vTexte.push_back(t);
        return t;
    }

    // A handle freed with the fixture, after those kept later.
    void* Behalte(void* handle)
    {
        if (handle != nullptr)
            m_vHandles.push_back(handle);
        return handle;
    }

    // The text a text function gives for the handle ("" after a failure).
    static std::string Lies(int32_t (*f)(void*, CText**, void**), void* handle)
    {
        CText* t = nullptr;
        void* exc = nullptr;
        std::string s;
        if (f(handle, &t, &exc) == 0 && t != nullptr)
            s.assign(t->zeichen, t->nLaenge);
        VerdilObjekt_Vernichte(exc, nullptr);
        VerdilCBefreieText(&t);
        return s;
    }

    // The texts of a collection of texts, which is freed.
    static std::vector<std::string> Texte(Collection* c)
    {
        std::vector<std::string> texte;
        if (c == nullptr)
            return texte;
        auto* const elemente = static_cast<CText**>(VerdilC_Elemente(c));
        for (int32_t i = 0; i < c->nAnzahl; ++i)
            texte.emplace_back(elemente[i]->zeichen, elemente[i]->nLaenge);
        VernichteCollection(c);
        return texte;
    }

    // A reader of XML/GML or of CTE over a file input, and the input, both kept.
    void* Leser(std::string const& pfad, bool cte)
    {
        void* eingabe = nullptr;
        void* leser = nullptr;
        EXPECT_EQ(C(DateiEingabe_Erzeuge(&eingabe, &m_pExc, T(pfad))), 0u) << m_strMeldung;
        Behalte(eingabe);
        EXPECT_EQ(C(cte ? CTEEingabeKonverter_Erzeuge(&leser, &m_pExc, eingabe)
                        : XMLEingabeKonverter_Erzeuge(&leser, &m_pExc, eingabe)),
                  0u)
            << m_strMeldung;
        return Behalte(leser);
    }
    void* XmlLeser(std::string const& pfad) { return Leser(pfad, false); }
    void* CteLeser(std::string const& pfad) { return Leser(pfad, true); }

    // The dataset a reader loads, kept (null after a failure).
    void* Lade(void* leser)
    {
        void* bestand = nullptr;
        EXPECT_EQ(C(EingabeKonverter_Lade_0(leser, &bestand, &m_pExc)), 0u) << m_strMeldung;
        return Behalte(bestand);
    }

    // The objects per type of a dataset, by the C functions.
    std::map<std::string, uint32_t> Zaehle(void* bestand)
    {
        std::map<std::string, uint32_t> anzahl;
        Collection* arten = nullptr;
        EXPECT_EQ(C(Datenbestand_GibObjektarten(bestand, &arten, &m_pExc)), 0u) << m_strMeldung;
        for (std::string const& art : Texte(arten)) {
            uint32_t n = 0;
            EXPECT_EQ(C(Datenbestand_GibAnzahlObjekte(bestand, &n, &m_pExc, T(art))), 0u);
            anzahl[art] = n;
        }
        return anzahl;
    }

    // What differs between two datasets, object by object and value by value
    // (support/Bestandsvergleich.h): empty when the second holds what the first does.
    static std::vector<std::string> Unterschiede(void* erwartet, void* gelesen,
                                                 VerdilTest::Vergleichsregeln const& regeln = {})
    {
        return VerdilTest::Bestandsunterschiede(Kern<Verdil::Datenbestand>(erwartet),
                                                Kern<Verdil::Datenbestand>(gelesen), regeln);
    }

    uint32_t Anzahl(void* bestand)
    {
        uint32_t n = 0;
        EXPECT_EQ(C(Datenbestand_GibAnzahl(bestand, &n, &m_pExc)), 0u) << m_strMeldung;
        return n;
    }

    void* m_pExc = nullptr;
    std::string m_strMeldung;
    std::string m_strKlasse;

private:
    std::vector<void*> m_vHandles;
    std::vector<CText*> m_vTexte;
};

// The sample catalogue ships no XML schemas of its versions: the readers of these
// tests load without schema validation.
class OhneValidierung : public CAufrufe {
protected:
    void SetUp() override
    {
        ASSERT_EQ(C(Umgebung_GibXMLSchemavalidierung(&m_nVorher, &m_pExc)), 0u);
        ASSERT_EQ(C(Umgebung_SetzeXMLSchemavalidierung(&m_pExc, 0)), 0u);
    }
    void TearDown() override { C(Umgebung_SetzeXMLSchemavalidierung(&m_pExc, m_nVorher)); }

    uint8_t m_nVorher = 1;
};

} // namespace StdCHauptwegProbe

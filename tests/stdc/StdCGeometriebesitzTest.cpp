// One geometry never has two owners: an object that takes a geometry another
// value holds (another object's lent value, a copy of it, a host's value given
// to two objects) holds a copy of its own, single, in a list or in a set, and
// the two objects go in either order, or with their dataset, leaving the other
// whole; written and read back, the dataset holds both, and after the first
// went, the other's alone.

#include "Fachobjekt.h"
#include "Objektart.h"
#include "StdCHauptwegProbe.h"
#include "platform/LebendeObjekte.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using StdCHauptwegProbe::Kern;
using StdCHauptwegProbe::kXmlDokument;

namespace {

// The ways by which a second object comes to the first one's geometry.
enum class Zugang { GeliehenerWert, KopierterWert, EinWirtswertZweimal };
// The value's aggregation: one geometry, a list of one, a set of two.
enum class Wertform { einzeln, liste, menge };
// What goes first: the first object's value, the second's, or the whole dataset.
enum class Reihenfolge { ErstesZuerst, ZweitesZuerst, Datenbestand };

char const* Name(Zugang z)
{
    return z == Zugang::GeliehenerWert  ? "another object's lent value"
           : z == Zugang::KopierterWert ? "a copy of that value"
                                        : "one host value given to both";
}
char const* Name(Wertform f)
{
    return f == Wertform::einzeln ? "single" : f == Wertform::liste ? "list" : "set";
}
char const* Name(Reihenfolge r)
{
    return r == Reihenfolge::ErstesZuerst    ? "first object's value first"
           : r == Reihenfolge::ZweitesZuerst ? "second object's value first"
                                             : "with the dataset";
}

constexpr char kEigenschaft[] = "Liniengeometrie";

class StdCGeometriebesitz : public StdCHauptwegProbe::OhneValidierung {
protected:
    // A host value of the form over new lines of the host's.
    void* Wirtswert(Wertform form)
    {
        auto linie = [this](char const* wkt) {
            void* g = nullptr;
            EXPECT_EQ(C(Geometrie_Erzeuge_0(&g, &m_pExc, 2, 25832, T(wkt))), 0u) << m_strMeldung;
            return g;
        };
        void* erste = linie("LINESTRING (580000 5400000 -99999,580200 5400300 -99999)");
        void* wert = nullptr;
        int32_t const rc = form == Wertform::einzeln
            ? AnyType_Erzeuge_Geometrie(&wert, &m_pExc, erste)
            : AnyType_Erzeuge_Geometrie_1(&wert, &m_pExc, erste, form == Wertform::liste);
        EXPECT_EQ(C(rc), 0u) << m_strMeldung;
        if (form == Wertform::menge) {
            EXPECT_EQ(C(AnyType_FuegeHinzu_Geometrie(wert, &m_pExc, linie("LINESTRING (580300 5400000 -99999,580400 5400100 -99999)"))), 0u)
                << m_strMeldung;
        }
        return wert;
    }

    void Setze(void* objekt, void* wert)
    {
        ASSERT_EQ(C(Fachobjekt_Setze(objekt, &m_pExc, T(kEigenschaft), wert)), 0u) << m_strMeldung;
    }

    // The geometries of the object's value: each handle with its WKT.
    std::vector<std::pair<void*, std::string>> Geometrien(void* objekt)
    {
        std::vector<std::pair<void*, std::string>> geometrien;
        void* wert = nullptr;
        EXPECT_EQ(C(Fachobjekt_Gib(objekt, &wert, &m_pExc, T(kEigenschaft))), 0u) << m_strMeldung;
        uint8_t unbelegt = 1;
        EXPECT_EQ(C(AnyType_IstUnbelegt(wert, &unbelegt, &m_pExc)), 0u);
        if (unbelegt)
            return geometrien;
        uint32_t anzahl = 0;
        EXPECT_EQ(C(AnyType_GibAnzahl(wert, &anzahl, &m_pExc)), 0u);
        std::vector<void*> handles(anzahl);
        EXPECT_EQ(C(AnyType_GibAlle_Geometrie(wert, &m_pExc, handles.data())), 0u) << m_strMeldung;
        for (void* g : handles)
            geometrien.emplace_back(g, Lies(Geometrie_GibWKT, g));
        return geometrien;
    }

    // Whether the geometry of that address and number still lives.
    static bool Lebt(void* g, std::map<void*, uint64_t> const& nummern)
    {
        return Verdil::Plattform::LebendeObjekte::Enthaelt(g) &&
            static_cast<Verdil::VerdilObjekt*>(g)->GibIdentifizierer() == nummern.at(g);
    }

    static std::vector<std::string> Texte(std::vector<std::pair<void*, std::string>> const& geometrien)
    {
        std::vector<std::string> texte;
        for (auto const& [g, wkt] : geometrien)
            texte.push_back(wkt);
        std::sort(texte.begin(), texte.end());
        return texte;
    }

    // The lines of every object of the dataset that has the property, sorted.
    std::vector<std::string> Linien(void* bestand)
    {
        std::vector<std::string> linien;
        void* e = nullptr;
        EXPECT_EQ(C(Datenbestand_GibEnumerator_0(bestand, &e, &m_pExc)), 0u);
        uint8_t ende = 0;
        while (C(DatenbestandEnumerator_IstBeendet(e, &ende, &m_pExc)) == 0 && !ende) {
            void* objekt = nullptr;
            EXPECT_EQ(C(DatenbestandEnumerator_GibObjekt_Fachobjekt(e, &objekt, &m_pExc)), 0u);
            if (Kern<Verdil::Fachobjekt>(objekt)->GibObjektart()->GibName() == Verdil::Text("Abschnitt"))
                for (std::string const& wkt : Texte(Geometrien(objekt)))
                    linien.push_back(wkt);
            EXPECT_EQ(C(DatenbestandEnumerator_Weiter(e, &m_pExc)), 0u);
        }
        VerdilObjekt_Vernichte(e, nullptr);
        std::sort(linien.begin(), linien.end());
        return linien;
    }

    // The dataset written as XML into the file and read back (kept).
    void* SchreibeUndLade(void* bestand, std::string const& name)
    {
        std::string const pfad = m_Ordner.Unter(name);
        void* ausgabe = nullptr;
        EXPECT_EQ(C(DateiAusgabe_Erzeuge(&ausgabe, &m_pExc, T(pfad))), 0u);
        void* schreiber = nullptr;
        EXPECT_EQ(C(XMLAusgabeKonverter_Erzeuge(&schreiber, &m_pExc, ausgabe)), 0u);
        EXPECT_EQ(C(AusgabeKonverter_Entlade(schreiber, &m_pExc, bestand)), 0u) << m_strMeldung;
        VerdilObjekt_Vernichte(schreiber, nullptr);
        VerdilObjekt_Vernichte(ausgabe, nullptr);
        return Lade(XmlLeser(pfad));
    }

    void* Suche(void* bestand, char const* kennung)
    {
        void* objekt = nullptr;
        EXPECT_EQ(C(Datenbestand_Suche(bestand, &objekt, &m_pExc, T(kennung))), 0u) << m_strMeldung;
        return objekt;
    }

    Verdil::Testhilfe::Ordner m_Ordner;
};

TEST_F(StdCGeometriebesitz, AnObjectThatTakesAGeometryAnotherValueHoldsTakesACopyOfItsOwn)
{
    int fall = 0;
    for (Zugang zugang : {Zugang::GeliehenerWert, Zugang::KopierterWert, Zugang::EinWirtswertZweimal}) {
        for (Wertform form : {Wertform::einzeln, Wertform::liste, Wertform::menge}) {
            for (Reihenfolge reihenfolge :
                 {Reihenfolge::ErstesZuerst, Reihenfolge::ZweitesZuerst, Reihenfolge::Datenbestand}) {
                SCOPED_TRACE(std::string(Name(zugang)) + ", " + Name(form) + ", " + Name(reihenfolge));
                void* bestand = nullptr;
                ASSERT_EQ(C(EingabeKonverter_Lade_0(XmlLeser(kXmlDokument), &bestand, &m_pExc)), 0u)
                    << m_strMeldung;
                void* erstes = Suche(bestand, "a1");
                ASSERT_NE(erstes, nullptr);
                void* version = nullptr;
                ASSERT_EQ(C(Datenbestand_GibVersion(bestand, &version, &m_pExc)), 0u);
                void* art = nullptr;
                ASSERT_EQ(C(Objektart_Gib(&art, &m_pExc, T("Abschnitt"), version)), 0u);
                void* zweites = nullptr;
                ASSERT_EQ(C(Datenbestand_FuegeHinzu(bestand, &zweites, &m_pExc, art)), 0u) << m_strMeldung;
                void* nummer = nullptr;
                ASSERT_EQ(C(AnyType_Erzeuge_Text(&nummer, &m_pExc, T("0816"))), 0u);
                ASSERT_EQ(C(Fachobjekt_Setze(zweites, &m_pExc, T("Abschnitts_Astnummer"), nummer)), 0u)
                    << m_strMeldung;
                VerdilObjekt_Vernichte(nummer, nullptr);

                void* wirt = Wirtswert(form);
                Setze(erstes, wirt);
                if (zugang == Zugang::EinWirtswertZweimal) {
                    Setze(zweites, wirt);
                } else {
                    void* geliehen = nullptr;
                    ASSERT_EQ(C(Fachobjekt_Gib(erstes, &geliehen, &m_pExc, T(kEigenschaft))), 0u);
                    if (zugang == Zugang::GeliehenerWert) {
                        Setze(zweites, geliehen);
                    } else {
                        void* kopie = nullptr;
                        ASSERT_EQ(C(AnyType_Kopiere(geliehen, &kopie, &m_pExc)), 0u);
                        Setze(zweites, kopie);
                        // The host frees its copy at once: the object keeps its own.
                        EXPECT_EQ(C(VerdilObjekt_Vernichte(kopie, &m_pExc)), 0u) << m_strMeldung;
                    }
                }
                EXPECT_EQ(C(VerdilObjekt_Vernichte(wirt, &m_pExc)), 0u) << m_strMeldung;

                auto const ersteGeometrien = Geometrien(erstes);
                auto const zweiteGeometrien = Geometrien(zweites);
                ASSERT_EQ(ersteGeometrien.size(), form == Wertform::menge ? 2u : 1u);
                EXPECT_EQ(Texte(zweiteGeometrien), Texte(ersteGeometrien));
                for (auto const& [g, wkt] : ersteGeometrien)
                    for (auto const& [h, text] : zweiteGeometrien)
                        EXPECT_NE(g, h) << "one geometry, two owners: " << wkt;
                // By their numbers: what the read-backs make may take their addresses.
                std::map<void*, uint64_t> nummern;
                for (auto const& geometrien : {ersteGeometrien, zweiteGeometrien})
                    for (auto const& [g, wkt] : geometrien)
                        nummern[g] = static_cast<Verdil::VerdilObjekt*>(g)->GibIdentifizierer();

                // Written and read back, the dataset holds both objects' lines.
                void* wieder = SchreibeUndLade(bestand, "besitz-" + std::to_string(fall++) + ".xml");
                ASSERT_NE(wieder, nullptr);
                // Each object's lines, once per object; of a set in this
                // single-valued property the writer writes the first (and says so).
                std::vector<std::string> linien;
                std::vector<std::string> geschrieben;
                for (auto const* geometrien : {&ersteGeometrien, &zweiteGeometrien}) {
                    for (auto const& [g, wkt] : *geometrien)
                        linien.push_back(wkt);
                    geschrieben.push_back(geometrien->front().second);
                }
                std::sort(linien.begin(), linien.end());
                std::sort(geschrieben.begin(), geschrieben.end());
                EXPECT_EQ(Linien(bestand), linien);
                EXPECT_EQ(Linien(wieder), geschrieben);
                // A list of one comes back as the single value it writes.
                VerdilTest::Vergleichsregeln regeln;
                regeln.ohne = {kEigenschaft};
                EXPECT_EQ(Unterschiede(bestand, wieder, regeln), std::vector<std::string>{});

                // Each goes alone; the other reads on, and is written and read
                // back alone.
                if (reihenfolge == Reihenfolge::Datenbestand) {
                    EXPECT_EQ(C(VerdilObjekt_Vernichte(bestand, &m_pExc)), 0u) << m_strMeldung;
                    for (auto const& geometrien : {ersteGeometrien, zweiteGeometrien})
                        for (auto const& [g, wkt] : geometrien)
                            EXPECT_FALSE(Lebt(g, nummern)) << wkt;
                    continue;
                }
                void* zuerst = reihenfolge == Reihenfolge::ErstesZuerst ? erstes : zweites;
                void* danach = zuerst == erstes ? zweites : erstes;
                auto const bleibend = Geometrien(danach);
                EXPECT_EQ(C(Fachobjekt_Loesche_0(zuerst, &m_pExc, T(kEigenschaft))), 0u) << m_strMeldung;
                EXPECT_EQ(Geometrien(zuerst).size(), 0u);
                EXPECT_EQ(Geometrien(danach), bleibend);
                void* allein = SchreibeUndLade(bestand, "besitz-" + std::to_string(fall++) + ".xml");
                ASSERT_NE(allein, nullptr);
                EXPECT_EQ(Linien(allein), std::vector<std::string>{bleibend.front().second});
                EXPECT_EQ(C(Fachobjekt_Loesche_0(danach, &m_pExc, T(kEigenschaft))), 0u) << m_strMeldung;
                EXPECT_EQ(Geometrien(danach).size(), 0u);
                // Every geometry of both went.
                for (auto const& geometrien : {ersteGeometrien, zweiteGeometrien})
                    for (auto const& [g, wkt] : geometrien)
                        EXPECT_FALSE(Lebt(g, nummern)) << wkt;
                EXPECT_EQ(C(VerdilObjekt_Vernichte(bestand, &m_pExc)), 0u) << m_strMeldung;
            }
        }
    }
}

} // namespace

// Transactions, the transfer of database rows into a dataset and out of it, and
// foreign data, through the C functions.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "StdCHauptwegProbe.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using StdCHauptwegProbe::Kern;

namespace {

constexpr uint32_t kNichtDa = 0xA0499005u;


class StdCTransfer : public StdCHauptwegProbe::OhneValidierung {
protected:
    void* Objekt(void* bestand, char const* kennung)
    {
        void* o = nullptr;
        EXPECT_EQ(C(Datenbestand_Suche(bestand, &o, &m_pExc, T(kennung))), 0u);
        return o;
    }
    static double Station(void* objekt)
    {
        return Kern<Fachobjekt>(objekt)->Gib(Text("Station"))->Gib<double>();
    }
    static void SetzeStation(void* objekt, double wert)
    {
        AnyType* w = AnyType::Erzeuge<double>(wert);
        Kern<Fachobjekt>(objekt)->Setze(Text("Station"), w);
        w->Vernichte();
    }
    // A value handle, kept.
    template <class T>
    void* Wert(T const& wert)
    {
        return Behalte(static_cast<VerdilObjekt*>(AnyType::Erzeuge<T>(wert)));
    }
};

TEST_F(StdCTransfer, ATransactionIsRolledBackOrCommitted)
{
    void* bestand = Lade(XmlLeser(StdCHauptwegProbe::kXmlDokument));
    void* punkt = Objekt(bestand, "sp2");
    ASSERT_NE(punkt, nullptr);
    double const station = Station(punkt);

    uint8_t aktiv = 1;
    ASSERT_EQ(C(Transaktion_IstAktiv(&aktiv, &m_pExc)), 0u);
    ASSERT_EQ(aktiv, 0);
    // With recording off a commit does nothing and leaves the handle valid.
    void* t = nullptr;
    ASSERT_EQ(C(Transaktion_Beginne(&t, &m_pExc, bestand)), 0u);
    ASSERT_EQ(C(Transaktion_Uebernimm_0(t, &m_pExc)), 0u);
    EXPECT_TRUE(VerdilObjekt::IstLebend(static_cast<VerdilObjekt*>(t)));
    ASSERT_EQ(C(VerdilObjekt_Vernichte(t, &m_pExc)), 0u);

    ASSERT_EQ(C(Transaktion_Aktiviere(&m_pExc)), 0u);
    ASSERT_EQ(C(Transaktion_Beginne(&t, &m_pExc, bestand)), 0u);
    void* dieselbe = nullptr;
    ASSERT_EQ(C(Transaktion_Beginne(&dieselbe, &m_pExc, bestand)), 0u);
    EXPECT_EQ(dieselbe, t);
    void* laufend = nullptr;
    ASSERT_EQ(C(Datenbestand_GibTransaktion(bestand, &laufend, &m_pExc)), 0u);
    EXPECT_EQ(laufend, t);
    SetzeStation(punkt, 7.5);
    ASSERT_EQ(C(Transaktion_Verwirf_0(t, &m_pExc)), 0u) << m_strMeldung;
    EXPECT_EQ(Station(punkt), station);
    ASSERT_EQ(C(Datenbestand_GibTransaktion(bestand, &laufend, &m_pExc)), 0u);
    EXPECT_EQ(laufend, nullptr);

    // A new transaction; committed, the change stays.
    ASSERT_EQ(C(Transaktion_Beginne(&t, &m_pExc, bestand)), 0u);
    SetzeStation(punkt, 9.25);
    ASSERT_EQ(C(Transaktion_Uebernimm_1(t, &m_pExc, 1)), 0u) << m_strMeldung;
    EXPECT_EQ(Station(punkt), 9.25);
    ASSERT_EQ(C(Transaktion_Deaktiviere(&m_pExc)), 0u);
    ASSERT_EQ(C(Transaktion_IstAktiv(&aktiv, &m_pExc)), 0u);
    EXPECT_EQ(aktiv, 0);

    EXPECT_EQ(C(Transaktion_Beginne(&t, &m_pExc, nullptr)), 0xA0499021u);
    EXPECT_EQ(m_strMeldung, "Transaktion kann ohne Datenbestand nicht erzeugt werden.");
}

TEST_F(StdCTransfer, TheImporterMakesObjectsOnlyWhenAskedTo)
{
    void* bestand = Lade(XmlLeser(StdCHauptwegProbe::kXmlDokument));
    uint32_t const vorher = Anzahl(bestand);
    void* importeur = nullptr;
    ASSERT_EQ(C(DBImporteur_Erzeuge(&importeur, &m_pExc, bestand)), 0u);
    Behalte(importeur);
    void* id = Wert<Text>(Text("7"));
    void* station = Wert<double>(3.5);
    EXPECT_EQ(C(DBImporteur_Uebernimm(importeur, &m_pExc, T("DB"), id, T("Strassenpunkt"), T("Station"), station, 0, 0)),
              kNichtDa);
    EXPECT_NE(m_strMeldung.find(" existiert nicht."), std::string::npos) << m_strMeldung;
    EXPECT_EQ(Anzahl(bestand), vorher);
    ASSERT_EQ(C(DBImporteur_Uebernimm(importeur, &m_pExc, T("DB"), id, T("Strassenpunkt"), T("Station"), station, 0, 1)),
              0u)
        << m_strMeldung;
    EXPECT_EQ(Anzahl(bestand), vorher + 1);
    EXPECT_EQ(C(DBImporteur_Verflechte(importeur, &m_pExc)), 0u);
    // A property the type lacks.
    EXPECT_EQ(C(DBImporteur_Uebernimm(importeur, &m_pExc, T("DB"), id, T("Strassenpunkt"), T("Farbe"), station, 0, 1)),
              0xA0492003u);
}

TEST_F(StdCTransfer, TheExporterWalksAllObjectsOrThoseOfTheListedTypes)
{
    void* version = nullptr;
    void* bestand = Lade(XmlLeser(StdCHauptwegProbe::kXmlDokument));
    ASSERT_EQ(C(Datenbestand_GibVersion(bestand, &version, &m_pExc)), 0u);
    void* leer = nullptr;
    ASSERT_EQ(C(Datenbestand_Erzeuge(&leer, &m_pExc, version)), 0u);
    Behalte(leer);
    auto const exporteur = [&](void* b) {
        void* x = nullptr;
        EXPECT_EQ(C(DBExporteur_Erzeuge_0(&x, &m_pExc, b)), 0u);
        return Behalte(x);
    };
    auto const zaehle = [&](void* e) {
        uint32_t n = 0;
        uint8_t ende = 0;
        while (C(ExportEnumerator_IstBeendet(e, &ende, &m_pExc)) == 0 && !ende) {
            void* o = nullptr;
            EXPECT_EQ(C(ExportEnumerator_GibObjekt_Fachobjekt(e, &o, &m_pExc)), 0u);
            EXPECT_NE(o, nullptr);
            ++n;
            EXPECT_EQ(C(ExportEnumerator_Weiter(e, &m_pExc)), 0u);
        }
        return n;
    };

    void* nichts = nullptr;
    ASSERT_EQ(C(DBExporteur_GibEnumerator_0(exporteur(leer), &nichts, &m_pExc)), 0u);
    Behalte(nichts);
    uint8_t ende = 0;
    ASSERT_EQ(C(ExportEnumerator_IstBeendet(nichts, &ende, &m_pExc)), 0u);
    EXPECT_EQ(ende, 1);
    void* o = reinterpret_cast<void*>(1);
    ASSERT_EQ(C(ExportEnumerator_GibObjekt_Fachobjekt(nichts, &o, &m_pExc)), 0u);
    EXPECT_EQ(o, nullptr);

    void* x = exporteur(bestand);
    void* alle = nullptr;
    ASSERT_EQ(C(DBExporteur_GibEnumerator_0(x, &alle, &m_pExc)), 0u);
    Behalte(alle);
    // Before the walk reaches its first object there is none.
    ASSERT_EQ(C(ExportEnumerator_GibObjekt_Fachobjekt(alle, &o, &m_pExc)), 0u);
    EXPECT_EQ(o, nullptr);
    uint32_t const gezaehlt = zaehle(alle);
    EXPECT_GT(gezaehlt, 0u);
    ASSERT_EQ(C(ExportEnumerator_ZumAnfang(alle, &m_pExc)), 0u);
    EXPECT_EQ(zaehle(alle), gezaehlt);

    // The listed types only; the list may go right after the call.
    Collection* arten = ErzeugeCollection(1, 98, 2, 1);
    Version* v = Version::Erzeuge(2, 19, 0);
    auto* elemente = static_cast<void**>(VerdilC_Elemente(arten));
    elemente[0] = const_cast<Objektart*>(Objektart::Gib(Text("Strassenpunkt"), v));
    void* punkte = nullptr;
    ASSERT_EQ(C(DBExporteur_GibEnumerator_1(x, &punkte, &m_pExc, arten)), 0u) << m_strMeldung;
    Behalte(punkte);
    VernichteCollection(arten);
    v->Vernichte();
    EXPECT_EQ(zaehle(punkte), 2u);
}

TEST_F(StdCTransfer, ForeignObjectsAreCountedFoundAndLinked)
{
    void* leer = nullptr;
    ASSERT_EQ(C(IsybauObjekt_Importiere(&leer, &m_pExc, nullptr)), 0u);
    Behalte(leer);
    uint32_t n = 9;
    ASSERT_EQ(C(Fremddatenbestand_GibAnzahl(leer, &n, &m_pExc)), 0u);
    EXPECT_EQ(n, 0u);

    void* eingabe = nullptr;
    ASSERT_EQ(C(DateiEingabe_Erzeuge(&eingabe, &m_pExc,
                                     T(std::string(Testhilfe::kIsybauDaten) + "/isybau-stammdaten.xml"))),
              0u);
    Behalte(eingabe);
    void* fremd = nullptr;
    ASSERT_EQ(C(IsybauObjekt_Importiere(&fremd, &m_pExc, eingabe)), 0u);
    Behalte(fremd);
    ASSERT_EQ(C(Fremddatenbestand_GibAnzahl(fremd, &n, &m_pExc)), 0u);
    ASSERT_GT(n, 0u);
    void* jenseits = reinterpret_cast<void*>(1);
    ASSERT_EQ(C(Fremddatenbestand_GibObjekt(fremd, &jenseits, &m_pExc, n)), 0u);
    EXPECT_EQ(jenseits, nullptr);
    Collection* alle = nullptr;
    ASSERT_EQ(C(Fremddatenbestand_GibObjekte(fremd, &alle, &m_pExc)), 0u);
    ASSERT_NE(alle, nullptr);
    EXPECT_EQ(alle->nAnzahl, static_cast<int32_t>(n));
    EXPECT_EQ(alle->nTyp, 102);
    void* erstes = nullptr;
    ASSERT_EQ(C(Fremddatenbestand_GibObjekt(fremd, &erstes, &m_pExc, 0)), 0u);
    EXPECT_EQ(static_cast<void**>(VerdilC_Elemente(alle))[0], erstes);
    VernichteCollection(alle);

    std::string const kennung = Lies(Fremdobjekt_GibID, erstes);
    EXPECT_FALSE(kennung.empty());
    EXPECT_FALSE(Lies(Fremdobjekt_GibObjektartname, erstes).empty());
    void* gefunden = nullptr;
    ASSERT_EQ(C(Fremddatenbestand_Suche(fremd, &gefunden, &m_pExc, T(kennung))), 0u);
    EXPECT_EQ(Lies(Fremdobjekt_GibID, gefunden), kennung);
    ASSERT_EQ(C(Fremddatenbestand_Suche(fremd, &gefunden, &m_pExc, T("keines"))), 0u);
    EXPECT_EQ(gefunden, nullptr);

    void* bestand = Lade(XmlLeser(StdCHauptwegProbe::kXmlDokument));
    void* punkt = nullptr;
    ASSERT_EQ(C(Datenbestand_Suche(bestand, &punkt, &m_pExc, T("po1"))), 0u);
    uint8_t geaendert = 9;
    ASSERT_EQ(C(Fremdobjekt_Verknuepfe(erstes, &geaendert, &m_pExc, punkt)), 0u);
    EXPECT_EQ(geaendert, 1);
    ASSERT_EQ(C(Fremdobjekt_Verknuepfe(erstes, &geaendert, &m_pExc, punkt)), 0u);
    EXPECT_EQ(geaendert, 0);
    Collection* verknuepft = nullptr;
    ASSERT_EQ(C(Fremdobjekt_GibFachobjekte(erstes, &verknuepft, &m_pExc)), 0u);
    ASSERT_NE(verknuepft, nullptr);
    EXPECT_EQ(verknuepft->nAnzahl, 1);
    EXPECT_EQ(verknuepft->nTyp, 18);
    EXPECT_EQ(static_cast<void**>(VerdilC_Elemente(verknuepft))[0], punkt);
    VernichteCollection(verknuepft);
    ASSERT_EQ(C(Fremdobjekt_Loese(erstes, &geaendert, &m_pExc, punkt)), 0u);
    EXPECT_EQ(geaendert, 1);
    ASSERT_EQ(C(Fremdobjekt_Loese(erstes, &geaendert, &m_pExc, punkt)), 0u);
    EXPECT_EQ(geaendert, 0);
}

} // namespace

// The undo log on loaded documents, for every kind of change (values set,
// added and removed, geometry, relations, key values, objects destroyed and
// created): rolled back, the dataset is as it was before; committed, it is as
// the same changes leave it without a transaction. Both with an unbounded pool
// and with one of eight frames, where the objects the log names leave memory
// and come back while the changes and the undo run, with threads off and four;
// freed objects are poisoned, so that a record that kept an address fails at
// once. Run under AddressSanitizer and ThreadSanitizer as well.

#include "support/Dokumentvergleich.h"
#include "support/Dokumentvervielfachung.h"
#include "support/Goldvergleich.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"
#include "support/PasIdentifiziererZugriff.h"

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Transaktion.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "objects/Freigabegift.h"
#include "paging/PasVerweis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

// The careful host's helpers have the plain names a host would give them: their
// own namespace keeps them apart from the other tests of a unity batch.
namespace Transaktionswirt {
namespace {

// Enough copies that a pool of eight frames (some 2,700 objects) holds far
// less than the dataset; with an unbounded pool a few do.
constexpr int kKopien1008 = 200;
constexpr int kKopien2019 = 250;
constexpr int kKopienUnbegrenzt = 20;

// The 1.008 sample: lines of line elements in a list relation, points.
std::string Muster1008()
{
    return std::string(Testhilfe::kBeispieldokumente) + "/test.xml";
}

// The 2.019 sample: values of every kind, geometry properties, key tables,
// relations of one and of many partners.
std::string Muster2019()
{
    return std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml";
}

// ------------------------------------------------------------ a careful host

std::string Id(char const* name, int kopie)
{
    return "k" + std::to_string(kopie) + "_" + name;
}

Fachobjekt* Objekt(Datenbestand* bestand, std::string const& id)
{
    Fachobjekt* objekt = bestand->Suche(Text(id));
    if (objekt == nullptr)
        throw std::runtime_error("kein Objekt " + id);
    return objekt;
}

using Wert = Halter<AnyType>;

template <class T>
Wert Einzeln(T const& wert)
{
    return Wert(AnyType::Erzeuge<T>(wert));
}

Wert Bezug(Fachobjekt* objekt)
{
    return Wert(AnyType::Erzeuge<Fachobjekt*>(objekt));
}

Wert Form(eGeoTyp typ, std::string const& wkt)
{
    return Wert(AnyType::Erzeuge<Geometrie*>(
        Geometrie::Erzeuge(typ, krs_ETRS89_UTM32, krs_undefiniert, Text(wkt.c_str()))));
}

// Each write pins the object while it runs, as a host that holds it by address.
void Setze(Datenbestand* bestand, std::string const& id, char const* name, AnyType const* wert)
{
    Fachobjekt* objekt = Objekt(bestand, id);
    FixMe halt(objekt);
    objekt->Setze(Text(name), wert);
}

void FuegeHinzu(Datenbestand* bestand, std::string const& id, char const* name, AnyType const* wert)
{
    Fachobjekt* objekt = Objekt(bestand, id);
    FixMe halt(objekt);
    objekt->FuegeHinzu(Text(name), wert);
}

void Loesche(Datenbestand* bestand, std::string const& id, char const* name, AnyType const* wert)
{
    Fachobjekt* objekt = Objekt(bestand, id);
    FixMe halt(objekt);
    objekt->Loesche(Text(name), wert);
}

// The partners a relation of the object names, as handles: they outlive the
// swap-outs that their objects may not.
std::vector<PasIdentifizierer> Partner(Fachobjekt* objekt, char const* name)
{
    FixMe halt(objekt);
    std::vector<PasIdentifizierer> partner;
    AnyType const* wert = objekt->Gib(Text(name));
    AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
    for (; !e->IstBeendet(); ++*e)
        partner.emplace_back(e->GibWert());
    e->Vernichte();
    return partner;
}

void Vernichte(PasIdentifizierer const& handle)
{
    Fachobjekt* objekt = handle;
    if (objekt == nullptr)
        throw std::runtime_error("Objekt fehlt");
    objekt->Vernichte();
}

// A key-table entry of the dataset, made outside the transaction.
void Schluessel(Datenbestand* bestand, char const* art, char const* kennung, char const* langtext)
{
    Fachobjekt* objekt = bestand->FuegeHinzu(Objektart::Gib(Text(art), &bestand->GibVersion()));
    FixMe halt(objekt);
    objekt->SetzeObjektId(Text(art) + Text(".") + Text(kennung));
    objekt->Setze(Text("Kennung"), Einzeln(Text(kennung)).get());
    objekt->Setze(Text("Langtext"), Einzeln(Text(langtext)).get());
}

// ------------------------------------------------------------ the changes

void Werte(Datenbestand* b, int kopien)
{
    for (int n = 0; n < kopien; ++n) {
        Setze(b, Id("w1", n), "Ganz100", Einzeln(n % 100).get());
        Setze(b, Id("w1", n), "Reell", Einzeln(n + 0.25).get());
        Setze(b, Id("w1", n), "Wahr", Einzeln(false).get());
        Setze(b, Id("s1", n), "Bezeichnung", Einzeln(Text(("B " + std::to_string(n)).c_str())).get());
        Setze(b, Id("sp2", n), "Station", Einzeln(100.0 + n).get());
        Setze(b, Id("a1", n), "Abschnitts_Astnummer", Einzeln(Text("4711")).get());
    }
}

void Hinzufuegen(Datenbestand* b, int kopien)
{
    for (int n = 0; n < kopien; ++n) {
        // A list takes what it holds once more at its end.
        FuegeHinzu(b, Id("w1", n), "Kard", Einzeln(3).get());
        FuegeHinzu(b, Id("w2", n), "Kard", Einzeln(5).get());
        // A single value becomes a set of two.
        FuegeHinzu(b, Id("s1", n), "Bezeichnung", Einzeln(Text("Zweitname")).get());
        FuegeHinzu(b, Id("w1", n), "Ganz100", Einzeln(n % 100).get());
    }
}

void Entfernen(Datenbestand* b, int kopien)
{
    for (int n = 0; n < kopien; ++n) {
        Loesche(b, Id("w1", n), "Kard", Einzeln(4).get());
        Loesche(b, Id("w2", n), "Pflicht", nullptr);
        Loesche(b, Id("a1", n), "Abschnitts_Astnummer", Einzeln(Text("0815")).get());
        Loesche(b, Id("a1", n), "hat_Strassenpunkt", Bezug(Objekt(b, Id("sp2", n))).get());
        Loesche(b, Id("sp2", n), "Abstand_zur_Bestandsachse", Einzeln(1.25).get());
    }
}

void Geometrien(Datenbestand* b, int kopien)
{
    for (int n = 0; n < kopien; ++n) {
        std::string const y = std::to_string(5400000 + n);
        Setze(b, Id("s1", n), "Achse",
              Form(geo_linie, "LINESTRING (580000 " + y + ",580500 " + y + ")").get());
        Setze(b, Id("a1", n), "Liniengeometrie",
              Form(geo_linie, "LINESTRING (580000 5400000,580100 " + y + ",580200 5400100)").get());
        Setze(b, Id("po1", n), "dargestellt_von_Punkt", Form(geo_punkt, "POINT (580100 " + y + ")").get());
    }
}

void Relationen(Datenbestand* b, int kopien)
{
    for (int n = 0; n < kopien; ++n) {
        int const m = (n + 1) % kopien;
        // One partner replaced: the new one takes the object into its set.
        Setze(b, Id("t1", n), "auf_Abschnitt_oder_Ast", Bezug(Objekt(b, Id("a1", m))).get());
        FuegeHinzu(b, Id("w1", n), "r", Bezug(Objekt(b, Id("z1", m))).get());
        Setze(b, Id("sp1", n), "auf_Abschnitt_oder_Ast", Bezug(Objekt(b, Id("a1", m))).get());
    }
}

void Listenrelationen(Datenbestand* b, int kopien)
{
    // Each line takes the first element of the next line at its end: the
    // element's single line becomes two.
    for (int n = 0; n < kopien; ++n) {
        std::vector<PasIdentifizierer> const linie = Partner(Objekt(b, Id("l1", n)), "dargestellt_von_Linie");
        std::vector<PasIdentifizierer> const naechste =
            Partner(Objekt(b, Id("l1", (n + 1) % kopien)), "dargestellt_von_Linie");
        std::vector<PasIdentifizierer> const elemente =
            Partner(naechste.at(0), "besteht_aus_Linienelementen");
        Fachobjekt* ziel = linie.at(0);
        FixMe halt(ziel);
        ziel->FuegeHinzu(Text("besteht_aus_Linienelementen"), Bezug(elemente.at(0)).get());
    }
}

void SchluesselVorbereiten(Datenbestand* b, int)
{
    Schluessel(b, "Strassenklasse", "B", "Bundesstrasse");
    Schluessel(b, "Kreisart", "K", "Kreisfreie Stadt");
}

void Schluesselwerte(Datenbestand* b, int kopien)
{
    for (int n = 0; n < kopien; ++n) {
        Setze(b, Id("s1", n), "Strassenklasse", Bezug(Objekt(b, "Strassenklasse.B")).get());
        Setze(b, Id("vb1", n), "Kreisart", Bezug(Objekt(b, "Kreisart.K")).get());
    }
}

// Every fifth object of each copy's kinds, and a key entry many refer to.
void Vernichten2019(Datenbestand* b, int kopien)
{
    char const* const namen[] = {"w1", "z1", "a1", "sp1", "s1"};
    std::vector<PasIdentifizierer> weg;
    for (int n = 0; n < kopien; ++n)
        weg.emplace_back(Objekt(b, Id(namen[n % 5], n)));
    weg.emplace_back(Objekt(b, "Strassenklasse.A"));
    for (PasIdentifizierer const& h : weg)
        Vernichte(h);
}

// Line elements, lines, points and positions, the parts the reader made.
void Vernichten1008(Datenbestand* b, int kopien)
{
    std::vector<PasIdentifizierer> weg;
    for (int n = 0; n < kopien; ++n) {
        std::vector<PasIdentifizierer> const linie = Partner(Objekt(b, Id("l1", n)), "dargestellt_von_Linie");
        switch (n % 5) {
        case 0:
            weg.push_back(Partner(linie.at(0), "besteht_aus_Linienelementen").at(0));
            break;
        case 1:
            weg.emplace_back(Objekt(b, Id("p1", n)));
            break;
        case 2:
            weg.push_back(linie.at(0));
            break;
        case 3:
            weg.push_back(
                Partner(Partner(Objekt(b, Id("p2", n)), "dargestellt_von_Punkt").at(0), "hat_Lage").at(0));
            break;
        default:
            weg.push_back(Partner(linie.at(0), "besteht_aus_Linienelementen").at(1));
            break;
        }
    }
    for (PasIdentifizierer const& h : weg)
        Vernichte(h);
}

void Erzeugen(Datenbestand* b, int kopien)
{
    Objektart const* art = Objektart::Gib(Text("Wertetest"), &b->GibVersion());
    for (int n = 0; n < kopien; ++n) {
        Fachobjekt* neu = b->FuegeHinzu(art);
        FixMe halt(neu);
        neu->SetzeObjektId(Text(("neu_" + std::to_string(n)).c_str()));
        neu->Setze(Text("Ganz100"), Einzeln(n % 100).get());
        neu->Setze(Text("Kard"), Wert(AnyType::Erzeuge<int>(n % 7, true)).get());
        neu->Setze(Text("r"), Bezug(Objekt(b, Id("z1", n))).get());
    }
}

struct Aenderung {
    char const* name;
    std::string (*muster)();
    // The copies of the sample that a small pool needs.
    int kopien;
    // Made in both datasets before the transaction begins, or null.
    void (*vorbereiten)(Datenbestand*, int kopien);
    void (*aendern)(Datenbestand*, int kopien);
};

Aenderung const kAenderungen[] = {
    {"Setzen", Muster2019, kKopien2019, nullptr, Werte},
    {"Hinzufuegen", Muster2019, kKopien2019, nullptr, Hinzufuegen},
    {"Entfernen", Muster2019, kKopien2019, nullptr, Entfernen},
    {"Geometrie", Muster2019, kKopien2019, nullptr, Geometrien},
    {"Relation", Muster2019, kKopien2019, nullptr, Relationen},
    {"Listenrelation", Muster1008, kKopien1008, nullptr, Listenrelationen},
    {"Schluessel", Muster2019, kKopien2019, SchluesselVorbereiten, Schluesselwerte},
    {"Vernichten", Muster2019, kKopien2019, nullptr, Vernichten2019},
    {"Linienteile", Muster1008, kKopien1008, nullptr, Vernichten1008},
    {"Erzeugen", Muster2019, kKopien2019, nullptr, Erzeugen},
};

// ------------------------------------------------------------ the table

struct Fall {
    Aenderung const* aenderung;
    bool uebernehmen;
    unsigned pool;
    unsigned threads;
};

std::vector<Fall> Faelle()
{
    std::vector<Fall> faelle;
    for (Aenderung const& a : kAenderungen)
        for (bool uebernehmen : {false, true})
            for (unsigned pool : {0u, 8u})
                for (unsigned threads : {0u, 4u})
                    faelle.push_back({&a, uebernehmen, pool, threads});
    return faelle;
}

std::string Fallname(::testing::TestParamInfo<Fall> const& info)
{
    Fall const& f = info.param;
    return std::string(f.aenderung->name) + (f.uebernehmen ? "_Uebernommen" : "_Verworfen") + "_Pool" +
        std::to_string(f.pool) + "_Faeden" + std::to_string(f.threads);
}

// The sample copied, made once for each size.
std::string const& Dokument(std::string const& muster, int kopien)
{
    static std::map<std::string, std::string> dokumente;
    std::string& text = dokumente[muster + "/" + std::to_string(kopien)];
    if (text.empty())
        text = VerdilTest::Vervielfacht(VerdilTest::Gold::Lies(muster), kopien);
    return text;
}

Halter<Datenbestand> Lade(std::string const& pfad)
{
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
    leser->ValidiereSchema(false);
    Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
    EXPECT_TRUE(bestand) << leser->GibLadefehler().AlsString();
    return bestand;
}

// A dataset as the XML writer writes it, its members counted, and its objects.
struct Abzug {
    std::map<std::string, int> elemente;
    unsigned int anzahl = 0;
};

Abzug Geschrieben(Datenbestand* bestand, std::string const& pfad)
{
    {
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand);
    }
    return {VerdilTest::Elemente(VerdilTest::Gold::Lies(pfad)), bestand->GibAnzahl()};
}

class TransaktionTabelle : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        Umgebung::Objekt();
        m_nPoolVorher = Umgebung::m_nPagePoolSize;
        m_bFaedenVorher = Umgebung::GibNebenlaeufigkeit();
        m_nThreadsVorher = Umgebung::GibEinstellung<int>(es_AnzahlThreads);
        Fall const& f = GetParam();
        m_nKopien = f.pool == 0 ? kKopienUnbegrenzt : f.aenderung->kopien;
        m_strDokument = m_Ordner.Schreibe("dokument.xml", Dokument(f.aenderung->muster(), m_nKopien));
        // Poisoned releases: an address kept across a swap-out fails at once.
        PasIdentifiziererZugriff::Neustart(0, kStufeFreigabegift);
        m_pSoll = &Erwartet();
        PasIdentifiziererZugriff::Neustart(f.pool, kStufeFreigabegift);
        Umgebung::SetzeNebenlaeufigkeit(f.threads != 0);
        Umgebung::SetzeEinstellung(es_AnzahlThreads, f.threads == 0 ? -1 : static_cast<int>(f.threads));
    }
    void TearDown() override
    {
        Transaktion::Deaktiviere();
        Umgebung::SetzeEinstellung(es_AnzahlThreads, m_nThreadsVorher);
        Umgebung::SetzeNebenlaeufigkeit(m_bFaedenVorher);
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher);
    }

    // What the row's dataset is to be at its end: as loaded and prepared
    // (rolled back), or as the changes leave it without a transaction
    // (committed). Made once for each change, size and ending, with an
    // unbounded pool and threads off, before the row's own settings.
    Abzug const& Erwartet()
    {
        static std::map<std::string, Abzug> erwartet;
        Fall const& f = GetParam();
        std::string const schluessel = std::string(f.aenderung->name) + "/" + std::to_string(m_nKopien) +
            "/" + (f.uebernehmen ? "1" : "0");
        auto const da = erwartet.find(schluessel);
        if (da != erwartet.end())
            return da->second;
        Halter<Datenbestand> bestand = Lade(m_strDokument);
        if (f.aenderung->vorbereiten)
            f.aenderung->vorbereiten(bestand.get(), m_nKopien);
        if (f.uebernehmen)
            f.aenderung->aendern(bestand.get(), m_nKopien);
        return erwartet[schluessel] = Geschrieben(bestand.get(), m_Ordner.Unter("erwartet.xml"));
    }

    // The change inside a transaction, ended as the row says: what failed, or empty.
    std::string Fuehre(Datenbestand* bestand, bool uebernehmen)
    {
        Transaktion::Aktiviere();
        Transaktion* t = Transaktion::Beginne(bestand);
        std::string fehler;
        try {
            GetParam().aenderung->aendern(bestand, m_nKopien);
            if (uebernehmen)
                t->Uebernimm(true);
            else
                t->Verwirf(true);
        } catch (Ausnahme const& a) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(a.GibCode()));
            fehler = std::string(code) + " " + a.GibMeldungstext().AlsString();
        } catch (std::exception const& e) {
            fehler = e.what();
        }
        Transaktion::Deaktiviere();
        // Ended, failed or not, the transaction is gone.
        EXPECT_EQ(bestand->GibTransaktion(), nullptr);
        return fehler;
    }

    Testhilfe::Ordner m_Ordner;
    int m_nKopien = 0;
    std::string m_strDokument;
    Abzug const* m_pSoll = nullptr;
    unsigned m_nPoolVorher = 0;
    bool m_bFaedenVorher = false;
    int m_nThreadsVorher = 0;
};

} // namespace

TEST_P(TransaktionTabelle, EndedTransactionLeavesTheDatasetAsItsEndPromises)
{
    Fall const& f = GetParam();
    Halter<Datenbestand> bestand = Lade(m_strDokument);
    ASSERT_TRUE(bestand);
    if (f.aenderung->vorbereiten)
        f.aenderung->vorbereiten(bestand.get(), m_nKopien);
    uint64_t const vorher = GibPasAuslagerungen();
    EXPECT_EQ(Fuehre(bestand.get(), f.uebernehmen), "");
    if (f.pool != 0) {
        EXPECT_GT(GibPasAuslagerungen() - vorher, 100u) << "objects left memory during the transaction";
    }
    Abzug const ist = Geschrieben(bestand.get(), m_Ordner.Unter("geschrieben.xml"));
    EXPECT_TRUE(ist.elemente == m_pSoll->elemente)
        << VerdilTest::Unterschied(m_pSoll->elemente, ist.elemente);
    EXPECT_EQ(ist.anzahl, m_pSoll->anzahl);
}

INSTANTIATE_TEST_SUITE_P(Aenderungen, TransaktionTabelle, ::testing::ValuesIn(Faelle()), Fallname);

namespace {

// The members a walk over the dataset meets; each one is read, so that the
// walk takes every object through the pool.
unsigned int Mitglieder(Datenbestand const* bestand)
{
    unsigned int anzahl = 0;
    Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter())
        if (!e->GibObjekt<Fachobjekt*>()->GibObjektId().AlsString().empty())
            ++anzahl;
    return anzahl;
}

class TransaktionSeitenpool : public ::testing::Test {
protected:
    void SetUp() override
    {
        Umgebung::Objekt();
        m_nPoolVorher = Umgebung::m_nPagePoolSize;
        PasIdentifiziererZugriff::Neustart(8, kStufeFreigabegift);
    }
    void TearDown() override
    {
        Transaktion::Deaktiviere();
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher);
    }

    Testhilfe::Ordner m_Ordner;
    unsigned m_nPoolVorher = 0;
};

} // namespace

// Destroyed inside a transaction, an object stays in its dataset marked
// deleted: the page store swaps it out and reads it back as any other, and
// every walk still passes over it; rolled back, it is there again.
TEST_F(TransaktionSeitenpool, AnObjectDestroyedInATransactionStaysDeletedAcrossSwapOuts)
{
    Halter<Datenbestand> bestand =
        Lade(m_Ordner.Schreibe("dokument.xml", Dokument(Muster2019(), kKopien2019)));
    ASSERT_TRUE(bestand);
    unsigned int const alle = Mitglieder(bestand.get());
    Transaktion::Aktiviere();
    Transaktion* t = Transaktion::Beginne(bestand.get());
    std::vector<PasIdentifizierer> weg;
    try {
        for (int n = 0; n < kKopien2019; ++n)
            weg.emplace_back(Objekt(bestand.get(), Id("w1", n)));
        for (PasIdentifizierer const& h : weg)
            Vernichte(h);
        uint64_t const vorher = GibPasAuslagerungen();
        for (int walk = 0; walk < 2; ++walk)
            EXPECT_EQ(Mitglieder(bestand.get()), alle - weg.size());
        EXPECT_GT(GibPasAuslagerungen() - vorher, 1000u) << "the walks took the objects through the pool";
        for (PasIdentifizierer const& h : weg) {
            Fachobjekt* objekt = h;
            ASSERT_NE(objekt, nullptr);
            EXPECT_TRUE(objekt->IstGeloescht());
        }
        t->Verwirf(true);
    } catch (Ausnahme const& a) {
        ADD_FAILURE() << a.GibMeldungstext().AlsString();
    }
    EXPECT_EQ(Mitglieder(bestand.get()), alle);
}

} // namespace Transaktionswirt

// Whole-dataset copy, conversion through registered converters, and the
// migration driver along the sample catalogue's version chain: a copy and a
// round trip keep every value and relation (compared as a walk of both
// datasets), a cancel and a failure part-way leave the source as it was, and a
// failure carries out nothing that lived in the intermediate datasets.

#include "Abbruchsignal.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Fortschrittswaechter.h"
#include "GeoPunkt.h"
#include "ObjektWandler.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Migrationsprobe.h"
#include "support/KatalogPruefer.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Verdil;
using Testhilfe::Mitschrift;
using VerdilTest::Fange;
using VerdilTest::Halter;
using namespace VerdilTest::Migration;

namespace {

using WertPtr = Halter<AnyType>;

// Every object of the dataset as one line: identifier, type, and each carried
// property with its value (relations as the partners' identifiers, sorted),
// the lines sorted. Two datasets with equal walks hold the same content.
std::vector<std::string> Abbild(Datenbestand const* bestand)
{
    std::vector<std::string> zeilen;
    Halter<Datenbestand::FachobjektEnumerator> e(bestand->GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt const* o = e->GibObjekt<Fachobjekt const*>();
        // The version is not part of the line, so a dataset of 2.016 can be compared directly with
        // its counterpart of 2.020.
        std::string zeile = o->GibObjektId().AlsString() + "|" + o->GibObjektartname().AlsString();
        for (Eigenschaft const* eig : o->GibObjektart()->GibEigenschaften(true)) {
            // Implicit and artificial properties stay out, so datasets that differ in these alone
            // still count as equal.
            if (eig->IstImplizit() || eig->IstKuenstlich())
                continue;
            AnyType const* w = o->Gib(eig->GibName());
            // An unset property is skipped rather than written as an empty entry, so a type that
            // has gained or lost a property without a value between two versions gives the same
            // line.
            if (w->IstUnbelegt())
                continue;
            zeile += "|" + eig->GibName().AlsString() + "=";
            // Relations are written by the partners' identifiers because the partner objects
            // themselves differ between a source and its copy. The trailing comma after each name
            // is harmless, as both walks write it alike.
            if (w->GibTyp() == typ_fachobjekt) {
                std::vector<std::string> partner;
                Halter<AnyType::AnyEnumerator<Fachobjekt*>> p(w->GibEnumerator<Fachobjekt*>());
                for (; !p->IstBeendet(); p->Weiter())
                    partner.push_back(p->GibObjekt()->GibObjektId().AlsString());
                // The order of an ordered relation is content and must survive a copy; in an
                // unordered one it is chance. Partners S2 and S1 in that order give "S2,S1," when
                // ordered and "S1,S2," otherwise.
                if (!w->IstGeordnet())
                    std::sort(partner.begin(), partner.end());
                for (std::string const& id : partner)
                    zeile += id + ",";
            } else {
                zeile += w->GibText().AlsString();
            }
        }
        zeilen.push_back(zeile);
    }
    // The order of the walk is not content, so the lines are sorted before two datasets are
    // compared.
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

// Matches the whole text and the report type together. The type defaults to information, so a test
// that expects a warning has to pass mt_warnung or it finds nothing.
bool Gemeldet(Mitschrift const& m, std::string const& text, eMeldTyp typ = mt_info)
{
    for (Testhilfe::Eintrag const& e : m->m_vEintraege)
        if (e.text == text && e.typ == typ)
            return true;
    return false;
}

// Cancels at the n-th poll.
class Abbruch : public Abbruchsignal {
public:
    explicit Abbruch(int nach) : m_nNach(nach) {}
    // The count goes up before the comparison. With nach = 2 the first poll answers false, the
    // second true, and so does any later one; the count keeps running, which lets a test see
    // whether polling stopped.
    bool Empfange() override { return ++m_nGefragt >= m_nNach; }
    int m_nGefragt = 0;

private:
    int m_nNach;
};

// Installs a cancel signal for the length of a scope. It owns the new signal and merely borrows
// the previous one, which it puts back at the end so that the next test starts from the same
// environment.
class Abbruchregistrierung {
public:
    explicit Abbruchregistrierung(int nach) : m_pSignal(new Abbruch(nach))
    {
        m_pVorher = Umgebung::Registriere(m_pSignal);
    }
    ~Abbruchregistrierung()
    {
        // The previous signal goes back first; destroying the own signal before that would leave
        // the environment holding a dead pointer.
        Umgebung::Registriere(m_pVorher);
        m_pSignal->Vernichte();
    }
    Abbruch* m_pSignal;
    Abbruchsignal* m_pVorher;
};

// Counts the progress reports of one operation.
class Zaehler : public Fortschrittswaechter {
public:
    // The nested conditional picks one of three counters, and the increment applies to the member
    // picked. A report that is neither start nor end counts as a step.
    void Melde(int wert, eFortTyp typ) override
    {
        (typ == ft_start ? starts : typ == ft_ende ? enden : schritte) += 1;
        // Start and end reports leave the last step value alone, so it can still be read after the
        // operation has finished.
        letzter = typ == ft_schritt ? wert : letzter;
    }
    int starts = 0, schritte = 0, enden = 0, letzter = 0;
};

// The same scope guard for the progress watcher: the counter is installed on construction, and on
// destruction the earlier watcher is put back before the counter is destroyed.
class Fortschrittsregistrierung {
public:
    Fortschrittsregistrierung() : m_pZaehler(new Zaehler) { m_pVorher = Umgebung::Registriere(m_pZaehler); }
    ~Fortschrittsregistrierung()
    {
        Umgebung::Registriere(m_pVorher);
        m_pZaehler->Vernichte();
    }
    Zaehler* m_pZaehler;
    Fortschrittswaechter* m_pVorher;
};

class BestandFixture : public ::testing::Test {
protected:
    // Three migration test objects of the version: values of four kinds and
    // relations r (with the inverse s) among them.
    static void FuelleMigrationstest(Datenbestand* b)
    {
        Fachobjekt* a = Neu(b, "Migrationstest", "A");
        Fachobjekt* c = Neu(b, "Migrationstest", "C");
        Fachobjekt* d = Neu(b, "Migrationstest", "D");
        Setze<int>(a, "Ganz", 7);
        Setze<double>(a, "Reell", 2.5);
        // Letters outside ASCII make a loss in text handling visible in the compared lines. C gets
        // no number at all, so unset values are covered too.
        Setze<Text>(a, "Text", Text("Ä und ß"));
        Setze<Text>(c, "Text", Text("c"));
        Setze<int>(d, "Ganz", -3);
        // The links are A to C, A to D and C to D. C is thus both source and target, and D has two
        // partners on its inverse side, A and C.
        Verbinde(a, "r", {c, d}, false);
        Verbinde(c, "r", {d}, false);
    }
};

// ------------------------------------------------------------------ copy

class Bestandskopie : public BestandFixture {};

TEST_F(Bestandskopie, KeepsEveryPropertyRelationAndGeometry)
{
    // Declared before the datasets, so the version is released after them.
    auto v = V(2, 19);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v.get()));
    Fachobjekt* w = Neu(quelle.get(), "Wertetest", "W");
    Fachobjekt* z1 = Neu(quelle.get(), "Wertetest_Ziel", "Z1");
    Fachobjekt* z2 = Neu(quelle.get(), "Wertetest_Ziel", "Z2");
    Fachobjekt* s1 = Neu(quelle.get(), "Sortierziel", "S1");
    Fachobjekt* s2 = Neu(quelle.get(), "Sortierziel", "S2");
    Setze<int>(w, "Ganz", 5);
    Setze<double>(w, "Reell", 1.25);
    Setze<bool>(w, "Wahr", true);
    Setze<Text>(w, "Pflicht", Text("da"));
    Setze<Text>(z1, "t", Text("ziel"));
    Setze<double>(s1, "Wert", 2.0);
    {
        // The block ends the life of the carrying value right after the assignment, while the
        // object goes on holding a geometry that the checks below read.
        WertPtr form(AnyType::Erzeuge<Geometrie*>(
            GeoPunkt::Erzeuge(3500000.0, 5500000.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert)));
        w->Setze(Text("Form"), form.get());
    }
    Verbinde(w, "r", {z1, z2}, false);
    // The partners are given against the order of their identifiers, so a copy that sorted them or
    // walked them by name would differ in its line.
    Verbinde(w, "Sortiert", {s2, s1}, true);

    Halter<Datenbestand> kopie(quelle->Kopiere());
    ASSERT_NE(kopie, nullptr);
    // Compares pointers: the copy refers to the very same version object, not to an equal one.
    EXPECT_EQ(kopie->GibVersion(), quelle->GibVersion());
    EXPECT_EQ(kopie->GibAnzahl(), quelle->GibAnzahl());
    EXPECT_EQ(Abbild(kopie.get()), Abbild(quelle.get()));
    // Own objects and an own geometry: destroying the source leaves the copy whole.
    Fachobjekt* wk = kopie->Suche(Text("W"));
    ASSERT_NE(wk, nullptr);
    EXPECT_NE(wk, w);
    EXPECT_NE(wk->Gib(Text("Form"))->Gib<Geometrie*>(), w->Gib(Text("Form"))->Gib<Geometrie*>());
    // The inverse side names the copy, not the original.
    EXPECT_EQ(kopie->Suche(Text("Z1"))->Gib(Text("s"))->GibAnfangswert<Fachobjekt*>(), wk);
    // Taken while the source still exists. If the copy shared an object or a geometry with the
    // source, walking it again after the reset would touch destroyed memory or give other lines.
    std::vector<std::string> const vorher = Abbild(kopie.get());
    quelle.reset();
    EXPECT_EQ(Abbild(kopie.get()), vorher);
}

TEST_F(Bestandskopie, ObjectCopyOwnsAGeometryOfItsOwn)
{
    auto v = V(2, 19);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v.get()));
    Fachobjekt* w = Neu(quelle.get(), "Wertetest", "W");
    WertPtr form(AnyType::Erzeuge<Geometrie*>(
        GeoPunkt::Erzeuge(1.0, 2.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert)));
    w->Setze(Text("Form"), form.get());
    // Copies a single object into another dataset of the same version, without the whole-dataset
    // copy around it.
    Fachobjekt* kopie = w->Kopiere(ziel.get());
    Geometrie const* eigene = kopie->Gib(Text("Form"))->Gib<Geometrie*>();
    EXPECT_NE(eigene, w->Gib(Text("Form"))->Gib<Geometrie*>());
    // Read before the reset, because w is destroyed together with its dataset.
    Text const text = w->Gib(Text("Form"))->GibText();
    quelle.reset();
    // Stops the test here if the geometry died with the source; the next check would otherwise
    // read through a dead pointer.
    ASSERT_TRUE(VerdilObjekt::IstLebend(eigene));
    EXPECT_EQ(kopie->Gib(Text("Form"))->GibText(), text);
}

TEST_F(Bestandskopie, EmptyDatasetReportsStartAndEndWithZero)
{
    auto v = V(2, 19);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v.get()));
    Mitschrift m;
    // An empty source still gives a dataset of its own rather than null, and both reports are made
    // with a count of 0.
    Halter<Datenbestand> kopie(quelle->Kopiere());
    EXPECT_TRUE(kopie->IstLeer());
    EXPECT_TRUE(Gemeldet(m, "Kopiere Datenbestand mit 0 Objekten"));
    EXPECT_TRUE(Gemeldet(m, "Kopie des Datenbestandes abgeschlossen. Es wurden 0 Objekte übertragen."));
}

TEST_F(Bestandskopie, CancelInFirstSweepSkipsTheRelationsAndReturnsThePartialCopy)
{
    auto v = V(2, 19);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v.get()));
    FuelleMigrationstest(quelle.get());
    Mitschrift m;
    Abbruchregistrierung abbruch(2);
    // A cancel is not an exception: the call returns normally with what was copied so far, and the
    // caller owns that partial dataset.
    Halter<Datenbestand> kopie(quelle->Kopiere());
    ASSERT_NE(kopie, nullptr);
    // The poll comes after each transferred object: the first one after object 1 lets the sweep go
    // on, the second after object 2 stops it, and the third object is never copied. Which two
    // arrive depends on the walk order, so no identifiers are checked.
    EXPECT_EQ(kopie->GibAnzahl(), 2u);
    EXPECT_TRUE(Gemeldet(m,
                         "Das Kopieren des Datenbestandes wurde nach der Übertragung von 2 Objekten im "
                         "Durchgang 1 abgebrochen."));
    // Sweep 2 never ran: no copy holds a relation.
    for (std::string const& zeile : Abbild(kopie.get()))
        EXPECT_EQ(zeile.find("|r="), std::string::npos) << zeile;
}

TEST_F(Bestandskopie, SourceObjectWithoutIdentifierGetsOneAndSoDoesItsCopy)
{
    auto v = V(2, 19);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v.get()));
    Fachobjekt* o = Neu(quelle.get(), "Migrationstest", "X");
    o->SetzeObjektId(Text(""));
    Halter<Datenbestand> kopie(quelle->Kopiere());
    // Built from the source object's own running number; a number of 17 would give
    // "Fachobjekt.17".
    std::string const id = "Fachobjekt." + std::to_string(o->GibIdentifizierer());
    // The copy writes the identifier back into the source object, so copying can change the source
    // in this one respect.
    EXPECT_EQ(o->GibObjektId().AlsString(), id);
    EXPECT_NE(kopie->Suche(Text(id.c_str())), nullptr);
}

// ------------------------------------------------------------------ conversion

class Zaehlwandler : public ObjektWandler {
public:
    Text GibKlassenname() const override { return Text("Zaehlwandler"); }
    // Notes the object and checks the target but creates nothing there, so whatever appears in the
    // target would have come from the dataset's own conversion code.
    void Wandle(Fachobjekt const* objekt, Datenbestand* ziel) override
    {
        gesehen.push_back(objekt->GibObjektId().AlsString());
        EXPECT_EQ(ziel, erwartet);
    }
    std::vector<std::string> gesehen;
    // Must be set before a conversion runs, as a null here fails the check against the real
    // target.
    Datenbestand* erwartet = nullptr;
};

TEST_F(Bestandskopie, ConversionRefusesNullAndSelfBeforeAnyConverterRuns)
{
    auto v = V(2, 19);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v.get()));
    FuelleMigrationstest(quelle.get());
    struct Fall {
        Datenbestand* ziel;
        char const* meldung;
    } const faelle[] = {
        {nullptr, "Ziel-Datenbestand bei Wandlung darf nicht leer sein"},
        {quelle.get(), "Datenbestand kann nicht in sich selbst gewandelt werden"},
    };
    for (Fall const& fall : faelle) {
        // No converter is registered in this test, so the refusal has to come from the check of
        // the argument itself.
        auto g = Fange<FehlerLesen>([&] { quelle->Wandle(fall.ziel); });
        EXPECT_EQ(g.code, 0xA0499010u);
        EXPECT_EQ(g.text, fall.meldung);
        EXPECT_EQ(g.objekt, quelle.get());
    }
}

TEST_F(Bestandskopie, ConversionCallsTheConverterOncePerObjectOfItsTypeOnly)
{
    auto v = V(2, 19);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v.get()));
    FuelleMigrationstest(quelle.get());
    // An object of a type that gets no converter; its identifier must not turn up among those
    // seen.
    Neu(quelle.get(), "Sortierziel", "S");
    // No converter yet: nothing happens.
    quelle->Wandle(ziel.get());
    Halter<Zaehlwandler> wandler(new Zaehlwandler);
    wandler->erwartet = ziel.get();
    Umgebung::Registriere(Objektart::Gib(Text("Migrationstest"), v.get()), wandler.get());
    quelle->Wandle(ziel.get());
    // Sorted because the order in which the objects are visited is not part of what is tested.
    std::sort(wandler->gesehen.begin(), wandler->gesehen.end());
    EXPECT_EQ(wandler->gesehen, (std::vector<std::string>{"A", "C", "D"}));
    // Conversion transfers nothing by itself: the three objects were handed to a converter that
    // makes no counterparts, so the target stays empty.
    EXPECT_TRUE(ziel->IstLeer());
}

// ------------------------------------------------------------------ migration

// A source of 2.016 with three migration test objects, and a target of 2.020
// three steps up the chain (2.017 and 2.019 lie between).
class Migration : public BestandFixture {
protected:
    void SetUp() override
    {
        FuelleMigrationstest(quelle.get());
        // Taken after the filling, as the reference for both the result and the untouched source.
        // A test that changes the source on purpose has to take it again.
        vorher = Abbild(quelle.get());
    }
    // Members are initialised in the order of declaration, and the datasets below use these
    // versions in their initialisers, so the versions have to stand first. They are also released
    // last.
    Halter<Version> v16 = V(2, 16), v19 = V(2, 19), v20 = V(2, 20);
    Halter<Datenbestand> quelle{Datenbestand::Erzeuge(v16.get())};
    Halter<Datenbestand> ziel{Datenbestand::Erzeuge(v20.get())};
    std::vector<std::string> vorher;
};

TEST_F(Migration, RoundTripUpAndDownThroughTwoIntermediateVersionsKeepsEverything)
{
    // 2.016 -> 2.017 -> 2.019 -> 2.020 and back.

    {
        // The inner scope limits the recording to the way up; the reports of the way back are not
        // checked.
        Mitschrift m;
        Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get());
        EXPECT_TRUE(Gemeldet(m, "Migriere Datenbestand mit 3 Objekten von Version 2.016 nach Version 2.017"));
        EXPECT_TRUE(Gemeldet(m, "Migriere Datenbestand mit 3 Objekten von Version 2.019 nach Version 2.020"));
        EXPECT_TRUE(
            Gemeldet(m, "Migration nach Version 2.020 abgeschlossen. Es wurden 3 Objekte übertragen."));
    }
    EXPECT_EQ(Abbild(ziel.get()), vorher);
    EXPECT_EQ(Abbild(quelle.get()), vorher);

    // The way back ends in a fresh dataset, so the comparison cannot succeed merely by looking at
    // the original source again.
    Halter<Datenbestand> unten(Datenbestand::Erzeuge(v16.get()));
    Datenbestand::Migriere(ziel.get(), v16.get(), unten.get());
    EXPECT_EQ(Abbild(unten.get()), vorher);
}

TEST_F(Migration, EachStepReportsAboutFiftyWholeStepsPerSweep)
{
    Fortschrittsregistrierung fortschritt;
    Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get());
    Zaehler const& z = *fortschritt.m_pZaehler;
    // Three steps (2.017, 2.019, 2.020), each a start, two sweeps and an end.
    EXPECT_EQ(z.starts, 3);
    EXPECT_EQ(z.enden, 3);
    // 50/3 per object in single precision: 99 or 100 whole steps per version.
    EXPECT_GE(z.schritte, 3 * 99);
    // Two sweeps over three objects make six additions of about 16.67. Rounding may leave the sum
    // just under 100, and then 99 is the last whole step. Over three versions that is 297 to 300
    // steps.
    EXPECT_LE(z.schritte, 3 * 100);
    EXPECT_GE(z.letzter, 99);
}

TEST_F(Migration, ObjectMigrationCarriesOneObjectAcrossTheChain)
{
    // The target dataset has to be of the version asked for, and the fixture's own target is of
    // 2.020.
    Halter<Datenbestand> ziel19(Datenbestand::Erzeuge(v19.get()));
    Fachobjekt* o = Neu(quelle.get(), "Migrationstest", "M");
    Setze<int>(o, "Ganz", 42);
    Fachobjekt* neu = o->Migriere(v19.get(), ziel19.get());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->GibDatenbestand(), ziel19.get());
    EXPECT_EQ(neu->Gib(Text("Ganz"))->Gib<int>(), 42);
    // The fixture's A, C and D are in the same source but do not come along; the migration of one
    // object moves that object.
    EXPECT_EQ(ziel19->GibAnzahl(), 1u);
    // Kopiere across versions migrates.
    Fachobjekt* kopie = o->Kopiere(ziel19.get());
    ASSERT_NE(kopie, nullptr);
    // Compares the versions by value, which does not ask for the same version object.
    EXPECT_EQ(*kopie->GibVersion(), *v19);
}

TEST_F(Migration, ArgumentErrorsComeFirstAndReportNothing)
{
    Halter<Datenbestand> ziel16(Datenbestand::Erzeuge(v16.get()));
    Mitschrift m;
    auto g = Fange<VersionUngueltig>([&] { Datenbestand::Migriere(quelle.get(), nullptr, ziel16.get()); });
    EXPECT_EQ(g.code, 0xA0492010u);
    EXPECT_EQ(g.text, "Ungültige Version (=null)");
    EXPECT_EQ(g.objekt, nullptr);
    // The dataset of 2.016 does not fit the requested 2.019. The code equals that of the null
    // version above, so the exception type and the text are what tell the two apart.
    g = Fange<VersionVerschieden>([&] { Datenbestand::Migriere(quelle.get(), v19.get(), ziel16.get()); });
    EXPECT_EQ(g.code, 0xA0492010u);
    EXPECT_EQ(g.text, "Datenbestand-Version 2.016, unpassend zur Version 2.019");
    EXPECT_EQ(g.objekt, ziel16.get());
    g = Fange<FehlerLesen>([&] { Datenbestand::Migriere(nullptr, v16.get(), ziel16.get()); });
    EXPECT_EQ(g.code, 0xA0499010u);
    // The recording spans all three calls, so none of them reported a start before it refused its
    // arguments.
    EXPECT_TRUE(m->m_vEintraege.empty());
}

TEST_F(Migration, SameVersionTransfersNothing)
{
    Halter<Datenbestand> ziel16(Datenbestand::Erzeuge(v16.get()));
    Mitschrift m;
    // Source and requested version are equal, so there is no step to walk and the three objects
    // stay behind. A caller who wants a duplicate in the same version needs Kopiere.
    Datenbestand::Migriere(quelle.get(), v16.get(), ziel16.get());
    EXPECT_TRUE(ziel16->IstLeer());
    EXPECT_TRUE(m->m_vEintraege.empty());
}

TEST_F(Migration, TypeGoneInTheNextVersionIsReportedOnceAndLeftOut)
{
    auto v14 = V(1, 14);
    auto v15 = V(1, 15);
    Halter<Datenbestand> alt(Datenbestand::Erzeuge(v14.get()));
    Halter<Datenbestand> neu(Datenbestand::Erzeuge(v15.get()));
    Neu(alt.get(), "Auslaufend", "A1");
    Neu(alt.get(), "Auslaufend", "A2");
    Neu(alt.get(), "Migrationstest", "M");
    Mitschrift m;
    Datenbestand::Migriere(alt.get(), v15.get(), neu.get());
    EXPECT_EQ(neu->GibAnzahl(), 1u);
    int gemeldet = 0;
    // The comparison binds tighter than the addition, so each matching entry adds 1. Two objects
    // of the vanished type must still give a single report.
    for (Testhilfe::Eintrag const& e : m->m_vEintraege)
        gemeldet += e.text == "Die Objektart Auslaufend ist nicht instanzierbar in Version 1.015";
    EXPECT_EQ(gemeldet, 1);
    // The closing report counts the objects transferred, not the three in the source.
    EXPECT_TRUE(Gemeldet(m, "Migration nach Version 1.015 abgeschlossen. Es wurden 1 Objekte übertragen."));
}

TEST_F(Migration, CancelPartWayLeavesSourceIntactAndStopsTheWalk)
{
    Mitschrift m;
    Abbruchregistrierung abbruch(2);
    Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get());
    EXPECT_TRUE(Gemeldet(m,
                         "Die Migration wurde nach der Übertragung von 2 Objekten im Durchgang 1 "
                         "abgebrochen."));
    // The signal would go on answering true, so a third poll would show up as 3. Exactly 2 means
    // that neither the second sweep nor a later version step polled again.
    EXPECT_EQ(abbruch.m_pSignal->m_nGefragt, 2);
    // Cancelled in the first step: the target is untouched, the source as it was.
    EXPECT_TRUE(ziel->IstLeer());
    // A cancelled migration has only read from the source, so its walk is still the one taken in
    // the setup.
    EXPECT_EQ(Abbild(quelle.get()), vorher);
}

// A source record that holds a text under the integer "Ganz": the first write
// of it into a counterpart is refused, and the refusal names that counterpart.
void Verderbe(Fachobjekt* objekt)
{
    // Has to be a reference to the stored record: writing into a copy would leave the object
    // unchanged. Going through the record avoids the property assignment on the object, which is
    // how a value of the wrong type gets in.
    WertType& satz = FachobjektZugriff::GibSatz(objekt, Text("Ganz"));
    satz.Inhalt().Setze<Text>(Text("kein Ganz"));
}

TEST_F(Migration, FailureMidChainCarriesNoObjectOfTheDestroyedIntermediates)
{
    Verderbe(quelle->Suche(Text("C")));
    // The reference is taken again because the planted text now belongs to the source's content;
    // the one from the setup lacks it.
    vorher = Abbild(quelle.get());
    Mitschrift m;
    auto g = Fange<AbbruchFehler>([&] { Datenbestand::Migriere(quelle.get(), v20.get(), ziel.get()); });
    ASSERT_TRUE(g.gefangen);
    // The dataset migration wraps the original exception in one of its own, with its own code, and
    // keeps the original's type and message in the text.
    EXPECT_EQ(g.code, 0xA0493003u);
    EXPECT_EQ(g.schwere, mt_fehler);
    // A search from the end limited to position 0 can match only at the very start, so this tests
    // a prefix and leaves the rest of the message open.
    EXPECT_EQ(g.text.rfind("Ausnahme vom Typ TypUngueltig mit Meldung: ", 0), 0u) << g.text;
    // The counterpart lived in the dataset of 2.017, which is gone.
    EXPECT_EQ(g.objekt, nullptr);
    EXPECT_TRUE(Gemeldet(m, "Abbruch der Migration aufgrund eines Fehlers.", mt_warnung));
    EXPECT_TRUE(Gemeldet(m, "Die Migration wird beendet.", mt_warnung));
    EXPECT_TRUE(ziel->IstLeer());
    EXPECT_EQ(Abbild(quelle.get()), vorher);
}

// The same failure on the last link names an object of the caller's target,
// which outlives the walk and is carried.
TEST_F(Migration, FailureOnTheLastLinkCarriesTheTargetObject)
{
    // From 2.019 to 2.020 is a single step, so there is no intermediate dataset and the
    // counterpart is made directly in the caller's target.
    Halter<Datenbestand> quelle19(Datenbestand::Erzeuge(v19.get()));
    Verderbe(Neu(quelle19.get(), "Migrationstest", "X"));
    auto g = Fange<AbbruchFehler>([&] { Datenbestand::Migriere(quelle19.get(), v20.get(), ziel.get()); });
    ASSERT_NE(g.objekt, nullptr);
    // The cast relies on the refusing object being a business object. Reading it after the failure
    // is possible because the fixture still owns its dataset.
    EXPECT_EQ(static_cast<Fachobjekt*>(g.objekt)->GibDatenbestand(), ziel.get());
}

TEST_F(Migration, ObjectMigrationFailingInAnIntermediateVersionCarriesNoDanglingObject)
{
    Fachobjekt* o = quelle->Suche(Text("C"));
    Verderbe(o);
    // Here the original exception type arrives, without the wrapping that the dataset migration
    // adds, but the object it names must be dropped just the same: the counterpart was made in the
    // 2.017 step, and that dataset is gone.
    auto g = Fange<TypUngueltig>([&] { o->Migriere(v20.get(), ziel.get()); });
    // Checked first, since a null object means something only if an exception was really caught.
    EXPECT_TRUE(g.gefangen);
    EXPECT_EQ(g.objekt, nullptr);
    EXPECT_TRUE(ziel->IstLeer());
}

} // namespace

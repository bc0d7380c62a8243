/*
 * Builds the kernel objects that rows of an interface table lend handles from, points a row's
 * arguments at them, and checks what a host's free does to the handle lent. A Leihvorrat is
 * constructed first, Richte then chooses the owner by the row's name, and PruefeFreigabe compares
 * the state before and after the free with the Leihfolge that GibLeihfolge gives for that row. All
 * owners sit in one Inhalt, which Richte extends with enumerators, services and single objects as
 * rows need them. As a checked free may already have ended some of them, the destructor asks
 * IstLebend before it touches such an owner, and releases in reverse order of making.
 */
#include "support/Leihgaben.h"

#include "support/Fassadenprobe.h"
#include "support/Hauptwegbeispiele.h"
#include "support/Katalogpfade.h"

#include "AnyType.h"
#include "Ausnahme.h"
#include "DBExporteur.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "DateiProtokollant.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Fachobjekt.h"
#include "Fremddatenbestand.h"
#include "Fremdobjekt.h"
#include "GeoPunkt.h"
#include "IconvTranskodierer.h"
#include "IsybauObjekt.h"
#include "Objekthalter.h"
#include "Objektart.h"
#include "Profil.h"
#include "Transaktion.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLEingabeKonverter.h"
#include "platform/LebendeObjekte.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Verdil;

namespace VerdilTest {

bool LeihtErgebnis(std::string const& parameter)
{
    // The mark in front belongs to the search: ">geliehen" counts, a bare "geliehen" without ">"
    // or ":feld." before it does not.
    for (char const* art : {">geliehen", ":feld.geliehen", ">fachobjekt", ":feld.fachobjekt"})
        if (parameter.find(art) != std::string::npos)
            return true;
    return false;
}

namespace {

// For a domain object (a foreign object) the count of objects its dataset (its
// foreign dataset) holds, asked anew on each call; empty for any other handle.
std::function<unsigned int()> Geschwister(void* handle)
{
    // Both casts give null for a null or unrelated object, so such a handle ends at the empty
    // function below.
    VerdilObjekt* objekt = KernVon(handle);
    // The function returned captures the dataset and not the object, because it is asked again
    // after the object has been freed. The dataset must therefore outlive the function.
    if (auto* fach = dynamic_cast<Fachobjekt*>(objekt))
        if (Datenbestand const* bestand = fach->GibDatenbestand())
            return [bestand] { return bestand->GibAnzahl(); };
    if (auto* fremd = dynamic_cast<Fremdobjekt*>(objekt))
        if (Fremddatenbestand const* bestand = fremd->GibBesitzer())
            return [bestand] { return bestand->GibAnzahl(); };
    return {};
}

} // namespace

// Takes its measurements before the free, since h may be dead afterwards, and then judges the code
// and the new state by folge. The handle must be live on entry, and erneut must reach the same
// owners as the first call did.
void PruefeFreigabe(Leihfolge folge, void* h, std::function<uint32_t(void*)> const& frei,
                    std::function<void*()> const& erneut)
{
    std::function<unsigned int()> const geschwister = Geschwister(h);
    // The 0 for a handle without a container is not compared with anything, as the Geht case tests
    // geschwister first.
    unsigned int const objekte = geschwister ? geschwister() : 0;
    std::size_t const lebend = Plattform::LebendeObjekte::GibAnzahl();
    uint32_t const code = frei(h);
    switch (folge) {
    case Leihfolge::Bleibt:
        // Refused, by the class (nothing happens) or by its protection.
        EXPECT_TRUE(code == 0 || code == 0xA0490003u || code == 0xA0493004u) << std::hex << code;
        EXPECT_TRUE(IstLebend(h));
        // Compared before erneut runs, so that nothing the repeated call may make enters the
        // count.
        EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), lebend) << "the free freed something";
        EXPECT_EQ(erneut(), h) << "the owner lends another";
        break;
    case Leihfolge::Geht:
        EXPECT_EQ(code, 0u);
        EXPECT_FALSE(IstLebend(h));
        if (geschwister) {
            // With 5 objects before and 4 after, 4 + 1 equals 5. Adding on this side avoids
            // subtracting from an unsigned count that could be 0.
            EXPECT_EQ(geschwister() + 1, objekte) << "it left its container";
        }
        break;
    case Leihfolge::Eigenes: {
        EXPECT_EQ(code, 0u);
        EXPECT_FALSE(VerdilObjekt::IstLebend(h));
        void* const danach = erneut();
        // Asks whether the handle is live rather than whether it differs from h, because a new
        // object may be placed at the address just freed.
        EXPECT_TRUE(danach == nullptr || VerdilObjekt::IstLebend(danach)) << "a freed handle lent again";
        break;
    }
    // The lender is not asked again here: it still keeps the address of the object that has just
    // ended.
    case Leihfolge::Gegeben:
        EXPECT_EQ(code, 0u);
        EXPECT_FALSE(VerdilObjekt::IstLebend(h));
        break;
    // A caller comes here with a handle in hand, so for such a row arriving at all is the failure.
    case Leihfolge::Nie:
        ADD_FAILURE() << "a row that lends nothing lent a handle";
        break;
    }
}

// Looks the row up by its full C name, first among the objects that leave a container, then among
// the host's own, then among the readers' inputs.
Leihfolge GibLeihfolge(std::string const& zeile)
{
    // Domain objects leave their dataset when a host frees them, foreign
    // objects their foreign dataset.
    static std::set<std::string> const kGeht = {
        "Fremddatenbestand_GibObjekt", "Fremddatenbestand_Suche",
        "VerdilObjekt_SucheIdentifizierer", "Enumerator_GibObjekt_Fachobjekt_0", "Enumerator_GibObjekt_Fachobjekt_1",
        "AnyType_Gib_Fachobjekt", "AnyType_GibBei_Fachobjekt", "AnyType_GibAlle_Fachobjekt",
        "AnyEnumerator_GibObjekt_Fachobjekt", "Fachobjekt_Erzeuge", "Fachobjekt_Kopiere_0", "Fachobjekt_Kopiere_1",
        "Fachobjekt_Migriere_0", "Fachobjekt_Migriere_1", "Datenbestand_FuegeHinzu", "Datenbestand_Suche",
        "DatenbestandEnumerator_GibObjekt_Fachobjekt", "ExportEnumerator_GibObjekt_Fachobjekt"};
    // What the host made itself and is lent back: the transaction it began, the
    // service it had registered before.
    static std::set<std::string> const kEigenes = {
        "Datenbestand_GibTransaktion", "Umgebung_Registriere_0", "Umgebung_Registriere_1",
        "Umgebung_Registriere_2", "Umgebung_Registriere_3", "Umgebung_Registriere_4", "Umgebung_Registriere_6"};
    // The match is exact, so each numbered variant of a call, such as Fachobjekt_Kopiere_0 and
    // Fachobjekt_Kopiere_1, needs its own entry.
    if (kGeht.count(zeile))
        return Leihfolge::Geht;
    if (kEigenes.count(zeile))
        return Leihfolge::Eigenes;
    // The input a host gave a reader, which the reader reads from to its end.
    // The binary values of the host's own values stay: the host's free gives
    // back the share it made, and the value holds one of its own.
    if (zeile == "EingabeKonverter_GibEingabe" || zeile == "CTEEingabeKonverter_GibEingabe" ||
        zeile == "XMLEingabeKonverter_GibEingabe")
        return Leihfolge::Gegeben;
    if (zeile == "SpatialiteEingabeKonverter_GibEingabe") // a database reader has no input
        return Leihfolge::Nie;
    // A row named nowhere above counts as refused. A new row whose free really ends the object
    // must be entered above, or PruefeFreigabe fails on the live check.
    return Leihfolge::Bleibt;
}

// The vector objekte decides what is released and when; the named pointers are shortcuts into it
// or into what its objects hold. The exceptions are ausnahme and standardobjekt, which the
// destructor releases by themselves.
struct Leihvorrat::Inhalt {
    // Made in this order, freed the other way round.
    std::vector<VerdilObjekt*> objekte;
    Version* version = nullptr;
    Datenbestand* bestand = nullptr;
    // Belongs to bestand and is therefore not in objekte. A row may free it, so it needs a live
    // check before late use.
    Fachobjekt* abschnitt = nullptr;
    // Values the objects lend, and enumerators over them.
    AnyType const* geometrie = nullptr;
    AnyType const* geometrieliste = nullptr;
    AnyType const* bezug = nullptr;
    AnyType const* bezugsliste = nullptr;
    Profil* profil = nullptr;
    Fremddatenbestand* fremd = nullptr;
    Ausnahme* ausnahme = nullptr;
    // An object of the standard dataset, which the environment keeps.
    Fachobjekt* standardobjekt = nullptr;
    // Set once Richte has taken a reference on abschnitt, so that it takes just one and the
    // destructor gives just that one back.
    bool referenziert = false;
    // The registrations the row's setup replaced, given back at the end.
    std::function<void()> rueckgabe;

    // Hands the pointer back unchanged, so that an object can be registered in the expression that
    // makes it. The order of these calls fixes the order of release: whatever depends on another
    // object must be registered after it.
    template <class T>
    T* Behalte(T* objekt)
    {
        objekte.push_back(objekt);
        return objekt;
    }

    // Writes a value of the element to the object's property, as a list of one
    // when liste, and lends it back. The object takes a copy of a geometry.
    template <class T>
    AnyType const* Schreibe(Fachobjekt* objekt, char const* name, T element, bool liste)
    {
        AnyType* wert = liste ? AnyType::Erzeuge<T>(element, true) : AnyType::Erzeuge<T>(element);
        objekt->Setze(Text(name), wert);
        // The temporary ends here, so the value returned is asked of the object afresh and lives
        // with that object.
        wert->Vernichte();
        return objekt->Gib(Text(name));
    }

    // Takes an enumerator for each call. Being registered later than the dataset, it is released
    // before the values it runs over.
    Enumerator* Ueber(AnyType const* wert) { return Behalte(wert->GibEnumerator()); }
};

// Registers version, input, reader and dataset in the order in which each needs the ones before
// it. The sample must contain the ids a1, g1 and w1, whose objects are used at once.
Leihvorrat::Leihvorrat() : m_pInhalt(std::make_unique<Inhalt>())
{
    Inhalt& i = *m_pInhalt;
    i.version = i.Behalte(Version::Erzeuge(2, 19, 0));
    auto* eingabe = i.Behalte(
        DateiEingabe::Erzeuge(Text((std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml").c_str())));
    XMLEingabeKonverter* leser = i.Behalte(XMLEingabeKonverter::Erzeuge(eingabe));
    // Has to come before Lade, which reads the document under this setting.
    leser->ValidiereSchema(false);
    i.bestand = i.Behalte(leser->Lade(nullptr, nullptr));
    i.abschnitt = i.bestand->Suche(Text("a1"));
    i.geometrie = i.abschnitt->Gib(Text("Liniengeometrie"));
    // A list of one point, so that the rows that lend by index or as an array find an element.
    i.geometrieliste = i.Schreibe<Geometrie*>(i.bestand->Suche(Text("g1")), "Punkt",
                                              GeoPunkt::Erzeuge(1.0, 2.0, GeoPunkt::kOhneHoehe,
                                                                krs_ETRS89_UTM32, krs_undefiniert),
                                              true);
    i.bezug = i.abschnitt->Gib(Text("zu_Strasse"));
    // The target is made inside the dataset, which then holds it, so it is not registered in
    // objekte.
    Fachobjekt* ziel = i.bestand->FuegeHinzu(Objektart::Gib(Text("Sortierziel"), i.version));
    i.bezugsliste = i.Schreibe<Fachobjekt*>(i.bestand->Suche(Text("w1")), "Sortiert", ziel, true);
    // Registered after the dataset and so released before it, which is why the destructor first
    // takes the profile off the dataset.
    i.profil = i.Behalte(Profil::GibStandardprofil(i.version));
    i.bestand->SetzeProfil(i.profil);
    // The transaction is not kept here; the destructor asks the dataset for it, as a row may have
    // ended it meanwhile.
    Transaktion::Beginne(i.bestand);
    auto* isybau = i.Behalte(
        DateiEingabe::Erzeuge(Text((std::string(Testhilfe::kIsybauDaten) + "/isybau-stammdaten.xml").c_str())));
    i.fremd = i.Behalte(IsybauObjekt::Importiere(isybau));
    // An exception that names a value an object lends.
    try {
        (void)i.geometrie->Gib<int>();
    } catch (Ausnahme const& fehler) {
        // The caught exception ends with the handler, so a copy is kept. Asking a geometry for an
        // int is what raises it.
        i.ausnahme = fehler.Kopiere();
    }
}

// Undoes the links between the owners first and releases the owners afterwards, skipping what a
// row's free has already ended.
Leihvorrat::~Leihvorrat()
{
    Inhalt& i = *m_pInhalt;
    // Comes first because the services now registered lie in objekte: the environment must have
    // its former ones back before the loop below ends them.
    if (i.rueckgabe)
        i.rueckgabe();
    if (i.ausnahme != nullptr)
        i.ausnahme->Vernichte();
    // The row Datenbestand_Suche lends this very object, and its free takes it out of the dataset,
    // so it may be gone by now.
    if (i.referenziert && VerdilObjekt::IstLebend(i.abschnitt))
        i.abschnitt->Dereferenziere();
    if (i.standardobjekt != nullptr && VerdilObjekt::IstLebend(i.standardobjekt))
        i.standardobjekt->Vernichte();
    if (i.bestand != nullptr && VerdilObjekt::IstLebend(i.bestand)) {
        // Null when the free of the row Datenbestand_GibTransaktion has already ended the
        // transaction.
        if (Transaktion* t = i.bestand->GibTransaktion())
            t->Vernichte();
        i.bestand->SetzeProfil(nullptr);
    }
    // Backwards, so that enumerators go before their dataset and the reader before its input. The
    // live check passes over entries that were freed by a row or went along with another entry.
    for (auto it = i.objekte.rbegin(); it != i.objekte.rend(); ++it)
        if (VerdilObjekt::IstLebend(*it))
            (*it)->Vernichte();
}

// Counts the Sortierziel object too, which the constructor adds to those of the sample.
unsigned int Leihvorrat::GibAnzahlObjekte() const
{
    return m_pInhalt->bestand->GibAnzahl();
}

namespace {

// The first property of the version's types that fits, or null.
Eigenschaft const* ErsteEigenschaft(Version const* version, std::function<bool(Eigenschaft const*)> const& passt)
{
    // The holder releases the enumerator on the early return as well as after the last type.
    std::unique_ptr<Enumerator, Vernichter> arten(Objektart::GibEnumerator(version));
    for (; !arten->IstBeendet(); arten->Weiter())
        if (Objektart const* art = arten->GibObjekt<Objektart const*>())
            for (Eigenschaft const* e : art->GibEigenschaften(true))
                if (e != nullptr && passt(e))
                    return e;
    return nullptr;
}

// Works as ErsteEigenschaft does, but on the types themselves. A null entry is skipped before
// passt is called, so the predicate need not test for it.
Objektart const* ErsteArt(Version const* version, std::function<bool(Objektart const*)> const& passt)
{
    std::unique_ptr<Enumerator, Vernichter> arten(Objektart::GibEnumerator(version));
    for (; !arten->IstBeendet(); arten->Weiter())
        if (Objektart const* art = arten->GibObjekt<Objektart const*>(); art != nullptr && passt(art))
            return art;
    return nullptr;
}

} // namespace

// Compares the row's name with prefixes, suffixes and whole names, and sets just the arguments
// that decide what is lent. A row that matches no branch keeps the arguments it came with.
void Leihvorrat::Richte(std::string const& zeile, Leihargumente const& a)
{
    Inhalt& i = *m_pInhalt;
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // prefix test.
    auto beginnt = [&](char const* f) { return zeile.rfind(f, 0) == 0; };
    auto endet = [&](char const* f) {
        std::string const e = f;
        // The length is tested first, since the unsigned subtraction would wrap for a name shorter
        // than the suffix.
        return zeile.size() >= e.size() && zeile.compare(zeile.size() - e.size(), e.size(), e) == 0;
    };
    // Binary values lend from the host's own values, the samples'.
    if (endet("_Binaerdaten"))
        return;
    // The element values an object holds, by the row's element type.
    AnyType const* einzeln = endet("_Geometrie") ? i.geometrie : i.bezug;
    AnyType const* liste = endet("_Geometrie") ? i.geometrieliste : i.bezugsliste;
    if (beginnt("AnyType_Gib_")) {
        // Handle takes an untyped pointer, so the cast settles which base's address is passed.
        // Without it the address of the derived type would go in, which can differ.
        a.Handle("pObj", static_cast<VerdilObjekt const*>(einzeln));
    } else if (beginnt("AnyType_GibBei_") || beginnt("AnyType_GibAlle_")) {
        a.Handle("pObj", static_cast<VerdilObjekt const*>(liste));
    } else if ((beginnt("Enumerator_GibObjekt_") || beginnt("AnyEnumerator_GibObjekt_") ||
                beginnt("GeometrieEnumerator_GibObjekt_")) &&
               (endet("_Geometrie") || endet("_Fachobjekt"))) {
        // Each call gets another enumerator, so the repeated call does not depend on how far the
        // first one was moved.
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.Ueber(liste)));
    } else if (zeile == "VerdilObjekt_SucheIdentifizierer") {
        // Found by its number while a host holds a reference.
        if (!i.referenziert) {
            // Done before the number is asked for below, and once for the whole Vorrat, however
            // often the row is set up.
            i.abschnitt->Referenziere();
            i.referenziert = true;
        }
        a.Wert("nID").l = i.abschnitt->GibIdentifizierer();
    } else if (zeile == "Ausnahme_GibObjekt") {
        // This handle is passed as a structured_exception, unlike the others, which go in as
        // VerdilObjekt.
        a.Handle("pObj", static_cast<structured_exception*>(i.ausnahme));
    } else if (zeile == "Objektart_GibNetzbezug") {
        // Many types could answer null here, so the first one that really has a value to lend is
        // searched for.
        a.Handle("pObj", static_cast<VerdilObjekt const*>(
                             ErsteArt(i.version, [](Objektart const* art) { return art->GibNetzbezug() != nullptr; })));
    } else if (zeile == "Eigenschaft_Gib_0" || zeile == "Eigenschaft_Gib_1") {
        a.Text("name", "Liniengeometrie");
        a.Handle("oa", static_cast<VerdilObjekt const*>(i.abschnitt->GibObjektart()));
        if (zeile == "Eigenschaft_Gib_1")
            a.Handle("vsn", static_cast<VerdilObjekt const*>(i.version));
    } else if (zeile == "Eigenschaft_GibSortierbedingung") {
        a.Handle("pObj", static_cast<VerdilObjekt const*>(ErsteEigenschaft(
                             i.version, [](Eigenschaft const* e) { return e->GibSortierbedingung() != nullptr; })));
    } else if (zeile == "Fachobjekt_Gib") {
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.abschnitt));
        a.Text("name", "Liniengeometrie");
    } else if (zeile == "Fachobjekt_GibDatenbestand") {
        // Kept between calls, so that a second call of the row asks the same object and can be
        // compared with the first.
        if (i.standardobjekt == nullptr)
            i.standardobjekt = Fachobjekt::Erzeuge(i.abschnitt->GibObjektart());
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.standardobjekt));
    } else if (zeile == "Datenbestand_Suche") {
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.bestand));
        a.Text("id", "a1");
    } else if (zeile == "Datenbestand_GibTransaktion" || zeile == "Datenbestand_GibProfil" ||
               zeile == "Datenbestand_GibVersion") {
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.bestand));
    } else if (zeile == "DatenbestandEnumerator_GibObjekt_Fachobjekt") {
        // Registered after the dataset, hence released before it.
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.Behalte(i.bestand->GibEnumerator(nullptr))));
    } else if (zeile == "ExportEnumerator_GibObjekt_Fachobjekt") {
        // The exporter is registered before its enumerator, so the enumerator goes first at the
        // end.
        DBExporteur* exporteur = i.Behalte(DBExporteur::Erzeuge(i.bestand, true));
        Enumerator* e = i.Behalte(exporteur->GibEnumerator(nullptr));
        // The walk starts with the first question.
        (void)e->IstBeendet();
        a.Handle("pObj", static_cast<VerdilObjekt*>(e));
    } else if (zeile == "Fremdobjekt_GibGeometrie") {
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.fremd->GibObjekt(0)));
    } else if (zeile == "Fremddatenbestand_GibObjekt") {
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.fremd));
    } else if (zeile == "Fremddatenbestand_Suche") {
        a.Handle("pObj", static_cast<VerdilObjekt*>(i.fremd));
        // Uses the id of an object that is there at this moment, so the search has something to
        // find even after an earlier one has left.
        a.Text("nam", i.fremd->GibObjekt(0)->GibID().AlsString());
    } else if (beginnt("Umgebung_Registriere_") && !i.rueckgabe) {
        // A service of the host's registered before: the call hands it back.
        if (zeile == "Umgebung_Registriere_0" || zeile == "Umgebung_Registriere_1") {
            // The output is registered by the inner call and the logger by the outer one, so the
            // logger is released before the output it writes to.
            auto* vorher = i.Behalte(
                DateiProtokollant::Erzeuge(i.Behalte(DateiAusgabe::Erzeuge(Text("")))));
            // Runs for the first call only, as rueckgabe is set afterwards. Another round would
            // take the test's own logger for the former one and lose the real one.
            Protokollant* alt = Umgebung::Registriere(vorher, pt_meldungen);
            i.rueckgabe = [alt] { Umgebung::Registriere(alt, pt_meldungen); };
        } else if (zeile == "Umgebung_Registriere_2") {
            Fortschrittswaechter* alt = Umgebung::Registriere(i.Behalte(new Probewaechter));
            i.rueckgabe = [alt] { Umgebung::Registriere(alt); };
        } else if (zeile == "Umgebung_Registriere_3") {
            Abbruchsignal* alt = Umgebung::Registriere(i.Behalte(new Probesignal));
            i.rueckgabe = [alt] { Umgebung::Registriere(alt); };
        } else if (zeile == "Umgebung_Registriere_4") {
            Transformierer* alt = Umgebung::Registriere(i.Behalte(new Proberechner));
            i.rueckgabe = [alt] { Umgebung::Registriere(alt); };
        } else if (zeile == "Umgebung_Registriere_6") {
            // Number 5 has no branch here and no entry in GibLeihfolge, so that row counts as
            // Bleibt.
            Transkodierer* alt = Umgebung::Registriere(i.Behalte(IconvTranskodierer::Erzeuge()));
            i.rueckgabe = [alt] { Umgebung::Registriere(alt); };
        }
    }
}

} // namespace VerdilTest

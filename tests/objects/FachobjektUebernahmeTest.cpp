// The write that takes a value's content over instead of copying it
// (SetzeUebernehmend): the object holds what a copying Setze would give it, the
// value is left with what the property held before, relations reach their
// partners' inverse relations, binary values are copied, and a refused write
// leaves object and value as they were.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Ausnahme.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "objects/Wertuebernahme.h"
#include "support/Katalogobjekte.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

class FachobjektUebernahmeTest : public VerdilTest::Katalogobjekte {};

// A property and a builder for its value. A builder is needed instead of a finished value because
// a write that takes over empties its argument, so each way of writing gets a value of its own.
struct UebernahmeFall {
    char const* eigenschaft;
    std::function<WertPtr()> baue;
};

// The flag chooses the element type along with the order: a list receives doubles, a set receives
// ints. Zahlen(false, {3, 1, 2}) therefore yields a set of the ints 1, 2 and 3, while a list can
// keep 1.5 twice. A fraction passed for a set is cut off by the cast.
WertPtr Zahlen(bool liste, std::vector<double> const& zahlen)
{
    WertPtr v(AnyType::Erzeuge(liste));
    for (double z : zahlen) {
        if (liste)
            v->FuegeHinzu<double>(z);
        else
            v->FuegeHinzu<int>(static_cast<int>(z));
    }
    return v;
}

} // namespace

TEST_F(FachobjektUebernahmeTest, TakenOverValue_IsWhatACopyingWriteStoresAndLeavesTheValueEmpty)
{
    std::vector<UebernahmeFall> const faelle = {
        {"Text_laenge", [] { return WertPtr(AnyType::Erzeuge<Text>(Text("M\xFCnchen"))); }},
        {"Ganz", [] { return WertPtr(AnyType::Erzeuge<int>(7)); }},
        {"Reell", [] { return WertPtr(AnyType::Erzeuge<double>(2.5)); }},
        {"Menge", [] { return Zahlen(false, {3, 1, 2}); }},
        {"Liste", [] { return Zahlen(true, {1.5, 0.5, 1.5}); }},
    };
    for (UebernahmeFall const& fall : faelle) {
        SCOPED_TRACE(fall.eigenschaft);
        // Two new objects, one for each way of writing, so that both properties start out unset.
        Fachobjekt* kopiert = NeuImBestand("Wertetest");
        Fachobjekt* uebernommen = NeuImBestand("Wertetest");
        WertPtr const vorlage = fall.baue();
        kopiert->Setze(Text(fall.eigenschaft), vorlage.get());
        WertPtr wert = fall.baue();
        SetzeUebernehmend(*uebernommen, Text(fall.eigenschaft), *wert);
        EXPECT_TRUE(uebernommen->Gib(Text(fall.eigenschaft))->IstGleich(kopiert->Gib(Text(fall.eigenschaft))));
        // The write exchanges contents. The property was unset before, so unset is what comes back
        // to the caller.
        EXPECT_TRUE(wert->IstUnbelegt());
        EXPECT_TRUE(uebernommen->IstGeaendert());
    }
}

// Writes the same property twice, so that the second write has real content to hand back: {5} goes
// in and {1, 2} comes out in the same AnyType.
TEST_F(FachobjektUebernahmeTest, SecondWrite_HandsThePreviousContentBack)
{
    Fachobjekt* f = NeuImBestand("Wertetest");
    WertPtr erster = Zahlen(false, {1, 2});
    SetzeUebernehmend(*f, Text("Menge"), *erster);
    WertPtr zweiter = Zahlen(false, {5});
    SetzeUebernehmend(*f, Text("Menge"), *zweiter);
    EXPECT_TRUE(f->Gib(Text("Menge"))->IstGleich(Zahlen(false, {5}).get()));
    EXPECT_TRUE(zweiter->IstGleich(Zahlen(false, {1, 2}).get()));
    // The value handed back is the caller's to keep, change and free.
    zweiter->FuegeHinzu<int>(9);
    // Adding 9 to the returned value must not reach the object, which would happen if the two
    // still shared storage after the exchange.
    EXPECT_TRUE(f->Gib(Text("Menge"))->IstGleich(Zahlen(false, {5}).get()));
}

// The partners are never written directly. Their property s is filled as a consequence of writing
// r, and each of the two partners must name a.
TEST_F(FachobjektUebernahmeTest, TakenOverRelation_EntersThisObjectInEachPartner)
{
    Fachobjekt* a = NeuImBestand("Wertetest");
    Fachobjekt* b = NeuImBestand("Wertetest_Ziel");
    Fachobjekt* c = NeuImBestand("Wertetest_Ziel");
    WertPtr bezuege = Bezuege(false, {b, c});
    SetzeUebernehmend(*a, Text("r"), *bezuege);
    EXPECT_TRUE(bezuege->IstUnbelegt());
    // The expected set is built anew, because the value that was written is empty by now and can
    // no longer serve for comparison.
    EXPECT_TRUE(a->Gib(Text("r"))->IstGleich(Bezuege(false, {b, c}).get()));
    EXPECT_TRUE(b->Gib(Text("s"))->IstGleich(Bezuege(false, {a}).get()));
    EXPECT_TRUE(c->Gib(Text("s"))->IstGleich(Bezuege(false, {a}).get()));
}

TEST_F(FachobjektUebernahmeTest, BinaryValue_IsCopiedAndStaysWithTheCaller)
{
    Fachobjekt* f = NeuImBestand("Wertetest");
    // The leading zero byte matters: code that treated the content as a terminated string would
    // find a length of 0 instead of 3.
    unsigned char const bytes[] = {0x00, 0xAF, 0xF1};
    Binaerdaten* daten = Binaerdaten::Erzeuge(bytes, sizeof bytes);
    WertPtr wert(AnyType::Erzeuge<Binaerdaten*>(daten));
    SetzeUebernehmend(*f, Text("Daten"), *wert);
    EXPECT_FALSE(wert->IstUnbelegt());
    EXPECT_TRUE(f->Gib(Text("Daten"))->IstGleich(wert.get()));
    // The caller's value and then its binary object are given up before the property is read
    // again, so the stored content has to survive without either of them.
    wert.reset();
    daten->Vernichte();
    Binaerdaten* gespeichert = f->Gib(Text("Daten"))->Gib<Binaerdaten*>();
    ASSERT_NE(gespeichert, nullptr);
    EXPECT_EQ(gespeichert->GibAnzahl(), sizeof bytes);
}

// Covers two reasons for a refusal, a read-only property and a value of the wrong type. In both
// cases the exception must come before any content has been exchanged, or the caller would lose
// its value to a write that failed.
TEST_F(FachobjektUebernahmeTest, RefusedWrite_LeavesObjectAndValueAsTheyWere)
{
    Fachobjekt* f = NeuImBestand("Wertetest");
    WertPtr text(AnyType::Erzeuge<Text>(Text("bleibt")));
    EXPECT_THROW(SetzeUebernehmend(*f, Text("NurLesen"), *text), NurLesen);
    EXPECT_TRUE(text->IstGleich(WertPtr(AnyType::Erzeuge<Text>(Text("bleibt"))).get()));
    WertPtr zahl(AnyType::Erzeuge<int>(4));
    EXPECT_THROW(SetzeUebernehmend(*f, Text("Text_laenge"), *zahl), TypUngueltig);
    EXPECT_TRUE(zahl->IstGleich(WertPtr(AnyType::Erzeuge<int>(4)).get()));
    // Checks the object's side of the refusal: the int 4 must not have left anything in the text
    // property.
    EXPECT_TRUE(f->Gib(Text("Text_laenge"))->IstUnbelegt());
    // A later write takes over again: the refusal left nothing behind.
    SetzeUebernehmend(*f, Text("Text_laenge"), *text);
    EXPECT_TRUE(text->IstUnbelegt());
}

namespace {

// The object's state a write leaves: the flags and each record's index, mark,
// protection and value.
struct Stand {
    uint16_t flaggen = 0;
    std::vector<std::string> saetze;
};

// Turns the state into strings so that two objects can be compared and a mismatch is readable in
// the test output. Records appear in stored order, so a different order counts as a difference
// too. Relation values are compared by their text, which suits this test because both objects are
// given the same partner.
Stand StandVon(Fachobjekt const* f)
{
    Stand stand;
    stand.flaggen = FachobjektZugriff::GibFlaggen(f);
    WertType const* werte = FachobjektZugriff::GibWerte(f);
    // An object without records has a null vector, as a newly created one does. The check keeps
    // the loop from reading through it and leaves the list empty.
    for (unsigned int i = 0; werte != nullptr && i < FachobjektZugriff::GibAnzahlWerte(f); ++i)
        stand.saetze.push_back(std::to_string(werte[i].m_nIndex) + "/" + werte[i].m_cZustand + "/" +
                               AnyTypeZugriff::Zustand(werte[i].Inhalt()).AlsString() + "/" +
                               (AnyTypeZugriff::IstLeer(werte[i].Inhalt()) ? "leer" : "belegt") + "/" +
                               (AnyTypeZugriff::BesitztInhalt(werte[i].Inhalt()) ? "besitzt" : "teilt") + "/" +
                               werte[i].Inhalt().GibText().AlsString());
    return stand;
}

// The builder receives the partner object, which only the row for the relation r uses.
struct Lesefall {
    char const* eigenschaft;
    std::function<WertPtr(Fachobjekt* partner)> baue;
    // Whether the reader's lean write takes it (else the worker does).
    bool schlank;
};

// The caller keeps the binary value and frees it after the write.
WertPtr Binaer(std::vector<Binaerdaten*>& eigene)
{
    unsigned char const bytes[] = {0x00, 0xAF, 0xF1};
    // The pointer is kept because destroying the AnyType does not end the binary object for the
    // caller. Whoever calls this has to run Vernichte on each entry, after the values that refer
    // to them are gone.
    eigene.push_back(Binaerdaten::Erzeuge(bytes, sizeof bytes));
    return WertPtr(AnyType::Erzeuge<Binaerdaten*>(eigene.back()));
}

} // namespace

// Writes equal content to two objects, to one through SetzeUebernehmend and to the other the way
// the reader does: SetzeGelesen first, and the general write if that declines. Flags, records,
// messages and the value handed back must then agree, so the short path can be told apart only by
// its return value.
TEST_F(FachobjektUebernahmeTest, ReaderWrite_LeavesObjectFlagsAndValueAsTheWorkerDoes)
{
    // One Daten row captures this list by reference and adds an entry whenever its builder runs,
    // so the list has to outlive the table's use.
    std::vector<Binaerdaten*> eigene;
    std::vector<Lesefall> const faelle = {
        {"Ganz", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<int>(-7)); }, true},
        {"Reell", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<double>(2.125)); }, true},
        {"Einfach", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<float>(1.5f)); }, true},
        {"Lang", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<unsigned long long>(3000000000ULL)); }, true},
        {"Wahr", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<bool>(true)); }, true},
        {"Tag", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<Datum>(Datum::Gib(2020, 2, 1))); }, true},
        {"Text_laenge", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<Text>(Text("M\xFCnchen"))); }, true},
        {"Menge", [](Fachobjekt*) { return Zahlen(false, {3, 1, 2}); }, true},
        {"Liste", [](Fachobjekt*) { return Zahlen(true, {1.5, 0.5, 1.5}); }, true},
        {"Daten", [&](Fachobjekt*) { return Binaer(eigene); }, true},
        {"Daten", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<Binaerdaten*>(nullptr)); }, true},
        // Left to the worker: a partner not handed over, an empty value,
        // another type.
        {"r", [](Fachobjekt* partner) { return Bezuege(false, {partner}); }, false},
        {"Ganz", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge()); }, false},
        {"Reell", [](Fachobjekt*) { return WertPtr(AnyType::Erzeuge<int>(4)); }, false},
    };
    // Reserved, as the reader reserves them, the records are taken in order
    // (the lean write's own way into the next record), into an object not yet
    // or already marked changed; else one by one.
    enum class Vorlage { gewachsen, reserviert, reserviertGeaendert };
    // Every row runs under all three preparations, because the path into a reserved record and the
    // path that grows the vector differ.
    for (Vorlage const vorlage : {Vorlage::gewachsen, Vorlage::reserviert, Vorlage::reserviertGeaendert})
    for (Lesefall const& fall : faelle) {
        SCOPED_TRACE(fall.eigenschaft);
        SCOPED_TRACE(static_cast<int>(vorlage));
        Fachobjekt* partner = NeuImBestand("Wertetest_Ziel");
        Fachobjekt* allgemein = NeuImBestand("Wertetest");
        Fachobjekt* gelesen = NeuImBestand("Wertetest");
        // Both objects get the same preparation, otherwise a difference in flags could stem from
        // the setup instead of the write.
        for (Fachobjekt* f : {allgemein, gelesen}) {
            if (vorlage != Vorlage::gewachsen)
                FachobjektZugriff::ReserviereWerte(f, 2);
            // With both marks already on, the write has no flag left to change, which is the state
            // an object is in after its first property was read.
            if (vorlage == Vorlage::reserviertGeaendert)
                FachobjektZugriff::SetzeFlagge(f, Fachobjekt::kGeaendert | Fachobjekt::kVeraendert, true);
        }
        // The reader holds its object pinned, as the worker's write then does.
        FixMe const haltA(allgemein);
        FixMe const haltB(gelesen);
        unsigned int index = 0;
        // SetzeGelesen expects the property's definition together with its index, so the name is
        // looked up once here, before the rounds.
        Eigenschaft const* definition = gelesen->GibObjektart()->FindeEigenschaft(Text(fall.eigenschaft), index);
        ASSERT_NE(definition, nullptr);
        // Twice: a first write, then one that hands the first content back.
        for (int runde = 0; runde < 2; ++runde) {
            SCOPED_TRACE(runde);
            // Values are built anew in each round, since the previous write exchanged their
            // content. The value for the general write comes first, an order the binary entries
            // below depend on.
            WertPtr a = fall.baue(partner);
            WertPtr b = fall.baue(partner);
            std::string fehlerA, fehlerB;
            try {
                SetzeUebernehmend(*allgemein, Text(fall.eigenschaft), *a);
            } catch (Ausnahme const& x) {
                fehlerA = x.GibMeldungstext().AlsString();
            }
            // Declared outside the try block so that it can be checked after an exception. If the
            // general write throws, it is still false, as the rows left to the worker expect.
            bool schlank = false;
            try {
                // A false result means that the value was not touched, so the same b can go on to
                // the general write.
                schlank = FachobjektZugriff::SetzeGelesen(gelesen, definition, index, *b);
                if (!schlank)
                    SetzeUebernehmend(*gelesen, Text(fall.eigenschaft), *b);
            } catch (Ausnahme const& x) {
                fehlerB = x.GibMeldungstext().AlsString();
            }
            EXPECT_EQ(schlank, fall.schlank);
            EXPECT_EQ(fehlerA, fehlerB);
            EXPECT_TRUE(a->IstGleich(b.get())) << "the caller's value after the write";
            Stand const sa = StandVon(allgemein);
            Stand const sb = StandVon(gelesen);
            EXPECT_EQ(sa.flaggen, sb.flaggen);
            EXPECT_EQ(sa.saetze, sb.saetze);
            EXPECT_EQ(allgemein->IstGeaendert(), gelesen->IstGeaendert());
            // Both values are released before the shares are compared and the binary objects
            // freed, so that no AnyType still refers to them.
            a.reset();
            b.reset();
            // Each record holds its own share beside the caller's.
            if (eigene.size() == 2) {
                // Two entries exist only for the row that calls Binaer: the first belongs to the
                // general write, the second to the reader's. Equal share counts show that both
                // writes took the same number of shares. The row with a null pointer adds no entry
                // and skips this.
                EXPECT_EQ(eigene[0]->GibAnteile(), eigene[1]->GibAnteile());
            }
            for (Binaerdaten* daten : eigene)
                daten->Vernichte();
            // Without this the second round would count four entries, skip the comparison and call
            // Vernichte again on freed objects.
            eigene.clear();
        }
    }
}

// Here SetzeGelesen is called without the general write behind it, which shows that a declined
// call returns false instead of throwing and changes neither value nor object.
TEST_F(FachobjektUebernahmeTest, ReaderWrite_LeavesUnpinnedAndReadOnlyWritesToTheWorker)
{
    Fachobjekt* f = NeuImBestand("Wertetest");
    unsigned int index = 0;
    Eigenschaft const* ganz = f->GibObjektart()->FindeEigenschaft(Text("Ganz"), index);
    WertPtr zahl(AnyType::Erzeuge<int>(4));
    uint32_t const pins = FachobjektZugriff::GibPins(f);
    FachobjektZugriff::SetzePins(f, 0);
    EXPECT_FALSE(FachobjektZugriff::SetzeGelesen(f, ganz, index, *zahl));
    FachobjektZugriff::SetzePins(f, pins);
    // From here on the object is pinned, so the next two results stem from the read-only property
    // and from the missing definition.
    FixMe const halt(f);
    unsigned int nurLesenIndex = 0;
    Eigenschaft const* nurLesen = f->GibObjektart()->FindeEigenschaft(Text("NurLesen"), nurLesenIndex);
    WertPtr text(AnyType::Erzeuge<Text>(Text("bleibt")));
    EXPECT_FALSE(FachobjektZugriff::SetzeGelesen(f, nurLesen, nurLesenIndex, *text));
    EXPECT_FALSE(FachobjektZugriff::SetzeGelesen(f, nullptr, index, *zahl));
    EXPECT_TRUE(zahl->IstGleich(WertPtr(AnyType::Erzeuge<int>(4)).get()));
    EXPECT_TRUE(text->IstGleich(WertPtr(AnyType::Erzeuge<Text>(Text("bleibt"))).get()));
    EXPECT_TRUE(f->Gib(Text("Ganz"))->IstUnbelegt());
}

namespace {

// The objects of one side of a relation test, named alike on both sides so
// that the states compare: the writer, its partner and a second object of the
// partner's type.
struct Beteiligte {
    Fachobjekt* schreiber;
    Fachobjekt* partner;
    Fachobjekt* zweiter;

    // Gives an object its role on this side. The two sides consist of different objects whose
    // pointers could never be equal, but W, P and Z can be. An object outside the three shows up
    // as "?".
    std::string Name(Fachobjekt const* f) const
    {
        return f == schreiber ? "W" : f == partner ? "P" : f == zweiter ? "Z" : f == nullptr ? "0" : "?";
    }
    // A relation by the names of its objects (a set sorted), other values as text.
    std::string Wert(AnyWert const& w) const
    {
        // Values that are no relation, and unset relations, hold no object to name, so their text
        // is enough.
        if (w.GibTyp() != typ_fachobjekt || w.IstUnbelegt())
            return w.GibText().AlsString();
        std::vector<std::string> namen;
        if (!w.IstMehrwertig())
            namen.push_back(Name(w.Gib<Fachobjekt*>()));
        else if (w.IstGeordnet())
            for (Fachobjekt* o : w.Gib<Liste<Fachobjekt*>>())
                namen.push_back(Name(o));
        else
            for (Fachobjekt* o : w.Gib<Menge<Fachobjekt*>>())
                namen.push_back(Name(o));
        // A set has no order of its own, and its sequence could differ between the two sides. A
        // list stays unsorted, because there the order is part of the value.
        if (w.IstMehrwertig() && !w.IstGeordnet())
            std::sort(namen.begin(), namen.end());
        // The prefix keeps shapes apart that hold the same objects: a single reference to the
        // partner reads "1:P,", a list "l:P," and a set "m:P,". A set of both partners becomes
        // "m:P,Z,".
        std::string text = !w.IstMehrwertig() ? "1:" : w.IstGeordnet() ? "l:" : "m:";
        for (std::string const& n : namen)
            text += n + ",";
        return text;
    }
    // Flags, pins, the changed mark and each record of one object.
    std::vector<std::string> Stand(Fachobjekt const* f) const
    {
        // Pins are included because a relation write also touches the partner, and a pin left
        // behind there would otherwise go unnoticed.
        std::vector<std::string> stand{std::to_string(FachobjektZugriff::GibFlaggen(f)),
                                       std::to_string(FachobjektZugriff::GibPins(f)),
                                       f->IstGeaendert() ? "geaendert" : "-"};
        WertType const* werte = FachobjektZugriff::GibWerte(f);
        for (unsigned int i = 0; werte != nullptr && i < FachobjektZugriff::GibAnzahlWerte(f); ++i)
            stand.push_back(std::to_string(werte[i].m_nIndex) + "/" + werte[i].m_cZustand + "/" +
                            AnyTypeZugriff::Zustand(werte[i].Inhalt()).AlsString() + "/" +
                            (AnyTypeZugriff::IstLeer(werte[i].Inhalt()) ? "leer" : "belegt") + "/" +
                            (AnyTypeZugriff::BesitztInhalt(werte[i].Inhalt()) ? "besitzt" : "teilt") + "/" +
                            Wert(werte[i].Inhalt()));
        return stand;
    }
};

// Selects the object passed to SetzeGelesen beside the value. It is separate from what the value
// names, so that a row can hand over the wrong object or none.
enum class Gereicht { keiner, partner, zweiter };

// One relation write. The type art belongs to the writer, while partnerart is used for both the
// partner and the second object. The builder gets these two from the side it builds for.
struct Bezugsfall {
    char const* fall;
    char const* art;
    char const* eigenschaft;
    char const* partnerart;
    bool fremdeVersion; // the partner and the second object of another version
    std::function<WertPtr(Fachobjekt* partner, Fachobjekt* zweiter)> baue;
    Gereicht gereicht; // the object the caller hands with the value
    bool schlank;      // whether the lean write takes it
};

// Builds a relation with a single reference, for properties that are not multi-valued. Bezuege
// covers sets and lists.
WertPtr Einzeln(Fachobjekt* f)
{
    return WertPtr(AnyType::Erzeuge<Fachobjekt*>(f));
}

} // namespace

// A relation the reader writes with the partner it holds: the writer, the
// partner's inverse side, the pins, flags and refusals end as the worker leaves
// them; a value naming other objects, or none handed, goes to the worker.
TEST_F(FachobjektUebernahmeTest, ReaderRelationWrite_LeavesBothSidesAsTheWorkerDoes)
{
    using Gr = Gereicht;
    // These three builders name just the partner, so in their rows the second object has to stay
    // unchanged.
    auto menge = [](Fachobjekt* p, Fachobjekt*) { return Bezuege(false, {p}); };
    auto liste = [](Fachobjekt* p, Fachobjekt*) { return Bezuege(true, {p}); };
    auto einzeln = [](Fachobjekt* p, Fachobjekt*) { return Einzeln(p); };
    std::vector<Bezugsfall> const faelle = {
        {"set, inverse set", "Wertetest", "r", "Wertetest_Ziel", false, menge, Gr::partner, true},
        {"single, inverse set", "Strasse", "hat_Strassenbezeichnung", "Strassenbezeichnung", false, einzeln,
         Gr::partner, true},
        {"single, inverse list", "gerades_Linienelement", "zu_Linie", "Linie", false, einzeln, Gr::partner, true},
        {"list, inverse single", "Linie", "besteht_aus_Linienelementen", "gerades_Linienelement", false, liste,
         Gr::partner, true},
        {"single, plain inverse set", "Abschnitt_oder_Ast", "zu_Strasse", "Strasse", false, einzeln, Gr::partner,
         true},
        {"list without inverse", "Wertetest", "Sortiert", "Sortierziel", false, liste, Gr::partner, true},
        {"set without inverse", "Wertetest", "Ungeordnet", "Sortierziel", false, menge, Gr::partner, true},
        // The partner's type lacks the inverse: both refuse alike.
        {"partner without inverse", "Wertetest", "r", "Strassenbezeichnung", false, menge, Gr::partner, false},
        // Left to the worker.
        {"two partners", "Wertetest", "r", "Wertetest_Ziel", false,
         [](Fachobjekt* p, Fachobjekt* z) { return Bezuege(false, {p, z}); }, Gr::partner, false},
        {"another object handed", "Wertetest", "r", "Wertetest_Ziel", false, menge, Gr::zweiter, false},
        {"none handed", "Strasse", "hat_Strassenbezeichnung", "Strassenbezeichnung", false, einzeln, Gr::keiner,
         false},
        {"partner of another version", "Wertetest", "r", "Wertetest_Ziel", true, menge, Gr::partner, false},
        {"empty set", "Wertetest", "r", "Wertetest_Ziel", false,
         [](Fachobjekt*, Fachobjekt*) { return Bezuege(false, {}); }, Gr::partner, false},
    };
    // Held outside the loop so that the version outlives the objects created with it. Only the row
    // with fremdeVersion uses it; the others pass null.
    VersionHalter const v1015(Version::Erzeuge(1, 15, 0));
    for (Bezugsfall const& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        Version const* partnerversion = fall.fremdeVersion ? v1015.get() : nullptr;
        // Each call creates three new objects, so the two sides share none and a write on one
        // cannot influence the other.
        auto beteiligte = [&] {
            return Beteiligte{NeuImBestand(fall.art), NeuImBestand(fall.partnerart, partnerversion),
                              NeuImBestand(fall.partnerart, partnerversion)};
        };
        Beteiligte const allgemein = beteiligte();
        Beteiligte const gelesen = beteiligte();
        ASSERT_NE(allgemein.schreiber, nullptr);
        ASSERT_NE(allgemein.partner, nullptr);
        // Only the writers are pinned here. The partners are not, so their pin counts show what
        // the write itself leaves on them.
        FixMe const haltA(allgemein.schreiber);
        FixMe const haltB(gelesen.schreiber);
        unsigned int index = 0;
        Eigenschaft const* definition =
            gelesen.schreiber->GibObjektart()->FindeEigenschaft(Text(fall.eigenschaft), index);
        ASSERT_NE(definition, nullptr);
        // The second round writes the same relation over the stored one. The inverse side may then
        // already name the writer, and both ways of writing have to deal with that alike.
        for (int runde = 0; runde < 2; ++runde) {
            SCOPED_TRACE(runde);
            // Each value names the partner of its own side. Comparing a and b directly would
            // therefore fail, which is why the check below goes through Wert.
            WertPtr a = fall.baue(allgemein.partner, allgemein.zweiter);
            WertPtr b = fall.baue(gelesen.partner, gelesen.zweiter);
            std::string fehlerA, fehlerB;
            try {
                SetzeUebernehmend(*allgemein.schreiber, Text(fall.eigenschaft), *a);
            } catch (Ausnahme const& x) {
                fehlerA = x.GibMeldungstext().AlsString();
            }
            // The object is taken from the reader's side, because the general write gets no such
            // argument. In the row "another object handed" the value names P while Z is passed,
            // and SetzeGelesen has to decline.
            Fachobjekt* const gereicht = fall.gereicht == Gr::partner ? gelesen.partner
                : fall.gereicht == Gr::zweiter                     ? gelesen.zweiter
                                                                   : nullptr;
            bool schlank = false;
            try {
                schlank = FachobjektZugriff::SetzeGelesen(gelesen.schreiber, definition, index, *b, gereicht);
                if (!schlank)
                    SetzeUebernehmend(*gelesen.schreiber, Text(fall.eigenschaft), *b);
            } catch (Ausnahme const& x) {
                // An exception can come from either call in the try block. Its text must match
                // that of the general write, so a refusal on one side alone fails the test.
                fehlerB = x.GibMeldungstext().AlsString();
            }
            EXPECT_EQ(schlank, fall.schlank);
            EXPECT_EQ(fehlerA, fehlerB);
            EXPECT_EQ(allgemein.Wert(*a), gelesen.Wert(*b)) << "the caller's value after the write";
            EXPECT_EQ(allgemein.Stand(allgemein.schreiber), gelesen.Stand(gelesen.schreiber));
            EXPECT_EQ(allgemein.Stand(allgemein.partner), gelesen.Stand(gelesen.partner));
            // The second object is compared too: with two partners it gains an inverse entry, and
            // in the other rows this would reveal a write to the wrong object.
            EXPECT_EQ(allgemein.Stand(allgemein.zweiter), gelesen.Stand(gelesen.zweiter));
        }
    }
}

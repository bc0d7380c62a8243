// The table-driven tests over every method of IVerdilCOM (the generated
// manifest): each slot holds its row's method and the server carries the type
// library of all 999; a method whose row is not built yet returns
// NichtImplementiert; every handle parameter of a built method refuses null, a
// freed object and one of another class with AbbruchFehler 0xA0490001, leaving
// the result as it was; a call with fitting arguments clears pExc when it
// succeeds and hands out an exception of its code when it fails; every built
// method gives what its C twin gives for the same arguments; and the methods a
// list below names by their described slots stand in those slots.

#include "Ablauf.h"
#include "COMProbe.h"
#include "Fassadenhilfen.h"
#include "support/Ordner.h"
#include "support/StdCFassadenprobe.h"

#include "Manifeste.h"
#include "Slotnummer.h"


#include "platform/com/Guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Verdil;
using COMTest::Beschreibung;
using COMTest::COMProbe;
using Parameter = VerdilTest::Tabellenparameter;

// Both codes have the top bit set, so as an HRESULT they are negative. The tests cast the HRESULT
// to uint32_t before comparing, since these constants are unsigned.
constexpr uint32_t kAbbruchcode = 0xA0490001u;
constexpr uint32_t kNichtImplementiertcode = 0xA0490006u;

// A call with the COM server's samples; the result slot holds the pattern
// whatever its kind, and so does the exception variable.
struct COMAufruf : VerdilTest::Tabellenaufruf<intptr_t, COMManifest::Argumente> {
    // A start value that is neither 0 nor an object's handle, so that a test can tell three
    // outcomes apart: the method left pExc alone (still this value), cleared it (0), or stored an
    // exception (anything else). Starting from 0 would hide a method that never clears it.
    static constexpr intptr_t kAltesExc = 0x5a5a5a50;

    // handle is the index of the one parameter whose argument comes from ersatz instead of the
    // probe; -1 replaces none. The probe is held by the caller and has to outlive the call,
    // because the arguments are its samples.
    COMAufruf(COMManifest::Eintrag const& e, COMProbe& probe, int handle = -1,
              std::function<void*(Parameter const&)> const& ersatz = {})
        : Tabellenaufruf(e.parameter, kAltesExc, probe, handle, ersatz, false)
    {
    }
    // A call of a method whose row is not built: every argument but pExc is the
    // address of the result slot.
    explicit COMAufruf(COMManifest::Eintrag const& e) : Tabellenaufruf(e.parameter, kAltesExc, s_keineProbe)
    {
        // Overwrites the null samples the base has filled in. The parameter of direction 'e' keeps
        // its own exception variable, since the call must still be able to report through it.
        // Pointing the others at the pattern means that a write through any of them shows up in
        // MusterUnveraendert.
        for (std::size_t i = 0; i < parameter.size(); ++i)
            if (parameter[i].richtung != 'e')
                argumente.werte[i].p = ergebnis.data();
    }

    // Samples of nothing, for the calls of methods not built.
    struct KeineProbe {
        // The base asks its probe for arguments while it is being constructed, so this type offers
        // the same three functions with null answers. None of these nulls reaches a method as an
        // ordinary argument, because the constructor above replaces them.
        void* Beispiel(std::string const&) { return nullptr; }
        void* Textargument() { return nullptr; }
        void* Leerer(int, int) { return nullptr; }
    };
    // Static because it is handed to the base's constructor, which runs before any member of
    // COMAufruf exists. It has no state, so the calls can share it.
    static inline KeineProbe s_keineProbe;

    // Frees what a successful call handed out.
    void GibFrei() const { COMTest::GibCOMAufrufFrei(*this); }
};

// The same for the C twin: a text result goes to a variable that holds no buffer.
struct StdCAufruf : VerdilTest::Tabellenaufruf<void*, StdCManifest::Argumente> {
    // Differs from the COM call in two points the comparison has to allow for: the exception
    // variable starts as null rather than as a pattern, and no handle is ever replaced, so this
    // form serves calls with fitting arguments.
    StdCAufruf(StdCManifest::Eintrag const& e, VerdilTest::StdCFassadenprobe& probe)
        : Tabellenaufruf(e.parameter, nullptr, probe, -1, {}, true)
    {
    }

    void GibFrei() const { VerdilTest::GibCAufrufFrei(*this); }
};

// The pointers go into the manifest's own table, so they stay valid after the vector is gone, and
// they keep the order of the slots. Methoden(true) and Methoden(false) split the table: a row is
// in exactly one of them.
std::vector<COMManifest::Eintrag const*> Methoden(bool gebaut)
{
    std::vector<COMManifest::Eintrag const*> alle;
    for (auto const& e : COMManifest::kEintraege)
        if (e.gebaut == gebaut)
            alle.push_back(&e);
    return alle;
}

// Finds a C function by its name without the COM method's leading "C". The map is built at the
// first call and then shared by reference; its values point into the C manifest.
std::map<std::string, StdCManifest::Eintrag const*> const& CFunktionen()
{
    static std::map<std::string, StdCManifest::Eintrag const*> const funktionen = [] {
        std::map<std::string, StdCManifest::Eintrag const*> m;
        // Rows without a function to call are left out, so a lookup that succeeds gives a row
        // whose rufe can be called.
        for (auto const& e : StdCManifest::kEintraege)
            if (e.rufe != nullptr)
                m[e.name] = &e;
        return m;
    }();
    return funktionen;
}

// What the type library says a parameter of the kind is.
std::string Typbibliotheksform(Parameter const& p)
{
    // Kinds missing here, such as bool, enumerations and handles, fall to I4 below. A new kind
    // with another width or form needs its own entry, or the expected text will say I4. An
    // unsigned int is deliberately in the list as INT, the same as a signed one.
    static std::map<std::string, std::string> const kEinfach = {
        {"int", "INT"}, {"uint", "INT"}, {"u64", "UI8"}, {"double", "R8"}, {"float", "R4"}, {"text", "BSTR"}};
    // Decided before the kind is looked at: the exception is handed out as an I4 whatever the row
    // calls its kind.
    if (p.richtung == 'e')
        return "[out] I4*";
    std::string art = p.art;
    bool aus = p.richtung == '>';
    // An array's kind carries a five-character prefix before the element's kind. The caller
    // supplies the array and the method fills it, so it counts as an output even though its
    // direction is not '>'. An array of double thus gives "[out] R8*", where a plain double
    // argument gives "[in] R8".
    if (p.IstFeld()) {
        art = art.substr(5);
        aus = true;
    }
    auto const einfach = kEinfach.find(art);
    std::string typ = einfach != kEinfach.end() ? einfach->second : "I4";
    return aus ? "[out] " + typ + "*" : "[in] " + typ;
}

// An ASSERT in PruefeFehlschlag leaves that helper but not the test that called it, so the loops
// over the table go on to the next row after a failure. The text was names the case in the
// message, because one method is called several times.
class COMTabelle : public COMTest::VerdilCOMTest {
protected:
    // Calls the method with the arguments; a failure must come with an exception
    // of its code and leave the result as it was. Frees what it handed out.
    void PruefeFehlschlag(COMManifest::Eintrag const& e, COMAufruf& a, uint32_t erwartet, std::string const& was)
    {
        HRESULT const hr = e.rufe(m_pCom, a.argumente);
        EXPECT_EQ(static_cast<uint32_t>(hr), erwartet) << e.name << " " << was;
        EXPECT_TRUE(a.MusterUnveraendert()) << e.name << " " << was;
        // Both ASSERTs have to come before Code and Vernichte, which take the value as an
        // exception's handle: neither the untouched pattern nor 0 is one.
        ASSERT_NE(a.exc, COMAufruf::kAltesExc) << e.name << " " << was;
        ASSERT_NE(a.exc, 0) << e.name << " " << was;
        EXPECT_EQ(Code(a.exc), erwartet) << e.name << " " << was;
        Vernichte(a.exc);
    }
};

TEST_F(COMTabelle, EverySlotHoldsTheMethodOfItsRowInTableOrder)
{
    // The row count is an ASSERT because the checks below index the table with fixed numbers up to
    // 998.
    ASSERT_EQ(std::size(COMManifest::kEintraege), static_cast<std::size_t>(COMManifest::kAnzahlMethoden));
    EXPECT_EQ(COMManifest::kAnzahlMethoden, 999);
    // Slots 0 to 2 belong to IUnknown (QueryInterface, AddRef, Release), so the first row stands
    // in slot 3 and row i in slot i + 3. The last of the 999 rows is therefore in slot 1001.
    int slot = 3;
    for (auto const& e : COMManifest::kEintraege) {
        EXPECT_EQ(e.slot, slot) << e.name;
        EXPECT_EQ(e.slotnummer(), e.slot) << e.name;
        // The member id counts from 0x60010000 at the first slot after IUnknown: slot 3 gives
        // 0x60010000, and slot 1001 gives 0x60010000 + 998 = 0x600103E6.
        EXPECT_EQ(e.memberId, 0x60010000u + static_cast<uint32_t>(e.slot - 3)) << e.name;
        ++slot;
    }
    // The ids of the last two rows, written out by hand so that the formula in the loop is held
    // against fixed values as well. Row 997 is slot 1000, the last described one, and row 998 is
    // the appended slot 1001.
    EXPECT_EQ(COMManifest::kEintraege[997].memberId, 0x600103E5u);
    EXPECT_EQ(COMManifest::kEintraege[998].memberId, 0x600103E6u);
    // Each built C function has its COM twin in the same slot with the same
    // parameters, and no other method is built.
    std::size_t gebaut = 0;
    for (auto const& c : StdCManifest::kEintraege) {
        // A negative slot marks a C function that has no COM method. It has to be skipped before
        // the slot is used as an index.
        if (c.slot < 0)
            continue;
        auto const& e = COMManifest::kEintraege[c.slot - 3];
        EXPECT_EQ(e.name, "C" + std::string(c.name));
        EXPECT_STREQ(e.parameter, c.parameter) << e.name;
        EXPECT_TRUE(e.gebaut) << e.name;
        // Counts the pairs found from the C side. Two C rows cannot both pass for one slot unless
        // they share a name, since the name is compared too. When this count equals the number of
        // built COM rows, no COM method is built without a C twin.
        ++gebaut;
    }
    EXPECT_EQ(Methoden(true).size(), gebaut);
    // A floor for the count: if both manifests lost their built rows together, the equality above
    // would still hold, and the tests that loop over built methods would pass with nothing to do.
    EXPECT_GE(gebaut, 233u);
}

// The slot ranges of the method families as the interface's description gives
// them, one group a line: its slots and the families in it, each with its
// number of methods where the description counts them (0: counted by the range
// alone).
// The interface's description ends at this slot; methods after it are appended.
constexpr int kLetzterBeschriebenerSlot = 1000;

// Both slots are inclusive, so a group holds letzter - erster + 1 methods. The group 179 to 192
// holds 14, which is also the number given for its one family.
struct Familiengruppe {
    int erster;
    int letzter;
    std::vector<std::pair<std::string, int>> familien;
};

// The groups must stand in ascending order without gaps, because the test walks them with one
// running slot number. Groups of appended methods come after the described ones. A family split
// over two groups keeps the number 0, since a number is compared with the family's total in the
// whole table and not with its share of a group.
std::vector<Familiengruppe> const kFamiliengruppen = {
    {3, 33, {{"VerdilObjekt", 0}, {"Ausnahme", 0}, {"Enumerator", 0}}},
    {34, 108, {{"AnyType", 0}}},
    {109, 178, {{"AnyType", 0}}},
    {179, 192, {{"AnyEnumerator", 14}}},
    {193, 236, {{"Datum", 0}, {"Koordinate", 0}}},
    {237, 273, {{"Version", 0}, {"Fachmodell", 0}, {"VersionEnumerator", 0}, {"SchemaEnumerator", 0}}},
    {274, 283, {{"FblVersion", 10}}},
    {284, 315, {{"Profil", 0}}},
    {316, 361, {{"Profil", 0}}},
    {362, 381, {{"Binaerdaten", 7}, {"Objektartfilter", 13}}},
    {382, 434, {{"Objektart", 49}, {"ObjektartEnumerator", 4}}},
    {435, 489, {{"Eigenschaft", 51}, {"EigenschaftEnumerator", 4}}},
    {490, 529, {{"Fachobjekt", 40}}},
    {530, 546, {{"Geometrie", 17}}},
    {547, 587,
     {{"GeoPunkt", 6}, {"GeoPfad", 3}, {"GeoLinie", 7}, {"GeoKreisbogen", 3}, {"GeoSpline", 7}, {"GeoFlaeche", 3},
      {"GeoVolumen", 7}, {"GeoRechteck", 5}}},
    {588, 591, {{"GeometrieEnumerator", 4}}},
    {592, 598, {{"Fachbedeutungsliste", 7}}},
    {599, 640, {{"Datenbestand", 38}, {"DatenbestandEnumerator", 4}}},
    {641, 686, {{"Eingabe", 9}, {"DateiEingabe", 12}, {"HttpEingabe", 25}}},
    {687, 721, {{"EingabeKonverter", 16}, {"SQLEingabeKonverter", 3}, {"CTEEingabeKonverter", 16}}},
    {722, 741, {{"XMLEingabeKonverter", 20}}},
    {742, 760, {{"SpatialiteEingabeKonverter", 19}}},
    {761, 799,
     {{"Ausgabe", 4}, {"DateiAusgabe", 10}, {"Textpuffer", 6}, {"TextpufferAusgabe", 8}, {"TextpufferEingabe", 11}}},
    {800, 807, {{"Protokollant", 3}, {"Fortschrittswaechter", 1}, {"Abbruchsignal", 1}, {"DateiProtokollant", 3}}},
    {808, 831, {{"AusgabeKonverter", 10}, {"SQLAusgabeKonverter", 4}, {"CTEAusgabeKonverter", 10}}},
    {832, 865, {{"XMLAusgabeKonverter", 14}, {"XMLAusgabeGenerator", 20}}},
    {866, 879, {{"SpatialiteAusgabeKonverter", 14}}},
    {880, 939, {{"Umgebung", 60}}},
    {940, 952,
     {{"Transformierer", 0}, {"ProjTransformierer", 0}, {"Transkodierer", 0}, {"IconvTranskodierer", 0},
      {"ObjektWandler", 0}}},
    {953, 964, {{"Fremdobjekt", 0}, {"Fremddatenbestand", 0}, {"IsybauObjekt", 0}}},
    {965, 984, {{"Transaktion", 8}, {"DBImporteur", 4}, {"DBExporteur", 4}, {"ExportEnumerator", 4}}},
    {985, 1000, {{"Kommunikationskanal", 0}, {"Verarbeiter", 0}}},
    // Appended after the described slots, so that none of them moves.
    {1001, 1001, {{"EingabeKonverter", 0}}},
};

// Works in two passes. The first reads the manifest and notes each family's first slot, last slot
// and number of methods; the second walks the described groups and holds them against these notes.
TEST_F(COMTabelle, EveryFamilyHoldsTheSlotsAndTheNumberOfMethodsItsDescriptionGives)
{
    std::map<std::string, std::pair<int, int>> bereiche; // family: first and last slot
    std::map<std::string, int> anzahlen;
    std::map<std::string, int> angehaengt;
    for (auto const& e : COMManifest::kEintraege) {
        std::string const name = e.name;
        // Takes the text between the leading "C" and the first underscore: "CAnyType_Erzeuge_0"
        // gives "AnyType". Just one letter is dropped, so "CCTEEingabeKonverter_Erzeuge" gives
        // "CTEEingabeKonverter".
        std::string const familie = name.substr(1, name.find('_') - 1);
        // Appended methods are counted apart. EingabeKonverter ends at slot 702 in the described
        // range; taking in its method at 1001 would look like an interruption and would stretch
        // the family over all slots between.
        if (e.slot > kLetzterBeschriebenerSlot) {
            // An appended method continues a family outside its described range.
            ++angehaengt[familie];
            continue;
        }
        // A family seen for the first time starts with this slot as both ends. One seen before
        // must have had its last method in the slot just before; the check reads the old end, so
        // it has to come before the end is moved on.
        auto [eintrag, neu] = bereiche.try_emplace(familie, e.slot, e.slot);
        EXPECT_TRUE(neu || eintrag->second.second == e.slot - 1) << familie << " is interrupted at " << e.slot;
        eintrag->second.second = e.slot;
        ++anzahlen[familie];
    }
    EXPECT_EQ(bereiche.size(), 71u);
    int naechster = 3;
    std::set<std::string> gesehen;
    for (Familiengruppe const& g : kFamiliengruppen) {
        // erster must be the slot after the previous group's end. An overlap and a gap between
        // groups both fail here.
        EXPECT_EQ(g.erster, naechster) << "the groups cover every slot once";
        naechster = g.letzter + 1;
        int methoden = 0;
        // A group after the described slots has no range to compare. Its families must already be
        // known from the described part, and the appended methods counted for them must fill the
        // group: for 1001 to 1001 that is one method.
        if (g.erster > kLetzterBeschriebenerSlot) {
            for (auto const& [familie, anzahl] : g.familien) {
                EXPECT_NE(bereiche.find(familie), bereiche.end()) << familie << " continues a described family";
                methoden += angehaengt[familie];
            }
            EXPECT_EQ(methoden, g.letzter - g.erster + 1) << "slots " << g.erster << "-" << g.letzter;
            continue;
        }
        for (auto const& [familie, anzahl] : g.familien) {
            auto const bereich = bereiche.find(familie);
            // An ASSERT, because the iterator is dereferenced next; a family named here but
            // missing from the manifest would have no range.
            ASSERT_NE(bereich, bereiche.end()) << familie;
            // A family of two groups (AnyType, Profil) spans both.
            int const von = std::max(bereich->second.first, g.erster);
            // The family's range is cut to the group's ends. AnyType runs from 34 to 178: the
            // group 34 to 108 takes 75 methods of it and the group 109 to 178 the other 70. If the
            // family lies wholly outside the group, von is greater than bis and the next check
            // reports it.
            int const bis = std::min(bereich->second.second, g.letzter);
            EXPECT_LE(von, bis) << familie << " lies outside " << g.erster << "-" << g.letzter;
            methoden += bis - von + 1;
            if (anzahl > 0) {
                EXPECT_EQ(anzahlen[familie], anzahl) << familie;
            }
            gesehen.insert(familie);
        }
        // The families' shares must add up to the width of the group. A method of a family not
        // listed for the group leaves the sum too small, which is how groups without numbers are
        // checked as well.
        EXPECT_EQ(methoden, g.letzter - g.erster + 1) << "slots " << g.erster << "-" << g.letzter;
    }
    // The last group ends at slot 1001, so the walk must stop at 1002. Appending a further method
    // means extending the groups and this number together.
    EXPECT_EQ(naechster, kLetzterBeschriebenerSlot + 2);
    // Every name in gesehen was found in bereiche, so equal sizes mean that no family of the
    // manifest is missing from the described groups. Appended groups add nothing to gesehen.
    EXPECT_EQ(gesehen.size(), bereiche.size());
}

// Slots as the interface's description numbers them, written here rather than
// taken from the table: the first and the last method of every family, and every
// method that once stood in another slot. A client binds by slot, so each must
// stand exactly there, in the interface's table of functions and in its row.
struct Gepinnt {
    // The name with its leading "C", as the manifest's row spells it.
    char const* name;
    // The slot computed from the interface's declaration, so it moves when a method is inserted or
    // reordered there.
    std::ptrdiff_t slot;
    // The slot a client relies on, typed by hand. When it disagrees with the slot above, the
    // declaration has moved.
    int erwartet;
};
// One token yields both the text and the pointer to member, so the name and the computed slot
// cannot belong to different methods, and a name the interface does not declare fails to compile.
// The number alone is independent of the code.
#define VERDIL_SLOT(Methode, n) {#Methode, Slotnummer(&IVerdilCOM::Methode), n}
// The order of the entries does not matter, since each is looked up by its own number. Each of the
// 71 families needs at least one entry, or the count at the end of the test fails.
std::vector<Gepinnt> const kGepinnteSlots = {
    VERDIL_SLOT(CVerdilObjekt_GibKlassenname, 3),
    VERDIL_SLOT(CVerdilObjekt_Dereferenziere, 12),
    VERDIL_SLOT(CAusnahme_GibMeldungstext, 13),
    VERDIL_SLOT(CAusnahme_SchreibeReport, 17),
    VERDIL_SLOT(CEnumerator_GibObjekt_Version, 18),
    VERDIL_SLOT(CEnumerator_ZumAnfang, 33),
    VERDIL_SLOT(CAnyType_Erzeuge_0, 34),
    VERDIL_SLOT(CAnyType_GibBei_Binaerdaten, 108),
    VERDIL_SLOT(CAnyType_GibAlle_int, 109),
    VERDIL_SLOT(CAnyType_GibEnumerator, 178),
    VERDIL_SLOT(CAnyEnumerator_GibObjekt_int, 179),
    VERDIL_SLOT(CAnyEnumerator_ZumAnfang, 192),
    VERDIL_SLOT(CDatum_Erzeuge_0, 193),
    VERDIL_SLOT(CDatum_Millisekunde_1, 216),
    VERDIL_SLOT(CKoordinate_Erzeuge_0, 217),
    VERDIL_SLOT(CKoordinate_Transformiere, 236),
    VERDIL_SLOT(CVersion_Erzeuge_0, 237),
    VERDIL_SLOT(CVersion_GibFachdatenmodell, 260),
    VERDIL_SLOT(CFachmodell_Gib_0, 261),
    VERDIL_SLOT(CFachmodell_HatFachbedeutung, 265),
    VERDIL_SLOT(CVersionEnumerator_GibObjekt_Version, 266),
    VERDIL_SLOT(CVersionEnumerator_ZumAnfang, 269),
    VERDIL_SLOT(CSchemaEnumerator_GibObjekt_Text, 270),
    VERDIL_SLOT(CSchemaEnumerator_ZumAnfang, 273),
    VERDIL_SLOT(CFblVersion_Erzeuge_0, 274),
    VERDIL_SLOT(CFblVersion_IstGueltig, 283),
    VERDIL_SLOT(CProfil_Erzeuge, 284),
    VERDIL_SLOT(CProfil_GibKardinalitaet_2, 315),
    VERDIL_SLOT(CProfil_IstZugelassen_Datenbestand, 316),
    VERDIL_SLOT(CProfil_GibLaengeMin_1, 361),
    VERDIL_SLOT(CBinaerdaten_Erzeuge, 362),
    VERDIL_SLOT(CBinaerdaten_GibPuffer, 368),
    VERDIL_SLOT(CObjektartfilter_Erzeuge_0, 369),
    VERDIL_SLOT(CObjektartfilter_PrueftTyp, 381),
    VERDIL_SLOT(CObjektart_Gib, 382),
    VERDIL_SLOT(CObjektart_GibTypkennzeichner_eTypKategorie, 430),
    VERDIL_SLOT(CObjektartEnumerator_GibObjekt_Objektart, 431),
    VERDIL_SLOT(CObjektartEnumerator_ZumAnfang, 434),
    VERDIL_SLOT(CFachbedeutungsliste_Erzeuge_0, 592),
    VERDIL_SLOT(CFachbedeutungsliste_IstGueltig_1, 598),
    VERDIL_SLOT(CEigenschaft_Gib_0, 435),
    VERDIL_SLOT(CEigenschaft_Gib_1, 436),
    VERDIL_SLOT(CEigenschaft_GibObjektart, 437),
    VERDIL_SLOT(CEigenschaft_GibAssoziation, 438),
    VERDIL_SLOT(CEigenschaft_GibHerkunft, 439),
    VERDIL_SLOT(CEigenschaft_GibPartner, 440),
    VERDIL_SLOT(CEigenschaft_GibOID, 441),
    VERDIL_SLOT(CEigenschaft_GibName, 442),
    VERDIL_SLOT(CEigenschaft_GibInverse, 443),
    VERDIL_SLOT(CEigenschaft_GibTyp, 444),
    VERDIL_SLOT(CEigenschaft_IstMehrwertig, 445),
    VERDIL_SLOT(CEigenschaft_IstEindeutig, 446),
    VERDIL_SLOT(CEigenschaft_IstGeordnet, 447),
    VERDIL_SLOT(CEigenschaft_GibEinheit, 448),
    VERDIL_SLOT(CEigenschaft_GibFachdatentyp, 449),
    VERDIL_SLOT(CEigenschaft_GibVersion, 450),
    VERDIL_SLOT(CEigenschaft_GibKardinalitaet, 451),
    VERDIL_SLOT(CEigenschaft_GibBedingungsName, 485),
    VERDIL_SLOT(CEigenschaftEnumerator_GibObjekt_Eigenschaft, 486),
    VERDIL_SLOT(CEigenschaftEnumerator_ZumAnfang, 489),
    VERDIL_SLOT(CFachobjekt_Erzeuge, 490),
    VERDIL_SLOT(CFachobjekt_Kopiere_0, 491),
    VERDIL_SLOT(CFachobjekt_Kopiere_1, 492),
    VERDIL_SLOT(CFachobjekt_Assimiliere, 493),
    VERDIL_SLOT(CFachobjekt_Migriere_0, 494),
    VERDIL_SLOT(CFachobjekt_Migriere_1, 495),
    VERDIL_SLOT(CFachobjekt_Gib, 496),
    VERDIL_SLOT(CFachobjekt_Setze, 497),
    VERDIL_SLOT(CFachobjekt_FuegeHinzu, 498),
    VERDIL_SLOT(CFachobjekt_Loesche_0, 499),
    VERDIL_SLOT(CFachobjekt_Loesche_1, 500),
    VERDIL_SLOT(CFachobjekt_IstEnthalten, 501),
    VERDIL_SLOT(CFachobjekt_IstGueltig, 502),
    VERDIL_SLOT(CFachobjekt_IstReferenz, 503),
    VERDIL_SLOT(CFachobjekt_HatObjektart, 504),
    VERDIL_SLOT(CFachobjekt_HatTyp, 505),
    VERDIL_SLOT(CFachobjekt_HatGueltigeFachbedeutung_0, 506),
    VERDIL_SLOT(CFachobjekt_HatGueltigeFachbedeutung_1, 507),
    VERDIL_SLOT(CFachobjekt_SetzeVIAKATID, 508),
    VERDIL_SLOT(CFachobjekt_GibDatenbestand, 509),
    VERDIL_SLOT(CFachobjekt_GibObjektart, 510),
    VERDIL_SLOT(CFachobjekt_GibVersion, 511),
    VERDIL_SLOT(CFachobjekt_GibInternId, 512),
    VERDIL_SLOT(CFachobjekt_SetzeInternId, 513),
    VERDIL_SLOT(CFachobjekt_IstNeu, 514),
    VERDIL_SLOT(CFachobjekt_IstGeaendert, 515),
    VERDIL_SLOT(CFachobjekt_IstGeloescht, 516),
    VERDIL_SLOT(CFachobjekt_GibObjektartname, 517),
    VERDIL_SLOT(CFachobjekt_GibEigenschaftsnamen, 518),
    VERDIL_SLOT(CFachobjekt_GibEigenschaften_0, 519),
    VERDIL_SLOT(CFachobjekt_GibEigenschaften_1, 520),
    VERDIL_SLOT(CFachobjekt_Transformiere, 521),
    VERDIL_SLOT(CFachobjekt_Verknuepfe, 522),
    VERDIL_SLOT(CFachobjekt_Loese, 523),
    VERDIL_SLOT(CFachobjekt_GibFremdobjekte, 524),
    VERDIL_SLOT(CFachobjekt_Wandle, 529),
    VERDIL_SLOT(CGeometrie_Erzeuge_0, 530),
    VERDIL_SLOT(CGeometrie_Wandle2D, 546),
    VERDIL_SLOT(CGeometrieEnumerator_GibObjekt_Geometrie, 588),
    VERDIL_SLOT(CGeometrieEnumerator_ZumAnfang, 591),
    VERDIL_SLOT(CGeoPunkt_Erzeuge_0, 547),
    VERDIL_SLOT(CGeoPunkt_Z_0, 552),
    VERDIL_SLOT(CGeoPfad_IstGeschlossen, 553),
    VERDIL_SLOT(CGeoPfad_Wandele, 555),
    VERDIL_SLOT(CGeoLinie_Erzeuge_0, 556),
    VERDIL_SLOT(CGeoLinie_FuegeHinzu_1, 562),
    VERDIL_SLOT(CGeoKreisbogen_Erzeuge_0, 563),
    VERDIL_SLOT(CGeoKreisbogen_Setze, 565),
    VERDIL_SLOT(CGeoSpline_Erzeuge_0, 566),
    VERDIL_SLOT(CGeoSpline_FuegeHinzu_1, 572),
    VERDIL_SLOT(CGeoFlaeche_Erzeuge_0, 573),
    VERDIL_SLOT(CGeoFlaeche_FuegeHinzu, 575),
    VERDIL_SLOT(CGeoVolumen_Erzeuge_0, 576),
    VERDIL_SLOT(CGeoVolumen_FuegeHinzu_1, 582),
    VERDIL_SLOT(CGeoRechteck_Erzeuge_0, 583),
    VERDIL_SLOT(CGeoRechteck_GibRechtsOben, 587),
    VERDIL_SLOT(CDatenbestand_Erzeuge, 599),
    VERDIL_SLOT(CDatenbestand_Wandle, 636),
    VERDIL_SLOT(CDatenbestandEnumerator_GibObjekt_Fachobjekt, 637),
    VERDIL_SLOT(CDatenbestandEnumerator_ZumAnfang, 640),
    VERDIL_SLOT(CTransaktion_Beginne, 965),
    VERDIL_SLOT(CTransaktion_Verwirf_1, 972),
    VERDIL_SLOT(CDBImporteur_Erzeuge, 973),
    VERDIL_SLOT(CDBImporteur_Verflechte, 976),
    VERDIL_SLOT(CDBExporteur_Erzeuge_0, 977),
    VERDIL_SLOT(CDBExporteur_GibEnumerator_1, 980),
    VERDIL_SLOT(CExportEnumerator_GibObjekt_Fachobjekt, 981),
    VERDIL_SLOT(CExportEnumerator_ZumAnfang, 984),
    VERDIL_SLOT(CEingabe_Oeffne, 641),
    VERDIL_SLOT(CEingabe_IstArchiv, 649),
    VERDIL_SLOT(CDateiEingabe_Erzeuge, 650),
    VERDIL_SLOT(CDateiEingabe_SetzeKodierung, 661),
    VERDIL_SLOT(CHttpEingabe_Erzeuge, 662),
    VERDIL_SLOT(CHttpEingabe_SetzeKodierung, 686),
    VERDIL_SLOT(CTextpufferEingabe_Erzeuge, 789),
    VERDIL_SLOT(CTextpufferEingabe_SetzeKodierung, 799),
    VERDIL_SLOT(CAusgabe_Oeffne, 761),
    VERDIL_SLOT(CAusgabe_Leere, 764),
    VERDIL_SLOT(CDateiAusgabe_Erzeuge, 765),
    VERDIL_SLOT(CDateiAusgabe_GibKodierung, 774),
    VERDIL_SLOT(CTextpuffer_Erzeuge_0, 775),
    VERDIL_SLOT(CTextpuffer_GibPuffer, 780),
    VERDIL_SLOT(CTextpufferAusgabe_Oeffne, 781),
    VERDIL_SLOT(CTextpufferAusgabe_SetzeKodierung, 788),
    VERDIL_SLOT(CProtokollant_Melde, 800),
    VERDIL_SLOT(CProtokollant_SetzeKanalnummer, 802),
    VERDIL_SLOT(CFortschrittswaechter_Melde, 803),
    VERDIL_SLOT(CAbbruchsignal_Empfange, 804),
    VERDIL_SLOT(CDateiProtokollant_Erzeuge, 805),
    VERDIL_SLOT(CDateiProtokollant_GibKodierung, 807),
    VERDIL_SLOT(CEingabeKonverter_Lade_0, 687),
    VERDIL_SLOT(CEingabeKonverter_GibEingabe, 702),
    VERDIL_SLOT(CSQLEingabeKonverter_SetzeFortschrittswaechter, 703),
    VERDIL_SLOT(CSQLEingabeKonverter_SetzeProtokoll, 705),
    VERDIL_SLOT(CCTEEingabeKonverter_Erzeuge, 706),
    VERDIL_SLOT(CCTEEingabeKonverter_GibEingabe, 721),
    VERDIL_SLOT(CXMLEingabeKonverter_Erzeuge, 722),
    VERDIL_SLOT(CXMLEingabeKonverter_GibVersion_0, 723),
    VERDIL_SLOT(CXMLEingabeKonverter_GibVersion_1, 724),
    VERDIL_SLOT(CXMLEingabeKonverter_GibFblVersion, 725),
    VERDIL_SLOT(CXMLEingabeKonverter_TransportiereErweiterungen_0, 726),
    VERDIL_SLOT(CXMLEingabeKonverter_TransportiereErweiterungen_1, 727),
    VERDIL_SLOT(CXMLEingabeKonverter_SetzeProfilerkennung_0, 728),
    VERDIL_SLOT(CXMLEingabeKonverter_SetzeProfilerkennung_1, 729),
    VERDIL_SLOT(CXMLEingabeKonverter_GibMetadaten, 730),
    VERDIL_SLOT(CXMLEingabeKonverter_SetzeSchemaLocation, 731),
    VERDIL_SLOT(CXMLEingabeKonverter_Lade_0, 732),
    VERDIL_SLOT(CXMLEingabeKonverter_Lade_1, 733),
    VERDIL_SLOT(CXMLEingabeKonverter_Lade_2, 734),
    VERDIL_SLOT(CXMLEingabeKonverter_SetzeElementname, 735),
    VERDIL_SLOT(CXMLEingabeKonverter_GibElementname, 736),
    VERDIL_SLOT(CXMLEingabeKonverter_InitialisiereElementnamen, 737),
    VERDIL_SLOT(CXMLEingabeKonverter_VerschmelzeSymbolischeObjekte_0, 738),
    VERDIL_SLOT(CXMLEingabeKonverter_VerschmelzeSymbolischeObjekte_1, 739),
    VERDIL_SLOT(CXMLEingabeKonverter_Transformiere, 740),
    VERDIL_SLOT(CXMLEingabeKonverter_GibEingabe, 741),
    VERDIL_SLOT(CSpatialiteEingabeKonverter_Erzeuge, 742),
    VERDIL_SLOT(CSpatialiteEingabeKonverter_SetzeProtokoll, 760),
    VERDIL_SLOT(CAusgabeKonverter_Entlade, 808),
    VERDIL_SLOT(CAusgabeKonverter_SetzeKonkordanz, 817),
    VERDIL_SLOT(CSQLAusgabeKonverter_SetzeFortschrittswaechter, 818),
    VERDIL_SLOT(CSQLAusgabeKonverter_SchreibeTabellen, 821),
    VERDIL_SLOT(CCTEAusgabeKonverter_Erzeuge, 822),
    VERDIL_SLOT(CCTEAusgabeKonverter_Komprimiere, 831),
    VERDIL_SLOT(CXMLAusgabeKonverter_Erzeuge, 832),
    VERDIL_SLOT(CXMLAusgabeKonverter_BetteSchluesseltabellenEin, 845),
    VERDIL_SLOT(CXMLAusgabeGenerator_Erzeuge, 846),
    VERDIL_SLOT(CXMLAusgabeGenerator_Schliesse, 865),
    VERDIL_SLOT(CSpatialiteAusgabeKonverter_Erzeuge, 866),
    VERDIL_SLOT(CSpatialiteAusgabeKonverter_SchreibeTabellen, 879),
    VERDIL_SLOT(CUmgebung_Registriere_0, 880),
    VERDIL_SLOT(CUmgebung_GibEinstellung_double, 939),
    VERDIL_SLOT(CTransformierer_Transformiere_0, 940),
    VERDIL_SLOT(CTransformierer_KannInitialisieren, 944),
    VERDIL_SLOT(CProjTransformierer_Transformiere_0, 945),
    VERDIL_SLOT(CProjTransformierer_IstUnterstuetzt, 947),
    VERDIL_SLOT(CTranskodierer_Transkodiere, 948),
    VERDIL_SLOT(CTranskodierer_IstUnterstuetzt, 949),
    VERDIL_SLOT(CIconvTranskodierer_Transkodiere, 950),
    VERDIL_SLOT(CIconvTranskodierer_IstUnterstuetzt, 951),
    VERDIL_SLOT(CObjektWandler_Wandle, 952),
    VERDIL_SLOT(CFremdobjekt_GibID, 953),
    VERDIL_SLOT(CFremdobjekt_GibFachobjekte, 959),
    VERDIL_SLOT(CFremddatenbestand_GibObjekte, 960),
    VERDIL_SLOT(CFremddatenbestand_Suche, 963),
    VERDIL_SLOT(CIsybauObjekt_Importiere, 964),
    VERDIL_SLOT(CKommunikationskanal_Erzeuge_0, 985),
    VERDIL_SLOT(CKommunikationskanal_GibKennung, 995),
    VERDIL_SLOT(CVerarbeiter_Kopiere, 996),
    VERDIL_SLOT(CVerarbeiter_GibKennung, 1000),
    VERDIL_SLOT(CEingabeKonverter_GibLadefehler, 1001),
};
#undef VERDIL_SLOT

TEST_F(COMTabelle, TheFirstAndLastMethodOfEveryFamilyAndEachMovedOneHoldTheirDescribedSlots)
{
    std::set<std::string> familien;
    for (Gepinnt const& g : kGepinnteSlots) {
        EXPECT_EQ(g.slot, g.erwartet) << g.name;
        // The two bounds are ASSERTs because the number becomes an index: 3 to 1001 maps to rows 0
        // to 998, and a mistyped number must stop the test before it reads outside the table.
        ASSERT_GE(g.erwartet, 3) << g.name;
        ASSERT_LE(g.erwartet, kLetzterBeschriebenerSlot + 1) << g.name;
        // The second place the slot is checked: the line above the bounds asks the interface's
        // declaration, this one asks which method the manifest's row holds.
        EXPECT_STREQ(COMManifest::kEintraege[g.erwartet - 3].name, g.name);
        std::string const name = g.name;
        familien.insert(name.substr(1, name.find('_') - 1));
    }
    // Every family is pinned.
    EXPECT_EQ(familien.size(), 71u);
}

TEST_F(COMTabelle, TheServerCarriesTheTypeLibraryOfEveryMethod)
{
    // The type library is the module's resource: its text lies in the file.
    std::ifstream datei(kComServerpfad, std::ios::binary);
    // Reads the whole module as raw bytes. If the file cannot be opened the string stays empty,
    // the search below finds nothing and the ASSERT ends the test.
    std::string const bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::size_t const anfang = bytes.find("# The type library of libVerdilCOM1132.");
    ASSERT_NE(anfang, std::string::npos);
    // The text runs from its heading to the first zero byte after it. If no zero byte follows, the
    // length is larger than what remains and substr takes everything to the end of the file.
    std::istringstream text(bytes.substr(anfang, bytes.find('\0', anfang) - anfang));
    std::map<std::string, std::string> kopf;
    std::vector<std::string> methoden;
    // Sorts the lines into two groups. Method lines keep their order, which is compared with the
    // table's order below; the others are stored under their first word, a later line replacing an
    // earlier one with the same word. Lines starting with '#' are comments, the heading among
    // them.
    for (std::string zeile; std::getline(text, zeile);) {
        if (zeile.rfind("method ", 0) == 0)
            methoden.push_back(zeile);
        else if (!zeile.empty() && zeile[0] != '#')
            kopf[zeile.substr(0, zeile.find(' '))] = zeile;
    }
    // A header line that is missing gives an empty string from the map, so the search fails as an
    // ordinary expectation.
    EXPECT_NE(kopf["library"].find("VerdilCOMLib " + Plattform::GuidAlsText(LIBID_VerdilCOMLib) +
                                   " version 1.0 lcid 0x0409"),
              std::string::npos);
    EXPECT_NE(kopf["library"].find("\"VerdilCOM 1.0 Type Library\""), std::string::npos);
    EXPECT_NE(kopf["coclass"].find(Plattform::GuidAlsText(CLSID_VerdilCOM)), std::string::npos);
    // The 1002 slots are the 999 methods and the three of IUnknown before them.
    EXPECT_NE(kopf["interface"].find(Plattform::GuidAlsText(IID_IVerdilCOM) +
                                     " version 1.0 flags 0 helpstring \"IVerdilCOM Interface\" base IUnknown slots 1002"),
              std::string::npos);

    // An ASSERT, because the loop uses the line's position as the index of the manifest's row; a
    // surplus line would read past the table.
    ASSERT_EQ(methoden.size(), 999u);
    for (std::size_t i = 0; i < methoden.size(); ++i) {
        auto const& e = COMManifest::kEintraege[i];
        char memberId[16];
        // "0x" with eight digits and the closing zero takes 11 of the 16 bytes. The digits are
        // upper case and padded, as in 0x600103E6, because the whole line is compared as text.
        std::snprintf(memberId, sizeof memberId, "0x%08X", e.memberId);
        std::string erwartet = "method " + std::to_string(e.slot) + " " + memberId + " " + e.name + " " +
                               (e.gebaut ? "gebaut" : "NichtImplementiert");
        // The first parameter follows the state word after a blank, the later ones after a comma
        // and a blank. A method without parameters thus ends at the state word, with no trailing
        // separator.
        char const* trenner = " ";
        for (Parameter const& p : VerdilTest::LiesTabellenparameter(e.parameter)) {
            erwartet += trenner + Typbibliotheksform(p) + " " + p.name;
            trenner = ", ";
        }
        EXPECT_EQ(methoden[i], erwartet);
    }
}

TEST_F(COMTabelle, AMethodNotBuiltYetReturnsNichtImplementiert)
{
    auto const offen = Methoden(false);
    // An empty list is accepted only when the built rows number all 999, so an empty manifest does
    // not pass for a finished one.
    if (offen.empty()) {
        // Every row is built: no slot is left to refuse.
        EXPECT_EQ(Methoden(true).size(), 999u);
        return;
    }
    for (auto const* e : offen) {
        // The method reads no argument: each points to the pattern, which no
        // method may write.
        COMAufruf a(*e);
        PruefeFehlschlag(*e, a, kNichtImplementiertcode, "not built");
    }
    // The exception says which method; the kernel's NichtImplementiert names
    // itself "AbbruchFehler".
    COMAufruf a(*offen.front());
    // PruefeFehlschlag has already destroyed the exceptions of the loop, so one method is called
    // again to look into its exception. The code is asserted first, because Klasse and Meldung
    // need a real exception in exc.
    ASSERT_EQ(static_cast<uint32_t>(offen.front()->rufe(m_pCom, a.argumente)), kNichtImplementiertcode);
    EXPECT_EQ(Klasse(a.exc), "AbbruchFehler");
    EXPECT_NE(Meldung(a.exc).find(offen.front()->name), std::string::npos);
    Vernichte(a.exc);
}

TEST_F(COMTabelle, EveryHandleParameterRefusesNullFreedAndForeignHandles)
{
    int geprueft = 0;
    for (auto const* e : Methoden(true)) {
        // Read here so that the loop can pick a parameter by its index; the same index then tells
        // COMAufruf which argument to replace. The other arguments stay fitting samples, so a
        // refusal can be put down to this one handle.
        auto const parameter = VerdilTest::LiesTabellenparameter(e->parameter);
        for (std::size_t h = 0; h < parameter.size(); ++h) {
            Parameter const& p = parameter[h];
            if (!p.IstHandle())
                continue;
            // The wrong handles to try for this parameter, each with a word for the message. A
            // Fachobjekt parameter that may not be null gets four: null, freed, foreign and freed
            // domain object. One of class Objekt gets no foreign case, since no class is foreign
            // to it; one that may be null loses the null case.
            std::vector<std::pair<char const*, std::function<void*(COMProbe&, Parameter const&)>>> arten;
            if (!p.Nullbar())
                arten.emplace_back("null", [](COMProbe&, Parameter const&) { return nullptr; });
            arten.emplace_back("freed", [](COMProbe& pr, Parameter const& q) { return pr.Freigegeben(q.Klasse()); });
            if (p.Klasse() != "Objekt")
                arten.emplace_back("foreign", [](COMProbe& pr, Parameter const& q) { return pr.Fremdes(q.Klasse()); });
            // A domain object's handle, which is no address: of one destroyed, and
            // where another class is wanted.
            if (p.Klasse() == "Fachobjekt" || p.Klasse() == "Objekt")
                arten.emplace_back("freed domain object", [](COMProbe& pr, Parameter const&) { return pr.FreigegebenesFachobjekt(); });
            else
                arten.emplace_back("domain object", [](COMProbe& pr, Parameter const&) { return pr.Fachobjekthandle(); });
            for (auto const& [was, mache] : arten) {
                // Each case gets a new probe, so an object freed for one case cannot turn up as a
                // sample in the next. The probe is declared before the call because the
                // replacement function uses it by reference.
                COMProbe probe(e->name);
                // mache is copied into the lambda by name because C++17 does not let a lambda
                // capture a structured binding directly.
                COMAufruf a(*e, probe, static_cast<int>(h),
                            [&, mache = mache](Parameter const& q) { return mache(probe, q); });
                PruefeFehlschlag(*e, a, kAbbruchcode, p.name + " " + was);
                ++geprueft;
            }
        }
    }
    // Guards the loops themselves: if IstHandle or the list of built methods stopped finding
    // anything, no case would run and the test would pass without having checked a handle.
    EXPECT_GT(geprueft, 400);
}

// The methods whose sample arguments are outside what the kernel takes; they must
// still report their failure through pExc.
std::set<std::string> const kCOMErwarteteFehler = {
    "CVerdilObjekt_Dereferenziere", // the sample object holds no reference
    "CKoordinate_Transformiere",    // system 0 is no target
    "CGeometrie_SetzeWKT",          // the sample text "1" is no geometry
    "CEigenschaft_Gib_0",           // the sample text names no property: EigenschaftFehlt
    "CEigenschaft_Gib_1",
};

TEST_F(COMTabelle, ASuccessfulCallClearsPExcAndAFailedOneLeavesTheResult)
{
    // The sample text "1" names a file for the functions that write one (the
    // storage writer's database): it goes to a folder of the test's own.
    Verdil::Testhilfe::Arbeitsordner arbeit;
    for (auto const* e : Methoden(true)) {
        // Some methods cannot be called with plain samples; the list is shared with the comparison
        // against the C twins below.
        if (VerdilTest::WirdMitProbenNichtGerufen(e->name))
            continue;
        COMProbe probe(e->name);
        COMAufruf a(*e, probe);
        HRESULT const hr = e->rufe(m_pCom, a.argumente);
        // The exception variable started as the pattern, so finding 0 shows that the method
        // cleared it. GibFrei belongs to this branch alone, since a failed call has handed out
        // nothing but its exception.
        if (hr == S_OK) {
            EXPECT_EQ(a.exc, 0) << e->name;
            a.GibFrei();
            continue;
        }
        // A failure is accepted only for methods on one of these lists. The check is an EXPECT, so
        // an unexpected failure still has its exception examined and destroyed below. It works in
        // one direction: a listed method that succeeds is not reported.
        EXPECT_TRUE(kCOMErwarteteFehler.count(e->name) || VerdilTest::IstErwarteterKatalogfehler(e->name) ||
                    VerdilTest::IstErwarteterHauptwegfehler(e->name))
            << e->name << " failed with its sample arguments";
        EXPECT_TRUE(a.MusterUnveraendert()) << e->name;
        ASSERT_NE(a.exc, COMAufruf::kAltesExc) << e->name;
        ASSERT_NE(a.exc, 0) << e->name;
        // The return value and the exception must carry the same code, because a client may look
        // at either of them.
        EXPECT_EQ(Code(a.exc), static_cast<uint32_t>(hr)) << e->name;
        Vernichte(a.exc);
    }
}

TEST_F(COMTabelle, ANullResultPointerIsRefusedBeforeTheKernelIsCalled)
{
    int geprueft = 0;
    for (auto const* e : Methoden(true)) {
        COMProbe probe(e->name);
        COMAufruf a(*e, probe);
        // ausgabe is the index of the single result and negative when the method has none. Then an
        // array parameter takes its place; with several arrays the last one is used, as the loop
        // does not stop at the first.
        int ziel = a.ausgabe;
        if (ziel < 0)
            for (std::size_t i = 0; i < a.parameter.size(); ++i)
                if (a.parameter[i].IstFeld())
                    ziel = static_cast<int>(i);
        // A method with neither a result nor an array has no pointer to refuse.
        if (ziel < 0)
            continue;
        // Set after the call object is complete, since its constructor has just stored the address
        // of the result slot here. The other arguments are fitting, so nothing else can cause the
        // refusal.
        a.argumente.werte[ziel].p = nullptr;
        EXPECT_EQ(e->rufe(m_pCom, a.argumente), E_POINTER) << e->name;
        // A missing result pointer is reported by the return value alone: pExc is cleared and no
        // exception is made, unlike a refused handle, which returns its code together with an
        // exception. There is therefore nothing to destroy here.
        EXPECT_EQ(a.exc, 0) << e->name;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 150);
}

// ------------------------------------------------------------ against the C twins

template <class T>
T Lies(void const* adresse)
{
    // The result slots and blocks are handled as bytes, so the value is copied out rather than
    // read through a cast pointer, which could break the alignment and aliasing rules. T has to be
    // a type that may be copied bytewise: a number or a pointer.
    T wert;
    std::memcpy(&wert, adresse, sizeof wert);
    return wert;
}

// One element of a collection block or a caller's array, C form against COM form.
std::string Element(std::string const& art, unsigned char const* c, unsigned char const* com, bool imFeldDesCOM,
                    bool& gleich)
{
    std::string cText;
    std::string comText;
    if (art == "int" || art == "float") {
        // Numbers are compared bit for bit with no tolerance, because both interfaces should hand
        // on the same value. For a float this means that 0.0 and -0.0 count as different. The
        // returned text stays empty for numbers, so a message shows only the bar.
        gleich = std::memcmp(c, com, 4) == 0;
    } else if (art == "u64" || art == "double") {
        gleich = std::memcmp(c, com, 8) == 0;
    } else if (art == "bool") {
        // One byte in C; an I4 in a COM array.
        gleich = c[0] == (imFeldDesCOM ? static_cast<unsigned char>(Lies<int32_t>(com)) : com[0]);
    } else if (art == "text") {
        // In a collection block both sides store a CText pointer. In an array the COM side stores
        // a BSTR instead, which needs its own conversion before the texts can be compared.
        cText = COMTest::AlsString(Lies<CText*>(c));
        comText = imFeldDesCOM ? COMTest::AlsLatin1(Lies<BSTR>(com)) : COMTest::AlsString(Lies<CText*>(com));
        gleich = COMTest::OhneLaufzeit(cText) == COMTest::OhneLaufzeit(comText);
    } else {
        // The two calls worked on separate sample sets, so equal results are still different
        // objects with different handles. Their descriptions are compared instead.
        cText = Beschreibung(Lies<void*>(c));
        comText = Beschreibung(Lies<void*>(com));
        gleich = cText == comText;
    }
    return cText + " | " + comText;
}

// The element kind and width of a collection block's code.
std::pair<std::string, std::size_t> Elementart(int code)
{
    // The width is the step from one element to the next in the block, so a wrong one would make
    // every element after the first be read from the wrong place. Codes not listed are taken as
    // handles of 8 bytes.
    switch (Fassade::GibHauptcode(code)) {
    case 11: case 97: return {"int", 4};
    case 13: return {"float", 4};
    case 12: return {"double", 8};
    case 21: return {"u64", 8};
    case 14: return {"bool", 1};
    case 17: return {"text", 8};
    default: return {"handle", 8};
    }
}

// The block's header as text, number of elements first: 2 elements of type 11 and kind 1 give
// "2/11/1", and a null block gives "0". Comparing these texts settles count, type and kind in one
// step, before any element is read.
std::string Block(Collection const* block)
{
    if (block == nullptr)
        return "0";
    return std::to_string(block->nAnzahl) + "/" + std::to_string(block->nTyp) + "/" + std::to_string(block->nArt);
}

// The methods whose result is their object's own: a number each object draws,
// or the values of a domain object, whose identifier is among them; and the
// registrations, which give what they replace: the other call's sample.
std::set<std::string> const kEigeneErgebnisse = {
    "CVerdilObjekt_GibIdentifizierer", "CFachobjekt_GibEigenschaften_0", "CFachobjekt_GibEigenschaften_1",
    "CKommunikationskanal_GibKennung",  "CUmgebung_Registriere_0",        "CUmgebung_Registriere_1",
    "CUmgebung_Registriere_2",          "CUmgebung_Registriere_3",        "CUmgebung_Registriere_4",
    "CUmgebung_Registriere_6"};

TEST_F(COMTabelle, EveryBuiltMethodGivesWhatItsCTwinGives)
{
    // The sample text "1" names a file for the functions that write one (the
    // storage writer's database): it goes to a folder of the test's own.
    Verdil::Testhilfe::Arbeitsordner arbeit;
    for (auto const* e : Methoden(true)) {
        // A method that does otherwise than its C twin is compared in its family's
        // runs, where the difference is written down.
        if (e->eigen || VerdilTest::WirdMitProbenNichtGerufen(e->name))
            continue;
        // Skips the leading "C" by moving the pointer on: "CDatum_Erzeuge_0" is looked up as
        // "Datum_Erzeuge_0". A built method without a callable C function ends the test at the
        // next line.
        auto const gefunden = CFunktionen().find(e->name + 1);
        ASSERT_NE(gefunden, CFunktionen().end()) << e->name;
        StdCManifest::Eintrag const& c = *gefunden->second;
        // Two sets of samples made alike.
        VerdilTest::StdCFassadenprobe cProbe(c.name);
        // Separate from the C probe, so that what the first call changes in its objects cannot
        // influence the second.
        COMProbe comProbe(e->name);
        StdCAufruf cAufruf(c, cProbe);
        COMAufruf comAufruf(*e, comProbe);
        auto const cCode = static_cast<uint32_t>(c.rufe(cAufruf.argumente));
        auto const comCode = static_cast<uint32_t>(e->rufe(m_pCom, comAufruf.argumente));
        ASSERT_EQ(comCode, cCode) << e->name;
        // A pair that fails alike counts as equal if the exceptions' descriptions match too. Each
        // exception is destroyed through the interface that made it, and the result checks are
        // left out because a failed call has no result.
        if (cCode != 0) {
            EXPECT_EQ(COMTest::OhneLaufzeit(Beschreibung(reinterpret_cast<void*>(comAufruf.exc))),
                      COMTest::OhneLaufzeit(Beschreibung(cAufruf.exc)))
                << e->name;
            VerdilTest::VernichteHandle(cAufruf.exc);
            Vernichte(comAufruf.exc);
            continue;
        }
        // The objects the call worked on are alike afterwards.
        auto const& parameter = comAufruf.parameter;
        // One parameter list serves both calls. That holds because the first test demands the same
        // parameter text for a COM method and its C twin, so index i means the same argument on
        // both sides.
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            if (parameter[i].IstHandle()) {
                EXPECT_EQ(Beschreibung(comAufruf.argumente.werte[i].p), Beschreibung(cAufruf.argumente.werte[i].p))
                    << e->name << " " << parameter[i].name;
            }
        }
        if (Parameter const* aus = comAufruf.Ausgabe(); aus != nullptr && !kEigeneErgebnisse.count(e->name)) {
            unsigned char const* cWert = cAufruf.ergebnis.data();
            unsigned char const* comWert = comAufruf.ergebnis.data();
            std::string const& art = aus->art;
            bool gleich = true;
            std::string texte;
            // An enumeration's kind is an 'e' followed by a capital, as in eTypKategorie. It has
            // to be recognised here, or the last branch would take its value for a handle and try
            // to describe it. The cast keeps isupper within the range it accepts.
            bool const aufzaehlung = art.size() > 1 && art[0] == 'e' && std::isupper(static_cast<unsigned char>(art[1]));
            if (art == "int" || art == "uint" || aufzaehlung) {
                texte = Element("int", cWert, comWert, false, gleich);
            } else if (art == "bool") {
                // A single bool result has the same form on the COM side as one in a COM array, an
                // I4 against C's one byte, hence the true.
                texte = Element("bool", cWert, comWert, true, gleich);
            } else if (art == "text") {
                // The C function gives a CText and the COM method a BSTR, so both are turned into
                // plain strings first. The message keeps the full texts, while the comparison
                // takes them after OhneLaufzeit.
                texte = COMTest::AlsString(Lies<CText*>(cWert)) + " | " + COMTest::AlsLatin1(Lies<BSTR>(comWert));
                gleich = COMTest::OhneLaufzeit(COMTest::AlsString(Lies<CText*>(cWert))) ==
                         COMTest::OhneLaufzeit(COMTest::AlsLatin1(Lies<BSTR>(comWert)));
            } else if (aus->IstCollection()) {
                auto const* cBlock = Lies<Collection const*>(cWert);
                auto const* comBlock = Lies<Collection const*>(comWert);
                texte = Block(cBlock) + " | " + Block(comBlock);
                gleich = Block(cBlock) == Block(comBlock);
                // The C block's type serves for both sides, since the headers compared just above
                // include the type.
                auto const [elementart, breite] = Elementart(cBlock->nTyp);
                // The elements start directly behind the block's header; adding 1 to the typed
                // pointer steps over exactly one Collection.
                auto const* cElemente = reinterpret_cast<unsigned char const*>(cBlock + 1);
                auto const* comElemente = reinterpret_cast<unsigned char const*>(comBlock + 1);
                // Runs only while everything has been equal, so differing counts are never walked
                // and the text ends at the first differing element. With elements of 4 bytes,
                // element 2 lies 8 bytes behind the header on both sides.
                for (int i = 0; gleich && i < cBlock->nAnzahl; ++i)
                    texte += " " + Element(elementart, cElemente + i * breite, comElemente + i * breite, false, gleich);
            } else {
                // What is left is a number compared by its bits or a handle compared by its
                // description.
                texte = Element(art == "u64" || art == "double" || art == "float" ? art : "handle", cWert, comWert,
                                false, gleich);
            }
            EXPECT_TRUE(gleich) << e->name << ": " << texte;
        }
        // Stands apart from the result above because a method may have both. The methods in
        // kEigeneErgebnisse are excused for their single result but not for an array. The
        // comparison covers the first element of the array.
        if (Parameter const* feld = comAufruf.Feld()) {
            bool gleich = true;
            std::string const art = feld->art.substr(5);
            std::string const texte =
                Element(art == "int" || art == "u64" || art == "double" || art == "float" || art == "bool" ||
                                art == "text"
                            ? art
                            : "handle",
                        reinterpret_cast<unsigned char const*>(cAufruf.feld.data()),
                        reinterpret_cast<unsigned char const*>(comAufruf.feld.data()), true, gleich);
            EXPECT_TRUE(gleich) << e->name << ": " << texte;
        }
        // Freed last, because the descriptions above still read the objects and blocks the calls
        // handed out. Each side frees its own, as the two interfaces give texts in different
        // forms.
        cAufruf.GibFrei();
        comAufruf.GibFrei();
    }
}

} // namespace

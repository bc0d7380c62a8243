// A profile over real domain objects: the members of data-type properties, the
// number of a type's objects in their dataset, and the check of whole datasets.

#include "ProfilProbe.h"

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "EigenschaftEnumerator.h"
#include "Fachobjekt.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "schema/Eintragsdienste.h"
#include "support/Halter.h"

using namespace Verdil;
using namespace Verdil::Testhilfe;

namespace {

// The objects are those of a dataset of 2.019, made and filled through the
// domain objects' own operations.
class ProfilBestand : public GuterProfilTest {
protected:
    // The base goes first, because the lines below use its version and vorherigeEintraege. Each
    // test gets a new, empty dataset, so the counts of objects start at zero.
    void SetUp() override
    {
        GuterProfilTest::SetUp();
        // The real entries of key tables, not the fixture's stand-in.
        GibEintragsdienste().Setze(vorherigeEintraege);
        bestand.reset(Datenbestand::Erzeuge(version));
    }
    // Reverse order of SetUp: the dataset was created with the version of the base fixture and has
    // to go before the base takes its own things down.
    void TearDown() override
    {
        bestand.reset();
        GuterProfilTest::TearDown();
    }

    // The new object belongs to the dataset, so the tests do not release it. Each call also raises
    // the number of objects of that type in the dataset, which is what the cardinality checks
    // count.
    Fachobjekt* Neu(char const* art) { return bestand->FuegeHinzu(Art(art)); }
    // Sets a property through a temporary AnyType that is released when the helper returns. T is
    // deduced from the argument and decides the type of the stored value, so texts have to be
    // passed as Text and not as string literals.
    template <class T>
    static void Setze(Fachobjekt* objekt, char const* name, T const& wert)
    {
        AnyType* w = AnyType::Erzeuge<T>(wert);
        ObjektFreigabe frei(w);
        objekt->Setze(Text(name), w);
    }
    // Appends where Setze assigns: repeated calls build up the list of a property with several
    // values, in the order of the calls.
    static void FuegeHinzu(Fachobjekt* objekt, char const* name, Fachobjekt* ziel)
    {
        AnyType* w = AnyType::Erzeuge<Fachobjekt*>(ziel);
        ObjektFreigabe frei(w);
        objekt->FuegeHinzu(Text(name), w);
    }
    // A Strasse the good profile admits on its own.
    Fachobjekt* NeueStrasse()
    {
        // The Strasse refers to a key table entry, which therefore has to be made first. A is one
        // of the two identifiers the good profile allows for Strassenklasse; with an excluded one
        // such as X the object could not count as admitted on its own. Each call adds an entry
        // object as well as the Strasse.
        Fachobjekt* klasse = Neu("Strassenklasse");
        Setze(klasse, "Kennung", Text("A"));
        Fachobjekt* strasse = Neu("Strasse");
        Setze(strasse, "Strassenklasse", klasse);
        return strasse;
    }
    // Counts the message lines that contain the text, so a line in which it occurs twice still
    // counts once. Messages pile up until m_vZeilen is cleared; a test that expects an exact
    // number clears it before the check.
    int Anzahl(std::string const& teil) const
    {
        int n = 0;
        for (std::string const& z : meldungen->m_vZeilen)
            n += z.find(teil) != std::string::npos;
        return n;
    }
    // The second profile of these tests, from its own file.
    Profil* Datentypprofil()
    {
        // The file has to be in the profile directory before Erzeuge looks for the name.
        Schreibe("datentyp.xml", LiesDatei(std::string(kProfildaten) + "/datentyp.xml"));
        Profil* p = Profil::Erzeuge(Text("Datentypprofil"), version);
        // The first query makes the profile read its file. Doing that here and clearing the
        // messages afterwards leaves the tests with nothing but the messages of their own checks.
        // The caller owns the returned profile.
        EXPECT_TRUE(p->IstGueltig());
        meldungen->m_vZeilen.clear();
        return p;
    }
    // A Konzept of the dataset with the given members.
    Fachobjekt* NeuesKonzept(char const* erstes, int zweites)
    {
        Fachobjekt* konzept = Neu("Konzept");
        Setze(konzept, "erstes", Text(erstes));
        Setze(konzept, "zweites", zweites);
        return konzept;
    }
    // Advances before it reads, because the enumerators of properties stand before their first
    // element when they are new. It does not destroy e, so the caller keeps it in a holder and can
    // walk again after ZumAnfang.
    static std::vector<std::string> Namen(Enumerator* e)
    {
        std::vector<std::string> namen;
        for (e->Weiter(); !e->IstBeendet(); e->Weiter())
            namen.push_back(e->GibObjekt<Eigenschaft const*>()->GibName().AlsString());
        return namen;
    }

    VerdilTest::Halter<Datenbestand> bestand;
};

using EnumeratorHalter = VerdilTest::Halter<Enumerator>;
using Paar = std::pair<unsigned int, unsigned int>;

} // namespace

// ------------------------------------------------------------ property walks

TEST_F(ProfilBestand, PropertiesOfATypeAreTheOnesTheProfileKeepsInSlotOrder)
{
    // The list of the catalogue can contain null slots, which are skipped here. The comparison
    // then requires that the walk of the profile has no gaps and keeps the order of the remaining
    // slots.
    std::vector<std::string> katalog;
    for (Eigenschaft const* e : Art("Wertetest")->GibEigenschaften(true))
        if (e)
            katalog.push_back(e->GibName().AlsString());
    EnumeratorHalter walk(profil->GibEigenschaften(Art("Wertetest")));
    EXPECT_EQ(Namen(walk.get()), katalog);
    EXPECT_EQ(profil->GibAnzahlEigenschaften(Art("Wertetest")), katalog.size());
    // The walk belongs to the profile, which asks it for the property whose
    // members it lists: a type's walk has none.
    walk->ZumAnfang();
    VerdilTest::ErwarteAusnahme<FehlerLesen>([&] { profil->GibKardinalitaet(walk.get()); }, 0xA0490009u,
                                             "Enumerator besitzt keine Wurzel-Eigenschaft");

    // A null type still gives an enumerator that has to be released. It is at its end after the
    // first Weiter, so callers need no special case.
    EnumeratorHalter leer(profil->GibEigenschaften(static_cast<Objektart const*>(nullptr)));
    leer->Weiter();
    EXPECT_TRUE(leer->IstBeendet());
    EXPECT_EQ(profil->GibAnzahlEigenschaften(static_cast<Objektart const*>(nullptr)), 0u);
}

TEST_F(ProfilBestand, MembersOfADataTypePropertyAreListedInProfileOrder)
{
    VerdilTest::Halter<Profil> p(Datentypprofil());
    Eigenschaft const* baustein = E("Datentyptest", "Baustein");
    struct Fall {
        Eigenschaft const* eigenschaft;
        std::vector<std::string> mitglieder;
    } const faelle[] = {
        {baustein, {"erstes", "zweites"}},
        {E("Datentyptest", "Bausteine"), {"zweites"}},
        {E("Wertetest", "Ganz"), {}}, // no record
        {nullptr, {}},
    };
    // The count must match the walk in each case. A property without a record gives no members at
    // all, just like a null property; the members known to the catalogue do not step in.
    for (Fall const& f : faelle) {
        EnumeratorHalter walk(p->GibEigenschaften(f.eigenschaft));
        EXPECT_EQ(Namen(walk.get()), f.mitglieder);
        EXPECT_EQ(p->GibAnzahlEigenschaften(f.eigenschaft), f.mitglieder.size());
    }

    // The queries by position answer from the member records.
    EnumeratorHalter walk(p->GibEigenschaften(baustein));
    // The walk is still before its first member, so one Weiter is needed before it can be asked
    // about a position. First comes erstes, with a length of two to four, then zweites, with the
    // range from 0 up to but not including 10.
    walk->Weiter();
    EXPECT_EQ(p->GibKardinalitaet(walk.get()), Paar(1, 1));
    EXPECT_EQ(p->GibLaenge(walk.get()), 4u);
    EXPECT_EQ(p->GibLaengeMin(walk.get()), 2u);
    walk->Weiter();
    EXPECT_EQ(p->GibObergrenze<int>(walk.get()), std::make_pair(10, true));
    EXPECT_EQ(p->GibUntergrenze<int>(walk.get()), std::make_pair(0, false));
    // Another profile's walk is refused.
    VerdilTest::ErwarteAusnahme<TypUngueltig>(
        [&] { profil->GibKardinalitaet(walk.get()); }, 0xA0493000u, mt_fehler,
        "Profil, Methode IstZugelassen: Enumerator ist nicht für das befragte Profil definiert");
}

// Each member of a data-type object is checked against its own record, and the
// first data-type object that fails is reported on itself.
TEST_F(ProfilBestand, DataTypeObjectsAreCheckedMemberByMember)
{
    VerdilTest::Halter<Profil> p(Datentypprofil());
    struct Fall {
        char const* erstes;
        int zweites;
        char const* befund; // empty: admitted
    } const faelle[] = {
        {"abc", 3, ""},
        {"a", 3, "Minimale Stringlaenge im Profil 2 wird unterschritten durch vorhandene Länge 1"},
        {"abcde", 3, "Maximale Stringlaenge im Profil 4 wird überschritten durch vorhandene Länge 5"},
        // The second member's own bounds, not only the first member's.
        {"abc", 10,
         "Attribut [zweites] - Der zulässige Wertebereich im Profil [0 10) wird verletzt durch "
         "vorhandenen Wert 10"},
        {"abc", -1, "Der zulässige Wertebereich im Profil [0 10) wird verletzt durch vorhandenen Wert -1"},
    };
    // The failing cases lie just outside the member records: one character is below the minimum of
    // two, five are above the maximum of four, 10 is the excluded upper bound and -1 is below 0.
    // The value 9 would still pass. The objects of earlier rounds stay in the dataset, but the
    // messages are cleared each time so that the counts belong to one object.
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::string(f.erstes) + " " + std::to_string(f.zweites));
        meldungen->m_vZeilen.clear();
        Fachobjekt* objekt = Neu("Datentyptest");
        Setze(objekt, "Baustein", NeuesKonzept(f.erstes, f.zweites));
        bool const gut = *f.befund == '\0';
        EXPECT_EQ(p->IstZugelassen<Fachobjekt*>(objekt), gut);
        if (gut) {
            EXPECT_TRUE(meldungen->m_vZeilen.empty());
            continue;
        }
        // A failure leaves two messages: the cause at the member, and the one below that names the
        // data type and the property holding the object.
        EXPECT_EQ(Anzahl(f.befund), 1);
        EXPECT_EQ(
            Anzahl("Klasse Konzept, der Wert zum Datentyp [Konzept] in der Eigenschaft [Baustein] ist im "
                   "verwendeten Profil nicht erlaubt."),
            1);
    }
}

TEST_F(ProfilBestand, AListOfDataTypeObjectsStopsAtTheFirstThatFails)
{
    VerdilTest::Halter<Profil> p(Datentypprofil());
    Fachobjekt* objekt = Neu("Datentyptest");
    // 7 passes, 1 is refused, and the 2 behind it leaves no message because the walk has stopped.
    // The value 1 would pass under Baustein, whose range is [0 10), so each property applies its
    // own member records. Bausteine lists zweites alone, which is why the one-character text "x"
    // raises nothing here.
    for (int zweites : {7, 1, 2})
        FuegeHinzu(objekt, "Bausteine", NeuesKonzept("x", zweites));
    EXPECT_FALSE(p->IstZugelassen<Fachobjekt*>(objekt));
    EXPECT_EQ(Anzahl("in der Eigenschaft [Bausteine] ist im verwendeten Profil nicht erlaubt."), 1);
    EXPECT_EQ(Anzahl("verletzt durch vorhandenen Wert 1"), 1);
    EXPECT_EQ(Anzahl("verletzt durch vorhandenen Wert 2"), 0);
}

// ------------------------------------------------------------ counts in the dataset

TEST_F(ProfilBestand, TheTypesCountInTheObjectsDatasetIsChecked)
{
    // The good profile allows one to three Strasse objects.
    std::vector<Fachobjekt*> strassen;
    // Three objects are exactly the allowed maximum, so the first one passes without a message.
    for (int i = 0; i < 3; ++i)
        strassen.push_back(NeueStrasse());
    EXPECT_TRUE(profil->IstZugelassen<Fachobjekt*>(strassen.front()));
    EXPECT_TRUE(meldungen->m_vZeilen.empty());

    // The fourth object makes all of them fail, also the one that passed a moment ago. The count
    // is a matter of the whole dataset and is taken at the time of the check, so an earlier result
    // does not hold once objects have been added.
    strassen.push_back(NeueStrasse());
    for (Fachobjekt* strasse : strassen) {
        meldungen->m_vZeilen.clear();
        EXPECT_FALSE(profil->IstZugelassen<Fachobjekt*>(strasse));
        EXPECT_EQ(
            Anzahl("Validieren: Klasse Strasse, Profil [Testprofil 2.019] - die Kardinalität (1...3) ist im "
                   "Datenbestand nicht eingehalten. Die vorhandene Anzahl ist 4"),
            1);
        EXPECT_EQ(meldungen->m_vZeilen.size(), 1u);
    }
}

TEST_F(ProfilBestand, ADatasetPassesWhenEveryObjectPasses)
{
    // An empty dataset passes although the profile asks for at least one Strasse: the cardinality
    // is checked from an object of the type, and here there is none to start from.
    EXPECT_TRUE(profil->IstZugelassen<Datenbestand*>(bestand.get()));
    NeueStrasse();
    NeueStrasse();
    EXPECT_TRUE(profil->IstZugelassen<Datenbestand*>(bestand.get()));
    EXPECT_TRUE(meldungen->m_vZeilen.empty());
    // A null dataset is answered with false and not with an exception.
    EXPECT_FALSE(profil->IstZugelassen<Datenbestand*>(nullptr));
}

TEST_F(ProfilBestand, ADatasetFailsAtItsFirstFailingObject)
{
    // With four objects against a maximum of three, each one would fail on its own. Exactly one
    // report therefore shows that the walk ended at the first.
    for (int i = 0; i < 4; ++i)
        NeueStrasse();
    EXPECT_FALSE(profil->IstZugelassen<Datenbestand*>(bestand.get()));
    // One object is reported, then the walk stops.
    EXPECT_EQ(Anzahl("die Kardinalität (1...3) ist im Datenbestand nicht eingehalten"), 1);
    EXPECT_EQ(Anzahl("Fachobjekt ungültig, Objektart: Strasse, Kennung: "), 1);
}

TEST_F(ProfilBestand, TheStandardProfileAdmitsAnyDataset)
{
    // Both things the good profile refuses are present, a fourth Strasse and an object of the type
    // Fremddatenbestand, and the standard profile still admits the dataset without a message.
    for (int i = 0; i < 4; ++i)
        NeueStrasse();
    Neu("Fremddatenbestand");
    VerdilTest::Halter<Profil> standard(Profil::GibStandardprofil(version));
    EXPECT_TRUE(standard->IstZugelassen<Datenbestand*>(bestand.get()));
    EXPECT_TRUE(meldungen->m_vZeilen.empty());
}

// ------------------------------------------------------------ positions

// The position of a "direct_position" object is checked against the
// profile's reference systems, as a coordinate value would be.
TEST_F(ProfilBestand, APositionObjectNeedsAReferenceSystemOfTheProfile)
{
    // Builds a profile that admits a single type and a single reference system, so that two such
    // profiles differ in nothing but the system. The strings go into the XML as they are, without
    // escaping.
    auto profilMit = [](char const* name, char const* system) {
        return std::string("<profil name=\"") + name +
            "\" modellversion=\"1.014\"><paket name=\"Geometrieschema\"><objektarten auswahl=\"einige\">"
            "<objektart name=\"direct_position\"/></objektarten></paket><koordrefsys name=\"" +
            system + "\"/></profil>";
    };
    // One file carries both profiles. The systems are given in two spellings, a bare number and a
    // number with the prefix EPSG, and both have to be understood.
    Schreibe("lage.xml",
             Profildokument(profilMit("Gauss-Krueger", "31467") + profilMit("UTM", "EPSG:25833")));
    // Declared before the dataset and the profiles that are created with it, so that it is
    // destroyed after them.
    VerdilTest::Halter<Version> v1014(Version::Erzeuge(1, 14, 0));
    VerdilTest::Halter<Datenbestand> alt(Datenbestand::Erzeuge(v1014.get()));
    Fachobjekt* lage = alt->FuegeHinzu(Objektart::Gib(Text("direct_position"), v1014.get()));
    AnyType* zahlen = AnyType::Erzeuge(true);
    ObjektFreigabe zahlenFrei(zahlen);
    // Both numbers go into one value, since Koordinate is set once as a whole.
    zahlen->FuegeHinzu<double>(3500000.5);
    zahlen->FuegeHinzu<double>(5600000.25);
    lage->Setze(Text("Koordinate"), zahlen);
    // The object names its system in two parts, and the check has to put them together: DHDN with
    // 3GK3 is the system the first profile gives as 31467.
    Setze(lage, "in_pos_ref_system", Text("DHDN"));
    Setze(lage, "in_coordinate_system", Text("3GK3"));

    VerdilTest::Halter<Profil> gk(Profil::Erzeuge(Text("Gauss-Krueger"), v1014.get()));
    VerdilTest::Halter<Profil> utm(Profil::Erzeuge(Text("UTM"), v1014.get()));
    // Cleared once, after both profiles exist. The first check must leave no message, so the
    // single line counted at the end comes from the second profile.
    meldungen->m_vZeilen.clear();
    EXPECT_TRUE(gk->IstZugelassen<Fachobjekt*>(lage));
    EXPECT_TRUE(meldungen->m_vZeilen.empty());
    EXPECT_FALSE(utm->IstZugelassen<Fachobjekt*>(lage));
    EXPECT_EQ(Anzahl("Validieren: Klasse direct_position, Profil [UTM] - das Koordinatenreferenzsystem ["),
              1);
    EXPECT_EQ(meldungen->m_vZeilen.size(), 1u);
}

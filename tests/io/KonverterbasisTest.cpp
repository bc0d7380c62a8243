// The converter bases: schema version, code-list version and profile from the
// header, the report with entity and class, the profile check, the metadata and
// the hex text of binary values.

#include "AufzaehlungenDienste.h"
#include "AusgabeKonverter.h"
#include "Ausnahmen.h"
#include "EingabeKonverter.h"
#include "Metadaten.h"
#include "Objektart.h"
#include "io/Konverterdienste.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Verdil {

// A reader whose header holds the given schema identifiers and metadata.
class Probeleser : public EingabeKonverter {
public:
    // What the tests put here reaches SetProfil and SetFblVersion only through
    // E_FSSchemaIdentifiers, which hands the entries on in the order given.
    std::vector<std::string> kennungen;

    Text GibKlassenname() const override { return Text("Probeleser"); }
    Datenbestand* Lade(Objektartfilter const*, Objektartfilter const*) override { return nullptr; }
    void TransportiereErweiterungen(bool) override {}
    void VerschmelzeSymbolischeObjekte(bool an) override { m_bVerschmelzen = an; }
    Version* GibVersion(bool) override { return m_Version.Kopiere(); }
    FblVersion* GibFblVersion() override { return m_FblVersion.Kopiere(); }
    // Two authors, one time stamp and an empty list for any other kind. The empty answers matter
    // as much as the filled ones: the metadata test uses them to see that an older description
    // does not survive.
    Liste<Text> GibMetadaten(eMetadaten art) override
    {
        Liste<Text> l;
        if (art == md_author) {
            l.push_back(Text("Ute"));
            l.push_back(Text("Jan"));
        } else if (art == md_time_stamp) {
            l.push_back(Text("2026-12-17"));
        }
        return l;
    }
    Liste<Text> GibObjektarten() override { return Liste<Text>(); }
    unsigned int GibAnzahlObjekte(Text const&) override { return 0; }
    void SetzeProfilerkennung(bool an) override { m_bProfilPruefen = an; }
    void Transformiere(eKoordRefSys ziel) override { m_eZielsystem = ziel; }
    Eingabe* GibEingabe() override { return nullptr; }
    // Appends to the list without clearing it, and answers false for a header without identifiers.
    bool E_FSSchemaIdentifiers(Liste<Text>& liste) override
    {
        for (std::string const& k : kennungen)
            liste.push_back(Text(k.c_str()));
        return !kennungen.empty();
    }
    void Identitaetswechsel(Fachobjekt*, Fachobjekt*, Text const&) override {}

    using EingabeKonverter::Fehler;
    using EingabeKonverter::PruefeProfil;
    using EingabeKonverter::SetFblVersion;
    using EingabeKonverter::SetProfil;
    using EingabeKonverter::SetVersion;
    using EingabeKonverter::VerschmelzeFachobjekte;
    // Stands in for reading a record: both members are appended to the text that Fehler reports. A
    // reader on which this was never called counts as being outside a record.
    void SetzeKontext(char const* entity, char const* klasse)
    {
        m_strEntity = Text(entity);
        m_strKlasse = Text(klasse);
    }
    // Handed out by reference so that the iterators of find() and end(), taken in separate calls,
    // belong to the same map and may be compared.
    std::map<Objektart const*, Objektart const*> const& Symbole() const { return m_SymbolischeTabelle; }
};

class Probeschreiber : public AusgabeKonverter {
public:
    // Recorded by KonkordanzSetzen and only compared afterwards, never read through, since the
    // test passes an address that is no real channel.
    Ausgabe* kanal = nullptr;
    std::string trenner, quote, praefix;

    Text GibKlassenname() const override { return Text("Probeschreiber"); }
    void Entlade(Datenbestand*) override {}
    void SetzeSortierung(eSort) override {}
    void TransportiereErweiterungen(bool) override {}
    using AusgabeKonverter::SetzeMetadaten;
    // Declaring this overload hides the base class overloads of the same name, so the using
    // declaration above is needed for the call that takes a whole Metadaten object.
    void SetzeMetadaten(eMetadaten art, Text const& text) override { m_Metadaten.Setze(art, text); }
    void SetzeFblVersion(FblVersion const*) override {}
    void Komprimiere(bool) override {}
    void SetzeProfilerkennung(bool an) override { m_bProfilPruefen = an; }
    using AusgabeKonverter::Vorbehandlung;

protected:
    // SetzeKonkordanz of the base ends here with the texts as plain character pointers. They are
    // copied into strings, so the test can compare them after the call whatever becomes of the
    // pointers.
    void KonkordanzSetzen(Ausgabe* a, char const* t, char const* q, char const* p) override
    {
        kanal = a;
        trenner = t;
        quote = q;
        praefix = p;
    }
};

} // namespace Verdil

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Halter;

namespace {

// The new reader goes straight into a Halter, which the caller takes over. Without an argument the
// header has no identifiers at all.
Halter<Probeleser> Leser(std::vector<std::string> kennungen = {})
{
    Halter<Probeleser> l(new Probeleser);
    l->kennungen = std::move(kennungen);
    return l;
}

// Stands for a dataset: the checks only pass it on.
int g_nPlatzhalter = 0;
// The target is an int, so no code reached with this pointer may read a dataset through it; only
// the address means something.
Datenbestand* const kBestand = reinterpret_cast<Datenbestand*>(&g_nPlatzhalter);

// The probe services are lambdas without captures, so what they receive and what they answer has
// to live in static fields. The fields outlast a test: MitDiensten clears the two pointers but not
// antwort, which a test sets itself before it counts on it.
struct Aufrufe {
    static inline Datenbestand* geprueft = nullptr;
    static inline bool antwort = true;
    static inline Datenbestand* verschmolzen = nullptr;
};

// Filled by position: first the profile check, which notes the dataset and gives the prepared
// answer, then the merge, which only notes the dataset.
Konverterdienste const kProbedienste = {
    [](Datenbestand* b) {
        Aufrufe::geprueft = b;
        return Aufrufe::antwort;
    },
    [](Datenbestand* b, bool) { Aufrufe::verschmolzen = b; },
};

// Registers the probe services for a scope.
struct MitDiensten {
    // The pointers are cleared before the services are registered, so a null pointer later on
    // means that the service was not called in this scope.
    MitDiensten()
    {
        Aufrufe::geprueft = Aufrufe::verschmolzen = nullptr;
        vorher = GibKonverterdienste().Setze(&kProbedienste);
    }
    // Puts back whatever was registered before. Scopes therefore have to end in the reverse order
    // of their start, which local variables do by themselves.
    ~MitDiensten() { GibKonverterdienste().Setze(vorher); }
    Konverterdienste const* vorher;
};

} // namespace

// The cases fix these rules: the keyword counts in any case, blanks around the name are dropped,
// and the last usable name wins, so "profil A" followed by "profil B" gives "B". An entry without
// a name is reported but does not wipe out an earlier one. "profile X" is no profile, because no
// blank follows the keyword.
TEST(KonverterbasisTest, ProfileNamedInTheHeader)
{
    struct Fall {
        std::vector<std::string> kennungen;
        bool benannt;
        char const* name;
        bool warnung;
    } const faelle[] = {
        {{"PROFIL Strasse"}, true, "Strasse", false},
        {{"Profil  Kreis Nord  "}, true, "Kreis Nord", false},
        {{"profil A", "Fachbedeutungen 1.6", "profil B"}, true, "B", false},
        {{"profil    "}, false, "", true},
        {{"profil B", "profil "}, true, "B", true},
        {{"profile X", "Fachbedeutungen 1.6"}, false, "", false},
        {{}, false, "", false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.kennungen.empty() ? std::string("-") : f.kennungen.front());
        // The flag may change only the report, not the result. Each round needs a new reader,
        // since the profile name stays in the object.
        for (bool melden : {true, false}) {
            Mitschrift mitschrift;
            auto l = Leser(f.kennungen);
            EXPECT_EQ(l->SetProfil(melden), f.benannt);
            EXPECT_EQ(l->IstProfilBenannt(), f.benannt);
            EXPECT_EQ(l->GibProfilname().AlsString(), f.name);
            bool const gewarnt = mitschrift->EnthaeltTeil("ist ungültig angegeben.");
            EXPECT_EQ(gewarnt, f.warnung && melden);
        }
    }
    Mitschrift mitschrift;
    auto l = Leser({"profil "});
    l->SetProfil(true);
    // The identifier is quoted as it stands in the header, with its trailing blank.
    EXPECT_TRUE(mitschrift->EnthaeltTeil("Das Profil \"profil \" ist ungültig angegeben."));
}

// Without an identifier that begins with "Fachbedeutungen" the reader falls back to 1.6; "VIAKAT
// 1.015" does not count as one. With "Fachbedeutungen 1.4" the main version is 1 and the
// subversion 4. The status is 1 in both situations, so it does not tell a default from a version
// that was named.
TEST(KonverterbasisTest, CodeListVersionFromTheHeader)
{
    struct Fall {
        std::vector<std::string> kennungen;
        int status;
        int haupt, unter;
    } const faelle[] = {
        {{}, 1, 1, 6},
        {{"VIAKAT 1.015"}, 1, 1, 6},
        {{"Fachbedeutungen 1.5"}, 1, 1, 5},
        {{"Fachbedeutungen 1.4", "profil X"}, 1, 1, 4},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.kennungen.empty() ? std::string("-") : f.kennungen.front());
        auto l = Leser(f.kennungen);
        EXPECT_EQ(l->SetFblVersion(true), f.status);
        EXPECT_EQ(l->GibCodelistenversion().GibHauptversion(), f.haupt);
        EXPECT_EQ(l->GibCodelistenversion().GibUnterversion(), f.unter);
        EXPECT_EQ(l->GibCodelistenversion().GibBundesland().AlsString(), "alle");
    }
}

TEST(KonverterbasisTest, AnInvalidCodeListNeverLeavesTheReader)
{
    for (char const* kennung : {"Fachbedeutungen x.y", "Fachbedeutungen Nirgendwo 9.9", "Fachbedeutungen "}) {
        SCOPED_TRACE(kennung);
        auto l = Leser({kennung});
        // Zero lies outside the accepted range, so a call that throws before assigning also fails
        // the lower bound. Which of the values 1 to 3 comes back is left open here.
        int status = 0;
        EXPECT_NO_THROW(status = l->SetFblVersion(false));
        EXPECT_GE(status, 1);
        EXPECT_LE(status, 3);
    }
}

TEST(KonverterbasisTest, SchemaVersionAndItsSymbolicTable)
{
    Mitschrift mitschrift;
    auto l = Leser();
    l->SetVersion(1, 15, 0);
    // The subversion is padded to three digits: 15 becomes "015".
    EXPECT_EQ(l->GibSchemaversion().GibText(false).AlsString(), "1.015");
    Version const& v = l->GibSchemaversion();
    // The table is keyed by object type pointers, so the key has to be looked up with the reader's
    // own version, and only after SetVersion has set it.
    auto gefunden = l->Symbole().find(Objektart::Gib(Text("Amt"), &v));
    ASSERT_NE(gefunden, l->Symbole().end());
    EXPECT_EQ(gefunden->second->GibName().AlsString(), "Baudienststelle_Symbol");
    EXPECT_TRUE(mitschrift->m_vEintraege.empty());

    // Refused numbers, also those the version table cannot hold: a report,
    // then version 1.000, and the load goes on.
    for (int unter : {-1, 300, 1000}) {
        // The same reader goes through all three numbers after a valid 1.015, so the fallback has
        // to replace a version that is already set. A new Mitschrift per round makes sure that
        // each number brings its own report.
        Mitschrift fehler;
        EXPECT_NO_THROW(l->SetVersion(1, unter, 0));
        // The fallback version 1.000 reads as 10000 in this form.
        EXPECT_EQ(l->GibSchemaversion().ToInt(), 10000);
        EXPECT_TRUE(fehler->EnthaeltTeil("Die in der CTE-Datei angegebene Schema-Version ist fehlerhaft."));
        EXPECT_TRUE(l->Symbole().empty() || l->GibSchemaversion().GibModellierung() == 0);
    }
}

// The entity and class parts are added one by one: with an empty class the text stops after
// "Entity #12" and leaves no dangling separator. The text is compared whole, so order and
// separators are fixed too.
TEST(KonverterbasisTest, FindingsCarryEntityAndClass)
{
    struct Fall {
        char const* entity;
        char const* klasse;
        char const* ende;
        int nummer;
    } const faelle[] = {
        {"12", "Strasse", "Wert fehlt - Entity #12 - Klasse Strasse", -1},
        {"12", "", "Wert fehlt - Entity #12", -1},
    };
    for (Fall const& f : faelle) {
        Mitschrift mitschrift;
        auto l = Leser();
        l->SetzeKontext(f.entity, f.klasse);
        l->Fehler(Text("Wert fehlt"), mt_warnung);
        // An assertion that stops the test, because the lines after it read the first entry.
        ASSERT_EQ(mitschrift->m_vEintraege.size(), 1u);
        EXPECT_EQ(mitschrift->m_vEintraege[0].text, f.ende);
        EXPECT_EQ(mitschrift->m_vEintraege[0].nummer, f.nummer);
        EXPECT_EQ(mitschrift->m_vEintraege[0].typ, mt_warnung);
    }
    // Outside a record the message facility reports it.
    Mitschrift mitschrift;
    auto l = Leser();
    l->Fehler(Text("Kopf fehlt"), mt_fehler);
    ASSERT_EQ(mitschrift->m_vEintraege.size(), 1u);
    EXPECT_NE(mitschrift->m_vEintraege[0].text.find("Kopf fehlt"), std::string::npos);
    EXPECT_EQ(mitschrift->m_vEintraege[0].text.find("Entity"), std::string::npos);
}

// Walks through the outcomes in order: check switched off, no dataset, no services registered, and
// finally the answer of a registered service. A check that was asked for but cannot be made ends
// in AbbruchFehler instead of a silent pass.
TEST(KonverterbasisTest, ProfileCheckOnlyWhenAskedAndNeverTakenAsPassedUnconnected)
{
    auto l = Leser();
    // Off (the reader's default): passes without asking anyone.
    EXPECT_TRUE(l->PruefeProfil(kBestand));
    l->SetzeProfilerkennung(true);
    EXPECT_TRUE(l->PruefeProfil(nullptr));
    // The exception is expected only while no services are registered; otherwise the call would be
    // answered by them.
    if (!GibKonverterdienste().IstAngeschlossen()) {
        EXPECT_THROW(l->PruefeProfil(kBestand), AbbruchFehler);
    }
    {
        // The inner scope ends before the writer's part starts, so the two registrations do not
        // overlap.
        MitDiensten dienste;
        Aufrufe::antwort = false;
        EXPECT_FALSE(l->PruefeProfil(kBestand));
        EXPECT_EQ(Aufrufe::geprueft, kBestand);
        Aufrufe::antwort = true;
        EXPECT_TRUE(l->PruefeProfil(kBestand));
    }
    // The writer checks by default.
    Halter<Probeschreiber> s(new Probeschreiber);
    MitDiensten dienste;
    Aufrufe::antwort = false;
    EXPECT_FALSE(s->Vorbehandlung(kBestand));
    s->SetzeProfilerkennung(false);
    EXPECT_TRUE(s->Vorbehandlung(kBestand));
}

// Merging needs both the switch and a dataset. verschmolzen is not cleared between the calls, so
// the checks for null have to come before the one call that reaches the service.
TEST(KonverterbasisTest, SymbolicObjectsAreMergedOnlyWhenSwitchedOn)
{
    MitDiensten dienste;
    auto l = Leser();
    l->VerschmelzeSymbolischeObjekte(false);
    l->VerschmelzeFachobjekte(kBestand);
    EXPECT_EQ(Aufrufe::verschmolzen, nullptr);
    l->VerschmelzeSymbolischeObjekte(true);
    l->VerschmelzeFachobjekte(nullptr);
    EXPECT_EQ(Aufrufe::verschmolzen, nullptr);
    l->VerschmelzeFachobjekte(kBestand);
    EXPECT_EQ(Aufrufe::verschmolzen, kBestand);
}

TEST(KonverterbasisTest, MetadataTakenFromTheReaderAndGivenToTheWriter)
{
    auto l = Leser();
    Halter<Metadaten> m(Metadaten::Erzeuge());
    m->Setze(md_description, Text("alt"));
    // Taking over replaces and does not merge: the reader has no description, so "alt" from the
    // line above is gone afterwards.
    m->Uebernimm(l.get());
    EXPECT_EQ(m->Gib(md_author).size(), 2u);
    EXPECT_EQ(m->Gib(md_author).back().AlsString(), "Jan");
    EXPECT_EQ(m->Gib(md_time_stamp).front().AlsString(), "2026-12-17");
    EXPECT_TRUE(m->Gib(md_description).empty());
    EXPECT_EQ(m->GibTitel().AlsString(), "");
    // Single texts answer a list of one, also when empty.
    EXPECT_EQ(m->Gib(md_authorization).size(), 1u);

    Halter<Probeschreiber> s(new Probeschreiber);
    s->SetzeMetadaten(m.get());
    // Follows the whole set, which brought no description. GibTitel reads the description, which
    // is why "Titel" comes back as the title further down.
    s->SetzeMetadaten(md_description, Text("Titel"));
    Halter<Metadaten> kopie(Metadaten::Erzeuge());
    kopie->Uebernimm(s.get());
    EXPECT_EQ(kopie->GibTitel().AlsString(), "Titel");
    EXPECT_EQ(kopie->Gib(md_author).size(), 2u);
    // A null pointer is a valid argument and empties the writer's metadata.
    s->SetzeMetadaten(static_cast<Metadaten const*>(nullptr));
    EXPECT_TRUE(s->GibMetadaten()->Gib(md_author).empty());
    // The cast picks the overload for writers, as a bare nullptr would fit the one for readers
    // too. The authors copied earlier must be gone afterwards.
    kopie->Uebernimm(static_cast<AusgabeKonverter*>(nullptr));
    EXPECT_TRUE(kopie->Gib(md_author).empty());
}

TEST(KonverterbasisTest, ConcordanceSettingsReachTheWriter)
{
    Halter<Probeschreiber> s(new Probeschreiber);
    // Any distinct address will do, because the probe writer only stores it.
    Ausgabe* const kanal = reinterpret_cast<Ausgabe*>(&s);
    s->SetzeKonkordanz(kanal, Text("|"), Text("'"), Text("@"));
    EXPECT_EQ(s->kanal, kanal);
    EXPECT_EQ(s->trenner, "|");
    EXPECT_EQ(s->quote, "'");
    EXPECT_EQ(s->praefix, "@");
}

// The text is a leading '0' followed by pairs of upper-case hex digits. "0001FAB" splits into 00,
// 1F and AB, hence three bytes. A single last digit fills the high half: "0A" gives A0.
TEST(KonverterbasisTest, HexTextOfBinaryValues)
{
    struct Fall {
        char const* text; // between the double quotes
        // Also compared when decoding fails: "0ABx1" keeps the AB read before the bad character,
        // while "0ab" and "1AB" fail before the first byte. The case with a zero byte gives its
        // length, as the literal would otherwise end there.
        std::string bytes;
        bool gut;
        char const* fehler;
    } const faelle[] = {
        {"0", "", true, ""},
        {"0AB", "\xAB", true, ""},
        {"0A", "\xA0", true, ""},
        {"0001FAB", std::string("\x00\x1F\xAB", 3), true, ""},
        {"0ab", "", false, "Die Darstellung eines Binarys zur Eigenschaft Bild enthält unzulässige Zeichen."},
        {"0ABx1", "\xAB", false,
         "Die Darstellung eines Binarys zur Eigenschaft Bild enthält unzulässige Zeichen."},
        {"1AB", "", false,
         "Die Darstellung eines Binarys zur Eigenschaft Bild beginnt nicht mit dem Zeichen '0'."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.text);
        Text bytes, fehler;
        std::string const t(f.text);
        EXPECT_EQ(EingabeKonverter::Dekodiere(Text("Bild"), t.data(), static_cast<unsigned>(t.size()), bytes,
                                              fehler),
                  f.gut);
        EXPECT_EQ(*bytes, f.bytes);
        EXPECT_EQ(fehler.AlsString(), f.fehler);
    }
    Text leer;
    EXPECT_TRUE(AusgabeKonverter::Enkodiere(Text("x"), nullptr, 0, leer));
    // An empty value still has its quotes and the leading '0', so it can be told from a missing
    // one.
    EXPECT_EQ(leer.AlsString(), "\"0\"");
    // Every byte goes there and back.
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    Text hex;
    AusgabeKonverter::Enkodiere(Text("x"), reinterpret_cast<unsigned char const*>(alle.data()), 256, hex);
    std::string const h = *hex;
    Text zurueck, fehler;
    // Enkodiere writes the quotes, Dekodiere expects the text between them. For 256 bytes that is
    // 1 + 1 + 512 + 1 = 515 characters, of which 513 are passed on, starting after the first
    // quote.
    ASSERT_TRUE(EingabeKonverter::Dekodiere(Text("x"), h.data() + 1, static_cast<unsigned>(h.size() - 2),
                                            zurueck, fehler));
    EXPECT_EQ(*zurueck, alle);
}

// Schema versions, domain models and their enumerators, code-list versions and
// code lists through the C functions, over the sample catalogue and the code
// lists that ship with the library.

#include "Fehlercodes.h"
#include "StdCProbe.h"

#include "DateiEingabe.h"
#include "support/FachbedeutungProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Inside the probe's namespace, whose helpers come before the kernel's names
// that other tests of a unity batch bring in.
namespace StdCProbe {
namespace {

// Expected both for a Version and for an FblVersion: numbers or a text that give no version, and
// look-ups on a version without a catalogue row. The top bit is set, so the value does not fit a
// positive int32_t and is kept unsigned.
constexpr uint32_t kVersionUngueltig = 0xA0492010u;

// Uses EXPECT_TRUE, since a fatal gtest assertion may only stand in a function returning void.
// After a failed call the failure is recorded and execution still goes on to Zeichen.
std::string VersionText(void* v, bool mitModell)
{
    Exc exc;
    CText* t = nullptr;
    EXPECT_TRUE(Gelingt(Version_GibText_1(v, &t, exc, mitModell), exc));
    return Zeichen(t);
}

// The versions of the enumerator, as texts with the model.
std::vector<std::string> Versionen(void* e)
{
    Exc exc;
    std::vector<std::string> texte;
    uint8_t ende = 0;
    // The call comes first, so `ende` is looked at only after a success. A failing call ends the
    // loop as well and cannot make it spin.
    while (Gelingt(VersionEnumerator_IstBeendet(e, &ende, exc), exc) && !ende) {
        // Declared inside the loop, because every read hands out a new version that belongs to the
        // caller. Each pass therefore needs a holder of its own.
        Griff v;
        EXPECT_TRUE(Gelingt(VersionEnumerator_GibObjekt_Version(e, &v, exc), exc));
        texte.push_back(VersionText(v, true));
        // Reading does not move the position, so without this step the loop would deliver the
        // first version forever.
        EXPECT_TRUE(Gelingt(VersionEnumerator_Weiter(e, exc), exc));
    }
    return texte;
}

// Runs each row through the factory, both text functions and the number getters. The text and the
// numbers are separate matters: 3.1 is in no model and its text is only question marks, yet the
// getters still return 3 and 1.
TEST(StdCVersion, VersionsOfBothNumberingsAndTheirTexts)
{
    // The sub number is padded to three digits and the development number is appended only when it
    // is not 0: {2, 19, 0} gives "2.019", {1, 10, 1} gives "1.010.1". The model prefix depends on
    // the single version, not on the main number, as 2.019 and 2.005 belong to different models.
    struct Fall {
        int haupt, unter, entwicklung;
        char const* ohneModell;
        char const* mitModell;
        int32_t modellierung;
    } const faelle[] = {
        {2, 19, 0, "2.019", "VIAKAT-2.019", 1},     {1, 7, 0, "1.007", "VIAKAT-1.007", 0},
        {1, 10, 1, "1.010.1", "VIAKAT-1.010.1", 0}, {2, 5, 0, "2.005", "BEISPIEL-2.005", 1},
        {3, 1, 0, "?.???", "?.???", 0},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.ohneModell);
        Exc exc;
        Griff v;
        ASSERT_TRUE(Gelingt(Version_Erzeuge_1(&v, exc, f.haupt, f.unter, f.entwicklung), exc));
        CText* t = nullptr;
        ASSERT_TRUE(Gelingt(Version_GibText_0(v, &t, exc), exc));
        EXPECT_EQ(Zeichen(t), f.ohneModell);
        EXPECT_EQ(VersionText(v, true), f.mitModell);
        // Only the low byte of a bool counts.
        ASSERT_TRUE(Gelingt(Version_GibText_1(v, &t, exc, 0x100), exc));
        // 0x100 is non-zero as a whole but its low byte is 0, so the text must come without the
        // model. A function testing the whole integer would return the prefixed form.
        EXPECT_EQ(Zeichen(t), f.ohneModell);
        // No row expects -1, so a first getter that reports success without writing its result is
        // noticed.
        int32_t zahl = -1;
        ASSERT_TRUE(Gelingt(Version_GibHauptversion(v, &zahl, exc), exc));
        EXPECT_EQ(zahl, f.haupt);
        ASSERT_TRUE(Gelingt(Version_GibUnterversion(v, &zahl, exc), exc));
        EXPECT_EQ(zahl, f.unter);
        ASSERT_TRUE(Gelingt(Version_GibEntwicklungsversion(v, &zahl, exc), exc));
        EXPECT_EQ(zahl, f.entwicklung);
        ASSERT_TRUE(Gelingt(Version_GibModellierung(v, &zahl, exc), exc));
        EXPECT_EQ(zahl, f.modellierung);
        // The documentation of every key is empty.
        TextArg schluessel("Netzschema");
        ASSERT_TRUE(Gelingt(Version_GibDokumentation(v, &t, exc, schluessel), exc));
        EXPECT_EQ(Zeichen(t), "");
    }
    // The short factory gives development number 0.
    Exc exc;
    Griff kurz, lang;
    ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&kurz, exc, 2, 19), exc));
    // The last argument may be null. The version made this way must still equal the one from the
    // two-number factory.
    ASSERT_TRUE(Gelingt(Version_Erzeuge_2(&lang, exc, 2, 19, 0, nullptr), exc));
    // 0xA5 is neither 0 nor 1, so an answer that was never written cannot pass for a real one.
    uint8_t gleich = 0xA5;
    ASSERT_TRUE(Gelingt(Version_IstGleich(kurz, &gleich, exc, lang), exc));
    EXPECT_EQ(gleich, 1);
}

TEST(StdCVersion, NumbersOutsideTheirRangesAreRefusedAndTheHandleStays)
{
    // One number in each row is out of range: development 10, main number 256, a negative sub
    // number, a negative main number. The remaining numbers are ones the factories accept in other
    // tests, so the refusal can be put down to that one number.
    struct Fall {
        int haupt, unter, entwicklung;
    } const faelle[] = {{2, 19, 10}, {256, 0, 0}, {1, -1, 0}, {-1, 7, 0}};
    for (Fall const& f : faelle) {
        Exc exc;
        // A marker that is no object's address. It sits in a plain pointer because nothing may try
        // to release it, and finding it unchanged after the call proves that a failing factory
        // does not touch the result variable.
        void* v = reinterpret_cast<void*>(0x77);
        Fehler const fehler = Scheitert(Version_Erzeuge_1(&v, exc, f.haupt, f.unter, f.entwicklung), exc);
        EXPECT_EQ(fehler.code, kVersionUngueltig);
        EXPECT_EQ(fehler.meldung, "Ungültige Versionsnummerangaben");
        EXPECT_EQ(v, reinterpret_cast<void*>(0x77));
    }
    // A version outside the catalogue has no row.
    Exc exc;
    Griff fremd;
    // 3.1 lies within the number ranges, so making it succeeds. Only the questions that need a
    // catalogue row, the OID and the schema names, fail, and they leave their result variables
    // alone.
    ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&fremd, exc, 3, 1), exc));
    int32_t oid = 42;
    EXPECT_EQ(Scheitert(Version_GibOID(fremd, &oid, exc), exc).code, kVersionUngueltig);
    EXPECT_EQ(oid, 42);
    void* schemata = reinterpret_cast<void*>(0x77);
    EXPECT_EQ(Scheitert(Version_GibSchemaEnumerator(fremd, &schemata, exc), exc).code, kVersionUngueltig);
}

TEST(StdCVersion, TheChainOrderAndTheModelOfTheCatalogue)
{
    Exc exc;
    Griff v2016, v2019, v2020, v1000;
    ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&v2016, exc, 2, 16), exc));
    ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&v2019, exc, 2, 19), exc));
    ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&v2020, exc, 2, 20), exc));
    ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&v1000, exc, 1, 0), exc));
    // 2.019 follows 2.017 and is followed by 2.020.
    Griff vor, nach, keiner;
    ASSERT_TRUE(Gelingt(Version_GibVorlaeuferversion(v2019, &vor, exc), exc));
    // The chain follows the catalogue's entries and does not count down the sub number: 19 - 1
    // would give 2.018, but the entry before 2.019 is 2.017.
    EXPECT_EQ(VersionText(vor, false), "2.017");
    ASSERT_TRUE(Gelingt(Version_GibNachfolgerversion(v2019, &nach, exc), exc));
    EXPECT_EQ(VersionText(nach, false), "2.020");
    // Having no predecessor is a success that writes null, unlike a failure, which leaves the
    // variable alone. Starting from a non-null marker shows that the null was really written.
    void* ende = reinterpret_cast<void*>(0x77);
    ASSERT_TRUE(Gelingt(Version_GibVorlaeuferversion(v1000, &ende, exc), exc));
    EXPECT_EQ(ende, nullptr);
    uint8_t antwort = 0xA5;
    ASSERT_TRUE(Gelingt(Version_IstKleiner(v2016, &antwort, exc, v2019), exc));
    EXPECT_EQ(antwort, 1);
    ASSERT_TRUE(Gelingt(Version_IstGroesser(v2016, &antwort, exc, v2019), exc));
    EXPECT_EQ(antwort, 0);
    ASSERT_TRUE(Gelingt(Version_IstGleich(v2016, &antwort, exc, v2019), exc));
    EXPECT_EQ(antwort, 0);
    int32_t oid = 0;
    ASSERT_TRUE(Gelingt(Version_GibOID(v2019, &oid, exc), exc));
    EXPECT_EQ(oid, 16);
    ASSERT_TRUE(Gelingt(Version_HatFachbedeutung(v2019, &antwort, exc), exc));
    EXPECT_EQ(antwort, 1);

    // The model: lent, the same object for both look-ups, kept by the kernel.
    void* modell = nullptr;
    void* viakat = nullptr;
    TextArg name("VIAKAT");
    ASSERT_TRUE(Gelingt(Version_GibFachdatenmodell(v2019, &modell, exc), exc));
    ASSERT_TRUE(Gelingt(Fachmodell_Gib_0(&viakat, exc), exc));
    void* gesucht = nullptr;
    ASSERT_TRUE(Gelingt(Fachmodell_Gib_1(&gesucht, exc, name), exc));
    EXPECT_EQ(viakat, gesucht);
    // Destroying a lent model reports 0 and takes nothing away: the same handle is used again for
    // HatFachbedeutung below.
    EXPECT_EQ(VerdilObjekt_Vernichte(viakat, nullptr), 0);
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Fachmodell_GibName(modell, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "VIAKAT");
    ASSERT_TRUE(Gelingt(Fachmodell_HatFachbedeutung(viakat, &antwort, exc), exc));
    EXPECT_EQ(antwort, 1);
    // Kind 0 is the address of kind 2 with the version's text added, so it needs the version
    // argument. A kind without a text, such as 9, is no failure but gives the placeholder
    // "<unbekannt>".
    struct Eigenschaft {
        int32_t art;
        char const* text;
    } const eigenschaften[] = {
        {0, "http://schema.example.org/2.019"}, {1, "viakat"}, {2, "http://schema.example.org"},
        {3, "VIAKATMetaDaten"}, {5, "http://www.example.org/schema/2019/viakat.xsd"}, {9, "<unbekannt>"},
    };
    for (Eigenschaft const& e : eigenschaften) {
        ASSERT_TRUE(Gelingt(Fachmodell_GibEigenschaft(modell, &t, exc, e.art, v2019), exc));
        EXPECT_EQ(Zeichen(t), e.text) << e.art;
    }
    // Without a version, the texts that need none.
    ASSERT_TRUE(Gelingt(Fachmodell_GibEigenschaft(modell, &t, exc, 1, nullptr), exc));
    EXPECT_EQ(Zeichen(t), "viakat");
}

TEST(StdCVersion, TheEnumeratorsWalkTheKnownVersionsAndTheSchemaNames)
{
    Exc exc;
    Griff alle;
    ASSERT_TRUE(Gelingt(Version_GibEnumerator_0(&alle, exc), exc));
    // The walk leaves `alle` at its end, so it has to be set back with ZumAnfang before it can be
    // read again.
    std::vector<std::string> const texte = Versionen(alle);
    uint32_t tabelle = 0;
    ASSERT_TRUE(Gelingt(Version_GibAnzahl_0(&tabelle, exc), exc));
    // The table has one entry more: the one for unknown versions.
    EXPECT_EQ(tabelle, texte.size() + 1);
    // Fatal on purpose, as front() on an empty vector is undefined.
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.front(), "VIAKAT-1.000");

    // Two reads at one position: two new versions, each the caller's.
    ASSERT_TRUE(Gelingt(VersionEnumerator_ZumAnfang(alle, exc), exc));
    Griff a, b;
    ASSERT_TRUE(Gelingt(VersionEnumerator_GibObjekt_Version(alle, &a, exc), exc));
    ASSERT_TRUE(Gelingt(VersionEnumerator_GibObjekt_Version(alle, &b, exc), exc));
    // Two handles, one value: identity differs while Version_IstGleich, which compares the
    // versions themselves, says yes.
    EXPECT_NE(a.get(), b.get());
    uint8_t gleich = 0;
    ASSERT_TRUE(Gelingt(Version_IstGleich(a, &gleich, exc, b), exc));
    EXPECT_EQ(gleich, 1);

    // By model: the other model's one version; 0 stands for all models.
    void* beispiel = nullptr;
    TextArg name("BEISPIEL");
    ASSERT_TRUE(Gelingt(Fachmodell_Gib_1(&beispiel, exc, name), exc));
    Griff eines;
    ASSERT_TRUE(Gelingt(Version_GibEnumerator_1(&eines, exc, beispiel), exc));
    EXPECT_EQ(Versionen(eines), std::vector<std::string>{"BEISPIEL-2.005"});
    uint32_t anzahl = 0;
    ASSERT_TRUE(Gelingt(Version_GibAnzahl_1(&anzahl, exc, beispiel), exc));
    EXPECT_EQ(anzahl, 1u);
    ASSERT_TRUE(Gelingt(Version_GibAnzahl_1(&anzahl, exc, nullptr), exc));
    // A null model counts the whole table, the entry for unknown versions included, so it agrees
    // with the count without a model and not with the walk.
    EXPECT_EQ(anzahl, tabelle);
    void* viakat = nullptr;
    ASSERT_TRUE(Gelingt(Fachmodell_Gib_0(&viakat, exc), exc));
    ASSERT_TRUE(Gelingt(Version_GibAnzahl_1(&anzahl, exc, viakat), exc));
    // The walk covers the known versions of both models, and the other model has exactly one. With
    // a table of 10 entries the walk would give 9 texts and this model 8.
    EXPECT_EQ(anzahl, texte.size() - 1);
    EXPECT_LT(anzahl, tabelle);

    // The schema names of 2.019, then none past the end.
    Griff v, schemata;
    ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&v, exc, 2, 19), exc));
    ASSERT_TRUE(Gelingt(Version_GibSchemaEnumerator(v, &schemata, exc), exc));
    std::vector<std::string> namen;
    uint8_t ende = 0;
    // The first step stays on the first name.
    ASSERT_TRUE(Gelingt(SchemaEnumerator_Weiter(schemata, exc), exc));
    // On a fresh schema enumerator a step before the first read loses no name. From then on each
    // step moves ahead, so the loop reads, then steps, and meets every name once.
    while (Gelingt(SchemaEnumerator_IstBeendet(schemata, &ende, exc), exc) && !ende) {
        CText* t = nullptr;
        ASSERT_TRUE(Gelingt(SchemaEnumerator_GibObjekt_Text(schemata, &t, exc), exc));
        namen.push_back(Zeichen(t));
        ASSERT_TRUE(Gelingt(SchemaEnumerator_Weiter(schemata, exc), exc));
    }
    EXPECT_EQ(namen,
              (std::vector<std::string>{"Geometrieschema", "Datentypen", "Netzschema", "Fachschema", "Testschema"}));
    CText* t = nullptr;
    // Reading past the end succeeds with an empty text, so a caller has to ask IstBeendet to
    // recognise the end.
    ASSERT_TRUE(Gelingt(SchemaEnumerator_GibObjekt_Text(schemata, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "");
    ASSERT_TRUE(Gelingt(SchemaEnumerator_ZumAnfang(schemata, exc), exc));
    ASSERT_TRUE(Gelingt(SchemaEnumerator_GibObjekt_Text(schemata, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "Geometrieschema");
    // A schema enumerator delivers no versions.
    void* keine = reinterpret_cast<void*>(0x77);
    // Both enumerators are plain void pointers here, so the compiler cannot tell them apart and
    // the function has to check the object's type. The enumerator was just set back to a readable
    // name, so the refusal is about the type and not the position.
    EXPECT_EQ(Scheitert(VersionEnumerator_GibObjekt_Version(schemata, &keine, exc), exc).code, kTypUngueltig);
    EXPECT_EQ(keine, reinterpret_cast<void*>(0x77));
}

// ------------------------------------------------------------ code-list versions

TEST(StdCFblVersion, VersionsFromNumbersAndFromTheirTextForm)
{
    Verdil::Testhilfe::FbVerzeichnis verzeichnis(Verdil::Testhilfe::AusgelieferteFblisten());
    // Making a version and its being valid are two things: Sachsen 2.1 is created with all its
    // texts, and only IstGueltig answers 0. In rows with a text, the numbers serve purely as
    // expected results.
    struct Fall {
        char const* text; // made from the text form, else from the numbers
        int haupt, unter;
        char const* land;
        char const* form;
        char const* bundesland;
        bool gueltig;
    } const faelle[] = {
        {nullptr, 1, 6, nullptr, "Fachbedeutungen 1.6", "alle", true},
        {nullptr, 1, 6, "", "Fachbedeutungen 1.6", "alle", true},
        {nullptr, 2, 1, "Bayern", "Fachbedeutungen Bayern 2.1", "Bayern", true},
        {nullptr, 2, 1, "Sachsen", "Fachbedeutungen Sachsen 2.1", "Sachsen", false},
        {nullptr, 1, 2, nullptr, "Fachbedeutungen 1.2", "alle", true},
        {"Fachbedeutungen Bayern 2.1", 2, 1, nullptr, "Fachbedeutungen Bayern 2.1", "Bayern", true},
        {"Fachbedeutungen 1.6", 1, 6, nullptr, "Fachbedeutungen 1.6", "alle", true},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.form);
        Exc exc;
        Griff v;
        // The row picks the factory. An empty state is not null, so the second row goes through
        // Erzeuge_1 and must still give the same "alle" version as the first row, made by
        // Erzeuge_0.
        if (f.text != nullptr) {
            TextArg text(f.text);
            ASSERT_TRUE(Gelingt(FblVersion_Erzeuge_2(&v, exc, text), exc));
        } else if (f.land != nullptr) {
            TextArg land(f.land);
            ASSERT_TRUE(Gelingt(FblVersion_Erzeuge_1(&v, exc, f.haupt, f.unter, land), exc));
        } else {
            ASSERT_TRUE(Gelingt(FblVersion_Erzeuge_0(&v, exc, f.haupt, f.unter), exc));
        }
        int32_t zahl = 0;
        ASSERT_TRUE(Gelingt(FblVersion_GibHauptversion(v, &zahl, exc), exc));
        EXPECT_EQ(zahl, f.haupt);
        ASSERT_TRUE(Gelingt(FblVersion_GibUnterversion(v, &zahl, exc), exc));
        EXPECT_EQ(zahl, f.unter);
        CText* t = nullptr;
        ASSERT_TRUE(Gelingt(FblVersion_GibText(v, &t, exc), exc));
        EXPECT_EQ(Zeichen(t), f.form);
        ASSERT_TRUE(Gelingt(FblVersion_GibBundesland(v, &t, exc), exc));
        EXPECT_EQ(Zeichen(t), f.bundesland);
        // The second byte is a guard: a function writing its answer as a wider integer would
        // overwrite the 0xA5 there.
        uint8_t gueltig[2] = {0xA5, 0xA5};
        ASSERT_TRUE(Gelingt(FblVersion_IstGueltig(v, gueltig, exc), exc));
        EXPECT_EQ(gueltig[0], f.gueltig ? 1 : 0);
        EXPECT_EQ(gueltig[1], 0xA5) << "one byte is written";
        ASSERT_TRUE(Gelingt(FblVersion_GibStatus(v, &t, exc), exc));
        // The status text is empty exactly when the version is valid; for Sachsen 2.1 it must say
        // something.
        EXPECT_EQ(Zeichen(t).empty(), f.gueltig);
        // A copy is a handle of its own.
        Griff kopie;
        ASSERT_TRUE(Gelingt(FblVersion_Kopiere(v, &kopie, exc), exc));
        EXPECT_NE(kopie.get(), v.get());
        ASSERT_TRUE(Gelingt(FblVersion_GibText(kopie, &t, exc), exc));
        EXPECT_EQ(Zeichen(t), f.form);
    }
}

// Unlike Sachsen 2.1 above, these fail already in the factory. The range is narrower than for a
// Version: sub number 10 is refused here, while Version 1.10 exists.
TEST(StdCFblVersion, NumbersAndTextsThatGiveNoVersionAreRefused)
{
    struct Fall {
        int haupt, unter;
    } const zahlen[] = {{6, 0}, {0, 5}, {2, 10}};
    for (Fall const& f : zahlen) {
        Exc exc;
        void* v = reinterpret_cast<void*>(0x77);
        Fehler const fehler = Scheitert(FblVersion_Erzeuge_0(&v, exc, f.haupt, f.unter), exc);
        EXPECT_EQ(fehler.code, kVersionUngueltig);
        EXPECT_EQ(fehler.meldung, "Ungültige Versionsnummerangaben bei FblVersion");
        EXPECT_EQ(v, reinterpret_cast<void*>(0x77));
    }
    Exc exc;
    void* v = reinterpret_cast<void*>(0x77);
    // The numbers 2.1 are acceptable by themselves; it is the wording before them that does not
    // match the text form. The code equals that for bad numbers, but the message differs and
    // quotes the text.
    TextArg text("Codes 2.1");
    Fehler const fehler = Scheitert(FblVersion_Erzeuge_2(&v, exc, text), exc);
    EXPECT_EQ(fehler.code, kVersionUngueltig);
    EXPECT_EQ(fehler.meldung, "Ungültige Angabe für Fachbedeutungslistenversion: \"Codes 2.1\"");
    EXPECT_EQ(v, reinterpret_cast<void*>(0x77));
}

// ------------------------------------------------------------ code lists

TEST(StdCFachbedeutungsliste, KeysAreLookedUpBySymbolKindAndStateTheUnknownOneIsUndef)
{
    // Names the directory in which the list is looked up, as Erzeuge_0 below is given a version
    // but no input.
    Verdil::Testhilfe::FbVerzeichnis verzeichnis(Verdil::Testhilfe::AusgelieferteFblisten());
    Exc exc;
    Griff version, liste;
    TextArg land("Bayern");
    ASSERT_TRUE(Gelingt(FblVersion_Erzeuge_1(&version, exc, 2, 1, land), exc));
    ASSERT_TRUE(Gelingt(Fachbedeutungsliste_Erzeuge_0(&liste, exc, version), exc));
    // A key counts only together with its symbol kind: "1234.5678" is "Mast" for kind 1 and
    // unknown for kind 2. For these keys, naming a state or leaving it out makes no difference.
    struct Fall {
        char const* schluessel;
        int32_t typ;
        int32_t bundesland; // -1: the form without a state
        char const* text;
    } const faelle[] = {
        {"1234.5678", 1, -1, "Mast"},      {"1234.5678", 1, 0, "Mast"},    {"1234.5678", 1, 9, "Mast"},
        {"1234.5678", 2, -1, "_undef"},    {"99999.9999", 6, -1, "Sonstiges"},
        {"99999.9999", 5, 9, "Sonstiges"}, {"0000.0000", 1, -1, "_undef"}, {"", 1, -1, "_undef"},
        // Kinds 0 and 4 ask for no symbol kind alike.
        {"99999.9999", 0, -1, "_undef"},   {"99999.9999", 4, -1, "_undef"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::string(f.schluessel) + " " + std::to_string(f.typ) + " " + std::to_string(f.bundesland));
        TextArg schluessel(f.schluessel);
        CText* t = nullptr;
        uint8_t gueltig = 0xA5;
        // The -1 never reaches the interface; it only selects the functions that take no state.
        // State 0 is a real argument and goes to the other pair.
        if (f.bundesland < 0) {
            ASSERT_TRUE(Gelingt(Fachbedeutungsliste_GibText_0(liste, &t, exc, schluessel, f.typ), exc));
            ASSERT_TRUE(Gelingt(Fachbedeutungsliste_IstGueltig_0(liste, &gueltig, exc, schluessel, f.typ), exc));
        } else {
            ASSERT_TRUE(Gelingt(Fachbedeutungsliste_GibText_1(liste, &t, exc, schluessel, f.typ, f.bundesland), exc));
            ASSERT_TRUE(Gelingt(
                Fachbedeutungsliste_IstGueltig_1(liste, &gueltig, exc, schluessel, f.typ, f.bundesland), exc));
        }
        std::string const text = Zeichen(t);
        EXPECT_EQ(text, f.text);
        // Ties the two functions together: a key is valid exactly when its text is not "_undef".
        // An unknown or empty key is thus an ordinary answer, not a failure.
        EXPECT_EQ(gueltig, text != "_undef" ? 1 : 0);
    }
    // Each read of the list's version is a new copy.
    Griff a, b;
    ASSERT_TRUE(Gelingt(Fachbedeutungsliste_GibFblVersion(liste, &a, exc), exc));
    ASSERT_TRUE(Gelingt(Fachbedeutungsliste_GibFblVersion(liste, &b, exc), exc));
    EXPECT_NE(a.get(), b.get());
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(FblVersion_GibText(a, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "Fachbedeutungen Bayern 2.1");
}

TEST(StdCFachbedeutungsliste, AListIsReadFromTheGivenFileOrRefusedWithTheKernelsMessage)
{
    // A directory that does not exist, so any look-up through it must fail and a later success can
    // only come from the input file.
    Verdil::Testhilfe::FbVerzeichnis verzeichnis("/nicht/vorhanden");
    Exc exc;
    Griff version;
    TextArg land("Bayern");
    ASSERT_TRUE(Gelingt(FblVersion_Erzeuge_1(&version, exc, 2, 1, land), exc));
    // Without an input the code-list directory is asked, which lacks the file.
    void* liste = reinterpret_cast<void*>(0x77);
    Fehler const fehlt = Scheitert(Fachbedeutungsliste_Erzeuge_0(&liste, exc, version), exc);
    EXPECT_NE(fehlt.meldung.find("wurde nicht gefunden"), std::string::npos) << fehlt.meldung;
    EXPECT_EQ(liste, reinterpret_cast<void*>(0x77));
    // A null input counts as no input: the directory is asked again and the failure carries the
    // same code.
    EXPECT_EQ(Scheitert(Fachbedeutungsliste_Erzeuge_1(&liste, exc, version, nullptr), exc).code, fehlt.code);
    // No version at all.
    Fehler const ohne = Scheitert(Fachbedeutungsliste_Erzeuge_0(&liste, exc, nullptr), exc);
    // Only the fact of a failure is fixed here, not which code a null version gives.
    EXPECT_NE(ohne.code, 0u);
    EXPECT_EQ(liste, reinterpret_cast<void*>(0x77));
    // The input names the file, whatever the directory says.
    Griff eingabe(static_cast<Verdil::VerdilObjekt*>(
        Verdil::DateiEingabe::Erzeuge(Verdil::Text((Verdil::Testhilfe::AusgelieferteFblisten() + "/fb-Bayern-21.csv").c_str()))));
    Griff gelesen;
    // The input's handle is the address of its VerdilObjekt base, hence the cast before it goes
    // into the holder: a pointer to a derived class need not have the same address as its base.
    ASSERT_TRUE(Gelingt(Fachbedeutungsliste_Erzeuge_1(&gelesen, exc, version, eingabe), exc));
    TextArg schluessel("1234.5678");
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Fachbedeutungsliste_GibText_0(gelesen, &t, exc, schluessel, 1), exc));
    EXPECT_EQ(Zeichen(t), "Mast");
}

} // namespace
} // namespace StdCProbe

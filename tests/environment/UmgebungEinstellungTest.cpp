// The numbered run-time settings: typed access, text forms, refusals and the
// settings with side effects.

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Genauigkeit.h"
#include "structured_exception.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <string>

namespace Verdil {
namespace {

using Testhilfe::Mitschrift;
using Testhilfe::Ordner;
using VerdilTest::Txt;

// The settings live in static members of Umgebung, so a value set by one test would still hold in
// the next one. The fixture therefore resets the installation on both sides of each test. This
// lets tests such as TextSettingsAssignAndReadBack leave their values behind, and it also shields
// tests that don't use the fixture.
class Einstellung : public ::testing::Test {
protected:
    void SetUp() override { Testhilfe::Testinstallation::Zuruecksetzen(); }
    void TearDown() override { Testhilfe::Testinstallation::Zuruecksetzen(); }
};

TEST(Einstellungsnamen, AreTheFiftyNineSettingNames)
{
    EXPECT_EQ(AlsText(es_XMLSchema), Text("XMLSchema"));
    EXPECT_EQ(AlsText(es_pCTEZeilenlaenge), Text("pCTEZeilenlaenge"));
    EXPECT_EQ(AlsText(es_GDAL_DATA), Text("GDAL_DATA"));
    EXPECT_EQ(AlsText(es_Frontend), Text("Frontend"));
    EXPECT_EQ(AlsText(es_XMLSchemaNetzzugriff), Text("XMLSchemaNetzzugriff"));
    EXPECT_EQ(AlsText(es_KanalAlleAdressen), Text("KanalAlleAdressen"));
    EXPECT_EQ(AlsText(es_MaxEntpackfaktor), Text("MaxEntpackfaktor"));
    EXPECT_EQ(AlsText(es_MaxAntwort), Text("MaxAntwort"));
    // 63 and -1 have no enumerator, one above the names and one below. Both must end at the
    // fallback text, so a number from outside can be turned into text for a message without a
    // check first.
    EXPECT_EQ(AlsText(static_cast<eEinstellung>(63)), Text("<unbekannt>"));
    EXPECT_EQ(AlsText(static_cast<eEinstellung>(-1)), Text("<unbekannt>"));
}

// Every selector reaches its enumeration's texts, with that enumeration's
// fallback for a value it lacks.
TEST(TextZuWert, EachSelectorGivesTheTextOfItsEnumeration)
{
    // Each row names an enumeration by its selector and a number inside it. The same number means
    // different things under different selectors: 9 is "Bayern" for auf_eBundesland,
    // "gmlFeatureMember" for auf_eElementtyp and unknown for auf_eTyp. In the last two rows the
    // selector itself is out of range, and the fallback must hold there too.
    struct Wert {
        eAufzaehlungen art;
        int wert;
        char const* text;
    } const faelle[] = {
        {auf_eAufzaehlungen, 16, "tFbGeoTyp"},
        {auf_eAufzaehlungen, 18, "<unbekannt>"},
        {auf_eGeoFormat, 1, "Kompakt"},
        {auf_eGeoTyp, 4, "Rechteck"},
        {auf_eLinientyp, 3, "Klothoide"},
        {auf_eKoordRefSys, 31467, "Gauß-Krüger Streifen 3 (DHDN)"},
        {auf_eKoordRefSys, 12345, "<unbekannt>"},
        {auf_eMeldTyp, -1, "abbruch"},
        {auf_eAusnTyp, static_cast<int>(0xA0493003u), "TypUnpassend"},
        {auf_eFortTyp, 2, "ende"},
        {auf_eProtokollTyp, 3, "statuszeilen"},
        {auf_eBundesland, 9, "Bayern"},
        {auf_eEinheitTyp, 125, "Jahr"},
        {auf_eMetadaten, 8, "time_stamp"},
        {auf_eRootTag, 1, "feature"},
        {auf_eImplizit, 6, "verdilBBox"},
        {auf_eErweiterung, 4, "erweiterung_GDF"},
        {auf_eLocObjState, 4, "zombie"},
        {auf_eFbGeoTyp, 4, "Fläche"},
        {auf_eAktion, 3, "Hinzufuegen"},
        {auf_eModellierung, 1, "UML"},
        {auf_eTypKategorie, 20, "Schlüsseltabelle"},
        {auf_eElementtyp, 9, "gmlFeatureMember"},
        {auf_eEnumeratorTyp, 12, "EigenschaftEnumerator"},
        {auf_eKodierung, 2, "WINDOWS1252"},
        {auf_eTypkennzeichner, 5, "Typkategorie"},
        {auf_eEinstellung, 57, "Frontend"},
        {auf_eTyp, 27, "Fläche"},
        {auf_eTyp, 9, "<unbekannt>"},
        {auf_eSort, 4, "normiert"},
        {auf_eModelleigenschaft, 0, "XmlNamespace"},
        {auf_eBedingungsTyp, 2, "oder"},
        {static_cast<eAufzaehlungen>(29), 0, "<unbekannt>"},
        {static_cast<eAufzaehlungen>(-1), 0, "<unbekannt>"},
    };
    for (Wert const& f : faelle)
        EXPECT_EQ(Umgebung::GibTextZuWert(f.art, f.wert), Text(f.text)) << f.art << " " << f.wert;
    // The error codes fall back to the number.
    EXPECT_EQ(Umgebung::GibTextZuWert(auf_eAusnTyp, 0x1234), AlsText(static_cast<eAusnTyp>(0x1234)));
}

// One setting read and written by its own type.
struct Fall {
    eEinstellung e;
    eTyp typ;
};

// GibTyp answers twice: the return value is the type of the setting, and the reference argument
// receives the enumeration its values belong to. A number without a setting gives typ_leer instead
// of an exception.
TEST_F(Einstellung, TypesOfAllSettings)
{
    Fall const faelle[] = {
        {es_XMLSchema, typ_string},         {es_XMLSchemavalidierung, typ_boolean},
        {es_pCTEZeilenlaenge, typ_integer}, {es_Vergleichsgenauigkeit, typ_double},
        {es_Ressourcen, typ_string},        {es_Textformat, typ_string},
        {es_Exportmodell, typ_boolean},     {es_TimeoutFaktor, typ_integer},
        {es_Gitterdatei, typ_string},       {es_MaxThreads, typ_integer},
        {es_Frontend, typ_boolean},         {es_XMLSchemaNetzzugriff, typ_boolean},
        {es_ProfilNamensraum, typ_string},  {es_KanalAlleAdressen, typ_boolean},
        {es_MaxEntpackfaktor, typ_integer}, {es_MaxAntwort, typ_integer},
        {static_cast<eEinstellung>(63), typ_leer},
    };
    for (Fall const& f : faelle) {
        // The start value differs from the expected auf_eTyp, so a call that left the argument
        // untouched would fail the second check.
        eAufzaehlungen art = auf_eAufzaehlungen;
        EXPECT_EQ(Umgebung::GibTyp(f.e, art), f.typ) << f.e;
        EXPECT_EQ(art, auf_eTyp);
    }
}

TEST_F(Einstellung, BoolSettingsReadBackAndHaveEmptyTextForm)
{
    // es_ExpressGeometrieformat is left out because it can't simply be flipped: switching it on
    // throws unless es_Entwickler is on. ExpressGeometryOnlyForDevelopers covers it.
    eEinstellung const bools[] = {
        es_XMLSchemavalidierung,
        es_Schluesseltabelleneinbettung,
        es_Symbolverschmelzung,
        es_Kennungskorrektur,
        es_FbListenpruefung,
        es_Schluesseltabellenpruefung,
        es_Nebenlaeufigkeit,
        es_Erweiterungen,
        es_StackTrace,
        es_Aufrufprotokoll,
        es_Speicherverbrauch,
        es_Entwickler,
        es_Geometriemeldungen,
        es_Geometriefreigabe,
        es_ReferenzGeometrie,
        es_FremddatenVerpacken,
        es_XMLSchemafehlerErlauben,
        es_Exportmodell,
        es_IconvTranskodierer,
        es_DoppelpunkteVermeiden,
        es_SrsInitialisieren,
        es_KurzVersion,
        es_Backend,
        es_Frontend,
        es_XMLSchemaNetzzugriff,
    };
    for (eEinstellung e : bools) {
        bool alt = Umgebung::GibEinstellung<bool>(e);
        // Writing the opposite of the current value makes the test independent of the defaults; a
        // fixed true would prove nothing for a setting that is already on.
        Umgebung::SetzeEinstellung<bool>(e, !alt);
        EXPECT_EQ(Umgebung::GibEinstellung<bool>(e), !alt) << e;
        // Reading a bool setting as Text is allowed and gives an empty text, while writing one as
        // Text throws TypUngueltig, as WrongTypeIsRefusedAndNothingChanges shows.
        EXPECT_EQ(Umgebung::GibEinstellung<Text>(e), Text()) << e;
        // The old value goes back before the next setting is tried, so that switches such as
        // es_Entwickler don't influence the rest of the loop.
        Umgebung::SetzeEinstellung<bool>(e, alt);
        EXPECT_EQ(Umgebung::GibEinstellung<bool>(e), alt) << e;
    }
    // The members behind a few of them.
    Umgebung::SetzeEinstellung<bool>(es_Nebenlaeufigkeit, true);
    // Looking at the member directly shows that the setting reaches the variable behind it, which
    // a matching read alone would not prove.
    EXPECT_TRUE(Umgebung::m_bThreading);
    Umgebung::SetzeEinstellung<bool>(es_Exportmodell, false);
    // This bool setting is backed by an enumeration: false is stored as mod_express.
    EXPECT_EQ(Umgebung::m_eExportModel, mod_express);
    Umgebung::SetzeEinstellung<bool>(es_Nebenlaeufigkeit, false);
}

// One write and what must come back. The value read may differ from the one written, because some
// settings correct their input; text is the form read as Text, and a null pointer skips that
// check.
struct Zahlfall {
    eEinstellung e;
    int gesetzt;
    int gelesen;
    char const* text;
};

// The rows run in order on the same state. After 8080 is stored, writing 0 to es_StandardKanal
// gives 24641 and not 8080, so a port out of range selects the default instead of keeping the old
// value. Zero is treated differently by setting: es_MaxEntpackfaktor keeps 0 and turns only -1
// into 100, while es_MaxAntwort turns 0 into 1024.
TEST_F(Einstellung, IntegerSettingsWithTheirRules)
{
    unsigned int const prozessoren = number_of_processors();
    Zahlfall const faelle[] = {
        {es_pCTEZeilenlaenge, 80, 80, ""},
        {es_AufrufprotokollEbene, 3, 3, ""},
        {es_SpeicherverbrauchEbene, 2, 2, ""},
        {es_TimeoutFaktor, 75, 75, "75"},
        {es_AnzahlThreads, -5, -1, "0"},
        {es_AnzahlThreads, 12, 12, "12"},
        {es_AnzahlThreads, 100, static_cast<int>(Umgebung::m_nMaxThreads), nullptr},
        {es_MaxKanal, 17, 17, "17"},
        {es_StandardKanal, 8080, 8080, "8080"},
        {es_StandardKanal, 0, 24641, "24641"},
        {es_StandardKanal, 70000, 24641, "24641"},
        {es_StandardKanal, 65534, 65534, "65534"},
        {es_KanalTimeout, 5, 5, "5"},
        {es_MaxEntpackfaktor, 30, 30, "30"},
        {es_MaxEntpackfaktor, 0, 0, "0"},
        {es_MaxEntpackfaktor, -1, 100, "100"},
        {es_MaxAntwort, 16, 16, "16"},
        {es_MaxAntwort, 0, 1024, "1024"},
    };
    for (Zahlfall const& f : faelle) {
        Umgebung::SetzeEinstellung<int>(f.e, f.gesetzt);
        EXPECT_EQ(Umgebung::GibEinstellung<int>(f.e), f.gelesen) << f.e << " " << f.gesetzt;
        // The row that asks for 100 threads has no text, since its result depends on
        // m_nMaxThreads.
        if (f.text != nullptr) {
            EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(f.e)), f.text) << f.e;
        }
    }
    // Zero asks for as many threads as there are processors. The number is put into m_nNumThreads
    // when the setting is written, so the member holds the real count and not 0. Negative input is
    // another case: -5 reads back as -1 with the text "0".
    Umgebung::SetzeEinstellung<int>(es_AnzahlThreads, 0);
    EXPECT_EQ(Umgebung::m_nNumThreads, prozessoren);
    EXPECT_EQ(Umgebung::GibEinstellung<int>(es_MaxThreads), 64);
    EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_MaxThreads)), std::to_string(Umgebung::m_nMaxThreads));
}

TEST_F(Einstellung, DoubleSettingsGoThroughPrecisionBounds)
{
    Umgebung::SetzeEinstellung<double>(es_Vergleichsgenauigkeit, 1e-10);
    EXPECT_DOUBLE_EQ(Umgebung::GibEinstellung<double>(es_Vergleichsgenauigkeit), 1e-10);
    // The comparison precision is also visible through ErfrageGenauigkeitsschranke, so the write
    // must have reached the value used there. The refusal of 0.5 below raises no exception; a
    // caller notices it only by reading the value back, which is still 1e-10.
    EXPECT_DOUBLE_EQ(ErfrageGenauigkeitsschranke(), 1e-10);
    Umgebung::SetzeEinstellung<double>(es_Vergleichsgenauigkeit, 0.5); // refused by the bound
    EXPECT_DOUBLE_EQ(Umgebung::GibEinstellung<double>(es_Vergleichsgenauigkeit), 1e-10);
    Umgebung::SetzeEinstellung<double>(es_Vergleichsgenauigkeit, 1e-08);
    EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_Vergleichsgenauigkeit)), "1e-08");

    // The coordinate precision applies to the Gauß-Krüger system, which reports 0.01, but not to
    // the latitude/longitude system, which stays at 1e-08. The length precision doesn't follow the
    // setting either: it remains 1e-06 for the same Gauß-Krüger system.
    Umgebung::SetzeEinstellung<double>(es_Koordinatengenauigkeit, 0.01);
    EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_Koordinatengenauigkeit)), "0.01");
    EXPECT_DOUBLE_EQ(Umgebung::GibKoordinatengenauigkeit(krs_ETRS89_LatLon), 1e-08);
    EXPECT_DOUBLE_EQ(Umgebung::GibKoordinatengenauigkeit(krs_DHDN_3GK3), 0.01);
    EXPECT_DOUBLE_EQ(Umgebung::GibLaengengenauigkeit(krs_WGS84_LatLon), 1e-08);
    EXPECT_DOUBLE_EQ(Umgebung::GibLaengengenauigkeit(krs_DHDN_3GK3), 1e-06);
}

TEST_F(Einstellung, TextSettingsAssignAndReadBack)
{
    // These settings store the text as given, without normalising or checking it. Text settings
    // with rules of their own, such as es_Geometrieformat, es_PlattformKodierung, es_Profile and
    // es_Gitterdatei, have separate tests. The umlauts show that text outside ASCII survives the
    // round trip.
    eEinstellung const texte[] = {
        es_XMLSchema, es_Referenzpraefix,       es_SRSPraefix,    es_Fachbedeutungen,    es_Protokoll,
        es_GDAL_DATA, es_BenutzerKonfiguration, es_Dokumentation, es_OrdnerGitterdateien};
    for (eEinstellung e : texte) {
        Umgebung::SetzeEinstellung<Text>(e, Text("Wert äöü"));
        EXPECT_EQ(Umgebung::GibEinstellung<Text>(e), Text("Wert äöü")) << e;
    }
}

TEST_F(Einstellung, WordSettingsKeepOnlyTheirWord)
{
    // The word is recognised regardless of case and read back in its fixed spelling, so "KOMPAKT"
    // becomes "Kompakt". An unknown word isn't refused but selects "VIAKAT", which also switches
    // the compact geometry off again.
    Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text("KOMPAKT"));
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Geometrieformat), Text("Kompakt"));
    EXPECT_TRUE(Umgebung::GibKompakteGeometrie());
    EXPECT_EQ(Umgebung::GibGeometrieformat(), gf_kompakt);
    Umgebung::SetzeEinstellung<Text>(es_Geometrieformat, Text("irgendwas"));
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Geometrieformat), Text("VIAKAT"));
    EXPECT_FALSE(Umgebung::GibKompakteGeometrie());

    // The flag and the word are two views of one state: with the check off the text reads
    // "komplett", and writing "Einfach" turns the check on.
    Umgebung::SetzeFachbedeutungspruefung(false);
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_FbFehlerbehandlung), Text("komplett"));
    EXPECT_FALSE(Umgebung::GibFachbedeutungspruefung());
    Umgebung::SetzeEinstellung<Text>(es_FbFehlerbehandlung, Text("Einfach"));
    EXPECT_TRUE(Umgebung::GibFachbedeutungspruefung());
}

// A name as a user may write it, the encoding it selects and the one spelling in which that
// encoding is read back.
struct Kodierungsfall {
    char const* name;
    eKodierung kodierung;
    char const* text;
};

TEST_F(Einstellung, PlatformEncodingByName)
{
    // Case and hyphens don't matter when a name is matched: "C-P-1252" selects the same encoding
    // as "Windows1252". KOI8-R is not among the encodings selected here and ends with WINDOWS1252,
    // without an exception.
    Kodierungsfall const faelle[] = {
        {"iso-8859-1", kod_isolatin1, "ISO-8859-1"},
        {"ISOLATIN1", kod_isolatin1, "ISO-8859-1"},
        {"utf-8", kod_utf8, "UTF-8"},
        {"C-P-1252", kod_windows1252, "WINDOWS1252"},
        {"Windows1252", kod_windows1252, "WINDOWS1252"},
        {"KOI8-R", kod_windows1252, "WINDOWS1252"},
    };
    for (Kodierungsfall const& f : faelle) {
        Umgebung::SetzeEinstellung<Text>(es_PlattformKodierung, Text(f.name));
        EXPECT_EQ(Umgebung::m_ePlattformKodierung, f.kodierung) << f.name;
        EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_PlattformKodierung)), f.text) << f.name;
    }
}

TEST_F(Einstellung, ProfilePathsAccumulate)
{
    // Writing this setting appends, so "/a" followed by "/b" gives "/a;/b". Only an empty text
    // clears the list, and this must come first for the expected result not to depend on paths
    // already there.
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text());
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Profile), Text());
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text("/a"));
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text("/b"));
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Profile), Text("/a;/b"));
}

TEST_F(Einstellung, FixedTextsAndTheirRefusals)
{
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_ReleaseDatum), Text("07. Mai 2021"));
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_BibliotheksVersion), Text("1.4.0.4"));
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Textformat), Text("string"));
    // The release text names the width of this build.
    std::string release = Txt(Umgebung::GibEinstellung<Text>(es_ReleaseVersion));
    // rfind with start position 0 can only match at the beginning, which makes this a prefix test.
    EXPECT_EQ(release.rfind("1.4.0.4, ", 0), 0u);
    // The suffix has eight characters for a two-digit width: with 8-byte pointers it is ", 64
    // Bit".
    EXPECT_EQ(release.substr(release.size() - 8), ", " + std::to_string(sizeof(void*) * 8) + " Bit");
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_HerstellungsDatum).size(), 20u);
    EXPECT_EQ(Txt(Umgebung::GibVERDILReleaseVersionURL())
                  .substr(Txt(Umgebung::GibVERDILReleaseVersionURL()).find("/verdil/")),
              "/verdil/2021/1-4-0-4");

    for (eEinstellung e : {es_ReleaseDatum, es_ReleaseVersion, es_SchemaDBVersion, es_SchemaDBName,
                           es_Textformat, es_HerstellungsDatum, es_BibliotheksVersion}) {
        // The exception is caught by hand because its code and message are both checked.
        // ADD_FAILURE is reached only when the write went through without a refusal.
        try {
            Umgebung::SetzeEinstellung<Text>(e, Text("neu"));
            ADD_FAILURE() << e;
        } catch (FehlerSchreiben const& f) {
            EXPECT_EQ(f.GibCode(), at_SchreibenVerboten);
            EXPECT_EQ(f.GibMeldungstext(),
                      Text("Die Konfigurationseigenschaft ") + AlsText(e) +
                          Text(" kann nicht zur Laufzeit geändert werden"));
        }
    }
    try {
        // es_MaxThreads has its own message, without "zur Laufzeit", and is written as int, so it
        // can't join the loop above.
        Umgebung::SetzeEinstellung<int>(es_MaxThreads, 3);
        ADD_FAILURE();
    } catch (FehlerSchreiben const& f) {
        EXPECT_EQ(f.GibMeldungstext(),
                  Text("Die Konfigurationseigenschaft MaxThreads kann nicht geändert werden"));
    }
}

TEST_F(Einstellung, ExpressGeometryOnlyForDevelopers)
{
    // The refused write must leave the setting false. The same write succeeds once es_Entwickler
    // is on, so that order is binding for callers.
    EXPECT_THROW(Umgebung::SetzeEinstellung<bool>(es_ExpressGeometrieformat, true), FehlerSchreiben);
    EXPECT_FALSE(Umgebung::GibEinstellung<bool>(es_ExpressGeometrieformat));
    Umgebung::SetzeEinstellung<bool>(es_Entwickler, true);
    Umgebung::SetzeEinstellung<bool>(es_ExpressGeometrieformat, true);
    EXPECT_TRUE(Umgebung::GibEinstellung<bool>(es_ExpressGeometrieformat));
}

// One access with a type the setting doesn't have, and the full message expected. The message
// names the setting, its real type and the type the caller asked for.
struct Typfehler {
    eEinstellung e;
    int zugriff; // 0 int, 1 bool, 2 double, 3 Text (set)
    char const* text;
};

TEST_F(Einstellung, WrongTypeIsRefusedAndNothingChanges)
{
    Typfehler const faelle[] = {
        {es_XMLSchemavalidierung, 0,
         "Die Konfigurationseigenschaft XMLSchemavalidierung hat den falschen Typ Boolean, erwartet wird "
         "Integer"},
        {es_XMLSchema, 1,
         "Die Konfigurationseigenschaft XMLSchema hat den falschen Typ String, erwartet wird Boolean"},
        {es_TimeoutFaktor, 2,
         "Die Konfigurationseigenschaft TimeoutFaktor hat den falschen Typ Integer, erwartet wird Double"},
        {es_Nebenlaeufigkeit, 3,
         "Die Konfigurationseigenschaft Nebenlaeufigkeit hat den falschen Typ Boolean, erwartet wird String"},
        {static_cast<eEinstellung>(63), 0,
         "Die Konfigurationseigenschaft <unbekannt> hat den falschen Typ leerer Typ, erwartet wird Integer"},
    };
    for (Typfehler const& f : faelle) {
        // es_XMLSchema is compared before and after each access. One row tries to write that very
        // setting as a bool, so this shows that the type is refused before anything is stored.
        Text vorher = Umgebung::GibEinstellung<Text>(es_XMLSchema);
        try {
            switch (f.zugriff) {
            case 0:
                Umgebung::GibEinstellung<int>(f.e);
                break;
            case 1:
                Umgebung::SetzeEinstellung<bool>(f.e, true);
                break;
            case 2:
                Umgebung::SetzeEinstellung<double>(f.e, 1.0);
                break;
            default:
                Umgebung::SetzeEinstellung<Text>(f.e, Text("x"));
                break;
            }
            ADD_FAILURE() << f.text;
        } catch (TypUngueltig const& t) {
            EXPECT_EQ(t.GibCode(), at_TypUnpassend);
            EXPECT_EQ(Txt(t.GibMeldungstext()), f.text);
        }
        EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_XMLSchema), vorher);
    }
    // One row wrote the text "x" to es_Nebenlaeufigkeit; the flag behind it must still be off.
    EXPECT_FALSE(Umgebung::m_bThreading);
    // Every setting has a text form, except a number beyond the table.
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_XMLSchemavalidierung), Text());
    // The same number 63 gives two different errors: reading it as int reports at_TypUnpassend
    // with the empty type, while reading it as Text reports at_TypUnbekannt, since there is no one
    // type the text form could be refused for.
    try {
        Umgebung::GibEinstellung<Text>(static_cast<eEinstellung>(63));
        ADD_FAILURE();
    } catch (TypUngueltig const& t) {
        EXPECT_EQ(t.GibCode(), at_TypUnbekannt);
        EXPECT_EQ(t.GibMeldungstext(),
                  Text("Die Konfigurationseigenschaft <unbekannt> hat einen unbekannten Typ"));
    }
}

TEST_F(Einstellung, SchemaDatabaseNameIsCheckedWhenRead)
{
    Ordner ordner;
    // The name is put straight into the stored texts, because SetzeEinstellung refuses
    // es_SchemaDBName. Nothing is checked at that point; the checks run in GibSchemaDBName.
    Umgebung::Textwerte& t = UmgebungZugriff::Texte();
    struct {
        std::string name;
        // The end of the message after the quoted name. An empty name and a missing file share one
        // ending, and a file of zero length has its own.
        char const* ende;
    } const faelle[] = {
        {"", " ist nicht vorhanden."},
        {ordner.Unter("fehlt.db"), " ist nicht vorhanden."},
        {ordner.Schreibe("leer.db", ""), ": Dateigrösse ist Null"},
    };
    for (auto const& f : faelle) {
        t.m_strSchemaDBName = Text(f.name.c_str());
        try {
            Umgebung::GibSchemaDBName();
            ADD_FAILURE() << f.name;
        } catch (AbbruchFehler const& a) {
            EXPECT_EQ(a.GibCode(), at_FatalerFehler);
            EXPECT_EQ(Txt(a.GibMeldungstext()), "Schemadatenbank mit Namen \"" + f.name + "\"" + f.ende);
        }
    }
    // A short file is enough to pass: the read tests that the file exists and isn't empty, not
    // that its content is a usable database.
    std::string gut = ordner.Schreibe("Viakat.db", "SQLite format 3");
    t.m_strSchemaDBName = Text(gut.c_str());
    EXPECT_EQ(Txt(Umgebung::GibSchemaDBName()), gut);
}

TEST_F(Einstellung, GridFilesEntriesAddAppendAndRemove)
{
    Ordner gitter;
    std::string a = gitter.Schreibe("BETA2007.gsb", "x");
    gitter.Schreibe("NTv2.gsb", "y");
    // The folder has to be set before the entries, since a bare file name is looked up there when
    // the entry is written.
    Umgebung::SetzeEinstellung<Text>(es_OrdnerGitterdateien, Text(gitter.Pfad().c_str()));
    // The recorder starts before the first entry, so the empty log checked further down covers all
    // the valid entries.
    Mitschrift log;

    // A file found only in the grid folder is stored with the folder's path.
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text("31467@25832@BETA2007.gsb"));
    EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_Gitterdatei)), "31467@25832@" + a);
    // Repeating an entry must not list the file twice for the same pair of systems.
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text("31467@25832@BETA2007.gsb"));
    EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_Gitterdatei)), "31467@25832@" + a);

    // One text may hold several entries separated by commas, with blanks around a file name.
    // Systems may be given by name, code or "EPSG:" code: DE_DHDN_3GK3 is stored as 31467 and
    // ETRS89_UTM32 as 25832. The first entry adds a second file to an existing pair, the other
    // opens a new pair.
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei,
                                     Text("DE_DHDN_3GK3@ETRS89_UTM32@ NTv2.gsb ,EPSG:4326@4258@NTv2.gsb"));
    // In the written form "&" separates the pairs and "," the files of one pair. The pair 4326
    // comes before 31467 although it was added later.
    std::string beide =
        "4326@4258@" + gitter.Unter("NTv2.gsb") + "&31467@25832@" + a + "," + gitter.Unter("NTv2.gsb");
    EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_Gitterdatei)), beide);

    // The written text reads back to the same table.
    Text geschrieben = Umgebung::GibEinstellung<Text>(es_Gitterdatei);
    // An empty text clears the table. Without this step the following write would add to the
    // entries already there and prove nothing about the written text.
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text());
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Gitterdatei), Text());
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, geschrieben);
    EXPECT_EQ(Umgebung::GibEinstellung<Text>(es_Gitterdatei), geschrieben);
    EXPECT_TRUE(log->m_vZeilen.empty());

    // Without a file the pair leaves the table.
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text("EPSG:31467@EPSG:25832"));
    EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_Gitterdatei)), "4326@4258@" + gitter.Unter("NTv2.gsb"));

    // Bad entries are reported and skipped; the good ones of the same text count.
    Umgebung::SetzeEinstellung<Text>(
        es_Gitterdatei, Text("99999@25832@NTv2.gsb,31466@25833@fehlt.gsb,1@2@3@4,31468@25832@NTv2.gsb"));
    // The three bad entries fail for different reasons: an unknown code, a file that isn't found
    // and too many parts. Each warning quotes its entry, so the user can find it in a long list.
    EXPECT_TRUE(
        log->Enthaelt("warnung: 99999@25832@NTv2.gsb enthält ungültige Angabe für Koordinatensysteme"));
    EXPECT_TRUE(log->Enthaelt("warnung: 31466@25833@fehlt.gsb enthält ungültige Angabe für Gitterdatei"));
    EXPECT_TRUE(log->Enthaelt("warnung: 1@2@3@4 enthält ungültige Angabe für Koordinatensysteme"));
    // The valid entry stands last, so finding it shows that reading went on past all three bad
    // ones.
    EXPECT_NE(Txt(Umgebung::GibEinstellung<Text>(es_Gitterdatei)).find("31468@25832@"), std::string::npos);
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text());
}

TEST_F(Einstellung, GridFilesTextReadsBackForEveryKindOfSystem)
{
    // Systems given by name are written as codes; height systems and the
    // state-specific ones have no "EPSG:" name, yet their codes read back.
    Ordner gitter;
    std::string const datei = gitter.Schreibe("netz.gsb", "x");
    // Each entry ends with "@", so the path of the grid file can be appended directly. The rows
    // cover a height system, a state-specific system and a name with the "urn:adv:crs:" prefix.
    char const* const eintraege[] = {
        "31467@DE_DHHN92_NH@",
        "DE_DHDN_3GK2_BE200@ETRS89_UTM33@",
        "urn:adv:crs:DE_DHHN2016_NH@EPSG:25832@",
    };
    Mitschrift log;
    for (char const* eintrag : eintraege) {
        // Since writes accumulate, the table is cleared so that each round holds its own entry
        // alone.
        Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text());
        Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text((eintrag + datei).c_str()));
        Text const geschrieben = Umgebung::GibEinstellung<Text>(es_Gitterdatei);
        // A skipped entry would leave the text empty, and the comparison below would then match
        // empty with empty. The assertion rules that out.
        ASSERT_NE(geschrieben, Text()) << eintrag;

        Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text());
        Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, geschrieben);
        EXPECT_EQ(Txt(Umgebung::GibEinstellung<Text>(es_Gitterdatei)), Txt(geschrieben)) << eintrag;
    }
    EXPECT_TRUE(log->m_vZeilen.empty());
    Umgebung::SetzeEinstellung<Text>(es_Gitterdatei, Text());
}

TEST_F(Einstellung, NamedAccessorsForwardToSettings)
{
    // One call writes two settings, the switch and its level, and both must be readable through
    // the numbered access.
    Umgebung::SetzeAufrufprotokollierung(true, 4);
    EXPECT_TRUE(Umgebung::GibEinstellung<bool>(es_Aufrufprotokoll));
    EXPECT_EQ(Umgebung::GibEinstellung<int>(es_AufrufprotokollEbene), 4);
    Umgebung::SetzeAufrufprotokollierung(false, 1);
    Umgebung::ProtokolliereVerdilObjekte(true, 17);
    EXPECT_TRUE(Umgebung::m_bMemHole);
    EXPECT_EQ(Umgebung::m_nMemHoleReportSize, 17u);
    Umgebung::ProtokolliereVerdilObjekte(false, 500);
    Umgebung::SetzeSRSPraefix(Text("EPSG:"));
    EXPECT_EQ(Umgebung::GibSRSPraefix(), Text("EPSG:"));
    EXPECT_EQ(Umgebung::GibPfadTrenner(), Text("/"));
    EXPECT_EQ(Umgebung::GibZeilenumbruch(), Text("\n"));
    EXPECT_EQ(Umgebung::GibZeilenumbruch().TextTyp(), Text::eString);
    EXPECT_EQ(Umgebung::GibTextTyp(), Text::eString);

    // The value works as a set of bits: 6 is 4 + 2, so the test for 4 succeeds and the test for 1
    // fails.
    Umgebung::m_nAutoCorrect = 6;
    EXPECT_TRUE(Umgebung::TesteKorrektur(4));
    EXPECT_FALSE(Umgebung::TesteKorrektur(1));
    Umgebung::m_nAutoCorrect = 0;
}

TEST(Typkennzeichner, TypesOfDescriptors)
{
    struct {
        eTypkennzeichner k;
        eTyp typ;
        eAufzaehlungen art;
    } const faelle[] = {
        {tk_dezimalstellen, typ_integer, auf_eTyp},
        {tk_maxlaenge, typ_integer, auf_eTyp},
        {tk_hatfestelaenge, typ_boolean, auf_eTyp},
        {tk_masseinheit, typ_string, auf_eTyp},
        {tk_basistyp, typ_leer, auf_eTyp},
        {tk_typkategorie, typ_leer, auf_eTypKategorie},
        {static_cast<eTypkennzeichner>(9), typ_leer, auf_eAufzaehlungen},
    };
    for (auto const& f : faelle) {
        // No row expects auf_eBundesland, so an argument that GibTyp didn't set is noticed. An
        // unknown descriptor yields typ_leer and auf_eAufzaehlungen.
        eAufzaehlungen art = auf_eBundesland;
        EXPECT_EQ(Umgebung::GibTyp(f.k, art), f.typ) << f.k;
        EXPECT_EQ(art, f.art) << f.k;
    }
}

TEST(Zeichenkettenpool, InternsCountsAndReleases)
{
    // Two arrays with equal content but different addresses show that the pool matches by
    // characters and not by pointer.
    char erster[] = "Fahrbahn";
    char zweiter[] = "Fahrbahn";
    char const* p1 = UmgebungZugriff::S_Text(erster, false);
    char const* p2 = UmgebungZugriff::S_Text(zweiter, false);
    EXPECT_EQ(p1, p2);
    // With false as second argument the pool hands out its own copy, so the caller's buffer may
    // change or vanish afterwards.
    EXPECT_NE(p1, static_cast<char const*>(erster));
    EXPECT_EQ(UmgebungZugriff::Pool().at(p1), 2);
    // Releasing also goes by content, so the original buffers will do. Each S_Text needs one
    // L_Text; the second release takes the count from 2 to 0 and the entry disappears.
    UmgebungZugriff::L_Text(erster);
    UmgebungZugriff::L_Text(zweiter);
    EXPECT_EQ(UmgebungZugriff::Pool().count(erster), 0u);

    // With true the pool keeps the given pointer instead of a copy, so the characters must outlive
    // the entry. Such entries count downwards: three requests, one of them from a local copy of
    // the text, give -3, and three releases bring it back to zero and remove it.
    static char const statisch[] = "Kennung";
    EXPECT_EQ(UmgebungZugriff::S_Text(statisch, true), statisch);
    EXPECT_EQ(UmgebungZugriff::S_Text(statisch, true), statisch);
    char kopie[] = "Kennung";
    EXPECT_EQ(UmgebungZugriff::S_Text(kopie, false), statisch);
    EXPECT_EQ(UmgebungZugriff::Pool().at(statisch), -3);
    UmgebungZugriff::L_Text(statisch);
    UmgebungZugriff::L_Text(statisch);
    UmgebungZugriff::L_Text(statisch);
    EXPECT_EQ(UmgebungZugriff::Pool().count(statisch), 0u);
    // Releasing a text the pool doesn't hold must pass without effect.
    UmgebungZugriff::L_Text("nie gesehen");
}

TEST(Vergleich, IdentifierOrderFollowsCaseSetting)
{
    // The same comparison object is used under both settings, so the flag is read at each call.
    // With case respected "ABC" sorts before "abc"; without it neither is less, which makes them
    // the same key in an ordered container. The flag must therefore not change while a container
    // sorted this way holds entries.
    Umgebung::lessCaseConditional kleiner;
    Umgebung::m_bXmlIdCaseInsensitive = false;
    EXPECT_TRUE(kleiner(Text("ABC"), Text("abc")));
    Umgebung::m_bXmlIdCaseInsensitive = true;
    EXPECT_FALSE(kleiner(Text("ABC"), Text("abc")));
    EXPECT_FALSE(kleiner(Text("abc"), Text("ABC")));
    // This test runs without the fixture, so it has to put the shared flag back itself.
    Umgebung::m_bXmlIdCaseInsensitive = false;
}

} // namespace
} // namespace Verdil

// The environment through the C functions: settings of every type read and
// written (and refused for the wrong type or a setting that cannot change), the
// shortcuts that share them, the texts of enumeration values, the release texts,
// and the transformers and transcoders, registered or built in.

#include "Fehlercodes.h"
#include "Koordinate.h"
#include "StdCHauptwegProbe.h"
#include "Transformierer.h"
#include "Transkodierer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

using namespace Verdil;

namespace {

constexpr uint32_t kTypUnbekannt = 0xA0493000u;

class StdCUmgebung : public StdCHauptwegProbe::CAufrufe {
protected:
    std::string TextEinstellung(int32_t nummer)
    {
        CText* t = nullptr;
        EXPECT_EQ(C(Umgebung_GibEinstellung_Text(&t, &m_pExc, nummer)), 0u) << m_strMeldung;
        std::string s = t != nullptr ? std::string(t->zeichen, t->nLaenge) : std::string();
        VerdilCBefreieText(&t);
        return s;
    }
};

TEST_F(StdCUmgebung, SettingsOfEveryTypeAreReadAndWritten)
{
    // Text: 7 SRSPraefix, and its shortcut.
    std::string const praefix = TextEinstellung(7);
    ASSERT_EQ(C(Umgebung_SetzeEinstellung_Text(&m_pExc, 7, T("urn:test:"))), 0u) << m_strMeldung;
    EXPECT_EQ(TextEinstellung(7), "urn:test:");
    EXPECT_EQ(Lies([](void*, CText** t, void** e) { return Umgebung_GibSRSPraefix(t, e); }, nullptr), "urn:test:");
    ASSERT_EQ(C(Umgebung_SetzeSRSPraefix(&m_pExc, T(praefix))), 0u);
    EXPECT_EQ(TextEinstellung(7), praefix);

    // Integer: 43 TimeoutFaktor, also readable as text.
    int32_t faktor = 0;
    ASSERT_EQ(C(Umgebung_GibEinstellung_int(&faktor, &m_pExc, 43)), 0u) << m_strMeldung;
    ASSERT_EQ(C(Umgebung_SetzeEinstellung_int(&m_pExc, 43, faktor + 7)), 0u) << m_strMeldung;
    int32_t neu = 0;
    ASSERT_EQ(C(Umgebung_GibEinstellung_int(&neu, &m_pExc, 43)), 0u);
    EXPECT_EQ(neu, faktor + 7);
    EXPECT_EQ(TextEinstellung(43), std::to_string(faktor + 7));
    ASSERT_EQ(C(Umgebung_SetzeEinstellung_int(&m_pExc, 43, faktor)), 0u);

    // Boolean: 1 XMLSchemavalidierung and its shortcut are one value; 256 is false.
    uint8_t validierung = 0;
    ASSERT_EQ(C(Umgebung_GibEinstellung_bool(&validierung, &m_pExc, 1)), 0u);
    ASSERT_EQ(C(Umgebung_SetzeEinstellung_bool(&m_pExc, 1, 256)), 0u);
    uint8_t kurz = 1;
    ASSERT_EQ(C(Umgebung_GibXMLSchemavalidierung(&kurz, &m_pExc)), 0u);
    EXPECT_EQ(kurz, 0);
    ASSERT_EQ(C(Umgebung_SetzeXMLSchemavalidierung(&m_pExc, 1)), 0u);
    uint8_t lang = 0;
    ASSERT_EQ(C(Umgebung_GibEinstellung_bool(&lang, &m_pExc, 1)), 0u);
    EXPECT_EQ(lang, 1);
    ASSERT_EQ(C(Umgebung_SetzeEinstellung_bool(&m_pExc, 1, validierung)), 0u);
    // 17 and the call-trace shortcut are one value.
    uint8_t aufrufe = 9;
    uint8_t aufrufeKurz = 9;
    ASSERT_EQ(C(Umgebung_GibEinstellung_bool(&aufrufe, &m_pExc, 17)), 0u);
    ASSERT_EQ(C(Umgebung_GibAufrufprotokollierung(&aufrufeKurz, &m_pExc)), 0u);
    EXPECT_EQ(aufrufe, aufrufeKurz);

    // Double: 21 Vergleichsgenauigkeit and its shortcut.
    double genauigkeit = 0.0;
    ASSERT_EQ(C(Umgebung_GibEinstellung_double(&genauigkeit, &m_pExc, 21)), 0u);
    ASSERT_EQ(C(Umgebung_SetzeEinstellung_double(&m_pExc, 21, 0.000001)), 0u) << m_strMeldung;
    double kurzGenau = 0.0;
    ASSERT_EQ(C(Umgebung_GibVergleichsgenauigkeit(&kurzGenau, &m_pExc)), 0u);
    EXPECT_EQ(kurzGenau, 0.000001);
    ASSERT_EQ(C(Umgebung_SetzeVergleichsgenauigkeit(&m_pExc, genauigkeit)), 0u);
    ASSERT_EQ(C(Umgebung_GibEinstellung_double(&kurzGenau, &m_pExc, 21)), 0u);
    EXPECT_EQ(kurzGenau, genauigkeit);

    // The simple key-meaning check is the text "einfach" of setting 9.
    uint8_t einfach = 0;
    ASSERT_EQ(C(Umgebung_GibFachbedeutungspruefung(&einfach, &m_pExc)), 0u);
    ASSERT_EQ(C(Umgebung_SetzeFachbedeutungspruefung(&m_pExc, 1)), 0u);
    EXPECT_EQ(TextEinstellung(9), "einfach");
    ASSERT_EQ(C(Umgebung_SetzeFachbedeutungspruefung(&m_pExc, einfach)), 0u);
}

// The prefix takes the words of the configuration file as the file does ("epsg"
// gave no "EPSG:" names: the writer's names begin with the prefix exactly);
// other texts stay as given.
TEST_F(StdCUmgebung, TheSrsPrefixTakesTheWordsOfTheConfigurationFile)
{
    std::string const vorher = TextEinstellung(7);
    struct Fall {
        char const* wert;
        char const* praefix;
    } const faelle[] = {
        {"epsg", "EPSG:"}, {"EPSG", "EPSG:"}, {"EPSG:", "EPSG:"},         {" Epsg ", "EPSG:"},
        {"urn", "urn:"},   {"URN:", "urn:"},  {"urn:test:", "urn:test:"},
    };
    for (Fall const& f : faelle) {
        ASSERT_EQ(C(Umgebung_SetzeSRSPraefix(&m_pExc, T(f.wert))), 0u) << m_strMeldung;
        EXPECT_EQ(TextEinstellung(7), f.praefix) << f.wert;
    }
    ASSERT_EQ(C(Umgebung_SetzeSRSPraefix(&m_pExc, T(vorher))), 0u);
}

TEST_F(StdCUmgebung, AWrongTypeOrAFixedSettingIsRefused)
{
    int32_t i = 3;
    EXPECT_EQ(C(Umgebung_GibEinstellung_int(&i, &m_pExc, 1)), kTypUnpassend);
    EXPECT_EQ(m_strMeldung.rfind("Die Konfigurationseigenschaft XMLSchemavalidierung hat den falschen Typ ", 0), 0u)
        << m_strMeldung;
    EXPECT_NE(m_strMeldung.find(", erwartet wird "), std::string::npos);
    EXPECT_EQ(i, 3);
    uint8_t b = 7;
    EXPECT_EQ(C(Umgebung_GibEinstellung_bool(&b, &m_pExc, 0)), kTypUnpassend);
    double d = 1.0;
    EXPECT_EQ(C(Umgebung_SetzeEinstellung_double(&m_pExc, 1, d)), kTypUnpassend);
    EXPECT_EQ(C(Umgebung_SetzeEinstellung_Text(&m_pExc, 21, T("1"))), kTypUnpassend);
    // A number the table does not know has no type.
    CText* t = nullptr;
    EXPECT_EQ(C(Umgebung_GibEinstellung_Text(&t, &m_pExc, 200)), kTypUnbekannt);
    EXPECT_NE(m_strMeldung.find(" hat einen unbekannten Typ"), std::string::npos) << m_strMeldung;
    EXPECT_EQ(C(Umgebung_GibEinstellung_int(&i, &m_pExc, 200)), kTypUnpassend);
    // The release date cannot change at run time.
    EXPECT_EQ(C(Umgebung_SetzeEinstellung_Text(&m_pExc, 23, T("heute"))), kSchreibenVerboten);
    EXPECT_NE(m_strMeldung.find(" kann nicht zur Laufzeit geändert werden"), std::string::npos) << m_strMeldung;
    EXPECT_EQ(t, nullptr);
}

TEST_F(StdCUmgebung, TheTextOfAValueOfAnyEnumeration)
{
    struct Fall {
        int32_t art;
        int32_t wert;
        char const* text;
    } const faelle[] = {
        {5, -1, "abbruch"},  {5, 2, "warnung"},        {7, 2, "ende"},
        {8, 3, "statuszeilen"}, {22, 1, "UTF8"},       {24, 1, "XMLSchemavalidierung"},
        {0, 4, "eKoordRefSys"}, {29, 0, "<unbekannt>"}, {-1, 0, "<unbekannt>"},
        {5, 99, "<unbekannt>"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.wert));
        CText* t = nullptr;
        ASSERT_EQ(C(Umgebung_GibTextZuWert(&t, &m_pExc, f.art, f.wert)), 0u);
        EXPECT_STREQ(t->zeichen, f.text);
        VerdilCBefreieText(&t);
    }
    // An error code without a name of its own reads as its number.
    CText* t = nullptr;
    ASSERT_EQ(C(Umgebung_GibTextZuWert(&t, &m_pExc, 6, 0x12345)), 0u);
    EXPECT_NE(std::string(t->zeichen), "<unbekannt>");
    VerdilCBefreieText(&t);
}

TEST_F(StdCUmgebung, TheReleaseTextsAndTheSwitches)
{
    auto const lies = [&](int32_t (*f)(CText**, void**)) {
        CText* t = nullptr;
        EXPECT_EQ(C(f(&t, &m_pExc)), 0u);
        std::string s = t ? t->zeichen : "";
        VerdilCBefreieText(&t);
        return s;
    };
    EXPECT_EQ(lies(Umgebung_GibVERDILReleaseDatum), TextEinstellung(23));
    EXPECT_EQ(lies(Umgebung_GibVERDILReleaseVersion), TextEinstellung(24));
    EXPECT_NE(lies(Umgebung_GibVERDILReleaseVersion).find("Bit"), std::string::npos);
    EXPECT_EQ(lies(Umgebung_GibVERDILReleaseVersionURL).rfind("http", 0), 0u);
    EXPECT_FALSE(lies(Umgebung_GibExpressVersion).empty());
    EXPECT_EQ(lies(Umgebung_GibSchemaDBVersion), TextEinstellung(25));

    uint8_t vorher = 0;
    ASSERT_EQ(C(Umgebung_GibErweiterungen(&vorher, &m_pExc)), 0u);
    ASSERT_EQ(C(Umgebung_AktiviereErweiterungen(&m_pExc)), 0u);
    uint8_t an = 0;
    ASSERT_EQ(C(Umgebung_GibEinstellung_bool(&an, &m_pExc, 15)), 0u);
    EXPECT_EQ(an, 1);
    ASSERT_EQ(C(Umgebung_DeaktiviereErweiterungen(&m_pExc)), 0u);
    ASSERT_EQ(C(Umgebung_GibErweiterungen(&an, &m_pExc)), 0u);
    EXPECT_EQ(an, 0);
    if (vorher)
        C(Umgebung_AktiviereErweiterungen(&m_pExc));
    EXPECT_EQ(C(Umgebung_SchreibeSpeicherverbrauch(&m_pExc)), 0u);
    int32_t format = -1;
    ASSERT_EQ(C(Umgebung_GibGeometrieformat(&format, &m_pExc)), 0u);
    EXPECT_TRUE(format == 0 || format == 1);
    // No logger on the channel: nothing happens.
    void* vorherLogger = nullptr;
    ASSERT_EQ(C(Umgebung_Registriere_1(&vorherLogger, &m_pExc, nullptr, 3)), 0u);
    EXPECT_EQ(C(Umgebung_Melde(&m_pExc, -1, T("niemand"), 4, 3)), 0u);
    C(Umgebung_Registriere_1(&vorherLogger, &m_pExc, vorherLogger, 3));
}

class Nullpunkt : public Transformierer {
public:
    Text GibKlassenname() const override { return Text("Nullpunkt"); }
    bool Transformiere(Koordinate& k, eKoordRefSys, bool) const override
    {
        k.X(0.0);
        k.Y(0.0);
        return true;
    }
    bool IstUnterstuetzt(eKoordRefSys) const override { return true; }
    bool IstLatLong(eKoordRefSys) const override { return false; }
    bool IstEastingNorthing(eKoordRefSys) const override { return true; }
};

// A target that is no reference system at all, whatever its 32 bits, is refused
// with the unsupported pair and leaves the coordinate as it was.
TEST_F(StdCUmgebung, ATransformationIntoACodeThatIsNoSystemIsRefused)
{
    void* eingebaut = nullptr;
    ASSERT_EQ(C(Umgebung_GibTransformierer(&eingebaut, &m_pExc)), 0u);
    void* k = nullptr;
    ASSERT_EQ(C(Koordinate_Erzeuge_2(&k, &m_pExc, 500000.0, 5800000.0, 25832)), 0u);
    Behalte(k);
    auto* kern = static_cast<Koordinate*>(static_cast<VerdilObjekt*>(k));
    for (int32_t ziel : {INT32_MIN, INT32_MIN + 1, -1, 0xE000 + 1, 0xF7FF + 1, INT32_MAX}) {
        SCOPED_TRACE(ziel);
        uint8_t erledigt = 7;
        EXPECT_EQ(C(ProjTransformierer_Transformiere_0(eingebaut, &erledigt, &m_pExc, k, ziel)), 0xA0490102u);
        EXPECT_EQ(m_strMeldung, "Die Transformation von Koordinatenreferenzsystem UTM 32 Nord (ETRS89) in "
                                "<unbekannt> wird nicht unterstützt.");
        EXPECT_EQ(C(ProjTransformierer_Transformiere_1(eingebaut, &erledigt, &m_pExc, k, ziel, 1)), 0xA0490102u);
        EXPECT_EQ(erledigt, 7);
        EXPECT_EQ(kern->X(), 500000.0);
        EXPECT_EQ(kern->GibKoordRefSys(), krs_ETRS89_UTM32);
        uint8_t unterstuetzt = 7;
        ASSERT_EQ(C(ProjTransformierer_IstUnterstuetzt(eingebaut, &unterstuetzt, &m_pExc, ziel)), 0u);
        EXPECT_EQ(unterstuetzt, 0);
    }
}

TEST_F(StdCUmgebung, ARegisteredTransformerStandsInForTheBuiltInOne)
{
    void* eingebaut = nullptr;
    void* wieder = nullptr;
    ASSERT_EQ(C(Umgebung_GibTransformierer(&eingebaut, &m_pExc)), 0u);
    ASSERT_EQ(C(Umgebung_GibTransformierer(&wieder, &m_pExc)), 0u);
    EXPECT_EQ(eingebaut, wieder);

    // Into the system the coordinate is in already: unchanged, and done.
    void* k = nullptr;
    ASSERT_EQ(C(Koordinate_Erzeuge_2(&k, &m_pExc, 500000.0, 5800000.0, 25832)), 0u);
    Behalte(k);
    uint8_t erledigt = 0;
    ASSERT_EQ(C(Transformierer_Transformiere_0(eingebaut, &erledigt, &m_pExc, k, 25832)), 0u) << m_strMeldung;
    EXPECT_EQ(erledigt, 1);
    auto* kern = static_cast<Koordinate*>(static_cast<VerdilObjekt*>(k));
    EXPECT_EQ(kern->X(), 500000.0);
    uint8_t a = 9;
    uint8_t b = 8;
    ASSERT_EQ(C(Transformierer_IstUnterstuetzt(eingebaut, &a, &m_pExc, 25832)), 0u);
    ASSERT_EQ(C(ProjTransformierer_IstUnterstuetzt(eingebaut, &b, &m_pExc, 25832)), 0u);
    EXPECT_EQ(a, b);
    uint8_t vorher = 9;
    ASSERT_EQ(C(Transformierer_KannInitialisieren(eingebaut, &vorher, &m_pExc)), 0u);
    uint8_t alt = 9;
    ASSERT_EQ(C(Transformierer_ErlaubeInitialisierung(eingebaut, &alt, &m_pExc, 1)), 0u);
    EXPECT_EQ(alt, vorher);
    ASSERT_EQ(C(Transformierer_ErlaubeInitialisierung(eingebaut, &alt, &m_pExc, 256)), 0u);
    EXPECT_EQ(alt, 1);
    C(Transformierer_ErlaubeInitialisierung(eingebaut, &alt, &m_pExc, vorher));

    Nullpunkt* eigener = new Nullpunkt;
    void* ersetzt = reinterpret_cast<void*>(1);
    ASSERT_EQ(C(Umgebung_Registriere_4(&ersetzt, &m_pExc, static_cast<VerdilObjekt*>(eigener))), 0u);
    EXPECT_EQ(ersetzt, nullptr);
    void* jetzt = nullptr;
    ASSERT_EQ(C(Umgebung_GibTransformierer(&jetzt, &m_pExc)), 0u);
    EXPECT_EQ(jetzt, static_cast<VerdilObjekt*>(eigener));
    ASSERT_EQ(C(Umgebung_Transformiere(&erledigt, &m_pExc, k, 31467)), 0u);
    EXPECT_EQ(kern->X(), 0.0);
    // Destroyed, it leaves the registration.
    ASSERT_EQ(C(VerdilObjekt_Vernichte(static_cast<VerdilObjekt*>(eigener), &m_pExc)), 0u);
    ASSERT_EQ(C(Umgebung_GibTransformierer(&jetzt, &m_pExc)), 0u);
    EXPECT_EQ(jetzt, eingebaut);
    // Null returns to the built-in one.
    eigener = new Nullpunkt;
    Behalte(static_cast<VerdilObjekt*>(eigener));
    ASSERT_EQ(C(Umgebung_Registriere_4(&ersetzt, &m_pExc, static_cast<VerdilObjekt*>(eigener))), 0u);
    ASSERT_EQ(C(Umgebung_Registriere_4(&ersetzt, &m_pExc, nullptr)), 0u);
    EXPECT_EQ(ersetzt, static_cast<VerdilObjekt*>(eigener));
    ASSERT_EQ(C(Umgebung_GibTransformierer(&jetzt, &m_pExc)), 0u);
    EXPECT_EQ(jetzt, eingebaut);
}

TEST_F(StdCUmgebung, TheBuiltInTranscoderAndARefusedObjectConverter)
{
    void* t = nullptr;
    ASSERT_EQ(C(Umgebung_GibTranskodierer(&t, &m_pExc)), 0u);
    for (int32_t e : {0, 1, 2, 3, -1}) {
        uint8_t ja = 9;
        ASSERT_EQ(C(IconvTranskodierer_IstUnterstuetzt(t, &ja, &m_pExc, e)), 0u);
        EXPECT_EQ(ja, e >= 0 && e <= 2 ? 1 : 0) << e;
    }
    CText* aus = nullptr;
    ASSERT_EQ(C(Transkodierer_Transkodiere(t, &aus, &m_pExc, T("Stra\xDF" "e"), 2, 1)), 0u);
    EXPECT_EQ(std::string(aus->zeichen, aus->nLaenge), "Stra\xC3\x9F" "e");
    ASSERT_EQ(C(Umgebung_Transkodiere(&aus, &m_pExc, T("Stra\xC3\x9F" "e"), 1, 2)), 0u);
    EXPECT_EQ(std::string(aus->zeichen, aus->nLaenge), "Stra\xDF" "e");
    ASSERT_EQ(C(IconvTranskodierer_Transkodiere(t, &aus, &m_pExc, T("\xE4"), 2, 2)), 0u);
    EXPECT_EQ(std::string(aus->zeichen, aus->nLaenge), "\xE4");
    VerdilCBefreieText(&aus);

    EXPECT_EQ(C(Umgebung_Registriere_5(&m_pExc, nullptr, nullptr)), kTypUnpassend);
    EXPECT_EQ(m_strMeldung, "Die Parameter der Schnittstelle sind unvollständig angegeben.");
}

} // namespace

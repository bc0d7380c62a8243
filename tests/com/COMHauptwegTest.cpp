// The server as a host uses it end to end, created by its class identifier
// through CoCreateInstance from the registration: the sample documents loaded,
// validated, migrated, written as XML and CTE, stored in SpatiaLite and read
// back, each step through COM and through the C interface alike (Ablauf.h); a
// file logger that receives the kernel's messages; settings of every type; a
// request over the loopback channel; ISYBAU data and its links; and the
// transformation from Gauss-Krüger zone 3 into UTM zone 32.

#include "Ablauf.h"
#include "COMProbe.h"

#include <Kommunikationskanal.h>

#include "platform/com/ComLaufzeit.h"
#include "support/Echoverarbeiter.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;
using COMTest::Schritt;
using Verdil::Testhilfe::Ordner;
using Verdil::Testhilfe::Variable;

std::string Beispieldokument(char const* name)
{
    return std::string(Verdil::Testhilfe::kBeispieldokumente) + "/" + name;
}

// A registry of its own, in which the server registers itself; the test's
// object of the server then comes from CoCreateInstance, as a host makes it.
class COMHauptweg : public COMTest::VerdilCOMTest {
protected:
    COMHauptweg() : m_xdg("XDG_CONFIG_HOME", m_registrierung.Pfad()) {}

    void SetUp() override
    {
        COMTest::VerdilCOMTest::SetUp();
        ASSERT_EQ(Eintritt("DllRegisterServer"), S_OK);
        IVerdilCOM* erzeugt = nullptr;
        ASSERT_EQ(CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_INPROC_SERVER, IID_IVerdilCOM,
                                   reinterpret_cast<void**>(&erzeugt)),
                  S_OK);
        m_pCom->Release();
        m_pCom = erzeugt;
        // The sample documents bring permissive schemas of their own; the loads
        // here are about the road, not the schemas.
        intptr_t exc = 0;
        ASSERT_EQ(m_pCom->CUmgebung_GibXMLSchemavalidierung(&m_nValidierung, &exc), S_OK);
        ASSERT_EQ(m_pCom->CUmgebung_SetzeXMLSchemavalidierung(&exc, 0), S_OK);
    }
    void TearDown() override
    {
        intptr_t exc = 0;
        EXPECT_EQ(m_pCom->CUmgebung_SetzeXMLSchemavalidierung(&exc, m_nValidierung), S_OK);
        EXPECT_EQ(Eintritt("DllUnregisterServer"), S_OK);
    }

    static HRESULT Eintritt(char const* name)
    {
        auto funktion = reinterpret_cast<HRESULT (*)()>(COMTest::GeladenerServer().GibSymbol(name));
        return funktion != nullptr ? funktion() : E_FAIL;
    }

    std::string Datei(char const* name) const { return m_ordner.Unter(name); }

    // A text the server hands out, freed.
    static std::string Text(BSTR text)
    {
        std::string t = COMTest::AlsLatin1(text);
        SysFreeString(text);
        return t;
    }
    // What an input delivers from its start, read through the input methods;
    // the input is freed.
    std::string LiesAlles(intptr_t eingabe)
    {
        std::string text;
        intptr_t exc = 0;
        int32_t ende = 0;
        EXPECT_EQ(m_pCom->CEingabe_Oeffne(eingabe, &exc), S_OK);
        while (m_pCom->CEingabe_IstBeendet(eingabe, &ende, &exc) == S_OK && ende == 0) {
            int32_t zeichen = 0;
            if (m_pCom->CEingabe_LiesZeichen(eingabe, &zeichen, &exc) != S_OK || zeichen == 0)
                break;
            text.push_back(static_cast<char>(zeichen));
        }
        Vernichte(exc);
        Vernichte(eingabe);
        return text;
    }

    Ordner m_registrierung;
    Variable m_xdg;
    Ordner m_ordner;
    int32_t m_nValidierung = 1;
};

// A document loaded, checked, migrated into the neighbouring version and
// written as XML and CTE; each written file read back gives the dataset's
// count of objects and its types again.
std::vector<Schritt> Hauptweg(std::string const& dokument, char const* haupt, char const* unter,
                              std::string const& xml, std::string const& cte)
{
    return {
        {"DateiEingabe_Erzeuge", {dokument}, "DateiEingabe"},
        {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
        {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
        {"Datenbestand_GibAnzahl", {"$2"}, "*"},
        {"Datenbestand_GibObjektarten", {"$2"}, "*"},
        {"Datenbestand_IstGueltig_1", {"$2"}, "*"},
        {"Version_Erzeuge_0", {haupt, unter}, "Version"},
        {"Datenbestand_Erzeuge", {"$6"}, "Datenbestand"},
        {"Datenbestand_Migriere_1", {"$2", "$6", "$7"}, "ok"},
        {"Datenbestand_GibAnzahl", {"$7"}, "*"},
        // XML, written and read back; the writer goes before its channel.
        {"DateiAusgabe_Erzeuge", {xml}, "DateiAusgabe"},
        {"XMLAusgabeKonverter_Erzeuge", {"$10"}, "XMLAusgabeKonverter"},
        {"XMLAusgabeKonverter_Entlade", {"$11", "$2"}, "ok"},
        {"VerdilObjekt_Vernichte", {"$11"}, "ok"},
        {"VerdilObjekt_Vernichte", {"$10"}, "ok"},
        {"DateiEingabe_Erzeuge", {xml}, "DateiEingabe"},
        {"XMLEingabeKonverter_Erzeuge", {"$15"}, "XMLEingabeKonverter"},
        {"XMLEingabeKonverter_Lade_0", {"$16"}, "Datenbestand"},
        {"Datenbestand_GibAnzahl", {"$17"}, "=3"},
        {"Datenbestand_GibObjektarten", {"$17"}, "=4"},
        // CTE, written and read back.
        {"DateiAusgabe_Erzeuge", {cte}, "DateiAusgabe"},
        {"CTEAusgabeKonverter_Erzeuge", {"$20"}, "CTEAusgabeKonverter"},
        {"CTEAusgabeKonverter_Entlade", {"$21", "$2"}, "ok"},
        {"VerdilObjekt_Vernichte", {"$21"}, "ok"},
        {"VerdilObjekt_Vernichte", {"$20"}, "ok"},
        {"DateiEingabe_Erzeuge", {cte}, "DateiEingabe"},
        {"CTEEingabeKonverter_Erzeuge", {"$25"}, "CTEEingabeKonverter"},
        {"CTEEingabeKonverter_Lade_0", {"$26"}, "Datenbestand"},
        {"Datenbestand_GibAnzahl", {"$27"}, "=3"},
        {"Datenbestand_GibObjektarten", {"$27"}, "=4"},
    };
}

struct Hauptwegbeispiel {
    std::string pfad;
    char const* haupt; // the neighbouring version the dataset migrates into
    char const* unter;
};

std::vector<Hauptwegbeispiel> Hauptwegbeispiele()
{
    return {{Beispieldokument("test.xml"), "1", "9"},
            {Beispieldokument("netz-1009.xml"), "1", "10"},
            {Beispieldokument("netz-1015.xml"), "2", "16"},
            {Beispieldokument("netz-2016.xml"), "2", "17"},
            {std::string(Verdil::Testhilfe::kBeispieldaten) + "/netz-2019.xml", "2", "20"}};
}

TEST_F(COMHauptweg, TheSampleDocumentsLoadMigrateAndReadBackFromXmlAndCte)
{
    for (Hauptwegbeispiel const& b : Hauptwegbeispiele())
        PruefeAblauf(m_pCom, {b.pfad, Hauptweg(b.pfad, b.haupt, b.unter, Datei("aus.xml"), Datei("aus.cte"))});
}

TEST_F(COMHauptweg, TheSampleDocumentsAreStoredInSpatialiteAndReadBack)
{
    for (Hauptwegbeispiel const& b : Hauptwegbeispiele()) {
        std::string const db = Datei("bestand.sqlite");
        PruefeAblauf(m_pCom, {b.pfad,
                              {{"DateiEingabe_Erzeuge", {b.pfad}, "DateiEingabe"},
                               {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
                               {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
                               {"Datenbestand_GibAnzahl", {"$2"}, "*"},
                               {"Datenbestand_GibObjektarten", {"$2"}, "*"},
                               {"SpatialiteAusgabeKonverter_Erzeuge", {db}, "SpatialiteAusgabeKonverter"},
                               {"SpatialiteAusgabeKonverter_Entlade", {"$5", "$2"}, "ok"},
                               // Freeing the writer closes the database.
                               {"VerdilObjekt_Vernichte", {"$5"}, "ok"},
                               {"SpatialiteEingabeKonverter_Erzeuge", {db}, "SpatialiteEingabeKonverter"},
                               {"SpatialiteEingabeKonverter_GibVersion_0", {"$8"}, "Version"},
                               {"SpatialiteEingabeKonverter_Lade_0", {"$8"}, "Datenbestand"},
                               {"Datenbestand_GibAnzahl", {"$10"}, "=3"},
                               {"Datenbestand_GibObjektarten", {"$10"}, "=4"}}});
    }
}

// A host that frees a geometry an object lent it, by any of the lenders, frees
// nothing (the call refuses with ObjektGesichert): the object's line reads as
// before, the dataset's extent and the written file see it; a geometry the host
// handed to a value is the value's as well, and the object takes a copy.
TEST_F(COMHauptweg, AFreedLentGeometryStaysTheObjects)
{
    std::string const dokument = std::string(Verdil::Testhilfe::kBeispieldaten) + "/netz-2019.xml";
    std::string const xml = Datei("nach-vernichte.xml");
    PruefeAblauf(
        m_pCom,
        {"lent geometries freed by the host",
         {{"DateiEingabe_Erzeuge", {dokument}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$0"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_Lade_0", {"$1"}, "Datenbestand"},
          {"Datenbestand_Suche", {"$2", "a1"}, "*"},
          {"Fachobjekt_Gib", {"$3", "Liniengeometrie"}, "*"},
          {"AnyType_Gib_Geometrie", {"$4"}, "*"},
          {"Geometrie_GibWKT", {"$5"}, "LINESTRING (580000 5400000 -99999,580200 5400100 -99999)"},
          {"VerdilObjekt_Vernichte", {"$5"}, "!A0490003"},
          {"AnyType_GibEnumerator", {"$4"}, "*"},
          {"AnyEnumerator_GibObjekt_Geometrie", {"$8"}, "*"},
          {"VerdilObjekt_Vernichte", {"$9"}, "!A0490003"},
          {"Enumerator_GibObjekt_Geometrie", {"$8"}, "*"},
          {"VerdilObjekt_Vernichte", {"$11"}, "!A0490003"},
          {"GeometrieEnumerator_GibObjekt_Geometrie", {"$8"}, "*"},
          {"VerdilObjekt_Vernichte", {"$13"}, "!A0490003"},
          {"AnyType_GibAlle_Geometrie", {"$4", "1"}, "*"},
          {"Fachobjekt_Gib", {"$3", "Liniengeometrie"}, "*"},
          {"AnyType_Gib_Geometrie", {"$16"}, "*"},
          {"Geometrie_GibWKT", {"$17"}, "=6"},
          {"Datenbestand_GibAusdehnung", {"$2"}, "GeoRechteck"},
          // A point the host makes and hands to a value, for the object.
          {"Geometrie_Erzeuge_0", {"1", "25832", "POINT (580100 5400050)"}, "GeoPunkt"},
          {"AnyType_Erzeuge_Geometrie", {"$20"}, "AnyType GeoPunkt[POINT (580100 5400050)]"},
          {"Datenbestand_Suche", {"$2", "po1"}, "*"},
          {"Fachobjekt_Setze", {"$22", "dargestellt_von_Punkt", "$21"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$20"}, "!A0490003"},
          {"VerdilObjekt_Vernichte", {"$21"}, "ok"},
          {"Fachobjekt_Gib", {"$22", "dargestellt_von_Punkt"}, "*"},
          {"AnyType_Gib_Geometrie", {"$26"}, "*"},
          {"Geometrie_GibWKT", {"$27"}, "POINT (580100 5400050)"},
          {"DateiAusgabe_Erzeuge", {xml}, "DateiAusgabe"},
          {"XMLAusgabeKonverter_Erzeuge", {"$29"}, "XMLAusgabeKonverter"},
          {"XMLAusgabeKonverter_Entlade", {"$30", "$2"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$30"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$29"}, "ok"},
          {"DateiEingabe_Erzeuge", {xml}, "DateiEingabe"},
          {"XMLEingabeKonverter_Erzeuge", {"$34"}, "XMLEingabeKonverter"},
          {"XMLEingabeKonverter_Lade_0", {"$35"}, "Datenbestand"},
          {"Datenbestand_GibAnzahl", {"$36"}, "*"},
          {"Datenbestand_Suche", {"$36", "a1"}, "*"},
          {"Fachobjekt_Gib", {"$38", "Liniengeometrie"}, "*"},
          {"AnyType_Gib_Geometrie", {"$39"}, "*"},
          {"Geometrie_GibWKT", {"$40"}, "=6"}}});
}

// A foreign object lends its geometry as a domain object does: a host that
// frees it frees nothing (the call refuses), and the object reads it on.
TEST_F(COMHauptweg, AForeignObjectsFreedGeometryStaysItsOwn)
{
    std::string const isybau = std::string(Verdil::Testhilfe::kIsybauDaten) + "/isybau-stammdaten.xml";
    PruefeAblauf(m_pCom, {"isybau geometry freed by the host",
                          {{"DateiEingabe_Erzeuge", {isybau}, "DateiEingabe"},
                           {"IsybauObjekt_Importiere", {"$0"}, "Fremddatenbestand"},
                           {"Fremddatenbestand_GibObjekt", {"$1", "0"}, "IsybauObjekt"},
                           {"Fremdobjekt_GibGeometrie", {"$2"}, "*"},
                           {"Geometrie_GibWKT", {"$3"}, "*"},
                           {"VerdilObjekt_Vernichte", {"$3"}, "!A0490003"},
                           {"Fremdobjekt_GibGeometrie", {"$2"}, "*"},
                           {"Geometrie_GibWKT", {"$6"}, "=4"}}});
}

// A file logger registered for the messages receives what the kernel reports
// while it loads, one line a message, and its own lines with their severity.
TEST_F(COMHauptweg, AFileLoggerReceivesTheKernelsMessages)
{
    std::string const pfad = Datei("protokoll.log");
    intptr_t exc = 0;
    intptr_t ausgabe = 0;
    BSTR name = SysAllocStringLen(std::u16string(pfad.begin(), pfad.end()).data(),
                                  static_cast<uint32_t>(pfad.size()));
    ASSERT_EQ(m_pCom->CDateiAusgabe_Erzeuge(&ausgabe, &exc, name), S_OK);
    SysFreeString(name);
    intptr_t protokollant = 0;
    ASSERT_EQ(m_pCom->CDateiProtokollant_Erzeuge(&protokollant, &exc, ausgabe), S_OK);
    intptr_t vorher = 0;
    ASSERT_EQ(m_pCom->CUmgebung_Registriere_1(&vorher, &exc, protokollant, 0), S_OK);

    std::string const dokument = Beispieldokument("test.xml");
    BSTR text = SysAllocStringLen(std::u16string(dokument.begin(), dokument.end()).data(),
                                  static_cast<uint32_t>(dokument.size()));
    intptr_t eingabe = 0;
    intptr_t leser = 0;
    intptr_t bestand = 0;
    ASSERT_EQ(m_pCom->CDateiEingabe_Erzeuge(&eingabe, &exc, text), S_OK);
    SysFreeString(text);
    ASSERT_EQ(m_pCom->CXMLEingabeKonverter_Erzeuge(&leser, &exc, eingabe), S_OK);
    ASSERT_EQ(m_pCom->CXMLEingabeKonverter_Lade_0(leser, &bestand, &exc), S_OK);
    BSTR eigene = SysAllocString(u"Eine eigene Zeile");
    EXPECT_EQ(m_pCom->CDateiProtokollant_Melde(protokollant, &exc, -1, eigene, 0), S_OK);
    EXPECT_EQ(m_pCom->CProtokollant_Melde(protokollant, &exc, 410003, eigene, 2), S_OK);
    EXPECT_EQ(m_pCom->CUmgebung_Melde(&exc, -1, eigene, 4, 0), S_OK);
    SysFreeString(eigene);

    // Registering the previous logger again hands this one back.
    intptr_t zurueck = 0;
    ASSERT_EQ(m_pCom->CUmgebung_Registriere_1(&zurueck, &exc, vorher, 0), S_OK);
    EXPECT_EQ(zurueck, protokollant);
    for (intptr_t h : {bestand, leser, eingabe, protokollant, ausgabe})
        Vernichte(h);

    std::string const inhalt = COMTest::Dateiinhalt(pfad);
    EXPECT_NE(inhalt.find("Ende des Logs fuer Import von XML " + dokument), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("\nfehler: Eine eigene Zeile\n"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("\nwarnung: Eine eigene Zeile\n"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("\nEine eigene Zeile\n"), std::string::npos) << inhalt;
}

// Settings of the four types written and read back through both facades, and
// the refusals of a wrong type; every setting is left as it was.
TEST_F(COMHauptweg, SettingsOfEveryType)
{
    PruefeAblauf(m_pCom,
                 {"settings",
                  {{"Umgebung_GibEinstellung_Text", {"38"}, "*"},
                   {"Umgebung_SetzeEinstellung_Text", {"38", "Straße"}, "ok"},
                   {"Umgebung_GibEinstellung_Text", {"38"}, "Straße"},
                   {"Umgebung_SetzeEinstellung_Text", {"38", "=0"}, "ok"},
                   {"Umgebung_GibEinstellung_int", {"55"}, "*"},
                   {"Umgebung_SetzeEinstellung_int", {"55", "7"}, "ok"},
                   {"Umgebung_GibEinstellung_int", {"55"}, "7"},
                   {"Umgebung_GibEinstellung_Text", {"55"}, "7"},
                   {"Umgebung_SetzeEinstellung_int", {"55", "=4"}, "ok"},
                   {"Umgebung_GibEinstellung_bool", {"45"}, "*"},
                   {"Umgebung_SetzeEinstellung_bool", {"45", "1"}, "ok"},
                   {"Umgebung_GibEinstellung_bool", {"45"}, "1"},
                   // -1 is no true in COM; C reads its low byte.
                   {"Umgebung_SetzeEinstellung_bool", {"45", "-1"}, "ok"},
                   {"Umgebung_GibEinstellung_bool", {"45"}, "0", "1"},
                   {"Umgebung_SetzeEinstellung_bool", {"45", "=9"}, "ok"},
                   {"Umgebung_GibEinstellung_double", {"22"}, "*"},
                   {"Umgebung_SetzeEinstellung_double", {"22", "0.5"}, "ok"},
                   {"Umgebung_GibEinstellung_double", {"22"}, "0.5"},
                   // Out of range: the bound stays.
                   {"Umgebung_SetzeEinstellung_double", {"22", "2"}, "ok"},
                   {"Umgebung_GibEinstellung_double", {"22"}, "0.5"},
                   {"Umgebung_SetzeEinstellung_double", {"22", "=15"}, "ok"},
                   {"Umgebung_GibEinstellung_bool", {"0"}, "!A0493003"},
                   {"Umgebung_SetzeEinstellung_int", {"45", "1"}, "!A0493003"},
                   {"Umgebung_GibEinstellung_Text", {"999"}, "!A0493000"},
                   {"Umgebung_SetzeEinstellung_Text", {"23", "heute"}, "!A0490008"}}});
}

// A free TCP port of the loopback address.
int FreierPort()
{
    int const s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &laenge) == 0)
        port = ntohs(adresse.sin_port);
    close(s);
    return port;
}

// One process serves and asks over the loopback address: the backend's role is
// taken and left through the settings, as a host that plays both would.
TEST_F(COMHauptweg, ALoopbackRequestIsAnsweredOrTimesOutWithinTwoSeconds)
{
    intptr_t exc = 0;
    int const port = FreierPort();
    ASSERT_GT(port, 0);
    int32_t standard = 0;
    ASSERT_EQ(m_pCom->CUmgebung_GibEinstellung_int(&standard, &exc, 54), S_OK);
    ASSERT_EQ(m_pCom->CUmgebung_SetzeEinstellung_int(&exc, 54, port), S_OK);
    auto rollen = [&] {
        EXPECT_EQ(m_pCom->CUmgebung_SetzeEinstellung_bool(&exc, 56, 0), S_OK);
        EXPECT_EQ(m_pCom->CUmgebung_SetzeEinstellung_bool(&exc, 57, 0), S_OK);
    };
    auto* echo = new Verdil::Testhilfe::Echoverarbeiter;
    ASSERT_EQ(m_pCom->CKommunikationskanal_Registriere(
                  &exc, reinterpret_cast<intptr_t>(static_cast<Verdil::VerdilObjekt*>(echo))),
              S_OK);
    rollen();
    ASSERT_EQ(m_pCom->CKommunikationskanal_Starte(&exc), S_OK) << Meldung(exc);
    rollen();
    // The listener keeps the port of the process's first channel operation,
    // which an earlier test may have made: ask the kernel where it listens.
    int const lauschport = Verdil::Kommunikationskanal::GibLauschport();
    ASSERT_GT(lauschport, 0);

    // A further parameter of the request (name, value), or none.
    auto frage = [&](std::u16string const& weiterer, std::u16string const& wert2, int32_t wartezeit) {
        std::u16string adresse = u":";
        for (char c : std::to_string(lauschport))
            adresse.push_back(static_cast<char16_t>(c));
        BSTR text = SysAllocString(adresse.c_str());
        intptr_t kanal = 0;
        EXPECT_EQ(m_pCom->CKommunikationskanal_Erzeuge_1(&kanal, &exc, text), S_OK);
        SysFreeString(text);
        EXPECT_EQ(m_pCom->CKommunikationskanal_SetzeWartezeit(kanal, &exc, wartezeit), S_OK);
        BSTR name = SysAllocString(u"a");
        BSTR wert = SysAllocString(u"1");
        EXPECT_EQ(m_pCom->CKommunikationskanal_SetzeParameter(kanal, &exc, name, wert), S_OK);
        SysFreeString(name);
        SysFreeString(wert);
        if (!weiterer.empty()) {
            name = SysAllocString(weiterer.c_str());
            wert = SysAllocString(wert2.c_str());
            EXPECT_EQ(m_pCom->CKommunikationskanal_SetzeParameter(kanal, &exc, name, wert), S_OK);
            SysFreeString(name);
            SysFreeString(wert);
        }
        uint64_t kennung = 0;
        EXPECT_EQ(m_pCom->CKommunikationskanal_GibKennung(kanal, &kennung, &exc), S_OK);
        auto const anfang = std::chrono::steady_clock::now();
        EXPECT_EQ(m_pCom->CKommunikationskanal_Sende(kanal, &exc), S_OK) << Meldung(exc);
        rollen();
        intptr_t antwort = 0;
        EXPECT_EQ(m_pCom->CKommunikationskanal_Empfange(kanal, &antwort, &exc), S_OK);
        double const sekunden =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        EXPECT_LE(sekunden, 2.0);
        std::string text8 = LiesAlles(antwort);
        Vernichte(kanal);
        return std::make_pair(text8, kennung);
    };
    auto const [beantwortet, kennung] = frage(u"", u"", 2);
    EXPECT_EQ(beantwortet, "id=" + std::to_string(kennung) + ";a=1");
    // The processor takes longer than the channel waits.
    EXPECT_EQ(frage(u"schlaf", u"2500", 1).first, "Timeout:");
    // A peer's answer that names a file is the peer's text: the file is
    // neither read nor touched.
    std::string const fremd = m_ordner.Schreibe("fremd.txt", "geheim");
    EXPECT_EQ(frage(u"antwort", u"File:" + std::u16string(fremd.begin(), fremd.end()), 2).first, "File:" + fremd);
    EXPECT_EQ(COMTest::Dateiinhalt(fremd), "geheim");

    EXPECT_EQ(m_pCom->CKommunikationskanal_Beende(&exc), S_OK);
    EXPECT_EQ(m_pCom->CKommunikationskanal_Registriere(&exc, 0), S_OK);
    rollen();
    EXPECT_EQ(m_pCom->CUmgebung_SetzeEinstellung_int(&exc, 54, standard), S_OK);
    echo->Vernichte();
}

// An ISYBAU file read into a foreign dataset, its objects read and linked with
// a domain object, through both facades alike.
TEST_F(COMHauptweg, IsybauDataAndItsForeignLinks)
{
    std::string const isybau = std::string(Verdil::Testhilfe::kIsybauDaten) + "/isybau-stammdaten.xml";
    PruefeAblauf(m_pCom,
                 {"isybau",
                  {{"DateiEingabe_Erzeuge", {isybau}, "DateiEingabe"},
                   {"IsybauObjekt_Importiere", {"$0"}, "Fremddatenbestand"},
                   {"Fremddatenbestand_GibAnzahl", {"$1"}, "*"},
                   {"Fremddatenbestand_GibObjekt", {"$1", "0"}, "IsybauObjekt"},
                   {"Fremdobjekt_GibID", {"$3"}, "*"},
                   {"Fremdobjekt_GibObjektartname", {"$3"}, "*"},
                   {"Fremdobjekt_GibVersion", {"$3"}, "*"},
                   {"Fremdobjekt_GibGeometrie", {"$3"}, "*"},
                   {"Fremddatenbestand_Suche", {"$1", "=4"}, "IsybauObjekt"},
                   {"Fremddatenbestand_Suche", {"$1", "gibtsnicht"}, "0"},
                   {"Fremddatenbestand_GibObjekt", {"$1", "-1"}, "0"},
                   {"Fremddatenbestand_GibObjekte", {"$1"}, "*"},
                   {"Version_Erzeuge_0", {"2", "19"}, "Version"},
                   {"Objektart_Gib", {"Wertetest", "$12"}, "Objektart"},
                   {"Fachobjekt_Erzeuge", {"$13"}, "Fachobjekt"},
                   {"Fremdobjekt_Verknuepfe", {"$3", "$14"}, "1"},
                   {"Fremdobjekt_Verknuepfe", {"$3", "$14"}, "0"},
                   {"Fremdobjekt_GibFachobjekte", {"$3"}, "1/18/1[Fachobjekt]"},
                   // Each side keeps its own links.
                   {"Fachobjekt_GibFremdobjekte", {"$14"}, "0/102/1[]"},
                   {"Fremdobjekt_Loese", {"$3", "$14"}, "1"},
                   {"Fremdobjekt_Loese", {"$3", "$14"}, "0"},
                   {"Fachobjekt_Verknuepfe", {"$14", "$3"}, "1"},
                   {"Fachobjekt_GibFremdobjekte", {"$14"}, "1/102/1[IsybauObjekt]"},
                   // Freeing the foreign dataset leaves no link to its objects.
                   {"VerdilObjekt_Vernichte", {"$1"}, "ok"},
                   {"Fachobjekt_GibFremdobjekte", {"$14"}, "0/102/1[]"},
                   {"IsybauObjekt_Importiere", {"0"}, "Fremddatenbestand"},
                   {"Fremddatenbestand_GibAnzahl", {"$25"}, "0"}}});
}

// Gauss-Krüger zone 3 into UTM zone 32 through the transformer in force, the
// environment and a whole dataset, through both facades alike.
TEST_F(COMHauptweg, TransformersFromGaussKruegerIntoUtm)
{
    PruefeAblauf(m_pCom,
                 {"31467 to 25832",
                  {{"Umgebung_GibTransformierer", {}, "*"},
                   {"Koordinate_Erzeuge_2", {"3500000", "5800000", "31467"}, "*"},
                   {"Transformierer_IstUnterstuetzt", {"$0", "25832"}, "1"},
                   {"Transformierer_Transformiere_0", {"$0", "$1", "25832"}, "1"},
                   {"Koordinate_GibKoordRefSys", {"$1"}, "*"},
                   {"Koordinate_X_0", {"$1"}, "*"},
                   {"Koordinate_Y_0", {"$1"}, "*"},
                   // The coordinate is in the target system already: unchanged.
                   {"Koordinate_Erzeuge_2", {"3500000", "5800000", "25832"}, "*"},
                   {"ProjTransformierer_Transformiere_0", {"$0", "$7", "25832"}, "1"},
                   {"Koordinate_X_0", {"$7"}, "3500000"},
                   {"Koordinate_Erzeuge_2", {"3500000", "5800000", "31467"}, "*"},
                   {"Umgebung_Transformiere", {"$10", "25832"}, "1"},
                   {"Koordinate_X_0", {"$10"}, "=5"},
                   {"Transformierer_ErlaubeInitialisierung", {"$0", "1"}, "*"},
                   {"Transformierer_KannInitialisieren", {"$0"}, "1"},
                   {"Transformierer_ErlaubeInitialisierung", {"$0", "=13"}, "1"},
                   {"DateiEingabe_Erzeuge", {Beispieldokument("test.xml")}, "DateiEingabe"},
                   {"XMLEingabeKonverter_Erzeuge", {"$16"}, "XMLEingabeKonverter"},
                   {"XMLEingabeKonverter_Lade_0", {"$17"}, "Datenbestand"},
                   {"Datenbestand_GibKoordRefSys", {"$18"}, "31467"},
                   {"Datenbestand_Transformiere", {"$18", "25832"}, "ok"},
                   {"Datenbestand_GibKoordRefSys", {"$18"}, "25832"},
                   {"Umgebung_GibTranskodierer", {}, "*"},
                   {"Transkodierer_Transkodiere", {"$22", "Straße", "2", "1"}, "Stra\xC3\x9F" "e"},
                   {"Transkodierer_IstUnterstuetzt", {"$22", "3"}, "0"}}});
}

} // namespace

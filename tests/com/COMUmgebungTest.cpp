// The environment, the transformers, transcoders and the channel's addresses
// through COM against their C twins, as tables of runs (Ablauf.h); every
// setting a run changes is set back.

#include "Ablauf.h"
#include "COMProbe.h"

#include <gtest/gtest.h>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;

class COMUmgebung : public COMTest::VerdilCOMTest {};

TEST_F(COMUmgebung, SwitchesTextsAndNumberedSettings)
{
    Ablauf const ablaeufe[] = {
        {"switches and their numbered settings",
         {{"Umgebung_GibErweiterungen", {}, "*"},
          {"Umgebung_AktiviereErweiterungen", {}, "ok"},
          {"Umgebung_GibErweiterungen", {}, "1"},
          {"Umgebung_GibEinstellung_bool", {"15"}, "1"},
          {"Umgebung_DeaktiviereErweiterungen", {}, "ok"},
          {"Umgebung_GibErweiterungen", {}, "0"},
          {"Umgebung_SetzeEinstellung_bool", {"15", "=0"}, "ok"},
          {"Umgebung_GibFachbedeutungspruefung", {}, "*"},
          {"Umgebung_SetzeFachbedeutungspruefung", {"1"}, "ok"},
          {"Umgebung_GibEinstellung_Text", {"9"}, "einfach"},
          {"Umgebung_SetzeEinstellung_Text", {"9", "Komplett"}, "ok"},
          {"Umgebung_GibFachbedeutungspruefung", {}, "0"},
          {"Umgebung_SetzeFachbedeutungspruefung", {"=7"}, "ok"},
          {"Umgebung_GibEinstellung_Text", {"13"}, "*"},
          {"Umgebung_SetzeEinstellung_Text", {"13", "KOMPAKT"}, "ok"},
          {"Umgebung_GibGeometrieformat", {}, "1"},
          {"Umgebung_GibEinstellung_Text", {"13"}, "Kompakt"},
          {"Umgebung_SetzeEinstellung_Text", {"13", "=13"}, "ok"},
          {"Umgebung_GibEinstellung_int", {"54"}, "*"},
          {"Umgebung_SetzeEinstellung_int", {"54", "70000"}, "ok"},
          {"Umgebung_GibEinstellung_int", {"54"}, "24641"},
          {"Umgebung_SetzeEinstellung_int", {"54", "65534"}, "ok"},
          {"Umgebung_GibEinstellung_int", {"54"}, "65534"},
          {"Umgebung_SetzeEinstellung_int", {"54", "=18"}, "ok"},
          {"Umgebung_GibEinstellung_Text", {"41"}, "*"},
          {"Umgebung_SetzeEinstellung_Text", {"41", "utf-8"}, "ok"},
          {"Umgebung_GibEinstellung_Text", {"41"}, "UTF-8"},
          {"Umgebung_SetzeEinstellung_Text", {"41", "latin2"}, "ok"},
          {"Umgebung_GibEinstellung_Text", {"41"}, "WINDOWS1252"},
          {"Umgebung_SetzeEinstellung_Text", {"41", "=24"}, "ok"},
          {"Umgebung_GibVergleichsgenauigkeit", {}, "*"},
          {"Umgebung_SetzeVergleichsgenauigkeit", {"0.1"}, "ok"},
          {"Umgebung_GibVergleichsgenauigkeit", {}, "=30"},
          {"Umgebung_SetzeEinstellung_bool", {"29", "1"}, "!A0490008"},
          {"Umgebung_GibEinstellung_int", {"50"}, "64"},
          {"Umgebung_SetzeEinstellung_int", {"50", "3"}, "!A0490008"},
          {"Umgebung_GibEinstellung_Text", {"1"}, ""},
          {"Umgebung_GibEinstellung_bool", {"0"},
           "!A0493003 Die Konfigurationseigenschaft XMLSchema hat den falschen Typ String, erwartet wird Boolean"},
          {"Umgebung_GibEinstellung_Text", {"999"},
           "!A0493000 Die Konfigurationseigenschaft <unbekannt> hat einen unbekannten Typ"},
          {"Umgebung_SchreibeSpeicherverbrauch", {}, "ok"}}},
        {"texts of the library and of enumeration values",
         {{"Umgebung_GibVERDILReleaseDatum", {}, "07. Mai 2021"},
          {"Umgebung_GibVERDILReleaseVersion", {}, "*"},
          {"Umgebung_GibVERDILReleaseVersionURL", {}, "*"},
          {"Umgebung_GibExpressVersion", {}, "2011-01-13, VIAKAT 1.000-1.015"},
          {"Umgebung_GibSchemaDBVersion", {}, "*"},
          {"Umgebung_GibTextZuWert", {"24", "54"}, "StandardKanal"},
          {"Umgebung_GibTextZuWert", {"99", "1"}, "<unbekannt>"},
          {"Umgebung_GibFbVerzeichnis", {}, "*"},
          {"Umgebung_GibXMLSchemaVerzeichnis", {}, "*"},
          {"Umgebung_GibRessourcenVerzeichnis", {}, "*"},
          {"Umgebung_GibSRSPraefix", {}, "*"},
          {"Umgebung_SetzeSRSPraefix", {"urn:x:"}, "ok"},
          {"Umgebung_GibSRSPraefix", {}, "urn:x:"},
          {"Umgebung_SetzeSRSPraefix", {"=10"}, "ok"},
          {"Umgebung_Melde", {"-1", "an niemanden", "4", "2"}, "ok"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

TEST_F(COMUmgebung, RegistrationsHandBackTheirPredecessor)
{
    PruefeAblauf(m_pCom,
                 {"loggers for the messages",
                  {{"DateiProtokollant_Erzeuge", {"0"}, "DateiProtokollant"},
                   {"DateiProtokollant_Erzeuge", {"0"}, "DateiProtokollant"},
                   {"Umgebung_Registriere_0", {"$0"}, "*"},
                   {"Umgebung_Registriere_0", {"$1"}, "DateiProtokollant"},
                   {"Umgebung_Registriere_0", {"$2"}, "DateiProtokollant"},
                   // Channel 2 takes no logger.
                   {"Umgebung_Registriere_1", {"$0", "2"}, "0"},
                   {"Umgebung_GibTransformierer", {}, "*"},
                   {"Umgebung_Registriere_4", {"0"}, "*"},
                   {"Umgebung_GibTransformierer", {}, "=6"},
                   {"Umgebung_Registriere_5", {"0", "0"},
                    "!A0493003 Die Parameter der Schnittstelle sind unvollständig angegeben."}}});
}

TEST_F(COMUmgebung, TransformersAndTranscoders)
{
    PruefeAblauf(m_pCom,
                 {"the services in force",
                  {{"Umgebung_GibTransformierer", {}, "*"},
                   {"Transformierer_IstUnterstuetzt", {"$0", "31467"}, "1"},
                   {"ProjTransformierer_IstUnterstuetzt", {"$0", "31467"}, "1"},
                   {"Transformierer_ErlaubeInitialisierung", {"$0", "1"}, "*"},
                   {"Transformierer_ErlaubeInitialisierung", {"$0", "0"}, "1"},
                   {"Transformierer_KannInitialisieren", {"$0"}, "0"},
                   // -1 is no true in COM; C reads the low byte.
                   {"Transformierer_ErlaubeInitialisierung", {"$0", "-1"}, "0"},
                   {"Transformierer_KannInitialisieren", {"$0"}, "0", "1"},
                   {"Transformierer_ErlaubeInitialisierung", {"$0", "=3"}, "0", "1"},
                   {"Koordinate_Erzeuge_2", {"3500000", "5800000", "31467"}, "*"},
                   {"Transformierer_Transformiere_1", {"$0", "$9", "25832", "0"}, "1"},
                   {"Koordinate_X_0", {"$9"}, "*"},
                   {"Koordinate_Erzeuge_2", {"1", "2", "31467"}, "*"},
                   {"Transformierer_Transformiere_0", {"$0", "$12", "999"}, "!A0490102"},
                   {"Umgebung_GibTranskodierer", {}, "*"},
                   {"Transkodierer_Transkodiere", {"$14", "abc", "1", "1"}, "abc"},
                   {"Transkodierer_Transkodiere", {"$14", "abc", "7", "1"}, "abc"},
                   {"IconvTranskodierer_Transkodiere", {"$14", "Maß", "2", "1"}, "Ma\xC3\x9F"},
                   {"Umgebung_Transkodiere", {"Maß", "2", "1"}, "Ma\xC3\x9F"},
                   {"Transkodierer_IstUnterstuetzt", {"$14", "3"}, "0"},
                   {"IconvTranskodierer_IstUnterstuetzt", {"$14", "1"}, "1"}}});
}

TEST_F(COMUmgebung, ChannelAddressesAndIdentifiers)
{
    PruefeAblauf(m_pCom,
                 {"channels made and not sent",
                  {{"Kommunikationskanal_Erzeuge_0", {}, "Kommunikationskanal"},
                   {"Kommunikationskanal_Erzeuge_1", {""}, "Kommunikationskanal"},
                   {"Kommunikationskanal_Erzeuge_1", {":25000"}, "Kommunikationskanal"},
                   {"Kommunikationskanal_Erzeuge_1", {"server:0"}, "Kommunikationskanal"},
                   {"Kommunikationskanal_GibKennung", {"$0"}, "~"},
                   {"Kommunikationskanal_SetzeParameter", {"$0", "a", "1"}, "ok"},
                   {"Kommunikationskanal_SetzeParameter", {"$0", "a", "2"}, "ok"},
                   {"Kommunikationskanal_SetzeWartezeit", {"$0", "0"}, "ok"},
                   {"Kommunikationskanal_Beende", {}, "ok"}}});
    // Two channels made one after the other: the second's identifier is higher by one.
    intptr_t exc = 0;
    intptr_t eins = 0, zwei = 0;
    ASSERT_EQ(m_pCom->CKommunikationskanal_Erzeuge_0(&eins, &exc), S_OK);
    ASSERT_EQ(m_pCom->CKommunikationskanal_Erzeuge_0(&zwei, &exc), S_OK);
    uint64_t a = 0, b = 0;
    ASSERT_EQ(m_pCom->CKommunikationskanal_GibKennung(eins, &a, &exc), S_OK);
    ASSERT_EQ(m_pCom->CKommunikationskanal_GibKennung(zwei, &b, &exc), S_OK);
    EXPECT_EQ(b, a + 1);
    Vernichte(zwei);
    Vernichte(eins);
}

} // namespace

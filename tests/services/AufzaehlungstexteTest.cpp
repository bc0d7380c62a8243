// Display texts of the enumerations, the reference-system codes and the unit
// factors. Expected texts are CP1252 literals, the same bytes as the kernel's.
#include "AufzaehlungenBasis.h"
#include "AufzaehlungenDienste.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenUmgebung.h"
#include "AufzaehlungenWerte.h"
#include "Aufzaehlungstexte.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

struct Fall {
    int wert;
    std::string text;
};

constexpr char kUnbekannt[] = "<unbekannt>";

// Every listed value gives its text; every other value from one below the
// smallest to one above the largest gives "<unbekannt>".
template <class E>
void Pruefe(char const* name, std::vector<Fall> const& faelle)
{
    SCOPED_TRACE(name);
    std::set<int> mitText;
    for (Fall const& f : faelle) {
        EXPECT_EQ(AlsText(static_cast<E>(f.wert)).AlsString(), f.text) << f.wert;
        mitText.insert(f.wert);
    }
    for (int w = *mitText.begin() - 1; w <= *mitText.rbegin() + 1; ++w)
        if (mitText.count(w) == 0) {
            EXPECT_EQ(AlsText(static_cast<E>(w)).AlsString(), kUnbekannt) << w;
        }
}

std::vector<Fall> Koordinatensysteme()
{
    std::vector<Fall> faelle = {
        {0, "Undefiniert"},
        {1, "Verschieden"},
        {100, "Höhe im System des DHHN 12"},
        {101, "Höhe im \"Horizont 71\" (BW)"},
        {140, "Normalorthometrische Höhe im System des DHHN 85"},
        {150, "Normalhöhe im System des SNN 76"},
        {156, "Normalhöhe im System des SNN 56"},
        {160, "Normalhöhe im System des DHHN 92"},
        {170, "Normalhöhe im System des DHHN 2016"},
        {800, "Höhe im Nordseeküstennivellement I"},
        {801, "Höhe im Nordseeküstennivellement II"},
        {820, "Normalorthometrische Höhe im Nivellementnetz 1960 (Westblock)"},
        {830, "Höhe im Ostseeküstennivellement"},
        {900, "Höhe im \"alten System\" der preußischen Landesaufnahme"},
        {901, "Höhe im \"vorläufigen System\" in Bayern"},
        {2397, "Pulkowo 42/83 3GK3"},
        {2398, "Pulkowo 42/83 3GK4"},
        {2399, "Pulkowo 42/83 3GK5"},
        {4258, "Breite/Länge (ETRS89)"},
        {4326, "Breite/Länge (WGS84)"},
        {4937, "Breite/Länge/Höhe (ETRS89)"},
        {4979, "Breite/Länge/Höhe (WGS84)"},
        {25832, "UTM 32 Nord (ETRS89)"},
        {25833, "UTM 33 Nord (ETRS89)"},
        {28462, "Pulkowo 42/83 6GK2"},
        {28463, "Pulkowo 42/83 6GK3"},
        {28992, "Rijksdriehoek Stelsel (Amersfoort)"},
        {31466, "Gauß-Krüger Streifen 2 (DHDN)"},
        {31467, "Gauß-Krüger Streifen 3 (DHDN)"},
        {31468, "Gauß-Krüger Streifen 4 (DHDN)"},
        {31469, "Gauß-Krüger Streifen 5 (DHDN)"},
        {58178, "DE_RD-83_3GK4"},
        {58179, "DE_RD-83_3GK5"},
        {65520, "Amersfoort"},
        {65521, "UTM33"},
        {65522, "UTM32"},
        {65523, "X-Y-Z"},
        {65524, "6GK3"},
        {65525, "6GK2"},
        {65526, "3GK5"},
        {65527, "3GK4"},
        {65528, "3GK3"},
        {65529, "3GK2"},
        {65530, "RD"},
        {65531, "ETRS89"},
        {65532, "WGS84"},
        {65533, "42-83"},
        {65534, "40-83"},
        {65535, "DHDN"},
    };
    // The state-specific DHDN systems: 0xE000 + 100 * zone + 1 + index.
    static char const* const suffixe[] = {
        "BE200", "BW100", "BY110", "BY120", "HB100", "HE100", "HE110", "HE120", "HH100",
        "NI000", "NI100", "NI200", "NI210", "NW101", "NW119", "NW131", "NW133", "NW158",
        "NW163", "NW166", "NW173", "NW174", "NW175", "NW176", "NW177", "RDN",   "RP101",
        "RP180", "SH200", "SH210", "SL159", "SL197", "ST200", "TH200", "TH210",
    };
    for (int zone = 2; zone <= 5; ++zone)
        for (int i = 0; i < 35; ++i)
            faelle.push_back(
                {57344 + 100 * zone + 1 + i, "DE_DHDN_3GK" + std::to_string(zone) + "_" + suffixe[i]});
    return faelle;
}

} // namespace

TEST(Aufzaehlungstexte, ShortTablesGiveTheirTextsAndUnknownElsewhere)
{
    Pruefe<eImplizit>("eImplizit",
                      {
                          {0, "verdilSchema"},
                          {1, "verdilGeometrie"},
                          {2, "verdilGeoPunkt"},
                          {3, "verdilGeoLinie"},
                          {4, "verdilGeoFlaeche"},
                          {5, "verdilGeoVolumen"},
                          {6, "verdilBBox"},
                          {7, "verdilSignatur"},
                          {8, "verdilInternId"},
                          {9, "verdilObjektNr"},
                          {10, "verdilGeoAeste"},
                          {11, "verdilKennung"},
                          {12, "verdilFremdRef"},
                          {13, "verdilUserAttr"},
                          {14, "verdilFileName"},
                      });
    Pruefe<eErweiterung>("eErweiterung",
                         {
                             {0, "erweiterung_VIAKAT"},
                             {1, "erweiterung_dynamisches_Querprofil"},
                             {2, "erweiterung_Bauabrechnung"},
                             {3, "erweiterung_Pelmora"},
                             {4, "erweiterung_GDF"},
                             {5, "erweiterung_Gesamt"},
                         });
    Pruefe<eLocObjState>("eLocObjState",
                         {
                             {0, "original"},
                             {1, "veraendert"},
                             {2, "gueltig"},
                             {3, "markiert"},
                             {4, "zombie"},
                         });
    Pruefe<eFbGeoTyp>("eFbGeoTyp",
                      {
                          {0, "ohne"},
                          {1, "alle"},
                          {2, "Punkt"},
                          {3, "Linie"},
                          {4, "Fläche"},
                          {5, "Volumen"},
                          {6, "Text"},
                      });
    Pruefe<eAktion>("eAktion",
                    {
                        {0, "Erzeugen"},
                        {1, "Vernichten"},
                        {2, "Setzen"},
                        {3, "Hinzufuegen"},
                        {4, "Loeschen"},
                    });
    Pruefe<eFbVersion>("eFbVersion",
                       {
                           {0, "ohne Fachbedeutungen"},
                           {1, "alle Fachbedeutungen"},
                           {2, "Fachbedeutungen 1.3"},
                           {3, "Fachbedeutungen 1.4"},
                           {4, "Fachbedeutungen 1.5"},
                           {5, "Fachbedeutungen 1.6"},
                           {6, "Fachbedeutungen 2"},
                           {7, "Fachbedeutungen 3"},
                           {8, "Fachbedeutungen 4"},
                           {9, "Fachbedeutungen 5"},
                       });
    Pruefe<eAggreg>("eAggreg",
                    {
                        {0, "ohne"},
                        {1, "Menge"},
                        {2, "Liste"},
                    });
    Pruefe<eEnumeratorTyp>("eEnumeratorTyp",
                           {
                               {1, "TextEnumerator"},
                               {2, "VersionEnumerator"},
                               {3, "SchemaEnumerator"},
                               {4, "ExportEnumerator"},
                               {5, "FachobjektEnumerator"},
                               {6, "AnyEnumerator"},
                               {7, "ObjektartEnumerator"},
                               {8, "GeometrieEnumerator"},
                               {9, "AnyEnumerator(Geometrie)"},
                               {10, "Profil::ObjektartEnumerator"},
                               {11, "ProfilEnumerator"},
                               {12, "EigenschaftEnumerator"},
                           });
    Pruefe<eModellierung>("eModellierung",
                          {
                              {0, "EXPRESS"},
                              {1, "UML"},
                          });
    Pruefe<eKodierung>("eKodierung",
                       {
                           {0, "ISOLATIN1"},
                           {1, "UTF8"},
                           {2, "WINDOWS1252"},
                       });
    Pruefe<eSort>("eSort",
                  {
                      {0, "ohne"},
                      {1, "alphanumerisch"},
                      {2, "numerisch"},
                      {3, "klassenweise"},
                      {4, "normiert"},
                      {5, "chronologisch"},
                  });
    Pruefe<eBedingungsTyp>("eBedingungsTyp",
                           {
                               {0, "ohne"},
                               {1, "exklusiv oder"},
                               {2, "oder"},
                               {4, "und"},
                               {8, "nicht"},
                           });
    Pruefe<eTypKategorie>("eTypKategorie",
                          {
                              {0, "Objektart"},
                              {1, "Ganz"},
                              {2, "Reell"},
                              {3, "ReellFixiert"},
                              {4, "Text"},
                              {5, "TextLaenge"},
                              {6, "TextFixiert"},
                              {7, "Abgeleitet"},
                              {8, "Logisch"},
                              {9, "Binaer"},
                              {10, "Koordinate"},
                              {11, "Geometrie"},
                              {12, "GanzLang"},
                              {13, "ReellEinfach"},
                              {20, "Schlüsseltabelle"},
                              {21, "Aufzählung"},
                              {22, "konzeptionelle Objektart"},
                              {23, "Datum"},
                              {24, "Uhrzeit"},
                              {25, "GeoPunkt"},
                              {26, "GeoLinie"},
                              {27, "GeoFlaeche"},
                              {28, "GeoVolumen"},
                              {29, "MultiGeoPunkt"},
                              {30, "MultiGeoLinie"},
                              {31, "MultiGeoFlaeche"},
                              {32, "MultiGeoVolumen"},
                              {33, "PointLocationReference"},
                              {34, "LineLocationReference"},
                          });
    Pruefe<eGeoFormat>("eGeoFormat",
                       {
                           {0, "VIAKAT"},
                           {1, "Kompakt"},
                       });
    Pruefe<eGeoTyp>("eGeoTyp",
                    {
                        {0, "Ohne"},
                        {1, "Punkt"},
                        {2, "Linie"},
                        {3, "Fläche"},
                        {4, "Rechteck"},
                        {5, "Volumen"},
                    });
    Pruefe<eLinientyp>("eLinientyp",
                       {
                           {0, "keine"},
                           {1, "Gerade"},
                           {2, "Kreisbogen"},
                           {3, "Klothoide"},
                           {4, "Spline"},
                       });
    Pruefe<eBundesland>("eBundesland",
                        {
                            {0, "alle Bundesländer"},
                            {1, "Schleswig-Holstein"},
                            {2, "Hamburg"},
                            {3, "Niedersachsen"},
                            {4, "Bremen"},
                            {5, "Nordrhein-Westfalen"},
                            {6, "Hessen"},
                            {7, "Rheinland-Pfalz"},
                            {8, "Baden-Württemberg"},
                            {9, "Bayern"},
                            {10, "Saarland"},
                            {11, "Berlin"},
                            {12, "Brandenburg"},
                            {13, "Mecklenburg-Vorpommern"},
                            {14, "Sachsen"},
                            {15, "Sachsen-Anhalt"},
                            {16, "Thüringen"},
                            {17, "ohne"},
                            {18, "Autobahn"},
                        });
    Pruefe<eFortTyp>("eFortTyp",
                     {
                         {0, "start"},
                         {1, "schritt"},
                         {2, "ende"},
                     });
    Pruefe<eProtokollTyp>("eProtokollTyp",
                          {
                              {0, "meldungen"},
                              {1, "aufrufe"},
                              {2, "statistiken"},
                              {3, "statuszeilen"},
                          });
    Pruefe<eMeldTyp>("eMeldTyp",
                     {
                         {-1, "abbruch"},
                         {0, "fehler"},
                         {2, "warnung"},
                         {4, "info"},
                         {5, "debug"},
                         {6, "logging"},
                         {7, "statistik"},
                     });
    Pruefe<eMetadaten>("eMetadaten",
                       {
                           {0, "description"},
                           {1, "author"},
                           {2, "organization"},
                           {4, "originating_system"},
                           {5, "authorization"},
                           {6, "schema_identifiers"},
                           {7, "preprocessor_version"},
                           {8, "time_stamp"},
                       });
    Pruefe<eRootTag>("eRootTag",
                     {
                         {0, "viakat"},
                         {1, "feature"},
                     });
    Pruefe<eModelleigenschaft>("eModelleigenschaft",
                               {
                                   {0, "XmlNamespace"},
                                   {1, "XmlNamespacePrefix"},
                                   {2, "eXmlUri"},
                                   {3, "eXmlMetadataElementName"},
                                   {4, "eXmlLocalSchemaLocation"},
                                   {5, "eXmlPublicSchemaLocation"},
                               });
    Pruefe<eAufzaehlungen>(
        "eAufzaehlungen",
        {
            {0, "eAufzaehlungen"}, {1, "eGeoFormat"},        {2, "eGeoTyp"},         {3, "eLinientyp"},
            {4, "eKoordRefSys"},   {5, "eMeldTyp"},          {6, "eAusnTyp"},        {7, "eFortTyp"},
            {8, "eProtokollTyp"},  {9, "eBundesland"},       {10, "eEinheitTyp"},    {11, "eMetadaten"},
            {12, "eRootTag"},      {13, "eImplizit"},        {14, "eErweiterung"},   {15, "eLocObjState"},
            {16, "tFbGeoTyp"},     {17, "eAktion"},          {20, "eElementtyp"},    {21, "eEnumeratorTyp"},
            {22, "eEKodierung"},   {23, "eTypkennzeichner"}, {24, "eEinstellung"},   {25, "eTyp"},
            {26, "eSort"},         {27, "eXmlEigenschaft"},  {28, "eBedingungsTyp"},
        });
    Pruefe<eElementtyp>("eElementtyp",
                        {
                            {1, "objectElement"},
                            {2, "keyValueElement"},
                            {3, "collectionElement"},
                            {4, "metaDataElement"},
                            {5, "svcExcRepElement"},
                            {6, "svcExcElement"},
                            {7, "svcExcCodeElement"},
                            {8, "wfsFeatureCollection"},
                            {9, "gmlFeatureMember"},
                        });
    Pruefe<eTypkennzeichner>("eTypkennzeichner",
                             {
                                 {0, "Basistyp"},
                                 {1, "Dezimalstellen"},
                                 {2, "MaxLaenge"},
                                 {3, "HatFesteLaenge"},
                                 {4, "Masseinheit"},
                                 {5, "Typkategorie"},
                             });
}

TEST(Aufzaehlungstexte, ValueTypesGiveTheirTexts)
{
    Pruefe<eTyp>("eTyp",
                 {
                     {10, "leerer Typ"},  {11, "Integer"},      {12, "Double"},
                     {13, "Float"},       {14, "Boolean"},      {15, "Datum"},
                     {16, "Koordinate"},  {17, "String"},       {18, "Zeiger auf Fachobjekt"},
                     {19, "Geometrie"},   {20, "Binaerdaten"},  {21, "Long Integer"},
                     {22, "Punkt"},       {23, "Pfad"},         {24, "Linie"},
                     {25, "Spline"},      {26, "Kreisbogen"},   {27, "Fläche"},
                     {28, "Volumen"},     {29, "MultiPunkt"},   {30, "MultiLinie"},
                     {31, "MultiFläche"}, {32, "MultiVolumen"},
                 });
}

TEST(Aufzaehlungstexte, SettingsAreNamedWithoutGaps)
{
    Pruefe<eEinstellung>("eEinstellung",
                         {
                             {0, "XMLSchema"},
                             {1, "XMLSchemavalidierung"},
                             {2, "Schluesseltabelleneinbettung"},
                             {3, "pCTEZeilenlaenge"},
                             {4, "Symbolverschmelzung"},
                             {5, "Kennungskorrektur"},
                             {6, "Referenzpraefix"},
                             {7, "SRSPraefix"},
                             {8, "Fachbedeutungen"},
                             {9, "FbFehlerbehandlung"},
                             {10, "FbListenpruefung"},
                             {11, "Schluesseltabellenpruefung"},
                             {12, "Ressourcen"},
                             {13, "Geometrieformat"},
                             {14, "Nebenlaeufigkeit"},
                             {15, "Erweiterungen"},
                             {16, "StackTrace"},
                             {17, "Aufrufprotokoll"},
                             {18, "AufrufprotokollEbene"},
                             {19, "Speicherverbrauch"},
                             {20, "SpeicherverbrauchEbene"},
                             {21, "Vergleichsgenauigkeit"},
                             {22, "Koordinatengenauigkeit"},
                             {23, "ReleaseDatum"},
                             {24, "ReleaseVersion"},
                             {25, "SchemaDBVersion"},
                             {26, "SchemaDBName"},
                             {27, "Profile"},
                             {28, "Textformat"},
                             {29, "ExpressGeometrieformat"},
                             {30, "Entwickler"},
                             {31, "Protokoll"},
                             {32, "GDAL_DATA"},
                             {33, "Geometriemeldungen"},
                             {34, "Geometriefreigabe"},
                             {35, "HerstellungsDatum"},
                             {36, "ReferenzGeometrie"},
                             {37, "BenutzerKonfiguration"},
                             {38, "Dokumentation"},
                             {39, "FremddatenVerpacken"},
                             {40, "XMLSchemafehlerErlauben"},
                             {41, "PlattformKodierung"},
                             {42, "Exportmodell"},
                             {43, "TimeoutFaktor"},
                             {44, "IconvTranskodierer"},
                             {45, "DoppelpunkteVermeiden"},
                             {46, "SrsInitialisieren"},
                             {47, "OrdnerGitterdateien"},
                             {48, "Gitterdatei"},
                             {49, "AnzahlThreads"},
                             {50, "MaxThreads"},
                             {51, "BibliotheksVersion"},
                             {52, "KurzVersion"},
                             {53, "MaxKanal"},
                             {54, "StandardKanal"},
                             {55, "KanalTimeout"},
                             {56, "Backend"},
                             {57, "Frontend"},
                             {58, "XMLSchemaNetzzugriff"},
                             {59, "ProfilNamensraum"},
                             {60, "KanalAlleAdressen"},
                             {61, "MaxEntpackfaktor"},
                             {62, "MaxAntwort"},
                         });
}

TEST(Aufzaehlungstexte, UnitsGiveTheirTextsAndGapsAreUnknown)
{
    Pruefe<eEinheitTyp>("eEinheitTyp",
                        {
                            {100, "Unbelegt"},
                            {101, "STRING"},
                            {102, "INTEGER"},
                            {103, "BOOLEAN"},
                            {104, "REAL"},
                            {105, "GUID"},
                            {106, "BINARY"},
                            {107, "Prozent"},
                            {108, "Promille"},
                            {120, "Datum"},
                            {121, "ASB_Datum"},
                            {122, "Tag"},
                            {123, "Woche"},
                            {124, "Monat"},
                            {125, "Jahr"},
                            {126, "Jahre"},
                            {127, "Monate"},
                            {128, "Wochen"},
                            {129, "Tage"},
                            {130, "Sekunde"},
                            {131, "Minute"},
                            {132, "Stunde"},
                            {133, "Sekunden"},
                            {134, "Millisekunden"},
                            {135, "Minuten"},
                            {136, "Stunden"},
                            {137, "Uhrzeit"},
                            {145, "Grad"},
                            {146, "Gon"},
                            {148, "Anzahl"},
                            {149, "Anzahl_einstellig"},
                            {150, "Anzahl_zweistellig"},
                            {151, "Anzahl_Klassen"},
                            {152, "Groesse"},
                            {153, "Winkel"},
                            {154, "Klassenwert"},
                            {155, "RTF"},
                            {156, "RGB_Farbwert"},
                            {157, "dpi"},
                            {158, "Farbtiefe"},
                            {159, "Erfassungsqualitaet"},
                            {160, "TK25_Blattnummer"},
                            {161, "ASB_ING_Schluessel"},
                            {162, "Schadensbewertung"},
                            {163, "Koordinatengenauigkeit"},
                            {164, "Wegweisernummer"},
                            {165, "Strassennummer"},
                            {166, "Zusatzbuchstabe"},
                            {167, "lfd_NK_Nummer"},
                            {168, "Nullpunktkennung"},
                            {169, "Unfallursache"},
                            {170, "Art_der_Verkehrsbeteiligung"},
                            {171, "allgemeine_Unfallursache"},
                            {172, "Unfaelle_pro_km_und_Jahr"},
                            {173, "Unfaelle_pro_Mio_Kfz_km"},
                            {174, "Kfz_pro_Stunde"},
                            {175, "Kfz_pro_Tag"},
                            {176, "Lkw_pro_Stunde"},
                            {177, "Lkw_pro_Tag"},
                            {178, "Ganglinientyp"},
                            {179, "Bilddatei"},
                            {200, "Tonnen"},
                            {201, "Kilometer"},
                            {202, "Meter"},
                            {203, "Dezimeter"},
                            {204, "Zentimeter"},
                            {205, "Millimeter"},
                            {206, "Quadratmeter"},
                            {207, "Quadratmillimeter"},
                            {208, "Kubikmeter"},
                            {209, "Kubikzentimeter"},
                            {210, "Grad_Celsius"},
                            {211, "Lux"},
                            {212, "Kilowatt"},
                            {213, "Kilogramm"},
                            {214, "Stundenkilometer"},
                            {215, "Hektopascal"},
                            {216, "Hektar"},
                            {219, "Newton"},
                            {220, "Kilonewton"},
                            {221, "Newton_pro_Quadratmillimeter"},
                            {222, "Kilogramm_pro_Quadratmeter"},
                            {223, "Kilogramm_pro_Kubikmeter"},
                            {224, "cd_pro_Quadratmeter"},
                            {225, "Kilonewton_pro_Meter"},
                            {226, "Gramm_pro_Quadratmeter"},
                            {227, "Liter_pro_Sekunde_und_Meter"},
                            {228, "Meter_pro_Sekunde"},
                            {229, "Millimeter_pro_Stunde"},
                            {230, "Kilonewton_pro_Quadratmeter"},
                            {231, "Mikrometer"},
                            {232, "Meter_ueber_NN"},
                            {233, "Richtungswinkel"},
                            {234, "Stunden_pro_Woche"},
                            {235, "Netzknotennummer"},
                            {236, "Nullpunktnummer"},
                            {237, "AOA_Kennung"},
                            {250, "cd_pro_Quadratmeter_und_Lux"},
                            {251, "Eins_pro_Kilopascal"},
                            {252, "Gramm_pro_Kubikzentimeter"},
                            {253, "Hertz"},
                            {254, "Joule_pro_Quadratzentimeter"},
                            {255, "Kilopascal"},
                            {256, "Massenanteil"},
                            {257, "Megapascal"},
                            {258, "Millimeter_pro_1000_Lastzyklen"},
                            {259, "Pascal"},
                            {260, "Promille_pro_10000_Lastwechsel"},
                            {261, "Volumenprozent"},
                            {262, "Zehntel_mm"},
                            {263, "Megahertz"},
                            {264, "Liter"},
                            {265, "Meter_pro_Sekunde_Wasserdurchl"},
                            {266, "Millimeter_Niederschlag"},
                            {267, "Millisekunde"},
                            {268, "Prozent_Neigung"},
                            {269, "StVO_Zeichennummer"},
                            {300, "Waehrung"},
                            {301, "Betrag"},
                            {302, "EURO"},
                            {303, "DM"},
                            {350, "Eins_zu_N"},
                            {500, "Objektverweis"},
                            {501, "Koordinate"},
                            {502, "Geometrie"},
                            {503, "LONGINT"},
                            {504, "SINGLE"},
                            {550, "GM_Point"},
                            {551, "GM_Curve"},
                            {552, "GM_Surface"},
                            {553, "GM_Solid"},
                            {554, "GM_MultiPoint"},
                            {555, "GM_MultiCurve"},
                            {556, "GM_MultiSurface"},
                            {557, "GM_MultiSolid"},
                            {558, "PointLocationReference"},
                            {559, "LineLocationReference"},
                        });
}

TEST(Aufzaehlungstexte, ReferenceSystemsGiveTheirTexts)
{
    std::vector<Fall> const faelle = Koordinatensysteme();
    ASSERT_EQ(faelle.size(), 189u);
    Pruefe<eKoordRefSys>("eKoordRefSys", faelle);
    EXPECT_EQ(AlsText(static_cast<eKoordRefSys>(57879)).AlsString(), "DE_DHDN_3GK5_TH210");
    EXPECT_EQ(AlsText(static_cast<eKoordRefSys>(57880)).AlsString(), kUnbekannt);
    // A code a database names freely, at either end of the range.
    for (int code : {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1, -57344,
                     std::numeric_limits<int>::max()})
        EXPECT_EQ(AlsText(static_cast<eKoordRefSys>(code)).AlsString(), kUnbekannt) << code;
}

TEST(Aufzaehlungstexte, UmlautsAreSingleWindows1252Bytes)
{
    std::string const flaeche = AlsText(geo_flaeche).AlsString();
    ASSERT_EQ(flaeche.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(flaeche[2]), 0xE4);
    std::string const gauss = AlsText(krs_DHDN_3GK3).AlsString();
    EXPECT_EQ(static_cast<unsigned char>(gauss[3]), 0xDF);
}

TEST(Aufzaehlungstexte, UnknownValuesOfSparseTables)
{
    EXPECT_EQ(AlsText(static_cast<eMeldTyp>(3)).AlsString(), kUnbekannt);
    EXPECT_EQ(AlsText(static_cast<eEnumeratorTyp>(0)).AlsString(), kUnbekannt);
    EXPECT_EQ(AlsText(static_cast<eMetadaten>(3)).AlsString(), kUnbekannt);
    EXPECT_EQ(AlsText(static_cast<eAufzaehlungen>(18)).AlsString(), kUnbekannt);
    EXPECT_EQ(AlsText(static_cast<eTypKategorie>(15)).AlsString(), kUnbekannt);
    EXPECT_EQ(AlsText(static_cast<eBedingungsTyp>(3)).AlsString(), kUnbekannt);
}

TEST(Aufzaehlungstexte, AggregatedTypesArePrefixed)
{
    struct AggFall {
        int typ;
        int aggregation;
        char const* text;
    };
    for (AggFall f : {AggFall{27, 2, "Liste von Fläche"}, AggFall{99, 1, "Menge von <unbekannt>"},
                      AggFall{11, 0, "Integer"}, AggFall{11, 1, "Menge von Integer"},
                      AggFall{17, 7, "String"}, AggFall{17, -1, "String"}})
        EXPECT_EQ(AlsText(static_cast<eTyp>(f.typ), static_cast<eAggreg>(f.aggregation)).AlsString(), f.text)
            << f.typ << "/" << f.aggregation;
}

TEST(WandleSRS, MainSystemsGiveTheirCodeAndShortName)
{
    struct SrsFall {
        int krs;
        char const* code;
        char const* name;
    };
    for (SrsFall f : {SrsFall{31466, "200", "DE_DHDN_3GK2"}, SrsFall{31467, "300", "DE_DHDN_3GK3"},
                      SrsFall{31468, "400", "DE_DHDN_3GK4"}, SrsFall{31469, "500", "DE_DHDN_3GK5"},
                      SrsFall{25832, "132", "ETRS89_UTM32"}, SrsFall{25833, "133", "ETRS89_UTM33"},
                      SrsFall{28462, "762", "DE_42-83_6GK2"}, SrsFall{28463, "763", "DE_42-83_6GK3"},
                      SrsFall{2398, "734", "DE_42-83_3GK4"}, SrsFall{2399, "735", "DE_42-83_3GK5"},
                      SrsFall{4258, "110", "ETRS89_Lat-Lon-h"}, SrsFall{4937, "110", "ETRS89_Lat-Lon-h"},
                      SrsFall{4326, "100", "WGS84_X-Y-Z"}, SrsFall{4979, "100", "WGS84_X-Y-Z"}}) {
        Text name("alt");
        EXPECT_EQ(WandleSRS(static_cast<eKoordRefSys>(f.krs), name).AlsString(), f.code) << f.krs;
        EXPECT_EQ(name.AlsString(), f.name) << f.krs;
    }
}

TEST(WandleSRS, StateSystemsGiveTheirCodeLessE000AndTheirText)
{
    Text name;
    EXPECT_EQ(WandleSRS(static_cast<eKoordRefSys>(57545), name).AlsString(), "201");
    EXPECT_EQ(name.AlsString(), "DE_DHDN_3GK2_BE200");
    // 57646 is 0xE000 + 302: zone 3, second variant.
    EXPECT_EQ(WandleSRS(static_cast<eKoordRefSys>(57646), name).AlsString(), "302");
    EXPECT_EQ(name.AlsString(), "DE_DHDN_3GK3_BW100");
    EXPECT_EQ(WandleSRS(static_cast<eKoordRefSys>(57879), name).AlsString(), "535");
    EXPECT_EQ(name.AlsString(), "DE_DHDN_3GK5_TH210");
}

TEST(WandleSRS, BareCodesAndSystemsWithoutCode)
{
    Text name("alt");
    EXPECT_EQ(WandleSRS(static_cast<eKoordRefSys>(201), name).AlsString(), "201");
    EXPECT_EQ(name.AlsString(), kUnbekannt);
    EXPECT_EQ(WandleSRS(static_cast<eKoordRefSys>(599), name).AlsString(), "599");
    for (int krs : {0, 1, 200, 600, 2397, 28992, 57344, 57544, 58178, 58179, 63488, 65535}) {
        name = Text("alt");
        EXPECT_EQ(WandleSRS(static_cast<eKoordRefSys>(krs), name).AlsString(), "") << krs;
        EXPECT_EQ(name.AlsString(), "") << krs;
    }
}

TEST(Koordinatensysteme, HorizontalAndHeightSystems)
{
    for (int krs : {0,     2397,  2399,  4258,  4326,  4937,  4979, 25832, 25833, 28462,
                    28463, 28992, 31466, 31469, 58178, 58179, 201,  599,   57545, 57943})
        EXPECT_TRUE(IstKoordRefSys(static_cast<eKoordRefSys>(krs))) << krs;
    for (int krs : {1, 100, 200, 600, 2396, 57344, 57544, 57944, 65520})
        EXPECT_FALSE(IstKoordRefSys(static_cast<eKoordRefSys>(krs))) << krs;
    for (int krs : {0, 1, 100, 101, 140, 150, 156, 160, 170, 800, 801, 820, 830, 900, 901})
        EXPECT_TRUE(IstHoehensystem(static_cast<eKoordRefSys>(krs))) << krs;
    for (int krs : {2, 99, 102, 902, 4326, 31467})
        EXPECT_FALSE(IstHoehensystem(static_cast<eKoordRefSys>(krs))) << krs;
}

TEST(Umrechnungsfaktor, ListedPairsGiveTheirFactors)
{
    struct FaktorFall {
        int von;
        int nach;
        double faktor;
    };
    for (FaktorFall f : {FaktorFall{202, 201, 0.001}, FaktorFall{201, 231, 1e9}, FaktorFall{231, 201, 1e-9},
                         FaktorFall{102, 149, 1}, FaktorFall{150, 102, 1}, FaktorFall{104, 201, 1},
                         FaktorFall{201, 104, 1}, FaktorFall{107, 108, 10}, FaktorFall{108, 107, 0.1},
                         FaktorFall{130, 131, 1.0 / 60}, FaktorFall{130, 132, 1.0 / 3600},
                         FaktorFall{132, 130, 3600}, FaktorFall{200, 213, 1000}, FaktorFall{213, 200, 0.001},
                         FaktorFall{207, 216, 1e-10}, FaktorFall{216, 207, 1e10}, FaktorFall{209, 208, 1e-6},
                         FaktorFall{302, 303, 1.95583}, FaktorFall{303, 302, 0.5112918811962185}})
        EXPECT_EQ(Umrechnungsfaktor(static_cast<eEinheitTyp>(f.von), static_cast<eEinheitTyp>(f.nach)),
                  f.faktor)
            << f.von << " -> " << f.nach;
}

TEST(Umrechnungsfaktor, UnlistedPairsGiveMinusOne)
{
    for (auto [von, nach] : {std::pair{104, 104}, std::pair{202, 206}, std::pair{102, 102},
                             std::pair{148, 149}, std::pair{303, 303}, std::pair{0, 0}, std::pair{231, 104}})
        EXPECT_EQ(Umrechnungsfaktor(static_cast<eEinheitTyp>(von), static_cast<eEinheitTyp>(nach)), -1)
            << von << " -> " << nach;
}

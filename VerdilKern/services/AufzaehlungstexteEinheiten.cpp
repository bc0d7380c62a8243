#include "Aufzaehlungstexte.h"

#include "Text.h"
#include "services/Aufzaehlungstabelle.h"

namespace Verdil {

namespace {

using Aufzaehlungstabelle::Eintrag;

Eintrag const kEinheiten[] = {
    {100, "Unbelegt"}, {101, "STRING"}, {102, "INTEGER"}, {103, "BOOLEAN"}, {104, "REAL"},
    {105, "GUID"}, {106, "BINARY"}, {107, "Prozent"}, {108, "Promille"}, {120, "Datum"},
    {121, "ASB_Datum"}, {122, "Tag"}, {123, "Woche"}, {124, "Monat"}, {125, "Jahr"},
    {126, "Jahre"}, {127, "Monate"}, {128, "Wochen"}, {129, "Tage"}, {130, "Sekunde"},
    {131, "Minute"}, {132, "Stunde"}, {133, "Sekunden"}, {134, "Millisekunden"}, {135, "Minuten"},
    {136, "Stunden"}, {137, "Uhrzeit"}, {145, "Grad"}, {146, "Gon"}, {148, "Anzahl"},
    {149, "Anzahl_einstellig"}, {150, "Anzahl_zweistellig"}, {151, "Anzahl_Klassen"},
    {152, "Groesse"}, {153, "Winkel"}, {154, "Klassenwert"}, {155, "RTF"}, {156, "RGB_Farbwert"},
    {157, "dpi"}, {158, "Farbtiefe"}, {159, "Erfassungsqualitaet"}, {160, "TK25_Blattnummer"},
    {161, "ASB_ING_Schluessel"}, {162, "Schadensbewertung"}, {163, "Koordinatengenauigkeit"},
    {164, "Wegweisernummer"}, {165, "Strassennummer"}, {166, "Zusatzbuchstabe"},
    {167, "lfd_NK_Nummer"}, {168, "Nullpunktkennung"}, {169, "Unfallursache"},
    {170, "Art_der_Verkehrsbeteiligung"}, {171, "allgemeine_Unfallursache"},
    {172, "Unfaelle_pro_km_und_Jahr"}, {173, "Unfaelle_pro_Mio_Kfz_km"}, {174, "Kfz_pro_Stunde"},
    {175, "Kfz_pro_Tag"}, {176, "Lkw_pro_Stunde"}, {177, "Lkw_pro_Tag"}, {178, "Ganglinientyp"},
    {179, "Bilddatei"}, {200, "Tonnen"}, {201, "Kilometer"}, {202, "Meter"}, {203, "Dezimeter"},
    {204, "Zentimeter"}, {205, "Millimeter"}, {206, "Quadratmeter"}, {207, "Quadratmillimeter"},
    {208, "Kubikmeter"}, {209, "Kubikzentimeter"}, {210, "Grad_Celsius"}, {211, "Lux"},
    {212, "Kilowatt"}, {213, "Kilogramm"}, {214, "Stundenkilometer"}, {215, "Hektopascal"},
    {216, "Hektar"}, {219, "Newton"}, {220, "Kilonewton"}, {221, "Newton_pro_Quadratmillimeter"},
    {222, "Kilogramm_pro_Quadratmeter"}, {223, "Kilogramm_pro_Kubikmeter"},
    {224, "cd_pro_Quadratmeter"}, {225, "Kilonewton_pro_Meter"}, {226, "Gramm_pro_Quadratmeter"},
    {227, "Liter_pro_Sekunde_und_Meter"}, {228, "Meter_pro_Sekunde"},
    {229, "Millimeter_pro_Stunde"}, {230, "Kilonewton_pro_Quadratmeter"}, {231, "Mikrometer"},
    {232, "Meter_ueber_NN"}, {233, "Richtungswinkel"}, {234, "Stunden_pro_Woche"},
    {235, "Netzknotennummer"}, {236, "Nullpunktnummer"}, {237, "AOA_Kennung"},
    {250, "cd_pro_Quadratmeter_und_Lux"}, {251, "Eins_pro_Kilopascal"},
    {252, "Gramm_pro_Kubikzentimeter"}, {253, "Hertz"}, {254, "Joule_pro_Quadratzentimeter"},
    {255, "Kilopascal"}, {256, "Massenanteil"}, {257, "Megapascal"},
    {258, "Millimeter_pro_1000_Lastzyklen"}, {259, "Pascal"},
    {260, "Promille_pro_10000_Lastwechsel"}, {261, "Volumenprozent"}, {262, "Zehntel_mm"},
    {263, "Megahertz"}, {264, "Liter"}, {265, "Meter_pro_Sekunde_Wasserdurchl"},
    {266, "Millimeter_Niederschlag"}, {267, "Millisekunde"}, {268, "Prozent_Neigung"},
    {269, "StVO_Zeichennummer"}, {300, "Waehrung"}, {301, "Betrag"}, {302, "EURO"}, {303, "DM"},
    {350, "Eins_zu_N"}, {500, "Objektverweis"}, {501, "Koordinate"}, {502, "Geometrie"},
    {503, "LONGINT"}, {504, "SINGLE"}, {550, "GM_Point"}, {551, "GM_Curve"}, {552, "GM_Surface"},
    {553, "GM_Solid"}, {554, "GM_MultiPoint"}, {555, "GM_MultiCurve"}, {556, "GM_MultiSurface"},
    {557, "GM_MultiSolid"}, {558, "PointLocationReference"}, {559, "LineLocationReference"},
};
static_assert(sizeof(kEinheiten) / sizeof(kEinheiten[0]) == 137);

struct Faktor {
    int von;
    int nach;
    double faktor;
};

// The factors between units that the schema-version migration converts; every
// pair not listed has none.
Faktor const kFaktoren[] = {
    // counts and whole numbers
    {102, 148, 1}, {102, 149, 1}, {102, 150, 1},
    {148, 102, 1}, {149, 102, 1}, {150, 102, 1},
    {104, 201, 1},
    // percent and per mille
    {107, 108, 10}, {108, 107, 0.1},
    // time
    {130, 130, 1}, {130, 131, 1.0 / 60}, {130, 132, 1.0 / 3600},
    {131, 130, 60}, {131, 131, 1}, {131, 132, 1.0 / 60},
    {132, 130, 3600}, {132, 131, 60}, {132, 132, 1},
    // mass
    {200, 200, 1}, {200, 213, 1000},
    {213, 200, 0.001}, {213, 213, 1},
    // length
    {201, 104, 1}, {201, 201, 1}, {201, 202, 1000}, {201, 203, 10000}, {201, 204, 100000},
    {201, 205, 1000000}, {201, 231, 1000000000},
    {202, 201, 0.001}, {202, 202, 1}, {202, 203, 10}, {202, 204, 100}, {202, 205, 1000},
    {202, 231, 1000000},
    {203, 201, 0.0001}, {203, 202, 0.1}, {203, 203, 1}, {203, 204, 10}, {203, 205, 100},
    {203, 231, 100000},
    {204, 201, 0.00001}, {204, 202, 0.01}, {204, 203, 0.1}, {204, 204, 1}, {204, 205, 10},
    {204, 231, 10000},
    {205, 201, 0.000001}, {205, 202, 0.001}, {205, 203, 0.01}, {205, 204, 0.1}, {205, 205, 1},
    {205, 231, 1000},
    {231, 201, 0.000000001}, {231, 202, 0.000001}, {231, 203, 0.00001}, {231, 204, 0.0001},
    {231, 205, 0.001}, {231, 231, 1},
    // area
    {206, 206, 1}, {206, 207, 1000000}, {206, 216, 0.0001},
    {207, 206, 0.000001}, {207, 207, 1}, {207, 216, 0.0000000001},
    {216, 206, 10000}, {216, 207, 10000000000}, {216, 216, 1},
    // volume
    {208, 208, 1}, {208, 209, 1000000},
    {209, 208, 0.000001}, {209, 209, 1},
    // currency
    {302, 303, 1.95583}, {303, 302, 1.0 / 1.95583},
};

} // namespace

Text AlsText(eEinheitTyp e) { return Aufzaehlungstabelle::AusTabelle(kEinheiten, e); }

double Umrechnungsfaktor(eEinheitTyp von, eEinheitTyp nach)
{
    for (Faktor const& f : kFaktoren)
        if (f.von == von && f.nach == nach)
            return f.faktor;
    return -1;
}

} // namespace Verdil

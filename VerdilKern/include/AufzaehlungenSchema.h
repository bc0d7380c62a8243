/*
 * Supplies named integers only, for use as catalogue values elsewhere. The enumerations are
 * unscoped, so their entries sit directly in the namespace and convert to int without a cast; only
 * the prefixes keep names such as tkat_geometrie (11) and imp_geometrie (1) apart. The underlying
 * type must stay int, because Aufzaehlungstexte.h declares the same enumerations with it and
 * without their entries. With that type fixed, a cast from an integer can also give a value that
 * has no entry, so a switch needs a branch for it.
 */
#pragma once
// The enumerations of the schema catalogue: type categories, implicit properties
// and units of measure. Values are fixed: they cross both facades as 32-bit
// integers and some are stored in files, so never renumber an entry; enumerators
// carry a short prefix of their enumeration.

namespace Verdil {

// Categories of property types (14 to 19 are unused).
enum eTypKategorie : int {
    // Zero is a real category here, so a zero-initialised variable already reads as tkat_objektart
    // and not as unset. Related categories need not be neighbours: tkat_ganz is 1 but
    // tkat_ganzlang is 12, so test for single values, not for a range.
    tkat_objektart = 0, tkat_ganz = 1, tkat_reell = 2, tkat_reellfixiert = 3, tkat_text = 4,
    tkat_textlaenge = 5, tkat_textfixiert = 6, tkat_abgeleitet = 7, tkat_logisch = 8,
    tkat_binaer = 9, tkat_koordinate = 10, tkat_geometrie = 11, tkat_ganzlang = 12,
    tkat_reelleinfach = 13, tkat_schluesseltabelle = 20, tkat_aufzaehlung = 21,
    tkat_konzeptionell = 22, tkat_datum = 23, tkat_uhrzeit = 24, tkat_geopunkt = 25,
    // From 25 to 32 each multiple geometry is its single form plus 4: tkat_geolinie 26 gives
    // tkat_multigeolinie 30. The element types in eTyp do not follow this numbering (typ_linie is
    // 24), so a category must not be cast to one.
    tkat_geolinie = 26, tkat_geoflaeche = 27, tkat_geovolumen = 28, tkat_multigeopunkt = 29,
    tkat_multigeolinie = 30, tkat_multigeoflaeche = 31, tkat_multigeovolumen = 32,
    tkat_pointlocationreference = 33, tkat_linelocationreference = 34,
};

// The values run from 0 to 14 without a gap, and 0 is an entry of its own, so absence needs a
// marker outside this range.
enum eImplizit : int {
    imp_schema = 0, imp_geometrie = 1, imp_geopunkt = 2, imp_geolinie = 3,
    imp_geoflaeche = 4, imp_geovolumen = 5, imp_bbox = 6, imp_signatur = 7,
    imp_internid = 8, imp_objektnr = 9, imp_geoaeste = 10, imp_kennung = 11,
    imp_fremdref = 12, imp_userattr = 13, imp_filename = 14,
};

// Units of measure and value kinds (100 to 559 with gaps).
enum eEinheitTyp : int {
    // Zero is no entry: a zero-initialised unit differs from einh_Unbelegt, which is 100.
    einh_Unbelegt = 100, einh_STRING = 101, einh_INTEGER = 102, einh_BOOLEAN = 103,
    einh_REAL = 104, einh_GUID = 105, einh_BINARY = 106, einh_Prozent = 107,
    einh_Promille = 108, einh_Datum = 120, einh_ASB_Datum = 121, einh_Tag = 122,
    // Singular and plural are separate values: einh_Monat is 124, einh_Monate 127. A comparison
    // with one misses the other.
    einh_Woche = 123, einh_Monat = 124, einh_Jahr = 125, einh_Jahre = 126,
    einh_Monate = 127, einh_Wochen = 128, einh_Tage = 129, einh_Sekunde = 130,
    einh_Minute = 131, einh_Stunde = 132, einh_Sekunden = 133, einh_Millisekunden = 134,
    einh_Minuten = 135, einh_Stunden = 136, einh_Uhrzeit = 137, einh_Grad = 145,
    einh_Gon = 146, einh_Anzahl = 148, einh_Anzahl_einstellig = 149, einh_Anzahl_zweistellig = 150,
    einh_Anzahl_Klassen = 151, einh_Groesse = 152, einh_Winkel = 153, einh_Klassenwert = 154,
    einh_RTF = 155, einh_RGB_Farbwert = 156, einh_dpi = 157, einh_Farbtiefe = 158,
    einh_Erfassungsqualitaet = 159, einh_TK25_Blattnummer = 160, einh_ASB_ING_Schluessel = 161, einh_Schadensbewertung = 162,
    einh_Koordinatengenauigkeit = 163, einh_Wegweisernummer = 164, einh_Strassennummer = 165, einh_Zusatzbuchstabe = 166,
    einh_lfd_NK_Nummer = 167, einh_Nullpunktkennung = 168, einh_Unfallursache = 169, einh_Art_der_Verkehrsbeteiligung = 170,
    einh_allgemeine_Unfallursache = 171, einh_Unfaelle_pro_km_und_Jahr = 172, einh_Unfaelle_pro_Mio_Kfz_km = 173, einh_Kfz_pro_Stunde = 174,
    einh_Kfz_pro_Tag = 175, einh_Lkw_pro_Stunde = 176, einh_Lkw_pro_Tag = 177, einh_Ganglinientyp = 178,
    einh_Bilddatei = 179, einh_Tonnen = 200, einh_Kilometer = 201, einh_Meter = 202,
    einh_Dezimeter = 203, einh_Zentimeter = 204, einh_Millimeter = 205, einh_Quadratmeter = 206,
    einh_Quadratmillimeter = 207, einh_Kubikmeter = 208, einh_Kubikzentimeter = 209, einh_Grad_Celsius = 210,
    einh_Lux = 211, einh_Kilowatt = 212, einh_Kilogramm = 213, einh_Stundenkilometer = 214,
    einh_Hektopascal = 215, einh_Hektar = 216, einh_Newton = 219, einh_Kilonewton = 220,
    einh_Newton_pro_Quadratmillimeter = 221, einh_Kilogramm_pro_Quadratmeter = 222, einh_Kilogramm_pro_Kubikmeter = 223, einh_cd_pro_Quadratmeter = 224,
    einh_Kilonewton_pro_Meter = 225, einh_Gramm_pro_Quadratmeter = 226, einh_Liter_pro_Sekunde_und_Meter = 227, einh_Meter_pro_Sekunde = 228,
    einh_Millimeter_pro_Stunde = 229, einh_Kilonewton_pro_Quadratmeter = 230, einh_Mikrometer = 231, einh_Meter_ueber_NN = 232,
    einh_Richtungswinkel = 233, einh_Stunden_pro_Woche = 234, einh_Netzknotennummer = 235, einh_Nullpunktnummer = 236,
    einh_AOA_Kennung = 237, einh_cd_pro_Quadratmeter_und_Lux = 250, einh_Eins_pro_Kilopascal = 251, einh_Gramm_pro_Kubikzentimeter = 252,
    einh_Hertz = 253, einh_Joule_pro_Quadratzentimeter = 254, einh_Kilopascal = 255, einh_Massenanteil = 256,
    einh_Megapascal = 257, einh_Millimeter_pro_1000_Lastzyklen = 258, einh_Pascal = 259, einh_Promille_pro_10000_Lastwechsel = 260,
    einh_Volumenprozent = 261, einh_Zehntel_mm = 262, einh_Megahertz = 263, einh_Liter = 264,
    einh_Meter_pro_Sekunde_Wasserdurchl = 265, einh_Millimeter_Niederschlag = 266, einh_Millisekunde = 267, einh_Prozent_Neigung = 268,
    einh_StVO_Zeichennummer = 269, einh_Waehrung = 300, einh_Betrag = 301, einh_EURO = 302,
    // From 500 on the entries name kinds of value again, as 101 to 106 do.
    einh_DM = 303, einh_Eins_zu_N = 350, einh_Objektverweis = 500, einh_Koordinate = 501,
    // The entries 550 to 559 keep the order of the categories 25 to 34, offset by 525:
    // tkat_geoflaeche 27 corresponds to einh_GM_Surface 552.
    einh_Geometrie = 502, einh_LONGINT = 503, einh_SINGLE = 504, einh_GM_Point = 550,
    einh_GM_Curve = 551, einh_GM_Surface = 552, einh_GM_Solid = 553, einh_GM_MultiPoint = 554,
    einh_GM_MultiCurve = 555, einh_GM_MultiSurface = 556, einh_GM_MultiSolid = 557, einh_PointLocationReference = 558,
    einh_LineLocationReference = 559,
};

} // namespace Verdil

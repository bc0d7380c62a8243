#pragma once
// The kernel's public enumerations. Values are fixed: they cross both facades as
// 32-bit integers and some are stored in files, so never renumber an entry.
// Enumerators carry a short prefix of their enumeration, so that the many small
// enumerations can live side by side in namespace Verdil.

#include <cstdint>

namespace Verdil {

// Severity of a message or exception; lower is more severe.
enum eMeldTyp : int {
    mt_abbruch = -1, mt_fehler = 0, mt_warnung = 2, mt_info = 4,
    mt_debug = 5, mt_logging = 6, mt_statistik = 7,
};

// Log channel of a message; 4 marks a logger that is registered for none.
enum eProtokollTyp : int {
    pt_meldungen = 0, pt_aufrufe = 1, pt_statistiken = 2, pt_statuszeilen = 3,
    pt_keiner = 4,
};

// Kind of a progress report.
enum eFortTyp : int { ft_start = 0, ft_schritt = 1, ft_ende = 2 };

// Character encoding of files.
enum eKodierung : int { kod_isolatin1 = 0, kod_utf8 = 1, kod_windows1252 = 2 };

// Geometry output format.
enum eGeoFormat : int { gf_viakat = 0, gf_kompakt = 1 };

// Modelling of the CTE export.
enum eModellierung : int { mod_express = 0, mod_uml = 1 };

// Element types of values.
enum eTyp : int {
    typ_leer = 10, typ_integer = 11, typ_double = 12, typ_float = 13, typ_boolean = 14,
    typ_datum = 15, typ_koordinate = 16, typ_string = 17, typ_fachobjekt = 18,
    typ_geometrie = 19, typ_binaerdaten = 20, typ_longinteger = 21, typ_punkt = 22,
    typ_pfad = 23, typ_linie = 24, typ_spline = 25, typ_kreisbogen = 26, typ_flaeche = 27,
    typ_volumen = 28, typ_multipunkt = 29, typ_multilinie = 30, typ_multiflaeche = 31,
    typ_multivolumen = 32,
};

// Aggregation of a value.
enum eAggreg : int { agg_ohne = 0, agg_menge = 1, agg_liste = 2 };

// The enumerations that Umgebung::GibTextZuWert can turn into text.
enum eAufzaehlungen : int {
    auf_eAufzaehlungen = 0, auf_eGeoFormat = 1, auf_eGeoTyp = 2, auf_eLinientyp = 3,
    auf_eKoordRefSys = 4, auf_eMeldTyp = 5, auf_eAusnTyp = 6, auf_eFortTyp = 7,
    auf_eProtokollTyp = 8, auf_eBundesland = 9, auf_eEinheitTyp = 10, auf_eMetadaten = 11,
    auf_eRootTag = 12, auf_eImplizit = 13, auf_eErweiterung = 14, auf_eLocObjState = 15,
    auf_eFbGeoTyp = 16, auf_eAktion = 17, auf_eModellierung = 18, auf_eTypKategorie = 19,
    auf_eElementtyp = 20, auf_eEnumeratorTyp = 21, auf_eKodierung = 22,
    auf_eTypkennzeichner = 23, auf_eEinstellung = 24, auf_eTyp = 25, auf_eSort = 26,
    auf_eModelleigenschaft = 27, auf_eBedingungsTyp = 28,
};

// The numbered run-time settings of the environment.
enum eEinstellung : int {
    es_XMLSchema = 0,
    es_XMLSchemavalidierung = 1,
    es_Schluesseltabelleneinbettung = 2,
    es_pCTEZeilenlaenge = 3,
    es_Symbolverschmelzung = 4,
    es_Kennungskorrektur = 5,
    es_Referenzpraefix = 6,
    es_SRSPraefix = 7,
    es_Fachbedeutungen = 8,
    es_FbFehlerbehandlung = 9,
    es_FbListenpruefung = 10,
    es_Schluesseltabellenpruefung = 11,
    es_Ressourcen = 12,
    es_Geometrieformat = 13,
    es_Nebenlaeufigkeit = 14,
    es_Erweiterungen = 15,
    es_StackTrace = 16,
    es_Aufrufprotokoll = 17,
    es_AufrufprotokollEbene = 18,
    es_Speicherverbrauch = 19,
    es_SpeicherverbrauchEbene = 20,
    es_Vergleichsgenauigkeit = 21,
    es_Koordinatengenauigkeit = 22,
    es_ReleaseDatum = 23,
    es_ReleaseVersion = 24,
    es_SchemaDBVersion = 25,
    es_SchemaDBName = 26,
    es_Profile = 27,
    es_Textformat = 28,
    es_ExpressGeometrieformat = 29,
    es_Entwickler = 30,
    es_Protokoll = 31,
    es_GDAL_DATA = 32,
    es_Geometriemeldungen = 33,
    es_Geometriefreigabe = 34,
    es_HerstellungsDatum = 35,
    es_ReferenzGeometrie = 36,
    es_BenutzerKonfiguration = 37,
    es_Dokumentation = 38,
    es_FremddatenVerpacken = 39,
    es_XMLSchemafehlerErlauben = 40,
    es_PlattformKodierung = 41,
    es_Exportmodell = 42,
    es_TimeoutFaktor = 43,
    es_IconvTranskodierer = 44,
    es_DoppelpunkteVermeiden = 45,
    es_SrsInitialisieren = 46,
    es_OrdnerGitterdateien = 47,
    es_Gitterdatei = 48,
    es_AnzahlThreads = 49,
    es_MaxThreads = 50,
    es_BibliotheksVersion = 51,
    es_KurzVersion = 52,
    es_MaxKanal = 53,
    es_StandardKanal = 54,
    es_KanalTimeout = 55,
    es_Backend = 56,
    es_Frontend = 57,
};

// Kind of a property's type descriptor.
enum eTypkennzeichner : int {
    tk_basistyp = 0, tk_dezimalstellen = 1, tk_maxlaenge = 2, tk_hatfestelaenge = 3,
    tk_masseinheit = 4, tk_typkategorie = 5,
};

// Categories of property types (14 to 19 are unused).
enum eTypKategorie : int {
    tkat_objektart = 0, tkat_ganz = 1, tkat_reell = 2, tkat_reellfixiert = 3, tkat_text = 4,
    tkat_textlaenge = 5, tkat_textfixiert = 6, tkat_abgeleitet = 7, tkat_logisch = 8,
    tkat_binaer = 9, tkat_koordinate = 10, tkat_geometrie = 11, tkat_ganzlang = 12,
    tkat_reelleinfach = 13, tkat_schluesseltabelle = 20, tkat_aufzaehlung = 21,
    tkat_konzeptionell = 22, tkat_datum = 23, tkat_uhrzeit = 24, tkat_geopunkt = 25,
    tkat_geolinie = 26, tkat_geoflaeche = 27, tkat_geovolumen = 28, tkat_multigeopunkt = 29,
    tkat_multigeolinie = 30, tkat_multigeoflaeche = 31, tkat_multigeovolumen = 32,
    tkat_pointlocationreference = 33, tkat_linelocationreference = 34,
};

// Kind that every enumerator reports (0 is unused).
enum eEnumeratorTyp : int {
    et_text = 1, et_version = 2, et_schema = 3, et_export = 4, et_fachobjekt = 5,
    et_any = 6, et_objektart = 7, et_geometrie = 8, et_anygeometrie = 9,
    et_profilobjektart = 10, et_profil = 11, et_eigenschaft = 12,
};

enum eGeoTyp : int {
    geo_ohne = 0, geo_punkt = 1, geo_linie = 2, geo_flaeche = 3, geo_rechteck = 4, geo_volumen = 5,
};

enum eLinientyp : int {
    lt_keine = 0, lt_gerade = 1, lt_kreisbogen = 2, lt_klothoide = 3, lt_spline = 4,
};

enum eBundesland : int {
    bl_alle = 0, bl_schleswig_holstein = 1, bl_hamburg = 2, bl_niedersachsen = 3, bl_bremen = 4,
    bl_nordrhein_westfalen = 5, bl_hessen = 6, bl_rheinland_pfalz = 7,
    bl_baden_wuerttemberg = 8, bl_bayern = 9, bl_saarland = 10, bl_berlin = 11,
    bl_brandenburg = 12, bl_mecklenburg_vorpommern = 13, bl_sachsen = 14,
    bl_sachsen_anhalt = 15, bl_thueringen = 16, bl_ohne = 17, bl_autobahn = 18,
};

enum eFbGeoTyp : int {
    fbg_ohne = 0, fbg_alle = 1, fbg_punkt = 2, fbg_linie = 3, fbg_flaeche = 4,
    fbg_volumen = 5, fbg_text = 6,
};

// Code-list versions: 0 none, 1 all built-in, 2-5 the built-in lists 1.3-1.6,
// 6-9 lists read from files.
enum eFbVersion : int {
    fbv_ohne = 0, fbv_alle = 1, fbv_13 = 2, fbv_14 = 3, fbv_15 = 4, fbv_16 = 5,
    fbv_2 = 6, fbv_3 = 7, fbv_4 = 8, fbv_5 = 9,
};

enum eImplizit : int {
    imp_schema = 0, imp_geometrie = 1, imp_geopunkt = 2, imp_geolinie = 3,
    imp_geoflaeche = 4, imp_geovolumen = 5, imp_bbox = 6, imp_signatur = 7,
    imp_internid = 8, imp_objektnr = 9, imp_geoaeste = 10, imp_kennung = 11,
    imp_fremdref = 12, imp_userattr = 13, imp_filename = 14,
};

enum eErweiterung : int {
    erw_viakat = 0, erw_dynamisches_querprofil = 1, erw_bauabrechnung = 2, erw_pelmora = 3,
    erw_gdf = 4, erw_gesamt = 5,
};

enum eLocObjState : int {
    los_original = 0, los_veraendert = 1, los_gueltig = 2, los_markiert = 3, los_zombie = 4,
};

enum eAktion : int {
    akt_erzeugen = 0, akt_vernichten = 1, akt_setzen = 2, akt_hinzufuegen = 3, akt_loeschen = 4,
};

enum eSort : int {
    sort_ohne = 0, sort_alphanumerisch = 1, sort_numerisch = 2, sort_klassenweise = 3,
    sort_normiert = 4, sort_chronologisch = 5,
};

// Bit values of schema conditions.
enum eBedingungsTyp : int {
    bed_ohne = 0, bed_xoder = 1, bed_oder = 2, bed_und = 4, bed_nicht = 8,
};

// Dataset metadata fields (3 is unused).
enum eMetadaten : int {
    md_description = 0, md_author = 1, md_organization = 2, md_originating_system = 4,
    md_authorization = 5, md_schema_identifiers = 6, md_preprocessor_version = 7,
    md_time_stamp = 8,
};

enum eRootTag : int { rt_viakat = 0, rt_feature = 1 };

enum eModelleigenschaft : int {
    me_xmlnamespace = 0, me_xmlnamespaceprefix = 1, me_xmluri = 2,
    me_xmlmetadataelementname = 3, me_xmllocalschemalocation = 4,
    me_xmlpublicschemalocation = 5,
};

// Kinds of XML elements (0 is unused).
enum eElementtyp : int {
    el_object = 1, el_keyvalue = 2, el_collection = 3, el_metadata = 4, el_svcexcrep = 5,
    el_svcexc = 6, el_svcexccode = 7, el_wfsfeaturecollection = 8, el_gmlfeaturemember = 9,
};

// Units of measure and value kinds (100 to 559 with gaps).
enum eEinheitTyp : int {
    einh_Unbelegt = 100, einh_STRING = 101, einh_INTEGER = 102, einh_BOOLEAN = 103,
    einh_REAL = 104, einh_GUID = 105, einh_BINARY = 106, einh_Prozent = 107,
    einh_Promille = 108, einh_Datum = 120, einh_ASB_Datum = 121, einh_Tag = 122,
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
    einh_DM = 303, einh_Eins_zu_N = 350, einh_Objektverweis = 500, einh_Koordinate = 501,
    einh_Geometrie = 502, einh_LONGINT = 503, einh_SINGLE = 504, einh_GM_Point = 550,
    einh_GM_Curve = 551, einh_GM_Surface = 552, einh_GM_Solid = 553, einh_GM_MultiPoint = 554,
    einh_GM_MultiCurve = 555, einh_GM_MultiSurface = 556, einh_GM_MultiSolid = 557, einh_PointLocationReference = 558,
    einh_LineLocationReference = 559,
};

// Coordinate reference systems and height systems: EPSG codes where one exists,
// height systems 100 to 901, the state-specific DHDN systems at
// krs_DHDN_Land + 100 * zone + index (zones 2 to 5, index 1 to 35), and the
// components of reference system names from 65520 on.
enum eKoordRefSys : int {
    krs_undefiniert = 0, krs_verschieden = 1,
    // height systems
    krs_DHHN12_NOH = 100, krs_DHHN12_BW130 = 101, krs_DHHN85_NOH = 140, krs_SNN76_NH = 150,
    krs_SNN56_NH = 156, krs_DHHN92_NH = 160, krs_DHHN2016_NH = 170,
    krs_DHHN12_NOH_NKNI = 800, krs_DHHN12_NOH_NKNII = 801, krs_NIV60_NOH = 820,
    krs_OKN_I_NOH = 830, krs_ALT_NN = 900, krs_VORL_NOH_BY901 = 901,
    // main systems
    krs_42_83_3GK3 = 2397, krs_42_83_3GK4 = 2398, krs_42_83_3GK5 = 2399,
    krs_ETRS89_LatLon = 4258, krs_WGS84_LatLon = 4326, krs_ETRS89_LatLonH = 4937,
    krs_WGS84_LatLonH = 4979, krs_ETRS89_UTM32 = 25832, krs_ETRS89_UTM33 = 25833,
    krs_42_83_6GK2 = 28462, krs_42_83_6GK3 = 28463, krs_RD_Amersfoort = 28992,
    krs_DHDN_3GK2 = 31466, krs_DHDN_3GK3 = 31467, krs_DHDN_3GK4 = 31468, krs_DHDN_3GK5 = 31469,
    // state-specific DHDN systems
    krs_DHDN_Land = 0xE000,
    krs_DHDN_3GK2_BE200 = 57545, krs_DHDN_3GK2_BW100 = 57546, krs_DHDN_3GK2_BY110 = 57547, krs_DHDN_3GK2_BY120 = 57548,
    krs_DHDN_3GK2_HB100 = 57549, krs_DHDN_3GK2_HE100 = 57550, krs_DHDN_3GK2_HE110 = 57551, krs_DHDN_3GK2_HE120 = 57552,
    krs_DHDN_3GK2_HH100 = 57553, krs_DHDN_3GK2_NI000 = 57554, krs_DHDN_3GK2_NI100 = 57555, krs_DHDN_3GK2_NI200 = 57556,
    krs_DHDN_3GK2_NI210 = 57557, krs_DHDN_3GK2_NW101 = 57558, krs_DHDN_3GK2_NW119 = 57559, krs_DHDN_3GK2_NW131 = 57560,
    krs_DHDN_3GK2_NW133 = 57561, krs_DHDN_3GK2_NW158 = 57562, krs_DHDN_3GK2_NW163 = 57563, krs_DHDN_3GK2_NW166 = 57564,
    krs_DHDN_3GK2_NW173 = 57565, krs_DHDN_3GK2_NW174 = 57566, krs_DHDN_3GK2_NW175 = 57567, krs_DHDN_3GK2_NW176 = 57568,
    krs_DHDN_3GK2_NW177 = 57569, krs_DHDN_3GK2_RDN = 57570, krs_DHDN_3GK2_RP101 = 57571, krs_DHDN_3GK2_RP180 = 57572,
    krs_DHDN_3GK2_SH200 = 57573, krs_DHDN_3GK2_SH210 = 57574, krs_DHDN_3GK2_SL159 = 57575, krs_DHDN_3GK2_SL197 = 57576,
    krs_DHDN_3GK2_ST200 = 57577, krs_DHDN_3GK2_TH200 = 57578, krs_DHDN_3GK2_TH210 = 57579,
    krs_DHDN_3GK3_BE200 = 57645, krs_DHDN_3GK3_BW100 = 57646, krs_DHDN_3GK3_BY110 = 57647, krs_DHDN_3GK3_BY120 = 57648,
    krs_DHDN_3GK3_HB100 = 57649, krs_DHDN_3GK3_HE100 = 57650, krs_DHDN_3GK3_HE110 = 57651, krs_DHDN_3GK3_HE120 = 57652,
    krs_DHDN_3GK3_HH100 = 57653, krs_DHDN_3GK3_NI000 = 57654, krs_DHDN_3GK3_NI100 = 57655, krs_DHDN_3GK3_NI200 = 57656,
    krs_DHDN_3GK3_NI210 = 57657, krs_DHDN_3GK3_NW101 = 57658, krs_DHDN_3GK3_NW119 = 57659, krs_DHDN_3GK3_NW131 = 57660,
    krs_DHDN_3GK3_NW133 = 57661, krs_DHDN_3GK3_NW158 = 57662, krs_DHDN_3GK3_NW163 = 57663, krs_DHDN_3GK3_NW166 = 57664,
    krs_DHDN_3GK3_NW173 = 57665, krs_DHDN_3GK3_NW174 = 57666, krs_DHDN_3GK3_NW175 = 57667, krs_DHDN_3GK3_NW176 = 57668,
    krs_DHDN_3GK3_NW177 = 57669, krs_DHDN_3GK3_RDN = 57670, krs_DHDN_3GK3_RP101 = 57671, krs_DHDN_3GK3_RP180 = 57672,
    krs_DHDN_3GK3_SH200 = 57673, krs_DHDN_3GK3_SH210 = 57674, krs_DHDN_3GK3_SL159 = 57675, krs_DHDN_3GK3_SL197 = 57676,
    krs_DHDN_3GK3_ST200 = 57677, krs_DHDN_3GK3_TH200 = 57678, krs_DHDN_3GK3_TH210 = 57679,
    krs_DHDN_3GK4_BE200 = 57745, krs_DHDN_3GK4_BW100 = 57746, krs_DHDN_3GK4_BY110 = 57747, krs_DHDN_3GK4_BY120 = 57748,
    krs_DHDN_3GK4_HB100 = 57749, krs_DHDN_3GK4_HE100 = 57750, krs_DHDN_3GK4_HE110 = 57751, krs_DHDN_3GK4_HE120 = 57752,
    krs_DHDN_3GK4_HH100 = 57753, krs_DHDN_3GK4_NI000 = 57754, krs_DHDN_3GK4_NI100 = 57755, krs_DHDN_3GK4_NI200 = 57756,
    krs_DHDN_3GK4_NI210 = 57757, krs_DHDN_3GK4_NW101 = 57758, krs_DHDN_3GK4_NW119 = 57759, krs_DHDN_3GK4_NW131 = 57760,
    krs_DHDN_3GK4_NW133 = 57761, krs_DHDN_3GK4_NW158 = 57762, krs_DHDN_3GK4_NW163 = 57763, krs_DHDN_3GK4_NW166 = 57764,
    krs_DHDN_3GK4_NW173 = 57765, krs_DHDN_3GK4_NW174 = 57766, krs_DHDN_3GK4_NW175 = 57767, krs_DHDN_3GK4_NW176 = 57768,
    krs_DHDN_3GK4_NW177 = 57769, krs_DHDN_3GK4_RDN = 57770, krs_DHDN_3GK4_RP101 = 57771, krs_DHDN_3GK4_RP180 = 57772,
    krs_DHDN_3GK4_SH200 = 57773, krs_DHDN_3GK4_SH210 = 57774, krs_DHDN_3GK4_SL159 = 57775, krs_DHDN_3GK4_SL197 = 57776,
    krs_DHDN_3GK4_ST200 = 57777, krs_DHDN_3GK4_TH200 = 57778, krs_DHDN_3GK4_TH210 = 57779,
    krs_DHDN_3GK5_BE200 = 57845, krs_DHDN_3GK5_BW100 = 57846, krs_DHDN_3GK5_BY110 = 57847, krs_DHDN_3GK5_BY120 = 57848,
    krs_DHDN_3GK5_HB100 = 57849, krs_DHDN_3GK5_HE100 = 57850, krs_DHDN_3GK5_HE110 = 57851, krs_DHDN_3GK5_HE120 = 57852,
    krs_DHDN_3GK5_HH100 = 57853, krs_DHDN_3GK5_NI000 = 57854, krs_DHDN_3GK5_NI100 = 57855, krs_DHDN_3GK5_NI200 = 57856,
    krs_DHDN_3GK5_NI210 = 57857, krs_DHDN_3GK5_NW101 = 57858, krs_DHDN_3GK5_NW119 = 57859, krs_DHDN_3GK5_NW131 = 57860,
    krs_DHDN_3GK5_NW133 = 57861, krs_DHDN_3GK5_NW158 = 57862, krs_DHDN_3GK5_NW163 = 57863, krs_DHDN_3GK5_NW166 = 57864,
    krs_DHDN_3GK5_NW173 = 57865, krs_DHDN_3GK5_NW174 = 57866, krs_DHDN_3GK5_NW175 = 57867, krs_DHDN_3GK5_NW176 = 57868,
    krs_DHDN_3GK5_NW177 = 57869, krs_DHDN_3GK5_RDN = 57870, krs_DHDN_3GK5_RP101 = 57871, krs_DHDN_3GK5_RP180 = 57872,
    krs_DHDN_3GK5_SH200 = 57873, krs_DHDN_3GK5_SH210 = 57874, krs_DHDN_3GK5_SL159 = 57875, krs_DHDN_3GK5_SL197 = 57876,
    krs_DHDN_3GK5_ST200 = 57877, krs_DHDN_3GK5_TH200 = 57878, krs_DHDN_3GK5_TH210 = 57879,
    krs_RD83_3GK4 = 58178, krs_RD83_3GK5 = 58179,
    // components of reference system names
    krs_komp_Amersfoort = 65520, krs_komp_UTM33 = 65521, krs_komp_UTM32 = 65522,
    krs_komp_XYZ = 65523, krs_komp_6GK3 = 65524, krs_komp_6GK2 = 65525,
    krs_komp_3GK5 = 65526, krs_komp_3GK4 = 65527, krs_komp_3GK3 = 65528,
    krs_komp_3GK2 = 65529, krs_komp_RD = 65530, krs_komp_ETRS89 = 65531,
    krs_komp_WGS84 = 65532, krs_komp_42_83 = 65533, krs_komp_40_83 = 65534,
    krs_komp_DHDN = 65535,
};

} // namespace Verdil

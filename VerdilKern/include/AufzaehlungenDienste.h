#pragma once
// The enumerations that only the enumeration texts use in the kernel: states,
// code-list versions, extensions, dataset metadata and XML element kinds. Values
// are fixed: they cross both facades as 32-bit integers and some are stored in
// files, so never renumber an entry; enumerators carry a short prefix of their
// enumeration.

namespace Verdil {

enum eBundesland : int {
    bl_alle = 0,
    bl_schleswig_holstein = 1,
    bl_hamburg = 2,
    bl_niedersachsen = 3,
    bl_bremen = 4,
    bl_nordrhein_westfalen = 5,
    bl_hessen = 6,
    bl_rheinland_pfalz = 7,
    bl_baden_wuerttemberg = 8,
    bl_bayern = 9,
    bl_saarland = 10,
    bl_berlin = 11,
    bl_brandenburg = 12,
    bl_mecklenburg_vorpommern = 13,
    bl_sachsen = 14,
    bl_sachsen_anhalt = 15,
    bl_thueringen = 16,
    bl_ohne = 17,
    bl_autobahn = 18,
};

enum eFbGeoTyp : int {
    fbg_ohne = 0,
    fbg_alle = 1,
    fbg_punkt = 2,
    fbg_linie = 3,
    fbg_flaeche = 4,
    fbg_volumen = 5,
    fbg_text = 6,
};

// Code-list versions: 0 none, 1 all built-in, 2-5 the built-in lists 1.3-1.6,
// 6-9 lists read from files.
enum eFbVersion : int {
    fbv_ohne = 0,
    fbv_alle = 1,
    fbv_13 = 2,
    fbv_14 = 3,
    fbv_15 = 4,
    fbv_16 = 5,
    fbv_2 = 6,
    fbv_3 = 7,
    fbv_4 = 8,
    fbv_5 = 9,
};

enum eErweiterung : int {
    erw_viakat = 0,
    erw_dynamisches_querprofil = 1,
    erw_bauabrechnung = 2,
    erw_pelmora = 3,
    erw_gdf = 4,
    erw_gesamt = 5,
};

enum eLocObjState : int {
    los_original = 0,
    los_veraendert = 1,
    los_gueltig = 2,
    los_markiert = 3,
    los_zombie = 4,
};

enum eAktion : int {
    akt_erzeugen = 0,
    akt_vernichten = 1,
    akt_setzen = 2,
    akt_hinzufuegen = 3,
    akt_loeschen = 4,
};

enum eSort : int {
    sort_ohne = 0,
    sort_alphanumerisch = 1,
    sort_numerisch = 2,
    sort_klassenweise = 3,
    sort_normiert = 4,
    sort_chronologisch = 5,
};

// Bit values of schema conditions.
enum eBedingungsTyp : int {
    bed_ohne = 0,
    bed_xoder = 1,
    bed_oder = 2,
    bed_und = 4,
    bed_nicht = 8,
};

// Dataset metadata fields (3 is unused).
enum eMetadaten : int {
    md_description = 0,
    md_author = 1,
    md_organization = 2,
    md_originating_system = 4,
    md_authorization = 5,
    md_schema_identifiers = 6,
    md_preprocessor_version = 7,
    md_time_stamp = 8,
};

enum eRootTag : int { rt_viakat = 0, rt_feature = 1 };

enum eModelleigenschaft : int {
    me_xmlnamespace = 0,
    me_xmlnamespaceprefix = 1,
    me_xmluri = 2,
    me_xmlmetadataelementname = 3,
    me_xmllocalschemalocation = 4,
    me_xmlpublicschemalocation = 5,
};

// Kinds of XML elements (0 is unused).
enum eElementtyp : int {
    el_object = 1,
    el_keyvalue = 2,
    el_collection = 3,
    el_metadata = 4,
    el_svcexcrep = 5,
    el_svcexc = 6,
    el_svcexccode = 7,
    el_wfsfeaturecollection = 8,
    el_gmlfeaturemember = 9,
};

} // namespace Verdil

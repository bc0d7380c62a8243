#pragma once
// The enumerations of the environment: its numbered settings, the enumerations it
// turns into text, and the formats and descriptors it is set to. Values are fixed:
// they cross both facades as 32-bit integers and some are stored in files, so never
// renumber an entry; enumerators carry a short prefix of their enumeration.

namespace Verdil {

// Geometry output format.
enum eGeoFormat : int { gf_viakat = 0, gf_kompakt = 1 };

// Modelling of the CTE export.
enum eModellierung : int { mod_express = 0, mod_uml = 1 };

// The enumerations that Umgebung::GibTextZuWert can turn into text.
enum eAufzaehlungen : int {
    auf_eAufzaehlungen = 0,
    auf_eGeoFormat = 1,
    auf_eGeoTyp = 2,
    auf_eLinientyp = 3,
    auf_eKoordRefSys = 4,
    auf_eMeldTyp = 5,
    auf_eAusnTyp = 6,
    auf_eFortTyp = 7,
    auf_eProtokollTyp = 8,
    auf_eBundesland = 9,
    auf_eEinheitTyp = 10,
    auf_eMetadaten = 11,
    auf_eRootTag = 12,
    auf_eImplizit = 13,
    auf_eErweiterung = 14,
    auf_eLocObjState = 15,
    auf_eFbGeoTyp = 16,
    auf_eAktion = 17,
    auf_eModellierung = 18,
    auf_eTypKategorie = 19,
    auf_eElementtyp = 20,
    auf_eEnumeratorTyp = 21,
    auf_eKodierung = 22,
    auf_eTypkennzeichner = 23,
    auf_eEinstellung = 24,
    auf_eTyp = 25,
    auf_eSort = 26,
    auf_eModelleigenschaft = 27,
    auf_eBedingungsTyp = 28,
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
    // XML parsing may fetch schemas from http and https addresses (off).
    es_XMLSchemaNetzzugriff = 58,
    // The base of the profile namespaces; the format version follows it.
    es_ProfilNamensraum = 59,
    // The channel's backend listens on every address, not only on loopback (off).
    es_KanalAlleAdressen = 60,
    // A gzip input may decompress to this many times its size at most (at
    // least 64 MB); 0 sets no bound (100).
    es_MaxEntpackfaktor = 61,
    // The largest answer in megabytes that the channel's frontend or an HTTP
    // input takes (1024).
    es_MaxAntwort = 62,
};

// Kind of a property's type descriptor.
enum eTypkennzeichner : int {
    tk_basistyp = 0,
    tk_dezimalstellen = 1,
    tk_maxlaenge = 2,
    tk_hatfestelaenge = 3,
    tk_masseinheit = 4,
    tk_typkategorie = 5,
};

} // namespace Verdil

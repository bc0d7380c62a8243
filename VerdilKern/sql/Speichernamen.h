#pragma once
// The names a storage database is made of, written once: its service tables and
// the two columns every reader and writer looks for, the keys and value words of
// its metadata table, the keys of the control file, and the placeholder
// parameters a database file is opened with. Stored databases rely on every one
// of them, byte for byte.

namespace Verdil::Speichername {

// Service tables.
inline constexpr char kZwischentabelle[] = "zwischentab";
inline constexpr char kMetadaten[] = "metadaten";
inline constexpr char kKopfdaten[] = "_kopfdaten_";
inline constexpr char kVonNach[] = "_vonnach_";
inline constexpr char kWarteschlange[] = "_warteschlange_";
inline constexpr char kOidgen[] = "_oidgen_";
inline constexpr char kFbliste[] = "_fbliste_";
// The identifier property of the standard's object types and its column.
inline constexpr char kViakatId[] = "VIAKAT_ID";
// The built-in property of a domain object's internal identifier.
inline constexpr char kInternId[] = "InternId";
// The table SpatiaLite keeps its reference systems in; its presence tells that a
// file has been prepared.
inline constexpr char kSpatialRefSys[] = "spatial_ref_sys";
// The source name under which a reader records the objects it loads.
inline constexpr char kQuellname[] = "Verdil";

// Keys of the metadata table; the first five are the reserved ones.
inline constexpr char kVersion[] = "version";
inline constexpr char kKodierung[] = "kodierung";
inline constexpr char kDimension[] = "dimension";
inline constexpr char kAltesFormat[] = "altesformat";
inline constexpr char kMitGuid[] = "mitguid";
inline constexpr char kProfilname[] = "profilname";
inline constexpr char kJa[] = "ja";
inline constexpr char kNein[] = "nein";

// Keys of the control file (always in lower case).
inline constexpr char kStEncoding[] = "encoding";
inline constexpr char kStDimension[] = "dimension";
inline constexpr char kStKoordRefSys[] = "coordrefsys";
inline constexpr char kStGenerischeGeometrie[] = "genericgeometry";
inline constexpr char kStExpress[] = "express";
inline constexpr char kStReduziereGeometrie[] = "reducegeometry";
inline constexpr char kStUeberschreiben[] = "overwrite";
inline constexpr char kStProtokoll[] = "protokoll";
inline constexpr char kStSkript[] = "sqlscript";
inline constexpr char kStProfil[] = "profil";
inline constexpr char kStServer[] = "server";
inline constexpr char kStDatenbank[] = "datenbank";
inline constexpr char kStPort[] = "port";
inline constexpr char kStBenutzer[] = "user";
inline constexpr char kStKennwort[] = "password";
inline constexpr char kStVerbose[] = "verbose";

// The encodings of the control file's key "encoding" and what they become.
inline constexpr char kUtf8[] = "utf-8";
inline constexpr char kUtf8Kurz[] = "utf8";
inline constexpr char kWindows1252[] = "windows-1252";
inline constexpr char kWindows1252Kurz[] = "windows1252";
inline constexpr char kLatin1[] = "iso-8859-1";
inline constexpr char kLatin1Kurz[] = "latin1";
// An empty encoding of the transfer settings reads as this one.
inline constexpr char kUtf8Gross[] = "UTF8";
// The client encoding a connection reads with when none is given, and the one
// a writer engine starts with.
inline constexpr char kClientKodierung[] = "WINDOWS1252";

// The version a database without one is described as, and the default schema.
inline constexpr char kStandardVersion[] = "VIAKAT-2.019";
inline constexpr char kStandardmodell[] = "VIAKAT";
inline constexpr char kOeffentlichesSchema[] = "public";
inline constexpr char kSystemSchema[] = "information_schema";
inline constexpr char kSystemSchemaPraefix[] = "pg_";

// A database file is opened with these: SQLite uses only the file, but the
// parameters must not be empty and tell connections apart (the password is the
// environment's setting DatenbankKennwort).
inline constexpr char kStandardServer[] = "server";
inline constexpr int kStandardPort = 4711;
inline constexpr char kStandardBenutzer[] = "user";

// ------------------------------------------------------------ what the writer names
// Columns every object-type table has, and the one of key tables.
inline constexpr char kOidSpalte[] = "OID";
inline constexpr char kSchemaSpalte[] = "SCHEMA";
// The geometry column of a coordinate property, and those of the geometry kinds
// of versions modelled in EXPRESS.
inline constexpr char kGeometriespalte[] = "the_geom";
inline constexpr char kPunktspalte[] = "__the_point";
inline constexpr char kLinienspalte[] = "__the_line";
inline constexpr char kRegionspalte[] = "__the_region";
inline constexpr char kVolumenspalte[] = "__the_volume";
// The geometry types of geometry columns (a "Z" follows for three dimensions).
inline constexpr char kGeometrietyp[] = "GEOMETRY";
inline constexpr char kPunkttyp[] = "POINT";
inline constexpr char kMultipunkttyp[] = "MULTIPOINT";
inline constexpr char kMultilinientyp[] = "MULTILINESTRING";
inline constexpr char kMultiflaechentyp[] = "MULTIPOLYGON";
inline constexpr char kDimensionZ[] = "Z";
// The catalogue's names the writer asks for by name.
inline constexpr char kGeometrieschema[] = "Geometrieschema";
inline constexpr char kDirektePosition[] = "direct_position";
inline constexpr char kHatLage[] = "hat_Lage";
inline constexpr char kLinienfunktion[] = "Linienfunktion";
inline constexpr char kNetzbereich[] = "Netzbereich";
inline constexpr char kBereichsobjekt[] = "Bereichsobjekt";
inline constexpr char kBoundingBox[] = "BoundingBox";
inline constexpr char kGeoPunkt[] = "GeoPunkt";
inline constexpr char kGeoLinie[] = "GeoLinie";
inline constexpr char kGeoFlaeche[] = "GeoFlaeche";
inline constexpr char kGeoVolumen[] = "GeoVolumen";
inline constexpr char kGeodaetischesDatum[] = "geodaetisches_datum";
inline constexpr char kKoordinatensystem[] = "koordinatensystem";
inline constexpr char kKennung[] = "Kennung";
// The columns of a direct position's row and the prefix of its number.
inline constexpr char kDpBezugssystem[] = "in_pos_ref_system";
inline constexpr char kDpKoordinate[] = "Koordinate";
inline constexpr char kDpKoordinatensystem[] = "in_coordinate_system";
inline constexpr char kDpPunkt[] = "geopunkt";
inline constexpr char kDpPraefix[] = "dp_";
// Words of the option list of a transfer.
inline constexpr char kOptionProfil[] = "profil";
inline constexpr char kOptionSteuerdatei[] = "steuerdatei";

} // namespace Verdil::Speichername

-- Units, object types, data types, inheritance and properties.
--
-- Each type family is written once in staging tables, with the versions it
-- exists in, and expanded into every version below. Staging tables are
-- dropped at the end; the database keeps only its ten tables.
--
-- OIDs: Objektart.OID = version OID * 10000 + the type's staging row number,
-- Eigenschaft.OID = version OID * 100000 + the property's staging row number
-- (a fixed OID where a client knows it). Staging row order is therefore the
-- natural row order of the types of a version and the order of the
-- properties within their owner.

-- Units of measure. A property gets the unit whose text equals its data
-- type's name, so base data types have names that match no unit.
INSERT INTO eEinheitTyp (typ, Beschreibung) VALUES
  (100, 'Unbelegt'), (101, 'STRING'), (102, 'INTEGER'), (103, 'BOOLEAN'), (104, 'REAL'),
  (105, 'GUID'), (106, 'BINARY'), (107, 'Prozent'), (108, 'Promille'), (120, 'Datum'),
  (121, 'ASB_Datum'), (122, 'Tag'), (123, 'Woche'), (124, 'Monat'), (125, 'Jahr'), (126, 'Jahre'),
  (127, 'Monate'), (128, 'Wochen'), (129, 'Tage'), (130, 'Sekunde'), (131, 'Minute'),
  (132, 'Stunde'), (133, 'Sekunden'), (134, 'Millisekunden'), (135, 'Minuten'), (136, 'Stunden'),
  (137, 'Uhrzeit'), (145, 'Grad'), (146, 'Gon'), (148, 'Anzahl'), (149, 'Anzahl_einstellig'),
  (150, 'Anzahl_zweistellig'), (151, 'Anzahl_Klassen'), (152, 'Groesse'), (153, 'Winkel'),
  (154, 'Klassenwert'), (155, 'RTF'), (156, 'RGB_Farbwert'), (157, 'dpi'), (158, 'Farbtiefe'),
  (159, 'Erfassungsqualitaet'), (160, 'TK25_Blattnummer'), (161, 'ASB_ING_Schluessel'),
  (162, 'Schadensbewertung'), (163, 'Koordinatengenauigkeit'), (164, 'Wegweisernummer'),
  (165, 'Strassennummer'), (166, 'Zusatzbuchstabe'), (167, 'lfd_NK_Nummer'),
  (168, 'Nullpunktkennung'), (169, 'Unfallursache'), (170, 'Art_der_Verkehrsbeteiligung'),
  (171, 'allgemeine_Unfallursache'), (172, 'Unfaelle_pro_km_und_Jahr'),
  (173, 'Unfaelle_pro_Mio_Kfz_km'), (174, 'Kfz_pro_Stunde'), (175, 'Kfz_pro_Tag'),
  (176, 'Lkw_pro_Stunde'), (177, 'Lkw_pro_Tag'), (178, 'Ganglinientyp'), (179, 'Bilddatei'),
  (200, 'Tonnen'), (201, 'Kilometer'), (202, 'Meter'), (203, 'Dezimeter'), (204, 'Zentimeter'),
  (205, 'Millimeter'), (206, 'Quadratmeter'), (207, 'Quadratmillimeter'), (208, 'Kubikmeter'),
  (209, 'Kubikzentimeter'), (210, 'Grad_Celsius'), (211, 'Lux'), (212, 'Kilowatt'),
  (213, 'Kilogramm'), (214, 'Stundenkilometer'), (215, 'Hektopascal'), (216, 'Hektar'),
  (219, 'Newton'), (220, 'Kilonewton'), (221, 'Newton_pro_Quadratmillimeter'),
  (222, 'Kilogramm_pro_Quadratmeter'), (223, 'Kilogramm_pro_Kubikmeter'),
  (224, 'cd_pro_Quadratmeter'), (225, 'Kilonewton_pro_Meter'), (226, 'Gramm_pro_Quadratmeter'),
  (227, 'Liter_pro_Sekunde_und_Meter'), (228, 'Meter_pro_Sekunde'), (229, 'Millimeter_pro_Stunde'),
  (230, 'Kilonewton_pro_Quadratmeter'), (231, 'Mikrometer'), (232, 'Meter_ueber_NN'),
  (233, 'Richtungswinkel'), (234, 'Stunden_pro_Woche'), (235, 'Netzknotennummer'),
  (236, 'Nullpunktnummer'), (237, 'AOA_Kennung'), (250, 'cd_pro_Quadratmeter_und_Lux'),
  (251, 'Eins_pro_Kilopascal'), (252, 'Gramm_pro_Kubikzentimeter'), (253, 'Hertz'),
  (254, 'Joule_pro_Quadratzentimeter'), (255, 'Kilopascal'), (256, 'Massenanteil'),
  (257, 'Megapascal'), (258, 'Millimeter_pro_1000_Lastzyklen'), (259, 'Pascal'),
  (260, 'Promille_pro_10000_Lastwechsel'), (261, 'Volumenprozent'), (262, 'Zehntel_mm'),
  (263, 'Megahertz'), (264, 'Liter'), (265, 'Meter_pro_Sekunde_Wasserdurchl'),
  (266, 'Millimeter_Niederschlag'), (267, 'Millisekunde'), (268, 'Prozent_Neigung'),
  (269, 'StVO_Zeichennummer'), (300, 'Waehrung'), (301, 'Betrag'), (302, 'EURO'), (303, 'DM'),
  (350, 'Eins_zu_N'), (500, 'Objektverweis'), (501, 'Koordinate'), (502, 'Geometrie'),
  (503, 'LONGINT'), (504, 'SINGLE'), (550, 'GM_Point'), (551, 'GM_Curve'), (552, 'GM_Surface'),
  (553, 'GM_Solid'), (554, 'GM_MultiPoint'), (555, 'GM_MultiCurve'), (556, 'GM_MultiSurface'),
  (557, 'GM_MultiSolid'), (558, 'PointLocationReference'), (559, 'LineLocationReference');

-- Staging -----------------------------------------------------------------

-- Version sets (column Vers): NULL means every version of the standard that
-- carries types; otherwise a comma list of items "E" (1.003-1.015), "U"
-- (2.016-2.020), "1012" (1.012 alone), "1008-1015", "-1011" (up to 1.011)
-- and "1012-" (from 1.012 on). A version is written Haupt * 1000 + Unter;
-- 1.010.1 counts as 1.010 and repeats its types. The other model's version
-- 2.005 counts as 12005, so that no range of the standard takes it in.

CREATE TABLE stg_typ (
  n      INTEGER PRIMARY KEY,
  Name   TEXT NOT NULL,
  Vers   TEXT,
  Art    TEXT NOT NULL DEFAULT '', -- blank-separated flags: A abstract, S symbol, KT key table,
                                   -- KT+ extensible key table, EN enumeration, K conceptual,
                                   -- UN union, GM geometry model, HF carries a code-list code,
                                   -- DT data type
  Ober   TEXT,                     -- direct supertypes, comma-separated, in Seq order
  Schema TEXT,                     -- set per section below
  Typ    INTEGER NOT NULL DEFAULT 0, -- type category of a data type
  Gen    INTEGER NOT NULL DEFAULT 0, -- precision of a data type
  Uom    TEXT,                       -- unit text of a data type
  Schluessel TEXT);                  -- key tables with the two columns Kennung and Langtext:
                                     -- 'Int' or 'Str' keys

CREATE TABLE stg_eig (
  n       INTEGER PRIMARY KEY,
  Owner   TEXT NOT NULL,
  Name    TEXT NOT NULL,
  Form    TEXT NOT NULL,   -- a attribute, lt long-text attribute, r relation, l relation list,
                           -- m relation set, al attribute list, am attribute set; marks:
                           -- ! mandatory, ~ inverse side, * holds the code-list code
  Ziel    TEXT NOT NULL,   -- target type or data type; short names as in stg_kurz
  Vers    TEXT,            -- expanded where the owner exists and the version is in the set
  Inverse TEXT,
  Kmin    INTEGER,         -- cardinality when not given by the form
  Kmax    INTEGER,
  Laenge  INTEGER NOT NULL DEFAULT 0,
  IstVar  INTEGER NOT NULL DEFAULT 1,
  IstRO   INTEGER NOT NULL DEFAULT 0,
  Flagge  INTEGER NOT NULL DEFAULT 0,
  Minimum TEXT,
  Maximum TEXT,
  Muster  TEXT,
  FixOID  INTEGER);        -- fixed OID (for a row of one version only)

CREATE TABLE stg_kurz (Kurz TEXT PRIMARY KEY, Name TEXT NOT NULL);
INSERT INTO stg_kurz VALUES
  ('Int', 'Ganzzahl'), ('Dbl', 'Gleitkommazahl'), ('Flt', 'Einfachzahl'), ('Bool', 'Wahrheitswert'),
  ('Dat', 'Datum'), ('Koo', 'Koordinatenwert'), ('Str', 'Zeichenkette'), ('Geo', 'Geometriewert'),
  ('Bin', 'Binaerwert'), ('Long', 'Langzahl');

-- Data types ----------------------------------------------------------------

INSERT INTO stg_typ (Name, Vers, Typ, Gen, Uom, Ober) VALUES
  -- base types, also in the other model's version
  ('Ganzzahl',       '1003-2020,12005',  1, 0, NULL, NULL),
  ('Gleitkommazahl', '1003-2020,12005',  2, 0, NULL, NULL),
  ('Festkomma3',     '1003-2020,12005',  3, 3, NULL, NULL),
  ('Zeichenkette',   '1003-2020,12005',  4, 0, NULL, NULL),
  ('Text20',         '1003-2020,12005',  6, 20, NULL, NULL),
  ('Wahrheitswert',  '1003-2020,12005',  8, 0, NULL, NULL),
  ('Binaerwert',     '1003-2020,12005',  9, 0, NULL, NULL),
  ('Koordinatenwert','1003-2020,12005', 10, 0, NULL, NULL),
  ('Geometriewert',  '1003-2020,12005', 11, 0, NULL, NULL),
  ('Langzahl',       '1003-2020,12005', 12, 0, NULL, NULL),
  ('Einfachzahl',    '1003-2020,12005', 13, 0, NULL, NULL),
  -- dates: EXPRESS recognises "Datum" by name, UML has a date category and "Date" by name
  ('Datum',   'E',  6, 10, NULL, NULL),
  ('Datum',   'U', 23, 0, NULL, NULL),
  ('Date',    'U',  6, 10, NULL, NULL),
  ('Uhrzeit', 'U', 24, 0, NULL, NULL),
  -- integers with the day, month and year conversions of EXPRESS versions
  ('Tag',   NULL,    1, 0, NULL, NULL),
  ('Jahr',  NULL,    1, 0, NULL, NULL),
  ('Monat', '-1012', 1, 0, NULL, NULL),  -- a key table from 1.013 on
  -- units by name; "Euro" gets its unit from the reader, "EURO" from the unit table.
  -- Names are unique per version ignoring case, so the two spellings never meet.
  ('Euro',      'E', 2, 0, 'EUR', NULL),
  ('EURO',      'U', 2, 0, 'EUR', NULL),
  ('DM',        NULL, 2, 0, 'DM', NULL),
  ('Meter',     NULL, 2, 0, 'm', NULL),
  ('Kilometer', NULL, 2, 0, 'km', NULL),
  ('Tonnen',    NULL, 2, 0, 't', NULL),
  ('Sekunde',   NULL, 1, 0, 's', NULL),
  ('Stunde',    NULL, 1, 0, 'h', NULL),
  ('Anzahl',    NULL, 1, 0, NULL, NULL),
  ('INTEGER',   NULL, 1, 0, NULL, NULL),
  -- geometry kinds of UML versions
  ('GM_Point',        'U', 25, 0, NULL, NULL),
  ('GM_Curve',        'U', 26, 0, NULL, NULL),
  ('GM_Surface',      'U', 27, 0, NULL, NULL),
  ('GM_Solid',        'U', 28, 0, NULL, NULL),
  ('GM_MultiPoint',   'U', 29, 0, NULL, NULL),
  ('GM_MultiCurve',   'U', 30, 0, NULL, NULL),
  ('GM_MultiSurface', 'U', 31, 0, NULL, NULL),
  ('GM_MultiSolid',   'U', 32, 0, NULL, NULL),
  ('PointLocationReference', '2019', 33, 0, NULL, NULL),
  ('LineLocationReference',  '2019', 34, 0, NULL, NULL),
  -- a derived chain that ends in a text
  ('Ableitung_B', '1015,2019', 7, 0, NULL, 'Zeichenkette'),
  ('Ableitung_A', '1015,2019', 7, 0, NULL, 'Ableitung_B');
UPDATE stg_typ SET Art = 'DT', Schema = 'Datentypen' WHERE Schema IS NULL;

-- Geometry ------------------------------------------------------------------

INSERT INTO stg_typ (Name, Vers, Art, Ober, Schluessel) VALUES
  ('direct_position',        NULL, '', NULL, NULL),
  ('Punkt',                  NULL, '', NULL, NULL),
  ('gerechneter_Punkt',      NULL, '', 'Punkt', NULL),
  ('Linienelement_3D',       NULL, 'A', NULL, NULL),
  ('gerades_Linienelement',  NULL, '', 'Linienelement_3D', NULL),
  ('Kreisbogen',             NULL, '', 'Linienelement_3D', NULL),
  ('Linienelement_Spline',   NULL, '', 'Linienelement_3D', NULL),
  ('Linie',                  NULL, '', NULL, NULL),
  ('Flaeche',                NULL, 'A', NULL, NULL),
  ('Flaechenelement',        NULL, '', 'Flaeche', NULL),
  ('komplexe_Flaeche',       NULL, '', 'Flaeche', NULL),
  ('Linie_Flaechenelement',  NULL, '', NULL, NULL),
  ('Volumen',                NULL, '', NULL, NULL),
  ('Punktobjekt_Modell',     NULL, 'GM', NULL, NULL),
  ('Linienobjekt_Modell',    NULL, 'GM', NULL, NULL),
  ('Flaechenobjekt_Modell',  NULL, 'GM', NULL, NULL),
  ('Volumenobjekt_Modell',   NULL, 'GM', NULL, NULL),
  ('Gebaeude',               NULL, '', 'Flaechenobjekt_Modell', NULL),
  ('allgemeines_Punktobjekt',   NULL, 'HF', 'Punktobjekt_Modell', NULL),
  ('allgemeines_Linienobjekt',  NULL, 'HF', 'Linienobjekt_Modell', NULL),
  ('allgemeines_Flaechenobjekt', NULL, 'HF', 'Flaechenobjekt_Modell', NULL),
  ('allgemeines_Volumenobjekt', NULL, 'HF', 'Volumenobjekt_Modell', NULL),
  -- topology, EXPRESS versions only
  ('Knoten',                  'E', 'A', NULL, NULL),
  ('isolierter_Knoten',       'E', '', 'Knoten', NULL),
  ('nicht_isolierter_Knoten', 'E', '', 'Knoten', NULL),
  ('Kante',                   'E', '', NULL, NULL),
  ('Masche',                  'E', '', NULL, NULL),
  ('Koerper',                 'E', '', NULL, NULL),
  ('Linienfunktion',          '1006-', 'KT', NULL, 'Int'),
  ('tangentialer_Anschluss',  '1007-', 'KT', NULL, 'Int'),
  ('Multigeometrie',          'U', '', NULL, NULL),
  ('Dreieck',                 NULL, '', NULL, NULL),
  ('Dreiecksseite',           NULL, '', NULL, NULL),
  ('Bruchkante',              NULL, 'HF', NULL, NULL),
  ('Geschwindigkeitsband',    '-1012', 'HF', NULL, NULL),
  ('Geschwindigkeitsband',    '1013-', '', NULL, NULL),  -- the code becomes a key table
  ('V_Koor',                  NULL, '', NULL, NULL),
  -- reference systems: texts up to 1.014, key tables in 1.015 and 2.016,
  -- a composed type of three key tables from 2.017 on
  ('geodaetisches_Datum',       '1015', 'KT', NULL, 'Str'),
  ('Koordinatensystem',         '1015', 'KT', NULL, 'Str'),
  ('Koordinatenreferenzsystem', '2016', 'KT', NULL, 'Str'),
  ('Koordinatenreferenzsystem', '2017-', '', NULL, NULL),
  ('Koordinatenreferenzsystem_2D',    '2017-', 'KT', NULL, 'Str'),
  ('Koordinatenreferenzsystem_3D',    '2017-', 'KT', NULL, 'Str'),
  ('Koordinatenreferenzsystem_Hoehe', '2017-', 'KT', NULL, 'Str');
UPDATE stg_typ SET Schema = 'Geometrieschema' WHERE Schema IS NULL;

-- The attribute order of direct_position is its CTE record.
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Inverse) VALUES
  ('direct_position', 'Koordinate',           'al!', 'Dbl', NULL, NULL),
  ('direct_position', 'in_pos_ref_system',    'a', 'Str', '-1014', NULL),
  ('direct_position', 'in_pos_ref_system',    'r', 'geodaetisches_Datum', '1015', NULL),
  ('direct_position', 'in_coordinate_system', 'a', 'Str', '-1014', NULL),
  ('direct_position', 'in_coordinate_system', 'r', 'Koordinatensystem', '1015', NULL),
  ('direct_position', 'in_coord_ref_system',  'r', 'Koordinatenreferenzsystem', 'U', NULL),
  ('direct_position', 'hat_Lage',             'm~', 'Punkt', NULL, 'hat_Lage'),
  -- a point's only written attribute is its position: PUNKT(#n)
  ('Punkt', 'hat_Lage',                     'r', 'direct_position', NULL, 'hat_Lage'),
  ('Punkt', 'stellt_Punktobjekt_dar',       'm~', 'Punktobjekt_Modell', 'E', 'dargestellt_von_Punkt'),
  ('Punkt', 'stellt_Punktobjekt_dar',       'm~', 'Punktobjekt_Modell', 'U', NULL),
  ('Punkt', 'von_Knoten',                   'm~', 'Knoten', 'E', 'hat_Punkt'),
  ('Punkt', 'Beginn_von_Linienelement',     'm~', 'Linienelement_3D', NULL, 'beginnt_bei_Punkt'),
  ('Punkt', 'Ende_von_Linienelement',       'm~', 'Linienelement_3D', NULL, 'endet_bei_Punkt'),
  ('Punkt', 'Zwischenpunkt_von_Kreisbogen', 'm~', 'Kreisbogen', NULL, 'hat_Zwischenpunkt'),
  ('Punkt', 'Stuetzpunkt_in_Spline',        'm~', 'Linienelement_Spline', NULL, 'hat_Stuetzpunkte'),
  ('Linienelement_3D', 'beginnt_bei_Punkt', 'r', 'Punkt', NULL, 'Beginn_von_Linienelement'),
  ('Linienelement_3D', 'endet_bei_Punkt',   'r', 'Punkt', NULL, 'Ende_von_Linienelement'),
  ('Linienelement_3D', 'zu_Linie',          'r~', 'Linie', NULL, 'besteht_aus_Linienelementen'),
  ('Kreisbogen', 'hat_Zwischenpunkt',       'r', 'Punkt', NULL, 'Zwischenpunkt_von_Kreisbogen'),
  ('Linienelement_Spline', 'hat_Stuetzpunkte',       'l', 'Punkt', NULL, 'Stuetzpunkt_in_Spline'),
  ('Linienelement_Spline', 'Tangente_am_Anfang',     'a', 'Dbl', NULL, NULL),
  ('Linienelement_Spline', 'Tangente_am_Ende',       'a', 'Dbl', NULL, NULL),
  ('Linienelement_Spline', 'Kruemmung_am_Anfang',    'a', 'Dbl', NULL, NULL),
  ('Linienelement_Spline', 'Kruemmung_am_Ende',      'a', 'Dbl', NULL, NULL),
  ('Linienelement_Spline', 'geschlossen',            'a', 'Bool', NULL, NULL),
  ('Linienelement_Spline', 'tangentialer_Anschluss', 'a', 'Bool', '-1006', NULL),
  ('Linienelement_Spline', 'tangentialer_Anschluss', 'r', 'tangentialer_Anschluss', '1007-', NULL),
  ('Linie', 'besteht_aus_Linienelementen', 'l', 'Linienelement_3D', NULL, 'zu_Linie'),
  ('Linie', 'stellt_Linienobjekt_dar',     'm~', 'Linienobjekt_Modell', 'E', 'dargestellt_von_Linie'),
  ('Linie', 'stellt_Linienobjekt_dar',     'm~', 'Linienobjekt_Modell', 'U', NULL),
  ('Flaeche', 'stellt_Flaechenobjekt_dar', 'm~', 'Flaechenobjekt_Modell', 'E', 'dargestellt_von_Flaeche'),
  ('Flaeche', 'stellt_Flaechenobjekt_dar', 'm~', 'Flaechenobjekt_Modell', 'U', NULL),
  ('Flaeche', 'erste_Flaeche_in',          'm~', 'komplexe_Flaeche', NULL, 'hat_erste_Flaeche'),
  ('Flaeche', 'zweite_Flaeche_in',         'm~', 'komplexe_Flaeche', NULL, 'hat_zweite_Flaeche'),
  ('Flaechenelement', 'beschrieben_durch_Linien', 'm', 'Linie_Flaechenelement', NULL, NULL),
  ('komplexe_Flaeche', 'hat_erste_Flaeche',  'r', 'Flaeche', NULL, 'erste_Flaeche_in'),
  ('komplexe_Flaeche', 'hat_zweite_Flaeche', 'r', 'Flaeche', NULL, 'zweite_Flaeche_in'),
  ('Linie_Flaechenelement', 'Linie',              'm', 'Linie', NULL, NULL),
  ('Linie_Flaechenelement', 'bei_Linienfunktion', 'a', 'Str', '-1003', NULL),
  ('Linie_Flaechenelement', 'bei_Linienfunktion', 'r', 'Linienfunktion', '1006-', NULL),
  ('Volumen', 'hat_Flaeche',               'm', 'Flaeche', NULL, NULL),
  ('Volumen', 'stellt_Volumenobjekt_dar',  'm~', 'Volumenobjekt_Modell', 'E', 'dargestellt_von_Volumen'),
  ('Volumen', 'stellt_Volumenobjekt_dar',  'm~', 'Volumenobjekt_Modell', 'U', NULL),
  -- geometry models: relations to geometry objects in EXPRESS, geometry attributes in UML
  ('Punktobjekt_Modell',    'dargestellt_von_Punkt',   'm', 'Punkt', 'E', 'stellt_Punktobjekt_dar'),
  ('Punktobjekt_Modell',    'dargestellt_von_Punkt',   'a', 'GM_MultiPoint', 'U', NULL),
  ('Punktobjekt_Modell',    'dargestellt_von_Knoten',  'm', 'Knoten', 'E', NULL),
  ('Linienobjekt_Modell',   'dargestellt_von_Linie',   'm', 'Linie', 'E', 'stellt_Linienobjekt_dar'),
  ('Linienobjekt_Modell',   'dargestellt_von_Linie',   'a', 'GM_MultiCurve', 'U', NULL),
  ('Linienobjekt_Modell',   'dargestellt_von_Kante',   'm', 'Kante', 'E', NULL),
  ('Flaechenobjekt_Modell', 'dargestellt_von_Flaeche', 'm', 'Flaeche', 'E', 'stellt_Flaechenobjekt_dar'),
  ('Flaechenobjekt_Modell', 'dargestellt_von_Flaeche', 'a', 'GM_MultiSurface', 'U', NULL),
  ('Flaechenobjekt_Modell', 'dargestellt_von_Masche',  'm', 'Masche', 'E', NULL),
  ('Volumenobjekt_Modell',  'dargestellt_von_Volumen', 'm', 'Volumen', 'E', 'stellt_Volumenobjekt_dar'),
  ('Volumenobjekt_Modell',  'dargestellt_von_Volumen', 'a', 'GM_MultiSolid', 'U', NULL),
  ('Volumenobjekt_Modell',  'dargestellt_von_Koerper', 'm', 'Koerper', 'E', NULL),
  ('Knoten', 'hat_Punkt',       'm', 'Punkt', NULL, 'von_Knoten'),
  ('Knoten', 'Beginn_von',      'm~', 'Kante', NULL, 'beginnt_bei_Knoten'),
  ('Knoten', 'Ende_von',        'm~', 'Kante', NULL, 'endet_bei_Knoten'),
  ('Knoten', 'liegt_in_Masche', 'm', 'Masche', NULL, NULL),
  -- an edge carries both pairs of node names: the GML reader sets
  -- beginnt_bei/endet_bei, the writer reads beginnt_bei_Knoten/endet_bei_Knoten
  ('Kante', 'beginnt_bei_Knoten', 'r', 'nicht_isolierter_Knoten', NULL, 'Beginn_von'),
  ('Kante', 'endet_bei_Knoten',   'r', 'nicht_isolierter_Knoten', NULL, 'Ende_von'),
  ('Kante', 'beginnt_bei',        'r', 'nicht_isolierter_Knoten', NULL, 'Beginn_von'),
  ('Kante', 'endet_bei',          'r', 'nicht_isolierter_Knoten', NULL, 'Ende_von'),
  ('Kante', 'begrenzt_Masche',    'm', 'Masche', NULL, NULL),
  ('Kante', 'hat_Linie',          'm', 'Linie', NULL, NULL),
  ('Masche', 'enthaelt_Knoten',   'm', 'isolierter_Knoten', NULL, NULL),
  ('Masche', 'hat_Kante',         'm', 'Kante', NULL, NULL),
  ('Masche', 'begrenzt_Koerper',  'm', 'Koerper', NULL, NULL),
  ('Masche', 'hat_Flaeche',       'm', 'Flaeche', NULL, NULL),
  ('Koerper', 'hat_Masche',       'm', 'Masche', NULL, NULL),
  ('Multigeometrie', 'Punktgeometrie',    'a', 'GM_Point', NULL, NULL),
  ('Multigeometrie', 'Liniengeometrie',   'a', 'GM_Curve', NULL, NULL),
  ('Multigeometrie', 'Flaechengeometrie', 'a', 'GM_Surface', NULL, NULL),
  -- lists keep duplicates
  ('Dreieck', 'hat_Punkte',               'l', 'Punkt', NULL, NULL),
  ('Dreieck', 'hat_Seiteneigenschaften',  'l', 'Dreiecksseite', 'E', NULL),
  ('Dreieck', 'Seiteneigenschaft',        'l', 'Dreiecksseite', 'U', NULL),
  ('Bruchkante', 'hat_Punkt',             'l', 'Punkt', NULL, NULL),
  ('Geschwindigkeitsband', 'hat_V_Koor',  'l', 'V_Koor', NULL, NULL),
  ('Geschwindigkeitsband', 'Art_Geschwindigkeitsband', 'r', 'Art_Geschwindigkeitsband', '1013-', NULL),
  ('V_Koor', 'Station',        'a', 'Dbl', NULL, NULL),
  ('V_Koor', 'Geschwindigkeit', 'a', 'Dbl', NULL, NULL),
  ('Koordinatenreferenzsystem', 'System_2D',    'r', 'Koordinatenreferenzsystem_2D', '2017-', NULL),
  ('Koordinatenreferenzsystem', 'System_3D',    'r', 'Koordinatenreferenzsystem_3D', '2017-', NULL),
  ('Koordinatenreferenzsystem', 'System_Hoehe', 'r', 'Koordinatenreferenzsystem_Hoehe', '2017-', NULL);

-- Historisation and the road network -----------------------------------------
-- Historised types have historisches_Objekt, or a historised base, as their
-- first supertype. In EXPRESS versions a type that may be referred to as a
-- real or a symbolic object has an X_abstrakt supertype and an X_Symbol twin.

INSERT INTO stg_typ (Name, Vers, Art, Ober, Schluessel) VALUES
  ('historisches_Objekt',          NULL, 'A', NULL, NULL),
  ('Punktobjekt',                  NULL, '', 'historisches_Objekt', NULL),
  ('Streckenobjekt',               NULL, '', 'historisches_Objekt', NULL),
  ('Bereichsobjekt',               NULL, '', 'historisches_Objekt', NULL),
  ('Punktobjekt_hist',             '-1014', '', 'Punktobjekt', NULL),
  ('Streckenobjekt_hist',          '-1014', '', 'Streckenobjekt', NULL),
  ('Bereichsobjekt_hist',          '-1014', '', 'Bereichsobjekt', NULL),
  ('Punktobjekt_o_Bereichsobjekt', '-1011', '', 'historisches_Objekt', NULL),
  ('VIAKAT_Objekt',                '1015', 'A', NULL, NULL),
  ('Strasse',             'E', '', 'historisches_Objekt,Strasse_abstrakt', NULL),
  ('Strasse',             'U', '', 'historisches_Objekt', NULL),
  ('Strasse_abstrakt',    'E', 'A', NULL, NULL),
  ('Strasse_Symbol',      'E', 'S', 'Strasse_abstrakt', NULL),
  ('Strassenbezeichnung', NULL, '', NULL, NULL),
  ('Strassenklasse',      '-1007', 'KT', NULL, 'Int'),
  ('Strassenklasse',      '1008-', 'KT', NULL, 'Str'),
  ('Netzknoten',          'E', '', 'historisches_Objekt,Netzknoten_abstrakt', NULL),
  ('Netzknoten',          'U', '', 'historisches_Objekt', NULL),
  ('Netzknoten_abstrakt', 'E', 'A', NULL, NULL),
  ('Netzknoten_Symbol',   'E', 'S', 'Netzknoten_abstrakt', NULL),
  ('Nullpunkt',           'E', '', 'historisches_Objekt,Nullpunkt_abstrakt', NULL),
  ('Nullpunkt',           'U', '', 'historisches_Objekt', NULL),
  ('Nullpunkt_abstrakt',  'E', 'A', NULL, NULL),
  ('Nullpunkt_Symbol',    'E', 'S', 'Nullpunkt_abstrakt', NULL),
  ('Nullpunktort',        '-1010', '', NULL, NULL),
  ('Nullpunktsort',       '1011-', '', NULL, NULL),
  ('Nullpunktart',        '1009-', 'KT', NULL, 'Int'),
  ('Abschnitt_oder_Ast',  'E', '', 'historisches_Objekt,Abschnitt_oder_Ast_abstrakt', NULL),
  ('Abschnitt_oder_Ast',  'U', '', 'historisches_Objekt', NULL),
  ('Abschnitt_oder_Ast_abstrakt', 'E', 'A', NULL, NULL),
  ('Abschnitt_oder_Ast_Symbol',   'E', 'S', 'Abschnitt_oder_Ast_abstrakt', NULL),
  ('Abschnitt',           NULL, '', 'Abschnitt_oder_Ast', NULL),
  ('Ast',                 NULL, '', 'Abschnitt_oder_Ast', NULL),
  ('Funktion_Ast',        '-1013', 'KT', NULL, 'Int'),
  ('Funktion_des_Astes',  '1014-', '', 'historisches_Objekt', NULL),
  ('Tab_Funktion_des_Astes', '1014-', 'KT', NULL, 'Str'),
  ('Seitenarm',           '1014-', 'KT', NULL, 'Str'),
  ('Zweig_der_Trennung',  '1014-', 'KT', NULL, 'Str'),
  ('Strassenpunkt',       NULL, '', 'historisches_Objekt', NULL),
  ('Strassenpunkt_PO',    '-1011', '', 'Strassenpunkt', NULL),
  ('Strassenpunkt_PoB',   '-1011', '', 'Strassenpunkt', NULL),
  ('Strassenpunkt_TA',    '-1011', '', 'Strassenpunkt', NULL),
  ('verallgemeinerte_Strecke', NULL, 'A', NULL, NULL),
  ('Netzbereichskomponente',   NULL, 'A', NULL, NULL),
  ('Teilabschnitt',       NULL, '', 'historisches_Objekt,verallgemeinerte_Strecke,Netzbereichskomponente', NULL),
  ('Teilabschnitt_SO',    '-1011', '', 'Teilabschnitt', NULL),
  ('Teilabschnitt_NB',    '-1011', '', 'Teilabschnitt', NULL),
  ('Teilabschnitt_Str',   '-1011', '', 'Teilabschnitt', NULL),
  ('Teilabschnitt_IdNT',  '-1011', 'K', 'Teilabschnitt', NULL),
  ('Strecke_SO',          '-1011', '', 'historisches_Objekt,verallgemeinerte_Strecke,Netzbereichskomponente', NULL),
  ('Strecke',             '1012-', '', 'historisches_Objekt,verallgemeinerte_Strecke,Netzbereichskomponente', NULL),
  ('Netzbereich',         NULL, '', 'historisches_Objekt,Netzbereichskomponente', NULL),
  ('identisches_Netzteil', NULL, '', NULL, NULL),
  ('Netzaenderung',       NULL, '', 'historisches_Objekt', NULL),
  ('Objekt_ID',           '1012-', '', NULL, NULL),
  ('Punktvermarkung',     '-1011', '', NULL, NULL),
  ('Vermessungspunkt',    '-1011', '', NULL, NULL),
  ('Strasse_Netzknoten',  'E', '', NULL, NULL),
  ('Block',               'E', '', NULL, NULL),
  ('Betriebskilometer',   'E', '', NULL, NULL),
  ('BAB_Knotennummer',    'E', '', 'historisches_Objekt', NULL),
  ('BAB_Knotenpunkt_Nummer', 'U', '', 'historisches_Objekt', NULL),
  ('Strassenelement',     NULL, '', 'historisches_Objekt', NULL),
  ('Strassenelement_Symbol', 'E', 'S', NULL, NULL),
  ('Strassenelementpunkt', NULL, '', 'historisches_Objekt', NULL),
  ('Teilelement',         NULL, '', 'historisches_Objekt', NULL),
  ('Verbindungspunkt',    NULL, '', 'historisches_Objekt', NULL),
  ('Verbindungspunkt_Symbol', 'E', 'S', NULL, NULL),
  ('GDF_Verbindungspunkt',   'E', '', 'historisches_Objekt,Punktobjekt_Modell', NULL),
  ('Wassereinleitungspunkt', 'E', '', 'historisches_Objekt,Punktobjekt_Modell', NULL),
  ('Teilnetz',            'E', '', 'historisches_Objekt', NULL),
  ('Route',               'E', '', 'historisches_Objekt', NULL),
  ('Routenkomponente',    'E', '', 'historisches_Objekt,Linienobjekt_Modell', NULL);
UPDATE stg_typ SET Schema = 'Netzschema' WHERE Schema IS NULL;

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Inverse) VALUES
  ('historisches_Objekt', 'gueltig_von', 'a', 'Dat', NULL, NULL),
  ('historisches_Objekt', 'gueltig_bis', 'a', 'Dat', NULL, NULL),
  ('historisches_Objekt', 'hat_Vorgaenger_hist_Objekt', 'r', 'historisches_Objekt', NULL, NULL),
  ('Punktobjekt', 'bei_Strassenpunkt',     'm', 'Strassenpunkt_PO', '-1011', 'gehoert_zu_PO'),
  ('Punktobjekt', 'bei_Strassenpunkt',     'm', 'Strassenpunkt', '1012-', NULL),
  ('Punktobjekt', 'Geometrie_Punktobjekt', 'a', 'GM_Point', '2017-', NULL),
  ('Streckenobjekt', 'hat_Strecke',        'm', 'verallgemeinerte_Strecke', NULL, 'zu_Streckenobjekt'),
  ('Streckenobjekt', 'Geometrie_Streckenobjekt', 'a', 'GM_Curve', '2017-', NULL),
  ('Bereichsobjekt', 'hat_Netzbereich',    'm', 'Netzbereich', NULL, 'zu_Bereichsobjekt'),
  ('Punktobjekt_o_Bereichsobjekt', 'ist_Punktobjekt',    'm', 'Strassenpunkt_PoB', NULL, 'Punktobjekt_o_Bereichsobjekt'),
  ('Punktobjekt_o_Bereichsobjekt', 'ist_Bereichsobjekt', 'm', 'Netzbereich', NULL, NULL),
  ('Strasse', 'hat_Strassenbezeichnung',  'r', 'Strassenbezeichnung', NULL, 'von_Strasse'),
  ('Strasse', 'hat_Abschnitt_oder_Ast',   'm', 'Abschnitt_oder_Ast', 'E', 'gehoert_zu_Strasse'),
  ('Strasse', 'hat_Strassenbezugsobjekt', 'm', 'Abschnitt_oder_Ast', 'U', 'zu_Strasse'),
  ('Strassenbezeichnung', 'Strassenklasse',  'r', 'Strassenklasse', NULL, NULL),
  ('Strassenbezeichnung', 'Strassennummer',  'a', 'Str', NULL, NULL),
  ('Strassenbezeichnung', 'Zusatzbuchstabe', 'a', 'Str', NULL, NULL),
  ('Strassenbezeichnung', 'von_Strasse',     'm~', 'Strasse', NULL, 'hat_Strassenbezeichnung'),
  ('Netzknoten', 'Numerierungsbezirk', 'a', 'Str', NULL, NULL),
  ('Netzknoten', 'Nummer',             'a', 'Str', NULL, NULL),
  ('Nullpunkt', 'in_Netzknoten',     'r', 'Netzknoten', NULL, NULL),
  ('Nullpunkt', 'Zusatz',            'a', 'Str', NULL, NULL),
  ('Nullpunkt', 'hat_Nullpunktort',  'm', 'Nullpunktort', '-1010', NULL),
  ('Nullpunkt', 'hat_Nullpunktsort', 'm', 'Nullpunktsort', '1011-', NULL),
  -- the zero-point location: a flag up to 1.008, a key table from 1.009 on;
  -- from 1.012 on it refers to a road point instead of carrying the station
  ('Nullpunktort',  'zentraler_Nullpunkt',  'a', 'Bool', '-1008', NULL),
  ('Nullpunktort',  'Nullpunktart',         'r', 'Nullpunktart', '1009-', NULL),
  ('Nullpunktsort', 'Nullpunktart',         'r', 'Nullpunktart', NULL, NULL),
  ('Nullpunktort',  'auf_Abschnitt_oder_Ast', 'm', 'Abschnitt_oder_Ast', NULL, NULL),
  ('Nullpunktsort', 'auf_Abschnitt_oder_Ast', 'm', 'Abschnitt_oder_Ast', '-1011', NULL),
  ('Nullpunktsort', 'bei_Strassenpunkt',      'm', 'Strassenpunkt', '1012-', NULL),
  ('Abschnitt_oder_Ast', 'beginnt_bei_NP',     'r', 'Nullpunkt_abstrakt', 'E', NULL),
  ('Abschnitt_oder_Ast', 'beginnt_bei_NP',     'r', 'Nullpunkt', 'U', NULL),
  ('Abschnitt_oder_Ast', 'endet_bei_NP',       'r', 'Nullpunkt_abstrakt', 'E', NULL),
  ('Abschnitt_oder_Ast', 'endet_bei_NP',       'r', 'Nullpunkt', 'U', NULL),
  ('Abschnitt_oder_Ast', 'gehoert_zu_Strasse', 'r', 'Strasse_abstrakt', 'E', 'hat_Abschnitt_oder_Ast'),
  ('Abschnitt_oder_Ast', 'zu_Strasse',         'r', 'Strasse', 'U', 'hat_Strassenbezugsobjekt'),
  ('Abschnitt_oder_Ast', 'Laenge',             'a', 'Dbl', NULL, NULL),
  ('Abschnitt_oder_Ast', 'hat_Teilabschnitt',  'm~', 'Teilabschnitt', NULL, 'auf_Abschnitt_oder_Ast'),
  ('Abschnitt_oder_Ast', 'hat_Strassenpunkt',  'm~', 'Strassenpunkt', NULL, 'auf_Abschnitt_oder_Ast'),
  ('Abschnitt_oder_Ast', 'Liniengeometrie',    'a', 'GM_Curve', 'U', NULL),
  ('Abschnitt_oder_Ast', 'Funktion',           'r', 'Funktion_Ast', '-1013', NULL),
  ('Abschnitt_oder_Ast', 'Abschnitts_Astnummer', 'a!', 'Str', '2017-', NULL),
  ('Abschnitt', 'Seitenarm',                     'a', 'Bool', '-1013', NULL),
  ('Abschnitt', 'Seitenarm',                     'r!', 'Seitenarm', '1014-', NULL),
  ('Abschnitt', 'getrennt_verlaufende_Fahrbahn', 'r!', 'Zweig_der_Trennung', '1014-', NULL),
  ('Funktion_des_Astes', 'Funktion',    'r', 'Tab_Funktion_des_Astes', NULL, NULL),
  ('Funktion_des_Astes', 'hat_Strecke', 'm', 'Teilabschnitt', NULL, NULL),
  ('Strassenpunkt', 'auf_Abschnitt_oder_Ast',         'm', 'Abschnitt_oder_Ast', NULL, 'hat_Strassenpunkt'),
  ('Strassenpunkt', 'Station',                        'a', 'Dbl', NULL, NULL),
  ('Strassenpunkt', 'Abstand_zur_Bestandsachse',      'a', 'Dbl', NULL, NULL),
  ('Strassenpunkt', 'Abstand_zur_Fahrbahnoberkante',  'a', 'Dbl', NULL, NULL),
  ('Strassenpunkt', 'Kilometrierung',                 'a', 'Dbl', '1012-', NULL),
  ('Strassenpunkt', 'Blocknummer',                    'a', 'Str', '1012-', NULL),
  ('Strassenpunkt_PO',  'gehoert_zu_PO',  'm~', 'Punktobjekt', NULL, 'bei_Strassenpunkt'),
  ('Strassenpunkt_PoB', 'Punktobjekt_o_Bereichsobjekt', 'm~', 'Punktobjekt_o_Bereichsobjekt', NULL, 'ist_Punktobjekt'),
  ('Strassenpunkt_TA',  'Beginn_von_TA',  'm~', 'Teilabschnitt', NULL, 'beginnt_bei_SP'),
  ('Strassenpunkt_TA',  'Ende_von_TA',    'm~', 'Teilabschnitt', NULL, 'endet_bei_SP'),
  ('verallgemeinerte_Strecke', 'zu_Streckenobjekt', 'r~', 'Streckenobjekt', NULL, 'hat_Strecke'),
  ('Netzbereichskomponente',   'in_Netzbereich',    'r~', 'Netzbereich', NULL, 'enthaelt_Netzbereichskomp'),
  -- stretches end at road points up to 2.019 and carry their stations in 2.020
  ('Teilabschnitt', 'auf_Abschnitt_oder_Ast', 'r', 'Abschnitt_oder_Ast', NULL, 'hat_Teilabschnitt'),
  ('Teilabschnitt', 'beginnt_bei_SP',     'r', 'Strassenpunkt_TA', '-1011', 'Beginn_von_TA'),
  ('Teilabschnitt', 'endet_bei_SP',       'r', 'Strassenpunkt_TA', '-1011', 'Ende_von_TA'),
  ('Teilabschnitt', 'beginnt_bei_SP',     'r', 'Strassenpunkt', '1012-2019', NULL),
  ('Teilabschnitt', 'endet_bei_SP',       'r', 'Strassenpunkt', '1012-2019', NULL),
  ('Teilabschnitt', 'Station_von',        'a', 'Dbl', '2020', NULL),
  ('Teilabschnitt', 'Station_bis',        'a', 'Dbl', '2020', NULL),
  ('Teilabschnitt', 'Kilometrierung_von', 'a', 'Dbl', '2020', NULL),
  ('Teilabschnitt', 'Kilometrierung_bis', 'a', 'Dbl', '2020', NULL),
  ('Teilabschnitt', 'Blocknummer_von',    'a', 'Dbl', '2020', NULL),
  ('Teilabschnitt', 'Blocknummer_bis',    'a', 'Dbl', '2020', NULL),
  ('Teilabschnitt_Str',  'in_Strecke',    'r', 'Strecke_SO', NULL, NULL),
  ('Teilabschnitt_IdNT', 'altes_Netzteil', 'm', 'identisches_Netzteil', NULL, 'war_Teilabschnitt'),
  ('Teilabschnitt_IdNT', 'neues_Netzteil', 'm', 'identisches_Netzteil', NULL, 'wurde_zu_Teilabschnitt'),
  ('Strecke_SO', 'entlang_Teilabschnitt',      'l', 'Teilabschnitt_Str', NULL, NULL),
  ('Strecke',    'entlang_Teilabschnitt',      'l', 'Teilabschnitt', 'E', NULL),
  ('Strecke',    'entlang_Streckenkomponente', 'l', 'Teilabschnitt', 'U', NULL),
  ('Netzbereich', 'zu_Bereichsobjekt',         'm~', 'Bereichsobjekt', NULL, 'hat_Netzbereich'),
  ('Netzbereich', 'enthaelt_Netzbereichskomp', 'm', 'Netzbereichskomponente', NULL, 'in_Netzbereich'),
  ('Netzbereich', 'enthaelt_Netzbereich',      'm', 'Netzbereich', '1012-', NULL),
  ('Netzbereich', 'enthaelt_Strecke',          'm', 'Strecke', '1012-', NULL),
  ('Netzbereich', 'enthaelt_Teilabschnitt',    'm', 'Teilabschnitt', '1012-', NULL),
  ('identisches_Netzteil', 'Teil_von_Ereignis',       'm~', 'Netzaenderung', NULL, 'identisches_Netzteil'),
  ('identisches_Netzteil', 'war_Teilabschnitt',       'm~', 'Teilabschnitt_IdNT', '-1011', 'altes_Netzteil'),
  ('identisches_Netzteil', 'wurde_zu_Teilabschnitt',  'm~', 'Teilabschnitt_IdNT', '-1011', 'neues_Netzteil'),
  ('identisches_Netzteil', 'hat_Objekt_ID',           'm', 'Objekt_ID', '1012-', NULL),
  ('Netzaenderung', 'identisches_Netzteil', 'm', 'identisches_Netzteil', NULL, 'Teil_von_Ereignis'),
  ('Punktvermarkung', 'von_Vermessungspunkt', 'm', 'Vermessungspunkt', NULL, NULL),
  ('Vermessungspunkt', 'Punktnummer', 'a', 'Str', NULL, NULL),
  ('Strasse_Netzknoten', 'hat_Strassenbezeichnung', 'r', 'Strassenbezeichnung', NULL, NULL),
  ('Strasse_Netzknoten', 'hat_Netzknoten',          'r', 'Netzknoten', NULL, NULL),
  ('Block', 'auf_Strasse', 'r', 'Strasse', NULL, NULL),
  ('Block', 'Blocknummer', 'a', 'Str', NULL, NULL),
  ('Betriebskilometer', 'in_Block',       'r', 'Block', NULL, NULL),
  ('Betriebskilometer', 'Kilometrierung', 'a', 'Dbl', NULL, NULL),
  ('BAB_Knotennummer', 'auf_Strasse',    'r', 'Strasse', NULL, NULL),
  ('BAB_Knotennummer', 'Knotennummer',   'a', 'Int', NULL, NULL),
  ('BAB_Knotennummer', 'Buchstabe',      'a', 'Str', NULL, NULL),
  ('BAB_Knotennummer', 'von_Netzknoten', 'r', 'Netzknoten', NULL, NULL),
  ('BAB_Knotenpunkt_Nummer', 'auf_Strasse',  'r', 'Strasse', NULL, NULL),
  ('BAB_Knotenpunkt_Nummer', 'Knotennummer', 'a', 'Int', NULL, NULL),
  ('BAB_Knotenpunkt_Nummer', 'Buchstabe',    'a', 'Str', NULL, NULL),
  ('Strassenelement', 'Laenge',                'a', 'Dbl', NULL, NULL),
  ('Strassenelement', 'dargestellt_von_Linie', 'm', 'Linie', 'E', NULL),
  ('Strassenelement', 'Liniengeometrie',       'a', 'GM_Curve', 'U', NULL),
  ('Strassenelementpunkt', 'auf_Strassenelement', 'r', 'Strassenelement', NULL, NULL),
  ('Strassenelementpunkt', 'Station',             'a', 'Dbl', NULL, NULL),
  ('Teilelement', 'auf_Strassenelement',          'r', 'Strassenelement', NULL, NULL),
  ('Teilelement', 'beginnt_bei_Strassenelempkt',  'r', 'Strassenelementpunkt', '-2019', NULL),
  ('Teilelement', 'endet_bei_Strassenelempkt',    'r', 'Strassenelementpunkt', '-2019', NULL),
  ('Teilelement', 'Station_von',                  'a', 'Dbl', '2020', NULL),
  ('Teilelement', 'Station_bis',                  'a', 'Dbl', '2020', NULL),
  ('Verbindungspunkt', 'Beginn_von_Strassenelement', 'm', 'Strassenelement', NULL, NULL),
  ('Verbindungspunkt', 'Ende_von_Strassenelement',   'm', 'Strassenelement', NULL, NULL),
  ('Verbindungspunkt', 'dargestellt_von_Punkt',      'm', 'Punkt', 'E', NULL),
  ('Teilnetz', 'enthaelt_Teilnetzkomponente', 'm', 'Routenkomponente', NULL, NULL),
  ('Route', 'entlang_Routenkomponente',       'l', 'Routenkomponente', NULL, NULL),
  ('Routenkomponente', 'hat_Vorgaenger', 'm', 'Routenkomponente', NULL, 'hat_Nachfolger'),
  ('Routenkomponente', 'hat_Nachfolger', 'm', 'Routenkomponente', NULL, 'hat_Vorgaenger');

-- The road of 2.019 in a fixed property order, two of them with OIDs that
-- clients know.
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, FixOID) VALUES
  ('Strasse', 'VIAKAT_ID',      'a',  'Str', '2019', NULL),
  ('Strasse', 'Bezeichnung',    'a',  'Str', '2019', NULL),
  ('Strasse', 'Strassenklasse', 'r!', 'Strassenklasse', '2019', 1234),
  ('Strasse', 'Achse',          'a',  'GM_MultiCurve', '2019', 1240);

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers)
SELECT o.Owner, a.Name, 'a', 'Dbl', o.Vers
FROM (SELECT 'Nullpunktort' AS Owner, NULL AS Vers UNION ALL SELECT 'Nullpunktsort', '-1011') o,
     (SELECT 1 AS i, 'Station' AS Name UNION ALL SELECT 2, 'Abstand_zur_Bestandsachse'
      UNION ALL SELECT 3, 'Abstand_zur_Fahrbahnoberkante') a
ORDER BY o.Owner, a.i;

-- Districts and parcels -------------------------------------------------------

INSERT INTO stg_typ (Name, Vers, Art, Ober, Schluessel) VALUES
  ('Verwaltungsbezirk_abstrakt', 'E', 'A', NULL, NULL),
  ('Verwaltungsbezirk_Symbol',   'E', 'S', 'Verwaltungsbezirk_abstrakt', NULL),
  ('Staat',                  'E', '', 'historisches_Objekt,Verwaltungsbezirk_abstrakt', NULL),
  ('Bundesland',             'E', '', 'historisches_Objekt,Verwaltungsbezirk_abstrakt', NULL),
  ('Regierungsbezirk',       'E', '', 'historisches_Objekt,Verwaltungsbezirk_abstrakt', NULL),
  ('Kreis_kreisfreie_Stadt', 'E', '', 'historisches_Objekt,Verwaltungsbezirk_abstrakt', NULL),
  ('Gemeindebezirk',         'E', '', 'historisches_Objekt,Verwaltungsbezirk_abstrakt', NULL),
  ('Ortsteil',               'E', '', 'historisches_Objekt,Verwaltungsbezirk_abstrakt', NULL),
  -- the merged district already exists in 1.014 and 1.015
  ('Verwaltungsbezirk',      '1014-1015', '', 'historisches_Objekt,Verwaltungsbezirk_abstrakt', NULL),
  ('Verwaltungsbezirk',      'U', '', 'historisches_Objekt,Flaechenobjekt_Modell', NULL),
  ('Gemarkung',              '1008-1015', '', NULL, NULL),
  ('Flur',                   '1008-1015', '', NULL, NULL),
  ('Flurstueck',             '1008-1015', '', NULL, NULL),
  ('Flurstueck_Symbol',      '1008-1015', 'S', NULL, NULL),
  ('Nummernintervall',       '1009-1011', '', NULL, NULL),
  ('Kreisart',               NULL, 'KT', NULL, 'Str'),
  ('Gemeinde_Funktion',      '-1014', 'KT', NULL, 'Int'),
  ('Gemeinde_Funktion',      '1015-', 'KT', NULL, 'Str'),
  ('Baulast_Strassenklasse', '1014-', 'KT', NULL, NULL),
  ('Verwaltungsebene',       'U', 'KT', NULL, 'Str');

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Inverse) VALUES
  ('Staat', 'Name',                   'a', 'Str', NULL, NULL),
  ('Staat', 'Kennung_Staat',          'a', 'Str', NULL, NULL),
  ('Staat', 'enthaelt_Bundeslaender', 'm', 'Bundesland', NULL, 'ist_in_Staat'),
  ('Bundesland', 'Name',                     'a', 'Str', NULL, NULL),
  ('Bundesland', 'Kennung_Bundesland',       'a', 'Str', NULL, NULL),
  ('Bundesland', 'ist_in_Staat',             'r', 'Staat', NULL, 'enthaelt_Bundeslaender'),
  ('Bundesland', 'enthaelt_Regierungsbezirk', 'm', 'Regierungsbezirk', NULL, 'ist_in_Bundesland'),
  ('Regierungsbezirk', 'Name',                         'a', 'Str', NULL, NULL),
  ('Regierungsbezirk', 'Kennung_Regierungsbezirk',     'a', 'Str', NULL, NULL),
  ('Regierungsbezirk', 'ist_in_Bundesland',            'r', 'Bundesland', NULL, 'enthaelt_Regierungsbezirk'),
  ('Regierungsbezirk', 'enthaelt_Kreis_kreisfr_Stadt', 'm', 'Kreis_kreisfreie_Stadt', NULL, 'ist_in_Regierungsbezirk'),
  ('Kreis_kreisfreie_Stadt', 'Name',                    'a', 'Str', NULL, NULL),
  ('Kreis_kreisfreie_Stadt', 'Kennung_Kreis',           'a', 'Str', NULL, NULL),
  ('Kreis_kreisfreie_Stadt', 'ist_in_Regierungsbezirk', 'r', 'Regierungsbezirk', NULL, 'enthaelt_Kreis_kreisfr_Stadt'),
  ('Kreis_kreisfreie_Stadt', 'enthaelt_Gemeindebezirk', 'm', 'Gemeindebezirk', NULL, 'ist_in_Kreis_kreisfreie_Stadt'),
  ('Kreis_kreisfreie_Stadt', 'Kreisart',                'r', 'Kreisart', NULL, NULL),
  -- two subtypes with enthaelt_Gemarkung make the name ambiguous in the district family
  ('Kreis_kreisfreie_Stadt', 'enthaelt_Gemarkung',      'm~', 'Gemarkung', '1008-', 'in_Verwaltungsbezirk'),
  ('Gemeindebezirk', 'Name',                          'a', 'Str', NULL, NULL),
  ('Gemeindebezirk', 'Kennung_Gemeinde',              'a', 'Str', NULL, NULL),
  ('Gemeindebezirk', 'ist_in_Kreis_kreisfreie_Stadt', 'r', 'Kreis_kreisfreie_Stadt', NULL, 'enthaelt_Gemeindebezirk'),
  ('Gemeindebezirk', 'enthaelt_Ortsteil',             'm', 'Ortsteil', NULL, 'ist_in_Gemeindebezirk'),
  ('Gemeindebezirk', 'Gemeinde_Funktion',             'r!', 'Gemeinde_Funktion', NULL, NULL),
  ('Gemeindebezirk', 'enthaelt_Gemarkung',            'm~', 'Gemarkung', '1008-', 'in_Verwaltungsbezirk'),
  ('Ortsteil', 'Name',                  'a', 'Str', NULL, NULL),
  ('Ortsteil', 'Kennung_Ortsteil',      'a', 'Str', NULL, NULL),
  ('Ortsteil', 'ist_in_Gemeindebezirk', 'r', 'Gemeindebezirk', NULL, 'enthaelt_Ortsteil'),
  ('Verwaltungsbezirk', 'Kennung',                    'a', 'Str', NULL, NULL),
  ('Verwaltungsbezirk', 'Name',                       'a!', 'Str', NULL, NULL),
  ('Verwaltungsbezirk', 'Baulast_Strassenklasse',     'r!', 'Baulast_Strassenklasse', NULL, NULL),
  ('Verwaltungsbezirk', 'Gemeinde_Funktion',          'r', 'Gemeinde_Funktion', NULL, NULL),
  ('Verwaltungsbezirk', 'Kreisart',                   'r!', 'Kreisart', NULL, NULL),
  ('Verwaltungsbezirk', 'umfasst_Verwaltungsbezirk',  'm', 'Verwaltungsbezirk', 'U', 'liegt_in_Verwaltungsbezirk'),
  ('Verwaltungsbezirk', 'liegt_in_Verwaltungsbezirk', 'r', 'Verwaltungsbezirk', 'U', 'umfasst_Verwaltungsbezirk'),
  ('Verwaltungsbezirk', 'Verwaltungsebene',           'r!', 'Verwaltungsebene', 'U', NULL),
  ('Gemarkung', 'Schluessel',           'a', 'Str', NULL, NULL),
  ('Gemarkung', 'in_Verwaltungsbezirk', 'r', 'Verwaltungsbezirk_abstrakt', NULL, 'enthaelt_Gemarkung'),
  ('Flur', 'Kennung', 'a', 'Str', NULL, NULL),
  ('Flurstueck', 'in_Gemarkung',       'r', 'Gemarkung', NULL, NULL),
  ('Flurstueck', 'in_Flur',            'r', 'Flur', NULL, NULL),
  ('Flurstueck', 'Flurstueck_Zaehler', 'a', 'Str', NULL, NULL),
  ('Flurstueck', 'Flurstueck_Nenner',  'a', 'Str', NULL, NULL),
  ('Nummernintervall', 'fuer_Land', 'r', 'Verwaltungsbezirk_abstrakt', NULL, NULL),
  ('Baulast_Strassenklasse', 'Schluessel_BSK',  'a', 'Str', NULL, NULL),
  ('Baulast_Strassenklasse', 'Bezeichnung_BSK', 'lt', 'Str', NULL, NULL);

-- Road offices --------------------------------------------------------------
-- Six offices under Strassenbaudienststelle up to 1.015 and under
-- Baudienststelle in 2.016; merged into Baudienststelle from 2.017 on.

INSERT INTO stg_typ (Name, Vers, Art, Ober, Schluessel) VALUES
  ('Strassenbaudienststelle',          'E', '', 'historisches_Objekt,Strassenbaudienststelle_abstrakt', NULL),
  ('Strassenbaudienststelle_abstrakt', 'E', 'A', NULL, NULL),
  ('Strassenbaudienststelle_Symbol',   '-1014', 'S', 'Strassenbaudienststelle_abstrakt', NULL),
  ('Baudienststelle_Symbol',           '1015', 'S', 'Strassenbaudienststelle_abstrakt', NULL),
  ('Land_Ministerium',                 'E', '', 'Strassenbaudienststelle', NULL),
  ('Regierungspraesidium_Landesamt',   'E', '', 'Strassenbaudienststelle', NULL),
  ('Amt',                              'E', '', 'Strassenbaudienststelle', NULL),
  ('Meisterei',                        'E', '', 'Strassenbaudienststelle', NULL),
  ('Kreisverwaltung',                  'E', '', 'Strassenbaudienststelle', NULL),
  ('Gemeindeverwaltung',               'E', '', 'Strassenbaudienststelle', NULL),
  ('Baudienststelle',                  'U', '', 'historisches_Objekt', NULL),
  ('Land_Ministerium',                 '2016', '', 'Baudienststelle', NULL),
  ('Regierungspraesidium_Landesamt',   '2016', '', 'Baudienststelle', NULL),
  ('Amt',                              '2016', '', 'Baudienststelle', NULL),
  ('Meisterei',                        '2016', '', 'Baudienststelle', NULL),
  ('Kreisverwaltung',                  '2016', '', 'Baudienststelle', NULL),
  ('Gemeindeverwaltung',               '2016', '', 'Baudienststelle', NULL),
  ('Art_Baudienststelle',              'U', 'KT', NULL, 'Str');

-- In 2.016 the offices inherit Schluessel and Name from Baudienststelle.
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Inverse) VALUES
  ('Strassenbaudienststelle', 'Name', 'a!', 'Str', NULL, NULL),
  ('Land_Ministerium', 'Schluessel_Land_Ministerium', 'a', 'Str', '-1014', NULL),
  ('Land_Ministerium', 'Schluessel',                  'a', 'Str', '1015', NULL),
  ('Land_Ministerium', 'ist_vorgesetzt',              'm', 'Strassenbaudienststelle_abstrakt', 'E', NULL),
  ('Land_Ministerium', 'ist_vorgesetzt',              'm', 'Regierungspraesidium_Landesamt', '2016', NULL),
  ('Regierungspraesidium_Landesamt', 'Schluessel_Regpraes_Landesamt', 'a', 'Str', '-1014', NULL),
  ('Regierungspraesidium_Landesamt', 'Schluessel',                    'a', 'Str', '1015', NULL),
  ('Regierungspraesidium_Landesamt', 'untersteht_Land_Ministerium',   'r', 'Strassenbaudienststelle_abstrakt', 'E', 'ist_vorgesetzt'),
  ('Regierungspraesidium_Landesamt', 'untersteht_Land_Ministerium',   'r', 'Land_Ministerium', '2016', 'ist_vorgesetzt'),
  ('Regierungspraesidium_Landesamt', 'ist_vorgesetzt',                'm', 'Strassenbaudienststelle_abstrakt', 'E', NULL),
  ('Regierungspraesidium_Landesamt', 'ist_vorgesetzt',                'm', 'Amt', '2016', NULL),
  ('Amt', 'Schluessel_Amt',                    'a', 'Str', '-1014', NULL),
  ('Amt', 'Schluessel',                        'a', 'Str', '1015', NULL),
  ('Amt', 'untersteht_Regierungspr_Ldsamt',    'r', 'Strassenbaudienststelle_abstrakt', '-1014', 'ist_vorgesetzt'),
  ('Amt', 'untersteht_Regierungspr_Landesamt', 'r', 'Strassenbaudienststelle_abstrakt', '1015', 'ist_vorgesetzt'),
  ('Amt', 'untersteht_Regierungspr_Landesamt', 'r', 'Regierungspraesidium_Landesamt', '2016', 'ist_vorgesetzt'),
  ('Amt', 'ist_vorgesetzt',                    'm', 'Strassenbaudienststelle_abstrakt', 'E', NULL),
  ('Amt', 'ist_vorgesetzt',                    'm', 'Meisterei', '2016', NULL),
  ('Meisterei', 'Schluessel_Meisterei', 'a', 'Str', '-1014', NULL),
  ('Meisterei', 'Schluessel',           'a', 'Str', '1015', NULL),
  ('Meisterei', 'untersteht_Amt',       'r', 'Strassenbaudienststelle_abstrakt', 'E', 'ist_vorgesetzt'),
  ('Meisterei', 'untersteht_Amt',       'r', 'Amt', '2016', 'ist_vorgesetzt'),
  ('Kreisverwaltung', 'von_Kreis_kreisfreie_Stadt', 'r', 'Kreis_kreisfreie_Stadt', '-1014', NULL),
  ('Kreisverwaltung', 'Schluessel',                 'a', 'Str', '1015', NULL),
  ('Gemeindeverwaltung', 'von_Gemeindebezirk', 'r', 'Gemeindebezirk', '-1014', NULL),
  ('Gemeindeverwaltung', 'Schluessel',         'a', 'Str', '1015', NULL),
  ('Baudienststelle', 'Schluessel',          'a', 'Str', NULL, NULL),
  ('Baudienststelle', 'untersteht',          'r', 'Baudienststelle', '2017-', NULL),
  ('Baudienststelle', 'Name',                'a!', 'Str', '2016', NULL),
  ('Baudienststelle', 'Name',                'a', 'Str', '2017-', NULL),
  ('Baudienststelle', 'Art_Baudienststelle', 'r', 'Art_Baudienststelle', '2016', NULL),
  ('Baudienststelle', 'Art_Baudienststelle', 'r!', 'Art_Baudienststelle', '2017-', NULL);

-- Alignment, counting stations, structures (EXPRESS versions) -----------------

INSERT INTO stg_typ (Name, Vers, Art, Ober, Schluessel) VALUES
  ('Trasse',                 'E', 'HF', 'historisches_Objekt', NULL),
  ('Achse',                  '-1012', 'HF', 'historisches_Objekt', NULL),
  ('Achse',                  '1013-1015', '', 'historisches_Objekt', NULL),
  ('Achselement',            'E', 'HF', 'historisches_Objekt', NULL),
  ('Achselementtyp',         'E', 'KT', NULL, 'Int'),
  ('Achshauptpunkt',         'E', '', 'Punktobjekt_Modell', NULL),
  ('Kreuzungs_o_Einmuendungsplang', 'E', 'HF', 'historisches_Objekt', NULL),
  ('Laengsschnitt',          'E', 'HF', 'historisches_Objekt', NULL),
  ('Laengsschnittlinie',     'E', 'HF', 'historisches_Objekt', NULL),
  ('Gelaendehorizonte',      'E', 'HF', 'Laengsschnittlinie', NULL),
  ('Gradiente',              'E', 'HF', 'Laengsschnittlinie', NULL),
  ('LS_Koor',                'E', 'HF', 'historisches_Objekt', NULL),
  ('Deckenbuch',             'E', 'HF', 'historisches_Objekt', NULL),
  ('Zaehlstelle',            'E', '', 'historisches_Objekt,Zaehlstelle_abstrakt', NULL),
  ('Zaehlstelle_abstrakt',   'E', 'A', NULL, NULL),
  ('Zaehlstelle_Symbol',     'E', 'S', 'Zaehlstelle_abstrakt', NULL),
  ('manuelle_Zaehlstelle',   'E', '', 'Zaehlstelle,manuelle_Zaehlstelle_abstrakt', NULL),
  ('manuelle_Zaehlstelle_abstrakt', 'E', 'A', NULL, NULL),
  ('manuelle_Zaehlstelle_Symbol',   'E', 'S', 'manuelle_Zaehlstelle_abstrakt', NULL),
  ('manuelle_Zaehlstelle_SVZ', '1008-1015', '', 'Zaehlstelle,manuelle_Zaehlstelle_abstrakt', NULL),
  ('Gueltigkeitsbereich',    '1008-1015', '', 'Streckenobjekt', NULL),
  ('automatische_Dauerzaehlstelle', 'E', '', 'Zaehlstelle,autom_Dauerzaehlst_abstrakt', NULL),
  ('autom_Dauerzaehlst_abstrakt',   'E', 'A', NULL, NULL),
  ('autom_Dauerzaehlst_Symbol',     'E', 'S', 'autom_Dauerzaehlst_abstrakt', NULL),
  ('abgeleitete_Dauerzaehlstelle',  'E', '', 'Zaehlstelle', NULL),
  ('manuelle_Zaehlstelle_AVZ',      'E', '', 'Zaehlstelle', NULL),
  ('Telematik_Zaehlstelle',         'E', '', 'Zaehlstelle', NULL),
  ('sonstige_Zaehlstelle',          'E', '', 'Zaehlstelle', NULL),
  ('Ganglinie',              '1010-1013', '', 'historisches_Objekt', NULL),
  ('oertliche_Zuordnung',    'E', '', 'historisches_Objekt', NULL),
  ('Erfassung_Gesamtverkehr', 'E', '', 'Streckenobjekt', NULL),
  ('Schicht',                'E', '', 'Streckenobjekt', NULL),
  ('Querschnittstreifen',    'E', '', 'Streckenobjekt', NULL),
  ('Fahrbahnlaengsneigung',  'E', '', 'Streckenobjekt', NULL),
  ('Fahrbahnquerneigung',    'E', '', 'Streckenobjekt', NULL),
  ('Streifenbegrenzung',     'E', '', 'Linienobjekt_Modell', NULL),
  ('Durchlass',              'E', '', 'Punktobjekt,Streckenobjekt', NULL),
  ('Sachverhalt',            'E', '', 'Punktobjekt,Streckenobjekt', NULL),
  ('Bauwerk_Netzzuordnung',  NULL, '', 'Punktobjekt,Streckenobjekt', NULL),
  ('Bauwerk',                'E', '', 'historisches_Objekt,Bauwerk_abstrakt', NULL),
  ('Bauwerk',                'U', '', 'historisches_Objekt', NULL),
  ('Bauwerk_abstrakt',       'E', 'A', NULL, NULL),
  ('Bauwerk_Symbol',         'E', 'S', 'Bauwerk_abstrakt', NULL),
  ('Teilbauwerk',            'E', '', 'Punktobjekt,Teilbauwerk_abstrakt', NULL),
  ('Teilbauwerk',            'U', '', 'Punktobjekt', NULL),
  ('Teilbauwerk_abstrakt',   'E', 'A', NULL, NULL),
  ('Teilbauwerk_Symbol',     'E', 'S', 'Teilbauwerk_abstrakt', NULL),
  ('Bruecke',                'E', '', 'Teilbauwerk', NULL),
  ('Verkehrszeichenbruecke', 'E', '', 'Teilbauwerk', NULL),
  ('Tunnel_Trogbauwerk',     'E', '', 'Teilbauwerk', NULL),
  ('Laermschutzbauwerk',     'E', '', 'Teilbauwerk', NULL),
  ('Stuetzbauwerk',          'E', '', 'Teilbauwerk', NULL),
  ('sonstiges_Bauwerk',      'E', '', 'Teilbauwerk', NULL),
  ('Brueckenseile_und_kabel', 'E', '', 'historisches_Objekt', NULL);

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Inverse) VALUES
  ('Trasse', 'hat_Achse', 'm', 'Achse', NULL, 'gehoert_zu_Trasse'),
  ('Achse', 'hat_Achselement',   'l', 'Achselement', NULL, 'gehoert_zu_Achse'),
  ('Achse', 'gehoert_zu_Trasse', 'm', 'Trasse', NULL, 'hat_Achse'),
  ('Achse', 'Art_Achse',         'r', 'Art_Achse', '1013-', NULL),
  ('Achselement', 'Elementtyp',                 'r', 'Achselementtyp', NULL, NULL),
  ('Achselement', 'beginnt_bei_Achshauptpunkt', 'r', 'Achshauptpunkt', NULL, NULL),
  ('Achselement', 'endet_bei_Achshauptpunkt',   'r', 'Achshauptpunkt', NULL, NULL),
  ('Achselement', 'Laenge',           'a', 'Dbl', NULL, NULL),
  ('Achselement', 'Richtung',         'a', 'Dbl', NULL, NULL),
  ('Achselement', 'Radius_zu_Beginn', 'a', 'Dbl', NULL, NULL),
  ('Achselement', 'Radius_am_Ende',   'a', 'Dbl', NULL, NULL),
  ('Achselement', 'gehoert_zu_Achse', 'm', 'Achse', NULL, 'hat_Achselement'),
  ('Achshauptpunkt', 'Station', 'a', 'Dbl', NULL, NULL),
  ('Kreuzungs_o_Einmuendungsplang', 'hat_Achshauptpunkt', 'r', 'Achshauptpunkt', NULL, NULL),
  ('Laengsschnitt', 'hat_Gelaendehorizonte', 'm', 'Gelaendehorizonte', NULL, NULL),
  ('Laengsschnitt', 'hat_Gradiente',         'm', 'Gradiente', NULL, NULL),
  ('Laengsschnitt', 'gehoert_zu_Trasse',     'm', 'Trasse', NULL, NULL),
  ('Laengsschnittlinie', 'hat_LS_Koor', 'l', 'LS_Koor', NULL, 'gehoert_zu_Laengsschnittlinie'),
  ('LS_Koor', 'Station', 'a', 'Dbl', NULL, NULL),
  ('LS_Koor', 'Hoehe',   'a', 'Dbl', NULL, NULL),
  ('LS_Koor', 'gehoert_zu_Laengsschnittlinie', 'm', 'Laengsschnittlinie', NULL, 'hat_LS_Koor'),
  ('manuelle_Zaehlstelle', 'hat_Erfassung_Gesamtverkehr', 'm', 'Erfassung_Gesamtverkehr', NULL, NULL),
  ('manuelle_Zaehlstelle_SVZ', 'hat_oertliche_Zuordnung',        'm', 'oertliche_Zuordnung', '-1011', NULL),
  ('manuelle_Zaehlstelle_SVZ', 'hat_raeuml_Gueltigkeitsbereich', 'm', 'Gueltigkeitsbereich', NULL, NULL),
  ('Ganglinie', 'aus_Zaehlstelle', 'r', 'Zaehlstelle_abstrakt', NULL, NULL),
  ('oertliche_Zuordnung', 'liegt_auf_Strassenpunkt', 'm', 'Strassenpunkt', NULL, NULL),
  ('Bauwerk', 'Bauwerksnummer',  'a', 'Str', NULL, NULL),
  ('Bauwerk', 'hat_Teilbauwerk', 'm~', 'Teilbauwerk', NULL, 'gehoert_zu_Bauwerk'),
  ('Teilbauwerk', 'gehoert_zu_Bauwerk',  'r', 'Bauwerk', NULL, 'hat_Teilbauwerk'),
  ('Teilbauwerk', 'Teilbauwerksnummer',  'a', 'Str', NULL, NULL),
  ('Teilbauwerk', 'hat_Brueckenseile_und_kabel', 'm~', 'Brueckenseile_und_kabel', 'E', 'von_Teilbauwerk'),
  ('Brueckenseile_und_kabel', 'von_Teilbauwerk', 'r', 'Teilbauwerk_abstrakt', NULL, 'hat_Brueckenseile_und_kabel');

-- Types with a code-list code (1.008 to 1.015) --------------------------------
-- Seven of them trade the code for a key table from 1.013 on; two of those
-- and QP_Punkt live on under new names in the UML versions.

INSERT INTO stg_typ (Name, Vers, Art) VALUES
  ('Boeschungsschraffen',           '1008-1015', 'HF'),
  ('Breite',                        '1008-1015', 'HF'),
  ('DGM',                           '1008-1012', 'HF'),
  ('DGM',                           '1013-', ''),
  ('kreuzende_Bauwerke_o_baul_Anl', '1008-1012', 'HF'),
  ('kreuzende_Bauwerke_o_baul_Anl', '1013-', ''),
  ('Profillinien',                  '1008-1012', 'HF'),
  ('Profillinien',                  '1013-1015', ''),
  ('Profillinie',                   'U', ''),
  ('Sichtweiten',                   '1008-1012', 'HF'),
  ('Sichtweiten',                   '1013-', ''),
  ('Spur_aus_Ausgangsdaten',        '1008-1012', 'HF'),
  ('Spur_aus_Ausgangsdaten',        '1013-1015', ''),
  ('Spur',                          'U', ''),
  ('Achsstationswerte',             '1008-1015', 'HF'),
  ('Bauwerkseinzelheiten',          '1008-1015', 'HF'),
  ('Hochbord',                      '1008-1015', 'HF'),
  ('Hoehenzuege',                   '1008-1015', 'HF'),
  ('Oberflaeche',                   '1008-1015', 'HF'),
  ('QP_Punkt',                      '1008-1015', 'HF'),
  ('QP_Punkte',                     'U', 'HF'),
  ('Querneigung',                   '1008-1015', 'HF'),
  ('Volumen_aus_QP',                '1008-1015', 'HF'),
  ('Symbol',                        '1008-1015', 'HF'),
  ('Beschriftung',                  '1008-1015', 'HF');
INSERT INTO stg_typ (Name, Vers, Art, Ober) VALUES
  ('Messpunkt',                     '1008-1015', 'HF', 'Punktobjekt_Modell');
INSERT INTO stg_typ (Name, Vers, Art, Schluessel) VALUES
  ('Art_DGM',                    '1013-', 'KT', 'Int'),
  ('Art_Achse',                  '1013-', 'KT', 'Str'),
  ('Art_kreuzendes_Bauwerk',     '1013-', 'KT', 'Str'),
  ('Art_Profillinie',            '1013-', 'KT', 'Str'),
  ('Art_Spur_aus_Ausgangsdaten', '1013-', 'KT', 'Str'),
  ('Art_Geschwindigkeitsband',   '1013-', 'KT', 'Str'),
  ('Art_Sichtweiten',            '1013-', 'KT', 'Str');

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers) VALUES
  ('DGM',                           'Art_DGM',                    'r', 'Art_DGM', '1013-'),
  ('kreuzende_Bauwerke_o_baul_Anl', 'Art_kreuzendes_Bauwerk',     'r', 'Art_kreuzendes_Bauwerk', '1013-'),
  ('Profillinien',                  'Art_Profillinie',            'r', 'Art_Profillinie', '1013-'),
  ('Profillinie',                   'Art_Profillinie',            'r', 'Art_Profillinie', NULL),
  ('Sichtweiten',                   'Art_Sichtweiten',            'r', 'Art_Sichtweiten', '1013-'),
  ('Spur_aus_Ausgangsdaten',        'Art_Spur_aus_Ausgangsdaten', 'r', 'Art_Spur_aus_Ausgangsdaten', '1013-'),
  ('Spur',                          'Art_Spur_aus_Ausgangsdaten', 'r', 'Art_Spur_aus_Ausgangsdaten', NULL),
  ('QP_Punkt',                      'Bezeichnung',                'a', 'Str', NULL),
  ('QP_Punkte',                     'Punktnummer',                'a', 'Str', NULL);

-- Types that change between versions ------------------------------------------
-- Renamed types (old name up to 1.015, new name in the UML versions), values
-- that become key-table entries, defaults for properties that a version adds.

INSERT INTO stg_typ (Name, Vers, Art, Ober, Schluessel) VALUES
  ('Knotenpunktform',             'E', '', 'historisches_Objekt', NULL),
  ('Knotenpunktsform',            'U', '', 'historisches_Objekt', NULL),
  ('Info_Strasse',                'E', '', 'historisches_Objekt', NULL),
  ('Strassenkategorie_RAS_L',     'E', '', NULL, NULL),
  ('Strassenkategorie_RAS_N_RIN', 'U', '', NULL, NULL),
  ('Baulast_Dritter',             'E', '', 'historisches_Objekt', NULL),
  ('Baulasttraeger_Dritter',      'U', '', 'historisches_Objekt', NULL),
  ('Tab_Baulast_Dritter',         'E', 'KT', NULL, 'Str'),
  ('Tab_Baulasttraeger_Dr',       'U', 'KT', NULL, 'Str'),
  ('Berechnung_REB_22013',        'E', '', NULL, NULL),
  ('Berechnung_REB',              'U', '', NULL, NULL),
  ('Erwerbsflaeche',              'E', '', 'historisches_Objekt', NULL),
  ('Erwerbsteilflaeche',          'U', '', 'historisches_Objekt', NULL),
  ('DGM_Punkt',                   'E', '', 'Punktobjekt_Modell', NULL),
  ('Horizont',                    NULL, '', NULL, NULL),
  ('Auslaufend',                  '-1014', '', NULL, NULL),
  ('Messung',                     NULL, '', 'historisches_Objekt', NULL),
  ('Monat',                       '1013-', 'KT', NULL, NULL),
  ('Bezugsrichtung',              '1013', 'KT', NULL, 'Str'),
  ('Km_Richtung',                 '1014-', 'KT', NULL, 'Str'),
  ('Verfahren',                   '2017-', '', NULL, NULL),
  ('Tab_Namensraum_Verfahren',    '2019', 'KT', NULL, 'Str'),
  ('einfacher_Zeitraum',          NULL, '', NULL, NULL),
  ('komplexer_Zeitraum',          NULL, '', 'einfacher_Zeitraum', NULL),
  ('Zeitraum',                    '1012-', '', NULL, NULL),
  ('Schutzgebiet',                NULL, '', 'historisches_Objekt', NULL),
  ('Art_Schutzgebiet',            '2017-', 'KT', NULL, 'Str'),
  ('Schutzstatus_Schutzgebiet',   '2017-', 'KT', NULL, 'Str'),
  ('Strassenbaeume',              NULL, '', 'historisches_Objekt', NULL),
  ('Art_Strassenbaeume',          '2017-', 'KT', NULL, 'Str'),
  ('Baumgattung',                 '2017-', 'KT', NULL, NULL),
  ('Status_Eigenschaft',          NULL, '', 'historisches_Objekt', NULL),
  ('Bestandsstatus',              '1014', 'KT', NULL, 'Int'),
  ('Bestandsstatus',              '1015-', 'KT', NULL, 'Str'),
  ('Anzahl_Fahrstreifen',         NULL, '', 'historisches_Objekt', NULL),
  ('ASB_Datum',                   '2016', 'K', NULL, NULL);

-- Month keys are integers in EXPRESS versions and texts in UML versions.
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers) VALUES
  ('Monat', 'Kennung',  'a',  'Int', 'E'),
  ('Monat', 'Kennung',  'a',  'Str', 'U'),
  ('Monat', 'Langtext', 'lt', 'Str', NULL);

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Inverse) VALUES
  ('Horizont', 'Horizontkennzahl',            'a', 'Str', 'E', NULL),
  ('Horizont', 'Bezeichnung',                 'a', 'Str', 'U', NULL),
  ('Horizont', 'Art',                         'a', 'Str', 'E', NULL),
  ('Horizont', 'Art_des_Horizonts',           'a', 'Str', 'U', NULL),
  ('Horizont', 'oberer_Horizont_zu_Vokumen',  'a', 'Str', 'E', NULL),
  ('Horizont', 'oberer_Horizont_zu_Volumen',  'a', 'Str', 'U', NULL),
  ('Erwerbsflaeche', 'von_Nutzungsartteilflaeche', 'a', 'Str', NULL, NULL),
  ('Erwerbsflaeche', 'Nutzungsartschluessel',      'a', 'Str', NULL, NULL),
  ('Erwerbsflaeche', 'hat_Erwerbsflaechen',        'm', 'Erwerbsflaeche', NULL, 'von_Erwerbsflaeche'),
  ('Erwerbsflaeche', 'hat_Erwerbsflaeche',         'r', 'Erwerbsflaeche', NULL, NULL),
  ('Erwerbsflaeche', 'von_Erwerbsflaeche',         'm~', 'Erwerbsflaeche', NULL, 'hat_Erwerbsflaechen'),
  ('Erwerbsteilflaeche', 'von_Nutzungsartflaeche_Basis', 'a', 'Str', NULL, NULL),
  ('Erwerbsteilflaeche', 'Nutzungsartschluessel_ALK',    'a', 'Str', NULL, NULL),
  ('Erwerbsteilflaeche', 'hat_Erwerbsteilflaechen',      'm', 'Erwerbsteilflaeche', NULL, 'von_Erwerbsteilflaeche'),
  ('Erwerbsteilflaeche', 'hat_Erwerbsteilflaeche',       'r', 'Erwerbsteilflaeche', NULL, NULL),
  ('Erwerbsteilflaeche', 'von_Erwerbsteilflaeche',       'm~', 'Erwerbsteilflaeche', NULL, 'hat_Erwerbsteilflaechen'),
  ('Auslaufend', 'Wert', 'a', 'Str', NULL, NULL),
  -- months: integers up to 1.012, entries of the key table from 1.013 on
  ('Messung', 'Einbaumonat',    'a', 'Int', '-1012', NULL),
  ('Messung', 'Bezugsmonat',    'a', 'Int', '-1012', NULL),
  ('Messung', 'Berichtsmonat',  'a', 'Int', '-1012', NULL),
  ('Messung', 'Monat_im_Jahr',  'a', 'Int', '-1012', NULL),
  ('Messung', 'Einbaumonat',    'r', 'Monat', '1013-1015', NULL),
  ('Messung', 'Bezugsmonat',    'r', 'Monat', '1013-1015', NULL),
  ('Messung', 'Berichtsmonat',  'r', 'Monat', '1013-1015', NULL),
  ('Messung', 'Monat_im_Jahr',  'r', 'Monat', '1013-1015', NULL),
  ('Messung', 'Bezugsrichtung', 'r', 'Bezugsrichtung', '1013', NULL),
  ('Messung', 'Km_Richtung',    'r', 'Km_Richtung', '1014-', NULL),
  ('Verfahren', 'Namensraum_Verfahren', 'a', 'Str', '2017,2020', NULL),
  ('Verfahren', 'Namensraum_Verfahren', 'r', 'Tab_Namensraum_Verfahren', '2019', NULL),
  -- periods are wrapped into a Zeitraum from 1.012 on
  ('einfacher_Zeitraum', 'Beginn', 'a', 'Dat', NULL, NULL),
  ('einfacher_Zeitraum', 'Ende',   'a', 'Dat', NULL, NULL),
  ('komplexer_Zeitraum', 'Beschreibung', 'a', 'Str', NULL, NULL),
  ('Zeitraum', 'ist_einfacher_Zeitraum', 'm', 'einfacher_Zeitraum', NULL, NULL),
  ('Zeitraum', 'ist_komplexer_Zeitraum', 'm', 'komplexer_Zeitraum', NULL, NULL),
  -- mandatory properties that a version adds, each absent in the version before
  ('Schutzgebiet', 'Art',                       'r!', 'Art_Schutzgebiet', '2017-', NULL),
  ('Schutzgebiet', 'Schutzstatus_Schutzgebiet', 'r!', 'Schutzstatus_Schutzgebiet', '2017-', NULL),
  ('Strassenbaeume', 'Art',         'r!', 'Art_Strassenbaeume', '2017-', NULL),
  ('Strassenbaeume', 'Baumgattung', 'r!', 'Baumgattung', '2017-', NULL),
  ('Status_Eigenschaft', 'Bestandsstatus', 'r!', 'Bestandsstatus', '1014-', NULL),
  ('Anzahl_Fahrstreifen', 'Fahrstreifen_Gegenrichtung',    'a!', 'Int', '2017-', NULL),
  ('Anzahl_Fahrstreifen', 'Fahrstreifen_Richtung',         'a!', 'Int', '2017-', NULL),
  ('Anzahl_Fahrstreifen', 'Fahrstreifen_beide_Richtungen', 'a',  'Int', '2017-', NULL),
  ('Baumgattung', 'Kennung',          'a', 'Str', NULL, NULL),
  ('Baumgattung', 'deutscher_Name',   'a', 'Str', NULL, NULL),
  ('Baumgattung', 'botanischer_Name', 'a', 'Str', NULL, NULL),
  -- the date parts of 2.016 become a date and a year in 2.017
  ('ASB_Datum', 'Jahr',  'a', 'Int', NULL, NULL),
  ('ASB_Datum', 'Monat', 'r', 'Monat', NULL, NULL),
  ('ASB_Datum', 'Tag',   'a', 'Int', NULL, NULL);

-- Documents, named key tables, foreign data ------------------------------------

INSERT INTO stg_typ (Name, Vers, Art, Ober, Schluessel) VALUES
  ('Dokument',             'E', '', 'historisches_Objekt,Dokument_abstrakt', NULL),
  ('Dokument_abstrakt',    'E', 'A', NULL, NULL),
  ('Dokument_Symbol',      'E', 'S', 'Dokument_abstrakt', NULL),
  ('graphisches_Symbol',   'E', 'S', NULL, NULL),
  -- sources of relations to documents that the reader completes on the document side
  ('Baulasttraeger',       '1009-1012', '', NULL, NULL),
  ('Bewuchs',              '1009-1012', '', NULL, NULL),
  ('OD_FS',                '1009-1012', '', NULL, NULL),
  ('UI_Vereinbarung',      '1009-1012', '', NULL, NULL),
  ('Widmung',              '1009-1012', '', NULL, NULL),
  ('Wochentag',            '1009-1010', 'KT', NULL, 'Int'),
  ('Index_HOAI_Vertrag',     '1015,2019', 'KT', NULL, NULL),
  ('Tagesgruppe_Typ',        '1015,2019', 'KT', NULL, NULL),
  ('Detail_A_Aufbauschicht', '1015,2019', 'KT', NULL, NULL),
  ('Detail_B_Aufbauschicht', '1015,2019', 'KT', NULL, NULL),
  ('Detail_C_Aufbauschicht', '1015,2019', 'KT', NULL, NULL),
  ('Detail_D_Aufbauschicht', '1015,2019', 'KT', NULL, NULL),
  ('Profilform',             '1015,2019', 'KT', NULL, NULL),
  -- a stored FileName would take the place of the fifth meta property
  ('Fremddatenbestand',      '2017-', '', NULL, NULL);

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers) VALUES
  ('Dokument', 'Kennzeichen_Aktenzeichen', 'a', 'Str', '-1011'),
  ('Dokument', 'URI',                      'a', 'Str', '1009-'),
  ('Dokument_Symbol', 'Kennung_Aktenzeichen', 'a', 'Str', '1009-1011'),
  ('Dokument_Symbol', 'Kennung_URI',          'a', 'Str', '1009-1011'),
  ('Dokument_Symbol', 'Kennung',              'a', 'Str', '1012-'),
  ('Baulasttraeger',  'Verfuegung',   'r', 'Dokument_abstrakt', NULL),
  ('Bewuchs',         'hat_Dokument', 'r', 'Dokument_abstrakt', NULL),
  ('OD_FS',           'Verfuegung',   'r', 'Dokument_abstrakt', NULL),
  ('UI_Vereinbarung', 'Vertrag',      'r', 'Dokument_abstrakt', NULL),
  ('Widmung',         'Verfuegung',   'r', 'Dokument_abstrakt', NULL),
  -- the key is the integer Nummer; Kennung is an ordinary column here
  ('Profilform', 'Nummer',   'a',  'Int', NULL),
  ('Profilform', 'Kennung',  'a',  'Str', NULL),
  ('Profilform', 'Langtext', 'lt', 'Str', NULL),
  ('Fremddatenbestand', 'URL', 'a', 'Str', NULL);

-- key, name and long text; only the column named Langtext is the long text
INSERT INTO stg_eig (Owner, Name, Form, Ziel)
SELECT t.Name, c.Name, c.Form, 'Str'
FROM stg_typ t,
     (SELECT 1 AS i, 'Kennung' AS Name, 'a' AS Form UNION ALL SELECT 2, 'Bezeichnung', 'a'
      UNION ALL SELECT 3, 'Langtext', 'lt') c
WHERE t.Name IN ('Index_HOAI_Vertrag', 'Tagesgruppe_Typ', 'Detail_A_Aufbauschicht',
                 'Detail_B_Aufbauschicht', 'Detail_C_Aufbauschicht', 'Detail_D_Aufbauschicht')
ORDER BY t.n, c.i;

UPDATE stg_typ SET Schema = 'Fachschema' WHERE Schema IS NULL;

-- Test types ------------------------------------------------------------------
-- Types that exist only so that every kind of value, bound, relation,
-- condition and version change has a case.

INSERT INTO stg_typ (Name, Vers, Art, Ober, Schluessel) VALUES
  ('Migrationstest',       NULL, '', NULL, NULL),
  ('Migrationstest_Basis', NULL, 'A', NULL, NULL),
  ('Migrationstest_Wahl',  NULL, 'UN', NULL, NULL),
  ('Testknoten',           NULL, '', NULL, NULL),
  ('Zeitraumtest',         NULL, '', NULL, NULL),
  ('Datumstest',           'U', '', NULL, NULL),
  -- geometry-model subtypes in 1.015, geometry attributes in 2.016,
  -- network objects from 2.017 on
  ('Geowandel_A', '1015', '', 'Punktobjekt_Modell', NULL),
  ('Geowandel_B', '1015', '', 'Punktobjekt_Modell', NULL),
  ('Geowandel_C', '1015', '', 'Linienobjekt_Modell', NULL),
  ('Geowandel_D', '1015', '', 'Linienobjekt_Modell', NULL),
  ('Geowandel_A', '2016', '', NULL, NULL),
  ('Geowandel_B', '2016', '', NULL, NULL),
  ('Geowandel_C', '2016', '', NULL, NULL),
  ('Geowandel_D', '2016', '', NULL, NULL),
  ('Geowandel_A', '2017-', '', 'Punktobjekt', NULL),
  ('Geowandel_B', '2017-', '', 'Punktobjekt', NULL),
  ('Geowandel_C', '2017-', '', 'Streckenobjekt', NULL),
  ('Geowandel_D', '2017-', '', 'Streckenobjekt', NULL),
  ('Wertwandlung', '2019-2020', '', NULL, NULL),
  -- value kinds, bounds and conditions, in 2.019 and again in 1.015
  ('Wertetest',         '1015,2019', '', NULL, NULL),
  ('Wertetest_Ziel',    '1015,2019', '', NULL, NULL),
  ('Sortierziel',       '1015,2019', '', NULL, NULL),
  ('Bedingungstest',    '1015,2019', '', NULL, NULL),
  ('Vereinigung',       '1015,2019', 'UN', NULL, NULL),
  ('Konzept',           '1015,2019', 'K', NULL, NULL),
  ('Aufzaehlung',       '1015,2019', 'EN', NULL, 'Str'),
  ('Testtabelle_Ganz',  '1015,2019', 'KT', NULL, 'Int'),
  ('Testtabelle_Text',  '1015,2019', 'KT', NULL, 'Str'),
  ('Testtabelle_Erw',   '1015,2019', 'KT+', NULL, 'Str'),
  ('Sondernamen',       '1015,2019', '', NULL, NULL),
  ('UML_Geometrietest', '2019', '', NULL, NULL);
UPDATE stg_typ SET Schema = 'Testschema' WHERE Schema IS NULL;

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Inverse) VALUES
  ('Migrationstest', 'Ganz',  'a', 'Int', NULL, NULL),
  ('Migrationstest', 'Reell', 'a', 'Dbl', NULL, NULL),
  ('Migrationstest', 'Text',  'a', 'Str', NULL, NULL),
  ('Migrationstest', 'Tag',   'a', 'Dat', NULL, NULL),
  ('Migrationstest', 'r',     'm', 'Migrationstest', NULL, 's'),
  ('Migrationstest', 's',     'm~', 'Migrationstest', NULL, 'r'),
  ('Migrationstest', 'Koordinatenreferenzsystem', 'a', 'Str', NULL, NULL),
  -- properties renamed between 1.015 and 2.016
  ('Migrationstest', 'von_Hindernis',   'a', 'Str', 'E', NULL),
  ('Migrationstest', 'ist_Hindernis',   'a', 'Str', 'U', NULL),
  ('Migrationstest', 'Baulast_Dritter',        'r', 'Baulast_Dritter', 'E', NULL),
  ('Migrationstest', 'Baulasttraeger_Dritter', 'r', 'Baulasttraeger_Dritter', 'U', NULL),
  ('Migrationstest', 'hat_BAB_Knotennummer',       'r', 'BAB_Knotennummer', 'E', NULL),
  ('Migrationstest', 'hat_BAB_Knotenpunkt_Nummer', 'r', 'BAB_Knotenpunkt_Nummer', 'U', NULL),
  ('Migrationstest', 'hat_Strassenbaudienststelle', 'r', 'Strassenbaudienststelle', 'E', NULL),
  ('Migrationstest', 'hat_Baudienststelle',         'r', 'Baudienststelle', 'U', NULL),
  ('Migrationstest', 'Knotenpunktsform', 'a', 'Str', 'E', NULL),
  ('Migrationstest', 'Knotenpunktform',  'a', 'Str', 'U', NULL),
  ('Migrationstest', 'Funktion_des_Astes',     'a', 'Str', 'E', NULL),
  ('Migrationstest', 'Tab_Funktion_des_Astes', 'a', 'Str', 'U', NULL),
  ('Migrationstest_Wahl', 'Wahl', 'a!', 'Str', NULL, NULL),
  ('Testknoten', 'Knotennummer',        'a', 'Int', '-1013', NULL),
  ('Testknoten', 'Buchstabe',           'a', 'Str', '-1013', NULL),
  ('Testknoten', 'Knotenpunkt_Nummer',  'a', 'Str', '1014-', NULL),
  ('Zeitraumtest', 'hat_Zeitraum', 'm', 'einfacher_Zeitraum', '-1011', NULL),
  ('Zeitraumtest', 'hat_Zeitraum', 'm', 'Zeitraum', '1012-', NULL),
  ('Datumstest', 'Freigabe', 'r', 'ASB_Datum', '2016', NULL),
  ('Datumstest', 'Baujahr',  'r', 'ASB_Datum', '2016', NULL),
  ('Datumstest', 'Freigabe', 'a', 'Dat', '2017-', NULL),
  ('Datumstest', 'Baujahr',  'a', 'Jahr', '2017-', NULL),
  ('Geowandel_A', 'Lage',     'a', 'GM_Point', '2016', NULL),
  ('Geowandel_B', 'Lage',     'a', 'GM_Point', '2016', NULL),
  ('Geowandel_B', 'Lage2',    'a', 'GM_Point', '2016', NULL),
  ('Geowandel_C', 'Verlauf',  'a', 'GM_Curve', '2016', NULL),
  ('Geowandel_C', 'Mehrfach', 'r', 'Multigeometrie', '2016', NULL),
  ('Geowandel_D', 'Mehrfach', 'r', 'Multigeometrie', '2016', NULL),
  ('Geowandel_D', 'Verlauf',  'a', 'GM_Curve', '2016', NULL);

-- One property per conversion case from 2.019 to 2.020: the name says the
-- value kind (or unit) before and after.
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers)
SELECT 'Wertwandlung', w.Name, w.Form, CASE v.Vers WHEN '2019' THEN w.Vorher ELSE w.Nachher END, v.Vers
FROM (SELECT 1 AS i, 'Int_Dbl' AS Name, 'a' AS Form, 'Int' AS Vorher, 'Dbl' AS Nachher
      UNION ALL SELECT  2, 'Int_Flt',   'a', 'Int',  'Flt'
      UNION ALL SELECT  3, 'Int_Str',   'a', 'Int',  'Str'
      UNION ALL SELECT  4, 'Dbl_Int',   'a', 'Dbl',  'Int'
      UNION ALL SELECT  5, 'Dbl_Flt',   'a', 'Dbl',  'Flt'
      UNION ALL SELECT  6, 'Dbl_Str',   'a', 'Dbl',  'Str'
      UNION ALL SELECT  7, 'Flt_Int',   'a', 'Flt',  'Int'
      UNION ALL SELECT  8, 'Flt_Dbl',   'a', 'Flt',  'Dbl'
      UNION ALL SELECT  9, 'Flt_Str',   'a', 'Flt',  'Str'
      UNION ALL SELECT 10, 'Bool_Str',  'a', 'Bool', 'Str'
      UNION ALL SELECT 11, 'Dat_Str',   'a', 'Dat',  'Str'
      UNION ALL SELECT 12, 'Str_Int',   'a', 'Str',  'Int'
      UNION ALL SELECT 13, 'Str_Dbl',   'a', 'Str',  'Dbl'
      UNION ALL SELECT 14, 'Str_Flt',   'a', 'Str',  'Flt'
      UNION ALL SELECT 15, 'Str_Bool',  'a', 'Str',  'Bool'
      UNION ALL SELECT 16, 'Str_Long',  'a', 'Str',  'Long'
      UNION ALL SELECT 17, 'Long_Int',  'a', 'Long', 'Int'
      UNION ALL SELECT 18, 'Long_Dbl',  'a', 'Long', 'Dbl'
      UNION ALL SELECT 19, 'Long_Flt',  'a', 'Long', 'Flt'
      UNION ALL SELECT 20, 'Long_Str',  'a', 'Long', 'Str'
      UNION ALL SELECT 21, 'Int_Bool',  'a', 'Int',  'Bool'  -- refused
      UNION ALL SELECT 22, 'Koo_Str',   'a', 'Koo',  'Str'   -- refused
      UNION ALL SELECT 23, 'Meter_Kilometer',   'a', 'Meter',   'Kilometer'
      UNION ALL SELECT 24, 'Sekunde_Stunde',    'a', 'Sekunde', 'Stunde'
      UNION ALL SELECT 25, 'INTEGER_Anzahl',    'a', 'INTEGER', 'Anzahl'
      UNION ALL SELECT 26, 'EURO_DM',           'a', 'EURO',    'DM'
      UNION ALL SELECT 27, 'Tonnen_Meter',      'a', 'Tonnen',  'Meter'  -- no factor
      UNION ALL SELECT 28, 'Menge_Int_Dbl',     'am', 'Int',    'Dbl') w,
     (SELECT '2019' AS Vers UNION ALL SELECT '2020') v
ORDER BY w.i, v.Vers;

-- Bounds: 0x01/0x02 minimum inclusive/exclusive, 0x04/0x08 maximum, 0x20 pattern, 0x40 decimals.
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Flagge, Minimum, Maximum, Laenge, IstVar, Muster) VALUES
  ('Wertetest', 'Ganz',       'a', 'Int', NULL, 9,  '0',    '10',   0, 1, NULL),
  ('Wertetest', 'Ganz_inkl',  'a', 'Int', NULL, 4,  NULL,   '10',   0, 1, NULL),
  ('Wertetest', 'Ganz100',    'a', 'Int', NULL, 4,  NULL,   '100',  0, 1, NULL),
  ('Wertetest', 'Reell',      'a', 'Dbl', NULL, 6,  '-1.5', '1000', 0, 1, NULL),
  ('Wertetest', 'Reell_dez',  'a', 'Festkomma3', NULL, 64, NULL, NULL, 2, 1, NULL),
  ('Wertetest', 'Einfach',    'a', 'Flt', NULL, 0,  NULL,   NULL,   0, 1, NULL),
  ('Wertetest', 'Lang',       'a', 'Long', NULL, 4, NULL,   '-1',   0, 1, NULL),
  ('Wertetest', 'Lang_offen', 'a', 'Long', NULL, 0, NULL,   NULL,   0, 1, NULL),
  ('Wertetest', 'Wahr',       'a', 'Bool', NULL, 0, NULL,   NULL,   0, 1, NULL),
  ('Wertetest', 'Tag',        'a', 'Datum', NULL, 0, NULL,  NULL,   0, 1, NULL),
  ('Wertetest', 'Zeit',       'a', 'Uhrzeit', '2019', 0, NULL, NULL, 0, 1, NULL),
  ('Wertetest', 'Lage',       'a', 'Koo', NULL, 0,  NULL,   NULL,   0, 1, NULL),
  ('Wertetest', 'Form',       'a', 'Geo', NULL, 0,  NULL,   NULL,   0, 1, NULL),
  ('Wertetest', 'Daten',      'a', 'Bin', NULL, 0,  NULL,   NULL,   0, 1, NULL),
  ('Wertetest', 'Text_fix',   'a', 'Text4', NULL, 0, NULL,   NULL,   4, 0, NULL),
  ('Wertetest', 'Text_laenge', 'a', 'Str', NULL, 0, '2',    '10',  10, 1, NULL),
  ('Wertetest', 'Text_muster', 'a', 'Str', NULL, 32, NULL,  NULL,   0, 1, '[A-Z]{2}[0-9]+'),
  ('Wertetest', 'Text_abgeleitet', 'a', 'Ableitung_A', NULL, 0, NULL, NULL, 0, 1, NULL);
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Kmin, Kmax, IstRO, Inverse) VALUES
  ('Wertetest', 'Menge',   'am', 'Int', NULL, NULL, 0, NULL),
  ('Wertetest', 'Liste',   'al', 'Dbl', NULL, NULL, 0, NULL),
  ('Wertetest', 'Kard',    'al', 'Int', 2, 5, 0, NULL),
  ('Wertetest', 'Pflicht', 'a!', 'Str', NULL, NULL, 0, NULL),
  ('Wertetest', 'NurLesen', 'a', 'Str', NULL, NULL, 1, NULL),
  ('Wertetest', 'r',          'm', 'Wertetest_Ziel', NULL, NULL, 0, 's'),
  ('Wertetest', 'Tabelle',    'r', 'Testtabelle_Ganz', NULL, NULL, 0, NULL),
  ('Wertetest', 'Auswahl',    'r', 'Aufzaehlung', NULL, NULL, 0, NULL),
  ('Wertetest', 'Sortiert',   'l', 'Sortierziel', NULL, NULL, 0, NULL),
  ('Wertetest', 'Ungeordnet', 'm', 'Sortierziel', NULL, NULL, 0, NULL),
  ('Wertetest_Ziel', 's', 'm~', 'Wertetest', NULL, NULL, 0, 'r'),
  ('Wertetest_Ziel', 't', 'a', 'Str', NULL, NULL, 0, NULL),
  ('Sortierziel', 'Wert',     'a', 'Dbl', NULL, NULL, 0, NULL),
  ('Sortierziel', 'Stichtag', 'a', 'Datum', NULL, NULL, 0, NULL),
  ('Bedingungstest', 'a', 'a', 'Str', NULL, NULL, 0, NULL),
  ('Bedingungstest', 'b', 'a', 'Str', NULL, NULL, 0, NULL),
  ('Bedingungstest', 'c', 'a', 'Str', NULL, NULL, 0, NULL),
  ('Vereinigung', 'x', 'a', 'Int', NULL, NULL, 0, NULL),
  ('Vereinigung', 'y', 'a!', 'Str', NULL, NULL, 0, NULL),
  ('Konzept', 'erstes', 'a', 'Str', NULL, NULL, 0, NULL),
  ('Konzept', 'zweites', 'a', 'Int', NULL, NULL, 0, NULL),
  -- names that are no identifiers in every output format
  ('Sondernamen', 'Breite-Rechts', 'a', 'Dbl', NULL, NULL, 0, NULL),
  ('Sondernamen', 'offset',        'a', 'Int', NULL, NULL, 0, NULL),
  ('Sondernamen', 'Index',         'a', 'Str', NULL, NULL, 0, NULL),
  -- one geometry attribute per geometry unit
  ('UML_Geometrietest', 'Punkt',        'a', 'GM_Point', NULL, NULL, 0, NULL),
  ('UML_Geometrietest', 'Kurve',        'a', 'GM_Curve', NULL, NULL, 0, NULL),
  ('UML_Geometrietest', 'Flaeche',      'a', 'GM_Surface', NULL, NULL, 0, NULL),
  ('UML_Geometrietest', 'Koerper',      'a', 'GM_Solid', NULL, NULL, 0, NULL),
  ('UML_Geometrietest', 'MultiPunkt',   'a', 'GM_MultiPoint', NULL, NULL, 0, NULL),
  ('UML_Geometrietest', 'MultiKurve',   'a', 'GM_MultiCurve', NULL, NULL, 0, NULL),
  ('UML_Geometrietest', 'MultiFlaeche', 'a', 'GM_MultiSurface', NULL, NULL, 0, NULL),
  ('UML_Geometrietest', 'MultiKoerper', 'a', 'GM_MultiSolid', NULL, NULL, 0, NULL);

-- The other model ---------------------------------------------------------------
-- In another model "GeoPunkt" is an ordinary stored property.

INSERT INTO stg_typ (Name, Vers, Art, Schema, Schluessel) VALUES
  ('Beispielobjekt',  '12005', '',   'Fachschema', NULL),
  ('Beispieltabelle', '12005', 'KT', 'Fachschema', 'Str');
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers) VALUES
  ('Beispielobjekt', 'Name',     'a', 'Str', '12005'),
  ('Beispielobjekt', 'GeoPunkt', 'a', 'Geo', '12005');

-- Columns every type of a kind carries ------------------------------------------

-- symbols are identified by their Kennung
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers)
SELECT Name, 'Kennung', 'a', 'Str', Vers FROM stg_typ
WHERE ' ' || Art || ' ' LIKE '% S %' AND Name NOT IN ('graphisches_Symbol', 'Dokument_Symbol')
ORDER BY n;

-- plain key tables and enumerations: the key column Kennung, then its long text
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers)
SELECT Name, 'Kennung', 'a', Schluessel, Vers FROM stg_typ WHERE Schluessel IS NOT NULL ORDER BY n;
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers)
SELECT Name, 'Langtext', 'lt', 'Str', Vers FROM stg_typ WHERE Schluessel IS NOT NULL ORDER BY n;

-- types with a code-list code hold it in fachliche_Bedeutung, unless they
-- inherit it
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers)
SELECT t.Name, 'fachliche_Bedeutung', 'a*', 'Str', t.Vers FROM stg_typ t
WHERE ' ' || t.Art || ' ' LIKE '% HF %'
  AND NOT EXISTS (SELECT 1 FROM stg_typ p
                  WHERE ' ' || p.Art || ' ' LIKE '% HF %' AND ',' || t.Ober || ',' LIKE '%,' || p.Name || ',%')
ORDER BY t.n;

-- Relations to a data type, whose members a profile restricts. Last, so that
-- the rows before keep their numbers.
INSERT INTO stg_typ (Name, Vers, Art, Schema, Schluessel) VALUES
  ('Datentyptest', '2019', '', 'Testschema', NULL);
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers) VALUES
  ('Datentyptest', 'Baustein',  'r', 'Konzept', NULL),
  ('Datentyptest', 'Bausteine', 'l', 'Konzept', NULL);

-- Traffic situations along a stretch: the geometry rules give them no line of
-- their own (placed last, so that the numbers of the types above stay).
INSERT INTO stg_typ (Name, Vers, Art, Ober, Schema, Schluessel) VALUES
  ('Verkehrslage', 'E', '', 'Streckenobjekt', 'Fachschema', NULL),
  ('Verkehrsstau', 'E', '', 'Streckenobjekt', 'Fachschema', NULL);

-- Migration cases that need more than the rows above (placed last, so that
-- the numbers of the rows above stay). Data types named like the units of the
-- conversion table, for numbers, flags and texts with units on both sides of
-- the step from 2.019 to 2.020.
INSERT INTO stg_typ (Name, Vers, Art, Schema, Typ) VALUES
  ('Zentimeter',      '2019-2020', 'DT', 'Datentypen', 1),
  ('Dezimeter',       '2019-2020', 'DT', 'Datentypen', 1),
  ('Millimeter',      '2019-2020', 'DT', 'Datentypen', 12),
  ('Mikrometer',      '2019-2020', 'DT', 'Datentypen', 12),
  ('Kubikmeter',      '2019-2020', 'DT', 'Datentypen', 13),
  ('Kubikzentimeter', '2019-2020', 'DT', 'Datentypen', 13),
  ('Prozent',         '2019-2020', 'DT', 'Datentypen', 8),
  ('Promille',        '2019-2020', 'DT', 'Datentypen', 8),
  ('Hektar',          '2019-2020', 'DT', 'Datentypen', 4),
  ('Quadratmeter',    '2019-2020', 'DT', 'Datentypen', 4);
-- a mandatory property that 2.020 adds and no default fills
INSERT INTO stg_typ (Name, Vers, Art, Schema, Schluessel) VALUES
  ('Pflichttest', NULL, '', 'Testschema', NULL);

INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers, Inverse, Laenge) VALUES
  -- a relation pair that 2.020 no longer has, one side inverse
  ('Migrationstest', 'vor',  'm',  'Migrationstest', '-2019', 'nach', 0),
  ('Migrationstest', 'nach', 'm~', 'Migrationstest', '-2019', 'vor', 0),
  -- a relation that becomes a text, a binary value that becomes a relation
  ('Migrationstest', 'Wechsel',       'r', 'Migrationstest', '2019', NULL, 0),
  ('Migrationstest', 'Wechsel',       'a', 'Str',            '2020', NULL, 0),
  ('Migrationstest', 'Daten_Wechsel', 'a', 'Bin',            '2019', NULL, 0),
  ('Migrationstest', 'Daten_Wechsel', 'r', 'Migrationstest', '2020', NULL, 0),
  -- a relation whose partner type 1.015 no longer knows
  ('Migrationstest', 'Verweis', 'r', 'Auslaufend',     '-1014', NULL, 0),
  ('Migrationstest', 'Verweis', 'r', 'Migrationstest', '1015-', NULL, 0),
  ('Pflichttest', 'Frei',    'a',  'Str', NULL,   NULL, 0),
  ('Pflichttest', 'Pflicht', 'a!', 'Str', '2020', NULL, 0),
  -- more rows of the conversion from 2.019 to 2.020, each with its two sides
  ('Wertwandlung', 'Zentimeter_Dezimeter',       'a',  'Zentimeter',      '2019', NULL, 0),
  ('Wertwandlung', 'Zentimeter_Dezimeter',       'a',  'Dezimeter',       '2020', NULL, 0),
  ('Wertwandlung', 'Millimeter_Mikrometer',      'a',  'Millimeter',      '2019', NULL, 0),
  ('Wertwandlung', 'Millimeter_Mikrometer',      'a',  'Mikrometer',      '2020', NULL, 0),
  ('Wertwandlung', 'Kubikmeter_Kubikzentimeter', 'a',  'Kubikmeter',      '2019', NULL, 0),
  ('Wertwandlung', 'Kubikmeter_Kubikzentimeter', 'a',  'Kubikzentimeter', '2020', NULL, 0),
  ('Wertwandlung', 'Prozent_Promille',           'a',  'Prozent',         '2019', NULL, 0),
  ('Wertwandlung', 'Prozent_Promille',           'a',  'Promille',        '2020', NULL, 0),
  ('Wertwandlung', 'Hektar_Quadratmeter',        'a',  'Hektar',          '2019', NULL, 0),
  ('Wertwandlung', 'Hektar_Quadratmeter',        'a',  'Quadratmeter',    '2020', NULL, 0),
  ('Wertwandlung', 'Dbl_Meter',                  'a',  'Dbl',             '2019', NULL, 0),
  ('Wertwandlung', 'Dbl_Meter',                  'a',  'Meter',           '2020', NULL, 0),
  ('Wertwandlung', 'Punkt_Multipunkt',           'a',  'GM_Point',        '2019', NULL, 0),
  ('Wertwandlung', 'Punkt_Multipunkt',           'a',  'GM_MultiPoint',   '2020', NULL, 0),
  ('Wertwandlung', 'Int_Str3',                   'a',  'Int',             '2019', NULL, 0),
  ('Wertwandlung', 'Int_Str3',                   'a',  'Str',             '2020', NULL, 3),
  ('Wertwandlung', 'Menge_Meter_Kilometer',      'am', 'Meter',           '2019', NULL, 0),
  ('Wertwandlung', 'Menge_Meter_Kilometer',      'am', 'Kilometer',       '2020', NULL, 0),
  ('Wertwandlung', 'Int_Menge',                  'a',  'Int',             '2019', NULL, 0),
  ('Wertwandlung', 'Int_Menge',                  'am', 'Int',             '2020', NULL, 0);
-- A fixed-length text: the text-fixed category keeps the length of its data
-- type, where a plain text is always variable. The second pair of properties
-- of Bedingungstest, so that each of its two conditions has its own: a
-- property that carries two conditions keeps only the last. Placed last, so
-- that the numbers of the rows above stay.
INSERT INTO stg_typ (Name, Vers, Art, Schema, Typ, Gen) VALUES
  ('Text4', '1015,2019', 'DT', 'Datentypen', 6, 4);
INSERT INTO stg_eig (Owner, Name, Form, Ziel) VALUES
  ('Bedingungstest', 'd', 'a', 'Str');

-- A namespace of procedures whose table has integer keys, which no text of
-- a namespace names; on a test type of the special cases that no benchmark
-- fills (placed last, so that the numbers of the rows above stay).
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers) VALUES
  ('Zeitraumtest', 'Namensraum_Verfahren', 'r', 'Testtabelle_Ganz', '2019');

-- Sets and lists of truth values, texts, dates and long numbers, which the
-- storage keeps as array texts; a type of its own in 2.019, placed last, so
-- that the numbers of the rows above stay.
INSERT INTO stg_typ (Name, Vers, Art, Schema) VALUES
  ('Mengentest', '2019', '', 'Testschema');
INSERT INTO stg_eig (Owner, Name, Form, Ziel, Vers) VALUES
  ('Mengentest', 'Wahr_Liste', 'al', 'Bool',  '2019'),
  ('Mengentest', 'Wahr_Menge', 'am', 'Bool',  '2019'),
  ('Mengentest', 'Text_Liste', 'al', 'Str',   '2019'),
  ('Mengentest', 'Tag_Liste',  'al', 'Datum', '2019'),
  ('Mengentest', 'Lang_Menge', 'am', 'Long',  '2019');

-- Expansion ----------------------------------------------------------------------

CREATE TABLE stg_v AS
SELECT OID AS VersOID, Haupt * 1000 + Unter + (ModArt = 2) * 10000 AS Nr
FROM Version WHERE OID NOT IN (1, 17);  -- 1.000 and 2.019.1 carry no types

CREATE TABLE stg_menge AS
WITH RECURSIVE teil (Tab, n, rest, item) AS (
  SELECT 'T', n, coalesce(Vers, '1003-2020') || ',', NULL FROM stg_typ
  UNION ALL
  SELECT 'E', n, coalesce(Vers, '1003-2020') || ',', NULL FROM stg_eig
  UNION ALL
  SELECT Tab, n, substr(rest, instr(rest, ',') + 1), trim(substr(rest, 1, instr(rest, ',') - 1))
  FROM teil WHERE rest <> ''),
bereich (Tab, n, item) AS (
  SELECT Tab, n, CASE item WHEN 'E' THEN '1003-1015' WHEN 'U' THEN '2016-2020' ELSE item END
  FROM teil WHERE item IS NOT NULL)
SELECT DISTINCT b.Tab, b.n, v.VersOID
FROM bereich b
JOIN stg_v v ON v.Nr BETWEEN
  CASE WHEN instr(b.item, '-') = 0 THEN CAST(b.item AS INTEGER)
       WHEN instr(b.item, '-') = 1 THEN 1003
       ELSE CAST(substr(b.item, 1, instr(b.item, '-') - 1) AS INTEGER) END
  AND
  CASE WHEN instr(b.item, '-') = 0 THEN CAST(b.item AS INTEGER)
       WHEN instr(b.item, '-') = length(b.item) THEN 2020
       ELSE CAST(substr(b.item, instr(b.item, '-') + 1) AS INTEGER) END;

-- Staging rows that found no place are listed, then fail the build.
CREATE TABLE stg_fehler (Meldung TEXT, CONSTRAINT "sample catalogue: see the rows listed above" CHECK (Meldung IS NULL));

-- type names are unique per version, ignoring case (dropped again below)
CREATE UNIQUE INDEX stg_objektart_name ON Objektart (VersOID, Name COLLATE NOCASE);

INSERT INTO Objektart (OID, Name, SchemaOID, Kategorie, HatFb, NetzOID, IstInst, Typ, Genauigkeit,
                       Bedingung, Uom, VersOID)
SELECT m.VersOID * 10000 + t.n, t.Name,
  (SELECT s.OID FROM Schemata s WHERE s.VersOID = m.VersOID AND s.Name = t.Schema),
  CASE WHEN f.Art LIKE '% DT %' THEN 8
       WHEN f.Art LIKE '% GM %' THEN 105
       WHEN f.Art LIKE '% S %' THEN 1
       WHEN f.Art LIKE '% EN %' THEN 4
       WHEN f.Art LIKE '% UN %' THEN 9
       WHEN f.Art LIKE '% K %' THEN 7
       WHEN f.Art LIKE '% KT+ %' THEN 10
       WHEN f.Art LIKE '% A %' THEN 5
       ELSE 0 END,
  f.Art LIKE '% HF %',
  NULL,
  NOT (f.Art LIKE '% A %' OR f.Art LIKE '% GM %'),
  CASE WHEN f.Art LIKE '% DT %' THEN t.Typ
       WHEN f.Art LIKE '% KT %' OR f.Art LIKE '% KT+ %' THEN 20
       WHEN f.Art LIKE '% EN %' THEN 21
       WHEN f.Art LIKE '% K %' OR f.Art LIKE '% UN %' THEN 22
       ELSE 0 END,
  t.Gen, NULL, t.Uom, m.VersOID
FROM stg_typ t
JOIN (SELECT n, ' ' || Art || ' ' AS Art FROM stg_typ) f ON f.n = t.n
JOIN stg_menge m ON m.Tab = 'T' AND m.n = t.n
ORDER BY 1;

-- Supertypes in Seq order, each in the subtype's version.
CREATE TABLE stg_ober AS
WITH RECURSIVE teil (n, rest, Seq, item) AS (
  SELECT n, Ober || ',', 0, NULL FROM stg_typ WHERE Ober IS NOT NULL
  UNION ALL
  SELECT n, substr(rest, instr(rest, ',') + 1), Seq + 1, trim(substr(rest, 1, instr(rest, ',') - 1))
  FROM teil WHERE rest <> '')
SELECT o.OID AS SubOID, o.Name AS Sub, t.item AS Super, t.Seq,
  (SELECT s.OID FROM Objektart s WHERE s.VersOID = o.VersOID AND s.Name = t.item) AS SuperOID
FROM teil t JOIN Objektart o ON o.OID % 10000 = t.n
WHERE t.item IS NOT NULL;

SELECT 'supertype missing: ' || Sub || ' -> ' || Super || ' in version ' || (SubOID / 10000)
FROM stg_ober WHERE SuperOID IS NULL;
INSERT INTO stg_fehler SELECT 'supertype' FROM stg_ober WHERE SuperOID IS NULL;

INSERT INTO Vererbung (SubOID, SuperOID, Seq)
SELECT SubOID, SuperOID, Seq FROM stg_ober ORDER BY SubOID, Seq;

-- Network reference: the first of Punkt-, Strecken- and Bereichsobjekt met
-- going up the supertypes depth first; the three themselves have none.
WITH RECURSIVE ahn (Sub, Anc, Pfad) AS (
  SELECT SubOID, SuperOID, printf('%d', Seq) FROM Vererbung
  UNION ALL
  SELECT a.Sub, v.SuperOID, a.Pfad || printf('%d', v.Seq) FROM ahn a JOIN Vererbung v ON v.SubOID = a.Anc)
UPDATE Objektart SET NetzOID = (
  SELECT a.Anc FROM ahn a JOIN Objektart b ON b.OID = a.Anc
  WHERE a.Sub = Objektart.OID AND b.Name IN ('Punktobjekt', 'Streckenobjekt', 'Bereichsobjekt')
  ORDER BY a.Pfad LIMIT 1);

-- Properties, where their owner exists in a version of their set.
CREATE TABLE stg_eigv AS
SELECT e.n, o.VersOID, o.OID AS ObjartOID,
  (SELECT z.OID FROM Objektart z
   WHERE z.VersOID = o.VersOID AND z.Name = coalesce((SELECT k.Name FROM stg_kurz k WHERE k.Kurz = e.Ziel), e.Ziel)) AS AssoOID
FROM stg_eig e
JOIN stg_menge m ON m.Tab = 'E' AND m.n = e.n
JOIN Objektart o ON o.VersOID = m.VersOID AND o.Name = e.Owner;

SELECT 'property without owner: ' || e.Owner || '.' || e.Name
FROM stg_eig e WHERE e.n NOT IN (SELECT n FROM stg_eigv);
INSERT INTO stg_fehler SELECT 'owner' FROM stg_eig e WHERE e.n NOT IN (SELECT n FROM stg_eigv);
SELECT 'target missing: ' || e.Owner || '.' || e.Name || ' -> ' || e.Ziel || ' in version ' || v.VersOID
FROM stg_eigv v JOIN stg_eig e ON e.n = v.n WHERE v.AssoOID IS NULL;
INSERT INTO stg_fehler SELECT 'target' FROM stg_eigv WHERE AssoOID IS NULL;

CREATE UNIQUE INDEX stg_eigenschaft_name ON Eigenschaft (ObjartOID, Name);

INSERT INTO Eigenschaft (OID, ObjartOID, Name, Inverse, Kategorie, Kmin, Kmax, Laenge, IstVar, IstRO,
                         IstOpt, IstInv, IstEin, HatFB, AssoOID, Seq, Flagge, Minimum, Maximum, Muster)
SELECT coalesce(e.FixOID, v.VersOID * 100000 + e.n), v.ObjartOID, e.Name, e.Inverse,
  CASE f.Grund WHEN 'a' THEN 0 WHEN 'lt' THEN 1 WHEN 'r' THEN 2 WHEN 'l' THEN 4 WHEN 'm' THEN 5
               WHEN 'al' THEN 6 WHEN 'am' THEN 7 END,
  f.Kmin,
  coalesce(e.Kmax, CASE WHEN f.Grund IN ('a', 'lt', 'r') THEN 1 ELSE 2147483647 END),
  e.Laenge, e.IstVar, e.IstRO,
  f.Kmin = 0,
  instr(e.Form, '~') > 0,
  0,
  instr(e.Form, '*') > 0,
  v.AssoOID, e.n, e.Flagge, e.Minimum, e.Maximum, e.Muster
FROM stg_eigv v
JOIN stg_eig e ON e.n = v.n
JOIN (SELECT n, replace(replace(replace(Form, '!', ''), '~', ''), '*', '') AS Grund,
             coalesce(Kmin, instr(Form, '!') > 0) AS Kmin
      FROM stg_eig) f ON f.n = e.n
ORDER BY 1;

-- Attributes need a data type, relations an object type.
SELECT 'attribute without data type, or relation to a data type: ' || o.Name || '.' || e.Name || ' -> ' || z.Name || ' in version ' || o.VersOID
FROM Eigenschaft e JOIN Objektart o ON o.OID = e.ObjartOID JOIN Objektart z ON z.OID = e.AssoOID
WHERE (e.Kategorie IN (2, 4, 5)) = (z.Kategorie = 8);
INSERT INTO stg_fehler SELECT 'target kind'
FROM Eigenschaft e JOIN Objektart z ON z.OID = e.AssoOID
WHERE (e.Kategorie IN (2, 4, 5)) = (z.Kategorie = 8);

DROP INDEX stg_objektart_name;
DROP INDEX stg_eigenschaft_name;
DROP TABLE stg_fehler;
DROP TABLE stg_eigv;
DROP TABLE stg_ober;
DROP TABLE stg_menge;
DROP TABLE stg_v;
DROP TABLE stg_kurz;
DROP TABLE stg_eig;
DROP TABLE stg_typ;

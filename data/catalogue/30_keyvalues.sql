-- Key-table values. Each entry gives the values of its table's own columns in
-- their order: the first column is the key (text keys, or integer keys when
-- the column's data type is an integer), the others get category 3. Every
-- column of a table thus has the same rows, and the long texts stand beside
-- their keys. An entry applies to the versions Von..Bis (Haupt * 1000 + Unter)
-- in which its table exists.

CREATE TABLE stg_wert (
  i   INTEGER PRIMARY KEY,       -- entry order
  Tab TEXT NOT NULL,
  Von INTEGER NOT NULL DEFAULT 1000,
  Bis INTEGER NOT NULL DEFAULT 2999,
  W1  TEXT NOT NULL,
  W2  TEXT,
  W3  TEXT);

INSERT INTO stg_wert (Tab, Von, Bis, W1, W2) VALUES
  ('Strassenklasse', 1000, 1007, '1', 'Bundesautobahn'),
  ('Strassenklasse', 1000, 1007, '2', 'Bundesstrasse'),
  ('Strassenklasse', 1008, 2999, 'A', 'Bundesautobahn'),
  ('Strassenklasse', 1008, 2999, 'B', 'Bundesstrasse'),
  ('Strassenklasse', 1008, 2999, 'L', 'Landesstrasse'),
  ('Strassenklasse', 1008, 2999, 'K', 'Kreisstrasse'),
  ('Strassenklasse', 1008, 2999, 'X', 'O''Brien-Weg'),
  ('Achselementtyp', 1000, 2999, '1', 'Gerade'),
  ('Achselementtyp', 1000, 2999, '2', 'Kreisbogen'),
  ('Achselementtyp', 1000, 1006, '11', 'Klothoide'),
  ('Achselementtyp', 1007, 2999, '12', 'Klothoide'),
  ('Testtabelle_Erw', 2019, 2999, 'E1', 'erste Erweiterung');

INSERT INTO stg_wert (Tab, W1, W2) VALUES
  ('Linienfunktion', '0', 'umschliessende Linie'),
  ('Linienfunktion', '1', 'ausschließende Linie'),
  -- 0 and 2 are tangential
  ('tangentialer_Anschluss', '0', 'tangential'),
  ('tangentialer_Anschluss', '1', 'nicht tangential'),
  ('tangentialer_Anschluss', '2', 'tangential mit stetiger Krümmung'),
  ('geodaetisches_Datum', '1', 'DHDN'),
  ('geodaetisches_Datum', '2', '42-83'),
  ('geodaetisches_Datum', '3', '40-83'),
  ('geodaetisches_Datum', '4', 'WGS84'),
  ('geodaetisches_Datum', '5', 'ETRS89'),
  ('geodaetisches_Datum', '99', 'sonstiges'),
  ('Koordinatensystem', '1', '3GK2'),
  ('Koordinatensystem', '2', '3GK3'),
  ('Koordinatensystem', '3', '3GK4'),
  ('Koordinatensystem', '4', '3GK5'),
  ('Koordinatensystem', '5', '6GK2'),
  ('Koordinatensystem', '6', '6GK3'),
  ('Koordinatensystem', '7', 'UTM32'),
  ('Koordinatensystem', '8', 'UTM33'),
  ('Koordinatensystem', '9', 'Lat-Lon-h'),
  ('Koordinatensystem', '10', 'X-Y-Z'),
  ('Koordinatensystem', '99', 'sonstiges'),
  -- key = code of the reference system, long text = its short name
  ('Koordinatenreferenzsystem', '100', 'WGS84_X-Y-Z'),
  ('Koordinatenreferenzsystem', '110', 'ETRS89_Lat-Lon-h'),
  ('Koordinatenreferenzsystem', '132', 'ETRS89_UTM32'),
  ('Koordinatenreferenzsystem', '133', 'ETRS89_UTM33'),
  ('Koordinatenreferenzsystem', '200', 'DE_DHDN_3GK2'),
  ('Koordinatenreferenzsystem', '300', 'DE_DHDN_3GK3'),
  ('Koordinatenreferenzsystem', '400', 'DE_DHDN_3GK4'),
  ('Koordinatenreferenzsystem', '500', 'DE_DHDN_3GK5'),
  ('Koordinatenreferenzsystem', '734', 'DE_42-83_3GK4'),
  ('Koordinatenreferenzsystem', '735', 'DE_42-83_3GK5'),
  ('Koordinatenreferenzsystem', '762', 'DE_42-83_6GK2'),
  ('Koordinatenreferenzsystem', '763', 'DE_42-83_6GK3'),
  ('Koordinatenreferenzsystem_2D', '131', 'ETRS89_Lat-Lon'),
  ('Koordinatenreferenzsystem_2D', '132', 'ETRS89_UTM32'),
  ('Koordinatenreferenzsystem_2D', '133', 'ETRS89_UTM33'),
  ('Koordinatenreferenzsystem_2D', '200', 'DE_DHDN_3GK2'),
  ('Koordinatenreferenzsystem_2D', '300', 'DE_DHDN_3GK3'),
  ('Koordinatenreferenzsystem_2D', '400', 'DE_DHDN_3GK4'),
  ('Koordinatenreferenzsystem_2D', '500', 'DE_DHDN_3GK5'),
  ('Koordinatenreferenzsystem_2D', '734', 'DE_42-83_3GK4'),
  ('Koordinatenreferenzsystem_2D', '735', 'DE_42-83_3GK5'),
  ('Koordinatenreferenzsystem_2D', '762', 'DE_42-83_6GK2'),
  ('Koordinatenreferenzsystem_2D', '763', 'DE_42-83_6GK3'),
  ('Koordinatenreferenzsystem_3D', '100', 'WGS84_X-Y-Z'),
  ('Koordinatenreferenzsystem_3D', '110', 'ETRS89_Lat-Lon-h'),
  ('Koordinatenreferenzsystem_3D', '120', 'ETRS89_X-Y-Z'),
  ('Koordinatenreferenzsystem_Hoehe', '1000', 'DE_DHHN12_NOH'),
  ('Koordinatenreferenzsystem_Hoehe', '1001', 'DE_DHHN12_BW130'),
  ('Koordinatenreferenzsystem_Hoehe', '1400', 'DE_DHHN85_NOH'),
  ('Koordinatenreferenzsystem_Hoehe', '1500', 'DE_SNN76_NH'),
  ('Koordinatenreferenzsystem_Hoehe', '1560', 'DE_SNN56_NH'),
  ('Koordinatenreferenzsystem_Hoehe', '1600', 'DE_DHHN92_NH'),
  ('Koordinatenreferenzsystem_Hoehe', '1700', 'DE_DHHN2016_NH'),
  ('Koordinatenreferenzsystem_Hoehe', '8000', 'DE_DHHN12_NOH_NKNI'),
  ('Koordinatenreferenzsystem_Hoehe', '8100', 'DE_DHHN12_NOH_NKNII'),
  ('Koordinatenreferenzsystem_Hoehe', '8200', 'DE_NIV60_NOH'),
  ('Koordinatenreferenzsystem_Hoehe', '8300', 'DE_OKN-I_NOH'),
  ('Koordinatenreferenzsystem_Hoehe', '9000', 'DE_ALT_NN'),
  ('Koordinatenreferenzsystem_Hoehe', '9010', 'DE_VORL_NOH_BY901'),
  ('Nullpunktart', '1', 'zentraler Nullpunkt'),
  ('Nullpunktart', '2', 'Nullpunkt'),
  ('Monat', '1', 'Januar'),
  ('Monat', '2', 'Februar'),
  ('Monat', '3', 'März'),
  ('Monat', '4', 'April'),
  ('Monat', '5', 'Mai'),
  ('Monat', '6', 'Juni'),
  ('Monat', '7', 'Juli'),
  ('Monat', '8', 'August'),
  ('Monat', '9', 'September'),
  ('Monat', '10', 'Oktober'),
  ('Monat', '11', 'November'),
  ('Monat', '12', 'Dezember'),
  ('Verwaltungsebene', '1', 'Staat'),
  ('Verwaltungsebene', '2', 'Bundesland'),
  ('Verwaltungsebene', '3', 'Regierungsbezirk'),
  ('Verwaltungsebene', '4', 'Landkreis'),
  ('Verwaltungsebene', '5', 'kreisfreie Stadt'),
  ('Verwaltungsebene', '6', 'Gemeinde'),
  ('Verwaltungsebene', '7', 'Ortsteil'),
  ('Art_Baudienststelle', '01', 'Ministerium'),
  ('Art_Baudienststelle', '02', 'Regierungspräsidium'),
  ('Art_Baudienststelle', '03', 'Landesamt'),
  ('Art_Baudienststelle', '04', 'Amt'),
  ('Art_Baudienststelle', '05', 'Meisterei'),
  ('Art_Baudienststelle', '06', 'Kreisverwaltung'),
  ('Art_Baudienststelle', '07', 'Gemeindeverwaltung'),
  ('Art_Baudienststelle', '99', 'Sonstiges'),
  ('Kreisart', 'L', 'Landkreis'),
  ('Kreisart', 'S', 'Stadtkreis'),
  ('Baulast_Strassenklasse', '0', 'unbekannt'),
  ('Baulast_Strassenklasse', '1', 'Bund'),
  ('Gemeinde_Funktion', '0', 'unbekannt'),
  ('Gemeinde_Funktion', '1', 'Gemeinde'),
  ('Bestandsstatus', '6', 'unbekannt'),
  ('Bestandsstatus', '1', 'Bestand'),
  ('Seitenarm', '0', 'kein Seitenarm'),
  ('Seitenarm', '1', 'Seitenarm'),
  ('Zweig_der_Trennung', '0', 'keine getrennt verlaufende Fahrbahn'),
  ('Km_Richtung', '0', 'unbekannt'),
  ('Bezugsrichtung', 'R', 'in Stationierungsrichtung'),
  ('Art_Schutzgebiet', '00', 'unbekannt'),
  ('Schutzstatus_Schutzgebiet', '00', 'unbekannt'),
  ('Art_Strassenbaeume', '1', 'Allee'),
  ('Tab_Funktion_des_Astes', '00', 'unbekannt'),
  ('Art_DGM', '12', 'Geländemodell aus Laserscan'),
  ('Art_DGM', '99', 'sonstiges Geländemodell'),
  ('Art_Achse', '01', 'Hauptachse'),
  ('Art_Achse', '99', 'sonstige Achse'),
  ('Art_kreuzendes_Bauwerk', '01', 'Brücke'),
  ('Art_kreuzendes_Bauwerk', '99', 'sonstiges Bauwerk'),
  ('Art_Profillinie', '01', 'Regelquerschnitt'),
  ('Art_Profillinie', '99', 'sonstige Profillinie'),
  ('Art_Spur_aus_Ausgangsdaten', '01', 'Fahrspur'),
  ('Art_Spur_aus_Ausgangsdaten', '99', 'sonstige Spur'),
  ('Art_Geschwindigkeitsband', '01', 'zulässige Höchstgeschwindigkeit'),
  ('Art_Geschwindigkeitsband', '99', 'sonstiges Geschwindigkeitsband'),
  ('Art_Sichtweiten', '01', 'Haltesichtweite'),
  ('Art_Sichtweiten', '99', 'sonstige Sichtweite'),
  ('Funktion_Ast', '1', 'Verbindungsast'),
  ('Funktion_Ast', '2', 'Rampe'),
  ('Tab_Namensraum_Verfahren', '1', 'urn:example:verfahren'),
  ('Tab_Baulast_Dritter', '1', 'Eisenbahn'),
  ('Tab_Baulasttraeger_Dr', '1', 'Eisenbahn'),
  ('Wochentag', '1', 'Montag'),
  ('Wochentag', '2', 'Dienstag'),
  ('Wochentag', '3', 'Mittwoch'),
  ('Wochentag', '4', 'Donnerstag'),
  ('Wochentag', '5', 'Freitag'),
  ('Wochentag', '6', 'Samstag'),
  ('Wochentag', '7', 'Sonntag'),
  ('Aufzaehlung', 'r', 'rot'),
  ('Aufzaehlung', 'g', 'grün'),
  -- integer keys as stored texts: "007" reads as 7
  ('Testtabelle_Ganz', '1', 'Eins'),
  ('Testtabelle_Ganz', '12', 'A'),
  ('Testtabelle_Ganz', '007', 'Sieben'),
  ('Testtabelle_Text', 'A', 'Anfang'),
  ('Testtabelle_Text', '99', 'Sonstiges'),
  ('Beispieltabelle', 'a', 'erster Eintrag'),
  ('Beispieltabelle', 'b', 'zweiter Eintrag');

-- tables with three columns
INSERT INTO stg_wert (Tab, W1, W2, W3) VALUES
  ('Baumgattung', '000', 'Baum (allgemein)', ''),
  ('Profilform', '1', 'R', 'Rechteckprofil'),
  ('Profilform', '2', 'T', 'Trapezprofil'),
  ('Index_HOAI_Vertrag', '1', 'HOAI 2013', 'Honorarordnung 2013'),
  ('Index_HOAI_Vertrag', '2', 'HOAI 2021', 'Honorarordnung 2021'),
  ('Tagesgruppe_Typ', 'W', 'Werktag', 'Montag bis Freitag'),
  ('Tagesgruppe_Typ', 'S', 'Sonntag', 'Sonn- und Feiertag');
INSERT INTO stg_wert (Tab, W1, W2, W3)
SELECT t.Tab, e.W1, e.W2, e.W3
FROM (SELECT 'Detail_A_Aufbauschicht' AS Tab UNION ALL SELECT 'Detail_B_Aufbauschicht'
      UNION ALL SELECT 'Detail_C_Aufbauschicht' UNION ALL SELECT 'Detail_D_Aufbauschicht') t,
     (SELECT 1 AS j, '1' AS W1, 'Deckschicht' AS W2, 'Asphaltdeckschicht' AS W3
      UNION ALL SELECT 2, '2', 'Tragschicht', 'Asphalttragschicht') e
ORDER BY t.Tab, e.j;

-- Entries whose values do not fit their table's columns are listed and then
-- fail the build.
CREATE TABLE stg_fehler (Meldung TEXT, CONSTRAINT "sample catalogue: see the rows listed above" CHECK (Meldung IS NULL));
CREATE TABLE stg_passung AS
SELECT w.i, w.Tab, o.VersOID,
  (SELECT count(*) FROM Eigenschaft e WHERE e.ObjartOID = o.OID) AS Spalten,
  (w.W2 IS NOT NULL) + (w.W3 IS NOT NULL) + 1 AS Werte
FROM stg_wert w
LEFT JOIN (Objektart o JOIN Version v ON v.OID = o.VersOID)
  ON o.Name = w.Tab AND o.Typ IN (20, 21) AND v.Haupt * 1000 + v.Unter BETWEEN w.Von AND w.Bis;
SELECT 'entry without key table: ' || Tab || ' ' || i FROM stg_passung WHERE VersOID IS NULL;
SELECT 'entry does not fit the columns: ' || Tab || ' in version ' || VersOID FROM stg_passung WHERE Spalten <> Werte;
INSERT INTO stg_fehler SELECT Tab FROM stg_passung WHERE VersOID IS NULL OR Spalten <> Werte;

INSERT INTO TabWerte (OaOID, EigOID, Kategorie, Wert, Seq)
WITH spalte AS (
  SELECT e.OID AS EigOID, e.ObjartOID,
         row_number() OVER (PARTITION BY e.ObjartOID ORDER BY e.Seq) AS Nr,
         (SELECT z.Typ FROM Objektart z WHERE z.OID = e.AssoOID) AS Typ
  FROM Eigenschaft e)
SELECT o.OID, s.EigOID,
  CASE WHEN s.Nr > 1 THEN 3 WHEN s.Typ = 1 THEN 2 ELSE 1 END,
  CASE s.Nr WHEN 1 THEN w.W1 WHEN 2 THEN w.W2 WHEN 3 THEN w.W3 END,
  row_number() OVER (PARTITION BY o.OID, s.EigOID ORDER BY w.i)
FROM stg_wert w
JOIN Objektart o ON o.Name = w.Tab AND o.Typ IN (20, 21)
JOIN Version v ON v.OID = o.VersOID AND v.Haupt * 1000 + v.Unter BETWEEN w.Von AND w.Bis
JOIN spalte s ON s.ObjartOID = o.OID
ORDER BY o.OID, s.Nr, w.i;

-- Keys on the type itself: the EXPRESS fallback when the key column is not found.
INSERT INTO TabWerte (OaOID, EigOID, Kategorie, Wert, Seq)
SELECT t.OaOID, NULL, t.Kategorie, t.Wert, t.Seq
FROM TabWerte t
JOIN Objektart o ON o.OID = t.OaOID
JOIN Version v ON v.OID = o.VersOID
WHERE o.Name = 'Strassenklasse' AND v.Haupt = 1 AND v.Unter = 7 AND t.Kategorie IN (1, 2)
ORDER BY t.Seq;

DROP TABLE stg_passung;
DROP TABLE stg_fehler;
DROP TABLE stg_wert;

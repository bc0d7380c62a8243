-- Data models, the database's own version record, the schema versions and
-- their packages.

-- Two rows for the standard: the model number decides whether a version is
-- EXPRESS- (0) or UML-modelled (1). The other model's URI must not begin with
-- the standard's, because namespaces are matched by prefix.
INSERT INTO Modellart (Nummer, Name, XmlNs, XmlUri, Metadata) VALUES
  (0, 'VIAKAT',   'viakat', 'http://schema.example.org', 'VIAKATMetaDaten'),
  (1, 'VIAKAT',   'viakat', 'http://schema.example.org', 'VIAKATMetaDaten'),
  (2, 'BEISPIEL', 'bsp',    'http://bsp.example.net',    'BSPMetaDaten');

INSERT INTO DBVersion (Haupt, Unter, Entw, Text, Aktuell, ModArt) VALUES
  (2, 19, 0, 'Beispielkatalog', 0, 1),  -- an earlier record, kept for the history
  (2, 20, 0, 'Beispielkatalog', 1, 1);

-- Row order is version order. Development rows (1.010.1, 2.019.1) have no
-- predecessor and no row names them, so migration never enters them;
-- 1.010.1 stands right after 1.010, whose types it repeats. 1.000 and
-- 2.019.1 carry no types. 2.005 belongs to the other model.
INSERT INTO Version (OID, Haupt, Unter, Entw, ModArt, Vorgaenger) VALUES
  ( 1, 1,  0, 0, 0, NULL),
  ( 2, 1,  3, 0, 0,    1),
  ( 3, 1,  6, 0, 0,    2),
  ( 4, 1,  7, 0, 0,    3),
  ( 5, 1,  8, 0, 0,    4),
  ( 6, 1,  9, 0, 0,    5),
  ( 7, 1, 10, 0, 0,    6),
  ( 8, 1, 10, 1, 0, NULL),
  ( 9, 1, 11, 0, 0,    7),
  (10, 1, 12, 0, 0,    9),
  (11, 1, 13, 0, 0,   10),
  (12, 1, 14, 0, 0,   11),
  (13, 1, 15, 0, 0,   12),
  (14, 2, 16, 0, 1,   13),
  (15, 2, 17, 0, 1,   14),
  (16, 2, 19, 0, 1,   15),
  (17, 2, 19, 1, 1, NULL),
  (18, 2, 20, 0, 1,   16),
  (19, 2,  5, 0, 2, NULL);

-- Packages of every version that carries types; OID = version OID * 100 + n.
-- The geometry package's name must contain "Geometrieschema".
INSERT INTO Schemata (OID, Name, VersOID)
SELECT v.OID * 100 + s.n, s.Name, v.OID
FROM Version v
JOIN (SELECT 1 AS n, 'Geometrieschema' AS Name UNION ALL
      SELECT 2, 'Datentypen' UNION ALL
      SELECT 3, 'Netzschema' UNION ALL
      SELECT 4, 'Fachschema' UNION ALL
      SELECT 5, 'Testschema') s
WHERE v.OID NOT IN (1, 17)
  AND (v.ModArt <> 2 OR s.Name IN ('Datentypen', 'Fachschema'))
ORDER BY v.OID, s.n;

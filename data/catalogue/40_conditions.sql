-- Conditions between properties, written for every version the type exists in:
-- a sort order of a list relation by a property of its target, and an
-- exclusive and an inclusive alternative between properties of one type, each
-- on a pair of its own (a property keeps one condition only).

INSERT INTO EigenschaftBedingung (VersOID, objektart, Typ, Name, Eigenschaft1, Eigenschaft2)
WITH bedingung (i, objektart, Typ, Name, Eigenschaft1, Eigenschaft2) AS (VALUES
  (1, 'Wertetest',      'sort', '',   'Sortiert', 'Wert'),
  (2, 'Bedingungstest', 'xor',  'AB', 'a',        'b'),
  (3, 'Bedingungstest', 'or',   'CD', 'c',        'd'))
SELECT o.VersOID, b.objektart, b.Typ, b.Name, b.Eigenschaft1, b.Eigenschaft2
FROM bedingung b JOIN Objektart o ON o.Name = b.objektart
ORDER BY o.VersOID, b.i;

-- Consistency of the schema database. Every query lists violations; a sound
-- catalogue prints nothing.

-- versions, models, database record
SELECT 'DBVersion: not exactly one current row'
WHERE (SELECT count(*) FROM DBVersion WHERE Aktuell = 1) <> 1;
SELECT 'DBVersion: model ' || ModArt || ' unknown' FROM DBVersion
WHERE ModArt NOT IN (SELECT Nummer FROM Modellart);
SELECT 'Modellart: number ' || Nummer || ' twice' FROM Modellart GROUP BY Nummer HAVING count(*) > 1;
SELECT 'Version ' || OID || ': OID out of range' FROM Version WHERE OID NOT BETWEEN 1 AND 19;
SELECT 'Version ' || OID || ': numbers out of range' FROM Version
WHERE Haupt NOT BETWEEN 1 AND 9 OR Unter NOT BETWEEN 0 AND 255 OR Entw NOT BETWEEN 0 AND 9;
SELECT 'Version ' || OID || ': model unknown' FROM Version WHERE ModArt NOT IN (SELECT Nummer FROM Modellart);
SELECT 'Version ' || OID || ': predecessor unknown' FROM Version
WHERE Vorgaenger IS NOT NULL AND Vorgaenger NOT IN (SELECT OID FROM Version);
SELECT 'Version ' || a.OID || ': same numbers as ' || b.OID FROM Version a JOIN Version b
ON a.OID < b.OID AND a.Haupt = b.Haupt AND a.Unter = b.Unter AND a.Entw = b.Entw;

-- storage classes the reader requires
SELECT 'DBVersion: storage class' FROM DBVersion
WHERE typeof(Haupt) || typeof(Unter) || typeof(Entw) || typeof(Aktuell) || typeof(ModArt) <> 'integerintegerintegerintegerinteger'
   OR typeof(Text) NOT IN ('text', 'null');
SELECT 'Modellart: storage class' FROM Modellart
WHERE typeof(Nummer) <> 'integer' OR typeof(Name) || typeof(XmlNs) || typeof(XmlUri) || typeof(Metadata) <> 'texttexttexttext';
SELECT 'Version ' || OID || ': storage class' FROM Version
WHERE typeof(Haupt) || typeof(Unter) || typeof(Entw) || typeof(ModArt) <> 'integerintegerintegerinteger'
   OR typeof(Vorgaenger) NOT IN ('integer', 'null');
SELECT 'Schemata ' || OID || ': storage class' FROM Schemata
WHERE typeof(Name) <> 'text' OR typeof(VersOID) <> 'integer';
SELECT 'Objektart ' || OID || ': storage class' FROM Objektart
WHERE typeof(Name) <> 'text'
   OR typeof(SchemaOID) || typeof(Kategorie) || typeof(HatFb) || typeof(IstInst) || typeof(Typ)
      || typeof(Genauigkeit) || typeof(VersOID) <> 'integerintegerintegerintegerintegerintegerinteger'
   OR typeof(NetzOID) NOT IN ('integer', 'null')
   OR typeof(Bedingung) NOT IN ('text', 'null') OR typeof(Uom) NOT IN ('text', 'null');
SELECT 'Vererbung ' || SubOID || ': storage class' FROM Vererbung
WHERE typeof(SubOID) || typeof(SuperOID) || typeof(Seq) <> 'integerintegerinteger';
SELECT 'Eigenschaft ' || OID || ': storage class' FROM Eigenschaft
WHERE typeof(ObjartOID) || typeof(Kategorie) || typeof(Kmin) || typeof(Kmax) || typeof(Laenge)
      || typeof(IstVar) || typeof(IstRO) || typeof(IstOpt) || typeof(IstInv) || typeof(IstEin)
      || typeof(HatFB) || typeof(AssoOID) || typeof(Seq) <> replace(hex(zeroblob(13)), '00', 'integer')
   OR typeof(Name) <> 'text' OR typeof(Inverse) NOT IN ('text', 'null')
   OR typeof(Flagge) NOT IN ('integer', 'null')
   OR typeof(Minimum) NOT IN ('text', 'null') OR typeof(Maximum) NOT IN ('text', 'null')
   OR typeof(Muster) NOT IN ('text', 'null');
SELECT 'eEinheitTyp ' || typ || ': storage class' FROM eEinheitTyp
WHERE typeof(typ) <> 'integer' OR typeof(Beschreibung) <> 'text';
SELECT 'TabWerte ' || OaOID || ': storage class' FROM TabWerte
WHERE typeof(OaOID) || typeof(Kategorie) || typeof(Seq) <> 'integerintegerinteger'
   OR typeof(EigOID) NOT IN ('integer', 'null') OR typeof(Wert) <> 'text';
SELECT 'EigenschaftBedingung: storage class' FROM EigenschaftBedingung
WHERE typeof(VersOID) <> 'integer'
   OR typeof(objektart) || typeof(Typ) || typeof(Name) || typeof(Eigenschaft1) || typeof(Eigenschaft2)
      <> 'texttexttexttexttext';

-- OIDs: version OID * 100 + n, * 10000 + n, * 100000 + n
SELECT 'Schemata ' || OID || ': OID not of its version' FROM Schemata
WHERE OID / 100 <> VersOID OR OID % 100 = 0;
SELECT 'Objektart ' || OID || ': OID not of its version' FROM Objektart
WHERE OID / 10000 <> VersOID OR OID % 10000 = 0;
SELECT 'Eigenschaft ' || e.OID || ': OID not of its version' FROM Eigenschaft e JOIN Objektart o ON o.OID = e.ObjartOID
WHERE (e.OID / 100000 <> o.VersOID OR e.OID % 100000 = 0) AND e.OID NOT IN (1234, 1240);

-- names
SELECT 'Objektart ' || a.OID || ': name ' || a.Name || ' twice in version ' || a.VersOID
FROM Objektart a JOIN Objektart b ON a.VersOID = b.VersOID AND a.OID < b.OID AND lower(a.Name) = lower(b.Name);
SELECT 'Schemata ' || a.OID || ': name twice' FROM Schemata a JOIN Schemata b
ON a.VersOID = b.VersOID AND a.OID < b.OID AND a.Name = b.Name;
SELECT 'Eigenschaft ' || a.OID || ': name ' || a.Name || ' twice in its type' FROM Eigenschaft a JOIN Eigenschaft b
ON a.ObjartOID = b.ObjartOID AND a.OID < b.OID AND a.Name = b.Name;
SELECT 'not ASCII: ' || Name FROM Objektart WHERE Name GLOB '*[^ -~]*'
UNION ALL SELECT 'not ASCII: ' || Name FROM Eigenschaft WHERE Name GLOB '*[^ -~]*'
UNION ALL SELECT 'not ASCII: ' || Name FROM Schemata WHERE Name GLOB '*[^ -~]*'
UNION ALL SELECT 'not ASCII: ' || Name FROM Modellart WHERE Name || XmlNs || XmlUri || Metadata GLOB '*[^ -~]*'
UNION ALL SELECT 'not ASCII: ' || Beschreibung FROM eEinheitTyp WHERE Beschreibung GLOB '*[^ -~]*';
SELECT 'eEinheitTyp: ' || count(*) || ' rows' FROM eEinheitTyp HAVING count(*) <> 137;
SELECT 'eEinheitTyp: unit ' || typ || ' twice' FROM eEinheitTyp GROUP BY typ HAVING count(*) > 1;
SELECT 'eEinheitTyp: text ' || Beschreibung || ' twice' FROM eEinheitTyp GROUP BY Beschreibung HAVING count(*) > 1;

-- object types
SELECT 'Objektart ' || o.OID || ': no package ' || o.SchemaOID || ' in its version' FROM Objektart o
WHERE NOT EXISTS (SELECT 1 FROM Schemata s WHERE s.OID = o.SchemaOID AND s.VersOID = o.VersOID);
SELECT 'Objektart ' || OID || ': version unknown' FROM Objektart WHERE VersOID NOT IN (SELECT OID FROM Version);
SELECT 'Objektart ' || OID || ': category ' || Kategorie FROM Objektart WHERE Kategorie % 100 NOT BETWEEN 0 AND 10;
SELECT 'Objektart ' || OID || ': type category ' || Typ FROM Objektart
WHERE Typ NOT BETWEEN 0 AND 13 AND Typ NOT BETWEEN 20 AND 34
   OR Typ = 21 AND Kategorie % 100 <> 4
   OR Typ = 22 AND Kategorie % 100 NOT IN (7, 9);
SELECT 'Objektart ' || OID || ': data type without type category' FROM Objektart WHERE Kategorie = 8 AND Typ = 0;
SELECT 'Objektart ' || o.OID || ': network reference outside its version' FROM Objektart o
WHERE o.NetzOID IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Objektart n WHERE n.OID = o.NetzOID AND n.VersOID = o.VersOID);

-- inheritance
SELECT 'Vererbung ' || v.SubOID || ' -> ' || v.SuperOID || ': not one version' FROM Vererbung v
LEFT JOIN Objektart a ON a.OID = v.SubOID LEFT JOIN Objektart b ON b.OID = v.SuperOID
WHERE a.OID IS NULL OR b.OID IS NULL OR a.VersOID <> b.VersOID;
SELECT 'Vererbung ' || SubOID || ': Seq ' || Seq FROM Vererbung WHERE Seq NOT BETWEEN 1 AND 8;
SELECT 'Vererbung ' || SubOID || ': Seq not 1..n in row order' FROM (
  SELECT SubOID, Seq, row_number() OVER (PARTITION BY SubOID ORDER BY rowid) AS Nr FROM Vererbung)
WHERE Seq <> Nr;
SELECT 'Vererbung ' || SubOID || ': supertype twice' FROM Vererbung GROUP BY SubOID, SuperOID HAVING count(*) > 1;
WITH RECURSIVE ahn (Sub, Anc, Tiefe) AS (
  SELECT SubOID, SuperOID, 1 FROM Vererbung
  UNION ALL SELECT a.Sub, v.SuperOID, a.Tiefe + 1 FROM ahn a JOIN Vererbung v ON v.SubOID = a.Anc WHERE a.Tiefe < 30)
SELECT DISTINCT 'Vererbung ' || Sub || ': cycle' FROM ahn WHERE Sub = Anc;

-- properties
SELECT 'Eigenschaft ' || e.OID || ': owner unknown' FROM Eigenschaft e
WHERE e.ObjartOID NOT IN (SELECT OID FROM Objektart);
SELECT 'Eigenschaft ' || e.OID || ': target ' || e.AssoOID || ' not in its version' FROM Eigenschaft e
JOIN Objektart o ON o.OID = e.ObjartOID
WHERE e.AssoOID IS NULL OR NOT EXISTS (SELECT 1 FROM Objektart z WHERE z.OID = e.AssoOID AND z.VersOID = o.VersOID);
SELECT 'Eigenschaft ' || e.OID || ': category ' || e.Kategorie FROM Eigenschaft e WHERE e.Kategorie NOT BETWEEN 0 AND 7;
SELECT 'Eigenschaft ' || e.OID || ': attribute without data type, or relation to a data type' FROM Eigenschaft e
JOIN Objektart z ON z.OID = e.AssoOID WHERE (e.Kategorie IN (2, 4, 5)) = (z.Kategorie = 8);
SELECT 'Eigenschaft ' || OID || ': cardinality' FROM Eigenschaft
WHERE Kmin < 0 OR Kmax < Kmin OR Kmax < 1 OR IstOpt <> (Kmin = 0)
   OR Kategorie IN (0, 1, 2) AND Kmax <> 1;
SELECT 'Eigenschaft ' || e.OID || ': Seq twice in its type' FROM Eigenschaft e
GROUP BY e.ObjartOID, e.Seq HAVING count(*) > 1;
SELECT 'Eigenschaft ' || OID || ': bound without flag' FROM Eigenschaft
WHERE Muster IS NOT NULL AND (Flagge & 32) = 0 OR Muster IS NULL AND (Flagge & 32) <> 0;
SELECT 'Eigenschaft ' || e.OID || ': ' || e.Name || ' hides an inherited property' FROM Eigenschaft e
WHERE EXISTS (
  WITH RECURSIVE ahn (Anc) AS (
    SELECT SuperOID FROM Vererbung WHERE SubOID = e.ObjartOID
    UNION SELECT v.SuperOID FROM ahn JOIN Vererbung v ON v.SubOID = ahn.Anc)
  SELECT 1 FROM ahn JOIN Eigenschaft g ON g.ObjartOID = ahn.Anc WHERE g.Name = e.Name);

-- key-table values
SELECT 'TabWerte: type ' || t.OaOID || ' is no key table' FROM TabWerte t
JOIN Objektart o ON o.OID = t.OaOID WHERE o.Typ NOT IN (20, 21) GROUP BY t.OaOID;
SELECT 'TabWerte: type ' || OaOID || ' unknown' FROM TabWerte WHERE OaOID NOT IN (SELECT OID FROM Objektart) GROUP BY OaOID;
SELECT 'TabWerte: property ' || t.EigOID || ' not own of ' || t.OaOID FROM TabWerte t
WHERE t.EigOID IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM Eigenschaft e WHERE e.OID = t.EigOID AND e.ObjartOID = t.OaOID)
GROUP BY t.OaOID, t.EigOID;
SELECT 'TabWerte: category ' || Kategorie FROM TabWerte WHERE Kategorie NOT BETWEEN 1 AND 3 GROUP BY Kategorie;
SELECT 'TabWerte: category changes in ' || OaOID || '/' || coalesce(EigOID, 'NULL') FROM TabWerte
GROUP BY OaOID, EigOID HAVING count(DISTINCT Kategorie) > 1;
SELECT 'TabWerte: columns of ' || OaOID || ' differ in length' FROM (
  SELECT OaOID, EigOID, count(*) AS n FROM TabWerte GROUP BY OaOID, EigOID)
GROUP BY OaOID HAVING count(DISTINCT n) > 1;
SELECT 'TabWerte: row ' || Seq || ' twice in ' || OaOID || '/' || coalesce(EigOID, 'NULL') FROM TabWerte
GROUP BY OaOID, EigOID, Seq HAVING count(*) > 1;
SELECT 'TabWerte: key ' || Wert || ' twice in ' || OaOID FROM TabWerte
WHERE Kategorie IN (1, 2) GROUP BY OaOID, EigOID, Wert HAVING count(*) > 1;
SELECT 'TabWerte: ' || o.OID || ' has keys but not on its first column' FROM Objektart o
WHERE EXISTS (SELECT 1 FROM TabWerte t WHERE t.OaOID = o.OID)
  AND NOT EXISTS (SELECT 1 FROM TabWerte t WHERE t.OaOID = o.OID AND t.Kategorie IN (1, 2)
                  AND t.EigOID = (SELECT e.OID FROM Eigenschaft e WHERE e.ObjartOID = o.OID ORDER BY e.Seq LIMIT 1));
SELECT 'TabWerte: ' || t.OaOID || ' key kind does not match its key column' FROM TabWerte t
JOIN Eigenschaft e ON e.OID = t.EigOID JOIN Objektart z ON z.OID = e.AssoOID
WHERE t.Kategorie = 2 AND z.Typ <> 1 OR t.Kategorie = 1 AND z.Typ = 1
GROUP BY t.OaOID;

-- conditions
SELECT 'EigenschaftBedingung: ' || b.objektart || ' not in version ' || b.VersOID FROM EigenschaftBedingung b
WHERE NOT EXISTS (SELECT 1 FROM Objektart o WHERE o.VersOID = b.VersOID AND o.Name = b.objektart);
SELECT 'EigenschaftBedingung: ' || b.objektart || '.' || b.Eigenschaft1 || '/' || b.Eigenschaft2 || ' in version ' || b.VersOID
FROM EigenschaftBedingung b
JOIN Objektart o ON o.VersOID = b.VersOID AND o.Name = b.objektart
LEFT JOIN Eigenschaft p1 ON p1.ObjartOID = o.OID AND p1.Name = b.Eigenschaft1
WHERE b.Typ NOT IN ('sort', 'xor', 'or') OR p1.OID IS NULL
   OR b.Typ = 'sort' AND (p1.Kategorie <> 4
      OR NOT EXISTS (SELECT 1 FROM Eigenschaft p2 WHERE p2.ObjartOID = p1.AssoOID AND p2.Name = b.Eigenschaft2))
   OR b.Typ <> 'sort' AND NOT EXISTS (SELECT 1 FROM Eigenschaft p2 WHERE p2.ObjartOID = o.OID AND p2.Name = b.Eigenschaft2);
-- a property keeps one condition besides its sort order: a second one would
-- replace the first when the type is configured
SELECT 'EigenschaftBedingung: ' || objektart || '.' || Eigenschaft1 || ' carries two conditions in version ' || VersOID
FROM EigenschaftBedingung WHERE Typ <> 'sort'
GROUP BY VersOID, objektart, Eigenschaft1 HAVING count(DISTINCT Typ || '/' || Name) > 1;

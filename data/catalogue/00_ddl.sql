-- The ten tables of the schema database. The kernel reads them with fixed
-- queries: column names, storage classes and natural row order all matter.
-- Version, Objektart and Schemata are read without ORDER BY; with an INTEGER
-- PRIMARY KEY their natural order is OID order.

CREATE TABLE DBVersion (       -- version record of the database itself
  Haupt   INTEGER NOT NULL,    -- major number
  Unter   INTEGER NOT NULL,    -- minor number
  Entw    INTEGER NOT NULL,    -- development number
  Text    TEXT,                -- free text printed after the numbers
  Aktuell INTEGER NOT NULL,    -- 1 on exactly one row: the current record
  ModArt  INTEGER NOT NULL);   -- Modellart.Nummer of the record's model

CREATE TABLE Modellart (       -- data models; texts are taken as stored, not converted
  Nummer   INTEGER NOT NULL,   -- 0: EXPRESS-modelled versions, any other: UML
  Name     TEXT,               -- model name
  XmlNs    TEXT,               -- XML namespace prefix
  XmlUri   TEXT,               -- base of the versioned namespace URIs
  Metadata TEXT);              -- name of the metadata element

CREATE TABLE Version (         -- read by position ("select *"): keep the column order
  OID        INTEGER PRIMARY KEY,  -- row order is version order: comparisons go by position
  Haupt      INTEGER NOT NULL,     -- major 1..9
  Unter      INTEGER NOT NULL,     -- minor 0..255
  Entw       INTEGER NOT NULL,     -- development 0..9
  ModArt     INTEGER NOT NULL,     -- Modellart.Nummer (must exist)
  Vorgaenger INTEGER);             -- OID of the predecessor; NULL: none, off the migration chain

CREATE TABLE Schemata (        -- packages of a version
  OID     INTEGER PRIMARY KEY,
  Name    TEXT NOT NULL,       -- plain package name
  VersOID INTEGER NOT NULL);   -- Version.OID

CREATE TABLE Objektart (       -- object types and data types
  OID         INTEGER PRIMARY KEY, -- > 0 and unique over all versions
  Name        TEXT NOT NULL,       -- unique per version, ignoring case
  SchemaOID   INTEGER NOT NULL,    -- Schemata row of the same version
  Kategorie   INTEGER NOT NULL,    -- 0..10 (1 symbol, 4 enumeration, 5 abstract, 7 conceptual,
                                   -- 8 data type, 9 union, 10 extensible key table), +100 geometry model
  HatFb       INTEGER NOT NULL,    -- 1: carries a code-list code
  NetzOID     INTEGER,             -- network reference (Punkt-, Strecken-, Bereichsobjekt) or NULL
  IstInst     INTEGER NOT NULL,    -- 1 instantiable, 0 abstract
  Typ         INTEGER NOT NULL,    -- type category 0..13, 20..34 (20 key table, 21 enumeration, 22 conceptual)
  Genauigkeit INTEGER NOT NULL,    -- decimals or length of a data type, else 0
  Bedingung   TEXT,                -- condition text or NULL
  Uom         TEXT,                -- unit text of a data type (read for UML versions only)
  VersOID     INTEGER NOT NULL);

CREATE TABLE Vererbung (       -- direct supertypes
  SubOID   INTEGER NOT NULL,
  SuperOID INTEGER NOT NULL,   -- same version as the subtype
  Seq      INTEGER NOT NULL);  -- 1..8; rows stand in Seq order, which is the order group_concat sees

CREATE TABLE Eigenschaft (     -- properties, read ordered by ObjartOID, Seq
  OID       INTEGER PRIMARY KEY,
  ObjartOID INTEGER NOT NULL,  -- owning type
  Name      TEXT NOT NULL,     -- exact case
  Inverse   TEXT,              -- inverse name in the target; NULL: the reader makes Owner__Name
  Kategorie INTEGER NOT NULL,  -- 0 attribute, 1 long-text attribute, 2 relation, 4 relation list,
                               -- 5 relation set, 6 attribute list, 7 attribute set
  Kmin      INTEGER NOT NULL,  -- minimum cardinality
  Kmax      INTEGER NOT NULL,  -- maximum cardinality, 2147483647 = unbounded
  Laenge    INTEGER NOT NULL,  -- length or decimals, 0 = none
  IstVar    INTEGER NOT NULL,  -- 0 fixed length, 1 variable
  IstRO     INTEGER NOT NULL,  -- 1 read-only
  IstOpt    INTEGER NOT NULL,  -- 1 optional
  IstInv    INTEGER NOT NULL,  -- 1 inverse side of a relation (not written to CTE)
  IstEin    INTEGER NOT NULL,  -- 1 conceptually unique
  HatFB     INTEGER NOT NULL,  -- 1 holds the code-list code
  AssoOID   INTEGER NOT NULL,  -- relation target, or the data type of an attribute; never NULL
  Seq       INTEGER NOT NULL,  -- order within the owner
  Flagge    INTEGER,           -- 0x01/0x02 minimum incl./excl., 0x04/0x08 maximum, 0x20 pattern, 0x40 decimals
  Minimum   TEXT,              -- lower bound, or minimum text length
  Maximum   TEXT,              -- upper bound, or maximum text length
  Muster    TEXT);             -- ECMAScript pattern of a text (with 0x20)

CREATE TABLE eEinheitTyp (     -- units; a property's unit is the row whose text is its data type's name
  typ          INTEGER NOT NULL,
  Beschreibung TEXT NOT NULL);

CREATE TABLE TabWerte (        -- key-table values, one row per cell
  OaOID     INTEGER NOT NULL,  -- key-table type
  EigOID    INTEGER,           -- one of the type's own properties; NULL: the type's own list
  Kategorie INTEGER NOT NULL,  -- 1 text keys, 2 integer keys, 3 other columns; one per (OaOID, EigOID)
  Wert      TEXT NOT NULL,
  Seq       INTEGER NOT NULL); -- table row; every column of a table has the same rows

CREATE TABLE EigenschaftBedingung (
  VersOID      INTEGER NOT NULL,
  objektart    TEXT NOT NULL,  -- type name
  Typ          TEXT NOT NULL,  -- "sort", "xor" or "or"
  Name         TEXT NOT NULL,  -- condition name ('' for sort)
  Eigenschaft1 TEXT NOT NULL,  -- property carrying the condition
  Eigenschaft2 TEXT NOT NULL); -- sort: property of Eigenschaft1's target; else a property of the same type

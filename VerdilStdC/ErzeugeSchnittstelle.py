#!/usr/bin/env python3
"""Makes the C interface of libVerdilStdC1132 and the COM interface of
libVerdilCOM1132 from their one table (Schnittstelle.txt).

    ErzeugeSchnittstelle.py <table> <kernel include dir> <output dir> <wrapper files>
    ErzeugeSchnittstelle.py com <table> <kernel include dir> <identity header>
                            <output dir> <method files>

The first form writes into the output directory:
  VerdilStdC.h              the public header, grouped by kernel class in table order
  StdCFunktionen<i>.cpp     the generated wrappers, i = 1 .. <wrapper files>
  VerdilStdC.map            the version script: exactly the exported names
  StdCManifest.h            the manifest of the table-driven tests
Only rows whose call is built (an expression or "hand") are declared, exported and
listed; a row marked "-" keeps its signature in the table and nothing else.

The second form writes the COM twins of the same rows (every row has one, in its
slot):
  IVerdilCOM.h              the interface: all 999 methods in slot order
  CVerdilCOMMethoden.inc    their declarations in the body of CVerdilCOM
  COMMethoden<i>.cpp        the bodies of the built rows, i = 1 .. <method files>
  COMNichtGebaut.cpp        the bodies of the rows not built yet: NichtImplementiert
  VerdilCOMTypbibliothek.txt  the type library: slots, names, member ids, parameters
  COMTypbibliothek.cpp      the same text, carried by the server as its resource
  COMManifest.h             the manifest of the COM table-driven tests

The table's format is described in the comment block at its top. A file is
rewritten only when its content changes, so that a change to one row recompiles
only what it touches.
"""

import os
import re
import sys

ANZAHL_SLOTS = 999
ERSTER_SLOT = 3
# The interface's description ends at this slot. Rows after it are additions,
# appended so that no described slot moves (a client binds by slot); a family
# may continue there.
LETZTER_BESCHRIEBENER_SLOT = 1000
ANZAHL_PUFFER = 7

# Element codes of the collection blocks and the kernel element type of each.
ELEMENTTYPEN = {
    11: "int", 12: "double", 13: "float", 14: "bool", 15: "Datum", 16: "Koordinate",
    17: "Text", 18: "PasIdentifizierer", 19: "Geometrie*", 20: "Binaerdaten*",
    21: "unsigned long long", 97: "eKoordRefSys", 98: "Objektart const*",
    99: "Eigenschaft const*", 100: "AnyType const*", 101: "FblVersion*", 102: "Fremdobjekt*",
    103: "double", 104: "float", 105: "int", 106: "unsigned long long",
}

# Plain kinds: (C type in, C type out, COM type in, COM type out, kernel type).
EINFACH = {
    "int": ("int32_t", "int32_t*", "INT", "INT*", "int"),
    "uint": ("uint32_t", "uint32_t*", "INT", "INT*", "unsigned int"),
    "bool": ("int32_t", "uint8_t*", "I4", "I4*", "bool"),
    "u64": ("uint64_t", "uint64_t*", "UI8", "UI8*", "unsigned long long"),
    "double": ("double", "double*", "R8", "R8*", "double"),
    "float": ("float", "float*", "R4", "R4*", "float"),
    "text": ("CText*", "CText**", "BSTR", "BSTR*", "Text"),
}
FELDTYPEN = {
    "int": "int32_t*", "u64": "uint64_t*", "double": "double*", "float": "float*",
    "bool": "uint8_t*", "text": "CText**", "geliehen": "void**", "fachobjekt": "void**", "neu": "void**",
    "datum": "void**", "koord": "void**",
}
HANDLEAUSGABEN = ("neu", "geliehen", "fachobjekt", "datum", "koord")
# The COM types whose C++ type does not depend on the kind (I4 does).
COMTYPEN = {
    "INT": "int32_t", "INT*": "int32_t*", "UI8": "uint64_t", "UI8*": "uint64_t*", "R8": "double",
    "R8*": "double*", "R4": "float", "R4*": "float*", "BSTR": "BSTR", "BSTR*": "BSTR*",
}
# Member ids of the type library: this plus the method's index (slot - 3).
ERSTE_MEMBER_ID = 0x60010000


class Fehler(Exception):
    pass


def ist_klasse(art):
    return re.fullmatch(r"[A-Z][A-Za-z0-9]*[!]?[?]?", art) is not None


def ist_aufzaehlung(art):
    return re.fullmatch(r"e[A-Z][A-Za-z0-9]*", art) is not None


class Parameter:
    def __init__(self, name, richtung, art):
        self.name = name
        self.richtung = richtung  # "in", "aus" or "exc"
        self.art = art

    @property
    def klasse(self):
        return self.art.rstrip("?").rstrip("!")

    @property
    def nullbar(self):
        return self.art.endswith("?")

    @property
    def gepinnt(self):
        return self.art.rstrip("?").endswith("!")

    def ist_handle(self):
        return self.richtung == "in" and ist_klasse(self.art)

    def c_typ(self):
        if self.richtung == "exc":
            return "void**"
        art = self.art
        if self.richtung == "in":
            if ist_klasse(art):
                return "void*"
            if ist_aufzaehlung(art):
                return "int32_t"
            if art in EINFACH:
                return EINFACH[art][0]
            if re.fullmatch(r"(liste|menge)\d+", art):
                return "Collection*"
            if art.startswith("feld."):
                return FELDTYPEN[art[5:]]
        else:
            if art in HANDLEAUSGABEN:
                return "void**"
            if ist_aufzaehlung(art):
                return "int32_t*"
            if art in EINFACH:
                return EINFACH[art][1]
            if re.fullmatch(r"coll\d+\.[12]|paar\d+|schema\d+", art):
                return "Collection**"
            if art == "adresse":
                return "void const**"
        raise Fehler(f"unbekannte Art {art}")

    def com_typ(self):
        if self.richtung == "exc":
            return "I4*"
        if self.richtung == "in":
            if self.art in EINFACH:
                return EINFACH[self.art][2]
            if self.art.startswith("feld."):
                return {"int": "INT*", "u64": "UI8*", "double": "R8*", "float": "R4*",
                        "text": "BSTR*"}.get(self.art[5:], "I4*")
            return "I4"
        if self.art in EINFACH:
            return EINFACH[self.art][3]
        return "I4*"

    def com_richtung(self):
        """The type library marks every pointer "out" and every value "in"."""
        return "out" if self.com_typ().endswith("*") else "in"

    def com_cpp_typ(self):
        """The C++ type of the COM parameter: an I4 that carries a handle, a
        collection or an exception is intptr_t, a bool or an enumeration int32_t."""
        typ = self.com_typ()
        if typ in COMTYPEN:
            return COMTYPEN[typ]
        stern = "*" if typ.endswith("*") else ""
        art = self.art[5:] if self.art.startswith("feld.") else self.art
        if self.richtung != "exc" and (art == "bool" or ist_aufzaehlung(art)):
            return "int32_t" + stern
        return "intptr_t" + stern


class Zeile:
    def __init__(self, nummer, slot, name, parameter, aufruf, kommentar, rueckgabe=None):
        self.nummer = nummer
        self.slot = slot
        self.name = name
        self.parameter = parameter
        self.aufruf = aufruf
        self.kommentar = kommentar
        self.rueckgabe = rueckgabe  # buffer rows: their C return type
        self.com = ""  # what the COM method does otherwise than its C twin
        self.com_kommentar = ""  # its line in IVerdilCOM.h, where it differs from the C one

    @property
    def familie(self):
        return "Puffer" if self.slot is None else self.name.split("_")[0]

    @property
    def gebaut(self):
        return self.aufruf != "-"

    @property
    def ausgabe(self):
        for p in self.parameter:
            if p.richtung == "aus":
                return p
        return None

    @property
    def com_name(self):
        return "C" + self.name

    @property
    def eigentum(self):
        """What the row hands out is the caller's or lent, from its kind: " (new)",
        " (lent)", or nothing when it hands out no handle."""
        for p in self.parameter:
            art = p.art[5:] if p.art.startswith("feld.") else p.art
            if p.richtung == "aus" or p.art.startswith("feld."):
                if art in ("neu", "datum", "koord"):
                    return " (new)"
                if art in ("geliehen", "fachobjekt", "adresse"):
                    return " (lent)"
        return ""

    @property
    def com_hand(self):
        """Whether the COM method is written by hand: "com: hand", or a C row
        written by hand whose com field gives no call of its own."""
        return self.gebaut and (self.com == "hand" or (self.aufruf == "hand" and not self.com.startswith("call ")))

    @property
    def com_aufruf(self):
        return self.com[5:] if self.com.startswith("call ") else self.aufruf

    @property
    def com_beschreibung(self):
        return self.com_kommentar or self.kommentar

    @property
    def member_id(self):
        return ERSTE_MEMBER_ID + self.slot - ERSTER_SLOT

    def com_deklaration(self, mit_namen=True, suffix="", namenlos=(), klasse=""):
        teile = []
        for p in self.parameter:
            if not mit_namen or p.name in namenlos:
                teile.append(p.com_cpp_typ())
            else:
                name = p.name if (p.richtung == "exc" or not suffix) else p.name + suffix
                teile.append(f"{p.com_cpp_typ()} {name}")
        return f"HRESULT {klasse}{self.com_name}({', '.join(teile)})"

    def c_deklaration(self, mit_namen=True, suffix=""):
        if self.slot is None:
            teile = [f"{t} {n}" if mit_namen else t for n, t in self.parameter]
            return f"{self.rueckgabe} {self.name}({', '.join(teile) or 'void'})"
        teile = []
        for p in self.parameter:
            name = p.name if (p.richtung == "exc" or not suffix) else p.name + suffix
            teile.append(f"{p.c_typ()} {name}" if mit_namen else p.c_typ())
        return f"int32_t {self.name}({', '.join(teile)})"


def lies_tabelle(pfad):
    zeilen = []
    namen = set()
    for nummer, text in enumerate(open(pfad, encoding="utf-8"), 1):
        text = text.rstrip("\n")
        if not text.strip() or text.startswith("#"):
            continue
        felder = text.split(" | ")
        if len(felder) not in (3, 4):
            raise Fehler(f"{pfad}:{nummer}: drei Felder erwartet (und ein viertes für COM)")
        kopf, aufruf, kommentar = (f.strip() for f in felder[:3])
        com = felder[3].strip() if len(felder) == 4 else ""
        if com and not com.startswith("com: "):
            raise Fehler(f"{pfad}:{nummer}: das vierte Feld beginnt mit \"com: \"")
        teile = kopf.split()
        if len(teile) < 2:
            raise Fehler(f"{pfad}:{nummer}: Slot und Name fehlen")
        slot, name = teile[0], teile[1]
        if name in namen:
            raise Fehler(f"{pfad}:{nummer}: {name} steht zweimal in der Tabelle")
        namen.add(name)
        if slot == "-":
            if aufruf != "hand":
                raise Fehler(f"{pfad}:{nummer}: eine Pufferfunktion ist von Hand geschrieben")
            rueckgabe = None
            parameter = []
            for t in teile[2:]:
                if t.startswith("="):
                    rueckgabe = t[1:]
                else:
                    n, _, typ = t.partition(":")
                    parameter.append((n, typ))
            if rueckgabe is None:
                raise Fehler(f"{pfad}:{nummer}: Rückgabetyp fehlt")
            zeilen.append(Zeile(nummer, None, name, parameter, aufruf, kommentar, rueckgabe))
            continue
        parameter = []
        for t in teile[2:]:
            if t == "pExc":
                parameter.append(Parameter("pExc", "exc", ""))
                continue
            m = re.fullmatch(r"([A-Za-z_][A-Za-z0-9_]*)([:>])(\S+)", t)
            if not m:
                raise Fehler(f"{pfad}:{nummer}: Parameter {t} unlesbar")
            p = Parameter(m.group(1), "in" if m.group(2) == ":" else "aus", m.group(3))
            p.c_typ()  # refuses an unknown kind
            parameter.append(p)
        if sum(1 for p in parameter if p.richtung == "exc") != 1:
            raise Fehler(f"{pfad}:{nummer}: {name} braucht genau einen pExc")
        if sum(1 for p in parameter if p.richtung == "aus") > 1:
            raise Fehler(f"{pfad}:{nummer}: {name} hat mehr als ein Ergebnis")
        zeile = Zeile(nummer, int(slot), name, parameter, aufruf, kommentar)
        zeile.com, _, zeile.com_kommentar = (t.strip() for t in com[5:].partition(" => "))
        if zeile.com and zeile.com != "hand" and not (zeile.com.startswith("call ") and zeile.com[5:].strip()):
            raise Fehler(f"{pfad}:{nummer}: \"com: hand\" oder \"com: call <Aufruf>\" erwartet")
        if zeile.com and aufruf == "-":
            raise Fehler(f"{pfad}:{nummer}: eine Zeile, die nicht gebaut ist, hat keinen COM-Unterschied")
        zeilen.append(zeile)
    pruefe_ordnung(pfad, zeilen)
    return zeilen


def pruefe_ordnung(pfad, zeilen):
    puffer = [z for z in zeilen if z.slot is None]
    operationen = [z for z in zeilen if z.slot is not None]
    if len(puffer) != ANZAHL_PUFFER or len(operationen) != ANZAHL_SLOTS:
        raise Fehler(f"{pfad}: {ANZAHL_PUFFER} Pufferfunktionen und {ANZAHL_SLOTS} Operationen erwartet, "
                     f"gelesen {len(puffer)} und {len(operationen)}")
    if zeilen[:ANZAHL_PUFFER] != puffer:
        raise Fehler(f"{pfad}: die Pufferfunktionen stehen vor den Operationen")
    for i, z in enumerate(operationen):
        if z.slot != ERSTER_SLOT + i:
            raise Fehler(f"{pfad}:{z.nummer}: Slot {ERSTER_SLOT + i} erwartet, gelesen {z.slot}")
    gesehen = set()
    vorige = None
    for z in operationen:
        if z.slot > LETZTER_BESCHRIEBENER_SLOT:
            break
        if z.familie != vorige:
            if z.familie in gesehen:
                raise Fehler(f"{pfad}:{z.nummer}: die Familie {z.familie} ist unterbrochen")
            gesehen.add(z.familie)
            vorige = z.familie


def lies_kopfdateien(verzeichnis):
    """Which public header declares which class or enumeration."""
    karte = {}
    for datei in sorted(os.listdir(verzeichnis)):
        if not datei.endswith(".h"):
            continue
        text = open(os.path.join(verzeichnis, datei), encoding="utf-8", errors="replace").read()
        for m in re.finditer(r"^(?:class|struct)\s+(?:VERDIL_\w+\s+)?([A-Z]\w*)\s*(?:final\s*)?(?:\{|:(?!:))", text, re.M):
            karte.setdefault(m.group(1), datei)
        for m in re.finditer(r"^enum\s+(e[A-Z]\w*)\s*(?::\s*\w+(?:\s+\w+)?)?\s*\{", text, re.M):
            karte.setdefault(m.group(1), datei)
        # Nested classes defined in a header of their own (Version::SchemaEnumerator).
        for m in re.finditer(r"^class\s+([A-Z]\w*::[A-Z]\w*)\s*(?:final\s*)?(?:\{|:(?!:))", text, re.M):
            karte.setdefault(m.group(1), datei)
    # Free functions at namespace scope, after the classes, which keep their own.
    for datei in sorted(os.listdir(verzeichnis)):
        if not datei.endswith(".h"):
            continue
        text = open(os.path.join(verzeichnis, datei), encoding="utf-8", errors="replace").read()
        for m in re.finditer(r"^(?!return|using|typedef)[A-Za-z][\w:<>,*& ]*?\b([A-Z]\w*)\(", text, re.M):
            karte.setdefault(m.group(1), datei)
    return karte


def schreibe_wenn_anders(pfad, inhalt):
    if os.path.exists(pfad) and open(pfad, encoding="utf-8").read() == inhalt:
        return
    with open(pfad + ".neu", "w", encoding="utf-8") as f:
        f.write(inhalt)
    os.replace(pfad + ".neu", pfad)


# ------------------------------------------------------------------ the header

KONVENTIONEN = """\
/*
 * VerdilStdC.h: the C interface of the Verdil kernel (libVerdilStdC1132).
 * Generated from VerdilStdC/Schnittstelle.txt; do not edit.
 *
 * Handles. A kernel object crosses the interface as an opaque pointer-sized handle
 * (void*), the address of the object's VerdilObjekt part (a domain object's has a
 * form of its own, below); 0 means no object. An exception handle is the address
 * of the exception object itself. Every incoming
 * handle is checked before it is used: a null (where 0 is not allowed), freed or
 * foreign handle, or one of another class than the function takes, fails with an
 * AbbruchFehler, code 0xA0490001, whose object is that handle.
 *
 * Domain objects. The handle of a domain object (Fachobjekt) is no address: it
 * names the object whatever the kernel's page store does with it (a small pool,
 * Seitenpoolgrenze, swaps objects out of memory and reads them back elsewhere).
 * Every function hands out the same handle for the same object, so that handles
 * compare; a host may keep one across any calls, and every call that takes it
 * finds its object again, reads it back when needed and keeps it in memory for
 * that call only, so that nothing stays pinned between calls. Deleting through
 * it deletes that object; once the object is destroyed, its handle is dead for
 * good, even when another object takes its place in the store. A value an object
 * lends (Fachobjekt_Gib) is its object's while it stays in memory: a call on the
 * value keeps the object there for that call, but between calls the store may
 * swap the object out and the value with it, after which the value's handle is
 * dead; a host asks the object again rather than keep its values.
 *
 * Ownership. A handle a function makes for the caller (new objects, enumerators,
 * copied dates and coordinates, exceptions) belongs to the caller, who frees it with
 * VerdilObjekt_Vernichte; the line of each function that hands out a handle ends in
 * "(new)" for such a handle or "(lent)" for one that stays its owner's. Lent handles
 * stay valid while their owner lives (a domain object's values while it is in
 * memory, see above); one that another object owns (a geometry a value holds, a
 * dataset's version) refuses VerdilObjekt_Vernichte with ObjektGesichert
 * 0xA0490003, a protected value does nothing. Text buffers are freed with
 * VerdilCBefreieText and collection blocks with VernichteCollection, never with
 * the host's own heap.
 *
 * Result and exception. Every operation function returns an int32_t code: 0 on
 * success, else the code (eAusnTyp, 0xA049xxxx, negative as int32_t: compare as
 * uint32_t) of the exception that ended the call. Its pExc parameter receives 0 at
 * the start of every call and, on failure, the handle of a new exception that the
 * caller reads with the Ausnahme_ functions and frees with VerdilObjekt_Vernichte
 * (a null pExc is allowed: the exception is then freed). A processor fault or any
 * other failure in the call is reported as AbbruchFehler 0xA0490001. The result
 * out-parameter is written only when the call succeeds.
 *
 * Values. Integers and enumerations are int32_t (counts and positions uint32_t),
 * 64-bit values uint64_t, doubles and floats as they are. A bool goes in as int32_t
 * of which only the low byte is read (0x100 is false) and comes out as one byte,
 * 0 or 1, written through a uint8_t*.
 *
 * Texts. A text goes in as a CText*, read up to its first zero byte within its
 * capacity (the length field is not read). A text comes out through a CText**: the
 * buffer the variable holds is reused when its capacity suffices, else it is freed
 * and replaced by a new one; a variable holding 0 receives a new buffer. Characters
 * are the kernel's 8-bit characters (Windows-1252 for the kernel's own texts).
 *
 * Collections. A list or set comes out as a new Collection block (Collection**):
 * a header of count, element code, kind (1 set, 2 list) and the container pointer,
 * and from offset 16 the elements: 8 bytes for doubles, 64-bit integers and every
 * pointer or handle (texts as CText*), 4 bytes for 32-bit integers, floats and
 * reference-system codes, 1 byte for booleans. The block owns its texts, dates and
 * coordinates. A host fills a block made by ErzeugeCollection to hand a list in; the
 * block then owns the texts, dates and coordinates put into it.
 *
 * Geometry and binary values in values. A value owns every geometry put into it
 * (made, set, added or copied): one that another value or object holds comes in as
 * a copy of the value's own, any other the value takes over, and the host's free of
 * it then fails with ObjektGesichert while the value holds it and frees nothing; the
 * value frees it when it lets it go. An object given a value takes copies of its
 * geometries. A binary value has a share for each holder (its maker, each value and
 * each object that holds it); each frees its own, and the value goes with the last.
 */
"""

TYPEN = """\
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A caller-owned text buffer: capacity and length in characters, then the
   characters and a zero byte (the block is max(12, capacity + 9) bytes). The
   characters run on past the four declared here: index them through a char
   pointer (char* z = text->zeichen). */
typedef struct CText {
    uint32_t nKapazitaet;
    uint32_t nLaenge;
    char zeichen[4];
} CText;

/* A collection block; its elements follow the header at offset 16. */
typedef struct Collection {
    int32_t nAnzahl;
    int16_t nTyp;
    int16_t nArt;
    void* pBehaelter;
} Collection;

/* Element codes of a collection (the kernel's element types and five more). */
enum eCollectionTyp {
    ct_Integer = 11,
    ct_Double = 12,
    ct_Float = 13,
    ct_Boolean = 14,
    ct_Datum = 15,
    ct_Koordinate = 16,
    ct_Text = 17,
    ct_Fachobjekt = 18,
    ct_Geometrie = 19,
    ct_Binaerdaten = 20,
    ct_UINT64 = 21,
    ct_KoordRefSys = 97,
    ct_Objektart = 98,
    ct_Eigenschaft = 99,
    ct_Eigenschaftswert = 100,
    ct_FblVersion = 101,
    ct_Fremdobjekt = 102
};

/* Kinds of a collection. */
enum eCollectionArt {
    ca_Menge = 1,
    ca_Liste = 2
};

/* The first element of a collection block. */
static inline void* VerdilC_Elemente(Collection* c)
{
    return (unsigned char*)c + sizeof(Collection);
}
"""


def header(zeilen):
    teile = [KONVENTIONEN, "#ifndef VERDIL_STDC_H\n#define VERDIL_STDC_H\n\n", TYPEN]
    vorige = None
    for z in zeilen:
        if not z.gebaut:
            continue
        if z.familie != vorige:
            titel = "Text and collection buffers" if z.familie == "Puffer" else z.familie
            teile.append(f"\n/* ---- {titel} */\n\n")
            vorige = z.familie
        # The kernel operation it calls and what it hands out, and whose that is.
        zeile = z.kommentar if z.aufruf == "hand" else f"{z.aufruf}: {z.kommentar}"
        eigentum = "" if z.slot is None else z.eigentum
        teile.append(f"/* {zeile}{eigentum} */\n{z.c_deklaration()};\n")
    teile.append("\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n")
    return "".join(teile)


# ------------------------------------------------------------------ the wrappers

class CFassade:
    """How a C wrapper takes a handle, a flag and a text."""

    @staticmethod
    def handle(p, roh):
        k = p.klasse
        if k == "Objekt":
            return f"VerdilObjekt* {p.name} = {'BasisOderNull' if p.nullbar else 'Basis'}({roh});"
        if k == "Ausnahme":
            return f"Ausnahme* {p.name} = AusnahmeVon({roh});"
        funktion = "ObjektOderNull" if p.nullbar else "Objekt"
        return f"{k}* {p.name} = {funktion}<{k}>({roh}, \"{k}\");"

    @staticmethod
    def flag(roh):
        return f"({roh} & 0xFF) != 0"

    @staticmethod
    def text(roh):
        return f"TextAusCText({roh})"


class COMFassade:
    """How a COM method takes them (Typabbildung.h)."""

    @staticmethod
    def handle(p, roh):
        klasse = "VerdilObjekt" if p.klasse == "Objekt" else p.klasse
        funktion = "GibObjektOderNull" if p.nullbar else "GibObjekt"
        return f"{klasse}* {p.name} = {funktion}<{klasse}>({roh});"

    @staticmethod
    def flag(roh):
        return f"AlsBool({roh})"

    @staticmethod
    def text(roh):
        return f"BSTRAlsText({roh})"


def eingabe(p, fassade=CFassade):
    """Declaration of the kernel value of an input parameter."""
    roh = p.name + "_"
    art = p.art
    if p.ist_handle():
        return [fassade.handle(p, roh)]
    if ist_aufzaehlung(art):
        return [f"{art} const {p.name} = static_cast<{art}>({roh});"]
    if art == "bool":
        return [f"bool const {p.name} = {fassade.flag(roh)};"]
    if art == "text":
        return [f"Text const {p.name} = {fassade.text(roh)};"]
    if art in EINFACH:
        # COM gives a count or position as a signed INT: the same 32 bits.
        return [f"{EINFACH[art][4]} const {p.name} = static_cast<{EINFACH[art][4]}>({roh});"]
    m = re.fullmatch(r"(liste|menge)(\d+)", art)
    if m:
        behaelter = "Liste" if m.group(1) == "liste" else "Menge"
        code = int(m.group(2))
        return [f"auto* {p.name} = Entpacke<{behaelter}<{ELEMENTTYPEN[code]}>>({roh}, {code});"]
    if art.startswith("feld."):
        return [f"auto* const {p.name} = {roh};"]
    raise Fehler(f"unbekannte Art {art}")


def eingaben(z, fassade=CFassade, ziel=lambda p: []):
    """The conversions of a row's parameters in their order (ziel gives the check
    of an out-parameter), except the pinned domain objects: each is resolved and
    pinned at once, after every other argument, the last pinned parameter first
    (an operation's other object before the one it acts on), so that the frame
    releases them in the reverse order. A resolution may make the page store
    swap out what it resolved before, so nothing resolved stays unpinned while
    another is. A value a domain object lends keeps that object pinned from its
    conversion on: a call that reads it may make the store hand out objects."""
    zeilen = []
    for p in z.parameter:
        if p.richtung == "aus":
            zeilen += ziel(p)
        elif p.richtung == "in" and not (p.ist_handle() and p.gepinnt):
            zeilen += eingabe(p, fassade)
            if p.ist_handle() and p.klasse == "AnyType":
                eigner = f"{p.name} != nullptr ? {p.name}->GibEigner() : nullptr" if p.nullbar else f"{p.name}->GibEigner()"
                zeilen.append(f"FixMe {p.name}_eigner({eigner});")
    for p in reversed(z.parameter):
        if p.ist_handle() and p.gepinnt:
            zeilen += eingabe(p, fassade)
            zeilen.append(f"FixMe {p.name}_pin({p.name});")
    return zeilen


def ergebniswert(p, ausdruck, fassade=None):
    """The value the out parameter receives from the call's result: written by a
    C wrapper, handed to the frame by a COM method (fassade COMFassade)."""
    art = p.art
    handle = "AlsHandle" if fassade is COMFassade else "Handle"
    if art in ("neu", "geliehen"):
        return f"{handle}({ausdruck})"
    if art == "fachobjekt":
        # Takes a domain object only: the row says so, the compiler checks it.
        return f"{handle}(Fassade::HandleVon({ausdruck}))"
    if art in ("datum", "koord"):
        return f"{handle}(Kopie({ausdruck}))"
    if art == "bool":
        return f"AlsI4({ausdruck})" if fassade is COMFassade else f"({ausdruck}) ? 1 : 0"
    if art == "text" and fassade is COMFassade:
        return f"TextAlsBSTR({ausdruck})"
    if art == "adresse":
        return f"reinterpret_cast<intptr_t>({ausdruck})" if fassade is COMFassade else ausdruck
    if art in EINFACH or ist_aufzaehlung(art):
        typ = p.com_cpp_typ() if fassade is COMFassade else p.c_typ()
        return f"static_cast<{typ[:-1]}>({ausdruck})"
    m = re.fullmatch(r"coll(\d+)\.([12])", art)
    if m:
        return f"VerpackeAggregat({m.group(1)}, {m.group(2)}, {ausdruck})"
    m = re.fullmatch(r"paar(\d+)", art)
    if m:
        return f"VerpackePaar({m.group(1)}, {ausdruck})"
    m = re.fullmatch(r"schema(\d+)", art)
    if m:
        return f"VerpackeSchemaliste({m.group(1)}, {ausdruck})"
    raise Fehler(f"unbekannte Art {art}")


def schreibe_ergebnis(p, ausdruck):
    roh = p.name + "_"
    if p.art == "text":
        return f"TextAlsCText({ausdruck}, {roh});"
    return f"*{roh} = {ergebniswert(p, ausdruck)};"


def wrapper(z):
    zeilen = []
    pobj = "pObj_" if any(p.name == "pObj" and p.richtung == "in" for p in z.parameter) else "nullptr"
    zeilen.append(f"VERDILC_EXPORT {z.c_deklaration(suffix='_')}")
    zeilen.append("{")
    zeilen.append(f"    return Rahmen(pExc, {pobj}, [&] {{")
    pruefung = lambda p: [f"{'Textziel' if p.art == 'text' else 'Ziel'}({p.name}_);"]
    zeilen += ["        " + s for s in eingaben(z, CFassade, pruefung)]
    aus = z.ausgabe
    if aus is None:
        zeilen.append(f"        {z.aufruf};")
    else:
        zeilen.append(f"        {schreibe_ergebnis(aus, z.aufruf)}")
    zeilen.append("    });")
    zeilen.append("}")
    return "\n".join(zeilen)


def ergebnisklassen(z, karte, koepfe, zwischenspeicher, aufruf=lambda z: z.aufruf):
    """The classes of what the kernel operations of a row's call give back, as
    the header of the operation's class declares them: a wrapper hands out a
    handle of such a class only when the class is complete."""
    klassen = {p.name: p.klasse for p in z.parameter if p.ist_handle()}
    namen = set()
    for m in re.finditer(r"\b([A-Za-z_]\w*)(?:->|::)(\w+)\s*[<(]", aufruf(z)):
        klasse = klassen.get(m.group(1), m.group(1))
        datei = karte.get(klasse)
        if datei is None:
            continue
        if datei not in zwischenspeicher:
            zwischenspeicher[datei] = open(os.path.join(koepfe, datei), encoding="utf-8", errors="replace").read()
        muster = r"^\s*(?:static\s+|virtual\s+|inline\s+)*([A-Za-z][\w:<>,*& ]*?)\s*\b" + m.group(2) + r"\s*\("
        for d in re.finditer(muster, zwischenspeicher[datei], re.M):
            for wort in re.findall(r"[A-Z]\w*", d.group(1)):
                namen.add(f"{klasse}::{wort}" if f"{klasse}::{wort}" in karte else wort)
    return namen


def kopfdateien_fuer(gruppe, karte, quelle, koepfe, helfer_endung="Funktionen.h", aufruf=lambda z: z.aufruf):
    """The headers a file of generated functions includes: those of the classes
    and enumerations its rows name and hand out, and the helpers of its families
    beside the generated files (quelle, *Funktionen.h for C, *Methoden.h for COM)."""
    namen = set()
    zwischenspeicher = {}
    for z in gruppe:
        namen |= ergebnisklassen(z, karte, koepfe, zwischenspeicher, aufruf)
        for p in z.parameter:
            if p.richtung == "exc":
                continue
            if p.ist_handle():
                namen.add(p.klasse)
            if ist_aufzaehlung(p.art):
                namen.add(p.art)
            if p.art in ("text",):
                namen.add("Text")
            if re.fullmatch(r"(liste|menge)\d+", p.art):
                namen.add("Liste" if p.art.startswith("liste") else "Menge")
            if p.gepinnt or (p.ist_handle() and p.klasse == "AnyType"):
                namen.add("Fachobjekt")
        namen.add(z.familie)
        for wort in re.findall(r"[A-Za-z_]\w*", aufruf(z)):
            namen.add(wort)
        # A handle handed out must be of a complete class; its line names it.
        if z.ausgabe is not None and z.ausgabe.art in ("neu", "geliehen", "fachobjekt"):
            for wort in re.findall(r"[A-Z]\w*", z.kommentar):
                namen.add(wort)
    dateien = set()
    helfer = lies_helfer(quelle, helfer_endung)
    for n in namen:
        if n in ("Objekt", "Ausnahme", "VerdilObjekt"):
            continue
        if n in helfer:
            dateien.add(helfer[n])
        elif n in karte:
            dateien.add(karte[n])
    # The helpers a family's hand-written file gives its generated functions.
    for z in gruppe:
        datei = z.familie + helfer_endung
        if os.path.exists(os.path.join(quelle, datei)):
            dateien.add(datei)
    return sorted(dateien)


def lies_helfer(quelle, helfer_endung="Funktionen.h"):
    """Which header beside the generated files declares a helper a call names:
    the functions of the families' helper headers, which any family's row may
    call, and the fixed texts (Meldung::, the C interface's, which the COM
    server names through COMMeldungen.h)."""
    karte = {"Meldung": "StdCMeldungen.h" if helfer_endung == "Funktionen.h" else "COMMeldungen.h"}
    for datei in sorted(os.listdir(quelle)):
        if not datei.endswith(helfer_endung):
            continue
        text = open(os.path.join(quelle, datei), encoding="utf-8").read()
        for m in re.finditer(r"^[A-Za-z][\w:<>,*& ]*?\b([A-Z]\w*)\(", text, re.M):
            karte.setdefault(m.group(1), datei)
        # A helper both facades share, named in a family's namespace.
        for m in re.finditer(r"^\s*using\s+[\w:]*::([A-Z]\w*)\s*;", text, re.M):
            karte.setdefault(m.group(1), datei)
    return karte


def wrapperdateien(zeilen, anzahl, karte, quelle, koepfe):
    gebaut = [z for z in zeilen if z.gebaut and z.aufruf != "hand" and z.slot is not None]
    # Consecutive runs of about equal length, so that the files compile in parallel.
    gruppen = [gebaut[len(gebaut) * i // anzahl: len(gebaut) * (i + 1) // anzahl] for i in range(anzahl)]
    dateien = []
    for i, gruppe in enumerate(gruppen, 1):
        teile = [f"// Generated from VerdilStdC/Schnittstelle.txt; do not edit. Wrappers, part {i} of {anzahl}.\n"]
        teile.append('#include "StdCRahmen.h"\n')
        for d in kopfdateien_fuer(gruppe, karte, quelle, koepfe):
            teile.append(f'#include "{d}"\n')
        teile.append("\nusing namespace Verdil;\nusing namespace Verdil::StdC;\n\nextern \"C\" {\n")
        for z in gruppe:
            teile.append("\n" + wrapper(z) + "\n")
        teile.append("\n} // extern \"C\"\n")
        dateien.append((f"StdCFunktionen{i}.cpp", "".join(teile)))
    return dateien


# ------------------------------------------------------------------ export list and manifest

def versionsskript(zeilen):
    namen = [z.name for z in zeilen if z.gebaut]
    teile = ["/* Generated from VerdilStdC/Schnittstelle.txt: the exported names. */\n", "{\n  global:\n"]
    teile += [f"    {n};\n" for n in namen]
    teile.append("  local:\n    *;\n};\n")
    return "".join(teile)


def manifest(zeilen):
    teile = ["// Generated from VerdilStdC/Schnittstelle.txt; do not edit. The manifest of the\n",
             "// table-driven tests: every exported function with its parameters and a caller.\n",
             "// The including test defines StdCManifest::Argumente with\n",
             "// template <class T> T An(int position) const.\n\n",
             "#pragma once\n\n#include \"VerdilStdC.h\"\n\n#include <cstdint>\n\nnamespace StdCManifest {\n\n",
             "struct Argumente;\n\n",
             "struct Eintrag {\n    char const* name;\n    int slot; // -1 for a buffer function\n",
             "    char const* parameter; // as in the table\n",
             "    int32_t (*rufe)(Argumente const& a); // null for a buffer function\n};\n\n"]
    teile.append("inline constexpr int kZeilenInDerTabelle = %d;\n\n" % len(zeilen))
    teile.append("template <class A>\nstruct Aufrufe {\n")
    for z in zeilen:
        if not z.gebaut or z.slot is None:
            continue
        argumente = ", ".join(f"a.template An<{p.c_typ()}>({i})" for i, p in enumerate(z.parameter))
        teile.append(f"    static int32_t {z.name}(A const& a) {{ return ::{z.name}({argumente}); }}\n")
    teile.append("};\n\n")
    teile.append("inline Eintrag const kEintraege[] = {\n")
    for z in zeilen:
        if not z.gebaut:
            continue
        if z.slot is None:
            teile.append(f'    {{"{z.name}", -1, "", nullptr}},\n')
        else:
            parameter = " ".join("pExc" if p.richtung == "exc" else f"{p.name}{':' if p.richtung == 'in' else '>'}{p.art}"
                                 for p in z.parameter)
            teile.append(f'    {{"{z.name}", {z.slot}, "{parameter}", &Aufrufe<Argumente>::{z.name}}},\n')
    teile.append("};\n\n} // namespace StdCManifest\n")
    return "".join(teile)


# ------------------------------------------------------------------ the COM twins

# Where the COM outputs come from; every generated COM file says so.
COM_HERKUNFT = "Generated from VerdilStdC/Schnittstelle.txt by ErzeugeSchnittstelle.py; do not edit."


def com_schnittstelle(zeilen):
    """IVerdilCOM.h: the abstract interface, its 999 methods in slot order after
    IUnknown's three, each with the kernel call of its row (or "not built yet")."""
    teile = [f"#pragma once\n// {COM_HERKUNFT}\n",
             "//\n// IVerdilCOM, the one interface of the COM server's class VerdilCOM. An abstract\n",
             "// class without a virtual destructor, so that slot n of its Itanium table holds\n",
             "// method n: slots 0 to 2 are IUnknown's, slot 3 + i the type library's method i.\n",
             "// Every method returns an HRESULT: S_OK, the code 0xA049xxxx of the kernel's\n",
             "// exception with the handle of its copy in *pExc (the caller frees it with\n",
             "// CVerdilObjekt_Vernichte), or E_POINTER for a null result pointer. Handles,\n",
             "// collections and exceptions cross as intptr_t, booleans as int32_t (only 1 is\n",
             "// true), texts as BSTR (Typabbildung.h says how). A method whose row is not\n",
             "// built yet returns NichtImplementiert 0xA0490006 with its exception.\n\n",
             '#include "VerdilCOMIdentitaet.h"\n#include "platform/com/Bstr.h"\n#include "platform/com/Unknown.h"\n\n',
             "#include <cstdint>\n\nclass IVerdilCOM : public IUnknown {\npublic:\n"]
    vorige = None
    for z in zeilen:
        if z.slot is None:
            continue
        if z.familie != vorige:
            teile.append(f"\n    // ---- C{z.familie}\n")
            vorige = z.familie
        if not z.gebaut:
            zeile = f"not built yet: {z.kommentar}"
        elif z.com_hand:
            zeile = z.com_beschreibung + z.eigentum
        else:
            zeile = f"{z.com_aufruf}: {z.com_beschreibung}{z.eigentum}"
        teile.append(f"    // {z.slot}: {zeile}\n    virtual {z.com_deklaration()} = 0;\n")
    teile.append("\nprotected:\n    ~IVerdilCOM() = default;\n};\n")
    return "".join(teile)


def com_methodenliste(zeilen):
    teile = [f"// {COM_HERKUNFT}\n// The declarations of CVerdilCOM's methods, included in its class body.\n"]
    for z in zeilen:
        if z.slot is not None:
            teile.append(f"{z.com_deklaration()} override;\n")
    return "".join(teile)


def hat_pobj(z):
    return any(p.name == "pObj" and p.richtung == "in" for p in z.parameter)


def com_methode(z):
    """The body of a built row: one frame around the conversions and the call."""
    pobj = "pObj_" if hat_pobj(z) else "kKeinObjekt"
    aus = z.ausgabe
    # A result, or the caller's array that the call fills: refused when null.
    ziel = aus if aus is not None else next((p for p in z.parameter if p.art.startswith("feld.")), None)
    zeilen = [z.com_deklaration(suffix="_", klasse="CVerdilCOM::"), "{"]
    zeilen.append(f"    return Rahmen(pExc, {pobj}, {ziel.name + '_, ' if ziel else ''}[&] {{")
    zeilen += ["        " + s for s in eingaben(z, COMFassade)]
    if aus is None:
        zeilen.append(f"        {z.com_aufruf};")
    else:
        zeilen.append(f"        return {ergebniswert(aus, z.com_aufruf, COMFassade)};")
    zeilen.append("    });")
    zeilen.append("}")
    return "\n".join(zeilen)


def com_nicht_gebaut(z):
    """A row not built yet: the kernel's NichtImplementiert through the frame."""
    benannt = {"pExc", "pObj"} if hat_pobj(z) else {"pExc"}
    namenlos = [p.name for p in z.parameter if p.name not in benannt]
    pobj = "pObj" if hat_pobj(z) else "kKeinObjekt"
    kopf = z.com_deklaration(namenlos=namenlos, klasse="CVerdilCOM::")
    return f'{kopf}\n{{\n    return NichtGebaut(pExc, {pobj}, "{z.com_name}");\n}}'


COM_KOPF = f"""// {COM_HERKUNFT}
#include "CVerdilCOM.h"
#include "COMVerpackung.h"
#include "Methodenrahmen.h"
#include "Typabbildung.h"
"""


def com_methodendateien(zeilen, anzahl, karte, quelle, koepfe):
    gebaut = [z for z in zeilen if z.slot is not None and z.gebaut and not z.com_hand]
    gruppen = [gebaut[len(gebaut) * i // anzahl: len(gebaut) * (i + 1) // anzahl] for i in range(anzahl)]
    dateien = []
    for i, gruppe in enumerate(gruppen, 1):
        teile = [COM_KOPF.replace("do not edit.", f"do not edit. Methods, part {i} of {anzahl}.")]
        for d in kopfdateien_fuer(gruppe, karte, quelle, koepfe, "Methoden.h", lambda z: z.com_aufruf):
            teile.append(f'#include "{d}"\n')
        teile.append("\nusing namespace Verdil;\nusing namespace Verdil::COM;\n")
        for z in gruppe:
            teile.append("\n" + com_methode(z) + "\n")
        dateien.append((f"COMMethoden{i}.cpp", "".join(teile)))
    offen = [z for z in zeilen if z.slot is not None and not z.gebaut]
    teile = [f"// {COM_HERKUNFT}\n// The methods whose rows are not built yet.\n",
             '#include "CVerdilCOM.h"\n#include "Methodenrahmen.h"\n\nusing namespace Verdil::COM;\n']
    for z in offen:
        teile.append("\n" + com_nicht_gebaut(z) + "\n")
    dateien.append(("COMNichtGebaut.cpp", "".join(teile)))
    return dateien


def lies_identitaet(pfad):
    """The GUIDs of the server's identity header, as registry text."""
    text = open(pfad, encoding="utf-8").read()
    guids = {}
    for m in re.finditer(r"constexpr\s+(?:GUID|CLSID|IID)\s+(\w+)\s*=\s*\{\s*0x([0-9A-Fa-f]+),\s*0x([0-9A-Fa-f]+),"
                         r"\s*0x([0-9A-Fa-f]+),\s*\{([^}]*)\}\s*\}", text):
        bytes_ = [int(b, 16) for b in re.findall(r"0x([0-9A-Fa-f]+)", m.group(5))]
        if len(bytes_) != 8:
            raise Fehler(f"{pfad}: {m.group(1)} hat nicht acht Bytes")
        guids[m.group(1)] = "{%08X-%04X-%04X-%02X%02X-%s}" % (
            int(m.group(2), 16), int(m.group(3), 16), int(m.group(4), 16), bytes_[0], bytes_[1],
            "".join("%02X" % b for b in bytes_[2:]))
    for name in ("LIBID_VerdilCOMLib", "CLSID_VerdilCOM", "IID_IVerdilCOM"):
        if name not in guids:
            raise Fehler(f"{pfad}: {name} fehlt")
    return guids


def com_typbibliothek(zeilen, guids):
    """The type library as text: the library, the class, the interface, then one
    line a method in slot order."""
    teile = [f"# The type library of libVerdilCOM1132. {COM_HERKUNFT}\n",
             "# library, coclass and interface as the server's identity gives them; then one\n",
             "# line a method of IVerdilCOM in slot order: slot, member id, name, state (gebaut,\n",
             "# or NichtImplementiert for a row not built yet, which returns that exception),\n",
             "# and the parameters in their order, each [in] or [out], its type and its name.\n",
             f'library VerdilCOMLib {guids["LIBID_VerdilCOMLib"]} version 1.0 lcid 0x0409 platform Win32 flags 0 '
             'helpstring "VerdilCOM 1.0 Type Library" importlib stdole2.tlb 2.0\n',
             f'coclass VerdilCOM {guids["CLSID_VerdilCOM"]} helpstring "VerdilCOM Class" default IVerdilCOM\n',
             f'interface IVerdilCOM {guids["IID_IVerdilCOM"]} version 1.0 flags 0 helpstring "IVerdilCOM Interface" '
             f"base IUnknown slots {ERSTER_SLOT + ANZAHL_SLOTS}\n"]
    for z in zeilen:
        if z.slot is None:
            continue
        parameter = ", ".join(f"[{p.com_richtung()}] {p.com_typ()} {p.name}" for p in z.parameter)
        zustand = "gebaut" if z.gebaut else "NichtImplementiert"
        teile.append(f"method {z.slot} 0x{z.member_id:08X} {z.com_name} {zustand} {parameter}\n")
    return "".join(teile)


def com_typbibliothek_quelle(text):
    return (f"// {COM_HERKUNFT}\n"
            "// The type library (VerdilCOMTypbibliothek.txt) as the resource the server carries:\n"
            "// in a section of its own, which readelf -p .verdil_typbib shows.\n\n"
            "namespace Verdil::COM {\n\n"
            "extern char const kTypbibliothek[];\n"
            '__attribute__((used, section(".verdil_typbib"))) char const kTypbibliothek[] = R"VerdilTypbib('
            + text + ')VerdilTypbib";\n\n} // namespace Verdil::COM\n')


def com_manifest(zeilen):
    teile = [f"// {COM_HERKUNFT}\n",
             "// The manifest of the COM table-driven tests: every method of IVerdilCOM with its\n",
             "// slot, its parameters as in the table, whether its row is built, a caller through\n",
             "// the interface and its slot in the table. The including test includes\n",
             "// Slotnummer.h first and defines COMManifest::Argumente with\n",
             "// template <class T> T An(int position) const.\n\n",
             '#pragma once\n\n#include "IVerdilCOM.h"\n\n#include <cstddef>\n#include <cstdint>\n\n',
             "namespace COMManifest {\n\nstruct Argumente;\n\n",
             "struct Eintrag {\n    char const* name;\n    int slot;\n",
             "    uint32_t memberId;\n    char const* parameter; // as in the table\n",
             "    bool gebaut;\n",
             "    bool eigen; // does otherwise than its C twin (a \"com:\" field in the table)\n",
             "    HRESULT (*rufe)(IVerdilCOM* objekt, Argumente const& a);\n",
             "    std::ptrdiff_t (*slotnummer)(); // from the member pointer\n};\n\n",
             f"inline constexpr int kAnzahlMethoden = {ANZAHL_SLOTS};\n\n",
             "template <class A>\nstruct Aufrufe {\n"]
    operationen = [z for z in zeilen if z.slot is not None]
    for z in operationen:
        argumente = ", ".join(f"a.template An<{p.com_cpp_typ()}>({i})" for i, p in enumerate(z.parameter))
        teile.append(f"    static HRESULT {z.com_name}(IVerdilCOM* o, A const& a) {{ return o->{z.com_name}({argumente}); }}\n")
        teile.append(f"    static std::ptrdiff_t Slot_{z.com_name}() {{ return Slotnummer(&IVerdilCOM::{z.com_name}); }}\n")
    teile.append("};\n\ninline Eintrag const kEintraege[] = {\n")
    for z in operationen:
        parameter = " ".join("pExc" if p.richtung == "exc" else f"{p.name}{':' if p.richtung == 'in' else '>'}{p.art}"
                             for p in z.parameter)
        teile.append(f'    {{"{z.com_name}", {z.slot}, 0x{z.member_id:08X}u, "{parameter}", {"true" if z.gebaut else "false"}, '
                     f'{"true" if z.com else "false"}, '
                     f"&Aufrufe<Argumente>::{z.com_name}, &Aufrufe<Argumente>::Slot_{z.com_name}}},\n")
    teile.append("};\n\n} // namespace COMManifest\n")
    return "".join(teile)


def main_com(argv):
    tabelle, kernkoepfe, identitaet, ziel, anzahl = argv[0], argv[1], argv[2], argv[3], int(argv[4])
    zeilen = lies_tabelle(tabelle)
    karte = lies_kopfdateien(kernkoepfe)
    guids = lies_identitaet(identitaet)
    quelle = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(tabelle))), "VerdilCOM")
    os.makedirs(ziel, exist_ok=True)
    schreibe_wenn_anders(os.path.join(ziel, "IVerdilCOM.h"), com_schnittstelle(zeilen))
    schreibe_wenn_anders(os.path.join(ziel, "CVerdilCOMMethoden.inc"), com_methodenliste(zeilen))
    for name, inhalt in com_methodendateien(zeilen, anzahl, karte, quelle, kernkoepfe):
        schreibe_wenn_anders(os.path.join(ziel, name), inhalt)
    text = com_typbibliothek(zeilen, guids)
    schreibe_wenn_anders(os.path.join(ziel, "VerdilCOMTypbibliothek.txt"), text)
    schreibe_wenn_anders(os.path.join(ziel, "COMTypbibliothek.cpp"), com_typbibliothek_quelle(text))
    schreibe_wenn_anders(os.path.join(ziel, "COMManifest.h"), com_manifest(zeilen))


def main(argv):
    if len(argv) == 7 and argv[1] == "com":
        try:
            main_com(argv[2:])
        except Fehler as f:
            print(f"ErzeugeSchnittstelle: {f}", file=sys.stderr)
            return 1
        return 0
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    tabelle, kernkoepfe, ziel, anzahl = argv[1], argv[2], argv[3], int(argv[4])
    try:
        zeilen = lies_tabelle(tabelle)
        karte = lies_kopfdateien(kernkoepfe)
        os.makedirs(ziel, exist_ok=True)
        schreibe_wenn_anders(os.path.join(ziel, "VerdilStdC.h"), header(zeilen))
        for name, inhalt in wrapperdateien(zeilen, anzahl, karte, os.path.dirname(os.path.abspath(tabelle)),
                                       kernkoepfe):
            schreibe_wenn_anders(os.path.join(ziel, name), inhalt)
        schreibe_wenn_anders(os.path.join(ziel, "VerdilStdC.map"), versionsskript(zeilen))
        schreibe_wenn_anders(os.path.join(ziel, "StdCManifest.h"), manifest(zeilen))
    except Fehler as f:
        print(f"ErzeugeSchnittstelle: {f}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

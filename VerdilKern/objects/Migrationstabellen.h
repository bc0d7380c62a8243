#pragma once
// The five name tables of the schema-version migration: renamed object types
// and properties, the pairs handed to the special treatment, the code-meaning
// properties that became key-table relations, and the properties that get
// defaults. An entry is only a candidate: the target version's catalogue
// decides whether it is taken. The tables carry no version numbers, so one
// table serves every step in both directions.
//
// Built once per process on first use (thread-safe) and only read afterwards.
// Keys compare exactly, letter case included; the entries under one key keep
// the order in which the table lists them.

#include "VerdilExport.h"

namespace Verdil {

class Text;

} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct Migrationstabellen {
    enum Tabelle : int {
        UmbenennungenObjektart = 0,
        UmbenennungenEigenschaft = 1,
        SonderfaelleEigenschaft = 2,
        UmbenennungenFachlicheBedeutung = 3,
        VorbelegungenEigenschaft = 4,
    };

    struct Eintrag {
        char const* schluessel;
        char const* wert;
    };
    // The entries of one key, in the table's order; empty when the key has none.
    struct Bereich {
        Eintrag const* anfang = nullptr;
        Eintrag const* ende = nullptr;
        Eintrag const* begin() const { return anfang; }
        Eintrag const* end() const { return ende; }
        bool leer() const { return anfang == ende; }
    };

    // The entries under the key. The texts live as long as the process.
    VERDIL_EXPORT static Bereich Gib(Tabelle tabelle, Text const& schluessel);
    // The number of entries of the table.
    VERDIL_EXPORT static unsigned int GibAnzahl(Tabelle tabelle);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE

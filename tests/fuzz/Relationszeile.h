#pragma once
// A relation row of any content, from the fuzzer's decisions: what the storage
// targets add to a database before the reader or writer meets it.

#include "Text.h"
#include "fuzz/Entscheidungen.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/SqlAnweisung.h"

#include <cstdint>

namespace VerdilFuzz {

inline void FuegeRelationszeileEin(Verdil::SpatialiteVerbindung* v, Entscheidungen& l)
{
    using Verdil::Text;
    Verdil::SqlAnweisung anweisung(
        Text("INSERT INTO zwischentab (OID, ROLE, ID, RID, SEQNR, SOURCE, TARGET) VALUES (?, ?, ?, ?, ?, ?, ?);"));
    anweisung.BindeText(Text(l.Bytes(6))).BindeText(Text(l.Name())).BindeText(Text(l.Name()));
    anweisung.BindeText(Text(l.Name())).BindeZahl(static_cast<int8_t>(l.Byte()));
    anweisung.BindeText(Text(l.Name())).BindeText(Text(l.Name()));
    v->DatenAendern(anweisung);
}

} // namespace VerdilFuzz

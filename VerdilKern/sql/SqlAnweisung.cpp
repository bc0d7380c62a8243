/*
 * Collects a statement's values by appending one entry per call, so the order of the chained calls
 * decides which "?" each value belongs to; the number of placeholders is not checked here.
 */
#include "sql/SqlAnweisung.h"

#include <utility>

namespace Verdil {

SqlAnweisung::SqlAnweisung(Text text) : m_strText(std::move(text))
{
}

SqlAnweisung& SqlAnweisung::BindeText(Text const& wert)
{
    Wert& w = m_Werte.emplace_back();
    w.art = wa_text;
    w.text = wert;
    return *this;
}

SqlAnweisung& SqlAnweisung::BindeZahl(int64_t wert)
{
    Wert& w = m_Werte.emplace_back();
    w.art = wa_zahl;
    w.zahl = wert;
    return *this;
}

SqlAnweisung& SqlAnweisung::BindeDezimal(double wert)
{
    Wert& w = m_Werte.emplace_back();
    w.art = wa_dezimal;
    w.dezimal = wert;
    return *this;
}

// A new entry already starts as wa_null, but it must still be appended to keep later values in
// position.
SqlAnweisung& SqlAnweisung::BindeNull()
{
    m_Werte.emplace_back();
    return *this;
}

SqlAnweisung& SqlAnweisung::BindeBlob(std::string bytes)
{
    Wert& w = m_Werte.emplace_back();
    w.art = wa_blob;
    w.blob = std::move(bytes);
    return *this;
}

} // namespace Verdil

#include "SQLAusgabeKonverter.h"

namespace Verdil {

SQLAusgabeKonverter::SQLAusgabeKonverter() = default;

SQLAusgabeKonverter::~SQLAusgabeKonverter() = default;

void SQLAusgabeKonverter::SetzeFortschrittswaechter(Fortschrittswaechter* waechter)
{
    m_pFortschritt = waechter;
}

void SQLAusgabeKonverter::SetzeAbbruchsignal(Abbruchsignal* abbruch)
{
    m_pAbbruch = abbruch;
}

void SQLAusgabeKonverter::SetzeProtokoll(Ausgabe* protokoll)
{
    m_pProtokoll = protokoll;
}

} // namespace Verdil

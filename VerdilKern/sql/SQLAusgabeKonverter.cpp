#include "SQLAusgabeKonverter.h"

#include "Ausgabe.h"
#include "Benutzerkreis.h"

namespace Verdil {

SQLAusgabeKonverter::SQLAusgabeKonverter() = default;

SQLAusgabeKonverter::~SQLAusgabeKonverter()
{
    Benutzerkreis::Wechsle<Ausgabe>(m_pProtokoll, nullptr, this);
}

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
    // The channel is written into at every later write: the writer hears
    // when it goes (Austragen).
    Benutzerkreis::Wechsle(m_pProtokoll, protokoll, this);
}

void SQLAusgabeKonverter::Austragen(VerdilObjekt* objekt)
{
    Benutzerkreis::Vergiss(objekt, m_pProtokoll);
    AusgabeKonverter::Austragen(objekt);
}

} // namespace Verdil

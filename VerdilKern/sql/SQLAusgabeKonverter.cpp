#include "SQLAusgabeKonverter.h"

#include "Abbruchsignal.h"
#include "Ausgabe.h"
#include "Benutzerkreis.h"
#include "Fortschrittswaechter.h"

namespace Verdil {

SQLAusgabeKonverter::SQLAusgabeKonverter() = default;

SQLAusgabeKonverter::~SQLAusgabeKonverter()
{
    Benutzerkreis::Wechsle<Fortschrittswaechter>(m_pFortschritt, nullptr, this);
    Benutzerkreis::Wechsle<Abbruchsignal>(m_pAbbruch, nullptr, this);
    Benutzerkreis::Wechsle<Ausgabe>(m_pProtokoll, nullptr, this);
}

// The watcher, the signal and the channel are used at every later write: the
// writer hears when one goes (Austragen).

void SQLAusgabeKonverter::SetzeFortschrittswaechter(Fortschrittswaechter* waechter)
{
    Benutzerkreis::Wechsle(m_pFortschritt, waechter, this);
}

void SQLAusgabeKonverter::SetzeAbbruchsignal(Abbruchsignal* abbruch)
{
    Benutzerkreis::Wechsle(m_pAbbruch, abbruch, this);
}

void SQLAusgabeKonverter::SetzeProtokoll(Ausgabe* protokoll)
{
    Benutzerkreis::Wechsle(m_pProtokoll, protokoll, this);
}

void SQLAusgabeKonverter::Austragen(VerdilObjekt* objekt)
{
    Benutzerkreis::Vergiss(objekt, m_pFortschritt, m_pAbbruch, m_pProtokoll);
    AusgabeKonverter::Austragen(objekt);
}

} // namespace Verdil

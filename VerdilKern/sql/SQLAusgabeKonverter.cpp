#include "SQLAusgabeKonverter.h"

#include "Ausgabe.h"

namespace Verdil {

SQLAusgabeKonverter::SQLAusgabeKonverter() = default;

SQLAusgabeKonverter::~SQLAusgabeKonverter()
{
    Ausgabe::WechsleKanal(m_pProtokoll, nullptr, this);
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
    Ausgabe::WechsleKanal(m_pProtokoll, protokoll, this);
}

void SQLAusgabeKonverter::Austragen(VerdilObjekt* objekt)
{
    if (objekt != nullptr && objekt == m_pProtokoll)
        m_pProtokoll = nullptr;
    AusgabeKonverter::Austragen(objekt);
}

} // namespace Verdil

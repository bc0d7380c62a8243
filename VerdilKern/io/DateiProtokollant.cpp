#include "DateiProtokollant.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "DateiAusgabe.h"
#include "Text.h"
#include "Sync.h"
#include "Umgebung.h"
#include "base/Ausnahmebericht.h"
#include "environment/UmgebungIntern.h"

#include <utility>

namespace Verdil {

DateiProtokollant::DateiProtokollant(DateiAusgabe* ausgabe)
    : m_pAusgabe(ausgabe), m_bGeoeffnet(false), m_bBeschaeftigt(false)
{
    if (ausgabe != nullptr) {
        ausgabe->Eintragen(this);
        SetzeKodierung(ausgabe->GibKodierung());
    }
}

DateiProtokollant* DateiProtokollant::Erzeuge(DateiAusgabe* ausgabe)
{
    return new DateiProtokollant(ausgabe);
}

DateiProtokollant::~DateiProtokollant()
{
    if (DateiAusgabe* ausgabe = std::exchange(m_pAusgabe, nullptr)) {
        // Nothing may leave a destructor; a failure to write is reported by the
        // output.
        if (m_bGeoeffnet)
            FuehreAusOhneAusnahme("DateiProtokollant::~DateiProtokollant",
                                  [ausgabe] { ausgabe->Schliesse(); });
        ausgabe->Austragen(this);
    }
}

Text DateiProtokollant::GibKlassenname() const
{
    return Text("DateiProtokollant");
}

void DateiProtokollant::Austragen(VerdilObjekt* objekt)
{
    if (objekt != nullptr && objekt == m_pAusgabe)
        m_pAusgabe = nullptr;
}

void DateiProtokollant::Melde(int nummer, Text const& text, eMeldTyp typ)
{
    // The environment's delivery lock: a message of another thread waits for the
    // line being written, in the same order as the environment's deliveries take
    // it. The lock is re-entrant: the writing thread itself gets in (through a
    // report of its output) and finds the flag set.
    Sync::RegionLock sperre(&UmgebungIntern::Zustellsperre());
    if (m_bBeschaeftigt)
        return;
    struct Beschaeftigt {
        bool& flag;
        explicit Beschaeftigt(bool& f) : flag(f) { flag = true; }
        ~Beschaeftigt() { flag = false; }
    } beschaeftigt(m_bBeschaeftigt);

    if (m_pAusgabe == nullptr)
        return;
    if (!m_bGeoeffnet) {
        m_pAusgabe->Oeffne();
        m_bGeoeffnet = true;
    }
    Text zeile;
    if (typ != mt_info && typ != mt_logging && typ != mt_statistik)
        zeile = AlsText(typ) + ": ";
    if (Umgebung::m_bWriteMessageNumbers && nummer != -1)
        zeile += "(" + AlsText(nummer) + ") ";
    zeile += text;
    m_pAusgabe->SchreibeZeile(zeile);
    m_pAusgabe->Leere();
}

} // namespace Verdil

// The channels of binary values: handed out, opened, closed, read, written and
// detached here, beside the channel classes; the value itself lives in values/.
#include "Binaerdaten.h"

#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Eingabe.h"
#include "Sync.h"
#include "TextpufferAusgabe.h"
#include "TextpufferEingabe.h"
#include "values/Wertmeldungen.h"

#include <vector>

namespace Verdil {

namespace {

namespace M = Wertmeldung;

// One lock for all binary values: it guards the registers, the active writer and
// the growth of the bytes.
Sync::CriticalRegion* Sperre()
{
    // Never destroyed: values in statics may go after the library's statics.
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return sperre;
}

} // namespace

Binaerdaten::~Binaerdaten()
{
    // Channels that outlive the value must not reach it any more: each is told
    // that its value goes and refuses every later use.
    std::vector<Eingabe*> leser;
    std::vector<Ausgabe*> schreiber;
    {
        Sync::RegionLock halte(Sperre());
        leser.assign(m_setLeser.begin(), m_setLeser.end());
        schreiber.assign(m_setSchreiber.begin(), m_setSchreiber.end());
        m_setLeser.clear();
        m_setOffen.clear();
        m_setSchreiber.clear();
        m_pSchreiber = nullptr;
    }
    for (Eingabe* kanal : leser)
        kanal->Austragen(this);
    for (Ausgabe* kanal : schreiber)
        kanal->Austragen(this);
}

Eingabe* Binaerdaten::GibEingabe(bool)
{
    Sync::RegionLock halte(Sperre());
    TextpufferEingabe* kanal = TextpufferEingabe::Erzeuge(this);
    m_setLeser.insert(kanal);
    return kanal;
}

Ausgabe* Binaerdaten::GibAusgabe()
{
    Sync::RegionLock halte(Sperre());
    TextpufferAusgabe* kanal = TextpufferAusgabe::Erzeuge(this);
    m_setSchreiber.insert(kanal);
    return kanal;
}

void Binaerdaten::Austragen(VerdilObjekt* objekt)
{
    Sync::RegionLock halte(Sperre());
    // Called from the channels' base destructors, where the dynamic type is the
    // base being destroyed.
    if (Eingabe* leser = dynamic_cast<Eingabe*>(objekt)) {
        m_setLeser.erase(leser);
        m_setOffen.erase(leser);
    } else if (Ausgabe* schreiber = dynamic_cast<Ausgabe*>(objekt)) {
        if (m_pSchreiber == schreiber)
            m_pSchreiber = nullptr;
        m_setSchreiber.erase(schreiber);
    }
}

void Binaerdaten::Oeffne(Eingabe* leser)
{
    if (leser == nullptr)
        return;
    Sync::RegionLock halte(Sperre());
    if (m_pSchreiber != nullptr)
        throw FehlerOeffnen(M::kSchreibendGenutzt, at_OeffnenVerboten, mt_warnung, this);
    m_setOffen.insert(leser);
}

void Binaerdaten::Oeffne(Ausgabe* schreiber)
{
    if (schreiber == nullptr)
        return;
    Sync::RegionLock halte(Sperre());
    if (!m_setOffen.empty())
        throw FehlerOeffnen(M::kLesendGenutzt, at_OeffnenVerboten, mt_warnung, this);
    if (m_pSchreiber != nullptr && m_pSchreiber != schreiber)
        throw FehlerOeffnen(M::kBereitsBeschrieben, at_OeffnenVerboten, mt_warnung, this);
    m_pSchreiber = schreiber;
}

void Binaerdaten::Schliesse(Eingabe* leser)
{
    if (leser == nullptr)
        return;
    Sync::RegionLock halte(Sperre());
    if (m_setOffen.erase(leser) == 0)
        throw FehlerLesen(M::kNichtZumLesen, at_LesenVerboten, mt_warnung, leser);
}

void Binaerdaten::Schliesse(Ausgabe* schreiber)
{
    if (schreiber == nullptr)
        return;
    Sync::RegionLock halte(Sperre());
    if (m_pSchreiber != schreiber)
        throw FehlerSchreiben(M::kNichtZumSchreiben, at_SchreibenVerboten, mt_warnung, schreiber);
    m_pSchreiber = nullptr;
}

void Binaerdaten::Leere(Ausgabe* schreiber)
{
    Sync::RegionLock halte(Sperre());
    if (schreiber == nullptr || m_pSchreiber != schreiber)
        throw FehlerSchreiben(M::kNichtZumSchreiben, at_SchreibenVerboten, mt_warnung, schreiber);
}

int Binaerdaten::LiesZeichen(Eingabe* leser, unsigned int& position)
{
    {
        // The open test reads the register, which other readers change.
        Sync::RegionLock halte(Sperre());
        if (leser == nullptr || m_setOffen.count(leser) == 0)
            throw FehlerLesen(M::kNichtZumLesen, at_LesenVerboten, mt_warnung, leser);
    }
    // While a reader is open no writer is active, so the bytes do not change.
    if (position >= m_Bytes.size())
        return 0;
    return static_cast<signed char>(GibPuffer()[position++]);
}

void Binaerdaten::SchreibeZeichen(Ausgabe* schreiber, int const& zeichen)
{
    Sync::RegionLock halte(Sperre());
    if (schreiber == nullptr || m_pSchreiber != schreiber)
        throw FehlerSchreiben(M::kNichtZumSchreiben, at_SchreibenVerboten, mt_warnung, schreiber);
    m_Bytes += Text(static_cast<unsigned char>(zeichen & 0xFF));
}

bool Binaerdaten::IstBeendet(Eingabe* leser, unsigned int position)
{
    if (leser == nullptr)
        return true;
    Sync::RegionLock halte(Sperre());
    if (m_setOffen.count(leser) == 0)
        throw FehlerLesen(M::kNichtZumLesen, at_LesenVerboten, mt_warnung, leser);
    return position >= m_Bytes.size();
}

unsigned int Binaerdaten::GibZeilen(VerdilObjekt* kanal)
{
    Sync::RegionLock halte(Sperre());
    Eingabe* leser = dynamic_cast<Eingabe*>(kanal);
    Ausgabe* schreiber = dynamic_cast<Ausgabe*>(kanal);
    bool const bekannt = (leser != nullptr && m_setLeser.count(leser) != 0) ||
        (schreiber != nullptr && m_setSchreiber.count(schreiber) != 0);
    if (!bekannt)
        throw FehlerLesen(M::kNichtGeoeffnet, at_LesenVerboten, mt_warnung, kanal);
    return m_Bytes.size() > 0 ? 1 : 0;
}

void Binaerdaten::WerfeVerwaist(Eingabe* leser)
{
    throw FehlerLesen(M::kVerwaist, at_LesenVerboten, mt_warnung, leser);
}

void Binaerdaten::WerfeVerwaist(Ausgabe* schreiber)
{
    throw FehlerSchreiben(M::kVerwaist, at_SchreibenVerboten, mt_warnung, schreiber);
}

} // namespace Verdil

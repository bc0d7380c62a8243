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

#include <set>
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

struct Binaerdaten::Kanaele {
    Ausgabe* aktiverSchreiber = nullptr;
    std::set<Eingabe*> leser;
    std::set<Eingabe*> offen;
    std::set<Ausgabe*> schreiber;
};

Binaerdaten::Kanaele& Binaerdaten::GibKanaele()
{
    if (m_pKanaele == nullptr)
        m_pKanaele = new Kanaele;
    return *m_pKanaele;
}

Ausgabe* Binaerdaten::AktiverSchreiber() const
{
    return m_pKanaele != nullptr ? m_pKanaele->aktiverSchreiber : nullptr;
}

bool Binaerdaten::IstOffen(Eingabe* leser) const
{
    return m_pKanaele != nullptr && m_pKanaele->offen.count(leser) != 0;
}

Binaerdaten::~Binaerdaten()
{
    // Channels that outlive the value must not reach it any more: each is told
    // that its value goes and refuses every later use.
    std::vector<Eingabe*> leser;
    std::vector<Ausgabe*> schreiber;
    {
        Sync::RegionLock halte(Sperre());
        if (m_pKanaele == nullptr)
            return;
        leser.assign(m_pKanaele->leser.begin(), m_pKanaele->leser.end());
        schreiber.assign(m_pKanaele->schreiber.begin(), m_pKanaele->schreiber.end());
        delete m_pKanaele;
        m_pKanaele = nullptr;
    }
    for (Eingabe* kanal : leser)
        kanal->Austragen(this);
    for (Ausgabe* kanal : schreiber)
        kanal->Austragen(this);
}

Eingabe* Binaerdaten::GibEingabe(bool)
{
    Sync::RegionLock halte(Sperre());
    Kanaele& kanaele = GibKanaele();
    TextpufferEingabe* kanal = TextpufferEingabe::Erzeuge(this);
    kanaele.leser.insert(kanal);
    return kanal;
}

Ausgabe* Binaerdaten::GibAusgabe()
{
    Sync::RegionLock halte(Sperre());
    Kanaele& kanaele = GibKanaele();
    TextpufferAusgabe* kanal = TextpufferAusgabe::Erzeuge(this);
    kanaele.schreiber.insert(kanal);
    return kanal;
}

void Binaerdaten::Austragen(VerdilObjekt* objekt)
{
    Sync::RegionLock halte(Sperre());
    if (m_pKanaele == nullptr)
        return;
    Kanaele& k = *m_pKanaele;
    // Called from the channels' base destructors, where the dynamic type is the
    // base being destroyed.
    if (Eingabe* leser = dynamic_cast<Eingabe*>(objekt)) {
        k.leser.erase(leser);
        k.offen.erase(leser);
    } else if (Ausgabe* schreiber = dynamic_cast<Ausgabe*>(objekt)) {
        if (k.aktiverSchreiber == schreiber)
            k.aktiverSchreiber = nullptr;
        k.schreiber.erase(schreiber);
    }
}

void Binaerdaten::Oeffne(Eingabe* leser)
{
    if (leser == nullptr)
        return;
    Sync::RegionLock halte(Sperre());
    Kanaele& k = GibKanaele();
    if (k.aktiverSchreiber != nullptr)
        throw FehlerOeffnen(M::kSchreibendGenutzt, at_OeffnenVerboten, mt_warnung, this);
    k.offen.insert(leser);
}

void Binaerdaten::Oeffne(Ausgabe* schreiber)
{
    if (schreiber == nullptr)
        return;
    Sync::RegionLock halte(Sperre());
    Kanaele& k = GibKanaele();
    if (!k.offen.empty())
        throw FehlerOeffnen(M::kLesendGenutzt, at_OeffnenVerboten, mt_warnung, this);
    if (k.aktiverSchreiber != nullptr && k.aktiverSchreiber != schreiber)
        throw FehlerOeffnen(M::kBereitsBeschrieben, at_OeffnenVerboten, mt_warnung, this);
    k.aktiverSchreiber = schreiber;
}

void Binaerdaten::Schliesse(Eingabe* leser)
{
    if (leser == nullptr)
        return;
    Sync::RegionLock halte(Sperre());
    if (m_pKanaele == nullptr || m_pKanaele->offen.erase(leser) == 0)
        throw FehlerLesen(M::kNichtZumLesen, at_LesenVerboten, mt_warnung, leser);
}

void Binaerdaten::Schliesse(Ausgabe* schreiber)
{
    if (schreiber == nullptr)
        return;
    Sync::RegionLock halte(Sperre());
    if (AktiverSchreiber() != schreiber)
        throw FehlerSchreiben(M::kNichtZumSchreiben, at_SchreibenVerboten, mt_warnung, schreiber);
    m_pKanaele->aktiverSchreiber = nullptr;
}

void Binaerdaten::Leere(Ausgabe* schreiber)
{
    Sync::RegionLock halte(Sperre());
    if (schreiber == nullptr || AktiverSchreiber() != schreiber)
        throw FehlerSchreiben(M::kNichtZumSchreiben, at_SchreibenVerboten, mt_warnung, schreiber);
}

int Binaerdaten::LiesZeichen(Eingabe* leser, unsigned int& position)
{
    {
        // The open test reads the register, which other readers change.
        Sync::RegionLock halte(Sperre());
        if (leser == nullptr || !IstOffen(leser))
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
    if (schreiber == nullptr || AktiverSchreiber() != schreiber)
        throw FehlerSchreiben(M::kNichtZumSchreiben, at_SchreibenVerboten, mt_warnung, schreiber);
    m_Bytes += Text(static_cast<unsigned char>(zeichen & 0xFF));
}

bool Binaerdaten::IstBeendet(Eingabe* leser, unsigned int position)
{
    if (leser == nullptr)
        return true;
    Sync::RegionLock halte(Sperre());
    if (!IstOffen(leser))
        throw FehlerLesen(M::kNichtZumLesen, at_LesenVerboten, mt_warnung, leser);
    return position >= m_Bytes.size();
}

unsigned int Binaerdaten::GibZeilen(VerdilObjekt* kanal)
{
    Sync::RegionLock halte(Sperre());
    Eingabe* leser = dynamic_cast<Eingabe*>(kanal);
    Ausgabe* schreiber = dynamic_cast<Ausgabe*>(kanal);
    bool const bekannt = m_pKanaele != nullptr &&
        ((leser != nullptr && m_pKanaele->leser.count(leser) != 0) ||
         (schreiber != nullptr && m_pKanaele->schreiber.count(schreiber) != 0));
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

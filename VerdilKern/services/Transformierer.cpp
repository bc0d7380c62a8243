/*
 * Base part of a coordinate transformer: it holds the message channel with its repeat filter and
 * the switch that permits initialisation. Setting a channel resets the filter, and the destructor
 * tells the environment's services that the object is going.
 */
#include "Transformierer.h"

#include "base/Umgebungsdienste.h"

namespace Verdil {

Transformierer::Transformierer(bool gitter)
    : m_pMeldungskanal(nullptr),
      m_bJedesMal(false),
      m_bErfolgGemeldet(false),
      m_bAnderesGemeldet(false),
      m_bInitialisierungErlaubt(false),
      m_bGitter(gitter)
{
}

Transformierer::~Transformierer()
{
    GibUmgebungsdienste()->DienstGeht(this);
}

// Sets the switch and returns its former value in one atomic step, so a caller can restore it
// later.
bool Transformierer::ErlaubeInitialisierung(bool erlaubt)
{
    return m_bInitialisierungErlaubt.exchange(erlaubt, std::memory_order_relaxed);
}

void Transformierer::SetzeMeldungskanal(bool jedesMal, Meldungskanal kanal)
{
    m_pMeldungskanal = kanal;
    m_setGemeldet.clear();
    m_bJedesMal = jedesMal;
    m_bErfolgGemeldet = false;
    m_bAnderesGemeldet = false;
}

void Transformierer::Protokolliere(bool erfolg, eKoordRefSys quelle, eKoordRefSys ziel,
                                   Text const& meldung) const
{
    if (m_pMeldungskanal == nullptr)
        return;
    // Without m_bJedesMal a source system gets through once; the set is not touched when every
    // message is wanted.
    if (!m_bJedesMal && !m_setGemeldet.insert(quelle).second)
        return;
    if (erfolg && (m_bJedesMal || !m_bErfolgGemeldet)) {
        m_pMeldungskanal(quelle, ziel, meldung);
        m_bErfolgGemeldet = true;
        return;
    }
    if (m_bJedesMal || !m_bAnderesGemeldet) {
        m_pMeldungskanal(quelle, ziel, meldung);
        m_bAnderesGemeldet = true;
    }
}

} // namespace Verdil

#include "Objektartfilter.h"

#include "Ausnahmen.h"
#include "Objektart.h"
#include "Version.h"
#include "schema/Schemameldungen.h"

#include <algorithm>
#include <memory>

namespace Verdil {

Objektartfilter::Objektartfilter()
    : m_nLetzter(-1),
      m_nKapazitaet(kSchritt),
      m_pEintraege(new Objektart const*[kSchritt]()),
      m_bInvertiert(false)
{
}

Objektartfilter::Objektartfilter(Objektartfilter const& andere) : VerdilObjekt(), m_pEintraege(nullptr)
{
    m_nKapazitaet = 0;
    *this = andere;
}

Objektartfilter& Objektartfilter::operator=(Objektartfilter const& andere)
{
    if (this == &andere)
        return *this;
    auto neu = std::make_unique<Objektart const*[]>(andere.m_nKapazitaet);
    std::copy(andere.m_pEintraege, andere.m_pEintraege + andere.m_nKapazitaet, neu.get());
    delete[] m_pEintraege;
    m_pEintraege = neu.release();
    m_nKapazitaet = andere.m_nKapazitaet;
    m_nLetzter = andere.m_nLetzter;
    m_bInvertiert = andere.m_bInvertiert;
    return *this;
}

Objektartfilter::~Objektartfilter()
{
    delete[] m_pEintraege;
}

Text Objektartfilter::GibKlassenname() const
{
    return Text("Objektartfilter");
}

Objektartfilter* Objektartfilter::Erzeuge(Liste<Objektart const*> const* arten)
{
    Objektartfilter* filter = new Objektartfilter();
    try {
        filter->Setze(arten);
    } catch (...) {
        delete filter;
        throw;
    }
    return filter;
}

Objektartfilter* Objektartfilter::Kopiere() const
{
    return new Objektartfilter(*this);
}

void Objektartfilter::Reset()
{
    std::fill(m_pEintraege, m_pEintraege + m_nKapazitaet, nullptr);
    m_nLetzter = -1;
}

void Objektartfilter::PruefeVersion(Objektart const* art) const
{
    for (int i = 0; i <= m_nLetzter; ++i) {
        if (!m_pEintraege[i])
            continue;
        if (*m_pEintraege[i]->GibVersion() != *art->GibVersion())
            throw VersionVerschieden(Text(Schemameldung::kFilterVersionen), at_VersionFalsch, mt_fehler,
                                     const_cast<Objektart*>(art));
        return;
    }
}

void Objektartfilter::Setze(Liste<Objektart const*> const* arten)
{
    Reset();
    if (!arten)
        return;
    for (Objektart const* art : *arten)
        FuegeHinzu(art);
}

void Objektartfilter::FuegeHinzu(Objektart const* art)
{
    if (!art)
        return;
    PruefeVersion(art);
    Check(art, true, false);
}

void Objektartfilter::Entferne(Objektart const* art)
{
    if (!art || IstLeer())
        return;
    for (int i = 0; i <= m_nLetzter; ++i) {
        Objektart const* eintrag = m_pEintraege[i];
        if (!eintrag)
            continue;
        if (*eintrag->GibVersion() != *art->GibVersion())
            throw VersionVerschieden(Text(Schemameldung::kFilterVersionen), at_VersionFalsch, mt_fehler,
                                     const_cast<Objektart*>(art));
        if (eintrag->GibName() == art->GibName()) {
            m_pEintraege[i] = m_pEintraege[m_nLetzter];
            m_pEintraege[m_nLetzter] = nullptr;
            --m_nLetzter;
            return;
        }
    }
}

bool Objektartfilter::IstEnthalten(Objektart const* art) const
{
    return const_cast<Objektartfilter*>(this)->Check(art, false, false) != m_bInvertiert;
}

bool Objektartfilter::PrueftTyp(Objektart const* art) const
{
    return const_cast<Objektartfilter*>(this)->Check(art, false, true) != m_bInvertiert;
}

bool Objektartfilter::Check(Objektart const* art, bool const& einfuegen, bool const& hierarchie)
{
    if (!art)
        return false;
    bool gefunden = false;
    for (int i = m_nLetzter; i >= 0 && !gefunden; --i) {
        Objektart const* eintrag = m_pEintraege[i];
        if (!eintrag)
            continue;
        if (hierarchie) {
            try {
                gefunden = art->HatTyp(*eintrag, *art->GibVersion());
            } catch (VersionVerschieden const&) {
                gefunden = false;
            }
        } else {
            gefunden = eintrag == art;
        }
    }
    if (!einfuegen || gefunden)
        return gefunden;
    if (static_cast<unsigned int>(m_nLetzter + 1) >= m_nKapazitaet) {
        unsigned int const kapazitaet = m_nKapazitaet + kSchritt;
        auto neu = std::make_unique<Objektart const*[]>(kapazitaet);
        std::copy(m_pEintraege, m_pEintraege + m_nKapazitaet, neu.get());
        delete[] m_pEintraege;
        m_pEintraege = neu.release();
        m_nKapazitaet = kapazitaet;
    }
    m_pEintraege[++m_nLetzter] = art;
    return false;
}

bool Objektartfilter::operator==(Objektartfilter const& andere) const
{
    if (m_nLetzter != andere.m_nLetzter)
        return false;
    for (int i = 0; i <= m_nLetzter; ++i)
        if (m_pEintraege[i] != andere.m_pEintraege[i])
            return false;
    return true;
}

} // namespace Verdil

#include "Fremddatenbestand.h"

#include "Fremdobjekt.h"
#include "aggregate/AggregatInstanzen.h"

// The lists and sets of foreign objects: their tables and client containers.
VERDIL_AGGREGAT_INSTANZEN(Verdil::Fremdobjekt*)

namespace Verdil {

namespace {

// The slots grow in steps of this many entries.
constexpr uint32_t kSchritt = 20;

} // namespace

Fremddatenbestand* Fremddatenbestand::Erzeuge()
{
    return new Fremddatenbestand;
}

Fremddatenbestand::Fremddatenbestand() : m_nAnzahl(0), m_nSlots(0), m_bSchliessend(false) {}

Fremddatenbestand::~Fremddatenbestand()
{
    m_bSchliessend = true;
    // Each object's destructor calls Entferne, which does nothing while closing,
    // so the slots stay as they are while they are walked.
    for (uint32_t i = 0; i < m_nSlots; ++i) {
        Fremdobjekt* objekt = m_pSlots[i];
        m_pSlots[i] = nullptr;
        if (objekt != nullptr)
            objekt->Vernichte();
    }
}

Text Fremddatenbestand::GibKlassenname() const
{
    return Text("Fremddatenbestand");
}

void Fremddatenbestand::FuegeHinzu(Fremdobjekt* objekt)
{
    if (objekt == nullptr || m_bSchliessend)
        return;
    // Held already: a second entry would be destroyed twice.
    if (objekt->m_pBesitzer == this)
        return;
    if (objekt->m_pBesitzer != nullptr)
        objekt->m_pBesitzer->Entferne(objekt);
    objekt->m_pBesitzer = this;
    if (m_nAnzahl == 0 || m_nAnzahl == m_nSlots) {
        uint32_t const neu = m_nAnzahl == 0 ? kSchritt : m_nSlots + kSchritt;
        std::unique_ptr<Fremdobjekt*[]> slots(new Fremdobjekt*[neu]());
        for (uint32_t i = 0; i < m_nAnzahl; ++i)
            slots[i] = m_pSlots[i];
        m_pSlots = std::move(slots);
        m_nSlots = neu;
    }
    m_pSlots[m_nAnzahl++] = objekt;
}

bool Fremddatenbestand::Entferne(Fremdobjekt* objekt)
{
    if (objekt == nullptr || !m_pSlots || m_nAnzahl == 0 || m_bSchliessend)
        return false;
    uint32_t const letzter = m_nAnzahl - 1;
    for (uint32_t k = m_nAnzahl; k-- > 0;) {
        if (m_pSlots[k] != objekt)
            continue;
        m_pSlots[k] = m_pSlots[letzter];
        m_pSlots[letzter] = nullptr;
        --m_nAnzahl;
        return true;
    }
    return false;
}

Liste<Fremdobjekt*> Fremddatenbestand::GibObjekte() const
{
    Liste<Fremdobjekt*> liste;
    for (uint32_t i = 0; i < m_nAnzahl; ++i)
        if (m_pSlots[i] != nullptr)
            liste.push_back(m_pSlots[i]);
    return liste;
}

Fremdobjekt* Fremddatenbestand::GibObjekt(unsigned int index) const
{
    return index < m_nAnzahl ? m_pSlots[index] : nullptr;
}

Fremdobjekt* Fremddatenbestand::Suche(Text const& id) const
{
    for (uint32_t k = m_nAnzahl; k-- > 0;)
        if (m_pSlots[k] != nullptr && m_pSlots[k]->GibID() == id)
            return m_pSlots[k];
    return nullptr;
}

} // namespace Verdil

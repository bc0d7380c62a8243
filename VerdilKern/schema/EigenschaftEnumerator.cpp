#include "EigenschaftEnumerator.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "schema/Enumeratortypen.h"
#include "schema/Profildienste.h"
#include "schema/Schemameldungen.h"

namespace Verdil {

Eigenschaft::EigenschaftEnumerator::EigenschaftEnumerator()
    : m_pObjektart(nullptr), m_pEltern(nullptr), m_pProfil(nullptr), m_nPosition(0), m_bAmAnfang(true)
{
}

Eigenschaft::EigenschaftEnumerator::EigenschaftEnumerator(Objektart const* objektart)
    : EigenschaftEnumerator()
{
    m_pObjektart = objektart;
    if (objektart)
        for (Eigenschaft const* eigenschaft : objektart->GibEigenschaften(true))
            m_vecEigenschaften.push_back(eigenschaft);
}

Eigenschaft::EigenschaftEnumerator::EigenschaftEnumerator(Profil const* profil, Objektart const* objektart)
    : EigenschaftEnumerator(objektart)
{
    m_pProfil = profil;
    if (profil == nullptr)
        return;
    Profildienste const& profile = *GibProfildienste();
    std::erase_if(m_vecEigenschaften, [&](Eigenschaft const* eigenschaft) {
        return eigenschaft == nullptr || !profile.IstEigenschaftZugelassen(profil, eigenschaft);
    });
}

Eigenschaft::EigenschaftEnumerator::EigenschaftEnumerator(Profil const* profil, Eigenschaft const* eltern)
    : EigenschaftEnumerator()
{
    m_pEltern = eltern;
    m_pProfil = profil;
    if (profil != nullptr && eltern != nullptr)
        GibProfildienste()->GibBestandteile(profil, eltern, m_vecEigenschaften);
}

Eigenschaft::EigenschaftEnumerator::EigenschaftEnumerator(EigenschaftEnumerator const& andere)
    : Enumerator(andere),
      m_vecEigenschaften(andere.m_vecEigenschaften),
      m_pObjektart(andere.m_pObjektart),
      m_pEltern(andere.m_pEltern),
      m_pProfil(andere.m_pProfil),
      m_nPosition(andere.m_nPosition),
      m_bAmAnfang(andere.m_bAmAnfang)
{
}

Eigenschaft::EigenschaftEnumerator& Eigenschaft::EigenschaftEnumerator::operator=(
    EigenschaftEnumerator const& andere)
{
    if (this == &andere)
        return *this;
    m_vecEigenschaften = andere.m_vecEigenschaften;
    m_pObjektart = andere.m_pObjektart;
    m_pEltern = andere.m_pEltern;
    m_pProfil = andere.m_pProfil;
    m_nPosition = andere.m_nPosition;
    m_bAmAnfang = andere.m_bAmAnfang;
    return *this;
}

Eigenschaft::EigenschaftEnumerator::~EigenschaftEnumerator() = default;

Text Eigenschaft::EigenschaftEnumerator::GibKlassenname() const
{
    return Text("EigenschaftEnumerator");
}

bool Eigenschaft::EigenschaftEnumerator::KannVernichten() const
{
    return true;
}

eEnumeratorTyp Eigenschaft::EigenschaftEnumerator::GibEnumeratorTyp() const
{
    return et_eigenschaft;
}

bool Eigenschaft::EigenschaftEnumerator::IstBeendet() const
{
    return m_nPosition >= m_vecEigenschaften.size();
}

void Eigenschaft::EigenschaftEnumerator::Weiter()
{
    if (m_bAmAnfang)
        m_bAmAnfang = false;
    else if (m_nPosition < m_vecEigenschaften.size())
        ++m_nPosition;
}

void Eigenschaft::EigenschaftEnumerator::ZumAnfang()
{
    m_nPosition = 0;
    m_bAmAnfang = true;
}

template <class T>
T Eigenschaft::EigenschaftEnumerator::GibObjekt() const
{
    throw TypUngueltig(GibKlassenname() + Text(Schemameldung::kDatentypNichtUnterstuetzt), at_TypUnbekannt,
                       mt_fehler, const_cast<EigenschaftEnumerator*>(this));
}

template <>
Eigenschaft const* Eigenschaft::EigenschaftEnumerator::GibObjekt<Eigenschaft const*>() const
{
    if (IstBeendet())
        throw FehlerLesen(Text(Schemameldung::kHinterDemLetzten), at_LesenVerboten, mt_fehler,
                          const_cast<EigenschaftEnumerator*>(this));
    return m_vecEigenschaften[m_nPosition];
}

#define VERDIL_EIGENSCHAFTENUMERATOR(T) template T Eigenschaft::EigenschaftEnumerator::GibObjekt<T>() const;
VERDIL_SCHEMA_ENUMERATORTYPEN(VERDIL_EIGENSCHAFTENUMERATOR)
#undef VERDIL_EIGENSCHAFTENUMERATOR

} // namespace Verdil

namespace Verdil {

Enumerator* Objektart::GibEigenschaften() const
{
    Konfiguriere();
    return new Eigenschaft::EigenschaftEnumerator(this);
}

} // namespace Verdil

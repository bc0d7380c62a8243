#include "VersionEnumerator.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "Fachmodell.h"
#include "Koordinate.h"
#include "schema/Enumeratortypen.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

namespace Verdil {

Version::VersionEnumerator::VersionEnumerator()
    : m_nIndex(0), m_pModell(Fachmodell::Gib(Text(Schemaname::kViakat)))
{
}

Version::VersionEnumerator::VersionEnumerator(Fachmodell const* modell) : m_nIndex(0), m_pModell(modell)
{
}

Version::VersionEnumerator::VersionEnumerator(VersionEnumerator const& andere)
    : Enumerator(andere), m_nIndex(andere.m_nIndex), m_pModell(andere.m_pModell)
{
}

Version::VersionEnumerator& Version::VersionEnumerator::operator=(VersionEnumerator const& andere)
{
    m_nIndex = andere.m_nIndex;
    m_pModell = andere.m_pModell;
    return *this;
}

Version::VersionEnumerator::~VersionEnumerator() = default;

Text Version::VersionEnumerator::GibKlassenname() const
{
    return Text("VersionEnumerator");
}

bool Version::VersionEnumerator::KannVernichten() const
{
    return true;
}

eEnumeratorTyp Version::VersionEnumerator::GibEnumeratorTyp() const
{
    return et_version;
}

void Version::VersionEnumerator::Schritt() const
{
    unsigned int const anzahl = Version::GibAnzahl(nullptr);
    if (m_nIndex == 0)
        m_nIndex = 1;
    else if (m_nIndex >= anzahl)
        return;
    else
        ++m_nIndex;
    if (m_pModell == nullptr)
        return;
    auto passt = [this](unsigned int index) {
        Fachmodell const* modell = Version::Eintragsmodell(index);
        return modell != nullptr && modell->GibName() == m_pModell->GibName();
    };
    while (m_nIndex < anzahl && !passt(m_nIndex))
        ++m_nIndex;
}

bool Version::VersionEnumerator::IstBeendet() const
{
    if (m_nIndex == 0)
        Schritt();
    return m_nIndex >= Version::GibAnzahl(nullptr);
}

void Version::VersionEnumerator::Weiter()
{
    Schritt();
}

void Version::VersionEnumerator::ZumAnfang()
{
    m_nIndex = 0;
}

template <class T>
T Version::VersionEnumerator::GibObjekt() const
{
    throw TypUngueltig(GibKlassenname() + Text(Schemameldung::kDatentypNichtUnterstuetzt), at_TypUnbekannt,
                       mt_fehler, const_cast<VersionEnumerator*>(this));
}

template <>
Version* Version::VersionEnumerator::GibObjekt<Version*>() const
{
    if (m_nIndex == 0)
        Schritt();
    return new Version(m_nIndex, m_pModell);
}

template <>
Version const* Version::VersionEnumerator::GibObjekt<Version const*>() const
{
    return GibObjekt<Version*>();
}

#define VERDIL_VERSIONENUMERATOR(T) template T Version::VersionEnumerator::GibObjekt<T>() const;
VERDIL_SCHEMA_ENUMERATORTYPEN(VERDIL_VERSIONENUMERATOR)
#undef VERDIL_VERSIONENUMERATOR

} // namespace Verdil

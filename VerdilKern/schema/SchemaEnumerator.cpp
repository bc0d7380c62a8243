/*
 * Walks the schema names of a version over a snapshot: the constructor reads them once through
 * SchemaDBAdapter, and the walk itself does not go back to it. A position and a fresh flag form
 * the cursor, which Weiter, ZumAnfang and assignment move and which IstBeendet and GibObjekt read.
 * GibObjekt delivers Text and throws TypUngueltig for other types.
 */
#include "SchemaEnumerator.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "Liste.h"
#include "schema/Enumeratortypen.h"
#include "schema/SchemaDBAdapter.h"
#include "schema/Schemameldungen.h"

namespace Verdil {

Version::SchemaEnumerator::SchemaEnumerator(Version const* version)
    : m_pVersion(version), m_nPosition(0), m_bFrisch(true)
{
    Liste<Text> namen;
    SchemaDBAdapter::GibInstanz()->LadeSchemanamen(version, &namen);
    for (Text const& name : namen)
        m_vecNamen.push_back(name);
}

// The position 0 is provisional; the assignment in the body looks up the real one by name.
Version::SchemaEnumerator::SchemaEnumerator(SchemaEnumerator const& andere)
    : Enumerator(andere),
      m_vecNamen(andere.m_vecNamen),
      m_pVersion(andere.m_pVersion),
      m_nPosition(0),
      m_bFrisch(andere.m_bFrisch)
{
    *this = andere;
}

// The position is the first name equal to the source's current one, the end when
// the source stood at its end.
Version::SchemaEnumerator& Version::SchemaEnumerator::operator=(SchemaEnumerator const& andere)
{
    if (this == &andere)
        return *this;
    m_vecNamen = andere.m_vecNamen;
    m_pVersion = andere.m_pVersion;
    m_bFrisch = andere.m_bFrisch;
    m_nPosition = m_vecNamen.size();
    if (andere.m_nPosition < andere.m_vecNamen.size()) {
        Text const& aktuell = andere.m_vecNamen[andere.m_nPosition];
        for (std::size_t i = 0; i < m_vecNamen.size(); ++i)
            if (m_vecNamen[i] == aktuell) {
                m_nPosition = i;
                break;
            }
    }
    return *this;
}

Version::SchemaEnumerator::~SchemaEnumerator() = default;

Text Version::SchemaEnumerator::GibKlassenname() const
{
    return Text("SchemaEnumerator");
}

bool Version::SchemaEnumerator::KannVernichten() const
{
    return true;
}

eEnumeratorTyp Version::SchemaEnumerator::GibEnumeratorTyp() const
{
    return et_schema;
}

bool Version::SchemaEnumerator::IstBeendet() const
{
    return m_nPosition >= m_vecNamen.size();
}

void Version::SchemaEnumerator::Weiter()
{
    // The first call after construction or ZumAnfang only clears the flag. With the names A and B,
    // the calls lead to A, B and then the end, so a loop may call Weiter before each read.
    if (!m_bFrisch && m_nPosition < m_vecNamen.size())
        ++m_nPosition;
    m_bFrisch = false;
}

void Version::SchemaEnumerator::ZumAnfang()
{
    m_nPosition = 0;
    m_bFrisch = true;
}

template <class T>
T Version::SchemaEnumerator::GibObjekt() const
{
    throw TypUngueltig(GibKlassenname() + Text(Schemameldung::kDatentypNichtUnterstuetzt), at_TypUnbekannt,
                       mt_fehler, const_cast<SchemaEnumerator*>(this));
}

template <>
Text Version::SchemaEnumerator::GibObjekt<Text>() const
{
    // At the end, and for an empty list, the result is an empty Text and no exception.
    return m_nPosition < m_vecNamen.size() ? m_vecNamen[m_nPosition] : Text();
}

#define VERDIL_SCHEMAENUMERATOR(T) template T Version::SchemaEnumerator::GibObjekt<T>() const;
// The template's body is visible in this file alone, so other files link against these
// instantiations.
VERDIL_SCHEMA_ENUMERATORTYPEN(VERDIL_SCHEMAENUMERATOR)
#undef VERDIL_SCHEMAENUMERATOR

} // namespace Verdil

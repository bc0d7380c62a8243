#include "ObjektartEnumerator.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "schema/Enumeratortypen.h"
#include "schema/Profildienste.h"
#include "schema/Schema.h"
#include "schema/Schemameldungen.h"

namespace Verdil {

namespace {

// The current name past the last type.
constexpr char kEnde[] = "@@";

constexpr Profildienste kOhneProfile{
    [](Profil const*) -> Version const* { WirfNichtAngeschlossen(Schemameldung::kProfile); },
    [](Profil const*, Objektart const*) -> bool { WirfNichtAngeschlossen(Schemameldung::kProfile); },
    [](Profil const*, Datenbestand*) { WirfNichtAngeschlossen("Profil::Eintragen"); },
    // Leaving a profile that was never entered is no failure.
    [](Profil const*, Datenbestand*) {},
    [](Profil const*, Eigenschaft const*) -> bool {
        WirfNichtAngeschlossen(Schemameldung::kProfileEigenschaften);
    },
    [](Profil const*, Eigenschaft const*, std::vector<Eigenschaft const*>&) {
        WirfNichtAngeschlossen(Schemameldung::kProfileEigenschaften);
    },
};

} // namespace

Anschluss<Profildienste>& GibProfildienste()
{
    constinit static Anschluss<Profildienste> anschluss(kOhneProfile);
    return anschluss;
}

Objektart::ObjektartEnumerator::ObjektartEnumerator(Version const* version)
    : m_Version(Version::Leer{}), m_pProfil(nullptr)
{
    if (version == nullptr)
        throw VersionUngueltig(GibKlassenname() + Text(Schemameldung::kKeineVersion), at_VersionFalsch,
                               mt_fehler, this);
    m_Version = *version;
}

Objektart::ObjektartEnumerator::ObjektartEnumerator(Profil const* profil)
    : m_Version(Version::Leer{}), m_pProfil(profil)
{
    if (profil == nullptr)
        return;
    if (Version const* version = GibProfildienste()->GibVersion(profil))
        m_Version = *version;
}

Objektart::ObjektartEnumerator::ObjektartEnumerator(ObjektartEnumerator const& andere)
    : Enumerator(andere),
      m_strAktuell(andere.m_strAktuell),
      m_Version(andere.m_Version),
      m_pProfil(andere.m_pProfil)
{
}

Objektart::ObjektartEnumerator& Objektart::ObjektartEnumerator::operator=(ObjektartEnumerator const& andere)
{
    if (this == &andere)
        return *this;
    m_strAktuell = andere.m_strAktuell;
    m_Version = andere.m_Version;
    m_pProfil = andere.m_pProfil;
    return *this;
}

Objektart::ObjektartEnumerator::~ObjektartEnumerator() = default;

Text Objektart::ObjektartEnumerator::GibKlassenname() const
{
    return Text("ObjektartEnumerator");
}

bool Objektart::ObjektartEnumerator::KannVernichten() const
{
    return true;
}

eEnumeratorTyp Objektart::ObjektartEnumerator::GibEnumeratorTyp() const
{
    return et_objektart;
}

bool Objektart::ObjektartEnumerator::IstBeendet() const
{
    return m_strAktuell == Text(kEnde);
}

void Objektart::ObjektartEnumerator::Weiter()
{
    Schritt();
}

void Objektart::ObjektartEnumerator::ZumAnfang()
{
    m_strAktuell = Text();
}

void Objektart::ObjektartEnumerator::Schritt() const
{
    if (IstBeendet())
        return;
    for (;;) {
        Objektart const* art = Schema::GibNaechsteObjektart(m_strAktuell, &m_Version);
        if (art == nullptr) {
            m_strAktuell = Text(kEnde);
            return;
        }
        m_strAktuell = art->GibName();
        if (art->IstKonfiguriert() &&
            (m_pProfil == nullptr || GibProfildienste()->IstZugelassen(m_pProfil, art)))
            return;
    }
}

template <class T>
T Objektart::ObjektartEnumerator::GibObjekt() const
{
    throw TypUngueltig(GibKlassenname() + Text(Schemameldung::kDatentypNichtUnterstuetzt), at_TypUnbekannt,
                       mt_fehler, const_cast<ObjektartEnumerator*>(this));
}

template <>
Objektart const* Objektart::ObjektartEnumerator::GibObjekt<Objektart const*>() const
{
    if (m_strAktuell.size() == 0)
        Schritt();
    if (IstBeendet())
        return nullptr;
    return Objektart::Gib(m_strAktuell, &m_Version);
}

#define VERDIL_OBJEKTARTENUMERATOR(T) template T Objektart::ObjektartEnumerator::GibObjekt<T>() const;
VERDIL_SCHEMA_ENUMERATORTYPEN(VERDIL_OBJEKTARTENUMERATOR)
#undef VERDIL_OBJEKTARTENUMERATOR

Enumerator* Objektart::GibEnumerator(Version const* version)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    return new ObjektartEnumerator(version);
}

Enumerator* Objektart::GibEnumerator(Profil const* profil)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    return new ObjektartEnumerator(profil);
}

} // namespace Verdil

// Validation of a whole dataset: the profile's code-list version and object
// counts, then every object's own check and, on request, its key meaning.

#include "Datenbestand.h"

#include "AufzaehlungenUmgebung.h"
#include "AlsText.h"
#include "Ausnahmen.h"
#include "Fachbedeutungsliste.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "objects/Bezugshalt.h"
#include "objects/Objektmeldungen.h"
#include "objects/Profilpruefdienste.h"

#include <memory>

namespace Verdil {

using namespace Objektmeldung;

namespace {

// A maximum of exactly this value is shown as the unlimited text instead of as a number.
constexpr unsigned int kOhneMaximum = 0x7FFFFFFFu;

template <class T>
using Eigen = std::unique_ptr<T, void (*)(T*)>;

// Takes ownership of an object that must end through Vernichte instead of delete; null is
// accepted.
template <class T>
Eigen<T> Besitze(T* objekt)
{
    return Eigen<T>(objekt, [](T* x) {
        if (x != nullptr)
            x->Vernichte();
    });
}

constexpr Profilpruefdienste kOhneProfile{
    [](Profil const*) -> Text { WirfNichtAngeschlossen(kProfilpruefung); },
    [](Profil const*, Objektart const*) -> std::pair<unsigned int, unsigned int> {
        WirfNichtAngeschlossen(kProfilpruefung);
    },
    [](Profil const*, FblVersion*) -> bool { WirfNichtAngeschlossen(kProfilpruefung); },
    [](Profil const*, Fachobjekt const*) -> bool { WirfNichtAngeschlossen(kProfilpruefung); },
    [](Profil const*, Fachobjekt const*, Eigenschaft const*) -> bool {
        WirfNichtAngeschlossen(kProfilpruefung);
    },
};

} // namespace

Anschluss<Profilpruefdienste>& GibProfilpruefdienste()
{
    // constinit fixes the initial value at compile time, so the connection point can be used from
    // other static initialisers whatever their order.
    constinit static Anschluss<Profilpruefdienste> anschluss(kOhneProfile);
    return anschluss;
}

// With weiter false the check stops at the first failure; with true it runs to the end so that
// everything gets reported. The result is the same either way.
bool Datenbestand::IstGueltig(bool const& weiter, bool const& fachbedeutungen) const
{
    bool gueltig = true;
    if (m_pProfil != nullptr) {
        Profilpruefdienste const& profile = *GibProfilpruefdienste();
        if (m_pFbl != nullptr && m_Version.HatFachbedeutung()) {
            auto version = Besitze(m_pFbl->GibFblVersion());
            if (!profile.LaesstFblZu(m_pProfil, version.get())) {
                Umgebung::Melde(-1, kFblNichtZugelassen1 + version->GibText() + kFblNichtZugelassen2,
                                mt_warnung, pt_meldungen);
                gueltig = false;
                if (!weiter)
                    return false;
            }
        }
        auto arten = Besitze(Objektart::GibEnumerator(&m_Version));
        for (; !arten->IstBeendet(); arten->Weiter()) {
            Objektart const* art = arten->GibObjekt<Objektart const*>();
            // A null entry ends the walk over the types, not just this step.
            if (art == nullptr)
                break;
            auto const kardinalitaet = profile.GibKardinalitaet(m_pProfil, art);
            // A type fails only if its minimum is above 0 and the dataset holds none of it. With a
            // minimum of 1, an unlimited maximum and no objects, the message gets "1", the
            // unlimited text and "0"; that last literal is exact because only absent types get
            // this far.
            if (kardinalitaet.first == 0 || GibAnzahlObjekte(art->GibName()) != 0)
                continue;
            Text const maximum = kardinalitaet.second == kOhneMaximum ? Text(Objektmeldung::kUnbegrenzt)
                                                                      : AlsText(kardinalitaet.second);
            // The c_str pointers into temporary texts stay valid until this call has returned.
            Umgebung::Fehlermeldung(art->GibName().c_str(), kProfileDomainCard,
                                    profile.GibName(m_pProfil).c_str(), AlsText(kardinalitaet.first).c_str(),
                                    maximum.c_str(), "0", "", nullptr);
            gueltig = false;
            if (!weiter)
                return false;
        }
    }

    bool const uml = m_Version.GibModellierung() == mod_uml;
    bool const entwickler = Umgebung::m_bDeveloper;
    Text land;
    // Read once ahead of the loop, as it is the same for all objects; it stays empty when key
    // meanings are not checked.
    if (fachbedeutungen && m_pFbl != nullptr)
        land = Besitze(m_pFbl->GibFblVersion())->GibBundesland();
    auto e = Besitze(GibEnumerator(nullptr));
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* objekt = e->GibObjekt<Fachobjekt*>();
        Bezugshalt halt(objekt);
        Objektart const* art = objekt->GibObjektart();
        // Geometry model types of a UML version are skipped unless the developer flag is set.
        if (uml && !entwickler && art->IstGeometriemodell())
            continue;
        if (!objekt->IstGueltig())
            gueltig = false;
        // Runs even if the object's own check has just failed, so both get their turn before the
        // stop test below.
        if (fachbedeutungen && m_pFbl != nullptr && art->HatFachbedeutung() &&
            !objekt->HatGueltigeFachbedeutung(m_pFbl, land))
            gueltig = false;
        if (!gueltig && !weiter)
            return false;
    }
    return gueltig;
}

} // namespace Verdil

// The environment's standard datasets: one protected dataset per schema
// version, which holds the domain objects that belong to no other dataset.
// Defined with the datasets, which sit above the environment; the environment's
// destructor ends them through its hook (environment/Bestandsdienste.h).

#include "Umgebung.h"

#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "base/Ausnahmebericht.h"
#include "environment/Bestandsdienste.h"
#include "objects/Bestandsmeldungen.h"

#include <mutex>
#include <vector>

namespace Verdil {

using namespace Bestandsmeldung;

struct Standardbestandpflege {
    static void Schuetze(Datenbestand* bestand, bool an) { bestand->Schuetze(an); }
};

namespace {

// The table and its lock. Threads that create their first objects at once
// would otherwise make two standard datasets of one version.
struct Standardbestaende {
    std::mutex sperre;
    std::vector<Datenbestand*> bestaende;
};

Standardbestaende& Tabelle()
{
    // Never destroyed: datasets may be ended while the process exits.
    static Standardbestaende* tabelle = new Standardbestaende;
    return *tabelle;
}

void VernichteAlle()
{
    std::vector<Datenbestand*> bestaende;
    {
        std::lock_guard<std::mutex> sperre(Tabelle().sperre);
        bestaende.swap(Tabelle().bestaende);
    }
    for (Datenbestand* bestand : bestaende) {
        if (!bestand)
            continue;
        FuehreAusOhneAusnahme("Umgebung::~Umgebung", [bestand] {
            Standardbestandpflege::Schuetze(bestand, false);
            bestand->SetzeProfil(nullptr);
            bestand->Vernichte();
        });
    }
}

constexpr Bestandsdienste kBestaende{&VernichteAlle};

} // namespace

void RegistriereBestandsdienste()
{
    GibBestandsdienste().Setze(&kBestaende);
}

void Umgebung::InitBestandVektor()
{
    unsigned int anzahl = 1;
    try {
        anzahl = Version::GibAnzahl(nullptr);
    } catch (AusnahmeBehaelter const& b) {
        (void)b.GibMeldungstext();
        anzahl = 1;
    } catch (Ausnahme const& a) {
        (void)a.GibMeldungstext();
        anzahl = 1;
    }
    // Slots beyond the number are dropped without destroying their datasets.
    Tabelle().bestaende.resize(anzahl, nullptr);
}

Datenbestand* Umgebung::GibStandardbestand(Version const* version)
{
    if (!version)
        throw VersionUngueltig(Text(kOhneVersion), at_VersionFalsch, mt_fehler, this);
    Standardbestaende& tabelle = Tabelle();
    std::lock_guard<std::mutex> sperre(tabelle.sperre);
    unsigned int const index = version->GibIndex();
    if (index >= tabelle.bestaende.size())
        InitBestandVektor();
    if (index >= tabelle.bestaende.size())
        throw UnerlaubterBereich(kVersionsindex + version->GibText(false) + kIstZuGross, at_IndexFalsch,
                                 mt_fehler, this);
    Datenbestand*& bestand = tabelle.bestaende[index];
    if (!bestand) {
        bestand = Datenbestand::Erzeuge(version);
        Standardbestandpflege::Schuetze(bestand, true);
    }
    return bestand;
}

Datenbestand* Umgebung::Standardbestand(Version const* version)
{
    return GibStandardbestand(version);
}

void Umgebung::Registriere(Fachobjekt* objekt)
{
    if (!objekt)
        return;
    GibStandardbestand(objekt->GibObjektart()->GibVersion())->Verschiebe(objekt);
}

Datenbestand* Datenbestand::GibStandardbestand(Version const* version)
{
    return Umgebung::Objekt()->GibStandardbestand(version);
}

} // namespace Verdil

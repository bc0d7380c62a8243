// The helpers that the copy, the migration and its driver share.

#include "objects/Migrationsdienste.h"

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "AusnahmeFabrik.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Menge.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Migrationsmeldungen.h"
#include "platform/LebendeObjekte.h"

#include <algorithm>
#include <map>
#include <memory>

namespace Verdil {

namespace M = Migrationsmeldung;

namespace {

template <class T>
bool AusText(Text const& text, T& wert)
{
    // The blanks a formatted stream extraction skips in the classic locale.
    char const* const anfang = text.c_str();
    bool const leer = std::all_of(anfang, anfang + text.size(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    });
    if (leer) {
        wert = T{};
        return true;
    }
    Text fehler;
    return Fachobjekt::WandleAusText(text, wert, fehler);
}

} // namespace

AnyType* Migrationsdienste::EigeneGeometrie(AnyWert const& wert, std::map<Geometrie const*, Geometrie*>* tabelle)
{
    eTyp const typ = wert.GibTyp();
    if (typ != typ_geometrie && !(typ >= typ_punkt && typ <= typ_multivolumen))
        return nullptr;
    std::unique_ptr<AnyType, Vernichter> kopie(wert.IstMehrwertig() ? AnyType::Erzeuge(wert.IstGeordnet())
                                                                    : AnyType::Erzeuge());
    AnyType::AnyEnumerator<Geometrie*>* elemente = wert.GibEnumerator<Geometrie*>();
    ObjektFreigabe freigabe(elemente);
    for (; !elemente->IstBeendet(); elemente->Weiter()) {
        Geometrie* g = elemente->GibObjekt();
        if (!g)
            continue;
        // The value does not own what it is given; until the record adopts the
        // copy, this holder does.
        std::unique_ptr<Geometrie, Vernichter> neu(g->Kopiere(tabelle));
        kopie->AnyWert::FuegeHinzu<Geometrie*>(neu.get());
        neu.release();
    }
    return kopie.release();
}

void Migrationsdienste::MeldeEinmal(Menge<Text>& gemeldet, Text const& text, eMeldTyp schwere)
{
    if (gemeldet.FuegeHinzu(text))
        Umgebung::Melde(-1, text, schwere, pt_meldungen);
}

bool Migrationsdienste::LiesAusText(Text const& text, int& wert)
{
    return AusText(text, wert);
}

bool Migrationsdienste::LiesAusText(Text const& text, float& wert)
{
    return AusText(text, wert);
}

bool Migrationsdienste::LiesAusText(Text const& text, double& wert)
{
    return AusText(text, wert);
}

bool Migrationsdienste::LiesAusText(Text const& text, unsigned long long& wert)
{
    return AusText(text, wert);
}

bool Migrationsdienste::LiesAusText(Text const& text, bool& wert)
{
    return AusText(text, wert);
}

bool Migrationsdienste::IstVersion(Version const& version, int haupt, int unter)
{
    return version.GibHauptversion() == haupt && version.GibUnterversion() == unter &&
        version.GibEntwicklungsversion() == 0 && version.IstVIAKATFachmodell();
}

bool Migrationsdienste::IstVor(Version const& version, int haupt, int unter)
{
    std::unique_ptr<Version, Vernichter> grenze(Version::Erzeuge(haupt, unter, 0));
    return version < *grenze;
}

bool Migrationsdienste::FuehrtZu(Version const& von, Version const& nach, int richtung)
{
    auto nachbar = [richtung](Version const& v) {
        return std::unique_ptr<Version, Vernichter>(richtung > 0 ? v.GibNachfolgerversion()
                                                                 : v.GibVorlaeuferversion());
    };
    for (auto v = nachbar(von); v; v = nachbar(*v)) {
        if (*v == nach)
            return true;
        if (richtung > 0 ? *v > nach : *v < nach)
            return false;
    }
    return false;
}

Text Migrationsdienste::KeineKette(Version const& von, Version const& nach)
{
    return M::kVersionskette + von.GibText(false) + M::kZuVersion + nach.GibText(false) + ".";
}

void Migrationsdienste::PruefeBekannt(Version const& version)
{
    if (version.GibIndex() == 0)
        throw VersionUngueltig(M::kVersionUnbekannt + AlsText(version.GibHauptversion()) + "." +
                                   AlsText(version.GibUnterversion(), 3, '0'),
                               at_VersionFalsch, mt_fehler, nullptr);
}

VerdilObjekt* Migrationsdienste::Ueberdauernd(VerdilObjekt* objekt, Datenbestand const* quelle,
                                               Datenbestand const* ziel)
{
    if (!objekt || !Plattform::LebendeObjekte::Enthaelt(objekt))
        return nullptr;
    if (objekt == quelle || objekt == ziel)
        return objekt;
    if (auto const* fachobjekt = dynamic_cast<Fachobjekt const*>(objekt)) {
        Datenbestand const* bestand = fachobjekt->GibDatenbestand();
        return bestand && (bestand == quelle || bestand == ziel) ? objekt : nullptr;
    }
    if (dynamic_cast<Objektart const*>(objekt) || dynamic_cast<Eigenschaft const*>(objekt))
        return objekt;
    return nullptr;
}

void Migrationsdienste::WirfWeiter(Ausnahme const& fehler, Datenbestand const* quelle,
                                    Datenbestand const* ziel)
{
    VerdilObjekt* objekt = fehler.GibObjekt();
    if (Ueberdauernd(objekt, quelle, ziel) != objekt) {
        std::unique_ptr<Ausnahme, Vernichter> kopie(
            Ausnahme::Erzeuge(fehler.GibKlassenname(), fehler.GibMeldungstext(), fehler.GibCode(),
                              fehler.GibSchwere(), nullptr));
        kopie->Werfe();
    }
    throw;
}

} // namespace Verdil

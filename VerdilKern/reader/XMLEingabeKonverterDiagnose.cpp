// The load diagnosis: the table of the object types met in the document, how
// many of each, and whether their objects were made, with the totals.
#include "XMLEingabeKonverter.h"

#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "reader/Lesermeldungen.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace Verdil {

namespace M = Lesermeldung;

void XMLEingabeKonverter::Diagnose(Datenbestand* aktuell, unsigned int b)
{
    // The geometry objects the scan noted and the fill did not ask for exist
    // from here on, as if the scan had made them.
    if (m_pAdapter != nullptr)
        m_pAdapter->VorgemerkteErzeugen();
    bool const x = Umgebung::m_bExtendedStats || Umgebung::m_bVerboseMultithreading;
    bool const uml = m_Version.GibModellierung() == mod_uml;
    auto zeile = [this](Text const& text) { Fehler(text, mt_info); };
    auto anzahl = [aktuell](Text const& name) { return aktuell != nullptr ? aktuell->GibAnzahlObjekte(name) : 0u; };
    // A name the catalogue does not know has an unconfigured type object.
    auto aufgeloest = [](Objektart const* art) {
        try {
            return art != nullptr && art->IstKonfiguriert();
        } catch (Ausnahme const&) {
            return false;
        }
    };
    auto istGeometrie = [&](Objektart const* art) { return uml && aufgeloest(art) && art->IstGeometriemodell(); };

    zeile(Text());
    zeile(Text(M::kStriche));
    unsigned int t = 0;
    // The objects the repair after the load destroys count with the geometry
    // objects: the dataset will not hold them.
    unsigned int g = b + ZaehleLesehilfen(aktuell);
    for (auto const& [name, eintrag] : m_mapStatistik) {
        if (!uml)
            ++t;
        else if (aufgeloest(eintrag.first) && !istGeometrie(eintrag.first))
            ++t;
        else if (istGeometrie(eintrag.first))
            g += anzahl(name);
    }
    zeile(Text(M::kInsgesamtVorn) + AlsText(t) + Text(M::kInsgesamtHinten));
    zeile(Text(M::kKopfzeile));
    int erzeugt = 0, geometrie = 0, unbekannt = 0, ignoriert = 0, undefiniert = 0;
    for (auto const& [name, eintrag] : m_mapStatistik) {
        Objektart const* art = aufgeloest(eintrag.first) ? eintrag.first : nullptr;
        int const haeufigkeit = eintrag.second;
        bool const geo = istGeometrie(art);
        std::string art_buchstabe;
        if (x && art != nullptr) {
            if (geo)
                art_buchstabe = "G";
            else if (art->IstSchluesseltabelle())
                art_buchstabe = "S";
            else if (art->IstKonzeptionell())
                art_buchstabe = "D";
        }
        std::string diagnose;
        if (haeufigkeit >= 0) {
            diagnose = std::string(M::kErzeugt) + art_buchstabe;
            ++erzeugt;
            if (geo)
                ++geometrie;
        } else if (art == nullptr) {
            diagnose = M::kUnbekannt;
            ++unbekannt;
        } else if (m_pFilterIgnorieren != nullptr && m_pFilterIgnorieren->IstEnthalten(art)) {
            diagnose = M::kIgnoriert;
            ++ignoriert;
        } else {
            diagnose = M::kNichtDefiniert;
            ++undefiniert;
        }
        std::ostringstream reihe;
        reihe << std::left << std::setw(49) << name.AlsString() << std::setw(19) << diagnose << std::right
              << std::setw(9) << std::abs(haeufigkeit);
        if (x && haeufigkeit >= 0)
            reihe << std::setw(9) << anzahl(name);
        if (!geo || x)
            zeile(Text(reihe.str()));
    }
    zeile(Text(M::kDatenmodellversion) + (aktuell != nullptr ? aktuell->GibVersion().GibText(true) : m_Version.GibText(true)));
    unsigned int const gesamt = aktuell != nullptr ? aktuell->GibAnzahl() : 0;
    Text objekte = Text(M::kErzeugteObjekte) + AlsText(gesamt > g ? gesamt - g : 0u);
    if (x)
        objekte += Text(M::kDazu) + AlsText(g) + Text(M::kGeometrieobjekte);
    zeile(objekte);
    Text bekannt = Text(M::kBekannteArten) + AlsText(erzeugt - geometrie);
    if (x)
        bekannt += Text(M::kDazu) + AlsText(geometrie) + Text(M::kGeometrieArten);
    zeile(bekannt);
    zeile(Text(M::kUnbekannteArten) + AlsText(unbekannt));
    zeile(Text(M::kIgnorierteArten) + AlsText(ignoriert));
    zeile(Text(M::kNichtDefinierteArten) + AlsText(undefiniert));
    zeile(Text(M::kEinmalig));
    zeile(Text(M::kStriche));
    zeile(Text());
    zeile(Text(M::kEndeImport) + (m_pEingabe != nullptr ? m_pEingabe->GibBeschreibung() : Text()));
}

} // namespace Verdil

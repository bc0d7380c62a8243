/*
 * Builds, copies, frees and queries a code list, which either stands for a built-in list and has
 * no table, or owns a table of rows read from a file. Both Erzeuge overloads end in Lade, which
 * checks the version, reads the file and fills the table through TrageEin; copying uses TrageEin
 * as well. The strings of a row come from the environment's pool, so GibFrei has to give back
 * strings, row arrays and table together. Lookups go through the environment, which is handed the
 * list itself.
 */
#include "Fachbedeutungsliste.h"

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenDienste.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Liste.h"
#include "Objekthalter.h"
#include "Umgebung.h"
#include "schema/Fachbedeutungsleser.h"
#include "schema/Fachbedeutungsmeldungen.h"
#include "schema/Fachbedeutungstabellen.h"

#include <memory>
#include <string>
#include <vector>

namespace Verdil {

using namespace Fachbedeutungsmeldung;
using Fachbedeutungstabellen::kSpaltenDatei;

namespace {

// The geometry kinds of a lookup (values of eGeoTyp, which the geometry area
// defines) and the symbol kinds they ask for.
eFbGeoTyp AlsSymbolart(int geometrie)
{
    // The result selects rows by exact kind: a rectangle or an unknown value gives fbg_ohne, which
    // finds rows with an empty symbol kind, not rows of any kind.
    switch (geometrie) {
    case 1:
        return fbg_punkt; // point
    case 2:
        return fbg_linie; // line
    case 3:
        return fbg_flaeche; // area
    case 5:
        return fbg_volumen; // volume
    case 6:
        return fbg_text;
    default:
        return fbg_ohne; // none, rectangle
    }
}

// The last component of a path, either separator.
Text Dateiname(Text const& pfad)
{
    std::string const s = pfad.AlsString();
    std::size_t const trenner = s.find_last_of("/\\");
    return Text(trenner == std::string::npos ? s : s.substr(trenner + 1));
}

// Needs a version that is not null, since its text goes into the message. [[noreturn]] lets Lade
// call this in a switch case without a break.
[[noreturn]] void WirfNichtInitialisiert(FblVersion const* version, Text const& grund)
{
    throw FehlerInitialisierung(Text(kListe) + version->GibText() + kNichtInitialisiert + grund,
                                at_NichtGefunden, mt_fehler, const_cast<FblVersion*>(version));
}

} // namespace

// --------------------------------------------------------------- life cycle

Fachbedeutungsliste::Fachbedeutungsliste(FblVersion const& version)
    : m_Version(version),
      m_strBundesland(version.GibBundesland()),
      m_pTabelle(nullptr),
      m_bEigeneTabelle(false)
{
    m_Version.SetzeVernichtbar(false);
}

// The copy gets its own table, its strings taken from the pool again, so either list can be
// destroyed first. m_bEigeneTabelle is initialised from m_pTabelle and must therefore stay
// declared after it in the class.
Fachbedeutungsliste::Fachbedeutungsliste(Fachbedeutungsliste const& andere)
    : VerdilObjekt(),
      m_Version(andere.m_Version),
      m_strBundesland(andere.m_strBundesland),
      m_pTabelle(andere.m_pTabelle ? KopiereTabelle(*andere.m_pTabelle) : nullptr),
      m_bEigeneTabelle(m_pTabelle != nullptr)
{
    m_Version.SetzeVernichtbar(false);
}

Fachbedeutungsliste& Fachbedeutungsliste::operator=(Fachbedeutungsliste const& andere)
{
    if (this == &andere)
        return *this;
    // The copy first: a failed copy leaves this list as it was.
    Dateitabelle* neu = andere.m_pTabelle ? KopiereTabelle(*andere.m_pTabelle) : nullptr;
    // GibFrei accepts null, so a list without a table needs no test. Pointer and flag change
    // together, because the destructor goes by the flag.
    GibFrei(m_pTabelle);
    m_pTabelle = neu;
    m_bEigeneTabelle = neu != nullptr;
    m_Version = andere.m_Version;
    m_strBundesland = andere.m_strBundesland;
    return *this;
}

Fachbedeutungsliste::~Fachbedeutungsliste()
{
    if (m_bEigeneTabelle)
        GibFrei(m_pTabelle);
}

Fachbedeutungsliste* Fachbedeutungsliste::Erzeuge(FblVersion const* version)
{
    return Lade(version, nullptr);
}

Fachbedeutungsliste* Fachbedeutungsliste::Erzeuge(FblVersion const* version, Text const& pfad)
{
    return Lade(version, &pfad);
}

Fachbedeutungsliste* Fachbedeutungsliste::Kopiere() const
{
    return new Fachbedeutungsliste(*this);
}

Text Fachbedeutungsliste::GibKlassenname() const
{
    return Text("Fachbedeutungsliste");
}

bool Fachbedeutungsliste::KannVernichten() const
{
    return true;
}

FblVersion* Fachbedeutungsliste::GibFblVersion() const
{
    return m_Version.Kopiere();
}

// --------------------------------------------------------------- loading

Fachbedeutungsliste* Fachbedeutungsliste::Lade(FblVersion const* version, Text const* pfad)
{
    if (version == nullptr)
        throw FehlerInitialisierung(Text(kOhneVersion), at_NichtGefunden, mt_fehler, nullptr);
    bool erkannt = false;
    GibBundesland(version->GibBundesland(), erkannt);
    if (!erkannt)
        WirfNichtInitialisiert(version, Text(kBundeslandUngueltig));

    std::unique_ptr<Fachbedeutungsliste, Vernichter> liste(new Fachbedeutungsliste(*version));
    // Main version 1 means a built-in list: it is returned without a table, and a path passed in
    // is ignored, even an empty one.
    if (version->GibHauptversion() == 1)
        return liste.release();

    Text datei;
    if (pfad != nullptr) {
        if (pfad->size() == 0)
            WirfNichtInitialisiert(version, Text(kEingabedateiFehlt));
        datei = *pfad;
    } else {
        // Main version 2, sub version 1 and the state "alle" give 2 * 10 + 1 = 21 and so
        // "fb-alle-21.csv".
        datei = Fachbedeutungstabellen::GibPfadImVerzeichnis(
            Text(kDateiVor) + version->GibBundesland() + kDateiTrenner +
            Text(std::to_string(version->GibHauptversion() * 10 + version->GibUnterversion())) +
            kDateiEndung);
    }

    Text const versionstext = version->GibText();
    std::vector<Fachbedeutungstabellen::Dateizeile> zeilen;
    switch (Fachbedeutungstabellen::readfile(Umgebung::GibFachbedeutungslistenmeldung(), datei, versionstext,
                                             zeilen)) {
    case Fachbedeutungstabellen::kGelesen:
        break;
    case Fachbedeutungstabellen::kNichtGefunden:
        WirfNichtInitialisiert(version, Text(kDatei) + Dateiname(datei) + kNichtGefunden);
    default:
        WirfNichtInitialisiert(version, Text(kDatei) + Dateiname(datei) + kNichtLesbar);
    }

    // Rows are interned into a table of the list only once the file is read, and
    // a failure on the way frees what was interned.
    std::unique_ptr<Dateitabelle, void (*)(Dateitabelle*)> tabelle(new Dateitabelle, &GibFrei);
    for (Fachbedeutungstabellen::Dateizeile const& quelle : zeilen) {
        // Column 0 is the code and column i takes felder[i - 1], so the text in felder[3] lands in
        // column 4, sp_bezeichnung. The pointers borrow from zeilen, which is enough because
        // TrageEin stores pool strings instead.
        char const* werte[kSpaltenDatei] = {quelle.kennung.c_str()};
        for (int i = 1; i < kSpaltenDatei; ++i)
            werte[i] = quelle.felder[i - 1].c_str();
        TrageEin(*tabelle, werte);
    }
    liste->m_pTabelle = tabelle.release();
    liste->m_bEigeneTabelle = true;
    return liste.release();
}

Fachbedeutungsliste::Dateitabelle* Fachbedeutungsliste::KopiereTabelle(Dateitabelle const& andere)
{
    std::unique_ptr<Dateitabelle, void (*)(Dateitabelle*)> tabelle(new Dateitabelle, &GibFrei);
    // Walking the source in its own order meets TrageEin's need for rows in code order and keeps
    // rows of one code in sequence.
    for (auto const& eintrag : andere)
        TrageEin(*tabelle, eintrag.second);
    return tabelle.release();
}

void Fachbedeutungsliste::TrageEin(Dateitabelle& tabelle, char const* const* werte)
{
    // The trailing () sets the slots to null, so the catch block does not read an unset pointer
    // when S_Text throws partway.
    char const** zeile = new char const*[kSpaltenDatei]();
    try {
        for (int i = 0; i < kSpaltenDatei; ++i)
            zeile[i] = Umgebung::S_Text(werte[i], false);
        // Rows arrive in code order: at the end of the table, after the rows
        // of the same code.
        tabelle.emplace_hint(tabelle.end(), zeile[0], zeile);
    } catch (...) {
        // The row is not in the table when this is reached, so GibFrei would not find it and it
        // has to be released here.
        for (int i = 0; i < kSpaltenDatei; ++i)
            Umgebung::L_Text(zeile[i]);
        delete[] zeile;
        throw;
    }
}

void Fachbedeutungsliste::GibFrei(Dateitabelle* tabelle)
{
    if (tabelle == nullptr)
        return;
    // The keys are the same pointers as column 0 of the rows, so the table must not be searched
    // once this loop has begun.
    for (auto& [kennung, zeile] : *tabelle) {
        for (int i = 0; i < kSpaltenDatei; ++i)
            Umgebung::L_Text(zeile[i]);
        delete[] zeile;
    }
    delete tabelle;
}

// --------------------------------------------------------------- lookup

Text Fachbedeutungsliste::GibText(Text const& kennung, eGeoTyp geometrie, eBundesland land) const
{
    Liste<Text> texte;
    // A failed search and one without a hit both end in "_undef"; of several texts only the first
    // is returned.
    if (Umgebung::Gib_Langtexte_FbListe(nullptr, this, kennung.c_str(), m_Version.GibFbVersion(),
                                        AlsSymbolart(geometrie), land, &texte, nullptr, nullptr) &&
        !texte.empty())
        return texte.front();
    return Text(kUndefiniert);
}

bool Fachbedeutungsliste::IstGueltig(Text const& kennung, eGeoTyp geometrie, eBundesland land) const
{
    return GibText(kennung, geometrie, land) != Text(kUndefiniert);
}

eBundesland Fachbedeutungsliste::GibBundesland(Text const& name, bool& erkannt)
{
    // The flag tells a recognised bl_ohne from an unknown name, since both return the same value.
    erkannt = true;
    for (int i = bl_schleswig_holstein; i <= bl_thueringen; ++i)
        if (name == AlsText(static_cast<eBundesland>(i)))
            return static_cast<eBundesland>(i);
    if (name == Text(kAlle) || name == AlsText(bl_alle))
        return bl_alle;
    if (name == AlsText(bl_ohne))
        return bl_ohne;
    if (name == AlsText(bl_autobahn))
        return bl_autobahn;
    erkannt = false;
    return bl_ohne;
}

} // namespace Verdil

// The generic reader engine: its construction, the work lists and the driver
// that loads the object types and what their rows name.

#include "sql/Db2Viakat.h"

#include "Abbruchsignal.h"
#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "DBImporteur.h"
#include "Datenbestand.h"
#include "Fortschrittswaechter.h"
#include "Objekthalter.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/Leseanweisungen.h"
#include "sql/Lesemeldungen.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"

#include <atomic>
#include <memory>
#include <utility>

namespace Verdil {

namespace M = Lesemeldung;
namespace N = Speichername;

namespace {

// Process-wide default for m_bMitViakatId, false until set. As a local static it exists from its
// first use, whatever the order in which other globals are initialised.
std::atomic<bool>& ViakatIdVorgabe()
{
    static std::atomic<bool> vorgabe(false);
    return vorgabe;
}

// The pairs of datum and coordinate system that name an EPSG code.
struct Bezugspaar {
    char const* datum;
    char const* system;
    int epsg;
};
constexpr Bezugspaar kBezugspaare[] = {
    {"DHDN", "3GK2", 31466},     {"DHDN", "3GK3", 31467},     {"DHDN", "3GK4", 31468},
    {"DHDN", "3GK5", 31469},     {"42-83", "3GK3", 2397},     {"42-83", "3GK4", 2398},
    {"42-83", "3GK5", 2399},     {"42-83", "6GK2", 28462},    {"42-83", "6GK3", 28463},
    {"WGS84", "LatLon", 4326},   {"WGS84", "LatLonH", 4979},  {"ETRS89", "LatLon", 4258},
    {"ETRS89", "LatLonH", 4937}, {"ETRS89", "UTM32", 25832},  {"ETRS89", "UTM33", 25833},
    {"RD", "Amersfoort", 28992},
};
// Stands between datum and system in a lookup key, so that the two parts cannot run together.
constexpr char kTrenner[] = "@@@";

// The type of a work list's name; names on the lists come from the catalogue.
Objektart const* Art(Text const& name, Version const* version)
{
    // Unknown types and known but unconfigured ones both give null, so callers treat them alike.
    Objektart const* art = Objektart::Suche(name, version);
    return art != nullptr && art->IstKonfiguriert() ? art : nullptr;
}

} // namespace

// The default is read at construction. A later SetzeMitViakatIdVorgabe does not reach readers that
// already exist.
Db2Viakat::Db2Viakat() : Db2Viakat(nullptr, Text(), GibMitViakatIdVorgabe())
{
}

Db2Viakat::Db2Viakat(bool mitViakatId) : Db2Viakat(nullptr, Text(), mitViakatId)
{
}

Db2Viakat::Db2Viakat(DbMetadaten* metadaten, Text const& kodierung)
    : Db2Viakat(metadaten, kodierung, GibMitViakatIdVorgabe())
{
}

Db2Viakat::Db2Viakat(DbMetadaten* metadaten, Text const& kodierung, bool mitViakatId)
    : m_strQuellname(N::kQuellname),
      m_strKodierung(kodierung.size() != 0 ? kodierung : Text(N::kClientKodierung)),
      m_pMetadaten(metadaten),
      m_bMitViakatId(mitViakatId)
{
}

Db2Viakat::~Db2Viakat() = default;

bool Db2Viakat::GibMitViakatIdVorgabe()
{
    return ViakatIdVorgabe().load();
}

void Db2Viakat::SetzeMitViakatIdVorgabe(bool an)
{
    ViakatIdVorgabe().store(an);
}

Text Db2Viakat::QualifizierterTabellenname(Text const& tabelle) const
{
    return GibQualifiziertenNamen(m_pMetadaten, tabelle);
}

Text Db2Viakat::BaueIdListe(Menge<Text> const& ids)
{
    return Leseanweisung::Literalliste(ids);
}

// Looks up the code of a datum and system regardless of case, and gives 0 for an unknown pair.
// "DHDN" with "3GK3" becomes the key "dhdn@@@3gk3" and yields 31467. The map is filled from the
// table at the first call.
int Db2Viakat::GibEpsgCode(Text const& datum, Text const& system)
{
    if (m_KoordRefSysNamen.empty())
        for (Bezugspaar const& paar : kBezugspaare)
            m_KoordRefSysNamen.emplace((Text(paar.datum) + Text(kTrenner) + Text(paar.system)).lower(), paar.epsg);
    auto const gefunden = m_KoordRefSysNamen.find(datum.lower() + Text(kTrenner) + system.lower());
    return gefunden != m_KoordRefSysNamen.end() ? gefunden->second : 0;
}

// Returns the code unchanged unless its enumeration text contains "<"; such a code becomes 0.
int PruefeKoordRefSys(int code)
{
    Text const text = Umgebung::GibTextZuWert(auf_eKoordRefSys, code);
    return text.find("<") != Text::npos ? 0 : code;
}

// Identifies a row by its id and the number of its type: id "4711" of type 12 gives "4711.12".
// Ungeladene and MeldeFehlende look rows up in m_Zeilen by this form, so rows must be entered with
// the same one.
Text Db2Viakat::Zeilenschluessel(Text const& oid, int artnummer)
{
    return oid + Text(".") + AlsText(artnummer);
}

// Returns true only for the first entry of a key; repeats raise its count and return false.
bool Db2Viakat::TrageZeileEin(Text const& schluessel)
{
    auto const [eintrag, neu] = m_Zeilen.try_emplace(schluessel, 1);
    if (!neu)
        ++eintrag->second;
    return neu;
}

// ------------------------------------------------------------ work lists

void Db2Viakat::Merke(Arbeitsliste& liste, Text const& name, Text const& id, char const* meldung)
{
    // Creates the entry for the name if there is none, then adds the id. Only an id that was
    // already waiting in an existing entry gets as far as the message, which is written in verbose
    // mode alone.
    auto const [eintrag, neu] = liste.try_emplace(name);
    if (eintrag->second.insert(id).second || neu)
        return;
    if (m_bVerbose)
        MeldeSpeicher(Text(meldung) + name + Text(M::kEnthalten), mt_debug);
}

void Db2Viakat::MerkeObjekt(Text const& objektart, Text const& id)
{
    Merke(m_ReferenzierteObjekte, objektart, id, M::kSchonInListeObjektart);
}

void Db2Viakat::MerkeKonzeptionellesObjekt(Text const& objektart, Text const& id)
{
    Merke(m_KonzeptionelleObjekte, objektart, id, M::kSchonInListeKonzeptionell);
}

void Db2Viakat::MerkeGeometrieobjekt(Text const& objektart, Text const& id)
{
    // Ids that LadeGeometrie has already taken up are not queued again; otherwise geometries that
    // name each other would keep its loop busy. The check is by id alone, without the object type.
    if (m_GeladeneGeometrien.find(id) != m_GeladeneGeometrien.end())
        return;
    Merke(m_Geometrieobjekte, objektart, id, M::kSchonInListeGeometrie);
}

void Db2Viakat::MerkeSchluessel(Text const& schluesseltabelle, Text const& schluessel)
{
    Merke(m_Schluesseltabellen, schluesseltabelle, schluessel, M::kSchonInListeSchluessel);
}

// Gives those ids for which no row of this type has been entered yet. The type is dereferenced at
// once and must not be null.
Menge<Text> Db2Viakat::Ungeladene(Menge<Text> const& ids, Objektart const* art) const
{
    Menge<Text> offen;
    int const nummer = art->GibOID();
    for (Text const& id : ids)
        if (m_Zeilen.find(Zeilenschluessel(id, nummer)) == m_Zeilen.end())
            offen.insert(id);
    return offen;
}

// Adds no ids of its own here. MeldeFehlende joins whatever this returns to the ids it rejects.
Menge<Text> Db2Viakat::MeldeVerweise(SQLVerbindung*, Objektart const*, Menge<Text> const&, bool, Text const&)
{
    return Menge<Text>();
}

// Warns about each requested id that still has no row after its table was read, then rejects those
// ids at the importer. It must run after the load, since before it every new id would count as
// missing. An empty set does nothing.
void Db2Viakat::MeldeFehlende(Menge<Text> const& ids, Objektart const* art, bool schluessel,
                              SQLVerbindung* verbindung, DBImporteur* importeur, Text const& suffix)
{
    int const nummer = art->GibOID();
    Menge<Text> fehlende;
    for (Text const& id : ids) {
        if (m_Zeilen.find(Zeilenschluessel(id, nummer)) != m_Zeilen.end())
            continue;
        fehlende.insert(id);
        if (schluessel)
            MeldeSpeicher(Text(M::kEintragFehlt1) + id + Text(M::kEintragFehlt2) + art->GibName() +
                              Text(M::kEintragFehlt3),
                          mt_warnung);
        else
            MeldeSpeicher(Text(M::kZielFehlt1) + id + Text(M::kZielFehlt2) + art->GibName() + Text(M::kZielFehlt3),
                          mt_warnung);
    }
    if (fehlende.size() == 0)
        return;
    // Runs before the importer is checked, so references are handled even when there is nothing to
    // reject them at.
    Menge<Text> kennungen = MeldeVerweise(verbindung, art, fehlende, schluessel, suffix);
    // A database read and stored again holds the rows it held: no writer
    // may take a placeholder for an object of its own.
    if (importeur == nullptr)
        return;
    for (Text const& id : fehlende)
        kennungen.insert(id);
    // The importer's key has the type number in front, "12.4711", the reverse of the "4711.12"
    // that Zeilenschluessel builds; the two are not interchangeable.
    Text const praefix = AlsText(nummer) + Text(".");
    for (Text const& kennung : kennungen) {
        // The value is owned here and destroyed at the end of each pass, so it lives through the
        // Verwirf call.
        std::unique_ptr<AnyType, Vernichter> schluesselwert(AnyType::Erzeuge<Text>(praefix + kennung));
        importeur->Verwirf(m_strQuellname, schluesselwert.get(), art->GibName());
    }
}

// ------------------------------------------------------------ the driver

bool Db2Viakat::Abbrechen(Abbruchsignal* signal)
{
    // Without a signal a load cannot be cancelled. Otherwise the latest answer is also kept in
    // m_bAbgebrochen.
    if (signal == nullptr)
        return false;
    m_bAbgebrochen = signal->Empfange();
    return m_bAbgebrochen;
}

void Db2Viakat::Fortschritt(Fortschrittswaechter* waechter, int verarbeitet, int gesamt, char const* was,
                            Text const& anzeige)
{
    if (waechter == nullptr)
        return;
    // The added half rounds to the nearest percent: 3 of 8 gives 37.5 + 0.5 and is reported as 38.
    // A total of 0 counts as 0 percent instead of dividing by zero. Without a watcher the status
    // line is left out too.
    double const anteil = gesamt > 0 ? verarbeitet * 100.0 / gesamt + 0.5 : 0.0;
    waechter->Melde(static_cast<int>(anteil), ft_schritt);
    MeldeSpeicher(Text(was) + anzeige, mt_info, pt_statuszeilen);
}

// Short form that follows references and has neither progress nor cancellation.
bool Db2Viakat::BearbeiteObjektarten(SQLVerbindung* verbindung, Datenbestand* bestand,
                                     Liste<Text> const& objektarten, Text const& bedingung)
{
    return BearbeiteObjektarten(true, verbindung, bestand, objektarten, bedingung, nullptr, nullptr);
}

// Owns the importer for the whole load and turns an Ausnahme into a message and false. The
// importer is declared outside the try block so that it can be destroyed after success,
// cancellation and failure alike.
bool Db2Viakat::BearbeiteObjektarten(bool folgen, SQLVerbindung* verbindung, Datenbestand* bestand,
                                     Liste<Text> const& objektarten, Text const& bedingung,
                                     Fortschrittswaechter* waechter, Abbruchsignal* signal)
{
    DBImporteur* importeur = nullptr;
    bool ergebnis = true;
    try {
        importeur = DBImporteur::Erzeuge(bestand);
        ergebnis = Bearbeite(folgen, verbindung, bestand, importeur, objektarten, bedingung, waechter, signal);
    } catch (Ausnahme const& e) {
        // Reported, and a failure: a caller that went on would take what was
        // loaded for the whole.
        MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
        ergebnis = false;
    }
    if (importeur != nullptr) {
        // Destroying the importer may throw as well. It has its own try block so that the
        // exception is reported here and does not leave the method; the result stays as it was.
        try {
            importeur->Vernichte();
        } catch (Ausnahme const& e) {
            MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
        }
    }
    return ergebnis;
}

bool Db2Viakat::Bearbeite(bool folgen, SQLVerbindung* verbindung, Datenbestand* bestand, DBImporteur* importeur,
                          Liste<Text> const& objektarten, Text const& bedingung, Fortschrittswaechter* waechter,
                          Abbruchsignal* signal)
{
    Version const* version = &bestand->GibVersion();
    // Tables of the old format carry the version in their names: a version text "7.1" gives the
    // suffix "_71". Otherwise the suffix is empty.
    Text const suffix = m_pMetadaten != nullptr && m_pMetadaten->getAltesFormat()
        ? Text("_") + version->GibText(false).replace(Text("."), Text())
        : Text();
    int verarbeitet = 0;
    int gesamt = static_cast<int>(objektarten.size());
    for (Text const& name : objektarten) {
        Objektart const* art = Art(name, version);
        Text const anzeige = art != nullptr ? art->GibName() : name;
        ++verarbeitet;
        Fortschritt(waechter, verarbeitet, gesamt, M::kBearbeiteObjektart, anzeige);
        if (Abbrechen(signal))
            return false;
        // The condition restricts only the types asked for; the objects, geometries and keys
        // loaded afterwards are selected by id.
        if (!LadeObjektart(verbindung, name, bedingung, importeur, version, suffix, nullptr, nullptr, waechter,
                           signal))
            return false;
        if (m_bVerbose && bestand->GibAnzahlObjekte(name) != 0)
            MeldeSpeicher(Text(M::kAnzahlObjekte) + anzeige + Text(M::kAnzahlSchluss) +
                              AlsText(bestand->GibAnzahlObjekte(name)),
                          mt_info);
        // Geometry is fetched right after each type, so its list holds what has been noted so far
        // and messages can name the type.
        if (folgen && !LadeGeometrie(verbindung, importeur, version, suffix, anzeige, waechter, signal))
            return false;
    }
    // Objects named by the rows are followed only on request, but key tables are read in either
    // case. They come last so that keys noted during the earlier waves are covered too.
    if (folgen) {
        if (!LadeWelle(wl_referenziert, verbindung, bestand, importeur, suffix, verarbeitet, gesamt, waechter,
                       signal))
            return false;
        if (!LadeWelle(wl_konzeptionell, verbindung, bestand, importeur, suffix, verarbeitet, gesamt, waechter,
                       signal))
            return false;
    }
    if (!LadeWelle(wl_schluessel, verbindung, bestand, importeur, suffix, verarbeitet, gesamt, waechter, signal))
        return false;
    MeldeSpeicher(Text(M::kNachbehandlung), mt_info, pt_statuszeilen);
    // Reached only when every wave has succeeded; a cancelled or failed load returns before the
    // importer links its objects.
    importeur->Verflechte();
    return true;
}

// Works the geometry list off one type at a time until it is empty, as reading a table may put
// further types on it. Returns false only when a load fails or is cancelled.
bool Db2Viakat::LadeGeometrie(SQLVerbindung* verbindung, DBImporteur* importeur, Version const* version,
                              Text const& suffix, Text const& anzeige, Fortschrittswaechter* waechter,
                              Abbruchsignal* signal)
{
    // Upper bound for the rounds, fixed before the list grows: three waiting types allow 300. An
    // empty list gives 0 and the loop is skipped.
    std::size_t const grenze = 100 * m_Geometrieobjekte.size();
    for (std::size_t runde = 0; runde < grenze && !m_Geometrieobjekte.empty(); ++runde) {
        auto const erster = m_Geometrieobjekte.begin();
        Text const name = erster->first;
        // Taken out before its table is read: ids the reading names for the
        // same type come in a new entry.
        Menge<Text> ids;
        ids.swap(erster->second);
        m_Geometrieobjekte.erase(erster);
        // Ids are marked as loaded before their table is read, so a row that names one of them
        // again does not queue it. Those marked by an earlier round are dropped here.
        Menge<Text> neue;
        for (Text const& id : ids)
            if (m_GeladeneGeometrien.insert(id).second)
                neue.insert(id);
        if (neue.size() == 0)
            continue;
        if (!LadeObjektart(verbindung, name, Text(), importeur, version, suffix, nullptr, &neue, waechter, signal))
            return false;
        if (Objektart const* art = Art(name, version))
            MeldeFehlende(neue, art, false, verbindung, importeur, suffix);
    }
    // The rounds ran out with types still waiting. This is reported but does not fail the load,
    // and the entries stay on the list.
    if (!m_Geometrieobjekte.empty())
        MeldeSpeicher(Text(M::kGeometrieUnvollstaendig1) + anzeige + Text(M::kGeometrieUnvollstaendig2), mt_info);
    return true;
}

// Loads what one of the three work lists names, including what the rows read meanwhile add to that
// list. The conceptual list is swapped out as a whole, while the other two keep their entries and
// have only the id sets emptied. False means a failed or cancelled load and ends the wave at once.
bool Db2Viakat::LadeWelle(eWelle welle, SQLVerbindung* verbindung, Datenbestand* bestand, DBImporteur* importeur,
                          Text const& suffix, int& verarbeitet, int& gesamt, Fortschrittswaechter* waechter,
                          Abbruchsignal* signal)
{
    Version const* version = &bestand->GibVersion();
    Arbeitsliste& liste = welle == wl_referenziert ? m_ReferenzierteObjekte
        : welle == wl_konzeptionell                ? m_KonzeptionelleObjekte
                                                   : m_Schluesseltabellen;
    // For wl_referenziert this text and the count text below stay unused, as that wave reports
    // neither progress nor counts.
    char const* const bearbeite =
        welle == wl_konzeptionell ? M::kBearbeiteKomplexenDatentyp : M::kBearbeiteSchluesseltabelle;
    char const* const fehlerhaft = welle == wl_referenziert ? M::kExportBeiObjektart
        : welle == wl_konzeptionell                         ? M::kExportBeiKomplexemDatentyp
                                                            : M::kExportBeiSchluesseltabelle;
    char const* const anzahl =
        welle == wl_konzeptionell ? M::kAnzahlKomplexerDatentyp : M::kAnzahlSchluesseltabellenObjekte;

    // Reads the rows of one entry's ids that no row gave yet. A key table whose
    // set was emptied by an earlier load is read whole.
    auto const lies = [&](Text const& name, Menge<Text> const& ids) {
        Objektart const* art = Art(name, version);
        Text const anzeige = art != nullptr ? art->GibName() : name;
        // Referenced objects do not move the progress counter, so they must not raise the total
        // either.
        if (welle != wl_referenziert) {
            ++verarbeitet;
            Fortschritt(waechter, verarbeitet, gesamt, bearbeite, anzeige);
            if (Abbrechen(signal))
                return false;
        }
        // A name without a configured type is passed over and does not fail the wave.
        if (art == nullptr)
            return true;
        bool const schluessel = welle == wl_schluessel;
        // Without ids the whole table would be read: only a key table is.
        bool const leer = ids.size() == 0;
        if (leer && !schluessel)
            return true;
        Menge<Text> const offen = leer ? ids : Ungeladene(ids, art);
        // All ids already have their rows. Going on with the now empty set would read the whole
        // table.
        if (!leer && offen.size() == 0)
            return true;
        // Key tables pass their set as keys, the other waves as object ids; exactly one of the two
        // pointers is set.
        if (!LadeObjektart(verbindung, name, Text(), importeur, version, suffix, schluessel ? &offen : nullptr,
                           schluessel ? nullptr : &offen, waechter, signal)) {
            MeldeSpeicher(Text(fehlerhaft) + anzeige + Text(M::kIstFehlerhaft), mt_info);
            return false;
        }
        // For a key table read whole the set is empty, so nothing is reported as missing.
        MeldeFehlende(offen, art, schluessel, verbindung, importeur, suffix);
        if (welle != wl_referenziert && m_bVerbose && bestand->GibAnzahlObjekte(name) != 0)
            MeldeSpeicher(Text(anzahl) + anzeige + Text(M::kAnzahlSchluss) +
                              AlsText(bestand->GibAnzahlObjekte(name)),
                          mt_info);
        return true;
    };

    if (welle == wl_konzeptionell) {
        // In waves: each takes the whole list, which then collects what the
        // wave's rows name.
        while (!liste.empty()) {
            // The total grows by each wave's entries, because the number of waves is not known
            // beforehand.
            gesamt += static_cast<int>(liste.size());
            Arbeitsliste welleneintraege;
            welleneintraege.swap(liste);
            for (auto const& [name, ids] : welleneintraege)
                if (!lies(name, ids))
                    return false;
        }
        return true;
    }

    if (welle == wl_schluessel) {
        // Every key table once, the emptied ones too.
        gesamt += static_cast<int>(liste.size());
        for (auto& [name, schluessel] : liste) {
            Menge<Text> ids;
            // The set is emptied before reading, so keys noted meanwhile collect in the entry and
            // are picked up by the loop below.
            ids.swap(schluessel);
            if (!lies(name, ids))
                return false;
        }
    }
    // Then (the referenced objects from the start) until no entry holds ids:
    // the rows read name further ones, also of an entry walked already. The
    // entries stay, with empty sets.
    for (bool weiter = true; weiter;) {
        // Ends after a pass that found every set empty. One entry with ids is enough for another
        // pass, since its rows may have filled an entry already walked.
        weiter = false;
        for (auto& [name, eintrag] : liste) {
            if (eintrag.size() == 0)
                continue;
            weiter = true;
            // A key table read again counts as a further step, matching the increment in lies;
            // without it the progress would pass 100 percent.
            if (welle == wl_schluessel)
                ++gesamt;
            Menge<Text> ids;
            ids.swap(eintrag);
            if (!lies(name, ids))
                return false;
        }
    }
    return true;
}

} // namespace Verdil

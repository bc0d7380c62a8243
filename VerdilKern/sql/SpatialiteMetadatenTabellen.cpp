// The tables, versions and object types of a SpatiaLite database, read from
// sqlite_master.

#include "sql/SpatialiteMetadaten.h"

#include "Ausnahmen.h"
#include "Objektart.h"
#include "Version.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicheranweisungen.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichermeldungen.h"
#include "sql/SqlDialekt.h"
#include "structured_exception.h"

namespace Verdil {

namespace M = Speichermeldung;

namespace {

// The tables SQLite and SpatiaLite make for themselves; SpatiaLite 5 adds its
// licences and the virtual table of nearest-neighbour searches.
constexpr char const* kSystemtabellen[] = {"spatial_ref_sys",
                                           "spatial_ref_sys_aux",
                                           "SpatialIndex",
                                           "ElementaryGeometries",
                                           "data_licenses",
                                           "KNN",
                                           "KNN2"};
constexpr char const* kSystempraefixe[] = {"sql_", "sqlite_", "spatialite_", "geometry_", "virts_", "views_"};

Text Fehlergrund(SQLAbfrage const* abfrage, SpatialiteVerbindung const* verbindung)
{
    return abfrage != nullptr ? GibSQLiteMeldung(abfrage) : verbindung->getLetzteFehlermeldung();
}

// Runs the listing of the tables whose names match the pattern and hands each
// name to je; a failing query is reported with the message.
template <class F>
void DurchlaufeTabellen(SpatialiteVerbindung* verbindung, Text const& muster, Text const& kodierung,
                        char const* meldung, F&& je)
{
    SQLAbfrage* abfrage = verbindung->DatenLesen(Speicheranweisung::Tabellenmuster(muster), kodierung);
    if (IstFehlerhaft(abfrage)) {
        MeldeSpeicher(Text(meldung) + Fehlergrund(abfrage, verbindung), mt_warnung);
        return;
    }
    while (abfrage->Schritt()) {
        bool istNull = false;
        je(LiesSpalte(abfrage, 0, 0, istNull));
    }
}

// Ends the statement of the separate connection, hands its handle back and
// destroys it.
void Entlasse(SpatialiteVerbindung* verbindung)
{
    verbindung->BeendeAbfrage();
    verbindung->Trenne();
    verbindung->Vernichte();
}

} // namespace

bool SpatialiteMetadaten::IstSystemtabelle(Text const& name)
{
    for (char const* tabelle : kSystemtabellen)
        if (name.stricmp(Text(tabelle)) == 0)
            return true;
    for (char const* praefix : kSystempraefixe)
        if (name.starts_with(Text(praefix)))
            return true;
    return false;
}

void SpatialiteMetadaten::LiesTabellennamen(Text const& kodierung)
{
    m_Tabellennamen.clear();
    SpatialiteVerbindung* verbindung = GibSLVerbindung();
    if (verbindung == nullptr)
        return;
    SQLAbfrage* abfrage = verbindung->DatenLesen(Text(Speicheranweisung::kTabellennamen), kodierung);
    if (abfrage == nullptr)
        return;
    if (!IstFehlerfrei(abfrage)) {
        MeldeSpeicher(Text(M::kTabellennamen) + GibSQLiteMeldung(abfrage), mt_warnung);
    } else {
        while (abfrage->Schritt()) {
            bool istNull = false;
            Text const name = LiesSpalte(abfrage, 0, 0, istNull);
            if (!IstSystemtabelle(name))
                m_Tabellennamen.push_back(name);
        }
    }
    verbindung->BeendeAbfrage();
}

SpatialiteVerbindung* SpatialiteMetadaten::OeffneZweiteVerbindung() const
{
    // The metadata's own connection, copied: the listings work on whatever
    // database the metadata is connected to, also one without control file.
    SpatialiteVerbindung* eigene = GibSLVerbindung();
    if (eigene == nullptr)
        return nullptr;
    SpatialiteVerbindung* zweite = nullptr;
    try {
        zweite = SpatialiteVerbindung::ErzeugeSLVerbindung(eigene);
        if (zweite->HatHandle() || zweite->SLOeffne())
            return zweite;
    } catch (Ausnahme const&) {
    }
    if (zweite != nullptr)
        zweite->Vernichte();
    return nullptr;
}

DbMetadaten::Versionen SpatialiteMetadaten::gibVersionen(Text const& praefix, Text const& kodierung)
{
    Versionen versionen;
    SpatialiteVerbindung* verbindung = OeffneZweiteVerbindung();
    if (verbindung == nullptr)
        return versionen;
    Text const anfang = praefix + Text("_");
    try {
        DurchlaufeTabellen(
            verbindung, GibLikeMuster(anfang) + Text("%"), kodierung, M::kVersionen, [&](Text const& name) {
                if (name.size() < anfang.size() + 4 || !name.starts_with(anfang))
                    return;
                Text const text = name.substr(anfang.size());
                if (Version* version = VersionAusText(text))
                    versionen.push_back(version);
                else
                    MeldeSpeicher(Text(M::kVersion) + text + Text(M::kNichtGueltig), mt_warnung);
            });
    } catch (structured_exception const&) {
        // The versions found so far are the answer.
    }
    Entlasse(verbindung);
    return versionen;
}

DbMetadaten::Tabellen SpatialiteMetadaten::gibObjektarten(Version const* version, Text const& praefix,
                                                          bool mitSchluesseltabellen, Text const& kodierung)
{
    Tabellen arten;
    if (version == nullptr)
        return arten;
    Text const suffix = Text("_") + version->GibText(false).replace(Text("."), Text());
    SpatialiteVerbindung* verbindung = OeffneZweiteVerbindung();
    if (verbindung == nullptr)
        return arten;
    try {
        // Every table of the version's suffix: the per-version table of the
        // prefix and the object-type tables.
        DurchlaufeTabellen(
            verbindung, Text("%") + GibLikeMuster(suffix), kodierung, M::kObjektarten, [&](Text const& name) {
                uint32_t position = 0;
                if (name.size() == 0 || !name.ends_with(suffix, position))
                    return;
                if (name.starts_with(praefix)) {
                    arten.emplace(praefix, nullptr);
                    return;
                }
                Text const typname = name.substr(0, position);
                Objektart const* art = Objektart::Gib(typname, version);
                if (art == nullptr || !art->IstKonfiguriert()) {
                    MeldeSpeicher(Text(M::kObjektart) + typname + Text(M::kUngueltig), mt_warnung);
                    return;
                }
                if (art->IstInstanzierbar() && (mitSchluesseltabellen || !art->IstSchluesseltabelle()))
                    arten.emplace(art->GibName(), art);
            });
    } catch (Ausnahme const& e) {
        MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
    } catch (structured_exception const& e) {
        MeldeSpeicher(GibMeldung(&e), mt_fehler);
    }
    Entlasse(verbindung);
    return arten;
}

} // namespace Verdil

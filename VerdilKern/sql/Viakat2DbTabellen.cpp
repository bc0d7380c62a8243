// The table of an object type: which properties become columns, their names
// and types, the keys, geometry columns and indexes, the catalogue rows of key
// tables and enumerations, and the classification of a dataset's types into
// key tables and types whose geometry stays out of their tables.

#include "sql/Viakat2Db.h"

#include "AlsText.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenUmgebung.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Profil.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/SpatialiteDialekt.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Steuerparameter.h"
#include "sql/Tabellenanweisungen.h"

#include <cstdlib>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

bool IstExpress(Version const* version)
{
    return version != nullptr && version->GibModellierung() == mod_express;
}

bool Enthaelt(Text const& text, char const* teil)
{
    return text.find(Text(teil)) != Text::npos;
}

// The geometry kind of an element type of the geometry kinds (22 to 32) as the
// unit a geometry property of that kind carries.
eEinheitTyp EinheitDerArt(int typ)
{
    switch (typ) {
    case typ_punkt:
    case typ_multipunkt:
        return einh_GM_MultiPoint;
    case typ_linie:
    case typ_multilinie:
    case typ_pfad:
    case typ_spline:
    case typ_kreisbogen:
        return einh_GM_MultiCurve;
    case typ_flaeche:
    case typ_multiflaeche:
        return einh_GM_MultiSurface;
    default:
        return einh_GM_MultiSolid;
    }
}

bool IstGeometrieart(int typ)
{
    return typ == typ_geometrie || (typ >= typ_punkt && typ <= typ_multivolumen);
}

// An entry of a catalogue row: its text in UTF-8, the form a statement text
// reaches SQLite in, and in the kernel's form for messages.
struct Eintragstext {
    Text sql;
    Text anzeige;
};

// The elements of a list or set value of integers or texts as entries of the
// catalogue rows. A value of other elements gives none.
std::vector<Eintragstext> Eintragstexte(AnyType const* werte, Text const& eigenschaft)
{
    std::vector<Eintragstext> texte;
    if (werte == nullptr)
        return texte;
    auto const nimm = [&](Text const& text) { texte.push_back({text.transscript(false), text}); };
    unsigned int const anzahl = werte->GibAnzahl();
    switch (werte->GibTyp()) {
    case typ_integer: {
        std::vector<int> zahlen(anzahl);
        werte->GibAlle<int>(zahlen.data());
        for (int zahl : zahlen)
            nimm(AlsText(zahl));
        break;
    }
    case typ_string: {
        std::vector<Text> eintraege(anzahl);
        werte->GibAlle<Text>(eintraege.data());
        for (Text const& eintrag : eintraege)
            nimm(eintrag);
        break;
    }
    case typ_fachobjekt: {
        // Entries as objects: their value of the property.
        Enumerator* objekte = werte->GibEnumerator();
        for (; !objekte->IstBeendet(); objekte->Weiter()) {
            Fachobjekt const* objekt = objekte->GibObjekt<Fachobjekt*>();
            if (objekt == nullptr || !objekt->HatEigenschaft(eigenschaft))
                continue;
            AnyWert const* wert = objekt->GibInhalt(eigenschaft);
            if (wert->IstMehrwertig() || wert->IstUnbelegt())
                continue;
            if (wert->GibTyp() == typ_string)
                nimm(wert->Gib<Text>());
            else if (wert->GibTyp() == typ_integer)
                nimm(AlsText(wert->Gib<int>()));
        }
        objekte->Vernichte();
        break;
    }
    default:
        break;
    }
    return texte;
}

} // namespace

// ------------------------------------------------------------ the columns

Viakat2Db::Eigenschaften Viakat2Db::GibSpalteneigenschaften(Objektart const* art,
                                                            Liste<Eigenschaft const*> const& alle) const
{
    Eigenschaften gewaehlt;
    if (art == nullptr)
        return gewaehlt;
    bool const express = IstExpress(art->GibVersion());
    bool kuenstlich = false;
    if (!express) {
        bool echte = false;
        for (Eigenschaft const* p : alle) {
            if (p->GibTyp() != typ_geometrie || p->GibName() == Text(N::kBoundingBox))
                continue;
            if (p->IstKuenstlich()) {
                kuenstlich = true;
                continue;
            }
            echte = true;
            break;
        }
        if (echte && !art->HatGeometrie(geo_ohne, true))
            kuenstlich = false;
    }
    int punkte = 0, linien = 0, flaechen = 0, volumen = 0;
    auto const regel = [&](eGeoTyp geo, int& zaehler) {
        if (!art->HatGeometrie(geo, false))
            return false;
        return zaehler++ == 0;
    };
    for (Eigenschaft const* p : alle) {
        eTyp const typ = p->GibTyp();
        if (!p->IstKuenstlich() && !p->IstImplizit()) {
            bool zugelassen = true;
            if (m_pProfil != nullptr) {
                if (typ == typ_fachobjekt) {
                    Objektart const* ziel = p->GibAssoziation();
                    zugelassen = ziel != nullptr && m_pProfil->IstZugelassen<Objektart const*>(ziel);
                    if (!zugelassen && ziel != nullptr && !ziel->IstInstanzierbar()) {
                        std::map<Text, Unterobjektart> arten;
                        SammleUnterobjektarten(ziel, arten);
                        for (auto const& [name, unter] : arten)
                            if (unter.instanzierbar &&
                                m_pProfil->IstZugelassen<Objektart const*>(unter.art)) {
                                zugelassen = true;
                                break;
                            }
                    }
                } else {
                    zugelassen = m_pProfil->IstZugelassen<Eigenschaft const*>(p);
                }
                if (zugelassen && m_bProfilAnwenden) {
                    try {
                        zugelassen = m_pProfil->GibKardinalitaet(p).second != 0;
                    } catch (Ausnahme const&) {
                        zugelassen = false;
                    }
                }
            }
            if (zugelassen)
                gewaehlt.push_back(p);
            continue;
        }
        if (!p->IstKuenstlich() || !(express || kuenstlich))
            continue;
        bool nehmen = false;
        switch (typ) {
        case typ_punkt:
        case typ_multipunkt:
            nehmen = regel(geo_punkt, punkte);
            break;
        case typ_linie:
        case typ_multilinie:
            nehmen = regel(geo_linie, linien);
            break;
        case typ_flaeche:
        case typ_multiflaeche:
            nehmen = regel(geo_flaeche, flaechen);
            break;
        case typ_volumen:
        case typ_multivolumen:
            nehmen = regel(geo_volumen, volumen);
            break;
        case typ_geometrie: {
            Text const name = p->GibName();
            // A name is tested against all four.
            if (Enthaelt(name, N::kGeoPunkt))
                nehmen = regel(geo_punkt, punkte) || nehmen;
            if (Enthaelt(name, N::kGeoLinie))
                nehmen = regel(geo_linie, linien) || nehmen;
            if (Enthaelt(name, N::kGeoFlaeche))
                nehmen = regel(geo_flaeche, flaechen) || nehmen;
            if (Enthaelt(name, N::kGeoVolumen))
                nehmen = regel(geo_volumen, volumen) || nehmen;
            break;
        }
        default:
            break;
        }
        if (nehmen)
            gewaehlt.push_back(p);
    }
    return gewaehlt;
}

Text Viakat2Db::GibSpaltenname(Eigenschaft const* eigenschaft) const
{
    if (eigenschaft == nullptr)
        return Text();
    if (IstExpress(eigenschaft->GibVersion())) {
        switch (eigenschaft->GibTyp()) {
        case typ_punkt:
        case typ_multipunkt:
            return Text(N::kPunktspalte);
        case typ_linie:
        case typ_multilinie:
            return Text(N::kLinienspalte);
        case typ_flaeche:
        case typ_multiflaeche:
            return Text(N::kRegionspalte);
        case typ_volumen:
        case typ_multivolumen:
            return Text(N::kVolumenspalte);
        default:
            break;
        }
    }
    return eigenschaft->GibName();
}

// ------------------------------------------------------------ the table

bool Viakat2Db::ErzeugeTabellenteile(Objektart const* art, Tabellendefinition& teile)
{
    teile = Tabellendefinition();
    if (art == nullptr || !art->IstInstanzierbar() || m_Tabellen.count(art->GibName()) != 0)
        return false;
    bool const express = IstExpress(art->GibVersion());
    Text const tb = GibTabellenname(m_pDbMetadaten, art);
    Text const roh = GibRohenTabellennamen(m_pDbMetadaten, art);
    bool const schluessel = IstSchluesselart(art);
    Text const btree = m_pDbMetadaten != nullptr && m_pDbMetadaten->GibDatenbankTyp() == db_server
        ? Text(" USING btree")
        : Text();
    Text const praefix = m_pDbMetadaten != nullptr && m_pDbMetadaten->getDbSchema().size() != 0
        ? m_pDbMetadaten->getDbSchema() + Text(".")
        : Text();
    int const dimension = m_pDbMetadaten != nullptr ? m_pDbMetadaten->getDimension() : 3;
    bool const mitZ = m_pDbMetadaten == nullptr ||
        (m_pDbMetadaten->GibDatenbankTyp() != db_server && m_pDbMetadaten->getDimension() != 2);
    Text const z(mitZ ? N::kDimensionZ : "");
    Text const t = art->GibName().lower();
    Text const schema = m_pDbMetadaten != nullptr ? m_pDbMetadaten->getDbSchemaname() : Text();

    Text text = Speicheranweisung::Tabellenkopf(m_strKodierung, tb, schluessel);
    Text fremdschluessel;
    Text geometrietext;
    Eigenschaften kennungen;
    for (Eigenschaft const* p : GibSpalteneigenschaften(art, art->GibEigenschaften(true))) {
        Text const name = p->GibName();
        Text const spalte = GibSqlBezeichner(name, true);
        if (spalte != name)
            MeldeSpeicher(Text(M::kName) + name + Text(M::kAlsSpaltenname) + spalte, mt_warnung);
        if (schluessel && (p->IstKennung() || p->IstLangtext()))
            kennungen.push_back(p);
        Text const nummer = AlsText(std::abs(p->GibOID()));
        // Index names are made of the plain names and quoted once.
        Text const index = KuerzeBezeichner(t + Text("_") + name.lower() + Text("_") + nummer);
        Text const spalteKlein = spalte.lower();
        int const typ = p->GibTyp();
        Text spaltentyp;
        switch (typ) {
        case typ_fachobjekt: {
            Objektart const* ziel = p->GibAssoziation();
            if (!IstSchluesselart(ziel))
                break;
            spaltentyp = Text(" text");
            if (p->IstMehrwertig()) {
                spaltentyp += Text("[]");
                break;
            }
            Text const zielname = GibSqlBezeichner(
                ziel->GibName().lower() + GibVersionssuffix(m_pDbMetadaten, ziel->GibVersion()), true);
            fremdschluessel += Speicheranweisung::Fremdschluessel(t, nummer, spalteKlein, praefix + zielname);
            teile.indizes += Speicheranweisung::Spaltenindex(index, tb, btree, spalteKlein);
            break;
        }
        case typ_integer:
        case typ_double:
        case typ_float:
        case typ_boolean:
        case typ_datum:
        case typ_string:
        case typ_binaerdaten:
        case typ_longinteger:
            spaltentyp = Spaltentyp(typ, p->IstMehrwertig(), p->IstGeordnet());
            if (typ == typ_string && spalte == Text(N::kViakatId))
                teile.indizes += Speicheranweisung::Spaltenindex(index, tb, btree, spalteKlein);
            break;
        case typ_koordinate: {
            Text const typname(N::kPunkttyp);
            geometrietext +=
                GeometriespalteSQL(schema, roh, Text(N::kGeometriespalte), m_nEpsg, typname, dimension);
            teile.geometrie.push_back({roh, Text(N::kGeometriespalte), typname});
            break;
        }
        default:
            if (!IstGeometrieart(typ)) {
                spaltentyp = Text(M::kFehlermarke);
                break;
            }
            {
                eEinheitTyp const einheit = typ == typ_geometrie ? p->GibEinheit() : EinheitDerArt(typ);
                Text geotyp(N::kGeometrietyp);
                if (!m_bGenerischeGeometrie) {
                    if (einheit == einh_GM_Point || einheit == einh_GM_MultiPoint)
                        geotyp = Text(N::kMultipunkttyp) + z;
                    else if (einheit == einh_GM_Curve || einheit == einh_GM_MultiCurve)
                        geotyp = Text(N::kMultilinientyp) + z;
                    else if (einheit == einh_GM_Surface || einheit == einh_GM_MultiSurface)
                        geotyp = Text(N::kMultiflaechentyp) + z;
                }
                Text geospalte = express ? GibSpaltenname(p) : Text();
                if (geospalte.size() == 0)
                    geospalte = name;
                geometrietext += GeometriespalteSQL(schema, roh, geospalte, m_nEpsg, geotyp, dimension);
                teile.geometrie.push_back({roh, geospalte, geotyp});
                teile.raeumlich += RaeumlicherIndexSQL(
                    KuerzeBezeichner(t + Text("_") + geospalte.lower() + Text("_") + nummer), roh, geospalte);
            }
            break;
        }
        if (spaltentyp.size() == 0)
            continue;
        Text vorgabe;
        if (schluessel && p->IstLangtext())
            vorgabe = Text(typ == typ_integer ? "0" : "''");
        text += Speicheranweisung::Spaltenzeile(spalte, spaltentyp, !p->IstOptional(), vorgabe);
    }
    text += Speicheranweisung::Primaerschluessel(t) + fremdschluessel + Speicheranweisung::Tabellenende();
    if (!kennungen.empty()) {
        Text const zeilen = ErzeugeSchluesselzeilen(art, tb, kennungen);
        if (zeilen.size() != 0)
            text += zeilen + Text("\n");
    }
    teile.tabelle = text;
    teile.registrierungen = geometrietext;
    return true;
}

Text Viakat2Db::ErzeugeTabellendefinition(Objektart const* art)
{
    Tabellendefinition teile;
    if (!ErzeugeTabellenteile(art, teile))
        return Text();
    Text text = teile.tabelle;
    if (teile.registrierungen.size() != 0)
        text += teile.registrierungen + Text("\n");
    text += teile.indizes;
    if (teile.raeumlich.size() != 0)
        m_Indexanweisungen.push_back(teile.raeumlich);
    return text;
}

bool Viakat2Db::FuehreTabellendefinitionAus(SQLVerbindung* verbindung, Tabellendefinition const& teile)
{
    if (verbindung->DatenAendern(teile.tabelle) < 0)
        return false;
    int const dimension = m_pDbMetadaten != nullptr ? m_pDbMetadaten->getDimension() : 3;
    for (Geometriespalte const& spalte : teile.geometrie) {
        // Each registration runs alone, so that SpatiaLite's answer is read: a
        // refused one would leave a table whose geometry no one can store.
        int64_t antwort = 0;
        if (!LiesZahl(verbindung,
                      SpatialiteDialekt::GeometriespalteAnweisung(spalte.tabelle, spalte.spalte, m_nEpsg,
                                                                  spalte.typ, dimension),
                      m_strKodierung, antwort) ||
            antwort != 1) {
            MeldeSpeicher(Text(M::kGeometriespalte) + spalte.spalte + Text(M::kDerTabelle) + spalte.tabelle +
                              Text(M::kNichtRegistriert),
                          mt_warnung);
            return false;
        }
    }
    if (teile.indizes.size() != 0 && verbindung->DatenAendern(teile.indizes) < 0)
        return false;
    if (teile.raeumlich.size() != 0)
        m_Indexanweisungen.push_back(teile.raeumlich);
    return true;
}

// ------------------------------------------------------------ catalogue rows

Text Viakat2Db::ErzeugeSchluesselzeilen(Objektart const* art, Text const& tabelle,
                                        Eigenschaften const& kennungen)
{
    if (kennungen.empty())
        return Text();
    Text const n = art->GibName();
    Text const schluesselspalte = GibSqlBezeichner(kennungen.front()->GibName(), true);
    bool const vomProfil = m_bProfilAnwenden && m_pProfil != nullptr;
    std::map<unsigned int, Text> eingefuegt, zweifelhaft;
    std::set<Text> gesehen;
    Text zeilen;
    unsigned int k = 0;
    for (Eigenschaft const* p : kennungen) {
        ++k;
        AnyType* werte = nullptr;
        try {
            werte = k == 1 ? (vomProfil ? m_pProfil->GibKennungen(art) : art->GibKennungen())
                           : (vomProfil ? m_pProfil->GibEintraege(art, p) : p->GibTabellenwerte());
        } catch (SchluesseltabelleErforderlich const&) {
            // The catalogue lists the entries of key tables only; the table of
            // an enumeration is made without rows, and the entries a dataset
            // holds are written into it as rows of their own.
            if (k == 1)
                return Text();
        }
        if (werte == nullptr)
            continue;
        eTyp const typ = werte->GibTyp();
        std::vector<Eintragstext> const texte = Eintragstexte(werte, p->GibName());
        werte->Vernichte();
        bool const zahlen = typ == typ_integer;
        Text const spalte = GibSqlBezeichner(p->GibName(), true);
        unsigned int i = 0;
        for (auto const& [v, anzeige] : texte) {
            ++i;
            Text const wert = zahlen ? v : GibSqlLiteral(v);
            if (k == 1) {
                Text const oid = GibSqlLiteral(n.transscript(false) + Text(".") + v);
                if (gesehen.insert(v).second) {
                    zeilen += Speicheranweisung::Schluesselzeile(tabelle, schluesselspalte, oid, wert);
                    eingefuegt[i] = oid;
                } else {
                    zweifelhaft[i] = oid;
                }
                continue;
            }
            auto const zeile = eingefuegt.find(i);
            if (zeile != eingefuegt.end()) {
                zeilen += Speicheranweisung::Schluesselwert(tabelle, spalte, wert, zeile->second);
                continue;
            }
            auto const zweifel = zweifelhaft.find(i);
            MeldeSpeicher(Text(M::kSchluesseltabelle) + n + Text(M::kMehrdeutig) +
                              (zweifel != zweifelhaft.end() ? zweifel->second : Text()) + Text(M::kStrich) +
                              anzeige + Text(M::kKlammerZu),
                          mt_warnung);
        }
    }
    return zeilen;
}

// ------------------------------------------------------------ the types of a dataset

std::vector<Objektart const*> Viakat2Db::ErmittleSchluesseltabellen(Steuerparameter const* steuer,
                                                                    Datenbestand const* bestand,
                                                                    Version const* version)
{
    std::vector<Objektart const*> schluesseltabellen;
    m_ReduzierteObjektarten.clear();
    bool const express = IstExpress(version);
    bool const reduzieren = steuer != nullptr && steuer->GibReduziereGeometrie();
    for (Text const& name : bestand->GibObjektarten()) {
        Objektart const* art = Objektart::Gib(name, version);
        if (art == nullptr)
            continue;
        if (IstSchluesselart(art)) {
            schluesseltabellen.push_back(art);
            continue;
        }
        if (!reduzieren)
            continue;
        bool reduziert = Enthaelt(art->GibSchemaname(), N::kGeometrieschema);
        if (!reduziert && express) {
            std::vector<Text> basen;
            SammleBasisobjektarten(art, basen);
            reduziert = name == Text(N::kNetzbereich);
            for (Text const& basis : basen)
                reduziert = reduziert || basis == Text(N::kBereichsobjekt);
        }
        if (reduziert)
            m_ReduzierteObjektarten.emplace(name, art);
    }
    if (reduzieren && m_ReduzierteObjektarten.count(Text(N::kDirektePosition)) == 0)
        m_ReduzierteObjektarten.emplace(Text(N::kDirektePosition),
                                        Objektart::Gib(Text(N::kDirektePosition), version));
    return schluesseltabellen;
}

} // namespace Verdil

// The SpatiaLite reader engine: the value of one column and the relations of
// one object.

#include "sql/Spatialite2Viakat.h"

#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "DBImporteur.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Geometrie.h"
#include "Liste.h"
#include "Objektart.h"
#include "Textwerkzeuge.h"
#include "TextwerkzeugeListen.h"
#include "Umgebung.h"
#include "structured_exception.h"
#include "sql/Leseanweisungen.h"
#include "sql/Lesemeldungen.h"
#include "sql/SQLAbfrage.h"
#include "SQLEingabeKonverter.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Verdil {

namespace M = Lesemeldung;
namespace N = Speichername;

namespace {

// Units of a date and of a time of day.
constexpr int kEinheitDatum = 120;
constexpr int kEinheitUhrzeit = 137;
constexpr char kGeometrieschema[] = "Geometrieschema";

// The geometry kind of a geometry property's unit (GM_Point ... GM_MultiSolid);
// 0 for any other unit.
int Geometrieart(int einheit)
{
    switch (einheit) {
    case 550:
    case 554:
        return geo_punkt;
    case 551:
    case 555:
        return geo_linie;
    case 552:
    case 556:
        return geo_flaeche;
    case 553:
    case 557:
        return geo_volumen;
    default:
        return 0;
    }
}

// A stored date text as the property's unit holds it: a date of unit "Datum"
// has no time of day, a value of unit "Uhrzeit" is the time of day alone.
Datum LiesDatum(Text const& text, int einheit)
{
    // A blank stands in for the "T" between date and time.
    Text iso = text;
    if (iso.size() > 10 && iso[10] == ' ')
        iso[10] = 'T';
    Datum const gelesen = Datum::Gib(iso);
    if (einheit == kEinheitDatum)
        return gelesen.IstUnbekannt() || gelesen.IstOffen() ? gelesen
                                                            : Datum::Gib(gelesen.Jahr(), gelesen.Monat(), gelesen.Tag());
    if (einheit == kEinheitUhrzeit) {
        Datum zeit;
        zeit.Stunde(gelesen.Stunde());
        zeit.Minute(gelesen.Minute());
        zeit.Sekunde(gelesen.Sekunde());
        zeit.Millisekunde(gelesen.Millisekunde());
        return zeit;
    }
    return gelesen;
}

// A value of the elements: a list or set of T, in array order; null without
// elements.
template <class T, class F>
AnyType* AusElementen(std::vector<Text> const& elemente, bool geordnet, F&& wandle)
{
    if (elemente.empty())
        return nullptr;
    AnyType* wert = AnyType::Erzeuge<T>(wandle(elemente[0]), geordnet);
    try {
        for (std::size_t i = 1; i < elemente.size(); ++i)
            wert->FuegeHinzu<T>(wandle(elemente[i]));
    } catch (...) {
        wert->Vernichte();
        throw;
    }
    return wert;
}

} // namespace

void Spatialite2Viakat::VerwirfWert(AnyType* wert)
{
    if (wert == nullptr)
        return;
    if (!wert->IstUnbelegt() && !wert->IstMehrwertig() &&
        (wert->GibTyp() == typ_geometrie || (wert->GibTyp() >= typ_punkt && wert->GibTyp() <= typ_multivolumen)))
        if (Geometrie* g = wert->Gib<Geometrie*>())
            g->Vernichte();
    wert->Vernichte();
}

AnyType* Spatialite2Viakat::LiesWert(Eigenschaft const* eigenschaft, SQLAbfrage const* abfrage, int zeile,
                                     int spalte, bool schluesseltabelle, Objektart const* zielart, AnyType* aktuell)
{
    Spaltenbefund befund;
    AnyType* wert = LiesSpaltenwert(eigenschaft, abfrage, zeile, spalte, schluesseltabelle, zielart, aktuell, befund);
    if (befund.feldlisteFehlerhaft)
        throw FehlerLesen(Text(M::kFeldlisteFehlerhaft) + abfrage->GibSpaltenname(spalte) + Text(": ") +
                              befund.feldliste,
                          at_FehlerInhalt, mt_warnung, nullptr);
    return wert;
}

Text Spatialite2Viakat::Zellenform(SQLAbfrage const* abfrage, int spalte)
{
    static constexpr uint32_t kBytes = 16;
    switch (abfrage->GibSpeicherklasse(spalte)) {
    case SQLAbfrage::sk_null:
        return Text("NULL");
    case SQLAbfrage::sk_binaer: {
        uint32_t laenge = 0;
        unsigned char const* bytes = abfrage->LiesBytes(spalte, laenge);
        static constexpr char kZiffern[] = "0123456789ABCDEF";
        std::string text = "X'";
        for (uint32_t i = 0; i < laenge && i < kBytes && bytes != nullptr; ++i) {
            text += kZiffern[bytes[i] >> 4];
            text += kZiffern[bytes[i] & 15];
        }
        text += laenge > kBytes ? "...'" : "'";
        return Text(text);
    }
    default: {
        bool istNull = false;
        return abfrage->LiesText(spalte, istNull);
    }
    }
}

bool Spatialite2Viakat::SindTexte(SQLAbfrage const* abfrage, std::initializer_list<int> spalten, int zeile,
                                  Text const& tabelle)
{
    for (int spalte : spalten) {
        if (abfrage->GibSpeicherklasse(spalte) == SQLAbfrage::sk_text)
            continue;
        MeldeSpeicher(Text(M::kRelationszeile1) + Zellenform(abfrage, zeile) + Text(M::kRelationszeile2) + tabelle +
                          Text(M::kKeinText1) + abfrage->GibSpaltenname(spalte).upper() + Text(M::kKeinText2),
                      mt_warnung);
        return false;
    }
    return true;
}

AnyType* Spatialite2Viakat::LiesSpaltenwert(Eigenschaft const* eigenschaft, SQLAbfrage const* abfrage, int zeile,
                                            int spalte, bool schluesseltabelle, Objektart const* zielart,
                                            AnyType* aktuell, Spaltenbefund& befund)
{
    befund = Spaltenbefund();
    if (eigenschaft == nullptr || abfrage == nullptr)
        return aktuell;
    eTyp const typ = eigenschaft->GibTyp();
    bool const mehrwertig = eigenschaft->IstMehrwertig();
    bool const geordnet = eigenschaft->IstGeordnet();
    bool istNull = false;
    // The elements of the column's array text; false (and the finding) for a
    // malformed one.
    auto const zerlege = [&](Text const& text) {
        bool wohlgeformt = true;
        SQLEingabeKonverter::parseArray(m_Elemente, text.data(), static_cast<int32_t>(text.size()), wohlgeformt);
        if (!wohlgeformt) {
            befund.feldlisteFehlerhaft = true;
            befund.feldliste = text;
            m_Elemente.clear();
            return false;
        }
        // "{}" is the empty array, not one empty element.
        if (m_Elemente.size() == 1 && m_Elemente[0].size() == 0 && text.size() == 2)
            m_Elemente.clear();
        return true;
    };

    if (schluesseltabelle && zielart != nullptr) {
        Text const text = LiesSpalte(abfrage, zeile, spalte, istNull);
        if (istNull)
            return aktuell;
        if (mehrwertig) {
            if (!zerlege(text))
                return aktuell;
        } else {
            m_Elemente.assign(1, text);
        }
        if (m_Elemente.empty())
            return aktuell;
        if (m_bVerbose)
            MeldeSpeicher(Text(M::kSchluesseltabelle) + zielart->GibName() + Text(M::kZu) + eigenschaft->GibName() +
                              Text(M::kOid) + AlsText(eigenschaft->GibOID()),
                          mt_debug);
        Text const praefix = AlsText(zielart->GibOID()) + Text(".");
        for (Text const& element : m_Elemente)
            MerkeSchluessel(zielart->GibName(), element);
        if (!mehrwertig)
            return AnyType::Erzeuge<Text>(praefix + m_Elemente[0]);
        return AusElementen<Text>(m_Elemente, geordnet, [&](Text const& t) { return praefix + t; });
    }

    SQLAbfrage::eSpeicherklasse const klasse = abfrage->GibSpeicherklasse(spalte);
    if (typ == typ_geometrie) {
        // The select list gives a cell that holds no geometry as the empty text.
        Text const text = LiesSpalte(abfrage, zeile, spalte, istNull);
        bool keine = false;
        AnyType* wert = text.size() != 0 ? LiesGeometrie(eigenschaft, text, keine) : nullptr;
        befund.keineGeometrie = !istNull && (text.size() == 0 || keine);
        return wert != nullptr ? wert : aktuell;
    }
    if (klasse == SQLAbfrage::sk_null)
        return aktuell;
    switch (typ) {
    case typ_string:
        if (klasse != SQLAbfrage::sk_text)
            return aktuell;
        if (!mehrwertig)
            return AnyType::Erzeuge<Text>(LiesSpalte(abfrage, zeile, spalte, istNull));
        break;
    case typ_integer:
    case typ_boolean:
    case typ_longinteger:
        if (!mehrwertig) {
            if (klasse != SQLAbfrage::sk_ganzzahl)
                return aktuell;
            if (typ == typ_integer)
                return AnyType::Erzeuge<int>(abfrage->LiesGanzzahl(spalte));
            if (typ == typ_longinteger)
                return AnyType::Erzeuge<unsigned long long>(
                    static_cast<unsigned long long>(abfrage->LiesGanzzahl64(spalte)));
            AnyType* wahr = AnyType::Erzeuge();
            wahr->Setze<bool>(abfrage->LiesGanzzahl(spalte) != 0);
            return wahr;
        }
        break;
    case typ_double:
    case typ_float:
        if (!mehrwertig) {
            if (klasse != SQLAbfrage::sk_dezimal)
                return aktuell;
            double const zahl = abfrage->LiesDezimal(spalte);
            return typ == typ_double ? AnyType::Erzeuge<double>(zahl)
                                     : AnyType::Erzeuge<float>(static_cast<float>(zahl));
        }
        break;
    case typ_datum:
        if (klasse != SQLAbfrage::sk_text)
            return aktuell;
        if (!mehrwertig)
            return AnyType::Erzeuge<Datum>(
                LiesDatum(LiesSpalte(abfrage, zeile, spalte, istNull), eigenschaft->GibEinheit()));
        break;
    default:
        MeldeSpeicher(eigenschaft->GibName() + Text(M::kMitTyp) + Umgebung::GibTextZuWert(auf_eTyp, typ) +
                          Text(M::kNichtImplementiert),
                      mt_warnung);
        return aktuell;
    }

    // A set or list: the column's text is its array text.
    if (klasse != SQLAbfrage::sk_text || !zerlege(LiesSpalte(abfrage, zeile, spalte, istNull)))
        return aktuell;
    AnyType* wert = nullptr;
    switch (typ) {
    case typ_string:
        wert = AusElementen<Text>(m_Elemente, geordnet, [](Text const& t) { return t; });
        break;
    case typ_integer:
        wert = AusElementen<int>(m_Elemente, geordnet, [](Text const& t) { return _atoNum<int>(t.c_str()); });
        break;
    case typ_double:
        wert = AusElementen<double>(m_Elemente, geordnet, [](Text const& t) { return _atoNum<double>(t.c_str()); });
        break;
    case typ_float:
        wert = AusElementen<float>(m_Elemente, geordnet, [](Text const& t) { return _atoNum<float>(t.c_str()); });
        break;
    case typ_boolean:
        wert = AusElementen<bool>(m_Elemente, geordnet, [](Text const& t) { return t != Text("0"); });
        break;
    case typ_longinteger:
        wert = AusElementen<unsigned long long>(
            m_Elemente, geordnet, [](Text const& t) { return _atoNum<unsigned long long>(t.c_str()); });
        break;
    case typ_datum: {
        int const einheit = eigenschaft->GibEinheit();
        wert = AusElementen<Datum>(m_Elemente, geordnet, [einheit](Text const& t) { return LiesDatum(t, einheit); });
        break;
    }
    default:
        break;
    }
    return wert != nullptr ? wert : aktuell;
}

AnyType* Spatialite2Viakat::LiesGeometrie(Eigenschaft const* eigenschaft, Text const& text, bool& keine)
{
    keine = false;
    int system = 25832;
    Text wkt = text;
    uint32_t const semikolon = text.find(";");
    if (semikolon != Text::npos) {
        Liste<Text> const teile = split(text.substr(0, semikolon), Text("="));
        if (teile.size() == 2) {
            Text const code = teile.back();
            system = PruefeKoordRefSys(_atoNum<int>(code.c_str()));
            if (system == 0)
                MeldeSpeicher(Text(M::kKoordRefSysNichtErkannt) + code, mt_warnung);
        }
        wkt = text.substr(semikolon + 1);
    }
    int const art = Geometrieart(eigenschaft->GibEinheit());
    if (art == 0) {
        MeldeSpeicher(Text(M::kSonstigeGeometrie) + wkt, mt_warnung);
        return nullptr;
    }
    Geometrie* geometrie = Geometrie::Erzeuge(static_cast<eGeoTyp>(art), static_cast<eKoordRefSys>(system),
                                              krs_undefiniert, wkt, lt_keine);
    if (geometrie == nullptr) {
        keine = true;
        return nullptr;
    }
    try {
        return AnyType::Erzeuge<Geometrie*>(geometrie);
    } catch (...) {
        geometrie->Vernichte();
        throw;
    }
}

// ------------------------------------------------------------ relations

SpatialiteVerbindung* Spatialite2Viakat::Relationsverbindung(SpatialiteVerbindung* vorlage)
{
    if (m_pRelationsverbindung != nullptr)
        return m_pRelationsverbindung;
    m_pRelationsverbindung = SpatialiteVerbindung::ErzeugeSLVerbindung(vorlage);
    return m_pRelationsverbindung;
}

void Spatialite2Viakat::GibRelationsverbindungFrei()
{
    if (m_pRelationsverbindung == nullptr)
        return;
    SpatialiteVerbindung* verbindung = m_pRelationsverbindung;
    m_pRelationsverbindung = nullptr;
    verbindung->BeendeAbfrage();
    verbindung->Trenne();
    verbindung->Vernichte();
}

// The relation rows of a table's objects, by the object's id: ranges of one
// vector, in seqnr order.
struct Spatialite2Viakat::Relationsvorrat {
    struct Zeile {
        Text rolle;
        Text rid;
        Text ziel;
        Text guid;
        // The row's own oid, which names it in a message.
        Text zeile;
    };
    // The relation table, as a message names it.
    Text tabelle;
    std::vector<Zeile> zeilen;
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> nachId;
};

void Spatialite2Viakat::Relationsvorratloescher::operator()(Relationsvorrat* vorrat) const
{
    delete vorrat;
}

Spatialite2Viakat::Relationsart const& Spatialite2Viakat::GibRelationsart(Objektart const* art, Text const& rolle,
                                                                           Text const& ziel)
{
    auto const schluessel = std::make_pair(art, std::make_pair(rolle, ziel));
    auto const gefunden = m_Relationsarten.find(schluessel);
    if (gefunden != m_Relationsarten.end())
        return gefunden->second;
    Relationsart ergebnis{nullptr, true, false, false};
    Objektart const* zielart = Objektart::Suche(ziel, art->GibVersion());
    if (zielart != nullptr && zielart->IstKonfiguriert()) {
        ergebnis.zielart = zielart;
        // A relation of a set whose inverse is a list is recorded from the
        // list's side, which keeps the order.
        unsigned int index = 0;
        Eigenschaft const* eigenschaft = art->FindeEigenschaft(rolle, index);
        if (eigenschaft != nullptr && !eigenschaft->IstGeordnet() && eigenschaft->GibInverse().size() != 0) {
            Objektart const* gegenseite =
                eigenschaft->GibAssoziation() != nullptr ? eigenschaft->GibAssoziation() : zielart;
            Eigenschaft const* inverse = gegenseite->FindeEigenschaft(eigenschaft->GibInverse(), index);
            if (inverse != nullptr && inverse->IstGeordnet())
                ergebnis.aufzeichnen = false;
        }
        ergebnis.geometrie = zielart->GibSchemaname().find(kGeometrieschema) != Text::npos;
        ergebnis.konzeptionell = !ergebnis.geometrie && zielart->IstKonzeptionell();
    }
    return m_Relationsarten.emplace(schluessel, ergebnis).first->second;
}

void Spatialite2Viakat::VerknuepfeZeile(Text const& tabelle, Text const& zeile, Text const& rolle, Text const& rid,
                                        Text const& ziel, Text const& guid, Text const& oid, Text const& objektart,
                                        Objektart const* art, DBImporteur* importeur, AnyType const* kennung)
{
    try {
        Verknuepfe(rolle, rid, ziel, guid, oid, objektart, art, importeur, kennung);
    } catch (Ausnahme const& e) {
        MeldeSpeicher(Text(M::kRelationszeile1) + zeile + Text(M::kRelationszeile2) + tabelle +
                          Text(M::kRelationszeile3) + rolle + Text(M::kUnbekannteZielart3) + oid +
                          Text(M::kFeldliste3) + objektart + Text(M::kRelationszeile4) + e.GibMeldungstext(),
                      mt_warnung);
    }
}

void Spatialite2Viakat::Verknuepfe(Text const& rolle, Text const& rid, Text const& ziel, Text const& guid,
                                   Text const& oid, Text const& objektart, Objektart const* art,
                                   DBImporteur* importeur, AnyType const* kennung)
{
    Relationsart const& relation = GibRelationsart(art, rolle, ziel);
    Objektart const* zielart = relation.zielart;
    if (zielart == nullptr) {
        MeldeSpeicher(Text(M::kUnbekannteZielart1) + ziel + Text(M::kUnbekannteZielart2) + rolle +
                          Text(M::kUnbekannteZielart3) + oid,
                      mt_warnung);
        return;
    }
    Text const zielname = zielart->GibName();
    // A target whose row is read already needs no place on a work list.
    if (m_Zeilen.find(Zeilenschluessel(rid, zielart->GibOID())) == m_Zeilen.end()) {
        if (relation.geometrie)
            MerkeGeometrieobjekt(zielname, rid);
        else if (relation.konzeptionell)
            MerkeKonzeptionellesObjekt(zielname, rid);
        else
            MerkeObjekt(zielname, rid);
    }
    if (!relation.aufzeichnen)
        return;
    Text const& zielkennung =
        m_bMitViakatId && !relation.konzeptionell && !zielart->IstSchluesseltabelle() && guid.size() != 0 ? guid : rid;
    std::unique_ptr<AnyType, void (*)(AnyType*)> zielwert(
        AnyType::Erzeuge<Text>(AlsText(zielart->GibOID()) + Text(".") + zielkennung), Spatialite2Viakat::VerwirfWert);
    importeur->Verknuepfe(m_strQuellname, kennung, objektart, rolle, m_strQuellname, zielwert.get(), zielname, true);
}

Spatialite2Viakat::Vorrat Spatialite2Viakat::LiesRelationsvorrat(SpatialiteVerbindung* verbindung, Text const& suffix,
                                                                 Text const& objektart)
{
    Vorrat vorrat(new Relationsvorrat);
    vorrat->tabelle = Text(N::kZwischentabelle) + suffix;
    SpatialiteVerbindung* rv = Relationsverbindung(verbindung);
    Text const tabelle = QualifizierterTabellenname(vorrat->tabelle);
    Text const kopfdaten = m_bMitViakatId ? QualifizierterTabellenname(Text(N::kKopfdaten)) : Text();
    SQLAbfrage* abfrage =
        rv->DatenLesen(Leseanweisung::RelationenDerObjektart(tabelle, kopfdaten, objektart.lower()), m_strKodierung);
    if (abfrage == nullptr)
        return vorrat;
    std::string id;
    while (abfrage->Schritt()) {
        // Role, rid, source, target and id must be texts: another value would
        // name something else than the row says (a blob read as text matches
        // an id it is not equal to).
        if (!SindTexte(abfrage, {0, 1, 3, 4, 6}, 7, vorrat->tabelle))
            continue;
        bool istNull = false;
        std::string naechste = LiesSpalte(abfrage, 0, 6, istNull).AlsString();
        if (vorrat->zeilen.empty() || naechste != id) {
            id = std::move(naechste);
            vorrat->nachId[id] = {vorrat->zeilen.size(), vorrat->zeilen.size()};
        }
        vorrat->zeilen.push_back({LiesSpalte(abfrage, 0, 0, istNull), LiesSpalte(abfrage, 0, 1, istNull),
                                  LiesSpalte(abfrage, 0, 4, istNull), LiesSpalte(abfrage, 0, 5, istNull),
                                  Zellenform(abfrage, 7)});
        vorrat->nachId[id].second = vorrat->zeilen.size();
    }
    if (!IstFehlerfrei(abfrage))
        MeldeSpeicher(Text(M::kRelationen) + abfrage->GibFehlertext(), mt_warnung);
    rv->BeendeAbfrage();
    return vorrat;
}

bool Spatialite2Viakat::LadeRelationen(Relationsvorrat const& vorrat, Text const& oid, Text const& objektart,
                                       Objektart const* art, DBImporteur* importeur, AnyType const* kennung)
{
    auto const bereich = vorrat.nachId.find(*oid);
    if (bereich == vorrat.nachId.end())
        return true;
    try {
        for (std::size_t i = bereich->second.first; i < bereich->second.second; ++i) {
            Relationsvorrat::Zeile const& z = vorrat.zeilen[i];
            VerknuepfeZeile(vorrat.tabelle, z.zeile, z.rolle, z.rid, z.ziel, z.guid, oid, objektart, art, importeur,
                            kennung);
        }
    } catch (Ausnahme const& e) {
        MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
        return false;
    } catch (structured_exception const& e) {
        MeldeSpeicher(GibMeldung(&e), mt_fehler);
        return false;
    }
    return true;
}

bool Spatialite2Viakat::LadeRelationen(SQLVerbindung* verbindung, Text const& suffix, Text const& oid,
                                       Text const& objektart, Objektart const* art, DBImporteur* importeur,
                                       AnyType const* kennung)
{
    auto* sl = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    if (sl == nullptr || art == nullptr || importeur == nullptr)
        return true;
    // Inside the reading of a table the relation connection is kept for all its
    // rows; alone, the call makes its own.
    bool const eigene = m_pRelationsvorlage != sl;
    bool ergebnis = true;
    SpatialiteVerbindung* rv = nullptr;
    try {
        if (eigene) {
            GibRelationsverbindungFrei();
            m_pRelationsvorlage = nullptr;
        }
        rv = Relationsverbindung(sl);
        Text const name = Text(N::kZwischentabelle) + suffix;
        Text const tabelle = QualifizierterTabellenname(name);
        Text const kopfdaten = m_bMitViakatId ? QualifizierterTabellenname(Text(N::kKopfdaten)) : Text();
        SQLAbfrage* abfrage =
            rv->DatenLesen(Leseanweisung::Relationen(tabelle, kopfdaten, oid, objektart.lower()), m_strKodierung);
        if (abfrage != nullptr) {
            while (abfrage->Schritt()) {
                if (!SindTexte(abfrage, {0, 1, 3, 4}, 6, name))
                    continue;
                bool istNull = false;
                VerknuepfeZeile(name, Zellenform(abfrage, 6), LiesSpalte(abfrage, 0, 0, istNull),
                                LiesSpalte(abfrage, 0, 1, istNull), LiesSpalte(abfrage, 0, 4, istNull),
                                m_bMitViakatId ? LiesSpalte(abfrage, 0, 5, istNull) : Text(), oid, objektart, art,
                                importeur, kennung);
            }
            if (!IstFehlerfrei(abfrage)) {
                Text grund = rv->getLetzteSLFehlermeldung();
                if (grund.size() == 0)
                    grund = abfrage->GibFehlertext();
                MeldeSpeicher(Text(M::kRelationen) + grund, mt_warnung);
            }
        }
    } catch (Ausnahme const& e) {
        MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
        ergebnis = false;
    } catch (structured_exception const& e) {
        MeldeSpeicher(GibMeldung(&e), mt_fehler);
        ergebnis = false;
    }
    if (eigene)
        GibRelationsverbindungFrei();
    else if (rv != nullptr)
        rv->BeendeAbfrage();
    return ergebnis;
}

} // namespace Verdil

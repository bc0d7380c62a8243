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
#include "GeoFlaeche.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoVolumen.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Objekthalter.h"
#include "geometry/GeometrieBinaerform.h"
#include "Liste.h"
#include "Objektart.h"
#include "Textwerkzeuge.h"
#include "TextwerkzeugeListen.h"
#include "Umgebung.h"
#include "base/Zahlform.h"
#include "structured_exception.h"
#include "sql/Leseanweisungen.h"
#include "sql/Lesemeldungen.h"
#include "sql/SQLAbfrage.h"
#include "SQLEingabeKonverter.h"
#include "sql/SpatialiteAbfrage.h"
#include "sql/SpatialiteGeometrie.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Verdil {

namespace M = Lesemeldung;
namespace N = Speichername;

namespace {

// Units of a date and of a time of day.
constexpr int kEinheitDatum = 120;
constexpr int kEinheitUhrzeit = 137;
// The date part of the open date's text, as the writer spells its words.
constexpr char kOffenesDatum[] = "9999-00-00";
constexpr char kGeometrieschema[] = "Geometrieschema";

// A new value holding the geometry as its content, which the object it is
// stored into takes over as it is (Fachobjekt::Setze) and VerwirfWert frees
// when it was not stored: a value object's own writer would own it, and the
// object take a copy.
AnyType* Uebergabe(Geometrie* geometrie)
{
    AnyType* wert = AnyType::Erzeuge();
    wert->AnyWert::Setze<Geometrie*>(geometrie);
    return wert;
}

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

// The geometry kind of a geometry cell: a coordinate property's column holds
// its point.
int Geometrieart(Eigenschaft const* eigenschaft)
{
    return eigenschaft->GibTyp() == typ_koordinate ? geo_punkt : Geometrieart(eigenschaft->GibEinheit());
}

// The coordinate of a point a coordinate property's cell held, in the point's
// system, without a height when the point has none. Takes the value over.
AnyType* AlsKoordinate(AnyType* wert)
{
    Objekthalter<AnyType> halter(wert);
    Objekthalter<Geometrie> const geometrie(wert->Gib<Geometrie*>());
    auto const* punkt = dynamic_cast<GeoPunkt const*>(geometrie.get());
    if (punkt == nullptr || punkt->IstLeer())
        return nullptr;
    return AnyType::Erzeuge<Koordinate>(
        Koordinate::Gib(punkt->X(), punkt->Y(), punkt->Z(), punkt->GibKoordRefSys(false), krs_undefiniert));
}

// A volume of the faces a store kept it as: the polygons of an area, or the
// one ring a line closes (earlier stores kept a volume of one face as its
// ring). Takes the geometry over; the new volume is owned by the caller.
Geometrie* AlsVolumen(Geometrie* flaechen)
{
    if (flaechen == nullptr)
        return nullptr;
    Objekthalter<Geometrie> const quelle(flaechen);
    Objekthalter<GeoVolumen> volumen(GeoVolumen::Erzeuge());
    if (auto const* linie = dynamic_cast<GeoLinie const*>(flaechen)) {
        Objekthalter<GeoFlaeche> const rand(GeoFlaeche::Erzeuge(*linie, false));
        volumen->FuegeHinzu(*rand);
        return volumen.release();
    }
    // Each polygon of the area is a face of its own.
    unsigned int const anzahl = flaechen->GibAnzahlKomponenten();
    std::vector<Geometrie*> seiten(anzahl, nullptr);
    unsigned int gefunden = 0;
    flaechen->GibKomponenten(seiten.data(), anzahl, gefunden);
    std::vector<Objekthalter<Geometrie>> halter;
    for (unsigned int i = 0; i < gefunden; ++i)
        halter.emplace_back(seiten[i]);
    for (Objekthalter<Geometrie> const& seite : halter)
        if (auto const* flaeche = dynamic_cast<GeoFlaeche const*>(seite.get()))
            volumen->FuegeHinzu(*flaeche);
    return volumen.release();
}

// A stored date text as the property's unit holds it: a date of unit "Datum"
// has no time of day, a value of unit "Uhrzeit" is the time of day alone.
Datum LiesDatum(Text const& text, int einheit)
{
    // A blank stands in for the "T" between date and time.
    Text iso = text;
    if (iso.size() > 10 && iso[10] == ' ')
        iso[10] = 'T';
    // The open date is stored with its words, year 9999, month and day 0,
    // which is no calendar date.
    if (einheit != kEinheitUhrzeit && iso.substr(0, 10) == Text(kOffenesDatum))
        return Datum::Gib(9999, 0, 0);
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

// An element of an array text without the blanks around it (a server's
// array text may put one after each comma).
std::string_view Kern(Text const& element)
{
    std::string_view kern(element.data(), element.size());
    while (!kern.empty() && kern.front() == ' ')
        kern.remove_prefix(1);
    while (!kern.empty() && kern.back() == ' ')
        kern.remove_suffix(1);
    return kern;
}

// An element of an array text as a number of the type: the whole element,
// nothing else; false for anything else and for a number the type does not
// hold.
bool AlsZahl(Text const& element, int& zahl)
{
    return Zahlform::LiesGanzzahl(Kern(element), zahl);
}
template <class T>
bool AlsZahl(Text const& element, T& zahl)
{
    std::string_view const kern = Kern(element);
    char const* const ende = kern.data() + kern.size();
    // An infinity or NaN as the store spells it (Infinity, -Infinity, NaN)
    // or as earlier stores did (inf, -inf, nan): from_chars takes them all.
    auto const [rest, fehler] = std::from_chars(kern.data(), ende, zahl);
    return fehler == std::errc() && rest == ende && !kern.empty();
}

// Characters of a cell a message shows.
constexpr uint32_t kAuszug = 80;

} // namespace

Text Spatialite2Viakat::Auszug(Text const& text)
{
    if (text.size() <= kAuszug)
        return text;
    return text.substr(0, kAuszug) + Text(M::kAuslassung);
}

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
    AnyType* wert =
        LiesSpaltenwert(eigenschaft, abfrage, zeile, spalte, schluesseltabelle, zielart, aktuell, false, befund);
    if (befund.feldlisteFehlerhaft)
        throw FehlerLesen(Text(M::kFeldlisteFehlerhaft) + abfrage->GibSpaltenname(spalte) + Text(": ") +
                              befund.feldliste,
                          at_FehlerInhalt, mt_warnung, nullptr);
    // The row and table are the caller's to know.
    if (befund.grund)
        MeldeSpeicher(Text(M::kKeineGeometrie1) + abfrage->GibSpaltenname(spalte) + Text(M::kUnlesbar) +
                          *befund.grund,
                      mt_warnung);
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
                                            AnyType* aktuell, bool roh, Spaltenbefund& befund)
{
    // Reset field by field: the finding is the caller's, kept for its texts.
    befund.feldlisteFehlerhaft = false;
    befund.keineGeometrie = false;
    befund.grund.reset();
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
    auto const typtext = [typ] { return Umgebung::GibTextZuWert(auf_eTyp, typ); };
    // A stored value that is none of the type: no value, and why.
    auto const fremd = [&] {
        befund.grund =
            Text(M::kInhalt) + Auszug(Zellenform(abfrage, spalte)) + Text(M::kKeinWertDesTyps) + typtext();
        return aktuell;
    };
    if (typ == typ_geometrie || (typ == typ_koordinate && !mehrwertig)) {
        if (klasse == SQLAbfrage::sk_null)
            return aktuell;
        SpatialiteGeometrie::eBlobbefund blob = SpatialiteGeometrie::bb_fremd;
        AnyType* wert =
            klasse == SQLAbfrage::sk_binaer ? LiesGeometrieblob(eigenschaft, abfrage, spalte, blob) : nullptr;
        if (blob == SpatialiteGeometrie::bb_koordinate || blob == SpatialiteGeometrie::bb_art) {
            befund.grund = Text(blob == SpatialiteGeometrie::bb_koordinate ? M::kKoordinateAusserhalb
                                                                            : M::kAndereGeometrieart);
            return aktuell;
        }
        if (blob != SpatialiteGeometrie::bb_gelesen) {
            // SpatiaLite gives no text of a stored value that is no blob, and
            // is asked only about a blob that holds together (it reads past
            // the end of others).
            uint32_t laenge = 0;
            unsigned char const* bytes =
                klasse == SQLAbfrage::sk_binaer ? abfrage->LiesBytes(spalte, laenge) : nullptr;
            Text const text = klasse == SQLAbfrage::sk_binaer
                ? (SpatialiteGeometrie::IstStimmig(bytes, laenge) ? abfrage->LiesGeometrietext(spalte, istNull)
                                                                  : Text())
                : roh ? Text()
                      : LiesSpalte(abfrage, zeile, spalte, istNull);
            bool keine = false;
            wert = text.size() != 0 ? LiesGeometrie(eigenschaft, text, keine) : nullptr;
            befund.keineGeometrie = text.size() == 0 || keine;
        }
        if (wert != nullptr && typ == typ_koordinate) {
            wert = AlsKoordinate(wert);
            befund.keineGeometrie = wert == nullptr;
        }
        return wert != nullptr ? wert : aktuell;
    }
    if (klasse == SQLAbfrage::sk_null)
        return aktuell;
    switch (typ) {
    case typ_string:
        if (klasse != SQLAbfrage::sk_text)
            return fremd();
        if (!mehrwertig)
            return AnyType::Erzeuge<Text>(LiesSpalte(abfrage, zeile, spalte, istNull));
        break;
    case typ_integer:
    case typ_boolean:
    case typ_longinteger:
        if (!mehrwertig) {
            if (klasse != SQLAbfrage::sk_ganzzahl)
                return fremd();
            if (typ == typ_integer) {
                int64_t const zahl = abfrage->LiesGanzzahl64(spalte);
                if (zahl < std::numeric_limits<int>::min() || zahl > std::numeric_limits<int>::max()) {
                    befund.grund = Text(M::kZahl) + AlsText(zahl) + Text(M::kAusserhalb) + typtext();
                    return aktuell;
                }
                return AnyType::Erzeuge<int>(static_cast<int>(zahl));
            }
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
                return fremd();
            // SQLite keeps an infinity as a REAL, as the store writes it (NaN
            // it stores as NULL).
            double const zahl = abfrage->LiesDezimal(spalte);
            if (typ == typ_double)
                return AnyType::Erzeuge<double>(zahl);
            if (std::isfinite(zahl) && std::fabs(zahl) > std::numeric_limits<float>::max()) {
                befund.grund = Text(M::kZahl) + Zellenform(abfrage, spalte) + Text(M::kAusserhalb) + typtext();
                return aktuell;
            }
            return AnyType::Erzeuge<float>(static_cast<float>(zahl));
        }
        break;
    case typ_datum:
        if (klasse != SQLAbfrage::sk_text)
            return fremd();
        if (!mehrwertig)
            return AnyType::Erzeuge<Datum>(
                LiesDatum(LiesSpalte(abfrage, zeile, spalte, istNull), eigenschaft->GibEinheit()));
        break;
    default:
        MeldeSpeicher(eigenschaft->GibName() + Text(M::kMitTyp) + typtext() + Text(M::kNichtImplementiert),
                      mt_warnung);
        return aktuell;
    }

    // A set or list: the column's text is its array text.
    if (klasse != SQLAbfrage::sk_text)
        return fremd();
    if (!zerlege(LiesSpalte(abfrage, zeile, spalte, istNull)))
        return aktuell;
    // The numbers of the elements; the first that is none gives no value.
    auto const zahlen = [&](auto muster) -> AnyType* {
        using T = decltype(muster);
        AnyType* wert = nullptr;
        try {
            for (Text const& element : m_Elemente) {
                T zahl{};
                if (!AlsZahl(element, zahl)) {
                    befund.grund = Text(M::kElement) + Auszug(element) + Text(M::kKeinWertDesTyps) + typtext();
                    if (wert != nullptr)
                        wert->Vernichte();
                    return nullptr;
                }
                if (wert == nullptr)
                    wert = AnyType::Erzeuge<T>(zahl, geordnet);
                else
                    wert->FuegeHinzu<T>(zahl);
            }
        } catch (...) {
            if (wert != nullptr)
                wert->Vernichte();
            throw;
        }
        return wert;
    };
    AnyType* wert = nullptr;
    switch (typ) {
    case typ_string:
        wert = AusElementen<Text>(m_Elemente, geordnet, [](Text const& t) { return t; });
        break;
    case typ_integer:
        wert = zahlen(int());
        break;
    case typ_double:
        wert = zahlen(double());
        break;
    case typ_float:
        wert = zahlen(float());
        break;
    case typ_boolean:
        wert = AusElementen<bool>(m_Elemente, geordnet, [](Text const& t) { return t != Text("0"); });
        break;
    case typ_longinteger:
        wert = zahlen(static_cast<unsigned long long>(0));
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

int Spatialite2Viakat::Bezugssystem(int code)
{
    if (m_nLetztesSystem < 0 || code != m_nLetzterCode) {
        m_nLetzterCode = code;
        m_nLetztesSystem = PruefeKoordRefSys(code);
    }
    return m_nLetztesSystem;
}

AnyType* Spatialite2Viakat::LiesGeometrieblob(Eigenschaft const* eigenschaft, SQLAbfrage const* abfrage, int spalte,
                                              SpatialiteGeometrie::eBlobbefund& befund)
{
    auto const art = static_cast<eGeoTyp>(Geometrieart(eigenschaft));
    uint32_t laenge = 0;
    unsigned char const* bytes = abfrage->LiesBytes(spalte, laenge);
    int code = 0;
    // A volume is stored as the polygons of its faces.
    eGeoTyp teilart = art == geo_volumen ? geo_flaeche : art;
    befund = SpatialiteGeometrie::Befund(bytes, laenge, teilart, code, m_Geometrieteile);
    if (art == geo_volumen && befund == SpatialiteGeometrie::bb_art) {
        teilart = geo_linie;
        befund = SpatialiteGeometrie::Befund(bytes, laenge, teilart, code, m_Geometrieteile);
    }
    if (befund != SpatialiteGeometrie::bb_gelesen)
        return nullptr;
    int const system = Bezugssystem(code);
    if (system == 0)
        MeldeSpeicher(Text(M::kKoordRefSysNichtErkannt) + AlsText(code), mt_warnung);
    Geometrie* geometrie =
        GeometrieBinaerform::Erzeuge(teilart, static_cast<eKoordRefSys>(system), m_Geometrieteile);
    if (art == geo_volumen)
        geometrie = AlsVolumen(geometrie);
    try {
        return Uebergabe(geometrie);
    } catch (...) {
        geometrie->Vernichte();
        throw;
    }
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
            system = Bezugssystem(_atoNum<int>(code.c_str()));
            if (system == 0)
                MeldeSpeicher(Text(M::kKoordRefSysNichtErkannt) + code, mt_warnung);
        }
        wkt = text.substr(semikolon + 1);
    }
    int const art = Geometrieart(eigenschaft);
    if (art == 0) {
        MeldeSpeicher(Text(M::kSonstigeGeometrie) + wkt, mt_warnung);
        return nullptr;
    }
    // A text of another kind than the property's, or of numbers OGR does not
    // read or that are not finite, gives no geometry.
    // A volume is stored as the polygons of its faces (or as the one ring of
    // its only face).
    Geometrie* geometrie = nullptr;
    for (int teilart : art == geo_volumen ? std::vector<int>{geo_flaeche, geo_linie} : std::vector<int>{art}) {
        try {
            geometrie = Geometrie::Erzeuge(static_cast<eGeoTyp>(teilart), static_cast<eKoordRefSys>(system),
                                           krs_undefiniert, wkt, lt_keine);
            break;
        } catch (FehlerLesen const&) {
        } catch (UnerlaubterBereich const&) {
        }
    }
    if (art == geo_volumen && geometrie != nullptr && !geometrie->IstLeer())
        geometrie = AlsVolumen(geometrie);
    // An empty geometry of a text that names points holds none of them.
    if (geometrie != nullptr && geometrie->IstLeer() && wkt.upper().find(Text("EMPTY")) == Text::npos) {
        geometrie->Vernichte();
        geometrie = nullptr;
    }
    if (geometrie == nullptr) {
        keine = true;
        return nullptr;
    }
    try {
        return Uebergabe(geometrie);
    } catch (...) {
        geometrie->Vernichte();
        throw;
    }
}

// ------------------------------------------------------------ references to rows not stored

Menge<Text> Spatialite2Viakat::MeldeVerweise(SQLVerbindung* verbindung, Objektart const* art,
                                             Menge<Text> const& fehlende, bool schluessel, Text const& suffix)
{
    Menge<Text> guids;
    auto* sl = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    if (sl == nullptr || fehlende.size() == 0)
        return guids;
    Version const* version = art->GibVersion();
    auto const melde = [&](Text const& spalte, Text const& zeile, Text const& tabelle, Text const& id) {
        MeldeSpeicher(Text(M::kKeineGeometrie1) + spalte + Text(M::kKeineGeometrie2) + zeile +
                          Text(M::kKeineGeometrie3) + tabelle +
                          (schluessel ? Text(M::kVerweistAufEintrag) + id + Text(M::kEintragFehlt2) + art->GibName() +
                                            Text(M::kVerweisEintragFehlt)
                                      : Text(M::kVerweistAufObjekt) + id + Text(M::kZielFehlt2) + art->GibName() +
                                            Text(M::kVerweisObjektFehlt)),
                      mt_warnung);
    };
    // A row that was read: its type's table gave it.
    auto const gelesen = [&](Text const& oid, Objektart const* typ) {
        return typ != nullptr && m_Zeilen.find(Zeilenschluessel(oid, typ->GibOID())) != m_Zeilen.end();
    };
    SpatialiteVerbindung* v = nullptr;
    try {
        v = SpatialiteVerbindung::ErzeugeSLVerbindung(sl);
        // The relation rows of the objects read that lead to the type's ids:
        // those that gave a relation (texts, a target of the type).
        Text const name = Text(N::kZwischentabelle) + suffix;
        Text const kopfdaten = m_bMitViakatId ? QualifizierterTabellenname(Text(N::kKopfdaten)) : Text();
        SQLAbfrage* abfrage = v->DatenLesen(Leseanweisung::RelationenZuZielen(QualifizierterTabellenname(name),
                                                                              kopfdaten, BaueIdListe(fehlende)),
                                            m_strKodierung);
        while (IstFehlerfrei(abfrage) && abfrage->Schritt()) {
            bool texte = true;
            for (int spalte = 0; spalte < 6; ++spalte)
                texte = texte && abfrage->GibSpeicherklasse(spalte) == SQLAbfrage::sk_text;
            if (!texte)
                continue;
            bool istNull = false;
            Text const rid = LiesSpalte(abfrage, 0, 1, istNull);
            Text const ziel = LiesSpalte(abfrage, 0, 4, istNull);
            Objektart const* quellart = Objektart::Suche(LiesSpalte(abfrage, 0, 3, istNull), version);
            Objektart const* zielart = Objektart::Suche(ziel, version);
            if (zielart == nullptr || zielart->GibOID() != art->GibOID() || fehlende.find(rid) == fehlende.end() ||
                !gelesen(LiesSpalte(abfrage, 0, 2, istNull), quellart))
                continue;
            melde(abfrage->GibSpaltenname(1).upper(), LiesSpalte(abfrage, 0, 0, istNull), name, rid);
            // The GUID a link took for the target's name, as Verknuepfe takes it.
            Text const guid = LiesSpalte(abfrage, 0, 6, istNull);
            if (m_bMitViakatId && guid.size() != 0 && !zielart->IstSchluesseltabelle() &&
                !GibRelationsart(quellart, LiesSpalte(abfrage, 0, 5, istNull), ziel).konzeptionell)
                guids.insert(guid);
        }
        v->BeendeAbfrage();
        // The key-table references of the rows read to the keys.
        if (schluessel) {
            std::vector<Text> elemente;
            for (auto const& [ort, s] : m_Schluesselspalten) {
                if (s.ziel != art)
                    continue;
                abfrage = v->DatenLesen(Leseanweisung::Spaltenwerte(s.tabelle, s.spalte), m_strKodierung);
                while (IstFehlerfrei(abfrage) && abfrage->Schritt()) {
                    bool istNull = false;
                    Text const oid = LiesSpalte(abfrage, 0, 0, istNull);
                    if (abfrage->GibSpeicherklasse(0) != SQLAbfrage::sk_text ||
                        m_Zeilen.find(Zeilenschluessel(oid, s.artnummer)) == m_Zeilen.end())
                        continue;
                    Text const zelle = LiesSpalte(abfrage, 0, 1, istNull);
                    bool wohlgeformt = true;
                    if (s.mehrwertig)
                        SQLEingabeKonverter::parseArray(elemente, zelle.data(), static_cast<int32_t>(zelle.size()),
                                                        wohlgeformt);
                    else
                        elemente.assign(1, zelle);
                    for (Text const& element : elemente)
                        if (wohlgeformt && fehlende.find(element) != fehlende.end())
                            melde(ort.second, oid, ort.first, element);
                }
                v->BeendeAbfrage();
            }
        }
    } catch (Ausnahme const& e) {
        MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
    }
    if (v != nullptr) {
        v->BeendeAbfrage();
        v->Trenne();
        v->Vernichte();
    }
    return guids;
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
                          Text(M::kDerObjektart) + objektart + Text(M::kRelationszeile4) + e.GibMeldungstext(),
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
    // A target whose row is read already needs no place on a work list; one
    // of a link the importer refuses gets none either.
    auto const merke = [&] {
        if (m_Zeilen.find(Zeilenschluessel(rid, zielart->GibOID())) != m_Zeilen.end())
            return;
        if (relation.geometrie)
            MerkeGeometrieobjekt(zielname, rid);
        else if (relation.konzeptionell)
            MerkeKonzeptionellesObjekt(zielname, rid);
        else
            MerkeObjekt(zielname, rid);
    };
    if (!relation.aufzeichnen) {
        merke();
        return;
    }
    Text const& zielkennung =
        m_bMitViakatId && !relation.konzeptionell && !zielart->IstSchluesseltabelle() && guid.size() != 0 ? guid : rid;
    std::unique_ptr<AnyType, void (*)(AnyType*)> zielwert(
        AnyType::Erzeuge<Text>(AlsText(zielart->GibOID()) + Text(".") + zielkennung), Spatialite2Viakat::VerwirfWert);
    importeur->Verknuepfe(m_strQuellname, kennung, objektart, rolle, m_strQuellname, zielwert.get(), zielname, true);
    merke();
}

// The relation rows of a relation table by the source type they belong to:
// each row's texts in one block, in the kernel's form, and what SQLite orders
// them by.
struct Spatialite2Viakat::Relationsbestand {
    // A text of the block.
    struct Stueck {
        uint32_t anfang = 0;
        uint32_t laenge = 0;
    };
    // A cell as SQLite orders it: by its storage class (NULL, numbers, texts,
    // blobs), then by its number or its bytes.
    struct Ordnung {
        uint8_t rang = 0;
        double zahl = 0;
        Stueck bytes;
    };
    struct Zeile {
        // The row's own oid as a message shows it.
        Stueck zeile;
        Stueck rid;
        Stueck guid;
        Stueck id;
        Ordnung idOrdnung;
        Ordnung seqnr;
        // Role and target, of the few texts they take.
        uint16_t rolle = 0;
        uint16_t ziel = 0;
        // The first cell that names something and is no text (its place in
        // kNamensspalten), -1 for none.
        int8_t keinText = -1;
    };
    // The relation table as messages name it.
    Text name;
    std::string block;
    std::vector<Text> texte;
    std::unordered_map<std::string, uint16_t> textnummern;
    // The column names of kNamensspalten, as messages name them.
    std::vector<Text> spalten;
    // By SQLite's lower-case form of the source, in the table's order.
    std::unordered_map<std::string, std::vector<Zeile>> nachQuelle;
    // The sources whose rows a table took.
    std::unordered_set<std::string> genommen;

    std::string_view Sicht(Stueck s) const { return std::string_view(block).substr(s.anfang, s.laenge); }
    Text Gib(Stueck s) const { return Text(std::string(Sicht(s))); }
    Stueck Lege(std::string_view text)
    {
        Stueck s{static_cast<uint32_t>(block.size()), static_cast<uint32_t>(text.size())};
        block.append(text);
        return s;
    }
    // The last text of a column that was numbered.
    struct Vorige {
        bool da = false;
        std::string bytes;
        uint16_t nummer = 0;
    };
    // The number of a role's or target's text (its bytes as SQLite holds them,
    // the text in the kernel's form).
    uint16_t Nummer(std::string_view bytes, Text const& text)
    {
        auto const [eintrag, neu] = textnummern.try_emplace(std::string(bytes), static_cast<uint16_t>(texte.size()));
        if (neu)
            texte.push_back(text);
        return eintrag->second;
    }
    bool Kleiner(Ordnung const& a, Ordnung const& b) const
    {
        if (a.rang != b.rang)
            return a.rang < b.rang;
        if (a.rang == 1)
            return a.zahl < b.zahl;
        return Sicht(a.bytes) < Sicht(b.bytes);
    }
};

void Spatialite2Viakat::Relationsbestandloescher::operator()(Relationsbestand* bestand) const
{
    delete bestand;
}

namespace {

// The cells of a relation row that name something: role, rid, source, target
// and id.
constexpr int kNamensspalten[] = {0, 1, 3, 4, 6};
// Distinct roles and targets a store keeps by number.
constexpr std::size_t kTextnummern = 0xFFFF;

} // namespace

void Spatialite2Viakat::LiesRelationsbestand(SpatialiteVerbindung* verbindung, Text const& name)
{
    std::unique_ptr<Relationsbestand, Relationsbestandloescher> bestand(new Relationsbestand);
    bestand->name = name;
    SpatialiteVerbindung* rv = Relationsverbindung(verbindung);
    Text const tabelle = QualifizierterTabellenname(name);
    Text const kopfdaten = m_bMitViakatId ? QualifizierterTabellenname(Text(N::kKopfdaten)) : Text();
    SQLAbfrage* abfrage = rv->DatenLesen(Leseanweisung::AlleRelationen(tabelle, kopfdaten), m_strKodierung);
    if (abfrage != nullptr) {
        for (int spalte : kNamensspalten)
            bestand->spalten.push_back(abfrage->GibSpaltenname(spalte).upper());
        Relationsbestand& b = *bestand;
        // A text in the kernel's form: the bytes themselves when they are ASCII
        // (valid until the next call).
        std::string puffer;
        auto const text = [&](int spalte) -> std::string_view {
            uint32_t laenge = 0;
            auto const* bytes = reinterpret_cast<char const*>(abfrage->LiesBytes(spalte, laenge));
            std::string_view roh(bytes != nullptr ? bytes : "", laenge);
            for (char c : roh)
                if (static_cast<unsigned char>(c) >= 0x80) {
                    bool istNull = false;
                    puffer = abfrage->LiesText(spalte, istNull).AlsString();
                    return puffer;
                }
            return roh;
        };
        auto const ordnung = [&](int spalte) {
            Relationsbestand::Ordnung o;
            switch (abfrage->GibSpeicherklasse(spalte)) {
            case SQLAbfrage::sk_null:
                break;
            case SQLAbfrage::sk_ganzzahl:
            case SQLAbfrage::sk_dezimal:
                o.rang = 1;
                o.zahl = abfrage->LiesDezimal(spalte);
                break;
            default: {
                o.rang = abfrage->GibSpeicherklasse(spalte) == SQLAbfrage::sk_text ? 2 : 3;
                uint32_t laenge = 0;
                auto const* bytes = reinterpret_cast<char const*>(abfrage->LiesBytes(spalte, laenge));
                o.bytes = b.Lege(std::string_view(bytes != nullptr ? bytes : "", laenge));
                break;
            }
            }
            return o;
        };
        // Rows mostly follow one another with the same source, role and target.
        std::string vorigeQuelle;
        std::vector<Relationsbestand::Zeile>* zeilen = nullptr;
        Relationsbestand::Vorige rolle, ziel;
        while (abfrage->Schritt()) {
            // lower() of NULL is NULL, which no type's name equals.
            uint32_t laenge = 0;
            auto const* quelle = reinterpret_cast<char const*>(abfrage->LiesBytes(8, laenge));
            if (quelle == nullptr)
                continue;
            Relationsbestand::Zeile z;
            for (std::size_t i = 0; i < std::size(kNamensspalten) && z.keinText < 0; ++i)
                if (abfrage->GibSpeicherklasse(kNamensspalten[i]) != SQLAbfrage::sk_text)
                    z.keinText = static_cast<int8_t>(i);
            z.zeile = abfrage->GibSpeicherklasse(7) == SQLAbfrage::sk_text
                ? b.Lege(text(7))
                : b.Lege(Zellenform(abfrage, 7).AlsString());
            z.idOrdnung = ordnung(6);
            z.seqnr = ordnung(2);
            if (z.keinText < 0) {
                bool istNull = false;
                if (b.texte.size() + 2 > kTextnummern) {
                    // More roles and targets than numbers: the rest is read
                    // object by object.
                    bestand.reset();
                    break;
                }
                auto const nummer = [&](int spalte, Relationsbestand::Vorige& vorige) {
                    uint32_t n = 0;
                    auto const* bytes = reinterpret_cast<char const*>(abfrage->LiesBytes(spalte, n));
                    std::string_view const roh(bytes != nullptr ? bytes : "", n);
                    if (!vorige.da || roh != vorige.bytes) {
                        vorige.bytes.assign(roh);
                        vorige.nummer = b.Nummer(roh, LiesSpalte(abfrage, 0, spalte, istNull));
                        vorige.da = true;
                    }
                    return vorige.nummer;
                };
                z.rolle = nummer(0, rolle);
                z.ziel = nummer(4, ziel);
                z.rid = b.Lege(text(1));
                z.guid = b.Lege(text(5));
                z.id = z.idOrdnung.bytes;
                if (std::string_view(text(6)) != b.Sicht(z.id))
                    z.id = b.Lege(text(6));
            }
            std::string_view const q(quelle, laenge);
            if (zeilen == nullptr || q != vorigeQuelle) {
                vorigeQuelle.assign(q);
                zeilen = &b.nachQuelle[vorigeQuelle];
            }
            zeilen->push_back(z);
        }
        if (bestand && !IstFehlerfrei(abfrage))
            MeldeSpeicher(Text(M::kRelationen) + abfrage->GibFehlertext(), mt_warnung);
    }
    rv->BeendeAbfrage();
    m_pRelationsbestand = std::move(bestand);
}

Spatialite2Viakat::Vorrat Spatialite2Viakat::LiesRelationsvorrat(SpatialiteVerbindung* verbindung, Text const& suffix,
                                                                 Text const& objektart)
{
    Text const name = Text(N::kZwischentabelle) + suffix;
    std::string const quelle = TextFuerSQLite(objektart.lower());
    // A source taken already (a second table of the name) is read anew.
    if (!m_pRelationsbestand || m_pRelationsbestand->name != name || m_pRelationsbestand->genommen.count(quelle))
        LiesRelationsbestand(verbindung, name);
    if (!m_pRelationsbestand)
        return Vorrat();
    Relationsbestand& b = *m_pRelationsbestand;
    b.genommen.insert(quelle);
    Vorrat vorrat(new Relationsvorrat);
    vorrat->tabelle = name;
    auto const gefunden = b.nachQuelle.find(quelle);
    if (gefunden == b.nachQuelle.end())
        return vorrat;
    // The order of the object's id and seqnr; rows of equal ones stay in the
    // table's order.
    std::vector<Relationsbestand::Zeile> zeilen = std::move(gefunden->second);
    b.nachQuelle.erase(gefunden);
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&b](Relationsbestand::Zeile const& x, Relationsbestand::Zeile const& y) {
                         if (b.Kleiner(x.idOrdnung, y.idOrdnung))
                             return true;
                         if (b.Kleiner(y.idOrdnung, x.idOrdnung))
                             return false;
                         return b.Kleiner(x.seqnr, y.seqnr);
                     });
    vorrat->zeilen.reserve(zeilen.size());
    std::string id;
    for (Relationsbestand::Zeile const& z : zeilen) {
        // Role, rid, source, target and id must be texts: another value would
        // name something else than the row says (a blob read as text matches
        // an id it is not equal to).
        if (z.keinText >= 0) {
            MeldeSpeicher(Text(M::kRelationszeile1) + b.Gib(z.zeile) + Text(M::kRelationszeile2) + name +
                              Text(M::kKeinText1) + b.spalten[static_cast<std::size_t>(z.keinText)] +
                              Text(M::kKeinText2),
                          mt_warnung);
            continue;
        }
        std::string_view const naechste = b.Sicht(z.id);
        if (vorrat->zeilen.empty() || naechste != id) {
            id = std::string(naechste);
            vorrat->nachId[id] = {vorrat->zeilen.size(), vorrat->zeilen.size()};
        }
        vorrat->zeilen.push_back(
            {b.texte[z.rolle], b.Gib(z.rid), b.texte[z.ziel], b.Gib(z.guid), b.Gib(z.zeile)});
        vorrat->nachId[id].second = vorrat->zeilen.size();
    }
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

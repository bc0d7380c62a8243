// GML coordinates (pos, posList, coordinates) into positions with the
// reference systems their srsName names.

#include "XMLAdapter.h"

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Koordinate.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Fuelllauf.h"
#include "reader/GmlGlieder.h"
#include "reader/Gmlzugriff.h"
#include "xml/DOMNode.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Verdil {

namespace M = Adaptermeldung;

namespace {

template <class Z>
bool IstLeer(Z c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view OhneRand(std::string_view s)
{
    while (!s.empty() && IstLeer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IstLeer(s.back()))
        s.remove_suffix(1);
    return s;
}

// The leading integer of an attribute as C's atoi reads it, without its
// undefined overflow: out-of-range values are held at the int's limits.
int Ganzzahl(std::string const& text)
{
    char const* anfang = text.c_str();
    char* ende = nullptr;
    long const wert = std::strtol(anfang, &ende, 10);
    if (wert > INT_MAX)
        return INT_MAX;
    if (wert < INT_MIN)
        return INT_MIN;
    return static_cast<int>(wert);
}

// The first character of an attribute replaces the default when it is given.
template <class Knoten>
char Trenner(Knoten const& element, std::string const& name, char standard)
{
    std::string const wert = element.getAttributeByName(name);
    return wert.empty() ? standard : wert[0];
}

// The srsDimension of a posList, else the one its enclosing GML geometry
// elements declare (they pass it on to what they contain); empty without one.
template <class Knoten>
std::string SrsDimensionVon(Knoten const& posList, std::string const& attribut)
{
    std::string dimension = posList.getAttributeByName(attribut);
    for (Knoten n = posList.getParentNode(); dimension.empty() && n.isValid() && n.isElement();
         n = n.getParentNode()) {
        std::string const uri = n.getNamespaceUri();
        if (uri != Adaptername::kGml && uri != Adaptername::kGml32)
            break;
        dimension = n.getAttributeByName(attribut);
    }
    return dimension;
}

// The powers of ten a double holds exactly.
constexpr double kZehnerpotenzen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The bytes of an ASCII text in UTF-16.
std::string Schmal(std::u16string_view text)
{
    std::string bytes(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(text[i]);
    return bytes;
}

// One number of a position as std::from_chars reads it in full, finite; a
// plus sign in front is part of the number form of XML Schema. A plain
// decimal of at most 15 digits, as nearly all coordinates are, is read on
// the spot: its digits form an exact integer and one division by an exact
// power of ten rounds as from_chars does. The characters are bytes, or the
// UTF-16 units of an ASCII text.
template <class Z>
bool LiesZahl(Z const* anfang, Z const* ende, double& wert)
{
    if (ende - anfang > 1 && anfang[0] == '+' && anfang[1] != '-')
        ++anfang;
    Z const* z = anfang;
    bool const negativ = z != ende && *z == '-';
    if (negativ)
        ++z;
    if (z != ende && *z >= '0' && *z <= '9') {
        std::uint64_t ziffern = 0;
        Z const* const ziffernAnfang = z;
        for (; z != ende && *z >= '0' && *z <= '9'; ++z)
            ziffern = ziffern * 10 + static_cast<unsigned>(*z - '0');
        std::ptrdiff_t nachkomma = 0;
        // A point that ends the number is from_chars' to judge.
        bool const punkt = z != ende && *z == '.' && z + 1 != ende;
        if (punkt) {
            Z const* const bruch = ++z;
            for (; z != ende && *z >= '0' && *z <= '9'; ++z)
                ziffern = ziffern * 10 + static_cast<unsigned>(*z - '0');
            nachkomma = z - bruch;
        }
        std::ptrdiff_t const anzahl = (z - ziffernAnfang) - (punkt ? 1 : 0);
        if (z == ende && anzahl <= 15) {
            double const betrag = static_cast<double>(ziffern) / kZehnerpotenzen[nachkomma];
            wert = negativ ? -betrag : betrag;
            return true;
        }
    }
    if constexpr (std::is_same_v<Z, char>) {
        auto const [stelle, fehler] = std::from_chars(anfang, ende, wert);
        return fehler == std::errc() && stelle == ende && std::isfinite(wert);
    } else {
        // from_chars takes no byte outside ASCII: nor is such a character a
        // digit here.
        for (Z const* c = anfang; c != ende; ++c)
            if (*c >= 0x80)
                return false;
        std::string const bytes = Schmal(std::u16string_view(anfang, static_cast<std::size_t>(ende - anfang)));
        return LiesZahl(bytes.data(), bytes.data() + bytes.size(), wert);
    }
}

// LiesZahl of the number at z, for one that is a plain decimal ending at a
// blank or at ende: z is moved behind it. False, with z as it was, for any
// other, which the caller cuts out and gives to LiesZahl.
template <class Z>
bool LiesZahlBisLeer(Z const*& z, Z const* ende, double& wert)
{
    Z const* p = z;
    if (p != ende && *p == '+')
        ++p;
    bool const negativ = p != ende && *p == '-' && *z != '+';
    if (negativ)
        ++p;
    Z const* const ziffernAnfang = p;
    std::uint64_t ziffern = 0;
    for (unsigned ziffer; p != ende && (ziffer = static_cast<unsigned>(*p) - '0') <= 9; ++p)
        ziffern = ziffern * 10 + ziffer;
    std::ptrdiff_t anzahl = p - ziffernAnfang, nachkomma = 0;
    if (anzahl == 0)
        return false;
    if (p != ende && *p == '.') {
        Z const* const bruch = ++p;
        for (unsigned ziffer; p != ende && (ziffer = static_cast<unsigned>(*p) - '0') <= 9; ++p)
            ziffern = ziffern * 10 + ziffer;
        nachkomma = p - bruch;
        if (nachkomma == 0)
            return false;
        anzahl += nachkomma;
    }
    if ((p != ende && !IstLeer(*p)) || anzahl > 15)
        return false;
    double const betrag = static_cast<double>(ziffern) / kZehnerpotenzen[nachkomma];
    wert = negativ ? -betrag : betrag;
    z = p;
    return true;
}

bool LiesZahl(std::string_view zahl, double& wert)
{
    return LiesZahl(zahl.data(), zahl.data() + zahl.size(), wert);
}

// What LiesZahlen reads from a text of blank-separated numbers with a decimal
// point when it reads it without a fault: the first two or three numbers.
// False for any other text, which LiesZahlen then reads, to report it.
template <class Z>
bool LiesBlankeZahlen(std::basic_string_view<Z> text, double (&werte)[3], int& anzahl)
{
    std::size_t const n = text.size();
    std::size_t i = 0;
    anzahl = 0;
    while (anzahl < 3) {
        while (i < n && IstLeer(text[i]))
            ++i;
        if (i == n)
            break;
        std::size_t const von = i;
        while (i < n && !IstLeer(text[i]))
            ++i;
        double wert = 0.0;
        if (!LiesZahl(text.data() + von, text.data() + i, wert) ||
            (anzahl == 2 && !std::isfinite(static_cast<float>(wert))))
            return false;
        werte[anzahl++] = wert;
    }
    return anzahl >= 2;
}

// The tuples of a text of numbers separated by white space, tupel of them in
// each (XMLAdapter::LiesZahlenfolge). A tuple that is short or holds a number
// that is none goes to einzeln(tuple text, werte), which reads it as the
// tuple walk would: it reports it, or gives its count.
template <class Z, class Ziel, class Einzeln>
std::size_t Zahlenfolge(std::basic_string_view<Z> text, int tupel, Ziel& ziel, Einzeln einzeln)
{
    std::size_t const n = text.size();
    std::size_t i = 0, gelesen = 0;
    for (;;) {
        double werte[3] = {0.0, 0.0, 0.0};
        int anzahl = 0;
        bool gut = true;
        std::size_t anfang = n;
        while (anzahl < tupel) {
            while (i < n && IstLeer(text[i]))
                ++i;
            if (i == n)
                break;
            std::size_t const von = i;
            if (anfang == n)
                anfang = von;
            double wert = 0.0;
            Z const* z = text.data() + i;
            bool lesbar = gut && LiesZahlBisLeer(z, text.data() + n, wert);
            if (lesbar) {
                i = static_cast<std::size_t>(z - text.data());
            } else {
                while (i < n && !IstLeer(text[i]))
                    ++i;
                lesbar = gut && LiesZahl(text.data() + von, text.data() + i, wert);
            }
            if (lesbar && (anzahl != 2 || std::isfinite(static_cast<float>(wert))))
                werte[anzahl] = wert;
            else
                gut = false;
            ++anzahl;
        }
        if (anzahl == 0)
            return gelesen;
        if (!gut || anzahl < tupel)
            anzahl = einzeln(text.substr(anfang, i - anfang), werte);
        ziel.Nimm(werte, anzahl);
        ++gelesen;
    }
}

// The content of recorded coordinates, read where it lies when it is ASCII;
// kept by the thread for a content of several texts.
thread_local std::u16string t_Inhalt;

// Three numbers per position for a system with heights: a compound name with
// a height system, or a geographic system with ellipsoidal height.
int SrsDimensionDesSystems(eKoordRefSys horizontal, eKoordRefSys hoehe)
{
    bool const dreiZahlen =
        hoehe != krs_undefiniert || horizontal == krs_ETRS89_LatLonH || horizontal == krs_WGS84_LatLonH;
    return dreiZahlen ? 3 : 2;
}

} // namespace

void XMLAdapter::WirfInhaltsfehler(Text const& meldung)
{
    throw InitializationError(meldung, at_FehlerInhalt, mt_fehler, this);
}

XMLAdapter::Bezugssysteme XMLAdapter::LeiteBezugssystemeAb(Text const& srsName)
{
    Bezugssysteme s{Text(), Text(), krs_undefiniert, krs_undefiniert};
    if (srsName.size() == 0)
        return s;
    Umgebung::CODEnachSRS(srsName, s.datum, s.system);
    Umgebung::WandleSrsName(srsName, s.horizontal, s.hoehe);
    return s;
}

void XMLAdapter::TrageSystemeEin(Koordinate& position, Bezugssysteme const& s)
{
    if (s.hoehe != krs_undefiniert)
        position.SetzeHoehensystem(s.hoehe);
    if (s.horizontal != krs_undefiniert) {
        position.SetzeKoordRefSys(s.horizontal);
        return;
    }
    try {
        if (s.datum.size() != 0 && position.Pruefe_pos_ref_system(s.datum, false))
            position.S_in_pos_ref_system(s.datum);
        if (s.system.size() != 0 && position.Pruefe_coordinate_system(s.system, false))
            position.S_in_coordinate_system(s.system);
    } catch (KoordinatensystemUngueltig const&) {
        // A code the position does not take leaves it as it was.
    }
}

VerdilObjekt* XMLAdapter::initCoo(Text text, Statistik& statistik, Objektartfilter const* filter,
                                  Text const& cs, Text const& dezimal, int erwartet)
{
    char const trenner = cs.size() != 0 ? cs.c_str()[0] : ' ';
    char const komma = dezimal.size() != 0 ? dezimal.c_str()[0] : '.';
    return LiesPosition(std::string_view(text.c_str()), trenner, komma, erwartet, statistik, filter);
}

int XMLAdapter::LiesZahlen(std::string_view text, char trenner, char komma, int erwartet, double (&werte)[3])
{
    std::string_view kern = OhneRand(text);
    if (kern.empty())
        WirfInhaltsfehler(Text(M::kKeineKoordinaten));
    // A line break or tab between the numbers separates like a blank, and a
    // decimal mark of its own becomes a point: only such a text is copied,
    // since this runs once per position of a document.
    bool const leerWandeln = IstLeer(trenner) && kern.find_first_of("\t\n\r") != std::string_view::npos;
    bool const kommaWandeln = komma != '.' && komma != trenner && kern.find(komma) != std::string_view::npos;
    std::string kopie;
    if (leerWandeln || kommaWandeln) {
        kopie.assign(kern);
        for (char& c : kopie) {
            if (leerWandeln && IstLeer(c))
                c = ' ';
            if (kommaWandeln && c == komma)
                c = '.';
        }
        kern = kopie;
    }
    std::string_view rest(kern);
    int anzahl = 0;
    while (!rest.empty() && anzahl < 3) {
        std::size_t const stelle = rest.find(trenner);
        std::string_view zahl = OhneRand(rest.substr(0, stelle));
        rest = stelle == std::string_view::npos ? std::string_view() : OhneRand(rest.substr(stelle + 1));
        double wert = 0.0;
        // A text that is no number, or one no coordinate can hold, is refused:
        // read as 0 it would move the position without a word.
        bool gut = LiesZahl(zahl, wert);
        if (gut && anzahl == 2)
            gut = std::isfinite(static_cast<float>(wert));
        if (!gut) {
            if (zahl.size() > 1 && zahl.front() == '+' && zahl[1] != '-')
                zahl.remove_prefix(1);
            WirfInhaltsfehler(Text(M::kUngueltigeZahl) + Text("\"") + Text(std::string(zahl)) + Text("\""));
        }
        werte[anzahl++] = wert;
    }
    if ((erwartet != -1 && erwartet != anzahl) || anzahl < 2)
        WirfInhaltsfehler(Text(M::kFalscheAnzahl));
    return anzahl;
}

VerdilObjekt* XMLAdapter::LiesPosition(std::string_view text, char trenner, char komma, int erwartet,
                                       Statistik& statistik, Objektartfilter const* filter, Datenbestand* ziel)
{
    double werte[3] = {0.0, 0.0, 0.0};
    int const anzahl = LiesZahlen(text, trenner, komma, erwartet, werte);
    return NeuePosition(werte, anzahl, statistik, filter, ziel);
}

VerdilObjekt* XMLAdapter::NeuePosition(double const (&werte)[3], int anzahl, Statistik& statistik,
                                       Objektartfilter const* filter, Datenbestand* ziel)
{
    // A version without position objects keeps its positions compact.
    Objektart const* positionsart = m_Sonderarten[sa_direct_position];
    if (Umgebung::GibKompakteGeometrie() || positionsart == nullptr)
        return Koordinate::Erzeuge(werte[0], werte[1],
                                   anzahl == 3 ? static_cast<float>(werte[2]) : Koordinate::kOhneHoehe,
                                   krs_undefiniert, krs_undefiniert);
    Fachobjekt* position = GmlErzeuge(positionsart, ziel, statistik, filter);
    if (position == nullptr)
        return nullptr;
    SetzeZahlen(position, werte, anzahl);
    return position;
}

void XMLAdapter::SetzeZahlen(Fachobjekt* position, double const (&werte)[3], int anzahl)
{
    try {
        std::unique_ptr<AnyType, Vernichter> liste(AnyType::Erzeuge(true));
        for (int i = 0; i < anzahl; ++i)
            liste->FuegeHinzu<double>(werte[i]);
        position->Setze(m_str_Koordinate, liste.get());
    } catch (...) {
        position->Vernichte();
        throw;
    }
}

VerdilObjekt* XMLAdapter::getPos(XercesXML::DOMNode const& element, Statistik& statistik,
                                 Objektartfilter const* filter, Text& srsName)
{
    std::string const srs = element.getAttributeByName(m_stl_srsName);
    if (!srs.empty())
        srsName = Text(srs);
    Text const cs(std::string(1, Trenner(element, m_stl_cs, ' ')));
    Text const dezimal(std::string(1, Trenner(element, m_stl_decimal, '.')));
    return initCoo(Text(element.getContentText()), statistik, filter, cs, dezimal, -1);
}

template <class Knoten>
int XMLAdapter::Gmlzugriff<Knoten>::LiesPosZahlen(XMLAdapter& a, Knoten const& element, double (&werte)[3])
{
    char const trenner = Trenner(element, m_stl_cs, ' '), komma = Trenner(element, m_stl_decimal, '.');
    if constexpr (std::is_same_v<Knoten, Gml::Aufzeichnungsknoten>) {
        std::u16string_view inhalt;
        if (trenner == ' ' && komma == '.' && element.AsciiInhalt(inhalt, t_Inhalt)) {
            int anzahl = 0;
            if (LiesBlankeZahlen(inhalt, werte, anzahl))
                return anzahl;
            return a.LiesZahlen(Schmal(inhalt), trenner, komma, -1, werte);
        }
    }
    std::string const inhalt = element.getContentText();
    if (trenner == ' ' && komma == '.') {
        int anzahl = 0;
        if (LiesBlankeZahlen(std::string_view(inhalt), werte, anzahl))
            return anzahl;
    }
    return a.LiesZahlen(inhalt, trenner, komma, -1, werte);
}

int XMLAdapter::LiesPosZahlen(XercesXML::DOMNode const& element, double (&werte)[3])
{
    return Gmlzugriff<XercesXML::DOMNode>::LiesPosZahlen(*this, element, werte);
}

VerdilObjekt* XMLAdapter::getCoo(XercesXML::DOMNode const& element, Statistik& statistik,
                                 Objektartfilter const* filter, bool posList)
{
    Text cs(" "), dezimal(".");
    int erwartet = -1;
    if (posList) {
        std::string const dimension = element.getAttributeByName(m_stl_srsDimension);
        if (!dimension.empty()) {
            erwartet = Ganzzahl(dimension);
            if (erwartet != 2 && erwartet != 3)
                WirfInhaltsfehler(Text(M::kUngueltigeDimension) + Text("\"") + Text(dimension) + Text("\""));
        }
    } else {
        cs = Text(std::string(1, Trenner(element, m_stl_cs, ',')));
        dezimal = Text(std::string(1, Trenner(element, m_stl_decimal, '.')));
    }
    return initCoo(Text(element.getContentText()), statistik, filter, cs, dezimal, erwartet);
}

template <class Knoten>
XMLAdapter::Tupelform XMLAdapter::Gmlzugriff<Knoten>::TupelformVon(XMLAdapter& a, Knoten const& element,
                                                                   Text const& srsName, bool posList)
{
    Tupelform f{srsName, -1, -1, ',', ' ', '.'};
    if (posList) {
        std::string const eigen = element.getAttributeByName(m_stl_srsName);
        if (!eigen.empty())
            f.srs = Text(eigen);
        std::string const dimension = SrsDimensionVon(element, m_stl_srsDimension);
        // GML makes srsDimension optional: without one anywhere, the reference
        // system decides, and a plain horizontal system has two.
        if (dimension.empty()) {
            Bezugssysteme const& systeme = a.BezugssystemeVon(f.srs);
            f.tupel = SrsDimensionDesSystems(systeme.horizontal, systeme.hoehe);
        } else {
            f.tupel = Ganzzahl(dimension);
        }
        if (f.tupel != 2 && f.tupel != 3)
            a.WirfInhaltsfehler(Text(M::kUngueltigeDimension) + Text("\"") + Text(dimension) + Text("\""));
        f.cs = ' ';
        std::string const anzahl = element.getAttributeByName(m_stl_count);
        if (!anzahl.empty()) {
            f.angekuendigt = Ganzzahl(anzahl);
            if (f.angekuendigt < 0)
                a.WirfInhaltsfehler(Text(M::kUngueltigeAnzahl) + Text("\"") + Text(anzahl) + Text("\""));
        }
    } else {
        f.cs = Trenner(element, m_stl_cs, ',');
        f.komma = Trenner(element, m_stl_decimal, '.');
        f.ts = Trenner(element, m_stl_ts, ' ');
    }
    return f;
}

XMLAdapter::Tupelform XMLAdapter::TupelformVon(XercesXML::DOMNode const& element, Text const& srsName, bool posList)
{
    return Gmlzugriff<XercesXML::DOMNode>::TupelformVon(*this, element, srsName, posList);
}

template <class Knoten>
std::size_t XMLAdapter::Gmlzugriff<Knoten>::LiesTupel(XMLAdapter& a, Knoten const& element, Tupelform const& form,
                                                      Tupelziel& ziel)
{
    bool const folge = form.ts == ' ' && form.cs == ' ' && form.komma == '.' && form.tupel >= 2 && form.tupel <= 3;
    if constexpr (std::is_same_v<Knoten, Gml::Aufzeichnungsknoten>) {
        std::u16string_view inhalt;
        if (folge && element.AsciiInhalt(inhalt, t_Inhalt))
            return Zahlenfolge(inhalt, form.tupel, ziel, [&](std::u16string_view tupeltext,
                                                                          double (&werte)[3]) {
                return a.LiesZahlen(Schmal(tupeltext), ' ', '.', form.tupel, werte);
            });
    }
    std::string inhalt = element.getContentText();
    if (folge)
        return a.LiesZahlenfolge(inhalt, form.tupel, ziel);
    return a.LiesTupeltext(inhalt, form, ziel);
}

template int XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::LiesPosZahlen(XMLAdapter&, XercesXML::DOMNode const&,
                                                                       double (&)[3]);
template int XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::LiesPosZahlen(XMLAdapter&,
                                                                             Gml::Aufzeichnungsknoten const&,
                                                                             double (&)[3]);
template XMLAdapter::Tupelform
XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::TupelformVon(XMLAdapter&, XercesXML::DOMNode const&, Text const&, bool);
template XMLAdapter::Tupelform XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::TupelformVon(
    XMLAdapter&, Gml::Aufzeichnungsknoten const&, Text const&, bool);
template std::size_t XMLAdapter::Gmlzugriff<XercesXML::DOMNode>::LiesTupel(XMLAdapter&, XercesXML::DOMNode const&,
                                                                           Tupelform const&, Tupelziel&);
template std::size_t XMLAdapter::Gmlzugriff<Gml::Aufzeichnungsknoten>::LiesTupel(XMLAdapter&,
                                                                                 Gml::Aufzeichnungsknoten const&,
                                                                                 Tupelform const&, Tupelziel&);

std::size_t XMLAdapter::LiesTupel(XercesXML::DOMNode const& element, Tupelform const& form, Tupelziel& ziel)
{
    return Gmlzugriff<XercesXML::DOMNode>::LiesTupel(*this, element, form, ziel);
}

std::size_t XMLAdapter::LiesTupeltext(std::string& inhalt, Tupelform const& form, Tupelziel& ziel)
{
    // Line breaks and tabs separate like blanks, so that a line break alone
    // between two numbers does not join them.
    if (IstLeer(form.ts))
        for (char& c : inhalt)
            if (IstLeer(c))
                c = ' ';
    // A tuple is the text between two tuple separators; the position reading
    // splits it into its numbers.
    std::string_view const text(inhalt);
    std::size_t anfang = 0, tupel = 0;
    bool sichtbar = false; // the tuple holds more than blanks
    int zahlen = 0;
    char vorigesZeichen = ' ';
    auto lies = [&](std::string_view token) {
        double werte[3] = {0.0, 0.0, 0.0};
        int const anzahl = LiesZahlen(token, form.cs, form.komma, form.tupel, werte);
        ziel.Nimm(werte, anzahl);
        ++tupel;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char const c = text[i];
        // A number ends at a separator that follows it; repeated blanks
        // count once.
        if (c == form.ts && sichtbar && !(IstLeer(c) && IstLeer(vorigesZeichen)))
            ++zahlen;
        if (c == form.ts && (form.tupel == -1 || zahlen == form.tupel)) {
            if (sichtbar)
                lies(text.substr(anfang, i - anfang));
            anfang = i + 1;
            sichtbar = false;
            zahlen = 0;
            continue;
        }
        if (!IstLeer(c))
            sichtbar = true;
        vorigesZeichen = c;
    }
    if (sichtbar)
        lies(text.substr(anfang));
    return tupel;
}

std::size_t XMLAdapter::LiesZahlenfolge(std::string_view text, int tupel, Tupelziel& ziel)
{
    // Blanks, tabs and line breaks separate the numbers, and each tupel of
    // them make a tuple: what the tuple walk finds, in one pass without
    // cutting the text. A tuple that is short or holds a number that is none
    // is handed to LiesZahlen, which reports it as the walk would.
    return Zahlenfolge(text, tupel, ziel, [&](std::string_view tupeltext, double (&werte)[3]) {
        return LiesZahlen(tupeltext, ' ', '.', tupel, werte);
    });
}

XMLAdapter::Bezugssysteme const& XMLAdapter::BezugssystemeVon(Text const& srsName)
{
    // The tables behind an srsName are the kernel's own and never change; an
    // entry, once made, stays where it is.
    // A run keeps the last one: a document's geometry mostly repeats its srsName.
    Fuelllauf::Stand* const lauf = Fuelllauf::Offen(this);
    if (lauf != nullptr && lauf->systeme != nullptr && lauf->srs == srsName)
        return *lauf->systeme;
    std::string schluessel = srsName.AlsString();
    Sync::RegionLock sperre(&m_Cachesperre);
    auto eintrag = m_BezugssystemeNachSrs.find(schluessel);
    if (eintrag == m_BezugssystemeNachSrs.end())
        eintrag = m_BezugssystemeNachSrs.emplace(std::move(schluessel), LeiteBezugssystemeAb(srsName)).first;
    if (lauf != nullptr) {
        lauf->srs = srsName;
        lauf->systeme = &eintrag->second;
    }
    return eintrag->second;
}

void XMLAdapter::getCoordinates(std::vector<VerdilObjekt*>& aus, XercesXML::DOMNode const& element,
                                Statistik& statistik, Objektartfilter const* filter, Text& srsName,
                                Datenbestand* ziel, bool posList, bool direkt)
{
    Tupelform const form = TupelformVon(element, srsName, posList);
    Bezugssysteme const systeme = LeiteBezugssystemeAb(form.srs);

    // One position per tuple, made as soon as its numbers are read.
    struct Positionen : Tupelziel {
        XMLAdapter& adapter;
        std::vector<VerdilObjekt*>& aus;
        Statistik& statistik;
        Objektartfilter const* filter;
        Datenbestand* ziel;
        Bezugssysteme const& systeme;
        bool direkt;
        Positionen(XMLAdapter& a, std::vector<VerdilObjekt*>& o, Statistik& s, Objektartfilter const* f,
                   Datenbestand* z, Bezugssysteme const& b, bool d)
            : adapter(a), aus(o), statistik(s), filter(f), ziel(z), systeme(b), direkt(d)
        {
        }
        void Nimm(double const (&werte)[3], int anzahl) override
        {
            if (direkt) {
                aus.push_back(adapter.KompaktePosition(werte, anzahl, systeme, ziel));
                return;
            }
            // A position object is made in the target dataset at once: moving
            // it there afterwards costs as much again.
            VerdilObjekt* gelesen = adapter.NeuePosition(werte, anzahl, statistik, filter, ziel);
            auto* p = dynamic_cast<Fachobjekt*>(gelesen);
            // Held by its address while the list's later positions are made.
            if (p != nullptr)
                p->Fixiere(true);
            aus.push_back(gelesen);
            if (auto* k = dynamic_cast<Koordinate*>(gelesen))
                TrageSystemeEin(*k, systeme);
            else if (p != nullptr)
                adapter.SrsAnPosition(p, systeme);
        }
    } positionen(*this, aus, statistik, filter, ziel, systeme, direkt);

    // What this call made goes again when a later tuple fails.
    std::size_t const vorher = aus.size();
    try {
        LiesTupel(element, form, positionen);
    } catch (...) {
        for (std::size_t i = vorher; i < aus.size(); ++i)
            if (aus[i] != nullptr)
                aus[i]->Vernichte();
        aus.resize(vorher);
        throw;
    }

    std::size_t const gelesen = aus.size() - vorher;
    if (form.angekuendigt >= 0 && gelesen != static_cast<std::size_t>(form.angekuendigt)) {
        Text meldung = Text(M::kAnzahlGenannt) + Text(std::to_string(form.angekuendigt)) + Text(M::kPunkt);
        if (form.angekuendigt != 1)
            meldung += Text("en");
        meldung += Text(M::kEnthaeltJedoch) + Text(std::to_string(gelesen)) + Text(M::kPunkt);
        if (gelesen != 1)
            meldung += Text("e");
        Umgebung::Melde(-1, meldung, mt_warnung, pt_meldungen);
    }
}

} // namespace Verdil

#include "schema/Fachbedeutungsleser.h"

#include "AufzaehlungenBasis.h"
#include "Umgebung.h"
#include "schema/Fachbedeutungsmeldungen.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace Verdil::Fachbedeutungstabellen {

using namespace Fachbedeutungsmeldung;

namespace {

// The key of the catch-all row of a symbol kind.
constexpr char kSonstiges[] = "99999.9999";
// Characters a key may hold; a key is at most kMaxKennung long.
constexpr char kKennungszeichen[] = ".-#0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kMaxKennung = 10;
// The kind of a line without one.
constexpr char kOhneArt[] = " ";
// A second column holding this is a header, not a code (letter case counts).
constexpr char kSpalteFachbedeutung[] = "Fachbedeutung";
constexpr char kVersion[] = "version";

// The header: its columns in lower case contain these, in this order, and are
// expected to read exactly so.
struct Spaltenkopf {
    char const* teil;
    char const* name;
};
constexpr Spaltenkopf kKopf[] = {
    {"datum", "Datum"},       {"fachbe", "Fachbedeutung"}, {"ras", "RAS-Verm"},
    {"bezei", "Bezeichnung"}, {"symbol", "Symbolart"},     {"landes", "Landescode"},
};

// The symbol kinds; each missing catch-all row is reported in this order.
constexpr char const* kArtenMitSonstiges[] = {"Punkt", "Linie", "Flaeche", "Volumen", "Text"};
constexpr char const* kGueltigeArten[] = {"Text", "Punkt", "Linie", "Flaeche", "Volumen"};
// Misspellings of symbol kinds that the reader corrects.
struct Korrektur {
    char const* falsch;
    char const* richtig;
};
constexpr Korrektur kKorrekturen[] = {
    {"Texr", "Text"}, {"punkt", "Punkt"}, {"linie", "Linie"}, {"Fläche", "Flaeche"}, {"volumen", "Volumen"},
};

using Felder = std::vector<std::string>;

// Lower case of the ASCII letters: every text it is compared with is ASCII.
std::string Klein(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Trimme(std::string const& s)
{
    constexpr char kWeiss[] = " \t\r\n";
    std::size_t const anfang = s.find_first_not_of(kWeiss);
    if (anfang == std::string::npos)
        return std::string();
    return s.substr(anfang, s.find_last_not_of(kWeiss) - anfang + 1);
}

// The number right-aligned in a field of the width.
std::string Rechts(std::size_t zahl, std::size_t breite)
{
    std::string text = std::to_string(zahl);
    return text.size() < breite ? std::string(breite - text.size(), ' ') + text : text;
}

// One line into its fields: ";" ends a field outside double quotes; a quote
// opens or closes a quoted section, and a doubled quote inside one stands for a
// quote, kept as backslash and quote; "$" and "@" stand for ";".
Felder Zerlege(std::string const& zeile)
{
    Felder felder(1);
    bool zitiert = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        char const c = zeile[i];
        if (c == '"') {
            if (zitiert && i + 1 < zeile.size() && zeile[i + 1] == '"') {
                felder.back() += "\\\"";
                ++i;
            } else {
                zitiert = !zitiert;
            }
        } else if (c == ';' && !zitiert) {
            felder.emplace_back();
        } else if (c == '$' || c == '@') {
            felder.back() += ';';
        } else {
            felder.back() += c;
        }
    }
    for (std::string& feld : felder)
        feld = Trimme(feld);
    return felder;
}

bool IstKopf(Felder const& felder)
{
    if (felder.size() < 6)
        return false;
    for (std::size_t i = 0; i < 6; ++i)
        if (Klein(felder[i]).find(kKopf[i].teil) == std::string::npos)
            return false;
    return true;
}

bool IstGueltigeArt(std::string const& art)
{
    return std::any_of(std::begin(kGueltigeArten), std::end(kGueltigeArten),
                       [&](char const* a) { return art == a; });
}

// The collected report; lines are kept only when one is asked for.
class Bericht {
public:
    explicit Bericht(std::vector<std::string>* zeilen) : m_pZeilen(zeilen) {}
    bool Aktiv() const { return m_pZeilen != nullptr; }
    void operator()(std::string zeile)
    {
        if (m_pZeilen)
            m_pZeilen->push_back(std::move(zeile));
    }

private:
    std::vector<std::string>* m_pZeilen;
};

struct Rohzeile {
    Felder felder;
    std::string art;
};

// The symbol kind of a line of five or more fields; reports and corrects a
// kind that is not one of the five.
void PruefeSymbolart(Felder& felder, std::size_t nummer, Bericht& bericht)
{
    std::string& art = felder[4];
    if (IstGueltigeArt(art))
        return;
    std::string zeile = kZeile + Rechts(nummer, 5) + kUngueltigeSymbolart + art + "\"";
    for (Korrektur const& k : kKorrekturen) {
        if (art == k.falsch) {
            art = k.richtig;
            zeile += kKorrigiert;
            break;
        }
    }
    bericht(std::move(zeile));
}

} // namespace

int LiesZeilen(std::istream& ein, Text const& versionstext, std::vector<Dateizeile>& zeilen,
               std::vector<std::string>* berichtszeilen)
{
    zeilen.clear();
    Bericht bericht(berichtszeilen);
    std::string const version = versionstext.AlsString();
    std::multimap<std::string, Rohzeile> gelesen;
    std::map<std::string, std::size_t> anzahlJeArt;
    std::size_t gesamt = 0;

    std::string zeile;
    std::size_t nummer = 0;
    while (std::getline(ein, zeile)) {
        ++nummer;
        Felder felder = Zerlege(zeile);
        if (std::all_of(felder.begin(), felder.end(), [](std::string const& f) { return f.empty(); }))
            continue;
        if (felder.size() <= 2) {
            if (felder.size() == 2 && nummer <= 2 && Klein(felder[0]) == kVersion && felder[1] != version)
                bericht(kVersionsangabe + felder[1] + kNichtVerlangt + version);
            continue;
        }

        std::string art = kOhneArt;
        if (felder.size() >= 5) {
            if (nummer <= 2 && IstKopf(felder)) {
                std::string abweichend;
                for (std::size_t i = 0; i < 6; ++i)
                    if (felder[i] != kKopf[i].name)
                        abweichend += (abweichend.empty() ? "" : " ") + felder[i];
                if (!abweichend.empty())
                    bericht(kSpaltenueberschrift + abweichend);
            } else {
                PruefeSymbolart(felder, nummer, bericht);
            }
            if (!felder[4].empty())
                art = felder[4];
        }

        if (felder.size() >= 4 && !felder[1].empty() &&
            felder[1].find(kSpalteFachbedeutung) == std::string::npos) {
            std::string schluessel = felder[1];
            gelesen.emplace(std::move(schluessel), Rohzeile{std::move(felder), art});
            ++anzahlJeArt[art];
            ++gesamt;
        }
    }
    if (ein.bad())
        return kAbgebrochen;

    std::set<std::string> mitSonstiges;
    std::map<std::pair<std::string, std::string>, std::size_t> mehrfach;
    std::vector<std::pair<std::string, std::string>> reihenfolge; // key and kind of each row kept
    for (auto& [schluessel, roh] : gelesen) {
        roh.felder.resize(std::max<std::size_t>(roh.felder.size(), 6));
        if (schluessel == kSonstiges)
            mitSonstiges.insert(roh.felder[4]);
        if (schluessel.size() > kMaxKennung) {
            bericht(kKennung + schluessel + kSymbolart + roh.art + kUngueltigeLaenge);
            continue;
        }
        std::size_t const falsch = schluessel.find_first_not_of(kKennungszeichen);
        if (falsch != std::string::npos)
            bericht(kKennung + schluessel + kSymbolart + roh.art + kUngueltigesZeichen +
                    std::to_string(falsch) + ".");
        Dateizeile ergebnis;
        ergebnis.kennung = schluessel;
        for (std::size_t i = 0; i < 6; ++i)
            ergebnis.felder[i] = std::move(roh.felder[i]);
        if (bericht.Aktiv()) {
            ++mehrfach[{schluessel, roh.art}];
            reihenfolge.emplace_back(schluessel, roh.art);
        }
        zeilen.push_back(std::move(ergebnis));
    }

    if (bericht.Aktiv()) {
        for (char const* art : kArtenMitSonstiges)
            if (mitSonstiges.count(art) == 0)
                bericht(kSchluesselFehltVor + std::string(art) + kSchluesselFehltNach);
        bericht(kSymbolarten);
        for (auto const& [art, anzahl] : anzahlJeArt)
            bericht((art == kOhneArt ? std::string(kKeineArt) : art) + "\t\t" + Rechts(anzahl, 6));
        bericht(kAlleArten + std::string("\t\t") + Rechts(gesamt, 6));
        bericht(kMehrfach);
        bool keine = true;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (mehrfach[reihenfolge[i]] < 2)
                continue;
            keine = false;
            bericht(reihenfolge[i].first + "@" + reihenfolge[i].second + "\t\t" + zeilen[i].felder[3]);
        }
        if (keine)
            bericht(kKeine);
    }
    return kGelesen;
}

int readfile(bool bericht, Text const& pfad, Text const& versionstext, std::vector<Dateizeile>& zeilen)
{
    zeilen.clear();
    std::vector<std::string> berichtszeilen;
    berichtszeilen.push_back(kLade + versionstext.AlsString() + "\"");

    std::string const name = pfad.AlsString();
    std::ifstream ein;
    std::error_code fehler;
    // Only a regular file (or a link to one) is a code list: a directory opens
    // as an empty stream here, and a pipe or device would block or never end.
    if (std::filesystem::is_regular_file(name, fehler))
        ein.open(name, std::ios::binary);
    int ergebnis = kNichtGefunden;
    if (ein.is_open())
        ergebnis = LiesZeilen(ein, versionstext, zeilen, bericht ? &berichtszeilen : nullptr);
    else
        berichtszeilen.push_back(kEingabedatei + name + kNichtGefundenAusruf);
    if (ergebnis != kGelesen)
        zeilen.clear();

    if (bericht) {
        std::string const umbruch = Umgebung::GibZeilenumbruch().AlsString();
        std::string text;
        for (std::string const& z : berichtszeilen)
            text += z + umbruch;
        Umgebung::Melde(-1, Text(text), mt_info, pt_meldungen);
    }
    return ergebnis;
}

} // namespace Verdil::Fachbedeutungstabellen

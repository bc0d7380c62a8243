#pragma once
// Two documents the XML writer wrote, compared regardless of the order of
// their members: each top-level element as one text, the identifiers the
// writer or the store made by number masked, counted.

#include <algorithm>
#include <map>
#include <string>

namespace VerdilTest {

inline bool Ziffern(std::string const& s, std::size_t von, std::size_t bis)
{
    return von < bis &&
        std::all_of(s.begin() + static_cast<long>(von), s.begin() + static_cast<long>(bis),
                    [](char c) { return c >= '0' && c <= '9'; });
}

// An identifier the writer or the store made by number: "Curve.1604",
// "Strassenpunkt_495209", "direct_position.3", "Verdil.7.12", "FC_1191". Its
// number depends on the order objects were made in.
inline bool IstVergeben(std::string const& id)
{
    if (id.rfind("Verdil.", 0) == 0 || id.rfind("FC_", 0) == 0)
        return true;
    std::size_t const trenner = id.find_last_of("._");
    if (trenner == std::string::npos || !Ziffern(id, trenner + 1, id.size()) || trenner == 0)
        return false;
    return std::all_of(id.begin(), id.begin() + static_cast<long>(trenner),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; });
}

// The line with the numbers of identifiers made by number replaced by "#".
inline void Normiere(std::string& zeile)
{
    for (char const* vor : {"gml:id=\"", "xlink:href=\"#"}) {
        std::size_t const laenge = std::char_traits<char>::length(vor);
        for (std::size_t i = zeile.find(vor); i != std::string::npos; i = zeile.find(vor, i + 1)) {
            std::size_t const anfang = i + laenge, ende = zeile.find('"', anfang);
            if (ende == std::string::npos)
                break;
            std::string const id = zeile.substr(anfang, ende - anfang);
            if (!IstVergeben(id))
                continue;
            std::size_t const stamm = id.find_first_of("0123456789");
            zeile.replace(anfang + stamm, ende - anfang - stamm, "#");
        }
    }
}

// The members and other top-level elements of a written document, each as
// one normalised text, counted: equal when the documents hold the same
// elements in any order. The head's name, time stamp and digest differ by run.
// Read line by line in place: a test takes it over large documents unoptimised.
inline std::map<std::string, int> Elemente(std::string const& dokument)
{
    auto beginnt = [](std::string const& text, char const* vor) { return text.rfind(vor, 0) == 0; };
    std::map<std::string, int> elemente;
    std::string zeile, element;
    bool offen = false;
    for (std::size_t anfang = 0; anfang < dokument.size();) {
        std::size_t ende = dokument.find('\n', anfang);
        if (ende == std::string::npos)
            ende = dokument.size();
        zeile.assign(dokument, anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile.find("time_stamp>") != std::string::npos || zeile.find(":name>") != std::string::npos ||
            beginnt(zeile, "<!-- Hash-Summe"))
            continue;
        Normiere(zeile);
        bool const oben = beginnt(zeile, "    ") && zeile.size() > 4 && zeile[4] != ' ';
        bool const schliesst = oben && beginnt(zeile, "    </");
        if (oben && !offen && zeile.compare(zeile.size() - 2, 2, "/>") != 0 && !schliesst) {
            element = zeile;
            offen = true;
            continue;
        }
        if (offen) {
            element += '\n';
            element += zeile;
            if (schliesst) {
                ++elemente[element];
                offen = false;
            }
            continue;
        }
        ++elemente[zeile];
    }
    return elemente;
}

// What differs: the first element each side has more often, for the message,
// each side under its name.
inline std::string Unterschied(std::map<std::string, int> const& soll, std::map<std::string, int> const& ist,
                               char const* sollName = "expected", char const* istName = "actual")
{
    std::string text;
    auto erstes = [](std::map<std::string, int> const& a, std::map<std::string, int> const& b) {
        int anzahl = 0;
        std::string beispiel;
        for (auto const& [element, n] : a) {
            auto const it = b.find(element);
            int const fehlt = n - (it == b.end() ? 0 : it->second);
            if (fehlt > 0) {
                anzahl += fehlt;
                if (beispiel.empty())
                    beispiel = element.substr(0, 1500);
            }
        }
        return std::to_string(anzahl) + (beispiel.empty() ? std::string() : ", e.g.\n" + beispiel);
    };
    text += std::string("only ") + sollName + ": " + erstes(soll, ist) + "\nonly " + istName + ": " +
        erstes(ist, soll);
    return text;
}

} // namespace VerdilTest

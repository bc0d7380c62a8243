// GML coordinate reading of the DOM node handle.
#include "xml/DOMNode.h"

#include "xml/Exception.h"
#include "xml/XercesXMLTexte.h"

#include <cctype>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

namespace XercesXML {

namespace {

namespace T = Texte;

// A coordinate as text: blanks around it are allowed, nothing else. The number
// is read in the classic form whatever the locale ("+" allowed, no "inf" or
// "nan", no number too large for a double).
double LiesZahl(std::string const& text)
{
    auto istBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    char const* anfang = text.data();
    char const* ende = text.data() + text.size();
    while (anfang < ende && istBlank(*anfang))
        ++anfang;
    while (ende > anfang && istBlank(ende[-1]))
        --ende;
    char const* zahl = anfang;
    bool const plus = zahl < ende && *zahl == '+';
    if (plus)
        ++zahl;
    double wert = 0.0;
    bool gut = false;
    char const* ziffer = !plus && zahl < ende && *zahl == '-' ? zahl + 1 : zahl;
    if (ziffer < ende && (std::isdigit(static_cast<unsigned char>(*ziffer)) || *ziffer == '.')) {
        auto const [stelle, fehler] = std::from_chars(zahl, ende, wert, std::chars_format::general);
        gut = fehler == std::errc() && stelle == ende;
    }
    if (!gut)
        throw ConversionError(T::kCoordinate + text + T::kNotNumeric);
    return wert;
}

// Every blank directly after an occurrence of the separator goes, also those a
// removal brings next to it.
std::string OhneBlankDanach(std::string const& text, std::string const& trenner)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && ergebnis.size() >= trenner.size() &&
            ergebnis.compare(ergebnis.size() - trenner.size(), trenner.size(), trenner) == 0)
            continue;
        ergebnis.push_back(c);
    }
    return ergebnis;
}

// The same for blanks directly before the separator: read backwards.
std::string OhneBlankDavor(std::string const& text, std::string const& trenner)
{
    std::string ergebnis = OhneBlankDanach(std::string(text.rbegin(), text.rend()),
                                           std::string(trenner.rbegin(), trenner.rend()));
    return std::string(ergebnis.rbegin(), ergebnis.rend());
}

// Tabs and line ends become blanks, runs of blanks one blank.
std::string NormalisiereBlanks(std::string const& text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
        if (c == ' ' && !ergebnis.empty() && ergebnis.back() == ' ')
            continue;
        ergebnis.push_back(c);
    }
    return ergebnis;
}

// One tuple of a coordinates text: exactly dimension values, each ended by the
// coordinate separator.
void LiesTupel(std::string tupel, std::string const& dezimal, std::string const& cs, unsigned dimension,
               std::vector<double>& aus)
{
    std::size_t const basis = aus.size();
    aus.resize(basis + dimension, 0.0);
    tupel += cs;
    unsigned gelesen = 0;
    for (std::size_t stelle = 0;;) {
        std::size_t const ende = tupel.find(cs, stelle);
        if (ende == std::string::npos)
            break;
        std::string wert = tupel.substr(stelle, ende - stelle);
        std::size_t const komma = wert.find(dezimal);
        if (komma != std::string::npos)
            wert.replace(komma, dezimal.size(), ".");
        double const zahl = LiesZahl(wert);
        if (gelesen == dimension)
            throw FormatError(T::kTooManyCoordinates);
        aus[basis + gelesen++] = zahl;
        stelle = ende + cs.size();
    }
    if (gelesen < dimension)
        throw FormatError(T::kNotEachCoordinate);
}

// A declared dimension of the positions must be the one asked for: reading
// three numbers as two would shift every position after the first.
void PruefeSrsDimension(DOMNode const& element, DOMNode const& geometrie, unsigned dimension)
{
    std::string angabe = element.getAttributeByName("srsDimension");
    if (angabe.empty())
        angabe = geometrie.getAttributeByName("srsDimension");
    if (!angabe.empty() && angabe != std::to_string(dimension))
        throw FormatError(T::kSrsDimension + angabe + T::kSrsDimensionDiffers + std::to_string(dimension) +
                          ".");
}

// A position element: X, Y and Z children, each at most once meaningful.
void LiesCoord(DOMNode const& coord, unsigned dimension, std::vector<double>& aus)
{
    std::size_t const basis = aus.size();
    aus.resize(basis + dimension, 0.0);
    std::vector<bool> gelesen(dimension, false);
    for (DOMNode kind = coord.getFirstChild(); kind.isValid(); kind = kind.getNextSibling()) {
        if (!kind.isElement())
            continue;
        std::string const name = kind.getNodeName();
        unsigned const index = name == "X" ? 0 : name == "Y" ? 1 : name == "Z" ? 2 : 3;
        if (index == 3)
            continue;
        if (index >= dimension)
            throw FormatError(T::kDimensionPermits + name + T::kCoordinateSuffix);
        aus[basis + index] = LiesZahl(kind.getContentText());
        gelesen[index] = true;
    }
    for (bool da : gelesen)
        if (!da)
            throw FormatError(T::kNotEachCoordinate);
}

// A tuple text: blanks around the separators go; an empty tuple ends the text.
void LiesCoordinates(DOMNode const& element, unsigned dimension, std::vector<double>& aus)
{
    auto attribut = [&element](char const* name, char const* vorgabe) {
        std::string wert = element.getAttributeByName(name);
        return wert.empty() ? std::string(vorgabe) : wert;
    };
    std::string const dezimal = attribut("decimal", ".");
    std::string const cs = attribut("cs", ",");
    std::string const ts = attribut("ts", " ");

    std::string text = NormalisiereBlanks(element.getContentText());
    text = OhneBlankDanach(text, cs);
    text = OhneBlankDavor(text, cs);
    text = OhneBlankDanach(text, ts);
    text = OhneBlankDavor(text, ts);
    text += ts;
    for (std::size_t stelle = 0;;) {
        std::size_t const ende = text.find(ts, stelle);
        if (ende == std::string::npos || ende == stelle)
            return;
        LiesTupel(text.substr(stelle, ende - stelle), dezimal, cs, dimension, aus);
        stelle = ende + ts.size();
    }
}

// GML 3: numbers separated by white space, one position (pos) or any number of
// them (posList).
void LiesPos(DOMNode const& element, DOMNode const& geometrie, unsigned dimension, bool liste,
             std::vector<double>& aus)
{
    PruefeSrsDimension(element, geometrie, dimension);
    std::string const text = element.getContentText();
    std::size_t const basis = aus.size();
    if (!liste)
        aus.resize(basis + dimension, 0.0);
    std::size_t anzahl = 0;
    auto istBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t stelle = 0; stelle < text.size();) {
        if (istBlank(text[stelle])) {
            ++stelle;
            continue;
        }
        std::size_t ende = stelle;
        while (ende < text.size() && !istBlank(text[ende]))
            ++ende;
        double const zahl = LiesZahl(text.substr(stelle, ende - stelle));
        if (!liste && anzahl == dimension)
            throw FormatError(T::kTooManyCoordinates);
        if (liste && anzahl % dimension == 0)
            aus.resize(aus.size() + dimension, 0.0);
        aus[basis + anzahl++] = zahl;
        stelle = ende;
    }
    if (anzahl % dimension != 0 || (!liste && anzahl < dimension))
        throw FormatError(T::kNotEachCoordinate);
}

} // namespace

void DOMNode::getCoordinates(unsigned dimension, std::vector<double>& out) const
{
    if (!isValid())
        throw NullPointer(Texte::kNullPointer);
    out.clear();
    if (dimension == 0)
        throw FormatError(T::kDimensionZero);
    // Element children only: a processing instruction carries its target as name.
    for (DOMNode kind = getFirstChild(); kind.isValid(); kind = kind.getNextSibling()) {
        if (!kind.isElement())
            continue;
        std::string const name = kind.getNodeName();
        if (name == "coord")
            LiesCoord(kind, dimension, out);
        else if (name == "coordinates")
            LiesCoordinates(kind, dimension, out);
        else if (name == "pos" || name == "posList")
            LiesPos(kind, *this, dimension, name == "posList", out);
    }
}

} // namespace XercesXML

// The toolkit's failures in one German line. The parser's reports of a place
// in a document are the toolkit's own texts (SAXMeldungen.h for the SAX side,
// XercesXMLTexte.h for the DOM side); every exception that wraps one keeps it in
// its detail, so the place is read back from there.
#include "xml/Exception.h"

#include "base/Katalogdienste.h"
#include "xml/SAXMeldungen.h"
#include "xml/XercesXMLTexte.h"

#include <cstring>
#include <vector>

namespace XercesXML {

namespace {

char const kDomaene[] = "Xerces";
char const kOhneEintrag[] = "SafetyException"; // the one class without an entry

struct Fundstelle {
    std::string datei;
    std::string zeile;
    std::string spalte;
    std::string grund;
};

bool Folgt(std::string const& s, std::size_t& pos, char const* text)
{
    std::size_t const n = std::strlen(text);
    if (s.compare(pos, n, text) != 0)
        return false;
    pos += n;
    return true;
}

std::string Ziffern(std::string const& s, std::size_t& pos)
{
    std::size_t const anfang = pos;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
        ++pos;
    return s.substr(anfang, pos - anfang);
}

// The rest of the line at pos, without its end.
std::string Zeile(std::string const& s, std::size_t pos)
{
    std::size_t const ende = s.find_first_of("\r\n", pos);
    return s.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
}

// A report that begins with the file name at anfang: the name up to ort, then
// the line, trenner, the column, a line end, the blanks vor the message, the
// message's word and the message on its own line.
bool Lies(std::string const& s, std::size_t anfang, char const* ort, char const* trenner, char const* wort,
          Fundstelle& f)
{
    std::size_t pos = s.find(ort, anfang);
    if (pos == std::string::npos || s.find('\n', anfang) < pos)
        return false;
    f.datei = s.substr(anfang, pos - anfang);
    pos += std::strlen(ort);
    f.zeile = Ziffern(s, pos);
    if (f.zeile.empty() || !Folgt(s, pos, trenner))
        return false;
    f.spalte = Ziffern(s, pos);
    if (f.spalte.empty() || !Folgt(s, pos, "\n"))
        return false;
    while (pos < s.size() && s[pos] == ' ')
        ++pos;
    if (!Folgt(s, pos, wort))
        return false;
    f.grund = Zeile(s, pos);
    return true;
}

// The first report of the kind (SAX or, where it has one, DOM form) in the text.
bool Suche(std::string const& s, char const* sax, char const* dom, Fundstelle& f)
{
    for (std::size_t pos = s.find(sax); pos != std::string::npos; pos = s.find(sax, pos + 1))
        if (Lies(s, pos + std::strlen(sax), SAXMeldung::kInZeile, SAXMeldung::kSpalte, SAXMeldung::kNachricht, f))
            return true;
    if (dom == nullptr)
        return false;
    std::string const domKopf = std::string(dom) + Texte::kReportFile;
    for (std::size_t pos = s.find(domKopf); pos != std::string::npos; pos = s.find(domKopf, pos + 1))
        if (Lies(s, pos + domKopf.size(), Texte::kReportLine, Texte::kReportColumn, Texte::kReportMessage, f))
            return true;
    return false;
}

// The report that says why: the fatal error that ended the parse, else the
// first error, else (only where asked) the first warning, which only the SAX
// side reports.
bool Fundort(std::string const& s, bool warnungen, Fundstelle& f)
{
    return Suche(s, SAXMeldung::kSchwererFehler, Texte::kReportFatal, f) ||
        Suche(s, SAXMeldung::kFehler, Texte::kReportError, f) ||
        (warnungen && Suche(s, SAXMeldung::kWarnung, nullptr, f));
}

// Line breaks, with the blanks around them, become one blank.
std::string Flach(std::string const& s)
{
    std::string ergebnis;
    ergebnis.reserve(s.size());
    bool umbruch = false;
    for (char c : s) {
        if (c == '\n' || c == '\r') {
            umbruch = true;
            while (!ergebnis.empty() && (ergebnis.back() == ' ' || ergebnis.back() == '\t'))
                ergebnis.pop_back();
            continue;
        }
        if (umbruch && (c == ' ' || c == '\t'))
            continue;
        if (umbruch && !ergebnis.empty())
            ergebnis.push_back(' ');
        umbruch = false;
        ergebnis.push_back(c);
    }
    return ergebnis;
}

std::string Ortstext(Fundstelle const& f)
{
    return Katalogtext(f.datei.empty() ? "ParsingErrorLine" : "ParsingErrorAt",
                       {Flach(f.datei), f.zeile, f.spalte, Flach(f.grund)});
}

} // namespace

std::string Katalogtext(char const* key, std::initializer_list<std::string> parameters)
{
    std::vector<char const*> werte;
    for (std::string const& p : parameters)
        werte.push_back(p.c_str());
    std::string text;
    if (!Verdil::GibKatalogdienste()->GibText(kDomaene, key, werte, text))
        Verdil::GibKatalogdienste()->GibNichtGefunden({kDomaene, key, ""}, text);
    return text;
}

std::string Meldungszeile(Exception const& e)
{
    if (!e.getMeldung().empty())
        return Flach(e.getMeldung());
    std::string const detail = e.getMessage();
    Fundstelle f;
    if (Fundort(detail, false, f))
        return Ortstext(f);
    std::string const flach = Flach(detail);
    if (std::strcmp(e.key(), kOhneEintrag) == 0)
        return flach;
    std::string const klasse = e.message();
    if (flach.empty())
        return klasse;
    // A detail the thrower began with the class's text already says it.
    if (flach.compare(0, klasse.size(), klasse) == 0)
        return flach;
    return klasse + " " + flach;
}

std::string Berichtszeile(std::string const& bericht)
{
    Fundstelle f;
    if (Fundort(bericht, true, f))
        return Ortstext(f);
    return Flach(bericht);
}

} // namespace XercesXML

/*
 * Passes the parser's findings on as messages of the environment. The three callbacks differ only
 * in the level they give ausgabe, which formats the line, stores it and then chooses severity and
 * message key by level.
 */
#include "reader/XercesXMLErrorHandler.h"

#include "AufzaehlungenBasis.h"
#include "Text.h"
#include "Umgebung.h"
#include "reader/Adaptermeldungen.h"
#include "xml/Exception.h"

namespace Verdil {

void XercesXMLErrorHandler::warning(std::string const& text)
{
    ausgabe(text.c_str(), 1);
}

void XercesXMLErrorHandler::error(std::string const& text)
{
    ausgabe(text.c_str(), 2);
}

void XercesXMLErrorHandler::fatalError(std::string const& text)
{
    ausgabe(text.c_str(), 3);
}

void XercesXMLErrorHandler::ausgabe(char const* text, int stufe)
{
    // One line of the log for each of the parser's reports.
    m_strLetzte = XercesXML::Berichtszeile(text);
    // Comes after m_strLetzte is set, so GibLetzteZeile answers even when nothing is reported.
    if (m_bStumm || Umgebung::Beendend())
        return;
    Text const zeile(m_strLetzte);
    switch (stufe) {
    case 1:
        Umgebung::Meldung(zeile, mt_warnung, Adaptermeldung::kSchluesselWarnung);
        break;
    case 2:
        Umgebung::Meldung(zeile, mt_fehler, Adaptermeldung::kSchluesselFehler);
        break;
    default:
        Umgebung::Meldung(zeile, mt_abbruch, Adaptermeldung::kSchluesselAbbruch);
        break;
    }
}

} // namespace Verdil

// The control file of a transfer: key=value lines read into the control-file
// entries of the metadata. The file is trusted input (its "sqlscript" entries
// are run as they stand at the end of a transfer), but no line can break the
// reading: every refused line is reported and the reading goes on.

#include "sql/DbMetadaten.h"

#include "AlsText.h"
#include "Dateihilfen.h"
#include "Textwerkzeuge.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichermeldungen.h"
#include "sql/Speichernamen.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace Verdil {

namespace M = Speichermeldung;
namespace N = Speichername;

namespace {

// The script's lines, each ended by a line feed; the read that meets the end
// counts as one more line. A script that exists but cannot be read as a file
// (a directory, a device or a pipe, which might never end) is stored as its
// path.
Text LiesSkript(Text const& pfad)
{
    std::string const name = pfad.AlsString();
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(name, fehler))
        return pfad;
    std::ifstream datei(name, std::ios::binary);
    if (!datei.is_open())
        return pfad;
    std::string inhalt;
    std::string zeile;
    while (true) {
        std::getline(datei, zeile);
        inhalt += zeile;
        inhalt += '\n';
        if (!datei.good())
            break;
    }
    return Text(inhalt);
}

} // namespace

bool DbMetadaten::LiesSteuerdatei(Text const& pfad)
{
    Text const kopf = Text(M::kSteuerdatei) + pfad;
    if (!file_exists(pfad)) {
        MeldeSpeicher(kopf + Text(M::kNichtGefunden), mt_warnung);
        return false;
    }
    std::ifstream datei(pfad.AlsString(), std::ios::binary);
    bool ergebnis = true;
    unsigned int nummer = 0;
    std::string zeile;
    while (datei.good()) {
        std::getline(datei, zeile);
        ++nummer;
        if (!zeile.empty() && zeile.front() == '#')
            continue;
        std::size_t const kommentar = zeile.find('#');
        if (kommentar != std::string::npos)
            zeile.erase(kommentar);
        Text const inhalt = trim(Text(zeile), 0);
        if (inhalt.size() == 0)
            continue;
        Text const ort = kopf + Text(M::kZeile) + AlsText(nummer);
        uint32_t const gleich = inhalt.find("=");
        if (gleich == Text::npos) {
            MeldeSpeicher(ort + Text(M::kKeinGleichheitszeichen), mt_warnung);
            ergebnis = false;
            continue;
        }
        Text const schluessel = lower(trim(inhalt.substr(0, gleich), 0));
        Text const wert = trim(inhalt.substr(gleich + 1), 0);
        if (schluessel.size() == 0 || wert.size() == 0) {
            MeldeSpeicher(ort +
                              Text(schluessel.size() == 0 ? M::kLeererSchluesselZeile : M::kLeererWertZeile),
                          mt_warnung);
            ergebnis = false;
            continue;
        }
        Text gespeichert = wert;
        if (schluessel == Text(N::kStSkript)) {
            if (!file_exists(wert)) {
                MeldeSpeicher(ort + Text(M::kSkriptFehlt), mt_warnung);
                ergebnis = false;
                continue;
            }
            gespeichert = LiesSkript(wert);
        }
        Liste<Text>& werte = m_Steuerwerte[schluessel];
        bool doppelt = false;
        for (Text const& vorhanden : werte)
            doppelt = doppelt || vorhanden == gespeichert;
        if (doppelt) {
            // A password never appears in a message.
            Text const gezeigt = schluessel == Text(N::kStKennwort) ? Text(M::kMaske) : wert;
            MeldeSpeicher(ort + Text(M::kSchluesselZeile) + schluessel + Text(M::kKommaWert) + gezeigt +
                              Text(M::kMehrfach),
                          mt_warnung);
            ergebnis = false;
            continue;
        }
        werte.push_back(gespeichert);
    }
    return ergebnis;
}

} // namespace Verdil

// The two steps that close a transfer: the index statements held back while
// the tables were filled, and the follow-up scripts of the control file, each
// in a transaction of its own.

#include "sql/Viakat2Db.h"

#include "AlsText.h"
#include "Datum.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speichernamen.h"

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

bool Viakat2Db::ErzeugeIndizes(SQLVerbindung* verbindung, Fortschrittswaechter* waechter,
                               Abbruchsignal* abbruch)
{
    if (!m_Indexanweisungen.empty()) {
        double const schritt = 100.0 / static_cast<double>(m_Indexanweisungen.size());
        double fortschritt = 0.0;
        MeldeFortschritt(waechter, 0, ft_start);
        Zeitzugabe zugabe(verbindung);
        MeldeStatus(Text(M::kErzeugeIndizes));
        MeldeSpeicher(Text(M::kErzeugeIndizes) + Datum::Zeitstempel(), mt_info);
        for (Text const& anweisung : m_Indexanweisungen) {
            fortschritt += schritt;
            if (SchrittAbgebrochen(waechter, fortschritt, abbruch))
                break;
            // A failing index is logged by the connection; the data stand without it.
            verbindung->DatenAendern(anweisung);
        }
    }
    MeldeFortschritt(waechter, 0, ft_ende);
    return true;
}

bool Viakat2Db::FuehreSkripteAus(SQLVerbindung* verbindung)
{
    if (m_bAbgebrochen)
        return true;
    Liste<Text> const skripte = m_pDbMetadaten->getSteuerwerte(Text(N::kStSkript));
    if (skripte.size() == 0)
        return true;
    unsigned int const anzahl = skripte.size();
    MeldeSpeicher(Text(M::kFuehre) + AlsText(anzahl) + Text(M::kNachgelagerteSkripte) + Datum::Zeitstempel(),
                  mt_info);
    if (verbindung->getTransaktion() != nullptr)
        verbindung->CommitTransaktion();
    unsigned int nummer = 0;
    for (Text const& skript : skripte) {
        ++nummer;
        verbindung->BeginneTransaktion();
        MeldeStatus(Text(M::kSkriptStatus) + AlsText(nummer) + Text(M::kVon) + AlsText(anzahl) +
                    Text(M::kKlammerZu));
        if (verbindung->DatenAendern(skript) < 0) {
            verbindung->RollbackTransaktion();
            MeldeSpeicher(Text(M::kSkriptFehler) + AlsText(nummer), mt_info);
            return false;
        }
        verbindung->CommitTransaktion();
    }
    return true;
}

} // namespace Verdil

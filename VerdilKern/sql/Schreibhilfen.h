#pragma once
// Small helpers the steps of the writer engine share: the raised timeout of
// long statements, the progress watcher that may be absent, the status line,
// the types whose objects are key-table rows.

#include "AufzaehlungenBasis.h"
#include "Fortschrittswaechter.h"
#include "Objektart.h"
#include "Text.h"
#include "sql/SQLVerbindung.h"
#include "sql/Speicherbericht.h"

namespace Verdil {

// Statements that create, empty or drop tables run with the connection's
// timeout raised to five times its value; the old value comes back when the
// guard ends, also after an exception.
class Zeitzugabe {
public:
    explicit Zeitzugabe(SQLVerbindung* verbindung)
        : m_pVerbindung(verbindung), m_nVorher(verbindung->getTimeout())
    {
        m_pVerbindung->setTimeout(m_nVorher * 5);
    }
    ~Zeitzugabe() { m_pVerbindung->setTimeout(m_nVorher); }
    Zeitzugabe(Zeitzugabe const&) = delete;
    Zeitzugabe& operator=(Zeitzugabe const&) = delete;

private:
    SQLVerbindung* m_pVerbindung;
    int m_nVorher;
};

inline void MeldeFortschritt(Fortschrittswaechter* waechter, int wert, eFortTyp typ)
{
    if (waechter != nullptr)
        waechter->Melde(wert, typ);
}

inline void MeldeStatus(Text const& text)
{
    MeldeSpeicher(text, mt_info, pt_statuszeilen);
}

// Key tables and enumerations: their objects are rows of the catalogue's kind.
inline bool IstSchluesselart(Objektart const* art)
{
    return art != nullptr && (art->IstSchluesseltabelle() || art->IstAufzaehlung());
}

} // namespace Verdil

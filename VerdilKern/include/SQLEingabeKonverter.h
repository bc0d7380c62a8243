#pragma once
// Base of the readers that load a dataset from an SQL database (the only one is
// SpatialiteEingabeKonverter). It keeps what a host hands a reader before it
// loads: a progress watcher, a cancel signal and an output for the SQL
// protocol, none of them owned; it writes the statistics report of a loaded
// dataset and splits the stored text of an array column into its elements.

#include "AufzaehlungenBasis.h"
#include "EingabeKonverter.h"
#include "Text.h"
#include "VerdilExport.h"

#include <cstdint>
#include <vector>

namespace Verdil {
class Abbruchsignal;
class Ausgabe;
class Datenbestand;
class Fortschrittswaechter;
} // namespace Verdil

namespace Verdil {

class VERDIL_EXPORT SQLEingabeKonverter : public EingabeKonverter {
public:
    // Each stores the pointer (null allowed); the reader never destroys what it
    // points to, and forgets one that goes. A null watcher or signal lets the
    // load use the environment's.
    virtual void SetzeFortschrittswaechter(Fortschrittswaechter* waechter);
    virtual void SetzeAbbruchsignal(Abbruchsignal* signal);
    // The output the connection writes the load's statements to; one that
    // goes is forgotten (by the reader and the connections it reached).
    virtual void SetzeProtokoll(Ausgabe* protokoll);

    Fortschrittswaechter* GibFortschrittswaechter() const { return m_pFortschrittswaechter; }
    Abbruchsignal* GibAbbruchsignal() const { return m_pAbbruchsignal; }
    Ausgabe* GibProtokoll() const { return m_pProtokoll; }

    // Empties the vector, fills it with the elements of the array text (anzahl
    // bytes; a negative number counts as 0) and returns their number; see
    // SpatialiteDialekt::ZerlegeArray for the rules. wohlgeformt tells whether
    // the text is an array as the writer makes it.
    static unsigned int parseArray(std::vector<Text>& elemente, char const* zeichen, int32_t anzahl);
    static unsigned int parseArray(std::vector<Text>& elemente, char const* zeichen, int32_t anzahl,
                                   bool& wohlgeformt);

protected:
    SQLEingabeKonverter();
    // Copies the three pointers with the base; the copy is a user of what they
    // point to of its own.
    SQLEingabeKonverter(SQLEingabeKonverter const& andere);
    SQLEingabeKonverter& operator=(SQLEingabeKonverter const& andere);
    ~SQLEingabeKonverter() override;

    // The statistics report of a loaded dataset, line by line at info on the
    // message channel; nothing for null. Extended (diagnosis letters and the
    // geometry types) while the environment's converter statistics or its
    // multithreading debugging is on.
    virtual void SchreibeStatistik(Datenbestand* bestand);
    // The watcher, the signal or the protocol output goes: it is forgotten.
    void Austragen(VerdilObjekt* objekt) override;

private:
    void Melde(Text const& text, eMeldTyp typ);
    // The three pointers the reader keeps, through this alone: the reader
    // hears when what they point to goes (Austragen).
    void Halte(Fortschrittswaechter* waechter, Abbruchsignal* signal, Ausgabe* protokoll);

    Fortschrittswaechter* m_pFortschrittswaechter = nullptr;
    Abbruchsignal* m_pAbbruchsignal = nullptr;
    Ausgabe* m_pProtokoll = nullptr;
};

} // namespace Verdil

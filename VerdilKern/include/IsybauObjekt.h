#pragma once
// A facility of a drainage network read from an ISYBAU exchange file: a node
// (manhole and the like) with a point or an edge (sewer section and the like) with
// a line. Importiere reads a whole file into a new foreign dataset.

#include "Fremdobjekt.h"
#include "Text.h"

namespace Verdil {

class Eingabe;
class Fremddatenbestand;
class Geometrie;

class IsybauObjekt : public Fremdobjekt {
    friend class IsybauLeser;

public:
    // Reads the ISYBAU file of the input into a new foreign dataset, owned by the
    // caller (Vernichte). Without input an empty dataset (and a warning). A file
    // with findings (reported one by one) throws ProfilFehler 0xA0499001 "Fehler
    // beim Lesen der Isybau-Datei"; a document the XML toolkit cannot read throws
    // its error. Nothing is returned then, and nothing is left behind.
    static Fremddatenbestand* Importiere(Eingabe* eingabe);

    void SetzeKennung(Text const& kennung) { m_strKennung = kennung; }
    void SetzeObjektartname(Text const& name) { m_strObjektart = name; }
    void SetzeVersion(Text const& version) { m_strVersion = version; }

    Text GibID() const override { return m_strKennung; }
    Text GibObjektartname() const override { return m_strObjektart; }
    Text GibVersion() const override { return m_strVersion; }
    Geometrie* GibGeometrie() const override { return m_pGeometrie; }

    Text GibKlassenname() const override;

protected:
    ~IsybauObjekt() override;

private:
    IsybauObjekt();
    // Takes ownership; the geometry held before is destroyed.
    void SetzeGeometrie(Geometrie* geometrie);

    Text m_strKennung;
    Text m_strObjektart;
    Text m_strVersion;
    Geometrie* m_pGeometrie; // owned
};

} // namespace Verdil

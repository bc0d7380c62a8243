#pragma once
// The descriptive header of a dataset (descriptions, authors, organizations,
// originating system, authorization, schema identifiers, preprocessor version,
// time stamp), the name of its data file and the reference and height system of
// the document's envelope. Every input converter carries one; a loaded dataset
// gets a copy; output converters take theirs from the dataset.
//
// The packing of data files into archives is not in yet.

#include "AufzaehlungenKoordRefSys.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

class AusgabeKonverter;
class EingabeKonverter;
enum eMetadaten : int;

class Metadaten : public VerdilObjekt {
    friend class EingabeKonverter; // hold theirs by value
    friend class AusgabeKonverter;
    friend class XMLEingabeKonverter; // the envelope's reference systems

public:
    // A new empty object. Owned by the caller, freed with Vernichte.
    static Metadaten* Erzeuge();
    Metadaten(Metadaten const& andere);
    // Copies the entries, the file name, the archive directory and the systems.
    Metadaten& operator=(Metadaten const& andere);

    // "Metadaten".
    Text GibKlassenname() const override;

    // Empties everything and fills it from the converter's header (null: empty).
    void Uebernimm(EingabeKonverter* konverter);
    void Uebernimm(AusgabeKonverter* konverter);

    // Kinds 0, 1, 2 and 6 give their list; 4, 5, 7 and 8 a list of their one
    // text (also when empty); others an empty list.
    Liste<Text> Gib(eMetadaten art) const;
    // Kind 0 sets the title and appends a description; 1, 2 and 6 append; 4, 5,
    // 7 and 8 replace; others are ignored.
    void Setze(eMetadaten art, Text const& text);
    void Loesche(eMetadaten art);
    // Back to the state of a new object.
    void Loesche();

    Text GibDateiname() const { return m_strDateiname; }
    void SetzeDateiname(Text const& name) { m_strDateiname = name; }
    // The file name; the argument is not used.
    Text GibName(Text const&) const { return m_strDateiname; }
    Text GibArchivVerzeichnis() const { return m_strArchivVerzeichnis; }
    void SetzeArchivVerzeichnis(Text const& verzeichnis) { m_strArchivVerzeichnis = verzeichnis; }
    Text GibTitel() const { return m_strTitel; }

protected:
    bool KannVernichten() const override { return true; }

private:
    Metadaten();

    eKoordRefSys GibKoordRefSys() const { return m_eKoordRefSys; }
    void SetzeKoordRefSys(eKoordRefSys krs) { m_eKoordRefSys = krs; }
    eKoordRefSys GibHoehensystem() const { return m_eHoehensystem; }
    void SetzeHoehensystem(eKoordRefSys krs) { m_eHoehensystem = krs; }

    // The single text of kinds 4, 5, 7 and 8; null for the others.
    Text* Einzeltext(eMetadaten art);
    // The list of kinds 0, 1, 2 and 6; null for the others.
    Liste<Text>* Liste_(eMetadaten art);
    // Fills the entries from a source of lists by kind.
    template <class Quelle>
    void Fuelle(Quelle const& gib);

    Text m_strTitel;
    Text m_strZeitstempel;
    Liste<Text> m_Autoren;
    Liste<Text> m_Beschreibungen;
    Liste<Text> m_Organisationen;
    Text m_strPraeprozessor;
    Text m_strSystem;
    Text m_strAutorisierung;
    Liste<Text> m_SchemaKennungen;
    Text m_strDateiname;
    Text m_strArchivVerzeichnis;
    eKoordRefSys m_eKoordRefSys;
    eKoordRefSys m_eHoehensystem;
    bool m_bIstArchiv;
};

} // namespace Verdil

#pragma once
// The descriptive header of a dataset (descriptions, authors, organizations,
// originating system, authorization, schema identifiers, preprocessor version,
// time stamp), the name of its data file and the reference and height system of
// the document's envelope. Every input converter carries one; a loaded dataset
// gets a copy; output converters take theirs from the dataset.
//
// It also packs and unpacks data files: gzip-compressed files are decompressed
// and tar archives unpacked into a temporary directory before reading, and a
// written data file is packed with the foreign-data files its dataset names into
// a tar archive. Archives go through the archive library libVerdilTar1132.so,
// loaded for each run under one process-wide lock; unpacking never writes
// outside its directory. The temporary directories an object made are removed
// when it is destroyed; copies share none of them.

#include "AufzaehlungenKoordRefSys.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

namespace Verdil {

class AusgabeKonverter;
class Datenbestand;
class EingabeKonverter;
enum eMetadaten : int;

class Metadaten : public VerdilObjekt {
    friend class EingabeKonverter; // hold theirs by value
    friend class AusgabeKonverter;
    // The XML reader and writer unpack and pack their files; the reader also
    // sets the envelope's reference systems.
    friend class XMLEingabeKonverter;
    friend class XMLMultiEingabeKonverter;
    friend class XMLAusgabeKonverter;
    friend class XMLAusgabeGenerator;
    friend struct MetadatenZugriff; // the tests' access (tests/support)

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

    // The file name names a tar archive (also one compressed with gzip, which is
    // then decompressed first, unless its data begin as a document does);
    // tested once, false for a missing file.
    bool IstArchiv();
    // The file name names a file of gzip data, whatever its name; tested once.
    bool IstKomprimiert();

protected:
    bool KannVernichten() const override { return true; }
    // Removes the temporary directories this object made, with their files.
    ~Metadaten() override;

private:
    Metadaten();

    // Removes the temporary directories this object made, with their files,
    // and forgets the copies in them (an unpacking that failed).
    void EntferneTempVerzeichnisse();
    // The content of the file is gzip data; the first answer is kept.
    bool PruefeZip(Text const& pfad);
    // The file (its decompressed copy when compressed) lists as an archive; the
    // first answer is kept.
    bool PruefeArchiv(Text const& pfad);
    // The decompressed copy of the file in the archive directory: named without a
    // final ".gz" (a final ".tgz" becomes ".tar"); the path itself when it holds
    // no gzip data. Made once, within the bound of decompression (setting
    // MaxEntpackfaktor). FehlerLesen 0xA0499009 when it cannot be made or would
    // pass the bound; what was written of it is removed.
    Text Dekomprimiere(Text const& pfad);
    // Writes the file gzip-compressed to ziel (with ".gz" appended unless it
    // ends so), reporting progress for more than 1000 bytes. FehlerLesen
    // 0xA0499009 when it cannot be read or written.
    void Komprimiere(Text const& quelle, Text const& ziel);
    // Unpacks the archive the file is (or holds compressed) into a directory of
    // its own in the archive directory and returns the data file in it: the
    // archive's name without ".tar", else the one file at its top. Empty when the
    // file is no archive or unpacking failed (reported; the partly unpacked
    // directory is removed). FehlerLesen 0xA0499009 when the archive cannot be
    // copied.
    Text Entpacke(Text const& pfad);
    // Packs the written data file and the foreign-data files of the dataset into
    // "<data file>.tar" beside it, removes the data file and returns the archive's
    // path; without foreign-data files the path unchanged. On a failure
    // (FehlerLesen 0xA0499009) the data file stays as it was.
    Text Verpacke(Datenbestand* bestand, Text const& pfad);
    // A new temporary directory ("tmpVERDIL…", mode 0700) followed by "/"; with
    // archiv the archive directory (set as such), made once. FehlerLesen 0xA0499009 when it
    // cannot be made.
    Text GibTempVerzeichnis(bool archiv);
    // The existing files the dataset's foreign-data objects name (URL, else the
    // local copy FileName), from version 2.017 on. Only files inside the
    // directory of the data file are taken; others are reported and left out.
    void GibFremddatenbestaende(Datenbestand* bestand, Liste<Text>& dateien);
    void GibFremddatenbestaende(Datenbestand* bestand, Liste<Text>& dateien, Text const& datendatei);
    // Runs the archive library with the arguments (the program name first);
    // its exit code, -1 when it could not be run. grund gets its diagnostic.
    static int RufeTar(Liste<Text> const& argumente, Text* grund);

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
    Text m_strDekomprimiert;       // the decompressed copy, once made
    Text m_strArchivVerzeichnis;   // with trailing "/"
    Text m_strPackVerzeichnis;     // while packing
    eKoordRefSys m_eKoordRefSys;
    eKoordRefSys m_eHoehensystem;
    bool m_bIstArchiv;
    bool m_bIstKomprimiert;
    bool m_bArchivGeprueft;
    bool m_bZipGeprueft;
    bool m_bDekomprimiert;
    bool m_bArchivVerzeichnisAngelegt; // this object made the archive directory
    Liste<Text> m_EigeneVerzeichnisse; // made here, removed by the destructor; not copied
};

} // namespace Verdil

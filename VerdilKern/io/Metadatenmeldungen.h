#pragma once
// The texts of the packing and unpacking of data files, and the names the
// archive library is called with.

namespace Verdil::Metadatenmeldung {

inline constexpr char kBibliothek[] = "Bibliothek ";
inline constexpr char kNichtGeladen[] = " konnte nicht geladen werden.";
inline constexpr char kVerzeichnisAnlegen[] = "Konnte Verzeichnis nicht anlegen: ";
inline constexpr char kArchivKopieren[] = "Kann Archiv nicht kopieren: ";
inline constexpr char kArchivEntpacken[] = "Kann Archiv nicht entpacken: ";
inline constexpr char kKeineDatendatei[] = "Das Archiv enthält keine eindeutige Datendatei: ";
inline constexpr char kDateiKopieren[] = "Kann VIAKAT-Datei nicht kopieren: ";
inline constexpr char kArchivHerstellen[] = "Kann Archiv nicht herstellen: ";
inline constexpr char kArchivFinden[] = "Kann Archiv-Datei nicht finden: ";
inline constexpr char kArchivVerschieben[] = "Kann Archiv-Datei nicht verschieben: ";
inline constexpr char kDekomprimieren[] = "Kann Datei nicht dekomprimieren: ";
inline constexpr char kKomprimieren[] = "Kann Datei nicht komprimieren: ";
// The reason of a refused decompression, in kGrundAnfang and kGrundEnde:
// kEntpacktMehrAls + bytes + kEntpacktBytes.
inline constexpr char kEntpacktMehrAls[] = "entpackt mehr als ";
inline constexpr char kEntpacktBytes[] = " Bytes, Einstellung MaxEntpackfaktor";
inline constexpr char kFremddateiAussen[] =
    "Fremddatei außerhalb des Verzeichnisses der Datendatei wird nicht verpackt: ";
inline constexpr char kGrundAnfang[] = " (";
inline constexpr char kGrundEnde[] = ")";

// The archive library and what it is called with.
inline constexpr char kTarBibliothek[] = "libVerdilTar1132.so";
inline constexpr char kTarProgramm[] = "VerdilTar-Tool";
inline constexpr char kTempPraefix[] = "tmpVERDIL";
inline constexpr char kDatenordner[] = "daten";
inline constexpr char kEntpacktEndung[] = ".d";
inline constexpr char kTarEndung[] = ".tar";
inline constexpr char kGzEndung[] = ".gz";
inline constexpr char kTgzEndung[] = ".tgz";
inline constexpr char kOhneGz[] = "ugz";
inline constexpr char kOhneTgz[] = "utgz";

// The foreign-data objects and the version from which datasets hold them.
inline constexpr char kFremddatenbestand[] = "Fremddatenbestand";
inline constexpr char kUrl[] = "URL";
inline constexpr char kFileName[] = "FileName";
inline constexpr int kFremddatenAb = 20170;

} // namespace Verdil::Metadatenmeldung

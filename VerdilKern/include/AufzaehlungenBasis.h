#pragma once
// The enumerations of the kernel base: severities and channels of messages,
// progress reports and the character encodings of files. Values are fixed: they
// cross both facades as 32-bit integers and some are stored in files, so never
// renumber an entry; enumerators carry a short prefix of their enumeration.

namespace Verdil {

// Severity of a message or exception; lower is more severe.
enum eMeldTyp : int {
    mt_abbruch = -1,
    mt_fehler = 0,
    mt_warnung = 2,
    mt_info = 4,
    mt_debug = 5,
    mt_logging = 6,
    mt_statistik = 7,
};

// Log channel of a message; 4 marks a logger that is registered for none.
enum eProtokollTyp : int {
    pt_meldungen = 0,
    pt_aufrufe = 1,
    pt_statistiken = 2,
    pt_statuszeilen = 3,
    pt_keiner = 4,
};

// Kind of a progress report.
enum eFortTyp : int { ft_start = 0, ft_schritt = 1, ft_ende = 2 };

// Character encoding of files.
enum eKodierung : int { kod_isolatin1 = 0, kod_utf8 = 1, kod_windows1252 = 2 };

} // namespace Verdil

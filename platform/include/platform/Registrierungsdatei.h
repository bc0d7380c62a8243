#pragma once
// The content of the registry file (Registry.h names it): keys with a default
// value and named values, and the comment lines among them.
//
//   ; kept where it stands
//   [Software\Tevo\Verdil]
//   Config=/opt/verdil
//   [HKCR\VerdilCOM.VerdilCOM.1\CLSID]
//   @={A55AC589-2648-492d-B4E2-9B52D49E49D6}
//
// A section names a key by its path, whose first part may be a hive (HKCR, HKCU,
// HKLM, HKU, HKCC or their long names HKEY_...); a path without a hive lies under
// HKCU, where the kernel's own key has always been written without one. "@" names
// the default value, which the functions here call by the empty name. Paths and
// value names compare without regard to the case of ASCII letters; a section and a
// value keep the spelling they were first written with. A key exists when it has
// a section or a key below it has one.
//
// Reading a text never fails: a line that is no section, value or comment is
// skipped, so are values before the first section; a key written twice reads as
// one, and the first value of a name counts, but such a key is marked ambiguous
// (IstMehrdeutig), so that whoever trusts a key refuses it. Values are the bytes
// after "=" up to the end of the line (CR LF and LF both end one). Sections and
// values are indexed: a text reads in time linear in its length.
//
// A file is read only when it is a regular file of at most kGroessteDatei bytes:
// a named pipe, a device (a link to /dev/zero) or a directory in its place is
// refused before a byte is read, and never blocks.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Verdil::Plattform {

class Registrierungsdatei {
public:
    // A registry of a few servers takes some kilobytes.
    static constexpr std::uint64_t kGroessteDatei = 16u << 20;

    // Why a file was not read.
    enum class Lesefehler {
        keiner,
        keineRegulaereDatei, // a pipe, a device, a directory or a socket
        zuGross,             // more than kGroessteDatei bytes
        nichtLesbar,         // the system refused to open or read it
    };

    Registrierungsdatei() = default;

    // The content of a file's text.
    static Registrierungsdatei AusText(std::string_view text);
    // The content of the file into inhalt, empty when the file is missing; a
    // file that is refused (see above) leaves inhalt empty and says why.
    static Lesefehler Lies(std::string const& pfad, Registrierungsdatei& inhalt);
    // The same where a refused file may count as missing.
    static Registrierungsdatei Lies(std::string const& pfad);
    // The text that Schreibe writes: the comments before the first section, then
    // each section with its values and comments, LF after every line.
    std::string AlsText() const;
    // Writes the text into a new file beside the given one and renames it over it,
    // so that a reader sees the old content or the new, never half of one; makes
    // the folders. False when that fails, and the file is then as it was.
    bool Schreibe(std::string const& pfad) const;

    // Reads the file, hands its content to aendere and writes it back when aendere
    // returns true, all under a lock on a file beside it ("<pfad>.lock"), so that
    // two processes changing the registry at the same time lose neither change.
    // False when the file is refused (grund, when given, says why) or could not
    // be written, or aendere returned false (the file is then unchanged).
    static bool Aendere(std::string const& pfad, std::function<bool(Registrierungsdatei&)> const& aendere,
                        Lesefehler* grund = nullptr);

    bool HatSchluessel(std::string_view schluessel) const;
    // Whether a key lies below the key.
    bool HatUnterschluessel(std::string_view schluessel) const;
    // The value of the name ("" for the default value); false when the key or
    // the value is missing.
    bool LiesWert(std::string_view schluessel, std::string_view name, std::string& wert) const;
    // Whether the text gave the key's section more than once, or a name twice in
    // it (only the first value of each is read).
    bool IstMehrdeutig(std::string_view schluessel) const;

    // Give the key a section when it has none. False for a path that a section
    // cannot name (no part, an empty part, a line break, blanks at either end).
    bool LegeSchluesselAn(std::string_view schluessel);
    // Sets the value, making the key as LegeSchluesselAn does. False, and nothing
    // changed, for a path as above, a name that a line cannot hold (a line break,
    // "=", blanks at either end, a first character ";", "#" or "[", or "@") or a
    // value with a line break.
    bool SetzeWert(std::string_view schluessel, std::string_view name, std::string_view wert);
    // True when the value was there.
    bool LoescheWert(std::string_view schluessel, std::string_view name);
    // Removes the key with its values and every key below it; true when there
    // was any.
    bool LoescheSchluessel(std::string_view schluessel);

private:
    struct Zeile {
        bool kommentar = false;
        std::string name; // or the whole comment line
        std::string wert;
    };
    struct Abschnitt {
        std::string name;       // as written
        std::string schluessel; // the path compared: hive and parts, lower case
        std::vector<Zeile> zeilen;
        // The value lines by name in lower case.
        std::unordered_map<std::string, std::size_t> werte;
        bool mehrdeutig = false;
    };

    Abschnitt* Suche(std::string_view schluessel);
    Abschnitt const* Suche(std::string_view schluessel) const;
    Abschnitt& NeuerAbschnitt(std::string name, std::string schluessel);
    static Zeile const* SucheWert(Abschnitt const& abschnitt, std::string_view name);
    static Zeile* SucheWert(Abschnitt& abschnitt, std::string_view name);
    static void IndiziereWerte(Abschnitt& abschnitt);

    std::vector<std::string> m_vorspann;
    std::vector<Abschnitt> m_abschnitte;
    // The sections by the path compared.
    std::unordered_map<std::string, std::size_t> m_index;
};

} // namespace Verdil::Plattform

#pragma once
// Temporary files: created with mkstemp in the temporary directory ($TMPDIR, else
// /tmp) under a name prefix, mode 0600, and kept open: the file is only ever used
// through the descriptor it was created with, never opened again by name, so
// nobody can slip another file in under that name.

#include <cstdio>
#include <string>

namespace Verdil::Plattform {

// $TMPDIR when set and not empty, else "/tmp"; without a trailing slash.
std::string GibTempVerzeichnis();

class TempDatei {
public:
    // A new empty file named praefix followed by six random characters. Throws
    // std::system_error when it cannot be created.
    explicit TempDatei(char const* praefix);
    // The same with the name ending in endung (".xml"), for readers that tell a
    // file's kind by its name.
    TempDatei(char const* praefix, char const* endung);
    // Closes the descriptor and removes the file, unless its name was removed.
    ~TempDatei();
    TempDatei(TempDatei&& andere) noexcept;
    TempDatei& operator=(TempDatei&& andere) noexcept;
    TempDatei(TempDatei const&) = delete;
    TempDatei& operator=(TempDatei const&) = delete;

    int GibDeskriptor() const { return m_nDeskriptor; }
    std::string const& GibPfad() const { return m_strPfad; }

    // A stdio stream over a duplicate of the descriptor, positioned at the start;
    // a mode beginning with 'w' empties the file first. The caller closes it with
    // fclose. Null when the stream cannot be made (errno says why).
    std::FILE* OeffneStrom(char const* modus) const;
    // Removes the name now; the descriptor and open streams stay usable.
    void EntferneName();

private:
    void Schliesse() noexcept;

    int m_nDeskriptor;
    std::string m_strPfad;
    bool m_bNameDa;
};

} // namespace Verdil::Plattform

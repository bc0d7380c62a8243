#pragma once
// The kernel's default character transcoder between the three file encodings
// (ISO-8859-1, UTF-8, Windows-1252), over the C library's iconv. The environment
// uses one process-wide instance whenever the host has registered no transcoder
// of its own. All instances share six cached converters, one per ordered pair of
// encodings, opened on first use and closed by SchliesseKonverter; one lock
// serialises every conversion of the process.

#include "Transkodierer.h"

#include <string>

namespace Verdil {

class IconvTranskodierer : public Transkodierer {
    friend struct KanalAnschluss; // the environment's default and its conversion of strings

public:
    // A new transcoder. Owned by the caller: Vernichte.
    static Transkodierer* Erzeuge();

    Text GibKlassenname() const override;
    // The text converted; unchanged when the conversion cannot be done completely
    // (a character the target has no form for, bytes that are no valid source)
    // and when source and target are the same or not supported.
    Text Transkodiere(Text const& text, eKodierung quelle, eKodierung ziel) const override;
    // True for ISO-8859-1, UTF-8 and Windows-1252.
    bool IstUnterstuetzt(eKodierung kodierung) const override;

    // Closes the cached converters; a later conversion opens them again. The
    // environment's clean-up calls it.
    static void SchliesseKonverter();

protected:
    IconvTranskodierer() = default;
    ~IconvTranskodierer() override = default;

    // The conversion of 8-bit strings that the Text form uses.
    std::string Transkodiere(std::string const& s, eKodierung quelle, eKodierung ziel) const;
};

} // namespace Verdil

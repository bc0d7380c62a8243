#pragma once
// Base of every writer of an encoding (CTE, XML, SQL, SpatiaLite). It fixes the
// operations hosts call (in slot order) and holds what all writers share: the
// output channel and the channel of the concordance list (neither owned: the
// host creates and destroys them; a channel that goes is forgotten, one freed
// while a write runs goes when it returns, and a writer without output refuses
// to write), the metadata, schema and code-list
// version to write, the sort order, the switches of extensions, compression and
// profile check, and the text form of binary values.

#include "AufzaehlungenDienste.h"
#include "Benutzerkreis.h"
#include "FblVersion.h"
#include "Metadaten.h"
#include "Text.h"
#include "VerdilObjekt.h"
#include "Version.h"

namespace Verdil {

class Ausgabe;
class Datenbestand;

class AusgabeKonverter : public VerdilObjekt {
public:
    // -------------------------------------------------- slots 8 to 17
    virtual void Entlade(Datenbestand* bestand) = 0;
    virtual void SetzeSortierung(eSort sortierung) = 0;
    virtual void TransportiereErweiterungen(bool an) = 0;
    // Copies the metadata; null empties them.
    virtual void SetzeMetadaten(Metadaten const* metadaten);
    virtual void SetzeMetadaten(eMetadaten art, Text const& text) = 0;
    virtual void SetzeFblVersion(FblVersion const* version) = 0;
    virtual void Komprimiere(bool an) = 0;
    // The channel and the separator, quote and prefix of concordance lines; the
    // channel stays the caller's, and one that goes is forgotten.
    virtual void SetzeKonkordanz(Ausgabe* ausgabe, Text const& trenner, Text const& quote,
                                 Text const& praefix);
    virtual void SetzeProfilerkennung(bool an) = 0;

    // The stored metadata, never null; lent by the writer.
    Metadaten const* GibMetadaten() const { return &m_Metadaten; }

    // The hex text of a binary value: a double quote, the digit 0, two
    // upper-case hexadecimal digits per byte, a double quote, appended to out.
    // The name is not used. Always true.
    static bool Enkodiere(Text const& name, unsigned char const* bytes, unsigned int anzahl, Text& out);

protected:
    AusgabeKonverter();
    // Copies every setting; a copy shares the channels, which it does not own,
    // and is a user of them of its own.
    AusgabeKonverter(AusgabeKonverter const& andere);
    AusgabeKonverter& operator=(AusgabeKonverter const& andere);
    ~AusgabeKonverter() override;
    bool KannVernichten() const override { return true; }
    // A channel that goes is forgotten.
    void Austragen(VerdilObjekt* objekt) override;

    // The channels the writer keeps, through these alone: the writer hears
    // when one goes (Austragen).
    void SetzeAusgabekanal(Ausgabe* ausgabe);
    void SetzeKonkordanzkanal(Ausgabe* ausgabe);

    // The output and the concordance list held for one call that writes with
    // them (Benutzerkreis.h): one the host frees meanwhile goes when the call
    // returns. Made first in the call, before it looks at either.
    struct Kanalhalt {
        explicit Kanalhalt(AusgabeKonverter const& schreiber);
        ~Kanalhalt();
        Kanalhalt(Kanalhalt const&) = delete;
        Kanalhalt& operator=(Kanalhalt const&) = delete;
        Benutzerhalt<Ausgabe> ausgabe;
        Benutzerhalt<Ausgabe> konkordanz;
    };

    // Each writer stores the channel and the three texts.
    virtual void KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                                  char const* praefix) = 0;

    // Before writing a dataset: true unless profile checking is on and the
    // dataset has a profile other than the standard one that does not admit all
    // its objects.
    bool Vorbehandlung(Datenbestand* bestand);
    // After writing a dataset; nothing is left to do in the base.
    void Nachbehandlung() {}

    Ausgabe* m_pAusgabe;
    Ausgabe* m_pKonkordanz;
    Text m_strKonkordanzTrenner;
    Text m_strKonkordanzQuote;
    Text m_strKonkordanzPraefix;
    Metadaten m_Metadaten;
    Version m_Version;
    FblVersion m_FblVersion;
    eSort m_eSortierung;
    int m_nObjekte;
    bool m_bErweiterungen;
    bool m_bKomprimieren;
    bool m_bProfilPruefen;
};

} // namespace Verdil

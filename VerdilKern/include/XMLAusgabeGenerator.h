#pragma once
// One XML/GML exchange document written across many calls: opened once for a
// schema version (with its head and extent), then datasets or single domain
// objects one after the other, then closed with the root end tag and the digest
// comment. The document need not be held in memory: each member is rendered,
// written and released within its call.
//
// The generator owns its inner XML writer and an empty dataset it makes for
// the version at opening, which its writer holds between calls; the channels
// and the datasets handed over stay the caller's, and each may be destroyed
// once the call that took it has returned. A channel that goes while the
// document is open ends it as a failed write would.

#include "AusgabeKonverter.h"
#include "Text.h"

namespace Verdil {

class BoundingBox;
class Datenbestand;
class Fachobjekt;
class XMLAusgabeKonverter;

class XMLAusgabeGenerator : public AusgabeKonverter {
public:
    // A new generator onto the channel (not owned). Owned by the caller: Vernichte.
    static XMLAusgabeGenerator* Erzeuge(Ausgabe* ausgabe);

    // "XMLAusgabeGenerator".
    Text GibKlassenname() const override;

    void SetzeSortierung(eSort sortierung) override;
    void TransportiereErweiterungen(bool an) override;
    using AusgabeKonverter::SetzeMetadaten;
    void SetzeMetadaten(eMetadaten art, Text const& text) override;
    void SetzeFblVersion(FblVersion const* version) override;
    void Komprimiere(bool an) override;
    void SetzeProfilerkennung(bool an) override;
    void SetzeRootTag(eRootTag art, Text const& name);
    void SetzeSchemaLocation(Text const& ort);
    bool SetzeZeichensatz(Text const& name);

    // Opens the document for the version, with an empty extent or the extent of
    // the two corners. VersionUngueltig before 1.007; FehlerOeffnen once closed;
    // VersionVerschieden when open for another version.
    void Oeffne(Version const* version);
    void Oeffne(Version const* version, double x1, double y1, double x2, double y2);
    // The dataset's members (opening with its extent when not open yet); with
    // leeren the dataset is emptied afterwards. VersionVerschieden for a dataset
    // of another version, before anything of it is written. Both Entlade refuse
    // with FehlerSchreiben once the document is closed or a write of it failed.
    void Entlade(Datenbestand* bestand, bool leeren);
    void Entlade(Datenbestand* bestand) override { Entlade(bestand, false); }
    // One object as one member; with vernichten it is destroyed afterwards (not
    // for key tables, conceptual types and references, which are skipped).
    void Entlade(Fachobjekt* objekt, bool vernichten);
    // The root end tag and the digest comment; closes the channel.
    // FehlerSchreiben when never opened; nothing when closed already.
    // A write that failed (a channel's fault, a cancel) closes the channel
    // without the document, whose file goes: from then on both Entlade and
    // Schliesse refuse with FehlerSchreiben (0xA0490008) naming that failure.
    void Schliesse();
    bool IstGeoeffnet() const { return m_bGeoeffnet; }
    bool IstGeschlossen() const { return m_bGeschlossen; }

protected:
    // Closes an open document first.
    ~XMLAusgabeGenerator() override;
    // The channel goes: an open document fails with it.
    void Austragen(VerdilObjekt* objekt) override;
    void KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                          char const* praefix) override;

private:
    XMLAusgabeGenerator() = default;
    // One owner for the inner writer and the own dataset.
    XMLAusgabeGenerator(XMLAusgabeGenerator const&) = delete;
    XMLAusgabeGenerator& operator=(XMLAusgabeGenerator const&) = delete;

    void Oeffne(Version const& version, BoundingBox const& box, Datenbestand* bestand);
    // FehlerSchreiben (0xA0490008) once the document is closed or a write failed.
    void PruefeOffen() const;
    // Runs a step that writes to the channel; a failure out of it ends the
    // document: recorded, the channel closed without it, and passed on.
    template <class Schritt>
    void Schreibend(Schritt&& schritt);
    // The dataset the writer and its adapter write from.
    void SetzeBestand(Datenbestand* bestand);
    struct Bestandswechsel;

    bool m_bGeoeffnet = false;
    bool m_bGeschlossen = false;
    bool m_bFehlgeschlagen = false;
    // The message of the write that failed first.
    Text m_strFehlschlag;
    int m_eKodierungVorher = 0;
    // The empty dataset of the version made at opening; owned.
    Datenbestand* m_pDatenbestand = nullptr;
    XMLAusgabeKonverter* m_pKonverter = nullptr;
};

} // namespace Verdil

/*
 * Holds the settings of one transfer and overlays their defaults with entries read from the
 * database's metadata. LiesAusMetadaten fetches each key through Letzter and changes a setting
 * only when an entry exists, except for the protocol path. The dimension goes through its setter,
 * so the same check applies to metadata and callers.
 */
#include "sql/Steuerparameter.h"

#include "AlsText.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Liste.h"
#include "Textwerkzeuge.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/Speichermeldungen.h"
#include "sql/Speichernamen.h"

#include <cstdlib>

namespace Verdil {

namespace M = Speichermeldung;
namespace N = Speichername;

namespace {

// The last value of the key, or false when it has none.
bool Letzter(DbMetadaten const* metadaten, char const* schluessel, Text& wert)
{
    // With several entries for a key the last one wins. Without any, wert keeps its former
    // content, so it may be read only after a true result.
    Liste<Text> const werte = metadaten->getSteuerwerte(Text(schluessel));
    if (werte.size() == 0)
        return false;
    wert = werte.back();
    return true;
}

} // namespace

Steuerparameter::Steuerparameter(Text const&, int) : m_strKodierung(N::kWindows1252)
{
}

Version* Steuerparameter::GibVersion()
{
    // A version given through SetzeVersion suppresses the default; setting nullptr makes the next
    // call create one again.
    if (m_pVersion == nullptr)
        m_pVersion = Version::Erzeuge(2, 19, 0, nullptr);
    return m_pVersion;
}

Text Steuerparameter::GibKodierung() const
{
    return m_strKodierung.size() == 0 ? Text(N::kUtf8Gross) : m_strKodierung;
}

void Steuerparameter::SetzeKodierung(Text const& kodierung)
{
    m_strKodierung = trim(kodierung, 0);
}

bool Steuerparameter::IstProtokollAktiv() const
{
    // The path is trimmed here because SetzeProtokoll stores it untouched; a path of blanks counts
    // as none.
    return m_bProtokollAktiv && trim(m_strProtokoll, 0).size() != 0;
}

void Steuerparameter::SetzeDimension(int dimension)
{
    if (dimension != 2 && dimension != 3)
        throw NurLesen(Text(M::kDimension) + AlsText(dimension) + Text(M::kNichtUnterstuetzt),
                       at_NichtBekannt, mt_warnung, nullptr);
    m_nDimension = dimension;
}

void Steuerparameter::LiesAusMetadaten(DbMetadaten const* metadaten, int koordRefSys)
{
    m_nKoordRefSys = koordRefSys;
    if (metadaten == nullptr)
        return;
    Text wert;
    if (Letzter(metadaten, N::kStEncoding, wert)) {
        // Short and long spellings in any letter case lead to one stored form. An unrecognised
        // encoding leaves the present one in place.
        Text const klein = wert.lower();
        if (klein == Text(N::kUtf8Kurz) || klein == Text(N::kUtf8))
            m_strKodierung = Text(N::kUtf8);
        else if (klein == Text(N::kWindows1252Kurz) || klein == Text(N::kWindows1252))
            m_strKodierung = Text(N::kWindows1252);
        else if (klein == Text(N::kLatin1Kurz) || klein == Text(N::kLatin1))
            m_strKodierung = Text(N::kLatin1);
    }
    // A text that is no number becomes 0 through atoi and is refused with the exception; reference
    // system and encoding are already stored by then.
    if (Letzter(metadaten, N::kStDimension, wert))
        SetzeDimension(std::atoi(wert.c_str()));
    if (Letzter(metadaten, N::kStKoordRefSys, wert)) {
        int const code = std::atoi(wert.c_str());
        // The enumeration's text of a code it does not know is "<unbekannt>".
        if (AlsText(static_cast<eKoordRefSys>(code)).find("<") == Text::npos)
            m_nKoordRefSys = code;
    }
    if (Letzter(metadaten, N::kStGenerischeGeometrie, wert))
        m_bGenerischeGeometrie = IstWahrwort(wert);
    if (Letzter(metadaten, N::kStExpress, wert))
        m_bExpress = IstWahrwort(wert);
    if (Letzter(metadaten, N::kStReduziereGeometrie, wert))
        m_bReduziereGeometrie = IstWahrwort(wert);
    if (Letzter(metadaten, N::kStUeberschreiben, wert))
        m_bUeberschreiben = IstWahrwort(wert);
    // A missing entry clears the path here, so IstProtokollAktiv then returns false whatever its
    // switch says.
    m_strProtokoll = Letzter(metadaten, N::kStProtokoll, wert) ? trim(wert, 0) : Text();
}

} // namespace Verdil

// The tables of a database as the metadata sees them: user tables, service
// tables, the object-type tables of the current and the older layout, and the
// catalogue version that a version text names.

#include "sql/DbMetadaten.h"

#include "Ausnahmen.h"
#include "Fachmodell.h"
#include "Objektart.h"
#include "Version.h"
#include "sql/Speichermeldungen.h"
#include "sql/Speichernamen.h"

#include <cstdlib>
#include <string>

namespace Verdil {

namespace M = Speichermeldung;
namespace N = Speichername;

namespace {

bool SindZiffern(std::string const& text, std::size_t von, std::size_t bis)
{
    for (std::size_t i = von; i < bis; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The position of the "_" before a version suffix of four or five digits at the
// end of the name, or npos.
std::size_t Suffixposition(std::string const& name)
{
    for (std::size_t ziffern : {std::size_t(4), std::size_t(5)}) {
        if (name.size() < ziffern + 1)
            continue;
        std::size_t const strich = name.size() - ziffern - 1;
        if (name[strich] == '_' && SindZiffern(name, strich + 1, name.size()))
            return strich;
    }
    return std::string::npos;
}

bool IstDiensttabelle(std::string const& name)
{
    return name == N::kMetadaten || name.rfind(N::kZwischentabelle, 0) == 0 ||
        (name.size() >= 2 && name.front() == '_' && name.back() == '_');
}

} // namespace

Version* VersionAusText(Text const& text)
{
    std::string const ohnePunkte = text.replace(Text("."), Text()).AlsString();
    std::size_t const strich = ohnePunkte.find('-');
    std::string const modell =
        strich == std::string::npos ? N::kStandardmodell : ohnePunkte.substr(0, strich);
    std::string const ziffern = strich == std::string::npos ? ohnePunkte : ohnePunkte.substr(strich + 1);
    if (ziffern.empty())
        return nullptr;
    try {
        int const haupt = std::atoi(ziffern.substr(0, 1).c_str());
        int const unter = std::atoi(ziffern.substr(1, 3).c_str());
        int const entwicklung = ziffern.size() > 4 ? std::atoi(ziffern.substr(4).c_str()) : 0;
        Version* version = Version::Erzeuge(haupt, unter, entwicklung, Fachmodell::Gib(Text(modell)));
        if (version->GibText(false).find("?") != Text::npos) {
            version->Vernichte();
            return nullptr;
        }
        return version;
    } catch (Ausnahme const&) {
        return nullptr;
    }
}

bool DbMetadaten::ExistiertTabelle(Text const& name, Text const& kodierung)
{
    if (m_Tabellennamen.size() == 0)
        LiesTabellennamen(kodierung);
    // SQLite's names do not depend on letter case: "strasse" is the table
    // Strasse.
    for (Text const& tabelle : m_Tabellennamen)
        if (tabelle.stricmp(name) == 0)
            return true;
    return false;
}

DbMetadaten::Tabellen DbMetadaten::gibTabellen(Text const& kodierung, bool mitSuffix)
{
    if (m_Tabellennamen.size() == 0)
        LiesTabellennamen(kodierung);
    Tabellen tabellen;
    for (Text const& tabelle : m_Tabellennamen) {
        std::string const name = tabelle.AlsString();
        if (IstDiensttabelle(name)) {
            tabellen.emplace(tabelle, nullptr);
            continue;
        }
        if (mitSuffix) {
            std::size_t const strich = Suffixposition(name);
            if (strich == std::string::npos)
                continue;
            Version* version = VersionAusText(Text(name.substr(strich + 1)));
            if (version == nullptr)
                continue;
            // The type keeps its own copy of the version.
            Objektart const* art = nullptr;
            try {
                art = Objektart::Gib(Text(name.substr(0, strich)), version);
                if (art != nullptr && !art->IstKonfiguriert())
                    art = nullptr;
            } catch (...) {
                version->Vernichte();
                throw;
            }
            version->Vernichte();
            if (art != nullptr)
                tabellen.emplace(tabelle, art);
        } else if (m_pVersion != nullptr) {
            Objektart const* art = Objektart::Gib(tabelle, m_pVersion);
            if (art != nullptr && art->IstKonfiguriert())
                tabellen.emplace(tabelle, art);
        }
    }
    return tabellen;
}

void DbMetadaten::SucheDiensttabellen(Text const& kodierung)
{
    m_bMetadatentabelleAnlegen = m_bMitMetadatentabelle;
    m_bAuftragstabelleAnlegen = m_bMitAuftragstabelle;
    m_bZwischentabelleVorhanden = false;
    m_bKopfdatentabelleVorhanden = false;
    m_bVonNachTabelleVorhanden = false;
    m_bFblisteVorhanden = false;
    m_bAltesFormat = false;
    try {
        m_Tabellennamen.clear();
        LiesTabellennamen(kodierung);
        std::string const alt = std::string(N::kZwischentabelle) + "_";
        for (Text const& tabelle : m_Tabellennamen) {
            std::string const name = tabelle.AlsString();
            if (name == N::kMetadaten)
                m_bMetadatentabelleAnlegen = false;
            else if (name == N::kKopfdaten)
                m_bKopfdatentabelleVorhanden = true;
            else if (name == N::kWarteschlange)
                m_bAuftragstabelleAnlegen = false;
            else if (name == N::kVonNach)
                m_bVonNachTabelleVorhanden = true;
            else if (name == N::kFbliste)
                m_bFblisteVorhanden = true;
            else if (name == N::kZwischentabelle)
                m_bZwischentabelleVorhanden = true;
            else if (name.rfind(alt, 0) == 0 &&
                     (name.size() == alt.size() + 4 || name.size() == alt.size() + 5) &&
                     SindZiffern(name, alt.size(), name.size()))
                m_bAltesFormat = true;
        }
    } catch (Ausnahme const& e) {
        throw NurLesen(Text(M::kDiensttabelle) + e.GibMeldungstext(), at_NichtGefunden, mt_warnung, nullptr);
    }
}

} // namespace Verdil

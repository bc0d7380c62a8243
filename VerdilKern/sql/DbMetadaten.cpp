// The fields of the database metadata, its schema name, the entries of the
// metadata table and the names of the service tables.

#include "sql/DbMetadaten.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "Version.h"
#include "sql/Speicheranweisungen.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichermeldungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "structured_exception.h"

#include <atomic>

namespace Verdil {

namespace M = Speichermeldung;
namespace N = Speichername;

namespace {

// One flag for the whole process, shared by all metadata objects. It is atomic so that threads may
// read and set it without a lock, although a metadata object itself belongs to one thread at a
// time.
std::atomic<bool> s_bDiensttabellenErhalten{true};

constexpr char const* kReservierteSchluessel[] = {N::kVersion, N::kKodierung, N::kDimension, N::kAltesFormat,
                                                  N::kMitGuid};

// Decides which of the two entry maps a key may enter: SetzeReserviertenEintrag demands true,
// FuegeEintragHinzu demands false, so no key can get into both through them.
bool IstReserviert(Text const& schluessel)
{
    for (char const* reserviert : kReservierteSchluessel)
        if (schluessel == Text(reserviert))
            return true;
    return false;
}

[[noreturn]] void WirfEintrag(Text const& meldung)
{
    throw NurLesen(meldung, at_NichtGefunden, mt_warnung, nullptr);
}

// The trimmed copies serve the emptiness test only; the callers store key and value as they were
// passed. The key is tested first, so the message about an empty value can name it.
void PruefeEintrag(Text const& schluessel, Text const& wert)
{
    if (schluessel.trim(char(0)).size() == 0)
        WirfEintrag(Text(M::kLeererSchluessel));
    if (wert.trim(char(0)).size() == 0)
        WirfEintrag(Text(M::kLeererWert) + schluessel + Text(M::kNichtZugelassen));
}

// Compares with fixed ranges instead of using isalpha, so the result does not depend on the locale
// and a negative char is simply no letter.
bool IstAsciiBuchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

bool IstWahrwort(Text const& wert)
{
    // Only letter case is evened out: "JA" becomes "ja" and counts as true, while "yes" or an
    // empty text gives false.
    Text const klein = wert.lower();
    for (char const* wort : {"1", "t", "j", "ja", "true"})
        if (klein == Text(wort))
            return true;
    return false;
}

DbMetadaten::DbMetadaten() : m_strKodierung(N::kWindows1252)
{
}

DbMetadaten::~DbMetadaten() = default;

void DbMetadaten::Vernichte()
{
    delete this;
}

void DbMetadaten::setVerbindung(SQLVerbindung* verbindung)
{
    // Setting the same pointer again must not raise the read flag, or the metadata table would be
    // read once more for a connection already handled.
    if (verbindung == m_pVerbindung)
        return;
    m_pVerbindung = verbindung;
    m_bMetadatenLesen = true;
}

Text DbMetadaten::getVersionsText() const
{
    return m_pVersion != nullptr ? m_pVersion->GibText(true) : Text(N::kStandardVersion);
}

Text DbMetadaten::getDbSchemaname() const
{
    Text name = m_strDbSchema;
    // The length test comes first because an empty name has no character 0 and n - 1 would wrap
    // around. A stored "Kataster" with its quotes has n = 10, and substr(1, 8) gives the bare
    // name.
    uint32_t const n = name.size();
    if (n >= 2 && name[0] == '"' && name[n - 1] == '"')
        name = name.substr(1, n - 2);
    return name.size() == 0 ? Text(N::kOeffentlichesSchema) : name;
}

void DbMetadaten::setDbSchema(Text const& name)
{
    if (name == Text(N::kOeffentlichesSchema)) {
        m_strDbSchema = Text();
        return;
    }
    if (name.starts_with(Text(N::kSystemSchemaPraefix)) || name.stricmp(Text(N::kSystemSchema)) == 0)
        throw NurLesen(Text(M::kSchemaReserviert) + name, at_NichtBekannt, mt_warnung, nullptr);
    // The schema reaches statement texts as a name: only a plain one is let in.
    std::string const s = name.AlsString();
    bool gross = false;
    // An empty name skips the loop and is stored as it is, which stands for the default schema.
    // Bytes outside ASCII are refused, as is a leading digit or underscore: "a_1" passes, "1a"
    // does not.
    for (std::size_t i = 0; i < s.size(); ++i) {
        char const c = s[i];
        bool const ziffer = c >= '0' && c <= '9';
        if ((i == 0 && !IstAsciiBuchstabe(c)) || (!IstAsciiBuchstabe(c) && !ziffer && c != '_'))
            throw NurLesen(Text(M::kSchemaUnzulaessig) + name, at_NichtBekannt, mt_warnung, nullptr);
        gross = gross || (c >= 'A' && c <= 'Z');
    }
    // An unquoted name may be folded to one letter case by the database, so a name with a capital
    // keeps its spelling only in quotes. getDbSchemaname takes them off again.
    m_strDbSchema = gross ? Text("\"") + name + Text("\"") : name;
}

void DbMetadaten::setDimension(int dimension)
{
    if (dimension != 2 && dimension != 3)
        throw NurLesen(Text(M::kDimension) + AlsText(dimension) + Text(M::kNichtUnterstuetzt),
                       at_NichtBekannt, mt_warnung, nullptr);
    m_nDimension = dimension;
}

bool DbMetadaten::getOidSequenzVorhanden()
{
    // Only a positive answer is kept. After a negative one the next call searches again, so a
    // sequence created in the meantime is found.
    if (m_bOidSequenzVorhanden)
        return true;
    Text fehler;
    try {
        m_bOidSequenzVorhanden = SucheOidSequenz();
        return m_bOidSequenzVorhanden;
    } catch (Ausnahme const& e) {
        fehler = e.GibMeldungstext();
    } catch (structured_exception const& e) {
        // A processor fault, translated: reported as the kernel reports one.
        fehler = GibMeldung(&e);
    }
    m_bOidSequenzVorhanden = false;
    try {
        MeldeSpeicher(fehler, mt_warnung);
    } catch (Ausnahme const&) {
        // A logger that fails must not turn the search's answer into a failure.
    }
    return false;
}

Liste<Text> DbMetadaten::getSteuerwerte(Text const& schluessel) const
{
    auto const eintrag = m_Steuerwerte.find(schluessel);
    return eintrag != m_Steuerwerte.end() ? eintrag->second : Liste<Text>();
}

void DbMetadaten::Abschliessen(Text const& kodierung)
{
    // Must come first: writing needs the connection and the entries that the following lines drop.
    // If it throws, the fields below keep their values.
    Schreibe(kodierung);
    m_pVerbindung = nullptr;
    m_pVersion = nullptr;
    m_strVersionGelesen.clear();
    m_nDimension = 3;
    m_bMitGuid = true;
    m_bAltesFormat = false;
    m_bMetadatenLesen = true;
    // The two creation flags go back to what the settings ask for, so the next use starts from
    // those settings and not from what this one found.
    m_bMetadatentabelleAnlegen = m_bMitMetadatentabelle;
    m_bAuftragstabelleAnlegen = m_bMitAuftragstabelle;
    m_Tabellennamen.clear();
    m_FreieEintraege.clear();
    m_ReservierteEintraege.clear();
    m_bZwischentabelleVorhanden = false;
    m_bOidSequenzVorhanden = false;
    m_bKopfdatentabelleVorhanden = false;
    m_bVonNachTabelleVorhanden = false;
    m_bFblisteVorhanden = false;
}

void DbMetadaten::SetzeReserviertenEintrag(Text const& schluessel, Text const& wert)
{
    PruefeEintrag(schluessel, wert);
    if (!IstReserviert(schluessel))
        WirfEintrag(Text(M::kSchluessel) + schluessel + Text(M::kKeinReservierter));
    // A second call for the same key replaces the earlier value, whereas free keys collect a list
    // of values.
    m_ReservierteEintraege[schluessel] = wert;
}

void DbMetadaten::FuegeEintragHinzu(Text const& schluessel, Text const& wert)
{
    PruefeEintrag(schluessel, wert);
    if (IstReserviert(schluessel))
        WirfEintrag(Text(M::kSchluessel) + schluessel + Text(M::kReserviert));
    // A new key gets its empty list here. The duplicate test can only throw when the list already
    // holds a value, so a refusal never leaves an empty entry behind.
    Liste<Text>& werte = m_FreieEintraege[schluessel];
    for (Text const& vorhanden : werte)
        if (vorhanden == wert)
            WirfEintrag(Text(M::kSchluessel) + schluessel + Text(M::kKommaWert) + wert + Text(M::kMehrfach));
    werte.push_back(wert);
}

Text DbMetadaten::ErzeugeMetadatendefinition(Text const& kodierung) const
{
    // The name is qualified through this object, while GibMetadatentabelle yields the bare table
    // name.
    return Speicheranweisung::Metadatendefinition(GibQualifiziertenNamen(this, GibMetadatentabelle()),
                                                  kodierung);
}

Text DbMetadaten::ErzeugeAuftragsdefinition(Text const& kodierung) const
{
    return Speicheranweisung::Auftragsdefinition(GibQualifiziertenNamen(this, GibAuftragstabelle()),
                                                 kodierung);
}

Text DbMetadaten::GibZwischentabelle() const
{
    return Text(N::kZwischentabelle);
}
Text DbMetadaten::GibMetadatentabelle() const
{
    return Text(N::kMetadaten);
}
Text DbMetadaten::GibKopfdatentabelle() const
{
    return Text(N::kKopfdaten);
}
Text DbMetadaten::GibVonNachTabelle() const
{
    return Text(N::kVonNach);
}
Text DbMetadaten::GibAuftragstabelle() const
{
    return Text(N::kWarteschlange);
}
Text DbMetadaten::GibOidTabelle() const
{
    return Text(N::kOidgen);
}
Text DbMetadaten::GibFblistentabelle() const
{
    return Text(N::kFbliste);
}

bool DbMetadaten::getDiensttabellenErhalten()
{
    return s_bDiensttabellenErhalten.load(std::memory_order_relaxed);
}

void DbMetadaten::setDiensttabellenErhalten(bool an)
{
    s_bDiensttabellenErhalten.store(an, std::memory_order_relaxed);
}

} // namespace Verdil

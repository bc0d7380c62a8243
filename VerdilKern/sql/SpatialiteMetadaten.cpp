// Connecting SpatiaLite metadata to a connection, reading and writing the
// metadata table, the schema and sequence definitions.

#include "sql/SpatialiteMetadaten.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "Version.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicheranweisungen.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichermeldungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlAnweisung.h"
#include "sql/SqlDialekt.h"
#include "structured_exception.h"

#include <vector>

namespace Verdil {

namespace M = Speichermeldung;
namespace N = Speichername;

namespace {

// Used for rows of the metadata table that LiesMetadaten refuses; it never returns, so the callers
// need no branch after it.
[[noreturn]] void WirfLesefehler(Text const& meldung)
{
    throw FehlerLesen(meldung, at_FehlerInit, mt_warnung, nullptr);
}

// The truth words of the metadata table; false for a word that is none.
bool LiesWahrheitswert(Text const& wert, bool& wahr)
{
    // Case does not matter: "JA", "Ja" and "ja" are the same word.
    Text const klein = wert.lower();
    for (char const* wort : {"1", "j", "t", "true", "ja"})
        if (klein == Text(wort))
            return wahr = true;
    for (char const* wort : {"0", "n", "f", "false", "nein"})
        if (klein == Text(wort)) {
            // The return value says that the word is known, wahr says what it means: "nein"
            // returns true with wahr false. An unknown word leaves wahr untouched.
            wahr = false;
            return true;
        }
    return false;
}

// Brings every accepted spelling to one form when it is stored, so a "1" or "T" that was read is
// not written back as such.
Text JaNein(bool wert)
{
    return Text(wert ? N::kJa : N::kNein);
}

} // namespace

// The caller gets a plain pointer from new; nothing here keeps or frees the object.
DbMetadaten* SpatialiteMetadaten::Erzeuge()
{
    return new SpatialiteMetadaten();
}

// Null without a connection or with one of another database; the callers test for it.
SpatialiteVerbindung* SpatialiteMetadaten::GibSLVerbindung() const
{
    return dynamic_cast<SpatialiteVerbindung*>(m_pVerbindung);
}

// Nothing is queried: the list is emptied and returned, so a name that ErzeugeSchemaDefinition
// adds lasts until the next call.
Liste<Text>& SpatialiteMetadaten::LiesSchemanamen(Text const&)
{
    m_Schemanamen.clear();
    return m_Schemanamen;
}

// Takes over the connection, creates missing service tables unless it is read-only, then reads the
// metadata. True only if this call read a usable version; a later call that no longer reads
// returns false. kodierung gets the encoding held before the reading, not one found in the table.
bool SpatialiteMetadaten::Verbinde(SQLVerbindung* verbindung, Text& kodierung)
{
    kodierung = m_strKodierung;
    Text const inKraft = kodierung;
    setVerbindung(verbindung);
    SpatialiteVerbindung* sl = GibSLVerbindung();
    if (sl == nullptr)
        return false;
    // The schema must be set before ErzeugeSchemaDefinition, which takes it from getDbSchema. A
    // schema that cannot be created is reported there and does not stop the connecting.
    setDbSchema(sl->getSchema());
    verbindung->setDbMetadaten(this);
    ErzeugeSchemaDefinition(verbindung, Text());
    SucheDiensttabellen(inKraft);
    // A reader takes the database as it is: a table it lacks stays missing.
    if (sl->IstNurLesend())
        return !m_bMetadatentabelleAnlegen && LiesMetadatenEinmal(sl, inKraft);
    // The flag falls only after the table was created; a failure throws with the flag still set.
    // The new name is added to m_Tabellennamen by hand, which saves another search.
    if (m_bMetadatentabelleAnlegen) {
        if (verbindung->DatenAendern(ErzeugeMetadatendefinition(inKraft)) < 0)
            throw FehlerSchreiben(Text(M::kMetadatentabelle), at_FehlerInit, mt_warnung, nullptr);
        m_bMetadatentabelleAnlegen = false;
        m_Tabellennamen.push_back(GibMetadatentabelle());
    }
    if (m_bAuftragstabelleAnlegen) {
        if (verbindung->DatenAendern(ErzeugeAuftragsdefinition(inKraft)) < 0)
            throw FehlerSchreiben(Text(M::kAuftragstabelle), at_FehlerInit, mt_warnung, nullptr);
        m_bAuftragstabelleAnlegen = false;
        m_Tabellennamen.push_back(GibAuftragstabelle());
    }
    return LiesMetadatenEinmal(sl, inKraft);
}

// Tries the reading at most once while m_bMetadatenLesen is set. If the reading throws, the result
// is false even when a version row came before the failing one.
bool SpatialiteMetadaten::LiesMetadatenEinmal(SpatialiteVerbindung* verbindung, Text const& kodierung)
{
    bool bekannt = false;
    if (m_bMetadatenLesen) {
        try {
            bekannt = LiesMetadaten(verbindung, kodierung);
        } catch (structured_exception const&) {
            // The rows before the failing one stay in effect.
        }
        verbindung->BeendeAbfrage();
        // Cleared after a failed reading too, so the next call does not repeat it.
        m_bMetadatenLesen = false;
    }
    return bekannt;
}

// Sorts the rows into reserved keys, which set members and may occur once, and free keys, which
// can hold several values. True if a version was understood.
bool SpatialiteMetadaten::LiesMetadaten(SpatialiteVerbindung* verbindung, Text const& kodierung)
{
    // A second reading (another connection) starts from nothing: the entries of
    // the first would refuse the same rows again.
    m_FreieEintraege.clear();
    m_ReservierteEintraege.clear();
    m_strVersionGelesen.clear();
    SQLAbfrage* abfrage = verbindung->DatenLesen(
        Speicheranweisung::MetadatenLesen(GibQualifiziertenNamen(this, GibMetadatentabelle())), kodierung);
    if (abfrage == nullptr)
        return false;
    if (!IstFehlerfrei(abfrage)) {
        MeldeSpeicher(Text(M::kTabellennamen) + GibSQLiteMeldung(abfrage), mt_warnung);
        return false;
    }
    bool bekannt = false;
    bool version = false, dimension = false, format = false, kodiert = false, guid = false;
    // Runs before a row's value is used: a second "dimension" row throws and the value of the
    // first stays.
    auto const einmal = [](bool& gesehen, char const* meldung) {
        if (gesehen)
            WirfLesefehler(Text(meldung));
        gesehen = true;
    };
    // A format flag: a truth word, stored as "ja" or "nein".
    auto const flaggenzeile = [&](bool& gesehen, char const* zuOft, char const* falsch, bool& ziel,
                                  Text const& schluessel, Text const& wert) {
        einmal(gesehen, zuOft);
        // Read into a local first, so that ziel keeps its value when the word is unknown. A row
        // with "1" sets ziel to true and is stored as JaNein gives it.
        bool flagge = false;
        if (!LiesWahrheitswert(wert, flagge))
            WirfLesefehler(Text(falsch) + wert);
        ziel = flagge;
        SetzeReserviertenEintrag(schluessel, JaNein(flagge));
    };
    while (abfrage->Schritt()) {
        bool istNull = false;
        // Keys are compared and kept in lower case, values stay as they are written.
        Text const schluessel = LiesSpalte(abfrage, 0, 0, istNull).lower();
        Text const wert = LiesSpalte(abfrage, 0, 1, istNull);
        // A skipped row does not count as seen, so an empty version row may stand beside a full
        // one.
        if (schluessel.size() == 0 || wert.size() == 0)
            continue;
        if (schluessel == Text(N::kVersion)) {
            einmal(version, M::kVersionZuOft);
            // Kept as read, even when VersionAusText makes nothing of it and bekannt stays false.
            m_strVersionGelesen = wert;
            Version* gelesen = VersionAusText(wert);
            setViakatVersion(gelesen);
            if (gelesen != nullptr) {
                // The list owns the version and ends it through Vernichte, not delete.
                // setViakatVersion got the plain pointer, which stays valid as long as the entry
                // does.
                m_EigeneVersionen.emplace_back(gelesen, [](Version const* v) { v->Vernichte(); });
                SetzeReserviertenEintrag(schluessel, gelesen->GibText(true));
                bekannt = true;
            }
        } else if (schluessel == Text(N::kDimension)) {
            einmal(dimension, M::kDimensionZuOft);
            // Compared as text, so "2.0" or "03" is refused as well.
            if (wert != Text("2") && wert != Text("3"))
                WirfLesefehler(Text(M::kDimensionFalsch) + wert);
            m_nDimension = wert == Text("2") ? 2 : 3;
            SetzeReserviertenEintrag(schluessel, wert);
        } else if (schluessel == Text(N::kAltesFormat)) {
            flaggenzeile(format, M::kFormatZuOft, M::kFormatFalsch, m_bAltesFormat, schluessel, wert);
        } else if (schluessel == Text(N::kKodierung)) {
            einmal(kodiert, M::kKodierungZuOft);
            m_strKodierung = wert;
            SetzeReserviertenEintrag(schluessel, wert);
        } else if (schluessel == Text(N::kMitGuid)) {
            flaggenzeile(guid, M::kGuidZuOft, M::kGuidFalsch, m_bMitGuid, schluessel, wert);
        } else {
            // No check for repeats of the key here: the free entries hold a list of values for
            // each key.
            FuegeEintragHinzu(schluessel, wert);
        }
    }
    return bekannt;
}

bool SpatialiteMetadaten::Schreibe(Text const&)
{
    Text kodierung;
    // Comes first because the table is emptied below: free entries not yet read from it would be
    // lost. The result is not needed, since false also stands for a table without a version, such
    // as a new one. Verbinde copes with a null connection, which is tested afterwards.
    Verbinde(m_pVerbindung, kodierung);
    if (m_pVerbindung == nullptr)
        return false;
    // The reserved entries are set anew from the members, so what is written is the present state
    // and not the rows once read.
    SetzeReserviertenEintrag(Text(N::kVersion), getVersionsText());
    SetzeReserviertenEintrag(Text(N::kKodierung), m_strKodierung);
    SetzeReserviertenEintrag(Text(N::kDimension), AlsText(m_nDimension));
    SetzeReserviertenEintrag(Text(N::kAltesFormat), JaNein(m_bAltesFormat));
    SetzeReserviertenEintrag(Text(N::kMitGuid), JaNein(m_bMitGuid));
    // The profile the data is written under replaces the one of an earlier
    // writing.
    if (m_strProfilname.size() != 0) {
        // The old entry is removed before the new one is added, otherwise both names could stand
        // in the list of this key. vorher holds it in case adding fails.
        Eintraege::iterator const alt = m_FreieEintraege.find(Text(N::kProfilname));
        Liste<Text> vorher;
        if (alt != m_FreieEintraege.end()) {
            vorher = alt->second;
            m_FreieEintraege.erase(alt);
        }
        try {
            FuegeEintragHinzu(Text(N::kProfilname), m_strProfilname);
        } catch (...) {
            // Puts the old profile back before the error goes on, so a refused name does not cost
            // the earlier one. An empty list is not restored, as it would only leave a key without
            // values.
            if (vorher.size() != 0)
                m_FreieEintraege[Text(N::kProfilname)] = vorher;
            throw;
        }
    }

    Text const tabelle = GibQualifiziertenNamen(this, GibMetadatentabelle());
    // All statements are built before the savepoint is set: an exception while building them
    // leaves neither an open savepoint nor a half-filled table.
    std::vector<SqlAnweisung> anweisungen;
    anweisungen.push_back(Speicheranweisung::MetadatenLeeren(tabelle));
    for (auto const& [schluessel, wert] : m_ReservierteEintraege)
        anweisungen.push_back(Speicheranweisung::Metadateneintrag(tabelle, schluessel, wert));
    // One row for each value: a key with two values gives two rows of the same key.
    for (auto const& [schluessel, werte] : m_FreieEintraege)
        for (Text const& wert : werte)
            anweisungen.push_back(Speicheranweisung::Metadateneintrag(tabelle, schluessel, wert));

    // All rows or none: the table keeps its earlier rows when one fails.
    SQLVerbindung* verbindung = m_pVerbindung;
    // SQLite lets a savepoint nest in an open transaction, so the writing also works inside one.
    // Success is exactly 0 here; any other result stops the loop.
    bool erfolg = verbindung->DatenAendern(Text(Speicheranweisung::kSicherungspunkt)) == 0;
    // Remembers whether there is a savepoint to go back to; if setting it failed, the two
    // statements of the undoing must not run.
    bool const begonnen = erfolg;
    for (std::size_t i = 0; erfolg && i < anweisungen.size(); ++i)
        erfolg = verbindung->DatenAendern(anweisungen[i]) == 0;
    if (erfolg)
        erfolg = verbindung->DatenAendern(Text(Speicheranweisung::kSicherungspunktFrei)) == 0;
    if (!erfolg) {
        if (begonnen) {
            // Going back undoes the changes but leaves the savepoint open in SQLite, hence the
            // release after it.
            verbindung->DatenAendern(Text(Speicheranweisung::kSicherungspunktZurueck));
            verbindung->DatenAendern(Text(Speicheranweisung::kSicherungspunktFrei));
        }
        throw FehlerSchreiben(Text(M::kBefuellen), at_FehlerInit, mt_warnung, nullptr);
    }
    return true;
}

// False can mean that the table is missing, that there is no SpatiaLite connection or that the
// search failed; only the last is reported.
bool SpatialiteMetadaten::SucheOidSequenz()
{
    SpatialiteVerbindung* verbindung = GibSLVerbindung();
    if (verbindung == nullptr)
        return false;
    SQLAbfrage* abfrage = verbindung->DatenLesen(Speicheranweisung::Tabellensuche(GibOidTabelle()), Text());
    bool gefunden = false;
    if (IstFehlerhaft(abfrage)) {
        // Without a query object there is nothing to ask for the reason, so the connection's last
        // message is used.
        Text const grund =
            abfrage != nullptr ? GibSQLiteMeldung(abfrage) : verbindung->getLetzteFehlermeldung();
        MeldeSpeicher(Text(M::kTabellennamen) + grund, mt_warnung);
    } else {
        while (!gefunden && abfrage->Schritt()) {
            bool istNull = false;
            // Only a name exactly equal to GibOidTabelle counts, and the first one ends the loop.
            gefunden = LiesSpalte(abfrage, 0, 0, istNull) == GibOidTabelle();
        }
    }
    verbindung->BeendeAbfrage();
    return gefunden;
}

// True also when there is nothing to create: no schema, the public one or one already listed.
// False only after a failed creation, which is reported.
bool SpatialiteMetadaten::ErzeugeSchemaDefinition(SQLVerbindung* verbindung, Text const& kodierung)
{
    Text const schema = getDbSchema();
    if (schema.size() == 0 || schema == Text(N::kOeffentlichesSchema))
        return true;
    // The schema may be quoted while the list holds the bare name: "plan" in quotes also matches
    // plan.
    Text const ohneQuotes = schema.replace(Text("\""), Text());
    for (Text const& name : LiesSchemanamen(kodierung))
        if (name == schema || name == ohneQuotes)
            return true;
    auto* sl = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    Text const benutzer = sl != nullptr ? sl->getBenutzername() : Text();
    // A missing connection takes the same way as a failed statement; the order of the test keeps
    // it from being used.
    if (verbindung == nullptr ||
        verbindung->DatenAendern(Speicheranweisung::Schemadefinition(schema, benutzer)) < 0) {
        MeldeSpeicher(Text(M::kSchemaErzeugen) + schema, mt_warnung);
        return false;
    }
    // Added only after success, so a failed schema is not taken for an existing one.
    m_Schemanamen.push_back(schema);
    return true;
}

Text SpatialiteMetadaten::ErzeugeSequenzdefinition(Text const& kodierung)
{
    Text const schema = getDbSchema();
    // The prefix carries its own dot: schema plan gives "plan.", no schema gives empty text and
    // thus an unqualified name.
    return Speicheranweisung::Sequenzdefinition(schema.size() != 0 ? schema + Text(".") : Text(), kodierung);
}

} // namespace Verdil

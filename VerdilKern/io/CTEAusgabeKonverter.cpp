// The CTE writer: the course of one write, the header, the entity numbers, the
// output orders, the concordance list and the statistics. How one object's
// properties become attributes is in CTEAusgabeEigenschaften.cpp.

#include "CTEAusgabeKonverter.h"

#include "AlsText.h"
#include "Ausgabe.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Profil.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "io/Ausgabeschalter.h"
#include "io/CTEAusgabeLauf.h"
#include "io/CTEAusgabemeldungen.h"
#include "io/CTEMeldungen.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Verdil {

namespace M = CTEAusgabemeldung;

namespace {

// A walk over every object of a dataset in its own order.
class Durchlauf {
public:
    // The enumerator is handed out as a bare pointer and released with Vernichte, so this wrapper
    // releases it on each way out of the scope, a continue or an exception included. Copying is
    // deleted because two copies would release the same enumerator twice.
    explicit Durchlauf(Datenbestand const* bestand) : m_p(bestand->GibEnumerator(nullptr)) {}
    ~Durchlauf() { m_p->Vernichte(); }
    Durchlauf(Durchlauf const&) = delete;
    Durchlauf& operator=(Durchlauf const&) = delete;
    Datenbestand::FachobjektEnumerator* operator->() const { return m_p; }

private:
    Datenbestand::FachobjektEnumerator* m_p;
};

// Datum::Heute hands out an object that has to be released with Vernichte; the caller gets a plain
// copy and has nothing to free.
Datum Heute()
{
    Datum* heute = Datum::Heute();
    Datum const kopie = *heute;
    heute->Vernichte();
    return kopie;
}

// The padded column of the statistics table (a longer text is not cut).
Text Spalte(Text const& text, std::size_t breite, bool rechts)
{
    std::string s = text.AlsString();
    // Padding goes in front for a right-aligned column and behind otherwise: "12" with a width of
    // 9 and rechts set becomes seven spaces and "12". The width counts the bytes of the string.
    if (s.size() < breite)
        s.insert(rechts ? 0 : s.size(), breite - s.size(), ' ');
    return Text(std::move(s));
}

} // namespace

// ------------------------------------------------------------------ making

CTEAusgabeKonverter::CTEAusgabeKonverter() : m_bNummernAusKennung(false)
{
    Umgebung::Objekt();
}

CTEAusgabeKonverter::~CTEAusgabeKonverter() = default;

// The writer is made with new and handed over as a bare pointer, so the caller has to see to its
// release.
CTEAusgabeKonverter* CTEAusgabeKonverter::Erzeuge(Ausgabe* ausgabe)
{
    CTEAusgabeKonverter* schreiber = new CTEAusgabeKonverter();
    schreiber->AusgabedateiSetzen(ausgabe);
    return schreiber;
}

Text CTEAusgabeKonverter::GibKlassenname() const
{
    return Text(M::kOrt);
}

// ------------------------------------------------------------------ settings

void CTEAusgabeKonverter::SetzeSortierung(eSort sortierung)
{
    m_eSortierung = sortierung;
    // The numerical order sorts by entity number, see AusgabeInitialisieren. With numbers given in
    // dataset order that sort would change nothing, so the numbers have to come from the
    // identifiers.
    if (sortierung == sort_numerisch)
        m_bNummernAusKennung = true;
}

void CTEAusgabeKonverter::TransportiereErweiterungen(bool an)
{
    m_bErweiterungen = an;
}

// Each kind goes to the setter of its header field; a kind not listed is ignored without a
// message. The values are read when Startmeldung writes the header, so they have to be set before
// Entlade.
void CTEAusgabeKonverter::SetzeMetadaten(eMetadaten art, Text const& text)
{
    switch (art) {
    case md_description:
        H_FDDescription(text);
        break;
    case md_author:
        H_FNAuthor(text);
        break;
    case md_organization:
        H_FNOrganization(text);
        break;
    case md_originating_system:
        S_FNOriginatingSystem(text);
        break;
    case md_authorization:
        S_FNAuthorization(text);
        break;
    default:
        break;
    }
}

void CTEAusgabeKonverter::SetzeFblVersion(FblVersion const* version)
{
    // A null pointer keeps the version set before.
    if (version != nullptr)
        m_FblVersion = *version;
}

void CTEAusgabeKonverter::Komprimiere(bool an)
{
    m_bKomprimieren = an;
}

void CTEAusgabeKonverter::SetzeProfilerkennung(bool an)
{
    m_bProfilPruefen = an;
}

// Sets the channel and the layout of the concordance list together. Lauf::Konkordanz writes to it
// in the order sort_normiert alone; in the other orders the list gets no lines.
void CTEAusgabeKonverter::KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                                           char const* praefix)
{
    SetzeKonkordanzkanal(ausgabe);
    m_strKonkordanzTrenner = Text(trenner);
    m_strKonkordanzQuote = Text(quote);
    m_strKonkordanzPraefix = Text(praefix);
}

// Needed between two writes with one writer when the second is to have a header of its own. That
// includes the file name: Startmeldung takes it from the output only while it is empty, so a name
// taken for the first write would otherwise stand in the second header too. The schema identifiers
// are left as they are.
void CTEAusgabeKonverter::HeaderLoeschen()
{
    m_Beschreibungen.clear();
    m_strDateiname.clear();
    m_Autoren.clear();
    m_Organisationen.clear();
    m_strSystem.clear();
    m_strAutorisierung.clear();
}

// Reports a message and names the object being written, if there is one. A negative m_nNummer
// means no object is in the context, and the text goes out as it is. With number 12 and class X,
// "text" becomes "text - Entity #12 - Klasse X". It also serves as the log writer: the log and
// statistics lines pass through here as mt_info.
void CTEAusgabeKonverter::Fehler(Text const& meldung, eMeldTyp typ)
{
    if (m_nNummer < 0) {
        Umgebung::Melde(-1, meldung, typ, pt_meldungen);
        return;
    }
    Text text = meldung + Text(" - Entity #") + AlsText(m_nNummer);
    if (m_pKlasse != nullptr && m_pKlasse->size() != 0)
        text += Text(" - Klasse ") + *m_pKlasse;
    Umgebung::Melde(-1, text, typ, pt_meldungen);
}

// ------------------------------------------------------------------ the write

void CTEAusgabeKonverter::Entlade(Datenbestand* bestand)
{
    Kanalhalt const halt(*this);
    Erweiterungsschalter schalter(m_bErweiterungen);
    // The setting has to reach the output before EntladenIntern opens it.
    if (m_pAusgabe != nullptr)
        m_pAusgabe->Komprimiere(m_bKomprimieren);
    // A failed write is reported here and thrown on: the caller must not take a
    // file without its end for a written dataset. The output is closed, so that
    // what was written is on disk and the file is free again.
    auto schliesse = [this] {
        LoescheKontext();
        Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
        if (m_pAusgabe == nullptr)
            return;
        try {
            m_pAusgabe->Schliesse();
        } catch (structured_exception const&) {
            // The write has failed already; that is what the caller hears of.
        }
    };
    // Reports a failure in three messages: the fixed headline, the text with its code and, if
    // there is one, the stack on a new line, and last the note that the write was stopped. The
    // context is cleared first so that these messages are about the write and not about the object
    // it was at.
    auto melde = [this](Text const& meldung, eAusnTyp code, char const* stapel, eMeldTyp letzte) {
        LoescheKontext();
        Fehler(Text(M::kSchwererFehler), mt_fehler);
        Text text = meldung + Text(M::kCode) + AlsText(static_cast<unsigned int>(code), true);
        if (stapel != nullptr && *stapel != '\0')
            text += Umgebung::GibZeilenumbruch() + Text(stapel);
        Fehler(text, mt_fehler);
        Fehler(Text(M::kAbgebrochen), letzte);
    };
    bool abgebrochen = false;
    try {
        // A result of false means that the user cancelled. A missing dataset or output gives true
        // as well: it has been reported by then, and Entlade returns without an exception.
        // Nachbehandlung runs after a cancel too, but not after an exception from EntladenIntern.
        abgebrochen = !EntladenIntern(bestand);
        Nachbehandlung();
    } catch (AusnahmeBehaelter const& b) {
        melde(b.GibMeldungstext(), b.GibCode(), b.trace(), mt_abbruch);
        schliesse();
        throw;
    } catch (Ausnahme const& a) {
        // This is the exception EntladenIntern throws when Vorbehandlung refuses the dataset,
        // known by its code, class name and text together. It is an expected result, so it is
        // reported without code and stack and ends with a warning instead of an abort.
        if (a.GibCode() == at_SchreibenVerboten && a.GibKlassenname() == Text("FehlerSchreiben") &&
            a.GibMeldungstext() == Text(M::kProfilVerletzt)) {
            Fehler(a.GibMeldungstext(), mt_fehler);
            Fehler(Text(M::kAbgebrochen), mt_warnung);
        } else {
            melde(a.GibMeldungstext(), a.GibCode(), a.trace(), mt_abbruch);
        }
        schliesse();
        throw;
    } catch (structured_exception const& e) {
        LoescheKontext();
        Fehler(Umgebung::GibFehlermeldung(e, "", M::kSchwererFehler, M::kOrt), mt_fehler);
        Fehler(Text(M::kAbgebrochen), mt_abbruch);
        schliesse();
        throw;
    }
    // Thrown outside the try block on purpose: the loop has already reported the cancel and closed
    // the output, and the handlers above would report and close a second time.
    if (abgebrochen)
        throw FehlerSchreiben(Text(M::kAbbruchBenutzer), at_SchreibenVerboten, mt_fehler, this);
}

bool CTEAusgabeKonverter::EntladenIntern(Datenbestand* bestand)
{
    if (bestand == nullptr) {
        Fehler(Text(M::kKeinBestand), mt_fehler);
        return true;
    }
    // The version has to be known before the code list is asked for below and before Startmeldung
    // writes it into the schema line.
    m_Version = bestand->GibVersion();
    if (!Vorbehandlung(bestand))
        throw FehlerSchreiben(Text(M::kProfilVerletzt), at_SchreibenVerboten, mt_fehler, this);

    // The schema identifiers of the code list and the profile come from the dataset.
    EntferneErsteKennung(m_Schemakennungen, M::kFachbedeutungKennung);
    if (m_Version.HatFachbedeutung()) {
        if (FblVersion* fbl = bestand->GibFblVersion()) {
            // m_Schemakennungen outlives the write, which is why the entry of an earlier write is
            // taken out before a new one is added. The version object is released as soon as its
            // text is in the list.
            m_Schemakennungen.push_back(fbl->GibText());
            fbl->Vernichte();
        }
    }
    Profil const* profil = bestand->GibProfil();
    // A standard profile gets no schema entry, nor does any profile while profile checking is off.
    if (m_bProfilPruefen && profil != nullptr && !profil->IstStandardprofil()) {
        EntferneErsteKennung(m_Schemakennungen, M::kProfilKennung);
        m_Schemakennungen.push_back(Text(M::kProfil) + profil->GibName());
    }

    LoescheKontext();
    if (m_pAusgabe == nullptr) {
        Fehler(Text(M::kKeineAusgabe), mt_fehler);
        Umgebung::Fortschrittsmeldung(0, ft_ende);
        return true;
    }

    // The file takes its name only once its digest line is written: a stopped
    // write leaves the earlier file.
    m_pAusgabe->ErsetzeErstVollstaendig(true);
    m_pAusgabe->Oeffne();
    // Has to run before the log lines below, since it fills m_strDateiname when no name was set.
    Startmeldung();
    m_pAusgabe->SchreibeZeile(Text(CTEMeldung::kZeileData));
    Fehler(Text(), mt_info);
    Fehler(Text(M::kLogBeginn) + m_strDateiname, mt_info);
    Fehler(Datum::Zeitstempel(), mt_info);

    Lauf lauf(*this, bestand);
    // All numbers are given before the first record is written, because a record may refer to an
    // object that comes later in the output.
    lauf.InitEntityId();

    m_nObjekte = 0;
    Umgebung::Melde(-1, Text(M::kStatusFachobjekte), mt_info, pt_statuszeilen);
    Umgebung::Fortschrittsmeldung(0, ft_start);
    unsigned int const anzahl = bestand->GibAnzahl();
    // The share of one object in 100 progress steps. With 250 objects it is 0.4, so the third
    // object brings the sum to 1.2, one step is reported and 0.2 is carried on. With 40 objects it
    // is 2.5, and the first object reports two steps at once. An empty dataset would divide by
    // zero, hence the fixed value.
    float const schritt = anzahl == 0 ? 100.0f : 100.0f / static_cast<float>(anzahl);
    float summe = 0.0f;

    bool const normiertOderChronologisch =
        m_eSortierung == sort_normiert || m_eSortierung == sort_chronologisch;
    // In the normalised and chronological orders InitEntityId has built the sorted table already,
    // to number along it, and a rewind is enough. When the numbers come from the identifiers it
    // has not, so the table is built here. The call has to follow InitEntityId, as the numerical
    // order sorts by the numbers.
    lauf.AusgabeInitialisieren(!(normiertOderChronologisch && !m_bNummernAusKennung));

    Text schluessel;
    uint64_t kennung = 0;
    while (Fachobjekt* objekt = lauf.AusgabeNaechstesObjekt(schluessel, kennung)) {
        // The object and what its record reaches stay while it is written.
        FixMe fixiert(objekt);
        PasHaltebereich bereich;
        // Asked once per object and before its record is begun, so a cancel does not cut a record
        // in two. The output is closed without Vollende, so the file does not take its name.
        // Entlade turns the false into an exception.
        if (Umgebung::AbbruchstatusErfragen()) {
            LoescheKontext();
            Fehler(Text(M::kAbbruchBenutzer), mt_fehler);
            m_pAusgabe->Schliesse();
            Umgebung::Fortschrittsmeldung(0, ft_ende);
            Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
            return false;
        }
        int const nummer = lauf.FindeId(objekt, kennung);
        Lauf::Klasse& klasse = lauf.Klassenangaben(objekt);
        // The context holds the address of the name, not a copy. That works because entries of
        // m_Klassen keep their place when the map grows, and because the destructor of Lauf clears
        // the context before the map goes.
        SetzeKontext(nummer, &klasse.name);

        Objektart const* art = objekt->GibObjektart();
        bool neu = false;
        // The statistics go by class name, the class details by type. Two types of one name
        // therefore share an entry, and neu is true for the first of them alone, which keeps the
        // messages below to one per name. The pointer stays valid because a std::map does not move
        // its entries.
        if (klasse.statistik == nullptr) {
            auto const [eintrag, eingefuegt] = lauf.m_Statistik.emplace(klasse.name, std::make_pair(art, 0));
            neu = eingefuegt;
            klasse.statistik = &eintrag->second;
        }
        int& gezaehlt = klasse.statistik->second;
        bool schreiben = false;
        // The sign of the count carries the state: objects of an unknown or deactivated type count
        // downwards, so three of them leave -3. SchreibeStatistik reads the sign for its diagnosis
        // and prints the absolute value.
        if (art == nullptr || !art->IstKonfiguriert()) {
            if (neu) {
                gezaehlt = -1;
                Fehler(Text(M::kKlasse) + klasse.name +
                           Text(art == nullptr ? M::kUnbekannt : M::kDeaktiviert),
                       mt_fehler);
            } else {
                --gezaehlt;
            }
        } else {
            // Counted even when the type cannot be instantiated and no record follows; the
            // statistics then list the class as ignored.
            ++gezaehlt;
            schreiben = art->IstInstanzierbar();
            if (!schreiben && neu)
                Fehler(Text(M::kKlasse) + klasse.name + Text(M::kNichtDefiniert) +
                           art->GibVersion()->GibText(true) + Text(M::kNichtDefiniertEnde),
                       mt_fehler);
        }
        if (schreiben) {
            lauf.SchreibeSatz(objekt, nummer, klasse);
            lauf.Konkordanz(objekt, nummer, schluessel);
        }

        summe += schritt;
        while (summe >= 1.0f) {
            // m_nObjekte counts the progress steps reported so far, not the objects.
            Umgebung::Fortschrittsmeldung(++m_nObjekte, ft_schritt);
            summe -= 1.0f;
        }
        LoescheKontext();
        // The auxiliary objects were made while the record was built and are written after it. The
        // context is cleared before, so that messages about them do not carry the number of this
        // object.
        lauf.SchreibeHilfssaetze();
    }

    // Has to come before the end of the section, because the class-wise order writes its held-back
    // records here. The entity numbers are gone afterwards, so no further record may be built.
    lauf.AusgabeAbschliessen();
    LoescheKontext();
    m_pAusgabe->SchreibeZeile(Text(CTEMeldung::kZeileEndsec));
    m_pAusgabe->SchreibeZeile(Text(CTEMeldung::kZeileEnde));
    // The digest is taken once the end line is out and before its own line is written. Vollende
    // follows directly; it is reached by a complete write alone, as a cancel returns and a failure
    // throws before it.
    m_pAusgabe->SchreibeZeile(CTEFormat::Pruefsummenzeile(m_pAusgabe->GibHash()));
    m_pAusgabe->Vollende();
    // The statistics go to the messages, not into the file, so they can follow the digest line.
    if (!lauf.m_Statistik.empty())
        lauf.SchreibeStatistik();
    Fehler(Text(M::kLogEnde) + m_strDateiname, mt_info);
    Fehler(Datum::Zeitstempel(), mt_info);
    m_pAusgabe->Schliesse();
    SetzeAusgabekanal(nullptr);
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    Umgebung::Melde(-1, Text(), mt_info, pt_statuszeilen);
    return true;
}

void CTEAusgabeKonverter::Startmeldung()
{
    // Taken once, so that the log and the file name line of the header show the same time.
    Text const zeitstempel = Datum::Zeitstempel();
    Fehler(zeitstempel, mt_info);
    m_pAusgabe->SchreibeZeile(Text(CTEMeldung::kZeileAnfang));
    m_pAusgabe->SchreibeZeile(Text(CTEMeldung::kZeileHeader));
    if (m_strDateiname.size() == 0)
        m_strDateiname = m_pAusgabe->GibBeschreibung();
    m_pAusgabe->SchreibeZeile(CTEFormat::FileDescription(m_Beschreibungen));
    m_pAusgabe->SchreibeZeile(CTEFormat::FileName(m_strDateiname, zeitstempel, m_Autoren, m_Organisationen,
                                                  Umgebung::GibVERDILReleaseVersion(), m_strSystem,
                                                  m_strAutorisierung));
    m_pAusgabe->SchreibeZeile(CTEFormat::FileSchema(m_Schemakennungen, m_Version.GibText(false)));
    m_pAusgabe->SchreibeZeile(Text(CTEMeldung::kZeileEndsec));
}

// ------------------------------------------------------------------ one write's state

CTEAusgabeKonverter::Lauf::Lauf(CTEAusgabeKonverter& schreiber, Datenbestand* bestand)
    : m_Schreiber(schreiber),
      m_pBestand(bestand),
      m_Version(bestand->GibVersion()),
      m_Satz(Umgebung::m_nCharPerCTELine, Umgebung::GibZeilenumbruch())
{
}

CTEAusgabeKonverter::Lauf::~Lauf()
{
    // The class texts of the context belong to this write.
    m_Schreiber.LoescheKontext();
    // The auxiliary objects go with their datasets; nothing of the dataset
    // refers to them.
    if (m_pPunkte != nullptr)
        m_pPunkte->Vernichte();
    if (m_pSchluessel != nullptr)
        m_pSchluessel->Vernichte();
}

// Gives unique numbers only while m_nHoechste is at least as high as each number in use.
// InitEntityId establishes this; when it numbers along a walk it counts with m_nZaehler and sets
// m_nHoechste at the end, so a number drawn in between would clash.
int CTEAusgabeKonverter::Lauf::NeueNummer()
{
    return ++m_nHoechste;
}

uint64_t CTEAusgabeKonverter::Schluessel(PasIdentifizierer const& handle)
{
    return handle.Schluessel();
}

// Empties the table and, given an expected count, reserves room: 1,000,000 objects give 3333 + 2
// blocks of 512 places, 1,707,520 entries. The count is an estimate, and the table grows beyond it
// if needed.
void CTENummerntafel::Leere(std::size_t erwartet)
{
    m_Seiten.clear();
    m_Bloecke.clear();
    m_Uebrige.clear();
    // A page holds some 300 objects; growing block by block would copy the
    // blocks again and again.
    if (erwartet > 0)
        m_Bloecke.reserve((erwartet / 300 + 2) * kBlock);
}

// Finds the place of a key and creates it if needed. Key 0x30005 is page 3, slot 5: in an empty
// table the page list grows to four entries, one block is added, page 3 gets the value 1 and the
// place is (1 - 1) * 512 + 5 = 5. The reference holds until the next call, which may add a block
// and move them all.
CTENummerntafel::Eintrag& CTENummerntafel::Platz(uint64_t schluessel)
{
    uint64_t const seite = schluessel >> 16, slot = schluessel & 0xFFFFu;
    // Keys the page list or a block cannot hold go to the map; a huge page number would otherwise
    // stretch the page list up to it.
    if (seite >= kSeiten || slot >= kBlock)
        return m_Uebrige[schluessel];
    if (seite >= m_Seiten.size())
        m_Seiten.resize(static_cast<std::size_t>(seite) + 1, 0);
    uint32_t& block = m_Seiten[static_cast<std::size_t>(seite)];
    if (block == 0) {
        m_Bloecke.resize(m_Bloecke.size() + kBlock);
        // After the resize the number of blocks is the index of the new one plus 1, which leaves 0
        // free to mean that a page has no block.
        block = static_cast<uint32_t>(m_Bloecke.size() / kBlock);
    }
    return m_Bloecke[(block - 1) * kBlock + slot];
}

// The reading counterpart of Platz: it creates nothing, so asking for unknown keys does not make
// the table grow. The entry is returned by value and stays good when blocks move.
CTENummerntafel::Eintrag CTENummerntafel::GibEintrag(uint64_t schluessel) const
{
    uint64_t const seite = schluessel >> 16, slot = schluessel & 0xFFFFu;
    if (seite >= kSeiten || slot >= kBlock) {
        auto const gefunden = m_Uebrige.find(schluessel);
        return gefunden == m_Uebrige.end() ? Eintrag() : gefunden->second;
    }
    if (seite >= m_Seiten.size() || m_Seiten[static_cast<std::size_t>(seite)] == 0)
        return Eintrag();
    return m_Bloecke[(m_Seiten[static_cast<std::size_t>(seite)] - 1) * kBlock + slot];
}

CTEAusgabeKonverter::Lauf::Klasse& CTEAusgabeKonverter::Lauf::Klassenangaben(Fachobjekt const* objekt)
{
    Objektart const* art = objekt->GibObjektart();
    // The check for null comes first because an object may have no type: its null would equal the
    // initial m_pLetzteArt and return a class that was never looked up.
    if (m_pLetzteKlasse != nullptr && art == m_pLetzteArt)
        return *m_pLetzteKlasse;
    auto gefunden = m_Klassen.find(art);
    if (gefunden == m_Klassen.end()) {
        Klasse klasse;
        klasse.name = objekt->KlassennamenErfragen(false);
        klasse.gross = objekt->KlassennamenErfragen(true);
        gefunden = m_Klassen.emplace(art, std::move(klasse)).first;
    }
    m_pLetzteArt = art;
    m_pLetzteKlasse = &gefunden->second;
    return gefunden->second;
}

uint64_t CTEAusgabeKonverter::Rohwert(PasIdentifizierer const& handle)
{
    return handle.GibWert();
}

// Puts a value read with Rohwert back into a handle. The order tables store these raw values,
// whereas the number table is addressed with Schluessel; the two must not be interchanged.
void CTEAusgabeKonverter::SetzeRohwert(PasIdentifizierer& handle, uint64_t wert)
{
    handle.SetzeWert(wert);
}

uint64_t CTEAusgabeKonverter::Lauf::Wert(PasIdentifizierer const& handle)
{
    return Rohwert(handle);
}

void CTEAusgabeKonverter::Lauf::Nummeriere(PasIdentifizierer const& handle, int nummer)
{
    m_Nummern.Setze(Schluessel(handle), nummer);
}

// Calls f once for each handle of the walk, with its compartment number. With names of 3 and 2
// objects but 6 handles, the first three get 1, the next two 2 and the sixth 0; the compartments
// made in this call are then marked as mixed, and ArtAusFach gives null for them.
template <class F>
void CTEAusgabeKonverter::Lauf::JedesHandleNachArt(F&& f)
{
    // The walk goes through the dataset's type names in the order its list of
    // them has, each name's handles in a row: the counts tell where a name ends.
    Liste<Text> const arten = m_pBestand->GibObjektarten();
    auto it = m_pBestand->cbegin();
    auto const ende = m_pBestand->cend();
    std::size_t const erstes = m_Artfaecher.size();
    for (Text const& art : arten) {
        // Added before the number is taken, so the number is the index plus 1 and 0 stays free for
        // none. A name without objects gets a compartment too, which keeps the numbers in step
        // with the list of names.
        m_Artfaecher.emplace_back();
        uint32_t const fach = static_cast<uint32_t>(m_Artfaecher.size());
        for (unsigned int n = m_pBestand->GibAnzahlObjekte(art); n > 0 && it != ende; --n, ++it)
            f(*it, fach);
    }
    // Handles beyond the counts: the names told nothing sure, the compartments
    // are not trusted.
    bool const uebrig = it != ende;
    for (; it != ende; ++it)
        f(*it, uint32_t{0});
    if (uebrig)
        for (std::size_t i = erstes; i < m_Artfaecher.size(); ++i)
            m_Artfaecher[i].gemischt = true;
}

void CTEAusgabeKonverter::Lauf::ErfasseArten()
{
    JedesHandleNachArt([this](PasIdentifizierer const& handle, uint32_t fach) {
        uint64_t const schluessel = Schluessel(handle);
        // A handle without a number is passed over: setting a compartment would create a place for
        // it, and FindeId does not use a compartment without a number.
        if (m_Nummern.Gib(schluessel) != 0)
            m_Nummern.SetzeFach(schluessel, fach);
    });
}

// Null has several causes: no compartment, a number out of range, a type not yet learnt, or a
// mixed compartment. The caller then has to find the type from the object itself.
Objektart const* CTEAusgabeKonverter::Lauf::ArtAusFach(uint32_t fach) const
{
    if (fach == 0 || fach > m_Artfaecher.size())
        return nullptr;
    Artfach const& eintrag = m_Artfaecher[fach - 1];
    return eintrag.gemischt ? nullptr : eintrag.art;
}

// Called by FindeId for each object it finds numbered, so the compartments fill as the write goes
// on. The first type is kept; a different one marks the compartment as mixed, and that lasts until
// InitEntityId builds the compartments anew.
void CTEAusgabeKonverter::Lauf::LerneArt(uint32_t fach, Objektart const* art)
{
    if (fach == 0 || fach > m_Artfaecher.size())
        return;
    Artfach& eintrag = m_Artfaecher[fach - 1];
    if (eintrag.art == nullptr)
        eintrag.art = art;
    else if (eintrag.art != art)
        eintrag.gemischt = true;
}

// Numbers the dataset in one of three ways: from the digits of the identifiers, along the sorted
// output, or along the dataset walk. On each of them m_nHoechste ends at the highest number given,
// from which NeueNummer goes on, and the handles are filed by type name.
void CTEAusgabeKonverter::Lauf::InitEntityId()
{
    m_Nummern.Leere(m_pBestand->GibAnzahl());
    m_Artfaecher.clear();
    m_Reihe.clear();
    m_bReiheGefuellt = false;
    m_nHoechste = 0;
    if (m_Schreiber.m_bNummernAusKennung) {
        // The digits at the end of the identifier. Objects without (key tables,
        // identifiers without digits) and objects whose number an earlier one
        // holds already are numbered above the highest afterwards.
        std::vector<PasIdentifizierer> beiseite;
        std::unordered_map<int, bool> vergeben;
        std::vector<std::pair<PasIdentifizierer, int>> doppelt;
        Durchlauf alle(m_pBestand);
        for (; !alle->IstBeendet(); alle->Weiter()) {
            Fachobjekt* objekt = alle->GibObjekt<Fachobjekt*>();
            PasIdentifizierer const handle(objekt);
            Objektart const* art = objekt->GibObjektart();
            if (art != nullptr && art->IstSchluesseltabelle()) {
                beiseite.push_back(handle);
                continue;
            }
            std::string const id = objekt->ObjektIdErfragen().AlsString();
            std::size_t anfang = id.size();
            // Steps back over the digits at the end: "Teil_0042" stops behind the underscore and
            // gives 42, while "Teil7b" has no digits at its end and gives 0. Leading zeros do not
            // count, so "A_007" and "A_7" both claim 7.
            while (anfang > 0 && id[anfang - 1] >= '0' && id[anfang - 1] <= '9')
                --anfang;
            long long zahl = 0;
            // Stops as soon as the value exceeds the range of int, so a long row of digits cannot
            // overflow the long long. Such a value is set aside below, as is 0, which stands for
            // no number.
            for (std::size_t i = anfang; i < id.size() && zahl <= 0x7FFFFFFF; ++i)
                zahl = zahl * 10 + (id[i] - '0');
            if (zahl == 0 || zahl > 0x7FFFFFFF) {
                beiseite.push_back(handle);
                continue;
            }
            int const nummer = static_cast<int>(zahl);
            // The first object in the dataset's order keeps the number; later ones with the same
            // digits wait for a new one.
            if (!vergeben.emplace(nummer, true).second) {
                doppelt.emplace_back(handle, nummer);
                continue;
            }
            Nummeriere(handle, nummer);
            m_nHoechste = std::max(m_nHoechste, nummer);
        }
        // Waits until the walk is over, since the highest number is not known before and a later
        // identifier could claim a number given too early. If the identifiers gave 5 and 9, two
        // objects set aside get 10 and 11 and a duplicate of 9 then gets 12.
        for (PasIdentifizierer const& handle : beiseite)
            Nummeriere(handle, NeueNummer());
        for (auto const& [handle, alt] : doppelt) {
            int const nummer = NeueNummer();
            Nummeriere(handle, nummer);
            Fachobjekt const* objekt = handle;
            m_Schreiber.Fehler(Text(M::kNummerDoppelt) + AlsText(alt) + Text(M::kNummerDoppeltObjekt) +
                                   objekt->ObjektIdErfragen() + Text(M::kNummerDoppeltNeu) + AlsText(nummer) +
                                   Text("."),
                               mt_warnung);
        }
        // The walk above does not tell the type names, so the compartments are filed in a second
        // walk over the handles.
        ErfasseArten();
        return;
    }
    m_nZaehler = 1;
    if (m_Schreiber.m_eSortierung == sort_normiert || m_Schreiber.m_eSortierung == sort_chronologisch) {
        // Builds the sorted table first and numbers along it, so the numbers rise in writing
        // order. The table stays for the output, and EntladenIntern merely rewinds it.
        AusgabeInitialisieren(true);
        Text schluessel;
        PasIdentifizierer handle;
        while (NaechsterHandle(handle, schluessel))
            Nummeriere(handle, m_nZaehler++);
        ErfasseArten();
    } else {
        // The dataset's order, by the handles alone: no object is loaded. The
        // walk is also the output order of the unsorted orders.
        m_Reihe.reserve(m_pBestand->GibAnzahl());
        // Gives number and compartment in one walk. The alphanumerical order comes this way too:
        // its numbers follow the dataset, while its records are written by identifier, so the
        // numbers need not rise in the file.
        JedesHandleNachArt([this](PasIdentifizierer const& handle, uint32_t fach) {
            uint64_t const schluessel = Schluessel(handle);
            m_Nummern.Setze(schluessel, m_nZaehler++, fach);
            m_Reihe.push_back(Wert(handle));
        });
        m_bReiheGefuellt = true;
    }
    // The counter stands one beyond the last number; for an empty dataset this gives 0.
    m_nHoechste = m_nZaehler - 1;
    m_nZaehler = 0;
}

int CTEAusgabeKonverter::Lauf::FindeId(Fachobjekt const* objekt)
{
    if (objekt == nullptr)
        return 0;
    return FindeId(objekt, Schluessel(PasIdentifizierer(objekt)));
}

int CTEAusgabeKonverter::Lauf::FindeId(Fachobjekt const* objekt, uint64_t schluessel)
{
    if (objekt == nullptr)
        return 0;
    CTENummerntafel::Eintrag const eintrag = m_Nummern.GibEintrag(schluessel);
    if (eintrag.nummer != 0) {
        // The object is at hand, so its type is passed on to the compartment at no further cost.
        LerneArt(eintrag.fach, objekt->GibObjektart());
        return eintrag.nummer;
    }
    if (!Umgebung::GibKompakteGeometrie())
        return 0;
    Text const art = objekt->GibObjektartname();
    if (art != Text(M::kDirectPosition) && art != Text(M::kGeodaetischesDatum) &&
        art != Text(M::kKoordinatensystem))
        return 0;
    // A late number, above every number given so far.
    int const nummer = NeueNummer();
    // Kept in the table, so that each later reference to the same object gets the same number.
    m_Nummern.Setze(schluessel, nummer);
    return nummer;
}

// Sets the output back to its start and, if neu is set, builds the table NaechsterHandle reads.
// Without neu the table of an earlier call is used again.
void CTEAusgabeKonverter::Lauf::AusgabeInitialisieren(bool neu)
{
    m_nPosition = 0;
    eSort const sortierung = m_Schreiber.m_eSortierung;
    if (!neu)
        return;
    // The class-wise order counts as unsorted here: its objects come in dataset order, and the
    // difference lies in Ausgabe, which holds the records back.
    bool const unsortiert = sortierung != sort_alphanumerisch && sortierung != sort_normiert &&
        sortierung != sort_chronologisch && sortierung != sort_numerisch;
    // The numbering walked the dataset in its order already.
    if (unsortiert && m_bReiheGefuellt)
        return;
    m_Reihe.clear();
    m_TextReihe.clear();
    m_ZahlReihe.clear();
    m_Zurueckgehalten.clear();
    std::size_t const anzahl = m_pBestand->GibAnzahl();
    if (sortierung == sort_alphanumerisch || sortierung == sort_normiert ||
        sortierung == sort_chronologisch) {
        // The keys are the objects' own: each is loaded once.
        Durchlauf alle(m_pBestand);
        // One date for the whole table: a walk running past midnight would otherwise compare keys
        // formed for two different days.
        Datum const heute = Heute();
        for (; !alle->IstBeendet(); alle->Weiter()) {
            Fachobjekt* objekt = alle->GibObjekt<Fachobjekt*>();
            PasIdentifizierer const handle(objekt);
            if (sortierung == sort_alphanumerisch)
                m_TextReihe.emplace_back(objekt->ObjektIdErfragen(), Wert(handle));
            else if (sortierung == sort_normiert)
                m_TextReihe.emplace_back(objekt->NormIdErfragen(heute), Wert(handle));
            else
                m_ZahlReihe.emplace_back(static_cast<long long>(objekt->GibIdentifizierer()), Wert(handle));
        }
    } else {
        if (sortierung == sort_numerisch)
            m_ZahlReihe.reserve(anzahl);
        else
            m_Reihe.reserve(anzahl);
        for (auto it = m_pBestand->cbegin(), ende = m_pBestand->cend(); it != ende; ++it) {
            PasIdentifizierer const handle = *it;
            if (sortierung == sort_numerisch) {
                // Reads the numbers InitEntityId has given. A handle without one has the key 0 and
                // sorts before all numbered ones.
                m_ZahlReihe.emplace_back(m_Nummern.Gib(Schluessel(handle)), Wert(handle));
            } else {
                m_Reihe.push_back(Wert(handle));
            }
        }
    }
    // Equal keys keep the dataset's order.
    auto const nachSchluessel = [](auto const& a, auto const& b) { return a.first < b.first; };
    // The comparison looks at the key alone; comparing whole pairs would order equal keys by raw
    // handle value. The order chosen fills at most one of the two tables, and sorting an empty one
    // does nothing.
    std::stable_sort(m_TextReihe.begin(), m_TextReihe.end(), nachSchluessel);
    std::stable_sort(m_ZahlReihe.begin(), m_ZahlReihe.end(), nachSchluessel);
}

// Reads the table that belongs to the sort order and moves on by one. The key is the text sorted
// by, or the number as text; the plain dataset walk has none, and the key stays empty.
bool CTEAusgabeKonverter::Lauf::NaechsterHandle(PasIdentifizierer& handle, Text& schluessel)
{
    schluessel.clear();
    switch (m_Schreiber.m_eSortierung) {
    case sort_alphanumerisch:
    case sort_normiert:
        if (m_nPosition >= m_TextReihe.size())
            return false;
        schluessel = m_TextReihe[m_nPosition].first;
        SetzeRohwert(handle, m_TextReihe[m_nPosition++].second);
        return true;
    case sort_numerisch:
    case sort_chronologisch:
        if (m_nPosition >= m_ZahlReihe.size())
            return false;
        schluessel = AlsText(m_ZahlReihe[m_nPosition].first);
        SetzeRohwert(handle, m_ZahlReihe[m_nPosition++].second);
        return true;
    default:
        if (m_nPosition >= m_Reihe.size())
            return false;
        SetzeRohwert(handle, m_Reihe[m_nPosition++]);
        return true;
    }
}

Fachobjekt* CTEAusgabeKonverter::Lauf::AusgabeNaechstesObjekt(Text& schluessel, uint64_t& kennung)
{
    // Objects marked deleted are left out, as every walk of a dataset does.
    PasIdentifizierer& handle = m_Laeufer;
    while (NaechsterHandle(handle, schluessel)) {
        // The conversion resolves the handle to its object. A null result is passed over like a
        // deleted object, and the loop goes on to the next handle.
        Fachobjekt* objekt = handle;
        if (objekt != nullptr && !objekt->IstGeloescht()) {
            kennung = Schluessel(handle);
            return objekt;
        }
    }
    schluessel.clear();
    return nullptr;
}

void CTEAusgabeKonverter::Lauf::Ausgabe(Text const& satz)
{
    // The held-back records stay in memory until AusgabeAbschliessen, so this order needs room for
    // all their texts.
    if (m_Schreiber.m_eSortierung == sort_klassenweise)
        m_Zurueckgehalten.push_back(satz);
    else
        m_Schreiber.m_pAusgabe->SchreibeZeile(satz);
}

void CTEAusgabeKonverter::Lauf::AusgabeAbschliessen()
{
    if (m_Schreiber.m_eSortierung == sort_klassenweise)
        for (Text const& satz : m_Zurueckgehalten)
            m_Schreiber.m_pAusgabe->SchreibeZeile(satz);
    // The numbers and order tables are of no use once the last record is out. m_Statistik is left
    // alone, because SchreibeStatistik reads it later.
    m_Nummern.Leere();
    m_Reihe.clear();
    m_bReiheGefuellt = false;
    m_TextReihe.clear();
    m_ZahlReihe.clear();
    m_Zurueckgehalten.clear();
}

void CTEAusgabeKonverter::Lauf::Konkordanz(Fachobjekt const* objekt, int nummer, Text const& schluessel)
{
    // The class has to be named with its namespace, since inside Lauf the plain name means the
    // method Ausgabe.
    Verdil::Ausgabe* konkordanz = m_Schreiber.m_pKonkordanz;
    // Only in the normalised order is the sort key the normalised identifier that the list sets
    // beside the object's own identifier and entity number.
    if (m_Schreiber.m_eSortierung != sort_normiert || objekt == nullptr || konkordanz == nullptr)
        return;
    konkordanz->SchreibeZeile(
        CTEFormat::KonkordanzZeile(objekt->ObjektIdErfragen(), static_cast<unsigned>(nummer), schluessel,
                                   m_Schreiber.m_strKonkordanzTrenner, m_Schreiber.m_strKonkordanzQuote,
                                   m_Schreiber.m_strKonkordanzPraefix));
}

// Writes one line per class name and then the totals, which count classes, not objects. It has to
// run while Lauf is alive and after the last object is counted.
void CTEAusgabeKonverter::Lauf::SchreibeStatistik()
{
    Text const linie(93u, '-');
    auto info = [this](Text const& zeile) { m_Schreiber.Fehler(zeile, mt_info); };
    info(Text());
    info(linie);
    info(Text(M::kInsgesamt) + AlsText(static_cast<int>(m_Statistik.size())) + Text(M::kInsgesamtEnde));
    info(Text(M::kKopf));
    int exportiert = 0, ignoriert = 0, unbekannt = 0, deaktiviert = 0;
    for (auto const& [klasse, eintrag] : m_Statistik) {
        auto const& [art, anzahl] = eintrag;
        char const* diagnose;
        // A negative count with a type means deactivated, without a type unknown. From 0 upwards
        // the class was exported if its type can be instantiated, and ignored if not: -3 without a
        // type is listed as unknown with 3 objects.
        if (anzahl < 0 && art != nullptr) {
            diagnose = M::kDiagDeaktiviert;
            ++deaktiviert;
        } else if (anzahl < 0) {
            diagnose = M::kDiagUnbekannt;
            ++unbekannt;
        } else if (art != nullptr && art->IstInstanzierbar()) {
            diagnose = M::kDiagExportiert;
            ++exportiert;
        } else {
            diagnose = M::kDiagIgnoriert;
            ++ignoriert;
        }
        info(Spalte(klasse, 39, false) + Spalte(Text(diagnose), 19, false) +
             Spalte(AlsText(std::abs(anzahl)), 9, true));
    }
    // Known classes are the exported and the ignored ones together; unknown and deactivated ones
    // have totals of their own.
    info(Text(M::kBekannte) + AlsText(exportiert + ignoriert));
    info(Text(M::kIgnorierte) + AlsText(ignoriert));
    info(Text(M::kUnbekannte) + AlsText(unbekannt));
    info(Text(M::kDeaktivierte) + AlsText(deaktiviert));
    info(Text(M::kEinmalig));
    info(linie);
    info(Text());
}

} // namespace Verdil

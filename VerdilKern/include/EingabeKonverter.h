#pragma once
// Base of every reader of an encoding (CTE, XML, SQL, SpatiaLite). It fixes the
// operations hosts call (in slot order) and holds what all readers share: the
// schema and code-list version of the data, the metadata, the profile named in
// the header, the context of error messages, the symbolic-object bookkeeping and
// the text form of binary values.
//
// A reader does not own the input it reads; the host creates and destroys it,
// and the reader forgets an input that goes.
// Readers report their findings through Fehler and go on; a reader is used by
// one thread at a time.

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenKoordRefSys.h"
#include "FblVersion.h"
#include "Liste.h"
#include "Metadaten.h"
#include "PasIdentifizierer.h"
#include "Text.h"
#include "VerdilObjekt.h"
#include "Version.h"

#include <map>
#include <utility>
#include <vector>

namespace Verdil {

class Datenbestand;
class Eingabe;
class Eigenschaft;
class Fachobjekt;
class Objektart;
class Objektartfilter;
enum eMetadaten : int;

class EingabeKonverter : public VerdilObjekt {
    friend class Metadaten;

public:
    // -------------------------------------------------- slots 8 to 20
    // Loads a new dataset: the types of auslassen are left out, those of
    // symbolisch are loaded as symbolic objects (either may be null).
    virtual Datenbestand* Lade(Objektartfilter const* auslassen, Objektartfilter const* symbolisch) = 0;
    virtual void TransportiereErweiterungen(bool an) = 0;
    virtual void VerschmelzeSymbolischeObjekte(bool an) = 0;
    // A new version object, owned by the caller.
    virtual Version* GibVersion(bool melden) = 0;
    // A new code-list version, owned by the caller.
    virtual FblVersion* GibFblVersion() = 0;
    virtual Liste<Text> GibMetadaten(eMetadaten art) = 0;
    virtual Liste<Text> GibObjektarten() = 0;
    virtual unsigned int GibAnzahlObjekte(Text const& objektart) = 0;
    virtual void SetzeProfilerkennung(bool an) = 0;
    virtual void Transformiere(eKoordRefSys ziel) = 0;
    virtual Eingabe* GibEingabe() = 0;
    // The schema identifiers of the header; true when there is one.
    virtual bool E_FSSchemaIdentifiers(Liste<Text>& kennungen) = 0;
    // The reader's bookkeeping moves from the old object to the new one that
    // replaces it under the identifier.
    virtual void Identitaetswechsel(Fachobjekt* alt, Fachobjekt* neu, Text const& id) = 0;

    // The inverse of the hex text of a binary value (see CTEFormat::Dekodiere):
    // the characters between the double quotes become bytes appended to out;
    // false with the message in fehler for a text that is none.
    static bool Dekodiere(Text const& name, char const* zeichen, unsigned int anzahl, Text& bytes,
                          Text& fehler);

    // Why the last load did not read all of its input, in the reader's words;
    // empty after a load that read everything (and before the first). Readers
    // report what goes wrong and return normally: this is how a host tells a
    // failed load from a good one.
    Text GibLadefehler() const { return m_strLadefehler; }

    // The set-ups and the profile named in the header (for the readers' queries).
    Version const& GibSchemaversion() const { return m_Version; }
    FblVersion const& GibCodelistenversion() const { return m_FblVersion; }
    Text GibProfilname() const { return m_strProfilname; }
    bool IstProfilBenannt() const { return !m_bKeinProfil; }

    // The treatment of an object the reader has filled, when the symbolic filter
    // selects its type: once its key text is complete the object is replaced by
    // an object of the symbol type of its type, which takes over its key, its
    // identifier and its relations (Identitaetswechsel tells the reader; the old
    // object gives up its identifier and goes with a later clean-up); an
    // incomplete key ("??") puts it on the waiting list. Workers that fill
    // members side by side call it one at a time.
    // erledigt: the object was replaced. The text is always empty.
    Text NachbehandlungLaden(VerdilObjekt* objekt, Datenbestand* bestand, Objektartfilter const* filter,
                             bool& erledigt, bool ausAufraeumen);
    // One more try for every waiting object; true when none waits any longer.
    // The replaced objects that their fills let go are destroyed before and
    // after, what refers to them then referring to their symbols.
    bool Aufraeumen(Datenbestand* bestand, Objektartfilter const* filter);
    // The objects still waiting, in the order they were first met.
    Liste<PasIdentifizierer> const& GibWartende() const { return m_Wartende; }

protected:
    EingabeKonverter();
    // Copies every setting; the symbolic bookkeeping starts empty. A copy would
    // share the input, which neither owns.
    EingabeKonverter(EingabeKonverter const& andere);
    EingabeKonverter& operator=(EingabeKonverter const& andere);
    ~EingabeKonverter() override;
    bool KannVernichten() const override { return true; }

    // The empty version (all numbers 0, no model), which a reader holds until a
    // header sets one.
    static Version GibLeereVersion() { return Version(Version::Leer()); }
    // Splits a version text as Version::Zerlege does; false when malformed.
    bool GetVersion(int& haupt, int& unter, int& entwicklung, int& code, Text& text);
    // Sets the schema version; a version the catalogue refuses is reported
    // (naming kennung, the identifier it was read from, or else its numbers)
    // and replaced by 1.000, and the report is kept in m_strVersionsfehler.
    // Rebuilds the symbolic table. The last two arguments are not used.
    void SetVersion(int haupt, int unter, int entwicklung, char const* kennung = nullptr, bool = false, int = 0);
    // Sets the code-list version from the header's identifiers; 1 recognised or
    // none named, 2 version number not recognisable (1.6 used), 3 state not
    // recognisable. Problems are reported only with melden.
    int SetFblVersion(bool melden);
    // Takes the profile named in the header ("profil <name>"); true when one is
    // named. An empty name is reported (as a warning) only with melden.
    bool SetProfil(bool melden);
    // Reports a finding; inside a record with its entity number and class.
    void Fehler(Text const& meldung, eMeldTyp typ);
    // Throws FehlerOeffnen (0xA0490007, severity error, this reader) when there
    // is no input (none given, or the given one has gone), naming the file when
    // the input is a file that cannot be opened (missing, unreadable, a
    // directory), and with the input's message when it is a download that
    // failed; keeps that text as the failure reason: no load can start then.
    // Other inputs are not asked here.
    void PruefeDateieingabe(Eingabe* eingabe);
    // True unless profile checking is on and the dataset has a profile other
    // than the standard one that does not admit all its objects.
    bool PruefeProfil(Datenbestand* bestand);
    // Records the header's code-list definition in the loaded dataset, reports
    // a doubtful code-list status and gives the dataset its code list; what
    // fails here is reported and the load goes on.
    void UebergibFachbedeutungen(Datenbestand* bestand);
    // Merges the dataset's symbolic objects with their real ones when merging
    // is on.
    void VerschmelzeFachobjekte(Datenbestand* bestand);
    // Destroys the replaced objects that no fill pins any longer; the objects
    // that refer to one refer to its symbol instead.
    void VernichteErsetzte();

    Version m_Version;
    FblVersion m_FblVersion;
    Metadaten m_Metadaten;
    eKoordRefSys m_eZielsystem;
    Text m_strEntity; // number of the record being read
    Text m_strKlasse; // its type name
    int m_nFortschritt;
    std::map<Objektart const*, Objektart const*> m_SymbolischeTabelle;
    Liste<PasIdentifizierer> m_Wartende;
    // Objects replaced by their symbols, each with its symbol: destroyed by the
    // next clean-up that finds them let go, unless the reader keeps them.
    std::vector<std::pair<PasIdentifizierer, PasIdentifizierer>> m_Ersetzte;
    // The replaced objects stay until the reader destroys them
    // (VernichteErsetzte, Aufraeumen): workers that fill members meanwhile may
    // still hold one they looked up before the replacement and write a
    // reference to it, and the hold scope of the fill that calls the treatment
    // pins every object the clean-up would look at.
    bool m_bErsetzteBehalten = false;
    int m_nFblSetups;
    int m_nFblStatus;
    int m_nProfilSetups;
    bool m_bKeinProfil;
    Text m_strProfilname;
    bool m_bZaehlen;
    bool m_bErzeugeReferenzierte;
    bool m_bVerschmelzen;
    bool m_bProfilPruefen;
    bool m_bTransformieren;
    // Set by each reader on the paths where it reports a failed load.
    Text m_strLadefehler;
    // The report of the version SetVersion refused last, empty after one it
    // took: every header reading of a load sets the version again, and the
    // same refusal is said once. A load that took nothing for it failed.
    Text m_strVersionsfehler;

private:
    // The treatment and the clean-up with the lock of the symbolic
    // bookkeeping held (see EingabeKonverterSymbole.cpp).
    bool ErsetzeGesperrt(Fachobjekt* alt, Datenbestand* bestand, bool ausAufraeumen);
    bool AufraeumenGesperrt(Datenbestand* bestand, Objektartfilter const* filter);
    void VernichteErsetzteGesperrt();
    // The partners of a replaced object name its symbol instead, each relation
    // as its type admits the symbol's (Objektart::HatTyp).
    static void RichteVerweiseUm(Fachobjekt* alt, Fachobjekt* neu);
    static void NenneSymbol(Fachobjekt* partner, Eigenschaft const* relation, Fachobjekt* alt, Fachobjekt* neu);
};

} // namespace Verdil

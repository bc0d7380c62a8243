// Profile objects, their life cycle, the profile path and the registry of
// profile files.

#include "Profil.h"

#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Dateihilfen.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Objektartfilter.h"
#include "ObjektFreigabe.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "Zeichenketten.h"
#include "Version.h"
#include "profile/ProfilIntern.h"
#include "profile/Profilmeldungen.h"
#include "profile/Profilvokabular.h"
#include "xml/SAXReader.h"
#include "xml/XercesXML.h"

#include <algorithm>
#include <cctype>

#include <dirent.h>

namespace Verdil {

namespace V = Profilvokabular;
namespace M = Profilmeldung;

// ---------------------------------------------------------------- records

Profil::Paketvorgabe::Paketvorgabe(Paketvorgabe const& andere)
    : eingeschlossen(andere.eingeschlossen ? andere.eingeschlossen->Kopiere() : nullptr),
      ausgeschlossen(andere.ausgeschlossen ? andere.ausgeschlossen->Kopiere() : nullptr),
      werteEin(andere.werteEin),
      werteAus(andere.werteAus),
      kardinalitaeten(andere.kardinalitaeten),
      alle(andere.alle)
{
}

// The package owns both filters outright. The copy constructor gives each copy its own through
// Kopiere, so no filter is released twice. Either one may be null.
Profil::Paketvorgabe::~Paketvorgabe()
{
    if (eingeschlossen)
        eingeschlossen->Vernichte();
    if (ausgeschlossen)
        ausgeschlossen->Vernichte();
}

Profil::Eigenschaftsvorgabe::Eigenschaftsvorgabe(Eigenschaft const* e, unsigned int minimum,
                                                 unsigned int maximum, int id, bool alle)
    : eigenschaft(e), kardMin(minimum), kardMax(maximum), fachid(id), alleZiele(alle)
{
    // The zeros are only placeholders. AusVorgabe reads a bound only when its flag bits are set
    // and otherwise takes the catalogue's.
    untergrenze.dReell = 0;
    obergrenze.dReell = 0;
}

// The member records in "unter" are copied with their own members down to the last level, so the
// copy shares no subtree with the original. The property itself is only pointed to by both.
Profil::Eigenschaftsvorgabe::Eigenschaftsvorgabe(Eigenschaftsvorgabe const& andere)
    : eigenschaft(andere.eigenschaft),
      unter(andere.unter ? std::make_unique<std::list<Eigenschaftsvorgabe>>(*andere.unter) : nullptr),
      zieleEin(andere.zieleEin),
      zieleAus(andere.zieleAus),
      werteEin(andere.werteEin),
      werteAus(andere.werteAus),
      untergrenze(andere.untergrenze),
      obergrenze(andere.obergrenze),
      muster(andere.muster),
      laenge(andere.laenge),
      laengeMin(andere.laengeMin),
      flags(andere.flags),
      kardMin(andere.kardMin),
      kardMax(andere.kardMax),
      fachid(andere.fachid),
      alleZiele(andere.alleZiele)
{
}

Profil::Eigenschaftsvorgabe::~Eigenschaftsvorgabe() = default;

Profil::Vorgaben::~Vorgaben()
{
    // Entries are pinned for as long as the profile holds them, as GibEintrag does for catalogue
    // entries with Fixiere(true). The pin has to come off before the loan is given back.
    for (Fachobjekt* objekt : werte) {
        objekt->Fixiere(false);
        ProfilIntern::Gib(objekt);
    }
    for (auto& eintrag : katalogeintraege) {
        eintrag.second->Fixiere(false);
        ProfilIntern::Gib(eintrag.second);
    }
    for (FblVersion* version : fblVersionen)
        ProfilIntern::Gib(version);
}

// ---------------------------------------------------------------- registry

ProfilIntern::Register& ProfilIntern::Registry()
{
    static Register* registry = new Register; // never freed: used until the process ends
    return *registry;
}

// ---------------------------------------------------------------- object

Profil::Profil() : m_pVorgaben(new Vorgaben)
{
    // The profile notes the generation it was made in, and PruefeBenutzbar compares it later.
    // Erzeuge already holds this lock when it gets here through Lade and Neu, so the same thread
    // must be able to enter it again.
    Sync::RegionLock sperre(&ProfilIntern::Registry().sperre);
    m_nGeneration = ProfilIntern::Registry().generation.load();
}

Profil::~Profil()
{
    ProfilIntern::GibLeserFrei(*this);
    delete m_pVorgaben;
    if (m_pVersion)
        ProfilIntern::Gib(m_pVersion);
}

// The profile holds its own copy of the version, so the caller's object may go away afterwards.
// The loan taken here is returned in the destructor. A null version leaves the profile without
// one.
Profil* ProfilIntern::Neu(Text const& name, Version const* version)
{
    Profil* profil = new Profil;
    profil->m_strName = name;
    if (version)
        profil->m_pVersion = Leihe(version->Kopiere());
    return profil;
}

Text Profil::GibKlassenname() const
{
    return Text("Profil");
}

bool Profil::KannVernichten() const
{
    return !IstGeschuetzt(this);
}

// A profile that still has datasets entered refuses with ProfilFehler and stays as it is.
// KannVernichten does not look at the users, so a yes from it does not rule out this exception.
void Profil::Vernichte() const
{
    if (!m_pVorgaben->benutzer.empty())
        throw ProfilFehler(Text(M::kInBenutzung), at_ProfilUnpassend, mt_fehler, const_cast<Profil*>(this));
    VerdilObjekt::Vernichte();
}

void Profil::Beschreibe(Liste<Text>& zeilen) const
{
    Text zeile = Text(M::kMitNamen) + m_strName;
    if (m_bStandardprofil)
        zeile += Text(M::kStandardZusatz);
    zeilen.push_back(zeile);
}

void Profil::TrageBenutzerEin(Datenbestand* bestand) const
{
    if (bestand)
        m_pVorgaben->benutzer.insert(bestand);
}

void Profil::TrageBenutzerAus(Datenbestand* bestand) const
{
    m_pVorgaben->benutzer.erase(bestand);
    // Only a profile passed to UeberlasseBenutzern ends itself here. Once Vernichte has run the
    // object may be gone, so no member may be touched after this block.
    if (m_pVorgaben->mitLetztemBenutzer && m_pVorgaben->benutzer.empty()) {
        // Called from the dataset's destructor too: a refusal stays a leak, not a throw.
        try {
            Vernichte();
        } catch (Ausnahme const&) {
        }
    }
}

// This only sets the flag. The profile goes when a later TrageBenutzerAus leaves the user set
// empty, so a profile without users is not destroyed by this call.
void ProfilIntern::UeberlasseBenutzern(Profil const& profil)
{
    profil.m_pVorgaben->mitLetztemBenutzer = true;
}

bool Profil::IstInBenutzung() const
{
    return !m_pVorgaben->benutzer.empty();
}

bool Profil::IstGueltig() const
{
    // A pending read has to happen before the two flags are judged. Exceptions of that read, and
    // the one for a changed profile path, pass through to the caller.
    PruefeBenutzbar();
    return m_bGefunden && !m_bFehler;
}

// The queries call this first. It refuses outdated profiles and reads the definition on first use.
// A profile made at generation 3 throws here once MeldeProfilpfadAenderung has raised the count to
// 4; a standard profile does not depend on the path and is exempt.
bool Profil::PruefeBenutzbar() const
{
    ProfilIntern::Register& r = ProfilIntern::Registry();
    if (!m_bStandardprofil && m_nGeneration != r.generation.load())
        throw ProfilFehler(Text(M::kPfadVeraendert), at_FehlerInit, mt_fehler, const_cast<Profil*>(this));
    // A profile that no file defined has nothing to read; it stays without
    // entries (reading it anyway would fail on the missing file).
    if (m_bGeladen || m_strDatei.size() == 0)
        return m_bGeladen;
    Profil& selbst = const_cast<Profil&>(*this);
    // LadeAusDatei works on the register's file table without locking it, so the lock has to be
    // held by whoever calls it.
    Sync::RegionLock sperre(&r.sperre);
    bool ok = false;
    try {
        ok = ProfilIntern::LadeAusDatei(selbst, m_strName, m_strDatei, m_pVersion);
    } catch (...) {
        ProfilIntern::GibLeserFrei(selbst);
        throw;
    }
    ProfilIntern::GibLeserFrei(selbst);
    return ok;
}

// Calling this again, or on a profile that has no reader, changes nothing: the pointer is cleared
// and terminateSystem runs only together with a reader that was really deleted.
void ProfilIntern::GibLeserFrei(Profil& profil)
{
    if (profil.m_pLeser) {
        delete profil.m_pLeser;
        profil.m_pLeser = nullptr;
        profil.m_strLeserDatei.clear();
        XercesXML::terminateSystem();
    }
}

// ---------------------------------------------------------------- making

Profil* Profil::Erzeuge(Text const& name, Version const* version)
{
    ProfilIntern::Register& r = ProfilIntern::Registry();
    Sync::RegionLock sperre(&r.sperre);
    // An empty file table triggers a scan under the search name first. Its profile is thrown away
    // at once; what stays is the table that LadeAusDatei fills. With no profile files the table
    // stays empty and the next call scans again.
    if (r.dateien.empty()) {
        Profil* scan = ProfilIntern::Lade(Text(V::kSuchname), version);
        scan->Vernichte();
    }
    Text const plattformname = Text(basic_to_platform_encoding(name.AlsString(), false));
    return ProfilIntern::Lade(plattformname, version);
}

// The files are tried in the order of SammleProfildateien and the first that defines the name
// wins. If none does, the caller still gets a profile, not null. The register's lock must be held,
// as LadeAusDatei needs it.
Profil* ProfilIntern::Lade(Text const& name, Version const* version)
{
    Profil* profil = Neu(name, version);
    try {
        for (Text const& datei : Profil::SammleProfildateien())
            if (LadeAusDatei(*profil, name, datei, version))
                break;
    } catch (...) {
        GibLeserFrei(*profil);
        profil->Vernichte();
        throw;
    }
    GibLeserFrei(*profil);
    return profil;
}

Profil* Profil::GibStandardprofil(Version const* version)
{
    Text name(M::kStandardprofil);
    if (version)
        name += version->GibText(false);
    Profil* profil = ProfilIntern::Neu(name, version);
    profil->m_bStandardprofil = true;
    // Marked as loaded so that PruefeBenutzbar never looks for a file; the answers come from the
    // catalogue.
    profil->m_bGeladen = true;
    return profil;
}

void Profil::MeldeProfilpfadAenderung()
{
    // Existing profiles other than standard ones are refused from now on, while profiles made
    // later take the new number.
    ++ProfilIntern::Registry().generation;
}

// A file that does not exist is ignored silently and a second registration has no effect. The
// generation stays the same, so profiles already made remain usable.
void Profil::SetzeProfildatei(Text const& datei)
{
    if (!file_exists(datei))
        return;
    ProfilIntern::Register& r = ProfilIntern::Registry();
    Sync::RegionLock sperre(&r.sperre);
    if (std::find(r.profildateien.begin(), r.profildateien.end(), datei) == r.profildateien.end())
        r.profildateien.push_back(datei);
}

void Profil::EntferneProfildatei(Text const& datei)
{
    ProfilIntern::Register& r = ProfilIntern::Registry();
    Sync::RegionLock sperre(&r.sperre);
    r.profildateien.erase(std::remove(r.profildateien.begin(), r.profildateien.end(), datei),
                          r.profildateien.end());
}

namespace {

// The elements of the profile path, each with a trailing separator.
std::vector<Text> Pfadelemente()
{
    std::vector<Text> elemente;
    std::string const pfad = Umgebung::GibEinstellung<Text>(es_Profile).AlsString();
    Text const trenner = Umgebung::GibPfadTrenner();
    std::size_t anfang = 0;
    // With "/" as separator, "/a;;/b/" gives "/a/" and "/b/": the empty middle element is skipped
    // and only the first lacks its separator. An empty setting passes through once and yields no
    // element.
    while (anfang <= pfad.size()) {
        std::size_t ende = pfad.find(';', anfang);
        if (ende == std::string::npos)
            ende = pfad.size();
        Text element(pfad.substr(anfang, ende - anfang));
        anfang = ende + 1;
        if (element.size() == 0)
            continue;
        unsigned position = 0;
        if (!ends_with(element, trenner, position))
            element += trenner;
        elemente.push_back(element);
    }
    return elemente;
}

bool EndetAufXml(std::string const& name)
{
    std::string const endung = V::kDateiendung;
    // A name consisting of the ending alone is refused too.
    if (name.size() <= endung.size())
        return false;
    // The cast is needed because tolower is undefined for negative char values, which umlauts can
    // have. Only the name is lowered, so the ending constant must be in lower case.
    for (std::size_t i = 0; i < endung.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - endung.size() + i])) != endung[i])
            return false;
    return true;
}

// The ".xml" files of a directory (without regard to case), sorted by name; a
// directory that cannot be listed or holds none is a fault of the profile path.
std::vector<std::string> ListeVerzeichnis(std::string const& verzeichnis)
{
    // The directory must end with a separator, since names are appended to it directly. A failed
    // opendir leaves the list empty and so ends in the same exception as a directory without
    // profile files.
    std::vector<std::string> namen;
    DIR* d = ::opendir(verzeichnis.c_str());
    if (d != nullptr) {
        while (dirent* eintrag = ::readdir(d)) {
            std::string const name = eintrag->d_name;
            if (EndetAufXml(name) && !is_directory(Text(verzeichnis + name)))
                namen.push_back(name);
        }
        ::closedir(d);
    }
    if (namen.empty())
        throw ProfilFehler(Text(M::kPfadLesen), at_FehlerInit, mt_fehler, nullptr);
    // readdir promises no order. As the first file defining a name wins in Lade, sorting keeps
    // that choice the same from run to run.
    std::sort(namen.begin(), namen.end());
    return namen;
}

} // namespace

Liste<Text> Profil::SammleProfildateien()
{
    // Directories come first, in path order, then the singly registered files; a file reached
    // twice keeps its first place. A path element that is no directory is skipped, but a directory
    // without ".xml" files makes ListeVerzeichnis throw.
    std::vector<Text> dateien;
    auto fuegeHinzu = [&dateien](Text const& datei) {
        if (std::find(dateien.begin(), dateien.end(), datei) == dateien.end())
            dateien.push_back(datei);
    };
    for (Text const& element : Pfadelemente()) {
        if (!is_directory(element))
            continue;
        std::string const verzeichnis = element.AlsString();
        for (std::string const& name : ListeVerzeichnis(verzeichnis))
            fuegeHinzu(Text(verzeichnis + name));
    }
    {
        ProfilIntern::Register& r = ProfilIntern::Registry();
        Sync::RegionLock sperre(&r.sperre);
        for (Text const& datei : r.profildateien)
            if (file_exists(datei))
                fuegeHinzu(datei);
    }
    Liste<Text> ergebnis;
    for (Text const& datei : dateien)
        ergebnis.push_back(datei);
    return ergebnis;
}

AnyType* Profil::GibProfilpfad()
{
    // Unlike SammleProfildateien this does not look into the directories, so one without profile
    // files is listed and raises nothing.
    AnyType* wert = AnyType::Erzeuge(true);
    Liste<Text> verzeichnisse;
    for (Text const& element : Pfadelemente())
        if (is_directory(element))
            verzeichnisse.push_back(element);
    wert->Setze(verzeichnisse);
    return wert;
}

bool ProfilIntern::LadeAusDatei(Profil& profil, Text const& name, Text const& datei, Version const* version)
{
    Register& r = Registry();
    bool const scan = name == Text(V::kSuchname);
    bool lesen = true;
    auto eintrag = r.dateien.find(datei);
    if (eintrag != r.dateien.end()) {
        // A known file not marked for another read is left closed and gives false, so Lade goes on
        // to the next file.
        lesen = eintrag->second.erneutLesen;
        profil.m_bNeueEingabe = false;
    } else {
        Dateieintrag neu;
        neu.pfad = datei;
        eintrag = r.dateien.emplace(datei, neu).first;
        profil.m_bNeueEingabe = true;
    }
    bool gefunden = false;
    if (lesen) {
        gefunden = LiesProfildatei(profil, 2, name, datei, version);
        if (scan && eintrag->second.schluessel.empty())
            Umgebung::Melde(-1, Text(M::kDatei) + datei + Text(M::kKeineDefinition), mt_fehler, pt_meldungen);
        eintrag->second.erneutLesen = profil.m_bValidiert;
    }
    // The second pass runs only after the first has found the name, and not for a scan.
    if (gefunden && !scan)
        LiesProfildatei(profil, 0, name, datei, version);
    return gefunden;
}

} // namespace Verdil

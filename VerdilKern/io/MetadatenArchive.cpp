// The packing side of Metadaten: gzip files, tar archives and the foreign-data
// files of a dataset.

#include "Metadaten.h"

#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenTypen.h"
#include "Ausnahmen.h"
#include "DateiEingabe.h"
#include "Dateihilfen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Sync.h"
#include "Umgebung.h"
#include "Version.h"
#include "Zeichenketten.h"
#include "environment/Entpackgrenze.h"
#include "io/Metadatenmeldungen.h"
#include "platform/Bibliothek.h"
#include "platform/Dateisystem.h"
#include "platform/TempDatei.h"

#include <zlib.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

namespace Verdil {

namespace fs = std::filesystem;
namespace M = Metadatenmeldung;

namespace {

// The entry points of the archive library.
using TarModus = void (*)(int);
using TarMain = int (*)(int, char**);
using TarMeldung = char const* (*)();

constexpr std::size_t kKopierblock = 256 * 1024;

std::string Pfad(Text const& text)
{
    return basic_to_platform_encoding(*text, false);
}

Text AusPfad(std::string const& pfad)
{
    return Text(basic_to_platform_encoding(pfad, true));
}

[[noreturn]] void Wirf(Text const& text)
{
    throw FehlerLesen(text, at_NichtBekannt, mt_fehler, nullptr);
}

// One lock for every run of the archive library in the process.
Sync::CriticalRegion& Tarsperre()
{
    static Sync::CriticalRegion sperre;
    return sperre;
}

std::size_t LetzterTrenner(std::string const& pfad)
{
    return pfad.find_last_of("\\/");
}

// The part after the last "/" or "\".
std::string Dateiteil(std::string const& pfad)
{
    std::size_t const schnitt = LetzterTrenner(pfad);
    return schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1);
}

// Up to and including the last "/" or "\"; empty without one.
std::string Verzeichnisteil(std::string const& pfad)
{
    std::size_t const schnitt = LetzterTrenner(pfad);
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt + 1);
}

bool EndetMit(std::string const& text, char const* ende)
{
    std::string const klein = basic_lower(text);
    std::string const e = ende;
    return klein.size() >= e.size() && klein.compare(klein.size() - e.size(), e.size(), e) == 0;
}

// Tar takes "/" only.
std::string Schraegstriche(std::string text)
{
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

// The argument vector of a run of the archive library; paths with "/" only.
Liste<Text> Tarargumente(std::initializer_list<std::string> teile)
{
    Liste<Text> argumente;
    for (std::string const& teil : teile)
        argumente.push_back(AusPfad(teil));
    return argumente;
}

std::string Trenner()
{
    return Pfad(Umgebung::GibPfadTrenner());
}

bool IstVerzeichnis(std::string const& pfad)
{
    std::error_code fehler;
    return !pfad.empty() && fs::is_directory(pfad, fehler);
}

// The library beside the kernel, else the name for the system's search path.
std::string Tarbibliothek()
{
    std::string const verzeichnis = basename().AlsString();
    if (!verzeichnis.empty()) {
        std::string const daneben = verzeichnis + "/" + M::kTarBibliothek;
        std::error_code fehler;
        if (fs::exists(daneben, fehler))
            return daneben;
    }
    return M::kTarBibliothek;
}

// Closes a zlib file on every path.
struct GzDatei {
    gzFile datei;
    explicit GzDatei(gzFile d) : datei(d) {}
    ~GzDatei()
    {
        if (datei != nullptr)
            ::gzclose(datei);
    }
    GzDatei(GzDatei const&) = delete;
    GzDatei& operator=(GzDatei const&) = delete;
    // Closes now; false when writing what was buffered failed.
    bool Schliesse()
    {
        gzFile d = datei;
        datei = nullptr;
        return d == nullptr || ::gzclose(d) == Z_OK;
    }
};

// The last read ended at the end of the data, not at damage or a cut.
bool SauberGelesen(gzFile datei)
{
    int code = Z_OK;
    ::gzerror(datei, &code);
    return code == Z_OK || code == Z_STREAM_END;
}

// Reads the file through (decompressing gzip data) and hands each block to
// schreibe, which answers whether it took it. True when the whole file was
// read cleanly and every block taken.
template <class Schreibe>
bool LiesDurch(std::string const& pfad, Schreibe schreibe)
{
    GzDatei ein(::gzopen(pfad.c_str(), "rb"));
    if (ein.datei == nullptr)
        return false;
    std::vector<char> puffer(kKopierblock);
    for (;;) {
        int const n = ::gzread(ein.datei, puffer.data(), static_cast<unsigned>(puffer.size()));
        if (n <= 0)
            return n == 0 && SauberGelesen(ein.datei);
        if (!schreibe(puffer.data(), n))
            return false;
    }
}

// Whether the decompressed file may hold an archive: a document begins with "<"
// after a byte order mark and white space, which no archive does, and is then
// read through the decompression itself, without a copy. Unreadable data is
// left to the copy, which reports it.
bool KoennteArchivSein(std::string const& pfad)
{
    GzDatei ein(::gzopen(pfad.c_str(), "rb"));
    if (ein.datei == nullptr)
        return true;
    unsigned char kopf[512];
    int const n = ::gzread(ein.datei, kopf, sizeof kopf);
    if (n <= 0)
        return true;
    int i = 0;
    if (n >= 3 && kopf[0] == 0xEF && kopf[1] == 0xBB && kopf[2] == 0xBF)
        i = 3;
    else if (n >= 2 && ((kopf[0] == 0xFE && kopf[1] == 0xFF) || (kopf[0] == 0xFF && kopf[1] == 0xFE)))
        return false; // UTF-16 text
    while (i < n && (kopf[i] == ' ' || kopf[i] == '\t' || kopf[i] == '\r' || kopf[i] == '\n'))
        ++i;
    return i >= n || kopf[i] != '<';
}

// The number of bytes the file holds after decompression; -1 when unreadable.
long long ZaehleBytes(std::string const& pfad)
{
    long long anzahl = 0;
    bool const gut = LiesDurch(pfad, [&anzahl](char const*, int n) {
        anzahl += n;
        return true;
    });
    return gut ? anzahl : -1;
}

// Progress in hundredths of a known number of bytes.
class Fortschritt {
public:
    explicit Fortschritt(long long gesamt) : m_nGesamt(gesamt), m_nGelesen(0), m_nSchritt(0)
    {
        if (Aktiv())
            Umgebung::Fortschrittsmeldung(0, ft_start);
    }
    ~Fortschritt()
    {
        if (Aktiv())
            Umgebung::Fortschrittsmeldung(0, ft_ende);
    }
    void Weiter(long long bytes)
    {
        if (!Aktiv())
            return;
        m_nGelesen += bytes;
        long long const je = m_nGesamt / 100;
        while (m_nSchritt < 100 && m_nGelesen >= (m_nSchritt + 1) * je)
            Umgebung::Fortschrittsmeldung(++m_nSchritt, ft_schritt);
    }

private:
    bool Aktiv() const { return m_nGesamt > 1000; }

    long long m_nGesamt;
    long long m_nGelesen;
    int m_nSchritt;
};

// Removes a directory made for one operation when the operation ends.
struct Wegwerfverzeichnis {
    std::string pfad;
    ~Wegwerfverzeichnis() { Plattform::EntferneBaum(pfad); }
};

} // namespace

Metadaten::~Metadaten()
{
    EntferneTempVerzeichnisse();
}

void Metadaten::EntferneTempVerzeichnisse()
{
    for (Text const& verzeichnis : m_EigeneVerzeichnisse)
        Plattform::EntferneBaum(Pfad(verzeichnis));
    m_EigeneVerzeichnisse.clear();
    m_bDekomprimiert = false;
    m_strDekomprimiert = Text();
    if (m_bArchivVerzeichnisAngelegt) {
        m_bArchivVerzeichnisAngelegt = false;
        m_strArchivVerzeichnis = Text();
    }
}

bool Metadaten::IstArchiv()
{
    return PruefeArchiv(m_strDateiname);
}

bool Metadaten::IstKomprimiert()
{
    return PruefeZip(m_strDateiname);
}

bool Metadaten::PruefeZip(Text const& pfad)
{
    if (m_bZipGeprueft)
        return m_bIstKomprimiert;
    bool komprimiert = false;
    if (pfad.size() != 0 && file_exists(pfad) && !IstVerzeichnis(Pfad(pfad))) {
        DateiEingabe* eingabe = DateiEingabe::Erzeuge(pfad);
        ObjektFreigabe freigabe(eingabe);
        eingabe->Oeffne();
        komprimiert = eingabe->IstKomprimiert();
        eingabe->Schliesse();
    }
    m_bIstKomprimiert = komprimiert;
    m_bZipGeprueft = true;
    return komprimiert;
}

bool Metadaten::PruefeArchiv(Text const& pfad)
{
    if (m_bArchivGeprueft)
        return m_bIstArchiv;
    Text pruefling = pfad;
    if (PruefeZip(pfad)) {
        if (!KoennteArchivSein(Pfad(pfad))) {
            m_bIstArchiv = false;
            m_bArchivGeprueft = true;
            return false;
        }
        pruefling = Dekomprimiere(pfad);
    }
    bool archiv = false;
    if (pruefling.size() != 0 && file_exists(pruefling) && !IstVerzeichnis(Pfad(pruefling))) {
        archiv = RufeTar(Tarargumente({M::kTarProgramm, "--force-local", "-tvf", Schraegstriche(Pfad(pruefling))}),
                         nullptr) == 0;
    }
    m_bIstArchiv = archiv;
    m_bArchivGeprueft = true;
    return archiv;
}

Text Metadaten::GibTempVerzeichnis(bool archiv)
{
    if (archiv && m_bArchivVerzeichnisAngelegt && IstVerzeichnis(Pfad(m_strArchivVerzeichnis)))
        return m_strArchivVerzeichnis;
    std::string verzeichnis;
    try {
        verzeichnis = Plattform::ErzeugeTempVerzeichnis(M::kTempPraefix);
    } catch (std::system_error const&) {
        Wirf(Text(M::kVerzeichnisAnlegen) + AusPfad(Plattform::GibTempVerzeichnis() + "/" + M::kTempPraefix));
    }
    m_EigeneVerzeichnisse.push_back(AusPfad(verzeichnis));
    Text const ergebnis = AusPfad(verzeichnis + Trenner());
    if (archiv) {
        m_bArchivVerzeichnisAngelegt = true;
        m_strArchivVerzeichnis = ergebnis;
    }
    return ergebnis;
}

Text Metadaten::Dekomprimiere(Text const& pfad)
{
    if (m_bDekomprimiert && file_exists(m_strDekomprimiert))
        return m_strDekomprimiert;
    if (!PruefeZip(pfad))
        return pfad;
    if (!m_bArchivVerzeichnisAngelegt || !IstVerzeichnis(Pfad(m_strArchivVerzeichnis)))
        m_strArchivVerzeichnis = GibTempVerzeichnis(true);

    // The name without its gzip ending; a tgz becomes the tar it holds. A name
    // that would be empty or name a directory gets a fixed one.
    std::string const quelle = Pfad(pfad);
    std::string name = Dateiteil(quelle);
    if (EndetMit(name, M::kGzEndung)) {
        name.resize(name.size() - 3);
        if (name.empty() || name == "." || name == "..")
            name = M::kOhneGz;
    } else if (EndetMit(name, M::kTgzEndung)) {
        name.resize(name.size() - 4);
        if (name.empty() || name == "." || name == "..")
            name = M::kOhneTgz;
        name += M::kTarEndung;
    }
    std::string const ziel = Pfad(m_strArchivVerzeichnis) + name;

    // Held to the bound of decompression: what would exceed it is not written.
    std::error_code groesseFehler;
    uintmax_t const gepackt = fs::file_size(quelle, groesseFehler);
    uint64_t const grenze = GibEntpackgrenze(groesseFehler ? 0 : static_cast<uint64_t>(gepackt));
    uint64_t entpackt = 0;
    bool gut = false;
    if (std::FILE* aus = std::fopen(ziel.c_str(), "wbe")) {
        gut = LiesDurch(quelle, [&](char const* daten, int n) {
            entpackt += static_cast<uint64_t>(n);
            return entpackt <= grenze &&
                std::fwrite(daten, 1, static_cast<std::size_t>(n), aus) == static_cast<std::size_t>(n);
        });
        gut = std::fclose(aus) == 0 && gut;
    }
    if (!gut) {
        std::error_code egal;
        fs::remove(ziel, egal);
        Text meldung = Text(M::kDekomprimieren) + pfad;
        if (entpackt > grenze)
            meldung += Text(M::kGrundAnfang) + Text(M::kEntpacktMehrAls) +
                AlsText(static_cast<unsigned long long>(grenze)) + Text(M::kEntpacktBytes) + Text(M::kGrundEnde);
        Wirf(meldung);
    }
    m_bDekomprimiert = true;
    m_strDekomprimiert = AusPfad(ziel);
    return m_strDekomprimiert;
}

void Metadaten::Komprimiere(Text const& quelle, Text const& ziel)
{
    std::string const ein = Pfad(quelle);
    std::string aus = Pfad(ziel);
    if (!EndetMit(aus, M::kGzEndung))
        aus += M::kGzEndung;
    long long const gesamt = ZaehleBytes(ein);
    bool gut = false;
    if (gesamt >= 0) {
        GzDatei schreiber(::gzopen(aus.c_str(), "wbe"));
        if (schreiber.datei != nullptr) {
            Fortschritt fortschritt(gesamt);
            gut = LiesDurch(ein, [&](char const* daten, int n) {
                fortschritt.Weiter(n);
                return ::gzwrite(schreiber.datei, daten, static_cast<unsigned>(n)) == n;
            });
            gut = schreiber.Schliesse() && gut;
        }
    }
    if (!gut) {
        std::error_code egal;
        fs::remove(aus, egal);
        Wirf(Text(M::kKomprimieren) + quelle);
    }
}

Text Metadaten::Entpacke(Text const& pfad)
{
    if (!PruefeArchiv(pfad))
        return Text();
    Text archiv = PruefeZip(pfad) ? Dekomprimiere(pfad) : pfad;
    if (m_strArchivVerzeichnis.size() == 0 || !IstVerzeichnis(Pfad(m_strArchivVerzeichnis))) {
        m_strArchivVerzeichnis = GibTempVerzeichnis(true);
        std::string const kopie = Pfad(m_strArchivVerzeichnis) + Dateiteil(Pfad(archiv));
        std::error_code fehler;
        if (!Plattform::KopiereDatei(Pfad(archiv), kopie, fehler))
            Wirf(Text(M::kArchivKopieren) + archiv);
        archiv = AusPfad(kopie);
    }
    std::string const archivpfad = Pfad(archiv);
    if (!file_exists(archiv))
        return Text();

    // Each archive gets a directory of its own, so that nothing it holds can
    // overwrite the archive itself or the decompressed copy beside it.
    std::string const name = Dateiteil(archivpfad);
    std::string const ziel = Pfad(m_strArchivVerzeichnis) + name + M::kEntpacktEndung;
    Plattform::EntferneBaum(ziel);
    std::error_code fehler;
    if (!fs::create_directory(ziel, fehler) || fehler)
        Wirf(Text(M::kVerzeichnisAnlegen) + AusPfad(ziel));

    Text grund;
    // Only 0 is success: any other code may have left part of the archive out.
    if (RufeTar(Tarargumente({M::kTarProgramm, "--force-local", "--hard-dereference", "-C", Schraegstriche(ziel),
                              "-x", "-f", Schraegstriche(archivpfad)}),
                &grund) != 0) {
        Plattform::EntferneBaum(ziel);
        Text meldung = Text(M::kArchivEntpacken) + archiv;
        if (grund.size() != 0)
            meldung += Text(M::kGrundAnfang) + grund + Text(M::kGrundEnde);
        Umgebung::Melde(-1, meldung, mt_fehler, pt_meldungen);
        return Text();
    }

    std::string datei;
    if (EndetMit(name, M::kTarEndung) && name.size() > 4) {
        datei = name.substr(0, name.size() - 4);
    } else {
        // An archive made elsewhere: its one file at the top is the data file.
        int anzahl = 0;
        for (fs::directory_entry const& e : fs::directory_iterator(ziel, fehler)) {
            if (e.is_regular_file(fehler) && !e.is_symlink(fehler)) {
                datei = e.path().filename().native();
                ++anzahl;
            }
        }
        if (anzahl != 1)
            datei.clear();
    }
    if (datei.empty() || !fs::is_regular_file(ziel + Trenner() + datei, fehler)) {
        Plattform::EntferneBaum(ziel);
        Umgebung::Melde(-1, Text(M::kKeineDatendatei) + archiv, mt_fehler, pt_meldungen);
        return Text();
    }
    return AusPfad(ziel + Trenner() + datei);
}

void Metadaten::GibFremddatenbestaende(Datenbestand* bestand, Liste<Text>& dateien)
{
    GibFremddatenbestaende(bestand, dateien, m_strDateiname);
}

void Metadaten::GibFremddatenbestaende(Datenbestand* bestand, Liste<Text>& dateien, Text const& datendatei)
{
    dateien.clear();
    if (bestand == nullptr || bestand->GibVersion().ToInt() < M::kFremddatenAb ||
        bestand->GibAnzahlObjekte(Text(M::kFremddatenbestand)) == 0)
        return;

    // Foreign-data files are taken only from the data file's directory and below:
    // the names come from loaded data and must not pack any file of the machine.
    std::error_code fehler;
    std::string verzeichnis = Verzeichnisteil(Pfad(datendatei));
    fs::path const basis = fs::weakly_canonical(verzeichnis.empty() ? fs::current_path(fehler) : fs::path(verzeichnis), fehler);
    if (fehler)
        return;
    auto innen = [&basis](fs::path const& kandidat) {
        std::error_code f;
        fs::path const echt = fs::weakly_canonical(kandidat, f);
        if (f)
            return false;
        auto b = basis.begin();
        auto k = echt.begin();
        for (; b != basis.end(); ++b, ++k)
            if (k == echt.end() || *k != *b)
                return false;
        return true;
    };
    // A regular file of that name exists; a relative name counts from the
    // data file's directory.
    auto vorhanden = [&basis](Text const& name, fs::path& pfad) {
        if (name.size() == 0)
            return false;
        pfad = fs::path(Pfad(name));
        if (pfad.is_relative())
            pfad = basis / pfad;
        std::error_code f;
        return fs::is_regular_file(pfad, f);
    };
    auto einzeltext = [](Fachobjekt const* objekt, char const* eigenschaft) {
        Text const name(eigenschaft);
        if (!objekt->HatEigenschaft(name))
            return Text();
        AnyWert const* wert = objekt->GibInhalt(name);
        if (wert == nullptr || wert->GibTyp() != typ_string || wert->GibAnzahl() != 1)
            return Text();
        return wert->Gib<Text>();
    };

    Liste<Objektart const*> arten;
    arten.push_back(Objektart::Gib(Text(M::kFremddatenbestand), &bestand->GibVersion()));
    Objektartfilter* filter = Objektartfilter::Erzeuge(&arten);
    ObjektFreigabe filterFreigabe(filter);
    Datenbestand::FachobjektEnumerator* lauf = bestand->GibEnumerator(filter);
    ObjektFreigabe laufFreigabe(lauf);
    for (; !lauf->IstBeendet(); lauf->Weiter()) {
        Fachobjekt* objekt = lauf->GibObjekt<Fachobjekt*>();
        if (objekt == nullptr)
            continue;
        FixMe fixiert(objekt);
        fs::path pfad;
        if (!vorhanden(einzeltext(objekt, M::kUrl), pfad) && !vorhanden(einzeltext(objekt, M::kFileName), pfad))
            continue;
        if (!innen(pfad)) {
            Umgebung::Melde(-1, Text(M::kFremddateiAussen) + AusPfad(pfad.native()), mt_warnung, pt_meldungen);
            continue;
        }
        dateien.push_back(AusPfad(pfad.native()));
    }
}

Text Metadaten::Verpacke(Datenbestand* bestand, Text const& pfad)
{
    Liste<Text> fremd;
    GibFremddatenbestaende(bestand, fremd, pfad);
    if (fremd.size() == 0)
        return pfad;

    // The packing directory is scratch: it goes when packing ends, whatever happens.
    m_strPackVerzeichnis = GibTempVerzeichnis(false);
    Wegwerfverzeichnis weg{Pfad(m_strPackVerzeichnis)};
    std::string const pack = Pfad(m_strPackVerzeichnis);
    std::string const daten = pack + M::kDatenordner + Trenner();
    std::error_code fehler;
    if (!fs::create_directory(daten, fehler) || fehler)
        Wirf(Text(M::kVerzeichnisAnlegen) + AusPfad(daten));

    // The data file is copied, not moved: until the archive is in place it
    // stays where the caller wrote it.
    std::string const datendatei = Pfad(pfad);
    std::string const basis = Dateiteil(datendatei);
    if (!Plattform::KopiereDatei(datendatei, pack + basis, fehler))
        Wirf(Text(M::kDateiKopieren) + pfad);
    for (Text const& datei : fremd)
        if (!Plattform::KopiereDatei(Pfad(datei), daten + Dateiteil(Pfad(datei)), fehler))
            Wirf(Text(M::kDateiKopieren) + pfad);

    std::string const archivname = basis + M::kTarEndung;
    std::string const zielverzeichnis = Verzeichnisteil(datendatei);
    // Names after "--" are names even when they begin with "-".
    if (RufeTar(Tarargumente({M::kTarProgramm, "--force-local", "--hard-dereference", "-C", Schraegstriche(pack),
                              "-c", "-f", Schraegstriche(archivname), "--", Schraegstriche(basis),
                              M::kDatenordner}),
                nullptr) != 0)
        Wirf(Text(M::kArchivHerstellen) + AusPfad(archivname));
    if (!file_exists(AusPfad(pack + archivname)))
        Wirf(Text(M::kArchivFinden) + AusPfad(pack + archivname));
    if (!Plattform::VerschiebeDatei(pack + archivname, zielverzeichnis + archivname, fehler))
        Wirf(Text(M::kArchivVerschieben) + AusPfad(pack + archivname));
    m_strPackVerzeichnis.clear();
    // The archive now holds the data file.
    fs::remove(datendatei, fehler);
    return AusPfad(zielverzeichnis + archivname);
}

int Metadaten::RufeTar(Liste<Text> const& argumente, Text* grund)
{
    Sync::RegionLock sperre(&Tarsperre());
    std::string const datei = Tarbibliothek();
    // Each argument whole, as its own NUL-terminated copy.
    std::vector<std::string> kopien;
    for (Text const& a : argumente)
        kopien.push_back(Pfad(a));
    std::vector<char*> vektor;
    for (std::string& k : kopien)
        vektor.push_back(k.data());
    vektor.push_back(nullptr);

    int ergebnis = -1;
    bool gerufen = false;
    {
        Plattform::Bibliothek bibliothek(datei);
        auto modus = reinterpret_cast<TarModus>(bibliothek.GibSymbol("tar_mode"));
        auto hauptteil = modus != nullptr ? reinterpret_cast<TarMain>(bibliothek.GibSymbol("tarmain")) : nullptr;
        if (hauptteil != nullptr) {
            modus(0);
            gerufen = true;
            try {
                ergebnis = hauptteil(static_cast<int>(kopien.size()), vektor.data());
            } catch (std::exception const&) {
                ergebnis = -1;
            }
            auto meldung = reinterpret_cast<TarMeldung>(bibliothek.GibSymbol("tar_meldung"));
            if (grund != nullptr && meldung != nullptr && meldung() != nullptr)
                *grund = AusPfad(meldung());
        }
    }
    if (!gerufen) {
        Umgebung::Melde(-1, Text(M::kBibliothek) + AusPfad(datei) + Text(M::kNichtGeladen), mt_fehler,
                        pt_meldungen);
        return -1;
    }
    return ergebnis;
}

} // namespace Verdil

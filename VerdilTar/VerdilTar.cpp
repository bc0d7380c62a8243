/*
 * Runs one tar command inside the calling process by means of libarchive. Zerlege turns the
 * arguments into an Aufruf, whose mode selects Liste, Entpacke or Packe. Success travels back
 * through return values, while the reason for a failure goes through Melde into a message that
 * tar_meldung hands out. Extraction and packing bring names into one form with SichererName before
 * joining them to a directory, so checking, selecting and writing work on the same spelling. Leser
 * and Packer own their libarchive handles and release them when they leave scope.
 */
#include "VerdilTar.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kErfolg = 0;
constexpr int kFehler = 2;
constexpr std::size_t kBlock = 64 * 1024;

// Both are per thread: tar_mode affects only runs of the thread that called it, and a run cannot
// overwrite the message of another thread.
thread_local int t_nModus = 0;
thread_local std::string t_strMeldung;

// The run's first diagnostic is kept; in mode 1 every one is also printed.
void Melde(std::string const& text)
{
    if (t_strMeldung.empty())
        t_strMeldung = text;
    if (t_nModus != 0)
        std::fprintf(stderr, "VerdilTar-Tool: %s\n", text.c_str());
}

void Zeige(char const* name)
{
    if (t_nModus != 0)
        std::printf("%s\n", name);
}

std::string Fehlertext(archive* a)
{
    // libarchive gives null when it has recorded no error text, and a std::string must not be
    // built from null.
    char const* text = archive_error_string(a);
    return text != nullptr ? text : "unbekannter Fehler";
}

// The parsed command line. A modus of 0 means that none was given yet, and an empty verzeichnis
// stands for the current directory. For extraction namen selects entries, for packing it holds the
// paths to add.
struct Aufruf {
    char modus = 0; // 't', 'x' or 'c'
    bool ausfuehrlich = false;
    bool gzip = false;
    std::string archiv;
    std::string verzeichnis;
    std::vector<std::string> namen;
};

bool SetzeModus(Aufruf& a, char modus)
{
    if (a.modus != 0 && a.modus != modus) {
        Melde("Es ist nur eine der Optionen -t, -x und -c erlaubt.");
        return false;
    }
    a.modus = modus;
    return true;
}

bool LangeOption(Aufruf& a, std::string const& arg)
{
    if (arg == "--force-local" || arg == "--hard-dereference")
        return true;
    if (arg == "--verbose") {
        a.ausfuehrlich = true;
        return true;
    }
    if (arg == "--gzip") {
        a.gzip = true;
        return true;
    }
    if (arg == "--list")
        return SetzeModus(a, 't');
    if (arg == "--extract")
        return SetzeModus(a, 'x');
    if (arg == "--create")
        return SetzeModus(a, 'c');
    // rfind with start 0 can match only at the beginning, so it is a prefix test. 7 is the length
    // of --file=, thus --file=a.tar gives a.tar; the 12 below belongs to --directory= in the same
    // way.
    if (arg.rfind("--file=", 0) == 0) {
        a.archiv = arg.substr(7);
        return true;
    }
    if (arg.rfind("--directory=", 0) == 0) {
        a.verzeichnis = arg.substr(12);
        return true;
    }
    Melde("Unbekannte Option " + arg);
    return false;
}

// Options and names may come in any order, which is why the checks for a missing mode or archive
// wait until the loop has ended.
bool Zerlege(int argc, char** argv, Aufruf& a)
{
    bool nurNamen = false;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) {
            Melde("Leeres Argument");
            return false;
        }
        std::string const arg = argv[i];
        // A lone - and an empty argument are too short for options and count as names; after --
        // everything does.
        if (nurNamen || arg.size() < 2 || arg[0] != '-') {
            a.namen.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurNamen = true;
            continue;
        }
        if (arg[1] == '-') {
            if (!LangeOption(a, arg))
                return false;
            continue;
        }
        // In -tvf a.tar, t sets the mode, v its flag, and f finds nothing behind it, so a.tar
        // comes from the next argument and i moves past it. In -fa.tar the rest of the bundle is
        // the value, and the loop must stop there or its letters would be read as options.
        for (std::size_t j = 1; j < arg.size(); ++j) {
            char const c = arg[j];
            if (c == 't' || c == 'x' || c == 'c') {
                if (!SetzeModus(a, c))
                    return false;
            } else if (c == 'v') {
                a.ausfuehrlich = true;
            } else if (c == 'z') {
                a.gzip = true;
            } else if (c == 'f' || c == 'C') {
                // The value is the rest of the bundle, else the next argument.
                std::string wert = arg.substr(j + 1);
                if (wert.empty()) {
                    if (i + 1 >= argc || argv[i + 1] == nullptr) {
                        Melde(std::string("Option -") + c + " verlangt einen Wert.");
                        return false;
                    }
                    wert = argv[++i];
                }
                (c == 'f' ? a.archiv : a.verzeichnis) = wert;
                break;
            } else {
                Melde(std::string("Unbekannte Option -") + c);
                return false;
            }
        }
    }
    if (a.modus == 0) {
        Melde("Eine der Optionen -t, -x oder -c fehlt.");
        return false;
    }
    if (a.archiv.empty()) {
        Melde("Die Archivdatei fehlt (-f).");
        return false;
    }
    return true;
}

// Both /a and /a/ give /a/b for the name b. An absolute name replaces basis, which is how an
// absolute -f stays untouched by -C.
std::string Verbinde(std::string const& basis, std::string const& name)
{
    if (basis.empty() || (!name.empty() && name[0] == '/'))
        return name;
    return basis.back() == '/' ? basis + name : basis + "/" + name;
}

// A name inside the target directory: relative, without "..", leading "./"
// removed. False for a name that would leave the directory; an empty result
// names the directory itself.
bool SichererName(std::string const& name, std::string& sauber)
{
    if (name.empty() || name[0] == '/')
        return false;
    std::string rest = name;
    sauber.clear();
    std::size_t anfang = 0;
    // ./a//b/ splits into ., a, an empty part, b and a last empty part, and sauber becomes a/b. A
    // .. is refused wherever it stands, so a/../b fails although it would stay inside. After
    // false, sauber may hold a partial or older value and must not be used.
    while (anfang <= rest.size()) {
        std::size_t ende = rest.find('/', anfang);
        if (ende == std::string::npos)
            ende = rest.size();
        std::string const teil = rest.substr(anfang, ende - anfang);
        if (teil == "..")
            return false;
        if (!teil.empty() && teil != ".") {
            if (!sauber.empty())
                sauber += '/';
            sauber += teil;
        }
        anfang = ende + 1;
    }
    return true;
}

// A symbolic link stays inside when it is relative and never goes up: every
// link then points at its own directory or below, whatever links it passes.
bool SichererVerweis(char const* ziel)
{
    if (ziel == nullptr || *ziel == '\0' || *ziel == '/')
        return false;
    std::string sauber;
    return SichererName(ziel, sauber);
}

// Patterns are cleaned like entry names, so ./daten/ selects daten and what lies below it. The
// slash required behind the match keeps daten from selecting datenbank/x. A pattern that
// SichererName refuses selects nothing.
bool PasstZuNamen(Aufruf const& a, std::string const& name)
{
    if (a.namen.empty())
        return true;
    for (std::string const& muster : a.namen) {
        std::string m;
        if (!SichererName(muster, m))
            continue;
        if (name == m || (name.size() > m.size() && name.compare(0, m.size(), m) == 0 && name[m.size()] == '/'))
            return true;
    }
    return false;
}

// Reader over an archive file: tar in its forms and zip, any compression.
struct Leser {
    archive* a;
    Leser() : a(archive_read_new())
    {
        if (a != nullptr) {
            archive_read_support_filter_all(a);
            archive_read_support_format_tar(a);
            archive_read_support_format_gnutar(a);
            archive_read_support_format_zip(a);
        }
    }
    ~Leser()
    {
        if (a != nullptr)
            archive_read_free(a);
    }
    bool Oeffne(std::string const& pfad)
    {
        if (a == nullptr) {
            Melde("Kein Speicher");
            return false;
        }
        if (archive_read_open_filename(a, pfad.c_str(), 10240) != ARCHIVE_OK) {
            Melde(pfad + ": " + Fehlertext(a));
            return false;
        }
        return true;
    }
};

// Reads the rest of the entry's data; false when it is damaged or cut short.
bool LiesDaten(archive* a, archive* ziel)
{
    for (;;) {
        void const* block = nullptr;
        size_t groesse = 0;
        la_int64_t stelle = 0;
        int const r = archive_read_data_block(a, &block, &groesse, &stelle);
        if (r == ARCHIVE_EOF)
            return true;
        // libarchive's codes fall as severity grows: OK is 0, WARN -20, FAILED -25, FATAL -30.
        // Comparing with ARCHIVE_WARN lets warnings pass and stops at failures, here as in Liste
        // and Entpacke.
        if (r < ARCHIVE_WARN) {
            Melde(Fehlertext(a));
            return false;
        }
        // stelle is the block's offset in the file, so data behind a gap in a sparse entry still
        // lands in its place. With a null ziel the data is only read through.
        if (ziel != nullptr && archive_write_data_block(ziel, block, groesse, stelle) < ARCHIVE_WARN) {
            Melde(Fehlertext(ziel));
            return false;
        }
    }
}

// Walks to the end of the archive without unpacking anything. In mode 0, where Zeige prints
// nothing, what remains is a check that the entries can be read through.
int Liste(Aufruf const& a)
{
    Leser leser;
    std::string const pfad = a.verzeichnis.empty() ? a.archiv : Verbinde(a.verzeichnis, a.archiv);
    if (!leser.Oeffne(pfad))
        return kFehler;
    archive_entry* eintrag = nullptr;
    for (;;) {
        int const r = archive_read_next_header(leser.a, &eintrag);
        if (r == ARCHIVE_EOF)
            return kErfolg;
        if (r < ARCHIVE_WARN) {
            Melde(Fehlertext(leser.a));
            return kFehler;
        }
        char const* name = archive_entry_pathname(eintrag);
        Zeige(name != nullptr ? name : "");
        // Skipping still finds a cut archive: the next header lies beyond its end.
        if (archive_read_data_skip(leser.a) < ARCHIVE_WARN) {
            Melde(Fehlertext(leser.a));
            return kFehler;
        }
    }
}

// What extraction does with one entry: its checked name inside the target, or
// a refusal with the reason.
bool PruefeEintrag(archive_entry* eintrag, std::string const& ziel, std::string& name)
{
    char const* roh = archive_entry_pathname(eintrag);
    std::string const anzeige = roh != nullptr ? roh : "";
    if (roh == nullptr || !SichererName(roh, name)) {
        Melde("Eintrag außerhalb des Zielverzeichnisses verweigert: " + anzeige);
        return false;
    }
    char const* hart = archive_entry_hardlink(eintrag);
    if (hart != nullptr) {
        std::string hartSauber;
        if (!SichererName(hart, hartSauber) || hartSauber.empty()) {
            Melde("Harte Verknüpfung außerhalb des Zielverzeichnisses verweigert: " + anzeige);
            return false;
        }
        // The archive names the link target relative to its own root, but libarchive links to the
        // path given here. daten/a therefore becomes ziel/daten/a; unchanged, it would be looked
        // up from the process's working directory.
        archive_entry_copy_hardlink(eintrag, Verbinde(ziel, hartSauber).c_str());
        return true;
    }
    switch (archive_entry_filetype(eintrag)) {
    case AE_IFREG:
    case AE_IFDIR:
        return true;
    case AE_IFLNK:
        if (!SichererVerweis(archive_entry_symlink(eintrag))) {
            Melde("Verknüpfung außerhalb des Zielverzeichnisses verweigert: " + anzeige);
            return false;
        }
        return true;
    default:
        Melde("Eintrag dieser Art wird nicht entpackt: " + anzeige);
        return false;
    }
}

int Entpacke(Aufruf const& a)
{
    // Names are put below the real path of the target, so that the check of
    // links along each path starts inside it.
    char echt[PATH_MAX];
    std::string const verzeichnis = a.verzeichnis.empty() ? "." : a.verzeichnis;
    struct stat info {};
    if (::realpath(verzeichnis.c_str(), echt) == nullptr || ::stat(echt, &info) != 0 || !S_ISDIR(info.st_mode)) {
        Melde("Zielverzeichnis nicht gefunden: " + verzeichnis);
        return kFehler;
    }
    std::string const ziel = echt;
    Leser leser;
    if (!leser.Oeffne(Verbinde(a.verzeichnis, a.archiv)))
        return kFehler;
    archive* schreiber = archive_write_disk_new();
    if (schreiber == nullptr) {
        Melde("Kein Speicher");
        return kFehler;
    }
    // Without ARCHIVE_EXTRACT_OWNER the files belong to the running user, and without
    // ARCHIVE_EXTRACT_PERM the umask still applies to the mode set below. The two SECURE flags
    // make libarchive itself refuse paths that pass through a symbolic link or contain .., in
    // addition to the name checks of PruefeEintrag.
    archive_write_disk_set_options(schreiber, ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                  ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    bool fehler = false;
    archive_entry* eintrag = nullptr;
    for (;;) {
        int const r = archive_read_next_header(leser.a, &eintrag);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN) {
            Melde(Fehlertext(leser.a));
            fehler = true;
            break;
        }
        std::string name;
        // A refused entry does not stop the run: its data is skipped, later entries are still
        // unpacked, and fehler turns the exit code into 2 at the end.
        if (!PruefeEintrag(eintrag, ziel, name)) {
            fehler = true;
            if (archive_read_data_skip(leser.a) < ARCHIVE_WARN)
                break;
            continue;
        }
        // An empty name is the target directory itself, whose mode and time are left alone.
        if (name.empty() || !PasstZuNamen(a, name)) {
            if (archive_read_data_skip(leser.a) < ARCHIVE_WARN) {
                Melde(Fehlertext(leser.a));
                fehler = true;
                break;
            }
            continue;
        }
        Zeige(name.c_str());
        archive_entry_copy_pathname(eintrag, Verbinde(ziel, name).c_str());
        // The owner must be able to read, write and remove what was unpacked.
        bool const ordner = archive_entry_filetype(eintrag) == AE_IFDIR;
        // The mask 0777 drops the set-user, set-group and sticky bits. A file with 0444 gets 0644,
        // one with 04755 gets 0755, and a directory with 0555 gets 0755.
        archive_entry_set_perm(eintrag, (archive_entry_perm(eintrag) & 0777) | (ordner ? 0700 : 0600));
        if (archive_write_header(schreiber, eintrag) < ARCHIVE_WARN) {
            Melde(name + ": " + Fehlertext(schreiber));
            fehler = true;
            if (archive_read_data_skip(leser.a) < ARCHIVE_WARN)
                break;
            continue;
        }
        // Read also when the size is 0: a zip entry may not know its size beforehand.
        if (!LiesDaten(leser.a, schreiber)) {
            // Unlike a header that could not be written, a failure in the data ends the loop.
            // Entries unpacked before it stay in the target.
            fehler = true;
            break;
        }
        if (archive_write_finish_entry(schreiber) < ARCHIVE_WARN) {
            Melde(name + ": " + Fehlertext(schreiber));
            fehler = true;
        }
    }
    // Closing applies what libarchive puts off until the entries are written, such as directory
    // times, so a failure here counts too.
    if (archive_write_close(schreiber) < ARCHIVE_WARN) {
        Melde(Fehlertext(schreiber));
        fehler = true;
    }
    archive_write_free(schreiber);
    return fehler ? kFehler : kErfolg;
}

// Writer of a new archive; the archive file itself is never packed into it.
class Packer {
public:
    Packer() : m_pArchiv(archive_write_new()), m_pPlatte(archive_read_disk_new()), m_nDatei(-1) {}
    // The archive is freed before the descriptor is closed, because libarchive may still write
    // through it, and archive_write_open_fd leaves the closing to the caller. -1 means that no
    // file was opened.
    ~Packer()
    {
        if (m_pArchiv != nullptr)
            archive_write_free(m_pArchiv);
        if (m_pPlatte != nullptr)
            archive_read_free(m_pPlatte);
        if (m_nDatei >= 0)
            ::close(m_nDatei);
    }

    // Has to succeed before FuegeHinzu is called. Format and filter must be set before the archive
    // is opened, and m_Selbst can be filled only once the file exists. A file already at pfad is
    // emptied by O_TRUNC.
    bool Oeffne(std::string const& pfad, bool gzip)
    {
        if (m_pArchiv == nullptr || m_pPlatte == nullptr) {
            Melde("Kein Speicher");
            return false;
        }
        // Symbolic links are packed as links, not followed; the standard lookup adds user and
        // group names to the numeric ids.
        archive_read_disk_set_symlink_physical(m_pPlatte);
        archive_read_disk_set_standard_lookup(m_pPlatte);
        archive_write_set_format_pax_restricted(m_pArchiv);
        if (gzip)
            archive_write_add_filter_gzip(m_pArchiv);
        m_nDatei = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (m_nDatei < 0) {
            Melde(pfad + ": " + std::strerror(errno));
            return false;
        }
        if (::fstat(m_nDatei, &m_Selbst) != 0 || archive_write_open_fd(m_pArchiv, m_nDatei) != ARCHIVE_OK) {
            Melde(pfad + ": " + Fehlertext(m_pArchiv));
            return false;
        }
        return true;
    }

    // Adds the file, link or directory (with its contents) under the name.
    bool FuegeHinzu(std::string const& quelle, std::string const& name)
    {
        struct stat info {};
        if (::lstat(quelle.c_str(), &info) != 0) {
            Melde(quelle + ": " + std::strerror(errno));
            return false;
        }
        // Device and inode identify the archive file whatever path leads to it. Packing the
        // directory that holds it thus passes over it, as a success, instead of feeding the
        // growing file into itself.
        if (info.st_dev == m_Selbst.st_dev && info.st_ino == m_Selbst.st_ino)
            return true;
        archive_entry* eintrag = archive_entry_new();
        if (eintrag == nullptr) {
            Melde("Kein Speicher");
            return false;
        }
        bool gut = Schreibe(eintrag, quelle, name, info);
        // Freed before the descent, so that a deep tree does not keep one entry per level in
        // memory.
        archive_entry_free(eintrag);
        if (gut && S_ISDIR(info.st_mode))
            gut = FuegeInhaltHinzu(quelle, name);
        return gut;
    }

    // Writes the end of the archive and whatever the gzip filter still holds, so the file is
    // complete only after this has succeeded. Here even a warning counts as a failure.
    bool Schliesse()
    {
        if (archive_write_close(m_pArchiv) != ARCHIVE_OK) {
            Melde(Fehlertext(m_pArchiv));
            return false;
        }
        return true;
    }

private:
    // Writes the header and, for regular files only, the contents. No link resolver takes part, so
    // a file with two names is stored twice, each time with its data.
    bool Schreibe(archive_entry* eintrag, std::string const& quelle, std::string const& name,
                  struct stat const& info)
    {
        archive_entry_copy_sourcepath(eintrag, quelle.c_str());
        archive_entry_copy_pathname(eintrag, name.c_str());
        if (archive_read_disk_entry_from_file(m_pPlatte, eintrag, -1, &info) != ARCHIVE_OK) {
            Melde(quelle + ": " + Fehlertext(m_pPlatte));
            return false;
        }
        Zeige(name.c_str());
        if (archive_write_header(m_pArchiv, eintrag) < ARCHIVE_WARN) {
            Melde(name + ": " + Fehlertext(m_pArchiv));
            return false;
        }
        if (!S_ISREG(info.st_mode))
            return true;
        // O_NOFOLLOW makes the open fail if a symbolic link has taken the file's place since the
        // lstat in FuegeHinzu.
        int const datei = ::open(quelle.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (datei < 0) {
            Melde(quelle + ": " + std::strerror(errno));
            return false;
        }
        std::vector<char> puffer(kBlock);
        bool gut = true;
        for (;;) {
            ssize_t const n = ::read(datei, puffer.data(), puffer.size());
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                Melde(quelle + ": " + std::strerror(errno));
                gut = false;
                break;
            }
            if (archive_write_data(m_pArchiv, puffer.data(), static_cast<size_t>(n)) < 0) {
                Melde(name + ": " + Fehlertext(m_pArchiv));
                gut = false;
                break;
            }
        }
        ::close(datei);
        return gut;
    }

    // The directory's entries in name order, so that equal trees give equal archives.
    bool FuegeInhaltHinzu(std::string const& quelle, std::string const& name)
    {
        std::vector<std::string> kinder;
        DIR* ordner = ::opendir(quelle.c_str());
        if (ordner == nullptr) {
            Melde(quelle + ": " + std::strerror(errno));
            return false;
        }
        while (dirent* e = ::readdir(ordner)) {
            std::string const kind = e->d_name;
            if (kind != "." && kind != "..")
                kinder.push_back(kind);
        }
        ::closedir(ordner);
        // The order is by bytes, so plan10.pdf comes before plan2.pdf. The directory is already
        // closed here, so the recursion does not hold one descriptor per level.
        std::sort(kinder.begin(), kinder.end());
        for (std::string const& kind : kinder)
            if (!FuegeHinzu(Verbinde(quelle, kind), Verbinde(name, kind)))
                return false;
        return true;
    }

    archive* m_pArchiv;
    archive* m_pPlatte;
    int m_nDatei;
    struct stat m_Selbst {};
};

// Stops at the first name that fails. Names are cleaned first: ./daten/ is read and stored as
// daten, while . cleans to nothing and is refused.
int Packe(Aufruf const& a)
{
    if (a.namen.empty()) {
        Melde("Ein leeres Archiv wird nicht angelegt.");
        return kFehler;
    }
    std::string const pfad = Verbinde(a.verzeichnis, a.archiv);
    bool gut;
    {
        // The inner block ends the Packer's life, and with it closes the file, before a failed
        // archive is removed.
        Packer packer;
        gut = packer.Oeffne(pfad, a.gzip);
        for (std::size_t i = 0; gut && i < a.namen.size(); ++i) {
            std::string name;
            if (!SichererName(a.namen[i], name) || name.empty()) {
                Melde("Name außerhalb des Verzeichnisses: " + a.namen[i]);
                gut = false;
                break;
            }
            gut = packer.FuegeHinzu(Verbinde(a.verzeichnis, name), name);
        }
        // Schliesse stands on the left so that it also runs when gut is already false.
        gut = packer.Schliesse() && gut;
    }
    // A half-written archive is not left behind.
    if (!gut)
        ::unlink(pfad.c_str());
    return gut ? kErfolg : kFehler;
}

} // namespace

extern "C" void tar_mode(int modus)
{
    t_nModus = modus;
}

extern "C" int tarmain(int argc, char** argv)
{
    t_strMeldung.clear();
    // No exception may leave through the C interface; one thrown below becomes a message and exit
    // code 2.
    try {
        Aufruf a;
        if (argc < 1 || argv == nullptr || !Zerlege(argc, argv, a))
            return kFehler;
        switch (a.modus) {
        case 't':
            return Liste(a);
        case 'x':
            return Entpacke(a);
        // Zerlege lets only t, x and c through, so this is c.
        default:
            return Packe(a);
        }
    } catch (std::exception const& e) {
        Melde(e.what());
    } catch (...) {
        Melde("unbekannter Fehler");
    }
    return kFehler;
}

extern "C" char const* tar_meldung(void)
{
    return t_strMeldung.c_str();
}

/*
 * An example host in plain C: walks the schema versions of the catalogue and the
 * object types of one version, makes property values of several element types
 * through the C interface, reads them back, and shows how a failure arrives as a
 * code and an exception handle. Given a document, it also runs the main road:
 * with a logger of its own it loads the document, validates it, migrates it to
 * the successor of its schema version as a trial (what it writes and stores is
 * the dataset it loaded), writes it as XML/GML and as CTE, loads both again,
 * stores it in a SpatiaLite database and reads that back, and prints the counts,
 * the digests and the messages its logger received.
 *
 * The readers report most failures to the loggers and return normally. A load
 * failed when the call gave a code or no dataset, or when the reader's load
 * failure (EingabeKonverter_GibLadefehler) is not empty; messages of any
 * severity about single objects, validation findings among them, do not make a
 * load failed, nor do the validation's findings change the exit code. A storage
 * write failed when the host's logger received a line of severity "fehler" or
 * "abbruch" during it. The logger's file is emptied before the road starts, so
 * that the host judges this run by this run's lines only. A load or write that
 * failed ends the road, with the reason on standard error and exit code 1;
 * nothing is written after a failed load. The output directory is made when it
 * is missing; one that cannot be made or written to is said as such.
 *
 * Ctrl-C or SIGTERM stops the road after the step that runs (the C interface
 * has no cancel signal of its own to hand the kernel; a second one ends the
 * process at once) with a line on standard error and exit code 128 + the
 * signal's number. The document is read as CTE when its name ends in ".cte",
 * as a SpatiaLite database when it ends in ".sqlite" or ".db", else as
 * XML/GML. Built from the installed header alone:
 *
 *   cc -std=c99 CBeispiel.c $(pkg-config --cflags --libs verdil) \
 *      -Wl,-rpath,$(pkg-config --variable=libdir verdil)
 *   ./a.out [document [output directory]]
 */

/* mkdir, sigaction */
#define _POSIX_C_SOURCE 200809L

#include <VerdilStdC.h>

/* Without an output directory the files go below the project's build directory
   when the project builds the host, so that a run in the source tree leaves
   nothing there; built from the installed header alone, into the working
   directory. */
#ifndef VERDIL_BEISPIELORDNER
#define VERDIL_BEISPIELORDNER "."
#endif

#include <ctype.h>
#include <errno.h>
#include <iconv.h>
#include <locale.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

/* The interface's texts are the kernel's 8-bit characters (Windows-1252); the
   terminal takes UTF-8. The result lies in puffer; a text that cannot be
   converted is given as it is. */
static char const* AlsUtf8(char const* text, char* puffer, size_t groesse)
{
    iconv_t const wandler = iconv_open("UTF-8", "CP1252");
    char* ein = (char*)text;
    size_t einLaenge = strlen(text);
    char* aus = puffer;
    size_t frei = groesse - 1;
    if (wandler == (iconv_t)-1)
        return text;
    if (iconv(wandler, &ein, &einLaenge, &aus, &frei) == (size_t)-1) {
        iconv_close(wandler);
        return text;
    }
    *aus = '\0';
    iconv_close(wandler);
    return puffer;
}

/* A text argument in a buffer of the interface. */
static CText* NeuerText(char const* zeichen)
{
    CText* text = VerdilCErzeugeText((uint32_t)strlen(zeichen));
    if (text != NULL) {
        strcpy(text->zeichen, zeichen);
        text->nLaenge = (uint32_t)strlen(zeichen);
    }
    return text;
}

/* Prints the failure of a call into the stream and frees its exception. The
   exception is read through its variable, which the call has written by the
   time this runs. */
static int Zeige(FILE* strom, char const* was, int32_t code, void** ausnahme)
{
    CText* meldung = NULL;
    void* inneres = NULL;
    if (code == 0)
        return 0;
    Ausnahme_GibMeldungstext(*ausnahme, &meldung, &inneres);
    {
        char utf8[4096];
        fprintf(strom, "%s: Fehler 0x%08X: %s\n", was, (unsigned)code,
                meldung ? AlsUtf8(meldung->zeichen, utf8, sizeof utf8) : "");
    }
    VerdilCBefreieText(&meldung);
    VerdilObjekt_Vernichte(*ausnahme, NULL);
    *ausnahme = NULL;
    return 1;
}

/* A failure of a call, on standard error. */
static int Melde(char const* was, int32_t code, void** ausnahme)
{
    return Zeige(stderr, was, code, ausnahme);
}

/* ------------------------------------------------------------ Ctrl-C */

/* The signal that asked the road to stop, 0 while none did. */
static volatile sig_atomic_t g_nSignal = 0;

/* Notes the first signal; a second one ends the process at once. */
static void BeiSignal(int signal)
{
    if (g_nSignal != 0) {
        struct sigaction standard;
        memset(&standard, 0, sizeof standard);
        standard.sa_handler = SIG_DFL;
        sigaction(signal, &standard, NULL);
        raise(signal);
        return;
    }
    g_nSignal = signal;
}

static void FangeSignale(void)
{
    struct sigaction fang;
    memset(&fang, 0, sizeof fang);
    fang.sa_handler = BeiSignal;
    sigemptyset(&fang.sa_mask);
    sigaction(SIGINT, &fang, NULL);
    sigaction(SIGTERM, &fang, NULL);
}

/* Nonzero when a signal asked to stop. */
static int Unterbrochen(void)
{
    return g_nSignal != 0;
}

/* The versions the catalogue knows, and the object types of the newest main
   version, counted; each version the enumerator hands out is the caller's.
   Nonzero when the catalogue cannot be read: its first failing call is said
   (once; every later call would fail alike) and nothing else is tried. */
static int Katalog(void)
{
    void* exc = NULL;
    void* versionen = NULL;
    void* version = NULL;
    void* arten = NULL;
    CText* text = NULL;
    uint32_t tabelle = 0;
    unsigned anzahl = 0;
    uint8_t ende = 0;
    int fehler = 0;

    fehler = Melde("Versionen", Version_GibEnumerator_0(&versionen, &exc), &exc);
    while (!fehler && VersionEnumerator_IstBeendet(versionen, &ende, &exc) == 0 && !ende) {
        void* v = NULL;
        fehler = Melde("Versionen", VersionEnumerator_GibObjekt_Version(versionen, &v, &exc), &exc);
        VerdilObjekt_Vernichte(v, NULL);
        ++anzahl;
        VersionEnumerator_Weiter(versionen, &exc);
    }
    if (!fehler)
        fehler = Melde("Versionen", Version_GibAnzahl_0(&tabelle, &exc), &exc);
    if (!fehler)
        printf("Versionen im Katalog: %u (Versionstabelle mit %u Eintraegen)\n", anzahl, (unsigned)tabelle);

    if (!fehler) {
        anzahl = 0;
        fehler = Melde("Objektarten", Version_Erzeuge_0(&version, &exc, 2, 19), &exc) ||
                 Melde("Objektarten", Version_GibText_1(version, &text, &exc, 1), &exc) ||
                 Melde("Objektarten", Objektart_GibEnumerator(&arten, &exc, version), &exc);
        while (!fehler && ObjektartEnumerator_IstBeendet(arten, &ende, &exc) == 0 && !ende) {
            ++anzahl;
            ObjektartEnumerator_Weiter(arten, &exc);
        }
        if (!fehler)
            printf("Objektarten in %s: %u\n", text ? text->zeichen : "", anzahl);
    }

    VerdilCBefreieText(&text);
    VerdilObjekt_Vernichte(arten, NULL);
    VerdilObjekt_Vernichte(version, NULL);
    VerdilObjekt_Vernichte(versionen, NULL);
    return fehler || anzahl == 0;
}

/* ------------------------------------------------------------ the main road */

/* Frees a handle the host received and clears its variable. */
static void Frei(void** handle)
{
    if (*handle != NULL)
        VerdilObjekt_Vernichte(*handle, NULL);
    *handle = NULL;
}

/* The lines of the host's log a count looks for. */
enum Auswahl {
    ZEILEN_ALLE,
    /* severity "fehler" or "abbruch" */
    ZEILEN_FEHLER
};

static int Gewaehlt(char const* zeile, enum Auswahl auswahl)
{
    switch (auswahl) {
    case ZEILEN_FEHLER:
        return strncmp(zeile, "fehler:", 7) == 0 || strncmp(zeile, "abbruch:", 8) == 0;
    default:
        return 1;
    }
}

/* The lines of the host's log file: the number of all, and the chosen ones
   among the lines after the first ab printed with a prefix to the stream
   (when there is one); with a chosen auswahl, the number of those after ab.
   The file logger writes each line out as it gets it. */
static unsigned Zeilen(char const* protokoll, unsigned ab, enum Auswahl auswahl, FILE* strom,
                       char const* praefix)
{
    char zeile[1024];
    unsigned nummer = 0, gewaehlt = 0;
    FILE* datei = fopen(protokoll, "r");
    if (datei == NULL)
        return 0;
    while (fgets(zeile, sizeof zeile, datei) != NULL) {
        zeile[strcspn(zeile, "\n")] = '\0';
        if (++nummer <= ab || !Gewaehlt(zeile, auswahl))
            continue;
        ++gewaehlt;
        if (strom != NULL) {
            char utf8[4 * sizeof zeile];
            fprintf(strom, "%s%s\n", praefix, AlsUtf8(zeile, utf8, sizeof utf8));
        }
    }
    fclose(datei);
    return auswahl == ZEILEN_ALLE ? nummer : gewaehlt;
}

/* The kinds of input, by the name's ending. */
enum Format { FORMAT_XML, FORMAT_CTE, FORMAT_DB };

static int EndetAuf(char const* pfad, char const* endung)
{
    size_t const n = strlen(pfad), m = strlen(endung);
    size_t i;
    if (n < m)
        return 0;
    for (i = 0; i < m; ++i)
        if (tolower((unsigned char)pfad[n - m + i]) != endung[i])
            return 0;
    return 1;
}

static enum Format FormatVon(char const* pfad)
{
    if (EndetAuf(pfad, ".sqlite") || EndetAuf(pfad, ".db"))
        return FORMAT_DB;
    return EndetAuf(pfad, ".cte") || EndetAuf(pfad, ".cte.gz") ? FORMAT_CTE : FORMAT_XML;
}

/* Loads a document of the format: a new dataset, or 0 after a failed load. A
   load failed when the call failed, gave no dataset, or its reader gives a load
   failure; the reason goes to standard error. The reader and the input go
   afterwards; the dataset is the host's. */
static void* Lade(char const* pfad, enum Format format)
{
    void* exc = NULL;
    void* eingabe = NULL;
    void* leser = NULL;
    void* bestand = NULL;
    CText* name = NeuerText(pfad);
    CText* grund = NULL;
    int fehler = 0;
    char was[1100];
    snprintf(was, sizeof was, "%s wurde nicht geladen", pfad);
    if (format == FORMAT_DB)
        fehler = Melde("Leser", SpatialiteEingabeKonverter_Erzeuge(&leser, &exc, name), &exc);
    else
        fehler = Melde("Eingabe", DateiEingabe_Erzeuge(&eingabe, &exc, name), &exc) ||
                 Melde("Leser", format == FORMAT_CTE ? CTEEingabeKonverter_Erzeuge(&leser, &exc, eingabe)
                                                     : XMLEingabeKonverter_Erzeuge(&leser, &exc, eingabe),
                       &exc);
    if (!fehler)
        fehler = Melde(was, EingabeKonverter_Lade_0(leser, &bestand, &exc), &exc) ||
                 Melde("Ladefehler", EingabeKonverter_GibLadefehler(leser, &grund, &exc), &exc);
    Frei(&leser);
    Frei(&eingabe);
    if (fehler)
        Frei(&bestand);
    else if (bestand == NULL || (grund != NULL && grund->nLaenge > 0)) {
        char utf8[4 * 1024];
        fprintf(stderr, "%s:\n", was);
        if (grund != NULL && grund->nLaenge > 0)
            fprintf(stderr, "  %s\n", AlsUtf8(grund->zeichen, utf8, sizeof utf8));
        if (bestand == NULL)
            fprintf(stderr, "  kein Datenbestand\n");
        Frei(&bestand);
    }
    VerdilCBefreieText(&grund);
    VerdilCBefreieText(&name);
    return bestand;
}

/* The number of objects of the dataset, and with liste their types. */
static uint32_t Zaehle(void* bestand, int liste)
{
    void* exc = NULL;
    uint32_t anzahl = 0;
    Collection* arten = NULL;
    int32_t i;
    Melde("Anzahl", Datenbestand_GibAnzahl(bestand, &anzahl, &exc), &exc);
    if (!liste || Melde("Objektarten", Datenbestand_GibObjektarten(bestand, &arten, &exc), &exc))
        return anzahl;
    for (i = 0; i < arten->nAnzahl; ++i) {
        CText* art = ((CText**)VerdilC_Elemente(arten))[i];
        uint32_t n = 0;
        Melde("Anzahl", Datenbestand_GibAnzahlObjekte(bestand, &n, &exc, art), &exc);
        printf("  %s: %u\n", art->zeichen, (unsigned)n);
    }
    VernichteCollection(arten);
    return anzahl;
}

/* Writes the dataset into the file in the format; nonzero after a failure. */
static int Schreibe(void* bestand, char const* pfad, int cte)
{
    void* exc = NULL;
    void* ausgabe = NULL;
    void* schreiber = NULL;
    int fehler;
    CText* name = NeuerText(pfad);
    fehler = Melde("Ausgabe", DateiAusgabe_Erzeuge(&ausgabe, &exc, name), &exc);
    if (!fehler)
        fehler = Melde("Schreiber", cte ? CTEAusgabeKonverter_Erzeuge(&schreiber, &exc, ausgabe)
                                        : XMLAusgabeKonverter_Erzeuge(&schreiber, &exc, ausgabe),
                       &exc);
    if (!fehler)
        fehler = Melde("Schreiben", AusgabeKonverter_Entlade(schreiber, &exc, bestand), &exc);
    /* The writer goes before its output. */
    Frei(&schreiber);
    Frei(&ausgabe);
    VerdilCBefreieText(&name);
    return fehler;
}

/* Stores the dataset in a new SpatiaLite database and reads it back: the dataset
   read, which is the host's, or 0 after a failure, which is printed. The writer
   reports a failed write only to the loggers. Freeing the writer closes the
   database; the reader keeps its own connection until it goes. */
static void* Speichere(void* bestand, char const* pfad, char const* protokoll)
{
    void* exc = NULL;
    void* schreiber = NULL;
    void* leser = NULL;
    void* version = NULL;
    CText* name = NeuerText(pfad);
    CText* text = NULL;
    unsigned const vorher = Zeilen(protokoll, 0, ZEILEN_ALLE, NULL, "");
    int fehler = Melde("Datenbank", SpatialiteAusgabeKonverter_Erzeuge(&schreiber, &exc, name), &exc);
    if (!fehler)
        fehler = Melde("Speichern", SpatialiteAusgabeKonverter_Entlade(schreiber, &exc, bestand), &exc);
    Frei(&schreiber);
    if (!fehler && Zeilen(protokoll, vorher, ZEILEN_FEHLER, NULL, "") != 0) {
        fprintf(stderr, "%s wurde nicht geschrieben:\n", pfad);
        Zeilen(protokoll, vorher, ZEILEN_FEHLER, stderr, "  ");
        fehler = 1;
    }
    if (!fehler)
        fehler = Melde("Datenbank", SpatialiteEingabeKonverter_Erzeuge(&leser, &exc, name), &exc);
    /* The version the database records; 0 when it records none. */
    if (!fehler && !Melde("Datenbank", SpatialiteEingabeKonverter_GibVersion_0(leser, &version, &exc), &exc) &&
        version != NULL && !Melde("Datenbank", Version_GibText_1(version, &text, &exc, 1), &exc))
        printf("SpatiaLite %s: Version %s\n", pfad, text->zeichen);
    VerdilCBefreieText(&text);
    Frei(&version);
    Frei(&leser);
    VerdilCBefreieText(&name);
    return fehler ? NULL : Lade(pfad, FORMAT_DB);
}

/* Prints every line of a text file, read through a file input, with a prefix;
   the last line is left in letzte (of that size) when it is given. */
static void DruckeZeilen(char const* pfad, char const* praefix, char* letzte, size_t groesse)
{
    void* exc = NULL;
    void* eingabe = NULL;
    CText* name = NeuerText(pfad);
    char zeile[1024];
    size_t laenge = 0;
    uint8_t ende = 0;
    if (!Melde("Eingabe", DateiEingabe_Erzeuge(&eingabe, &exc, name), &exc) &&
        !Melde("Oeffnen", DateiEingabe_Oeffne(eingabe, &exc), &exc)) {
        for (;;) {
            int32_t zeichen = 0;
            if (Melde("Lesen", DateiEingabe_LiesZeichen(eingabe, &zeichen, &exc), &exc))
                break;
            DateiEingabe_IstBeendet(eingabe, &ende, &exc);
            if ((ende && zeichen == 0) || zeichen == '\n') {
                zeile[laenge] = '\0';
                if (laenge > 0) {
                    if (praefix != NULL) {
                        char utf8[4 * sizeof zeile];
                        printf("%s%s\n", praefix, AlsUtf8(zeile, utf8, sizeof utf8));
                    }
                    if (letzte != NULL) {
                        /* the last line, cut to the caller's buffer */
                        size_t const n = laenge < groesse - 1 ? laenge : groesse - 1;
                        memcpy(letzte, zeile, n);
                        letzte[n] = '\0';
                    }
                }
                laenge = 0;
                if (ende)
                    break;
            } else if (laenge + 1 < sizeof zeile) {
                zeile[laenge++] = (char)zeichen;
            }
        }
    }
    Frei(&eingabe);
    VerdilCBefreieText(&name);
}

/* Migrates the dataset into a new dataset of the successor of its version and
   prints how many objects it holds; the logger hears what the migration reports.
   The migrated dataset goes again. */
static void Migriere(void* bestand)
{
    void* exc = NULL;
    void* version = NULL;
    void* ziel = NULL;
    void* nachfolger = NULL;
    CText* text = NULL;
    int32_t code;
    /* The dataset's own version is lent; its successor is the host's. */
    if (Melde("Migration", Datenbestand_GibVersion(bestand, &version, &exc), &exc) ||
        Melde("Migration", Version_GibNachfolgerversion(version, &nachfolger, &exc), &exc) || nachfolger == NULL)
        return;
    Melde("Migration", Version_GibText_1(nachfolger, &text, &exc, 1), &exc);
    if (!Melde("Migration", Datenbestand_Erzeuge(&ziel, &exc, nachfolger), &exc)) {
        code = Datenbestand_Migriere_1(&exc, bestand, nachfolger, ziel);
        /* A trial: what the road writes and stores next is the dataset loaded. */
        if (code == 0)
            printf("Migration nach %s: %u Objekte (zur Probe; geschrieben wird der geladene Datenbestand)\n",
                   text ? text->zeichen : "", (unsigned)Zaehle(ziel, 0));
        else
            Melde("Migration", code, &exc);
    }
    VerdilCBefreieText(&text);
    Frei(&ziel);
    Frei(&nachfolger);
}

/* Makes the directory with the directories above it where they are missing;
   nonzero with errno set when one cannot be made. */
static int MacheOrdner(char const* ordner)
{
    char pfad[1024];
    size_t const n = strlen(ordner);
    size_t i;
    if (n == 0 || n >= sizeof pfad) {
        errno = n == 0 ? ENOENT : ENAMETOOLONG;
        return 1;
    }
    memcpy(pfad, ordner, n + 1);
    for (i = 1; i <= n; ++i) {
        if (pfad[i] != '/' && pfad[i] != '\0')
            continue;
        pfad[i] = '\0';
        if (mkdir(pfad, 0777) != 0 && errno != EEXIST)
            return 1;
        pfad[i] = ordner[i];
    }
    /* What stands there already must be a directory. */
    {
        struct stat status;
        if (stat(ordner, &status) != 0)
            return 1;
        if (!S_ISDIR(status.st_mode)) {
            errno = ENOTDIR;
            return 1;
        }
    }
    return 0;
}

/* Makes the output directory and empties the log file in it (so that its lines
   are this run's); nonzero, with the file or directory and the reason on
   standard error, when either cannot be made. */
static int BereiteOrdner(char const* ordner, char const* protokoll)
{
    FILE* datei;
    if (MacheOrdner(ordner) != 0) {
        fprintf(stderr, "Der Ausgabeordner %s kann nicht angelegt werden: %s\n", ordner, strerror(errno));
        return 1;
    }
    datei = fopen(protokoll, "w");
    if (datei == NULL) {
        fprintf(stderr, "Die Protokolldatei %s kann nicht angelegt werden: %s\n", protokoll, strerror(errno));
        return 1;
    }
    fclose(datei);
    return 0;
}

/* The main road on the document; its files go into the directory. Nonzero when a
   step failed. */
static int Hauptweg(char const* dokument, char const* ordner)
{
    void* exc = NULL;
    void* protokollausgabe = NULL;
    void* protokollant = NULL;
    void* vorher = NULL;
    void* ersetzt = NULL;
    void* bestand;
    char protokoll[1024], xml[1024], cte[1024], db[1024], digest[256];
    uint8_t gueltig = 0;
    CText* name;
    int fehler = 0;
    uint32_t anzahl;

    snprintf(protokoll, sizeof protokoll, "%s/cbeispiel.log", ordner);
    snprintf(xml, sizeof xml, "%s/cbeispiel.xml", ordner);
    snprintf(cte, sizeof cte, "%s/cbeispiel.cte", ordner);
    snprintf(db, sizeof db, "%s/cbeispiel.sqlite", ordner);
    if (BereiteOrdner(ordner, protokoll) != 0)
        return 1;

    /* The host's own logger: a file logger, registered for the messages. */
    name = NeuerText(protokoll);
    fehler |= Melde("Protokoll", DateiAusgabe_Erzeuge(&protokollausgabe, &exc, name), &exc);
    fehler |= Melde("Protokoll", DateiProtokollant_Erzeuge(&protokollant, &exc, protokollausgabe), &exc);
    fehler |= Melde("Protokoll", Umgebung_Registriere_0(&vorher, &exc, protokollant), &exc);
    VerdilCBefreieText(&name);
    /* The shipped configuration validates against the schema of the document's
       version where one is installed; the logger hears when none is. */
    bestand = Lade(dokument, FormatVon(dokument));
    if (bestand == NULL) {
        fehler = 1;
    } else if (!Unterbrochen()) {
        printf("Dokument %s:\n", dokument);
        printf("  zusammen %u Objekte\n", (unsigned)Zaehle(bestand, 1));
        /* Findings are reported; they do not fail the run. */
        if (!Melde("Pruefung", Datenbestand_IstGueltig_2(bestand, &gueltig, &exc, 1, 0), &exc))
            printf("Pruefung: %s\n", gueltig ? "gueltig" : "mit Befunden (siehe Meldungen)");
        Migriere(bestand);

        /* Written as XML/GML and as CTE, each loaded again. */
        anzahl = Zaehle(bestand, 0);
        fehler |= Unterbrochen() || Schreibe(bestand, xml, 0);
        fehler |= Unterbrochen() || Schreibe(bestand, cte, 1);
        {
            char const* pfade[2];
            int i;
            pfade[0] = xml;
            pfade[1] = cte;
            /* A count that differs is said, as the C++ host says it; what the
               formats do not carry is no failure of the run. */
            for (i = 0; i < 2 && !fehler && !Unterbrochen(); ++i) {
                void* wieder = Lade(pfade[i], i ? FORMAT_CTE : FORMAT_XML);
                uint32_t n = wieder != NULL ? Zaehle(wieder, 0) : 0;
                fehler |= wieder == NULL;
                digest[0] = '\0';
                DruckeZeilen(pfade[i], NULL, digest, sizeof digest);
                if (wieder != NULL)
                    printf("%s %s: %u Objekte (%s), %s\n", i ? "CTE" : "XML", pfade[i], (unsigned)n,
                           n == anzahl ? "gleich" : "NICHT gleich", digest);
                Frei(&wieder);
            }
        }

        /* Stored in SpatiaLite and read back. */
        if (!fehler && !Unterbrochen()) {
            void* wieder = Speichere(bestand, db, protokoll);
            uint32_t const n = wieder != NULL ? Zaehle(wieder, 0) : 0;
            if (wieder != NULL)
                printf("SpatiaLite %s: %u Objekte zurueckgelesen (%s)\n", db, (unsigned)n,
                       n == anzahl ? "gleich" : "NICHT gleich");
            if (wieder != NULL && n != anzahl)
                printf("  (der Speicher liest ein Objekt ohne Werte und Relationen nicht zurueck, einen "
                       "Eintrag des Katalogs in einer Schluesseltabelle nur, wenn ein Objekt auf ihn "
                       "verweist; eine CTE-Datei haelt keine Geometrie)\n");
            fehler |= wieder == NULL;
            Frei(&wieder);
        }
    }

    /* The logger leaves its channel and goes before its output. */
    Melde("Protokoll", Umgebung_Registriere_0(&ersetzt, &exc, vorher), &exc);
    Frei(&protokollant);
    Frei(&protokollausgabe);
    /* The log of this run as it stands: what the kernel told the host's
       logger, its warnings and the reports of each load and write included. */
    printf(
        "Meldungen an den Protokollanten (%s; darunter, was die Migration zur Probe nicht hinuebertraegt):\n",
        protokoll);
    DruckeZeilen(protokoll, "  | ", NULL, 0);
    Frei(&bestand);
    return fehler;
}

/* ------------------------------------------------------------ values */

/* Property values, and a provoked failure. */
static int Werte(void)
{
    void* exc = NULL;
    void* liste = NULL;
    void* text = NULL;
    void* datum = NULL;
    void* spaeter = NULL;
    void* koordinate = NULL;
    void* falsch = NULL;
    void* enumerator = NULL;
    Collection* block = NULL;
    CText* aus = NULL;
    CText* ein = NULL;
    uint32_t anzahl = 0;
    int32_t i;
    uint8_t ende = 0;
    int fehler = 0;

    /* A list of integers, walked with its enumerator and read as a block. */
    fehler |= Melde("Liste", AnyType_Erzeuge_int_1(&liste, &exc, 7, 1), &exc);
    fehler |= Melde("Liste", AnyType_FuegeHinzu_int(liste, &exc, 11), &exc);
    fehler |= Melde("Liste", AnyType_FuegeHinzu_int(liste, &exc, 13), &exc);
    fehler |= Melde("Liste", AnyType_GibAnzahl(liste, &anzahl, &exc), &exc);
    printf("Liste mit %u Elementen:", (unsigned)anzahl);
    fehler |= Melde("Liste", AnyType_GibEnumerator(liste, &enumerator, &exc), &exc);
    while (AnyEnumerator_IstBeendet(enumerator, &ende, &exc) == 0 && !ende) {
        int32_t wert = 0;
        fehler |= Melde("Liste", AnyEnumerator_GibObjekt_int(enumerator, &wert, &exc), &exc);
        printf(" %d", (int)wert);
        AnyEnumerator_Weiter(enumerator, &exc);
    }
    printf("\n");
    fehler |= Melde("Liste", AnyType_Gib_IntListe(liste, &block, &exc), &exc);
    if (block != NULL) {
        int32_t const* elemente = (int32_t const*)VerdilC_Elemente(block);
        printf("Block: Typ %d, Art %d:", (int)block->nTyp, (int)block->nArt);
        for (i = 0; i < block->nAnzahl; ++i)
            printf(" %d", (int)elemente[i]);
        printf("\n");
    }

    /* A text value, read back into a buffer the interface sizes. */
    ein = NeuerText("Ampelanlage");
    fehler |= Melde("Text", AnyType_Erzeuge_Text(&text, &exc, ein), &exc);
    fehler |= Melde("Text", AnyType_GibText(text, &aus, &exc), &exc);
    printf("Text: %s (Kapazitaet %u)\n", aus ? aus->zeichen : "", aus ? (unsigned)aus->nKapazitaet : 0u);

    /* A date, shifted by thirty days. */
    fehler |= Melde("Datum", Datum_Erzeuge_0(&datum, &exc, 2021, 3, 5), &exc);
    fehler |= Melde("Datum", Datum_Plus(datum, &spaeter, &exc, 30), &exc);
    fehler |= Melde("Datum", Datum_GibText(spaeter, &aus, &exc), &exc);
    printf("Datum: 05.03.2021 plus 30 Tage: %s\n", aus ? aus->zeichen : "");

    /* A coordinate in UTM zone 32 without height. */
    fehler |= Melde("Koordinate", Koordinate_Erzeuge_2(&koordinate, &exc, 500000.5, 5800000.0, 25832), &exc);
    fehler |= Melde("Koordinate", Koordinate_GibText(koordinate, &aus, &exc), &exc);
    printf("Koordinate: %s\n", aus ? aus->zeichen : "");

    /* A provoked failure: there is no 13th month. The handle stays as it was.
       Shown on purpose, on standard output: it is no failure of the run. */
    printf("Zur Vorfuehrung ein absichtlich falscher Aufruf (Monat 13); die Meldung danach ist gewollt:\n");
    Zeige(stdout, "Provozierter Fehler", Datum_Erzeuge_0(&falsch, &exc, 2021, 13, 1), &exc);
    printf("Ergebnis nach dem Fehler: %s\n", falsch == NULL ? "unveraendert" : "geschrieben");

    VernichteCollection(block);
    VerdilCBefreieText(&aus);
    VerdilCBefreieText(&ein);
    VerdilObjekt_Vernichte(enumerator, NULL);
    VerdilObjekt_Vernichte(liste, NULL);
    VerdilObjekt_Vernichte(text, NULL);
    VerdilObjekt_Vernichte(datum, NULL);
    VerdilObjekt_Vernichte(spaeter, NULL);
    VerdilObjekt_Vernichte(koordinate, NULL);
    return fehler;
}

int main(int argc, char** argv)
{
    int fehler;
    int hilfe = 0, falsch = argc > 3;
    int i;
    /* No document or folder name begins with "-" here ("./-x" names one that
       does): such an argument asks for the usage, or is a call the host cannot
       run; neither touches an output directory. */
    for (i = 1; i < argc; ++i) {
        hilfe |= strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0;
        falsch |= argv[i][0] == '-';
    }
    if (hilfe || falsch) {
        int const nurHilfe = hilfe && argc == 2;
        fprintf(nurHilfe ? stdout : stderr, "Aufruf: %s [Dokument [Ausgabeordner]]\n", argv[0]);
        return nurHilfe ? 0 : 2;
    }
    /* strerror in the user's language; numbers stay as the kernel writes them. */
    setlocale(LC_MESSAGES, "");
    FangeSignale();
    /* Without the catalogue nothing else can run: its failure is said once. */
    if (Katalog() != 0)
        return 1;
    fehler = Werte();
    if (argc > 1 && !Unterbrochen())
        fehler |= Hauptweg(argv[1], argc > 2 ? argv[2] : VERDIL_BEISPIELORDNER);
    if (Unterbrochen()) {
        fprintf(stderr, "Abgebrochen durch %s: der Lauf endete nach dem Schritt, der lief.\n",
                g_nSignal == SIGINT ? "Strg+C" : "SIGTERM");
        return 128 + g_nSignal;
    }
    return fehler;
}

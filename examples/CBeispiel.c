/*
 * An example host in plain C: walks the schema versions of the catalogue and the
 * object types of one version, makes property values of several element types
 * through the C interface, reads them back, and shows how a failure arrives as a
 * code and an exception handle. Built from the installed header alone:
 *
 *   cc -std=c99 CBeispiel.c $(pkg-config --cflags --libs verdil)
 */

#include <VerdilStdC.h>

#include <stdio.h>
#include <string.h>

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

/* Prints the failure of a call and frees its exception. The exception is read
   through its variable, which the call has written by the time this runs. */
static int Melde(char const* was, int32_t code, void** ausnahme)
{
    CText* meldung = NULL;
    void* inneres = NULL;
    if (code == 0)
        return 0;
    Ausnahme_GibMeldungstext(*ausnahme, &meldung, &inneres);
    printf("%s: Fehler 0x%08X: %s\n", was, (unsigned)code, meldung ? meldung->zeichen : "");
    VerdilCBefreieText(&meldung);
    VerdilObjekt_Vernichte(*ausnahme, NULL);
    *ausnahme = NULL;
    return 1;
}

/* The versions the catalogue knows, and the object types of the newest main
   version, counted; each version the enumerator hands out is the caller's. */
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

    fehler |= Melde("Versionen", Version_GibEnumerator_0(&versionen, &exc), &exc);
    while (!fehler && VersionEnumerator_IstBeendet(versionen, &ende, &exc) == 0 && !ende) {
        void* v = NULL;
        fehler |= Melde("Versionen", VersionEnumerator_GibObjekt_Version(versionen, &v, &exc), &exc);
        VerdilObjekt_Vernichte(v, NULL);
        ++anzahl;
        VersionEnumerator_Weiter(versionen, &exc);
    }
    fehler |= Melde("Versionen", Version_GibAnzahl_0(&tabelle, &exc), &exc);
    printf("Versionen im Katalog: %u (Versionstabelle mit %u Eintraegen)\n", anzahl, (unsigned)tabelle);

    anzahl = 0;
    fehler |= Melde("Objektarten", Version_Erzeuge_0(&version, &exc, 2, 19), &exc);
    fehler |= Melde("Objektarten", Version_GibText_1(version, &text, &exc, 1), &exc);
    fehler |= Melde("Objektarten", Objektart_GibEnumerator(&arten, &exc, version), &exc);
    while (!fehler && ObjektartEnumerator_IstBeendet(arten, &ende, &exc) == 0 && !ende) {
        ++anzahl;
        ObjektartEnumerator_Weiter(arten, &exc);
    }
    printf("Objektarten in %s: %u\n", text ? text->zeichen : "", anzahl);

    VerdilCBefreieText(&text);
    VerdilObjekt_Vernichte(arten, NULL);
    VerdilObjekt_Vernichte(version, NULL);
    VerdilObjekt_Vernichte(versionen, NULL);
    return fehler || anzahl == 0;
}

int main(void)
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

    fehler |= Katalog();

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

    /* A provoked failure: there is no 13th month. The handle stays as it was. */
    Melde("Provozierter Fehler", Datum_Erzeuge_0(&falsch, &exc, 2021, 13, 1), &exc);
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

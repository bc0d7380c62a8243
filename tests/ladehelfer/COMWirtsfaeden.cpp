// A COM client that does the main road on several threads at once: each thread
// creates the server through CoCreateInstance from the registration, loads a
// document with its own input and reader, writes it as XML/GML and as CTE,
// stores it in a new SpatiaLite database and reads that back. The server is
// loaded by the threads themselves (with the threading setting off), so that
// its start and the first loads of the process run side by side. With 0
// threads it does the same work for each document one after another. Each
// piece of work leaves in a folder of its own what it wrote and what it found.
//
//   verdil_comwirtsfaeden THREADS THREADING(0|1) FOLDER DOCUMENT...
//
// Thread i works on document i modulo their number, into FOLDER/i; the serial
// run works into FOLDER/j for document j. Answers 0 when every piece of work
// ran to its end (failures of the server included: they are in the folders),
// 2 for wrong arguments, 3 when the server cannot be made for the setting.

#include "IVerdilCOM.h"
#include "VerdilCOMIdentitaet.h"
#include "platform/com/ComLaufzeit.h"

#include "Gleichzeitig.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A BSTR of the kernel's 8-bit text, freed at the end of its scope.
struct Bstr {
    explicit Bstr(std::string const& text)
    {
        std::u16string einheiten(text.size(), u'\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            einheiten[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
        b = SysAllocStringLen(einheiten.data(), static_cast<uint32_t>(einheiten.size()));
    }
    ~Bstr() { SysFreeString(b); }
    Bstr(Bstr const&) = delete;
    Bstr& operator=(Bstr const&) = delete;
    BSTR b;
};

std::string AlsText(BSTR text)
{
    std::string aus;
    for (uint32_t i = 0; i < SysStringLen(text); ++i)
        aus += text[i] <= 0xFF ? static_cast<char>(text[i]) : '?';
    return aus;
}

class Arbeit {
public:
    Arbeit(IVerdilCOM* com, std::string ordner) : m_pCom(com), m_strOrdner(std::move(ordner)) {}

    void Lauf(std::string const& dokument)
    {
        intptr_t eingabe = 0, leser = 0, bestand = 0;
        Bstr const name(dokument);
        bool gelungen = Gelingt(m_pCom->CDateiEingabe_Erzeuge(&eingabe, &m_nExc, name.b), "Eingabe") &&
            Gelingt(m_pCom->CXMLEingabeKonverter_Erzeuge(&leser, &m_nExc, eingabe), "Leser") &&
            Gelingt(m_pCom->CEingabeKonverter_Lade_0(leser, &bestand, &m_nExc), "Laden");
        Frei(leser);
        Frei(eingabe);
        if (gelungen && bestand == 0)
            m_strFehler += "nicht geladen\n";
        if (!gelungen || bestand == 0)
            return Sichere();
        m_strBefund += "geladen " + Anzahl(bestand) + "\n";
        gelungen = Schreibe(bestand, "/bestand.xml", false) && Schreibe(bestand, "/bestand.cte", true);
        Bstr const db(m_strOrdner + "/bestand.sqlite");
        intptr_t schreiber = 0;
        gelungen = gelungen &&
            Gelingt(m_pCom->CSpatialiteAusgabeKonverter_Erzeuge(&schreiber, &m_nExc, db.b), "Datenbank") &&
            Gelingt(m_pCom->CSpatialiteAusgabeKonverter_Entlade(schreiber, &m_nExc, bestand), "Speichern");
        Frei(schreiber);
        intptr_t zurueck = 0, gelesen = 0;
        gelungen = gelungen &&
            Gelingt(m_pCom->CSpatialiteEingabeKonverter_Erzeuge(&zurueck, &m_nExc, db.b), "Datenbank") &&
            Gelingt(m_pCom->CSpatialiteEingabeKonverter_Lade_0(zurueck, &gelesen, &m_nExc), "Zuruecklesen");
        if (gelungen && gelesen != 0)
            m_strBefund += "zurueck " + Anzahl(gelesen) + "\n";
        Frei(gelesen);
        Frei(zurueck);
        Frei(bestand);
        Sichere();
    }

private:
    // Notes the failure of a call with its code and message.
    bool Gelingt(HRESULT hr, char const* was)
    {
        if (hr == S_OK)
            return true;
        char zahl[16];
        std::snprintf(zahl, sizeof zahl, "0x%08X", static_cast<unsigned>(hr));
        m_strFehler += std::string(was) + ": " + zahl;
        BSTR meldung = nullptr;
        intptr_t inneres = 0;
        if (m_nExc != 0 && m_pCom->CAusnahme_GibMeldungstext(m_nExc, &meldung, &inneres) == S_OK) {
            m_strFehler += " " + AlsText(meldung);
            SysFreeString(meldung);
        }
        m_strFehler += "\n";
        Frei(inneres);
        Frei(m_nExc);
        m_nExc = 0;
        return false;
    }
    void Frei(intptr_t handle)
    {
        intptr_t exc = 0;
        if (handle != 0 && m_pCom->CVerdilObjekt_Vernichte(handle, &exc) != S_OK)
            m_strFehler += "Vernichte gescheitert\n";
    }
    std::string Anzahl(intptr_t bestand)
    {
        int32_t n = -1;
        Gelingt(m_pCom->CDatenbestand_GibAnzahl(bestand, &n, &m_nExc), "Anzahl");
        return std::to_string(n);
    }
    bool Schreibe(intptr_t bestand, char const* datei, bool cte)
    {
        intptr_t ausgabe = 0, schreiber = 0;
        Bstr const name(m_strOrdner + datei);
        bool const gelungen = Gelingt(m_pCom->CDateiAusgabe_Erzeuge(&ausgabe, &m_nExc, name.b), "Ausgabe") &&
            Gelingt(cte ? m_pCom->CCTEAusgabeKonverter_Erzeuge(&schreiber, &m_nExc, ausgabe)
                        : m_pCom->CXMLAusgabeKonverter_Erzeuge(&schreiber, &m_nExc, ausgabe),
                    "Schreiber") &&
            Gelingt(m_pCom->CAusgabeKonverter_SetzeSortierung(schreiber, &m_nExc, 1), "Sortierung") &&
            Gelingt(m_pCom->CAusgabeKonverter_Entlade(schreiber, &m_nExc, bestand), "Schreiben");
        // The writer goes before its output.
        Frei(schreiber);
        Frei(ausgabe);
        return gelungen;
    }
    void Sichere()
    {
        std::ofstream(m_strOrdner + "/geladen.txt", std::ios::binary) << m_strBefund;
        std::ofstream(m_strOrdner + "/fehler.txt", std::ios::binary) << m_strFehler;
    }

    IVerdilCOM* m_pCom;
    std::string m_strOrdner;
    std::string m_strBefund;
    std::string m_strFehler;
    intptr_t m_nExc = 0;
};

// One piece of work with a server object of its own.
void Arbeite(std::string const& dokument, std::string const& ordner)
{
    std::filesystem::create_directories(ordner);
    IVerdilCOM* com = nullptr;
    HRESULT const hr = CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_INPROC_SERVER, IID_IVerdilCOM,
                                        reinterpret_cast<void**>(&com));
    if (hr != S_OK || com == nullptr) {
        std::ofstream(ordner + "/fehler.txt", std::ios::binary) << "CoCreateInstance: " << hr << "\n";
        return;
    }
    Arbeit(com, ordner).Lauf(dokument);
    com->Release();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    int const faeden = std::atoi(argv[1]);
    bool const nebenlaeufig = std::strcmp(argv[2], "1") == 0;
    std::string const ordner = argv[3];
    std::vector<std::string> const dokumente(argv + 4, argv + argc);
    // The host's setting goes through a server object of its own.
    if (nebenlaeufig) {
        IVerdilCOM* com = nullptr;
        intptr_t exc = 0;
        if (CoCreateInstance(CLSID_VerdilCOM, nullptr, CLSCTX_INPROC_SERVER, IID_IVerdilCOM,
                             reinterpret_cast<void**>(&com)) != S_OK ||
            com->CUmgebung_SetzeNebenlaeufigkeit(&exc, 1) != S_OK)
            return 3;
        com->Release();
    }
    Gleichzeitig(faeden, dokumente, ordner, Arbeite);
    return 0;
}

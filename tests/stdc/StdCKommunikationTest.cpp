// The communication channel through the C functions: a request over the
// loopback address answered by a host's processor (which reads its request
// through the C functions too), the time-out of an answer that never comes, the
// addresses and ids of channel objects, and the refused second role.

#include "Kommunikationskanal.h"
#include "StdCHauptwegProbe.h"
#include "Verarbeiter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

using namespace Verdil;

namespace {

constexpr uint64_t kKeineAnfrage = ~uint64_t(0);

std::string TextVon(CText* t)
{
    std::string s = t != nullptr ? std::string(t->zeichen, t->nLaenge) : std::string();
    VerdilCBefreieText(&t);
    return s;
}

// Answers "Hallo " and the request's parameter "wer", read through the C
// functions as a host's processor does.
class Gruss : public Verarbeiter {
public:
    Text GibKlassenname() const override { return Text("Gruss"); }
    Verarbeiter* Kopiere() const override { return new Gruss; }
    Text FuehreAus() override
    {
        void* exc = nullptr;
        CText* wer = VerdilCErzeugeText(4);
        std::strcpy(wer->zeichen, "wer");
        wer->nLaenge = 3;
        CText* wert = nullptr;
        std::string antwort = "Hallo ";
        if (Verarbeiter_GibParameterwert(static_cast<VerdilObjekt*>(this), &wert, &exc, wer) == 0)
            antwort += TextVon(wert);
        VerdilCBefreieText(&wer);
        uint64_t kennung = 0;
        if (Verarbeiter_GibKennung(static_cast<VerdilObjekt*>(this), &kennung, &exc) == 0)
            antwort += " #" + std::to_string(kennung);
        VerdilObjekt_Vernichte(exc, nullptr);
        return Text(antwort);
    }
};

class StdCKommunikation : public StdCHauptwegProbe::CAufrufe {
protected:
    // One process plays both roles here: each role is taken with the other's
    // flag off (settings 56 Backend and 57 Frontend).
    void SetzeRollen(bool frontend, bool backend)
    {
        ASSERT_EQ(C(Umgebung_SetzeEinstellung_bool(&m_pExc, 57, frontend)), 0u);
        ASSERT_EQ(C(Umgebung_SetzeEinstellung_bool(&m_pExc, 56, backend)), 0u);
    }
    void TearDown() override
    {
        C(Kommunikationskanal_Beende(&m_pExc));
        C(Kommunikationskanal_Registriere(&m_pExc, nullptr));
        SetzeRollen(false, false);
    }
    std::string LiesAlles(void* eingabe)
    {
        // A file input reads nothing until it is opened.
        EXPECT_EQ(C(Eingabe_Oeffne(eingabe, &m_pExc)), 0u);
        std::string s;
        uint8_t ende = 0;
        for (;;) {
            int32_t c = 0;
            if (C(Eingabe_LiesZeichen(eingabe, &c, &m_pExc)) != 0 || C(Eingabe_IstBeendet(eingabe, &ende, &m_pExc)) != 0)
                break;
            if (ende && c == 0)
                break;
            s.push_back(static_cast<char>(c));
        }
        return s;
    }
};

TEST_F(StdCKommunikation, AddressesIdsAndParameters)
{
    int32_t standard = 0;
    ASSERT_EQ(C(Umgebung_GibEinstellung_int(&standard, &m_pExc, 54)), 0u);
    for (std::string const adresse : {":0", "", "127.0.0.1"}) {
        void* k = nullptr;
        ASSERT_EQ(C(Kommunikationskanal_Erzeuge_1(&k, &m_pExc, T(adresse))), 0u);
        Behalte(k);
        auto* kanal = static_cast<Kommunikationskanal*>(static_cast<VerdilObjekt*>(k));
        EXPECT_EQ(kanal->GibHost().AlsString(), "127.0.0.1") << adresse;
        EXPECT_EQ(kanal->GibPort(), standard) << adresse;
    }
    void* erster = nullptr;
    void* zweiter = nullptr;
    ASSERT_EQ(C(Kommunikationskanal_Erzeuge_0(&erster, &m_pExc)), 0u);
    Behalte(erster);
    ASSERT_EQ(C(Kommunikationskanal_Erzeuge_0(&zweiter, &m_pExc)), 0u);
    Behalte(zweiter);
    uint64_t a = 0;
    uint64_t b = 0;
    ASSERT_EQ(C(Kommunikationskanal_GibKennung(erster, &a, &m_pExc)), 0u);
    ASSERT_EQ(C(Kommunikationskanal_GibKennung(zweiter, &b, &m_pExc)), 0u);
    EXPECT_GT(b, a);
    ASSERT_EQ(C(Kommunikationskanal_SetzeParameter(erster, &m_pExc, T("x"), T("1"))), 0u);
    ASSERT_EQ(C(Kommunikationskanal_SetzeParameter(erster, &m_pExc, T("x"), T("2"))), 0u);
    auto* kanal = static_cast<Kommunikationskanal*>(static_cast<VerdilObjekt*>(erster));
    EXPECT_NE(kanal->GibRequesttext().AlsString().find("x=2"), std::string::npos);
    EXPECT_EQ(kanal->GibRequesttext().AlsString().find("x=1"), std::string::npos);

    // A processor that answers no request.
    Gruss* gruss = new Gruss;
    Behalte(static_cast<VerdilObjekt*>(gruss));
    uint64_t kennung = 0;
    ASSERT_EQ(C(Verarbeiter_GibKennung(static_cast<VerdilObjekt*>(gruss), &kennung, &m_pExc)), 0u);
    EXPECT_EQ(kennung, kKeineAnfrage);
    CText* wert = nullptr;
    ASSERT_EQ(C(Verarbeiter_GibParameterwert(static_cast<VerdilObjekt*>(gruss), &wert, &m_pExc, T("wer"))), 0u);
    EXPECT_EQ(TextVon(wert), "");
    void* namen = nullptr;
    ASSERT_EQ(C(Verarbeiter_GibParameternamen(static_cast<VerdilObjekt*>(gruss), &namen, &m_pExc)), 0u);
    Behalte(namen);
    uint32_t anzahl = 9;
    ASSERT_EQ(C(AnyType_GibAnzahl(namen, &anzahl, &m_pExc)), 0u);
    EXPECT_EQ(anzahl, 0u);
    void* kopie = nullptr;
    ASSERT_EQ(C(Verarbeiter_Kopiere(static_cast<VerdilObjekt*>(gruss), &kopie, &m_pExc)), 0u);
    Behalte(kopie);
    EXPECT_EQ(Lies(VerdilObjekt_GibKlassenname, kopie), "Gruss");
    CText* antwort = nullptr;
    ASSERT_EQ(C(Verarbeiter_FuehreAus(kopie, &antwort, &m_pExc)), 0u);
    EXPECT_EQ(TextVon(antwort), "Hallo  #" + std::to_string(kKeineAnfrage));
}

TEST_F(StdCKommunikation, ARequestOverTheLoopbackAddressIsAnsweredByTheHostsProcessor)
{
    Gruss* gruss = new Gruss;
    Behalte(static_cast<VerdilObjekt*>(gruss));
    ASSERT_EQ(C(Kommunikationskanal_Registriere(&m_pExc, static_cast<VerdilObjekt*>(gruss))), 0u);
    SetzeRollen(false, false);
    // The backend on a free port of the loopback address (the C function takes
    // the port of setting 54, which other processes on this machine may hold).
    Kommunikationskanal::Starte(0);
    int const port = Kommunikationskanal::GibLauschport();
    ASSERT_GT(port, 0);
    SetzeRollen(false, false);

    void* k = nullptr;
    ASSERT_EQ(C(Kommunikationskanal_Erzeuge_1(&k, &m_pExc, T(":" + std::to_string(port)))), 0u);
    Behalte(k);
    ASSERT_EQ(C(Kommunikationskanal_SetzeParameter(k, &m_pExc, T("wer"), T("Welt"))), 0u);
    ASSERT_EQ(C(Kommunikationskanal_SetzeWartezeit(k, &m_pExc, 10)), 0u);
    uint64_t kennung = 0;
    ASSERT_EQ(C(Kommunikationskanal_GibKennung(k, &kennung, &m_pExc)), 0u);
    ASSERT_EQ(C(Kommunikationskanal_Sende(k, &m_pExc)), 0u) << m_strMeldung;
    SetzeRollen(false, false);
    void* antwort = nullptr;
    ASSERT_EQ(C(Kommunikationskanal_Empfange(k, &antwort, &m_pExc)), 0u) << m_strMeldung;
    Behalte(antwort);
    EXPECT_EQ(LiesAlles(antwort), "Hallo Welt #" + std::to_string(kennung));

    // A process that is a backend cannot send.
    SetzeRollen(false, true);
    EXPECT_EQ(C(Kommunikationskanal_Sende(k, &m_pExc)), 0xA0490006u);
    EXPECT_NE(m_strMeldung.find("nicht gleichzeitig als Frontend und Backend benutzt werden"), std::string::npos)
        << m_strMeldung;
    // Nor can a frontend start the backend.
    SetzeRollen(true, false);
    EXPECT_EQ(C(Kommunikationskanal_Starte(&m_pExc)), 0xA0490006u);
}

TEST_F(StdCKommunikation, AnAnswerThatNeverComesIsATimeOut)
{
    void* k = nullptr;
    ASSERT_EQ(C(Kommunikationskanal_Erzeuge_0(&k, &m_pExc)), 0u);
    Behalte(k);
    ASSERT_EQ(C(Kommunikationskanal_SetzeWartezeit(k, &m_pExc, 1)), 0u);
    auto const anfang = std::chrono::steady_clock::now();
    void* antwort = nullptr;
    ASSERT_EQ(C(Kommunikationskanal_Empfange(k, &antwort, &m_pExc)), 0u);
    Behalte(antwort);
    auto const dauer = std::chrono::steady_clock::now() - anfang;
    EXPECT_EQ(LiesAlles(antwort), "Timeout:");
    // 1 s times 1.2 plus 0.5, cut to whole seconds, and the last poll.
    EXPECT_GE(dauer, std::chrono::seconds(1));
    EXPECT_LT(dauer, std::chrono::seconds(4));
}

} // namespace

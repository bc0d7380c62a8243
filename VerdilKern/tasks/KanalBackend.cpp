// The backend side of the channel: the manager request listens on the channel port
// (the loopback address unless the setting KanalAlleAdressen widens it), reads each
// connection until the frontend ends its sending direction, and hands every complete
// request to the worker dispatcher as a BackendRequest, which answers it through a
// copy of the registered processor.

#include "AlsText.h"
#include "Ausnahme.h"
#include "Ausnahmen.h"
#include "Kommunikationskanal.h"
#include "TaskControl.h"
#include "TaskRequest.h"
#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "Verarbeiter.h"
#include "tasks/KanalAsio.h"
#include "tasks/KanalIntern.h"
#include "tasks/KanalLeser.h"
#include "tasks/Kanaltexte.h"

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace Verdil {

using namespace Kanaltext;

namespace {

// A request longer than this is refused: the backend holds a request in memory.
constexpr uint64_t kHoechstAnfrage = 64ull << 20;
constexpr std::size_t kLesepuffer = 65536;
constexpr std::size_t kBerichtlaenge = 4096;
// An accept that fails at once is not retried at full speed.
constexpr auto kAcceptPause = std::chrono::milliseconds(10);

Text Gekuerzt(std::string const& text)
{
    if (text.size() <= kBerichtlaenge)
        return Text(text);
    return Text(text.substr(0, kBerichtlaenge) + "...");
}

// A connected socket's descriptor, closed with its holder unless taken.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : m_nFd(fd) {}
    ~Deskriptor()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    Deskriptor(Deskriptor const&) = delete;
    Deskriptor& operator=(Deskriptor const&) = delete;
    int Nimm() { return std::exchange(m_nFd, -1); }

private:
    int m_nFd;
};

// ------------------------------------------------------------------ answer

class BackendRequest final : public KanalAustausch {
public:
    BackendRequest(Kommunikationskanal const& kanal, int fd, uint64_t generation)
        : KanalAustausch(kanal, generation), m_Socket(fd)
    {
    }

    int execute() override
    {
        int ergebnis = 0;
        try {
            Beginne();
            Antworte();
        } catch (...) {
            SetzeAbbruch(true);
            ergebnis = KanalIntern::Scheitere(*this);
        }
        Beende();
        finished();
        return ergebnis;
    }

private:
    void Antworte()
    {
        std::string antwort = kStartmarke;
        antwort += std::to_string(m_pKanal->GibKennung());
        antwort += kPaartrenner;
        if (Verarbeiter* registriert = KanalIntern::Registrierter().load()) {
            Verarbeiter* kopie = registriert->Kopiere();
            KanalIntern::SetzeVerarbeiter(*m_pKanal, kopie);
            kopie->SetzeKanal(m_pKanal);
            // Appended from the text itself: a large answer is not copied twice.
            Text const text = kopie->FuehreAus();
            char const* bytes = text.c_str(); // narrows a wide text first
            antwort.append(bytes, text.length());
        } else {
            antwort += kKeinVerarbeiter;
        }
        antwort += kEndmarke;
        KanalIntern::Melde(Text(kSendeResponseAnfang) + AlsText(static_cast<unsigned long long>(antwort.size())) +
                               Text(kSendeResponseEnde),
                           mt_info);

        KanalTcp::socket socket(m_Lauf.GibKontext());
        socket.assign(KanalTcp::v4(), m_Socket.Nimm());
        KanalFehler fehler = m_Lauf.Fuehre(
            [&](auto fertig) { boost::asio::async_write(socket, boost::asio::buffer(antwort), fertig); },
            [this] { return Stopp(); },
            [&] { socket.cancel(); });
        if (fehler) {
            KanalIntern::Melde(Text(kFehlerFrontendKurz) + Text(fehler.message()), mt_warnung);
            SetzeAbbruch(true);
        } else {
            socket.shutdown(KanalTcp::socket::shutdown_send, fehler);
            if (fehler && fehler != boost::asio::error::eof)
                KanalIntern::Melde(KanalIntern::Fehlerbericht(kFehlerResponse, fehler.value(), fehler.message()),
                                   mt_warnung);
        }
        KanalFehler egal;
        socket.close(egal);
    }

    Deskriptor m_Socket;
    KanalLauf m_Lauf;
};

// ------------------------------------------------------------------ listener

// One accepted connection while its request is read.
class Verbindung final : public std::enable_shared_from_this<Verbindung>, private KanalLeser::Ziel {
public:
    Verbindung(boost::asio::io_context& kontext, uint64_t generation, TaskControl* worker)
        : m_Socket(kontext), m_nGeneration(generation), m_pWorker(worker), m_Anfang(std::chrono::steady_clock::now())
    {
    }

    KanalTcp::socket& GibSocket() { return m_Socket; }
    bool IstErledigt() const { return m_bErledigt; }

    void Starte()
    {
        KanalIntern::Melde(Text(kEtabliert), mt_info);
        KanalIntern::Melde(Text(kIstOffen) + Text(m_Socket.is_open() ? "true" : "false"), mt_info);
        m_Puffer.resize(kLesepuffer);
        Lies();
    }

    // A connection that has not delivered its request within the time is dropped.
    void PruefeZeit(int sekunden)
    {
        if (!m_bErledigt && sekunden > 0 && std::chrono::steady_clock::now() - m_Anfang > std::chrono::seconds(sekunden))
            Verwirf();
    }

    void Schliesse()
    {
        KanalFehler egal;
        m_Socket.close(egal);
        m_bErledigt = true;
    }

private:
    void Lies()
    {
        auto selbst = shared_from_this();
        m_Socket.async_read_some(boost::asio::buffer(m_Puffer),
                                 [selbst](KanalFehler const& fehler, std::size_t n) { selbst->Gelesen(fehler, n); });
    }

    void Gelesen(KanalFehler const& fehler, std::size_t n)
    {
        if (m_bErledigt)
            return;
        // A failure with one connection must not end the listener.
        try {
            Verarbeite(fehler, n);
        } catch (Ausnahme const& a) {
            KanalIntern::Melde(a.GibMeldungstext(), mt_fehler);
            Schliesse();
        } catch (std::exception const& e) {
            KanalIntern::Melde(Text(e.what()), mt_fehler);
            Schliesse();
        }
    }

    void Verarbeite(KanalFehler const& fehler, std::size_t n)
    {
        if (fehler && fehler != boost::asio::error::eof && fehler != boost::asio::error::operation_aborted)
            KanalIntern::Melde(KanalIntern::Fehlerbericht(kLesefehler, fehler.value(), fehler.message()), mt_warnung);
        // Bytes after the first complete request are not looked at.
        if (n > 0 && !m_Leser.IstFertig())
            m_Leser.Lies(m_Puffer.data(), n, *this);
        if (m_Leser.GibNachrichtenlaenge() > kHoechstAnfrage || m_Nutzdaten.size() > kHoechstAnfrage) {
            Verwirf();
            return;
        }
        // The frontend ends its sending direction after the request: read to there.
        if (fehler) {
            if (m_Leser.IstFertig())
                Uebergib();
            else
                Verwirf();
            return;
        }
        Lies();
    }

    void Verwirf()
    {
        KanalIntern::Melde(Text(kUngueltigeAnfrage), mt_warnung);
        Schliesse();
    }

    void Uebergib()
    {
        m_bErledigt = true;
        KanalIntern::Melde(Text(kEmpfangen) + Text("\"") + Gekuerzt(m_Nutzdaten) + Text("\"") + Text(kIdText) +
                               AlsText(static_cast<unsigned long long>(m_Leser.GibKennung())),
                           mt_info);
        if (m_Nutzdaten.empty())
            m_Nutzdaten = kLeereAnfrage;
        Kommunikationskanal* kanal = Kommunikationskanal::Erzeuge();
        std::unique_ptr<Kommunikationskanal, void (*)(Kommunikationskanal*)> halter(
            kanal, [](Kommunikationskanal* k) { k->Vernichte(); });
        KanalIntern::SetzeKennung(*kanal, m_Leser.GibKennung());
        kanal->LiesRequesttext(Text(std::move(m_Nutzdaten)));
        m_Nutzdaten.clear();
        KanalFehler egal;
        int const fd = m_Socket.release(egal);
        m_pWorker->Verarbeite(new BackendRequest(*kanal, fd, m_nGeneration));
    }

    // Stream reader actions of this side.
    void Beginn() override { m_Nutzdaten.clear(); }
    void Kennung(bool gueltig, std::string const& ziffern, uint64_t) override
    {
        m_Nutzdaten.clear();
        if (!gueltig)
            KanalIntern::Melde(Text(kIdAusFrontend) + Text("\"") + Text(ziffern.empty() ? kLeer : ziffern.c_str()) +
                                   Text("\""),
                               mt_warnung);
    }
    void Nutzdaten(char const* daten, std::size_t anzahl) override { m_Nutzdaten.append(daten, anzahl); }
    void Fertig() override {}

    KanalTcp::socket m_Socket;
    uint64_t m_nGeneration;
    TaskControl* m_pWorker;
    std::chrono::steady_clock::time_point m_Anfang;
    std::vector<char> m_Puffer;
    KanalLeser m_Leser;
    std::string m_Nutzdaten;
    bool m_bErledigt = false;
};

class BackendManagerRequest final : public TaskRequest {
public:
    BackendManagerRequest(uint64_t generation, int port, TaskControl* worker)
        : m_nGeneration(generation), m_nPort(port), m_pWorker(worker)
    {
    }

    int execute() override
    {
        int ergebnis = 0;
        try {
            SetzeStartzeit();
            Lausche();
        } catch (boost::system::system_error const& fehler) {
            Text const text = KanalIntern::Fehlerbericht(kFehlerFrontend, fehler.code().value(), fehler.code().message());
            KanalIntern::Melde(text, mt_warnung);
            if (!HatAusnahme())
                HalteAusnahme(AbbruchFehler(text, at_FatalerFehler, mt_abbruch, nullptr));
            ergebnis = static_cast<int>(at_FatalerFehler);
        } catch (...) {
            ergebnis = KanalIntern::Scheitere(*this);
        }
        KanalIntern::SetzeLauschport(0);
        finished();
        return ergebnis;
    }
    void destroy() override { delete this; }
    void check() override {}
    int cycles() const override { return 3; }

private:
    bool Laeuft() const { return !IstAbgebrochen() && KanalIntern::Generation().load() == m_nGeneration; }

    void Lausche()
    {
        boost::asio::io_context kontext;
        bool const alle = Umgebung::GibEinstellung<bool>(es_KanalAlleAdressen);
        KanalTcp::endpoint const ort(alle ? boost::asio::ip::address(boost::asio::ip::address_v4::any())
                                          : boost::asio::ip::address(boost::asio::ip::address_v4::loopback()),
                                     static_cast<unsigned short>(m_nPort));
        KanalTcp::acceptor acceptor(kontext);
        KanalFehler fehler;
        acceptor.open(ort.protocol(), fehler);
        if (!fehler)
            acceptor.set_option(KanalTcp::acceptor::reuse_address(true), fehler);
        if (!fehler)
            acceptor.bind(ort, fehler);
        if (!fehler)
            acceptor.listen(boost::asio::socket_base::max_listen_connections, fehler);
        if (fehler) {
            // Told to Starte, which throws it: a backend that cannot listen has not started.
            Text const text = Text(kLauschenAnfang) + Text(ort.address().to_string()) + Text(":") +
                AlsText(static_cast<int>(ort.port())) + Text(kLauschenMitte) + Text(fehler.message());
            KanalIntern::Melde(text, mt_fehler);
            KanalIntern::SetzeLauschfehler(text);
            KanalIntern::SetzeLauschport(0);
            return;
        }
        KanalIntern::SetzeLauschport(acceptor.local_endpoint().port());

        std::list<std::shared_ptr<Verbindung>> verbindungen;
        bool annehmend = false;
        auto naechste = std::chrono::steady_clock::now();
        int const warte = Umgebung::GibEinstellung<int>(es_KanalTimeout);
        while (Laeuft()) {
            if (!annehmend && std::chrono::steady_clock::now() >= naechste) {
                auto neu = std::make_shared<Verbindung>(kontext, m_nGeneration, m_pWorker);
                annehmend = true;
                acceptor.async_accept(neu->GibSocket(), [&, neu](KanalFehler const& fehler) {
                    annehmend = false;
                    if (fehler) {
                        if (fehler != boost::asio::error::operation_aborted) {
                            KanalIntern::Melde(KanalIntern::Fehlerbericht(kFehlerFrontend, fehler.value(),
                                                                          fehler.message()),
                                               mt_warnung);
                            naechste = std::chrono::steady_clock::now() + kAcceptPause;
                        }
                        return;
                    }
                    verbindungen.push_back(neu);
                    neu->Starte();
                });
            }
            kontext.restart();
            kontext.run_for(std::chrono::milliseconds(5));
            for (auto it = verbindungen.begin(); it != verbindungen.end();) {
                (*it)->PruefeZeit(warte);
                if ((*it)->IstErledigt())
                    it = verbindungen.erase(it);
                else
                    ++it;
            }
            PruefeWorker();
        }
        // The port is given up before Beende returns; connections not yet handed
        // over are closed.
        KanalFehler egal;
        acceptor.close(egal);
        for (auto& verbindung : verbindungen)
            verbindung->Schliesse();
        kontext.restart();
        kontext.poll();
        KanalIntern::SetzeLauschport(0);
    }

    // Requests whose processor failed are handed back here: reported and released,
    // which closes their connection, so the frontend does not wait for its time-out.
    void PruefeWorker()
    {
        for (int i = 0; i < 16; ++i) {
            try {
                m_pWorker->PruefeStatus();
                return;
            } catch (Ausnahme const& a) {
                KanalIntern::Melde(Text(kVerarbeiterFehler) + a.GibMeldungstext(), mt_fehler);
            } catch (...) {
                KanalIntern::Melde(Text(kVerarbeiterFehler) + Text(kUnbekannterFehler), mt_fehler);
            }
        }
    }

    uint64_t m_nGeneration;
    int m_nPort;
    TaskControl* m_pWorker; // outlives this request (Kommunikationskanal::Beende)
};

} // namespace

TaskRequest* KanalIntern::ErzeugeBackendManager(uint64_t generation, int port, TaskControl* worker)
{
    return new BackendManagerRequest(generation, port, worker);
}

} // namespace Verdil

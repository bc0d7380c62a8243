// The frontend side of the channel: the manager request hands every queued channel
// copy to the worker dispatcher; each FrontendRequest runs one exchange: connect,
// send the request, read the answer into a spool file and store "File:" and its
// path under the channel's id, where Empfange finds it. An answer is read until
// the exchange's time-out or a shut-down at the latest, and up to the setting
// MaxAntwort (megabytes): a larger one is dropped with its spool file.

#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Kommunikationskanal.h"
#include "TaskControl.h"
#include "TaskRequest.h"
#include "Umgebung.h"
#include "structured_exception.h"
#include "tasks/KanalAsio.h"
#include "tasks/KanalIntern.h"
#include "tasks/KanalLeser.h"
#include "tasks/Kanaltexte.h"
#include "xml/Exception.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace Verdil {

using namespace Kanaltext;

namespace {

constexpr std::size_t kLesepuffer = 131072;
// Reports show at most this much of a message.
constexpr std::size_t kBerichtlaenge = 4096;

Text Gekuerzt(std::string const& text)
{
    if (text.size() <= kBerichtlaenge)
        return Text(text);
    return Text(text.substr(0, kBerichtlaenge) + "...");
}

// ------------------------------------------------------------------ exchange

class FrontendRequest final : public KanalAustausch, private KanalLeser::Ziel {
public:
    FrontendRequest(Kommunikationskanal const& kanal, uint64_t generation) : KanalAustausch(kanal, generation) {}
    ~FrontendRequest() override { VerwirfSpooldatei(); }

    int execute() override
    {
        int ergebnis = 0;
        try {
            Beginne();
            Tausche();
            if (!m_bGespeichert) {
                if (IstAbgebrochen() && !Gestoppt()) {
                    // Only when nothing else was stored.
                    KanalIntern::Speichere(m_pKanal->GibKennung(), Text(kZeitAus), true);
                    ergebnis = static_cast<int>(at_LesenVerboten);
                } else if (Gestoppt()) {
                    KanalIntern::Speichere(m_pKanal->GibKennung(), Text(kFehlerende), true);
                }
            }
        } catch (...) {
            ergebnis = KanalIntern::Scheitere(*this);
            KanalIntern::Speichere(m_pKanal->GibKennung(), Text(kFehlerende));
            SetzeAbbruch(true);
        }
        Beende();
        finished();
        return ergebnis;
    }

private:

    void Speichere(Text const& text)
    {
        KanalIntern::Speichere(m_pKanal->GibKennung(), text);
        m_bGespeichert = true;
    }

    void Verbindungsfehler(char const* anfang, KanalFehler const& fehler)
    {
        KanalIntern::Melde(KanalIntern::Fehlerbericht(anfang, fehler.value(), fehler.message()), mt_warnung);
        Speichere(Text(kVerbindungsfehler));
        SetzeAbbruch(true);
    }

    void Tausche()
    {
        KanalTcp::socket socket(m_Lauf.GibKontext());
        KanalTcp::resolver aufloeser(m_Lauf.GibKontext());
        auto stopp = [this] { return Stopp(); };
        KanalTcp::resolver::results_type ziele;

        KanalFehler fehler = m_Lauf.Fuehre(
            [&](auto fertig) {
                aufloeser.async_resolve(m_pKanal->GibHost().AlsString(), std::to_string(m_pKanal->GibPort()),
                                        [&ziele, fertig](KanalFehler const& f, KanalTcp::resolver::results_type r) {
                                            ziele = std::move(r);
                                            fertig(f, 0);
                                        });
            },
            stopp, [&] { aufloeser.cancel(); });
        if (!fehler)
            fehler = m_Lauf.Fuehre(
                [&](auto fertig) {
                    boost::asio::async_connect(socket, ziele, [fertig](KanalFehler const& f, KanalTcp::endpoint const&) {
                        fertig(f, 0);
                    });
                },
                stopp, [&] { socket.close(); });
        if (fehler) {
            if (fehler != boost::asio::error::operation_aborted)
                Verbindungsfehler(kFehlerBackend, fehler);
            return;
        }
        KanalIntern::Melde(Text(kVerbunden), mt_info);

        std::string nachricht = m_pKanal->GibRequesttext().AlsString();
        nachricht += kEndmarke;
        KanalIntern::Melde(Text(kSendeRequest) + Gekuerzt(nachricht), mt_info);
        fehler = m_Lauf.Fuehre(
            [&](auto fertig) { boost::asio::async_write(socket, boost::asio::buffer(nachricht), fertig); }, stopp,
            [&] { socket.cancel(); });
        if (!fehler)
            socket.shutdown(KanalTcp::socket::shutdown_send, fehler);
        if (fehler && fehler != boost::asio::error::eof) {
            if (fehler != boost::asio::error::operation_aborted)
                Verbindungsfehler(kFehlerSenden, fehler);
            return;
        }
        KanalIntern::Melde(Text(kGesendet), mt_info);

        std::vector<char> puffer(kLesepuffer);
        while (!m_bGespeichert) {
            std::size_t n = 0;
            fehler = m_Lauf.Fuehre(
                [&](auto fertig) { socket.async_read_some(boost::asio::buffer(puffer.data(), puffer.size() - 1), fertig); },
                stopp, [&] { socket.cancel(); }, &n);
            if (fehler == boost::asio::error::operation_aborted)
                break;
            KanalIntern::Melde(Text(kGelesenAnfang) + AlsText(static_cast<unsigned long long>(n)) + Text(kGelesenEnde),
                               mt_info);
            if (n > 0)
                m_Leser.Lies(puffer.data(), n, *this);
            if (m_bGespeichert)
                break;
            // The backend closed (or failed) before its answer was complete.
            if (fehler) {
                Verbindungsfehler(kFehlerBackend, fehler);
                break;
            }
            // Asked after every read: while data keeps coming, each read completes
            // at once and the run never asks on its own.
            if (Stopp())
                break;
        }
        KanalFehler egal;
        socket.shutdown(KanalTcp::socket::shutdown_both, egal);
        socket.close(egal);
    }

    // ------------------------------------------------------ stream reader actions

    void Beginn() override
    {
        VerwirfSpooldatei();
        m_nNutzdaten = 0;
    }

    void Kennung(bool gueltig, std::string const& ziffern, uint64_t kennung) override
    {
        if (!gueltig) {
            KanalIntern::Melde(Text(kIdAusBackend) + Text("\"") + Text(ziffern.empty() ? kLeer : ziffern.c_str()) +
                                   Text("\""),
                               mt_warnung);
            return;
        }
        // Only the answer to this exchange's own id is taken.
        if (kennung != m_pKanal->GibKennung()) {
            KanalIntern::Melde(Text(kFremdeId) + Text("\"") + Text(ziffern) + Text("\""), mt_warnung);
            return;
        }
        m_pStrom = KanalIntern::ErzeugeSpooldatei(m_strSpool);
        if (m_pStrom == nullptr)
            KanalIntern::Melde(Text(kSpoolFehler), mt_warnung);
        else
            KanalIntern::MerkeSpooldatei(m_strSpool); // a shut-down removes it, should this exchange not
        m_nGrenze = static_cast<uint64_t>(Umgebung::GibEinstellung<int>(es_MaxAntwort)) << 20;
    }

    void Nutzdaten(char const* daten, std::size_t anzahl) override
    {
        if (m_bGespeichert || m_pStrom == nullptr)
            return;
        m_nNutzdaten += anzahl;
        if (m_nNutzdaten > m_nGrenze) {
            KanalIntern::Melde(Text(kAntwortZuGross) + AlsText(static_cast<unsigned long long>(m_nGrenze >> 20)) +
                                   Text(kAntwortZuGrossEnde),
                               mt_warnung);
            VerwirfSpooldatei();
            Speichere(Text(kAntwortfehler));
            return;
        }
        if (std::fwrite(daten, 1, anzahl, m_pStrom) != anzahl) {
            KanalIntern::Melde(Text(kSpoolFehler), mt_warnung);
            VerwirfSpooldatei();
        }
    }

    void Fertig() override
    {
        if (m_bGespeichert)
            return;
        if (m_pStrom == nullptr) {
            Speichere(Text(kAntwortfehler));
            return;
        }
        bool const geschrieben = std::fclose(m_pStrom) == 0;
        m_pStrom = nullptr;
        if (!geschrieben) {
            KanalIntern::Melde(Text(kSpoolFehler), mt_warnung);
            VerwirfSpooldatei();
            Speichere(Text(kAntwortfehler));
            return;
        }
        // The file now belongs to the response table, which deletes it with an
        // answer nobody takes; the input Empfange hands out deletes it otherwise.
        std::string const pfad = std::move(m_strSpool);
        m_strSpool.clear();
        Speichere(Text(kDatei) + Text(pfad));
    }

    void VerwirfSpooldatei()
    {
        if (m_pStrom != nullptr)
            std::fclose(m_pStrom);
        m_pStrom = nullptr;
        if (!m_strSpool.empty()) {
            KanalIntern::VergissSpooldatei(m_strSpool);
            std::remove(m_strSpool.c_str());
        }
        m_strSpool.clear();
    }

    bool m_bGespeichert = false;
    // Payload bytes of the answer so far, and the most it may have.
    uint64_t m_nNutzdaten = 0;
    uint64_t m_nGrenze = 0;
    KanalLauf m_Lauf;
    KanalLeser m_Leser;
    std::string m_strSpool; // the spool file while this request writes it
    std::FILE* m_pStrom = nullptr;
};

// ------------------------------------------------------------------ manager

class FrontendManagerRequest final : public TaskRequest {
public:
    FrontendManagerRequest(uint64_t generation, TaskControl* worker) : m_nGeneration(generation), m_pWorker(worker)
    {
    }

    int execute() override
    {
        int ergebnis = 0;
        try {
            SetzeStartzeit();
            while (!IstAbgebrochen() && KanalIntern::Generation().load() == m_nGeneration) {
                uint64_t const stand = KanalIntern::GibWeckstand();
                Kommunikationskanal* kopie = nullptr;
                {
                    std::lock_guard<std::recursive_mutex> sperre(KanalIntern::Kanalsperre());
                    KanalIntern::Zustand& z = KanalIntern::GibZustand();
                    if (KanalIntern::Generation().load() == m_nGeneration && !z.m_Sendeschlange.empty()) {
                        kopie = z.m_Sendeschlange.front();
                        z.m_Sendeschlange.pop_front();
                    }
                }
                PruefeWorker(m_pWorker);
                if (kopie != nullptr) {
                    std::unique_ptr<Kommunikationskanal, void (*)(Kommunikationskanal*)> halter(
                        kopie, [](Kommunikationskanal* k) { k->Vernichte(); });
                    m_pWorker->Verarbeite(new FrontendRequest(*kopie, m_nGeneration));
                    continue;
                }
                KanalIntern::Warte(stand, 1);
            }
        } catch (...) {
            ergebnis = KanalIntern::Scheitere(*this);
        }
        finished();
        return ergebnis;
    }
    void destroy() override { delete this; }
    void check() override {}
    int cycles() const override { return 3; }

private:
    // Failed exchanges are handed back here and released; their failure was
    // reported where it happened. A processor fault while they are released
    // is reported here.
    static void PruefeWorker(TaskControl* worker)
    {
        for (int i = 0; i < 16; ++i) {
            try {
                worker->PruefeStatus();
                return;
            } catch (AusnahmeBehaelter const&) {
            } catch (Ausnahme const&) {
            } catch (XercesXML::Exception const&) {
            } catch (structured_exception const& fehler) {
                KanalIntern::MeldeFadenfehler(GibDebugMeldung(&fehler));
            }
        }
    }

    uint64_t m_nGeneration;
    TaskControl* m_pWorker; // outlives this request (Kommunikationskanal::Beende)
};

} // namespace

TaskRequest* KanalIntern::ErzeugeFrontendManager(uint64_t generation, TaskControl* worker)
{
    return new FrontendManagerRequest(generation, worker);
}

} // namespace Verdil

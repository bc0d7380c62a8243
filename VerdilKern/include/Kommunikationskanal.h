#pragma once
// The channel between a frontend process, which sends requests, and a backend
// process, which answers them through the request processor (Verarbeiter) that its
// host registered. A request is a set of named text parameters; the answer reaches
// the frontend as an input channel. Every exchange uses its own TCP connection.
//
// Frontend: Erzeuge, SetzeParameter, Sende, then Empfange. Backend: Registriere,
// Starte; from then on the kernel answers requests until Beende. A process takes
// one role only (settings Frontend and Backend). The backend listens on the
// loopback address unless the setting KanalAlleAdressen widens it.
//
// One process-wide instance (Objekt) holds what all channels share: the manager
// and worker dispatchers, the send queue and the response table. A channel object
// has no lock of its own: use each from one thread at a time.

#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <memory>

namespace Verdil {

class AnyType;
class Eingabe;
class Verarbeiter;
struct KanalIntern;

class Kommunikationskanal : public VerdilObjekt {
    friend class Verarbeiter;
    friend struct KanalIntern;

public:
    // The id that stands for "this channel's own id" in SetzeResponse and
    // LoescheResponse.
    static constexpr uint64_t kEigeneKennung = ~uint64_t(0);

    // A new channel to 127.0.0.1 at the port of the setting StandardKanal, waiting
    // KanalTimeout seconds, with the next id. Owned by the caller: Vernichte.
    static Kommunikationskanal* Erzeuge();
    // The same for an address "host", "host:port" or ":port"; an empty host is
    // 127.0.0.1, a port that is 0 or unreadable that of StandardKanal.
    static Kommunikationskanal* Erzeuge(Text const& adresse);
    // Makes the process the backend and starts listening on the port of the
    // setting StandardKanal in force. NichtImplementiert 0xA0490006 in a frontend
    // process; FehlerOeffnen 0xA0490007 naming address, port and reason when the
    // port cannot be bound (a later Starte tries again).
    static void Starte();
    // The same on the given port; 0 lets the system choose one, which
    // GibLauschport names.
    static void Starte(unsigned short port);
    // The port the backend listens on; 0 when it does not listen (not started,
    // or its start failed).
    static int GibLauschport();
    // Stops and destroys the worker, then the manager dispatcher: open exchanges
    // are stopped, the listener closes its port. A later Sende or Starte starts anew.
    static void Beende();
    // Beende with the rundown flag set; the environment's clean-up calls it.
    static void BeendeSofort();
    // The processor whose copies answer the requests; not owned, never freed here.
    static void Registriere(Verarbeiter* verarbeiter);
    // Worker threads of the next worker dispatcher (64 at load).
    static void SetzeParallelitaet(int anzahl);
    // The process-wide instance, made on first use; lives to the process's end.
    static Kommunikationskanal* Objekt();

    // Queues the request for sending (frontend). NichtImplementiert 0xA0490006 in
    // a backend process.
    void Sende() const;
    // Waits for the answer to this channel's id, at most about 1.2 × Wartezeit
    // (no limit for 0 or less). The answer, or one of the texts "Timeout:",
    // "Connection Error:", "Conection Error:", "Error Exit:", "Response error:",
    // "File Missing:" + path, as an input. Owned by the caller: Vernichte; an
    // answer spooled to a file removes that file when the input goes.
    Eingabe* Empfange() const;
    // Inserts the pair or replaces the value of an existing name.
    void SetzeParameter(Text const& name, Text const& wert);
    // Seconds the frontend waits for the answer; 0 or less: no limit.
    void SetzeWartezeit(int sekunden);
    uint64_t GibKennung() const { return m_nKennung; }
    Text GibHost() const { return m_strHost; }
    int GibPort() const { return m_nPort; }
    int GibWartezeit() const { return m_nWartezeit; }

    Text GibKlassenname() const override;

    // The request text: start marker, id and "&name=value" per parameter in
    // ascending order of names, every "&" of a value written as "([}".
    Text GibRequesttext() const;
    // Clears the parameters and reads a request text into the channel: pieces
    // split at "&", each at "="; one part is a name with an empty value, two a
    // pair, more are ignored, as is an empty name; the marker name sets the id.
    void LiesRequesttext(Text const& text);

protected:
    bool KannVernichten() const override { return true; }

    void SetzeVerarbeiter(Verarbeiter* verarbeiter);
    // A new list value of the parameter names in ascending order. Owned by the
    // caller: Vernichte.
    AnyType* GibParameternamen() const;
    // The value, or an empty text when the name is absent.
    Text GibParameterwert(Text const& name) const;
    // The answer stored under this channel's id; empty when there is none.
    Text GibResponse() const;
    // Stores or replaces the text under the id (kEigeneKennung: this channel's).
    void SetzeResponse(Text const& text, uint64_t const& kennung) const;
    void LoescheResponse(uint64_t const& kennung) const;

    Kommunikationskanal();
    explicit Kommunikationskanal(Text const& adresse);
    // Copies parameters, port, host, Wartezeit and id; no processor.
    Kommunikationskanal(Kommunikationskanal const& andere);
    Kommunikationskanal& operator=(Kommunikationskanal const& andere);
    // Destroys the processor and removes an answer stored under this id.
    ~Kommunikationskanal() override;

private:
    struct Parameter;

    std::unique_ptr<Parameter> m_pParameter;
    Verarbeiter* m_pVerarbeiter; // owned
    int m_nPort;
    Text m_strHost;
    int m_nWartezeit;
    uint64_t m_nKennung;
};

} // namespace Verdil

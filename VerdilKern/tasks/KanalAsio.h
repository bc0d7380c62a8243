#pragma once
// Boost.Asio for the channel's requests, kept out of every other source: each
// request runs its own I/O context on its own thread, one asynchronous operation at
// a time, and polls between steps whether it is to stop (time-out, shut-down). A
// stop cancels the operation, so no thread ever waits in a read that nobody ends.

// awaitable.hpp of Boost 1.74 uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio.hpp>

#include <chrono>
#include <cstddef>
#include <optional>

namespace Verdil {

using KanalTcp = boost::asio::ip::tcp;
using KanalFehler = boost::system::error_code;

class KanalLauf {
public:
    boost::asio::io_context& GibKontext() { return m_Kontext; }

    // Starts the operation with a completion handler (error code, count) and runs
    // the context until it completes. Between steps of at most 5 ms, stop() is
    // asked; when it says yes, cancel() ends the operation, which then completes
    // with operation_aborted. anzahl receives the count of a read or write.
    template <class Start, class Stopp, class Storno>
    KanalFehler Fuehre(Start&& start, Stopp&& stopp, Storno&& storno, std::size_t* anzahl = nullptr)
    {
        std::optional<KanalFehler> ergebnis;
        std::size_t n = 0;
        start([&ergebnis, &n](KanalFehler const& fehler, std::size_t k) {
            ergebnis = fehler;
            n = k;
        });
        bool storniert = false;
        while (!ergebnis) {
            m_Kontext.restart();
            m_Kontext.run_one_for(std::chrono::milliseconds(5));
            if (!ergebnis && !storniert && stopp()) {
                storniert = true;
                storno();
            }
        }
        if (anzahl != nullptr)
            *anzahl = n;
        return *ergebnis;
    }

private:
    boost::asio::io_context m_Kontext;
};

} // namespace Verdil

#pragma once
// What the drivers of several host threads share: the work of piece i, run on
// n threads that start together, or one piece after another.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Thread i works on document i modulo their number, into ordner/i; with no
// threads, document j is worked on into ordner/j, one after another.
// arbeit(document, folder) does one piece.
template <class Arbeit>
void Gleichzeitig(int faeden, std::vector<std::string> const& dokumente, std::string const& ordner, Arbeit arbeit)
{
    if (faeden <= 0) {
        for (std::size_t j = 0; j < dokumente.size(); ++j)
            arbeit(dokumente[j], ordner + "/" + std::to_string(j));
        return;
    }
    std::mutex sperre;
    std::condition_variable signal;
    bool los = false;
    std::vector<std::thread> threads;
    for (int i = 0; i < faeden; ++i)
        threads.emplace_back([&, i] {
            {
                std::unique_lock<std::mutex> warte(sperre);
                signal.wait(warte, [&] { return los; });
            }
            arbeit(dokumente[static_cast<std::size_t>(i) % dokumente.size()], ordner + "/" + std::to_string(i));
        });
    {
        std::lock_guard<std::mutex> halt(sperre);
        los = true;
    }
    signal.notify_all();
    for (std::thread& t : threads)
        t.join();
}

#pragma once
// Lets the files of the process grow to a given size only, as a full disk
// would: writes beyond it fail with EFBIG instead of ending the process.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace Verdil::Test {

class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t bytes)
    {
        m_alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_alt);
        rlimit neu = m_alt;
        neu.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &neu), 0);
    }
    ~Dateigroessengrenze()
    {
        Hebeauf();
        std::signal(SIGXFSZ, m_alterHandler);
    }
    Dateigroessengrenze(Dateigroessengrenze const&) = delete;
    Dateigroessengrenze& operator=(Dateigroessengrenze const&) = delete;
    void Hebeauf() { setrlimit(RLIMIT_FSIZE, &m_alt); }

private:
    rlimit m_alt;
    void (*m_alterHandler)(int);
};

} // namespace Verdil::Test

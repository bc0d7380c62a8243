// How the runs of the family tests compare COM's results with C's (Ablauf.h):
// two runs of one failed fetch differ in the time libcurl says each took, and a
// comparison leaves out that time, and only that.

#include "Ablauf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(COMAblauf, RunsAreComparedWithoutTheElapsedTimeAlone)
{
    struct Fall {
        char const* com;
        char const* c;
        bool gleich;
    } const faelle[] = {
        {"Failed to connect to 127.0.0.1 port 1 after 0 ms: Couldn't connect to server",
         "Failed to connect to 127.0.0.1 port 1 after 8 ms: Couldn't connect to server", true},
        {"Connection timed out after 1001 milliseconds", "Connection timed out after 1002 milliseconds", true},
        {"Failed to connect to 127.0.0.1 port 1 after 0 ms: Couldn't connect to server",
         "Failed to connect to 127.0.0.1 port 2 after 0 ms: Couldn't connect to server", false},
        {"Failed to connect to 127.0.0.1 port 1 after 3 ms: Couldn't connect to server",
         "Failed to connect to 127.0.0.1 port 1 after 3 ms: Connection refused", false},
        {"after 5 days", "after 6 days", false},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(COMTest::OhneLaufzeit(f.com) == COMTest::OhneLaufzeit(f.c), f.gleich) << f.com << " | " << f.c;
}

} // namespace

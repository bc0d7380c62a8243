// Several host threads at once, each with its own input, reader, dataset and
// writers, through the C interface: the process's first loads of different
// sample documents, their XML and CTE writes and SpatiaLite stores give each
// thread what the same work gives one piece after another, with the threading
// setting off and on (support/Wirtsfaeden.h).

#include "support/Wirtsfaeden.h"

#include <gtest/gtest.h>

TEST(StdCWirtsfaeden, ThreadsOfAHostLoadWriteAndStoreAsOneAfterAnother)
{
    VerdilTest::Wirtsfaeden::PruefeWeg("stdc");
}

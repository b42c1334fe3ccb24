#include "OknoTest.h"
#include "frmHromadny.h"

TEST_F(OknoTest, HromadnyOpens) {
    spust("mnuHromadnyVypocet");
}

// The song that the program opens when it is given none.
#pragma once

#include "host/song.h"

namespace host
{

// Eight measures for a quartet, in blocks that start at different times, with every kind of event a file can hold.
Song DemoSong();

}  // namespace host

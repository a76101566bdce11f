// Moving rows between areas that may overlap, in one block where their rows lie end to end.
#include "imaging/raw/plane.h"

#include <cstdlib>
#include <cstring>

namespace imaging
{

void MoveRows(const RawArea& destination, const RawArea& source, int pixelSize)
{
    if (destination.IsEmpty() || pixelSize <= 0)
        return;
    const size_t rowBytes = static_cast<size_t>(destination.width) * pixelSize;
    const int last = destination.height - 1;

    if (destination.stride == source.stride && static_cast<size_t>(std::llabs(source.stride)) == rowBytes)
    {
        const int lowest = source.stride < 0 ? last : 0;
        std::memmove(destination.RowBytes(lowest), source.RowBytes(lowest), rowBytes * destination.height);
        return;
    }

    // Within one image, a row must be read before it is written over.
    const bool backwards = (destination.first > source.first) == (source.stride > 0);
    for (int i = 0; i <= last; ++i)
    {
        const int y = backwards ? last - i : i;
        std::memmove(destination.RowBytes(y), source.RowBytes(y), rowBytes);
    }
}

}  // namespace imaging

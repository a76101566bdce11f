// The readers and writers of the pixel exchange.
#pragma once

#include "imaging/exchange/exchange.h"

namespace imaging
{

// Whether a supported type can be read and written in the 8-bit working format.
bool HasNarrowRoutines(VQPIXELTYPE type);

// Fills in the readers and writers for the record's types and effective flags.
void ChooseReadersAndWriters(VQXCHG& exchange);

}  // namespace imaging

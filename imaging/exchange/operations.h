// The combine operations of the pixel exchange.
#pragma once

#include "imaging/exchange/exchange.h"

namespace imaging
{

// Fills in the routines for the record's operation and effective flags; E_NOTIMPL for an unknown operation.
HRESULT ChooseOperations(VQXCHG& exchange);

}  // namespace imaging

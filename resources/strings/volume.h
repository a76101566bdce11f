// The free space on a volume.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_MEGABYTES_UNKNOWN, 48345, "-- Megabytes", "-- Megabyte", "-- メガバイト")
UI_STRING(IDS_MEGABYTES, 48346, "$.1z Megabytes", "$.1z Megabyte", "$.1z メガバイト")

// The resource types that hold PNG files.
#pragma once

#define RT_PNG_NUMBER 32
#define RT_PNG_NAME L"BINARY"

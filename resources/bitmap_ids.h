#pragma once

#define IDB_BRUSH_TEXTURE 101

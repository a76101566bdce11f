// The ids of the module's pictures: the toolbars' strip, the brush texture and the logos.
#pragma once

#define IDB_TOOLBAR_STRIP 4
#define IDB_BRUSH_TEXTURE 101

// The logo for locale index 0, and for index 1.
#define IDB_LOGO 11
#define IDB_LOGO_HOVER 13
#define IDB_LOCAL_LOGO 12
#define IDB_LOCAL_LOGO_HOVER 14

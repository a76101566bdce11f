// What a host may drive in the window of the editor's page. The ids are written once, among the module's resources,
// since its resource scripts use them too; resources/ includes nothing of the rooms.
#pragma once

#include "resources/page_ids.h"

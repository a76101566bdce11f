// The names under which the module registers its controls, for the code and the dialog templates.
#pragma once

#define SPINNER_CLASS L"dazodovaroZoz1385OzuvereRuror"
#define SPREAD_CLASS L"voriduroriRez1385UvururErora"

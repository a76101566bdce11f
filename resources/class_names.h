// The names under which the module registers its controls, for the code and the dialog templates.
#pragma once

#define LOGO_CLASS L"dozurireziBld1385LogoClass"
#define SPINNER_CLASS L"dazodovaroZoz1385OzuvereRuror"
#define SPREAD_CLASS L"voriduroriRez1385UvururErora"

#pragma once
// The legal-notice window "Tarnwick Legal Matters": copyright, terms of use and disclaimers.
// Opened from the About window (TarnwickSoft); closes itself with its flag P button or its close
// box, independently of the About window.

#include "info/infowindow.h"

class TarnwickLegals : public info::InfoWindow
{
    Q_OBJECT
public:
    TarnwickLegals();
};

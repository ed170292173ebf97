#pragma once
// The About window "Tarnwick Software": who made the program and how to reach them. Opened by the
// main window's About button; its warning-triangle button opens the legal notice
// (TarnwickLegals); closes itself with its flag P button or its close box.

#include "info/infowindow.h"

class TarnwickSoft : public info::InfoWindow
{
    Q_OBJECT
public:
    TarnwickSoft();
};

#pragma once
// The About window "Tarnwick Software": who made the program and how to reach them. Opened by the
// main window's About button; its warning-triangle button asks for the legal notice
// (TarnwickLegals), which the directory of windows opens; closes itself with its flag P button or
// its close box.

#include "info/infowindow.h"

class TarnwickSoft : public info::InfoWindow
{
    Q_OBJECT
public:
    TarnwickSoft();

signals:
    void legalsRequested();
};

#pragma once
// The help window "Flags Help": how to choose a flag with the mouse or the keyboard. Opened by
// the main window's help button; closes itself with its flag P button or its close box.

#include "info/infowindow.h"

class ICSHelp : public info::InfoWindow
{
    Q_OBJECT
public:
    ICSHelp();
};

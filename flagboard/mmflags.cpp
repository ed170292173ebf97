#include "flagboard/mmflags.h"
MMFlags::MMFlags(QWidget* parent) : QWidget(parent) {}

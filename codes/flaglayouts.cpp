#include "codes/flaglayouts.h"

#include <QCoreApplication>

QString flagLayout(FlagIndex index)
{
    return QCoreApplication::translate("FlagLayouts", kFlagLayouts.at(std::size_t(index)));
}

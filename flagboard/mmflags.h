#pragma once
#include <QWidget>
class MMFlags : public QWidget
{
    Q_OBJECT
public:
    explicit MMFlags(QWidget* parent = nullptr);
};

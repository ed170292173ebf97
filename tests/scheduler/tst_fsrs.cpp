#include "fsrs.h"

#include <QtTest>

class TestFsrs : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"

#pragma once
// "Keep progress in step through a folder": the shared folder (chosen with a folder dialog, or
// none to keep progress on this computer only), this computer's name and device id, the devices
// found in the folder with their last answer, and the state of the last merge. Changes apply at
// once. The Preferences open it; the directory of windows makes one, kept while the program
// runs, on the program's synchronizer.

#include <QDialog>
#include <QPointer>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace logsync {
class Synchronizer;
}

class SyncDialog : public QDialog
{
    Q_OBJECT
public:
    /** A dialog showing what `sync` keeps in step. */
    explicit SyncDialog(logsync::Synchronizer& sync, QWidget* parent = nullptr);

    /** Shows the folder, the devices and the last merge as they are now. */
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseFolder();

    logsync::Synchronizer& m_sync;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_mergeNow = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_id = nullptr;
    QTreeWidget* m_devices = nullptr;
    QLabel* m_status = nullptr;
    QPointer<QFileDialog> m_chooser;
};

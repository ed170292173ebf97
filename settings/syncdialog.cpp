#include "settings/syncdialog.h"

#include "settings/dialogparts.h"
#include "sync/synchronizer.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using dialogparts::named;

constexpr QSize kPreferred(640, 520);
// The list of computers keeps room for a few of them whatever the screen.
constexpr int kDeviceRows = 5;

QString when(qint64 ms)
{
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(),
                              QLocale::ShortFormat);
}

} // namespace

SyncDialog::SyncDialog(logsync::Synchronizer& sync, QWidget* parent) : QDialog(parent), m_sync(sync)
{
    setObjectName(QStringLiteral("syncDialog"));
    setWindowTitle(tr("Keep Progress in Step"));
    setAccessibleName(tr("Keep progress in step through a folder"));

    auto* intro = new QLabel(
        tr("Pennolo can keep one progress on several computers through a folder that a "
           "synchronisation tool (Syncthing, Nextcloud, a network share) keeps alike on each of "
           "them. Each computer writes its answers to a file of its own in that folder and "
           "takes in the others' answers."),
        this);
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);

    m_folder = named(new QLineEdit(this), "folder", tr("Shared folder"));
    m_folder->setReadOnly(true);
    auto* choose = named(new QPushButton(tr("&Choose…"), this), "chooseFolder",
                         tr("Choose the shared folder"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &SyncDialog::chooseFolder);
    m_stop =
        named(new QPushButton(tr("&Stop"), this), "stopSync", tr("Stop keeping progress in step"));
    m_stop->setAutoDefault(false);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        m_sync.setFolder({});
        refresh();
    });
    m_mergeNow = named(new QPushButton(tr("&Merge now"), this), "mergeNow",
                       tr("Merge the folder's answers now"));
    m_mergeNow->setAutoDefault(false);
    connect(m_mergeNow, &QPushButton::clicked, this, [this] { m_sync.merge(); });
    auto* folderButtons = new QHBoxLayout;
    folderButtons->addWidget(choose);
    folderButtons->addWidget(m_stop);
    folderButtons->addWidget(m_mergeNow);
    folderButtons->addStretch();

    m_name = named(new QLineEdit(this), "deviceName", tr("This computer's name"));
    connect(m_name, &QLineEdit::editingFinished, this, [this] {
        if (m_name->text().trimmed() != m_sync.deviceName())
            m_sync.setDeviceName(m_name->text());
    });
    m_id = named(new QLabel(this), "deviceId", tr("This computer's device id"));
    m_id->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_devices = named(new QTreeWidget(this), "devices", tr("Computers found in the folder"));
    m_devices->setRootIsDecorated(false);
    m_devices->setHeaderLabels({tr("Computer"), tr("Device id"), tr("Last answer")});
    m_devices->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_devices->setMinimumHeight(kDeviceRows * fontMetrics().height());

    m_status = named(new QLabel(this), "mergeState", tr("The last merge"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* form = new QFormLayout;
    form->addRow(tr("Shared folder:"), m_folder);
    form->addRow(QString(), folderButtons);
    form->addRow(tr("This computer's &name:"), m_name);
    form->addRow(tr("Device id:"), m_id);
    form->addRow(tr("Computers found:"), m_devices);
    form->addRow(tr("Last merge:"), m_status);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    QDialogButtonBox* buttons = dialogparts::closeButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);

    connect(&m_sync, &logsync::Synchronizer::merged, this, &SyncDialog::refresh);
    connect(&m_sync, &logsync::Synchronizer::deviceChanged, this, &SyncDialog::refresh);
    refresh();

    resize(dialogparts::withinScreen(*this, sizeHint().expandedTo(kPreferred)));
}

void SyncDialog::showEvent(QShowEvent* event)
{
    refresh();
    QDialog::showEvent(event);
}

void SyncDialog::chooseFolder()
{
    if (!m_chooser) {
        m_chooser = new QFileDialog(this, tr("Choose the Shared Folder"));
        m_chooser->setObjectName(QStringLiteral("folderChooser"));
        m_chooser->setFileMode(QFileDialog::Directory);
        m_chooser->setOption(QFileDialog::ShowDirsOnly);
        connect(m_chooser, &QFileDialog::fileSelected, this, [this](const QString& folder) {
            m_sync.setFolder(folder);
            refresh();
        });
    }
    m_chooser->setDirectory(m_sync.folder().isEmpty() ? QDir::homePath() : m_sync.folder());
    m_chooser->open();
}

void SyncDialog::refresh()
{
    const bool on = !m_sync.folder().isEmpty();
    m_folder->setText(on ? QDir::toNativeSeparators(m_sync.folder())
                         : tr("None: progress is kept on this computer only"));
    m_stop->setEnabled(on);
    m_mergeNow->setEnabled(on);
    if (!m_name->hasFocus())
        m_name->setText(m_sync.deviceName());
    m_id->setText(m_sync.deviceId());

    m_devices->clear();
    for (const logsync::DeviceSeen& device : m_sync.devices()) {
        QString name = device.name.isEmpty() ? tr("(not named)") : device.name;
        if (device.id == m_sync.deviceId())
            name = tr("%1 (this computer)").arg(m_sync.deviceName());
        auto* row = new QTreeWidgetItem(
            m_devices,
            {name, device.id, device.lastAnswer ? when(*device.lastAnswer) : tr("No answer yet")});
        row->setData(0, Qt::AccessibleTextRole, name);
    }

    QStringList lines;
    const logsync::MergeStatus& status = m_sync.status();
    if (!on)
        lines << tr("Nothing is merged while no folder is chosen.");
    else if (!status.at)
        lines << tr("Not merged yet.");
    else {
        lines << (status.ok ? tr("Merged at %1.") : tr("Merged in part at %1."))
                     .arg(when(*status.at));
        lines << tr("Answers taken in from other computers: %1.").arg(status.added);
        if (status.takenBack > 0)
            lines << tr("Answers taken back by an undo or a reset on another computer: %1.")
                         .arg(status.takenBack);
        lines << status.problems;
    }
    m_status->setText(lines.join(QLatin1Char('\n')));
}

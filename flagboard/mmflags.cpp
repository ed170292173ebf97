#include "flagboard/mmflags.h"

#include "app/accessibility.h"
#include "app/imagecontrol.h"
#include "app/labels.h"
#include "app/twips.h"
#include "app/windows.h"
#include "codes/appdir.h"
#include "flagboard/bitmapfile.h"
#include "morse/morsesounder.h"
#include "morse/waveplayer.h"
#include "pictures/flagart.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kBackground(0x80, 0x80, 0xFF);
const QColor kTitleColour(0x23, 0x32, 0x67);
const QColor kNameBackground(0x16, 0x16, 0x67);

// Places and sizes in twips: left, top, width, height.
using twips::Place;
constexpr Place kClientArea{1596, 1380, 5616, 5388};
constexpr Place kTitle{120, 120, 4692, 612};
constexpr Place kBigFlag{2520, 600, 2892, 2412};
constexpr Place kFlagName{2520, 3120, 2892, 372};
constexpr Place kMeaningHeading{2520, 3480, 2412, 252};
constexpr Place kSpecialMeaning{2520, 3720, 2892, 612};
constexpr Place kMorse{2520, 4440, 2412, 372};
constexpr Place kFlash{5040, 4440, 372, 372};
constexpr Place kHelpButton{2520, 4920, 384, 384};
constexpr Place kHelpCaption{3000, 5040, 492, 252};
constexpr Place kTwoFlagButton{3840, 4920, 432, 432};
constexpr Place kPlayMorse{4440, 4920, 432, 432};
constexpr Place kExitOutline{5040, 4920, 372, 372};
constexpr Place kExitButton{5040, 4920, 384, 384};
constexpr Place kAboutButton{5040, 120, 384, 384};

// The thumbnail grid: ten rows a column.
constexpr int kThumbRows = 10;
constexpr int kThumbLeft = 120;
constexpr int kThumbTop = 600;
constexpr int kThumbColumnStep = 600;
constexpr int kThumbRowStep = 480;
constexpr int kThumbSize = 384;

constexpr FlagIndex kFlagZ = flagForKey("z");
constexpr FlagIndex kFlagK = flagForKey("k");
constexpr FlagIndex kFlagP = flagForKey("p");

// A square outline, one pixel wide, in the window-text colour; lets clicks through.
class SquareOutline : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

ImageControl* makeButton(QWidget* parent, const Place& place, const QString& description)
{
    auto* control = new ImageControl(parent);
    control->setFit(ImageControl::Fit::Natural);
    control->setGeometry(twips::rect(place));
    control->setDescription(description);
    control->setHandPointer(true);
    return control;
}

} // namespace

MMFlags::MMFlags(std::unique_ptr<WavePlayer> player, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_player(std::move(player)), m_sounder(std::make_unique<MorseSounder>(*m_player))
{
    setWindowTitle(QStringLiteral("Tarnwick Pennolo"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(twips::rect(kClientArea));
    setFixedSize(twips::rect(kClientArea).size());

    buildTitleAndThumbnails();
    buildPresentation();
    buildButtons();
    buildMenu();

    connect(m_sounder.get(), &MorseSounder::textChanged, Morse, &labels::Label::setFittedText);
    connect(m_sounder.get(), &MorseSounder::lampChanged, Flash, &QWidget::setVisible);

    // The window icon is drawn from its artwork at several sizes: after the first frame, so
    // that the window comes up sooner.
    windows::afterFirstFrame(
        this, [this] { setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg"))); });

    raise();
}

MMFlags::~MMFlags() = default;

void MMFlags::buildTitleAndThumbnails()
{
    labels::make(this, tr("International Code of Signals"), kTitle.left, kTitle.top, kTitle.width,
                 kTitle.height, {.points = 16.2, .bold = true, .colour = kTitleColour})
        ->setObjectName(QStringLiteral("Title"));

    for (FlagIndex i = 0; i < kFlagCount; ++i) {
        const int column = i / kThumbRows;
        const int row = i % kThumbRows;
        const Place place{kThumbLeft + kThumbColumnStep * column, kThumbTop + kThumbRowStep * row,
                          kThumbSize, kThumbSize};
        ImageControl* thumb = makeButton(this, place, flagDescription(i));
        thumb->setFlag(i);
        connect(thumb, &ImageControl::clicked, this, [this, i] { ShowFlag(i); });
        Image1[std::size_t(i)] = thumb;
    }
}

void MMFlags::buildPresentation()
{
    BigFlag = new ImageControl(this);
    BigFlag->setFit(ImageControl::Fit::Stretch);
    BigFlag->setBorder(ImageControl::Border::Single);
    BigFlag->setGeometry(twips::rect(kBigFlag));
    BigFlag->setPainter([](QPainter& p, const QRectF& r) { flagart::paintPicture(p, kFlagZ, r); },
                        flagart::kPictureSize);
    BigFlag->setDescription(flagDescription(kFlagZ));
    BigFlag->setAccessibleDescription(tr("The chosen flag"));

    const labels::Style nameStyle{.points = 12, .colour = Qt::white, .background = kNameBackground};
    FlagName = labels::make(this, {}, kFlagName.left, kFlagName.top, kFlagName.width,
                            kFlagName.height, nameStyle);
    FlagName->setObjectName(QStringLiteral("FlagName"));
    labels::make(this, tr("Special meanings"), kMeaningHeading.left, kMeaningHeading.top,
                 kMeaningHeading.width, kMeaningHeading.height,
                 {.points = 9, .bold = true, .colour = kTitleColour})
        ->setObjectName(QStringLiteral("MeaningHeading"));
    SpecialMeaning = labels::make(
        this, {}, kSpecialMeaning.left, kSpecialMeaning.top, kSpecialMeaning.width,
        kSpecialMeaning.height,
        {.points = 7.8, .bold = true, .colour = Qt::white, .background = kNameBackground});
    SpecialMeaning->setObjectName(QStringLiteral("SpecialMeaning"));
    Morse = labels::make(this, {}, kMorse.left, kMorse.top, kMorse.width, kMorse.height,
                         {.points = 12, .bold = true, .italic = true, .colour = Qt::white});
    Morse->setObjectName(QStringLiteral("Morse"));
    Morse->setAccessibleName(tr("Morse code"));

    Flash = new ImageControl(this);
    Flash->setFit(ImageControl::Fit::Stretch);
    Flash->setGeometry(twips::rect(kFlash));
    Flash->setSvg(QStringLiteral(":/pictures/starburst.svg"));
    Flash->setDescription(tr("Lamp: play the Morse again"));
    Flash->hide();
    connect(Flash, &ImageControl::clicked, this, [this] { DoMorse(CurrentFlag); });
}

void MMFlags::buildButtons()
{
    ImageControl* help = makeButton(this, kHelpButton, tr("Help"));
    help->setSvg(QStringLiteral(":/pictures/lifebuoy.svg"));
    connect(help, &ImageControl::clicked, this, &MMFlags::helpRequested);
    labels::make(this, tr("Help"), kHelpCaption.left, kHelpCaption.top, kHelpCaption.width,
                 kHelpCaption.height, {.points = 10.2, .bold = true, .background = kBackground})
        ->setObjectName(QStringLiteral("HelpCaption"));

    ImageControl* twoFlag = makeButton(this, kTwoFlagButton, tr("Two-flag signals"));
    twoFlag->setBorder(ImageControl::Border::Single);
    twoFlag->setGeometry(twips::rect(kTwoFlagButton));
    twoFlag->setFlag(kFlagK);
    connect(twoFlag, &ImageControl::clicked, this, &MMFlags::twoFlagRequested);

    PlayMorse = makeButton(this, kPlayMorse, tr("Play the Morse again"));
    PlayMorse->setBorder(ImageControl::Border::Single);
    PlayMorse->setGeometry(twips::rect(kPlayMorse));
    PlayMorse->setSvg(QStringLiteral(":/pictures/morsekey.svg"));
    connect(PlayMorse, &ImageControl::clicked, this, &MMFlags::replayMorse);

    ImageControl* exit = makeButton(this, kExitButton, tr("Exit"));
    exit->setFlag(kFlagP);
    connect(exit, &ImageControl::clicked, this, &MMFlags::endProgram);
    auto* outline = new SquareOutline(this);
    outline->setGeometry(twips::rect(kExitOutline));
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline->setAccessibleName(tr("Exit button outline"));
    accessibility::setGraphic(outline, tr("A square around the exit button"));
    outline->raise();

    ImageControl* about = makeButton(this, kAboutButton, tr("About"));
    about->setHandPointer(false);
    about->setSvg(QStringLiteral(":/pictures/boat.svg"));
    connect(about, &ImageControl::clicked, this, &MMFlags::aboutRequested);
}

void MMFlags::buildMenu()
{
    // The menu offers what the picture buttons do, so that the keyboard reaches everything. It
    // is opened with popup(), never a nested exec(), so that a playback goes on while it is open.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("contextMenu"));
    m_menu->setAccessibleName(tr("Pennolo menu"));
    m_menu->addSeparator();
    m_menu->addAction(tr("&Help"), this, &MMFlags::helpRequested);
    m_menu->addAction(tr("&Two-flag signals"), this, &MMFlags::twoFlagRequested);
    m_menu->addAction(tr("&Play the Morse again"), this, &MMFlags::replayMorse);
    m_menu->addAction(tr("&About"), this, &MMFlags::aboutRequested);
    m_menu->addSeparator();
    m_menu->addAction(tr("E&xit"), this, &MMFlags::endProgram);
}

void MMFlags::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : mapToGlobal(QPoint(0, 0));
    m_menu->popup(at);
    event->accept();
}

void MMFlags::ShowFlag(FlagIndex index)
{
    // Shown when the engine takes it (in the next pause), current when it comes off the stack.
    m_presenting.push_back(index);
    ImageControl* thumb = Image1[std::size_t(index)];
    const auto show = [this, index, thumb] {
        thumb->setBorder(ImageControl::Border::Single);
        m_sounder->clearText();
        loadBigFlag(index);
        FlagName->setFittedText(tableText(FlagTable[std::size_t(index)].displayName));
        SpecialMeaning->setFittedText(flagMeaning(index));
    };
    const auto finish = [this, index, thumb] {
        thumb->setBorder(ImageControl::Border::None);
        CurrentFlag = index;
        const auto it = std::find(m_presenting.begin(), m_presenting.end(), index);
        if (it != m_presenting.end())
            m_presenting.erase(it);
    };
    const std::string_view pattern = FlagTable[std::size_t(index)].pattern;
    m_sounder->present({morse::pattern(pattern)}, show, finish);
}

void MMFlags::loadBigFlag(FlagIndex index)
{
    const QString path = appdir::path(pictureFileName(index));
    const BitmapRead read = readBitmap(path);
    if (read.problem.isEmpty()) {
        BigFlag->setImage(read.image);
        BigFlag->setDescription(flagDescription(index));
        return;
    }
    const QString message = tr("The picture %1 could not be read: %2.").arg(path, read.problem);
    qWarning("pennolo: %s", qUtf8Printable(message));
    BigFlag->setMessage(message);
    BigFlag->setDescription(message);
}

void MMFlags::DoMorse(FlagIndex index)
{
    m_sounder->DoMorse(FlagTable[std::size_t(index)].pattern);
}

void MMFlags::replayMorse()
{
    const std::string_view pattern = FlagTable[std::size_t(CurrentFlag)].pattern;
    m_sounder->present(
        {morse::pattern(pattern)}, [this] { PlayMorse->setBorder(ImageControl::Border::None); },
        [this] { PlayMorse->setBorder(ImageControl::Border::Single); });
}

void MMFlags::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(0, 0),
                               mapToGlobal(QPoint(0, 0)));
        contextMenuEvent(&menu);
        return;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || typed.front().unicode() > 0x7F) {
        QWidget::keyPressEvent(event);
        return;
    }
    const char key = char(typed.front().unicode());
    const FlagIndex index = flagForKey(std::string_view(&key, 1));
    if (index < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats its character; a repeat that arrives while the same flag is still being
    // presented is dropped, so that holding a key cannot nest presentations without end, and the
    // first repeat after the presentation has ended starts a new one. The X server repeats a key
    // as a release and a press at the same instant, and Qt marks the pair as a repeat only when
    // both are already queued, which is not so when they arrive while a sound plays: the press
    // that comes at the very time of the key's release is a repeat too.
    const bool repeat =
        event->isAutoRepeat() || (event->timestamp() != 0 && event->timestamp() == m_releasedAt &&
                                  event->key() == m_releasedKey);
    if (repeat && std::find(m_presenting.begin(), m_presenting.end(), index) != m_presenting.end())
        return;
    ShowFlag(index);
}

void MMFlags::keyReleaseEvent(QKeyEvent* event)
{
    m_releasedKey = event->key();
    m_releasedAt = event->timestamp();
    QWidget::keyReleaseEvent(event);
}

void MMFlags::closeEvent(QCloseEvent* event)
{
    // Quiet now; shown again later, the window plays as before.
    m_sounder->stop();
    event->accept();
}

void MMFlags::endProgram()
{
    m_sounder->stop();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

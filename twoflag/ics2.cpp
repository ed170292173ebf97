#include "twoflag/ics2.h"

#include "app/accessibility.h"
#include "app/cursors.h"
#include "app/imagecontrol.h"
#include "app/labels.h"
#include "app/twips.h"
#include "codes/flagtable.h"
#include "codes/signals.h"
#include "pictures/flagart.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

using namespace twoflag;

namespace {

// The window: its client area's place on the screen and its outer width.
constexpr int kWindowLeft = 24;
constexpr int kWindowTop = 1392;
constexpr int kWindowWidth = 5676;

const QColor kBackground(0x80, 0x80, 0xFF);
const QColor kTextColour(0xFF, 0x00, 0x00);

// The index above the panels.
constexpr Place kEmblem{120, 120, 384, 384};
constexpr Place kTitle{600, 120, 4332, 372};
constexpr Place kCloseButton{5040, 120, 432, 432};
constexpr int kRuleLeft = 120;
constexpr int kRuleRight = 5400;
constexpr int kRuleY = 600;
constexpr int kRulePixels = 2;

constexpr double kTitlePoints = 16.2;
constexpr double kButtonPoints = 10.2;

// Borders and outlines that are given no colour take the platform's, not the window's text colour.
void useDefaultTextColour(QWidget* widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::WindowText));
    widget->setPalette(pal);
}

} // namespace

ICS2::ICS2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Pennolo Two-Flag Signals"));
    setWindowIcon(flagart::icon(flagForCodeChar('K')));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    pal.setColor(QPalette::WindowText, kTextColour);
    setPalette(pal);
    setAutoFillBackground(true);

    buildIndex();
    buildPanels();

    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    setGeometry(QRect(screenOrigin + QPoint(twips::px(kWindowLeft), twips::px(kWindowTop)),
                      QSize(twips::px(kWindowWidth), twips::px(SavedHeight))));
    setOuterSize(kWindowWidth, SavedHeight);
}

void ICS2::buildIndex()
{
    auto* emblem = new ImageControl(this);
    emblem->setObjectName(QStringLiteral("Image1"));
    emblem->setGeometry(twips::rect(kEmblem));
    emblem->setFit(ImageControl::Fit::Natural);
    emblem->setSvg(QStringLiteral(":/pictures/boat.svg"));
    emblem->setAccessibleName(tr("Pennolo emblem"));

    labels::Style titleStyle;
    titleStyle.family = "Eras Bold ITC";
    titleStyle.points = kTitlePoints;
    titleStyle.bold = true;
    titleStyle.colour = Qt::white;
    // Its font has a taller line than the title, so the fitting centres it vertically too.
    titleStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
    labels::make(this, tr("Useful Two-Flag Signals"), kTitle.left, kTitle.top, kTitle.width,
                 kTitle.height, titleStyle)
        ->setObjectName(QStringLiteral("Label1"));

    auto* close = new ImageControl(this);
    close->setObjectName(QStringLiteral("Image2"));
    close->setGeometry(twips::rect(kCloseButton));
    close->setFlag(flagForCodeChar('P'));
    close->setBorder(ImageControl::Border::Single);
    close->setHandPointer(true);
    close->setDescription(tr("Close"));
    useDefaultTextColour(close);
    connect(close, &ImageControl::clicked, this, &ICS2::closeButtonClicked);

    auto* rule = new QWidget(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setGeometry(twips::px(kRuleLeft), twips::px(kRuleY) - kRulePixels / 2,
                      twips::px(kRuleRight) - twips::px(kRuleLeft) + 1, kRulePixels);
    QPalette rulePal = rule->palette();
    rulePal.setColor(QPalette::Window, Qt::white);
    rule->setPalette(rulePal);
    rule->setAutoFillBackground(true);
    rule->setAccessibleName(tr("Rule"));
    accessibility::setGraphic(rule, tr("A line under the title"));

    labels::Style buttonStyle;
    buttonStyle.points = kButtonPoints;
    buttonStyle.bold = true;
    buttonStyle.colour = kTextColour;
    buttonStyle.background = Qt::white;
    for (int i = 0; i < kPanelCount; ++i) {
        const auto panel = Panel(i);
        const PanelRow& row = panelRow(panel);
        const Place place = buttonPlace(panel);
        buttonStyle.alignment =
            (panel == Panel::EC ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop;
        QLabel* button = labels::make(this, shownText(row.button), place.left, place.top,
                                      place.width, place.height, buttonStyle);
        button->setObjectName(tableText(row.buttonLabel));
        const QString description =
            panel == Panel::EC ? tr("Show the emergency codes")
                               : tr("Show signals beginning with %1").arg(tableText(row.button));
        button->setAccessibleName(description);
        button->setToolTip(description);
        button->setCursor(cursors::hand());
        button->installEventFilter(this);
        // Screen readers press it as a button; a press shows the panel as a click does.
        accessibility::setPressAction(button, [this, panel] { showPanel(panel); });
        m_buttons[std::size_t(i)] = button;
    }
}

void ICS2::buildPanels()
{
    for (int i = 0; i < kPanelCount; ++i) {
        const PanelRow& row = kPanels[std::size_t(i)];
        auto* frame = new QFrame(this);
        frame->setObjectName(tableText(row.frame));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        frame->setGeometry(twips::rect(kPanelLeft, kPanelTop, kPanelWidth, row.height));
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, kBackground);
        frame->setPalette(pal);
        frame->setAutoFillBackground(true);
        useDefaultTextColour(frame);
        // Every panel starts hidden: the index alone shows until a letter button is pressed.
        frame->hide();
        m_frames[std::size_t(i)] = frame;
    }

    labels::Style style;
    style.bold = true;
    style.colour = Qt::white;
    for (const SignalRow& row : kCatalogue) {
        QFrame* frame = m_frames[std::size_t(row.panel)];
        style.points = row.points;
        labels::make(frame, shownText(row.text), row.left, row.top, row.width, row.height, style)
            ->setObjectName(tableText(row.label));

        const std::string_view code = hoistCode(row);
        for (int n = 0; n < int(code.size()); ++n) {
            const FlagIndex flag = flagForCodeChar(code[std::size_t(n)]);
            auto* picture = new ImageControl(frame);
            picture->setGeometry(twips::rect(flagPlace(row, n)));
            picture->setFlag(flag);
            picture->setDescription(flagDescription(flag));
        }
    }
}

void ICS2::FramesOff()
{
    for (QFrame* frame : m_frames)
        frame->hide();
}

void ICS2::showPanel(Panel panel)
{
    FramesOff();
    setOuterHeight(windowHeight(panel));
    QFrame* frame = m_frames[std::size_t(panel)];
    frame->show();
    frame->setGeometry(twips::rect(kPanelLeft, kPanelTop, kPanelWidth, panelRow(panel).height));
}

void ICS2::closeButtonClicked()
{
    // close() hides the window and then discards it, as the close box does; hiding it first by
    // hand would keep a last window's close from ending the program.
    setOuterHeight(SavedHeight);
    close();
}

bool ICS2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto it = std::find(m_buttons.begin(), m_buttons.end(), watched);
        if (it != m_buttons.end() && mouse->button() == Qt::LeftButton &&
            (*it)->rect().contains(mouse->position().toPoint())) {
            showPanel(Panel(it - m_buttons.begin()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ICS2::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    // The window manager frames the window only after it is shown, and says so with no event
    // of its own; once the frame is known the client area is fitted again, so that the outer
    // size stays the one that was set.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        if (isVisible() && frameExtent() != m_fittedFrame) {
            m_fittedFrame = frameExtent();
            QMetaObject::invokeMethod(this, &ICS2::fitToOuterSize, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return result;
}

QSize ICS2::frameExtent() const
{
    return frameGeometry().size() - geometry().size();
}

void ICS2::setOuterSize(int widthTwips, int heightTwips)
{
    m_outerSize = QSize(twips::px(widthTwips), twips::px(heightTwips));
    fitToOuterSize();
}

void ICS2::setOuterHeight(int heightTwips)
{
    // The width stays as it is, whether set at load or by hand.
    m_outerSize = QSize(frameGeometry().width(), twips::px(heightTwips));
    fitToOuterSize();
}

void ICS2::fitToOuterSize()
{
    m_fittedFrame = frameExtent();
    resize(m_outerSize - m_fittedFrame);
}

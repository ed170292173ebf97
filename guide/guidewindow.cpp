#include "guide/guidewindow.h"

#include "guide/guideflags.h"
#include "language/language.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kContentsStretch = 1;
constexpr int kPageStretch = 4;

// The pages in the order of the contents. Their titles are the pages' own headings.
// clang-format off
const QList<GuideWindow::Page> kPages = {
    {"index.html",     QT_TRANSLATE_NOOP("GuideWindow", "Welcome")},
    {"flagboard.html", QT_TRANSLATE_NOOP("GuideWindow", "The flag board and the two-flag signals")},
    {"home.html",      QT_TRANSLATE_NOOP("GuideWindow", "The home, courses and readiness")},
    {"practice.html",  QT_TRANSLATE_NOOP("GuideWindow", "Practice and how reviews are spaced")},
    {"progress.html",  QT_TRANSLATE_NOOP("GuideWindow", "Progress and exams")},
    {"lamp.html",      QT_TRANSLATE_NOOP("GuideWindow", "The signal lamp and printing")},
    {"hoists.html",    QT_TRANSLATE_NOOP("GuideWindow", "Hoists and substitutes")},
    {"sending.html",   QT_TRANSLATE_NOOP("GuideWindow", "Sending Morse with the key")},
    {"racing.html",    QT_TRANSLATE_NOOP("GuideWindow", "Racing signals")},
    {"settings.html",  QT_TRANSLATE_NOOP("GuideWindow", "Settings, Preferences and your files")},
    {"contrast.html",  QT_TRANSLATE_NOOP("GuideWindow", "Flags you mix up, and colour vision")},
};
// clang-format on

const QString kEnglish = QStringLiteral("en");

// What a page says under flags drawn as a colour vision sees them, by Deficiency.
constexpr std::array<const char*, 4> kSeenAs = {
    nullptr,
    QT_TRANSLATE_NOOP("GuideWindow", "As seen with protanopia (simulated)"),
    QT_TRANSLATE_NOOP("GuideWindow", "As seen with deuteranopia (simulated)"),
    QT_TRANSLATE_NOOP("GuideWindow", "As seen with tritanopia (simulated)"),
};

// Follows links from a translated page to a page that language lacks into English, and fits the
// screenshots to the pane: one wider than the pane is scaled down to its width, smoothly and at
// the screen's pixel density, again whenever the pane's width changes. Draws the flags a page
// shows, and says under them which colour vision they are drawn for.
class PageBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // Draws the flags that follow "See flags as" for `vision`, said in words as `seenAs`; the page
    // shown is drawn again where it was.
    void setVision(colourvision::Deficiency vision, const QString& seenAs)
    {
        if (vision == m_vision && seenAs == m_seenAs)
            return;
        m_vision = vision;
        m_seenAs = seenAs;
        if (source().isEmpty())
            return;
        const int scrolled = verticalScrollBar()->value();
        reload();
        verticalScrollBar()->setValue(scrolled);
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::ImageResource && guideflags::isFlag(name))
            return guideflags::picture(name, m_vision, devicePixelRatioF());
        const QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type == QTextDocument::HtmlResource)
            return labelled(loaded);
        if (type != QTextDocument::ImageResource)
            return loaded;
        QImage image = loaded.value<QImage>();
        if (image.isNull() && loaded.typeId() == QMetaType::QByteArray)
            image.loadFromData(loaded.toByteArray());
        if (image.isNull())
            return loaded;
        m_originals.insert(name, image);
        return fitted(image);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QTextBrowser::resizeEvent(event);
        if (paneWidth() == m_fittedWidth)
            return;
        m_fittedWidth = paneWidth();
        if (m_originals.isEmpty())
            return;
        for (auto it = m_originals.cbegin(); it != m_originals.cend(); ++it)
            document()->addResource(QTextDocument::ImageResource, it.key(), fitted(it.value()));
        document()->markContentsDirty(0, document()->characterCount());
    }

    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        QUrl url = name;
        const QString path = QLatin1Char(':') + url.path();
        const QString english = GuideWindow::folder();
        if (url.scheme() == QLatin1String("qrc") && !QFile::exists(path) &&
            path.startsWith(english))
            url.setPath(english.mid(1) + url.fileName());
        QTextBrowser::doSetSource(url, type);
    }

private:
    // The page with the words of every <span class="seen-as"> replaced by the vision's.
    QVariant labelled(const QVariant& page) const
    {
        if (m_seenAs.isEmpty() || !page.isValid())
            return page;
        static const QRegularExpression seenAs(
            QStringLiteral("(<span class=\"seen-as\">)[^<]*(</span>)"));
        QString html = page.typeId() == QMetaType::QByteArray
                           ? QString::fromUtf8(page.toByteArray())
                           : page.toString();
        return html.replace(seenAs, QStringLiteral("\\1%1\\2").arg(m_seenAs.toHtmlEscaped()));
    }

    // The width a picture may take: the pane's, less the page's margins.
    int paneWidth() const
    {
        return std::max(1, viewport()->width() - 2 * int(std::ceil(document()->documentMargin())) -
                               kPictureSlack);
    }
    QImage fitted(const QImage& image) const
    {
        const qreal ratio = devicePixelRatioF();
        const int natural = int(image.width() / image.devicePixelRatio());
        if (natural <= paneWidth())
            return image;
        QImage scaled = image.scaledToWidth(int(paneWidth() * ratio), Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        return scaled;
    }

    static constexpr int kPictureSlack = 4; // a paragraph's own margins
    // Every picture loaded, as loaded: a page shown again finds its fitted picture kept by the
    // document, which is fitted anew with the others whenever the pane's width changes.
    QHash<QUrl, QImage> m_originals;
    int m_fittedWidth = -1;
    colourvision::Deficiency m_vision = colourvision::Deficiency::None;
    QString m_seenAs;
};

} // namespace

QString GuideWindow::folder(const QString& language)
{
    if (language.isEmpty() || language == kEnglish)
        return QStringLiteral(":/guide/");
    return QStringLiteral(":/guide/%1/").arg(language);
}

QUrl GuideWindow::pageUrl(const QString& language, const QString& page)
{
    const QString file = page.section(QLatin1Char('#'), 0, 0);
    const QString anchor = page.section(QLatin1Char('#'), 1);
    QString path = folder(language) + file;
    if (!QFile::exists(path))
        path = folder() + file;
    QUrl url(QStringLiteral("qrc") + path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

QString GuideWindow::pageTitle(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return title.match(QString::fromUtf8(file.readAll())).captured(1).simplified();
}

const QList<GuideWindow::Page>& GuideWindow::pages()
{
    return kPages;
}

GuideWindow::GuideWindow(QWidget* parent) : GuideWindow(language::current(), parent) {}

GuideWindow::GuideWindow(const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window), m_language(language)
{
    setObjectName(QStringLiteral("guideWindow"));
    setWindowTitle(tr("Pennolo guide"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/boat.svg")));

    auto* toolbar = new QHBoxLayout;
    auto tool = [this, toolbar](const QString& text, const QString& name, const QString& icon,
                                QKeySequence::StandardKey key) {
        auto* button = new QToolButton(this);
        auto* action = new QAction(QIcon::fromTheme(icon), text, this);
        action->setShortcut(key);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setObjectName(name);
        button->setAccessibleName(text);
        toolbar->addWidget(button);
        return button;
    };
    m_back =
        tool(tr("Back"), QStringLiteral("back"), QStringLiteral("go-previous"), QKeySequence::Back);
    m_forward = tool(tr("Forward"), QStringLiteral("forward"), QStringLiteral("go-next"),
                     QKeySequence::Forward);
    QToolButton* findButton =
        tool(tr("Find"), QStringLiteral("find"), QStringLiteral("edit-find"), QKeySequence::Find);
    toolbar->addStretch();

    m_contents = new QListWidget(this);
    m_contents->setObjectName(QStringLiteral("contents"));
    m_contents->setAccessibleName(tr("Contents"));
    // The titles in the pages' own language.
    for (const Page& page : kPages) {
        const QString title = pageTitle(QLatin1Char(':') + pageUrl(language, page.file).path());
        m_contents->addItem(title.isEmpty() ? tr(page.title) : title);
    }
    // Wide enough for every title, without a horizontal scroll bar.
    m_contents->setMinimumWidth(m_contents->sizeHintForColumn(0) + 2 * m_contents->frameWidth() +
                                m_contents->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_browser = new PageBrowser(this);
    m_browser->setObjectName(QStringLiteral("page"));
    m_browser->setAccessibleName(tr("Guide page"));
    m_browser->setOpenExternalLinks(true);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(0, kContentsStretch);
    splitter->setStretchFactor(1, kPageStretch);

    m_findBar = new QWidget(this);
    auto* findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(0, 0, 0, 0);
    auto* findLabel = new QLabel(tr("F&ind:"), m_findBar);
    m_findText = new QLineEdit(m_findBar);
    m_findText->setObjectName(QStringLiteral("findText"));
    m_findText->setAccessibleName(tr("Text to find"));
    m_findText->setClearButtonEnabled(true);
    findLabel->setBuddy(m_findText);
    auto* previous = new QPushButton(tr("&Previous"), m_findBar);
    previous->setObjectName(QStringLiteral("findPrevious"));
    previous->setAccessibleName(tr("Find the previous one"));
    auto* next = new QPushButton(tr("&Next"), m_findBar);
    next->setObjectName(QStringLiteral("findNext"));
    next->setAccessibleName(tr("Find the next one"));
    m_findStatus = new QLabel(m_findBar);
    m_findStatus->setObjectName(QStringLiteral("findStatus"));
    findLayout->addWidget(findLabel);
    findLayout->addWidget(m_findText, 1);
    findLayout->addWidget(previous);
    findLayout->addWidget(next);
    findLayout->addWidget(m_findStatus);
    m_findBar->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_findBar);
    layout->addWidget(buttons);

    connect(m_back->defaultAction(), &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward->defaultAction(), &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(findButton->defaultAction(), &QAction::triggered, this, &GuideWindow::showFindBar);
    connect(m_findText, &QLineEdit::returnPressed, this, [this] { find(false); });
    connect(m_findText, &QLineEdit::textEdited, this, [this] { m_findStatus->clear(); });
    connect(next, &QPushButton::clicked, this, [this] { find(false); });
    connect(previous, &QPushButton::clicked, this, [this] { find(true); });
    connect(m_contents, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < kPages.size() &&
            m_browser->source().fileName() != QLatin1String(kPages[row].file))
            showPage(QLatin1String(kPages[row].file));
    });
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        for (qsizetype i = 0; i < kPages.size(); ++i)
            if (url.fileName() == QLatin1String(kPages[i].file)) {
                const QSignalBlocker blocker(m_contents);
                m_contents->setCurrentRow(int(i));
            }
        setWindowTitle(tr("%1 – Pennolo guide").arg(m_browser->documentTitle()));
    });
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    showPage(QLatin1String(kPages.front().file));
}

void GuideWindow::showPage(const QString& page)
{
    m_browser->setSource(pageUrl(m_language, page));
}

QUrl GuideWindow::source() const
{
    return m_browser->source();
}

void GuideWindow::setVision(colourvision::Deficiency vision)
{
    const char* seenAs = kSeenAs.at(std::size_t(vision));
    static_cast<PageBrowser*>(m_browser)->setVision(vision, seenAs ? tr(seenAs) : QString());
}

void GuideWindow::showFindBar()
{
    m_findBar->show();
    m_findText->setFocus();
    m_findText->selectAll();
}

void GuideWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Esc closes the find bar first, then the window.
    if (m_findBar->isVisible()) {
        m_findBar->hide();
        m_browser->setFocus();
        return;
    }
    close();
}

QString GuideWindow::pageText(int row)
{
    if (m_pageTexts.isEmpty()) {
        for (const Page& page : kPages) {
            QFile file(QLatin1Char(':') + pageUrl(m_language, QLatin1String(page.file)).path());
            QTextDocument document;
            if (file.open(QIODevice::ReadOnly))
                document.setHtml(QString::fromUtf8(file.readAll()));
            m_pageTexts << document.toPlainText();
        }
    }
    return m_pageTexts.value(row);
}

void GuideWindow::find(bool backward)
{
    const QString text = m_findText->text();
    if (text.isEmpty())
        return;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_browser->find(text, flags)) {
        m_findStatus->clear();
        return;
    }
    // On through the other pages in the order of the contents, and round to this one.
    const int current = m_contents->currentRow();
    const int count = int(kPages.size());
    for (int step = 1; step <= count; ++step) {
        const int row = ((current + (backward ? -step : step)) % count + count) % count;
        if (!pageText(row).contains(text, Qt::CaseInsensitive))
            continue;
        if (row != current)
            showPage(QLatin1String(kPages[row].file));
        QTextCursor cursor = m_browser->textCursor();
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        m_browser->setTextCursor(cursor);
        m_browser->find(text, flags);
        m_findStatus->setText(row == current
                                  ? tr("Went round the guide.")
                                  : tr("Found on the page “%1”.").arg(m_browser->documentTitle()));
        return;
    }
    m_findStatus->setText(tr("Not found in the guide."));
}

#pragma once
// The user's guide: HTML pages kept in the program's resources, shown with their contents beside
// them, back and forward, and a find bar (Ctrl+F). The directory of windows opens it from the
// home's Guide button, the main window's menu and F1 in every new window; there is one, kept
// while it is open.
// Each language has its pages in a folder of its own (fr/, es/, de/; English at the top); the
// window shows the pages of the language the program speaks, and a page a language lacks in
// English. The screenshots are the same for every language. Find searches every page, from the
// one shown on; Esc closes the find bar, then the window.
// Pages show flags drawn by the program (see guideflags.h); those that follow "See flags as" are
// drawn in the colours of the vision set, and every <span class="seen-as"> of the page then says
// which vision it is, in place of the page's own words for the true colours.

#include "pictures/colourvision.h"

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

class GuideWindow : public QWidget
{
    Q_OBJECT
public:
    /** The folder of the pages of `language` in the resources (English for "en" or none). */
    static QString folder(const QString& language = {});
    /** The page `page` (a file name with an optional #anchor) in `language`, or the English
     *  one when that language has no such page. */
    static QUrl pageUrl(const QString& language, const QString& page);
    /** A page's title, as its <title> says. */
    static QString pageTitle(const QString& path);
    /** The guide's pages in the order of its contents: file name and English title. */
    struct Page
    {
        const char* file;
        const char* title;
    };
    static const QList<Page>& pages();

    /** The guide in the language the program speaks. */
    explicit GuideWindow(QWidget* parent = nullptr);
    /** The guide in `language` ("fr"), falling back to English page by page. */
    explicit GuideWindow(const QString& language, QWidget* parent = nullptr);

    /** Shows `page`, a file name of the guide with an optional #anchor. */
    void showPage(const QString& page);
    /** The page shown. */
    QUrl source() const;
    /** Draws the flags that follow "See flags as" as `vision` sees them (None: true colours),
     *  on the page shown and on those shown later. */
    void setVision(colourvision::Deficiency vision);

protected:
    /** Esc closes the find bar, or the window when the find bar is hidden. */
    void keyPressEvent(QKeyEvent* event) override;

private:
    /** Finds the text of the find bar from the cursor on, then in the pages that follow. */
    void find(bool backward);
    /** The plain text of the page at `row` of the contents, in the guide's language. */
    QString pageText(int row);
    void showFindBar();

    QString m_language;
    QListWidget* m_contents = nullptr;
    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findText = nullptr;
    QLabel* m_findStatus = nullptr;
    QStringList m_pageTexts; // read when first searched
};

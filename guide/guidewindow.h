#pragma once
// The user's guide: HTML pages kept in the program's resources, shown with their contents beside
// them, back and forward, and a find bar (Ctrl+F). The wiring opens it from the home's Guide
// button, the main window's menu and F1 in every new window; there is one, kept while it is open.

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
    /** The folder of the pages in the resources. */
    static QString folder();
    /** The guide's pages in the order of its contents: file name and title. */
    struct Page
    {
        const char* file;
        const char* title;
    };
    static const QList<Page>& pages();

    explicit GuideWindow(QWidget* parent = nullptr);

    /** Opens the one guide window at `page` (a file name, "home.html"), or brings it forward. */
    static GuideWindow* open(const QString& page = {});
    /** Makes F1 in `window` open the guide at `page`. */
    static void addHelpKey(QWidget* window, const QString& page = {});

    /** Shows `page`, a file name of the guide with an optional #anchor. */
    void showPage(const QString& page);
    /** The page shown. */
    QUrl source() const;

private:
    void find(bool backward);
    void showFindBar();

    QListWidget* m_contents = nullptr;
    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findText = nullptr;
    QLabel* m_findStatus = nullptr;
};

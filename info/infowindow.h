#pragma once
// The frame shared by the help, About and legal-notice windows: a top-level window with a
// caption, an icon, a white client area at a fixed place on the screen, labels and pictures from
// the window's layout tables, straight lines painted on the background, and a close button that
// hides the window and then discards it. Places and sizes are in twips. The texts of the tables
// are shown in the learner's language (context "info"); the English ones letter for letter.

#include <QWidget>

#include <span>

class ImageControl;

namespace info {

/** Text and line colours of the information windows. */
enum class Ink { Default, Grey, Red };

/** One label: name, place and size (twips), font, colour, alignment and its text (UTF-8). */
struct LabelRow
{
    const char* name;
    int left, top, width, height;
    const char* family;
    double points;
    bool bold, italic;
    Ink ink;
    bool centred;
    const char* text;
};

/** One straight line from (x1, y1) to (x2, y2) in twips, `width` pixels wide. */
struct LineRow
{
    int x1, y1, x2, y2;
    int width;
    Ink ink;
    Qt::PenStyle style;
};

/** Caption, icon resource and the client area's place and size on the screen (twips). */
struct Frame
{
    const char* caption;
    const char* icon;
    int left, top, width, height;
};

/** Whether labels paint the system's window-background colour or let the window show. */
enum class LabelBack { Opaque, Transparent };

class InfoWindow : public QWidget
{
    Q_OBJECT
protected:
    explicit InfoWindow(const Frame& frame);

    /** Adds the labels of a layout table, in table order. */
    void addLabels(std::span<const LabelRow> rows, LabelBack back);
    /** Sets the lines painted on the background. */
    void setLines(std::span<const LineRow> rows) { m_lines = rows; }
    /** Adds a picture at a place and size in twips; it does not react to the mouse. */
    ImageControl* addPicture(const char* name, int left, int top, int width, int height);
    /** Adds a clickable picture with the hand pointer, a screen-reader name and a tooltip. */
    ImageControl* addButton(const char* name, int left, int top, int width, int height,
                            const QString& description);
    /** Adds the flag P close button: hides the window, then closes and discards it. */
    void addCloseButton(int left, int top, int width, int height);

    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const LineRow> m_lines;
};

} // namespace info

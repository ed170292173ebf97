#pragma once
// The two-flag signals window: an index of letter buttons under a title, and twenty panels of
// signals below it, one shown at a time, the window made just tall enough for it. The main
// window's two-flag button asks the directory of windows for it; it closes itself with its own
// button. It owns its controls and its saved height.

#include "codes/catalogue.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;

class ICS2 : public QWidget
{
    Q_OBJECT
public:
    ICS2();

    /** Hides the twenty signal panels. */
    void FramesOff();

    /** The window's outer height at load, given back when it closes (twips). */
    std::int16_t savedHeight() const { return SavedHeight; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildIndex();
    void buildPanels();
    void showPanel(twoflag::Panel panel);
    void closeButtonClicked();

    void setOuterSize(int widthTwips, int heightTwips);
    void setOuterHeight(int heightTwips);
    void fitToOuterSize();
    QSize frameExtent() const;

    std::int16_t SavedHeight = 1895; // the outer height at load, given back on close (twips)
    std::array<QFrame*, twoflag::kPanelCount> m_frames{};
    std::array<QLabel*, twoflag::kPanelCount> m_buttons{};
    QSize m_outerSize;   // the outer size last set, in pixels
    QSize m_fittedFrame; // the frame extent the client size was last fitted to
};

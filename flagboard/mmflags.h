#pragma once
// The main window: the forty flag thumbnails, the presentation of the chosen flag (large picture,
// name, meaning, spelled-out Morse and the lamp) and the five picture buttons (help, two-flag
// signals, Morse replay, About, exit). It owns the flag table's current choice and the Morse
// sounder. The directory of windows (wiring/) creates it and opens what its help, two-flag and
// About buttons ask for; the thumbnails, the keyboard and the buttons drive it.

#include "codes/flagtable.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class ImageControl;
class MorseSounder;
class QLabel;
class QMenu;
class WavePlayer;
namespace labels {
class Label;
}

class MMFlags : public QWidget
{
    Q_OBJECT
public:
    /** The window plays its Morse through `player`. */
    explicit MMFlags(std::unique_ptr<WavePlayer> player, QWidget* parent = nullptr);
    ~MMFlags() override;

    /** Presents flag `index`: border, picture, name, meaning, Morse; then makes it current. */
    void ShowFlag(FlagIndex index);
    /** Plays the Morse of flag `index` as sound, lamp and text. */
    void DoMorse(FlagIndex index);
    /** Ends the program at once: no further sound, every window closed. */
    void endProgram();

    /** The context menu (right click, Menu key, Shift+F10). Start-up adds the entries of the
     *  other windows at the top; the window's own picture buttons follow. */
    QMenu* contextMenu() const { return m_menu; }

    /** The flag whose presentation finished last (numeral zero before any choice). */
    FlagIndex currentFlag() const { return CurrentFlag; }
    MorseSounder& sounder() { return *m_sounder; }
    /** The program's one sound player, for the sounders of other windows. */
    WavePlayer& player() { return *m_player; }
    /** How many presentations are asked for or under way. */
    int presentationDepth() const { return int(m_presenting.size()); }

signals:
    // The picture buttons and their menu entries that open other windows.
    void helpRequested();
    void twoFlagRequested();
    void aboutRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitleAndThumbnails();
    void buildPresentation();
    void buildButtons();
    void buildMenu();
    void loadBigFlag(FlagIndex index);
    void replayMorse();

    std::unique_ptr<WavePlayer> m_player;
    std::unique_ptr<MorseSounder> m_sounder;
    FlagIndex CurrentFlag = 0;
    // Flags whose presentation is asked for or under way, latest last.
    std::vector<FlagIndex> m_presenting;
    // The last key let go, and when (the window system's time), to recognise a repeat.
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;

    std::array<ImageControl*, kFlagCount> Image1{};
    ImageControl* BigFlag = nullptr;
    labels::Label* FlagName = nullptr;
    labels::Label* SpecialMeaning = nullptr;
    labels::Label* Morse = nullptr;
    ImageControl* Flash = nullptr;
    ImageControl* PlayMorse = nullptr;
    QMenu* m_menu = nullptr;
};

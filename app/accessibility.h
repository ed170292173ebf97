#pragma once
// How the program's controls show to assistive technology (screen readers over AT-SPI): a
// picture that reacts to a click is a push button whose press action does what the click does,
// a picture that does not is a graphic with a short description, and a label of a layout table
// is static text whose changes are announced. The picture control and the labels install this
// themselves; windows mark the labels they make clickable and the widgets that only show.

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace accessibility {

/** Installs the program's accessible interfaces; the controls call it, once is enough. */
void install();

/** Makes `widget` a push button to assistive technology whose press action calls `press`. */
void setPressAction(QWidget* widget, std::function<void()> press);

/** Makes `widget` a graphic to assistive technology, described by `description`. */
void setGraphic(QWidget* widget, const QString& description);

/** Tells assistive technology that the text of `label` changed. */
void announceTextChange(QLabel* label);

/** Runs `action` from the event loop, unless `widget` is gone or cannot be clicked by then. */
void pressLater(QWidget* widget, std::function<void()> action);

} // namespace accessibility

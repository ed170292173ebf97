#pragma once
// What was keyed beside the ideal: two rows, the key as it went and the same text sent at the
// sender's own speed with the standard lengths, each element drawn as a bar and each gap as room
// between bars, the worst elements and gaps framed and marked with a triangle. The sending page
// shows it after each text.

#include "keying/keyreading.h"

#include <QWidget>

class KeyTimeline : public QWidget
{
    Q_OBJECT
public:
    explicit KeyTimeline(QWidget* parent = nullptr);

    /** Draws `reading`; an empty one clears the rows. */
    void setReading(const keying::Reading& reading);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    keying::Reading m_reading;
};

#pragma once
// The learner's colour-vision choices and where they are kept: the "vision/" keys of the
// application's settings file. "mine" is the learner's own colour vision (pairs it leaves with
// no cue are not drilled); "see-as" shows the flags of the progress window, the flashcards and
// the guide's page on colour vision as another vision sees them. Each holds "", "protan",
// "deutan" or "tritan"; anything else reads as "".

#include <QString>

struct VisionSettings
{
    QString mine;
    QString seeAs;

    bool operator==(const VisionSettings&) const = default;

    /** Reads the settings from the application's settings file. */
    static VisionSettings load();
    /** Writes them there. */
    void save() const;
    /** The key as kept: one of the three visions, or "" for anything else. */
    static QString valid(const QString& key);
};

#pragma once
// The Preferences dialog: the courses, the exam date, questions per session, new cards per day
// and the desired retention, the colour-vision choices, and a way to keep progress in step with
// other computers through a shared folder (its own dialog). Every change applies at once: it is
// saved to the settings file and announced, so that the wiring can pass it on (the retention to the
// progress store, the courses to the home). The Morse settings keep their own dialog, opened from
// here. The directory of windows opens it from the practice home; there is one, non-modal, kept
// while the program runs.

#include "learning/practicesettings.h"
#include "learning/visionsettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QKeySequenceEdit;
class QSpinBox;

class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    /** A dialog showing the saved preferences. */
    explicit PreferencesDialog(QWidget* parent = nullptr);

    /** The values the controls show. */
    PracticeSettings settings() const;
    /** Shows the saved preferences again (the courses may have changed on the home). */
    void reload();

signals:
    /** A control changed a value; the preferences are saved already. */
    void settingsChanged(const PracticeSettings& settings);
    /** A colour-vision choice changed; it is saved already. */
    void visionChanged(const VisionSettings& vision);
    /** The learner asked for the Morse settings. */
    void morseSettingsRequested();
    /** The learner asked to keep progress in step through a shared folder. */
    void syncRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSettings(const PracticeSettings& settings);
    void apply();
    void applyLanguage();

    QList<QCheckBox*> m_courses; // in the course table's order
    QCheckBox* m_hasExamDate = nullptr;
    QDateEdit* m_examDate = nullptr;
    QSpinBox* m_questions = nullptr;
    QSpinBox* m_newPerDay = nullptr;
    QSpinBox* m_retention = nullptr; // percent
    QCheckBox* m_gradeBySpeed = nullptr;
    QCheckBox* m_seenConditions = nullptr;
    QComboBox* m_language = nullptr; // item data: the language code, empty for the system's
    QKeySequenceEdit* m_sendingKey = nullptr;
    QComboBox* m_myVision = nullptr; // item data: the vision's key, empty for typical vision
    QComboBox* m_seeAs = nullptr;    // item data: the vision's key, empty for true colours
    QFormLayout* m_form = nullptr;
    bool m_showing = false; // the controls are being set from settings, not by the user
};

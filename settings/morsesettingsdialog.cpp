#include "settings/morsesettingsdialog.h"

#include "codes/flagtable.h"
#include "morse/morsesounder.h"
#include "settings/dialogparts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <string_view>
#include <vector>

namespace {

using dialogparts::named;

constexpr std::string_view kTestWord = "PARIS";

} // namespace

MorseSettingsDialog::MorseSettingsDialog(WavePlayer& player, QWidget* parent)
    : QDialog(parent), m_sounder(std::make_unique<MorseSounder>(player))
{
    setObjectName(QStringLiteral("morseSettingsDialog"));
    setWindowTitle(tr("Morse settings"));
    setAccessibleName(tr("Morse settings"));

    m_recorded =
        named(new QCheckBox(tr("Play as &recorded"), this), "recorded", tr("Play as recorded"));
    m_recorded->setToolTip(tr("The program's own sound files at their own speed and pitch"));

    m_wpm = named(new QSpinBox(this), "wpm", tr("Character speed"));
    m_wpm->setRange(MorseSettings::kMinWpm, MorseSettings::kMaxWpm);
    m_wpm->setSuffix(tr(" words a minute"));

    m_effectiveWpm = named(new QSpinBox(this), "effectiveWpm", tr("Effective speed"));
    m_effectiveWpm->setRange(MorseSettings::kMinWpm, MorseSettings::kMaxWpm);
    m_effectiveWpm->setSuffix(tr(" words a minute"));
    m_effectiveWpm->setToolTip(
        tr("Below the character speed, the gaps between characters and words grow"));

    m_toneHz = named(new QSpinBox(this), "toneHz", tr("Tone pitch"));
    m_toneHz->setRange(MorseSettings::kMinToneHz, MorseSettings::kMaxToneHz);
    m_toneHz->setSingleStep(10);
    m_toneHz->setSuffix(tr(" Hz"));

    m_volume = named(new QSlider(Qt::Horizontal, this), "volume", tr("Volume"));
    m_volume->setRange(0, MorseSettings::kMaxVolume);
    m_volume->setPageStep(10);
    m_volumeText = named(new QLabel(this), "volumeText", tr("Volume in percent"));
    m_volumeText->setMinimumWidth(
        m_volumeText->fontMetrics().horizontalAdvance(tr("%1 %").arg(100)));
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(m_volume, 1);
    volumeRow->addWidget(m_volumeText);

    m_test = named(new QPushButton(tr("&Test"), this), "test", tr("Test: play PARIS"));
    m_test->setToolTip(tr("Plays \"PARIS\" at these settings"));
    m_test->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(m_recorded);
    form->addRow(tr("&Character speed:"), m_wpm);
    form->addRow(tr("&Effective speed:"), m_effectiveWpm);
    form->addRow(tr("&Pitch:"), m_toneHz);
    auto* volumeLabel = new QLabel(tr("&Volume:"), this);
    volumeLabel->setBuddy(m_volume); // a row of two widgets gets no buddy of its own
    form->addRow(volumeLabel, volumeRow);
    form->addRow(m_test);

    auto* buttons =
        named(new QDialogButtonBox(QDialogButtonBox::Close, this), "buttons", tr("Dialog buttons"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("close"));
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons);

    showSettings(MorseSettings::load());

    connect(m_recorded, &QCheckBox::toggled, this, &MorseSettingsDialog::apply);
    connect(m_wpm, &QSpinBox::valueChanged, this, &MorseSettingsDialog::apply);
    connect(m_effectiveWpm, &QSpinBox::valueChanged, this, &MorseSettingsDialog::apply);
    connect(m_toneHz, &QSpinBox::valueChanged, this, &MorseSettingsDialog::apply);
    connect(m_volume, &QSlider::valueChanged, this, &MorseSettingsDialog::apply);
    connect(m_test, &QPushButton::clicked, this, &MorseSettingsDialog::playTest);
}

MorseSettingsDialog::~MorseSettingsDialog() = default;

MorseSettings MorseSettingsDialog::settings() const
{
    return MorseSettings{.recorded = m_recorded->isChecked(),
                         .wpm = m_wpm->value(),
                         .effectiveWpm = m_effectiveWpm->value(),
                         .toneHz = m_toneHz->value(),
                         .volume = m_volume->value()}
        .clamped();
}

void MorseSettingsDialog::playTest()
{
    morse::Word patterns;
    for (const char c : kTestWord)
        patterns << morse::pattern(FlagTable[std::size_t(flagForCodeChar(c))].pattern);
    m_sounder->playWord(patterns);
}

void MorseSettingsDialog::hideEvent(QHideEvent* event)
{
    m_sounder->cutShort(); // a closed dialog plays no more
    QDialog::hideEvent(event);
}

void MorseSettingsDialog::showSettings(const MorseSettings& settings)
{
    m_showing = true;
    const MorseSettings s = settings.clamped();
    m_recorded->setChecked(s.recorded);
    m_wpm->setValue(s.wpm);
    m_effectiveWpm->setMaximum(s.wpm);
    m_effectiveWpm->setValue(s.effectiveWpm);
    m_toneHz->setValue(s.toneHz);
    m_volume->setValue(s.volume);
    m_volumeText->setText(tr("%1 %").arg(s.volume));
    // Pitch and speeds belong to synthesised Morse; the volume applies to both.
    for (QWidget* w : {static_cast<QWidget*>(m_wpm), static_cast<QWidget*>(m_effectiveWpm),
                       static_cast<QWidget*>(m_toneHz)})
        w->setEnabled(!s.recorded);
    m_sounder->setSettings(s);
    m_showing = false;
}

void MorseSettingsDialog::apply()
{
    if (m_showing)
        return;
    const MorseSettings s = settings();
    showSettings(s); // the effective speed's maximum follows the character speed
    s.save();
    emit settingsChanged(s);
}

#include "settings/InterfaceTab.h"

#include "data/DataBaseModule.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "settings/SettingsEvents.h"
#include "state/Globals.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

/// A state of a cue detail, with the place of its sample and its two colour fields.
struct CueStateColour
{
    const char* caption;
    QRect box;
    QColor INT_Config::*light;
    QColor INT_Config::*dark;
};

namespace {

using Colours = INT_Config::Colours;
using Versions = INT_Config::Versions;

constexpr std::array cueStates{
    CueStateColour{
        "InActive", {283, 23, 82, 60}, &INT_Config::CueNotActiveColour, &INT_Config::CueNotActiveColourDM},
    CueStateColour{"Active", {375, 23, 82, 60}, &INT_Config::CueActiveColour, &INT_Config::CueActiveColourDM},
    CueStateColour{"Continuation",
                   {467, 23, 89, 60},
                   &INT_Config::CueContinuationColour,
                   &INT_Config::CueContinuationColourDM},
};

constexpr QPoint firstRadioButton(150, 15);

ThemeColour sampleColour(const CueStateColour& state, Colours scheme)
{
    if (scheme == Colours::Monochrome)
        return {INT_Config::monochromeColour, INT_Config::monochromeColour};
    if (scheme == Colours::Custom)
        return {Globals::InterfaceConfig.*state.light, Globals::InterfaceConfig.*state.light};
    const INT_Config defaults;
    return {defaults.*state.light, defaults.*state.dark};
}

} // namespace

InterfaceTab::InterfaceTab()
{
    Form colours = addGroup("Cue detail colours", 16, 106);
    Int_CueColourRadio =
        addRadioButtons(colours, firstRadioButton, {"Default colour", "Monochrome", "Custom"});
    addSamples(colours);

    Form reminder = addGroup("Save Show", 138, 80);
    Int_SaveShow15 =
        addRadioButtons(reminder, firstRadioButton, {"Warn every 15 mins", "No warning or save"});

    Form versions = addGroup("Max PDF's to keep", 234, 80);
    Int_MaxPDFRadio = addRadioButtons(versions, firstRadioButton, {"Unlimited", "Only keep"});
    Int_MaxPDFCount = versions.textField({240, 42, 60, 22});
    Int_MaxPDFCount->setEnabled(false);

    connect(Int_CueColourRadio, &QButtonGroup::idToggled, this, &InterfaceTab::INT_SetBoxColours);
    connect(Int_MaxPDFRadio->button(int(Versions::KeepNewest)), &QAbstractButton::toggled, Int_MaxPDFCount,
            &QWidget::setEnabled);
    INT_SetControls(Globals::InterfaceConfig);
}

Form InterfaceTab::addGroup(const QString& caption, int top, int height)
{
    Form form(*Form(*this).add<QGroupBox>({14, top, 570, height}));
    form.label(caption, {16, firstRadioButton.y(), 120, 20});
    return form;
}

void InterfaceTab::addSamples(Form& form)
{
    for (const CueStateColour& state : cueStates) {
        auto* rectangle = form.add<Panel>(state.box, ThemeColour(), Panel::Border::Black);
        rectangle->setCursor(Qt::PointingHandCursor);
        rectangle->installEventFilter(this);

        QLabel* label = Form(*rectangle).label(state.caption, rectangle->rect(), {.align = Qt::AlignHCenter});
        setColour(*label, QPalette::WindowText, Qt::black);
        m_samples.push_back({state, rectangle, label});
    }
}

QString InterfaceTab::save()
{
    // A count below 1 would have the next PDF job delete every version, the new one too.
    if (Int_MaxPDFRadio->checkedId() == int(Versions::KeepNewest)
        && Text::toInteger(Int_MaxPDFCount->text()) < 1)
        throw Problem("You need to input a number of 1 or more for Only keep...");

    INT_Config& cfg = Globals::InterfaceConfig;
    INT_ReadControls(cfg);
    cfg.WriteProps(DataBaseModule::MyDB());
    cfg.SaveShow15Session = cfg.SaveShow15;

    // Shows the number of versions that was really stored.
    INT_SetControls(cfg);
    emit SettingsEvents::instance().cueColoursChanged();
    return "Saved Interface settings";
}

void InterfaceTab::INT_SetControls(const INT_Config& cfg)
{
    choose(*Int_CueColourRadio, qint64(cfg.CueColourOption));
    choose(*Int_SaveShow15, qint64(cfg.SaveShow15));
    choose(*Int_MaxPDFRadio, qint64(cfg.MaxPDFOpt));
    if (cfg.MaxPDFOpt == Versions::KeepNewest)
        Int_MaxPDFCount->setText(QString::number(cfg.MaxPDFcount));
}

void InterfaceTab::INT_ReadControls(INT_Config& cfg) const
{
    cfg.CueColourOption = Colours(Int_CueColourRadio->checkedId());
    if (cfg.CueColourOption != Colours::Monochrome) {
        for (const CueStateColour& state : cueStates) {
            const ThemeColour colour = sampleColour(state, cfg.CueColourOption);
            cfg.*state.light = colour.light;
            cfg.*state.dark = colour.dark;
        }
    }

    cfg.SaveShow15 = INT_Config::Reminder(Int_SaveShow15->checkedId());

    // Save has made sure of a count of at least 1; a lower one stored earlier, kept under Unlimited, gives
    // way to the default.
    cfg.MaxPDFOpt = Versions(Int_MaxPDFRadio->checkedId());
    if (cfg.MaxPDFOpt == Versions::KeepNewest)
        cfg.MaxPDFcount = Text::toInteger(Int_MaxPDFCount->text());
    else if (cfg.MaxPDFcount < 1)
        cfg.MaxPDFcount = INT_Config().MaxPDFcount;
}

void InterfaceTab::INT_SetBoxColours()
{
    for (const Sample& sample : m_samples)
        sample.rectangle->setFill(sampleColour(sample.state, Colours(Int_CueColourRadio->checkedId())));
}

bool InterfaceTab::eventFilter(QObject* watched, QEvent* event)
{
    const auto sample = std::ranges::find(m_samples, watched, &Sample::rectangle);
    if (event->type() != QEvent::MouseButtonPress || sample == m_samples.end())
        return false;
    GetColour(*sample);
    return true;
}

void InterfaceTab::GetColour(const Sample& sample)
{
    for (const Sample& each : m_samples)
        each.label->setFont(Appearance::font(Appearance::defaultTextSize, &each == &sample));

    // The pick holds from now on, though only Save stores it.
    QColor& field = Globals::InterfaceConfig.*sample.state.light;
    const std::optional<QColor> picked = Dialogs::chooseColour(field, "Select a Color");
    if (!picked)
        return;
    field = *picked;
    choose(*Int_CueColourRadio, qint64(Colours::Custom));
    INT_SetBoxColours();
    emit SettingsEvents::instance().cueColoursChanged();
}

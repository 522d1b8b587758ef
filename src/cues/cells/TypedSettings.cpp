/*
 * Turns the typed settings of a cue detail into control text and back, driven by one table. Each
 * entry of typedSettings() pairs a control with two plain functions: toText reads the record, and
 * fromText writes it. shownFor() and read() wrap these, so that an empty setting shows its
 * placeholder and a typed choice takes the spelling of the list.
 */
#include "cues/cells/TypedSettings.h"

#include "cues/cells/CallerFullDetailContainer.h"
#include "platform/Text.h"
#include "state/ValueLists.h"

namespace {

// The member pointer is a template argument, so each instance is an ordinary function that fits
// the toText pointer of the table. A lambda with a capture would not fit there.
template <QString CueDetail::*setting>
QString storedText(const CueDetail& detail)
{
    return detail.*setting;
}

template <QString CueDetail::*setting>
void storeText(CueDetail& detail, const QString& text)
{
    detail.*setting = text;
}

QString frameText(const CueDetail& detail)
{
    return QString::number(detail.SpotFrame);
}

void storeFrame(CueDetail& detail, const QString& text)
{
    // An emptied field stores frame 1, so clearing the text never depends on how an empty string
    // converts.
    detail.SpotFrame = text.isEmpty() ? 1 : Text::toInteger(text);
}

// "OFF" begins with no number, and so is timeOff.
void storeTime(CueDetail& detail, const QString& text)
{
    // Only "ON", in any letter case, gets the special value; other text goes through the number
    // conversion.
    detail.Time = Text::same(text, u"ON") ? CueDetail::timeOn : Text::toInteger(text);
}

// "fade up" is the list's "FADE UP".
QString asListed(const QStringList& choices, const QString& text)
{
    // The first match wins. Text that matches no choice comes back unchanged, so a value outside
    // the list can still be typed and shown.
    const auto choice =
        std::ranges::find_if(choices, [&](const QString& choice) { return Text::same(choice, text); });
    return choice == choices.end() ? text : *choice;
}

} // namespace

QString TypedSetting::shownFor(const CueDetail& detail) const
{
    const QString text = toText(detail);
    return text.isEmpty() ? placeholder : asListed(choices, text);
}

void TypedSetting::read(const QString& typed, CueDetail& detail) const
{
    // The placeholder is real text in the field, so it must be turned back into an empty setting
    // here. Otherwise leaving an empty location untouched would store "Enter location  .." as the
    // location.
    fromText(detail, Text::same(typed, placeholder) ? QString() : asListed(choices, typed));
}

const std::vector<TypedSetting>& typedSettings()
{
    using namespace CallerFullDetailContainer;
    using namespace Globals::spotdict;

    // Built on the first call and then shared, so the choices are copies of the lists as they
    // stood at that moment. The initializers must follow the order of the struct's members, and a
    // member left out keeps its default: Location has no choices and so becomes a plain text field
    // with text size 14.
    static const std::vector<TypedSetting> settings{
        {.field = DetailField::Action,
         .name = "ActionText",
         .box = actionBox,
         .choices = Actions.names,
         .toolTip = "Click to select action",
         .toText = actionText,
         .fromText = storeText<&CueDetail::Actions>},
        {.field = DetailField::Intensity,
         .name = "IntensityText",
         .box = intensityBox,
         .textSize = 12,
         .choices = Intensities.names,
         .limit = 4,
         .toolTip = "Enter Intensity or use dropdown",
         .toText = storedText<&CueDetail::Intensity>,
         .fromText = storeText<&CueDetail::Intensity>},
        {.field = DetailField::Size,
         .name = "SizeText",
         .box = sizeBox,
         .textSize = 12,
         .choices = Sizes.names,
         .limit = 5,
         .toolTip = "Enter Size or use dropdown",
         .toText = storedText<&CueDetail::Size>,
         .fromText = storeText<&CueDetail::Size>},
        {.field = DetailField::Frame,
         .name = "FrameText",
         .box = frameBox,
         .textSize = 12,
         .choices = {"1", "2", "3", "4", "5", "6"},
         .limit = 6,
         .toolTip = "Enter Frames or use dropdown",
         .toText = frameText,
         .fromText = storeFrame},
        {.field = DetailField::Time,
         .name = "TimeText",
         .box = timeBox,
         .textSize = 12,
         .choices = Times.names,
         .limit = 3,
         .toolTip = "Enter Time or use dropdown",
         .toText = timeText,
         .fromText = storeTime},
        {.field = DetailField::Location,
         .name = "LocationText",
         .box = locationBox,
         .toolTip = "Add location details",
         .placeholder = "Enter location  ..",
         .toText = storedText<&CueDetail::Location>,
         .fromText = storeText<&CueDetail::Location>},
        {.field = DetailField::Notes,
         .name = "notesText",
         .box = notesBox,
         .toolTip = "Add guidance notes",
         .placeholder = "Enter notes ..",
         .toText = storedText<&CueDetail::Notes>,
         .fromText = storeText<&CueDetail::Notes>},
    };
    return settings;
}

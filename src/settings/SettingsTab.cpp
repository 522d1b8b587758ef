#include "settings/SettingsTab.h"

#include "ui/common/Form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

int entryFor(qint64 index, qsizetype count)
{
    return index >= 0 && index < count ? int(index) : 0;
}

} // namespace

QButtonGroup* SettingsTab::addRadioButtons(Form& form, QPoint topLeft, const QStringList& captions)
{
    constexpr int pitch = 28;
    auto* group = new QButtonGroup(this);
    for (int index = 0; index < captions.size(); ++index) {
        const QRect box(topLeft + QPoint(0, index * pitch), QSize(80, 20));
        group->addButton(form.radioButton(captions[index], box), index);
    }
    return group;
}

void SettingsTab::addCaption(Form& form, const QString& caption, QWidget& control)
{
    // The form widens the label leftward.
    const QRect box(control.x() - 9, control.y(), 1, control.height());
    form.label(caption, box, {.align = Qt::AlignRight})->setBuddy(&control);
}

void SettingsTab::choose(QButtonGroup& radioButtons, qint64 index)
{
    radioButtons.button(entryFor(index, radioButtons.buttons().size()))->setChecked(true);
}

void SettingsTab::choose(QComboBox& popup, qint64 index)
{
    popup.setCurrentIndex(entryFor(index, popup.count()));
}

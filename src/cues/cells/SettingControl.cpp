#include "cues/cells/SettingControl.h"

#include "cues/cells/CellCanvas.h"
#include "cues/cells/TypedSettings.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

#include <QLineEdit>
#include <QTextDocument>

SettingControl::SettingControl(const TypedSetting& setting, Form& form)
    : m_setting(setting)
{
    if (setting.choices.isEmpty()) {
        m_field = form.textField(setting.box);
        m_field->installEventFilter(this);
    } else {
        m_list = form.popupMenu(setting.box, setting.choices);
        m_list->allowTyping(setting.limit);
        m_list->setToolTip(setting.toolTip);
        m_field = m_list->lineEdit();
    }
    widget().setObjectName(setting.name);
    widget().setFont(Appearance::font(setting.textSize));
    setParent(&widget());
}

QWidget& SettingControl::widget() const
{
    return m_list ? static_cast<QWidget&>(*m_list) : *m_field;
}

void SettingControl::show(const CueDetail& detail)
{
    const QString text = m_setting.shownFor(detail);
    if (m_list)
        showChoice(text);
    else
        showText(text);
    m_saved = m_field->text();

    // A text that is too long shows its start, and whoever types on does not run into a placeholder.
    if (widget().window()->focusWidget() != &widget())
        m_field->setCursorPosition(0);
    else if (text == m_setting.placeholder)
        m_field->selectAll();
}

// A value that the list does not offer stays at its top for as long as the pop-up is open.
void SettingControl::showChoice(const QString& text)
{
    if (m_list->findText(text) < 0)
        m_list->insertItem(0, text);
    m_list->setCurrentIndex(m_list->findText(text));
}

void SettingControl::showText(const QString& text)
{
    if (text != m_field->text())
        m_field->setText(text);

    // A note is often longer than its field.
    if (text == m_setting.placeholder)
        m_field->setToolTip(m_setting.toolTip);
    else if (m_setting.field == DetailField::Notes)
        m_field->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void SettingControl::FixColours(const QColor& ground)
{
    if (m_list)
        return;
    const QColor ink = legibleOn(ground, Qt::black);
    setColour(*m_field, QPalette::Base, ground);
    setColour(*m_field, QPalette::Text, ink);
    // The usual blue selection would vanish on a blue cell.
    setColour(*m_field, QPalette::Highlight, ink);
    setColour(*m_field, QPalette::HighlightedText, ground);
}

bool SettingControl::isEdited() const
{
    return m_field->text() != m_saved;
}

void SettingControl::read(CueDetail& detail) const
{
    m_setting.read(m_field->text(), detail);
}

// A click selects the placeholder, so that typing replaces it instead of running into it.
bool SettingControl::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_field->text() == m_setting.placeholder)
        m_field->selectAll();
    return false;
}

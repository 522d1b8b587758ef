#pragma once

#include <QObject>

class ComboBox;
class Form;
class QLineEdit;
struct CueDetail;
struct TypedSetting;

/// The combo box or text field of one typed setting. It remembers the text it was given, so that it can
/// tell an edit from a look.
class SettingControl : public QObject
{
public:
    /// Belongs to the control that it adds to the form.
    SettingControl(const TypedSetting& setting, Form& form);

    const TypedSetting& setting() const { return m_setting; }
    QWidget& widget() const;

    void show(const CueDetail& detail);
    /// For the ground of a text field; a combo box keeps the colours of the appearance.
    void FixColours(const QColor& ground);

    bool isEdited() const;
    void read(CueDetail& detail) const;

protected:
    bool eventFilter(QObject* field, QEvent* event) override;

private:
    void showChoice(const QString& text);
    void showText(const QString& text);

    const TypedSetting& m_setting;
    ComboBox* m_list = nullptr;
    QLineEdit* m_field;
    QString m_saved;
};

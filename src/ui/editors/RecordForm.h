#pragma once

#include "ui/common/Form.h"

#include <vector>

struct ValueList;

/// A form whose controls stand for fields of a record. Each control starts with its field's value, and
/// the field must outlive it.
class RecordForm : public Form
{
public:
    using Form::Form;

    /// A limit of 0 is none.
    QLineEdit* line(QString& field, const QRect& box, int limit = 0);
    TextArea* lines(QString& field, const QRect& box, int limit);
    /// A code outside the list shows as no choice, and stays until the user picks one.
    ComboBox* choice(qint64& field, const QRect& box, const ValueList& list);
    /// A picture that the user picks goes into the field at once, scaled down to fit `largest`.
    QWidget* picture(QByteArray& field, const QRect& box, QSize largest);

    /// Copies the record into the controls.
    void SetControls() const;
    /// The same for the controls that lie within `area`.
    void SetControls(const QRect& area) const;
    /// Copies the controls into the record, as typed.
    void ReadControls() const;

private:
    struct Binding
    {
        const QWidget* control;
        std::function<void()> set;
        std::function<void()> read;
    };

    void bind(Binding binding);
    template <class Control>
    Control* bindText(QString& field, Control* control);

    std::vector<Binding> m_bindings;
};

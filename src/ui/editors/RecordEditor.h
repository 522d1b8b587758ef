#pragma once

#include "data/DataBaseModule.h"
#include "ui/common/Window.h"
#include "ui/editors/RecordForm.h"

#include <QPushButton>

/// A modal window that creates or changes one record, as in `ShowInfo(show).showModal()`.
///
/// It works on a draft. The opener's record changes only when Save has stored it, so a new record whose
/// `ID` is still 0 afterwards was not saved.
template <class Record, void (Record::*store)(Database&)>
class RecordEditor : public Window
{
protected:
    RecordEditor(const Frame& frame, Record& record)
        : Window(frame)
        , m_draft(record)
        , m_form(*this)
        , m_record(record)
    {
    }

    /// Why the draft cannot be saved, in the words for the user; empty when it can.
    virtual QString refusal() const = 0;

    void addButtons(const QRect& saveBox, const QRect& cancelBox)
    {
        SaveButton = m_form.button("Save", saveBox, [this] { save(); });
        CancelButton = m_form.button("Cancel", cancelBox, [this] { close(); });
        Globals::SwapButtons_OK_Cancel(*SaveButton, *CancelButton);
        setButtons(SaveButton, CancelButton);
    }

    static constexpr TextStyle headingStyle{.size = 20, .align = Qt::AlignHCenter};

    Record m_draft;
    RecordForm m_form;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void save()
    {
        m_form.ReadControls();
        if (const QString reason = refusal(); !reason.isEmpty())
            throw Problem(reason);
        (m_draft.*store)(DataBaseModule::MyDB());
        m_record = m_draft;
        close();
    }

    Record& m_record;
};

/// The refusal of a required text. Blanks pass.
inline QString refuseEmpty(const QString& text, const char* name)
{
    return text.isEmpty() ? QStringLiteral("We cannot Save with a blank ") + name : QString();
}

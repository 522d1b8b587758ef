/*
 * Edits e-mail addresses in a grid whose row n stands for m_spots[n]. A changed cell reports to
 * addressEdited(), which enables Save for an acceptable address and otherwise starts a timer that
 * leads to refuse(), where the message appears and the cell reopens. save() stores the acceptable
 * rows, goes on past the others and returns to the first new bad one.
 */
#include "ui/editors/SpotEmailWindow.h"

#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "data/Schema.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "state/Globals.h"
#include "ui/common/Form.h"
#include "ui/common/RecordList.h"

#include <QEvent>
#include <QPushButton>

using DataBaseModule::MyDB;

namespace {

constexpr int addressColumn = 1;

// An empty address passes, since that is how one is deleted.
bool acceptable(const QString& address)
{
    return address.isEmpty() || Globals::CheckEmail(address);
}

} // namespace

SpotEmailWindow::SpotEmailWindow()
    : Window({.title = "Spot Email", .size = {600, 400}})
    , m_spots(Globals::GetSpotsCommon(Globals::CurrentShow.value().ID, MyDB()))
{
    Form form(*this);
    form.label("Spot Email", {20, 10, 239, 42}, {.size = 30});
    CreateSpotsEmailList(form);

    SaveEmailButton = form.button("Save email Addresses", {418, 360, 162, 20}, [this] { save(); });
    SaveEmailButton->setEnabled(false);
    // Lets eventFilter() see a press that the button, while disabled, would ignore.
    SaveEmailButton->installEventFilter(this);
    QPushButton* CancelButton = form.button("Cancel", {326, 360, 80, 20}, [this] { close(); });
    CancelButton->setToolTip("Exit without saving");
    Globals::SwapButtons_OK_Cancel(*SaveEmailButton, *CancelButton);
    setButtons(nullptr, CancelButton);

    // If a click took the focus from a cell, that cell's refusal would swallow the click.
    SaveEmailButton->setFocusPolicy(Qt::NoFocus);
    CancelButton->setFocusPolicy(Qt::TabFocus);

    // The interval stays 0, so the timer fires when the event loop next runs, after
    // addressEdited() has returned.
    m_refusal.setSingleShot(true);
    m_refusal.callOnTimeout([this] { refuse(m_refusedRow); });
}

void SpotEmailWindow::CreateSpotsEmailList(Form& form)
{
    std::vector<RecordList::Row> rows;
    for (const Spot& spot : m_spots)
        rows.push_back({spot.ID, {QString::number(spot.SpotNum), spot.Email}});

    const std::vector<RecordList::Column> columns{{"Spot", 8},
                                                  {"Email Address", 92, RecordList::Kind::Editable}};
    SpotsEmailList = form.add<RecordList>({20, 64, 560, 284}, columns, RecordList::Look());
    SpotsEmailList->setRows(rows, {"No Spots have been found - create a New Spot", addressColumn});
    // Connected after setRows(), so that filling the grid cannot reach addressEdited(), which uses
    // the SaveEmailButton that the constructor makes only later.
    connect(SpotsEmailList, &RecordList::cellChanged, this, &SpotEmailWindow::addressEdited);
}

void SpotEmailWindow::Event_Close()
{
    // Ending the edit may start the refusal timer, so the timer is stopped second. Otherwise the
    // message could come up after the window has closed.
    finishEditing();
    m_refusal.stop();
}

bool SpotEmailWindow::eventFilter(QObject*, QEvent* event)
{
    // Save is grey while the first address is being typed. A click on it ends that edit, and then counts.
    if (event->type() == QEvent::MouseButtonPress && !SaveEmailButton->isEnabled())
        finishEditing();
    // The press goes on to the button, which addressEdited() has enabled by now if the address was
    // acceptable.
    return false;
}

void SpotEmailWindow::finishEditing()
{
    SpotsEmailList->setCurrentItem(nullptr);
}

void SpotEmailWindow::addressEdited(int row)
{
    if (acceptable(SpotsEmailList->textAt(row, addressColumn))) {
        SaveEmailButton->setEnabled(true);
        return;
    }
    // The cell can be opened again only once its editor has gone.
    m_refusedRow = row;
    m_refusal.start();
}

void SpotEmailWindow::refuse(int row)
{
    // save() comes here directly, perhaps after its finishEditing() has started the timer.
    // Stopping it keeps the refusal from showing twice.
    m_refusal.stop();
    QTableWidgetItem* cell = SpotsEmailList->item(row, addressColumn);
    SpotsEmailList->setCurrentItem(cell);
    Dialogs::tell("This email address is not valid: " + cell->text() + ". Delete or enter a valid entry");
    SpotsEmailList->editItem(cell);
}

void SpotEmailWindow::save()
{
    finishEditing();

    int firstInvalid = -1;
    Schema::spots.change("saving", MyDB(), [&] {
        // A bad address that is still as stored is neither written nor refused. With a good row,
        // an old bad one and a new bad one, row 0 is stored, row 1 is skipped and firstInvalid
        // becomes 2.
        for (int row = 0; row < std::ssize(m_spots); ++row) {
            Spot& spot = m_spots[std::size_t(row)];
            const QString address = SpotsEmailList->textAt(row, addressColumn);
            if (acceptable(address)) {
                spot.Email = address;
                spot.UpdateSpotDB(MyDB());
            } else if (address != spot.Email && firstInvalid < 0) {
                firstInvalid = row;
            }
        }
    });

    if (Globals::CueWindowVisible)
        Globals::GetCurrentSpots(Globals::CurrentShow->ID, MyDB());
    SaveEmailButton->setEnabled(firstInvalid >= 0);
    if (firstInvalid >= 0)
        refuse(firstInvalid);
}

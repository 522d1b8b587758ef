#include "cues/screen/Save15window.h"

#include "platform/Failure.h"
#include "state/Globals.h"
#include "ui/common/Form.h"

#include <QCheckBox>
#include <QPushButton>

using Reminder = INT_Config::Reminder;

void Save15window::remind(std::function<void()> store)
{
    // The message of a fatal failure may be showing, and nothing can be stored any more.
    if (Globals::ForceQuit)
        return;

    if (auto* open = findWindow<Save15window>())
        open->present();
    else if (Globals::InterfaceConfig.SaveShow15Session != Reminder::Off)
        (new Save15window(std::move(store)))->present();
}

void Save15window::dismiss()
{
    if (auto* open = findWindow<Save15window>())
        open->close();
}

Save15window::Save15window(std::function<void()> store)
    : Window({.size = {427, 195}})
{
    setAttribute(Qt::WA_DeleteOnClose);
    makeModal();
    // It comes in the middle of typing. On a button, the focus would let the next space store the cues and
    // empty the undo history.
    setFocus();

    Form form(*this);
    form.label("15 Minute Reminder", {10, 20, 175, 30}, {.size = 13, .bold = true, .multiline = true});
    form.label("15 minutes have passed since the show was last stored Would you like to store to the current "
               "show",
               {10, 62, 348, 38}, {.size = 13, .multiline = true});

    QPushButton* StoreButton = form.button("Store", {327, 155, 80, 20}, [this, store = std::move(store)] {
        store();
        close();
    });
    StoreButton->setToolTip("Exit");
    QPushButton* CancelButton = form.button("Cancel", {235, 155, 80, 20}, [this] { close(); });
    CancelButton->setToolTip("Cancel");
    for (QPushButton* button : {StoreButton, CancelButton})
        button->setFont(Appearance::font(13));
    Globals::SwapButtons_OK_Cancel(*StoreButton, *CancelButton);

    auto* DisplayCheckBox = form.add<QCheckBox>(
        {10, 123, 397, 20},
        "Do not store for the remainder of this session and Stop displaying this warning screen");
    DisplayCheckBox->setFont(Appearance::font(9));
    connect(DisplayCheckBox, &QCheckBox::toggled, this, [](bool ticked) {
        Globals::InterfaceConfig.SaveShow15Session = ticked ? Reminder::Off : Reminder::On;
    });
}

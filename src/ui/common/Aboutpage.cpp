#include "ui/common/Aboutpage.h"

#include "platform/Product.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"
#include "ui/common/Help.h"
#include "ui/common/Pictures.h"

#include <QLabel>

Aboutpage::Aboutpage()
    : Window({.title = Product::name, .size = {646, 381}})
{
    Form form(*this);
    form.add<PictureBox>({256, 20, 133, 130}, Pictures::logogold128p);
    form.add<PictureBox>({93, 162, 460, 28}, Pictures::banner);
    form.label("Software Version :", {125, 311, 110, 20}, {.size = 13, .align = Qt::AlignRight});
    form.label(Globals::Version, {240, 311, 280, 20}, {.size = 13});
    form.label(Product::copyright, {164, 354, 318, 17}, {.size = 9, .align = Qt::AlignHCenter});

    lvnwebLab = form.label("LVN Support", {20, 352, 81, 20}, {.align = Qt::AlignHCenter, .underline = true});
    lvnwebLab->setCursor(Qt::PointingHandCursor);
    lvnwebLab->installEventFilter(this);
}

// Uses the label, so it may only run once the constructor has made it.
void Aboutpage::applyAppearance()
{
    // Pure blue cannot be read on a dark window.
    setColour(*lvnwebLab, QPalette::WindowText,
              ThemeColour{QColor(0, 0, 255), QColor(120, 170, 255)}.current());
}

bool Aboutpage::eventFilter(QObject*, QEvent* event)
{
    // Every other event goes on to the label, which still has to paint itself.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    Help::openSupportPage();
    return true;
}

#include "platform/Dialogs.h"

#include "platform/Product.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace Dialogs {
namespace {

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Note:
        return QMessageBox::Information;
    case Icon::Caution:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

bool run(QDialog& dialog)
{
    attachToActiveWindow(dialog);
    return dialog.exec() == QDialog::Accepted;
}

class Desktop : public Presenter
{
public:
    Answer ask(const Message& message) override
    {
        QMessageBox box;
        box.setWindowTitle(Product::name);
        box.setIcon(boxIcon(message.icon));
        box.setTextFormat(Qt::PlainText);
        // Not setInformativeText(): that label guesses at markup whatever the box's format is.
        box.setText(message.explanation.isEmpty() ? message.text
                                                  : message.text + "\n\n" + message.explanation);

        const auto addButton = [&box](const QString& caption, QMessageBox::ButtonRole role) {
            return caption.isEmpty() ? nullptr : box.addButton(caption, role);
        };
        QPushButton* action = addButton(message.action, QMessageBox::AcceptRole);
        QPushButton* cancel = addButton(message.cancel, QMessageBox::RejectRole);
        QPushButton* alternate = addButton(message.alternate, QMessageBox::DestructiveRole);
        box.setDefaultButton(action);
        if (cancel)
            box.setEscapeButton(cancel);

        run(box);
        if (box.clickedButton() == action)
            return Answer::Action;
        return alternate && box.clickedButton() == alternate ? Answer::Alternate : Answer::Cancel;
    }

    QString choosePath(const PathRequest& request) override
    {
        QFileDialog dialog(nullptr, request.title, request.proposal, request.filter);
        dialog.setSupportedSchemes({"file"});
        switch (request.kind) {
        case PathKind::OpenFile:
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        case PathKind::SaveFile:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            break;
        case PathKind::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            dialog.setLabelText(QFileDialog::Accept, request.action);
            break;
        }
        return run(dialog) ? dialog.selectedFiles().value(0) : QString();
    }

    std::optional<QColor> chooseColour(const QColor& current, const QString& title) override
    {
        QColorDialog dialog(current);
        if (!title.isEmpty())
            dialog.setWindowTitle(title);
        return run(dialog) ? std::optional(dialog.selectedColor()) : std::nullopt;
    }

    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

Desktop desktop;
Presenter* presenter = &desktop;

// The system says no more than that it started nothing; a machine short of processes is the likely cause.
bool handOver(const QUrl& url, const QString& name)
{
    if (presenter->open(url))
        return true;
    ask({.text = Product::name + " could not open " + name + ": no program could be started to show it.",
         .icon = Icon::Caution});
    return false;
}

} // namespace

Answer ask(const Message& message)
{
    return presenter->ask(message);
}

void tell(const QString& text)
{
    ask({.text = text});
}

bool confirm(const QString& text)
{
    return ask({.text = text, .action = "Yes", .cancel = "No"}) == Answer::Action;
}

QString choosePath(const PathRequest& request)
{
    return presenter->choosePath(request);
}

std::optional<QColor> chooseColour(const QColor& current, const QString& title)
{
    return presenter->chooseColour(current, title);
}

bool openFile(const QString& path)
{
    return handOver(QUrl::fromLocalFile(path), QFileInfo(path).fileName());
}

bool openAddress(const QString& address)
{
    return handOver(QUrl(address), address);
}

void attachToActiveWindow(QWidget& window)
{
    const QWidget* active = QApplication::activeWindow();
    if (!active || active == &window)
        return;
    window.winId(); // Makes the native window, which has no handle before.
    window.windowHandle()->setTransientParent(active->windowHandle());
}

void setPresenter(Presenter* replacement)
{
    presenter = replacement ? replacement : &desktop;
}

} // namespace Dialogs

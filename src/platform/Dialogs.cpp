#include "platform/Dialogs.h"

#include "platform/Product.h"
#include "platform/SpareThreads.h"
#include "platform/ThreadRefusals.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <cmath>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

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

// Where the box will stand: over the window that asks.
QRect roomOnScreen()
{
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A message box grows with its text, past the foot of the screen if need be, and its buttons go with it. It
// grows no wider than Qt's own limit, though, and a run of text with no break that is wider than its label
// is cut there, mid-letter.
bool fitsScreen(const QString& text, const QFont& font, const QRect& room)
{
    if (room.isEmpty())
        return true;
    // The narrowest that a box wraps a long text to, and what its margins, buttons and frame take.
    constexpr int textWidth = 400;
    constexpr int surround = 160;
    const int widestBox = room.width() <= 1024 ? room.width() : std::min(room.width() - 480, 1000);
    const int widestText = widestBox - surround / 2;
    const QRect area = QFontMetrics(font).boundingRect(QRect(0, 0, textWidth, 0), Qt::TextWordWrap, text);
    return area.width() <= widestText && area.height() + surround <= room.height();
}

// How tall the text stands in an area of that width that lays it out as a long message does: its lines
// broken between words, and anywhere in a run too long for a line.
int heightOf(const QString& text, const QFont& font, qreal width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    return int(std::ceil(height));
}

/// A text too long for a message box, in an area that scrolls above buttons that stay on the screen. It
/// answers as a message box does.
class LongMessage : public QDialog
{
public:
    LongMessage(const QString& text, const QPixmap& icon, const QRect& room)
    {
        setWindowTitle(Product::name);
        auto* layout = new QVBoxLayout(this);
        auto* row = new QHBoxLayout;
        layout->addLayout(row, 1);
        if (!icon.isNull()) {
            auto* picture = new QLabel;
            picture->setPixmap(icon);
            row->addWidget(picture, 0, Qt::AlignTop);
        }
        // Read-only, it leaves Return to the default button.
        m_area = new QPlainTextEdit(text);
        m_area->setReadOnly(true);
        m_area->setTabChangesFocus(true);
        row->addWidget(m_area, 1);
        layout->addWidget(m_buttons = new QDialogButtonBox);
        connect(m_buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
            m_clicked = button;
            accept();
        });

        // Short of the screen's height, so that a frame and its title bar fit as well.
        resize(std::min(room.width(), 560), room.height() * 4 / 5);
        m_area->setFocus();
    }

    QPushButton* addButton(const QString& caption, QMessageBox::ButtonRole role)
    {
        QPushButton* button = m_buttons->addButton(caption, QDialogButtonBox::ButtonRole(role));
        button->setAutoDefault(false);
        return button;
    }
    void setDefaultButton(QPushButton* button)
    {
        if (button)
            button->setDefault(true);
    }
    void setEscapeButton(QAbstractButton* button) { m_escape = button; }
    QAbstractButton* clickedButton() const { return m_clicked; }

    // No taller than its text, once its buttons are in. The area keeps a pixel below its margin, or it would
    // scroll by a line. A text that fits has no scroll bar, which Qt shows on a hidden area whatever its
    // size, and which would break the lines anew.
    void setVisible(bool visible) override
    {
        if (visible && !isVisible()) {
            ensurePolished();
            layout()->activate();
            const int margins = int(2 * m_area->document()->documentMargin()) + 2 * m_area->frameWidth();
            const int fitting = height() - m_area->height() + margins + 2
                                + heightOf(m_area->toPlainText(), m_area->font(), m_area->width() - margins);
            if (fitting < height()) {
                m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                resize(width(), fitting);
            }
        }
        QDialog::setVisible(visible);
    }

    // Escape and the close box, as in a message box: its cancel button, or its only one.
    void reject() override
    {
        const QList<QAbstractButton*> buttons = m_buttons->buttons();
        if (QAbstractButton* escape = m_escape ? m_escape : buttons.size() == 1 ? buttons.first() : nullptr)
            escape->click();
    }

private:
    QPlainTextEdit* m_area;
    QDialogButtonBox* m_buttons;
    QAbstractButton* m_escape = nullptr;
    QAbstractButton* m_clicked = nullptr;
};

/// A wait that the user can end. The window under it stays live, and the box asks at each tick whether the
/// wait goes on; it closes itself once it is over. Escape and the close box stop waiting, as its button does.
class WaitBox : public QDialog
{
public:
    WaitBox(const QString& text, const WaitingFor& waiting)
    {
        setWindowTitle(Product::name);
        auto* layout = new QVBoxLayout(this);
        // As a message box: as large as its text, and no larger.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        m_text = new QLabel(text);
        m_text->setTextFormat(Qt::PlainText);
        m_text->setWordWrap(true);
        m_text->setMinimumWidth(360);
        layout->addWidget(m_text);
        auto* buttons = new QDialogButtonBox;
        QPushButton* stop = buttons->addButton("Stop waiting", QDialogButtonBox::RejectRole);
        stop->setAutoDefault(false);
        connect(stop, &QPushButton::clicked, this, &QDialog::reject);
        layout->addWidget(buttons);

        connect(&m_tick, &QTimer::timeout, this, [this, waiting] {
            const std::optional<QString> now = waiting();
            if (!now) {
                m_tick.stop();
                accept();
            } else if (*now != m_text->text()) {
                m_text->setText(*now);
            }
        });
        m_tick.start(100);
    }

private:
    QLabel* m_text;
    QTimer m_tick;
};

template <class Box>
Answer answer(Box& box, const Message& message)
{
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

// Where a folder request cannot take the path, why; empty where it can.
QString whyNoFolder(const QString& path)
{
    const QFileInfo item(path);
    if (item.isDir())
        return {};
    return item.exists() ? path + " is a file, not a folder." : "There is no folder " + path + ".";
}

/// Qt's own dialog answers a folder request with whatever its list has selected, and a path typed key by key
/// can leave a folder on the way selected before the one typed, or in its place. So where its field names a
/// folder, that is the answer.
class FileDialog : public QFileDialog
{
public:
    explicit FileDialog(const PathRequest& request)
        : QFileDialog(nullptr, request.title, request.proposal, request.filter)
        , m_kind(request.kind)
    {
        setSupportedSchemes({"file"});
        switch (request.kind) {
        case PathKind::OpenFile:
            setFileMode(QFileDialog::ExistingFile);
            break;
        case PathKind::SaveFile:
            setAcceptMode(QFileDialog::AcceptSave);
            break;
        case PathKind::Folder:
            setFileMode(QFileDialog::Directory);
            setOption(QFileDialog::ShowDirsOnly);
            setLabelText(QFileDialog::Accept, request.action);
            break;
        }
    }

    /// The folder named in the field, from the folder shown. With the field empty, the dialog's own answer:
    /// the folder selected in the list (one clicked once, or just made with New Folder), or else the one
    /// shown. The desktop's own dialog has no such field, and only its own answer is true.
    QString chosenFolder() const
    {
        QString named = field() ? field()->text() : QString();
        if (named.isEmpty())
            return selectedFiles().value(0);
        if (named == u'~' || named.startsWith(u"~/"))
            named.replace(0, 1, QDir::homePath());
        return QDir::cleanPath(directory().absoluteFilePath(named));
    }

    /// Whether the dialog is the desktop's own, which has closed by the time it answers.
    bool isTheDesktopsOwn() const { return !field(); }

    void accept() override
    {
        // Qt's own dialog stays open for another try.
        if (m_kind == PathKind::Folder && !isTheDesktopsOwn()) {
            if (const QString why = whyNoFolder(chosenFolder()); !why.isEmpty()) {
                Dialogs::ask({.text = why, .icon = Icon::Caution});
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    const QLineEdit* field() const { return findChild<QLineEdit*>("fileNameEdit"); }

    PathKind m_kind;
};

// The dialogs that Qt takes from GTK, as it does on a GNOME-family desktop, start GLib's threads as they are
// made: its own worker, the settings', the message bus's, and several of the font library's at once. GLib
// ends the program when the system refuses one, so they must be free before such a dialog is made. Measured:
// 6 at once for the first folder dialog, 7 with a message bus; the rest is room for a richer desktop.
constexpr int threadsOfADesktopDialog = 10;

bool dialogsComeFromGtk()
{
#if defined(Q_OS_UNIX) && defined(RTLD_NOLOAD)
    // Only Qt's GTK theme brings the library into the program.
    void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (gtk)
        dlclose(gtk);
    return gtk != nullptr;
#else
    return false;
#endif
}

// What the dialog would have done, as in "read the folders".
void sayNoThreads(const QString& work)
{
    ask({.text = Product::name + " cannot " + work
                 + " just now: the computer gives it no more threads. Close a program or two and try again.",
         .icon = Icon::Caution});
}

bool desktopDialogCanStart()
{
    return !dialogsComeFromGtk() || SpareThreads::available(threadsOfADesktopDialog);
}

class Desktop : public Presenter
{
public:
    bool wait(const QString& text, const WaitingFor& waiting) override
    {
        WaitBox box(text, waiting);
        return run(box);
    }

    Answer ask(const Message& message) override
    {
        const QString text =
            message.explanation.isEmpty() ? message.text : message.text + "\n\n" + message.explanation;
        QMessageBox box;
        box.setWindowTitle(Product::name);
        box.setIcon(boxIcon(message.icon));
        box.setTextFormat(Qt::PlainText);
        // Not setInformativeText(): that label guesses at markup whatever the box's format is.
        box.setText(text);

        if (const QRect room = roomOnScreen(); !fitsScreen(text, box.font(), room)) {
            LongMessage longBox(text, box.iconPixmap(), room);
            return answer(longBox, message);
        }
        return answer(box, message);
    }

    QString choosePath(const PathRequest& request) override
    {
        if (!desktopDialogCanStart()) {
            sayNoThreads("read the folders");
            return {};
        }
        // Qt's own dialog reads the folders on a thread of its own, which it starts as it is made. Refused,
        // it would show every folder empty.
        const ThreadRefusals refusals;
        FileDialog dialog(request);
        if (refusals.any()) {
            sayNoThreads("read the folders");
            return {};
        }
        if (!run(dialog))
            return {};
        if (request.kind != PathKind::Folder)
            return dialog.selectedFiles().value(0);
        // The desktop's dialog has closed already: what it chose is said, and the request answers none.
        const QString folder = dialog.chosenFolder();
        if (const QString why = whyNoFolder(folder); !why.isEmpty()) {
            ask({.text = why, .icon = Icon::Caution});
            return {};
        }
        return folder;
    }

    std::optional<QColor> chooseColour(const QColor& current, const QString& title) override
    {
        if (!desktopDialogCanStart()) {
            sayNoThreads("show the colours");
            return std::nullopt;
        }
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

bool wait(const WaitingFor& waiting)
{
    const std::optional<QString> first = waiting();
    return !first || presenter->wait(*first, waiting);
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

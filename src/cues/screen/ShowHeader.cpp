/*
 * Writes the show's details into three labels on one line and keeps the title and the version from
 * running into each other. The width of the texts decides their places, so keepApart() has to
 * follow each change of the title or the version, and each resize of the parent.
 */
#include "cues/screen/ShowHeader.h"

#include "cues/screen/EventHook.h"
#include "state/Globals.h"
#include "ui/common/Form.h"
#include "ui/common/MessageTimeout.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr QRect versionBox{824, 0, 426, 20};
constexpr int gap = 20;

QString versionText(const Shows& show)
{
    return show.CueVersion == 0
               ? "None"
               : QString("(%1) %2").arg(QString::number(show.CueVersion), show.CueVersionDesc);
}

QString storeText(const QString& stamp)
{
    if (stamp.isEmpty())
        return "Not Stored";
    // A stamp laid out as YYYYMMDDhhmmss is shown as DD/MM/YYYY @ hh:mm:ss. Parts that a shorter
    // stamp lacks stay empty.
    return QString("%1/%2/%3 @ %4:%5:%6")
        .arg(stamp.mid(6, 2), stamp.mid(4, 2), stamp.left(4), stamp.mid(8, 2), stamp.mid(10, 2),
             stamp.mid(12, 2));
}

} // namespace

ShowHeader::ShowHeader(Form& form)
    : LastStoredLabel(form.label("Last Stored:", {20, 0, 219, 20}))
    , ShowEventTitle(form.label("Show Event Title", {311, 0, 450, 20}, {.align = Qt::AlignHCenter}))
    , PDFVersionLabel(form.label("Current PDF Version: ", versionBox))
{
    // This class is no QObject, so the label serves as the hook's owner. The handler uses this
    // object, which must therefore live as long as the label.
    hookEvent<QEvent>(*PDFVersionLabel->parentWidget(), QEvent::Resize, *PDFVersionLabel,
                      [this](const QEvent&) {
                          keepApart();
                          return false;
                      });
}

void ShowHeader::UpdateShowHeader()
{
    if (!Globals::CurrentShow)
        return;
    const Shows& show = *Globals::CurrentShow;
    // One arg() call fills both places, so a "%2" inside a title is left as it is.
    ShowEventTitle->setText(QString("%1 (%2)").arg(show.Title, QString::number(show.ID)));
    PDFVersionLabel->setText("Current PDF Version: " + versionText(show));
    LastStoredLabel->setText("Last Stored: " + storeText(show.SaveDate));
    keepApart();
}

// A long title pushes the version to the right. The smallest window ends in the middle of the version, which
// then moves up to the title.
void ShowHeader::keepApart()
{
    widenToFit(*ShowEventTitle, Qt::AlignHCenter);
    widenToFit(*PDFVersionLabel);
    ShowEventTitle->move(std::max(ShowEventTitle->x(), LastStoredLabel->geometry().right()), 0);

    // The end of the text counts, not that of the label, which may be wider. If the version's text
    // needs 200 pixels and the title ends at 640, a parent of 1250 leaves the version at 824, and
    // one of 900 moves it to 680. It never comes closer to the title than 660.
    const int titleEnd = ShowEventTitle->geometry().center().x() + ShowEventTitle->sizeHint().width() / 2;
    const int fitting = PDFVersionLabel->parentWidget()->width() - gap - PDFVersionLabel->sizeHint().width();
    PDFVersionLabel->move(std::max(titleEnd + gap, std::min(fitting, versionBox.left())), versionBox.top());
}

void ShowHeader::showProgress(const QString& caption)
{
    ShowEventTitle->setText(caption);
    keepApart();
    // update() would only queue the painting until the event loop runs again.
    ShowEventTitle->repaint();
}

void ShowHeader::postNotice(const QString& text, std::chrono::milliseconds time) const
{
    MessageTimeout::post(text, LastStoredLabel->mapToGlobal(QPoint(LastStoredLabel->width() + gap, 0)), time);
}

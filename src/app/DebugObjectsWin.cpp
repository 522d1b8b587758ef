/*
 * Shows a developer which objects are alive and what the cue screen's model holds. One button
 * fills the table with class names and counts, and a click on a row lists that class's objects in
 * the text area. The model's dump goes to the same area, replacing what was there.
 */
#include "app/DebugObjectsWin.h"

#include "cues/screen/CallerInfo.h"
#include "platform/LiveObjects.h"
#include "ui/common/Controls.h"
#include "ui/common/Form.h"

#include <QTreeWidget>

namespace {

// Of a larger class each block names only its own object: all in every block would fill the memory.
constexpr qsizetype mostListedInFull = 100;

} // namespace

debugObjectsWin::debugObjectsWin()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setWindowTitle("debug");
    setAttribute(Qt::WA_DeleteOnClose);
    // Left open, this window does not keep the program running after the others have closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(64, 64);
    resize(340, 492);

    Form form(*this);
    ObjectLB = form.add<QTreeWidget>({20, 35, 300, 200});
    ObjectLB->setHeaderLabels({"Name", "Count"});
    ObjectLB->setRootIsDecorated(false);
    ObjectLB->setColumnWidth(0, 195);
    ObjectLB->setColumnWidth(1, 80);
    connect(ObjectLB, &QTreeWidget::itemClicked, this,
            [this](const QTreeWidgetItem* row) { showObjects(row->text(0)); });

    form.button("GetInfo", {240, 458, 80, 22}, [this] { showCounts(); });
    ObjectDetails = form.textArea({20, 264, 300, 182});
    form.button("ShowDict", {148, 458, 80, 22}, [this] { showModel(); });
}

void debugObjectsWin::showCounts()
{
    ObjectLB->clear();
    for (const auto& [className, count] : LiveObjects::counts())
        new QTreeWidgetItem(ObjectLB, {className, QString::number(count)});
}

void debugObjectsWin::showObjects(const QString& className)
{
    const QList<LiveObjects::Entry> objects = LiveObjects::ofClass(className);

    // Records are values with one owner each, so a reference count is always 1.
    QStringList references;
    // Numbered from 0 in the order of `objects`, so that references[index] below is that object's
    // own line.
    for (const LiveObjects::Entry& object : objects)
        references
            << QString("%1 : %2 : %3 : 1\n").arg(references.size()).arg(object.objectId).arg(className);

    QString text;
    for (qsizetype index = 0; index < objects.size(); ++index) {
        for (const auto& [name, value] : objects[index].properties)
            text += QString("%1 = %2\n").arg(name, value.toString());
        text += "======== Refs =======\n";
        // With 100 objects this writes 100 lines into each of 100 blocks, 10,000 in all; with 101
        // it writes only 101.
        text += objects.size() <= mostListedInFull ? references.join("") : references[index];
    }
    ObjectDetails->setText(text);
}

void debugObjectsWin::showModel()
{
    // With no cue screen, or one without a model, the details keep their former text.
    const auto* screen = findWindow<CallerInfo>();
    if (screen && screen->model())
        ObjectDetails->setText(screen->model()->dump().join(u'\n'));
}

#pragma once

#include <QWidget>

class QTreeWidget;
class TextArea;

/// A developer's view of the live objects and of the cue screen's model. It opens at start-up in a build
/// with LUMIVANE_DIAGNOSTICS.
class debugObjectsWin : public QWidget
{
public:
    debugObjectsWin();

private:
    void showCounts();
    void showObjects(const QString& className);
    void showModel();

    QTreeWidget* ObjectLB;
    TextArea* ObjectDetails;
};

#pragma once

#include <QBasicTimer>
#include <QWidget>

/// Shows that work is going on. It turns while it is visible and the event loop gets its turn.
class ProgressWheel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_leadingSpoke = 0;
};

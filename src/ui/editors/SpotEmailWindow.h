#pragma once

#include "data/Records.h"
#include "ui/common/Window.h"

#include <QTimer>

#include <vector>

class Form;
class RecordList;

/// The operators' e-mail addresses of the loaded show in one grid. Save leaves it open.
class SpotEmailWindow : public Window
{
    Q_OBJECT

public:
    /// Reads the spots afresh. Throws a Problem when it cannot.
    SpotEmailWindow();

private:
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void CreateSpotsEmailList(Form& form);
    void finishEditing();
    void addressEdited(int row);
    void refuse(int row);
    void save();

    RecordList* SpotsEmailList;
    QPushButton* SaveEmailButton;

    std::vector<Spot> m_spots; ///< As stored, one for each row.
    QTimer m_refusal;
    int m_refusedRow = -1;
};

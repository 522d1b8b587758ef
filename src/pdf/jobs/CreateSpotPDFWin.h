#pragma once

#include "data/PdfFiles.h"
#include "pdf/writers/CreatePDFWindow.h"

#include <QDeadlineTimer>

class CueModel;
class ProgressWheel;
class QCheckBox;
class QLineEdit;

/// Makes one new version of the current show's cue sheets, from the cues as the cue screen holds them.
class CreateSpotPDFWin : public CreatePDFWindow
{
    Q_OBJECT

public:
    explicit CreateSpotPDFWin(const CueModel& model);

signals:
    /// A version has been made, and old ones may have gone.
    void pdfsChanged();

private:
    void makePDFs() override;
    void PDFViewerButton_Action() override;
    bool Event_CancelClose() override;

    qint64 tickedFormats() const;
    void setBusy(bool busy);
    void keepWheelTurning();

    const CueModel& m_model;
    RowId PDFlistid = 0;
    QDeadlineTimer m_nextTurn;

    QLineEdit* DescField;
    std::array<QCheckBox*, sheetFormats.size()> PDFOptions{};
    ProgressWheel* ShowOurProgress;
};

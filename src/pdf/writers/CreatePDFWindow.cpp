/*
 * Holds the course that the PDF windows share: addButtons() builds the buttons,
 * CreateButton_Action() runs the derived window's makePDFs(), and viewList() opens the result. The
 * viewer button stays hidden and disabled until a job has succeeded. The derived window must have
 * set StatusLabel by then.
 */
#include "pdf/writers/CreatePDFWindow.h"

#include "pdf/writers/LVNPDFWriter.h"
#include "platform/Dialogs.h"
#include "state/Globals.h"
#include "ui/common/Form.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

void CreatePDFWindow::addButtons(Form& form, const ButtonBoxes& boxes)
{
    const auto addViewerButton = [&] {
        PDFViewerButton = form.button("PDF Viewer", boxes.viewer, [this] { PDFViewerButton_Action(); });
        PDFViewerButton->setToolTip("View the latest PDF set");
        PDFViewerButton->setEnabled(false);
        PDFViewerButton->hide();
    };

    // The focus comes to the default button first, and then to Cancel.
    if (boxes.create) {
        CreateButton = form.button("CreatePDF", *boxes.create, [this] { CreateButton_Action(); });
        CreateButton->setToolTip("Create a new pdf set");
    } else {
        addViewerButton();
    }
    CancelButton = form.button("Cancel", boxes.cancel, [this] { close(); });
    CancelButton->setToolTip("Exit without saving");
    if (boxes.create)
        addViewerButton();

    // Without a create box CreateButton stays null, and the still hidden viewer button becomes the
    // default.
    QPushButton* defaultButton = CreateButton ? CreateButton : PDFViewerButton;
    Globals::SwapButtons_OK_Cancel(*defaultButton, *CancelButton);
    setButtons(defaultButton, CancelButton);
}

void CreatePDFWindow::CreateButton_Action()
{
    // Both failures return before the window is touched, so the user can try again. Other
    // exceptions pass through to the caller.
    try {
        makePDFs();
    } catch (const PDFStopped&) {
        return;
    } catch (const PDFNotWritten& failure) {
        LVNPDFWriter::tellNotWritten(failure);
        return;
    }

    StatusLabel->setText(QString("PDF Creation complete (version %1)").arg(Globals::CurrentShow->CueVersion));
    PDFViewerButton->setEnabled(true);
    PDFViewerButton->show();
    PDFViewerButton->setFocus();
    setButtons(PDFViewerButton, CancelButton);
    // After success the job cannot be started again from this window.
    if (CreateButton)
        CreateButton->setEnabled(false);
}

void CreatePDFWindow::viewList(const QString& path)
{
    if (const QFileInfo file(path); file.isFile())
        Dialogs::openFile(path);
    else
        Dialogs::tell(file.fileName() + " not found - skipping view\n");
    close();
}

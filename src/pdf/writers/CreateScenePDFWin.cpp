/*
 * Writes the scene list without being asked: opening the window starts a single-shot timer, whose
 * timeout runs the shared CreateButton_Action(), and that calls makePDFs(). The half second leaves
 * the event loop free before the job takes over the thread.
 */
#include "pdf/writers/CreateScenePDFWin.h"

#include "data/DataBaseModule.h"
#include "data/Finders.h"
#include "data/PdfFiles.h"
#include "pdf/writers/ScenePDFWriter.h"
#include "state/Globals.h"
#include "ui/common/Form.h"

#include <QLabel>
#include <QPushButton>

CreateScenePDFWin::CreateScenePDFWin()
    : CreatePDFWindow({.title = "Create Scene PDF", .size = {365, 105}})
{
    Form form(*this);
    StatusLabel = form.label("Please wait …….", {20, 12, 325, 33});
    addButtons(form, {.viewer = {256, 65, 89, 20}, .cancel = {164, 65, 80, 20}});

    CreateTimer.setSingleShot(true);
    CreateTimer.setInterval(500);
    connect(&CreateTimer, &QTimer::timeout, this, &CreateScenePDFWin::CreateTimer_Action);
}

void CreateScenePDFWin::Event_Open()
{
    CreateTimer.start();
}

void CreateScenePDFWin::Event_Close()
{
    // A window closed within the half second must not start the job afterwards.
    CreateTimer.stop();
}

void CreateScenePDFWin::CreateTimer_Action()
{
    // CreateButton_Action() also returns normally after a failure, so the outcome is read from the
    // viewer button, which it shows on success alone.
    attempt([this] { CreateButton_Action(); });
    // There is no second try, so the user must not be left waiting.
    if (PDFViewerButton->isHidden())
        StatusLabel->setText("The PDF was not created");
}

void CreateScenePDFWin::makePDFs()
{
    const Shows& show = *Globals::CurrentShow;
    ScenePDFWriter writer(show);
    writer.my_PDFInit();
    for (const Scenes& scene : DataBaseModule::FindScenesByShow(show.ID, DataBaseModule::MyDB()))
        writer.my_WriteLine(scene);
    writer.my_PDFclose();
}

void CreateScenePDFWin::PDFViewerButton_Action()
{
    viewList(PdfFiles::sceneList(Globals::CurrentShow->ID));
}

/*
 * Collects a description and the wanted formats, and has DoAllPDFs() make a new version of the
 * current show's sheets. The work runs inside makePDFs() while the window stays disabled, and the
 * callback keepWheelTurning() handles events so that the wheel can move. The new row's ID is kept
 * for the viewer button.
 */
#include "pdf/jobs/CreateSpotPDFWin.h"

#include "data/DataBaseModule.h"
#include "mail/ViewSpotPDF.h"
#include "pdf/jobs/Versions.h"
#include "state/Globals.h"
#include "ui/common/Form.h"
#include "ui/common/ProgressWheel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QScopeGuard>

CreateSpotPDFWin::CreateSpotPDFWin(const CueModel& model)
    : CreatePDFWindow({.title = "Create Spot PDF", .size = {565, 221}})
    , m_model(model)
{
    Form form(*this);
    StatusLabel =
        form.label("Enter a version / description, select format and click Create PDF", {20, 0, 363, 33});
    form.label("PDF Version", {16, 45, 93, 20});
    DescField = form.textField({121, 45, 424, 20}, 60);
    // The C locale keeps the suggested text the same whatever language the system uses.
    DescField->setText(QLocale::c().toString(QDateTime::currentDateTime(), u"dd-MM-yy_HH-mm"));
    addButtons(
        form, {.viewer = {20, 181, 89, 20}, .cancel = {357, 181, 80, 20}, .create = QRect(449, 181, 89, 20)});

    form.label("PDF Layout", {20, 93, 93, 20});
    // Must stand in the order of the SheetFormat values, since tickedFormats() uses the value as
    // its index.
    PDFOptions = {
        form.checkBox("Single Spots", {20, 125, 100, 20}), form.checkBox("Two Spots", {160, 125, 100, 20}),
        form.checkBox("Three Spots", {295, 125, 103, 20}), form.checkBox("Cheat Sheet", {438, 125, 100, 20})};
    for (QCheckBox* option : PDFOptions)
        option->setChecked(true);

    ShowOurProgress = form.add<ProgressWheel>({272, 181, 19, 20});
    ShowOurProgress->hide();
}

void CreateSpotPDFWin::makePDFs()
{
    Database& db = DataBaseModule::MyDB();
    Shows& show = *Globals::CurrentShow;
    setBusy(true);
    // Also ends the busy state when DoAllPDFs() throws. It runs after the last processEvents()
    // below, so that call still meets a disabled window.
    const auto idle = qScopeGuard([this] { setBusy(false); });

    // Assigned only on success: a run that throws leaves the ID of the version made before, or 0.
    PDFlistid =
        DoAllPDFs(show, m_model, DescField->text(), tickedFormats(), db, [this] { keepWheelTurning(); }).ID;
    // The version stands, whatever becomes of the old ones and of their list.
    attempt([&] { removeOldVersions(show.ID, Globals::InterfaceConfig, db); });
    attempt([this] { emit pdfsChanged(); });

    // What was clicked or typed in the last moments is dropped like the rest.
    QCoreApplication::processEvents();
}

void CreateSpotPDFWin::PDFViewerButton_Action()
{
    ViewSpotPDF(PDFlistid).showModal();
    close();
}

bool CreateSpotPDFWin::Event_CancelClose()
{
    // True during a run, when setBusy() has disabled the window: events are handled then, so a
    // request to close can arrive halfway.
    return !isEnabled();
}

qint64 CreateSpotPDFWin::tickedFormats() const
{
    // Zero when nothing is ticked; DoAllPDFs() then writes no sheet but still records a version.
    qint64 mask = 0;
    for (const SheetFormat format : sheetFormats) {
        if (PDFOptions[std::size_t(format)]->isChecked())
            mask |= formatBit(format);
    }
    return mask;
}

void CreateSpotPDFWin::setBusy(bool busy)
{
    // Disabled, the window drops its input. Merely held back, that would all be acted on afterwards.
    setEnabled(!busy);
    ShowOurProgress->setVisible(busy);
    // Comes after setEnabled(), because a disabled field cannot take the focus.
    if (!busy)
        DescField->setFocus();
}

void CreateSpotPDFWin::keepWheelTurning()
{
    // The callback comes every few milliseconds, but events are handled only once the 40 ms since
    // the last handling are over. A new timer counts as expired, so the first call goes through.
    if (!m_nextTurn.hasExpired())
        return;
    QCoreApplication::processEvents();
    m_nextTurn.setRemainingTime(std::chrono::milliseconds(40));
}

#include "app/Frontpage.h"

#include "data/DataBaseModule.h"
#include "data/PdfFiles.h"
#include "platform/Product.h"
#include "state/Globals.h"
#include "ui/common/Form.h"
#include "ui/common/Pictures.h"
#include "ui/main/Mainwindow.h"

#include <QDir>
#include <QLabel>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

Database& openMainDatabase()
{
    if (!DataBaseModule::OpenLVNDB())
        throw FatalProblem("Unable to open or create database.");
    if (DataBaseModule::isExportFile(DataBaseModule::MyDB())) {
        DataBaseModule::CloseLVNDB(); // So that no closing window writes into it.
        throw FatalProblem("This is not a valid LVN database, contact support");
    }
    return DataBaseModule::MyDB();
}

void readSettings(Database& db)
{
    Globals::EMailConfig.ReadProps(db);
    if (!Globals::EMailConfig.FndInDB)
        Globals::EMailConfig.WriteProps(db);
    Globals::InterfaceConfig.ReadProps(db);
    Globals::OSCConfig.ReadProps(db);
}

// The row tells which version made the database, so one that exists is left alone.
void addVersionRow(Database& db)
{
    if (!Configs().ReadConfigByName("DBVersion", "DBCFG", db))
        Configs{.Type = "DBCFG", .Name = "DBVersion", .Value = Globals::Version}.UpdateConfigDB(db);
}

} // namespace

Frontpage::Frontpage()
    : Window({.title = Product::name, .size = {578, 137}, .ignoreSaved = true})
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    Form form(*this);
    form.add<PictureBox>({20, 11, 68, 66}, Pictures::logogold64px);
    form.add<PictureBox>({100, 31, 460, 27}, Pictures::banner);
    StatusLabel = form.label("Please wait ...", {131, 70, 317, 28}, {.align = Qt::AlignHCenter});
    form.label(Product::copyright, {130, 107, 317, 20}, {.size = 9, .align = Qt::AlignHCenter});
}

void Frontpage::Event_Open()
{
    inOneSecond(&Frontpage::DoDBRead);
}

void Frontpage::inOneSecond(void (Frontpage::*step)())
{
    QTimer::singleShot(1s, this, [this, step] {
        attempt([this, step] {
            try {
                (this->*step)();
            } catch (const Problem& problem) {
                // Start-up has nothing to go back to.
                throw FatalProblem(problem.text());
            }
        });
    });
}

void Frontpage::DoDBRead()
{
    showStatus("Opening Database ... ");
    Database& db = openMainDatabase();
    readSettings(db);

    showStatus("Checking Database Version ... ");
    addVersionRow(db);

    if (!QDir().mkpath(PdfFiles::OurPDFBaseDir()))
        throw Failure("Unable to create the folder " + QDir::toNativeSeparators(PdfFiles::OurPDFBaseDir()));
    inOneSecond(&Frontpage::handOver);
}

void Frontpage::showStatus(const QString& stage)
{
    StatusLabel->setText(stage);
    StatusLabel->repaint(); // The whole step runs without a turn of the event loop.
}

void Frontpage::handOver()
{
    // In this order, because the program ends with its last window.
    showWindow<Mainwindow>();
    m_handedOver = true;
    close();
}

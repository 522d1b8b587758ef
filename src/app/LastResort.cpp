#include "app/LastResort.h"

#include "mail/EmailErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/Machine.h"
#include "platform/Paths.h"
#include "platform/Product.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QSysInfo>

namespace {

// A log that cannot be written must not keep the user from being told.
void writeErrorLog(const QString& type, const QString& text)
{
    const MachineInfo machine = Globals::GetMyInfo();
    const QStringList lines{
        QString("Version: %1.%2").arg(Globals::Version).arg(Product::build),
        "Time: " + QDateTime::currentDateTime().toString(Qt::ISODate),
        QString("System: %1 (%2), Qt %3")
            .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(), qVersion()),
        "Computer: " + machine.computer,
        "device: " + machine.device,
        "Exception: " + type,
        "Message: " + text.simplified(),
    };

    QSaveFile log(Paths::errorLog());
    if (QDir().mkpath(Paths::programFolder()) && log.open(QIODevice::WriteOnly | QIODevice::Text)) {
        log.write((lines.join(u'\n') + u'\n').toUtf8());
        log.commit();
    }
}

void offerReport(const QString& text)
{
    const Dialogs::Answer answer = Dialogs::ask({
        .text = Product::name + " has met an error and must close.",
        .explanation = text,
        .icon = Dialogs::Icon::Stop,
        .action = "Report Error",
        .cancel = "Cancel",
    });
    if (answer == Dialogs::Answer::Action)
        EmailErrorReport().showModal();
}

} // namespace

LastResort::LastResort(std::function<void()> endProgram)
    : m_endProgram(std::move(endProgram))
{
}

void LastResort::Event_UnhandledException(const QString& type, const QString& text)
{
    // Timers run under the dialog, and must not store what the failure has left half done.
    Globals::ForceQuit = true;

    // A second exception is a consequence of the first, whose log is the one worth keeping.
    if (!std::exchange(m_entered, true)) {
        attempt([&] {
            writeErrorLog(type, text);
            offerReport(text);
        });
    }
    m_endProgram();
}

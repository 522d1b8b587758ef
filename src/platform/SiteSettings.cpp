#include "platform/SiteSettings.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <QFile>
#include <QTextStream>

#include <array>

namespace {

struct Key
{
    QStringView name;
    QString SiteSettings::*field;
};

constexpr std::array keys{
    Key{u"database/key", &SiteSettings::databaseKey},
    Key{u"mail/host", &SiteSettings::mailHost},
    Key{u"mail/port", &SiteSettings::mailPort},
    Key{u"mail/user", &SiteSettings::mailUser},
    Key{u"mail/password", &SiteSettings::mailPassword},
    Key{u"mail/ca_file", &SiteSettings::mailCaFile},
    Key{u"support/mailbox", &SiteSettings::supportMailbox},
    Key{u"support/website", &SiteSettings::website},
    Key{u"support/updates", &SiteSettings::updatesPage},
    Key{u"support/help", &SiteSettings::helpPage},
};

bool othersCanRead([[maybe_unused]] const QFile& file)
{
#ifdef Q_OS_WIN
    return false; // The permission bits say nothing there, and a user's application data is private.
#else
    return file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther);
#endif
}

// QSettings would split a password at its commas and cut it at a semicolon.
void overlay(SiteSettings& settings, const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;

    QString section;
    for (QTextStream lines(&file); !lines.atEnd();) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1).chopped(1) + u'/';

        const QString name = section + line.section(u'=', 0, 0).trimmed();
        for (const Key& key : keys) {
            const bool exposed = key.field == &SiteSettings::mailPassword && othersCanRead(file);
            if (Text::same(name, key.name) && !exposed)
                settings.*key.field = line.section(u'=', 1).trimmed();
        }
    }
}

} // namespace

SiteSettings SiteSettings::read()
{
    SiteSettings settings;
    overlay(settings, Paths::resource("defaults.ini"));
    overlay(settings, Paths::inProgramFolder("lumivane.ini"));
    return settings;
}

#pragma once

#include "data/DataBaseModule.h"
#include "settings/SettingsWin.h"
#include "state/Globals.h"
#include "support/AppTest.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

/// Works the settings window by its captions.
class SettingsFixture : public AppTest
{
protected:
    static SettingsWin& window() { return *findWindow<SettingsWin>(); }
    static QTabWidget& tabs() { return *window().findChild<QTabWidget*>(); }

    /// Opens the window, unless it is open, and turns to a tab.
    static void openTab(const QString& caption)
    {
        showWindow<SettingsWin>();
        for (int index = 0; index < tabs().count(); ++index) {
            if (tabs().tabText(index) == caption)
                tabs().setCurrentIndex(index);
        }
    }

    static void closeWindow()
    {
        press(window(), "Cancel");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Forgets all that is not in the database file.
    static void restart()
    {
        closeWindow();
        ASSERT_TRUE(DataBaseModule::OpenLVNDB());
        Globals::EMailConfig.ReadProps(db());
        Globals::InterfaceConfig.ReadProps(db());
        Globals::OSCConfig.ReadProps(db());
    }

    /// Gives the notice.
    static QString save()
    {
        press(window(), "Save");
        return takeNotice();
    }

    /// The only one of its class on the visible tab.
    template <class Control>
    static Control& only()
    {
        return *tabs().currentWidget()->findChild<Control*>();
    }

    static QLabel& label(const QString& caption)
    {
        for (QLabel* label : window().findChildren<QLabel*>()) {
            if (label->text() == caption)
                return *label;
        }
        throw std::invalid_argument("no label \"" + caption.toStdString() + '"');
    }

    static QLineEdit& field(const QString& caption)
    {
        return dynamic_cast<QLineEdit&>(*label(caption).buddy());
    }
    static QComboBox& popup(const QString& caption)
    {
        return dynamic_cast<QComboBox&>(*label(caption).buddy());
    }
};

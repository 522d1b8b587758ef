/*
 * Drives the settings window through its widgets and compares the fields on screen, the
 * configurations in Globals and what the database holds. Saving takes in just the visible tab, and
 * restart() reads the configurations from the database again, which shows what was really stored.
 * Colours are judged by pixels of the sample boxes, so the tests see what the user sees. Refused
 * input and stored values without a matching entry are covered as well.
 */
#include "SettingsFixture.h"
#include "settings/SettingsEvents.h"

#include <QSignalSpy>
#include <QTest>

using testing::Contains;
using testing::ElementsAre;

namespace {

class SettingsWinTest : public SettingsFixture
{
protected:
    // The coloured box is the parent of its caption label.
    static QWidget& sample(const QString& caption) { return *label(caption).parentWidget(); }

    static QStringList sampleColours()
    {
        QStringList colours;
        // Reads one pixel near the corner of each box and gives it as #rrggbb, in the order
        // InActive, Active, Continuation.
        for (const char* caption : {"InActive", "Active", "Continuation"})
            colours << sample(caption).grab().toImage().pixelColor(5, 5).name();
        return colours;
    }

    // Changes three tabs without saving, so that a later save shows whether it takes in more than
    // the visible one. It ends on Show Control, so the caller has to turn to the tab it wants.
    static void editEveryTab()
    {
        openTab("Interface");
        press(window(), "Monochrome");
        press(window(), "No warning or save");
        press(window(), "Only keep");
        // Expected to be stored as 3, since the fraction is dropped. In the same way the port "587
        // " below becomes 587.
        typeInto(only<QLineEdit>(), "3.9");

        openTab("Email");
        press(window(), "Other Mail System");
        typeInto(field("SMTP Server"), "mail.theatre.example");
        typeInto(field("Username"), "crew");
        typeInto(field("Password"), "sésame");
        typeInto(field("Port"), "587 ");
        popup("Type").setCurrentText("TLSv12");
        popup("Mode").setCurrentText("SSLTLS");
        QTest::keyClick(label("Authenticate").buddy(), Qt::Key_Space);

        openTab("Show Control");
        popup("Console Device").setCurrentText("grandMA2");
        // The last entry is used because the list depends on the machine; the expected OurUDPNIC
        // is worked out from the same count.
        popup("Select Network").setCurrentIndex(popup("Select Network").count() - 1);
        typeInto(field("Cue/Seq List"), "4");
        typeInto(field("Console Name/IP"), " desk");
        typeInto(field("RX Console Port"), "6004");
        typeInto(field("LVN RX UDP Port"), "6005");
    }
};

} // namespace

TEST_F(SettingsWinTest, SaveStoresTheVisibleTabOnlyAndItSurvivesARestart)
{
    INT_Config looks;
    EC_Config mail;
    xSC_Config desk;
    // Compares with looks, mail and desk, which start as defaults. Before each call the one for
    // that tab is set to the values typed, so the other two prove that the edits on their tabs
    // were dropped.
    const auto saveAndRestart = [&](const QString& tab, const QString& notice) {
        editEveryTab();
        openTab(tab);
        EXPECT_THAT(labelsOf(window()), Contains("Configure " + tab + " Settings"));
        // The second round saves the loaded values untouched, so a value that changes on its way
        // through the fields would show up.
        for (const char* values : {"as typed", "as loaded after the restart"}) {
            SCOPED_TRACE(tab.toStdString() + ' ' + values);
            EXPECT_EQ(save(), notice);
            EXPECT_EQ(Globals::InterfaceConfig, looks);
            EXPECT_EQ(Globals::OSCConfig, desk);
            restart();
            EXPECT_EQ(Globals::InterfaceConfig, looks);
            EXPECT_EQ(Globals::EMailConfig, mail);
            EXPECT_EQ(Globals::OSCConfig, desk);
            openTab(tab);
        }
    };

    looks = {.CueColourOption = INT_Config::Colours::Monochrome,
             .SaveShow15 = INT_Config::Reminder::Off,
             .SaveShow15Session = INT_Config::Reminder::Off,
             .MaxPDFOpt = INT_Config::Versions::KeepNewest,
             .MaxPDFcount = 3};
    saveAndRestart("Interface", "Saved Interface settings");

    desk = {.ConsoleNameIP = " desk",
            .ConsolePort = "6004",
            .ConsoleType = xSC_Config::Console::GrandMa2,
            .OSCProtocol = xSC_Config::Protocol::Msc,
            .CueListID = "4",
            .OurUDPPort = "6005",
            .IPProtocol = xSC_Config::Transport::Udp,
            .OurUDPNIC = popup("Select Network").count() - 1};
    // The two spaces at the end belong to the notice.
    saveAndRestart("Show Control", "Saved SC config  ");

    mail = {.Provider = EC_Config::Account::OwnServer,
            .Server = "mail.theatre.example",
            .Port = 587,
            .User = "crew",
            .Password = "sésame",
            .Type = EC_Config::TlsVersion::TLSv12,
            .Mode = EC_Config::TlsMode::Implicit,
            .Secure = false,
            .FndInDB = true};
    saveAndRestart("Email", "Saved Email Configuration parameters");
    EXPECT_EQ(field("Password").echoMode(), QLineEdit::Password);
}

TEST_F(SettingsWinTest, ReturnSavesAndEscapeDropsTheEdits)
{
    openTab("Show Control");
    typeInto(field("Cue/Seq List"), "2");
    QTest::keyClick(&field("Cue/Seq List"), Qt::Key_Return);
    EXPECT_EQ(takeNotice(), "Saved SC config  ");

    typeInto(field("Cue/Seq List"), "3");
    QTest::keyClick(&field("Cue/Seq List"), Qt::Key_Escape);
    ASSERT_EQ(findWindow<SettingsWin>(), nullptr);

    showWindow<SettingsWin>();
    // A reopened window starts on Interface, not on the tab used last. field() still finds the
    // other tab's field, because it searches the whole window.
    EXPECT_THAT(labelsOf(window()), Contains("Configure Interface Settings"));
    EXPECT_EQ(field("Cue/Seq List").text(), "2");
}

TEST_F(SettingsWinTest, AStoredIndexWithoutAnEntrySelectsTheFirst)
{
    // None of these values has an entry in its list. (1LL << 32) + 1 would turn into 1, a valid
    // choice, if it were cut to 32 bits on the way to the control.
    Globals::InterfaceConfig = {.CueColourOption = INT_Config::Colours(3),
                                .SaveShow15 = INT_Config::Reminder(-1),
                                .MaxPDFOpt = INT_Config::Versions((1LL << 32) + 1)};
    Globals::EMailConfig = {
        .Provider = EC_Config::Account(2), .Type = EC_Config::TlsVersion(4), .Mode = EC_Config::TlsMode(-1)};
    Globals::OSCConfig = {.ConsoleType = xSC_Config::Console(2),
                          .OSCProtocol = xSC_Config::Protocol(3),
                          .IPProtocol = xSC_Config::Transport(2),
                          .OurUDPNIC = 99};

    for (const char* tab : {"Interface", "Email", "Show Control"}) {
        openTab(tab);
        // Writes back what the controls show, so the first entries arrive in Globals as the
        // default configurations.
        save();
    }
    EXPECT_EQ(Globals::InterfaceConfig, INT_Config());
    EXPECT_EQ(Globals::EMailConfig, EC_Config());
    EXPECT_EQ(Globals::OSCConfig, xSC_Config());
}

TEST_F(SettingsWinTest, APickedColourHoldsAtOnceAndIsStoredForBothAppearances)
{
    const QSignalSpy changes(&SettingsEvents::instance(), &SettingsEvents::cueColoursChanged);
    const INT_Config& cfg = Globals::InterfaceConfig;
    setDarkAppearance(true);
    openTab("Interface");

    // No colour is prepared for this click, so it marks the caption in bold and leaves the colours
    // alone.
    QTest::mouseClick(&sample("InActive"), Qt::LeftButton);
    EXPECT_TRUE(label("InActive").font().bold());
    EXPECT_THAT(sampleColours(), ElementsAre("#838383", "#1b7ffe", "#b2b3b3"));

    user.colours = {QColor("#ff8000")};
    // This click lands on the caption instead of the box and must work just the same.
    QTest::mouseClick(&label("Active"), Qt::LeftButton);
    EXPECT_FALSE(label("InActive").font().bold());
    EXPECT_TRUE(buttonOf(window(), "Custom").isChecked());
    // The pick switches the scheme to Custom, so the other two boxes change as well, from the
    // default colours to the custom ones.
    EXPECT_THAT(sampleColours(), ElementsAre("#d8d2d2", "#ff8000", "#fefefe"));
    // The pick is in the running configuration before Save, and one signal has been sent for it.
    // Saving sends another.
    EXPECT_EQ(cfg, INT_Config{.CueActiveColour = QColor("#ff8000")});
    EXPECT_EQ(changes.size(), 1);

    save();
    EXPECT_EQ(changes.size(), 2);
    restart();
    EXPECT_EQ(cfg.CueActiveColourDM, QColor("#ff8000"));
    // This is the colour that the InActive box showed after the switch to Custom, now stored for
    // the dark appearance too.
    EXPECT_EQ(cfg.CueNotActiveColourDM, QColor("#d8d2d2"));

    // Monochrome keeps the custom colours for later; the default scheme replaces them.
    openTab("Interface");
    press(window(), "Monochrome");
    EXPECT_THAT(sampleColours(), ElementsAre("#d4d4d4", "#d4d4d4", "#d4d4d4"));
    save();
    EXPECT_EQ(cfg.CueActiveColour, QColor("#ff8000"));
    press(window(), "Default colour");
    save();
    EXPECT_EQ(cfg, INT_Config());
}

TEST_F(SettingsWinTest, ACountBelowOneIsRefusedAndNothingIsSaved)
{
    // Set in memory but not stored, so the running and the stored configuration differ and are
    // checked separately below.
    Globals::InterfaceConfig.MaxPDFcount = 7;
    const INT_Config before = Globals::InterfaceConfig;
    INT_Config storedBefore;
    storedBefore.ReadProps(db());
    openTab("Interface");
    QLineEdit& count = only<QLineEdit>();
    EXPECT_FALSE(count.isEnabled());
    press(window(), "Only keep");
    // A second edit on the same tab shows that a refused count holds back the other settings too.
    press(window(), "Monochrome");

    for (const char* typed : {"", "0.9", "-2", "many"}) {
        SCOPED_TRACE(typed);
        typeInto(count, typed);
        EXPECT_EQ(save(), "");
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre("You need to input a number of 1 or more for Only keep..."));
        EXPECT_EQ(Globals::InterfaceConfig, before);
        INT_Config stored;
        stored.ReadProps(db());
        EXPECT_EQ(stored, storedBefore);
        // The refused text stays in the field, where it can be corrected.
        EXPECT_EQ(count.text(), typed);
    }

    // Read as far as the digits go; after saving, the field shows the 12 that was stored.
    typeInto(count, "12abc");
    EXPECT_EQ(save(), "Saved Interface settings");
    INT_Config stored;
    stored.ReadProps(db());
    EXPECT_EQ(stored.MaxPDFcount, 12);
    EXPECT_EQ(count.text(), "12");

    // Unlimited needs no count, so the empty field is accepted and the earlier 12 is kept.
    typeInto(count, "");
    press(window(), "Unlimited");
    EXPECT_EQ(save(), "Saved Interface settings");
    EXPECT_EQ(Globals::InterfaceConfig.MaxPDFcount, 12);
}

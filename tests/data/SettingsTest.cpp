/*
 * Checks that the groups of settings survive being written to and read from the Config table,
 * including empty values and rows that make no sense. WriteProps() stores a whole group, and
 * stored() reads it into a new object, so a value can come from the table or from the defaults but
 * not from the object that was written. Odd rows are planted one at a time through Configs.
 */
#include "data/Settings.h"

#include "support/AppTest.h"

namespace {

class SettingsRows : public AppTest
{
protected:
    template <class Group>
    static Group stored()
    {
        Group group;
        group.ReadProps(db());
        return group;
    }
};

} // namespace

TEST_F(SettingsRows, SurviveARoundTrip)
{
    // The blanks around the password and the quotes within it belong to the value and must not be
    // trimmed.
    const EC_Config mail{{},
                         EC_Config::Account::OwnServer,
                         "почта.example",
                         465,
                         "o'neil@example.org",
                         " \"p,a;ss\" ",
                         EC_Config::TlsVersion::TLSv12,
                         EC_Config::TlsMode::Implicit,
                         false,
                         true};
    const INT_Config interface {
        {}, INT_Config::Colours::Custom, QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9),
            QColor(10, 11, 12), QColor(13, 14, 15), QColor(16, 17, 255), INT_Config::Reminder::Off,
            INT_Config::Reminder::Off, INT_Config::Versions::KeepNewest, 12000
    };
    const xSC_Config desk{{},
                          "卓",
                          "3032",
                          xSC_Config::Console::GrandMa2,
                          xSC_Config::Protocol::Msc,
                          "",
                          "6004",
                          xSC_Config::Transport::Udp,
                          3};
    // The three groups are written before the first is read, so one that overwrote another's rows
    // would show.
    mail.WriteProps(db());
    interface.WriteProps(db());
    desk.WriteProps(db());

    EXPECT_TRUE(stored<EC_Config>() == mail);
    EXPECT_TRUE(stored<INT_Config>() == interface);
    EXPECT_TRUE(stored<xSC_Config>() == desk);
    // Pins the stored form of a colour: red 16, green 17 and blue 255 become 10, 11 and FF, in
    // capitals.
    EXPECT_TRUE(db().query("SELECT 1 FROM Config WHERE Value = '#1011FF'").next());
}

TEST_F(SettingsRows, AnEmptiedAccountStaysEmpty)
{
    EC_Config{.Server = "mail.example", .User = "me", .Password = "secret"}.WriteProps(db());
    // Empty values have to replace the old rows. If they were skipped when writing, the old server
    // and password would come back.
    EC_Config().WriteProps(db());
    // FndInDB is true although the values are empty: the rows are there.
    EXPECT_TRUE(stored<EC_Config>() == EC_Config{.FndInDB = true});
}

TEST_F(SettingsRows, OddRowsAreReadLeniently)
{
    // The fraction is cut off, not rounded: "2.7" gives 2.
    Configs{.Type = "OSCCFG", .Name = "ourudpnic", .Value = "2.7"}.UpdateConfigDB(db());
    Configs{.Type = "OSCCFG", .Name = "IPProtocol", .Value = "udp"}.UpdateConfigDB(db());
    Configs{.Type = "OSCCFG", .Name = "Unheard of", .Value = "1"}.UpdateConfigDB(db());
    Configs{.Type = "INTERFACECFG", .Name = "INT_CueActiveColour", .Value = "mauve"}.UpdateConfigDB(db());

    // Apart from that number both groups equal their defaults, so the unknown name and the
    // unreadable colour did no harm.
    EXPECT_TRUE(stored<xSC_Config>() == xSC_Config{.OurUDPNIC = 2});
    EXPECT_TRUE(stored<INT_Config>() == INT_Config());
}

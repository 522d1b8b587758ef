/*
 * Translates the three groups of settings to and from rows of text in the Config table. Each group
 * has a constant list that pairs row names with fields; ReadProps() and WriteProps() pass the
 * group through its list. toText() and fromText() do the conversion by the field's type and must
 * stay each other's inverse, or a value would change between a store and the next read.
 */
#include "data/Settings.h"

#include "data/Finders.h"
#include "data/Schema.h"
#include "platform/Text.h"

namespace {

// A colour becomes text such as "#9DDBFE", without its alpha. Enumerations share the last branch
// with integers; bool needs its own before that, or it would be stored as 1 or 0.
template <class Value>
QString toText(const Value& value)
{
    if constexpr (std::is_same_v<Value, QString>)
        return value;
    else if constexpr (std::is_same_v<Value, QColor>)
        return value.name().toUpper();
    else if constexpr (std::is_same_v<Value, bool>)
        return value ? "True" : "False";
    else
        return QString::number(qint64(value));
}

// A colour that cannot be read keeps the value the field has, which is the default when
// Rows::read() calls this. A bool has no such fallback: text that does not match "True" gives
// false, even where the default is true.
template <class Value>
void fromText(Value& value, const QString& text)
{
    if constexpr (std::is_same_v<Value, QString>) {
        value = text;
    } else if constexpr (std::is_same_v<Value, QColor>) {
        if (const QColor colour = ExtendRoutines::ToColor(text); colour.isValid())
            value = colour;
    } else if constexpr (std::is_same_v<Value, bool>) {
        value = Text::same(text, u"True");
    } else {
        // The enumerations have qint64 beneath them, so a number without a name, say 7, is kept
        // and written back as 7.
        value = Value(Text::toInteger(text));
    }
}

template <class Group>
struct Setting
{
    // Only a view: it must point at text that lives as long as the setting, as the literals below
    // do.
    QStringView name;
    QString (*get)(const Group& group);
    void (*set)(Group& group, const QString& text);
};

// The member is a template argument, so the lambdas capture nothing and can become plain function
// pointers.
template <auto member, class Group = typename MemberOf<decltype(member)>::Record>
constexpr Setting<Group> setting(QStringView name)
{
    return {name, [](const Group& group) { return toText(group.*member); },
            [](Group& group, const QString& text) { fromText(group.*member, text); }};
}

template <class Group>
struct Rows
{
    QString type;
    std::vector<Setting<Group>> settings;

    // False when the database holds no row of this type.
    bool read(Group& group, Database& db) const
    {
        const std::vector<Configs> rows = DataBaseModule::FindAllConfigsByType(type, db);
        // The reset comes after the query, so a query that throws leaves the group as it was. It
        // clears every field, including those that have no row.
        group = Group();
        for (const Configs& row : rows) {
            // Rows with an unknown name are passed over, and fields without a row keep their
            // defaults.
            for (const Setting<Group>& setting : settings) {
                if (Text::same(row.Name, setting.name))
                    setting.set(group, row.Value);
            }
        }
        return !rows.empty();
    }

    void write(const Group& group, Database& db) const
    {
        // The updates inside join this change, so a failure part way does not leave old and new
        // settings mixed. No ID is given, as UpdateConfigDB() finds each row by its name.
        Schema::configs.change("saving", db, [&] {
            for (const Setting<Group>& setting : settings)
                Configs{.Type = type, .Name = setting.name.toString(), .Value = setting.get(group)}
                    .UpdateConfigDB(db);
        });
    }
};

// Renaming a row here would cut off the values already stored under the old name.
const Rows<EC_Config> emailRows{
    "EMAILCFG",
    {
        setting<&EC_Config::Mode>(u"EC_Mode"),
        setting<&EC_Config::Password>(u"EC_Password"),
        setting<&EC_Config::Port>(u"EC_Port"),
        setting<&EC_Config::Secure>(u"EC_Secure"),
        setting<&EC_Config::Server>(u"EC_Server"),
        setting<&EC_Config::Type>(u"EC_Type"),
        setting<&EC_Config::Provider>(u"EC_Provider"),
        setting<&EC_Config::User>(u"EC_User"),
    },
};

// With the defaults, INT_MaxPDFOpt is stored as "0" and INT_MaxPDFCount as "10".
const Rows<INT_Config> interfaceRows{
    "INTERFACECFG",
    {
        setting<&INT_Config::CueColourOption>(u"INT_CueColourOption"),
        setting<&INT_Config::CueNotActiveColour>(u"INT_CueNotActiveColour"),
        setting<&INT_Config::CueContinuationColour>(u"INT_CueContinuationColour"),
        setting<&INT_Config::CueActiveColour>(u"INT_CueActiveColour"),
        setting<&INT_Config::CueNotActiveColourDM>(u"INT_CueNotActiveColourDM"),
        setting<&INT_Config::CueContinuationColourDM>(u"INT_CueContinuationColourDM"),
        setting<&INT_Config::CueActiveColourDM>(u"INT_CueActiveColourDM"),
        setting<&INT_Config::SaveShow15>(u"INT_SaveShow15"),
        setting<&INT_Config::MaxPDFOpt>(u"INT_MaxPDFOpt"),
        setting<&INT_Config::MaxPDFcount>(u"INT_MaxPDFCount"),
    },
};

// Both ports are text fields here and are stored unchanged, unlike the mail port, which is a
// number. Names without a prefix, such as IPProtocol, must not be used by another group: the two
// would share one row, and the last to write would take it over.
const Rows<xSC_Config> deskRows{
    "OSCCFG",
    {
        setting<&xSC_Config::OSCProtocol>(u"OSC_Protocol"),
        setting<&xSC_Config::OurUDPNIC>(u"OurUDPNic"),
        setting<&xSC_Config::IPProtocol>(u"IPProtocol"),
        setting<&xSC_Config::OurUDPPort>(u"OurUDPPort"),
        setting<&xSC_Config::ConsoleNameIP>(u"OSC_ConsoleNameIP"),
        setting<&xSC_Config::ConsolePort>(u"OSC_ConsolePort"),
        setting<&xSC_Config::CueListID>(u"OSC_CueListID"),
        setting<&xSC_Config::ConsoleType>(u"OSC_ConsoleType"),
    },
};

} // namespace

void EC_Config::ReadProps(Database& db)
{
    // The flag is assigned after read() has returned, since read() resets the whole group.
    FndInDB = emailRows.read(*this, db);
}

void EC_Config::WriteProps(Database& db) const
{
    emailRows.write(*this, db);
}

void INT_Config::ReadProps(Database& db)
{
    interfaceRows.read(*this, db);
    // Must follow the read, which sets this field to its default. Reading the settings again
    // therefore ends a choice made for the session only.
    SaveShow15Session = SaveShow15;
}

void INT_Config::WriteProps(Database& db) const
{
    interfaceRows.write(*this, db);
}

void xSC_Config::ReadProps(Database& db)
{
    deskRows.read(*this, db);
}

void xSC_Config::WriteProps(Database& db) const
{
    deskRows.write(*this, db);
}

QColor ExtendRoutines::ToColor(const QString& text)
{
    // The length and the # are checked first because QColor also accepts names such as "red" and
    // forms such as "#RGB". Seven characters with wrong digits, like "#GG0000", still give an
    // invalid colour.
    return text.size() == 7 && text.startsWith(u'#') ? QColor::fromString(text) : QColor();
}

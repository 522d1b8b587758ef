#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace Globals {

/// Live objects are counted by class. Set by the build option LUMIVANE_DIAGNOSTICS.
extern bool DebugOjects;

} // namespace Globals

/// The register behind the debug window.
namespace LiveObjects {

/// The properties that identify an object, by name.
using Properties = QList<std::pair<const char*, QVariant>>;
using Inspector = Properties (*)(const void* object);

struct Entry
{
    qint64 objectId;
    Properties properties;
};

void countIn(const char* className, void* object, Inspector inspect);
void countOut(const char* className, const void* object);

/// Every class that was ever counted, with its number of live objects.
QList<std::pair<QString, qsizetype>> counts();
QList<Entry> ofClass(const QString& className);

} // namespace LiveObjects

/// A base that counts the objects of `T` under `T::className`, and shows its `idProperties()` if it has any.
template <class T>
struct Counted
{
    Counted()
    {
        if (Globals::DebugOjects)
            LiveObjects::countIn(T::className, this, &inspect);
    }
    Counted(const Counted&) noexcept
        : Counted()
    {
    }
    Counted& operator=(const Counted&) = default;
    ~Counted()
    {
        if (Globals::DebugOjects)
            LiveObjects::countOut(T::className, this);
    }

    bool operator==(const Counted&) const = default;

private:
    static LiveObjects::Properties inspect([[maybe_unused]] const void* object)
    {
        if constexpr (requires { &T::idProperties; })
            return static_cast<const T*>(static_cast<const Counted*>(object))->idProperties();
        else
            return {};
    }
};
